#pragma once
// The shared model of the camera groups: one top-level row per group of the group manager, under
// it one row per camera entry of the group, both in the core's order (never sorted). It follows
// the manager, every group and (through each camera row) every entry. The base of the live-view,
// e-map and playback group models.
//
// Rows under a group: m_nStreamOffset rows of other kinds first (the e-map model's map row), then
// the camera rows in the order of the group's camera list, then the nodes a subclass appends.
// Camera position p is child row m_nStreamOffset + p; every lookup converts between the two.
//
// Threads: the model lives on the GUI thread, which alone changes rows, items and the two lists.
// Update (of the model and of each CStreamItem) runs on whatever thread notified; it reads states
// and handles and emits, changing nothing. It walks a copy of the group list taken under
// m_listMutex, which guards m_vecGroups and m_mapStreams; the GUI thread holds it only while it
// changes them, never across a registration or a core call. The signals reach the slots with
// automatic connections: queued from a worker thread, at once on the GUI thread. OnGroupMgrEvent
// reads the group manager's state in the slot, so a reorder is followed only when ChangeOrder runs
// on the GUI thread (the screens' case); from a worker thread the rows keep their old order.

#include <QModelIndex>
#include <QStandardItem>
#include <QStandardItemModel>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "Emap.h"
#include "Group.h"
#include "Handle.h"
#include "ItemType.h"
#include "Observer.h"
#include "Stream.h"
#include "UiEvent.h"

class QTreeView;
class CGroupModel;

class CGroupItem : public QStandardItem
{
public:
    explicit CGroupItem(const Kestrel::CHandle<Kestrel::CGroup>& group);
    ~CGroupItem() override;

    const Kestrel::CHandle<Kestrel::CGroup>& GetHGroup() const { return m_hGroup; }

    // Rows of other kinds above the cameras.
    int m_nStreamOffset = 0;

private:
    const Kestrel::CHandle<Kestrel::CGroup> m_hGroup;
};

// Observes its camera entry from construction to destruction.
class CStreamItem : public QStandardItem, public Kestrel::CObserver
{
public:
    explicit CStreamItem(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // Leaves the entry first, waiting for an Update in progress on another thread.
    ~CStreamItem() override;

    const Kestrel::CHandle<Kestrel::CStream>& GetHStream() const { return m_hStream; }

    // Any thread: hands the entry's notification to the model that shows the item.
    void Update() override;

    // The model that shows the item (set by CGroupModel::InsertStreamItem); read by Update.
    void SetOwner(CGroupModel* model) { m_pOwner.store(model); }
    // GUI thread: leaves the entry (waiting for an Update in progress) and forgets the model.
    void Detach();

    // Set by the e-map model while the camera stands on a map.
    Kestrel::CHandle<Kestrel::CHotSpot> m_hHotSpot;

private:
    const Kestrel::CHandle<Kestrel::CStream> m_hStream;
    std::atomic<CGroupModel*> m_pOwner{nullptr};
};

class CGroupModel : public QStandardItemModel, public Kestrel::CObserver
{
    Q_OBJECT

public:
    // The view is the Qt parent (the registry gives none).
    explicit CGroupModel(QTreeView* parent = nullptr);
    ~CGroupModel() override;

