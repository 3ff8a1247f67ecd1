// The Motion page's settings and the holiday rows of the arming schedules.
#include "SimSettings.h"

namespace devsim {
namespace {
constexpr int kGridColumns = 22;
constexpr int kPalRows = 18;
constexpr int kNtscRows = 15;
constexpr uint8_t kSensitivityOff = 255;
constexpr uint8_t kMaxSensitivity = 5;

int GridRows(const SimDeviceConfig& config)
{
    return config.ntsc ? kNtscRows : kPalRows;
}

void AllDay(NET_KX_SCHEDTIME_ARM& span)
{
    span = {};
    span.byStopHour = 24;
}
}  // namespace

void FillMotion(const SimDeviceConfig& config, NET_KX_MOTION_V30* block)
{
    // A block in the middle of the picture, detection off until the user arms it.
    const int rows = GridRows(config);
    for (int row = rows / 3; row < rows * 2 / 3; ++row)
    {
        for (int column = kGridColumns / 4; column < kGridColumns * 3 / 4; ++column)
        {
            block->byMotionScope[row][column] = 1;
        }
    }
    block->byMotionSensitive = 2;
    block->byEnableHandleMotion = 0;
    block->dwHandleType = NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER;
    FillAllDayWeek(block->struAlarmTime);
}

bool MotionInRange(const SimDeviceConfig& config, const NET_KX_MOTION_V30& block)
{
    if ((block.byMotionSensitive > kMaxSensitivity && block.byMotionSensitive != kSensitivityOff) ||
        block.byEnableHandleMotion > 1)
    {
        return false;
    }
    const int rows = GridRows(config);
    for (int row = 0; row < 64; ++row)
    {
        for (int column = 0; column < 96; ++column)
        {
            const uint8_t cell = block.byMotionScope[row][column];
            const bool inside = row < rows && column < kGridColumns;
            if (cell > 1 || (!inside && cell != 0))
            {
                return false;
            }
        }
    }
    return ArmingWeekInRange(block.struAlarmTime);
}

void FillHolidayHandle(tagNET_KX_HOLIDAY_HANDLE* block)
{
    block->dwSize = sizeof(tagNET_KX_HOLIDAY_HANDLE);
    AllDay(block->struAlarmTime[0]);
}

bool HolidayHandleInRange(const tagNET_KX_HOLIDAY_HANDLE& block)
{
    for (const NET_KX_SCHEDTIME_ARM& span : block.struAlarmTime)
    {
        if (!ArmingSpanInRange(span))
        {
            return false;
        }
    }
    return true;
}
}  // namespace devsim
