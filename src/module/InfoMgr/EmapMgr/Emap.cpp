/*
 * Keeps one e-map's record, hot spots and hot zones in step with their database rows. Setters
 * compare the new value with the stored one and write the row only on a difference, while the lock
 * that guards the record is still held. Creation inserts the row first and lists the object only
 * if the insert gave it a key; removal by a caller deletes the row and the list entry under the
 * exclusive lock, then destroys the object and notifies with the lock released. Update and
 * DropHotZonesTo instead work in memory only and leave the rows alone. Where both locks are
 * needed, m_lock is taken first and the record's own mutex inside it.
 */
#include "Emap.h"

#include <algorithm>
#include <cmath>

#include <boost/thread/locks.hpp>

#include "CascadeRows.h"
#include "LogService.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

// The key 4294967295 marks a record without a row: after an insert it is read as a failed insert,
// and no object is made for it.
const uint32_t kNone = static_cast<uint32_t>(-1);

// The pointer is fetched while the link still holds it, because Unlink empties the handles.
// Handles are emptied before the object is deleted, so nobody can obtain the object from a handle
// once it is freed. An empty owner ends in deleting a null pointer, which does nothing.
template <typename T>
void Destroy(CRelinkableHandle<T>& owner)
{
    T* object = owner.IsEmpty() ? nullptr : owner.CurrentLink();
    try
    {
        owner.Unlink();
    }
    catch (const CError&)
    {
        // an observer of the link failed; the object goes all the same
    }
    delete object;
}

// Takes no lock of its own: the caller holds m_lock, and the position is valid only as long as it
// does. The -1 for an absent handle must be tested before a cast to size_t, which would turn it
// into a huge index.
template <typename T>
long IndexOf(const std::vector<CRelinkableHandle<T>>& list, const CHandle<T>& handle)
{
    auto it = std::find(list.begin(), list.end(), handle);
    return it == list.end() ? -1 : static_cast<long>(it - list.begin());
}

// Shared by the hot spot and the hot zone: the record's presentation fields.
template <typename Record, typename Write>
bool SetRecordName(OSAL_Mutex& mutex, Record& record, const std::string& name, Write write)
{
    // An empty name is the only input refused; a name equal to the stored one still returns true,
    // without a write.
    if (name.empty())
    {
        return false;
    }
    // The cut comes before the comparison, so a 70-character name whose first 64 characters equal
    // the stored name causes no write.
    const std::string wanted = name.substr(0, 64);
    OSAL_MutexGuard lock(mutex);
    if (wanted != record.Name)
    {
        // Changing and writing under one lock keeps the order of the row writes the same as the
        // order of the changes in memory, so two threads cannot leave an older value in the row.
        CopyToField(record.Name, wanted);
        write(record);
    }
    return true;
}

// Value is deduced both from the member pointer and from the argument, and the two must agree
// exactly. This is why the callers cast, for example to uint32_t for Color and to int32_t for
// PicIndex.
template <typename Record, typename Value, typename Write>
void SetRecordValue(OSAL_Mutex& mutex, Record& record, Value Record::*field, Value value, Write write)
{
    OSAL_MutexGuard lock(mutex);
    if (record.*field != value)
    {
        record.*field = value;
        write(record);
    }
}

template <typename Record, typename Write>
void SetRecordPosition(OSAL_Mutex& mutex, Record& record, int x, int y, Write write)
{
    OSAL_MutexGuard lock(mutex);
    // Both coordinates are compared and written together, so a move costs one row write and a
    // reader that locks the record cannot see a new x with an old y.
    if (record.XPos != x || record.YPos != y)
    {
        record.XPos = x;
        record.YPos = y;
        write(record);
    }
}

// For removals made inside another subject's notification: an observer's failure stops nothing.
void NotifyQuietly(CObservableEmap& emap, CObservableEmap::StateType state)
{
    // Only CError is swallowed; an exception of another type still leaves the function.
    try
    {
        emap.NotifyObservers(state);
    }
    catch (const CError&)
    {
    }
}

