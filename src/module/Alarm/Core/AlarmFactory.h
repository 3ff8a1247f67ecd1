#pragma once
// The alarm factory: the device SDK's message callback copies each accepted alarm message into
// pooled memory and queues it; the factory's thread drains the queue every 40 ms, converts each
// message into typed records and hands them to the alarm centre in one call.
//
// Threads: SDKCallback and CreateAlarm run on the SDK's threads; Run, InitInstance and ExitInstance
// on the factory's thread (which also runs the centre's ProcessAlarm and the listeners); ProductAlarms,
// StopAlarms and the destructor on the alarm manager's thread. m_queueMutex guards the queue links
// (m_pHead, m_pTail and each queued record's links), held only to append, read the head and unlink.
// m_rawPoolMutex guards m_rawPool; when a record goes back its message block goes back inside it
// (lock order: raw-record pool, then message pool). The counters and the drop report's clock are
// atomics. The queue holds at most kQueueLimit messages; further ones are dropped, counted and
// reported in the log at most once per kDropLogIntervalMs (and once more when the thread ends).

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <boost/pool/pool.hpp>

#include "AlarmInfo.h"
#include "BaseThread.h"
#include "KXNetSDK.h"
#include "osal.h"

namespace Kestrel {
class CBaseAlarmFactory
{
public:
    virtual ~CBaseAlarmFactory() = default;
    virtual void ProductAlarms() = 0;
    virtual void StopAlarms() {}
};

namespace details {
// The structure of message command N.
template <int N>
struct Int2AlarmType;
template <>
struct Int2AlarmType<COMM_ALARM>
{
    typedef NET_KX_ALARMINFO Type;
};
template <>
struct Int2AlarmType<COMM_ALARM_RULE>
{
    typedef NET_VCA_RULE_ALARM Type;
};
template <>
struct Int2AlarmType<COMM_UPLOAD_FACESNAP_RESULT>
{
    typedef NET_VCA_FACESNAP_RESULT Type;
};
template <>
struct Int2AlarmType<COMM_SCENECHANGE_DETECTION>
{
    typedef NET_KX_SCENECHANGE_DETECTION_RESULT Type;
};
template <>
struct Int2AlarmType<COMM_ALARM_AUDIOEXCEPTION>
{
    typedef NET_KX_AUDIOEXCEPTION_ALARM Type;
};
template <>
struct Int2AlarmType<COMM_ALARM_DEFOCUS>
{
    typedef NET_KX_DEFOCUS_ALARM Type;
};
template <>
struct Int2AlarmType<COMM_ALARM_V30>
{
    typedef NET_KX_ALARMINFO_V30 Type;
};

// A block of the command's message pool (a plain heap block of length bytes for other commands).
// The message pools are the factory's own, one per structure, each with its own lock.
uint8_t* AlarmerPoolMallocHelper(int32_t command, uint32_t length);
// False for null; otherwise the block goes back where it came from, in constant time.
bool AlarmerPoolFreeHelper(int32_t command, uint8_t* block);
}  // namespace details

class CAlarmFactoryV30 : public CBaseAlarmFactory, public CBaseThread
{
public:
    // One queued message. The links make the queue (no allocation per message).
    struct AlarmRawData
    {
        int32_t command = 0;
        NET_KX_ALARMER sender{};
        uint8_t* message = nullptr;  // a block of the command's message pool
        uint32_t length = 0;
        AlarmRawData* prev = nullptr;
        AlarmRawData* next = nullptr;
        ~AlarmRawData();
    };

    // Messages the queue holds at most: five seconds of 10,000 messages a second with the factory
    // thread held up.
    static constexpr size_t kQueueLimit = 50000;
    static constexpr int64_t kDropLogIntervalMs = 10000;

    CAlarmFactoryV30();
    // The owner calls StopAlarms first; a factory still producing is stopped here.
    ~CAlarmFactoryV30() override;

    // Starts the thread, then registers the callback; nothing when the thread runs already.
    void ProductAlarms() override;
    // Removes the callback (waiting for a call in progress), then ends the thread.
    void StopAlarms() override;

    static void SDKCallback(int32_t command, NET_KX_ALARMER* sender, char* message, uint32_t length, void* user);
    // Copies and queues one of the seven accepted command and length pairs; drops everything else,
    // and counts a message that finds the queue full. Throws std::bad_alloc when a pool cannot grow.
    void CreateAlarm(int32_t command, const NET_KX_ALARMER* sender, const char* message, uint32_t length);

    size_t GetQueueLength() const;
    // Messages queued since construction, and messages lost in the callback (no memory).
    uint64_t GetAcceptedCount() const { return m_accepted.load(); }
    uint64_t GetLostCount() const { return m_lost.load(); }
    // Messages dropped because the queue was full.
    uint64_t GetDroppedCount() const { return m_dropped.load(); }

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

private:
    // Puts the record at the tail; false when the queue is full.
    bool Append(AlarmRawData* raw);
    AlarmRawData* TakeRaw();
    void FreeRaw(AlarmRawData* raw);
    // Counts a message the full queue refused and logs the drops when the last report is old.
    void CountDrop();
    // Logs the drops since the last report, if any.
    void ReportDrops();

    AlarmRawData* m_pHead = nullptr;  // oldest; guarded by m_queueMutex
    AlarmRawData* m_pTail = nullptr;  // guarded by m_queueMutex
    size_t m_nQueued = 0;             // guarded by m_queueMutex
    OSAL_Mutex m_rawPoolMutex;
    boost::pool<> m_rawPool{sizeof(AlarmRawData), 32, 0};  // guarded by m_rawPoolMutex; constant-time release
    mutable OSAL_Mutex m_queueMutex;
    std::vector<std::shared_ptr<CAlarmInfo>> m_records;  // factory thread only; reused per message
    std::atomic<uint64_t> m_accepted{0};
    std::atomic<uint64_t> m_lost{0};
    std::atomic<uint64_t> m_dropped{0};
    std::atomic<uint64_t> m_droppedReported{0};
    std::atomic<int64_t> m_nextDropReportMs{0};  // steady clock
};
}  // namespace Kestrel
