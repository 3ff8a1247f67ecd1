#include "GroupMgr.h"

#include <algorithm>
#include <cstring>

#include <boost/thread/locks.hpp>

#include "BaseProcess.h"
#include "CascadeRows.h"
#include "DeviceMgr.h"
#include "Singleton.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

// Called without m_lock: waits for the calls in flight on the group.
void Destroy(CRelinkableHandle<CGroup>& owner)
{
    try
    {
        owner.UnlinkAndDelete();
    }
    catch (const CError&)
    {
        // an observer of the link failed; the group went all the same
    }
}
}  // namespace

CGroupMgr::~CGroupMgr()
{
    ClearWithoutDB();
}

void CGroupMgr::InitGroupMgr()
{
    CSingleton<CDeviceMgr>::Instance();
    WriteLock lock(m_lock);
    std::vector<tagGroupData> rows;
    CGroupDataProcess::SelectAll(rows);
    for (const tagGroupData& row : rows)
    {
        m_vecGroups.push_back(CRelinkableHandle<CGroup>(new CGroup(row), true));
    }
}

void CGroupMgr::CollectOrders(std::vector<std::pair<unsigned, unsigned>>* groups,
                              std::vector<std::pair<unsigned, unsigned>>* streams) const
{
    for (size_t i = 0; i < m_vecGroups.size(); ++i)
    {
        const CGroup* group = m_vecGroups[i].CurrentLink();
        if (groups != nullptr)
        {
            groups->emplace_back(static_cast<unsigned>(i), group->GetLSH());
        }
        if (streams != nullptr)
        {
            const std::vector<std::pair<unsigned, unsigned>> order = group->GetOrder();
            streams->insert(streams->end(), order.begin(), order.end());
        }
    }
}

void CGroupMgr::StoreOrders(const std::vector<std::pair<unsigned, unsigned>>& groups,
                            const std::vector<std::pair<unsigned, unsigned>>& streams)
{
    CDBTransaction transaction;
    for (const auto& place : streams)
    {
        CStreamDataProcess::UpdateSequence(place.first, place.second);
    }
    for (const auto& place : groups)
    {
        CGroupDataProcess::UpdateSequence(place.first, place.second);
    }
    transaction.Commit();
}

void CGroupMgr::UninitGroupMgr()
{
    {
        // The orders are read under the locks and written in one transaction after the groups'
        // locks are released (model locks come before the connection lock).
        WriteLock lock(m_lock);
        std::vector<std::pair<unsigned, unsigned>> groups;
        std::vector<std::pair<unsigned, unsigned>> streams;
        CollectOrders(&groups, &streams);
        StoreOrders(groups, streams);
    }
    ClearWithoutDB();
}

void CGroupMgr::ClearWithoutDB()
{
    std::vector<CRelinkableHandle<CGroup>> groups;
    {
        WriteLock lock(m_lock);
        groups.swap(m_vecGroups);
    }
    for (CRelinkableHandle<CGroup>& group : groups)
    {
        Destroy(group);
    }
}

