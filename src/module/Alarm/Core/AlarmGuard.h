#pragma once
// The alarm guards: one per armed device or NVR. A guard holds the SDK's alarm channel while its
// object is logged in: it opens the channel when the object logs in and closes it just before the
// object logs out. Owned by CAlarmMgr; others hold guard handles.
//
// Threads: OnGuard and OffGuard run on the user-interface thread (arming), the alarm manager's
// thread (start-up and shut-down) and device login threads (through Update, while the object
// notifies). m_mutex guards m_lAlarmHandle; it is released before the guard notifies its observers
// and before a failure text is sent. Lock order: m_mutex, then the object's handle and own mutexes.

#include <cstdint>

#include "Device.h"
#include "Handle.h"
#include "NVR.h"
#include "ObservableState.h"
#include "Observer.h"
#include "osal.h"

namespace Kestrel {
class CObservableDeviceGuard : public CStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_GUARD_ON = 1,   // alarm channel opened
        STATE_GUARD_OFF = 2,  // alarm channel closed
    };
};

class CObservableNVRGuard : public CStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_GUARD_ON = 1,
        STATE_GUARD_OFF = 2,
    };
};

class CDeviceGuard : public CObservableDeviceGuard, public CObserver
{
public:
    CDeviceGuard(const CHandle<CDevice>& device, bool observe);
    // Closes an open channel, then leaves the device.
    ~CDeviceGuard() override;
    CDeviceGuard(const CDeviceGuard&) = delete;
    CDeviceGuard& operator=(const CDeviceGuard&) = delete;

    // Opens the alarm channel when the device is logged in; true when a channel is open afterwards.
    bool OnGuard();
    // Closes the channel when one is open and the device is logged in.
    void OffGuard();
    // The device's login (1) and about-to-log-out (3) notifications.
    void Update() override;

    int32_t GetAlarmHandle() const;
    CHandle<CDevice> GetDevice() const { return m_hDevice; }

private:
    CHandle<CDevice> m_hDevice;
    bool m_bObserve;
    int32_t m_lAlarmHandle = -1;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};

class CNVRGuard : public CObservableNVRGuard, public CObserver
{
public:
    CNVRGuard(const CHandle<CNVR>& nvr, bool observe);
    ~CNVRGuard() override;
    CNVRGuard(const CNVRGuard&) = delete;
    CNVRGuard& operator=(const CNVRGuard&) = delete;

    bool OnGuard();
    void OffGuard();
    // The NVR's login (1) and about-to-log-out (2) notifications.
    void Update() override;
    // The NVR handle is not empty and the NVR is logged in.
    bool IsEnable() const;

    int32_t GetAlarmHandle() const;
    CHandle<CNVR> GetNVR() const { return m_hNVR; }

private:
    CHandle<CNVR> m_hNVR;
    bool m_bObserve;
    int32_t m_lAlarmHandle = -1;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
