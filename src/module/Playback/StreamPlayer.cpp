/*
 * Plays a list of recorded files as one continuous stream, and in the mixed variant merges two
 * lists by time. A start or seek picks a file, requests its stream and waits on a semaphore until
 * the stream callback has delivered the header and started the player. From then on the callback
 * feeds data to the player and the clip writer, while a worker thread polls the stream position
 * and opens the next file once the current one has drained. The play mutex guards the current file
 * and the switch between files; the list index doubles as the playing flag, with -1 meaning
 * stopped. The callback path must not take that mutex, because the thread that opens a file holds
 * it while waiting for the header.
 */
#include "StreamPlayer.h"

#include <mutex>

#include <cstring>
#include <ctime>
#include <limits>

#include "FileMgr.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
uint64_t PlayerError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, number);
}

// May return null, so callers test the result and fall back to a default.
CSystemCfg* SystemCfg()
{
    return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
}

std::string TimeText(long t)
{
    return FormatLocalTime(t, "%Y-%m-%d %H:%M:%S", "0000-00-00 00:00:00");
}

// The moment at the end of second `limit` when the shown picture lies in the second after it (a
// time label refreshed a little behind the pictures): every frame of that second counts as at or
// before it. A label further behind is one from before a seek and is not followed.
StreamMoment NoLaterThan(StreamMoment moment, time_t limit)
{
    std::tm parts{};
    // With limit 12:00:07, a picture from 12:00:08 passes this test and is moved back to 12:00:07.
    // A picture from 12:00:07 itself, or from 12:00:09, is returned unchanged, as is a negative
    // limit.
    if (!moment.known || limit < 0 || PackedTimeToSeconds(moment.packed) != limit + 1 ||
        localtime_r(&limit, &parts) == nullptr)
    {
        return moment;
    }
    moment.packed = PackFrameTime(unsigned(parts.tm_year + 1900), unsigned(parts.tm_mon + 1), unsigned(parts.tm_mday),
                                  unsigned(parts.tm_hour), unsigned(parts.tm_min), unsigned(parts.tm_sec));
    // The largest stamp makes the moment compare as not earlier than a real frame stamp within the
    // same packed second.
    moment.stamp = std::numeric_limits<int64_t>::max();
    return moment;
}
}  // namespace

// ---- Construction ----------------------------------------------------------------------------------
CStreamPlayer::CStreamPlayer(bool bRegisterFiles) : m_clipObserver(this), m_bRegisterFiles(bRegisterFiles)
{
    // Two subjects are observed: the player reports to this object's Update, the clip writer to
    // m_clipObserver, which forwards to OnClipState.
    RegisterWith(&m_player);
    m_clipObserver.RegisterWith(&m_clips);
    m_stream.SetCallBack(&CStreamPlayer::StreamCallBack, this);
    if (OSAL_SemCreate(&m_semHeader, 0) != 0)
    {
        // Construction still completes without the semaphore. The null handle makes
        // GetStreamAndPlayFile refuse to open a file, since it would have no way to wait for the
        // header.
        m_semHeader = nullptr;
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "CStreamPlayer::GetStreamAndPlayFile, signal is less than the amount of resources");
    }
}

CStreamPlayer::~CStreamPlayer()
{
    CStreamPlayer::StopPlayback(true);
    // StopPlayback returns early when the position is already cleared, for example after Run
    // reached the end of the list, so the worker is ended here in that case too. It has to be gone
    // before the observers and the semaphore it may use are taken down.
    EndThread();
    m_clipObserver.UnregisterWith(&m_clips);
    UnregisterWith(&m_player);
    if (m_semHeader != nullptr)
    {
        OSAL_SemDestroy(m_semHeader);
        m_semHeader = nullptr;
    }
}

// Wraps a list entry in a shared_ptr whose deleter does nothing, so that it can be passed where a
// shared file is expected. The entry is not kept alive by it and must outlive its use.
std::shared_ptr<CPlaybackFile> CStreamPlayer::Borrowed(CPlaybackFile* file)
{
    return std::shared_ptr<CPlaybackFile>(file, [](CPlaybackFile*) {});
}

// Takes ownership of `param` on success only; after a false return the caller still holds it.
// Refused during playback because the stream callback and the worker read m_pParam without a lock.
bool CStreamPlayer::SetParams(const CStreamPlayerParam* param)
{
    if (IsPlayback())
    {
        SetLastErrorCode(PlayerError(ErrorPlaying));
        return false;
    }
    // uint32_t(-1) marks a channel that was not set. The LSH channel is required only when clips
    // and snapshots are to be registered with CFileMgr.
    if (param == nullptr || param->m_hWnd == nullptr || param->m_dwChannelNo == uint32_t(-1) ||
        (m_bRegisterFiles && param->m_dwChannelLSH == uint32_t(-1)))
    {
        SetLastErrorCode(PlayerError(ErrorBadArgument));
        return false;
    }
    m_pParam.reset(param);
    m_clipParam.iChannelLSH = int(param->m_dwChannelLSH);
    m_clipParam.iStreamLSH = int(param->m_dwStreamLSH);
    m_clipParam.strFirstName = param->m_strGroupName;
    m_clipParam.strSecondName = param->m_strStreamName;
    m_snapshotParam.iChannelLSH = int(param->m_dwChannelLSH);
    m_snapshotParam.iStreamLSH = int(param->m_dwStreamLSH);
    m_snapshotParam.strFirstName = param->m_strGroupName;
    m_snapshotParam.strSecondName = param->m_strStreamName;
    m_bParamsSet = true;
    return true;
}

