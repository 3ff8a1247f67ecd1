// The multi-row time bar: rows, names and the pair store, per-row clearing, row clicks, the
// record-type filter popup and the popup placement beside an anchor.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <memory>

#include "BorderGeometry.h"
#include "ChartSeriesKinds.h"
#include "ChartTestSupport.h"
#include "ChartView.h"
#include "MultiTimeSlider.h"
#include "TextFit.h"
#include "TimeBarRules.h"
#include "TimeSliderFilterPopup.h"
#include "UiHelper.h"

namespace {
using ChartTest::At;
using ChartTest::Pair;
using ChartTest::UpdateCounter;

// 800 x 126: plot from 112 to 698 (587 pixels), rows 0 to 3 visible.
class MultiTimeSliderTest : public ChartTest::WidgetTest
{
protected:
    // The base runs first, so the pointer is parked before the window appears. With one day as the
    // range, the horizontal axis counts seconds from 0 to 86400, about 147 seconds a pixel.
    void SetUp() override
    {
        ChartTest::WidgetTest::SetUp();
        slider = std::make_unique<CMultiTimeSlider>(nullptr);
        slider->resize(800, 126);
        slider->show();
        view = slider->GetChartView();
        slider->SetTimeRange(day, day);
        QCoreApplication::sendPostedEvents();
    }
    void TearDown() override
    {
        // The slider must go before the base's TearDown, which fails the test when a window is
        // left.
        slider.reset();
        ChartTest::WidgetTest::TearDown();
    }
    // Delivers the event straight to the view and returns after it was handled, so a test can
    // check the result on the next line. The last argument is the button state after the event,
    // which is why a release passes NoButton there.
    void Send(QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pos), view->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &event);
    }
    void Click(const QPoint& pos)
    {
        Send(QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    }
    QList<CDateTimePair> Day(int fromHour, int toHour, int level = 1)
    {
        return {Pair(At(day, fromHour), At(day, toHour), level)};
    }
    // Adds up the segments over the level groups of one row. It reads the series, not the store
    // behind getTimeByName, and the two can differ: the series keeps duplicates and tags.
    int Segments(int row) const
    {
        int n = 0;
        for (const auto& level : slider->RowSeries().at(row)->GetSegments())
        {
            n += level.size();
        }
        return n;
    }

    const QDate day = ChartTest::kPlainDay;
    std::unique_ptr<CMultiTimeSlider> slider;
    CMultiChartView* view = nullptr;
};

TEST_F(MultiTimeSliderTest, NewBarSeriesAndRegistry)
{
    EXPECT_EQ(view->SeriesCount(), 20);
    EXPECT_EQ(slider->RowSeries().size(), 16);
    EXPECT_EQ(slider->GetZoomLevel(), 9);
    // Seventeen lines bound sixteen rows of 24 units: the first is at 28, the last at 28 + 24 x 16
    // = 412.
    EXPECT_EQ(view->GetSeries(16)->GetYValues().size(), 17);
    EXPECT_EQ(view->GetSeries(16)->GetYValues().last(), 412);
    const auto* images = static_cast<CImageSeries*>(view->GetSeries(CChartSeries::SERIES_IMAGE));
    ASSERT_EQ(images->GetImages().size(), 16);
    EXPECT_EQ(images->GetImages().at(15).y, 35 + 24 * 15);
    EXPECT_EQ(images->GetImages().at(0).pixmap.size(), QSize(12, 12));
    EXPECT_EQ(slider->getRange(), (QList<QDate>{day, day}));
    EXPECT_TRUE(CMultiTimeSlider::m_allMultiTimeSliders.contains(slider.get()));
    // Kept as an address to look up after the reset; it must not be dereferenced from then on.
    CMultiTimeSlider* raw = slider.get();
    slider.reset();
    EXPECT_FALSE(CMultiTimeSlider::m_allMultiTimeSliders.contains(raw));
}

TEST_F(MultiTimeSliderTest, RowCountMakesPopupsAndScrollsRows)
{
    slider->SetTimeSliderCount(2);
    // Two rows still have four popups, while six rows below have six: the count does not drop to
    // the number of rows.
    EXPECT_EQ(slider->GetFilterPopups().size(), 4);
    auto other = std::make_unique<CMultiTimeSlider>(nullptr);
    other->SetTimeSliderCount(6);
    EXPECT_EQ(other->GetFilterPopups().size(), 6);
    // Two rows past the fourth, so 2 x 24.
    EXPECT_EQ(other->GetChartView()->GetScrollBar()->maximum(), 48);
}

