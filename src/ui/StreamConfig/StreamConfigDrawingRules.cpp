#include "StreamConfigDrawingRules.h"

#include <algorithm>
#include <cstring>

#include "StreamConfigRules.h"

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

// Motion and Tampering: the slider's range always; controls and editing only while detecting.
DrawSetup DetectionSetup(DrawData data, SliderRange range, bool ticked, DrawControls whenTicked)
{
    DrawSetup setup;
    setup.data = data;
    setup.hasRange = true;
    setup.range = range;
    setup.editEnabled = ticked;
    if (ticked)
    {
        setup.controls = whenTicked;
    }
    return setup;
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

PaneMode PaneModeOfPage(int page, int drawModeData)
{
    switch (page)
    {
        case PageMotion:
            return PaneMode::Motion;
        case PageTampering:
            return PaneMode::Tamper;
        case PageDisplay:
            return drawModeData == kDrawPrivacyData ? PaneMode::Privacy : PaneMode::Osd;
        default:
            return PaneMode::None;
    }
}

DrawSetup DrawSetupOf(int page, bool boxTicked, int drawModeData)
{
    DrawSetup setup;
    switch (page)
    {
        case PageDisplay:
            setup.data = DrawData::PrivacyAndText;
            if (boxTicked)
            {
                const bool privacy = drawModeData == kDrawPrivacyData;
                setup.controls = DrawControls{true, false, false, privacy, privacy};
            }
            else
            {
                setup.forceTextMode = true;
                setup.keepPrivacy = false;
            }
            break;
        case PageMotion:
            setup = DetectionSetup(DrawData::MotionCells, kMotionSensitivityRange, boxTicked,
                                   DrawControls{false, true, true, false, true});
            break;
        case PageTampering:
            setup = DetectionSetup(DrawData::TamperArea, kTamperSensitivityRange, boxTicked,
                                   DrawControls{false, true, true, true, false});
            break;
        default:
            break;
    }
    return setup;
}

bool DrawsMotionCells(int page)
{
    return page == PageMotion;
}

QRect WholePaneRect(int width, int height)
{
    QRect rect;
    rect.setCoords(0, 0, width, height);
    return rect;
}

int MotionSliderValue(uint8_t sensitivity)
{
    return sensitivity == 255 ? -1 : sensitivity;
}

int TamperSliderValue(uint32_t sensitivity)
{
    return sensitivity == 0 ? 1 : static_cast<int>(std::min<uint32_t>(sensitivity, 0x7FFFFFFF));
}

QVector<bool> MotionCellsOf(const NET_KX_MOTION_V30& motion, int rows, int columns)
{
    constexpr int kRows = sizeof(motion.byMotionScope) / sizeof(motion.byMotionScope[0]);
    constexpr int kColumns = sizeof(motion.byMotionScope[0]);
    rows = std::clamp(rows, 0, kRows);
    columns = std::clamp(columns, 0, kColumns);
    QVector<bool> cells;
    cells.reserve(rows * columns);
    for (int r = 0; r < rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
        {
            cells.append(motion.byMotionScope[r][c] == 1);
        }
    }
    return cells;
}

std::array<OsdFrame, kOsdFrameCount> OsdFramesOf(const _tagOSDParameters& osd, const NET_KX_SHOWSTRING_V30& strings)
{
    std::array<OsdFrame, kOsdFrameCount> frames{};
    for (int j = 0; j < NET_KX_MAX_STRINGNUM_V30; ++j)
    {
        const NET_KX_SHOWSTRINGINFO& line = strings.struStringInfo[j];
        if (line.wShowString != 1)
        {
            continue;
        }
        frames[j].visible = true;
        frames[j].topLeft = PanePointOfDevicePoint({line.wShowStringTopLeftX, line.wShowStringTopLeftY});
        std::memcpy(frames[j].text.data(), line.sString, kOsdTextBytes);
    }
    if (osd.dwShowChanName == 1)
    {
        OsdFrame& name = frames[kOsdNameFrame];
        name.visible = true;
        name.topLeft = PanePointOfDevicePoint({osd.wShowNameTopLeftX, osd.wShowNameTopLeftY});
        std::memcpy(name.text.data(), osd.sChanName, sizeof(osd.sChanName));
    }
    if (osd.dwShowOsd == 1)
    {
        OsdFrame& date = frames[kOsdDateFrame];
        date.visible = true;
        date.topLeft = PanePointOfDevicePoint({osd.wOSDTopLeftX, osd.wOSDTopLeftY});
        date.text[0] = 1;
    }
    return frames;
}
}  // namespace KestrelStreamConfig
