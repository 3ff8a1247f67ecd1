/*
 * Plays a local file on a player port and tells observers about each change. StartPlay opens the
 * file, reads its times and starts it; StopPlay undoes this under a mutex, and the position and
 * snapshot calls work only in between. The display callback stays set for the whole time a file
 * plays, so Snapshot only has to wait for the next picture. Pause, speed and sound are handled by
 * CPlayerPort, whose events OnPortEvent translates into this class's states.
 */
#include "PlaybackLocal.h"

#include <cerrno>
#include <ctime>

#include "CoreHelper.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "PlayKit.h"
#include "RecordNaming.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
// The file player's rules: a refused pause still sets the flag; a speed step leaves it alone.
constexpr CPlayerPort::Rules kRules{true, false};

// The stem of a path: no folder, no extension.
std::string StemOf(const std::string& path)
{
    std::string name = FileNameOf(path);
    // Only the last extension is cut: "a.b.mp4" gives "a.b", and ".mp4" gives an empty stem.
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}
}  // namespace

CPlaybackLocal::CPlaybackLocal() : CPlayerPort(kRules) {}

CPlaybackLocal::~CPlaybackLocal()
{
    // The file is stopped and the port released while this class's OnPortEvent is still in force,
    // so observers hear the sound close.
    StopPlay();
    ReleasePort();
}

void CPlaybackLocal::OnPortEvent(PortEvent event)
{
    // In the order of the port's events.
    static const int32_t kStates[] = {
        STATE_PAUSED,       STATE_RESUMED,      STATE_FRAME,          STATE_FASTER,   STATE_SLOWER,        STATE_NORMAL,
        STATE_SOUND_OPENED, STATE_SOUND_CLOSED, STATE_VOLUME_CHANGED, STATE_FILE_END, STATE_DECODE_FAILED,
    };
    // This checks the number of entries, not their order: EVENT_FRAME is 2 and must find
    // STATE_FRAME at index 2. EVENT_DECODE_FAILED stands for the last event, so the check has to
    // follow if one is added behind it.
    static_assert(sizeof(kStates) / sizeof(kStates[0]) == EVENT_DECODE_FAILED + 1, "a state for every event");
    NotifyObservers(kStates[event]);
}

bool CPlaybackLocal::StartPlay(const std::string& path, void* window)
{
    const int port = getPort();
    if (port == -1)
    {
        return ClientFailed(0);
    }
    // The running file is stopped before the path is looked at, so StartPlay with an empty path
    // ends playback and returns false.
    StopPlay();
    if (path.empty())
    {
        return ClientFailed(0);
    }
    if (PlayKit_OpenFile(port, path.c_str()) != TRUE)
    {
        return PlayerFailed();
    }
    PlayKit_SetFileEndCallback(port, PlayEndCallBack, this);
    PlayKit_SetDecodeFailCallback(port, DecodeFailCallBack, this);
    uint32_t begin = PLAYKIT_NO_TIME;
    uint32_t end = PLAYKIT_NO_TIME;
    uint32_t reserved = 0;
    if (PlayKit_GetFileTimeEx(port, &begin, &end, &reserved) != TRUE)
    {
        // Both are set back because the failed call may have written one of them; no time becomes
        // -1 in the members.
        begin = PLAYKIT_NO_TIME;
        end = PLAYKIT_NO_TIME;
    }
    m_tBeginTime.store(PackedTimeToSeconds(begin));
    m_tEndTime.store(PackedTimeToSeconds(end));
    m_uTotalTime.store(PlayKit_GetFileTime(port));
    // The display callback goes in before playing, so that a short file's first pictures are seen.
    PlayKit_SetDisplayCallBack(port, DisplayCBFun);
    if (PlayKit_Play(port, window) != TRUE)
    {
        // StopPlay would return early as the playing flag is not set, so the callback and the file
        // are undone here, after the error is read.
        PlayerFailed();
        PlayKit_SetDisplayCallBack(port, nullptr);
        PlayKit_CloseFile(port);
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
        // A second call leaves without a notification, so observers hear of one stop for each
        // started file.
        if (!m_bPlaying.load())
        {
            return;
        }
        // This has to come before the playing flag is cleared, or CloseSound would do nothing.
        if (m_bSoundOpen.load())
        {
            CloseSound();
        }
        PlayKit_SetDisplayCallBack(getPort(), nullptr);
        PlayKit_Stop(getPort());
        PlayKit_CloseFile(getPort());
        m_bPlaying.store(false);
        ResetPlayState();
    }
    // Told after the mutex is released, so observers of the stop do not run under it.
    NotifyObservers(STATE_PLAY_STOPPED);
}

bool CPlaybackLocal::SetPlayPos(int percent)
{
    if (!NeedPlaying())
    {
        return false;
    }
    // The port takes a fraction: 25 becomes 0.25. Dividing by 100.0 keeps the integer from being
    // cut to 0.
    if (PlayKit_SetPlayPos(getPort(), static_cast<float>(percent / 100.0)) != TRUE)
    {
        return PlayerFailed();
    }
    // A paused player would go on showing the old picture, so one frame is stepped at the new
    // position. The port is called directly because Frame() would clear the paused flag.
    if (m_bPaused.load() || m_bOneByOne.load())
    {
        PlayKit_OneByOne(getPort());
    }
    return true;
}

int CPlaybackLocal::GetPlayPos()
{
    // The fraction is cut, not rounded: 0.429 gives 42.
    return m_bPlaying.load() ? static_cast<int>(PlayKit_GetPlayPos(getPort()) * 100) : 0;
}

bool CPlaybackLocal::Snapshot(const std::string& path)
{
    if (!m_bPlaying.load() || m_bPaused.load() || m_bOneByOne.load())
    {
        return ClientFailed(12);
    }
    std::string target = path;
    bool reserved = false;
    if (target.empty())
    {
        // The file name carries the picture's own time, the folder the current day. A picture
        // without a time leaves nothing after the underscore.
        const time_t picture = PackedTimeToSeconds(PlayKit_GetSpecialData(getPort()));
        const std::string pictureText =
            picture == -1 ? std::string() : FormatLocalTime(picture, "%Y%m%d%H%M%S", "00000000000000");
        CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        const std::string folder = (cfg != nullptr ? cfg->GetCaptureFile() : std::string()) +
                                   FormatLocalTime(time(nullptr), "%Y%m%d", "00000000") + "/";
        MakeFullPathDir(folder);
        std::string name;
        if (!MakeMediaFileName(folder, {KxLocalStore::SafeNamePart(StemOf(m_strFilePath))}, "_" + pictureText, ".jpg",
                               true, name))
        {
            // errno has to be read straight after MakeMediaFileName, before another call can
            // change it.
            if (errno == ENAMETOOLONG)
            {
                return ClientFailed(kErrorPathTooLong);
            }
            return PlayerFailed();
        }
        target = folder + name;
        reserved = true;
    }
    if (m_snapshot.Request(target, kSnapshotWaitMs) != CSnapshotHandOver::SNAPSHOT_OK)
    {
        // Only the name generated here is deleted after a failure; a file at the caller's path is
        // not touched.
        if (reserved)
        {
            OSAL_DeleteFile(target.c_str());
        }
        return PlayerFailed();
    }
    // Set only on success, so GetSnapshotPath keeps naming the last picture that was written.
    m_strSnapshotPath = target;
    return true;
}
}  // namespace Kestrel
