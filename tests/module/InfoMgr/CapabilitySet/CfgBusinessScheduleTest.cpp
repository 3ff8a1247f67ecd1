// The Schedule page's wrappers against the in-process emulator: the holiday record schedule, the
// capture schedule and the device's holiday table, with the emulator's defaults and ranges.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

// Runs the schedule wrappers of CStreamCfgBusiness against an emulator holding two devices, "on"
// with holidays and "off" without. The fixture starts the emulator and logs in to both before each
// test body, and the tests find their login by device name. Data goes out through a setter, is
// kept by the emulated device and comes back through the matching getter, where whole blocks are
// compared byte for byte. Refusals and reply hooks set on a device stay in force until they are
// cleared. The table test needs neither emulator nor login.
constexpr uint32_t kSdkError = 17;

class CfgBusinessScheduleTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        for (const auto& [name, holidays] : {std::pair<const char*, bool>{"on", true}, {"off", false}})
        {
            devsim::SimDeviceConfig device = cfgsimtest::Device(name, 204, std::string("SCH-") + name, 2);
            device.typeName = "KX-NVR";
            device.holidays = holidays;
            device.mainStream = {320, 240, 25};
            device.subStream = {160, 120, 25};
            config.devices.push_back(device);
        }
        // A fatal assertion inside StartSim only leaves StartSim, so this wrapper is what stops
        // SetUp before it logs in to an emulator that is not running.
        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        for (const char* name : {"on", "off"})
        {
            m_login[name] = Login(name);
            ASSERT_GE(m_login[name], 0);
        }
    }
    // Filled by SetUp. Indexing with a name that was not logged in inserts 0, which counts as a
    // valid id here, so tests must use exactly "on" or "off".
    std::map<std::string, int32_t> m_login;
};

TEST_F(CfgBusinessScheduleTest, HolidaySwitchFromTheHolidayTable)
{
    EXPECT_TRUE(CStreamCfgBusiness::ParaseAllHolidayEnable(m_login["on"]));
    EXPECT_FALSE(CStreamCfgBusiness::ParaseAllHolidayEnable(m_login["off"]));
    EXPECT_FALSE(CStreamCfgBusiness::ParaseAllHolidayEnable(-1));
    // The function returns only a bool, so a failed read gives the same answer as a table without
    // holidays. Error 0 lifts the refusal again.
    m_sim.Find("on")->SetRefuseConfig(NET_KX_GET_HOLIDAY_PARAM_CFG, kSdkError);
    EXPECT_FALSE(CStreamCfgBusiness::ParaseAllHolidayEnable(m_login["on"])) << "a refused read";
    m_sim.Find("on")->SetRefuseConfig(NET_KX_GET_HOLIDAY_PARAM_CFG, 0);
    // The last holiday counts too.
    m_sim.Find("off")->SetConfigReplyHook([](uint32_t command, std::vector<uint8_t>* reply) {
        // The hook sees the replies to other commands too. The size check keeps the write below
        // inside the buffer: 4 bytes of size field, then entry 31, the last of 32.
        if (command == NET_KX_GET_HOLIDAY_PARAM_CFG && reply->size() == sizeof(tagNET_KX_HOLIDAY_PARAM_CFG))
        {
            (*reply)[4 + 31 * sizeof(NET_KX_HOLIDAY_PARAM)] = 1;
        }
    });
    EXPECT_TRUE(CStreamCfgBusiness::ParaseAllHolidayEnable(m_login["off"]));
    m_sim.Find("off")->SetConfigReplyHook(nullptr);
}

TEST(CfgBusinessScheduleTable, HolidaysCountOnlyWithinTheReturnedBytes)
{
    struct Row
    {
        int enabled;        // entry enabled, -1 none
        uint32_t returned;  // bytes the device returned
        bool on;
    };
    // The limits in the rows are built from the entry size. An entry counts once it has been
    // returned whole: entry 0 needs 4 + entry bytes and is ignored at one byte less, and entry 31
    // needs 4 + 32 * entry.
    const uint32_t entry = sizeof(NET_KX_HOLIDAY_PARAM);
    const Row rows[] = {
        {-1, 2340, false},          {0, 2340, true},           {31, 2340, true},     {31, 4 + 31 * entry, false},
        {31, 4 + 32 * entry, true}, {0, 4 + entry - 1, false}, {0, 4 + entry, true}, {0, 0, false},
    };
    for (const Row& row : rows)
    {
        tagNET_KX_HOLIDAY_PARAM_CFG table{};
        if (row.enabled >= 0)
        {
            table.struHolidayParam[row.enabled].byEnable = 1;
        }
        table.byRes[0] = 1;  // the reserved tail is no holiday
        EXPECT_EQ(CStreamCfgBusiness::AnyHolidayEnabled(table, row.returned), row.on)
            << row.enabled << " within " << row.returned;
    }
}

