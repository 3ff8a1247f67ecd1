#pragma once
// The decisions of the drawing over the settings preview that need no widget: the conversion
// between device coordinates (twice the pane's) and the pane's rectangles and points, which
// drawing controls a page shows, the slider range and the pane's drawing mode.
//
// Threads: pure functions; any thread.

#include <QPoint>
#include <QRect>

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
}  // namespace KestrelStreamConfig
