/*
 * Tests the free-space checks for snapshots and videos, and the queries for media folders and
 * picture quality. The fixture replaces the system's space query with one that answers from
 * m_total, m_free and m_fail and records each path in m_asked, so a test picks the disk's state
 * and sees which volume was measured. The checks answer 0 for enough space, 2 for too little and 3
 * when the query fails. One test puts the real query back and measures the machine itself.
 */
#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DiskSpace.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "TextConvert.h"
#include "UiCoreFixture.h"

namespace {
using namespace Kestrel;

// The ULL factors keep the products in 64 bits: 5 * kGiB is 5368709120, more than 32 bits can
// hold.
const uint64_t kMiB = 1024ULL * 1024ULL;
const uint64_t kGiB = 1024ULL * kMiB;

// The longest mount point of the mount table that holds the path (an independent reading).
std::string MountPointOf(const std::string& path)
{
    char resolved[PATH_MAX];
    // The mount table lists real paths, so links are resolved first. realpath fails for a path
    // that does not exist, and the text is then used as given.
    const std::string real = realpath(path.c_str(), resolved) != nullptr ? resolved : path;
    std::ifstream table("/proc/self/mountinfo");
    std::string line;
    std::string best = "/";
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint;
        fields >> id >> parent >> device >> root >> mountPoint;
        // A prefix counts only when it ends at a folder boundary: "/proc" holds "/proc/self" but
        // not "/process". The root is exempt, because its own slash is already the boundary.
        const bool holds = real == mountPoint || (real.compare(0, mountPoint.size(), mountPoint) == 0 &&
                                                  (mountPoint == "/" || real[mountPoint.size()] == '/'));
        if (holds && mountPoint.size() > best.size())
        {
            best = mountPoint;
        }
    }
    return best;
}

// The space source the checks reach, replaced: a fixed answer, and every path it was asked.
class DiskSpaceTest : public KestrelUiTest::CCoreTest
{
protected:
    void SetUp() override
    {
        KestrelUiTest::CCoreTest::SetUp();
        DiskSpace::SetSpaceQuery([this](const char* path, uint64_t* total, uint64_t* free) {
            // Recorded before the failure branch, so failing queries are listed too.
            m_asked.push_back(path);
            if (m_fail)
            {
                return -1;
            }
            *total = m_total;
            *free = m_free;
            return 0;
        });
    }
    void TearDown() override
    {
        // An empty query brings the real one back. The replacement captures this, so it must not
        // outlive the fixture.
        DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
        KestrelUiTest::CCoreTest::TearDown();
    }
    static CSystemCfg* Settings() { return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(); }
    static QString Q(const std::string& text) { return QString::fromStdString(text); }

    std::vector<std::string> m_asked;
    bool m_fail = false;
    uint64_t m_total = 500 * kGiB;
    uint64_t m_free = 0;
};

TEST_F(DiskSpaceTest, ThresholdsCountEveryByte)
{
    // The limits are 512 MiB for a snapshot and 2 GiB for a video, each tried one byte below and
    // exactly. The 5 GiB row catches a cut to 32 bits: that would leave 1 GiB and turn the video
    // answer into 2.
    const struct
    {
        const char* name;
        uint64_t free;
        int snapshot;
        int video;
    } rows[] = {
        {"nothing_free", 0, 2, 2},
        {"snapshot_one_byte_short", 512 * kMiB - 1, 2, 2},
        {"snapshot_exactly", 512 * kMiB, 0, 2},
        {"one_gib", kGiB, 0, 2},
        {"video_one_byte_short", 2 * kGiB - 1, 0, 2},
        {"video_exactly", 2 * kGiB, 0, 0},
        {"beyond_32_bits", 5 * kGiB, 0, 0},
    };
    const QString folder = Q(KestrelTest::ProgramDir());
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_free = row.free;
        EXPECT_EQ(CheckSnapshotSpace(folder), row.snapshot);
        EXPECT_EQ(CheckVedioSpace(folder), row.video);
        EXPECT_EQ(CheckSnapshotSpace(QString()), row.snapshot) << "the configured folder";
        EXPECT_EQ(CheckVedioSpace(QString()), row.video);
        EXPECT_EQ(CheckHDSpace(folder, row.free), 0) << "equal is enough";
        EXPECT_EQ(CheckHDSpace(folder, row.free + 1), 2);
        unsigned long long total = 0;
        unsigned long long free = 0;
        ASSERT_TRUE(GetHDSpace(folder, total, free));
        EXPECT_EQ(total, m_total);
        EXPECT_EQ(free, row.free);
    }
}

