// The Picture page's rules as tables: the level table both ways, the path of a slider change, the
// single-value command, the mode lists, the rows per mode and capability, and when a release logs.
#include <gtest/gtest.h>

#include <cstring>

#include "StreamConfigPictureRules.h"

using namespace KestrelStreamConfig;

namespace {
// Ability fixtures.
PictureAbility NoAbility()
{
    // The default ability stands for a camera that reported none, the base for the "no_ability"
    // rows.
    return PictureAbility();
}

// Reports the four colours but neither sharpness nor denoising. The default mode names leave out
// selfDefine, which makes such a camera take single values; tests pass other names to change that.
PictureAbility ColoursOnly(std::vector<std::string> modes = {"Mode1", "Mode2"})
{
    PictureAbility a;
    a.present = a.effectPresent = true;
    a.modes = std::move(modes);
    a.bright = a.contrast = a.saturation = a.hue = true;
    return a;
}

// Has selfDefine among its modes, so it does not take single values, and has sharpness and
// denoising, either of which makes it an effect camera.
PictureAbility EffectCamera()
{
    PictureAbility a = ColoursOnly({"selfDefine", "standard", "mode1", "mode2", "mode3"});
    a.sharpness = a.denoising = true;
    return a;
}

PictureRows Rows(std::array<bool, kPictureTypeCount> rows, bool button)
{
    PictureRows r;
    r.rows = rows;
    r.defaultButton = button;
    return r;
}

// Marks the channel as having an entry. A default ColourSupport has none and limits nothing, which
// differs from an entry with every colour false.
ColourSupport Supporting(std::array<bool, kColourTypeCount> supported)
{
    ColourSupport s;
    s.hasEntry = true;
    s.supported = supported;
    return s;
}

// Turns the rows into text so that a failed comparison can be read at once. The order is
// brightness, contrast, saturation, hue, sharpness, noise: "111000+D" shows the first three and
// the default button.
std::string Describe(const PictureRows& r)
{
    std::string text;
    for (bool shown : r.rows)
    {
        text += shown ? '1' : '0';
    }
    return text + (r.defaultButton ? "+D" : "-D");
}
}  // namespace

// Pins the edges of the table. 24 is still level 1 and 25 is level 2; 254 is level 9, as only 255
// reaches 10. Values outside 0 to 255 give level 0, which is no valid level.
TEST(StreamConfigPictureRulesTest, LevelTableBothWays)
{
    struct Row
    {
        int value;
        int level;
    };
    // Value -> level: the largest level whose table value is not above it.
    const Row toLevel[] = {{0, 1},   {24, 1},  {25, 2},   {49, 2},  {100, 5},  {127, 5}, {128, 6},
                           {224, 9}, {254, 9}, {255, 10}, {256, 0}, {1000, 0}, {-1, 0}};
    for (const Row& row : toLevel)
    {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(LevelOfValue(row.value), row.level);
    }
    // Level -> value, and 0 outside 1 to 10.
    const Row toValue[] = {{0, 0},   {1, 0},   {2, 25},   {5, 100}, {6, 128},
                           {7, 160}, {9, 224}, {10, 255}, {11, 0},  {-3, 0}};
    for (const Row& row : toValue)
    {
        SCOPED_TRACE(row.value);
        // The fields swap roles in this table: value holds the level put in, and level holds the
        // table value expected.
        EXPECT_EQ(ValueOfLevel(row.value), row.level);
    }
    // Every level survives the round trip.
    for (int level = kMinLevel; level <= kMaxLevel; ++level)
    {
        // Holds in this direction only. A value between two steps is rounded down, so 24 becomes
        // level 1 and then 0.
        EXPECT_EQ(LevelOfValue(ValueOfLevel(level)), level) << level;
    }
}

// Direction 1 turns a level into a value and direction 0 a value into a level. Any other
// direction, or an input out of range, must not touch the output.
TEST(StreamConfigPictureRulesTest, ExchangeValueLeavesOtherInputsUnchanged)
{
    struct Row
    {
        int direction;
        int value;
        int expected;  // -7: out untouched
    };
    const Row rows[] = {
        {1, 1, 0},  {1, 6, 128}, {1, 10, 255}, {1, 0, -7},   {1, 11, -7}, {0, 0, 1},  {0, 24, 1},
        {0, 25, 2}, {0, 254, 9}, {0, 255, 10}, {0, 256, -7}, {0, -1, -7}, {2, 5, -7}, {-1, 5, -7},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.direction) + "/" + std::to_string(row.value));
        // -7 is neither a level nor a table value, so finding it afterwards proves that nothing
        // was written.
        int out = -7;
        ExchangeValue(row.direction, row.value, out);
        EXPECT_EQ(out, row.expected);
    }
}

