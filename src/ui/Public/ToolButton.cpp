/*
 * Swallows presses and releases for a set time after a release, so that quick repeated clicks
 * count once. The release starts the timer, and timerEvent stops it after one interval, which
 * opens the button again.
 */
#include "ToolButton.h"

#include <QMouseEvent>
#include <QTimerEvent>

CToolButton::CToolButton(QWidget* parent) : QToolButton(parent) {}

CToolButton::~CToolButton()
{
    m_intervalTimer.stop();
}

void CToolButton::mousePressEvent(QMouseEvent* event)
{
    if (m_bClickIntervalEnable && m_intervalTimer.isActive())
    {
        event->ignore();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void CToolButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bClickIntervalEnable)
    {
        if (m_intervalTimer.isActive())
        {
            event->ignore();
            return;
        }
        // Started before the base class handles the release, because that emits clicked(): a slot
        // that runs its own event loop already finds the button closed.
        m_intervalTimer.start(m_nClickInterval, this);
    }
    QToolButton::mouseReleaseEvent(event);
}

void CToolButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_intervalTimer.timerId())
    {
        m_intervalTimer.stop();
        return;
    }
    QToolButton::timerEvent(event);
}

CUserToolButton::CUserToolButton(QWidget* parent) : QToolButton(parent) {}
