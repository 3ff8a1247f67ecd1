/*
 * Lays out a row of tabs, tracks the current one and turns mouse, wheel, menu and drop input into
 * changes of that row. Edits of the row lead to LayoutItems, which decides how many tabs fit,
 * rebuilds the menu and reselects through ClickItem, the place that emits SignalCurrentChanged.
 * m_listItems holds the committed order; m_listVisualOrder holds the order on screen during a
 * mouse drag and is written back on release. Drops and tear-offs go through one pending tab,
 * m_pDragOutTab, which must be set before DragDropItem can insert a copy of it.
 */
#include "TabScene.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <cmath>

#include "PopupPlacement.h"
#include "TabView.h"
#include "UiHelper.h"
#include "UiPalette.h"

namespace {
constexpr double kTabTop = 2;
constexpr double kFirstTabLeft = 5;
constexpr double kArrowMargin = 5;
// In a strip 400 wide this leaves 368 for tabs: they start at 5 and end at 373 at most, while the
// arrow stands at 378.
constexpr double kRightReserve = CArrowItem::kWidth + 15;
// Equals the arrow's width plus its margin, 17 + 5, so the right edge of a dragged tab stops where
// the arrow begins.
constexpr double kDragRightMargin = 22;
// Lifts the dragged tab over its neighbours, which LayoutItems puts at Z 0.
constexpr double kDraggedZ = 65535;
}  // namespace

CTabScene::CTabScene(QObject* parent) : QGraphicsScene(parent)
{
    InitScene();
}

CTabScene::CTabScene(double x, double y, double w, double h, QObject* parent) : QGraphicsScene(parent)
{
    // Stored by hand, because sceneRectChanged is not connected until the end of InitScene.
    m_rectStrip = QRectF(x, y, w, h);
    setSceneRect(m_rectStrip);
    InitScene();
}

CTabScene::~CTabScene()
{
    // The menu has no parent, and this code adds the pending tab to no scene, so both must be
    // deleted here. The tabs of the row belong to the scene, which deletes them itself.
    delete m_pMenu;
    delete m_pDragOutTab;
}

void CTabScene::InitScene()
{
    setBackgroundBrush(QColor::fromRgba(qKestrel::Palette::kBarDark));
    // Added before any tab and at the same Z, the drop area lies beneath the tabs and is hit only
    // where none covers it.
    m_pDropArea = new CGraphicsItem(m_rectStrip.width(), CTabItem::kHeight, this);
    addItem(m_pDropArea);
    connect(m_pDropArea, &CGraphicsItem::SignalDragEnter, this, &CTabScene::OnDragEnterHideItem);
    connect(m_pDropArea, &CGraphicsItem::SignalDrop, this, &CTabScene::OnDropAtHideItem);
    m_pArrowItem = new CArrowItem(this);
    m_pArrowItem->setAcceptHoverEvents(true);
    m_pArrowItem->hide();
    addItem(m_pArrowItem);
    connect(m_pArrowItem, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);
    // Set before the connection below, so this small rectangle does not reach OnSceneRectChanged
    // and m_rectStrip keeps its value.
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
}

CTabItem* CTabScene::Item(int index) const
{
    return index >= 0 && index < Count() ? m_listItems.at(index) : nullptr;
}

CTabItem* CTabScene::LastShownItem() const
{
    // The count is -1 until the first full layout and 0 when not even the first tab fits; both
    // give null.
    return m_nShowCount > 0 ? Item(m_nShowCount - 1) : nullptr;
}

void CTabScene::OnSceneRectChanged(const QRectF& rect)
{
    m_rectStrip = rect;
    m_pDropArea->SetWidth(rect.width());
    LayoutItems();
}

