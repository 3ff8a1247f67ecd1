#pragma once
// The parameter wrappers' tests: the emulator in-process on 127.0.0.1 with the devices a test gives,
// the SDK started with short times, and logins as the devices' administrator.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"

namespace cfgsimtest {
constexpr const char* kUser = "admin";
constexpr const char* kPassword = "Secret123";

// A device with one administrator and the channels given.
inline devsim::SimDeviceConfig Device(const std::string& name, uint16_t type, const std::string& serial,
                                      int analogChannels)
{
    devsim::SimDeviceConfig device;
    device.name = name;
    device.deviceType = type;
    device.serial = serial;
    device.users = {{kUser, kPassword, 0}};
    device.analogChannels = analogChannels;
    return device;
}

class CCfgSimTest : public ::testing::Test
{
protected:
    // Call with ASSERT_NO_FATAL_FAILURE.
    void StartSim(const devsim::SimConfig& config)
    {
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 800, 2000);
    }

    void TearDown() override
    {
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), kUser, kPassword, &info);
    }

    devsim::CSimDevice* Sim(const std::string& device) { return m_sim.Find(device); }

    // The device's copy of a block, read through the given login.
    static std::vector<uint8_t> ReadBlock(int32_t login, uint32_t command, int channel, size_t size)
    {
        std::vector<uint8_t> bytes(size, 0);
        uint32_t returned = 0;
        EXPECT_EQ(1, NET_KX_GetDVRConfig(login, command, channel, bytes.data(), static_cast<uint32_t>(size), &returned))
            << command << " error " << NET_KX_GetLastError();
        return bytes;
    }

    devsim::CDevSim m_sim;
};
}  // namespace cfgsimtest
