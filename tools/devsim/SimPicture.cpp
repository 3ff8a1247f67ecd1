/*
 * Keeps one video effect block per channel and lets several calls read and change it in their own
 * terms. Block creates a channel's entry at first use, and the other methods take m_lock before
 * calling it. The level calls convert through kTable, while the block and single-value calls work
 * on the raw values. Setters check their input before they touch the state, so a refused call
 * changes nothing.
 */
#include "SimPicture.h"

#include <cstddef>
#include <cstring>

namespace devsim {
namespace {
constexpr uint32_t kErrParameter = 17;
constexpr uint32_t kTable[10] = {0, 25, 50, 75, 100, 128, 160, 192, 224, 255};

bool KnownMode(uint32_t mode)
{
    return mode <= 3 || mode == NET_KX_VIDEO_EFFECT_CUSTOM;
}

bool ValuesInRange(const NET_KX_VIDEO_EFFECT& v)
{
    // The fields are unsigned, so only the upper bounds need a check.
    return v.dwBrightValue <= 255 && v.dwContrastValue <= 255 && v.dwSaturationValue <= 255 && v.dwHueValue <= 255 &&
           v.dwSharpness <= CSimPictures::kMaxSharpness && v.dwDenoising <= CSimPictures::kMaxDenoising;
}
}  // namespace

uint32_t CSimPictures::ValueOfLevel(uint32_t level)
{
    // Level 1 also has the value 0, so a caller must check the range itself, as SetLevels does.
    return level >= 1 && level <= 10 ? kTable[level - 1] : 0;
}

uint32_t CSimPictures::LevelOfValue(uint32_t value)
{
    uint32_t level = 1;
    for (uint32_t n = 1; n <= 10; ++n)
    {
        // The table rises, so the last match is the largest entry not above the value: 127 gives
        // level 5 (100), 128 gives level 6. Values above 255 give 10.
        if (kTable[n - 1] <= value)
        {
            level = n;
        }
    }
    return level;
}

bool CSimPictures::Defaults(uint32_t mode, NET_KX_VIDEO_EFFECT* effect)
{
    struct Row
    {
        uint32_t mode;
        uint32_t values[6];
    };
    static const Row kRows[] = {
        {0, {128, 128, 128, 128, 50, 50}},
        {1, {160, 140, 150, 128, 60, 40}},
        {2, {100, 160, 192, 120, 70, 30}},
        {3, {192, 100, 75, 136, 40, 60}},
        {NET_KX_VIDEO_EFFECT_CUSTOM, {128, 128, 128, 128, 50, 50}},
    };
    for (const Row& row : kRows)
    {
        if (row.mode == mode)
        {
            // The reserved bytes become zero as well. For an unknown mode the output is left
            // untouched.
            std::memset(effect, 0, sizeof(*effect));
            effect->dwBrightValue = row.values[0];
            effect->dwContrastValue = row.values[1];
            effect->dwSaturationValue = row.values[2];
            effect->dwHueValue = row.values[3];
            effect->dwSharpness = row.values[4];
            effect->dwDenoising = row.values[5];
            return true;
        }
    }
    return false;
}

// The reference stays valid after the lock is gone, since map nodes do not move, but what it
// refers to may be used only under m_lock.
NET_KX_VIDEO_INPUT_EFFECT& CSimPictures::Block(int channel)
{
    auto found = m_blocks.find(channel);
    if (found != m_blocks.end())
    {
        return found->second;
    }
    NET_KX_VIDEO_INPUT_EFFECT block;
    // The bytes no page shows start non-zero, so that a writer that does not keep them shows it.
    for (size_t i = 0; i < sizeof(block); ++i)
    {
        // Runs from 0x40 to 0x5F and starts again every 32 bytes, so no byte is zero.
        reinterpret_cast<uint8_t*>(&block)[i] = static_cast<uint8_t>(0x40 + i % 32);
    }
    block.dwSize = sizeof(block);
    block.wEffectMode = NET_KX_VIDEO_EFFECT_CUSTOM;
    NET_KX_VIDEO_EFFECT defaults;
    Defaults(0, &defaults);
    // The six values only: the effect's reserved bytes stay non-zero too.
    std::memcpy(&block.struVideoEffect, &defaults, offsetof(NET_KX_VIDEO_EFFECT, byRes));
    return m_blocks.emplace(channel, block).first->second;
}

kxwire::VideoEffect CSimPictures::Levels(int channel)
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Reading levels is lossy: a stored 130 reads as level 6, and writing 6 back stores 128.
    const NET_KX_VIDEO_EFFECT& v = Block(channel).struVideoEffect;
    return kxwire::VideoEffect{LevelOfValue(v.dwBrightValue), LevelOfValue(v.dwContrastValue),
                               LevelOfValue(v.dwSaturationValue), LevelOfValue(v.dwHueValue)};
}

uint32_t CSimPictures::SetLevels(int channel, const kxwire::VideoEffect& levels)
{
    // All four are checked before the first is written. The mode, sharpness and noise reduction
    // are not changed by this call.
    for (uint32_t level : {levels.brightness, levels.contrast, levels.saturation, levels.hue})
    {
        if (level < 1 || level > 10)
        {
            return kErrParameter;
        }
    }
    std::lock_guard<std::mutex> lock(m_lock);
    NET_KX_VIDEO_EFFECT& v = Block(channel).struVideoEffect;
    v.dwBrightValue = ValueOfLevel(levels.brightness);
    v.dwContrastValue = ValueOfLevel(levels.contrast);
    v.dwSaturationValue = ValueOfLevel(levels.saturation);
    v.dwHueValue = ValueOfLevel(levels.hue);
    return 0;
}

void CSimPictures::InputEffect(int channel, NET_KX_VIDEO_INPUT_EFFECT* block)
{
    std::lock_guard<std::mutex> lock(m_lock);
    *block = Block(channel);
}

uint32_t CSimPictures::SetInputEffect(int channel, const NET_KX_VIDEO_INPUT_EFFECT& block)
{
    if (block.dwSize != sizeof(block) || !KnownMode(block.wEffectMode) || !ValuesInRange(block.struVideoEffect))
    {
        return kErrParameter;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    // Replaces everything, the reserved bytes included, so a caller must send back those it wants
    // kept.
    Block(channel) = block;
    return 0;
}

uint32_t CSimPictures::SetSingle(const NET_KX_VIDEOPARA_V40& command)
{
    const uint32_t value = command.dwVideoParamValue;
    const uint32_t type = command.dwVideoParamType;
    const uint32_t maximum = type <= 3 ? 255 : type == 4 ? kMaxSharpness : kMaxDenoising;
    // The type check must come before fields is indexed; the maximum chosen above means nothing
    // for a type over 5.
    if (type > 5 || value > maximum)
    {
        return kErrParameter;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    NET_KX_VIDEO_EFFECT& v = Block(static_cast<int>(command.dwChannel)).struVideoEffect;
    // The order is the numbering of the parameter types, 0 to 5.
    uint32_t* const fields[] = {&v.dwBrightValue, &v.dwContrastValue, &v.dwSaturationValue,
                                &v.dwHueValue,    &v.dwSharpness,     &v.dwDenoising};
    *fields[type] = value;
    return 0;
}
}  // namespace devsim
