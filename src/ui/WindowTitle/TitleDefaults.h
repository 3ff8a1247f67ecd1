#pragma once
// What the title bar runs when no test replaced it: the login dialog and the configuration
// transfer. Private to the title bar's library.
//
// Threads: GUI thread only.

class QWidget;

namespace qKestrel::TitleDefaults {
// Runs the login dialog of the type modally; its result.
int RunLoginDialog(int type, QWidget* parent);
// Runs the import (true) or the export (false) of the client configuration.
void RunConfigTransfer(bool import, QWidget* title);
}  // namespace qKestrel::TitleDefaults
