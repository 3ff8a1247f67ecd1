// The motion wrappers and the holiday handle commands against the in-process emulator: the
// read-modify-write of the picture configuration, the device's defaults and refusals. Read-backs go
// through a second login.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "KXNetSDK.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

// These tests write motion settings and holiday blocks through the wrappers, then compare what the
// emulated device holds with what was sent. The fixture starts a PAL and an NTSC device and opens
// two logins on the PAL one, m_login for writing and m_reader for reading back; the bounds table
// instead reads back through the login that wrote. Motion() is the shared read of the motion part,
// while ReadBlock fetches the whole picture block around it. A refused value is checked by its
// error number and by stored data that has not changed.
constexpr size_t kMotionStart = offsetof(NET_KX_PICCFG_V30, struMotion);
// The get command is at index 0 and the set command at index 1 of a pair. The holiday test relies
// on that order and on the pairs standing for separate blocks.
constexpr uint32_t kHolidayCommands[][2] = {
    {NET_KX_GET_MOTION_HOLIDAY_HANDLE, NET_KX_SET_MOTION_HOLIDAY_HANDLE},
    {NET_KX_GET_VILOST_HOLIDAY_HANDLE, NET_KX_SET_VILOST_HOLIDAY_HANDLE},
    {NET_KX_GET_HIDE_HOLIDAY_HANDLE, NET_KX_SET_HIDE_HOLIDAY_HANDLE},
};

class CfgBusinessMotionTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        // Two channels, so that a write to channel 1 can be shown to leave channel 2 alone.
        config.devices.push_back(cfgsimtest::Device("pal", 204, "PAL-0001", 2));
        devsim::SimDeviceConfig ntsc = cfgsimtest::Device("ntsc", 204, "NTSC-0001", 1);
        ntsc.ntsc = true;
        config.devices.push_back(ntsc);
        // An ASSERT inside StartSim returns from that helper alone. This wrapper also stops SetUp,
        // so no login is tried without a running emulator.
        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        m_login = Login("pal");
        m_reader = Login("pal");
        m_ntsc = Login("ntsc");
        ASSERT_GE(m_login, 0);
        ASSERT_GE(m_reader, 0);
        ASSERT_GE(m_ntsc, 0);
    }

    // A failed read is recorded with EXPECT, because ASSERT cannot be used in a function that
    // returns a value. The caller then goes on with whatever the struct holds.
    NET_KX_MOTION_V30 Motion(int32_t login, int channel = 1)
    {
        NET_KX_MOTION_V30 motion{};
        EXPECT_EQ(0, CStreamCfgBusiness::GetMotionParameters(login, channel, &motion));
        return motion;
    }

    int32_t m_login = -1;
    int32_t m_reader = -1;
    int32_t m_ntsc = -1;
};
}  // namespace

TEST_F(CfgBusinessMotionTest, DefaultsArmNothingButHoldAnAreaAndAnAllDayWeek)
{
    const NET_KX_MOTION_V30 motion = Motion(m_reader);
    EXPECT_EQ(motion.byEnableHandleMotion, 0);
    EXPECT_EQ(motion.byMotionSensitive, 2);
    EXPECT_EQ(motion.dwHandleType, static_cast<uint32_t>(NET_KX_LINK_AUDIO | NET_KX_LINK_CENTER));
    int marked = 0;
    for (const auto& row : motion.byMotionScope)
    {
        for (const uint8_t cell : row)
        {
            marked += cell;
        }
    }
    // The cells are summed, so 66 is a count of marked cells as long as they hold 0 or 1. The two
    // corner checks below tie that count to its place: rows 6 to 11 are 6 rows, columns 5 to 15
    // are 11 columns.
    EXPECT_EQ(marked, 6 * 11) << "rows 6 to 11, columns 5 to 15";
    EXPECT_EQ(motion.byMotionScope[6][5], 1);
    EXPECT_EQ(motion.byMotionScope[11][15], 1);
    // Span 0 of a day ends at hour 24 and span 1 ends at hour 0, so a day has one span covering it
    // and the next one is empty.
    for (const auto& day : motion.struAlarmTime)
    {
        EXPECT_EQ(day[0].byStopHour, 24);
        EXPECT_EQ(day[1].byStopHour, 0);
    }
}

