/*
 * Copies the content of one program database into another, probes the version of a database file
 * and sets default paths. ImportData opens the source read-only, holds one transaction on the
 * target, clears and copies the ordinary tables, and then runs the dedicated rules, which convert
 * rows depending on the two version numbers. A step calls Begin and commits only if that opened a
 * transaction, so it can run alone or as part of the transfer. SQL errors travel as CSQlite3Error
 * up to ImportData, which rolls back and sets the error state.
 */
#include "DBTransfer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <strings.h>

#include "LogService.h"
#include "RevUziVersion.h"
#include "StringCast.h"

namespace Kestrel {
namespace {
const uint32_t kImportError = 0x10002;
// Also the code that ChangeDefaultSysPath sets when its update fails.
const uint32_t kCompareError = 0x10003;

const char* const kLevelOneExcluded[] = {"TLog_Alarm", "TLog_Operation", "TLog_System"};
// Serves two purposes: ImportData refuses a source that lacks one of these as a plain table, and
// keeps them out of the generic copy because the rules clear and fill them. A table given its own
// rule belongs in this list, or it would be copied twice.
const char* const kDedicatedTables[] = {"TCfg_SystemParam",    "TCfg_RecordSchedule", "TCfg_RecordingTime",
                                        "TInfo_SnapshotFile",  "TInfo_ClipFile",      "TLog_Operation",
                                        "TInfo_UserPermission"};
// Templates that the schedule conversion skips, so the target keeps its own recording times for
// them. Apart from 3 they are the first two of each block of 11: 1 and 2, 12 and 13, 23 and 24,
// and so on.
const int kDefaultTemplates[] = {1, 2, 3, 12, 13, 23, 24, 34, 35, 45, 46};

// The credential pair's table is created by the program itself, so a fresh template lacks it.
const char kSpecialTable[] = "TSpecial1";
const char kCreateSpecialTable[] =
    "CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER)";

// Adds k to a log type from lo to hi, both ends included.
struct LogTypeShift
{
    int k;
    int lo;
    int hi;
};
// The shifts move a range to the start of a hundred: 15 to 20 become 100 to 105, and 21 to 27
// become 200 to 206. Types outside the ranges, such as 44 to 49, keep their number.
const LogTypeShift kLogTypeShifts[] = {
    {85, 15, 20},   {179, 21, 27},  {272, 28, 28},  {371, 29, 30},  {469, 31, 31},  {568, 32, 41},  {658, 42, 42},
    {757, 43, 43},  {850, 50, 50},  {949, 51, 52},  {1047, 53, 56}, {1143, 57, 72}, {1227, 73, 73}, {1326, 74, 74},
    {1425, 75, 80}, {1519, 81, 82}, {1617, 83, 92}, {1707, 93, 93}, {1806, 94, 96},
};

bool SameName(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// SQLite reserves this prefix for its own tables, such as sqlite_sequence, which a table listing
// can contain.
bool IsSQLiteInternal(const std::string& name)
{
    return strncasecmp(name.c_str(), "sqlite_", 7) == 0;
}

// "begin immediate;" unless a transaction is open already (the whole transfer's, which the step
// then joins); true when this call opened one. A failing begin changes nothing.
bool Begin(CSQLite3Conn& conn)
{
    // Held over both the test and the begin, so no other thread using this lock can open a
    // transaction in between.
    OSAL_MutexGuard lock(conn.GetLock());
    // sqlite3_get_autocommit returns 0 while a transaction is open. The caller must not commit
    // after false, because the transaction, if there is one, belongs to someone further out.
    if (conn.m_pDB == nullptr || sqlite3_get_autocommit(conn.m_pDB) == 0)
    {
        return false;
    }
    try
    {
        conn.Execute("begin immediate;");
        return true;
    }
    catch (const CSQlite3Error&)
    {
        return false;
    }
}

// Ends the open transaction without its changes; a failure changes nothing.
void Rollback(CSQLite3Conn& conn)
{
    try
    {
        // May well find no transaction: ImportData's fail runs this after Refuse has already
        // rolled back, or before the transfer has begun. SQLite reports that as an error, which is
        // dropped here.
        conn.Execute("rollback");
    }
    catch (const CSQlite3Error&)
    {
    }
}

// Returns the SQLite code where the other statements throw, so that CommitStep can turn a failed
// commit into a refusal naming the step.
int Commit(CSQLite3Conn& conn)
{
    try
    {
        conn.Execute("commit");
        return SQLITE_OK;
    }
    catch (const CSQlite3Error& error)
    {
        return error.m_iErrorCode;
    }
}

// A step's own refusal: the reason goes to the error text and the log; its transaction is undone.
bool Refuse(CDBApp& app, CSQLite3Conn& target, const std::string& reason)
{
    // Within ImportData this undoes the whole transfer and not just the step, since the steps
    // share one transaction. Nothing more may be written to the target after it.
    Rollback(target);
    app.m_strErrorMsg = reason;
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[CDBApp::ImportData] %s", reason.c_str());
    return false;
}

// Ends a step's own transaction (began: the step opened it); a commit that fails refuses the
// step. A step inside the whole transfer's transaction leaves it open.
bool CommitStep(CDBApp& app, CSQLite3Conn& target, bool began, const char* step)
{
    if (!began)
    {
        return true;
    }
    int code = Commit(target);
    if (code == SQLITE_OK)
    {
        return true;
    }
    return Refuse(app, target, std::string(step) + ": the changes cannot be committed (" + sqlite3_errstr(code) + ").");
}

// Execute reports a closed connection by returning false; as an exception it takes the same way
// out as any SQL error.
void CheckOpen(bool executed)
{
    if (!executed)
    {
        throw CSQlite3Error(SQLITE_MISUSE, "the database is not open");
    }
}

// A failed step is kept in the recordset and not thrown. Without this check after a read, a result
// cut short by an error would pass for a complete one.
void CheckStep(const CSQLite3Recordset& rs)
{
    if (rs.m_iStepError != 0)
    {
        throw CSQlite3Error(rs.m_iStepError, rs.m_strStepError.c_str());
    }
}

// The version over an open connection; -1 (error state set) when it cannot be read.
int ReadVersion(CDBApp& app, CSQLite3Conn& conn)
{
    try
    {
        return app.GetDBVersion(conn);
    }
    catch (const CSQlite3Error& error)
    {
        app.m_strErrorMsg = error.what();
        app.SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_DATABASE, ERROR_SOURCE_CLIENT, 0x10004));
        return -1;
    }
}

bool IsExcluded(const std::vector<std::string>& excluded, const std::string& name)
{
    return std::any_of(excluded.begin(), excluded.end(),
                       [&](const std::string& entry) { return SameName(entry, name); });
}

// The name of the first table with a dedicated rule that the source lacks as a plain table; empty
// when it has them all. The rules read these tables, and a view there could run any query.
std::string MissingDedicatedTable(CSQLite3Conn& source)
{
    for (const char* name : kDedicatedTables)
    {
        if (!IsPlainTable(source, name))
        {
            return name;
        }
    }
    return std::string();
}

// The set orders names without regard to case, so looking up "tinfo_stream" finds "TInfo_Stream",
// just as SQLite would.
std::set<std::string, bool (*)(const std::string&, const std::string&)> MakeNameSet()
{
    return std::set<std::string, bool (*)(const std::string&, const std::string&)>(
        [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
}

// A finalised-on-scope-exit statement.
class CStatement
{
public:
    CStatement(sqlite3* db, const std::string& sql) : m_pDB(db)
    {
        if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_pStmt, nullptr) != SQLITE_OK)
        {
            // The error is built before the finalize, because a later SQLite call may replace the
            // connection's message. The finalize is needed here, as a constructor that throws gets
            // no destructor call.
            CSQlite3Error error(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
            sqlite3_finalize(m_pStmt);
            m_pStmt = nullptr;
            throw error;
        }
    }
    ~CStatement() { sqlite3_finalize(m_pStmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    sqlite3_stmt* Get() const { return m_pStmt; }
    // Call it right after the failing call on the same connection: it reads the most recent error
    // of the handle.
    void Fail() const { throw CSQlite3Error(sqlite3_extended_errcode(m_pDB), sqlite3_errmsg(m_pDB)); }

private:
    // Borrowed: the connection must stay open for as long as the statement lives.
    sqlite3* m_pDB;
    sqlite3_stmt* m_pStmt = nullptr;
};
}  // namespace

void OpenReadOnly(CSQLite3Conn& conn, const std::string& path, int deadlineMs)
{
    OSAL_MutexGuard lock(conn.GetLock());
    conn.Close();
    // Opening a FIFO would wait for a writer; a missing file is SQLite's to report.
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
    {
        throw CSQlite3Error(SQLITE_CANTOPEN, "not a regular file");
    }
    sqlite3* handle = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    if (rc != SQLITE_OK)
    {
        // sqlite3_open_v2 usually hands back a handle even when it fails, and that handle carries
        // the message and must be closed. It is null when there was no memory for it. The message
        // is copied before the close, which ends its life.
        int code = handle != nullptr ? sqlite3_errcode(handle) : rc;
        std::string message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        sqlite3_close(handle);
        throw CSQlite3Error(code, message.c_str());
    }
    CSQLite3Conn::ApplyDefaults(handle);
    conn.Adopt(handle);
    // Limits how long reads on this connection may take; ImportData reports SQLITE_INTERRUPT as
    // this limit having run out.
    conn.SetDeadline(deadlineMs);
}

bool IsPlainTable(CSQLite3Conn& conn, const std::string& name)
{
    CSQLite3Recordset rs;
    // The schema as SQLite parsed it, not the text of the file's schema table.
    CheckOpen(conn.Execute(
        "SELECT COUNT(*) FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND name = ? COLLATE NOCASE",
        CSQLParams{name}, rs));
    CheckStep(rs);
    return !rs.m_bEOF && rs.GetInt(0) > 0;
}

// Wraps a name in double quotes and doubles those inside it: a"b becomes "a""b". Table and column
// names cannot be bound as parameters, so names read from a file must pass through here before
// they enter a statement.
std::string QuoteIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
    {
        quoted += c;
        if (c == '"')
        {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

// Sorts a file into missing, empty, busy, damaged or readable without changing it. Use value only
// with DB_FILE_READABLE: it is 0 on most other ways out, but a number that was read and then
// rejected stays in it. message is left empty for a missing, an empty and a readable file.
DBFileState ProbeDBVersion(const std::string& path, int& value, std::string& message, int busyTimeoutMs)
{
    value = 0;
    message.clear();
    struct stat st;
    if (stat(path.c_str(), &st) != 0)
    {
        // ENOTDIR means that a part of the path is not a folder, so the file cannot exist. Other
        // failures, such as a lack of permission, say nothing about the content and count as busy.
        if (errno == ENOENT || errno == ENOTDIR)
        {
            return DB_FILE_MISSING;
        }
        message = "cannot read the file";
        return DB_FILE_BUSY;
    }
    if (!S_ISREG(st.st_mode))
    {
        message = "not a file";
        return DB_FILE_DAMAGED;
    }
    // SQLite opens a file of zero bytes as a database without tables, which would be reported as
    // damaged further down.
    if (st.st_size == 0)
    {
        return DB_FILE_EMPTY;
    }
    CSQLite3Conn conn;
    try
    {
        OpenReadOnly(conn, path);
        // Comes after the open because it needs the handle, and because it replaces a busy handler
        // set there.
        sqlite3_busy_timeout(conn.m_pDB, busyTimeoutMs);
        // Tested before the SELECT, so that a view of this name is never run.
        if (!IsPlainTable(conn, "TCfg_SystemParam"))
        {
            message = "TCfg_SystemParam is not a table";
            return DB_FILE_DAMAGED;
        }
        CSQLite3Recordset rs;
        CheckOpen(conn.Execute("SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0", rs));
        CheckStep(rs);
        if (rs.m_bEOF)
        {
            message = "no datas in TCfg_SystemParam table.";
            return DB_FILE_DAMAGED;
        }
        value = rs.GetInt(0);
        if (CRevUziVersion(value).IsNull())
        {
            message = "no readable version";
            return DB_FILE_DAMAGED;
        }
        return DB_FILE_READABLE;
    }
    catch (const CSQlite3Error& error)
    {
        message = error.m_strErrorMsg;
        // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives
        // 5, which is SQLITE_BUSY. The codes listed next can come from a sound file that cannot be
        // reached at the moment; others, such as SQLITE_CORRUPT or SQLITE_NOTADB, count as damage.
        int primary = error.m_iErrorCode & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_CANTOPEN ||
            primary == SQLITE_PERM || primary == SQLITE_IOERR || primary == SQLITE_NOMEM)
        {
            return DB_FILE_BUSY;
        }
        return DB_FILE_DAMAGED;
    }
}

// Sets mode 0600, read and write for the owner and nothing for others; false when chmod refuses.
bool SetOwnerOnly(const std::string& path)
{
    return chmod(path.c_str(), S_IRUSR | S_IWUSR) == 0;
}

// ---- CDBApp: the transfer -----------------------------------------------------------------------

bool CDBApp::ImportData(const std::string& source, const std::string& target, unsigned int level)
{
    // Declared outside the try, so that the catch block can still roll back and close them through
    // fail.
    CSQLite3Conn src;
    CSQLite3Conn tgt;
    // Every failure undoes all of the target's changes, closes both files and sets the import
    // error; m_strErrorMsg says why.
    auto fail = [&] {
        Rollback(tgt);
        src.Close();
        tgt.Close();
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_DATABASE, ERROR_SOURCE_CLIENT, kImportError));
        return false;
    };
    try
    {
        OpenReadOnly(src, source, m_iReadDeadlineMs);
        tgt.Open(target);
        // Checked before any query that names these tables and before the target's transaction
        // begins.
        const std::string missing = MissingDedicatedTable(src);
        if (!missing.empty())
        {
            m_strErrorMsg = "The source DB is refused: " + missing + " is not a table.";
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CDBApp::ImportData] %s", m_strErrorMsg.c_str());
            return fail();
        }
        int sv = ReadVersion(*this, src);
        int tv = ReadVersion(*this, tgt);
        // Rows are carried over only to an equal or a newer version, as the rules hold conversions
        // in that direction alone.
        if (tv < sv)
        {
            m_strErrorMsg = "The version of source DB  is higher than tagert DB.";
            m_strErrorMsg +=
                "Source DB version: " + StringCast<int>(sv) + ", target DB version: " + StringCast<int>(tv);
            return fail();
        }

        // One transaction over the whole transfer: a failure leaves the target as it was.
        tgt.Execute("begin immediate;");

        std::vector<std::string> tables;
        GetTableNames(tables, src);
        std::vector<std::string> excluded;
        if (level == 1)
        {
            ExcludedByLevel(excluded, level);
        }
        // Both lists only keep tables out of the generic copy; the dedicated rules below run
        // whatever the level is.
        excluded.insert(excluded.end(), std::begin(kDedicatedTables), std::end(kDedicatedTables));

        std::vector<std::string> targetNames;
        GetTableNames(targetNames, tgt);
        auto targetTables = MakeNameSet();
        targetTables.insert(targetNames.begin(), targetNames.end());

        std::vector<std::string> generic;
        for (const std::string& name : tables)
        {
            // SQLite resolves names without regard to case, so the list is read the same way.
            if (IsExcluded(excluded, name) || IsSQLiteInternal(name))
            {
                continue;
            }
            if (targetTables.count(name) == 0)
            {
                if (!SameName(name, kSpecialTable))
                {
                    WriteLog(LOG_INF, __FILE__, __LINE__,
                             "[CDBApp::ImportData] Table %s is not in the target, skipped.", name.c_str());
                    continue;
                }
                // SQLite undoes a CREATE TABLE on rollback like any other change, so a failed
                // transfer does not leave this table behind.
                tgt.Execute(kCreateSpecialTable);
            }
            generic.push_back(name);
        }

        // Every step must succeed: a refused one fails the whole transfer, which is then not used.
        bool done = true;
        // Both calls join the transaction begun above and then return SQLITE_OK; an SQL error in
        // them arrives as an exception in the catch below. Their return codes matter when they run
        // with a transaction of their own.
        if (ClearDataOfTables(tgt, generic) != SQLITE_OK)
        {
            done = Refuse(*this, tgt, "ClearDataOfTables: the emptied tables cannot be committed.");
        }
        else if (ImportDataOfTables(src, tgt, generic) != SQLITE_OK)
        {
            done = Refuse(*this, tgt, "ImportDataOfTables: the copied tables cannot be committed.");
        }
        typedef bool (CDBApp::*Rule)(CSQLite3Conn&, CSQLite3Conn&, int, int);
        // The rules run after the generic copy, and ImportUserPermission depends on that: it looks
        // up channels and streams in the target, which must hold the source's rows by then.
        const Rule rules[] = {&CDBApp::ImportSystemParam, &CDBApp::ImportRecordSchedule, &CDBApp::ImportSnapshotFiles,
                              &CDBApp::ImportClipFiles,   &CDBApp::ImportLogOperation,   &CDBApp::ImportUserPermission};
        // Stopping at the first refusal is essential. Refuse has ended the shared transaction, so
        // a further rule would open one of its own and commit it to a target that should stay
        // unchanged.
        for (size_t i = 0; done && i < sizeof(rules) / sizeof(rules[0]); ++i)
        {
            done = (this->*rules[i])(src, tgt, sv, tv);
        }
        if (done)
        {
            // Passing true marks the transaction as this call's own, so the commit takes place
            // here.
            done = CommitStep(*this, tgt, true, "ImportData");
        }
        // fail returns false and leaves m_strErrorMsg alone, so the reason given by the refused
        // step is kept.
        return done || fail();
    }
    catch (const CSQlite3Error& error)
    {
        m_strErrorMsg = error.what();
        // The low byte is compared so that an extended form of the code matches too. The plain
        // message would not tell that the time limit ended the read, so it is reworded with the
        // limit in it.
        if ((error.m_iErrorCode & 0xff) == SQLITE_INTERRUPT)
        {
            m_strErrorMsg = "The source DB cannot be read within " + StringCast<int>(m_iReadDeadlineMs) + " ms (" +
                            m_strErrorMsg + ").";
        }
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CDBApp::ImportData] %s", m_strErrorMsg.c_str());
        return fail();
    }
}

