/*
 * Turns mouse input on a tree of groups and cameras into selections, drags and move requests. A
 * press records its point and row; once the pointer has moved far enough, the drag is built from
 * that point, and dragMoveEvent and dropEvent use the recorded row to tell a dragged camera from a
 * dragged group. A drop emits a target position and leaves the move itself to the signal's
 * receiver. Presses with Ctrl or Shift take paths of their own.
 */
#include "GroupTreeView.h"

#include <QApplication>
#include <algorithm>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "DragSource.h"
#include "TabDragPayload.h"
#include "TreeViewDelegate.h"

namespace {
bool IsCameraRow(const QModelIndex& index)
{
    return index.isValid() && index.parent().isValid();
}
}  // namespace

CGroupTreeView::CGroupTreeView(QWidget* parent) : CTreeView(parent), m_strMimeType(QStringLiteral("Group/Stream"))
{
    header()->hide();
    setIndentation(0);
    ShowGridLine(false);
    setItemDelegate(new CTreeViewDelegate(this));
}

void CGroupTreeView::SetViewDragEnable(bool on)
{
    setDragEnabled(on);
}

void CGroupTreeView::SetDragRootItemEnable(bool on)
{
    m_bDragRoot = on;
}

void CGroupTreeView::SetMultiSelectEnabled(bool on)
{
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void CGroupTreeView::SetMimeType(const QString& type)
{
    m_strMimeType = type;
}

void CGroupTreeView::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex pressed = indexAt(pos);
    const QModelIndex current = currentIndex();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Some paths skip this on purpose: a Ctrl press that toggles a camera and a Shift press from a
    // current camera keep the earlier record, so m_pressIndex goes on naming the group the
    // selection belongs to.
    const auto record = [&] {
        m_pressPoint = pos;
        m_pressIndex = pressed;
    };
    if (modifiers == Qt::NoModifier)
    {
        record();
        CTreeView::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    if (ctrl && !IsCameraRow(current))
    {
        record();
        if (IsCameraRow(pressed))
        {
            clearSelection();
            selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        CTreeView::mousePressEvent(event);
        return;
    }
    if (shift)
    {
        if (IsCameraRow(current))
        {
            // A range of cameras only inside one group.
            if (pressed.parent() == current.parent())
            {
                CTreeView::mousePressEvent(event);
            }
            return;
        }
        record();
        // With group 4 current and group 1 pressed, the range is 1 to 4. A press on empty space
        // has row -1, which the lower bound lifts to 0. Only top-level indexes go in, so cameras
        // of an expanded group stay unselected.
        const int first = std::max(0, std::min(pressed.row(), current.row()));
        const int last =
            std::min(model() != nullptr ? model()->rowCount() - 1 : -1, std::max(pressed.row(), current.row()));
        QItemSelection rows;
        for (int row = first; row <= last; ++row)
        {
            const QModelIndex top = model()->index(row, 0);
            rows.select(top, top);
        }
        selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return;
    }
    if (current.isValid())
    {
        // Ctrl adds or removes cameras of the group of the last recorded press only.
        if (ctrl && selectionMode() == QAbstractItemView::ExtendedSelection &&
            pressed.parent() == m_pressIndex.parent())
        {
            QItemSelectionModel* selection = selectionModel();
            // NoUpdate moves the current row without touching the selection, so isSelected still
            // sees the state before the press and the next step can invert it.
            selection->setCurrentIndex(pressed, QItemSelectionModel::NoUpdate);
            const bool selected = selection->isSelected(pressed);
            selection->select(pressed, (selected ? QItemSelectionModel::Deselect : QItemSelectionModel::Select) |
                                           QItemSelectionModel::Rows);
        }
        return;
    }
    // Reached only with another modifier, such as Alt, and no current row; Ctrl without a current
    // camera and Shift have returned above.
    record();
    CTreeView::mousePressEvent(event);
}

void CGroupTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
    {
        emit ItemDoubleClicked(index);
    }
}

void CGroupTreeView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->modifiers() == Qt::NoModifier && dragEnabled() && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance() &&
        StartDragFromPress())
    {
        return;
    }
    CTreeView::mouseMoveEvent(event);
}

