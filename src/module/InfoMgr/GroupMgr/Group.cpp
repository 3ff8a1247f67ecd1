#include "Group.h"

#include <algorithm>

#include <boost/thread/locks.hpp>

#include "BaseProcess.h"
#include "CascadeRows.h"
#include "DeviceMgr.h"
#include "LogService.h"
#include "Singleton.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

const uint32_t kNone = static_cast<uint32_t>(-1);

CDeviceMgr* DeviceMgr()
{
    return CSingleton<CDeviceMgr>::Instance();
}

// An entry whose channel is missing in memory may be deleted only once the rows say so.
bool IsChannelGone(uint32_t channelLSH)
{
    if (CCascadeRows::IsRowGone("TInfo_Channel", channelLSH))
    {
        return true;
    }
    try
    {
        tagChannelData channel;
        return CChannelDataProcess::SelectByLSH(channel, channelLSH) &&
               CCascadeRows::IsRowGone("TInfo_Device", static_cast<uint32_t>(channel.DeviceLSH));
    }
    catch (const CError&)
    {
        return false;
    }
}

// Called without m_lock: waits for the calls in flight on the entry.
void Destroy(CRelinkableHandle<CStream>& owner)
{
    try
    {
        owner.UnlinkAndDelete();
    }
    catch (const CError&)
    {
        // an observer of the link failed; the entry went all the same
    }
}

// Notifies and swallows the observers' failures: a removal goes on whatever they do.
template <typename Notify>
void NotifySafely(Notify&& notify)
{
    try
    {
        notify();
    }
    catch (const CError&)
    {
    }
    catch (const CHandleException&)
    {
    }
}
}  // namespace

CGroup::CGroup(const tagGroupData& data) : m_struGroupData(data)
{
    try
    {
        LoadStreams();
    }
    catch (...)
    {
        // No destructor runs for a group that is not made: the entries made so far go here.
        Clear();
        throw;
    }
}

CGroup::~CGroup()
{
    Clear();
}

void CGroup::LoadStreams()
{
    std::vector<tagStreamData> rows;
    CStreamDataProcess::SelectByGroupLSH(rows, m_struGroupData.LSH);
    std::vector<CHandle<CDevice>> devices;
    {
        WriteLock lock(m_lock);
        for (const tagStreamData& row : rows)
        {
            CHandle<CDevice> device;
            CHandle<CChannel> channel;
            if (!DeviceMgr()->FindDeviceAndChannel(device, channel, row.ChannelLSH))
            {
                const bool gone = IsChannelGone(row.ChannelLSH);
                WriteLog(LOG_ERR, __FILE__, __LINE__, "group %u: camera entry %u skipped, channel %u not found%s",
                         m_struGroupData.LSH, row.LSH, row.ChannelLSH, gone ? "; its row is deleted" : "");
                if (gone)
                {
                    CCascadeRows::DeleteEntries(m_struGroupData.LSH, {row.LSH});
                }
                continue;
            }
            CRelinkableHandle<CStream> owner(new CStream(row, channel, this), true);
            std::vector<CHandle<CStream>>& ofDevice = m_mapDeviceStreams[device];
            if (ofDevice.empty())
            {
                devices.push_back(device);
            }
            ofDevice.push_back(owner);
            m_vecStreams.push_back(owner);
        }
    }
    for (const CRelinkableHandle<CStream>& stream : m_vecStreams)
    {
        stream.CurrentLink()->Attach();
    }
    for (const CHandle<CDevice>& device : devices)
    {
        SyncRegistration(device);
    }
}

void CGroup::SyncRegistration(const CHandle<CDevice>& device)
{
    OSAL_MutexGuard guard(m_mtxRegister);
    bool isKey = false;
    {
        ReadLock lock(m_lock);
        isKey = m_mapDeviceStreams.count(device) != 0;
    }
    const bool registered = m_setRegistered.count(device) != 0;
    if (isKey && !registered)
    {
        RegisterWith(device.GetObservable());
        m_setRegistered.insert(device);
    }
    else if (!isKey && registered)
    {
        UnregisterWith(device.GetObservable());
        m_setRegistered.erase(device);
    }
}

