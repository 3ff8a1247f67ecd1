#include "TimeSlider.h"

#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>

#include <cmath>

#include "ChartSeriesKinds.h"
#include "ChartView.h"
#include "TimeBarRules.h"

namespace {
constexpr int kSegmentIndex = 1;
constexpr int kBandTop = 30;
constexpr int kBandBottom = 38;
}  // namespace

CTimeSlider::CTimeSlider(QWidget* parent) : CTimeBarBase(parent, 7)
{
    m_pChartView = new CChartView(this);
    AttachView(m_pChartView);
    m_pChartView->installEventFilter(this);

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
    axis->m_pHoverText = mouseText;
}

void CTimeSlider::LoadTagSeries() {}

CTimeRectSeries* CTimeSlider::SegmentSeries() const
{
    return static_cast<CTimeRectSeries*>(m_pChartView->GetSeries(kSegmentIndex));
}

void CTimeSlider::SetCursorText(const QString& text)
{
    m_pChartView->SetMidText(text);
}

void CTimeSlider::SetTimeRange(const QDate& first, const QDate& last)
{
    if (SetRange(first, last))
    {
        OnPlayTime(m_rangeStart.addSecs(TimeBar::kHalfDay));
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

void CTimeSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        StartDrag(event->position().toPoint());
    }
}

void CTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    FinishDrag();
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

bool CTimeSlider::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pChartView)
    {
        if (event->type() == QEvent::Leave)
        {
            StopHover();
            m_leaveTimer.start(kLeaveDelayMs, this);
            UnsetHandCursor();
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
    return CTimeBarBase::eventFilter(watched, event);
}

void CTimeSlider::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_leaveTimer.timerId())
    {
        CTimeBarBase::timerEvent(event);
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
    SetCursorText(time.toLocalTime().toString(QString::fromLatin1(TimeBar::kDateTimeFormat)));
    CentreOn(time.toSecsSinceEpoch());
}

void CTimeSlider::OnPlayTime(unsigned int seconds)
{
    if (m_bDragging || m_bMenuOpen)
    {
        return;
    }
    const qint64 s = CentreOn(qint64(seconds));
    SetCursorText(QDateTime::fromSecsSinceEpoch(s).toString(QString::fromLatin1(TimeBar::kDateTimeFormat)));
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
