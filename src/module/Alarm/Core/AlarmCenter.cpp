/*
 * Keeps each active alarm as a node in a list ordered by last-seen time, with a map from the
 * alarm's key to its node. ProcessAlarm refreshes the node a record repeats, or adds one and calls
 * the listeners; ExpireAlarms and ClearAlarms take nodes off the front and report their end. A
 * listener's entry is pinned during a call, and a per-thread chain of frames records whose call it
 * is, so that UnregisterListener waits for other threads' calls but not its own.
 */
#include "AlarmCenter.h"

#include <algorithm>
#include <functional>

#include "AlarmClock.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "Handle.h"
#include "LogService.h"

namespace Kestrel {
namespace {
// Compared in whole seconds with >=: an alarm last seen at 100 is still active at 109 and ends in
// a pass at 110.
const unsigned kExpirySeconds = 10;
const unsigned kPassMs = 500;

// The listener entries this thread is calling right now, innermost first.
struct CallFrame
{
    const void* entry;
    CallFrame* prev;
};
thread_local CallFrame* t_calls = nullptr;

class CallScope
{
public:
    explicit CallScope(const void* entry) : m_frame{entry, t_calls} { t_calls = &m_frame; }
    ~CallScope() { t_calls = m_frame.prev; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    CallFrame m_frame;
};

// A listener that unregisters inside its own callback holds a pin itself; waiting for that one
// would block the thread for ever. Nested calls to one entry count 2.
int OwnCalls(const void* entry)
{
    int count = 0;
    for (const CallFrame* frame = t_calls; frame != nullptr; frame = frame->prev)
    {
        if (frame->entry == entry)
        {
            ++count;
        }
    }
    return count;
}

// OSAL_Mutex as a BasicLockable for the condition variable.
struct MutexAdapter
{
    OSAL_Mutex& mutex;
    void lock() { mutex.Lock(); }
    void unlock() { mutex.Unlock(); }
};
}  // namespace

size_t CAlarmCenter::AlarmKeyHash::operator()(const AlarmKey& key) const
{
    size_t hash = std::hash<std::string_view>()(key.description);
    const uint64_t head = (static_cast<uint64_t>(key.device) << 32) ^ key.channel;
    // Type 3 with source 1 gives 0x301. The cast through uint32_t stops a negative type from
    // sign-extending to 64 bits. Overlapping bits only cause collisions, since operator== compares
    // every field.
    const uint64_t kinds =
        (static_cast<uint64_t>(static_cast<uint32_t>(key.type)) << 8) ^ static_cast<uint32_t>(key.source);
    hash ^= std::hash<uint64_t>()(head) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash ^= std::hash<uint64_t>()(kinds) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

CAlarmCenter::AlarmKey CAlarmCenter::KeyOf(const CAlarmInfo& record)
{
    return AlarmKey{static_cast<int32_t>(record.GetSource()), static_cast<int32_t>(record.GetAlarmType()),
                    record.GetDeviceLSH(), record.GetChannelLSH(), record.GetDescription()};
}

CAlarmCenter::CAlarmCenter()
{
    m_mapActive.reserve(1024);
}

CAlarmCenter::~CAlarmCenter()
{
    EndThread();
    OSAL_MutexGuard lock(m_mutex);
    // The keys view text owned by the listed records, so the map is emptied first.
    m_mapActive.clear();
    m_lstActive.clear();
}

bool CAlarmCenter::StartCenter()
{
    if (IsRunning())
    {
        return false;
    }
    return BeginThread();
}

int CAlarmCenter::Close()
{
    return EndThread();
}

size_t CAlarmCenter::GetActiveCount() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_lstActive.size();
}

void CAlarmCenter::RegisterListener(CAlarmListener* listener)
{
    if (listener == nullptr)
    {
        return;
    }
    OSAL_MutexGuard lock(m_mutex);
    if (listener->m_bRegistered.load())
    {
        return;
    }
    // A NotifyFinish walk already under way only moves forward and cannot reach an entry put at
    // the front, so the listener is not told the end of an alarm its replay left out.
    m_lstListeners.push_front(ListenerEntry{listener});
    listener->m_bRegistered.store(true);
    ListenerList::iterator entry = m_lstListeners.begin();
    ++entry->pins;
    {
        CallScope scope(&*entry);
        for (const ActiveAlarm& active : m_lstActive)
        {
            if (entry->removed)
            {
                break;
            }
            if (listener->Wants(*active.record))
            {
                listener->Receive(active.record.get());
            }
        }
    }
    --entry->pins;
    Release(entry);
}

void CAlarmCenter::UnregisterListener(CAlarmListener* listener)
{
    OSAL_MutexGuard lock(m_mutex);
    ListenerList::iterator entry =
        std::find_if(m_lstListeners.begin(), m_lstListeners.end(),
                     [listener](const ListenerEntry& e) { return e.listener == listener && !e.removed; });
    if (entry == m_lstListeners.end())
    {
        return;
    }
    entry->removed = true;
    listener->m_bRegistered.store(false);
    const int own = OwnCalls(&*entry);
    // With pins 2 and own 1 another call is running elsewhere, and the wait ends when pins falls
    // to 1. The entry then stays listed as removed until this thread's outer call drops the last
    // pin.
    if (entry->pins > own)
    {
        ++entry->waiters;
        MutexAdapter adapter{m_mutex};
        m_cvCalls.wait(adapter, [&entry, own] { return entry->pins <= own; });
        --entry->waiters;
    }
    Release(entry);
}

// The successor is taken before erase invalidates the entry. While there is a waiter the entry is
// kept, because UnregisterListener reads its pins on waking and then calls Release itself.
CAlarmCenter::ListenerList::iterator CAlarmCenter::Release(ListenerList::iterator entry)
{
    ListenerList::iterator next = std::next(entry);
    if (entry->waiters > 0)
    {
        m_cvCalls.notify_all();
    }
    else if (entry->removed && entry->pins == 0)
    {
        m_lstListeners.erase(entry);
    }
    return next;
}

bool CAlarmCenter::CheckResource(const CAlarmInfo& record) const
{
    // Pinned while read: a deletion on another thread waits for the check.
    const CHandle<CDevice>::CPin device = CSingleton<CDeviceMgr>::Instance()->FindDevice(record.GetDeviceLSH()).Pin();
    if (!device)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "No device found for the alarm, device %u", record.GetDeviceLSH());
        return false;
    }
    const CHandle<CChannel>::CPin channel = device->FindChannel(record.GetChannelLSH()).Pin();
    if (!channel)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "No channel found for the alarm, device %u, channel %u",
                 record.GetDeviceLSH(), record.GetChannelLSH());
        return false;
    }
    // Alarms of channels in no camera group are not shown.
    return channel->HasEntries();
}

