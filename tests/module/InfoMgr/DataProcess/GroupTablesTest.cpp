#include <gtest/gtest.h>

#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "GroupDataProcess.h"

namespace {
using namespace Kestrel;

using GroupTablesTest = KestrelTest::DbTest;

TEST_F(GroupTablesTest, GroupsWithoutAPlaceComeLast)
{
    // (LSH, Sequence) = (5, 2), (6, 0), (7, -1), (8, 1), (9, 0), (10, -1)
    const int rows[][2] = {{5, 2}, {6, 0}, {7, -1}, {8, 1}, {9, 0}, {10, -1}};
    for (const auto& row : rows)
    {
        CBaseProcess::Execute("INSERT INTO TInfo_Group (LSH, Name, GroupIndex, Sequence) VALUES (?, 'g', '', ?)",
                              {int32_t(row[0]), int32_t(row[1])});
    }
    std::vector<tagGroupData> groups;
    CGroupDataProcess::SelectAll(groups);
    std::vector<uint32_t> order;
    for (const tagGroupData& group : groups)
    {
        order.push_back(group.LSH);
    }
    EXPECT_EQ((std::vector<uint32_t>{6, 9, 8, 5, 7, 10}), order);
}

TEST_F(GroupTablesTest, GroupRoundTripAndSequence)
{
    tagGroupData group;
    CopyToField(group.Name, "O'Neil's cameras");
    CopyToField(group.GroupIndex, "idx'1");
    CGroupDataProcess::InsertInto(group);
    tagGroupData read;
    ASSERT_TRUE(CGroupDataProcess::SelectByLSH(read, group.LSH));
    EXPECT_STREQ("O'Neil's cameras", read.Name);
    EXPECT_EQ(-1, read.Sequence);
    EXPECT_TRUE(CGroupDataProcess::IsGroupIndexExist("idx'1"));
    EXPECT_FALSE(CGroupDataProcess::IsGroupIndexExist("idx"));

    tagGroupData other;
    CGroupDataProcess::InsertInto(other);
    CGroupDataProcess::UpdateSequence(1, other.LSH);
    CGroupDataProcess::UpdateSequence(0, group.LSH);
    CopyToField(read.Name, "Renamed");
    read.Sequence = 99;  // not written by Update
    CGroupDataProcess::Update(read);
    std::vector<tagGroupData> groups;
    CGroupDataProcess::SelectAll(groups);
    ASSERT_EQ(2u, groups.size());
    EXPECT_EQ(group.LSH, groups[0].LSH);
    EXPECT_STREQ("Renamed", groups[0].Name);
    EXPECT_EQ(0, groups[0].Sequence);

    CGroupDataProcess::DeleteByLSH(group.LSH);
    EXPECT_FALSE(CGroupDataProcess::SelectByLSH(read, group.LSH));
    EXPECT_EQ(0u, read.LSH);
    CGroupDataProcess::DeleteAll();
    CGroupDataProcess::SelectAll(groups);
    EXPECT_TRUE(groups.empty());
}

TEST_F(GroupTablesTest, CameraEntriesOrderedAndByServer)
{
    std::vector<uint32_t> keys;
    for (int i = 0; i < 3; ++i)
    {
        tagStreamData entry;
        CopyToField(entry.Name, i == 0 ? std::string(128, 'N') : std::string("Gate's ") + char('a' + i));
        entry.GroupLSH = 4;
        entry.ChannelLSH = 10 + i;
        entry.SMSLSH = i == 1 ? 2 : static_cast<uint32_t>(-1);
        entry.IsInAlarm = i == 2;
        CStreamDataProcess::InsertInto(entry);
        keys.push_back(entry.LSH);
    }
    CStreamDataProcess::UpdateSequence(0, keys[2]);
    std::vector<tagStreamData> entries;
    CStreamDataProcess::SelectByGroupLSH(entries, 4);
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ(keys[2], entries[0].LSH);
    EXPECT_TRUE(entries[0].IsInAlarm);
    EXPECT_EQ(keys[0], entries[1].LSH);
    EXPECT_EQ(std::string(128, 'N'), entries[1].Name);
    EXPECT_EQ(keys[1], entries[2].LSH);

    std::vector<unsigned> byServer;
    CStreamDataProcess::SelectBySMSLSH(byServer, 2);
    EXPECT_EQ((std::vector<unsigned>{keys[1]}), byServer);

    tagStreamData entry;
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(entry, keys[1]));
    entry.SMSLSH = static_cast<uint32_t>(-1);
    entry.Protocol = tagStreamData::PROTOCOL_UDP;
    CopyToField(entry.StreamIndex, "s'1");
    CStreamDataProcess::Update(entry);
    ASSERT_TRUE(CStreamDataProcess::SelectByLSH(entry, keys[1]));
    EXPECT_EQ(tagStreamData::PROTOCOL_UDP, entry.Protocol);
    EXPECT_TRUE(CStreamDataProcess::IsStreamIndexExist("s'1"));
    CStreamDataProcess::SelectBySMSLSH(byServer, 2);
    EXPECT_TRUE(byServer.empty());
    CStreamDataProcess::DeleteByLSH(keys[1]);
    EXPECT_FALSE(CStreamDataProcess::SelectByLSH(entry, keys[1]));
    EXPECT_EQ(0u, entry.GroupLSH);
}

