/*
 * Gives the table classes their database access: two shared connections opened on first use,
 * statement calls that turn SQLite failures into the program's own error, a transaction guard, and
 * time and credential helpers. A statement fetches the main connection through GetShared, runs,
 * and hands a CSQlite3Error to Raise, which offers it to the sinks. Query and InsertKeyed first
 * leave the scope of their cursor or locks and raise afterwards.
 */
#include "BaseProcess.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include "CoreHelper.h"
#include "Encrypt.h"
#include "Error.h"
#include "LogService.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
// One shared connection: created and opened under mutex, published once the open has ended.
struct SharedConnection
{
    std::atomic<CSQLite3Conn*> published{nullptr};
    std::unique_ptr<CSQLite3Conn> owner;
    OSAL_Mutex mutex;
};

CSQLite3Conn* GetShared(SharedConnection& shared, const char* fileName)
{
    // The acquire pairs with the release stores below: a thread that sees the pointer also sees
    // the finished object, without taking the mutex.
    CSQLite3Conn* conn = shared.published.load(std::memory_order_acquire);
    if (conn != nullptr)
    {
        return conn;
    }
    OSAL_MutexGuard lock(shared.mutex);
    // Another thread may have finished the open while this one waited. The mutex already orders
    // the memory, so a relaxed load is enough.
    conn = shared.published.load(std::memory_order_relaxed);
    if (conn != nullptr)
    {
        return conn;
    }
    shared.owner.reset(new CSQLite3Conn());
    conn = shared.owner.get();
    try
    {
        conn->Open(CBaseProcess::GetDBFolder() + fileName);
    }
    catch (const CSQlite3Error& error)
    {
        // Published although the open failed, so the next call finds a pointer and does not try to
        // open again.
        shared.published.store(conn, std::memory_order_release);
        throw CError(ERROR_KIND_DATABASE, error.m_strErrorMsg, error.m_iErrorCode);
    }
    shared.published.store(conn, std::memory_order_release);
    return conn;
}

// Offers the failure to the sinks; returns false when one took it, else throws.
bool Raise(int code, const std::string& message)
{
    RaiseError(CError(ERROR_KIND_DATABASE, message, code));
    return false;
}

// The local time in the strftime format (at most 19 characters); zero, which has the same
// shape, when the time is negative or cannot be put so.
std::string FormatLocal(time_t moment, const char* format, const char* zero)
{
    if (moment < 0)
    {
        return zero;
    }
    struct tm fields;
    // Room for 19 characters and the ending zero. A five-digit year makes the date text 20 long;
    // strftime then returns 0 and the zero text is used.
    char text[20] = {};
    if (localtime_r(&moment, &fields) == nullptr || strftime(text, sizeof(text), format, &fields) == 0)
    {
        return zero;
    }
    return text;
}
}  // namespace

std::string CBaseProcess::GetDBFolder()
{
    if (!g_struStrResource.strAppDir.empty())
    {
        return g_struStrResource.strAppDir;
    }
    return GetCurExeDir();
}

CSQLite3Conn* CBaseProcess::GetSQLite3Conn()
{
    static SharedConnection s_instance;
    return GetShared(s_instance, "RevUzi.db");
}

CSQLite3Conn* CBaseProcess::GetSQLite3ConnEx()
{
    static SharedConnection s_instance;
    return GetShared(s_instance, "ResourceSys.db");
}

bool CBaseProcess::IsConnectDB()
{
    return GetSQLite3Conn()->IsOpen();
}

bool CBaseProcess::Execute(const std::string& sql)
{
    // Fetched outside the try, so the CError of a failed first open goes straight to the caller
    // and not through Raise.
    CSQLite3Conn* conn = GetSQLite3Conn();
    try
    {
        return conn->Execute(sql);
    }
    catch (const CSQlite3Error& error)
    {
        return Raise(error.m_iErrorCode, error.m_strErrorMsg);
    }
}

bool CBaseProcess::Execute(const std::string& sql, const CSQLParams& params)
{
    CSQLite3Conn* conn = GetSQLite3Conn();
    try
    {
        return conn->Execute(sql, params);
    }
    catch (const CSQlite3Error& error)
    {
        return Raise(error.m_iErrorCode, error.m_strErrorMsg);
    }
}

bool CBaseProcess::Execute(const std::string& sql, CSQLite3Recordset& rs)
{
    return Execute(sql, CSQLParams(), rs);
}

bool CBaseProcess::Execute(const std::string& sql, const CSQLParams& params, CSQLite3Recordset& rs)
{
    CSQLite3Conn* conn = GetSQLite3Conn();
    try
    {
        if (!conn->Execute(sql, params, rs))
        {
            return false;
        }
    }
    catch (const CSQlite3Error& error)
    {
        return Raise(error.m_iErrorCode, error.m_strErrorMsg);
    }
    if (rs.m_iStepError != 0)
    {
        // Code and message are copied before Detach, as Raise needs them after the cursor has been
        // given up.
        int code = rs.m_iStepError;
        std::string message = rs.m_strStepError;
        rs.Detach();
        return Raise(code, message);
    }
    return true;
}

