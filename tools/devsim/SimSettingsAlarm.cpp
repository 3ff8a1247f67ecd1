// The Tampering and Video Loss pages' settings.
#include "SimSettings.h"

namespace devsim {
namespace {
constexpr uint32_t kMaxTamperSensitivity = 3;
constexpr uint32_t kPictureWidth = 704;
constexpr uint32_t kPalHeight = 576;
constexpr uint32_t kNtscHeight = 480;

uint32_t PictureHeight(const SimDeviceConfig& config)
{
    return config.ntsc ? kNtscHeight : kPalHeight;
}

void AllDay(NET_KX_SCHEDTIME_ARM (&week)[7][8])
{
    for (auto& day : week)
    {
        for (NET_KX_SCHEDTIME_ARM& span : day)
        {
            span = {};
        }
        day[0].byStopHour = 24;
    }
}
}  // namespace

bool ArmingSpanInRange(const NET_KX_SCHEDTIME_ARM& span)
{
    if (span.byStartHour == 0 && span.byStartMin == 0 && span.byStopHour == 0 && span.byStopMin == 0)
    {
        return true;
    }
    if (span.byStartHour > 23 || span.byStartMin > 59 || span.byStopHour > 24 || span.byStopMin > 59 ||
        (span.byStopHour == 24 && span.byStopMin != 0))
    {
        return false;
    }
    return span.byStartHour * 60 + span.byStartMin < span.byStopHour * 60 + span.byStopMin;
}

bool ArmingWeekInRange(const NET_KX_SCHEDTIME_ARM (&week)[7][8])
{
    for (const auto& day : week)
    {
        for (const NET_KX_SCHEDTIME_ARM& span : day)
        {
            if (!ArmingSpanInRange(span))
            {
                return false;
            }
        }
    }
    return true;
}

void FillCover(const SimDeviceConfig& config, NET_KX_HIDEALARM_V30* block)
{
    const uint32_t height = PictureHeight(config);
    block->dwEnableHideAlarm = 0;
    block->wHideAlarmAreaTopLeftX = kPictureWidth / 4;
    block->wHideAlarmAreaTopLeftY = static_cast<uint16_t>(height / 4);
    block->wHideAlarmAreaWidth = kPictureWidth / 2;
    block->wHideAlarmAreaHeight = static_cast<uint16_t>(height / 2);
    block->dwHandleType = NET_KX_LINK_CENTER;
    AllDay(block->struAlarmTime);
}

bool CoverInRange(const SimDeviceConfig& config, const NET_KX_HIDEALARM_V30& block)
{
    const uint32_t right = uint32_t{block.wHideAlarmAreaTopLeftX} + block.wHideAlarmAreaWidth;
    const uint32_t bottom = uint32_t{block.wHideAlarmAreaTopLeftY} + block.wHideAlarmAreaHeight;
    return block.dwEnableHideAlarm <= kMaxTamperSensitivity && right <= kPictureWidth &&
           bottom <= PictureHeight(config) && ArmingWeekInRange(block.struAlarmTime);
}

void FillVideoLoss(const SimDeviceConfig& /*config*/, NET_KX_VILOST_V30* block)
{
    block->byEnableHandleVILost = 1;
    // Bytes no page shows start non-zero, so that a writer that keeps them shows it.
    block->byRes1[0] = 0x5A;
    block->byRes1[1] = 0xA5;
    block->byRes1[2] = 0x3C;
    block->dwHandleType = NET_KX_LINK_MONITOR | NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER;
    AllDay(block->struAlarmTime);
}

bool VideoLossInRange(const NET_KX_VILOST_V30& block)
{
    return block.byEnableHandleVILost <= 1 && ArmingWeekInRange(block.struAlarmTime);
}
}  // namespace devsim
