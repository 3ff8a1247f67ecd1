/*
 * Holds the e-maps of all camera groups in one list and keeps that list in line with the groups.
 * InitEmapMgr fills it from the database, CreateEmap and Delete change list and rows together
 * under the exclusive lock, and UninitEmapMgr empties it without touching rows. Each listed map
 * goes with a registration on its group's handle, so that Update is called when the group is
 * deleted and can drop the map. Lists are copied or swapped out under m_lock, while registrations
 * change and maps are destroyed after it is released.
 */
#include "EmapMgr.h"

#include <algorithm>

#include <boost/thread/locks.hpp>

#include "BaseProcess.h"
#include "CascadeRows.h"
#include "GroupMgr.h"
#include "LogService.h"
#include "Singleton.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

// Called without m_lock: waits for the calls in flight on the map.
void Destroy(CRelinkableHandle<CEmap>& owner)
{
    try
    {
        owner.UnlinkAndDelete();
    }
    catch (const CError&)
    {
        // an observer of the link failed; the map went all the same
    }
}
}  // namespace

// If UninitEmapMgr has already run, the list is empty and this second call does nothing.
CEmapMgr::~CEmapMgr()
{
    UninitEmapMgr();
}

// Appends to the list without clearing it, so a second run needs UninitEmapMgr in between or each
// map would be listed twice. The group manager must already hold its groups, otherwise FindGroup
// finds none and the maps are skipped.
void CEmapMgr::InitEmapMgr()
{
    std::vector<tagEmapData> rows;
    CEmapDataProcess::SelectAll(rows);
    CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    std::vector<CHandle<CGroup>> observed;
    {
        WriteLock lock(m_lock);
        for (const tagEmapData& row : rows)
        {
            CHandle<CGroup> group = groups->FindGroup(row.GroupLSH);
            if (group.IsEmpty())
            {
                // A group that is not found may still have its row, so the table decides. The
                // map's rows are deleted only when the group's row is confirmed gone; otherwise
                // they wait for the next load.
                const bool gone = CCascadeRows::IsRowGone("TInfo_Group", row.GroupLSH);
                WriteLog(LOG_ERR, __FILE__, __LINE__, "e-map %u skipped, group %u not found%s", row.LSH, row.GroupLSH,
                         gone ? "; its rows are deleted" : "");
                if (gone)
                {
                    CCascadeRows::DeleteEmap(row.LSH, true);
                }
                continue;
            }
            m_vecEmaps.push_back(CRelinkableHandle<CEmap>(new CEmap(row, group), true));
            // Groups are collected here and registered after the block, because registering under
            // m_lock could deadlock with a group that is notifying and waits for the lock in
            // Update.
            observed.push_back(group);
        }
    }
    for (const CHandle<CGroup>& group : observed)
    {
        RegisterWith(group.GetObservable());
    }
}

void CEmapMgr::UninitEmapMgr()
{
    std::vector<CRelinkableHandle<CEmap>> emaps;
    {
        WriteLock lock(m_lock);
        // After the swap an Update on another thread sees an empty list and returns, so it cannot
        // pick up a map that is being destroyed below.
        emaps.swap(m_vecEmaps);
    }
    for (CRelinkableHandle<CEmap>& emap : emaps)
    {
        // The group's handle is read from the map, so this has to precede Destroy.
        UnregisterWith(emap.CurrentLink()->GetGroup().GetObservable());
        Destroy(emap);
    }
}

// Finds an existing map first under the shared lock and again under the exclusive one, which keeps
// it at one map per group when two threads create at once. For an existing map mapFilePath is
// ignored. The new map takes the group's name, cut to kNameLength. An empty result means an empty
// or deleted group, or a failed insert.
CHandle<CEmap> CEmapMgr::CreateEmap(const CHandle<CGroup>& group, const std::string& mapFilePath)
{
    CHandle<CEmap> existing = FindEmap(group);
    if (!existing.IsEmpty() || group.IsEmpty())
    {
        return existing;
    }
    tagEmapData record;
    try
    {
        const tagGroupData data = group->GetGroupData();
        CopyToField(record.Name, std::string(data.Name).substr(0, CEmap::kNameLength));
        record.GroupLSH = data.LSH;
    }
    catch (const CHandleException&)
    {
        return CHandle<CEmap>();
    }
    CopyToField(record.MapFilePath, mapFilePath.substr(0, CEmap::kPathLength));
    // Registered before the map is listed, so that a deletion of the group meanwhile is heard.
    RegisterWith(group.GetObservable());
    CRelinkableHandle<CEmap> created;
    {
        WriteLock lock(m_lock);
        for (const CRelinkableHandle<CEmap>& emap : m_vecEmaps)
        {
            if (emap.CurrentLink()->GetGroup() == group)
            {
                existing = emap;
                break;
            }
        }
        if (existing.IsEmpty())
        {
            CEmapDataProcess::InsertInto(record);
            // The key is still the no-row value if the insert failed; then nothing is listed, and
            // the registration made above is taken back below.
            if (record.LSH != static_cast<uint32_t>(-1))
            {
                created = CRelinkableHandle<CEmap>(new CEmap(record, group), true);
                m_vecEmaps.push_back(created);
            }
        }
    }
    if (created.IsEmpty())
    {
        UnregisterWith(group.GetObservable());
        return existing;
    }
    return created;
}

