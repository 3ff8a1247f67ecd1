/*
 * Takes alarm messages from the device SDK's callback, queues copies and converts them on its own
 * thread. SDKCallback leads to CreateAlarm, which checks command and length, copies sender and
 * body into pooled memory and appends the result to a linked queue with an upper limit. Run works
 * through the queue in order of arrival, has ConvertAlarm build the records and hands them to the
 * alarm centre. Queue and pools have separate mutexes, as callbacks and the factory's thread use
 * them at once. A raw record belongs to its creator until Append succeeds, then to the queue, and
 * ends in FreeRaw.
 */
#include "AlarmFactory.h"

#include <chrono>
#include <cstring>
#include <new>

#include "AlarmCenter.h"
#include "AlarmConvert.h"
#include "Handle.h"
#include "LogService.h"
#include "Singleton.h"

namespace Kestrel {
namespace details {
namespace {
// The copies of one message structure. A block goes back in constant time however many are free,
// so a long queue drains as fast as a short one (a free list kept in address order is walked on
// every release, which makes a drain of tens of thousands quadratic).
template <typename T>
class CMessagePool
{
public:
    // One pool exists per structure type, so commands mapped to the same type would share it.
    static CMessagePool& Instance()
    {
        static CMessagePool pool;
        return pool;
    }
    // Throws std::bad_alloc when the pool cannot grow.
    uint8_t* Take()
    {
        void* block = nullptr;
        {
            OSAL_MutexGuard lock(m_mutex);
            block = m_pool.malloc();
        }
        if (block == nullptr)
        {
            throw std::bad_alloc();
        }
        return static_cast<uint8_t*>(block);
    }
    void Give(uint8_t* block)
    {
        OSAL_MutexGuard lock(m_mutex);
        m_pool.free(block);
    }

private:
    OSAL_Mutex m_mutex;
    // The pool starts with 32 blocks, and the 0 sets no upper bound on later growth; it is the
    // queue limit in Append that holds the number of blocks down.
    boost::pool<> m_pool{sizeof(T), 32, 0};  // guarded by m_mutex
};
}  // namespace

// Int2AlarmType turns the command number into its message structure and so picks the pool. The
// block comes back unfilled; CreateAlarm copies the message into it.
template <int N>
typename Int2AlarmType<N>::Type* MallocImpl()
{
    return reinterpret_cast<typename Int2AlarmType<N>::Type*>(
        CMessagePool<typename Int2AlarmType<N>::Type>::Instance().Take());
}

template <int N>
bool FreeImpl(uint8_t* block)
{
    CMessagePool<typename Int2AlarmType<N>::Type>::Instance().Give(block);
    return true;
}

// length matters only in the default branch. For the listed commands the block is one structure
// long, so the caller must have matched length against AcceptedLength first, or its copy would run
// past the block.
uint8_t* AlarmerPoolMallocHelper(int32_t command, uint32_t length)
{
    switch (command)
    {
        case COMM_ALARM:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_ALARM>());
        case COMM_ALARM_RULE:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_ALARM_RULE>());
        case COMM_UPLOAD_FACESNAP_RESULT:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_UPLOAD_FACESNAP_RESULT>());
        case COMM_SCENECHANGE_DETECTION:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_SCENECHANGE_DETECTION>());
        case COMM_ALARM_AUDIOEXCEPTION:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_ALARM_AUDIOEXCEPTION>());
        case COMM_ALARM_DEFOCUS:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_ALARM_DEFOCUS>());
        case COMM_ALARM_V30:
            return reinterpret_cast<uint8_t*>(MallocImpl<COMM_ALARM_V30>());
        default:
            // Not reached from CreateAlarm, which refuses commands without an accepted length. The
            // counterpart is delete[] in AlarmerPoolFreeHelper.
            return new uint8_t[length];
    }
}

// command must be the one the block was taken with; with another, the block would land in a pool
// of a different structure.
bool AlarmerPoolFreeHelper(int32_t command, uint8_t* block)
{
    if (block == nullptr)
    {
        return false;
    }
    switch (command)
    {
        case COMM_ALARM:
            return FreeImpl<COMM_ALARM>(block);
        case COMM_ALARM_RULE:
            return FreeImpl<COMM_ALARM_RULE>(block);
        case COMM_UPLOAD_FACESNAP_RESULT:
            return FreeImpl<COMM_UPLOAD_FACESNAP_RESULT>(block);
        case COMM_SCENECHANGE_DETECTION:
            return FreeImpl<COMM_SCENECHANGE_DETECTION>(block);
        case COMM_ALARM_AUDIOEXCEPTION:
            return FreeImpl<COMM_ALARM_AUDIOEXCEPTION>(block);
        case COMM_ALARM_DEFOCUS:
            return FreeImpl<COMM_ALARM_DEFOCUS>(block);
        case COMM_ALARM_V30:
            return FreeImpl<COMM_ALARM_V30>(block);
        default:
            delete[] block;
            return true;
    }
}

