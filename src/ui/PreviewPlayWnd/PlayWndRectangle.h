#pragma once
// The rectangle a user draws on a live-view play window for digital zoom and 3D positioning: its
// two corners in the live surface's coordinates, and the draw callback that paints it over the
// picture while it is drawn.
//
// Threads: the GUI thread calls every method but DrawFun3D and Draw, which run where the surface
// draws the picture (the GUI thread as well) and read the corners through m_corners only.
// m_ptRectStart and m_ptRectEnd are the GUI thread's; m_corners mirrors them for the draw callback and
// guards itself.

#include <QPoint>

#include <cstdint>

#include "VideoDrawContext.h"

class CPlayWndRectangle
{
public:
    // The draw callback registered with the preview object while a rectangle is drawn; user is the
    // rectangle.
    static void DrawFun3D(int port, void* context, intptr_t user);
    void Draw(const CVideoDrawContext& context) const;

    void SetCorners(const QPoint& start, const QPoint& end);
    QPoint Start() const { return m_ptRectStart; }
    QPoint End() const { return m_ptRectEnd; }

private:
    QPoint m_ptRectStart;
    QPoint m_ptRectEnd;
    CAtomicCorners m_corners;  // m_ptRectStart and m_ptRectEnd for the draw callback
};
