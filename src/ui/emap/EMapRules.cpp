#include "EMapRules.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

#include "TextConvert.h"

namespace KestrelEmap {
double SliderToRatio(int value)
{
    return (value / 10) * 0.2;
}

int RatioToSlider(double ratio)
{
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
    const int steps = m_nSum / 120;
    m_nSum -= steps * 120;
    return steps;
}

StoredPos StoreItemPos(const QPointF& itemPos, double ratio, int width, int height)
{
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
    const double hx = width / ratio * 0.5;
    const double hy = height / ratio * 0.5;
    return QPointF(std::min(std::max(pos.x(), -hx), mapWidth - hx), std::min(std::max(pos.y(), -hy), mapHeight - hy));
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

MapFileCheck CheckMapFile(const QString& path)
{
    if (qKestrel::ConvertFromUnicodeByteArray(path, false).size() > kMaxMapPathBytes)
    {
        return MapFileCheck::PathTooLong;
    }
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
    {
        return MapFileCheck::Missing;
    }
    if (info.size() > kMaxMapFileBytes)
    {
        return MapFileCheck::FileTooLarge;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.width() > kMaxMapSide || size.height() > kMaxMapSide)
    {
        return MapFileCheck::PictureTooLarge;
    }
    // Within the limits: decoding it shows whether the rest of the file holds up.
    if (!size.isValid() || reader.read().isNull())
    {
        return MapFileCheck::Undecodable;
    }
    return MapFileCheck::Ok;
}
}  // namespace KestrelEmap
