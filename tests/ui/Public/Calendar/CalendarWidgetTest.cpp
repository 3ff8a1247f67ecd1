/*
 * Drives a complete calendar widget with keys, mouse drags, wheel turns and typed digits, then
 * compares its dates, page and signals with what is expected. Most tests start from one fixture
 * whose calendar has 13 March 2024 selected, and the typed-date tests add a German locale to it.
 * The widget keeps a selected date and a current date: keys move both, while paging moves only the
 * current one. Signal spies are created after the set-up steps, so they count only what the test
 * itself causes. The last test covers the label that draws a date and owns a pop-up calendar.
 */
#include "CalendarTestSupport.h"

#include "Calendar/CalendarLabel.h"
#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarWidget.h"

#include "TestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QDateTime>
#include <QSignalSpy>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {
using CalendarTest::MoveToDay;
using CalendarTest::PressDay;
using CalendarTest::ReleaseDay;
using CalendarTest::WidgetTest;

class CalendarWidgetTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // With weeks starting on Sunday, the grid of March 2024 runs from 25 February to 6 April,
        // so the tests can reach days of both neighbouring months without paging.
        calendar.SetSelectedDate(QDate(2024, 3, 13));
    }

    QDate Current() const { return calendar.GetCurrentDate(); }

    CCalendarWidget calendar;
};

struct KeyCase
{
    const char* name;
    QDate start;
    Qt::Key key;
    QDate expected;
};

// Takes the parameter through WithParamInterface because WidgetTest already derives from
// testing::Test, and TestWithParam would bring in that base a second time.
class CalendarKeyTest : public WidgetTest, public testing::WithParamInterface<KeyCase>
{
};

TEST_P(CalendarKeyTest, KeysMoveTheDateAcrossMonthsAndYears)
{
    CCalendarWidget calendar;
    calendar.SetSelectedDate(GetParam().start);
    QSignalSpy pages(&calendar, &CCalendarWidget::CurrentPageChanged);
    QSignalSpy changed(&calendar, &CCalendarWidget::SignalDateChanged);
    // Keys go to the view, the part of the calendar that handles them.
    QTest::keyClick(calendar.View(), GetParam().key);
    EXPECT_EQ(GetParam().expected, calendar.SelectedDate());
    EXPECT_EQ(GetParam().expected, calendar.GetCurrentDate());
    EXPECT_EQ(GetParam().expected.year(), calendar.YearShown());
    EXPECT_EQ(GetParam().expected.month(), calendar.MonthShown());
    EXPECT_EQ(1, changed.count());
    // Comparing the month alone is enough, since none of the cases moves by a whole year. Down
    // from 26 February lands on 4 March and turns the page once; Home stays in March and turns
    // none.
    const bool otherMonth = GetParam().expected.month() != GetParam().start.month();
    EXPECT_EQ(otherMonth ? 1 : 0, pages.count());
}

