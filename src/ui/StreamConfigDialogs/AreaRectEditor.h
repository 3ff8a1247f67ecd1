#pragma once
// Mouse editing and drawing of the settings preview's area rectangles: the privacy masks (up to
// four valid slots, free) and the tampering area (one valid slot, kept on a 16-pixel lattice and
// drawn with the lattice inside). The slots and the selection are the pane's own arrays; the editor
// keeps the drag state and works on them by reference. No widgets: the cursor to show comes back
// as a value the pane maps to a Qt cursor.
//
// Slots are in pane pixels, right and bottom may equal the picture's width and height. Normalising
// and containment are computed here on the four ints: Qt 6's QRect::normalized swaps as soon as
// right < left and shifts the swapped edges by one (keeping the width), and QRect::contains follows
// that; these slots swap only when right < left - 1 and keep the edges as they are, so an all-zero
// slot contains (0, 0) and (40, 20)-(39, 50) stays as it is.
//
// Threads: GUI thread (the pane's mouse events and its surface's drawing pass).

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace AreaRects {
constexpr int kLattice = 16;
// Handles are squares of this size outside the rectangle.
constexpr int kHandle = 4;

// right and left exchanged when right < left - 1, likewise bottom and top.
QRect Normalised(const QRect& rect);
// The point within left..right and top..bottom, borders included, each pair in normalised order.
bool Contains(const QRect& rect, const QPoint& point);
// left < right and top < bottom.
bool IsValid(const QRect& rect);
// Each coordinate down to the lattice (divided by 16, truncated, times 16).
int Snapped(int value);
QPoint Snapped(const QPoint& point);
QRect Snapped(const QRect& rect);
// The handle (0 to 7) whose hit area holds the point, -1 for none.
int HandleAt(const QRect& rect, const QPoint& point);
}  // namespace AreaRects

class CAreaRectEditor
{
public:
    enum class Mode
    {
        Tamper,   // one slot, snapped to the lattice
        Privacy,  // up to four slots, free
    };
    enum class Cursor
    {
        Arrow,
        OpenHand,
        ClosedHand,
        SizeFDiag,
        SizeBDiag,
        SizeHor,
        SizeVer,
    };
    // The mode and the logical picture (W x H) an event or a drawing pass works in.
    struct Frame
    {
        Mode mode = Mode::Privacy;
        int width = 352;
        int height = 288;
    };

    CAreaRectEditor(QRect* areas, int count, int& selected);

    // The mouse at p in pane pixels, for any button; the cursor to show, none to keep it.
    std::optional<Cursor> Press(const Frame& frame, const QPoint& p);
    std::optional<Cursor> Move(const Frame& frame, const QPoint& p);
    std::optional<Cursor> Release(const Frame& frame, const QPoint& p);

    // The first slot that is not valid, -1 when all are.
    int GetEmptyRect() const;
    int GetValidRectCount() const;

    // The slots of the frame's mode with drawer (CDrawWithOpenGL or CDrawWithPainter).
    template <typename Drawer>
    void Draw(Drawer& drawer, const Frame& frame) const;

    bool IsDrawingNew() const { return m_bDrawingNew; }
    int MoveIndex() const { return m_nMoveIndex; }
    int Handle() const { return m_nHandle; }
    bool IsResizing() const { return m_bResizing; }

private:
    // Hover: arms a handle of the selected slot or disarms; the cursor for the point.
    Cursor ReadyForZoom(const QPoint& p);
    void Disarm();
    void MoveSlot(const Frame& frame, const QPoint& p);
    void ResizeSlot(const Frame& frame, const QPoint& p);
    int SlotAt(const QPoint& p) const;

    template <typename Drawer>
    void DrawTamper(Drawer& drawer, const Frame& frame) const;
    template <typename Drawer>
    void DrawPrivacy(Drawer& drawer, const Frame& frame) const;
    template <typename Drawer>
    static void DrawEightRects(Drawer& drawer, const QRect& rect, const Frame& frame);

    QRect* m_slots;
    int m_nCount;
    int& m_nSelectedArea;

    bool m_bOverArea = false;
    int m_nMoveIndex = -1;
    QPoint m_ptMoveLast;
    int m_nResizeIndex = -1;
    int m_nHandle = -1;
    QPoint m_ptResizeLast;
    bool m_bResizing = false;
    int m_nNewIndex = -1;
    bool m_bDrawingNew = false;
    QPoint m_ptNewStart;
    QPoint m_ptNewEnd;
};