void CAlarmCenter::ProcessAlarm(const AlarmList& records)
{
    OSAL_MutexGuard lock(m_mutex);
    for (const std::shared_ptr<CAlarmInfo>& record : records)
    {
        if (!record)
        {
            continue;
        }
        if (record->GetChannelLSH() != CAlarmInfo::s_uNoChannel)
        {
            try
            {
                if (!CheckResource(*record))
                {
                    continue;
                }
            }
            catch (const CHandleException& e)
            {
                // Deleted between lookup and use: only this record is dropped.
                WriteLog(LOG_ERR, __FILE__, __LINE__, "Alarm dropped, its device or channel is gone (%s)", e.what());
                continue;
            }
        }
        if (FilterAlarmInfo(record))
        {
            continue;
        }
        const uint32_t now = AlarmClock::Now();
        // The list comes first because the map stores the iterator; if emplace throws, the node is
        // taken out again so that both hold the same alarms.
        ActiveList::iterator position = m_lstActive.insert(m_lstActive.end(), ActiveAlarm{record, now});
        try
        {
            m_mapActive.emplace(KeyOf(*record), position);
        }
        catch (...)
        {
            m_lstActive.erase(position);
            throw;
        }
        NotifyReceive(*record);
    }
}

bool CAlarmCenter::FilterAlarmInfo(const std::shared_ptr<CAlarmInfo>& record)
{
    OSAL_MutexGuard lock(m_mutex);
    auto found = m_mapActive.find(KeyOf(*record));
    if (found == m_mapActive.end())
    {
        return false;
    }
    ActiveList::iterator position = found->second;
    position->lastSeen = AlarmClock::Now();
    // Keeps the list in last-seen order: with 98, 100, 103, a repeat of the first at 104 gives
    // 100, 103, 104. splice relinks the node without copying it, so the iterator in the map stays
    // valid.
    m_lstActive.splice(m_lstActive.end(), m_lstActive, position);
    return true;
}

