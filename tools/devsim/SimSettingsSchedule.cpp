// The Schedule page's blocks as the emulated device keeps them.
#include "SimSettings.h"

namespace devsim
{
namespace
{
constexpr uint8_t kMaxTypeCode = 13;

bool SpanInRange(const NET_KX_TYPEDSCHED& span)
{
    const bool empty = span.byStartHour == 0 && span.byStartMin == 0 && span.byStopHour == 0 && span.byStopMin == 0;
    if (span.byType > kMaxTypeCode)
    {
        return false;
    }
    if (empty)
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

template <size_t N>
bool SpansInRange(const NET_KX_TYPEDSCHED (&spans)[N])
{
    for (const NET_KX_TYPEDSCHED& span : spans)
    {
        if (!SpanInRange(span))
        {
            return false;
        }
    }
    return true;
}

bool AllDayInRange(const NET_KX_CAPTURE_ALLDAY& entry)
{
    return entry.byAllDayCapture <= 1 && entry.byCaptureType <= kMaxTypeCode;
}
}  // namespace

void FillHolidayTable(const SimDeviceConfig& config, tagNET_KX_HOLIDAY_PARAM_CFG* table)
{
    table->struHolidayParam[0].byEnable = config.holidays ? 1 : 0;
}

void FillHolidayRecord(tagNET_KX_HOLIDAY_RECORD* block)
{
    block->wAllDayRecord = 1;
    block->byRecordType = 0;
}

void FillCaptureSchedule(tagNET_KX_SCHED_CAPTURECFG* block)
{
    for (NET_KX_CAPTURE_ALLDAY& day : block->struAllDay)
    {
        day.byAllDayCapture = 1;
    }
    block->struHolidayAllDay.byAllDayCapture = 1;
}

bool HolidayRecordInRange(const tagNET_KX_HOLIDAY_RECORD& block)
{
    return block.wAllDayRecord <= 1 && block.byRecordType <= kMaxTypeCode && SpansInRange(block.struRecordSched);
}

bool CaptureScheduleInRange(const tagNET_KX_SCHED_CAPTURECFG& block)
{
    if (block.byEnable > 1 || !AllDayInRange(block.struHolidayAllDay) || !SpansInRange(block.struHolidaySched))
    {
        return false;
    }
    for (int day = 0; day < 7; ++day)
    {
        if (!AllDayInRange(block.struAllDay[day]) || !SpansInRange(block.struCaptureSched[day]))
        {
            return false;
        }
    }
    return true;
}
}  // namespace devsim
