/*
 * Copies each day's spans field by field between two map types, keeping keys, order and types;
 * times are neither checked nor clamped.
 */
#include "ScheduleEditorWeek.h"

namespace KestrelStreamConfig {
ScheduleWeek ToEditorWeek(const WeekSpans& spans)
{
    ScheduleWeek week;
    for (auto it = spans.constBegin(); it != spans.constEnd(); ++it)
    {
        // Indexing creates the day even without spans, so an empty key 7 survives for
        // HolidayWritten.
        std::vector<ScheduleData>& day = week[it.key()];
        for (const WeekSpan& span : it.value())
        {
            day.push_back({span.start, span.end, span.type});
        }
    }
    return week;
}

WeekSpans FromEditorWeek(const ScheduleWeek& week)
{
    WeekSpans spans;
    for (auto it = week.constBegin(); it != week.constEnd(); ++it)
    {
        std::vector<WeekSpan>& day = spans[it.key()];
        for (const ScheduleData& data : it.value())
        {
            day.push_back({data.start, data.end, data.type});
        }
    }
    return spans;
}
}  // namespace KestrelStreamConfig
