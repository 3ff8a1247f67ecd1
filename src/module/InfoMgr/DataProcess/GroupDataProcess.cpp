/*
 * Stores the camera groups, the stream entries in them, the maps of a group and the hot spots and
 * hot zones on the maps, each in its own SQLite table. Reads copy the columns of a SELECT * by
 * position into a record with defaults, and writes bind the fields in the order of the SQL text.
 * Rows refer to their parent by key: streams and maps to a group through GroupLSH, spots and zones
 * to a map. Groups and streams also have a display place, Sequence, which the list queries use to
 * order their results.
 */
#include "GroupDataProcess.h"

#include <cstring>
#include <new>

#include "BaseProcess.h"
#include "LogService.h"

namespace Kestrel {
// One mutex per table, used only for the keyed inserts. The connection lock is taken before it,
// and that order must be kept wherever both are held.
OSAL_Mutex CGroupDataProcess::m_mutex;
OSAL_Mutex CStreamDataProcess::m_mutex;
OSAL_Mutex CEmapDataProcess::m_mutex;
OSAL_Mutex CHotSpotDataProcess::m_mutex;
OSAL_Mutex CHotZoneDataProcess::m_mutex;

namespace {
// Expects the columns LSH, Name, GroupIndex and Sequence in this order, as SELECT * delivers them.
void ReadGroup(const CSQLite3Recordset& rs, tagGroupData& group)
{
    group = tagGroupData();
    group.LSH = static_cast<uint32_t>(rs.GetInt(0));
    CopyToField(group.Name, rs.GetString(1));
    CopyToField(group.GroupIndex, rs.GetString(2));
    group.Sequence = rs.GetInt(3);
}

// Shared by the list and the single read. The positions follow the key and then the column list of
// CStreamDataProcess::InsertInto, so the two must be changed together.
void ReadStream(const CSQLite3Recordset& rs, tagStreamData& entry)
{
    entry = tagStreamData();
    entry.LSH = static_cast<uint32_t>(rs.GetInt(0));
    CopyToField(entry.Name, rs.GetString(1));
    entry.GroupLSH = static_cast<uint32_t>(rs.GetInt(2));
    entry.ChannelLSH = static_cast<uint32_t>(rs.GetInt(3));
    // StreamType needs "enum" because a member of that name hides the type; ProtocolType on the
    // next line differs from its member Protocol and does not.
    entry.StreamType = static_cast<enum tagStreamData::StreamType>(rs.GetInt(4));
    entry.Protocol = static_cast<tagStreamData::ProtocolType>(rs.GetInt(5));
    entry.SMSLSH = static_cast<uint32_t>(rs.GetInt(6));
    CopyToField(entry.StreamIndex, rs.GetString(7));
    // Any value other than 0 counts as true.
    entry.IsInAlarm = rs.GetInt(8) != 0;
    entry.Sequence = rs.GetInt(9);
}

// For COUNT(*) statements, which give a single row. If no row is delivered the count stays 0 and
// the answer is false.
bool CountIsNotZero(const std::string& sql, const CSQLParams& params)
{
    int count = 0;
    CBaseProcess::Query(sql, params, [&](const CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count != 0;
}

// Rows with a place keep the query's order; rows without one (-1) follow in their own order.
template <typename T>
void AppendOrdered(std::vector<T>& out, std::vector<T>& unplaced, const T& record)
{
    if (record.Sequence == -1)
    {
        unplaced.push_back(record);
    }
    else
    {
        out.push_back(record);
    }
}

// Called by the handlers for failed allocations, with the size the list had reached.
void LogVectorLimit(const char* operation, size_t maxSize, size_t size)
{
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[%s]Vector exceeds the maximum limit, max size: %d, real size: %d",
             operation, static_cast<int>(maxSize), static_cast<int>(size));
}
}  // namespace

tagGroupData::tagGroupData()
{
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    // Marks a group without a place; AppendOrdered tests for exactly this value.
    Sequence = -1;
}

tagStreamData::tagStreamData()
{
    // Clears the bytes of the whole record, so its members must stay plain numbers, enums and char
    // arrays. The fields whose default is not zero are set afterwards, because the clearing would
    // wipe them out.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    GroupLSH = static_cast<uint32_t>(-1);
    ChannelLSH = static_cast<uint32_t>(-1);
    StreamType = MAIN_STREAM;
    Protocol = PROTOCOL_TCP;
    SMSLSH = static_cast<uint32_t>(-1);
    IsInAlarm = false;
    Sequence = -1;
}

tagEmapData::tagEmapData()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    GroupLSH = static_cast<uint32_t>(-1);
    IsLockScale = false;
    // The clearing above leaves 0.0, so the neutral scale has to be set explicitly.
    Scale = 1.0;
}

tagHotSpotData::tagHotSpotData()
{
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    EmapLSH = static_cast<uint32_t>(-1);
    StreamLSH = static_cast<uint32_t>(-1);
    // Full 32-bit value, which the read restores: a -1 from GetInt cast to uint32_t is 0xFFFFFFFF
    // again.
    Color = 0xFFFFFFFFu;
}

tagHotZoneData::tagHotZoneData()
{
    std::memset(this, 0, sizeof(*this));
    LSH = static_cast<uint32_t>(-1);
    Color = 0xFFFFFFFFu;
    LocationEMapLSH = static_cast<uint32_t>(-1);
    AssociatedEMapLSH = static_cast<uint32_t>(-1);
}

// ---- CGroupDataProcess -------------------------------------------------------------------------

bool CGroupDataProcess::IsGroupIndexExist(const std::string& index)
{
    // Compares the whole text of the index and looks at all groups, with no way to leave one out.
    return CountIsNotZero("SELECT COUNT(*) FROM TInfo_Group WHERE (GroupIndex = ?);", {index});
}

void CGroupDataProcess::SelectAll(std::vector<tagGroupData>& groups)
{
    groups.clear();
    std::vector<tagGroupData> unplaced;
    // LSH as second sort key gives groups with the same place, including the unplaced ones, a
    // fixed order.
    CBaseProcess::Query("SELECT * FROM TInfo_Group ORDER BY Sequence, LSH;", {}, [&](const CSQLite3Recordset& rs) {
        tagGroupData group;
        ReadGroup(rs, group);
        AppendOrdered(groups, unplaced, group);
    });
    // Must come after the query, when all the placed groups are in the list.
    groups.insert(groups.end(), unplaced.begin(), unplaced.end());
}

bool CGroupDataProcess::SelectByLSH(tagGroupData& group, unsigned lsh)
{
    bool found = CBaseProcess::QueryFirst("SELECT * FROM TInfo_Group WHERE LSH = ?; ", {lsh},
                                          [&](const CSQLite3Recordset& rs) { ReadGroup(rs, group); });
    if (!found)
    {
        // The record is overwritten on a miss as well, so it cannot be used to keep earlier
        // values. The return value tells the two cases apart.
        ZeroFill(group);
    }
    return found;
}

void CGroupDataProcess::InsertInto(tagGroupData& group)
{
    // Sequence is not in the column list, so a new row gets the column's default whatever
    // group.Sequence holds. A place is given later with UpdateSequence.
    CBaseProcess::InsertKeyed(m_mutex, "INSERT INTO TInfo_Group (Name, GroupIndex) VALUES (?, ?);",
                              {group.Name, group.GroupIndex}, group.LSH);
}

void CGroupDataProcess::Update(const tagGroupData& group)
{
    // Leaves Sequence alone, so renaming a group with an older record does not move it in the
    // list.
    CBaseProcess::Execute("UPDATE TInfo_Group SET Name = ?, GroupIndex = ? WHERE (LSH = ?);",
                          {group.Name, group.GroupIndex, group.LSH});
}

void CGroupDataProcess::UpdateSequence(unsigned sequence, unsigned lsh)
{
    CBaseProcess::Execute("UPDATE TInfo_Group SET Sequence = ? WHERE LSH = ?;", {sequence, lsh});
}

void CGroupDataProcess::DeleteByLSH(unsigned lsh)
{
    // Names the group table only; entries and maps that carry this key in GroupLSH are handled by
    // their own classes.
    CBaseProcess::Execute("DELETE FROM TInfo_Group WHERE (LSH = ?);", {lsh});
}

void CGroupDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Group;");
}

