#include "PlaybackLocal.h"

#include <cerrno>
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
CSafeMapPointer<CPlaybackLocal>& PortMap()
{
    static CSafeMapPointer<CPlaybackLocal> s_map;
    return s_map;
}

uint64_t PlaybackCode(uint32_t source, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, source, number);
}

// The stem of a path: no folder, no extension.
std::string StemOf(const std::string& path)
{
    std::string name = FileNameOf(path);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

CPlaybackLocal::CPlaybackLocal()
{
    int port = -1;
    if (PlayKit_GetPort(&port) == TRUE)
    {
        m_lPort = port;
        PortMap().Insert(port, this);
    }
}

CPlaybackLocal::~CPlaybackLocal()
{
    StopPlay();
    CSoundControler::Instance()->CloseSound(this);
    if (m_lPort != -1)
    {
        PortMap().Remove(m_lPort, this);
        PlayKit_FreePort(m_lPort);
        m_lPort = -1;
    }
}

bool CPlaybackLocal::PlayerFailed()
{
    SetLastErrorCode(PlaybackCode(ERROR_SOURCE_PLAYKIT, static_cast<uint32_t>(PlayKit_GetLastError(m_lPort))));
    return false;
}

bool CPlaybackLocal::NeedPlaying()
{
    if (!m_bPlaying.load())
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    return true;
}

bool CPlaybackLocal::StartPlay(const std::string& path, void* window)
{
    if (m_lPort == -1)
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    StopPlay();
    if (path.empty())
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    if (PlayKit_OpenFile(m_lPort, path.c_str()) != TRUE)
    {
        return PlayerFailed();
    }
    PlayKit_SetFileEndCallback(m_lPort, PlayEndCallBack, this);
    uint32_t begin = PLAYKIT_NO_TIME;
    uint32_t end = PLAYKIT_NO_TIME;
    uint32_t reserved = 0;
    if (PlayKit_GetFileTimeEx(m_lPort, &begin, &end, &reserved) != TRUE)
    {
        begin = PLAYKIT_NO_TIME;
        end = PLAYKIT_NO_TIME;
    }
    m_tBeginTime.store(PackedTimeToSeconds(begin));
    m_tEndTime.store(PackedTimeToSeconds(end));
    m_uTotalTime.store(PlayKit_GetFileTime(m_lPort));
    // The display callback goes in before playing, so that a short file's first pictures are seen.
    PlayKit_SetDisplayCallBack(m_lPort, DisplayCBFun);
    if (PlayKit_Play(m_lPort, window) != TRUE)
    {
        PlayerFailed();
        PlayKit_SetDisplayCallBack(m_lPort, nullptr);
        PlayKit_CloseFile(m_lPort);
        return false;
    }
    m_hPlayWnd.store(window);
    m_strFilePath = path;
    m_bPlaying.store(true);
    NotifyObservers(STATE_PLAY_STARTED);
    return true;
}

void CPlaybackLocal::StopPlay()
{
    {
        OSAL_MutexGuard lock(m_mutexPlay);
        if (!m_bPlaying.load())
        {
            return;
        }
        if (m_bSoundOpen.load())
        {
            CloseSound();
        }
        PlayKit_SetDisplayCallBack(m_lPort, nullptr);
        PlayKit_Stop(m_lPort);
        PlayKit_CloseFile(m_lPort);
        m_bPlaying.store(false);
        m_bPaused.store(false);
        m_bOneByOne.store(false);
        m_iSpeed.store(0);
        m_uThrowBFrameNum.store(0);
        m_hPlayWnd.store(nullptr);
    }
    NotifyObservers(STATE_PLAY_STOPPED);
}

void CPlaybackLocal::PlayEndCallBack(int port, void*)
{
    // The user value is this player; it is found through the port map all the same.
    CPlaybackLocal* player = PortMap().Find(port);
    if (player != nullptr)
    {
        player->NotifyObservers(STATE_FILE_END);
    }
}

void CPlaybackLocal::DisplayCBFun(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t,
                                  int32_t type, int32_t)
{
    CPlaybackLocal* player = PortMap().Find(port);
    if (player != nullptr)
    {
        player->m_snapshot.OnPicture(buffer, size, width, height, type);
    }
}

bool CPlaybackLocal::Pause(bool pause)
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (m_bPaused.load() == pause)
    {
        return true;
    }
    const bool ok = PlayKit_Pause(m_lPort, pause ? TRUE : FALSE) == TRUE;
    m_bPaused.store(pause);
    if (!ok)
    {
        return PlayerFailed();
    }
    NotifyObservers(pause ? STATE_PAUSED : STATE_RESUMED);
    return true;
}

bool CPlaybackLocal::Frame()
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (PlayKit_OneByOne(m_lPort) != TRUE)
    {
        return PlayerFailed();
    }
    m_bPaused.store(false);
    m_bOneByOne.store(true);
    NotifyObservers(STATE_FRAME);
    return true;
}

