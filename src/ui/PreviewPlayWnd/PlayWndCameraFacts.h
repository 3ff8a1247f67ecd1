#pragma once
// What a play window tells about its camera: its name and why its stream was lost.
//
// Threads: GUI thread (the camera's records are read as the window reads them); no state.

#include <QString>

#include <cstdint>

#include "Handle.h"
#include "Stream.h"

namespace Kestrel {
class CPreviewStream;
}

namespace PlayWndCamera {
// The camera's name as the user reads it; empty for no camera or a gone one.
QString Name(const Kestrel::CHandle<Kestrel::CStream>& camera);
// The last error of the camera's device while its login is refused (0 when it is logged in or
// has none), with the device's name.
uint64_t DeviceLoginError(const Kestrel::CHandle<Kestrel::CStream>& camera, QString* deviceName = nullptr);
// Why the camera's stream is lost, as an error code: the refused login of its device when the
// device is logged out by one (a wrong password, a locked user), else the preview's last error.
uint64_t LossError(const Kestrel::CHandle<Kestrel::CStream>& camera, Kestrel::CPreviewStream& preview);
}  // namespace PlayWndCamera