// ---- CStreamDataProcess ------------------------------------------------------------------------

bool CStreamDataProcess::IsStreamIndexExist(const std::string& index)
{
    return CountIsNotZero("SELECT COUNT(*) FROM TInfo_Stream WHERE StreamIndex = ?;", {index});
}

void CStreamDataProcess::SelectByGroupLSH(std::vector<tagStreamData>& entries, unsigned groupLSH)
{
    entries.clear();
    // An allocation failure that arrives here is logged and not passed on. The caller then gets
    // the rows gathered so far, possibly without the unplaced ones, and has only the log to tell
    // it that the list is short.
    try
    {
        // Declared inside the try block, so its memory is released before the handler runs.
        std::vector<tagStreamData> unplaced;
        CBaseProcess::Query("SELECT * FROM TInfo_Stream WHERE GroupLSH = ? ORDER BY Sequence, LSH;", {groupLSH},
                            [&](const CSQLite3Recordset& rs) {
                                tagStreamData entry;
                                ReadStream(rs, entry);
                                AppendOrdered(entries, unplaced, entry);
                            });
        entries.insert(entries.end(), unplaced.begin(), unplaced.end());
    }
    catch (const std::bad_alloc&)
    {
        LogVectorLimit("CStreamDataProcess::SelectByGroupLSH", entries.max_size(), entries.size());
    }
}

