/*
 * Wraps the media calls on previews and remote playbacks with the tests before them and the
 * reports after them. A remote start or time jump first passes PlaybackEntry, which reads the
 * camera key and asks for the right; the media object then runs, and its own last error feeds the
 * notice when it fails. A snapshot takes another path: disk space, right, picture, then a log row
 * built from the saved picture's record. No state is kept here between calls; the entry and the
 * last error live in the object passed in.
 */
#include "PlayWrappers.h"

#include <QObject>

#include <cstdint>

#include "BusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "LogService.h"
#include "OperationLog.h"
#include "OperationLogRow.h"
#include "PlaybackRemote.h"
#include "PreviewStream.h"
#include "PrivilegeCheck.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
const int kSnapshotRight = 3;
const int kRemotePlaybackRight = 7;
const uint32_t kNoRecordingAtTime = 16;  // the client's own number: no file covers the time

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The entry's name; false when it is empty or empties while it is read.
bool NameOf(const CHandle<CStream>& stream, QString& name)
{
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        name = qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

// The playback's camera entry and its key, after the remote playback right (told when refused).
bool PlaybackEntry(CPlaybackRemote* playback, QWidget* parent, int& key)
{
    if (playback == nullptr)
    {
        return false;
    }
    // The handle is copied, so the key read and the privilege check below work on the same entry
    // even if the playback is given another one.
    const CHandle<CStream> stream = playback->GetStream();
    try
    {
        if (stream.IsEmpty())
        {
            return false;
        }
        // The key is set before the right is tested, so it can hold a real value even when the
        // result is false.
        key = static_cast<int>(stream->GetLSH());
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kRemotePlaybackRight), stream, parent,
                             qKestrel::SHOW_NO_PRIVILEGE_NOTICE);
}
}  // namespace

bool g_StartPreview(CPreviewStream* preview, CHandle<CStream>& stream, void* surface, QWidget* parent)
{
    if (preview == nullptr || stream.IsEmpty())
    {
        return false;
    }
    // StartPreview takes just the surface, so the entry must be handed over first.
    preview->SetParem(stream);
    if (preview->StartPreview(surface))
    {
        // The row's own result is not looked at: a running preview is a success even if no row was
        // queued.
        g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(200), stream);
        return true;
    }
    QString name;
    if (NameOf(stream, name))
    {
        Facade()->ShowLastErrorInfo(preview, name, QObject::tr("starts preview failed."), parent);
    }
    return false;
}

bool g_StartRemotePlayback(CPlaybackRemote* playback, void* surface, long time, QWidget* parent)
{
    int key = -1;
    if (!PlaybackEntry(playback, parent, key))
    {
        return false;
    }
    WriteLog(LOG_INF, __FILE__, __LINE__, "[g_StartRemotePlayback]Start Remote Playback [In] %d", key);
    if (playback->StartPlayback(surface, time))
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[g_StartRemotePlayback]Start Remote Playback [Out] Success %d", key);
        return true;
    }
    Facade()->ShowLastErrorInfo(playback, QString(), QObject::tr("Start remote playback failed!"), parent);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[g_StartRemotePlayback]Start Remote Playback [Out] Fail %d", key);
    return false;
}

