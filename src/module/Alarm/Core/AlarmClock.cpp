#include "AlarmClock.h"

#include <atomic>
#include <ctime>

#include "osal.h"

namespace Kestrel {
namespace AlarmClock {
namespace {
uint32_t RealTick()
{
    return OSAL_GetTimeTick();
}
int64_t RealTime()
{
    return static_cast<int64_t>(std::time(nullptr));
}

struct RunClock
{
    OSAL_Mutex mutex;
    int64_t lastTick = 0;  // guarded by mutex
    int64_t runTime = 0;   // milliseconds; guarded by mutex
};

// Made before main runs, like the other statics of the alarm core.
RunClock& Clock()
{
    static RunClock clock;
    return clock;
}
const bool s_clockReady = (Clock(), true);

std::atomic<TickSource> s_tick{&RealTick};
std::atomic<TimeSource> s_time{&RealTime};
}  // namespace

void SetTickSource(TickSource source)
{
    RunClock& clock = Clock();
    OSAL_MutexGuard lock(clock.mutex);
    TickSource next = source != nullptr ? source : &RealTick;
    s_tick.store(next);
    clock.lastTick = static_cast<int64_t>(next());
}

void SetTimeSource(TimeSource source)
{
    s_time.store(source != nullptr ? source : &RealTime);
}

uint32_t Now()
{
    RunClock& clock = Clock();
    // The tick is read and stored under the mutex too, so two threads never count one interval twice.
    OSAL_MutexGuard lock(clock.mutex);
    const int64_t tick = static_cast<int64_t>(s_tick.load()());
    int64_t elapsed = tick - clock.lastTick;
    if (elapsed < 0)
    {
        elapsed += 4294967295LL;  // the tick wrapped
    }
    clock.lastTick = tick;
    clock.runTime += elapsed;
    return static_cast<uint32_t>(clock.runTime / 1000);
}

int32_t WallTime()
{
    return static_cast<int32_t>(s_time.load()());
}
}  // namespace AlarmClock
}  // namespace Kestrel
