// The Schedule page's blocks as the emulated device keeps them.
#include "SimSettings.h"

namespace devsim {
namespace {
constexpr uint8_t kMaxTypeCode = 13;

bool SpanInRange(const NET_KX_TYPEDSCHED& span)
{
    return span.byType <= kMaxTypeCode &&
           SpanTimesInRange(span.byStartHour, span.byStartMin, span.byStopHour, span.byStopMin);
}

// The array's length is deduced from the argument, so the rows of the week and those of the
// holiday share this check whatever their size.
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

bool SpanTimesInRange(uint8_t startHour, uint8_t startMin, uint8_t stopHour, uint8_t stopMin)
{
    // An unused span is all zero; the order check below would refuse it as 0 < 0.
    if (startHour == 0 && startMin == 0 && stopHour == 0 && stopMin == 0)
    {
        return true;
    }
    if (startHour > 23 || startMin > 59 || stopHour > 24 || stopMin > 59 || (stopHour == 24 && stopMin != 0))
    {
        return false;
    }
    // 08:30 to 24:00 is 510 < 1440 and passes; 20:00 to 06:00 is 1200 < 360 and fails, so a span
    // over midnight needs two entries.
    return startHour * 60 + startMin < stopHour * 60 + stopMin;
}

// Writes the enable flag of the first holiday and nothing else in the table.
void FillHolidayTable(const SimDeviceConfig& config, tagNET_KX_HOLIDAY_PARAM_CFG* table)
{
    table->struHolidayParam[0].byEnable = config.holidays ? 1 : 0;
}

void FillHolidayRecord(tagNET_KX_HOLIDAY_RECORD* block)
{
    block->wAllDayRecord = 1;
    block->byRecordType = 0;
}

// Sets only the all-day flags; byEnable, the capture types and the spans stay as they were passed
// in.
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
    // The spans are checked even when the all-day flag is set, so a bad span refuses the block
    // either way.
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
        // The all-day entry and the spans of a weekday share one index.
        if (!AllDayInRange(block.struAllDay[day]) || !SpansInRange(block.struCaptureSched[day]))
        {
            return false;
        }
    }
    return true;
}
}  // namespace devsim
