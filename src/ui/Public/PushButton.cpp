/*
 * Adds signals to the pointer and release events of a push button and leaves the normal button
 * handling to the base class. In the delayed variant one timer carries the state: a mouse release
 * starts it, and its timer event either emits the signal or waits another round.
 */
#include "PushButton.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace qKestrel {
QString ChosenButtonStyle()
{
    return QStringLiteral("QPushButton{background: #cbe8f7; border: 1px solid #3daee9; color: #232629;}");
}
}  // namespace qKestrel

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent) : QPushButton(icon, text, parent) {}

void CPushButton::enterEvent(QEnterEvent* event)
{
    emit SignalMouseEnter();
    QPushButton::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

bool CPushButton::hitButton(const QPoint& pos) const
{
    return QPushButton::hitButton(pos);
}

CDelayButton::CDelayButton(QWidget* parent) : CPushButton(parent) {}

CDelayButton::CDelayButton(const QString& text, QWidget* parent) : CPushButton(text, parent) {}

CDelayButton::CDelayButton(const QIcon& icon, const QString& text, QWidget* parent) : CPushButton(icon, text, parent) {}

CDelayButton::~CDelayButton()
{
    m_delayTimer.stop();
}

void CDelayButton::mouseReleaseEvent(QMouseEvent* event)
{
    CPushButton::mouseReleaseEvent(event);
    // Starting a running timer restarts it: releases at 0 s and 1.5 s give one signal at 3.5 s.
    m_delayTimer.start(kReleaseDelayMs, this);
}

void CDelayButton::timerEvent(QTimerEvent* event)
{
    // Other timers, such as the auto-repeat of the button base class, must still reach their
    // owner.
    if (event->timerId() != m_delayTimer.timerId())
    {
        CPushButton::timerEvent(event);
        return;
    }
    if (isChecked())
    {
        m_delayTimer.start(kReleaseDelayMs, this);
        return;
    }
    // The timer repeats until it is stopped, so without this the signal would come again every 2
    // s.
    m_delayTimer.stop();
    emit SignalDelayRelease();
}
