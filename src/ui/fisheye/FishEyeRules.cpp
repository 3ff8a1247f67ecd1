/*
 * Holds the fixed facts and arithmetic behind the fisheye window: the table of expansion modes
 * with their view layouts, the mounting places that divide it into ranges, the settings keys and
 * texts, and the sums for offsets, zoom and fitting. Mode and Place are the checked ways into the
 * tables: an unknown mode gives null and an unknown place gives the ceiling entry. The functions
 * built on Mode choose their own fallback. The tables are built on first use and do not change
 * afterwards.
 */
#include "FishEyeRules.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace KestrelFishEye {
namespace {
// A full turn in radians. OffsetToPlayer and OffsetFromPlayer share it, so an offset converted
// there and back agrees to float precision although pi is cut short.
constexpr double kTurn = 3.1415926 * 2;

ModeView V(int view, int correct, int row, int column, int rowSpan = 1, int columnSpan = 1)
{
    return {view, correct, row, column, rowSpan, columnSpan, false};
}

// A row and column of -1 and spans of 0 keep this view out of the grid; the last flag is the one
// HasFloatingView reads.
ModeView Floating()
{
    return {0, kCorrectWhole, -1, -1, 0, 0, true};
}

// The first view and its type, then PTZ views 3 and on in the given cells.
QVector<ModeView> WithPtz(ModeView first, std::initializer_list<std::pair<int, int>> cells)
{
    QVector<ModeView> views{first};
    int view = 3;
    for (const auto& cell : cells)
    {
        views.append(V(view++, kCorrectPtz, cell.first, cell.second));
    }
    return views;
}

QVector<ModeView> Single(int view, int correct)
{
    return {V(view, correct, 0, 0)};
}
QVector<ModeView> TwoRows()
{
    return {V(2, kCorrect360, 0, 0, 1, 2), V(3, kCorrectPtz, 1, 0, 1, 2)};
}
QVector<ModeView> Quad(int first, int correct)
{
    // Quad(2, kCorrect360) gives view 2 in the top left cell and PTZ views 3, 4 and 5 in the other
    // three.
    return WithPtz(V(first, correct, 0, 0), {{0, 1}, {1, 0}, {1, 1}});
}
QVector<ModeView> Seven()
{
    return WithPtz(V(2, kCorrect360, 0, 0, 1, 3), {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
}
QVector<ModeView> Nine(int correct)
{
    return WithPtz(V(2, correct, 0, 0), {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}});
}
QVector<ModeView> TwoFloat()
{
    // The floating view has to come first, because HasFloatingView looks only at the front entry.
    return WithPtz(Floating(), {{0, 0}, {1, 0}});
}
QVector<ModeView> FourFloat()
{
    return WithPtz(Floating(), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
}

const std::array<ModeInfo, kModeCount>& Table()
{
    // Each entry must stand at the index equal to its mode number, since Mode picks by position,
    // and the modes of one place must stay together for Places. The names go into the keys made by
    // WindowKey, so renaming one would lose touch with values saved under it.
    static const std::array<ModeInfo, kModeCount> table = {{
        {0, "CELL_C", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye"), Single(0, kCorrectWhole)},
        {1, "CELL_V_C", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "180Panorama"), Single(1, kCorrect180)},
        {2, "CELL_R_C", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama"), Single(2, kCorrect360)},
        {3, "CELL_R_2Q", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 1 PTZ"), TwoRows()},
        {4, "CELL_R_4Q", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 3 PTZ"),
         Quad(2, kCorrect360)},
        {5, "CELL_R_7Q", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 6 PTZ"), Seven()},
        {6, "CELL_R_9Q", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 8 PTZ"), Nine(kCorrect360)},
        {7, "CELL_C_2F", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "2 PTZ"), TwoFloat()},
        {8, "CELL_C_4F", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "4 PTZ"), FourFloat()},
        {9, "CELL_L_A_4Q", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye + 3 PTZ"),
         Quad(0, kCorrectWhole)},
        {10, "CELL_C_9Q", kPlaceCeiling, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye + 8 PTZ"), Nine(kCorrectWhole)},
        {11, "WALL_C", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye"), Single(0, kCorrectWhole)},
        {12, "WALL_L_R_1Q", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "Panorama"), Single(2, kCorrect360)},
        {13, "WALL_L_R_4Q", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "Panorama + 3 PTZ"), Quad(2, kCorrect360)},
        {14, "WALL_L_R_9Q", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "Panorama + 8 PTZ"), Nine(kCorrect360)},
        {15, "WALL_C_4F", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "4 PTZ"), FourFloat()},
        {16, "WALL_L_A_4Q", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye + 3 PTZ"), Quad(0, kCorrectWhole)},
        {17, "WALL_C_9Q", kPlaceWall, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye + 8 PTZ"), Nine(kCorrectWhole)},
        {18, "TABLE_C", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye"), Single(0, kCorrectWhole)},
        {19, "TABLE_V_C", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "180Panorama"), Single(1, kCorrect180)},
        {20, "TABLE_R_C", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama"), Single(2, kCorrect360)},
        {21, "TABLE_R_2Q", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 1 PTZ"), TwoRows()},
        {22, "TABLE_R_4Q", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 3 PTZ"),
         Quad(2, kCorrect360)},
        {23, "TABLE_R_7Q", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 6 PTZ"), Seven()},
        {24, "TABLE_R_9Q", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "360Panorama + 8 PTZ"), Nine(kCorrect360)},
        {25, "TABLE_C_4F", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "4 PTZ"), FourFloat()},
        {26, "TABLE_L_A_4Q", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye + 3 PTZ"),
         Quad(0, kCorrectWhole)},
        {27, "TABLE_C_9Q", kPlaceFloor, QT_TRANSLATE_NOOP("CutModeWidget", "FishEye + 8 PTZ"), Nine(kCorrectWhole)},
    }};
    return table;
}

// First mode and mode count must agree with the mode table: 0 to 10 for the ceiling, 11 to 17 for
// the wall and 18 to 27 for the floor.
const std::array<PlaceInfo, 3>& Places()
{
    static const std::array<PlaceInfo, 3> places = {{
        {kPlaceCeiling, "cell", 0, 0, 11, "HISTORY/FEC_PLACE_CEILING"},
        {kPlaceWall, "wall", 1, 11, 7, "HISTORY/FEC_PLACE_WALL"},
        {kPlaceFloor, "table", 2, 18, 10, "HISTORY/FEC_PLACE_FLOOR"},
    }};
    return places;
}

// QString::toFloat reads a point as the decimal sign whatever the user's locale; text that is not
// a number counts as 0.
float ToFloat(const QString& part)
{
    bool ok = false;
    const float value = part.trimmed().toFloat(&ok);
    return ok ? value : 0.0f;
}
}  // namespace

// The pointer leads into the static table, so it stays valid and must not be freed. Callers have
// to check for null.
const ModeInfo* Mode(int mode)
{
    if (mode < 0 || mode >= kModeCount)
    {
        return nullptr;
    }
    return &Table()[static_cast<size_t>(mode)];
}

// An unknown mode counts as wall mounted, in line with ModeName, which falls back to WALL_C.
int PlaceOfMode(int mode)
{
    const ModeInfo* info = Mode(mode);
    return info != nullptr ? info->place : kPlaceWall;
}

QString ModeName(int mode)
{
    const ModeInfo* info = Mode(mode);
    return QString::fromLatin1(info != nullptr ? info->name : "WALL_C");
}

// Mode 3 at position 1 gives CELL_R_2Q__1.
QString WindowKey(int mode, int position)
{
    return ModeName(mode) + QStringLiteral("__") + QString::number(position);
}

bool HasFloatingView(int mode)
{
    const ModeInfo* info = Mode(mode);
    return info != nullptr && !info->views.isEmpty() && info->views.front().floating;
}

const PlaceInfo& Place(int place)
{
    for (const PlaceInfo& info : Places())
    {
        if (info.place == place)
        {
            return info;
        }
    }
    return Places()[0];
}

// Keeps a mode that belongs to the place and otherwise gives the place's first one: for the wall
// 13 stays 13, while 3 and 18 both become 11.
int ModeInPlace(int place, int mode)
{
    const PlaceInfo& info = Place(place);
    if (mode < info.firstMode || mode > info.firstMode + info.modeCount - 1)
    {
        return info.firstMode;
    }
    return mode;
}

// For preview, channel 5 and the wall the key is preview_5_HISTORY/FEC_PLACE_WALL.
QString HistoryKey(const QString& viewMode, unsigned int channelId, int place)
{
    return viewMode + QLatin1Char('_') + QString::number(channelId) + QLatin1Char('_') +
           QLatin1String(Place(place).historyEnding);
}

// Ceiling is 0, floor 1 and wall 2, which is not the order of the place table, so a place's
// position there cannot serve as the code. PlaceOfMountingCode is the inverse and reads unknown
// codes as ceiling.
int MountingCode(int place)
{
    if (place == kPlaceWall)
    {
        return 2;
    }
    return place == kPlaceCeiling ? 0 : 1;
}

int PlaceOfMountingCode(int code)
{
    if (code == 2)
    {
        return kPlaceWall;
    }
    return code == 1 ? kPlaceFloor : kPlaceCeiling;
}

QPoint FloatTopLeft(const QSize& container, const QSize& view)
{
    return {(container.width() - view.width()) / 2, (container.height() - view.height()) / 2};
}

// The edges do not count: a 200 x 200 view centred in 800 x 600 starts at 300, 200 and shows for x
// from 301 to 499.
bool FloatShows(const QSize& container, const QSize& view, const QPoint& pointer)
{
    const QPoint topLeft = FloatTopLeft(container, view);
    return topLeft.x() < pointer.x() && pointer.x() < topLeft.x() + view.width() && topLeft.y() < pointer.y() &&
           pointer.y() < topLeft.y() + view.height();
}

// Floats are compared exactly, so the smallest change counts. A value that went through
// FormatPtzData and back may differ, as the text keeps six significant digits.
bool operator==(const PtzData& a, const PtzData& b)
{
    return a.correctType == b.correctType && a.ptzX == b.ptzX && a.ptzY == b.ptzY && a.ptzZoom == b.ptzZoom &&
           a.wideScanOffset == b.wideScanOffset;
}

// QSettings returns an INI value with unquoted commas as a string list; joining it restores the
// one text that ParsePtzData splits.
QString IniText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QStringList)
    {
        return value.toStringList().join(QLatin1Char(','));
    }
    return value.toString();
}

// The text must have exactly five parts, or the default data is returned. Empty parts are kept, so
// "1,,0.5,0.3,0" still has five and its ptzX reads as 0 instead of the later values moving up.
PtzData ParsePtzData(const QString& text)
{
    PtzData data;
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 5)
    {
        return data;
    }
    data.correctType = parts[0].trimmed().toInt();
    data.ptzX = ToFloat(parts[1]);
    data.ptzY = ToFloat(parts[2]);
    data.ptzZoom = ToFloat(parts[3]);
    data.wideScanOffset = ToFloat(parts[4]);
    return data;
}

QString FormatG(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%g", value);
    return QString::fromLatin1(buffer);
}

QString FormatPtzData(const PtzData& data)
{
    return QStringList{QString::number(data.correctType), FormatG(double(data.ptzX)), FormatG(double(data.ptzY)),
                       FormatG(double(data.ptzZoom)), FormatG(double(data.wideScanOffset))}
        .join(QLatin1Char(','));
}

QString CameraPtzKey(const QString& viewMode, int channelId, const QString& windowKey)
{
    return viewMode + QStringLiteral("_FISH_DATA_") + QString::number(channelId) + QLatin1Char('/') + windowKey;
}

QString DefaultPtzKey(const QString& windowKey)
{
    return QStringLiteral("DEFAULT_FISH_DATA/") + windowKey;
}

// Only the sign of delta matters, and 0 counts as up. From 0.98 a step up stops at 1, not 1.03.
float ZoomStep(float zoom, int delta)
{
    const float next = delta >= 0 ? zoom + 0.05f : zoom - 0.05f;
    return std::clamp(next, 0.0f, 1.0f);
}

// Dragging across the whole width is one full turn: 200 pixels on a view 800 wide add a quarter
// turn, about 1.57. The result is not wrapped. The width test avoids a division by zero.
double PanoramaOffset(double startOffset, float dx, int width)
{
    if (width <= 0)
    {
        return startOffset;
    }
    return startOffset + double(dx) * kTurn / width;
}

// Only the exact middle is replaced. The comparison is reliable because 0.5 has an exact float
// form.
QPointF DragOrigin(float x, float y)
{
    if (x == 0.5f && y == 0.5f)
    {
        return {0.5, 0.2};
    }
    return {double(x), double(y)};
}

float OffsetToPlayer(double radians)
{
    return float(radians * 360.0 / kTurn);
}

double OffsetFromPlayer(float degrees)
{
    return double(degrees) * kTurn / 360.0;
}

float ScanStepToPlayer(double fraction)
{
    return float(fraction * 360.0);
}

int ShowModeToPlayer(int showMode)
{
    return showMode == 0 ? 1 : showMode;
}

// Views of other correction types fill their whole area; only the whole fisheye picture keeps its
// proportions.
QRect PictureArea(const QRect& area, int correct, const QSize& picture)
{
    if (correct != kCorrectWhole || picture.isEmpty() || area.isEmpty())
    {
        return area;
    }
    // The picture's proportions at the full width or the full height, whichever fits, rounded.
    const qint64 w = area.width();
    const qint64 h = area.height();
    // Compares the two proportions by cross-multiplying, which avoids fractions; the 64-bit
    // operands keep the products from overflowing.
    const bool wider = w * picture.height() > h * picture.width();
    // Doubling and adding the divisor rounds to the nearest pixel: a 3 x 2 picture in a 100 x 70
    // area takes the full width and a height of 403 / 6, which is 67, where plain division would
    // give 66.
    const QSize fitted = wider
                             ? QSize(int((h * picture.width() * 2 + picture.height()) / (2 * picture.height())), int(h))
                             : QSize(int(w), int((w * picture.height() * 2 + picture.width()) / (2 * picture.width())));
    // Centres the picture; in that example 1 of the 3 spare rows goes above it and 2 below.
    const QPoint offset((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2);
    return QRect(area.topLeft() + offset, fitted);
}
}  // namespace KestrelFishEye