bool CPlaybackLocal::Fast()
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
    NotifyObservers(STATE_FASTER);
    return true;
}

bool CPlaybackLocal::Slow()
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
    NotifyObservers(STATE_SLOWER);
    return true;
}

bool CPlaybackLocal::Normal()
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
    const bool ok = PlayKit_Play(m_lPort, m_hPlayWnd.load()) == TRUE;
    if (!ok)
    {
        PlayerFailed();
    }
    NotifyObservers(STATE_NORMAL);
    return ok;
}

bool CPlaybackLocal::SetPlayPos(int percent)
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (PlayKit_SetPlayPos(m_lPort, static_cast<float>(percent / 100.0)) != TRUE)
    {
        return PlayerFailed();
    }
    if (m_bPaused.load() || m_bOneByOne.load())
    {
        PlayKit_OneByOne(m_lPort);
    }
    return true;
}

int CPlaybackLocal::GetPlayPos()
{
    return m_bPlaying.load() ? static_cast<int>(PlayKit_GetPlayPos(m_lPort) * 100) : 0;
}

unsigned int CPlaybackLocal::GetPlayedTime()
{
    return m_bPlaying.load() ? PlayKit_GetPlayedTime(m_lPort) : 0;
}

time_t CPlaybackLocal::GetOSDTime()
{
    return m_bPlaying.load() ? PackedTimeToSeconds(PlayKit_GetSpecialData(m_lPort)) : -1;
}

bool CPlaybackLocal::ThrowBFrame(unsigned int count)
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

bool CPlaybackLocal::RegisterDrawFun(PlayDrawFun draw, intptr_t user)
{
    return PlayKit_RegisterDrawFun(m_lPort, draw, user) == TRUE || PlayerFailed();
}

bool CPlaybackLocal::SetDisplayRegion(float left, float top, float right, float bottom)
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

bool CPlaybackLocal::OpenSound()
{
    if (!NeedPlaying())
    {
        return false;
    }
    if (m_bSoundOpen.load())
    {
        return true;
    }
    if (!CSoundControler::Instance()->OpenSound(m_lPort, this))
    {
        return PlayerFailed();
    }
    m_bSoundOpen.store(true);
    NotifyObservers(STATE_SOUND_OPENED);
    return true;
}

bool CPlaybackLocal::CloseSound()
{
    if (!m_bPlaying.load() || !m_bSoundOpen.load())
    {
        return true;
    }
    return CSoundControler::Instance()->CloseSound(this);
}

bool CPlaybackLocal::SetVolume(unsigned short volume)
{
    if (!m_bSoundOpen.load())
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 0));
        return false;
    }
    CSoundControler::Instance()->SetVolume(volume, this);
    NotifyObservers(STATE_VOLUME_CHANGED);
    return true;
}

unsigned short CPlaybackLocal::GetVolume()
{
    return CSoundControler::Instance()->GetVolume();
}

void CPlaybackLocal::Update()
{
    if (CSoundControler::Instance()->GetState() == CSoundControler::STATE_SOUND_CLOSED && m_bSoundOpen.exchange(false))
    {
        NotifyObservers(STATE_SOUND_CLOSED);
    }
}

bool CPlaybackLocal::Snapshot(const std::string& path)
{
    if (!m_bPlaying.load() || m_bPaused.load() || m_bOneByOne.load())
    {
        SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, 12));
        return false;
    }
    std::string target = path;
    bool reserved = false;
    if (target.empty())
    {
        const time_t picture = PackedTimeToSeconds(PlayKit_GetSpecialData(m_lPort));
        const std::string pictureText =
            picture == -1 ? std::string() : FormatLocalTime(picture, "%Y%m%d%H%M%S", "00000000000000");
        CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        const std::string folder = (cfg != nullptr ? cfg->GetCaptureFile() : std::string()) +
                                   FormatLocalTime(time(nullptr), "%Y%m%d", "00000000") + "/";
        MakeFullPathDir(folder);
        std::string name;
        if (!MakeMediaFileName(folder, {SanitizeNamePart(StemOf(m_strFilePath))}, "_" + pictureText, ".jpg", true,
                               name))
        {
            if (errno == ENAMETOOLONG)
            {
                SetLastErrorCode(PlaybackCode(ERROR_SOURCE_CLIENT, kErrorPathTooLong));
                return false;
            }
            return PlayerFailed();
        }
        target = folder + name;
        reserved = true;
    }
    if (m_snapshot.Request(target, kSnapshotWaitMs) != CSnapshotHandOver::SNAPSHOT_OK)
    {
        if (reserved)
        {
            OSAL_DeleteFile(target.c_str());
        }
        return PlayerFailed();
    }
    return true;
}
}  // namespace Kestrel
