// The week conversions of the five schedules, on blocks laid out as the devices send them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "KXRecords.h"
#include "ScheduleConversion.h"

using namespace KestrelStreamConfig;

namespace {
// Checks conversion in both directions between the raw blocks of a device and the WeekSpans of the
// week editor. Helpers build a block from a ScheduleLayout: it starts as a non-zero pattern, its
// schedule part is zeroed, and raw entries are then placed by offset. The reading tests compare
// the spans that come out of ToWeek; the writing tests compare the block after FromWeek with a
// copy taken before, so a stray write shows. Clearing has to come before placing entries, as it
// would wipe them. kEnd is the editor's form of 24:00, which QTime cannot hold.
const QTime kEnd(23, 59, 59);

// A block of the kind's size filled with a pattern, so that bytes a conversion must keep show.
std::vector<unsigned char> Patterned(size_t size)
{
    std::vector<unsigned char> bytes(size);
    for (size_t i = 0; i < size; ++i)
    {
        // Values run from 0xA0 to 0xA6, so none is zero and a byte that a conversion cleared
        // stands out. The period of 7 does not divide into spans of 8 bytes, so data moved by one
        // span also shows.
        bytes[i] = static_cast<unsigned char>(0xA0 + i % 7);
    }
    return bytes;
}

// Writes raw bytes into one slot of one day. Days lie one after another with kSpansPerDay slots
// each, so with eight slots day 2, slot 3 is span 2 * 8 + 3 = 19 from spansOffset. The slot is
// zeroed first, so a short or empty list leaves the remaining bytes 0.
void PutSpan(std::vector<unsigned char>& block, const ScheduleLayout& layout, int day, int slot,
             std::initializer_list<int> bytes)
{
    unsigned char* span = block.data() + layout.spansOffset + (day * kSpansPerDay + slot) * layout.spanBytes;
    std::memset(span, 0, static_cast<size_t>(layout.spanBytes));
    int i = 0;
    for (int value : bytes)
    {
        span[i++] = static_cast<unsigned char>(value);
    }
}

// Zeroes the slots of all layout.days days and their all-day entries, type bytes included, and
// leaves the pattern in the rest of the block. It serves week and holiday layouts alike because
// the day count comes from the layout.
void ClearSchedule(std::vector<unsigned char>& block, const ScheduleLayout& layout)
{
    std::memset(block.data() + layout.spansOffset, 0,
                static_cast<size_t>(layout.days * kSpansPerDay * layout.spanBytes));
    // A negative allDayOffset means that the schedule has no all-day entries; testing it in the
    // loop condition keeps the pointer from being formed with it.
    for (int day = 0; layout.allDayOffset >= 0 && day < layout.days; ++day)
    {
        std::memset(block.data() + layout.allDayOffset + day * layout.allDayStride, 0,
                    static_cast<size_t>(layout.allDayStride));
    }
}

// Needs a layout with all-day entries, as the offset is not tested here. The flag goes into the
// low byte; where the flag is two bytes wide the high byte is set to 0, so flag 2 reads as 2 and
// not as a larger number.
void PutAllDay(std::vector<unsigned char>& block, const ScheduleLayout& layout, int day, int flag, int type)
{
    unsigned char* entry = block.data() + layout.allDayOffset + day * layout.allDayStride;
    entry[0] = static_cast<unsigned char>(flag);
    if (layout.allDayFlagBytes == 2)
    {
        entry[1] = 0;
    }
    entry[layout.allDayTypeOffset] = static_cast<unsigned char>(type);
}
}  // namespace

