// The channel list of a device: loading, creation, adjustment, online, offline and refresh.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <tuple>

#include "BaseProcess.h"
#include "Device.h"
#include "IPAlarmName.h"
#include "LogService.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
// Shared side of m_lockChannels. The thread must have given up its exclusive ChannelLock first,
// since boost::shared_mutex does not let a thread that owns it exclusively take it again.
typedef boost::shared_lock<boost::shared_mutex> ReadLock;

// The record flags the first analogue channels only; one past its array has no flag to switch it off.
bool AnalogChannelEnabled(const NET_KX_IPPARACFG_V40& config, uint32_t index)
{
    // The bound has to be tested before the array access. Inside the array only the value 1 counts
    // as enabled; any other value means off.
    return index >= sizeof(config.byAnalogChanEnable) || config.byAnalogChanEnable[index] == 1;
}

// Zeroes the record first, so bytes the device does not fill read as 0 and not as stack or heap
// leftovers. It writes raw bytes, so it suits plain SDK records only. False means the SDK call
// failed and the record must not be used.
bool ReadConfig(int32_t userId, uint32_t command, int32_t channel, void* record, uint32_t size)
{
    std::memset(record, 0, size);
    uint32_t returned = 0;
    return NET_KX_GetDVRConfig(userId, command, channel, record, size, &returned) != 0;
}

// Turns a null message into an empty text, so the result can go straight to a %s of WriteLog.
const char* SdkMessage()
{
    const char* message = NET_KX_GetErrorMsg(nullptr);
    return message != nullptr ? message : "";
}

// Called without the channel lock: each deletion waits for the calls in flight on its object.
template <typename T>
void Destroy(std::vector<CRelinkableHandle<T>>& entries)
{
    for (CRelinkableHandle<T>& entry : entries)
    {
        entry.UnlinkAndDelete();
    }
    entries.clear();
}

// A name that fills its whole field has no terminating zero, so the length is bounded by the field
// size. Reading it as a plain C string could run into the next field.
std::string OwnName(const uint8_t* field, size_t size)
{
    const char* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, size));
}
}  // namespace

// Stores the row first, then builds the channel object from it; the caller places the handle in
// m_vecChannels. The device key comes from m_struDeviceData, so the caller holds the channel lock.
// The number in the name has at least two digits: nameNo 3 gives the prefix plus "03", 100 gives
// the prefix plus "100".
CRelinkableHandle<CChannel> CDevice::NewChannel(int32_t type, const char* prefix, uint32_t nameNo, int32_t channelNo)
{
    tagChannelData row;
    char name[80];
    std::snprintf(name, sizeof(name), "%s%02u", prefix, nameNo);
    CopyToField(row.Name, name);
    row.DeviceLSH = m_struDeviceData.LSH;
    row.ChannelType = type;
    row.ChannelNo = channelNo;
    row.NVRLSH = static_cast<uint32_t>(-1);
    CChannelDataProcess::InsertInto(row);
    return CRelinkableHandle<CChannel>(new CChannel(row, this, false), true);
}

