#pragma once
// The tree of a group-and-camera model: no header, no indentation, multiple selection kept to the
// cameras of one group, drags that carry a group or a camera as a small payload, and internal
// drops turned into move requests (SignalDrop) that the owning screen carries out in the core.
// The view never changes the model.
//
// Drag payload, under the view's MIME type ("Group/Stream" by default): the group's top-level row,
// then, for a camera, its child row (rows before the cameras included), each as 4 bytes lowest
// first (ConvertIntToArray); a group drag carries 4 bytes, a camera drag 8. When the model itself
// lists the MIME type (the import page sets the model's own type and reads positions), the drag
// carries no payload, so the model's drop handling inserts nothing.
//
// Threads: GUI thread only.

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>

#include "TreeView.h"

class CGroupTreeView : public CTreeView
{
    Q_OBJECT

public:
    explicit CGroupTreeView(QWidget* parent = nullptr);

    void SetViewDragEnable(bool on);
    // Whether group rows may be dragged (on at first).
    void SetDragRootItemEnable(bool on);
    // Extended selection when on, single selection otherwise.
    void SetMultiSelectEnabled(bool on);
    // The type drags store their payload under and drops from other widgets must carry.
    void SetMimeType(const QString& type);

signals:
    void ItemRightClicked(const QModelIndex& index);
    void ItemDoubleClicked(const QModelIndex& index);
    // Move the dragged camera to child position `row` of group `groupRow`; with groupRow -1,
    // move the dragged group to top-level position `row`.
    void SignalDrop(int row, int groupRow);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The item view's own drag is not used: drags start in mouseMoveEvent.
    void startDrag(Qt::DropActions supportedActions) override;

private:
    // Starts the drag of the row recorded at the press; false when there is none to drag.
    bool StartDragFromPress();
    // The pointer is below the middle of the index's rectangle.
    bool IsLowerHalf(const QModelIndex& index, const QPoint& pos) const;

    QPoint m_pressPoint;
    QPersistentModelIndex m_pressIndex;
    bool m_bDragRoot = true;
    QString m_strMimeType;
};