void WriteSpot(const tagHotSpotData& record)
{
    CHotSpotDataProcess::Update(record);
}
void WriteZone(const tagHotZoneData& record)
{
    CHotZoneDataProcess::Update(record);
}
}  // namespace

// ---- CHotSpot ----------------------------------------------------------------------------------

CHotSpot::CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& stream)
    : m_struHotSpotData(data), m_hStream(stream)
{
}

bool CHotSpot::SetName(const std::string& name)
{
    return SetRecordName(m_mutex, m_struHotSpotData, name, WriteSpot);
}

void CHotSpot::SetPosition(int x, int y)
{
    SetRecordPosition(m_mutex, m_struHotSpotData, x, y, WriteSpot);
}

bool CHotSpot::SetColor(unsigned int argb)
{
    // The result is true whether or not the colour differed, so a caller cannot tell from it that
    // a row was written.
    SetRecordValue(m_mutex, m_struHotSpotData, &tagHotSpotData::Color, static_cast<uint32_t>(argb), WriteSpot);
    return true;
}

bool CHotSpot::SetPicIndex(int index)
{
    SetRecordValue(m_mutex, m_struHotSpotData, &tagHotSpotData::PicIndex, static_cast<int32_t>(index), WriteSpot);
    return true;
}

// Returns a copy taken under the mutex, so the fields belong together even if a setter runs right
// after. The copy does not follow later changes.
tagHotSpotData CHotSpot::GetHotSpotData() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struHotSpotData;
}

uint32_t CHotSpot::GetLSH() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struHotSpotData.LSH;
}

// ---- CHotZone ----------------------------------------------------------------------------------

CHotZone::CHotZone(const tagHotZoneData& data) : m_struHotZoneData(data) {}

bool CHotZone::SetName(const std::string& name)
{
    return SetRecordName(m_mutex, m_struHotZoneData, name, WriteZone);
}

void CHotZone::SetPosition(int x, int y)
{
    SetRecordPosition(m_mutex, m_struHotZoneData, x, y, WriteZone);
}

bool CHotZone::SetColor(unsigned int argb)
{
    SetRecordValue(m_mutex, m_struHotZoneData, &tagHotZoneData::Color, static_cast<uint32_t>(argb), WriteZone);
    return true;
}

bool CHotZone::SetPicIndex(int index)
{
    SetRecordValue(m_mutex, m_struHotZoneData, &tagHotZoneData::PicIndex, static_cast<int32_t>(index), WriteZone);
    return true;
}

tagHotZoneData CHotZone::GetHotZoneData() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struHotZoneData;
}

uint32_t CHotZone::GetLSH() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struHotZoneData.LSH;
}

// DropHotZonesTo calls this while it holds m_lock. Code that holds a zone's mutex must therefore
// not go on to take m_lock, or the two orders could deadlock.
uint32_t CHotZone::GetAssociatedEmapLSH() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struHotZoneData.AssociatedEMapLSH;
}

// ---- CEmap -------------------------------------------------------------------------------------

CEmap::CEmap(const tagEmapData& data, const CHandle<CGroup>& group) : m_struEmapData(data), m_hGroup(group)
{
    std::vector<tagHotSpotData> spots;
    CHotSpotDataProcess::SelectByEMapLSH(spots, m_struEmapData.LSH);
    for (const tagHotSpotData& row : spots)
    {
        CHandle<CStream> stream = m_hGroup->FindStream(row.StreamLSH);
        if (stream.IsEmpty())
        {
            // Missing from the group is not proof of deletion, so the table itself is asked. Only
            // a confirmed deletion removes the hot spot's row; otherwise the row stays and is
            // tried again at the next load.
            const bool gone = CCascadeRows::IsRowGone("TInfo_Stream", row.StreamLSH);
            WriteLog(LOG_ERR, __FILE__, __LINE__, "e-map %u: hot spot %u skipped, camera entry %u not found%s",
                     m_struEmapData.LSH, row.LSH, row.StreamLSH, gone ? "; its row is deleted" : "");
            if (gone)
            {
                CHotSpotDataProcess::Delete(row.LSH);
            }
            continue;
        }
        // Registration precedes listing here as well, so that Update is called when the entry goes
        // away.
        RegisterWith(stream.GetObservable());
        m_vecHotSpots.push_back(CRelinkableHandle<CHotSpot>(new CHotSpot(row, stream), true));
    }
    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, m_struEmapData.LSH);
    for (const tagHotZoneData& row : zones)
    {
        // Zones are listed without a check that the map they lead to exists, and nothing is
        // registered for them: their removal comes through DelHotZone or DropHotZonesTo.
        m_vecHotZones.push_back(CRelinkableHandle<CHotZone>(new CHotZone(row), true));
    }
}