// Ends in one of two states: the list loaded with both counters set, or, when the stored counts
// and the rows disagree, an empty list with the rows deleted and the stored counts at 0.
// RecreateChannels can build the list again from new counts.
void CDevice::InitChannelsFromDB()
{
    ChannelLock lock(m_lockChannels);
    unsigned int analog = 0;
    unsigned int ip = 0;
    unsigned int zero = 0;
    const uint32_t key = m_struDeviceData.LSH;
    const tagDeviceData& d = m_struDeviceData;
    // A row that cannot be read whole goes alone, before the counts are compared: the valid rows
    // beside it (and the camera entries on them) stay.
    for (uint32_t removed : CChannelDataProcess::DeleteUnreadableByDeviceLSH(key))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CDevice]Channel row removed, device: '%s', channel key: %u: a value does not fit its field", d.Name,
                 removed);
    }
    CChannelDataProcess::SelectChannelCount(analog, ip, zero, key);
    // The analogue and IP counts must both match the same pair, and the zero count must match in
    // either case. With 16 analogue and 0 IP rows, Input 16/4 fails but Real 16/0 passes; Input
    // 16/4 with Real 8/0 fails, although 16 and 0 each occur in one of them.
    const bool consistent =
        ((d.InputChanNum == analog && d.InputIpChanNum == ip) || (d.RealChanNum == analog && d.RealIpChanNum == ip)) &&
        d.ZeroChanNum == zero;
    std::vector<tagChannelData> rows;
    CChannelDataProcess::SelectByDeviceLSH(rows, key);
    if (consistent)
    {
        // Rows added by growth have later keys than the parts behind them: order by kind, number, key.
        std::stable_sort(rows.begin(), rows.end(), [](const tagChannelData& a, const tagChannelData& b) {
            // Other methods address the list by index as analogue part, IP part, zero part, so the
            // sort has to leave the kinds in that order.
            return std::tie(a.ChannelType, a.ChannelNo, a.LSH) < std::tie(b.ChannelType, b.ChannelNo, b.LSH);
        });
        try
        {
            for (const tagChannelData& row : rows)
            {
                m_vecChannels.push_back(CRelinkableHandle<CChannel>(new CChannel(row, this, false), true));
            }
        }
        catch (...)
        {
            // A load that fails halfway unlinks and deletes the channels already built before the
            // exception goes on. The constructor loads the channels, and C++ runs no destructor
            // for an object whose constructor threw.
            Destroy(m_vecChannels);
            throw;
        }
        // Set only once the whole list stands, because the counters mark where the analogue and IP
        // parts end.
        m_nAnalogChanNum = analog;
        m_nIPChanNum = ip;
        return;
    }
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "Device exception where reading the database , fault-tolerant database. InputChanNum = %d, "
             "InputIpChanNum = %d, RealChanNum = %d, RealIpChanNum = %d, ZeroChanNum = %d, DBAnalogCount = %d, "
             "DBDigitalCount = %d, DBZeroChanNum = %d, address = %s, port = %d",
             d.InputChanNum, d.InputIpChanNum, d.RealChanNum, d.RealIpChanNum, d.ZeroChanNum, analog, ip, zero,
             d.Address, d.Port);
    // The rows are about to be deleted; the log keeps their keys, numbers and names.
    for (const tagChannelData& row : rows)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CDevice]Channel row removed, device: '%s', channel key: %u, type: %d, number: %d, name: '%s'",
                 d.Name, row.LSH, row.ChannelType, row.ChannelNo, row.Name);
    }
    CChannelDataProcess::DeleteByDeviceLSH(key);
    // The stored counts go to 0 with the rows, so the next load compares 0 with 0 and takes the
    // consistent branch.
    m_struDeviceData.InputChanNum = 0;
    m_struDeviceData.InputIpChanNum = 0;
    m_struDeviceData.RealChanNum = 0;
    m_struDeviceData.RealIpChanNum = 0;
    m_struDeviceData.ZeroChanNum = 0;
    CDeviceDataProcess::Update(m_struDeviceData);
    m_nAnalogChanNum = 0;
    m_nIPChanNum = 0;
}

// Takes the wanted counts from the row, then either adjusts the present list or creates a first
// one. The Input pair is used unless both its values are 0: Input 0/0 with Real 16/4 gives 16/4,
// while Input 0/4 stays 0/4.
void CDevice::RecreateChannels(ChannelLock& lock, int32_t start)
{
    uint32_t analog = m_struDeviceData.InputChanNum;
    uint32_t ip = m_struDeviceData.InputIpChanNum;
    if (analog == 0 && ip == 0)
    {
        analog = m_struDeviceData.RealChanNum;
        ip = m_struDeviceData.RealIpChanNum;
    }
    // A list that holds only zero channels is adjusted too, so they are not created twice.
    if (!m_vecChannels.empty())
    {
        AdjustChannels(analog, ip, start, lock);
    }
    else
    {
        CreateChannelsFirstTime(analog, ip, lock);
    }
}

