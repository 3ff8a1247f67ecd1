#pragma once
// The main title bar's menu entries as a user picks them (CWindowTitle's MENU_* numbers).

namespace KestrelE2E {
// Triggers the entry of the main title's menu now.
void TriggerTitleMenu(int entry);
// The same from the event loop: the entry may run a modal dialog of its own.
void PostTitleMenu(int entry);
}  // namespace KestrelE2E