// The message pools exist before main, so they outlive the factory and its raw records.
const bool s_messagePoolsReady =
    (CMessagePool<NET_KX_ALARMINFO>::Instance(), CMessagePool<NET_VCA_RULE_ALARM>::Instance(),
     CMessagePool<NET_VCA_FACESNAP_RESULT>::Instance(), CMessagePool<NET_KX_SCENECHANGE_DETECTION_RESULT>::Instance(),
     CMessagePool<NET_KX_AUDIOEXCEPTION_ALARM>::Instance(), CMessagePool<NET_KX_DEFOCUS_ALARM>::Instance(),
     CMessagePool<NET_KX_ALARMINFO_V30>::Instance(), true);
}  // namespace details

CAlarmFactoryV30::AlarmRawData::~AlarmRawData()
{
    details::AlarmerPoolFreeHelper(command, message);
    message = nullptr;
}

CAlarmFactoryV30::CAlarmFactoryV30()
{
    // One list serves all messages; clear keeps its capacity, so a pass seldom allocates for it.
    m_records.reserve(64);
}

CAlarmFactoryV30::~CAlarmFactoryV30()
{
    // The owner stops first; a factory left producing is stopped here rather than run on freed members.
    if (IsRunning())
    {
        StopAlarms();
    }
    // The records still queued give their message blocks back.
    while (AlarmRawData* raw = TakeRaw())
    {
        FreeRaw(raw);
    }
}

void CAlarmFactoryV30::ProductAlarms()
{
    if (IsRunning())
    {
        return;
    }
    // Thread first, callback second, because SDKCallback discards messages while the factory is
    // not running. If the thread cannot start, no callback is registered.
    if (BeginThread())
    {
        NET_KX_SetDVRMessageCallBack_V30(&CAlarmFactoryV30::SDKCallback, this);
    }
}

void CAlarmFactoryV30::StopAlarms()
{
    // The callback is taken away first, so that the SDK stops feeding the queue before the thread
    // ends. Messages still queued stay there for a later start or for the destructor.
    NET_KX_SetDVRMessageCallBack_V30(nullptr, nullptr);
    EndThread();
}

void CAlarmFactoryV30::SDKCallback(int32_t command, NET_KX_ALARMER* sender, char* message, uint32_t length, void* user)
{
    auto* factory = static_cast<CAlarmFactoryV30*>(user);
    if (factory == nullptr || sender == nullptr || !factory->IsRunning())
    {
        return;
    }
    // m_lost counts messages for which memory ran out; those refused by a full queue are counted
    // in m_dropped.
    try
    {
        factory->CreateAlarm(command, sender, message, length);
    }
    catch (const std::bad_alloc&)
    {
        // Nothing may leave into the SDK's thread; the message is lost and counted.
        factory->m_lost.fetch_add(1);
    }
}

void CAlarmFactoryV30::CreateAlarm(int32_t command, const NET_KX_ALARMER* sender, const char* message, uint32_t length)
{
    const uint32_t accepted = details::AcceptedLength(command);
    // The length must match exactly: a message one byte short or long is discarded and shows in no
    // counter.
    if (accepted == 0 || length != accepted || sender == nullptr || message == nullptr)
    {
        return;
    }
    void* memory = nullptr;
    {
        OSAL_MutexGuard lock(m_rawPoolMutex);
        memory = m_rawPool.malloc();
    }
    if (memory == nullptr)
    {
        throw std::bad_alloc();
    }
    // Built in place in pool memory, so it must never be deleted; FreeRaw runs the destructor and
    // gives the memory back.
    AlarmRawData* raw = new (memory) AlarmRawData();
    // Set before the message block is taken, because the destructor chooses the pool by it.
    raw->command = command;
    // Sender and body are copied because the conversion runs later, on the factory's thread, and
    // must not depend on the callback's buffers.
    std::memcpy(&raw->sender, sender, sizeof(raw->sender));
    raw->length = length;
    try
    {
        raw->message = details::AlarmerPoolMallocHelper(command, length);
    }
    catch (...)
    {
        FreeRaw(raw);
        throw;
    }
    std::memcpy(raw->message, message, length);

    // After a successful Append the factory's thread may convert and free raw at once, so raw must
    // not be touched here again.
    if (!Append(raw))
    {
        FreeRaw(raw);
        CountDrop();
    }
}