TEST_F(MultiTimeSliderTest, RowsOutsideTheNamesAreIgnored)
{
    slider->SetTimeSliderCount(2);
    slider->SetChartNames({"Cam 1", "Cam 2"});
    // The counter is a child of the view but lives on the stack. It leaves scope before TearDown
    // deletes the slider, so the view does not delete it a second time. Its constructor also
    // flushes the updates caused by the set-up lines above.
    UpdateCounter counter(view);
    QList<CDateTimePair> pairs = Day(1, 2);
    // Two names allow rows 0 and 1; row 2 is dropped without an update.
    slider->AddTime(pairs, 2);
    EXPECT_EQ(Segments(2), 0);
    EXPECT_EQ(counter.Total(), 0);

    // QMap runs in ascending key order, so rows 0 and 1 are filled before row 20 ends the call.
    // The update would come after the last row, hence none is counted although two rows have
    // changed.
    QMap<unsigned int, QList<CDateTimePair>> rows{{0, Day(1, 2)}, {1, Day(3, 4)}, {20, Day(5, 6)}};
    slider->AddTime(rows);
    EXPECT_EQ(Segments(0), 1);
    EXPECT_EQ(Segments(1), 1);
    EXPECT_EQ(counter.Total(), 0);  // stopped at row 20

    rows.remove(20);
    slider->AddTime(rows);
    // Type 1000 is QEvent::User. One update covers both rows.
    EXPECT_EQ(counter.Count(1000), 1);
}

// Compares the two places a pair goes to. Adding the two pairs twice gives 2 x 2 = 4 segments in
// the row series, but the store under the row's name keeps one: the tag of level 101 is skipped
// and the second copy of the other pair is a duplicate.
TEST_F(MultiTimeSliderTest, PairStoreSkipsTagsAndDuplicates)
{
    slider->SetTimeSliderCount(1);
    slider->SetChartNames({"Cam 1"});
    QList<CDateTimePair> pairs{Pair(At(day, 1), At(day, 2), 1), Pair(At(day, 3), At(day, 4), 101)};
    slider->AddTime(pairs, 0);
    slider->AddTime(pairs, 0);
    EXPECT_EQ(Segments(0), 4);  // tags are drawn
    const QList<CDateTimePair> stored = slider->getTimeByName("Cam 1");
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.at(0).m_startTime, At(day, 1));
    EXPECT_TRUE(slider->getTimeByName("nobody").isEmpty());

    // Takes the two tag segments out of the series and leaves the two of level 1; the store held
    // no tag, so it stays as it was.
    slider->RemoveTimeByTimeLevel(qKestrel::TIME_LEVEL_TAG, 0);
    EXPECT_EQ(Segments(0), 2);
    EXPECT_EQ(slider->getTimeByName("Cam 1").size(), 1);
}

TEST_F(MultiTimeSliderTest, ClearingOneRowKeepsTheOtherRows)
{
    slider->SetTimeSliderCount(2);
    slider->SetChartNames({"Cam 1", "Cam 2"});
    QMap<unsigned int, QList<CDateTimePair>> rows{{0, Day(1, 2)}, {1, Day(3, 4)}};
    slider->AddTime(rows);
    UpdateCounter counter(view);
    // Clears the row in both places, the drawn series and the store, and posts one update.
    slider->ClearTime(0);
    EXPECT_EQ(Segments(0), 0);
    EXPECT_EQ(Segments(1), 1);
    EXPECT_TRUE(slider->getTimeByName("Cam 1").isEmpty());
    EXPECT_EQ(slider->getTimeByName("Cam 2").size(), 1);
    EXPECT_EQ(counter.Count(1000), 1);

    // Rows run from 0 to 15, so 16 is the first one outside; the unchanged count shows that no
    // update is posted for it.
    slider->ClearTime(16);
    EXPECT_EQ(counter.Count(1000), 1);

    // Empties series and store but posts no update of type 1000, so the count stays at 1.
    slider->ClearAllTimeRectSeries();
    EXPECT_EQ(Segments(1), 0);
    EXPECT_TRUE(slider->getTimeByName("Cam 2").isEmpty());
    EXPECT_EQ(counter.Count(1000), 1);
}

