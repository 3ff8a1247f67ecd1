#pragma once
// The add and modify device dialog as other screens open it: a function the application registers
// (the camera import page's SetDeviceDialogRunner), served by RunDeviceDialog of AddDvrDialog.h.
//
// Threads: GUI thread only.

#include <QString>

#include <functional>

#include "Device.h"
#include "Handle.h"

class QWidget;

namespace KestrelDeviceManage {
// How the dialog ended: confirmed or not, a cloud account's devices added in a batch, the device
// added or changed (0 when none) and whether the operator asked to import it into a group.
struct DeviceDialogResult
{
    bool accepted = false;
    bool batch = false;
    unsigned int lsh = 0;
    bool importToGroup = false;
};

// Runs the add (empty device) or modify dialog of a device over the parent, modally, with its title
// and confirm button text.
using DeviceDialogRunner = std::function<DeviceDialogResult(
    QWidget* parent, const Kestrel::CHandle<Kestrel::CDevice>& device, const QString& title, const QString& confirm)>;
}  // namespace KestrelDeviceManage
