/*
 * Runs one live preview pane: it takes a stream, feeds the blocks to a player and a recorder, and
 * reports state changes to its observers. StartPreview only joins the stream; the player is opened
 * when InputData receives the header. The stream source, the player and the recorder notify back
 * through Update, which turns their states into the pane's own. m_mutexStartStop keeps starts and
 * stops apart, m_mutex guards the steps within them, and m_mutexPlayer covers opening, feeding and
 * stopping the player and must not be held while the stream is being left.
 */
#include "BasePreview.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "ChanelPicture.h"
#include "CoreHelper.h"
#include "FileMgr.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "PlaybackLocal.h"
#include "RecordNaming.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
const unsigned kHeaderSize = 40;

CSystemCfg* Settings()
{
    return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
}

// The clip's thumbnail: the 4 characters from the last "." become ".jpg".
std::string ThumbnailOf(const std::string& clip)
{
    // A dot counts only after the last slash, so a folder name cannot lose its ending: rec.d/clip
    // becomes rec.d/clip.jpg.
    const size_t dot = clip.find_last_of('.');
    const size_t slash = clip.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    {
        return clip + ".jpg";
    }
    // The dot and three characters are replaced: a.mp4 gives a.jpg and a.mp4x gives a.jpgx. The
    // size check keeps substr from throwing on short endings such as a.ts, where dot + 4 is 5 and
    // the length 4.
    return clip.substr(0, dot) + ".jpg" + (dot + 4 < clip.size() ? clip.substr(dot + 4) : std::string());
}
}  // namespace

void CObservablePreview::NotifyObservers(int32_t state, void* data)
{
    NotifyWith(
        state, [&] { m_data.store(data); }, [&] { m_data.store(nullptr); });
}

CBasePreview::CBasePreview()
{
    m_struLastSnapshot.LSH = static_cast<uint32_t>(-1);
    m_struLastSnapshot.ChannelLSH = static_cast<uint32_t>(-1);
    m_struLastSnapshot.StreamLSH = static_cast<uint32_t>(-1);
    m_struLastClip.LSH = static_cast<uint32_t>(-1);
    m_struLastClip.ChannelLSH = static_cast<uint32_t>(-1);
    m_struLastClip.StreamLSH = static_cast<uint32_t>(-1);
    RegisterWith(&m_realStreamWrapper);
    RegisterWith(&m_playStream);
    RegisterWith(&m_record);
}

CBasePreview::~CBasePreview()
{
    Shutdown();
}

// The first call does the work and later ones return, so the destructor may follow an explicit
// call. The recorder is unregistered only after WaitForClose, because its closing state reaches
// ProcessClosedClip through Update.
void CBasePreview::Shutdown()
{
    if (m_bShutDown.exchange(true))
    {
        return;
    }
    StopPreview();
    m_bEnable.store(false);
    // The recorder reports the last file it closed; the pane registers it before it goes.
    m_record.WaitForClose(kCloseWaitMs);
    UnregisterWith(&m_realStreamWrapper);
    UnregisterWith(&m_playStream);
    UnregisterWith(&m_record);
}

// The id of the notifying thread goes out as the data of each state, so a receiver can tell a
// notification on its own thread from one on another.
static void* SelfId()
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(OSAL_Thread_GetSelfId()));
}

void CBasePreview::SetPreviewError(uint32_t source, uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_PREVIEW, source, number));
}

uint32_t CBasePreview::PlayerErrorNumber() const
{
    return static_cast<uint32_t>(m_playStream.GetLastErrorCode() & 0xFFFFFFFFu);
}

void CBasePreview::ReadPerformance()
{
    SetPlayPerformance();
    SetNetworkPerformance();
}

void CBasePreview::SetPlayPerformance()
{
    CSystemCfg* cfg = Settings();
    if (cfg == nullptr)
    {
        return;
    }
    const int level = cfg->GetPlayPerformance();
    if (level >= 0 && level <= 2)
    {
        m_uThrowBFrame.store(static_cast<unsigned>(level));
    }
}

// Maps the levels 0, 1 and 2 to 3, 7 and 15. Any other level, or no configuration, leaves the
// former value. ReplayLocked hands it to the player at the next opening.
void CBasePreview::SetNetworkPerformance()
{
    CSystemCfg* cfg = Settings();
    if (cfg == nullptr)
    {
        return;
    }
    static const unsigned kFrames[] = {3, 7, 15};
    const int level = cfg->GetNetworkPerformance();
    if (level >= 0 && level <= 2)
    {
        m_uDisplayBuf.store(kFrames[level]);
    }
}

