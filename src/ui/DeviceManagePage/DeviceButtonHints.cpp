/*
 * Chooses the tool tip of each device page button from the user's rights and the selection,
 * leaving it empty where neither holds the button back.
 */
#include "DeviceButtonHints.h"

#include <QCoreApplication>

namespace KestrelDeviceManage {
tagDeviceButtonHints DeviceButtonHints(const tagDeviceButtonFacts& facts)
{
    tagDeviceButtonHints hints;
    const QString selectOne = QCoreApplication::translate("CDeviceManage", "Select one device.");
    const QString selectSome = QCoreApplication::translate("CDeviceManage", "Select a device first.");
    if (!facts.mayManage)
    {
        hints.add = QCoreApplication::translate("CDeviceManage", "No add device privilege.");
        hints.discover = hints.add;
        hints.modify = QCoreApplication::translate("CDeviceManage", "No modify device privilege.");
        hints.remove = QCoreApplication::translate("CDeviceManage", "No remove device privilege.");
        hints.activate = hints.modify;
    }
    else
    {
        hints.modify = facts.selected == 1 ? QString() : selectOne;
        hints.remove = facts.selected > 0 ? QString() : selectSome;
        // An empty selection is asked about first, so that the text on inactive devices appears
        // only when something is selected.
        hints.activate = facts.selected == 0 ? selectSome
                         : !facts.allInactive
                             ? QCoreApplication::translate("CDeviceManage", "Only inactive devices can be activated.")
                             : QString();
    }
    // Stands outside the branches above because configuring has its own right. That right belongs
    // to one device, so the number selected is settled before it is looked at.
    if (facts.selected != 1)
    {
        hints.config = selectOne;
    }
    else if (!facts.mayConfigure)
    {
        hints.config = QCoreApplication::translate("CDeviceManage", "No remote config privilege.");
    }
    return hints;
}
}  // namespace KestrelDeviceManage
