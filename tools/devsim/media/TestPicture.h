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

// Where a PTZ camera looks: pan 0..360 degrees, tilt in degrees (positive looks down), zoom 1 or more.
struct PtzView
{
    int pan = 0;
    int tilt = 0;
    int zoom100 = 100;  // zoom x 100
};
// Horizontal field of view at a zoom, in degrees.
double PtzFieldOfView(double zoom);
// Frame `index` of a loop of `count` frames of the camera's scene as seen from the view: a panorama of
// coloured sectors with their bearings written on the horizon, a degree grid, and the view in figures.
void DrawPtzView(const std::string& name, const PtzView& view, int index, int count, const YuvPlanes& planes);
}  // namespace KxDevsim
