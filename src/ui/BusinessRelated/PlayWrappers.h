#pragma once
// The starts, stops, time jumps and snapshots of live previews and remote playbacks as the play
// windows ask for them: with the permission test, the user's notice, the operation-log row and the
// client-log lines each needs. The native surface is the handle a video sink is registered under
// (PlayKit::RegisterVideoSink).
//
// Threads: the GUI thread. The media calls may block while the media core connects; notices go
// through the facade. A camera entry that empties while its name or key is read ends the call
// quietly (false, nothing told).

#include <QString>
#include <QWidget>

#include "Handle.h"
#include "Stream.h"

namespace Kestrel {
class CPlaybackRemote;
class CPreviewStream;
}  // namespace Kestrel

enum UI_Exception_Type : int
{
    UI_EXCEPTION_PLAYBACK = 0,
    UI_EXCEPTION_DOWNLOAD = 1,
};

// Hands the entry to the preview and starts it into the surface. Started: one "Start Preview" row.
// Not started: the preview's error as a notice. No permission test (the callers make it).
bool g_StartPreview(Kestrel::CPreviewStream* preview, Kestrel::CHandle<Kestrel::CStream>& stream, void* surface,
                    QWidget* parent);
// Starts the playback's camera into the surface from the time (seconds since 1970); needs the remote
// playback right.
bool g_StartRemotePlayback(Kestrel::CPlaybackRemote* playback, void* surface, long time, QWidget* parent);
// Moves a running playback to the time; a time without recording is refused without a word.
bool g_RemotePlaybackByTime(Kestrel::CPlaybackRemote* playback, long time, QWidget* parent);
// Stops the playback; true for any playback (the stop's own result is not looked at).
bool g_StopRemotePlayback(Kestrel::CPlaybackRemote* playback);
// Saves a picture of the playback after the snapshot space check and the snapshot right; the
// picture's path comes back in path and one "Remote Playback Snapshot" row is written.
bool g_RemotePlayback_Snapshot(Kestrel::CPlaybackRemote* playback, QString& path, QWidget* parent);
// Tells that a playback or download of the camera stopped on an exception.
void g_EventInfoException(Kestrel::CHandle<Kestrel::CStream>& stream, UI_Exception_Type type, QWidget* parent);
