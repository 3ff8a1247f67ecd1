/*
 * Builds the surroundings of the talk tests: an emulator with four devices, the SDK, the manager
 * singletons, and a group with camera entries. The emulator starts before any device is created,
 * since each device needs its port, and the devices log in before their channels join the group.
 * TearDown takes this apart with the emulator last. CStates is the probe that tests attach to a
 * subject to collect its states under a lock.
 */
#include "TalkTestSupport.h"

#include "BaseProcess.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "KXSdkAudio.h"
#include "KXSdkTesting.h"
#include "NVRMgr.h"
#include "SMSMgr.h"
#include "Singleton.h"

namespace talktest {
using namespace Kestrel;

void DevicesTest::SetUp()
{
    KestrelTest::DbTest::SetUp();
    CPresetDataProcess::DeleteAll();
    CChannelDataProcess::DeleteAll();
    CDeviceDataProcess::DeleteAll();
    devsim::SimConfig config;
    for (const char* name : {"ptz", "fisheye", "cam", "spare"})
    {
        devsim::SimDeviceConfig d;
        d.name = name;
        d.deviceType = 31;
        d.serial = std::string("IPC-") + name;
        d.users = {{"admin", "Secret123", 0}};
        // The cam needs more than one channel because the tests move a talk between two entries of
        // the same device.
        d.analogChannels = std::string(name) == "cam" ? 10 : 1;
        d.mainStream = {160, 120, 25};
        d.subStream = {160, 120, 25};
        d.lockAfterFailures = 0;
        d.ptz = std::string(name) == "ptz";
        d.fisheye = std::string(name) == "fisheye";
        config.devices.push_back(d);
    }
    std::string error;
    ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
    ASSERT_TRUE(m_sim.Start(&error)) << error;
    ASSERT_EQ(NET_KX_Init(), 1);
    NET_KX_SetConnectTime(1500, 1);
    kxsdk::SetTimingForTest(200, 5000, 1500);
    // Replaces the microphone with a constant level of 3000, which gives the tests a known peak to
    // look for on the device side.
    kxsdk::SetCaptureSourceForTest([](int16_t* out, size_t count) { std::fill(out, out + count, int16_t(3000)); });
    CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
    CSingleton<CSMSMgr>::Instance()->InitSMSMgr();
    CSingleton<CDeviceMgr>::Instance()->InitDeviceMgr();
    CSingleton<CGroupMgr>::Instance()->InitGroupMgr();
    auto create = [&](const char* name) {
        return CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(name, "127.0.0.1", m_sim.Port(name), "admin",
                                                                    "Secret123", "");
    };
    m_ptz = create("ptz");
    m_fisheye = create("fisheye");
    m_cam = create("cam");
    // A fatal failure here ends SetUp and skips the test body, but GoogleTest still runs TearDown,
    // which then meets a partly built fixture.
    ASSERT_FALSE(m_ptz.IsEmpty() || m_fisheye.IsEmpty() || m_cam.IsEmpty());
    ASSERT_TRUE(m_ptz->Login());
    ASSERT_TRUE(m_fisheye->Login());
    ASSERT_TRUE(m_cam->Login());
    m_group = CSingleton<CGroupMgr>::Instance()->CreateGroup("Talk");
    ASSERT_FALSE(m_group.IsEmpty());
    m_ptzEntry = m_group->CreateStream(m_ptz->GetChannel(0), 0);
    m_fisheyeEntry = m_group->CreateStream(m_fisheye->GetChannel(0), 0);
    m_camEntry1 = m_group->CreateStream(m_cam->GetChannel(0), 0);
    m_camEntry2 = m_group->CreateStream(m_cam->GetChannel(1), 0);
    ASSERT_FALSE(m_ptzEntry.IsEmpty() || m_camEntry1.IsEmpty() || m_camEntry2.IsEmpty() || m_fisheyeEntry.IsEmpty());
}

void DevicesTest::TearDown()
{
    CSingleton<CGroupMgr>::Instance()->UninitGroupMgr();
    CSingleton<CDeviceMgr>::Instance()->UninitDeviceMgr();
    CSingleton<CSMSMgr>::Instance()->UninitSMSMgr();
    CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
    NET_KX_Cleanup();
    // The capture source is a setting of the SDK and not of this object, so it is taken back
    // explicitly.
    kxsdk::SetCaptureSourceForTest(nullptr);
    m_sim.Stop();
}

CStates::CStates(CObservable* subject, std::function<int32_t()> getState)
    : m_subject(subject), m_getState(std::move(getState))
{
    // Comes after the members are ready, since a notification may call m_getState as soon as the
    // registration exists.
    RegisterWith(m_subject);
}

CStates::~CStates()
{
    // The subject is only borrowed and has to outlive this probe.
    UnregisterWith(m_subject);
}

void CStates::Update()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_getState());
    }
    // Called after the lock is released, so the callback may use Take, which locks the same
    // non-recursive mutex.
    if (onUpdate)
    {
        onUpdate();
    }
}

std::vector<int32_t> CStates::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int32_t> out;
    // The swap empties the log, so each call returns only the states since the previous one and a
    // test can check its steps one by one.
    out.swap(m_states);
    return out;
}
}  // namespace talktest
