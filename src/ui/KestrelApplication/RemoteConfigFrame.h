#pragma once
// The device's remote configuration panel in the toolkit's base dialog: the program's own title
// bar with its close button, like every other dialog, with or without a window manager.
//
// Threads: GUI thread.

class QWidget;

namespace KestrelShell {
// Makes every panel opened from now on go into a base dialog.
void InstallRemoteConfigFrame();
// The base dialog made around the panel, owned by the owner; deleted when it closes.
QWidget* FrameRemoteConfigPanel(QWidget* panel, QWidget* owner);
}  // namespace KestrelShell
