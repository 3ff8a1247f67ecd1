/*
 * Tests the log manager's queue, searches and purge against the test database. Log calls queue
 * rows; a worker started by InitLocalLogMgr, or the shutdown call on its own, writes them, and a
 * search sees what has been written. The fixture gives its manager a clock read from m_now, so a
 * test changes the date by assigning that variable. Searches by group go through an injected group
 * source, which the derived fixture fills with two groups sharing a device.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Handle.h"
#include "LocalLogMgr.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

// Stands for no device, channel, group, camera entry or decoder in the calls below; as the group
// of a search it means all groups.
const unsigned kNone = static_cast<unsigned>(-1);
const std::vector<unsigned> kUsers = {1, 2};

// Takes a full year and a month from 1 to 12, and converts in the process's current time zone, so
// the result follows a zone set inside a test.
time_t Local(int year, int month, int day, int hour, int minute, int second)
{
    struct tm fields = {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // A negative value lets mktime decide whether summer time applies; 0 would move a summer date
    // by an hour.
    fields.tm_isdst = -1;
    return mktime(&fields);
}

// A command that holds its batch until released.
class CBlockingCmd : public CLocalLogCmd
{
public:
    CBlockingCmd(std::atomic<bool>& started, std::atomic<bool>& release) : m_started(started), m_release(release) {}
    void Execute() override
    {
        m_started = true;
        // The wait is bounded: after ten seconds the worker goes on even without a release.
        KestrelTest::WaitFor([&] { return m_release.load(); }, std::chrono::milliseconds(10000));
    }

private:
    // Both flags belong to the test that queues the command and must outlive its execution.
    std::atomic<bool>& m_started;
    std::atomic<bool>& m_release;
};

class LocalLogMgrTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        KestrelTest::DbTest::SetUp();
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetLogRetentionTime(7);
        m_now = Local(2024, 3, 15, 10, 0, 0);
        m_mgr = std::make_unique<CLocalLogMgr>();
        // The lambda holds the fixture's pointer, so the manager must not outlive the fixture;
        // TearDown destroys it in time.
        m_mgr->SetClock([this] { return m_now.load(); });
    }
    void TearDown() override
    {
        // The manager goes first, because its purge depends on the retention time kept by the
        // system manager.
        m_mgr.reset();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
    }

    // Writes what is queued without a worker.
    void Flush() { m_mgr->UninitLocalLogMgr(); }

    // The parameter order differs from AddAlarmLog: the time and user come before the type here,
    // and the decoder is last.
    void AddAlarm(unsigned device, unsigned channel, time_t when = 1000, unsigned user = 1,
                  enum tagALarmLog::LogType type = tagALarmLog::MOTION_DETECTION, unsigned decoder = kNone)
    {
        m_mgr->AddAlarmLog(device, channel, kNone, decoder, static_cast<long>(when), type, "content", "details", user);
    }

    int Count(const char* table) { return KestrelTest::CountRows(table); }

    // Atomic because the worker may read the clock while the test thread sets it.
    std::atomic<time_t> m_now{0};
    std::unique_ptr<CLocalLogMgr> m_mgr;
};

TEST_F(LocalLogMgrTest, WorkerWritesQueuedRowsInBatches)
{
    m_mgr->SetPeriod(10);
    m_mgr->InitLocalLogMgr();
    for (int i = 0; i < 50; ++i)
    {
        // These times lie in 1970, far past the seven retained days. The rows last because the
        // deletion at the start came before them and the clock stands still, short of the next
        // midnight.
        m_mgr->AddSystemLog(1000 + i, tagSystemLog::USER_LOGIN, "login", 1);
    }
    m_mgr->AddOperationLog(kNone, kNone, kNone, 1000, tagOperationLog::FIRST_TYPE, "op", 1, false, kNone, false, kNone);
    AddAlarm(3, kNone);
    EXPECT_TRUE(KestrelTest::WaitFor(
        [&] { return Count("TLog_System") == 50 && Count("TLog_Operation") == 1 && Count("TLog_Alarm") == 1; }));
    m_mgr->UninitLocalLogMgr();
}

TEST_F(LocalLogMgrTest, QueuedRowsAreUnseenUntilWrittenAndShutDownWritesThem)
{
    // A period of one minute keeps the worker from writing before the first search runs.
    m_mgr->SetPeriod(60000);
    m_mgr->InitLocalLogMgr();
    m_mgr->AddSystemLog(1000, tagSystemLog::USER_LOGIN, "login", 1);
    std::vector<tagSystemLog> rows;
    m_mgr->FindSystemLogs(rows, tagSystemLog::ALL_TYPES, kUsers, 0, 2000);
    EXPECT_TRUE(rows.empty());

    const auto before = std::chrono::steady_clock::now();
    m_mgr->UninitLocalLogMgr();
    // Five seconds against a period of sixty: shutdown has to wake the worker, not wait for its
    // next cycle.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5)) << "stopping waits for no period";
    m_mgr->FindSystemLogs(rows, tagSystemLog::ALL_TYPES, kUsers, 0, 2000);
    ASSERT_EQ(1u, rows.size());
    EXPECT_STREQ("login", rows[0].Content);
}

TEST_F(LocalLogMgrTest, ProducerIsNotBlockedByASlowBatch)
{
    std::atomic<bool> started{false};
    std::atomic<bool> release{false};
    m_mgr->SetPeriod(10);
    m_mgr->InitLocalLogMgr();
    m_mgr->AddLogCmd(new CBlockingCmd(started, release));
    // The producer may start only once the worker is inside the batch; a row added earlier would
    // say nothing about a slow batch.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return started.load(); }));

    std::atomic<bool> added{false};
    std::thread producer([&] {
        AddAlarm(3, kNone);
        added = true;
    });
    const bool returned = KestrelTest::WaitFor([&] { return added.load(); }, std::chrono::milliseconds(30000));
    release = true;
    // The thread must be joined before its object is destroyed, or the program terminates.
    producer.join();
    EXPECT_TRUE(returned) << "the producer waited for the batch";
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Count("TLog_Alarm") == 1; }));
    m_mgr->UninitLocalLogMgr();
}

TEST_F(LocalLogMgrTest, CommentReachesTheRowAsWritten)
{
    const std::string details(300, 'd');
    m_mgr->AddAlarmLog(3, 30, kNone, kNone, 1000, tagALarmLog::VIDEO_LOSS, "c", details, 1);
    // The callback reports the number of changed rows, here 1 or 0, so -2 still standing at the
    // end would mean that it never ran.
    std::atomic<int> seen{-2};
    std::atomic<int> other{-2};
    m_mgr->SetAlarmLogComment("seen", 3, 30, kNone, kNone, 1000, tagALarmLog::VIDEO_LOSS, details, 1,
                              [&](int changed) { seen = changed; });
    m_mgr->SetAlarmLogComment("other", 3, 30, kNone, kNone, 1000, tagALarmLog::VIDEO_LOSS, details, 2,
                              [&](int changed) { other = changed; });
    // The row and both comments are written in the order they were queued; a comment handled
    // before its row would find nothing to change.
    Flush();
    EXPECT_EQ(1, KestrelTest::CountRows("TLog_Alarm", "Comment = 'seen'"));
    EXPECT_EQ(0, KestrelTest::CountRows("TLog_Alarm", "Comment = 'other'"));
    EXPECT_EQ(seen.load(), 1) << "the writer hands the result back";
    EXPECT_EQ(other.load(), 0) << "another user's comment changed no row";
}

// Adds a group source and seven alarms. Device 12 is in neither group and the last row, at 3000,
// lies past the window of 0 to 2000 that Find uses, so five rows can be found at most.
class AlarmSearchTest : public LocalLogMgrTest
{
protected:
    void SetUp() override
    {
        LocalLogMgrTest::SetUp();
        // Group 1: devices 10 and 11 with channels 100 and 110; group 2: device 10 with
        // channels 100 and 101; camera entry 5 of group 2 is on channel 101.
        CLogGroupSource source;
        source.m_allGroups = [] { return std::vector<unsigned>{1, 2}; };
        source.m_devicesAndChannels = [this](unsigned group, std::vector<unsigned>& devices,
                                             std::vector<unsigned>& channels) {
            // Imitates a group that disappears during a search: the source throws, and the search
            // must return no rows and let no exception out.
            if (m_vanished)
            {
                throw CHandleException("empty Handle cannot be dereferenced");
            }
            if (group == 1)
            {
                // Listed in descending order, so the search cannot count on sorted input.
                devices = {11, 10};
                channels = {110, 100};
                return true;
            }
            if (group == 2)
            {
                devices = {10};
                channels = {100, 101};
                return true;
            }
            return false;
        };
        source.m_streamChannel = [](unsigned group, unsigned stream, unsigned& device, unsigned& channel) {
            if (group != 2 || stream != 5)
            {
                return false;
            }
            device = 10;
            channel = 101;
            return true;
        };
        m_mgr->SetGroupSource(source);
        AddAlarm(10, 100);
        AddAlarm(10, kNone);
        AddAlarm(11, 110);
        AddAlarm(12, 120);
        AddAlarm(10, 101);
        AddAlarm(10, 100, 1000, 2, tagALarmLog::VIDEO_LOSS);
        AddAlarm(10, 100, 3000);
        Flush();
    }

    size_t Find(unsigned group, unsigned stream, const std::vector<unsigned>& users = kUsers,
                enum tagALarmLog::LogType type = tagALarmLog::ALL_TYPES, unsigned maxCount = 100)
    {
        // The three stale rows would show up in the count if a search returned early without
        // clearing its output.
        std::vector<tagALarmLog> rows(3);  // cleared first
        m_mgr->FindAlarmLogs(rows, type, users, group, stream, 0, 2000, maxCount);
        return rows.size();
    }

    bool m_vanished = false;
};

TEST_F(AlarmSearchTest, FiltersByGroupCameraEntryUserAndType)
{
    EXPECT_EQ(5u, Find(kNone, kNone)) << "each row once over groups sharing a device";
    // The device-level row and the three rows on channels 100 and 110 match; the row on channel
    // 101 does not, although group 1 also holds device 10.
    EXPECT_EQ(4u, Find(1, kNone));
    EXPECT_EQ(2u, Find(2, 5)) << "the entry's channel and the device-level row";
    EXPECT_EQ(0u, Find(2, 6));
    EXPECT_EQ(0u, Find(9, kNone));
    EXPECT_EQ(0u, Find(kNone, kNone, {}));
    EXPECT_EQ(1u, Find(kNone, kNone, {2}));
    EXPECT_EQ(1u, Find(kNone, kNone, kUsers, tagALarmLog::VIDEO_LOSS));
    EXPECT_EQ(2u, Find(kNone, kNone, kUsers, tagALarmLog::ALL_TYPES, 2));
    // The source reads this flag on each call, so setting it after SetUp still takes effect.
    m_vanished = true;
    EXPECT_EQ(0u, Find(kNone, kNone));
    EXPECT_EQ(0u, Find(1, kNone));
}

TEST_F(LocalLogMgrTest, DecoderAlarmsOnlyForIllegalAccessOrAllTypes)
{
    // The first row names a decoder and no device, the second a device and no decoder; the decoder
    // search may return only the first.
    AddAlarm(kNone, kNone, 1000, 1, tagALarmLog::ILLEGAL_ACCESS, 4);
    AddAlarm(3, kNone, 1000, 1, tagALarmLog::ILLEGAL_ACCESS);
    Flush();
    std::vector<tagALarmLog> rows(2);
    m_mgr->FindDecoderAlarmLogs(rows, tagALarmLog::ILLEGAL_ACCESS, kUsers, 0, 2000);
    EXPECT_EQ(1u, rows.size());
    m_mgr->FindDecoderAlarmLogs(rows, tagALarmLog::ALL_TYPES, kUsers, 0, 2000);
    EXPECT_EQ(1u, rows.size());
    m_mgr->FindDecoderAlarmLogs(rows, tagALarmLog::MOTION_DETECTION, kUsers, 0, 2000);
    EXPECT_TRUE(rows.empty());
    m_mgr->FindDecoderAlarmLogs(rows, tagALarmLog::ALL_TYPES, {}, 0, 2000);
    EXPECT_TRUE(rows.empty());
}

TEST_F(LocalLogMgrTest, OperationSearchOfAGroupAlsoFindsRowsWithoutAGroup)
{
    const auto add = [&](unsigned group, unsigned stream, long when) {
        m_mgr->AddOperationLog(kNone, group, stream, when, tagOperationLog::FIRST_TYPE, "op", 1, false, kNone, false,
                               kNone);
    };
    add(7, 70, 1000);
    add(7, 71, 1000);
    add(8, 80, 1000);
    add(kNone, kNone, 1000);
    add(kNone, kNone, 2000);  // the end bound counts
    add(7, 70, 2001);
    Flush();
    std::vector<tagOperationLog> rows;
    const auto find = [&](unsigned group, unsigned stream, unsigned maxCount) {
        m_mgr->FindOperationLogs(rows, tagOperationLog::ALL_CATEGORIES, kUsers, group, stream, 1000, 2000, maxCount);
        return rows.size();
    };
    EXPECT_EQ(5u, find(kNone, kNone, 100));
    // Two rows of group 7 plus the two without a group; the row at 2001 is past the end.
    EXPECT_EQ(4u, find(7, kNone, 100));
    EXPECT_EQ(3u, find(7, 70, 100));
    // The cap applies to each of the two queries, the group's and the one for rows without a
    // group, so a cap of 1 can return 2 rows.
    EXPECT_EQ(2u, find(7, kNone, 1)) << "one row of each query";
    m_mgr->FindOperationLogs(rows, tagOperationLog::ALL_CATEGORIES, {}, kNone, kNone, 0, 3000, 100);
    EXPECT_TRUE(rows.empty());
}

TEST_F(LocalLogMgrTest, SystemSearchFiltersTypeUsersAndWindow)
{
    m_mgr->AddSystemLog(1000, tagSystemLog::USER_LOGIN, "in", 1);
    m_mgr->AddSystemLog(1500, tagSystemLog::LOCK, "lock", 2);
    m_mgr->AddSystemLog(1500, tagSystemLog::LOCK, "lock", 3);
    m_mgr->AddSystemLog(999, tagSystemLog::USER_LOGIN, "early", 1);
    Flush();
    std::vector<tagSystemLog> rows;
    m_mgr->FindSystemLogs(rows, tagSystemLog::ALL_TYPES, kUsers, 1000, 1500);
    // User 3's row and the one at 999 drop out, while those exactly at 1000 and 1500 stay: both
    // bounds count.
    EXPECT_EQ(2u, rows.size());
    m_mgr->FindSystemLogs(rows, tagSystemLog::LOCK, kUsers, 1000, 1500);
    EXPECT_EQ(1u, rows.size());
    m_mgr->FindSystemLogs(rows, tagSystemLog::ALL_TYPES, {}, 0, 3000);
    EXPECT_TRUE(rows.empty());
}

TEST_F(LocalLogMgrTest, PurgeKeepsRowsFromLocalMidnightOfTheRetentionDay)
{
    const time_t cutoff = Local(2024, 3, 8, 0, 0, 0);  // 15 March less 7 days
    // One second before the cutoff and the cutoff itself: the first row must go, the second must
    // stay.
    for (time_t when : {cutoff - 1, cutoff})
    {
        AddAlarm(3, kNone, when);
        m_mgr->AddOperationLog(kNone, kNone, kNone, static_cast<long>(when), tagOperationLog::FIRST_TYPE, "op", 1,
                               false, kNone, false, kNone);
        m_mgr->AddSystemLog(static_cast<long>(when), tagSystemLog::USER_LOGIN, "in", 1);
    }
    // With the clock at the epoch the cutoff falls before 1970, so neither row counts as expired
    // yet.
    m_now = 0;  // no deletion while writing
    Flush();
    m_now = Local(2024, 3, 15, 10, 0, 0);
    m_mgr->ClearExpiredLog();
    for (const char* table : {"TLog_Alarm", "TLog_Operation", "TLog_System"})
    {
        EXPECT_EQ(1, Count(table)) << table;
    }
    std::vector<tagSystemLog> rows;
    m_mgr->FindSystemLogs(rows, tagSystemLog::ALL_TYPES, kUsers, 0, static_cast<long>(cutoff + 1));
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(cutoff, rows[0].HappenTime);
    EXPECT_EQ(Local(2024, 3, 16, 0, 0, 0), m_mgr->GetNextClearDay());
}

TEST_F(LocalLogMgrTest, DailyPurgeRunsWithTheFirstBatchAfterMidnight)
{
    const long eighthNoon = static_cast<long>(Local(2024, 3, 8, 12, 0, 0));
    m_mgr->AddSystemLog(eighthNoon, tagSystemLog::USER_LOGIN, "old", 1);
    Flush();
    m_now = Local(2024, 3, 15, 23, 59, 0);
    // The cutoff is midnight on 8 March, so the noon row stays; the call also sets the next purge
    // for midnight on 16 March.
    m_mgr->ClearExpiredLog();
    ASSERT_EQ(1, Count("TLog_System"));

    m_mgr->AddSystemLog(eighthNoon + 1, tagSystemLog::USER_LOGIN, "before midnight", 1);
    Flush();
    EXPECT_EQ(2, Count("TLog_System")) << "no deletion before midnight";

    m_now = Local(2024, 3, 16, 0, 0, 5);
    Flush();
    EXPECT_EQ(2, Count("TLog_System")) << "an empty cycle deletes nothing";
    m_mgr->AddSystemLog(static_cast<long>(m_now.load()), tagSystemLog::USER_LOGIN, "after midnight", 1);
    Flush();
    // The cutoff has moved to 9 March, so both rows of 8 March go and the new one remains.
    EXPECT_EQ(1, Count("TLog_System"));
    EXPECT_EQ(Local(2024, 3, 17, 0, 0, 0), m_mgr->GetNextClearDay());
}

// Havana's clocks go back from 01:00 to 00:00 on 2026-11-01, so that day's midnight comes twice:
// the next purge day starts at its first pass, also when the retention day converted just before
// lies in winter time.
TEST_F(LocalLogMgrTest, RepeatedMidnightStartsTheDayAtItsFirstPass)
{
    KestrelTest::CScopedTimeZone zone("America/Havana");
    const time_t firstMidnight = 1793505600;  // 2026-11-01 04:00 UTC
    // Seven days back is 24 October, in summer time; 300 days back is 4 January, in winter time.
    // Were the winter offset carried over to the next conversion, the result would be the second
    // midnight, 3600 seconds later.
    for (const unsigned days : {7u, 300u})
    {
        CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->SetLogRetentionTime(days);
        m_now = 1793462400;  // 2026-10-31 12:00 local
        m_mgr->ClearExpiredLog();
        EXPECT_EQ(firstMidnight, m_mgr->GetNextClearDay()) << days;
    }
}

TEST_F(LocalLogMgrTest, StartDeletesExpiredRows)
{
    m_mgr->AddSystemLog(static_cast<long>(Local(2024, 3, 1, 0, 0, 0)), tagSystemLog::USER_LOGIN, "old", 1);
    m_now = 0;
    Flush();
    m_now = Local(2024, 3, 15, 10, 0, 0);
    // With this long period, and the count taken directly after the start, the deletion has to
    // happen inside InitLocalLogMgr and not in a later cycle.
    m_mgr->SetPeriod(60000);
    m_mgr->InitLocalLogMgr();
    EXPECT_EQ(0, Count("TLog_System"));
    m_mgr->UninitLocalLogMgr();
}
}  // namespace