void CDBApp::GetTableNames(std::vector<std::string>& names, CSQLite3Conn& conn)
{
    names.clear();
    names.reserve(35);
    CSQLite3Recordset rs;
    // The listing can include SQLite's own tables; ImportData filters those out by their prefix.
    CheckOpen(conn.Execute("SELECT name FROM sqlite_master WHERE type = 'table'", rs));
    while (!rs.m_bEOF)
    {
        names.push_back(rs.GetString(0));
        rs.Next();
    }
    CheckStep(rs);
}

// Level 1 replaces the list with the log tables and level 0 empties it; any other level leaves
// names as it was passed in.
void CDBApp::ExcludedByLevel(std::vector<std::string>& names, unsigned int level)
{
    if (level == 1)
    {
        names.assign(std::begin(kLevelOneExcluded), std::end(kLevelOneExcluded));
    }
    else if (level == 0)
    {
        names.clear();
    }
}

int CDBApp::ClearDataOfTables(CSQLite3Conn& target, const std::vector<std::string>& names)
{
    // A DELETE that fails throws past the commit, so a transaction opened here is still open then
    // and the caller has to roll it back.
    const bool began = Begin(target);
    for (const std::string& name : names)
    {
        target.Execute("DELETE FROM " + QuoteIdentifier(name));
    }
    return began ? Commit(target) : SQLITE_OK;
}

