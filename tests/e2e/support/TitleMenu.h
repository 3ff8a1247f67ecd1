#pragma once
// The main title bar's menu as a user picks its entries.

namespace KestrelE2E {
// The main window shows with no modal window and no popup over it: its title menu can be used.
bool MainWindowFree();
// Triggers the entry (CWindowTitle::MENU_*) of the main window's title menu.
void TriggerTitleMenu(int entry);
}  // namespace KestrelE2E
