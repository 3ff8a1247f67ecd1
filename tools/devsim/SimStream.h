#pragma once
// The snapshot picture of the emulator.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace KxDevsim {
struct YuvPlanes;
}

namespace devsim {
// A JPEG picture of the given size, quality 0 best to 2: what draw paints into planes of the source
// size (the channel's picture as its stream carries it), scaled; colour bars without draw.
using PictureDraw = std::function<void(const KxDevsim::YuvPlanes& planes)>;
bool EncodeTestJpeg(int width, int height, int quality, std::vector<uint8_t>* out, const PictureDraw& draw = {},
                    int sourceWidth = 0, int sourceHeight = 0);
}  // namespace devsim
