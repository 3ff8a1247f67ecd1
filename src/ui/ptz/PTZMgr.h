#pragma once
// CPTZMgr: the process-wide list of PTZ panels by the channel each is bound to. A state change that
// one panel announces reaches every panel registered on the same channel, the origin included.
//
// Threads: GUI thread only; no lock.

#include <QMap>
#include <QObject>

#include "Channel.h"
#include "Handle.h"
#include "Singleton.h"

class CPTZControlWnd;

enum CChannelPTZState
{
    PTZ_STATE_3D_POSITION = 0,
    PTZ_STATE_AUTO_TURN = 1,
    PTZ_STATE_LIGHT = 3,
    PTZ_STATE_WIPER = 4,
    PTZ_STATE_PRESET_NAME = 5,
};

class CPTZMgr : public QObject, public Kestrel::CSingleton<CPTZMgr>
{
public:
    CPTZMgr() = default;

    // Registers the panel under its bound channel; false for none or a panel without a channel.
    bool AddList(CPTZControlWnd* panel);
    bool RemoveList(CPTZControlWnd* panel);
    // Tells every panel on the origin's channel (value: the preset number of a name change).
    void UpdateState(CPTZControlWnd* origin, CChannelPTZState state, int value);
    bool Contains(CPTZControlWnd* panel) const { return m_mapWndChannel.contains(panel); }

private:
    QMap<CPTZControlWnd*, Kestrel::CHandle<Kestrel::CChannel>> m_mapWndChannel;
};