// The two answers are independent. Single values need an effect part without selfDefine in any
// letter case; an effect camera needs sharpness or denoising. With denoising but no selfDefine
// both are true.
TEST(StreamConfigPictureRulesTest, PathAndEffectCameraByAbility)
{
    PictureAbility noPart = ColoursOnly();
    noPart.effectPresent = false;
    PictureAbility sharpOnly = ColoursOnly({"selfDefine"});
    sharpOnly.sharpness = true;
    PictureAbility denoiseOnly = ColoursOnly();
    denoiseOnly.denoising = true;
    PictureAbility noModes = ColoursOnly({});
    struct Row
    {
        const char* name;
        PictureAbility ability;
        bool single;
        bool effect;
    };
    const Row rows[] = {
        {"no_ability", NoAbility(), false, false},
        {"no_effect_part", noPart, false, false},
        {"modes_without_self_define", ColoursOnly(), true, false},
        {"no_modes_at_all", noModes, true, false},
        {"self_define_any_case", ColoursOnly({"SELFDEFINE"}), false, false},
        {"effect_camera", EffectCamera(), false, true},
        {"sharpness_only", sharpOnly, false, true},
        {"denoising_only", denoiseOnly, true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SendsSingleValue(row.ability), row.single);
        EXPECT_EQ(IsEffectCamera(row.ability), row.effect);
    }
}

TEST(StreamConfigPictureRulesTest, SingleValueCommand)
{
    // Brightness 6, contrast 1 and saturation 10 are levels and go out as 128, 0 and 255. Hue 0 is
    // no level and gives 0. Sharpness 37 and noise 12 are sent as they are.
    const _tagPictureColor values{6, 1, 10, 0, 37, 12};
    struct Row
    {
        int type;
        uint32_t value;
    };
    const Row rows[] = {{PictureBrightness, 128},
                        {PictureContrast, 0},
                        {PictureSaturation, 255},
                        {PictureHue, 0},
                        {PictureSharpness, 37},
                        {PictureNoise, 12},
                        {6, 0},
                        {-1, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.type);
        const NET_KX_VIDEOPARA_V40 command = SingleEffectCommand(3, row.type, values);
        EXPECT_EQ(command.dwChannel, 3u);
        // An unknown type still goes into the command unchanged, -1 as its unsigned form, while
        // its value is 0.
        EXPECT_EQ(command.dwVideoParamType, static_cast<uint32_t>(row.type));
        EXPECT_EQ(command.dwVideoParamValue, row.value);
        // The reserved bytes have to be zero, so the command is compared over their full length.
        const uint8_t zeros[sizeof command.byRes] = {};
        EXPECT_EQ(std::memcmp(command.byRes, zeros, sizeof zeros), 0);
    }
}

TEST(StreamConfigPictureRulesTest, ModeListsAndDefaults)
{
    // Without a list from the camera all five modes are offered; 255 is the number that selfDefine
    // maps to.
    EXPECT_EQ(DefaultEffectModes(), (std::vector<int>{0, 1, 2, 3, 255}));
    struct Row
    {
        const char* name;
        std::vector<std::string> names;
        std::vector<int> modes;
    };
    // The result follows the camera's order rather than the numbers, ignores letter case and drops
    // names it does not know. An empty list stays empty here and is not replaced by the defaults.
    const Row rows[] = {
        {"all_in_any_order", {"mode3", "standard", "selfDefine", "mode2", "mode1"}, {255, 0, 1, 2, 3}},
        {"letter_case", {"Mode1", "Mode2"}, {1, 2}},
        {"unknown_names_skipped", {"night", "mode3"}, {3}},
        {"none", {}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EffectModesOf(row.names), row.modes);
    }

    const NET_KX_DEFAULT_VIDEO_COND condition = DefaultEffectCondition(2, 3);
    EXPECT_EQ(condition.dwSize, 44u);
    EXPECT_EQ(condition.dwChannel, 2u);
    EXPECT_EQ(condition.dwVideoMode, 3u);
    const uint8_t zeros[sizeof condition.byRes] = {};
    EXPECT_EQ(std::memcmp(condition.byRes, zeros, sizeof zeros), 0);

    NET_KX_VIDEO_EFFECT effect{};
    // The colours are turned into levels: 255 gives 10, 254 gives 9, 0 gives 1, and 300 is outside
    // the table and gives 0. Sharpness and denoising are copied unchanged.
    effect.dwBrightValue = 255;
    effect.dwContrastValue = 254;
    effect.dwSaturationValue = 0;
    effect.dwHueValue = 300;
    effect.dwSharpness = 77;
    effect.dwDenoising = 3;
    const _tagPictureColor shown = PictureOfEffect(effect);
    EXPECT_EQ(shown.nBrightness, 10);
    EXPECT_EQ(shown.nContrast, 9);
    EXPECT_EQ(shown.nSaturation, 1);
    EXPECT_EQ(shown.nHue, 0) << "above the table";
    EXPECT_EQ(shown.nSharpness, 77);
    EXPECT_EQ(shown.nDenoising, 3);
}

