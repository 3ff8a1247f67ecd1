#pragma once
// What the sources of the Tampering and Video Loss pages share beside their classes: whether
// the device keeps holiday rows, the device copy of a block the device took, and a page's blocks as
// the unsaved-changes check reads them.
//
// Threads: GUI thread, as the view.

#include "DeviceAbilityMgr.h"
#include "Singleton.h"
#include "KXRecords.h"
#include "StreamConfigAlarmPagesRules.h"

namespace KestrelStreamConfig {
// The device type keeps holiday rows.
inline bool HolidaysKept(int deviceType)
{
    return Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsSupportHolidaySettings(deviceType);
}

// The device took the block with that result: its device copy is the working copy now.
template <typename T>
bool KeepWritten(int result, const T& working, T& device)
{
    if (result == 0)
    {
        device = working;
    }
    return result == 0;
}

template <typename T>
AlarmPageBlocks BlocksOf(BlockState state, const T& working, const T& device, BlockState holidayState,
                         const tagNET_KX_HOLIDAY_HANDLE& holiday, const tagNET_KX_HOLIDAY_HANDLE& holidayDevice,
                         int deviceType)
{
    AlarmPageBlocks blocks;
    blocks.block = state;
    blocks.holiday = holidayState;
    blocks.holidaySupported = HolidaysKept(deviceType);
    blocks.blockDiffers = BlocksDiffer(&working, &device, sizeof working);
    blocks.holidayDiffers = BlocksDiffer(&holiday, &holidayDevice, sizeof holiday);
    return blocks;
}
}  // namespace KestrelStreamConfig
