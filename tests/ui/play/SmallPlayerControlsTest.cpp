// The texts and sizes the two small players share.
#include <gtest/gtest.h>

#include "SmallPlayerControls.h"

namespace {
TEST(SmallPlayerControls, SpeedStepsReadAsPowersOfTwo)
{
    const struct
    {
        int step;
        const char* text;
    } rows[] = {{0, "X1"}, {1, "X2"}, {2, "X4"}, {3, "X8"}, {-1, "X1/2"}, {-2, "X1/4"}, {-3, "X1/8"}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CSmallPlayerControls::SpeedText(row.step), QLatin1String(row.text)) << row.step;
    }
}

TEST(SmallPlayerControls, TimesWrapAtADay)
{
    const struct
    {
        qint64 seconds;
        const char* text;
    } rows[] = {{0, "00:00:00"},     {59, "00:00:59"},     {3599, "00:59:59"},
                {86399, "23:59:59"}, {86400, "00:00:00"}, {90061, "01:01:01"}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(CSmallPlayerControls::TimeText(row.seconds), QLatin1String(row.text)) << row.seconds;
    }
}

TEST(SmallPlayerControls, OnlyTheTwoLevelsHaveAVideoSize)
{
    EXPECT_EQ(CSmallPlayerControls::VideoSize(CSmallPlayerControls::SIZE_CIF), QSize(352, 288));
    EXPECT_EQ(CSmallPlayerControls::VideoSize(CSmallPlayerControls::SIZE_4CIF), QSize(704, 576));
    EXPECT_FALSE(CSmallPlayerControls::VideoSize(2).isValid());
    EXPECT_FALSE(CSmallPlayerControls::VideoSize(-1).isValid());
}
}  // namespace
