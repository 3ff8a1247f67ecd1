/*
 * Checks the helpers that turn texts, numbers and times into media file names and keep the full
 * path within a fixed length. Names are first made harmless, then cut to the room left by the
 * folder and the reserved ending, and then given a number that no existing file carries. Packed
 * picture times are decoded on their own, including the hour that repeats in autumn. The last
 * cases compare the helper that predicts the longest path of a folder with the one that cuts the
 * names, since the two must agree on the limit. Failures for length are read from errno, so it is
 * reset first.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "MediaHelper.h"
#include "RecordNaming.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

struct SanitizeCase
{
    const char* name;
    // A std::string rather than a C string, because one input holds a zero byte.
    std::string in;
    std::string out;
};

void PrintTo(const SanitizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SanitizeTest : public ::testing::TestWithParam<SanitizeCase>
{
};

// Each replaced byte becomes one underscore, so the length stays the same. A single dot is kept
// but a run of dots is replaced as a whole: "../../etc" has two dots, a slash, two dots and a
// slash, which makes six underscores before "etc". Bytes of UTF-8 characters pass unchanged.
TEST_P(SanitizeTest, ReplacesWhatWouldLeaveTheFolder)
{
    EXPECT_EQ(KxLocalStore::SafeNamePart(GetParam().in), GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SanitizeTest,
    ::testing::Values(SanitizeCase{"plain_stays", "Front door 1", "Front door 1"},
                      SanitizeCase{"utf8_stays", "\xE5\x89\x8D\xE9\x97\xA8", "\xE5\x89\x8D\xE9\x97\xA8"},
                      SanitizeCase{"slashes", "a/b\\c", "a_b_c"}, SanitizeCase{"parent", "../../etc", "______etc"},
                      SanitizeCase{"single_dot_stays", "v1.2", "v1.2"},
                      SanitizeCase{"controls", std::string("a\nb\x7f", 4) + std::string(1, '\0'), "a_b__"},
                      SanitizeCase{"colon_stays", "fe80::1", "fe80::1"},
                      SanitizeCase{"parent_then_folders", "../a/b\\c", "___a_b_c"},
                      SanitizeCase{"dot_run", "a...b", "a___b"}),
    [](const ::testing::TestParamInfo<SanitizeCase>& info) { return std::string(info.param.name); });

struct FitCase
{
    const char* name;
    size_t folder;  // bytes of the folder path
    std::vector<std::string> texts;
    // Bytes the caller will add after the stem, such as time, number and extension.
    size_t reserve;
    bool fits;
    std::string stem;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class FitNameStemTest : public ::testing::TestWithParam<FitCase>
{
};

// The rows work out to a limit of 256 bytes. With a folder of 200 and a reserve of 44, 12 remain:
// "group_camera" just fits, and ten "g" with "cc" lose one "g". With a reserve of 50, 6 remain,
// which is two three-byte characters and no part of the third. With 54, 2 remain, too few for
// "g_c", so the call fails.
TEST_P(FitNameStemTest, CutsTheLongestTextSoThePathFits)
{
    const FitCase& c = GetParam();
    // Exactly c.folder bytes: 200 gives 198 letters between two slashes. The value must be at
    // least 2, or the subtraction wraps.
    const std::string folder = "/" + std::string(c.folder - 2, 'f') + "/";
    // A value no row expects, to show that a refusal leaves the output alone.
    std::string stem = "untouched";
    errno = 0;
    EXPECT_EQ(FitNameStem(folder, c.texts, c.reserve, stem), c.fits);
    if (c.fits)
    {
        EXPECT_EQ(stem, c.stem);
        EXPECT_LE(folder.size() + stem.size() + c.reserve, kMaxMediaPathLength);
    }
    else
    {
        EXPECT_EQ(errno, ENAMETOOLONG);
        EXPECT_EQ(stem, "untouched");
    }
}

// Each row leaves exactly the room it names: the folder, the texts with one "_" between two, the
// reserve.
INSTANTIATE_TEST_SUITE_P(
    Rows, FitNameStemTest,
    ::testing::Values(
        FitCase{"fits_untouched", 200, {"group", "camera"}, 20, true, "group_camera"},
        FitCase{"exactly_full", 200, {"group", "camera"}, 44, true, "group_camera"},
        FitCase{"longest_cut_first", 200, {"gggggggggg", "cc"}, 44, true, "ggggggggg_cc"},
        FitCase{"both_cut_evenly", 200, {"gggggggggg", "cccccccccc"}, 45, true, "ggggg_ccccc"},
        FitCase{"utf8_kept_whole", 200, {"\xE5\x89\x8D\xE9\x97\xA8\xE5\x8F\xA3"}, 50, true, "\xE5\x89\x8D\xE9\x97\xA8"},
        FitCase{"one_character_each_is_the_least", 200, {"gg", "cc"}, 53, true, "g_c"},
        FitCase{"no_room_for_one_character_each", 200, {"gg", "cc"}, 54, false, ""},
        FitCase{"folder_alone_too_long", 237, {"Hall", "Door"}, 45, false, ""}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(UniqueNameTest, RefusesANameWhosePathWouldBeTooLong)
{
    const std::string folder = KestrelTest::ProgramDir() + "/";
    const size_t room = kMaxMediaPathLength - folder.size();
    std::string name;
    errno = 0;
    // The stem alone fills the room, so nothing is left for the number and extension. This helper
    // refuses instead of cutting.
    EXPECT_FALSE(MakeUniqueFileName(folder, std::string(room, 's'), ".jpg", true, name));
    EXPECT_EQ(errno, ENAMETOOLONG);
    // The same length given as a text is cut, so the call succeeds, and the file exists
    // afterwards.
    ASSERT_TRUE(MakeMediaFileName(folder, {std::string(room, 'g')}, "_20240101000000", ".jpg", true, name));
    EXPECT_LE(folder.size() + name.size(), kMaxMediaPathLength);
    EXPECT_TRUE(KestrelTest::FileExists(folder + name));
    EXPECT_NE(name.find("g_20240101000000_"), std::string::npos) << "the fixed part stays whole: " << name;
}

TEST(PackedTimeTest, DecodesTheFieldsAsLocalTime)
{
    // 2023-07-14 09:08:07
    const uint32_t packed = (23u << 26) | (7u << 22) | (14u << 17) | (9u << 12) | (8u << 6) | 7u;
    struct tm parts = {};
    // struct tm counts years from 1900 and months from 0, so 2023 is 123 and July is 6.
    parts.tm_year = 123;
    parts.tm_mon = 6;
    parts.tm_mday = 14;
    parts.tm_hour = 9;
    parts.tm_min = 8;
    parts.tm_sec = 7;
    // Lets mktime find out whether summer time applies; a fixed 0 would be an hour off in zones
    // that have it in July.
    parts.tm_isdst = -1;
    EXPECT_EQ(PackedTimeToSeconds(packed), mktime(&parts));
    EXPECT_EQ(PackedTimeToSeconds(0xFFFFFFFFu), -1);
    EXPECT_EQ(PackedTimeToSeconds((23u << 26) | (13u << 22) | (1u << 17)), -1) << "month 13";
    EXPECT_EQ(FormatLocalTime(-5, "%Y%m%d", "00000000"), "00000000");
}

// 2027-10-31 in Berlin: 03:00 summer time is followed by 02:00 winter time. A picture time of that hour
// reads as its first pass, as the SDK reads record times, whatever was read before.
TEST(PackedTimeTest, TheRepeatedHourReadsAsItsFirstPass)
{
    KestrelTest::CScopedTimeZone zone("Europe/Berlin");
    auto pack = [](unsigned day, unsigned month, unsigned hour, unsigned minute) {
        return (27u << 26) | (month << 22) | (day << 17) | (hour << 12) | (minute << 6);
    };
    // A time conversion may carry over the summer time state of the one before. Reading a winter,
    // a summer and again a winter date first shows that the result does not depend on it.
    for (uint32_t before : {pack(1, 11, 12, 0), pack(1, 7, 12, 0), pack(1, 11, 12, 0)})
    {
        PackedTimeToSeconds(before);
        EXPECT_EQ(PackedTimeToSeconds(pack(31, 10, 2, 30)), 1824942600);  // 02:30 summer time
    }
    // 5400 seconds after the value above, not 1800: between 02:30 and 03:00 lies the second pass
    // of the hour.
    EXPECT_EQ(PackedTimeToSeconds(pack(31, 10, 3, 0)), 1824948000);  // 03:00 winter time
}

TEST(UniqueNameTest, NeverTakesAnExistingFile)
{
    const std::string folder = KestrelTest::ProgramDir() + "/";
    std::set<std::string> names;
    for (int i = 0; i < 5; ++i)
    {
        std::string name;
        ASSERT_TRUE(MakeUniqueFileName(folder, "cam_20240101000000", ".jpg", true, name));
        EXPECT_TRUE(KestrelTest::FileExists(folder + name));
        EXPECT_TRUE(names.insert(name).second);
    }
    // Files that happen to carry the next numbers are passed over, not replaced.
    std::string probe;
    ASSERT_TRUE(MakeUniqueFileName(folder, "taken", ".jpg", false, probe));
    // Cuts off the 6 characters of "taken_" in front and the 4 of ".jpg" behind: from the 20
    // characters of "taken_1234567890.jpg" it takes 10, starting at 6.
    const std::string number = probe.substr(6, probe.size() - 10);
    // Assumes that the numbers go up by one per name and that no other name is made in between.
    const uint64_t next = std::stoull(number) + 1;
    for (uint64_t n = next; n < next + 3; ++n)
    {
        KestrelTest::WriteFile(folder + "taken_" + std::to_string(n) + ".jpg", "keep");
    }
    std::string name;
    ASSERT_TRUE(MakeUniqueFileName(folder, "taken", ".jpg", true, name));
    EXPECT_EQ(name, "taken_" + std::to_string(next + 3) + ".jpg");
    for (uint64_t n = next; n < next + 3; ++n)
    {
        EXPECT_EQ(KestrelTest::ReadFile(folder + "taken_" + std::to_string(n) + ".jpg"), "keep");
    }
    EXPECT_FALSE(MakeUniqueFileName(folder + "missing/", "x", ".jpg", true, name));
}
}  // namespace

namespace {
// The longest path of a folder's files, by hand from the names the media code makes, and at the
// limit against the media code's own fitting of a snapshot or clip name into the dated folder.
TEST(LongestMediaPathTest, CountsTheWidestNameOfEachUse)
{
    const struct
    {
        const char* name;
        std::string folder;
        Kestrel::MediaFolderUse use;
        size_t longest;
    } rows[] = {
        // folder, "20261231/", "g_c", "_" time, "_" ten digits, ".jpg"
        {"pictures", "/x/", Kestrel::MediaFolderUse::PICTURES, 3 + 9 + 3 + 15 + 11 + 4},
        {"pictures_without_slash", "/x", Kestrel::MediaFolderUse::PICTURES, 2 + 9 + 3 + 15 + 11 + 4},
        // the recording, "/x" "/LocalRecord/20261231/" "a" numbers "_" time "_1000.mp4", is the longest
        {"videos", "/x/", Kestrel::MediaFolderUse::VIDEOS, 2 + 22 + 1 + 42 + 24},
        {"videos_many_slashes", "/x///", Kestrel::MediaFolderUse::VIDEOS, 2 + 22 + 1 + 42 + 24},
        {"videos_without_slash", "/x", Kestrel::MediaFolderUse::VIDEOS, 2 + 22 + 1 + 42 + 24},
    };
    // For "/x/" the pictures row gives 3 + 9 + 3 + 15 + 11 + 4 = 45 and the videos row 2 + 22 + 1
    // + 42 + 24 = 91. Trailing slashes do not count for videos, while for pictures a missing slash
    // makes the path one byte shorter.
    for (const auto& row : rows)
    {
        EXPECT_EQ(Kestrel::LongestMediaPath(row.folder, row.use), row.longest) << row.name;
    }
}

TEST(LongestMediaPathTest, AFolderAtTheLimitTakesEveryNameAndOneByteMoreDoesNot)
{
    const struct
    {
        const char* name;
        Kestrel::MediaFolderUse use;
        size_t reserve;  // what the media code adds to the stem in the dated folder
    } rows[] = {
        {"snapshot", Kestrel::MediaFolderUse::PICTURES,
         15 + Kestrel::kUniqueNumberLength + Kestrel::kMediaExtensionLength},
        {"clip", Kestrel::MediaFolderUse::VIDEOS,
         Kestrel::kFinishedTimesLength + Kestrel::kUniqueNumberLength + Kestrel::kMediaExtensionLength},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        std::string folder = "/";
        // Tests the folder with one more letter before adding it. The loop therefore ends with the
        // longest folder that is still accepted, and "passes" is the same with one byte more.
        while (Kestrel::LongestMediaPath(folder + "d/", row.use) <= Kestrel::kMaxMediaPathLength)
        {
            folder += "d";
        }
        const std::string fits = folder + "/";
        const std::string passes = folder + "d/";
        std::string stem;
        EXPECT_TRUE(Kestrel::FitNameStem(fits + "20261231/", {"group", "camera"}, row.reserve, stem));
        // Only a snapshot has the widest name of its use. Among the videos the recording's is
        // wider than a clip's, so a clip may still fit into the folder that is one byte too long.
        if (row.use == Kestrel::MediaFolderUse::PICTURES)
        {
            EXPECT_EQ(Kestrel::LongestMediaPath(fits, row.use), Kestrel::kMaxMediaPathLength);
            EXPECT_FALSE(Kestrel::FitNameStem(passes + "20261231/", {"group", "camera"}, row.reserve, stem));
        }
        EXPECT_GT(Kestrel::LongestMediaPath(passes, row.use), Kestrel::kMaxMediaPathLength);
    }
}
}  // namespace