// The lists are swapped out under the lock and worked through without it, since unregistering must
// not happen while it is held. An Update that arrives in between finds empty lists and returns at
// once. Spots retired by Update are not in these lists; m_vecRetired frees them when the members
// are destroyed.
CEmap::~CEmap()
{
    std::vector<CRelinkableHandle<CHotSpot>> spots;
    std::vector<CRelinkableHandle<CHotZone>> zones;
    {
        WriteLock lock(m_lock);
        spots.swap(m_vecHotSpots);
        zones.swap(m_vecHotZones);
    }
    for (CRelinkableHandle<CHotSpot>& spot : spots)
    {
        // Must come before Destroy, because the entry's handle is read from the spot itself.
        UnregisterWith(spot.CurrentLink()->GetStream().GetObservable());
        Destroy(spot);
    }
    for (CRelinkableHandle<CHotZone>& zone : zones)
    {
        Destroy(zone);
    }
}

// Takes no lock: the setters call it with m_lock held exclusively, and taking m_lock again here
// would deadlock.
void CEmap::WriteRow() const
{
    CEmapDataProcess::Update(m_struEmapData);
}

// Follows the same cut and compare rule as the record names, but also tells the observers. An
// unchanged name returns true without a notification; the inner block ends before NotifyObservers
// so that observers can read the map, which needs m_lock.
bool CEmap::SetName(const std::string& name)
{
    if (name.empty())
    {
        return false;
    }
    const std::string wanted = name.substr(0, kNameLength);
    {
        WriteLock lock(m_lock);
        if (wanted == m_struEmapData.Name)
        {
            return true;
        }
        CopyToField(m_struEmapData.Name, wanted);
        WriteRow();
    }
    NotifyObservers(STATE_NAME);
    return true;
}

bool CEmap::SetFilePath(const std::string& path)
{
    if (path.empty())
    {
        return false;
    }
    const std::string wanted = path.substr(0, kPathLength);
    WriteLock lock(m_lock);
    if (wanted != m_struEmapData.MapFilePath)
    {
        CopyToField(m_struEmapData.MapFilePath, wanted);
        WriteRow();
    }
    return true;
}

void CEmap::SetViewPos(int x, int y)
{
    WriteLock lock(m_lock);
    if (m_struEmapData.ViewXPos != x || m_struEmapData.ViewYPos != y)
    {
        m_struEmapData.ViewXPos = x;
        m_struEmapData.ViewYPos = y;
        WriteRow();
    }
}

void CEmap::SetIsLockScale(bool locked)
{
    WriteLock lock(m_lock);
    if (m_struEmapData.IsLockScale != locked)
    {
        m_struEmapData.IsLockScale = locked;
        WriteRow();
    }
}

void CEmap::SetScale(double scale)
{
    WriteLock lock(m_lock);
    // Differences up to 1e-10 count as equal, so rounding noise causes no write: going from 1.0 to
    // 1.00000000001 is ignored, going from 1.0 to 1.5 is stored. A NaN makes the comparison false
    // and is ignored too.
    if (std::fabs(m_struEmapData.Scale - scale) > 1e-10)
    {
        m_struEmapData.Scale = scale;
        WriteRow();
    }
}

