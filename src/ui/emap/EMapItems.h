#pragma once
// The graphics items of the e-map page: the map picture (CEMapNode), which takes cameras dropped
// from the group tree and reports its position once it has rested; the viewport rectangle on the
// thumbnail (CEMapRect); and the items placed on the map, hot spots (CCameraNode) and hot regions
// (CHotRegionNode). The placed items are children of the map picture, keep their size on screen at
// every zoom, keep their centre on the picture, and report a move made in edit mode 500 ms after
// it has rested. In view mode an item whose camera is in alarm shows a blinking badge.
//
// Threads: GUI thread only.

#include <QGraphicsObject>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QObject>
#include <QStringList>

#include <memory>

#include "Emap.h"
#include "Handle.h"
#include "Stream.h"

class QTimer;
class QMenu;

class CEMapNode : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    static constexpr const char* kMimeType = "Group/StreamMap";
    static constexpr int kSaveDelayMs = 500;

    explicit CEMapNode(const QPixmap& pixmap, QGraphicsItem* parent = nullptr);
    ~CEMapNode() override;

    void SetMapOriginalSize(int width, int height);
    // False (range unchanged) when right < left or bottom < top.
    bool SetMoveRange(int left, int top, int right, int bottom);
    // Moves the item; PosChanged only when notify is set. The save timer restarts either way.
    void SetNewPos(bool notify, double x, double y);
    // False for a ratio not above 0.
    bool SetZoomRatio(double ratio);

    // Off while the page loads a picture.
    bool m_bSavePosEnabled = false;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void PosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void SizeChanged(double ratio);
    void DropSig(int groupRow, int cameraRow, int x, int y);

public slots:
    void SavePos();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    int m_nMinX = 0;
    int m_nMaxX = 0;
    int m_nMinY = 0;
    int m_nMaxY = 0;
    bool m_bSendPosChanged = true;
    bool m_bLimitMove = false;
    int m_nOriginalWidth = 0;
    int m_nOriginalHeight = 0;
    QTimer* m_pSavePosTimer = nullptr;
};

// The page side of the viewport rectangle: where the map picture goes when the rectangle is dragged.
class IMapProportionTarget
{
public:
    virtual ~IMapProportionTarget() = default;
    virtual void SetMapItemPosByProportion(bool notify, double px, double py) = 0;
};

class CEMapRect : public QGraphicsRectItem
{
public:
    explicit CEMapRect(QGraphicsItem* parent = nullptr);
    ~CEMapRect() override;

    bool SetSlotObject(IMapProportionTarget* page);
    void SetNewPos(bool moveMap, double x, double y);
    void SetNewRect(double x, double y, double width, double height);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    float m_fPenWidth = 4.0F;
    bool m_bLimitMove = true;
    bool m_bSendPosChanged = true;
    IMapProportionTarget* m_pSlotObject = nullptr;
};

// What hot spots and hot regions share: the icon with the name strip under it, selection marks,
// the edit/view mode, the centre kept on the picture across zooms, the position report after a
// move and the alarm badge.
class CEMapMarkNode : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int kSaveDelayMs = 500;
    static constexpr int kBlinkMs = 500;

    CEMapMarkNode(QWidget* view, QGraphicsItem* parent);
    ~CEMapMarkNode() override;

    void SetText(const QString& text);
    QString Text() const { return m_strText; }
    // A negative number is ignored.
    void SetListNO(int number);
    int ListNO() const { return m_nListNO; }
    void SetBkColor(const QColor& colour) { m_bkColor = colour; }
    QColor GetBkColor() const { return m_bkColor; }
    void SetIcon(int icon);
    int GetIcon() const { return m_nIcon; }
    QString IconPath() const { return m_strIconPath; }
    void SetSelected(bool selected);
    bool IsSelected() const { return m_bSelected; }
    void SetMutil(bool multi) { m_bMutil = multi; }
    bool IsMutil() const { return m_bMutil; }
    void SetEditable(bool editable);
    bool IsEditable() const { return m_bEditable; }
    bool IsAlarm() const { return m_bAlarm; }
    bool IsBlinking() const;

    // Places the item from its stored position at the parent's present zoom.
    void PlaceStored(int x, int y);
    // The screen point of the item's top-right corner; false without parent item or view.
    bool GetScreenPos(QPoint& point) const;

    // The context menu for the present mode and selection (null when there is none: edit mode
    // without selection); its entries enabled as the item's state allows. The item owns it.
    virtual QMenu* ContextMenu() = 0;
    // The menu of the item's latest alarms (three entries, newest first).
    QMenu* AlarmMenu();
    // Opens the alarm list at the item's top-right corner; false when the item has no screen
    // point.
    bool PopUpAlarmMenu();

    // Off while the page fills the pool.
    bool m_bSavePosEnabled = false;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // A press; multi with exactly Control held in edit mode.
    void SingleClicked(int listNo, bool multi);
    void SignalDBClicked();
    // The item's position in map picture pixels at the present zoom, after a move in edit mode.
    void WritePosToDB(int listNo, double x, double y);
    // The edit menu's commands; the page checks the right.
    void SignalModify();
    void SignalDelete();

