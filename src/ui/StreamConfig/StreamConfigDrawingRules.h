#pragma once
// The decisions of the drawing over the settings preview that need no widget: the conversion
// between device coordinates (twice the pane's) and the pane's rectangles and points, which
// drawing controls a page shows, the slider range and the pane's drawing mode.
//
// Threads: pure functions; any thread.

#include <QPoint>
#include <QRect>

#include <QVector>

#include <array>
#include <cstdint>

#include "KXRecords.h"
#include "StreamCfgBusiness.h"

namespace KestrelStreamConfig {
// An area as a device keeps it: top-left corner and size in device coordinates.
struct DeviceArea
{
    uint16_t x = 0;
    uint16_t y = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    bool operator==(const DeviceArea& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

struct DevicePoint
{
    uint16_t x = 0;
    uint16_t y = 0;
    bool operator==(const DevicePoint& other) const { return x == other.x && y == other.y; }
};

// The pane's empty slot: all four coordinates 0 (a default QRect is not).
QRect EmptyPaneRect();

// Device area -> pane rectangle: left x/2, top y/2, right (x + width)/2, bottom (y + height)/2,
// stored as the rectangle's own left, top, right and bottom.
QRect PaneRectOfDeviceArea(const DeviceArea& area);
// Pane rectangle -> device area: x 2*left, y 2*top, width 2*(right - left), height
// 2*(bottom - top); a negative value (a slot not yet normalised) counts as 0.
DeviceArea DeviceAreaOfPaneRect(const QRect& rect);

// Device point -> pane point: each coordinate halved.
QPoint PanePointOfDevicePoint(const DevicePoint& point);
// Pane point -> device point: each coordinate doubled; a negative coordinate counts as 0.
DevicePoint DevicePointOfPanePoint(const QPoint& point);

// The blocks' own areas (index 0 to 3 of the four privacy masks).
DeviceArea PrivacyArea(const _tagPrivacyParameters& privacy, int index);
void SetPrivacyArea(_tagPrivacyParameters& privacy, int index, const DeviceArea& area);
DeviceArea TamperArea(const NET_KX_HIDEALARM_V30& cover);
void SetTamperArea(NET_KX_HIDEALARM_V30& cover, const DeviceArea& area);

// The pane's drawing modes (its DrawModeType values).
enum class PaneMode : int
{
    None = 0,
    Motion = 1,
    Tamper = 2,
    Privacy = 3,
    Osd = 4,
};
// The draw-mode combo's item data.
constexpr int kDrawPrivacyData = 0;
constexpr int kDrawTextData = 1;

// The pane's mode for a page: Motion 1, Tampering 2, Display privacy masks 3 (draw-mode data 0) or
// text frames 4 (any other data), every other page none.
PaneMode PaneModeOfPage(int page, int drawModeData);

// Which of the six drawing controls under the preview are shown (label and slider together).
struct DrawControls
{
    bool drawMode = false;
    bool sensitivity = false;
    bool whole = false;
    bool deleteOne = false;
    bool deleteAll = false;
    bool operator==(const DrawControls& other) const
    {
        return drawMode == other.drawMode && sensitivity == other.sensitivity && whole == other.whole &&
               deleteOne == other.deleteOne && deleteAll == other.deleteAll;
    }
};

struct SliderRange
{
    int minimum = 0;
    int maximum = 0;
    bool operator==(const SliderRange& other) const { return minimum == other.minimum && maximum == other.maximum; }
};
constexpr SliderRange kMotionSensitivityRange{-1, 5};
constexpr SliderRange kTamperSensitivityRange{1, 3};

// What the page's blocks hand to the pane.
enum class DrawData
{
    None,
    PrivacyAndText,  // privacy masks and text frames (Display)
    MotionCells,
    TamperArea,
};

// The drawing set-up of a page, given its enable box (privacy zones on Display, motion detection
// on Motion, tampering detection on Tampering) and the draw-mode data.
struct DrawSetup
{
    DrawControls controls;
    bool editEnabled = true;
    bool hasRange = false;
    SliderRange range;
    // The draw-mode combo goes to the text frames without its change reaction.
    bool forceTextMode = false;
    // Display: the working privacy masks are kept (false clears them).
    bool keepPrivacy = true;
    DrawData data = DrawData::None;
};
DrawSetup DrawSetupOf(int page, bool boxTicked, int drawModeData);

// The drawing buttons work on the motion cells on the Motion page, on the rectangles elsewhere.
bool DrawsMotionCells(int page);
// The whole picture as the pane's first rectangle: (0, 0) to (width, height).
QRect WholePaneRect(int width, int height);

// The sensitivity the slider shows: a motion byte of 255 (off) as -1, a tampering value of 0 as 1.
int MotionSliderValue(uint8_t sensitivity);
int TamperSliderValue(uint32_t sensitivity);

// The motion cells row by row: cell (r, c) is marked when byte 96 r + c is 1; rows and columns are
// bounded by the block's 64 x 96.
QVector<bool> MotionCellsOf(const NET_KX_MOTION_V30& motion, int rows, int columns);

// One text frame of the pane: frames 0 to 7 the free texts, 8 the name, 9 the date and time.
constexpr int kOsdFrameCount = 10;
constexpr int kOsdNameFrame = 8;
constexpr int kOsdDateFrame = 9;
constexpr int kOsdTextBytes = 44;
struct OsdFrame
{
    bool visible = false;
    QPoint topLeft;
    std::array<char, kOsdTextBytes> text{};
};
// The frames of the blocks: a free text with show flag 1 takes its halved position and its 44
// bytes, the name (show flag 1) its 36 bytes and halved position, the date (show flag 1) the mark
// byte 1 and its halved position; any other flag leaves the frame cleared and hidden.
std::array<OsdFrame, kOsdFrameCount> OsdFramesOf(const _tagOSDParameters& osd, const NET_KX_SHOWSTRING_V30& strings);
}  // namespace KestrelStreamConfig
