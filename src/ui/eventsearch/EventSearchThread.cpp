/*
 * Runs a search on a worker thread and hands its results over in batches, each held back until the
 * receiver answers. The search parameters are stored first, then the thread is started; run
 * collects all found files before it emits the first batch. Two flags steer the hand-over, one to
 * go on and one to stop, and a wait condition wakes the worker when either is set.
 */
#include "EventSearchThread.h"

#include <QDateTime>

#include <algorithm>

#include "ErrorInfoMgr.h"
#include "PlaybackEvent.h"
#include "Singleton.h"
#include "TreeViewModel.h"

using namespace Kestrel;

CEventSearchThread::CEventSearchThread()
{
    // Receivers take the batches queued.
    qRegisterMetaType<QList<CTreeViewItem*>>();
    qRegisterMetaType<QList<CDateTimePair>>();
}

CEventSearchThread::~CEventSearchThread()
{
    // Must precede wait(): a worker waiting for StartNow would otherwise never end.
    StopThread();
    wait();
}

void CEventSearchThread::SetEventInfo(const CHandle<CChannel>& channel, long start, long end)
{
    m_bByChannel = true;
    m_hChannel = channel;
    m_lStart = start;
    m_lEnd = end;
}

void CEventSearchThread::SetEventInfo(const CHandle<CAlarmIn>& alarmIn, long start, long end)
{
    m_bByChannel = false;
    m_hAlarmIn = alarmIn;
    m_lStart = start;
    m_lEnd = end;
}

void CEventSearchThread::StartThread()
{
    if (isRunning())
    {
        return;
    }
    {
        // Clears what an earlier run left, so that neither an old stop nor an old StartNow acts on
        // the new search.
        QMutexLocker locker(&m_lock);
        m_bStop = false;
        m_bGoOn = false;
    }
    start(QThread::InheritPriority);
}

void CEventSearchThread::StartNow()
{
    QMutexLocker locker(&m_lock);
    m_bGoOn = true;
    m_wake.wakeOne();
}

void CEventSearchThread::StopThread()
{
    QMutexLocker locker(&m_lock);
    m_bStop = true;
    m_wake.wakeOne();
}

bool CEventSearchThread::Search(std::vector<std::pair<long, long>>& spans, QString& error)
{
    // Fails with the error text left empty.
    if (m_pPlaybackEvent == nullptr)
    {
        return false;
    }
    const bool found = m_bByChannel ? m_pPlaybackEvent->FindEventFiles(m_hChannel, m_lStart, m_lEnd)
                                    : m_pPlaybackEvent->FindEventFiles(m_hAlarmIn, m_lStart, m_lEnd);
    if (!found)
    {
        // The upper and lower 32 bits of the code are passed on as two separate numbers.
        const uint64_t code = m_pPlaybackEvent->GetLastErrorCode();
        error = CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(static_cast<unsigned>(code >> 32),
                                                                    static_cast<unsigned>(code & 0xFFFFFFFFu));
        return false;
    }
    for (const CPlaybackFile* file : m_pPlaybackEvent->GetResults())
    {
        spans.emplace_back(file->m_tBegin, file->m_tEnd);
    }
    return true;
}

void CEventSearchThread::run()
{
    std::vector<std::pair<long, long>> files;
    QString error;
    if (!Search(files, error))
    {
        // A failed search ends here, without SendWriteOver.
        emit SignalSearchFail();
        emit SendSearchError(error);
        m_bStop = true;
        return;
    }
    const QString kind = m_bByChannel ? tr("Motion Detection") : tr("Alarm Input");
    const int n = static_cast<int>(files.size());
    QList<CDateTimePair> spans;
    // 1200 files give the ranges 0 to 499, 500 to 999 and 1000 to 1199, with e at 500, 1000 and
    // 1200. No files skip the loop and go straight to SendWriteOver.
    for (int b = 0; n > 0 && !m_bStop;)
    {
        const int e = std::min(n, b + kBatchRows);
        QList<CTreeViewItem*> rows;
        for (int i = b; i < e; ++i)
        {
            const QDateTime start = QDateTime::fromSecsSinceEpoch(files[static_cast<size_t>(i)].first);
            const QDateTime end = QDateTime::fromSecsSinceEpoch(files[static_cast<size_t>(i)].second);
            auto* row = new CTreeViewItem(nullptr);
            row->SetData(0, Qt::DisplayRole, start.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
            row->SetData(1, Qt::DisplayRole, kind);
            rows.append(row);
            spans.append(CDateTimePair(start, end));
        }
        {
            QMutexLocker locker(&m_lock);
            // The span list is not cleared between batches: with 1200 files it carries 500, 1000
            // and then 1200 spans, while the rows are those of this batch only.
            emit SetTimeToView(spans);
            emit SetInfoToView(rows, e, n);
            // wait() releases the lock while sleeping, which lets StartNow and StopThread in; the
            // loop checks the flags again after every wake-up.
            while (!m_bStop && !m_bGoOn)
            {
                m_wake.wait(&m_lock);
            }
            // Uses up this answer, so the next batch waits for its own.
            m_bGoOn = false;
        }
        if (b + kBatchRows >= n)
        {
            m_bStop = true;
        }
        b = e;
    }
    // Also sent after a stop, so it does not prove that all rows were delivered.
    emit SendWriteOver();
    m_bStop = false;
}
