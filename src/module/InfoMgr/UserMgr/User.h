#pragma once
// A client user (CUser) with its permission checks and grants, and the fixed permission sets of the
// three user levels.
//
// Threads: a CUser lives in CUserMgr's list and is used on the GUI thread. Its record is also
// copied by CUserMgr::GetCurrentUserData on alarm threads, so every write to m_struUserData is
// made under the lock the manager hands in (m_pLock, may be null for a user outside the manager).

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "Error.h"
#include "UserDataProcess.h"
#include "osal.h"

namespace Kestrel {
// Level tables, in this order.
extern const int enumSuperAdminPermis[30];
extern const int enumAdminPermis[28];
extern const int enumOperatorPermis[18];
extern const int enumSuperAdminDefaultPermis[30];
extern const int enumAdminDefaultPermis[28];

// Key kinds of a permission number.
bool IsStreamPermis(int type);  // 1-14 with the bit of 0x77BE
bool IsDevicePermis(int type);  // 100, 101
bool IsPlainPermis(int type);   // 200-203, 300-304, 400-404, 500, 501

// True when a user of the level may hold the type; throws CError kind 2 for an unknown level.
bool HasDefaultPermises(int level, int type);

// Where the grant-everything operations find the keys of every camera entry (every group, in
// group order, repeats kept) and of every device. Empty lists while not wired.
struct CPermisKeySource
{
    std::function<std::vector<unsigned>()> m_streamKeys;
    std::function<std::vector<unsigned>()> m_deviceKeys;
};

class CUser : public CBaseErrorCode
{
public:
    typedef tagPermissionData::PermissionType PermissionType;
    static const unsigned s_uNoneParam = static_cast<unsigned>(-1);

    explicit CUser(const tagUserData& data, OSAL_Mutex* lock = nullptr);

    bool SetName(const std::string& name);
    bool SetPassword(const std::string& password);
    bool SetUserLevel(int level);
    void SetLastLoginTime(long now, bool countLogin);

    bool VerifyPermis(int type, unsigned key) const;
    void GetAssignedPermises(std::vector<tagPermissionWrap>& wraps) const;
    void SetAssignedPermises(const std::vector<tagPermissionWrap>& wraps);
    bool SetPermis(int type, unsigned key);
    bool DelPermis(int type, unsigned key);
    void DelAllPermises();
    void SetAllPermises();
    void SetDefaultPermises();

    static std::vector<int> DefaultPermisTypes(int level);
    static std::vector<int> DefaultGivenPermisTypes(int level);

    const tagUserData& GetUserData() const { return m_struUserData; }
    unsigned GetLSH() const { return m_struUserData.LSH; }
    std::string GetName() const { return m_struUserData.Name; }
    std::string GetPassword() const { return m_struUserData.Password; }
    int GetUserLevel() const { return m_struUserData.Type; }
    int GetLoginTimes() const { return m_struUserData.LoginTimes; }
    long GetLastLoginTime() const { return static_cast<long>(m_struUserData.LastLoginTime); }
    bool IsSuperAdmin() const { return m_struUserData.Type == tagUserData::SuperAdmin; }

private:
    // Copies data over the record under m_pLock and writes the row.
    void Store(const tagUserData& data);

    tagUserData m_struUserData;
    OSAL_Mutex* m_pLock;
};

// Inserts the rows of the types for the user in one transaction: one per camera entry for camera
// types, one per device for device types, one plain row otherwise. Nothing for an empty list.
void SetPermises(const std::vector<int>& types, unsigned userLSH, const CPermisKeySource& keys);
}  // namespace Kestrel