void CDevice::CreateChannelsFirstTime(uint32_t analog, uint32_t ip, ChannelLock& lock)
{
    // Without analogue and IP counts nothing is created, zero channels included, and no observer
    // is told.
    if (analog == 0 && ip == 0)
    {
        return;
    }
    const int32_t start = static_cast<int32_t>(m_struDeviceData.StarChanNo);
    {
        // The analogue and IP rows are written in one transaction. With start 1, 16 analogue and 4
        // IP channels, the analogue ones get numbers 1 to 16 and the IP ones 33 to 36, as the IP
        // range begins 32 above the start. Names count from 01 in each kind.
        CDBTransaction transaction;
        for (uint32_t d = 0; d < analog; ++d)
        {
            m_vecChannels.push_back(NewChannel(CChannel::CHANNEL_ANALOG, g_struStrResource.szCameraPrefix, d + 1,
                                               start + static_cast<int32_t>(d)));
        }
        for (uint32_t d = 0; d < ip; ++d)
        {
            m_vecChannels.push_back(NewChannel(CChannel::CHANNEL_IP, g_struStrResource.szIPCameraPrefix, d + 1,
                                               start + 32 + static_cast<int32_t>(d)));
        }
        transaction.Commit();
    }
    // Set before the notification below, which releases the lock: other threads may then read the
    // list and need counters that fit it.
    m_nAnalogChanNum = analog;
    m_nIPChanNum = ip;
    // Zero channels are numbered from 1 on their own, independent of the start number.
    for (uint32_t i = 1; i <= m_struDeviceData.ZeroChanNum; ++i)
    {
        m_vecChannels.push_back(
            NewChannel(CChannel::CHANNEL_ZERO, g_struStrResource.szZeroCameraPrefix, i, static_cast<int32_t>(i)));
    }
    NotifyUnlocked(lock, STATE_CHANNELS_ADDED);
}

// Brings the three parts to the wanted sizes from front to back. The order matters: each part's
// position follows from the counters of the parts before it, which are already updated when the
// next part is handled.
void CDevice::AdjustChannels(uint32_t analog, uint32_t ip, int32_t start, ChannelLock& lock)
{
    // Analog part.
    const uint32_t n = m_nAnalogChanNum;
    if (analog > n)
    {
        // New channels go in at the end of the analogue part and push the IP and zero parts back.
        // Growing from 4 to 6 with start 1 inserts at index 4 (name 05, number 5), then at index 5
        // (name 06, number 6).
        for (uint32_t k = 1; k <= analog - n; ++k)
        {
            m_vecChannels.insert(m_vecChannels.begin() + (n + k - 1),
                                 NewChannel(CChannel::CHANNEL_ANALOG, g_struStrResource.szCameraPrefix, n + k,
                                            start + static_cast<int32_t>(n + k - 1)));
        }
        m_nAnalogChanNum = analog;
        NotifyUnlocked(lock, STATE_CHANNELS_ADDED);
    }
    else if (analog < n)
    {
        // Surplus analogue channels are not deleted but become IP channels. They sit right before
        // the IP part, so changing the type and moving the boundary is enough and no entry moves.
        for (uint32_t i = analog; i < n; ++i)
        {
            m_vecChannels[i].CurrentLink()->SetChannelType(CChannel::CHANNEL_IP);
            ++m_nIPChanNum;
        }
        m_nAnalogChanNum = analog;
    }

    // IP part.
    const uint32_t m = m_nIPChanNum;
    // m was read after the analogue step, so it includes converted channels. Going from 6 analogue
    // and 2 IP to 4 and 2, indexes 4 and 5 turn into IP channels, m is 4, and the branch for a
    // smaller count removes indexes 6 and 7.
    if (ip > m)
    {
        // Inserts behind the last IP channel and before the zero part. With 4 analogue channels, m
        // = 2 and start 1, the first new one goes to index 6 as name 03, number 35.
        for (uint32_t i = 0; i < ip - m; ++i)
        {
            m_vecChannels.insert(m_vecChannels.begin() + (analog + m + i),
                                 NewChannel(CChannel::CHANNEL_IP, g_struStrResource.szIPCameraPrefix, m + i + 1,
                                            start + 32 + static_cast<int32_t>(m + i)));
        }
        m_nIPChanNum = ip;
        NotifyUnlocked(lock, STATE_CHANNELS_ADDED);
    }
    else if (ip < m)
    {
        m_nIPChanNum = ip;
        RemoveChannels(analog + ip, m - ip, lock);
    }

    // Zero part.
    const uint32_t current = static_cast<uint32_t>(m_vecChannels.size()) - m_nAnalogChanNum - m_nIPChanNum;
    // The zero part has no counter; its size is what remains of the list after the other two
    // parts. A list of 10 with 4 analogue and 4 IP channels holds 2 zero channels.
    const uint32_t wanted = m_struDeviceData.ZeroChanNum;
    if (current < wanted)
    {
        for (uint32_t i = current + 1; i <= wanted; ++i)
        {
            m_vecChannels.push_back(
                NewChannel(CChannel::CHANNEL_ZERO, g_struStrResource.szZeroCameraPrefix, i, static_cast<int32_t>(i)));
        }
        NotifyUnlocked(lock, STATE_CHANNELS_ADDED);
    }
    else if (current > wanted)
    {
        // Cuts from the tail, so the zero channels that stay keep the numbers 1 to wanted.
        RemoveChannels(m_nAnalogChanNum + m_nIPChanNum + wanted, current - wanted, lock);
    }
}