int CDBApp::ImportDataOfTables(CSQLite3Conn& source, CSQLite3Conn& target, const std::vector<std::string>& names)
{
    // As with the clearing, an exception leaves a transaction opened here to the caller. The
    // tables should be empty beforehand, since rows are only added.
    const bool began = Begin(target);
    for (const std::string& name : names)
    {
        ImportDataOfSingle(source, target, name, "SELECT * FROM " + QuoteIdentifier(name));
    }
    return began ? Commit(target) : SQLITE_OK;
}

void CDBApp::ImportDataOfSingle(CSQLite3Conn& source, CSQLite3Conn& target, const std::string& table,
                                const std::string& query)
{
    CSQLite3Recordset rs;
    CheckOpen(source.Execute(query, rs));
    CheckStep(rs);
    // An empty source table ends here, before an INSERT is prepared, so its columns are not
    // compared with the target's.
    if (rs.m_bEOF)
    {
        return;
    }
    // Columns are matched by name and not by position. The target may order them differently or
    // have more, which then take their defaults; a source column that the target lacks makes the
    // prepare fail, and with it the transfer.
    std::vector<std::string> columns;
    rs.GetFieldNames(columns);
    std::string sql = "INSERT INTO " + QuoteIdentifier(table) + " (";
    std::string values;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        // For the columns LSH and Name of a table T the finished text is INSERT INTO "T" ("LSH",
        // "Name") VALUES (?, ?).
        sql += (i == 0 ? "" : ", ") + QuoteIdentifier(columns[i]);
        values += i == 0 ? "?" : ", ?";
    }
    sql += ") VALUES (" + values + ")";

    // Held until the last row is in, because the prepared statement works on the raw handle and
    // not through the connection's own methods.
    OSAL_MutexGuard lock(target.GetLock());
    CheckOpen(target.m_pDB != nullptr);
    CStatement insert(target.m_pDB, sql);
    // Each cell keeps its own storage class and full value: bound as SQLite holds it.
    while (!rs.m_bEOF)
    {
        for (int i = 0; i < rs.m_iFieldCount; ++i)
        {
            // Parameters count from 1 and result columns from 0, hence i + 1.
            if (sqlite3_bind_value(insert.Get(), i + 1, sqlite3_column_value(rs.m_pStmt, i)) != SQLITE_OK)
            {
                insert.Fail();
            }
        }
        if (sqlite3_step(insert.Get()) != SQLITE_DONE)
        {
            insert.Fail();
        }
        // A statement that has been stepped must be reset before it takes new values;
        // sqlite3_bind_value would otherwise fail on the second row.
        sqlite3_reset(insert.Get());
        sqlite3_clear_bindings(insert.Get());
        rs.Next();
    }
    // Without this, a source read that broke off midway would be committed as a complete table.
    CheckStep(rs);
}

