// The tampering and video-loss wrappers against the in-process emulator: each a read-modify-write of
// the picture configuration that replaces only its own part, the emulator's defaults and ranges,
// and the holiday rows 1244 to 1247. Read-backs go through a second login.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "KXNetSDK.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

constexpr uint32_t kParameterError = 17;

class CfgBusinessAlarmTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        config.devices.push_back(cfgsimtest::Device("pal", 185, "ALM-PAL", 2));
        devsim::SimDeviceConfig ntsc = cfgsimtest::Device("ntsc", 185, "ALM-NTSC", 1);
        ntsc.ntsc = true;
        config.devices.push_back(ntsc);
        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        m_login = Login("pal");
        m_reader = Login("pal");
        m_ntsc = Login("ntsc");
        ASSERT_GE(m_login, 0);
        ASSERT_GE(m_reader, 0);
        ASSERT_GE(m_ntsc, 0);
    }

    std::vector<uint8_t> Picture(int channel = 1)
    {
        return ReadBlock(m_reader, NET_KX_GET_PICCFG_V30, channel, sizeof(NET_KX_PICCFG_V30));
    }

    // Fills the picture's bytes from `from` to `to` with a pattern the emulator accepts there.
    void MarkPicture(size_t from, size_t to)
    {
        std::vector<uint8_t> picture = Picture();
        for (size_t i = from; i < to; ++i)
        {
            picture[i] = static_cast<uint8_t>(i % 2);
        }
        ASSERT_EQ(1, NET_KX_SetDVRConfig(m_reader, NET_KX_SET_PICCFG_V30, 1, picture.data(),
                                         static_cast<uint32_t>(picture.size())));
    }

    int32_t m_login = -1;
    int32_t m_reader = -1;
    int32_t m_ntsc = -1;
};

// Reads the part, changes it and writes it back; the write's result (-2 when the read failed).
template <typename Block>
int Rewrite(int (*get)(int, int, Block*), int (*set)(int, int, Block*), int32_t login, int channel,
            const std::function<void(Block&)>& change)
{
    Block block{};
    if (get(login, channel, &block) != 0)
    {
        return -2;
    }
    change(block);
    return set(login, channel, &block);
}

void ExpectAllDay(const NET_KX_SCHEDTIME_ARM (&week)[7][8], const char* what)
{
    for (int day = 0; day < 7; ++day)
    {
        EXPECT_EQ(week[day][0].byStopHour, 24) << what << " day " << day;
        for (int span = 1; span < 8; ++span)
        {
            EXPECT_EQ(week[day][span].byStopHour, 0) << what << " day " << day << " span " << span;
        }
    }
}

TEST_F(CfgBusinessAlarmTest, DefaultsOfBothParts)
{
    NET_KX_HIDEALARM_V30 cover{};
    ASSERT_EQ(CStreamCfgBusiness::GetCoverParameters(m_login, 1, &cover), 0);
    EXPECT_EQ(cover.dwEnableHideAlarm, 0u) << "tampering starts off";
    EXPECT_EQ(cover.wHideAlarmAreaTopLeftX, 176);
    EXPECT_EQ(cover.wHideAlarmAreaTopLeftY, 144);
    EXPECT_EQ(cover.wHideAlarmAreaWidth, 352);
    EXPECT_EQ(cover.wHideAlarmAreaHeight, 288);
    EXPECT_EQ(cover.dwHandleType, uint32_t{NET_KX_LINK_CENTER});
    ExpectAllDay(cover.struAlarmTime, "tampering");

    NET_KX_HIDEALARM_V30 ntscCover{};
    ASSERT_EQ(CStreamCfgBusiness::GetCoverParameters(m_ntsc, 1, &ntscCover), 0);
    EXPECT_EQ(ntscCover.wHideAlarmAreaTopLeftY, 120);
    EXPECT_EQ(ntscCover.wHideAlarmAreaHeight, 240) << "the area lies inside a 480-line picture";

    NET_KX_VILOST_V30 loss{};
    ASSERT_EQ(CStreamCfgBusiness::GetVideoLossParameters(m_login, 1, &loss), 0);
    EXPECT_EQ(loss.byEnableHandleVILost, 1) << "video loss starts on";
    EXPECT_NE(loss.byRes1[0], 0) << "reserved bytes start non-zero";
    EXPECT_EQ(loss.dwHandleType, uint32_t{NET_KX_LINK_MONITOR | NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER});
    ExpectAllDay(loss.struAlarmTime, "video loss");
}

