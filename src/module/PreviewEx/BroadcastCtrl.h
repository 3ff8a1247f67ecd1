#pragma once
// The operator's voice to several devices at once, through the device SDK's broadcast. Reached through
// CSingleton<CBroadcastCtrl>::Instance().
//
// Threads: the broadcast dialog's worker (adding devices) and the GUI thread (adding and removing
// devices) and any thread asking for a device's membership call it; every operation runs under
// m_mutex, so the broadcasting flag, the members and the SDK's start and stop never interleave.

#include <map>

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
    // The device's broadcast index, or -1. A device without a login is logged in first. The device
    // (by its key) is a member from then on.
    int BroadcastAddDevice(const CHandle<CDevice>& device, int voiceChannel);
    // The member of the index leaves when the SDK takes it out, or with forget whatever the SDK says.
    bool BroadcastDelDevice(int index, bool forget = false);
    bool IsBroadcasting() const;
    // Whether the broadcast runs with the device of the key among its members.
    bool IsDeviceBroadcast(unsigned int deviceKey) const;

private:
    void SetSdkError();

    bool m_bBroadcasting = false;              // guarded by m_mutex
    std::map<int, unsigned int> m_mapMembers;  // broadcast index to device key; guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};
}  // namespace Kestrel
