#include "PlayStream.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "CoreHelper.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "PlayKit.h"
#include "SafeMapPointer.h"
#include "SoundControler.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
CSafeMapPointer<CPlayStream>& PortMap()
{
    static CSafeMapPointer<CPlayStream> s_map;
    return s_map;
}

uint64_t PlaybackCode(uint32_t source, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, source, number);
}

std::string CaptureFolder()
{
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    return cfg != nullptr ? cfg->GetCaptureFile() : std::string();
}

}  // namespace

CPlayStream::CPlayStream()
{
    memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
    m_struSnapshotFile.LSH = static_cast<uint32_t>(-1);
    int port = -1;
    if (PlayKit_GetPort(&port) == TRUE)
    {
        m_lPort = port;
        PortMap().Insert(port, this);
    }
    else
    {
        m_lPort = -1;
    }
}

CPlayStream::~CPlayStream()
{
    Stop();
    CSoundControler::Instance()->CloseSound(this);
    if (m_lPort != -1)
    {
        PortMap().Remove(m_lPort, this);
        PlayKit_FreePort(m_lPort);
        m_lPort = -1;
    }
}

bool CPlayStream::PlayerFailed()
{
    SetLastErrorCode(PlaybackCode(ERROR_SOURCE_PLAYKIT, static_cast<uint32_t>(PlayKit_GetLastError(m_lPort))));
    return false;
}

bool CPlayStream::NeedPlaying()
{
    if (!m_bPlaying.load())
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    return true;
}

bool CPlayStream::Play(const unsigned char* header, unsigned int headerLength, void* window, bool skipWhenFull,
                       bool realTime)
{
    if (m_lPort == -1)
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 25));
        return false;
    }
    Stop();
    if (PlayKit_SetStreamOpenMode(m_lPort, realTime ? PLAYKIT_STREAM_REALTIME : PLAYKIT_STREAM_FILE) != TRUE ||
        PlayKit_SetDisplayCallBack(m_lPort, DisplayCBFun) != TRUE ||
        PlayKit_OpenStream(m_lPort, header, header != nullptr ? headerLength : 0, kSourceBufferSize) != TRUE)
    {
        return PlayerFailed();
    }
    if (PlayKit_SetDisplayBuf(m_lPort, realTime ? 5 : 15) != TRUE && realTime)
    {
        PlayerFailed();
        PlayKit_CloseStream(m_lPort);
        return false;
    }
    if (realTime)
    {
        PlayKit_SetDisplayMode(m_lPort, 0);
    }
    if (PlayKit_Play(m_lPort, window) != TRUE)
    {
        PlayerFailed();
        PlayKit_Stop(m_lPort);
        PlayKit_CloseStream(m_lPort);
        return false;
    }
    if (!realTime && headerLength >= sizeof(m_byStreamHead))
    {
        memcpy(m_byStreamHead, header, sizeof(m_byStreamHead));
    }
    m_hPlayWnd.store(window);
    m_bSkipWhenFull.store(skipWhenFull);
    m_bRealTime.store(realTime);
    m_bPlaying.store(true);
    return true;
}

int CPlayStream::InputStreamData(const unsigned char* data, unsigned int length)
{
    if (!m_bPlaying.load())
    {
        return 1;
    }
    while (PlayKit_InputData(m_lPort, data, length) != TRUE && m_bPlaying.load())
    {
        if (m_bSkipWhenFull.load())
        {
            return 2;
        }
        OSAL_Sleep(15);
    }
    return 0;
}

bool CPlayStream::IsEqualToStreamHead(const unsigned char* header) const
{
    return header != nullptr && memcmp(header, m_byStreamHead, sizeof(m_byStreamHead)) == 0;
}

void CPlayStream::Stop()
{
    if (!m_bPlaying.load())
    {
        return;
    }
    if (m_bSoundOpen.load())
    {
        CloseSound();
    }
    m_bPlaying.store(false);
    PlayKit_Stop(m_lPort);
    if (PlayKit_CloseStream(m_lPort) != TRUE)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream::Stop]failed to PlayKit_CloseStream, error code: %d",
                 PlayKit_GetLastError(m_lPort));
    }
    m_bPaused.store(false);
    m_bOneByOne.store(false);
    m_iSpeed.store(0);
    m_hPlayWnd.store(nullptr);
    m_uThrowBFrameNum.store(0);
    memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
}

bool CPlayStream::Pause(bool pause)
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (m_bPaused.load() == pause)
    {
        return true;
    }
    if (PlayKit_Pause(m_lPort, pause ? TRUE : FALSE) != TRUE)
    {
        return PlayerFailed();
    }
    m_bPaused.store(pause);
    return true;
}

