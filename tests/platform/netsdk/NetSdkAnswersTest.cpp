// The bounds the device SDK puts on what a device answers before a caller reads it.
#include <gtest/gtest.h>

#include <vector>

#include "KXSdkAnswers.h"

namespace {
// Splits the IP channel count over two bytes, as the login answer carries it: 300 is 0x012C, so
// byIPChanNum gets 0x2C and byHighDChanNum gets 1.
NET_KX_DEVICEINFO_V30 Login(uint8_t analog, uint32_t ip)
{
    NET_KX_DEVICEINFO_V30 info{};
    info.byChanNum = analog;
    info.byIPChanNum = static_cast<uint8_t>(ip & 0xFF);
    info.byHighDChanNum = static_cast<uint8_t>(ip >> 8);
    return info;
}

// The check changes the table in place: counts above those of the login are lowered to them,
// smaller ones stay, and 300 IP channels end at 64.
TEST(NetSdkAnswersTest, AnIpChannelTableIsCutToTheLoginOrRefused)
{
    struct Case
    {
        const char* name;
        uint8_t loginAnalog;
        uint32_t loginIp;
        uint32_t analog;
        uint32_t ip;
        uint32_t start;
        bool accepted;
        // The kept counts are compared for refused rows too: start_zero is refused and still holds
        // 8 IP channels.
        uint32_t analogKept;
        uint32_t ipKept;
    };
    // The last channel number may be 0xFFFF at most: 8 channels from 65528 end at 65535 and pass,
    // from 65529 they would end at 65536 and are refused. With no IP channels left after the cut,
    // even start 0 passes.
    const std::vector<Case> cases = {
        {"as_at_login", 4, 8, 4, 8, 33, true, 4, 8},
        {"fewer_than_at_login", 4, 8, 2, 3, 33, true, 2, 3},
        {"more_ip_than_at_login", 4, 8, 4, 200, 33, true, 4, 8},
        {"every_bit_of_both_counts", 4, 8, 0xFFFFFFFF, 0xFFFFFFFF, 33, true, 4, 8},
        {"login_above_the_table", 0, 300, 0, 300, 1, true, 0, 64},
        {"no_ip_channels_any_start", 4, 0, 4, 9, 0, true, 4, 0},
        {"start_zero", 0, 8, 0, 8, 0, false, 0, 8},
        {"start_at_the_last_number", 0, 8, 0, 8, 0xFFFF - 7, true, 0, 8},
        {"start_past_the_last_number", 0, 8, 0, 8, 0xFFFF - 6, false, 0, 8},
        {"start_past_int", 0, 8, 0, 8, 0x7FFFFFFF, false, 0, 8},
    };
    for (const Case& c : cases)
    {
        NET_KX_IPPARACFG_V40 table{};
        table.dwAChanNum = c.analog;
        table.dwDChanNum = c.ip;
        table.dwStartDChan = c.start;
        EXPECT_EQ(kxsdk::CheckIpChannelTable(Login(c.loginAnalog, c.loginIp), table), c.accepted) << c.name;
        EXPECT_EQ(table.dwAChanNum, c.analogKept) << c.name;
        EXPECT_EQ(table.dwDChanNum, c.ipKept) << c.name;
        // Runs on the table the first call has already cut, and must reach the same verdict when
        // the check is chosen by command.
        EXPECT_EQ(
            kxsdk::CheckConfigAnswer(NET_KX_GET_IPPARACFG_V40, Login(c.loginAnalog, c.loginIp), &table, sizeof(table)),
            c.accepted)
            << c.name << ": by command";
    }
}

TEST(NetSdkAnswersTest, APatrolRouteIsReadUpToItsEndWithinItsLimits)
{
    struct Case
    {
        const char* name;
        std::vector<NET_KX_CRUISE_POINT> points;
        bool accepted;
    };
    // Fills 32 points with the highest accepted values, leaving no zero point to mark the end.
    std::vector<NET_KX_CRUISE_POINT> full(32, NET_KX_CRUISE_POINT{255, 255, 40, 0});
    const std::vector<Case> cases = {
        {"empty", {}, true},
        {"limits", {{1, 1, 1, 0}, {255, 255, 40, 0}}, true},
        {"full_without_an_end", full, true},
        {"dwell_zero", {{1, 0, 4, 0}}, false},
        {"speed_zero", {{1, 5, 0, 0}}, false},
        {"speed_41", {{1, 5, 4, 0}, {2, 5, 41, 0}}, false},
        {"bad_point_after_the_end", {{1, 5, 4, 0}, {0, 0, 0, 0}, {3, 0, 255, 0}}, true},
    };
    for (const Case& c : cases)
    {
        // Zeroed first, so the entry after a shorter row's last point is all zero and ends the
        // route. That is why the empty row passes, and why the bad third point behind a zero point
        // isn't judged.
        NET_KX_CRUISE_RET route{};
        for (size_t i = 0; i < c.points.size(); ++i)
        {
            route.struCruisePoint[i] = c.points[i];
        }
        EXPECT_EQ(kxsdk::CheckPatrolRoute(route), c.accepted) << c.name;
    }
}
}  // namespace