bool CStreamPlayer::SetPlaybackFiles(const std::vector<CPlaybackFile*>& files)
{
    if (IsPlayback())
    {
        SetLastErrorCode(PlayerError(ErrorPlaying));
        return false;
    }
    // Copies the pointers, not the files. Nothing here deletes the entries, and Run opens them
    // later from the worker thread, so they have to stay alive while the list is in use.
    m_files = files;
    return true;
}

void CStreamPlayer::RegisterDrawFun(PlayDrawFun draw, intptr_t user)
{
    {
        // The lock keeps function and user value a matching pair for InputData, which reads both
        // on the stream's thread and registers them again after a new header has restarted the
        // player.
        std::lock_guard<std::mutex> lock(m_drawMutex);
        if (draw == m_drawFun && user == m_drawUser)
        {
            return;
        }
        m_drawFun = draw;
        m_drawUser = user;
    }
    m_player.RegisterDrawFun(draw, user);
}

// Accepts 0, 1 or 2; with another value, or without a configuration, the previous setting stays.
// The result takes effect in InputData when the next header arrives.
void CStreamPlayer::ReadPlayPerformance()
{
    CSystemCfg* cfg = SystemCfg();
    const int value = cfg != nullptr ? cfg->GetPlayPerformance() : -1;
    if (value >= 0 && value <= 2)
    {
        m_playPerformance.store(unsigned(value));
    }
}

// ---- Start, locate, open -----------------------------------------------------------------------------
bool CStreamPlayer::StartPlayback(long time)
{
    if (!m_bParamsSet)
    {
        SetLastErrorCode(PlayerError(ErrorNoParams));
        return false;
    }
    if (!IsStartTimeAccepted(time))
    {
        SetLastErrorCode(PlayerError(ErrorBadArgument));
        return false;
    }
    // Stopped before m_playMutex is taken: StopPlayback ends the worker, which itself needs that
    // mutex on each pass, and locks the mutex again to clear the position.
    StopPlayback(false);
    ReadPlayPerformance();
    OnStart();
    bool ok;
    {
        OSAL_MutexGuard guard(m_playMutex);
        RewindLists();
        ok = LocateFileAndPlay(time);
    }
    return Started(ok);
}

// Common end of both StartPlayback forms. The worker starts only after the first file is open, so
// Run does not poll a stream that has not been set up. If the open or the thread start fails,
// StopAll undoes whatever was begun and clears the position.
bool CStreamPlayer::Started(bool ok)
{
    if (ok && BeginThread())
    {
        NotifyObservers(StatePlayStart);
        return true;
    }
    StopAll();
    return false;
}

// Plays a chosen list entry instead of searching by time. The work is done on a duplicate, so
// setting the stream begin time of a CDVREventFile does not alter the entry in m_files; other
// kinds of file start at their own m_tBegin.
bool CStreamPlayer::StartPlayback(int index, long time)
{
    if (!m_bParamsSet)
    {
        SetLastErrorCode(PlayerError(ErrorNoParams));
        return false;
    }
    if (time < 0 || index < 0 || size_t(index) >= m_files.size())
    {
        SetLastErrorCode(PlayerError(ErrorBadArgument));
        return false;
    }
    StopPlayback(false);
    ReadPlayPerformance();
    bool ok;
    {
        OSAL_MutexGuard guard(m_playMutex);
        CPlaybackFile* entry = m_files[size_t(index)];
        std::shared_ptr<CPlaybackFile> copy(entry->Duplicate(entry->m_tBegin, -1));
        if (auto* event = dynamic_cast<CDVREventFile*>(copy.get()))
        {
            event->m_tStreamBegTime = time;
        }
        m_curFile = copy;
        ok = GetStreamAndPlayFile(m_curFile);
        if (ok)
        {
            // Stored only after a successful open, since an index other than -1 makes IsPlayback
            // report true.
            m_curIndex.store(index);
        }
    }
    return Started(ok);
}

// FindFileAndPos yields the list index and the time to start from. The file is duplicated with
// that start, so a seek into the middle leaves the list entry whole. Called with m_playMutex held.
bool CStreamPlayer::LocateFileAndPlay(long time)
{
    std::pair<unsigned long, long> pos;
    if (!CPlaybackFile::FindFileAndPos(pos, m_files, time))
    {
        SetLastErrorCode(PlayerError(ErrorNoFile));
        return false;
    }
    m_curFile.reset(m_files[pos.first]->Duplicate(pos.second, -1));
    if (!GetStreamAndPlayFile(m_curFile))
    {
        return false;
    }
    m_curIndex.store(int32_t(pos.first));
    return true;
}

