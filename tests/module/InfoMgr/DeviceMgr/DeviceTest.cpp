// Devices without a login: stored settings, the channel list from the database, channels and presets.
#include "DeviceFixture.h"

#include <thread>

using namespace Kestrel;
using namespace devicetest;

namespace {
using DeviceTest = DeviceFixture;

// The two arguments are the numbers of analog and IP channels; the analog ones come first in the
// list.
TEST_F(DeviceTest, OfflineChannelsAreCreatedOnceInOrder)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    const tagDeviceData row = handle->GetDeviceData();
    StateRecorder<CDevice> states(handle.CurrentLink());
    ASSERT_TRUE(handle->SetOfflineChannels(2, 2));
    // Each text holds the channel type, its number and its name. Analog numbers start at 1 and IP
    // numbers at 33, so 2 and 2 give 1, 2, 33 and 34.
    EXPECT_EQ((std::vector<std::string>{"0:1:Camera01", "0:2:Camera02", "1:33:IPCamera01", "1:34:IPCamera02"}),
              Describe(handle.CurrentLink()));
    // One notification covers the whole batch of four, not one for each channel.
    EXPECT_EQ((std::vector<int32_t>{CDevice::STATE_CHANNELS_ADDED}), states.States());
    EXPECT_TRUE(handle->HasInputChannels());
    EXPECT_EQ(4, KestrelTest::CountRows("TInfo_Channel", "DeviceLSH = " + std::to_string(row.LSH)));

    // Restart: the rows match the input counts and come back.
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    handle = Mgr()->FindDevice(row.LSH);
    EXPECT_EQ(4u, Describe(handle.CurrentLink()).size());
    CHandle<CChannel> ip = handle->GetChannelByChanNo(33);
    ASSERT_FALSE(ip.IsEmpty());
    // Number 33 is the first IP channel and follows two analog ones, so its position is 2.
    EXPECT_EQ(2u, handle->FindChannelIndex(ip));
    EXPECT_EQ(ip, handle->FindChannel(ip->GetLSH()));
    // An empty handle is answered with the not-found value, which must not be used as a position.
    EXPECT_EQ(CDevice::s_uNPOS, handle->FindChannelIndex(CHandle<CChannel>()));
}

TEST_F(DeviceTest, ZeroCountsCreateNothing)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    // Zero channels is a valid request: the call succeeds and the list stays empty.
    ASSERT_TRUE(handle->SetOfflineChannels(0, 0));
    EXPECT_TRUE(Describe(handle.CurrentLink()).empty());
}

TEST_F(DeviceTest, InconsistentRowsAreDiscardedAtLoad)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    ASSERT_TRUE(handle->SetOfflineChannels(2, 0));
    tagDeviceData row = handle->GetDeviceData();
    row.InputChanNum = 3;  // the stored rows match neither count any more
    row.RealChanNum = 4;
    // Written past the manager, so the counts of 3 and 4 meet the two stored channel rows only at
    // the next load.
    CDeviceDataProcess::Update(row);
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    handle = Mgr()->FindDevice(row.LSH);
    // The device itself survives; only its channels are given up.
    ASSERT_FALSE(handle.IsEmpty());
    EXPECT_TRUE(Describe(handle.CurrentLink()).empty());
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Channel", "DeviceLSH = " + std::to_string(row.LSH)));
    tagDeviceData stored;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(stored, row.LSH));
    // Both counts are set back to 0 in the row as well, so it agrees again with the empty channel
    // table.
    EXPECT_EQ(0u, stored.InputChanNum);
    EXPECT_EQ(0u, stored.RealChanNum);
}

TEST_F(DeviceTest, StoredSettingChanges)
{
    CHandle<CDevice> first = AddByIP("dvr", "first");
    CHandle<CDevice> second = AddByIP("hybrid", "second");
    // Name or address and port of another device.
    EXPECT_FALSE(second->ModifyInIPMode("first", "127.0.0.1", 1, "admin", "", ""));
    EXPECT_FALSE(second->ModifyInIPMode("other", "127.0.0.1", Port("dvr"), "admin", "", ""));
    EXPECT_FALSE(second->ModifyInIPMode("", "127.0.0.1", 1, "admin", "", ""));
    // The port is the one refused just above, but the address differs as text: localhost is not
    // compared as equal to 127.0.0.1.
    EXPECT_TRUE(second->ModifyInCommonDomainMode("other", "localhost", Port("dvr"), "admin", "pw", "239.0.0.1"));
    tagDeviceData stored;
    ASSERT_TRUE(CDeviceDataProcess::SelectByLSH(stored, second->GetDeviceData().LSH));
    EXPECT_STREQ("localhost", stored.Address);
    EXPECT_EQ(LoginType::DomainName, stored.LoginType);
    EXPECT_STREQ("pw", stored.UserPwd);

    // The private-domain form takes the server kinds only and refuses DomainName, as the creation
    // does.
    EXPECT_FALSE(
        second->ModifyInPrivateDomainMode("other", "admin", "", "127.0.0.1", 7071, "SN", LoginType::DomainName, ""));
    EXPECT_FALSE(second->ModifyInKXMode("first", "admin", "", "SN"));
    EXPECT_TRUE(second->ModifyInKXMode("cloud", "admin", "", "SN-9"));
    EXPECT_EQ(LoginType::CloudAccount, second->GetDeviceData().LoginType);
    EXPECT_STREQ("localhost", second->GetDeviceData().Address);  // other fields stay

    // Logged in: the IP form refuses, the private-domain form still changes the row.
    ASSERT_TRUE(first->Login());
    // The values are the device's own name and address, so it is the login that causes the refusal
    // and not a clash.
    EXPECT_FALSE(first->ModifyInIPMode("first", "127.0.0.1", Port("dvr"), "admin", "Secret123", ""));
    EXPECT_FALSE(first->SetOfflineChannels(1, 1));
    EXPECT_TRUE(first->ModifyInPrivateDomainMode("first", "admin", "x", "127.0.0.1", 7071, "DVR-0001",
                                                 LoginType::IPServer, ""));
    // The private-domain form empties the address, while the cloud form above left it alone.
    EXPECT_STREQ("", first->GetDeviceData().Address);
}