TEST_F(CfgBusinessMotionTest, TheMotionWriteReplacesOnlyItsPart)
{
    // The snapshot has to be taken before the write, since it is the reference for the bytes on
    // both sides of the motion part.
    const std::vector<uint8_t> before = ReadBlock(m_reader, NET_KX_GET_PICCFG_V30, 1, sizeof(NET_KX_PICCFG_V30));
    NET_KX_MOTION_V30 motion = Motion(m_login);
    motion.byMotionScope[0][0] = 1;
    // Row 17 and column 21 are the last ones a PAL device takes; the bounds table below refuses
    // row 18 and column 22.
    motion.byMotionScope[17][21] = 1;
    motion.byMotionSensitive = 255;
    motion.byEnableHandleMotion = 1;
    motion.dwHandleType = 0x80000219u;
    motion.byRelAlarmOut[37] = 1;
    motion.struAlarmTime[3][1] = {8, 30, 17, 45};
    motion.byRelRecordChan[63] = 1;
    ASSERT_EQ(0, CStreamCfgBusiness::SetMotionParameters(m_login, 1, &motion));

    const std::vector<uint8_t> after = ReadBlock(m_reader, NET_KX_GET_PICCFG_V30, 1, sizeof(NET_KX_PICCFG_V30));
    // The motion part starts kMotionStart bytes into the picture block. This compare covers it,
    // and the two below cover the bytes before and after it, so together they account for the
    // whole block.
    EXPECT_EQ(std::memcmp(after.data() + kMotionStart, &motion, sizeof motion), 0);
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + kMotionStart, after.begin())) << "the part before";
    EXPECT_TRUE(std::equal(before.begin() + kMotionStart + sizeof motion, before.end(),
                           after.begin() + kMotionStart + sizeof motion))
        << "the parts after";
    const NET_KX_MOTION_V30 other = Motion(m_reader, 2);
    EXPECT_EQ(other.byEnableHandleMotion, 0) << "the other channel is its own";
    EXPECT_EQ(-1, CStreamCfgBusiness::SetMotionParameters(m_login, 1, nullptr));
}

