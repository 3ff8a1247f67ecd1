/*
 * Draws the items of the e-map scene, moves them and passes on what the user does to them: the map
 * picture, the viewport rectangle, and the hot spots and hot regions placed on the picture. A
 * position change passes through itemChange, which clamps it, and a single-shot timer then turns a
 * run of moves into one signal that asks for the position to be stored. Placed items are children
 * of the picture but keep their screen size, so each remembers its centre as a share of the
 * picture and is set anew from it when the picture's scale changes. An alarm starts the blink
 * timer shared by both kinds of item and fills a three-entry menu, newest first. The items store
 * nothing themselves; requests leave as signals, or as a direct call from the viewport rectangle
 * to its page.
 */
#include "EMapItems.h"

#include <QGraphicsScene>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "DragSource.h"
#include "EMapRules.h"
#include "TabDragPayload.h"

// ---- map picture

CEMapNode::CEMapNode(const QPixmap& pixmap, QGraphicsItem* parent)
    : QGraphicsPixmapItem(pixmap, parent), m_nOriginalWidth(pixmap.width()), m_nOriginalHeight(pixmap.height())
{
    // ItemSendsGeometryChanges is what makes Qt call itemChange for moves; without it neither the
    // move range nor the delayed save would work.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    setAcceptDrops(true);
    m_pSavePosTimer = new QTimer(this);
    // Each move restarts this timer, so a drag of many steps ends in one save, kSaveDelayMs after
    // the last step.
    m_pSavePosTimer->setSingleShot(true);
    connect(m_pSavePosTimer, &QTimer::timeout, this, &CEMapNode::SavePos);
}

CEMapNode::~CEMapNode() = default;

void CEMapNode::SetMapOriginalSize(int width, int height)
{
    // Must come before the two fields change: boundingRect is computed from them, and the scene
    // has to note the old area first.
    prepareGeometryChange();
    m_nOriginalWidth = width;
    m_nOriginalHeight = height;
}

// Sets inclusive limits for the picture's position. Equal edges are allowed and pin that axis;
// reversed ones are refused and the former range stays. The present position is not touched, as
// the limits act in itemChange on the next move.
bool CEMapNode::SetMoveRange(int left, int top, int right, int bottom)
{
    if (right < left || bottom < top)
    {
        return false;
    }
    m_nMinX = left;
    m_nMaxX = right;
    m_nMinY = top;
    m_nMaxY = bottom;
    m_bLimitMove = true;
    return true;
}

// With notify false this one move emits no PosChanged; the flag is set back at once so that later
// drags are reported. The position is clamped like any other.
void CEMapNode::SetNewPos(bool notify, double x, double y)
{
    m_bSendPosChanged = notify;
    setPos(x, y);
    m_bSendPosChanged = true;
    // setPos reports no change when the position is already the same, so the timer is started here
    // too and a save still follows.
    m_pSavePosTimer->start(kSaveDelayMs);
}

bool CEMapNode::SetZoomRatio(double ratio)
{
    if (ratio <= 0.0)
    {
        return false;
    }
    // The scale is set before the signal, so that a receiver which asks the picture for its scale
    // gets the new one. Placed items depend on this in ParentItemSizeChanged.
    setScale(ratio);
    emit SizeChanged(ratio);
    return true;
}

void CEMapNode::SavePos()
{
    // A direct call may come while the timer is running; stopping it avoids a second save of the
    // same position. While saving is disabled the request is dropped, not postponed.
    m_pSavePosTimer->stop();
    if (m_bSavePosEnabled)
    {
        emit WriteMapPosToDB(pos().x(), pos().y());
    }
}

QRectF CEMapNode::boundingRect() const
{
    // The size is in the picture's own units, without the zoom, and may differ from the pixmap's:
    // paint stretches the pixmap to it. Placed items and the viewport rectangle read their
    // parent's size from here.
    return QRectF(0, 0, m_nOriginalWidth, m_nOriginalHeight);
}

