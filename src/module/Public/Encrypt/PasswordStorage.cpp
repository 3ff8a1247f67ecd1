#include "PasswordStorage.h"

#include <algorithm>

#include "BaseProcess.h"
#include "CipherUtil.h"
#include "LogService.h"

using Kestrel::CBaseProcess;
using Kestrel::CSQLite3Recordset;

bool CSpencialTablePassword::EncodeSymbol(const std::string& value, std::string& symbol)
{
    symbol.clear();
    if (value.size() > MaxValueLength)
    {
        return false;
    }
    if (value.empty())
    {
        return true;
    }
    Encrypt_Base64(reinterpret_cast<const unsigned char*>(value.data()), static_cast<int>(value.size()), symbol);
    while (!symbol.empty() && symbol.back() == '=')
    {
        symbol.pop_back();
    }
    return true;
}

std::string CSpencialTablePassword::DecodeSymbol(const std::string& symbol, int size)
{
    if (size < 1)
    {
        return std::string();
    }
    // The stored size is outside input: it bounds nothing until checked against the text.
    size_t groups = (static_cast<size_t>(size) + 2) / 3;
    size_t needed = (static_cast<size_t>(size) * 4 + 2) / 3;
    if (static_cast<size_t>(size) > MaxValueLength || symbol.size() < needed)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CSpencialTablePassword::Select] a stored length does not fit its text");
        return std::string();
    }
    std::string padded = symbol.substr(0, groups * 4);
    padded.append(groups * 4 - padded.size(), '=');
    std::string bytes;
    if (Decrypt_Base64(padded.c_str(), bytes, static_cast<int>(padded.size())) < 0)
    {
        return std::string();
    }
    bytes.resize(std::min(bytes.size(), static_cast<size_t>(size)));
    return std::string(bytes.c_str());
}

bool CSpencialTablePassword::IsTableCreate()
{
    bool found = false;
    CBaseProcess::Query("SELECT * FROM sqlite_master WHERE (type = 'table' and name = 'TSpecial1')", {},
                        [&](const CSQLite3Recordset&) { found = true; });
    return found;
}

void CSpencialTablePassword::CreateTable()
{
    CBaseProcess::Execute(
        "CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER)");
}

bool CSpencialTablePassword::HasValues()
{
    bool found = false;
    CBaseProcess::Query("SELECT * FROM TSpecial1", {}, [&](const CSQLite3Recordset&) { found = true; });
    return found;
}

namespace {
bool EncodePair(const std::string& user, const std::string& password, std::string& userSymbol,
                std::string& passwordSymbol)
{
    if (!CSpencialTablePassword::EncodeSymbol(user, userSymbol) ||
        !CSpencialTablePassword::EncodeSymbol(password, passwordSymbol))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CSpencialTablePassword] a value is too long to be stored");
        return false;
    }
    return true;
}
}  // namespace

void CSpencialTablePassword::InsertInto(const std::string& user, const std::string& password)
{
    std::string userSymbol;
    std::string passwordSymbol;
    if (!EncodePair(user, password, userSymbol, passwordSymbol))
    {
        return;
    }
    CBaseProcess::Execute(
        "INSERT INTO TSpecial1 VALUES(?, ?, ?, ?)",
        {userSymbol, static_cast<int32_t>(user.size()), passwordSymbol, static_cast<int32_t>(password.size())});
}

void CSpencialTablePassword::Update(const std::string& user, const std::string& password)
{
    std::string userSymbol;
    std::string passwordSymbol;
    if (!EncodePair(user, password, userSymbol, passwordSymbol))
    {
        return;
    }
    CBaseProcess::Execute(
        "UPDATE TSpecial1 SET Symbol1 = ?, Size1 = ?, Symbol2 = ?, Size2 = ?",
        {userSymbol, static_cast<int32_t>(user.size()), passwordSymbol, static_cast<int32_t>(password.size())});
}

bool CSpencialTablePassword::Select(std::string& user, std::string& password)
{
    bool found = false;
    CBaseProcess::Query("SELECT * FROM TSpecial1", {}, [&](const CSQLite3Recordset& rs) {
        if (found)
        {
            return;
        }
        found = true;
        user = DecodeSymbol(rs.GetString(0), rs.GetInt(1));
        password = DecodeSymbol(rs.GetString(2), rs.GetInt(3));
    });
    return found;
}

namespace Kestrel {
CPasswordStorageMgr::CPasswordStorageMgr()
{
    if (!CSpencialTablePassword::IsTableCreate())
    {
        CSpencialTablePassword::CreateTable();
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    }
    else if (CSpencialTablePassword::HasValues())
    {
        CSpencialTablePassword::Select(m_strUser, m_strPassword);
    }
    else
    {
        CSpencialTablePassword::InsertInto(std::string(), std::string());
    }
}

void CPasswordStorageMgr::SetUserAndPassword(const std::string& user, const std::string& password)
{
    OSAL_MutexGuard lock(m_mutex);
    if (user == m_strUser && password == m_strPassword)
    {
        return;
    }
    m_strUser = user;
    m_strPassword = password;
    CSpencialTablePassword::Update(user, password);
}
}  // namespace Kestrel
