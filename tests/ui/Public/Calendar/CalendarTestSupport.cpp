/*
 * Fixes the time zone for the whole test program, checks after each test that no window stays
 * open, and turns dates into mouse events on a calendar's view. The pointer helpers all go through
 * CellCentre, which asks the model for the cell and the view for its rectangle, so they follow the
 * page shown at the moment of the call.
 */
#include "CalendarTestSupport.h"

#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarWidget.h"

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <cstdlib>
#include <ctime>

namespace CalendarTest {
namespace {
class TimeZoneEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        // Central European time with its summer time rule spelled out, so no zone database is
        // needed; the final 1 replaces a TZ already set.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
};

// Registered during static initialisation, before the tests run. The framework owns the object and
// deletes it.
testing::Environment* const g_timeZone = testing::AddGlobalTestEnvironment(new TimeZoneEnvironment);
}  // namespace

void WidgetTest::SetUp()
{
    // Keeps a test from starting with the pointer where the last one left it.
    QCursor::setPos(QPoint(1500, 1500));
}

void WidgetTest::TearDown()
{
    // Runs before the fixture's own members are destroyed, so a test that shows a member widget
    // must hide it itself.
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        EXPECT_FALSE(widget->isVisible()) << "visible window left: " << widget->metaObject()->className();
    }
}

QPoint CellCentre(CCalendarWidget* calendar, const QDate& date)
{
    int row = -1;
    int column = -1;
    calendar->Model()->CellForDate(date, &row, &column);
    if (row < 0)
    {
        return QPoint(-1, -1);
    }
    return calendar->View()->visualRect(calendar->Model()->index(row, column)).center();
}

void PressDay(CCalendarWidget* calendar, const QDate& date)
{
    QTest::mousePress(calendar->View()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(calendar, date));
}

void ReleaseDay(CCalendarWidget* calendar, const QDate& date)
{
    QTest::mouseRelease(calendar->View()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(calendar, date));
}

void MoveToDay(CCalendarWidget* calendar, const QDate& date)
{
    // In a drag the move itself has no button, while the left button is reported as held.
    QMouseEvent move(QEvent::MouseMove, CellCentre(calendar, date),
                     calendar->View()->viewport()->mapToGlobal(CellCentre(calendar, date)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(calendar->View()->viewport(), &move);
}
}  // namespace CalendarTest