// The whole rectangle counts as the picture, so its transparent parts take clicks and drops too;
// the pixmap item's default shape would leave them out.
QPainterPath CEMapNode::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void CEMapNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!pixmap().isNull())
    {
        painter->drawPixmap(boundingRect().toRect(), pixmap());
    }
}

QVariant CEMapNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && m_bLimitMove)
    {
        // The value returned here replaces the requested position. With a horizontal range of -300
        // to 0, a move to 25 ends at 0 and one to -450 ends at -300.
        const QPointF p = value.toPointF();
        return QPointF(std::min(std::max(p.x(), double(m_nMinX)), double(m_nMaxX)),
                       std::min(std::max(p.y(), double(m_nMinY)), double(m_nMaxY)));
    }
    if (change == ItemPositionHasChanged)
    {
        // By now the position is the clamped one, so listeners do not see a place outside the
        // range.
        if (m_bSendPosChanged)
        {
            emit PosChanged(pos().x(), pos().y());
        }
        m_pSavePosTimer->start(kSaveDelayMs);
    }
    return QGraphicsPixmapItem::itemChange(change, value);
}

void CEMapNode::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData() != nullptr && event->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CEMapNode::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (event->mimeData() != nullptr && event->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    }
}

void CEMapNode::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (qKestrel::DragEventSource(event) == nullptr)
    {
        return;  // from outside the program
    }
    if (event->mimeData() != nullptr && event->mimeData()->hasFormat(QString::fromLatin1(kMimeType)))
    {
        QByteArray data = event->mimeData()->data(QString::fromLatin1(kMimeType));
        int first = -1;
        int second = -1;
        ConvertArrayToInt(data, first, second);
        // Mapping to item coordinates takes out the picture's position and zoom. With the picture
        // at scene (100, 50) and a scale of 2, a drop at (301, 151) gives (100.5, 50.5), sent as
        // 100 and 50.
        const QPointF at = mapFromScene(event->scenePos());
        emit DropSig(first, second, static_cast<int>(std::trunc(at.x())), static_cast<int>(std::trunc(at.y())));
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

// ---- viewport rectangle

CEMapRect::CEMapRect(QGraphicsItem* parent) : QGraphicsRectItem(parent)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setCacheMode(DeviceCoordinateCache);
    QPen pen(Qt::black);
    pen.setWidth(static_cast<int>(m_fPenWidth));
    setPen(pen);
    setBrush(QBrush(Qt::yellow));
    setOpacity(0.5);
}

CEMapRect::~CEMapRect() = default;

bool CEMapRect::SetSlotObject(IMapProportionTarget* page)
{
    // Null is allowed and ends the reports: itemChange tests the pointer before each call.
    m_pSlotObject = page;
    return true;
}

// With moveMap false the page is not called, so the rectangle can follow a move of the map without
// moving the map in turn.
void CEMapRect::SetNewPos(bool moveMap, double x, double y)
{
    m_bSendPosChanged = moveMap;
    setPos(x, y);
    m_bSendPosChanged = true;
}

// The outline is drawn half outside the rectangle's edge, so the rectangle is inset by half a pen
// to make the outer edge fit the requested area. With a pen of 2, a request of 0, 0, 100, 60 is
// stored as 1, 1, 98, 58. A side no longer than the pen gets the pen's width, which keeps it from
// becoming zero or negative.
void CEMapRect::SetNewRect(double x, double y, double width, double height)
{
    const double p = m_fPenWidth;
    setRect(x + p / 2, y + p / 2, width > p ? width - p : p, height > p ? height - p : p);
}