CHandle<CStream> CGroup::CreateStream(const CHandle<CChannel>& channel, unsigned long index)
{
    if (channel.IsEmpty())
    {
        return CHandle<CStream>();
    }
    CHandle<CDevice> device = DeviceMgr()->FindDevice(channel);
    if (device.IsEmpty())
    {
        return CHandle<CStream>();
    }
    return CreateStreamOn(device, channel, index);
}

CHandle<CStream> CGroup::CreateStream(unsigned int channelLSH, unsigned long index)
{
    CHandle<CDevice> device;
    CHandle<CChannel> channel;
    if (!DeviceMgr()->FindDeviceAndChannel(device, channel, channelLSH))
    {
        return CHandle<CStream>();
    }
    return CreateStreamOn(device, channel, index);
}

CHandle<CStream> CGroup::CreateStreamOn(const CHandle<CDevice>& device, const CHandle<CChannel>& channel,
                                        unsigned long index)
{
    CHandle<CStream> result;
    try
    {
        WriteLock lock(m_lock);
        const tagChannelData channelData = channel->GetChannelData();
        auto found = m_mapDeviceStreams.find(device);
        if (found != m_mapDeviceStreams.end())
        {
            for (const CHandle<CStream>& stream : found->second)
            {
                if (stream->GetChannelLSH() == channelData.LSH)
                {
                    return CHandle<CStream>();
                }
            }
        }
        tagStreamData record;
        const std::string name = std::string(device->GetDeviceData().Name) + "_" + channelData.Name;
        CopyToField(record.Name, name.substr(0, CStream::kNameLength));
        record.GroupLSH = m_struGroupData.LSH;
        record.ChannelLSH = channelData.LSH;
        CStreamDataProcess::InsertInto(record);
        if (record.LSH == kNone)
        {
            return CHandle<CStream>();
        }
        CRelinkableHandle<CStream> owner(new CStream(record, channel, this), true);
        if (index < m_vecStreams.size())
        {
            m_vecStreams.insert(m_vecStreams.begin() + static_cast<long>(index), owner);
        }
        else
        {
            m_vecStreams.push_back(owner);
        }
        m_mapDeviceStreams[device].push_back(owner);
        result = owner;
    }
    catch (const CHandleException&)
    {
        return CHandle<CStream>();  // the channel or the device went away meanwhile
    }
    try
    {
        result.CurrentLink()->Attach();
    }
    catch (const CHandleException&)
    {
        return CHandle<CStream>();  // deleted meanwhile by another thread
    }
    SyncRegistration(device);
    const std::vector<CHandle<CStream>> added{result};
    NotifyObservers(STATE_STREAMS_ADDED, added);
    return result;
}

bool CGroup::ChangeOrder(const CHandle<CStream>& stream, unsigned long index)
{
    {
        WriteLock lock(m_lock);
        auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
        if (it == m_vecStreams.end())
        {
            return false;
        }
        const size_t from = static_cast<size_t>(it - m_vecStreams.begin());
        if (from == index)
        {
            return true;
        }
        CRelinkableHandle<CStream> moved = *it;
        m_vecStreams.erase(it);
        if (index < m_vecStreams.size())
        {
            m_vecStreams.insert(m_vecStreams.begin() + static_cast<long>(index), moved);
        }
        else
        {
            m_vecStreams.push_back(moved);
        }
    }
    NotifyObservers(STATE_ORDER);
    return true;
}

bool CGroup::TakeOut(const CHandle<CStream>& stream, CRelinkableHandle<CStream>& owner,
                     std::vector<CHandle<CDevice>>& emptied)
{
    auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
    if (it == m_vecStreams.end())
    {
        return false;
    }
    owner = *it;
    m_vecStreams.erase(it);
    for (auto entry = m_mapDeviceStreams.begin(); entry != m_mapDeviceStreams.end(); ++entry)
    {
        std::vector<CHandle<CStream>>& ofDevice = entry->second;
        auto at = std::find(ofDevice.begin(), ofDevice.end(), stream);
        if (at == ofDevice.end())
        {
            continue;
        }
        ofDevice.erase(at);
        if (ofDevice.empty())
        {
            emptied.push_back(entry->first);
            m_mapDeviceStreams.erase(entry);
        }
        break;
    }
    return true;
}

