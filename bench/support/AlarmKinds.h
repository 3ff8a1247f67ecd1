#pragma once
// The alarm kinds the alarm benchmarks send through the emulator, and how an SDK alarm message is
// told back as one of them.

#include <cstdint>
#include <cstring>

#include "AlarmInfo.h"

namespace KestrelBench {
struct AlarmKind
{
    const char* name;   // the emulator's alarm kind
    uint32_t command;   // what the device sends
    uint32_t type;      // the type (or rule event, or audio kind) in the message
    int32_t alarmType;  // what the core makes of it
};

inline constexpr AlarmKind kAlarmKinds[] = {
    {"videoloss", 0x4000, 2, Kestrel::AlarmType::SIGNAL_LOSS},
    {"motion", 0x4000, 3, Kestrel::AlarmType::MOTION_DETECTION},
    {"mask", 0x4000, 6, Kestrel::AlarmType::MASK_ALARM},
    {"signal", 0x4000, 9, Kestrel::AlarmType::VIDEO_SIGNAL_EXCEPTED},
    {"record", 0x4000, 10, Kestrel::AlarmType::RECORD_EXCEPTED},
    {"resolution", 0x4000, 13, Kestrel::AlarmType::RESOLUTION_NOT_MATCH},
    {"traverse", 0x1102, 1, Kestrel::AlarmType::VCA_TRAVERSE_PLANE},
    {"intrusion", 0x1102, 8, Kestrel::AlarmType::VCA_INTRUSION},
    {"facesnap", 0x1112, 0, Kestrel::AlarmType::UPLOAD_FACE_SNAP},
    {"scenechange", 0x1130, 0, Kestrel::AlarmType::SCENE_CHANGE},
    {"defocus", 0x1151, 0, Kestrel::AlarmType::DEFOCUS},
    {"audio", 0x1150, 1, Kestrel::AlarmType::AUDIO_EXCEPTION},
    {"audiomutation", 0x1150, 2, Kestrel::AlarmType::AUDIO_MUTATION},
};
inline constexpr int kAlarmKindCount = sizeof(kAlarmKinds) / sizeof(kAlarmKinds[0]);

// The index in kAlarmKinds of an SDK alarm message and the channel it names (1-based, 0 for none);
// -1 when the message is none of the table's.
inline int AlarmKindOf(int32_t command, const uint8_t* body, int* channel)
{
    uint32_t type = 0;
    *channel = 0;
    switch (command)
    {
        case 0x4000:
            std::memcpy(&type, body, 4);
            for (int i = 0; i < 64; ++i)
            {
                if (body[168 + i] == 1)
                {
                    *channel = i + 1;
                    break;
                }
            }
            break;
        case 0x1102:
            std::memcpy(&type, body + 48, 4);
            *channel = body[314];
            break;
        case 0x1112:
            *channel = body[207];
            break;
        case 0x1130:
        case 0x1151:
            *channel = body[151];
            break;
        case 0x1150:
            type = body[4];
            *channel = body[155];
            break;
        default:
            return -1;
    }
    for (int k = 0; k < kAlarmKindCount; ++k)
    {
        if (kAlarmKinds[k].command == static_cast<uint32_t>(command) && kAlarmKinds[k].type == type)
        {
            return k;
        }
    }
    return -1;
}
}  // namespace KestrelBench