bool CStreamPlayer::RequestStream(const std::shared_ptr<CPlaybackFile>& file)
{
    if (m_pParam->m_lUserID == -1)
    {
        SetLastErrorCode(PlayerError(ErrorNoLogin));
        return false;
    }
    return StartStream(file, m_pParam->m_lUserID, m_pParam->m_dwChannelNo);
}

// Shared by both players. A null `device` selects the request without device data; on failure the
// stream's error code becomes this object's own.
bool CStreamPlayer::StartStream(const std::shared_ptr<CPlaybackFile>& file, int32_t userID, uint32_t channelNo,
                                const NVRParamEx* device)
{
    const bool ok = device != nullptr ? m_stream.StartByTime(file, userID, channelNo, *device)
                                      : m_stream.StartByTime(file, userID, channelNo);
    if (!ok)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::GetStreamAndPlayFile]m_stream.StartByTime failed, UserID; %d, ChannelNo: %d.", userID,
                 int(channelNo));
        SetLastErrorCode(m_stream.GetLastErrorCode());
    }
    return ok;
}

void CStreamPlayer::ClearPosition()
{
    m_curIndex.store(-1);
}

// Tears playback down without ending the worker, so Run can call it from the worker itself. Clips
// go first because their end moment is read from the picture the player is still showing.
void CStreamPlayer::StopAll()
{
    StopClipsIfOn();
    StopMedia();
    m_speed.store(0);
    ClearPosition();
}

// Opens one file and blocks until its header has been handled or the wait runs out. The caller
// holds m_playMutex. After a false return the stream may still be running; Started,
// SetPlaybackTime and Run each follow a failure with StopAll.
bool CStreamPlayer::GetStreamAndPlayFile(const std::shared_ptr<CPlaybackFile>& file)
{
    m_player.m_bSkipWhenFull.store(true);
    m_player.ClearBuf();
    if (m_semHeader == nullptr)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "CStreamPlayer::GetStreamAndPlayFile, signal is less than the amount of resources");
        return false;
    }
    while (OSAL_SemTimedWait(m_semHeader, 0) == 0)
    {
        // a post left over from a header that came after an earlier time-out
    }
    // Kept in a separate atomic because InputData needs the begin time when it restarts a clip.
    // Asking CurrentFileBegin there would wait for the mutex held by this very call, and the
    // header would time out.
    m_streamFileBegin.store(file ? file->m_tBegin : -1);
    // Set before the request, as the header may arrive on another thread before RequestStream
    // returns. Raised later, the flag could be missed by InputData, which would then not post the
    // semaphore.
    m_bOpening.store(true);
    if (!RequestStream(file))
    {
        m_bOpening.store(false);
        return false;
    }
    const unsigned waitMs = m_headerWaitMs.load();
    const bool arrived = OSAL_SemTimedWait(m_semHeader, waitMs) == 0;
    m_bOpening.store(false);
    if (!arrived)
    {
        m_player.m_bSkipWhenFull.store(true);
        StopMedia();
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::GetStreamAndPlayFile]get stream timeout, max resonse time: %d, UserID; %d, "
                 "ChannelNo: %d.",
                 int(waitMs), m_pParam->m_lUserID, int(m_pParam->m_dwChannelNo));
        SetLastErrorCode(PlayerError(ErrorHeaderTimeout));
        // Clearing the position makes IsPlayback false, which SetPlaybackTime uses to tell this
        // outcome from a file that was found but could not be played.
        ClearPosition();
        NotifyObservers(StateHeaderTimeout);
        return false;
    }
    // InputData posts the semaphore even when m_player.Play failed, so a header that arrived does
    // not prove that playback began.
    if (m_player.IsPlaying())
    {
        return true;
    }
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[CStreamPlayer::GetStreamAndPlayFile]m_player.Play falied, max resonse time: %d, UserID; %d, ChannelNo: "
             "%d.",
             int(waitMs), m_pParam->m_lUserID, int(m_pParam->m_dwChannelNo));
    SetLastErrorCode(m_player.GetLastErrorCode());
    return false;
}

// ---- Stream data -------------------------------------------------------------------------------------
void CStreamPlayer::StreamCallBack(int32_t, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user)
{
    auto* self = static_cast<CStreamPlayer*>(user);
    if (self == nullptr || buffer == nullptr)
    {
        return;
    }
    if (dataType == 1)
    {
        self->InputData(buffer, size, true);
    }
    else if (dataType == 2)
    {
        self->InputData(buffer, size, false);
    }
}

long CStreamPlayer::CurrentFileBegin()
{
    OSAL_MutexGuard guard(m_playMutex);
    return m_curFile ? m_curFile->m_tBegin : -1;
}

