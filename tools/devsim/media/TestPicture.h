#pragma once
// The emulator's test picture: colour bars, the channel's name and the picture size drawn in with
// a built-in 5x7 bitmap font, and a marker that moves along the bottom so that looped frames differ.

#include <cstdint>
#include <string>

namespace KxDevsim
{
// One YUV 4:2:0 picture in planes the caller owns (an encoder frame, or a buffer of a test).
struct YuvPlanes
{
    uint8_t* y;
    uint8_t* u;
    uint8_t* v;
    int strideY;
    int strideU;
    int strideV;
    int width;   // even
    int height;  // even
};

// Draws frame `index` of a loop of `count` frames. Characters outside printable ASCII are
// shown as '?', lower case as upper case.
void DrawTestPicture(const std::string& name, int index, int count, const YuvPlanes& planes);
}  // namespace KxDevsim
