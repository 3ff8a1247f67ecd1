#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "DeviceMgr.h"
#include "ExceptionMgr.h"
#include "GroupMgr.h"
#include "LocalLogMgr.h"
#include "PreviewStream.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "TestVideoSink.h"
#include "UiCoreFixture.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;
using KestrelTest::WaitFor;
using KestrelUiTest::CCoreFixture;
using KestrelUiTest::CCoreOptions;
using KestrelUiTest::CCoreTest;
using KestrelUiTest::CTestVideoSink;

CUserMgr* Users()
{
    return CSingleton<CUserMgr>::Instance();
}

class UiCoreFixtureTest : public CCoreTest
{
};

TEST_F(UiCoreFixtureTest, DemoDevicesAreLoggedInAndTheirChannelsGroupedUnderTheSuperUser)
{
    tagUserData user;
    ASSERT_TRUE(Users()->GetCurrentUserData(user));
    EXPECT_STREQ(user.Name, CCoreFixture::kSuperUser);
    EXPECT_EQ(user.Type, tagUserData::SuperAdmin);

    for (const char* name : {"DVR-Lobby", "IPC-Gate", "IPC-Yard-PTZ"})
    {
        const CHandle<CDevice> device = m_core.Device(name);
        ASSERT_FALSE(device.IsEmpty()) << name;
        EXPECT_TRUE(device->IsLogin()) << name;
        EXPECT_EQ(device->GetDeviceData().Port, m_core.Sim().Port(name)) << name;
    }
    EXPECT_TRUE(m_core.Device("NVR-Main").IsEmpty()) << "only the chosen devices";
    // The DVR's four cameras and its zero channel, then one camera each.
    const std::vector<CHandle<CStream>> streams = m_core.Streams();
    ASSERT_EQ(streams.size(), 7u);
    EXPECT_EQ(streams[0], m_core.Stream("DVR-Lobby", 1));
    EXPECT_EQ(streams[5], m_core.Stream("IPC-Gate", 1));
    EXPECT_EQ(streams[6], m_core.Stream("IPC-Yard-PTZ", 1));
    EXPECT_TRUE(m_core.Stream("IPC-Gate", 2).IsEmpty());
    EXPECT_EQ(CSingleton<CGroupMgr>::Instance()->FindGroup(streams[0]), m_core.Group());
}

TEST_F(UiCoreFixtureTest, APreviewDrawsIntoTheSinkRegisteredUnderItsHandle)
{
    CTestVideoSink sink;
    CPreviewStream pane;
    CHandle<CStream> gate = m_core.Stream("IPC-Gate", 1);
    pane.SetParem(gate);
    ASSERT_TRUE(pane.StartPreview(sink.Handle())) << pane.GetLastErrorCode();
    EXPECT_TRUE(WaitFor([&] { return sink.Pull() >= 2; }));
    EXPECT_TRUE(sink.Attached());
    pane.StopPreview();
    EXPECT_FALSE(sink.Attached());
}

TEST_F(UiCoreFixtureTest, FailureSwitchesReachTheClient)
{
    const CHandle<CDevice> gate = m_core.Device("IPC-Gate");
    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", false));
    ASSERT_TRUE(m_core.DropConnections("IPC-Gate"));
    EXPECT_TRUE(WaitFor([&] { return !gate->IsLogin(); })) << "the lost connection logs it out";
    EXPECT_FALSE(gate->Login()) << "offline";

    ASSERT_TRUE(m_core.SetOnline("IPC-Gate", true));
    ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", 1));
    EXPECT_FALSE(gate->Login());
    ASSERT_TRUE(m_core.RefuseLogins("IPC-Gate", 0));
    EXPECT_TRUE(gate->Login());
    EXPECT_TRUE(m_core.Device("DVR-Lobby")->IsLogin()) << "the others stay";
}

TEST_F(UiCoreFixtureTest, UsersOfLowerLevelsAndNobodyLoggedIn)
{
    ASSERT_NE(m_core.AddUser("op", tagUserData::Operator), nullptr);
    ASSERT_TRUE(m_core.LoginAs("op"));
    EXPECT_FALSE(Users()->VerifyCurUserPermis(500, CUser::s_uNoneParam)) << "not an operator's right";
    m_core.LogoutUser();
    tagUserData user;
    EXPECT_FALSE(Users()->GetCurrentUserData(user));
    ASSERT_TRUE(m_core.LoginAs(CCoreFixture::kSuperUser));
    EXPECT_TRUE(Users()->VerifyCurUserPermis(500, CUser::s_uNoneParam));
}

TEST_F(UiCoreFixtureTest, SettledLogsHoldEveryRowQueuedBefore)
{
    const long now = static_cast<long>(time(nullptr));
    for (int i = 0; i < 3; ++i)
    {
        CSingleton<CLocalLogMgr>::Instance()->AddOperationLog(
            static_cast<unsigned>(-1), static_cast<unsigned>(-1), static_cast<unsigned>(-1), now,
            static_cast<enum tagOperationLog::LogType>(200), "row " + std::to_string(i), static_cast<unsigned>(-1),
            false, static_cast<unsigned>(-1), false, static_cast<unsigned>(-1));
    }
    ASSERT_TRUE(m_core.SettleLogs());
    const std::vector<tagOperationLog> rows = m_core.OperationRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[2].Content, "row 2");
}

// A test's own small configuration instead of the demo devices.
class UiCoreFixtureSmallTest : public CCoreTest
{
protected:
    CCoreOptions Options() const override
    {
        CCoreOptions options;
        options.devices = {"cam"};
        options.group = "Small";
        options.configure = [](devsim::SimConfig& config) {
            devsim::SimDeviceConfig cam;
            cam.name = "cam";
            cam.deviceType = 31;
            cam.serial = "KX-SMALL-01";
            cam.users = {{CCoreFixture::kDeviceUser, CCoreFixture::kDevicePassword, 0}};
            cam.analogChannels = 2;
            cam.mainStream = {320, 240, 25};
            cam.subStream = {160, 120, 25};
            config.devices = {cam};
        };
        return options;
    }
};

TEST_F(UiCoreFixtureSmallTest, ATestsOwnDevicesReplaceTheDemo)
{
    EXPECT_EQ(m_core.Sim().DeviceNames(), std::vector<std::string>{"cam"});
    EXPECT_EQ(m_core.Group()->GetName(), "Small");
    EXPECT_EQ(m_core.Streams().size(), 2u);
    EXPECT_FALSE(m_core.Stream("cam", 2).IsEmpty());
}
}  // namespace
