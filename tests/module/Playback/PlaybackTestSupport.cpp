/*
 * Sets up and tears down a set of emulated recorders and provides helpers for times and recording
 * files. SetUp fills a configuration, lets a derived fixture change it through Configure, starts
 * the emulator and logs in with the SDK; the day marks that the cases use come from the emulated
 * device's clock, not the host's. The file helpers share one name format, so NasName decides both
 * a recording's file name and its folder.
 */
#include "PlaybackTestSupport.h"

#include <filesystem>
#include <fstream>

#include "KXLocalTime.h"
#include "KXSdkTesting.h"
#include "TestSupport.h"

namespace playbacktest {
std::string Stamp(time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    // Fourteen digits and the terminator take 15 bytes for a four-digit year.
    char text[16];
    std::strftime(text, sizeof(text), "%Y%m%d%H%M%S", &tm);
    return text;
}

std::string NasName(int disk, time_t begin, time_t end)
{
    char prefix[8];
    std::snprintf(prefix, sizeof(prefix), "ND%02d", disk);
    return std::string(prefix) + "_" + Stamp(begin) + "_" + Stamp(end);
}

void WriteNasRecording(const std::string& share, int disk, time_t begin, time_t end)
{
    // The stream has 25 frames for each second, so a recording of 60 s gets 1500 frames.
    const previewtest::TestStream stream = previewtest::MakeStream(int(end - begin) * 25, begin, 160, 120);
    const std::string name = NasName(disk, begin, end);
    // The first four characters are the disk folder for disks 0 to 99: disk 3 gives "ND03".
    const std::string folder = share + name.substr(0, 4) + "/";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(previewtest::WriteStreamFile(folder + name + ".kxs", stream));
}

bool FindRecorded(devsim::CSimDevice* device, const std::string& source, int channel, int64_t from, int64_t to,
                  int seconds, int64_t* begin)
{
    for (const auto& f : device->Recordings().Files(source, channel, from, to, device->DeviceNow()))
    {
        // The file must begin inside the range and must have ended at least 5 s before the
        // device's present time, so one that has only just closed is passed over.
        if (f.begin >= from && f.end - f.begin >= seconds && f.end <= device->DeviceNow() - 5)
        {
            *begin = f.begin;
            return true;
        }
    }
    return false;
}

namespace {
devsim::SimDeviceConfig Device(const std::string& name, uint16_t type, const std::string& serial)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = type;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}};
    d.mainStream = {160, 120, 25};
    d.subStream = {160, 120, 25};
    d.recordDays = 3;
    d.recordFileSeconds = 60;
    d.pictureIntervalSeconds = 0;
    return d;
}
}  // namespace

void EmulatorTest::SetUp()
{
    previewtest::SettingsTest::SetUp();
    devsim::SimConfig config;
    auto dvr = Device("dvr", 90, "DVR-PB01");
    dvr.analogChannels = 1;
    dvr.motionEventsPerDay = 24;  // one an hour: every day has motion, whatever its gaps
    config.devices.push_back(dvr);
    auto nvr = Device("nvr", 90, "NVR-PB01");
    nvr.ipChannels = 1;
    nvr.startChannel = 33;
    nvr.startDChannel = 33;
    config.devices.push_back(nvr);
    auto pcnvr = Device("pcnvr", 202, "PCNVR-PB01");
    pcnvr.ipChannels = 4;
    pcnvr.startChannel = 33;
    pcnvr.startDChannel = 33;
    pcnvr.pcNvr = true;
    config.devices.push_back(pcnvr);
    auto many = Device("many", 90, "MANY-PB01");
    many.analogChannels = 1;
    many.recordDays = 2;
    many.recordFileSeconds = 10;
    config.devices.push_back(many);
    auto slow = Device("slow", 90, "SLOW-PB01");
    slow.analogChannels = 1;
    slow.recordDays = 2;
    slow.searchDelayMs = 120;
    config.devices.push_back(slow);
    // The hook runs when the device list is complete and before the emulator reads it, so an
    // override can change the devices above or add its own.
    Configure(config);
    std::string error;
    ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
    ASSERT_TRUE(m_sim.Start(&error)) << error;
    ASSERT_EQ(NET_KX_Init(), 1);
    NET_KX_SetConnectTime(2000, 1);
    kxsdk::SetTimingForTest(100, 3000, 3000);
    // The cases' deadlines are short; on a loaded machine the fixture's login may miss them once, so it
    // tries again until a deadline of its own.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return (m_user = Login("dvr")) >= 0; }, std::chrono::seconds(60)));
    m_dvr = m_sim.Find("dvr");
    m_now = m_dvr->DeviceNow();
    m_today = kxwire::LocalDayStart(m_now);
    // One second before today's midnight lies in yesterday even when that day has 23 or 25 hours.
    m_yesterday = kxwire::LocalDayStart(m_today - 1);
}

void EmulatorTest::TearDown()
{
    // The SDK closes its sessions while the emulator still runs.
    NET_KX_Cleanup();
    m_sim.Stop();
    previewtest::SettingsTest::TearDown();
}

void SantiagoMidnightTest::Configure(devsim::SimConfig& config)
{
    m_zone.emplace(kZone);
    for (auto& d : config.devices)
    {
        // The offset is the target time less the host's time, so the device clock starts at
        // kNextDay plus 1800 s.
        d.clockOffsetSeconds = kNextDay + 1800 - int64_t(time(nullptr));
    }
}

int32_t EmulatorTest::Login(const std::string& device)
{
    NET_KX_DEVICEINFO_V30 info{};
    return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
}
}  // namespace playbacktest
