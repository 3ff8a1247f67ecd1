/*
 * Paints the layers of a time bar: each Draw maps its stored seconds and rows to pixels through
 * the axes and plot size held by its base class, so those must be set first. Some Draw calls also
 * record where things landed (label rectangles, the segment band, icon rectangles), and the click
 * queries answer from that record, so they speak for the last paint and not for data added since.
 * The axis asks the hover text for its rectangle before that text is painted, so the hover's text
 * and value must be up to date by then.
 */
#include "ChartSeriesKinds.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTextOption>
#include <QTime>

#include <climits>
#include <algorithm>
#include <cmath>
#include <limits>

#include "TextFit.h"
#include "TimeBarRules.h"

namespace {
constexpr int kHeaderHeight = 28;
// The row-name column of the multi-row bar: names from x 5 up to x 70, its separator at x 72.
constexpr int kNameLeft = 5;
constexpr int kNameRight = 70;
constexpr int kNameSeparator = 72;
constexpr qint64 kDaySecs = 86400;

}  // namespace

QFont FittedRowNameFont(const QFont& base, const QString& name, int across)
{
    // Qt reports a point size of -1 for a font sized in pixels, so there is no point size to step
    // down from.
    if (base.pointSizeF() <= 0)
    {
        return base;  // sized in pixels: left as it is
    }
    // The text fitting's steps on one line; where it would wrap, the name is elided at the floor.
    const qKestrel::CSectionTextFit fit = qKestrel::FitSectionText(base, name, across);
    if (!fit.wrap)
    {
        return fit.font;
    }
    QFont floor = base;
    // The minimum keeps a base font that is already smaller than the floor from being enlarged.
    floor.setPointSizeF(std::min(base.pointSizeF(), qreal(qKestrel::kTextFitFloorPoints)));
    return floor;
}

namespace {
// Closed-interval overlap: the end lies inside, the start lies inside, or the span covers the
// whole range. Touching a bound counts, so with a range of 0 to 3600 a span from 3600 to 4000 is
// still visible.
bool IsVisibleSpan(double s, double e, double min, double max)
{
    return (min <= e && e <= max) || (min <= s && s <= max) || (s <= min && e >= max);
}

// The visible part of [s, e] on the x axis: left pixel and a width of at least 1.
void CalcVisibleSpan(const CChartSeries& series, double s, double e, double min, double max, int& left, int& width)
{
    // Callers check IsVisibleSpan first; for a span outside the range the clamped ends would
    // cross.
    left = series.CalcXPosValue(qMax(s, min));
    const int right = series.CalcXPosValue(qMin(e, max));
    width = right - left;
    // On a wide range a short span can have both ends on one pixel; the minimum of 1 keeps it from
    // vanishing.
    if (width <= 0)
    {
        width = 1;
    }
}

// Tells which brushes may be merged in CTimeRectSeries::Draw. A translucent brush blends twice
// where two rectangles overlap, so filling their union once would give other pixels.
bool IsOpaqueSolid(const QBrush& brush)
{
    return brush.style() == Qt::SolidPattern && brush.color().alpha() == 255;
}
}  // namespace

