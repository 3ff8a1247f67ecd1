/*
 * Searches one day's record files and labels of a camera on a worker thread, and passes the remote
 * player's state changes on as signals. One run is current at a time: a request made during it
 * marks it for another round, which reads the stored stream and date again. CShared carries what
 * both threads use, under its mutex. Results travel back as a queued call to OnRunFinished, so the
 * kept lists change on the owner's thread. Stopping marks the run cancelled and drops it; the
 * thread notices by itself and is joined elsewhere.
 */
#include "PlayBackSearch.h"

#include <QDateTime>
#include <QDebug>

#include <cstring>

#include "BusinessInterfaceMgr.h"
#include "DownloadFailureRules.h"
#include "EndingThreads.h"
#include "ErrorInfoMgr.h"
#include "MainViewBusiness.h"
#include "OperationLog.h"
#include "OperationLogRow.h"
#include "osal.h"

using Kestrel::CHandle;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;

tagRemotePlaybackData::tagRemotePlaybackData() : nValue(-1)
{
    std::memset(szText, 0, sizeof(szText));
}

void tagRemotePlaybackData::SetText(const char* text)
{
    std::memset(szText, 0, sizeof(szText));
    if (text == nullptr)
    {
        return;
    }
    size_t length = strnlen(text, 256);
    // Example: a three-byte character at bytes 255 to 257. Byte 256 is a continuation byte, so
    // length falls to 255, where the lead byte stands, and the character is left out entirely.
    if (length == 256 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
    {
        // The cut falls inside a UTF-8 character: it goes whole.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        {
            --length;
        }
    }
    std::memcpy(szText, text, length);
}

// One run of the search thread: the first request and every request merged into it.
struct CPlayBackSearch::CRun
{
    bool restart = false;      // CShared::mutex
    bool pageRequest = false;  // some request of the run came from the page; CShared::mutex
    bool cancelled = false;    // StopSearch or the destructor ended it; CShared::mutex
};

// Held by the search object and by each thread through a shared_ptr, so a thread that outlasts the
// object still has a valid mutex to lock.
struct CPlayBackSearch::CShared
{
    OSAL_Mutex mutex;
    CPlayBackSearch* owner = nullptr;                 // mutex; null once the search object is gone
    std::shared_ptr<CRun> run;                        // mutex; the run in progress, null when idle
    CHandle<CStream> stream;                          // mutex
    QDate date;                                       // mutex
    OSAL_THREAD_HANDLE thread = OSAL_INVALID_THREAD;  // GUI thread only
};

namespace {
// Everything a thread needs without touching the search object, which it reaches only through
// CShared::owner under the mutex.
struct CThreadArg
{
    std::shared_ptr<CPlayBackSearch::CShared> shared;
    std::shared_ptr<CPlayBackSearch::CRun> run;
    std::shared_ptr<CPlaybackRemote> remote;
    int index;
};

std::atomic<int> g_runningThreads{0};

// The files a download's player could not read, with what is said of them.
void SetNotKept(REMOTE_PLAYBACK_DATA& data, const Kestrel::CStreamDownloader::NotKept& lost)
{
    data.notKept = lost.indexes;
    data.notKeptText = DownloadFailureRules::DescribeNotKept(QString::fromStdString(lost.times)).toStdString();
}

// Counted from the thread's creation until everything it holds is released.
struct CThreadCount
{
    ~CThreadCount() { --g_runningThreads; }
};

// A stopped run skips the passes it has not begun.
bool Cancelled(CPlayBackSearch::CShared& shared, const CPlayBackSearch::CRun& run)
{
    OSAL_MutexGuard guard(shared.mutex);
    return run.cancelled;
}

bool StreamGone(const CHandle<CStream>& stream)
{
    return stream.IsEmpty();
}
}  // namespace

CPlayBackSearch::CPlayBackSearch(int index, QObject* parent)
    : QObject(parent),
      m_pRemote(std::make_shared<CPlaybackRemote>()),
      m_pShared(std::make_shared<CShared>()),
      m_nWndIndex(index)
{
    // Queued signal connections find their argument types by these registered names.
    qRegisterMetaType<Kestrel::CPlaybackRemote::StateType>("CPlaybackRemote::StateType");
    qRegisterMetaType<REMOTE_PLAYBACK_DATA>("REMOTE_PLAYBACK_DATA");
    m_pShared->owner = this;
    m_pRemote->SetStream(CHandle<CStream>());
    RegisterWith(m_pRemote.get());
}

