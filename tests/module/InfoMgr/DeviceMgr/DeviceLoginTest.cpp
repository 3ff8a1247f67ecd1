/*
 * Logs in to emulated devices and checks the result: the stored row, the channel list, the alarm
 * inputs, the error code and the states that observers hear. The usual path is to create an entry
 * through the device manager, attach a StateRecorder, call Login and compare with exact lists.
 * Some tests restart the manager to see what the database keeps, some change the device through a
 * separate SDK session, and two run logins on other threads. Channels and their names outlast a
 * logout, while the user ID and the alarm inputs do not.
 */
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "DeviceFixture.h"

using namespace Kestrel;
using namespace devicetest;

namespace {
using DeviceLoginTest = DeviceFixture;

TEST_F(DeviceLoginTest, LoginByIPUpdatesRowChannelsAndAlarmInputs)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    ASSERT_FALSE(handle.IsEmpty());
    CDevice* device = handle.CurrentLink();
    // Attached before the login, so that its first notification is caught as well.
    StateRecorder<CDevice> states(device);
    ASSERT_TRUE(device->Login()) << device->GetLastErrorCode();

    const tagDeviceData row = device->GetDeviceData();
    EXPECT_STREQ("DVR-0001", row.Identifier);
    EXPECT_EQ(90, row.DVRType);
    EXPECT_EQ(2u, row.RealChanNum);
    EXPECT_EQ(0u, row.RealIpChanNum);
    EXPECT_EQ(1u, row.ZeroChanNum);
    tagDeviceData stored;
    // Reads the table directly, to show that the login saved what it learnt and did not just keep
    // it in memory.
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(stored, row.LSH));
    EXPECT_STREQ("DVR-0001", stored.Identifier);
    EXPECT_EQ(1u, stored.ZeroChanNum);

    EXPECT_EQ((std::vector<std::string>{"0:1:Camera01", "0:2:Camera02", "2:1:ZeroCamera01"}), Describe(device));
    std::vector<CHandle<CChannel>> enabled;
    device->GetEnableChannels(enabled);
    EXPECT_EQ(3u, enabled.size());
    // The channels are announced before the login itself, so an observer that reacts to
    // STATE_LOGIN already finds the new list.
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_CHANNELS_ADDED, CDevice::STATE_LOGIN}), states.States());

    std::vector<CHandle<CAlarmIn>> alarmIns;
    device->GetAlarmIns(alarmIns);
    ASSERT_EQ(2u, alarmIns.size());
    // Alarm inputs are numbered from 0 but their default names count from 1: number 0 is called
    // AlarmIn 01.
    EXPECT_EQ(0u, alarmIns[0]->GetAlarmInNo());
    EXPECT_EQ("AlarmIn 01", alarmIns[0]->GetName());
    EXPECT_FALSE(alarmIns[1]->GetChannelNos().empty());

    // Names read from the device, GB2312 converted.
    CHandle<CChannel> first = device->GetChannel(0);
    // After the login the channel still had its default name, Camera01; this call fetches the name
    // set on the device.
    ASSERT_TRUE(first->RefreshChannelName());
    EXPECT_EQ("前门", first->GetName());

    // A second login returns at once and notifies nothing.
    states.Clear();
    EXPECT_TRUE(device->Login());
    EXPECT_TRUE(states.States().empty());

    device->Logout();
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_LOGOUT_BEGIN, CDevice::STATE_LOGOUT}), states.States());
    EXPECT_FALSE(device->IsLogin());
    EXPECT_EQ(-1, device->GetUserID());
    // The vector still holds the three handles from above; the getter has to empty it.
    device->GetEnableChannels(enabled);
    EXPECT_TRUE(enabled.empty());
    device->GetAlarmIns(alarmIns);
    EXPECT_TRUE(alarmIns.empty());
    EXPECT_TRUE(alarmIns.empty());
    // The handle from before the logout still works. The channel stays in the list but is
    // disabled, and without a session its name cannot be refreshed.
    EXPECT_TRUE(first->IsEnable() == false);
    EXPECT_FALSE(first->RefreshChannelName());
}