void CBackGroundSeries::Draw(QPainter* painter)
{
    const QPen black(QColor(0, 0, 0));
    const int plotWidth = m_pPanel->m_nPlotWidth;
    painter->setPen(black);
    for (int i = 0; i < m_yValues.size(); ++i)
    {
        const int y = CalcYPos(i);
        // A row scrolled up under the header gets no line, though its name is still drawn and then
        // covered by the header painted after the loop.
        if (y >= kHeaderHeight)
        {
            painter->drawLine(1, y, plotWidth + 300, y);
        }
        // Saved for each row, so that a font shrunk for one long name does not become the base
        // font of the next row.
        painter->save();
        painter->setPen(QPen(QBrush(QColor(114, 114, 114)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        // There may be fewer names than rows; the remaining rows get only their line.
        if (i < m_names.size())
        {
            // Fitted, else elided, to the name column, left of its separator and the row's menu icon.
            const int across = kNameRight - kNameLeft + 1;
            painter->setFont(FittedRowNameFont(painter->font(), m_names.at(i), across));
            const QString name = painter->fontMetrics().elidedText(m_names.at(i), Qt::ElideRight, across);
            painter->drawText(QRect(QPoint(kNameLeft, y), QPoint(116, y + 23)), Qt::AlignVCenter, name);
        }
        painter->restore();
    }
    // Painted after the rows on purpose: a name starting at y 20 reaches into the header band, and
    // this rectangle hides that part.
    painter->setBrush(QBrush(Qt::black));
    painter->drawRect(QRect(QPoint(0, 0), QPoint(plotWidth + 299, kHeaderHeight - 1)));
    painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(kNameSeparator, 0, kNameSeparator, m_pPanel->m_nPlotHeight);
    painter->drawLine(0, 0, 0, m_pPanel->m_nPlotHeight);
}

CAxisSeries::CAxisSeries() : m_penColor(114, 114, 114), m_tickColor(114, 114, 114)
{
    m_labelFont.setPointSize(9);
}

void CAxisSeries::SetTimeOrigin(qint64 originSecs)
{
    m_bHasOrigin = true;
    m_nOrigin = originSecs;
}

// Midnight at t 0 is the start of the day and any other midnight counts as its end. Without an
// origin and with an interval of 43200, t 0 gives "0", t 43200 gives "12" and t 86400 gives "24".
// An interval of exactly 21600 still uses the hh:mm form.
QString CAxisSeries::TickLabel(qint64 t) const
{
    QTime clock;
    bool laterMidnight = false;
    if (m_bHasOrigin)
    {
        clock = QDateTime::fromSecsSinceEpoch(m_nOrigin + t).time();
        laterMidnight = t != 0 && clock == QTime(0, 0, 0);
    }
    else
    {
        // A negative t works too: addSecs wraps around midnight, so -3600 gives 23:00.
        clock = QTime(0, 0, 0).addSecs(int(t % kDaySecs));
        laterMidnight = t != 0 && t % kDaySecs == 0;
    }
    if (m_nInterval > 21600)
    {
        return laterMidnight ? QStringLiteral("24") : QString::number(clock.hour());
    }
    return laterMidnight ? QStringLiteral("00:00") : clock.toString(QStringLiteral("hh:mm"));
}

void CAxisSeries::Draw(QPainter* painter)
{
    // Besides meaning no ticks, 0 has to stop here because the interval is a divisor below.
    if (m_nInterval == -1 || m_nInterval == 0)
    {
        return;
    }
    painter->setPen(QPen(m_penColor));
    m_drawnLabels.clear();
    // The hover text comes next, in the label font when the labels set it.
    QRect hover;
    if (m_pHoverText != nullptr)
    {
        const QFont font = painter->font();
        // Unless m_bStairs is set, the loop below leaves the painter in m_labelFont, and a hover
        // text drawn next inherits it. Measuring in another font would give a rectangle of the
        // wrong width.
        if (!m_bStairs)
        {
            painter->setFont(m_labelFont);
        }
        hover = m_pHoverText->TextRect(*painter);
        painter->setFont(font);
    }
    const double minimum = m_pXAxis->GetMinimum();
    const double maximum = m_pXAxis->GetMaximum();
    const qint64 interval = m_nInterval;
    // A label centred on a tick at the plot's ends would run past them, under the bar's arrows: it is
    // moved inwards, and left out where it would then run into its neighbour's.
    constexpr int kLabelGap = 3;
    const int plotLeft = CalcXPosValue(minimum);
    const int plotRight = CalcXPosValue(maximum);
    // Finds the first multiple of the interval that is not before the minimum, give or take a
    // fraction of a second. With minimum 5000 and interval 3600, m is 1400, g is 3600 and t
    // becomes 7200; with minimum 7200, m is 0 and t stays 7200. For a negative minimum the
    // remainder is negative as well: -5000 gives g -3600, which is already in range and is taken
    // as it is.
    const qint64 m = qint64(std::trunc(minimum)) % interval;
    const double g = minimum - double(m);
    qint64 t = minimum > g ? qint64(std::trunc(g + double(interval))) : qint64(std::trunc(g));
    for (; double(t) <= maximum; t += interval)
    {
        int x = CalcXPosValue(double(t));
        // The mark starts one pixel left of x, so at the default width of 2 this shift keeps the
        // marks at both ends within the plot's edges.
        if (double(t) == maximum)
        {
            x -= 1;
        }
        else if (double(t) == minimum)
        {
            x += 1;
        }
        // Drawn before the label is judged, so a tick keeps its mark even when its label is left
        // out.
        painter->fillRect(x - 1, m_nTickBase - 23, m_nTickWidth, m_nTickHeight, m_tickColor);

        const QString label = TickLabel(t);
        // The 15 by 8 box only anchors the measurement; the result is as large as the text needs.
        QRect r = painter->boundingRect(QRect(x, m_nLabelTop, 15, 8), Qt::AlignLeft, label);
        r.moveCenter(QPoint(x, r.center().y()));
        if (m_bStairs)
        {
            // Moves the label from centred on the tick to ending about at it. Raising the top by 6
            // then lifts the text, since it is drawn from the top of the rectangle.
            r.translate(-(r.width() / 2), 0);
            r.setTop(r.top() - 6);
        }
        else
        {
            painter->setFont(m_labelFont);
            painter->setPen(QColor(81, 81, 81));
        }
        // The neighbour's label, placed as this one was before it moved: as wide, on its own tick.
        const auto clearOf = [&](qint64 neighbour) {
            QRect n = r;
            n.moveCenter(QPoint(CalcXPosValue(double(neighbour)), r.center().y()));
            if (m_bStairs)
            {
                n.translate(-(n.width() / 2), 0);
            }
            return !r.adjusted(-kLabelGap, 0, kLabelGap, 0).intersects(n);
        };
        bool clearOfNeighbour = true;
        // A label pushed right can only run into the next tick's label, and one pushed left only
        // into the previous one's, so one neighbour is checked in each case.
        if (r.left() < plotLeft)
        {
            r.moveLeft(plotLeft);
            clearOfNeighbour = clearOf(t + interval);
        }
        else if (r.right() > plotRight)
        {
            r.moveRight(plotRight);
            clearOfNeighbour = clearOf(t - interval);
        }
        if (clearOfNeighbour && !r.isEmpty() && TimeBar::LabelClearOfHover(r, hover) &&
            TimeBar::LabelClearOfHover(r, m_keepClear))
        {
            painter->drawText(QRectF(r), label, QTextOption());
            m_drawnLabels.append(r);
        }
    }
}

// NaN fails both range comparisons, so nothing is drawn until a value is set.
CMouseTextSeries::CMouseTextSeries() : m_dValue(std::numeric_limits<double>::quiet_NaN()) {}

void CMouseTextSeries::Clear()
{
    m_text = QStringLiteral(" ");
    CChartSeries::Clear();
}

void CMouseTextSeries::Draw(QPainter* painter)
{
    // The range test is a negated "inside" and not two "outside" comparisons, because the latter
    // would both be false for NaN and let it through.
    if (m_text.isEmpty() || !(m_pXAxis->GetMinimum() <= m_dValue && m_dValue <= m_pXAxis->GetMaximum()))
    {
        return;
    }
    painter->setPen(m_color);
    const QRect r = TextRect(*painter);
    if (!r.isEmpty())
    {
        painter->drawText(QRectF(r), m_text, QTextOption());
    }
}

// Shared by Draw and CAxisSeries::Draw, so the labels make way for exactly the place the text will
// take, provided both calls see the same font.
QRect CMouseTextSeries::TextRect(const QPainter& painter) const
{
    // The blank text of a cleared hover shows nothing and covers nothing.
    if (m_text.trimmed().isEmpty() || !(m_pXAxis->GetMinimum() <= m_dValue && m_dValue <= m_pXAxis->GetMaximum()))
    {
        return QRect();
    }
    // Metrics are taken for the painter's device, as text size depends on its resolution.
    const QFontMetrics metrics(painter.font(), painter.device());
    const QRect atPointer = metrics.boundingRect(QRect(CalcXPosValue(m_dValue), 10, 15, 8), Qt::AlignLeft, m_text);
    const int left = TimeBar::HoverTextLeft(atPointer.x(), atPointer.width(), CalcXPosValue(m_pXAxis->GetMinimum()),
                                            CalcXPosValue(m_pXAxis->GetMaximum()));
    // Only x is adjusted to the plot's ends; the row stays as measured.
    return atPointer.translated(left - atPointer.x(), 0);
}

CGrooveSeries::CGrooveSeries()
    : m_leftCap(QStringLiteral(":/images/public/Timeslider/slider-left-bar.png")),
      m_middle(QStringLiteral(":/images/public/Timeslider/slider-bar.png")),
      m_rightCap(QStringLiteral(":/images/public/Timeslider/slider-right-bar.png"))
{
}

// The caps keep their own size and the middle is stretched over what remains: from pixel 100 to
// 300 with caps 4 wide, it starts at 104 and is 192 wide.
void CGrooveSeries::Draw(QPainter* painter)
{
    if (m_yValues.isEmpty())
    {
        return;
    }
    const int xl = CalcXPosValue(m_pXAxis->GetMinimum());
    const int xr = CalcXPosValue(m_pXAxis->GetMaximum());
    const int y = int(m_yValues.first());
    painter->drawPixmap(xl, y, m_leftCap);
    painter->drawPixmap(QRect(xl + m_leftCap.width(), y, xr - xl - m_leftCap.width() - m_rightCap.width(), m_nHeight),
                        m_middle);
    painter->drawPixmap(xr - m_rightCap.width(), y, m_rightCap);
}

void CTimeRectSeries::AddPoint(const QPoint& start, const QPoint& end, const QBrush& brush, int timeLevel)
{
    // Creates the level on first use. Segments of a level are painted in the order they were
    // added, so a later one covers an earlier one.
    m_segments[timeLevel].append(RecordData{start, end, brush, timeLevel});
}

void CTimeRectSeries::RemoveByTimeLevel(int timeLevel)
{
    // Looked up with find, as operator[] would insert an unknown level.
    auto it = m_segments.find(timeLevel);
    if (it != m_segments.end())
    {
        it->clear();
    }
}

bool CTimeRectSeries::IsClickSeries(QPoint point) const
{
    // With mapping on, the pointer's row is first shifted by the scroll position into an axis
    // value, then mapped the same way as the band's edges.
    const int a = m_bYMapping ? CalcYPosValue(point.y() + m_pYAxis->GetMinimum()) : point.y();
    return m_nBandTop <= a && a <= m_nBandBottom;
}

void CTimeRectSeries::Clear()
{
    m_segments.clear();
    // Back to showing every level; otherwise a filter set earlier would hide segments added after
    // the clear.
    m_showLevels = QList<int>{-1};
}

void CTimeRectSeries::Draw(QPainter* painter)
{
    // Reset at each paint, so a bar with no visible segment does not keep the band of an earlier
    // picture.
    m_nBandTop = -1;
    m_nBandBottom = -1;
    const double minimum = m_pXAxis->GetMinimum();
    const double maximum = m_pXAxis->GetMaximum();
    const bool all = m_showLevels.contains(-1);
    const int deviceHeight = painter->device() != nullptr ? painter->device()->height() : INT_MAX;
    for (auto it = m_segments.cbegin(); it != m_segments.cend(); ++it)
    {
        if (!all && !m_showLevels.contains(it.key()))
        {
            continue;
        }
        // Neighbouring opaque rectangles of one brush are filled as one: the same pixels, far
        // fewer fills on a day of short segments.
        QRect pending;
        const QBrush* pendingBrush = nullptr;
        // Paints the waiting rectangle, if there is one. It has to run before any fill that cannot
        // join it, to keep the painting order, and once more after the last segment of a level.
        auto flush = [&]() {
            if (pendingBrush != nullptr)
            {
                painter->fillRect(pending, *pendingBrush);
                pendingBrush = nullptr;
            }
        };
        for (const RecordData& segment : it.value())
        {
            const double s = segment.start.x();
            const double e = segment.end.x();
            if (!IsVisibleSpan(s, e, minimum, maximum))
            {
                continue;
            }
            const int top = m_bYMapping ? CalcYPosValue(segment.start.y()) : segment.start.y();
            m_nBandBottom = m_bYMapping ? CalcYPosValue(segment.end.y()) : segment.end.y();
            m_nBandTop = top;
            // The height is taken from the stored values without mapping: scrolling moves a row
            // but does not resize it.
            const int height = segment.end.y() - segment.start.y();
            // Rows scrolled off the picture keep their band but cost no fill.
            if (height <= 0 || top >= deviceHeight || top + height <= 0)
            {
                continue;
            }
            int left = 0;
            int width = 0;
            CalcVisibleSpan(*this, s, e, minimum, maximum, left, width);
            const QRect rect(left, top, width, height);
            // Joins only rectangles on the same rows that overlap or touch, so the union adds no
            // pixel of its own. With a pending right edge of 109, a rectangle starting at 110
            // joins; one starting at 111 does not, since pixel 110 would be filled as well. The
            // check on the left side covers segments added out of time order.
            if (pendingBrush != nullptr && rect.top() == pending.top() && rect.bottom() == pending.bottom() &&
                rect.left() <= pending.right() + 1 && rect.right() >= pending.left() - 1 &&
                IsOpaqueSolid(segment.brush) && segment.brush == *pendingBrush)
            {
                pending = pending.united(rect);
                continue;
            }
            flush();
            if (IsOpaqueSolid(segment.brush))
            {
                pending = rect;
                // Points into m_segments, which stays unchanged while drawing, so the brush
                // outlives the wait.
                pendingBrush = &segment.brush;
            }
            else
            {
                painter->fillRect(rect, segment.brush);
            }
        }
        flush();
    }
}

CTagSeries::CTagSeries(const QPixmap& icon) : m_bandBrush(QColor(131, 131, 131)), m_icon(icon) {}

void CTagSeries::AddPoint(const QPoint& start, const QPoint& end, const QString& name)
{
    m_tags.append(RecordData{start, end, name});
}

bool CTagSeries::IsClickTag(const QPoint& point, int& time) const
{
    // The map is ordered by start second, so where two icon rectangles share a pixel the earlier
    // tag wins. On a miss, time is left untouched.
    for (auto it = m_iconRects.cbegin(); it != m_iconRects.cend(); ++it)
    {
        if (it.value().contains(point))
        {
            time = it.key();
            return true;
        }
    }
    return false;
}

void CTagSeries::DelTag(int time)
{
    for (int i = 0; i < m_tags.size(); ++i)
    {
        if (m_tags.at(i).start.x() == time)
        {
            // The tag's icon rectangle stays clickable until the next Draw rebuilds the map.
            m_tags.remove(i);
            return;
        }
    }
}

// Takes the first match, the same tag DelTag would erase. An empty result means either no such tag
// or a tag without a name.
QString CTagSeries::GetTagName(int time) const
{
    for (const RecordData& tag : m_tags)
    {
        if (tag.start.x() == time)
        {
            return tag.name;
        }
    }
    return QString();
}

void CTagSeries::Clear()
{
    m_tags.clear();
    // Dropped with the tags, so that a click before the next paint finds nothing.
    m_iconRects.clear();
    CChartSeries::Clear();
}

void CTagSeries::Draw(QPainter* painter)
{
    m_iconRects.clear();
    // Starts at -1 so that an icon at pixel 0 passes the test below.
    int lastIconEnd = -1;
    const double minimum = m_pXAxis->GetMinimum();
    const double maximum = m_pXAxis->GetMaximum();
    for (const RecordData& tag : m_tags)
    {
        if (!IsVisibleSpan(tag.start.x(), tag.end.x(), minimum, maximum))
        {
            continue;
        }
        int left = 0;
        int width = 0;
        CalcVisibleSpan(*this, tag.start.x(), tag.end.x(), minimum, maximum, left, width);
        painter->fillRect(QRect(QPoint(left, tag.start.y()), QPoint(left + width - 1, tag.end.y() - 1)), m_bandBrush);
        // Compares with the last drawn icon only, so it relies on tags added in ascending start;
        // one added later but lying further left gets no icon. After an icon at 100 the limit is
        // 116: a tag at 116 is skipped and one at 117 is drawn.
        if (left > lastIconEnd)
        {
            painter->drawPixmap(left, tag.start.y() - 20, m_icon);
            // Keyed by the tag's true start, even where the icon sits at the plot's left edge
            // because the tag began before the visible range.
            m_iconRects.insert(tag.start.x(), QRect(left, tag.start.y() - 20, 18, 18));
            lastIconEnd = left + 16;
        }
    }
}

void CImageSeries::AddPixmap(int x, int y, const QPixmap& pixmap)
{
    m_images.append(CImageData{x, y, pixmap});
}

// The y is mapped anew at each call, so the answer follows the current scroll position. Where
// pictures overlap, the one added first is reported.
bool CImageSeries::IsPointAt(const QPoint& point, int& index) const
{
    for (int i = 0; i < m_images.size(); ++i)
    {
        const CImageData& image = m_images.at(i);
        if (QRect(QPoint(image.x, CalcYPosValue(image.y)), image.pixmap.size()).contains(point))
        {
            index = i;
            return true;
        }
    }
    return false;
}

void CImageSeries::Draw(QPainter* painter)
{
    for (const CImageData& image : m_images)
    {
        const int y = CalcYPosValue(image.y);
        // A picture whose top has moved into the header is dropped whole, not clipped; y 28 is the
        // first row drawn.
        if (y >= kHeaderHeight)
        {
            painter->drawPixmap(image.x, y, image.pixmap);
        }
    }
}
