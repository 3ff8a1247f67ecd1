// Groups: creating, ordering and deleting entries, the device index, loading with orphan rows, a
// device dropping channels, and two threads deleting one entry.
#include <atomic>
#include <thread>

#include "GroupFixture.h"

using namespace Kestrel;
using namespace grouptest;

namespace {
// Records the group's states and the entries handed over with state 1.
class GroupRecorder : public CObserver
{
public:
    // The group is held as a raw pointer and must outlive the recorder. The tests declare the
    // recorder after the group handle, so it unregisters while the group still exists.
    explicit GroupRecorder(CGroup* group) : m_group(group) { RegisterWith(group); }
    ~GroupRecorder() override { UnregisterWith(m_group); }
    // Notifications can arrive on worker threads, as in the test with two deleting threads. The
    // lock therefore covers the vectors here, and the getters hand out copies.
    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_states.push_back(m_group->GetState());
        if (m_group->GetState() == CGroup::STATE_STREAMS_ADDED)
        {
            // The entry list is fetched during the notification that announces it. A later
            // addition replaces the list, so Added returns the most recent batch.
            m_added = m_group->GetNotifyStreams();
        }
    }
    std::vector<int32_t> States()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_states;
    }
    std::vector<CHandle<CStream>> Added()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_added;
    }

private:
    CGroup* m_group;
    std::mutex m_lock;
    std::vector<int32_t> m_states;
    std::vector<CHandle<CStream>> m_added;
};

using GroupTest = GroupFixture;

// Covers both ways of naming a channel, by handle and by key, and shows that a refused call leaves
// no trace in the rows or the notifications.
TEST_F(GroupTest, CreateStreamRefusesDuplicatesAndPlacesByIndex)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 3);
    CHandle<CGroup> group = Groups()->CreateGroup("lobby");
    GroupRecorder states(group.CurrentLink());

    CHandle<CStream> first = group->CreateStream(Channel(dvr, 0), 0);
    ASSERT_FALSE(first.IsEmpty());
    EXPECT_EQ(std::vector<CHandle<CStream>>{first}, states.Added());
    // Index 99 is past the end, so the entry is appended. The next call inserts at 0, which turns
    // 01, 02 into 03, 01, 02.
    CHandle<CStream> last = group->CreateStream(Channel(dvr, 1), 99);
    CHandle<CStream> front = group->CreateStream(Channel(dvr, 2)->GetLSH(), 0);
    EXPECT_EQ((std::vector<std::string>{"dvr_Camera03", "dvr_Camera01", "dvr_Camera02"}), Names(group));

    const int rows = Rows("TInfo_Stream");
    // Four refusals: the same channel by handle and by key, an empty handle, and a key that no
    // channel has. None of them may add a row or notify, so the recorder still holds the three
    // states of the three successful calls.
    EXPECT_TRUE(group->CreateStream(Channel(dvr, 0), 0).IsEmpty());
    EXPECT_TRUE(group->CreateStream(Channel(dvr, 0)->GetLSH(), 0).IsEmpty());
    EXPECT_TRUE(group->CreateStream(CHandle<CChannel>(), 0).IsEmpty());
    EXPECT_TRUE(group->CreateStream(123456u, 0).IsEmpty());
    EXPECT_EQ(rows, Rows("TInfo_Stream"));
    EXPECT_EQ(3u, states.States().size());

    // The same channel in another group is a separate entry.
    CHandle<CGroup> other = Groups()->CreateGroup("yard");
    CHandle<CStream> again = other->CreateStream(Channel(dvr, 0), 0);
    ASSERT_FALSE(again.IsEmpty());
    // Entry keys belong to the entry, so two entries on one channel can be deleted and granted
    // separately.
    EXPECT_NE(first->GetLSH(), again->GetLSH());

    EXPECT_EQ(2, group->FindStreamIndex(last));
    EXPECT_EQ(front, group->GetStream(0));
    EXPECT_TRUE(group->GetStream(3).IsEmpty());
    EXPECT_EQ(first, group->FindStream(first->GetLSH()));
    EXPECT_EQ(last, group->FindStreamByChannelLSH(Channel(dvr, 1)->GetLSH()));
    std::map<unsigned, std::vector<unsigned>> devices;
    group->GetDevicesAndChannels(devices);
    const unsigned key = dvr->GetDeviceData().LSH;
    // The device index lists the channels as 1, 2, 3 while the group shows them as 3, 1, 2, so a
    // caller cannot read the display order from it.
    EXPECT_EQ((std::vector<unsigned>{Channel(dvr, 0)->GetLSH(), Channel(dvr, 1)->GetLSH(), Channel(dvr, 2)->GetLSH()}),
              devices[key]);
}

