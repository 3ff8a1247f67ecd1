/*
 * Sends PTZ commands to the device SDK for whichever target is bound, asking that target for its
 * login id and channel at each command. A call on the stream controller goes to its inner
 * controller, which reads the target, makes the SDK call and records an error code if it fails;
 * the outer object then copies that code so its own callers can read it. Locks are taken in one
 * order, controller first and then target, and the controller's is released before the SDK call. A
 * target without a login id makes the command return false without reaching the SDK.
 */
#include "PTZCtrlStream.h"

#include "BasePreview.h"
#include "Channel.h"

namespace Kestrel {
void CPTZCtrlImplStream::SetStream(const CHandle<CStream>& stream)
{
    OSAL_MutexGuard lock(m_mutex);
    m_hStream = stream;
}

int CPTZCtrlImplStream::GetUserID() const
{
    OSAL_MutexGuard lock(m_mutex);
    // The handle can throw CHandleException while it is being followed; that is reported as -1,
    // the same as an unbound stream, so no exception of this type reaches the command.
    try
    {
        if (m_hStream.IsEmpty())
        {
            return -1;
        }
        CHandle<CChannel> channel = m_hStream->GetChannel();
        return channel->GetHostDeviceUserID();
    }
    catch (CHandleException&)
    {
        return -1;
    }
}

int CPTZCtrlImplStream::GetChannelNo() const
{
    OSAL_MutexGuard lock(m_mutex);
    try
    {
        if (m_hStream.IsEmpty())
        {
            return -1;
        }
        CHandle<CChannel> channel = m_hStream->GetChannel();
        return channel->GetChannelNo();
    }
    catch (CHandleException&)
    {
        return -1;
    }
}

int CPTZCtrlImplPreview::GetUserID() const
{
    // The preview is held as a plain pointer and not owned, so it must outlive this target. A null
    // one reads as having no login.
    return m_pPreview ? m_pPreview->GetUserID() : -1;
}

int CPTZCtrlImplPreview::GetChannelNo() const
{
    return m_pPreview ? m_pPreview->GetChannelNo() : -1;
}

// ---- CPTZCtrl ----------------------------------------------------------------------------------
void CPTZCtrl::SetPTZCtrlImpl(CPTZCtrlImpl* impl)
{
    OSAL_MutexGuard lock(m_mutex);
    // Only the pointer is kept: the target must live as long as commands can be sent. Null makes
    // each command return false.
    m_pImpl = impl;
}

// When no target is set the outputs are left unwritten, so callers must not use them after false.
// Otherwise the login id alone decides the result.
bool CPTZCtrl::Target(int& userId, int& channel)
{
    {
        OSAL_MutexGuard lock(m_mutex);
        if (!m_pImpl)
        {
            return false;
        }
        userId = m_pImpl->GetUserID();
        channel = m_pImpl->GetChannelNo();
    }
    return userId != -1;
}

bool CPTZCtrl::Result(int sdkResult, const char* operation, bool log)
{
    if (sdkResult)
    {
        return true;
    }
    // Read before anything else, since a later SDK call could replace the SDK's last error.
    const uint32_t error = NET_KX_GetLastError();
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PREVIEW, ERROR_SOURCE_NETSDK, error));
    if (log)
    {
        OSAL_OutputDebug("%s failed, device SDK error %u\n", operation, error);
    }
    return false;
}

bool CPTZCtrl::Control(unsigned int command, bool stop, int speed)
{
    int userId;
    int channel;
    if (!Target(userId, channel))
    {
        return false;
    }
    // Out-of-range speeds are pulled to the nearest end: 0 or -3 becomes 1, and 9 becomes 7.
    speed = speed <= 0 ? 1 : (speed > 7 ? 7 : speed);
    return Result(
        NET_KX_PTZControlWithSpeed_Other(userId, channel, command, stop ? 1 : 0, static_cast<uint32_t>(speed)),
        "NET_KX_PTZControlWithSpeed_Other", false);
}

bool CPTZCtrl::Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short input)
{
    int userId;
    int channel;
    if (!Target(userId, channel))
    {
        return false;
    }
    // The SDK call is an argument, so it has finished, with no lock of this class held, before
    // Result looks at its return value.
    return Result(NET_KX_PTZCruise_Other(userId, channel, command, route, point, input), "NET_KX_PTZCruise_Other",
                  true);
}

bool CPTZCtrl::Track(unsigned int command)
{
    int userId;
    int channel;
    if (!Target(userId, channel))
    {
        return false;
    }
    return Result(NET_KX_PTZTrack_Other(userId, channel, command), "NET_KX_PTZTrack_Other", true);
}

bool CPTZCtrl::Preset(unsigned int command, unsigned int index)
{
    int userId;
    int channel;
    if (!Target(userId, channel))
    {
        return false;
    }
    return Result(NET_KX_PTZPreset_Other(userId, channel, command, index), "NET_KX_PTZPreset_Other", true);
}

bool CPTZCtrl::GetCruise(NET_KX_CRUISE_RET& points, int route)
{
    int userId;
    int channel;
    if (!Target(userId, channel))
    {
        return false;
    }
    // The points are for the SDK to fill; use them only when this returns true.
    return Result(NET_KX_GetPTZCruise(userId, channel, route, &points), "NET_KX_GetPTZCruise", true);
}

bool CPTZCtrl::SelZoomIn(NET_KX_POINT_FRAME* frame)
{
    int userId;
    int channel;
    if (!Target(userId, channel))
    {
        return false;
    }
    return Result(NET_KX_PTZSelZoomIn_EX(userId, channel, frame), "NET_KX_PTZSelZoomIn_EX", true);
}

// ---- CPTZCtrlStream ----------------------------------------------------------------------------
CPTZCtrlStream::CPTZCtrlStream()
{
    // The controller keeps the address of a sibling member, which is why the class cannot be
    // copied: a copy would still point into the first object.
    m_ptzCtrl.SetPTZCtrlImpl(&m_implStream);
}

void CPTZCtrlStream::SetStream(const CHandle<CStream>& stream)
{
    // Only the target's handle changes; the controller stays bound to the same target object, and
    // the next command reads the new camera.
    m_implStream.SetStream(stream);
}

bool CPTZCtrlStream::Copy(bool result)
{
    // A success leaves the earlier error code in place, so the code means something only after a
    // false result.
    if (!result)
    {
        SetLastErrorCode(m_ptzCtrl.GetLastErrorCode());
    }
    return result;
}

bool CPTZCtrlStream::Control(unsigned int command, bool stop, int speed)
{
    return Copy(m_ptzCtrl.Control(command, stop, speed));
}

bool CPTZCtrlStream::Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short input)
{
    return Copy(m_ptzCtrl.Cruise(command, route, point, input));
}

bool CPTZCtrlStream::Track(unsigned int command)
{
    return Copy(m_ptzCtrl.Track(command));
}

bool CPTZCtrlStream::Preset(unsigned int command, unsigned int index)
{
    return Copy(m_ptzCtrl.Preset(command, index));
}

bool CPTZCtrlStream::GetCruise(NET_KX_CRUISE_RET& points, int route)
{
    return Copy(m_ptzCtrl.GetCruise(points, route));
}

bool CPTZCtrlStream::SelZoomIn(NET_KX_POINT_FRAME* frame)
{
    return Copy(m_ptzCtrl.SelZoomIn(frame));
}
}  // namespace Kestrel
