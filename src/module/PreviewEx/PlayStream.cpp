/*
 * Feeds a stream into a player port and takes JPEG snapshots of what it shows. Play opens the port
 * with the stream header and sets the playing flag last; InputStreamData then pushes data until
 * Stop clears that flag. Pausing, speed steps and sound come from CPlayerPort, whose events are
 * turned into this class's observer states in OnPortEvent. A snapshot sets the display callback,
 * waits for a picture and removes the callback again. SnapshotOfData runs the whole cycle by
 * itself: play, feed, snapshot, stop.
 */
#include "PlayStream.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "CoreHelper.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "PlayKit.h"
#include "RecordNaming.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
// The stream player's rules: a refused pause keeps the flag; a speed step resumes.
constexpr CPlayerPort::Rules kRules{false, true};

// Without a system configuration this is empty, and the dated folder built from it in Snapshot
// becomes a relative path.
std::string CaptureFolder()
{
    CSystemCfg* cfg = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    return cfg != nullptr ? cfg->GetCaptureFile() : std::string();
}
}  // namespace

CPlayStream::CPlayStream() : CPlayerPort(kRules)
{
    // The array has no initialiser of its own, and IsEqualToStreamHead may read it before the
    // first Play.
    memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
    m_struSnapshotFile.LSH = static_cast<uint32_t>(-1);
}

CPlayStream::~CPlayStream()
{
    // Stop and ReleasePort run here rather than being left to the base destructor, where a virtual
    // OnPortEvent call would reach only the empty base version.
    Stop();
    ReleasePort();
}

void CPlayStream::OnPortEvent(PortEvent event)
{
    switch (event)
    {
        case EVENT_SOUND_OPENED:
            NotifyObservers(STATE_SOUND_OPENED);
            break;
        case EVENT_SOUND_CLOSED:
            NotifyObservers(STATE_SOUND_CLOSED);
            break;
        case EVENT_VOLUME_CHANGED:
            NotifyObservers(STATE_VOLUME_CHANGED);
            break;
        case EVENT_DECODE_FAILED:
            NotifyObservers(STATE_DECODE_FAILED);
            break;
        // Pause, resume, frame, speed and file-end events end here, as CObservablePlayStream has
        // no states for them.
        default:
            break;
    }
}

bool CPlayStream::Play(const unsigned char* header, unsigned int headerLength, void* window, bool skipWhenFull,
                       bool realTime)
{
    const int port = getPort();
    if (port == -1)
    {
        return ClientFailed(25);
    }
    // A running stream is stopped first, so Play may be called again without a Stop; from here on
    // a failure leaves nothing playing.
    Stop();
    if (PlayKit_SetStreamOpenMode(port, realTime ? PLAYKIT_STREAM_REALTIME : PLAYKIT_STREAM_FILE) != TRUE ||
        PlayKit_SetDisplayCallBack(port, nullptr) != TRUE ||
        PlayKit_OpenStream(port, header, header != nullptr ? headerLength : 0, kSourceBufferSize) != TRUE)
    {
        return PlayerFailed();
    }
    // A refused buffer size is fatal only for a live stream; a recorded one plays on with the size
    // the port has.
    if (PlayKit_SetDisplayBuf(port, realTime ? 5 : 15) != TRUE && realTime)
    {
        // The error is read before the stream is closed, since a later call on the port could
        // replace it.
        PlayerFailed();
        PlayKit_CloseStream(port);
        return false;
    }
    if (realTime)
    {
        PlayKit_SetDisplayMode(port, 0);
    }
    PlayKit_SetDecodeFailCallback(port, realTime ? nullptr : DecodeFailCallBack, this);
    if (PlayKit_Play(port, window) != TRUE)
    {
        PlayerFailed();
        // The playing flag is not set yet, so Stop() would return at once; the port has to be
        // stopped and closed by hand.
        PlayKit_Stop(port);
        PlayKit_CloseStream(port);
        return false;
    }
    // The header is kept for recorded streams only, and only if it has at least 40 bytes, the size
    // IsEqualToStreamHead compares.
    if (!realTime && headerLength >= sizeof(m_byStreamHead))
    {
        memcpy(m_byStreamHead, header, sizeof(m_byStreamHead));
    }
    m_hPlayWnd.store(window);
    m_bSkipWhenFull.store(skipWhenFull);
    m_bRealTime.store(realTime);
    // Set after the skip flag, so a feeding thread that sees the stream playing also sees how to
    // treat a full buffer.
    m_bPlaying.store(true);
    return true;
}