TEST_F(GroupTablesTest, EmapsHotSpotsAndZones)
{
    tagEmapData emap;
    CopyToField(emap.Name, "Floor's plan");
    CopyToField(emap.MapFilePath, "/maps/floor'1.png");
    emap.GroupLSH = 1;
    emap.Scale = 0.1234567;
    CEmapDataProcess::InsertInto(emap);
    std::vector<tagEmapData> emaps;
    CEmapDataProcess::SelectAll(emaps);
    ASSERT_EQ(1u, emaps.size());
    EXPECT_STREQ("/maps/floor'1.png", emaps[0].MapFilePath);
    EXPECT_DOUBLE_EQ(0.123457, emaps[0].Scale);
    emaps[0].Scale = 1.5;
    emaps[0].IsLockScale = true;
    CEmapDataProcess::Update(emaps[0]);
    CEmapDataProcess::SelectAll(emaps);
    EXPECT_DOUBLE_EQ(1.5, emaps[0].Scale);
    EXPECT_TRUE(emaps[0].IsLockScale);

    tagHotSpotData spot;
    CopyToField(spot.Name, "Door's camera");
    spot.EmapLSH = emap.LSH;
    spot.StreamLSH = 3;
    CHotSpotDataProcess::InsertInto(spot);
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_HotSpot", "Color = -1"));
    std::vector<tagHotSpotData> spots;
    CHotSpotDataProcess::SelectByEMapLSH(spots, emap.LSH);
    ASSERT_EQ(1u, spots.size());
    EXPECT_EQ(0xFFFFFFFFu, spots[0].Color);
    EXPECT_STREQ("Door's camera", spots[0].Name);
    spots[0].XPos = -20;
    CHotSpotDataProcess::Update(spots[0]);
    CHotSpotDataProcess::SelectByEMapLSH(spots, emap.LSH);
    EXPECT_EQ(-20, spots[0].XPos);
    CHotSpotDataProcess::Delete(spot.LSH);
    CHotSpotDataProcess::SelectByEMapLSH(spots, emap.LSH);
    EXPECT_TRUE(spots.empty());

    tagHotZoneData zone;
    CopyToField(zone.Name, "Stair's zone");
    zone.LocationEMapLSH = emap.LSH;
    zone.AssociatedEMapLSH = 9;
    zone.Color = 0x80FF0000u;
    CHotZoneDataProcess::InsertInto(zone);
    std::vector<tagHotZoneData> zones;
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, emap.LSH);
    ASSERT_EQ(1u, zones.size());
    EXPECT_EQ(0x80FF0000u, zones[0].Color);
    EXPECT_EQ(9u, zones[0].AssociatedEMapLSH);
    zones[0].PicIndex = 2;
    CHotZoneDataProcess::Update(zones[0]);
    CHotZoneDataProcess::SelectByLocationEMapLSH(zones, emap.LSH);
    EXPECT_EQ(2, zones[0].PicIndex);
    CHotZoneDataProcess::Delete(zone.LSH);
    CEmapDataProcess::Delete(emap.LSH);
    CEmapDataProcess::SelectAll(emaps);
    EXPECT_TRUE(emaps.empty());
}
}  // namespace
