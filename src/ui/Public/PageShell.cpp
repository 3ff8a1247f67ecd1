/*
 * Holds the three pointers through which pages reach the shell. Each setter replaces its pointer
 * without deleting the old one, and each getter returns null until something has been set.
 */
#include "PageShell.h"

namespace qKestrel {
namespace {
IPageStore* s_pPageStore = nullptr;
ILiveViewHost* s_pLiveViewHost = nullptr;
IPageShellFactory* s_pShellFactory = nullptr;
}  // namespace

void SetPageStore(IPageStore* store)
{
    s_pPageStore = store;
}

IPageStore* GetPageStore()
{
    return s_pPageStore;
}

void SetLiveViewHost(ILiveViewHost* host)
{
    s_pLiveViewHost = host;
}

ILiveViewHost* GetLiveViewHost()
{
    return s_pLiveViewHost;
}

void SetPageShellFactory(IPageShellFactory* factory)
{
    s_pShellFactory = factory;
}

IPageShellFactory* GetPageShellFactory()
{
    return s_pShellFactory;
}
}  // namespace qKestrel
