#include "AlarmFactory.h"

#include <cstring>
#include <new>

#include "AlarmCenter.h"
#include "AlarmConvert.h"
#include "Handle.h"
#include "LogService.h"
#include "Singleton.h"

namespace Kestrel {
namespace details {
template <int N>
typename Int2AlarmType<N>::Type* MallocImpl()
{
    return CAlarmInfoMemPoolBase<typename Int2AlarmType<N>::Type>::SafeMalloc();
}

template <int N>
bool FreeImpl(uint8_t* block)
{
    return CAlarmInfoMemPoolBase<typename Int2AlarmType<N>::Type>::Destruct(
        reinterpret_cast<typename Int2AlarmType<N>::Type*>(block));
}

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
            return new uint8_t[length];
    }
}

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

namespace {
// The message pools exist before main, so they outlive the factory and its raw records.
const bool s_messagePoolsReady =
    (CAlarmInfoMemPoolBase<NET_KX_ALARMINFO>::Pool(), CAlarmInfoMemPoolBase<NET_VCA_RULE_ALARM>::Pool(),
     CAlarmInfoMemPoolBase<NET_VCA_FACESNAP_RESULT>::Pool(),
     CAlarmInfoMemPoolBase<NET_KX_SCENECHANGE_DETECTION_RESULT>::Pool(),
     CAlarmInfoMemPoolBase<NET_KX_AUDIOEXCEPTION_ALARM>::Pool(), CAlarmInfoMemPoolBase<NET_KX_DEFOCUS_ALARM>::Pool(),
     CAlarmInfoMemPoolBase<NET_KX_ALARMINFO_V30>::Pool(), true);
}  // namespace
}  // namespace details

CAlarmFactoryV30::AlarmRawData::~AlarmRawData()
{
    details::AlarmerPoolFreeHelper(command, message);
    message = nullptr;
}

CAlarmFactoryV30::CAlarmFactoryV30()
{
    m_records.reserve(64);
}

CAlarmFactoryV30::~CAlarmFactoryV30()
{
    // The owner stops first; a factory left producing is stopped here rather than run on freed members.
    if (IsRunning())
    {
        StopAlarms();
    }
    // The pool destroys the records still queued, and they give their message blocks back.
    OSAL_MutexGuard lock(m_queueMutex);
    m_pHead = nullptr;
    m_pTail = nullptr;
    m_nQueued = 0;
}

void CAlarmFactoryV30::ProductAlarms()
{
    if (IsRunning())
    {
        return;
    }
    if (BeginThread())
    {
        NET_KX_SetDVRMessageCallBack_V30(&CAlarmFactoryV30::SDKCallback, this);
    }
}

void CAlarmFactoryV30::StopAlarms()
{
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
    if (accepted == 0 || length != accepted || sender == nullptr || message == nullptr)
    {
        return;
    }
    AlarmRawData* raw = nullptr;
    {
        OSAL_MutexGuard lock(m_rawPoolMutex);
        raw = m_rawPool.construct();
    }
    if (raw == nullptr)
    {
        throw std::bad_alloc();
    }
    raw->command = command;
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

    OSAL_MutexGuard lock(m_queueMutex);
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
}

size_t CAlarmFactoryV30::GetQueueLength() const
{
    OSAL_MutexGuard lock(m_queueMutex);
    return m_nQueued;
}

bool CAlarmFactoryV30::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Alarm factory thread starts");
    return true;
}

void CAlarmFactoryV30::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "Alarm factory thread ends");
}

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
    OSAL_MutexGuard lock(m_rawPoolMutex);
    m_rawPool.destroy(raw);  // its message block goes back in the destructor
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
            raw = m_pHead;
        }
        if (raw == nullptr)
        {
            break;
        }
        m_records.clear();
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
        TakeRaw();
        FreeRaw(raw);
    }
    OSAL_Sleep(40);
    return true;
}
}  // namespace Kestrel