// StopPreview locks both mutexes again on this thread, so they have to be re-entrant. A running
// preview is ended first, with its own stopped notification.
bool CBasePreview::StartPreview(void* window)
{
    OSAL_MutexGuard startStop(m_mutexStartStop);
    m_mutex.Lock();
    if (!m_bEnable.load())
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        m_mutex.Unlock();
        return false;
    }
    StopPreview();
    if (!BeforPreview())
    {
        m_mutex.Unlock();
        return false;
    }
    ReadPerformance();
    m_hPlayWnd.store(window);
    {
        // The draw callback lasts for one preview: a caller registers it again after each start.
        // The player lock is needed because ReplayLocked reads the pair on the data thread.
        OSAL_MutexGuard player(m_mutexPlayer);
        m_pDrawFun = nullptr;
        m_iDrawUser = 0;
    }
    RealStreamParam request;
    m_mutex.Unlock();
    // Asked without m_mutex; m_mutexStartStop still keeps other starts and stops out in the
    // meantime.
    if (!GetRealStreamParam(request))
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        return false;
    }
    KeepRequest(request);
    m_mutex.Lock();
    bool taken = false;
    // Set first: a shared stream hands its stored header to the data thread as soon as this pane
    // joins, before the join returns.
    m_bTakeStream.store(true);
    m_realStreamWrapper.StartTakeStream(taken, this, request);
    m_bTakeStream.store(taken);
    if (taken)
    {
        m_bReplay.store(false);
        m_bSoundBeforeSwitch.store(false);
        m_mutex.Unlock();
        // m_mutex is free here while the observers run, but m_mutexStartStop is not: a start or
        // stop from another thread waits until they return.
        NotifyObservers(STATE_PREVIEW_STARTED, SelfId());
        return true;
    }
    SetPreviewError(m_realStreamWrapper.GetSubModule(), m_realStreamWrapper.GetLastErrorCode());
    m_mutex.Unlock();
    return false;
}

void CBasePreview::StopPreview()
{
    OSAL_MutexGuard startStop(m_mutexStartStop);
    m_record.StopRecord();
    m_mutex.Lock();
    // Without a stream there is nothing to undo and no stopped state is sent, so StartPreview can
    // call here on an idle pane.
    if (!m_bTakeStream.load())
    {
        m_mutex.Unlock();
        return;
    }
    m_playStream.CloseSound();
    // Cleared before the stream is left: a header that still arrives finds it false in
    // ReplayLocked and cannot open the player again. Holding m_mutexPlayer during StopTakeStream
    // would block both sides, as InputData needs that mutex to return.
    m_bTakeStream.store(false);
    m_playStream.m_bSkipWhenFull.store(true);
    // Released without m_mutexPlayer: the data thread may be inside InputData until this returns.
    m_realStreamWrapper.StopTakeStream(this);
    {
        OSAL_MutexGuard player(m_mutexPlayer);
        m_playStream.Stop();
    }
    m_mutex.Unlock();
    AfterPreview();
    NotifyObservers(STATE_PREVIEW_STOPPED, SelfId());
}

void CBasePreview::Disable()
{
    StopPreview();
    m_bEnable.store(false);
}

// Only closes the player and notes the new window. InputData reopens it on the next block with the
// stored header, so true does not yet mean a picture in the new window. The sound state is read
// before Stop so that it can be restored then.
bool CBasePreview::SwitchWindow(void* window)
{
    if (!m_bTakeStream.load())
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        return false;
    }
    OSAL_MutexGuard player(m_mutexPlayer);
    m_bSoundBeforeSwitch.store(m_playStream.IsSoundOpen());
    m_hPlayWnd.store(window);
    m_playStream.Stop();
    m_bReplay.store(true);
    return true;
}

// Hiding pauses the player but keeps the stream: InputData withholds blocks from the player
// meanwhile, while a recording goes on. With show false and the player already paused both sides
// of the test are true, and nothing is done.
bool CBasePreview::Display(bool show)
{
    if (!m_bTakeStream.load())
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        return false;
    }
    OSAL_MutexGuard player(m_mutexPlayer);
    if (m_playStream.IsPaused() == !show)
    {
        return true;
    }
    m_playStream.ClearBuf();
    if (!m_playStream.Pause(!show))
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, PlayerErrorNumber());
        return false;
    }
    return true;
}

