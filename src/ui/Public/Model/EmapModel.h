#pragma once
// The e-map page's model: the camera-group tree in which a group that owns an e-map shows it as
// its first child row (the map row, kind 4) and a camera placed on the map (a hot spot) carries the
// mark icon. The page's map, placement and link edits go through it: it resolves rows to core
// handles, changes the e-maps, writes the operation log and keeps the tree in step.
//
// Rows under a group with an e-map: row 0 the map row, then the cameras; a camera at child row r
// is position r - 1 of its group. Two checks recur: the group check (a valid index whose row
// gives a live group that owns an e-map) and the camera check (a valid camera row, kind 1, under
// a live group that owns an e-map, whose group gives a live stream at row - 1).
//
// Links to a map that goes away (the map is deleted, or its group row goes) are all removed, on
// every other map.
//
// Threads: every operation and slot on the GUI thread. CEmapItem::Update runs on whatever thread
// changed the e-map (a hot spot whose camera entry was deleted goes on that thread): it copies the
// state and the new hot spot into a CEmapEvent and hands it to the model, whose slot changes the
// rows on the GUI thread (queued from another thread, at once on the GUI thread). A map row's
// owner pointer is atomic; Detach clears it and leaves the e-map, which waits for an Update in
// progress, so no hand-over reaches a model that is gone.

#include <QColor>
#include <QList>
#include <QModelIndex>
#include <QStandardItem>
#include <QString>

#include <atomic>

#include "Emap.h"
#include "Group.h"
#include "GroupModel.h"
#include "Handle.h"
#include "Observer.h"
#include "Stream.h"
#include "UiEvent.h"

class EmapModel;

namespace qKestrel {
// An e-map notification: the map, the state it held while notifying and, for a new hot spot
// (state 2), that hot spot.
class CEmapEvent : public CHandleEvent<Kestrel::CEmap>
{
public:
    CEmapEvent() = default;
    CEmapEvent(const Kestrel::CHandle<Kestrel::CEmap>& emap, uint32_t state,
               const Kestrel::CHandle<Kestrel::CHotSpot>& spot);
    CEmapEvent* clone() const override { return new CEmapEvent(*this); }

    Kestrel::CHandle<Kestrel::CHotSpot> m_hHotSpot;
};
}  // namespace qKestrel

Q_DECLARE_METATYPE(qKestrel::CEmapEvent)

// One map handed to the e-map page.
struct tagEmapInfo
{
    tagEmapInfo();

    char Name[65];
    char MapFilePath[257];
    int ViewXPos = 0;
    int ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;
};

// One camera placed on the map.
struct tagHotSpotInfo
{
    tagHotSpotInfo();

    char Name[65];
    int XPos = 0;
    int YPos = 0;
    int Row = -1;                      // the camera row under its group row (position + 1)
    unsigned int Color = 0xffffffffU;  // as QColor::rgb()
    int PicIndex = 0;
    Kestrel::CHandle<Kestrel::CStream> hStream;
    Kestrel::CHandle<Kestrel::CHotSpot> hHotSpot;
};

// One link on the map to another group's map; the page reads the target through the handle.
struct tagHotRegionInfo
{
    tagHotRegionInfo();

    char Name[65];
    int XPos = 0;
    int YPos = 0;
    unsigned int Color = 0xffffffffU;
    int PicIndex = 0;
    Kestrel::CHandle<Kestrel::CHotZone> hHotZone;
};

// The map row: observes its e-map while it lives.
class CEmapItem : public QStandardItem, public Kestrel::CObserver
{
public:
    explicit CEmapItem(const Kestrel::CHandle<Kestrel::CEmap>& emap);
    ~CEmapItem() override;

    Kestrel::CHandle<Kestrel::CEmap> GetEMap() const { return m_hEmap; }

    // Any thread: hands the notification to the owner model.
    void Update() override;

    // GUI thread: the model that gets the notifications; null for none.
    void SetOwner(EmapModel* model) { m_pOwner.store(model); }
    // GUI thread: forgets the model and leaves the e-map (waiting for an Update in progress).
    void Detach();

private:
    const Kestrel::CHandle<Kestrel::CEmap> m_hEmap;
    std::atomic<EmapModel*> m_pOwner{nullptr};
    bool m_bObserving = false;  // GUI thread
};

class EmapModel : public CGroupModel
{
    Q_OBJECT

public:
    // The registry passes no view.
    explicit EmapModel(QTreeView* parent = nullptr);
    ~EmapModel() override;

    // Inserts the map row of the e-map as row 0 under the group row.
    CEmapItem* InsertMapItem(const Kestrel::CHandle<Kestrel::CEmap>& emap, const QModelIndex& group);
    // A map for a group that has none; logged ("Add Map") once it exists.
    bool addMap(const QModelIndex& group, const QString& mapFilePath, const QString& name);
    // Removes the group's map, its row, the cameras' marks and every link to it on other maps.
    void delMap(const QModelIndex& group);
    bool ModifyMap(const QModelIndex& group, const QString& mapFilePath, const QString& name);