// Runs on the stream's callback path. Data goes to the player, and a header restarts the player
// while carrying speed, sound and a running clip over to the new stream.
void CStreamPlayer::InputData(uint8_t* buffer, uint32_t size, bool header)
{
    // StopMedia raises this flag so that data still arriving during the stop neither feeds nor
    // restarts the player.
    if (m_bStopping.load())
    {
        return;
    }
    if (!header)
    {
        const int result = m_player.InputStreamData(buffer, size);
        if (result == 2)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CStreamPlayer::InputData]Skip input stream into playkit to playback, due to the playkit buffer "
                     "is full.");
        }
        else if (result == 0)
        {
            // Only data the player accepted (result 0) reaches the clip. A block skipped because
            // the buffer was full (result 2) is missing from the clip as well.
            m_clips.InputData(buffer, size);
        }
        return;
    }
    if (size < 40)
    {
        return;  // a stream header is 40 bytes
    }
    const bool opening = m_bOpening.load();
    // Outside an open, a repeat of the current header changes nothing and is dropped. During an
    // open even an identical header must go on, because GetStreamAndPlayFile is waiting for the
    // post at the end.
    if (!opening && m_player.IsEqualToStreamHead(buffer))
    {
        return;
    }
    // Speed, sound and clip state are read before Play restarts the player and are put back
    // afterwards. At speed step 2 with sound on, the next file again runs at step 2 with sound.
    const int speed = m_player.GetSpeed();
    const bool sound = m_player.IsSoundOpen();
    const bool clipping = m_clips.IsClipping();
    if (clipping)
    {
        // The end moment has to be taken while the old picture is still shown. m_bClips stays set,
        // so to the user this is one continuing recording, split into a clip per stream.
        m_clips.StopClips(ShownMoment());  // the clip of the previous stream is finished; a new one follows
    }
    if (m_player.Play(buffer, 40, m_pParam->m_hWnd, false, false))
    {
        // The display settings are read again for each header that starts the player, so a changed
        // configuration takes effect with the next stream. Without a configuration both overlays
        // are closed.
        CSystemCfg* cfg = SystemCfg();
        if (cfg != nullptr && cfg->GetEnableHighlight())
        {
            m_player.OpenIVS();
        }
        else
        {
            m_player.CloseIVS();
        }
        if (cfg != nullptr && cfg->GetEnableVCARule())
        {
            m_player.OpenSmartAnalyze();
        }
        else
        {
            m_player.CloseSmartAnalyze();
        }
        PlayDrawFun draw = nullptr;
        intptr_t drawUser = 0;
        {
            std::lock_guard<std::mutex> lock(m_drawMutex);
            draw = m_drawFun;
            drawUser = m_drawUser;
        }
        if (draw != nullptr)
        {
            m_player.RegisterDrawFun(draw, drawUser);
        }
        m_clips.SetStreamHead(buffer);
        m_clips.ResetWindow();
        if (clipping && !m_clips.StartClips(m_clipParam, m_streamFileBegin.load(), true, m_player.GetOSDTime()))
        {
            // The recording that was on cannot continue, so the flag is dropped and observers get
            // the failure followed by the stop, the same pair OnClipState sends.
            m_bClips.store(false);
            NotifyObservers(StateClipFailed);
            NotifyObservers(StateClipStop);
        }
        if (sound)
        {
            m_player.OpenSound();
        }
        if (speed != 0)
        {
            m_player.SetSpeedTo(speed);
        }
        m_player.ThrowBFrame(m_playPerformance.load());
    }
    // m_bOpening is tested a second time because the wait may have timed out while Play was
    // running; a post would then have no waiter and be left for the next open.
    if (opening && m_semHeader != nullptr && m_bOpening.load())
    {
        OSAL_SemPost(m_semHeader);
    }
}

// ---- Worker ------------------------------------------------------------------------------------------
bool CStreamPlayer::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CStreamPlayer]the playback thread starts");
    return true;
}

void CStreamPlayer::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CStreamPlayer]the playback thread ends");
}

// One pass of the worker: stop on a broken stream, move to the next file when the current one is
// used up, otherwise sleep for kPollMs. It returns false once playback has ended or failed.
bool CStreamPlayer::Run()
{
    m_playMutex.Lock();
    const int32_t pos = m_stream.GetStreamPos();
    if (pos == CRemoteStream::kPosBroken)
    {
        // Read before StopAll, which stops the stream, so that the log names the handle that
        // broke.
        const int32_t handle = m_stream.GetPlayHandle();
        StopAll();
        m_playMutex.Unlock();
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::Run] StatePlayException after m_stream.GetStreamPos() == 200. StreamHandle = [%d]",
                 handle);
        // Sent after the mutex is released, so an observer may call methods such as GetOSDTime
        // that lock it.
        NotifyObservers(StatePlayException);
        return false;
    }
    // Position 100 alone is not enough. Opening the next file clears the player's buffer, so data
    // still waiting there would be lost and the end of the file cut off.
    if (pos == 100 && m_player.GetSourceBufferRemain() == 0)
    {
        const int32_t state = PlayNextLocked();
        if (state != StatePlayChanged)
        {
            StopAll();
        }
        m_playMutex.Unlock();
        NotifyObservers(state);
        if (state != StatePlayChanged)
        {
            return false;
        }
    }
    else
    {
        m_playMutex.Unlock();
    }
    OSAL_Sleep(kPollMs);
    return true;
}

