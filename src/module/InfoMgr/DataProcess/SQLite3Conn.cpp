#include "SQLite3Conn.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

#include "KXLocalTime.h"
#include "LogService.h"

namespace Kestrel {
namespace {
const char kIndexError[] = "CSQLite3Recordset, iIndex out of range";
const char kNameError[] = "Invalid filed name";
}  // namespace

CSQlite3Error::CSQlite3Error(int code, const char* message)
    : m_iErrorCode(code), m_strErrorMsg(message != nullptr ? message : "")
{
    OSAL_OutputDebug(" ======= sqlite error, code[%d], message[%s] ======= ", code, m_strErrorMsg.c_str());
}

CSQLParam::CSQLParam(double value) : m_type(TYPE_REAL)
{
    // The value as "%f" wrote it, independent of the locale.
    char text[400];
    auto written = std::to_chars(text, text + sizeof(text) - 1, value, std::chars_format::fixed, 6);
    m_real = value;
    if (written.ec == std::errc())
    {
        double rounded = 0.0;
        if (std::from_chars(text, written.ptr, rounded).ec == std::errc())
        {
            m_real = rounded;
        }
    }
}

CSQLParam CSQLParam::Null()
{
    CSQLParam param(int32_t(0));
    param.m_type = TYPE_NULL;
    return param;
}

int CSQLParam::Bind(sqlite3_stmt* statement, int index) const
{
    switch (m_type)
    {
        case TYPE_INT:
            return sqlite3_bind_int64(statement, index, m_int);
        case TYPE_REAL:
            return sqlite3_bind_double(statement, index, m_real);
        case TYPE_TEXT:
            return sqlite3_bind_text(statement, index, m_text.data(), static_cast<int>(m_text.size()),
                                     SQLITE_TRANSIENT);
        case TYPE_NULL:
        default:
            return sqlite3_bind_null(statement, index);
    }
}

// ---- CSQLite3Recordset -------------------------------------------------------------------------

CSQLite3Recordset::~CSQLite3Recordset()
{
    Detach();
}

bool CSQLite3Recordset::Attach(sqlite3* db, sqlite3_stmt* stmt)
{
    if (db == nullptr || stmt == nullptr)
    {
        return false;
    }
    Detach();
    m_pDB = db;
    m_pStmt = stmt;
    m_iFieldCount = sqlite3_column_count(stmt);
    Step();
    return true;
}

void CSQLite3Recordset::Detach()
{
    if (m_pDB != nullptr && m_pStmt != nullptr)
    {
        sqlite3_finalize(m_pStmt);
        m_pDB = nullptr;
        m_pStmt = nullptr;
        m_iFieldCount = 0;
        m_bEOF = true;
    }
    if (m_pLock != nullptr)
    {
        OSAL_Mutex* lock = m_pLock;
        m_pLock = nullptr;
        lock->Unlock();
    }
}

void CSQLite3Recordset::Step()
{
    int rc = sqlite3_step(m_pStmt);
    m_bEOF = rc != SQLITE_ROW;
    m_iStepError = 0;
    m_strStepError.clear();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
    {
        CSQlite3Error error(rc, sqlite3_errmsg(m_pDB));
        m_iStepError = error.m_iErrorCode;
        m_strStepError = error.m_strErrorMsg;
    }
}

bool CSQLite3Recordset::First()
{
    if (m_pDB == nullptr || m_pStmt == nullptr)
    {
        return false;
    }
    sqlite3_reset(m_pStmt);
    Step();
    return !m_bEOF;
}

bool CSQLite3Recordset::Next()
{
    if (m_pDB == nullptr || m_pStmt == nullptr)
    {
        return false;
    }
    Step();
    return !m_bEOF;
}

bool CSQLite3Recordset::GetFieldNames(std::vector<std::string>& names) const
{
    if (m_pStmt == nullptr)
    {
        return false;
    }
    names.resize(static_cast<size_t>(m_iFieldCount));
    for (int i = 0; i < m_iFieldCount; ++i)
    {
        const char* name = sqlite3_column_name(m_pStmt, i);
        names[static_cast<size_t>(i)] = name != nullptr ? name : "";
    }
    return true;
}

void CSQLite3Recordset::CheckIndex(int index) const
{
    if (m_pStmt == nullptr || index < 0 || index >= m_iFieldCount)
    {
        throw std::out_of_range(kIndexError);
    }
}

std::string CSQLite3Recordset::GetFieldName(int index) const
{
    CheckIndex(index);
    const char* name = sqlite3_column_name(m_pStmt, index);
    return name != nullptr ? name : "";
}

int CSQLite3Recordset::GetFieldIndex(const std::string& name) const
{
    if (m_pStmt == nullptr || name.empty())
    {
        return -1;
    }
    for (int i = 0; i < m_iFieldCount; ++i)
    {
        const char* column = sqlite3_column_name(m_pStmt, i);
        if (column != nullptr && name == column)
        {
            return i;
        }
    }
    return -1;
}

int CSQLite3Recordset::IndexOf(const std::string& name) const
{
    int index = GetFieldIndex(name);
    if (index < 0)
    {
        throw std::invalid_argument(kNameError);
    }
    return index;
}

int CSQLite3Recordset::GetFieldType(int index) const
{
    CheckIndex(index);
    return sqlite3_column_type(m_pStmt, index);
}

std::string CSQLite3Recordset::GetString(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (text == nullptr)
    {
        return std::string();
    }
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_pStmt, index)));
}

