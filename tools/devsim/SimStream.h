#pragma once
// The snapshot picture of the emulator, and what a stream's settings make of its loop.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace KxDevsim {
struct YuvPlanes;
struct LoopSpec;
}  // namespace KxDevsim

namespace devsim {
struct SimStreamSize;

// Camera-like pictures at the stream's bitrate and codec, or its stream file, where its settings
// name them; the test picture stays otherwise.
void SetCameraSource(const SimStreamSize& stream, KxDevsim::LoopSpec& spec);

// A JPEG picture of the given size, quality 0 best to 2: what draw paints into planes of the source
// size (the channel's picture as its stream carries it), scaled; colour bars without draw.
using PictureDraw = std::function<void(const KxDevsim::YuvPlanes& planes)>;
bool EncodeTestJpeg(int width, int height, int quality, std::vector<uint8_t>* out, const PictureDraw& draw = {},
                    int sourceWidth = 0, int sourceHeight = 0);
}  // namespace devsim
