#pragma once
// A fresh database, an emulator with a PTZ camera, a fisheye camera and a plain camera, their devices
// logged in and one camera entry on each, for the PTZ, voice and cycling tests.

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "DevSim.h"
#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "Observer.h"
#include "SimDevice.h"
#include "Stream.h"

namespace talktest {
class DevicesTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    devsim::CSimDevice& Sim(const std::string& device) { return *m_sim.Find(device); }

    devsim::CDevSim m_sim;
    // ptz, fisheye, cam (ten channels, entries on the first two); the emulator also runs "spare", which has no device
    // here
    Kestrel::CHandle<Kestrel::CDevice> m_ptz, m_fisheye, m_cam;
    Kestrel::CHandle<Kestrel::CGroup> m_group;
    Kestrel::CHandle<Kestrel::CStream> m_ptzEntry, m_camEntry1, m_camEntry2, m_fisheyeEntry;
};

// Records the states a subject notifies, read through getState inside Update.
class CStates : public Kestrel::CObserver
{
public:
    CStates(Kestrel::CObservable* subject, std::function<int32_t()> getState);
    ~CStates() override;
    void Update() override;
    std::vector<int32_t> Take();
    std::function<void()> onUpdate;  // called inside Update, after the state was kept

private:
    Kestrel::CObservable* m_subject;
    std::function<int32_t()> m_getState;
    std::mutex m_mutex;
    std::vector<int32_t> m_states;
};
}  // namespace talktest
