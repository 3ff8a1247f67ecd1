#include "TimeBarRules.h"

#include <QRect>
#include <QTime>

#include <cmath>

#include "ChartAxis.h"
#include "DateTimePair.h"

namespace TimeBar {
ZoomRow GetZoomRow(int level)
{
    switch (level)
    {
        case 7:
            return {86400, 43200};
        case 8:
            return {86400, 21600};
        case 9:
            return {86400, 7200};
        case 10:
            return {43200, 3600};
        case 11:
            return {21600, 1800};
        case 12:
            return {7200, 600};
        case 13:
            return {3600, 300};
        default:
            return {86400, -1};
    }
}

int GetMoveStep(int level)
{
    const int step = GetZoomRow(level).step;
    return step < 0 ? 0 : step;
}

double CalcMinimumBySpan(double min, double max, double span, double leftLimit, double rightLimit)
{
    const double centre = (min + max) * 0.5;
    double newMin = centre - span * 0.5;
    if (newMin < leftLimit)
    {
        newMin = leftLimit;
    }
    else if (centre + span * 0.5 > rightLimit)
    {
        newMin = rightLimit - span;
    }
    return newMin;
}

QDateTime StartOfDay(const QDate& day)
{
    return day.startOfDay();
}

bool PlacePair(const QDateTime& start, const QDateTime& end, const QDateTime& rangeStart, const QDateTime& rangeEnd,
               int& x1, int& x2)
{
    const bool startInside = start >= rangeStart && start <= rangeEnd;
    const bool endInside = end >= rangeStart && end <= rangeEnd;
    const bool covers = start < rangeStart && end > rangeEnd;
    if (!startInside && !endInside && !covers)
    {
        return false;
    }
    const QDateTime clippedStart = qMax(start, rangeStart);
    const QDateTime clippedEnd = qMin(end, rangeEnd);
    x1 = int(rangeStart.secsTo(clippedStart));
    x2 = x1 + int(clippedStart.secsTo(clippedEnd));
    return true;
}

int PairLevel(const CDateTimePair& pair)
{
    return pair.GetData(qKestrel::ROLE_TIME_LEVEL).toInt();
}

QBrush PairBrush(const CDateTimePair& pair, const QColor& fallback)
{
    const QVariant value = pair.GetData(qKestrel::ROLE_SEGMENT_BRUSH);
    return value.isValid() ? value.value<QBrush>() : QBrush(fallback);
}

QString ClockText(qint64 rangeStartSecs, qint64 offset)
{
    return QDateTime::fromSecsSinceEpoch(rangeStartSecs + offset).time().toString(QStringLiteral("hh:mm:ss"));
}
void StepWindow(CChartAxis& axis, int zoomLevel, bool right, int leftLimit, int rightLimit)
{
    const double span = axis.GetMaximum() - axis.GetMinimum();
    if (right)
    {
        const double newMax = qMin(axis.GetMaximum() + GetMoveStep(zoomLevel), double(rightLimit));
        axis.SetMinMax(newMax - span, newMax);
    }
    else
    {
        const double newMin = qMax(axis.GetMinimum() - GetMoveStep(zoomLevel), double(leftLimit));
        axis.SetMinMax(newMin, newMin + span);
    }
}

QString CentreTimeText(const CChartAxis& axis, qint64 rangeStartSecs)
{
    const double centre = (axis.GetMinimum() + axis.GetMaximum()) * 0.5;
    const qint64 secs = qint64(std::trunc(double(rangeStartSecs) + centre));
    return QDateTime::fromSecsSinceEpoch(secs).toString(QString::fromLatin1(kDateTimeFormat));
}

double AxisValueAt(const CChartAxis& axis, const QRect& plot, int plotWidth, int x)
{
    return axis.GetMinimum() + double(x - plot.left()) * (axis.GetMaximum() - axis.GetMinimum()) / plotWidth;
}

bool LabelClearOfHover(const QRect& label, const QRect& hover)
{
    constexpr int kGap = 4;
    return hover.isEmpty() || !label.intersects(hover.adjusted(-kGap, 0, kGap, 0));
}

int HoverTextLeft(int pointerX, int textWidth, int plotLeft, int plotRight)
{
    return qMax(plotLeft, qMin(pointerX, plotRight - textWidth));
}
}  // namespace TimeBar
