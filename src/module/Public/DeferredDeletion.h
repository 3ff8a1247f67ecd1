#pragma once
// Deletions that wait for their object's last user off the calling thread: each posted step runs on
// a thread of its own, so one slow deletion never holds up another.
//
//   m_deletions.Post([entry]() mutable { entry.UnlinkAndDelete(); });
//   entry.UnlinkAndDeleteLater([this](std::function<void()> step) { m_deletions.Post(std::move(step)); });
//
// Threads: any thread may post, count and wait. m_mutex guards m_running and m_finished; a step
// runs without it. WaitIdle must not be called by a thread that a pending step waits for (one that
// holds a pin of the object being deleted). The destructor waits like WaitIdle.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

namespace Kestrel
{
class CDeferredDeletion
{
public:
    CDeferredDeletion() = default;
    ~CDeferredDeletion();
    CDeferredDeletion(const CDeferredDeletion&) = delete;
    CDeferredDeletion& operator=(const CDeferredDeletion&) = delete;

    // Starts the step on a thread of its own; what it throws is dropped.
    void Post(std::function<void()> step);
    // Steps posted and not yet ended.
    size_t Pending() const;
    // Waits until every step posted before and meanwhile has ended.
    void WaitIdle();

private:
    struct CRun
    {
        std::thread thread;
        bool done = false;
    };
    // Joins the threads of ended steps; under m_mutex.
    void ReapLocked(std::list<std::thread>& joinable);

    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::list<CRun> m_running;  // guarded by m_mutex
};
}  // namespace Kestrel