bool CPlayStream::Fast()
{
    if (!NeedPlaying())
    {
        return false;
    }
    switch (StepSpeed(m_lPort, m_iSpeed, m_uThrowBFrameNum.load(), true))
    {
    case SpeedStep::AT_LIMIT:
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    case SpeedStep::PLAYER_FAILED:
        return PlayerFailed();
    case SpeedStep::DONE:
        break;
    }
    m_bPaused.store(false);
    return true;
}

bool CPlayStream::Slow()
{
    if (!NeedPlaying())
    {
        return false;
    }
    switch (StepSpeed(m_lPort, m_iSpeed, m_uThrowBFrameNum.load(), false))
    {
    case SpeedStep::AT_LIMIT:
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    case SpeedStep::PLAYER_FAILED:
        return PlayerFailed();
    case SpeedStep::DONE:
        break;
    }
    m_bPaused.store(false);
    return true;
}

int CPlayStream::SetSpeedTo(int step)
{
    if (step < -3 || step > 3 || !m_bPlaying.load())
    {
        return 0;
    }
    const int start = m_iSpeed.load();
    while (m_iSpeed.load() != step)
    {
        const bool ok = m_iSpeed.load() < step ? Fast() : Slow();
        if (!ok)
        {
            return step - m_iSpeed.load();
        }
    }
    return step - start;
}

bool CPlayStream::Frame()
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (PlayKit_OneByOne(m_lPort) != TRUE)
    {
        return PlayerFailed();
    }
    m_bOneByOne.store(true);
    m_bPaused.store(false);
    return true;
}

bool CPlayStream::Normal()
{
    if (!NeedPlaying())
    {
        return false;
    }
    Pause(false);
    while (m_iSpeed.load() > 0 && Slow())
    {
    }
    while (m_iSpeed.load() < 0 && Fast())
    {
    }
    m_bOneByOne.store(false);
    if (PlayKit_Play(m_lPort, m_hPlayWnd.load()) != TRUE)
    {
        return PlayerFailed();
    }
    return true;
}

bool CPlayStream::ThrowBFrame(unsigned int count)
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (PlayKit_ThrowBFrameNum(m_lPort, count) != TRUE)
    {
        return PlayerFailed();
    }
    m_uThrowBFrameNum.store(count);
    return true;
}

bool CPlayStream::SetDisplayBuf(unsigned int frames)
{
    if (!NeedPlaying())
    {
        return false;
    }
    return PlayKit_SetDisplayBuf(m_lPort, frames) == TRUE || PlayerFailed();
}

bool CPlayStream::ClearBuf()
{
    if (!NeedPlaying())
    {
        return false;
    }
    return PlayKit_ResetSourceBuffer(m_lPort) == TRUE || PlayerFailed();
}

unsigned int CPlayStream::GetPlayedTime()
{
    return m_bPlaying.load() ? PlayKit_GetPlayedTime(m_lPort) : 0;
}

unsigned int CPlayStream::GetSourceBufferRemain()
{
    return m_bPlaying.load() ? PlayKit_GetSourceBufferRemain(m_lPort) : 0;
}

time_t CPlayStream::GetOSDTime()
{
    if (!m_bPlaying.load())
    {
        return -1;
    }
    return PackedTimeToSeconds(PlayKit_GetSpecialData(m_lPort));
}

bool CPlayStream::RegisterDrawFun(PlayDrawFun draw, intptr_t user)
{
    if (PlayKit_RegisterDrawFun(m_lPort, draw, user) != TRUE)
    {
        return PlayerFailed();
    }
    return true;
}

bool CPlayStream::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!(left < right) || !(top < bottom))
    {
        return PlayKit_SetDisplayRegion(m_lPort, 0, nullptr, nullptr, TRUE) == TRUE || PlayerFailed();
    }
    int32_t width = 0;
    int32_t height = 0;
    if (PlayKit_GetPictureSize(m_lPort, &width, &height) != TRUE)
    {
        return PlayerFailed();
    }
    PLAYKIT_RECT region;
    region.left = static_cast<int32_t>(left * width + 0.5f);
    region.top = static_cast<int32_t>(top * height + 0.5f);
    region.right = static_cast<int32_t>(right * width + 0.5f);
    region.bottom = static_cast<int32_t>(bottom * height + 0.5f);
    return PlayKit_SetDisplayRegion(m_lPort, 0, &region, nullptr, TRUE) == TRUE || PlayerFailed();
}

bool CPlayStream::GetPictureSize(unsigned int& width, unsigned int& height)
{
    width = 0;
    height = 0;
    if (!NeedPlaying())
    {
        return false;
    }
    int32_t w = 0;
    int32_t h = 0;
    if (PlayKit_GetPictureSize(m_lPort, &w, &h) != TRUE)
    {
        return PlayerFailed();
    }
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
    return true;
}