// Advances by list order, without regard to time gaps. With three files and m_curIndex at 2, next
// is 3, which is outside the list, so the result is StatePlayEnd. Run holds m_playMutex and does
// the cleanup for results other than StatePlayChanged.
int32_t CStreamPlayer::PlayNextLocked()
{
    const int32_t next = m_curIndex.load() + 1;
    if (next < 0 || size_t(next) >= m_files.size())
    {
        return StatePlayEnd;
    }
    m_curIndex.store(next);
    m_curFile = Borrowed(m_files[size_t(next)]);
    if (!GetStreamAndPlayFile(m_curFile))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::Run] StatePlayException after get stream timeout, max resonse time: %d, UserID; "
                 "%d, ChannelNo: %d.",
                 int(m_headerWaitMs.load()), m_pParam->m_lUserID, int(m_pParam->m_dwChannelNo));
        return StatePlayException;
    }
    return StatePlayChanged;
}

// ---- Seek and stop -----------------------------------------------------------------------------------
bool CStreamPlayer::SetPlaybackTime(long time)
{
    if (!IsPlayback())
    {
        return StartPlayback(time);
    }
    if (time == -1)
    {
        SetLastErrorCode(PlayerError(ErrorBadArgument));
        return false;
    }
    m_playMutex.Lock();
    RewindLists();
    if (LocateFileAndPlay(time))
    {
        m_playMutex.Unlock();
        NotifyObservers(StatePlayChanged);
        return true;
    }
    // A failed locate forgets the position when no file is left to play.
    const bool fileLeft = IsPlayback();
    m_playMutex.Unlock();
    // The mutex is released first because Run needs it to finish its pass. IsPlayback was sampled
    // earlier, as StopAll clears the position it tests.
    EndThread();
    StopAll();
    if (!fileLeft)
    {
        NotifyObservers(StatePlayStop);
    }
    else
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::SetPlaybackTime] StatePlayException after failed to LocateFileAndPlay and there is "
                 "file left.");
        NotifyObservers(StatePlayException);
    }
    return false;
}

// `known` is false when the player has no shown picture to report; NoLaterThan passes such a
// moment through untouched.
StreamMoment CStreamPlayer::ShownMoment()
{
    StreamMoment moment;
    moment.known = m_player.GetShownPicture(moment.packed, moment.stamp);
    return moment;
}

void CStreamPlayer::StopClipsIfOn()
{
    // The exchange lets a single caller win. If the worker and a user call stop the clip at the
    // same time, the clip is stopped and StateClipStop is sent once.
    if (m_bClips.exchange(false))
    {
        m_clips.StopClips(ShownMoment());
        NotifyObservers(StateClipStop);
    }
}

// The stream is stopped before the player, so no late header can start the player again.
// m_bStopping is lowered last; left raised, it would make InputData discard the next file's header
// and the open would time out.
void CStreamPlayer::StopMedia()
{
    m_bStopping.store(true);
    m_player.m_bSkipWhenFull.store(true);  // a blocked input returns
    m_stream.Stop();                       // returns when no callback runs
    m_player.Stop();
    m_bStopping.store(false);
}

// Does nothing when already stopped, so observers get no second stop message. `bException` only
// chooses the log entry and the final state sent.
void CStreamPlayer::StopPlayback(bool bException)
{
    if (!IsPlayback())
    {
        return;
    }
    // The worker ends first, otherwise it could open the next file while the current one is being
    // torn down. m_playMutex is not held here, since Run takes it.
    EndThread();
    std::memset(m_displayRegion, 0, sizeof(m_displayRegion));
    StopClipsIfOn();
    StopMedia();
    m_speed.store(0);
    {
        OSAL_MutexGuard guard(m_playMutex);
        ClearPosition();
        m_curFile.reset();
    }
    if (bException)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStreamPlayer::StopPlayback] StatePlayException after failed to CStreamPlayer::StopPlayback with "
                 "bException = true");
        NotifyObservers(StatePlayException);
    }
    else
    {
        NotifyObservers(StatePlayStop);
    }
}

// Tells whether a position is held, not whether pictures move: a paused player still counts as
// playing.
bool CStreamPlayer::IsPlayback()
{
    return m_curIndex.load() != -1;
}

// Returns the entry from the list given to SetPlaybackFiles, not the duplicate that is being
// streamed.
CPlaybackFile* CStreamPlayer::GetCurPlayFile()
{
    OSAL_MutexGuard guard(m_playMutex);
    const int32_t index = m_curIndex.load();
    return index >= 0 && size_t(index) < m_files.size() ? m_files[size_t(index)] : nullptr;
}

void CStreamPlayer::Disable()
{
    StopPlayback(true);
    // Playback cannot start again until SetParams has succeeded once more.
    m_bParamsSet = false;
}

// ---- Forwarded controls ------------------------------------------------------------------------------
time_t CStreamPlayer::GetOSDTime()
{
    OSAL_MutexGuard guard(m_playMutex);
    return IsPlayback() ? m_player.GetOSDTime() : -1;
}

unsigned int CStreamPlayer::GetPlayedTime()
{
    OSAL_MutexGuard guard(m_playMutex);
    return IsPlayback() ? m_player.GetPlayedTime() : 0;
}

bool CStreamPlayer::Pause(bool pause)
{
    bool changed;
    {
        OSAL_MutexGuard guard(m_playMutex);
        const bool before = m_player.IsPaused();
        if (!m_player.Pause(pause))
        {
            SetLastErrorCode(m_player.GetLastErrorCode());
            return false;
        }
        // Pausing a player that is already paused succeeds but sends no state, so observers see
        // only real changes.
        changed = before != pause;
    }
    if (changed)
    {
        NotifyObservers(pause ? StatePause : StateResume);
    }
    return true;
}

