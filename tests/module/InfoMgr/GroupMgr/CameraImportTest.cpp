// The camera import into a group within the limits: what is imported, skipped and refused.
#include "GroupFixture.h"

using namespace Kestrel;
using namespace grouptest;

namespace {
using CameraImportTest = GroupFixture;

// Gives the channels from index from up to from + count - 1 in ascending order, the order the
// import is expected to keep.
std::vector<CHandle<CChannel>> ChannelsOf(const CHandle<CDevice>& device, uint32_t from, uint32_t count)
{
    std::vector<CHandle<CChannel>> channels;
    for (uint32_t i = from; i < from + count; ++i)
    {
        channels.push_back(device->GetChannel(i));
    }
    return channels;
}

// Each row builds its own device and groups, fills them to the wanted level and imports the
// device's channels from 0 upwards. Channels already in the target therefore come first and are
// reported as present.
TEST_F(CameraImportTest, LimitsAtTheirEdges)
{
    struct Row
    {
        const char* name;
        size_t groupCameras;
        size_t cameras;
        uint32_t inTarget;   // channels 0.. of the device already in the target group
        uint32_t elsewhere;  // entries in another group
        // The import starts at channel 0 again, so these entries are met once more and must count
        // as present, not as refused.
        uint32_t channels;   // channels of the device imported
        size_t imported;
        size_t present;
        ImportRefusal limit;
    };
    // In group_one_short_of_full, channels 0 to 2 are present, channel 3 takes the last of 4
    // places, and 4 and 5 are refused. In all_groups_one_short, the 4 entries elsewhere leave one
    // place of 5, so one channel goes in and two are refused. A channel already present needs no
    // room, which is why the second import reports no limit. The last row pins the shipped group
    // limit at 64: of 70 channels, 6 are refused.
    const Row rows[] = {
        {"room_for_all", 4, 100, 0, 0, 3, 3, 0, ImportRefusal::None},
        {"group_one_short_of_full", 4, 100, 3, 0, 6, 1, 3, ImportRefusal::GroupFull},
        {"group_exactly_full", 4, 100, 4, 0, 6, 0, 4, ImportRefusal::GroupFull},
        {"more_channels_than_room", 4, 100, 0, 0, 6, 4, 0, ImportRefusal::GroupFull},
        {"all_groups_one_short", 10, 5, 0, 4, 3, 1, 0, ImportRefusal::AllFull},
        {"all_groups_exactly_full", 10, 5, 1, 4, 3, 0, 1, ImportRefusal::AllFull},
        {"second_import_of_the_device", 10, 100, 3, 0, 3, 0, 3, ImportRefusal::None},
        {"shipped_limit_of_a_group", tagImportLimits::kGroupCameras, tagImportLimits::kCameras, 0, 0, 70, 64, 0,
         ImportRefusal::GroupFull},
    };
    int n = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The number keeps device and group names apart from those of earlier rows.
        const std::string tag = std::to_string(n++);
        CHandle<CDevice> device = AddDevice("dvr" + tag, row.channels);
        CHandle<CDevice> other = AddDevice("other" + tag, 8);
        CHandle<CGroup> target = Groups()->CreateGroup("target" + tag);
        CHandle<CGroup> elsewhere = Groups()->CreateGroup("elsewhere" + tag);
        for (uint32_t i = 0; i < row.inTarget; ++i)
        {
            ASSERT_FALSE(target->CreateStream(Channel(device, i), CGroup::s_nNPOS).IsEmpty());
        }
        for (uint32_t i = 0; i < row.elsewhere; ++i)
        {
            ASSERT_FALSE(elsewhere->CreateStream(Channel(other, i), CGroup::s_nNPOS).IsEmpty());
        }
        tagImportLimits limits;
        limits.groupCameras = row.groupCameras;
        limits.cameras = row.cameras;
        // Taken after the group is prepared: it is the count to add to, and the index where the
        // first new entry should stand.
        const size_t before = target->GetStreamCount();
        const tagImportResult result =
            Groups()->ImportChannels(target, ChannelsOf(device, 0, row.channels), CGroupMgr::s_nNPOS, {}, limits);
        EXPECT_EQ(row.imported, result.imported.size());
        EXPECT_EQ(row.present, result.present.size());
        EXPECT_EQ(row.limit, result.limit);
        EXPECT_FALSE(result.stopped);
        EXPECT_EQ(before + row.imported, target->GetStreamCount());
        // No channel may drop out of the report: each one handed in is imported, present or
        // refused.
        EXPECT_EQ(row.channels, result.imported.size() + result.present.size() + result.refused.size());
        for (const auto& refused : result.refused)
        {
            // Each refused channel carries its own reason, which must agree with the limit
            // reported for the whole run.
            EXPECT_EQ(row.limit, refused.second);
            EXPECT_TRUE(target->FindStreamByChannelLSH(refused.first->GetLSH()).IsEmpty());
        }
        // The new entries follow the channel order, each at the end of the group.
        for (size_t k = 0; k < result.imported.size(); ++k)
        {
            EXPECT_EQ(result.imported[k], target->GetStream(static_cast<unsigned long>(before + k)));
        }
        // The limit over all groups counts entries left standing, so both groups go before the
        // next row; otherwise the rows with a limit of 5 would start too full.
        Groups()->Delete(target);
        Groups()->Delete(elsewhere);
    }
}

