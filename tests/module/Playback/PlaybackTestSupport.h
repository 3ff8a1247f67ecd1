#pragma once
// Emulated devices with recordings for the playback tests, time helpers and files of our
// network-disk layout.

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "PlaybackFile.h"
#include "PreviewTestSupport.h"
#include "SimDevice.h"
#include "TestSupport.h"

namespace playbacktest {
// Local "%Y%m%d%H%M%S" of t.
std::string Stamp(time_t t);

// A recording of [begin, end) of the test picture in "<share>/ND<disk>/" (our network-disk layout).
void WriteNasRecording(const std::string& share, int disk, time_t begin, time_t end);
std::string NasName(int disk, time_t begin, time_t end);

// A stretch of recording of at least `seconds` on the channel (from the index), its begin in begin.
bool FindRecorded(devsim::CSimDevice* device, const std::string& source, int channel, int64_t from, int64_t to,
                  int seconds, int64_t* begin);

// Emulated devices: "dvr" (one channel), "nvr" (one IP channel, 33), "pcnvr" (a PC-NVR), "many"
// (10 s files, for full search passes), "slow" (answers "still searching" for a while).
class EmulatorTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override;
    void TearDown() override;
    int32_t Login(const std::string& device);
    // Lets a derived fixture add devices or change the ones above before the emulator starts.
    virtual void Configure(devsim::SimConfig& config) { (void)config; }

    devsim::CDevSim m_sim;
    devsim::CSimDevice* m_dvr = nullptr;
    int32_t m_user = -1;
    int64_t m_now = 0;
    int64_t m_today = 0;
    int64_t m_yesterday = 0;
};

// The emulated devices in Santiago on 4 April 2026, whose clocks go back at midnight; their clocks
// half an hour into the next day, so that the whole day is recorded.
class SantiagoMidnightTest : public EmulatorTest, protected KestrelTest::SantiagoMidnightRepeat
{
protected:
    // Runs after the database fixture has set its own zone, before the emulator starts.
    void Configure(devsim::SimConfig& config) override;

    std::optional<KestrelTest::CScopedTimeZone> m_zone;
};
}  // namespace playbacktest
