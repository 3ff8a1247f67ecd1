/*
 * Checks the rules of the Schedule page: what a device supports decides which capture controls
 * show, the tick and the user's right decide which are enabled, and the read states together with
 * the support decide which blocks count as changed. The functions take plain values and return
 * plain results, so the tables need no window or device. The last test joins two of them:
 * WritableBlocks builds a mask, and IsScheduleChanged applies it to the differences found.
 */
#include <gtest/gtest.h>

#include "StreamConfigScheduleRules.h"

using namespace KestrelStreamConfig;

TEST(StreamConfigScheduleRulesTest, CaptureBlocksByAbilityAndDeviceType)
{
    struct Row
    {
        const char* name;
        CaptureFacts facts;
        bool sched;
        bool config;
    };
    // When the first fact is false, the schedule counts as supported and the settings do not. When
    // it is true, the schedule needs the fourth or fifth fact and the settings need the second or
    // third, so the two answers are independent.
    const Row rows[] = {
        {"no_sched_capture_element", {false, false, false, false, false}, true, false},
        {"sched_capture_without_timing", {true, false, false, false, false}, false, false},
        {"device_type_schedules", {true, false, false, false, true}, true, false},
        {"timing_schedule_elements", {true, false, false, true, false}, true, false},
        {"resolutions_only", {true, true, false, false, false}, false, true},
        {"interval_only", {true, false, true, false, false}, false, true},
        {"everything", {true, true, true, true, true}, true, true},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(IsSupportSnapshotSched(row.facts), row.sched) << row.name;
        EXPECT_EQ(IsSupportSnapshotConfig(row.facts), row.config) << row.name;
    }
}

TEST(StreamConfigScheduleRulesTest, CaptureControlsShown)
{
    struct Row
    {
        bool sched;
        bool config;
        SnapshotVisibility shown;
    };
    // The check box, schedule label and combo box follow the schedule support; the frame and the
    // advanced button follow the settings support. The plain label stands in for the check box, so
    // it shows only with settings and no schedule.
    const Row rows[] = {
        {true, true, {true, true, true, true, false, true}},
        {true, false, {true, true, true, false, false, false}},
        {false, true, {false, false, false, true, true, true}},
        {false, false, {false, false, false, false, false, false}},
    };
    for (const Row& row : rows)
    {
        const SnapshotVisibility shown = SnapshotVisibilityOf(row.sched, row.config);
        // The trace prints the two inputs as digits, for example 10 for a schedule without
        // settings.
        SCOPED_TRACE(std::to_string(row.sched) + std::to_string(row.config));
        EXPECT_EQ(shown.checkBox, row.shown.checkBox);
        EXPECT_EQ(shown.scheduleLabel, row.shown.scheduleLabel);
        EXPECT_EQ(shown.scheduleCombo, row.shown.scheduleCombo);
        EXPECT_EQ(shown.frame, row.shown.frame);
        EXPECT_EQ(shown.plainLabel, row.shown.plainLabel);
        EXPECT_EQ(shown.advancedButton, row.shown.advancedButton);
    }
}