template <typename Drawer>
void CAreaRectEditor::Draw(Drawer& drawer, const Frame& frame) const
{
    if (frame.mode == Mode::Tamper)
    {
        DrawTamper(drawer, frame);
    }
    else
    {
        DrawPrivacy(drawer, frame);
    }
}

template <typename Drawer>
void CAreaRectEditor::DrawTamper(Drawer& drawer, const Frame& frame) const
{
    const int w = frame.width;
    const int h = frame.height;
    for (int i = 0; i < m_nCount; ++i)
    {
        const QRect& slot = m_slots[i];
        const int xmin = std::min(slot.left(), slot.right());
        const int xmax = std::max(slot.left(), slot.right());
        const int ymin = std::min(slot.top(), slot.bottom());
        const int ymax = std::max(slot.top(), slot.bottom());
        int x1 = xmin, y1 = ymin, x2 = xmax, y2 = ymax;
        int latticeWidth = 1;
        if (i == m_nSelectedArea)
        {
            if (xmax - xmin + 1 < 2 || ymax - ymin + 1 < 2)
            {
                continue;
            }
            DrawEightRects(drawer, QRect(QPoint(xmin, ymin), QPoint(xmax, ymax)), frame);
            x1 = xmin - 2;
            y1 = ymin - 2;
            x2 = xmax + 1;
            y2 = ymax + 1;
            latticeWidth = 2;
        }
        drawer.SetColor(255, 0, 0);
        drawer.SetLineWidth(latticeWidth);
        if (x2 - x1 + 1 >= AreaRects::kLattice)
        {
            const int lines = (x2 - x1 + 1) / AreaRects::kLattice;
            for (int n = 0; n < lines; ++n)
            {
                const int x = x1 + n * AreaRects::kLattice;
                drawer.DrawLine(QPoint(x, y1), QPoint(x, y2 - 1), w, h);
            }
        }
        if (y2 - y1 + 1 >= AreaRects::kLattice)
        {
            const int lines = (y2 - y1 + 1) / AreaRects::kLattice;
            for (int n = 0; n < lines; ++n)
            {
                const int y = y1 + n * AreaRects::kLattice;
                drawer.DrawLine(QPoint(x1, y), QPoint(x2 - 1, y), w, h);
            }
        }
        drawer.SetLineWidth(1);
        drawer.DrawRect(QPoint(x1, y1), QPoint(x2, y2), w, h);
    }
}

template <typename Drawer>
void CAreaRectEditor::DrawPrivacy(Drawer& drawer, const Frame& frame) const
{
    constexpr int kPrivacySlots = 4;
    for (int i = 0; i < kPrivacySlots && i < m_nCount; ++i)
    {
        const QRect& slot = m_slots[i];
        if (std::abs(slot.right() - slot.left() + 1) < 2 || std::abs(slot.bottom() - slot.top() + 1) < 2)
        {
            continue;
        }
        if (i == m_nSelectedArea)
        {
            DrawEightRects(drawer, slot, frame);
            const QRect outline = AreaRects::Normalised(slot);
            drawer.SetColor(0, 0, 255);
            drawer.SetLineWidth(1);
            drawer.DrawRect(outline.topLeft() - QPoint(1, 1), outline.bottomRight() + QPoint(1, 1), frame.width,
                            frame.height);
        }
        drawer.SetColor(130, 130, 130);
        drawer.DrawSolidRect(slot.topLeft(), slot.bottomRight(), frame.width, frame.height);
    }
}

template <typename Drawer>
void CAreaRectEditor::DrawEightRects(Drawer& drawer, const QRect& rect, const Frame& frame)
{
    const int sx = rect.left() <= rect.right() ? AreaRects::kHandle : -AreaRects::kHandle;
    const int sy = rect.top() <= rect.bottom() ? AreaRects::kHandle : -AreaRects::kHandle;
    const int hx = sx / 2;
    const int hy = sy / 2;
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const int xm = (l + r) / 2;
    const int ym = (t + b) / 2;
    const QPoint squares[8][2] = {
        {{l - sx, t - sy}, {l, t}},        {{l - sx, ym - hy}, {l, ym + hy}}, {{l - sx, b}, {l, b + sy}},
        {{xm - hx, t - sy}, {xm + hx, t}}, {{r, t - sy}, {r + sx, t}},        {{r, ym - hy}, {r + sx, ym + hy}},
        {{r, b}, {r + sx, b + sy}},        {{xm - hx, b}, {xm + hx, b + sy}},
    };
    drawer.SetColor(0, 0, 255);
    for (const auto& square : squares)
    {
        drawer.DrawSolidRect(square[0], square[1], frame.width, frame.height);
    }
}
