#pragma once
// Typed alarm records. Each of the twenty classes takes its objects from a pool of its own and is
// made only through its static Construct (or Duplicate) and freed through Destruct.
//
// Threads: records are immutable after construction and may be read by any thread without a lock.
// Each class's pool is used only under its own m_mutextPool, held for the free-list operation and
// the element's destructor, never while calling out. Pools of different classes are independent.

#include <cstdint>
#include <initializer_list>
#include <new>
#include <string>
#include <utility>

#include "RecordPool.h"
#include "osal.h"

namespace Kestrel {
struct AlarmType
{
    enum Type : int32_t
    {
        SEMAPHORE_ALARM = 0,
        HDD_FULL = 1,
        SIGNAL_LOSS = 2,
        MOTION_DETECTION = 3,
        HDD_NOT_FORMATTED = 4,
        HDD_READ_WRITE_FAILED = 5,
        MASK_ALARM = 6,
        VIDEO_STANDARD_NOT_MATCH = 7,
        ILLEGAL_ACCESS = 8,
        VIDEO_SIGNAL_EXCEPTED = 9,
        RECORD_EXCEPTED = 10,
        RAID_EXCEPTED = 12,
        RESOLUTION_NOT_MATCH = 13,
        VCA_TRAVERSE_PLANE = 901,
        VCA_INTRUSION = 904,
        UPLOAD_FACE_SNAP = 1001,
        DEFOCUS = 1101,
        SCENE_CHANGE = 1102,
        AUDIO_EXCEPTION = 1201,
        AUDIO_MUTATION = 1202,
    };
};

// The pool of one type: a record pool (first block 32, unbounded; the lowest free address is taken
// first, and a release does not walk a list) and its mutex. The pools are created before main runs
// and live until exit.
template <typename T>
class CAlarmInfoMemPoolBase
{
public:
    struct CPool
    {
        OSAL_Mutex m_mutextPool;
        CRecordPool<T> m_AlarmInfoPool;
    };

    static CPool& Pool()
    {
        static CPool pool;
        return pool;
    }

    // Raw memory for one T, not constructed. Throws std::bad_alloc.
    static T* SafeMalloc()
    {
        CPool& pool = Pool();
        T* element = nullptr;
        {
            OSAL_MutexGuard lock(pool.m_mutextPool);
            element = pool.m_AlarmInfoPool.malloc();
        }
        if (element == nullptr)
        {
            throw std::bad_alloc();
        }
        return element;
    }

    // Runs the element's destructor and gives its memory back; false for null.
    static bool Destruct(T* element)
    {
        if (element == nullptr)
        {
            return false;
        }
        CPool& pool = Pool();
        OSAL_MutexGuard lock(pool.m_mutextPool);
        pool.m_AlarmInfoPool.destroy(element);
        return true;
    }

    // Gives back memory whose construction failed (no destructor runs).
    static void Release(T* element)
    {
        CPool& pool = Pool();
        OSAL_MutexGuard lock(pool.m_mutextPool);
        pool.m_AlarmInfoPool.free(element);
    }

    // Builds a T in pool memory; the memory goes back when the constructor throws.
    template <typename... Args>
    static T* Make(Args&&... args)
    {
        T* memory = SafeMalloc();
        try
        {
            return new (memory) T(std::forward<Args>(args)...);
        }
        catch (...)
        {
            Release(memory);
            throw;
        }
    }
};

class CAlarmInfo
{
public:
    enum Source : int32_t
    {
        SOURCE_DEVICE = 0,
        SOURCE_NVR = 1,
        SOURCE_DECODER = 2,
    };
    static constexpr uint32_t s_uNoChannel = 0xFFFFFFFFu;

    virtual AlarmType::Type GetAlarmType() const = 0;
    virtual uint32_t GetDeviceLSH() const { return m_uDeviceLSH; }
    virtual uint32_t GetChannelLSH() const { return s_uNoChannel; }
    virtual int32_t GetAlarmTime() const { return m_nAlarmTime; }
    // The kind's display name in the core text table (shared, lives for the process).
    virtual const char* GetContent() const = 0;
    // An independent copy from the same pool; free it with CAlarmInfo::Destruct.
    virtual CAlarmInfo* Duplicate() const = 0;
    virtual ~CAlarmInfo() = default;