TEST_F(DeviceTest, PresetsAndChannelSetters)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    ASSERT_TRUE(handle->SetOfflineChannels(1, 0));
    CHandle<CChannel> channel = handle->GetChannel(0);
    EXPECT_EQ("", channel->GetPresetName(0));
    EXPECT_FALSE(channel->SetPresetName("x", 0));
    // Preset numbers run from 1 to 256, so 0 and 257 are the first values outside at either end.
    EXPECT_FALSE(channel->SetPresetName("x", 257));
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Preset"));
    EXPECT_TRUE(channel->SetPresetName("Gate", 3));
    // The first accepted name writes the full set of 256 rows, not just number 3; the refused
    // calls before wrote none.
    EXPECT_EQ(256, KestrelTest::CountRows("TInfo_Preset"));
    EXPECT_EQ("Gate", channel->GetPresetName(3));
    std::vector<std::string> names;
    channel->GetPresetName(names);
    EXPECT_EQ(256u, names.size());
    // The list counts from 0 and presets from 1, so preset 3 is at index 2.
    EXPECT_EQ("Gate", names[2]);

    EXPECT_FALSE(channel->SetChannelName(""));
    EXPECT_TRUE(channel->SetChannelName(std::string(70, 'n')));
    // A name that is too long is cut and still accepted: 70 characters become 64.
    EXPECT_EQ(std::string(64, 'n'), channel->GetName());
    EXPECT_FALSE(channel->SetPTZSpeed(8));
    EXPECT_TRUE(channel->SetPTZSpeed(7));
    float x = 0;
    float y = 0;
    bool full = false;
    EXPECT_FALSE(channel->GetZeroState(x, y, full));

    // Presets and names survive a restart.
    const uint32_t key = handle->GetDeviceData().LSH;
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    // The old channel handle does not survive the teardown, so the channel is fetched anew by the
    // stored key.
    channel = Mgr()->FindDevice(key)->GetChannel(0);
    EXPECT_EQ("Gate", channel->GetPresetName(3));
    EXPECT_EQ(std::string(64, 'n'), channel->GetName());
}