// Ties the layout numbers to the SDK structures by sizeof and offsetof. A conversion works on
// plain bytes, so a wrong offset would not fail to compile but would read and overwrite
// neighbouring fields.
TEST(ScheduleConversionTest, LayoutsMatchTheRecords)
{
    EXPECT_EQ(WeekLayoutOf(ScheduleKind::Record).blockSize, sizeof(NET_KX_RECORD_V30));
    EXPECT_EQ(WeekLayoutOf(ScheduleKind::Record).spansOffset, offsetof(NET_KX_RECORD_V30, schedule));
    EXPECT_EQ(WeekLayoutOf(ScheduleKind::Record).allDayOffset, offsetof(NET_KX_RECORD_V30, allDay));
    EXPECT_EQ(HolidayLayoutOf(ScheduleKind::Record).blockSize, sizeof(tagNET_KX_HOLIDAY_RECORD));
    EXPECT_EQ(HolidayLayoutOf(ScheduleKind::Record).spansOffset, offsetof(tagNET_KX_HOLIDAY_RECORD, struRecordSched));
    EXPECT_EQ(WeekLayoutOf(ScheduleKind::Capture).blockSize, sizeof(tagNET_KX_SCHED_CAPTURECFG));
    EXPECT_EQ(WeekLayoutOf(ScheduleKind::Capture).spansOffset, offsetof(tagNET_KX_SCHED_CAPTURECFG, struCaptureSched));
    // Capture keeps its holiday in the same structure as its week, so these offsets are taken from
    // tagNET_KX_SCHED_CAPTURECFG again, while Record and Motion have a holiday structure of their
    // own.
    EXPECT_EQ(HolidayLayoutOf(ScheduleKind::Capture).allDayOffset,
              offsetof(tagNET_KX_SCHED_CAPTURECFG, struHolidayAllDay));
    EXPECT_EQ(HolidayLayoutOf(ScheduleKind::Capture).spansOffset,
              offsetof(tagNET_KX_SCHED_CAPTURECFG, struHolidaySched));
    EXPECT_EQ(HolidayLayoutOf(ScheduleKind::Motion).blockSize, sizeof(tagNET_KX_HOLIDAY_HANDLE));
    EXPECT_EQ(WeekLayoutOf(ScheduleKind::Motion).blockSize, sizeof(NET_KX_MOTION_V30));
}

TEST(ScheduleConversionTest, DeviceTypesToEditorTypes)
{
    // One device code with the editor type expected for two device types. The columns differ for
    // codes 1 and 2 alone: device type 2301 keeps motion and alarm apart, where 90 folds both into
    // EditorEvent. Codes without a type of their own, such as 6, 14 or 255, fall back to
    // continuous.
    struct Row
    {
        int code;
        int record;
        int pcNvr;
    };
    const Row rows[] = {
        {0, EditorContinuous, EditorContinuous},
        {1, EditorEvent, EditorMotion},
        {2, EditorEvent, EditorAlarm},
        {3, EditorEvent, EditorEvent},
        {4, EditorEvent, EditorEvent},
        {5, EditorCommand, EditorCommand},
        {6, EditorContinuous, EditorContinuous},
        {9, EditorContinuous, EditorContinuous},
        {10, EditorOther, EditorOther},
        {13, EditorOther, EditorOther},
        {14, EditorContinuous, EditorContinuous},
        {255, EditorContinuous, EditorContinuous},
    };
    // The second argument is the device type. For recording, 2301 selects the pcNvr column; the
    // other schedules are built here with 2301 or 31 to show which column or fixed type they use.
    const CScheduleConversion record(ScheduleKind::Record, 90);
    const CScheduleConversion pcNvrRecord(ScheduleKind::Record, 2301);
    const CScheduleConversion pcNvrCapture(ScheduleKind::Capture, 2301);
    const CScheduleConversion motion(ScheduleKind::Motion, 2301);
    const CScheduleConversion tampering(ScheduleKind::Tampering, 31);
    const CScheduleConversion videoLoss(ScheduleKind::VideoLoss, 31);
    for (const Row& row : rows)
    {
        EXPECT_EQ(record.ToEditor(row.code), row.record) << row.code;
        EXPECT_EQ(pcNvrRecord.ToEditor(row.code), row.pcNvr) << row.code;
        // Capture always reads with the column of all other devices.
        EXPECT_EQ(pcNvrCapture.ToEditor(row.code), row.record) << row.code;
        EXPECT_EQ(motion.ToEditor(row.code), EditorMotion) << row.code;
        // The arming weeks carry no type: each has its templates' own.
        EXPECT_EQ(tampering.ToEditor(row.code), EditorTampering) << row.code;
        EXPECT_EQ(videoLoss.ToEditor(row.code), EditorVideoLoss) << row.code;
    }
}

