// The single-row time bar: range and zoom rules, scrolling, dragging and clicking, hover text,
// enter and leave, play time, and the segments it draws.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "ChartSeriesKinds.h"
#include "ChartTestSupport.h"
#include "ChartView.h"
#include "TimeBarRules.h"
#include "TestSupport.h"
#include "TimeSlider.h"

namespace {
using ChartTest::At;
using ChartTest::Pair;
using ChartTest::UpdateCounter;

// One view change: the visible range min to max is given the width span, and expectedMin is where
// it should then begin. All values are seconds from the start of the range.
struct SpanCase
{
    const char* name;
    double min;
    double max;
    double span;
    double expectedMin;
};

// googletest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const SpanCase& c, std::ostream* os)
{
    *os << c.name;
}

class SpanRuleTest : public testing::TestWithParam<SpanCase>
{
};

// The limits are those of a single day with 12 hours of room on both sides: -43200 and 86400 +
// 43200 = 129600. The new minimum is the old centre less half the span, then pushed back inside
// the limits.
TEST_P(SpanRuleTest, KeepsTheCentreInsideTheLimits)
{
    const SpanCase& c = GetParam();
    EXPECT_EQ(TimeBar::CalcMinimumBySpan(c.min, c.max, c.span, -43200, 129600), c.expectedMin);
}

// Centre 600 less 1800 gives -1200. Near the left limit, -41600 - 1800 = -43400 is raised to
// -43200. Near the right one, 128300 - 1800 = 126500 would end at 130100, so the minimum becomes
// 129600 - 3600 = 126000. The case names become part of the test names and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Spans, SpanRuleTest,
                         testing::Values(SpanCase{"centred_at_600", -42600, 43800, 3600, -1200},
                                         SpanCase{"near_left_limit", -43200, -40000, 3600, -43200},
                                         SpanCase{"near_right_limit", 127000, 129600, 3600, 126000},
                                         SpanCase{"whole_day", 0, 86400, 86400, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeBarRuleTest, ZoomTable)
{
    EXPECT_EQ(TimeBar::GetZoomRow(7).span, 86400);
    EXPECT_EQ(TimeBar::GetZoomRow(7).step, 43200);
    EXPECT_EQ(TimeBar::GetZoomRow(10).span, 43200);
    EXPECT_EQ(TimeBar::GetZoomRow(13).span, 3600);
    EXPECT_EQ(TimeBar::GetZoomRow(13).step, 300);
    // 14 is past 13, the highest level that zooming reaches. Such a level yields the span of a
    // whole day with a step of -1, and level 6, below the lowest, has a move step of 0.
    EXPECT_EQ(TimeBar::GetZoomRow(14).span, 86400);
    EXPECT_EQ(TimeBar::GetZoomRow(14).step, -1);
    EXPECT_EQ(TimeBar::GetMoveStep(6), 0);
}

// PlacePair returns the part of a pair that lies in the range, as seconds from its start, or false
// when nothing of it does.
TEST(TimeBarRuleTest, PairsInsideTouchingAndCoveringTheRange)
{
    const QDateTime start = ChartTest::kPlainDay.startOfDay();
    const QDateTime end = ChartTest::kPlainDay.addDays(1).startOfDay();
    const QDate before = ChartTest::kPlainDay.addDays(-1);
    const QDate after = ChartTest::kPlainDay.addDays(1);
    // Values that no placed pair can have, so results left unwritten would fail the checks.
    int x1 = -1;
    int x2 = -1;
    // 23:00 the day before to 01:00 is cut at midnight, which leaves 0 to 3600.
    ASSERT_TRUE(TimeBar::PlacePair(At(before, 23), At(ChartTest::kPlainDay, 1), start, end, x1, x2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 3600);
    // Covering the whole range: drawn across it.
    ASSERT_TRUE(TimeBar::PlacePair(At(before, 22), At(after, 2), start, end, x1, x2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 86400);
    EXPECT_FALSE(TimeBar::PlacePair(At(before, 20), At(before, 22), start, end, x1, x2));
    // Begins one second after the range ends.
    EXPECT_FALSE(TimeBar::PlacePair(At(after, 0, 0, 1), At(after, 2), start, end, x1, x2));
}

// A slider 1024 wide in the normal look: plot from 24 to 1015, 992 pixels.
class TimeSliderTest : public ChartTest::WidgetTest
{
protected:
    void SetUp() override
    {
        ChartTest::WidgetTest::SetUp();
        slider = std::make_unique<CTimeSlider>(nullptr);
        slider->resize(1024, 60);
        slider->show();
        view = slider->GetChartView();
        // Makes underMouse() true for the view without a real pointer over it.
        view->setAttribute(Qt::WA_UnderMouse);
        // Has the first paint done, because PixelOf works with the geometry of the last one.
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override
    {
        // The slider goes before the base fixture is torn down, and view is invalid afterwards.
        slider.reset();
        ChartTest::WidgetTest::TearDown();
    }
    // Carries out the pending repaint. Call it after changing the range or scrolling and before
    // PixelOf, or the pixels belong to the earlier view.
    void Render() { QCoreApplication::sendPostedEvents(); }
    double Min() const { return view->m_horizontalAxis.GetMinimum(); }
    double Max() const { return view->m_horizontalAxis.GetMaximum(); }
    // The pixel of an axis value at the last paint.
    int PixelOf(double value) const { return view->m_horizontalAxis.CalcPosValue(value); }
    // Epoch seconds of axis value 0; adding an axis value gives the time that a click there should
    // report.
    qint64 Start() const { return slider->GetRangeStart().toSecsSinceEpoch(); }
    // A move with no button held, which is hovering and not dragging.
    void Move(const QPoint& pos)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), view->mapToGlobal(QPointF(pos)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
    // Looked up by kind and not by index, since the position of this series depends on the kind of
    // slider. The cast is unchecked and relies on that lookup.
    const CMouseTextSeries* MouseText() const
    {
        return static_cast<CMouseTextSeries*>(view->GetSeries(CChartSeries::SERIES_MOUSETEXT));
    }
    const CTimeRectSeries* Segments() const { return static_cast<CTimeRectSeries*>(view->GetSeries(1)); }

    std::unique_ptr<CTimeSlider> slider;
    // Belongs to the slider.
    CChartView* view = nullptr;
};

TEST_F(TimeSliderTest, NewSliderShowsTodayAtLevelSeven)
{
    // Today when the slider was made: the clock may have passed midnight since.
    const QDateTime start = slider->GetRangeStart();
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(start == today.startOfDay() || start == today.addDays(-1).startOfDay())
        << start.toString().toStdString();
    EXPECT_EQ(slider->GetZoomLevel(), 7);
    EXPECT_EQ(Min(), 0);
    EXPECT_EQ(Max(), 86400);
    // The tick interval is the step of zoom level 7.
    EXPECT_EQ(view->GetSeries(CChartSeries::SERIES_AXIS)->GetInterval(), 43200);
    // 43200 s after midnight: 13:00 on a day of 23 hours, 11:00 on one of 25.
    EXPECT_EQ(view->GetMidText(), start.addSecs(43200).toString("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(view->SeriesCount(), 4);
    EXPECT_EQ(view->GetSeries(0)->GetYValues(), QVector<double>{26});
}

TEST_F(TimeSliderTest, TimeRangeAndLimits)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay.addDays(1));
    // The limit is the end of the two days plus 12 hours.
    EXPECT_EQ(slider->GetRightLimit(), 2 * 86400 + 43200);
    EXPECT_EQ(view->GetMidText(), "2024-06-12 12:00:00");
    slider->MoveRight();
    // A move button leaves the slider in its dragging state until it is released.
    slider->OnSlotReleaseMove();
    const double min = Min();
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay.addDays(1));  // unchanged: view stays
    EXPECT_EQ(Min(), min);

    slider->OnSetCurTime(ChartTest::kSpringDay);
    // The day the clocks go forward has 23 hours, and the limit follows the real length: 82800 +
    // 43200 = 126000.
    EXPECT_EQ(slider->GetRightLimit(), 23 * 3600 + 43200);
    EXPECT_EQ(view->GetMidText(), "2024-03-31 13:00:00");  // 43200 s after midnight on a short day
}

// Zooming out raises the level and narrows the span. The normal look goes no lower than level 7
// and the large look no lower than 9, so switching to the large look lifts level 8 to 9.
TEST_F(TimeSliderTest, ZoomLevelsButtonsWheelAndLooks)
{
    slider->OnSlotZoomIn();
    EXPECT_EQ(slider->GetZoomLevel(), 7);
    slider->OnSlotZoomOut();
    EXPECT_EQ(slider->GetZoomLevel(), 8);
    slider->ShowMaxsize();
    EXPECT_EQ(slider->GetZoomLevel(), 9);
    slider->OnSlotZoomIn();
    EXPECT_EQ(slider->GetZoomLevel(), 9);
    // Six steps from 9 would give 15, but the level stops at 13.
    for (int i = 0; i < 6; ++i)
    {
        slider->OnSlotZoomOut();
    }
    EXPECT_EQ(slider->GetZoomLevel(), 13);
    EXPECT_EQ(Max() - Min(), 3600);
    EXPECT_EQ(Min(), 43200 - 1800);  // the centre is kept

    // One wheel notch forward counts as one zoom in, from 13 to 12. It is sent to the slider
    // itself, not to the view.
    QWheelEvent up(QPointF(500, 30), view->mapToGlobal(QPointF(500, 30)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(slider.get(), &up);
    EXPECT_EQ(slider->GetZoomLevel(), 12);

    // The normal look shows a whole day whatever the level is, but remembers the level. Going back
    // to the large look restores the 7200 s of level 12.
    slider->ShowNormalSize();
    EXPECT_EQ(Max() - Min(), 86400);
    EXPECT_EQ(slider->GetZoomLevel(), 12);
    EXPECT_TRUE(view->GetSeries(CChartSeries::SERIES_AXIS)->IsStairs());
    slider->ShowMaxsize();
    EXPECT_EQ(Max() - Min(), 7200);
    EXPECT_FALSE(view->GetSeries(CChartSeries::SERIES_AXIS)->IsStairs());
}

TEST_F(TimeSliderTest, MoveRightStopsAtTheRightLimitAndHoldsPlayTime)
{
    slider->ShowMaxsize();  // level 9, moves of 7200 s
    // Twenty moves make 144000 s, far more than the 43200 s or less between the end of the view
    // and the limit, so the last ones have to be stopped without shrinking the span.
    for (int i = 0; i < 20; ++i)
    {
        slider->MoveRight();
    }
    EXPECT_EQ(Max(), slider->GetRightLimit());
    EXPECT_EQ(Max() - Min(), 86400);
    EXPECT_TRUE(slider->IsDragging());
    const QDateTime six = At(slider->GetRangeStart().date(), 6);
    // Ignored, because the move button has not been released yet; the same call after the release
    // centres the view on 06:00.
    slider->OnPlayTime(six);
    EXPECT_EQ(Max(), slider->GetRightLimit());
    slider->OnSlotReleaseMove();
    slider->OnPlayTime(six);
    EXPECT_EQ((Min() + Max()) / 2, slider->GetRangeStart().secsTo(six));  // 5 h into a day of 23 hours
}

// Both overloads keep the centre at the end of the range, 86400, for a time five hours later. They
// differ in the text: the unsigned one shows the end of the range, the QDateTime one the time it
// was given.
TEST_F(TimeSliderTest, PlayTimeAfterTheRangeEnd)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay);
    const QDateTime late = At(ChartTest::kPlainDay.addDays(1), 5);
    slider->OnPlayTime(unsigned(late.toSecsSinceEpoch()));
    EXPECT_EQ((Min() + Max()) / 2, 86400);
    EXPECT_EQ(view->GetMidText(), "2024-06-13 00:00:00");
    slider->OnPlayTime(late);
    EXPECT_EQ((Min() + Max()) / 2, 86400);
    EXPECT_EQ(view->GetMidText(), "2024-06-13 05:00:00");
    // An invalid time changes nothing.
    slider->OnPlayTime(QDateTime());
    EXPECT_EQ(view->GetMidText(), "2024-06-13 05:00:00");
}

TEST_F(TimeSliderTest, ClickOnTheSegmentBandSeeksThatTime)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay);
    // The click is turned into a time through the painted geometry, so the new range has to be
    // painted first.
    Render();
    QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy two(slider.get(), qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    // 496 of 992 pixels is half of 86400 s, so the click means 43200.
    const int x = 24 + 496;  // half of the plot: 12:00
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(x, 30));
    ASSERT_EQ(one.count(), 1);
    ASSERT_EQ(two.count(), 1);
    const time_t t = one.at(0).at(0).value<time_t>();
    EXPECT_EQ(t, Start() + 43200);
    EXPECT_EQ(two.at(0).at(0).value<time_t>(), t);
    // The second value is the end of the clicked pixel: 86400 / 992 is about 87.1, cut to 87.
    EXPECT_EQ(two.at(0).at(1).value<time_t>(), t + 87);  // 86400 / 992 s per pixel
    EXPECT_FALSE(slider->IsDragging());

    // y 40 is below the segment band, so neither a seek nor a second signal may follow.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(x, 40));
    EXPECT_EQ(one.count(), 1);
}

// A press on the band starts a drag, and what happens before the release decides the report: a
// click sends both signals, a real drag only the one with the new centre.
TEST_F(TimeSliderTest, DragMovesTheViewAndReportsOnlyTheCentre)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay);
    Render();
    QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
    QSignalSpy two(slider.get(), qOverload<time_t, time_t>(&CTimeSlider::MouseClick));
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(520, 30));
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(view->cursor().shape(), Qt::OpenHandCursor);
    slider->OnPlayTime(At(ChartTest::kPlainDay, 3));
    EXPECT_EQ(Min(), 0);  // no play-time moves while dragging

    // Built by hand so that the left button is held during the move: it goes in the buttons state,
    // while the button that caused the event is NoButton.
    QMouseEvent move(QEvent::MouseMove, QPointF(644, 30), view->mapToGlobal(QPointF(644, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    // 124 pixels right: the view moves back by truncate(124 * 86400 / 992) = 10800 s.
    EXPECT_EQ(Min(), -10800);
    EXPECT_EQ(view->GetMidText(), "2024-06-12 09:00:00");

    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(644, 30));
    ASSERT_EQ(one.count(), 1);
    // The new centre is 43200 - 10800 = 32400, which is 09:00.
    EXPECT_EQ(one.at(0).at(0).value<time_t>(), Start() + 43200 - 10800);
    EXPECT_EQ(two.count(), 0);
    EXPECT_NE(view->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(TimeSliderTest, DragStopsAtTheLeftLimit)
{
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    // 970 pixels to the right ask for about 84484 s back, but the view can go no further than 12
    // hours before the range.
    QMouseEvent move(QEvent::MouseMove, QPointF(1000, 30), view->mapToGlobal(QPointF(1000, 30)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &move);
    EXPECT_EQ(Min(), -43200);
    EXPECT_EQ(Max(), 43200);
    // Ends the drag before the slider is destroyed.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, QPoint(1000, 30));
}

// Axis values below 0 or above 86400 lie on neighbouring days, and the hover text must still show
// a clock time.
TEST_F(TimeSliderTest, HoverTextWrapsAtMidnight)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay.addDays(1));
    slider->MoveLeft();
    slider->MoveLeft();
    slider->OnSlotReleaseMove();
    Render();
    ASSERT_EQ(Min(), -43200);
    // Created after Render, so that only the repaint caused by the hover is counted.
    UpdateCounter counter(view);
    Move(QPoint(PixelOf(-2700), 20));  // 2700 s is exactly 31 pixels
    // 86400 - 2700 = 83700 s, which is 23:15.
    EXPECT_EQ(MouseText()->m_text, "23:15:00");
    EXPECT_EQ(counter.Count(3000), 1);

    slider->MoveRight();
    slider->MoveRight();
    slider->OnSlotReleaseMove();
    Render();
    Move(QPoint(PixelOf(91800), 20));
    // 91800 - 86400 = 5400 s into the second day.
    EXPECT_EQ(MouseText()->m_text, "01:30:00");

    Move(QPoint(5, 20));  // left of the plot
    // Outside the plot the text is one space, not an empty string.
    EXPECT_EQ(MouseText()->m_text, " ");
}

// On the days the clocks change, the hover text, the seek time and the tick label must all name
// the same clock time for one axis value. 4.5 hours after midnight is 05:30 when an hour is
// skipped and 03:30 when one is repeated.
TEST_F(TimeSliderTest, DaylightSavingDayLabelsHoverAndSeekAgree)
{
    for (const QDate& day : {ChartTest::kSpringDay, ChartTest::kAutumnDay})
    {
        slider->SetTimeRange(day, day);
        Render();
        // 16200 * 992 / 86400 = 186 exactly, so no rounding blurs the minutes.
        const int x = PixelOf(16200);  // 4.5 hours after midnight, exactly on a pixel
        Move(QPoint(x, 20));
        const QString hover = MouseText()->m_text;
        const auto* axis = static_cast<CAxisSeries*>(view->GetSeries(CChartSeries::SERIES_AXIS));
        // A new spy for each day, so the count starts at zero.
        QSignalSpy one(slider.get(), qOverload<time_t>(&CTimeSlider::MouseClick));
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(x, 30));
        ASSERT_EQ(one.count(), 1);
        // Converted in the local time zone, so the expected times hold only where the clocks
        // change on these days.
        const QTime seek = QDateTime::fromSecsSinceEpoch(one.at(0).at(0).value<time_t>()).time();
        const QString expected = day == ChartTest::kSpringDay ? "05:30" : "03:30";
        EXPECT_EQ(hover.left(5), expected) << day.toString().toStdString();
        EXPECT_EQ(seek.toString("hh:mm"), expected);
        slider->ShowMaxsize();
        slider->OnSlotZoomOut();  // level 10: ticks every hour
        EXPECT_EQ(axis->TickLabel(16200), expected);
        // Returns to the view of a whole day, which the pixel arithmetic of the next pass needs.
        slider->ShowNormalSize();
    }
}

TEST_F(TimeSliderTest, LeavingAndComingBackQuicklyEmitsNothing)
{
    QSignalSpy enter(slider.get(), &CTimeSlider::MouseEnter);
    QSignalSpy leave(slider.get(), &CTimeSlider::MouseLeave);
    QEvent enterEvent(QEvent::Enter);
    QEvent leaveEvent(QEvent::Leave);
    QCoreApplication::sendEvent(view, &enterEvent);
    EXPECT_EQ(enter.count(), 1);
    // The leave is not reported at once. Coming back before it is due cancels it, and the second
    // enter is not reported either.
    QCoreApplication::sendEvent(view, &leaveEvent);
    QCoreApplication::sendEvent(view, &enterEvent);
    EXPECT_EQ(enter.count(), 1);
    QCoreApplication::sendEvent(view, &leaveEvent);
    // The delayed leave needs a running event loop, so events are processed until it arrives.
    EXPECT_TRUE(KestrelTest::WaitFor([&]() {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return leave.count() == 1;
    }));
    EXPECT_EQ(leave.count(), 1);
}

TEST_F(TimeSliderTest, SegmentsByLevelAndColourAtTheirPixels)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay);
    const QDate day = ChartTest::kPlainDay;
    // Starts the day before and is cut to 0 to 3600.
    QList<CDateTimePair> pairs{Pair(At(day.addDays(-1), 23), At(day, 1), 1, QColor(255, 0, 0)),
                               Pair(At(day, 6), At(day, 9)),  // no role: level 0, grey
                               Pair(At(day, 8), At(day, 10), 2, QColor(0, 0, 255)),
                               Pair(At(day.addDays(-1), 20), At(day.addDays(-1), 21), 1, QColor(0, 255, 0))};
    // Created before AddTime, so that the repaint for the whole list is counted: one, not one per
    // pair.
    UpdateCounter counter(view);
    slider->AddTime(pairs);
    EXPECT_EQ(counter.Count(1000), 1);
    const QImage image = view->GetBuffer().toImage();
    EXPECT_EQ(image.pixelColor(PixelOf(0) + 5, 32), QColor(255, 0, 0));
    // The segment ends at 24 + 3600 * 992 / 86400, about x 65. One pixel to each side proves the
    // edge without depending on how it is rounded.
    EXPECT_EQ(image.pixelColor(PixelOf(3600) - 1, 32), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(PixelOf(3600) + 1, 32), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(PixelOf(7 * 3600), 32), QColor(131, 131, 131));
    // 08:30 lies in both the grey pair, 06:00 to 09:00, and the blue one, 08:00 to 10:00; the
    // higher level is drawn on top.
    EXPECT_EQ(image.pixelColor(PixelOf(8 * 3600 + 1800), 32), QColor(0, 0, 255));  // level 2 over level 0
    EXPECT_EQ(image.pixelColor(PixelOf(8 * 3600 + 1800), 29), QColor(0, 0, 255));
    // y 36 is already below the band, while 29 and 32 are inside it.
    EXPECT_NE(image.pixelColor(PixelOf(8 * 3600 + 1800), 36), QColor(0, 0, 255));
    EXPECT_EQ(Segments()->GetSegments().value(1).size(), 1);  // the pair wholly before the day is skipped

    QList<CDateTimePair> none;
    // An empty list still causes one repaint, so segments drawn earlier do not stay on screen.
    slider->AddTime(none);
    EXPECT_EQ(counter.Count(1000), 1);

    slider->Reset();
    EXPECT_TRUE(Segments()->GetSegments().isEmpty());
}

// Neither end of this pair lies within the day, so a test that looked only for ends inside the
// range would drop it. The pixels next to both edges show that it fills the whole width.
TEST_F(TimeSliderTest, RecordingCoveringTheWholeRangeIsDrawn)
{
    slider->SetTimeRange(ChartTest::kPlainDay, ChartTest::kPlainDay);
    const QDate day = ChartTest::kPlainDay;
    QList<CDateTimePair> pairs{Pair(At(day.addDays(-1), 22), At(day.addDays(1), 2), 3, QColor(255, 0, 0))};
    slider->AddTime(pairs);
    Render();
    const QImage image = view->GetBuffer().toImage();
    EXPECT_EQ(image.pixelColor(PixelOf(0) + 1, 32), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(PixelOf(86400) - 1, 32), QColor(255, 0, 0));
}
}  // namespace