TEST_F(GroupTest, ChangeOrderMovesAndNotifies)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 3);
    CHandle<CGroup> group = Groups()->CreateGroup("lobby");
    std::vector<CHandle<CStream>> s;
    for (uint32_t i = 0; i < 3; ++i)
    {
        // Index 99 appends, so the vector and the group both start as 01, 02, 03.
        s.push_back(group->CreateStream(Channel(dvr, i), 99));
    }
    GroupRecorder states(group.CurrentLink());
    // The entry is already at index 1: success, but no notification and no change.
    EXPECT_TRUE(group->ChangeOrder(s[1], 1));
    EXPECT_TRUE(states.States().empty());
    // Target 10 is cut to the last index. Taking 01 out and putting it at the end gives 02, 03,
    // 01.
    EXPECT_TRUE(group->ChangeOrder(s[0], 10));
    EXPECT_EQ((std::vector<std::string>{"dvr_Camera02", "dvr_Camera03", "dvr_Camera01"}), Names(group));
    // Entry 03 stands at index 1 by now and moves to the front, giving 03, 02, 01.
    EXPECT_TRUE(group->ChangeOrder(s[2], 0));
    EXPECT_EQ((std::vector<std::string>{"dvr_Camera03", "dvr_Camera02", "dvr_Camera01"}), Names(group));
    // Two states for three successful calls, because the first one moved nothing.
    EXPECT_EQ((std::vector<int32_t>{CGroup::STATE_ORDER, CGroup::STATE_ORDER}), states.States());
    EXPECT_FALSE(group->ChangeOrder(CHandle<CStream>(), 0));
}

// Each deletion must clean up three places: the entry row, the grants on the entry, and the
// group's index of devices.
TEST_F(GroupTest, DeletingEntriesTakesTheirRowsAndGrants)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    CHandle<CDevice> ipc = AddDevice("ipc", 1);
    CHandle<CGroup> group = Groups()->CreateGroup("lobby");
    CHandle<CStream> a = group->CreateStream(Channel(dvr, 0), 99);
    CHandle<CStream> b = group->CreateStream(Channel(dvr, 1), 99);
    CHandle<CStream> c = group->CreateStream(Channel(ipc, 0), 99);
    const uint32_t user = GrantUser("op");
    GrantCamera(user, a->GetLSH());
    GrantCamera(user, c->GetLSH());
    const uint32_t keyA = a->GetLSH();

    GroupRecorder states(group.CurrentLink());
    group->Delete(a);
    // Two entries are left, so index 7 is out of range. This call and the one with an empty handle
    // do nothing, which is why a single removal is recorded below.
    group->Delete(7ul);
    group->Delete(CHandle<CStream>());
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(std::vector<int32_t>{CGroup::STATE_STREAMS_REMOVED}, states.States());
    EXPECT_EQ(0, Rows("TInfo_Stream", "LSH = " + std::to_string(keyA)));
    EXPECT_EQ(0, Rows("TInfo_UserPermission", "StreamLSH = " + std::to_string(keyA)));
    // The grant on the other entry belongs to the same user and must survive, so grants have to be
    // deleted by entry and not by user.
    EXPECT_EQ(1, Rows("TInfo_UserPermission", "StreamLSH = " + std::to_string(c->GetLSH())));

    // The last entry of a device takes the device out of the index.
    const unsigned ipcKey = ipc->GetDeviceData().LSH;
    EXPECT_TRUE(group->IsDeviceIn(ipcKey));
    // This deletes by position: once the first entry is gone, the entry of the second device has
    // moved from index 2 to index 1.
    group->Delete(group->FindStreamIndex(c));
    EXPECT_FALSE(group->IsDeviceIn(ipcKey));
    std::map<unsigned, std::vector<unsigned>> devices;
    group->GetDevicesAndChannels(devices);
    // The first device stays in the index because one of its two entries is still there.
    EXPECT_EQ(1u, devices.size());
    EXPECT_EQ(0, Rows("TInfo_UserPermission", "UserLSH = " + std::to_string(user)));
    EXPECT_EQ(b, group->GetStream(0));
}

