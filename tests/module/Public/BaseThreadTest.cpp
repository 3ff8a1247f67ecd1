#include "BaseThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Error.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace Kestrel {
namespace {
class Worker : public CBaseThread
{
public:
    ~Worker() override { EndThread(); }

    std::function<bool()> m_init = [] { return true; };
    std::function<bool()> m_run = [] {
        OSAL_Sleep(1);
        return true;
    };
    std::atomic<int> m_inits{0}, m_runs{0}, m_exits{0};
    std::atomic<bool> m_initDone{false};

protected:
    bool InitInstance() override
    {
        ++m_inits;
        bool ok = m_init();
        m_initDone = true;
        return ok;
    }
    void ExitInstance() override { ++m_exits; }

public:
    using CBaseThread::WaitForStop;

protected:
    bool Run() override
    {
        ++m_runs;
        return m_run();
    }
};

// Collects what reaches the error sinks while the test runs.
class SinkCollector : public CErrorImpl
{
public:
    SinkCollector() { CSingleton<CErrorImplMgr>::Instance()->AddErrorImpl(this); }
    ~SinkCollector() { CSingleton<CErrorImplMgr>::Instance()->DelErrorImpl(this); }
    bool Receive(const CError* error) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_errors.push_back(*error);
        return true;
    }
    std::vector<CError> Errors()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_errors;
    }

private:
    std::mutex m_mutex;
    std::vector<CError> m_errors;
};

TEST(BaseThreadTest, BeginThreadReturnsAfterInitInstanceAndRefusesASecondStart)
{
    Worker worker;
    worker.m_init = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a slow start-up
        return true;
    };
    ASSERT_TRUE(worker.BeginThread());
    EXPECT_TRUE(worker.m_initDone);
    EXPECT_TRUE(worker.IsRunning());
    EXPECT_NE(worker.GetThreadId(), 0u);
    EXPECT_FALSE(worker.BeginThread());
    EXPECT_EQ(worker.m_inits, 1);
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.ThreadHandle(), 0);
    EXPECT_EQ(worker.GetThreadId(), 0u);
    EXPECT_EQ(worker.m_exits, 1);
}

TEST(BaseThreadTest, EndThreadWithoutThreadReturnsAtOnce)
{
    Worker worker;
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_FALSE(worker.IsRunning());
}

// A thread that ends by itself (its Run says so) leaves no handle behind: 0 as soon as it no longer
// runs, before any EndThread or BeginThread; a restart runs a fresh thread.
TEST(BaseThreadTest, RunReturningFalseEndsTheThreadOnceLeavesNoHandleAndARestartWorks)
{
    Worker worker;
    KestrelTest::CFlag release;
    worker.m_run = [&] {
        release.WaitFor();
        return false;
    };
    EXPECT_EQ(worker.ThreadHandle(), 0);
    ASSERT_TRUE(worker.BeginThread());
    EXPECT_NE(worker.ThreadHandle(), 0);
    release.Set();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.ThreadHandle(), 0);
    EXPECT_EQ(worker.m_runs, 1);
    EXPECT_EQ(worker.m_exits, 1);
    EXPECT_EQ(worker.GetThreadId(), 0u);

    // Ending at once, perhaps before BeginThread has returned, leaves no handle either.
    worker.m_run = [] { return false; };
    ASSERT_TRUE(worker.BeginThread());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.ThreadHandle(), 0);
    EXPECT_EQ(worker.m_runs, 2);
    EXPECT_EQ(worker.m_exits, 2);
    EXPECT_EQ(worker.EndThread(), 0);
}

TEST(BaseThreadTest, EndThreadDuringASleepingCycleReturnsAfterThatCycle)
{
    Worker worker;
    std::atomic<bool> inCycle{false};
    worker.m_run = [&] {
        inCycle = true;
        OSAL_Sleep(100);  // the worker's own period
        return true;
    };
    ASSERT_TRUE(worker.BeginThread());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return inCycle.load(); }));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(worker.EndThread(), 0);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_LT(waited, std::chrono::seconds(2));
    EXPECT_EQ(worker.m_runs, 1);
    EXPECT_EQ(worker.m_exits, 1);
    EXPECT_FALSE(worker.IsRunning());
}

