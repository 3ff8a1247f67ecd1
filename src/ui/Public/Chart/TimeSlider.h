#pragma once
// The single-row recording time bar: a range of whole days with the recorded segments of one
// camera, a fixed centre cursor, zoom levels 7 to 13, arrow and drag scrolling, hover text and
// click signals. The horizontal axis carries seconds since 00:00 of the first shown day; every
// time the bar reports or takes as a number is in seconds since 1970.
//
// Threads: GUI thread only. Repaints are posted to the chart view and run later in the event loop.

#include <QBasicTimer>
#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QPoint>

#include <ctime>

#include "DateTimePair.h"

class CChartView;
class CAxisSeries;
class CMouseTextSeries;
class CTimeRectSeries;
class QTimer;

class CTimeSlider : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHoverIntervalMs = 5000;
    static constexpr int kLeaveDelayMs = 500;

    explicit CTimeSlider(QWidget* parent = nullptr);
    ~CTimeSlider() override;

    void SetTimeRange(const QDate& first, const QDate& last);
    void OnSetCurTime(const QDate& day) { SetTimeRange(day, day); }
    void AddTime(QList<CDateTimePair>& segments);
    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int seconds);
    // Shows a level of the zoom table without storing it.
    void ShowZoomByType(int level);
    void RepaintTimeSlider();
    virtual void Reset();
    virtual void LoadTagSeries();

    CChartView* GetChartView() const { return m_pChartView; }
    const QDateTime& GetRangeStart() const { return m_rangeStart; }
    const QDateTime& GetRangeEnd() const { return m_rangeEnd; }
    int GetLeftLimit() const { return m_nLeftLimit; }
    int GetRightLimit() const { return m_nRightLimit; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    bool IsDragging() const { return m_bDragging; }
    bool IsMenuOpen() const { return m_bMenuOpen; }

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void ShowMaxsize();
    void ShowNormalSize();
    void OnUpdateTimeSlider();

signals:
    void MouseEnter();
    void MouseLeave();
    void MouseClick(time_t time);
    void MouseClick(time_t time, time_t timeOnePixelLater);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void LoadChartView();
    void SetMinMaxBySpan(double span);
    // The centre of the visible window, as "yyyy-MM-dd hh:mm:ss", above the cursor line.
    void ShowCentreTime();
    // The axis value under a slider x (the geometry of the last paint).
    double AxisValueAt(int x) const;
    qint64 RangeStartSecs() const { return m_rangeStart.toSecsSinceEpoch(); }
    CTimeRectSeries* SegmentSeries() const;
    CAxisSeries* AxisSeries() const;
    CMouseTextSeries* MouseTextSeries() const;

    QDateTime m_rangeStart;
    CChartView* m_pChartView = nullptr;
    bool m_bMenuOpen = false;
    bool m_bDragging = false;
    QDateTime m_rangeEnd;
    int m_nLeftLimit = -43200;
    int m_nRightLimit = 129600;
    int m_nZoomLevel = 7;
    int m_nPressOffset = 0;
    QPoint m_lastMousePos;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    QTimer* m_pHoverTimer = nullptr;
    QBasicTimer m_leaveTimer;
};