TEST_F(DeviceLoginTest, DomainNameKeepsHostAndUsesResolvedAddress)
{
    CHandle<CDevice> handle =
        Mgr()->CreateDeviceByCommonDomain("dvr", "localhost", Port("dvr"), "admin", "Secret123", "");
    ASSERT_TRUE(handle->Login()) << handle->GetLastErrorCode();
    EXPECT_STREQ("localhost", handle->GetDeviceData().Address);
    const std::string used = handle->GetIPAddr();
    // A host may resolve localhost to its IPv4 or its IPv6 loopback address, so both are accepted.
    // The row above keeps the host name as it was typed.
    EXPECT_TRUE(used == "127.0.0.1" || used == "0000:0000:0000:0000:0000:0000:0000:0001") << used;
}

// In these two modes the entry holds the address of a resolver, which is asked for the device at
// login, by serial or by name.
TEST_F(DeviceLoginTest, IPServerAndDDNSResolveTheAddress)
{
    const uint16_t resolver = Port("resolver");
    CHandle<CDevice> bySerial = Mgr()->CreateDeviceByPrivateDomain("by-serial", "admin", "Secret123", "127.0.0.1",
                                                                   resolver, "DVR-0001", LoginType::IPServer, "");
    ASSERT_TRUE(bySerial->Login()) << bySerial->GetLastErrorCode();
    tagDeviceData row = bySerial->GetDeviceData();
    // Address and port in the row come from the resolver's answer. For the unknown device further
    // down the look-up fails and the address stays empty.
    EXPECT_STREQ("127.0.0.1", row.Address);
    EXPECT_EQ(Port("dvr"), row.Port);
    // The emulated device is the same one below: its first row goes, so the second may log in.
    Mgr()->Delete(bySerial);

    // DDNS: the look-up by serial is refused, the one by name is accepted.
    CHandle<CDevice> byName = Mgr()->CreateDeviceByPrivateDomain("by-name", "admin", "Secret123", "localhost", resolver,
                                                                 "dvr-ddns", LoginType::DDNS, "");
    ASSERT_TRUE(byName->Login()) << byName->GetLastErrorCode();
    row = byName->GetDeviceData();
    EXPECT_EQ(Port("dvr"), row.Port);
    // The entry was made with a DDNS name; the serial was learnt from the device during the login.
    EXPECT_STREQ("DVR-0001", row.Identifier);

    CHandle<CDevice> unknown = Mgr()->CreateDeviceByPrivateDomain("unknown", "admin", "Secret123", "127.0.0.1",
                                                                  resolver, "nobody", LoginType::DDNS, "");
    EXPECT_FALSE(unknown->Login());
    // Bits 32 to 47 of an error code hold its source, so this checks that the failure came from
    // the SDK without fixing the exact code.
    EXPECT_EQ(ERROR_SOURCE_NETSDK, (unknown->GetLastErrorCode() >> 32) & 0xFFFF);
    EXPECT_STREQ("", unknown->GetDeviceData().Address);
}

// One device added again under another address is refused while the first row holds its serial.
TEST_F(DeviceLoginTest, TheSameDeviceUnderAnotherAddressIsRefused)
{
    CHandle<CDevice> first = AddByIP("dvr");
    ASSERT_TRUE(first->Login()) << first->GetLastErrorCode();
    CHandle<CDevice> again =
        Mgr()->CreateDeviceByCommonDomain("again", "localhost", Port("dvr"), "admin", "Secret123", "");
    StateRecorder<CDevice> states(again.CurrentLink());
    EXPECT_FALSE(again->Login());
    EXPECT_EQ(ClientCode(CDevice::ERR_DEVICE_EXISTS), again->GetLastErrorCode());
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_LOGIN_FAILED}), states.States());
    EXPECT_FALSE(again->IsLogin());
    EXPECT_EQ(-1, again->GetUserID());
    // A refused login must not write the serial into the second row, or two rows would claim the
    // same device.
    EXPECT_STREQ("", again->GetDeviceData().Identifier);
    EXPECT_TRUE(first->IsLogin());

    // Logged out, the first row still holds the serial; removed, it no longer does.
    first->Logout();
    EXPECT_FALSE(again->Login());
    Mgr()->Delete(first);
    EXPECT_TRUE(again->Login()) << again->GetLastErrorCode();
    EXPECT_STREQ("DVR-0001", again->GetDeviceData().Identifier);
}

