/*
 * Keeps one day's recording periods as graphics items, each with a start, an end and a type, and
 * overrides the mouse handlers to edit them. ScheduleFrame builds one ScheduleDayScene and one
 * CGraphicsView per day, fills the scene through AddTimeItem and reads it back through the items'
 * GetGeometry and ItemType. Edits are reported outward by the scene's signals, while type changes
 * and deletions come in through its slots. The scene's modify flag tells ScheduleFrame whether the
 * shown week has to be copied back into its template.
 */
#pragma once
// One day of the weekly schedule editor: the day bar (scene), its periods (time items) and the
// view that shows one bar.
//
// Threads: GUI thread only.

#include <QCursor>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTime>

class ScheduleDayScene;

class ScheduleTimeItem : public QGraphicsObject
{
    Q_OBJECT

public:
    // ScheduleFrame::RecordTypeOf and ItemTypeOf depend on these numbers. An entry is stored as
    // its value minus one, so Motion, 4, becomes record type 3; among these entries only
    // OtherEvent breaks the pattern, with 10 stored as 8. Renumbering an entry would change how
    // schedules that are already stored are read.
    enum ScheduleItemType
    {
        Continuous = 1,
        Event = 2,
        Command = 3,
        Motion = 4,
        Tampering = 5,
        VideoLoss = 6,
        Alarm = 7,
        EventAndCommand = 8,
        OtherEvent = 10
    };

    explicit ScheduleTimeItem(QGraphicsScene* scene);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void SetGeometry(int x, int width);
    void GetGeometry(QTime& start, QTime& end) const;
    int Width() const { return m_iWidth; }
    QRectF GetBorderRect() const;
    void SetEnableEdit(bool enable) { m_bEdit = enable; }
    void SetItemType(int type);
    int ItemType() const { return m_type; }
    // The cursor shape for a point in item coordinates; stores the resize side.
    Qt::CursorShape GetMouseType(const QPointF& point);

    static QColor ColorOf(int type);
    static QCursor CursorOf(int type);
    // W is the scene width.
    static int TimeToPixel(const QTime& time, double width);
    static QTime PixelToTime(int pixel, double width);

signals:
    void TimeItemChange(QTime start, QTime end, QPoint screenPos);
    void TimeItemModify();

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void SetViewCursors(const QPoint& screenPos, const QCursor* cursor);
    void Neighbours(ScheduleTimeItem*& left, ScheduleTimeItem*& right) const;
    QPointF GetEnableMove(const QPointF& delta);
    QPointF GetEnableSize(const QPointF& delta);

    QRectF m_sceneRect;
    int m_iWidth = 0;
    bool m_bMoving = false;
    QPointF m_movePress;
    QPointF m_moveOffset;
    bool m_bResizing = false;
    QPointF m_resizePress;
    QPointF m_resizeOffset;
    int m_iResizeSide = 0;
    QGraphicsScene* m_pScene;
    QTime m_start;
    QTime m_end;
    bool m_bEdit = true;
    int m_type = Continuous;
};

class ScheduleDayScene : public QGraphicsScene
{
    Q_OBJECT

public:
    ScheduleDayScene(double x, double y, double width, double height, QObject* parent = nullptr);
    ~ScheduleDayScene() override;

    void AddTimeItem(const QTime& start, const QTime& end, int type);
    void SetEnableEdit(bool enable);
    // ScheduleFrame sets this to false before it draws a stored week and to true after a copy or
    // when it clears the week. CheckForSave looks at HasModify alone, so a change that leaves the
    // flag false is not picked up there.
    void SetModify(bool value);
    bool HasModify() const { return m_bModify; }
    void SetSelected(bool value);
    bool IsSelected() const { return m_bSelected; }
    void SetMaxItemNum(int n);
    int MaxItemNum() const { return m_iMaxItems; }
    int NewItemType() const { return m_newType; }
    // The periods ordered by their left pixel.
    QList<ScheduleTimeItem*> SortItemByX() const;

public slots:
    void OnTypeChange(int type);
    void DeleteSelectItem();
    void OnTimeItemModify();
    void OnTimeItemSelectChange();

signals:
    // screenPos is in global coordinates, because ScheduleFrame passes it to mapFromGlobal to
    // place its time tip. The frame also takes this signal as the user choosing this day.
    void TimeItemChange(QTime start, QTime end, QPoint screenPos);
    void TimeItemDeleteSelect();
    void SetSaveBtnEnable(bool enable);
    void SignalScenceSelect(bool selected);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScheduleTimeItem* MakeItem(int type);
    QPointF GetRealMoveSize(const QPointF& point) const;

    bool m_bDrawing = false;
    bool m_bEdit = true;
    double m_x;
    double m_y;
    double m_width;
    double m_height;
    ScheduleTimeItem* m_pDrawing = nullptr;
    QPointF m_pressPos;
    int m_newType = ScheduleTimeItem::Continuous;
    bool m_bSelected = false;
    bool m_bModify = false;
    int m_iMaxItems = 8;
};

class CGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    CGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    bool m_bLock = true;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool ItemUnder(const QPoint& viewPos) const;
    void ShowTypeCursor();
};
