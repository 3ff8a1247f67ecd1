#pragma once
// PTZ commands for one camera through the device SDK. A controller asks its target for the login id and
// the channel number at every command; CPTZCtrlStream is the controller bound to a camera entry, the one
// the PTZ panel uses.
//
// Threads: the panel calls from the GUI thread. CPTZCtrl::m_mutex covers only the reading of the target;
// the SDK call runs outside it. CPTZCtrlImplStream::m_mutex guards its handle, so rebinding while a command
// reads the target is safe.

#include "Error.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
class CBasePreview;

// The target of a controller.
class CPTZCtrlImpl
{
public:
    virtual ~CPTZCtrlImpl() = default;
    // The device SDK login id; -1 when there is none.
    virtual int GetUserID() const = 0;
    // The channel number; -1 when there is none.
    virtual int GetChannelNo() const = 0;
};

// A camera entry as the target.
class CPTZCtrlImplStream : public CPTZCtrlImpl
{
public:
    void SetStream(const CHandle<CStream>& stream);
    int GetUserID() const override;
    int GetChannelNo() const override;

private:
    CHandle<CStream> m_hStream;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};

// A preview pane as the target: its own login id and channel number.
class CPTZCtrlImplPreview : public CPTZCtrlImpl
{
public:
    explicit CPTZCtrlImplPreview(CBasePreview* preview) : m_pPreview(preview) {}
    int GetUserID() const override;
    int GetChannelNo() const override;

private:
    CBasePreview* m_pPreview;
};

class CPTZCtrl : public CBaseErrorCode
{
public:
    // Set before the first command.
    void SetPTZCtrlImpl(CPTZCtrlImpl* impl);

    // Commands 2, 3, 11-16, 21-29; the speed is limited to 1..7.
    bool Control(unsigned int command, bool stop, int speed);
    bool Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short input);
    bool Track(unsigned int command);
    bool Preset(unsigned int command, unsigned int index);
    bool GetCruise(NET_KX_CRUISE_RET& points, int route);
    bool SelZoomIn(NET_KX_POINT_FRAME* frame);

private:
    // The target's login id and channel; false (last error unchanged) without a login id.
    bool Target(int& userId, int& channel);
    bool Result(int sdkResult, const char* operation, bool log);

    CPTZCtrlImpl* m_pImpl = nullptr;  // guarded by m_mutex
    OSAL_Mutex m_mutex;
};

class CPTZCtrlStream : public CBaseErrorCode
{
public:
    CPTZCtrlStream();
    CPTZCtrlStream(const CPTZCtrlStream&) = delete;
    CPTZCtrlStream& operator=(const CPTZCtrlStream&) = delete;

    void SetStream(const CHandle<CStream>& stream);

    bool Control(unsigned int command, bool stop, int speed);
    bool Cruise(unsigned int command, unsigned char route, unsigned char point, unsigned short input);
    bool Track(unsigned int command);
    bool Preset(unsigned int command, unsigned int index);
    bool GetCruise(NET_KX_CRUISE_RET& points, int route);
    bool SelZoomIn(NET_KX_POINT_FRAME* frame);

private:
    bool Copy(bool result);

    CPTZCtrl m_ptzCtrl;
    CPTZCtrlImplStream m_implStream;
};
}  // namespace Kestrel
