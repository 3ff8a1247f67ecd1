/*
 * Builds the menu once in its constructor and turns each chosen entry into a signal. The plain
 * entries forward their trigger directly. The sensitivity levels are checkable actions in an
 * exclusive group, each holding its level 0 to 2 as data while its text shows 1 to 3. A user's
 * pick leaves as SignalSensitivityChanged, and OnSensitivity(int) works the other way, moving the
 * check mark to match a level set from outside.
 */
#include "SmartMenu.h"

#include <QActionGroup>
#include <QIcon>

CSmartMenu::CSmartMenu(QWidget* parent) : QMenu(parent)
{
    setTitle(tr("Smart Search"));
    setIcon(QIcon(QStringLiteral(":/images/Playback/SwitchDynamicAnalysis.png")));
    auto entry = [this](const QString& text, const char* icon, void (CSmartMenu::*signal)()) {
        QAction* action = addAction(QIcon(QString::fromLatin1(icon)), text);
        connect(action, &QAction::triggered, this, signal);
    };
    entry(tr("Draw Area"), ":/images/Playback/DynamicPainter.png", &CSmartMenu::SignalDrawArea);
    entry(tr("All Area"), ":/images/Playback/DynamicFullScreen.png", &CSmartMenu::SignalDrawAllArea);
    entry(tr("Clear Area"), ":/images/Playback/DynamicClearScreen.png", &CSmartMenu::SignalClearArea);
    addSeparator();
    m_pSensitivityGroup = new QActionGroup(this);
    m_pSensitivityGroup->setExclusive(true);
    for (int level = 0; level < 3; ++level)
    {
        QAction* action = addAction(QString::number(level + 1));
        action->setCheckable(true);
        action->setData(level);
        // Level 0 starts checked, so the exclusive group has a current choice before the user
        // picks one.
        action->setChecked(level == 0);
        m_pSensitivityGroup->addAction(action);
    }
    connect(m_pSensitivityGroup, &QActionGroup::triggered, this, qOverload<QAction*>(&CSmartMenu::OnSensitivity));
    addSeparator();
    entry(tr("Start"), ":/images/Playback/DynamicAnalysis.png", &CSmartMenu::SignalStartSearch);
    entry(tr("Previous Event"), ":/images/Playback/DynamicPre.png", &CSmartMenu::SignalPreEvent);
    entry(tr("Next Event"), ":/images/Playback/DynamicNext.png", &CSmartMenu::SignalNextEvent);
}

QAction* CSmartMenu::SensitivityAction(int level) const
{
    for (QAction* action : m_pSensitivityGroup->actions())
    {
        if (action->data().toInt() == level)
        {
            return action;
        }
    }
    return nullptr;
}

void CSmartMenu::OnSensitivity(int level)
{
    if (QAction* action = SensitivityAction(level))
    {
        // setChecked() does not raise triggered(), so a level set from outside is not sent back as
        // SignalSensitivityChanged.
        action->setChecked(true);
    }
}

void CSmartMenu::OnSensitivity(QAction* action)
{
    emit SignalSensitivityChanged(action->data().toInt());
}
