#pragma once
// PTZ by mouse on a live-view play window: the zone under the cursor names the command (the
// picture split three by three, automatic pan in the middle), a held left button steers by the
// zone it is over and stops the last command on release, automatic pan toggles once per press,
// and one press is told a PTZ refusal once however many commands it starts.
//
// Threads: GUI thread only (every method and member); no lock.

#include <QPoint>
#include <QRect>

#include <functional>

class CPlayWndPtzMouse
{
public:
    // PTZ commands of the device SDK that the mouse gives.
    enum Command
    {
        kUp = 21,
        kDown = 22,
        kLeft = 23,
        kRight = 24,
        kUpLeft = 25,
        kUpRight = 26,
        kDownLeft = 27,
        kDownRight = 28,
        kAuto = 29,
    };
    // Sends a PTZ command (stop 0 starts it, 1 stops it).
    using Sender = std::function<void(int command, int stop)>;

    // The command of the zone of view under pos.
    static int ZoneCommand(const QRect& view, const QPoint& pos);

    // A press starts; left is whether it is the left button.
    void BeginPress(bool left);
    // The press steers from here on: no zone given yet, automatic pan not toggled.
    void BeginSteering();
    void SetSteering(bool active) { m_bMousePtzActive = active; }
    // A held button over zone gives a new command.
    bool ChangesZone(int zone) const { return m_bMousePtzActive && zone != m_nMousePtzZone; }
    // Gives the command of zone; automatic pan is toggled (to stop when autoTurning) once a press.
    void Steer(int zone, bool autoTurning, const Sender& send);
    // The press ends; stopLast stops the running command first.
    void EndPress(bool stopLast, const Sender& send);

    // Whether a refusal is to be told now (tell: the caller would tell one), and that it was.
    bool TellsRefusal(bool tell) const { return tell && !(m_bInPtzPress && m_bPtzRefusalTold); }
    void NoteRefusalTold();

private:
    int m_nMousePtzCmd = -1;
    bool m_bMousePtzActive = false;
    // The zone last started by the running press, and whether automatic pan was toggled by it.
    int m_nMousePtzZone = -1;
    bool m_bAutoPanToggled = false;
    // A left press on the window is going on, and it was told the PTZ refusal.
    bool m_bInPtzPress = false;
    bool m_bPtzRefusalTold = false;
};
