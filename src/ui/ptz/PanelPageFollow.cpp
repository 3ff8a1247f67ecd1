/*
 * Ties a panel's visibility to a page through event filters on the panel, the page and the page's
 * window. Follow picks the page and its window; eventFilter then turns their events into
 * PageHidden and PageBack. Two flags carry the state between events: one marks a hide that may be
 * undone, the other tells this object's own hide and show from anyone else's.
 */
#include "PanelPageFollow.h"

#include <QEvent>

CPanelPageFollow::CPanelPageFollow(QWidget* panel) : QObject(panel), m_pPanel(panel)
{
    m_pPanel->installEventFilter(this);
}

void CPanelPageFollow::Watch(QWidget* widget, bool on)
{
    if (widget == nullptr)
    {
        return;
    }
    if (on)
    {
        widget->installEventFilter(this);
    }
    else
    {
        widget->removeEventFilter(this);
    }
}

void CPanelPageFollow::Follow(QWidget* page)
{
    QWidget* window = page != nullptr ? page->window() : nullptr;
    // The window is compared too, since the same page may have moved to another one.
    if (page == m_pPage && window == m_pWindow)
    {
        return;
    }
    Watch(m_pPage, false);
    Watch(m_pWindow, false);
    m_pPage = page;
    m_pWindow = window;
    Watch(m_pPage, true);
    Watch(m_pWindow, true);
    // A panel hidden with the former page is not brought up by the new one.
    m_bHiddenWithPage = false;
}

bool CPanelPageFollow::PageShown() const
{
    // Qt still counts a minimised window as visible, hence the separate test.
    return !m_pPage.isNull() && m_pPage->isVisible() && !m_pWindow.isNull() && !m_pWindow->isMinimized();
}

void CPanelPageFollow::PageHidden()
{
    if (m_pPanel->isVisible())
    {
        // hide() delivers its Hide event before it returns; without the flag eventFilter would
        // take it for a hide by someone else and clear m_bHiddenWithPage.
        m_bChanging = true;
        m_pPanel->hide();
        m_bChanging = false;
        m_bHiddenWithPage = true;
    }
}

void CPanelPageFollow::PageBack()
{
    // The window may come back while the page is still hidden inside it, so the full state is
    // tested.
    if (m_bHiddenWithPage && PageShown())
    {
        m_bHiddenWithPage = false;
        m_bChanging = true;
        m_pPanel->show();
        m_bChanging = false;
    }
}

bool CPanelPageFollow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_pPanel)
    {
        // Shown or hidden by anyone else: the page no longer decides.
        if ((type == QEvent::Show || type == QEvent::Hide) && !m_bChanging)
        {
            m_bHiddenWithPage = false;
        }
        return false;
    }
    if (watched == m_pPage.data() || watched == m_pWindow.data())
    {
        if (type == QEvent::ParentChange && watched == m_pPage.data())
        {
            // A torn-off page lives in another window now.
            Watch(m_pWindow, false);
            m_pWindow = m_pPage->window();
            Watch(m_pWindow, true);
        }
        else if (type == QEvent::Hide)
        {
            PageHidden();
        }
        else if (type == QEvent::Show)
        {
            PageBack();
        }
        else if (type == QEvent::WindowStateChange && watched == m_pWindow.data())
        {
            if (m_pWindow->isMinimized())
            {
                PageHidden();
            }
            else
            {
                PageBack();
            }
        }
    }
    return false;
}