// A pause far longer than any test: only the stop request can end it.
TEST(BaseThreadTest, AStopEndsAPauseAtOnceAndAPauseWithoutOneRunsOut)
{
    Worker worker;
    std::atomic<int> pauses{0};
    std::atomic<bool> stopSeen{false};
    worker.m_run = [&] {
        ++pauses;
        stopSeen = worker.WaitForStop(pauses == 1 ? 1 : 600000);
        return true;
    };
    ASSERT_TRUE(worker.BeginThread());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return pauses.load() >= 2; }));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(worker.EndThread(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_EQ(pauses, 2) << "the first, short pause ran out without a stop";
    EXPECT_TRUE(stopSeen);
    EXPECT_FALSE(worker.IsRunning());
}

TEST(BaseThreadTest, RefusedInitInstanceMakesBeginThreadFalseAndLeavesNoThread)
{
    Worker worker;
    worker.m_init = [] { return false; };
    EXPECT_FALSE(worker.BeginThread());
    EXPECT_FALSE(worker.IsRunning());
    EXPECT_EQ(worker.ThreadHandle(), 0);
    EXPECT_EQ(worker.m_exits, 1);
    EXPECT_EQ(worker.m_runs, 0);
    EXPECT_EQ(worker.EndThread(), 0);  // already joined
}

struct ThrowCase
{
    const char* name;
    bool inInit;
    std::function<void()> thrower;
    int kind;
    int code;
};

void PrintTo(const ThrowCase& c, std::ostream* os)
{
    *os << '"' << c.name << '"';
}

class BaseThreadThrowTest : public ::testing::TestWithParam<ThrowCase>
{
};

TEST_P(BaseThreadThrowTest, ExceptionOnTheWorkerReachesTheSinksOnceAndEndsOnlyThatThread)
{
    const ThrowCase& c = GetParam();
    SinkCollector sinks;
    Worker worker;
    if (c.inInit)
    {
        worker.m_init = [&] {
            c.thrower();
            return true;
        };
        EXPECT_FALSE(worker.BeginThread());
        EXPECT_EQ(worker.m_exits, 0);
    }
    else
    {
        worker.m_run = [&] {
            c.thrower();
            return true;
        };
        ASSERT_TRUE(worker.BeginThread());
    }
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.ThreadHandle(), 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sinks.Errors().size() == 1; }));
    std::vector<CError> errors = sinks.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].GetKind(), c.kind);
    EXPECT_EQ(errors[0].GetCode(), c.code);
    EXPECT_EQ(worker.EndThread(), 0);

    // The object can be started again.
    worker.m_init = [] { return true; };
    worker.m_run = [] { return false; };
    EXPECT_TRUE(worker.BeginThread());
    EXPECT_EQ(worker.EndThread(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BaseThreadThrowTest,
    ::testing::Values(ThrowCase{"init_database_error", true, [] { throw CError(3, "no such table", 1); }, 3, 1},
                      ThrowCase{"run_database_error", false, [] { throw CError(3, "locked", 5); }, 3, 5},
                      ThrowCase{"run_bad_alloc", false, [] { throw std::bad_alloc(); }, ERROR_KIND_OUT_OF_MEMORY, 1},
                      ThrowCase{"run_out_of_range", false, [] { throw std::out_of_range("index"); }, ERROR_KIND_UNKNOWN,
                                0},
                      ThrowCase{"run_int", false, [] { throw 17; }, ERROR_KIND_UNKNOWN, 0},
                      ThrowCase{"init_logic_error", true, [] { throw std::logic_error("x"); }, ERROR_KIND_UNKNOWN, 0}),
    [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

TEST(BaseThreadTest, WorkerErrorWithoutAnySinkStillEndsOnlyThatThread)
{
    Worker worker;
    worker.m_run = []() -> bool { throw std::out_of_range("no sink takes this"); };
    ASSERT_TRUE(worker.BeginThread());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !worker.IsRunning(); }));
    EXPECT_EQ(worker.EndThread(), 0);
}
// A worker without an EndThread of its own: only the base's destructor waits for anything.
class SelfEndingWorker : public CBaseThread
{
protected:
    bool Run() override { return false; }
};

TEST(BaseThreadTest, AnObjectWhoseThreadEndedByItselfCanBeDestroyedAtOnce)
{
    // The owner destroys the object the moment the worker says it stopped running, while that
    // worker may still be leaving the handle's lock (the sanitizer trees see a lock destroyed or
    // memory freed under it).
    for (int round = 0; round < 200; ++round)
    {
        auto* worker = new SelfEndingWorker;
        ASSERT_TRUE(worker->BeginThread());
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return !worker->IsRunning(); }));
        delete worker;
    }
}
}  // namespace
}  // namespace Kestrel