TEST_F(MultiTimeSliderTest, ClickOnARowBandSeeksThatRow)
{
    slider->SetTimeSliderCount(2);
    slider->SetChartNames({"Cam 1", "Cam 2"});
    QMap<unsigned int, QList<CDateTimePair>> rows{{0, Day(0, 24)}, {1, Day(0, 24)}};
    slider->AddTime(rows);
    QCoreApplication::sendPostedEvents();
    QSignalSpy clicks(slider.get(), &CMultiTimeSlider::MouseClick);
    // Axis values are seconds from the start of the range; 43200 is noon, the middle of the plot.
    const int x = view->m_horizontalAxis.CalcPosValue(43200);
    // Row 0's band starts at 40 in axis units and the next row lies 24 further down; 3 pixels more
    // put the click inside the band.
    const int rowOneY = view->m_verticalAxis.CalcPosValue(40 + 24) + 3;
    Click(QPoint(x, rowOneY));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    const time_t t = clicks.at(0).at(1).value<time_t>();
    // A click can be no finer than one pixel, and 86400 / 587 is about 147.2 seconds, so the
    // tolerance is 148.
    EXPECT_NEAR(double(t - slider->GetRangeStart().toSecsSinceEpoch()), 43200, 148);

    // A drag that ends on row 0's band seeks row 0.
    view->setAttribute(Qt::WA_UnderMouse);
    const int rowZeroY = view->m_verticalAxis.CalcPosValue(40) + 3;
    Send(QEvent::MouseButtonPress, QPoint(x, rowZeroY), Qt::LeftButton, Qt::LeftButton);
    Send(QEvent::MouseMove, QPoint(x + 100, rowZeroY), Qt::NoButton, Qt::LeftButton);
    // Dragging to the right brings earlier time into view, so the axis minimum goes below the
    // start of the day.
    EXPECT_LT(view->m_horizontalAxis.GetMinimum(), 0);
    Send(QEvent::MouseButtonRelease, QPoint(x + 100, rowZeroY), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);

    // The signal goes out although row 7 has no name here: this call passes its values on without
    // the checks a real click meets.
    slider->toEmitMouseClick(7, 1234);
    ASSERT_EQ(clicks.count(), 3);
    EXPECT_EQ(clicks.at(2).at(1).value<time_t>(), 1234);
}

