/*
 * Sets up the devices of the playback search tests by copying DVR-Lobby's configuration into an
 * ATM recorder with card records and no zero channels or alarm inputs, and fetches a device's
 * streams by channel number, counted from 1.
 */
#include "PlaybackSearchTestSupport.h"

namespace PlaybackTest {
KestrelUiTest::CCoreOptions CPlaybackTest::Options() const
{
    KestrelUiTest::CCoreOptions options;
    options.devices = {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ", kAtm};
    options.configure = [](devsim::SimConfig& config) {
        for (const devsim::SimDeviceConfig& device : config.devices)
        {
            if (device.name != "DVR-Lobby")
            {
                continue;
            }
            devsim::SimDeviceConfig atm = device;
            atm.name = kAtm;
            atm.serial = device.serial + "ATM";
            atm.ddnsName.clear();
            atm.deviceType = 2501;
            atm.typeName.clear();
            atm.analogChannels = kAtmChannels;
            atm.zeroChannels = 0;
            atm.channelNames.clear();
            atm.alarmInputs = 0;
            atm.alarmChannels.clear();
            atm.cardRecordsPerDay = 3;
            config.devices.push_back(atm);
            // The push_back may have moved the list, which leaves device and the loop's position
            // invalid, so the loop has to end here.
            break;
        }
    };
    return options;
}

std::vector<Kestrel::CHandle<Kestrel::CStream>> CPlaybackTest::StreamsOf(const std::string& device, int count) const
{
    std::vector<Kestrel::CHandle<Kestrel::CStream>> streams;
    for (int channel = 1; channel <= count; ++channel)
    {
        streams.push_back(m_core.Stream(device, channel));
    }
    return streams;
}
}  // namespace PlaybackTest