TEST_F(GroupTest, DeletingADeviceRemovesItsEntriesFromEveryGroup)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    CHandle<CDevice> ipc = AddDevice("ipc", 1);
    CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
    CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    lobby->CreateStream(Channel(dvr, 0), 99);
    lobby->CreateStream(Channel(ipc, 0), 99);
    yard->CreateStream(Channel(dvr, 1), 99);
    CHandle<CStream> gone = yard->CreateStream(Channel(dvr, 0), 99);
    const uint32_t user = GrantUser("op");
    GrantCamera(user, gone->GetLSH());
    const unsigned key = dvr->GetDeviceData().LSH;
    GrantDevice(user, key);
    // The second group shows this device twice but is listed once, and the keys come in group
    // order.
    EXPECT_EQ((std::vector<unsigned>{lobby->GetLSH(), yard->GetLSH()}), Groups()->FindGroupsByDeviceLSH(key));

    // The recorder watches a raw pointer to an entry that DelDevice destroys, hence the Forget
    // call directly after it.
    StateRecorder<CStream> entry(gone.CurrentLink());
    Groups()->DelDevice(dvr);
    entry.Forget();
    // The channel was never online, so the entry reports its removal without a disabled state.
    EXPECT_EQ(std::vector<int32_t>{CStream::STATE_REMOVE}, entry.States());
    EXPECT_TRUE(Groups()->FindGroupsByDeviceLSH(key).empty());
    EXPECT_EQ(std::vector<std::string>{"ipc_Camera01"}, Names(lobby));
    EXPECT_TRUE(Names(yard).empty());
    EXPECT_EQ(1, Rows("TInfo_Stream"));

    // The camera grant went with its entry. The one left is the device grant: DelDevice clears the
    // device out of the groups, but the device itself still exists until the next call deletes it.
    EXPECT_EQ(1, Rows("TInfo_UserPermission", "UserLSH = " + std::to_string(user)));
    Devices()->Delete(dvr);
    EXPECT_EQ(0, Rows("TInfo_UserPermission", "UserLSH = " + std::to_string(user)));
    // Loading again shows that the stored rows agree with the groups in memory and that no removed
    // entry comes back.
    Restart();
    EXPECT_EQ(std::vector<std::string>{"ipc_Camera01"}, Names(Groups()->FindGroup("lobby")));
}

TEST_F(GroupTest, OrderSurvivesAnOrderlyRestart)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 3);
    CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
    CHandle<CGroup> yard = Groups()->CreateGroup("yard");
    for (uint32_t i = 0; i < 3; ++i)
    {
        lobby->CreateStream(Channel(dvr, i), 0);  // each one first: 3, 2, 1
    }
    ASSERT_TRUE(Groups()->ChangeOrder(yard, 0));
    // The order is 03, 02, 01, so index 2 is entry 01. Moving it to index 1 gives 03, 01, 02,
    // which is neither the order of creation nor its reverse, so it cannot come back by chance.
    ASSERT_TRUE(lobby->ChangeOrder(lobby->GetStream(2), 1));
    const std::vector<std::string> order{"dvr_Camera03", "dvr_Camera01", "dvr_Camera02"};
    ASSERT_EQ(order, Names(lobby));

    // Restart goes through UninitGroupMgr, so the order of groups and entries has to be in the
    // rows by the end of that call.
    Restart();
    std::vector<CHandle<CGroup>> groups;
    Groups()->GetAllGroups(groups);
    ASSERT_EQ(2u, groups.size());
    EXPECT_EQ("yard", groups[0]->GetName());
    // The other group was moved to the front, which leaves this one at index 1.
    EXPECT_EQ(order, Names(groups[1]));
}

