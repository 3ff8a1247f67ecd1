#include "NetworkDriveMapper.h"

#include "CoreHelper.h"
#include "LogService.h"
#include "SharedUtil.h"

namespace Kestrel {
namespace {
std::string DefaultMountRoot()
{
    const char* preferred = "/Share/";
    if (OSAL_MakeDir(preferred) == 0 && OSAL_AccessFile(preferred, OSAL_ACCESS_WRITE) == 0)
    {
        return preferred;
    }
    return GetCurExeDir() + "Share/";
}
}  // namespace

CNetworkDriveMapper::CNetworkDriveMapper() = default;

CNetworkDriveMapper::~CNetworkDriveMapper()
{
    Clear();
}

void CNetworkDriveMapper::SetMountRoot(const std::string& root)
{
    OSAL_MutexGuard guard(m_lock);
    m_strMountRoot = root.empty() || root.back() == '/' ? root : root + "/";
}

std::string CNetworkDriveMapper::GetMountRoot()
{
    OSAL_MutexGuard guard(m_lock);
    if (m_strMountRoot.empty())
    {
        m_strMountRoot = DefaultMountRoot();
    }
    return m_strMountRoot;
}

void CNetworkDriveMapper::SetAccount(const std::string& user, const std::string& password)
{
    OSAL_MutexGuard guard(m_lock);
    m_strUser = user;
    m_strPassword = password;
}

bool CNetworkDriveMapper::GetMapInfo(const std::string& share, MapDriveInfo& info)
{
    OSAL_MutexGuard guard(m_lock);
    auto it = m_table.find(share);
    if (it == m_table.end())
    {
        return false;
    }
    info = it->second;
    return true;
}

std::string CNetworkDriveMapper::CreateNetworkDrive(const std::string& share)
{
    OSAL_MutexGuard guard(m_lock);
    auto it = m_table.find(share);
    if (it != m_table.end())
    {
        ++it->second.nUseCount;
        return it->second.strLocalFolder;
    }
    const std::string root = GetMountRoot();
    MakeFullPathDir(root);
    std::string result;
    std::string folder;
    for (char letter = 'Z'; letter >= 'B'; --letter)
    {
        const std::string candidate = root + letter + "/";
        bool taken = GetLocalDriveSpace(candidate.c_str(), nullptr, nullptr) != -1;
        for (const auto& entry : m_table)
        {
            taken = taken || entry.second.strLocalFolder == candidate;
        }
        if (!taken)
        {
            folder = candidate;
            break;
        }
    }
    if (!folder.empty())
    {
        if (OSAL_MakeDir(folder.c_str()) != 0)
        {
            WriteLog(LOG_INF, __FILE__, __LINE__, "[CNetworkDriveMapper::CreateNetworkDrive]failed to make folder %s",
                     folder.c_str());
        }
        else
        {
            const size_t slash = share.find('/');
            const std::string server = slash == std::string::npos ? std::string() : share.substr(0, slash);
            const std::string path = slash == std::string::npos ? share : share.substr(slash + 1);
            if (MapNetworkDriveToLocal(kMapType, server.c_str(), path.c_str(), folder.c_str(), m_strUser.c_str(),
                                       m_strPassword.c_str()) != 0)
            {
                WriteLog(LOG_INF, __FILE__, __LINE__,
                         "[CNetworkDriveMapper::CreateNetworkDrive]share could not be mapped on %s, error %d",
                         folder.c_str(), SharedUtil_GetLastError());
                OSAL_RemoveDir(folder.c_str());
            }
            else
            {
                MapDriveInfo info;
                info.strLocalFolder = folder;
                info.nUseCount = 1;
                m_table[share] = info;
                result = folder;
            }
        }
    }
    else
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CNetworkDriveMapper::CreateNetworkDrive]no free folder under %s",
                 root.c_str());
    }
    CancelUnused();
    return result;
}

void CNetworkDriveMapper::DeleteNetworkDrive(const std::string& share)
{
    OSAL_MutexGuard guard(m_lock);
    auto it = m_table.find(share);
    if (it != m_table.end())
    {
        --it->second.nUseCount;
    }
}

bool CNetworkDriveMapper::Release(const std::string& folder)
{
    MapCancelLocalTarget(folder.c_str(), 1);
    if (OSAL_RemoveDir(folder.c_str()) != 0)
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[CNetworkDriveMapper]failed to delete folder %s", folder.c_str());
        return false;
    }
    return true;
}

void CNetworkDriveMapper::CancelUnused()
{
    OSAL_MutexGuard guard(m_lock);
    for (auto it = m_table.begin(); it != m_table.end();)
    {
        if (it->second.nUseCount <= 0)
        {
            Release(it->second.strLocalFolder);
            it = m_table.erase(it);
        }
        else
        {
            ++it;
        }
    }
}

void CNetworkDriveMapper::Clear()
{
    OSAL_MutexGuard guard(m_lock);
    for (const auto& entry : m_table)
    {
        if (!Release(entry.second.strLocalFolder))
        {
            break;
        }
    }
    m_table.clear();
}

CNetworkDriveMapper& GetNetworkDriveMapper()
{
    static CNetworkDriveMapper mapper;
    return mapper;
}
}  // namespace Kestrel
