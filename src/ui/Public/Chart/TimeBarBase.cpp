/*
 * Moves and zooms a time window over a range of days. The horizontal axis counts seconds from the
 * start of the first day; SetRange fixes that origin and the scroll limits, and zooming, stepping,
 * dragging and centring then change the axis and post a repaint. AttachViewWidget has to run
 * first, since the other steps work through the view and panel it stores. m_bDragging marks that
 * the user holds the view, from a press or a move button until the release.
 */
#include "TimeBarBase.h"

#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

#include "ChartSeriesKinds.h"
#include "ChartUpdate.h"
#include "TimeBarRules.h"

CTimeBarBase::CTimeBarBase(QWidget* parent, int zoomLevel) : QFrame(parent), m_nZoomLevel(zoomLevel)
{
    // Without tracking, move events come only while a button is held, and the hover text could not
    // follow the pointer.
    setAttribute(Qt::WA_MouseTracking);
}

CTimeBarBase::~CTimeBarBase() = default;

void CTimeBarBase::AttachViewWidget(QFrame* view, CAxisPanel* panel)
{
    m_pBarView = view;
    m_pPanel = panel;
    auto* layout = new QGridLayout(this);
    // With no margins the view covers the whole bar, so mouse positions in the bar can be compared
    // directly with the view's plot rectangle.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view, 0, 0);
    m_pHoverTimer = new QTimer(this);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimeBarBase::OnUpdateTimeSlider);
    m_pPanel->m_horizontalAxis.SetMinMax(0, 86400);
}

CAxisSeries* CTimeBarBase::AxisSeries() const
{
    return static_cast<CAxisSeries*>(m_pPanel->GetSeries(CChartSeries::SERIES_AXIS));
}

CMouseTextSeries* CTimeBarBase::MouseTextSeries() const
{
    return static_cast<CMouseTextSeries*>(m_pPanel->GetSeries(CChartSeries::SERIES_MOUSETEXT));
}

void CTimeBarBase::RepaintTimeSlider()
{
    qKestrel::PostChartUpdate(m_pBarView, qKestrel::CHART_UPDATE_REPAINT);
}

bool CTimeBarBase::SetRange(const QDate& first, const QDate& last)
{
    const QDateTime start = TimeBar::StartOfDay(first);
    // The end is the start of the day after the last one, so the last day counts in full and equal
    // dates give a one-day range.
    const QDateTime end = TimeBar::StartOfDay(last.addDays(1));
    if (m_rangeStart == start && m_rangeEnd == end)
    {
        return false;
    }
    m_rangeStart = start;
    m_rangeEnd = end;
    m_nLeftLimit = TimeBar::kLeftLimit;
    // The extra half day lets the range end reach the centre of a one-day window: for one day of
    // 86400 seconds the limit is 86400 + 43200 = 129600.
    m_nRightLimit = int(m_rangeStart.secsTo(m_rangeEnd)) + TimeBar::kHalfDay;
    AxisSeries()->SetTimeOrigin(RangeStartSecs());
    return true;
}

void CTimeBarBase::ShowZoomByType(int level)
{
    const TimeBar::ZoomRow row = TimeBar::GetZoomRow(level);
    SetMinMaxBySpan(row.span);
    AxisSeries()->SetInterval(row.step);
    RepaintTimeSlider();
}

void CTimeBarBase::SetMinMaxBySpan(double span)
{
    CChartAxis& axis = m_pPanel->m_horizontalAxis;
    const double newMin =
        TimeBar::CalcMinimumBySpan(axis.GetMinimum(), axis.GetMaximum(), span, m_nLeftLimit, m_nRightLimit);
    axis.SetMinMax(newMin, newMin + span);
}

qint64 CTimeBarBase::CentreOn(qint64 secs)
{
    const qint64 rangeStart = RangeStartSecs();
    const qint64 s = qBound(rangeStart, secs, m_rangeEnd.toSecsSinceEpoch());
    CChartAxis& axis = m_pPanel->m_horizontalAxis;
    const double span = axis.GetMaximum() - axis.GetMinimum();
    const double x = double(s - rangeStart);
    // The span is kept, so near the edges the window reaches outside the range: centring on the
    // range start with a span of 86400 shows -43200 to 43200.
    axis.SetMinMax(x - span / 2, x + span / 2);
    RepaintTimeSlider();
    return s;
}

void CTimeBarBase::OnSlotZoomIn()
{
    // Zooming in stops at level 9 and zooming out at 13, the widest step number used here.
    if (m_nZoomLevel >= 10)
    {
        --m_nZoomLevel;
        ShowZoomByType(m_nZoomLevel);
    }
}

void CTimeBarBase::OnSlotZoomOut()
{
    if (m_nZoomLevel != 13)
    {
        ++m_nZoomLevel;
        ShowZoomByType(m_nZoomLevel);
    }
}

