#include "PageShellFactory.h"

#include "StatusWidget.h"
#include "WindowTitle.h"

CWindowTitleBase* CPageShellFactory::CreateWindowTitle(QWidget* parent, bool main)
{
    return new CWindowTitle(parent, main);
}

CStatusWidgetBase* CPageShellFactory::CreateStatusWidget(QWidget* parent)
{
    return new StatusWidget(parent);
}
