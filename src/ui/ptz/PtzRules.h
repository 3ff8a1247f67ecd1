#pragma once
// The decisions of the PTZ panel that need no widget: which direction starts repeat, which pattern
// buttons a channel's pattern state enables, the preset name check, the points of a patrol route as
// the device reads it, the patrol point dialog's values and the command of a pad key.
//
// Threads: any; plain values only.

#include <QString>
#include <QStringList>

#include <vector>

#include "KXRecords.h"

namespace KestrelPtz {
constexpr int kPresetCount = 255;
constexpr int kRouteCount = 16;
constexpr int kRoutePoints = 32;
constexpr int kMinSpeed = 1;
constexpr int kMaxSpeed = 7;

// A direction command (21 to 28).
bool IsDirection(unsigned int command);

// The repeat test of direction starts: a start of the same direction at the same speed as the last
// one that got through is not sent again; any other command and every stop forget it.
class CDirectionRepeat
{
public:
    // True when the command goes to the device. The remembered values change before the send.
    bool Pass(unsigned int command, unsigned int stop, int speed);
    void Reset();

private:
    unsigned int m_command = 0;
    int m_speed = -1;
};

// Enabled pattern buttons for the channel's pattern state.
struct PatternButtons
{
    bool run = false;
    bool stop = false;
    bool startRecord = false;
    bool endRecord = false;
    bool operator==(const PatternButtons& o) const
    {
        return run == o.run && stop == o.stop && startRecord == o.startRecord && endRecord == o.endRecord;
    }
};
PatternButtons PatternButtonsFor(bool recording, bool running);

// The default display name of a preset: "Preset " and its number.
QString DefaultPresetName(int number);
// The display names of presets 1 to 255 from the stored names (empty: default name).
QStringList PresetDisplayNames(const std::vector<QString>& stored);
// The first row other than ownRow whose display name equals the name exactly; -1 when none.
int DuplicatePresetRow(const QStringList& displayNames, int ownRow, const QString& name);

struct PatrolPoint
{
    int preset = 0;
    int dwell = 0;
    int speed = 0;
};
// The points of a route up to the first entry whose preset is 0.
std::vector<PatrolPoint> RoutePoints(const NET_KX_CRUISE_RET& route);

// What the patrol point dialog gives: -1 is a missing value. An empty dwell field leaves every
// number missing; an empty speed field leaves the speed and the preset missing.
struct PatrolPointInput
{
    QString presetName;
    int presetIndex = -1;  // the chooser's current index
    QString timeText;
    int time = 0;
    QString speedText;
    int speed = 0;
};
struct PatrolPointValues
{
    QString name;
    int preset = -1;
    int time = -1;
    int speed = -1;
};
PatrolPointValues ReadPatrolPoint(const PatrolPointInput& input);
// The notice that refuses the values, empty when they are complete.
QString PatrolPointRefusal(const PatrolPointValues& values);
// The dwell time column's text read back ("15s" gives 15); 0 when it is no number.
int DwellFromText(const QString& text);

// The direction of an arrow key (Qt::Key); 0 for any other key.
unsigned int KeyCommand(int key);

// What the client knows of the camera's PTZ: the PTZ protocols its channel (or else its device)
// lists. No answer leaves it unknown, and an unknown camera is steered as one with PTZ.
enum class PtzAbility
{
    Unknown,
    Absent,
    Present,
};
PtzAbility AbilityFromProtocols(bool read, unsigned int protocolCount);

// Which parts of the panel work for the bound camera: the controls (pad, lens, speed, function row
// and the three pages, all in one frame), the arrow keys, and whether the panel says the camera has
// no PTZ. The PTZ right (or the play window's own check) gates the controls only; a camera without
// PTZ gets neither controls nor keys.
struct PanelEnabling
{
    bool controls = false;
    bool keys = false;
    bool noPtzNotice = false;
    bool operator==(const PanelEnabling& o) const
    {
        return controls == o.controls && keys == o.keys && noPtzNotice == o.noPtzNotice;
    }
};
PanelEnabling PanelEnablingFor(bool permitted, PtzAbility ability);
}  // namespace KestrelPtz
