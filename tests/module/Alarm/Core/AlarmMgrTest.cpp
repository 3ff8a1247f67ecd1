/*
 * Tests arming and disarming through CAlarmMgr, and the listener that writes alarms to the log
 * table. An arming is watched from three sides: the handle in the guard object, the rows in
 * TInfo_AlarmGuard and the sessions the emulator counts. The guard follows the login state and its
 * handle is -1 while closed, whereas the row lasts until DelGuard, so a later start can arm again.
 * The log tests bypass CAlarmMgr and hand records straight to the centre.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "AlarmFixture.h"
#include "AlarmMgr.h"
#include "LocalLogMgr.h"
#include "NVRDataProcess.h"
#include "SystemCfgMgr.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;
using namespace alarmtest;
using KestrelTest::WaitFor;

// Collects the error texts of the manager. Callback is static, so the object travels as the user
// pointer and has to stay alive until TearDown clears the callback.
struct Texts
{
    std::mutex lock;
    std::vector<std::string> seen;
    static void Callback(const char* text, void* user)
    {
        auto* self = static_cast<Texts*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->seen.push_back(text);
    }
    std::vector<std::string> All()
    {
        std::lock_guard<std::mutex> guard(lock);
        return seen;
    }
};

int GuardRows(const std::string& where)
{
    return KestrelTest::CountRows("TInfo_AlarmGuard", where);
}

class AlarmMgrTest : public AlarmFixture
{
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        Mgr()->SetGuardErrorMsgCallBack(&Texts::Callback, &m_texts);
    }
    void TearDown() override
    {
        // Guards are closed before the base TearDown takes away the devices and the SDK they work
        // through. The callback is cleared after that, so m_texts stays registered during the
        // closing.
        Mgr()->UninitAlarmMgr();
        Mgr()->SetGuardErrorMsgCallBack(nullptr, nullptr);
        AlarmFixture::TearDown();
    }
    static CAlarmMgr* Mgr() { return CSingleton<CAlarmMgr>::Instance(); }
    // An unset key is the 32-bit pattern of all ones, which a query may see as -1 or as
    // 4294967295; the condition accepts both.
    std::string DeviceRow() { return "DeviceLSH = " + std::to_string(DeviceKey()) + " AND NVRLSH IN (-1, 4294967295)"; }

    Texts m_texts;
};

TEST_F(AlarmMgrTest, ArmingWritesOneRowFollowsTheLoginAndDisarmingForgetsIt)
{
    CHandle<CDeviceGuard> guard = Mgr()->OnGuard(m_dvr);
    ASSERT_FALSE(guard.IsEmpty());
    EXPECT_GE(guard->GetAlarmHandle(), 0);
    EXPECT_TRUE(Mgr()->IsOnGuard(m_dvr));
    EXPECT_EQ(Mgr()->FindGuard(m_dvr), guard);
    EXPECT_EQ(GuardRows(DeviceRow()), 1);
    // The emulator may notice the session later than the call returns, hence the wait.
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("dvr") == 1; }));

    EXPECT_EQ(Mgr()->OnGuard(m_dvr), guard);
    EXPECT_EQ(GuardRows(DeviceRow()), 1) << "arming again writes no second row";

    m_dvr->Logout();
    EXPECT_EQ(guard->GetAlarmHandle(), -1) << "closed before the logout";
    ASSERT_TRUE(m_dvr->Login());
    EXPECT_GE(guard->GetAlarmHandle(), 0) << "reopened on the next login";
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("dvr") == 1; }));

    Mgr()->DelGuard(m_dvr);
    // The test's handle empties as well: it follows the guard and does not keep it alive.
    EXPECT_TRUE(guard.IsEmpty());
    EXPECT_FALSE(Mgr()->IsOnGuard(m_dvr));
    EXPECT_EQ(GuardRows(DeviceRow()), 0);
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("dvr") == 0; }));
    Mgr()->DelGuard(m_dvr);  // never armed now: nothing changes
    EXPECT_TRUE(m_texts.All().empty());
}

TEST_F(AlarmMgrTest, ALoggedOutDeviceIsArmedSilentlyAndOpensAtItsLogin)
{
    m_dvr->Logout();
    CHandle<CDeviceGuard> guard = Mgr()->OnGuard(m_dvr);
    ASSERT_FALSE(guard.IsEmpty());
    EXPECT_TRUE(Mgr()->IsOnGuard(m_dvr));
    // Being logged out does not count as a failed open: the handle is -1 and no text is sent.
    EXPECT_EQ(guard->GetAlarmHandle(), -1);
    EXPECT_EQ(GuardRows(DeviceRow()), 1);
    ASSERT_TRUE(m_dvr->Login());
    EXPECT_GE(guard->GetAlarmHandle(), 0);
    EXPECT_TRUE(m_texts.All().empty());
    EXPECT_TRUE(Mgr()->OnGuard(CHandle<CDevice>()).IsEmpty());
}

TEST_F(AlarmMgrTest, AFailedOpenSendsTheDeviceNameAndTheSdkError)
{
    ASSERT_TRUE(m_sim.SetSilent("dvr", true));
    CHandle<CDeviceGuard> guard = Mgr()->OnGuard(m_dvr);
    // Switched back before the checks, so a failing ASSERT cannot leave the device silent for
    // TearDown.
    ASSERT_TRUE(m_sim.SetSilent("dvr", false));
    ASSERT_FALSE(guard.IsEmpty());
    EXPECT_EQ(guard->GetAlarmHandle(), -1);
    std::vector<std::string> texts = m_texts.All();
    ASSERT_EQ(texts.size(), 1u);
    const std::string prefix = "Failed to setup alarm, device name: Front, error code: ";
    ASSERT_EQ(texts[0].compare(0, prefix.size(), prefix), 0) << texts[0];
    // stoi stops at the full stop: "error code: 7." gives 7. Rebuilding the whole text from the
    // number then shows that nothing else follows it.
    const int code = std::stoi(texts[0].substr(prefix.size()));
    EXPECT_NE(code, 0);
    EXPECT_EQ(texts[0], prefix + std::to_string(code) + ".");
    EXPECT_EQ(GuardRows(DeviceRow()), 1) << "the row is written whatever the open gives";
}

TEST_F(AlarmMgrTest, StartUpArmsWhatTheTableListsAndShutDownClosesWithoutTouchingIt)
{
    tagAlarmGuardData device;
    device.DeviceLSH = DeviceKey();
    CAlarmGuardDataProcess::InsertInto(device);
    tagAlarmGuardData nvr;
    nvr.NVRLSH = NVRKey();
    CAlarmGuardDataProcess::InsertInto(nvr);
    tagAlarmGuardData gone;
    // A key with no device behind it. InitAlarmMgr has to pass over the row without removing it,
    // which the count of 3 at the end confirms.
    gone.DeviceLSH = 99999;
    CAlarmGuardDataProcess::InsertInto(gone);

    Mgr()->InitAlarmMgr();
    CHandle<CDeviceGuard> deviceGuard = Mgr()->FindGuard(m_dvr);
    CHandle<CNVRGuard> nvrGuard = Mgr()->FindGuard(m_nvr);
    ASSERT_FALSE(deviceGuard.IsEmpty());
    ASSERT_FALSE(nvrGuard.IsEmpty());
    EXPECT_GE(deviceGuard->GetAlarmHandle(), 0);
    EXPECT_GE(nvrGuard->GetAlarmHandle(), 0);
    EXPECT_TRUE(nvrGuard->IsEnable());
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("dvr") == 1 && m_sim.ArmedSessions("pcnvr") == 1; }));

    // Alarms flow from the device to a listener through the manager.
    Recorder listener;
    Mgr()->RegisterListener(&listener);
    devsim::AlarmSpec motion;
    motion.channel = 1;
    ASSERT_TRUE(m_sim.RaiseAlarm("dvr", motion));
    ASSERT_TRUE(WaitFor([&] { return listener.Count(false) == 1; }));
    Mgr()->ClearAlarms();
    // No wait here: ClearAlarms reports the finish before it returns.
    EXPECT_EQ(listener.Count(true), 1u);
    Mgr()->UnregisterListener(&listener);

    Mgr()->UninitAlarmMgr();
    EXPECT_TRUE(deviceGuard.IsEmpty());
    EXPECT_TRUE(nvrGuard.IsEmpty());
    ASSERT_TRUE(WaitFor([&] { return m_sim.ArmedSessions("dvr") == 0 && m_sim.ArmedSessions("pcnvr") == 0; }));
    EXPECT_EQ(GuardRows(""), 3) << "the rows stay for the next start";
}

TEST_F(AlarmMgrTest, NVRsAreArmedAndDisarmedLikeDevices)
{
    CHandle<CNVRGuard> guard = Mgr()->OnGuard(m_nvr);
    ASSERT_FALSE(guard.IsEmpty());
    EXPECT_GE(guard->GetAlarmHandle(), 0);
    const std::string row = "DeviceLSH IN (-1, 4294967295) AND NVRLSH = " + std::to_string(NVRKey());
    EXPECT_EQ(GuardRows(row), 1);
    m_nvr->Logout();
    EXPECT_EQ(guard->GetAlarmHandle(), -1);
    EXPECT_FALSE(guard->IsEnable());
    ASSERT_TRUE(m_nvr->Login());
    EXPECT_GE(guard->GetAlarmHandle(), 0);
    Mgr()->DelGuard(m_nvr);
    EXPECT_TRUE(guard.IsEmpty());
    EXPECT_EQ(GuardRows(row), 0);
}

class AlarmAppLogTest : public AlarmFixture
{
protected:
    void SetUp() override
    {
        AlarmFixture::SetUp();
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        CSingleton<CUserMgr>::Instance()->InitUserMgr();
        CSingleton<CLocalLogMgr>::Instance()->InitLocalLogMgr();
        Center()->RegisterListener(&m_log);
    }
    void TearDown() override
    {
        // Unregistered before the log manager closes, so no alarm reaches it afterwards; the
        // managers then close in the reverse of their start order.
        Center()->UnregisterListener(&m_log);
        CSingleton<CLocalLogMgr>::Instance()->UninitLocalLogMgr();
        CSingleton<CUserMgr>::Instance()->UninitUserMgr();
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        AlarmFixture::TearDown();
    }
    static int Rows(const std::string& where = std::string()) { return KestrelTest::CountRows("TLog_Alarm", where); }

    CAlarmAppLog m_log;
};

TEST_F(AlarmAppLogTest, OneRowPerNewAlarmWithTheUserAndNoneWhileNobodyIsLoggedIn)
{
    const int before = Rows();
    // With nobody logged in this alarm leaves no row; registering the super admin next also makes
    // that user the current one.
    Center()->ProcessAlarm({Motion(1, "nobody")});
    CUser* root = CSingleton<CUserMgr>::Instance()->RegisterSuperAdmin("root", "rootpw");
    ASSERT_NE(root, nullptr);
    const unsigned user = root->GetLSH();
    // Three records, two rows: the second Motion(2) has the same device, channel and type as the
    // first and counts as the same alarm.
    Center()->ProcessAlarm({Motion(2), Motion(2), NvrDisk("Store HDD1")});
    CSingleton<CLocalLogMgr>::Instance()->UninitLocalLogMgr();  // writes what is queued
    EXPECT_EQ(Rows() - before, 2);
    EXPECT_EQ(Rows("Details = 'nobody'"), 0);
    const std::string none = " IN (-1, 4294967295)";
    // LogType carries the same numbers as the alarm type, 3 for motion and 1 for a full disk.
    const std::string motion =
        "DeviceLSH = " + std::to_string(DeviceKey()) + " AND ChannelLSH = " + std::to_string(ChannelKey(2)) +
        " AND NVRLSH" + none + " AND DecoderLSH" + none +
        " AND LogType = 3 AND Content = 'Motion Detection Alarm' AND CurrentUserLSH = " + std::to_string(user);
    EXPECT_EQ(Rows(motion), 1);
    // The NVR's key goes to NVRLSH and DeviceLSH stays unset, although the record was built with
    // that key in the place of the device key.
    const std::string disk = "DeviceLSH" + none + " AND ChannelLSH" + none +
                             " AND NVRLSH = " + std::to_string(NVRKey()) + " AND DecoderLSH" + none +
                             " AND LogType = 1 AND Details = 'Store HDD1'";
    EXPECT_EQ(Rows(disk), 1);
    // Started again so that the closing call in TearDown has a running manager to close.
    CSingleton<CLocalLogMgr>::Instance()->InitLocalLogMgr();
}
}  // namespace
