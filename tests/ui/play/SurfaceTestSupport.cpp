/*
 * Checks rendered video by sampling pixels: a surface's grab becomes an image, and single points
 * of it are compared with known colours within a tolerance. WrongBars does this for the test
 * picture's bars, RedEdgeAt for the rectangle DrawRectangle paints. DrawRectangle also leaves its
 * findings in the COverlay passed as its user value, which must outlive the callbacks.
 */
#include "SurfaceTestSupport.h"

#include <QVBoxLayout>

#include <cstdlib>

#include "VideoDrawContext.h"
#include "VideoOverlay.h"

namespace SurfaceTest {
// The index is not checked, so it must lie in 0..7.
QColor BarColour(int index)
{
    static const int kBars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                                    {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};
    return QColor(kBars[index][0], kBars[index][1], kBars[index][2]);
}

bool NearColour(const QColor& seen, const QColor& expected, int tolerance)
{
    return std::abs(seen.red() - expected.red()) <= tolerance &&
           std::abs(seen.green() - expected.green()) <= tolerance &&
           std::abs(seen.blue() - expected.blue()) <= tolerance;
}

QPoint BarPoint(int index, int width, int height)
{
    // Odd sixteenths of the width are bar centres: at 320x180, bar 0 gives (20, 20) and bar 7
    // gives (300, 20).
    return QPoint(width * (2 * index + 1) / 16, height / 9);
}

std::string WrongBars(const QImage& image)
{
    std::string wrong;
    for (int i = 0; i < 8; ++i)
    {
        const QPoint point = BarPoint(i, image.width(), image.height());
        const QColor seen = image.pixelColor(point);
        if (!NearColour(seen, BarColour(i)))
        {
            wrong += "bar " + std::to_string(i) + " is " + seen.name().toStdString() + " (expected " +
                     BarColour(i).name().toStdString() + "); ";
        }
    }
    return wrong;
}

CSurfaceWindow::CSurfaceWindow()
{
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window owns the surface as its Qt parent, so the pointer is valid only while the window
    // lives.
    surface = new CVideoSurface(&window);
    surface->setFixedSize(kWidth, kHeight);
    layout->addWidget(surface);
    window.show();
}

void DrawRectangle(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    auto* overlay = reinterpret_cast<COverlay*>(user);
    if (std::this_thread::get_id() != overlay->guiThread)
    {
        overlay->offGuiThread = true;
    }
    const CVideoDrawContext* draw = CVideoDrawContext::From(context);
    if (draw == nullptr || draw->nWidth != kWidth || draw->nHeight != kHeight)
    {
        // A rejected call draws nothing and is not counted; the flag stays set afterwards.
        overlay->badContext = true;
        return;
    }
    overlay->openGL = draw->pOpenGL != nullptr;
    draw->Draw([&](auto& drawer) {
        drawer.SetColor(255, 0, 0);
        drawer.SetLineWidth(3);
        drawer.DrawRect(overlay->topLeft, overlay->bottomRight, draw->nWidth, draw->nHeight);
    });
    // Counted last, so whoever sees the new count also sees the flags this call set.
    ++overlay->calls;
}

bool RedEdgeAt(const QImage& image, const COverlay& overlay)
{
    const int x = overlay.topLeft.x();
    const int y = (overlay.topLeft.y() + overlay.bottomRight.y()) / 2;
    // With the default corners this samples x 10 to 14 at y 34, leaving room for the line's width
    // and rounding.
    for (int dx = -2; dx <= 2; ++dx)
    {
        if (NearColour(image.pixelColor(x + dx, y), QColor(255, 0, 0), 40))
        {
            return true;
        }
    }
    return false;
}

QImage Grab(CVideoSurface& surface)
{
    return surface.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace SurfaceTest
