// The start a pace group shares: a port that begins again soon after the first one, with a picture
// near where the group's clock stands, takes the group's start; any other begins a start of its
// own, which becomes the group's.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "PlayKitPace.h"

using PlayKit::CPaceShare;
using std::chrono::milliseconds;

namespace {
struct PaceRow
{
    const char* name;
    int64_t laterMs;  // after the first port began with stamp 100000 at factor 1
    int64_t stamp;
    double factor;
    bool joins;
};

const PaceRow kPaceRows[] = {
    {"same_picture_a_little_later", 60, 100000, 1.0, true},
    {"picture_where_the_clock_stands", 300, 100300, 1.0, true},
    {"picture_ahead_of_the_clock_waits", 60, 100400, 1.0, true},
    {"picture_behind_the_clock_catches_up", 400, 99950, 1.0, true},
    {"picture_too_far_behind", 60, 99400, 1.0, false},
    {"picture_too_far_ahead", 60, 100700, 1.0, false},
    {"another_position", 60, 4000000, 1.0, false},
    {"begun_long_after", 2500, 102500, 1.0, false},
    {"another_speed", 60, 100000, 2.0, false},
};

void PrintTo(const PaceRow& row, std::ostream* os)
{
    *os << row.name;
}

class PaceShareTest : public ::testing::TestWithParam<PaceRow>
{
};

TEST_P(PaceShareTest, JoinsOrBeginsItsOwn)
{
    const PaceRow& row = GetParam();
    CPaceShare share;
    const CPaceShare::Clock::time_point first{std::chrono::seconds(1000)};
    const CPaceShare::Start group = share.Begin(first, 100000, 1.0);
    EXPECT_EQ(group.wall, first);
    EXPECT_EQ(group.stamp, 100000);

    const CPaceShare::Clock::time_point now = first + milliseconds(row.laterMs);
    const CPaceShare::Start start = share.Begin(now, row.stamp, row.factor);
    const CPaceShare::Start expected = row.joins ? group : CPaceShare::Start{now, row.stamp};
    EXPECT_EQ(start.wall, expected.wall);
    EXPECT_EQ(start.stamp, expected.stamp);

    // A third port just after, with the picture where the group's clock stands, takes whichever
    // start is the group's now.
    const CPaceShare::Clock::time_point third = now + milliseconds(10);
    const int64_t clockStamp = expected.stamp + int64_t(row.factor * double((third - expected.wall) / milliseconds(1)));
    const CPaceShare::Start next = share.Begin(third, clockStamp, row.factor);
    EXPECT_EQ(next.wall, expected.wall);
    EXPECT_EQ(next.stamp, expected.stamp);
}

INSTANTIATE_TEST_SUITE_P(Rows, PaceShareTest, ::testing::ValuesIn(kPaceRows),
                         [](const ::testing::TestParamInfo<PaceRow>& info) { return std::string(info.param.name); });

// At twice the rate the group's clock runs twice as fast through the stamps.
TEST(PaceShareSpeed, TheClockRunsAtTheFactor)
{
    CPaceShare share;
    const CPaceShare::Clock::time_point first{std::chrono::seconds(50)};
    share.Begin(first, 0, 2.0);
    EXPECT_EQ(share.Begin(first + milliseconds(200), 400, 2.0).wall, first) << "where the clock stands";
    EXPECT_EQ(share.Begin(first + milliseconds(200), 1000, 2.0).wall, first + milliseconds(200))
        << "600 ms of stamps ahead is too far";
}
}  // namespace