bool g_RemotePlaybackByTime(CPlaybackRemote* playback, long time, QWidget* parent)
{
    int key = -1;
    if (!PlaybackEntry(playback, parent, key))
    {
        return false;
    }
    WriteLog(LOG_INF, __FILE__, __LINE__, "[g_RemotePlaybackByTime]Remote Playback by time[In] %d", key);
    if (playback->SetPlaybackTime(time))
    {
        WriteLog(LOG_INF, __FILE__, __LINE__, "[g_RemotePlaybackByTime]Remote Playback by time[Out] Success %d", key);
        return true;
    }
    // The 64-bit code packs two numbers: the upper half is the kind, the lower half the error
    // number. For example 0x0000000500000010 gives kind 5 and number 16.
    const uint64_t error = playback->GetLastErrorCode();
    const unsigned kind = static_cast<unsigned>(error >> 32);
    const unsigned number = static_cast<unsigned>(error & 0xFFFFFFFFu);
    // The low 16 bits of the kind hold the source, so a kind of 0x00030005 is compared as 5. The
    // source is tested too because number 16 from another source may be a different error, which
    // has to be told. This exit writes no [Out] line, so a lone [In] line can mean a time without
    // recording.
    if (number == kNoRecordingAtTime && (kind & 0xFFFFu) == ERROR_SOURCE_CLIENT)
    {
        return false;
    }
    Facade()->ShowLastErrorInfo(kind, number, QString(), QObject::tr("Start remote playback failed!"), parent);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[g_RemotePlaybackByTime]Remote Playback by time[Out] Fail %d", key);
    return false;
}

bool g_StopRemotePlayback(CPlaybackRemote* playback)
{
    if (playback == nullptr)
    {
        return false;
    }
    playback->StopPlayback();
    return true;
}

bool g_RemotePlayback_Snapshot(CPlaybackRemote* playback, QString& path, QWidget* parent)
{
    if (playback == nullptr)
    {
        return false;
    }
    const int space = CheckSnapshotSpace(QString());
    // A result other than DISK_SPACE_ENOUGH doubles as the number under which the error manager
    // finds the text. The check comes before the right, so a user without the right can still get
    // the space notice.
    if (space != DISK_SPACE_ENOUGH)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            CSingleton<CErrorInfoMgr>::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)), parent);
        return false;
    }
    const CHandle<CStream> stream = playback->GetStream();
    if (stream.IsEmpty() || !g_VerifyPrivilege(static_cast<tagPermissionData::PermissionType>(kSnapshotRight), stream,
                                               parent, qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return false;
    }
    if (!playback->Snapshot())
    {
        QString name;
        if (NameOf(stream, name))
        {
            Facade()->ShowLastErrorInfo(playback, name, QObject::tr("Snapshot failed."), parent);
        }
        return false;
    }
    const tagSnapshotFileData shot = playback->GetPlayer().GetLastSnapshot();
    tagOperationLog row =
        BusinessLog::NewRow(static_cast<enum tagOperationLog::LogType>(806), QObject::tr("Remote Playback Snapshot"));
    try
    {
        row.GroupLSH = stream->GetStreamData().GroupLSH;
    }
    catch (const CHandleException&)
    {
        // The entry went away after the picture was saved: the row keeps no group.
    }
    row.StreamLSH = shot.StreamLSH;
    // NewRow put in the time now; the picture's own time replaces it, so row and picture agree.
    row.HappenTime = shot.CreateTime;
    row.IsSnapshot = true;
    row.SnapShotFileLSH = shot.LSH;
    BusinessLog::AddRow(row);
    // path is written on success alone; each earlier return leaves the caller's string as it was.
    path = qKestrel::ConvertToUnicode(shot.FilePath, sizeof(shot.FilePath), false);
    return true;
}

void g_EventInfoException(CHandle<CStream>& stream, UI_Exception_Type type, QWidget* parent)
{
    QString name;
    if (!NameOf(stream, name))
    {
        return;
    }
    QString text;
    if (type == UI_EXCEPTION_DOWNLOAD)
    {
        text = QObject::tr("Exception occurs while camera %1 download, stop download!");
    }
    else if (type == UI_EXCEPTION_PLAYBACK)
    {
        text = QObject::tr("Exception occurs while camera %1 playback, stop playback!");
    }
    else
    {
        // A value outside the two known types has no text, so nothing is shown.
        return;
    }
    // The name replaces %1: for a camera called Gate the download text reads "Exception occurs
    // while camera Gate download, stop download!".
    Facade()->ShowInfoAtRightBottomANDAddEvent(text.arg(name), parent);
}
