/*
 * Fills the menu once and wires each action's trigger straight to a signal with no slot or state
 * in between, so a new entry needs an action, a signal and a connect.
 */
#include "TagMenu.h"

#include <QAction>
#include <QIcon>

CTagMenu::CTagMenu(QWidget* parent) : QMenu(parent)
{
    setTitle(tr("Tag Control"));
    setIcon(QIcon(QStringLiteral(":/images/Playback/ShowTagToolBar.png")));
    QAction* add = addAction(QIcon(QStringLiteral(":/images/MainView/Preview/QuickAddTag.png")), tr("Add Default Tag"));
    QAction* custom =
        addAction(QIcon(QStringLiteral(":/images/MainView/Preview/CustomAddTag.png")), tr("Add Customized Tag"));
    QAction* edit = addAction(QIcon(QStringLiteral(":/images/Playback/See.png")), tr("Edit Tag"));
    // triggered() carries a bool, which these signals without parameters drop.
    connect(add, &QAction::triggered, this, &CTagMenu::SignalDefaultAddTag);
    connect(custom, &QAction::triggered, this, &CTagMenu::SignalCustomAddTag);
    connect(edit, &QAction::triggered, this, &CTagMenu::SignalEditTag);
}

CTagMenu::~CTagMenu() = default;
