/*
 * Checks the SQLite connection class and its recordset against a database file made new for each
 * test, with one table T. A failing step shows in two ways: Execute with a recordset still returns
 * true and leaves the code in m_iStepError, while Execute without one throws CSQlite3Error. The
 * tests also fix how texts, reals and local times come back, when Close refuses, and which limits
 * the handle sets on schema and run time. Some of them use the raw handle in m_pDB.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "DbTestSupport.h"
#include "SQLite3Conn.h"
#include "TestSupport.h"
#include "TimingSupport.h"

namespace {
using Kestrel::CSQLite3Conn;
using Kestrel::CSQlite3Error;
using Kestrel::CSQLite3Recordset;

class SQLite3ConnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        m_path = KestrelTest::ProgramDir() + "/conn-test.db";
        // A file left by an earlier test would still hold T and make CREATE TABLE fail. The result
        // is ignored because on a first run there is nothing to remove.
        std::remove(m_path.c_str());
        m_conn.Open(m_path);
        m_conn.Execute("CREATE TABLE T (a INTEGER, b TEXT, c REAL)");
    }

    // Goes through mktime, so the result depends on the time zone of the process. With tm_isdst at
    // -1 the C library itself decides whether summer time applies.
    time_t Local(int year, int month, int day, int hour, int minute, int second)
    {
        struct tm fields = {};
        fields.tm_year = year - 1900;
        fields.tm_mon = month - 1;
        fields.tm_mday = day;
        fields.tm_hour = hour;
        fields.tm_min = minute;
        fields.tm_sec = second;
        fields.tm_isdst = -1;
        return mktime(&fields);
    }

    std::string m_path;
    CSQLite3Conn m_conn;
};

TEST_F(SQLite3ConnTest, OpenInAMissingFolderThrowsCantOpen)
{
    CSQLite3Conn conn;
    try
    {
        conn.Open(KestrelTest::ProgramDir() + "/no/such/folder/x.db");
        FAIL() << "no exception";
    }
    catch (const CSQlite3Error& error)
    {
        EXPECT_EQ(SQLITE_CANTOPEN, error.m_iErrorCode);
        EXPECT_FALSE(error.m_strErrorMsg.empty());
    }
    EXPECT_EQ(nullptr, conn.m_pDB);
    EXPECT_TRUE(conn.Close());
}

// SQLite refuses to close a handle that still has an unfinalized statement. The inner block ends
// the recordset, and with it the statement, before the connection is used and closed again.
TEST_F(SQLite3ConnTest, CloseWithAnAttachedCursorFailsAndKeepsTheConnection)
{
    CSQLite3Conn never;
    EXPECT_TRUE(never.Close());
    m_conn.Execute("INSERT INTO T VALUES (1, 'x', 0.5)");
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT * FROM T", rs));
        EXPECT_FALSE(m_conn.Close());
        EXPECT_NE(nullptr, m_conn.m_pDB);
    }
    EXPECT_TRUE(m_conn.Execute("SELECT 1"));
    m_conn.Open(m_path);  // reopen commits and closes first
    EXPECT_TRUE(m_conn.Close());
}

TEST_F(SQLite3ConnTest, IndexAndNameErrors)
{
    m_conn.Execute("INSERT INTO T VALUES (1, 'x', 0.5)");
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute("SELECT * FROM T", rs));
    ASSERT_FALSE(rs.m_bEOF);
    EXPECT_THROW(rs.GetInt(-1), std::out_of_range);
    EXPECT_THROW(rs.GetInt(3), std::out_of_range);
    try
    {
        rs.GetInt(std::string("missing"));
        FAIL();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ("Invalid filed name", error.what());
    }
    // The lookup alone reports an unknown name as -1; the getter by name turns it into an
    // exception.
    EXPECT_EQ(-1, rs.GetFieldIndex(""));
    EXPECT_EQ(1, rs.GetFieldIndex("b"));
    EXPECT_EQ("x", rs.GetString(std::string("b")));
    CSQLite3Recordset detached;
    EXPECT_THROW(detached.GetInt(0), std::out_of_range);
}

// Text of full length is read as local time, 19 characters for a date with time and 8 for a time
// of day, which is placed on 4 January 1970. NULL and the shorter texts give 0, letters of the
// right length give -1: "8:00:00" has 7 characters and reads as 0, "ab:cd:ef" has 8 and reads as
// -1.
TEST_F(SQLite3ConnTest, DateTimeAndTimeReading)
{
    struct Row
    {
        const char* name;
        const char* text;  // nullptr: NULL
        bool timeOfDay;
        time_t expected;
    };
    const Row rows[] = {
        {"date_time", "2013-05-06 07:08:09", false, Local(2013, 5, 6, 7, 8, 9)},
        {"date_time_null", nullptr, false, 0},
        {"date_time_short", "2013-5-6 7:8:9", false, 0},
        {"date_time_letters", "abcdefghijklmnopqrs", false, -1},
        {"time", "23:59:59", true, Local(1970, 1, 4, 23, 59, 59)},
        {"time_short", "8:00:00", true, 0},
        {"time_letters", "ab:cd:ef", true, -1},
        {"time_null", nullptr, true, 0},
    };
    for (const Row& row : rows)
    {
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute(
            "SELECT ?", {row.text != nullptr ? Kestrel::CSQLParam(row.text) : Kestrel::CSQLParam::Null()}, rs));
        ASSERT_FALSE(rs.m_bEOF);
        EXPECT_EQ(row.expected, row.timeOfDay ? rs.GetTime(0) : rs.GetDateTime(0)) << row.name;
    }
}

// 2026-10-25 02:30:00 in Berlin comes twice (00:30 and 01:30 UTC): a stored time of that hour reads
// as its first pass, whatever the C library converted before (its guess follows the last call).
TEST_F(SQLite3ConnTest, RepeatedAutumnHourReadsAsItsFirstPass)
{
    KestrelTest::CScopedTimeZone zone("Europe/Berlin");
    const time_t firstPass = 1792888200;
    for (const int primerMonth : {7, 12, 1})
    {
        // Berlin has summer time in July but not in December or January, so the same texts are
        // read after a conversion with either offset.
        KestrelTest::PrimeMktime(2026, primerMonth);
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT '2026-10-25 02:30:00', '2026-10-25 03:30:00', '2026-03-29 02:30:00'", rs));
        EXPECT_EQ(rs.GetDateTime(0), firstPass) << primerMonth;
        // One hour later on the clock, but two in real time: the first 02:30 is 00:30 UTC, and
        // 03:30 after the change is 02:30 UTC.
        EXPECT_EQ(rs.GetDateTime(1), firstPass + 2 * 3600) << primerMonth;
        // Skipped by clocks set forward: read with the offset before the change, as 03:30.
        EXPECT_EQ(rs.GetDateTime(2), 1774747800) << primerMonth;
    }
}

TEST_F(SQLite3ConnTest, BoundTextsAreStoredUnchanged)
{
    const char* texts[] = {"O'Neil", "x'); DROP TABLE T; --", "\"quoted\" 'twice''", "全角テキスト"};
    for (const char* text : texts)
    {
        m_conn.Execute("DELETE FROM T");
        m_conn.Execute("INSERT INTO T (b) VALUES (?)", {text});
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT b FROM T WHERE b = ?", {text}, rs));
        ASSERT_FALSE(rs.m_bEOF) << text;
        EXPECT_EQ(text, rs.GetString(0));
    }
    // The second text would end the statement and drop T if it were pasted into the SQL. T still
    // being listed shows that it was taken as data.
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute("SELECT COUNT(*) FROM sqlite_master WHERE name = 'T'", rs));
    EXPECT_EQ(1, rs.GetInt(0));
}

TEST_F(SQLite3ConnTest, RealsKeepSixDecimalsWhateverTheLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, since a later setlocale call may overwrite the string behind the pointer.
    std::string saved = previous != nullptr ? previous : "C";
    bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    m_conn.Execute("INSERT INTO T (c) VALUES (?)", {1.5});
    m_conn.Execute("INSERT INTO T (c) VALUES (?)", {0.1234567});
    std::setlocale(LC_NUMERIC, saved.c_str());
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute("SELECT c FROM T ORDER BY c", rs));
    EXPECT_DOUBLE_EQ(0.123457, rs.GetDouble(0));
    rs.Next();
    EXPECT_DOUBLE_EQ(1.5, rs.GetDouble(0));
    if (!comma)
    {
        GTEST_LOG_(INFO) << "no comma locale on this machine; checked in the C locale only";
    }
}

TEST_F(SQLite3ConnTest, StepFailureIsRecordedNotASilentEnd)
{
    // Another connection holds an exclusive lock: the step reports BUSY after the time-out.
    m_conn.Execute("INSERT INTO T VALUES (1, 'x', 0)");
    sqlite3* other = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(m_path.c_str(), &other));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr));
    sqlite3_busy_timeout(m_conn.m_pDB, 10);
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute("SELECT * FROM T", rs));
    // m_bEOF alone looks like an empty table; m_iStepError is what tells a failure from the end of
    // the rows.
    EXPECT_TRUE(rs.m_bEOF);
    // The low byte is the primary result code, so extended codes match too: 517 & 0xFF is 5, which
    // is SQLITE_BUSY.
    EXPECT_EQ(SQLITE_BUSY, rs.m_iStepError & 0xFF);
    rs.Detach();
    EXPECT_THROW(m_conn.Execute("INSERT INTO T VALUES (2, 'y', 0)", Kestrel::CSQLParams()), CSQlite3Error);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}
// A function of the application, not marked harmless: a trusted schema would let the file's own
// views call it.
void CountCalls(sqlite3_context* context, int, sqlite3_value**)
{
    int* calls = static_cast<int*>(sqlite3_user_data(context));
    sqlite3_result_int(context, ++*calls);
}

TEST_F(SQLite3ConnTest, HandleTrustsNoSchemaAndRefusesSchemaWrites)
{
    int trusted = -1;
    int defensive = -1;
    // The argument -1 leaves the setting as it is and just reads it. The variables also start at
    // -1, so a query that fills in nothing fails the checks below.
    sqlite3_db_config(m_conn.m_pDB, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    sqlite3_db_config(m_conn.m_pDB, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    EXPECT_EQ(trusted, 0);
    EXPECT_EQ(defensive, 1);

    int calls = 0;
    ASSERT_EQ(
        sqlite3_create_function(m_conn.m_pDB, "count_calls", 0, SQLITE_UTF8, &calls, &CountCalls, nullptr, nullptr),
        SQLITE_OK);
    m_conn.Execute("SELECT count_calls()");  // called directly: allowed
    EXPECT_EQ(calls, 1);
    // Creating the view and the trigger is allowed; the refusal comes when a statement makes them
    // call the function. The counter staying at 1 shows that neither got through.
    m_conn.Execute("CREATE VIEW V AS SELECT count_calls() AS n");
    EXPECT_THROW(m_conn.Execute("SELECT * FROM V"), CSQlite3Error);
    m_conn.Execute("CREATE TRIGGER G AFTER INSERT ON T BEGIN SELECT count_calls(); END");
    EXPECT_THROW(m_conn.Execute("INSERT INTO T (a) VALUES (1)"), CSQlite3Error);
    EXPECT_EQ(calls, 1);

    // Defensive mode: the schema table cannot be written, even with writable_schema.
    m_conn.Execute("PRAGMA writable_schema = ON");
    EXPECT_THROW(m_conn.Execute("UPDATE sqlite_master SET sql = 'CREATE TABLE T (x)' WHERE name = 'T'"), CSQlite3Error);
}

// max(n) needs all rows before it can give its one result, and the recursion has no end, so the
// first step returns only because the deadline interrupts it.
TEST_F(SQLite3ConnTest, DeadlineEndsAStatementThatRunsOn)
{
    const char endless[] = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT max(n) FROM r";
    m_conn.SetDeadline(200);
    const auto start = std::chrono::steady_clock::now();
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute(endless, rs));
    EXPECT_EQ(rs.m_iStepError & 0xff, SQLITE_INTERRUPT);
    rs.Detach();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_LT(elapsed, std::chrono::seconds(30));
    EXPECT_THROW(m_conn.Execute("INSERT INTO T (a) SELECT n FROM (" + std::string(endless) + ")"), CSQlite3Error);

    // Lifted, and gone with the handle: short statements run again.
    m_conn.SetDeadline(0);
    EXPECT_NO_THROW(m_conn.Execute("INSERT INTO T (a) VALUES (1)"));
    m_conn.SetDeadline(1);
    // The new handle starts without the 1 ms deadline, so the count to 200000 below may take
    // longer than that.
    m_conn.Open(m_path);
    EXPECT_NO_THROW(m_conn.Execute(
        "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r LIMIT 200000) SELECT max(n) FROM r"));
}
}  // namespace
