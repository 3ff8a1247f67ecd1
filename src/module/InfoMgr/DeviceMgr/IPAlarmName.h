#pragma once
// Names of the alarm inputs and outputs of IP channels, from the device's IP channel configuration.
// Threads: any; no state.

#include <cstdint>
#include <string>

#include "KXNetSDK.h"

namespace Kestrel {
// "D%d<-%d": the 1-based number of the first IP channel whose IP device is the entry's, and the entry's
// alarm input on that device; empty for device number 0 or when no IP channel has that device.
std::string GetIPAlarmInName(const NET_KX_IPPARACFG_V40* ipConfig, const NET_KX_IPALARMINFO_ENTRY& entry);
// "D%d->%d" for alarm output alarmOut of the 1-based IP device; the SDK has no IP alarm-output record
// yet, so the output forms take the device and output numbers.
std::string GetIPAlarmOutName(const NET_KX_IPPARACFG_V40* ipConfig, uint32_t deviceNo, uint32_t alarmOut);
// A PC NVR numbers its IP devices by channel: device numbers 1 to 63 give "D%d<-%d" / "D%d->%d".
std::string GetPCNVRIPAlarmInName(const NET_KX_IPPARACFG_V40* ipConfig, const NET_KX_IPALARMINFO_ENTRY& entry);
std::string GetPCNVRIPAlarmOutName(const NET_KX_IPPARACFG_V40* ipConfig, uint32_t deviceNo, uint32_t alarmOut);
}  // namespace Kestrel
