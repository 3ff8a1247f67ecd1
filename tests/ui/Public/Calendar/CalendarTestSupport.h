#pragma once
// Shared fixture of the calendar tests: a fixed time zone, no leaked top-level window, and
// pointer helpers on a calendar's day cells.

#include <gtest/gtest.h>

#include <QDate>
#include <QPoint>

class CCalendarWidget;

namespace CalendarTest {
class WidgetTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// The centre of the day's cell in the calendar view's viewport; (-1, -1) when it has none.
QPoint CellCentre(CCalendarWidget* calendar, const QDate& date);
void PressDay(CCalendarWidget* calendar, const QDate& date);
void ReleaseDay(CCalendarWidget* calendar, const QDate& date);
void MoveToDay(CCalendarWidget* calendar, const QDate& date);
}  // namespace CalendarTest
