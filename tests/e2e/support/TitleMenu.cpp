/*
 * Tells when the main window is free of modal windows and popups, and triggers its title menu's
 * entries.
 */
#include "TitleMenu.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "WalkDriver.h"
#include "WindowTitle.h"

namespace KestrelE2E {
bool MainWindowFree()
{
    return MainWindow() != nullptr && MainWindow()->isVisible() && VisibleActiveModal() == nullptr &&
           QApplication::activePopupWidget() == nullptr;
}

// Needs an existing main window; title bars other than the main one are passed over.
void TriggerTitleMenu(int entry)
{
    for (CWindowTitle* title : MainWindow()->findChildren<CWindowTitle*>())
    {
        if (title->IsMainTitle())
        {
            title->FindMenuAction(entry)->trigger();
        }
    }
}
}  // namespace KestrelE2E
