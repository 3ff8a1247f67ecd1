#pragma once
// Push buttons that report the pointer entering and leaving, and one that signals a while after
// it is released.
//
// Threads: GUI thread only.

#include <QBasicTimer>
#include <QPushButton>

class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
    CPushButton(const QString& text, QWidget* parent = nullptr);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// Emits SignalDelayRelease 2 s after the last release, waiting on while the button is checked.
class CDelayButton : public CPushButton
{
    Q_OBJECT

public:
    static constexpr int kReleaseDelayMs = 2000;

    explicit CDelayButton(QWidget* parent = nullptr);
    CDelayButton(const QString& text, QWidget* parent = nullptr);
    CDelayButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~CDelayButton() override;

signals:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    QBasicTimer m_delayTimer;
};

namespace qKestrel {
// The style sheet of a push button that shows a choice (the chosen kind, level or page) over the
// application's button look; a button with an empty style sheet is plain.
QString ChosenButtonStyle();
}  // namespace qKestrel
