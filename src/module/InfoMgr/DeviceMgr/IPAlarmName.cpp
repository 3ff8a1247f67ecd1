#include "IPAlarmName.h"

#include <cstdio>

namespace Kestrel {
namespace {
uint32_t EntryDevice(const NET_KX_IPALARMINFO_ENTRY& entry)
{
    return entry.byIPID + (entry.byIPIDHigh << 8u);
}

// The 1-based IP channel whose stream source is the IP device; 0 when none.
int ChannelOfDevice(const NET_KX_IPPARACFG_V40* ipConfig, uint32_t deviceNo)
{
    if (ipConfig == nullptr || deviceNo == 0)
    {
        return 0;
    }
    for (int i = 0; i < 64; ++i)
    {
        const NET_KX_STREAM_MODE& mode = ipConfig->struStreamMode[i];
        if (static_cast<uint32_t>(mode.byIPID + (mode.byIPIDHigh << 8u)) == deviceNo)
        {
            return i + 1;
        }
    }
    return 0;
}

std::string Format(const char* format, uint32_t first, uint32_t second)
{
    char text[32];
    std::snprintf(text, sizeof(text), format, first, second);
    return text;
}

std::string Name(int channel, uint32_t alarm, const char* format)
{
    return channel > 0 ? Format(format, static_cast<uint32_t>(channel), alarm) : std::string();
}
}  // namespace

std::string GetIPAlarmInName(const NET_KX_IPPARACFG_V40* ipConfig, const NET_KX_IPALARMINFO_ENTRY& entry)
{
    return Name(ChannelOfDevice(ipConfig, EntryDevice(entry)), entry.byAlarmIn, "D%u<-%u");
}

std::string GetIPAlarmOutName(const NET_KX_IPPARACFG_V40* ipConfig, uint32_t deviceNo, uint32_t alarmOut)
{
    return Name(ChannelOfDevice(ipConfig, deviceNo), alarmOut, "D%u->%u");
}

std::string GetPCNVRIPAlarmInName(const NET_KX_IPPARACFG_V40* /*ipConfig*/, const NET_KX_IPALARMINFO_ENTRY& entry)
{
    const uint32_t device = EntryDevice(entry);
    return device >= 1 && device <= 63 ? Format("D%u<-%u", device, entry.byAlarmIn) : std::string();
}

std::string GetPCNVRIPAlarmOutName(const NET_KX_IPPARACFG_V40* /*ipConfig*/, uint32_t deviceNo, uint32_t alarmOut)
{
    return deviceNo >= 1 && deviceNo <= 63 ? Format("D%u->%u", deviceNo, alarmOut) : std::string();
}
}  // namespace Kestrel
