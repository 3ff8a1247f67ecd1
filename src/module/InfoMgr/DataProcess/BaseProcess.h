#pragma once
// The process-wide connections to "RevUzi.db" and "ResourceSys.db", the conversion of a failing
// statement into a database error (CError kind 3), and the helpers every table class shares.
//
// Threads: every operation may be called from any thread.
// Locks, outermost first:
//   1. callers' own locks (managers, model objects);
//   2. the connection lock (CSQLite3Conn::GetLock, re-entrant): held by every statement from
//      prepare to finalise, by an insert together with its key read-back, and by a
//      CDBTransaction from "begin immediate;" to "commit";
//   3. a table class's m_mutex, taken inside the connection lock by that class's inserts.
// Nothing else is locked while the connection lock is held, except the error sinks of
// CErrorImplMgr when a statement inside a CDBTransaction fails: sinks must not use the database
// from another thread while they run.

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "SQLite3Conn.h"
#include "StringResource.h"

namespace Kestrel {
class CBaseProcess
{
public:
    // The shared connection to RevUzi.db of the program folder, opened on the first call and
    // published to other threads only once the open has ended. Throws CError (kind 3, not offered
    // to the sinks) when that first open fails; later calls return the unopened object.
    static CSQLite3Conn* GetSQLite3Conn();
    // The same for ResourceSys.db.
    static CSQLite3Conn* GetSQLite3ConnEx();
    static bool IsConnectDB();

    // Run a statement on the shared main connection: true on success; false when not open or
    // when an error sink accepted the failure; otherwise the CError is thrown.
    static bool Execute(const std::string& sql);
    static bool Execute(const std::string& sql, CSQLite3Recordset& rs);
    static bool Execute(const std::string& sql, const CSQLParams& params);
    static bool Execute(const std::string& sql, const CSQLParams& params, CSQLite3Recordset& rs);

    // Runs a query and calls onRow for each row, prepare to finalise under the connection lock.
    // A failing prepare or step is raised as Execute does, and so is a read of a column the row
    // does not have (the cursor's std::logic_error, as SQLITE_MISMATCH). Other exceptions of onRow
    // pass through.
    static bool Query(const std::string& sql, const CSQLParams& params,
                      const std::function<void(const CSQLite3Recordset&)>& onRow);
    // The same, calling onRow for the first row only; true when there was a row.
    static bool QueryFirst(const std::string& sql, const CSQLParams& params,
                           const std::function<void(const CSQLite3Recordset&)>& onRow);
    // Runs an INSERT and hands back the new row's key; key is -1 unless the insert succeeded.
    static bool Insert(const std::string& sql, const CSQLParams& params, uint32_t& key);
    // Insert under the connection lock and then classMutex (rule of the keyed tables).
    static bool InsertKeyed(OSAL_Mutex& classMutex, const std::string& sql, const CSQLParams& params, uint32_t& key);

    // The insert and the update of a keyed table's row (a record with its key in LSH) whose values
    // values(row, params, operation) gives in the statement's order; when it returns false (it has
    // logged why under the operation's name) nothing is written. InsertRow sets row.LSH to -1 and
    // then, as InsertKeyed, to the new key; UpdateRow binds row.LSH after the values, for the
    // statement's closing "(LSH = ?)".
    template <typename Row, typename Values>
    static void InsertRow(OSAL_Mutex& classMutex, const std::string& sql, Row& row, const char* operation,
                          Values values)
    {
        row.LSH = static_cast<uint32_t>(-1);
        CSQLParams params;
        if (values(row, params, operation))
        {
            InsertKeyed(classMutex, sql, params, row.LSH);
        }
    }
    template <typename Row, typename Values>
    static void UpdateRow(const std::string& sql, const Row& row, const char* operation, Values values)
    {
        CSQLParams params;
        if (values(row, params, operation))
        {
            params.push_back(row.LSH);
            Execute(sql, params);
        }
    }

    // The folder of the database files, with a final "/": strAppDir of the core texts, or the
    // program folder while that is not set.
    static std::string GetDBFolder();
};

// One whole transaction on a connection: "begin immediate;" at construction, holding the
// connection lock until it ends so that no other thread's statement lands in it. Only Commit
// commits; a guard left without it (an exception, an early return) rolls back. Nested guards on
// one thread are savepoints of the outer transaction: an inner one rolled back undoes only its
// own writes, and the outer one's rollback undoes everything. Used on one thread.
class CDBTransaction
{
public:
    CDBTransaction();
    explicit CDBTransaction(CSQLite3Conn* conn);
    ~CDBTransaction();
    CDBTransaction(const CDBTransaction&) = delete;
    CDBTransaction& operator=(const CDBTransaction&) = delete;

    // Commits (an inner guard: keeps its writes in the outer transaction) and ends the guard;
    // false when SQLite refused, and then the writes are rolled back. Later calls are false.
    bool Commit();

private:
    CSQLite3Conn* m_pConn;
    bool m_bEnded = false;
};

// A point in time as local "%Y-%m-%d %H:%M:%S"; "0000-00-00 00:00:00" when negative.
std::string FormatDateTime(time_t moment);
// A time of day as local "%H:%M:%S"; "00:00:00" when negative.
std::string FormatTimeOfDay(time_t moment);

// Sets every byte of a record to 0.
template <typename T>
void ZeroFill(T& record)
{
    static_assert(std::is_trivially_copyable_v<T>, "records are plain bytes");
    std::memset(static_cast<void*>(&record), 0, sizeof(record));
}

// Reads a stored credential: empty when it does not decode; at most 64 bytes kept by the caller.
std::string DecodeCredential(const std::string& stored);
// The stored form of a credential; false (and logged under the operation's name) when the
// cipher fails, so that the caller refuses the write instead of storing an empty text.
bool EncodeCredential(std::string& stored, const char* plain, const char* operation);

// The values a device login row (device, NVR, decoder) begins with, in column order: Name,
// Address, the stored UserName and UserPwd, Port, Identifier, IPServerAddr; then rest. False, params
// untouched, when a credential does not encode.
template <typename Row>
bool LoginRowValues(const Row& row, CSQLParams& params, const char* operation, std::initializer_list<CSQLParam> rest)
{
    std::string user;
    std::string password;
    if (!EncodeCredential(user, row.UserName, operation) || !EncodeCredential(password, row.UserPwd, operation))
    {
        return false;
    }
    params = {row.Name, row.Address, user, password, static_cast<int32_t>(row.Port), row.Identifier, row.IPServerAddr};
    params.insert(params.end(), rest);
    return true;
}

// Reads back what LoginRowValues stores, from a "SELECT *" row: LSH (column 0), then Name to
// IPServerAddr (columns 1 to 7), the credentials decoded.
template <typename Row>
void ReadLoginRow(const CSQLite3Recordset& rs, Row& row)
{
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    CopyToField(row.Name, rs.GetString(1));
    CopyToField(row.Address, rs.GetString(2));
    CopyToField(row.UserName, DecodeCredential(rs.GetString(3)));
    CopyToField(row.UserPwd, DecodeCredential(rs.GetString(4)));
    row.Port = static_cast<uint16_t>(rs.GetInt(5));
    CopyToField(row.Identifier, rs.GetString(6));
    CopyToField(row.IPServerAddr, rs.GetString(7));
}
}  // namespace Kestrel