TEST_F(CfgBusinessScheduleTest, BlocksReadWriteAndRangeChecks)
{
    const int login = m_login["on"];
    tagNET_KX_HOLIDAY_RECORD holiday{};
    ASSERT_EQ(CStreamCfgBusiness::GetRecordHolidayParameters(login, 1, &holiday), 0);
    EXPECT_EQ(holiday.dwSize, sizeof holiday);
    EXPECT_EQ(holiday.wAllDayRecord, 1) << "the device starts recording holidays all day";
    tagNET_KX_SCHED_CAPTURECFG capture{};
    ASSERT_EQ(CStreamCfgBusiness::GetSnapshotSchedParameters(login, 1, &capture), 0);
    for (const NET_KX_CAPTURE_ALLDAY& day : capture.struAllDay)
    {
        EXPECT_EQ(day.byAllDayCapture, 1);
    }

    // Written and read back; the writers set the size fields.
    holiday.dwSize = 0;
    holiday.wAllDayRecord = 0;
    holiday.struRecordSched[0] = {8, 0, 24, 0, 3, {}};
    // A byte outside the named settings, so the comparison below also shows that the wrapper
    // carries reserved bytes through unchanged.
    holiday.byRes2[0] = 0x5A;
    ASSERT_EQ(CStreamCfgBusiness::SetRecordHolidayParameters(login, 1, &holiday), 0);
    tagNET_KX_HOLIDAY_RECORD back{};
    ASSERT_EQ(CStreamCfgBusiness::GetRecordHolidayParameters(login, 1, &back), 0);
    // The caller's dwSize was zeroed before the write, so the blocks can match only if the setter
    // filled in the size in the caller's own struct.
    EXPECT_EQ(std::memcmp(&back, &holiday, sizeof back), 0);
    EXPECT_EQ(back.dwSize, sizeof back);
    tagNET_KX_HOLIDAY_RECORD otherChannel{};
    ASSERT_EQ(CStreamCfgBusiness::GetRecordHolidayParameters(login, 2, &otherChannel), 0);
    EXPECT_EQ(otherChannel.wAllDayRecord, 1) << "per channel";

    capture.dwSize = 0;
    capture.byEnable = 1;
    capture.struAllDay[2].byAllDayCapture = 0;
    // Fields run start hour, start minute, stop hour, stop minute, type: day 2, slot 7 covers
    // 23:00 to 23:59 with type 5.
    capture.struCaptureSched[2][7] = {23, 0, 23, 59, 5, {}};
    capture.struHolidaySched[0] = {0, 0, 12, 30, 0, {}};
    ASSERT_EQ(CStreamCfgBusiness::SetSnapshotSchedParameters(login, 1, &capture), 0);
    tagNET_KX_SCHED_CAPTURECFG captureBack{};
    ASSERT_EQ(CStreamCfgBusiness::GetSnapshotSchedParameters(login, 1, &captureBack), 0);
    EXPECT_EQ(std::memcmp(&captureBack, &capture, sizeof capture), 0);

    // Out of range: refused, the device keeps its copy.
    using Change = std::function<void(tagNET_KX_SCHED_CAPTURECFG&)>;
    // Hour 24 is valid only as 24:00, so 24:30 is refused here although the holiday record above
    // was stored with a stop of 24:00.
    const std::pair<const char*, Change> refused[] = {
        {"enable_2", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.byEnable = 2; }},
        {"stop_25", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.struCaptureSched[0][0] = {1, 0, 25, 0, 0, {}}; }},
        {"stop_24_30", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.struCaptureSched[0][0] = {1, 0, 24, 30, 0, {}}; }},
        {"start_after_stop", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.struCaptureSched[6][3] = {9, 0, 8, 0, 0, {}}; }},
        {"minute_60", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.struHolidaySched[7] = {1, 60, 2, 0, 0, {}}; }},
        {"type_14", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.struCaptureSched[1][1] = {1, 0, 2, 0, 14, {}}; }},
        {"all_day_2", [](tagNET_KX_SCHED_CAPTURECFG& b) { b.struHolidayAllDay.byAllDayCapture = 2; }},
    };
    for (const auto& [name, change] : refused)
    {
        // Starting from the block the device has just accepted leaves the single change as the
        // only cause of the refusal.
        tagNET_KX_SCHED_CAPTURECFG bad = capture;
        change(bad);
        EXPECT_EQ(CStreamCfgBusiness::SetSnapshotSchedParameters(login, 1, &bad), -1) << name;
    }
    tagNET_KX_HOLIDAY_RECORD badHoliday = holiday;
    badHoliday.struRecordSched[7] = {0, 0, 24, 1, 0, {}};
    EXPECT_EQ(CStreamCfgBusiness::SetRecordHolidayParameters(login, 1, &badHoliday), -1);
    ASSERT_EQ(CStreamCfgBusiness::GetSnapshotSchedParameters(login, 1, &captureBack), 0);
    EXPECT_EQ(std::memcmp(&captureBack, &capture, sizeof capture), 0);

    // Bad arguments make no call.
    EXPECT_EQ(CStreamCfgBusiness::GetRecordHolidayParameters(login, -1, &back), -1);
    EXPECT_EQ(CStreamCfgBusiness::SetRecordHolidayParameters(-1, 1, &holiday), -1);
    EXPECT_EQ(CStreamCfgBusiness::SetSnapshotSchedParameters(login, 1, nullptr), -1);
    EXPECT_EQ(CStreamCfgBusiness::GetSnapshotSchedParameters(login, -1, &captureBack), -1);
    // A refused read leaves the target untouched.
    m_sim.Find("on")->SetRefuseConfig(NET_KX_GET_HOLIDAY_RECORD, kSdkError);
    tagNET_KX_HOLIDAY_RECORD untouched{};
    // A nonzero filler tells an untouched target from one that was cleared on failure. The refusal
    // set above is not lifted again, so further holiday record reads on "on" in this test would
    // fail.
    std::memset(&untouched, 0xAB, sizeof untouched);
    EXPECT_EQ(CStreamCfgBusiness::GetRecordHolidayParameters(login, 1, &untouched), -1);
    EXPECT_EQ(untouched.byRecordType, 0xAB);
}
}  // namespace
