#pragma once
// The Schedule page's decisions that need no widget: which capture blocks a camera has, which
// controls show and are enabled, which blocks a save writes and compares, and the copies' keeping
// duration.
//
// Threads: stateless; any thread.

#include <cstdint>

#include "StreamConfigRules.h"

namespace KestrelStreamConfig {
constexpr int kRecordRight = 203;
constexpr int kTemplatesPerGroup = 11;
constexpr uint32_t kCopyMaxDurationDays = 60;

// What the capture ability document and the device type say.
struct CaptureFacts
{
    bool schedCapture = false;       // "SchedCapture" present
    bool timingResolutions = false;  // "TimingCap" lists a "ResolutionEntry"
    bool timingInterval = false;     // its "interval" is marked present
    bool timingSchedule = false;     // "RecorderDuration", "DayCapture", "TimeSlot", "HolidayDay" or "HolidayTimeSlot"
    bool snapshotSchedType = false;  // the device type schedules captures
};
// The capture schedule is read, shown and written.
bool IsSupportSnapshotSched(const CaptureFacts& facts);
// The capture settings block is read and written, its part of the page shown.
bool IsSupportSnapshotConfig(const CaptureFacts& facts);

struct SnapshotVisibility
{
    bool checkBox = false;
    bool scheduleLabel = false;
    bool scheduleCombo = false;
    bool frame = false;
    bool plainLabel = false;
    bool advancedButton = false;
};
SnapshotVisibility SnapshotVisibilityOf(bool sched, bool config);

// A check box with its label and template combo box.
struct ScheduleControls
{
    bool boxEnabled = false;
    bool labelEnabled = false;
    bool comboEnabled = false;
};
ScheduleControls ScheduleControlsOf(bool checked, bool recordRight);

// "Snapshot" before the capture schedule is known: off where the device type enables capture
// itself, else on when the camera has capture settings.
bool SnapshotCheckedByDefault(bool enableSnapshotCfgType, bool config);

// Ticking "Use DVR" on a camera that does not record makes it record all day.
bool RecordsAllDayOnTick(bool checked, uint32_t recordEnabled);

// The template number of a compared week within its group; -1 (none) stays -1, the last name.
int TemplateNumberOf(int compared);

// The blocks of the page, for what a save writes and what counts as a change.
struct ScheduleBlocks
{
    bool record = false;
    bool cabac = false;
    bool holiday = false;
    bool captureCfg = false;
    bool captureSched = false;

    bool Any() const { return record || cabac || holiday || captureCfg || captureSched; }
};
struct ScheduleStates
{
    BlockState record = BlockState::NotRead;
    BlockState cabac = BlockState::NotRead;
    BlockState holiday = BlockState::NotRead;
    BlockState captureCfg = BlockState::NotRead;
    BlockState captureSched = BlockState::NotRead;
};
struct ScheduleSupport
{
    bool videoCabac = false;
    bool holidaySettings = false;
    bool captureCfg = false;
    bool captureSched = false;
};
// The blocks a save of the current camera may write: read ones the camera has.
ScheduleBlocks WritableBlocks(const ScheduleStates& states, const ScheduleSupport& support);
// The page is changed when a block it writes differs from what the device holds.
bool IsScheduleChanged(const ScheduleBlocks& writable, const ScheduleBlocks& differs);

// A copy target keeps at most 60 days.
uint32_t CopyDurationDays(uint32_t days);
}  // namespace KestrelStreamConfig
