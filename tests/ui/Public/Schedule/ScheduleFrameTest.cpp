/*
 * Checks the frame that shows a week of recording periods, one scene per day, and stores them as
 * templates in the database. Periods travel from the scenes through OnSave into the schedule
 * manager as time spans, and back through GetAllTemplateData and OnLoadTemp. The template data has
 * to be fetched before a template is loaded or saved. The last test compares the background
 * picture's hour marks with the pixels of the day bar.
 */
#include "ScheduleFrame.h"

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "RecordScheduleMgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>

namespace {
// Returns the periods in the order the frame delivers them, which need not be by time. A day
// without an entry gives an empty list.
std::vector<std::pair<QTime, QTime>> PeriodsOf(const ScheduleFrame& frame, int day)
{
    std::vector<std::pair<QTime, QTime>> periods;
    for (const ScheduleData& data : frame.GetRecordParameters().value(day))
    {
        periods.emplace_back(data.start, data.end);
    }
    return periods;
}

class ScheduleFrameTest : public KestrelTest::DbTest
{
protected:
    ScheduleFrame frame;
};

TEST_F(ScheduleFrameTest, PeriodsAndSpansConvertBothWays)
{
    const Kestrel::CRecordingTime morning = ScheduleFrame::PeriodToSpan({QTime(8, 0), QTime(12, 0), 2});
    EXPECT_EQ(QTime(8, 0), QDateTime::fromSecsSinceEpoch(morning.GetBeginTime()).time());
    // A span includes its last second, so an end of 12:00 is stored as 11:59:59 and SpanToPeriod
    // adds the second again. Adjacent periods thus share no second.
    EXPECT_EQ(QTime(11, 59, 59), QDateTime::fromSecsSinceEpoch(morning.GetEndTime()).time());
    EXPECT_EQ(1, morning.GetRecordType());
    const ScheduleData back = ScheduleFrame::SpanToPeriod(morning);
    EXPECT_EQ(QTime(8, 0), back.start);
    EXPECT_EQ(QTime(12, 0), back.end);
    EXPECT_EQ(2, back.type);

    const Kestrel::CRecordingTime late = ScheduleFrame::PeriodToSpan({QTime(20, 0), QTime(23, 59, 59), 10});
    // The end of the day is the exception: 23:59:59 is kept as it is in both directions, since one
    // second more would be the next day.
    EXPECT_EQ(QTime(23, 59, 59), QDateTime::fromSecsSinceEpoch(late.GetEndTime()).time());
    EXPECT_EQ(8, late.GetRecordType());
    const ScheduleData wholeDay = ScheduleFrame::SpanToPeriod(
        Kestrel::CRecordingTime(QDateTime(QDate(2010, 1, 2), QTime(0, 0)).toSecsSinceEpoch(),
                                QDateTime(QDate(2010, 1, 2), QTime(23, 59, 59)).toSecsSinceEpoch(), 8));
    EXPECT_EQ(QTime(0, 0), wholeDay.start);
    EXPECT_EQ(QTime(23, 59, 59), wholeDay.end);
    EXPECT_EQ(ScheduleTimeItem::OtherEvent, wholeDay.type);
    // The value 9 has no record type of its own and gives 0, and record type 0 is shown as
    // Continuous.
    EXPECT_EQ(0, ScheduleFrame::RecordTypeOf(9));
    EXPECT_EQ(ScheduleTimeItem::Continuous, ScheduleFrame::ItemTypeOf(0));
}

TEST_F(ScheduleFrameTest, CopyReplacesTheTargetDay)
{
    frame.Scene(0)->AddTimeItem(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Event);
    frame.Scene(0)->AddTimeItem(QTime(1, 0), QTime(2, 0), ScheduleTimeItem::Continuous);
    frame.Scene(2)->AddTimeItem(QTime(20, 0), QTime(21, 0), ScheduleTimeItem::Continuous);
    frame.OnCopy(-1, 3);
    frame.OnCopy(0, 1);
    // OnCopy alone changes no day; the periods are copied when a target day is checked.
    EXPECT_EQ(1u, PeriodsOf(frame, 2).size());
    frame.SetSelectScene(frame.Scene(0));
    EXPECT_EQ(0, frame.SelectedDay());
    EXPECT_TRUE(frame.Scene(0)->IsSelected());
    // Checked days count from 1 and scenes from 0, so day 3 is Scene(2). Its old period is
    // replaced, not added to.
    frame.OnCheckdDay(3);
    const auto wednesday = PeriodsOf(frame, 2);
    ASSERT_EQ(2u, wednesday.size());
    EXPECT_EQ(QTime(8, 0), wednesday[0].first);
    // The copy keeps the order of adding, with 8:00 before 1:00.
    EXPECT_EQ(QTime(1, 0), wednesday[1].first);
    EXPECT_TRUE(frame.Scene(2)->HasModify());
    // This frame has seven days, so the number 8 has no target and must not create one.
    frame.OnCheckdDay(8);
    EXPECT_EQ(7, frame.DayCount());
}

TEST_F(ScheduleFrameTest, TipShowsThePressedTimes)
{
    frame.Scene(1)->AddTimeItem(QTime(0, 0), QTime(23, 59, 59), ScheduleTimeItem::Continuous);
    // Emitted by hand in place of a mouse press. The frame takes the sending scene as the selected
    // day and shows the times without seconds, so 23:59:59 reads 23:59.
    emit frame.Scene(1)->TimeItemChange(QTime(0, 0), QTime(23, 59, 59), QPoint(10, 10));
    EXPECT_EQ(1, frame.SelectedDay());
    EXPECT_EQ(QStringLiteral("00:00-23:59"), frame.TimeTip()->text());
    EXPECT_FALSE(frame.TimeTip()->isHidden());
    frame.Clear();
    EXPECT_TRUE(frame.TimeTip()->isHidden());
}

TEST_F(ScheduleFrameTest, ShownWeekIsCutToTheLimit)
{
    ScheduleWeek week;
    for (int h = 0; h < 6; ++h)
    {
        // Six periods at 0:00, 2:00 and so on up to 10:00. With a limit of 4 the first four stay,
        // the last of them starting at 6:00.
        week[0].push_back({QTime(2 * h, 0), QTime(2 * h + 1, 0), ScheduleTimeItem::Continuous});
    }
    frame.SetRecordParameters(week);
    frame.SetMaxItemNum(4);
    frame.LoadCustomTemp();
    const auto monday = PeriodsOf(frame, 0);
    ASSERT_EQ(4u, monday.size());
    EXPECT_EQ(QTime(6, 0), monday[3].first);
    frame.LoadHoliday();
    frame.Clear();
    const ScheduleWeek empty = frame.GetRecordParameters();
    // LoadHoliday brings the eighth day. Clear removes the periods but keeps an entry for every
    // day.
    EXPECT_EQ(8, empty.size());
    for (const auto& day : empty)
    {
        EXPECT_TRUE(day.empty());
    }
}

TEST_F(ScheduleFrameTest, SavedTemplateLoadsBackAligned)
{
    frame.GetAllTemplateData(0);
    ASSERT_EQ(12, frame.Templates().size());
    frame.SetEnableEdit(true);
    frame.OnLoadTemp(0);
    // Removes what the loaded template put into the scenes, so the save holds just the periods
    // added below.
    frame.Clear();
    frame.Scene(0)->AddTimeItem(QTime(8, 0), QTime(12, 0), ScheduleTimeItem::Event);
    frame.Scene(6)->AddTimeItem(QTime(20, 0), QTime(23, 59, 59), ScheduleTimeItem::Continuous);
    ASSERT_TRUE(frame.CheckForSave());
    QSignalSpy save(&frame, &ScheduleFrame::SetSaveBtnEnable);
    EXPECT_TRUE(frame.OnSave(true));
    ASSERT_GE(save.count(), 1);
    EXPECT_FALSE(save.at(0).at(0).toBool());

    Kestrel::CRecordSchedule* stored =
        Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance()->GetRecordSchedule(0);
    std::vector<Kestrel::CRecordingTime> monday;
    stored->GetRecordingTimes(monday, 0);
    ASSERT_EQ(1u, monday.size());
    EXPECT_EQ(QTime(11, 59, 59), QDateTime::fromSecsSinceEpoch(monday[0].GetEndTime()).time());
    std::vector<Kestrel::CRecordingTime> tuesday;
    stored->GetRecordingTimes(tuesday, 1);
    EXPECT_TRUE(tuesday.empty());

    // A second frame has no scenes filled by this test, so what it shows must come from the stored
    // template.
    ScheduleFrame reloaded;
    reloaded.GetAllTemplateData(0);
    reloaded.OnLoadTemp(0);
    const auto shown = PeriodsOf(reloaded, 0);
    ASSERT_EQ(1u, shown.size());
    EXPECT_EQ(QTime(8, 0), shown[0].first);
    EXPECT_EQ(QTime(12, 0), shown[0].second);
    const auto sunday = PeriodsOf(reloaded, 6);
    ASSERT_EQ(1u, sunday.size());
    EXPECT_EQ(QTime(23, 59, 59), sunday[0].second);
}

TEST_F(ScheduleFrameTest, RefusedSpansMakeTheSaveFail)
{
    frame.GetAllTemplateData(11);
    frame.OnLoadTemp(12);
    frame.Clear();
    frame.Scene(2)->AddTimeItem(QTime(9, 0), QTime(10, 0), ScheduleTimeItem::Continuous);
    ASSERT_TRUE(frame.CheckForSave());
    // The trigger makes inserts into this table fail inside SQLite, so OnSave meets a genuine
    // database error.
    Kestrel::CBaseProcess::GetSQLite3Conn()->Execute(
        "CREATE TRIGGER refuse_span BEFORE INSERT ON TCfg_RecordingTime BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const bool refused = frame.OnSave(true);
    // Dropped before the result is checked, because the second save needs the table to accept rows
    // again.
    Kestrel::CBaseProcess::GetSQLite3Conn()->Execute("DROP TRIGGER refuse_span");
    EXPECT_FALSE(refused);
    // The template is still marked: the next save writes it.
    EXPECT_TRUE(frame.OnSave(true));
    std::vector<Kestrel::CRecordingTime> wednesday;
    Kestrel::CSingleton<Kestrel::CRecordScheduleMgr>::Instance()->GetRecordSchedule(12)->GetRecordingTimes(wednesday,
                                                                                                           2);
    // One span and not two: the failed attempt left nothing behind that the retry would double.
    EXPECT_EQ(1u, wednesday.size());
}

// The row picture's hour marks stand over the day bar's pixel of each hour (24 pixels an hour,
// 150 s a pixel), and the bar's own hour grid repeats from the bar's first pixel.
TEST_F(ScheduleFrameTest, HourMarksStandOverTheDayBarsHours)
{
    frame.resize(721, 400);
    frame.show();
    QCoreApplication::processEvents();
    CGraphicsView* view = frame.View(0);
    QWidget* row = view->parentWidget();
    const QImage scale(QStringLiteral(":/images/public/Schedule/ScheduleBackground.png"));
    // Equal sizes mean that a position in the row is also a position in the picture, which the
    // pixel reads below depend on.
    ASSERT_EQ(scale.size(), row->size());
    const QRect bar = view->geometry();
    ASSERT_EQ(bar.width(), 576);
    const int y = bar.top() - 2;
    for (int hour = 0; hour <= 24; ++hour)
    {
        const int pixel = hour * bar.width() / 24;
        // Hour 24 is left out because pixel 576 gives 23:59:59 and QTime(24, 0) is invalid.
        if (hour < 24)
        {
            EXPECT_EQ(ScheduleTimeItem::PixelToTime(pixel, bar.width()), QTime(hour, 0)) << hour;
        }
        // The mark for hour 24 would fall one pixel past the bar, so it is looked for on the last
        // pixel, 575.
        const int x = bar.left() + std::min(pixel, bar.width() - 1);
        // A mark has to differ from the picture half an hour, or 12 pixels, earlier. For hour 0
        // that would lie left of the bar, so the point 12 pixels later is used: 0 - 12 + 24.
        EXPECT_NE(scale.pixel(x, y), scale.pixel(bar.left() + pixel - 12 + (hour == 0 ? 24 : 0), y)) << hour;
    }
    // Two points between marks have the same colour, so the differences found above come from the
    // marks.
    EXPECT_EQ(scale.pixel(bar.left() + 6, y), scale.pixel(bar.left() + 18, y));

    const QImage drawn = view->grab().toImage();
    for (int hour = 0; hour < 24; ++hour)
    {
        const int x = hour * 24;
        // Row 7 crosses the middle of the bar. The columns 0, 24, 48 and so on must share the
        // grid's colour, while 6 pixels further on the background shows.
        EXPECT_EQ(drawn.pixel(x, 7), drawn.pixel(0, 7)) << hour;
        EXPECT_NE(drawn.pixel(x + 6, 7), drawn.pixel(x, 7)) << hour;
    }
}
}  // namespace