TEST_F(GroupTest, AnEntryOfAMissingChannelIsSkippedAndOnlyAConfirmedOrphanDeleted)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
    CHandle<CStream> orphan = lobby->CreateStream(Channel(dvr, 0), 99);
    lobby->CreateStream(Channel(dvr, 1), 99);
    const uint32_t user = GrantUser("op");
    GrantCamera(user, orphan->GetLSH());
    // The row is changed directly in the table while the entry in memory still uses its real
    // channel. The mismatch shows at the next load, provided the shut-down does not write the old
    // channel key back.
    tagStreamData row = orphan->GetStreamData();
    row.ChannelLSH = 424242;  // a channel that never existed
    CStreamDataProcess::Update(row);

    Restart();
    lobby = Groups()->FindGroup("lobby");
    ASSERT_FALSE(lobby.IsEmpty());
    EXPECT_EQ(std::vector<std::string>{"dvr_Camera02"}, Names(lobby));
    // The devices loaded properly, so the missing channel is a confirmed orphan: its row and its
    // grants are deleted. When the device table cannot be read, the rows must stay instead, as a
    // later test checks.
    EXPECT_EQ(0, Rows("TInfo_Stream", "LSH = " + std::to_string(row.LSH)));
    EXPECT_EQ(0, Rows("TInfo_UserPermission", "UserLSH = " + std::to_string(user)));
}

// A channel row whose values cannot be read whole (an imported or damaged file) is removed at the
// start alone: the device's valid channels and the group's entries on them stay.
TEST_F(GroupTest, AnUnreadableChannelRowGoesAloneAtTheStart)
{
    // The columns are pasted into the INSERT as SQL expressions, so text carries its own quotes.
    // The long name is 500000 zero bytes in hex, which makes 1000000 characters, and 4294967296 is
    // 2 to the power of 32, one more than an unsigned 32-bit value can hold.
    const struct
    {
        const char* name;
        const char* channelName;  // SQL values
        const char* type;
        const char* number;
        const char* picture;
    } rows[] = {
        {"number_out_of_range", "'bad'", "0", "1e308", "''"},
        {"number_is_text", "'bad'", "0", "'abc'", "''"},
        {"name_too_long", "substr(hex(zeroblob(500000)), 1, 1000000)", "0", "3", "''"},
        {"picture_path_blob", "'bad'", "0", "3", "X'00FF'"},
        {"type_beyond_32_bits", "'bad'", "4294967296", "3", "''"},
    };
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    const uint32_t device = dvr->GetDeviceData().LSH;
    CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
    lobby->CreateStream(Channel(dvr, 0), 99);
    lobby->CreateStream(Channel(dvr, 1), 99);
    const std::vector<std::string> entries{"dvr_Camera01", "dvr_Camera02"};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(CBaseProcess::Execute(
            "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, PicturePath) VALUES (" +
            std::string(row.channelName) + ", " + std::to_string(device) + ", " + row.type + ", " + row.number + ", " +
            row.picture + ");"));
        // Two valid rows plus the unreadable one. Every round must end with two rows again, since
        // all rounds share one database and the next one counts from there.
        ASSERT_EQ(3, Rows("TInfo_Channel", "DeviceLSH = " + std::to_string(device)));

        Restart();
        // The restart rebuilt the device objects, so the handle is fetched again by the stored
        // key.
        dvr = Devices()->FindDevice(device);
        ASSERT_FALSE(dvr.IsEmpty());
        std::vector<CHandle<CChannel>> channels;
        dvr->GetAllChannels(channels);
        EXPECT_EQ(2u, channels.size());
        EXPECT_EQ(2, Rows("TInfo_Channel", "DeviceLSH = " + std::to_string(device)));
        // The condition covers both kinds of inserted name: the literal one and the very long one,
        // which is not called 'bad'.
        EXPECT_EQ(0, Rows("TInfo_Channel", "Name = 'bad' OR length(Name) > 64"));
        EXPECT_EQ(entries, Names(Groups()->FindGroup("lobby")));
        EXPECT_EQ(2, Rows("TInfo_Stream"));
    }
}

