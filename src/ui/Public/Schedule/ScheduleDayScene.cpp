/*
 * Shows the periods of one day as coloured bars on a scene whose width stands for 24 hours, and
 * lets the mouse draw, move and resize them. The scene offers a press to the bars first and starts
 * a new bar only if none is selected afterwards. A bar keeps its own drag state and asks the scene
 * for its sorted neighbours to stop at them. Positions are whole pixels and times are computed
 * from them. Changes run from the bar to the scene, which reports when there is something to save.
 */
#include "ScheduleDayScene.h"

#include <QCursor>
#include <QEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// ScheduleTimeItem

ScheduleTimeItem::ScheduleTimeItem(QGraphicsScene* scene) : m_sceneRect(scene->sceneRect()), m_pScene(scene)
{
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
    setAcceptHoverEvents(true);
}

// The width is divided into 1440 minutes and seconds are dropped. At 720 pixels 06:30 is minute
// 390 and gives 195, while 23:59:59 counts as minute 1439, gives 719.5 and rounds to 720, the
// right edge.
int ScheduleTimeItem::TimeToPixel(const QTime& time, double width)
{
    return qRound((time.hour() * 60 + time.minute()) * width / 1440.0);
}

QTime ScheduleTimeItem::PixelToTime(int pixel, double width)
{
    const int w = static_cast<int>(width);
    // A width below one pixel would make the division below fail, so it yields midnight.
    if (w <= 0)
    {
        return QTime(0, 0);
    }
    // The product needs 64 bits: from pixel 24856 on, pixel * 86400 no longer fits a 32-bit int.
    const qint64 s = static_cast<qint64>(pixel) * 86400 / w;
    // The right edge is second 86400, but QTime has no 24:00 and would wrap to 00:00, so the day
    // ends at 23:59:59.
    if (s >= 86400)
    {
        return QTime(23, 59, 59);
    }
    if (s <= 0)
    {
        return QTime(0, 0);
    }
    // Cuts to the whole minute: pixel 100 of 700 is second 12342, which becomes 12300, or 03:25.
    return QTime(0, 0).addSecs(static_cast<int>(s / 60 * 60));
}

QColor ScheduleTimeItem::ColorOf(int type)
{
    switch (type)
    {
        case Continuous:
            return QColor(103, 121, 254);
        case Event:
            return QColor(197, 113, 43);
        case Command:
            return QColor(141, 239, 41);
        case Motion:
            return QColor(243, 186, 112);
        case Alarm:
            return QColor(187, 63, 72);
        case EventAndCommand:
            return QColor(245, 150, 125);
        case OtherEvent:
            return QColor(170, 111, 254);
        default:
            return QColor(155, 190, 255);
    }
}

QCursor ScheduleTimeItem::CursorOf(int type)
{
    const char* picture = ":images/public/Schedule/OtherEvent.png";
    int hotX = 1;
    switch (type)
    {
        case Continuous:
            picture = ":images/public/Schedule/Continuous.png";
            break;
        case Event:
            picture = ":images/public/Schedule/Event.png";
            break;
        case Command:
            picture = ":images/public/Schedule/Command.png";
            break;
        case Motion:
            picture = ":images/public/Schedule/Motion.png";
            hotX = -1;
            break;
        case Alarm:
            picture = ":images/public/Schedule/Alarm.png";
            hotX = -1;
            break;
        case EventAndCommand:
            picture = ":images/public/Schedule/EventCommand.png";
            break;
        case OtherEvent:
            picture = ":images/public/Schedule/IPCOtherEvent.png";
            break;
        default:
            break;
    }
    // A negative hot spot coordinate makes QCursor use the middle of the picture on that axis.
    // That holds for y with every type, and for x with Motion and Alarm; the others point with
    // their left edge.
    return QCursor(QPixmap(QString::fromLatin1(picture)), hotX, -1);
}

QRectF ScheduleTimeItem::boundingRect() const
{
    // The default shape() is this rectangle, so the extra pixel also widens the area that catches
    // the mouse beyond the painted bar.
    return QRectF(0, 0, m_iWidth + 1, m_sceneRect.height());
}

