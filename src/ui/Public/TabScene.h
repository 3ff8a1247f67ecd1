#pragma once
// The tab strip of a page container window, drawn on a graphics scene: tabs as wide as their
// text, an arrow with a menu of all tabs for those that do not fit, leading fixed tabs, reordering
// of the current tab with the mouse, close buttons, the wheel, and drops of "TabItemData" on a tab
// or on the free area right of the last tab. Each tab keeps one value under item data key 32.
//
// Threads: GUI thread only.

#include <QByteArray>
#include <QFont>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QTabBar>
#include <QVariant>

class QAction;
class QMenu;
class CTabScene;

// Drag payloads ("Group/Stream", "Group/StreamMap", "PreviewWndIndex/0", "TabItemData"): integers
// as four bytes each, lowest byte first (32-bit two's complement).
// Appends the value's four bytes to what the array holds.
void ConvertIntToArray(int value, QByteArray& data);
// The value of an array of exactly four bytes; any other size leaves the value unchanged.
void ConvertArrayToInt(QByteArray& data, int& value);
// Replaces the array with the pair: the first value unless negative, then the second unless negative.
void ConvertIntToArray(int first, int second, QByteArray& data);
// Both -1, then the first from bytes 0 to 3 and the second from bytes 4 to 7 where the array is
// long enough.
void ConvertArrayToInt(QByteArray& data, int& first, int& second);

namespace qKestrel {
constexpr int kTabDataKey = 32;
// The MIME format of a dragged tab: two little-endian 32-bit integers.
inline QString TabItemMimeType()
{
    return QStringLiteral("TabItemData");
}
// The tab text's font: Arial 12, normal weight.
QFont GetTabFont();
}  // namespace qKestrel

class CTabItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr double kHeight = 39;

    CTabItem(const QIcon& icon, const QString& text, CTabScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString Text() const { return m_strText; }
    QIcon Icon() const { return m_icon; }
    // The picture of the tab's entry in the overflow menu (a light menu); the tab's own when unset.
    QIcon MenuIcon() const { return m_menuIcon.isNull() ? m_icon : m_menuIcon; }
    void SetMenuIcon(const QIcon& icon) { m_menuIcon = icon; }
    double Width() const { return m_dWidth; }

    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    // Shows or hides the drop line on the right edge.
    void SetLineAtEnd(bool show);
    bool IsDropLineShown() const { return m_bDropLine; }
    bool IsDropLineLeft() const { return m_bLeftLine; }
    void SetFixed(bool fixed) { m_bFixed = fixed; }
    bool IsFixed() const { return m_bFixed; }
    // A fixed tab cannot be closed: it shows no close button and a press there selects it.
    bool HasCloseButton() const { return !m_bFixed; }
    bool IsClickCloseBtn(const QPointF& scenePoint) const;
    QRectF CloseRect() const { return m_closeRect; }

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();
    void SignalDragDropItem(int first, bool left);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    QString m_strText;
    QIcon m_icon;
    QIcon m_menuIcon;
    bool m_bSelected = false;
    bool m_bDropLine = false;
    bool m_bLeftLine = false;
    bool m_bCloseHover = false;
    bool m_bFixed = false;
    QRectF m_closeRect;
    double m_dWidth = 0;
};

class CArrowItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr double kWidth = 17;

    explicit CArrowItem(CTabScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetMenuHide() { m_bMenuShown = false; }

signals:
    void SignalArrowClicked();

public slots:
    void OnMenuHide();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    bool m_bPressed = false;
    bool m_bHovered = false;
    bool m_bMenuShown = false;
    bool m_bMenuHidden = false;
};

// The drop area under the tabs; drags and drops left of x = 20 are ignored.
class CGraphicsItem : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr double kDeadMargin = 20;

    CGraphicsItem(double w, double h, CTabScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void SetWidth(double w);

signals:
    void SignalDragEnter();
    void SignalDrop(int first);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    double m_dWidth;
    double m_dHeight;
};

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

class CTabView : public QGraphicsView
{
    Q_OBJECT

public:
    CTabView(QGraphicsScene* scene, QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A tab bar that takes the wheel only while the pointer is inside it.
class CTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit CTabBar(QWidget* parent = nullptr) : QTabBar(parent) {}

protected:
    void wheelEvent(QWheelEvent* event) override;
};
