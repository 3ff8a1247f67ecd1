#include "MainviewStartButton.h"

CMainviewStartButton::CMainviewStartButton(QWidget* parent) : QToolButton(parent)
{
    SetState(STATE_STOPPED);
}

void CMainviewStartButton::SetState(StateType state)
{
    if (state == STATE_STOPPED)
    {
        setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StartViewing.png")));
        setToolTip(tr("Start Playing"));
    }
    else if (state == STATE_PLAYING)
    {
        setIcon(QIcon(QStringLiteral(":/images/MainView/ButtonIcon/StopViewing.png")));
        setToolTip(tr("Stop Playing"));
    }
    else
    {
        return;
    }
    m_nState = state;
}
