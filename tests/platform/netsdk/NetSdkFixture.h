/*
 * Gives SDK tests a running emulator with a fixed set of devices, and an SDK already initialised
 * against it. SetUp configures and starts the emulator before it initialises the SDK, and TearDown
 * undoes this in reverse, after clearing the callbacks. Tests name a device by its string, and
 * Login turns that into the port the emulator chose. Device() and the callback logs can also be
 * used by tests that bring their own fixture.
 */
#pragma once
// An in-process emulator on 127.0.0.1 (ephemeral ports) and an initialised SDK with short keep-alive times.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "TestSupport.h"

namespace netsdktest {
// Common base for the emulated devices: callers add channels, disks or cards to the returned copy.
// The users set here match the default credentials of SdkFixture::Login.
inline devsim::SimDeviceConfig Device(const std::string& name, uint16_t type, const std::string& serial)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = type;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}, {"viewer", "Viewer456", 2}};
    d.mainStream = {320, 240, 25};
    d.subStream = {160, 120, 25};
    d.lockAfterFailures = 3;
    return d;
}

// Makes a repeatable 128-byte key: byte i is seed + 7 * i, cut to 8 bits. With seed 1 it runs 1,
// 8, 15 and so on, and byte 37 wraps from 260 to 4.
inline std::vector<uint8_t> TestKey(uint8_t seed)
{
    std::vector<uint8_t> key(128);
    for (size_t i = 0; i < key.size(); ++i)
    {
        key[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return key;
}

class SdkFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        auto dvr = Device("dvr", 90, "DVR-0001");
        dvr.analogChannels = 4;
        dvr.startChannel = 1;
        dvr.zeroChannels = 1;
        dvr.alarmInputs = 4;
        dvr.disks = 2;
        dvr.language = 2;
        dvr.support = 0x5A;
        config.devices.push_back(dvr);

        auto nvr = Device("nvr", 202, "NVR-0001");
        nvr.ipChannels = 8;
        nvr.startChannel = 33;
        nvr.startDChannel = 33;
        // Each IP channel with a direct source of its own (one without is a free slot).
        for (int i = 0; i < nvr.ipChannels; ++i)
        {
            devsim::SimIpSource source;
            source.port = 8000 + i;
            nvr.ipSources.push_back(source);
        }
        config.devices.push_back(nvr);

        auto inactive = Device("inactive", 31, "IPC-NEW");
        inactive.analogChannels = 1;
        inactive.active = false;
        inactive.users = {{"admin", "", 0}};
        config.devices.push_back(inactive);

        auto keyed = Device("keyed", 31, "IPC-KEY");
        keyed.analogChannels = 1;
        keyed.linkKeyEnabled = true;
        keyed.linkKeyNumber = 3;
        keyed.linkKey = TestKey(1);
        config.devices.push_back(keyed);

        devsim::SimDeviceConfig resolver;
        resolver.name = "resolver";
        resolver.role = devsim::SimRole::Resolver;
        config.devices.push_back(resolver);
        // Index 0 is the "dvr" device because it was pushed first; putting another device before
        // it would move this name.
        config.devices[0].ddnsName = "dvr-demo";

        std::string error;
        // A failed assertion ends SetUp here and the test body is skipped, but gtest still calls
        // TearDown.
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 800, 2000);
        NET_KX_SDKLOCAL_CFG local{};
        NET_KX_SetSDKLocalConfig(&local);
    }

    void TearDown() override
    {
        // Callbacks go first, while the objects their user pointers refer to still exist; the
        // emulator stops last, so the SDK can close its sessions against a live peer.
        NET_KX_SetDVRMessageCallBack_V30(nullptr, nullptr);
        NET_KX_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    uint16_t Port(const std::string& device) { return m_sim.Port(device); }

    int32_t Login(const std::string& device, const char* user = "admin", const char* password = "Secret123",
                  NET_KX_DEVICEINFO_V30* info = nullptr)
    {
        // Receives the device information when the caller passes no info, so a test that needs
        // just the id can leave it out.
        NET_KX_DEVICEINFO_V30 local{};
        return NET_KX_Login_V30("127.0.0.1", Port(device), user, password, info ? info : &local);
    }

    devsim::CDevSim m_sim;
};

// Records exceptions raised by the SDK.
struct ExceptionLog
{
    std::mutex lock;
    std::vector<std::pair<uint32_t, int32_t>> seen;

    // The user pointer given at registration must be an ExceptionLog that outlives the
    // registration. The third argument is ignored.
    static void Callback(uint32_t type, int32_t userId, int32_t, void* user)
    {
        auto* self = static_cast<ExceptionLog*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->seen.emplace_back(type, userId);
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return seen.size();
    }
};
}  // namespace netsdktest
