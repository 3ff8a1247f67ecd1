/*
 * Tests how the file manager registers, finds and deletes clip and snapshot records, checking both
 * the database rows and the files on disk. The fixture brings up the database and the system
 * configuration, takes the video and capture folders from that configuration and adds a third
 * folder outside them. Its helpers write a small file and register it, and the tests then compare
 * returned keys, row counts, files left on disk and the last error code. Deletion is the main
 * subject: which of row, file and thumbnail go, and which stay when the file is missing, cannot be
 * removed or lies outside the configured folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "Error.h"
#include "FileMgr.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

namespace fs = std::filesystem;

// The key of a record that was not stored. The searches also take it as a group number that
// matches nothing.
const unsigned kNone = static_cast<unsigned>(-1);

// The manager reports full error codes that carry module and source, so a bare number such as
// s_uClipDeleteError has to be wrapped the same way before the two can be compared.
uint64_t Code(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, number);
}

class FileMgrTest : public KestrelTest::DbTest
{
protected:
    void SetUp() override
    {
        KestrelTest::DbTest::SetUp();
        // The folder paths below are read from the configuration, so it has to be initialised
        // first.
        CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
        m_video = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetVideoFile();
        m_capture = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg()->GetCaptureFile();
        m_outside = KestrelTest::ProgramDir() + "/outside/";
        for (const std::string& folder : {m_video, m_capture, m_outside})
        {
            fs::create_directories(folder);
        }
        // Stands in for the group manager: group 4 holds streams 40 and 41, and any other number
        // is reported as unknown. Stream 50, used in the search test, therefore belongs to no
        // group.
        m_mgr.SetGroupStreamsLookup([](unsigned group, std::vector<unsigned>& streams) {
            if (group != 4)
            {
                return false;
            }
            streams = {40, 41};
            return true;
        });
    }
    void TearDown() override
    {
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        // The cases of a program share its folder: the next one finds the folders empty.
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the teardown. A link
        // inside a folder is removed as a link, without following it to its target.
        for (const std::string& folder : {m_video, m_capture, m_outside})
        {
            fs::remove_all(folder, ignored);
        }
    }

    // A clip file with its thumbnail.
    tagClipFileData AddClip(const std::string& path, unsigned stream = 40, long created = 1000, long start = 900,
                            long stop = 1100)
    {
        KestrelTest::WriteFile(path, "clip");
        const std::string thumbnail = FileMgrTest::Thumbnail(path);
        // ThumbnailPath gives an empty string for names that are not clips. No picture is written
        // then, and the record gets an empty picture name.
        if (!thumbnail.empty())
        {
            KestrelTest::WriteFile(thumbnail, "jpg");
        }
        // The final 4 is the size of the text "clip" written above.
        return m_mgr.AddClipFile(7, stream, tagClipFileData::RECORDED_CLIP, created, fs::path(path).filename(),
                                 fs::path(thumbnail).filename(), path, start, stop, 4);
    }

    tagSnapshotFileData AddSnapshot(const std::string& path, unsigned stream = 40, long created = 1000)
    {
        // Whatever already stands at the path is kept, which lets a test put a folder there before
        // registering it as a snapshot.
        if (!fs::exists(path))
        {
            KestrelTest::WriteFile(path, "jpg");
        }
        return m_mgr.AddSnapshotFile(7, stream, created, fs::path(path).filename(), path, 3);
    }

    static std::string Thumbnail(const std::string& path) { return CFileMgr::ThumbnailPath(path); }
    static int ClipRows() { return KestrelTest::CountRows("TInfo_ClipFile"); }
    static int SnapshotRows() { return KestrelTest::CountRows("TInfo_SnapshotFile"); }

    CFileMgr m_mgr;
    std::string m_video;
    std::string m_capture;
    std::string m_outside;
};

TEST_F(FileMgrTest, RegisteredFilesAreFoundByKeyCameraEntryAndGroup)
{
    // Created at 1200 but recorded from 900 to 1100, so a search by creation time and one by
    // recorded span give different answers for the same window.
    const tagClipFileData clip = AddClip(m_video + "a.mp4", 40, 1200, 900, 1100);
    AddClip(m_video + "b.mp4", 41, 5000, 5000, 5100);
    AddClip(m_video + "c.mp4", 50, 1000, 900, 1100);
    ASSERT_NE(kNone, clip.LSH);
    tagClipFileData read;
    ASSERT_TRUE(m_mgr.FindClipFileByLSH(read, clip.LSH));
    EXPECT_EQ(m_video + "a.mp4", read.FilePath);
    EXPECT_STREQ("a.jpg", read.Picture);
    EXPECT_FALSE(m_mgr.FindClipFileByLSH(read, clip.LSH + 100));

    std::vector<tagClipFileData> clips(2);
    // The vector starts with two blank elements and ends with one, so a search replaces its
    // content and does not append. The clip of stream 50 has the same span and is left out by its
    // stream.
    m_mgr.FindClipFilesByStream(clips, 950, 1050, 40);
    EXPECT_EQ(1u, clips.size()) << "the window lies inside the recorded span";
    m_mgr.FindClipFilesByGroup(clips, 950, 1050, 4);
    EXPECT_TRUE(clips.empty()) << "the group search goes by creation time";
    // Both ends count: the clip created at exactly 5000 is found along with the one at 1200. The
    // clip of stream 50, created at 1000, is in the window but not in the group.
    m_mgr.FindClipFilesByGroup(clips, 1000, 5000, 4);
    EXPECT_EQ(2u, clips.size());
    // The vector still holds two clips here, so a search without a usable group must empty it too.
    m_mgr.FindClipFilesByGroup(clips, 0, 9000, kNone);
    EXPECT_TRUE(clips.empty());
    m_mgr.FindClipFilesByGroup(clips, 0, 9000, 9);
    EXPECT_TRUE(clips.empty());

    const tagSnapshotFileData shot = AddSnapshot(m_capture + "s.jpg", 41, 2000);
    AddSnapshot(m_capture + "t.jpg", 50, 2000);
    tagSnapshotFileData readShot;
    ASSERT_TRUE(m_mgr.FindSnapshotFileByLSH(readShot, shot.LSH));
    EXPECT_EQ(3u, readShot.FileSize);
    std::vector<tagSnapshotFileData> shots;
    // A window whose start and end are equal still finds a snapshot created at that very moment.
    m_mgr.FindSnapshotFilesByStream(shots, 2000, 2000, 41);
    EXPECT_EQ(1u, shots.size());
    m_mgr.FindSnapshotFilesByGroup(shots, 0, 9000, 4);
    EXPECT_EQ(1u, shots.size());
    m_mgr.FindSnapshotFilesByGroup(shots, 0, 9000, kNone);
    EXPECT_TRUE(shots.empty());
}

// A record keeps a path of 256 bytes whole; a longer one would be cut to a path naming no file,
// so the file is not registered at all.
TEST_F(FileMgrTest, TextsLongerThanTheirFieldsAreRefusedNotCut)
{
    // One slash, 251 letters and the four characters of ".mp4" make 256; the next path is one
    // longer.
    const std::string fits = "/" + std::string(251, 'p') + ".mp4";
    const std::string over = "/" + std::string(252, 'p') + ".mp4";
    ASSERT_EQ(fits.size(), 256u);
    // One text at a time is too long, so a refusal can be traced to that field. None of these
    // files exists on disk: registering a record does not depend on it.
    struct
    {
        const char* name;
        std::string fileName;
        std::string picture;
        std::string path;
        bool stored;
    } rows[] = {
        {"path_of_256_bytes", "a.mp4", "a.jpg", fits, true},
        {"path_of_257_bytes", "a.mp4", "a.jpg", over, false},
        {"name_of_257_bytes", std::string(257, 'n'), "a.jpg", "/v/a.mp4", false},
        {"picture_of_257_bytes", "a.mp4", std::string(257, 'j'), "/v/a.mp4", false},
    };
    for (const auto& row : rows)
    {
        // Cleared before each call, so that a code left by the previous row cannot pass for this
        // one's.
        m_mgr.SetLastErrorCode(0);
        const int clipsBefore = ClipRows();
        const tagClipFileData clip = m_mgr.AddClipFile(7, 40, tagClipFileData::DOWNLOADED_FILE, 1000, row.fileName,
                                                       row.picture, row.path, 900, 1100, 4);
        EXPECT_EQ(ClipRows(), clipsBefore + (row.stored ? 1 : 0)) << row.name;
        if (row.stored)
        {
            tagClipFileData read;
            ASSERT_TRUE(m_mgr.FindClipFileByLSH(read, clip.LSH)) << row.name;
            EXPECT_EQ(std::string(read.FilePath), row.path) << row.name;
            EXPECT_EQ(m_mgr.GetLastErrorCode(), 0u) << row.name;
        }
        else
        {
            EXPECT_EQ(clip.LSH, kNone) << row.name;
            EXPECT_EQ(m_mgr.GetLastErrorCode(), Code(CFileMgr::s_uPathTooLongError)) << row.name;
        }

        if (row.picture.size() > 256)
        {
            // The row's other texts all fit, so its snapshot would be stored and the expectations
            // below would not hold.
            continue;  // a snapshot has no picture name
        }
        m_mgr.SetLastErrorCode(0);
        const int shotsBefore = SnapshotRows();
        const tagSnapshotFileData shot = m_mgr.AddSnapshotFile(7, 40, 1000, row.fileName, row.path, 3);
        EXPECT_EQ(SnapshotRows(), shotsBefore + (row.stored ? 1 : 0)) << row.name;
        EXPECT_EQ(shot.LSH == kNone, !row.stored) << row.name;
        EXPECT_EQ(m_mgr.GetLastErrorCode(), row.stored ? 0u : Code(CFileMgr::s_uPathTooLongError)) << row.name;
    }
}

TEST_F(FileMgrTest, DeletingAClipTakesItsFileAndThumbnail)
{
    const tagClipFileData clip = AddClip(m_video + "a.mp4");
    EXPECT_TRUE(m_mgr.DelClipFile(clip.LSH, true));
    EXPECT_FALSE(KestrelTest::FileExists(m_video + "a.mp4"));
    EXPECT_FALSE(KestrelTest::FileExists(m_video + "a.jpg"));
    EXPECT_EQ(0, ClipRows());
    // The key is used a second time, after its row has gone.
    EXPECT_TRUE(m_mgr.DelClipFile(clip.LSH, true)) << "a missing row is no failure";

    const tagClipFileData kept = AddClip(m_video + "k.mp4");
    // With false as the second argument the row goes and the file stays.
    EXPECT_TRUE(m_mgr.DelClipFile(kept.LSH, false));
    EXPECT_TRUE(KestrelTest::FileExists(m_video + "k.mp4"));
    EXPECT_EQ(0, ClipRows());
}

TEST_F(FileMgrTest, ClipRemovedByHandCountsAsDeletedByKeyButNotByPath)
{
    const tagClipFileData clip = AddClip(m_video + "a.mp4");
    fs::remove(m_video + "a.mp4");
    // By key, a clip file that is already missing counts as deleted, and the thumbnail left behind
    // is still removed.
    EXPECT_TRUE(m_mgr.DelClipFile(clip.LSH, true));
    EXPECT_FALSE(KestrelTest::FileExists(m_video + "a.jpg"));
    EXPECT_EQ(0, ClipRows());

    // Registered twice under one path, which gives two rows; the count of 0 below shows that
    // deleting by path takes both.
    AddClip(m_video + "b.mp4");
    AddClip(m_video + "b.mp4");
    fs::remove(m_video + "b.mp4");
    // By path, the missing file makes the call return false and sets the error, yet the rows and
    // the thumbnail are gone afterwards.
    EXPECT_FALSE(m_mgr.DelClipFileByPath(m_video + "b.mp4", true));
    EXPECT_EQ(Code(CFileMgr::s_uClipDeleteError), m_mgr.GetLastErrorCode());
    EXPECT_EQ(0, ClipRows());
    EXPECT_FALSE(KestrelTest::FileExists(m_video + "b.jpg"));
    // An empty path is refused even when no file is to be deleted.
    EXPECT_FALSE(m_mgr.DelClipFileByPath("", false));
}

TEST_F(FileMgrTest, SnapshotRowStaysWhileItsFileCannotGo)
{
    fs::create_directories(m_capture + "busy.jpg");  // a folder: unlinking it fails
    const tagSnapshotFileData shot = AddSnapshot(m_capture + "busy.jpg");
    EXPECT_FALSE(m_mgr.DelSnapshotFile(shot.LSH, true));
    EXPECT_EQ(Code(CFileMgr::s_uSnapshotDeleteError), m_mgr.GetLastErrorCode());
    // The row outlives the failed delete, so the record of a file still on disk is not lost.
    EXPECT_EQ(1, SnapshotRows());

    const tagSnapshotFileData gone = AddSnapshot(m_capture + "s.jpg");
    EXPECT_TRUE(m_mgr.DelSnapshotFile(gone.LSH, true));
    EXPECT_FALSE(KestrelTest::FileExists(m_capture + "s.jpg"));
    // The one row left is that of the busy folder; the same holds for the count at the end.
    EXPECT_EQ(1, SnapshotRows());

    // A file removed by hand: its row goes.
    const tagSnapshotFileData byHand = AddSnapshot(m_capture + "h.jpg");
    fs::remove(m_capture + "h.jpg");
    EXPECT_TRUE(m_mgr.DelSnapshotFile(byHand.LSH, true));
    EXPECT_EQ(1, SnapshotRows());
}

struct OutsideCase
{
    const char* name;
    // The last three rows of the suite spell the same file in different ways, so the text of the
    // path alone does not tell where it leads.
    const char* path;  // below the program folder
};

// Googletest finds this overload by the argument's type and prints the row's name in its messages
// instead of the raw bytes.
void PrintTo(const OutsideCase& row, std::ostream* out)
{
    *out << row.name;
}

// FileMgrTest is already a googletest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class OutsideFileTest : public FileMgrTest, public ::testing::WithParamInterface<OutsideCase>
{
};

TEST_P(OutsideFileTest, DeleteIsRefusedAndTheRowAndFileStay)
{
    // Makes File/video/link lead to the outside folder. The parameter paths count on the video
    // folder being File/video below the program folder.
    fs::create_symlink(m_outside, m_video + "link");
    const std::string path = KestrelTest::ProgramDir() + "/" + GetParam().path;
    const std::string target = m_outside + "x.mp4";
    KestrelTest::WriteFile(target, "clip");
    KestrelTest::WriteFile(m_outside + "x.jpg", "jpg");
    // Registering a path outside the folders succeeds; the refusal comes at deletion, and only
    // when the file is to go as well.
    const tagClipFileData clip =
        m_mgr.AddClipFile(7, 40, tagClipFileData::DOWNLOADED_FILE, 1000, "x.mp4", "x.jpg", path, 900, 1100, 4);
    const tagSnapshotFileData shot = m_mgr.AddSnapshotFile(7, 40, 1000, "x.mp4", path, 4);

    EXPECT_FALSE(m_mgr.DelClipFile(clip.LSH, true));
    EXPECT_EQ(Code(CFileMgr::s_uClipDeleteError), m_mgr.GetLastErrorCode());
    EXPECT_FALSE(m_mgr.DelClipFileByPath(path, true));
    EXPECT_EQ(1, ClipRows());
    EXPECT_FALSE(m_mgr.DelSnapshotFile(shot.LSH, true));
    EXPECT_EQ(Code(CFileMgr::s_uSnapshotDeleteError), m_mgr.GetLastErrorCode());
    EXPECT_EQ(1, SnapshotRows());
    // All three paths lead to this one file, so it has to survive three refused deletes, and so
    // does the picture beside it.
    EXPECT_TRUE(KestrelTest::FileExists(target));
    EXPECT_TRUE(KestrelTest::FileExists(m_outside + "x.jpg"));

    EXPECT_TRUE(m_mgr.DelClipFileByPath(path, false)) << "the row alone may go";
    EXPECT_EQ(0, ClipRows());
    EXPECT_TRUE(KestrelTest::FileExists(target));
}

// The last argument turns the row names into test names, which may hold only letters, digits and
// underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Files, OutsideFileTest,
    ::testing::Values(OutsideCase{"plain_outside_path", "outside/x.mp4"},
                      OutsideCase{"dot_dot_out_of_the_video_folder", "File/video/../../outside/x.mp4"},
                      OutsideCase{"link_inside_to_outside", "File/video/link/x.mp4"}),
    [](const ::testing::TestParamInfo<OutsideCase>& info) { return std::string(info.param.name); });

TEST_F(FileMgrTest, ThumbnailPathOnlyForClipNames)
{
    EXPECT_EQ("/v/a.jpg", CFileMgr::ThumbnailPath("/v/a.mp4"));
    // The extension is matched without regard to case, and the result ends in a lower-case ".jpg"
    // either way.
    EXPECT_EQ("/v/a.jpg", CFileMgr::ThumbnailPath("/v/a.MP4"));
    EXPECT_EQ("", CFileMgr::ThumbnailPath("/v/a.avi"));
    EXPECT_EQ("", CFileMgr::ThumbnailPath("/v/a.jpg"));
    // A name with nothing before the extension has no thumbnail, nor does one without a dot.
    EXPECT_EQ("", CFileMgr::ThumbnailPath("/v/.mp4"));
    EXPECT_EQ("", CFileMgr::ThumbnailPath("mp4"));

    // A clip of another kind is deleted without touching a picture beside it.
    KestrelTest::WriteFile(m_video + "a.avi", "clip");
    KestrelTest::WriteFile(m_video + "a.jpg", "jpg");
    const tagClipFileData clip =
        m_mgr.AddClipFile(7, 40, tagClipFileData::RECORDED_CLIP, 1000, "a.avi", "", m_video + "a.avi", 0, 1, 4);
    // ThumbnailPath is empty for an .avi, so the delete has no picture to look for and a.jpg stays
    // although it shares the name.
    EXPECT_TRUE(m_mgr.DelClipFile(clip.LSH, true));
    EXPECT_FALSE(KestrelTest::FileExists(m_video + "a.avi"));
    EXPECT_TRUE(KestrelTest::FileExists(m_video + "a.jpg"));
}
}  // namespace