QVariant CEMapRect::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && m_bLimitMove && parentItem() != nullptr)
    {
        const QRectF parentRect = parentItem()->boundingRect();
        const QRectF own = boundingRect();
        QPointF p = value.toPointF();
        // The upper limit is applied last and wins. In a parent 200 wide, a rectangle 50 wide
        // moves between 0 and 150; one 260 wide is held at -60, its right edge on the parent's.
        const double x = std::min(std::max(p.x(), 0.0), parentRect.width() - own.width());
        const double y = std::min(std::max(p.y(), 0.0), parentRect.height() - own.height());
        // The page gets the clamped position as a share of the parent, x 100 in a width of 200
        // being 0.5, and gets it before the rectangle itself has moved. The size tests prevent a
        // division by zero.
        if (m_bSendPosChanged && m_pSlotObject != nullptr && parentRect.width() > 0 && parentRect.height() > 0)
        {
            m_pSlotObject->SetMapItemPosByProportion(false, x / parentRect.width(), y / parentRect.height());
        }
        return QPointF(x, y);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

// ---- placed items

namespace {
constexpr int kW = KestrelEmap::kItemWidth;
constexpr int kH = KestrelEmap::kItemHeight;
constexpr int kTextH = 20;
const QColor kDefaultColour(146, 189, 86);
}  // namespace

CEMapMarkNode::CEMapMarkNode(QWidget* view, QGraphicsItem* parent) : QGraphicsObject(parent), m_pView(view)
{
    // ItemIgnoresTransformations keeps icon and name the same size on screen at any zoom. An item
    // therefore covers kW / scale units of the picture, which is why the position sums below
    // divide by the scale.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIgnoresTransformations);
    m_pSavePosTimer = new QTimer(this);
    m_pSavePosTimer->setSingleShot(true);
    connect(m_pSavePosTimer, &QTimer::timeout, this, &CEMapMarkNode::SavePos);
    m_pBlinkTimer = new QTimer(this);
    connect(m_pBlinkTimer, &QTimer::timeout, this, &CEMapMarkNode::AlarmOnTimer);
}

CEMapMarkNode::~CEMapMarkNode() = default;

void CEMapMarkNode::SetText(const QString& text)
{
    m_strText = text;
    setToolTip(text);
    update();
}

// The number goes out with the item's signals to tell the receiver which item is meant. A negative
// one is ignored and the former number stays.
void CEMapMarkNode::SetListNO(int number)
{
    if (number >= 0)
    {
        m_nListNO = number;
    }
}

void CEMapMarkNode::SetIcon(int icon)
{
    m_nIcon = icon;
    m_strIconPath = IconPathOf(icon);
    update();
}

void CEMapMarkNode::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

void CEMapMarkNode::SetEditable(bool editable)
{
    m_bEditable = editable;
    update();
}

bool CEMapMarkNode::IsBlinking() const
{
    return m_pBlinkTimer->isActive();
}

// The result is above zero in every case, so callers may divide by it without a test of their own.
double CEMapMarkNode::ParentScale() const
{
    const double s = parentItem() != nullptr ? parentItem()->scale() : 1.0;
    return s > 0.0 ? s : 1.0;
}

void CEMapMarkNode::PlaceStored(int x, int y)
{
    setPos(KestrelEmap::ItemPosFromStored(x, y, ParentScale()));
}

bool CEMapMarkNode::GetScreenPos(QPoint& point) const
{
    auto* view = qobject_cast<QGraphicsView*>(m_pView);
    if (parentItem() == nullptr || view == nullptr)
    {
        return false;
    }
    // pos() is in the parent's coordinates, hence the parent's mapToScene. kW is added after the
    // change to view pixels because the item is not scaled; the result is its top right corner.
    const QPoint onView = view->mapFromScene(parentItem()->mapToScene(pos())) + QPoint(kW, 0);
    point = view->viewport()->mapToGlobal(onView);
    return true;
}

// Made at first use and kept, always with three entries. FillAlarmMenu changes their texts but
// adds and removes none. The node keeps ownership of the menu.
QMenu* CEMapMarkNode::AlarmMenu()
{
    if (!m_pAlarmMenu)
    {
        m_pAlarmMenu = std::make_unique<QMenu>();
        m_pAlarmMenu->addAction(QString(15, QLatin1Char(' ')));
        m_pAlarmMenu->addAction(QString());
        m_pAlarmMenu->addAction(QString());
    }
    return m_pAlarmMenu.get();
}

void CEMapMarkNode::FillAlarmMenu(const QStringList& newestFirst)
{
    const QList<QAction*> entries = AlarmMenu()->actions();
    for (int i = 0; i < entries.size(); ++i)
    {
        // value() gives an empty string past the end of the list, so leftover entries are blanked;
        // texts beyond the third are not shown.
        entries.at(i)->setText(newestFirst.value(i));
    }
    // Only a list without elements closes an open menu. Three empty strings do not count as empty,
    // so callers with nothing to show must pass an empty list.
    if (newestFirst.isEmpty() && m_pAlarmMenu->isVisible())
    {
        m_pAlarmMenu->hide();
    }
}

bool CEMapMarkNode::PopUpAlarmMenu()
{
    QPoint at;
    if (!GetScreenPos(at))
    {
        return false;
    }
    // popup returns at once, so the menu can stay open while alarms arrive and FillAlarmMenu
    // rewrites its entries.
    AlarmMenu()->popup(at);
    return true;
}

bool CEMapMarkNode::OnBadge(const QPointF& point) const
{
    // The top right corner, the same rectangle that shape() adds during an alarm. If kW and kH
    // were both 80, it would span x 60 to 80 and y 0 to 20.
    return !m_bEditable && m_bAlarm && QRectF(3 * kW / 4, 0, kW / 4, kH / 4).contains(point);
}

// The menu for edit mode, or null for an item that is not selected, in which case contextMenuEvent
// shows nothing. With several items selected it offers Delete but not Modify. Each menu is built
// and connected once, so a choice emits its signal once.
QMenu* CEMapMarkNode::EditMenu()
{
    if (!m_bSelected)
    {
        return nullptr;
    }
    if (m_bMutil)
    {
        if (!m_pMultiEditMenu)
        {
            m_pMultiEditMenu = std::make_unique<QMenu>();
            connect(m_pMultiEditMenu->addAction(QObject::tr("Delete")), &QAction::triggered, this,
                    &CEMapMarkNode::SignalDelete);
        }
        return m_pMultiEditMenu.get();
    }
    if (!m_pEditMenu)
    {
        m_pEditMenu = std::make_unique<QMenu>();
        connect(m_pEditMenu->addAction(QObject::tr("Modify")), &QAction::triggered, this, &CEMapMarkNode::SignalModify);
        connect(m_pEditMenu->addAction(QObject::tr("Delete")), &QAction::triggered, this, &CEMapMarkNode::SignalDelete);
    }
    return m_pEditMenu.get();
}

void CEMapMarkNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (m_pView == nullptr)
    {
        return;
    }
    if (QMenu* menu = ContextMenu())
    {
        menu->popup(event->screenPos());
    }
}

