/*
 * Checks the tables behind the recording schedules: templates, the eight day rows of each
 * template, and the time spans that hang on a day row by its key. The tests call the static data
 * process methods on the database that the DbTest fixture provides, and look at stored rows
 * directly with CountRows where the text in the table matters. Day keys follow a fixed formula,
 * which several tests use to pick a day.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "RecordScheduleDataProcess.h"
#include "Singleton.h"

namespace {
using namespace Kestrel;

using ScheduleTablesTest = KestrelTest::DbTest;

// Gives a clock time on 4 January 1970 in local time, the date on which a stored time of day is
// read back. tm_mon stays 0, which is January.
time_t TimeOfDay(int hour, int minute, int second)
{
    struct tm fields = {};
    fields.tm_year = 70;
    fields.tm_mday = 4;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return mktime(&fields);
}

TEST_F(ScheduleTablesTest, TemplateHasSixtySixTemplatesOfEightDays)
{
    std::vector<tagRecordScheduleTemplate> templates;
    CRecordScheduleTemplateDataProcess::SelectAll(templates);
    ASSERT_EQ(66u, templates.size());
    for (unsigned i = 0; i < templates.size(); ++i)
    {
        EXPECT_EQ(i + 1, templates[i].No);
        std::vector<tagRecordScheduleData> days;
        CRecordScheduleDataProcess::SelectByTemplateNo(days, templates[i].No);
        ASSERT_EQ(DaysOfWeek, days.size());
        for (unsigned d = 0; d < DaysOfWeek; ++d)
        {
            EXPECT_EQ(static_cast<int>(d), days[d].DayOfWeek);
            // Keys run on without a gap over all templates. For template 4 (i = 3) the days have
            // the keys 25 to 32, and the last day of template 66 has 8 * 65 + 1 + 7 = 528.
            EXPECT_EQ(8 * i + 1 + d, days[d].LSH);
        }
    }
    CRecordScheduleTemplateDataProcess::Update("Night's plan", 5);
    CRecordScheduleTemplateDataProcess::SelectAll(templates);
    // Index 4 is template 5. The vector is used a second time, so SelectAll has to replace its
    // content: with appended rows the old name would still stand here.
    EXPECT_STREQ("Night's plan", templates[4].Name);
}

TEST_F(ScheduleTablesTest, SpansComeBackByTimeAndReplaceExactly)
{
    const unsigned day = 8 * 3 + 1;  // Monday of template 4
    CRecordingTimeDataProcess::DeleteByScheduleLSH(day);
    CRecordingTimeDataProcess::DeleteByScheduleLSH(day);  // nothing left: no change, no error
    // Inserted out of order, so the checks below show that the select sorts by begin time.
    for (auto span : {std::make_pair(TimeOfDay(8, 0, 0), TimeOfDay(12, 0, 0)),
                      std::make_pair(TimeOfDay(0, 0, 0), TimeOfDay(6, 30, 0)),
                      std::make_pair(TimeOfDay(13, 0, 0), TimeOfDay(14, 0, 0))})
    {
        tagRecordingTimeData row;
        row.BeginTime = span.first;
        row.EndTime = span.second;
        row.RecordScheduleLSH = day;
        ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(row));
    }
    std::vector<tagRecordingTimeData> spans;
    CRecordingTimeDataProcess::SelectByScheduleLSH(spans, day);
    ASSERT_EQ(3u, spans.size());
    EXPECT_EQ(TimeOfDay(0, 0, 0), spans[0].BeginTime);
    EXPECT_EQ(TimeOfDay(6, 30, 0), spans[0].EndTime);
    EXPECT_EQ(TimeOfDay(8, 0, 0), spans[1].BeginTime);

    // Replacing three spans by two leaves exactly the two, with new keys.
    std::vector<uint32_t> oldKeys = {spans[0].LSH, spans[1].LSH, spans[2].LSH};
    CRecordingTimeDataProcess::DeleteByScheduleLSH(day);
    for (int hour : {20, 9})
    {
        tagRecordingTimeData row;
        row.BeginTime = TimeOfDay(hour, 0, 0);
        row.EndTime = TimeOfDay(hour + 1, 0, 0);
        // The struct has a member with the same name as the enum; the keyword enum makes the name
        // mean the type.
        row.RecordType = static_cast<enum tagRecordingTimeData::RecordType>(3);
        row.RecordScheduleLSH = day;
        ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(row));
        for (uint32_t key : oldKeys)
        {
            EXPECT_NE(key, row.LSH);
        }
    }
    CRecordingTimeDataProcess::SelectByScheduleLSH(spans, day);
    ASSERT_EQ(2u, spans.size());
    EXPECT_EQ(TimeOfDay(9, 0, 0), spans[0].BeginTime);
    EXPECT_EQ(3, spans[0].RecordType);
    // 25 is the value of day, 8 * 3 + 1, written out in the condition.
    EXPECT_EQ(2, KestrelTest::CountRows("TCfg_RecordingTime", "RecordScheduleLSH = 25"));
}

// A begin time of -1, the value mktime returns on failure, is stored as midnight. An end time of 0
// is a real time, the epoch, and its text 08:00:00 is the clock time eight hours ahead of UTC.
TEST_F(ScheduleTablesTest, TimeTextsOfSpans)
{
    tagRecordingTimeData row;
    row.BeginTime = -1;
    row.EndTime = 0;
    row.RecordScheduleLSH = 100;
    ASSERT_TRUE(CRecordingTimeDataProcess::InsertInto(row));
    EXPECT_EQ(1, KestrelTest::CountRows("TCfg_RecordingTime",
                                        "RecordScheduleLSH = 100 AND BeginTime = '00:00:00' AND EndTime = '08:00:00'"));
}

class AcceptingSink : public CErrorImpl
{
public:
    bool Receive(const CError*) override { return true; }
};

TEST_F(ScheduleTablesTest, AFailedSpanInsertReportsFalse)
{
    // The trigger makes each insert of a span fail. As a TEMP trigger it belongs to the connection
    // and not to the database file, so it stays active until it is dropped at the end of the test.
    CBaseProcess::Execute(
        "CREATE TEMP TRIGGER RefuseSpans BEFORE INSERT ON TCfg_RecordingTime BEGIN SELECT RAISE(ABORT, 'no'); END");
    AcceptingSink sink;
    CSingleton<CErrorImplMgr>::Instance()->AddErrorImpl(&sink);
    tagRecordingTimeData row;
    row.RecordScheduleLSH = 9;
    EXPECT_FALSE(CRecordingTimeDataProcess::InsertInto(row));
    EXPECT_EQ(static_cast<uint32_t>(-1), row.LSH);
    // The sink is a local object registered by its address, so it has to be taken out before the
    // function ends.
    CSingleton<CErrorImplMgr>::Instance()->DelErrorImpl(&sink);
    CBaseProcess::Execute("DROP TRIGGER RefuseSpans");
}

TEST_F(ScheduleTablesTest, DayRowsInsertUpdateDelete)
{
    tagRecordScheduleData day;
    day.DayOfWeek = tagRecordScheduleData::Holiday;
    // The shipped templates end at 66, so number 70 has no day rows of its own and the select
    // below finds just this one.
    day.TemplateNo = 70;
    CRecordScheduleDataProcess::InsertInto(day);
    EXPECT_GT(day.LSH, 528u);
    day.DayOfWeek = tagRecordScheduleData::Sunday;
    CRecordScheduleDataProcess::Update(day);
    std::vector<tagRecordScheduleData> days;
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 70);
    ASSERT_EQ(1u, days.size());
    EXPECT_EQ(tagRecordScheduleData::Sunday, days[0].DayOfWeek);
    CRecordScheduleDataProcess::DeleteByTemplateNo(70);
    CRecordScheduleDataProcess::SelectByTemplateNo(days, 70);
    EXPECT_TRUE(days.empty());
}
}  // namespace
