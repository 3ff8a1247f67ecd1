#include "TitleMenu.h"

#include <QAction>
#include <QTimer>

#include "WalkDriver.h"
#include "WindowTitle.h"

namespace KestrelE2E {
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

void PostTitleMenu(int entry)
{
    QTimer::singleShot(0, MainWindow(), [entry] { TriggerTitleMenu(entry); });
}
}  // namespace KestrelE2E