// Runs one bar through zoom, arrows, hover and drag in turn. Each part starts from the axis
// position the part before has left, so the order matters and the figures build on each other.
TEST_F(MultiTimeSliderTest, ZoomArrowsDragAndHoverFollowTheSingleRowBar)
{
    // A reference, so later reads see the axis as the slider moves it.
    CChartAxis& axis = view->m_horizontalAxis;
    auto span = [&axis] { return axis.GetMaximum() - axis.GetMinimum(); };
    auto wheel = [this](int delta) {
        // Wheel events go to the slider, while the mouse events of Send go to the view. A delta of
        // 120 is one notch of a common wheel.
        QWheelEvent event(QPointF(400, 60), view->mapToGlobal(QPointF(400, 60)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider.get(), &event);
    };
    // Zoom: level 9 is the widest the buttons and the wheel reach; the centre is kept.
    slider->OnSlotZoomIn();
    // OnSlotZoomIn lowers the level and widens the span, OnSlotZoomOut raises the level and
    // narrows it. At 9 the call changes nothing.
    EXPECT_EQ(slider->GetZoomLevel(), 9);
    wheel(-120);
    EXPECT_EQ(slider->GetZoomLevel(), 10);
    // Half the day around noon: 43200 - 43200 / 2 = 21600.
    EXPECT_EQ(axis.GetMinimum(), 21600);
    EXPECT_EQ(span(), 43200);
    for (int i = 0; i < 5; ++i)
    {
        slider->OnSlotZoomOut();
    }
    // Three steps lead from 10 to 13 and the other two have no effect. The span there is one hour,
    // so the minimum lies 1800 seconds before noon.
    EXPECT_EQ(slider->GetZoomLevel(), 13);
    EXPECT_EQ(axis.GetMinimum(), 43200 - 1800);
    wheel(120);
    EXPECT_EQ(slider->GetZoomLevel(), 12);
    EXPECT_EQ(span(), 7200);
    // The label interval follows the level: 7200 seconds are divided into twelve steps of 600.
    EXPECT_EQ(view->GetSeries(CChartSeries::SERIES_AXIS)->GetInterval(), 600);
    for (int i = 0; i < 5; ++i)
    {
        slider->OnSlotZoomIn();
    }
    EXPECT_EQ(slider->GetZoomLevel(), 9);
    EXPECT_EQ(span(), 86400);

    // Arrows: moves of 7200 s that stop at the limits and hold the play time until released.
    for (int i = 0; i < 20; ++i)
    {
        slider->MoveRight();
    }
    // Twenty moves are more than the limit allows; the last ones must keep the span instead of
    // pushing one end on.
    EXPECT_EQ(axis.GetMaximum(), slider->GetRightLimit());
    EXPECT_EQ(span(), 86400);
    EXPECT_TRUE(slider->IsDragging());
    // Ignored, since the arrows still hold the bar; the same call takes effect after
    // OnSlotReleaseMove.
    slider->OnPlayTime(At(day, 6));
    EXPECT_EQ(axis.GetMaximum(), slider->GetRightLimit());
    slider->OnSlotReleaseMove();
    slider->OnPlayTime(At(day, 6));
    // The play time sits in the middle of the view: 06:00 is 21600, less half a day gives -21600.
    EXPECT_EQ(axis.GetMinimum(), 6 * 3600 - 43200);
    EXPECT_EQ(view->GetMidText(), "2024-06-12 06:00:00");
    slider->MoveLeft();
    // One move of 7200 from -21600. The middle is then at -28800 + 43200 = 14400 seconds, which is
    // 04:00.
    EXPECT_EQ(axis.GetMinimum(), -28800);
    EXPECT_EQ(view->GetMidText(), "2024-06-12 04:00:00");
    for (int i = 0; i < 3; ++i)
    {
        slider->MoveLeft();
    }
    // Three moves would reach -28800 - 21600 = -50400; the left limit stops them at -43200, with
    // the start of the day in the middle.
    EXPECT_EQ(axis.GetMinimum(), -43200);
    EXPECT_EQ(view->GetMidText(), "2024-06-12 00:00:00");
    slider->OnSlotReleaseMove();
    slider->OnPlayTime(At(day, 12));
    // The hover and drag figures below count from an axis that starts at 0, so a wrong start ends
    // the test here.
    ASSERT_EQ(axis.GetMinimum(), 0);
    QCoreApplication::sendPostedEvents();

    // Hover: the clock time under the pointer.
    const int y = view->m_verticalAxis.CalcPosValue(40) + 3;
    const auto* mouseText = static_cast<CMouseTextSeries*>(view->GetSeries(CChartSeries::SERIES_MOUSETEXT));
    Send(QEvent::MouseMove, QPoint(112 + 100, y), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(mouseText->m_text, "04:05:18");  // 100 of 587 pixels: 14718.9 s

    // Drag: the view follows the pointer and stops at the left limit.
    view->setAttribute(Qt::WA_UnderMouse);
    Send(QEvent::MouseButtonPress, QPoint(112 + 100, y), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(view->cursor().shape(), Qt::OpenHandCursor);
    Send(QEvent::MouseMove, QPoint(112 + 200, y), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(axis.GetMinimum(), -14719);  // truncate(200 * 86400 / 587 - 14718)
    EXPECT_EQ(span(), 86400);
    // The middle of the dragged view: -14719 + 43200 = 28481 seconds after midnight.
    EXPECT_EQ(view->GetMidText(), "2024-06-12 07:54:41");
    Send(QEvent::MouseMove, QPoint(112 + 580, y), Qt::NoButton, Qt::LeftButton);
    // The pointer alone would ask for about 85369 - 14718 = 70651 seconds before midnight; the
    // limit cuts that to -43200 and the span stays a day.
    EXPECT_EQ(axis.GetMinimum(), -43200);
    EXPECT_EQ(axis.GetMaximum(), 43200);
    Send(QEvent::MouseButtonRelease, QPoint(112 + 580, y), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_NE(view->cursor().shape(), Qt::OpenHandCursor);
    // The release blanks the hover text with one space, not with an empty string.
    EXPECT_EQ(mouseText->m_text, " ");
}

// The current time above the play head and the hour labels both read: the labels it would cover
// are left out, the others stay, and all come back without a current time.
TEST_F(MultiTimeSliderTest, HourLabelsKeepClearOfTheCurrentTime)
{
    slider->OnPlayTime(At(day, 12));
    // The text rectangle and the drawn labels are read after a render, so it has to come after the
    // play time is set and again after the text is cleared.
    view->RepaintPixmap();
    const QRect current = view->MidTextRect();
    // An empty rectangle would let the loop below pass without testing anything.
    ASSERT_FALSE(current.isEmpty());
    const auto* axis = static_cast<CAxisSeries*>(view->GetSeries(CChartSeries::SERIES_AXIS));
    const int withTime = axis->DrawnLabels().size();
    // Keeps the loop from passing just because nearly all labels were left out.
    EXPECT_GE(withTime, 8);
    for (const QRect& label : axis->DrawnLabels())
    {
        EXPECT_TRUE(TimeBar::LabelClearOfHover(label, current)) << label.x() << " runs into the current time";
    }
    view->SetMidText(QString());
    view->RepaintPixmap();
    // With the current time gone, the labels it displaced must return, so the number has to grow,
    // not just stay equal.
    EXPECT_GT(axis->DrawnLabels().size(), withTime);
}

TEST_F(MultiTimeSliderTest, HourLabelsAtThePlotsEndsStayOverThePlotAndClearOfTheirNeighbours)
{
    // From the widest bar the pages give to one whose end labels, moved over the plot, would touch
    // their neighbours.
    view->SetMidText(QString());
    const auto* axis = static_cast<CAxisSeries*>(view->GetSeries(CChartSeries::SERIES_AXIS));
    for (const int width : {800, 760, 720, 680, 640})
    {
        slider->resize(width, 126);
        // Delivers what the resize has posted before the render, so the labels belong to the new
        // width.
        QCoreApplication::sendPostedEvents();
        view->RepaintPixmap();
        // At least two labels are needed: the checks below index the second and the last but one.
        ASSERT_GE(axis->DrawnLabels().size(), 2) << width;
        // The plot's ends in pixels come from the axis itself, so the limits follow the width
        // under test.
        const int left = view->m_horizontalAxis.CalcPosValue(view->m_horizontalAxis.GetMinimum());
        const int right = view->m_horizontalAxis.CalcPosValue(view->m_horizontalAxis.GetMaximum());
        for (const QRect& label : axis->DrawnLabels())
        {
            EXPECT_GE(label.left(), left) << width << ": a label runs left of the plot, under the bar's arrow";
            EXPECT_LE(label.right(), right) << width << ": a label runs right of the plot, under the bar's arrow";
        }
        const QVector<QRect>& drawn = axis->DrawnLabels();
        // right() is the last column inside a rectangle, so the strict comparison allows labels
        // side by side but no shared column.
        EXPECT_LT(drawn.at(0).right(), drawn.at(1).left()) << width << ": the first label runs into the next";
        EXPECT_LT(drawn.at(drawn.size() - 2).right(), drawn.back().left())
            << width << ": the last label runs into the one before";
    }
}

TEST_F(MultiTimeSliderTest, HeaderClickNeverSeeksARowScrolledAway)
{
    slider->SetTimeSliderCount(6);
    slider->SetChartNames({"1", "2", "3", "4", "5", "6"});
    QMap<unsigned int, QList<CDateTimePair>> rows;
    for (unsigned row = 0; row < 6; ++row)
    {
        rows.insert(row, Day(0, 24));
    }
    slider->AddTime(rows);
    view->GetScrollBar()->setValue(24);  // row 0 lies under the header now
    QCoreApplication::sendPostedEvents();
    QSignalSpy clicks(slider.get(), &CMultiTimeSlider::MouseClick);
    const int x = view->m_horizontalAxis.CalcPosValue(43200);
    // Row 0's band of 28 to 52 is scrolled up to about 4 to 28, so y 18 lies on it by position.
    // The header covers that part, and the click must not seek.
    Click(QPoint(x, 18));
    EXPECT_EQ(clicks.count(), 0);
    // CalcPosValue takes the scrolled axis into account, so row 1 keeps its axis value of 40 + 24
    // and the click lands where the row is now drawn.
    Click(QPoint(x, view->m_verticalAxis.CalcPosValue(40 + 24) + 3));
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
}

// Walks one popup through its states: entries added, OK, Cancel, the box for all, and clearing. OK
// sends the checked levels and the slider hands them to the row's series; Cancel leaves the series
// alone.
TEST_F(MultiTimeSliderTest, FilterPopupAppliesAndRestoresLevels)
{
    slider->SetTimeSliderCount(1);
    slider->SetChartNames({"Cam 1"});
    slider->AddTimeLevel(0, QIcon(), "Motion", 1);
    slider->AddTimeLevel(0, QIcon(), "Alarm", 2);
    slider->AddTimeLevel(0, QIcon(), "Manual", 3);
    // Row 9 lies outside the single row set up here, and the call has to pass without effect.
    slider->AddTimeLevel(9, QIcon(), "nowhere", 3);
    CTimeSliderFilterPopup* popup = slider->GetFilterPopups().at(0);
    EXPECT_FALSE(popup->IsEmpty());
    EXPECT_TRUE(slider->GetFilterPopups().at(1)->IsEmpty());
    EXPECT_EQ(popup->GetAllBox()->checkState(), Qt::Checked);
    // Two columns from form row 1 on: label, field, label.
    struct Place
    {
        int level;
        int row;
        QFormLayout::ItemRole role;
    };
    for (const Place& place : {Place{1, 1, QFormLayout::LabelRole}, Place{2, 1, QFormLayout::FieldRole},
                               Place{3, 2, QFormLayout::LabelRole}})
    {
        // Neither start value is an expected place, so an entry missing from the form cannot pass
        // by chance.
        int row = -1;
        QFormLayout::ItemRole role = QFormLayout::SpanningRole;
        popup->GetFormLayout()->getWidgetPosition(popup->GetEntry(place.level), &row, &role);
        EXPECT_EQ(row, place.row) << place.level;
        EXPECT_EQ(role, place.role) << place.level;
    }

    popup->GetEntry(2)->setChecked(false);
    // One of three entries is off, so the box for all shows the mixed state.
    EXPECT_EQ(popup->GetAllBox()->checkState(), Qt::PartiallyChecked);
    QSignalSpy filter(popup, &CTimeSliderFilterPopup::SignalFilter);
    popup->OnClickOkBtn();
    ASSERT_EQ(filter.count(), 1);
    QList<int> levels = filter.at(0).at(0).value<QList<int>>();
    // The order of the levels is not part of what is tested, so both lists are sorted before the
    // comparison.
    std::sort(levels.begin(), levels.end());
    EXPECT_EQ(levels, (QList<int>{1, 3}));
    QList<int> shown = slider->RowSeries().at(0)->GetShowLevel();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (QList<int>{1, 3}));

    popup->GetEntry(3)->setChecked(false);
    popup->GetEntry(2)->setChecked(true);
    popup->OnClickCancelBtn();
    EXPECT_TRUE(popup->GetEntry(1)->isChecked());
    EXPECT_TRUE(popup->GetEntry(2)->isChecked());
    EXPECT_TRUE(popup->GetEntry(3)->isChecked());
    // Cancel has changed the boxes, yet the row still shows the two levels applied with OK.
    EXPECT_EQ(slider->RowSeries().at(0)->GetShowLevel().size(), 2);

    popup->GetAllBox()->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(popup->GetEntry(1)->isChecked());
    // The mixed state comes from the entries. Set on the box itself, it turns into Checked and
    // checks the entries too.
    popup->GetAllBox()->setCheckState(Qt::PartiallyChecked);
    EXPECT_EQ(popup->GetAllBox()->checkState(), Qt::Checked);
    EXPECT_TRUE(popup->GetEntry(3)->isChecked());

    slider->ClearAllTimeLevel();
    EXPECT_TRUE(popup->IsEmpty());
    EXPECT_TRUE(popup->GetEntries().isEmpty());
}

TEST_F(MultiTimeSliderTest, MenuIconOpensTheRowPopup)
{
    slider->SetTimeSliderCount(2);
    slider->AddTimeLevel(0, QIcon(), "Motion", 1);
    QCoreApplication::sendPostedEvents();
    // x 85 falls on the menu icon, which starts at x 80 and is 12 pixels wide; 35 is the icon's
    // top in row 0, and 2 pixels more are inside it.
    Click(QPoint(85, view->m_verticalAxis.CalcPosValue(35 + 24) + 2));  // row 1: empty popup
    EXPECT_FALSE(slider->GetFilterPopups().at(1)->isVisible());
    Click(QPoint(85, view->m_verticalAxis.CalcPosValue(35) + 2));
    CTimeSliderFilterPopup* popup = slider->GetFilterPopups().at(0);
    // Later steps use the popup as an open one, so the test stops if it did not open.
    ASSERT_TRUE(popup->isVisible());

    // A press outside closes the popup as Cancel does, and the press is not delivered again.
    QSignalSpy filter(popup, &CTimeSliderFilterPopup::SignalFilter);
    popup->GetEntry(1)->setChecked(false);
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(popup->isVisible());
    // The position is in the popup's own coordinates; 20 pixels past its width is outside, though
    // the event still goes to the popup.
    QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, QPoint(popup->width() + 20, 5));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(popup->testAttribute(Qt::WA_NoMouseReplay));
    EXPECT_TRUE(popup->GetEntry(1)->isChecked());

    // Escape closes it as Cancel does too.
    popup->show();
    popup->GetEntry(1)->setChecked(false);
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(popup->GetEntry(1)->isChecked());
    // The spy has watched since before the first press, so this covers both ways of closing:
    // neither applies a filter.
    EXPECT_EQ(filter.count(), 0);
}

TEST_F(MultiTimeSliderTest, LongRowNameEndsBeforeTheNameColumnSeparator)
{
    slider->SetTimeSliderCount(1);
    // Renders the same bar with other names and returns a shot of it. Name and blank differ in
    // nothing else, so a differing pixel belongs to the name.
    auto render = [this](const QStringList& names) {
        slider->SetChartNames(names);
        slider->RepaintTimeSlider();
        QCoreApplication::sendPostedEvents();
        return view->grab().toImage();
    };
    const QString longName = QStringLiteral("Entrance North Camera 02 (main stream) WWWWWWWWWWWW");
    const QImage named = render({longName});
    const QImage blank = render({QString()});
    ASSERT_EQ(named.size(), blank.size());
    // Row 0's band: the name is drawn in its column (x 5 to 70), and nothing of it reaches the
    // separator at x 72, the menu icon at x 80 or the plot from x 112 on.
    auto differs = [&](int left, int right, int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
        {
            for (int x = left; x <= right; ++x)
            {
                if (named.pixel(x, y) != blank.pixel(x, y))
                {
                    return true;
                }
            }
        }
        return false;
    };
    // Row 0 lies between 28 and 52 on the axis; one pixel less at either end keeps the row's
    // border lines out.
    const int top = view->m_verticalAxis.CalcPosValue(28) + 1;
    const int bottom = view->m_verticalAxis.CalcPosValue(52) - 1;
    // With an empty range differs() returns false, and the last check would pass without looking
    // at a pixel.
    ASSERT_LT(top, bottom);
    EXPECT_TRUE(differs(5, 70, top, bottom));
    EXPECT_FALSE(differs(71, view->m_plotRect.left() + 20, top, bottom));
}

TEST(FilterPopupTest, AmpersandsShowLiterally)
{
    CTimeSliderFilterPopup popup(nullptr);
    popup.AddFilter(QIcon(), "A&B", 1);
    popup.AddFilter(QIcon(), "A&B&C", 2);
    EXPECT_EQ(popup.GetEntry(1)->text(), "A&&B");
    EXPECT_EQ(popup.GetEntry(2)->text(), "A&&B&C");
}

// Placement on one fake screen of 1000 x 800, available down to y 760.
class BorderGeometryTest : public ChartTest::WidgetTest
{
protected:
    void SetUp() override
    {
        ChartTest::WidgetTest::SetUp();
        // The source is set for the whole process, so it has to be taken back in TearDown or later
        // tests would be placed on this screen.
        qKestrel::SetScreenGeometrySource([]() {
            return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)}};
        });
        popup = std::make_unique<CTimeSliderFilterPopup>(nullptr);
        popup->resize(200, 150);
    }
    void TearDown() override
    {
        // The popup goes while its screen still exists and before the base looks for windows left
        // over.
        popup.reset();
        qKestrel::SetScreenGeometrySource({});
        ChartTest::WidgetTest::TearDown();
    }
    std::unique_ptr<CTimeSliderFilterPopup> popup;
};

