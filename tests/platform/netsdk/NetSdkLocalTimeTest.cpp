// Device local time both ways around daylight-saving changes, in zones with and without them.

#include <gtest/gtest.h>

#include <string>

#include "KXLocalTime.h"
#include "TestSupport.h"

namespace {
using kxwire::LocalFields;

std::string Text(const LocalFields& f)
{
    char text[32];
    snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
    return text;
}

struct ZoneCase
{
    const char* name;
    const char* zone;
    int64_t setBack;  // a moment clocks are set back (0: none); the repeated pass starts there
    int64_t repeat;   // seconds repeated
    int64_t setForward;
};

void PrintTo(const ZoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class LocalTimeZoneTest : public testing::TestWithParam<ZoneCase>
{
};

// Every second of the hours around a change: fields -> seconds -> fields gives the fields back, and
// seconds -> fields -> seconds gives the second back except in the repeated pass, whose fields name the
// first pass; a search ending in that pass ends where it is over.
TEST_P(LocalTimeZoneTest, EverySecondAroundTheChangesCrossesTheFieldsAsItIs)
{
    const ZoneCase& c = GetParam();
    KestrelTest::CScopedTimeZone zone(c.zone);
    for (int64_t change : {c.setBack, c.setForward})
    {
        if (change == 0)
        {
            continue;
        }
        int misses = 0;
        for (int64_t t = change - 3 * 3600; t < change + 3 * 3600 && misses < 5; ++t)
        {
            LocalFields f;
            ASSERT_TRUE(kxwire::SecondsToLocal(t, &f));
            const int64_t back = kxwire::LocalToSeconds(f);
            const bool repeated = change == c.setBack && t >= c.setBack && t < c.setBack + c.repeat;
            const int64_t expected = repeated ? t - c.repeat : t;
            EXPECT_EQ(kxwire::IsRepeatedPass(t), repeated) << t;
            EXPECT_EQ(kxwire::SecondAfterRepeatedPass(t), repeated ? c.setBack + c.repeat : t) << t;
            if (back != expected)
            {
                ++misses;
                ADD_FAILURE() << Text(f) << " of " << t << " reads as " << back << ", not " << expected;
            }
            LocalFields again;
            ASSERT_TRUE(kxwire::SecondsToLocal(back, &again));
            EXPECT_EQ(Text(again), Text(f));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalTimeZoneTest,
                         testing::Values(
                             // 2027-10-31 03:00 CEST -> 02:00 CET; 2027-03-28 02:00 CET -> 03:00 CEST.
                             ZoneCase{"berlin", "Europe/Berlin", 1824944400, 3600, 1806195600},
                             // 2027-11-07 02:00 EDT -> 01:00 EST; 2027-03-14 02:00 EST -> 03:00 EDT.
                             ZoneCase{"new_york", "America/New_York", 1825567200, 3600, 1805007600},
                             // Half an hour: 2027-04-04 02:00 +11 -> 01:30 +1030; 2027-10-03 02:00 +1030 -> 02:30 +11.
                             ZoneCase{"lord_howe", "Australia/Lord_Howe", 1806764400, 1800, 1822491000},
                             ZoneCase{"shanghai", "Asia/Shanghai", 0, 0, 1806195600},
                             ZoneCase{"utc", "UTC", 0, 0, 1806195600}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocalTimeTest, FieldsOfTheChangesReadOneWay)
{
    KestrelTest::CScopedTimeZone zone("Europe/Berlin");
    struct Case
    {
        const char* name;
        LocalFields fields;
        int64_t seconds;
    };
    const Case cases[] = {
        {"repeated_hour_is_its_first_pass", {2027, 10, 31, 2, 30, 0}, 1824942600},  // 02:30 CEST
        {"last_second_before_the_repeat", {2027, 10, 31, 2, 59, 59}, 1824944399},
        {"after_the_repeat", {2027, 10, 31, 3, 0, 0}, 1824948000},                        // 03:00 CET
        {"skipped_hour_reads_with_the_old_offset", {2027, 3, 28, 2, 30, 0}, 1806197400},  // 03:30 CEST
        {"start_of_the_skipped_hour", {2027, 3, 28, 2, 0, 0}, 1806195600},                // 03:00 CEST
        {"day_thirty_two_carries_over", {2027, 12, 32, 0, 0, 0}, 1830294000},             // 2028-01-01 CET
        {"leap_day", {2028, 2, 29, 12, 0, 0}, 1835434800},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(kxwire::LocalToSeconds(c.fields), c.seconds) << c.name;
    }
    // The record form: zeros for a negative time, the same second back otherwise.
    const NET_KX_TIME none = kxwire::ToKxTime(-1);
    EXPECT_EQ(none.dwYear + none.dwMonth + none.dwDay + none.dwHour + none.dwMinute + none.dwSecond, 0u);
    const NET_KX_TIME t = kxwire::ToKxTime(1824942600);
    EXPECT_EQ(t.dwHour, 2u);
    EXPECT_EQ(kxwire::FromKxTime(t), 1824942600);
}
}  // namespace
