// Preview cycling: paging, steps, temporary previews and list changes, with the clock and the pause of
// each turn in the test's hands.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "PreviewCycle.h"
#include "TalkTestSupport.h"

namespace {
using namespace Kestrel;

// A pane that records the entry of every start and starts nothing.
class CPagePane : public CPreviewStream
{
public:
    // Shutdown has to run here, while the lock and the handle still exist and BeforPreview still
    // leads to this class. By the time the base destructor runs, both are gone.
    ~CPagePane() override { Shutdown(); }
    // Returning false calls the start off, but only after the bound entry has been noted. Tests
    // can thus count starts without any video running.
    bool BeforPreview() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_last = GetStream();
        ++m_starts;
        return false;
    }
    // Read under the lock because the cycle's thread may be starting the pane at the same time.
    CHandle<CStream> Last()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_last;
    }
    int Starts()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_starts;
    }

private:
    std::mutex m_lock;
    CHandle<CStream> m_last;
    int m_starts = 0;
};

// The pause of each turn: the thread waits there until the test lets it make one more turn.
class CGate
{
public:
    // A turn is counted on arrival at the pause, so everything the thread did before it is
    // finished once the count has risen. Each permit is used up by one pass, while an open gate
    // lets all passes through.
    void Pause()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_turns;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open || m_allowed > 0; });
        if (m_allowed > 0)
        {
            --m_allowed;
        }
    }
    // Lets one turn run and waits until it is done; false when it did not come in time.
    bool Step()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The count is read under the same lock that grants the permit, so the next arrival cannot
        // slip in between. With the thread waiting at count 1, the permit lets it run one turn,
        // and its return to the pause makes the count 2, which ends the wait.
        const int turns = m_turns;
        ++m_allowed;
        m_changed.notify_all();
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_turns > turns; });
    }
    // Compares with an absolute count, unlike Step, so it returns at once if the thread has
    // already arrived.
    bool WaitTurns(int turns)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(5), [&] { return m_turns >= turns; });
    }
    // There is no way to close the gate again: from here on the thread runs without stopping at
    // the pause.
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_turns = 0;
    // Permits granted by Step and not yet used.
    int m_allowed = 0;
    bool m_open = false;
};

class PreviewCycleTest : public talktest::DevicesTest
{
protected:
    void SetUp() override
    {
        talktest::DevicesTest::SetUp();
        m_entries = {m_camEntry1, m_camEntry2};
        // Channels 2 to 9 add eight entries to the two from the base class. The ten entries make
        // two full pages of four and a rest of two, which tests the wrap.
        for (uint32_t c = 2; c < 10; ++c)
        {
            m_entries.push_back(m_group->CreateStream(m_cam->GetChannel(c), 0));
            ASSERT_FALSE(m_entries.back().IsEmpty());
        }
        // The cycle gets its clock and its pause from the test, so dwell times pass by changing
        // m_now and no test has to wait for real seconds.
        m_cycle = std::make_unique<CPreviewStreamCycle>([this] { return m_now.load(); }, [this] { m_gate.Pause(); });
        for (int i = 0; i < 4; ++i)
        {
            m_panes.push_back(std::make_unique<CPagePane>());
            // The addresses of four plain integers serve as window handles; they need only differ
            // from each other.
            m_windows.push_back(&m_windowIds[i]);
        }
    }
    void TearDown() override
    {
        // The gate opens first, so that a thread held there can run on and end. The panes go after
        // the cycle, which was given plain pointers to them.
        m_gate.Open();
        m_cycle.reset();
        m_panes.clear();
        talktest::DevicesTest::TearDown();
    }
    std::vector<CPreviewStream*> Panes(size_t count)
    {
        std::vector<CPreviewStream*> out;
        for (size_t i = 0; i < count; ++i)
        {
            out.push_back(m_panes[i].get());
        }
        return out;
    }
    // Returns once the thread has reached its first pause, so the first page is already in place.
    // The default dwell of 20 is the shortest that SetParams accepts.
    bool Start(size_t entries, unsigned dwell = 20)
    {
        std::vector<CHandle<CStream>> list(m_entries.begin(), m_entries.begin() + static_cast<std::ptrdiff_t>(entries));
        return m_cycle->SetParams(m_windows, Panes(4), list, dwell) && m_cycle->StartCycle() && m_gate.WaitTurns(1);
    }
    // The entry index each window shows (-1 for none).
    std::vector<int> Page()
    {
        std::vector<int> out;
        for (auto& pane : m_panes)
        {
            const CHandle<CStream> shown = pane->GetStream();
            int index = -1;
            for (size_t i = 0; i < m_entries.size(); ++i)
            {
                // An entry outside the ten, such as the PTZ one, matches nothing and also gives
                // -1, so -1 does not prove that a window is empty.
                index = m_entries[i] == shown ? static_cast<int>(i) : index;
            }
            out.push_back(index);
        }
        return out;
    }

