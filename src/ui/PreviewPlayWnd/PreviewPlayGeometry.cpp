/*
 * Turns a window size into three rectangles by plain arithmetic, except that GetShowWindowsSize()
 * picks the video size, which is then centred.
 */
#include "PreviewPlayGeometry.h"

#include "UiHelper.h"

namespace {
constexpr int kBarHeight = 27;
constexpr int kSpeedLabelWidth = 44;
constexpr int kSpeedLabelHeight = 28;
}  // namespace

SPreviewPlayGeometry PreviewPlayGeometry(int scaleType, const QSize& window, int marginX, int marginY)
{
    const int innerW = window.width() - 2 * marginX;
    const int innerH = window.height() - 2 * marginY;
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
    int viewW = innerW;
    int viewH = innerH;
    qKestrel::GetShowWindowsSize(ratioW, ratioH, innerW, innerH, viewW, viewH);

    SPreviewPlayGeometry geometry;
    geometry.view = QRect((innerW - viewW) / 2 + marginX, (innerH - viewH) / 2 + marginY, viewW, viewH);
    // In a window 302 high with margin 1 the bar starts at 302 - 1 - 1 - 27 = 273 and covers rows
    // 273 to 299.
    geometry.bar = QRect(marginX, window.height() - 1 - marginY - kBarHeight, innerW, kBarHeight);
    geometry.speedLabel = QRect(innerW - kSpeedLabelWidth, marginY, kSpeedLabelWidth, kSpeedLabelHeight);
    return geometry;
}
