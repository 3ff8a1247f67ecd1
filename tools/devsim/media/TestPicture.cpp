/*
 * Paints synthetic video frames straight into YUV 4:2:0 planes that the caller provides. Bars,
 * bands, letters and markers go through FillRect, which clips to the picture and keeps luma and
 * chroma in step, while the PTZ scene and the fisheye panorama compute their backgrounds sample by
 * sample. Layers are painted back to front, so a later call covers an earlier one. Frames of a
 * loop differ by the marker alone, whose place follows from index and count, so equal arguments
 * give equal pictures. The fisheye class does its costly work in the constructor, and its Draw
 * then adds the marker and looks pixels up through the stored maps.
 */
#include "TestPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace KxDevsim {
namespace {
// A letter cell is 5x7 font pixels. Text widths elsewhere count kGlyphW + 1 per letter for the
// gap, and bands are kGlyphH + 4 high to leave two font pixels above and below.
constexpr int kGlyphW = 5;
constexpr int kGlyphH = 7;

// Rows of the glyphs from ' ' (0x20) to '_' (0x5F), bit 4 the leftmost pixel.
constexpr uint8_t kFont[64][kGlyphH] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // ' '
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04},  // '!'
    {0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00},  // '"'
    {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A},  // '#'
    {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04},  // '$'
    {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03},  // '%'
    {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D},  // '&'
    {0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // "'"
    {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02},  // '('
    {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08},  // ')'
    {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00},  // '*'
    {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00},  // '+'
    {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08},  // ','
    {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00},  // '-'
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C},  // '.'
    {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00},  // '/'
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // '0'
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // '1'
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // '2'
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // '3'
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // '4'
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // '5'
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // '6'
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // '7'
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // '8'
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // '9'
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00},  // ':'
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x04, 0x08},  // ';'
    {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02},  // '<'
    {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00},  // '='
    {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08},  // '>'
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04},  // '?'
    {0x0E, 0x11, 0x01, 0x0D, 0x15, 0x15, 0x0E},  // '@'
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // 'A'
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // 'B'
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // 'C'
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // 'D'
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // 'E'
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // 'F'
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // 'G'
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // 'H'
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 'I'
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // 'J'
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // 'K'
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // 'L'
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // 'M'
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // 'N'
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // 'O'
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // 'P'
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // 'Q'
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // 'R'
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // 'S'
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // 'T'
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // 'U'
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // 'V'
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // 'W'
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // 'X'
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04},  // 'Y'
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // 'Z'
    {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E},  // '['
    {0x00, 0x10, 0x08, 0x04, 0x02, 0x01, 0x00},  // '\\'
    {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E},  // ']'
    {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00},  // '^'
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F},  // '_'
};

// One colour ready for the planes: y goes to each pixel, u and v to the single chroma sample
// shared by a 2x2 block.
struct Yuv
{
    uint8_t y, u, v;
};

// Integer conversion with weights scaled by 256; adding 128 rounds before the shift. Inputs must
// be 0..255, as nothing is clamped before the casts to a byte. White gives (220 * 255 + 128) >> 8
// = 219, plus 16 = 235, and its chroma weights cancel out to 128; black gives 16, 128, 128.
Yuv FromRgb(int r, int g, int b)
{
    // BT.601, limited range.
    const int y = ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16;
    const int u = ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128;
    const int v = ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
    return Yuv{static_cast<uint8_t>(y), static_cast<uint8_t>(u), static_cast<uint8_t>(v)};
}

// Fills the half-open area x0..x1, y0..y1, widened outwards to even edges so that it covers whole
// chroma samples: x from 3 to 7 becomes 2 to 8. Callers may pass coordinates partly or wholly
// outside the picture.
void FillRect(const YuvPlanes& p, int x0, int y0, int x1, int y1, Yuv c)
{
    x0 = std::max(0, x0) & ~1;
    y0 = std::max(0, y0) & ~1;
    // Rounding up comes before the clip, so the edge stays even only because the picture's width
    // and height are even.
    x1 = std::min(p.width, x1 + (x1 & 1));
    y1 = std::min(p.height, y1 + (y1 & 1));
    // Besides skipping rectangles that lie off the picture, this keeps x1 - x0 positive; a
    // negative difference cast to size_t would become a huge memset length.
    if (x0 >= x1 || y0 >= y1)
    {
        return;
    }
    for (int y = y0; y < y1; ++y)
    {
        std::memset(p.y + y * p.strideY + x0, c.y, static_cast<size_t>(x1 - x0));
    }
    // The edges are even here, so halving them is exact and the chroma area matches the luma area.
    for (int y = y0 / 2; y < y1 / 2; ++y)
    {
        std::memset(p.u + y * p.strideU + x0 / 2, c.u, static_cast<size_t>(x1 - x0) / 2);
        std::memset(p.v + y * p.strideV + x0 / 2, c.v, static_cast<size_t>(x1 - x0) / 2);
    }
}