void CAlarmCenter::NotifyReceive(const CAlarmInfo& record)
{
    for (ListenerList::iterator entry = m_lstListeners.begin(); entry != m_lstListeners.end();)
    {
        if (entry->removed || !entry->listener->Wants(record))
        {
            ++entry;
            continue;
        }
        ++entry->pins;
        try
        {
            CallScope scope(&*entry);
            entry->listener->Receive(&record);
        }
        catch (...)
        {
            --entry->pins;
            Release(entry);
            throw;
        }
        --entry->pins;
        // The successor is read only after the call, since the listener may have unregistered
        // itself or a neighbour.
        entry = Release(entry);
    }
}

void CAlarmCenter::NotifyFinish(const CAlarmInfo& record)
{
    for (ListenerList::iterator entry = m_lstListeners.begin(); entry != m_lstListeners.end();)
    {
        if (entry->removed || !entry->listener->Wants(record))
        {
            ++entry;
            continue;
        }
        ++entry->pins;
        m_mutex.Unlock();
        try
        {
            CallScope scope(&*entry);
            entry->listener->ReceiveFinishAlarm(&record);
        }
        catch (...)
        {
            // Locked before the pin count is touched, and because the caller's guard unlocks
            // during unwinding. A pin left behind would keep UnregisterListener waiting.
            m_mutex.Lock();
            --entry->pins;
            Release(entry);
            throw;
        }
        m_mutex.Lock();
        --entry->pins;
        entry = Release(entry);
    }
}

// The list must not be empty. The key is erased while the record still lives, since the lookup
// reads its description; the returned pointer keeps the record for NotifyFinish.
std::shared_ptr<CAlarmInfo> CAlarmCenter::TakeFront()
{
    std::shared_ptr<CAlarmInfo> record = m_lstActive.front().record;
    m_mapActive.erase(KeyOf(*record));
    m_lstActive.pop_front();
    return record;
}

void CAlarmCenter::ClearAlarms()
{
    OSAL_MutexGuard lock(m_mutex);
    // The front is read afresh each turn and no iterator is kept, since other threads may add,
    // refresh or end alarms while the mutex is released.
    while (!m_lstActive.empty())
    {
        // Off the lists first: a repeat arriving meanwhile starts a new alarm, and no alarm ends twice.
        std::shared_ptr<CAlarmInfo> record = TakeFront();
        NotifyFinish(*record);
        // Released so that, if this is the last reference, the record is destroyed without this
        // lock.
        m_mutex.Unlock();
        record.reset();
        m_mutex.Lock();
    }
}

bool CAlarmCenter::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Alarm center thread starts");
    return true;
}

void CAlarmCenter::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Alarm center thread ends");
}

// Looks only at the front, because the alarms behind it were seen no earlier.
void CAlarmCenter::ExpireAlarms()
{
    OSAL_MutexGuard lock(m_mutex);
    const uint32_t now = AlarmClock::Now();
    while (!m_lstActive.empty() && now - m_lstActive.front().lastSeen >= kExpirySeconds)
    {
        std::shared_ptr<CAlarmInfo> record = TakeFront();
        NotifyFinish(*record);
        m_mutex.Unlock();
        record.reset();
        m_mutex.Lock();
    }
}

bool CAlarmCenter::Run()
{
    ExpireAlarms();
    WaitForStop(kPassMs);
    return true;
}
}  // namespace Kestrel