void CTimeBarBase::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // Qt can report a wheel turn on the x axis, for example with Alt held, so x is read when y is
    // zero.
    if ((delta.y() != 0 ? delta.y() : delta.x()) > 0)
    {
        OnSlotZoomIn();
    }
    else
    {
        OnSlotZoomOut();
    }
}

void CTimeBarBase::MoveRight()
{
    // Counts as a drag so that playback does not recentre the view between steps;
    // OnSlotReleaseMove ends it.
    m_bDragging = true;
    TimeBar::StepWindow(m_pPanel->m_horizontalAxis, m_nZoomLevel, true, m_nLeftLimit, m_nRightLimit);
    ShowCentreTime();
    RepaintTimeSlider();
    emit ViewMovedByUser();
}

void CTimeBarBase::MoveLeft()
{
    m_bDragging = true;
    TimeBar::StepWindow(m_pPanel->m_horizontalAxis, m_nZoomLevel, false, m_nLeftLimit, m_nRightLimit);
    ShowCentreTime();
    RepaintTimeSlider();
    emit ViewMovedByUser();
}

void CTimeBarBase::OnSlotReleaseMove()
{
    m_bDragging = false;
}

void CTimeBarBase::ShowCentreTime()
{
    SetCursorText(TimeBar::CentreTimeText(m_pPanel->m_horizontalAxis, RangeStartSecs()));
}

double CTimeBarBase::AxisValueAt(int x) const
{
    return TimeBar::AxisValueAt(m_pPanel->m_horizontalAxis, m_pPanel->m_plotRect, m_pPanel->m_nPlotWidth, x);
}

void CTimeBarBase::StartDrag(const QPoint& pos)
{
    // The width is checked because the press offset below divides by it.
    if (!m_pPanel->m_plotRect.contains(pos) || m_pPanel->m_nPlotWidth <= 0)
    {
        return;
    }
    m_bDragging = true;
    if (m_pBarView->testAttribute(Qt::WA_UnderMouse))
    {
        m_pBarView->setCursor(Qt::OpenHandCursor);
    }
    m_pPanel->m_horizontalAxis.GetMinMax(m_dPressMin, m_dPressMax);
    // The pressed point as seconds from the left edge: 200 pixels into an 800 pixel plot showing 0
    // to 86400 gives 21600.
    m_nPressOffset = int(std::trunc(double(pos.x() - m_pPanel->m_plotRect.left()) * (m_dPressMax - m_dPressMin) /
                                    m_pPanel->m_nPlotWidth));
}

void CTimeBarBase::mouseMoveEvent(QMouseEvent* event)
{
    m_lastMousePos = event->position().toPoint();
    if (!m_bDragging)
    {
        OnUpdateTimeSlider();
        return;
    }
    // The hand cursor tells a real drag from a held move button, for which a mouse move must not
    // shift the window.
    if (m_pBarView->cursor().shape() != Qt::OpenHandCursor || m_pPanel->m_nPlotWidth <= 0)
    {
        RepaintTimeSlider();
        return;
    }
    CChartAxis& axis = m_pPanel->m_horizontalAxis;
    // Seconds dragged since the press. Subtracting the current minimum cancels any scrolling
    // already done: with a press offset of 21600, a pointer now at 32400 from the left edge gives
    // 10800, and 0 to 86400 becomes -10800 to 75600 if the limit allows. Working from the bounds
    // saved at the press keeps rounding errors from adding up.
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
            // Pins the window to the limit with its span unchanged, so a drag never alters the
            // zoom.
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
    emit ViewMovedByUser();
}

void CTimeBarBase::FinishDrag()
{
    if (m_pBarView->testAttribute(Qt::WA_UnderMouse) && m_pBarView->cursor().shape() == Qt::OpenHandCursor)
    {
        m_pBarView->unsetCursor();
    }
    MouseTextSeries()->Clear();
}

void CTimeBarBase::StopHover()
{
    MouseTextSeries()->Clear();
    m_pHoverTimer->stop();
}

void CTimeBarBase::UnsetHandCursor()
{
    // Only the drag cursor is taken back; any other shape stays.
    if (m_pBarView->cursor().shape() == Qt::OpenHandCursor)
    {
        m_pBarView->unsetCursor();
    }
}

void CTimeBarBase::OnUpdateTimeSlider()
{
    CMouseTextSeries* mouseText = MouseTextSeries();
    // Runs from the hover timer as well as from mouse moves, so it uses the last position seen and
    // computes the time afresh from the current axis.
    if (m_pPanel->m_plotRect.contains(m_lastMousePos) && m_pPanel->m_nPlotWidth > 0)
    {
        const double x = AxisValueAt(m_lastMousePos.x());
        mouseText->m_text = TimeBar::ClockText(RangeStartSecs(), qint64(std::trunc(x)));
        mouseText->m_dValue = x;
    }
    else
    {
        mouseText->Clear();
    }
    qKestrel::PostChartUpdate(m_pBarView, qKestrel::CHART_UPDATE_HOVER);
}