bool CStreamPlayer::Fast()
{
    {
        OSAL_MutexGuard guard(m_playMutex);
        if (!m_player.Fast())
        {
            SetLastErrorCode(m_player.GetLastErrorCode());
            return false;
        }
        // Read back from the player, which decides the step it has reached. The state is sent
        // after the lock is released so that observers can call back in.
        m_speed.store(m_player.GetSpeed());
    }
    NotifyObservers(StateFast);
    return true;
}

bool CStreamPlayer::Slow()
{
    {
        OSAL_MutexGuard guard(m_playMutex);
        if (!m_player.Slow())
        {
            SetLastErrorCode(m_player.GetLastErrorCode());
            return false;
        }
        m_speed.store(m_player.GetSpeed());
    }
    NotifyObservers(StateSlow);
    return true;
}

// The sign of the result gives the direction: above zero sends StateFast, below zero StateSlow.
// Zero leaves m_speed as it was and sends nothing.
int CStreamPlayer::SetSpeedTo(int step)
{
    int result;
    {
        OSAL_MutexGuard guard(m_playMutex);
        result = m_player.SetSpeedTo(step);
        if (result != 0)
        {
            m_speed.store(step);
        }
    }
    if (result > 0)
    {
        NotifyObservers(StateFast);
    }
    else if (result < 0)
    {
        NotifyObservers(StateSlow);
    }
    return result;
}

bool CStreamPlayer::Frame()
{
    {
        OSAL_MutexGuard guard(m_playMutex);
        if (!m_player.Frame())
        {
            SetLastErrorCode(m_player.GetLastErrorCode());
            return false;
        }
    }
    NotifyObservers(StateFrame);
    return true;
}

bool CStreamPlayer::Normal()
{
    {
        OSAL_MutexGuard guard(m_playMutex);
        if (!m_player.Normal())
        {
            SetLastErrorCode(m_player.GetLastErrorCode());
            return false;
        }
        m_speed.store(0);
    }
    NotifyObservers(StateNormal);
    return true;
}