// Shows tabs from the left while they fit, hides the rest and resets the visual order to the list
// order, which discards a drag that was not committed. With a valid current tab, a full run also
// emits SignalCurrentChanged through ClickItem.
void CTabScene::LayoutItems()
{
    int available = int(m_rectStrip.width() - kRightReserve);
    // Below a width of 32 nothing is touched: positions, menu and m_nShowCount stay as the last
    // full layout left them.
    if (available < 0)
    {
        return;
    }
    if (m_pMenu == nullptr)
    {
        // Created by the first full layout, so the other methods must expect a null menu until
        // then.
        m_pMenu = new QMenu();
        connect(m_pMenu, &QMenu::aboutToHide, this, &CTabScene::SignalMenuHide);
    }
    else
    {
        m_pMenu->clear();
    }
    m_listVisualOrder.clear();
    int x = int(kFirstTabLeft);
    int index = 0;
    for (; index < Count(); ++index)
    {
        CTabItem* item = m_listItems.at(index);
        available = int(available - item->Width());
        // The negative value outlives the loop and later decides whether the arrow shows. With 368
        // free and tabs of 120 the rest runs 248, 128, 8, -112: three tabs are shown, and so is
        // the arrow.
        if (available < 0)
        {
            break;
        }
        item->setZValue(0);
        item->show();
        item->setPos(x, kTabTop);
        m_listVisualOrder.append(index);
        x = int(x + item->Width());
    }
    m_nShowCount = index;
    for (int i = index; i < Count(); ++i)
    {
        m_listItems.at(i)->hide();
    }
    // The menu lists shown tabs as well as hidden ones. An action carries its tab's index at this
    // moment, so a change of order needs a new layout before the menu is right again.
    for (int i = 0; i < Count(); ++i)
    {
        CTabItem* item = m_listItems.at(i);
        QAction* action = m_pMenu->addAction(item->MenuIcon(), item->Text());
        action->setData(i);
        connect(action, &QAction::triggered, this, [this, action]() { OnMenuItemClicked(action); });
    }
    if (available < 0)
    {
        m_pArrowItem->setPos(m_rectStrip.width() - CArrowItem::kWidth - kArrowMargin, kTabTop);
        m_pArrowItem->show();
    }
    else
    {
        m_pArrowItem->hide();
    }
    // The show count may have shrunk, so the selection is applied again and pulled back to a
    // visible tab if need be.
    ClickItem(m_nCurrentIndex);
}

// Selects without reordering. An index out of range changes nothing and emits nothing, while a
// valid one emits SignalCurrentChanged even if the tab was already current.
void CTabScene::ClickItem(int index)
{
    if (index < 0 || index >= Count())
    {
        return;
    }
    // A hidden tab cannot be current here: with 3 shown, index 5 becomes 2. Before a layout has
    // shown any tab the index is kept as given.
    m_nCurrentIndex = (m_nShowCount > 0 && index >= m_nShowCount) ? m_nShowCount - 1 : index;
    for (int i = 0; i < m_nShowCount && i < Count(); ++i)
    {
        m_listItems.at(i)->SetSelected(i == m_nCurrentIndex);
    }
    emit SignalCurrentChanged(m_nCurrentIndex);
}

void CTabScene::MoveHiddenToFront(int index)
{
    // With one fixed tab, hidden tab 5 goes to index 1 and tabs 1 to 4 move one place right. The
    // current index is set before LayoutItems runs, so the layout selects the moved tab.
    m_listItems.move(index, m_nFixedCount);
    m_nCurrentIndex = m_nFixedCount;
    emit SignalTabMoved(index, m_nFixedCount);
    LayoutItems();
}

void CTabScene::SetCurrentIndex(int index)
{
    if (index == m_nCurrentIndex || index < 0 || index >= Count())
    {
        return;
    }
    // A tab on screen is selected where it stands, and so is any tab when all fit or no layout has
    // counted them yet. Only a hidden tab has to move.
    if (index < m_nShowCount || m_nShowCount <= 0 || m_nShowCount >= Count())
    {
        ClickItem(index);
        return;
    }
    MoveHiddenToFront(index);
}

void CTabScene::OnMenuItemClicked(QAction* action)
{
    // Tells the arrow that the menu is done with, so its next click opens the menu instead of just
    // resetting its state.
    m_pArrowItem->SetMenuHide();
    bool ok = false;
    const int index = action->data().toInt(&ok);
    if (!ok || index < 0 || index >= Count())
    {
        return;
    }
    if (index < m_nShowCount || m_nShowCount <= 0)
    {
        ClickItem(index);
        return;
    }
    MoveHiddenToFront(index);
}