void CStreamDataProcess::SelectBySMSLSH(std::vector<unsigned int>& lshs, unsigned smsLSH)
{
    lshs.clear();
    try
    {
        // Room for 128 keys avoids the first few reallocations. clear() keeps the capacity, so a
        // vector that is used again usually skips this step.
        if (lshs.capacity() < 128)
        {
            lshs.reserve(128);
        }
        // Reads only the keys, and without ORDER BY, so callers must not depend on their order.
        CBaseProcess::Query("SELECT LSH FROM TInfo_Stream WHERE SMSLSH = ?;", {smsLSH},
                            [&](const CSQLite3Recordset& rs) { lshs.push_back(static_cast<unsigned>(rs.GetInt(0))); });
    }
    catch (const std::bad_alloc&)
    {
        LogVectorLimit("CStreamDataProcess::SelectBySMSLSH", lshs.max_size(), lshs.size());
    }
}

bool CStreamDataProcess::SelectByLSH(tagStreamData& entry, unsigned lsh)
{
    bool found = CBaseProcess::QueryFirst("SELECT * FROM TInfo_Stream WHERE LSH = ?;", {lsh},
                                          [&](const CSQLite3Recordset& rs) { ReadStream(rs, entry); });
    if (!found)
    {
        ZeroFill(entry);
    }
    return found;
}

void CStreamDataProcess::InsertInto(tagStreamData& entry)
{
    // Sequence is written here, unlike in the group insert, so a record with the default of -1 is
    // listed after the placed entries of its group.
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_Stream (Name, GroupLSH, ChannelLSH, StreamType, Protocol, SMSLSH, "
        "StreamIndex, IsInAlarm, Sequence) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {entry.Name, entry.GroupLSH, entry.ChannelLSH, static_cast<int32_t>(entry.StreamType),
         static_cast<int32_t>(entry.Protocol), entry.SMSLSH, entry.StreamIndex, entry.IsInAlarm, entry.Sequence},
        entry.LSH);
}

bool CStreamDataProcess::Update(const tagStreamData& entry)
{
    // Passes on the result of Execute, which the other updates here drop. Sequence is among the
    // columns, so a record read before a call of UpdateSequence puts the old place back when it is
    // saved.
    return CBaseProcess::Execute(
        "UPDATE TInfo_Stream SET Name = ?, GroupLSH = ?, ChannelLSH = ?, StreamType = ?, Protocol = ?, SMSLSH = ?, "
        "StreamIndex = ?, IsInAlarm = ?, Sequence = ? WHERE LSH = ?;",
        {entry.Name, entry.GroupLSH, entry.ChannelLSH, static_cast<int32_t>(entry.StreamType),
         static_cast<int32_t>(entry.Protocol), entry.SMSLSH, entry.StreamIndex, entry.IsInAlarm, entry.Sequence,
         entry.LSH});
}

