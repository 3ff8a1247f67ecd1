/*
 * Turns mouse input on the camera tree into signals and drags. A press stores the start point and
 * makes the row current; a later move looks up the row at that start point and starts a drag if it
 * is an unplaced camera whose group's map is unlocked.
 */
#include "EMapGroupView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>

#include "EmapMgr.h"
#include "EmapModel.h"
#include "GroupMgr.h"
#include "Singleton.h"
#include "TabDragPayload.h"

using Kestrel::CEmap;
using Kestrel::CGroup;
using Kestrel::CHandle;

CEMapGroupView::CEMapGroupView(QWidget* parent) : CMainTreeView(parent), m_ptDragStart(0, 0) {}

CEMapGroupView::~CEMapGroupView() = default;

void CEMapGroupView::mousePressEvent(QMouseEvent* event)
{
    // The base handles the press first, so the row set below is the one that stays current.
    CMainTreeView::mousePressEvent(event);
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        m_ptDragStart = position;
    }
    const QModelIndex index = indexAt(position);
    if (index.isValid())
    {
        setCurrentIndex(index);
        emit PressedSig(index);
    }
}

void CEMapGroupView::mouseMoveEvent(QMouseEvent* event)
{
    EmapModel* emapModel = qobject_cast<EmapModel*>(model());
    if (!event->buttons().testFlag(Qt::LeftButton) || emapModel == nullptr ||
        (event->position().toPoint() - m_ptDragStart).manhattanLength() < QApplication::startDragDistance())
    {
        CMainTreeView::mouseMoveEvent(event);
        return;
    }
    // The row comes from where the press began, because by now the pointer may be over another
    // row.
    const QModelIndex index = indexAt(m_ptDragStart);
    CStreamItem* camera =
        index.parent().isValid() ? dynamic_cast<CStreamItem*>(emapModel->itemFromIndex(index)) : nullptr;
    if (camera == nullptr)
    {
        // Group rows, map rows and empty space: neither a drag nor the ordinary handling.
        return;
    }
    bool editing = false;
    // A camera with a hot spot is already on the map and keeps the ordinary handling.
    if (camera->m_hHotSpot.IsEmpty())
    {
        try
        {
            const CHandle<CGroup> group =
                Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(camera->GetHStream());
            const CHandle<CEmap> emap = Kestrel::CSingleton<Kestrel::CEmapMgr>::Instance()->FindEmap(group);
            editing = !emap.IsEmpty() && !emap->GetEmapData().IsLockScale;
        }
        catch (const Kestrel::CHandleException&)
        {
            // A group or map deleted meanwhile counts as not being edited.
            editing = false;
        }
    }
    if (!editing)
    {
        CMainTreeView::mouseMoveEvent(event);
        return;
    }
    QByteArray payload;
    ConvertIntToArray(index.parent().row(), index.row(), payload);
    QMimeData* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), payload);
    QDrag* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap(QString::fromLatin1(kDragPicture)));
    // exec returns only when the drop is done or cancelled; Qt deletes the drag object and its
    // data.
    drag->exec(Qt::MoveAction);
}

void CEMapGroupView::contextMenuEvent(QContextMenuEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid())
    {
        emit ItemRightClicked(index);
    }
}
