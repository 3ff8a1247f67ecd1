// The widget-free rules of the advanced recording and picture capture dialogs, as tables.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "AdvancedCfgRules.h"

using namespace KestrelAdvancedCfg;

namespace {
Kestrel::ChannelInputAbility InputAbility(bool present, bool plan, bool range, int max)
{
    Kestrel::ChannelInputAbility ability;
    ability.bPresent = present;
    ability.recordPlan.bPresent = plan;
    ability.recordPlan.recorderDuration.bPresent = range;
    ability.recordPlan.recorderDuration.nMax = max;
    return ability;
}

Kestrel::IntervalElement Interval(int min, int max, std::vector<int> options = {})
{
    Kestrel::IntervalElement interval;
    interval.bPresent = true;
    interval.nMin = min;
    interval.nMax = max;
    interval.vecOptions = std::move(options);
    return interval;
}

GroupLayout Group(bool switchShown, bool typed, int min, int max)
{
    GroupLayout group;
    group.switchShown = switchShown;
    group.typed = typed;
    group.min = min;
    group.max = max;
    return group;
}
}  // namespace

TEST(AdvancedCfgRulesTest, DurationBoundAndShownValue)
{
    struct Row
    {
        const char* name;
        Kestrel::ChannelInputAbility ability;
        int max;
    };
    const Row rows[] = {
        {"no_ability", Kestrel::ChannelInputAbility(), 60},
        {"maximum_30", InputAbility(true, true, true, 30), 30},
        {"maximum_90", InputAbility(true, true, true, 90), 90},
        {"ability_not_present", InputAbility(false, true, true, 90), 60},
        {"no_record_plan", InputAbility(true, false, true, 90), 60},
        {"no_range", InputAbility(true, true, false, 90), 60},
        {"negative_maximum", InputAbility(true, true, true, -5), 60},
        {"beyond_the_fields_16_bits", InputAbility(true, true, true, 70000), 65535},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.max, DurationMax(row.ability));
    }

    struct Shown
    {
        uint32_t stored;
        int max;
        uint32_t shown;
    };
    const Shown shown[] = {{75, 60, 60}, {75, 90, 75}, {45, 30, 30}, {30, 30, 30}, {0, 60, 0}, {0xFFFFFFFFu, 60, 60}};
    for (const Shown& s : shown)
    {
        EXPECT_EQ(s.shown, ShownDuration(s.stored, s.max)) << s.stored << " max " << s.max;
    }

    struct Text
    {
        const char* text;
        uint32_t days;
    };
    const Text texts[] = {{"12", 12}, {" 7 ", 7}, {"", 0}, {"abc", 0}, {"-1", 0}, {"65535", 65535}, {"65536", 0}};
    for (const Text& t : texts)
    {
        EXPECT_EQ(t.days, DurationOfText(QString::fromLatin1(t.text))) << t.text;
    }
}

TEST(AdvancedCfgRulesTest, CaptureLayoutFromTheAbility)
{
    Kestrel::JpegCaptureAbility typedWithSwitch;
    typedWithSwitch.bPresent = true;
    typedWithSwitch.timingCap.bPresent = true;
    typedWithSwitch.timingCap.interval = Interval(1, 60, {0, 1, 60});
    typedWithSwitch.timingCap.intervalUnit = "s";
    typedWithSwitch.eventCap.interval = Interval(5, 5, {5});
    typedWithSwitch.eventCap.capTimes = {true, 1, 10};

    Kestrel::JpegCaptureAbility eventTyped;
    eventTyped.bPresent = true;
    eventTyped.timingCap.interval = Interval(3, 3);
    eventTyped.eventCap.interval = Interval(2, 10, {0});
    eventTyped.eventCap.intervalUnit = "ms";
    eventTyped.eventCap.capTimes = {true, 0, 300};

    Kestrel::JpegCaptureAbility notPresent = typedWithSwitch;
    notPresent.bPresent = false;

    struct Row
    {
        const char* name;
        const Kestrel::JpegCaptureAbility* ability;
        SnapshotLayout expected;
    };
    SnapshotLayout none;
    SnapshotLayout first;
    first.abilityPresent = true;
    first.resolutionsFromAbility = true;
    first.continuous = {true, true, 1, 60, "s"};
    first.event = {false, false, 5, 5, ""};
    first.countShown = true;
    first.countMin = 1;
    first.countMax = 10;
    SnapshotLayout second;
    second.abilityPresent = true;
    second.continuous = {false, false, 3, 3, ""};
    second.event = {true, true, 2, 10, "ms"};
    second.countShown = true;
    second.countMin = 0;
    second.countMax = 255;  // the count's byte
    const Row rows[] = {
        {"no_ability", nullptr, none},
        {"not_present", &notPresent, none},
        {"continuous_typed_with_its_switch", &typedWithSwitch, first},
        {"event_typed_continuous_listed", &eventTyped, second},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const SnapshotLayout got = LayoutOf(row.ability);
        EXPECT_EQ(row.expected.abilityPresent, got.abilityPresent);
        EXPECT_EQ(row.expected.resolutionsFromAbility, got.resolutionsFromAbility);
        for (const auto& [want, have] :
             {std::pair{row.expected.continuous, got.continuous}, std::pair{row.expected.event, got.event}})
        {
            EXPECT_EQ(want.switchShown, have.switchShown);
            EXPECT_EQ(want.typed, have.typed);
            EXPECT_EQ(want.min, have.min);
            EXPECT_EQ(want.max, have.max);
            EXPECT_EQ(want.unit, have.unit);
        }
        EXPECT_EQ(row.expected.countShown, got.countShown);
        EXPECT_EQ(row.expected.countMin, got.countMin);
        EXPECT_EQ(row.expected.countMax, got.countMax);
    }
}

