#pragma once
// The voice talk that a device starts, stops (at its logout too) and asks about. The preview
// library serves it (CVoiceIntercom::InstallDeviceVoice, called by the core's start-up), so the
// device library does not depend on the media library. Without one a device has no talk.
//
// Threads: any. The registration is set before devices talk and read atomically; the talk object
// guards its own state.

#include <cstdint>

namespace Kestrel {
class IDeviceVoice
{
public:
    virtual ~IDeviceVoice() = default;
    // True when a talk with the device of the login runs; error is the talk's error otherwise.
    virtual bool StartVoice(int32_t loginId, uint64_t& error) = 0;
    // Stops the talk when it runs with exactly this login.
    virtual void StopVoice(int32_t loginId) = 0;
    virtual bool IsTalkingWith(int32_t loginId) const = 0;
};

// Null takes the registration away.
void SetDeviceVoice(IDeviceVoice* voice);
IDeviceVoice* DeviceVoice();
}  // namespace Kestrel
