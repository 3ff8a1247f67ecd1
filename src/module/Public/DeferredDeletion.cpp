#include "DeferredDeletion.h"

#include <utility>

namespace Kestrel {
namespace {
void Join(std::list<std::thread>& threads)
{
    for (std::thread& thread : threads)
    {
        thread.join();
    }
}
}  // namespace

CDeferredDeletion::~CDeferredDeletion()
{
    WaitIdle();
}

void CDeferredDeletion::ReapLocked(std::list<std::thread>& joinable)
{
    for (auto it = m_runs.begin(); it != m_runs.end();)
    {
        if (it->done)
        {
            if (it->thread.joinable())
            {
                joinable.push_back(std::move(it->thread));
            }
            it = m_runs.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

uint64_t CDeferredDeletion::Reserve(const std::string& key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CRun run;
    run.ticket = ++m_nextTicket;
    run.key = key;
    m_runs.push_back(std::move(run));
    return m_runs.back().ticket;
}

void CDeferredDeletion::Post(uint64_t ticket, std::function<void()> step)
{
    std::list<std::thread> ended;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (CRun& run : m_runs)
        {
            if (run.ticket != ticket || run.posted)
            {
                continue;
            }
            run.posted = true;
            if (!step)
            {
                run.done = true;
                m_ended.notify_all();
                break;
            }
            CRun* self = &run;
            // No thread could be started: the ticket ends unrun, so no one waits for it, and the
            // caller learns of it.
            struct CEndUnstarted
            {
                CRun& run;
                std::condition_variable& ended;
                bool started = false;
                ~CEndUnstarted()
                {
                    if (!started)
                    {
                        run.done = true;
                        ended.notify_all();
                    }
                }
            } unstarted{run, m_ended};
            run.thread = std::thread([this, self, step = std::move(step)]() mutable {
                try
                {
                    step();
                }
                catch (...)
                {
                    // a deletion has no one to report to
                }
                // What the step holds goes before the run is told ended, so that no waiter finds
                // it still being freed.
                step = nullptr;
                std::lock_guard<std::mutex> guard(m_mutex);
                self->done = true;
                m_ended.notify_all();
            });
            unstarted.started = true;
            break;
        }
        ReapLocked(ended);
    }
    Join(ended);
}

bool CDeferredDeletion::IsHeld(const std::string& key) const
{
    if (key.empty())
    {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CRun& run : m_runs)
    {
        if (!run.done && run.key == key)
        {
            return true;
        }
    }
    return false;
}

size_t CDeferredDeletion::Pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t pending = 0;
    for (const CRun& run : m_runs)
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
            for (const CRun& run : m_runs)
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
    Join(ended);
}
}  // namespace Kestrel
