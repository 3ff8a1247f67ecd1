/*
 * Turns the e-map's inputs into plain values: slider and wheel moves into zoom steps and ratios,
 * item positions into their stored form and back, a selection state into button settings, files
 * and names into verdicts. The geometry rests on the stored position, an item's centre less half
 * its screen size, which does not depend on the zoom; the search for free places works on it
 * throughout. The position conversions divide by the ratio, so callers must pass one above zero.
 */
#include "EMapRules.h"

#include <algorithm>
#include <cmath>

#include "PictureFile.h"
#include "TextConvert.h"

namespace KestrelEmap {
double SliderToRatio(int value)
{
    // The integer division drops the units first: 57 gives 5 and so 1.0, the same as 50.
    return (value / 10) * 0.2;
}

int RatioToSlider(double ratio)
{
    // Linear from 0.2..2.0 to 10..100: 1.0 gives 10 + 90 * 0.8 / 1.8 = 50. The 1e-9 keeps a result
    // just below a whole number from being cut to 49.
    return static_cast<int>(kSliderMin + (kSliderMax - kSliderMin) * (ratio - 0.2) / 1.8 + 1e-9);
}

int ZoomStep(int value, bool zoomIn)
{
    int next = value;
    if (zoomIn)
    {
        next = value + 10;
    }
    else if (value % 10 == 0)
    {
        // A value between two tens is left to the rounding below: 57 goes out to 50, while 50 goes
        // to 40.
        next = value - 10;
    }
    next = std::clamp(next, kSliderMin, kSliderMax);
    return next / 10 * 10;
}

int CWheelZoom::Add(int angleDeltaY)
{
    if ((m_nSum > 0 && angleDeltaY < 0) || (m_nSum < 0 && angleDeltaY > 0))
    {
        m_nSum = 0;  // a turn the other way starts anew
    }
    m_nSum += angleDeltaY;
    // Division truncates toward zero, so the rest keeps its sign: 50 and 80 make 130, one step
    // with 10 left; -250 makes -2 steps with -10 left.
    const int steps = m_nSum / 120;
    m_nSum -= steps * 120;
    return steps;
}

StoredPos StoreItemPos(const QPointF& itemPos, double ratio, int width, int height)
{
    // The item covers width / ratio map pixels. At ratio 2 and x = 100 the centre is 100 + 22.5 =
    // 122.5, stored as 122.5 - 45 = 77.5, cut to 77; ItemPosFromStored then gives 99.5.
    const double cx = itemPos.x() + width / ratio * 0.5;
    const double cy = itemPos.y() + height / ratio * 0.5;
    StoredPos out;
    out.x = static_cast<int>(std::trunc(cx - width * 0.5));
    out.y = static_cast<int>(std::trunc(cy - height * 0.5));
    return out;
}

QPointF ItemPosFromStored(int x, int y, double ratio, int width, int height)
{
    return QPointF(x + width * 0.5 - width / ratio * 0.5, y + height * 0.5 - height / ratio * 0.5);
}

QPointF ClampItemPos(const QPointF& pos, double ratio, double mapWidth, double mapHeight, int width, int height)
{
    // Half the item's size in map pixels, which is how far it may pass the left and top edges: at
    // ratio 0.5 on a map 1000 wide, x runs from -90 to 910.
    const double hx = width / ratio * 0.5;
    const double hy = height / ratio * 0.5;
    return QPointF(std::min(std::max(pos.x(), -hx), mapWidth - hx), std::min(std::max(pos.y(), -hy), mapHeight - hy));
}

namespace {
// Screen pixels between two items placed side by side.
constexpr int kPlaceGap = 10;
// Rings of the grid searched around the asked place.
constexpr int kPlaceRings = 12;

bool Covers(const StoredPos& a, const StoredPos& b, double ratio)
{
    // The half sizes cancel out, so this is the distance of the centres, scaled to screen pixels.
    // Both axes must overlap; items exactly 90 apart side by side do not.
    return std::abs(a.x - b.x) * ratio < kItemWidth && std::abs(a.y - b.y) * ratio < kItemHeight;
}

bool OnMap(const StoredPos& place, double mapWidth, double mapHeight)
{
    const double cx = place.x + kItemWidth * 0.5;
    const double cy = place.y + kItemHeight * 0.5;
    return (mapWidth <= 0 || (cx >= 0 && cx <= mapWidth)) && (mapHeight <= 0 || (cy >= 0 && cy <= mapHeight));
}

bool Free(const StoredPos& place, const QList<StoredPos>& taken, double ratio)
{
    return std::none_of(taken.begin(), taken.end(), [&](const StoredPos& t) { return Covers(place, t, ratio); });
}
}  // namespace

QList<StoredPos> FreeItemPlaces(const StoredPos& centre, const QList<StoredPos>& taken, int count, double ratio,
                                double mapWidth, double mapHeight)
{
    const double z = ratio > 0 ? ratio : 1.0;
    // Rounded up so that grid neighbours stay clear of each other on screen: at ratio 0.5 a step
    // is 200 by 180 map pixels, 100 by 90 on screen.
    const int stepX = static_cast<int>(std::ceil((kItemWidth + kPlaceGap) / z));
    const int stepY = static_cast<int>(std::ceil((kItemHeight + kPlaceGap) / z));
    QList<StoredPos> occupied = taken;
    QList<StoredPos> places;
    for (int n = 0; n < count; ++n)
    {
        StoredPos chosen = centre;
        bool found = false;
        for (int ring = 0; ring <= kPlaceRings && !found; ++ring)
        {
            for (int dy = -ring; dy <= ring && !found; ++dy)
            {
                for (int dx = -ring; dx <= ring && !found; ++dx)
                {
                    if (std::max(std::abs(dx), std::abs(dy)) != ring)
                    {
                        continue;  // inside: an earlier ring
                    }
                    const StoredPos place{centre.x + dx * stepX, centre.y + dy * stepY};
                    if (OnMap(place, mapWidth, mapHeight) && Free(place, occupied, z))
                    {
                        chosen = place;
                        found = true;
                    }
                }
            }
        }
        places.append(chosen);
        // The place counts as taken for the items after it. When the rings are full, several items
        // can share the centre.
        occupied.append(chosen);
    }
    return places;
}

BottomLook LookOf(BottomState state, bool editMode)
{
    using B = ButtonChange;
    constexpr B E = B::Enable;
    constexpr B D = B::Disable;
    constexpr B K = B::Keep;
    BottomLook look;
    switch (state)
    {
        case BottomState::GroupSelected:
        case BottomState::CameraSelected:
            // The entries follow the order of EditButton. Keep, used for the two map buttons while
            // regions are selected, leaves a button as an earlier state set it.
            look.buttons = {E, E, E, D, D, E, D, D};
            break;
        case BottomState::MapFileMissing:
            look.buttons = {E, E, D, D, D, D, D, D};
            break;
        case BottomState::HotspotSelected:
            look.buttons = {E, E, E, E, E, E, D, D};
            break;
        case BottomState::MultiHotspotsSelected:
            look.buttons = {E, E, E, D, E, E, D, D};
            break;
        case BottomState::HotRegionSelected:
            look.buttons = {K, K, E, D, D, E, E, E};
            break;
        case BottomState::MultiHotRegionsSelected:
            look.buttons = {K, K, E, D, D, E, D, E};
            break;
        case BottomState::AllDisabled:
        default:
            look.buttons = {D, D, D, D, D, D, D, D};
            break;
    }
    // These two states ignore editMode: no mode is drawn selected and the edit buttons show even
    // in view mode, so a map whose file is missing can still be modified or removed.
    if (state == BottomState::AllDisabled || state == BottomState::MapFileMissing)
    {
        look.modeButtonsEnabled = false;
        look.editButtonsShown = true;
        look.editButtonsEnabled = true;
        look.alarmButtonsShown = false;
        return look;
    }
    look.modeButtonsEnabled = true;
    look.viewSelected = !editMode;
    look.editSelected = editMode;
    look.editButtonsShown = editMode;
    look.editButtonsEnabled = editMode;
    look.alarmButtonsShown = !editMode;
    return look;
}

bool MatchesKeywords(const QString& keywords, const QString& text)
{
    // Each piece is looked for on its own, so their order does not matter: "Cam Lobby" finds
    // "Lobby Cam 1".
    const QStringList pieces = keywords.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (const QString& piece : pieces)
    {
        if (!text.contains(piece, Qt::CaseSensitive))
        {
            return false;
        }
    }
    return true;
}

namespace {
qKestrel::PictureLimits MapLimits()
{
    qKestrel::PictureLimits limits;
    limits.maxBytes = kMaxMapFileBytes;
    limits.maxSide = kMaxMapSide;
    return limits;
}
}  // namespace

MapFileCheck CheckMapFile(const QString& path)
{
    // Counted in bytes of the 8-bit form, not in characters, and before the file is looked at; 256
    // still pass.
    if (qKestrel::ConvertFromUnicodeByteArray(path, false).size() > kMaxMapPathBytes)
    {
        return MapFileCheck::PathTooLong;
    }
    switch (qKestrel::CheckPictureFile(path, MapLimits()))
    {
        case qKestrel::PictureRefusal::None:
            return MapFileCheck::Ok;
        case qKestrel::PictureRefusal::Missing:
            return MapFileCheck::Missing;
        case qKestrel::PictureRefusal::FileTooLarge:
            return MapFileCheck::FileTooLarge;
        case qKestrel::PictureRefusal::TooLarge:
            return MapFileCheck::PictureTooLarge;
        case qKestrel::PictureRefusal::WrongFormat:
            return MapFileCheck::WrongFormat;
        case qKestrel::PictureRefusal::Cut:
            return MapFileCheck::Cut;
        case qKestrel::PictureRefusal::Empty:
        case qKestrel::PictureRefusal::NotPicture:
            break;
    }
    return MapFileCheck::Undecodable;
}

QImage ReadMapPicture(const QString& path)
{
    QImage image;
    qKestrel::ReadPictureFile(path, MapLimits(), image);
    return image;
}

const QList<EmapColour>& EmapColours()
{
    // Both SelectColor functions trade in positions of this list, so entry 0 must stay the
    // default. The names are only marked for translation here; whoever shows them translates them.
    static const QList<EmapColour> colours = {
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "Green"), QColor(146, 189, 86), ":/images/eMap/camera_bg.png"},
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "White"), QColor(240, 240, 240), ":/images/eMap/camera_white.png"},
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "Red"), QColor(240, 60, 60), ":/images/eMap/camera_red.png"},
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "Yellow"), QColor(250, 250, 70), ":/images/eMap/camera_yellow.png"},
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "Gray"), QColor(140, 140, 140), ":/images/eMap/camera_gray.png"},
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "Blue"), QColor(55, 85, 240), ":/images/eMap/camera_blue.png"},
        {QT_TRANSLATE_NOOP("CEMapPickDialog", "Black"), QColor(50, 50, 50), ":/images/eMap/camera_black.png"},
    };
    return colours;
}