QRectF CEMapMarkNode::boundingRect() const
{
    return QRectF(0, 0, kW, kH);
}

// Clicks count on the name strip, the icon area and, during an alarm, the badge. The rest of the
// box lets them through to the picture below.
QPainterPath CEMapMarkNode::shape() const
{
    QPainterPath path;
    path.addRect(0, kH - kTextH, kW, kTextH);
    path.addRect(kW / 4, kTextH / 4, kW / 2, kH - kTextH - kTextH / 4);
    if (m_bAlarm)
    {
        path.addRect(3 * kW / 4, 0, kW / 4, kH / 4);
    }
    return path;
}

void CEMapMarkNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QColor colour = m_bkColor.isValid() ? m_bkColor : kDefaultColour;
    if (!m_bEditable && m_bAlarm)
    {
        const QPixmap badge(m_bBlinkOn ? QStringLiteral(":/images/ControlPanel/AlarmEventBlink.png")
                                       : QStringLiteral(":/images/ControlPanel/AlarmEvent.png"));
        painter->drawPixmap(3 * kW / 4 - 7, kH / 4 - 19,
                            badge.scaled(26, 22, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (m_bSelected)
    {
        const int l = kW / 4;
        const int r = 3 * kW / 4 - 4;
        const int t = kH / 4;
        const int b = kH - kTextH - 4;
        for (const QPoint& corner : {QPoint(l, t), QPoint(r, t), QPoint(r, b), QPoint(l, b)})
        {
            painter->fillRect(QRect(corner, QSize(4, 4)), colour);
        }
    }
    const QPixmap icon(m_strIconPath);
    if (!icon.isNull())
    {
        painter->drawPixmap(kW / 2 - icon.width() / 2 + 1, kH / 4 + (kH - kH / 4 - kTextH) / 2 - icon.height() / 2 - 2,
                            icon);
    }
    QFont font = painter->font();
    font.setBold(true);
    font.setPointSize(11);
    painter->setFont(font);
    painter->setPen(colour);
    const QRect strip(0, kH - kTextH, kW, kTextH);
    // Spots of one device share its name: a name too long for the strip keeps the camera's own.
    painter->drawText(strip, Qt::AlignHCenter | Qt::AlignVCenter,
                      KestrelEmap::ElideEntryName(m_strText, painter->fontMetrics(), kW));
}

QVariant CEMapMarkNode::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && parentItem() != nullptr)
    {
        const QRectF p = parentItem()->boundingRect();
        // The clamp needs the scale as well as the picture's size, since the item takes up less of
        // the picture the further it is zoomed in.
        return KestrelEmap::ClampItemPos(value.toPointF(), ParentScale(), p.width(), p.height());
    }
    if (change == ItemPositionHasChanged && parentItem() != nullptr && m_bTrackProportion)
    {
        const QRectF p = parentItem()->boundingRect();
        const double s = ParentScale();
        if (p.width() > 0 && p.height() > 0)
        {
            // The item's centre as a share of the picture. With a picture 1000 wide, a scale of 2
            // and a kW of 80, the item covers 40 units; at x 480 its centre is at 500 and the
            // share is 0.5.
            m_dPropX = (kW / s * 0.5 + pos().x()) / p.width();
            m_dPropY = (kH / s * 0.5 + pos().y()) / p.height();
        }
    }
    return QGraphicsObject::itemChange(change, value);
}

