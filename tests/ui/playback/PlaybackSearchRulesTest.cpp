// The search-side rules of the playback page as tables: checks, clicks, card controls, record
// types, segment colours, layout growth, refusals, window assignment, the end of the busy box and
// the calendar's times.

#include <gtest/gtest.h>

#include <QTimeZone>

#include "PlaybackSearchRules.h"
#include "TestSupport.h"

namespace {
using namespace PlaybackRules;

// Check states are those of Qt: 0 unchecked, 1 partly checked, 2 checked. They are passed as plain
// numbers so that the rules need no tree.
TEST(PlaybackSearchRules, ChecksAndClicks)
{
    // Sixteen is the last count that keeps its check. The second argument refuses regardless of
    // the count, here with a single camera.
    EXPECT_TRUE(KeepsCheck(16, false));
    EXPECT_FALSE(KeepsCheck(17, false));
    EXPECT_FALSE(KeepsCheck(1, true));

    struct Shift
    {
        const char* name;
        std::vector<int> states;
        int expected;
    };
    // One unchecked row is enough to check all; only when none is at 0 does the click clear them.
    // Partly checked counts as set, so {1, 2} gives 0.
    const Shift shifts[] = {
        {"one_unchecked_checks_all", {2, 0, 2}, 2},
        {"all_checked_clears_all", {2, 2, 2}, 0},
        {"partly_checked_counts_as_set", {1, 2}, 0},
        {"group_row_without_state_checks_all", {2, 0}, 2},
    };
    for (const Shift& row : shifts)
    {
        EXPECT_EQ(ShiftClickState(row.states), row.expected) << row.name;
    }

    struct Plain
    {
        const char* name;
        ClickKeys keys;
        bool camera;
        int state;
        // The new check state, or -1 when the click must leave the row as it is.
        int expected;
    };
    // Alt alone blocks the click, but control wins over it: with both held, a checked camera goes
    // from 2 to 0. A row that is no camera stays unchanged whatever its state.
    const Plain plains[] = {
        {"plain_checks", {}, true, 0, 2},
        {"plain_unchecks", {}, true, 2, 0},
        {"control_toggles", {false, true, false}, true, 0, 2},
        {"alt_does_nothing", {false, false, true}, true, 0, -1},
        {"control_alt_toggles", {false, true, true}, true, 2, 0},
        {"group_row_unchanged", {}, false, 0, -1},
    };
    for (const Plain& row : plains)
    {
        EXPECT_EQ(PlainClickState(row.keys, row.camera, row.state), row.expected) << row.name;
    }
}

// The card box works only if all checked cameras are ATM cameras. A single other one, as in {true,
// false}, disables the box, takes its check away and clears the line.
TEST(PlaybackSearchRules, CardControls)
{
    struct Row
    {
        const char* name;
        // One entry for each checked camera. An empty list is its own case: the box is offered, as
        // no camera speaks against it.
        std::vector<bool> atm;
        bool boxChecked;
        CardControls expected;
    };
    const Row rows[] = {
        {"none_checked_offers_the_box", {}, false, {true, false, false, false}},
        {"only_atm_box_checked_enables_line", {true, true}, true, {true, true, true, false}},
        {"a_mix_unchecks_and_clears", {true, false}, true, {false, false, false, true}},
        {"no_atm_unchecked_box", {false}, false, {false, false, false, true}},
    };
    for (const Row& row : rows)
    {
        const CardControls got = CardControlsFor(row.atm, row.boxChecked);
        // Compared field by field so that a failure tells which control is wrong.
        EXPECT_EQ(got.boxEnabled, row.expected.boxEnabled) << row.name;
        EXPECT_EQ(got.boxChecked, row.expected.boxChecked) << row.name;
        EXPECT_EQ(got.lineEnabled, row.expected.lineEnabled) << row.name;
        EXPECT_EQ(got.clearLine, row.expected.clearLine) << row.name;
    }
}

// The flag picks the variant for the codes, the texts and the icons alike, and must be the same in
// all three calls: code 2 is "Alarm" in one and "Approach Alarm" in the other, and 8 and 9 exist
// only in the second.
TEST(PlaybackSearchRules, RecordTypesOfBothVariants)
{
    EXPECT_EQ(RecordTypeCodes(false), (std::vector<int>{255, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(RecordTypeCodes(true), (std::vector<int>{255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(RecordTypeText(2, false), "Alarm");
    EXPECT_EQ(RecordTypeText(2, true), "Approach Alarm");
    EXPECT_EQ(RecordTypeText(7, false), "Intelligent Record");
    EXPECT_EQ(RecordTypeText(7, true), "Vibration Alarm");
    EXPECT_EQ(RecordTypeText(8, false), "");
    EXPECT_EQ(RecordTypeText(9, true), "Intelligent Alarm");
    // An empty icon has two causes: 255 is in both lists but has no picture, while 8 is not a code
    // of the plain variant at all.
    EXPECT_EQ(RecordTypeIcon(255, true), "");
    EXPECT_EQ(RecordTypeIcon(7, false), ":images/public/Timeslider/IconCommand.png");
    EXPECT_EQ(RecordTypeIcon(7, true), ":images/public/Timeslider/IconEvent.png");
    EXPECT_EQ(RecordTypeIcon(8, false), "");
}

// The file type decides first. Types 3 and 6 get the fixed levels 101 and 100, types 0 and 2 get
// none, and for 1, 4 and 5 the level is the record code itself, with a colour that depends on the
// card flag.
TEST(PlaybackSearchRules, SegmentLevelsAndColours)
{
    const QColor blue(103, 121, 254);
    const QColor green(141, 239, 41);
    const QColor orange(197, 113, 43);
    struct Row
    {
        const char* name;
        int fileType;
        bool card;
        int code;
        bool hasLevel;
        int level;
        QColor colour;  // invalid: no brush
    };
    // The card flag changes the colour of the same code: 7 is green without it and orange with it,
    // and 8 has no brush without it and is orange with it. Level and brush are separate results,
    // as code 10 has a level but no brush.
    const Row rows[] = {
        {"schedule_blue", 1, false, 0, true, 0, blue},
        {"manual_blue_on_nvr", 5, false, 6, true, 6, blue},
        {"command_green", 1, false, 5, true, 5, green},
        {"intelligent_green", 4, false, 7, true, 7, green},
        {"motion_orange", 1, false, 1, true, 1, orange},
        {"alarm_and_motion_orange", 1, false, 4, true, 4, orange},
        {"code_8_plain_no_brush", 1, false, 8, true, 8, QColor()},
        {"code_8_card_orange", 1, true, 8, true, 8, orange},
        {"vibration_card_orange", 5, true, 7, true, 7, orange},
        {"code_9_card_green", 1, true, 9, true, 9, green},
        {"code_10_card_no_brush", 1, true, 10, true, 10, QColor()},
        {"tag_yellow", 3, false, 0, true, 101, QColor(255, 239, 11)},
        {"smart_red", 6, false, 0, true, 100, QColor(Qt::red)},
        {"simple_nothing", 0, false, 0, false, 0, QColor()},
        {"event_nothing", 2, true, 1, false, 0, QColor()},
    };
    for (const Row& row : rows)
    {
        const SegmentStyle got = FileSegment(row.fileType, row.card, row.code);
        EXPECT_EQ(got.hasLevel, row.hasLevel) << row.name;
        // Without a level the value means nothing, so it is not compared.
        if (row.hasLevel)
        {
            EXPECT_EQ(got.level, row.level) << row.name;
        }
        // A default QColor is invalid, so the colour column also states whether a brush is
        // expected.
        EXPECT_EQ(got.hasBrush, row.colour.isValid()) << row.name;
        if (row.colour.isValid())
        {
            EXPECT_EQ(got.colour, row.colour) << row.name;
        }
    }
}

// The split types 1, 2, 4 and 8 stand for 1, 4, 9 and 16 windows. The smallest one that holds all
// cameras from the selected window on is taken, but never one smaller than the current.
TEST(PlaybackSearchRules, LayoutGrowth)
{
    struct Row
    {
        const char* name;
        int current;
        int selected;
        int cameras;
        bool synEnabled;
        bool synChecked;
        int split;
        bool synAfter;
    };
    // Five cameras from window 0 need nine windows, so type 1 becomes 4; with synchronous playback
    // checked the growth stops at four windows, type 2. A single camera never grows the layout,
    // even from window 5. From window 14 four cameras would need eighteen, but sixteen is the most
    // there is, so type 8 stays.
    const Row rows[] = {
        {"one_camera_keeps_layout", 1, 5, 1, false, false, 1, false},
        {"three_cameras_grow_to_four", 1, 0, 3, false, false, 2, true},
        {"five_cameras_grow_to_nine", 1, 0, 5, false, false, 4, false},
        {"ten_cameras_grow_to_sixteen", 2, 0, 10, true, false, 8, false},
        {"synchronous_checked_four_windows", 1, 0, 5, true, true, 2, true},
        {"never_shrinks", 4, 0, 3, false, false, 4, false},
        {"custom_layout_kept", 201, 0, 10, false, false, 201, false},
        {"window_14_four_cameras", 8, 14, 4, false, false, 8, false},
    };
    for (const Row& row : rows)
    {
        // The second argument is the number of windows needed, counted from window 0: selected 14
        // and 4 cameras make 18.
        const LayoutGrowth got =
            GrowLayout(row.current, row.selected + row.cameras, row.cameras, row.synEnabled, row.synChecked);
        EXPECT_EQ(got.splitType, row.split) << row.name;
        EXPECT_EQ(got.grows, row.split != row.current) << row.name;
        // Synchronous playback is available only when the layout ends up with four windows.
        // Growing from four to sixteen therefore switches it off.
        EXPECT_EQ(got.synEnabled, row.synAfter) << row.name;
    }
}

TEST(PlaybackSearchRules, RequestRefusalsAndWindows)
{
    struct Row
    {
        const char* name;
        int checked;
        // The index of the first refused camera counted from 0, or -1 if none was refused. One
        // refusal stops the search for all checked cameras.
        int refused;
        bool card;
        QString text;
        SearchRefusal expected;
    };
    // A card number of blanks counts as empty, and the text matters only while the card search is
    // on.
    const Row rows[] = {
        {"second_camera_refused_searches_nothing", 3, 1, false, "", SearchRefusal::NoPermission},
        {"no_camera", 0, -1, false, "", SearchRefusal::NoCamera},
        {"more_than_sixteen_silent", 17, -1, false, "", SearchRefusal::TooMany},
        {"card_blank", 2, -1, true, "  ", SearchRefusal::EmptyCard},
        {"card_given", 2, -1, true, "12", SearchRefusal::None},
        {"card_off_ignores_text", 2, -1, false, "", SearchRefusal::None},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CheckSearchRequest(row.checked, row.refused, row.card, row.text), row.expected) << row.name;
    }
    EXPECT_EQ(RefusalText(SearchRefusal::NoCamera), "Please select a camera to search.");
    EXPECT_EQ(RefusalText(SearchRefusal::EmptyCard), "Card cannot be empty.");
    EXPECT_EQ(RefusalText(SearchRefusal::NoPermission), "No remote playback privilege.");
    // An empty text means that no message is to be shown; the search is still refused.
    EXPECT_EQ(RefusalText(SearchRefusal::TooMany), "");

    // Cameras take consecutive windows from the selected one and the rest are dropped at window
    // 15, so of four cameras from 14 only two get a place.
    EXPECT_EQ(AssignWindows(14, 4), (std::vector<int>{14, 15}));
    EXPECT_EQ(AssignWindows(0, 3), (std::vector<int>{0, 1, 2}));
    // The result is the number of entries before the first true one, or all of them if there is
    // none. A true entry right at the start gives -1 instead of 0, which keeps that case apart
    // from an empty drop.
    EXPECT_EQ(DropAssignCount({true}), -1);
    EXPECT_EQ(DropAssignCount({false, true, false}), 1);
    EXPECT_EQ(DropAssignCount({false, false}), 2);

    struct End
    {
        const char* name;
        bool accepted;
        bool button;
        int cameras;
        bool uncheck;
        bool play;
    };
    // The checks are cleared only after an accepted search that the button began. Playing needs an
    // accepted search with at least one camera, whichever way it began.
    const End ends[] = {
        {"button_accepted", true, true, 2, true, true},
        {"button_cancelled_keeps_checks", false, true, 4, false, false},
        {"drop_accepted_keeps_checks", true, false, 2, false, true},
        {"drop_of_nothing_plays_nothing", true, false, 0, false, false},
    };
    for (const End& row : ends)
    {
        const SearchEnd got = SearchEndFor(row.accepted, row.button, row.cameras);
        EXPECT_EQ(got.uncheckTree, row.uncheck) << row.name;
        EXPECT_EQ(got.play, row.play) << row.name;
    }
}

// A day's first and last second in zones whose clocks change at midnight. Going back, the last hour
// comes twice: the day's search ends at 23:59:59 of the first pass, which a device is asked with as
// those fields and which takes in every recording the day can name (none is named in the second
// pass). Going forward, the day ends at the change and the next one begins there.
TEST(PlaybackSearchRules, DaysWhoseMidnightTheClocksMove)
{
    struct Row
    {
        const char* name;
        const char* zone;
        QDate day;
        QDateTime begin;  // UTC
        QDateTime end;    // UTC
    };
    // Expected times are built in UTC so that they do not depend on the zone that each row
    // switches to.
    const auto utc = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
    };
    using Santiago = KestrelTest::SantiagoMidnightRepeat;
    const auto at = [](int64_t t) { return QDateTime::fromSecsSinceEpoch(t, Qt::UTC); };
    // Santiago going forward: 5 September begins at 04:00 UTC and ends at 03:59:59. Midnight is
    // then skipped, so 6 September begins at 01:00 local time, again 04:00 UTC, and ends at
    // 02:59:59 UTC, 23 hours long. Beirut going back: the day ends at 20:59:59 UTC, although its
    // repeated hour runs on to 21:59:59. Berlin is the plain day of 24 hours.
    const Row rows[] = {
        {"santiago_back_at_midnight", Santiago::kZone, {2026, 4, 4}, at(Santiago::kDay), at(Santiago::kRepeat - 1)},
        {"santiago_day_after_going_back",
         Santiago::kZone,
         {2026, 4, 5},
         at(Santiago::kNextDay),
         at(Santiago::kNextDay + 86400 - 1)},
        {"santiago_forward_at_midnight",
         "America/Santiago",
         {2026, 9, 5},
         utc(2026, 9, 5, 4, 0, 0),
         utc(2026, 9, 6, 3, 59, 59)},
        {"santiago_day_after_going_forward",
         "America/Santiago",
         {2026, 9, 6},
         utc(2026, 9, 6, 4, 0, 0),
         utc(2026, 9, 7, 2, 59, 59)},
        {"beirut_back_at_midnight",
         "Asia/Beirut",
         {2026, 10, 24},
         utc(2026, 10, 23, 21, 0, 0),
         utc(2026, 10, 24, 20, 59, 59)},
        {"beirut_forward_at_midnight",
         "Asia/Beirut",
         {2026, 3, 28},
         utc(2026, 3, 27, 22, 0, 0),
         utc(2026, 3, 28, 21, 59, 59)},
        {"berlin_summer_day", "Europe/Berlin", {2026, 7, 1}, utc(2026, 6, 30, 22, 0, 0), utc(2026, 7, 1, 21, 59, 59)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Must come before the calls below, since they and the QDateTime conversion use the local
        // zone. It lives for one row, so each row gets its own zone.
        KestrelTest::CScopedTimeZone zone(row.zone);
        EXPECT_EQ(DayBegin(row.day), time_t(row.begin.toSecsSinceEpoch()));
        EXPECT_EQ(DayEnd(row.day), time_t(row.end.toSecsSinceEpoch()));
        // Read back in the row's zone, the end is the last second by the clock on each of these
        // days, whatever the day's length.
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(DayEnd(row.day)).time(), QTime(23, 59, 59));
        // The time bar's days stay the days asked for.
        QDate first;
        QDate last;
        // With no other ranges in the list the days must come back unchanged, even where the day
        // starts at 01:00 or has its last hour twice.
        RangeDays(row.day, row.day, {}, first, last);
        EXPECT_EQ(first, row.day);
        EXPECT_EQ(last, row.day);
    }
}

TEST(PlaybackSearchRules, CalendarTimesAndRanges)
{
    QDate first;
    QDate last;
    // February of a leap year checks the month's length, and December below checks a month whose
    // successor lies in the next year.
    MonthRange(2024, 2, first, last);
    EXPECT_EQ(first, QDate(2024, 2, 1));
    EXPECT_EQ(last, QDate(2024, 2, 29));
    MonthRange(2023, 12, first, last);
    EXPECT_EQ(last, QDate(2023, 12, 31));

    const time_t begin = DayBegin(QDate(2024, 2, 10));
    const time_t end = DayEnd(QDate(2024, 2, 12));
    struct Row
    {
        const char* name;
        QDate clicked;
        QDate shown;
    };
    // A click outside the range moves to the nearest day of it: 2 March becomes 12 February, 1
    // February becomes 10 February.
    const Row rows[] = {
        {"after_the_range_last_day", {2024, 3, 2}, {2024, 2, 12}},
        {"before_the_range_first_day", {2024, 2, 1}, {2024, 2, 10}},
        {"inside_the_range_itself", {2024, 2, 11}, {2024, 2, 11}},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CalendarClickTime(row.clicked, begin, end), QDateTime(row.shown, QTime(12, 0))) << row.name;
    }
    // A range that begins after noon still shows noon of its day.
    const time_t afternoon = time_t(QDateTime(QDate(2024, 2, 10), QTime(15, 0)).toSecsSinceEpoch());
    // The range limits the day and not the hour: it begins at 15:00, yet the result is 12:00 of
    // that day, three hours before the begin. Callers must not take the result to lie inside the
    // range.
    EXPECT_EQ(CalendarClickTime(QDate(2024, 2, 1), afternoon, end), QDateTime(QDate(2024, 2, 10), QTime(12, 0)));

    const time_t otherBegin = time_t(QDateTime(QDate(2024, 3, 1), QTime(10, 0)).toSecsSinceEpoch());
    const time_t otherEnd = time_t(QDateTime(QDate(2024, 3, 9), QTime(11, 0)).toSecsSinceEpoch());
    // Given ranges widen the days asked for in both directions, here from 5 and 6 March to 1 and 9
    // March. The pair {0, 0} is skipped; taken as a time it would pull the first day back to 1970.
    RangeDays(QDate(2024, 3, 5), QDate(2024, 3, 6), {{otherBegin, otherEnd}, {0, 0}}, first, last);
    EXPECT_EQ(first, QDate(2024, 3, 1));
    EXPECT_EQ(last, QDate(2024, 3, 9));
    // A pair with only one end set is skipped as a whole, so its end on 9 March does not widen the
    // range either.
    RangeDays(QDate(2024, 3, 5), QDate(2024, 3, 6), {{0, otherEnd}}, first, last);
    EXPECT_EQ(first, QDate(2024, 3, 5));
    EXPECT_EQ(last, QDate(2024, 3, 6));
}
}  // namespace