bool CAlarmFactoryV30::Append(AlarmRawData* raw)
{
    OSAL_MutexGuard lock(m_queueMutex);
    // A full queue refuses the newest message and keeps the older ones; the caller still owns raw
    // then.
    if (m_nQueued >= kQueueLimit)
    {
        return false;
    }
    raw->prev = m_pTail;
    raw->next = nullptr;
    if (m_pTail != nullptr)
    {
        m_pTail->next = raw;
    }
    else
    {
        m_pHead = raw;
    }
    m_pTail = raw;
    ++m_nQueued;
    m_accepted.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void CAlarmFactoryV30::CountDrop()
{
    m_dropped.fetch_add(1);
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    // If two threads both read a due time of 5000 at 5003, the first exchange moves it to 5003
    // plus the interval; the second finds 5000 gone, fails and leaves the report to the first.
    int64_t due = m_nextDropReportMs.load();
    // One thread reports; the others only count.
    if (now >= due && m_nextDropReportMs.compare_exchange_strong(due, now + kDropLogIntervalMs))
    {
        ReportDrops();
    }
}

// Claims the unreported drops before logging, so none is reported twice: with 120 dropped and 100
// reported it logs 20 more, 120 in all. A failed exchange reloads reported, and a thread whose
// total is no longer ahead returns silently.
void CAlarmFactoryV30::ReportDrops()
{
    const uint64_t dropped = m_dropped.load();
    uint64_t reported = m_droppedReported.load();
    do
    {
        if (dropped <= reported)
        {
            return;
        }
    } while (!m_droppedReported.compare_exchange_weak(reported, dropped));
    WriteLog(LOG_ERR, __FILE__, __LINE__,
             "[CAlarmFactoryV30]The alarm queue is full (%zu messages): %llu more messages dropped, %llu in all",
             kQueueLimit, static_cast<unsigned long long>(dropped - reported),
             static_cast<unsigned long long>(dropped));
}

size_t CAlarmFactoryV30::GetQueueLength() const
{
    OSAL_MutexGuard lock(m_queueMutex);
    // Includes the message being converted, which Run unlinks only afterwards.
    return m_nQueued;
}

bool CAlarmFactoryV30::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Alarm factory thread starts");
    return true;
}

void CAlarmFactoryV30::ExitInstance()
{
    // Brings out the drops that the interval in CountDrop has held back so far.
    ReportDrops();
    WriteLog(LOG_INF, __FILE__, __LINE__, "Alarm factory thread ends");
}

// Unlinks the oldest message and passes its ownership to the caller; null when the queue is empty.
CAlarmFactoryV30::AlarmRawData* CAlarmFactoryV30::TakeRaw()
{
    OSAL_MutexGuard lock(m_queueMutex);
    AlarmRawData* raw = m_pHead;
    if (raw == nullptr)
    {
        return nullptr;
    }
    m_pHead = raw->next;
    if (m_pHead != nullptr)
    {
        m_pHead->prev = nullptr;
    }
    else
    {
        m_pTail = nullptr;
    }
    raw->next = nullptr;
    --m_nQueued;
    return raw;
}

void CAlarmFactoryV30::FreeRaw(AlarmRawData* raw)
{
    // The destructor takes the message pool's mutex while this one is held. CreateAlarm releases
    // this one before it takes a message block, so the two are never locked in the opposite order.
    OSAL_MutexGuard lock(m_rawPoolMutex);
    raw->~AlarmRawData();  // its message block goes back
    m_rawPool.free(raw);
}

bool CAlarmFactoryV30::Run()
{
    CAlarmCenter* center = CSingleton<CAlarmCenter>::Instance();
    // Messages appended while the pass runs are converted in the same pass.
    for (;;)
    {
        AlarmRawData* raw = nullptr;
        {
            OSAL_MutexGuard lock(m_queueMutex);
            // Only looked at, not unlinked. It can be used without the lock because appends change
            // no more than its links, and no other thread removes messages while this one runs.
            raw = m_pHead;
        }
        if (raw == nullptr)
        {
            break;
        }
        m_records.clear();
        // The try covers a single message, so a vanished device costs that message alone and the
        // loop goes on with the next.
        try
        {
            details::ConvertAlarm(raw->command, raw->sender, raw->message, m_records);
            center->ProcessAlarm(m_records);
        }
        catch (const CHandleException& e)
        {
            m_records.clear();
            WriteLog(LOG_INF, __FILE__, __LINE__,
                     "The alarm is invalid, because the device or stream has been deleted (%s)", e.what());
        }
        m_records.clear();
        // Unlinks the very record held in raw, since appends go to the tail and the head has not
        // moved.
        TakeRaw();
        FreeRaw(raw);
    }
    // Reached only once the queue was found empty, so a backlog is worked off without pauses
    // between messages.
    OSAL_Sleep(40);
    return true;
}
}  // namespace Kestrel