// A database error while a group loads its entries (here: deleting an orphan's rows cannot read
// the e-map table) fails the start; the entries made before it go with the group that was not
// made (a leak the sanitizer run reports otherwise).
TEST_F(GroupTest, AFailureWhileLoadingEntriesLeavesNoEntryBehind)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
    // This entry loads before the orphan. Without it there would be nothing already made when the
    // failure strikes.
    lobby->CreateStream(Channel(dvr, 0), 99);
    tagStreamData orphan = lobby->CreateStream(Channel(dvr, 1), 99)->GetStreamData();
    orphan.ChannelLSH = 424242;
    CStreamDataProcess::Update(orphan);
    // The managers are started by hand from here, so that the rename falls between stop and start
    // and the group manager's own start can be checked for the exception.
    Stop();
    ASSERT_TRUE(CBaseProcess::Execute("ALTER TABLE TInfo_Emap RENAME TO TInfo_EmapAway;"));
    Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->InitNVRMgr();
    Servers()->InitSMSMgr();
    Devices()->InitDeviceMgr();

    EXPECT_THROW(Groups()->InitGroupMgr(), CError);
    // A group whose loading failed must not be found half filled.
    EXPECT_TRUE(Groups()->FindGroup("lobby").IsEmpty());
    // The table gets its name back before the restart, so this time the orphan's rows can be
    // deleted and the valid entry loads alone.
    ASSERT_TRUE(CBaseProcess::Execute("ALTER TABLE TInfo_EmapAway RENAME TO TInfo_Emap;"));
    Restart();
    EXPECT_EQ(std::vector<std::string>{"dvr_Camera01"}, Names(Groups()->FindGroup("lobby")));
}

// A channel can be missing because it was deleted or because the devices could not be read. In the
// second case deleting the entries would destroy valid data, so they are left out of memory and
// kept in the table.
TEST_F(GroupTest, AFailedReadOfTheDeviceTableDeletesNoEntry)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    CHandle<CGroup> lobby = Groups()->CreateGroup("lobby");
    lobby->CreateStream(Channel(dvr, 0), 99);
    lobby->CreateStream(Channel(dvr, 1), 99);
    Stop();
    ASSERT_TRUE(CBaseProcess::Execute("ALTER TABLE TInfo_Device RENAME TO TInfo_DeviceAway;"));
    Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->InitNVRMgr();
    Servers()->InitSMSMgr();
    try
    {
        // Whether the device manager throws here does not matter to this test; what counts is how
        // the groups start when no device is known.
        Devices()->InitDeviceMgr();
    }
    catch (const CError&)
    {
    }
    EXPECT_NO_THROW(Groups()->InitGroupMgr());
    EXPECT_TRUE(Names(Groups()->FindGroup("lobby")).empty());
    // The shut-down runs with an empty group in memory and must not take that as a reason to
    // remove the stored entries.
    Stop();
    EXPECT_EQ(2, Rows("TInfo_Stream"));

    ASSERT_TRUE(CBaseProcess::Execute("ALTER TABLE TInfo_DeviceAway RENAME TO TInfo_Device;"));
    Start();
    // Once the devices can be read again, both entries return in their old order.
    EXPECT_EQ((std::vector<std::string>{"dvr_Camera01", "dvr_Camera02"}), Names(Groups()->FindGroup("lobby")));
}

