#pragma once
// The video surface of the small players with what digital zoom needs: it follows a left-button
// drag as a rectangle in fractions of its own size, switches between the zoom cursor and the arrow,
// and draws the rectangle's outline from the player's draw callback. Left and top are the press
// point (not clamped), right and bottom the pointer clamped to 0..1; all four are -1 after any
// release and 0 until the first. The frame filters its own events first and never consumes one, so
// an owner that installs its filter later sees each release before the rectangle is cleared.
//
// Threads: the event filter and the cursor on the GUI thread; DrawRectWithOpenGL in the player's
// draw callback (the GUI thread, or the display thread of a port playing without a surface).
// m_rectLock guards m_rect; the press point and the drag flag are the GUI thread's.

#include <QPointF>

#include <mutex>

#include "VideoSurface.h"

struct CVideoDrawContext;

class CPlayWndFrame : public CVideoSurface
{
    Q_OBJECT

public:
    // Fractions of the frame's width (left, right) and height (top, bottom); -1: no rectangle.
    struct ZoomRect
    {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    explicit CPlayWndFrame(QWidget* parent = nullptr);
    ~CPlayWndFrame() override;

    void SetZoomCursor(bool on);
    // The four values as one consistent copy.
    ZoomRect GetZoomRect() const;
    bool IsDragging() const { return m_bDragging; }

    // The outline over the video, with the drawer of the draw callback's context.
    void DrawRectWithOpenGL(const CVideoDrawContext& context) const;
    // Nothing to draw on this path.
    void DrawRect(void* context);

    // The outline's pixel corners on a width x height surface; false when nothing is drawn.
    static bool OutlineCorners(const ZoomRect& rect, int width, int height, QPoint* first, QPoint* second);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetZoomRect(const ZoomRect& rect);
    void UpdateParent();

    QPointF m_ptPress;
    bool m_bDragging = false;
    mutable std::mutex m_rectLock;
    ZoomRect m_rect;  // guarded by m_rectLock
};