TEST(ScheduleConversionTest, EditorTypesToDeviceTypes)
{
    // Writing is not the inverse of reading. On device type 90 the codes 1 to 4 all read as
    // EditorEvent, which is written as 3, and code 10 reads as EditorOther, which recording writes
    // as 13.
    struct Row
    {
        int type;
        int record;
        int capture;
    };
    // Capture writes motion, alarm and other as 5, where recording has a code for each. The last
    // two rows pass bare numbers in place of named types and expect 5 from both schedules.
    const Row rows[] = {
        {EditorContinuous, 0, 0}, {EditorEvent, 3, 3}, {EditorCommand, 5, 5},
        {EditorMotion, 1, 5},     {EditorAlarm, 2, 5}, {EditorEventCommand, 0, 0},
        {EditorOther, 13, 5},     {5, 5, 5},           {0, 5, 5},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CScheduleConversion(ScheduleKind::Record, 90).ToDevice(row.type), row.record) << row.type;
        // Writing for recording gives the same codes for both device types, although reading
        // differs between them.
        EXPECT_EQ(CScheduleConversion(ScheduleKind::Record, 2301).ToDevice(row.type), row.record) << row.type;
        EXPECT_EQ(CScheduleConversion(ScheduleKind::Capture, 2301).ToDevice(row.type), row.capture) << row.type;
    }
}

TEST(ScheduleConversionTest, EditorOptionsPerSchedule)
{
    // The expected values are 2 plus one further bit that differs per schedule: 16, 512, 32, 64
    // and 128, so 18 is 16 + 2 and 514 is 512 + 2.
    const std::pair<ScheduleKind, int> rows[] = {{ScheduleKind::Record, 18},
                                                 {ScheduleKind::Capture, 514},
                                                 {ScheduleKind::Motion, 34},
                                                 {ScheduleKind::Tampering, 66},
                                                 {ScheduleKind::VideoLoss, 130}};
    for (const auto& [kind, options] : rows)
    {
        EXPECT_EQ(CScheduleConversion(kind, 90).EditorOptions(), options);
        // Device type 2301 alone is not enough for this mode; the schedule must be recording as
        // well.
        EXPECT_EQ(CScheduleConversion(kind, 2301).PcNvrMode(), kind == ScheduleKind::Record);
    }
    EXPECT_EQ(SpansPerDayOf(true), 4);
    EXPECT_EQ(SpansPerDayOf(false), 8);
}