TEST_F(GroupTest, TwoThreadsDeletingOneEntryDestroyItOnce)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 1);
    CHandle<CGroup> group = Groups()->CreateGroup("lobby");
    GroupRecorder states(group.CurrentLink());
    for (int round = 0; round < 50; ++round)
    {
        CHandle<CStream> stream = group->CreateStream(Channel(dvr, 0), 0);
        ASSERT_FALSE(stream.IsEmpty());
        std::atomic<int> ready{0};
        // Both threads spin until the counter reaches 2, so the two deletions start as close
        // together as possible. One goes by index and one by handle, and both mean the same entry
        // because the group holds just one.
        auto remove = [&](bool byIndex) {
            ++ready;
            while (ready.load() < 2)
            {
            }
            if (byIndex)
            {
                group->Delete(0ul);
            }
            else
            {
                group->Delete(stream);
            }
        };
        std::thread first(remove, true);
        std::thread second(remove, false);
        first.join();
        second.join();
        // Whichever thread comes second must find nothing to delete: the handle is empty and the
        // group has no entry left.
        EXPECT_TRUE(stream.IsEmpty());
        EXPECT_EQ(0u, group->GetStreamCount());
    }
    const std::vector<int32_t> seen = states.States();
    // One removal per round over 50 rounds. A higher count would mean that one entry was removed
    // twice.
    EXPECT_EQ(50, std::count(seen.begin(), seen.end(), CGroup::STATE_STREAMS_REMOVED));
    EXPECT_FALSE(Channel(dvr, 0)->HasEntries());
    EXPECT_EQ(0, Rows("TInfo_Stream"));
}

// A logged-in device: entries follow the channel states, and a device that drops channels drops
// the entries shown on them.
using GroupDeviceTest = devicetest::DeviceFixture;

// Four entries on a device with four channels are first taken through logout and login, then the
// device comes back with two channels.
TEST_F(GroupDeviceTest, EntriesFollowLoginAndGoWithDroppedChannels)
{
    // This test does not use GroupFixture, so it starts the server and group managers itself and
    // stops them in reverse order at its end.
    Servers()->InitSMSMgr();
    Groups()->InitGroupMgr();
    CHandle<CDevice> handle = AddByIP("hybrid");
    CDevice* device = handle.CurrentLink();
    ASSERT_TRUE(device->Login());
    CHandle<CGroup> group = Groups()->CreateGroup("lobby");
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    ASSERT_EQ(4u, channels.size());
    std::vector<CHandle<CStream>> streams;
    for (const CHandle<CChannel>& channel : channels)
    {
        streams.push_back(group->CreateStream(channel, 99));
    }
    {
        // The entry was made while the device was logged in, so the first state is the disabling.
        // The inner block ends the recorder before the entry can be dropped by the later login.
        StateRecorder<CStream> states(streams[0].CurrentLink());
        device->Logout();
        ASSERT_TRUE(device->Login());
        device->Logout();
        EXPECT_EQ((std::vector<int32_t>{CStream::STATE_DISABLE, CStream::STATE_ENABLE, CStream::STATE_DISABLE}),
                  states.States());
    }

    // The device is logged out at this point and is pointed at one with fewer channels. The change
    // takes effect at the next login, when the channel list is compared.
    ASSERT_TRUE(device->ModifyInIPMode("hybrid", "127.0.0.1", Port("hybrid-small"), "admin", "Secret123", ""));
    GroupRecorder groupStates(group.CurrentLink());
    ASSERT_TRUE(device->Login());
    std::vector<CHandle<CChannel>> left;
    device->GetAllChannels(left);
    ASSERT_EQ(2u, left.size());
    size_t kept = 0;
    for (size_t i = 0; i < channels.size(); ++i)
    {
        // Which two channels remain is left open. What must hold is that an entry handle is empty
        // exactly when the handle of its channel is.
        EXPECT_EQ(channels[i].IsEmpty(), streams[i].IsEmpty()) << i;
        kept += streams[i].IsEmpty() ? 0 : 1;
    }
    EXPECT_EQ(2u, kept);
    EXPECT_EQ(2u, group->GetStreamCount());
    EXPECT_EQ(2, Rows("TInfo_Stream"));
    // Two entries of the device remain, so it stays in the group's device index.
    EXPECT_TRUE(group->IsDeviceIn(device->GetDeviceData().LSH));
    const std::vector<int32_t> seen = groupStates.States();
    // Two entries go, but the group announces them with a single notification.
    EXPECT_EQ(1, std::count(seen.begin(), seen.end(), CGroup::STATE_STREAMS_REMOVED));
    device->Logout();
    Groups()->UninitGroupMgr();
    Servers()->UninitSMSMgr();
}
}  // namespace
