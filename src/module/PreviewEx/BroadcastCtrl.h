#pragma once
// The operator's voice to several devices at once, through the device SDK's broadcast. Reached through
// CSingleton<CBroadcastCtrl>::Instance().
//
// Threads: the broadcast dialog's worker (adding devices) and the GUI thread (adding and removing
// devices) both call it; every operation runs under m_mutex, so the broadcasting flag and the SDK's
// start and stop never interleave.

#include "Device.h"
#include "Error.h"
#include "Handle.h"
#include "osal.h"

namespace Kestrel {
class CBroadcastCtrl : public CBaseErrorCode
{
public:
    CBroadcastCtrl() = default;
    ~CBroadcastCtrl();
    CBroadcastCtrl(const CBroadcastCtrl&) = delete;
    CBroadcastCtrl& operator=(const CBroadcastCtrl&) = delete;

    bool StartBroadcast();
    void StopBroadcast();
    // The device's broadcast index, or -1. A device without a login is logged in first.
    int BroadcastAddDevice(const CHandle<CDevice>& device, int voiceChannel);
    bool BroadcastDelDevice(int index);
    bool IsBroadcasting() const;

private:
    void SetSdkError();

    bool m_bBroadcasting = false;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
