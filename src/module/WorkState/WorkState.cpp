/*
 * Counts who uses which stream or group, with one record for each pair of key and module. The
 * stream records live in a list, and two maps index them by group and by host device through
 * pointers into that list, so a group or device query is a map lookup. A record must therefore
 * leave both maps before it is erased from the list. The public calls take m_mutex; FindRecord,
 * RemoveFromIndex and EraseRecord expect it to be held already.
 */
#include "WorkState.h"

#include <algorithm>

#include "Channel.h"
#include "StringCast.h"

namespace Kestrel {
namespace {
template <typename Records>
typename Records::iterator FindRecord(Records& records, uint32_t key, CWorkState::Module module)
{
    // Key and module must both match, so a stream used by Preview and by Other has two records
    // with separate counts.
    return std::find_if(records.begin(), records.end(),
                        [&](const typename Records::value_type& r) { return r.LSH == key && r.module == module; });
}
}  // namespace

bool CWorkState::AddStreamWorkState(const CHandle<CStream>& stream, Module module)
{
    uint32_t streamKey;
    uint32_t groupKey;
    uint32_t deviceKey;
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        // The group and device keys are read before the lock, as the handle calls may throw and
        // should not run under m_mutex.
        const tagStreamData data = stream->GetStreamData();
        streamKey = data.LSH;
        groupKey = data.GroupLSH;
        deviceKey = stream->GetChannel()->GetHostDeviceData().LSH;
    }
    catch (const CHandleException&)
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    auto it = FindRecord(m_lstStreamWorkState, streamKey, module);
    if (it != m_lstStreamWorkState.end())
    {
        // The maps are left alone: the record stays under the group and device it had when it was
        // first marked.
        ++it->count;
        return true;
    }
    m_lstStreamWorkState.push_back(StreamWorkState{streamKey, module, 1});
    // List nodes do not move when others are added or erased, so this pointer stays valid until
    // the record itself is erased.
    StreamWorkState* record = &m_lstStreamWorkState.back();
    m_mapGroupStreams[groupKey].push_back(record);
    m_mapDeviceStreams[deviceKey].push_back(record);
    return true;
}

void CWorkState::RemoveFromIndex(std::map<uint32_t, StreamRefs>& index, const StreamWorkState* record)
{
    // A record does not hold its group or device key, so the whole index is searched. Keys left
    // with an empty list are dropped, because IsGroupWork and IsDeviceWork take the mere presence
    // of a key as busy.
    for (auto it = index.begin(); it != index.end();)
    {
        it->second.remove(const_cast<StreamWorkState*>(record));
        it = it->second.empty() ? index.erase(it) : std::next(it);
    }
}

void CWorkState::EraseRecord(const StreamWorkState* record)
{
    // Compares addresses, not keys, so the same stream's record for another module is kept.
    m_lstStreamWorkState.remove_if([&](const StreamWorkState& r) { return &r == record; });
}

void CWorkState::DelStreamWorkState(unsigned int streamLSH, Module module)
{
    OSAL_MutexGuard lock(m_mutex);
    auto it = FindRecord(m_lstStreamWorkState, streamLSH, module);
    if (it == m_lstStreamWorkState.end())
    {
        return;
    }
    // With a count of 2 the first delete leaves 1 and stops here; the second reaches 0 and removes
    // the record.
    if (--it->count > 0)
    {
        return;
    }
    // Both indexes are cleared while the record still exists; erasing it first would leave
    // dangling pointers in them.
    RemoveFromIndex(m_mapGroupStreams, &*it);
    RemoveFromIndex(m_mapDeviceStreams, &*it);
    m_lstStreamWorkState.erase(it);
}

void CWorkState::AddGroupWorkState(unsigned int groupLSH, Module module)
{
    OSAL_MutexGuard lock(m_mutex);
    auto it = FindRecord(m_lstGroupWorkState, groupLSH, module);
    if (it != m_lstGroupWorkState.end())
    {
        ++it->count;
        return;
    }
    m_lstGroupWorkState.push_back(GroupWorkState{groupLSH, module, 1});
}

void CWorkState::DelGroupWorkState(unsigned int groupLSH, Module module)
{
    OSAL_MutexGuard lock(m_mutex);
    auto it = FindRecord(m_lstGroupWorkState, groupLSH, module);
    if (it != m_lstGroupWorkState.end() && --it->count <= 0)
    {
        m_lstGroupWorkState.erase(it);
    }
}

bool CWorkState::IsStreamWork(unsigned int streamLSH) const
{
    OSAL_MutexGuard lock(m_mutex);
    return std::any_of(m_lstStreamWorkState.begin(), m_lstStreamWorkState.end(),
                       [&](const StreamWorkState& r) { return r.LSH == streamLSH; });
}

bool CWorkState::IsGroupWork(unsigned int groupLSH) const
{
    OSAL_MutexGuard lock(m_mutex);
    // A group is busy through any of its marked streams, even if it was never marked itself.
    return m_mapGroupStreams.count(groupLSH) != 0 ||
           std::any_of(m_lstGroupWorkState.begin(), m_lstGroupWorkState.end(),
                       [&](const GroupWorkState& r) { return r.LSH == groupLSH; });
}

bool CWorkState::IsDeviceWork(unsigned int deviceLSH) const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_mapDeviceStreams.count(deviceLSH) != 0;
}

void CWorkState::ClearStreamGroupByGroup(unsigned int groupLSH)
{
    OSAL_MutexGuard lock(m_mutex);
    m_lstGroupWorkState.remove_if([&](const GroupWorkState& r) { return r.LSH == groupLSH; });
    auto group = m_mapGroupStreams.find(groupLSH);
    if (group == m_mapGroupStreams.end())
    {
        return;
    }
    // Copied because erasing the map entry destroys its list, which the loop still needs.
    const StreamRefs records = group->second;
    m_mapGroupStreams.erase(group);
    for (const StreamWorkState* record : records)
    {
        // The group index entry is gone already, so the device index is the last place that points
        // to the record before it is freed.
        RemoveFromIndex(m_mapDeviceStreams, record);
        EraseRecord(record);
    }
}

std::string CWorkState::Log() const
{
    OSAL_MutexGuard lock(m_mutex);
    std::string text;
    for (const StreamWorkState& r : m_lstStreamWorkState)
    {
        text += "Stream LSH: " + StringCast(r.LSH) + ", " + ModuleToString(r.module) +
                ", reference: " + StringCast(r.count) + "\n";
    }
    return text;
}

std::string CWorkState::ModuleToString(Module module) const
{
    switch (module)
    {
        case Preview:
            return "Preview";
        case EventSearch:
            return "EventSearch";
        case Other:
            return "Other";
    }
    // Reached only by a value outside the three enumerators.
    return "Unknow";
}

bool COtherWorkState::AddStreamWorkState(const CHandle<CStream>& stream)
{
    // The fixed module keeps these counts apart from those of the live view.
    return CWorkState::Instance()->AddStreamWorkState(stream, CWorkState::Other);
}

void COtherWorkState::DelStreamWorkState(unsigned int streamLSH)
{
    CWorkState::Instance()->DelStreamWorkState(streamLSH, CWorkState::Other);
}

void COtherWorkState::AddGroupWorkState(unsigned int groupLSH)
{
    CWorkState::Instance()->AddGroupWorkState(groupLSH, CWorkState::Other);
}

void COtherWorkState::DelGroupWorkState(unsigned int groupLSH)
{
    CWorkState::Instance()->DelGroupWorkState(groupLSH, CWorkState::Other);
}
}  // namespace Kestrel