CHandle<CGroup> CGroupMgr::FindGroupLocked(const std::string& name) const
{
    const std::string wanted = name.substr(0, CGroup::kNameLength);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups)
    {
        if (group.CurrentLink()->GetName() == wanted)
        {
            return group;
        }
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::CreateGroup(const std::string& name)
{
    CHandle<CGroup> created;
    {
        WriteLock lock(m_lock);
        if (!FindGroupLocked(name).IsEmpty())
        {
            return CHandle<CGroup>();
        }
        tagGroupData record;
        CopyToField(record.Name, name.substr(0, CGroup::kNameLength));
        CGroupDataProcess::InsertInto(record);
        if (record.LSH == static_cast<uint32_t>(-1))
        {
            return CHandle<CGroup>();
        }
        CRelinkableHandle<CGroup> owner(new CGroup(record), true);
        m_vecGroups.push_back(owner);
        created = owner;
    }
    NotifyObservers(STATE_GROUP_ADDED);
    return created;
}

CHandle<CGroup> CGroupMgr::CreateGroupWithinLimit(const std::string& name, ImportRefusal* why,
                                                  const tagImportLimits& limits)
{
    ImportRefusal refusal = ImportRefusal::None;
    CHandle<CGroup> group;
    {
        ReadLock lock(m_lock);
        if (m_vecGroups.size() >= limits.groups)
        {
            refusal = ImportRefusal::TooManyGroups;
        }
    }
    if (refusal == ImportRefusal::None)
    {
        group = CreateGroup(name);
        if (group.IsEmpty())
        {
            refusal = ImportRefusal::NotCreated;
        }
    }
    if (why != nullptr)
    {
        *why = refusal;
    }
    return group;
}

size_t CGroupMgr::CameraCount() const
{
    std::vector<CHandle<CGroup>> groups;
    GetAllGroups(groups);
    size_t cameras = 0;
    for (const CHandle<CGroup>& group : groups)
    {
        try
        {
            cameras += group->GetStreamCount();
        }
        catch (const CHandleException&)
        {
            // deleted meanwhile
        }
    }
    return cameras;
}

ImportRefusal CGroupMgr::ImportRoom(const CHandle<CGroup>& group, const tagImportLimits& limits) const
{
    if (group.IsEmpty())
    {
        return ImportRefusal::NoGroup;
    }
    try
    {
        if (group->GetStreamCount() >= limits.groupCameras)
        {
            return ImportRefusal::GroupFull;
        }
    }
    catch (const CHandleException&)
    {
        return ImportRefusal::NoGroup;
    }
    return CameraCount() >= limits.cameras ? ImportRefusal::AllFull : ImportRefusal::None;
}

tagImportResult CGroupMgr::ImportChannels(const CHandle<CGroup>& group, const std::vector<CHandle<CChannel>>& channels,
                                          unsigned long at, const std::function<bool()>& beforeCreate,
                                          const tagImportLimits& limits)
{
    tagImportResult result;
    auto inGroup = [&group](const CHandle<CChannel>& channel) {
        try
        {
            return !group.IsEmpty() && !group->FindStreamByChannelLSH(channel->GetLSH()).IsEmpty();
        }
        catch (const CHandleException&)
        {
            return false;
        }
    };
    size_t i = 0;
    for (; i < channels.size(); ++i)
    {
        const CHandle<CChannel>& channel = channels[i];
        result.limit = ImportRoom(group, limits);
        if (result.limit != ImportRefusal::None)
        {
            break;
        }
        if (channel.IsEmpty())
        {
            continue;
        }
        ++result.considered;
        if (inGroup(channel))
        {
            result.present.push_back(channel);
            continue;
        }
        if (beforeCreate && !beforeCreate())
        {
            result.stopped = true;
            return result;
        }
        const unsigned long position =
            at == static_cast<unsigned long>(s_nNPOS) ? at : at + static_cast<unsigned long>(result.imported.size());
        CHandle<CStream> stream;
        try
        {
            stream = group->CreateStream(channel, position);
        }
        catch (const CHandleException&)
        {
        }
        if (stream.IsEmpty())
        {
            result.refused.emplace_back(channel, ImportRefusal::NotCreated);
        }
        else
        {
            result.imported.push_back(stream);
        }
    }
    for (; i < channels.size(); ++i)
    {
        if (channels[i].IsEmpty())
        {
            continue;
        }
        if (inGroup(channels[i]))
        {
            result.present.push_back(channels[i]);
        }
        else
        {
            result.refused.emplace_back(channels[i], result.limit);
        }
    }
    return result;
}

tagDeviceImportResult CGroupMgr::ImportDevice(const CHandle<CDevice>& device, const std::function<bool()>& beforeCreate,
                                              const tagImportLimits& limits, const GroupChosen& beforeImport)
{
    tagDeviceImportResult result;
    if (device.IsEmpty())
    {
        return result;
    }
    const tagDeviceData data = device->GetDeviceData();
    const std::string name(data.Name, strnlen(data.Name, sizeof data.Name));
    result.group = FindGroup(name);
    if (result.group.IsEmpty())
    {
        result.group = CreateGroupWithinLimit(name, &result.groupRefusal, limits);
        result.created = !result.group.IsEmpty();
        if (!result.created)
        {
            return result;
        }
    }
    if (beforeImport && !beforeImport(result.group, result.created))
    {
        result.channels.stopped = true;
        return result;
    }
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    result.channels = ImportChannels(result.group, channels, static_cast<unsigned long>(s_nNPOS), beforeCreate, limits);
    return result;
}

bool CGroupMgr::ChangeOrder(const CHandle<CGroup>& group, unsigned long index)
{
    {
        WriteLock lock(m_lock);
        auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), group);
        if (it == m_vecGroups.end())
        {
            return false;
        }
        if (static_cast<size_t>(it - m_vecGroups.begin()) == index)
        {
            return true;
        }
        CRelinkableHandle<CGroup> moved = *it;
        m_vecGroups.erase(it);
        if (index < m_vecGroups.size())
        {
            m_vecGroups.insert(m_vecGroups.begin() + static_cast<long>(index), moved);
        }
        else
        {
            m_vecGroups.push_back(moved);
        }
    }
    NotifyObservers(STATE_ORDER);
    return true;
}

