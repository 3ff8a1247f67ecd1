/*
 * Feeds a preview pane from a camera entry. SetParem binds the entry and registers the pane as its
 * observer; the getters then read entry, channel and device through pins each time they are asked,
 * and turn a handle exception into a failure value. The entry's notifications arrive in Update,
 * which passes the state to FollowStream, where the running take is released, taken again or given
 * a new request. m_bTakeStream stays set over a device loss and marks that the pane wants its
 * stream back.
 */
#include "PreviewStream.h"

#include <cstring>

#include "Group.h"
#include "KXNetSDK.h"

namespace Kestrel {
CPreviewStream::~CPreviewStream()
{
    // The preview ends here because virtual calls from the base destructor would no longer reach
    // this class's overrides.
    Shutdown();
    if (!m_hStream.IsEmpty())
    {
        UnregisterWith(m_hStream.GetObservable());
    }
}

void CPreviewStream::SetParem(const CHandle<CStream>& stream)
{
    // Binding the same entry again leaves a running preview alone.
    if (stream == m_hStream)
    {
        return;
    }
    Disable();
    // The old entry is left before the handle changes, as its observable can only be reached
    // through the old handle.
    UnregisterWith(m_hStream.GetObservable());
    m_hStream = stream;
    if (!stream.IsEmpty())
    {
        RegisterWith(m_hStream.GetObservable());
    }
    // Also set when bound to no entry; BeforPreview then refuses the start.
    m_bEnable.store(true);
}

// Refuses a start without a usable channel: no entry, no channel, a disabled channel and a handle
// exception all end in the same client error.
bool CPreviewStream::BeforPreview()
{
    try
    {
        const CHandle<CStream>::CPin stream = m_hStream.Pin();
        if (stream)
        {
            const CHandle<CChannel>::CPin channel = stream->GetChannel().Pin();
            if (channel && channel->IsEnable())
            {
                return true;
            }
        }
    }
    catch (const CHandleException&)
    {
    }
    SetPreviewError(ERROR_SOURCE_CLIENT, kErrorChannelUnavailable);
    return false;
}

// param is written field by field, so after false it may be half filled; FollowStream passes a
// fresh one and drops it on failure.
bool CPreviewStream::GetRealStreamParam(RealStreamParam& param)
{
    try
    {
        // Pinned while read: the preview worker reads them while the owners may delete them.
        const CHandle<CStream>::CPin stream = m_hStream.Pin();
        const CHandle<CChannel>::CPin channel = stream->GetChannel().Pin();
        const tagDeviceData device = channel->GetHostDeviceData();
        param.iUserID = channel->GetHostDeviceUserID();
        param.iChannel = channel->GetChannelNo();
        param.strDeviceAddr = channel->GetHostDeviceIPAddr();
        param.wDevicePort = device.Port;
        param.bZeroChannel = channel->GetChannelType() == 2;
        param.iStreamType = static_cast<int>(stream->GetStreamType());
        const CHandle<CSMS>::CPin sms = stream->GetSMS().Pin();
        if (!sms)
        {
            param.iConnectMode = RealStreamParam::CONNECT_DIRECT;
            param.iLinkMode = static_cast<int>(stream->GetProtocol());
            param.struSMS = tagSMSData();
            // All ones means no server: IsSMSWork compares this key in direct requests too.
            param.struSMS.LSH = static_cast<uint32_t>(-1);
            param.struSMS.Port = 554;
        }
        else
        {
            param.iConnectMode = RealStreamParam::CONNECT_SMS;
            param.iLinkMode = 0;
            param.struSMS = sms->GetSMSData();
            param.strUser = device.UserName;
            param.strPassword = device.UserPwd;
        }
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// -1 is also the login id of an empty RealStreamParam, which ConnectDirect refuses.
int CPreviewStream::GetUserID()
{
    try
    {
        return m_hStream.Pin()->GetChannel().Pin()->GetHostDeviceUserID();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

int CPreviewStream::GetChannelNo()
{
    try
    {
        return m_hStream.Pin()->GetChannel().Pin()->GetChannelNo();
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}

bool CPreviewStream::GetSnapshotParam(PreviewSnapshotParam& param)
{
    try
    {
        const CHandle<CStream>::CPin stream = m_hStream.Pin();
        const CHandle<CChannel>::CPin channel = stream->GetChannel().Pin();
        // Filled apart and copied at the end, so the caller gets all values or the defaults, never
        // a mix.
        PreviewSnapshotParam p;
        p.iUserID = channel->GetHostDeviceUserID();
        p.uChannelNo = static_cast<unsigned>(channel->GetChannelNo());
        p.uChannelLSH = channel->GetLSH();
        p.uStreamLSH = stream->GetLSH();
        p.strCameraName = stream->GetName();
        p.strGroupName = stream->GetHostGroupData().Name;
        param = p;
        return true;
    }
    catch (const CHandleException&)
    {
        param = PreviewSnapshotParam();
        return false;
    }
}

bool CPreviewStream::GetRecordParam(PreviewRecordParam& param)
{
    try
    {
        const CHandle<CStream>::CPin stream = m_hStream.Pin();
        const CHandle<CChannel>::CPin channel = stream->GetChannel().Pin();
        const tagDeviceData device = channel->GetHostDeviceData();
        PreviewRecordParam p;
        p.strDeviceAddr = device.Address;
        p.wDevicePort = device.Port;
        p.iChannelNo = channel->GetChannelNo();
        p.iStreamLSH = static_cast<int>(stream->GetLSH());
        p.iSMSLSH = static_cast<int>(stream->GetSMSLSH());
        p.iChannelLSH = static_cast<int>(channel->GetLSH());
        param = p;
        return true;
    }
    catch (const CHandleException&)
    {
        param = PreviewRecordParam();
        param.iChannelLSH = 0;
        return false;
    }
}

void CPreviewStream::Update()
{
    // The base class looks first; only what it does not claim is read as a state of the entry.
    if (UpdateForBase())
    {
        return;
    }
    int32_t state = 0;
    try
    {
        if (m_hStream.IsEmpty())
        {
            return;
        }
        state = m_hStream->GetState();
    }
    catch (const CHandleException&)
    {
        return;
    }
    FollowStream(state);
}

void CPreviewStream::FollowStream(int32_t state)
{
    switch (state)
    {
        case CObservableStream::STATE_REMOVE:
            Disable();
            break;
        case CObservableStream::STATE_DISABLE:
        {
            // m_bTakeStream stays true here although the stream is released: STATE_ENABLE looks at
            // it to decide whether to take the stream again.
            bool lost = false;
            {
                OSAL_MutexGuard lock(m_mutex);
                if (m_bTakeStream.load())
                {
                    // The player keeps its last picture; the pane stays ready to take the stream again.
                    m_realStreamWrapper.StopTakeStream(this);
                    lost = true;
                }
            }
            if (lost)
            {
                // Told outside m_mutex, so observers do not run under the pane's lock.
                m_bLostToDevice.store(true);
                // The stream comes back when the device is logged in again (state 7 then).
                SetPreviewError(ERROR_SOURCE_NETSDK, NET_KX_NETWORK_RECV_ERROR);
                NotifyObservers(STATE_STREAM_FAILED,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(OSAL_Thread_GetSelfId())));
            }
            break;
        }
        case CObservableStream::STATE_LOGIN_REFUSED:
            // The device went on refusing the login after the loss was told: the loss is told
            // again, now with the refusal's reason.
            if (m_bLostToDevice.load() && m_bTakeStream.load())
            {
                NotifyObservers(STATE_STREAM_REFUSED,
                                reinterpret_cast<void*>(static_cast<uintptr_t>(OSAL_Thread_GetSelfId())));
            }
            break;
        case CObservableStream::STATE_ENABLE:
        {
            m_bLostToDevice.store(false);
            OSAL_MutexGuard lock(m_mutex);
            if (!m_bTakeStream.load())
            {
                break;
            }
            // After STATE_DISABLE nothing is held any more and the call does nothing; if the
            // device came back without that state, the old take must end before the new one.
            m_realStreamWrapper.StopTakeStream(this);
            // Built anew because the login id comes from the device and may differ after a new
            // login.
            RealStreamParam request;
            if (!GetRealStreamParam(request))
            {
                Disable();
                break;
            }
            KeepRequest(request);
            bool taken = false;
            m_realStreamWrapper.StartTakeStream(taken, this, request);
            // A failed take clears the flag, so a later STATE_ENABLE leaves the pane alone.
            m_bTakeStream.store(taken);
            break;
        }
        case CObservableStream::STATE_SMS_LINKED:
        case CObservableStream::STATE_SMS_UNLINKED:
        case CObservableStream::STATE_STREAM_TYPE:
        case CObservableStream::STATE_PROTOCOL:
        {
            // The running stream goes on; its next reconnection makes the camera's new request (a
            // direct one once its server is gone).
            RealStreamParam request;
            if (GetRealStreamParam(request))
            {
                KeepRequest(request);
            }
            break;
        }
        default:
            break;
    }
}
}  // namespace Kestrel
