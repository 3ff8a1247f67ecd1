#include "DeviceButtonHints.h"

#include <QCoreApplication>

namespace KestrelDeviceManage {
namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("CDeviceManage", text);
}
}  // namespace

tagDeviceButtonHints DeviceButtonHints(const tagDeviceButtonFacts& facts)
{
    tagDeviceButtonHints hints;
    const QString selectOne = Tr("Select one device.");
    const QString selectSome = Tr("Select a device first.");
    if (!facts.mayManage)
    {
        hints.add = Tr("No add device privilege.");
        hints.discover = hints.add;
        hints.modify = Tr("No modify device privilege.");
        hints.remove = Tr("No remove device privilege.");
        hints.activate = hints.modify;
    }
    else
    {
        hints.modify = facts.selected == 1 ? QString() : selectOne;
        hints.remove = facts.selected > 0 ? QString() : selectSome;
        hints.activate = facts.selected == 0  ? selectSome
                         : !facts.allInactive ? Tr("Only inactive devices can be activated.")
                                              : QString();
    }
    if (facts.selected != 1)
    {
        hints.config = selectOne;
    }
    else if (!facts.mayConfigure)
    {
        hints.config = Tr("No remote config privilege.");
    }
    return hints;
}
}  // namespace KestrelDeviceManage
