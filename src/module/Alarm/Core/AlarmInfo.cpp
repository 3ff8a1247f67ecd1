/*
 * Generates the member functions of the twenty record classes from two macros, one for records
 * with a channel key and one for those without. Construct stamps a new record with the current
 * time, while Duplicate carries the old time over; both build through the class's pool.
 * CAlarmInfo::Destruct goes the other way, using the record's type to find the class, and so the
 * pool, that must take the memory back. The last part creates the pools during static
 * initialisation.
 */
#include "AlarmInfo.h"

#include "AlarmClock.h"
#include "StringResource.h"

namespace Kestrel {
// Index of each class's name in g_struStrResource.szAlarmType (the order of the classes there).
#define KESTREL_DEFINE_COMMON(Name, TypeNumber, TextIndex) \
    AlarmType::Type Name::GetAlarmType() const             \
    {                                                      \
        return AlarmType::TypeNumber;                      \
    }                                                      \
    const char* Name::GetContent() const                   \
    {                                                      \
        return g_struStrResource.szAlarmType[TextIndex];   \
    }

// For records tied to a device only; GetChannelLSH keeps the base version and returns
// s_uNoChannel. Duplicate passes the stored time instead of asking the clock, so a copy made a
// minute later still carries the moment of the original alarm. Make throws std::bad_alloc when the
// pool cannot grow, so neither function returns null.
#define KESTREL_DEFINE_DEVICE_ALARM(Name, TypeNumber, TextIndex)                             \
    KESTREL_DEFINE_COMMON(Name, TypeNumber, TextIndex)                                       \
    Name* Name::Construct(Source source, uint32_t deviceLSH, const std::string& description) \
    {                                                                                        \
        return Make(source, deviceLSH, AlarmClock::WallTime(), description);                 \
    }                                                                                        \
    CAlarmInfo* Name::Duplicate() const                                                      \
    {                                                                                        \
        return Make(GetSource(), GetDeviceLSH(), GetAlarmTime(), GetDescription());          \
    }

// Same scheme with a channel key. Construct takes the channel before the description, but the
// constructor that Make forwards to takes it last, after the time; keep the two orders apart when
// changing either.
#define KESTREL_DEFINE_CHANNEL_ALARM(Name, TypeNumber, TextIndex)                                                 \
    KESTREL_DEFINE_COMMON(Name, TypeNumber, TextIndex)                                                            \
    Name* Name::Construct(Source source, uint32_t deviceLSH, uint32_t channelLSH, const std::string& description) \
    {                                                                                                             \
        return Make(source, deviceLSH, AlarmClock::WallTime(), description, channelLSH);                          \
    }                                                                                                             \
    CAlarmInfo* Name::Duplicate() const                                                                           \
    {                                                                                                             \
        return Make(GetSource(), GetDeviceLSH(), GetAlarmTime(), GetDescription(), m_uChannelLSH);                \
    }

// The last argument is a position in the text table, not the enum value: HDD_NOT_FORMATTED is type
// 4 but uses text 11, and VCA_TRAVERSE_PLANE is type 901 but uses text 4. The positions run from 0
// to 19 without gaps or repeats, so the table needs at least twenty entries in this order.
KESTREL_DEFINE_CHANNEL_ALARM(CSemaphoreAlarmInfo, SEMAPHORE_ALARM, 0)
KESTREL_DEFINE_DEVICE_ALARM(CHDDFullAlarmInfo, HDD_FULL, 1)
KESTREL_DEFINE_CHANNEL_ALARM(CSignalLossAlarmInfo, SIGNAL_LOSS, 2)
KESTREL_DEFINE_CHANNEL_ALARM(CMotionDetectionAlarmInfo, MOTION_DETECTION, 3)
KESTREL_DEFINE_CHANNEL_ALARM(CVcaTraversePlaneAlarmInfo, VCA_TRAVERSE_PLANE, 4)
KESTREL_DEFINE_CHANNEL_ALARM(CVcaIntrusionAlarmInfo, VCA_INTRUSION, 5)
KESTREL_DEFINE_CHANNEL_ALARM(CDefocusAlarmInfo, DEFOCUS, 6)
KESTREL_DEFINE_CHANNEL_ALARM(CUploadFaceSnapAlarmInfo, UPLOAD_FACE_SNAP, 7)
KESTREL_DEFINE_CHANNEL_ALARM(CSceneChangeAlarmInfo, SCENE_CHANGE, 8)
KESTREL_DEFINE_CHANNEL_ALARM(CAudioExceptionAlarmInfo, AUDIO_EXCEPTION, 9)
KESTREL_DEFINE_CHANNEL_ALARM(CAudioMutationAlarmInfo, AUDIO_MUTATION, 10)
KESTREL_DEFINE_DEVICE_ALARM(CHDDNotFormattedAlarmInfo, HDD_NOT_FORMATTED, 11)
KESTREL_DEFINE_DEVICE_ALARM(CHDDReadAndWriteFailedAlarmInfo, HDD_READ_WRITE_FAILED, 12)
KESTREL_DEFINE_CHANNEL_ALARM(CMaskAlarmAlarmInfo, MASK_ALARM, 13)
KESTREL_DEFINE_DEVICE_ALARM(CVideoStandardNotMatchAlarmInfo, VIDEO_STANDARD_NOT_MATCH, 14)
KESTREL_DEFINE_DEVICE_ALARM(CIllegalAccessAlarmInfo, ILLEGAL_ACCESS, 15)
KESTREL_DEFINE_CHANNEL_ALARM(CVidoSignalExceptedAlarmInfo, VIDEO_SIGNAL_EXCEPTED, 16)
KESTREL_DEFINE_CHANNEL_ALARM(CRecordExceptedAlarmInfo, RECORD_EXCEPTED, 17)
KESTREL_DEFINE_DEVICE_ALARM(CRaidExceptedAlarmInfo, RAID_EXCEPTED, 18)
KESTREL_DEFINE_CHANNEL_ALARM(CResolutionNotMatchAlarmInfo, RESOLUTION_NOT_MATCH, 19)

#undef KESTREL_DEFINE_COMMON
#undef KESTREL_DEFINE_DEVICE_ALARM
#undef KESTREL_DEFINE_CHANNEL_ALARM

bool CAlarmInfo::Destruct(CAlarmInfo* record)
{
    if (record == nullptr)
    {
        return false;
    }
    // A record lives in the pool of its concrete class, so a plain delete would hand pool memory
    // to the heap. The type is read through the virtual call while the record is still alive, and
    // the cast then restores the pointer type that the pool works with. Each case must name the
    // class whose GetAlarmType returns that value; a mismatch would return the block to the wrong
    // pool.
    switch (record->GetAlarmType())
    {
        case AlarmType::SEMAPHORE_ALARM:
            // The class's own Destruct hides the one in CAlarmInfo, so this is not a recursive
            // call. It locks that class's pool, runs the destructor and frees the slot.
            return CSemaphoreAlarmInfo::Destruct(static_cast<CSemaphoreAlarmInfo*>(record));
        case AlarmType::HDD_FULL:
            return CHDDFullAlarmInfo::Destruct(static_cast<CHDDFullAlarmInfo*>(record));
        case AlarmType::SIGNAL_LOSS:
            return CSignalLossAlarmInfo::Destruct(static_cast<CSignalLossAlarmInfo*>(record));
        case AlarmType::MOTION_DETECTION:
            return CMotionDetectionAlarmInfo::Destruct(static_cast<CMotionDetectionAlarmInfo*>(record));
        case AlarmType::HDD_NOT_FORMATTED:
            return CHDDNotFormattedAlarmInfo::Destruct(static_cast<CHDDNotFormattedAlarmInfo*>(record));
        case AlarmType::HDD_READ_WRITE_FAILED:
            return CHDDReadAndWriteFailedAlarmInfo::Destruct(static_cast<CHDDReadAndWriteFailedAlarmInfo*>(record));
        case AlarmType::MASK_ALARM:
            return CMaskAlarmAlarmInfo::Destruct(static_cast<CMaskAlarmAlarmInfo*>(record));
        case AlarmType::VIDEO_STANDARD_NOT_MATCH:
            return CVideoStandardNotMatchAlarmInfo::Destruct(static_cast<CVideoStandardNotMatchAlarmInfo*>(record));
        case AlarmType::ILLEGAL_ACCESS:
            return CIllegalAccessAlarmInfo::Destruct(static_cast<CIllegalAccessAlarmInfo*>(record));
        case AlarmType::VIDEO_SIGNAL_EXCEPTED:
            return CVidoSignalExceptedAlarmInfo::Destruct(static_cast<CVidoSignalExceptedAlarmInfo*>(record));
        case AlarmType::RECORD_EXCEPTED:
            return CRecordExceptedAlarmInfo::Destruct(static_cast<CRecordExceptedAlarmInfo*>(record));
        case AlarmType::RAID_EXCEPTED:
            return CRaidExceptedAlarmInfo::Destruct(static_cast<CRaidExceptedAlarmInfo*>(record));
        case AlarmType::RESOLUTION_NOT_MATCH:
            return CResolutionNotMatchAlarmInfo::Destruct(static_cast<CResolutionNotMatchAlarmInfo*>(record));
        case AlarmType::VCA_TRAVERSE_PLANE:
            // For example, a record of type 901 arrives as CAlarmInfo*, is cast to
            // CVcaTraversePlaneAlarmInfo* and goes back to that class's pool alone.
            return CVcaTraversePlaneAlarmInfo::Destruct(static_cast<CVcaTraversePlaneAlarmInfo*>(record));
        case AlarmType::VCA_INTRUSION:
            return CVcaIntrusionAlarmInfo::Destruct(static_cast<CVcaIntrusionAlarmInfo*>(record));
        case AlarmType::UPLOAD_FACE_SNAP:
            return CUploadFaceSnapAlarmInfo::Destruct(static_cast<CUploadFaceSnapAlarmInfo*>(record));
        case AlarmType::DEFOCUS:
            return CDefocusAlarmInfo::Destruct(static_cast<CDefocusAlarmInfo*>(record));
        case AlarmType::SCENE_CHANGE:
            return CSceneChangeAlarmInfo::Destruct(static_cast<CSceneChangeAlarmInfo*>(record));
        case AlarmType::AUDIO_EXCEPTION:
            return CAudioExceptionAlarmInfo::Destruct(static_cast<CAudioExceptionAlarmInfo*>(record));
        case AlarmType::AUDIO_MUTATION:
            return CAudioMutationAlarmInfo::Destruct(static_cast<CAudioMutationAlarmInfo*>(record));
    }
    // Reached only when no case matched; the record is then neither destroyed nor freed. A new
    // alarm type therefore needs its case above, or its records stay allocated. With no default
    // label, compilers that check enum switches can point out the missing one.
    return false;
}

namespace {
// Every pool and its mutex exist before main, so they outlive every singleton that holds records.
template <typename... T>
bool MakePools()
{
    (void)std::initializer_list<int>{(CAlarmInfoMemPoolBase<T>::Pool(), 0)...};
    // The braced list above calls Pool() once for each T, from left to right; the comma operator
    // turns each call into a 0 for the list. The result carries no information and exists so that
    // the call can initialise a variable.
    return true;
}
// Initialising this constant is what runs MakePools. Function-local statics are destroyed in
// reverse order of construction, so a singleton first built after this point is destroyed before
// the pools and can still free its records. A class left out of the list would get its pool only
// at its first use, possibly after such a singleton, and would lose that guarantee.
const bool s_poolsReady =
    MakePools<CSemaphoreAlarmInfo, CHDDFullAlarmInfo, CSignalLossAlarmInfo, CMotionDetectionAlarmInfo,
              CHDDNotFormattedAlarmInfo, CHDDReadAndWriteFailedAlarmInfo, CMaskAlarmAlarmInfo,
              CVideoStandardNotMatchAlarmInfo, CIllegalAccessAlarmInfo, CVidoSignalExceptedAlarmInfo,
              CRecordExceptedAlarmInfo, CRaidExceptedAlarmInfo, CResolutionNotMatchAlarmInfo,
              CVcaTraversePlaneAlarmInfo, CVcaIntrusionAlarmInfo, CUploadFaceSnapAlarmInfo, CDefocusAlarmInfo,
              CSceneChangeAlarmInfo, CAudioExceptionAlarmInfo, CAudioMutationAlarmInfo>();
}  // namespace
}  // namespace Kestrel
