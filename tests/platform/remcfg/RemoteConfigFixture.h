#pragma once
// One emulated IP camera on 127.0.0.1 ("Front gate", serial "IPC-REM-0001", two alarm inputs and one
// output) logged in through the device SDK, and the remote-configuration panels open at a moment.

#include <gtest/gtest.h>

#include <QApplication>
#include <QList>
#include <string>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "RemoteConfigPanel.h"

namespace remcfgtest {
class LoginFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig d;
        d.name = "Front gate";
        d.deviceType = 31;
        d.serial = "IPC-REM-0001";
        d.users = {{"admin", "Secret123", 0}};
        d.analogChannels = 1;
        d.alarmInputs = 2;
        d.alarmOutputs = 1;
        d.mainStream = {160, 120, 25};
        d.subStream = {160, 120, 25};
        config.devices.push_back(d);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        kxsdk::SetTimingForTest(100, 5000, 5000);
        NET_KX_DEVICEINFO_V30 info{};
        m_user = NET_KX_Login_V30("127.0.0.1", m_sim.Port("Front gate"), "admin", "Secret123", &info);
        ASSERT_GE(m_user, 0);
    }

    // The library closes its panels first.
    void TearDown() override
    {
        EXPECT_TRUE(Panels().isEmpty()) << "a panel outlived the library";
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    static QList<RemCfg::CRemoteConfigPanel*> Panels()
    {
        QList<RemCfg::CRemoteConfigPanel*> panels;
        for (QWidget* w : QApplication::topLevelWidgets())
        {
            if (auto* panel = qobject_cast<RemCfg::CRemoteConfigPanel*>(w))
            {
                panels.append(panel);
            }
        }
        return panels;
    }

    devsim::CDevSim m_sim;
    int32_t m_user = -1;
};
}  // namespace remcfgtest
