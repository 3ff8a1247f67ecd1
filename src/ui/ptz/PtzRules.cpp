/*
 * Stateless functions and one small state holder, CDirectionRepeat, which remembers the last
 * direction start it let through. Presets are numbered from 1 while rows and indexes count from 0,
 * so several functions convert between the two. ReadPatrolPoint and PatrolPointRefusal work in
 * sequence: the first leaves -1 for a missing value, the second turns it into a notice.
 */
#include "PtzRules.h"

#include <QCoreApplication>

namespace KestrelPtz {
bool IsDirection(unsigned int command)
{
    return command >= 21 && command <= 28;
}

bool CDirectionRepeat::Pass(unsigned int command, unsigned int stop, int speed)
{
    // Command 23 at speed 4 passes, the same again is held back, and speed 5 passes. A stop passes
    // and clears the memory, so 23 at speed 5 passes once more.
    if (IsDirection(command) && stop != 1)
    {
        if (command == m_command && speed == m_speed)
        {
            return false;
        }
        m_command = command;
        m_speed = speed;
        return true;
    }
    Reset();
    return true;
}

void CDirectionRepeat::Reset()
{
    // 0 lies outside 21 to 28, so the next direction start passes at whatever speed.
    m_command = 0;
    m_speed = -1;
}

PatternButtons PatternButtonsFor(bool recording, bool running)
{
    PatternButtons b;
    // Recording wins when both flags are set.
    if (recording)
    {
        b.endRecord = true;
    }
    else if (running)
    {
        b.stop = true;
    }
    else
    {
        b.run = true;
        b.startRecord = true;
    }
    return b;
}

QString DefaultPresetName(int number)
{
    return QCoreApplication::translate("CPTZControlWnd", "Preset ") + QString::number(number);
}

QStringList PresetDisplayNames(const std::vector<QString>& stored)
{
    QStringList names;
    for (int n = 1; n <= kPresetCount; ++n)
    {
        // A short list is filled up with default names: stored "" and "Gate" give "Preset 1",
        // "Gate", "Preset 3" and so on up to 255.
        const QString name = size_t(n - 1) < stored.size() ? stored[size_t(n - 1)] : QString();
        names.append(name.isEmpty() ? DefaultPresetName(n) : name);
    }
    return names;
}

int DuplicatePresetRow(const QStringList& displayNames, int ownRow, const QString& name)
{
    for (int i = 0; i < displayNames.size(); ++i)
    {
        // Default names count as well: "Preset 7" for row 0 collides with row 6 while that preset
        // has no name of its own.
        if (i != ownRow && displayNames[i] == name)
        {
            return i;
        }
    }
    return -1;
}

std::vector<PatrolPoint> RoutePoints(const NET_KX_CRUISE_RET& route)
{
    std::vector<PatrolPoint> points;
    for (int p = 0; p < kRoutePoints; ++p)
    {
        const auto& entry = route.struCruisePoint[p];
        // Entries behind the first gap are dropped; a full route has no gap and ends at 32 points.
        if (entry.PresetNum == 0)
        {
            break;
        }
        points.push_back(PatrolPoint{entry.PresetNum, entry.Dwell, entry.Speed});
    }
    return points;
}

PatrolPointValues ReadPatrolPoint(const PatrolPointInput& input)
{
    PatrolPointValues v;
    if (input.timeText.isEmpty())
    {
        return v;
    }
    v.time = input.time;
    if (input.speedText.isEmpty())
    {
        return v;
    }
    v.speed = input.speed;
    v.name = input.presetName;
    // The chooser counts from 0, so index 0 is preset 1.
    v.preset = input.presetIndex + 1;
    return v;
}

QString PatrolPointRefusal(const PatrolPointValues& values)
{
    // Time is tested first: an empty time field leaves the speed at -1 too, even when a speed was
    // entered.
    if (values.time < 0)
    {
        return QCoreApplication::translate("QObject", "Time can't be empty.");
    }
    if (values.speed < 0)
    {
        return QCoreApplication::translate("QObject", "Speed can't be empty.");
    }
    return QString();
}

int DwellFromText(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('s'));
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? value : 0;
}

unsigned int KeyCommand(int key)
{
    switch (key)
    {
        case Qt::Key_Left:
            return 23;
        case Qt::Key_Up:
            return 21;
        case Qt::Key_Right:
            return 24;
        case Qt::Key_Down:
            return 22;
        default:
            return 0;
    }
}

PtzAbility AbilityFromProtocols(bool read, unsigned int protocolCount)
{
    if (!read)
    {
        return PtzAbility::Unknown;
    }
    return protocolCount == 0 ? PtzAbility::Absent : PtzAbility::Present;
}

PanelEnabling PanelEnablingFor(bool permitted, PtzAbility ability)
{
    PanelEnabling enabling;
    // Unknown counts as steerable. Without the right, an unknown camera gives controls false, keys
    // true and no notice.
    const bool steerable = ability != PtzAbility::Absent;
    enabling.controls = permitted && steerable;
    enabling.keys = steerable;
    enabling.noPtzNotice = !steerable;
    return enabling;
}
}  // namespace KestrelPtz
