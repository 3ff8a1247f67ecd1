#include "RevUziVersion.h"

#include <tuple>
#include <vector>

#include "StringCast.h"

namespace Kestrel {
namespace {
const char kVersionQuery[] = "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0";
const char kNoDefaultsRow[] = "no datas in TCfg_SystemParam table.";
const uint32_t kVersionError = 0x10004;

// Runs the version query; false when there is no defaults row.
bool QueryVersion(CSQLite3Conn& conn, int& value)
{
    CSQLite3Recordset rs;
    if (!conn.Execute(kVersionQuery, rs))
    {
        throw CSQlite3Error(SQLITE_MISUSE, "the database is not open");
    }
    if (rs.m_iStepError != 0)
    {
        throw CSQlite3Error(rs.m_iStepError, rs.m_strStepError.c_str());
    }
    if (rs.m_bEOF)
    {
        return false;
    }
    value = rs.GetInt(0);
    return true;
}
}  // namespace

std::string CRevUziParser::m_strLastErrorMsg;

CRevUziVersion::CRevUziVersion(int value)
{
    if (value < 0)
    {
        return;
    }
    m_usMajor = static_cast<uint16_t>(value / 100000000);
    m_usMinor = static_cast<uint16_t>((value % 100000000) / 1000000);
    if (m_usMinor != 0)
    {
        m_usRevision = static_cast<uint16_t>((value % 1000000) / 1000);
        m_usBuild = static_cast<uint16_t>(value % 1000);
    }
    else
    {
        m_usRevision = static_cast<uint16_t>((value % 1000000) / 10000);
        m_usBuild = static_cast<uint16_t>(value % 10000);
    }
}

CRevUziVersion::CRevUziVersion(const std::string& text)
{
    std::vector<std::string> pieces;
    StringToArray(pieces, text, '.');
    if (pieces.size() < 4)
    {
        return;
    }
    uint16_t a = ConvertFromString<unsigned short>(pieces[0]);
    uint16_t b = ConvertFromString<unsigned short>(pieces[1]);
    uint16_t c = ConvertFromString<unsigned short>(pieces[2]);
    uint16_t d = ConvertFromString<unsigned short>(pieces[3]);
    bool valid = a <= 20 && b < 100 && (b != 0 ? c < 1000 : c < 100) && (b != 0 ? d < 1000 : d <= 9999);
    if (valid)
    {
        m_usMajor = a;
        m_usMinor = b;
        m_usRevision = c;
        m_usBuild = d;
    }
}

std::string CRevUziVersion::ToString() const
{
    return StringCast<unsigned>(m_usMajor) + "." + StringCast<unsigned>(m_usMinor) + "." +
           StringCast<unsigned>(m_usRevision) + "." + StringCast<unsigned>(m_usBuild);
}

bool operator==(const CRevUziVersion& a, const CRevUziVersion& b)
{
    return std::tie(a.m_usMajor, a.m_usMinor, a.m_usRevision, a.m_usBuild) ==
           std::tie(b.m_usMajor, b.m_usMinor, b.m_usRevision, b.m_usBuild);
}

bool operator!=(const CRevUziVersion& a, const CRevUziVersion& b)
{
    return !(a == b);
}

bool operator<(const CRevUziVersion& a, const CRevUziVersion& b)
{
    return std::tie(a.m_usMajor, a.m_usMinor, a.m_usRevision, a.m_usBuild) <
           std::tie(b.m_usMajor, b.m_usMinor, b.m_usRevision, b.m_usBuild);
}

CRevUziVersion CRevUziParser::GetVersion(CSQLite3Conn& conn)
{
    int value = 0;
    if (!QueryVersion(conn, value))
    {
        m_strLastErrorMsg = kNoDefaultsRow;
        return CRevUziVersion(std::string());
    }
    return CRevUziVersion(value);
}

CRevUziVersion CRevUziParser::GetVersion(const std::string& path)
{
    CSQLite3Conn conn;
    try
    {
        conn.Open(path);
        CRevUziVersion version = GetVersion(conn);
        conn.Close();
        return version;
    }
    catch (const CSQlite3Error& error)
    {
        conn.Close();
        m_strLastErrorMsg = error.what();
        return CRevUziVersion(std::string());
    }
}

int CDBApp::GetDBVersion(CSQLite3Conn& conn)
{
    int value = 0;
    if (!QueryVersion(conn, value))
    {
        m_strErrorMsg = kNoDefaultsRow;
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_DATABASE, ERROR_SOURCE_CLIENT, kVersionError));
        return -1;
    }
    return value;
}

int CDBApp::GetDBVersion(const std::string& path)
{
    CSQLite3Conn conn;
    try
    {
        conn.Open(path);
        int value = GetDBVersion(conn);
        conn.Close();
        return value;
    }
    catch (const CSQlite3Error& error)
    {
        conn.Close();
        m_strErrorMsg = error.what();
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_DATABASE, ERROR_SOURCE_CLIENT, kVersionError));
        return -1;
    }
}
}  // namespace Kestrel
