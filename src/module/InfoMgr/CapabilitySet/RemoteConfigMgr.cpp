#include "RemoteConfigMgr.h"

#include "LogService.h"
#include "RemoteConfig.h"

namespace Kestrel
{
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

bool CRemoteConfigMgr::IsInit() const { return AB_REM_IsInit() != 0; }
}  // namespace Kestrel
