#pragma once
// The clocks of the alarm core: the run-time clock of the alarm centre (whole seconds accumulated
// from the 32-bit millisecond tick) and the wall clock that stamps new records. Tests replace
// either source; null restores the real one.
//
// Threads: any. The accumulation is guarded by the clock's own mutex; the sources are atomics and
// are meant to be set while no alarm flows.

#include <cstdint>

namespace Kestrel {
namespace AlarmClock {
typedef uint32_t (*TickSource)();  // milliseconds, wraps at 2^32
typedef int64_t (*TimeSource)();   // seconds since 1970 (UTC)

// The new source's next reading continues from the current run time.
void SetTickSource(TickSource source);
void SetTimeSource(TimeSource source);

// Run time in whole seconds (truncated to 32 bits).
uint32_t Now();
// The wall-clock time for a new record.
int32_t WallTime();
}  // namespace AlarmClock
}  // namespace Kestrel