double CSQLite3Recordset::GetDouble(int index) const
{
    CheckIndex(index);
    return sqlite3_column_double(m_pStmt, index);
}

int32_t CSQLite3Recordset::GetInt(int index) const
{
    CheckIndex(index);
    return sqlite3_column_int(m_pStmt, index);
}

int64_t CSQLite3Recordset::GetInt64(int index) const
{
    CheckIndex(index);
    return sqlite3_column_int64(m_pStmt, index);
}

time_t CSQLite3Recordset::GetDateTime(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (text == nullptr || sqlite3_column_bytes(m_pStmt, index) != 19)
    {
        return 0;
    }
    // Fields the text does not hold stay 0 and carry over as in timegm.
    kxwire::LocalFields fields{0, 0, 0, 0, 0, 0};
    int converted = std::sscanf(reinterpret_cast<const char*>(text), "%d-%d-%d %d:%d:%d", &fields.year, &fields.month,
                                &fields.day, &fields.hour, &fields.minute, &fields.second);
    if (converted <= 0)
    {
        return -1;
    }
    return static_cast<time_t>(kxwire::LocalToSeconds(fields));
}

time_t CSQLite3Recordset::GetTime(int index) const
{
    CheckIndex(index);
    const unsigned char* text = sqlite3_column_text(m_pStmt, index);
    if (text == nullptr || sqlite3_column_bytes(m_pStmt, index) != 8)
    {
        return 0;
    }
    // A time of day on 1970-01-04.
    kxwire::LocalFields fields{1970, 1, 4, 0, 0, 0};
    int converted = std::sscanf(reinterpret_cast<const char*>(text), "%02d:%02d:%02d", &fields.hour, &fields.minute,
                                &fields.second);
    if (converted <= 0)
    {
        return -1;
    }
    return static_cast<time_t>(kxwire::LocalToSeconds(fields));
}

std::string CSQLite3Recordset::GetString(const std::string& name) const
{
    return GetString(IndexOf(name));
}
double CSQLite3Recordset::GetDouble(const std::string& name) const
{
    return GetDouble(IndexOf(name));
}
int32_t CSQLite3Recordset::GetInt(const std::string& name) const
{
    return GetInt(IndexOf(name));
}
int64_t CSQLite3Recordset::GetInt64(const std::string& name) const
{
    return GetInt64(IndexOf(name));
}
time_t CSQLite3Recordset::GetDateTime(const std::string& name) const
{
    return GetDateTime(IndexOf(name));
}
time_t CSQLite3Recordset::GetTime(const std::string& name) const
{
    return GetTime(IndexOf(name));
}

// ---- CSQLite3Conn -------------------------------------------------------------------------------

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

void CSQLite3Conn::CloseHandle()
{
    sqlite3_exec(m_pDB, "commit", nullptr, nullptr, nullptr);
    if (sqlite3_close(m_pDB) == SQLITE_OK)
    {
        m_pDB = nullptr;
        m_iTransactionDepth = 0;
    }
}

void CSQLite3Conn::ApplyDefaults(sqlite3* handle)
{
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, BusyTimeoutMs);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

void CSQLite3Conn::Adopt(sqlite3* handle)
{
    OSAL_MutexGuard lock(m_lock);
    if (m_pDB != nullptr)
    {
        CloseHandle();
    }
    m_pDB = handle;
}

int CSQLite3Conn::OnProgress(void* context)
{
    const CSQLite3Conn* conn = static_cast<const CSQLite3Conn*>(context);
    return std::chrono::steady_clock::now() >= conn->m_deadline ? 1 : 0;
}

void CSQLite3Conn::SetDeadline(int milliseconds)
{
    OSAL_MutexGuard lock(m_lock);
    if (m_pDB == nullptr)
    {
        return;
    }
    if (milliseconds <= 0)
    {
        sqlite3_progress_handler(m_pDB, 0, nullptr, nullptr);
        return;
    }
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // Checked every thousand virtual machine steps: a fraction of a millisecond apart.
    sqlite3_progress_handler(m_pDB, 1000, &CSQLite3Conn::OnProgress, this);
}

void CSQLite3Conn::Open(const std::string& path)
{
    OSAL_MutexGuard lock(m_lock);
    if (m_pDB != nullptr)
    {
        CloseHandle();
    }
    sqlite3* handle = nullptr;
    int rc = sqlite3_open(path.c_str(), &handle);
    if (rc == SQLITE_OK)
    {
        m_pDB = handle;
        ApplyDefaults(m_pDB);
        return;
    }
    int code = handle != nullptr ? sqlite3_errcode(handle) : rc;
    std::string message = handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
    if (handle != nullptr)
    {
        sqlite3_exec(handle, "commit", nullptr, nullptr, nullptr);
        sqlite3_close(handle);
    }
    throw CSQlite3Error(code, message.c_str());
}