bool CDBApp::ImportSystemParam(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv)
{
    const bool began = Begin(target);
    // The row with ConfigType 0 is neither deleted nor copied. It holds the database version and
    // the default paths, which must go on describing the target and not the source.
    target.Execute("DELETE FROM TCfg_SystemParam WHERE ConfigType != 0");
    ImportDataOfSingle(source, target, "TCfg_SystemParam", "SELECT * FROM TCfg_SystemParam WHERE ConfigType != 0");
    // Applies only when the transfer crosses this version, from a source at or below it to a
    // target above it. On the same side the copied values stay.
    if (sv <= kDBVersion_1_0_1_9999 && tv > kDBVersion_1_0_1_9999)
    {
        target.Execute(
            "UPDATE TCfg_SystemParam SET NetworkPerformance = 0, PlayPerformance = 0, DisplayScale = 0, "
            "IsAutoSyncTime = 0, SyncTime = '00:00:00' WHERE ConfigType != 0");
    }
    return CommitStep(*this, target, began, "ImportSystemParam");
}

bool CDBApp::ImportRecordSchedule(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv)
{
    const bool began = Begin(target);
    // The two tables are copied as they are unless an old source, up to 1_0_0_9999, meets a target
    // from 1_0_1_0 on. Only that pair goes through the conversion below.
    if (sv > kDBVersion_1_0_0_9999 || tv < kDBVersion_1_0_1_0)
    {
        target.Execute("DELETE FROM TCfg_RecordSchedule");
        target.Execute("DELETE FROM TCfg_RecordingTime");
        ImportDataOfSingle(source, target, "TCfg_RecordSchedule", "SELECT * FROM TCfg_RecordSchedule");
        ImportDataOfSingle(source, target, "TCfg_RecordingTime", "SELECT * FROM TCfg_RecordingTime");
        return CommitStep(*this, target, began, "ImportRecordSchedule");
    }

    int count = 0;
    {
        CSQLite3Recordset rs;
        CheckOpen(source.Execute("SELECT COUNT(DISTINCT(TemplateNo)) FROM TCfg_RecordSchedule", rs));
        CheckStep(rs);
        if (rs.m_bEOF)
        {
            return Refuse(*this, target,
                          "ImportRecordSchedule: the schedule templates of the source cannot be counted, the record "
                          "schedules cannot be converted.");
        }
        count = rs.GetInt(0);
    }
    // Templates come in blocks of 11, so 22 passes and 20 is refused. A count of 0 passes too: the
    // loop then does nothing and the target keeps its schedules. The loop takes the template
    // numbers to run from 1 to count.
    if (count % 11 != 0)
    {
        return Refuse(*this, target,
                      "ImportRecordSchedule: the source holds " + StringCast<int>(count) +
                          " schedule templates, not a multiple of 11; the record schedules cannot be converted.");
    }
    for (int i = 1; i <= count; ++i)
    {
        if (std::find(std::begin(kDefaultTemplates), std::end(kDefaultTemplates), i) != std::end(kDefaultTemplates))
        {
            continue;
        }
        // Templates in the second to fifth block get one fixed record type for all their times: 14
        // gets 3 and 47 gets 6. With -1, as for templates 4 to 11 or from 56 on, the type of the
        // source row is kept.
        int replacement = -1;
        if (i >= 12 && i <= 22)
        {
            replacement = 3;
        }
        else if (i >= 23 && i <= 33)
        {
            replacement = 4;
        }
        else if (i >= 34 && i <= 44)
        {
            replacement = 5;
        }
        else if (i >= 45 && i <= 55)
        {
            replacement = 6;
        }
        // Only recording times are replaced. The target's own TCfg_RecordSchedule rows stay, and
        // the new times are attached to them below.
        target.Execute(
            "DELETE FROM TCfg_RecordingTime WHERE RecordScheduleLSH IN ( SELECT LSH FROM TCfg_RecordSchedule WHERE "
            "TemplateNo = ?)",
            CSQLParams{i});
        for (int d = 0; d <= 6; ++d)
        {
            CSQLite3Recordset rs;
            CheckOpen(source.Execute(
                "SELECT BeginTime, EndTime, RecordType FROM TCfg_RecordingTime WHERE RecordScheduleLSH IN ( SELECT "
                "LSH FROM TCfg_RecordSchedule WHERE DayOfWeek = ? AND TemplateNo = ?) ORDER BY BeginTime",
                CSQLParams{d, i}, rs));
            while (!rs.m_bEOF)
            {
                int type = replacement >= 0 ? replacement : rs.GetInt(2);
                // The schedule key is computed, with eight numbers set aside per template:
                // template 4 uses 25 for day 0 to 31 for day 6, and template 5 starts at 33. This
                // relies on the target's schedule rows having exactly these keys.
                target.Execute(
                    "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) VALUES (?, ?, "
                    "?, ?)",
                    CSQLParams{rs.GetString(0), rs.GetString(1), type, 8 * i - 7 + d});
                rs.Next();
            }
            CheckStep(rs);
        }
    }
    return CommitStep(*this, target, began, "ImportRecordSchedule");
}

