#pragma once
// Shared fixture of the chart and time-bar tests: a fixed time zone with daylight saving (Central
// European rules), counting of the update events a chart view receives, and pixel helpers.

#include <gtest/gtest.h>

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QWidget>
#include <QPoint>

#include <functional>
#include <vector>

#include "DateTimePair.h"

namespace ChartTest {
// Central European time: 2024-03-31 has 23 hours, 2024-10-27 has 25.
constexpr char kTimeZone[] = "CET-1CEST,M3.5.0,M10.5.0/3";
inline const QDate kPlainDay{2024, 6, 12};
inline const QDate kSpringDay{2024, 3, 31};
inline const QDate kAutumnDay{2024, 10, 27};

// Fails the test when a top-level window outlives it.
// The pointer is parked below every bar, so that no real enter or leave event reaches them.
class WidgetTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Counts the custom events (update requests) that reach an object.
class UpdateCounter : public QObject
{
public:
    // Delivers the events posted so far before it starts counting.
    explicit UpdateCounter(QObject* target);
    // Delivers the posted events first.
    int Count(int type);
    int Total();
    void Reset() { m_types.clear(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> m_types;
};

// Runs the action once a widget is found (polling the event loop), within a deadline.
void RunWhenFound(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& action);

QDateTime At(const QDate& day, int h, int m = 0, int s = 0);
CDateTimePair Pair(const QDateTime& start, const QDateTime& end, int level = -1000, const QColor& colour = QColor());
// The columns of a row whose pixel has the colour.
std::vector<int> ColumnsOf(const QImage& image, int y, const QColor& colour);
}  // namespace ChartTest