bool CBasePreview::Replay(const unsigned char* header)
{
    return Replay(header, m_playStream.IsSoundOpen());
}

bool CBasePreview::Replay(const unsigned char* header, bool openSound)
{
    OSAL_MutexGuard player(m_mutexPlayer);
    return ReplayLocked(header, openSound);
}

// Called with m_mutexPlayer held and a header of kHeaderSize bytes. The settings are applied after
// each opening, which is also how a changed configuration reaches the player. The result is that
// of the draw registration.
bool CBasePreview::ReplayLocked(const unsigned char* header, bool openSound)
{
    if (!m_bTakeStream.load())
    {
        return false;
    }
    if (!m_playStream.Play(header, kHeaderSize, m_hPlayWnd.load(), true, true))
    {
        return false;
    }
    CSystemCfg* cfg = Settings();
    const bool highlight = cfg != nullptr && cfg->GetEnableHighlight();
    const bool rules = cfg != nullptr && cfg->GetEnableVCARule();
    highlight ? m_playStream.OpenIVS() : m_playStream.CloseIVS();
    rules ? m_playStream.OpenSmartAnalyze() : m_playStream.CloseSmartAnalyze();
    if (openSound)
    {
        m_playStream.OpenSound();
    }
    m_playStream.ThrowBFrame(m_uThrowBFrame.load());
    m_playStream.SetDisplayBuf(m_uDisplayBuf.load());
    return m_playStream.RegisterDrawFun(m_pDrawFun, m_iDrawUser);
}

// A pending window switch is served first, then the block goes to the player, then to the
// recorder. The recorder is fed outside m_mutexPlayer, so a slow write does not hold up the
// controls that need the player.
void CBasePreview::InputData(const unsigned char* data, unsigned int length, int dataType)
{
    const bool isHeader = dataType == DATA_HEADER;
    {
        OSAL_MutexGuard player(m_mutexPlayer);
        if (m_bReplay.load())
        {
            unsigned char header[kHeaderSize] = {};
            m_realStreamWrapper.GetHeader(header);
            ReplayLocked(header, m_bSoundBeforeSwitch.load());
            m_bReplay.store(false);
        }
        if (isHeader)
        {
            // A block under 40 bytes would be read past its end, and a header equal to the current
            // one would restart the player for nothing; only a new one reopens it, with the sound
            // as it was.
            if (length < kHeaderSize)
            {
                OSAL_OutputDebug("CBasePreview::InputData, header block of %u bytes refused.\n", length);
            }
            else if (m_playStream.IsEqualToStreamHead(data))
            {
                OSAL_OutputDebug("CBasePreview::InputData, the same stream header again.\n");
            }
            else
            {
                ReplayLocked(data, m_playStream.IsSoundOpen());
            }
        }
        else if (!m_playStream.IsPaused())
        {
            m_playStream.InputStreamData(data, length);
        }
    }
    if (m_record.m_bRecording.load())
    {
        // A recording may begin in the middle of a stream, so the header goes in ahead of the
        // data, from this block when it is one, else from the wrapper's copy.
        if (!m_record.m_bHeaderWritten.load())
        {
            unsigned char header[kHeaderSize] = {};
            if (isHeader && length >= kHeaderSize)
            {
                memcpy(header, data, kHeaderSize);
            }
            else
            {
                m_realStreamWrapper.GetHeader(header);
            }
            m_record.InputHeader(header, kHeaderSize);
        }
        m_record.InputData(data, length, dataType);
    }
}