CPlayBackSearch::~CPlayBackSearch()
{
    // The remote can outlive this object, as a running thread shares it, so the registration is
    // taken back first.
    UnregisterWith(m_pRemote.get());
    {
        OSAL_MutexGuard guard(m_pShared->mutex);
        // From here on a finishing thread finds no owner and posts nothing. A call already posted
        // is dropped by Qt along with the object.
        m_pShared->owner = nullptr;
        if (m_pShared->run)
        {
            m_pShared->run->cancelled = true;
            m_pShared->run.reset();
        }
    }
    // The player draws into the window's surface: it stops with the window, not with the thread.
    m_pRemote->StopPlayback();
    m_pRemote->StopDownload();
    ReapThread();
}

bool CPlayBackSearch::StartSearch(CHandle<CStream>& stream, QDate& date)
{
    if (StreamGone(stream))
    {
        return false;
    }
    OSAL_MutexGuard guard(m_pShared->mutex);
    // Written even when a run is in progress: its next round reads the new stream and day.
    m_pShared->stream = stream;
    m_pShared->date = date;
    return StartRunLocked(false);
}

bool CPlayBackSearch::ReStartSearch()
{
    OSAL_MutexGuard guard(m_pShared->mutex);
    if (StreamGone(m_pShared->stream))
    {
        return true;
    }
    StartRunLocked(true);
    return true;
}

// The caller holds CShared::mutex. When a request is merged, pageRequest is only ever raised: a
// refresh added to a page's search still reports as the page's, and a page request added to a
// refresh lifts it.
bool CPlayBackSearch::StartRunLocked(bool refresh)
{
    if (m_pShared->run)
    {
        m_pShared->run->restart = true;
        m_pShared->run->pageRequest = m_pShared->run->pageRequest || !refresh;
        return true;
    }
    // The previous run has ended or been dropped, yet its thread handle is still to be joined.
    ReapThread();
    auto run = std::make_shared<CRun>();
    run->pageRequest = !refresh;
    auto* arg = new CThreadArg{m_pShared, run, m_pRemote, m_nWndIndex};
    // Counted before the thread exists, since CThreadCount in the thread takes it back; when
    // creation fails no thread does so, hence the decrement below.
    ++g_runningThreads;
    // A new thread first locks the mutex that the caller holds, so it cannot finish before the
    // handle and the run are stored below. Once started, it owns and frees arg.
    const OSAL_THREAD_HANDLE thread = OSAL_Thread_Create(&CPlayBackSearch::SearchProcess, arg, 0, 0, 0, 0);
    if (thread == OSAL_INVALID_THREAD)
    {
        --g_runningThreads;
        delete arg;
        qDebug() << "record search thread did not start";
        return false;
    }
    m_pShared->thread = thread;
    m_pShared->run = run;
    return true;
}

bool CPlayBackSearch::StopSearch()
{
    {
        OSAL_MutexGuard guard(m_pShared->mutex);
        if (m_pShared->run)
        {
            m_pShared->run->cancelled = true;
            // Dropping the run here makes IsSearching false at once and lets a new search start
            // before the old thread has ended.
            m_pShared->run.reset();
        }
    }
    ReapThread();
    return true;
}

void CPlayBackSearch::ReapThread()
{
    // The thread may be in a device pass (bounded by the finders' deadline): joined off this thread.
    const OSAL_THREAD_HANDLE thread = m_pShared->thread;
    m_pShared->thread = OSAL_INVALID_THREAD;
    if (thread != OSAL_INVALID_THREAD)
    {
        Kestrel::CEndingThreads::Hand([thread] { OSAL_Thread_Wait(thread); });
    }
}

int CPlayBackSearch::RunningThreads()
{
    return g_runningThreads.load();
}

bool CPlayBackSearch::IsSearching() const
{
    OSAL_MutexGuard guard(m_pShared->mutex);
    return m_pShared->run != nullptr;
}

bool CPlayBackSearch::GetResult(std::vector<PlaybackFilePtr>& files)
{
    files = m_vecFiles;
    return true;
}

bool CPlayBackSearch::GetTagFiles(std::vector<PlaybackFilePtr>& files)
{
    files = m_vecTagFiles;
    return !files.empty();
}