void CDevice::RemoveChannels(size_t first, size_t count, ChannelLock& lock)
{
    if (count == 0)
    {
        return;
    }
    // Own copies of the handles, because the loops below run without the lock while other threads
    // may use the list.
    std::vector<CRelinkableHandle<CChannel>> gone(m_vecChannels.begin() + first, m_vecChannels.begin() + first + count);
    lock.unlock();
    for (CRelinkableHandle<CChannel>& channel : gone)
    {
        // A CError from one channel's observers must not keep the others from hearing of their
        // removal.
        try
        {
            channel.CurrentLink()->NotifyObservers(CChannel::STATE_REMOVE);
        }
        catch (const CError&)
        {
        }
    }
    lock.lock();
    // Erased by handle and not by index: the lock was released for the notifications, so the
    // positions taken at the start may no longer hold.
    m_vecChannels.erase(std::remove_if(m_vecChannels.begin(), m_vecChannels.end(),
                                       [&gone](const CRelinkableHandle<CChannel>& channel) {
                                           return std::find(gone.begin(), gone.end(), channel) != gone.end();
                                       }),
                        m_vecChannels.end());
    // Released again for the deletions. Destroy waits for calls in flight, and such a call may
    // itself be waiting for this lock.
    lock.unlock();
    for (CRelinkableHandle<CChannel>& channel : gone)
    {
        // The key is read from the channel object, so the rows have to go before Destroy deletes
        // the objects.
        CChannelDataProcess::DeleteByLSH(channel.CurrentLink()->GetLSH());
    }
    Destroy(gone);
    try
    {
        NotifyObservers(STATE_CHANNELS_REMOVED);
    }
    catch (...)
    {
        // Callers expect the lock to be held even when an observer throws, so it is taken back
        // before the exception goes on.
        lock.lock();
        throw;
    }
    lock.lock();
}

// A name set on the device wins, cut to 32 bytes. Otherwise the name is built from the stored
// device name, which needs the channel lock: on a device called "Gate", local input 1 becomes
// "Gate_A<-1". For an IP input localNo is ignored, and a null entry leaves just "Gate_".
std::string CDevice::DefaultAlarmInName(const char* ownName, bool ip, uint32_t localNo,
                                        const NET_KX_IPPARACFG_V40* ipConfig,
                                        const NET_KX_IPALARMINFO_ENTRY* entry) const
{
    if (ownName != nullptr && ownName[0] != '\0')
    {
        return std::string(ownName).substr(0, 32);
    }
    std::string name = std::string(m_struDeviceData.Name) + "_";
    if (!ip)
    {
        char local[32];
        std::snprintf(local, sizeof(local), "A<-%u", localNo);
        return name + local;
    }
    return entry != nullptr ? name + GetIPAlarmInName(ipConfig, *entry) : name;
}

// Turns the 64 record flags into channel numbers counted from start: with start 1, flags 0 and 5
// give channels 1 and 6. No flag set gives an empty list.
std::vector<unsigned> CDevice::LinkedChannels(const NET_KX_ALARMINCFG_V30& config, int32_t start) const
{
    std::vector<unsigned> channels;
    for (int j = 0; j < 64; ++j)
    {
        if (config.byRelRecordChan[j] == 1)
        {
            channels.push_back(static_cast<unsigned>(start + j));
        }
    }
    return channels;
}