void CTabScene::OnArrowClicked()
{
    // The popup position is worked out through the view, so it needs exactly one view on the
    // scene.
    if (m_pMenu == nullptr || views().size() != 1)
    {
        return;
    }
    QGraphicsView* view = views().first();
    // The arrow goes from scene to viewport to global coordinates, since the popup is placed on
    // the screen.
    const QRect onView = view->mapFromScene(m_pArrowItem->sceneBoundingRect()).boundingRect();
    const QRect arrow(view->viewport()->mapToGlobal(onView.topLeft()), onView.size());
    QWidget* window = view->window();
    const QRect area =
        qKestrel::PopupArea(window->frameGeometry(), qKestrel::GetAvailableArea(window->frameGeometry().center()));
    m_pMenu->popup(
        qKestrel::PlacePopup(arrow, m_pMenu->sizeHint(), area, qKestrel::PopupSide::Below, qKestrel::PopupAlign::Left));
}

void CTabScene::FixTab(int index, bool fix)
{
    CTabItem* item = Item(index);
    if (item == nullptr || item->IsFixed() == fix)
    {
        return;
    }
    // The count changes first, so m_nFixedCount - 1 is the last fixed place. With 2 fixed tabs,
    // fixing tab 5 makes the count 3 and moves the tab to index 2.
    m_nFixedCount += fix ? 1 : -1;
    item->SetFixed(fix);
    if (fix && index != m_nFixedCount - 1)
    {
        m_listItems.move(index, m_nFixedCount - 1);
        emit SignalTabMoved(index, m_nFixedCount - 1);
        LayoutItems();
    }
}

int CTabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data)
{
    auto* item = new CTabItem(icon, text, this);
    addItem(item);
    // The lambdas hold the item and not its index, because indexes shift with inserts, removals
    // and moves; the slots look the index up when the signal comes.
    connect(item, &CTabItem::SignalItemSelected, this, [this, item]() { OnItemSelected(item); });
    connect(item, &CTabItem::SignalCloseTabItem, this, [this, item]() { OnTabItemClosed(item); });
    connect(item, &CTabItem::SignalDragDropItem, this,
            [this, item](int first, bool left) { OnDragDropItem(item, first, left); });
    item->setData(qKestrel::kTabDataKey, data);
    int result = index;
    // An index out of range, such as the -1 passed by AddTab, appends. The return value is
    // therefore the real position and can differ from the argument.
    if (index < 0 || index >= Count())
    {
        result = Count();
        m_listItems.append(item);
    }
    else
    {
        m_listItems.insert(index, item);
        // The current tab keeps being current as it moves one place right.
        if (m_nCurrentIndex >= index)
        {
            ++m_nCurrentIndex;
        }
    }
    LayoutItems();
    return result;
}

void CTabScene::RemoveTab(int index)
{
    CTabItem* item = Item(index);
    if (item == nullptr)
    {
        return;
    }
    m_listItems.removeAt(index);
    if (index < m_nFixedCount)
    {
        --m_nFixedCount;
    }
    // Deleting the item also takes it out of the scene. It has left the list before, so the layout
    // below cannot reach it.
    delete item;
    // With tab 3 current, removing tab 1 or tab 3 makes 2 current. Removing tab 0 while it is
    // current keeps 0, now the next tab.
    int current = m_nCurrentIndex >= index ? m_nCurrentIndex - 1 : m_nCurrentIndex;
    m_nCurrentIndex = std::max(0, current);
    LayoutItems();
    // LayoutItems selects as well, but not when it returns early in a narrow strip; this call
    // covers that case.
    ClickItem(m_nCurrentIndex);
}

QVariant CTabScene::TabData(int index) const
{
    CTabItem* item = Item(index);
    return item != nullptr ? item->data(qKestrel::kTabDataKey) : QVariant();
}

void CTabScene::SetTabData(int index, const QVariant& data)
{
    if (CTabItem* item = Item(index))
    {
        item->setData(qKestrel::kTabDataKey, data);
    }
}

QString CTabScene::TabText(int index) const
{
    CTabItem* item = Item(index);
    return item != nullptr ? item->Text() : QString();
}

