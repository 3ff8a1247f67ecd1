/*
 * Takes the margins off the window, has GetShowWindowsSize fit the ratio into the rest, and
 * centres the result.
 */
#include "PlaySurfaceGeometry.h"

#include <algorithm>

#include "UiHelper.h"

namespace qKestrel {
QRect PlaySurfaceGeometry(const QSize& window, int scaleType, int marginX, int marginY)
{
    // A window smaller than its margins gives 0 instead of a negative size.
    const int innerWidth = std::max(0, window.width() - 2 * marginX);
    const int innerHeight = std::max(0, window.height() - 2 * marginY);
    int ratioW = -1;
    int ratioH = -1;
    if (scaleType == 1)
    {
        ratioW = 4;
        ratioH = 3;
    }
    else if (scaleType == 2)
    {
        ratioW = 16;
        ratioH = 9;
    }
    int width = 0;
    int height = 0;
    GetShowWindowsSize(ratioW, ratioH, innerWidth, innerHeight, width, height);
    // In a 402 x 302 window with margins of 1 the inner area is 400 x 300; a 400 x 225 picture
    // then starts at (1, 38).
    return QRect((innerWidth - width) / 2 + marginX, (innerHeight - height) / 2 + marginY, width, height);
}
}  // namespace qKestrel