time_t CPlayBackSearch::GetStartSearchTime()
{
    QDate date;
    {
        OSAL_MutexGuard guard(m_pShared->mutex);
        date = m_pShared->date;
    }
    return static_cast<time_t>(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
}

void CPlayBackSearch::OnRunFinished(int index, std::vector<PlaybackFilePtr> files, std::vector<PlaybackFilePtr> tags,
                                    bool filesSearched)
{
    // The list from before is kept when the file pass was skipped, as during playback; when the
    // pass ran, even an empty result replaces it.
    if (filesSearched)
    {
        m_vecFiles = std::move(files);
    }
    m_vecTagFiles = std::move(tags);
    emit SearchFinish(index);
}

void* CPlayBackSearch::SearchProcess(void* param)
{
    // Declared before arg, so it is destroyed after it: the count falls only when the thread's
    // references are released.
    const CThreadCount count;
    std::unique_ptr<CThreadArg> arg(static_cast<CThreadArg*>(param));
    CShared& shared = *arg->shared;
    CRun& run = *arg->run;
    CPlaybackRemote& remote = *arg->remote;
    qDebug() << "record search thread started";

    std::vector<PlaybackFilePtr> files;
    std::vector<PlaybackFilePtr> tags;
    bool filesSearched = false;
    for (;;)
    {
        CHandle<CStream> stream;
        QDate date;
        {
            OSAL_MutexGuard guard(shared.mutex);
            if (run.cancelled)
            {
                return nullptr;
            }
            stream = shared.stream;
            date = shared.date;
        }
        // The day in local time, from 00:00:00 to 23:59:59: 86399 seconds apart unless the clock
        // changes that day.
        const long begin = static_cast<long>(QDateTime(date, QTime(0, 0, 0)).toSecsSinceEpoch());
        const long end = static_cast<long>(QDateTime(date, QTime(23, 59, 59)).toSecsSinceEpoch());
        const bool downloading = remote.GetDownloader().IsDownloading();
        bool failed = StreamGone(stream);
        uint64_t error = 0;
        // A remote that plays or downloads keeps its stream, and the file pass is left out. During
        // playback the label pass below still runs; during a download it does not.
        if (!failed && !downloading && !remote.GetPlayer().IsPlayback())
        {
            remote.SetStream(stream);
            g_LoginNVR(stream);
            std::vector<PlaybackFilePtr> found;
            if (remote.FindRocordFileCopies(found, begin, end, 255, Kestrel::LockedType::ALL, std::string()))
            {
                files = std::move(found);
                filesSearched = true;
                if (files.empty())
                {
                    qDebug() << "record search: the day has no record file:" << date.toString(Qt::ISODate);
                }
            }
            else
            {
                failed = true;
                error = remote.GetLastErrorCode();
            }
        }
        if (!failed && !downloading && !Cancelled(shared, run))
        {
            std::vector<PlaybackFilePtr> found;
            // A failed label search does not fail the run; the tags found so far stay and nothing
            // is said.
            if (remote.FindLabelFileCopies(found, begin, end, std::string()))
            {
                tags = std::move(found);
            }
        }
        // An entry that vanished during the passes fails the run too, with error still 0 and so
        // without a message.
        failed = failed || StreamGone(stream);

        OSAL_MutexGuard guard(shared.mutex);
        if (failed)
        {
            if (error != 0 && !run.cancelled && shared.owner != nullptr)
            {
                CBusinessInterfaceMgr* facade = CBusinessInterfaceMgr::m_sInstance;
                if (facade != nullptr)
                {
                    // The 64-bit code holds two 32-bit numbers: 0x0000000200000007 is looked up as
                    // 2 and 7.
                    facade->ShowInfoAtRightBottomANDAddEvent(
                        CErrorInfoMgr::Instance()->GetErrorInfo(static_cast<unsigned>(error >> 32),
                                                                static_cast<unsigned>(error & 0xFFFFFFFFu)),
                        nullptr);
                }
            }
            // A cancelled run may already have been replaced by a newer one, which must not be
            // cleared here.
            if (shared.run == arg->run)
            {
                shared.run.reset();
            }
            return nullptr;
        }
        OSAL_Sleep(50);
        if (run.cancelled)
        {
            return nullptr;
        }
        // The lock is held from this test to the reset below, so a request either sets the flag in
        // time or finds no run and starts a new thread.
        if (run.restart)
        {
            run.restart = false;
            continue;
        }
        shared.run.reset();
        if (shared.owner != nullptr)
        {
            CPlayBackSearch* owner = shared.owner;
            // -1 stands for a run made up of refreshes alone; one page request in it is enough for
            // the window's index.
            const int index = run.pageRequest ? arg->index : -1;
            // The mutex keeps the owner alive while the call is posted, because the destructor
            // needs it to clear the pointer.
            QMetaObject::invokeMethod(
                owner,
                [owner, index, files = std::move(files), tags = std::move(tags), filesSearched]() mutable {
                    owner->OnRunFinished(index, std::move(files), std::move(tags), filesSearched);
                },
                Qt::QueuedConnection);
        }
        qDebug() << "record search thread ended";
        return nullptr;
    }
}

void CPlayBackSearch::LogSavedClip(const CHandle<CStream>& stream, const Kestrel::tagClipFileData& clip)
{
    unsigned group = static_cast<unsigned>(-1);
    try
    {
        group = stream->GetStreamData().GroupLSH;
    }
    catch (const Kestrel::CHandleException&)
    {
        // The entry went away while the clip was written: the rows keep no group.
    }
    Kestrel::tagOperationLog start = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(800),
                                                         QObject::tr("Start Remote Playback Record"));
    start.GroupLSH = group;
    start.StreamLSH = clip.StreamLSH;
    // The start row is written together with the stop row, after the clip is saved, and is dated
    // back to the moment Update saw STATE_CLIP_START.
    start.HappenTime = static_cast<time_t>(m_tClipStart.load());
    BusinessLog::AddRow(start);
    Kestrel::tagOperationLog stop = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(801),
                                                        QObject::tr("Stop Remote Playback Record"));
    stop.GroupLSH = group;
    stop.StreamLSH = clip.StreamLSH;
    stop.IsClip = true;
    stop.ClipFileLSH = clip.LSH;
    BusinessLog::AddRow(stop);
}

