#pragma once
// The snapshot picture of the emulator.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace devsim
{
// A JPEG picture of the given size (the test picture), quality 0 best to 2.
bool EncodeTestJpeg(int width, int height, int quality, std::vector<uint8_t>* out);
}  // namespace devsim
