#include "User.h"

#include <algorithm>
#include <cstring>

#include "BaseProcess.h"
#include "LogService.h"
#include "Singleton.h"
#include "StringResource.h"
#include "UserMgr.h"

namespace Kestrel {
const int enumAdminPermis[28] = {1,   2,   3,   4,   5,   7,   8,   9,   10,  12,  13,  14,  100, 101,
                                 200, 201, 202, 203, 300, 301, 302, 303, 304, 400, 401, 402, 403, 404};
const int enumSuperAdminPermis[30] = {1,   2,   3,   4,   5,   7,   8,   9,   10,  12,  13,  14,  100, 101, 200,
                                      201, 202, 203, 300, 301, 302, 303, 304, 400, 401, 402, 403, 404, 500, 501};
const int enumOperatorPermis[18] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 100, 101, 200, 201, 202, 203};
const int enumSuperAdminDefaultPermis[30] = {1,   2,   3,   4,   5,   7,   8,   9,   10,  12,  13,  14,  100, 101, 200,
                                             201, 202, 203, 300, 301, 302, 303, 304, 400, 401, 402, 403, 404, 500, 501};
const int enumAdminDefaultPermis[28] = {1,   2,   3,   4,   5,   7,   8,   9,   10,  12,  13,  14,  100, 101,
                                        200, 201, 202, 203, 300, 301, 302, 303, 304, 400, 401, 402, 403, 404};

namespace {
const char* const kUnknownLevel = "未知的用户类型";
const size_t kTextLimit = 64;

template <size_t N>
std::vector<int> ToVector(const int (&table)[N])
{
    return std::vector<int>(table, table + N);
}

template <size_t N>
bool Contains(const int (&table)[N], int type)
{
    return std::find(table, table + N, type) != table + N;
}

tagPermissionData::PermissionType AsType(int type)
{
    return static_cast<tagPermissionData::PermissionType>(type);
}

// The row that fits the type's key kind; nothing for numbers without a kind.
void InsertGrant(unsigned user, int type, unsigned key)
{
    if (IsStreamPermis(type))
    {
        CPermissionDataProcess::InsertPermisWithStreamLSH(user, AsType(type), key);
    }
    else if (IsDevicePermis(type))
    {
        CPermissionDataProcess::InsertPermisWithDeviceLSH(user, AsType(type), key);
    }
    else if (IsPlainPermis(type))
    {
        CPermissionDataProcess::InsertPermis(user, AsType(type));
    }
}
}  // namespace

bool IsStreamPermis(int type)
{
    return type >= 1 && type <= 14 && ((0x77BE >> type) & 1) != 0;
}

bool IsDevicePermis(int type)
{
    return type == 100 || type == 101;
}

bool IsPlainPermis(int type)
{
    return (type >= 200 && type <= 203) || (type >= 300 && type <= 304) || (type >= 400 && type <= 404) ||
           type == 500 || type == 501;
}

bool HasDefaultPermises(int level, int type)
{
    switch (level)
    {
        case tagUserData::SuperAdmin:
            return true;
        case tagUserData::Administrator:
            return Contains(enumAdminPermis, type);
        case tagUserData::Operator:
            return Contains(enumOperatorPermis, type);
        default:
            throw CError(ERROR_KIND_BAD_VALUE, kUnknownLevel, 0);
    }
}

void SetPermises(const std::vector<int>& types, unsigned userLSH, const CPermisKeySource& keys)
{
    if (types.empty())
    {
        return;
    }
    std::vector<unsigned> streams;
    std::vector<unsigned> devices;
    if (keys.m_streamKeys)
    {
        streams = keys.m_streamKeys();
    }
    if (keys.m_deviceKeys)
    {
        devices = keys.m_deviceKeys();
    }
    CDBTransaction transaction;
    for (int type : types)
    {
        if (IsStreamPermis(type))
        {
            for (unsigned stream : streams)
            {
                CPermissionDataProcess::InsertPermisWithStreamLSH(userLSH, AsType(type), stream);
            }
        }
        else if (IsDevicePermis(type))
        {
            for (unsigned device : devices)
            {
                CPermissionDataProcess::InsertPermisWithDeviceLSH(userLSH, AsType(type), device);
            }
        }
        else if (IsPlainPermis(type))
        {
            CPermissionDataProcess::InsertPermis(userLSH, AsType(type));
        }
    }
    transaction.Commit();
}

CUser::CUser(const tagUserData& data, OSAL_Mutex* lock) : m_struUserData(data), m_pLock(lock) {}

void CUser::Store(const tagUserData& data)
{
    if (m_pLock != nullptr)
    {
        OSAL_MutexGuard guard(*m_pLock);
        m_struUserData = data;
    }
    else
    {
        m_struUserData = data;
    }
    CUserDataProcess::Update(data);
}

bool CUser::SetName(const std::string& name)
{
    if (name.empty() || std::strncmp(name.c_str(), m_struUserData.Name, kTextLimit) == 0)
    {
        return false;
    }
    CUser* other = CSingleton<CUserMgr>::Instance()->FindUserByName(name);
    if (other != nullptr && other != this)
    {
        return false;
    }
    tagUserData data = m_struUserData;
    CopyToField(data.Name, name);
    Store(data);
    return true;
}

bool CUser::SetPassword(const std::string& password)
{
    if (password.empty() || std::strncmp(password.c_str(), m_struUserData.Password, kTextLimit) == 0)
    {
        return false;
    }
    tagUserData data = m_struUserData;
    CopyToField(data.Password, password);
    Store(data);
    return true;
}