void CPlayBackSearch::Update()
{
    const CPlaybackRemote::StateType state = m_pRemote->GetState();
    CHandle<CStream> stream = m_pRemote->GetStream();
    if (stream.IsEmpty())
    {
        return;
    }
    REMOTE_PLAYBACK_DATA data;
    const auto& downloader = m_pRemote->GetDownloader();
    switch (state)
    {
        case CPlaybackRemote::STATE_PLAY_START:
        case CPlaybackRemote::STATE_PLAY_CHANGED:
            emit SignalUpdateSwitchFile();
            break;
        case CPlaybackRemote::STATE_CLIP_START:
            m_tClipStart = static_cast<long>(time(nullptr));
            break;
        case CPlaybackRemote::STATE_CLIP_SAVED:
        {
            const Kestrel::tagClipFileData clip = m_pRemote->GetPlayer().GetLastClip();
            data.SetText(clip.FilePath);
            LogSavedClip(stream, clip);
            break;
        }
        case CPlaybackRemote::STATE_DOWNLOAD_START:
            g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(804), stream);
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_STOP:
            g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(805), stream);
            // With no current file the index is -1 and the previous one is reported: current -1
            // and previous 4 give 4.
            data.nValue =
                downloader.GetCurFileIndex() != -1 ? downloader.GetCurFileIndex() : downloader.GetPreFileIndex();
            data.SetText(downloader.GetLastFile().FilePath);
            SetNotKept(data, downloader.GetNotKept());
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_FINISH:
            g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(805), stream);
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_EXCEPTION:
            g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(805), stream);
            // The file index, as for a stop (the remote's own value is the file's record key), and
            // why the download broke off where it is known (empty when not).
            data.nValue =
                downloader.GetCurFileIndex() != -1 ? downloader.GetCurFileIndex() : downloader.GetPreFileIndex();
            {
                // Each is fetched once, so the text and the list of lost files agree. The
                // temporary bytes of toUtf8 live until SetText has copied them.
                const auto failure = downloader.GetFailure();
                const auto lost = downloader.GetNotKept();
                data.SetText(DownloadFailureRules::DescribeEnd(int(failure.cause), failure.error,
                                                               QString::fromStdString(failure.path),
                                                               QString::fromStdString(lost.times))
                                 .toUtf8()
                                 .constData());
                SetNotKept(data, lost);
            }
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_FILE_START:
        case 27:
            data.nValue = downloader.GetCurFileIndex();
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_FILE_FINISH:
            data.nValue = downloader.GetCurFileIndex();
            data.SetText(downloader.GetLastFile().FilePath);
            break;
        default:
            break;
    }
    uint key = 0;
    try
    {
        // An entry that went away in the meantime gives no key, so the signal is dropped even
        // though a log row may have been written above.
        key = stream->GetLSH();
    }
    catch (...)
    {
        return;
    }
    emit UpdatePlayStateSig(state, data, key);
}