// An entry made by cloud serial has no address at first. Without a token the login falls back on
// the address stored in the row, which the test therefore writes itself.
TEST_F(DeviceLoginTest, CloudDeviceWithoutTokenUsesStoredAddress)
{
    CHandle<CDevice> handle = Mgr()->CreateDeviceByKX("cloud", "", 0, "admin", "Secret123", "DVR-0001");
    ASSERT_FALSE(handle.IsEmpty());
    // The address of the last cloud login, as stored.
    tagDeviceData row = handle->GetDeviceData();
    CopyToField(row.Address, "127.0.0.1");
    row.Port = Port("dvr");
    CDeviceDataProcess::Update(row);
    // The row was changed behind the manager's back. Restarting the manager reads it again, and
    // the handle must be fetched anew because it belongs to the old list.
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    handle = Mgr()->FindDeviceByKXSN("DVR-0001");
    ASSERT_TRUE(handle->Login()) << handle->GetLastErrorCode();
    EXPECT_STREQ("127.0.0.1", handle->GetDeviceData().Address);
    EXPECT_EQ(Port("dvr"), handle->GetDeviceData().Port);
}

// One row of the refusal table. The name becomes the suffix of the test name, sim is the emulated
// device to reach, and code is the full error code including its source.
struct Refusal
{
    const char* name;
    const char* sim;
    const char* password;
    bool closedPort;
    uint64_t code;
};

class DeviceRefusalTest : public DeviceFixture, public ::testing::WithParamInterface<Refusal>
{
};

