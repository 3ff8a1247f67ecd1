/*
 * Extends the group tree with e-maps: a group that has a map gets a map row as child 0, which
 * moves its cameras down by one, so camera row n is stream n - 1. Edits go to the map objects
 * found through the map manager, and much of the tree follows from their notifications, which run
 * from CEmapItem::Update through HandOver and SignalEmapEvent to OnEmapEvent. Hot zones lead from
 * one map to another by serial number, so when a map or a group goes, zones on other maps that
 * point to it are deleted too. Lookups and edits catch CHandleException and answer false, zero or
 * empty.
 */
#include "EmapModel.h"

#include <QIcon>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "Channel.h"
#include "EmapMgr.h"
#include "ItemType.h"
#include "LogDataProcess.h"
#include "OperationLog.h"
#include "Singleton.h"
#include "TextConvert.h"

using Kestrel::CChannel;
using Kestrel::CEmap;
using Kestrel::CEmapMgr;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CHotSpot;
using Kestrel::CHotZone;
using Kestrel::CStream;

namespace {
const char* const kMapIcon = ":/images/eMap/map.png";
const char* const kMarkIcon = ":/images/eMap/mark.png";
const char* const kCameraIcon = ":/images/public/TreeView/camera.png";
const char* const kCameraOffIcon = ":/images/public/TreeView/camera_dis.png";

// Operation-log types.
constexpr int kAddMap = 1500;
constexpr int kModifyMap = 1501;
constexpr int kRemoveMap = 1502;
constexpr int kAddHotspot = 1503;
constexpr int kRemoveHotspot = 1505;
constexpr int kAddHotZone = 1506;
constexpr int kRemoveHotZone = 1508;

CEmapMgr* Emaps()
{
    return Kestrel::CSingleton<CEmapMgr>::Instance();
}

// Map and hot zone entries are written for a group, hot spot entries for a stream; the handle type
// at the call picks the overload.
void Log(int type, CHandle<CGroup> group)
{
    g_WriteUserLog_Emap(static_cast<enum Kestrel::tagOperationLog::LogType>(type), group);
}

void Log(int type, CHandle<CStream> stream)
{
    g_WriteUserLog_Emap(static_cast<enum Kestrel::tagOperationLog::LogType>(type), stream);
}

// -1 stands for a null item and for a cell that was never given a kind, so callers need no null
// check of their own.
int KindOf(const QStandardItem* item)
{
    if (item == nullptr)
    {
        return -1;
    }
    const QVariant kind = item->data(qKestrel::kItemTypeRole);
    return kind.isValid() ? kind.toInt() : -1;
}

// The stored kind and the C++ type must both match. Map rows and null items give null, which lets
// loops over a group's children start at child 0 and simply pass over the map row.
CStreamItem* CameraItem(QStandardItem* item)
{
    return KindOf(item) == qKestrel::ITEM_STREAM ? dynamic_cast<CStreamItem*>(item) : nullptr;
}

// Zero-filled, then at most max bytes of the text; the last byte stays 0.
template <std::size_t N>
void CopyText(char (&field)[N], const char* text, std::size_t max)
{
    // Clearing all N bytes first terminates the text and leaves nothing of an older one behind it.
    // With a 16-byte field and max 16, min gives 15, so at most 15 bytes are read and copied and
    // the last one stays 0.
    std::memset(field, 0, N);
    std::memcpy(field, text, strnlen(text, std::min(max, N - 1)));
}

QString Decoded(const char* text)
{
    return qKestrel::ConvertToUnicode(text, false);
}

std::string Encoded(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}
}  // namespace

namespace qKestrel {
CEmapEvent::CEmapEvent(const CHandle<CEmap>& emap, uint32_t state, const CHandle<CHotSpot>& spot) : m_hHotSpot(spot)
{
    m_handle = emap;
    m_uState = state;
}
}  // namespace qKestrel

// This record and the two below start with empty, terminated texts.
tagEmapInfo::tagEmapInfo()
{
    std::memset(Name, 0, sizeof(Name));
    std::memset(MapFilePath, 0, sizeof(MapFilePath));
}

tagHotSpotInfo::tagHotSpotInfo()
{
    std::memset(Name, 0, sizeof(Name));
}

tagHotRegionInfo::tagHotRegionInfo()
{
    std::memset(Name, 0, sizeof(Name));
}

CEmapItem::CEmapItem(const CHandle<CEmap>& emap) : m_hEmap(emap)
{
    setEditable(false);
    // The kind is what KindOf reads; the static_casts to CEmapItem in the model rely on it being
    // set for map rows.
    setData(qKestrel::ITEM_EMAP, qKestrel::kItemTypeRole);
    RegisterWith(m_hEmap.GetObservable());
    // Notes that one unregistration is owed, which Detach then makes exactly once.
    m_bObserving = true;
}

CEmapItem::~CEmapItem()
{
    Detach();
}

