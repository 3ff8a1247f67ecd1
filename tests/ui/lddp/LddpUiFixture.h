/*
 * Starts the emulator from the demo configuration, points the discovery settings at the port it
 * got, and then initialises the device SDK. Tests reach the devices by their configured names
 * through m_sim, Serial and Login. SetUp works in that order because the discovery port is read
 * from the started emulator, and TearDown stops the emulator last, after its clients.
 */
#pragma once
// The demo devices and one more inactive camera ("IPC-New2") in an in-process emulator on 127.0.0.1,
// with the discovery library and the device SDK pointed at it.

#include <gtest/gtest.h>

#include <string>

#include "DevSim.h"
#include "KXLddp.h"
#include "KXNetSDK.h"
#include "LddpSettings.h"
#include "TestSupport.h"

class LddpUiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        std::string error;
        ASSERT_TRUE(
            devsim::LoadConfigFile(KestrelTest::SourceDir() + "/tools/devsim/demo/devices.json", &config, &error))
            << error;
        devsim::MakeQuietAndEphemeral(config);
        config.discoveryEnabled = true;
        // The copy is a value of its own, since push_back may move the vector's elements. The
        // count is taken before the list grows, and the loop ends after the first match.
        for (size_t i = 0, n = config.devices.size(); i < n; ++i)
        {
            if (config.devices[i].name == "IPC-New")
            {
                devsim::SimDeviceConfig second = config.devices[i];
                // Name and serial are changed so that the two cameras can be told apart; the other
                // settings are those of "IPC-New".
                second.name = "IPC-New2";
                second.serial = "KX-IPC2120-0008";
                config.devices.push_back(second);
                break;
            }
        }
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        kxlddp::LddpSettings settings;
        settings.targets = {kxlddp::LddpTarget{"127.0.0.1", m_sim.DiscoveryPort()}};
        settings.inquiryPeriodMs = 100;
        settings.requestTimeoutMs = 30000;
        kxlddp::SetLddpSettings(settings);
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(5000, 1);
    }

    void TearDown() override
    {
        // Discovery ends before its settings are reset, and the SDK is cleaned up while the
        // emulator still runs.
        LDDP_Stop();
        kxlddp::SetLddpSettings(kxlddp::LddpSettings());
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    // The configuration is dereferenced without a check, so the name must be one of the configured
    // devices.
    std::string Serial(const std::string& device) { return m_sim.DeviceConfig(device)->serial; }

    // A login through the device SDK: true when it succeeded; error holds the SDK's number otherwise.
    bool Login(const std::string& device, const char* password, uint32_t* error = nullptr)
    {
        NET_KX_DEVICEINFO_V30 info{};
        const int32_t id = NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", password, &info);
        // The error is read right after the failed login, before another SDK call can replace it.
        // On success the caller gets 0.
        if (error)
        {
            *error = id < 0 ? NET_KX_GetLastError() : 0;
        }
        // Zero counts as a valid login id; a negative one means failure. A successful login is
        // closed at once, so the helper leaves no session open.
        if (id >= 0)
        {
            NET_KX_Logout_V30(id);
        }
        return id >= 0;
    }

    devsim::CDevSim m_sim;
};