// Whatever the reason for the refusal, observers hear a single STATE_LOGIN_FAILED, there is no
// user ID and the row gets no serial. This includes refusals the client makes after the device has
// accepted the password, as for a decoder.
TEST_P(DeviceRefusalTest, FailsWithItsCodeAndStaysLoggedOut)
{
    const Refusal& r = GetParam();
    // Read first, while the emulated device is still online and holds its port.
    uint16_t port = Port(r.sim);
    if (r.closedPort)
    {
        // A port that nothing listens on: the emulator's, after the emulator has let it go.
        m_sim.SetOnline(r.sim, false);
    }
    CHandle<CDevice> handle = Mgr()->CreateDeviceByIP("dev", "127.0.0.1", port, "admin", r.password, "");
    StateRecorder<CDevice> states(handle.CurrentLink());
    EXPECT_FALSE(handle->Login());
    EXPECT_EQ(r.code, handle->GetLastErrorCode());
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_LOGIN_FAILED}), states.States());
    EXPECT_FALSE(handle->IsLogin());
    EXPECT_EQ(-1, handle->GetUserID());
    EXPECT_STREQ("", handle->GetDeviceData().Identifier);
    EXPECT_EQ("127.0.0.1", handle->GetIPAddr());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceRefusalTest,
    ::testing::Values(Refusal{"wrong_password", "dvr", "bad", false, SdkCode(NET_KX_PASSWORD_ERROR)},
                      Refusal{"no_device", "dvr", "Secret123", true, SdkCode(NET_KX_NETWORK_FAIL_CONNECT)},
                      Refusal{"language", "chinese", "Secret123", false, ClientCode(CDevice::ERR_LANGUAGE)},
                      Refusal{"not_encoder", "decoder", "Secret123", false, ClientCode(CDevice::ERR_NOT_ENCODER)}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A login refused for its user name or password, or for a locked user, marks the device until a
// login succeeds or the entry's user name or password changes; other failures and other changes of
// the entry leave the mark as it is.
TEST_F(DeviceLoginTest, ARefusedUserOrPasswordIsMarkedUntilTheEntryChanges)
{
    const uint16_t port = Port("dvr");
    CHandle<CDevice> device = Mgr()->CreateDeviceByIP("dev", "127.0.0.1", port, "admin", "bad", "");
    EXPECT_FALSE(device->IsCredentialRefused());
    EXPECT_FALSE(device->Login());
    EXPECT_EQ(SdkCode(NET_KX_PASSWORD_ERROR), device->GetLastErrorCode());
    EXPECT_TRUE(device->IsCredentialRefused());

    // Makes the emulator answer each login with the given error; passing 0 further down ends this.
    ASSERT_TRUE(m_sim.RefuseLogins("dvr", NET_KX_OVER_MAXLINK));
    EXPECT_FALSE(device->Login());
    EXPECT_EQ(SdkCode(NET_KX_OVER_MAXLINK), device->GetLastErrorCode());
    EXPECT_TRUE(device->IsCredentialRefused()) << "another failure keeps the mark";
    ASSERT_TRUE(m_sim.RefuseLogins("dvr", 0));
    // Changes the name of the entry but neither user nor password, so the mark has to survive.
    ASSERT_TRUE(device->ModifyInIPMode("renamed", "127.0.0.1", port, "admin", "bad", ""));
    EXPECT_TRUE(device->IsCredentialRefused()) << "the same user name and password";

    ASSERT_TRUE(device->ModifyInIPMode("renamed", "127.0.0.1", port, "admin", "Secret123", ""));
    EXPECT_FALSE(device->IsCredentialRefused());
    ASSERT_TRUE(m_sim.LockUser("dvr", "admin", true));
    EXPECT_FALSE(device->Login());
    EXPECT_EQ(SdkCode(NET_KX_USER_LOCKED), device->GetLastErrorCode());
    EXPECT_TRUE(device->IsCredentialRefused());
    // The emulated device has no user of this name. That does not matter, since no login is tried:
    // the change alone clears the mark.
    ASSERT_TRUE(device->ModifyInIPMode("renamed", "127.0.0.1", port, "operator", "Secret123", ""));
    EXPECT_FALSE(device->IsCredentialRefused()) << "a new user name";
    ASSERT_TRUE(device->ModifyInIPMode("renamed", "127.0.0.1", port, "admin", "Secret123", ""));
    // The password is right this time; the device refuses because the user is still locked, and
    // that sets the mark as well.
    EXPECT_FALSE(device->Login());
    EXPECT_TRUE(device->IsCredentialRefused());

    ASSERT_TRUE(m_sim.LockUser("dvr", "admin", false));
    EXPECT_TRUE(device->Login()) << device->GetLastErrorCode();
    EXPECT_FALSE(device->IsCredentialRefused());
}

TEST_F(DeviceLoginTest, LanguageZeroPassesAndReservedModeFails)
{
    EXPECT_TRUE(AddByIP("anylang")->Login());
    CHandle<CDevice> reserved = AddByIP("dvr");
    tagDeviceData row = reserved->GetDeviceData();
    row.LoginType = LoginType::Unused;
    // The login type is changed in the table and not through the manager, so the manager has to be
    // restarted to see it.
    CDeviceDataProcess::Update(row);
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    reserved = Mgr()->FindDevice(row.LSH);
    EXPECT_FALSE(reserved->Login());
    EXPECT_FALSE(reserved->IsLogin());
}

// Points one entry in turn at devices with 2 + 2, 3 + 3 and 1 + 1 analog and IP channels, and
// follows how each login reshapes the stored list.
TEST_F(DeviceLoginTest, ChannelsGrowAndShrinkOnADeviceStartingAtFive)
{
    CHandle<CDevice> handle = AddByIP("hybrid");
    CDevice* device = handle.CurrentLink();
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(5, device->GetChannelStartNo());
    EXPECT_EQ((std::vector<std::string>{"0:5:Camera01", "0:6:Camera02", "1:37:IPCamera01", "1:38:IPCamera02"}),
              Describe(device));
    device->Logout();

    // The same entry now reaches a device with one more channel in each part.
    ASSERT_TRUE(device->ModifyInIPMode("hybrid", "127.0.0.1", Port("hybrid-big"), "admin", "Secret123", ""));
    ASSERT_TRUE(device->Login());
    // The new analog channel 7 stands before the IP channels although it was added later: the list
    // goes by type and then by number, not by the order of creation.
    const std::vector<std::string> grown{"0:5:Camera01",    "0:6:Camera02",    "0:7:Camera03",
                                         "1:37:IPCamera01", "1:38:IPCamera02", "1:39:IPCamera03"};
    EXPECT_EQ(grown, Describe(device));
    EXPECT_EQ(3u, device->GetDeviceData().RealChanNum);
    device->Logout();

    // A restart brings the list back in the same order.
    const uint32_t key = device->GetDeviceData().LSH;
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    handle = Mgr()->FindDevice(key);
    device = handle.CurrentLink();
    EXPECT_EQ(grown, Describe(device));

    // Shrinking: the surplus analog channels become IP channels, the surplus IP channels go.
    ASSERT_TRUE(device->ModifyInIPMode("hybrid", "127.0.0.1", Port("hybrid-small"), "admin", "Secret123", ""));
    std::vector<CHandle<CChannel>> before;
    device->GetAllChannels(before);
    // Index 5 is the last of the six channels, IP channel 39, which the smaller device does not
    // have.
    StateRecorder<CChannel> removed(before[5].CurrentLink());
    StateRecorder<CDevice> states(device);
    ASSERT_TRUE(device->Login());
    // The login has removed the channel, so the recorder must drop its pointer before its
    // destructor would try to unregister.
    removed.Forget();
    EXPECT_EQ((std::vector<int32_t>{CChannel::STATE_REMOVE}), removed.States());
    // Observers of the device hear of the removal before the login, in the same order as for added
    // channels.
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_CHANNELS_REMOVED, CDevice::STATE_LOGIN}), states.States());
    // Camera02 was analog channel 6 and is now IP channel 37 under its old name, while the entries
    // named IPCamera are gone.
    EXPECT_EQ((std::vector<std::string>{"0:5:Camera01", "1:37:Camera02"}), Describe(device));
    EXPECT_EQ(2, KestrelTest::CountRows("TInfo_Channel", "DeviceLSH = " + std::to_string(key)));
    // Removing a channel empties the handles that others still hold, so a holder can detect it
    // with IsEmpty.
    EXPECT_TRUE(before[5].IsEmpty());
}

