#pragma once
// The settings preview pane's raster picture with the overlay of its draw mode, as the surface's
// raster path paints it, at the pane's size.

#include <QImage>
#include <QPainter>

#include <chrono>

#include "StreamPreviewWnd.h"
#include "UiTestHelpers.h"
#include "VideoSurface.h"

namespace PaneTest {
// Waits for a picture of the playing camera (an empty image when none comes).
inline QImage PaneRaster(CStreamPreviewWnd& pane, std::chrono::milliseconds wait = std::chrono::milliseconds(30000))
{
    CVideoSurface* surface = pane.VideoSurface();
    const bool pictured = KestrelTest::WaitFor(
        [&] {
            surface->Pull();
            return surface->CurrentPicture() != nullptr;
        },
        wait);
    if (!pictured)
    {
        return QImage();
    }
    QImage image(pane.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    surface->PaintRaster(painter, image.size());
    painter.end();
    return image;
}
}  // namespace PaneTest
