/*
 * Sends PTZ commands for one bound stream in a fixed order: MayControl() first, then the
 * controller call, then ReportFailure() on a refusal or an operation log entry on success. The
 * route read and the zoom frame are not logged. SetControlHandle() has to bind a stream before any
 * command can pass. The switch getters and setters work on flags held by the stream's channel,
 * apart from the commands. A CHandleException from a handle is caught here and becomes false or an
 * empty handle.
 */
#include "PTZControl.h"

#include <QCoreApplication>

#include "BusinessInterfaceMgr.h"
#include "Error.h"
#include "OperationLog.h"
#include "PTZCtrlStream.h"
#include "PrivilegeCheck.h"
#include "StreamLookup.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
// Cast to PermissionType for g_VerifyPrivilege(). The panel checks the same number when it binds,
// so the two constants must stay equal.
const int kPtzRight = 2;
// The preview module's "Device is not login or the logining operation is failed."
const unsigned kNotLoggedIn = 7;

// Runs the getter on the current link. No channel, or a link that throws, reads as switched off,
// so callers need no check of their own.
template <typename Get>
bool ReadSwitch(const CHandle<CChannel>& channel, Get get)
{
    try
    {
        return !channel.IsEmpty() && get(*channel.CurrentLink());
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// Runs the setter on the current link. The result is true even with no channel to write to, so it
// does not tell whether a flag was stored.
template <typename Set>
bool WriteSwitch(const CHandle<CChannel>& channel, Set set)
{
    try
    {
        if (!channel.IsEmpty())
        {
            set(*channel.CurrentLink());
        }
    }
    catch (const CHandleException&)
    {
    }
    return true;
}
}  // namespace

// The controller object is owned here and deleted in the destructor. The error parent is only
// passed on to the message calls.
CPTZControl::CPTZControl(QWidget* errorParent, PTZType type)
    : m_ePTZType(type), m_pErrorParent(errorParent), m_pPTZCtrlStream(new CPTZCtrlStream())
{
}

CPTZControl::~CPTZControl()
{
    delete m_pPTZCtrlStream;
}

bool CPTZControl::SetControlHandle(const CHandle<CStream>& stream)
{
    if (m_ePTZType != PTZ_TYPE_PREVIEW)
    {
        return false;
    }
    // Binding the same link again must not reach Reset() below, or a start that is still held
    // would be sent a second time.
    if (stream == m_hStream)
    {
        return true;
    }
    m_hStream = (!stream.IsEmpty() && StreamIsZeroChannel(stream)) ? CHandle<CStream>() : stream;
    m_pPTZCtrlStream->SetStream(m_hStream);
    // The repeat filter belongs to the old camera. Without the reset, the first start on the new
    // one could match the last start on the old one and be swallowed.
    m_repeat.Reset();
    return true;
}

bool CPTZControl::IsValid() const
{
    if (m_ePTZType != PTZ_TYPE_PREVIEW)
    {
        return false;
    }
    try
    {
        // CurrentLink() may throw for a link that is gone, which counts as not valid, the same as
        // null.
        return !m_hStream.IsEmpty() && m_hStream.CurrentLink() != nullptr;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

CHandle<CStream> CPTZControl::GetHStream() const
{
    return m_ePTZType == PTZ_TYPE_PREVIEW ? m_hStream : CHandle<CStream>();
}

CHandle<CChannel> CPTZControl::GetHChannel() const
{
    try
    {
        return m_hStream.IsEmpty() ? CHandle<CChannel>() : m_hStream->GetChannel();
    }
    catch (const CHandleException&)
    {
        return CHandle<CChannel>();
    }
}

bool CPTZControl::Is3DPosition() const
{
    return ReadSwitch(GetHChannel(), [](const CChannel& c) { return c.Is3DPosition(); });
}

bool CPTZControl::IsLight() const
{
    return ReadSwitch(GetHChannel(), [](const CChannel& c) { return c.IsLight(); });
}

bool CPTZControl::IsWiper() const
{
    return ReadSwitch(GetHChannel(), [](const CChannel& c) { return c.IsWiper(); });
}

bool CPTZControl::IsAutoTurn() const
{
    return ReadSwitch(GetHChannel(), [](const CChannel& c) { return c.IsAutoTurn(); });
}

bool CPTZControl::IsRecordPattern() const
{
    return ReadSwitch(GetHChannel(), [](const CChannel& c) { return c.IsRecordPattern(); });
}

bool CPTZControl::IsRunPattern() const
{
    return ReadSwitch(GetHChannel(), [](const CChannel& c) { return c.IsRunPattern(); });
}

bool CPTZControl::Set3DPosition(bool on)
{
    // Only the flag is set here. For the light, wiper and auto turn the panel sends the device
    // command first and stores the flag after it was accepted.
    return WriteSwitch(GetHChannel(), [on](CChannel& c) { c.Set3DPosition(on); });
}

bool CPTZControl::SetLight(bool on)
{
    return WriteSwitch(GetHChannel(), [on](CChannel& c) { c.SetLight(on); });
}

bool CPTZControl::SetWiper(bool on)
{
    return WriteSwitch(GetHChannel(), [on](CChannel& c) { c.SetWiper(on); });
}

bool CPTZControl::SetAutoTurn(bool on, int)
{
    return WriteSwitch(GetHChannel(), [on](CChannel& c) { c.SetAutoTurn(on); });
}

bool CPTZControl::SetRecordPattern(bool on)
{
    return WriteSwitch(GetHChannel(), [on](CChannel& c) { c.SetRecordPattern(on); });
}

bool CPTZControl::SetRunPattern(bool on)
{
    return WriteSwitch(GetHChannel(), [on](CChannel& c) { c.SetRunPattern(on); });
}

bool CPTZControl::MayControl() const
{
    // IsValid() comes first, so the privilege check never sees an empty stream.
    return IsValid() && g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kPtzRight), m_hStream, nullptr,
                                          qKestrel::SHOW_NO_PRIVILEGE_NONE);
}

void CPTZControl::ReportFailure()
{
    CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
    if (facade == nullptr)
    {
        return;
    }
    try
    {
        const QString name = qKestrel::ConvertToUnicode(m_hStream->GetName().c_str(), false);
        const QString action = QCoreApplication::translate("QObject", "controls PTZ failed.");
        const CHandle<CChannel> channel = m_hStream->GetChannel();
        if (channel.IsEmpty() || channel->GetHostDeviceUserID() == -1)
        {
            // The core sends nothing without a login and keeps the error of an earlier call.
            facade->ShowLastErrorInfo(CErrorMgr::CreateModuleCode(ERROR_MODULE_PREVIEW, ERROR_SOURCE_CLIENT),
                                      kNotLoggedIn, name, action, m_pErrorParent);
            return;
        }
        facade->ShowLastErrorInfo(m_pPTZCtrlStream, name, action, m_pErrorParent);
    }
    catch (const CHandleException&)
    {
    }
}

bool CPTZControl::PTZControl(unsigned int command, unsigned int stop, int speed)
{
    if (!MayControl())
    {
        return false;
    }
    // A repeated start is reported as success but neither sent nor logged, so a held button gives
    // one command and one log entry.
    if (!m_repeat.Pass(command, stop, speed))
    {
        return true;
    }
    if (!m_pPTZCtrlStream->Control(command, stop == 1, speed))
    {
        // Asks the controller for its last error, so it has to follow the refused call directly,
        // before another command replaces that error.
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZControl(m_hStream, command, stop == 0);
    return true;
}

bool CPTZControl::PTZPreset(unsigned int command, unsigned int preset)
{
    if (!MayControl())
    {
        return false;
    }
    if (!m_pPTZCtrlStream->Preset(command, preset))
    {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZPreset(m_hStream, command);
    return true;
}

bool CPTZControl::PTZTrack(unsigned int command)
{
    if (!MayControl())
    {
        return false;
    }
    if (!m_pPTZCtrlStream->Track(command))
    {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZTrack(m_hStream, command);
    return true;
}

bool CPTZControl::PTZCruise(unsigned int command, unsigned char route, unsigned char point, unsigned short value)
{
    if (!MayControl())
    {
        return false;
    }
    if (!m_pPTZCtrlStream->Cruise(command, route, point, value))
    {
        ReportFailure();
        return false;
    }
    g_WriteUserLog_PTZCruise(m_hStream, command);
    return true;
}

// Reads a route into the caller's record. A refusal is reported like that of a command, but a
// successful read writes no operation log.
bool CPTZControl::GetPTZCruise(long route, NET_KX_CRUISE_RET& result)
{
    if (!MayControl())
    {
        return false;
    }
    if (!m_pPTZCtrlStream->GetCruise(result, static_cast<int>(route)))
    {
        ReportFailure();
        return false;
    }
    return true;
}

// A refused frame gives just false: unlike the other commands, it shows no message and writes no
// log.
bool CPTZControl::PTZSelZoomIn(NET_KX_POINT_FRAME* frame)
{
    return MayControl() && m_pPTZCtrlStream->SelZoomIn(frame);
}