// Reading one day of each kind: all-day entries, the end of the day and the slot count.
TEST(ScheduleConversionTest, ReadingDays)
{
    // One raw day and the first span it must read as. The same day is put on all seven weekdays,
    // so a wrong stride between days fails on a later day even if day 0 is right.
    struct Row
    {
        const char* name;
        ScheduleKind kind;
        int allDayFlag;
        int allDayType;
        std::vector<int> slot0;  // start h, m, stop h, m[, type]
        WeekSpan first;
    };
    // The rows cover the precedence of the all-day entry: a non-zero flag, 2 as well as 1, gives
    // 0:00 to kEnd with the entry's own type, and the 8:00 to 9:30 span in slot 0 is not shown.
    // Without the flag the slot is read, and a stop hour of 24 becomes kEnd.
    const Row rows[] = {
        {"all_day_over_other_times",
         ScheduleKind::Record,
         1,
         0,
         {8, 0, 9, 30, 3},
         {QTime(0, 0), kEnd, EditorContinuous}},
        {"all_day_type_kept", ScheduleKind::Record, 1, 5, {}, {QTime(0, 0), kEnd, EditorCommand}},
        {"all_day_flag_above_one", ScheduleKind::Record, 2, 3, {}, {QTime(0, 0), kEnd, EditorEvent}},
        {"hour_24_is_end_of_day", ScheduleKind::Record, 0, 0, {8, 0, 24, 0, 1}, {QTime(8, 0), kEnd, EditorEvent}},
        {"plain_span", ScheduleKind::Record, 0, 0, {6, 15, 18, 45, 10}, {QTime(6, 15), QTime(18, 45), EditorOther}},
        {"capture_all_day", ScheduleKind::Capture, 1, 3, {}, {QTime(0, 0), kEnd, EditorEvent}},
        {"capture_span", ScheduleKind::Capture, 0, 0, {0, 0, 24, 0, 2}, {QTime(0, 0), kEnd, EditorEvent}},
        {"motion_untyped", ScheduleKind::Motion, 0, 0, {7, 0, 24, 0}, {QTime(7, 0), kEnd, EditorMotion}},
        {"tampering_untyped", ScheduleKind::Tampering, 0, 0, {1, 2, 3, 4}, {QTime(1, 2), QTime(3, 4), EditorTampering}},
        {"video_loss_untyped",
         ScheduleKind::VideoLoss,
         0,
         0,
         {0, 0, 0, 0},
         {QTime(0, 0), QTime(0, 0), EditorVideoLoss}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const ScheduleLayout layout = WeekLayoutOf(row.kind);
        std::vector<unsigned char> block = Patterned(layout.blockSize);
        ClearSchedule(block, layout);
        for (int day = 0; day < kWeekDays; ++day)
        {
            if (layout.allDayOffset >= 0)
            {
                PutAllDay(block, layout, day, row.allDayFlag, row.allDayType);
            }
            // The row holds a vector and PutSpan takes an initializer list, so the slot is zeroed
            // here and the bytes are copied by the loop below.
            PutSpan(block, layout, day, 0, {});
            unsigned char* span = block.data() + layout.spansOffset + day * kSpansPerDay * layout.spanBytes;
            for (size_t i = 0; i < row.slot0.size(); ++i)
            {
                span[i] = static_cast<unsigned char>(row.slot0[i]);
            }
        }
        // No holiday block is passed, so the result must have the seven weekdays and no
        // kHolidayKey.
        const WeekSpans week = CScheduleConversion(row.kind, 90).ToWeek(block.data(), block.size());
        ASSERT_EQ(week.size(), kWeekDays);
        EXPECT_FALSE(week.contains(kHolidayKey));
        for (int day = 0; day < kWeekDays; ++day)
        {
            const std::vector<WeekSpan>& spans = week.value(day);
            // Eight spans a day: the all-day entry takes the first one's place.
            ASSERT_EQ(spans.size(), static_cast<size_t>(kSpansPerDay)) << day;
            EXPECT_EQ(spans[0].start, row.first.start) << day;
            EXPECT_EQ(spans[0].end, row.first.end) << day;
            EXPECT_EQ(spans[0].type, row.first.type) << day;
            // Unused slots are not dropped: a zeroed slot comes back as a span whose start equals
            // its end.
            EXPECT_EQ(spans[1].start, spans[1].end) << day;
        }
    }
}

// Writing: the end of the day is 24:00, at most eight spans a day, and nothing beside the
// schedule changes.
TEST(ScheduleConversionTest, WritingDays)
{
    for (ScheduleKind kind : {ScheduleKind::Record, ScheduleKind::Capture, ScheduleKind::Motion,
                              ScheduleKind::Tampering, ScheduleKind::VideoLoss})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        const ScheduleLayout layout = WeekLayoutOf(kind);
        // The block is left uncleared on purpose, so that a 0 found after writing was put there by
        // FromWeek and was not there before.
        std::vector<unsigned char> block = Patterned(layout.blockSize);
        const std::vector<unsigned char> before = block;
        WeekSpans week;
        for (int day = 0; day < kWeekDays; ++day)
        {
            // One span more than a day can hold. Index 7 runs from 14:00 to 15:30 and is the last
            // to fit; index 8, from 16:00 to kEnd, must be dropped and not spill into the slots of
            // the next day.
            for (int i = 0; i < 9; ++i)
            {
                week[day].push_back({QTime(2 * i, 0), i == 8 ? kEnd : QTime(2 * i + 1, 30), EditorEvent});
            }
        }
        // Replaces the nine spans of day 3 by a single one, to test the clearing of unused slots
        // and the end of the day.
        week[3] = {{QTime(8, 0), kEnd, EditorContinuous}};
        CScheduleConversion(kind, 90).FromWeek(week, block.data(), block.size());
        const size_t spansEnd = static_cast<size_t>(layout.spansOffset + kWeekDays * kSpansPerDay * layout.spanBytes);
        // The bytes after the last day's slots (a ninth span would land there) are kept.
        for (size_t i = spansEnd; i < block.size(); ++i)
        {
            ASSERT_EQ(block[i], before[i]) << i;
        }
        for (int i = 0; i < layout.spansOffset; ++i)
        {
            // Of the bytes in front of the slots, just the all-day flags may change, and they
            // become 0 because the spans now describe the day. The remainder by the stride finds a
            // byte's place within its entry; bytes past the flag, the all-day type among them,
            // keep the pattern.
            const bool allDayFlag = layout.allDayOffset >= 0 && i >= layout.allDayOffset &&
                                    (i - layout.allDayOffset) % layout.allDayStride < layout.allDayFlagBytes &&
                                    i < layout.allDayOffset + kWeekDays * layout.allDayStride;
            EXPECT_EQ(block[i], allDayFlag ? 0 : before[i]) << i;
        }
        const unsigned char* day0 = block.data() + layout.spansOffset;
        EXPECT_EQ(day0[7 * layout.spanBytes + 0], 14);  // the eighth span
        EXPECT_EQ(day0[7 * layout.spanBytes + 2], 15);
        EXPECT_EQ(day0[7 * layout.spanBytes + 3], 30);
        const unsigned char* day3 = block.data() + layout.spansOffset + 3 * kSpansPerDay * layout.spanBytes;
        EXPECT_EQ(day3[0], 8);
        // kEnd, 23:59:59, goes out as hour 24 and minute 0, the reverse of what reading does.
        EXPECT_EQ(day3[2], 24);
        EXPECT_EQ(day3[3], 0);
        EXPECT_EQ(day3[layout.spanBytes], 0);  // the rest of the day cleared
        EXPECT_EQ(day3[layout.spanBytes + 2], 0);
        // Spans of 8 bytes carry a type in byte 4, after the start and stop times; the shorter
        // ones have no such byte to check.
        if (layout.spanBytes == 8)
        {
            EXPECT_EQ(day0[4], 3);  // event, for recording and capture alike
            EXPECT_EQ(day0[5], 0);  // reserved bytes written as 0
            EXPECT_EQ(day3[4], 0);
        }
    }
}

