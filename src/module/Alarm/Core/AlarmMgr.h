#pragma once
// The alarm manager: which devices and NVRs are armed (one guard each, mirrored in
// TInfo_AlarmGuard), the alarm factory, the failure-text callback, and the way to the alarm
// centre's listeners. CSingleton<CAlarmMgr>::Instance().
//
// Threads: the user-interface thread (arming, listeners, clearing), the core start-up thread
// (InitAlarmMgr, UninitAlarmMgr) and device login threads (through the guards). m_mtxDevices guards
// m_mapDeviceGuards, m_mtxNVRs guards m_mapNVRGuards; neither is held while a guard, the database
// or the centre is called. A guard is pinned while it opens its channel, and a disarm deletes it
// once no other thread uses it. m_mtxCallback guards the callback and its user pointer and is held while
// the callback runs (the callback must not call SetGuardErrorMsgCallBack).

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "AlarmCenter.h"
#include "AlarmFactory.h"
#include "AlarmGuard.h"
#include "AlarmListener.h"
#include "Device.h"
#include "Handle.h"
#include "NVR.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
class CAlarmMgr : public CSingleton<CAlarmMgr>
{
public:
    typedef void (*GuardErrorMsgCallBack)(const char* text, void* user);

    CAlarmMgr();
    ~CAlarmMgr();
    CAlarmMgr(const CAlarmMgr&) = delete;
    CAlarmMgr& operator=(const CAlarmMgr&) = delete;

    // Arms: a new guard writes its row; an existing one retries its channel. Empty handle when the
    // object is gone.
    CHandle<CDeviceGuard> OnGuard(const CHandle<CDevice>& device);
    CHandle<CNVRGuard> OnGuard(const CHandle<CNVR>& nvr);
    // Disarms and forgets: every copy of the guard handle becomes empty, the row goes.
    void DelGuard(const CHandle<CDevice>& device);
    void DelGuard(const CHandle<CNVR>& nvr);
    bool IsOnGuard(const CHandle<CDevice>& device) const;
    bool IsOnGuard(const CHandle<CNVR>& nvr) const;
    CHandle<CDeviceGuard> FindGuard(const CHandle<CDevice>& device) const;
    CHandle<CNVRGuard> FindGuard(const CHandle<CNVR>& nvr) const;

    void RegisterListener(CAlarmListener* listener);
    void UnregisterListener(CAlarmListener* listener);
    void ClearAlarms();

    // A null callback switches the texts off.
    void SetGuardErrorMsgCallBack(GuardErrorMsgCallBack callback, void* user);
    void SendErrorMsg(const std::string& text);

    // Arms what the table lists, starts the centre, then the factory.
    void InitAlarmMgr();
    // Stops the factory and the centre, then drops every guard (rows kept).
    void UninitAlarmMgr();

    void ClearDeviceGuards();
    void ClearNVRGuards();
    void Clear();

    CBaseAlarmFactory* GetFactory() const { return m_pFactory.get(); }

private:
    std::map<CHandle<CDevice>, CRelinkableHandle<CDeviceGuard>> m_mapDeviceGuards;  // guarded by m_mtxDevices
    std::map<CHandle<CNVR>, CRelinkableHandle<CNVRGuard>> m_mapNVRGuards;           // guarded by m_mtxNVRs
    mutable OSAL_Mutex m_mtxDevices;
    mutable OSAL_Mutex m_mtxNVRs;
    std::unique_ptr<CBaseAlarmFactory> m_pFactory;
    const bool m_bObserve = true;
    GuardErrorMsgCallBack m_pCallback = nullptr;  // guarded by m_mtxCallback
    void* m_pUser = nullptr;                      // guarded by m_mtxCallback
    OSAL_Mutex m_mtxCallback;
};
}  // namespace Kestrel
