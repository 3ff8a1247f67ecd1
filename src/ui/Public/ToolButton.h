#pragma once
// Tool buttons: one that refuses further clicks for a set interval after a click, and one that
// carries a user value.
//
// Threads: GUI thread only.

#include <QBasicTimer>
#include <QToolButton>
#include <QVariant>

class CToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolButton(QWidget* parent = nullptr);
    ~CToolButton() override;

    void SetClickIntervalEnable(bool enable) { m_bClickIntervalEnable = enable; }
    void SetClickInterval(int milliseconds) { m_nClickInterval = milliseconds; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QBasicTimer m_intervalTimer;

private:
    bool m_bClickIntervalEnable = false;
    int m_nClickInterval = 0;
};

class CUserToolButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CUserToolButton(QWidget* parent = nullptr);

    QVariant GetData() const { return m_data; }
    void SetData(const QVariant& data) { m_data = data; }

private:
    QVariant m_data;
};
