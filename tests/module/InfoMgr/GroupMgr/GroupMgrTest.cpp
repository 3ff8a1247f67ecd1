// The group manager: names, order, look-ups and the deletion of groups with their rows.
#include "GroupFixture.h"

using namespace Kestrel;
using namespace grouptest;

namespace {
using GroupMgrTest = GroupFixture;

// The 70-character name is cut to 64 when the group is made. The second name differs from the
// first only after character 64, so it counts as a duplicate: an empty handle comes back and no
// row is added. Looking up the uncut 70 characters still finds the group.
TEST_F(GroupMgrTest, NamesAreUniqueInTheirFirst64Characters)
{
    const std::string name(70, 'g');
    CHandle<CGroup> group = Groups()->CreateGroup(name);
    ASSERT_FALSE(group.IsEmpty());
    EXPECT_EQ(name.substr(0, 64), group->GetName());
    const int rows = Rows("TInfo_Group");
    EXPECT_TRUE(Groups()->CreateGroup(name.substr(0, 64) + "other").IsEmpty());
    EXPECT_EQ(rows, Rows("TInfo_Group"));
    EXPECT_EQ(group, Groups()->FindGroup(name));
    EXPECT_EQ(group, Groups()->FindGroup(group->GetLSH()));
    EXPECT_TRUE(Groups()->FindGroup("none").IsEmpty());

    CHandle<CGroup> other = Groups()->CreateGroup("other");
    EXPECT_FALSE(other->SetGroupName(""));
    EXPECT_TRUE(other->SetGroupName("renamed"));
    // An external index belongs to one group. Another group is refused the same value, while
    // setting a group's own value again succeeds.
    EXPECT_TRUE(other->SetGroupIndex("ext-1"));
    EXPECT_FALSE(group->SetGroupIndex("ext-1"));
    EXPECT_TRUE(other->SetGroupIndex("ext-1"));
    Restart();
    EXPECT_EQ("ext-1", std::string(Groups()->FindGroup("renamed")->GetGroupData().GroupIndex));
}

TEST_F(GroupMgrTest, ChangeOrderNotifiesOnlyAMove)
{
    CHandle<CGroup> a = Groups()->CreateGroup("a");
    CHandle<CGroup> b = Groups()->CreateGroup("b");
    Groups()->CreateGroup("c");
    StateRecorder<CGroupMgr> states(Groups());
    // The group already stands at index 1, so the call succeeds without a notification.
    EXPECT_TRUE(Groups()->ChangeOrder(b, 1));
    EXPECT_TRUE(states.States().empty());
    // A target past the end means the last place: with three groups, 17 becomes index 2.
    EXPECT_TRUE(Groups()->ChangeOrder(a, 17));
    EXPECT_EQ(std::vector<int32_t>{CGroupMgr::STATE_ORDER}, states.States());
    EXPECT_EQ(2, Groups()->FindGroupIndex(a));
    EXPECT_FALSE(Groups()->ChangeOrder(CHandle<CGroup>(), 0));
    EXPECT_TRUE(Groups()->GetGroup(3).IsEmpty());
}

TEST_F(GroupMgrTest, LookUpsByEntryChannelAndDevice)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 1);
    CHandle<CDevice> idle = AddDevice("idle", 1);
    CHandle<CGroup> first = Groups()->CreateGroup("first");
    CHandle<CGroup> second = Groups()->CreateGroup("second");
    // The entry in the second group is made first on purpose. The channel search must still return
    // the first group, which shows that it follows the order of the groups and not the age of the
    // entries.
    CHandle<CStream> inSecond = second->CreateStream(Channel(dvr, 0), 0);
    CHandle<CStream> inFirst = first->CreateStream(Channel(dvr, 0), 0);

    CHandle<CGroup> group;
    CHandle<CStream> stream;
    ASSERT_TRUE(Groups()->FindGroupAndStreamByChannelLSH(group, stream, Channel(dvr, 0)->GetLSH()));
    EXPECT_EQ(first, group);
    EXPECT_EQ(inFirst, stream);
    ASSERT_TRUE(Groups()->FindGroupAndStream(group, stream, inSecond->GetLSH()));
    EXPECT_EQ(second, group);
    EXPECT_EQ(second, Groups()->FindGroup(inSecond));
    // Both handles still hold the result of the previous search, so this checks that a failed
    // search empties them.
    EXPECT_FALSE(Groups()->FindGroupAndStream(group, stream, 999999));
    EXPECT_TRUE(group.IsEmpty());
    EXPECT_TRUE(stream.IsEmpty());
    EXPECT_TRUE(Groups()->FindGroupsByDeviceLSH(idle->GetDeviceData().LSH).empty());
}

TEST_F(GroupMgrTest, DeletingAGroupTakesItsEntryRowsAndGrants)
{
    CHandle<CDevice> dvr = AddDevice("dvr", 2);
    CHandle<CGroup> gone = Groups()->CreateGroup("gone");
    CHandle<CGroup> kept = Groups()->CreateGroup("kept");
    CHandle<CStream> entry = gone->CreateStream(Channel(dvr, 0), 0);
    gone->CreateStream(Channel(dvr, 1), 0);
    kept->CreateStream(Channel(dvr, 0), 0);
    const uint32_t user = GrantUser("op");
    GrantCamera(user, entry->GetLSH());
    const uint32_t key = gone->GetLSH();

    // Deleting by handle empties the caller's handle, and the separate handle to the entry becomes
    // empty too, because the entry is destroyed with its group.
    Groups()->Delete(gone);
    // One group is left, so index 5 is out of range and changes nothing.
    Groups()->Delete(5ul);
    EXPECT_TRUE(gone.IsEmpty());
    EXPECT_TRUE(entry.IsEmpty());
    EXPECT_EQ(0, Rows("TInfo_Group", "LSH = " + std::to_string(key)));
    EXPECT_EQ(0, Rows("TInfo_Stream", "GroupLSH = " + std::to_string(key)));
    EXPECT_EQ(0, Rows("TInfo_UserPermission", "UserLSH = " + std::to_string(user)));
    // The remaining row is the entry of the kept group on the same channel; deleting a group must
    // match by group, not by channel.
    EXPECT_EQ(1, Rows("TInfo_Stream"));

    // Shut-down keeps every row; DeleteAll removes them.
    Restart();
    EXPECT_EQ(1u, Names(Groups()->FindGroup("kept")).size());
    Groups()->DeleteAll();
    EXPECT_EQ(0, Rows("TInfo_Group"));
    EXPECT_EQ(0, Rows("TInfo_Stream"));
}
}  // namespace
