/*
 * Stores devices, their channels and the channels' presets in three SQLite tables through
 * CBaseProcess. A read runs a SELECT whose rows reach a callback, which copies the columns by
 * position into a fresh record; a write passes the record's fields as parameters in the order of
 * the placeholders. Channels point to their device through DeviceLSH and presets to their channel
 * through ChannelLSH, and each level has its own deletes. The classes keep no state but their
 * insert mutexes, so each call goes to the database.
 */
#include "DeviceDataProcess.h"

#include <cstring>
#include <utility>

#include "BaseProcess.h"
#include "StoredLimits.h"

namespace Kestrel {
// Each class has its own mutex for its inserts. It is taken after the connection lock, so code
// that already holds one of these must not go on to take the connection lock, or two threads could
// wait for each other.
OSAL_Mutex CDeviceDataProcess::m_mutex;
OSAL_Mutex CChannelDataProcess::m_mutex;
OSAL_Mutex CPresetDataProcess::m_mutex;

namespace {
// Reads by column position from a SELECT *, so the indexes depend on the column order of
// TInfo_Device. ReadLoginRow deals with the leading login columns, and the device's own columns
// start at 8. A column added in the middle of the table would shift the later indexes.
void ReadDevice(const CSQLite3Recordset& rs, tagDeviceData& row)
{
    // Starts from the defaults so that nothing from an earlier use of the record survives.
    row = tagDeviceData();
    ReadLoginRow(rs, row);
    CopyToField(row.MulticastAddr, rs.GetString(8));
    row.LoginType = static_cast<LoginType::Type>(rs.GetInt(9));
    row.InputChanNum = static_cast<uint32_t>(rs.GetInt(10));
    row.InputIpChanNum = static_cast<uint32_t>(rs.GetInt(11));
    row.RealChanNum = static_cast<uint32_t>(rs.GetInt(12));
    row.RealIpChanNum = static_cast<uint32_t>(rs.GetInt(13));
    row.ZeroChanNum = static_cast<uint32_t>(rs.GetInt(14));
    row.StarChanNo = static_cast<uint32_t>(rs.GetInt(15));
    row.DVRType = rs.GetInt(16);
    CopyToField(row.IDForLoginIPServer, rs.GetString(17));
    row.ServerPort = static_cast<uint16_t>(rs.GetInt(18));
}

// The 18 values of a device row after its key, in column order; false when a credential does
// not encrypt.
bool DeviceValues(const tagDeviceData& row, CSQLParams& params, const char* operation)
{
    // The list gives the 11 values from MulticastAddr to ServerPort, which follow the 7 login
    // values from Name to IPServerAddr. InsertInto and Update both use this order, so a new column
    // has to be added here, in both statements and in ReadDevice together.
    return LoginRowValues(row, params, operation,
                          {row.MulticastAddr, static_cast<int32_t>(row.LoginType), row.InputChanNum, row.InputIpChanNum,
                           row.RealChanNum, row.RealIpChanNum, row.ZeroChanNum, row.StarChanNo, row.DVRType,
                           row.IDForLoginIPServer, static_cast<int32_t>(row.ServerPort)});
}

void ReadChannel(const CSQLite3Recordset& rs, tagChannelData& row)
{
    row = tagChannelData();
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    CopyToField(row.Name, rs.GetString(1));
    row.DeviceLSH = static_cast<uint32_t>(rs.GetInt(2));
    row.ChannelType = rs.GetInt(3);
    row.ChannelNo = rs.GetInt(4);
    CopyToField(row.PicturePath, rs.GetString(5));
    row.NVRLSH = static_cast<uint32_t>(rs.GetInt(6));
}

// True when the query delivers at least one row; the content of the row does not matter.
bool Exists(const std::string& sql, const CSQLParams& params)
{
    bool found = false;
    CBaseProcess::Query(sql, params, [&](const CSQLite3Recordset&) { found = true; });
    return found;
}

// Takes column 0 of the first row and ignores later ones. The result stays 0 when no row is
// delivered.
unsigned int Count(const std::string& sql, const CSQLParams& params)
{
    unsigned int count = 0;
    bool first = true;
    CBaseProcess::Query(sql, params, [&](const CSQLite3Recordset& rs) {
        if (first)
        {
            count = static_cast<unsigned int>(rs.GetInt(0));
            first = false;
        }
    });
    return count;
}
}  // namespace

tagDeviceData::tagDeviceData()
{
    // Clearing the whole object works because the record holds only numbers, an enum and char
    // arrays. A member such as std::string would be destroyed by this and needs another way of
    // setting defaults.
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    Port = 8000;
    // The left side is the member and the right side the namespace of the same name: lookup before
    // "::" skips data members.
    LoginType = LoginType::IPAddress;
    StarChanNo = 1;
    DVRType = -1;
    ServerPort = 80;
}

tagChannelData::tagChannelData()
{
    // This also leaves ChannelType at 0, so a new record counts as an analog channel until it is
    // set.
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    DeviceLSH = static_cast<uint32_t>(-1);
    ChannelNo = -1;
    NVRLSH = static_cast<uint32_t>(-1);
}

tagPresetData::tagPresetData()
{
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    ChannelLSH = static_cast<uint32_t>(-1);
    PresetNo = -1;
}

// ---- CDeviceDataProcess ------------------------------------------------------------------------

void CDeviceDataProcess::SelectAll(std::vector<tagDeviceData>& rows)
{
    rows.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_Device;", {}, [&](const CSQLite3Recordset& rs) {
        tagDeviceData row;
        ReadDevice(rs, row);
        rows.push_back(row);
    });
}

