// The Motion page's settings and the holiday rows of the arming schedules.
#include "SimSettings.h"

namespace devsim {
namespace {
constexpr int kGridColumns = 22;
constexpr int kPalRows = 18;
constexpr int kNtscRows = 15;
// Accepted beside 0 to 5, so 6 to 254 are the refused sensitivities.
constexpr uint8_t kSensitivityOff = 255;
constexpr uint8_t kMaxSensitivity = 5;

int GridRows(const SimDeviceConfig& config)
{
    return config.ntsc ? kNtscRows : kPalRows;
}

// Empty (all zero), or hh:mm to a later hh:mm, the end at most 24:00.
bool ArmSpanInRange(const NET_KX_SCHEDTIME_ARM& span)
{
    // Has to come before the comparison at the end, which would refuse an empty span because 0 < 0
    // is false.
    if (span.byStartHour == 0 && span.byStartMin == 0 && span.byStopHour == 0 && span.byStopMin == 0)
    {
        return true;
    }
    if (span.byStartHour > 23 || span.byStartMin > 59 || span.byStopHour > 24 || span.byStopMin > 59 ||
        (span.byStopHour == 24 && span.byStopMin != 0))
    {
        return false;
    }
    // Compared in minutes of the day: 23:30 to 24:00 is 1410 < 1440 and passes, while 22:00 to
    // 06:00 is 1320 < 360 and fails. A span therefore cannot cross midnight.
    return span.byStartHour * 60 + span.byStartMin < span.byStopHour * 60 + span.byStopMin;
}

template <size_t N>
bool ArmSpansInRange(const NET_KX_SCHEDTIME_ARM (&spans)[N])
{
    for (const NET_KX_SCHEDTIME_ARM& span : spans)
    {
        if (!ArmSpanInRange(span))
        {
            return false;
        }
    }
    return true;
}

// Clears the span first so no old start or minute survives; the result is 00:00 to 24:00, the
// longest span ArmSpanInRange accepts.
void AllDay(NET_KX_SCHEDTIME_ARM& span)
{
    span = {};
    span.byStopHour = 24;
}
}  // namespace

// Sets only the cells of the block and the first span of each day; the other cells and spans stay
// as the caller passed them.
void FillMotion(const SimDeviceConfig& config, NET_KX_MOTION_V30* block)
{
    // A block in the middle of the picture, detection off until the user arms it.
    const int rows = GridRows(config);
    // Rows 6 to 11 of 18 for PAL, rows 5 to 9 of 15 for NTSC.
    for (int row = rows / 3; row < rows * 2 / 3; ++row)
    {
        // Integer division gives columns 5 to 15 of 22.
        for (int column = kGridColumns / 4; column < kGridColumns * 3 / 4; ++column)
        {
            block->byMotionScope[row][column] = 1;
        }
    }
    block->byMotionSensitive = 2;
    block->byEnableHandleMotion = 0;
    block->dwHandleType = NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER;
    for (auto& day : block->struAlarmTime)
    {
        AllDay(day[0]);
    }
}

bool MotionInRange(const SimDeviceConfig& config, const NET_KX_MOTION_V30& block)
{
    if ((block.byMotionSensitive > kMaxSensitivity && block.byMotionSensitive != kSensitivityOff) ||
        block.byEnableHandleMotion > 1)
    {
        return false;
    }
    const int rows = GridRows(config);
    // The walk goes beyond the visible grid because cells outside it must be 0. A set cell in row
    // 16 passes for PAL and is refused for NTSC.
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
    for (const auto& day : block.struAlarmTime)
    {
        if (!ArmSpansInRange(day))
        {
            return false;
        }
    }
    return true;
}

// Arms the whole day through the first span and leaves the others untouched.
void FillHolidayHandle(tagNET_KX_HOLIDAY_HANDLE* block)
{
    block->dwSize = sizeof(tagNET_KX_HOLIDAY_HANDLE);
    AllDay(block->struAlarmTime[0]);
}

bool HolidayHandleInRange(const tagNET_KX_HOLIDAY_HANDLE& block)
{
    return ArmSpansInRange(block.struAlarmTime);
}
}  // namespace devsim