bool CBaseProcess::Query(const std::string& sql, const CSQLParams& params,
                         const std::function<void(const CSQLite3Recordset&)>& onRow)
{
    CSQLite3Conn* conn = GetSQLite3Conn();
    // Both outlive the block below, so the cursor is gone, and its hold on the connection with it,
    // before Raise runs the sinks.
    int code = 0;
    std::string message;
    {
        CSQLite3Recordset rs;
        try
        {
            if (!conn->Execute(sql, params, rs))
            {
                return false;
            }
        }
        catch (const CSQlite3Error& error)
        {
            code = error.m_iErrorCode;
            message = error.m_strErrorMsg;
        }
        if (code == 0)
        {
            try
            {
                while (!rs.m_bEOF)
                {
                    // Rows already handed to onRow are not taken back when a later step fails.
                    onRow(rs);
                    rs.Next();
                }
                code = rs.m_iStepError;
                message = rs.m_strStepError;
            }
            catch (const std::logic_error& error)
            {
                // A row without a column its reader takes (a table of another layout): a
                // database error like any other, not a crash of the caller.
                code = SQLITE_MISMATCH;
                // A std::logic_error that onRow throws for its own reasons, such as
                // std::out_of_range, ends up here too; the SQL text tells which query it was.
                message = std::string(error.what()) + " in: " + sql;
            }
        }
    }
    if (code != 0)
    {
        return Raise(code, message);
    }
    return true;
}

bool CBaseProcess::QueryFirst(const std::string& sql, const CSQLParams& params,
                              const std::function<void(const CSQLite3Recordset&)>& onRow)
{
    bool found = false;
    Query(sql, params, [&](const CSQLite3Recordset& rs) {
        // Query still steps through the remaining rows, which are ignored. found is set after
        // onRow returns, so a first row that its reader cannot take does not count.
        if (!found)
        {
            onRow(rs);
            found = true;
        }
    });
    return found;
}

bool CBaseProcess::Insert(const std::string& sql, const CSQLParams& params, uint32_t& key)
{
    // Set first, so that a failure leaves the key at 0xFFFFFFFF.
    key = static_cast<uint32_t>(-1);
    CSQLite3Conn* conn = GetSQLite3Conn();
    try
    {
        int64_t rowid = -1;
        if (!conn->Insert(sql, params, rowid))
        {
            return false;
        }
        key = static_cast<uint32_t>(rowid);
        return true;
    }
    catch (const CSQlite3Error& error)
    {
        return Raise(error.m_iErrorCode, error.m_strErrorMsg);
    }
}

bool CBaseProcess::InsertKeyed(OSAL_Mutex& classMutex, const std::string& sql, const CSQLParams& params, uint32_t& key)
{
    key = static_cast<uint32_t>(-1);
    CSQLite3Conn* conn = GetSQLite3Conn();
    int code = 0;
    std::string message;
    {
        // Connection lock first, then class lock: an insert taking them the other way round could
        // deadlock with this one. conn->Insert may lock the connection again, as that lock is
        // re-entrant.
        OSAL_MutexGuard connectionLock(conn->GetLock());
        OSAL_MutexGuard classLock(classMutex);
        try
        {
            int64_t rowid = -1;
            if (!conn->Insert(sql, params, rowid))
            {
                return false;
            }
            key = static_cast<uint32_t>(rowid);
            return true;
        }
        catch (const CSQlite3Error& error)
        {
            code = error.m_iErrorCode;
            message = error.m_strErrorMsg;
        }
    }
    // Both guards have been released by now, so the sinks do not run under the class mutex taken
    // here.
    return Raise(code, message);
}

CDBTransaction::CDBTransaction() : CDBTransaction(CBaseProcess::GetSQLite3Conn()) {}

CDBTransaction::CDBTransaction(CSQLite3Conn* conn) : m_pConn(conn)
{
    // If this throws, the destructor does not run, so no transaction is ended that never began.
    m_pConn->BeginTransaction();
}

CDBTransaction::~CDBTransaction()
{
    if (!m_bEnded)
    {
        m_pConn->EndTransaction(false);
    }
}

bool CDBTransaction::Commit()
{
    if (m_bEnded)
    {
        return false;
    }
    // Set before the call, so the destructor does not end the transaction a second time, even when
    // the commit fails or throws.
    m_bEnded = true;
    return m_pConn->EndTransaction(true);
}

std::string FormatDateTime(time_t moment)
{
    return FormatLocal(moment, "%Y-%m-%d %H:%M:%S", "0000-00-00 00:00:00");
}

std::string FormatTimeOfDay(time_t moment)
{
    return FormatLocal(moment, "%H:%M:%S", "00:00:00");
}

std::string DecodeCredential(const std::string& stored)
{
    std::string plain;
    if (!Encrypt::AESBase64Decode(plain, stored))
    {
        // Returns a fresh empty string, so whatever the decoder left in plain is dropped.
        return std::string();
    }
    return plain;
}

bool EncodeCredential(std::string& stored, const char* plain, const char* operation)
{
    if (!Encrypt::Base64AESEncode(stored, plain))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[%s] a credential could not be encrypted; the row is not written",
                 operation);
        return false;
    }
    return true;
}
}  // namespace Kestrel
