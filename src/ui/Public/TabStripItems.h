#pragma once
// The graphics items a tab strip lays out: the tabs (as wide as their text, with a close button
// unless fixed), the arrow that opens the menu of all tabs, and the drop area under the tabs.
// Tabs and the drop area take drops of "TabItemData".
//
// Threads: GUI thread only.

#include <QFont>
#include <QGraphicsObject>
#include <QIcon>
#include <QRectF>
#include <QString>

class CTabScene;

namespace qKestrel {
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
