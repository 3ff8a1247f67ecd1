#pragma once
// The screens the application puts together at start-up: the page registry as the toolkit's page
// store with a maker for every page that is built, the guide the main window opens, and the
// factory of title bars and status widgets of the page containers with the openers of the title's
// menu entries.
//
// Threads: GUI thread, before the first page is made.

namespace KestrelShell {
void RegisterShellParts();
// The openers of the title bar's dialogs (part of RegisterShellParts).
void RegisterTitleOpeners();
// The makers of the guide's device, group and import screens (part of RegisterShellParts).
void RegisterGuideParts();
}  // namespace KestrelShell