void CStreamDataProcess::UpdateSequence(unsigned sequence, unsigned lsh)
{
    // Changes the place alone, so a list can be reordered without loading and rewriting whole
    // entries.
    CBaseProcess::Execute("UPDATE TInfo_Stream SET Sequence = ? WHERE LSH = ?;", {sequence, lsh});
}

void CStreamDataProcess::DeleteByLSH(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_Stream WHERE (LSH = ?);", {lsh});
}

void CStreamDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Stream;");
}

// ---- CEmapDataProcess --------------------------------------------------------------------------

void CEmapDataProcess::SelectAll(std::vector<tagEmapData>& emaps)
{
    emaps.clear();
    CBaseProcess::Query("SELECT * FROM TInfo_Emap;", {}, [&](const CSQLite3Recordset& rs) {
        // A new record for each row, so no text or number is carried over from the row before.
        tagEmapData emap;
        emap.LSH = static_cast<uint32_t>(rs.GetInt(0));
        CopyToField(emap.Name, rs.GetString(1));
        emap.GroupLSH = static_cast<uint32_t>(rs.GetInt(2));
        CopyToField(emap.MapFilePath, rs.GetString(3));
        emap.ViewXPos = rs.GetInt(4);
        emap.ViewYPos = rs.GetInt(5);
        emap.IsLockScale = rs.GetInt(6) != 0;
        // Read as a double, because an integer read would lose the fraction: 1.5 would become 1.
        emap.Scale = rs.GetDouble(7);
        emaps.push_back(emap);
    });
}

void CEmapDataProcess::InsertInto(tagEmapData& emap)
{
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_Emap (Name, GroupLSH, MapFilePath, ViewXPos, ViewYPos, IsLockScale, "
        "Scale) VALUES (?, ?, ?, ?, ?, ?, ?);",
        {emap.Name, emap.GroupLSH, emap.MapFilePath, emap.ViewXPos, emap.ViewYPos, emap.IsLockScale, emap.Scale},
        emap.LSH);
}

void CEmapDataProcess::Update(const tagEmapData& emap)
{
    // Eight parameters: the seven columns in the order of the SET list, then the key for WHERE.
    CBaseProcess::Execute(
        "UPDATE TInfo_Emap SET Name = ?, GroupLSH = ?, MapFilePath = ?, ViewXPos = ?, ViewYPos = ?, IsLockScale = ?, "
        "Scale = ? WHERE (LSH = ?);",
        {emap.Name, emap.GroupLSH, emap.MapFilePath, emap.ViewXPos, emap.ViewYPos, emap.IsLockScale, emap.Scale,
         emap.LSH});
}

void CEmapDataProcess::Delete(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_Emap WHERE (LSH = ?);", {lsh});
}

void CEmapDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_Emap;");
}

// ---- CHotSpotDataProcess -----------------------------------------------------------------------

void CHotSpotDataProcess::SelectByEMapLSH(std::vector<tagHotSpotData>& spots, unsigned emapLSH)
{
    spots.clear();
    // Returns the spots of one map only; the column positions match the insert below, with the key
    // in front.
    CBaseProcess::Query("SELECT * FROM TInfo_HotSpot WHERE EmapLSH = ?;", {emapLSH}, [&](const CSQLite3Recordset& rs) {
        tagHotSpotData spot;
        spot.LSH = static_cast<uint32_t>(rs.GetInt(0));
        CopyToField(spot.Name, rs.GetString(1));
        spot.EmapLSH = static_cast<uint32_t>(rs.GetInt(2));
        spot.StreamLSH = static_cast<uint32_t>(rs.GetInt(3));
        spot.XPos = rs.GetInt(4);
        spot.YPos = rs.GetInt(5);
        spot.Color = static_cast<uint32_t>(rs.GetInt(6));
        spot.PicIndex = rs.GetInt(7);
        spots.push_back(spot);
    });
}

void CHotSpotDataProcess::InsertInto(tagHotSpotData& spot)
{
    // EmapLSH and StreamLSH tie the spot to its map and to the stream entry it stands for, so both
    // rows need their keys before the spot is stored.
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_HotSpot (Name, EmapLSH, StreamLSH, XPos, YPos, Color, PicIndex) "
        "VALUES (?, ?, ?, ?, ?, ?, ?);",
        {spot.Name, spot.EmapLSH, spot.StreamLSH, spot.XPos, spot.YPos, spot.Color, spot.PicIndex}, spot.LSH);
}

