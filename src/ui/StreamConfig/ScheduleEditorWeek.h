#pragma once
// The schedule editor's week and the settings view's week spans, both ways.
//
// Threads: stateless; any thread.

#include "ScheduleConversion.h"
#include "ScheduleFrame.h"

namespace KestrelStreamConfig {
ScheduleWeek ToEditorWeek(const WeekSpans& spans);
WeekSpans FromEditorWeek(const ScheduleWeek& week);
}  // namespace KestrelStreamConfig