TEST(ScheduleConversionTest, RoundTripKeepsEveryScheduleByte)
{
    for (ScheduleKind kind : {ScheduleKind::Record, ScheduleKind::Capture, ScheduleKind::Motion})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        const ScheduleLayout layout = WeekLayoutOf(kind);
        const ScheduleLayout holidayLayout = HolidayLayoutOf(kind);
        std::vector<unsigned char> block = Patterned(layout.blockSize);
        std::vector<unsigned char> holiday = Patterned(holidayLayout.blockSize);
        // The all-day flags must be 0 for this test, since FromWeek writes them as 0 and a set
        // flag would not come back.
        ClearSchedule(block, layout);
        ClearSchedule(holiday, holidayLayout);
        // These codes survive both directions: 13 reads as EditorOther and recording writes 13
        // again, 3 reads as EditorEvent and is written as 3. Capture cannot use 13, because it
        // writes EditorOther as 5. With -1 the span has no type and 0 is used.
        const int typed = layout.spanBytes == 8 ? (kind == ScheduleKind::Record ? 13 : 3) : -1;
        for (int day = 0; day < kWeekDays; ++day)
        {
            // The weekday serves as the start hour, so day 6 starts at 6:05 and swapped days would
            // show. The last slot is filled as well, with empty ones between, so slots must keep
            // their places and may not be packed together.
            PutSpan(block, layout, day, 0, {day, 5, 10, 0, typed < 0 ? 0 : typed});
            PutSpan(block, layout, day, 7, {20, 0, 24, 0});
        }
        PutSpan(holiday, holidayLayout, 0, 0, {1, 0, 2, 0});
        const std::vector<unsigned char> blockBefore = block;
        const std::vector<unsigned char> holidayBefore = holiday;
        const CScheduleConversion conversion(kind, 90);
        const WeekSpans week = conversion.ToWeek(block.data(), block.size(), holiday.data(), holiday.size());
        ASSERT_TRUE(week.contains(kHolidayKey));
        EXPECT_EQ(week.value(kHolidayKey)[0].end, QTime(2, 0));
        conversion.FromWeek(week, block.data(), block.size(), holiday.data(), holiday.size());
        // Comparing whole blocks covers the slots and the patterned bytes around them at once.
        EXPECT_EQ(block, blockBefore);
        EXPECT_EQ(holiday, holidayBefore);
    }
}

