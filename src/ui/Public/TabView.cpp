/*
 * Matches the scene's rectangle to the view's size on each resize, with the scene's origin at the
 * top left, so one scene unit is one pixel and nothing needs scrolling.
 */
#include "TabView.h"

#include <QGraphicsScene>
#include <QResizeEvent>

CTabView::CTabView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CTabView::resizeEvent(QResizeEvent* event)
{
    if (scene() != nullptr)
    {
        scene()->setSceneRect(0, 0, event->size().width(), event->size().height());
    }
    QGraphicsView::resizeEvent(event);
}
