#include "ShellParts.h"

#include "ControlPanelFrame.h"
#include "PageShell.h"
#include "PageShellFactory.h"
#include "ViewStoregeManager.h"

namespace KestrelShell {
void RegisterShellParts()
{
    CViewStoregeManager::Install();
    // The pages that are built; every other type of the page table shows its placeholder.
    CViewStoregeManager::SetPageMaker(1, [] { return new CControlPanelFrame(nullptr); });
    static CPageShellFactory s_factory;
    qKestrel::SetPageShellFactory(&s_factory);
}
}  // namespace KestrelShell
