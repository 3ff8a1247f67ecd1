/*
 * Checks the rules behind the two alarm pages with plain values, needing neither a device nor a
 * window: the number stored for the detection switch, the stored area, the linkage bits, and which
 * blocks count as written or changed. Each test walks a table of named rows and prints the name on
 * failure, so one bad row does not hide the others. The linkage scope is derived here from page
 * and device type and then handed to the collector together with the flags as read.
 */
#include <gtest/gtest.h>

#include "StreamConfigAlarmPagesRules.h"

using namespace KestrelStreamConfig;

TEST(StreamConfigAlarmPagesRulesTest, TamperValueIsZeroWhileOffElseTheSensitivity)
{
    struct Row
    {
        const char* name;
        bool enabled;
        int slider;
        uint32_t stored;
    };
    // Switch and slider share one stored number in which 0 means off, so a ticked box has to store
    // 1 to 3. Sliders out of range are clamped: -1 becomes 1 and 5 becomes 3.
    const Row rows[] = {
        {"off_whatever_the_slider", false, 3, 0},
        {"off_at_one", false, 1, 0},
        {"on_1", true, 1, 1},
        {"on_2", true, 2, 2},
        {"on_3", true, 3, 3},
        // A slider still in another page's range never stores 0 or a refused value.
        {"on_below_range", true, -1, 1},
        {"on_above_range", true, 5, 3},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(TamperValueOf(row.enabled, row.slider), row.stored) << row.name;
    }
}

TEST(StreamConfigAlarmPagesRulesTest, TamperAreaFromThePane)
{
    struct Row
    {
        const char* name;
        DeviceArea held;
        QRect pane;
        DeviceArea stored;
    };
    // A device area is left, top, width, height in twice the pane's units. QRect corners are
    // inclusive, so the width comes from the corners and not from width(): (110 - 10) * 2 = 200.
    // Halving loses odd values (175 becomes 87, and 87 * 2 is 174), so an area whose pane
    // rectangle is unchanged is stored as held.
    const Row rows[] = {
        {"drawn", {100, 50, 300, 200}, QRect(QPoint(10, 20), QPoint(110, 70)), {20, 40, 200, 100}},
        {"untouched_odd_area_kept",
         {175, 143, 353, 289},
         QRect(QPoint(87, 71), QPoint(264, 216)),
         {175, 143, 353, 289}},
        {"moved_odd_area_doubled", {175, 143, 353, 289}, QRect(QPoint(88, 71), QPoint(265, 216)), {176, 142, 354, 290}},
        {"whole_picture", {0, 0, 0, 0}, QRect(QPoint(0, 0), QPoint(352, 288)), {0, 0, 704, 576}},
        {"deleted", {176, 144, 352, 288}, EmptyPaneRect(), {0, 0, 0, 0}},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(TamperAreaToSave(row.held, row.pane), row.stored) << row.name;
    }
}

TEST(StreamConfigAlarmPagesRulesTest, LinkageBitsOfEachPage)
{
    const uint32_t monitor = NET_KX_LINK_MONITOR;
    const uint32_t elsewhere = 0x80000400u | NET_KX_LINK_FTP;  // bits these pages do not show
    struct Row
    {
        const char* name;
        DetectionPage page;
        int deviceType;
        uint32_t read;
        LinkageBoxes boxes;
        uint32_t stored;
    };
    // On a PC-based NVR the tampering page drops the monitor bit even with its box ticked, while
    // the video loss page stores what its box says.
    const Row rows[] = {
        {"tampering_boxes", DetectionPage::Tampering, 31, 0, {true, true, true, true, true, false}, 0x1F},
        {"tampering_pc_nvr_clears_monitor",
         DetectionPage::Tampering,
         kDeviceTypePcNvr,
         monitor | 0x2,
         {true, true, false, false, false, false},
         0x2},
        {"video_loss_pc_nvr_keeps_monitor",
         DetectionPage::VideoLoss,
         kDeviceTypePcNvr,
         monitor | 0x4,
         {true, false, true, false, false, false},
         monitor | 0x4},
        {"unshown_bits_survive", DetectionPage::Tampering, 31, elsewhere | 0x1F, {}, elsewhere},
        {"ftp_box_is_not_offered",
         DetectionPage::VideoLoss,
         31,
         elsewhere,
         {false, false, false, false, false, true},
         elsewhere},
        {"unticked_boxes_clear_their_bits",
         DetectionPage::VideoLoss,
         31,
         0x1F,
         {false, true, false, true, false, false},
         0xA},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CollectLinkageFlags(row.read, row.boxes, AlarmPageLinkageScope(row.page, row.deviceType)), row.stored)
            << row.name;
    }
}

TEST(StreamConfigAlarmPagesRulesTest, WrittenAndChangedBlocks)
{
    const BlockState read = BlockState::Read;
    const BlockState failed = BlockState::ReadFailed;
    const BlockState unread = BlockState::NotRead;
    struct Row
    {
        const char* name;
        AlarmPageBlocks blocks;
        bool holidayWritten;
        bool changed;
    };
    // An edit counts only when its block was read, and the holiday block also needs a device type
    // with holidays. In block_never_read the main block's edit is ignored, yet the holiday stays
    // writable because its own read succeeded.
    const Row rows[] = {
        {"unchanged", {read, read, true, false, false}, true, false},
        {"block_changed", {read, unread, false, true, false}, false, true},
        {"holiday_changed", {read, read, true, false, true}, true, true},
        {"holiday_of_a_type_without_holidays", {read, read, false, false, true}, false, false},
        {"holiday_never_read", {read, failed, true, false, true}, false, false},
        {"block_never_read", {failed, read, true, true, false}, true, false},
        {"not_read_yet", {unread, unread, true, true, true}, false, false},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(HolidayWritable(row.blocks), row.holidayWritten) << row.name;
        EXPECT_EQ(IsAlarmPageChanged(row.blocks), row.changed) << row.name;
    }
}