// Looks for an existing spot twice: first under the shared lock, which settles the common case
// cheaply, then again under the exclusive lock, because another thread may have added one in
// between. An empty result means that the entry was empty or vanished, or that the insert failed.
CHandle<CHotSpot> CEmap::CreateHotSpot(const CHandle<CStream>& stream)
{
    CHandle<CHotSpot> existing = FindHotSpot(stream);
    if (!existing.IsEmpty() || stream.IsEmpty())
    {
        return existing;
    }
    tagHotSpotData record;
    // The entry can be deleted after the check above, so a handle that fails here is an expected
    // outcome and not an error to pass on.
    try
    {
        const tagStreamData entry = stream->GetStreamData();
        CopyToField(record.Name, std::string(entry.Name).substr(0, CHotSpot::kNameLength));
        record.StreamLSH = entry.LSH;
    }
    catch (const CHandleException&)
    {
        return CHandle<CHotSpot>();
    }
    // Registered before the spot is listed, so that a deletion of the entry meanwhile is heard.
    RegisterWith(stream.GetObservable());
    CRelinkableHandle<CHotSpot> created;
    {
        WriteLock lock(m_lock);
        for (const CRelinkableHandle<CHotSpot>& spot : m_vecHotSpots)
        {
            if (spot.CurrentLink()->GetStream() == stream)
            {
                existing = spot;
                break;
            }
        }
        if (existing.IsEmpty())
        {
            // The key of the map is read here because m_struEmapData may only be touched under
            // m_lock.
            record.EmapLSH = m_struEmapData.LSH;
            CHotSpotDataProcess::InsertInto(record);
            if (record.LSH != kNone)
            {
                created = CRelinkableHandle<CHotSpot>(new CHotSpot(record, stream), true);
                m_vecHotSpots.push_back(created);
            }
        }
    }
    if (created.IsEmpty())
    {
        UnregisterWith(stream.GetObservable());
        return existing;
    }
    // The notification publishes the address of this handle for GetNotifyHotSpot, so the handle
    // has to stay alive until NotifyObservers returns.
    const CHandle<CHotSpot> result = created;
    NotifyObservers(STATE_HOTSPOT_ADDED, result);
    return result;
}

CHandle<CHotSpot> CEmap::FindHotSpot(const CHandle<CStream>& stream) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CHotSpot>& spot : m_vecHotSpots)
    {
        if (spot.CurrentLink()->GetStream() == stream)
        {
            return spot;
        }
    }
    return CHandle<CHotSpot>();
}

CHandle<CHotSpot> CEmap::FindHotSpot(unsigned int LSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CHotSpot>& spot : m_vecHotSpots)
    {
        if (spot.CurrentLink()->GetLSH() == LSH)
        {
            return spot;
        }
    }
    return CHandle<CHotSpot>();
}

// Replaces whatever the vector held. The handles are a snapshot: a spot removed afterwards leaves
// its handle empty, so check a handle before use.
void CEmap::GetAllHotSpots(std::vector<CHandle<CHotSpot>>& spots) const
{
    ReadLock lock(m_lock);
    spots.assign(m_vecHotSpots.begin(), m_vecHotSpots.end());
}

void CEmap::GetAllHotZones(std::vector<CHandle<CHotZone>>& zones) const
{
    ReadLock lock(m_lock);
    zones.assign(m_vecHotZones.begin(), m_vecHotZones.end());
}

// The position may shift as soon as the lock is released; to remove a known spot, the Delete
// overload that takes a handle looks it up and removes it under one lock.
long CEmap::FindHotSpotIndex(const CHandle<CHotSpot>& spot) const
{
    ReadLock lock(m_lock);
    return IndexOf(m_vecHotSpots, spot);
}

long CEmap::FindHotZoneIndex(const CHandle<CHotZone>& zone) const
{
    ReadLock lock(m_lock);
    return IndexOf(m_vecHotZones, zone);
}

