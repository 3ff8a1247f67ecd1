#include "DeferredDeletion.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "TestSupport.h"

namespace Kestrel {
namespace {
// A step that runs until the test opens its gate.
class CGate
{
public:
    std::function<void()> Step()
    {
        return [this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_opened.wait(lock, [this] { return m_open; });
        };
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// A blocked step holds its key and holds up no other step; a ticket without a step, or whose step
// threw, ends like one that ran.
TEST(DeferredDeletionTest, EachStepRunsOnItsOwnAndHoldsItsKeyUntilItEnds)
{
    CDeferredDeletion deletions;
    CGate gate;
    const uint64_t slow = deletions.Reserve("address 127.0.0.1:8000");
    EXPECT_TRUE(deletions.IsHeld("address 127.0.0.1:8000"));
    deletions.Post(slow, gate.Step());
    deletions.Post(slow, nullptr);  // a ticket with a step keeps it

    std::atomic<bool> ran{false};
    const uint64_t quick = deletions.Reserve("id KX-1");
    deletions.Post(quick, [&] { ran = true; });
    const uint64_t throwing = deletions.Reserve(std::string());
    deletions.Post(throwing, [] { throw std::runtime_error("gone"); });
    const uint64_t empty = deletions.Reserve("id KX-2");
    deletions.Post(empty, nullptr);

    ASSERT_TRUE(KestrelTest::WaitFor([&] { return deletions.Pending() == 1; }));
    EXPECT_TRUE(ran.load());
    EXPECT_FALSE(deletions.IsHeld("id KX-1"));
    EXPECT_FALSE(deletions.IsHeld("id KX-2"));
    EXPECT_FALSE(deletions.IsHeld(std::string()));
    EXPECT_TRUE(deletions.IsHeld("address 127.0.0.1:8000"));
    gate.Open();
    deletions.WaitIdle();
    EXPECT_EQ(0u, deletions.Pending());
    EXPECT_FALSE(deletions.IsHeld("address 127.0.0.1:8000"));
}
}  // namespace
}  // namespace Kestrel
