/*
 * Draws the tabs, the menu arrow and the invisible drop area of a tab strip and turns their mouse
 * and drag events into signals. The items keep only their own look and state; CTabScene connects
 * to the signals and decides on order, selection and removal. Tab drags are recognised by their
 * MIME type, and a drop handler updates its item and accepts the event before it emits. The arrow
 * also listens to the scene, which tells it when the menu hides.
 */
#include "TabStripItems.h"

#include <QFontMetrics>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

#include "TabDragPayload.h"
#include "TabScene.h"
#include "UiFonts.h"
#include "UiHelper.h"
#include "UiPalette.h"

namespace {
// The first integer of a "TabItemData" payload; -1 when it is too short.
int PayloadFirst(const QMimeData* data)
{
    // Both integers start at -1 and are filled by reference; the second one is not used here.
    QByteArray bytes = data->data(qKestrel::TabItemMimeType());
    int first = -1;
    int second = -1;
    ConvertArrayToInt(bytes, first, second);
    return first;
}

bool IsTabDrag(const QGraphicsSceneDragDropEvent* event)
{
    return event->mimeData() != nullptr && event->mimeData()->hasFormat(qKestrel::TabItemMimeType());
}

// A tab face: one shape with rounded top corners, lighter and marked with the accent when selected.
void PaintTabFace(QPainter* painter, const QRectF& rect, bool selected)
{
    const double radius = 4;
    // The outline runs clockwise from the bottom left, with curves at the top corners only, so the
    // face stands square on the strip's lower edge.
    QPainterPath face;
    face.moveTo(rect.bottomLeft());
    face.lineTo(rect.left(), rect.top() + radius);
    face.quadTo(rect.topLeft(), QPointF(rect.left() + radius, rect.top()));
    face.lineTo(rect.right() - radius, rect.top());
    face.quadTo(rect.topRight(), QPointF(rect.right(), rect.top() + radius));
    face.lineTo(rect.bottomRight());
    face.closeSubpath();
    const QColor base = QColor::fromRgba(selected ? qKestrel::Palette::kBarFaceSelected : qKestrel::Palette::kBarFace);
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    // Twelve percent brighter at the top, fading to the plain colour at the bottom.
    gradient.setColorAt(0, base.lighter(112));
    gradient.setColorAt(1, base);
    // Antialiased, and only here: what the item draws afterwards stays crisp.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawPath(face);
    if (selected)
    {
        // The accent is the face's top 2 px, its rounded corners included.
        painter->setClipRect(QRectF(rect.left(), rect.top(), rect.width(), 2), Qt::IntersectClip);
        painter->setBrush(QColor::fromRgba(qKestrel::Palette::kAccent));
        painter->drawPath(face);
    }
    painter->restore();
}
}  // namespace

namespace qKestrel {
// The constructor measures the text with this font and paint draws with it; the tab width fits
// only while both use the same one.
QFont GetTabFont()
{
    return GetArialFont(12, QFont::Normal);
}
}  // namespace qKestrel

// ---- CTabItem ----

CTabItem::CTabItem(const QIcon& icon, const QString& text, CTabScene* scene) : m_strText(text), m_icon(icon)
{
    (void)scene;
    // The 80 covers all that is not text. A text 60 wide gives a tab of 140: the text runs from 45
    // to 105 and the close button from 115 to 135. The width must be known before the button's
    // rectangle is set.
    m_dWidth = QFontMetrics(qKestrel::GetTabFont()).horizontalAdvance(text) + 80;
    m_closeRect = QRectF(m_dWidth - 25, 2, 20, 20);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
}

QRectF CTabItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, kHeight);
}

void CTabItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    (void)option;
    (void)widget;
    painter->save();
    // Tabs are laid out edge to edge, so 1.5 off each side leaves a gap of 3 between two faces.
    PaintTabFace(painter, QRectF(1.5, 0, m_dWidth - 3, kHeight), m_bSelected);
    if (m_bDropLine)
    {
        // The line is 3 wide and centred on the chosen edge, the border between two tabs.
        const double x = m_bLeftLine ? -1.5 : m_dWidth - 1.5;
        painter->setBrush(QColor(0, 0, 255, 255));
        painter->drawRect(QRectF(x, -6, 3, 45));
    }
    painter->drawPixmap(QPointF(5, 2), m_icon.pixmap(32, 32));
    painter->setFont(qKestrel::GetTabFont());
    painter->setPen(QPen(QBrush(QColor(255, 255, 255)), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(QPointF(45, 25), m_strText);
    // The plain button shows on the selected tab only, while the hover picture is drawn over it,
    // or alone on a tab that is not selected. A press on the button's place closes either kind.
    if (m_bSelected && HasCloseButton())
    {
        painter->drawPixmap(m_closeRect.topLeft(),
                            qKestrel::QStringCovertPixmap(":/images/Tab/TabClose.png").scaled(20, 20));
    }
    if (m_bCloseHover && HasCloseButton())
    {
        painter->drawPixmap(m_closeRect.topLeft(),
                            qKestrel::QStringCovertPixmap(":/images/Tab/TabCloseHover.png").scaled(20, 20));
    }
    painter->restore();
}

void CTabItem::SetSelected(bool selected)
{
    if (m_bSelected != selected)
    {
        m_bSelected = selected;
        update();
    }
}

// Lets the scene mark the end of the row while a drag is over the free area, where no tab receives
// the event.
void CTabItem::SetLineAtEnd(bool show)
{
    m_bDropLine = show;
    m_bLeftLine = false;
    update();
}

bool CTabItem::IsClickCloseBtn(const QPointF& scenePoint) const
{
    return m_closeRect.contains(mapFromScene(scenePoint));
}

void CTabItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (HasCloseButton() && m_closeRect.contains(event->pos()))
    {
        // Nothing on this item is touched after the signal, since a receiver may have the tab
        // removed and so deleted. The tab is not selected first.
        emit SignalCloseTabItem();
        return;
    }
    // The tab marks itself at once; the scene then clears the mark on the others, or does nothing
    // if this tab was already current.
    m_bSelected = true;
    update();
    emit SignalItemSelected();
}

void CTabItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDrag(event))
    {
        event->setAccepted(false);
        return;
    }
    // The line first appears on the side used last; the next move event sets the right one.
    m_bDropLine = true;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDrag(event))
    {
        event->setAccepted(false);
        return;
    }
    // On a tab 140 wide, x = 69 means left and x = 70 means right. A fixed tab offers only its
    // right side, so the line never promises a place before it.
    const bool left = !m_bFixed && event->pos().x() < m_dWidth / 2;
    // Moves come in quick succession, so the tab is repainted only when the line changes.
    if (left != m_bLeftLine || !m_bDropLine)
    {
        m_bLeftLine = left;
        m_bDropLine = true;
        update();
    }
    event->accept();
}

void CTabItem::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDrag(event))
    {
        event->setAccepted(false);
        return;
    }
    m_bDropLine = false;
    update();
    event->accept();
}

void CTabItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    if (!IsTabDrag(event))
    {
        event->setAccepted(false);
        return;
    }
    // The line goes before the signal, because the receiver inserts a tab and lays out the row.
    // m_bLeftLine still holds the side from the last move and is passed on.
    m_bDropLine = false;
    update();
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalDragDropItem(PayloadFirst(event->mimeData()), m_bLeftLine);
}

void CTabItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    const bool over = HasCloseButton() && m_closeRect.contains(event->pos());
    // Repaints only when the pointer crosses the button's border, not on each move.
    if (over != m_bCloseHover)
    {
        m_bCloseHover = over;
        update();
    }
}

void CTabItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    (void)event;
    if (m_bCloseHover)
    {
        m_bCloseHover = false;
        update();
    }
}

// ---- CArrowItem ----

CArrowItem::CArrowItem(CTabScene* scene)
{
    // The scene passes on the menu's aboutToHide, so the arrow needs no pointer to the menu.
    connect(scene, &CTabScene::SignalMenuHide, this, &CArrowItem::OnMenuHide);
}

QRectF CArrowItem::boundingRect() const
{
    return QRectF(0, 0, kWidth, CTabItem::kHeight);
}

void CArrowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    (void)option;
    (void)widget;
    painter->save();
    PaintTabFace(painter, boundingRect(), m_bHovered);
    // A picture of 13 at x = 2 leaves 2 on either side of the 17 wide arrow.
    painter->drawPixmap(QPointF(2, 15), qKestrel::QStringCovertPixmap(":/images/Tab/DetailBtn.png")
                                            .scaled(13, 13, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter->restore();
}

void CArrowItem::OnMenuHide()
{
    // m_bMenuShown stays set here; the two flags together tell the next release that the menu was
    // opened by the arrow and has closed since.
    m_bMenuHidden = true;
    m_bHovered = false;
    update();
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_bPressed = true;
    // Accepting the press makes the arrow the mouse grabber, so the release is delivered here too.
    event->accept();
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    (void)event;
    // After the menu has closed without a choice, the next release only resets the flags and opens
    // nothing, so the click that closes the menu does not reopen it. A chosen entry clears
    // m_bMenuShown through SetMenuHide, and the next click then opens the menu at once.
    if (m_bMenuHidden && m_bMenuShown)
    {
        m_bMenuHidden = false;
        m_bMenuShown = false;
    }
    else if (!m_bMenuShown && m_bPressed)
    {
        emit SignalArrowClicked();
        m_bMenuShown = true;
    }
    m_bPressed = false;
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    (void)event;
    m_bHovered = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    (void)event;
    m_bHovered = false;
    update();
}

// ---- CGraphicsItem ----

CGraphicsItem::CGraphicsItem(double w, double h, CTabScene* scene) : m_dWidth(w), m_dHeight(h)
{
    (void)scene;
    // Without this the item would get no drag events, which are its whole purpose.
    setAcceptDrops(true);
}

QRectF CGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight);
}

// Draws nothing: the item exists for its bounding rectangle, which catches drags and clicks beside
// the tabs.
void CGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    (void)painter;
    (void)option;
    (void)widget;
}

void CGraphicsItem::SetWidth(double w)
{
    // Must come before the width changes, so the scene can still drop the old rectangle from its
    // index.
    prepareGeometryChange();
    m_dWidth = w;
}

void CGraphicsItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // The margin itself is excluded: x = 20 is refused, x = 20.5 is taken.
    if (!IsTabDrag(event) || event->pos().x() <= kDeadMargin)
    {
        event->setAccepted(false);
        return;
    }
    // Emitted on every accepted move and not just on entry, so receivers must cope with repeats;
    // the scene simply sets the same line again.
    emit SignalDragEnter();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CGraphicsItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Tested again with the drop's own position, by the same rule as for moves, so a drop in the
    // margin inserts nothing.
    if (!IsTabDrag(event) || event->pos().x() <= kDeadMargin)
    {
        event->setAccepted(false);
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalDrop(PayloadFirst(event->mimeData()));
}
