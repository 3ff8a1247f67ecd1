#include "CoreHelper.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "StringResource.h"
#include "TestSupport.h"

namespace Kestrel {
namespace {
namespace fs = std::filesystem;

struct TimeCase
{
    const char* text;
    bool valid;
};

void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class IsStrTimeValidTest : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(IsStrTimeValidTest, Table)
{
    EXPECT_EQ(IsStrTimeValid(GetParam().text), GetParam().valid) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Cases, IsStrTimeValidTest,
                         ::testing::Values(TimeCase{"23:59:59", true}, TimeCase{"1:2:3", true},
                                           TimeCase{"00:00:00", true}, TimeCase{"24:00:00", false},
                                           TimeCase{"12:60:00", false}, TimeCase{"12:00:60", false},
                                           TimeCase{"123:00:00", false}, TimeCase{"12:00", false},
                                           TimeCase{"12:00:00:00", false}, TimeCase{"12:0a:00", false},
                                           TimeCase{"", false}, TimeCase{"12::00", false}, TimeCase{"12:00:00 ", false},
                                           TimeCase{"-1:00:00", false}));

struct IpCase
{
    const char* text;
    bool valid;
    uint32_t value;
};

void PrintTo(const IpCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class CheckIPStrTest : public ::testing::TestWithParam<IpCase>
{
};

TEST_P(CheckIPStrTest, Table)
{
    uint32_t value = 12345;
    EXPECT_EQ(checkIPStr(GetParam().text, value), GetParam().valid) << '"' << GetParam().text << '"';
    EXPECT_EQ(value, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckIPStrTest,
                         ::testing::Values(IpCase{"192.168.1.64", true, 3232235840u}, IpCase{"192.168.1", false, 0},
                                           IpCase{"192.168.1.256", false, 0}, IpCase{"", true, 0},
                                           IpCase{"0.0.0.0", true, 0}, IpCase{"255.255.255.255", true, 0xFFFFFFFFu},
                                           IpCase{"1.2.3.4.5", false, 0}, IpCase{"1..2.3", false, 0},
                                           IpCase{"1.2.3.", false, 0}, IpCase{".1.2.3", false, 0},
                                           IpCase{"0001.2.3.4", false, 0}, IpCase{"1.2.3.4a", false, 0},
                                           IpCase{"-1.2.3.4", false, 0}, IpCase{" 10. 0.0.1 ", true, 0x0A000001u},
                                           IpCase{"10 .0.0.1", false, 0}, IpCase{"1 2.0.0.1", false, 0}));

class FolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = KestrelTest::ProgramDir() + "/folders";
        fs::create_directories(m_root);
        ASSERT_EQ(chdir(m_root.c_str()), 0);
    }
    std::string P(const std::string& name) const { return m_root + "/" + name; }
    std::string m_root;
};

TEST_F(FolderTest, MakeFullPathDirCreatesEveryLevelBeforeASeparator)
{
    MakeFullPathDir("a/b/c");
    EXPECT_TRUE(fs::is_directory("a"));
    EXPECT_TRUE(fs::is_directory("a/b"));
    EXPECT_FALSE(fs::exists("a/b/c"));
    MakeFullPathDir("a/b/c/");
    EXPECT_TRUE(fs::is_directory("a/b/c"));

    std::string deep = m_root + "/x/y/z/";  // absolute, existing levels ignored
    MakeFullPathDir(deep);
    EXPECT_TRUE(fs::is_directory(deep));
    MakeFullPathDir(deep);

    std::string longPath =
        m_root + "/" + std::string(120, 'p') + "/" + std::string(120, 'q') + "/" + std::string(120, 'r') + "/";
    MakeFullPathDir(longPath);  // longer than the old 260-byte buffers
    EXPECT_TRUE(fs::is_directory(longPath));
}

TEST_F(FolderTest, DeleteDirRemovesTreesFilesAndFailsOnMissing)
{
    fs::create_directories(P("tree/sub/deeper"));
    KestrelTest::WriteFile(P("tree/top.txt"), "1");
    KestrelTest::WriteFile(P("tree/sub/deeper/leaf.txt"), "2");
    EXPECT_TRUE(DeleteDir(m_root + "/tree"));
    EXPECT_FALSE(fs::exists(P("tree")));

    KestrelTest::WriteFile(P("plain.txt"), "x");
    EXPECT_TRUE(DeleteDir(m_root + "/plain.txt"));
    EXPECT_FALSE(fs::exists(P("plain.txt")));

    EXPECT_FALSE(DeleteDir(m_root + "/missing"));
    EXPECT_FALSE(DeleteDir(""));
}

TEST_F(FolderTest, DeleteDirRemovesLinksWithoutFollowingThem)
{
    fs::create_directories(P("outside/keep"));
    KestrelTest::WriteFile(P("outside/keep/precious.txt"), "keep me");
    fs::create_directories(P("victim/inner"));
    fs::create_directory_symlink(m_root + "/outside", P("victim/inner/link"));
    fs::create_symlink(m_root + "/outside/keep/precious.txt", P("victim/filelink"));
    EXPECT_TRUE(DeleteDir(m_root + "/victim"));
    EXPECT_FALSE(fs::exists(P("victim")));
    EXPECT_EQ(KestrelTest::ReadFile(P("outside/keep/precious.txt")), "keep me");

    // A link passed itself is removed, its target stays.
    fs::create_directory_symlink(m_root + "/outside", P("direct"));
    EXPECT_TRUE(DeleteDir(m_root + "/direct"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(P("direct"))));
    EXPECT_TRUE(fs::exists(P("outside/keep/precious.txt")));
}

TEST(CurExeDirTest, FollowsTheProgramFolderAndIsComputedOnce)
{
    std::vector<const std::string*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
    {
        threads.emplace_back([&, i] { seen[i] = &GetCurExeDir(); });
    }
    for (auto& t : threads)
    {
        t.join();
    }
    for (const std::string* s : seen)
    {
        EXPECT_EQ(s, seen[0]);
    }
    EXPECT_EQ(*seen[0], KestrelTest::ProgramDir() + "/");
}

TEST(AddressTest, ResolvesLoopbackLiteralsAndRejectsEmpty)
{
    std::list<std::string> addresses{"stale"};
    GetAddressByName("", addresses);
    EXPECT_TRUE(addresses.empty());

    GetAddressByName("127.0.0.1", addresses);
    EXPECT_EQ(addresses, (std::list<std::string>{"127.0.0.1"}));

    GetAddressByName("::1", addresses);
    EXPECT_EQ(addresses, (std::list<std::string>{"0000:0000:0000:0000:0000:0000:0000:0001"}));
}

TEST(StringResourceTest, DefaultsAndFieldSizes)
{
    EXPECT_EQ(sizeof(g_struStrResource.szNoTable), 129u);
    EXPECT_EQ(sizeof(g_struStrResource.szCameraPrefix), 63u);
    EXPECT_EQ(sizeof(g_struStrResource.szAlarmType[0]), 257u);
    EXPECT_EQ(sizeof(g_struStrResource.szSetupAlarmFailedNVR), 500u);
    EXPECT_STREQ(g_struStrResource.szNotSameTable, "Not the same table: ");
    EXPECT_STREQ(g_struStrResource.szIPCameraPrefix, "IPCamera");
    EXPECT_STREQ(g_struStrResource.szAlarmType[3], "Motion detection alarm");
    EXPECT_STREQ(g_struStrResource.szAlarmType[4], "");
    EXPECT_STREQ(g_struStrResource.szAlarmType[19], "Input/Recording resolution mismatch alarm");
    EXPECT_STREQ(g_struStrResource.szDeviceEvent[10], "Front Panel Excption");
    EXPECT_TRUE(g_struStrResource.strAppDir.empty());
    EXPECT_GT(GetProcessPagefileUsage(), 0u);  // the resident bytes of this process

    StringResource copy;
    std::string longText(300, 'x');
    CopyToField(copy.szCameraPrefix, longText.c_str());
    EXPECT_EQ(std::strlen(copy.szCameraPrefix), 62u);
}
}  // namespace
}  // namespace Kestrel
