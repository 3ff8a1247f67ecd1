/*
 * Turns the camera's picture abilities and values into what the Picture page shows and sends.
 * Colour values are held as levels 1 to 10 and pass through kLevelValues on their way to and from
 * the device, while sharpness and noise reduction pass unconverted. The row functions take the
 * rows shown before and return new ones, so a row that no rule touches keeps its state;
 * RowsForCamera applies the abilities first and then lets RowsForMode finish for cameras without
 * effect values. Nothing is kept between calls.
 */
#include "StreamConfigPictureRules.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace KestrelStreamConfig {
namespace {
std::string Lower(const std::string& text)
{
    std::string lower = text;
    // std::tolower is undefined for negative char values, so each byte goes in as unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool Names(const std::vector<std::string>& names, const char* name)
{
    return std::any_of(names.begin(), names.end(), [name](const std::string& n) { return Lower(n) == Lower(name); });
}

bool Reported(const PictureAbility& ability, int type)
{
    switch (type)
    {
        case PictureBrightness:
            return ability.bright;
        case PictureContrast:
            return ability.contrast;
        case PictureSaturation:
            return ability.saturation;
        case PictureHue:
            return ability.hue;
        case PictureSharpness:
            return ability.sharpness;
        case PictureNoise:
            return ability.denoising;
        default:
            return false;
    }
}

bool AnyRow(const PictureRows& rows)
{
    return std::any_of(rows.rows.begin(), rows.rows.end(), [](bool shown) { return shown; });
}
}  // namespace

int ValueOfLevel(int level)
{
    // The range test comes first because level - 1 indexes the table: level 1 reads entry 0 and
    // level 6 reads 128, while level 0 would read before the start.
    return level >= kMinLevel && level <= kMaxLevel ? kLevelValues[static_cast<size_t>(level - 1)] : 0;
}

int LevelOfValue(int value)
{
    if (value < 0 || value > kLevelValues.back())
    {
        return 0;
    }
    int level = kMinLevel;
    for (int n = kMinLevel; n <= kMaxLevel; ++n)
    {
        // Relies on kLevelValues ascending, as the last entry not above the value wins. 127 stays
        // at level 5 (100) and 128 reaches level 6, so a value between two entries rounds down and
        // would be written back as 100, not 127.
        if (kLevelValues[static_cast<size_t>(n - 1)] <= value)
        {
            level = n;
        }
    }
    return level;
}

void ExchangeValue(int direction, int value, int& out)
{
    // Levels and values overlap, so only the direction tells them apart: 10 becomes 255 with
    // direction 1 and level 1 with direction 0.
    if (direction == 1 && value >= kMinLevel && value <= kMaxLevel)
    {
        out = ValueOfLevel(value);
    }
    else if (direction == 0 && value >= 0 && value <= kLevelValues.back())
    {
        out = LevelOfValue(value);
    }
}

int PictureField(const _tagPictureColor& values, int type)
{
    switch (type)
    {
        case PictureBrightness:
            return values.nBrightness;
        case PictureContrast:
            return values.nContrast;
        case PictureSaturation:
            return values.nSaturation;
        case PictureHue:
            return values.nHue;
        case PictureSharpness:
            return values.nSharpness;
        case PictureNoise:
            return values.nDenoising;
        default:
            return 0;
    }
}

void SetPictureField(_tagPictureColor& values, int type, int value)
{
    switch (type)
    {
        case PictureBrightness:
            values.nBrightness = value;
            break;
        case PictureContrast:
            values.nContrast = value;
            break;
        case PictureSaturation:
            values.nSaturation = value;
            break;
        case PictureHue:
            values.nHue = value;
            break;
        case PictureSharpness:
            values.nSharpness = value;
            break;
        case PictureNoise:
            values.nDenoising = value;
            break;
        default:
            break;
    }
}

bool IsEffectCamera(const PictureAbility& ability)
{
    // The effect part must have been read too; sharpness reported without it leaves the camera on
    // the rows chosen by mode.
    return ability.present && ability.effectPresent && (ability.sharpness || ability.denoising);
}

bool SendsSingleValue(const PictureAbility& ability)
{
    // An empty mode list also counts as lacking "selfDefine", so such a camera is sent single
    // values.
    return ability.present && ability.effectPresent && !Names(ability.modes, "selfDefine");
}

NET_KX_VIDEOPARA_V40 SingleEffectCommand(int channel, int type, const _tagPictureColor& values)
{
    NET_KX_VIDEOPARA_V40 command;
    std::memset(&command, 0, sizeof command);
    command.dwChannel = static_cast<uint32_t>(channel);
    command.dwVideoParamType = static_cast<uint32_t>(type);
    if (type >= PictureBrightness && type <= PictureHue)
    {
        // Colours are stored as levels and converted only here: brightness level 6 goes out as
        // 128, and a level outside 1 to 10 as 0.
        command.dwVideoParamValue = static_cast<uint32_t>(ValueOfLevel(PictureField(values, type)));
    }
    else if (type == PictureSharpness || type == PictureNoise)
    {
        command.dwVideoParamValue = static_cast<uint32_t>(PictureField(values, type));
    }
    return command;
}

std::vector<int> DefaultEffectModes()
{
    return {kModeStandard, 1, 2, 3, kModeCustom};
}

std::vector<int> EffectModesOf(const std::vector<std::string>& names)
{
    struct Option
    {
        const char* name;
        int mode;
    };
    static const Option kOptions[] = {
        {"selfDefine", kModeCustom}, {"standard", kModeStandard}, {"mode1", 1}, {"mode2", 2}, {"mode3", 3}};
    std::vector<int> modes;
    for (const Option& option : kOptions)
    {
        // Walking the table instead of the given names fixes the order and yields a mode once even
        // when its name is repeated: "Mode1", "standard", "mode1" give 0, 1. Names not in the
        // table are dropped.
        if (Names(names, option.name))
        {
            modes.push_back(option.mode);
        }
    }
    return modes;
}

NET_KX_DEFAULT_VIDEO_COND DefaultEffectCondition(int channel, int mode)
{
    NET_KX_DEFAULT_VIDEO_COND condition;
    std::memset(&condition, 0, sizeof condition);
    // Has to follow the memset, which would clear it.
    condition.dwSize = sizeof condition;
    condition.dwChannel = static_cast<uint32_t>(channel);
    condition.dwVideoMode = static_cast<uint32_t>(mode);
    return condition;
}

_tagPictureColor PictureOfEffect(const NET_KX_VIDEO_EFFECT& effect)
{
    // Compared while still unsigned, before the cast to int can turn a huge answer negative. An
    // answer of 300 gives 0, which is not a slider level.
    auto level = [](uint32_t value) { return value > 255 ? 0 : LevelOfValue(static_cast<int>(value)); };
    return {level(effect.dwBrightValue),
            level(effect.dwContrastValue),
            level(effect.dwSaturationValue),
            level(effect.dwHueValue),
            static_cast<int32_t>(effect.dwSharpness),
            static_cast<int32_t>(effect.dwDenoising)};
}

PictureRows RowsForMode(const PictureRows& before, const PictureAbility& ability, const ColourSupport& support,
                        int mode)
{
    if (IsEffectCamera(ability))
    {
        return before;
    }
    PictureRows rows = before;
    if (mode != kModeCustom)
    {
        rows.rows.fill(false);
        rows.defaultButton = false;
        return rows;
    }
    bool any = false;
    for (int type = 0; type < kColourTypeCount; ++type)
    {
        const bool shown = !support.hasEntry || support.supported[static_cast<size_t>(type)];
        rows.rows[static_cast<size_t>(type)] = shown;
        any = any || shown;
    }
    rows.defaultButton = any;
    return rows;
}

PictureRows RowsForCamera(const PictureRows& before, const PictureAbility& ability, const ColourSupport& support,
                          int mode)
{
    PictureRows rows = before;
    if (ability.present)
    {
        for (int type = 0; type < kColourTypeCount; ++type)
        {
            if (Reported(ability, type))
            {
                rows.rows[static_cast<size_t>(type)] = true;
            }
        }
    }
    // Assigned both ways, unlike the colour rows above, so a sharpness or noise row left from the
    // camera shown before disappears when this one does not report it.
    rows.rows[PictureSharpness] = ability.present && ability.sharpness;
    rows.rows[PictureNoise] = ability.present && ability.denoising;
    if (IsEffectCamera(ability))
    {
        rows.defaultButton = AnyRow(rows);
        return rows;
    }
    // Has to come last: a mode other than Custom hides the rows just switched on, and Custom
    // replaces the colour rows by the channel's support.
    return RowsForMode(rows, ability, support, mode);
}

bool LogsRelease(int released, int lastLogged, int confirmed)
{
    // Released at 7 with 6 logged last, the slider is logged if the camera confirmed 7, but not if
    // the confirmed value is still 6.
    return released != lastLogged && released == confirmed;
}
}  // namespace KestrelStreamConfig
