#pragma once
// Base of the core's worker threads. A derived class supplies Run: one cycle of work that sleeps
// its own period at the end; the base calls it back to back until EndThread or until it returns
// false. Anything thrown on the worker is reported to the error sinks and ends that thread only.
//
// Threads: BeginThread, EndThread and the destructor are called by the owner's thread, never at the
// same time for one object, and never from the worker itself. InitInstance, Run and ExitInstance
// run on the worker. ThreadHandle and the state getters may be called from any thread.
// m_hThread is written under m_handleMutex and read without it: set by BeginThread, cleared by the
// owner when it joined the worker, or by the worker itself when it ends while the owner does not
// join it (a thread that ended by itself releases its own handle). m_bOwnerJoins (under
// m_handleMutex) tells the worker that the owner waits for it. m_bStop, m_bRunning, m_threadId,
// m_bStarted and the start flags are shared and atomic; WaitForStop waits on m_stopCv. m_hStartSem
// exists only while BeginThread waits; the worker posts it once.

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "osal.h"

namespace Kestrel {
class CBaseThread
{
public:
    CBaseThread();
    // The owner must have called EndThread; a thread left over is stopped and joined here.
    virtual ~CBaseThread();
    CBaseThread(const CBaseThread&) = delete;
    CBaseThread& operator=(const CBaseThread&) = delete;

    // Starts the worker and returns after its InitInstance has run: true when it accepted and the
    // thread runs Run; false when a thread already runs, a resource could not be made, or
    // InitInstance refused or threw.
    bool BeginThread();
    // Sets the stop flag and joins the worker (it stops after its current cycle). 0 with no thread,
    // else the wait's result (-1 on failure, the handle is then kept).
    int EndThread();
    // The error (an errno) of the last BeginThread's failure to make the thread or its start semaphore; 0 when
    // it started, or when InitInstance refused. The owner's thread.
    int ThreadStartError() const { return m_startError; }

    // True from BeginThread until the worker leaves (also when it ended by itself).
    bool IsRunning() const { return m_bRunning.load(std::memory_order_acquire); }
    // The worker's handle while a thread runs, 0 when none does (also after it ended by itself) or
    // while BeginThread has not made one yet.
    OSAL_THREAD_HANDLE ThreadHandle() const { return m_hThread.load(std::memory_order_acquire); }
    // The worker's id while it runs, 0 otherwise.
    unsigned long GetThreadId() const { return m_threadId.load(std::memory_order_acquire); }

    static void* WorkThread(void* object);

protected:
    virtual bool InitInstance() { return true; }
    virtual void ExitInstance() {}
    virtual bool Run() = 0;

    // True once EndThread asked the worker to stop (a long Run may check it).
    bool IsStopRequested() const { return m_bStop.load(std::memory_order_acquire); }
    // Sleeps a cycle's pause on the worker, ended early by a stop request; true when the stop came.
    // One wake-up per pause, however long, instead of one per slice.
    bool WaitForStop(unsigned milliseconds);

private:
    void Work();
    void PostStart();
    // The worker's last step: forgets its id, releases its own handle unless the owner joins it,
    // and marks it not running.
    void Leave();
    // Owner, with m_bOwnerJoins set: joins the worker; 0, or -1 when the wait failed (the handle
    // is then kept).
    int JoinWorker();

    std::mutex m_handleMutex;
    std::atomic<OSAL_THREAD_HANDLE> m_hThread{0};  // written under m_handleMutex
    bool m_bOwnerJoins = false;                    // guarded by m_handleMutex
    int m_startError = 0;                          // the owner's thread (BeginThread)
    std::atomic<unsigned long> m_threadId{0};
    OSAL_SEM_HANDLE m_hStartSem = nullptr;  // set before the worker starts, posted once by it
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<bool> m_bStartPosted{false};
    std::atomic<bool> m_bStartPostDone{false};  // the worker has left OSAL_SemPost
    std::atomic<bool> m_bStarted{false};        // InitInstance accepted
    std::mutex m_stopMutex;                     // with m_stopCv: wakes WaitForStop on a stop request
    std::condition_variable m_stopCv;
};
}  // namespace Kestrel
