/*
 * Checks when the daily synchronisation falls due and how the worker thread acts on it. A table
 * drives the static IsDue directly with pairs of clock samples, and a separate test covers an hour
 * that local time repeats. The remaining tests run a real worker on a hand-moved clock and a
 * scripted source, and read the outcome from the source's call count and from an observer. Those
 * tests depend on each clock move being sampled by the worker before the next check is made.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "StringResource.h"
#include "SyncTimeMgr.h"
#include "SyncTimeTestSupport.h"
#include "TestSupport.h"
#include "TimingSupport.h"

namespace synctimetest {
namespace {
using Kestrel::CSyncTimeMgr;

// Only the name is filled in, as the tests compare device lists by name.
Kestrel::tagDeviceData Row(const char* name)
{
    Kestrel::tagDeviceData row;
    Kestrel::CopyToField(row.Name, name);
    return row;
}

struct DueCase
{
    const char* name;
    const char* setting;
    // The earlier sample is outside the span: with previous at 12:00:00, a 12:00:00 setting no
    // longer fires.
    time_t previous;
    // The later sample is inside the span: going from 11:59:59 to 12:00:00 fires at once.
    time_t now;
    bool firedBefore;  // the moment of `now`'s day was served already
    bool expected;
};

void PrintTo(const DueCase& c, std::ostream* out)
{
    *out << c.name;
}

class SyncTimeDueTest : public ::testing::TestWithParam<DueCase>
{
};

TEST_P(SyncTimeDueTest, FiresOnceWhenTheTimeWasPassed)
{
    const DueCase& c = GetParam();
    // -1 stands for no moment served yet. IsDue takes this variable by reference and writes the
    // served moment into it, which is why the repeated call below answers false.
    time_t lastFired = c.firedBefore ? At(10, 12, 0, 0) : -1;
    EXPECT_EQ(c.expected, CSyncTimeMgr::IsDue(c.setting, c.previous, c.now, lastFired));
    if (c.expected)
    {
        // The same moment is never served twice.
        EXPECT_FALSE(CSyncTimeMgr::IsDue(c.setting, c.previous, c.now, lastFired));
    }
}

// The rows with a malformed setting span a whole day or more, so they fail only because the text
// is refused and not because the time was missed. For 24:00:00 the span runs into day 11, since
// mktime would turn that hour into midnight of the next day, and for 12:60:00 it covers 13:00.
INSTANTIATE_TEST_SUITE_P(
    Table, SyncTimeDueTest,
    ::testing::Values(DueCase{"exact_second", "12:00:00", At(10, 11, 59, 59), At(10, 12, 0, 0), false, true},
                      DueCase{"passed_between_samples", "12:00:00", At(10, 11, 59, 59), At(10, 12, 0, 2), false, true},
                      DueCase{"clock_stepped_over", "12:00:00", At(10, 9, 0, 0), At(10, 15, 0, 0), false, true},
                      DueCase{"not_yet", "12:00:00", At(10, 11, 59, 58), At(10, 11, 59, 59), false, false},
                      DueCase{"already_behind", "12:00:00", At(10, 12, 0, 0), At(10, 12, 0, 1), false, false},
                      DueCase{"served_that_day", "12:00:00", At(10, 11, 0, 0), At(10, 12, 30, 0), true, false},
                      DueCase{"before_midnight_seen_after", "23:59:59", At(10, 23, 59, 58), At(11, 0, 0, 1), false,
                              true},
                      DueCase{"midnight", "00:00:00", At(10, 23, 59, 59), At(11, 0, 0, 0), false, true},
                      DueCase{"clock_went_back", "12:00:00", At(10, 12, 0, 5), At(10, 11, 0, 0), false, false},
                      DueCase{"empty_setting", "", At(10, 0, 0, 0), At(10, 23, 59, 59), false, false},
                      DueCase{"no_seconds", "12:00", At(10, 0, 0, 0), At(10, 23, 59, 59), false, false},
                      DueCase{"one_digit_hour", "9:00:00", At(10, 0, 0, 0), At(10, 23, 59, 59), false, false},
                      DueCase{"hour_24", "24:00:00", At(10, 0, 0, 0), At(11, 23, 59, 59), false, false},
                      DueCase{"minute_60", "12:60:00", At(10, 0, 0, 0), At(10, 23, 59, 59), false, false},
                      DueCase{"letters", "ab:cd:ef", At(10, 0, 0, 0), At(10, 23, 59, 59), false, false},
                      DueCase{"dashes", "12-00-00", At(10, 0, 0, 0), At(10, 23, 59, 59), false, false}),
    [](const ::testing::TestParamInfo<DueCase>& info) { return std::string(info.param.name); });

// 02:30 of 2026-10-25 comes twice in Berlin: the synchronisation runs at its first pass and not
// again at the second, whatever the C library converted before.
TEST(SyncTimeDueRepeatedHour, FiresAtTheFirstPassOnly)
{
    // At() must not be called in this test: it sets TZ to UTC for the whole process and would undo
    // the zone chosen here.
    KestrelTest::CScopedTimeZone zone("Europe/Berlin");
    // 00:30 UTC, which is 02:30 summer time. One hour later the clocks have gone back and show
    // 02:30 again.
    const time_t firstPass = 1792888200;
    const time_t secondPass = firstPass + 3600;
    // December lies in winter time and July in summer time. With tm_isdst at -1 the C library
    // picks one of the two readings of 02:30, and an earlier conversion may sway it, so both are
    // tried.
    for (const int primerMonth : {12, 7})
    {
        KestrelTest::PrimeMktime(2026, primerMonth);
        time_t lastFired = -1;
        EXPECT_TRUE(CSyncTimeMgr::IsDue("02:30:00", firstPass - 1, firstPass, lastFired)) << primerMonth;
        // The stored moment must be the first reading, not merely some 02:30, or the second pass
        // would look like a new moment.
        EXPECT_EQ(lastFired, firstPass) << primerMonth;
        KestrelTest::PrimeMktime(2026, primerMonth);
        EXPECT_FALSE(CSyncTimeMgr::IsDue("02:30:00", secondPass - 1, secondPass, lastFired)) << primerMonth;
        EXPECT_EQ(lastFired, firstPass) << primerMonth;
    }
}

class SyncTimeWorkerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_clock = std::make_shared<ManualClock>();
        m_source = std::make_shared<ScriptedSource>();
        m_sync = std::make_unique<CSyncTimeMgr>();
        m_sync->SetClock(m_clock);
        m_sync->SetSource(m_source);
        m_observer = std::make_unique<SyncObserver>(m_sync.get());
    }
    void TearDown() override
    {
        m_sync->UninitSyncTimeMgr();
        // The observer unregisters from the manager in its destructor, so it has to go while the
        // manager still exists, and after the worker has stopped notifying.
        m_observer.reset();
        m_sync.reset();
    }
    // Starts the worker with the clock at `now` and waits for its first samples.
    void StartAt(time_t now)
    {
        // The clock is set before the worker exists; otherwise its first sample could be the
        // initial 0 and the jump to the test's time would cross a due moment.
        m_clock->Put(now);
        m_sync->InitSyncTimeMgr();
        ASSERT_TRUE(m_clock->Set(now));
    }

    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<ScriptedSource> m_source;
    std::unique_ptr<CSyncTimeMgr> m_sync;
    std::unique_ptr<SyncObserver> m_observer;
};

TEST_F(SyncTimeWorkerTest, NoonPassingSynchronisesOnceAndTellsBothLists)
{
    m_source->SetResult({Row("cam-1"), Row("cam-2")}, {Row("offline")});
    StartAt(At(10, 11, 59, 58));
    ASSERT_TRUE(m_clock->Set(At(10, 11, 59, 59)));
    EXPECT_EQ(0, m_source->Calls());
    for (int second = 0; second <= 5; ++second)
    {
        // Each step waits for two samples, so a repeated synchronisation in any of these six
        // seconds would show in the count.
        ASSERT_TRUE(m_clock->Set(At(10, 12, 0, second)));
    }
    EXPECT_EQ(1, m_source->Calls());
    EXPECT_EQ(std::vector<int>{Kestrel::SyncTimeState::SYNC_FINISHED}, m_observer->States());
    EXPECT_EQ((std::vector<std::string>{"cam-1", "cam-2"}), Names(m_observer->Succeeded()));
    EXPECT_EQ(std::vector<std::string>{"offline"}, Names(m_observer->Failed()));
    EXPECT_EQ((std::vector<std::string>{"cam-1", "cam-2"}), Names(m_sync->GetLastSuccDeviceDatas()));
    EXPECT_EQ(std::vector<std::string>{"offline"}, Names(m_sync->GetLastFailDeviceDatas()));
}

// A sample that misses the exact second, or a clock set back over the time, neither skips nor
// repeats a day.
TEST_F(SyncTimeWorkerTest, MissedSecondOrClockStepNeverSkipsNorRepeatsADay)
{
    StartAt(At(10, 11, 59, 59));
    ASSERT_TRUE(m_clock->Set(At(10, 12, 0, 3)));
    EXPECT_EQ(1, m_source->Calls());
    // Going back to 11:59:00 makes the next step cross noon of day 10 again; only the remembered
    // moment holds the second call back.
    ASSERT_TRUE(m_clock->Set(At(10, 11, 59, 0)));
    ASSERT_TRUE(m_clock->Set(At(10, 12, 0, 30)));
    EXPECT_EQ(1, m_source->Calls());
    ASSERT_TRUE(m_clock->Set(At(11, 11, 59, 59)));
    ASSERT_TRUE(m_clock->Set(At(11, 12, 0, 2)));
    EXPECT_EQ(2, m_source->Calls());
    EXPECT_EQ(2u, m_observer->States().size());
}

TEST_F(SyncTimeWorkerTest, SwitchedOffAtStartRunsOnlyOnceStarted)
{
    m_source->SetSwitch(false);
    // The clock stands on the due second itself and is not moved before the first call, so
    // starting in that very second must count as reaching it.
    m_clock->Put(At(10, 12, 0, 0));
    m_sync->InitSyncTimeMgr();
    // Nothing runs: starting now succeeds (it would refuse a running worker).
    EXPECT_EQ(0, m_clock->Samples());
    // The switch is still off here: it governs the start made by InitSyncTimeMgr, not an explicit
    // one.
    EXPECT_TRUE(m_sync->StartSyncTime());
    EXPECT_FALSE(m_sync->StartSyncTime());
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_source->Calls() == 1; }));
    m_sync->StopSyncTime();
    // The restart finds the clock at 12:00:00 again. The count stays at 1, so the served moment
    // has to survive stopping the worker.
    EXPECT_TRUE(m_sync->StartSyncTime());
    ASSERT_TRUE(m_clock->Set(At(10, 12, 0, 1)));
    EXPECT_EQ(1, m_source->Calls());
}

TEST_F(SyncTimeWorkerTest, ChangedSettingAppliesAtTheNextCycleAndEmptyListsAreTold)
{
    StartAt(At(10, 12, 30, 0));
    // The default 12:00:00 is already past, so only the new text can cause a call. At 12:30:05 it
    // is not reached yet, at 12:30:10 it is.
    m_source->SetTime("12:30:10");
    ASSERT_TRUE(m_clock->Set(At(10, 12, 30, 5)));
    EXPECT_EQ(0, m_source->Calls());
    ASSERT_TRUE(m_clock->Set(At(10, 12, 30, 10)));
    EXPECT_EQ(1, m_source->Calls());
    EXPECT_EQ(std::vector<int>{Kestrel::SyncTimeState::SYNC_FINISHED}, m_observer->States());
    EXPECT_TRUE(m_observer->Succeeded().empty());
    EXPECT_TRUE(m_observer->Failed().empty());
}
}  // namespace
}  // namespace synctimetest