// Reached through the handle, as every caller does.
struct PTZSwitch
{
    const char* name;
    // Plain function pointers are enough because the lambdas in the table capture nothing.
    bool (*get)(const CHandle<CChannel>&);
    void (*set)(const CHandle<CChannel>&, bool);
};
// The name is pasted onto Is and Set, so one argument gives both methods. This also works for
// 3DPosition, which could not be an identifier by itself but becomes Is3DPosition and
// Set3DPosition.
#define KESTREL_PTZ_SWITCH(label, name)                                   \
    PTZSwitch                                                             \
    {                                                                     \
        label, [](const CHandle<CChannel>& c) { return c->Is##name(); },  \
            [](const CHandle<CChannel>& c, bool on) { c->Set##name(on); } \
    }
// The tests below walk this table, so a new switch is covered by adding one line here.
const PTZSwitch kPTZSwitches[] = {
    KESTREL_PTZ_SWITCH("3d_position", 3DPosition),
    KESTREL_PTZ_SWITCH("light", Light),
    KESTREL_PTZ_SWITCH("wiper", Wiper),
    KESTREL_PTZ_SWITCH("auto_turn", AutoTurn),
    KESTREL_PTZ_SWITCH("record_pattern", RecordPattern),
    KESTREL_PTZ_SWITCH("run_pattern", RunPattern),
};
#undef KESTREL_PTZ_SWITCH

// Each switch is turned on alone and compared with the full table, which would reveal two switches
// sharing one flag or two channels sharing their state.
TEST_F(DeviceTest, PTZSwitchesAreSeparateAndLiveInMemoryOnly)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    ASSERT_TRUE(handle->SetOfflineChannels(2, 0));
    const CHandle<CChannel> channel = handle->GetChannel(0);
    const CHandle<CChannel> other = handle->GetChannel(1);
    for (const PTZSwitch& s : kPTZSwitches)
    {
        EXPECT_FALSE(s.get(channel)) << s.name << " starts off";
    }
    for (const PTZSwitch& s : kPTZSwitches)
    {
        SCOPED_TRACE(s.name);
        s.set(channel, true);
        for (const PTZSwitch& t : kPTZSwitches)
        {
            // Compares the addresses of table entries, true only for the switch just set; both
            // loops must therefore take references, not copies.
            EXPECT_EQ(&s == &t, t.get(channel)) << t.name;
            EXPECT_FALSE(t.get(other)) << t.name << " of the other channel";
        }
        s.set(channel, false);
        EXPECT_FALSE(s.get(channel));
    }

    // Set on another thread, seen here; none of it is stored.
    std::thread writer([&] {
        for (const PTZSwitch& s : kPTZSwitches)
        {
            s.set(channel, true);
        }
    });
    // The join orders the writes before the reads below, so no other waiting is needed.
    writer.join();
    for (const PTZSwitch& s : kPTZSwitches)
    {
        EXPECT_TRUE(s.get(channel)) << s.name;
    }
    const uint32_t key = handle->GetDeviceData().LSH;
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    // The channel row comes back but the switches start off again, though all six were on before
    // the restart.
    const CHandle<CChannel> reloaded = Mgr()->FindDevice(key)->GetChannel(0);
    for (const PTZSwitch& s : kPTZSwitches)
    {
        EXPECT_FALSE(s.get(reloaded)) << s.name << " after a restart";
    }
}

TEST_F(DeviceTest, ChannelFollowsItsNVR)
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    CHandle<CNVR> nvr = nvrs->CreateNVRByIP("recorder", "127.0.0.1", 9000, "admin", "pw");
    ASSERT_FALSE(nvr.IsEmpty());
    CHandle<CDevice> handle = AddByIP("dvr");
    ASSERT_TRUE(handle->SetOfflineChannels(1, 0));
    CHandle<CChannel> channel = handle->GetChannel(0);
    // Attached before the link is made, so the first SetNVR is recorded.
    StateRecorder<CChannel> states(channel.CurrentLink());
    channel->SetNVR(nvr);
    channel->SetNVR(nvr);  // the same link: nothing
    EXPECT_EQ((std::vector<int32_t>{CChannel::STATE_NVR_LINKED}), states.States());
    EXPECT_EQ(nvr->GetLSH(), channel->GetNVRLSH());

    // A restart links the channel again; deleting the NVR unlinks it in memory and in the row.
    const uint32_t key = handle->GetDeviceData().LSH;
    // The recorder was built on the link of a channel that the teardown ends, so it lets go first.
    states.Forget();
    Mgr()->UninitDeviceMgr();
    Mgr()->InitDeviceMgr();
    channel = Mgr()->FindDevice(key)->GetChannel(0);
    EXPECT_EQ(nvr, channel->GetNVR());
    // The reload made a new channel object, so a new recorder is needed to see the unlink.
    StateRecorder<CChannel> after(channel.CurrentLink());
    nvrs->Delete(nvr);
    // The unlink reaches the channel from the deletion's thread.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return nvrs->PendingDeletions() == 0; }));
    EXPECT_EQ((std::vector<int32_t>{CChannel::STATE_NVR_UNLINKED}), after.States());
    // The largest unsigned value stands for no NVR, in memory and in the row.
    EXPECT_EQ(static_cast<uint32_t>(-1), channel->GetNVRLSH());
    tagChannelData row;
    ASSERT_TRUE(CChannelDataProcess::SelectByLSH(row, channel->GetLSH()));
    EXPECT_EQ(static_cast<uint32_t>(-1), row.NVRLSH);
}

TEST_F(DeviceTest, MissingNVROfAChannelIsInconsistentData)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    ASSERT_TRUE(handle->SetOfflineChannels(1, 0));
    tagChannelData row = handle->GetChannel(0)->GetChannelData();
    row.NVRLSH = 4242;
    // Only the row gets the unknown key; the load has to find out that no NVR has it.
    CChannelDataProcess::Update(row);
    Mgr()->UninitDeviceMgr();
    try
    {
        // Unlike channel rows that do not match the counts, which are dropped quietly, a link to
        // an NVR that does not exist stops the load with an error.
        Mgr()->InitDeviceMgr();
        FAIL() << "no error";
    }
    catch (const CError& error)
    {
        EXPECT_EQ(ERROR_KIND_INCONSISTENT_DATA, error.GetKind());
    }
}

// The device has never logged in, so each request that needs the recorder answers false.
TEST_F(DeviceTest, AlarmAndTimeNeedALogin)
{
    CHandle<CDevice> handle = AddByIP("dvr");
    EXPECT_FALSE(handle->CheckTime());
    EXPECT_FALSE(handle->SetAlarmInName("x", 0));
    EXPECT_FALSE(handle->RefreshDevice());
    EXPECT_FALSE(handle->StartVoice());
    EXPECT_FALSE(handle->IsVoice());
    // Stopping without a running voice session must simply return.
    handle->StopVoice();
}
}  // namespace
