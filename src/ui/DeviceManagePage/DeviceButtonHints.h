#pragma once
// Why the device page's buttons are greyed, as their tool tips say: the missing right (the texts
// the buttons' own refusals use), or the selection a button waits for. A button that can act has
// no hint.
//
// Threads: stateless and pure; any thread.

#include <QString>

namespace KestrelDeviceManage {
struct tagDeviceButtonFacts
{
    bool mayManage = false;     // device management (300)
    bool mayConfigure = false;  // remote configuration (100) of the one selected device
    int selected = 0;
    bool allInactive = false;  // every selected device reported inactive
};

struct tagDeviceButtonHints
{
    QString add;
    QString discover;
    QString modify;
    QString remove;
    QString config;
    QString activate;
};

tagDeviceButtonHints DeviceButtonHints(const tagDeviceButtonFacts& facts);
}  // namespace KestrelDeviceManage