// A login that waits for a silent device must not hold a lock that reads of the same device or
// look-ups in the manager need. The main thread keeps reading while the login hangs and times each
// round.
TEST_F(DeviceLoginTest, AStalledLoginDoesNotBlockReadsOrLookups)
{
    CHandle<CDevice> stalled = AddByIP("dvr");
    CHandle<CDevice> other = AddByIP("hybrid");
    m_sim.SetSilent("dvr", true);
    std::atomic<bool> started{false};
    std::atomic<bool> done{false};
    // Starts as true so that the expected false has to come from Login. It is written before done
    // is set and read after the join, so it needs no lock.
    bool result = true;
    std::thread login([&] {
        started = true;
        result = stalled->Login();
        done = true;
    });
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return started.load(); }));
    int readsDuringLogin = 0;
    std::chrono::milliseconds slowest(0);
    while (!done.load())
    {
        const auto begin = std::chrono::steady_clock::now();
        EXPECT_STREQ("dvr", stalled->GetDeviceData().Name);
        EXPECT_FALSE(Mgr()->FindDevice("hybrid").IsEmpty());
        EXPECT_FALSE(Mgr()->FindDevice("127.0.0.1", Port("hybrid")).IsEmpty());
        std::vector<CHandle<CChannel>> channels;
        stalled->GetAllChannels(channels);
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
        slowest = std::max(slowest, took);
        // A round counts only if the login is still running after it; otherwise its reads might
        // have happened once the login was over.
        if (!done.load())
        {
            ++readsDuringLogin;
        }
        std::this_thread::yield();
    }
    login.join();
    m_sim.SetSilent("dvr", false);
    EXPECT_FALSE(result);
    EXPECT_GT(readsDuringLogin, 0);
    // If a read had waited for the login, one round would have lasted nearly as long as the login
    // itself.
    EXPECT_LT(slowest.count(), 300);
}

// Two threads log in through the same entry. One of them does the work; the other must also report
// success but must not cause a second STATE_LOGIN.
TEST_F(DeviceLoginTest, ConcurrentLoginsBothSucceedAndNotifyOnce)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    StateRecorder<CDevice> states(handle.CurrentLink());
    bool first = false;
    bool second = false;
    std::thread a([&] { first = handle->Login(); });
    std::thread b([&] { second = handle->Login(); });
    a.join();
    b.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    const std::vector<int32_t> seen = states.States();
    EXPECT_EQ(1, std::count(seen.begin(), seen.end(), CDevice::STATE_LOGIN));
}

