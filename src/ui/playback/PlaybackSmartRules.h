#pragma once
// The smart search of a playback window without widgets: the area the window keeps (a rectangle in
// fractions of the video surface, or the whole picture), the device's cell mask made from it, and
// the overlay that shows it (or the digital-zoom selection) over the video.
//
// Threads: any; plain values only. DrawOverlay runs in the player's draw callback with the drawer
// of the surface's drawing path.

#include <QPoint>
#include <QPointF>

#include <algorithm>

namespace KestrelPlayback {
// The device's motion-scope field, row-major; only the analysis grid is ever set.
constexpr int kScopeRows = 64;
constexpr int kScopeColumns = 96;
constexpr int kGridColumns = 22;
constexpr int kGridRows = 18;
using AnalysisScope = unsigned char[kScopeRows][kScopeColumns];

// What the window's overlay and mask are made from; -1 for each side when there is no rectangle.
struct CSmartArea
{
    double left = -1;
    double top = -1;
    double right = -1;
    double bottom = -1;
    bool allArea = false;
    bool digitalZoom = false;
};

// A search may start: all four sides are at least 0, or the whole picture is chosen.
bool HasSearchArea(const CSmartArea& area);

// The cells of the grid that lie completely inside the area on a width x height surface (a
// rectangle dragged up or to the left counts with its corners swapped), or the whole grid.
void TransRectAreaToAnalysisScope(const CSmartArea& area, int width, int height, AnalysisScope& scope);

// The overlay of a width x height surface with the drawer's operations (CDrawWithOpenGL or
// CDrawWithPainter): the digital-zoom selection in grey, else the chosen area in red, 2 pixels wide
// (the whole picture as a grid of about 30-pixel cells).
template <typename Drawer>
void DrawOverlay(const CSmartArea& a, int width, int height, Drawer& drawer)
{
    if (width <= 0 || height <= 0)
    {
        return;
    }
    const float w = float(width);
    const float h = float(height);
    if (a.digitalZoom)
    {
        if ((a.left == -1 && a.top == -1) || (a.right == -1 && a.bottom == -1))
        {
            return;
        }
        const float x1 = 2.0f * float(a.left) - 1.0f;
        const float y1 = 1.0f - 2.0f * float(a.top);
        const float x2 = 2.0f * std::min(float(a.right) * w, w - 1.0f) / w - 1.0f;
        const float y2 = 1.0f - 2.0f * std::min(float(a.bottom) * h, h - 1.0f) / h;
        drawer.SetColor(172, 168, 168);
        drawer.SetLineWidth(1);
        drawer.DrawLine(QPointF(x1, y1), QPointF(x1, y2));
        drawer.DrawLine(QPointF(x2, y1), QPointF(x1, y1));
        drawer.SetColor(169, 172, 172);
        drawer.SetLineWidth(2);
        drawer.DrawLine(QPointF(x2, y2), QPointF(x2, y1));
        drawer.DrawLine(QPointF(x2, y2), QPointF(x1, y2));
        return;
    }
    drawer.SetColor(255, 0, 0);
    drawer.SetLineWidth(2);
    if (a.allArea)
    {
        const int columns = int(width / 30.0);
        const int rows = int(height / 30.0);
        if (columns == 0 || rows == 0)
        {
            return;
        }
        const double cw = double(width) / columns;
        const double ch = double(height) / rows;
        for (int i = 0; i < columns; ++i)
        {
            for (int j = 0; j < rows; ++j)
            {
                drawer.DrawRect(QPoint(int(i * cw), int(j * ch)), QPoint(int((i + 1) * cw), int((j + 1) * ch)), width,
                                height);
            }
        }
        return;
    }
    if ((a.left < 0 && a.top < 0) || (a.right < 0 && a.bottom < 0))
    {
        return;
    }
    drawer.DrawRectF(QPointF(a.left, a.top), QPointF(a.right, a.bottom), 1.0f, 1.0f);
}
}  // namespace KestrelPlayback