CHandle<CEmap> CEmapMgr::FindEmap(const CHandle<CGroup>& group) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CEmap>& emap : m_vecEmaps)
    {
        if (emap.CurrentLink()->GetGroup() == group)
        {
            return emap;
        }
    }
    return CHandle<CEmap>();
}

CHandle<CEmap> CEmapMgr::FindEmap(unsigned int LSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CEmap>& emap : m_vecEmaps)
    {
        if (emap.CurrentLink()->GetLSH() == LSH)
        {
            return emap;
        }
    }
    return CHandle<CEmap>();
}

// Gives a snapshot of handles that replaces the vector's contents; a map deleted later leaves its
// handle empty.
void CEmapMgr::GetAllEmaps(std::vector<CHandle<CEmap>>& emaps) const
{
    ReadLock lock(m_lock);
    emaps.assign(m_vecEmaps.begin(), m_vecEmaps.end());
}

void CEmapMgr::Delete(const CHandle<CEmap>& target)
{
    CRelinkableHandle<CEmap> owner;
    {
        WriteLock lock(m_lock);
        auto it = std::find(m_vecEmaps.begin(), m_vecEmaps.end(), target);
        if (it == m_vecEmaps.end())
        {
            return;
        }
        // This copy of the owning handle outlives the list entry and is what the map is destroyed
        // through after the lock is released.
        owner = *it;
        // Rows go before the list entry, both under the lock, so a CreateEmap for the same group
        // cannot insert a new row until the old one is deleted.
        CCascadeRows::DeleteEmap(owner.CurrentLink()->GetLSH(), false);
        m_vecEmaps.erase(it);
    }
    UnregisterWith(owner.CurrentLink()->GetGroup().GetObservable());
    Destroy(owner);
}

// The maps leave memory first, then the three tables are cleared in one transaction. Commit is
// reached only if none of the deletions throws; the list is already empty by then in either case.
void CEmapMgr::DeleteAll()
{
    UninitEmapMgr();
    CDBTransaction transaction;
    CHotSpotDataProcess::DeleteAll();
    CHotZoneDataProcess::DeleteAll();
    CEmapDataProcess::DeleteAll();
    transaction.Commit();
}

void CEmapMgr::Update()
{
    // Runs inside the group's notification: no registration changes here.
    auto isGone = [](const CRelinkableHandle<CEmap>& emap) { return emap.CurrentLink()->GetGroup().IsEmpty(); };
    {
        // Groups notify for more than deletion, so the frequent case of no lost group is settled
        // under the shared lock. The exclusive pass below tests each map again, as the list may
        // have changed in between.
        ReadLock lock(m_lock);
        if (std::none_of(m_vecEmaps.begin(), m_vecEmaps.end(), isGone))
        {
            return;
        }
    }
    std::vector<CRelinkableHandle<CEmap>> dropped;
    std::vector<CHandle<CEmap>> remaining;
    {
        WriteLock lock(m_lock);
        auto keep = std::stable_partition(m_vecEmaps.begin(), m_vecEmaps.end(),
                                          [&](const CRelinkableHandle<CEmap>& emap) { return !isGone(emap); });
        dropped.assign(keep, m_vecEmaps.end());
        m_vecEmaps.erase(keep, m_vecEmaps.end());
        // Handles to the surviving maps are copied so that DropHotZonesTo, which notifies
        // observers, runs without m_lock.
        remaining.assign(m_vecEmaps.begin(), m_vecEmaps.end());
    }
    for (CRelinkableHandle<CEmap>& emap : dropped)
    {
        // The key is read before Destroy frees the map, and is then used to find the zones leading
        // to it: if map 7 goes while 3 and 9 remain, both drop their zones associated with 7.
        const uint32_t key = emap.CurrentLink()->GetLSH();
        Destroy(emap);
        for (const CHandle<CEmap>& other : remaining)
        {
            // A surviving map may be deleted by another thread after the copy was made. Its handle
            // then fails, and the loop goes on with the next map.
            try
            {
                other->DropHotZonesTo(key);
            }
            catch (const CHandleException&)
            {
            }
        }
    }
}
}  // namespace Kestrel