void CHotSpotDataProcess::Update(const tagHotSpotData& spot)
{
    CBaseProcess::Execute(
        "UPDATE TInfo_HotSpot SET Name = ?, EmapLSH = ?, StreamLSH = ?, XPos = ?, YPos = ?, Color = ?, PicIndex = ? "
        "WHERE (LSH = ?);",
        {spot.Name, spot.EmapLSH, spot.StreamLSH, spot.XPos, spot.YPos, spot.Color, spot.PicIndex, spot.LSH});
}

void CHotSpotDataProcess::Delete(unsigned lsh)
{
    CBaseProcess::Execute("DELETE FROM TInfo_HotSpot WHERE (LSH = ?);", {lsh});
}

void CHotSpotDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TInfo_HotSpot;");
}

// ---- CHotZoneDataProcess -----------------------------------------------------------------------

void CHotZoneDataProcess::SelectByLocationEMapLSH(std::vector<tagHotZoneData>& zones, unsigned emapLSH)
{
    zones.clear();
    // A zone holds two map keys: LocationEMapLSH is the map it lies on, AssociatedEMapLSH the one
    // it is linked to. Only the first is searched, so zones on other maps that link to this one
    // are not returned.
    CBaseProcess::Query("SELECT * FROM TInfo_HotZone WHERE LocationEMapLSH = ?;", {emapLSH},
                        [&](const CSQLite3Recordset& rs) {
                            tagHotZoneData zone;
                            zone.LSH = static_cast<uint32_t>(rs.GetInt(0));
                            CopyToField(zone.Name, rs.GetString(1));
                            zone.XPos = rs.GetInt(2);
                            zone.YPos = rs.GetInt(3);
                            zone.Color = static_cast<uint32_t>(rs.GetInt(4));
                            zone.PicIndex = rs.GetInt(5);
                            // The map keys are the last columns in this table, while a hot spot
                            // has its map key in column 2, so the two readers cannot share their
                            // indexes.
                            zone.LocationEMapLSH = static_cast<uint32_t>(rs.GetInt(6));
                            zone.AssociatedEMapLSH = static_cast<uint32_t>(rs.GetInt(7));
                            zones.push_back(zone);
                        });
}

void CHotZoneDataProcess::InsertInto(tagHotZoneData& zone)
{
    // The order of the values follows this table's own column list, with the position before the
    // map keys.
    CBaseProcess::InsertKeyed(
        m_mutex,
        "INSERT INTO TInfo_HotZone (Name, XPos, YPos, Color, PicIndex, LocationEMapLSH, "
        "AssociatedEMapLSH) VALUES (?, ?, ?, ?, ?, ?, ?);",
        {zone.Name, zone.XPos, zone.YPos, zone.Color, zone.PicIndex, zone.LocationEMapLSH, zone.AssociatedEMapLSH},
        zone.LSH);
}

void CHotZoneDataProcess::Update(const tagHotZoneData& zone)
{
    CBaseProcess::Execute(
        "UPDATE TInfo_HotZone SET Name = ?, XPos = ?, YPos = ?, Color = ?, PicIndex = ?, LocationEMapLSH = ?, "
        "AssociatedEMapLSH = ? WHERE (LSH = ?);",
        {zone.Name, zone.XPos, zone.YPos, zone.Color, zone.PicIndex, zone.LocationEMapLSH, zone.AssociatedEMapLSH,
         zone.LSH});
}

void CHotZoneDataProcess::Delete(unsigned lsh)
{
    // Removes one zone by its own key; the maps on either side of the link are not touched.
    CBaseProcess::Execute("DELETE FROM TInfo_HotZone WHERE (LSH = ?);", {lsh});
}

void CHotZoneDataProcess::DeleteAll()
{
    // Without a WHERE clause this empties the table for all maps, not just for one.
    CBaseProcess::Execute("DELETE FROM TInfo_HotZone;");
}
}  // namespace Kestrel
