#pragma once
// The picture state of a device's channels: one set of six values and an effect mode per channel,
// seen through every picture call: the levels 1 to 10 of the level operation (value = the level's
// table value, level = the largest one not above the value), the video input effect block
// (1286 / 1287), the single values of 6106, and the defaults of each mode (6105).
//
// Threads: any; the class locks itself.

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "KXRecords.h"
#include "KXWire.h"

namespace devsim {
class CSimPictures
{
public:
    // The bounds of sharpness and noise reduction (also what the ability documents report).
    static constexpr uint32_t kMaxSharpness = 100;
    static constexpr uint32_t kMaxDenoising = 100;

    // Levels of the channel.
    kxwire::VideoEffect Levels(int channel);
    // 17 when a level is outside 1 to 10.
    uint32_t SetLevels(int channel, const kxwire::VideoEffect& levels);
    // The channel's 248-byte block (the reserved bytes as last written; non-zero at first).
    void InputEffect(int channel, NET_KX_VIDEO_INPUT_EFFECT* block);
    // 17 for a wrong size field, an unknown mode, a colour above 255 or sharpness or noise above
    // their maximum; the block is then not stored.
    uint32_t SetInputEffect(int channel, const NET_KX_VIDEO_INPUT_EFFECT& block);
    // 17 for a type above 5, a colour above 255 or sharpness or noise above their maximum.
    uint32_t SetSingle(const NET_KX_VIDEOPARA_V40& command);
    // The defaults of a mode (0 to 3, 255); false for another mode.
    static bool Defaults(uint32_t mode, NET_KX_VIDEO_EFFECT* effect);

    // Level <-> value of the level table.
    static uint32_t ValueOfLevel(uint32_t level);
    static uint32_t LevelOfValue(uint32_t value);

private:
    NET_KX_VIDEO_INPUT_EFFECT& Block(int channel);  // under m_lock

    std::mutex m_lock;
    std::map<int, NET_KX_VIDEO_INPUT_EFFECT> m_blocks;
};
}  // namespace devsim