// Asks the device for a JPEG first and falls back to the player's decoded picture. One time value
// serves folder, file name and registered entry, so midnight passing during the call cannot split
// them.
bool CBasePreview::Snapshot()
{
    if (!m_bTakeStream.load())
    {
        return false;
    }
    PreviewSnapshotParam p;
    if (!GetSnapshotParam(p))
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        return false;
    }
    const time_t t = time(nullptr);
    CSystemCfg* cfg = Settings();
    const std::string folder =
        (cfg != nullptr ? cfg->GetCaptureFile() : std::string()) + FormatLocalTime(t, "%Y%m%d", "00000000") + "/";
    MakeFullPathDir(folder);
    std::string name;
    if (!MakeMediaFileName(folder,
                           {KxLocalStore::SafeNamePart(p.strGroupName), KxLocalStore::SafeNamePart(p.strCameraName)},
                           "_" + FormatLocalTime(t, "%Y%m%d%H%M%S", "00000000000000"), ".jpg", true, name))
    {
        // errno tells a path that got too long from other failures and has to be read before
        // another call changes it.
        SetPreviewError(ERROR_SOURCE_CLIENT, errno == ENAMETOOLONG ? kErrorPathTooLong : kErrorNoTarget);
        return false;
    }
    const std::string path = folder + name;
    uint32_t deviceError = 0;
    NET_KX_JPEGPARA jpeg = {};
    jpeg.wPicSize = 2;
    jpeg.wPicQuality = 0;
    bool ok = CChanelPicture::SnapshotFromDevice(deviceError, p.iUserID, static_cast<int32_t>(p.uChannelNo),
                                                 p.uChannelLSH, jpeg, path);
    if (!ok)
    {
        SnapshotParam decoded;
        decoded.iChannelLSH = static_cast<int>(p.uChannelLSH);
        decoded.iStreamLSH = static_cast<int>(p.uStreamLSH);
        decoded.strFirstName = p.strGroupName;
        decoded.strSecondName = p.strCameraName;
        ok = m_playStream.Snapshot(decoded, path);
        if (!ok)
        {
            OSAL_DeleteFile(path.c_str());
            SetPreviewError(ERROR_SOURCE_PLAYKIT, PlayerErrorNumber());
            return false;
        }
    }
    const uint64_t size = ReadFileSize(path);
    m_struLastSnapshot = CFileMgr::Instance()->AddSnapshotFile(p.uChannelLSH, p.uStreamLSH, static_cast<long>(t), name,
                                                               path, static_cast<unsigned>(size));
    return true;
}

bool CBasePreview::StartRecord()
{
    if (!m_bTakeStream.load())
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        return false;
    }
    PreviewRecordParam p;
    if (!GetRecordParam(p))
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, kErrorNoTarget);
        return false;
    }
    RecordParam record;
    record.strAddress = p.strDeviceAddr;
    record.wNumber = p.wDevicePort;
    record.iNumber1 = p.iChannelNo;
    record.iNumber2 = p.iStreamLSH;
    record.iNumber3 = p.iSMSLSH;
    unsigned char header[kHeaderSize] = {};
    m_realStreamWrapper.GetHeader(header);
    if (!m_record.StartRecord(record, header, kHeaderSize))
    {
        SetPreviewError(m_record.GetLastErrorSource(), m_record.GetLastErrorNumber());
        return false;
    }
    // A decoder can start only at a key frame, so one is asked for as soon as the recording runs
    // instead of waiting for the next regular one.
    m_realStreamWrapper.MakeKeyFrame();
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    OSAL_MutexGuard player(m_mutexPlayer);
    if (!m_playStream.SetDisplayRegion(left, top, right, bottom))
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, PlayerErrorNumber());
        return false;
    }
    return true;
}

// The pair is kept even when the player refuses it, because ReplayLocked registers it again each
// time the player opens.
bool CBasePreview::RegisterDrawFun(PlayDrawFun draw, intptr_t user)
{
    OSAL_MutexGuard player(m_mutexPlayer);
    m_pDrawFun = draw;
    m_iDrawUser = user;
    if (!m_playStream.RegisterDrawFun(draw, user))
    {
        const uint32_t number = PlayerErrorNumber();
        if (number == 0)
        {
            SetPreviewError(ERROR_SOURCE_CLIENT, kErrorDrawRefused);
        }
        else
        {
            SetPreviewError(ERROR_SOURCE_PLAYKIT, number);
        }
        return false;
    }
    return true;
}

bool CBasePreview::RefreshPlay()
{
    if (!m_playStream.RefreshPlay())
    {
        SetPreviewError(ERROR_SOURCE_CLIENT, PlayerErrorNumber());
        return false;
    }
    return true;
}

// A mutex of its own lets GetCurrentRequest answer while a start or stop is under way.
// StartPreview stores the copy before the join, so it is there even when the join fails.
void CBasePreview::KeepRequest(const RealStreamParam& param)
{
    OSAL_MutexGuard lock(m_mutexRequest);
    m_currentRequest = param;
    m_bHaveRequest = true;
}

bool CBasePreview::GetCurrentRequest(RealStreamParam& param)
{
    OSAL_MutexGuard lock(m_mutexRequest);
    if (!m_bHaveRequest)
    {
        return false;
    }
    param = m_currentRequest;
    return true;
}

