#include "RemoteConfigMgr.h"

#include <algorithm>
#include <cstring>

#include "LogService.h"
#include "RemoteConfig.h"

namespace Kestrel {
bool CRemoteConfigMgr::InitRemoteConfig(int language, const std::string& folder)
{
    if (language != AB_REM_LANGUAGE_CHINESE && language != AB_REM_LANGUAGE_ENGLISH)
    {
        language = AB_REM_LANGUAGE_CHINESE;
    }
    if (AB_REM_Init(language, folder.c_str(), kPanelWidth, kPanelHeight) == 0)
    {
        m_lastError = AB_REM_GetLastError();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRemoteConfigMgr]Init remote config failed, error code: %u",
                 m_lastError);
        return false;
    }
    m_lastError = 0;
    return true;
}

void CRemoteConfigMgr::UninitRemoteConfig()
{
    if (AB_REM_IsInit() != 0)
    {
        AB_REM_Uninit();
    }
}

bool CRemoteConfigMgr::IsInit() const
{
    return AB_REM_IsInit() != 0;
}

bool CRemoteConfigMgr::Failed(const char* call, QWidget* owner)
{
    m_lastError = AB_REM_GetLastError();
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[CRemoteConfigMgr]%s failed, error code: %u", call, m_lastError);
    if (m_reporter)
    {
        m_reporter(m_lastError, owner);
    }
    return false;
}

bool CRemoteConfigMgr::SetDefaultPath(const std::string& folder)
{
    if (AB_REM_SetDefaultFilePath(folder.c_str(), -1) == 0)
    {
        return Failed("AB_REM_SetDefaultFilePath", nullptr);
    }
    m_lastError = 0;
    return true;
}

bool CRemoteConfigMgr::ShowEncodeDeviceRemoteConfig(int loginId, const std::string& userName, uint64_t parentWindow,
                                                    QWidget* owner)
{
    AB_REM_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    std::memcpy(info.szUserName, userName.data(), std::min(userName.size(), sizeof(info.szUserName)));
    info.hParentWnd = parentWindow;
    if (AB_REM_ShowDeviceConfig(loginId, &info) == 0)
    {
        return Failed("AB_REM_ShowDeviceConfig", owner);
    }
    m_lastError = 0;
    return true;
}
}  // namespace Kestrel