TEST_F(DeviceLoginTest, RefreshFollowsTheIPConfiguration)
{
    CHandle<CDevice> handle = AddByIP("hybrid");
    CDevice* device = handle.CurrentLink();
    // Without a session there is nothing to read from, so the refresh reports failure.
    EXPECT_FALSE(device->RefreshDevice());  // logged out

    // The device gets an IP alarm input on its second IP channel.
    NET_KX_DEVICEINFO_V30 info{};
    // A session of the test's own, separate from that of the CDevice, changes the configuration
    // the way another client would. The CDevice does not hear of it until it logs in or refreshes.
    const int32_t admin = NET_KX_Login_V30("127.0.0.1", Port("hybrid"), "admin", "Secret123", &info);
    ASSERT_GE(admin, 0);
    NET_KX_IPALARMININFO table{};
    table.dwSize = sizeof(table);
    // The input is tied to the IP channel by its ID, 2 for the second one.
    table.struIPAlarmInInfo[0].byIPID = 2;
    table.struIPAlarmInInfo[0].byAlarmIn = 1;
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_IPALARMININFO, 0, &table, sizeof(table)));

    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CAlarmIn>> alarmIns;
    device->GetAlarmIns(alarmIns);
    // The device's own 32 inputs take the numbers 0 to 31, and the one from the table follows as
    // number 32.
    ASSERT_EQ(33u, alarmIns.size());
    EXPECT_EQ(32u, alarmIns[32]->GetAlarmInNo());
    EXPECT_EQ(CAlarmIn::ALARMIN_IP, alarmIns[32]->GetType());

    std::vector<CHandle<CChannel>> enabled;
    device->GetEnableChannels(enabled);
    EXPECT_EQ(4u, enabled.size());
    StateRecorder<CDevice> states(device);
    EXPECT_TRUE(device->RefreshDevice());
    // A refresh that finds no change returns true but sends nothing, so observers do not rebuild
    // their lists for nothing.
    EXPECT_TRUE(states.States().empty());

    // The second IP channel goes offline and the alarm input table empties.
    std::unique_ptr<NET_KX_IPPARACFG_V40> config(new NET_KX_IPPARACFG_V40);
    uint32_t returned = 0;
    ASSERT_EQ(1, NET_KX_GetDVRConfig(admin, NET_KX_GET_IPPARACFG_V40, 0, config.get(), sizeof(*config), &returned));
    // Index 1 is the second IP channel, which stands at index 3 in the channel list, after the two
    // analog channels and the first IP channel.
    config->struStreamMode[1].byEnable = 0;
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_IPPARACFG_V40, 0, config.get(), sizeof(*config)));
    std::memset(&table.struIPAlarmInInfo[0], 0, sizeof(table.struIPAlarmInInfo[0]));
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_IPALARMININFO, 0, &table, sizeof(table)));
    NET_KX_Logout_V30(admin);

    EXPECT_TRUE(device->RefreshDevice());
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_REFRESHED}), states.States());
    device->GetEnableChannels(enabled);
    EXPECT_EQ(3u, enabled.size());
    // An offline channel stays in the list and is only disabled: the enabled ones drop from 4 to
    // 3.
    EXPECT_FALSE(device->GetChannel(3)->IsEnable());
    device->GetAlarmIns(alarmIns);
    EXPECT_EQ(32u, alarmIns.size());
}

