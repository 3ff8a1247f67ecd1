#pragma once
// Conversion of the device SDK's alarm messages into typed alarm records: the device alarm
// messages (0x4000, 0x1100), the NVR's alarm messages (0x4000 from an NVR) and the five
// single-channel event messages. Used by the alarm factory's thread.
//
// Threads: any; the functions keep no state. They take the device and NVR managers' locks and the
// devices' channel-list locks while they read.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AlarmInfo.h"
#include "Device.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "NVR.h"

namespace Kestrel {
namespace details {
typedef std::vector<std::shared_ptr<CAlarmInfo>> AlarmList;

// The serial of the sender record: its 48 bytes up to the first zero byte.
std::string SenderSerial(const NET_KX_ALARMER& sender);

// The accepted length of a command, 0 for any other command.
uint32_t AcceptedLength(int32_t command);

// Finds the sender and converts one accepted message, appending to records. A device or NVR counts
// as the sender only when it is the one logged in with the sender's login id. Throws
// CHandleException when the device of a 0x1100 message is unknown or an object vanished.
void ConvertAlarm(int32_t command, const NET_KX_ALARMER& sender, const uint8_t* message, AlarmList& records);

void CreateCommAlarmsV30ForDevice(AlarmList& records, const CHandle<CDevice>& device,
                                  const NET_KX_ALARMINFO_V30& message);
// Looks the device up by the sender's serial; throws CHandleException when there is none.
void CreateCommAlarms(AlarmList& records, const NET_KX_ALARMER& sender, const NET_KX_ALARMINFO& message);
void CreateNVRAlarms(AlarmList& records, const CHandle<CNVR>& nvr, const NET_KX_ALARMINFO_V30& message);

// " HDD<n>" for each disk flag equal to 1, in order.
template <typename T, size_t N>
std::string HDDsToString(const T (&disks)[N])
{
    std::string text;
    for (size_t i = 0; i < N; ++i)
    {
        if (disks[i] == 1)
        {
            text += " HDD";
            text += std::to_string(i + 1);
        }
    }
    return text;
}

// " A1".." A32" for inputs 0-31, " D1".." D128" for 32-159, empty from 160 on.
std::string AlarmInputToString(unsigned int number);

// Keys (and names) of the enabled, non-zero channels whose flag (channel number minus the device's
// first channel number) equals 1, in the device's channel order. A channel deleted meanwhile is
// skipped.
template <typename T, size_t N>
std::vector<uint32_t> GetAlarmChannelForDevice(std::vector<std::string>& names, const CHandle<CDevice>& device,
                                               const T (&flags)[N])
{
    names.clear();
    names.reserve(8);
    std::vector<uint32_t> keys;
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    if (channels.empty())
    {
        return keys;
    }
    const int64_t start = device->GetChannelStartNo();
    for (const CHandle<CChannel>& channel : channels)
    {
        try
        {
            if (channel->GetChannelType() == CChannel::CHANNEL_ZERO)
            {
                continue;
            }
            const int64_t index = static_cast<int64_t>(channel->GetChannelNo()) - start;
            if (index >= 0 && index < static_cast<int64_t>(N) && flags[index] == 1)
            {
                const uint32_t key = channel->GetLSH();
                std::string name = channel->GetName();
                keys.push_back(key);
                names.push_back(std::move(name));
            }
        }
        catch (const CHandleException&)
        {
            // This channel was deleted meanwhile; the others still count.
        }
    }
    return keys;
}

// The first enabled, non-zero channel whose channel number equals the number (at most one entry).
std::vector<uint32_t> GetAlarmChannelInfo(std::vector<std::string>& names, const CHandle<CDevice>& device,
                                          uint8_t channelNo);
}  // namespace details
}  // namespace Kestrel