// May run twice, from the model's destructor and again from the item's own; the flag keeps the
// second call from unregistering again. The owner is cleared first, so an Update that begins
// during the unregistering finds none and returns.
void CEmapItem::Detach()
{
    m_pOwner.store(nullptr);
    if (m_bObserving)
    {
        m_bObserving = false;
        UnregisterWith(m_hEmap.GetObservable());
    }
}

void CEmapItem::Update()
{
    // Loaded once, so the null check and the call at the end use the same pointer even if Detach
    // clears the member in between.
    EmapModel* owner = m_pOwner.load();
    if (owner == nullptr || m_hEmap.IsEmpty())
    {
        return;
    }
    uint32_t state = 0;
    CHandle<CHotSpot> spot;
    try
    {
        const CEmap* emap = m_hEmap.CurrentLink();
        state = static_cast<uint32_t>(emap->GetState());
        // The state, and for this state the new hot spot, travel inside the event. The slot may
        // run later, when the map already reports something else.
        if (state == CEmap::STATE_HOTSPOT_ADDED)
        {
            spot = emap->GetNotifyHotSpot();
        }
    }
    catch (const CHandleException&)
    {
        return;
    }
    owner->HandOver(qKestrel::CEmapEvent(m_hEmap, state, spot));
}

// Adds the map rows to the groups that the base has already listed and marks the cameras that were
// placed earlier. Those hot spots existed before the rows registered, so no notification will
// announce them.
EmapModel::EmapModel(QTreeView* parent) : CGroupModel(parent)
{
    // A queued connection copies its arguments by their registered type, so without this an event
    // emitted on another thread could not reach the slot.
    qRegisterMetaType<qKestrel::CEmapEvent>();
    qRegisterMetaType<qKestrel::CEmapEvent>("CEmapEvent&");
    connect(this, &EmapModel::SignalEmapEvent, this, &EmapModel::OnEmapEvent);
    // Connected first: a map that fails to load below still leaves the clean-up in place.
    connect(this, &QAbstractItemModel::rowsRemoved, this, &EmapModel::OnRowsRemoved);
    try
    {
        for (int row = 0; row < GroupCount(); ++row)
        {
            const CHandle<CGroup> group = GetGroup(row);
            const CHandle<CEmap> emap = Emaps()->FindEmap(group);
            if (group.IsEmpty() || emap.IsEmpty())
            {
                continue;
            }
            InsertMapItem(emap, index(row, 0));
            CGroupItem* groupItem = GroupItem(row);
            for (int child = 0; groupItem != nullptr && child < groupItem->rowCount(); ++child)
            {
                // Child 0 is the map row by now, and CameraItem gives null for it.
                CStreamItem* camera = CameraItem(groupItem->child(child));
                if (camera == nullptr)
                {
                    continue;
                }
                const CHandle<CHotSpot> spot = emap->FindHotSpot(camera->GetHStream());
                if (!spot.IsEmpty())
                {
                    camera->m_hHotSpot = spot;
                    camera->setIcon(QIcon(kMarkIcon));
                }
            }
        }
    }
    catch (const CHandleException&)
    {
    }
}

EmapModel::~EmapModel()
{
    // The map rows stop handing over before this part of the model is gone.
    for (int row = 0; row < GroupCount(); ++row)
    {
        CGroupItem* groupItem = GroupItem(row);
        // InsertMapItem puts a map row at child 0 and nowhere else, so no other child needs a
        // look. The kind check is what permits the static_cast below.
        if (groupItem != nullptr && groupItem->rowCount() > 0 && KindOf(groupItem->child(0)) == qKestrel::ITEM_EMAP)
        {
            static_cast<CEmapItem*>(groupItem->child(0))->Detach();
        }
    }
}

// Qt calls OnEmapEvent directly when this runs on the model's own thread and queues it otherwise,
// so the items are changed on the model's thread only, whichever thread the map notified on.
void EmapModel::HandOver(const qKestrel::CEmapEvent& event)
{
    emit SignalEmapEvent(event);
}

// Only the row of the index is used, so it must be a top-level index: a camera in child row 2
// would be taken for group 2. When the result is false, out may be filled in part.
bool EmapModel::CheckGroup(const QModelIndex& index, CheckedGroup& out) const
{
    if (!index.isValid())
    {
        return false;
    }
    out.group = GetGroup(index.row());
    if (out.group.IsEmpty())
    {
        return false;
    }
    out.emap = Emaps()->FindEmap(out.group);
    return !out.emap.IsEmpty();
}

