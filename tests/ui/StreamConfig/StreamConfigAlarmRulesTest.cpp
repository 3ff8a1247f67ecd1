/*
 * Exercises the alarm rules as plain functions over device structures, without a window or a
 * device. The row builders turn trigger or record bytes into check rows that carry their byte
 * index, and StoreRowChecks turns such rows back into bytes, leaving out indices past the given
 * size. Several buffers are filled with a marker value first, so a byte left alone can be told
 * from one written as 0. The other cases cover linkage bits, motion cells, the reactions of the
 * detection box and the all-day week.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StreamConfigAlarmRules.h"

using namespace KestrelStreamConfig;

namespace {
// An IP channel configuration whose channel k streams from IP device `device` (1-based).
void Assign(NET_KX_IPPARACFG_V40& config, int channel, int device)
{
    // byIPID holds only the low byte of the device number and the cast drops the rest, so devices
    // from 256 on need byIPIDHigh as well.
    config.struStreamMode[channel].byIPID = static_cast<uint8_t>(device);
}

std::vector<int> IndicesOf(const std::vector<CheckRow>& rows)
{
    std::vector<int> indices;
    for (const CheckRow& row : rows)
    {
        indices.push_back(row.index);
    }
    return indices;
}
}  // namespace

TEST(StreamConfigAlarmRulesTest, LinkageFlagsKeepTheBitsThePageDoesNotShow)
{
    const LinkageBoxes none;
    const LinkageBoxes all{true, true, true, true, true, true};
    LinkageBoxes ftpOnly;
    ftpOnly.ftp = true;
    LinkageBoxes monitorOnly;
    monitorOnly.monitor = true;
    struct Row
    {
        const char* name;
        uint32_t read;
        LinkageBoxes boxes;
        LinkageScope scope;
        uint32_t stored;
    };
    // The scope's first flag forces the monitor bit off, the second says that the FTP box is
    // offered. A box that is not offered leaves its bit as read: 0x200 survives in the first row
    // and is cleared in the second, where the box is offered but unticked. All six boxes make
    // 0x21F, which is 0x1F plus the FTP bit 0x200.
    const Row rows[] = {
        {"unshown_bits_and_hidden_ftp_survive", 0xFFFF0200u | 0x1Fu, none, {false, false}, 0xFFFF0200u},
        {"offered_ftp_unticked_clears_it", 0xFFFF0200u, none, {false, true}, 0xFFFF0000u},
        {"offered_ftp_ticked_sets_it", 0x40u, ftpOnly, {false, true}, 0x240u},
        {"hidden_ftp_box_sets_nothing", 0x0u, ftpOnly, {false, false}, 0x0u},
        {"every_box", 0x0u, all, {false, true}, 0x21Fu},
        {"monitor_forced_off_clears_it", 0x1u, monitorOnly, {true, false}, 0x0u},
        {"monitor_kept_when_not_forced", 0x0u, monitorOnly, {false, false}, 0x1u},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CollectLinkageFlags(row.read, row.boxes, row.scope), row.stored) << row.name;
    }
    // Shown and collected again, the flags are as read.
    for (const uint32_t flags : {0x0u, 0x1Fu, 0x215u, 0x8000000Au})
    {
        // FTP is offered here so that 0x215 passes through its box too. The top bit of 0x8000000A
        // has no box and can come back only from the first argument.
        EXPECT_EQ(CollectLinkageFlags(flags, LinkageBoxesOf(flags), {false, true}), flags) << flags;
    }
}

TEST(StreamConfigAlarmRulesTest, TheFtpBoxFollowsTheCapabilityBeforeTheDeviceType)
{
    struct Row
    {
        bool documentRead;
        bool uploadFtp;
        bool snapshotLinkage;
        bool offered;
    };
    // Once the capability document is read, uploadFtp alone decides; snapshotLinkage counts only
    // without a document. Every row sets the two flags against each other, so a swapped order
    // would fail.
    const Row rows[] = {
        {true, true, false, true}, {true, false, true, false}, {false, false, true, true}, {false, true, false, false}};
    for (const Row& row : rows)
    {
        EXPECT_EQ(FtpBoxOffered(row.documentRead, row.uploadFtp, row.snapshotLinkage), row.offered)
            << row.documentRead << row.uploadFtp << row.snapshotLinkage;
    }
}

TEST(StreamConfigAlarmRulesTest, AlarmOutputRowsStandForTheirTriggerBytes)
{
    NET_KX_ALARMOUTCFG_V30 analog[NET_KX_MAX_ALARMOUT_V30]{};
    analog[0].dwSize = sizeof(NET_KX_ALARMOUTCFG_V30);
    analog[2].dwSize = sizeof(NET_KX_ALARMOUTCFG_V30);
    analog[40].dwSize = sizeof(NET_KX_ALARMOUTCFG_V30);  // an IP output's entry, not an analog one
    NET_KX_IPALARMOUTCFG ip{};
    // Each entry gives the device number, then the output number. Entry i stands for trigger byte
    // 32 + i, so these two become rows 32 and 37, and entries left at zero get no row.
    ip.struIPAlarmOutInfo[0] = {1, 2, {}};
    ip.struIPAlarmOutInfo[5] = {2, 1, {}};
    NET_KX_IPPARACFG_V40 config{};
    Assign(config, 0, 1);
    // Device 2 is first used by channel 3, counted from 0, which gives the name D4 below.
    Assign(config, 3, 2);
    uint8_t trigger[NET_KX_MAX_TRIGGER_OUT]{};
    trigger[2] = 1;
    trigger[37] = 1;
    trigger[33] = 1;  // no row: dropped on the way back

    for (const bool pcNvr : {false, true})
    {
        SCOPED_TRACE(pcNvr);
        std::vector<CheckRow> rows = AlarmOutputRowsOf({analog, &ip, &config, pcNvr}, trigger, sizeof trigger);
        ASSERT_EQ(IndicesOf(rows), (std::vector<int>{0, 2, 32, 37}));
        EXPECT_EQ(rows[0].text, "A->1");
        EXPECT_EQ(rows[1].text, "A->3");
        // Named by the first channel of the IP device, or on a PC-based NVR by the device number.
        EXPECT_EQ(rows[2].text, "D1->2");
        EXPECT_EQ(rows[3].text, pcNvr ? "D2->1" : "D4->1");
        EXPECT_EQ((std::vector<bool>{rows[0].checked, rows[1].checked, rows[2].checked, rows[3].checked}),
                  (std::vector<bool>{false, true, false, true}));

        rows[0].checked = true;
        rows[3].checked = false;
        rows[2].checked = true;
        uint8_t stored[NET_KX_MAX_TRIGGER_OUT];
        // The marker shows that the store writes the whole buffer: bytes without a checked row
        // must end as 0 and not keep 0xAB.
        std::memset(stored, 0xAB, sizeof stored);
        StoreRowChecks(rows, stored, sizeof stored);
        uint8_t expected[NET_KX_MAX_TRIGGER_OUT]{};
        expected[0] = 1;
        expected[2] = 1;
        expected[32] = 1;
        EXPECT_EQ(std::memcmp(stored, expected, sizeof stored), 0);
    }
}

TEST(StreamConfigAlarmRulesTest, RecordChannelsPastIndex63AreShownUncheckedAndNeverStored)
{
    NET_KX_IPPARACFG_V40 config{};
    // With this start, IP channel k gets row index 32 + k: 30 gives 62 and 40 gives 72.
    config.dwStartDChan = 33;
    Assign(config, 0, 1);
    Assign(config, 30, 2);
    Assign(config, 31, 3);                     // index 63
    Assign(config, 32, 4);                     // index 64
    config.struStreamMode[40].byIPIDHigh = 1;  // device 256
    // Every record byte is 1, so an unchecked row can only mean an index beyond these bytes.
    uint8_t record[NET_KX_MAX_RECORD_CHAN];
    std::memset(record, 1, sizeof record);
    const RecordChannelSource source{2, &config, "Camera", "IP Camera"};
    std::vector<CheckRow> rows = RecordChannelRowsOf(source, record, sizeof record);
    ASSERT_EQ(IndicesOf(rows), (std::vector<int>{0, 1, 32, 62, 63, 64, 72}));
    EXPECT_EQ(rows[0].text, "Camera01");
    EXPECT_EQ(rows[2].text, "IP Camera01");
    EXPECT_EQ(rows[5].text, "IP Camera33");
    EXPECT_TRUE(rows[4].checked);
    EXPECT_FALSE(rows[5].checked);
    EXPECT_FALSE(rows[6].checked);

    for (CheckRow& row : rows)
    {
        // Rows 64 and 72 are checked as well, so the store is handed indices past its 64 bytes and
        // has to skip them. The four spare bytes behind the record bytes would show an overrun.
        row.checked = row.index == 1 || row.index >= 63;
    }
    uint8_t stored[NET_KX_MAX_RECORD_CHAN + 4];
    std::memset(stored, 0xCD, sizeof stored);
    StoreRowChecks(rows, stored, NET_KX_MAX_RECORD_CHAN);
    uint8_t expected[NET_KX_MAX_RECORD_CHAN + 4]{};
    expected[1] = 1;
    expected[63] = 1;
    std::memset(expected + NET_KX_MAX_RECORD_CHAN, 0xCD, 4);
    EXPECT_EQ(std::memcmp(stored, expected, sizeof stored), 0) << "nothing past the 64 record bytes";

    // Without an IP configuration only the analog channels are offered.
    EXPECT_EQ(IndicesOf(RecordChannelRowsOf({3, nullptr, "Camera", "IP Camera"}, record, sizeof record)),
              (std::vector<int>{0, 1, 2}));
}

TEST(StreamConfigAlarmRulesTest, MotionSensitivityAndCells)
{
    // Position -1 is stored as 255; the positions 0 and 5 pass through unchanged.
    EXPECT_EQ(MotionSensitivityToDevice(-1), 255);
    EXPECT_EQ(MotionSensitivityToDevice(0), 0);
    EXPECT_EQ(MotionSensitivityToDevice(5), 5);

    struct Row
    {
        const char* name;
        int rows;
        int cellCount;
    };
    // Cells run row by row, 22 to a row, so cell 23 is row 1, column 1. The short list ends at
    // cell 29, which is row 1, column 7; grid positions after it must keep their marker, just like
    // those outside the grid.
    const Row cases[] = {{"pal", 18, 18 * 22}, {"ntsc", 15, 15 * 22}, {"short_list", 18, 30}};
    for (const Row& c : cases)
    {
        SCOPED_TRACE(c.name);
        NET_KX_MOTION_V30 motion{};
        std::memset(motion.byMotionScope, 7, sizeof motion.byMotionScope);
        QVector<bool> cells(c.cellCount, false);
        cells[23] = true;               // (1, 1)
        cells[c.cellCount - 1] = true;  // the last cell given
        StoreMotionCells(cells, c.rows, 22, motion);
        const int last = c.cellCount - 1;
        for (int r = 0; r < 64; ++r)
        {
            for (int col = 0; col < 96; ++col)
            {
                const int cell = r * 22 + col;
                uint8_t expected = 7;
                if (r < c.rows && col < 22 && cell < c.cellCount)
                {
                    expected = cell == 23 || cell == last ? 1 : 0;
                }
                ASSERT_EQ(motion.byMotionScope[r][col], expected) << r << "," << col;
            }
        }
    }
}

TEST(StreamConfigAlarmRulesTest, DetectionBoxReactions)
{
    struct Row
    {
        const char* name;
        DetectionFacts facts;
        DetectionReaction reaction;
    };
    // facts: ticked, device present, matrix encoder, alarm-output box ticked, enable field.
    // reaction: nothing, matrix-limited, always, alarm list, all day, redraw.
    const Row rows[] = {
        {"unticked_disables_all", {false, true, false, true, 1}, {false, false, false, false, false, true}},
        {"ticked_on_a_gone_camera", {true, false, false, true, 0}, {true, false, false, false, false, false}},
        {"ticked_fresh_detection", {true, true, false, false, 0}, {false, true, true, false, true, true}},
        {"ticked_armed_keeps_schedule", {true, true, false, true, 1}, {false, true, true, true, false, true}},
        {"ticked_matrix_encoder", {true, true, true, true, 3}, {false, false, true, true, false, true}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // An enable field of 0 means that the detection was off at the device, and only then does
        // ticking arm all day; 1 and 3 both leave the schedule alone. On a matrix encoder the
        // limited controls stay disabled, but the alarm list still follows its own box.
        const DetectionReaction got = DetectionReactionOf(row.facts);
        EXPECT_EQ(got.changesNothing, row.reaction.changesNothing);
        EXPECT_EQ(got.matrixLimitedEnabled, row.reaction.matrixLimitedEnabled);
        EXPECT_EQ(got.alwaysEnabled, row.reaction.alwaysEnabled);
        EXPECT_EQ(got.alarmListEnabled, row.reaction.alarmListEnabled);
        EXPECT_EQ(got.armAllDay, row.reaction.armAllDay);
        EXPECT_EQ(got.redraw, row.reaction.redraw);
    }
    // Each page's "Trigger Alarm Output" box is one of its matrix-limited controls.
    for (const DetectionPage page : {DetectionPage::Motion, DetectionPage::Tampering, DetectionPage::VideoLoss})
    {
        const DetectionWidgets& widgets = DetectionWidgetsOf(page);
        bool listed = false;
        for (const char* name : widgets.matrixLimited)
        {
            // The names are compared as text, because equal strings need not share one address.
            listed = listed || std::strcmp(name, widgets.alarmOutBox) == 0;
        }
        EXPECT_TRUE(listed) << widgets.alarmOutBox;
    }
}

TEST(StreamConfigAlarmRulesTest, AllDayArmingFillsTheWholeWeek)
{
    NET_KX_MOTION_V30 motion{};
    // The marker fills the whole structure, so a write that misses the week shows up in the fields
    // on either side of it.
    std::memset(&motion, 0x5A, sizeof motion);
    SetAllDayArming(motion.struAlarmTime);
    // 224 is 7 days * 8 spans * 4 bytes for a span's start and stop.
    static_assert(sizeof motion.struAlarmTime == 224, "seven days of eight spans");
    for (int day = 0; day < kArmingDays; ++day)
    {
        for (int span = 0; span < kArmingSpans; ++span)
        {
            const NET_KX_SCHEDTIME_ARM& s = motion.struAlarmTime[day][span];
            const bool first = span == 0;
            EXPECT_EQ(s.byStartHour, 0);
            EXPECT_EQ(s.byStartMin, 0);
            // A full day is one span that ends at hour 24; the other seven spans of the day are
            // zeroed.
            EXPECT_EQ(s.byStopHour, first ? 24 : 0) << day << "/" << span;
            EXPECT_EQ(s.byStopMin, 0);
        }
    }
    EXPECT_EQ(motion.byRelRecordChan[0], 0x5A) << "the bytes after the week stay";
    EXPECT_EQ(motion.byRelAlarmOut[95], 0x5A) << "the bytes before the week stay";
}
