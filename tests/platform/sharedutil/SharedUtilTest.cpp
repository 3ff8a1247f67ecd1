/*
 * Maps network shares onto local folders, with a folder tree under the program directory standing
 * in for the network. The fixture builds one share, holding a probe file, and an area for the
 * target folders, then points the library at the share root. The tests map, query and cancel
 * against these, using GetLocalDriveSpace to tell a live mapping (0) from a folder that is not a
 * drive (-1). Refused mappings must leave their target a plain folder. The text checks for servers
 * and paths need neither the folders nor the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SharedUtil.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {
class SharedUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = KestrelTest::ProgramDir() + "/shares/";
        m_mount = KestrelTest::ProgramDir() + "/mnt/";
        fs::create_directories(m_root + "127.0.0.1/nas/disk1");
        fs::create_directories(m_mount);
        KestrelTest::WriteFile(m_root + "127.0.0.1/nas/disk1/probe.txt", "probe");
        SharedUtil_SetShareRoot(m_root);
    }

    // Gives a target folder with a trailing slash. It may exist already, as create_directories
    // accepts that, and whatever it holds then stays.
    std::string Folder(const std::string& name)
    {
        const std::string path = m_mount + name + "/";
        fs::create_directories(path);
        return path;
    }

    std::string m_root;
    std::string m_mount;
};

TEST_F(SharedUtilTest, MappedFolderIsLiveAndShowsTheShare)
{
    const std::string z = Folder("Z");
    // An existing folder is not enough: before the mapping it does not count as a drive.
    EXPECT_EQ(GetLocalDriveSpace(z.c_str(), nullptr, nullptr), -1);
    ASSERT_EQ(MapNetworkDriveToLocal(10, "127.0.0.1", "nas/disk1", z.c_str(), "nas_peer", "nas_peer"), 0);
    uint64_t total = 0;
    uint64_t free = 0;
    EXPECT_EQ(GetLocalDriveSpace(z.c_str(), &total, &free), 0);
    EXPECT_GT(total, 0u);
    // The file was written under the share root only, so reading it here goes through the mapping.
    EXPECT_EQ(KestrelTest::ReadFile(z + "probe.txt"), "probe");
    // A second mapping onto the same folder is refused.
    EXPECT_EQ(MapNetworkDriveToLocal(10, "127.0.0.1", "nas/disk1", z.c_str(), "nas_peer", "nas_peer"),
              SHARED_UTIL_FOLDER_ERROR);

    ASSERT_EQ(MapCancelLocalTarget(z.c_str(), 1), 0);
    EXPECT_EQ(GetLocalDriveSpace(z.c_str(), nullptr, nullptr), -1);
    EXPECT_TRUE(fs::is_directory(z));
    // The path is given without its trailing slash, because with one the system would follow a
    // link and report on its target.
    EXPECT_FALSE(fs::is_symlink(m_mount + "Z"));
    EXPECT_TRUE(fs::is_empty(z));
    EXPECT_TRUE(fs::exists(m_root + "127.0.0.1/nas/disk1/probe.txt"));  // the share keeps its files
}

TEST_F(SharedUtilTest, PlainLeftOverOrMissingFoldersAreNotDrives)
{
    const std::string left = Folder("Y");
    EXPECT_EQ(GetLocalDriveSpace(left.c_str(), nullptr, nullptr), -1);
    // A missing folder and a plain file give the same -1 as an unmapped folder; callers cannot
    // tell them apart by the result.
    EXPECT_EQ(GetLocalDriveSpace((m_mount + "missing/").c_str(), nullptr, nullptr), -1);
    KestrelTest::WriteFile(m_mount + "file", "x");
    EXPECT_EQ(GetLocalDriveSpace((m_mount + "file").c_str(), nullptr, nullptr), -1);
    EXPECT_EQ(GetLocalDriveSpace(nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(GetLocalDriveSpace("/", nullptr, nullptr), 0);  // a mounted drive
}

TEST_F(SharedUtilTest, RefusedMappingsLeaveTheFolderAsItWas)
{
    struct Case
    {
        const char* name;
        const char* server;
        const char* path;
        const char* user;
        int error;
    };
    const Case cases[] = {
        {"no_server", "", "nas/disk1", "nas_peer", SHARED_UTIL_PARAM_ERROR},
        {"server_with_slash_text", "127.0.0.1;rm", "nas/disk1", "nas_peer", SHARED_UTIL_PARAM_ERROR},
        {"path_climbs_out", "127.0.0.1", "nas/../../etc", "nas_peer", SHARED_UTIL_PARAM_ERROR},
        {"path_with_control", "127.0.0.1", "nas/\ndisk1", "nas_peer", SHARED_UTIL_PARAM_ERROR},
        {"unknown_share", "127.0.0.1", "nas/disk9", "nas_peer", SHARED_UTIL_SHARE_NOT_FOUND},
        {"empty_user", "127.0.0.1", "nas/disk1", "", SHARED_UTIL_ACCOUNT_ERROR},
    };
    // All cases share one folder, so a mapping left behind by one of them would show in the checks
    // that follow.
    const std::string x = Folder("X");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MapNetworkDriveToLocal(10, c.server, c.path, x.c_str(), c.user, "pw"), c.error);
        // The returned code and the stored last error have to agree for every refusal.
        EXPECT_EQ(SharedUtil_GetLastError(), c.error);
        EXPECT_TRUE(fs::is_directory(x));
        EXPECT_FALSE(fs::is_symlink(m_mount + "X"));
    }
    KestrelTest::WriteFile(x + "busy", "x");
    // Server, path and account are those of the mapping that works elsewhere, so only the file in
    // the folder can cause the refusal.
    EXPECT_EQ(MapNetworkDriveToLocal(10, "127.0.0.1", "nas/disk1", x.c_str(), "nas_peer", "nas_peer"),
              SHARED_UTIL_FOLDER_ERROR);  // not empty
    // A missing target is refused and not created on the way.
    EXPECT_EQ(MapNetworkDriveToLocal(10, "127.0.0.1", "nas/disk1", (m_mount + "none/").c_str(), "u", "p"),
              SHARED_UTIL_FOLDER_ERROR);  // missing
}

TEST(SharedUtilTexts, ServerAndPathChecks)
{
    EXPECT_TRUE(SharedUtil_IsValidServer("127.0.0.1"));
    EXPECT_TRUE(SharedUtil_IsValidServer("nas-1.local"));
    EXPECT_TRUE(SharedUtil_IsValidServer("[::1]"));
    // A dash is fine inside a name, as in "nas-1.local", but not at its start.
    EXPECT_FALSE(SharedUtil_IsValidServer("-o"));
    EXPECT_FALSE(SharedUtil_IsValidServer("a b"));
    EXPECT_FALSE(SharedUtil_IsValidServer("a/b"));
    EXPECT_FALSE(SharedUtil_IsValidServer("$(id)"));
    EXPECT_TRUE(SharedUtil_IsValidSharePath("nas/disk1"));
    // One slash at either end and a blank within a part are allowed; an empty part in the middle,
    // as in "a//b", is not.
    EXPECT_TRUE(SharedUtil_IsValidSharePath("/nas/disk 1/"));
    EXPECT_FALSE(SharedUtil_IsValidSharePath(""));
    EXPECT_FALSE(SharedUtil_IsValidSharePath(".."));
    EXPECT_FALSE(SharedUtil_IsValidSharePath("a/./b"));
    EXPECT_FALSE(SharedUtil_IsValidSharePath("a//b"));
    EXPECT_FALSE(SharedUtil_IsValidSharePath("a\\b"));
}
}  // namespace