TEST(StreamConfigScheduleRulesTest, CheckBoxControlsAndTheirDefaults)
{
    struct Row
    {
        bool checked;
        bool right;
        ScheduleControls controls;
    };
    // The box follows the right, the label follows the tick, and the combo box needs both.
    const Row rows[] = {
        {true, true, {true, true, true}},
        {true, false, {false, true, false}},
        {false, true, {true, false, false}},
        {false, false, {false, false, false}},
    };
    for (const Row& row : rows)
    {
        const ScheduleControls controls = ScheduleControlsOf(row.checked, row.right);
        EXPECT_EQ(controls.boxEnabled, row.controls.boxEnabled);
        EXPECT_EQ(controls.labelEnabled, row.controls.labelEnabled);
        EXPECT_EQ(controls.comboEnabled, row.controls.comboEnabled);
    }
    EXPECT_TRUE(SnapshotCheckedByDefault(false, true));
    EXPECT_FALSE(SnapshotCheckedByDefault(true, true));
    EXPECT_FALSE(SnapshotCheckedByDefault(false, false));
    // A tick fills in all-day recording only for true and 0; changing either argument leaves the
    // schedule alone.
    EXPECT_TRUE(RecordsAllDayOnTick(true, 0));
    EXPECT_FALSE(RecordsAllDayOnTick(true, 1));
    EXPECT_FALSE(RecordsAllDayOnTick(false, 0));
    // The numbers tried from 55 up come back less 55, so 58 gives 3. The smaller ones, -1 among
    // them, pass unchanged.
    for (const auto& [compared, number] :
         std::vector<std::pair<int, int>>{{-1, -1}, {0, 0}, {10, 10}, {55, 0}, {58, 3}})
    {
        EXPECT_EQ(TemplateNumberOf(compared), number) << compared;
    }
    // A copy is capped at 60 days: 60 stays 60 and 75 becomes 60.
    for (const auto& [days, copy] :
         std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {59, 59}, {60, 60}, {61, 60}, {75, 60}})
    {
        EXPECT_EQ(CopyDurationDays(days), copy) << days;
    }
}

// Every block the page writes counts, whatever the holiday support; a block never read neither.
TEST(StreamConfigScheduleRulesTest, PageChangedByEveryWrittenBlock)
{
    // Short names keep the five states of a row readable on one line.
    constexpr BlockState R = BlockState::Read;
    constexpr BlockState F = BlockState::ReadFailed;
    constexpr BlockState N = BlockState::NotRead;
    struct Row
    {
        const char* name;
        ScheduleStates states;
        ScheduleSupport support;
        ScheduleBlocks differs;
        bool changed;
    };
    // The states stand in the order record, CABAC, holiday, capture settings, capture schedule,
    // the same order as the differences in each row.
    const ScheduleStates allRead{R, R, R, R, R};
    // There are four switches for five blocks, because the record block needs no support: once
    // read, it counts even with none of them set.
    const ScheduleSupport all{true, true, true, true};
    const ScheduleSupport none{false, false, false, false};
    const Row rows[] = {
        {"nothing_differs", allRead, all, {}, false},
        {"record", allRead, none, {true, false, false, false, false}, true},
        {"record_never_read", {F, R, R, R, R}, all, {true, false, false, false, false}, false},
        {"cabac_with_video_cabac", allRead, all, {false, true, false, false, false}, true},
        {"cabac_without_video_cabac", allRead, none, {false, true, false, false, false}, false},
        {"holiday_supported", allRead, all, {false, false, true, false, false}, true},
        {"holiday_unsupported", allRead, none, {false, false, true, false, false}, false},
        {"capture_settings_without_holidays",
         allRead,
         {false, false, true, false},
         {false, false, false, true, false},
         true},
        {"capture_schedule_without_holidays",
         allRead,
         {false, false, false, true},
         {false, false, false, false, true},
         true},
        {"capture_schedule_not_offered",
         allRead,
         {false, false, true, false},
         {false, false, false, false, true},
         false},
        {"capture_schedule_not_read", {R, R, R, R, N}, all, {false, false, false, false, true}, false},
    };
    for (const Row& row : rows)
    {
        // A difference counts only where the mask allows the block, so a differing block that was
        // not read or is not supported leaves the page unchanged.
        EXPECT_EQ(IsScheduleChanged(WritableBlocks(row.states, row.support), row.differs), row.changed) << row.name;
    }
    // Support alone makes nothing writable. In the next line one read block is enough for its own
    // entry, whatever became of the others.
    EXPECT_FALSE(WritableBlocks({F, F, N, N, N}, all).Any());
    EXPECT_TRUE(WritableBlocks({F, F, N, R, N}, all).captureCfg);
}
