#include "AreaRectEditor.h"

namespace AreaRects {
QRect Normalised(const QRect& rect)
{
    int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    if (right < left - 1)
    {
        std::swap(left, right);
    }
    if (bottom < top - 1)
    {
        std::swap(top, bottom);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

bool Contains(const QRect& rect, const QPoint& point)
{
    const QRect n = Normalised(rect);
    return point.x() >= n.left() && point.x() <= n.right() && point.y() >= n.top() && point.y() <= n.bottom();
}

bool IsValid(const QRect& rect)
{
    return rect.left() < rect.right() && rect.top() < rect.bottom();
}

int Snapped(int value)
{
    return value / kLattice * kLattice;
}

QPoint Snapped(const QPoint& point)
{
    return QPoint(Snapped(point.x()), Snapped(point.y()));
}

QRect Snapped(const QRect& rect)
{
    return QRect(Snapped(rect.topLeft()), Snapped(rect.bottomRight()));
}

int HandleAt(const QRect& rect, const QPoint& point)
{
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const int xm = (l + r) / 2;
    const int ym = (t + b) / 2;
    // Ranges, borders included: before the left edge, around the middle, from the right edge on.
    struct Span
    {
        int from;
        int to;
    };
    const Span before{l - kHandle, l - 1};
    const Span xMiddle{xm - 2, xm + 1};
    const Span after{r, r + kHandle - 1};
    const Span above{t - kHandle, t - 1};
    const Span yMiddle{ym - 2, ym + 1};
    const Span below{b, b + kHandle - 1};
    const Span areas[8][2] = {{before, above},   {before, below},  {after, above},   {after, below},
                              {before, yMiddle}, {xMiddle, above}, {after, yMiddle}, {xMiddle, below}};
    for (int handle = 0; handle < 8; ++handle)
    {
        const Span& x = areas[handle][0];
        const Span& y = areas[handle][1];
        if (point.x() >= x.from && point.x() <= x.to && point.y() >= y.from && point.y() <= y.to)
        {
            return handle;
        }
    }
    return -1;
}
}  // namespace AreaRects

namespace {
using Cursor = CAreaRectEditor::Cursor;

Cursor HandleCursor(int handle)
{
    static const Cursor kCursors[8] = {Cursor::SizeFDiag, Cursor::SizeBDiag, Cursor::SizeBDiag, Cursor::SizeFDiag,
                                       Cursor::SizeHor,   Cursor::SizeVer,   Cursor::SizeHor,   Cursor::SizeVer};
    return kCursors[handle];
}

QPoint Clamped(const QPoint& p, int width, int height)
{
    return QPoint(std::clamp(p.x(), 0, width), std::clamp(p.y(), 0, height));
}

// One axis of a move: the slot keeps its size (right + 1 - left) and stays within 0..limit.
void MoveAxis(int& low, int& high, int delta, int limit)
{
    const int size = high + 1 - low;
    if (low + delta <= 0)
    {
        low = 0;
    }
    else if (high + delta > limit)
    {
        low = limit + 1 - size;
    }
    else
    {
        low += delta;
    }
    high = low + size - 1;
}

int Limit(CAreaRectEditor::Mode mode)
{
    return mode == CAreaRectEditor::Mode::Tamper ? 1 : 4;
}
}  // namespace

CAreaRectEditor::CAreaRectEditor(QRect* areas, int count, int& selected)
    : m_slots(areas), m_nCount(count), m_nSelectedArea(selected)
{
}

int CAreaRectEditor::SlotAt(const QPoint& p) const
{
    for (int i = 0; i < m_nCount; ++i)
    {
        if (AreaRects::Contains(m_slots[i], p))
        {
            return i;
        }
    }
    return -1;
}

int CAreaRectEditor::GetEmptyRect() const
{
    for (int i = 0; i < m_nCount; ++i)
    {
        if (!AreaRects::IsValid(m_slots[i]))
        {
            return i;
        }
    }
    return -1;
}

int CAreaRectEditor::GetValidRectCount() const
{
    int valid = 0;
    for (int i = 0; i < m_nCount; ++i)
    {
        valid += AreaRects::IsValid(m_slots[i]) ? 1 : 0;
    }
    return valid;
}

std::optional<Cursor> CAreaRectEditor::Press(const Frame& frame, const QPoint& p)
{
    if (m_nResizeIndex != -1)
    {
        m_bResizing = true;
        m_ptResizeLast = p;
        return std::nullopt;
    }
    const int hit = SlotAt(p);
    if (hit != -1)
    {
        m_nMoveIndex = hit;
        m_nSelectedArea = hit;
        m_ptMoveLast = p;
        return Cursor::ClosedHand;
    }
    m_nSelectedArea = -1;
    m_nNewIndex = GetEmptyRect();
    if (m_nNewIndex == -1 || GetValidRectCount() >= Limit(frame.mode))
    {
        return std::nullopt;
    }
    m_bDrawingNew = true;
    const QPoint start = frame.mode == Mode::Tamper ? AreaRects::Snapped(p) : p;
    m_slots[m_nNewIndex] = QRect(start, start);
    m_ptNewStart = start;
    m_nSelectedArea = m_nNewIndex;
    return std::nullopt;
}

std::optional<Cursor> CAreaRectEditor::Move(const Frame& frame, const QPoint& p)
{
    m_bOverArea = SlotAt(p) != -1;
    if (m_bDrawingNew)
    {
        QPoint end = Clamped(p, frame.width, frame.height);
        if (frame.mode == Mode::Tamper)
        {
            end = AreaRects::Snapped(end);
        }
        m_slots[m_nNewIndex].setBottomRight(end);
        return std::nullopt;
    }
    if (m_nMoveIndex != -1)
    {
        MoveSlot(frame, p);
        return std::nullopt;
    }
    if (m_nResizeIndex != -1 && m_bResizing)
    {
        ResizeSlot(frame, p);
        return std::nullopt;
    }
    return ReadyForZoom(p);
}

void CAreaRectEditor::MoveSlot(const Frame& frame, const QPoint& p)
{
    QRect& slot = m_slots[m_nMoveIndex];
    const QPoint delta = p - m_ptMoveLast;
    int left = slot.left(), right = slot.right(), top = slot.top(), bottom = slot.bottom();
    MoveAxis(left, right, delta.x(), frame.width);
    MoveAxis(top, bottom, delta.y(), frame.height);
    slot = QRect(QPoint(left, top), QPoint(right, bottom));
    m_ptMoveLast = p;
}

void CAreaRectEditor::ResizeSlot(const Frame& frame, const QPoint& p)
{
    QRect& slot = m_slots[m_nResizeIndex];
    const QPoint delta = p - m_ptResizeLast;
    m_ptResizeLast = p;
    int left = slot.left(), right = slot.right(), top = slot.top(), bottom = slot.bottom();
    const bool moveLeft = m_nHandle == 0 || m_nHandle == 1 || m_nHandle == 4;
    const bool moveRight = m_nHandle == 2 || m_nHandle == 3 || m_nHandle == 6;
    const bool moveTop = m_nHandle == 0 || m_nHandle == 2 || m_nHandle == 5;
    const bool moveBottom = m_nHandle == 1 || m_nHandle == 3 || m_nHandle == 7;
    left += moveLeft ? delta.x() : 0;
    right += moveRight ? delta.x() : 0;
    top += moveTop ? delta.y() : 0;
    bottom += moveBottom ? delta.y() : 0;
    slot = QRect(QPoint(std::clamp(left, 0, frame.width), std::clamp(top, 0, frame.height)),
                 QPoint(std::clamp(right, 0, frame.width), std::clamp(bottom, 0, frame.height)));
}

void CAreaRectEditor::Disarm()
{
    m_nResizeIndex = -1;
    m_nHandle = -1;
}

Cursor CAreaRectEditor::ReadyForZoom(const QPoint& p)
{
    const Cursor free = m_bOverArea ? Cursor::OpenHand : Cursor::Arrow;
    if (m_nSelectedArea < 0 || m_nSelectedArea >= m_nCount)
    {
        Disarm();
        return free;
    }
    const QRect& slot = m_slots[m_nSelectedArea];
    if (std::abs(slot.right() - slot.left() + 1) < 2 || std::abs(slot.bottom() - slot.top() + 1) < 2)
    {
        // A handle left armed would resize the slot that is no longer selected.
        m_nSelectedArea = -1;
        Disarm();
        return Cursor::Arrow;
    }
    const int handle = AreaRects::HandleAt(slot, p);
    if (handle == -1)
    {
        Disarm();
        return free;
    }
    m_nHandle = handle;
    m_nResizeIndex = m_nSelectedArea;
    return HandleCursor(handle);
}

std::optional<Cursor> CAreaRectEditor::Release(const Frame& frame, const QPoint& p)
{
    if (m_nResizeIndex != -1)
    {
        QRect& slot = m_slots[m_nResizeIndex];
        if (frame.mode == Mode::Tamper)
        {
            slot = AreaRects::Snapped(slot);
        }
        slot = AreaRects::Normalised(slot);
        Disarm();
        m_bResizing = false;
        return std::nullopt;
    }
    if (m_nMoveIndex != -1)
    {
        if (frame.mode == Mode::Tamper)
        {
            m_slots[m_nMoveIndex] = AreaRects::Snapped(m_slots[m_nMoveIndex]);
        }
        m_nMoveIndex = -1;
        return Cursor::OpenHand;
    }
    if (m_bDrawingNew)
    {
        QPoint end = Clamped(p, frame.width, frame.height);
        if (frame.mode == Mode::Tamper)
        {
            end = AreaRects::Snapped(end);
        }
        m_ptNewEnd = end;
        const QRect drawn = AreaRects::Normalised(QRect(m_ptNewStart, m_ptNewEnd));
        if (AreaRects::IsValid(drawn))
        {
            m_slots[m_nNewIndex] = drawn;
        }
        else
        {
            m_nSelectedArea = -1;
        }
        m_bDrawingNew = false;
    }
    return std::nullopt;
}