bool EmapModel::CheckCamera(const QModelIndex& index, CheckedCamera& out) const
{
    if (!index.isValid() || !index.parent().isValid() || KindOf(itemFromIndex(index)) != qKestrel::ITEM_STREAM)
    {
        return false;
    }
    out.group = GetGroup(index.parent().row());
    if (out.group.IsEmpty())
    {
        return false;
    }
    out.emap = Emaps()->FindEmap(out.group);
    if (out.emap.IsEmpty())
    {
        return false;
    }
    // The map row holds child row 0, so child row 3 is stream 2. This is right only because the
    // group was just found to have a map, and because the kind check above has refused the map row
    // itself, for which the subtraction would go below zero.
    out.stream = out.group->GetStream(static_cast<unsigned long>(index.row() - 1));
    return !out.stream.IsEmpty();
}

// Gives null and leaves the tree alone when the index is not a group row or the map is gone. That
// is why name and serial number are read before the item is created.
CEmapItem* EmapModel::InsertMapItem(const CHandle<CEmap>& emap, const QModelIndex& group)
{
    CGroupItem* groupItem = dynamic_cast<CGroupItem*>(itemFromIndex(group));
    if (groupItem == nullptr || !group.isValid())
    {
        return nullptr;
    }
    QString name;
    unsigned int serial = 0;
    try
    {
        name = Decoded(emap->GetEmapData().Name);
        serial = emap->GetLSH();
    }
    catch (const CHandleException&)
    {
        return nullptr;
    }
    CEmapItem* item = new CEmapItem(emap);
    item->SetOwner(this);
    // The group item owns the new item from here on and deletes it with the row.
    groupItem->insertRow(0, item);
    // Has to change together with the map row: one more here, one less in delMap.
    groupItem->m_nStreamOffset += 1;
    const QModelIndex row = index(0, 0, group);
    setData(row, name, Qt::DisplayRole);
    setData(row, QIcon(kMapIcon), Qt::DecorationRole);
    setData(row, name, Qt::ToolTipRole);
    // GetMapModelIndex finds the row again by this serial number.
    setData(row, serial, Qt::UserRole);
    return item;
}