// A refresh that follows a change of the IP channels reads the IP alarm inputs again: one whose
// recording channels changed on the device is relinked in place and tells its observers.
TEST_F(DeviceLoginTest, RefreshRelinksAnIPAlarmInputToItsNewChannels)
{
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t admin = NET_KX_Login_V30("127.0.0.1", Port("hybrid"), "admin", "Secret123", &info);
    ASSERT_GE(admin, 0);
    NET_KX_IPALARMININFO table{};
    table.dwSize = sizeof(table);
    table.struIPAlarmInInfo[0].byIPID = 2;
    table.struIPAlarmInInfo[0].byAlarmIn = 1;
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_IPALARMININFO, 0, &table, sizeof(table)));
    NET_KX_ALARMINCFG_V30 alarmIn{};
    uint32_t returned = 0;
    // The settings of the IP alarm input are addressed by its number, 32, the first after the
    // device's own inputs.
    ASSERT_EQ(1, NET_KX_GetDVRConfig(admin, NET_KX_GET_ALARMINCFG_V30, 32, &alarmIn, sizeof(alarmIn), &returned));
    std::memset(alarmIn.byRelRecordChan, 0, sizeof(alarmIn.byRelRecordChan));
    // The array holds one flag for each channel by position. Position 0 is the first channel,
    // number 5 on this device; moving the flag to position 1 gives 6.
    alarmIn.byRelRecordChan[0] = 1;
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_ALARMINCFG_V30, 32, &alarmIn, sizeof(alarmIn)));

    CHandle<CDevice> handle = AddByIP("hybrid");
    CDevice* device = handle.CurrentLink();
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CAlarmIn>> alarmIns;
    device->GetAlarmIns(alarmIns);
    ASSERT_EQ(33u, alarmIns.size());
    // Kept through the refresh to show that the same object is updated, so that holders of a
    // handle to it need not look it up again.
    const CHandle<CAlarmIn> ipAlarmIn = alarmIns[32];
    EXPECT_EQ((std::vector<unsigned>{5}), ipAlarmIn->GetChannelNos()) << "numbered from the first channel, 5";

    // On the device the alarm input now records the second analog channel, and the second IP
    // channel goes offline, which makes the refresh read the IP alarm inputs.
    alarmIn.byRelRecordChan[0] = 0;
    alarmIn.byRelRecordChan[1] = 1;
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_ALARMINCFG_V30, 32, &alarmIn, sizeof(alarmIn)));
    std::unique_ptr<NET_KX_IPPARACFG_V40> config(new NET_KX_IPPARACFG_V40);
    ASSERT_EQ(1, NET_KX_GetDVRConfig(admin, NET_KX_GET_IPPARACFG_V40, 0, config.get(), sizeof(*config), &returned));
    config->struStreamMode[1].byEnable = 0;
    ASSERT_EQ(1, NET_KX_SetDVRConfig(admin, NET_KX_SET_IPPARACFG_V40, 0, config.get(), sizeof(*config)));
    NET_KX_Logout_V30(admin);

    // Attached to the alarm input itself: the device reports only that it was refreshed, and the
    // input reports that its channels changed.
    StateRecorder<CAlarmIn> relinked(ipAlarmIn.CurrentLink());
    StateRecorder<CDevice> states(device);
    ASSERT_TRUE(device->RefreshDevice());
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_REFRESHED}), states.States());
    EXPECT_EQ((std::vector<int32_t>{CAlarmIn::STATE_CHANNELS_CHANGED}), relinked.States());
    EXPECT_EQ((std::vector<unsigned>{6}), ipAlarmIn->GetChannelNos());
    device->GetAlarmIns(alarmIns);
    ASSERT_EQ(33u, alarmIns.size());
    EXPECT_EQ(ipAlarmIn, alarmIns[32]) << "the same alarm input, not a new one";

    // Nothing changed since: the next refresh tells nobody.
    relinked.Clear();
    states.Clear();
    ASSERT_TRUE(device->RefreshDevice());
    EXPECT_TRUE(states.States().empty());
    EXPECT_TRUE(relinked.States().empty());
}

// Clock check and work state need a session, so both calls fail before the login.
TEST_F(DeviceLoginTest, TimeAndWorkState)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    EXPECT_FALSE(handle->CheckTime());
    NET_KX_CHANNELSTATE_V30 state{};
    EXPECT_FALSE(handle->GetWorkState(state, handle->GetChannel(0)));
    ASSERT_TRUE(handle->Login());
    EXPECT_TRUE(handle->CheckTime());
    EXPECT_TRUE(handle->GetWorkState(state, handle->GetChannel(0)));
    EXPECT_FALSE(handle->GetWorkState(state, handle->GetChannel(2)));  // zero channel
    EXPECT_FALSE(handle->GetWorkState(state, CHandle<CChannel>()));
    // Starts with an element so that an empty result shows that the getter cleared it.
    std::vector<unsigned> outs{1};
    handle->GetAlarmOuts(outs);
    EXPECT_TRUE(outs.empty());
    // Inputs count from 0, so 1 is the second of the two. Number 9 does not exist and an empty
    // name is refused.
    EXPECT_TRUE(handle->SetAlarmInName("Door", 1));
    EXPECT_FALSE(handle->SetAlarmInName("Door", 9));
    EXPECT_FALSE(handle->SetAlarmInName("", 1));
    std::vector<CHandle<CAlarmIn>> alarmIns;
    handle->GetAlarmIns(alarmIns);
    // The new name shows without another login or refresh.
    EXPECT_EQ("Door", alarmIns[1]->GetName());
}
}  // namespace