    bool GetMapByGroup(const QModelIndex& group, tagEmapInfo* info);
    // Also appends one record per camera of the group that is placed on the map.
    bool GetMapByGroup(const QModelIndex& group, tagEmapInfo* info, QList<tagHotSpotInfo>& spots);
    bool GetHotRegionByGroup(const QModelIndex& group, QList<tagHotRegionInfo>& regions);
    bool SetEMapPos(const QModelIndex& group, int x, int y);
    bool SetZoomRatio(const QModelIndex& group, double ratio);
    bool SetIsLockScale(const QModelIndex& group, bool lock);

    // Places the camera (or, when placed already, overwrites its hot spot's fields).
    bool CreateHotspot(const QModelIndex& camera, const QString& name, int x, int y, const QColor& colour,
                       int picIndex);
    bool DeleteHotspot(const QModelIndex& camera);
    bool SetHotspotPos(const QModelIndex& camera, int x, int y);
    // The e-map is not required.
    bool GetStreamByIndex(const QModelIndex& camera, Kestrel::CHandle<Kestrel::CStream>& stream);
    // Whether the group row shows at least one camera.
    bool HasChannel(const QModelIndex& group);
    // Whether any other group owns an e-map.
    bool HasMap(const QModelIndex& group);
    int GetGroupCount();

    // The serial number of the first map (from's group, then every group row in order) that holds
    // a link to the map of mapRow's group; false (serial untouched) when the map row resolves to no
    // map, and false when none links to it.
    bool HasHotRegion(const QModelIndex& from, const QModelIndex& mapRow, unsigned int& serial);
    // The group's own map serial when one of its links leads to the target; 0 otherwise.
    unsigned int FindHotRegionFromGroup(const QModelIndex& group, unsigned int target);
    bool HasHotspotByStreamIndex(const QModelIndex& camera);
    // Null when the camera is not placed.
    QString GetHotspotNameByIndex(const QModelIndex& camera);
    QModelIndex GetMapModelIndex(unsigned int mapSerial);
    unsigned int GetMapLSHByIndex(const QModelIndex& mapRow);
    unsigned int GetCameraLSHByIndex(const QModelIndex& camera);

    // A link on the group's map to the map of target's group.
    bool CreateHotRegion(const QModelIndex& group, const QModelIndex& target, const QString& name, int x, int y,
                         const QColor& colour, int picIndex);
    bool SetHotRegionPos(const QModelIndex& group, unsigned int regionSerial, int x, int y);
    bool DeleteHotRegion(const QModelIndex& group, Kestrel::CHandle<Kestrel::CHotZone> region);
    Kestrel::CHandle<Kestrel::CGroup> GetGroupByMapLSH(unsigned int mapSerial);
    // Deletes every link to the target on every map (groups whose handle is empty are passed
    // over); true when it deleted any. No log.
    bool DelAssociatedHotRegion(unsigned int targetSerial);

    // Any thread (CEmapItem::Update): emits the hand-over signal.
    void HandOver(const qKestrel::CEmapEvent& event);

signals:
    void SignalEmapEvent(const qKestrel::CEmapEvent& event);

public slots:
    // One group row removed: links that lead to a map no group shows any more are deleted.
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnEmapEvent(const qKestrel::CEmapEvent& event);

private:
    struct CheckedGroup
    {
        Kestrel::CHandle<Kestrel::CGroup> group;
        Kestrel::CHandle<Kestrel::CEmap> emap;
    };
    struct CheckedCamera
    {
        Kestrel::CHandle<Kestrel::CGroup> group;
        Kestrel::CHandle<Kestrel::CEmap> emap;
        Kestrel::CHandle<Kestrel::CStream> stream;
    };

    // False at the first failing step; may throw the core's handle exception.
    bool CheckGroup(const QModelIndex& index, CheckedGroup& out) const;
    bool CheckCamera(const QModelIndex& index, CheckedCamera& out) const;
    // step(checked) on the checked group or camera of the index: false when the check fails or a
    // core object went meanwhile (its handle exception), else what step returns.
    template <typename Step>
    bool WithGroup(const QModelIndex& group, Step step);
    template <typename Step>
    bool WithCamera(const QModelIndex& camera, Step step);
    // Whether a group of the group list owns the e-map with that serial number.
    bool IsMapShown(unsigned int serial) const;
    static void FillMapInfo(const Kestrel::CHandle<Kestrel::CEmap>& emap, tagEmapInfo* info);
    // The map row showing the e-map (link identity); null when none.
    CEmapItem* FindMapItem(const Kestrel::CHandle<Kestrel::CEmap>& emap) const;
    void MarkPlacedCameras(QStandardItem* groupItem, const Kestrel::CHandle<Kestrel::CHotSpot>& spot);
    void UnmarkRemovedCameras(QStandardItem* groupItem);
};