TEST(AdvancedCfgRulesTest, ListItemOfAStoredInterval)
{
    const std::pair<uint32_t, int> rows[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 2}, {7, 2}, {0xFFFFFFFFu, 2}};
    for (const auto& [stored, item] : rows)
    {
        EXPECT_EQ(item, ListIntervalItem(stored)) << stored;
    }
}

TEST(AdvancedCfgRulesTest, IntervalOnConfirm)
{
    struct Row
    {
        const char* name;
        GroupLayout group;
        bool ticked;
        std::optional<int> listItem;
        const char* typed;
        bool typedEnabled;
        uint32_t stored;
        std::optional<uint32_t> result;
    };
    const Row rows[] = {
        {"switch_unticked_stores_0", Group(true, true, 1, 60), false, 3, "10", true, 10, 0u},
        {"switch_ticked_typed", Group(true, true, 1, 60), true, 3, "10", true, 10, 10u},
        {"switch_ticked_typed_0_refused", Group(true, true, 1, 60), true, 3, "0", true, 10, std::nullopt},
        {"switch_ticked_typed_above_max", Group(true, true, 1, 60), true, 3, "61", true, 10, std::nullopt},
        {"switch_ticked_typed_at_max", Group(true, true, 1, 60), true, 3, "60", true, 10, 60u},
        {"switch_ticked_list", Group(true, false, 1, 1), true, 4, "", true, 0, 4u},
        {"switch_ticked_list_without_item", Group(true, false, 1, 1), true, std::nullopt, "", true, 9, 0u},
        {"no_switch_list", Group(false, false, 0, 0), false, 2, "", true, 7, 2u},
        {"no_switch_list_without_item", Group(false, false, 0, 0), false, std::nullopt, "", true, 0, 0u},
        {"no_switch_typed", Group(false, true, 2, 10), false, 1, " 8 ", true, 5, 8u},
        {"no_switch_typed_below_min", Group(false, true, 2, 10), false, 1, "1", true, 5, std::nullopt},
        {"no_switch_typed_not_a_number", Group(false, true, 2, 10), false, 1, "x", true, 5, std::nullopt},
        // An empty or disabled typed field keeps what the device holds.
        {"empty_typed_keeps", Group(false, true, 1, 60), false, 1, "  ", true, 10, 10u},
        {"disabled_typed_keeps_0", Group(false, true, 1, 60), false, 1, "", false, 0, 0u},
        {"empty_typed_with_ticked_switch_keeps", Group(true, true, 1, 60), true, 1, "", true, 10, 10u},
        // ... but a ticked box never stores 0 through an empty field.
        {"empty_typed_ticked_over_0_refused", Group(true, true, 1, 60), true, 1, "", true, 0, std::nullopt},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        IntervalInput input;
        input.ticked = row.ticked;
        input.listItem = row.listItem;
        input.typedText = QString::fromLatin1(row.typed);
        input.typedEnabled = row.typedEnabled;
        EXPECT_EQ(row.result, IntervalOnConfirm(row.group, input, row.stored));
    }
}

