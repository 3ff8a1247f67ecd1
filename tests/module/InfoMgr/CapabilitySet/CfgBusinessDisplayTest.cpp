// The display wrappers against the in-process emulator: the name and date display, the privacy
// masks and the text lines, each writer changing only its own part of the picture configuration;
// the emulator's display defaults and ranges. Read-backs go through a second login.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KXNetSDK.h"
#include "SimSettings.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

constexpr uint32_t kSdkParameterError = 17;
constexpr int kChannel = 1;

class CfgBusinessDisplayTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        config.devices.push_back(cfgsimtest::Device("cam", 185, "CAM-0001", 1));
        devsim::SimDeviceConfig ntsc = cfgsimtest::Device("ntsc", 185, "CAM-0002", 1);
        ntsc.ntsc = true;
        config.devices.push_back(ntsc);
        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        m_login = Login("cam");
        m_reader = Login("cam");
        ASSERT_GE(m_login, 0);
        ASSERT_GE(m_reader, 0);
    }

    NET_KX_PICCFG_V30 Picture()
    {
        NET_KX_PICCFG_V30 picture{};
        const std::vector<uint8_t> bytes = ReadBlock(m_reader, NET_KX_GET_PICCFG_V30, kChannel, sizeof picture);
        std::memcpy(&picture, bytes.data(), sizeof picture);
        return picture;
    }

    // Marks the picture configuration's bytes that no display writer owns, so that a writer that
    // loses them shows it.
    void MarkOtherParts()
    {
        NET_KX_PICCFG_V30 picture = Picture();
        std::memset(picture.byRes1, 0x5A, sizeof picture.byRes1);
        std::memset(picture.byRes2, 0x6B, sizeof picture.byRes2);
        std::memset(picture.byRes4, 0x7C, sizeof picture.byRes4);
        ASSERT_EQ(1, NET_KX_SetDVRConfig(m_login, NET_KX_SET_PICCFG_V30, kChannel, &picture, sizeof picture));
    }

    int32_t m_login = -1;
    int32_t m_reader = -1;
};

// The byte ranges [begin, end) of the picture configuration a writer may change.
using Ranges = std::vector<std::pair<size_t, size_t>>;

bool Outside(size_t at, const Ranges& ranges)
{
    for (const auto& [begin, end] : ranges)
    {
        if (at >= begin && at < end)
        {
            return false;
        }
    }
    return true;
}

_tagOSDParameters Osd(const char* name)
{
    _tagOSDParameters osd{};
    osd.dwShowChanName = 0;
    osd.wShowNameTopLeftX = 100;
    osd.wShowNameTopLeftY = 56;
    std::strncpy(reinterpret_cast<char*>(osd.sChanName), name, sizeof osd.sChanName - 1);
    osd.dwShowOsd = 1;
    osd.wOSDTopLeftX = 704;
    osd.wOSDTopLeftY = 576;
    osd.byOSDType = 5;
    osd.byDispWeek = 0;
    osd.byOSDAttrib = 4;
    osd.byHourOSDType = 1;
    osd.byFontSize = 2;
    return osd;
}
}  // namespace

TEST_F(CfgBusinessDisplayTest, AChannelStartsWithNameDateAndOneTextLine)
{
    _tagOSDParameters osd{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetOSDParameters(m_login, kChannel, &osd));
    EXPECT_EQ(1, osd.dwShowChanName);
    EXPECT_NE(0, osd.sChanName[0]) << "the channel's name";
    EXPECT_EQ(0, osd.sChanName[32]) << "past the device's 32 bytes";
    EXPECT_EQ(1, osd.dwShowOsd);
    EXPECT_EQ(2, osd.byOSDAttrib);
    EXPECT_TRUE(devsim::PictureDisplayInRange({}, Picture())) << "the defaults are within the ranges";

    _tagPrivacyParameters privacy{};
    privacy.dwEnableHide = 9;
    ASSERT_EQ(0, CStreamCfgBusiness::GetPrivacyParameters(m_login, kChannel, &privacy));
    EXPECT_EQ(0, privacy.dwEnableHide);

    NET_KX_SHOWSTRING_V30 lines{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetShowString(m_login, kChannel, &lines));
    EXPECT_EQ(420u, lines.dwSize);
    EXPECT_EQ(1, lines.struStringInfo[0].wShowString);
    EXPECT_EQ(std::string("Kestrel demo"), reinterpret_cast<const char*>(lines.struStringInfo[0].sString));
    EXPECT_EQ(12, lines.struStringInfo[0].wStringSize);
    EXPECT_EQ(0, lines.struStringInfo[1].wStringSize);
}

