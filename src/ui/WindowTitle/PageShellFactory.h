#pragma once
// The shell's builder of what a page-container window carries: the title bar (CWindowTitle, with
// the menus on the main title) and the main container's status widget (StatusWidget). The
// application registers one with qKestrel::SetPageShellFactory at start-up.
//
// Threads: GUI thread only.

#include "PageShell.h"

class CPageShellFactory : public qKestrel::IPageShellFactory
{
public:
    CWindowTitleBase* CreateWindowTitle(QWidget* parent, bool main) override;
    CStatusWidgetBase* CreateStatusWidget(QWidget* parent) override;
};
