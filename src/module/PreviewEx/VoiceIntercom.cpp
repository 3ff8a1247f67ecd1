#include "VoiceIntercom.h"

#include "DeviceVoice.h"

#include "Channel.h"
#include "KXNetSDK.h"
#include "LogService.h"

namespace Kestrel {
// ---- CVoiceIntercom ----------------------------------------------------------------------------
CVoiceIntercom::~CVoiceIntercom()
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_lVoiceHandle.load() != -1)
    {
        NET_KX_StopVoiceCom(m_lVoiceHandle.exchange(-1));
    }
}

void CVoiceIntercom::VoiceDataCallBack(int32_t, char*, uint32_t, uint8_t, void*)
{
    // The SDK plays and captures the audio itself.
}

void CVoiceIntercom::StopLocked(bool bException)
{
    NET_KX_StopVoiceCom(m_lVoiceHandle.exchange(-1));
    if (bException)
    {
        NotifyObservers(STATE_VOICE_EXCEPTION);
    }
    NotifyObservers(STATE_VOICE_STOP);
}

namespace {
class CIntercomDeviceVoice : public IDeviceVoice
{
public:
    bool StartVoice(int32_t loginId, uint64_t& error) override
    {
        CVoiceIntercom* voice = CSingleton<CVoiceIntercom>::Instance();
        if (voice->StartVoice(loginId))
        {
            return true;
        }
        error = voice->GetLastErrorCode();
        return false;
    }

    void StopVoice(int32_t loginId) override { CSingleton<CVoiceIntercom>::Instance()->StopVoice(loginId, false); }

    bool IsTalkingWith(int32_t loginId) const override
    {
        const CVoiceIntercom* voice = CSingleton<CVoiceIntercom>::Instance();
        return voice->IsTalking() && voice->GetUserID() == loginId;
    }
};
}  // namespace

void CVoiceIntercom::InstallDeviceVoice()
{
    static CIntercomDeviceVoice s_voice;
    SetDeviceVoice(&s_voice);
}

bool CVoiceIntercom::StartVoice(int32_t lUserID)
{
    if (lUserID < 0)
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    if (m_lVoiceHandle.load() != -1)
    {
        if (m_lUserID.load() == lUserID)
        {
            return true;
        }
        StopLocked(false);
    }
    const int32_t handle = NET_KX_StartVoiceCom_V30(lUserID, 1, 1, &CVoiceIntercom::VoiceDataCallBack, this);
    if (handle == -1)
    {
        const uint32_t error = NET_KX_GetLastError();
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_VOICE_TALK, ERROR_SOURCE_NETSDK, error));
        WriteLog(LOG_ERR, __FILE__, __LINE__, "Voice talk with login %d failed, device SDK error %u", lUserID, error);
        return false;
    }
    m_lVoiceHandle.store(handle);
    m_lUserID.store(lUserID);
    NotifyObservers(STATE_VOICE_START);
    return true;
}

void CVoiceIntercom::StopVoice(int32_t lUserID, bool bException)
{
    OSAL_MutexGuard lock(m_mutex);
    if (m_lVoiceHandle.load() == -1 || m_lUserID.load() != lUserID)
    {
        return;
    }
    StopLocked(bException);
}

// ---- CStreamVoiceIntercom ----------------------------------------------------------------------
CStreamVoiceIntercom::CStreamVoiceIntercom()
{
    RegisterWith(CSingleton<CVoiceIntercom>::Instance());
}

CStreamVoiceIntercom::~CStreamVoiceIntercom()
{
    // The voice talk singleton is left by CObserver's destructor, or has left already: at exit it
    // is deleted first (its first use came inside this one's), and asking for it here would make it again.
    UnregisterWith(m_hStream.GetObservable());
}

int32_t CStreamVoiceIntercom::UserIdOf(const CHandle<CStream>& stream)
{
    try
    {
        if (stream.IsEmpty())
        {
            return -1;
        }
        CHandle<CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return -1;
        }
        return channel->GetHostDeviceUserID();
    }
    catch (CHandleException&)
    {
        return -1;
    }
}

bool CStreamVoiceIntercom::StartVoice(const CHandle<CStream>& stream)
{
    try
    {
        if (stream.IsEmpty() || stream->GetChannel().IsEmpty())
        {
            return false;
        }
    }
    catch (CHandleException&)
    {
        return false;
    }
    const int32_t userId = UserIdOf(stream);
    CVoiceIntercom* voice = CSingleton<CVoiceIntercom>::Instance();
    if (voice->IsTalking())
    {
        if (voice->GetUserID() == userId)
        {
            NotifyObservers(STATE_STREAM_VOICE_STOP);  // the talk moves to another window of the device
        }
        else
        {
            voice->StopVoice(voice->GetUserID(), false);
        }
        m_lVoiceHandle.store(-1);
    }
    if (!voice->StartVoice(userId))
    {
        SetLastErrorCode(voice->GetLastErrorCode());
    }
    if (voice->IsTalking())
    {
        CHandle<CStream> previous;
        {
            std::lock_guard<std::mutex> lock(m_streamMutex);
            previous = m_hStream;
            m_hStream = stream;
        }
        UnregisterWith(previous.GetObservable());
        RegisterWith(stream.GetObservable());
        NotifyObservers(STATE_STREAM_VOICE_START);
    }
    m_lVoiceHandle.store(voice->GetVoiceHandle());
    return m_lVoiceHandle.load() >= 0;
}

CHandle<CStream> CStreamVoiceIntercom::GetStream() const
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    return m_hStream;
}

void CStreamVoiceIntercom::StopVoice(const CHandle<CStream>& stream, bool bException)
{
    if (stream.IsEmpty() || m_lVoiceHandle.load() < 0 || stream != GetStream())
    {
        return;
    }
    OSAL_MutexGuard lock(m_mutex);
    CSingleton<CVoiceIntercom>::Instance()->StopVoice(UserIdOf(stream), bException);
    m_lVoiceHandle.store(-1);
}

bool CStreamVoiceIntercom::IsVoice(const CHandle<CStream>& stream) const
{
    return m_lVoiceHandle.load() >= 0 && stream == GetStream();
}

void CStreamVoiceIntercom::Update()
{
    CVoiceIntercom* voice = CSingleton<CVoiceIntercom>::Instance();
    const int32_t userId = UserIdOf(GetStream());
    if (userId == -1 || voice->GetUserID() != userId)
    {
        return;
    }
    switch (voice->GetState())
    {
        case CVoiceIntercom::STATE_VOICE_EXCEPTION:
            NotifyObservers(STATE_STREAM_VOICE_EXCEPTION);
            NotifyObservers(STATE_STREAM_VOICE_STOP);
            m_lVoiceHandle.store(-1);
            break;
        case CVoiceIntercom::STATE_VOICE_STOP:
            NotifyObservers(STATE_STREAM_VOICE_STOP);
            m_lVoiceHandle.store(-1);
            break;
        default:
            break;
    }
}
}  // namespace Kestrel