bool CDevice::ReadIPAlarmIns(int32_t userId, const NET_KX_IPPARACFG_V40& /*ipConfig*/, ChannelLock& lock,
                             std::vector<IPAlarmRead>& read, bool& complete)
{
    read.clear();
    complete = true;
    // Name and start number are taken while the lock is still held, as the device reads below run
    // without it.
    const std::string deviceName = m_struDeviceData.Name;
    const int32_t start = m_nChanStartNo.load();
    lock.unlock();
    std::unique_ptr<NET_KX_IPALARMININFO> table(new NET_KX_IPALARMININFO);
    if (!ReadConfig(userId, NET_KX_GET_IPALARMININFO, 0, table.get(), sizeof(*table)))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CDevice]Get IP alarm inputs failed, device name: '%s', error: '%s'",
                 deviceName.c_str(), SdkMessage());
        lock.lock();
        return false;
    }
    // k counts the used entries, i the table slots. The configuration is read at 32 + k, while the
    // number kept is 32 + i: with slots 0 and 3 in use the reads go to 32 and 33, and the numbers
    // are 32 and 35.
    int32_t k = 0;
    for (uint32_t i = 0; i < 128; ++i)
    {
        const NET_KX_IPALARMINFO_ENTRY& entry = table->struIPAlarmInInfo[i];
        // An entry whose two ID bytes are both 0 is an unused slot; it is skipped and does not
        // advance k.
        if (entry.byIPID == 0 && entry.byIPIDHigh == 0)
        {
            continue;
        }
        NET_KX_ALARMINCFG_V30 config;
        if (!ReadConfig(userId, NET_KX_GET_ALARMINCFG_V30, 32 + k, &config, sizeof(config)))
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CDevice]Get IP alarm inputs failed, device name: '%s', error: '%s'",
                     deviceName.c_str(), SdkMessage());
            // The entries read so far are kept and the method still returns true. A caller must
            // look at complete before it takes a missing entry for a removed input.
            complete = false;
            break;
        }
        read.push_back(IPAlarmRead{32 + i, OwnName(config.sAlarmInName, sizeof(config.sAlarmInName)), entry,
                                   LinkedChannels(config, start)});
        ++k;
    }
    lock.lock();
    return true;
}

