#pragma once
// The decisions of the Picture page that need no widget: the level table between the sliders'
// levels and the camera's values, which path a slider change takes, the single-value command, the
// effect-mode list, the rows each mode and capability shows, and when a released slider is logged.
//
// Threads: pure functions; any thread.

#include <array>
#include <string>
#include <vector>

#include "KXRecords.h"
#include "StreamCfgBusiness.h"

namespace KestrelStreamConfig {
// Picture value types, in the order of the sliders and of _tagPictureColor.
enum PictureType : int
{
    PictureBrightness = 0,
    PictureContrast = 1,
    PictureSaturation = 2,
    PictureHue = 3,
    PictureSharpness = 4,
    PictureNoise = 5,
};
constexpr int kPictureTypeCount = 6;
constexpr int kColourTypeCount = 4;
constexpr int kMinLevel = 1;
constexpr int kMaxLevel = 10;
constexpr int kDefaultLevel = 6;

// The camera value of each level 1 to 10.
constexpr std::array<int, kMaxLevel> kLevelValues{{0, 25, 50, 75, 100, 128, 160, 192, 224, 255}};

// Level 1 to 10 -> its value; any other level -> 0.
int ValueOfLevel(int level);
// Value 0 to 255 -> the largest level whose value is not above it; above 255 -> 0; negative -> 0.
int LevelOfValue(int value);
// Direction 1: level 1 to 10 into its value; direction 0: value 0 to 255 into its level. Any other
// input leaves out unchanged.
void ExchangeValue(int direction, int value, int& out);

// Field t of the picture values (0 for a type outside 0 to 5).
int PictureField(const _tagPictureColor& values, int type);
void SetPictureField(_tagPictureColor& values, int type, int value);

// What the page knows of the camera's picture ability.
struct PictureAbility
{
    bool present = false;        // the picture ability was read
    bool effectPresent = false;  // with its video input effect part
    std::vector<std::string> modes;
    bool bright = false;
    bool contrast = false;
    bool saturation = false;
    bool hue = false;
    bool sharpness = false;
    bool denoising = false;
};

// Sharpness or noise reduction reported: the six values come from the video input effect block.
bool IsEffectCamera(const PictureAbility& ability);
// A slider change sends only its value (6106) when the ability lists modes without "selfDefine";
// otherwise the four levels together.
bool SendsSingleValue(const PictureAbility& ability);
// The 6106 command of a type: the level's value for the colours, the value itself for sharpness
// and noise reduction, 0 for any other type.
NET_KX_VIDEOPARA_V40 SingleEffectCommand(int channel, int type, const _tagPictureColor& values);

// Effect modes in the combo box (item data).
constexpr int kModeStandard = 0;
constexpr int kModeCustom = 255;
// The fixed list: Standard, Mode1, Mode2, Mode3, Custom.
std::vector<int> DefaultEffectModes();
// The modes an ability names ("selfDefine", "standard", "mode1" to "mode3", in any letter case), in
// the order Custom, Standard, Mode1, Mode2, Mode3.
std::vector<int> EffectModesOf(const std::vector<std::string>& names);

// The 6105 condition of a channel and mode.
NET_KX_DEFAULT_VIDEO_COND DefaultEffectCondition(int channel, int mode);
// A 6105 answer as slider values: the four colours as levels, sharpness and noise as answered.
_tagPictureColor PictureOfEffect(const NET_KX_VIDEO_EFFECT& effect);

// Shown rows of the page: the six value rows (label, slider, both markers) and the Default button.
struct PictureRows
{
    std::array<bool, kPictureTypeCount> rows{};
    bool defaultButton = false;
    bool operator==(const PictureRows& other) const
    {
        return rows == other.rows && defaultButton == other.defaultButton;
    }
};

// The camera-parameter support of the channel for the four colours; none when the record was not
// read or has no entry of the channel.
struct ColourSupport
{
    bool hasEntry = false;
    std::array<bool, kColourTypeCount> supported{{true, true, true, true}};
};

// The rows after a mode is chosen: an effect camera keeps them; another mode than Custom hides all
// six and the Default button; Custom shows the four colour rows the channel supports (and the button
// while one is shown) and leaves sharpness and noise reduction as they were.
PictureRows RowsForMode(const PictureRows& before, const PictureAbility& ability, const ColourSupport& support,
                        int mode);
// The rows when the page shows a camera: the reported colour rows shown (the others as they were),
// sharpness and noise reduction exactly when reported, then RowsForMode of the mode (the block's for
// devices with effect modes, Custom for the others). An effect camera's Default button is shown
// while a row is.
PictureRows RowsForCamera(const PictureRows& before, const PictureAbility& ability, const ColourSupport& support,
                          int mode);

// A released picture slider is logged when its value differs from the one logged last and it is the
// value the camera confirmed.
bool LogsRelease(int released, int lastLogged, int confirmed);
}  // namespace KestrelStreamConfig
