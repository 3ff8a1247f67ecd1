#include "CheckRemoteFileExistThread.h"

#include <QDateTime>

#include <atomic>
#include <mutex>

#include "BaseThread.h"
#include "EndingThreads.h"
#include "LogService.h"
#include "PlaybackRemote.h"
#include "osal.h"

namespace {
std::atomic<int> g_liveWorkers{0};

long DayStart(const QDate& date)
{
    return long(date.startOfDay().toSecsSinceEpoch());
}

QByteArray DayText(long t)
{
    return QDateTime::fromSecsSinceEpoch(t).date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
}
}  // namespace

class CCheckRemoteFileExistThread::CWorker : public Kestrel::CBaseThread
{
public:
    explicit CWorker(CCheckRemoteFileExistThread* owner) : m_pOwner(owner) { ++g_liveWorkers; }
    ~CWorker() override
    {
        EndThread();
        --g_liveWorkers;
    }

    // False when the last search's days answer the request; else the request waits for the worker.
    bool Request(long start, long end, const Kestrel::CHandle<Kestrel::CStream>& stream, bool force)
    {
        OSAL_MutexGuard lock(m_mutex);
        const bool answered = !force && m_bResultKept && start >= m_tStart && end <= m_tEnd && stream == m_hStream;
        if (answered)
        {
            return false;
        }
        m_tStart = start;
        m_tEnd = end;
        m_hStream = stream;
        m_bNewTask = true;
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]check %s to %s", DayText(start).constData(),
                 DayText(end).constData());
        return true;
    }

    void Days(std::vector<QDate>& days)
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_bNewTask || m_bChecking)
        {
            return;
        }
        for (const long day : m_vecExistDate)
        {
            days.push_back(QDateTime::fromSecsSinceEpoch(day).date());
            WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]recorded day %s",
                     DayText(day).constData());
        }
    }

    // A request waits or a search runs. Once left, an idle worker starts no search: its next turn ends it.
    bool Busy()
    {
        OSAL_MutexGuard lock(m_mutex);
        return m_bNewTask || m_bChecking;
    }

    // After this returns the worker signals nothing more.
    void Leave()
    {
        std::lock_guard<std::mutex> lock(m_ownerMutex);
        m_pOwner = nullptr;
    }

protected:
    bool InitInstance() override
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]record day check starts");
        return true;
    }
    void ExitInstance() override
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]record day check ends");
    }
    bool Run() override;

private:
    bool Left()
    {
        std::lock_guard<std::mutex> lock(m_ownerMutex);
        return m_pOwner == nullptr;
    }

    Kestrel::CPlaybackRemote m_playbackRemote;  // the worker's
    std::mutex m_ownerMutex;
    CCheckRemoteFileExistThread* m_pOwner;  // m_ownerMutex; null once left
    OSAL_Mutex m_mutex;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    bool m_bNewTask = false;
    bool m_bChecking = false;
    // The last search succeeded, so its days answer a repeated request.
    bool m_bResultKept = false;
    std::vector<long> m_vecExistDate;  // local midnights, ascending
    long m_tStart = 0;
    long m_tEnd = 0;
};

bool CCheckRemoteFileExistThread::CWorker::Run()
{
    if (Left())
    {
        return false;
    }
    long start = 0;
    long end = 0;
    Kestrel::CHandle<Kestrel::CStream> stream;
    bool taken = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_bNewTask)
        {
            start = m_tStart;
            end = m_tEnd;
            stream = m_hStream;
            // Searching from the moment the request is taken, so that no reader takes the previous
            // request's days for this one's.
            m_bNewTask = false;
            m_bChecking = true;
            taken = true;
        }
    }
    if (!taken)
    {
        OSAL_Sleep(100);
        return true;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]searching %s to %s", DayText(start).constData(),
             DayText(end).constData());
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_bNewTask)
        {
            m_bChecking = false;
            WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]a newer request replaces this one");
            return true;
        }
    }

    std::vector<long> days;
    m_playbackRemote.SetStream(stream);
    const bool searched = m_playbackRemote.FindFileExistedDates(days, start, end, 255, Kestrel::LockedType::ALL, "");
    if (Left())
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]the page went: the days are dropped");
        return false;
    }
    if (!searched)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CCheckRemoteFileExistThread]days not searched on every recorder, error 0x%llx",
                 static_cast<unsigned long long>(m_playbackRemote.GetLastErrorCode()));
    }
    bool superseded = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        m_bChecking = false;
        superseded = m_bNewTask;
        if (!superseded)
        {
            m_vecExistDate.swap(days);
            // A failed search is not the answer "no recordings": the same request searches again.
            m_bResultKept = searched;
        }
    }
    if (!superseded)
    {
        std::lock_guard<std::mutex> lock(m_ownerMutex);
        if (m_pOwner != nullptr)
        {
            emit m_pOwner->SignalCheckFinish();
        }
    }
    return true;
}

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread() : m_pWorker(std::make_shared<CWorker>(this)) {}

CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread()
{
    UninitThread();
}

bool CCheckRemoteFileExistThread::InitThread()
{
    if (!m_pWorker || m_bStarted)
    {
        return false;
    }
    m_bStarted = m_pWorker->BeginThread();
    return m_bStarted;
}

void CCheckRemoteFileExistThread::UninitThread()
{
    std::shared_ptr<CWorker> worker = std::move(m_pWorker);
    m_pWorker.reset();
    if (!worker)
    {
        return;
    }
    worker->Leave();
    if (!worker->IsRunning() || !worker->Busy())
    {
        return;  // freed here: no thread, or one that ends at its next turn (at most one idle pause)
    }
    // The worker is inside a search: joined and freed on a thread of its own, which the program
    // waits for before its singletons go.
    Kestrel::CEndingThreads::Hand([worker = std::move(worker)]() mutable { worker.reset(); });
}

bool CCheckRemoteFileExistThread::IsRunning() const
{
    return m_pWorker && m_pWorker->IsRunning();
}

void CCheckRemoteFileExistThread::StartCheck(const QDate& from, const QDate& to,
                                             const Kestrel::CHandle<Kestrel::CStream>& stream, bool force)
{
    if (!m_pWorker)
    {
        return;
    }
    if (!m_pWorker->Request(DayStart(from), DayStart(to), stream, force))
    {
        emit SignalCheckFinish();
    }
}

void CCheckRemoteFileExistThread::GetExistFileDate(std::vector<QDate>& days)
{
    days.clear();
    if (m_pWorker)
    {
        m_pWorker->Days(days);
    }
}

int CCheckRemoteFileExistThread::LiveWorkers()
{
    return g_liveWorkers.load();
}
