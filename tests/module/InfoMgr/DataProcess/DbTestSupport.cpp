/*
 * Gives the test program its own database file and, before each fixture test, returns the tables
 * to the template's rows, except TSpecial1 and SQLite's internal ones. InstallTemplate has to come
 * before the first use of the shared connection, since it overwrites the file that connection
 * opens; ResetTables then works through the connection, which stays open between tests.
 */
#include "DbTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "BaseProcess.h"
#include "TestSupport.h"

namespace KestrelTest {
std::string TemplatePath()
{
    // The staged folder of the build, also when the test runs without its environment.
    const char* staged = std::getenv("KESTREL_STAGED_DIR");
    if (staged != nullptr && *staged != '\0')
    {
        return StagedDir() + "/maintain/RevUzi.db.benchmark";
    }
    return KESTREL_DB_TEMPLATE;
}

void InstallTemplate()
{
    // Set only at the end, so a copy that throws is tried again by the next call, while a finished
    // one never overwrites the file under an open connection.
    static bool installed = false;
    if (installed)
    {
        return;
    }
    setenv("TZ", "CST-8", 1);
    tzset();
    std::filesystem::copy_file(TemplatePath(), ProgramDir() + "/RevUzi.db",
                               std::filesystem::copy_options::overwrite_existing);
    // A private copy to refill from: attaching the staged template inside a write transaction would
    // lock it against the other test processes reading it.
    std::filesystem::copy_file(TemplatePath(), ProgramDir() + "/template.db",
                               std::filesystem::copy_options::overwrite_existing);
    installed = true;
}

void ResetTables()
{
    Kestrel::CSQLite3Conn* conn = Kestrel::CBaseProcess::GetSQLite3Conn();
    std::vector<std::string> tables;
    Kestrel::CBaseProcess::Query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' AND name != 'TSpecial1'", {},
        [&](const Kestrel::CSQLite3Recordset& rs) { tables.push_back(rs.GetString(0)); });
    // SQLite refuses ATTACH inside a transaction, so it comes before the guard, and DETACH follows
    // the commit.
    conn->Execute("ATTACH DATABASE ? AS tpl", {ProgramDir() + "/template.db"});
    {
        Kestrel::CDBTransaction transaction;
        for (const std::string& table : tables)
        {
            conn->Execute("DELETE FROM main.\"" + table + "\"");
            // Copies by column position, so both tables must have the same layout.
            conn->Execute("INSERT INTO main.\"" + table + "\" SELECT * FROM tpl.\"" + table + "\"");
        }
        transaction.Commit();
    }
    conn->Execute("DETACH DATABASE tpl");
}

int CountRows(const std::string& table, const std::string& where)
{
    // Stays -1 if the callback never runs, which cannot be mistaken for an empty table.
    int count = -1;
    Kestrel::CBaseProcess::Query("SELECT COUNT(*) FROM " + table + (where.empty() ? "" : " WHERE " + where), {},
                                 [&](const Kestrel::CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

void DbTest::SetUp()
{
    InstallTemplate();
    ResetTables();
}
}  // namespace KestrelTest