void CBasePreview::Update()
{
    UpdateForBase();
}

// The source that is reporting is found by a non-zero state whose thread id is this thread's. If
// the player reports here while the stream reports on another thread, the first test fails on the
// id and the second matches. True means the notification came from one of the three, even when its
// state is ignored.
bool CBasePreview::UpdateForBase()
{
    const unsigned long self = OSAL_Thread_GetSelfId();
    const int32_t wrapperState = m_realStreamWrapper.GetState();
    if (wrapperState != 0 && m_realStreamWrapper.GetData() == self)
    {
        if (wrapperState == CRealStreamWrapper::STATE_CONNECTED)
        {
            NotifyObservers(STATE_STREAM_CONNECTED, SelfId());
        }
        else if (wrapperState == CRealStreamWrapper::STATE_CONNECT_FAILED)
        {
            // Set before the notification, so that an observer can read the error from inside it.
            SetPreviewError(m_realStreamWrapper.GetErrorSource(), m_realStreamWrapper.GetErrorCode());
            NotifyObservers(STATE_STREAM_FAILED, SelfId());
        }
        return true;
    }
    const int32_t playerState = m_playStream.GetState();
    if (playerState != 0 && m_playStream.GetNotifyThreadId() == self)
    {
        switch (playerState)
        {
            case CPlayStream::STATE_SOUND_OPENED:
                NotifyObservers(STATE_SOUND_OPENED, SelfId());
                break;
            case CPlayStream::STATE_SOUND_CLOSED:
                NotifyObservers(STATE_SOUND_CLOSED, SelfId());
                break;
            case CPlayStream::STATE_VOLUME_CHANGED:
                NotifyObservers(STATE_VOLUME_CHANGED, SelfId());
                break;
            default:
                break;
        }
        return true;
    }
    const int32_t recordState = m_record.GetState();
    if (recordState != 0 && m_record.GetNotifyThreadId() == self)
    {
        switch (recordState)
        {
            case CRecord::STATE_RECORD_STARTED:
                NotifyObservers(STATE_RECORD_STARTED, SelfId());
                break;
            case CRecord::STATE_RECORD_STOPPED:
                NotifyObservers(STATE_RECORD_STOPPED, SelfId());
                break;
            case CRecord::STATE_DISK_FULL:
                NotifyObservers(STATE_DISK_FULL, SelfId());
                break;
            case CRecord::STATE_FILE_CLOSED:
                ProcessClosedClip();
                break;
            default:
                break;
        }
        return true;
    }
    return false;
}

// Opens the finished file in a local player without a window to learn its begin and end and to
// take a thumbnail. It runs on the thread that reports the closed file, which is held until the
// clip is registered.
void CBasePreview::ProcessClosedClip()
{
    const std::string path = m_record.GetCloseFile();
    PreviewRecordParam p;
    if (path.empty() || !GetRecordParam(p))
    {
        return;
    }
    // The recording is kept and registered whatever its probe or thumbnail gives.
    time_t begin = -1;
    time_t end = -1;
    const std::string thumbnail = ThumbnailOf(path);
    std::string thumbnailName = FileNameOf(thumbnail);
    CPlaybackLocal local;
    if (!local.StartPlay(path, nullptr))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CBasePreview]recorded file %s cannot be opened, error 0x%llx",
                 path.c_str(), static_cast<unsigned long long>(local.GetLastErrorCode()));
        local.StopPlay();
        thumbnailName.clear();
    }
    else
    {
        begin = local.m_tBeginTime.load();
        end = local.m_tEndTime.load();
        if (!local.Snapshot(thumbnail))
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CBasePreview]no thumbnail %s for the recorded file",
                     thumbnail.c_str());
            thumbnailName.clear();
        }
        local.StopPlay();
    }
    const uint64_t size = ReadFileSize(path);
    // When the probe fails begin is -1: the clip is then dated with the current time, while its
    // begin and end are still registered as -1.
    const long created = static_cast<long>(begin != -1 ? begin : time(nullptr));
    m_struLastClip = CFileMgr::Instance()->AddClipFile(
        static_cast<unsigned>(p.iChannelLSH), static_cast<unsigned>(p.iStreamLSH), tagClipFileData::RECORDED_CLIP,
        created, FileNameOf(path), thumbnailName, path, static_cast<long>(begin), static_cast<long>(end), size);
    NotifyObservers(STATE_CLIP_REGISTERED, SelfId());
}
}  // namespace Kestrel
