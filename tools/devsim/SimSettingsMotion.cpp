// The Motion page's settings and the holiday rows of the arming schedules.
#include "SimSettings.h"

namespace devsim
{
void FillMotion(const SimDeviceConfig& /*config*/, NET_KX_MOTION_V30* block)
{
    block->byMotionSensitive = 2;
}

bool MotionInRange(const SimDeviceConfig& /*config*/, const NET_KX_MOTION_V30& /*block*/)
{
    return true;
}

void FillHolidayHandle(tagNET_KX_HOLIDAY_HANDLE* /*block*/) {}

bool HolidayHandleInRange(const tagNET_KX_HOLIDAY_HANDLE& /*block*/)
{
    return true;
}
}  // namespace devsim
