#include "TimeSlider.h"

#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QTime>
#include <QTimer>
#include <QTimerEvent>
#include <QWheelEvent>

#include <cmath>

#include "ChartSeriesKinds.h"
#include "ChartUpdate.h"
#include "ChartView.h"
#include "TimeBarRules.h"

namespace {
constexpr int kSegmentIndex = 1;
constexpr int kBandTop = 30;
constexpr int kBandBottom = 38;
}  // namespace

CTimeSlider::CTimeSlider(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_MouseTracking);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pChartView = new CChartView(this);
    layout->addWidget(m_pChartView, 0, 0);
    m_pChartView->installEventFilter(this);
    m_pHoverTimer = new QTimer(this);

    connect(m_pChartView, &CChartView::SignalMoveLeft, this, &CTimeSlider::MoveLeft);
    connect(m_pChartView, &CChartView::SignalMoveRight, this, &CTimeSlider::MoveRight);
    connect(m_pChartView, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
    connect(m_pChartView, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
    connect(m_pChartView, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    connect(m_pHoverTimer, &QTimer::timeout, this, &CTimeSlider::OnUpdateTimeSlider);

    m_pChartView->m_horizontalAxis.SetMinMax(0, 86400);
    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(7);
}

CTimeSlider::~CTimeSlider()
{
    for (CChartSeries* series : m_pChartView->m_series)
    {
        series->Clear();
    }
    m_leaveTimer.stop();
}

void CTimeSlider::LoadChartView()
{
    auto* groove = new CGrooveSeries;
    groove->Add(26);
    m_pChartView->AddSeries(groove);
    m_pChartView->AddSeries(new CTimeRectSeries);
    auto* axis = new CAxisSeries;
    axis->m_penColor = QColor(150, 150, 150, 255);
    m_pChartView->AddSeries(axis);
    auto* mouseText = new CMouseTextSeries;
    mouseText->m_color = Qt::white;
    m_pChartView->AddSeries(mouseText);
}

void CTimeSlider::LoadTagSeries() {}

CTimeRectSeries* CTimeSlider::SegmentSeries() const
{
    return static_cast<CTimeRectSeries*>(m_pChartView->GetSeries(kSegmentIndex));
}

CAxisSeries* CTimeSlider::AxisSeries() const
{
    return static_cast<CAxisSeries*>(m_pChartView->GetSeries(CChartSeries::SERIES_AXIS));
}

CMouseTextSeries* CTimeSlider::MouseTextSeries() const
{
    return static_cast<CMouseTextSeries*>(m_pChartView->GetSeries(CChartSeries::SERIES_MOUSETEXT));
}

void CTimeSlider::RepaintTimeSlider()
{
    qKestrel::PostChartUpdate(m_pChartView, qKestrel::CHART_UPDATE_REPAINT);
}

void CTimeSlider::SetTimeRange(const QDate& first, const QDate& last)
{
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

void CTimeSlider::ShowZoomByType(int level)
{
    const TimeBar::ZoomRow row = TimeBar::GetZoomRow(level);
    SetMinMaxBySpan(row.span);
    AxisSeries()->SetInterval(row.step);
    RepaintTimeSlider();
}

void CTimeSlider::SetMinMaxBySpan(double span)
{
    double min = 0;
    double max = 0;
    m_pChartView->m_horizontalAxis.GetMinMax(min, max);
    const double newMin = TimeBar::CalcMinimumBySpan(min, max, span, m_nLeftLimit, m_nRightLimit);
    m_pChartView->m_horizontalAxis.SetMinMax(newMin, newMin + span);
}

void CTimeSlider::OnSlotZoomIn()
{
    if (m_nZoomLevel >= 10)
    {
        --m_nZoomLevel;
        ShowZoomByType(m_nZoomLevel);
    }
}

void CTimeSlider::OnSlotZoomOut()
{
    if (m_nZoomLevel != 13)
    {
        ++m_nZoomLevel;
        ShowZoomByType(m_nZoomLevel);
    }
}

void CTimeSlider::wheelEvent(QWheelEvent* event)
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

void CTimeSlider::ShowMaxsize()
{
    m_pChartView->ShowMaxsize();
    AxisSeries()->SetStairs(false);
    if (m_nZoomLevel <= 8)
    {
        m_nZoomLevel = 9;
    }
    ShowZoomByType(m_nZoomLevel);
}

void CTimeSlider::ShowNormalSize()
{
    m_pChartView->ShowNormalSize();
    AxisSeries()->SetStairs(true);
    ShowZoomByType(7);
}

void CTimeSlider::MoveRight()
{
    m_bDragging = true;
    TimeBar::StepWindow(m_pChartView->m_horizontalAxis, m_nZoomLevel, true, m_nLeftLimit, m_nRightLimit);
    ShowCentreTime();
    RepaintTimeSlider();
}

void CTimeSlider::MoveLeft()
{
    m_bDragging = true;
    TimeBar::StepWindow(m_pChartView->m_horizontalAxis, m_nZoomLevel, false, m_nLeftLimit, m_nRightLimit);
    ShowCentreTime();
    RepaintTimeSlider();
}

void CTimeSlider::OnSlotReleaseMove()
{
    m_bDragging = false;
}

void CTimeSlider::ShowCentreTime()
{
    m_pChartView->SetMidText(TimeBar::CentreTimeText(m_pChartView->m_horizontalAxis, RangeStartSecs()));
}

double CTimeSlider::AxisValueAt(int x) const
{
    return TimeBar::AxisValueAt(m_pChartView->m_horizontalAxis, m_pChartView->m_plotRect, m_pChartView->m_nPlotWidth, x);
}

void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_pChartView->m_plotRect.contains(pos) || m_pChartView->m_nPlotWidth <= 0)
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

void CTimeSlider::mouseMoveEvent(QMouseEvent* event)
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
    const double value = AxisValueAt(m_lastMousePos.x()) - m_pChartView->m_horizontalAxis.GetMinimum();
    const int d = int(std::trunc(value - m_nPressOffset));
    const double span = m_dPressMax - m_dPressMin;
    CChartAxis& axis = m_pChartView->m_horizontalAxis;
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
    else
    {
        if (m_dPressMax - d <= m_nRightLimit)
        {
            axis.SetMinMax(m_dPressMin - d, m_dPressMax - d);
        }
        else
        {
            axis.SetMinMax(m_nRightLimit - span, m_nRightLimit);
        }
    }
    ShowCentreTime();
    RepaintTimeSlider();
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    if (m_pChartView->testAttribute(Qt::WA_UnderMouse) && m_pChartView->cursor().shape() == Qt::OpenHandCursor)
    {
        m_pChartView->unsetCursor();
    }
    MouseTextSeries()->Clear();
    const CChartAxis& axis = m_pChartView->m_horizontalAxis;
    if (axis.GetMinimum() != m_dPressMin)
    {
        emit MouseClick(time_t(std::trunc(double(RangeStartSecs()) + (axis.GetMinimum() + axis.GetMaximum()) * 0.5)));
        return;
    }
    const QPoint pos = event->position().toPoint();
    const int plotWidth = m_pChartView->m_nPlotWidth;
    if (pos.y() < kBandTop || pos.y() > kBandBottom || plotWidth <= 0)
    {
        return;
    }
    const double pressSpan = m_dPressMax - m_dPressMin;
    const time_t t =
        time_t(std::trunc(double(pos.x() - m_pChartView->m_plotRect.left()) * pressSpan / plotWidth + m_dPressMin)) +
        time_t(RangeStartSecs());
    emit MouseClick(t);
    emit MouseClick(t, time_t(std::trunc(double(t) + pressSpan / plotWidth)));
}

void CTimeSlider::OnUpdateTimeSlider()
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

bool CTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView)
    {
        if (event->type() == QEvent::Leave)
        {
            MouseTextSeries()->Clear();
            m_pHoverTimer->stop();
            m_leaveTimer.start(kLeaveDelayMs, this);
            if (m_pChartView->cursor().shape() == Qt::OpenHandCursor)
            {
                m_pChartView->unsetCursor();
            }
            RepaintTimeSlider();
        }
        else if (event->type() == QEvent::Enter)
        {
            if (m_leaveTimer.isActive())
            {
                m_leaveTimer.stop();
            }
            else
            {
                emit MouseEnter();
            }
            m_pHoverTimer->start(kHoverIntervalMs);
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_leaveTimer.timerId())
    {
        QFrame::timerEvent(event);
        return;
    }
    if (!m_bMenuOpen)
    {
        m_leaveTimer.stop();
        emit MouseLeave();
    }
}

