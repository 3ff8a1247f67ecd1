#include "ShellParts.h"

#include "ViewStoregeManager.h"

namespace KestrelShell {
void RegisterShellParts()
{
    CViewStoregeManager::Install();
}
}  // namespace KestrelShell
