/*
 * Tests the NVR manager and its entries against simulated devices reached through the device SDK.
 * Each test starts with empty tables, a running simulator and an initialised manager, creates
 * entries by address or domain, and logs them in to reach the state it checks. Entries are held
 * through handles that become empty once the manager deletes the object. Entries live both in the
 * manager's list and in the table, so several tests check the two together.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "DbTestSupport.h"
#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "NVRDataProcess.h"
#include "NVRMgr.h"
#include "PinHolder.h"
#include "Singleton.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace {
devsim::SimDeviceConfig SimDevice(const std::string& name, uint16_t type, const std::string& serial)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = type;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}};
    // The tests lock a user by calling LockUser, not by repeating wrong passwords.
    d.lockAfterFailures = 0;
    return d;
}

// The source is 1 for codes that come from the SDK and 0 for the refusals by device type and
// serial number, so equal numbers from the two do not compare as equal.
uint64_t Code(uint32_t source, uint32_t code)
{
    return CErrorMgr::CreateErrorCode(2, source, code);
}

const int64_t kThreeDays = 3 * 86400;

// Records the states an NVR notifies (read inside Update).
class NVRStates : public CObserver
{
public:
    // Keeps a plain pointer, so the observer must be gone before the NVR is; as a local of a test
    // it ends before TearDown.
    explicit NVRStates(CNVR* nvr) : m_nvr(nvr) { RegisterWith(nvr); }
    // The state is taken at the moment of the call, because a later change would hide the one
    // being notified.
    void Update() override { m_states.push_back(m_nvr->GetState()); }
    std::vector<int32_t> m_states;

private:
    CNVR* m_nvr;
};

// The NVR's clock minus this machine's, in seconds.
int64_t ClockOffset(const CHandle<CNVR>& nvr)
{
    // Needs a logged-in NVR for its user ID. A device three days ahead gives about 259200, one
    // behind gives a negative value.
    NET_KX_TIME t{};
    uint32_t returned = 0;
    EXPECT_EQ(1, NET_KX_GetDVRConfig(nvr->GetUserID(), NET_KX_GET_TIMECFG, 0, &t, sizeof(t), &returned));
    tm parts{};
    parts.tm_year = static_cast<int>(t.dwYear) - 1900;
    parts.tm_mon = static_cast<int>(t.dwMonth) - 1;
    parts.tm_mday = static_cast<int>(t.dwDay);
    parts.tm_hour = static_cast<int>(t.dwHour);
    parts.tm_min = static_cast<int>(t.dwMinute);
    parts.tm_sec = static_cast<int>(t.dwSecond);
    // The device sends local time without saying whether it is summer time, so mktime has to
    // decide.
    parts.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&parts)) - static_cast<int64_t>(time(nullptr));
}

class NVRTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        // The table is emptied before InitNVRMgr, which loads the stored entries; leftovers would
        // take names, addresses and list positions the tests count on.
        CNVRDataProcess::DeleteAll();
        devsim::SimConfig config;
        auto nvr = SimDevice("pcnvr", 202, "NVR-0001");
        nvr.ipChannels = 4;
        nvr.startChannel = 1;
        // The login test expects 33 and 4 back as the first IP channel and the channel count.
        nvr.startDChannel = 33;
        config.devices.push_back(nvr);
        config.devices.push_back(SimDevice("dvr", 90, "DVR-0001"));
        for (auto [name, serial] : {std::make_pair("east", "NVR-0002"), std::make_pair("west", "NVR-0003")})
        {
            auto ahead = SimDevice(name, 202, serial);
            // Far enough ahead that setting the clock cannot be confused with a zone or summer
            // time difference.
            ahead.clockOffsetSeconds = kThreeDays;
            config.devices.push_back(ahead);
        }
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(1500, 1);
        Mgr()->InitNVRMgr();
    }
    void TearDown() override
    {
        // Runs in the reverse order of SetUp, so the manager can still use the SDK and reach the
        // devices while it shuts down.
        Mgr()->UninitNVRMgr();
        NET_KX_Cleanup();
        m_sim.Stop();
    }
    static CNVRMgr* Mgr() { return CSingleton<CNVRMgr>::Instance(); }

    devsim::CDevSim m_sim;
};

TEST_F(NVRTest, LoginReadsChannelsAndSerial)
{
    CHandle<CNVR> nvr = Mgr()->CreateNVRByIP("nvr", "127.0.0.1", m_sim.Port("pcnvr"), "admin", "Secret123");
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_TRUE(nvr->Login()) << nvr->GetLastErrorCode();
    // A second login on a logged-in NVR succeeds.
    EXPECT_TRUE(nvr->Login());
    EXPECT_EQ(33, nvr->GetIPChanStart());
    EXPECT_EQ(4, nvr->GetIPChanNum());
    EXPECT_TRUE(nvr->HasMinorVersion());
    EXPECT_EQ("NVR-0001", nvr->GetIdentifier());
    EXPECT_EQ(nvr, Mgr()->FindNVRBySN("NVR-0001"));
    EXPECT_EQ(nvr, Mgr()->FindNVRByUserID(nvr->GetUserID()));
    EXPECT_TRUE(nvr->CheckTime());
    EXPECT_TRUE(Mgr()->CheckTimeAll());
    EXPECT_FALSE(nvr->ModifyInIPMode("nvr", "127.0.0.1", 1, "admin", ""));
    EXPECT_TRUE(nvr->ModifyInPrivateDomainMode("nvr2", 8000, "admin", "x", "127.0.0.1", "NVR-0001"));
    EXPECT_EQ(LoginType::IPServer, nvr->GetLoginType());
    nvr->Logout();
    // Logout drops the channel data read at login: the count returns to 0 and the IP start falls
    // back to the ordinary start channel.
    EXPECT_EQ(0, nvr->GetIPChanNum());
    EXPECT_EQ(nvr->GetStartChan(), nvr->GetIPChanStart());
    EXPECT_FALSE(nvr->CheckTime());
    EXPECT_FALSE(Mgr()->CheckTimeAll());

    // The serial is stored and comes back after a restart.
    Mgr()->UninitNVRMgr();
    // Shutting the manager down destroys its NVRs, which empties handles still held outside it.
    EXPECT_TRUE(nvr.IsEmpty());
    Mgr()->InitNVRMgr();
    // Found without any login, so the serial number must have come from the table.
    EXPECT_FALSE(Mgr()->FindNVRBySN("NVR-0001").IsEmpty());
}

TEST_F(NVRTest, TypeAndSerialChecks)
{
    CHandle<CNVR> dvr = Mgr()->CreateNVRByIP("dvr", "127.0.0.1", m_sim.Port("dvr"), "admin", "Secret123");
    EXPECT_FALSE(dvr->Login());
    // The device accepts the user, but its type is not one taken for an NVR, so the login is
    // undone and reported with this code.
    EXPECT_EQ(Code(0, 0x50109), dvr->GetLastErrorCode());
    EXPECT_FALSE(dvr->IsLogin());

    CHandle<CNVR> first = Mgr()->CreateNVRByIP("first", "127.0.0.1", m_sim.Port("pcnvr"), "admin", "Secret123");
    ASSERT_TRUE(first->Login());
    CHandle<CNVR> second =
        Mgr()->CreateNVRByCommonDomain("second", "localhost", m_sim.Port("pcnvr"), "admin", "Secret123");
    ASSERT_FALSE(second.IsEmpty());
    EXPECT_FALSE(second->Login());
    EXPECT_EQ(Code(0, 0x5010A), second->GetLastErrorCode());
    EXPECT_FALSE(second->IsLogin());

    CHandle<CNVR> wrong = Mgr()->CreateNVRByIP("wrong", "127.0.0.1", m_sim.Port("pcnvr"), "admin", "bad");
    EXPECT_TRUE(wrong.IsEmpty());  // same address and port as "first"
    // Another loopback address passes the duplicate check, but no device answers there, so the
    // error is a failed connection and the password is never tried.
    wrong = Mgr()->CreateNVRByIP("wrong", "127.0.0.2", m_sim.Port("pcnvr"), "admin", "bad");
    EXPECT_FALSE(wrong->Login());
    EXPECT_EQ(Code(1, NET_KX_NETWORK_FAIL_CONNECT), wrong->GetLastErrorCode());

    // LoginAll reports the failure of any NVR, not only of the last one.
    EXPECT_FALSE(Mgr()->LoginAll());
}

// A login refused for its password, or for a locked user, marks the NVR until a login succeeds or
// the entry's user name or password changes; a lost connection keeps the mark.
TEST_F(NVRTest, ARefusedUserOrPasswordIsMarkedUntilTheEntryChanges)
{
    const uint16_t port = m_sim.Port("pcnvr");
    CHandle<CNVR> nvr = Mgr()->CreateNVRByIP("nvr", "127.0.0.1", port, "admin", "bad");
    EXPECT_FALSE(nvr->Login());
    EXPECT_EQ(Code(1, NET_KX_PASSWORD_ERROR), nvr->GetLastErrorCode());
    EXPECT_TRUE(nvr->IsCredentialRefused());
    // A refusal for another reason must neither clear the mark nor depend on it.
    ASSERT_TRUE(m_sim.RefuseLogins("pcnvr", NET_KX_OVER_MAXLINK));
    EXPECT_FALSE(nvr->Login());
    EXPECT_TRUE(nvr->IsCredentialRefused());
    ASSERT_TRUE(m_sim.RefuseLogins("pcnvr", 0));
    // An entry may keep its own address and port; the duplicate check looks only at the others.
    ASSERT_TRUE(nvr->ModifyInIPMode("renamed", "127.0.0.1", port, "admin", "bad"));
    EXPECT_TRUE(nvr->IsCredentialRefused()) << "the same user name and password";

    ASSERT_TRUE(nvr->ModifyInIPMode("renamed", "127.0.0.1", port, "admin", "Secret123"));
    // The new password clears the mark at once, before any login has been tried.
    EXPECT_FALSE(nvr->IsCredentialRefused());
    ASSERT_TRUE(m_sim.LockUser("pcnvr", "admin", true));
    EXPECT_FALSE(nvr->Login());
    EXPECT_EQ(Code(1, NET_KX_USER_LOCKED), nvr->GetLastErrorCode());
    EXPECT_TRUE(nvr->IsCredentialRefused());
    // No login has succeeded so far, so no serial number has been stored.
    EXPECT_STREQ("", nvr->GetNVRData().Identifier);

    ASSERT_TRUE(m_sim.LockUser("pcnvr", "admin", false));
    EXPECT_TRUE(nvr->Login()) << nvr->GetLastErrorCode();
    EXPECT_FALSE(nvr->IsCredentialRefused());
    EXPECT_EQ("NVR-0001", nvr->GetIdentifier());
}

// A logged-out NVR in the middle of the list fails the clock setting without stopping it: the NVRs
// after it get the time as well. Its logout only says that a logout starts.
TEST_F(NVRTest, CheckTimeAllSetsTheClocksPastALoggedOutNVR)
{
    CHandle<CNVR> east = Mgr()->CreateNVRByIP("east", "127.0.0.1", m_sim.Port("east"), "admin", "Secret123");
    // Created between the other two and never logged in. The list keeps the order of creation, so
    // the manager meets this one before "west".
    CHandle<CNVR> idle = Mgr()->CreateNVRByIP("idle", "127.0.0.1", m_sim.Port("pcnvr"), "admin", "Secret123");
    CHandle<CNVR> west = Mgr()->CreateNVRByIP("west", "127.0.0.1", m_sim.Port("west"), "admin", "Secret123");
    ASSERT_TRUE(east->Login()) << east->GetLastErrorCode();
    ASSERT_TRUE(west->Login()) << west->GetLastErrorCode();
    // The offsets are checked beforehand, as a clock that was already right would prove nothing;
    // 120 seconds allow for slow steps.
    ASSERT_GT(ClockOffset(east), kThreeDays - 120);
    ASSERT_GT(ClockOffset(west), kThreeDays - 120);

    EXPECT_FALSE(Mgr()->CheckTimeAll());
    // Within two hours: a repeated hour of the local zone may read back as its other pass.
    EXPECT_LT(std::llabs(ClockOffset(east)), 2 * 3600);
    EXPECT_LT(std::llabs(ClockOffset(west)), 2 * 3600);

    NVRStates states(idle.CurrentLink());
    idle->Logout();
    EXPECT_EQ((std::vector<int32_t>{CNVR::STATE_LOGOUT_BEGIN}), states.m_states);
}

TEST_F(NVRTest, CreationAndLookups)
{
    EXPECT_FALSE(Mgr()->CreateNVRByIP("a", "10.0.0.1", 8000, "admin", "").IsEmpty());
    // A name may be used once, and so may a pair of address and port; the same address with
    // another port is accepted. No entry here logs in, so the addresses need not exist.
    EXPECT_TRUE(Mgr()->CreateNVRByIP("a", "10.0.0.2", 8000, "admin", "").IsEmpty());
    EXPECT_FALSE(Mgr()->CreateNVRByIP("b", "10.0.0.1", 8001, "admin", "").IsEmpty());
    EXPECT_TRUE(Mgr()->CreateNVRByIP("c", "10.0.0.1", 8001, "admin", "").IsEmpty());
    EXPECT_TRUE(Mgr()->CreateNVRByIP("c", "", 8001, "admin", "").IsEmpty());
    EXPECT_TRUE(Mgr()->CreateNVRByPrivateDomain("d", 8000, "admin", "", "127.0.0.1", "").IsEmpty());
    CHandle<CNVR> d = Mgr()->CreateNVRByPrivateDomain("d", 8000, "admin", "", "127.0.0.1", "NVR-X");
    ASSERT_FALSE(d.IsEmpty());
    // "d" has port 8000 but was created without an address, and an empty address must not find it.
    EXPECT_TRUE(Mgr()->FindNVR(std::string(), 8000).IsEmpty());
    EXPECT_EQ(Mgr()->GetNVR(1), Mgr()->FindNVR("10.0.0.1", 8001));
    EXPECT_EQ(d, Mgr()->FindNVR("d"));
    EXPECT_EQ(d, Mgr()->FindNVR(d->GetLSH()));
    // Refused creations take no place in the list: "a" is 0, "b" is 1 and "d" is 2.
    EXPECT_EQ(2, Mgr()->FindNVRIndex(d));
    CHandle<CNVR> b = Mgr()->GetNVR(1);
    // Changes follow the same rules as creation: the first takes the name of "a", the second its
    // address and port.
    EXPECT_FALSE(b->ModifyInIPMode("a", "10.0.0.9", 1, "admin", ""));
    EXPECT_FALSE(b->ModifyInIPMode("b", "10.0.0.1", 8000, "admin", ""));
    EXPECT_TRUE(b->ModifyInCommonDomainMode("b", "localhost", 8000, "admin", ""));
    Mgr()->Delete(d);
    EXPECT_TRUE(d.IsEmpty());
    EXPECT_EQ(2, KestrelTest::CountRows("TInfo_NVR"));
    // Matches no entry and must be ignored.
    Mgr()->Delete(9u);
    Mgr()->DeleteAll();
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_NVR"));
    // With no NVR in the list there is no failure to report.
    EXPECT_TRUE(Mgr()->LoginAll());
}

// A deletion returns while another thread still uses the NVR: the handles are empty at once, the
// object goes when that use ends, and until then its address and port are refused for a new one.
TEST_F(NVRTest, ADeletionInUseReturnsAtOnceAndFinishesWithTheLastUse)
{
    const uint16_t port = m_sim.Port("pcnvr");
    const auto add = [&] { return Mgr()->CreateNVRByIP("n", "127.0.0.1", port, "admin", "Secret123"); };
    CHandle<CNVR> nvr = add();
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_TRUE(nvr->Login());
    KestrelTest::CPinHolder<CNVR> user(nvr);
    // The other thread must hold the object before the deletion starts, or it would finish at once
    // and nothing would be pending.
    ASSERT_TRUE(user.WaitPinned());
    Mgr()->Delete(nvr);
    EXPECT_TRUE(nvr.IsEmpty());
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_NVR"));
    EXPECT_EQ(1u, Mgr()->PendingDeletions());
    // The row is already gone, so the refusal comes from the object still waiting to be deleted.
    EXPECT_TRUE(add().IsEmpty());
    user.Release();
    // The last use ends on the other thread, so the end of the deletion has to be waited for.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Mgr()->PendingDeletions() == 0; }));
    EXPECT_FALSE(add().IsEmpty());
}

TEST_F(NVRTest, IPServerOnItsFixedPort)
{
    // The maker's IP server always listens on 7071.
    devsim::CDevSim resolver;
    devsim::SimConfig config;
    devsim::SimDeviceConfig server;
    server.name = "resolver";
    server.role = devsim::SimRole::Resolver;
    // The manager takes no port for the IP server, so the simulated one has to listen on the fixed
    // port.
    server.port = CNVR::kIPServerPort;
    config.devices.push_back(server);
    std::string error;
    ASSERT_TRUE(resolver.Configure(config, &error)) << error;
    if (!resolver.Start(&error))
    {
        // Another process may hold the port, which says nothing about the code under test, so the
        // test is skipped and not failed.
        GTEST_SKIP() << "port 7071 is taken: " << error;
    }
    // This resolver knows only itself; the look-up fails by serial and by name.
    CHandle<CNVR> nvr =
        Mgr()->CreateNVRByPrivateDomain("nvr", m_sim.Port("pcnvr"), "admin", "Secret123", "127.0.0.1", "NVR-0001");
    EXPECT_FALSE(nvr->Login());
    // Checks only the 16 bits above the low 32, which hold the source: 1 means that the error came
    // from the SDK, whatever its number.
    EXPECT_EQ(1u, (nvr->GetLastErrorCode() >> 32) & 0xFFFF);
    resolver.Stop();
}
}  // namespace