void CEMapMarkNode::ParentItemSizeChanged(double ratio)
{
    if (parentItem() == nullptr || ratio <= 0.0)
    {
        return;
    }
    const QRectF p = parentItem()->boundingRect();
    // Near an edge the clamp may shift the item at this zoom. Without the flag that shifted place
    // would become the new share, and the item would drift away from its spot with repeated
    // zooming.
    m_bTrackProportion = false;
    setPos(p.width() * m_dPropX - kW / ratio * 0.5, p.height() * m_dPropY - kH / ratio * 0.5);
    m_bTrackProportion = true;
}

void CEMapMarkNode::SavePos()
{
    // Ends a pending delay, so that a direct call is not followed by a second save.
    m_pSavePosTimer->stop();
    if (m_bSavePosEnabled)
    {
        emit WritePosToDB(m_nListNO, pos().x(), pos().y());
    }
}

void CEMapMarkNode::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
    {
        // The right button reports too, so the receiver can select the item before EditMenu asks
        // whether it is selected. The second argument is true in edit mode with Ctrl as the sole
        // modifier; Ctrl with Shift gives false.
        emit SingleClicked(m_nListNO, m_bEditable && event->modifiers() == Qt::ControlModifier);
    }
    QGraphicsObject::mousePressEvent(event);
}