bool CSQLite3Conn::Close()
{
    OSAL_MutexGuard lock(m_lock);
    if (m_pDB == nullptr)
    {
        return true;
    }
    CloseHandle();
    return m_pDB == nullptr;
}

bool CSQLite3Conn::IsOpen()
{
    OSAL_MutexGuard lock(m_lock);
    return m_pDB != nullptr;
}

bool CSQLite3Conn::Execute(const std::string& sql)
{
    OSAL_MutexGuard lock(m_lock);
    if (m_pDB == nullptr)
    {
        return false;
    }
    char* error = nullptr;
    int rc = sqlite3_exec(m_pDB, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK)
    {
        std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        throw CSQlite3Error(sqlite3_extended_errcode(m_pDB), message.c_str());
    }
    return true;
}

sqlite3_stmt* CSQLite3Conn::Prepare(const std::string& sql, const CSQLParams& params)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(m_pDB, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK || statement == nullptr)
    {
        CSQlite3Error error(sqlite3_extended_errcode(m_pDB), sqlite3_errmsg(m_pDB));
        sqlite3_finalize(statement);
        if (rc == SQLITE_OK)
        {
            // Only blanks or comments: nothing to run.
            throw CSQlite3Error(SQLITE_MISUSE, "empty statement");
        }
        throw error;
    }
    for (size_t i = 0; i < params.size(); ++i)
    {
        rc = params[i].Bind(statement, static_cast<int>(i + 1));
        if (rc != SQLITE_OK)
        {
            CSQlite3Error error(rc, sqlite3_errmsg(m_pDB));
            sqlite3_finalize(statement);
            throw error;
        }
    }
    return statement;
}

bool CSQLite3Conn::Execute(const std::string& sql, CSQLite3Recordset& rs)
{
    return Execute(sql, CSQLParams(), rs);
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLParams& params, CSQLite3Recordset& rs)
{
    m_lock.Lock();
    if (m_pDB == nullptr)
    {
        m_lock.Unlock();
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    try
    {
        statement = Prepare(sql, params);
    }
    catch (...)
    {
        m_lock.Unlock();
        throw;
    }
    // The cursor takes over this hold of the lock and releases it when it is detached.
    rs.Attach(m_pDB, statement);
    rs.m_pLock = &m_lock;
    return true;
}

bool CSQLite3Conn::Execute(const std::string& sql, const CSQLParams& params)
{
    OSAL_MutexGuard lock(m_lock);
    if (m_pDB == nullptr)
    {
        return false;
    }
    sqlite3_stmt* statement = Prepare(sql, params);
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
    {
        rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE)
    {
        CSQlite3Error error(sqlite3_extended_errcode(m_pDB), sqlite3_errmsg(m_pDB));
        sqlite3_finalize(statement);
        throw error;
    }
    sqlite3_finalize(statement);
    return true;
}

bool CSQLite3Conn::Insert(const std::string& sql, const CSQLParams& params, int64_t& rowid)
{
    rowid = -1;
    OSAL_MutexGuard lock(m_lock);
    if (!Execute(sql, params))
    {
        return false;
    }
    rowid = sqlite3_last_insert_rowid(m_pDB);
    return true;
}

void CSQLite3Conn::BeginTransaction()
{
    m_lock.Lock();
    const int depth = m_iTransactionDepth++;
    if (m_pDB == nullptr)
    {
        return;
    }
    const std::string sql =
        depth == 0 ? std::string("begin immediate;") : "savepoint kx_" + std::to_string(depth) + ";";
    if (sqlite3_exec(m_pDB, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CSQLite3Conn::BeginTransaction] %s failed: %s", sql.c_str(),
                 sqlite3_errmsg(m_pDB));
    }
}

bool CSQLite3Conn::EndTransaction(bool commit)
{
    bool done = true;
    if (m_iTransactionDepth > 0 && m_pDB != nullptr)
    {
        const int depth = --m_iTransactionDepth;
        if (depth == 0)
        {
            if (commit && sqlite3_exec(m_pDB, "commit", nullptr, nullptr, nullptr) != SQLITE_OK &&
                sqlite3_get_autocommit(m_pDB) == 0)
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[CSQLite3Conn::EndTransaction] commit failed: %s",
                         sqlite3_errmsg(m_pDB));
                done = false;
            }
            if ((!commit || !done) && sqlite3_get_autocommit(m_pDB) == 0)
            {
                sqlite3_exec(m_pDB, "rollback", nullptr, nullptr, nullptr);
            }
        }
        else
        {
            const std::string name = "kx_" + std::to_string(depth);
            if (!commit)
            {
                sqlite3_exec(m_pDB, ("rollback to " + name + ";").c_str(), nullptr, nullptr, nullptr);
            }
            sqlite3_exec(m_pDB, ("release " + name + ";").c_str(), nullptr, nullptr, nullptr);
        }
        done = done && commit;
    }
    else if (m_iTransactionDepth > 0)
    {
        --m_iTransactionDepth;
        done = false;
    }
    m_lock.Unlock();
    return done;
}
}  // namespace Kestrel
