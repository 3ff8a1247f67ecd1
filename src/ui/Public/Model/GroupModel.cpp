/*
 * Mirrors the manager's groups and their streams as a two-level item model, with a top-level row
 * for each group. m_vecGroups and m_mapStreams hold the handles in the order of the rows. Update
 * and CStreamItem::Update can run on the notifying thread, so they only read states and emit
 * signals; the slots, on the model's thread, change lists and rows. Writes to the lists hold
 * m_listMutex, but it is not held while rows change, because row signals call slots directly and
 * one thread cannot take the mutex twice.
 */
#include "GroupModel.h"

#include <QIcon>
#include <QTreeView>

#include <algorithm>

#include "GroupMgr.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "WorkStateMgr.h"

using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;

namespace {
const char* const kGroupIcon = ":images/Import/GroupList/group.png";
const char* const kCameraIcon = ":/images/public/TreeView/camera.png";
const char* const kCameraOffIcon = ":/images/public/TreeView/camera_dis.png";
const char* const kMapMarkIcon = ":/images/eMap/mark.png";

Kestrel::CGroupMgr* Manager()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
}

QString NameOf(const CHandle<CGroup>& group)
{
    // CHandleException is taken to mean that the object is gone; the row then gets an empty name
    // instead of the exception reaching a slot.
    try
    {
        return qKestrel::ConvertToUnicode(group->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

QString NameOf(const CHandle<CStream>& stream)
{
    try
    {
        return qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

// No channel, a disabled channel and a deleted stream all give false, and so the off icon.
bool ChannelOnline(const CHandle<CStream>& stream)
{
    try
    {
        const CHandle<Kestrel::CChannel>& channel = stream->GetChannel();
        return !channel.IsEmpty() && channel->IsEnable();
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// The current entries of a live group; false when it is gone.
bool EntriesOf(const CHandle<CGroup>& group, std::vector<CHandle<CStream>>& entries)
{
    try
    {
        group->GetAllStreams(entries);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// Linear search by handle equality. It gives -1 when the value is absent, which must be tested
// before the position is used as a row.
template <typename T>
long PositionIn(const std::vector<T>& list, const T& value)
{
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<long>(it - list.begin());
}

// Does not catch CHandleException, so it must be called inside a try, as IsGroupWorking and
// IsStreamWorking do.
unsigned int KeyOf(const CHandle<CGroup>& group)
{
    return group->GetLSH();
}
}  // namespace

CGroupItem::CGroupItem(const CHandle<CGroup>& group) : m_hGroup(group)
{
    setData(qKestrel::ITEM_GROUP, qKestrel::kItemTypeRole);
    setEditable(false);
}

CGroupItem::~CGroupItem() = default;

CStreamItem::CStreamItem(const CHandle<CStream>& stream) : m_hStream(stream)
{
    setData(qKestrel::ITEM_STREAM, qKestrel::kItemTypeRole);
    setEditable(false);
    setIcon(QIcon(QString::fromLatin1(ChannelOnline(stream) ? kCameraIcon : kCameraOffIcon)));
    // Registers last, when the item is complete. A notification that comes while no owner is set
    // is dropped by Update.
    RegisterWith(m_hStream.GetObservable());
}

// For rows still present when the model dies this is the second Detach; the model has done the
// first, while it was still whole.
CStreamItem::~CStreamItem()
{
    Detach();
}

// Unregistering waits for an Update in progress, so after this call none can still be using the
// model pointer.
void CStreamItem::Detach()
{
    UnregisterWith(m_hStream.GetObservable());
    m_pOwner.store(nullptr);
}

void CStreamItem::Update()
{
    // Loaded once, so that the pointer tested is the one used even if Detach clears the member in
    // between.
    CGroupModel* owner = m_pOwner.load();
    if (owner == nullptr || m_hStream.IsEmpty())
    {
        return;
    }
    owner->UpdateStream(m_hStream);
}

CGroupModel::CGroupModel(QTreeView* parent) : QStandardItemModel(parent)
{
    connect(this, &CGroupModel::SignalGroupEvent, this, &CGroupModel::OnGroupEvent);
    connect(this, &CGroupModel::SignalStreamEvent, this, &CGroupModel::OnStreamEvent);
    connect(this, &CGroupModel::SignalGroupMgrEvent, this, &CGroupModel::OnGroupMgrEvent);
    // Queued on any thread, so the groups are added after the manager's notification has returned.
    // The three connections above run at once when the signal is emitted on the model's own thread
    // and are queued when it comes from another.
    connect(this, &CGroupModel::SignalGroupsCreated, this, &CGroupModel::OnGroupsCreated, Qt::QueuedConnection);
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);

    std::vector<CHandle<CGroup>> groups;
    Manager()->GetAllGroups(groups);
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        m_vecGroups = groups;
        for (const CHandle<CGroup>& group : groups)
        {
            // Each listed group has an entry in the map from the start, empty until its streams
            // are read below.
            m_mapStreams[group];
        }
    }
    RegisterWith(Manager());
    for (size_t i = 0; i < groups.size(); ++i)
    {
        const CHandle<CGroup>& group = groups[i];
        const int row = static_cast<int>(i);
        // Registered before its streams are read: one added in between is then notified, and
        // OnStreamsCreated skips it if the read below already has it.
        RegisterWith(group.GetObservable());
        insertRow(row, MakeGroupItem(group));
        std::vector<CHandle<CStream>> entries;
        EntriesOf(group, entries);
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            m_mapStreams[group] = entries;
        }
        for (size_t j = 0; j < entries.size(); ++j)
        {
            CGroupModel::InsertStreamItem(entries[j], static_cast<int>(j), index(row, 0));
        }
    }
}

CGroupModel::~CGroupModel()
{
    // Leave the subjects while the model is whole: each unregistration waits for an Update in
    // progress on another thread, so none reaches a half-destroyed model. At exit the manager may
    // be gone already.
    if (Kestrel::CGroupMgr* groups = Kestrel::CSingleton<Kestrel::CGroupMgr>::Existing())
    {
        UnregisterWith(groups);
    }
    // Copied so that the lock is free during the unregistering below. That waits for a running
    // Update, and Update takes this same lock, so holding it here could block both for good.
    std::vector<CHandle<CGroup>> groups;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        groups = m_vecGroups;
    }
    for (const CHandle<CGroup>& group : groups)
    {
        UnregisterWith(group.GetObservable());
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        QStandardItem* group = item(row);
        for (int child = 0; group != nullptr && child < group->rowCount(); ++child)
        {
            // The base class deletes the items after this body, when the model they would report
            // to is gone, so they are detached here.
            if (auto* stream = dynamic_cast<CStreamItem*>(group->child(child)))
            {
                stream->Detach();
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_vecGroups.clear();
    m_mapStreams.clear();
}

// The caller owns the item until it is put into the model.
CGroupItem* CGroupModel::MakeGroupItem(const CHandle<CGroup>& group) const
{
    auto* item = new CGroupItem(group);
    const QString name = NameOf(group);
    item->setText(name);
    item->setToolTip(name);
    item->setIcon(QIcon(QString::fromLatin1(kGroupIcon)));
    return item;
}

CGroupItem* CGroupModel::GroupItem(int row) const
{
    if (row < 0 || row >= rowCount())
    {
        return nullptr;
    }
    return dynamic_cast<CGroupItem*>(item(row));
}

// A group's position in m_vecGroups is also its top-level row, so both must change in the same
// slot. Like the other getters it reads without the lock, which holds only on the model's thread,
// the one that writes the lists.
int CGroupModel::GroupRow(const CHandle<CGroup>& group) const
{
    return static_cast<int>(PositionIn(m_vecGroups, group));
}

// Finds without inserting, so asking about an unknown group adds no empty list. The pointer is
// good until the group's entry is erased; copy the list before anything that can remove the group.
const CGroupModel::StreamList* CGroupModel::StreamsOf(const CHandle<CGroup>& group) const
{
    auto it = m_mapStreams.find(group);
    return it == m_mapStreams.end() ? nullptr : &it->second;
}

CHandle<CGroup> CGroupModel::GetGroup(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_vecGroups.size()))
    {
        return CHandle<CGroup>();
    }
    return m_vecGroups[static_cast<size_t>(row)];
}

int CGroupModel::GroupCount() const
{
    return static_cast<int>(m_vecGroups.size());
}

CHandle<CStream> CGroupModel::GetStream(int groupRow, int row) const
{
    const CGroupItem* item = GroupItem(groupRow);
    const StreamList* streams = StreamsOf(GetGroup(groupRow));
    if (item == nullptr || streams == nullptr)
    {
        return CHandle<CStream>();
    }
    // The streams start at child row m_nStreamOffset: with an offset of 1, row 3 is list position
    // 2, while row 0 gives -1 and so an empty handle.
    const int position = row - item->m_nStreamOffset;
    if (position < 0 || position >= static_cast<int>(streams->size()))
    {
        return CHandle<CStream>();
    }
    return (*streams)[static_cast<size_t>(position)];
}

int CGroupModel::GetStreamCount(int groupRow) const
{
    const StreamList* streams = StreamsOf(GetGroup(groupRow));
    return streams == nullptr ? 0 : static_cast<int>(streams->size());
}

std::vector<CHandle<CStream>> CGroupModel::GetStreams(int groupRow) const
{
    const StreamList* streams = StreamsOf(GetGroup(groupRow));
    return streams == nullptr ? StreamList() : *streams;
}

QModelIndex CGroupModel::GetStreamIndex(const CHandle<CStream>& stream) const
{
    // Goes through the groups in row order and stops at the first that lists the stream, so the
    // cost grows with the whole tree.
    for (int row = 0; row < GroupCount(); ++row)
    {
        const StreamList* streams = StreamsOf(m_vecGroups[static_cast<size_t>(row)]);
        const CGroupItem* item = GroupItem(row);
        if (streams == nullptr || item == nullptr)
        {
            continue;
        }
        const long position = PositionIn(*streams, stream);
        if (position >= 0)
        {
            return index(item->m_nStreamOffset + static_cast<int>(position), 0, index(row, 0));
        }
    }
    return QModelIndex();
}

// Deleted entries are left out, so there can be fewer keys than rows, and a key's position does
// not tell its row.
std::vector<unsigned int> CGroupModel::GetAllStreamsLsh() const
{
    std::vector<unsigned int> keys;
    for (const CHandle<CGroup>& group : m_vecGroups)
    {
        const StreamList* streams = StreamsOf(group);
        if (streams == nullptr)
        {
            continue;
        }
        for (const CHandle<CStream>& stream : *streams)
        {
            try
            {
                keys.push_back(stream->GetLSH());
            }
            catch (const CHandleException&)
            {
                // a deleted entry whose row has not gone yet
            }
        }
    }
    return keys;
}

// On false, type is left as the caller set it.
bool CGroupModel::GetItemType(const QModelIndex& index, qKestrel::ItemType& type)
{
    const QStandardItem* item = index.isValid() ? itemFromIndex(index) : nullptr;
    if (item == nullptr)
    {
        return false;
    }
    type = static_cast<qKestrel::ItemType>(item->data(qKestrel::kItemTypeRole).toInt());
    return true;
}

// The tree has two levels, so an index with a parent lies directly under its group.
QModelIndex CGroupModel::GetGroupIndex(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return QModelIndex();
    }
    return index.parent().isValid() ? index.parent() : index;
}

QModelIndex CGroupModel::GetGroupIndex(const CHandle<CGroup>& group) const
{
    if (group.IsEmpty())
    {
        return QModelIndex();
    }
    const int row = GroupRow(group);
    return row < 0 ? QModelIndex() : index(row, 0);
}

// Takes the row alone, so the index must be a group's; GetGroupIndex turns a stream's index into
// one. An invalid index has row -1 and gives an empty handle.
CHandle<CGroup> CGroupModel::GetHGroupByIndex(const QModelIndex& index) const
{
    return GetGroup(index.row());
}

CHandle<CStream> CGroupModel::GetHStreamByIndex(const QModelIndex& index) const
{
    if (!index.parent().isValid())
    {
        return CHandle<CStream>();
    }
    return GetStream(index.parent().row(), index.row());
}

bool CGroupModel::IsGroupWorking(const CHandle<CGroup>& group) const
{
    try
    {
        if (group.IsEmpty())
        {
            return false;
        }
        const unsigned int key = KeyOf(group);
        Kestrel::CWorkStateMgr* work = Kestrel::CWorkStateMgr::Instance();
        return work->GetPreviewWorkState().IsGroupCycling(key) || work->IsGroupWork(key);
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CGroupModel::IsStreamWorking(const CHandle<CStream>& stream) const
{
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        Kestrel::CWorkStateMgr* work = Kestrel::CWorkStateMgr::Instance();
        if (work->IsStreamWork(stream->GetLSH()))
        {
            return true;
        }
        // A stream idle by itself still counts as working while its group cycles. The group is
        // found through this model's rows, so a stream not shown here has only its own state.
        const QModelIndex row = GetStreamIndex(stream);
        const CHandle<CGroup> group = row.isValid() ? GetGroup(row.parent().row()) : CHandle<CGroup>();
        return !group.IsEmpty() && work->GetPreviewWorkState().IsGroupCycling(KeyOf(group));
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// Returns false for an empty handle or a group already shown. List and rows both grow at the end,
// which keeps position and row equal.
bool CGroupModel::addGroup(const CHandle<CGroup>& group)
{
    if (group.IsEmpty())
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        if (m_mapStreams.count(group) != 0)
        {
            return false;
        }
        m_mapStreams[group];
        m_vecGroups.push_back(group);
    }
    appendRow(MakeGroupItem(group));
    RegisterWith(group.GetObservable());
    // Entries made before the group was taken (a worker's import) have been notified already.
    OnStreamsCreated(GroupRow(group), group);
    return true;
}

// Adds just the row. The caller must have the stream at the same position in m_mapStreams, or
// GetStream would return another row's stream. Returns null when the index is not a group's.
QStandardItem* CGroupModel::InsertStreamItem(const CHandle<CStream>& stream, int position,
                                             const QModelIndex& groupIndex)
{
    CGroupItem* group = dynamic_cast<CGroupItem*>(itemFromIndex(groupIndex));
    if (group == nullptr)
    {
        return nullptr;
    }
    auto* item = new CStreamItem(stream);
    const QString name = NameOf(stream);
    item->setText(name);
    item->setToolTip(name);
    item->SetOwner(this);
    // Keeps the row inside the group: with offset 0, three children and position 5 it is 3.
    const int row = std::clamp(group->m_nStreamOffset + position, 0, group->rowCount());
    group->insertRow(row, item);
    return item;
}

void CGroupModel::DeleteGroup(const CHandle<CGroup>& group)
{
    // Taken before either side changes, since the same number serves for the row and for the list.
    const int row = GroupRow(group);
    if (row < 0)
    {
        return;
    }
    removeRow(row);
    std::lock_guard<std::mutex> lock(m_listMutex);
    m_vecGroups.erase(m_vecGroups.begin() + row);
    m_mapStreams.erase(group);
}

void CGroupModel::UpdateStream(const CHandle<CStream>& stream)
{
    if (stream.IsEmpty())
    {
        return;
    }
    // Nothing but the emit is done here, as the call can come from the notifying thread;
    // OnStreamEvent does the rest on the model's thread.
    emit SignalStreamEvent(qKestrel::CStreamEvent(stream));
}

// The manager and the groups notify through this one method, which is not told who called. It
// works that out from their states: the manager's first, then each group's.
void CGroupModel::Update()
{
    const int32_t managerState = Manager()->GetState();
    if (managerState == Kestrel::CGroupMgr::STATE_ORDER)
    {
        emit SignalGroupMgrEvent();
        return;
    }
    if (managerState == Kestrel::CGroupMgr::STATE_GROUP_ADDED)
    {
        emit SignalGroupsCreated();
        return;
    }
    std::vector<CHandle<CGroup>> groups;
    {
        std::lock_guard<std::mutex> lock(m_listMutex);
        // A copy is walked because on the model's thread OnGroupEvent runs inside the emit below,
        // where it takes this lock and may erase from m_vecGroups.
        groups = m_vecGroups;
    }
    for (const CHandle<CGroup>& group : groups)
    {
        int state = 0;
        bool deleted = group.IsEmpty();
        if (!deleted)
        {
            try
            {
                state = group->GetState();
            }
            catch (const CHandleException&)
            {
                deleted = true;
            }
        }
        // A deleted group does not end the walk: a group notifying on another thread meanwhile
        // would lose its notification.
        if (deleted || (state >= CGroup::STATE_STREAMS_ADDED && state <= CGroup::STATE_ORDER))
        {
            // A new group state is forwarded only if its value lies between STATE_STREAMS_ADDED
            // and STATE_ORDER, and it needs a case in OnGroupEvent to have an effect.
            emit SignalGroupEvent(qKestrel::CGroupEvent(group));
        }
    }
}

void CGroupModel::OnGroupEvent(const qKestrel::CGroupEvent& event)
{
    const CHandle<CGroup>& group = event.m_handle;
    // Update can report one deletion several times before this slot runs; the first event removes
    // the row, and the others find none and end here.
    const int row = GroupRow(group);
    if (row < 0)
    {
        return;
    }
    if (group.IsEmpty())
    {
        {
            // The list shrinks before the row goes, so slots of rowsRemoved already find the
            // remaining handles at their new rows.
            std::lock_guard<std::mutex> lock(m_listMutex);
            m_vecGroups.erase(m_vecGroups.begin() + row);
            m_mapStreams.erase(group);
        }
        removeRow(row);
        return;
    }
    // The state is the one carried by the event, as a queued event may arrive after the group has
    // entered another.
    switch (event.m_uState)
    {
        case CGroup::STATE_STREAMS_ADDED:
            OnStreamsCreated(row, group);
            break;
        case CGroup::STATE_STREAMS_REMOVED:
            OnStreamsDeleted(row, group);
            break;
        case CGroup::STATE_NAME:
        {
            const QString name = NameOf(group);
            item(row)->setText(name);
            item(row)->setToolTip(name);
            break;
        }
        case CGroup::STATE_ORDER:
            OnStreamsReordered(row, group);
            break;
        default:
            break;
    }
}

void CGroupModel::OnStreamsCreated(int row, const CHandle<CGroup>& group)
{
    std::vector<CHandle<CStream>> entries;
    if (!EntriesOf(group, entries))
    {
        return;
    }
    // Compares the group's present entries with the list and adds the missing ones, so one event
    // covers several additions and a repeated one does nothing. With A, C listed and entries A, B,
    // C, B is missing at k = 1 and goes to position 1, between them.
    for (size_t k = 0; k < entries.size(); ++k)
    {
        int position = 0;
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            StreamList& streams = m_mapStreams[group];
            if (PositionIn(streams, entries[k]) >= 0)
            {
                continue;
            }
            position = static_cast<int>(std::min(k, streams.size()));
            streams.insert(streams.begin() + position, entries[k]);
        }
        // The handle is already listed, so a slot of rowsInserted can ask GetStream for the new
        // row.
        InsertStreamItem(entries[k], position, index(row, 0));
    }
}

void CGroupModel::OnStreamsDeleted(int row, const CHandle<CGroup>& group)
{
    CGroupItem* item = GroupItem(row);
    if (item == nullptr)
    {
        return;
    }
    // Never set back: the entries before it were found live, and after an erase the next one moves
    // into the same place. With A, two emptied handles and D, position 1 is erased twice, then the
    // walk passes D and ends.
    size_t position = 0;
    while (true)
    {
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            StreamList& streams = m_mapStreams[group];
            while (position < streams.size() && !streams[position].IsEmpty())
            {
                ++position;
            }
            if (position >= streams.size())
            {
                return;
            }
            streams.erase(streams.begin() + static_cast<long>(position));
        }
        item->removeRow(item->m_nStreamOffset + static_cast<int>(position));
    }
}

void CGroupModel::OnStreamsReordered(int row, const CHandle<CGroup>& group)
{
    CGroupItem* item = GroupItem(row);
    std::vector<CHandle<CStream>> entries;
    if (item == nullptr || !EntriesOf(group, entries))
    {
        return;
    }
    // From here on the method must reach SignalRowsMoved, because the combo box ignores inserted
    // and removed rows between the two signals.
    emit SignalRowsAboutToMove();
    // Puts entry k at position k, moving just those out of place. From A, B, C to C, A, B takes
    // one move: C goes from 2 to 0, after which A and B are right.
    for (size_t k = 0; k < entries.size(); ++k)
    {
        long from = -1;
        int to = 0;
        {
            std::lock_guard<std::mutex> lock(m_listMutex);
            StreamList& streams = m_mapStreams[group];
            from = PositionIn(streams, entries[k]);
            if (from < 0 || from == static_cast<long>(k))
            {
                continue;
            }
            streams.erase(streams.begin() + from);
            // Measured after the erase, so a k past the end puts the entry last. That can happen
            // when the group has entries the list lacks.
            to = static_cast<int>(std::min(k, streams.size()));
            streams.insert(streams.begin() + to, entries[k]);
        }
        // takeRow hands over the items without deleting them, so the stream item keeps its
        // registration and its address, by which the combo box finds the camera again.
        const QList<QStandardItem*> taken = item->takeRow(item->m_nStreamOffset + static_cast<int>(from));
        item->insertRow(item->m_nStreamOffset + to, taken);
    }
    emit SignalRowsMoved();
}

void CGroupModel::OnGroupMgrEvent()
{
    if (Manager()->GetState() != Kestrel::CGroupMgr::STATE_ORDER)
    {
        return;
    }
    std::vector<CHandle<CGroup>> order;
    Manager()->GetAllGroups(order);
    // Positions count the groups this model shows; the others are skipped.
    emit SignalRowsAboutToMove();
    int to = 0;
    for (const CHandle<CGroup>& group : order)
    {
        // Groups already placed lie before position to, so from is never smaller than to. With A,
        // B shown and the order X, B, A, X is skipped, B moves from 1 to 0, and A is then at 1,
        // where it belongs.
        const int from = GroupRow(group);
        if (from < 0)
        {
            continue;
        }
        if (from != to)
        {
            {
                std::lock_guard<std::mutex> lock(m_listMutex);
                m_vecGroups.erase(m_vecGroups.begin() + from);
                m_vecGroups.insert(m_vecGroups.begin() + to, group);
            }
            // The row moves with its children; the camera list stays the one the rows show.
            const QList<QStandardItem*> taken = takeRow(from);
            insertRow(to, taken);
        }
        ++to;
    }
    emit SignalRowsMoved();
}

void CGroupModel::OnGroupsCreated()
{
    std::vector<CHandle<CGroup>> all;
    Manager()->GetAllGroups(all);
    // The whole set is compared, so one event brings in several new groups. They go to the end of
    // the rows, whatever their place in the manager's order.
    for (const CHandle<CGroup>& group : all)
    {
        if (GroupRow(group) < 0)
        {
            addGroup(group);
        }
    }
}

void CGroupModel::OnStreamEvent(const qKestrel::CStreamEvent& event)
{
    // Looked up by handle when the event arrives, as rows may have moved since it was sent; a
    // stream no longer listed is ignored.
    const QModelIndex row = GetStreamIndex(event.m_handle);
    auto* item = row.isValid() ? dynamic_cast<CStreamItem*>(itemFromIndex(row)) : nullptr;
    if (item == nullptr)
    {
        return;
    }
    switch (event.m_uState)
    {
        case CStream::STATE_ENABLE:
            // An item with a hot spot gets the map mark instead of the camera picture, and no
            // SignalUpdateStreamIcon is sent for it.
            if (item->m_hHotSpot.IsEmpty())
            {
                item->setIcon(QIcon(QString::fromLatin1(kCameraIcon)));
                // Sent after the icon is set, so a directly connected slot can replace it.
                emit SignalUpdateStreamIcon(item);
            }
            else
            {
                item->setIcon(QIcon(QString::fromLatin1(kMapMarkIcon)));
            }
            break;
        case CStream::STATE_DISABLE:
            item->setIcon(QIcon(QString::fromLatin1(kCameraOffIcon)));
            break;
        case CStream::STATE_REMOVE:
            // Only announces the removal; the row itself goes in OnStreamsDeleted, once the handle
            // is empty. The row number is the model's, with the offset included.
            emit StreamsAboutToBeRemoved(row.parent(), row.row());
            break;
        case CStream::STATE_NAME:
        {
            // The stream can be deleted while the event waits; the row then keeps its last name
            // instead of turning blank.
            if (event.m_handle.IsEmpty())
            {
                break;
            }
            const QString name = NameOf(event.m_handle);
            item->setText(name);
            item->setToolTip(name);
            break;
        }
        default:
            break;
    }
}