namespace {
// Shared by the snapshot and the clip table. The table name goes into the SQL unquoted, so it must
// be a fixed name from this code and not one read from a database.
bool ImportFileTable(CDBApp& app, CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv, const std::string& table,
                     const char* step)
{
    const bool began = Begin(target);
    target.Execute("DELETE FROM " + table);
    app.ImportDataOfSingle(source, target, table, "SELECT * FROM " + table);
    if (sv <= kDBVersion_1_0_1_9999 && tv > kDBVersion_1_0_1_9999)
    {
        // Copied rows keep a size they already have; only a null becomes 0.
        target.Execute("UPDATE " + table + " SET FileSize = 0 WHERE FileSize is null");
    }
    return CommitStep(app, target, began, step);
}
}  // namespace

bool CDBApp::ImportSnapshotFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv)
{
    return ImportFileTable(*this, source, target, sv, tv, "TInfo_SnapshotFile", "ImportSnapshotFiles");
}

bool CDBApp::ImportClipFiles(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv)
{
    return ImportFileTable(*this, source, target, sv, tv, "TInfo_ClipFile", "ImportClipFiles");
}

bool CDBApp::ImportLogOperation(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv)
{
    const bool began = Begin(target);
    target.Execute("DELETE FROM TLog_Operation");
    ImportDataOfSingle(source, target, "TLog_Operation", "SELECT * FROM TLog_Operation");
    // The boundary here is 1_0_1_0, whereas the other rules use 1_0_1_9999, so a source between
    // the two keeps its log types.
    if (sv <= kDBVersion_1_0_1_0 && tv > kDBVersion_1_0_1_0)
    {
        // Every result lies above every input range, so no row moves twice.
        for (const LogTypeShift& shift : kLogTypeShifts)
        {
            // A row with type 22 falls in the range 21 to 27, gets 179 added and becomes 201.
            target.Execute("UPDATE TLog_Operation SET LogType = LogType + ? WHERE (LogType >= ? AND LogType <= ?)",
                           CSQLParams{shift.k, shift.lo, shift.hi});
        }
    }
    return CommitStep(*this, target, began, "ImportLogOperation");
}