TEST_F(CfgBusinessDisplayTest, EachWriterChangesItsOwnPartOnly)
{
    struct Row
    {
        const char* name;
        std::function<int()> write;
        Ranges owned;
        std::function<void(const NET_KX_PICCFG_V30&)> check;
    };
    const Ranges osdFields = {{104, 112}, {7676, 7689}};
    Ranges osdWithName = osdFields;
    osdWithName.push_back({4, 36});
    const Row rows[] = {
        {"osd_keeping_the_name",
         [this] {
             _tagOSDParameters osd = Osd("Renamed");
             return CStreamCfgBusiness::SetOSDParameters(m_login, kChannel, &osd, true);
         },
         osdFields,
         [](const NET_KX_PICCFG_V30& p) {
             EXPECT_EQ(0u, p.dwShowChanName);
             EXPECT_EQ(100, p.wShowNameTopLeftX);
             EXPECT_EQ(56, p.wShowNameTopLeftY);
             EXPECT_EQ(704, p.wOSDTopLeftX);
             EXPECT_EQ(576, p.wOSDTopLeftY);
             EXPECT_EQ(5, p.byOSDType);
             EXPECT_EQ(0, p.byDispWeek);
             EXPECT_EQ(4, p.byOSDAttrib);
             EXPECT_EQ(1, p.byHourOSDType);
             EXPECT_EQ(2, p.byFontSize);
             EXPECT_NE(std::string("Renamed"), reinterpret_cast<const char*>(p.sChanName));
         }},
        {"osd_with_the_name",
         [this] {
             _tagOSDParameters osd = Osd("Renamed");
             return CStreamCfgBusiness::SetOSDParameters(m_login, kChannel, &osd, false);
         },
         osdWithName,
         [](const NET_KX_PICCFG_V30& p) {
             EXPECT_EQ(std::string("Renamed"), std::string(reinterpret_cast<const char*>(p.sChanName), 7));
             EXPECT_EQ(0, p.sChanName[7]);
         }},
        {"privacy",
         [this] {
             _tagPrivacyParameters privacy{1, {{2, 4, 700, 572}, {0, 0, 0, 0}, {10, 20, 30, 40}, {704, 576, 0, 0}}};
             const int64_t result = CStreamCfgBusiness::SetPrivacyParameters(m_login, kChannel, &privacy);
             return static_cast<int>(static_cast<int32_t>(result));
         },
         {{7640, 7676}},
         [](const NET_KX_PICCFG_V30& p) {
             EXPECT_EQ(1u, p.dwEnableHide);
             EXPECT_EQ(700, p.struShelter[0][2]);
             EXPECT_EQ(40, p.struShelter[2][3]);
             EXPECT_EQ(704, p.struShelter[3][0]);
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_NO_FATAL_FAILURE(MarkOtherParts());
        const NET_KX_PICCFG_V30 before = Picture();
        ASSERT_EQ(0, row.write());
        const NET_KX_PICCFG_V30 after = Picture();
        row.check(after);
        const auto* a = reinterpret_cast<const uint8_t*>(&before);
        const auto* b = reinterpret_cast<const uint8_t*>(&after);
        for (size_t at = 0; at < sizeof before; ++at)
        {
            if (Outside(at, row.owned))
            {
                ASSERT_EQ(a[at], b[at]) << "byte " << at;
            }
        }
    }
    // The readers see what was written.
    _tagOSDParameters osd{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetOSDParameters(m_reader, kChannel, &osd));
    EXPECT_EQ(5, osd.byOSDType);
    _tagPrivacyParameters privacy{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetPrivacyParameters(m_reader, kChannel, &privacy));
    EXPECT_EQ(572, privacy.struShelter[0][3]);
}

TEST_F(CfgBusinessDisplayTest, TextLinesRoundTripWithTheirSizeField)
{
    NET_KX_SHOWSTRING_V30 lines{};
    lines.dwSize = 0;  // the writer sets it
    NET_KX_SHOWSTRINGINFO& last = lines.struStringInfo[7];
    last.wShowString = 1;
    last.wStringSize = 44;
    std::memset(last.sString, 'x', sizeof last.sString);
    last.wShowStringTopLeftX = 704;
    last.wShowStringTopLeftY = 576;
    ASSERT_EQ(0, CStreamCfgBusiness::SetShowString(m_login, kChannel, &lines));
    NET_KX_SHOWSTRING_V30 stored{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetShowString(m_reader, kChannel, &stored));
    EXPECT_EQ(420u, stored.dwSize);
    EXPECT_EQ(0, std::memcmp(&stored, &lines, sizeof stored));
}

TEST_F(CfgBusinessDisplayTest, OutOfRangeWritesAreRefusedAndStoreNothing)
{
    const NET_KX_PICCFG_V30 before = Picture();
    _tagOSDParameters osd = Osd("Name");
    osd.byOSDType = 6;
    EXPECT_EQ(-1, CStreamCfgBusiness::SetOSDParameters(m_login, kChannel, &osd, false));
    EXPECT_EQ(kSdkParameterError, NET_KX_GetLastError());
    _tagPrivacyParameters privacy{1, {{600, 0, 200, 100}}};
    EXPECT_EQ(-1, static_cast<int32_t>(CStreamCfgBusiness::SetPrivacyParameters(m_login, kChannel, &privacy)));
    const NET_KX_PICCFG_V30 after = Picture();
    EXPECT_EQ(0, std::memcmp(&before, &after, sizeof before));

    NET_KX_SHOWSTRING_V30 lines{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetShowString(m_reader, kChannel, &lines));
    NET_KX_SHOWSTRING_V30 wrong = lines;
    wrong.struStringInfo[0].wStringSize = 5;  // the text is 12 bytes
    EXPECT_EQ(-1, CStreamCfgBusiness::SetShowString(m_login, kChannel, &wrong));
    EXPECT_EQ(kSdkParameterError, NET_KX_GetLastError());
    NET_KX_SHOWSTRING_V30 stored{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetShowString(m_reader, kChannel, &stored));
    EXPECT_EQ(0, std::memcmp(&stored, &lines, sizeof stored));
}

TEST(SimDisplayRanges, PictureDisplayFieldsAndMasks)
{
    devsim::SimDeviceConfig pal;
    devsim::SimDeviceConfig ntsc;
    ntsc.ntsc = true;
    NET_KX_PICCFG_V30 base{};
    devsim::FillPictureDisplay(pal, &base);
    struct Row
    {
        const char* name;
        std::function<void(NET_KX_PICCFG_V30&)> change;
        bool pal;
        bool ntsc;
    };
    const Row rows[] = {
        {"defaults", [](NET_KX_PICCFG_V30&) {}, true, true},
        {"name_at_the_corner", [](NET_KX_PICCFG_V30& p) { p.wShowNameTopLeftX = 704, p.wShowNameTopLeftY = 480; }, true,
         true},
        {"name_right_of_the_picture", [](NET_KX_PICCFG_V30& p) { p.wShowNameTopLeftX = 705; }, false, false},
        {"date_below_ntsc", [](NET_KX_PICCFG_V30& p) { p.wOSDTopLeftY = 576; }, true, false},
        {"date_below_pal", [](NET_KX_PICCFG_V30& p) { p.wOSDTopLeftY = 577; }, false, false},
        {"date_format_5", [](NET_KX_PICCFG_V30& p) { p.byOSDType = 5; }, true, true},
        {"date_format_6", [](NET_KX_PICCFG_V30& p) { p.byOSDType = 6; }, false, false},
        {"hour_type_2", [](NET_KX_PICCFG_V30& p) { p.byHourOSDType = 2; }, false, false},
        {"attribute_0", [](NET_KX_PICCFG_V30& p) { p.byOSDAttrib = 0; }, false, false},
        {"attribute_4", [](NET_KX_PICCFG_V30& p) { p.byOSDAttrib = 4; }, true, true},
        {"attribute_5", [](NET_KX_PICCFG_V30& p) { p.byOSDAttrib = 5; }, false, false},
        {"font_size_3", [](NET_KX_PICCFG_V30& p) { p.byFontSize = 3; }, false, false},
        {"mask_filling_ntsc", [](NET_KX_PICCFG_V30& p) { p.struShelter[3][2] = 704, p.struShelter[3][3] = 480; }, true,
         true},
        {"mask_past_the_right", [](NET_KX_PICCFG_V30& p) { p.struShelter[1][0] = 600, p.struShelter[1][2] = 106; },
         false, false},
        {"mask_past_ntsc_bottom", [](NET_KX_PICCFG_V30& p) { p.struShelter[0][1] = 400, p.struShelter[0][3] = 100; },
         true, false},
        {"mask_wrapping_16_bits", [](NET_KX_PICCFG_V30& p) { p.struShelter[2][0] = 2, p.struShelter[2][2] = 65535; },
         false, false},
    };
    for (const Row& row : rows)
    {
        NET_KX_PICCFG_V30 block = base;
        row.change(block);
        EXPECT_EQ(row.pal, devsim::PictureDisplayInRange(pal, block)) << row.name;
        EXPECT_EQ(row.ntsc, devsim::PictureDisplayInRange(ntsc, block)) << row.name;
    }
}

TEST(SimDisplayRanges, TextLines)
{
    devsim::SimDeviceConfig pal;
    devsim::SimDeviceConfig ntsc;
    ntsc.ntsc = true;
    NET_KX_SHOWSTRING_V30 base{};
    devsim::FillShowString(ntsc, &base);
    struct Row
    {
        const char* name;
        std::function<void(NET_KX_SHOWSTRINGINFO&)> change;
        bool pal;
        bool ntsc;
    };
    const Row rows[] = {
        {"defaults", [](NET_KX_SHOWSTRINGINFO&) {}, true, true},
        {"empty_line", [](NET_KX_SHOWSTRINGINFO& l) { l = {}; }, true, true},
        {"full_44_bytes_unterminated",
         [](NET_KX_SHOWSTRINGINFO& l) { std::memset(l.sString, 'a', sizeof l.sString), l.wStringSize = 44; }, true,
         true},
        {"length_45",
         [](NET_KX_SHOWSTRINGINFO& l) { std::memset(l.sString, 'a', sizeof l.sString), l.wStringSize = 45; }, false,
         false},
        {"length_not_the_text", [](NET_KX_SHOWSTRINGINFO& l) { l.wStringSize = 3; }, false, false},
        {"length_of_a_hidden_empty_line", [](NET_KX_SHOWSTRINGINFO& l) { l = {}, l.wStringSize = 1; }, false, false},
        {"below_ntsc", [](NET_KX_SHOWSTRINGINFO& l) { l.wShowStringTopLeftY = 500; }, true, false},
        {"right_of_the_picture", [](NET_KX_SHOWSTRINGINFO& l) { l.wShowStringTopLeftX = 800; }, false, false},
    };
    for (const Row& row : rows)
    {
        for (const int line : {0, 7})
        {
            NET_KX_SHOWSTRING_V30 block = base;
            row.change(block.struStringInfo[line]);
            EXPECT_EQ(row.pal, devsim::ShowStringInRange(pal, block)) << row.name << " line " << line;
            EXPECT_EQ(row.ntsc, devsim::ShowStringInRange(ntsc, block)) << row.name << " line " << line;
        }
    }
}