void CEMapMarkNode::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The item is flagged movable, and it is the base handler that drags it. Returning before that
    // call is what holds it still in view mode.
    if (!m_bEditable)
    {
        return;
    }
    const QPointF before = pos();
    QGraphicsObject::mouseMoveEvent(event);
    // A drag against the picture's edge can be clamped back to the same place; then nothing has
    // changed and no save is started.
    if (pos() != before)
    {
        // Only a move the user made is stored.
        m_pSavePosTimer->start(kSaveDelayMs);
    }
}

void CEMapMarkNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // In edit mode a double click is reported here, on its second release, and not while the
    // button is still down. With Ctrl as the sole modifier it is dropped. The flag is cleared
    // before the signal, so one double click is reported once.
    if (m_bDBClicked)
    {
        m_bDBClicked = false;
        if (event->modifiers() != Qt::ControlModifier)
        {
            emit SignalDBClicked();
        }
    }
    QGraphicsObject::mouseReleaseEvent(event);
}

void CEMapMarkNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_bEditable)
    {
        OnViewDoubleClick();
    }
    m_bDBClicked = m_bEditable;
    // Qt's default double-click handler calls mousePressEvent, so SingleClicked goes out again
    // here, in view mode after OnViewDoubleClick.
    QGraphicsObject::mouseDoubleClickEvent(event);
}

void CEMapMarkNode::AlarmOnTimer()
{
    m_bBlinkOn = !m_bBlinkOn;
    update();
}

void CEMapMarkNode::StartAlarm()
{
    m_bAlarm = true;
    // A further alarm during blinking leaves the timer alone; restarting it each time would hold
    // back the next change of picture when alarms come quickly.
    if (!m_pBlinkTimer->isActive())
    {
        m_pBlinkTimer->start(kBlinkMs);
    }
    prepareGeometryChange();
    update();
}

void CEMapMarkNode::StopAlarm()
{
    prepareGeometryChange();
    m_bAlarm = false;
    // Makes the next alarm begin with the normal badge, whichever phase this one stopped in.
    m_bBlinkOn = false;
    m_pBlinkTimer->stop();
    update();
}

// ---- hot spot

CCameraNode::CCameraNode(QWidget* view, QGraphicsItem* parent) : CEMapMarkNode(view, parent)
{
    m_strText = tr("Camera01");
    setToolTip(m_strText);
    m_strIconPath = GetIconPath(0);
}

// 0 and any number without a case of its own give the plain camera picture, so the path is never
// empty.
QString CCameraNode::GetIconPath(int icon)
{
    switch (icon)
    {
        case 1:
            return QStringLiteral(":/images/eMap/camera_bg.png");
        case 2:
            return QStringLiteral(":/images/eMap/camera_red.png");
        case 3:
            return QStringLiteral(":/images/eMap/camera_blue.png");
        case 4:
            return QStringLiteral(":/images/eMap/camera_yellow.png");
        case 5:
            return QStringLiteral(":/images/eMap/camera_gray.png");
        default:
            return QStringLiteral(":/images/eMap/camera.png");
    }
}

// Takes the texts oldest first and keeps the last three newest first, padded to three: a, b
// becomes b, a and an empty string; a, b, c, d becomes d, c, b. An empty list ends the alarm.
void CCameraNode::SetAlarmInfo(const QList<QString>& texts)
{
    m_listAlarmTexts.clear();
    const int n = static_cast<int>(texts.size());
    for (int i = 0; i < 3; ++i)
    {
        m_listAlarmTexts << (i < n ? texts.at(n - 1 - i) : QString());
    }
    if (n > 0)
    {
        StartAlarm();
    }
    else
    {
        StopAlarm();
    }
    // A menu not yet made is left alone, as ShowAlarm fills it when it is needed. The padded list
    // is never empty, so an empty one is passed on purpose when there are no texts: that closes an
    // open menu.
    if (m_pAlarmMenu)
    {
        FillAlarmMenu(n > 0 ? m_listAlarmTexts : QStringList());
    }
}