// Runs for a logged-in device: builds the alarm inputs, brings channel numbers up to date and
// enables channels. It appends to m_vecAlarmIns without clearing it; DisableChannels and
// ClearWithoutDB are what empty that list.
void CDevice::OnlineChannels(int32_t userId, uint32_t analog, uint32_t ip, int32_t start, ChannelLock& lock)
{
    std::unique_ptr<NET_KX_IPPARACFG_V40> ipConfig(new NET_KX_IPPARACFG_V40);
    lock.unlock();
    // A failure here does not stop the method. The IP alarm inputs and IP channels are then left
    // out, and the analogue channels are numbered and enabled without flags.
    const bool ipRead = ReadConfig(userId, NET_KX_GET_IPPARACFG_V40, 0, ipConfig.get(), sizeof(*ipConfig));
    lock.lock();

    m_vecAlarmIns.reserve(analog + ip);
    const bool startChanged = start != m_nChanStartNo.load();
    if (startChanged)
    {
        // Must be stored before ReadIPAlarmIns runs, which takes the start number from this member
        // to work out the linked channels.
        m_nChanStartNo.store(start);
    }

    // Local alarm inputs 0 to 31.
    for (uint32_t i = 0; i < 32; ++i)
    {
        NET_KX_ALARMINCFG_V30 config;
        // Released for each of the 32 reads, so other threads wait for no more than the short list
        // changes between them.
        lock.unlock();
        const bool read =
            ReadConfig(userId, NET_KX_GET_ALARMINCFG_V30, static_cast<int32_t>(i), &config, sizeof(config));
        lock.lock();
        // An input that cannot be read is left out without an error, so list positions and input
        // numbers may differ. The number counts from 0 but the default name from 1: input 0 ends
        // in "A<-1".
        if (read)
        {
            const std::string own = OwnName(config.sAlarmInName, sizeof(config.sAlarmInName));
            m_vecAlarmIns.push_back(CRelinkableHandle<CAlarmIn>(
                new CAlarmIn(i, DefaultAlarmInName(own.c_str(), false, i + 1, nullptr, nullptr),
                             CAlarmIn::ALARMIN_LOCAL, this, LinkedChannels(config, start)),
                true));
        }
    }

    // Alarm inputs of IP channels.
    if (ipRead)
    {
        std::vector<IPAlarmRead> read;
        bool complete = true;
        // complete is not checked here: nothing is removed, so the inputs read before a failure
        // can simply be added.
        if (ReadIPAlarmIns(userId, *ipConfig, lock, read, complete))
        {
            for (const IPAlarmRead& alarmIn : read)
            {
                m_vecAlarmIns.push_back(CRelinkableHandle<CAlarmIn>(
                    new CAlarmIn(alarmIn.number,
                                 DefaultAlarmInName(alarmIn.ownName.c_str(), true, 0, ipConfig.get(), &alarmIn.entry),
                                 CAlarmIn::ALARMIN_IP, this, alarmIn.channels),
                    true));
            }
        }
    }

    // Numbers and enabled flags, under the shared lock; the numbers in one transaction.
    lock.unlock();
    {
        // Holding the shared lock to the end of the block keeps the raw pointers in enable valid:
        // RemoveChannels and ClearWithoutDB need the exclusive lock to take a channel off the list
        // before they delete it.
        ReadLock shared(m_lockChannels);
        std::vector<CChannel*> enable;
        {
            CDBTransaction transaction;
            // Bounded by the device's count and by the list's own part, so the index cannot run
            // into the IP channels.
            const uint32_t analogCount = std::min(analog, m_nAnalogChanNum);
            for (uint32_t i = 0; i < analogCount; ++i)
            {
                CChannel* channel = m_vecChannels[i].CurrentLink();
                if (ipRead)
                {
                    if (startChanged)
                    {
                        channel->SetChannelNo(start + static_cast<int32_t>(i));
                    }
                    if (AnalogChannelEnabled(*ipConfig, i))
                    {
                        enable.push_back(channel);
                    }
                }
                else
                {
                    // Without the configuration record there are no enable flags, so each analogue
                    // channel counts as enabled, and its number is set whether or not the start
                    // changed.
                    channel->SetChannelNo(start + static_cast<int32_t>(i));
                    enable.push_back(channel);
                }
            }
            if (ipRead)
            {
                // The cap of 64 bounds the index into struStreamMode. IP channels past it are
                // neither renumbered nor enabled here.
                const uint32_t ipCount = std::min<uint32_t>({ip, m_nIPChanNum, 64u});
                for (uint32_t i = 0; i < ipCount; ++i)
                {
                    CChannel* channel = m_vecChannels[m_nAnalogChanNum + i].CurrentLink();
                    // The device states where its IP numbers begin, and that replaces the number
                    // given at creation: with dwStartDChan 33, the third IP channel gets 35.
                    channel->SetChannelNo(static_cast<int32_t>(ipConfig->dwStartDChan + i));
                    if (ipConfig->struStreamMode[i].byEnable == 1)
                    {
                        enable.push_back(channel);
                    }
                }
            }
            transaction.Commit();
        }
        // Enabled only after the commit, so the new numbers are stored before a channel goes
        // online.
        for (CChannel* channel : enable)
        {
            channel->Enable();
        }
        for (size_t i = m_nAnalogChanNum + m_nIPChanNum; i < m_vecChannels.size(); ++i)
        {
            CChannel* channel = m_vecChannels[i].CurrentLink();
            NET_KX_ZEROCHANCFG zero;
            // A zero channel is asked for by its own number. If the read fails it is logged and
            // the channel stays as it was.
            if (ReadConfig(userId, NET_KX_GET_ZEROCHANCFG, channel->GetChannelNo(), &zero, sizeof(zero)))
            {
                if (zero.byEnable == 1)
                {
                    channel->Enable();
                }
            }
            else
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CDevice]Get zero channel failed, device name: '%s', error: '%s'", m_struDeviceData.Name,
                         SdkMessage());
            }
        }
    }
    lock.lock();
}

