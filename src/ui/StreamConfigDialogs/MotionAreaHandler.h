#pragma once
// The motion-detection grid over the settings preview: the grid geometry, the cell map (row-major,
// true = detection on) and the drag that sets or clears a block of cells. The last column and the
// last row take the remainder of the area's size; cells start at the origin.
//
// Threads: the GUI thread lays out, edits and reads; DrawRectWithOpenGL may run on a drawing
// thread. m_mutex guards every member, so a drawing pass sees the map before or after a change.

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <mutex>

class QWidget;

class CMotionAreaHandler : public QObject
{
public:
    explicit CMotionAreaHandler(QWidget* parent = nullptr);

    // Lays out rows x columns cells over area and clears every cell. Rows and columns >= 1.
    void SetGridInfo(const QRect& area, int rows, int columns);
    // Replaces the cell map (rows x columns entries; another size is refused).
    void SetCellInfo(const QVector<bool>& cells);
    void GetCellInfo(QVector<bool>& cells) const;
    void SetAllCellEnable(bool enable);
    // Index of the cell holding p (borders included), -1 for none.
    int GetCellPosition(const QPoint& p) const;

    void DragBegin(const QPoint& p);
    void DragMove(const QPoint& p);
    void DragEnd(const QPoint& p);

    // Draws the cells that are on and the drag block with drawer (CDrawWithOpenGL or
    // CDrawWithPainter) over a width x height logical picture.
    template <typename Drawer>
    void DrawRectWithOpenGL(Drawer& drawer, int width, int height) const;

    QRect Area() const;
    int Rows() const;
    int Columns() const;
    QRect CellRect(int index) const;
    bool IsDragging() const;

private:
    int CellAt(const QPoint& p) const;  // m_mutex held
    QPoint Clamped(const QPoint& p) const;

    mutable std::mutex m_mutex;
    QRect m_rcArea;
    int m_nRows = 0;
    int m_nCols = 0;
    int m_nCellWidth = 0;
    int m_nLastCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nLastCellHeight = 0;
    QPoint m_ptDragStart;
    QPoint m_ptDragCurrent;
    bool m_bDragging = false;
    QVector<bool> m_cells;
    QVector<QRect> m_cellRects;
};

template <typename Drawer>
void CMotionAreaHandler::DrawRectWithOpenGL(Drawer& drawer, int width, int height) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    drawer.SetColor(255, 0, 0);
    drawer.SetLineWidth(1);
    for (int i = 0; i < m_cells.size() && i < m_cellRects.size(); ++i)
    {
        if (m_cells[i])
        {
            drawer.DrawRect(m_cellRects[i].topLeft(), m_cellRects[i].bottomRight(), width, height);
        }
    }
    if (m_bDragging)
    {
        const QPoint topLeft(qMin(m_ptDragStart.x(), m_ptDragCurrent.x()),
                             qMin(m_ptDragStart.y(), m_ptDragCurrent.y()));
        const QPoint bottomRight(qMax(m_ptDragStart.x(), m_ptDragCurrent.x()),
                                 qMax(m_ptDragStart.y(), m_ptDragCurrent.y()));
        drawer.DrawRect(topLeft, bottomRight, width, height);
        drawer.SetColor(0, 255, 0);
        drawer.DrawSolidRect(topLeft, bottomRight, width, height);
    }
}