QMenu* CCameraNode::ContextMenu()
{
    if (m_bEditable)
    {
        return EditMenu();
    }
    if (!m_pViewMenu)
    {
        m_pViewMenu = std::make_unique<QMenu>();
        connect(m_pViewMenu->addAction(QObject::tr("Preview")), &QAction::triggered, this,
                [this] { emit SignalPreview(m_nListNO); });
        connect(m_pViewMenu->addAction(QObject::tr("Show Alarm History")), &QAction::triggered, this,
                [this] { ShowAlarm(); });
        connect(m_pViewMenu->addAction(QObject::tr("Clear Alarm")), &QAction::triggered, this,
                [this] { ClearAlarm(); });
    }
    // The entries are reached by index, so the order of the addAction calls above matters: 1 is
    // the history and 2 the clearing. The menu is reused, hence the update at each opening.
    const QList<QAction*> entries = m_pViewMenu->actions();
    entries.at(1)->setEnabled(m_bAlarm);
    entries.at(2)->setEnabled(m_bAlarm);
    return m_pViewMenu.get();
}

bool CCameraNode::ShowAlarm()
{
    QStringList texts = m_listAlarmTexts;
    // The padding is removed from a copy to see whether any real text is left; the menu still gets
    // the padded list.
    texts.removeAll(QString());
    if (texts.isEmpty())
    {
        return false;
    }
    FillAlarmMenu(m_listAlarmTexts);
    return PopUpAlarmMenu();
}

void CCameraNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnBadge(event->pos()))
    {
        ShowAlarm();
    }
    CEMapMarkNode::mouseReleaseEvent(event);
}

void CCameraNode::ClearAlarm()
{
    // Blinking stops at once, without waiting for the receiver of the signal. The node's own texts
    // stay until SetAlarmInfo or Clear replaces them.
    StopAlarm();
    emit SignalClearAlarm(m_nListNO);
}

// Empties the node for reuse: hidden, not selected, without handles or alarm. List number, name,
// icon and position keep their old values, so whoever reuses the node must set them.
void CCameraNode::Clear()
{
    hide();
    m_bSelected = false;
    m_bMutil = false;
    m_nCameraRow = -1;
    m_hStream = Kestrel::CHandle<Kestrel::CStream>();
    m_hHotspot = Kestrel::CHandle<Kestrel::CHotSpot>();
    m_listAlarmTexts.clear();
    if (m_pAlarmMenu)
    {
        FillAlarmMenu(QStringList());
    }
    StopAlarm();
}

void CCameraNode::OnViewDoubleClick()
{
    emit SignalPreview(m_nListNO);
}

// ---- hot region

CHotRegionNode::CHotRegionNode(QWidget* view, QGraphicsItem* parent) : CEMapMarkNode(view, parent)
{
    m_strIconPath = GetIconPath(0);
}

QString CHotRegionNode::GetIconPath(int icon)
{
    switch (icon)
    {
        case 1:
            return QStringLiteral(":/images/eMap/region_red.png");
        case 2:
            return QStringLiteral(":/images/eMap/region_blue.png");
        default:
            return QStringLiteral(":/images/eMap/region.png");
    }
}

// Returns 0 both for an empty handle and when the access throws, so callers need no handler of
// their own but cannot tell the two apart.
unsigned int CHotRegionNode::GetHotRegionLSH() const
{
    try
    {
        return m_hHotRegion.IsEmpty() ? 0U : m_hHotRegion->GetLSH();
    }
    catch (...)
    {
        return 0U;
    }
}

unsigned int CHotRegionNode::GetAssociatedEMapLSH() const
{
    try
    {
        return m_hHotRegion.IsEmpty() ? 0U : m_hHotRegion->GetAssociatedEmapLSH();
    }
    catch (...)
    {
        return 0U;
    }
}