// Takes the device's channels offline but keeps them in the list with their rows; only the alarm
// inputs are deleted.
void CDevice::DisableChannels(ChannelLock& lock)
{
    std::vector<CRelinkableHandle<CAlarmIn>> alarmIns;
    // The swap empties the member at once, so no other thread finds an alarm input that is being
    // deleted once the lock is released.
    alarmIns.swap(m_vecAlarmIns);
    lock.unlock();
    Destroy(alarmIns);
    lock.lock();
    std::vector<CRelinkableHandle<CChannel>> channels = m_vecChannels;
    lock.unlock();
    for (CRelinkableHandle<CChannel>& channel : channels)
    {
        // One channel that fails with a CError must not leave the rest enabled.
        try
        {
            channel.CurrentLink()->Disable();
        }
        catch (const CError&)
        {
        }
    }
    lock.lock();
}

// Drops the channels and alarm inputs from memory while their database rows stay, so a later load
// can build them again. Observers hear of the removal while the channels are still in the list.
void CDevice::ClearWithoutDB(ChannelLock& lock)
{
    std::vector<CRelinkableHandle<CChannel>> channels = m_vecChannels;
    lock.unlock();
    for (CRelinkableHandle<CChannel>& channel : channels)
    {
        try
        {
            channel.CurrentLink()->NotifyObservers(CChannel::STATE_REMOVE);
        }
        catch (const CError&)
        {
        }
    }
    lock.lock();
    // Cleared first because the swap exchanges contents: the old copies would otherwise go back
    // into m_vecChannels.
    channels.clear();
    channels.swap(m_vecChannels);
    m_nAnalogChanNum = 0;
    m_nIPChanNum = 0;
    std::vector<CRelinkableHandle<CAlarmIn>> alarmIns;
    alarmIns.swap(m_vecAlarmIns);
    lock.unlock();
    Destroy(alarmIns);
    Destroy(channels);
    try
    {
        NotifyObservers(STATE_CHANNELS_REMOVED);
    }
    catch (const CError&)
    {
    }
    lock.lock();
}