    // Atomic because the test changes it while the cycle's thread reads it as the clock.
    std::atomic<int64_t> m_now{1000};
    CGate m_gate;
    std::unique_ptr<CPreviewStreamCycle> m_cycle;
    std::vector<std::unique_ptr<CPagePane>> m_panes;
    int m_windowIds[4] = {};
    std::vector<void*> m_windows;
    std::vector<CHandle<CStream>> m_entries;
};

typedef std::vector<int> Shown;

TEST_F(PreviewCycleTest, ParametersAreChecked)
{
    std::vector<CHandle<CStream>> list(m_entries.begin(), m_entries.begin() + 3);
    EXPECT_FALSE(m_cycle->SetParams(m_windows, Panes(4), list, 19));
    // None of the refused parameters may be kept, so at this point there is nothing to start.
    EXPECT_FALSE(m_cycle->StartCycle());
    EXPECT_FALSE(m_cycle->SetParams(m_windows, Panes(3), list, 20)) << "a pane per window";
    EXPECT_FALSE(m_cycle->SetParams({}, {}, list, 20));
    EXPECT_FALSE(m_cycle->SetParams(m_windows, Panes(4), {}, 20));
    EXPECT_FALSE(m_cycle->NextCycle()) << "not running";
    EXPECT_TRUE(m_cycle->SetParams(m_windows, Panes(4), list, 20));
    ASSERT_TRUE(m_cycle->StartCycle());
    EXPECT_FALSE(m_cycle->SetParams(m_windows, Panes(4), list, 30)) << "refused while running";
}

TEST_F(PreviewCycleTest, ShortListIsShownOnceAndStays)
{
    ASSERT_TRUE(Start(3));
    EXPECT_EQ(Page(), Shown({0, 1, 2, -1}));
    EXPECT_EQ(m_panes[3]->Starts(), 0) << "the fourth window stays empty";
    // Far more than the dwell of 20 passes, so only the fact that three entries fit into four
    // windows keeps the page.
    m_now += 100;
    ASSERT_TRUE(m_gate.Step());
    EXPECT_EQ(m_panes[0]->Starts(), 1) << "no paging when the list fits";
}

TEST_F(PreviewCycleTest, LongListPagesAfterTheDwell)
{
    ASSERT_TRUE(Start(10));
    EXPECT_EQ(Page(), Shown({0, 1, 2, 3}));
    m_now += 20;
    ASSERT_TRUE(m_gate.Step());
    EXPECT_EQ(Page(), Shown({0, 1, 2, 3})) << "the dwell must be exceeded";
    m_now += 1;
    ASSERT_TRUE(m_gate.Step());
    EXPECT_EQ(Page(), Shown({4, 5, 6, 7}));
    m_now += 21;
    ASSERT_TRUE(m_gate.Step());
    // The third page has two entries left and fills the other windows from the front of the list.
    EXPECT_EQ(Page(), Shown({8, 9, 0, 1}));
    // The call only notes the step; the page changes in the next turn, without the clock moving.
    // One page back from 8 starts at 4.
    ASSERT_TRUE(m_cycle->PrevCycle());
    ASSERT_TRUE(m_gate.Step());
    EXPECT_EQ(Page(), Shown({4, 5, 6, 7}));
    m_now += 21;
    ASSERT_TRUE(m_gate.Step());
    EXPECT_EQ(Page(), Shown({8, 9, 0, 1}));
    m_now += 21;
    ASSERT_TRUE(m_gate.Step());
    // The page before ended on entry 1, so this one starts at 2 and not at 0. Pages go on from
    // where they stopped.
    EXPECT_EQ(Page(), Shown({2, 3, 4, 5}));
    EXPECT_EQ(m_panes[0]->Last(), m_entries[2]) << "each window's pane was started on its entry";
}

