/*
 * Checks when singletons are created, by whom, and in what order they go. Racing first calls must
 * construct one object and hand out only the finished one; a constructor that throws must leave
 * the next call free to try again. The order of deletion is tested in a child program, because it
 * shows only at process exit.
 */
#include "Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "UiSingleton.h"

namespace {
// The tag makes separate types with separate counters, so the tests of the two singleton templates
// do not share a count.
template <int Tag>
struct RacedOnce
{
    RacedOnce()
    {
        ++s_constructed;
        // Widen the window in which other threads find the object missing.
        for (int i = 0; i < 200; ++i)
        {
            std::this_thread::yield();
        }
        // Set last, after the slow loop: a thread that received the pointer too early would read 0
        // instead of 42.
        m_ready = 42;
    }
    int m_ready = 0;
    static std::atomic<int> s_constructed;
};
template <int Tag>
std::atomic<int> RacedOnce<Tag>::s_constructed{0};

// Holds 16 threads at a flag so that their first calls fall close together. Both vectors get their
// full size before the threads start, and each thread writes only its own index, so they need no
// lock.
template <typename Getter>
void RaceFirstCall(Getter getter, std::vector<void*>* seen, std::vector<int>* ready)
{
    const int threads = 16;
    std::atomic<bool> go{false};
    seen->assign(threads, nullptr);
    ready->assign(threads, 0);
    std::vector<std::thread> pool;
    for (int i = 0; i < threads; ++i)
    {
        pool.emplace_back([&, i] {
            while (!go.load(std::memory_order_acquire))
            {
                std::this_thread::yield();
            }
            auto* object = getter();
            (*seen)[i] = object;
            (*ready)[i] = object->m_ready;
        });
    }
    go.store(true, std::memory_order_release);
    for (auto& t : pool)
    {
        t.join();
    }
}

TEST(SingletonTest, RacingFirstCallsConstructOnceAndSeeTheFinishedObject)
{
    std::vector<void*> seen;
    std::vector<int> ready;
    RaceFirstCall([] { return Kestrel::CSingleton<RacedOnce<0>>::Instance(); }, &seen, &ready);
    EXPECT_EQ(RacedOnce<0>::s_constructed.load(), 1);
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(ready[i], 42);
    }
    EXPECT_EQ(Kestrel::CSingleton<RacedOnce<0>>::Instance(), seen[0]);
}

TEST(SingletonTest, UiSingletonRacingFirstCallsConstructOnce)
{
    std::vector<void*> seen;
    std::vector<int> ready;
    RaceFirstCall([] { return CUiSingleton<RacedOnce<1>>::Instance(); }, &seen, &ready);
    EXPECT_EQ(RacedOnce<1>::s_constructed.load(), 1);
    for (size_t i = 0; i < seen.size(); ++i)
    {
        EXPECT_EQ(seen[i], seen[0]);
        EXPECT_EQ(ready[i], 42);
    }
}

struct FailsFirst
{
    FailsFirst()
    {
        // Only the first attempt finds 0 and throws. The increment comes before the throw, so the
        // failed attempt is counted.
        if (s_attempts++ == 0)
        {
            throw std::runtime_error("first construction fails");
        }
    }
    static int s_attempts;
};
int FailsFirst::s_attempts = 0;

struct UiFailsFirst
{
    UiFailsFirst()
    {
        if (s_attempts++ == 0)
        {
            throw std::runtime_error("first construction fails");
        }
    }
    static int s_attempts;
};
int UiFailsFirst::s_attempts = 0;

TEST(SingletonTest, ThrowingConstructorLetsTheNextCallTryAgain)
{
    EXPECT_THROW(Kestrel::CSingleton<FailsFirst>::Instance(), std::runtime_error);
    FailsFirst* object = nullptr;
    ASSERT_NO_THROW(object = Kestrel::CSingleton<FailsFirst>::Instance());
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(Kestrel::CSingleton<FailsFirst>::Instance(), object);
    // Three calls but two constructions: the first threw, the second made the object and the third
    // returned it.
    EXPECT_EQ(FailsFirst::s_attempts, 2);

    EXPECT_THROW(CUiSingleton<UiFailsFirst>::Instance(), std::runtime_error);
    EXPECT_NE(CUiSingleton<UiFailsFirst>::Instance(), nullptr);
    EXPECT_EQ(UiFailsFirst::s_attempts, 2);
}

struct Flaky
{
    Flaky()
    {
        if (s_fail)
        {
            throw std::runtime_error("no");
        }
    }
    static bool s_fail;
};
bool Flaky::s_fail = true;

// After a failed attempt another thread can take the creation lock and create the object.
TEST(SingletonTest, FailedConstructionReleasesTheCreationLock)
{
    EXPECT_THROW(Kestrel::CSingleton<Flaky>::Instance(), std::runtime_error);
    Flaky::s_fail = false;
    Flaky* other = nullptr;
    // A different thread is needed, since a lock left behind by the failed attempt might still
    // admit its own thread. Flaky::s_fail is changed before the thread starts, so the thread sees
    // the new value.
    std::thread t([&] { other = Kestrel::CSingleton<Flaky>::Instance(); });
    t.join();
    EXPECT_NE(other, nullptr);
}

struct Holder : CObjectSingleton<Holder>
{
};

TEST(SingletonTest, ObjectSingletonIsNullUntilStored)
{
    // The pointer is only a place to store an object made elsewhere: nothing is created on first
    // access. The test clears it again at the end, since it would otherwise outlast the local
    // holder it points to.
    EXPECT_EQ(CObjectSingleton<Holder>::m_sInstance, nullptr);
    Holder h;
    Holder::m_sInstance = &h;
    EXPECT_EQ(CObjectSingleton<Holder>::m_sInstance, &h);
    Holder::m_sInstance = nullptr;
}

// A child program uses three singletons in a known order and prints from their destructors at exit;
// the last one deleted finds the earlier-deleted one gone rather than making it again.
TEST(SingletonTest, ExitDeletesInReverseOrderOfFirstUse)
{
    const KestrelTest::ChildOutput child = KestrelTest::RunChild(SINGLETON_EXIT_PROBE);
    ASSERT_TRUE(child.started);
    EXPECT_EQ(child.status, 0);
    // First uses run Second, First, Third, so deletion runs Third, First, Second. The later second
    // use of First does not move it. Second goes last and finds First gone, and no further ~First
    // line follows, so asking did not make a new one.
    EXPECT_EQ(child.text,
              "no Second yet\nused Second\nused First\nused Third\nbye\n~Third\n~First\n~Second First gone\n");
}
}  // namespace