bool CDBApp::ImportUserPermission(CSQLite3Conn& source, CSQLite3Conn& target, int sv, int tv)
{
    const bool began = Begin(target);
    target.Execute("DELETE FROM TInfo_UserPermission");
    ImportDataOfSingle(source, target, "TInfo_UserPermission", "SELECT * FROM TInfo_UserPermission");
    // The lookup reads the target's stream and channel tables, so these must have been copied
    // before. A right whose stream is not found there gets a null device.
    if (sv <= kDBVersion_1_0_1_9999 && tv > kDBVersion_1_0_1_9999)
    {
        // Per-stream rights become per-device rights; then one row per user and device is kept.
        target.Execute(
            "UPDATE TInfo_UserPermission SET PermissionType = 101, DeviceLSH = (SELECT Tinfo_Channel.DeviceLSH FROM "
            "Tinfo_Channel WHERE Tinfo_Channel.LSH = (SELECT Tinfo_Stream.ChannelLSH FROM Tinfo_Stream WHERE "
            "Tinfo_stream.LSH = TInfo_UserPermission.Streamlsh and PermissionType = 11)) WHERE PermissionType = 11;");
        // Rights on two streams of one device have just become equal rows. If a user's rows 10 and
        // 11 now name the same device, 10 stays as the smallest rowid and 11 is deleted.
        target.Execute(
            "DELETE FROM TInfo_UserPermission WHERE PermissionType = 101 AND rowid NOT IN (SELECT MIN(rowid) FROM "
            "TInfo_UserPermission WHERE PermissionType = 101 GROUP BY UserLSH, DeviceLSH);");
    }
    return CommitStep(*this, target, began, "ImportUserPermission");
}

