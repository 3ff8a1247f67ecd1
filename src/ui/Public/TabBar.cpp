/*
 * Drops wheel events positioned outside the bar, leaving the current tab unchanged.
 */
#include "TabBar.h"

#include <QWheelEvent>

void CTabBar::wheelEvent(QWheelEvent* event)
{
    if (rect().contains(event->position().toPoint()))
    {
        QTabBar::wheelEvent(event);
    }
}
