#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "LoadPicThread.h"
#include "TestSupport.h"

namespace {
// A loader whose requests run a script instead of a device: request n (from 1) runs step(n).
class CScriptedLoader : public CLoadPicThread
{
public:
    std::function<void(int)> step;

    int Served() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_served;
    }

protected:
    void ServeRequest(const tagChannelSnapshot&) override
    {
        int number;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            number = ++m_served;
        }
        if (step)
        {
            step(number);
        }
    }

private:
    mutable std::mutex m_mutex;
    int m_served = 0;
};

// Holds request 1 until released.
struct CGate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    bool open = false;

    void Hold()
    {
        std::unique_lock<std::mutex> lock(mutex);
        entered = true;
        changed.notify_all();
        changed.wait(lock, [this] { return open; });
    }
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(10), [this] { return entered; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
};

void Request(CLoadPicThread& loader)
{
    loader.ApplyPicture(Kestrel::CHandle<Kestrel::CDevice>(), Kestrel::CHandle<Kestrel::CChannel>());
}

// Blocks on the thread's end rather than polling it: a wait that sees the end orders the thread's last
// steps before what the test does next, also for the thread checker, which does not see Qt's locks.
bool Ended(CLoadPicThread& loader)
{
    return loader.wait(QDeadlineTimer(15000));
}
}  // namespace

// A request that throws is dropped; the others are served, the loader ends and starts again.
TEST(LoadPicThreadTest, ARequestThatThrowsIsDroppedAndTheLoaderGoesOn)
{
    const std::vector<std::pair<const char*, std::function<void()>>> throws = {
        {"handle",
         [] { throw Kestrel::CGeneralHandleException<Kestrel::CChannel>("empty Handle cannot be dereferenced"); }},
        {"other", [] { throw std::runtime_error("snapshot failed"); }},
    };
    for (const auto& thrower : throws)
    {
        SCOPED_TRACE(thrower.first);
        CScriptedLoader loader;
        loader.step = [&](int number) {
            if (number == 1)
            {
                thrower.second();
            }
        };
        for (int i = 0; i < 3; ++i)
        {
            Request(loader);
        }
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return loader.Served() == 3; }));
        ASSERT_TRUE(Ended(loader)) << "the running mark is cleared at the end";
        Request(loader);
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return loader.Served() == 4; })) << "a new run serves it";
        EXPECT_TRUE(Ended(loader));
        EXPECT_EQ(loader.PendingCount(), 0);
    }
}

// A request right after a stop, while the worker still serves, returns at once and is served.
TEST(LoadPicThreadTest, ARequestAfterAStopNeverWaitsForTheWorker)
{
    auto* loader = new CScriptedLoader;
    CGate gate;
    loader->step = [&](int number) {
        if (number == 1)
        {
            gate.Hold();
        }
    };
    Request(*loader);
    ASSERT_TRUE(gate.WaitEntered());
    loader->stop();
    KestrelTest::CFlag returned;
    std::thread requester([&] {
        Request(*loader);
        returned.Set();
    });
    const bool quick = returned.WaitFor(std::chrono::milliseconds(10000));
    EXPECT_TRUE(quick) << "the request waited for the busy worker";
    gate.Open();
    if (!quick)
    {
        requester.detach();  // a deadlock cannot be undone; leave it to the process's end
        return;
    }
    requester.join();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return loader->Served() == 2; }));
    EXPECT_TRUE(Ended(*loader));
    delete loader;
}

// A stop with requests queued: the current one finishes, the rest wait for the next run.
TEST(LoadPicThreadTest, AStopLeavesQueuedRequestsForTheNextRun)
{
    CScriptedLoader loader;
    CGate gate;
    loader.step = [&](int number) {
        if (number == 1)
        {
            gate.Hold();
        }
    };
    Request(loader);
    ASSERT_TRUE(gate.WaitEntered());
    for (int i = 0; i < 9; ++i)
    {
        Request(loader);
    }
    loader.stop();
    gate.Open();
    ASSERT_TRUE(Ended(loader));
    EXPECT_EQ(loader.Served(), 1);
    EXPECT_EQ(loader.PendingCount(), 9);
    Request(loader);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return loader.Served() == 11; }));
    EXPECT_TRUE(Ended(loader));
}
