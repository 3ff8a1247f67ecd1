#include "NVRDataProcess.h"

#include <cstring>

#include "BaseProcess.h"

namespace Kestrel {
OSAL_Mutex CNVRDataProcess::m_mutex;
OSAL_Mutex CSMSDataProcess::m_mutex;

namespace {
bool NVRValues(const tagNVRData& row, CSQLParams& params, const char* operation)
{
    return LoginRowValues(row, params, operation, {static_cast<int32_t>(row.LoginType), row.IDForLoginIPServer});
}
}  // namespace

tagNVRData::tagNVRData()
{
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    Port = 8000;
    LoginType = LoginType::IPAddress;
}

tagSMSData::tagSMSData()
{
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    Port = 554;
    Protocol = PROTOCOL_DEFAULT;
}

tagAlarmGuardData::tagAlarmGuardData()
    : DeviceLSH(static_cast<uint32_t>(-1)), NVRLSH(static_cast<uint32_t>(-1)), DecoderLSH(static_cast<uint32_t>(-1))
{
}

void CNVRDataProcess::SelectAll(std::vector<tagNVRData>& rows)
{
    rows.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_NVR;", {}, [&](const CSQLite3Recordset& rs) {
        tagNVRData row;
        ReadLoginRow(rs, row);
        row.LoginType = static_cast<LoginType::Type>(rs.GetInt(8));
        CopyToField(row.IDForLoginIPServer, rs.GetString(9));
        rows.push_back(row);
    });
}

bool CNVRDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh)
{
    bool found = false;
    CBaseProcess::Query("SELECT LSH FROM TInfo_NVR WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh},
                        [&](const CSQLite3Recordset&) { found = true; });
    return found;
}

void CNVRDataProcess::InsertInto(tagNVRData& row)
{
    CBaseProcess::InsertRow(m_mutex,
                            "INSERT INTO TInfo_NVR (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, "
                            "LoginType, IDForLoginIPServer) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
                            row, "CNVRDataProcess::InsertInto", NVRValues);
}

void CNVRDataProcess::Update(const tagNVRData& row)
{
    CBaseProcess::UpdateRow(
        "UPDATE TInfo_NVR SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, Identifier = ?, "
        "IPServerAddr = ?, LoginType = ?, IDForLoginIPServer = ? WHERE (LSH = ?);",
        row, "CNVRDataProcess::Update", NVRValues);
}

void CNVRDataProcess::Delete(unsigned int lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_NVR WHERE (LSH = ?);", {lsh});
}

void CNVRDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_NVR;");
}

void CSMSDataProcess::SelectAll(std::vector<tagSMSData>& rows)
{
    rows.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_SMS;", {}, [&](const CSQLite3Recordset& rs) {
        tagSMSData row;
        row.LSH = static_cast<uint32_t>(rs.GetInt(0));
        CopyToField(row.Name, rs.GetString(1));
        CopyToField(row.Address, rs.GetString(2));
        row.Port = static_cast<uint16_t>(rs.GetInt(3));
        row.Protocol = static_cast<tagSMSData::ProtocolType>(rs.GetInt(4));
        rows.push_back(row);
    });
}

void CSMSDataProcess::InsertInto(tagSMSData& row)
{
    CBaseProcess::InsertKeyed(
        m_mutex, "INSERT INTO TInfo_SMS (Name, Address, Port, Protocol) VALUES (?, ?, ?, ?);",
        {row.Name, row.Address, static_cast<int32_t>(row.Port), static_cast<int32_t>(row.Protocol)}, row.LSH);
}

void CSMSDataProcess::Update(const tagSMSData& row)
{
    CBaseProcess::Execute(
        "UPDATE TInfo_SMS SET Name = ?, Address = ?, Port = ?, Protocol = ? WHERE (LSH = ?);",
        {row.Name, row.Address, static_cast<int32_t>(row.Port), static_cast<int32_t>(row.Protocol), row.LSH});
}

void CSMSDataProcess::Delete(unsigned int lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_SMS WHERE (LSH = ?);", {lsh});
}

void CSMSDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_SMS;");
}

void CAlarmGuardDataProcess::Select(std::vector<tagAlarmGuardData>& rows)
{
    rows.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_AlarmGuard", {}, [&](const CSQLite3Recordset& rs) {
        tagAlarmGuardData row;
        row.DeviceLSH = static_cast<uint32_t>(rs.GetInt(0));
        row.NVRLSH = static_cast<uint32_t>(rs.GetInt(1));
        row.DecoderLSH = static_cast<uint32_t>(rs.GetInt(2));
        rows.push_back(row);
    });
}

void CAlarmGuardDataProcess::InsertInto(const tagAlarmGuardData& row)
{
    CBaseProcess::Execute("INSERT INTO TInfo_AlarmGuard VALUES(?, ?, ?)", {row.DeviceLSH, row.NVRLSH, row.DecoderLSH});
}

void CAlarmGuardDataProcess::Delete(const tagAlarmGuardData& row)
{
    CBaseProcess::Execute("DELETE FROM TInfo_AlarmGuard WHERE (DeviceLSH = ? AND NVRLSH = ? AND DecoderLSH = ?)",
                          {row.DeviceLSH, row.NVRLSH, row.DecoderLSH});
}
}  // namespace Kestrel
