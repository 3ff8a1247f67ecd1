/*
 * Turns the user's right and the number of selected rows into button states, picks the row for a
 * removal's follow-up selection, and gives a device type as text.
 */
#include "NvrRules.h"

#include "DeviceAbilityMgr.h"
#include "Singleton.h"

namespace KestrelNvr {
// Without the right all buttons stay off, the struct's defaults; with two rows selected remove is
// on, but modify and config, which need exactly one row, are off.
tagNvrPageButtons NvrPageButtons(bool mayManage, int selectedRows)
{
    tagNvrPageButtons buttons;
    if (!mayManage)
    {
        return buttons;
    }
    buttons.add = true;
    buttons.online = true;
    buttons.remove = selectedRows > 0;
    buttons.modify = selectedRows == 1;
    buttons.config = selectedRows == 1;
    return buttons;
}

// Removing row 3 alone gives 2; removing row 0, or several rows, gives 0.
int RowAfterRemoval(int removed, int singleRow)
{
    return removed == 1 && singleRow > 0 ? singleRow - 1 : 0;
}

QString DeviceTypeText(unsigned deviceType)
{
    const Kestrel::CDeviceAbilityMgr* types = Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance();
    // The table's key has 16 bits: without the range test 0x10001 would be cut to 1 and get that
    // type's name.
    const Kestrel::CDeviceAbilityMgr::DeviceType* entry =
        deviceType <= 0xFFFF ? types->FindType(static_cast<unsigned short>(deviceType)) : nullptr;
    return entry != nullptr ? QString::fromLatin1(entry->name) : QString::number(deviceType);
}
}  // namespace KestrelNvr
