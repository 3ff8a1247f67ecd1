#pragma once
// CPTZControl: the PTZ panel's command wrapper over the core's PTZ controller. Bound to one camera
// entry at a time (a camera on a zero channel leaves it unbound), it checks the current user's PTZ
// right before every command, suppresses repeated starts of one direction at one speed, reports a
// refused command as "<camera> controls PTZ failed. <error>" and writes the operation log of every
// command the device accepted. It reads and writes the PTZ switches of the bound channel, which
// live on the channel so that every panel of it sees one state.
//
// Threads: GUI thread only.

#include "Channel.h"
#include "Handle.h"
#include "KXRecords.h"
#include "PtzRules.h"
#include "Stream.h"

class QWidget;

namespace Kestrel {
class CPTZCtrlStream;
}

enum PTZType
{
    PTZ_TYPE_PREVIEW = 0,
};

class CPTZControl
{
public:
    CPTZControl(QWidget* errorParent, PTZType type);
    ~CPTZControl();
    CPTZControl(const CPTZControl&) = delete;
    CPTZControl& operator=(const CPTZControl&) = delete;

    // Binds the camera (empty unbinds); the same link again changes nothing. False for another kind.
    bool SetControlHandle(const Kestrel::CHandle<Kestrel::CStream>& stream);
    bool IsValid() const;
    Kestrel::CHandle<Kestrel::CStream> GetHStream() const;
    Kestrel::CHandle<Kestrel::CChannel> GetHChannel() const;

    bool Is3DPosition() const;
    bool IsLight() const;
    bool IsWiper() const;
    bool IsAutoTurn() const;
    bool IsRecordPattern() const;
    bool IsRunPattern() const;
    bool Set3DPosition(bool on);
    bool SetLight(bool on);
    bool SetWiper(bool on);
    bool SetAutoTurn(bool on, int speed);
    bool SetRecordPattern(bool on);
    bool SetRunPattern(bool on);

    // Stop 1 stops or switches off; anything else starts or switches on.
    bool PTZControl(unsigned int command, unsigned int stop, int speed);
    bool PTZPreset(unsigned int command, unsigned int preset);
    bool PTZTrack(unsigned int command);
    bool PTZCruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value);
    bool GetPTZCruise(long route, NET_KX_CRUISE_RET& result);
    bool PTZSelZoomIn(NET_KX_POINT_FRAME* frame);

private:
    // Valid, and the current user holds the PTZ right on the camera.
    bool MayControl() const;
    void ReportFailure();

    PTZType m_ePTZType;
    Kestrel::CHandle<Kestrel::CStream> m_hStream;
    QWidget* m_pErrorParent;
    Kestrel::CPTZCtrlStream* m_pPTZCtrlStream;
    KestrelPtz::CDirectionRepeat m_repeat;
};
