#include "UserMgr.h"

#include <openssl/crypto.h>

#include <cstring>
#include <ctime>

#include "BaseProcess.h"
#include "Error.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
const size_t kTextLimit = 64;

bool SameText(const char* stored, const std::string& text)
{
    return std::strncmp(stored, text.c_str(), kTextLimit) == 0;
}

// The first kTextLimit bytes of a text up to its end or first zero byte, zero-padded.
void PadText(const char* text, size_t length, unsigned char (&padded)[kTextLimit])
{
    unsigned char ended = 0;
    for (size_t i = 0; i < kTextLimit; ++i)
    {
        const unsigned char c = i < length ? static_cast<unsigned char>(text[i]) : 0;
        ended |= static_cast<unsigned char>(c == 0);
        padded[i] = static_cast<unsigned char>(c & (ended - 1));
    }
}

// SameText for a password: the whole field is compared whatever the texts hold, so the time taken
// tells nothing about how many leading bytes of a guess were right.
bool SamePassword(const char (&stored)[kTextLimit + 1], const std::string& given)
{
    unsigned char a[kTextLimit];
    unsigned char b[kTextLimit];
    PadText(stored, kTextLimit, a);
    PadText(given.data(), given.size(), b);
    return CRYPTO_memcmp(a, b, kTextLimit) == 0;
}
}  // namespace

void CUserMgr::InitUserMgr()
{
    std::vector<tagUserData> rows;
    CUserDataProcess::SelectAll(rows);
    std::vector<CUser> users;
    users.reserve(rows.size());
    for (const tagUserData& row : rows)
    {
        users.emplace_back(row, &m_mutex);
    }
    if (!users.empty() && users.front().GetUserLevel() != tagUserData::SuperAdmin)
    {
        throw CError(ERROR_KIND_INCONSISTENT_DATA, "数据库数据异常，enumLevel == USER_DATA::SuperAdmin", 0);
    }
    OSAL_MutexGuard guard(m_mutex);
    m_vecUsers.swap(users);
    m_nCurUser = -1;
}

void CUserMgr::UninitUserMgr()
{
    OSAL_MutexGuard guard(m_mutex);
    m_nCurUser = -1;
    m_vecUsers.clear();
}

