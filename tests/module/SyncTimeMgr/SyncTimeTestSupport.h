#pragma once
// A clock the test moves by hand and a source of settings and results, for the clock
// synchronisation worker.

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "Observer.h"
#include "SyncTimeMgr.h"
#include "TestSupport.h"

namespace synctimetest {
// Local time of a day of December 2026 (the tests run in UTC).
inline time_t At(int day, int hour, int minute, int second)
{
    // This changes the zone of the whole process and leaves it so, which makes the result
    // independent of the machine.
    setenv("TZ", "UTC0", 1);
    tzset();
    tm parts{};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 11;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return mktime(&parts);
}

class ManualClock : public Kestrel::CSyncTimeMgr::CClock
{
public:
    time_t Now() override
    {
        // The count goes up before the time is read. In the other order a sample could read the
        // old time and still be counted as one taken after the clock was moved.
        ++m_samples;
        return m_now.load();
    }
    void Sleep(unsigned) override
    {
        // Cycles run fast; the test decides when time moves.
        timespec pause{0, 200000};
        nanosleep(&pause, nullptr);
    }
    // Sets the clock while no worker runs.
    void Put(time_t now) { m_now.store(now); }
    // Moves the clock and waits until the worker has sampled the new time twice.
    bool Set(time_t now)
    {
        m_now.store(now);
        // The count is read after the new time is stored, so any sample beyond it sees that time.
        // The second such sample shows that the worker has moved on from the first, so a worker
        // sampling once per cycle has finished acting on it.
        const long long seen = m_samples.load();
        return KestrelTest::WaitFor([&] { return m_samples.load() >= seen + 2; });
    }
    long long Samples() const { return m_samples.load(); }

private:
    std::atomic<time_t> m_now{0};
    // Never reset, so 0 means that nobody has asked for the time since the clock was made.
    std::atomic<long long> m_samples{0};
};

class ScriptedSource : public Kestrel::CSyncTimeMgr::CSource
{
public:
    bool IsAutoSyncTime() override { return m_switch.load(); }
    std::string GetSyncTime() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_time;
    }
    bool CheckTimeAll(std::vector<Kestrel::tagDeviceData>& succeeded,
                      std::vector<Kestrel::tagDeviceData>& failed) override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        ++m_calls;
        // Both lists are overwritten, so nothing from an earlier run is left in them.
        succeeded = m_succeeded;
        failed = m_failed;
        // One failed device makes the whole run a failure; two empty lists count as success.
        return failed.empty();
    }

    void SetSwitch(bool on) { m_switch.store(on); }
    void SetTime(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_time = text;
    }
    void SetResult(const std::vector<Kestrel::tagDeviceData>& succeeded,
                   const std::vector<Kestrel::tagDeviceData>& failed)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_succeeded = succeeded;
        m_failed = failed;
    }
    int Calls()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_calls;
    }

private:
    std::atomic<bool> m_switch{true};
    std::mutex m_lock;
    std::string m_time = "12:00:00";
    std::vector<Kestrel::tagDeviceData> m_succeeded;
    std::vector<Kestrel::tagDeviceData> m_failed;
    int m_calls = 0;
};

// Copies both lists inside each notification, as the event list does.
class SyncObserver : public Kestrel::CObserver
{
public:
    // The subject is kept as a plain pointer and used again in the destructor, so it must outlive
    // the observer.
    explicit SyncObserver(Kestrel::CSyncTimeMgr* subject) : m_subject(subject) { RegisterWith(subject); }
    ~SyncObserver() override { UnregisterWith(m_subject); }
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // State and lists are taken under one lock, so a test that sees the new state also finds
        // the lists that belong to it.
        m_states.push_back(m_subject->GetState());
        m_succeeded = m_subject->GetLastSuccDeviceDatas();
        m_failed = m_subject->GetLastFailDeviceDatas();
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_states;
    }
    std::vector<Kestrel::tagDeviceData> Succeeded()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_succeeded;
    }
    std::vector<Kestrel::tagDeviceData> Failed()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_failed;
    }

private:
    Kestrel::CSyncTimeMgr* m_subject;
    std::mutex m_lock;
    std::vector<int> m_states;
    std::vector<Kestrel::tagDeviceData> m_succeeded;
    std::vector<Kestrel::tagDeviceData> m_failed;
};

inline std::vector<std::string> Names(const std::vector<Kestrel::tagDeviceData>& rows)
{
    std::vector<std::string> names;
    for (const Kestrel::tagDeviceData& row : rows)
    {
        names.push_back(row.Name);
    }
    return names;
}
}  // namespace synctimetest
