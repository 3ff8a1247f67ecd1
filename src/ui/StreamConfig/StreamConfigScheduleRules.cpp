#include "StreamConfigScheduleRules.h"

#include <algorithm>

namespace KestrelStreamConfig {
bool IsSupportSnapshotSched(const CaptureFacts& facts)
{
    return !facts.schedCapture || facts.snapshotSchedType || facts.timingSchedule;
}

bool IsSupportSnapshotConfig(const CaptureFacts& facts)
{
    return facts.timingResolutions || facts.timingInterval;
}

SnapshotVisibility SnapshotVisibilityOf(bool sched, bool config)
{
    SnapshotVisibility out;
    out.checkBox = sched;
    out.scheduleLabel = sched;
    out.scheduleCombo = sched;
    out.plainLabel = !sched && config;
    out.frame = config;
    out.advancedButton = config;
    return out;
}

ScheduleControls ScheduleControlsOf(bool checked, bool recordRight)
{
    return {recordRight, checked, checked && recordRight};
}

bool SnapshotCheckedByDefault(bool enableSnapshotCfgType, bool config)
{
    return !enableSnapshotCfgType && config;
}

bool RecordsAllDayOnTick(bool checked, uint32_t recordEnabled)
{
    return checked && recordEnabled == 0;
}

int TemplateNumberOf(int compared)
{
    return compared < 0 ? -1 : compared % kTemplatesPerGroup;
}

ScheduleBlocks WritableBlocks(const ScheduleStates& states, const ScheduleSupport& support)
{
    ScheduleBlocks out;
    out.record = MayWriteBlock(states.record);
    out.cabac = support.videoCabac && MayWriteBlock(states.cabac);
    out.holiday = support.holidaySettings && MayWriteBlock(states.holiday);
    out.captureCfg = support.captureCfg && MayWriteBlock(states.captureCfg);
    out.captureSched = support.captureSched && MayWriteBlock(states.captureSched);
    return out;
}

bool IsScheduleChanged(const ScheduleBlocks& writable, const ScheduleBlocks& differs)
{
    return (writable.record && differs.record) || (writable.cabac && differs.cabac) ||
           (writable.holiday && differs.holiday) || (writable.captureCfg && differs.captureCfg) ||
           (writable.captureSched && differs.captureSched);
}

uint32_t CopyDurationDays(uint32_t days)
{
    return std::min(days, kCopyMaxDurationDays);
}
}  // namespace KestrelStreamConfig
