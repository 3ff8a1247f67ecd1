#pragma once
// What the alarm benchmarks measure at the SDK callback: one key per (device, channel, kind) of a
// bench's devices, and a probe in front of the alarm factory's callback that notes when each key
// was first seen since the bench last cleared it.
//
// Threads: Callback runs on the SDK's alarm threads; firstSeen entries are atomics, deviceBySerial
// and factory are fixed before the load starts.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "AlarmFactory.h"
#include "AlarmKinds.h"
#include "CpuFigures.h"
#include "KXNetSDK.h"

namespace KestrelBench {
inline double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Keys 0 .. devices x channels x kinds - 1; channels are 1-based.
inline int AlarmKeyOf(int device, int channel, int kind, int channels)
{
    return (device * channels + (channel - 1)) * kAlarmKindCount + kind;
}

struct CAlarmProbe
{
    CAlarmProbe(int devices, int channels) : firstSeen(size_t(devices) * channels * kAlarmKindCount), channels(channels)
    {
    }

    static void Callback(int32_t command, NET_KX_ALARMER* sender, char* message, uint32_t length, void* user)
    {
        auto* self = static_cast<CAlarmProbe*>(user);
        const double now = NowMs();
        self->callbacks.fetch_add(1, std::memory_order_relaxed);
        char serial[49] = {};
        std::memcpy(serial, sender->sSerialNumber, 48);
        const auto device = self->deviceBySerial.find(serial);
        int channel = 0;
        const int kind = AlarmKindOf(command, reinterpret_cast<const uint8_t*>(message), &channel);
        if (device != self->deviceBySerial.end() && kind >= 0 && channel >= 1 && channel <= self->channels)
        {
            double expected = 0;
            self->firstSeen[AlarmKeyOf(device->second, channel, kind, self->channels)].compare_exchange_strong(expected,
                                                                                                               now);
        }
        Kestrel::CAlarmFactoryV30::SDKCallback(command, sender, message, length, self->factory);
    }

    std::atomic<uint64_t> callbacks{0};
    std::vector<std::atomic<double>> firstSeen;
    std::map<std::string, int> deviceBySerial;
    Kestrel::CAlarmFactoryV30* factory = nullptr;
    const int channels;
};
}  // namespace KestrelBench