// Page Up and Page Down keep the day where the target month has it and otherwise take its last
// day: 31 March goes back to 29 February 2024, while 31 December goes on to 31 January.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalendarKeyTest,
    testing::Values(KeyCase{"right_past_month_end", QDate(2024, 1, 31), Qt::Key_Right, QDate(2024, 2, 1)},
                    KeyCase{"left_past_year_start", QDate(2024, 1, 1), Qt::Key_Left, QDate(2023, 12, 31)},
                    KeyCase{"down_a_week", QDate(2024, 2, 26), Qt::Key_Down, QDate(2024, 3, 4)},
                    KeyCase{"up_a_week", QDate(2024, 3, 4), Qt::Key_Up, QDate(2024, 2, 26)},
                    KeyCase{"page_down_into_next_year", QDate(2024, 12, 31), Qt::Key_PageDown, QDate(2025, 1, 31)},
                    KeyCase{"page_up_to_short_month", QDate(2024, 3, 31), Qt::Key_PageUp, QDate(2024, 2, 29)},
                    KeyCase{"home", QDate(2024, 3, 13), Qt::Key_Home, QDate(2024, 3, 1)},
                    KeyCase{"end", QDate(2024, 2, 13), Qt::Key_End, QDate(2024, 2, 29)}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(CalendarWidgetTest, NoSelectionIgnoresKeysAndClicks)
{
    calendar.SetSelectionMode(CCalendarWidget::NoSelection);
    QSignalSpy clicked(&calendar, &CCalendarWidget::clicked);
    QTest::keyClick(calendar.View(), Qt::Key_Right);
    PressDay(&calendar, QDate(2024, 3, 20));
    ReleaseDay(&calendar, QDate(2024, 3, 20));
    EXPECT_EQ(QDate(2024, 3, 13), calendar.SelectedDate());
    EXPECT_EQ(0, clicked.count());
    // The navigator, which takes the typed dates, is attached to no widget in this mode, so typing
    // cannot change the date either.
    EXPECT_EQ(nullptr, calendar.Navigator()->widget());
}

TEST_F(CalendarWidgetTest, ClickOnADaySelectsItAndReportsIt)
{
    QSignalSpy clicked(&calendar, &CCalendarWidget::clicked);
    QSignalSpy range(&calendar, &CCalendarWidget::SignalSelectDate);
    QSignalSpy selection(&calendar, &CCalendarWidget::SelectionChanged);
    PressDay(&calendar, QDate(2024, 3, 20));
    ReleaseDay(&calendar, QDate(2024, 3, 20));
    EXPECT_EQ(QDate(2024, 3, 20), calendar.SelectedDate());
    ASSERT_EQ(1, clicked.count());
    EXPECT_EQ(QDate(2024, 3, 20), clicked.at(0).at(0).toDate());
    ASSERT_EQ(1, range.count());
    // The second argument is the end of the range; for a single click it is the clicked day.
    EXPECT_EQ(QDate(2024, 3, 20), range.at(0).at(1).toDate());
    EXPECT_EQ(1, selection.count());
    // A neighbouring month's day moves the page there.
    PressDay(&calendar, QDate(2024, 4, 2));
    // The cell is looked up again here, so the release finds 2 April even if the press has already
    // turned the page.
    ReleaseDay(&calendar, QDate(2024, 4, 2));
    EXPECT_EQ(QDate(2024, 4, 2), calendar.SelectedDate());
    EXPECT_EQ(4, calendar.MonthShown());
}

TEST_F(CalendarWidgetTest, RangeModeReportsTheDraggedDaysInOrder)
{
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy range(&calendar, &CCalendarWidget::SignalSelectDate);
    QSignalSpy clicked(&calendar, &CCalendarWidget::clicked);
    PressDay(&calendar, QDate(2024, 3, 3));
    // Dragging backwards: the press is on the later day, yet the range is reported with the
    // earlier day first.
    MoveToDay(&calendar, QDate(2024, 3, 1));
    ReleaseDay(&calendar, QDate(2024, 3, 1));
    ASSERT_EQ(1, range.count());
    EXPECT_EQ(QDate(2024, 3, 1), range.at(0).at(0).toDate());
    EXPECT_EQ(QDate(2024, 3, 3), range.at(0).at(1).toDate());
    ASSERT_EQ(1, clicked.count());
    // The click reports the day of the release, not the day of the press.
    EXPECT_EQ(QDate(2024, 3, 1), clicked.at(0).at(0).toDate());
    // A dragged range is kept apart from the selected date, which does not move.
    EXPECT_EQ(QDate(2024, 3, 13), calendar.SelectedDate());
    QDate begin;
    QDate end;
    calendar.GetSelectedDate(begin, end);
    EXPECT_EQ(QDate(2024, 3, 1), begin);
    EXPECT_EQ(QDate(2024, 3, 3), end);
    // 1 and 2 March end one week row and 3 March starts the next, so a count of 3 shows that the
    // days between are selected and not the rectangle between two corners.
    EXPECT_EQ(3, calendar.View()->selectionModel()->selectedIndexes().size());
}

TEST_F(CalendarWidgetTest, DragIntoTheNextMonthEndsAtTheLastShownDay)
{
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy range(&calendar, &CCalendarWidget::SignalSelectDate);
    PressDay(&calendar, QDate(2024, 3, 28));
    MoveToDay(&calendar, QDate(2024, 3, 31));
    // 2 April is visible in March's grid but belongs to another month, so the range stays at 31
    // March, where the previous move left it.
    MoveToDay(&calendar, QDate(2024, 4, 2));
    ReleaseDay(&calendar, QDate(2024, 4, 2));
    ASSERT_EQ(1, range.count());
    EXPECT_EQ(QDate(2024, 3, 28), range.at(0).at(0).toDate());
    EXPECT_EQ(QDate(2024, 3, 31), range.at(0).at(1).toDate());
    // Upwards over another month: only the pressed day.
    range.clear();
    PressDay(&calendar, QDate(2024, 3, 10));
    MoveToDay(&calendar, QDate(2024, 3, 5));
    // Releasing over February drops the earlier move to 5 March as well, leaving the pressed day
    // as both ends.
    ReleaseDay(&calendar, QDate(2024, 2, 27));
    ASSERT_EQ(1, range.count());
    EXPECT_EQ(QDate(2024, 3, 10), range.at(0).at(0).toDate());
    EXPECT_EQ(QDate(2024, 3, 10), range.at(0).at(1).toDate());
}

TEST_F(CalendarWidgetTest, SelectedRangeIsStoredAsGiven)
{
    calendar.SetSelectionMode(CCalendarWidget::MultiSelection);
    QSignalSpy range(&calendar, &CCalendarWidget::SignalSelectDate);
    calendar.SetSelectedDate(QDate(2024, 5, 10), QDate(2024, 5, 12));
    EXPECT_EQ(QDate(2024, 5, 10), calendar.SelectedDate());
    EXPECT_EQ(5, calendar.MonthShown());
    EXPECT_EQ(3, calendar.View()->selectionModel()->selectedIndexes().size());
    // Unlike a drag, a range set from code is not put in order: it is returned as given, and with
    // its end before its begin it highlights no cell.
    calendar.SetSelectedDate(QDate(2024, 5, 12), QDate(2024, 5, 10));
    QDate begin;
    QDate end;
    calendar.GetSelectedDate(begin, end);
    EXPECT_EQ(QDate(2024, 5, 12), begin);
    EXPECT_EQ(QDate(2024, 5, 10), end);
    EXPECT_TRUE(calendar.View()->selectionModel()->selectedIndexes().isEmpty());
    // Ranges set from code are not announced; the signal is for the user's own selection.
    EXPECT_EQ(0, range.count());
    // A range over years selects only what the grid shows from its begin on (1 January 2000 is a
    // Saturday: six December days precede it).
    calendar.SetSelectedDate(QDate(2000, 1, 1), QDate(2090, 1, 1));
    // The 31 days of January and the 5 days of February that fill the last rows: 36.
    EXPECT_EQ(36, calendar.View()->selectionModel()->selectedIndexes().size());
}

TEST_F(CalendarWidgetTest, DayTicksAreCountedAndTheSmallestKindWins)
{
    const QDate day(2024, 3, 20);
    calendar.SetDayTick(day, 2);
    calendar.SetDayTick(day, 0);
    // The same kind is added twice on purpose: ticks are counted, so the day now has two of kind 0
    // and one of kind 2.
    calendar.SetDayTick(day, 0);
    EXPECT_EQ(0, calendar.GetDayTickType(day));
    EXPECT_EQ(2, calendar.DayTicks(0).size());
    // Takes away a single tick of the smallest kind present, so kind 0 falls from two to one and
    // kind 2 is untouched.
    calendar.RemoveDayTick(day);
    EXPECT_EQ(1, calendar.DayTicks(0).size());
    calendar.RemoveAllDayTick(0);
    // With kind 0 gone, the next smallest kind shows through.
    EXPECT_EQ(2, calendar.GetDayTickType(day));
    // Clearing a kind that has no ticks left is allowed.
    calendar.RemoveAllDayTick(0);
    calendar.RemoveDayTick(day);
    EXPECT_FALSE(calendar.IsHasDayTick(day));
    // -1 means no tick, since 0 is a kind of its own.
    EXPECT_EQ(-1, calendar.GetDayTickType(day));
    EXPECT_EQ(QColor(250, 90, 55), calendar.GetColorByTickType(3));
    // Kind 3 still has a colour; 4 is past the last and gives an invalid one.
    EXPECT_FALSE(calendar.GetColorByTickType(4).isValid());
}

TEST_F(CalendarWidgetTest, TickIsDrawnInTheCellCorner)
{
    const QDate ticked(2024, 3, 20);
    const QDate plain(2024, 3, 21);
    calendar.SetDayTick(ticked, 1);
    calendar.SetDayTick(QDate(2024, 4, 3), 0);
    // The image is a snapshot, so the ticks have to be set before it is taken. Grabbing renders
    // the viewport without the calendar being shown.
    const QImage image = calendar.View()->viewport()->grab().toImage();
    auto corner = [&](const QDate& date) {
        int row = -1;
        int column = -1;
        calendar.Model()->CellForDate(date, &row, &column);
        // visualRect is relative to the viewport, the same origin as the grabbed image, so its
        // corners serve as pixel positions.
        const QRect rect = calendar.View()->visualRect(calendar.Model()->index(row, column));
        return image.pixelColor(rect.right() - 1, rect.bottom() - 1);
    };
    EXPECT_EQ(QColor(250, 90, 55), corner(ticked));
    EXPECT_NE(QColor(250, 90, 55), corner(plain));
    // A day of the neighbouring month shows its tick too.
    EXPECT_EQ(QColor(250, 90, 55), corner(QDate(2024, 4, 3)));
}

TEST_F(CalendarWidgetTest, AllSevenDayColumnsAreFullyVisible)
{
    calendar.show();
    // Lets the show and layout events run before the geometry is read.
    QCoreApplication::processEvents();
    CCalendarView* view = calendar.View();
    const QRect viewport = view->viewport()->rect();
    int right = 0;
    for (int column = 0; column < 7; ++column)
    {
        EXPECT_EQ(25, view->horizontalHeader()->sectionSize(column)) << "column " << column;
        // Starts at row 0, so the day name row is checked along with the weeks.
        for (int row = 0; row < calendar.Model()->rowCount(); ++row)
        {
            const QRect cell = view->visualRect(calendar.Model()->index(row, column));
            EXPECT_TRUE(viewport.contains(cell)) << "row " << row << " column " << column << " cell x " << cell.x()
                                                 << " width " << cell.width() << " viewport " << viewport.width();
            right = qMax(right, cell.right());
        }
    }
    // QRect::right() is the last pixel inside the rectangle: seven columns of 25 pixels cover 0 to
    // 174.
    EXPECT_EQ(7 * 25 - 1, right);
    calendar.hide();
}

TEST_F(CalendarWidgetTest, PagingStepsMonthsAndStopsAtTheBounds)
{
    calendar.SetSelectedDate(QDate(2024, 1, 31));
    QSignalSpy pages(&calendar, &CCalendarWidget::CurrentPageChanged);
    calendar.ShowNextMonth();
    ASSERT_EQ(1, pages.count());
    EXPECT_EQ(2024, pages.at(0).at(0).toInt());
    EXPECT_EQ(2, pages.at(0).at(1).toInt());
    // February has no 31st, so the current date drops to the 29th, while the selected date stays
    // on 31 January.
    EXPECT_EQ(QDate(2024, 2, 29), Current());
    EXPECT_EQ(QDate(2024, 1, 31), calendar.SelectedDate());

    calendar.SetDateRange(QDate(2023, 6, 1), QDate(2024, 8, 15));
    auto* nextYear = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextyear"));
    auto* prevMonth = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth"));
    ASSERT_NE(nullptr, nextYear);
    ASSERT_NE(nullptr, prevMonth);
    EXPECT_TRUE(nextYear->isEnabled());
    // A year on from February 2024 would pass the maximum, so the page stops at August 2024 and
    // the current date at the bound itself.
    nextYear->click();
    EXPECT_EQ(8, calendar.MonthShown());
    EXPECT_EQ(2024, calendar.YearShown());
    EXPECT_EQ(QDate(2024, 8, 15), Current());
    // On the page of the maximum there is nothing further to go to, so the button is disabled; the
    // page of the minimum does the same to the previous-month button.
    EXPECT_FALSE(nextYear->isEnabled());
    calendar.SetCurrentPage(2023, 6);
    EXPECT_FALSE(prevMonth->isEnabled());
    EXPECT_EQ(QStringLiteral("2023"), calendar.findChild<QLabel*>(QStringLiteral("qt_calendar_m_yearlabel"))->text());
}

TEST_F(CalendarWidgetTest, BoundsMoveTheCurrentDate)
{
    QSignalSpy selection(&calendar, &CCalendarWidget::SelectionChanged);
    // 13 March now lies before the minimum, so the selection moves up to it, takes the page along
    // and is announced once.
    calendar.SetMinimumDate(QDate(2024, 4, 10));
    EXPECT_EQ(QDate(2024, 4, 10), calendar.SelectedDate());
    EXPECT_EQ(4, calendar.MonthShown());
    EXPECT_EQ(1, selection.count());
    // Neither the invalid minimum nor a maximum later than the selected 10 April moves the date,
    // so the count stays at 1.
    calendar.SetMinimumDate(QDate());
    calendar.SetMaximumDate(QDate(2024, 4, 20));
    EXPECT_EQ(1, selection.count());
}

TEST_F(CalendarWidgetTest, WheelPagesEvenWithoutSelection)
{
    calendar.SetSelectionMode(CCalendarWidget::NoSelection);
    // Wheel angles come in eighths of a degree, usually 120 to a notch. One full notch towards the
    // user shows the next month.
    QWheelEvent towardsUser(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                            Qt::NoScrollPhase, false);
    QApplication::sendEvent(calendar.View()->viewport(), &towardsUser);
    EXPECT_EQ(4, calendar.MonthShown());
    // Half a notch the other way is too little to turn the page back.
    QWheelEvent small(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 60), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(calendar.View()->viewport(), &small);
    EXPECT_EQ(4, calendar.MonthShown());
    EXPECT_EQ(QDate(2024, 3, 13), calendar.SelectedDate());
}

class TypedDateTest : public CalendarWidgetTest
{
protected:
    void SetUp() override
    {
        CalendarWidgetTest::SetUp();
        // Makes the typed order day, month, two-digit year, which the digits in these tests depend
        // on.
        calendar.setLocale(QLocale(QLocale::German, QLocale::Germany));
    }
};

TEST_F(TypedDateTest, ReturnAppliesAndActivates)
{
    QSignalSpy activated(&calendar, &CCalendarWidget::activated);
    // No separators are typed: each section takes two digits and passes on to the next, giving 15,
    // 06 and 24.
    QTest::keyClicks(calendar.View(), QStringLiteral("150624"));
    EXPECT_TRUE(calendar.Navigator()->IsShowingDate());
    EXPECT_EQ(QStringLiteral("15.06.24"), calendar.Navigator()->ShownText());
    // Typing only fills the navigator; the calendar keeps its date until Return is pressed.
    EXPECT_EQ(QDate(2024, 3, 13), calendar.SelectedDate());
    QTest::keyClick(calendar.View(), Qt::Key_Return);
    EXPECT_EQ(QDate(2024, 6, 15), calendar.SelectedDate());
    EXPECT_EQ(6, calendar.MonthShown());
    ASSERT_EQ(1, activated.count());
    EXPECT_EQ(QDate(2024, 6, 15), activated.at(0).at(0).toDate());
    EXPECT_FALSE(calendar.Navigator()->IsShowingDate());
}

TEST_F(TypedDateTest, EscapeDropsTheTypedDate)
{
    QTest::keyClicks(calendar.View(), QStringLiteral("0101"));
    QTest::keyClick(calendar.View(), Qt::Key_Escape);
    EXPECT_FALSE(calendar.Navigator()->IsShowingDate());
    EXPECT_EQ(QDate(2024, 3, 13), calendar.SelectedDate());
}

TEST_F(TypedDateTest, AcceptDelayAppliesWithoutActivation)
{
    calendar.SetDateEditAcceptDelay(30);
    QSignalSpy activated(&calendar, &CCalendarWidget::activated);
    // Only day and month are typed, 02 and 03; the year stays that of the selected date, 2024.
    QTest::keyClicks(calendar.View(), QStringLiteral("0203"));
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        // The delay expires in the event loop, so the condition has to process events before it
        // compares the dates.
        QApplication::processEvents();
        return calendar.SelectedDate() == QDate(2024, 3, 2);
    }));
    EXPECT_FALSE(calendar.Navigator()->IsShowingDate());
    // A date accepted by the delay is selected but not activated; that takes Return.
    EXPECT_EQ(0, activated.count());
}