bool CStreamPlayer::RefreshPlay()
{
    if (!m_player.RefreshPlay())
    {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamPlayer::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!m_player.SetDisplayRegion(left, top, right, bottom))
    {
        // A refused region also clears the stored one, so m_displayRegion holds either the last
        // accepted values or zeros.
        std::memset(m_displayRegion, 0, sizeof(m_displayRegion));
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    m_displayRegion[0] = left;
    m_displayRegion[1] = top;
    m_displayRegion[2] = right;
    m_displayRegion[3] = bottom;
    return true;
}

// Returns true without a new notification when a clip is already on. `shownTime` is the second the
// user saw on the time label; NoLaterThan moves the start moment back to it when the picture is
// one second ahead.
bool CStreamPlayer::StartClips(time_t shownTime)
{
    if (m_bClips.load())
    {
        return true;
    }
    if (!m_clips.StartClips(m_clipParam, CurrentFileBegin(), IsPlayback() && m_player.IsPlaying(),
                            m_player.GetOSDTime(), NoLaterThan(ShownMoment(), shownTime)))
    {
        SetLastErrorCode(m_clips.GetLastErrorCode());
        return false;
    }
    // Set only after the clip writer has accepted the start, so a failed start leaves nothing for
    // StopClipsIfOn to stop.
    m_bClips.store(true);
    NotifyObservers(StateClipStart);
    return true;
}

void CStreamPlayer::StopClips()
{
    StopClipsIfOn();
}

// After a successful capture the file data is taken from the player. With registration on,
// m_lastSnapshot is the record returned by CFileMgr, otherwise the player's own data.
bool CStreamPlayer::Snapshot()
{
    if (!m_player.Snapshot(m_snapshotParam, std::string()))
    {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    const tagSnapshotFileData& shot = m_player.m_struSnapshotFile;
    if (m_bRegisterFiles)
    {
        m_lastSnapshot = CFileMgr::Instance()->AddSnapshotFile(shot.ChannelLSH, shot.StreamLSH, long(shot.CreateTime),
                                                               shot.FileName, shot.FilePath, shot.FileSize);
    }
    else
    {
        m_lastSnapshot = shot;
    }
    return true;
}

bool CStreamPlayer::OpenSound()
{
    if (!m_player.OpenSound())
    {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamPlayer::CloseSound()
{
    if (!m_player.CloseSound())
    {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

bool CStreamPlayer::SetVolume(unsigned short volume)
{
    if (!m_player.SetVolume(volume))
    {
        SetLastErrorCode(m_player.GetLastErrorCode());
        return false;
    }
    return true;
}

// ---- Observed states ---------------------------------------------------------------------------------
void CStreamPlayer::Update()
{
    switch (m_player.GetState())
    {
        case CObservablePlayStream::STATE_SOUND_OPENED:
            NotifyObservers(StateSoundOpened);
            break;
        case CObservablePlayStream::STATE_SOUND_CLOSED:
            NotifyObservers(StateSoundClosed);
            break;
        case CObservablePlayStream::STATE_VOLUME_CHANGED:
            NotifyObservers(StateVolumeChanged);
            break;
        case CObservablePlayStream::STATE_DECODE_FAILED:
            NotifyObservers(StateDecodeFailed);
            break;
        default:
            break;
    }
}

void CStreamPlayer::CClipObserver::Update()
{
    m_owner->OnClipState(m_owner->m_clips.GetState());
}

// A finished clip leaves m_bClips alone, because InputData also ends a clip at a stream change
// while recording goes on. A failed clip clears the flag, and the exchange suppresses the messages
// if the recording was already off.
void CStreamPlayer::OnClipState(int32_t state)
{
    if (state == CObservablePlaybackClips::STATE_CLIP_FINISHED)
    {
        const tagClipFileData& clip = m_clips.m_struClipFile;
        if (m_bRegisterFiles)
        {
            m_lastClip = CFileMgr::Instance()->AddClipFile(
                clip.ChannelLSH, clip.StreamLSH, clip.FileType, long(clip.CreateTime), clip.FileName, clip.Picture,
                clip.FilePath, long(clip.FileStartTime), long(clip.FileStopTime), clip.FileSize);
        }
        else
        {
            m_lastClip = clip;
        }
        NotifyObservers(StateClipSaved);
    }
    else if (state == CObservablePlaybackClips::STATE_CLIP_FAILED)
    {
        if (m_bClips.exchange(false))
        {
            NotifyObservers(StateClipFailed);
            NotifyObservers(StateClipStop);
        }
    }
}

// ---- Mixed NVR player --------------------------------------------------------------------------------
CMixStreamPlayerEx::CMixStreamPlayerEx(bool bRegisterFiles) : CStreamPlayer(bRegisterFiles) {}

CMixStreamPlayerEx::~CMixStreamPlayerEx()
{
    // Has to happen while the object is still a CMixStreamPlayerEx. In the base destructor virtual
    // calls no longer reach this class, and playback held by m_nvrIndex alone would not be
    // noticed.
    CMixStreamPlayerEx::StopPlayback(true);
    EndThread();
}

bool CMixStreamPlayerEx::SetPlaybackFiles(const std::vector<CPlaybackFile*>& ownFiles,
                                          const std::vector<CPlaybackFile*>& nvrFiles)
{
    if (IsPlayback())
    {
        SetLastErrorCode(PlayerError(ErrorPlaying));
        return false;
    }
    m_files = ownFiles;
    m_nvrFiles = nvrFiles;
    return true;
}

// One list may be used up while the other still plays, so either index is enough.
bool CMixStreamPlayerEx::IsPlayback()
{
    return m_curIndex.load() != -1 || m_nvrIndex.load() != -1;
}

bool CMixStreamPlayerEx::IsPlayingNVRFile()
{
    OSAL_MutexGuard guard(m_playMutex);
    return IsPlayback() && m_curFile && m_curFile->GetFileType() == CPlaybackFile::FILE_NVR_CONTINUOUS;
}

// Returns the duplicate held in m_curFile, not a list entry. It is replaced at the next file
// change or seek, so the pointer should not be kept beyond that.
CPlaybackFile* CMixStreamPlayerEx::GetCurPlayFile()
{
    OSAL_MutexGuard guard(m_playMutex);
    return IsPlayback() ? m_curFile.get() : nullptr;
}

bool CMixStreamPlayerEx::IsStartTimeAccepted(long time) const
{
    // A time before the first file plays the earliest of the two lists.
    return time != -1;
}

void CMixStreamPlayerEx::OnStart()
{
    CSystemCfg* cfg = SystemCfg();
    // Read once per start by time and kept for later seeks and file changes. It decides only
    // between equal candidates; without a configuration the own files win.
    m_bPreferNVR = cfg != nullptr && cfg->GetPlaybackPriority() == 1;
}

// Zero here means "search this list again" rather than a chosen file. LocateFileAndPlay skips a
// list whose index is -1, so a seek backwards must first revive lists that had run out.
void CMixStreamPlayerEx::RewindLists()
{
    m_curIndex.store(0);
    m_nvrIndex.store(0);
}

void CMixStreamPlayerEx::ClearPosition()
{
    m_curIndex.store(-1);
    m_nvrIndex.store(-1);
}

// Searches both lists for `t` and plays the better match. A list with no result gets index -1 and
// is left out of later file changes until RewindLists. Called with m_playMutex held.
bool CMixStreamPlayerEx::LocateFileAndPlay(long t)
{
    std::pair<unsigned long, long> nvrPos;
    std::pair<unsigned long, long> ownPos;
    bool nvrHolds = false;
    bool ownHolds = false;
    if (m_nvrIndex.load() != -1)
    {
        if (CPlaybackFile::FindFileAndPos(nvrPos, m_nvrFiles, t))
        {
            m_nvrIndex.store(int32_t(nvrPos.first));
            // A start equal to `t` means the file covers that moment; a different start means
            // playback would have to jump to it.
            nvrHolds = nvrPos.second == t;
        }
        else
        {
            m_nvrIndex.store(-1);
        }
    }
    if (m_curIndex.load() != -1)
    {
        if (CPlaybackFile::FindFileAndPos(ownPos, m_files, t))
        {
            m_curIndex.store(int32_t(ownPos.first));
            ownHolds = ownPos.second == t;
        }
        else
        {
            m_curIndex.store(-1);
        }
    }
    const int32_t nvrIndex = m_nvrIndex.load();
    const int32_t ownIndex = m_curIndex.load();
    if (nvrIndex == -1 && ownIndex == -1)
    {
        SetLastErrorCode(PlayerError(ErrorNoFile));
        return false;
    }
    bool useNvr;
    // A file that covers `t` beats one that does not, and the preference settles a tie. For t =
    // 100 with starts 100 (NVR) and 120 (own), the NVR file is chosen even if own files are
    // preferred.
    if (nvrHolds && ownHolds)
    {
        useNvr = m_bPreferNVR;
    }
    else if (nvrHolds != ownHolds)
    {
        useNvr = nvrHolds;
    }
    else if (nvrIndex == -1 || ownIndex == -1)
    {
        useNvr = nvrIndex != -1;
    }
    else
    {
        // Neither list covers `t`, so the file that begins first is played. With NVR beginning at
        // 200 and own at 180, the own file is chosen; equal begins fall back to the preference.
        const long nvrBegin = m_nvrFiles[size_t(nvrIndex)]->m_tBegin;
        const long ownBegin = m_files[size_t(ownIndex)]->m_tBegin;
        useNvr = nvrBegin == ownBegin ? m_bPreferNVR : nvrBegin < ownBegin;
    }
    CPlaybackFile* chosen = useNvr ? m_nvrFiles[size_t(nvrIndex)] : m_files[size_t(ownIndex)];
    const long start = useNvr ? nvrPos.second : ownPos.second;
    m_curFile.reset(chosen->Duplicate(start, -1));
    if (!GetStreamAndPlayFile(m_curFile))
    {
        return false;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__,
             useNvr ? "[CMixStreamPlayerEx::LocateFileAndPlay]Play a NVR video file successfully. [%s, %s]"
                    : "[CMixStreamPlayerEx::LocateFileAndPlay]Play a Non-NVR video file successfully. [%s, %s]",
             TimeText(m_curFile->GetStreamBegTime()).c_str(), TimeText(m_curFile->GetStreamEndTime()).c_str());
    return true;
}

// Files that are not NVR recordings take the base path with the ordinary login. NVR files need the
// separate NVR login from the mixed parameters, and `file` must not be null.
bool CMixStreamPlayerEx::RequestStream(const std::shared_ptr<CPlaybackFile>& file)
{
    if (file->GetFileType() != CPlaybackFile::FILE_NVR_CONTINUOUS)
    {
        return CStreamPlayer::RequestStream(file);
    }
    const int kind = m_pParam->GetPlayerParam();
    // The casts rely on GetPlayerParam: kinds 1 and 3 are treated as CMixStreamPlayerParam, and
    // kind 3 also as CMixStreamPlayerParamEx. Another kind gives no NVR user and ends in
    // ErrorNoNVRLogin.
    const auto* mix = kind == 1 || kind == 3 ? static_cast<const CMixStreamPlayerParam*>(m_pParam.get()) : nullptr;
    const int32_t user = mix != nullptr ? mix->m_lNVRUserID : -1;
    if (user == -1)
    {
        SetLastErrorCode(PlayerError(ErrorNoNVRLogin));
        return false;
    }
    const auto* nvrFile = static_cast<const CNVRContinuousFile*>(file.get());
    if (mix->m_bWithDeviceInfo && nvrFile->m_bPCNVRFile && kind == 3)
    {
        const auto* ex = static_cast<const CMixStreamPlayerParamEx*>(mix);
        NVRParamEx device;
        device.wPort = uint16_t(ex->m_nDevicePort);
        device.strAddress = ex->m_strDeviceAddress;
        device.strSerial = ex->m_strDeviceSerial;
        // When the device is described explicitly, the ordinary channel number goes with it; the
        // request below uses the NVR's own channel number instead.
        return StartStream(file, user, m_pParam->m_dwChannelNo, &device);
    }
    return StartStream(file, user, mix->m_dwNVRChannelNo);
}

// Advances by time instead of list order. When a file ending at 160 is done, both lists are
// searched for 160, so playback can pass from one list to the other.
int32_t CMixStreamPlayerEx::PlayNextLocked()
{
    // The end is exclusive in time order: the next moment is the file's end itself, so back-to-back
    // files lose no second.
    const long next = m_curFile ? m_curFile->m_tEnd : -1;
    if (LocateFileAndPlay(next))
    {
        return StatePlayChanged;
    }
    // When both lists have run out, LocateFileAndPlay leaves both indexes at -1, and this reads as
    // the normal end. An index still set means a file was found but did not play.
    if (!IsPlayback())
    {
        return StatePlayEnd;
    }
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[CMixStreamPlayerEx::Run] StatePlayException after failed to LocateFileAndPlay");
    return StatePlayException;
}
}  // namespace Kestrel
