/*
 * Exercises the library's start counter, its log file, and the return values and last error that
 * report a refusal. The tests call the C interface directly, and those that write files work below
 * the program's own folder. Starts and log settings belong to the whole process, so a test has to
 * undo its starts and close its log, or the next one begins in a changed state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KXNetUtils.h"
#include "TestSupport.h"

namespace {
namespace fs = std::filesystem;

// Gives an empty list for a missing folder, where directory_iterator would throw. The order of the
// names is unspecified, so callers count them or expect a single one.
std::vector<std::string> LogFiles(const std::string& folder)
{
    std::vector<std::string> names;
    if (!fs::is_directory(folder))
    {
        return names;
    }
    for (const auto& entry : fs::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        if (name.rfind("KXNetUtils_", 0) == 0 && entry.path().extension() == ".log")
        {
            names.push_back(name);
        }
    }
    return names;
}

TEST(NetUtilsTest, StartsAreCountedAndAStopWithoutAStartFails)
{
    EXPECT_EQ(NET_UTILS_Fini(), 0);
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_NOINIT));
    ASSERT_EQ(NET_UTILS_Init(), 1);
    ASSERT_EQ(NET_UTILS_Init(), 1);
    EXPECT_EQ(NET_UTILS_GetLastError(), static_cast<uint32_t>(NET_UTILS_NOERROR));
    EXPECT_EQ(NET_UTILS_Fini(), 1);
    EXPECT_EQ(NET_UTILS_Fini(), 1);
    EXPECT_EQ(NET_UTILS_Fini(), 0) << "two starts, two stops";
}

TEST(NetUtilsTest, LogFileIsMadeInTheFolderWithItsParentsAndWritten)
{
    const std::string folder = KestrelTest::ProgramDir() + "/log/a/b/kxnetutils/";
    ASSERT_EQ(NET_UTILS_SetLogToFile(3, folder.c_str(), 1), 1);
    ASSERT_EQ(NET_UTILS_Init(), 1);
    EXPECT_EQ(NET_UTILS_Fini(), 1);  // closes the file
    const std::vector<std::string> files = LogFiles(folder);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(KestrelTest::ReadFile(folder + files[0]).find("library started"), std::string::npos);
}

TEST(NetUtilsTest, AutoDeleteKeepsTheNewestTenFiles)
{
    const std::string folder = KestrelTest::ProgramDir() + "/utils-logs";
    fs::create_directories(folder);
    for (int i = 0; i < 12; ++i)
    {
        // The last date digit is i % 10 and the last time digit i / 10: 0 gives 20010100_000000, 9
        // gives 20010109_000000, 10 gives 20010100_000001 and 11 gives 20010101_000001. That makes
        // twelve distinct names, with i = 0 the earliest.
        KestrelTest::WriteFile(
            folder + "/KXNetUtils_2001010" + std::to_string(i % 10) + "_00000" + std::to_string(i / 10) + ".log",
            "old");
    }
    KestrelTest::WriteFile(folder + "/other.log", "kept");
    ASSERT_EQ(NET_UTILS_SetLogToFile(1, folder.c_str(), 1), 1);
    EXPECT_EQ(LogFiles(folder).size(), 10u);
    EXPECT_FALSE(KestrelTest::FileExists(folder + "/KXNetUtils_20010100_000000.log")) << "the oldest goes";
    EXPECT_TRUE(KestrelTest::FileExists(folder + "/other.log"));
    EXPECT_EQ(NET_UTILS_SetLogToFile(0, nullptr, 0), 1) << "level 0 only closes";
}

TEST(NetUtilsTest, BadLogFoldersAreRefusedWithTheReason)
{
    const std::string plainFile = KestrelTest::ProgramDir() + "/not-a-folder";
    KestrelTest::WriteFile(plainFile, "x");
    struct Case
    {
        const char* name;
        const char* folder;
        uint32_t error;
    };
    // A path below a plain file cannot be made into a directory, so this case fails whatever
    // rights the process has.
    const std::string under = plainFile + "/logs";
    const Case cases[] = {
        {"null_folder", nullptr, NET_UTILS_PARAMETER_ERROR},
        {"empty_folder", "", NET_UTILS_PARAMETER_ERROR},
        {"folder_under_a_file", under.c_str(), NET_UTILS_CREATEFILE_ERROR},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NET_UTILS_SetLogToFile(2, c.folder, 0), 0) << c.name;
        EXPECT_EQ(NET_UTILS_GetLastError(), c.error) << c.name;
    }
}
}  // namespace
