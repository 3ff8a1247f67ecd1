#include "SystemCfgMgr.h"

#include <memory>

namespace Kestrel {
// Nothing is written at process exit: the database may be gone by then. Uninit saves.
CSystemCfgMgr::~CSystemCfgMgr() = default;

void CSystemCfgMgr::InitSystemMgr()
{
    UninitSystemMgr();
    tagSystemParamData param;
    std::unique_ptr<CSystemCfg> system;
    if (CSystemParamDataProcess::Select(param, tagSystemParamData::CONFIG_CUSTOMIZE))
    {
        system = std::make_unique<CSystemCfg>(param, false);
    }
    else if (CSystemParamDataProcess::Select(param, tagSystemParamData::CONFIG_DEFAULT))
    {
        system = std::make_unique<CSystemCfg>(param, true);
    }
    else
    {
        throw CError(ERROR_KIND_INCONSISTENT_DATA,
                     "数据库数据异常，CSystemParamDataProcess::Select(struSysParamData, SYSTEM_PARAM_DATA::Default)",
                     0);
    }
    tagEmailData email;
    CEmailDataProcess::Select(email);
    m_pSystemCfg.store(system.release(), std::memory_order_release);
    m_pEmailCfg.store(new CEmailCfg(email), std::memory_order_release);
}

void CSystemCfgMgr::UninitSystemMgr()
{
    delete m_pSystemCfg.exchange(nullptr, std::memory_order_acq_rel);
    delete m_pEmailCfg.exchange(nullptr, std::memory_order_acq_rel);
}
}  // namespace Kestrel
