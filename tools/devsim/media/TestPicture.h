#pragma once
// The emulator's test picture: colour bars, the channel's name and the picture size drawn in with
// a built-in 5x7 bitmap font, and a marker that moves along the bottom so that looped frames differ.

#include <cstdint>
#include <string>
#include <vector>

namespace KxDevsim {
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

// A camera's scene through a 180-degree equidistant fisheye lens: the image circle is centred in
// the picture with a radius of half its shorter side, and black surrounds it. The scene is a
// panorama laid out as the player's ceiling 360-degree correction unfolds it (bearing left to
// right, horizon at the top): coloured sectors with their bearings, a 10-degree grid, the
// channel's name twice around, and a marker that goes round so that looped frames differ.
// Made once per picture size (the lens mapping is cached); Draw may be called from any thread.
class CFisheyePicture
{
public:
    CFisheyePicture(const std::string& name, int width, int height);
    void Draw(int index, int count, const YuvPlanes& planes) const;

private:
    int m_width;
    int m_height;
    int m_panoWidth;                                 // even
    int m_panoHeight;                                // even
    std::vector<uint8_t> m_panoY, m_panoU, m_panoV;  // the unfolded scene without the marker
    std::vector<int32_t> m_mapY;                     // per picture pixel: luma texel, -1 outside the circle
    std::vector<int32_t> m_mapUV;                    // per chroma sample: chroma texel, -1 outside the circle
};
}  // namespace KxDevsim
