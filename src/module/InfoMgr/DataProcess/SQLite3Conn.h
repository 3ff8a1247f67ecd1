#pragma once
// Thin wrapper over the SQLite C library: a connection, its exception and a forward-only cursor.
//
// Threads: a CSQLite3Conn may be shared by every thread. m_lock (re-entrant) guards m_pDB and
// every statement from prepare to finalise; a cursor attached by Execute(sql, ..., rs) holds it
// until it is detached, so a cursor is used and destroyed on the thread that filled it.
// Lock order: see BaseProcess.h.

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "osal.h"

namespace Kestrel {
class CSQlite3Error : public std::exception
{
public:
    CSQlite3Error(int code, const char* message);
    ~CSQlite3Error() override = default;
    const char* what() const noexcept override { return m_strErrorMsg.c_str(); }

    int32_t m_iErrorCode;
    std::string m_strErrorMsg;
};

// A value bound to one "?" of a statement. Keys, links and colours are bound as signed 32-bit
// numbers, so -1 stays -1; reals keep the six decimals the stored form has always had.
class CSQLParam
{
public:
    enum Type
    {
        TYPE_NULL,
        TYPE_INT,
        TYPE_REAL,
        TYPE_TEXT,
    };

    CSQLParam(int32_t value) : m_type(TYPE_INT), m_int(value) {}
    CSQLParam(uint32_t value) : m_type(TYPE_INT), m_int(static_cast<int32_t>(value)) {}
    CSQLParam(bool value) : m_type(TYPE_INT), m_int(value ? 1 : 0) {}
    CSQLParam(int64_t value) : m_type(TYPE_INT), m_int(value) {}
    CSQLParam(uint64_t value) : m_type(TYPE_INT), m_int(static_cast<int64_t>(value)) {}
    CSQLParam(double value);
    CSQLParam(const std::string& value) : m_type(TYPE_TEXT), m_text(value) {}
    CSQLParam(const char* value) : m_type(TYPE_TEXT), m_text(value != nullptr ? value : "") {}
    static CSQLParam Null();

    int Bind(sqlite3_stmt* statement, int index) const;

    Type m_type;
    int64_t m_int = 0;
    double m_real = 0.0;
    std::string m_text;
};
using CSQLParams = std::vector<CSQLParam>;

class CSQLite3Recordset
{
public:
    CSQLite3Recordset() = default;
    ~CSQLite3Recordset();
    CSQLite3Recordset(const CSQLite3Recordset&) = delete;
    CSQLite3Recordset& operator=(const CSQLite3Recordset&) = delete;

    // Takes the statement and steps to the first row; false (nothing changes) for a null argument.
    bool Attach(sqlite3* db, sqlite3_stmt* stmt);
    // Finalises the statement and releases the connection lock it holds, if any.
    void Detach();
    bool First();
    bool Next();

    bool GetFieldNames(std::vector<std::string>& names) const;
    std::string GetFieldName(int index) const;
    int GetFieldIndex(const std::string& name) const;
    int GetFieldType(int index) const;

    std::string GetString(int index) const;
    double GetDouble(int index) const;
    int32_t GetInt(int index) const;
    int64_t GetInt64(int index) const;
    time_t GetDateTime(int index) const;
    time_t GetTime(int index) const;

    std::string GetString(const std::string& name) const;
    double GetDouble(const std::string& name) const;
    int32_t GetInt(const std::string& name) const;
    int64_t GetInt64(const std::string& name) const;
    time_t GetDateTime(const std::string& name) const;
    time_t GetTime(const std::string& name) const;

    sqlite3* m_pDB = nullptr;
    sqlite3_stmt* m_pStmt = nullptr;
    int32_t m_iFieldCount = 0;
    bool m_bEOF = true;
    // The failure of the last step (busy, an error); 0 when the cursor ended normally.
    int32_t m_iStepError = 0;
    std::string m_strStepError;

private:
    friend class CSQLite3Conn;
    void Step();
    void CheckIndex(int index) const;
    int IndexOf(const std::string& name) const;

    OSAL_Mutex* m_pLock = nullptr;  // the connection lock held while attached
};

class CSQLite3Conn
{
public:
    // Milliseconds a statement waits for another process holding the file.
    static const int BusyTimeoutMs = 5000;
    // Milliseconds within which all reads of one connection to a database file from outside end
    // (see SetDeadline); below the client's bound of a database tool run, so that the tool
    // reports its own reason.
    static const int ForeignReadMs = 20000;

    CSQLite3Conn() = default;
    ~CSQLite3Conn();
    CSQLite3Conn(const CSQLite3Conn&) = delete;
    CSQLite3Conn& operator=(const CSQLite3Conn&) = delete;

    // Opens or creates path with ApplyDefaults; an open handle is committed and closed first.
    // Throws CSQlite3Error.
    void Open(const std::string& path);
    // What every handle of ours gets: extended result codes, the busy time-out, a schema trusted
    // for nothing (views and triggers of a file call only harmless functions) and defensive mode
    // (no direct writes to the schema or to the file's pages).
    static void ApplyDefaults(sqlite3* handle);
    // Takes an open handle (ApplyDefaults already applied) in place of the one held.
    void Adopt(sqlite3* handle);
    // From now on a statement of this handle that runs past milliseconds ends with
    // SQLITE_INTERRUPT; 0 or less removes the bound. Closing the handle removes it too.
    void SetDeadline(int milliseconds);
    // Commits and closes; false when SQLite refused (the handle stays open).
    bool Close();
    // Runs the statements of sql; false only when not open. Throws CSQlite3Error.
    bool Execute(const std::string& sql);
    // Prepares the first statement of sql into rs (stepped to its first row); false when not open.
    bool Execute(const std::string& sql, CSQLite3Recordset& rs);
    // The same with values bound to its "?" in order.
    bool Execute(const std::string& sql, const CSQLParams& params);
    bool Execute(const std::string& sql, const CSQLParams& params, CSQLite3Recordset& rs);
    // Runs an INSERT and reads the new row's key in one hold of the lock; rowid is -1 unless it
    // succeeded.
    bool Insert(const std::string& sql, const CSQLParams& params, int64_t& rowid);

    // The transaction of the whole connection; see CDBTransaction. Begin takes the connection
    // lock and End releases it; a nested Begin opens a savepoint, which End releases (commit) or
    // rolls back. End is false when SQLite refused the commit, which then rolls back.
    void BeginTransaction();
    bool EndTransaction(bool commit);

    bool IsOpen();
    OSAL_Mutex& GetLock() { return m_lock; }

    sqlite3* m_pDB = nullptr;  // guarded by m_lock

private:
    sqlite3_stmt* Prepare(const std::string& sql, const CSQLParams& params);
    void CloseHandle();
    // SQLite's progress callback: non-zero (interrupt) once the deadline has passed.
    static int OnProgress(void* context);

    OSAL_Mutex m_lock;
    int m_iTransactionDepth = 0;  // guarded by m_lock
    // Read by OnProgress on the thread that steps a statement, which holds m_lock.
    std::chrono::steady_clock::time_point m_deadline;  // guarded by m_lock
};
}  // namespace Kestrel