std::vector<CHandle<CDevice>> CGroup::RemoveLocked(const std::vector<CHandle<CStream>>& streams, bool withRows)
{
    std::vector<CHandle<CDevice>> emptied;
    if (streams.empty())
    {
        return emptied;
    }
    for (const CHandle<CStream>& stream : streams)
    {
        NotifySafely([&] { stream->PreDelete(); });
    }
    std::vector<CRelinkableHandle<CStream>> taken;
    {
        WriteLock lock(m_lock);
        std::vector<uint32_t> keys;
        for (const CHandle<CStream>& stream : streams)
        {
            CRelinkableHandle<CStream> owner;
            if (TakeOut(stream, owner, emptied))
            {
                keys.push_back(owner->GetLSH());
                taken.push_back(owner);
            }
        }
        if (withRows)
        {
            CCascadeRows::DeleteEntries(m_struGroupData.LSH, keys);
        }
    }
    for (CRelinkableHandle<CStream>& owner : taken)
    {
        Destroy(owner);
    }
    if (!taken.empty())
    {
        NotifySafely([&] { NotifyObservers(STATE_STREAMS_REMOVED); });
    }
    return emptied;
}

void CGroup::Delete(unsigned long index)
{
    std::vector<CHandle<CDevice>> emptied;
    {
        OSAL_MutexGuard guard(m_mtxRemove);
        CHandle<CStream> stream;
        {
            ReadLock lock(m_lock);
            if (index >= m_vecStreams.size())
            {
                return;
            }
            stream = m_vecStreams[index];
        }
        emptied = RemoveLocked({stream}, true);
    }
    for (const CHandle<CDevice>& device : emptied)
    {
        SyncRegistration(device);
    }
}

void CGroup::Delete(const CHandle<CStream>& stream)
{
    std::vector<CHandle<CDevice>> emptied;
    {
        OSAL_MutexGuard guard(m_mtxRemove);
        {
            ReadLock lock(m_lock);
            if (std::find(m_vecStreams.begin(), m_vecStreams.end(), stream) == m_vecStreams.end())
            {
                return;
            }
        }
        emptied = RemoveLocked({stream}, true);
    }
    for (const CHandle<CDevice>& device : emptied)
    {
        SyncRegistration(device);
    }
}

void CGroup::DeleteDevice(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CDevice>> emptied;
    {
        OSAL_MutexGuard guard(m_mtxRemove);
        std::vector<CHandle<CStream>> streams;
        {
            ReadLock lock(m_lock);
            auto found = m_mapDeviceStreams.find(device);
            if (found == m_mapDeviceStreams.end())
            {
                return;
            }
            streams = found->second;
        }
        emptied = RemoveLocked(streams, true);
    }
    for (const CHandle<CDevice>& key : emptied)
    {
        SyncRegistration(key);
    }
}

void CGroup::Clear()
{
    OSAL_MutexGuard guard(m_mtxRemove);
    std::vector<CHandle<CStream>> streams;
    {
        ReadLock lock(m_lock);
        streams.assign(m_vecStreams.begin(), m_vecStreams.end());
    }
    RemoveLocked(streams, false);
    // The registrations with the devices go with the object (or stay for the next entries).
}

void CGroup::DeleteAll()
{
    Clear();
}

void CGroup::Update()
{
    // Not SyncRegistration here: this runs inside the device's own notification.
    OSAL_MutexGuard guard(m_mtxRemove);
    std::vector<CHandle<CStream>> dropped;
    {
        ReadLock lock(m_lock);
        for (const auto& entry : m_mapDeviceStreams)
        {
            int32_t state = 0;
            try
            {
                if (entry.first.IsEmpty())
                {
                    return;
                }
                state = entry.first->GetState();
            }
            catch (const CHandleException&)
            {
                return;
            }
            if (state == 0)
            {
                continue;
            }
            if (state != CDevice::STATE_CHANNELS_REMOVED)
            {
                return;
            }
            for (const CHandle<CStream>& stream : entry.second)
            {
                try
                {
                    if (stream->GetChannel().IsEmpty())
                    {
                        dropped.push_back(stream);
                    }
                }
                catch (const CHandleException&)
                {
                }
            }
            break;
        }
    }
    RemoveLocked(dropped, true);
}

long CGroup::FindStreamIndex(const CHandle<CStream>& stream) const
{
    ReadLock lock(m_lock);
    auto it = std::find(m_vecStreams.begin(), m_vecStreams.end(), stream);
    return it == m_vecStreams.end() ? s_nNPOS : static_cast<long>(it - m_vecStreams.begin());
}

