#pragma once
// The rules the time bars share, without widgets: the zoom table, the span that keeps the
// window's centre, which pairs a range shows and where they lie on the axis.
//
// Threads: any; pure functions.

#include <QBrush>
#include <QColor>
#include <QDateTime>
#include <QString>

class CChartAxis;
class CDateTimePair;
class QRect;

namespace TimeBar {
constexpr int kHalfDay = 43200;
constexpr int kLeftLimit = -kHalfDay;
constexpr char kDateTimeFormat[] = "yyyy-MM-dd hh:mm:ss";

struct ZoomRow
{
    double span;  // visible seconds
    int step;     // tick step and move step; -1 ticks and 0 move outside 7..13
};
ZoomRow GetZoomRow(int level);
int GetMoveStep(int level);

// The new axis minimum for a span around the centre of [min, max], kept inside the limits.
double CalcMinimumBySpan(double min, double max, double span, double leftLimit, double rightLimit);

// 00:00 local time of the day (the first valid moment on a day that skips midnight).
QDateTime StartOfDay(const QDate& day);

// A pair is shown when its start or its end lies in [rangeStart, rangeEnd], or when it covers the
// whole range; x1 and x2 are the clipped ends in seconds from the range start.
bool PlacePair(const QDateTime& start, const QDateTime& end, const QDateTime& rangeStart, const QDateTime& rangeEnd,
               int& x1, int& x2);

// The time level (role 132, 0 when absent).
int PairLevel(const CDateTimePair& pair);
// The brush of role 133 when that holds a valid value, else a solid brush of the colour.
QBrush PairBrush(const CDateTimePair& pair, const QColor& fallback);

// The local clock time of rangeStartSecs + offset, "hh:mm:ss".
QString ClockText(qint64 rangeStartSecs, qint64 offset);

// Moves the shown window one move step of the zoom level to the right (or left), keeping its span
// and staying inside the limits.
void StepWindow(CChartAxis& axis, int zoomLevel, bool right, int leftLimit, int rightLimit);
// The date and time at the centre of the shown window, in kDateTimeFormat.
QString CentreTimeText(const CChartAxis& axis, qint64 rangeStartSecs);
// Whether an axis label may be drawn beside the hover text (an empty rectangle: none shows): it
// keeps clear of it by a few pixels, so the two never run into each other.
bool LabelClearOfHover(const QRect& label, const QRect& hover);
// The left edge of the hover text, at the pointer, moved left so that the whole text stays within
// the plot's right edge (and never before its left edge).
int HoverTextLeft(int pointerX, int textWidth, int plotLeft, int plotRight);
// The axis value under pixel column x of the plot.
double AxisValueAt(const CChartAxis& axis, const QRect& plot, int plotWidth, int x);
}  // namespace TimeBar
