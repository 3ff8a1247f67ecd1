#pragma once
// Row deletions that take the dependent rows with them, each in one transaction: an entry's hot
// spots and permission grants, a group's entries and e-map, an e-map's hot spots and hot zones and
// the hot zones of other maps that lead to it. Also the check that a stored owner row is really
// gone before an orphan is deleted.
//
// Threads: any. Callers may hold their own model locks (they come before the connection lock).

#include <cstdint>
#include <vector>

namespace Kestrel {
class CCascadeRows
{
public:
    // True only when the query ran and found no row of that key ("TInfo_Channel", ...).
    static bool IsRowGone(const char* table, uint32_t lsh);

    // Entry rows of one group with their hot spots and permission grants.
    static void DeleteEntries(uint32_t groupLSH, const std::vector<uint32_t>& entries);
    // The group row, all its entry rows (with hot spots and grants) and its e-maps.
    static void DeleteGroup(uint32_t groupLSH);
    // The e-map row, its hot spots and hot zones; with zonesLeadingHere also the hot zones of
    // other maps whose target it is.
    static void DeleteEmap(uint32_t emapLSH, bool zonesLeadingHere);
    // Every group, entry, e-map, hot spot and hot zone row and every camera grant.
    static void DeleteAllGroups();

private:
    // Inside a transaction.
    static void DeleteEntriesLocked(uint32_t groupLSH, const std::vector<uint32_t>& entries);
    static void DeleteEmapLocked(uint32_t emapLSH, bool zonesLeadingHere);
    // Camera grants of the entries (all camera grants when entries is null).
    static void DeleteCameraGrants(const std::vector<uint32_t>* entries);
};
}  // namespace Kestrel
