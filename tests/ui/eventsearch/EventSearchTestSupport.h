#pragma once
// The core of the event search tests: the emulated devices named, DVR-Lobby recording a motion
// event every quarter hour for two days, so that the last day holds events at any hour.

#include <string>
#include <vector>

#include "UiCoreFixture.h"

namespace KestrelEventSearchTest {
inline KestrelUiTest::CCoreOptions DenseLobbyOptions(std::vector<std::string> devices = {"DVR-Lobby"})
{
    KestrelUiTest::CCoreOptions options;
    options.devices = std::move(devices);
    options.configure = [](devsim::SimConfig& config) {
        for (devsim::SimDeviceConfig& device : config.devices)
        {
            if (device.name == "DVR-Lobby")
            {
                device.motionEventsPerDay = 96;
                device.recordDays = 2;
            }
        }
    };
    return options;
}
}  // namespace KestrelEventSearchTest
