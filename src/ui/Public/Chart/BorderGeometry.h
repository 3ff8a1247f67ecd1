#pragma once
// Placement of a pop-up beside an anchor rectangle on the available area of the anchor's screen.
//
// Threads: GUI thread only.

#include <QRect>

class QWidget;

namespace qKestrel {
// The anchor is in global coordinates (inclusive right and bottom edges). Below the anchor when the
// widget fits there, else above it when it fits there, else below after all; left-aligned with the
// anchor, moved left to end at the screen's right edge. Only the top-left corner is meaningful.
// The widget must have a layout; it is activated so that the widget's size is current, and a window
// that was never sized is given the size it will be shown with.
QRect GetBorderAvailableGeometry(const QRect& anchor, const QWidget* widget);
}  // namespace qKestrel