void CGroupMgr::Delete(unsigned long index)
{
    CRelinkableHandle<CGroup> owner;
    {
        WriteLock lock(m_lock);
        if (index >= m_vecGroups.size())
        {
            return;
        }
        owner = m_vecGroups[index];
        CCascadeRows::DeleteGroup(owner->GetLSH());
        m_vecGroups.erase(m_vecGroups.begin() + static_cast<long>(index));
    }
    Destroy(owner);
}

void CGroupMgr::Delete(const CHandle<CGroup>& group)
{
    CRelinkableHandle<CGroup> owner;
    {
        WriteLock lock(m_lock);
        auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), group);
        if (it == m_vecGroups.end())
        {
            return;
        }
        owner = *it;
        CCascadeRows::DeleteGroup(owner->GetLSH());
        m_vecGroups.erase(it);
    }
    Destroy(owner);
}

void CGroupMgr::DeleteAll()
{
    ClearWithoutDB();
    CCascadeRows::DeleteAllGroups();
}

long CGroupMgr::FindGroupIndex(const CHandle<CGroup>& group) const
{
    ReadLock lock(m_lock);
    auto it = std::find(m_vecGroups.begin(), m_vecGroups.end(), group);
    return it == m_vecGroups.end() ? s_nNPOS : static_cast<long>(it - m_vecGroups.begin());
}

CHandle<CGroup> CGroupMgr::GetGroup(unsigned long index) const
{
    ReadLock lock(m_lock);
    if (index >= m_vecGroups.size())
    {
        return CHandle<CGroup>();
    }
    return m_vecGroups[index];
}

void CGroupMgr::GetAllGroups(std::vector<CHandle<CGroup>>& groups) const
{
    ReadLock lock(m_lock);
    groups.assign(m_vecGroups.begin(), m_vecGroups.end());
}

CHandle<CGroup> CGroupMgr::FindGroup(const std::string& name) const
{
    ReadLock lock(m_lock);
    return FindGroupLocked(name);
}

CHandle<CGroup> CGroupMgr::FindGroup(unsigned int LSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups)
    {
        if (group.CurrentLink()->GetLSH() == LSH)
        {
            return group;
        }
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::FindGroup(const CHandle<CStream>& stream) const
{
    CHandle<CGroup> group;
    CHandle<CStream> found;
    try
    {
        if (stream.IsEmpty())
        {
            return group;
        }
        FindGroupAndStream(group, found, stream->GetLSH());
    }
    catch (const CHandleException&)
    {
    }
    return group;
}

bool CGroupMgr::FindGroupAndStream(CHandle<CGroup>& group, CHandle<CStream>& stream, unsigned int streamLSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CGroup>& candidate : m_vecGroups)
    {
        CHandle<CStream> found = candidate.CurrentLink()->FindStream(streamLSH);
        if (!found.IsEmpty())
        {
            group = candidate;
            stream = found;
            return true;
        }
    }
    group = CHandle<CGroup>();
    stream = CHandle<CStream>();
    return false;
}

bool CGroupMgr::FindGroupAndStreamByChannelLSH(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                               unsigned int channelLSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CGroup>& candidate : m_vecGroups)
    {
        CHandle<CStream> found = candidate.CurrentLink()->FindStreamByChannelLSH(channelLSH);
        if (!found.IsEmpty())
        {
            group = candidate;
            stream = found;
            return true;
        }
    }
    group = CHandle<CGroup>();
    stream = CHandle<CStream>();
    return false;
}

std::vector<unsigned int> CGroupMgr::FindGroupsByDeviceLSH(unsigned int deviceLSH) const
{
    std::vector<unsigned int> keys;
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CGroup>& group : m_vecGroups)
    {
        if (group.CurrentLink()->IsDeviceIn(deviceLSH))
        {
            keys.push_back(group.CurrentLink()->GetLSH());
        }
    }
    return keys;
}

void CGroupMgr::DelDevice(const CHandle<CDevice>& device)
{
    // The groups notify while removing: they are walked with m_lock released.
    std::vector<CHandle<CGroup>> groups;
    GetAllGroups(groups);
    for (const CHandle<CGroup>& group : groups)
    {
        try
        {
            group->DeleteDevice(device);
        }
        catch (const CHandleException&)
        {
            // deleted meanwhile
        }
    }
}

void CGroupMgr::GroupOrderIntoDB() const
{
    std::vector<std::pair<unsigned, unsigned>> groups;
    {
        ReadLock lock(m_lock);
        CollectOrders(&groups, nullptr);
    }
    StoreOrders(groups, {});
}

void CGroupMgr::StreamOrderIntoDB() const
{
    std::vector<std::pair<unsigned, unsigned>> streams;
    {
        ReadLock lock(m_lock);
        CollectOrders(nullptr, &streams);
    }
    StoreOrders({}, streams);
}
}  // namespace Kestrel
