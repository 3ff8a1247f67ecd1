/*
 * Runs snapshot, login and clock actions on a camera entry, going from the entry to its channel
 * and on to the device or NVR. For a snapshot and a clock change the checks come first, then the
 * action, then the operation log row, so a refused or failed action leaves no row. A handle can
 * empty between two calls; the CHandleException is caught and, until a snapshot is saved, ends the
 * action with false. The two device actions share DeviceOf and LoggedIn.
 */
#include "MainViewBusiness.h"

#include <QObject>

#include "BusinessInterfaceMgr.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "GroupMgr.h"
#include "NVR.h"
#include "OperationLogRow.h"
#include "PreviewStream.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
const int kSnapshotRight = 3;
const int kSyncTimeRight = 12;
const int kSnapshotLogType = 204;
const int kSyncTimeLogType = 500;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

QString DeviceName(const CHandle<CDevice>& device)
{
    const tagDeviceData data = device->GetDeviceData();
    return qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
}

// The device of the entry's channel; empty when the channel or the device is gone.
CHandle<CDevice> DeviceOf(const CHandle<CStream>& stream)
{
    const CHandle<CChannel> channel = stream->GetChannel();
    if (channel.IsEmpty())
    {
        return CHandle<CDevice>();
    }
    return CSingleton<CDeviceMgr>::Instance()->FindDevice(channel);
}

// Logs the device in when it is not; whether it is logged in afterwards.
bool LoggedIn(const CHandle<CDevice>& device)
{
    if (device.IsEmpty())
    {
        return false;
    }
    if (!device->IsLogin())
    {
        device->Login();
    }
    // Asked anew, so the device's own state decides and not what Login returned.
    return device->IsLogin();
}
}  // namespace

bool MainView_Snapshot(CPreviewStream* preview, QString& path, QWidget* parent)
{
    if (parent == nullptr || preview == nullptr)
    {
        return false;
    }
    const CHandle<CStream> stream = preview->GetStream();
    QString name;
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        const tagStreamData data = stream->GetStreamData();
        // An entry without a group is refused without a message.
        if (CSingleton<CGroupMgr>::Instance()->FindGroup(stream).IsEmpty())
        {
            return false;
        }
        // The name is taken now, while the handle answers, for the failure message further down.
        name = qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    if (!g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kSnapshotRight), stream, parent,
                           qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return false;
    }
    const int space = CheckSnapshotSpace(QString());
    if (space != DISK_SPACE_ENOUGH)
    {
        // The result of the space check doubles as the error number whose text is shown.
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)), parent);
        return false;
    }
    if (!preview->Snapshot())
    {
        Facade()->ShowLastErrorInfo(preview, name, QObject::tr("Snapshot failed."), parent);
        return false;
    }
    // A copy, so path and log row describe the same picture. It is read only after Snapshot
    // succeeded; path stays untouched on every failure.
    const tagSnapshotFileData shot = preview->m_struLastSnapshot;
    path = qKestrel::ConvertToUnicode(shot.FilePath, sizeof(shot.FilePath), false);
    tagOperationLog row = BusinessLog::NewRow(static_cast<enum tagOperationLog::LogType>(kSnapshotLogType),
                                              QObject::tr("Preview Snapshot"));
    // The picture is already saved, so losing the entry here does not turn the result into false.
    try
    {
        row.GroupLSH = stream->GetStreamData().GroupLSH;
    }
    catch (const CHandleException&)
    {
        // The entry went away after the picture was saved: the row keeps no group.
    }
    row.StreamLSH = shot.StreamLSH;
    row.HappenTime = shot.CreateTime;
    row.IsSnapshot = true;
    row.SnapShotFileLSH = shot.LSH;
    BusinessLog::AddRow(row);
    return true;
}

bool Mainview_LoginDevice(CHandle<CStream> stream, QWidget* parent)
{
    try
    {
        if (stream.IsEmpty() || stream->GetChannel().IsEmpty())
        {
            return false;
        }
        const CHandle<CDevice> device = DeviceOf(stream);
        if (device.IsEmpty())
        {
            return false;
        }
        // A missing channel or device has ended the call above in silence; only a failed login
        // gets a message.
        if (LoggedIn(device))
        {
            return true;
        }
        Facade()->ShowLoginErrorInfo(device, DeviceName(device), QObject::tr("logins failed."), parent);
        return false;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool g_LoginNVR(CHandle<CStream> stream)
{
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        const CHandle<CChannel> channel = stream->GetChannel();
        if (channel.IsEmpty())
        {
            return false;
        }
        const CHandle<CNVR> nvr = channel->GetNVR();
        if (nvr.IsEmpty())
        {
            return false;
        }
        // A user ID below 0 means not logged in, and 0 counts as a login. It is read again after
        // Login, so the ID decides the result.
        if (nvr->GetUserID() < 0)
        {
            nvr->Login();
        }
        return nvr->GetUserID() >= 0;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CheckDeviceTime(CHandle<CStream> stream, QWidget* parent)
{
    if (stream.IsEmpty())
    {
        return false;
    }
    if (!g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kSyncTimeRight), stream, parent,
                           qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return false;
    }
    try
    {
        if (stream->GetChannel().IsEmpty())
        {
            return false;
        }
        const CHandle<CDevice> device = DeviceOf(stream);
        if (device.IsEmpty())
        {
            return false;
        }
        // The result is not needed: CheckTime is tried anyway, and if it fails its message is the
        // only one shown.
        LoggedIn(device);
        if (!device->CheckTime())
        {
            Facade()->ShowLastErrorInfo(device, DeviceName(device), QObject::tr("Synchronize time failed."), parent);
            return false;
        }
        tagOperationLog row = BusinessLog::NewRow(static_cast<enum tagOperationLog::LogType>(kSyncTimeLogType),
                                                  QObject::tr("Synchronize Time"));
        // This row names the device, where the snapshot's row names group and stream.
        row.DeviceLSH = device->GetDeviceData().LSH;
        BusinessLog::AddRow(row);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}