bool CDevice::RefreshDevice()
{
    ChannelLock lock(m_lockChannels);
    if (!m_bLogin.load())
    {
        return false;
    }
    {
        // Counted under the channel lock, right after the login check, so that the destructor can
        // wait for refreshes that are still running.
        OSAL_MutexGuard guard(m_mtxRefresh);
        ++m_nRefreshCount;
    }
    // Lowers the count on each way out, early returns and exceptions included; a missed decrement
    // would leave the count above 0 for good.
    struct RefreshCount
    {
        CDevice* device;
        ~RefreshCount()
        {
            OSAL_MutexGuard guard(device->m_mtxRefresh);
            --device->m_nRefreshCount;
        }
    } count{this};

    const int32_t userId = m_lUserID.load();
    std::unique_ptr<NET_KX_IPPARACFG_V40> ipConfig(new NET_KX_IPPARACFG_V40);
    lock.unlock();
    const bool ipRead = ReadConfig(userId, NET_KX_GET_IPPARACFG_V40, 0, ipConfig.get(), sizeof(*ipConfig));
    lock.lock();
    // A logout may have run while the lock was released for the device read, so the login is
    // tested again before states are changed.
    if (!m_bLogin.load())
    {
        return false;
    }

    bool changed = false;
    bool ipChanged = false;
    lock.unlock();
    {
        ReadLock shared(m_lockChannels);
        if (ipRead)
        {
            const uint32_t analogCount = std::min(ipConfig->dwAChanNum, m_nAnalogChanNum);
            for (uint32_t i = 0; i < analogCount; ++i)
            {
                CChannel* channel = m_vecChannels[i].CurrentLink();
                const bool on = AnalogChannelEnabled(*ipConfig, i);
                // Acts on a difference only: a channel already in the reported state is left
                // alone, and changed stays false when nothing differs, which spares observers a
                // notification.
                if (on != channel->IsEnable())
                {
                    on ? channel->Enable() : channel->Disable();
                    changed = true;
                }
            }
            const uint32_t ipCount = std::min<uint32_t>({ipConfig->dwDChanNum, m_nIPChanNum, 64u});
            for (uint32_t i = 0; i < ipCount; ++i)
            {
                CChannel* channel = m_vecChannels[m_nAnalogChanNum + i].CurrentLink();
                const bool on = ipConfig->struStreamMode[i].byEnable == 1;
                if (on != channel->IsEnable())
                {
                    on ? channel->Enable() : channel->Disable();
                    changed = true;
                    ipChanged = true;
                }
            }
        }
        for (size_t i = m_nAnalogChanNum + m_nIPChanNum; i < m_vecChannels.size(); ++i)
        {
            CChannel* channel = m_vecChannels[i].CurrentLink();
            NET_KX_ZEROCHANCFG zero;
            if (!ReadConfig(userId, NET_KX_GET_ZEROCHANCFG, channel->GetChannelNo(), &zero, sizeof(zero)))
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CDevice]Get zero channel information failed, device name: '%s', error: '%s'",
                         m_struDeviceData.Name, SdkMessage());
                // A failed read says nothing about the channel, so its state is kept and it is not
                // switched off.
                continue;
            }
            const bool on = zero.byEnable == 1;
            if (on != channel->IsEnable())
            {
                on ? channel->Enable() : channel->Disable();
                changed = true;
            }
        }
    }
    lock.lock();

    // The alarm inputs are read again only when an IP channel has changed its state; a change on
    // an analogue or zero channel does not lead here.
    if (ipRead && ipConfig->dwDChanNum > 0 && ipChanged)
    {
        std::vector<IPAlarmRead> read;
        bool complete = true;
        if (ReadIPAlarmIns(userId, *ipConfig, lock, read, complete))
        {
            // Finds the index after the last local input, where the IP inputs begin: 4 local
            // inputs give 4, none gives 0.
            size_t j = 0;
            for (size_t i = 0; i < m_vecAlarmIns.size(); ++i)
            {
                if (m_vecAlarmIns[i].CurrentLink()->GetType() == CAlarmIn::ALARMIN_LOCAL)
                {
                    j = i + 1;
                }
            }
            // Existing inputs are only noted here and get their channels after the lock is
            // released. With 1 local and 2 IP inputs, a read of 3 entries notes indexes 1 and 2
            // and appends the third; a read of 1 notes index 1 and leaves index 2 as surplus.
            std::vector<std::pair<CHandle<CAlarmIn>, std::vector<unsigned>>> retarget;
            for (const IPAlarmRead& alarmIn : read)
            {
                if (j < m_vecAlarmIns.size())
                {
                    retarget.emplace_back(m_vecAlarmIns[j], alarmIn.channels);
                }
                else
                {
                    m_vecAlarmIns.push_back(CRelinkableHandle<CAlarmIn>(
                        new CAlarmIn(
                            alarmIn.number,
                            DefaultAlarmInName(alarmIn.ownName.c_str(), true, 0, ipConfig.get(), &alarmIn.entry),
                            CAlarmIn::ALARMIN_IP, this, alarmIn.channels),
                        true));
                    changed = true;
                }
                ++j;
            }
            std::vector<CRelinkableHandle<CAlarmIn>> gone;
            // Surplus inputs go only after a complete read. A read that broke off is short for
            // another reason, and inputs that still exist would be deleted.
            if (complete && j < m_vecAlarmIns.size())
            {
                gone.assign(m_vecAlarmIns.begin() + j, m_vecAlarmIns.end());
                m_vecAlarmIns.erase(m_vecAlarmIns.begin() + j, m_vecAlarmIns.end());
                changed = true;
            }
            lock.unlock();
            for (auto& entry : retarget)
            {
                // The lock is off, so another thread may have deleted the input meanwhile; a
                // handle that no longer resolves is skipped.
                try
                {
                    if (entry.first->TrySetChannelNos(entry.second))
                    {
                        changed = true;
                    }
                }
                catch (const CHandleException&)
                {
                }
            }
            Destroy(gone);
            lock.lock();
        }
    }

    if (changed)
    {
        // One notification covers all differences found above, and it is sent after the new states
        // and lists are in place.
        NotifyUnlocked(lock, STATE_REFRESHED);
    }
    return true;
}
}  // namespace Kestrel