QRectF ScheduleTimeItem::GetBorderRect() const
{
    return QRectF(0, 0, m_iWidth, m_sceneRect.height());
}

void ScheduleTimeItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    const QRectF rect(0, 0, m_iWidth, m_sceneRect.height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(ColorOf(m_type));
    painter->drawRect(rect);
    auto* day = qobject_cast<ScheduleDayScene*>(m_pScene);
    // The selection of a bar is outlined only while its day is the selected one, so a day that
    // loses that state hides the outline without clearing its selection.
    if ((option->state & QStyle::State_Selected) && day != nullptr && day->IsSelected())
    {
        QPen pen(QColor(0, 0, 0), 1, Qt::DashLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The outline is drawn one pixel smaller, so the pen stays on the bar.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
}

void ScheduleTimeItem::SetGeometry(int x, int width)
{
    // The scene must hear of the change before boundingRect() gives a new result, or its index and
    // repaints would use stale bounds.
    prepareGeometryChange();
    m_iWidth = width;
    // setPos does nothing when the position is the same. Going through x - 1 guarantees a real
    // position change even if only the width is new.
    setPos(x - 1, m_sceneRect.top());
    setPos(x, m_sceneRect.top());
}

void ScheduleTimeItem::GetGeometry(QTime& start, QTime& end) const
{
    // The bar's x is used as it stands, so scene x 0 means midnight.
    const int x = static_cast<int>(pos().x());
    start = PixelToTime(x, m_sceneRect.width());
    end = PixelToTime(x + m_iWidth, m_sceneRect.width());
}

void ScheduleTimeItem::SetItemType(int type)
{
    m_type = type;
    update();
}

// Besides choosing the cursor this records in m_iResizeSide which edge is under the pointer: -1
// left, 1 right, 0 not yet decided. GetEnableSize and mouseMoveEvent rely on the value from the
// latest call.
Qt::CursorShape ScheduleTimeItem::GetMouseType(const QPointF& point)
{
    // The arrow matches neither branch of mousePressEvent, so a locked bar starts no move and no
    // resize.
    if (!m_bEdit)
    {
        return Qt::ArrowCursor;
    }
    int left = 2;
    int right = 2;
    // A bar one pixel wide has no room for two grips of two pixels. At the last pixel of the day
    // only its left edge can be pulled, at pixel 0 only its right edge, and elsewhere both.
    if (m_iWidth == 1)
    {
        const int sceneLeft = static_cast<int>(pos().x());
        if (sceneLeft == static_cast<int>(m_sceneRect.width()) - 1)
        {
            left = 1;
            right = 0;
        }
        else if (sceneLeft == 0)
        {
            left = 0;
            right = 1;
        }
        else
        {
            left = 1;
            right = 1;
        }
    }
    const QRectF leftZone(0, 0, left, m_sceneRect.height());
    const QRectF rightZone(m_iWidth - right, 0, right, m_sceneRect.height());
    const bool inLeft = left > 0 && leftZone.contains(point);
    const bool inRight = right > 0 && rightZone.contains(point);
    // On narrow bars the grips overlap: with width 3 they cover 0 to 2 and 1 to 3, so 1.5 lies in
    // both. The direction of the drag then settles the side.
    if (inLeft && inRight)
    {
        m_iResizeSide = 0;
        return Qt::SizeHorCursor;
    }
    if (inLeft)
    {
        m_iResizeSide = -1;
        return Qt::SizeHorCursor;
    }
    if (inRight)
    {
        m_iResizeSide = 1;
        return Qt::SizeHorCursor;
    }
    return Qt::OpenHandCursor;
}

void ScheduleTimeItem::SetViewCursors(const QPoint& screenPos, const QCursor* cursor)
{
    for (QGraphicsView* view : m_pScene->views())
    {
        // Several views may show the scene, so only those under the pointer change their cursor.
        if (!view->rect().contains(view->mapFromGlobal(screenPos)) && !view->underMouse())
        {
            continue;
        }
        if (cursor != nullptr)
        {
            view->setCursor(*cursor);
        }
        else
        {
            view->unsetCursor();
        }
    }
}

void ScheduleTimeItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    const QCursor cursor(GetMouseType(event->pos()));
    SetViewCursors(event->screenPos(), &cursor);
}

void ScheduleTimeItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const QCursor cursor(GetMouseType(event->pos()));
    SetViewCursors(event->screenPos(), &cursor);
}

void ScheduleTimeItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    SetViewCursors(event->screenPos(), nullptr);
}

void ScheduleTimeItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const Qt::CursorShape shape = GetMouseType(event->pos());
    if (shape == Qt::OpenHandCursor)
    {
        m_bMoving = true;
        const QCursor closed(Qt::ClosedHandCursor);
        SetViewCursors(event->screenPos(), &closed);
        m_movePress = event->scenePos();
        // The offset sums up the movement already applied since the press; mouseMoveEvent
        // subtracts it from the whole distance.
        m_moveOffset = QPointF(0, 0);
    }
    else if (GetMouseType(event->pos()) == Qt::SizeHorCursor)
    {
        m_bResizing = true;
        m_resizePress = event->scenePos();
        m_resizeOffset = QPointF(0, 0);
    }
    const int x = static_cast<int>(pos().x());
    m_start = PixelToTime(x, m_sceneRect.width());
    m_end = PixelToTime(x + m_iWidth, m_sceneRect.width());
    // A press alone reports the times of the bar, before anything has moved; TimeItemModify is
    // left out because nothing changed.
    emit TimeItemChange(m_start, m_end, event->screenPos());
    QGraphicsObject::mousePressEvent(event);
}

// Either result is null when there is no bar on that side; both are null when the scene is not a
// ScheduleDayScene or does not list this bar.
void ScheduleTimeItem::Neighbours(ScheduleTimeItem*& left, ScheduleTimeItem*& right) const
{
    left = nullptr;
    right = nullptr;
    auto* day = qobject_cast<ScheduleDayScene*>(m_pScene);
    if (day == nullptr)
    {
        return;
    }
    const QList<ScheduleTimeItem*> items = day->SortItemByX();
    const int index = items.indexOf(const_cast<ScheduleTimeItem*>(this));
    if (index < 0)
    {
        return;
    }
    if (index > 0)
    {
        left = items.at(index - 1);
    }
    if (index + 1 < items.size())
    {
        right = items.at(index + 1);
    }
}

// Returns the part of the wanted shift that keeps the bar inside the scene and off its neighbours.
// For a bar from 100 to 150 whose left neighbour ends at 80, a shift of -30 becomes -20.
QPointF ScheduleTimeItem::GetEnableMove(const QPointF& delta)
{
    const QRectF r = mapRectToScene(GetBorderRect());
    double dx = delta.x();
    if (m_sceneRect.left() > r.left() + dx)
    {
        dx = m_sceneRect.left() - r.left();
    }
    if (dx + r.right() > m_sceneRect.right())
    {
        dx = m_sceneRect.right() - r.right();
    }
    // The fraction cut here is not lost: only the applied shift is added to the offset, so the
    // next event sees the rest again.
    int m = static_cast<int>(dx);
    ScheduleTimeItem* left = nullptr;
    ScheduleTimeItem* right = nullptr;
    Neighbours(left, right);
    if (m < 0 && left != nullptr && left->pos().x() + left->Width() > r.left() + m)
    {
        m = static_cast<int>(left->pos().x() + left->Width() - r.left());
    }
    else if (m > 0 && right != nullptr && right->pos().x() < r.right() + m)
    {
        m = static_cast<int>(right->pos().x() - r.right());
    }
    return QPointF(m, 0);
}

