/*
 * Checks how recording templates are loaded, changed, compared and searched, on a database that
 * DbTest prepares for each test. A manager loads the templates at the first request and hands out
 * pointers to its own schedules; a change to a schedule is expected in the tables, which a second
 * manager proves. Local and Span build times in the local zone, and WeekOf copies a schedule into
 * a week that can then be altered and compared with it.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "RecordScheduleMgr.h"

namespace {
using namespace Kestrel;

// The largest unsigned value, which no position in the list can reach.
const unsigned kNotFound = static_cast<unsigned>(-1);

// The tm fields count years from 1900 and months from 0, so January 2024 becomes 124 and 0. With
// tm_isdst at -1, mktime itself decides whether summer time applies; a fixed 0 could shift summer
// dates by an hour.
time_t Local(int year, int month, int day, int hour, int minute, int second)
{
    struct tm fields = {};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return mktime(&fields);
}

CRecordingTime Span(int hour, int minute, int endHour, int endMinute, int type = 1, int day = 1)
{
    return CRecordingTime(Local(2024, 1, day, hour, minute, 0), Local(2024, 1, day, endHour, endMinute, 0), type);
}

class RecordScheduleMgrTest : public KestrelTest::DbTest
{
protected:
    // The template's own days.
    static RecordingWeek WeekOf(const CRecordSchedule& schedule, unsigned days = DaysOfWeek)
    {
        // The size of the week matters to the comparison: 8 includes the holiday, 7 leaves it out
        // and 6 is too short to match.
        RecordingWeek week(days);
        for (unsigned day = 0; day < days; ++day)
        {
            schedule.GetRecordingTimes(week[day], day);
        }
        return week;
    }

    static void ExpectLoadFails()
    {
        // The manager is built outside the try because the tables are read, and the error raised,
        // at the first request for a schedule.
        CRecordScheduleMgr mgr;
        try
        {
            mgr.GetRecordSchedule(0);
            FAIL() << "no error";
        }
        catch (const CError& error)
        {
            EXPECT_EQ(ERROR_KIND_INCONSISTENT_DATA, error.GetKind());
        }
    }
};

TEST_F(RecordScheduleMgrTest, LoadsTheSixtySixTemplatesInOrder)
{
    CRecordScheduleMgr mgr;
    std::vector<CRecordSchedule*> schedules;
    mgr.GetRecordSchedule(schedules);
    ASSERT_EQ(66u, schedules.size());
    // Positions count from 0 and template numbers from 1, so position 65 holds number 66 and
    // position 66 gives null.
    EXPECT_EQ(1u, schedules[0]->GetTemplateNo());
    EXPECT_EQ("All-day Template", schedules[0]->GetTemplateName());
    EXPECT_EQ(66u, schedules[65]->GetTemplateNo());
    EXPECT_EQ(schedules[65], mgr.GetRecordSchedule(65));
    EXPECT_EQ(nullptr, mgr.GetRecordSchedule(66));
}

TEST_F(RecordScheduleMgrTest, ShortTemplateTableIsInconsistentData)
{
    // Removing the last number leaves 1 to 65 without a gap, so it is the count alone that is
    // wrong.
    CBaseProcess::Execute("DELETE FROM TCfg_RecordScheduleTemplate WHERE No = 66;");
    ExpectLoadFails();
}

TEST_F(RecordScheduleMgrTest, TemplateWithoutEightDaysIsInconsistentData)
{
    CBaseProcess::Execute("DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 5 AND DayOfWeek = 7;");
    ExpectLoadFails();
}

TEST_F(RecordScheduleMgrTest, SpansCompareByLocalTimeOfDayAndType)
{
    // The dates differ, 1 and 20 January, but the times of day and the type agree.
    EXPECT_TRUE(Span(8, 0, 9, 30, 1, 1) == Span(8, 0, 9, 30, 1, 20));
    EXPECT_FALSE(Span(8, 0, 9, 30, 1) == Span(8, 0, 9, 30, 2));
    EXPECT_FALSE(Span(8, 0, 9, 30) == Span(8, 0, 9, 31));
    // A span given as -1 and -1 equals one that runs from midnight to midnight.
    EXPECT_TRUE(CRecordingTime(-1, -1, 0) == CRecordingTime(Local(2024, 2, 2, 0, 0, 0), Local(2024, 2, 3, 0, 0, 0), 0));
}

TEST_F(RecordScheduleMgrTest, DaySpansAndNamesAreStored)
{
    {
        // This scope ends the first manager, so the second one below can know the changes only
        // from the database.
        CRecordScheduleMgr mgr;
        CRecordSchedule* schedule = mgr.GetRecordSchedule(3);
        schedule->SetRecordingTimes({Span(8, 0, 12, 0), Span(13, 0, 18, 0, 2)}, 2);
        schedule->DelRecordingTimes(4);
        EXPECT_TRUE(schedule->SetTemplateName("Office hours"));
        std::vector<CRecordingTime> spans;
        schedule->GetRecordingTimes(spans, 2);
        ASSERT_EQ(2u, spans.size());
        // Day 8 lies past the last index, 7. The call still empties the vector, which held the two
        // spans of day 2.
        schedule->GetRecordingTimes(spans, 8);
        EXPECT_TRUE(spans.empty());
    }
    CRecordScheduleMgr reloaded;
    CRecordSchedule* schedule = reloaded.GetRecordSchedule(3);
    EXPECT_EQ("Office hours", schedule->GetTemplateName());
    std::vector<CRecordingTime> spans;
    schedule->GetRecordingTimes(spans, 2);
    ASSERT_EQ(2u, spans.size());
    EXPECT_TRUE(spans[0] == Span(8, 0, 12, 0));
    EXPECT_TRUE(spans[1] == Span(13, 0, 18, 0, 2));
    schedule->GetRecordingTimes(spans, 4);
    EXPECT_TRUE(spans.empty());
}

TEST_F(RecordScheduleMgrTest, WeekEqualityIgnoresTheHolidayOfASevenDayWeek)
{
    CRecordScheduleMgr mgr;
    CRecordSchedule& schedule = *mgr.GetRecordSchedule(7);
    const RecordingWeek eight = WeekOf(schedule);
    const RecordingWeek seven = WeekOf(schedule, 7);
    EXPECT_TRUE(schedule == eight);
    EXPECT_TRUE(schedule == seven);
    EXPECT_FALSE(schedule == WeekOf(schedule, 6));

    // Only the eighth day changes, so the seven-day copy still matches and the eight-day copy no
    // longer does.
    schedule.SetRecordingTimes({Span(1, 0, 2, 0, 3)}, tagRecordScheduleData::Holiday);
    EXPECT_TRUE(schedule == seven);
    EXPECT_FALSE(schedule == eight);

    RecordingWeek changed = seven;
    // Index 6 is the last day that a seven-day week compares.
    changed[6].push_back(Span(23, 0, 23, 30, 3));
    EXPECT_FALSE(schedule == changed);
}

TEST_F(RecordScheduleMgrTest, CompareCutsBothDaysToTheSpanLimit)
{
    CRecordScheduleMgr mgr;
    CRecordSchedule& schedule = *mgr.GetRecordSchedule(10);
    const std::vector<CRecordingTime> six = {Span(0, 0, 1, 0), Span(2, 0, 3, 0), Span(4, 0, 5, 0),
                                             Span(6, 0, 7, 0), Span(8, 0, 9, 0), Span(10, 0, 11, 0)};
    schedule.SetRecordingTimes(six, 0);
    RecordingWeek week = WeekOf(schedule);

    // With a limit of 4 the schedule's six spans are cut to the first four, which match; the plain
    // comparison sees six against four.
    week[0].assign(six.begin(), six.begin() + 4);
    EXPECT_TRUE(schedule.Compare(week, 4));
    EXPECT_FALSE(schedule == week);
    week[0].push_back(Span(20, 0, 21, 0));
    EXPECT_TRUE(schedule.Compare(week, 4)) << "spans past the limit do not count";
    // Three spans against four after the cut: the limit does not excuse a span missing below it.
    week[0].assign(six.begin(), six.begin() + 3);
    EXPECT_FALSE(schedule.Compare(week, 4));
    week[0] = {Span(0, 0, 1, 0), Span(2, 0, 3, 0), Span(4, 0, 5, 0), Span(6, 0, 7, 30)};
    EXPECT_FALSE(schedule.Compare(week, 4));

    schedule.SetRecordingTimes({Span(0, 0, 1, 0)}, 0);
    // The schedule's single span is below the limit, so nothing is cut and one span stands against
    // two.
    week[0] = {Span(0, 0, 1, 0), Span(2, 0, 3, 0)};
    EXPECT_FALSE(schedule.Compare(week, 4)) << "a shorter own day must match the other day whole";
    EXPECT_FALSE(schedule.Compare(RecordingWeek(5), 4));
}

TEST_F(RecordScheduleMgrTest, MatchSearchesOnlyTheGivenPositions)
{
    CRecordScheduleMgr mgr;
    // Such odd times keep the week from matching a template of the stock data, leaving 58 and 65
    // as the only matches.
    const RecordingWeek week(DaysOfWeek,
                             {CRecordingTime(Local(2024, 1, 1, 1, 23, 45), Local(2024, 1, 1, 2, 34, 56), 3)});
    for (unsigned position : {58u, 65u})
    {
        for (unsigned day = 0; day < DaysOfWeek; ++day)
        {
            mgr.GetRecordSchedule(position)->SetRecordingTimes(week[day], day);
        }
    }
    // The second argument is the first position and the third the number of positions: 55 and 11
    // cover 55 to 65, and the first match wins. From 0, a count of 58 ends at 57 and just misses.
    EXPECT_EQ(58u, mgr.MathRecordSchedule(week, 55, 11, 0));
    EXPECT_EQ(65u, mgr.MathRecordSchedule(week, 59, 11, 0));
    EXPECT_EQ(65u, mgr.MathRecordSchedule(week, 60, 11, 0));
    EXPECT_EQ(kNotFound, mgr.MathRecordSchedule(week, 0, 58, 0));
    EXPECT_EQ(kNotFound, mgr.MathRecordSchedule(week, 66, 5, 0));
    // Start plus count would wrap in 32 bits, 59 + 0xFFFFFFFF giving 58, so an end computed that
    // way would lie before the start.
    EXPECT_EQ(65u, mgr.MathRecordSchedule(week, 59, 0xFFFFFFFFu, 1)) << "a count past the end stops at the end";
    EXPECT_EQ(58u, mgr.MathRecordSchedule(week, 0, 66, 1));
}
}  // namespace