TEST(AdvancedCfgRulesTest, CountOnConfirm)
{
    SnapshotLayout shown;
    shown.countShown = true;
    shown.countMin = 1;
    shown.countMax = 10;
    const SnapshotLayout hidden;
    struct Row
    {
        const char* name;
        const SnapshotLayout* layout;
        bool enabled;
        const char* text;
        uint8_t stored;
        std::optional<uint8_t> result;
    };
    const Row rows[] = {
        {"within", &shown, true, "4", 3, uint8_t{4}},
        {"at_min", &shown, true, "1", 3, uint8_t{1}},
        {"at_max", &shown, true, "10", 3, uint8_t{10}},
        {"below", &shown, true, "0", 3, std::nullopt},
        {"above", &shown, true, "11", 3, std::nullopt},
        {"empty_is_0", &shown, true, "", 3, std::nullopt},
        {"stored_out_of_range_refused", &shown, true, "20", 20, std::nullopt},
        {"disabled_keeps", &shown, false, "20", 20, uint8_t{20}},
        {"no_range_keeps", &hidden, true, "200", 20, uint8_t{20}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result, CountOnConfirm(*row.layout, row.enabled, QString::fromLatin1(row.text), row.stored));
    }
}

TEST(AdvancedCfgRulesTest, QualityLevelsBothWays)
{
    const std::pair<int, int> toLevel[] = {{0, 3}, {1, 2}, {2, 1}, {3, 3}, {5, 3}, {-1, 3}};
    for (const auto& [quality, level] : toLevel)
    {
        EXPECT_EQ(level, SdkQualityToRankValue(quality)) << quality;
    }
    const std::pair<int, int> toQuality[] = {{1, 2}, {2, 1}, {3, 0}, {0, 0}, {4, 0}};
    for (const auto& [level, quality] : toQuality)
    {
        EXPECT_EQ(quality, RankValueToSdkQuality(level)) << level;
    }
}

TEST(AdvancedCfgRulesTest, CaptureResolutionsOfAnAnswer)
{
    auto answer = std::make_unique<NET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), 0, sizeof(*answer));
    EXPECT_TRUE(CaptureResolutions(*answer).empty());

    // Kind 2 is not read; kind 1 twice; a name of all 32 bytes without its zero.
    answer->dwAbilityNum = 3;
    answer->struAbilityNode[0].dwAbilityType = 2;
    answer->struAbilityNode[0].dwNodeNum = 1;
    answer->struAbilityNode[0].struDescNode[0].iValue = 99;
    answer->struAbilityNode[1].dwAbilityType = 1;
    answer->struAbilityNode[1].dwNodeNum = 2;
    answer->struAbilityNode[1].struDescNode[0].iValue = 5;
    std::memcpy(answer->struAbilityNode[1].struDescNode[0].byDescribe, "1280*720", 8);
    answer->struAbilityNode[1].struDescNode[1].iValue = 0;
    std::memset(answer->struAbilityNode[1].struDescNode[1].byDescribe, 'A', 32);
    answer->struAbilityNode[1].struDescNode[1].dwFreeSpace = 0x42424242;
    answer->struAbilityNode[2].dwAbilityType = 1;
    answer->struAbilityNode[2].dwNodeNum = 1;
    answer->struAbilityNode[2].struDescNode[0].iValue = 2;
    std::memcpy(answer->struAbilityNode[2].struDescNode[0].byDescribe, "704*576", 7);
    const std::vector<std::pair<int, std::string>> expected = {
        {5, "1280*720"}, {0, std::string(32, 'A')}, {2, "704*576"}};
    EXPECT_EQ(expected, CaptureResolutions(*answer));

    // Counts beyond the answer's room: 12 entries of 256 slots at most.
    answer->dwAbilityNum = 13;
    for (NET_KX_ABILITY_LIST& entry : answer->struAbilityNode)
    {
        entry.dwAbilityType = 1;
        entry.dwNodeNum = 300;
    }
    EXPECT_EQ(12u * 256u, CaptureResolutions(*answer).size());
    answer->dwAbilityNum = 0xFFFFFFFFu;
    EXPECT_EQ(12u * 256u, CaptureResolutions(*answer).size());

    const std::vector<std::pair<int, std::string>> fixed = {{1, "QCIF"}, {0, "CIF"}, {2, "4CIF"}};
    EXPECT_EQ(fixed, FixedCaptureResolutions());
}