// Returns how far the grabbed edge may move, not the change in width: a positive result widens the
// bar at its right edge and narrows it at its left one.
QPointF ScheduleTimeItem::GetEnableSize(const QPointF& delta)
{
    int b = static_cast<int>(delta.x());
    const QRectF r = mapRectToScene(GetBorderRect());
    int dw = 0;
    if (m_iResizeSide == 1)
    {
        if (delta.x() + r.right() > m_sceneRect.right())
        {
            b = static_cast<int>(m_sceneRect.right() - r.right());
        }
        // The width stays at least 1: pulling the right edge of a 10 pixel bar by -12 gives -9.
        dw = m_iWidth + b >= 2 ? b : 1 - m_iWidth;
    }
    else if (m_iResizeSide == -1)
    {
        if (m_sceneRect.left() > delta.x() + r.left())
        {
            b = static_cast<int>(m_sceneRect.left() - r.left());
        }
        // The same minimum seen from the left edge: with width 10 a pull of 12 is cut to 9, which
        // leaves one pixel at the right end.
        dw = m_iWidth - b >= 2 ? b : m_iWidth - 1;
    }
    else
    {
        // A leftward pull takes the left edge, any other the right one. The movement starts at 0
        // here, and as the offset counts only what was applied, the next event still has the whole
        // distance to use.
        m_iResizeSide = b < 0 ? -1 : 1;
        dw = 0;
    }
    ScheduleTimeItem* left = nullptr;
    ScheduleTimeItem* right = nullptr;
    Neighbours(left, right);
    // Neighbours matter only to an edge that moves outwards. With the right edge at 150, a
    // neighbour at 160 and a pull of 25, the result is 10.
    if (b < 0 && m_iResizeSide == -1 && left != nullptr && left->pos().x() + left->Width() > r.left() + b)
    {
        dw = static_cast<int>(left->pos().x() + left->Width() - r.left());
    }
    else if (b > 0 && m_iResizeSide == 1 && right != nullptr && right->pos().x() < r.right() + b)
    {
        dw = static_cast<int>(right->pos().x() - r.right());
    }
    return QPointF(dw, 0);
}

void ScheduleTimeItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEdit)
    {
        return;
    }
    const int oldLeft = static_cast<int>(pos().x());
    const int oldWidth = m_iWidth;
    if (m_bMoving)
    {
        // The distance is taken from the press point, not from the last event. If a drag of 30 was
        // stopped at 20, the other 10 stay pending, and the pointer has to come back that far
        // before the bar follows it again.
        const QPointF delta = event->scenePos() - m_movePress - m_moveOffset;
        const QPointF r = GetEnableMove(delta);
        moveBy(r.x(), 0);
        m_moveOffset += r;
    }
    if (m_bResizing)
    {
        prepareGeometryChange();
        const QPointF delta = event->scenePos() - m_resizePress - m_resizeOffset;
        const QPointF r = GetEnableSize(delta);
        if (m_iResizeSide == 1)
        {
            m_iWidth = static_cast<int>(m_iWidth + r.x());
            // The position stays when the right edge moves; the step there and back produces
            // position changes as in SetGeometry.
            moveBy(1, 0);
            moveBy(-1, 0);
        }
        else if (m_iResizeSide == -1)
        {
            // Position and width change by opposite amounts, which holds the right edge still: x
            // 100 and width 50 moved by -10 give 90 and 60, still ending at 150.
            moveBy(r.x(), 0);
            m_iWidth = static_cast<int>(m_iWidth - r.x());
        }
        m_resizeOffset += r;
    }
    const int left = static_cast<int>(pos().x());
    // A blocked drag or a mere jitter ends here, so it does not mark the schedule as modified.
    if (left == oldLeft && m_iWidth == oldWidth)
    {
        return;
    }
    m_start = PixelToTime(left, m_sceneRect.width());
    m_end = PixelToTime(left + m_iWidth, m_sceneRect.width());
    emit TimeItemChange(m_start, m_end, event->screenPos());
    emit TimeItemModify();
}

void ScheduleTimeItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bMoving)
    {
        const QCursor open(Qt::OpenHandCursor);
        SetViewCursors(event->screenPos(), &open);
        m_bMoving = false;
        m_movePress = QPointF();
        m_moveOffset = QPointF();
    }
    if (m_bResizing)
    {
        m_bResizing = false;
        m_resizePress = QPointF();
        m_resizeOffset = QPointF();
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------------
// ScheduleDayScene

ScheduleDayScene::ScheduleDayScene(double x, double y, double width, double height, QObject* parent)
    : QGraphicsScene(x, y, width, height, parent), m_x(x), m_y(y), m_width(width), m_height(height)
{
    connect(this, &QGraphicsScene::selectionChanged, this, &ScheduleDayScene::OnTimeItemSelectChange);
}

ScheduleDayScene::~ScheduleDayScene()
{
    // The items go while this scene is whole: removing a selected one emits selectionChanged, whose
    // slot must not run on the base part left by the base destructor.
    blockSignals(true);
    clear();
}

// Loaded and drawn bars both come from here, so they get the same edit state and connections. The
// scene owns the item once it is added; its geometry is left to the caller.
ScheduleTimeItem* ScheduleDayScene::MakeItem(int type)
{
    auto* item = new ScheduleTimeItem(this);
    item->SetEnableEdit(m_bEdit);
    item->SetItemType(type);
    addItem(item);
    connect(item, &ScheduleTimeItem::TimeItemChange, this, &ScheduleDayScene::TimeItemChange);
    connect(item, &ScheduleTimeItem::TimeItemModify, this, &ScheduleDayScene::OnTimeItemModify);
    return item;
}

void ScheduleDayScene::AddTimeItem(const QTime& start, const QTime& end, int type)
{
    const int x0 = ScheduleTimeItem::TimeToPixel(start, m_width);
    const int x1 = ScheduleTimeItem::TimeToPixel(end, m_width);
    // Drops periods that end before they start or round to no width. At 720 pixels 08:01 and 08:02
    // both land on 241, so that minute gets no bar.
    if (x1 - x0 < 1)
    {
        return;
    }
    ScheduleTimeItem* item = MakeItem(type);
    item->SetGeometry(x0, x1 - x0);
}

// Neighbour limits depend on this order. The scene lists its items by stacking, not by position,
// and the stable sort keeps bars with equal x in that listed order.
QList<ScheduleTimeItem*> ScheduleDayScene::SortItemByX() const
{
    QList<ScheduleTimeItem*> result;
    for (QGraphicsItem* item : items())
    {
        if (auto* period = dynamic_cast<ScheduleTimeItem*>(item))
        {
            result.append(period);
        }
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const ScheduleTimeItem* a, const ScheduleTimeItem* b) { return a->pos().x() < b->pos().x(); });
    return result;
}

void ScheduleDayScene::SetEnableEdit(bool enable)
{
    // The stored flag serves bars made later; the loop brings the present ones in line.
    m_bEdit = enable;
    for (ScheduleTimeItem* item : SortItemByX())
    {
        item->SetEnableEdit(enable);
    }
}

void ScheduleDayScene::SetModify(bool value)
{
    // The save signal goes out only when the state flips, so repeated edits do not send it again.
    if (value != m_bModify)
    {
        emit SetSaveBtnEnable(value);
        m_bModify = value;
    }
}

void ScheduleDayScene::SetSelected(bool value)
{
    if (value != m_bSelected)
    {
        m_bSelected = value;
        // The outlines of selected bars depend on this flag, so the scene has to be repainted.
        update();
    }
}

void ScheduleDayScene::SetMaxItemNum(int n)
{
    // A number outside 0 to 8 is ignored and the old maximum stays; 0 allows no drawing at all.
    if (n >= 0 && n <= 8)
    {
        m_iMaxItems = n;
    }
}

void ScheduleDayScene::OnTypeChange(int type)
{
    m_newType = type;
}

void ScheduleDayScene::DeleteSelectItem()
{
    if (!m_bSelected)
    {
        return;
    }
    // Works on a copy of the selection, which shrinks while the items are removed.
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected)
    {
        // Removing an item hands its ownership back to the caller, which is why it is deleted
        // here.
        removeItem(item);
        delete item;
    }
    SetModify(true);
    emit TimeItemDeleteSelect();
}

void ScheduleDayScene::OnTimeItemModify()
{
    SetModify(true);
}

void ScheduleDayScene::OnTimeItemSelectChange()
{
    emit SignalScenceSelect(!selectedItems().isEmpty());
}

void ScheduleDayScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class runs first because it selects the bar under the pointer, or clears the
    // selection on empty ground. The test below reads that result.
    QGraphicsScene::mousePressEvent(event);
    if (selectedItems().isEmpty() && !m_bDrawing && SortItemByX().size() < m_iMaxItems)
    {
        // Only the start point is noted; the bar is made at the first move, so a plain click
        // leaves none behind.
        m_bDrawing = true;
        m_pressPos = event->scenePos();
    }
}

// Limits the free end of the bar being drawn to the gap between its neighbours and to the scene.
// If the left neighbour covers 100 to 140, a pointer at 130 yields 140.
QPointF ScheduleDayScene::GetRealMoveSize(const QPointF& point) const
{
    double x = point.x();
    const QList<ScheduleTimeItem*> items = SortItemByX();
    // An index of -1, when the drawn bar is not in the list, skips both neighbour checks and
    // leaves only the scene's edges.
    const int index = items.indexOf(m_pDrawing);
    if (index > 0)
    {
        const ScheduleTimeItem* left = items.at(index - 1);
        if (point.x() < left->pos().x() + left->Width())
        {
            x = left->pos().x() + left->Width();
        }
    }
    if (index >= 0 && index + 1 < items.size())
    {
        const ScheduleTimeItem* right = items.at(index + 1);
        if (point.x() > right->pos().x())
        {
            x = right->pos().x();
        }
    }
    if (x > m_x + m_width)
    {
        x = m_x + m_width;
    }
    else if (x < m_x)
    {
        x = m_x;
    }
    return QPointF(x, point.y());
}

void ScheduleDayScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsScene::mouseMoveEvent(event);
    if (!m_bDrawing)
    {
        return;
    }
    if (m_pDrawing == nullptr)
    {
        m_pDrawing = MakeItem(m_newType);
        m_pDrawing->SetGeometry(static_cast<int>(m_pressPos.x()), 1);
    }
    const QPointF p = GetRealMoveSize(event->scenePos());
    int d = static_cast<int>(p.x() - m_pressPos.x());
    int left = static_cast<int>(m_pressPos.x());
    // Drawing also works leftwards: pressed at 200 with the pointer at 170, the bar starts at 170
    // and is 30 wide.
    if (d < 0)
    {
        left += d;
        d = -d;
    }
    // Back at the press point the bar keeps one pixel instead of vanishing.
    m_pDrawing->SetGeometry(left, d == 0 ? 1 : d);
    if (!m_bModify)
    {
        emit SetSaveBtnEnable(true);
        m_bModify = true;
    }
}

void ScheduleDayScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_bDrawing = false;
    // Only the pointer is dropped; the finished bar stays in the scene.
    m_pDrawing = nullptr;
    QGraphicsScene::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------------
// CGraphicsView

CGraphicsView::CGraphicsView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent)
{
    setAttribute(Qt::WA_MouseTracking);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool CGraphicsView::ItemUnder(const QPoint& viewPos) const
{
    return itemAt(viewPos) != nullptr;
}

void CGraphicsView::ShowTypeCursor()
{
    auto* day = qobject_cast<ScheduleDayScene*>(scene());
    // Shows the type the next drawn bar will get, or Continuous when the view holds another kind
    // of scene.
    setCursor(ScheduleTimeItem::CursorOf(day != nullptr ? day->NewItemType() : ScheduleTimeItem::Continuous));
}

bool CGraphicsView::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (m_bLock)
    {
        // A locked view swallows these events, so the cursor for drawing does not appear on
        // entering it.
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove)
        {
            if (underMouse())
            {
                unsetCursor();
            }
            return true;
        }
    }
    else if (type == QEvent::Enter)
    {
        // Bars set their own cursors when hovered, so the type cursor is for empty ground only.
        if (!ItemUnder(mapFromGlobal(QCursor::pos())))
        {
            ShowTypeCursor();
        }
    }
    else if (type == QEvent::Leave)
    {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // While locked, moves do not reach the scene, so neither a dragged bar nor a new one follows
    // the pointer.
    if (m_bLock)
    {
        return;
    }
    if (!ItemUnder(event->position().toPoint()))
    {
        ShowTypeCursor();
    }
    QGraphicsView::mouseMoveEvent(event);
}
