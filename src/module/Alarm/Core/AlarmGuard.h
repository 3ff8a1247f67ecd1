#pragma once
// The alarm guards: one per armed device or NVR. A guard holds the SDK's alarm channel while its
// object is logged in: it opens the channel when the object logs in and closes it just before the
// object logs out. Owned by CAlarmMgr; others hold guard handles.
//
// Threads: OnGuard and OffGuard run on the user-interface thread (arming), the alarm manager's
// thread (start-up and shut-down) and device login threads (through Update, while the object
// notifies). m_mutex guards m_lAlarmHandle; it is released before the guard notifies its observers
// and before a failure text is sent. Lock order: m_mutex, then the object's handle, pin and own
// mutexes.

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

// The arm and disarm both guards share; Object is CDevice or CNVR, Observable the guard's subject.
// The object is pinned (Handle.h) while the guard calls it and while its alarm channel is opened
// or closed, so a deletion of the object on another thread waits for that call.
template <typename Object, typename Observable>
class CAlarmGuard : public Observable, public CObserver
{
public:
    CAlarmGuard(const CHandle<Object>& object, bool observe);
    // Closes an open channel, then leaves the object.
    ~CAlarmGuard() override;
    CAlarmGuard(const CAlarmGuard&) = delete;
    CAlarmGuard& operator=(const CAlarmGuard&) = delete;

    // Opens the alarm channel when the object is logged in; true when a channel is open afterwards.
    bool OnGuard();
    // Closes the channel when one is open and the object is logged in.
    void OffGuard();
    // The object's login and about-to-log-out notifications.
    void Update() override;
    // The object handle is not empty and the object is logged in.
    bool IsEnable() const;

    int32_t GetAlarmHandle() const;

protected:
    // Closes an open channel under m_mutex; true when one was closed.
    bool CloseLocked();

    CHandle<Object> m_hObject;
    bool m_bObserve;
    int32_t m_lAlarmHandle = -1;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};

class CDeviceGuard : public CAlarmGuard<CDevice, CObservableDeviceGuard>
{
public:
    using CAlarmGuard::CAlarmGuard;
    CHandle<CDevice> GetDevice() const { return m_hObject; }
};

class CNVRGuard : public CAlarmGuard<CNVR, CObservableNVRGuard>
{
public:
    using CAlarmGuard::CAlarmGuard;
    CHandle<CNVR> GetNVR() const { return m_hObject; }
};

extern template class CAlarmGuard<CDevice, CObservableDeviceGuard>;
extern template class CAlarmGuard<CNVR, CObservableNVRGuard>;
}  // namespace Kestrel