    CAlarmInfo(const CAlarmInfo&) = delete;
    CAlarmInfo& operator=(const CAlarmInfo&) = delete;

    Source GetSource() const { return m_eSource; }
    // The description built by the factory; compared in full for repeats.
    const std::string& GetDescription() const { return m_strDescription; }

    // Frees a record through the Destruct of its class (found by its type); false for null or an
    // unknown type.
    static bool Destruct(CAlarmInfo* record);

protected:
    CAlarmInfo(Source source, uint32_t deviceLSH, int32_t alarmTime, const std::string& description)
        : m_eSource(source), m_uDeviceLSH(deviceLSH), m_nAlarmTime(alarmTime), m_strDescription(description)
    {
    }

private:
    Source m_eSource;
    uint32_t m_uDeviceLSH;
    int32_t m_nAlarmTime;  // seconds since 1970 (UTC) when the record was built
    std::string m_strDescription;
};

// A record class without a channel key.
#define KESTREL_DEVICE_ALARM_CLASS(Name)                                                             \
    class Name : public CAlarmInfo, public CAlarmInfoMemPoolBase<Name>                               \
    {                                                                                                \
    public:                                                                                          \
        static Name* Construct(Source source, uint32_t deviceLSH, const std::string& description);   \
        static bool Destruct(Name* record) { return CAlarmInfoMemPoolBase<Name>::Destruct(record); } \
        AlarmType::Type GetAlarmType() const override;                                               \
        const char* GetContent() const override;                                                     \
        CAlarmInfo* Duplicate() const override;                                                      \
        Name(Source source, uint32_t deviceLSH, int32_t alarmTime, const std::string& description)   \
            : CAlarmInfo(source, deviceLSH, alarmTime, description)                                  \
        {                                                                                            \
        }                                                                                            \
        ~Name() override = default;                                                                  \
    }

// A record class with a channel key (-1 when the alarm is bound to no channel).
#define KESTREL_CHANNEL_ALARM_CLASS(Name)                                                            \
    class Name : public CAlarmInfo, public CAlarmInfoMemPoolBase<Name>                               \
    {                                                                                                \
    public:                                                                                          \
        static Name* Construct(Source source, uint32_t deviceLSH, uint32_t channelLSH,               \
                               const std::string& description);                                      \
        static bool Destruct(Name* record) { return CAlarmInfoMemPoolBase<Name>::Destruct(record); } \
        AlarmType::Type GetAlarmType() const override;                                               \
        uint32_t GetChannelLSH() const override { return m_uChannelLSH; }                            \
        const char* GetContent() const override;                                                     \
        CAlarmInfo* Duplicate() const override;                                                      \
        Name(Source source, uint32_t deviceLSH, int32_t alarmTime, const std::string& description,   \
             uint32_t channelLSH)                                                                    \
            : CAlarmInfo(source, deviceLSH, alarmTime, description), m_uChannelLSH(channelLSH)       \
        {                                                                                            \
        }                                                                                            \
        ~Name() override = default;                                                                  \
                                                                                                     \
    private:                                                                                         \
        uint32_t m_uChannelLSH;                                                                      \
    }

KESTREL_CHANNEL_ALARM_CLASS(CSemaphoreAlarmInfo);
KESTREL_DEVICE_ALARM_CLASS(CHDDFullAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CSignalLossAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CMotionDetectionAlarmInfo);
KESTREL_DEVICE_ALARM_CLASS(CHDDNotFormattedAlarmInfo);
KESTREL_DEVICE_ALARM_CLASS(CHDDReadAndWriteFailedAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CMaskAlarmAlarmInfo);
KESTREL_DEVICE_ALARM_CLASS(CVideoStandardNotMatchAlarmInfo);
KESTREL_DEVICE_ALARM_CLASS(CIllegalAccessAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CVidoSignalExceptedAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CRecordExceptedAlarmInfo);
KESTREL_DEVICE_ALARM_CLASS(CRaidExceptedAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CResolutionNotMatchAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CVcaTraversePlaneAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CVcaIntrusionAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CUploadFaceSnapAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CDefocusAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CSceneChangeAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CAudioExceptionAlarmInfo);
KESTREL_CHANNEL_ALARM_CLASS(CAudioMutationAlarmInfo);

#undef KESTREL_DEVICE_ALARM_CLASS
#undef KESTREL_CHANNEL_ALARM_CLASS
}  // namespace Kestrel