// Returns the seven rows of a glyph and never fails: what the font lacks becomes '?'.
const uint8_t* Glyph(unsigned char ch)
{
    // Lower case must be folded before the range check, because 'a' to 'z' lie above 0x5F and
    // would otherwise turn into '?'.
    if (ch >= 'a' && ch <= 'z')
    {
        ch = static_cast<unsigned char>(ch - 'a' + 'A');
    }
    if (ch < 0x20 || ch > 0x5F)
    {
        ch = '?';
    }
    return kFont[ch - 0x20];
}

// Text in white, `scale` pixels per font pixel, one font pixel between letters.
void DrawText(const YuvPlanes& p, const std::string& text, int x, int y, int scale, Yuv c)
{
    // Taken as unsigned char, bytes from 0x80 up stay positive and reach the '?' case. A
    // multi-byte UTF-8 character therefore shows one '?' per byte.
    for (unsigned char ch : text)
    {
        const uint8_t* g = Glyph(ch);
        for (int row = 0; row < kGlyphH; ++row)
        {
            for (int col = 0; col < kGlyphW; ++col)
            {
                if (g[row] & (0x10 >> col))
                {
                    // Only set font pixels are painted, so the background shows between them. Text
                    // that runs over an edge is cut off by FillRect.
                    FillRect(p, x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c);
                }
            }
        }
        x += (kGlyphW + 1) * scale;
    }
}

// Largest scale at which the text fits the given width (at least 1).
int FitScale(size_t chars, int width, int maxScale)
{
    // An empty text fits at any scale, and returning here avoids dividing by zero below.
    if (chars == 0)
    {
        return maxScale;
    }
    const int perChar = kGlyphW + 1;
    // Rounded down so the text does not exceed the width: 10 letters in 633 pixels give 633 / 60 =
    // 10.
    const int scale = width / static_cast<int>(chars * perChar);
    // The lower limit of 1 wins over the fit, so a very long text can still be wider than asked
    // for.
    return std::max(1, std::min(maxScale, scale));
}
}  // namespace

void DrawTestPicture(const std::string& name, int index, int count, const YuvPlanes& p)
{
    static const int kBars[8][3] = {{235, 235, 235}, {235, 235, 16}, {16, 235, 235}, {16, 235, 16},
                                    {235, 16, 235},  {235, 16, 16},  {16, 16, 235},  {16, 16, 16}};
    for (int i = 0; i < 8; ++i)
    {
        // Neighbouring bars share an edge computed by the same formula, so no gap opens when the
        // width is not a multiple of 8. At width 100, bar 1 is widened to end at 26 and bar 2
        // starts at 24; the later bar wins the overlap.
        FillRect(p, p.width * i / 8, 0, p.width * (i + 1) / 8, p.height,
                 FromRgb(kBars[i][0], kBars[i][1], kBars[i][2]));
    }

    const Yuv white = FromRgb(255, 255, 255);
    const Yuv band = FromRgb(24, 24, 24);
    const std::string size = std::to_string(p.width) + "X" + std::to_string(p.height);

    // The name may take nine tenths of the width, with the scale capped by the height: 576 rows
    // give at most 576 / 40 + 1 = 15.
    const int nameScale = FitScale(name.size(), p.width * 9 / 10, p.height / 40 + 1);
    const int sizeScale = std::max(1, nameScale / 2);
    // The band reaches 11 scaled font pixels to each side of the middle row. The name fills the
    // upper half, and the size text starts one scaled pixel below the middle.
    const int bandTop = p.height / 2 - (kGlyphH + 4) * nameScale;
    const int bandBottom = p.height / 2 + (kGlyphH + 4) * nameScale;
    FillRect(p, 0, bandTop, p.width, bandBottom, band);
    const int nameWidth = static_cast<int>(name.size()) * (kGlyphW + 1) * nameScale;
    // A name wider than the picture gives a negative start, so it loses letters at both ends.
    DrawText(p, name, (p.width - nameWidth) / 2, bandTop + 2 * nameScale, nameScale, white);
    const int sizeWidth = static_cast<int>(size.size()) * (kGlyphW + 1) * sizeScale;
    DrawText(p, size, (p.width - sizeWidth) / 2, bandTop + (kGlyphH + 4) * nameScale + nameScale, sizeScale, white);

    // The moving marker along the bottom.
    const int marker = std::max(8, p.height / 16);
    const int track = std::max(1, p.width - marker);
    // Dividing by count - 1 puts the first frame at the left edge and the last one at the right.
    // With width 704 and height 576 the marker is 36 wide and the track 668, so frame 12 of 25
    // stands at 668 * 12 / 24 = 334. A loop of one frame keeps it at 0 and avoids a division by
    // zero.
    const int x = count > 1 ? track * (index % count) / (count - 1) : 0;
    FillRect(p, 0, p.height - marker, p.width, p.height, band);
    FillRect(p, x, p.height - marker, x + marker, p.height, white);
}

