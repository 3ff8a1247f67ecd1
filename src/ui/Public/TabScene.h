#pragma once
// The tab strip of a page container window, drawn on a graphics scene: tabs as wide as their
// text, an arrow with a menu of all tabs for those that do not fit, leading fixed tabs, reordering
// of the current tab with the mouse, close buttons, the wheel, and drops of "TabItemData" on a tab
// or on the free area right of the last tab. Each tab keeps one value under item data key 32.
//
// Threads: GUI thread only.

#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QVariant>

#include "TabStripItems.h"

class QAction;
class QMenu;

namespace qKestrel {
constexpr int kTabDataKey = 32;
}  // namespace qKestrel

class CTabScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CTabScene(QObject* parent = nullptr);
    CTabScene(double x, double y, double w, double h, QObject* parent = nullptr);
    ~CTabScene() override;

    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data);
    int AddTab(const QString& text) { return InsertTab(-1, QIcon(), text, QVariant()); }
    int AddTab(const QIcon& icon, const QString& text) { return InsertTab(-1, icon, text, QVariant()); }
    int InsertTab(int index, const QString& text) { return InsertTab(index, QIcon(), text, QVariant()); }
    int InsertTab(int index, const QIcon& icon, const QString& text)
    {
        return InsertTab(index, icon, text, QVariant());
    }
    void RemoveTab(int index);
    void SetCurrentIndex(int index);
    // Selects without moving.
    void ClickItem(int index);
    void FixTab(int index, bool fix);

    QVariant TabData(int index) const;
    void SetTabData(int index, const QVariant& data);
    QString TabText(int index) const;
    QIcon TabIcon(int index) const;
    // The tab's picture in the overflow menu, for a tab picture drawn for the dark strip.
    void SetTabMenuIcon(int index, const QIcon& icon);
    // Tab texts, icons and tips do not change after insertion.
    void SetTabText(int, const QString&) {}
    void SetTabIcon(int, const QIcon&) {}
    void SetTabToolTip(int, const QString&) {}
    QString TabToolTip(int) const { return QString(); }

    int Count() const { return int(m_listItems.size()); }
    int CurrentIndex() const { return m_nCurrentIndex; }
    int ShowCount() const { return m_nShowCount; }
    int FixedCount() const { return m_nFixedCount; }
    CTabItem* Item(int index) const;
    CArrowItem* Arrow() const { return m_pArrowItem; }
    QMenu* Menu() const { return m_pMenu; }

    // The pending dropped tab and its data. A drag source hands them over with SetDragOutTab; the
    // strip owns the tab until a drop inserts its copy.
    CTabItem* GetDragOutTab() const { return m_pDragOutTab; }
    QVariant GetDragOutTabData() const { return m_dragOutData; }
    void SetDragOutTab(CTabItem* tab, const QVariant& data);
    void SetDragPixmap(const QPixmap& pixmap) { m_dragPixmap = pixmap; }
    QPixmap DragPixmap() const { return m_dragPixmap; }

    // How far past the strip's top or bottom the pointer pulls the current tab out of it.
    static constexpr int kTearOffDistance = 30;

    void LayoutItems();
    bool IsExistDragTab() const;
    void DragDropItem();
    void MoveCurItem(int dx);
    int GetNextMoveItemIndex(bool left) const;

signals:
    void SignalCurrentChanged(int index);
    void SignalTabAboutToClose(int index);
    void SignalTabMoved(int from, int to);
    void SignalTabDragAdded(int index);
    void SignalMenuHide();
    void SignalBeginDrag(int index);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();

public slots:
    void OnItemSelected(CTabItem* item);
    void OnTabItemClosed(CTabItem* item);
    void OnDragDropItem(CTabItem* item, int first, bool left);
    void OnDragEnterHideItem();
    void OnDropAtHideItem(int first);
    void OnArrowClicked();
    void OnMenuItemClicked(QAction* action);
    void OnSceneRectChanged(const QRectF& rect);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    void InitScene();
    // A hidden tab moves behind the fixed tabs and becomes current there.
    void MoveHiddenToFront(int index);
    CTabItem* LastShownItem() const;
    // The current tab leaves the strip at the global point: into the strip under it, or (through
    // SignalDragOutTabBar) into a window of its own.
    void TearOffCurrent(const QPoint& globalPos);

    QRectF m_rectStrip;
    QList<CTabItem*> m_listItems;
    QList<int> m_listVisualOrder;
    CTabItem* m_pDragOutTab = nullptr;
    int m_nCurrentIndex = -1;
    int m_nShowCount = -1;
    int m_nFixedCount = 0;
    bool m_bDragBlocked = false;
    bool m_bLeftPressed = false;
    bool m_bMoving = false;
    bool m_bDropped = false;
    bool m_bTearingOff = false;
    CGraphicsItem* m_pDropArea = nullptr;
    CArrowItem* m_pArrowItem = nullptr;
    QMenu* m_pMenu = nullptr;
    QPixmap m_dragPixmap;
    QVariant m_dragOutData;
};