bool CPlayStream::OpenSmartAnalyze()
{
    return PlayKit_RenderPrivateData(m_lPort, 1, TRUE) == TRUE || PlayerFailed();
}
bool CPlayStream::CloseSmartAnalyze()
{
    return PlayKit_RenderPrivateData(m_lPort, 1, FALSE) == TRUE || PlayerFailed();
}
bool CPlayStream::OpenIVS()
{
    return PlayKit_RenderPrivateData(m_lPort, 2, TRUE) == TRUE || PlayerFailed();
}
bool CPlayStream::CloseIVS()
{
    return PlayKit_RenderPrivateData(m_lPort, 2, FALSE) == TRUE || PlayerFailed();
}

bool CPlayStream::OpenSound()
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (m_bSoundOpen.load())
    {
        return true;
    }
    CSoundControler* sound = CSoundControler::Instance();
    if (!sound->OpenSound(m_lPort, this))
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, static_cast<uint32_t>(sound->m_iErrorSource),
                                                    sound->m_iErrorCode));
        return false;
    }
    m_bSoundOpen.store(true);
    NotifyObservers(STATE_SOUND_OPENED);
    return true;
}

bool CPlayStream::CloseSound()
{
    if (!m_bPlaying.load() || !m_bSoundOpen.load())
    {
        return true;
    }
    return CSoundControler::Instance()->CloseSound(this);
}

bool CPlayStream::SetVolume(unsigned short volume)
{
    if (!m_bPlaying.load() || !m_bSoundOpen.load())
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    CSoundControler::Instance()->SetVolume(volume, this);
    NotifyObservers(STATE_VOLUME_CHANGED);
    return true;
}

unsigned short CPlayStream::GetVolume()
{
    return CSoundControler::Instance()->GetVolume();
}

void CPlayStream::Update()
{
    if (CSoundControler::Instance()->GetState() == CSoundControler::STATE_SOUND_CLOSED && m_bSoundOpen.exchange(false))
    {
        NotifyObservers(STATE_SOUND_CLOSED);
    }
}

void CPlayStream::DisplayCBFun(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t,
                               int32_t type, int32_t)
{
    // Out of the map only after the port stopped, so the player outlives this call.
    CPlayStream* player = PortMap().Find(port);
    if (player != nullptr)
    {
        player->m_snapshot.OnPicture(buffer, size, width, height, type);
    }
}

bool CPlayStream::Snapshot(const SnapshotParam& param, const std::string& path)
{
    const uint64_t refused = PlaybackCode(ERROR_SOURCE_CLIENT, 12);
    if (!m_bPlaying.load() || m_bPaused.load() || m_bOneByOne.load() || !m_snapshot.IsValid())
    {
        SetLastErrorCode(refused);
        return false;
    }
    const time_t t = PackedTimeToSeconds(PlayKit_GetSpecialData(m_lPort));
    if (t == -1)
    {
        SetLastErrorCode(refused);
        return false;
    }
    const std::string folder = CaptureFolder() + FormatLocalTime(t, "%Y%m%d", "00000000") + "/";
    MakeFullPathDir(folder);
    std::string name;
    if (!MakeMediaFileName(folder, {SanitizeNamePart(param.strFirstName), SanitizeNamePart(param.strSecondName)},
                           "_" + FormatLocalTime(t, "%Y%m%d%H%M%S", "00000000000000"), ".jpg", path.empty(), name))
    {
        SetLastErrorCode(errno == ENAMETOOLONG ? PlaybackCode(ERROR_SOURCE_CLIENT, kErrorPathTooLong) : refused);
        return false;
    }
    const std::string target = path.empty() ? folder + name : path;

    const CSnapshotHandOver::Result result = m_snapshot.Request(target, kSnapshotWaitMs);
    const bool ok = result == CSnapshotHandOver::SNAPSHOT_OK;
    if (result == CSnapshotHandOver::SNAPSHOT_TIMEOUT)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "CPlayStream::Snapshot没有回调函数上来");
        SetLastErrorCode(refused);
    }
    else if (!ok)
    {
        PlayerFailed();
    }
    if (!ok)
    {
        if (path.empty())
        {
            OSAL_DeleteFile(target.c_str());
        }
        return false;
    }
    tagSnapshotFileData record;
    record.LSH = static_cast<uint32_t>(-1);
    record.ChannelLSH = static_cast<uint32_t>(param.iChannelLSH);
    record.StreamLSH = static_cast<uint32_t>(param.iStreamLSH);
    record.CreateTime = time(nullptr);
    snprintf(record.FileName, sizeof(record.FileName), "%s", name.c_str());
    snprintf(record.FilePath, sizeof(record.FilePath), "%s", target.c_str());
    record.FileSize = static_cast<uint32_t>(ReadFileSize(target));
    m_struSnapshotFile = record;
    return true;
}
}  // namespace Kestrel