TEST_F(CfgBusinessAlarmTest, EachWriterReplacesOnlyItsOwnPart)
{
    struct Case
    {
        const char* name;
        size_t from;
        size_t size;
        std::function<int()> write;
    };
    NET_KX_HIDEALARM_V30 cover{};
    ASSERT_EQ(CStreamCfgBusiness::GetCoverParameters(m_login, 1, &cover), 0);
    cover.dwEnableHideAlarm = 3;
    cover.wHideAlarmAreaTopLeftX = 2;
    cover.wHideAlarmAreaTopLeftY = 4;
    cover.wHideAlarmAreaWidth = 702;
    cover.wHideAlarmAreaHeight = 572;
    cover.dwHandleType = 0x8000001F;
    cover.byRelAlarmOut[0] = 1;
    cover.byRelAlarmOut[37] = 1;
    cover.struAlarmTime[6][7] = {23, 0, 24, 0};
    NET_KX_VILOST_V30 loss{};
    ASSERT_EQ(CStreamCfgBusiness::GetVideoLossParameters(m_login, 1, &loss), 0);
    loss.byEnableHandleVILost = 0;
    loss.dwHandleType = 0x400;
    loss.byRelAlarmOut[95] = 1;
    loss.struAlarmTime[0][0] = {8, 30, 17, 45};
    const Case cases[] = {
        {"tampering", offsetof(NET_KX_PICCFG_V30, struHideAlarm), sizeof cover,
         [&] { return CStreamCfgBusiness::SetCoverParameters(m_login, 1, &cover); }},
        {"video_loss", offsetof(NET_KX_PICCFG_V30, struVILost), sizeof loss,
         [&] { return CStreamCfgBusiness::SetVideoLossParameters(m_login, 1, &loss); }},
    };
    const void* parts[] = {&cover, &loss};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        // Around the part: the name, the other alarm part, the motion part and the masks as the device
        // starts, and marks in the reserved bytes.
        ASSERT_NO_FATAL_FAILURE(MarkPicture(40, 104));
        ASSERT_NO_FATAL_FAILURE(MarkPicture(440, 768));
        std::vector<uint8_t> before = Picture();
        const std::vector<uint8_t> otherChannel = Picture(2);
        ASSERT_EQ(c.write(), 0) << c.name;
        std::vector<uint8_t> after = Picture();
        EXPECT_EQ(std::memcmp(after.data() + c.from, parts[i], c.size), 0) << c.name << ": the part as written";
        std::memcpy(before.data() + c.from, parts[i], c.size);
        EXPECT_EQ(after, before) << c.name << ": every other byte as it was";
        EXPECT_EQ(Picture(2), otherChannel) << c.name << ": the other channel";
    }
}

