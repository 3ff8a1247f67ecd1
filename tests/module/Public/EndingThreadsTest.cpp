#include "EndingThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "TestSupport.h"

namespace Kestrel {
namespace {
// A step handed over blocks neither its caller nor another step, and a wait for all ends only once
// the blocked one has.
TEST(EndingThreadsTest, AStepRunsOffItsCallerAndTheWaitForAllEndsOnlyWithIt)
{
    std::mutex mutex;
    std::condition_variable opened;
    bool open = false;
    std::atomic<bool> slowEnded{false};
    std::thread::id slowThread;
    const std::thread::id caller = std::this_thread::get_id();
    CEndingThreads::Hand([&] {
        std::unique_lock<std::mutex> lock(mutex);
        slowThread = std::this_thread::get_id();
        opened.wait(lock, [&] { return open; });
        slowEnded = true;
    });
    std::atomic<bool> quickRan{false};
    CEndingThreads::Hand([&] { quickRan = true; });
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return quickRan.load() && CEndingThreads::Pending() == 1; }));

    std::future<void> waiting = std::async(std::launch::async, [] { CEndingThreads::WaitAll(); });
    EXPECT_EQ(std::future_status::timeout, waiting.wait_for(std::chrono::milliseconds(50)));
    {
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_NE(caller, slowThread);
        open = true;
        opened.notify_all();
    }
    waiting.get();
    EXPECT_TRUE(slowEnded.load());
    EXPECT_EQ(0u, CEndingThreads::Pending());
}

// What a step holds is freed on the step's thread, also when the step ends before the hand-over
// returns (a copy kept by the caller freed it there: a worker joined on the GUI thread). Earlier
// steps ended but not yet joined make the hand-over slower than the step.
TEST(EndingThreadsTest, WhatAStepHoldsIsFreedOnItsThreadEvenWhenItEndsFirst)
{
    struct CProbe
    {
        std::atomic<int>& onCaller;
        std::thread::id caller;
        ~CProbe() { onCaller += std::this_thread::get_id() == caller ? 1 : 0; }
    };
    std::atomic<int> onCaller{0};
    for (int round = 0; round < 40; ++round)
    {
        for (int i = 0; i < 20; ++i)
        {
            CEndingThreads::Hand([] {});
        }
        ASSERT_TRUE(KestrelTest::WaitFor([] { return CEndingThreads::Pending() == 0; }));
        std::shared_ptr<CProbe> probe(new CProbe{onCaller, std::this_thread::get_id()});
        CEndingThreads::Hand([probe = std::move(probe)] {});
        ASSERT_TRUE(KestrelTest::WaitFor([] { return CEndingThreads::Pending() == 0; }));
    }
    CEndingThreads::WaitAll();
    EXPECT_EQ(0, onCaller.load()) << "a step's hold was freed by its caller";
}

std::string ProbeOutput(const std::string& mode)
{
    const KestrelTest::ChildOutput child = KestrelTest::RunChild(std::string(ENDING_THREADS_EXIT_PROBE) + " " + mode);
    if (!child.started)
    {
        return "no probe";
    }
    return child.status == 0 ? child.text : child.text + "exit failed\n";
}

// A step still running when main ends is waited for before the singletons go: with an application
// object as it is destroyed, without one at the latest before the singletons used before it.
TEST(EndingThreadsTest, AStepOutlastingMainEndsBeforeTheSingletonsItUses)
{
    EXPECT_EQ("bye\nstep ended, Sound here\napp gone\n~Sound\n", ProbeOutput("app"));
    EXPECT_EQ("bye\napp gone\nstep ended, Sound here\n~Sound\n", ProbeOutput("plain"));
}
}  // namespace
}  // namespace Kestrel
