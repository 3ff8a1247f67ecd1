#pragma once
// Takes fresh channel thumbnails off the GUI thread: requests (device, channel) are queued and served
// one at a time on the loader's own thread, each logging its device in when it is offline and taking
// a new snapshot that becomes the channel's picture path. The loader reports nothing; its users poll
// the picture files and isRunning(). It ends by itself one second after its queue ran empty and is
// started again by the next request.
//
// Threads: ApplyPicture and stop on the GUI thread, run on the loader's thread. m_startLock orders
// a request's queuing and the start decision against the worker's decision to end; it guards
// m_bWorking. m_queueLock guards m_queue. Lock order: m_startLock, then m_queueLock. A request
// never waits under m_startLock for a worker that is still serving or pausing: while the worker has
// not decided to end, it is kept going instead. m_bRunning is atomic (stop writes it without a lock).

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

#include "Channel.h"
#include "Device.h"
#include "Handle.h"

// One thumbnail waiting for a fresh snapshot: its device and channel.
struct tagChannelSnapshot
{
    Kestrel::CHandle<Kestrel::CDevice> Device;
    Kestrel::CHandle<Kestrel::CChannel> Channel;
};

class CLoadPicThread : public QThread
{
    Q_OBJECT

public:
    explicit CLoadPicThread(QObject* parent = nullptr);
    // Stops and waits for the thread (no time limit); queued requests are dropped.
    ~CLoadPicThread() override;

    // Queues one request and starts the worker unless it runs; always true.
    bool ApplyPicture(const Kestrel::CHandle<Kestrel::CDevice>& device,
                      const Kestrel::CHandle<Kestrel::CChannel>& channel);
    // The worker ends after its current request and its one-second pause; queued requests stay for
    // the next run.
    void stop();

    // Requests not served yet.
    int PendingCount() const;

protected:
    void run() override;
    // Serves one request on the loader's thread: a login when the device is offline, then a new
    // snapshot, with the device pinned (a deletion waits for it; the snapshot pins the channel). A
    // request that throws is dropped and the worker goes on.
    virtual void ServeRequest(const tagChannelSnapshot& request);

private:
    // Takes the first request; false when the queue is empty.
    bool TakeRequest(tagChannelSnapshot* request);
    // Under m_startLock: the worker ends when stopped or out of work; then nothing of it holds a lock.
    bool DecideToEnd();

    mutable QMutex m_queueLock;
    QMutex m_startLock;
    QList<tagChannelSnapshot> m_queue;  // guarded by m_queueLock
    std::atomic<bool> m_bRunning{false};
    bool m_bWorking = false;  // the worker is in its loop; guarded by m_startLock
};
