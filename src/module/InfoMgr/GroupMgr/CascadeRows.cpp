#include "CascadeRows.h"

#include <algorithm>
#include <string>

#include "BaseProcess.h"
#include "Error.h"
#include "GroupDataProcess.h"
#include "LogService.h"
#include "UserDataProcess.h"

namespace Kestrel {
namespace {
bool Contains(const std::vector<uint32_t>& keys, uint32_t key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

bool CCascadeRows::IsRowGone(const char* table, uint32_t lsh)
{
    int64_t count = -1;
    try
    {
        const bool ran = CBaseProcess::Query(std::string("SELECT COUNT(*) FROM ") + table + " WHERE (LSH = ?);", {lsh},
                                             [&](const CSQLite3Recordset& rs) { count = rs.GetInt64(0); });
        return ran && count == 0;
    }
    catch (const CError& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "cannot check row %u of %s: %s", lsh, table, error.GetMessage().c_str());
        return false;
    }
}

void CCascadeRows::DeleteCameraGrants(const std::vector<uint32_t>* entries)
{
    if (entries != nullptr && entries->empty())
    {
        return;
    }
    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    for (const tagUserData& user : users)
    {
        std::vector<tagPermissionWrap> rights;
        CPermissionDataProcess::SelectByUserLSH(rights, user.LSH);
        for (const tagPermissionWrap& right : rights)
        {
            if (!CPermissionDataProcess::IsCameraRight(right.Type))
            {
                continue;
            }
            for (unsigned key : right.Keys)
            {
                if (entries == nullptr || Contains(*entries, key))
                {
                    CPermissionDataProcess::DeletePermisWithStreamLSH(user.LSH, right.Type, key);
                }
            }
        }
    }
}

void CCascadeRows::DeleteEntriesLocked(uint32_t groupLSH, const std::vector<uint32_t>& entries)
{
    if (entries.empty())
    {
        return;
    }
    for (uint32_t entry : entries)
    {
        CStreamDataProcess::DeleteByLSH(entry);
    }
    std::vector<tagEmapData> emaps;
    CEmapDataProcess::SelectAll(emaps);
    for (const tagEmapData& emap : emaps)
    {
        if (emap.GroupLSH != groupLSH)
        {
            continue;
        }
        std::vector<tagHotSpotData> spots;
        CHotSpotDataProcess::SelectByEMapLSH(spots, emap.LSH);
        for (const tagHotSpotData& spot : spots)
        {
            if (Contains(entries, spot.StreamLSH))
            {
                CHotSpotDataProcess::Delete(spot.LSH);
            }
        }
    }
    DeleteCameraGrants(&entries);
}

void CCascadeRows::DeleteEmapLocked(uint32_t emapLSH, bool zonesLeadingHere)
{
    std::vector<tagHotSpotData> spots;
    CHotSpotDataProcess::SelectByEMapLSH(spots, emapLSH);
    for (const tagHotSpotData& spot : spots)
    {
        CHotSpotDataProcess::Delete(spot.LSH);
    }
    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, emapLSH);
    for (const tagHotZoneData& zone : zones)
    {
        CHotZoneDataProcess::Delete(zone.LSH);
    }
    if (zonesLeadingHere)
    {
        std::vector<tagEmapData> emaps;
        CEmapDataProcess::SelectAll(emaps);
        for (const tagEmapData& other : emaps)
        {
            CHotZoneDataProcess::SelectByLocationEMapLSH(zones, other.LSH);
            for (const tagHotZoneData& zone : zones)
            {
                if (zone.AssociatedEMapLSH == emapLSH)
                {
                    CHotZoneDataProcess::Delete(zone.LSH);
                }
            }
        }
    }
    CEmapDataProcess::Delete(emapLSH);
}

void CCascadeRows::DeleteEntries(uint32_t groupLSH, const std::vector<uint32_t>& entries)
{
    CDBTransaction transaction;
    DeleteEntriesLocked(groupLSH, entries);
    transaction.Commit();
}

void CCascadeRows::DeleteGroup(uint32_t groupLSH)
{
    CDBTransaction transaction;
    std::vector<tagStreamData> rows;
    CStreamDataProcess::SelectByGroupLSH(rows, groupLSH);
    std::vector<uint32_t> entries;
    for (const tagStreamData& row : rows)
    {
        entries.push_back(row.LSH);
    }
    DeleteEntriesLocked(groupLSH, entries);
    std::vector<tagEmapData> emaps;
    CEmapDataProcess::SelectAll(emaps);
    for (const tagEmapData& emap : emaps)
    {
        if (emap.GroupLSH == groupLSH)
        {
            DeleteEmapLocked(emap.LSH, true);
        }
    }
    CGroupDataProcess::DeleteByLSH(groupLSH);
    transaction.Commit();
}

void CCascadeRows::DeleteEmap(uint32_t emapLSH, bool zonesLeadingHere)
{
    CDBTransaction transaction;
    DeleteEmapLocked(emapLSH, zonesLeadingHere);
    transaction.Commit();
}

void CCascadeRows::DeleteAllGroups()
{
    CDBTransaction transaction;
    DeleteCameraGrants(nullptr);
    CHotZoneDataProcess::DeleteAll();
    CHotSpotDataProcess::DeleteAll();
    CEmapDataProcess::DeleteAll();
    CStreamDataProcess::DeleteAll();
    CGroupDataProcess::DeleteAll();
    transaction.Commit();
}
}  // namespace Kestrel
