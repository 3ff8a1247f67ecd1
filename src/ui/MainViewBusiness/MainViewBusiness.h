#pragma once
// What the live view's play windows and a few other screens share: a snapshot of a running
// preview, logging in the device (or the NVR) of a camera entry before it is shown (or searched),
// and setting a device's clock from the client. Each takes the camera entry by handle and returns
// false at once, quietly, when the handle is empty; a handle that empties while it is used ends the
// call quietly too. Every other failure is told once, through the notification facade.
//
// Threads: the GUI thread (the device login and the SDK write block it), except g_LoginNVR, which a
// record search calls on its own worker and which tells nothing.

#include <QString>
#include <QWidget>

#include "Handle.h"
#include "Stream.h"

namespace Kestrel {
class CPreviewStream;
}

// Saves a picture of the preview after the snapshot right and the space check; path receives the
// saved file's path and one "Preview Snapshot" row is written. False without a widget.
bool MainView_Snapshot(Kestrel::CPreviewStream* preview, QString& path, QWidget* parent);
// Logs the entry's device in when it is not; true when it is logged in afterwards.
bool Mainview_LoginDevice(Kestrel::CHandle<Kestrel::CStream> stream, QWidget* parent);
// Logs in the NVR that records the entry's channel when it is not; true when it is afterwards.
bool g_LoginNVR(Kestrel::CHandle<Kestrel::CStream> stream);
// Sends the client's time to the entry's device (after the time synchronisation right); one
// "Synchronize Time" row when the device took it.
bool CheckDeviceTime(Kestrel::CHandle<Kestrel::CStream> stream, QWidget* parent);
