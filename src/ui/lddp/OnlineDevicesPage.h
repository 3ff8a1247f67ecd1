#pragma once
// The page of type 9 (DVR Management) until its screen is built: the placeholder page with a
// "Show online devices" button that opens the discovery dialog for the device roads.
//
// Threads: GUI thread only.

class CBaseFrame;
class QWidget;

namespace KestrelLddp {
constexpr int kDvrManagementPage = 9;

// Registers the page's maker with the page registry; the application calls it at start-up.
void RegisterOnlineDevicesPage();
// The page itself (what the maker makes).
CBaseFrame* MakeOnlineDevicesPage();
// Runs the discovery dialog modally over the parent.
void ShowOnlineDevices(QWidget* parent);
}  // namespace KestrelLddp
