/*
 * Runs the clock synchronisation worker against simulated devices whose clocks stand three days
 * ahead, with the real settings object and only the worker's own clock replaced. The fixture puts
 * three devices on the simulator; the test logs two of them in, moves the manual clock past noon
 * and then reads the device clocks back through the SDK call. The settings object is a
 * process-wide singleton, so the test sets it up itself and TearDown shuts it down again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

#include "DeviceFixture.h"
#include "SyncTimeMgr.h"
#include "SyncTimeTestSupport.h"
#include "SystemCfgMgr.h"

namespace synctimetest {
namespace {
const int64_t kThreeDays = 3 * 86400;

class SyncTimeDeviceTest : public devicetest::DeviceFixture
{
protected:
    void AddDevices(devsim::SimConfig& config) override
    {
        for (auto [name, type, serial] :
             {std::make_tuple("cam", 31, "IPC-0001"), std::make_tuple("idle", 31, "IPC-0002"),
              std::make_tuple("matrix", 130, "MXE-0001")})
        {
            auto device = devicetest::SimDevice(name, static_cast<uint16_t>(type), serial);
            device.analogChannels = 1;
            // Three days is far outside the 120 seconds of slack in the checks, so a clock that
            // was set cannot be taken for one that was left alone.
            device.clockOffsetSeconds = kThreeDays;
            config.devices.push_back(device);
        }
    }

    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so the shared settings are shut down on that
        // path too.
        Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->UninitSystemMgr();
        devicetest::DeviceFixture::TearDown();
    }

    // The device's clock minus this machine's, in seconds.
    static int64_t ClockOffset(Kestrel::CDevice* device)
    {
        NET_KX_TIME t{};
        uint32_t returned = 0;
        EXPECT_EQ(1, NET_KX_GetDVRConfig(device->GetUserID(), NET_KX_GET_TIMECFG, 0, &t, sizeof(t), &returned));
        tm parts{};
        // tm counts years from 1900 and months from 0: December 2026 becomes 126 and 11.
        parts.tm_year = static_cast<int>(t.dwYear) - 1900;
        parts.tm_mon = static_cast<int>(t.dwMonth) - 1;
        parts.tm_mday = static_cast<int>(t.dwDay);
        parts.tm_hour = static_cast<int>(t.dwHour);
        parts.tm_min = static_cast<int>(t.dwMinute);
        parts.tm_sec = static_cast<int>(t.dwSecond);
        parts.tm_isdst = -1;
        return static_cast<int64_t>(mktime(&parts)) - static_cast<int64_t>(time(nullptr));
    }
};

// Through the settings and CDeviceMgr::CheckTimeAll: the logged-in device gets the time once, the
// logged-out one is in the failure list, the matrix encoder is left alone.
TEST_F(SyncTimeDeviceTest, SetsLoggedInDevicesOnceADay)
{
    auto cam = AddByIP("cam");
    auto idle = AddByIP("idle");
    auto matrix = AddByIP("matrix");
    ASSERT_TRUE(cam->Login());
    ASSERT_TRUE(matrix->Login());
    ASSERT_GT(ClockOffset(cam.operator->()), kThreeDays - 120);

    Kestrel::CSystemCfgMgr* settings = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    settings->GetSystemCfg()->SetIsAutoSyncTime(true);
    ASSERT_TRUE(settings->GetSystemCfg()->SetSyncTime("12:00:00"));

    auto clock = std::make_shared<ManualClock>();
    Kestrel::CSyncTimeMgr sync;
    sync.SetClock(clock);
    SyncObserver observer(&sync);
    clock->Put(At(10, 11, 59, 59));
    sync.InitSyncTimeMgr();
    // The worker's first sample must see the time before the moment, or the moment is never crossed.
    ASSERT_TRUE(clock->Set(At(10, 11, 59, 59)));
    ASSERT_TRUE(clock->Set(At(10, 12, 0, 1)));
    // The notification is awaited separately because talking to the devices takes real time,
    // whatever the manual clock says.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return observer.States().size() == 1; }));

    EXPECT_EQ(std::vector<std::string>{"cam"}, Names(observer.Succeeded()));
    EXPECT_EQ(std::vector<std::string>{"idle"}, Names(observer.Failed()));
    EXPECT_LT(std::llabs(ClockOffset(cam.operator->())), 120);
    EXPECT_GT(ClockOffset(matrix.operator->()), kThreeDays - 120);

    // Still the same day, 29 seconds on: noon has been served and must not be announced a second
    // time.
    ASSERT_TRUE(clock->Set(At(10, 12, 0, 30)));
    EXPECT_EQ(1u, observer.States().size());
    sync.UninitSyncTimeMgr();
}
}  // namespace
}  // namespace synctimetest
