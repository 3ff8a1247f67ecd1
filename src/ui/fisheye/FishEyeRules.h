#pragma once
// The rules of the fisheye expansion dialog that need no widget: the 28 expansion modes (their
// sub-views, correction types and grid cells), the mountings and their mode ranges, the settings
// key names, the camera's mounting codes, the floating view's centre rectangle, the virtual PTZ
// record and its text form, the zoom step and the panorama drag, and the conversion of these
// values into the player's units.
//
// Threads: stateless and pure; any thread.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

namespace KestrelFishEye {
// Mountings (the player's tagFECPlaceType values).
constexpr int kPlaceWall = 1;
constexpr int kPlaceFloor = 2;
constexpr int kPlaceCeiling = 3;

// Correction types (the player's tagFECCorrectType values).
constexpr int kCorrectWhole = 0;
constexpr int kCorrectPtz = 0x100;
constexpr int kCorrect180 = 0x200;
constexpr int kCorrect360 = 0x300;

constexpr int kModeCount = 28;
constexpr int kViewCount = 12;
constexpr unsigned int kNoSubPort = 0xFFFF;
// The floating fisheye of modes 7, 8, 15 and 25.
constexpr int kFloatSide = 300;
constexpr int kFloatPos = 100;

// One sub-view of a mode: its window number, correction type and grid cell (not used when it
// floats).
struct ModeView
{
    int view;
    int correct;
    int row;
    int column;
    int rowSpan;
    int columnSpan;
    bool floating;
};

struct ModeInfo
{
    int mode;
    const char* name;  // the button's object name and the settings keys' prefix
    int place;
    const char* tip;          // the button's tool tip (translated in the context "CutModeWidget")
    QVector<ModeView> views;  // in list order: the floating view first
};

// The mode's entry; null outside 0 to 27.
const ModeInfo* Mode(int mode);
// 3 for 0 to 10, 1 for 11 to 17, 2 for 18 to 27, 1 otherwise.
int PlaceOfMode(int mode);
// The mode's name; "WALL_C" outside 0 to 27.
QString ModeName(int mode);
// The mode's name, "__" and the 1-based position.
QString WindowKey(int mode, int position);
bool HasFloatingView(int mode);

// A mounting's mode range, stacked page and history key ending.
struct PlaceInfo
{
    int place;
    const char* button;  // "cell", "wall", "table"
    int page;
    int firstMode;
    int modeCount;
    const char* historyEnding;
};
// Ceiling for any value other than 1 and 2.
const PlaceInfo& Place(int place);
// The remembered mode when it lies in the mounting's range, else the mounting's first mode.
int ModeInPlace(int place, int mode);
// View mode, "_", channel id, "_" and the mounting's history ending.
QString HistoryKey(const QString& viewMode, unsigned int channelId, int place);

// The camera's mounting code at byte 5 of its 68-byte fisheye record: written 2 wall, 1 floor,
// 0 ceiling; read 2 wall, 1 floor, anything else ceiling.
constexpr int kFisheyeRecordSize = 68;
constexpr int kMountingCodeOffset = 5;
int MountingCode(int place);
int PlaceOfMountingCode(int code);

// Where the floating view stands centred in the container (integer halves toward zero), and
// whether a pointer position shows it (strictly inside on all four sides).
QPoint FloatTopLeft(const QSize& container, const QSize& view);
bool FloatShows(const QSize& container, const QSize& view, const QPoint& pointer);

// One sub-view's virtual PTZ state.
struct PtzData
{
    int correctType = 0;
    float ptzX = 0;
    float ptzY = 0;
    float ptzZoom = 0;
    float wideScanOffset = 0;
};
bool operator==(const PtzData& a, const PtzData& b);
// A settings value as one text: Qt's INI reader turns an unquoted "256,0.5,0.25,1,0" into a list,
// which is joined again with ",".
QString IniText(const QVariant& value);
// Five parts split at ","; anything else gives zeros, a part that is not a number 0.
PtzData ParsePtzData(const QString& text);
// The five fields as C's %g writes them, joined with ",".
QString FormatPtzData(const PtzData& data);
QString FormatG(double value);
// View mode, "_FISH_DATA_", channel id, "/" and the window key; "DEFAULT_FISH_DATA/" and the key.
QString CameraPtzKey(const QString& viewMode, int channelId, const QString& windowKey);
QString DefaultPtzKey(const QString& windowKey);

// One wheel or button zoom step: +0.05 for a delta of 0 or more, -0.05 below, kept in 0 to 1.
float ZoomStep(float zoom, int delta);
// A 180-degree panorama's offset (radians) after a horizontal drag of dx pixels across a view of
// that width: a drag across the whole view is one full turn.
double PanoramaOffset(double startOffset, float dx, int width);
// A centre of exactly (0.5, 0.5) starts a drag from (0.5, 0.2).
QPointF DragOrigin(float x, float y);

// The player's units: the offset and the scan step in degrees, outlines 1 hidden and 2 shown.
float OffsetToPlayer(double radians);
double OffsetFromPlayer(float degrees);
float ScanStepToPlayer(double fraction);
int ShowModeToPlayer(int showMode);

// Where a sub-view shows its pictures within its area: the uncorrected fisheye picture keeps its
// own proportions, centred, so that its circle stays round; a dewarped view, or a picture of no
// size yet, fills the area.
QRect PictureArea(const QRect& area, int correct, const QSize& picture);
}  // namespace KestrelFishEye
