#pragma once
// The chart widgets: a frame that is also a plot panel, renders the background and every series
// into a buffer on resize and on every custom event, and only copies the buffer (plus texts and
// marks) when painting. Four buttons become the view's move and zoom signals.
//
// Threads: GUI thread only.

#include <QBrush>
#include <QFrame>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "ChartAxis.h"

class CDelayButton;
class CPushButton;
class QScrollBar;

// The single-row bar of the time slider and the tag slider.
class CChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT

public:
    explicit CChartView(QWidget* parent);
    ~CChartView() override;

    // Right margin 100 and buttons shown; right margin 8 and buttons hidden. Neither moves the
    // buttons nor re-renders.
    void ShowMaxsize();
    void ShowNormalSize();
    void SetCameraName(const QString& name) { m_cameraName = name; }
    void SetMidText(const QString& text) { m_midText = text; }
    const QString& GetMidText() const { return m_midText; }
    const QPixmap& GetBuffer() const { return m_buffer; }

    void RepaintPixmap();
    void Draw(QPainter* painter) override;

    CDelayButton* m_pMoveLeftBtn;
    CDelayButton* m_pMoveRightBtn;
    CPushButton* m_pZoomInBtn;
    CPushButton* m_pZoomOutBtn;

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalMoveRight();
    void SignalMoveLeft();
    void SignalDelayRelease();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    QPixmap m_buffer;
    QRect m_timeTextRect;
    int m_nLeftMargin = 24;
    int m_nRightMargin = 8;
    QString m_cameraName;
    QString m_midText;
    QBrush m_backgroundBrush;
};

// The multi-row bar: 112 pixels of row names on the left, buttons and the row scroll bar on the
// right; the vertical axis always spans 124 units (a 28-unit header and four rows of 24).
class CMultiChartView : public QFrame, public CAxisPanel
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 24;

    explicit CMultiChartView(QWidget* parent);
    ~CMultiChartView() override;

    // Stores the count and scrolls to the top; the scroll bar shows from five rows on.
    void SetChartCount(int count);
    void SetMidText(const QString& text) { m_midText = text; }
    const QString& GetMidText() const { return m_midText; }
    // Where the current time (the mid text) is drawn above the play head; empty without one.
    QRect MidTextRect() const;
    QScrollBar* GetScrollBar() const { return m_pScrollBar; }
    const QPixmap& GetBuffer() const { return m_buffer; }

    void RepaintPixmap();
    void DrawBackground(QPainter* painter);
    void Draw(QPainter* painter) override;

    CDelayButton* m_pMoveLeftBtn;
    CDelayButton* m_pMoveRightBtn;
    CPushButton* m_pZoomInBtn;
    CPushButton* m_pZoomOutBtn;

public slots:
    void OnSlotValueChanged(int value);

signals:
    void SignalZoomIn();
    void SignalZoomOut();
    void SignalDelayRelease();
    void SignalMoveRight();
    void SignalMoveLeft();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    QPixmap m_buffer;
    QRect m_timeTextRect;
    QScrollBar* m_pScrollBar;
    QString m_midText;
    int m_nChartCount = 0;
};
