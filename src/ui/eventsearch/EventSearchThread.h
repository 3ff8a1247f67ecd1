#pragma once
// Runs one event search at a time for the event search page: the page's event-playback object
// searches a device's recordings for the motion events of one channel or the events of one alarm
// input, and the found files go to the page as result rows (start time, kind) and time-bar spans
// in batches of kBatchRows. After each batch the worker waits until the page has shown it
// (StartNow) or stops (StopThread).
//
// Threads: run on the worker thread; everything else on the GUI thread. m_lock guards the
// hand-over: the worker holds it from before a batch is emitted until it waits, and StartNow and
// StopThread take it before they wake the worker, so no wake-up is lost and at most one batch is
// in flight. m_bStop is atomic. The signals are emitted on the worker thread; the page receives
// them queued and owns the rows it gets.

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <utility>
#include <vector>

#include "Channel.h"
#include "DateTimePair.h"
#include "Handle.h"
#include "TreeViewModel.h"

namespace Kestrel {
class CPlaybackEvent;
}

class CEventSearchThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int kBatchRows = 500;

    CEventSearchThread();
    // Stops the worker and waits until its thread has ended.
    ~CEventSearchThread() override;

    // Set once by the page after construction; not owned.
    void SetPlaybackEvent(Kestrel::CPlaybackEvent* playback) { m_pPlaybackEvent = playback; }
    // Only while the thread does not run.
    void SetEventInfo(const Kestrel::CHandle<Kestrel::CChannel>& channel, long start, long end);
    void SetEventInfo(const Kestrel::CHandle<Kestrel::CAlarmIn>& alarmIn, long start, long end);

    // Starts a search unless one runs.
    void StartThread();
    // The page has shown the last batch: the worker goes on.
    void StartNow();
    void StopThread();

signals:
    void SetInfoToView(const QList<CTreeViewItem*>& rows, int index, int total);
    void SetTimeToView(const QList<CDateTimePair>& spans);
    void SignalSearchFail();
    void SendWriteOver();
    void SendSearchError(const QString& text);

protected:
    void run() override;
    // The found files' (start, end) in seconds since 1970, in search order; false with the error
    // text when the search failed. The page's playback object searches unless a test replaces it.
    virtual bool Search(std::vector<std::pair<long, long>>& spans, QString& error);

private:
    Kestrel::CHandle<Kestrel::CChannel> m_hChannel;
    Kestrel::CHandle<Kestrel::CAlarmIn> m_hAlarmIn;
    long m_lStart = 0;
    long m_lEnd = 0;
    QWaitCondition m_wake;
    std::atomic<bool> m_bStop{false};
    QMutex m_lock;
    Kestrel::CPlaybackEvent* m_pPlaybackEvent = nullptr;
    bool m_bByChannel = true;
    bool m_bGoOn = false;  // guarded by m_lock: StartNow came for the batch in flight
};