// The field narrows in proportion to the zoom: 60 degrees at 1, 15 at 4. Zooms below 1 count as 1,
// which also keeps zero out of the division.
double PtzFieldOfView(double zoom)
{
    return 60.0 / std::max(1.0, zoom);
}

// Works in 2x2 blocks, each given one colour, and writes the planes directly without FillRect's
// clipping. An odd width or height would make it write past the end of a row or plane.
void DrawPtzView(const std::string& name, const PtzView& view, int index, int count, const YuvPlanes& p)
{
    static const int kSectors[12][3] = {{200, 60, 60},  {200, 130, 50}, {190, 190, 60}, {110, 190, 60},
                                        {60, 170, 90},  {50, 170, 170}, {60, 120, 200}, {90, 80, 200},
                                        {150, 70, 200}, {200, 70, 160}, {160, 110, 90}, {120, 120, 120}};
    const double zoom = view.zoom100 / 100.0;
    const double fovH = PtzFieldOfView(zoom);
    // Scaling by the aspect ratio makes a degree equally long in both directions: 704x576 at zoom
    // 1 shows 60 by about 49.1 degrees.
    const double fovV = fovH * p.height / p.width;
    const Yuv grid = FromRgb(30, 30, 30);
    // Bearing of every pixel column and elevation of every row (positive is below the horizon).
    std::vector<double> bearing(static_cast<size_t>(p.width));
    for (int x = 0; x < p.width; ++x)
    {
        // Degrees are spread evenly over the width with pan in the middle; the half pixel aims at
        // the pixel's centre.
        double a = view.pan + (x + 0.5 - p.width / 2.0) * fovH / p.width;
        // Wraps the bearing into one turn, so a view across north works: pan 0 at the left edge of
        // 704 pixels gives -29.96, stored as 330.04.
        bearing[static_cast<size_t>(x)] = a - 360.0 * std::floor(a / 360.0);
    }
    const double pixelDeg = fovH / p.width;
    for (int y = 0; y < p.height; y += 2)
    {
        // The row pair is sampled at its middle, y + 1. A positive tilt raises e, which moves the
        // horizon up in the picture.
        const double e = view.tilt + (y + 1 - p.height / 2.0) * fovV / p.height;
        // The tolerance is one pixel expressed in degrees, so grid lines keep their thickness at
        // any zoom.
        const bool gridRow = std::fabs(e - 10.0 * std::round(e / 10.0)) < pixelDeg;
        for (int x = 0; x < p.width; x += 2)
        {
            const double a = bearing[static_cast<size_t>(x)];
            // The remainder also covers a bearing that rounding has brought to exactly 360, which
            // would otherwise index a thirteenth sector.
            const int sector = static_cast<int>(a / 30.0) % 12;
            // Skyline: each sector's buildings stand to their own height above the horizon.
            const double top = -4.0 - 3.0 * ((sector * 5) % 4);
            // The order of the cases matters: grid lines lie over everything, then come sky above
            // the skyline, buildings down to the horizon, and ground. Skylines repeat every four
            // sectors at -4, -7, -10 and -13 degrees; sector 2 has (2 * 5) % 4 = 2, so its
            // buildings reach 10 degrees up.
            Yuv c;
            if (gridRow || std::fabs(a - 10.0 * std::round(a / 10.0)) < pixelDeg)
            {
                c = grid;
            }
            else if (e < top)
            {
                // The sky darkens with height, as e is negative here: 20 degrees up gives 200 - 40
                // = 160.
                const int sky = std::max(60, std::min(230, static_cast<int>(200 + e * 2)));
                c = FromRgb(sky / 2, sky * 3 / 4, sky);
            }
            else if (e < 0)
            {
                c = FromRgb(kSectors[sector][0], kSectors[sector][1], kSectors[sector][2]);
            }
            else
            {
                // The ground darkens by one step per degree below the horizon, down to 40. The
                // sector colour shows through, lifted by 30 in green.
                const int g = std::max(40, 120 - static_cast<int>(e));
                c = FromRgb(kSectors[sector][0] * g / 255, kSectors[sector][1] * g / 255 + 30,
                            kSectors[sector][2] * g / 255);
            }
            p.y[y * p.strideY + x] = p.y[y * p.strideY + x + 1] = c.y;
            p.y[(y + 1) * p.strideY + x] = p.y[(y + 1) * p.strideY + x + 1] = c.y;
            p.u[(y / 2) * p.strideU + x / 2] = c.u;
            p.v[(y / 2) * p.strideV + x / 2] = c.v;
        }
    }
    const Yuv white = FromRgb(255, 255, 255);
    const Yuv band = FromRgb(24, 24, 24);
    // Bearings every 30 degrees on the horizon.
    const int labelScale = std::max(1, std::min(6, static_cast<int>(p.height / 120 * std::sqrt(zoom))));
    // Solves the elevation formula above for e = 0, so the labels follow the drawn horizon. At
    // 704x576, zoom 1 and tilt 10 it lies about 117 rows above the middle, at row 170.
    const int horizon = static_cast<int>(p.height / 2.0 - view.tilt * p.height / fovV);
    for (int k = 0; k < 12; ++k)
    {
        // The label stands in the middle of its sector but names the bearing where the sector
        // begins.
        double d = k * 30.0 + 15.0 - view.pan;
        // Takes the short way round: with pan 350, sector 0 is at 15 - 350 = -335, which becomes
        // 25 degrees to the right.
        d -= 360.0 * std::round(d / 360.0);
        // The limit is the whole field, not half of it, so a label whose centre is just outside
        // can still show its visible part; FillRect cuts off the rest.
        if (std::fabs(d) > fovH)
        {
            continue;
        }
        char text[8];
        snprintf(text, sizeof(text), "%03d", k * 30);
        // Three letters of six font pixels are 18 wide, so stepping back 9 centres the text.
        const int x = static_cast<int>(p.width / 2.0 + d * p.width / fovH) - 9 * labelScale;
        DrawText(p, text, x, horizon - 12 * labelScale, labelScale, white);
    }
    // The view in figures, and the channel's name.
    const int scale = std::max(1, p.height / 120);
    char figures[48];
    // The double remainder brings a negative pan into 0..359. Pan -10, tilt 5 and zoom100 250
    // print as "P350 T+05 Z2.50".
    snprintf(figures, sizeof(figures), "P%03d T%+03d Z%d.%02d", (view.pan % 360 + 360) % 360, view.tilt,
             view.zoom100 / 100, view.zoom100 % 100);
    // The bands come after the bearing labels so that a horizon near an edge cannot write over the
    // name or the figures.
    FillRect(p, 0, 0, p.width, (kGlyphH + 4) * scale, band);
    DrawText(p, name, 2 * scale, 2 * scale, scale, white);
    const int marker = std::max(8, p.height / 16);
    FillRect(p, 0, p.height - marker, p.width, p.height, band);
    DrawText(p, figures, 2 * scale, p.height - marker + (marker - kGlyphH * std::max(1, scale / 2)) / 2,
             std::max(1, scale / 2) + (marker >= 10 * scale ? 1 : 0), white);
    const int track = std::max(1, p.width - marker);
    const int x = count > 1 ? track * (index % count) / (count - 1) : 0;
    // The marker takes only the lowest quarter of the band, leaving the figures above it mostly
    // clear.
    FillRect(p, x, p.height - marker / 4, x + marker, p.height, white);
}

