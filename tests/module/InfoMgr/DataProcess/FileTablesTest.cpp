#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "FileDataProcess.h"

namespace {
using namespace Kestrel;

using FileTablesTest = KestrelTest::DbTest;

time_t At(int hour, int minute)
{
    struct tm fields = {};
    fields.tm_year = 2013 - 1900;
    fields.tm_mon = 4;
    fields.tm_mday = 1;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    return mktime(&fields);
}

TEST_F(FileTablesTest, ClipRoundTripKeepsAFiveGibSize)
{
    tagClipFileData clip;
    clip.StreamLSH = 3;
    clip.ChannelLSH = 2;
    clip.FileType = tagClipFileData::DOWNLOADED_FILE;
    clip.CreateTime = At(10, 0);
    clip.FileStartTime = At(10, 0);
    clip.FileStopTime = At(10, 30);
    clip.FileSize = 5ull << 30;
    CopyToField(clip.FileName, std::string(256, 'f'));
    CopyToField(clip.FilePath, "/video/O'Neil's clip.mp4");
    CClipFileDataProcess::InsertInto(clip);
    ASSERT_NE(static_cast<uint32_t>(-1), clip.LSH);
    tagClipFileData read;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
    EXPECT_EQ(0, std::memcmp(&clip, &read, sizeof(clip)));
    CClipFileDataProcess::UpdateFileSize((6ull << 30) + 1, clip.LSH);
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
    EXPECT_EQ((6ull << 30) + 1, read.FileSize);
    CopyToField(read.Picture, "a'b.jpg");
    CClipFileDataProcess::Update(read);
    tagClipFileData updated;
    ASSERT_TRUE(CClipFileDataProcess::SelectByLSH(updated, clip.LSH));
    EXPECT_STREQ("a'b.jpg", updated.Picture);

    CClipFileDataProcess::DeleteByPath("/video/O'Neil's clip.mp4");
    EXPECT_FALSE(CClipFileDataProcess::SelectByLSH(read, clip.LSH));
    EXPECT_EQ(static_cast<uint32_t>(-1), read.LSH);
    EXPECT_EQ(static_cast<uint32_t>(-1), read.StreamLSH);
    EXPECT_EQ(0u, read.FileSize);
}

TEST_F(FileTablesTest, OverlapSearchVersusCreationTimeSearch)
{
    tagClipFileData clip;
    clip.StreamLSH = 3;
    clip.CreateTime = At(10, 0);
    clip.FileStartTime = At(10, 0);
    clip.FileStopTime = At(10, 30);
    CClipFileDataProcess::InsertInto(clip);
    std::vector<tagClipFileData> found;
    CClipFileDataProcess::SelectByStreamLSH(found, At(10, 15), At(11, 0), 3);
    EXPECT_EQ(1u, found.size());
    CClipFileDataProcess::SelectByStreamLSHs(found, At(10, 15), At(11, 0), {3});
    EXPECT_TRUE(found.empty());
    CClipFileDataProcess::SelectByStreamLSHs(found, At(9, 0), At(10, 0), {7, 3});
    EXPECT_EQ(1u, found.size());
    CClipFileDataProcess::SelectByStreamLSHs(found, At(9, 0), At(11, 0), {});
    EXPECT_TRUE(found.empty());
    CClipFileDataProcess::DeleteByLSH(clip.LSH);
    CClipFileDataProcess::SelectByStreamLSH(found, At(10, 15), At(11, 0), 3);
    EXPECT_TRUE(found.empty());
}

TEST_F(FileTablesTest, Snapshots)
{
    tagSnapshotFileData shot;
    shot.StreamLSH = 4;
    shot.CreateTime = At(12, 0);
    shot.FileSize = 0xF0000000u;
    CopyToField(shot.FilePath, "/capture/x'y.jpg");
    CSnapshotFileDataProcess::InsertInto(shot);
    tagSnapshotFileData read;
    ASSERT_TRUE(CSnapshotFileDataProcess::SelectByLSH(read, shot.LSH));
    EXPECT_EQ(0xF0000000u, read.FileSize);
    EXPECT_STREQ("/capture/x'y.jpg", read.FilePath);
    std::vector<tagSnapshotFileData> found;
    CSnapshotFileDataProcess::SelectByStreamLSH(found, At(12, 0), At(12, 0), 4);
    EXPECT_EQ(1u, found.size());
    std::vector<unsigned> keys = {4};
    CSnapshotFileDataProcess::SelectByStreamLSHs(found, At(11, 0), At(13, 0), keys);
    EXPECT_EQ(1u, found.size());
    read.FileSize = 10;
    CSnapshotFileDataProcess::Update(read);
    CSnapshotFileDataProcess::SelectByLSH(read, shot.LSH);
    EXPECT_EQ(10u, read.FileSize);
    CSnapshotFileDataProcess::DeleteByLSH(shot.LSH);
    EXPECT_FALSE(CSnapshotFileDataProcess::SelectByLSH(read, shot.LSH));
    EXPECT_EQ(static_cast<uint32_t>(-1), read.LSH);
}
}  // namespace