// Compares two rules from the same start: the rows when a camera is shown, and the rows when a
// mode is chosen. For an effect camera the second leaves the rows as they are, while the first
// sets them from the ability.
TEST(StreamConfigPictureRulesTest, RowsPerModeAndCapability)
{
    const PictureRows allHidden = Rows({}, false);
    const PictureRows allShown = Rows({{true, true, true, true, true, true}}, true);
    const ColourSupport any;  // no entry of the channel
    const ColourSupport noHue = Supporting({{true, true, true, false}});
    const ColourSupport none = Supporting({{false, false, false, false}});
    // Reports a single colour, to show that the others keep their state: starting with brightness
    // alone, the camera rule adds hue and sharpness and gives "100110+D".
    PictureAbility hueAndSharpness = NoAbility();
    hueAndSharpness.present = hueAndSharpness.effectPresent = true;
    hueAndSharpness.hue = hueAndSharpness.sharpness = true;
    // No colours, sharpness only. From all rows shown the result is "111110+D": the colours stay,
    // but the noise row goes, because sharpness and noise follow the ability both ways.
    PictureAbility sharpOnly = ColoursOnly();
    sharpOnly.bright = sharpOnly.contrast = sharpOnly.saturation = sharpOnly.hue = false;
    sharpOnly.sharpness = true;
    struct Row
    {
        const char* name;
        PictureRows before;
        PictureAbility ability;
        ColourSupport support;
        int mode;
        const char* camera;  // RowsForCamera
        const char* chosen;  // RowsForMode from the same start
    };
    const Row rows[] = {
        // Cameras without effect modes show as Custom.
        {"no_ability_custom", allHidden, NoAbility(), any, 255, "111100+D", "111100+D"},
        {"no_ability_no_hue_entry", allHidden, NoAbility(), noHue, 255, "111000+D", "111000+D"},
        {"entry_supports_none", allShown, NoAbility(), none, 255, "000000-D", "000011-D"},
        {"colours_custom", allHidden, ColoursOnly(), any, 255, "111100+D", "111100+D"},
        // A fixed mode offers no adjustment.
        {"standard_hides_all", allShown, ColoursOnly(), any, 0, "000000-D", "000000-D"},
        {"mode2_hides_all", allShown, NoAbility(), any, 2, "000000-D", "000000-D"},
        // An effect camera's rows follow the ability alone, whatever the mode.
        {"effect_camera_standard", allHidden, EffectCamera(), none, 0, "111111+D", "000000-D"},
        {"effect_camera_custom", allHidden, EffectCamera(), any, 255, "111111+D", "000000-D"},
        // Colours it does not report stay as they were.
        {"effect_reports_hue_only", Rows({{true, false, false, false, false, false}}, false), hueAndSharpness, any, 255,
         "100110+D", "100000-D"},
        {"effect_sharpness_only", allHidden, sharpOnly, any, 1, "000010+D", "000000-D"},
        {"effect_sharpness_only_from_shown", allShown, sharpOnly, none, 1, "111110+D", "111111+D"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Describe(RowsForCamera(row.before, row.ability, row.support, row.mode)), row.camera);
        // With an entry that supports no colour, this rule hides the four colour rows and leaves
        // sharpness and noise, hence "000011-D" where the camera rule gives "000000-D".
        EXPECT_EQ(Describe(RowsForMode(row.before, row.ability, row.support, row.mode)), row.chosen);
    }
}

// A release is logged when its value differs from the last one logged and equals the one the
// camera confirmed. Releasing 7 after 6 logs if 7 was confirmed, and does not if the camera stayed
// at 6.
TEST(StreamConfigPictureRulesTest, AReleaseLogsOnlyAChangeTheCameraConfirmed)
{
    struct Row
    {
        const char* name;
        int released;
        int lastLogged;
        int confirmed;
        bool logs;
    };
    const Row rows[] = {
        {"changed_and_confirmed", 7, 6, 7, true},
        {"unchanged", 6, 6, 6, false},
        {"refused_value", 7, 6, 6, false},
        {"not_sent_without_preview", 8, 6, 6, false},
        {"confirmed_earlier_unlogged", 4, 6, 4, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LogsRelease(row.released, row.lastLogged, row.confirmed), row.logs);
    }
}
