#include "WndPlacement.h"

#include <QWidget>

#include "UiHelper.h"

void MoveWndAtSuitedPos(QWidget* anchor, QWidget* popup)
{
    if (anchor == nullptr || popup == nullptr)
    {
        return;
    }
    const QList<qKestrel::ScreenGeometry> screens = qKestrel::GetScreenGeometries();
    const int x = anchor->x();
    int left = x + anchor->width() + 2;
    if (!screens.isEmpty())
    {
        const QRect screen =
            screens[qKestrel::GetScreenNumber(screens, anchor->mapToGlobal(anchor->rect().center()))].geometry;
        // Room up to the screen's right edge, so that a screen right of another counts from its own.
        const int room = screen.x() + screen.width() - x - anchor->width();
        if (room < popup->width() + 2)
        {
            left = x - popup->width() - 2;
        }
    }
    popup->move(left, anchor->y());
}
