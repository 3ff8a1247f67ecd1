#include "StreamConfigAlarmPagesRules.h"

#include <algorithm>

namespace KestrelStreamConfig {
uint32_t TamperValueOf(bool enabled, int slider)
{
    if (!enabled)
    {
        return 0;
    }
    return static_cast<uint32_t>(
        std::clamp(slider, static_cast<int>(kTamperSensitivityMin), static_cast<int>(kTamperSensitivityMax)));
}

DeviceArea TamperAreaToSave(const DeviceArea& held, const QRect& paneRect)
{
    return PaneRectOfDeviceArea(held) == paneRect ? held : DeviceAreaOfPaneRect(paneRect);
}

LinkageScope AlarmPageLinkageScope(DetectionPage page, int deviceType)
{
    LinkageScope scope;
    scope.monitorForcedOff = page == DetectionPage::Tampering && deviceType == kDeviceTypePcNvr;
    return scope;
}

bool HolidayWritable(const AlarmPageBlocks& blocks)
{
    return blocks.holidaySupported && MayWriteBlock(blocks.holiday);
}

bool IsAlarmPageChanged(const AlarmPageBlocks& blocks)
{
    return (MayWriteBlock(blocks.block) && blocks.blockDiffers) || (HolidayWritable(blocks) && blocks.holidayDiffers);
}
}  // namespace KestrelStreamConfig