bool CDeviceDataProcess::SelectByLSH(tagDeviceData& row, unsigned int lsh)
{
    bool found = CBaseProcess::QueryFirst("SELECT * FROM TInfo_Device WHERE (LSH = ?);", {lsh},
                                          [&](const CSQLite3Recordset& rs) { ReadDevice(rs, row); });
    if (!found)
    {
        // A miss goes through ZeroFill and not through the constructor, so callers should test the
        // return value rather than look for an LSH of -1.
        ZeroFill(row);
    }
    return found;
}

bool CDeviceDataProcess::SelectLSHByAddressPort(unsigned int& lsh, const std::string& address, unsigned short port)
{
    // Set before the query, so the caller finds -1 when no device has this address and port. The
    // statement has no ORDER BY, so with several matches it is not fixed which key is returned.
    lsh = static_cast<unsigned int>(-1);
    bool found = CBaseProcess::QueryFirst(
        "SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ?);", {address, static_cast<int32_t>(port)},
        [&](const CSQLite3Recordset& rs) { lsh = static_cast<unsigned int>(rs.GetInt(0)); });
    return found;
}

bool CDeviceDataProcess::IsNameExistWithoutLSH(const std::string& name, unsigned int lsh)
{
    // Leaves out the row being edited, so a device can be saved under its own name. With device 5
    // named "Gate", asking for "Gate" and 5 is true only if another row has that name too. The two
    // checks below work the same way.
    return Exists("SELECT LSH FROM TInfo_Device WHERE (Name = ? AND LSH != ?);", {name, lsh});
}

bool CDeviceDataProcess::IsAddressPortExistWithoutLSH(const std::string& address, unsigned short port, unsigned int lsh)
{
    return Exists("SELECT LSH FROM TInfo_Device WHERE (Address = ? AND Port = ? AND LSH != ?);",
                  {address, static_cast<int32_t>(port), lsh});
}

bool CDeviceDataProcess::IsIdentifierExistWithoutLSH(const std::string& identifier, unsigned int lsh)
{
    return Exists("SELECT LSH FROM TInfo_Device WHERE (Identifier = ? AND LSH != ?);", {identifier, lsh});
}

