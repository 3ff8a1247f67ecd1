/*
 * Stores the client's users and the rights each of them holds. A user's name and password are
 * encoded before writing and decoded after reading, and the row key LSH links a user to the rows
 * of TInfo_UserPermission. A right is a row with a type and, depending on that type, a stream key
 * or a device key. Checks count matching rows, and SelectByUserLSH gathers the rows of one user
 * into one entry per type.
 */
#include "UserDataProcess.h"

#include <cstring>

#include "BaseProcess.h"

namespace Kestrel {
// Handed to InsertKeyed when a user is added; the other methods here do not take it.
OSAL_Mutex CUserDataProcess::m_mutex;

namespace {
// Builds the five values shared by the INSERT and the UPDATE, in the order both statements name
// their columns. When an encoding fails, params is left untouched and the caller must not run its
// statement.
bool UserValues(const tagUserData& user, CSQLParams& params, const char* operation)
{
    std::string name;
    std::string password;
    if (!EncodeCredential(name, user.Name, operation) || !EncodeCredential(password, user.Password, operation))
    {
        return false;
    }
    params = {name, password, static_cast<int32_t>(user.Type), user.LoginTimes, FormatDateTime(user.LastLoginTime)};
    return true;
}

// COUNT(*) without GROUP BY yields exactly one row, 0 when nothing matches. The initial 0 means
// that a query which delivers no row counts as "not found", so a right is then denied.
bool CountIsNotZero(const std::string& sql, const CSQLParams& params)
{
    int count = 0;
    CBaseProcess::Query(sql, params, [&](const CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count != 0;
}
}  // namespace

tagUserData::tagUserData()
{
    // Clears the whole record first; LSH and Type are then set over the zeros.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    Type = SuperAdmin;
}

void CUserDataProcess::SelectAll(std::vector<tagUserData>& users)
{
    users.clear();
    // Fields are read by position, so they depend on the table's column order.
    CBaseProcess::Query("SELECT * FROM TInfo_User;", {}, [&](const CSQLite3Recordset& rs) {
        tagUserData user;
        user.LSH = static_cast<uint32_t>(rs.GetInt(0));
        CopyToField(user.Name, DecodeCredential(rs.GetString(1)));
        CopyToField(user.Password, DecodeCredential(rs.GetString(2)));
        user.Type = static_cast<tagUserData::UserLevel>(rs.GetInt(3));
        user.LoginTimes = rs.GetInt(4);
        user.LastLoginTime = rs.GetDateTime(5);
        users.push_back(user);
    });
}

void CUserDataProcess::InsertInto(tagUserData& user)
{
    // Set before the encoding can fail, so that the early return leaves -1 and not an old key in
    // the caller's record.
    user.LSH = static_cast<uint32_t>(-1);
    CSQLParams params;
    if (!UserValues(user, params, "CUserDataProcess::InsertInto"))
    {
        return;
    }
    CBaseProcess::InsertKeyed(
        m_mutex, "INSERT INTO TInfo_User (Name, Password, Type, LoginTimes, LastLoginTime) VALUES (?, ?, ?, ?, ?);",
        params, user.LSH);
}

void CUserDataProcess::Update(const tagUserData& user)
{
    CSQLParams params;
    if (!UserValues(user, params, "CUserDataProcess::Update"))
    {
        return;
    }
    // The key fills the sixth "?", the one in the WHERE clause, so it must be added after the five
    // column values. A key that matches no row changes nothing.
    params.push_back(user.LSH);
    CBaseProcess::Execute(
        "UPDATE TInfo_User Set Name = ?, Password = ?, Type = ?, LoginTimes = ?, LastLoginTime = ? WHERE (LSH = ?)",
        params);
}

// The statement names only the user table; CPermissionDataProcess::Delete is the one that removes
// a user's rights.
void CUserDataProcess::DeleteByLSH(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_User WHERE (LSH = ?);", {lsh});
}

void CUserDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_User;");
}

bool CPermissionDataProcess::IsCameraRight(int type)
{
    // Each set bit of 0x77BE marks a type whose key is a stream: 1 to 5, 7 to 10 and 12 to 14. For
    // type 6 the shift gives 0x1DE, whose lowest bit is 0, so the result is false. The range test
    // comes first because shifting by a negative or too large count is undefined.
    return type >= 0 && type <= 14 && ((0x77BE >> type) & 1);
}

bool CPermissionDataProcess::IsDeviceRight(int type)
{
    return type == 100 || type == 101;
}

void CPermissionDataProcess::SelectByUserLSH(std::vector<tagPermissionWrap>& rights, unsigned user)
{
    rights.clear();
    tagPermissionWrap current;
    // Grouping relies on PermissionType being the first sort key: a type whose rows were not
    // adjacent would be split over several entries. Rows (1, stream 5), (1, stream 7) and (100,
    // device 3) give type 1 with keys 5 and 7, then type 100 with key 3.
    CBaseProcess::Query(
        "SELECT UserLSH, DeviceLSH, StreamLSH, PermissionType FROM TInfo_UserPermission WHERE (UserLSH = ?) ORDER BY "
        "PermissionType, DeviceLSH, StreamLSH;",
        {user}, [&](const CSQLite3Recordset& rs) {
            unsigned device = static_cast<unsigned>(rs.GetInt(1));
            unsigned stream = static_cast<unsigned>(rs.GetInt(2));
            int type = rs.GetInt(3);
            // A new type closes the group before it. A group of type PERMISSION_NONE is not added
            // to the result.
            if (type != current.Type)
            {
                if (current.Type != tagPermissionData::PERMISSION_NONE)
                {
                    rights.push_back(current);
                }
                current = tagPermissionWrap();
                current.Type = static_cast<PermissionType>(type);
            }
            // A type that is neither a camera nor a device right still gets its entry, but no key
            // is added to it.
            if (IsCameraRight(type))
            {
                current.Keys.push_back(stream);
            }
            else if (IsDeviceRight(type))
            {
                current.Keys.push_back(device);
            }
        });
    // The last group has no following row to close it, so it is added here.
    if (current.Type != tagPermissionData::PERMISSION_NONE)
    {
        rights.push_back(current);
    }
}

bool CPermissionDataProcess::HasPermis(unsigned user, PermissionType type)
{
    return CountIsNotZero("SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);",
                          {user, static_cast<int32_t>(type)});
}

bool CPermissionDataProcess::HasPermisWithStreamLSH(unsigned user, PermissionType type, unsigned key)
{
    return CountIsNotZero(
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND StreamLSH = ?);",
        {user, static_cast<int32_t>(type), key});
}

bool CPermissionDataProcess::HasPermisWithDeviceLSH(unsigned user, PermissionType type, unsigned key)
{
    return CountIsNotZero(
        "SELECT COUNT(*) FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?);",
        {user, static_cast<int32_t>(type), key});
}

bool CPermissionDataProcess::InsertPermis(unsigned user, PermissionType type)
{
    // HasPermis ignores the keys, so a row of this type tied to one device or stream is enough to
    // make this return false.
    if (HasPermis(user, type))
    {
        return false;
    }
    CBaseProcess::Execute("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (?, ?)",
                          {user, static_cast<int32_t>(type)});
    return true;
}

bool CPermissionDataProcess::InsertPermisWithStreamLSH(unsigned user, PermissionType type, unsigned key)
{
    CBaseProcess::Execute("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, StreamLSH) VALUES (?, ?, ?)",
                          {user, static_cast<int32_t>(type), key});
    return true;
}

bool CPermissionDataProcess::InsertPermisWithDeviceLSH(unsigned user, PermissionType type, unsigned key)
{
    // The lookup includes the device, so the same type can be held for several devices, one row
    // each.
    if (HasPermisWithDeviceLSH(user, type, key))
    {
        return false;
    }
    CBaseProcess::Execute("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType, DeviceLSH) VALUES (?, ?, ?)",
                          {user, static_cast<int32_t>(type), key});
    return true;
}

// Removes all rows of the type, including those tied to a stream or device; the two methods below
// remove only the rows of one key.
void CPermissionDataProcess::DeletePermis(unsigned user, PermissionType type)
{
    CBaseProcess::Execute("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ?);",
                          {user, static_cast<int32_t>(type)});
}

void CPermissionDataProcess::DeletePermisWithStreamLSH(unsigned user, PermissionType type, unsigned key)
{
    CBaseProcess::Execute(
        "DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND StreamLSH = ?);",
        {user, static_cast<int32_t>(type), key});
}

void CPermissionDataProcess::DeletePermisWithDeviceLSH(unsigned user, PermissionType type, unsigned key)
{
    CBaseProcess::Execute(
        "DELETE FROM TInfo_UserPermission WHERE (UserLSH = ? AND PermissionType = ? AND DeviceLSH = ?);",
        {user, static_cast<int32_t>(type), key});
}

void CPermissionDataProcess::Delete(unsigned user)
{
    CBaseProcess::Execute("DELETE FROM TInfo_UserPermission WHERE (UserLSH = ?);", {user});
}

void CPermissionDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_UserPermission;");
}
}  // namespace Kestrel
