#include "StreamConfigDrawingRules.h"

#include <algorithm>

namespace KestrelStreamConfig {
namespace {
uint16_t DeviceValue(int paneValue)
{
    return static_cast<uint16_t>(std::clamp(2 * paneValue, 0, 0xFFFF));
}
int Halved(int deviceValue)
{
    return deviceValue >> 1;
}
}  // namespace

QRect EmptyPaneRect()
{
    QRect rect;
    rect.setCoords(0, 0, 0, 0);
    return rect;
}

QRect PaneRectOfDeviceArea(const DeviceArea& area)
{
    QRect rect;
    rect.setCoords(Halved(area.x), Halved(area.y), Halved(area.x + area.width), Halved(area.y + area.height));
    return rect;
}

DeviceArea DeviceAreaOfPaneRect(const QRect& rect)
{
    return DeviceArea{DeviceValue(rect.left()), DeviceValue(rect.top()), DeviceValue(rect.right() - rect.left()),
                      DeviceValue(rect.bottom() - rect.top())};
}

QPoint PanePointOfDevicePoint(const DevicePoint& point)
{
    return QPoint(Halved(point.x), Halved(point.y));
}

DevicePoint DevicePointOfPanePoint(const QPoint& point)
{
    return DevicePoint{DeviceValue(point.x()), DeviceValue(point.y())};
}

DeviceArea PrivacyArea(const _tagPrivacyParameters& privacy, int index)
{
    if (index < 0 || index >= 4)
    {
        return {};
    }
    return DeviceArea{privacy.struShelter[index][0], privacy.struShelter[index][1], privacy.struShelter[index][2],
                      privacy.struShelter[index][3]};
}

void SetPrivacyArea(_tagPrivacyParameters& privacy, int index, const DeviceArea& area)
{
    if (index < 0 || index >= 4)
    {
        return;
    }
    privacy.struShelter[index][0] = area.x;
    privacy.struShelter[index][1] = area.y;
    privacy.struShelter[index][2] = area.width;
    privacy.struShelter[index][3] = area.height;
}

DeviceArea TamperArea(const NET_KX_HIDEALARM_V30& cover)
{
    return DeviceArea{cover.wHideAlarmAreaTopLeftX, cover.wHideAlarmAreaTopLeftY, cover.wHideAlarmAreaWidth,
                      cover.wHideAlarmAreaHeight};
}

void SetTamperArea(NET_KX_HIDEALARM_V30& cover, const DeviceArea& area)
{
    cover.wHideAlarmAreaTopLeftX = area.x;
    cover.wHideAlarmAreaTopLeftY = area.y;
    cover.wHideAlarmAreaWidth = area.width;
    cover.wHideAlarmAreaHeight = area.height;
}
}  // namespace KestrelStreamConfig