TEST_F(CameraImportTest, PositionsEmptyHandlesAndAStop)
{
    CHandle<CDevice> device = AddDevice("dvr", 4);
    CHandle<CGroup> group = Groups()->CreateGroup("g");
    ASSERT_FALSE(group->CreateStream(Channel(device, 0), CGroup::s_nNPOS).IsEmpty());
    ASSERT_FALSE(group->CreateStream(Channel(device, 1), CGroup::s_nNPOS).IsEmpty());

    // Inserted after the first entry, one after the other; an empty handle is passed over.
    tagImportResult result =
        Groups()->ImportChannels(group, {Channel(device, 2), CHandle<CChannel>(), Channel(device, 3)}, 1);
    ASSERT_EQ(2u, result.imported.size());
    // The empty handle is not counted either: three were passed in, two considered.
    EXPECT_EQ(2u, result.considered);
    // Position 1 holds for the first new entry and the next one follows at 2, so the import order
    // is kept in the middle of the group too.
    EXPECT_EQ(result.imported[0], group->GetStream(1));
    EXPECT_EQ(result.imported[1], group->GetStream(2));
    EXPECT_TRUE(result.refused.empty());

    // A step that says stop ends the run before the entry is made.
    CHandle<CDevice> more = AddDevice("more", 3);
    int asked = 0;
    // The step is asked before each entry: the first call returns true (1 < 2) and one channel
    // goes in, the second returns false (2 < 2) and ends the run. The group grows from 4 to 5.
    result = Groups()->ImportChannels(group, ChannelsOf(more, 0, 3), CGroup::s_nNPOS, [&asked] { return ++asked < 2; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(1u, result.imported.size());
    EXPECT_EQ(5u, group->GetStreamCount());

    EXPECT_EQ(ImportRefusal::NoGroup, Groups()->ImportRoom(CHandle<CGroup>()));
    // Without a group the channel comes back as refused, and the total of 5 below shows that
    // nothing was added anywhere.
    result = Groups()->ImportChannels(CHandle<CGroup>(), ChannelsOf(more, 2, 1));
    EXPECT_EQ(ImportRefusal::NoGroup, result.limit);
    ASSERT_EQ(1u, result.refused.size());
    EXPECT_EQ(5u, Groups()->CameraCount());
}

// A device's enabled channels go into the group of its name: made the first time, found later; no
// group past the group limit; a stop before the first entry.
TEST_F(CameraImportTest, ADeviceGoesIntoTheGroupOfItsName)
{
    CHandle<CDevice> device = AddDevice("dvr", 3);
    // Channel 1 stays disabled, so the import of the device should bring in two of its three
    // channels.
    Channel(device, 0)->Enable();
    Channel(device, 2)->Enable();
    std::vector<CHandle<CChannel>> enabled;
    device->GetEnableChannels(enabled);
    ASSERT_EQ(2u, enabled.size());

    tagDeviceImportResult first = Groups()->ImportDevice(device);
    ASSERT_FALSE(first.group.IsEmpty());
    EXPECT_TRUE(first.created);
    EXPECT_EQ(first.group, Groups()->FindGroup("dvr"));
    EXPECT_EQ(enabled.size(), first.channels.imported.size());

    // The second import finds the group by the device's name instead of making another, and its
    // channels are all present already.
    tagDeviceImportResult again = Groups()->ImportDevice(device);
    EXPECT_FALSE(again.created);
    EXPECT_EQ(first.group, again.group);
    EXPECT_TRUE(again.channels.imported.empty());
    EXPECT_EQ(enabled.size(), again.channels.present.size());

    CHandle<CDevice> other = AddDevice("other", 2);
    Channel(other, 1)->Enable();
    tagImportLimits limits;
    // The group "dvr" already uses up this limit, so a device whose group would have to be made is
    // turned away, and no group of its name is left behind.
    limits.groups = 1;
    tagDeviceImportResult refused = Groups()->ImportDevice(other, {}, limits);
    EXPECT_TRUE(refused.group.IsEmpty());
    EXPECT_EQ(ImportRefusal::TooManyGroups, refused.groupRefusal);
    EXPECT_TRUE(Groups()->FindGroup("other").IsEmpty());

    // The default limits apply again, so the group is made. The step says stop at once, which
    // leaves it standing without entries.
    tagDeviceImportResult stopped = Groups()->ImportDevice(other, [] { return false; });
    EXPECT_TRUE(stopped.created);
    EXPECT_TRUE(stopped.channels.stopped);
    EXPECT_EQ(0u, stopped.group->GetStreamCount());

    // An empty device handle gives a result without a group.
    EXPECT_TRUE(Groups()->ImportDevice(CHandle<CDevice>()).group.IsEmpty());
}

// The caller's word once the group is known: told whether the import made it, asked once before any
// channel; a no imports none and leaves the group standing.
TEST_F(CameraImportTest, TheCallerDecidesOnceTheGroupIsKnown)
{
    CHandle<CDevice> device = AddDevice("nvr", 2);
    Channel(device, 0)->Enable();
    Channel(device, 1)->Enable();
    // Keeps the arguments of each call, so the test can check how often the question was put as
    // well as what was passed.
    std::vector<std::pair<CHandle<CGroup>, bool>> asked;
    const auto decline = [&asked](const CHandle<CGroup>& group, bool created) {
        asked.emplace_back(group, created);
        return false;
    };
    // The empty step never stops the run, so the stop reported below can come only from the
    // caller's refusal.
    tagDeviceImportResult declined = Groups()->ImportDevice(device, {}, tagImportLimits(), decline);
    ASSERT_FALSE(declined.group.IsEmpty());
    EXPECT_TRUE(declined.created);
    EXPECT_TRUE(declined.channels.stopped);
    EXPECT_EQ(0u, declined.group->GetStreamCount());
    ASSERT_EQ(1u, asked.size());
    EXPECT_EQ(declined.group, asked[0].first);
    EXPECT_TRUE(asked[0].second);

    // The group left by the declined import is found again, so this time the callback is told that
    // it was not created. It is called once although two channels follow.
    int calls = 0;
    tagDeviceImportResult agreed = Groups()->ImportDevice(
        device, {}, tagImportLimits(), [&calls, &declined](const CHandle<CGroup>& group, bool created) {
            ++calls;
            EXPECT_EQ(declined.group, group);
            EXPECT_FALSE(created);
            return true;
        });
    EXPECT_EQ(1, calls);
    EXPECT_FALSE(agreed.channels.stopped);
    EXPECT_EQ(2u, agreed.channels.imported.size());

    // No group, no question.
    tagImportLimits limits;
    // The group "nvr" is still there and fills the limit of one, so none can be made for the
    // second device.
    limits.groups = 1;
    CHandle<CDevice> other = AddDevice("other", 1);
    // The record of the first, declined import has to go, or the check for no question would fail
    // on it.
    asked.clear();
    EXPECT_TRUE(Groups()->ImportDevice(other, {}, limits, decline).group.IsEmpty());
    EXPECT_TRUE(asked.empty());
}

TEST_F(CameraImportTest, GroupsWithinTheirLimit)
{
    tagImportLimits limits;
    limits.groups = 2;
    // Starts at a value that none of these calls should give, so the success below must have
    // written None itself.
    ImportRefusal why = ImportRefusal::GroupFull;
    EXPECT_FALSE(Groups()->CreateGroupWithinLimit("a", &why, limits).IsEmpty());
    EXPECT_EQ(ImportRefusal::None, why);
    // One group of two exists, so there is room; the taken name is what fails, and the reason is
    // NotCreated rather than the limit.
    EXPECT_TRUE(Groups()->CreateGroupWithinLimit("a", &why, limits).IsEmpty());
    EXPECT_EQ(ImportRefusal::NotCreated, why);
    EXPECT_FALSE(Groups()->CreateGroupWithinLimit("b", &why, limits).IsEmpty());
    // Counted before the refused call, to show that going past the limit writes no row to the
    // database.
    const int rows = Rows("TInfo_Group");
    EXPECT_TRUE(Groups()->CreateGroupWithinLimit("c", &why, limits).IsEmpty());
    EXPECT_EQ(ImportRefusal::TooManyGroups, why);
    EXPECT_EQ(rows, Rows("TInfo_Group"));
}
}  // namespace
