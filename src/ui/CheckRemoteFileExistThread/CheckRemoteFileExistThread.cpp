#include "CheckRemoteFileExistThread.h"

#include <QDateTime>

#include "LogService.h"
#include "PlaybackRemote.h"

namespace
{
long DayStart(const QDate& date)
{
    return long(date.startOfDay().toSecsSinceEpoch());
}

QByteArray DayText(long t)
{
    return QDateTime::fromSecsSinceEpoch(t).date().toString(QStringLiteral("yyyy-MM-dd")).toLatin1();
}
}  // namespace

CCheckRemoteFileExistThread::CCheckRemoteFileExistThread() : m_pPlaybackRemote(new Kestrel::CPlaybackRemote)
{
}

CCheckRemoteFileExistThread::~CCheckRemoteFileExistThread()
{
    UninitThread();
}

bool CCheckRemoteFileExistThread::InitThread()
{
    return BeginThread();
}

void CCheckRemoteFileExistThread::UninitThread()
{
    EndThread();
    delete m_pPlaybackRemote;
    m_pPlaybackRemote = nullptr;
}

bool CCheckRemoteFileExistThread::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]record day check starts");
    return true;
}

void CCheckRemoteFileExistThread::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]record day check ends");
}

void CCheckRemoteFileExistThread::StartCheck(const QDate& from, const QDate& to,
                                             const Kestrel::CHandle<Kestrel::CStream>& stream, bool force)
{
    if (m_pPlaybackRemote == nullptr)
    {
        return;
    }
    const long start = DayStart(from);
    const long end = DayStart(to);
    {
        OSAL_MutexGuard lock(m_mutex);
        const bool answered = !force && m_bResultKept && start >= m_tStart && end <= m_tEnd && stream == m_hStream;
        if (!answered)
        {
            m_tStart = start;
            m_tEnd = end;
            m_hStream = stream;
            m_bNewTask = true;
            WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]check %s to %s",
                     DayText(start).constData(), DayText(end).constData());
            return;
        }
    }
    emit SignalCheckFinish();
}

bool CCheckRemoteFileExistThread::Run()
{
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
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]searching %s to %s",
             DayText(start).constData(), DayText(end).constData());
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
    m_pPlaybackRemote->SetStream(stream);
    const bool searched = m_pPlaybackRemote->FindFileExistedDates(days, start, end, 255, Kestrel::LockedType::ALL, "");
    if (!searched)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]days not searched on every recorder, error 0x%llx",
                 static_cast<unsigned long long>(m_pPlaybackRemote->GetLastErrorCode()));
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
        emit SignalCheckFinish();
    }
    return true;
}

void CCheckRemoteFileExistThread::GetExistFileDate(std::vector<QDate>& days)
{
    days.clear();
    OSAL_MutexGuard lock(m_mutex);
    if (m_bNewTask || m_bChecking)
    {
        return;
    }
    for (const long day : m_vecExistDate)
    {
        days.push_back(QDateTime::fromSecsSinceEpoch(day).date());
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[CCheckRemoteFileExistThread]recorded day %s", DayText(day).constData());
    }
}
