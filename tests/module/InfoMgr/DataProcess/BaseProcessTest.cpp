/*
 * Exercises the layer under the data classes: how a failing statement is reported, how nested and
 * concurrent transactions behave, and how the one shared connection is opened. Tests on the DbTest
 * fixture share that connection and start from refilled tables, so each puts back what the refill
 * cannot, such as a replaced table, a trigger or the busy timeout. With no sink registered a
 * failure is expected as a thrown CError; with an accepting sink the same call is expected to
 * return false. The two SharedConnectionTest cases run in a child process, because the state they
 * need exists only before the first open.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "GroupDataProcess.h"
#include "DeviceDataProcess.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using Kestrel::CBaseProcess;
using Kestrel::CError;
using Kestrel::CSQLite3Recordset;

// Counts the errors it is handed and keeps the kind and code of the last one, so a test can tell
// that a failure was reported exactly once. The answer in m_accept is fixed for the sink's life;
// with true, the tests expect the failing call to return false instead of throwing.
class CountingSink : public Kestrel::CErrorImpl
{
public:
    explicit CountingSink(bool accept) : m_accept(accept) {}
    bool Receive(const CError* error) override
    {
        ++m_count;
        m_kind = error->m_kind;
        m_code = error->m_code;
        return m_accept;
    }
    bool m_accept;
    int m_count = 0;
    int m_kind = 0;
    int m_code = 0;
};

// Registers a sink for the scope of a test.
class ScopedSink
{
public:
    // The manager is handed the address of the sink, so the sink must be declared before its
    // guard: locals are destroyed in reverse order, and the guard then unregisters it while it
    // still exists.
    explicit ScopedSink(CountingSink& sink) : m_sink(sink)
    {
        Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->AddErrorImpl(&sink);
    }
    // Runs also when an ASSERT returns early or an exception leaves the test, so no later error is
    // sent to a sink that is gone.
    ~ScopedSink() { Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->DelErrorImpl(&m_sink); }

private:
    CountingSink& m_sink;
};

using BaseProcessTest = KestrelTest::DbTest;

TEST_F(BaseProcessTest, FailingStatementWithAndWithoutAnAcceptingSink)
{
    EXPECT_TRUE(CBaseProcess::IsConnectDB());
    try
    {
        CBaseProcess::Execute("SELECT * FROM NoSuchTable");
        FAIL() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(Kestrel::ERROR_KIND_DATABASE, error.m_kind);
        EXPECT_EQ(SQLITE_ERROR, error.m_code);
    }
    CountingSink sink(true);
    ScopedSink scoped(sink);
    EXPECT_FALSE(CBaseProcess::Execute("SELECT * FROM NoSuchTable"));
    EXPECT_FALSE(CBaseProcess::Execute("DELETE FROM NoSuchTable WHERE a = ?", {int32_t(1)}));
    bool called = false;
    EXPECT_FALSE(
        CBaseProcess::Query("SELECT * FROM NoSuchTable", {}, [&](const CSQLite3Recordset&) { called = true; }));
    EXPECT_FALSE(called);
    // Two Execute calls and one Query failed since the sink was registered, hence 3. The first
    // failure was thrown before that and does not count.
    EXPECT_EQ(3, sink.m_count);
    EXPECT_EQ(Kestrel::ERROR_KIND_DATABASE, sink.m_kind);
}

// A table of another layout (fewer columns than its reader takes by position or by name) is a
// database error, raised like a failing statement, not an exception the start-up cannot handle.
TEST_F(BaseProcessTest, ARowWithoutTheColumnsItsReaderTakesIsADatabaseError)
{
    ASSERT_TRUE(
        CBaseProcess::Execute("ALTER TABLE TInfo_Device RENAME TO TInfo_DeviceFull;"
                              "CREATE TABLE TInfo_Device (LSH INTEGER PRIMARY KEY, Name TEXT);"
                              "INSERT INTO TInfo_Device (Name) VALUES ('short');"));
    std::vector<Kestrel::tagDeviceData> rows;
    try
    {
        Kestrel::CDeviceDataProcess::SelectAll(rows);
        // ADD_FAILURE carries on where FAIL would return. Returning here would skip the restore at
        // the end and leave the short table to the tests that follow.
        ADD_FAILURE() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(Kestrel::ERROR_KIND_DATABASE, error.m_kind);
        EXPECT_EQ(SQLITE_MISMATCH, error.m_code);
    }
    CountingSink sink(true);
    {
        ScopedSink scoped(sink);
        EXPECT_FALSE(CBaseProcess::Query("SELECT * FROM TInfo_Device", {},
                                         [](const CSQLite3Recordset& rs) { rs.GetInt("NoSuchColumn"); }));
        // Everything else an onRow throws is the caller's own.
        EXPECT_THROW(
            CBaseProcess::Query("SELECT * FROM TInfo_Device", {},
                                [](const CSQLite3Recordset&) { throw CError(Kestrel::ERROR_KIND_BAD_VALUE, "x", 1); }),
            CError);
    }
    // Only the missing column reached the sink. The CError thrown by the second callback went
    // straight to the caller, so the count is 1 and not 2.
    EXPECT_EQ(1, sink.m_count);
    EXPECT_EQ(SQLITE_MISMATCH, sink.m_code);
    // ResetTables copies rows by position from the template, which needs the full column layout
    // back before the next test.
    ASSERT_TRUE(CBaseProcess::Execute("DROP TABLE TInfo_Device; ALTER TABLE TInfo_DeviceFull RENAME TO TInfo_Device;"));
}

TEST_F(BaseProcessTest, BusyStepIsAStatementFailure)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open((KestrelTest::ProgramDir() + "/RevUzi.db").c_str(), &other));
    // In SQLite's rollback journal mode EXCLUSIVE keeps readers out as well, so even a SELECT on
    // the shared connection finds the file locked. A plain BEGIN would take no lock yet.
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
    Kestrel::CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    // The lock is held until the end of the test, so waiting is pointless: 10 ms lets the call
    // give up quickly.
    sqlite3_busy_timeout(conn->m_pDB, 10);
    CountingSink sink(true);
    {
        ScopedSink scoped(sink);
        std::vector<Kestrel::tagDeviceData> rows;
        Kestrel::CDeviceDataProcess::SelectAll(rows);
        EXPECT_TRUE(rows.empty());
    }
    EXPECT_EQ(1, sink.m_count);
    // SQLite keeps the primary code in the low byte of an extended one, so the mask accepts both
    // forms: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, which is SQLITE_BUSY.
    EXPECT_EQ(SQLITE_BUSY, sink.m_code & 0xFF);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The shared connection outlives this test, so the short timeout must not stay on it.
    sqlite3_busy_timeout(conn->m_pDB, Kestrel::CSQLite3Conn::BusyTimeoutMs);
}

TEST_F(BaseProcessTest, FailedInsertLeavesTheKeyAtMinusOne)
{
    // The trigger makes SQLite refuse each insert into the group table, which gives a failure at
    // the step and not at the preparation of the statement.
    CBaseProcess::Execute(
        "CREATE TEMP TRIGGER RefuseGroups BEFORE INSERT ON TInfo_Group BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Kestrel::tagGroupData group;
    // 77 is a marker: if the failed insert left the key alone, the check would find 77 instead of
    // 4294967295.
    group.LSH = 77;
    {
        CountingSink sink(true);
        ScopedSink scoped(sink);
        Kestrel::CGroupDataProcess::InsertInto(group);
        EXPECT_EQ(1, sink.m_count);
    }
    EXPECT_EQ(static_cast<uint32_t>(-1), group.LSH);
    // The second pass has no sink, so the insert throws. The key must be overwritten before the
    // exception leaves, otherwise a caller that catches it would still hold 77.
    group.LSH = 77;
    EXPECT_THROW(Kestrel::CGroupDataProcess::InsertInto(group), CError);
    EXPECT_EQ(static_cast<uint32_t>(-1), group.LSH);
    // A temporary trigger lives as long as its connection and would refuse the group inserts of
    // later tests too.
    CBaseProcess::Execute("DROP TRIGGER RefuseGroups");
}

TEST_F(BaseProcessTest, TransactionsHoldOutOtherThreadsStatements)
{
    // Temporary tables are visible only to the connection that made them. The threads can use
    // these because they all share one connection, which also means SQLite does not isolate them
    // from each other: the transaction guard has to.
    CBaseProcess::Execute("CREATE TEMP TABLE Batch (Thread INTEGER, Item INTEGER)");
    CBaseProcess::Execute("CREATE TEMP TABLE Other (Item INTEGER)");
    std::atomic<bool> stop{false};
    std::atomic<int> intruders{0};
    auto countOther = [] {
        int count = 0;
        CBaseProcess::Query("SELECT COUNT(*) FROM Other", {},
                            [&](const CSQLite3Recordset& rs) { count = rs.GetInt(0); });
        return count;
    };
    // Each round counts the rows of Other before and after its ten inserts. A row added in between
    // by the other thread makes the counts differ and is recorded as an intruder.
    auto batch = [&](int thread) {
        for (int round = 0; round < 20; ++round)
        {
            Kestrel::CDBTransaction transaction;
            // This query runs while the same thread holds the transaction, so the guard must let
            // its own thread through and hold back only the others.
            int before = countOther();
            for (int item = 0; item < 10; ++item)
            {
                CBaseProcess::Execute("INSERT INTO Batch VALUES (?, ?)", {int32_t(thread), int32_t(item)});
                // Gives the other threads a chance to run in each gap between two inserts, where a
                // missing lock would show.
                std::this_thread::yield();
            }
            if (countOther() != before)
            {
                ++intruders;
            }
            transaction.Commit();
        }
    };
    std::thread other([&] {
        int item = 0;
        while (!stop)
        {
            CBaseProcess::Execute("INSERT INTO Other VALUES (?)", {int32_t(item++)});
        }
    });
    std::thread first(batch, 1);
    std::thread second(batch, 2);
    first.join();
    second.join();
    // Set only after both batches are joined, so the writer competes with them to the last round.
    stop = true;
    other.join();
    EXPECT_EQ(0, intruders.load());
    // Two threads, 20 rounds each, 10 rows a round: 2 * 20 * 10 = 400.
    EXPECT_EQ(400, KestrelTest::CountRows("Batch"));
    EXPECT_TRUE(sqlite3_get_autocommit(CBaseProcess::GetSQLite3Conn()->m_pDB) != 0);
    CBaseProcess::Execute("DROP TABLE Batch");
    CBaseProcess::Execute("DROP TABLE Other");
}

// SQLite keeps the last inserted row id per connection, and both threads insert through the same
// one. Insert and key lookup must therefore act as one step, or a device could be given the key of
// a group.
TEST_F(BaseProcessTest, ConcurrentInsertsIntoTwoTablesGetTheirOwnKeys)
{
    const int count = 50;
    // Both vectors get their full size up front, so nothing reallocates while the threads run and
    // each thread writes only to its own vector.
    std::vector<Kestrel::tagDeviceData> devices(count);
    std::vector<Kestrel::tagGroupData> groups(count);
    std::thread deviceThread([&] {
        for (int i = 0; i < count; ++i)
        {
            std::snprintf(devices[i].Name, sizeof(devices[i].Name), "device %d", i);
            Kestrel::CDeviceDataProcess::InsertInto(devices[i]);
        }
    });
    std::thread groupThread([&] {
        for (int i = 0; i < count; ++i)
        {
            std::snprintf(groups[i].Name, sizeof(groups[i].Name), "group %d", i);
            Kestrel::CGroupDataProcess::InsertInto(groups[i]);
        }
    });
    deviceThread.join();
    groupThread.join();
    // Looking each row up by the key it was given exposes a mix-up: a foreign key would find no
    // row or one with another number in its name.
    for (int i = 0; i < count; ++i)
    {
        Kestrel::tagDeviceData device;
        ASSERT_TRUE(Kestrel::CDeviceDataProcess::SelectByLSH(device, devices[i].LSH));
        EXPECT_STREQ(devices[i].Name, device.Name);
        Kestrel::tagGroupData group;
        ASSERT_TRUE(Kestrel::CGroupDataProcess::SelectByLSH(group, groups[i].LSH));
        EXPECT_STREQ(groups[i].Name, group.Name);
    }
}

TEST_F(BaseProcessTest, NestedTransactionsJoinTheOuterOne)
{
    Kestrel::CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    {
        Kestrel::CDBTransaction outer;
        {
            Kestrel::CDBTransaction inner;
            EXPECT_EQ(0, sqlite3_get_autocommit(conn->m_pDB));
            EXPECT_TRUE(inner.Commit());
        }
        // The inner commit does not end the transaction. SQLite reports autocommit as 0 as long as
        // one is open.
        EXPECT_EQ(0, sqlite3_get_autocommit(conn->m_pDB));
        EXPECT_TRUE(outer.Commit());
        // The guard has already finished its transaction, so a second commit has nothing to do and
        // returns false.
        EXPECT_FALSE(outer.Commit());
    }
    EXPECT_NE(0, sqlite3_get_autocommit(conn->m_pDB));
}

// Only an explicit commit keeps writes: a guard left by an exception or a return rolls back, an
// inner one only its own part.
TEST_F(BaseProcessTest, TransactionsLeftWithoutCommitRollBack)
{
    CBaseProcess::Execute("CREATE TEMP TABLE Kept (Item INTEGER)");
    Kestrel::CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
    EXPECT_THROW(
        {
            Kestrel::CDBTransaction transaction;
            CBaseProcess::Execute("INSERT INTO Kept VALUES (1)");
            throw std::runtime_error("half-way");
        },
        std::runtime_error);
    EXPECT_EQ(0, KestrelTest::CountRows("Kept"));
    {
        Kestrel::CDBTransaction transaction;
        CBaseProcess::Execute("INSERT INTO Kept VALUES (2)");
    }
    EXPECT_EQ(0, KestrelTest::CountRows("Kept"));
    {
        Kestrel::CDBTransaction outer;
        CBaseProcess::Execute("INSERT INTO Kept VALUES (3)");
        try
        {
            // Rolling back this guard must remove row 4 but keep row 3, which the outer
            // transaction wrote before it.
            Kestrel::CDBTransaction inner;
            CBaseProcess::Execute("INSERT INTO Kept VALUES (4)");
            throw std::runtime_error("inner");
        }
        catch (const std::runtime_error&)
        {
        }
        {
            Kestrel::CDBTransaction inner;
            CBaseProcess::Execute("INSERT INTO Kept VALUES (5)");
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_TRUE(outer.Commit());
    }
    std::vector<int> items;
    CBaseProcess::Query("SELECT Item FROM Kept ORDER BY Item", {},
                        [&](const CSQLite3Recordset& rs) { items.push_back(rs.GetInt(0)); });
    // Rows 1 and 2 went with their uncommitted guards and row 4 with the failed inner one, which
    // leaves 3 and 5.
    EXPECT_EQ((std::vector<int>{3, 5}), items);
    {
        // An inner commit holds only if the outer one commits as well. The outer guard is left
        // without it here, so row 6 is lost and the count stays at 2.
        Kestrel::CDBTransaction outer;
        {
            Kestrel::CDBTransaction inner;
            CBaseProcess::Execute("INSERT INTO Kept VALUES (6)");
            EXPECT_TRUE(inner.Commit());
        }
    }
    EXPECT_EQ(2, KestrelTest::CountRows("Kept"));
    EXPECT_NE(0, sqlite3_get_autocommit(conn->m_pDB));
    CBaseProcess::Execute("DROP TABLE Kept");
}

TEST(SharedConnectionTest, FirstOpenFailureIsThrownAndLaterStatementsAreFalse)
{
    // The threadsafe style starts the test program anew for the child, so no connection opened by
    // an earlier test exists there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code names the step that failed: 10 no exception, 11 wrong kind or code, 12 the
    // sink was asked, 13 a later call succeeded, 14 the key was not set to -1. Only 0 passes.
    EXPECT_EXIT(
        {
            // A folder in place of the database file cannot be opened.
            mkdir((KestrelTest::ProgramDir() + "/RevUzi.db").c_str(), 0700);
            CountingSink sink(false);
            ScopedSink scoped(sink);
            int result = 0;
            try
            {
                CBaseProcess::GetSQLite3Conn();
                result = 10;
            }
            catch (const CError& error)
            {
                if (error.m_kind != Kestrel::ERROR_KIND_DATABASE || error.m_code != SQLITE_CANTOPEN)
                {
                    result = 11;
                }
            }
            if (result == 0 && sink.m_count != 0)
            {
                // The first open failure must reach the caller directly, without the registered
                // sink being asked about it.
                result = 12;
            }
            if (result == 0 && (CBaseProcess::Execute("SELECT 1") || CBaseProcess::IsConnectDB() ||
                                CBaseProcess::Query("SELECT 1", {}, [](const CSQLite3Recordset&) {})))
            {
                // After the failed open, calls are expected to return false without throwing, even
                // though the registered sink accepts nothing.
                result = 13;
            }
            Kestrel::tagGroupData group;
            Kestrel::CGroupDataProcess::InsertInto(group);
            if (result == 0 && group.LSH != static_cast<uint32_t>(-1))
            {
                result = 14;
            }
            _exit(result);
        },
        ::testing::ExitedWithCode(0), "");
}

// Eight threads race for the first call in a fresh process. All must get the same pointer with an
// open handle, so the connection must be created once and be fully open before any thread sees it.
TEST(SharedConnectionTest, FirstCallsFromTwoThreadsShareOneOpenConnection)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KestrelTest::InstallTemplate();
            Kestrel::CSQLite3Conn* seen[8] = {};
            std::vector<std::thread> threads;
            for (int i = 0; i < 8; ++i)
            {
                // The index is captured by value because the loop changes it while threads start;
                // each thread then writes only its own slot.
                threads.emplace_back([&seen, i] { seen[i] = CBaseProcess::GetSQLite3Conn(); });
            }
            for (std::thread& thread : threads)
            {
                thread.join();
            }
            int result = 0;
            for (Kestrel::CSQLite3Conn* conn : seen)
            {
                if (conn != seen[0] || conn->m_pDB == nullptr)
                {
                    result = 1;
                }
            }
            _exit(result);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(TimeTextTest, WritingMoments)
{
    // This test has no fixture, so it calls this itself to get the fixed time zone that the
    // expected texts rely on.
    KestrelTest::InstallTemplate();
    EXPECT_EQ("0000-00-00 00:00:00", Kestrel::FormatDateTime(-1));
    EXPECT_EQ("00:00:00", Kestrel::FormatTimeOfDay(-5));
    // Moment 0 is midnight UTC, which is 08:00 in the UTC+8 zone. Negative moments, as above, give
    // zeros instead of a date before 1970.
    EXPECT_EQ("1970-01-01 08:00:00", Kestrel::FormatDateTime(0));
    EXPECT_EQ("08:00:00", Kestrel::FormatTimeOfDay(0));
    // Past 2038 with 64-bit moments.
    EXPECT_EQ("2040-01-01 08:00:00", Kestrel::FormatDateTime(2208988800));
}
}  // namespace
