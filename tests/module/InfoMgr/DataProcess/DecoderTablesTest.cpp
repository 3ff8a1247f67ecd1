/*
 * Takes decoders, their outputs, regions and divisions, the streams on the wall and the wall
 * itself through insert, read, change and delete by way of their data classes. Several texts
 * contain an apostrophe, which would break a statement that pasted values in unescaped. The
 * expected counts rely on the fixture's refill leaving these tables without rows of their own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "DecoderDataProcess.h"

namespace {
using namespace Kestrel;

using DecoderTablesTest = KestrelTest::DbTest;

TEST_F(DecoderTablesTest, DecoderRoundTrip)
{
    tagDecoderData decoder;
    CopyToField(decoder.Name, "Hall's wall");
    CopyToField(decoder.UserName, "admin");
    CopyToField(decoder.UserPwd, "pw");
    CopyToField(decoder.Identifier, "DEC'1");
    decoder.HDMIOutputNum = 4;
    CDecoderDataProcess::InsertInto(decoder);
    // Looks at the columns directly: user name and password must not be stored as plain text,
    // although SelectAll returns them readable.
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_Decoder", "UserName = 'admin' OR UserPwd = 'pw'"));
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::SelectAll(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_STREQ("Hall's wall", rows[0].Name);
    EXPECT_STREQ("admin", rows[0].UserName);
    EXPECT_STREQ("pw", rows[0].UserPwd);
    // Not set above, so this is the default of a new record, kept through the round trip.
    EXPECT_EQ(1, rows[0].DecodingResolution);
    // The given key is left out of the search: with the decoder's own key nothing else matches,
    // while LSH + 1 excludes no matching row and the decoder itself is found.
    EXPECT_FALSE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DEC'1", decoder.LSH));
    EXPECT_TRUE(CDecoderDataProcess::IsIdentifierExistWithoutLSH("DEC'1", decoder.LSH + 1));
    rows[0].VGAOutputNum = 2;
    CDecoderDataProcess::Update(rows[0]);
    CDecoderDataProcess::SelectAll(rows);
    EXPECT_EQ(2, rows[0].VGAOutputNum);
    CDecoderDataProcess::Delete(decoder.LSH);
    // The vector still holds the old row, so the select must clear it even when it finds nothing.
    CDecoderDataProcess::SelectAll(rows);
    EXPECT_TRUE(rows.empty());
}

TEST_F(DecoderTablesTest, OutputsRegionsAndDivisions)
{
    // Number 3 goes in before 1, so finding 1 first below shows that the rows come by output
    // number, not by insertion.
    for (int number : {3, 1})
    {
        tagDecoderOutputData output;
        CopyToField(output.Name, "Out'put");
        output.DecoderLSH = 2;
        output.OutputNo = number;
        CDecoderOutputDataProcess::InsertInto(output);
    }
    std::vector<tagDecoderOutputData> outputs;
    CDecoderOutputDataProcess::SelectAll(outputs, 2);
    ASSERT_EQ(2u, outputs.size());
    EXPECT_EQ(1, outputs[0].OutputNo);
    EXPECT_EQ(tagDecoderOutputData::DIVIDE_1, outputs[0].DivideType);
    outputs[0].IsEnable = true;
    CDecoderOutputDataProcess::Update(outputs[0]);
    CDecoderOutputDataProcess::SelectAll(outputs, 2);
    EXPECT_TRUE(outputs[0].IsEnable);
    CDecoderOutputDataProcess::Delete(outputs[0].LSH);
    CDecoderOutputDataProcess::DeleteByDecoderLSH(2);
    CDecoderOutputDataProcess::SelectAll(outputs, 2);
    EXPECT_TRUE(outputs.empty());

    tagDecoderOutputRegionData region;
    region.DecoderOutputLSH = 5;
    region.RegionNo = 1;
    CopyToField(region.RegionIndex, "r'1");
    CDecoderOutputRegionDataProcess::InsertInto(region);
    CDecoderOutputRegionDataProcess::UpdateByOutputAndRegNo("r'2", tagDecoderOutputRegionData::UsageType(2), 5, 1);
    std::vector<tagDecoderOutputRegionData> regions;
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, 5);
    ASSERT_EQ(1u, regions.size());
    EXPECT_STREQ("r'2", regions[0].RegionIndex);
    EXPECT_EQ(2, regions[0].Usage);
    CDecoderOutputRegionDataProcess::DeleteByOutputAndRegNo(5, 1);
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, 5);
    EXPECT_TRUE(regions.empty());

    std::vector<enum tagDecoderOutputData::DivideType> types;
    // An empty list is valid input and must write no row.
    CDecoderOutputWndDivideDataProcess::InsertInto(types, 5);
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_DecoderOutputWndDivide"));
    typedef enum tagDecoderOutputData::DivideType Divide;
    // Deliberately unsorted: a read ordered by value would give 1, 4, 9 and fail the comparison.
    types = {Divide(4), Divide(9), Divide(1)};
    CDecoderOutputWndDivideDataProcess::InsertInto(types, 5);
    std::vector<enum tagDecoderOutputData::DivideType> read;
    CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(read, 5);
    EXPECT_EQ(types, read);
}

TEST_F(DecoderTablesTest, StreamsOnWallAndTheWall)
{
    tagTVWallData wall;
    EXPECT_FALSE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(static_cast<uint32_t>(-1), wall.LSH);
    EXPECT_EQ(0, wall.CurOutputCfg);
    // The higher key is inserted first, so the select must choose the lowest key, 2, and not the
    // first row written.
    CBaseProcess::Execute("INSERT INTO TInfo_TVWall (LSH, CurOutputCfg) VALUES (4, 40)");
    CBaseProcess::Execute("INSERT INTO TInfo_TVWall (LSH, CurOutputCfg) VALUES (2, 20)");
    ASSERT_TRUE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(2u, wall.LSH);
    wall.CurOutputCfg = 21;
    CTVWallDataProcess::Update(wall);
    CTVWallDataProcess::DeleteByLSH(4);
    tagTVWallData added;
    added.CurOutputCfg = 7;
    CTVWallDataProcess::InsertInto(added);
    // Key 4 was the highest and has just been deleted. The new row must still get a larger one, so
    // keys are not handed out twice.
    EXPECT_GT(added.LSH, 4u);
    ASSERT_TRUE(CTVWallDataProcess::Select(wall));
    EXPECT_EQ(21, wall.CurOutputCfg);

    tagStreamOnWall entry;
    entry.DecoderOutputLSH = 3;
    entry.RegionNo = 2;
    entry.StreamEnable = true;
    CStreamOnWallDataProcess::InsertInto(entry);
    std::vector<tagStreamOnWall> entries;
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(entries, 3, 2);
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(entry.LSH, entries[0].LSH);
    EXPECT_TRUE(entries[0].StreamEnable);
    CStreamOnWallDataProcess::DeleteByOutputAndRegNo(3, 2);
    CStreamOnWallDataProcess::SelectByOutputAndRegNo(entries, 3, 2);
    EXPECT_TRUE(entries.empty());
}
}  // namespace