// Paints the unfolded scene once, then works out for each picture pixel which texel it shows. Only
// the marker is left for Draw. The maps hold plain indices into the panorama planes, so they are
// valid only for these panorama sizes.
CFisheyePicture::CFisheyePicture(const std::string& name, int width, int height) : m_width(width), m_height(height)
{
    static const int kSectors[12][3] = {{220, 70, 70},  {220, 140, 60}, {210, 210, 70},  {120, 210, 70},
                                        {70, 190, 100}, {60, 190, 190}, {70, 130, 220},  {110, 100, 220},
                                        {170, 80, 220}, {220, 80, 180}, {180, 130, 100}, {150, 150, 150}};
    constexpr double kPi = 3.14159265358979323846;
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = std::min(width, height) / 2.0;
    // One texel per picture pixel along the rim, where the lens resolves most.
    m_panoWidth = std::max(32, 2 * static_cast<int>(std::lround(kPi * radius)));
    // Doubling a rounded half keeps both sizes even, as FillRect and the half-size chroma planes
    // need. A 704x576 picture has radius 288 and gets a panorama of 1810 by 288.
    m_panoHeight = std::max(16, 2 * static_cast<int>(std::lround(radius / 2)));
    const int pw = m_panoWidth;
    const int ph = m_panoHeight;
    m_panoY.assign(static_cast<size_t>(pw) * ph, 16);
    m_panoU.assign(static_cast<size_t>(pw / 2) * (ph / 2), 128);
    m_panoV.assign(static_cast<size_t>(pw / 2) * (ph / 2), 128);
    // Points into the member vectors, so they must have their final size before this and must not
    // be resized while pano is in use.
    const YuvPlanes pano{m_panoY.data(), m_panoU.data(), m_panoV.data(), pw, pw / 2, pw / 2, pw, ph};

    // Sectors of 30 degrees of bearing, darker towards the floor under the camera, with a grid every
    // 10 degrees of bearing and of angle from the axis.
    const Yuv grid = FromRgb(40, 40, 40);
    for (int y = 0; y < ph; ++y)
    {
        // True for one row at the start of each ninth of the height, which spans 90 degrees: with
        // 288 rows, at 0, 32, 64 and so on. The column test does the same with 36 parts of the
        // full turn.
        const bool gridRow = (y * 9) % ph < 9;
        const double shade = 1.0 - 0.4 * y / ph;
        for (int x = 0; x < pw; ++x)
        {
            const int sector = x * 12 / pw;
            const bool gridCol = (x * 36) % pw < 36;
            const Yuv c = gridRow || gridCol ? grid
                                             : FromRgb(static_cast<int>(kSectors[sector][0] * shade),
                                                       static_cast<int>(kSectors[sector][1] * shade),
                                                       static_cast<int>(kSectors[sector][2] * shade));
            pano.y[y * pano.strideY + x] = c.y;
            // Chroma is written once per 2x2 block, from the unshaded sector colour. Grid lines
            // and shading therefore change the brightness only, and a thin line does not discolour
            // its neighbours.
            if ((x & 1) == 0 && (y & 1) == 0)
            {
                const Yuv s = FromRgb(kSectors[sector][0], kSectors[sector][1], kSectors[sector][2]);
                pano.u[(y / 2) * pano.strideU + x / 2] = s.u;
                pano.v[(y / 2) * pano.strideV + x / 2] = s.v;
            }
        }
    }
    const Yuv white = FromRgb(255, 255, 255);
    const Yuv band = FromRgb(56, 56, 56);  // clear of the black surround
    // Bearings in the middle of each sector, just inside the horizon.
    const int labelScale = std::max(1, ph / 60);
    for (int k = 0; k < 12; ++k)
    {
        char text[8];
        snprintf(text, sizeof(text), "%03d", k * 30);
        const int centre = (2 * k + 1) * pw / 24;
        DrawText(pano, text, centre - 3 * (kGlyphW + 1) * labelScale / 2, ph / 30 + 2, labelScale, white);
    }
    // The channel's name on a band, on opposite sides of the circle.
    const int nameScale = FitScale(name.size(), pw * 4 / 10, ph / 48 + 1);
    const int bandTop = ph * 30 / 100;
    // The band runs the full width, so on the lens picture it closes into a ring.
    FillRect(pano, 0, bandTop, pw, bandTop + (kGlyphH + 4) * nameScale, band);
    const int nameWidth = static_cast<int>(name.size()) * (kGlyphW + 1) * nameScale;
    for (int half = 0; half < 2; ++half)
    {
        // The two copies are centred at a quarter and three quarters of the width, half a turn
        // apart.
        DrawText(pano, name, pw / 4 + half * pw / 2 - nameWidth / 2, bandTop + 2 * nameScale, nameScale, white);
    }

    // Where each picture pixel and chroma sample looks, on the unfolded scene.
    auto texel = [&](double px, double py, int texW, int texH) -> int32_t {
        const double dx = px - cx;
        const double dy = py - cy;
        const double r = std::hypot(dx, dy);
        // Outside the image circle there is nothing to look up; Draw turns -1 into black.
        if (r > radius)
        {
            return -1;
        }
        // The angle starts at the picture's right and grows clockwise, since y points down. atan2
        // gives -pi..pi, so the negative half is moved up to make one range of 0..2 pi.
        double phi = std::atan2(dy, dx);
        if (phi < 0)
        {
            phi += 2 * kPi;
        }
        const int tx = std::min(texW - 1, static_cast<int>(phi / (2 * kPi) * texW));
        // Distance from the centre maps evenly to rows: the rim is row 0, the horizon, and a pixel
        // halfway out (144 of 288) reads row 144. The dead centre would give texH itself, hence
        // the limit to the last row.
        const int ty = std::min(texH - 1, static_cast<int>((1 - r / radius) * texH));
        return ty * texW + tx;
    };
    m_mapY.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            m_mapY[static_cast<size_t>(y) * width + x] = texel(x + 0.5, y + 0.5, pw, ph);
        }
    }
    m_mapUV.resize(static_cast<size_t>(width / 2) * (height / 2));
    for (int y = 0; y < height / 2; ++y)
    {
        for (int x = 0; x < width / 2; ++x)
        {
            // A chroma sample covers a 2x2 block, so it looks from the block's middle, 2x + 1,
            // into the half-size chroma panorama.
            m_mapUV[static_cast<size_t>(y) * (width / 2) + x] = texel(2 * x + 1.0, 2 * y + 1.0, pw / 2, ph / 2);
        }
    }
}

