/*
 * Fills the rows of a time bar with coloured segments and turns clicks on them into seek signals.
 * Pairs given to AddTime go two ways: into the row's series as segments, and into a store under
 * the row's name for getTimeByName. Names must therefore be set before times are added, as a row
 * without a name is refused. One row number indexes the series, the names and the filter popups,
 * whose lists can differ in length, so methods check it against the lists they use.
 */
#include "MultiTimeSlider.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimer>

#include <cmath>

#include "BorderGeometry.h"
#include "ChartSeriesKinds.h"
#include "ChartView.h"
#include "TimeBarRules.h"
#include "TimeSliderFilterPopup.h"

// Trace lines of the map form of AddTime; debug output is off unless the rules enable it.
Q_LOGGING_CATEGORY(lcMultiTimeSlider, "kestrel.ui.multitimeslider", QtInfoMsg)

QList<CMultiTimeSlider*> CMultiTimeSlider::m_allMultiTimeSliders;

namespace {
// Grid lines, menu icons and segments are all spaced by this value, which has to equal
// CMultiChartView::kRowHeight.
constexpr int kRowHeight = 24;
}  // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent) : CTimeBarBase(parent, 9)
{
    m_pChartView = new CMultiChartView(this);
    AttachView(m_pChartView);
    m_pChartView->m_verticalAxis.SetInverted(false);
    m_pChartView->m_verticalAxis.SetMinMax(0, 124);

    // The series must exist before SetTimeRange runs, because SetRange hands the time origin to
    // the axis series without a null check.
    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(m_nZoomLevel);
    m_allMultiTimeSliders.append(this);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
    // The static list holds plain pointers, so a bar has to leave it before it is gone.
    m_allMultiTimeSliders.removeOne(this);
    for (CChartSeries* series : m_pChartView->m_series)
    {
        series->Clear();
    }
}

void CMultiTimeSlider::LoadChartView()
{
    for (int row = 0; row < kRowSeries; ++row)
    {
        auto* series = new CTimeRectSeries;
        series->m_bYMapping = true;
        m_pChartView->AddSeries(series);
    }
    auto* background = new CBackGroundSeries;
    // One line more than there are rows, to close the last one: the first lies at 28 below the
    // header, the sixteenth row ends at 28 + 24 * 16 = 412.
    for (int line = 0; line <= kRowSeries; ++line)
    {
        background->AddXY(0, kHeaderHeight + kRowHeight * line);
    }
    m_pChartView->AddSeries(background);
    auto* axis = new CAxisSeries;
    axis->m_penColor = QColor(114, 114, 114, 255);
    axis->m_nLabelTop = 10;
    axis->m_nTickBase = 44;
    m_pChartView->AddSeries(axis);
    auto* mouseText = new CMouseTextSeries;
    mouseText->m_color = Qt::red;
    m_pChartView->AddSeries(mouseText);
    axis->m_pHoverText = mouseText;
    auto* images = new CImageSeries;
    const QPixmap menu(QStringLiteral(":images/public/Timeslider/Menu.png"));
    for (int row = 0; row < kRowSeries; ++row)
    {
        // Added in row order, since mousePressEvent takes the index of the picture that was hit as
        // the row. Each icon starts 7 units below its row's top line: row 2 starts at 76, its icon
        // at 83.
        images->AddPixmap(80, 35 + kRowHeight * row, menu);
    }
    m_pChartView->AddSeries(images);
}

void CMultiTimeSlider::LoadTagSeries() {}

// The position in the returned list serves as the row number throughout this class. The static
// cast relies on GetSeries returning only the kind asked for.
QVector<CTimeRectSeries*> CMultiTimeSlider::RowSeries() const
{
    QVector<CChartSeries*> found;
    m_pChartView->GetSeries(CChartSeries::SERIES_TIMERECT, found);
    QVector<CTimeRectSeries*> rows;
    rows.reserve(found.size());
    for (CChartSeries* series : found)
    {
        rows.append(static_cast<CTimeRectSeries*>(series));
    }
    return rows;
}

void CMultiTimeSlider::SetCursorText(const QString& text)
{
    m_pChartView->SetMidText(text);
}

void CMultiTimeSlider::SetTimeSliderCount(int count)
{
    m_pChartView->SetChartCount(count);
    // At least four popups, matching the four rows the view can show at once. They are appended
    // after those already there, and this widget owns them as their parent.
    const int popups = qMax(count, 4);
    for (int i = 0; i < popups; ++i)
    {
        auto* popup = new CTimeSliderFilterPopup(this);
        // The popup is captured so that OnTriggered can find its row from its place in
        // m_filterPopups.
        connect(popup, &CTimeSliderFilterPopup::SignalFilter, this,
                [this, popup](const QList<int>& levels) { OnTriggered(popup, levels); });
        m_filterPopups.append(popup);
    }
}

void CMultiTimeSlider::SetChartNames(const QStringList& names)
{
    m_chartNames = names;
    static_cast<CBackGroundSeries*>(m_pChartView->GetSeries(CChartSeries::SERIES_BACKGROUND))->SetChartNames(names);
}

