#pragma once
// The client's own tool tip: one tip window at a time, shown beside a control, reused while its
// text changes, closed a while after the pointer leaves or when its time is up.
//
// Threads: GUI thread only; the instance pointer and the tip palette are not guarded.

#include <QBasicTimer>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>

class CToolLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kHideDelayMs = 300;

    CToolLabel(const QString& text, QWidget* w);
    ~CToolLabel() override;

    void reuseTip(const QString& text);
    // Closes the tip after the hide delay, unless that is already pending.
    void hideTip();
    void hideTipImmediately();
    void setTipRect(QWidget* w, const QRect& r);
    void restartExpireTimer();
    bool tipChanged(const QPoint& localPos, const QString& text, QObject* o);
    void placeTip(const QPoint& globalPos, QWidget* w);
    // The index (GetScreenGeometries) of the screen that holds the point, else the primary one.
    static int getTipScreen(const QPoint& globalPos, QWidget* w);

    // The lifetime the expire timer was last started with; whether the hide delay is running.
    int ExpireInterval() const { return m_nExpireInterval; }
    bool IsHidePending() const { return m_hideTimer.isActive(); }
    QWidget* TipWidget() const { return m_pWidget; }
    QRect TipRect() const { return m_rect; }

    static CToolLabel* instance;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void timerEvent(QTimerEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QBasicTimer m_hideTimer;
    QBasicTimer m_expireTimer;
    QWidget* m_pWidget = nullptr;
    QRect m_rect;
    int m_nExpireInterval = 0;
};

class CToolTip
{
public:
    CToolTip() = delete;

    static void showText(const QPoint& globalPos, const QString& text, QWidget* w = nullptr);
    static void showText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect);
    // As showText, a new tip being named "CTooltipLabel".
    static void ShowTextUpdatabel(const QPoint& globalPos, const QString& text, QWidget* w = nullptr);
    // Hides a visible tip; the window goes when its timers close it or the next tip replaces it.
    static void HideTipImmediately();
    static bool isVisible();
    static QString text();
    static QPalette palette();
    static void setPalette(const QPalette& palette);
    static QFont font();
    static void setFont(const QFont& font);

private:
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* w, const QRect& rect,
                         const QString& objectName);
};