TEST_F(CfgBusinessAlarmTest, OutOfRangeWritesAreRefusedAndChangeNothing)
{
    using CoverChange = std::function<void(NET_KX_HIDEALARM_V30&)>;
    using LossChange = std::function<void(NET_KX_VILOST_V30&)>;
    struct Case
    {
        const char* name;
        int32_t login;
        CoverChange cover;
        LossChange loss;
    };
    const Case cases[] = {
        {"tamper_value_4", m_login, [](NET_KX_HIDEALARM_V30& b) { b.dwEnableHideAlarm = 4; }, nullptr},
        {"area_past_704", m_login,
         [](NET_KX_HIDEALARM_V30& b) {
             b.wHideAlarmAreaTopLeftX = 1;
             b.wHideAlarmAreaWidth = 704;
         },
         nullptr},
        {"area_past_576", m_login,
         [](NET_KX_HIDEALARM_V30& b) {
             b.wHideAlarmAreaTopLeftY = 288;
             b.wHideAlarmAreaHeight = 290;
         },
         nullptr},
        {"ntsc_area_past_480", m_ntsc,
         [](NET_KX_HIDEALARM_V30& b) {
             b.wHideAlarmAreaTopLeftY = 0;
             b.wHideAlarmAreaHeight = 482;
         },
         nullptr},
        {"area_wraps_16_bits", m_login,
         [](NET_KX_HIDEALARM_V30& b) {
             b.wHideAlarmAreaTopLeftX = 0xFFFF;
             b.wHideAlarmAreaWidth = 2;
         },
         nullptr},
        {"tamper_stop_24_30", m_login,
         [](NET_KX_HIDEALARM_V30& b) {
             b.struAlarmTime[3][2] = {1, 0, 24, 30};
         },
         nullptr},
        {"tamper_start_after_stop", m_login,
         [](NET_KX_HIDEALARM_V30& b) {
             b.struAlarmTime[6][7] = {9, 0, 8, 0};
         },
         nullptr},
        {"loss_enable_2", m_login, nullptr, [](NET_KX_VILOST_V30& b) { b.byEnableHandleVILost = 2; }},
        {"loss_minute_60", m_login, nullptr,
         [](NET_KX_VILOST_V30& b) {
             b.struAlarmTime[0][1] = {1, 60, 2, 0};
         }},
        {"loss_start_hour_24", m_login, nullptr,
         [](NET_KX_VILOST_V30& b) {
             b.struAlarmTime[5][0] = {24, 0, 24, 0};
         }},
    };
    for (const Case& c : cases)
    {
        const int channel = 1;
        const std::vector<uint8_t> before =
            ReadBlock(c.login, NET_KX_GET_PICCFG_V30, channel, sizeof(NET_KX_PICCFG_V30));
        const int result = c.cover ? Rewrite(&CStreamCfgBusiness::GetCoverParameters,
                                             &CStreamCfgBusiness::SetCoverParameters, c.login, channel, c.cover)
                                   : Rewrite(&CStreamCfgBusiness::GetVideoLossParameters,
                                             &CStreamCfgBusiness::SetVideoLossParameters, c.login, channel, c.loss);
        EXPECT_EQ(result, -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), kParameterError) << c.name;
        EXPECT_EQ(ReadBlock(c.login, NET_KX_GET_PICCFG_V30, channel, sizeof(NET_KX_PICCFG_V30)), before) << c.name;
    }

    // The edges themselves are taken.
    NET_KX_HIDEALARM_V30 edge{};
    ASSERT_EQ(CStreamCfgBusiness::GetCoverParameters(m_ntsc, 1, &edge), 0);
    edge.dwEnableHideAlarm = 1;
    edge.wHideAlarmAreaTopLeftX = 0;
    edge.wHideAlarmAreaWidth = 704;
    edge.wHideAlarmAreaTopLeftY = 240;
    edge.wHideAlarmAreaHeight = 240;
    edge.struAlarmTime[0][1] = {0, 0, 0, 0};
    edge.struAlarmTime[1][0] = {23, 58, 23, 59};
    EXPECT_EQ(CStreamCfgBusiness::SetCoverParameters(m_ntsc, 1, &edge), 0);
}