void CMultiTimeSlider::SetTimeRange(const QDate& first, const QDate& last)
{
    m_firstDay = first;
    m_lastDay = last;
    // SetRange returns false for an unchanged range, so asking for the same days again keeps the
    // position the user scrolled to. A new range is centred half a day after its start.
    if (SetRange(first, last))
    {
        OnPlayTime(m_rangeStart.addSecs(TimeBar::kHalfDay));
    }
}

void CMultiTimeSlider::enterEvent(QEnterEvent* event)
{
    emit MouseEnter();
    // The timer repeats while the pointer is inside, so the hover time stays right when playback
    // moves the axis under a resting mouse.
    m_pHoverTimer->start(kHoverIntervalMs);
    CTimeBarBase::enterEvent(event);
}

void CMultiTimeSlider::leaveEvent(QEvent* event)
{
    StopHover();
    emit MouseLeave();
    UnsetHandCursor();
    RepaintTimeSlider();
    CTimeBarBase::leaveEvent(event);
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    const QPoint pos = event->position().toPoint();
    auto* images = static_cast<CImageSeries*>(m_pChartView->GetSeries(CChartSeries::SERIES_IMAGE));
    int k = -1;
    if (images->IsPointAt(pos, k))
    {
        if (k >= 0 && k < m_filterPopups.size() && !m_filterPopups.at(k)->IsEmpty())
        {
            CTimeSliderFilterPopup* popup = m_filterPopups.at(k);
            const QRect anchor(event->globalPosition().toPoint(), QSize(2, 2));
            popup->move(qKestrel::GetBorderAvailableGeometry(anchor, popup).topLeft());
            popup->show();
        }
        // A press on a menu icon ends here even if its popup is absent or empty, so it cannot
        // start a drag.
        return;
    }
    StartDrag(pos);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the checks below, so that a release outside the plot or with another button
    // also lets playback move the view again.
    m_bDragging = false;
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChartView->m_plotRect.contains(pos) || m_pChartView->m_nPlotWidth <= 0)
    {
        return;
    }
    FinishDrag();
    // The header band hides the rows scrolled under it: a release there seeks no row.
    if (pos.y() < kHeaderHeight)
    {
        return;
    }
    const QPoint probe(pos.x(), pos.y() - 3);
    const QVector<CTimeRectSeries*> rows = RowSeries();
    for (int k = 0; k < rows.size(); ++k)
    {
        if (rows.at(k)->IsClickSeries(probe))
        {
            // The axis counts seconds from the range start. A value of 3600.7 is cut to 3600 and
            // becomes the time one hour after the start, in seconds since 1970.
            const time_t t = time_t(std::trunc(AxisValueAt(pos.x()))) + time_t(RangeStartSecs());
            emit MouseClick(k, t);
        }
    }
}

void CMultiTimeSlider::OnPlayTime(const QDateTime& time)
{
    // While the user holds the view, playback must not pull it back to the play time.
    if (m_bDragging || !time.isValid())
    {
        return;
    }
    // CentreOn returns the time limited to the range, so the text matches the centre: a time
    // before the first day shows the range start.
    const qint64 s = CentreOn(time.toSecsSinceEpoch());
    SetCursorText(QDateTime::fromSecsSinceEpoch(s).toString(QString::fromLatin1(TimeBar::kDateTimeFormat)));
}

void CMultiTimeSlider::DrawPairs(const QList<CDateTimePair>& pairs, int row, CTimeRectSeries* series)
{
    for (const CDateTimePair& pair : pairs)
    {
        const int level = TimeBar::PairLevel(pair);
        qCDebug(lcMultiTimeSlider) << "AddTime"
                                   << " " << level;
        int x1 = 0;
        int x2 = 0;
        if (!TimeBar::PlacePair(pair.m_startTime, pair.m_endTime, m_rangeStart, m_rangeEnd, x1, x2))
        {
            // A pair that cannot be placed in the range is only left undrawn; StorePairs keeps it
            // all the same.
            continue;
        }
        // The band is 12 units high with 6 free above and below it in the row. Row 2 spans 76 to
        // 100, so its segments run from 82 to 94.
        series->AddPoint(QPoint(x1, 34 + kRowHeight * row), QPoint(x2, 46 + kRowHeight * row),
                         TimeBar::PairBrush(pair, QColor(113, 160, 250, 255)), level);
    }
}

void CMultiTimeSlider::StorePairs(const QList<CDateTimePair>& pairs, int row)
{
    // The row must be a valid index into the names, which both AddTime forms check first. Operator
    // [] creates the list on first use, and rows with equal names share one list.
    QList<CDateTimePair>& stored = m_storedPairs[m_chartNames.at(row)];
    for (const CDateTimePair& pair : pairs)
    {
        if (TimeBar::PairLevel(pair) == qKestrel::TIME_LEVEL_TAG)
        {
            continue;
        }
        bool known = false;
        for (const CDateTimePair& kept : stored)
        {
            // Start and end alone identify a pair: the first one stored wins, even if a later one
            // has another level. The list grows inside the loop, so repeats within one batch are
            // caught too.
            if (kept.m_startTime == pair.m_startTime && kept.m_endTime == pair.m_endTime)
            {
                known = true;
                break;
            }
        }
        if (!known)
        {
            stored.append(pair);
        }
    }
}