int CUserMgr::IndexOfName(const std::string& name) const
{
    for (size_t i = 0; i < m_vecUsers.size(); ++i)
    {
        if (SameText(m_vecUsers[i].GetUserData().Name, name))
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CUser* CUserMgr::CurrentUser()
{
    if (m_nCurUser < 0 || m_nCurUser >= static_cast<int>(m_vecUsers.size()))
    {
        return nullptr;
    }
    return &m_vecUsers[m_nCurUser];
}

bool CUserMgr::Login(const std::string& name, const std::string& password)
{
    if (name.empty() || password.empty())
    {
        return false;
    }
    const int index = IndexOfName(name);
    if (index < 0 || !SamePassword(m_vecUsers[index].GetUserData().Password, password))
    {
        return false;
    }
    {
        OSAL_MutexGuard guard(m_mutex);
        m_nCurUser = index;
    }
    m_vecUsers[index].SetLastLoginTime(static_cast<long>(time(nullptr)), true);
    return true;
}

CUser* CUserMgr::CreateUser(const std::string& name, const std::string& password, int level)
{
    if (name.empty() || password.empty() || IndexOfName(name) >= 0)
    {
        return nullptr;
    }
    tagUserData data;
    data.LSH = static_cast<uint32_t>(-1);
    CopyToField(data.Name, name);
    CopyToField(data.Password, password);
    data.Type = static_cast<tagUserData::UserLevel>(level);
    data.LoginTimes = 0;
    data.LastLoginTime = 0;
    CUserDataProcess::InsertInto(data);
    if (data.LSH == static_cast<uint32_t>(-1))
    {
        return nullptr;
    }
    OSAL_MutexGuard guard(m_mutex);
    m_vecUsers.emplace_back(data, &m_mutex);
    return &m_vecUsers.back();
}

CUser* CUserMgr::RegisterSuperAdmin(const std::string& name, const std::string& password)
{
    if (!m_vecUsers.empty())
    {
        return nullptr;
    }
    CUser* user = CreateUser(name, password, tagUserData::SuperAdmin);
    if (user == nullptr)
    {
        return nullptr;
    }
    {
        OSAL_MutexGuard guard(m_mutex);
        m_nCurUser = static_cast<int>(m_vecUsers.size()) - 1;
    }
    user->SetLastLoginTime(static_cast<long>(time(nullptr)), true);
    return user;
}

CUser* CUserMgr::RegisterUser(const std::string& name, const std::string& password, int level)
{
    if ((level != tagUserData::Administrator && level != tagUserData::Operator) || CurrentUser() == nullptr)
    {
        return nullptr;
    }
    return CreateUser(name, password, level);
}

bool CUserMgr::UnregisterUser(const std::string& name)
{
    CUser* current = CurrentUser();
    if (current == nullptr || SameText(current->GetUserData().Name, name))
    {
        return false;
    }
    const int index = IndexOfName(name);
    if (index < 0 || m_vecUsers[index].IsSuperAdmin())
    {
        return false;
    }
    const unsigned lsh = m_vecUsers[index].GetLSH();
    {
        // The user and its grants go together.
        CDBTransaction transaction;
        CPermissionDataProcess::Delete(lsh);
        CUserDataProcess::DeleteByLSH(lsh);
        transaction.Commit();
    }
    OSAL_MutexGuard guard(m_mutex);
    if (index < m_nCurUser)
    {
        --m_nCurUser;
    }
    m_vecUsers.erase(m_vecUsers.begin() + index);
    return true;
}

CUser* CUserMgr::FindUserByName(const std::string& name)
{
    if (name.empty())
    {
        return nullptr;
    }
    const int index = IndexOfName(name);
    return index < 0 ? nullptr : &m_vecUsers[index];
}

CUser* CUserMgr::FindUserByLSH(unsigned lsh)
{
    for (CUser& user : m_vecUsers)
    {
        if (user.GetLSH() == lsh)
        {
            return &user;
        }
    }
    return nullptr;
}

CUser* CUserMgr::FindLastLogin()
{
    CUser* last = nullptr;
    for (CUser& user : m_vecUsers)
    {
        if (user.GetLastLoginTime() < 0)
        {
            continue;
        }
        if (last == nullptr || user.GetLastLoginTime() > last->GetLastLoginTime())
        {
            last = &user;
        }
    }
    return last;
}

void CUserMgr::GetAllUsers(std::vector<CUser*>& users)
{
    users.clear();
    for (CUser& user : m_vecUsers)
    {
        users.push_back(&user);
    }
}

bool CUserMgr::VerifyCurUserPermis(int type, unsigned key) const
{
    tagUserData data;
    if (!GetCurrentUserData(data))
    {
        return false;
    }
    return CUser(data).VerifyPermis(type, key);
}

bool CUserMgr::GetCurrentUserData(tagUserData& data) const
{
    OSAL_MutexGuard guard(m_mutex);
    if (m_nCurUser < 0 || m_nCurUser >= static_cast<int>(m_vecUsers.size()))
    {
        return false;
    }
    data = m_vecUsers[m_nCurUser].GetUserData();
    return true;
}

bool CUserMgr::SetCurUserName(const std::string& name)
{
    CUser* current = CurrentUser();
    return current != nullptr && current->SetName(name);
}

bool CUserMgr::SetCurUserPassword(const std::string& password)
{
    CUser* current = CurrentUser();
    return current != nullptr && current->SetPassword(password);
}

void CUserMgr::SetPermisKeySource(const CPermisKeySource& source)
{
    OSAL_MutexGuard guard(m_mutex);
    m_keySource = source;
}

CPermisKeySource CUserMgr::GetPermisKeySource() const
{
    OSAL_MutexGuard guard(m_mutex);
    return m_keySource;
}
}  // namespace Kestrel
