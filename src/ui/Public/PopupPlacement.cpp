/*
 * Works out window positions by plain rectangle arithmetic: each function first finds the wished
 * corner, then Clamp pulls it inside the allowed area. PopupArea supplies an area of the kind
 * PlacePopup expects.
 */
#include "PopupPlacement.h"

#include <algorithm>

namespace qKestrel {
namespace {
// The start of a span of `length` inside [low, low + room): moved in from the far end first, so
// that a span longer than the room keeps its start at `low`.
int Clamp(int start, int length, int low, int room)
{
    // In a room of 100 from 0, a span of 30 asked at 90 moves to 70; a span of 120 gets -20 here
    // and then 0.
    start = std::min(start, low + room - length);
    return std::max(start, low);
}
}  // namespace

QPoint PlacePopup(const QRect& button, const QSize& popup, const QRect& area, PopupSide side, PopupAlign align)
{
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added.
    const int below = button.bottom() + 1;
    const int above = button.top() - popup.height();
    const bool roomBelow = below + popup.height() <= area.bottom() + 1;
    const bool roomAbove = above >= area.top();
    int y = below;
    if (side == PopupSide::Above)
    {
        // The side changes only when the other one has room; with room on neither, the asked side
        // stays and Clamp shifts the pop-up over the button.
        y = (roomAbove || !roomBelow) ? above : below;
    }
    else
    {
        y = (roomBelow || !roomAbove) ? below : above;
    }
    // A button at 100 with width 40 has its centre at 119; with 1 added, a pop-up of 60 starts at
    // 90.
    int x = align == PopupAlign::Centre ? button.center().x() + 1 - popup.width() / 2 : button.left();
    x = Clamp(x, popup.width(), area.left(), area.width());
    y = Clamp(y, popup.height(), area.top(), area.height());
    return QPoint(x, y);
}

QPoint CentreOnWindow(const QRect& window, const QSize& dialog, const QRect& screen)
{
    const int x = window.left() + (window.width() - dialog.width()) / 2;
    const int y = window.top() + (window.height() - dialog.height()) / 2;
    return QPoint(Clamp(x, dialog.width(), screen.left(), screen.width()),
                  Clamp(y, dialog.height(), screen.top(), screen.height()));
}

QPoint KeepInside(const QPoint& point, const QSize& window, const QRect& screen)
{
    return QPoint(Clamp(point.x(), window.width(), screen.left(), screen.width()),
                  Clamp(point.y(), window.height(), screen.top(), screen.height()));
}

QRect PopupArea(const QRect& window, const QRect& screen)
{
    const QRect both = window.intersected(screen);
    return both.isEmpty() ? screen : both;
}
}  // namespace qKestrel
