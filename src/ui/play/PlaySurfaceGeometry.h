#pragma once
// Where a play window puts its video surfaces: inside its border, at the picture's aspect ratio
// (scale type 1 is 4:3, 2 is 16:9, any other value fills the inner area), centred.
//
// Threads: any (no state).

#include <QRect>
#include <QSize>

namespace qKestrel {
// The surfaces' rectangle in a window of the given size with the given border insets.
QRect PlaySurfaceGeometry(const QSize& window, int scaleType, int marginX = 1, int marginY = 1);
}  // namespace qKestrel