TEST(ScheduleConversionTest, HolidayRowAndItsWriteBack)
{
    // A case of the holiday rules. For recording the row is shown when the device supports it and
    // the switch is on, and it is written whenever supported. For capture the switch alone decides
    // about showing, and writing depends on whether the week has the row.
    struct Row
    {
        ScheduleKind kind;
        bool supported;
        bool holidaySwitch;
        bool shown;
        bool writtenWithoutRow;
        bool writtenWithRow;
    };
    const Row rows[] = {
        {ScheduleKind::Record, true, true, true, true, true},
        {ScheduleKind::Record, true, false, false, true, true},
        {ScheduleKind::Record, false, true, false, false, false},
        {ScheduleKind::Capture, false, true, true, false, true},
        {ScheduleKind::Capture, true, false, false, false, true},
        {ScheduleKind::Motion, true, true, true, true, true},
        {ScheduleKind::VideoLoss, false, true, false, false, false},
    };
    WeekSpans withRow;
    // An empty list under the key already counts as a row: the presence of the key matters, not
    // its spans.
    withRow[kHolidayKey] = {};
    for (const Row& row : rows)
    {
        const CScheduleConversion conversion(row.kind, 90);
        EXPECT_EQ(conversion.HolidayRowShown(row.supported, row.holidaySwitch), row.shown);
        EXPECT_EQ(conversion.HolidayWritten(row.supported, WeekSpans()), row.writtenWithoutRow);
        EXPECT_EQ(conversion.HolidayWritten(row.supported, withRow), row.writtenWithRow);
    }
    // Accepting an edit without the holiday row clears the holiday schedule.
    tagNET_KX_HOLIDAY_RECORD holiday{};
    holiday.wAllDayRecord = 1;
    holiday.struRecordSched[0] = {8, 0, 9, 0, 3, {}};
    NET_KX_RECORD_V30 record{};
    // The week has no kHolidayKey, yet a holiday block is passed, so the flag and the 8:00 to 9:00
    // span set above must both be cleared. The dwSize check shows that the conversion does not
    // fill in the size, which stays as the caller left it.
    CScheduleConversion(ScheduleKind::Record, 90)
        .FromWeek(WeekSpans(), &record, sizeof record, &holiday, sizeof holiday);
    EXPECT_EQ(holiday.wAllDayRecord, 0);
    EXPECT_EQ(holiday.struRecordSched[0].byStopHour, 0);
    EXPECT_EQ(holiday.dwSize, 0u);
}

TEST(ScheduleConversionTest, BlocksTooSmallAreLeftAlone)
{
    std::vector<unsigned char> small(100, 0x5A);
    const CScheduleConversion record(ScheduleKind::Record, 90);
    // A block shorter than the layout's size gives an empty map, not seven empty days, so a caller
    // can tell it from a week without spans.
    EXPECT_TRUE(record.ToWeek(small.data(), small.size()).isEmpty());
    WeekSpans week;
    week[0] = {{QTime(1, 0), QTime(2, 0), EditorEvent}};
    record.FromWeek(week, small.data(), small.size());
    EXPECT_EQ(small, std::vector<unsigned char>(100, 0x5A));
}

TEST(ScheduleConversionTest, PcNvrRecordsContinuouslyOrOnEventsOnly)
{
    // Continuous and event pass as day types; motion, other and event with command do not. The
    // holiday type counts only if withHoliday is set: the same alarm holiday is refused in the
    // third row and ignored in the fourth.
    struct Row
    {
        int dayType;
        int holidayType;
        bool withHoliday;
        bool allowed;
    };
    const Row rows[] = {
        {EditorContinuous, EditorEvent, true, true},     {EditorMotion, EditorEvent, true, false},
        {EditorEvent, EditorAlarm, true, false},         {EditorEvent, EditorAlarm, false, true},
        {EditorEventCommand, EditorEvent, false, false}, {EditorOther, EditorContinuous, true, false},
    };
    for (const Row& row : rows)
    {
        WeekSpans week;
        // The first span is acceptable in all rows, so a check that stopped at the first span of a
        // day would miss the type under test.
        week[2] = {{QTime(0, 0), QTime(1, 0), EditorContinuous}, {QTime(1, 0), QTime(2, 0), row.dayType}};
        week[kHolidayKey] = {{QTime(0, 0), kEnd, row.holidayType}};
        EXPECT_EQ(PcNvrWeekAllowed(week, row.withHoliday), row.allowed) << row.dayType << " " << row.holidayType;
    }
}
