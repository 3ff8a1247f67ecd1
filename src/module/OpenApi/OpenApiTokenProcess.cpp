#include "OpenApiTokenProcess.h"

#include <cstring>
#include <string>

#include "BaseProcess.h"
#include "Encrypt.h"
#include "LogService.h"

namespace Kestrel {
OSAL_Mutex COpenApiTokenProcess::m_mutex;

namespace {
bool TableExists()
{
    return CBaseProcess::QueryFirst(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'TInfo_OpenApiToken';", {},
        [](const CSQLite3Recordset&) {});
}

// Databases made before the table existed get it with their first stored sign-in.
void EnsureTable()
{
    CBaseProcess::Execute(
        "CREATE TABLE IF NOT EXISTS TInfo_OpenApiToken (LSH INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Token VARCHAR(512) DEFAULT '', AreaDomain VARCHAR(256) DEFAULT '', UserName VARCHAR(128) DEFAULT '', "
        "AreaID INTEGER DEFAULT 0, ExpireTime INTEGER DEFAULT 0);");
}

bool TokenValues(const tagTokenData& data, CSQLParams& params, const char* operation)
{
    std::string token;
    std::string user;
    if (!Encrypt::Base64AESEncode(token, data.Token) || !Encrypt::Base64AESEncode(user, data.UserName))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[%s] the sign-in could not be encrypted; the row is not written",
                 operation);
        return false;
    }
    params = {token, data.AreaDomain, user, data.AreaID, data.ExpireTime};
    return true;
}

std::string Decoded(const std::string& stored)
{
    std::string plain;
    Encrypt::AESBase64Decode(plain, stored);
    return plain;
}
}  // namespace

tagTokenData::tagTokenData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = -1;
}

bool COpenApiTokenProcess::Select(tagTokenData& data)
{
    tagTokenData row;
    const bool found = TableExists() && CBaseProcess::QueryFirst(
                                            "SELECT * FROM TInfo_OpenApiToken;", {}, [&](const CSQLite3Recordset& rs) {
                                                row.LSH = rs.GetInt(0);
                                                CopyToField(row.Token, Decoded(rs.GetString(1)));
                                                CopyToField(row.AreaDomain, rs.GetString(2));
                                                CopyToField(row.UserName, Decoded(rs.GetString(3)));
                                                row.AreaID = rs.GetInt(4);
                                                row.ExpireTime = static_cast<int32_t>(rs.GetInt64(5));
                                            });
    if (!found)
    {
        ZeroFill(data);
        return false;
    }
    data = row;
    return true;
}

void COpenApiTokenProcess::InsertInto(tagTokenData& data)
{
    data.LSH = -1;
    EnsureTable();
    CSQLParams params;
    if (!TokenValues(data, params, "COpenApiTokenProcess::InsertInto"))
    {
        return;
    }
    uint32_t key = static_cast<uint32_t>(-1);
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_OpenApiToken (Token, AreaDomain, UserName, AreaID, ExpireTime) VALUES (?, ?, ?, ?, ?);",
        params, key);
    data.LSH = static_cast<int32_t>(key);
}

void COpenApiTokenProcess::Update(const tagTokenData& data)
{
    EnsureTable();
    CSQLParams params;
    if (!TokenValues(data, params, "COpenApiTokenProcess::Update"))
    {
        return;
    }
    params.push_back(data.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_OpenApiToken SET Token = ?, AreaDomain = ?, UserName = ?, AreaID = ?, ExpireTime = ? WHERE "
        "(LSH = ?);",
        params);
}

void COpenApiTokenProcess::Delete()
{
    if (TableExists())
    {
        CBaseProcess::Execute("DELETE FROM TInfo_OpenApiToken;");
    }
}
}  // namespace Kestrel
