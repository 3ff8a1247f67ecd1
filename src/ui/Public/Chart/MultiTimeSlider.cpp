#include "MultiTimeSlider.h"

#include <QCursor>
#include <QGridLayout>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "BorderGeometry.h"
#include "ChartSeriesKinds.h"
#include "ChartUpdate.h"
#include "ChartView.h"
#include "TimeBarRules.h"
#include "TimeSliderFilterPopup.h"

// Trace lines of the map form of AddTime; debug output is off unless the rules enable it.
Q_LOGGING_CATEGORY(lcMultiTimeSlider, "kestrel.ui.multitimeslider", QtInfoMsg)

QList<CMultiTimeSlider*> CMultiTimeSlider::m_allMultiTimeSliders;

namespace {
constexpr int kRowHeight = 24;
constexpr int kHoverIntervalMs = 5000;
}  // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_MouseTracking);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pChartView = new CMultiChartView(this);
    layout->addWidget(m_pChartView, 0, 0);
    m_pHoverTimer = new QTimer(this);

    connect(m_pChartView, &CMultiChartView::SignalMoveLeft, this, &CMultiTimeSlider::MoveLeft);
    connect(m_pChartView, &CMultiChartView::SignalMoveRight, this, &CMultiTimeSlider::MoveRight);
    connect(m_pChartView, &CMultiChartView::SignalDelayRelease, this, &CMultiTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CMultiChartView::SignalZoomOut, this, &CMultiTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CMultiChartView::SignalZoomIn, this, &CMultiTimeSlider::OnSlotZoomIn);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CMultiTimeSlider::OnUpdateTimeSlider);

    m_pChartView->m_horizontalAxis.SetMinMax(0, 86400);
    m_pChartView->m_verticalAxis.SetInverted(false);
    m_pChartView->m_verticalAxis.SetMinMax(0, 124);

    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(m_nZoomLevel);
    m_allMultiTimeSliders.append(this);
}

CMultiTimeSlider::~CMultiTimeSlider()
{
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
    auto* images = new CImageSeries;
    const QPixmap menu(QStringLiteral(":images/public/Timeslider/Menu.png"));
    for (int row = 0; row < kRowSeries; ++row)
    {
        images->AddPixmap(80, 35 + kRowHeight * row, menu);
    }
    m_pChartView->AddSeries(images);
}

void CMultiTimeSlider::LoadTagSeries() {}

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

CAxisSeries* CMultiTimeSlider::AxisSeries() const
{
    return static_cast<CAxisSeries*>(m_pChartView->GetSeries(CChartSeries::SERIES_AXIS));
}

CMouseTextSeries* CMultiTimeSlider::MouseTextSeries() const
{
    return static_cast<CMouseTextSeries*>(m_pChartView->GetSeries(CChartSeries::SERIES_MOUSETEXT));
}

void CMultiTimeSlider::RepaintTimeSlider()
{
    qKestrel::PostChartUpdate(m_pChartView, qKestrel::CHART_UPDATE_REPAINT);
}

void CMultiTimeSlider::SetTimeSliderCount(int count)
{
    m_pChartView->SetChartCount(count);
    const int popups = qMax(count, 4);
    for (int i = 0; i < popups; ++i)
    {
        auto* popup = new CTimeSliderFilterPopup(this);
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
    const QDateTime start = TimeBar::StartOfDay(first);
    const QDateTime end = TimeBar::StartOfDay(last.addDays(1));
    if (m_rangeStart == start && m_rangeEnd == end)
    {
        return;
    }
    m_rangeStart = start;
    m_rangeEnd = end;
    m_nLeftLimit = TimeBar::kLeftLimit;
    m_nRightLimit = int(m_rangeStart.secsTo(m_rangeEnd)) + TimeBar::kHalfDay;
    AxisSeries()->SetTimeOrigin(RangeStartSecs());
    OnPlayTime(m_rangeStart.addSecs(TimeBar::kHalfDay));
}

void CMultiTimeSlider::ShowZoomByType(int level)
{
    const TimeBar::ZoomRow row = TimeBar::GetZoomRow(level);
    SetMinMaxBySpan(row.span);
    AxisSeries()->SetInterval(row.step);
    RepaintTimeSlider();
}

void CMultiTimeSlider::SetMinMaxBySpan(double span)
{
    CChartAxis& axis = m_pChartView->m_horizontalAxis;
    const double newMin =
        TimeBar::CalcMinimumBySpan(axis.GetMinimum(), axis.GetMaximum(), span, m_nLeftLimit, m_nRightLimit);
    axis.SetMinMax(newMin, newMin + span);
}

void CMultiTimeSlider::OnSlotZoomIn()
{
    if (m_nZoomLevel >= 10)
    {
        --m_nZoomLevel;
        ShowZoomByType(m_nZoomLevel);
    }
}

void CMultiTimeSlider::OnSlotZoomOut()
{
    if (m_nZoomLevel != 13)
    {
        ++m_nZoomLevel;
        ShowZoomByType(m_nZoomLevel);
    }
}

void CMultiTimeSlider::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if ((delta.y() != 0 ? delta.y() : delta.x()) > 0)
    {
        OnSlotZoomIn();
    }
    else
    {
        OnSlotZoomOut();
    }
}

void CMultiTimeSlider::MoveRight()
{
    m_bDragging = true;
    TimeBar::StepWindow(m_pChartView->m_horizontalAxis, m_nZoomLevel, true, m_nLeftLimit, m_nRightLimit);
    ShowCentreTime();
    RepaintTimeSlider();
}

void CMultiTimeSlider::MoveLeft()
{
    m_bDragging = true;
    TimeBar::StepWindow(m_pChartView->m_horizontalAxis, m_nZoomLevel, false, m_nLeftLimit, m_nRightLimit);
    ShowCentreTime();
    RepaintTimeSlider();
}

