#pragma once
// A tool button of the fisheye panel's PTZ block that repeats its step every 40 ms while held; the
// first step comes 40 ms after the press.
//
// Threads: GUI thread only.

#include <QTimer>
#include <QToolButton>

class CutModeWidget;

class CutModePtzButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CutModePtzButton(QWidget* parent = nullptr);
    ~CutModePtzButton() override;

    static void setCutModeWidget(CutModeWidget* panel);
    QTimer& repeatTimer() { return m_timer; }

public slots:
    void onPressTodo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QTimer m_timer;
};