TEST_F(CfgBusinessMotionTest, ValuesOutsideTheDeviceBoundsAreRefused)
{
    // A row makes one change to a valid motion block and says whether the device takes it. The
    // ntsc flag picks the device, because the last usable row of the area differs: 17 on PAL, 14
    // on NTSC.
    struct Row
    {
        const char* name;
        bool ntsc;
        std::function<void(NET_KX_MOTION_V30&)> change;
        bool accepted;
    };
    const Row rows[] = {
        {"sensitivity_5", false, [](NET_KX_MOTION_V30& m) { m.byMotionSensitive = 5; }, true},
        {"sensitivity_off_255", false, [](NET_KX_MOTION_V30& m) { m.byMotionSensitive = 255; }, true},
        {"sensitivity_6", false, [](NET_KX_MOTION_V30& m) { m.byMotionSensitive = 6; }, false},
        {"sensitivity_254", false, [](NET_KX_MOTION_V30& m) { m.byMotionSensitive = 254; }, false},
        {"enable_2", false, [](NET_KX_MOTION_V30& m) { m.byEnableHandleMotion = 2; }, false},
        {"cell_value_2", false, [](NET_KX_MOTION_V30& m) { m.byMotionScope[3][3] = 2; }, false},
        {"pal_last_row_17", false, [](NET_KX_MOTION_V30& m) { m.byMotionScope[17][21] = 1; }, true},
        {"pal_row_18", false, [](NET_KX_MOTION_V30& m) { m.byMotionScope[18][0] = 1; }, false},
        {"column_22", false, [](NET_KX_MOTION_V30& m) { m.byMotionScope[0][22] = 1; }, false},
        {"ntsc_last_row_14", true, [](NET_KX_MOTION_V30& m) { m.byMotionScope[14][0] = 1; }, true},
        {"ntsc_row_15", true, [](NET_KX_MOTION_V30& m) { m.byMotionScope[15][0] = 1; }, false},
        {"span_to_24_00", false,
         [](NET_KX_MOTION_V30& m) {
             // The four values are start hour, start minute, stop hour and stop minute. A stop of
             // 24:00 is the end of the day and is accepted; 24:30 in the next row lies past it and
             // is refused.
             m.struAlarmTime[6][7] = {23, 0, 24, 0};
         },
         true},
        {"span_to_24_30", false,
         [](NET_KX_MOTION_V30& m) {
             m.struAlarmTime[0][1] = {10, 0, 24, 30};
         },
         false},
        {"span_backwards", false,
         [](NET_KX_MOTION_V30& m) {
             m.struAlarmTime[2][2] = {12, 0, 11, 0};
         },
         false},
        {"span_hour_24_start", false,
         [](NET_KX_MOTION_V30& m) {
             // Hour 24 is valid as a stop but not as a start, even where start and stop are equal.
             m.struAlarmTime[2][2] = {24, 0, 24, 0};
         },
         false},
        {"span_minute_60", false,
         [](NET_KX_MOTION_V30& m) {
             m.struAlarmTime[1][3] = {1, 60, 2, 0};
         },
         false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const int32_t login = row.ntsc ? m_ntsc : m_login;
        // The change is applied to what the device already holds, so the edited field is the one
        // thing that can cause a refusal.
        const NET_KX_MOTION_V30 stored = Motion(login);
        NET_KX_MOTION_V30 motion = stored;
        row.change(motion);
        const int result = CStreamCfgBusiness::SetMotionParameters(login, 1, &motion);
        if (row.accepted)
        {
            EXPECT_EQ(result, 0);
            const NET_KX_MOTION_V30 now = Motion(login);
            EXPECT_EQ(std::memcmp(&now, &motion, sizeof motion), 0);
            // Back to the defaults for the next row.
            NET_KX_MOTION_V30 back = stored;
            // Without this restore an accepted value would stay in the device and become the
            // starting point of the following rows.
            ASSERT_EQ(0, CStreamCfgBusiness::SetMotionParameters(login, 1, &back));
            continue;
        }
        EXPECT_EQ(result, -1);
        // The error number is read before Motion() makes another SDK call, which could replace it.
        EXPECT_EQ(NET_KX_GetLastError(), 17u);
        const NET_KX_MOTION_V30 now = Motion(login);
        EXPECT_EQ(std::memcmp(&now, &stored, sizeof stored), 0) << "nothing stored";
    }
}

TEST_F(CfgBusinessMotionTest, HolidayBlocksAreThreeOfTheirOwn)
{
    for (const auto& command : kHolidayCommands)
    {
        SCOPED_TRACE(command[0]);
        tagNET_KX_HOLIDAY_HANDLE block{};
        ASSERT_EQ(0, CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 1, command[0], &block));
        // The block was zeroed before the read, so the 276 comes from the call and not from the
        // test.
        EXPECT_EQ(block.dwSize, 276u);
        EXPECT_EQ(block.struAlarmTime[0].byStopHour, 24);
        EXPECT_EQ(block.struAlarmTime[1].byStopHour, 0);
    }
    // Each write sets its size field and reaches its own block only.
    for (size_t i = 0; i < std::size(kHolidayCommands); ++i)
    {
        SCOPED_TRACE(kHolidayCommands[i][1]);
        tagNET_KX_HOLIDAY_HANDLE block{};
        // The start hour marks the block: the three writes leave 1, 2 and 3, so a write that lands
        // in the wrong block shows up as the wrong hour.
        block.struAlarmTime[0] = {static_cast<uint8_t>(i + 1), 0, 12, 0};
        // A reserved byte is set as well, to show that such bytes are stored and come back as
        // sent.
        block.byRes[7] = 0x42;
        ASSERT_EQ(0, CStreamCfgBusiness::SetMotionHolidayParameters(m_login, 1, kHolidayCommands[i][1], &block));
        EXPECT_EQ(block.dwSize, 276u);
        for (size_t j = 0; j < std::size(kHolidayCommands); ++j)
        {
            tagNET_KX_HOLIDAY_HANDLE read{};
            ASSERT_EQ(0, CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 1, kHolidayCommands[j][0], &read));
            // Blocks up to i have been written and later ones still hold hour 0. After the pass
            // with i = 1 the reads give 1, 2 and 0.
            EXPECT_EQ(read.struAlarmTime[0].byStartHour, j <= i ? j + 1 : 0u) << j;
            EXPECT_EQ(read.byRes[7], j <= i ? 0x42 : 0) << j;
        }
    }
    // Spans outside the bounds are refused and nothing changes; other commands are not holiday blocks.
    tagNET_KX_HOLIDAY_HANDLE bad{};
    bad.struAlarmTime[4] = {18, 0, 17, 0};
    EXPECT_EQ(-1, CStreamCfgBusiness::SetMotionHolidayParameters(m_login, 1, NET_KX_SET_MOTION_HOLIDAY_HANDLE, &bad));
    EXPECT_EQ(NET_KX_GetLastError(), 17u);
    tagNET_KX_HOLIDAY_HANDLE read{};
    ASSERT_EQ(0, CStreamCfgBusiness::GetMotionHolidayParameters(m_reader, 1, NET_KX_GET_MOTION_HOLIDAY_HANDLE, &read));
    // Hour 1 is what the first pass above stored. With span 4 still at 0, this shows that the
    // refused block was not stored even in part.
    EXPECT_EQ(read.struAlarmTime[0].byStartHour, 1);
    EXPECT_EQ(read.struAlarmTime[4].byStartHour, 0);
    // The picture configuration commands exist, but the holiday wrappers return -1 for them, for
    // writing here and for reading below.
    EXPECT_EQ(-1, CStreamCfgBusiness::SetMotionHolidayParameters(m_login, 1, NET_KX_SET_PICCFG_V30, &bad));
    EXPECT_EQ(-1, CStreamCfgBusiness::GetMotionHolidayParameters(m_login, 1, NET_KX_GET_PICCFG_V30, &read));
}