// Runs step with the group and its map. A failed check, a false from step and a CHandleException
// all come out as false. Step runs inside the same try and needs no catch of its own, but what it
// changed before an exception stays changed.
template <typename Step>
bool EmapModel::WithGroup(const QModelIndex& group, Step step)
{
    CheckedGroup checked;
    try
    {
        return CheckGroup(group, checked) && step(checked);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// Does the same for a camera row; step also receives the camera's stream.
template <typename Step>
bool EmapModel::WithCamera(const QModelIndex& camera, Step step)
{
    CheckedCamera checked;
    try
    {
        return CheckCamera(camera, checked) && step(checked);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool EmapModel::addMap(const QModelIndex& group, const QString& mapFilePath, const QString& name)
{
    if (!group.isValid() || dynamic_cast<CGroupItem*>(itemFromIndex(group)) == nullptr)
    {
        return false;
    }
    const CHandle<CGroup> hGroup = GetGroup(group.row());
    if (hGroup.IsEmpty())
    {
        return false;
    }
    try
    {
        // A group has at most one map, so a second one is refused before anything is created.
        if (!Emaps()->FindEmap(hGroup).IsEmpty())
        {
            return false;
        }
        const CHandle<CEmap> emap = Emaps()->CreateEmap(hGroup, Encoded(mapFilePath));
        if (emap.IsEmpty())
        {
            return false;
        }
        // Logged once the map exists.
        Log(kAddMap, hGroup);
        // The new map starts with its scale unlocked, the state in which CEMapGroupView lets
        // cameras be dragged. The name has to be set before InsertMapItem, which reads it back
        // from the map for the row's text.
        emap->SetIsLockScale(false);
        emap->SetName(Encoded(name));
        return InsertMapItem(emap, group) != nullptr;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

void EmapModel::delMap(const QModelIndex& group)
{
    const CHandle<CGroup> hGroup = GetGroup(group.row());
    if (hGroup.IsEmpty())
    {
        return;
    }
    try
    {
        const CHandle<CEmap> emap = Emaps()->FindEmap(hGroup);
        if (emap.IsEmpty())
        {
            return;
        }
        // Read while the map still exists: DelAssociatedHotRegion needs the number at the end,
        // when the map can no longer be asked.
        const unsigned int serial = emap->GetLSH();
        std::vector<CHandle<CHotZone>> zones;
        emap->GetAllHotZones(zones);
        Emaps()->Delete(emap);
        Log(kRemoveMap, hGroup);
        CGroupItem* groupItem = GroupItem(group.row());
        if (groupItem == nullptr)
        {
            return;
        }
        if (groupItem->rowCount() > 0 && KindOf(groupItem->child(0)) == qKestrel::ITEM_EMAP)
        {
            // removeRow deletes the item, whose destructor detaches it from the map. The cameras
            // move up by one, so the offset goes down in the same step.
            groupItem->removeRow(0);
            groupItem->m_nStreamOffset -= 1;
        }
        for (int child = 0; child < groupItem->rowCount(); ++child)
        {
            if (CStreamItem* camera = CameraItem(groupItem->child(child)))
            {
                // Has to be emptied before UnmarkRemovedCameras, which passes over cameras that
                // still hold a hot spot.
                camera->m_hHotSpot = CHandle<CHotSpot>();
            }
        }
        // Off the map, each camera shows its channel's state again.
        UnmarkRemovedCameras(groupItem);
        for (const CHandle<CHotZone>& zone : zones)
        {
            if (!zone.IsEmpty())
            {
                DeleteHotRegion(group, zone);
            }
        }
        // Zones on the maps of other groups that led to the deleted map are removed as well;
        // otherwise they would point to a serial number without a map.
        DelAssociatedHotRegion(serial);
    }
    catch (const CHandleException&)
    {
    }
}

bool EmapModel::ModifyMap(const QModelIndex& group, const QString& mapFilePath, const QString& name)
{
    const CHandle<CGroup> hGroup = GetGroup(group.row());
    if (hGroup.IsEmpty())
    {
        return false;
    }
    try
    {
        const CHandle<CEmap> emap = Emaps()->FindEmap(hGroup);
        if (emap.IsEmpty())
        {
            return false;
        }
        Log(kModifyMap, hGroup);
        emap->SetFilePath(Encoded(mapFilePath));
        emap->SetName(Encoded(name));
        // Built from the row with column 0, so an index in another column of the group works too.
        const QModelIndex mapRow = index(0, 0, index(group.row(), 0));
        if (KindOf(itemFromIndex(mapRow)) == qKestrel::ITEM_EMAP)
        {
            // Only the tool tip is written here; the visible text is set in OnEmapEvent when the
            // map reports STATE_NAME.
            setData(mapRow, name, Qt::ToolTipRole);
        }
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

void EmapModel::FillMapInfo(const CHandle<CEmap>& emap, tagEmapInfo* info)
{
    // All fields are taken from one copy of the map's data, so they belong to the same moment.
    // Nothing is caught here; the callers run this inside WithGroup.
    const Kestrel::tagEmapData data = emap->GetEmapData();
    CopyText(info->Name, data.Name, sizeof(info->Name));
    CopyText(info->MapFilePath, data.MapFilePath, sizeof(info->MapFilePath));
    info->ViewXPos = data.ViewXPos;
    info->ViewYPos = data.ViewYPos;
    info->IsLockScale = data.IsLockScale;
    info->Scale = data.Scale;
}

bool EmapModel::GetMapByGroup(const QModelIndex& group, tagEmapInfo* info)
{
    if (info == nullptr)
    {
        return false;
    }
    return WithGroup(group, [&](const CheckedGroup& checked) {
        FillMapInfo(checked.emap, info);
        return true;
    });
}

// Hot spots are appended to the caller's list, which is not cleared. Cameras that are not on the
// map add no record, so the list can be shorter than the group.
bool EmapModel::GetMapByGroup(const QModelIndex& group, tagEmapInfo* info, QList<tagHotSpotInfo>& spots)
{
    if (info == nullptr)
    {
        return false;
    }
    return WithGroup(group, [&](const CheckedGroup& checked) {
        FillMapInfo(checked.emap, info);
        const QStandardItem* groupItem = itemFromIndex(index(group.row(), 0));
        const int children = groupItem != nullptr ? groupItem->rowCount() : 0;
        // Position counts streams, not rows. A map row and three cameras make 4 children, so
        // positions 0 to 2 are visited and the records get rows 1 to 3.
        for (int position = 0; position + 1 < children; ++position)
        {
            const CHandle<CStream> stream = checked.group->GetStream(static_cast<unsigned long>(position));
            if (stream.IsEmpty())
            {
                continue;
            }
            const CHandle<CHotSpot> spot = checked.emap->FindHotSpot(stream);
            if (spot.IsEmpty())
            {
                continue;
            }
            const Kestrel::tagHotSpotData data = spot->GetHotSpotData();
            tagHotSpotInfo record;
            CopyText(record.Name, data.Name, sizeof(record.Name));
            record.XPos = data.XPos;
            record.YPos = data.YPos;
            record.Row = position + 1;
            record.Color = data.Color;
            record.PicIndex = data.PicIndex;
            record.hStream = stream;
            record.hHotSpot = spot;
            spots.append(record);
        }
        return true;
    });
}

// Records are appended without clearing the list. A zone that is deleted during the loop ends it
// with false, and the records added before that stay in the list.
bool EmapModel::GetHotRegionByGroup(const QModelIndex& group, QList<tagHotRegionInfo>& regions)
{
    return WithGroup(group, [&](const CheckedGroup& checked) {
        std::vector<CHandle<CHotZone>> zones;
        checked.emap->GetAllHotZones(zones);
        for (const CHandle<CHotZone>& zone : zones)
        {
            const Kestrel::tagHotZoneData data = zone->GetHotZoneData();
            tagHotRegionInfo record;
            CopyText(record.Name, data.Name, sizeof(record.Name) - 1);
            record.XPos = data.XPos;
            record.YPos = data.YPos;
            record.Color = data.Color;
            record.PicIndex = data.PicIndex;
            record.hHotZone = zone;
            regions.append(record);
        }
        return true;
    });
}

// This setter and the next two write to the map object and touch no row. CEMapGroupView reads the
// lock afresh from the map whenever a drag is about to start.
bool EmapModel::SetEMapPos(const QModelIndex& group, int x, int y)
{
    return WithGroup(group, [&](const CheckedGroup& checked) {
        checked.emap->SetViewPos(x, y);
        return true;
    });
}

bool EmapModel::SetZoomRatio(const QModelIndex& group, double ratio)
{
    return WithGroup(group, [&](const CheckedGroup& checked) {
        checked.emap->SetScale(ratio);
        return true;
    });
}

bool EmapModel::SetIsLockScale(const QModelIndex& group, bool lock)
{
    return WithGroup(group, [&](const CheckedGroup& checked) {
        checked.emap->SetIsLockScale(lock);
        return true;
    });
}

// Creates the hot spot first and then fills it in. The row's mark icon and hot spot handle are not
// set here but in MarkPlacedCameras, once the map reports STATE_HOTSPOT_ADDED.
bool EmapModel::CreateHotspot(const QModelIndex& camera, const QString& name, int x, int y, const QColor& colour,
                              int picIndex)
{
    return WithCamera(camera, [&](const CheckedCamera& checked) {
        const CHandle<CHotSpot> spot = checked.emap->CreateHotSpot(checked.stream);
        emit dataChanged(camera, camera);
        if (spot.IsEmpty())
        {
            return false;
        }
        spot->SetName(Encoded(name));
        spot->SetPosition(x, y);
        // rgb() gives 0xAARRGGBB with full opacity, so pure red is stored as 0xFFFF0000 and any
        // transparency of the colour is dropped.
        spot->SetColor(colour.rgb());
        spot->SetPicIndex(picIndex);
        Log(kAddHotspot, checked.stream);
        return true;
    });
}

// False when the camera is not on the map. The camera icon comes back through
// UnmarkRemovedCameras, when the map reports STATE_HOTSPOT_REMOVED.
bool EmapModel::DeleteHotspot(const QModelIndex& camera)
{
    return WithCamera(camera, [&](const CheckedCamera& checked) {
        const CHandle<CHotSpot> spot = checked.emap->FindHotSpot(checked.stream);
        if (spot.IsEmpty())
        {
            return false;
        }
        checked.emap->Delete(spot);
        emit dataChanged(camera, camera);
        Log(kRemoveHotspot, checked.stream);
        return true;
    });
}

bool EmapModel::SetHotspotPos(const QModelIndex& camera, int x, int y)
{
    return WithCamera(camera, [&](const CheckedCamera& checked) {
        const CHandle<CHotSpot> spot = checked.emap->FindHotSpot(checked.stream);
        if (spot.IsEmpty())
        {
            return false;
        }
        spot->SetPosition(x, y);
        return true;
    });
}

bool EmapModel::GetStreamByIndex(const QModelIndex& camera, CHandle<CStream>& stream)
{
    if (!camera.isValid() || !camera.parent().isValid() || KindOf(itemFromIndex(camera)) != qKestrel::ITEM_STREAM)
    {
        return false;
    }
    const CHandle<CGroup> group = GetGroup(camera.parent().row());
    if (group.IsEmpty())
    {
        return false;
    }
    try
    {
        stream = group->GetStream(static_cast<unsigned long>(camera.row() - 1));
    }
    catch (const CHandleException&)
    {
        stream = CHandle<CStream>();
    }
    return !stream.IsEmpty();
}

// At most one child is a map row, so two or more children must include a camera. With a single
// child its kind decides: a lone map row gives false, a lone camera true.
bool EmapModel::HasChannel(const QModelIndex& group)
{
    const QStandardItem* item = group.isValid() ? itemFromIndex(group) : nullptr;
    const int children = item != nullptr ? item->rowCount() : 0;
    if (children < 1)
    {
        return false;
    }
    if (children > 1)
    {
        return true;
    }
    return KindOf(item->child(0)) == qKestrel::ITEM_STREAM;
}

// Asks about the other groups: the given row is passed over, so the result is true when at least
// one map exists besides this group's own. An invalid index has row -1 and passes over none.
bool EmapModel::HasMap(const QModelIndex& group)
{
    try
    {
        for (int row = 0; row < GroupCount(); ++row)
        {
            if (row == group.row())
            {
                continue;
            }
            const CHandle<CGroup> other = GetGroup(row);
            if (!other.IsEmpty() && !Emaps()->FindEmap(other).IsEmpty())
            {
                return true;
            }
        }
    }
    catch (const CHandleException&)
    {
    }
    return false;
}

int EmapModel::GetGroupCount()
{
    return GroupCount();
}

// Looks for a map with a zone that leads to the map of mapRow. The serial number handed back
// belongs to the map that holds the zone, not to the zone or the target. The group given by from
// is tried first, so its map wins when several lead to the target; after it the groups follow in
// row order.
bool EmapModel::HasHotRegion(const QModelIndex& from, const QModelIndex& mapRow, unsigned int& serial)
{
    if (mapRow.model() == nullptr || !mapRow.parent().isValid())
    {
        return false;
    }
    unsigned int target = 0;
    try
    {
        const CHandle<CGroup> group = GetGroup(mapRow.parent().row());
        const CHandle<CEmap> emap = group.IsEmpty() ? CHandle<CEmap>() : Emaps()->FindEmap(group);
        if (emap.IsEmpty())
        {
            return false;
        }
        target = emap->GetLSH();
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (from.isValid())
    {
        serial = FindHotRegionFromGroup(from, target);
        if (serial != 0)
        {
            return true;
        }
    }
    for (int row = 0; row < GroupCount(); ++row)
    {
        const QModelIndex sibling = from.sibling(row, 0);
        if (sibling.isValid())
        {
            serial = FindHotRegionFromGroup(sibling, target);
            if (serial != 0)
            {
                return true;
            }
        }
    }
    return false;
}

// 0 is the answer for a group without a map, for no matching zone and for a handle that died
// during the search; HasHotRegion then goes on with the next group.
unsigned int EmapModel::FindHotRegionFromGroup(const QModelIndex& group, unsigned int target)
{
    CheckedGroup checked;
    try
    {
        if (!CheckGroup(group, checked))
        {
            return 0;
        }
        std::vector<CHandle<CHotZone>> zones;
        checked.emap->GetAllHotZones(zones);
        for (const CHandle<CHotZone>& zone : zones)
        {
            if (!zone.IsEmpty() && zone->GetAssociatedEmapLSH() == target)
            {
                return checked.emap->GetLSH();
            }
        }
    }
    catch (const CHandleException&)
    {
    }
    return 0;
}

// Goes by the handle stored in the row, without asking the map. It is therefore as current as the
// last event that OnEmapEvent has handled.
bool EmapModel::HasHotspotByStreamIndex(const QModelIndex& camera)
{
    const CStreamItem* item = camera.isValid() ? CameraItem(itemFromIndex(camera)) : nullptr;
    return item != nullptr && !item->m_hHotSpot.IsEmpty();
}

QString EmapModel::GetHotspotNameByIndex(const QModelIndex& camera)
{
    const CStreamItem* item = camera.isValid() ? CameraItem(itemFromIndex(camera)) : nullptr;
    if (item == nullptr || item->m_hHotSpot.IsEmpty())
    {
        return QString();
    }
    try
    {
        const Kestrel::tagHotSpotData data = item->m_hHotSpot->GetHotSpotData();
        return qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

// The manager is asked first, so an unknown serial number is refused before any row is searched.
// After that the first child of each group is compared by the number stored under Qt::UserRole.
QModelIndex EmapModel::GetMapModelIndex(unsigned int mapSerial)
{
    try
    {
        if (Emaps()->FindEmap(mapSerial).IsEmpty())
        {
            return QModelIndex();
        }
    }
    catch (const CHandleException&)
    {
        return QModelIndex();
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        const QModelIndex mapRow = index(0, 0, index(row, 0));
        const QVariant serial = mapRow.data(Qt::UserRole);
        if (mapRow.isValid() && serial.isValid() && serial.toUInt() == mapSerial)
        {
            return mapRow;
        }
    }
    return QModelIndex();
}

// Takes the number from the group's map in the manager rather than from the cell. 0 means that the
// index is no map row or that the map is gone.
unsigned int EmapModel::GetMapLSHByIndex(const QModelIndex& mapRow)
{
    if (!mapRow.isValid() || KindOf(itemFromIndex(mapRow)) != qKestrel::ITEM_EMAP)
    {
        return 0;
    }
    try
    {
        const CHandle<CGroup> group = GetGroup(mapRow.parent().row());
        const CHandle<CEmap> emap = group.IsEmpty() ? CHandle<CEmap>() : Emaps()->FindEmap(group);
        return emap.IsEmpty() ? 0 : emap->GetLSH();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}

unsigned int EmapModel::GetCameraLSHByIndex(const QModelIndex& camera)
{
    if (!camera.isValid() || KindOf(itemFromIndex(camera)) != qKestrel::ITEM_STREAM)
    {
        return 0;
    }
    try
    {
        const CHandle<CStream> stream = GetHStreamByIndex(camera);
        return stream.IsEmpty() ? 0 : stream->GetLSH();
    }
    catch (const CHandleException&)
    {
        return 0;
    }
}

// The zone is placed on the map of group and leads to the map of target. The target is a map row,
// so its parent names the group to look in; both groups must have a map. The zone is given the
// target's serial number, not its handle, which is why the removal of a map has to search for such
// zones.
bool EmapModel::CreateHotRegion(const QModelIndex& group, const QModelIndex& target, const QString& name, int x, int y,
                                const QColor& colour, int picIndex)
{
    if (!group.isValid() || target.row() < 0 || target.column() < 0 || target.model() == nullptr)
    {
        return false;
    }
    try
    {
        const CHandle<CGroup> targetGroup = GetGroup(target.parent().row());
        const CHandle<CEmap> targetEmap = targetGroup.IsEmpty() ? CHandle<CEmap>() : Emaps()->FindEmap(targetGroup);
        if (targetEmap.IsEmpty())
        {
            return false;
        }
        const unsigned int targetSerial = targetEmap->GetLSH();
        const CHandle<CGroup> hGroup = GetGroup(group.row());
        const CHandle<CEmap> emap = hGroup.IsEmpty() ? CHandle<CEmap>() : Emaps()->FindEmap(hGroup);
        if (emap.IsEmpty())
        {
            return false;
        }
        const CHandle<CHotZone> zone = emap->CreateHotZone(Encoded(name), x, y, colour.rgb(), picIndex, targetSerial);
        if (zone.IsEmpty())
        {
            return false;
        }
        Log(kAddHotZone, hGroup);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// regionSerial is the zone's own number, not that of the map it leads to. Only zones on this
// group's map are searched; a zone of another map gives false.
bool EmapModel::SetHotRegionPos(const QModelIndex& group, unsigned int regionSerial, int x, int y)
{
    return WithGroup(group, [&](const CheckedGroup& checked) {
        std::vector<CHandle<CHotZone>> zones;
        checked.emap->GetAllHotZones(zones);
        for (const CHandle<CHotZone>& zone : zones)
        {
            if (!zone.IsEmpty() && zone->GetLSH() == regionSerial)
            {
                zone->SetPosition(x, y);
                return true;
            }
        }
        return false;
    });
}

// The zone is deleted through the group's map, so the manager must still know that map. The log
// entry is written after the deletion and is missing when the deletion throws.
bool EmapModel::DeleteHotRegion(const QModelIndex& group, CHandle<CHotZone> region)
{
    if (!group.isValid())
    {
        return false;
    }
    try
    {
        const CHandle<CGroup> hGroup = GetGroup(group.row());
        const CHandle<CEmap> emap = hGroup.IsEmpty() ? CHandle<CEmap>() : Emaps()->FindEmap(hGroup);
        if (emap.IsEmpty() || region.IsEmpty())
        {
            return false;
        }
        emap->DelHotZone(region);
        Log(kRemoveHotZone, hGroup);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// The try surrounds the whole loop, so a handle that dies ends the search with an empty result
// instead of moving on to the next group.
CHandle<CGroup> EmapModel::GetGroupByMapLSH(unsigned int mapSerial)
{
    try
    {
        for (int row = 0; row < GroupCount(); ++row)
        {
            const CHandle<CGroup> group = GetGroup(row);
            if (group.IsEmpty())
            {
                continue;
            }
            const CHandle<CEmap> emap = Emaps()->FindEmap(group);
            if (!emap.IsEmpty() && emap->GetLSH() == mapSerial)
            {
                return group;
            }
        }
    }
    catch (const CHandleException&)
    {
    }
    return CHandle<CGroup>();
}

bool EmapModel::DelAssociatedHotRegion(unsigned int targetSerial)
{
    bool deleted = false;
    for (int row = 0; row < GroupCount(); ++row)
    {
        const CHandle<CGroup> group = GetGroup(row);
        if (group.IsEmpty())
        {
            continue;
        }
        try
        {
            const CHandle<CEmap> emap = Emaps()->FindEmap(group);
            if (emap.IsEmpty())
            {
                continue;
            }
            std::vector<CHandle<CHotZone>> zones;
            // The handles are copied into a list of their own, so deleting zones from the map does
            // not disturb the loop over them.
            emap->GetAllHotZones(zones);
            for (const CHandle<CHotZone>& zone : zones)
            {
                if (!zone.IsEmpty() && zone->GetAssociatedEmapLSH() == targetSerial)
                {
                    emap->DelHotZone(zone);
                    deleted = true;
                }
            }
        }
        catch (const CHandleException&)
        {
            // that map or zone went meanwhile; the others are still looked at
        }
    }
    return deleted;
}

// Judged by the groups this model holds now, not by the manager alone: a map whose group row is
// gone counts as not shown, even if the manager still knows the map.
bool EmapModel::IsMapShown(unsigned int serial) const
{
    for (int row = 0; row < GroupCount(); ++row)
    {
        const CHandle<CGroup> group = GetGroup(row);
        if (group.IsEmpty())
        {
            continue;
        }
        try
        {
            const CHandle<CEmap> emap = Emaps()->FindEmap(group);
            if (!emap.IsEmpty() && emap->GetLSH() == serial)
            {
                return true;
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    return false;
}

void EmapModel::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    // Acts when exactly one top-level row went, which is a group. Map and camera rows have a valid
    // parent, so the removeRow in delMap does nothing here; delMap does its own clean-up.
    if (parent.isValid() || first != last)
    {
        return;
    }
    // The lost targets are collected first and deleted after the search. If the group of map 5
    // went, two zones lead to 5 and one to 7, and 7 is still shown, the set is {5} and a single
    // pass removes both zones.
    std::set<unsigned int> gone;
    for (int row = 0; row < GroupCount(); ++row)
    {
        const CHandle<CGroup> group = GetGroup(row);
        if (group.IsEmpty())
        {
            continue;
        }
        try
        {
            const CHandle<CEmap> emap = Emaps()->FindEmap(group);
            if (emap.IsEmpty())
            {
                continue;
            }
            std::vector<CHandle<CHotZone>> zones;
            emap->GetAllHotZones(zones);
            for (const CHandle<CHotZone>& zone : zones)
            {
                // 0 counts as leading nowhere, so such a zone is kept.
                const unsigned int target = zone.IsEmpty() ? 0 : zone->GetAssociatedEmapLSH();
                if (target != 0 && !IsMapShown(target))
                {
                    gone.insert(target);
                }
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    for (unsigned int target : gone)
    {
        DelAssociatedHotRegion(target);
    }
}

// Compares the map handle, not the row's text or number. An event for a map whose row is already
// gone finds nothing, and OnEmapEvent drops it.
CEmapItem* EmapModel::FindMapItem(const CHandle<CEmap>& emap) const
{
    for (int row = 0; row < GroupCount(); ++row)
    {
        CGroupItem* groupItem = GroupItem(row);
        if (groupItem == nullptr || groupItem->rowCount() == 0 || KindOf(groupItem->child(0)) != qKestrel::ITEM_EMAP)
        {
            continue;
        }
        CEmapItem* item = static_cast<CEmapItem*>(groupItem->child(0));
        if (item->GetEMap() == emap)
        {
            return item;
        }
    }
    return nullptr;
}

// Finds the camera by its stream, not by a row number that may have shifted since the event was
// made. The stored handle also tells CEMapGroupView that the camera is placed and must not be
// dragged again. Exceptions are left to the catch in OnEmapEvent.
void EmapModel::MarkPlacedCameras(QStandardItem* groupItem, const CHandle<CHotSpot>& spot)
{
    const CHandle<CStream> stream = spot->GetStream();
    for (int child = 0; child < groupItem->rowCount(); ++child)
    {
        CStreamItem* camera = CameraItem(groupItem->child(child));
        if (camera != nullptr && camera->GetHStream() == stream)
        {
            camera->m_hHotSpot = spot;
            camera->setIcon(QIcon(kMarkIcon));
        }
    }
}

// The event for a removed hot spot does not say which camera it belonged to, so each camera with
// an empty hot spot handle gets its icon set again. Cameras still on the map keep their mark, and
// those without a stream are left alone.
void EmapModel::UnmarkRemovedCameras(QStandardItem* groupItem)
{
    for (int child = 0; child < groupItem->rowCount(); ++child)
    {
        CStreamItem* camera = CameraItem(groupItem->child(child));
        if (camera == nullptr || !camera->m_hHotSpot.IsEmpty() || camera->GetHStream().IsEmpty())
        {
            continue;
        }
        // Stays false when there is no channel or a handle died, so such a camera gets the off
        // icon.
        bool online = false;
        try
        {
            const CHandle<CChannel> channel = camera->GetHStream()->GetChannel();
            online = !channel.IsEmpty() && channel->IsEnable();
        }
        catch (const CHandleException&)
        {
        }
        camera->setIcon(QIcon(online ? kCameraIcon : kCameraOffIcon));
    }
}

void EmapModel::OnEmapEvent(const qKestrel::CEmapEvent& event)
{
    CEmapItem* item = FindMapItem(event.m_handle);
    // The icon cases work on the map row's siblings, so they need its parent, the group item.
    if (item == nullptr || item->parent() == nullptr)
    {
        return;
    }
    try
    {
        switch (event.m_uState)
        {
            case CEmap::STATE_NAME:
                // The name is read from the map now, not carried in the event, so when several
                // renames are waiting each of them shows the latest name.
                item->setText(Decoded(event.m_handle->GetEmapData().Name));
                break;
            case CEmap::STATE_HOTSPOT_ADDED:
                MarkPlacedCameras(item->parent(), event.m_hHotSpot);
                break;
            case CEmap::STATE_HOTSPOT_REMOVED:
                UnmarkRemovedCameras(item->parent());
                break;
            default:
                break;
        }
    }
    catch (const CHandleException&)
    {
    }
}
