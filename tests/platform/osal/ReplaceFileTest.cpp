// Replacing a file: the old one survives every failure, nothing is left beside it, the new file
// gets the old mode (or the owner's only), and devices, pipes and folders are never replaced.
#include "ReplaceFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {
// Each test works in a new folder of its own, so Entries() counts only what that test made,
// including a temporary file left behind by a replacement.
class ReplaceFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "replace-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so m_dir is set from pattern only
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        // The fault outlives a single call, so it is switched off here too, for tests that an
        // assertion ended early.
        KxFile::SetReplaceWriteFaultForTest(-1, 0);
        fs::remove_all(m_dir);
    }
    std::string Path(const char* name) const { return m_dir + "/" + name; }
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static int Replace(const std::string& path, const std::string& text, KxFile::Mode mode = KxFile::Mode::KeepOld)
    {
        return KxFile::ReplaceContent(path, text.data(), text.size(), mode);
    }
    // Hidden files count as well; the iterator leaves out only "." and "..".
    size_t Entries() const { return size_t(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator())); }
    static unsigned ModeOf(const std::string& path)
    {
        struct stat st;
        // A failed stat gives 0, which matches none of the modes the tests expect.
        return stat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 07777) : 0u;
    }
    std::string m_dir;
};
}  // namespace

TEST_F(ReplaceFileTest, WritesNewAndReplacesOldKeepingItsMode)
{
    const std::string path = Path("a.xml");
    ASSERT_EQ(Replace(path, "first"), 0);
    EXPECT_EQ(Read(path), "first");
    // The group's read bit tells the cases apart: KeepOld has to preserve 0640, while OwnerOnly
    // below brings it to 0600.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(Replace(path, "second, longer"), 0);
    EXPECT_EQ(Read(path), "second, longer");
    EXPECT_EQ(ModeOf(path), 0640u);
    ASSERT_EQ(Replace(path, "third", KxFile::Mode::OwnerOnly), 0);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(Replace(Path("empty"), ""), 0);
    EXPECT_EQ(Read(Path("empty")), "");
    // a.xml and empty; three replacements of a.xml still leave one file.
    EXPECT_EQ(Entries(), 2u);
}

TEST_F(ReplaceFileTest, AFailedWriteKeepsTheOldFileAndLeavesNothingBeside)
{
    const std::string path = Path("backup.xml");
    ASSERT_EQ(Replace(path, "the good backup"), 0);
    const struct
    {
        const char* name;
        // How many bytes get through before the error: with 5, the write fails after 5 of the
        // 4096.
        int64_t allowed;
        int error;
    } rows[] = {
        {"disk_full_before_the_first_byte", 0, ENOSPC},
        {"disk_full_midway", 5, ENOSPC},
        {"quota", 3, EDQUOT},
        {"no_permission", 0, EACCES},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        KxFile::SetReplaceWriteFaultForTest(row.allowed, row.error);
        // The text is longer than every row's allowance, so the fault is met each time.
        EXPECT_EQ(Replace(path, std::string(4096, 'x')), row.error);
        KxFile::SetReplaceWriteFaultForTest(-1, 0);
        EXPECT_EQ(Read(path), "the good backup");
        EXPECT_EQ(Entries(), 1u);
    }
    // A new name that fails leaves no file.
    KxFile::SetReplaceWriteFaultForTest(2, ENOSPC);
    EXPECT_EQ(Replace(Path("new.xml"), "content"), ENOSPC);
    EXPECT_FALSE(fs::exists(Path("new.xml")));
    // Still backup.xml alone: the 2 bytes let through left nothing behind.
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(ReplaceFileTest, FoldersDevicesAndMissingFoldersAreRefused)
{
    fs::create_directory(Path("folder"));
    EXPECT_EQ(Replace(Path("folder"), "x"), EISDIR);
    EXPECT_EQ(Replace(Path("folder") + "/", "x"), EISDIR);
    EXPECT_EQ(Replace(Path("missing/file"), "x"), ENOENT);
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    // Opening a pipe for writing blocks until a reader comes, and there is none, so the refusal
    // has to come before such an open.
    EXPECT_EQ(Replace(Path("pipe"), "x"), EINVAL);
    EXPECT_TRUE(fs::is_fifo(Path("pipe")));
    // Not every platform has this device.
    if (fs::exists("/dev/full"))
    {
        EXPECT_EQ(Replace("/dev/full", "x"), EINVAL);
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}
