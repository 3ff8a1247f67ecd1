#pragma once
// The client's users: loading, first super administrator, login, creation and removal, and the
// permission check of the logged-in user. CSingleton<CUserMgr>::Instance().
//
// Threads: everything runs on the GUI thread except GetCurrentUserData, which alarm threads call.
// m_mutex guards m_vecUsers (the list and every user record in it) and m_nCurUser, and
// m_keySource; the GUI thread takes it for every change, other threads for every read. No
// database statement runs while it is held except the row writes of CUser's setters (which hold
// it only for the copy into the list).

#include <string>
#include <vector>

#include "Singleton.h"
#include "User.h"
#include "UserDataProcess.h"
#include "osal.h"

namespace Kestrel {
class CUserMgr : public CSingleton<CUserMgr>
{
public:
    CUserMgr() = default;
    virtual ~CUserMgr() = default;

    // Loads every user in table order; throws CError kind 4 when the first one is not the super
    // administrator.
    void InitUserMgr();
    // Nobody logged in, no user in memory; the table is untouched.
    void UninitUserMgr();

    bool Login(const std::string& name, const std::string& password);
    CUser* RegisterSuperAdmin(const std::string& name, const std::string& password);
    CUser* RegisterUser(const std::string& name, const std::string& password, int level);
    // Removes the user with its permission rows; never oneself nor the super administrator.
    bool UnregisterUser(const std::string& name);

    CUser* FindUserByName(const std::string& name);
    CUser* FindUserByLSH(unsigned lsh);
    CUser* FindLastLogin();
    // Pointers valid until the next registration or removal.
    void GetAllUsers(std::vector<CUser*>& users);

    bool VerifyCurUserPermis(int type, unsigned key) const;
    // Any thread: a copy of the logged-in user's record; false while nobody is logged in.
    bool GetCurrentUserData(tagUserData& data) const;
    bool SetCurUserName(const std::string& name);
    bool SetCurUserPassword(const std::string& password);

    // The keys used when a user is granted a whole level table (wired by the device and group
    // managers).
    void SetPermisKeySource(const CPermisKeySource& source);
    CPermisKeySource GetPermisKeySource() const;

private:
    CUser* CreateUser(const std::string& name, const std::string& password, int level);
    int IndexOfName(const std::string& name) const;
    CUser* CurrentUser();

    mutable OSAL_Mutex m_mutex;
    int m_nCurUser = -1;
    std::vector<CUser> m_vecUsers;
    CPermisKeySource m_keySource;
};
}  // namespace Kestrel
