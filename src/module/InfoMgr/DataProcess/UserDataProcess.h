#pragma once
// The tables TInfo_User and TInfo_UserPermission.
//
// Threads: any. User inserts hold the connection lock and then m_mutex (see BaseProcess.h); the
// permission class has no lock of its own.

#include <cstdint>
#include <ctime>
#include <vector>

#include "osal.h"

namespace Kestrel {
struct tagUserData
{
    // Read from the database: any 32-bit value is held, an unknown level is refused where used.
    enum UserLevel : int
    {
        SuperAdmin = 0,
        Administrator = 1,
        Operator = 2,
    };

    tagUserData();

    uint32_t LSH;
    char Name[65];
    char Password[65];
    UserLevel Type;
    int32_t LoginTimes;
    time_t LastLoginTime;
};

struct tagPermissionData
{
    // Rights by number; 1-14 camera rights (mask 0x77BE), 100-101 device rights, others plain.
    enum PermissionType : int
    {
        PERMISSION_NONE = 0,
    };
};

struct tagPermissionWrap
{
    tagPermissionData::PermissionType Type = tagPermissionData::PERMISSION_NONE;
    std::vector<unsigned int> Keys;
};

class CUserDataProcess
{
public:
    static void SelectAll(std::vector<tagUserData>& users);
    // The key lands in user.LSH; -1 when the insert failed or was refused.
    static void InsertInto(tagUserData& user);
    static void Update(const tagUserData& user);
    static void DeleteByLSH(unsigned lsh);
    static void DeleteAll();

    static OSAL_Mutex m_mutex;
};

class CPermissionDataProcess
{
public:
    typedef tagPermissionData::PermissionType PermissionType;

    static bool IsCameraRight(int type);
    static bool IsDeviceRight(int type);

    // One element per right type in ascending order, with its keys ascending.
    static void SelectByUserLSH(std::vector<tagPermissionWrap>& rights, unsigned user);
    static bool HasPermis(unsigned user, PermissionType type);
    static bool HasPermisWithStreamLSH(unsigned user, PermissionType type, unsigned key);
    static bool HasPermisWithDeviceLSH(unsigned user, PermissionType type, unsigned key);
    // False, nothing written, when the right is already there.
    static bool InsertPermis(unsigned user, PermissionType type);
    static bool InsertPermisWithStreamLSH(unsigned user, PermissionType type, unsigned key);
    static bool InsertPermisWithDeviceLSH(unsigned user, PermissionType type, unsigned key);
    static void DeletePermis(unsigned user, PermissionType type);
    static void DeletePermisWithStreamLSH(unsigned user, PermissionType type, unsigned key);
    static void DeletePermisWithDeviceLSH(unsigned user, PermissionType type, unsigned key);
    static void Delete(unsigned user);
    static void DeleteAll();
};
}  // namespace Kestrel