bool CGroupTreeView::StartDragFromPress()
{
    const QModelIndex index = indexAt(m_pressPoint);
    if (!index.isValid() || (model()->flags(index) & Qt::ItemIsDragEnabled) == 0)
    {
        return false;
    }
    int groupRow = -1;
    int cameraRow = -1;
    if (IsCameraRow(index))
    {
        groupRow = index.parent().row();
        cameraRow = index.row();
    }
    else if (m_bDragRoot)
    {
        groupRow = index.row();
        collapseAll();
    }
    else
    {
        return false;
    }
    QByteArray payload;
    // Camera row 2 of group 1 gives the bytes 1 0 0 0 2 0 0 0. The type is set below even when the
    // payload stays empty, so the format test in dropEvent can still pass.
    if (!model()->mimeTypes().contains(m_strMimeType))
    {
        ConvertIntToArray(groupRow, cameraRow, payload);
    }
    auto* data = new QMimeData();
    data->setData(m_strMimeType, payload);
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QStringLiteral(":/images/public/TreeView/camera.png")));
    drag->exec(Qt::MoveAction);
    return true;
}

// Empty so that the item view's own move handling cannot start a second drag beside
// StartDragFromPress.
void CGroupTreeView::startDrag(Qt::DropActions /*supportedActions*/) {}

void CGroupTreeView::keyPressEvent(QKeyEvent* event)
{
    // Shift with an arrow key would extend the selection past the one-group rule that
    // mousePressEvent applies to ranges.
    if ((event->modifiers() & Qt::ShiftModifier) != 0)
    {
        return;
    }
    CTreeView::keyPressEvent(event);
}

void CGroupTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
    {
        emit ItemRightClicked(index);
    }
}

bool CGroupTreeView::IsLowerHalf(const QModelIndex& index, const QPoint& pos) const
{
    // QRect's bottom is top + height - 1, hence the + 1. For a row with top 40 and height 20 the
    // middle is 50: y 50 is still the upper half, 51 the lower.
    const QRect rect = visualRect(index);
    return pos.y() > rect.top() + (rect.bottom() - rect.top() + 1) / 2;
}

void CGroupTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (qKestrel::DragEventSource(event) != this)
    {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex over = indexAt(pos);
    // No group lies above the first one to take the camera, so its row is refused as a target.
    if (!IsCameraRow(over) && over.row() == 0 && IsCameraRow(m_pressIndex))
    {
        event->ignore();
        return;
    }
    // Between rows, never on an item.
    const QRect rect = visualRect(over);
    const QPoint edge(pos.x(), IsLowerHalf(over, pos) ? rect.bottom() : rect.top());
    // The base judges the position by the event's point, so it gets a copy moved to the row's
    // edge. Its verdict must be copied back, since Qt reads the original event.
    QDragMoveEvent moved(edge, event->possibleActions(), event->mimeData(), event->buttons(), event->modifiers());
    QTreeView::dragMoveEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

void CGroupTreeView::dropEvent(QDropEvent* event)
{
    if (qKestrel::DragEventSource(event) != this && !event->mimeData()->hasFormat(m_strMimeType))
    {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    const QModelIndex over = indexAt(pos);
    if (over.isValid())
    {
        const bool lower = IsLowerHalf(over, pos);
        if (!IsCameraRow(m_pressIndex))
        {
            emit SignalDrop(over.row() + (lower ? 1 : 0), -1);
        }
        else if (IsCameraRow(over))
        {
            emit SignalDrop(over.row() + (lower ? 1 : 0), over.parent().row());
        }
        else if (lower)
        {
            // Just below an expanded group's row lies its first child, so the camera goes to
            // position 0; a collapsed group takes it at the end. The upper half of a group row
            // means the end of the group above.
            emit SignalDrop(isExpanded(over) ? 0 : model()->rowCount(over), over.row());
        }
        else if (over.row() > 0)
        {
            const QModelIndex above = model()->index(over.row() - 1, 0);
            emit SignalDrop(model()->rowCount(above), above.row());
        }
    }
    QTreeView::dropEvent(event);
}
