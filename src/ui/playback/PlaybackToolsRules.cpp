/*
 * Converts drag positions to fractions of the video surface and orders their corners for zooming.
 */
#include "PlaybackToolsRules.h"

#include <algorithm>

namespace KestrelPlayback {
namespace {
double Unit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}
}  // namespace

CAreaRect DragRect(double pressX, double pressY, double x, double y, int width, int height)
{
    CAreaRect rect;
    if (width <= 0 || height <= 0)
    {
        return rect;
    }
    rect.left = pressX / width;
    rect.top = pressY / height;
    // On a width of 800, a pointer at 900 gives 1.125 and is held to 1; one at -40 gives 0. A drag
    // to the left leaves right smaller than left, which ZoomRegion puts in order.
    rect.right = Unit(x / width);
    rect.bottom = Unit(y / height);
    return rect;
}

CAreaRect ZoomRegion(const CAreaRect& drawn)
{
    if (drawn.left < 0 && drawn.top < 0 && drawn.right < 0 && drawn.bottom < 0)
    {
        return drawn;
    }
    CAreaRect region;
    region.left = Unit(std::min(drawn.left, drawn.right));
    region.right = Unit(std::max(drawn.left, drawn.right));
    region.top = Unit(std::min(drawn.top, drawn.bottom));
    region.bottom = Unit(std::max(drawn.top, drawn.bottom));
    return region;
}
}  // namespace KestrelPlayback
