#include "DeferredDeletion.h"

#include <cxxabi.h>

#include <utility>

namespace Kestrel
{
CDeferredDeletion::~CDeferredDeletion() { WaitIdle(); }

void CDeferredDeletion::ReapLocked(std::list<std::thread>& joinable)
{
    for (auto it = m_running.begin(); it != m_running.end();)
    {
        if (it->done)
        {
            joinable.push_back(std::move(it->thread));
            it = m_running.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CDeferredDeletion::Post(std::function<void()> step)
{
    std::list<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ReapLocked(ended);
        m_running.emplace_back();
        CRun* run = &m_running.back();
        run->thread = std::thread([this, run, step = std::move(step)] {
            try
            {
                step();
            }
            catch (abi::__forced_unwind&)
            {
                throw;
            }
            catch (...)
            {
                // a deletion has no one to report to
            }
            std::lock_guard<std::mutex> guard(m_mutex);
            run->done = true;
            m_ended.notify_all();
        });
    }
    // Ended threads are joined outside the lock.
    for (std::thread& thread : ended)
    {
        thread.join();
    }
}

size_t CDeferredDeletion::Pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t pending = 0;
    for (const CRun& run : m_running)
    {
        pending += run.done ? 0 : 1;
    }
    return pending;
}

void CDeferredDeletion::WaitIdle()
{
    std::list<std::thread> ended;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ended.wait(lock, [this] {
            for (const CRun& run : m_running)
            {
                if (!run.done)
                {
                    return false;
                }
            }
            return true;
        });
        ReapLocked(ended);
    }
    for (std::thread& thread : ended)
    {
        thread.join();
    }
}
}  // namespace Kestrel