void CDeviceDataProcess::InsertInto(tagDeviceData& row)
{
    // InsertRow calls DeviceValues for the 18 placeholders, so a record whose credentials do not
    // encrypt is refused.
    CBaseProcess::InsertRow(
        m_mutex,
        "INSERT INTO TInfo_Device (Name, Address, UserName, UserPwd, Port, Identifier, IPServerAddr, MulticastAddr, "
        "LoginType, InputChanNum, InputIpChanNum, RealChanNum, RealIpChanNum, ZeroChanNum, StarChanNo, DVRType, "
        "IDForLoginIPServer, ServerPort) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        row, "CDeviceDataProcess::InsertInto", DeviceValues);
}

void CDeviceDataProcess::Update(const tagDeviceData& row)
{
    // The statement has 19 placeholders and DeviceValues supplies the first 18; the last one is
    // the key, which UpdateRow has to take from the row.
    CBaseProcess::UpdateRow(
        "UPDATE TInfo_Device SET Name = ?, Address = ?, UserName = ?, UserPwd = ?, Port = ?, Identifier = ?, "
        "IPServerAddr = ?, MulticastAddr = ?, LoginType = ?, InputChanNum = ?, InputIpChanNum = ?, RealChanNum = ?, "
        "RealIpChanNum = ?, ZeroChanNum = ?, StarChanNo = ?, DVRType = ?, IDForLoginIPServer = ?,  ServerPort = ? "
        "WHERE (LSH = ?);",
        row, "CDeviceDataProcess::Update", DeviceValues);
}

void CDeviceDataProcess::DeleteByLSH(unsigned int lsh)
{
    // Names only the device table. The channels of the device have their own call,
    // CChannelDataProcess::DeleteByDeviceLSH.
    CBaseProcess::Execute("DELETE FROM TInfo_Device WHERE (LSH = ?);", {lsh});
}

void CDeviceDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Device;");
}

// ---- CChannelDataProcess -----------------------------------------------------------------------

void CChannelDataProcess::SelectByDeviceLSH(std::vector<tagChannelData>& rows, unsigned int deviceLsh)
{
    rows.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_Channel WHERE DeviceLSH = ?;", {deviceLsh},
                        [&](const CSQLite3Recordset& rs) {
                            tagChannelData row;
                            ReadChannel(rs, row);
                            rows.push_back(row);
                        });
}

bool CChannelDataProcess::SelectByLSH(tagChannelData& row, unsigned int lsh)
{
    bool found = CBaseProcess::QueryFirst("SELECT * FROM TInfo_Channel WHERE LSH = ?;", {lsh},
                                          [&](const CSQLite3Recordset& rs) { ReadChannel(rs, row); });
    if (!found)
    {
        ZeroFill(row);
    }
    return found;
}

void CChannelDataProcess::SelectChannelCount(unsigned int& analog, unsigned int& ip, unsigned int& zero,
                                             unsigned int deviceLsh)
{
    const char* sql = "SELECT COUNT(*) FROM TInfo_Channel WHERE (DeviceLSH = ? AND ChannelType = ?);";
    // Three separate queries, so a write by another thread between them can show in one count and
    // not in another. Channels of a type other than 0, 1 or 2 are in none of the counts.
    analog = Count(sql, {deviceLsh, int32_t(0)});
    ip = Count(sql, {deviceLsh, int32_t(1)});
    zero = Count(sql, {deviceLsh, int32_t(2)});
}

void CChannelDataProcess::InsertInto(tagChannelData& row)
{
    // The values are in the order of the column list. row.LSH is not among them; it is passed last
    // to receive the key of the new row.
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, PicturePath, NVRLSH) VALUES (?, ?, ?, ?, "
        "?, ?);",
        {row.Name, row.DeviceLSH, row.ChannelType, row.ChannelNo, row.PicturePath, row.NVRLSH}, row.LSH);
}

void CChannelDataProcess::Update(const tagChannelData& row)
{
    // The key comes last in the list because its placeholder is in the WHERE clause, after the six
    // columns.
    CBaseProcess::Execute(
        "UPDATE TInfo_Channel SET Name = ?, DeviceLSH = ?, ChannelType = ?, ChannelNo = ?, PicturePath = ?, NVRLSH = ? "
        "WHERE LSH = ?;",
        {row.Name, row.DeviceLSH, row.ChannelType, row.ChannelNo, row.PicturePath, row.NVRLSH, row.LSH});
}