TEST_F(CalendarWidgetTest, ShownCalendarReportsThePointerElsewhere)
{
    QSignalSpy left(&calendar, &CCalendarWidget::LeaveCalendar);
    calendar.move(0, 0);
    calendar.show();
    // wait() returns true only for a signal that arrives while it runs. The calendar sits at the
    // screen's origin and the fixture has put the pointer at (1500, 1500), outside it.
    EXPECT_TRUE(left.wait(2000));
    calendar.hide();
}

TEST_F(WidgetTest, CalendarLabelFollowsItsCalendar)
{
    CCalendarLabel label;
    EXPECT_EQ(QSize(100, 50), label.size());
    label.resize(100, 50);
    // The label already has this size, so resize() causes no event; sending one by hand makes it
    // lay out its parts.
    QResizeEvent resize(QSize(100, 50), QSize(100, 50));
    QApplication::sendEvent(&label, &resize);
    // A QRect built from two points includes both, so this one is 56 wide and 18 high, and the
    // weekday starts on the very next row, 30.
    EXPECT_EQ(QRect(QPoint(5, 12), QPoint(60, 29)), label.MonthRect());
    EXPECT_EQ(QRect(QPoint(5, 30), QPoint(60, 47)), label.WeekdayRect());
    EXPECT_EQ(QRect(QPoint(66, 9), QPoint(93, 32)), label.DayRect());
    EXPECT_EQ(QRect(QPoint(66, 33), QPoint(93, 44)), label.YearRect());

    const QImage before = label.Drawing().toImage();
    // Selecting a date in the label's own calendar is enough to change the label's date and its
    // drawing.
    label.GetCalendarWidget()->SetSelectedDate(QDate(2001, 2, 3));
    EXPECT_EQ(QDate(2001, 2, 3), label.getDate());
    const QImage after = label.Drawing().toImage();
    EXPECT_NE(before, after);
    label.GetCalendarWidget()->SetSelectedDate(QDate(2001, 2, 3));
    // Selecting the same date again leaves the drawing identical, pixel for pixel.
    EXPECT_EQ(after, label.Drawing().toImage());

    // Without the pop-up flag entering shows nothing.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&label, &enter);
    EXPECT_FALSE(label.GetCalendarWidget()->isVisible());
    label.SetDisplayCalenderWidget(true);
    QApplication::sendEvent(&label, &enter);
    EXPECT_TRUE(label.GetCalendarWidget()->isVisible());
    // The pop-up has to be hidden again, or the fixture's check for visible windows would fail.
    label.HideCalender();

    EXPECT_FALSE(label.DayTimer()->isActive());
    // The two times enclose the moment the timer is set, which cannot be read directly.
    const QDateTime setAt = QDateTime::currentDateTime();
    label.updateDate();
    const QDateTime setBy = QDateTime::currentDateTime();
    EXPECT_TRUE(label.DayTimer()->isActive());
    // The day timer fires just after the day's end, even when it is set in the day's last seconds.
    const int interval = label.DayTimer()->interval();
    // setBy is no earlier than the moment the timer was set, so this sum is no earlier than its
    // firing. Taking the day from setAt keeps the check valid if midnight passes during the call.
    EXPECT_GT(setBy.addMSecs(interval), QDateTime(setAt.date().addDays(1), QTime(0, 0)));
    EXPECT_LE(interval, 24 * 3600 * 1000 + 2000);
}
}  // namespace