// The marker is drawn into copies of the panorama planes. The object stays unchanged, so several
// threads can draw at once, at the price of one copy per frame.
void CFisheyePicture::Draw(int index, int count, const YuvPlanes& p) const
{
    std::vector<uint8_t> y = m_panoY;
    std::vector<uint8_t> u = m_panoU;
    std::vector<uint8_t> v = m_panoV;
    const YuvPlanes pano{y.data(),        u.data(),        v.data(),    m_panoWidth,
                         m_panoWidth / 2, m_panoWidth / 2, m_panoWidth, m_panoHeight};
    // The marker goes once round the circle per loop.
    const int markerW = std::max(4, m_panoWidth / 24);
    const int markerTop = m_panoHeight * 70 / 100;
    // Runs from the panorama's left edge to its right edge, which meet on the circle. The last
    // frame ends beside the start, so the loop closes without a jump across the picture.
    const int x = count > 1 ? (m_panoWidth - markerW) * (index % count) / (count - 1) : 0;
    FillRect(pano, x, markerTop, x + markerW, markerTop + std::max(2, m_panoHeight / 12), FromRgb(255, 255, 255));

    // A target of another size is not scaled: a smaller one gets the top left part, and a larger
    // one keeps its old content beyond the mapped area.
    const int w = std::min(m_width, p.width);
    const int h = std::min(m_height, p.height);
    for (int row = 0; row < h; ++row)
    {
        // Map rows are m_width apart even when fewer columns are copied, so w must not be used
        // here.
        const int32_t* map = m_mapY.data() + static_cast<size_t>(row) * m_width;
        uint8_t* out = p.y + row * p.strideY;
        for (int col = 0; col < w; ++col)
        {
            // The check for -1 has to come before the cast to size_t. Luma 16 with chroma 128 is
            // black in limited range.
            out[col] = map[col] < 0 ? 16 : y[static_cast<size_t>(map[col])];
        }
    }
    for (int row = 0; row < h / 2; ++row)
    {
        const int32_t* map = m_mapUV.data() + static_cast<size_t>(row) * (m_width / 2);
        uint8_t* outU = p.u + row * p.strideU;
        uint8_t* outV = p.v + row * p.strideV;
        for (int col = 0; col < w / 2; ++col)
        {
            outU[col] = map[col] < 0 ? 128 : u[static_cast<size_t>(map[col])];
            outV[col] = map[col] < 0 ? 128 : v[static_cast<size_t>(map[col])];
        }
    }
}
}  // namespace KxDevsim
