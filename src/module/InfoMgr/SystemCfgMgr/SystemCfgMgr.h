#pragma once
// Owner of the settings in force: loads them at core start-up and writes what is unsaved at
// shut-down. CSingleton<CSystemCfgMgr>::Instance().
//
// Threads: Init and Uninit run on the start-up thread while no reader runs; the getters may be
// called from any thread in between (the pointers do not change then).

#include <atomic>

#include "Singleton.h"
#include "SystemCfg.h"

namespace Kestrel {
class CSystemCfgMgr : public CSingleton<CSystemCfgMgr>
{
public:
    CSystemCfgMgr() = default;
    virtual ~CSystemCfgMgr();

    // The customised row, else the defaults row with the default folders; throws CError kind 4
    // when neither exists.
    void InitSystemMgr();
    // Destroys both objects, each writing its unsaved changes. The owner calls it before exit.
    void UninitSystemMgr();

    // Null before InitSystemMgr and after UninitSystemMgr.
    CSystemCfg* GetSystemCfg() const { return m_pSystemCfg.load(std::memory_order_acquire); }
    CEmailCfg* GetEmailCfg() const { return m_pEmailCfg.load(std::memory_order_acquire); }

private:
    std::atomic<CSystemCfg*> m_pSystemCfg{nullptr};
    std::atomic<CEmailCfg*> m_pEmailCfg{nullptr};
};
}  // namespace Kestrel
