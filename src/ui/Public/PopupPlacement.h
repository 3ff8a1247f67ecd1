#pragma once
// Where a pop-up goes beside the button that opens it, in global coordinates and without widgets:
// on the asked side of the button (the other side when only that one has room), along the button
// as asked, and moved so that it stays inside the area (the main window's part of its screen).
//
// Threads: any.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace qKestrel {
enum class PopupSide
{
    Below,
    Above,
};

enum class PopupAlign
{
    // The pop-up's left edge at the button's left edge.
    Left,
    // The pop-up centred on the button.
    Centre,
};

// The top-left corner of a pop-up of the size beside the button. A pop-up larger than the area
// keeps the area's left or top edge.
QPoint PlacePopup(const QRect& button, const QSize& popup, const QRect& area, PopupSide side, PopupAlign align);

// The top-left corner of a dialog of the size centred on its window, moved inside the screen area.
QPoint CentreOnWindow(const QRect& window, const QSize& dialog, const QRect& screen);

// The top-left corner that keeps a window of the size, asked at the point, inside the screen area;
// a window larger than the area keeps the area's left or top edge.
QPoint KeepInside(const QPoint& point, const QSize& window, const QRect& screen);

// The area a pop-up of the window stays in: the window's frame on its screen, or the screen's
// available area alone when the window is not on it.
QRect PopupArea(const QRect& window, const QRect& screen);
}  // namespace qKestrel
