/*
 * Keeps plain pointers to the bars without owning them, so a bar has to remove itself before it is
 * destroyed.
 */
#include "PlayToolBarMgr.h"

CPlayToolBarMgr CPlayToolBarMgr::s_instance;

void CPlayToolBarMgr::AddPlayToolBar(QWidget* bar)
{
    if (!m_listToolBar.contains(bar))
    {
        m_listToolBar.append(bar);
    }
}

void CPlayToolBarMgr::RemovePlayToolBar(QWidget* bar)
{
    m_listToolBar.removeOne(bar);
}

void CPlayToolBarMgr::ShowToolBar(QWidget* bar)
{
    // A copy: hiding a bar may run code that changes the list.
    const QList<QWidget*> bars = m_listToolBar;
    for (QWidget* registered : bars)
    {
        if (registered == bar)
        {
            // A bar calls this from its own showEvent, when Qt no longer counts it as hidden, so
            // show() is not entered again.
            if (registered->isHidden())
            {
                registered->show();
            }
        }
        else if (registered->isVisible())
        {
            registered->hide();
        }
    }
}
