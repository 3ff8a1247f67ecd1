#pragma once
// What the single-row and the multi-row time bars share: the shown range of whole days with its
// scroll limits, the zoom level, the arrow steps, dragging the view, the wheel, the hover text and
// the cursor text. The horizontal axis of the bar's chart view carries seconds since the range
// start; the bar finds the axis and mouse-text series of its view by their kinds. Each bar attaches
// its chart view once, in its constructor, and handles presses and releases itself with the drag
// helpers below.
//
// Threads: GUI thread only. Repaints are posted to the chart view and run later in the event loop.

#include <QDate>
#include <QDateTime>
#include <QFrame>
#include <QPoint>
#include <QString>

#include "ChartAxis.h"

class CAxisSeries;
class CMouseTextSeries;
class QTimer;

class CTimeBarBase : public QFrame
{
    Q_OBJECT

public:
    static constexpr int kHoverIntervalMs = 5000;

    ~CTimeBarBase() override;

    // Shows a level of the zoom table without storing it.
    void ShowZoomByType(int level);
    void RepaintTimeSlider();

    const QDateTime& GetRangeStart() const { return m_rangeStart; }
    int GetRightLimit() const { return m_nRightLimit; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    bool IsDragging() const { return m_bDragging; }

public slots:
    void OnSlotZoomIn();
    void OnSlotZoomOut();
    void MoveRight();
    void MoveLeft();
    void OnSlotReleaseMove();
    void OnUpdateTimeSlider();

signals:
    // The user moved the shown window by a drag or an arrow button (not by a zoom, which keeps its
    // centre).
    void ViewMovedByUser();

protected:
    CTimeBarBase(QWidget* parent, int zoomLevel);

    // Puts the chart view into the bar (a grid without margins), gives it the axis range 0..86400 and
    // connects its arrow and zoom buttons and the hover timer.
    template <typename View>
    void AttachView(View* view);
    // The cursor text above the centre line of the bar's view.
    virtual void SetCursorText(const QString& text) = 0;

    // Range start := 00:00 of first, range end := 00:00 of the day after last, and the limits follow;
    // false (and nothing changed) when the range is the same.
    bool SetRange(const QDate& first, const QDate& last);
    void SetMinMaxBySpan(double span);
    // Centres the window, keeping its span, on a time (seconds since 1970) pulled into the range,
    // posts a repaint and returns the time it took.
    qint64 CentreOn(qint64 secs);
    // The centre of the visible window, as "yyyy-MM-dd hh:mm:ss", as cursor text.
    void ShowCentreTime();
    // The axis value under a bar x (the geometry of the last paint).
    double AxisValueAt(int x) const;
    qint64 RangeStartSecs() const { return m_rangeStart.toSecsSinceEpoch(); }
    CAxisSeries* AxisSeries() const;
    CMouseTextSeries* MouseTextSeries() const;

    // A left press at pos starts a drag when the plot holds pos.
    void StartDrag(const QPoint& pos);
    // After a left release: the open-hand cursor and the hover text go.
    void FinishDrag();
    // The pointer has left the view: no hover text, hover timer stopped.
    void StopHover();
    // The view's open-hand cursor, if it shows it, is unset.
    void UnsetHandCursor();

    // Drags the view while dragging, else updates the hover text.
    void mouseMoveEvent(QMouseEvent* event) override;
    // Up zooms in, down (or none) zooms out.
    void wheelEvent(QWheelEvent* event) override;

    QDateTime m_rangeStart;
    QDateTime m_rangeEnd;
    bool m_bDragging = false;
    int m_nLeftLimit = -43200;
    int m_nRightLimit = 129600;
    int m_nZoomLevel;
    int m_nPressOffset = 0;
    QPoint m_lastMousePos;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    QTimer* m_pHoverTimer = nullptr;

private:
    void AttachViewWidget(QFrame* view, CAxisPanel* panel);

    QFrame* m_pBarView = nullptr;
    CAxisPanel* m_pPanel = nullptr;
};

template <typename View>
void CTimeBarBase::AttachView(View* view)
{
    AttachViewWidget(view, view);
    connect(view, &View::SignalMoveLeft, this, &CTimeBarBase::MoveLeft);
    connect(view, &View::SignalMoveRight, this, &CTimeBarBase::MoveRight);
    connect(view, &View::SignalDelayRelease, this, &CTimeBarBase::OnSlotReleaseMove);
    connect(view, &View::SignalZoomOut, this, &CTimeBarBase::OnSlotZoomOut);
    connect(view, &View::SignalZoomIn, this, &CTimeBarBase::OnSlotZoomIn);
}