QColor SelectColor(int position)
{
    const QList<EmapColour>& colours = EmapColours();
    return position >= 0 && position < colours.size() ? colours.at(position).colour : colours.at(0).colour;
}

int SelectColor(const QColor& colour)
{
    const QList<EmapColour>& colours = EmapColours();
    for (int i = 0; i < colours.size(); ++i)
    {
        // An exact comparison: a colour one unit off in a channel gives 0, the same answer as
        // Green.
        if (colours.at(i).colour == colour)
        {
            return i;
        }
    }
    return 0;
}

const QRegularExpression& ForbiddenNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("[\\\\/:*?\"<>|]"));
    return pattern;
}

bool IsStorableName(const QString& name)
{
    // Only the blank test trims. The limit counts UTF-8 bytes: 21 characters of three bytes make
    // 63 and pass, 22 make 66 and fail.
    return !name.trimmed().isEmpty() && !name.contains(ForbiddenNamePattern()) && name.toUtf8().size() <= kMaxNameBytes;
}

QString RowNameAfterEdit(const QString& typed, const QString& previous)
{
    return typed.trimmed().isEmpty() ? previous : typed;
}

QString ElideEntryName(const QString& name, const QFontMetrics& metrics, int room)
{
    if (metrics.horizontalAdvance(name) <= room)
    {
        return name;
    }
    const int cut = int(name.lastIndexOf(QLatin1Char('_')));
    // The own part starts with its "_", so the halves join again without adding one. A name
    // without "_", or with it only at the start, has no device part.
    const QString own = cut > 0 ? name.mid(cut) : QString();
    const int deviceRoom = room - metrics.horizontalAdvance(own);
    if (cut > 0 && deviceRoom > 0)
    {
        const QString device = metrics.elidedText(name.left(cut), Qt::ElideRight, deviceRoom);
        if (!device.isEmpty())
        {
            return device + own;
        }
    }
    // An own name too wide for the room keeps its end, where the cameras of a device differ.
    return metrics.elidedText(name, cut > 0 ? Qt::ElideLeft : Qt::ElideMiddle, room);
}

PickConfirm ConfirmPick(bool modify, const QString& nameField, const QList<QString>& tickedRowNames)
{
    if (modify)
    {
        return nameField.trimmed().isEmpty() ? PickConfirm::RefuseEmptyName : PickConfirm::Accept;
    }
    // The first unfit name refuses the whole pick; an empty list is accepted.
    for (const QString& name : tickedRowNames)
    {
        if (!IsStorableName(name))
        {
            return PickConfirm::RefuseRowName;
        }
    }
    return PickConfirm::Accept;
}

unsigned int PickedKey(const QList<unsigned int>& tickedKeys, unsigned int present)
{
    return tickedKeys.isEmpty() ? present : tickedKeys.first();
}
}  // namespace KestrelEmap