TEST_F(BorderGeometryTest, BelowAboveAndPulledLeft)
{
    // The size is read back, as the popup's layout may not allow exactly 200 x 150.
    const int w = popup->width();
    const int h = popup->height();
    // There is room below, so the popup starts at the anchor's last row: 100 + 2 - 1 = 101.
    EXPECT_EQ(qKestrel::GetBorderAvailableGeometry(QRect(100, 100, 2, 2), popup.get()).topLeft(), QPoint(100, 101));
    // From y 701 a popup 150 high would end past the available 760, so it goes above and starts at
    // 700 - 150 = 550.
    EXPECT_EQ(qKestrel::GetBorderAvailableGeometry(QRect(100, 700, 2, 2), popup.get()).topLeft(), QPoint(100, 700 - h));
    // From x 950 a popup 200 wide would pass the screen's edge at 1000, so it is pulled left to
    // 999 - 200 = 799.
    EXPECT_EQ(qKestrel::GetBorderAvailableGeometry(QRect(950, 100, 2, 2), popup.get()).topLeft(), QPoint(999 - w, 101));
}

// A popup opened for the first time is placed by the size it shows with, not by its size before.
TEST_F(BorderGeometryTest, AFreshPopupIsPlacedByItsShownSize)
{
    // Runs once as a window of its own and once as a child, since both must be placed by the same
    // size.
    for (const bool child : {false, true})
    {
        // The owner is declared first, so the popup is destroyed before it and the owner does not
        // delete an object on the stack.
        QWidget owner;
        CTimeSliderFilterPopup fresh(child ? &owner : nullptr);
        fresh.AddFilter(QIcon(), "Motion", 1);
        fresh.AddFilter(QIcon(), "Alarm", 2);
        fresh.AddFilter(QIcon(), "Manual", 3);
        const QRect anchor(990, 700, 2, 2);
        // Asked before show(), when the popup has not yet taken its final size; a placement by the
        // old size would miss the edges checked below.
        const QPoint placed = qKestrel::GetBorderAvailableGeometry(anchor, &fresh).topLeft();
        fresh.move(placed);
        fresh.show();
        const QRect shown(placed, fresh.size());
        // The popup's top is 700 less its height, so its last row is 699, whatever the height.
        EXPECT_EQ(shown.bottom(), anchor.top() - 1) << child;  // right above the anchor
        // The left edge is 999 less the width, so the last column is 998.
        EXPECT_EQ(shown.right(), 998) << child;                // pulled left to the screen's edge
        fresh.hide();
    }
}
}  // namespace

