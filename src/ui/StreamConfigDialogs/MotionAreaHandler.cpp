#include "MotionAreaHandler.h"

#include <QWidget>

#include <algorithm>

CMotionAreaHandler::CMotionAreaHandler(QWidget* parent) : QObject(parent) {}

void CMotionAreaHandler::SetGridInfo(const QRect& area, int rows, int columns)
{
    if (rows < 1 || columns < 1)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rcArea = area;
    m_nRows = rows;
    m_nCols = columns;
    const int width = area.right() - area.left() + 1;
    const int height = area.bottom() - area.top() + 1;
    m_nCellWidth = width / columns;
    m_nLastCellWidth = width - (columns - 1) * m_nCellWidth;
    m_nCellHeight = height / rows;
    m_nLastCellHeight = height - (rows - 1) * m_nCellHeight;
    m_bDragging = false;
    m_cells = QVector<bool>(rows * columns, false);
    m_cellRects.clear();
    m_cellRects.reserve(rows * columns);
    for (int r = 0; r < rows; ++r)
    {
        const int top = r * m_nCellHeight;
        const int cellHeight = r == rows - 1 ? m_nLastCellHeight : m_nCellHeight;
        for (int c = 0; c < columns; ++c)
        {
            const int left = c * m_nCellWidth;
            const int cellWidth = c == columns - 1 ? m_nLastCellWidth : m_nCellWidth;
            m_cellRects.append(QRect(QPoint(left, top), QPoint(left + cellWidth - 1, top + cellHeight - 1)));
        }
    }
}

void CMotionAreaHandler::SetCellInfo(const QVector<bool>& cells)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A map of another grid would leave cells without rectangles or rectangles without cells.
    if (cells.size() == m_nRows * m_nCols)
    {
        m_cells = cells;
    }
}

void CMotionAreaHandler::GetCellInfo(QVector<bool>& cells) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    cells = m_cells;
}

void CMotionAreaHandler::SetAllCellEnable(bool enable)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cells.fill(enable);
}

int CMotionAreaHandler::GetCellPosition(const QPoint& p) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return CellAt(p);
}

int CMotionAreaHandler::CellAt(const QPoint& p) const
{
    for (int i = 0; i < m_cellRects.size(); ++i)
    {
        const QRect& cell = m_cellRects[i];
        if (p.x() >= cell.left() && p.x() <= cell.right() && p.y() >= cell.top() && p.y() <= cell.bottom())
        {
            return i;
        }
    }
    return -1;
}

QPoint CMotionAreaHandler::Clamped(const QPoint& p) const
{
    return QPoint(std::clamp(p.x(), m_rcArea.left(), std::max(m_rcArea.left(), m_rcArea.right())),
                  std::clamp(p.y(), m_rcArea.top(), std::max(m_rcArea.top(), m_rcArea.bottom())));
}

void CMotionAreaHandler::DragBegin(const QPoint& p)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (CellAt(p) >= 0)
    {
        m_bDragging = true;
        m_ptDragStart = p;
    }
}

void CMotionAreaHandler::DragMove(const QPoint& p)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const QPoint clamped = Clamped(p);
    if (CellAt(clamped) >= 0)
    {
        m_ptDragCurrent = clamped;
    }
}

void CMotionAreaHandler::DragEnd(const QPoint& p)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bDragging)
    {
        return;
    }
    m_bDragging = false;
    const int start = CellAt(m_ptDragStart);
    const int end = CellAt(Clamped(p));
    if (start < 0 || end < 0)
    {
        return;
    }
    const bool value = !m_cells[start];
    const int rowFrom = std::min(start / m_nCols, end / m_nCols);
    const int rowTo = std::max(start / m_nCols, end / m_nCols);
    const int colFrom = std::min(start % m_nCols, end % m_nCols);
    const int colTo = std::max(start % m_nCols, end % m_nCols);
    for (int r = rowFrom; r <= rowTo; ++r)
    {
        for (int c = colFrom; c <= colTo; ++c)
        {
            m_cells[r * m_nCols + c] = value;
        }
    }
}

QRect CMotionAreaHandler::Area() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_rcArea;
}

int CMotionAreaHandler::Rows() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nRows;
}

int CMotionAreaHandler::Columns() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nCols;
}

QRect CMotionAreaHandler::CellRect(int index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return index >= 0 && index < m_cellRects.size() ? m_cellRects[index] : QRect();
}

bool CMotionAreaHandler::IsDragging() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bDragging;
}