CRelinkableHandle<CHotSpot> CEmap::TakeHotSpot(size_t index)
{
    if (index >= m_vecHotSpots.size())
    {
        return CRelinkableHandle<CHotSpot>();
    }
    CRelinkableHandle<CHotSpot> spot = m_vecHotSpots[index];
    // The row goes first, so if this call throws, the spot is still listed and memory still
    // matches the table.
    CHotSpotDataProcess::Delete(spot.CurrentLink()->GetLSH());
    m_vecHotSpots.erase(m_vecHotSpots.begin() + static_cast<long>(index));
    return spot;
}

// Called with m_lock released. The observers are told last, when the spot has left the list and
// its handles are empty. An empty argument, from a bad index or an unknown handle, does nothing
// and notifies nobody.
void CEmap::FinishHotSpotRemoval(CRelinkableHandle<CHotSpot>& spot)
{
    if (spot.IsEmpty())
    {
        return;
    }
    UnregisterWith(spot.CurrentLink()->GetStream().GetObservable());
    Destroy(spot);
    NotifyObservers(STATE_HOTSPOT_REMOVED);
}

// The index counts in list order and later spots move down: after deleting index 1 of three, the
// former index 2 is index 1.
void CEmap::Delete(unsigned long index)
{
    CRelinkableHandle<CHotSpot> spot;
    {
        WriteLock lock(m_lock);
        spot = TakeHotSpot(index);
    }
    FinishHotSpotRemoval(spot);
}

void CEmap::Delete(const CHandle<CHotSpot>& target)
{
    CRelinkableHandle<CHotSpot> spot;
    {
        WriteLock lock(m_lock);
        const long index = IndexOf(m_vecHotSpots, target);
        if (index >= 0)
        {
            spot = TakeHotSpot(static_cast<size_t>(index));
        }
    }
    FinishHotSpotRemoval(spot);
}

// Unlike CreateHotSpot it looks for no existing zone, so two calls with the same target make two
// zones. An empty name is accepted here, although SetName refuses one.
CHandle<CHotZone> CEmap::CreateHotZone(const std::string& name, int x, int y, unsigned int color, int picIndex,
                                       unsigned int associatedEmapLSH)
{
    CRelinkableHandle<CHotZone> created;
    {
        WriteLock lock(m_lock);
        tagHotZoneData record;
        CopyToField(record.Name, name.substr(0, CHotZone::kNameLength));
        record.XPos = x;
        record.YPos = y;
        record.Color = color;
        record.PicIndex = picIndex;
        record.LocationEMapLSH = m_struEmapData.LSH;
        record.AssociatedEMapLSH = associatedEmapLSH;
        CHotZoneDataProcess::InsertInto(record);
        if (record.LSH == kNone)
        {
            // Leaving here releases the lock through its destructor; nothing was listed and nobody
            // is notified.
            return CHandle<CHotZone>();
        }
        created = CRelinkableHandle<CHotZone>(new CHotZone(record), true);
        m_vecHotZones.push_back(created);
    }
    const CHandle<CHotZone> result = created;
    NotifyObservers(STATE_HOTZONE_ADDED, result);
    return result;
}

CRelinkableHandle<CHotZone> CEmap::TakeHotZone(size_t index)
{
    if (index >= m_vecHotZones.size())
    {
        return CRelinkableHandle<CHotZone>();
    }
    CRelinkableHandle<CHotZone> zone = m_vecHotZones[index];
    CHotZoneDataProcess::Delete(zone.CurrentLink()->GetLSH());
    m_vecHotZones.erase(m_vecHotZones.begin() + static_cast<long>(index));
    return zone;
}

// Needs no unregistering, unlike the hot spot's counterpart, as a zone is registered with nothing.
void CEmap::FinishHotZoneRemoval(CRelinkableHandle<CHotZone>& zone)
{
    if (zone.IsEmpty())
    {
        return;
    }
    Destroy(zone);
    NotifyObservers(STATE_HOTZONE_REMOVED);
}