namespace {
// The font comes by value, so the caller's base font keeps its size.
QFont AtFloor(QFont font)
{
    font.setPointSizeF(qKestrel::kTextFitFloorPoints);
    return font;
}
}  // namespace

// A row name of our own ("Window01" in each language) shows whole in the name column where a
// smaller font, down to the fitting's floor, holds it; only a longer one is elided.
TEST(MultiTimeSliderRowNames, ANameTooWideTakesASmallerFontDownToTheFloor)
{
    // The name column of x 5 to 70, both ends included, is 66 pixels wide.
    const int across = 66;
    QFont base(QStringLiteral("Liberation Sans"));
    base.setPointSizeF(9);
    struct Row
    {
        const char* what;
        QString name;
    };
    const Row rows[] = {
        {"fits_at_its_font", QStringLiteral("Window01")},
        {"greek_wider_than_the_column", QString::fromUtf8("Παράθυρο01")},
        {"too_long_even_at_the_floor", QStringLiteral("A window name far wider than the column")},
    };
    // The widths depend on the fonts of the machine, so the branch is chosen by measuring, not by
    // the row's label. A name that fits must keep its font, one that fits at the floor must shrink
    // just enough, and a longer one must stop at the floor.
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        const QFont font = FittedRowNameFont(base, row.name, across);
        const int wide = QFontMetrics(base).horizontalAdvance(row.name);
        const int fitted = QFontMetrics(font).horizontalAdvance(row.name);
        if (wide <= across)
        {
            // The whole font is compared: a name that fits must not change it in other ways
            // either.
            EXPECT_EQ(font, base);
        }
        else if (QFontMetrics(AtFloor(base)).horizontalAdvance(row.name) <= across)
        {
            EXPECT_LT(font.pointSizeF(), base.pointSizeF());
            EXPECT_LE(fitted, across);
            // The largest half-point size that fits.
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.5);
            // If the fitted size is one step below the base, this measures the base itself, which
            // the first branch has already found too wide.
            EXPECT_GT(QFontMetrics(larger).horizontalAdvance(row.name), across);
        }
        else
        {
            // The name is still too wide here; the font must not go below the floor to make it
            // fit.
            EXPECT_DOUBLE_EQ(font.pointSizeF(), qKestrel::kTextFitFloorPoints);
        }
    }
    // The Greek name is the case that shows it: wider than the column at the bar's font.
    EXPECT_GT(QFontMetrics(base).horizontalAdvance(rows[1].name), across);
    EXPECT_LE(QFontMetrics(FittedRowNameFont(base, rows[1].name, across)).horizontalAdvance(rows[1].name), across);
}