TEST_F(DiskSpaceTest, AFailingQueryAnswersThreeAndLeavesTheOutputs)
{
    m_fail = true;
    EXPECT_EQ(CheckSnapshotSpace(QString()), 3);
    EXPECT_EQ(CheckVedioSpace(Q(KestrelTest::ProgramDir())), 3);
    EXPECT_EQ(CheckHDSpace(QStringLiteral("/"), 0), 3) << "even when nothing is needed";
    // Two different start values show that a failed query neither writes nor swaps the outputs.
    unsigned long long total = 11;
    unsigned long long free = 12;
    EXPECT_FALSE(GetHDSpace(Q(KestrelTest::ProgramDir()), total, free));
    EXPECT_EQ(total, 11u);
    EXPECT_EQ(free, 12u);
}

TEST_F(DiskSpaceTest, EachFolderIsMeasuredOnItsOwnVolume)
{
    m_free = 4 * kGiB;
    const std::string program = KestrelTest::ProgramDir();
    const std::string programVolume = MountPointOf(program);
    const std::string proc = MountPointOf("/proc/self");
    // The rows that expect "/proc" rest on this, so the test stops here if it does not hold.
    ASSERT_EQ(proc, "/proc") << "procfs is a mount of its own";
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof(cwd)), nullptr);
    // The two configured folders are put on different volumes, so the empty-text calls at the end
    // show which setting each check used.
    ASSERT_TRUE(Settings()->SetCaptureFile(program + "/Shots/"));
    ASSERT_TRUE(Settings()->SetVideoFile("/proc/kestrel-no-such-folder/Video"));
    // Folders that do not exist are measured on the volume where they would be created. Surplus
    // ".." steps stay at the root, so the climbing row works from any program folder that is no
    // deeper than the number of steps.
    const struct
    {
        const char* name;
        std::string folder;
        std::string volume;
    } rows[] = {
        {"program_folder", program, programVolume},
        {"missing_folder_under_it", program + "/no/such/folder/", programVolume},
        {"another_volume", "/proc/self", "/proc"},
        {"missing_folder_on_another_volume", "/proc/kestrel-no-such-folder/x/", "/proc"},
        {"relative_from_the_program_folder", "File/Capture", programVolume},
        {"climbing_out_with_dots", program + "/../../../../../../../../../../proc/kestrel-none", "/proc"},
        {"root", "/", "/"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_asked.clear();
        EXPECT_EQ(CheckSnapshotSpace(Q(row.folder)), 0);
        unsigned long long total = 0;
        unsigned long long free = 0;
        EXPECT_TRUE(GetHDSpace(Q(row.folder), total, free));
        // Two calls, two entries: each check asks exactly once, and with the mount point instead
        // of the folder.
        EXPECT_EQ(m_asked, (std::vector<std::string>{row.volume, row.volume}));
    }
    // Empty texts mean the configured folders.
    m_asked.clear();
    EXPECT_EQ(CheckSnapshotSpace(QString()), 0);
    EXPECT_EQ(CheckVedioSpace(QString()), 0);
    EXPECT_EQ(m_asked, (std::vector<std::string>{programVolume, "/proc"}));
    char after[PATH_MAX];
    ASSERT_NE(getcwd(after, sizeof(after)), nullptr);
    EXPECT_STREQ(after, cwd) << "the working folder is never changed";
}

TEST_F(DiskSpaceTest, TheSharedUtilityMeasuresTheVolumeItIsHanded)
{
    DiskSpace::SetSpaceQuery(DiskSpace::SpaceQuery());
    unsigned long long total = 0;
    unsigned long long free = 0;
    // A folder below a mount point: the library alone would refuse it.
    ASSERT_TRUE(GetHDSpace(Q(KestrelTest::ProgramDir() + "/not/made/yet"), total, free));
    EXPECT_GT(total, 0u);
    EXPECT_LE(free, total);
    // The machine's real free space is unknown, so 0 and 2 both pass; only a failed query is ruled
    // out.
    EXPECT_NE(CheckSnapshotSpace(Q(KestrelTest::ProgramDir())), 3);
}

TEST_F(DiskSpaceTest, MediaFoldersAndSettingQueries)
{
    ASSERT_TRUE(Settings()->SetCaptureFile("/srv/Kestrel/Capture/"));
    ASSERT_TRUE(Settings()->SetVideoFile("/srv/Kestrel/Video/"));
    EXPECT_EQ(GetSnapshotPicPath(), QStringLiteral("/srv/Kestrel/Capture/"));
    EXPECT_EQ(GetRecordPath(), QStringLiteral("/srv/Kestrel/Video/"));
    // Only 0 means best quality. Going back to 0 at the end shows that the answer follows the
    // setting each time.
    for (int quality : {0, 1, 2, 0})
    {
        Settings()->SetPicQuality(quality);
        EXPECT_EQ(IsBestPictureQuality(), quality == 0) << quality;
    }
    Settings()->SetIsEnableToolBar(true);
    EXPECT_FALSE(IsShowPlayWndToolsBar()) << "whatever the settings say";
}
}  // namespace