int CPlayStream::InputStreamData(const unsigned char* data, unsigned int length)
{
    if (!m_bPlaying.load())
    {
        return 1;
    }
    // A refused block is offered again every 15 ms, which holds the feeding thread back to the
    // player's pace. Stop ends the wait by clearing the playing flag; with skip-when-full the
    // block is given up at the first refusal.
    while (PlayKit_InputData(getPort(), data, length) != TRUE && m_bPlaying.load())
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
    // The sound goes first, because CloseSound does nothing once the playing flag is cleared.
    if (m_bSoundOpen.load())
    {
        CloseSound();
    }
    // Cleared before the port is stopped, so that a feeder waiting in InputStreamData leaves its
    // loop.
    m_bPlaying.store(false);
    PlayKit_Stop(getPort());
    if (PlayKit_CloseStream(getPort()) != TRUE)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CPlayStream::Stop]failed to PlayKit_CloseStream, error code: %d",
                 PlayKit_GetLastError(getPort()));
    }
    ResetPlayState();
    memset(m_byStreamHead, 0, sizeof(m_byStreamHead));
}

// Walks the speed ladder one step at a time and returns the signed distance covered, or the
// distance still missing if a step fails. From 0 to 2 it returns 2; if the second Fast fails at
// speed 1 it returns 2 - 1 = 1. A result of 0 means already there, out of range or not playing.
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

bool CPlayStream::SetDisplayBuf(unsigned int frames)
{
    if (!NeedPlaying())
    {
        return false;
    }
    // PlayerFailed returns false, so the right-hand side both records the port's error and gives
    // the result; the methods below use the same form.
    return PlayKit_SetDisplayBuf(getPort(), frames) == TRUE || PlayerFailed();
}

bool CPlayStream::ClearBuf()
{
    if (!NeedPlaying())
    {
        return false;
    }
    return PlayKit_ResetSourceBuffer(getPort()) == TRUE || PlayerFailed();
}

unsigned int CPlayStream::GetSourceBufferRemain()
{
    return m_bPlaying.load() ? PlayKit_GetSourceBufferRemain(getPort()) : 0;
}

bool CPlayStream::GetPictureSize(unsigned int& width, unsigned int& height)
{
    // Cleared first, so a caller that ignores the result sees 0 x 0 instead of old values.
    width = 0;
    height = 0;
    if (!NeedPlaying())
    {
        return false;
    }
    int32_t w = 0;
    int32_t h = 0;
    if (PlayKit_GetPictureSize(getPort(), &w, &h) != TRUE)
    {
        return PlayerFailed();
    }
    width = static_cast<unsigned>(w);
    height = static_cast<unsigned>(h);
    return true;
}

bool CPlayStream::OpenSmartAnalyze()
{
    // The overlay switches do not ask for a playing stream; the port's own answer decides.
    return PlayKit_RenderPrivateData(getPort(), 1, TRUE) == TRUE || PlayerFailed();
}
bool CPlayStream::CloseSmartAnalyze()
{
    return PlayKit_RenderPrivateData(getPort(), 1, FALSE) == TRUE || PlayerFailed();
}
bool CPlayStream::OpenIVS()
{
    return PlayKit_RenderPrivateData(getPort(), 2, TRUE) == TRUE || PlayerFailed();
}
bool CPlayStream::CloseIVS()
{
    return PlayKit_RenderPrivateData(getPort(), 2, FALSE) == TRUE || PlayerFailed();
}

