/*
 * Keeps the corners of a drawn rectangle and paints its outline over the video. SetCorners stores
 * them for the GUI thread and again in m_corners. DrawFun3D turns user back into the object, whose
 * Draw loads both corners from m_corners.
 */
#include "PlayWndRectangle.h"

#include "VideoOverlay.h"

void CPlayWndRectangle::SetCorners(const QPoint& start, const QPoint& end)
{
    m_ptRectStart = start;
    m_ptRectEnd = end;
    m_corners.Store(start, end);
}

void CPlayWndRectangle::DrawFun3D(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* drawContext = CVideoDrawContext::From(context);
    if (drawContext != nullptr && user != 0)
    {
        reinterpret_cast<const CPlayWndRectangle*>(user)->Draw(*drawContext);
    }
}

void CPlayWndRectangle::Draw(const CVideoDrawContext& context) const
{
    QPoint start;
    QPoint end;
    m_corners.Load(start, end);
    // Equal corners count as no rectangle; a flat one, such as (10, 10) to (50, 10), is still
    // drawn.
    if (start == end || context.nWidth <= 0 || context.nHeight <= 0)
    {
        return;
    }
    const int w = context.nWidth;
    const int h = context.nHeight;
    context.Draw([&](auto& drawer) {
        drawer.SetColor(172, 168, 168);
        drawer.DrawLine(start, QPoint(start.x(), end.y()), w, h);
        drawer.DrawLine(start, QPoint(end.x(), start.y()), w, h);
        drawer.SetColor(169, 172, 172);
        drawer.SetLineWidth(2);
        drawer.DrawLine(QPoint(start.x(), end.y()), end, w, h);
        drawer.DrawLine(QPoint(end.x(), start.y()), end, w, h);
    });
}
