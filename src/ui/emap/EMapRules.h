#pragma once
// The e-map rules that need no widget: the zoom slider and its steps, the wheel, the stored
// position of a map item, the bottom bar's buttons by state and mode, the hot spot search's
// keyword test, the checks of a map picture file, and what the hot spot and hot region dialogs
// decide: the colour list, names and confirming.
//
// Threads: stateless and pure (CWheelZoom keeps its own sum); any thread.

#include <QColor>
#include <QFontMetrics>
#include <QList>
#include <QPointF>
#include <QRegularExpression>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace KestrelEmap {
constexpr int kSliderMin = 10;
constexpr int kSliderMax = 100;

// The zoom ratio of a slider value: 0.2 per ten, 10 to 19 give 0.2, 100 gives 2.0.
double SliderToRatio(int value);
// The slider value of a ratio (0.2 to 2.0), truncated.
int RatioToSlider(double ratio);
// The slider value one step in or out from value, a multiple of ten within 10 to 100.
int ZoomStep(int value, bool zoomIn);

// Sums vertical wheel deltas; every full 120 of one sign is one step in (up) or out (down).
class CWheelZoom
{
public:
    // The steps this delta completes: positive in, negative out, 0 none.
    int Add(int angleDeltaY);
    void Reset() { m_nSum = 0; }

private:
    int m_nSum = 0;
};

// Size of a hot spot or hot region item on screen (it keeps that size at every zoom).
constexpr int kItemWidth = 90;
constexpr int kItemHeight = 80;

// The stored form of an item's position: the top-left it has at zoom 1, that is its centre less
// half its size, in map picture pixels, truncated toward zero. itemPos is the item's position in
// map picture pixels at the zoom ratio.
struct StoredPos
{
    int x = 0;
    int y = 0;
};
StoredPos StoreItemPos(const QPointF& itemPos, double ratio, int width = kItemWidth, int height = kItemHeight);
// The item position at the zoom ratio for a stored position.
QPointF ItemPosFromStored(int x, int y, double ratio, int width = kItemWidth, int height = kItemHeight);
// An item's position kept so that its centre stays on the map picture (width x height pixels).
QPointF ClampItemPos(const QPointF& pos, double ratio, double mapWidth, double mapHeight, int width = kItemWidth,
                     int height = kItemHeight);

// Places, in the stored form, for `count` new items asked at `centre`: the centre when it is free,
// else the nearest free place of a grid of item steps around it (ring by ring), each clear on
// screen at the zoom ratio of the taken items and of those placed before it, with its centre on
// the map picture (mapWidth x mapHeight pixels; 0 for no limit). Where no place is free within
// reach, the centre.
QList<StoredPos> FreeItemPlaces(const StoredPos& centre, const QList<StoredPos>& taken, int count, double ratio,
                                double mapWidth = 0, double mapHeight = 0);

// The bottom bar's states.
enum class BottomState : int
{
    AllDisabled = 0,
    GroupSelected = 1,
    MapFileMissing = 2,
    CameraSelected = 3,
    HotspotSelected = 4,
    MultiHotspotsSelected = 5,
    HotRegionSelected = 6,
    MultiHotRegionsSelected = 7,
};
// The eight edit buttons, left to right.
enum EditButton : int
{
    ModifyMap,
    RemoveMap,
    AddCamera,
    ModifyCamera,
    RemoveCamera,
    AddRegion,
    ModifyRegion,
    RemoveRegion,
    kEditButtonCount
};
// What a state does to one edit button.
enum class ButtonChange : int
{
    Keep,
    Enable,
    Disable,
};
struct BottomLook
{
    std::array<ButtonChange, kEditButtonCount> buttons{};
    bool modeButtonsEnabled = false;
    bool viewSelected = false;  // "Map View" drawn selected
    bool editSelected = false;  // "Edit Map" drawn selected
    bool editButtonsShown = true;
    bool editButtonsEnabled = true;
    bool alarmButtonsShown = false;
};
BottomLook LookOf(BottomState state, bool editMode);

// The hot spot search: every piece of keywords split at single spaces (empty pieces kept, they
// match anything) occurs in text, case-sensitive.
bool MatchesKeywords(const QString& keywords, const QString& text);

// Map pictures: limits a floor plan never needs, and the length of the path the core stores.
constexpr qint64 kMaxMapFileBytes = 50LL * 1024 * 1024;
constexpr int kMaxMapSide = 8192;
constexpr int kMaxMapPathBytes = 256;

enum class MapFileCheck : int
{
    Ok,
    Missing,          // no file there
    PathTooLong,      // the 8-bit path passes what the core stores
    FileTooLarge,     // more bytes than kMaxMapFileBytes
    PictureTooLarge,  // a side above kMaxMapSide, read from the header
    Undecodable,      // no picture format reads it, or the picture is cut short
    WrongFormat,      // a picture, but by its content no PNG, JPEG or BMP (an SVG, a GIF...)
    Cut,              // a picture that ends before its data does (a JPEG without its end)
};
// Checks a picture file: its format by content and the header's size before anything is decoded,
// then one decoding under an allocation limit made from kMaxMapSide.
MapFileCheck CheckMapFile(const QString& path);
// The map picture of a file, decoded under the same allocation limit (null when it fails).
QImage ReadMapPicture(const QString& path);

// The colours of hot spots and hot regions, in list order; the first, Green, is the default.
struct EmapColour
{
    const char* name;  // translated in the context "CEMapPickDialog"
    QColor colour;
    const char* image;
};
const QList<EmapColour>& EmapColours();
// The colour at a list position (Green for any other), or the position of a colour (0 for none).
QColor SelectColor(int position);
int SelectColor(const QColor& colour);

// Names of maps, hot spots and hot regions: at most 64 bytes, none of \ / : * ? " < > |.
constexpr int kMaxNameBytes = 64;
const QRegularExpression& ForbiddenNamePattern();
// A name the core may store: not blank, no forbidden character, within the byte limit.
bool IsStorableName(const QString& name);
// A table row's name once its editor closed: the text as typed, or the previous name when the
// text is blank.
QString RowNameAfterEdit(const QString& typed, const QString& previous);
// A camera or map name cut to the room (pixels in those metrics). A camera's name is its device's
// and its own joined by "_" ("DVR-Lobby_ZeroCamera01"): what follows the last "_" is kept whole
// and the part before it cut at its end, so that the cameras of one device stay apart; a name
// whose last part alone does not fit keeps its end, and one that has none is cut in the middle.
QString ElideEntryName(const QString& name, const QFontMetrics& metrics, int room);

// Confirming a hot spot or hot region dialog. Add mode takes the ticked rows whose names are
// storable; modify mode needs a name field that is not blank.
enum class PickConfirm : int
{
    Accept,
    RefuseEmptyName,
    RefuseRowName,
};
PickConfirm ConfirmPick(bool modify, const QString& nameField, const QList<QString>& tickedRowNames);
// The camera or map a modify dialog hands back: the first ticked key; the present one when the
// tick was cleared from the keyboard (no record is read then).
unsigned int PickedKey(const QList<unsigned int>& tickedKeys, unsigned int present);
}  // namespace KestrelEmap