TEST_F(CfgBusinessAlarmTest, FailedCallsLeaveTheTargetAndSendNothing)
{
    NET_KX_HIDEALARM_V30 cover{};
    std::memset(&cover, 0xAB, sizeof cover);
    Sim("pal")->SetRefuseConfig(NET_KX_GET_PICCFG_V30, kParameterError);
    EXPECT_EQ(CStreamCfgBusiness::GetCoverParameters(m_login, 1, &cover), -1);
    EXPECT_EQ(cover.dwHandleType, 0xABABABABu) << "target untouched";
    NET_KX_VILOST_V30 loss{};
    EXPECT_EQ(CStreamCfgBusiness::SetVideoLossParameters(m_login, 1, &loss), -1) << "no write without the read";
    Sim("pal")->SetRefuseConfig(NET_KX_GET_PICCFG_V30, 0);
    const uint64_t requests = Sim("pal")->ConfigRequests();
    EXPECT_EQ(CStreamCfgBusiness::SetCoverParameters(-1, 1, &cover), -1);
    EXPECT_EQ(CStreamCfgBusiness::SetVideoLossParameters(m_login, -1, &loss), -1);
    EXPECT_EQ(CStreamCfgBusiness::GetCoverParameters(m_login, 1, nullptr), -1);
    EXPECT_EQ(CStreamCfgBusiness::SetVideoLossParameters(m_login, 1, nullptr), -1);
    EXPECT_EQ(Sim("pal")->ConfigRequests(), requests);
}

TEST_F(CfgBusinessAlarmTest, HolidayRowsOfBothPagesAreTheirOwn)
{
    struct Row
    {
        const char* name;
        uint32_t get;
        uint32_t set;
        NET_KX_SCHEDTIME_ARM span;
    };
    const Row rows[] = {
        {"video_loss", NET_KX_GET_VILOST_HOLIDAY_HANDLE, NET_KX_SET_VILOST_HOLIDAY_HANDLE, {6, 15, 18, 0}},
        {"tampering", NET_KX_GET_HIDE_HOLIDAY_HANDLE, NET_KX_SET_HIDE_HOLIDAY_HANDLE, {0, 0, 24, 0}},
    };
    for (const Row& row : rows)
    {
        tagNET_KX_HOLIDAY_HANDLE block{};
        ASSERT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(m_login, 1, row.get, &block), 0) << row.name;
        block.dwSize = 0;
        block.struAlarmTime[7] = row.span;
        block.byRes[0] = 0x5A;
        ASSERT_EQ(CStreamCfgBusiness::SetMotionHolidayParameters(m_login, 1, row.set, &block), 0) << row.name;
        EXPECT_EQ(block.dwSize, sizeof block) << "the writer sets the size";
        tagNET_KX_HOLIDAY_HANDLE back{};
        ASSERT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 1, row.get, &back), 0) << row.name;
        EXPECT_EQ(std::memcmp(&back, &block, sizeof back), 0) << row.name;
    }
    // Each command keeps its own row, per channel.
    tagNET_KX_HOLIDAY_HANDLE loss{};
    tagNET_KX_HOLIDAY_HANDLE motion{};
    tagNET_KX_HOLIDAY_HANDLE otherChannel{};
    ASSERT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 1, NET_KX_GET_VILOST_HOLIDAY_HANDLE, &loss), 0);
    ASSERT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 1, NET_KX_GET_MOTION_HOLIDAY_HANDLE, &motion),
              0);
    ASSERT_EQ(
        CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 2, NET_KX_GET_HIDE_HOLIDAY_HANDLE, &otherChannel), 0);
    EXPECT_EQ(loss.struAlarmTime[7].byStartHour, 6);
    EXPECT_EQ(motion.byRes[0], 0);
    EXPECT_EQ(otherChannel.byRes[0], 0);
    // Only holiday commands pass.
    EXPECT_EQ(CStreamCfgBusiness::GetMotionHolidayParameters(m_login, 1, NET_KX_GET_PICCFG_V30, &loss), -1);
    EXPECT_EQ(CStreamCfgBusiness::SetMotionHolidayParameters(m_login, 1, NET_KX_SET_PICCFG_V30, &loss), -1);
    EXPECT_EQ(CStreamCfgBusiness::SetMotionHolidayParameters(m_login, 1, NET_KX_SET_VILOST_HOLIDAY_HANDLE, nullptr),
              -1);
}
}  // namespace
