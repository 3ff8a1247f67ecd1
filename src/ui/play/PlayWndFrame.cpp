/*
 * Filters the surface's own mouse events into a zoom rectangle and draws its outline from the draw
 * callback. A press only notes the point, each move of a drag stores a new rectangle, and a
 * release resets it. The two sides meet only in GetZoomRect and SetZoomRect, which copy the whole
 * rectangle under the lock. Because it is kept in fractions, the drawing size may differ from the
 * widget's.
 */
#include "PlayWndFrame.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

#include "VideoDrawContext.h"
#include "VideoOverlay.h"

namespace {
double Clamped(double value)
{
    return std::min(1.0, std::max(0.0, value));
}
}  // namespace

CPlayWndFrame::CPlayWndFrame(QWidget* parent) : CVideoSurface(parent)
{
    installEventFilter(this);
}

CPlayWndFrame::~CPlayWndFrame() = default;

void CPlayWndFrame::SetZoomCursor(bool on)
{
    if (on)
    {
        // The cursor's hot spot is at (11, 11) in the pixmap.
        setCursor(QCursor(QPixmap(QStringLiteral(":/images/cursor/EZoom.png")), 11, 11));
    }
    else
    {
        setCursor(Qt::ArrowCursor);
    }
}

CPlayWndFrame::ZoomRect CPlayWndFrame::GetZoomRect() const
{
    // The lock covers only the copy, so the draw callback never holds it while drawing and never
    // sees half of an update.
    std::lock_guard<std::mutex> lock(m_rectLock);
    return m_rect;
}

void CPlayWndFrame::SetZoomRect(const ZoomRect& rect)
{
    std::lock_guard<std::mutex> lock(m_rectLock);
    m_rect = rect;
}

void CPlayWndFrame::UpdateParent()
{
    if (parentWidget() != nullptr)
    {
        parentWidget()->update();
    }
}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this)
    {
        return CVideoSurface::eventFilter(watched, event);
    }
    switch (event->type())
    {
        case QEvent::MouseButtonPress:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // True only when the left button is the sole one held; pressing it while another is
            // down starts no drag.
            if (mouse->buttons() == Qt::LeftButton)
            {
                m_ptPress = mouse->position();
                m_bDragging = true;
            }
            break;
        }
        case QEvent::MouseMove:
        {
            const double w = width();
            const double h = height();
            // The size test also guards the divisions below.
            if (m_bDragging && w > 0 && h > 0)
            {
                const QPointF at = static_cast<QMouseEvent*>(event)->position();
                ZoomRect rect;
                // On a 400 x 200 surface, a press at (100, 50) and the pointer at (500, 100) give
                // 0.25, 0.25, 1 and 0.5; the right edge was 1.25 before clamping.
                rect.left = m_ptPress.x() / w;
                rect.top = m_ptPress.y() / h;
                rect.right = Clamped(at.x() / w);
                rect.bottom = Clamped(at.y() / h);
                SetZoomRect(rect);
                UpdateParent();
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            // Releasing any button ends the drag, not just the left one.
            m_bDragging = false;
            SetZoomRect(ZoomRect{-1, -1, -1, -1});
            UpdateParent();
            break;
        default:
            break;
    }
    return false;
}

// The exact comparison with -1 works because a release stores that very value. For example, 0.25,
// 0.25, 1 and 0.5 on an 800 x 400 surface give (200, 100) and (799, 200): the far x of 800 is held
// to the last column.
bool CPlayWndFrame::OutlineCorners(const ZoomRect& rect, int width, int height, QPoint* first, QPoint* second)
{
    if ((rect.left == -1 && rect.top == -1) || (rect.right == -1 && rect.bottom == -1) || width <= 0 || height <= 0)
    {
        return false;
    }
    // Truncated toward zero; the far corner stays on the surface.
    *first = QPoint(static_cast<int>(rect.left * width), static_cast<int>(rect.top * height));
    *second = QPoint(static_cast<int>(std::min(rect.right * width, width - 1.0)),
                     static_cast<int>(std::min(rect.bottom * height, height - 1.0)));
    return true;
}

void CPlayWndFrame::DrawRectWithOpenGL(const CVideoDrawContext& context) const
{
    const int w = context.nWidth;
    const int h = context.nHeight;
    QPoint p1;
    QPoint p2;
    // Works on one copy, so a mouse move during the drawing cannot bend the outline.
    if (!OutlineCorners(GetZoomRect(), w, h, &p1, &p2))
    {
        return;
    }
    context.Draw([&](auto& drawer) {
        drawer.SetColor(172, 168, 168);
        drawer.SetLineWidth(2);
        // Two sides start at each corner, so the outline closes whichever way the mouse was
        // dragged.
        drawer.DrawLine(p1, QPoint(p1.x(), p2.y()), w, h);
        drawer.DrawLine(p1, QPoint(p2.x(), p1.y()), w, h);
        drawer.DrawLine(p2, QPoint(p1.x(), p2.y()), w, h);
        drawer.DrawLine(p2, QPoint(p2.x(), p1.y()), w, h);
    });
}

void CPlayWndFrame::DrawRect(void* context)
{
    Q_UNUSED(context);
}