void CMultiTimeSlider::OnSlotReleaseMove()
{
    m_bDragging = false;
}

void CMultiTimeSlider::ShowCentreTime()
{
    m_pChartView->SetMidText(TimeBar::CentreTimeText(m_pChartView->m_horizontalAxis, RangeStartSecs()));
}

double CMultiTimeSlider::AxisValueAt(int x) const
{
    return TimeBar::AxisValueAt(m_pChartView->m_horizontalAxis, m_pChartView->m_plotRect, m_pChartView->m_nPlotWidth, x);
}

void CMultiTimeSlider::enterEvent(QEnterEvent* event)
{
    emit MouseEnter();
    m_pHoverTimer->start(kHoverIntervalMs);
    QFrame::enterEvent(event);
}

void CMultiTimeSlider::leaveEvent(QEvent* event)
{
    MouseTextSeries()->Clear();
    m_pHoverTimer->stop();
    emit MouseLeave();
    if (m_pChartView->cursor().shape() == Qt::OpenHandCursor)
    {
        m_pChartView->unsetCursor();
    }
    RepaintTimeSlider();
    QFrame::leaveEvent(event);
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
        return;
    }
    if (!m_pChartView->m_plotRect.contains(pos) || m_pChartView->m_nPlotWidth <= 0)
    {
        return;
    }
    m_bDragging = true;
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse))
    {
        m_pChartView->setCursor(Qt::OpenHandCursor);
    }
    m_pChartView->m_horizontalAxis.GetMinMax(m_dPressMin, m_dPressMax);
    m_nPressOffset = int(std::trunc(double(pos.x() - m_pChartView->m_plotRect.left()) * (m_dPressMax - m_dPressMin) /
                                    m_pChartView->m_nPlotWidth));
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    if (!m_bDragging)
    {
        OnUpdateTimeSlider();
        return;
    }
    if (m_pChartView->cursor().shape() != Qt::OpenHandCursor || m_pChartView->m_nPlotWidth <= 0)
    {
        RepaintTimeSlider();
        return;
    }
    CChartAxis& axis = m_pChartView->m_horizontalAxis;
    const int d = int(std::trunc(AxisValueAt(m_lastMousePos.x()) - axis.GetMinimum() - m_nPressOffset));
    const double span = m_dPressMax - m_dPressMin;
    if (d >= 0)
    {
        if (m_dPressMin - d >= m_nLeftLimit)
        {
            axis.SetMinMax(m_dPressMin - d, m_dPressMax - d);
        }
        else
        {
            axis.SetMinMax(m_nLeftLimit, m_nLeftLimit + span);
        }
    }
    else if (m_dPressMax - d <= m_nRightLimit)
    {
        axis.SetMinMax(m_dPressMin - d, m_dPressMax - d);
    }
    else
    {
        axis.SetMinMax(m_nRightLimit - span, m_nRightLimit);
    }
    ShowCentreTime();
    RepaintTimeSlider();
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChartView->m_plotRect.contains(pos) || m_pChartView->m_nPlotWidth <= 0)
    {
        return;
    }
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse) && m_pChartView->cursor().shape() == Qt::OpenHandCursor)
    {
        m_pChartView->unsetCursor();
    }
    MouseTextSeries()->Clear();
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
            const time_t t = time_t(std::trunc(AxisValueAt(pos.x()))) + time_t(RangeStartSecs());
            emit MouseClick(k, t);
        }
    }
}

void CMultiTimeSlider::OnUpdateTimeSlider()
{
    CMouseTextSeries* mouseText = MouseTextSeries();
    if (m_pChartView->m_plotRect.contains(m_lastMousePos) && m_pChartView->m_nPlotWidth > 0)
    {
        const double x = AxisValueAt(m_lastMousePos.x());
        mouseText->m_text = TimeBar::ClockText(RangeStartSecs(), qint64(std::trunc(x)));
        mouseText->m_dValue = x;
    }
    else
    {
        mouseText->Clear();
    }
    qKestrel::PostChartUpdate(m_pChartView, qKestrel::CHART_UPDATE_HOVER);
}

void CMultiTimeSlider::OnPlayTime(const QDateTime& time)
{
    if (m_bDragging || !time.isValid())
    {
        return;
    }
    const qint64 rangeStart = RangeStartSecs();
    const qint64 s = qBound(rangeStart, time.toSecsSinceEpoch(), m_rangeEnd.toSecsSinceEpoch());
    m_pChartView->SetMidText(QDateTime::fromSecsSinceEpoch(s).toString(QString::fromLatin1(TimeBar::kDateTimeFormat)));
    CChartAxis& axis = m_pChartView->m_horizontalAxis;
    const double span = axis.GetMaximum() - axis.GetMinimum();
    const double x = double(s - rangeStart);
    axis.SetMinMax(x - span / 2, x + span / 2);
    RepaintTimeSlider();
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
            continue;
        }
        series->AddPoint(QPoint(x1, 34 + kRowHeight * row), QPoint(x2, 46 + kRowHeight * row),
                         TimeBar::PairBrush(pair, QColor(113, 160, 250, 255)), level);
    }
}

void CMultiTimeSlider::StorePairs(const QList<CDateTimePair>& pairs, int row)
{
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
    if (k < 0 || k >= rows.size())
    {
        return;
    }
    rows.at(k)->SetShowLevel(levels);
    RepaintTimeSlider();
}

QList<CDateTimePair> CMultiTimeSlider::getTimeByName(const QString& name) const
{
    return m_storedPairs.value(name);
}

void CMultiTimeSlider::toEmitMouseClick(int row, long time)
{
    emit MouseClick(row, time_t(time));
}