void CEmap::DelHotZone(unsigned long index)
{
    CRelinkableHandle<CHotZone> zone;
    {
        WriteLock lock(m_lock);
        zone = TakeHotZone(index);
    }
    FinishHotZoneRemoval(zone);
}

void CEmap::DelHotZone(const CHandle<CHotZone>& target)
{
    CRelinkableHandle<CHotZone> zone;
    {
        WriteLock lock(m_lock);
        const long index = IndexOf(m_vecHotZones, target);
        if (index >= 0)
        {
            zone = TakeHotZone(static_cast<size_t>(index));
        }
    }
    FinishHotZoneRemoval(zone);
}

void CEmap::DropHotZonesTo(unsigned int emapLSH)
{
    std::vector<CRelinkableHandle<CHotZone>> dropped;
    {
        WriteLock lock(m_lock);
        // The stable partition keeps the remaining zones in order: with zones leading to 5, 7, 5
        // and 9 and emapLSH 7, the list becomes 5, 5, 9. The handles behind keep are copied out
        // before the erase, since they are needed to destroy the zones.
        auto keep = std::stable_partition(m_vecHotZones.begin(), m_vecHotZones.end(),
                                          [emapLSH](const CRelinkableHandle<CHotZone>& zone) {
                                              return zone.CurrentLink()->GetAssociatedEmapLSH() != emapLSH;
                                          });
        dropped.assign(keep, m_vecHotZones.end());
        m_vecHotZones.erase(keep, m_vecHotZones.end());
    }
    for (CRelinkableHandle<CHotZone>& zone : dropped)
    {
        Destroy(zone);
        // One notification is made for each dropped zone, each after that zone is destroyed.
        NotifyQuietly(*this, STATE_HOTZONE_REMOVED);
    }
}

tagEmapData CEmap::GetEmapData() const
{
    ReadLock lock(m_lock);
    return m_struEmapData;
}

uint32_t CEmap::GetLSH() const
{
    ReadLock lock(m_lock);
    return m_struEmapData.LSH;
}

void CEmap::Update()
{
    // Runs inside the entry's notification: no registration changes here. The rows stay; they go
    // with the entry's own deletion.
    auto isGone = [](const CRelinkableHandle<CHotSpot>& spot) { return spot.CurrentLink()->GetStream().IsEmpty(); };
    {
        // An entry also notifies for changes that are not deletions, so a shared lock is enough to
        // find that no spot lost its entry, and readers are not held up.
        ReadLock lock(m_lock);
        if (std::none_of(m_vecHotSpots.begin(), m_vecHotSpots.end(), isGone))
        {
            return;
        }
    }
    std::vector<CRelinkableHandle<CHotSpot>> dropped;
    {
        // The list may have changed between the two locks, so the test is made again for each spot
        // instead of reusing the first result.
        WriteLock lock(m_lock);
        auto keep = std::stable_partition(m_vecHotSpots.begin(), m_vecHotSpots.end(),
                                          [&](const CRelinkableHandle<CHotSpot>& spot) { return !isGone(spot); });
        dropped.assign(keep, m_vecHotSpots.end());
        m_vecHotSpots.erase(keep, m_vecHotSpots.end());
    }
    for (CRelinkableHandle<CHotSpot>& spot : dropped)
    {
        // Emptied now, freed with the map: another thread may be reading the spot right now
        // through a pointer it took from a handle before the handle emptied.
        CHotSpot* object = spot.CurrentLink();
        try
        {
            spot.Unlink();
        }
        catch (const CError&)
        {
        }
        {
            // Held just for the push: unlinking and notifying call observers, and these may come
            // back to the map and need m_lock.
            WriteLock lock(m_lock);
            m_vecRetired.emplace_back(object);
        }
        NotifyQuietly(*this, STATE_HOTSPOT_REMOVED);
    }
}
}  // namespace Kestrel
