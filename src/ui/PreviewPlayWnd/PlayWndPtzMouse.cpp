/*
 * Turns cursor positions over the picture into PTZ commands and remembers what the running press
 * has done. A press goes through BeginPress, BeginSteering, Steer and EndPress. Steer leaves the
 * last movement command in m_nMousePtzCmd, from which EndPress can stop it.
 */
#include "PlayWndPtzMouse.h"

int CPlayWndPtzMouse::ZoneCommand(const QRect& view, const QPoint& pos)
{
    // The last column and row take the division's remainder: at x 0 and width 100 the middle
    // column spans 33 to 66 and the right one 67 to 99.
    const int left = view.x() + view.width() / 3;
    const int right = left + view.width() / 3;
    const int top = view.y() + view.height() / 3;
    const int bottom = top + view.height() / 3;
    const int column = pos.x() < left ? 0 : (pos.x() <= right ? 1 : 2);
    const int row = pos.y() < top ? 0 : (pos.y() <= bottom ? 1 : 2);
    static const int zones[3][3] = {{kUpLeft, kUp, kUpRight}, {kLeft, kAuto, kRight}, {kDownLeft, kDown, kDownRight}};
    return zones[row][column];
}

void CPlayWndPtzMouse::BeginPress(bool left)
{
    m_bInPtzPress = left;
    m_bPtzRefusalTold = false;
}

void CPlayWndPtzMouse::BeginSteering()
{
    m_nMousePtzZone = -1;
    m_bAutoPanToggled = false;
}

void CPlayWndPtzMouse::Steer(int zone, bool autoTurning, const Sender& send)
{
    m_nMousePtzZone = zone;
    if (zone == kAuto)
    {
        if (m_bAutoPanToggled)
        {
            return;
        }
        m_bAutoPanToggled = true;
        send(kAuto, autoTurning ? 1 : 0);
        return;
    }
    send(zone, 0);
    // Automatic pan returns before this line, so EndPress does not stop it on release.
    m_nMousePtzCmd = zone;
}

void CPlayWndPtzMouse::EndPress(bool stopLast, const Sender& send)
{
    if (stopLast)
    {
        if (m_nMousePtzCmd >= 0 && m_nMousePtzCmd != kAuto)
        {
            send(m_nMousePtzCmd, 1);
        }
        m_nMousePtzCmd = -1;
    }
    m_bMousePtzActive = false;
    m_nMousePtzZone = -1;
    m_bAutoPanToggled = false;
    m_bInPtzPress = false;
}

void CPlayWndPtzMouse::NoteRefusalTold()
{
    if (m_bInPtzPress)
    {
        m_bPtzRefusalTold = true;
    }
}