// Compares the version numbers only, not the content. False can mean different versions or a file
// that could not be read; only the second sets the error code and m_strErrorMsg.
bool CDBApp::Compare(const std::string& a, const std::string& b)
{
    CSQLite3Conn first;
    CSQLite3Conn second;
    try
    {
        OpenReadOnly(first, a, m_iReadDeadlineMs);
        OpenReadOnly(second, b, m_iReadDeadlineMs);
        return GetDBVersion(first) == GetDBVersion(second);
    }
    catch (const CSQlite3Error& error)
    {
        first.Close();
        second.Close();
        m_strErrorMsg = error.what();
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_DATABASE, ERROR_SOURCE_CLIENT, kCompareError));
        return false;
    }
}

// base must end with "/", as the folder names are simply appended: "/data/" gives "/data/video/".
// Only the ConfigType 0 row is changed, the one that ImportSystemParam leaves alone.
bool CDBApp::ChangeDefaultSysPath(const std::string& path, const std::string& base)
{
    CSQLite3Conn conn;
    try
    {
        conn.Open(path);
        return conn.Execute(
            "UPDATE TCfg_SystemParam Set VideoFile = ?, CaptureFile = ?, DeviceConfigFile = ? WHERE ConfigType = 0",
            CSQLParams{base + "video/", base + "capture/", base + "config/"});
    }
    catch (const CSQlite3Error& error)
    {
        conn.Close();
        m_strErrorMsg = error.what();
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_DATABASE, ERROR_SOURCE_CLIENT, kCompareError));
        return false;
    }
}
}  // namespace Kestrel