bool CPlayStream::Snapshot(const SnapshotParam& param, const std::string& path)
{
    const uint32_t refused = 12;
    // The snapshot is made from the next displayed picture, so it is refused while paused or in
    // single frames rather than left to wait for one.
    if (!m_bPlaying.load() || m_bPaused.load() || m_bOneByOne.load() || !m_snapshot.IsValid())
    {
        return ClientFailed(refused);
    }
    const time_t t = PackedTimeToSeconds(PlayKit_GetSpecialData(getPort()));
    if (t == -1)
    {
        return ClientFailed(refused);
    }
    // Folder and file name use the time of the picture, not the clock. The date is appended
    // without a separator, so the capture folder has to end in one.
    const std::string folder = CaptureFolder() + FormatLocalTime(t, "%Y%m%d", "00000000") + "/";
    MakeFullPathDir(folder);
    std::string name;
    // The name is made even when the caller gives a path, since the record below stores it as
    // FileName.
    if (!MakeMediaFileName(
            folder, {KxLocalStore::SafeNamePart(param.strFirstName), KxLocalStore::SafeNamePart(param.strSecondName)},
            "_" + FormatLocalTime(t, "%Y%m%d%H%M%S", "00000000000000"), ".jpg", path.empty(), name))
    {
        return ClientFailed(errno == ENAMETOOLONG ? kErrorPathTooLong : refused);
    }
    const std::string target = path.empty() ? folder + name : path;

    const CSnapshotHandOver::Result result = RequestSnapshot(target, {});
    const bool ok = result == CSnapshotHandOver::SNAPSHOT_OK;
    if (result == CSnapshotHandOver::SNAPSHOT_TIMEOUT)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "CPlayStream::Snapshot没有回调函数上来");
        ClientFailed(refused);
    }
    else if (!ok)
    {
        PlayerFailed();
    }
    if (!ok)
    {
        // Only a file under the generated name is removed; a path given by the caller is left as
        // it is.
        if (path.empty())
        {
            OSAL_DeleteFile(target.c_str());
        }
        return false;
    }
    // The record is filled apart and assigned only after success, so a failed snapshot leaves the
    // previous one in place.
    tagSnapshotFileData record;
    record.LSH = static_cast<uint32_t>(-1);
    record.ChannelLSH = static_cast<uint32_t>(param.iChannelLSH);
    record.StreamLSH = static_cast<uint32_t>(param.iStreamLSH);
    record.CreateTime = time(nullptr);
    // A name or path longer than its field is cut and still terminated.
    snprintf(record.FileName, sizeof(record.FileName), "%s", name.c_str());
    snprintf(record.FilePath, sizeof(record.FilePath), "%s", target.c_str());
    record.FileSize = static_cast<uint32_t>(ReadFileSize(target));
    m_struSnapshotFile = record;
    return true;
}

bool CPlayStream::SnapshotOfData(const unsigned char* header, unsigned int headerLength, const unsigned char* data,
                                 unsigned int length, const std::string& path)
{
    // The cheap checks come before Play, because Play stops whatever stream is running on this
    // port.
    if (length > kSourceBufferSize || !m_snapshot.IsValid() || !Play(header, headerLength, nullptr, true, true))
    {
        return false;
    }
    // The data go in as part of the request, when the display callback is already set, so the
    // first picture is not missed. Play was told to skip when full: otherwise a refused block
    // would be retried until Stop, which comes only after the request.
    const CSnapshotHandOver::Result result = RequestSnapshot(path, [&] { InputStreamData(data, length); });
    Stop();
    return result == CSnapshotHandOver::SNAPSHOT_OK;
}

CSnapshotHandOver::Result CPlayStream::RequestSnapshot(const std::string& path, const std::function<void()>& feed)
{
    // The player hands pictures to the display callback only while a snapshot waits for one.
    const int port = getPort();
    // DisplayCBFun finds this player by its port number and passes the picture to m_snapshot,
    // which the request below waits on.
    PlayKit_SetDisplayCallBack(port, DisplayCBFun);
    const CSnapshotHandOver::Result result = m_snapshot.Request(path, kSnapshotWaitMs, feed);
    PlayKit_SetDisplayCallBack(port, nullptr);
    return result;
}
}  // namespace Kestrel
