#pragma once
// The single-row recording time bar: a range of whole days with the recorded segments of one
// camera, a fixed centre cursor, zoom levels 7 to 13, arrow and drag scrolling, hover text and
// click signals. The horizontal axis carries seconds since 00:00 of the first shown day; every
// time the bar reports or takes as a number is in seconds since 1970. Zoom, arrows, drag, wheel
// and hover text are those of CTimeBarBase.
//
// Threads: GUI thread only. Repaints are posted to the chart view and run later in the event loop.

#include <QBasicTimer>
#include <QDate>
#include <QDateTime>
#include <QList>

#include <ctime>

#include "DateTimePair.h"
#include "TimeBarBase.h"

class CChartView;
class CTimeRectSeries;

class CTimeSlider : public CTimeBarBase
{
    Q_OBJECT

public:
    static constexpr int kLeaveDelayMs = 500;

    explicit CTimeSlider(QWidget* parent = nullptr);
    ~CTimeSlider() override;

    void SetTimeRange(const QDate& first, const QDate& last);
    void OnSetCurTime(const QDate& day) { SetTimeRange(day, day); }
    void AddTime(QList<CDateTimePair>& segments);
    void OnPlayTime(const QDateTime& time);
    void OnPlayTime(unsigned int seconds);
    virtual void Reset();
    virtual void LoadTagSeries();

    CChartView* GetChartView() const { return m_pChartView; }
    bool IsMenuOpen() const { return m_bMenuOpen; }

public slots:
    void ShowMaxsize();
    void ShowNormalSize();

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
    void SetCursorText(const QString& text) override;

    void LoadChartView();
    CTimeRectSeries* SegmentSeries() const;

    CChartView* m_pChartView = nullptr;
    bool m_bMenuOpen = false;
    QBasicTimer m_leaveTimer;
};