bool CUser::SetUserLevel(int level)
{
    // Only the two lower levels can be given; an unknown level would make every later check throw.
    if (IsSuperAdmin() || (level != tagUserData::Administrator && level != tagUserData::Operator))
    {
        return false;
    }
    if (level == m_struUserData.Type)
    {
        return true;
    }
    tagUserData data = m_struUserData;
    data.Type = static_cast<tagUserData::UserLevel>(level);
    Store(data);
    if (level == tagUserData::Operator)
    {
        for (int type = 300; type <= 304; ++type)
        {
            CPermissionDataProcess::DeletePermis(data.LSH, AsType(type));
        }
        for (int type = 400; type <= 404; ++type)
        {
            CPermissionDataProcess::DeletePermis(data.LSH, AsType(type));
        }
    }
    return true;
}

void CUser::SetLastLoginTime(long now, bool countLogin)
{
    if (now < m_struUserData.LastLoginTime)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CUser::SetLastLoginTime]Login time error, current time is earlier than the last login time! [%d] "
                 "[%d]",
                 static_cast<int>(now), static_cast<int>(m_struUserData.LastLoginTime));
        return;
    }
    tagUserData data = m_struUserData;
    data.LastLoginTime = now;
    if (countLogin)
    {
        ++data.LoginTimes;
    }
    Store(data);
}

bool CUser::VerifyPermis(int type, unsigned key) const
{
    if (IsSuperAdmin())
    {
        return true;
    }
    if (!HasDefaultPermises(m_struUserData.Type, type))
    {
        return false;
    }
    const unsigned user = m_struUserData.LSH;
    if (IsStreamPermis(type))
    {
        return CPermissionDataProcess::HasPermisWithStreamLSH(user, AsType(type), key);
    }
    if (IsDevicePermis(type))
    {
        return CPermissionDataProcess::HasPermisWithDeviceLSH(user, AsType(type), key);
    }
    if (IsPlainPermis(type))
    {
        return CPermissionDataProcess::HasPermis(user, AsType(type));
    }
    return false;
}

void CUser::GetAssignedPermises(std::vector<tagPermissionWrap>& wraps) const
{
    if (IsSuperAdmin())
    {
        wraps.clear();
        return;
    }
    CPermissionDataProcess::SelectByUserLSH(wraps, m_struUserData.LSH);
}

void CUser::SetAssignedPermises(const std::vector<tagPermissionWrap>& wraps)
{
    const unsigned user = m_struUserData.LSH;
    CDBTransaction transaction;
    CPermissionDataProcess::Delete(user);
    for (const tagPermissionWrap& wrap : wraps)
    {
        if (IsSuperAdmin() || !HasDefaultPermises(m_struUserData.Type, wrap.Type))
        {
            continue;
        }
        if (wrap.Keys.empty())
        {
            InsertGrant(user, wrap.Type, s_uNoneParam);
            continue;
        }
        for (unsigned key : wrap.Keys)
        {
            InsertGrant(user, wrap.Type, key);
        }
    }
    transaction.Commit();
}

bool CUser::SetPermis(int type, unsigned key)
{
    if (IsSuperAdmin() || !HasDefaultPermises(m_struUserData.Type, type))
    {
        return false;
    }
    InsertGrant(m_struUserData.LSH, type, key);
    return true;
}

bool CUser::DelPermis(int type, unsigned key)
{
    if (IsSuperAdmin() || !HasDefaultPermises(m_struUserData.Type, type))
    {
        return false;
    }
    const unsigned user = m_struUserData.LSH;
    if (IsStreamPermis(type))
    {
        CPermissionDataProcess::DeletePermisWithStreamLSH(user, AsType(type), key);
    }
    else if (IsDevicePermis(type))
    {
        CPermissionDataProcess::DeletePermisWithDeviceLSH(user, AsType(type), key);
    }
    else if (IsPlainPermis(type))
    {
        CPermissionDataProcess::DeletePermis(user, AsType(type));
    }
    return true;
}

void CUser::DelAllPermises()
{
    CPermissionDataProcess::Delete(m_struUserData.LSH);
}

void CUser::SetAllPermises()
{
    SetPermises(DefaultPermisTypes(m_struUserData.Type), m_struUserData.LSH,
                CSingleton<CUserMgr>::Instance()->GetPermisKeySource());
}

void CUser::SetDefaultPermises()
{
    const std::vector<int> types = DefaultGivenPermisTypes(m_struUserData.Type);
    DelAllPermises();
    SetPermises(types, m_struUserData.LSH, CSingleton<CUserMgr>::Instance()->GetPermisKeySource());
}

std::vector<int> CUser::DefaultPermisTypes(int level)
{
    switch (level)
    {
        case tagUserData::SuperAdmin:
            return ToVector(enumSuperAdminPermis);
        case tagUserData::Administrator:
            return ToVector(enumAdminPermis);
        case tagUserData::Operator:
            return ToVector(enumOperatorPermis);
        default:
            throw CError(ERROR_KIND_BAD_VALUE, kUnknownLevel, 0);
    }
}

std::vector<int> CUser::DefaultGivenPermisTypes(int level)
{
    switch (level)
    {
        case tagUserData::SuperAdmin:
            return ToVector(enumSuperAdminDefaultPermis);
        case tagUserData::Administrator:
            return ToVector(enumAdminDefaultPermis);
        case tagUserData::Operator:
            return std::vector<int>();
        default:
            throw CError(ERROR_KIND_BAD_VALUE, kUnknownLevel, 0);
    }
}
}  // namespace Kestrel