    // Lookups (GUI thread). Rows are model rows; out of range gives empty handles, 0 or invalid.
    Kestrel::CHandle<Kestrel::CGroup> GetGroup(int row) const;
    int GroupCount() const;
    // The camera at child row `row` (position row - m_nStreamOffset).
    Kestrel::CHandle<Kestrel::CStream> GetStream(int groupRow, int row) const;
    int GetStreamCount(int groupRow) const;
    std::vector<Kestrel::CHandle<Kestrel::CStream>> GetStreams(int groupRow) const;
    // The first camera row that shows the entry, groups in row order.
    QModelIndex GetStreamIndex(const Kestrel::CHandle<Kestrel::CStream>& stream) const;
    // Every camera's stored key, groups and cameras in order; empty handles skipped.
    std::vector<unsigned int> GetAllStreamsLsh() const;
    bool GetItemType(const QModelIndex& index, qKestrel::ItemType& type);
    // The index itself for a top-level index, else its parent.
    QModelIndex GetGroupIndex(const QModelIndex& index) const;
    QModelIndex GetGroupIndex(const Kestrel::CHandle<Kestrel::CGroup>& group) const;
    // By the index's row number only.
    Kestrel::CHandle<Kestrel::CGroup> GetHGroupByIndex(const QModelIndex& index) const;
    Kestrel::CHandle<Kestrel::CStream> GetHStreamByIndex(const QModelIndex& index) const;
    bool IsGroupWorking(const Kestrel::CHandle<Kestrel::CGroup>& group) const;
    bool IsStreamWorking(const Kestrel::CHandle<Kestrel::CStream>& stream) const;

    // A group a screen created: appended as the last row, without cameras. False for an empty
    // handle or a group already shown.
    virtual bool addGroup(const Kestrel::CHandle<Kestrel::CGroup>& group);
    // Shows the entry at camera position `position` of the group of groupIndex; the callers keep
    // the camera lists.
    virtual QStandardItem* InsertStreamItem(const Kestrel::CHandle<Kestrel::CStream>& stream, int position,
                                            const QModelIndex& groupIndex);
    // Any thread: see the header comment.
    void Update() override;

    // Before a screen deletes the group in the core: its row goes first (the group is still
    // listed while the removal signals run), then its entries in the lists.
    void DeleteGroup(const Kestrel::CHandle<Kestrel::CGroup>& group);
    // Any thread (a camera row's Update): emits SignalStreamEvent for a live entry.
    void UpdateStream(const Kestrel::CHandle<Kestrel::CStream>& stream);

signals:
    // The camera row (parent, row) is about to go: its entry or channel is being deleted.
    void StreamsAboutToBeRemoved(const QModelIndex& parent, int row);
    void SignalGroupEvent(const qKestrel::CGroupEvent& event);
    void SignalGroupMgrEvent();
    // The group manager made a group (queued to OnGroupsCreated).
    void SignalGroupsCreated();
    void SignalStreamEvent(const qKestrel::CStreamEvent& event);
    // A camera came online and got its normal icon back.
    void SignalUpdateStreamIcon(QStandardItem* item);
    // Around a reorder of groups or of a group's cameras: rows are taken out and put back in
    // between, the same items at their new places.
    void SignalRowsAboutToMove();
    void SignalRowsMoved();

public slots:
    void OnGroupEvent(const qKestrel::CGroupEvent& event);
    void OnStreamEvent(const qKestrel::CStreamEvent& event);
    void OnGroupMgrEvent();
    // Takes the manager's groups this model does not show yet (made through the core, not by a
    // screen, which adds its new group itself at once).
    void OnGroupsCreated();

protected:
    CGroupItem* GroupItem(int row) const;
    // The group's row, by link identity; -1 when not shown.
    int GroupRow(const Kestrel::CHandle<Kestrel::CGroup>& group) const;

private:
    typedef std::vector<Kestrel::CHandle<Kestrel::CStream>> StreamList;

    CGroupItem* MakeGroupItem(const Kestrel::CHandle<Kestrel::CGroup>& group) const;
    void OnStreamsCreated(int row, const Kestrel::CHandle<Kestrel::CGroup>& group);
    void OnStreamsDeleted(int row, const Kestrel::CHandle<Kestrel::CGroup>& group);
    void OnStreamsReordered(int row, const Kestrel::CHandle<Kestrel::CGroup>& group);
    // The group's camera list; null when the group has none.
    const StreamList* StreamsOf(const Kestrel::CHandle<Kestrel::CGroup>& group) const;

    std::vector<Kestrel::CHandle<Kestrel::CGroup>> m_vecGroups;            // guarded by m_listMutex
    std::map<Kestrel::CHandle<Kestrel::CGroup>, StreamList> m_mapStreams;  // guarded by m_listMutex
    mutable std::mutex m_listMutex;
};