QMenu* CHotRegionNode::ContextMenu()
{
    if (m_bEditable)
    {
        return EditMenu();
    }
    if (!m_pViewMenu)
    {
        m_pViewMenu = std::make_unique<QMenu>();
        connect(m_pViewMenu->addAction(QObject::tr("Go to map")), &QAction::triggered, this,
                &CHotRegionNode::SingleGotoLinkMap);
        // The map's key is read when the entry is chosen, not when the menu is made, because the
        // node can be given another region while it keeps its menu.
        connect(m_pViewMenu->addAction(QObject::tr("Clear Alarm")), &QAction::triggered, this,
                [this] { emit SignalClearRegionAlarm(GetAssociatedEMapLSH()); });
    }
    m_pViewMenu->actions().at(1)->setEnabled(m_bAlarm);
    return m_pViewMenu.get();
}

void CHotRegionNode::FillAlarmEntries()
{
    QStringList newestFirst;
    // Walks back from the newest name and stops after three, as many as the menu has entries: A,
    // B, C, D gives D, C, B. The index is signed, so an empty list starts at -1 and the loop does
    // not run.
    for (qsizetype i = m_listAlarmNames.size() - 1; i >= 0 && newestFirst.size() < 3; --i)
    {
        newestFirst << m_listAlarmNames.at(i) + QStringLiteral("  ") + tr("Alarm");
    }
    FillAlarmMenu(newestFirst);
}

void CHotRegionNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !m_bEditable)
    {
        // The badge lies inside the bounding box and must be tested first, or a click on it would
        // open the linked map instead of the alarm list.
        if (OnBadge(event->pos()))
        {
            FillAlarmEntries();
            PopUpAlarmMenu();
        }
        else if (boundingRect().contains(event->pos()))
        {
            // The press has made this region the selected one; the page opens its map.
            emit SingleGotoLinkMap();
        }
    }
    CEMapMarkNode::mouseReleaseEvent(event);
}

void CHotRegionNode::SetAlarm(unsigned int hotspotKey, const QString& name)
{
    // A hot spot is listed once, however many alarms it has; a repeat keeps its place and first
    // name. Keys and names are parallel lists, so both must be changed together at the same index.
    if (!m_listAlarmKeys.contains(hotspotKey))
    {
        m_listAlarmKeys << hotspotKey;
        m_listAlarmNames << name;
    }
    StartAlarm();
    if (m_pAlarmMenu)
    {
        FillAlarmEntries();
    }
}

// Takes one hot spot off the list; an unknown key removes nothing. With spots 5 and 7 in alarm,
// stopping 5 leaves the region blinking, and stopping 7 as well ends it.
void CHotRegionNode::StopAlarm(unsigned int hotspotKey)
{
    const auto at = m_listAlarmKeys.indexOf(hotspotKey);
    if (at >= 0)
    {
        m_listAlarmKeys.removeAt(at);
        m_listAlarmNames.removeAt(at);
    }
    if (m_listAlarmKeys.isEmpty())
    {
        // The base class must be named: the overload with a key hides its StopAlarm without
        // arguments.
        CEMapMarkNode::StopAlarm();
    }
    if (m_pAlarmMenu)
    {
        FillAlarmEntries();
    }
}

void CHotRegionNode::ClearAlarm()
{
    m_listAlarmKeys.clear();
    m_listAlarmNames.clear();
    CEMapMarkNode::StopAlarm();
    if (m_pAlarmMenu)
    {
        FillAlarmEntries();
    }
}

// Empties the node for reuse. With the handle gone, both key getters return 0 until a new region
// is set.
void CHotRegionNode::Clear()
{
    hide();
    m_bSelected = false;
    m_bMutil = false;
    m_hHotRegion = Kestrel::CHandle<Kestrel::CHotZone>();
    ClearAlarm();
}
