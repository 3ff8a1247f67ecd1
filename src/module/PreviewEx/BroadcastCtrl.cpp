#include "BroadcastCtrl.h"

#include "KXNetSDK.h"

namespace Kestrel {
CBroadcastCtrl::~CBroadcastCtrl()
{
    StopBroadcast();
}

void CBroadcastCtrl::SetSdkError()
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_BROADCAST, ERROR_SOURCE_NETSDK, NET_KX_GetLastError()));
}

bool CBroadcastCtrl::StartBroadcast()
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_bBroadcasting)
    {
        return true;
    }
    if (!NET_KX_ClientAudioStart_V30(nullptr, nullptr))
    {
        SetSdkError();
        return false;
    }
    m_bBroadcasting = true;
    return true;
}

void CBroadcastCtrl::StopBroadcast()
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_bBroadcasting)
    {
        NET_KX_ClientAudioStop();
        m_bBroadcasting = false;
    }
    m_mapMembers.clear();
}

bool CBroadcastCtrl::IsDeviceBroadcast(unsigned int deviceKey) const
{
    OSAL_MutexGuard lock(m_mutex);
    if (!m_bBroadcasting)
    {
        return false;
    }
    for (const auto& member : m_mapMembers)
    {
        if (member.second == deviceKey)
        {
            return true;
        }
    }
    return false;
}

bool CBroadcastCtrl::IsBroadcasting() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_bBroadcasting;
}

int CBroadcastCtrl::BroadcastAddDevice(const CHandle<CDevice>& device, int voiceChannel)
{
    OSAL_MutexGuard lock(m_mutex);
    int32_t userId = -1;
    unsigned int key = 0;
    try
    {
        if (device.IsEmpty())
        {
            return -1;
        }
        if (device->GetUserID() < 0 && !device->Login())
        {
            SetLastErrorCode(device->GetLastErrorCode());
            return -1;
        }
        userId = device->GetUserID();
        key = device->GetDeviceData().LSH;
    }
    catch (CHandleException&)
    {
        return -1;  // the device went away meanwhile
    }
    const int32_t index = NET_KX_AddDVR_V30(userId, static_cast<uint32_t>(voiceChannel));
    if (index < 0)
    {
        SetSdkError();
        return -1;
    }
    m_mapMembers[index] = key;
    return index;
}

bool CBroadcastCtrl::BroadcastDelDevice(int index, bool forget)
{
    OSAL_MutexGuard lock(m_mutex);
    if (NET_KX_DelDVR_V30(index) < 0)
    {
        SetSdkError();
        if (forget)
        {
            m_mapMembers.erase(index);
        }
        return false;
    }
    m_mapMembers.erase(index);
    return true;
}
}  // namespace Kestrel