void CChannelDataProcess::DeleteByLSH(unsigned int lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_Channel WHERE (LSH = ?);", {lsh});
}

void CChannelDataProcess::DeleteByDeviceLSH(unsigned int deviceLsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_Channel WHERE (DeviceLSH = ?);", {deviceLsh});
}

std::vector<uint32_t> CChannelDataProcess::DeleteUnreadableByDeviceLSH(unsigned int deviceLsh)
{
    // Built once, on the first call, and then shared; the language makes this initialization run
    // once even with several threads. The text limits of 64 and 256 match the arrays of 65 and 257
    // bytes in tagChannelData, so a changed array size must be changed here as well.
    static const std::string holds = [] {
        const std::pair<const char*, const char*> columns[] = {
            {"Name", "VARCHAR(64)"},  {"DeviceLSH", "INTEGER"},        {"ChannelType", "INTEGER"},
            {"ChannelNo", "INTEGER"}, {"PicturePath", "VARCHAR(256)"}, {"NVRLSH", "INTEGER"},
        };
        std::string all;
        for (const auto& [name, type] : columns)
        {
            // The separator is left out before the first condition, so six columns give six
            // conditions joined by five ANDs.
            all += (all.empty() ? "" : " AND ") + HoldsCondition(name, LimitOfColumn("TInfo_Channel", name, type));
        }
        return all;
    }();
    std::vector<uint32_t> keys;
    // NOT around the joined conditions selects a row as soon as one column fails its condition.
    // Only the key is read, so the unfit values are never copied into a record.
    CBaseProcess::Query("SELECT LSH FROM TInfo_Channel WHERE DeviceLSH = ? AND NOT (" + holds + ");", {deviceLsh},
                        [&](const CSQLite3Recordset& rs) { keys.push_back(static_cast<uint32_t>(rs.GetInt(0))); });
    // The deletes start after the query has finished, so the table is not changed while its rows
    // are still being read.
    for (uint32_t key : keys)
    {
        DeleteByLSH(key);
    }
    return keys;
}

void CChannelDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Channel;");
}

// ---- CPresetDataProcess ------------------------------------------------------------------------

void CPresetDataProcess::SeletByChannelLSH(std::vector<tagPresetData>& rows, unsigned int channelLsh)
{
    rows.clear();
    // Presets come back in ascending PresetNo, whatever order they were inserted in.
    CBaseProcess::Query("SELECT * FROM TInfo_Preset WHERE ChannelLSH = ? ORDER BY PresetNo;", {channelLsh},
                        [&](const CSQLite3Recordset& rs) {
                            tagPresetData row;
                            row.LSH = static_cast<uint32_t>(rs.GetInt(0));
                            CopyToField(row.Name, rs.GetString(1));
                            row.ChannelLSH = static_cast<uint32_t>(rs.GetInt(2));
                            row.PresetNo = rs.GetInt(3);
                            rows.push_back(row);
                        });
}

void CPresetDataProcess::InsertInto(tagPresetData& row)
{
    CBaseProcess::InsertKeyed(m_mutex, "INSERT INTO TInfo_Preset (Name, ChannelLSH, PresetNo) VALUES (?, ?, ?);",
                              {row.Name, row.ChannelLSH, row.PresetNo}, row.LSH);
}

void CPresetDataProcess::Update(const tagPresetData& row)
{
    CBaseProcess::Execute("UPDATE TInfo_Preset SET Name = ?, ChannelLSH = ?, PresetNo = ? WHERE LSH = ?;",
                          {row.Name, row.ChannelLSH, row.PresetNo, row.LSH});
}

void CPresetDataProcess::DeleteByLSH(unsigned int lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_Preset WHERE (LSH = ?);", {lsh});
}

void CPresetDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Preset;");
}
}  // namespace Kestrel