void CMultiTimeSlider::AddTime(QList<CDateTimePair>& pairs, int row)
{
    const QVector<CTimeRectSeries*> rows = RowSeries();
    if (row < 0 || row >= rows.size() || row >= m_chartNames.size())
    {
        return;
    }
    DrawPairs(pairs, row, rows.at(row));
    StorePairs(pairs, row);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTime(QMap<unsigned int, QList<CDateTimePair>>& rowPairs)
{
    qCDebug(lcMultiTimeSlider) << "AddTime"
                               << " QMap<unsigned int, QList<CDateTimePair> >& mapDateTimes";
    const QVector<CTimeRectSeries*> rows = RowSeries();
    for (auto it = rowPairs.cbegin(); it != rowPairs.cend(); ++it)
    {
        // QMap iterates in ascending key order, so after one key that is too large no later one
        // can fit. With four names, keys 1, 3 and 6 fill rows 1 and 3 and stop at 6. Comparing as
        // unsigned keeps a huge key from turning into a negative row.
        if (it.key() >= unsigned(rows.size()) || it.key() >= unsigned(m_chartNames.size()))
        {
            return;
        }
        const int row = int(it.key());
        StorePairs(it.value(), row);
        DrawPairs(it.value(), row, rows.at(row));
    }
    RepaintTimeSlider();
}

void CMultiTimeSlider::RemoveTimeByTimeLevel(qKestrel::TimeLevel level, int row)
{
    const QVector<CTimeRectSeries*> rows = RowSeries();
    if (row < 0 || row >= rows.size())
    {
        return;
    }
    // Only the drawn segments go; the stored pairs of that level stay available through
    // getTimeByName.
    rows.at(row)->RemoveByTimeLevel(level);
    RepaintTimeSlider();
}

void CMultiTimeSlider::ClearTime(int row)
{
    const QVector<CTimeRectSeries*> rows = RowSeries();
    if (row < 0 || row >= rows.size())
    {
        return;
    }
    rows.at(row)->Clear();
    RepaintTimeSlider();
    if (row < m_chartNames.size())
    {
        m_storedPairs.insert(m_chartNames.at(row), QList<CDateTimePair>());
    }
}

// Empties the segments and the stored lists but posts no repaint, which is left to the caller, as
// Reset does. The names remain as keys with empty lists.
void CMultiTimeSlider::ClearAllTimeRectSeries()
{
    for (CTimeRectSeries* series : RowSeries())
    {
        series->Clear();
    }
    for (auto it = m_storedPairs.begin(); it != m_storedPairs.end(); ++it)
    {
        it->clear();
    }
}

void CMultiTimeSlider::Reset()
{
    ClearAllTimeRectSeries();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    // The same level the constructor starts with. Chart names and filter popups survive a reset.
    m_nZoomLevel = 9;
    ShowZoomByType(m_nZoomLevel);
    RepaintTimeSlider();
}

void CMultiTimeSlider::AddTimeLevel(int row, const QIcon& icon, const QString& text, int level)
{
    if (row >= 0 && row < m_filterPopups.size())
    {
        m_filterPopups.at(row)->AddFilter(icon, text, level);
    }
}

void CMultiTimeSlider::ClearTimeLevel(int row)
{
    if (row >= 0 && row < m_filterPopups.size())
    {
        m_filterPopups.at(row)->ClearFilter();
    }
}

void CMultiTimeSlider::ClearAllTimeLevel()
{
    // The two lists differ in length: a count of 9 gives 9 popups beside 16 rows, so 9 are
    // cleared.
    const int count = qMin(int(RowSeries().size()), int(m_filterPopups.size()));
    for (int i = 0; i < count; ++i)
    {
        m_filterPopups.at(i)->ClearFilter();
    }
}

void CMultiTimeSlider::OnTriggered(CTimeSliderFilterPopup* popup, const QList<int>& levels)
{
    const int k = int(m_filterPopups.indexOf(popup));
    const QVector<CTimeRectSeries*> rows = RowSeries();
    // Refuses a popup that is not in the list, for which indexOf gives -1, and one created beyond
    // the last row.
    if (k < 0 || k >= rows.size())
    {
        return;
    }
    rows.at(k)->SetShowLevel(levels);
    RepaintTimeSlider();
}

QList<CDateTimePair> CMultiTimeSlider::getTimeByName(const QString& name) const
{
    // Returns an empty list for an unknown name and, unlike operator [], does not add the name to
    // the map.
    return m_storedPairs.value(name);
}

void CMultiTimeSlider::toEmitMouseClick(int row, long time)
{
    emit MouseClick(row, time_t(time));
}
