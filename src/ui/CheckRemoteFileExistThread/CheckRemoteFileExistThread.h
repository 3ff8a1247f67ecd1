#pragma once
// Finds in the background on which days of a range a camera entry has recordings on its device and
// on the NVR that records it, for a calendar to mark. A request that the last search already
// answers (same entry, range within, not forced) is answered at once; a newer request supersedes
// the one searching, whose result is then neither kept nor signalled.
//
// UninitThread and the destructor never wait for a search: a search in progress (bounded by the
// SDK's time-outs) ends on its worker, whose answer is dropped; the worker then ends and is joined
// and freed off the owner's thread, through Kestrel::CEndingThreads, which the program waits for
// before it ends. An idle worker is joined in place (within its 100 ms pause), so no thread outlives
// an owner that was not searching.
//
// Threads: the owner's (GUI) thread calls the constructor, InitThread, StartCheck, GetExistFileDate,
// IsRunning, UninitThread and the destructor. The worker (CWorker, shared by this object and a
// reaping thread) runs the searches and emits SignalCheckFinish (queued to GUI receivers) under its
// owner lock, which UninitThread takes to leave it, so nothing is emitted once UninitThread has
// returned; StartCheck emits it on the caller's thread when it answers at once. CWorker::m_mutex
// guards the request, the search state and the days.

#include <QDate>
#include <QObject>

#include <memory>
#include <vector>

#include "Handle.h"
#include "Stream.h"

class CCheckRemoteFileExistThread : public QObject
{
    Q_OBJECT

public:
    CCheckRemoteFileExistThread();
    // Leaves the worker as UninitThread does.
    ~CCheckRemoteFileExistThread() override;

    // Starts the worker; false when one runs already or after UninitThread.
    bool InitThread();
    // Leaves the worker without waiting for it; later requests do nothing.
    void UninitThread();
    // This object's worker runs (false after UninitThread).
    bool IsRunning() const;

    // Asks for the days from `from` to `to` of the entry.
    void StartCheck(const QDate& from, const QDate& to, const Kestrel::CHandle<Kestrel::CStream>& stream, bool force);
    // The days found by the last search, ascending; empty while a request waits or a search runs.
    void GetExistFileDate(std::vector<QDate>& days);

    // Workers of all objects not yet ended and freed, those left by UninitThread included.
    static int LiveWorkers();

signals:
    void SignalCheckFinish();

private:
    class CWorker;
    std::shared_ptr<CWorker> m_pWorker;  // null after UninitThread
    bool m_bStarted = false;
};