QIcon CTabScene::TabIcon(int index) const
{
    CTabItem* item = Item(index);
    return item != nullptr ? item->Icon() : QIcon();
}

void CTabScene::SetTabMenuIcon(int index, const QIcon& icon)
{
    CTabItem* item = Item(index);
    if (item == nullptr)
    {
        return;
    }
    item->SetMenuIcon(icon);
    if (m_pMenu == nullptr)
    {
        return;
    }
    // Patches the menu in place, so a new picture needs no layout and emits no selection signal.
    for (QAction* action : m_pMenu->actions())
    {
        if (action->data().toInt() == index)
        {
            action->setIcon(item->MenuIcon());
        }
    }
}

void CTabScene::SetDragOutTab(CTabItem* tab, const QVariant& data)
{
    // The scene takes ownership and deletes the tab it held before, unless the same pointer is
    // passed again. Passing null and an empty QVariant clears both parts.
    if (tab != m_pDragOutTab)
    {
        delete m_pDragOutTab;
        m_pDragOutTab = tab;
    }
    m_dragOutData = data;
}

void CTabScene::OnItemSelected(CTabItem* item)
{
    const int index = int(m_listItems.indexOf(item));
    if (index >= 0 && index != m_nCurrentIndex)
    {
        ClickItem(index);
    }
}

void CTabScene::OnTabItemClosed(CTabItem* item)
{
    const int index = int(m_listItems.indexOf(item));
    if (index >= 0)
    {
        emit SignalTabAboutToClose(index);
    }
}

bool CTabScene::IsExistDragTab() const
{
    if (m_pDragOutTab == nullptr)
    {
        return false;
    }
    return std::any_of(m_listItems.begin(), m_listItems.end(), [this](const CTabItem* item) {
        // Icons are compared by name, not by picture; when both names are empty, the text alone
        // decides.
        return item->Icon().name() == m_pDragOutTab->Icon().name() && item->Text() == m_pDragOutTab->Text();
    });
}

// Inserts a copy of the pending tab at m_nCurrentIndex, which the callers set to the wanted
// position beforehand. The pending tab is deleted afterwards.
void CTabScene::DragDropItem()
{
    m_bDropped = true;
    m_bLeftPressed = false;
    if (m_pDragOutTab == nullptr)
    {
        return;
    }
    // Inserting before the current index makes InsertTab raise m_nCurrentIndex by one, so it is
    // set back to the new tab below and a second layout selects it.
    const int index = InsertTab(m_nCurrentIndex, m_pDragOutTab->Icon(), m_pDragOutTab->Text(),
                                m_pDragOutTab->data(qKestrel::kTabDataKey));
    // The dropped tab is the current one.
    m_nCurrentIndex = index;
    emit SignalTabDragAdded(index);
    LayoutItems();
    delete m_pDragOutTab;
    m_pDragOutTab = nullptr;
}

void CTabScene::OnDragEnterHideItem()
{
    if (CTabItem* last = LastShownItem())
    {
        last->SetLineAtEnd(true);
    }
}

void CTabScene::OnDragDropItem(CTabItem* item, int first, bool left)
{
    (void)first;
    if (IsExistDragTab())
    {
        return;
    }
    const int index = int(m_listItems.indexOf(item));
    if (index < 0)
    {
        return;
    }
    // A drop on the right half of tab 1 inserts at 2, on the left half at 1. The position never
    // falls below the fixed count: with 3 fixed tabs, a drop on tab 0 inserts at 3.
    m_nCurrentIndex = std::max(left ? index : index + 1, m_nFixedCount);
    DragDropItem();
}

void CTabScene::OnDropAtHideItem(int first)
{
    (void)first;
    if (IsExistDragTab())
    {
        return;
    }
    if (CTabItem* last = LastShownItem())
    {
        last->SetLineAtEnd(false);
    }
    const int shown = std::max(0, m_nShowCount);
    // While tabs are hidden, the drop takes the place of the last shown tab so as not to land in
    // the hidden part: 3 shown of 5 gives 2. When all 3 of 3 are shown it gives 3, which appends.
    const int target = shown < Count() ? shown - 1 : shown;
    m_nCurrentIndex = std::max(target, m_nFixedCount);
    DragDropItem();
}