CHandle<CStream> CGroup::GetStream(unsigned long index) const
{
    ReadLock lock(m_lock);
    if (index >= m_vecStreams.size())
    {
        return CHandle<CStream>();
    }
    return m_vecStreams[index];
}

void CGroup::GetAllStreams(std::vector<CHandle<CStream>>& streams) const
{
    ReadLock lock(m_lock);
    streams.assign(m_vecStreams.begin(), m_vecStreams.end());
}

size_t CGroup::GetStreamCount() const
{
    ReadLock lock(m_lock);
    return m_vecStreams.size();
}

CHandle<CStream> CGroup::FindStream(unsigned int LSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CStream>& stream : m_vecStreams)
    {
        if (stream.CurrentLink()->GetLSH() == LSH)
        {
            return stream;
        }
    }
    return CHandle<CStream>();
}

CHandle<CStream> CGroup::FindStreamByChannelLSH(unsigned int channelLSH) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CStream>& stream : m_vecStreams)
    {
        if (stream.CurrentLink()->GetChannelLSH() == channelLSH)
        {
            return stream;
        }
    }
    return CHandle<CStream>();
}

bool CGroup::IsDeviceIn(unsigned int deviceLSH) const
{
    ReadLock lock(m_lock);
    for (const auto& entry : m_mapDeviceStreams)
    {
        try
        {
            if (!entry.first.IsEmpty() && entry.first->GetDeviceData().LSH == deviceLSH)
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

void CGroup::GetDevicesAndChannels(std::map<unsigned int, std::vector<unsigned int>>& devices) const
{
    devices.clear();
    ReadLock lock(m_lock);
    for (const auto& entry : m_mapDeviceStreams)
    {
        try
        {
            if (entry.first.IsEmpty())
            {
                continue;
            }
            std::vector<unsigned int>& channels = devices[entry.first->GetDeviceData().LSH];
            for (const CHandle<CStream>& stream : entry.second)
            {
                channels.push_back(stream.CurrentLink()->GetChannelLSH());
            }
        }
        catch (const CHandleException&)
        {
        }
    }
}

bool CGroup::SetGroupName(const std::string& name)
{
    if (name.empty())
    {
        return false;
    }
    const std::string wanted = name.substr(0, kNameLength);
    {
        WriteLock lock(m_lock);
        if (wanted == m_struGroupData.Name)
        {
            return true;
        }
        CopyToField(m_struGroupData.Name, wanted);
        CGroupDataProcess::Update(m_struGroupData);
    }
    NotifyObservers(STATE_NAME);
    return true;
}

bool CGroup::SetGroupIndex(const std::string& index)
{
    if (index.empty())
    {
        return false;
    }
    const std::string wanted = index.substr(0, kNameLength);
    WriteLock lock(m_lock);
    if (wanted == m_struGroupData.GroupIndex)
    {
        return true;
    }
    if (CGroupDataProcess::IsGroupIndexExist(wanted))
    {
        return false;
    }
    CopyToField(m_struGroupData.GroupIndex, wanted);
    CGroupDataProcess::Update(m_struGroupData);
    return true;
}

tagGroupData CGroup::GetGroupData() const
{
    ReadLock lock(m_lock);
    return m_struGroupData;
}

uint32_t CGroup::GetLSH() const
{
    ReadLock lock(m_lock);
    return m_struGroupData.LSH;
}

std::string CGroup::GetName() const
{
    ReadLock lock(m_lock);
    return m_struGroupData.Name;
}

std::vector<std::pair<unsigned, unsigned>> CGroup::GetOrder() const
{
    std::vector<std::pair<unsigned, unsigned>> order;
    ReadLock lock(m_lock);
    for (size_t i = 0; i < m_vecStreams.size(); ++i)
    {
        order.emplace_back(static_cast<unsigned>(i), m_vecStreams[i].CurrentLink()->GetLSH());
    }
    return order;
}

void CGroup::OrderIntoDB() const
{
    const std::vector<std::pair<unsigned, unsigned>> order = GetOrder();
    CDBTransaction transaction;
    for (const auto& place : order)
    {
        CStreamDataProcess::UpdateSequence(place.first, place.second);
    }
    transaction.Commit();
}
}  // namespace Kestrel
