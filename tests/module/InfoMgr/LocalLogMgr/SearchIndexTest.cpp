/*
 * Checks that the log tables carry the indexes the searches need, that an older database gains
 * them, and that the searches really read through them. The fixture takes the index statements
 * from the template database as the reference, and later states are compared with that map. Tests
 * of older files work on a copy of the template with chosen indexes dropped, while the start and
 * plan tests use the process's shared connection. The plan test records the SQL a search runs and
 * asks SQLite to explain that same statement.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "LocalLogMgr.h"
#include "LogDataProcess.h"
#include "RevUziVersion.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

// Index name -> its statement, of the log tables.
std::map<std::string, std::string> LogIndexes(CSQLite3Conn& conn)
{
    // Comparing two of these maps compares the text of each CREATE INDEX statement as well as its
    // name, so an index of the right name on other columns still counts as different.
    std::map<std::string, std::string> indexes;
    CSQLite3Recordset rs;
    // SQLite makes its own indexes for primary keys and unique constraints and stores no statement
    // for them; the NULL test leaves those out, as they cannot be dropped or created by name.
    conn.Execute(
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name LIKE 'TLog_%' AND sql IS NOT NULL", rs);
    for (; !rs.m_bEOF; rs.Next())
    {
        indexes[rs.GetString(0)] = rs.GetString(1);
    }
    return indexes;
}

class SearchIndexTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        KestrelTest::DbTest::SetUp();
        CSQLite3Conn templ;
        templ.Open(KestrelTest::TemplatePath());
        // Read before any test changes a database, so this is the untouched reference.
        m_template = LogIndexes(templ);
    }

    // A copy of the template in this test's own file, as an older client left it: the named
    // indexes dropped and some rows in each log table.
    std::string OldDatabase(const std::vector<std::string>& dropped)
    {
        // The running test's name keeps the files of different tests apart; a test that calls this
        // again overwrites its own file, so the previous connection to it must be closed by then.
        const std::string path = KestrelTest::ProgramDir() + "/old-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        std::filesystem::copy_file(KestrelTest::TemplatePath(), path,
                                   std::filesystem::copy_options::overwrite_existing);
        CSQLite3Conn conn;
        conn.Open(path);
        for (const std::string& name : dropped)
        {
            conn.Execute("DROP INDEX " + name);
        }
        // Inserts 100 system rows with i from 0 to 99. Users repeat 0, 1, 2, so user 1 gets i = 1,
        // 4, ... 97, which is 33 rows.
        conn.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 99) "
            "INSERT INTO TLog_System (HappenTime, LogType, CurrentUserLSH) SELECT '2024-03-15 10:00:00', i % 4, i % 3 "
            "FROM n");
        // Closed here because the callers open the file again through a connection of their own.
        conn.Close();
        return path;
    }

    std::vector<std::string> SearchIndexNames() const
    {
        std::vector<std::string> names;
        for (const auto& index : m_template)
        {
            // The time indexes are left out of the list, so an older database built from it still
            // has them and lacks just the others.
            if (index.first.find("_HappenTime") == std::string::npos)
            {
                names.push_back(index.first);
            }
        }
        return names;
    }

    std::map<std::string, std::string> m_template;
};

TEST_F(SearchIndexTest, TemplateHasTheSearchIndexes)
{
    for (const char* name :
         {"IX_Alarm_Type", "IX_Alarm_User", "IX_Alarm_Decoder", "IX_Operation_Type", "IX_Operation_User",
          "IX_Operation_Group", "IX_Operation_Stream", "IX_System_Type", "IX_System_User"})
    {
        EXPECT_EQ(1u, m_template.count(name)) << name;
    }
}

// An older database gets exactly the template's indexes; its rows and version stay.
TEST_F(SearchIndexTest, OlderDatabaseGetsTheTemplatesIndexes)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> dropped;
    };
    const std::vector<Case> cases = {
        {"every search index missing", SearchIndexNames()},
        {"one missing", {"IX_Operation_Group"}},
        {"none missing", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = OldDatabase(c.dropped);
        CSQLite3Conn conn;
        conn.Open(path);
        CDBApp app;
        const int version = app.GetDBVersion(conn);
        // Confirms the starting point: without it, a drop that did nothing would let the checks
        // below pass.
        EXPECT_EQ(m_template.size() - c.dropped.size(), LogIndexes(conn).size());

        EXPECT_TRUE(CLocalLogMgr::CreateSearchIndexes(conn));
        EXPECT_EQ(m_template, LogIndexes(conn));
        // Nothing is left to create on this call, and that must count as success too.
        EXPECT_TRUE(CLocalLogMgr::CreateSearchIndexes(conn)) << "a second start finds them all";
        EXPECT_EQ(m_template, LogIndexes(conn));
        EXPECT_EQ(version, app.GetDBVersion(conn));
        CSQLite3Recordset rs;
        // INDEXED BY makes SQLite refuse the statement if it cannot use that index, so the count
        // of 33 also shows that the new index covers the rows already there.
        conn.Execute("SELECT COUNT(*) FROM TLog_System INDEXED BY IX_System_User WHERE CurrentUserLSH = 1", rs);
        EXPECT_EQ(33, rs.GetInt(0));
    }
}

TEST_F(SearchIndexTest, ReadOnlyDatabaseIsLeftAsItIs)
{
    const std::string path = OldDatabase(SearchIndexNames());
    sqlite3* handle = nullptr;
    // The indexes were dropped through a writable connection; this one is opened read-only, so
    // each attempt to create them fails inside SQLite.
    ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr));
    CSQLite3Conn::ApplyDefaults(handle);
    CSQLite3Conn conn;
    conn.Adopt(handle);
    const size_t before = LogIndexes(conn).size();

    // The failure comes back as false and not as an exception, which lets a caller carry on.
    EXPECT_FALSE(CLocalLogMgr::CreateSearchIndexes(conn));
    EXPECT_EQ(before, LogIndexes(conn).size());
}

// A start on a database that refuses every write (the indexes missing) still starts the writer.
TEST_F(SearchIndexTest, StartOnAReadOnlyDatabaseGoesOn)
{
    CSQLite3Conn* shared = CBaseProcess::GetSQLite3Conn();
    // One index has to be missing, or the start would have nothing to create.
    shared->Execute("DROP INDEX IX_System_User");
    CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
    auto mgr = std::make_unique<CLocalLogMgr>();
    mgr->SetPeriod(10);
    shared->Execute("PRAGMA query_only = 1");

    EXPECT_NO_THROW(mgr->InitLocalLogMgr());
    EXPECT_EQ(0u, LogIndexes(*shared).count("IX_System_User"));
    shared->Execute("PRAGMA query_only = 0");
    // A row of now: the writer's first batch also deletes the expired rows, which the failed
    // deletion at the start left.
    mgr->AddSystemLog(static_cast<long>(std::time(nullptr)), tagSystemLog::USER_LOGIN, "login", 1);
    EXPECT_TRUE(KestrelTest::WaitFor([] { return KestrelTest::CountRows("TLog_System") == 1; }))
        << "the writer runs once the file takes writes again";
    mgr->UninitLocalLogMgr();
    mgr.reset();
    CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();

    // Puts the dropped index back on the shared connection and shows that the failed attempt left
    // nothing in the way of a later one.
    EXPECT_TRUE(CLocalLogMgr::CreateSearchIndexes(*shared));
    EXPECT_EQ(m_template, LogIndexes(*shared));
}

// The plans of the searches' statements: each reads through the index that keeps its rows in
// time order and sorts nothing, so that a capped search stops at its cap.
TEST_F(SearchIndexTest, SearchesReadThroughTheirIndexes)
{
    const unsigned all = static_cast<unsigned>(-1);
    // The choice between one and several users matters: a single user's rows can be read in time
    // order through a user index, while several users would need merging, so the time index is
    // expected there.
    const std::vector<unsigned> one = {3};
    const std::vector<unsigned> users = {1, 2, 3};
    const auto alarmType = static_cast<enum tagALarmLog::LogType>(1202);
    const auto category = static_cast<tagOperationLog::LogCategories>(13);
    const auto allCategories = tagOperationLog::ALL_CATEGORIES;
    struct Case
    {
        const char* name;
        // The lambdas capture the locals above by reference and run in the loop below, while those
        // locals still exist.
        std::function<void()> search;
        const char* index;  // of every statement the search runs
    };
    const std::vector<Case> cases = {
        {"alarm, all",
         [&] {
             std::vector<tagALarmLog> r;
             CAlarmLogDataProcess::Select(r, tagALarmLog::ALL_TYPES, users, {1, 2}, {4}, 0, 1e9, 10000);
         },
         "IX_Alarm_HappenTime"},
        {"alarm, one user",
         [&] {
             std::vector<tagALarmLog> r;
             CAlarmLogDataProcess::Select(r, tagALarmLog::ALL_TYPES, one, {1, 2}, {4}, 0, 1e9, 10000);
         },
         "IX_Alarm_User"},
        {"alarm, one type",
         [&] {
             std::vector<tagALarmLog> r;
             CAlarmLogDataProcess::Select(r, alarmType, users, {1, 2}, {4}, 0, 1e9, 10000);
         },
         "IX_Alarm_Type"},
        {"decoder alarms, one user",
         [&] {
             std::vector<tagALarmLog> r;
             CAlarmLogDataProcess::SelectDecoderLog(r, tagALarmLog::ALL_TYPES, one, 0, 1e9, 10000);
         },
         "IX_Alarm_Decoder"},
        {"operation, all",
         [&] {
             std::vector<tagOperationLog> r;
             COperationLogDataProcess::Select(r, allCategories, users, all, all, 0, 1e9, 10000);
         },
         "IX_Operation_HappenTime"},
        {"operation, one user",
         [&] {
             std::vector<tagOperationLog> r;
             COperationLogDataProcess::Select(r, allCategories, one, all, all, 0, 1e9, 10000);
         },
         "IX_Operation_User"},
        {"operation, a category of one type",
         [&] {
             std::vector<tagOperationLog> r;
             COperationLogDataProcess::Select(r, category, users, all, all, 0, 1e9, 10000);
         },
         "IX_Operation_Type"},
        {"operation, a group and camera",
         [&] {
             std::vector<tagOperationLog> r;
             COperationLogDataProcess::Select(r, allCategories, users, 2, 9, 0, 1e9, 10000);
         },
         "IX_Operation_Stream"},
        {"operation, a group",
         [&] {
             std::vector<tagOperationLog> r;
             COperationLogDataProcess::Select(r, allCategories, users, 2, all, 0, 1e9, 10000);
         },
         "IX_Operation_Group"},
        {"operation, without a group",
         [&] {
             std::vector<tagOperationLog> r;
             COperationLogDataProcess::SelectWithoutGroup(r, allCategories, users, 0, 1e9, 10000);
         },
         "IX_Operation_Group"},
        {"system, all",
         [&] {
             std::vector<tagSystemLog> r;
             CSystemLogDataProcess::Select(r, tagSystemLog::ALL_TYPES, users, 0, 1e9, 10000);
         },
         "IX_System_HappenTime"},
        {"system, one user",
         [&] {
             std::vector<tagSystemLog> r;
             CSystemLogDataProcess::Select(r, tagSystemLog::ALL_TYPES, one, 0, 1e9, 10000);
         },
         "IX_System_User"},
        {"system, one type",
         [&] {
             std::vector<tagSystemLog> r;
             CSystemLogDataProcess::Select(r, tagSystemLog::UNLOCK, users, 0, 1e9, 10000);
         },
         "IX_System_Type"},
    };
    // The trace sees only statements run on this connection, which the searches share.
    sqlite3* db = CBaseProcess::GetSQLite3Conn()->m_pDB;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<std::string> statements;
        sqlite3_trace_v2(
            db, SQLITE_TRACE_STMT,
            [](unsigned, void* context, void* statement, void*) {
                // Returns the statement with its bound values filled in, so it can be explained
                // without binding again. The text is SQLite's memory, freed below, and may be
                // null.
                char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
                static_cast<std::vector<std::string>*>(context)->push_back(text != nullptr ? text : "");
                sqlite3_free(text);
                return 0;
            },
            &statements);
        c.search();
        // Tracing stops before the list goes out of scope and before the EXPLAIN below, which
        // would otherwise be recorded as well.
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        // Fatal because the next step reads the first entry; a single statement also means that
        // the plan checked covers the whole search.
        ASSERT_EQ(1u, statements.size());
        std::string plan;
        CBaseProcess::Query("EXPLAIN QUERY PLAN " + statements[0], {},
                            [&](const CSQLite3Recordset& rs) { plan += rs.GetString(3) + "\n"; });
        // The trailing space ends the index name and is followed by the search terms in the plan.
        // A bare scan of the index has no terms and does not match, so the index must narrow the
        // rows as well as order them.
        EXPECT_NE(std::string::npos, plan.find(std::string("USING INDEX ") + c.index + " ")) << plan;
        // SQLite reports a sort as a temporary B-tree; with one, it would read all matching rows
        // before returning the first.
        EXPECT_EQ(std::string::npos, plan.find("TEMP B-TREE")) << plan;
    }
}
}  // namespace