// Returns the list index of the neighbour on screen, or -1 at the ends and beside the fixed tabs.
// The position comes from the visual order, since the two orders differ during a drag.
int CTabScene::GetNextMoveItemIndex(bool left) const
{
    const int position = int(m_listVisualOrder.indexOf(m_nCurrentIndex));
    if (position < 0)
    {
        return -1;
    }
    const int next = left ? position - 1 : position + 1;
    if (next < m_nFixedCount || next >= m_nShowCount || next >= m_listVisualOrder.size())
    {
        return -1;
    }
    return m_listVisualOrder.at(next);
}

void CTabScene::MoveCurItem(int dx)
{
    CTabItem* item = Item(m_nCurrentIndex);
    if (item == nullptr)
    {
        return;
    }
    // Set even if the step below is refused, so the release still runs its commit and brings the
    // tab back to Z 0 by a layout.
    m_bMoving = true;
    item->setZValue(kDraggedZ);
    const QPointF to(item->x() + dx, item->y());
    const QRectF narrowed = m_rectStrip.adjusted(0, 0, -kDragRightMargin, 0);
    // A step past either limit is dropped whole, not shortened. A tab of 120 in a strip 400 wide
    // starting at 0 can reach x = 258 at most, as 378 is the limit for its right edge.
    if (m_rectStrip.contains(to) && narrowed.contains(QPointF(to.x() + item->Width(), to.y())))
    {
        item->setPos(to);
    }
}

bool CTabScene::event(QEvent* event)
{
    // The drop area handles no leave event, so the line it had drawn on the last shown tab is
    // cleared here when a drag leaves the scene.
    if (event->type() == QEvent::GraphicsSceneDragLeave)
    {
        if (CTabItem* last = LastShownItem())
        {
            last->SetLineAtEnd(false);
        }
    }
    return QGraphicsScene::event(event);
}