TEST_F(PreviewCycleTest, StepPressesAddUp)
{
    ASSERT_TRUE(Start(10));
    ASSERT_TRUE(m_cycle->NextCycle());
    ASSERT_TRUE(m_cycle->NextCycle());
    ASSERT_TRUE(m_cycle->NextCycle());
    ASSERT_TRUE(m_gate.Step());
    // Three steps of four entries lead from 0 to 12, which wraps to 2 in a list of ten.
    EXPECT_EQ(Page(), Shown({2, 3, 4, 5})) << "three pages at once";
}

TEST_F(PreviewCycleTest, TemporaryPreviewUntilTheNextPage)
{
    ASSERT_TRUE(Start(10));
    // Its address belongs to none of the cycle's windows, so the preview is refused and the page
    // stays.
    int elsewhere = 0;
    EXPECT_FALSE(m_cycle->TemporaryPreview(m_ptzEntry, &elsewhere));
    EXPECT_EQ(Page(), Shown({0, 1, 2, 3}));
    EXPECT_FALSE(m_cycle->TemporaryPreview(CHandle<CStream>(), m_windows[1]));
    // Unlike a page step this takes effect within the call, so the pane is checked without letting
    // a turn run.
    ASSERT_TRUE(m_cycle->TemporaryPreview(m_ptzEntry, m_windows[1]));
    EXPECT_EQ(m_panes[1]->GetStream(), m_ptzEntry);
    EXPECT_EQ(m_panes[1]->Last(), m_ptzEntry);
    m_now += 21;
    ASSERT_TRUE(m_gate.Step());
    EXPECT_EQ(Page(), Shown({4, 5, 6, 7}));
}

TEST_F(PreviewCycleTest, InsertAndRemoveMoveTheCursor)
{
    ASSERT_TRUE(Start(6));
    EXPECT_TRUE(m_cycle->IsStreamInCycle(m_entries[5]));
    EXPECT_FALSE(m_cycle->IsStreamInCycle(m_ptzEntry));
    // Before the cursor (index 3): the page goes on from the same entry.
    ASSERT_TRUE(m_cycle->InsertStream(m_ptzEntry, 1));
    EXPECT_EQ(m_cycle->GetAllStreams().size(), 7u);
    // The insertion moved the cursor from 3 to 4, still on entry 3. Entry 2 now lies at index 3,
    // before the cursor, so removing it brings the cursor back to 3.
    ASSERT_TRUE(m_cycle->RemoveStream(m_entries[2]));
    EXPECT_EQ(m_panes[2]->GetStream(), m_entries[2]) << "still bound, but stopped";
    ASSERT_TRUE(m_cycle->RemoveStream(m_fisheyeEntry)) << "not in the list: nothing to do";
    m_now += 21;
    ASSERT_TRUE(m_gate.Step());
    // The list is 0, ptz, 1, 3, 4, 5 and the cursor on 3: the next page starts at 4.
    EXPECT_EQ(Page(), Shown({4, 5, 0, -1}));
    // The fourth window wraps to index 1 of the list, the inserted PTZ entry. Page() reports it as
    // -1, so it is compared directly.
    EXPECT_EQ(m_panes[3]->GetStream(), m_ptzEntry);
}

TEST_F(PreviewCycleTest, RemovingTheLastEntryStopsTheCycle)
{
    ASSERT_TRUE(Start(2));
    ASSERT_TRUE(m_cycle->RemoveStream(m_entries[0]));
    ASSERT_TRUE(m_cycle->NextCycle());  // a step still pending when the list empties
    // Removing the last entry ends the cycle, which needs its thread to get past the pause. From
    // here on the test no longer controls single turns.
    m_gate.Open();
    ASSERT_TRUE(m_cycle->RemoveStream(m_entries[1]));
    EXPECT_FALSE(m_cycle->IsRunning());
    // With the cycle stopped, a new step is refused, as it is before a start.
    EXPECT_FALSE(m_cycle->NextCycle());
    EXPECT_TRUE(m_cycle->GetAllStreams().empty());
}
}  // namespace