void CTimeSlider::OnPlayTime(const QDateTime& time)
{
    if (m_bDragging || m_bMenuOpen || !time.isValid())
    {
        return;
    }
    m_pChartView->SetMidText(time.toLocalTime().toString(QString::fromLatin1(TimeBar::kDateTimeFormat)));
    const qint64 rangeStart = RangeStartSecs();
    const qint64 s = qBound(rangeStart, time.toSecsSinceEpoch(), m_rangeEnd.toSecsSinceEpoch());
    CChartAxis& axis = m_pChartView->m_horizontalAxis;
    const double span = axis.GetMaximum() - axis.GetMinimum();
    const double x = double(s - rangeStart);
    axis.SetMinMax(x - span / 2, x + span / 2);
    RepaintTimeSlider();
}

void CTimeSlider::OnPlayTime(unsigned int seconds)
{
    if (m_bDragging || m_bMenuOpen)
    {
        return;
    }
    const qint64 rangeStart = RangeStartSecs();
    const qint64 s = qBound(rangeStart, qint64(seconds), m_rangeEnd.toSecsSinceEpoch());
    CChartAxis& axis = m_pChartView->m_horizontalAxis;
    const double span = axis.GetMaximum() - axis.GetMinimum();
    const double x = double(s - rangeStart);
    axis.SetMinMax(x - span / 2, x + span / 2);
    m_pChartView->SetMidText(QDateTime::fromSecsSinceEpoch(s).toString(QString::fromLatin1(TimeBar::kDateTimeFormat)));
    RepaintTimeSlider();
}

void CTimeSlider::AddTime(QList<CDateTimePair>& segments)
{
    if (segments.isEmpty())
    {
        return;
    }
    CTimeRectSeries* series = SegmentSeries();
    for (const CDateTimePair& pair : segments)
    {
        int x1 = 0;
        int x2 = 0;
        if (!TimeBar::PlacePair(pair.m_startTime, pair.m_endTime, m_rangeStart, m_rangeEnd, x1, x2))
        {
            continue;
        }
        series->AddPoint(QPoint(x1, 29), QPoint(x2, 36), TimeBar::PairBrush(pair, QColor(131, 131, 131, 255)),
                         TimeBar::PairLevel(pair));
    }
    RepaintTimeSlider();
}

void CTimeSlider::Reset()
{
    SegmentSeries()->Clear();
    RepaintTimeSlider();
}