// The items judge a drag in their own handlers, so the scene decides nothing on entry.
void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    (void)event;
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* hit = itemAt(event->scenePos(), QTransform());
    if (hit != m_pDropArea && hit != m_pArrowItem)
    {
        // The drag state is reset before the base class passes the press to a tab, which makes
        // that tab current and so the one that later moves act on.
        m_bLeftPressed = (event->buttons() & Qt::LeftButton) != 0;
        m_bDropped = false;
        m_bDragBlocked = false;
        m_bTearingOff = false;
    }
    QGraphicsScene::mousePressEvent(event);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) == 0)
    {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    if (!m_bLeftPressed || m_bDragBlocked || m_bDropped)
    {
        return;
    }
    // Fixed tabs are never dragged.
    if (Count() == 0 || m_nCurrentIndex < 0 || m_nCurrentIndex >= Count() || m_nCurrentIndex < m_nFixedCount)
    {
        return;
    }
    // Pulled up or down out of the strip, the tab leaves its place in the row; back in, it moves again.
    const QRectF strip = sceneRect();
    const double y = event->scenePos().y();
    // For a strip from 0 to 39 the pointer is out below y = -30 or above y = 69.
    const bool out = y < strip.top() - kTearOffDistance || y > strip.bottom() + kTearOffDistance;
    if (out != m_bTearingOff)
    {
        m_bTearingOff = out;
        if (out)
        {
            // Leaving the strip cancels the reorder: the layout rebuilds the visual order from the
            // list and puts the tab back in its place.
            m_bMoving = false;
            LayoutItems();
        }
    }
    if (m_bTearingOff)
    {
        return;
    }
    const int dx = int(event->scenePos().x() - event->lastScenePos().x());
    MoveCurItem(dx);
    const int next = GetNextMoveItemIndex(dx < 0);
    if (next < 0)
    {
        return;
    }
    CTabItem* current = m_listItems.at(m_nCurrentIndex);
    CTabItem* neighbour = m_listItems.at(next);
    // With two tabs of 120 at 5 and 125, the swap comes once the dragged one passes x = 65. The
    // neighbour then jumps by the dragged tab's width, from 125 to 5, filling the gap. Only the
    // visual order changes; the list waits for the release.
    if (std::abs(current->x() - neighbour->x()) < neighbour->Width() / 2)
    {
        const int jump = int(current->Width());
        neighbour->setPos(neighbour->x() + (dx >= 0 ? -jump : jump), neighbour->y());
        const int a = int(m_listVisualOrder.indexOf(m_nCurrentIndex));
        const int b = int(m_listVisualOrder.indexOf(next));
        m_listVisualOrder.swapItemsAt(a, b);
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bTearingOff)
    {
        // The flags are cleared first and the tear-off comes last, because its signals may destroy
        // this scene; nothing here touches a member after it.
        m_bTearingOff = false;
        m_bLeftPressed = false;
        QGraphicsScene::mouseReleaseEvent(event);
        TearOffCurrent(event->screenPos());
        return;
    }
    if (m_bMoving)
    {
        // A copy, since a receiver of SignalTabMoved may cause a layout that rewrites the member.
        const QList<int> order = m_listVisualOrder;
        for (int i = 0; i < order.size(); ++i)
        {
            const int entry = order.at(i);
            // Moving each later entry forward replays the drag. Tab 1 dragged to the end of four
            // gives 0, 2, 3, 1: the moves are 2 to 1, then 3 to 2, and tab 1 ends at index 3
            // without a move of its own.
            if (entry > i)
            {
                m_listItems.move(entry, i);
                emit SignalTabMoved(entry, i);
            }
        }
        m_nCurrentIndex = int(order.indexOf(m_nCurrentIndex));
        m_bMoving = false;
        LayoutItems();
    }
    m_bLeftPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

void CTabScene::TearOffCurrent(const QPoint& globalPos)
{
    CTabItem* tab = Item(m_nCurrentIndex);
    if (tab == nullptr || m_nCurrentIndex < m_nFixedCount)
    {
        return;
    }
    // Everything needed later is copied now, because RemoveTab deletes the item.
    const int index = m_nCurrentIndex;
    const QIcon icon = tab->Icon();
    const QString text = tab->Text();
    const QVariant data = tab->data(qKestrel::kTabDataKey);
    // The strip under the pointer, when it is another one.
    CTabScene* target = nullptr;
    for (QWidget* widget = QApplication::widgetAt(globalPos); widget != nullptr; widget = widget->parentWidget())
    {
        if (auto* view = qobject_cast<CTabView*>(widget))
        {
            target = qobject_cast<CTabScene*>(view->scene());
            break;
        }
    }
    // Released over its own view, the tab stays where it is.
    if (target == this)
    {
        return;
    }
    // Makes a loose copy of the tab that SetDragOutTab then takes over. Each scene owns the copy
    // it is given, so source and target get separate ones.
    auto pending = [&icon, &text, &data](CTabScene* scene) {
        auto* item = new CTabItem(icon, text, scene);
        item->setData(qKestrel::kTabDataKey, data);
        return item;
    };
    // Ignores further moves until the next press resets it.
    m_bDragBlocked = true;
    SetDragOutTab(pending(this), data);
    // Sent while the tab is still in the row and the pending copy is already set, so receivers can
    // read both.
    emit SignalBeginDrag(index);
    QPointer<CTabScene> self(this);
    RemoveTab(index);
    // The window lets the page go; it may close with its last tab.
    emit SignalDragLeaveTabBar();
    if (target != nullptr)
    {
        // Uses the same path as a drop on the free area, including its duplicate check. The last
        // call clears the data and any copy still pending.
        target->SetDragOutTab(pending(target), data);
        target->OnDropAtHideItem(0);
        target->SetDragOutTab(nullptr, QVariant());
    }
    else
    {
        emit SignalDragOutTabBar();
    }
    // If the scene is gone, its destructor has already deleted the pending tab.
    if (self != nullptr)
    {
        SetDragOutTab(nullptr, QVariant());
    }
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    int target = event->delta() > 0 ? m_nCurrentIndex - 1 : m_nCurrentIndex + 1;
    // The wheel does not wrap or reach hidden tabs: past the last shown tab it stays there, and
    // before the first one the target is -1, which ClickItem ignores.
    target = std::min(target, m_nShowCount - 1);
    ClickItem(target);
    event->accept();
}