public slots:
    void SavePos();
    void ParentItemSizeChanged(double ratio);
    void AlarmOnTimer();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    // The icon number's picture.
    virtual QString IconPathOf(int icon) const = 0;
    // A view-mode double click.
    virtual void OnViewDoubleClick() {}
    void StartAlarm();
    void StopAlarm();
    double ParentScale() const;
    // The entries of the alarm list, newest first; blank for none.
    void FillAlarmMenu(const QStringList& newestFirst);
    // The edit menus, shared by hot spots and hot regions (only while selected).
    QMenu* EditMenu();
    // A left release on the badge in view mode.
    bool OnBadge(const QPointF& point) const;

    QWidget* m_pView = nullptr;
    QString m_strText;
    int m_nListNO = -1;
    QColor m_bkColor;
    int m_nIcon = 0;
    QString m_strIconPath;
    bool m_bSelected = false;
    bool m_bEditable = true;
    bool m_bMutil = false;
    bool m_bAlarm = false;
    bool m_bBlinkOn = false;
    bool m_bDBClicked = false;
    bool m_bDragged = false;
    QTimer* m_pSavePosTimer = nullptr;
    QTimer* m_pBlinkTimer = nullptr;
    // The centre as proportions of the picture, kept across zooms.
    double m_dPropX = 0.0;
    double m_dPropY = 0.0;
    bool m_bTrackProportion = true;
    std::unique_ptr<QMenu> m_pViewMenu;
    std::unique_ptr<QMenu> m_pEditMenu;
    std::unique_ptr<QMenu> m_pMultiEditMenu;
    std::unique_ptr<QMenu> m_pAlarmMenu;
};

class CCameraNode : public CEMapMarkNode
{
    Q_OBJECT

public:
    CCameraNode(QWidget* view, QGraphicsItem* parent);

    void SetCameraText(const QString& text) { SetText(text); }
    QString GetCameraText() const { return Text(); }
    void SetHotspotListNO(int number) { SetListNO(number); }
    void SetCameraRow(int row) { m_nCameraRow = row; }
    int GetCameraRow() const { return m_nCameraRow; }
    void SetHStream(const Kestrel::CHandle<Kestrel::CStream>& stream) { m_hStream = stream; }
    Kestrel::CHandle<Kestrel::CStream> GetHStream() const { return m_hStream; }
    void SetHHotspot(const Kestrel::CHandle<Kestrel::CHotSpot>& spot) { m_hHotspot = spot; }
    Kestrel::CHandle<Kestrel::CHotSpot> GetHHotspot() const { return m_hHotspot; }
    void SetHotspotIcon(int icon) { SetIcon(icon); }
    int GetHotspotIcon() const { return GetIcon(); }
    static QString GetIconPath(int icon);

    // The kept alarm texts, oldest first: shown newest first, at most three; none ends the alarm.
    void SetAlarmInfo(const QList<QString>& texts);
    QStringList AlarmEntries() const { return m_listAlarmTexts; }
    // View mode: Preview, Show Alarm History, Clear Alarm; edit mode: Modify and Delete (Delete
    // alone in a multi-selection).
    QMenu* ContextMenu() override;
    // Opens the alarm list; false when there is no text or no screen point.
    bool ShowAlarm();
    void ClearAlarm();
    // Hides the item and forgets its camera.
    void Clear();

signals:
    // A view-mode double click: the page opens the live pop-up.
    void SignalPreview(int listNo);
    void SignalClearAlarm(int listNo);

protected:
    QString IconPathOf(int icon) const override { return GetIconPath(icon); }
    void OnViewDoubleClick() override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    int m_nCameraRow = -1;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    Kestrel::CHandle<Kestrel::CHotSpot> m_hHotspot;
    QStringList m_listAlarmTexts;
};

class CHotRegionNode : public CEMapMarkNode
{
    Q_OBJECT

public:
    CHotRegionNode(QWidget* view, QGraphicsItem* parent);

    void SetHotRegionText(const QString& text) { SetText(text); }
    QString GetHotRegionText() const { return Text(); }
    void SetHotRegionListNO(int number) { SetListNO(number); }
    void SetHHotRegion(const Kestrel::CHandle<Kestrel::CHotZone>& zone) { m_hHotRegion = zone; }
    Kestrel::CHandle<Kestrel::CHotZone> GetHHotRegion() const { return m_hHotRegion; }
    void SetHotRegionIcon(int icon) { SetIcon(icon); }
    int GetHotRegionIcon() const { return GetIcon(); }
    static QString GetIconPath(int icon);
    // Serial numbers of the region and of the map it leads to; 0 when the zone is gone.
    unsigned int GetHotRegionLSH() const;
    unsigned int GetAssociatedEMapLSH() const;

    // A hot spot of the linked map went into alarm (key unique) or left it.
    void SetAlarm(unsigned int hotspotKey, const QString& name);
    void StopAlarm(unsigned int hotspotKey);
    void ClearAlarm();
    QList<unsigned int> AlarmKeys() const { return m_listAlarmKeys; }
    // View mode: Go to map, Clear Alarm; edit mode as the hot spot's.
    QMenu* ContextMenu() override;
    void Clear();

signals:
    // A view-mode left click off the badge, or "Go to map": the page opens the linked map.
    void SingleGotoLinkMap();
    // "Clear Alarm": the page forgets the alarms of the linked map's cameras.
    void SignalClearRegionAlarm(unsigned int mapSerial);

protected:
    QString IconPathOf(int icon) const override { return GetIconPath(icon); }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void FillAlarmEntries();

    Kestrel::CHandle<Kestrel::CHotZone> m_hHotRegion;
    QList<unsigned int> m_listAlarmKeys;
    QStringList m_listAlarmNames;
};
