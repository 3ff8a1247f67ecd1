#pragma once
// Deletions that wait for their object's last user off the calling thread: each step runs on a
// thread of its own, so one slow deletion never holds up another. While a step has not ended, the
// key it was reserved with (what the object holds, such as its login target) reads as held.
//
//   under the owner's lock, as the entry leaves the list:  ticket = m_deletions.Reserve(key);
//   after it:  entry.UnlinkAndDeleteLater([&](std::function<void()> step) { m_deletions.Post(ticket, std::move(step));
//   });
//              m_deletions.Post(ticket, nullptr);   // ends the ticket when nothing was posted
//
// Threads: any thread may reserve, post, ask and wait. m_mutex guards m_runs; a step runs without
// it. WaitIdle must not be called by a thread that a pending step waits for (one that holds a pin of
// the object being deleted). The destructor waits like WaitIdle.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace Kestrel {
class CDeferredDeletion
{
public:
    CDeferredDeletion() = default;
    ~CDeferredDeletion();
    CDeferredDeletion(const CDeferredDeletion&) = delete;
    CDeferredDeletion& operator=(const CDeferredDeletion&) = delete;

    // A ticket whose key is held until its step ends; an empty key is never held.
    uint64_t Reserve(const std::string& key);
    // Starts the ticket's step on a thread of its own (what it throws is dropped); a null step, or a
    // second post of the ticket, only ends it when it has no step yet. Throws std::system_error when
    // no thread can be started; the ticket has then ended unrun.
    void Post(uint64_t ticket, std::function<void()> step);
    bool IsHeld(const std::string& key) const;
    // Tickets not ended yet.
    size_t Pending() const;
    // Waits until every ticket reserved before and meanwhile has ended.
    void WaitIdle();

private:
    struct CRun
    {
        uint64_t ticket = 0;
        std::string key;
        std::thread thread;
        bool posted = false;
        bool done = false;
    };
    // Takes the threads of ended steps out, for joining outside the lock; under m_mutex.
    void ReapLocked(std::list<std::thread>& joinable);

    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    std::list<CRun> m_runs;     // guarded by m_mutex
    uint64_t m_nextTicket = 0;  // guarded by m_mutex
};
}  // namespace Kestrel
