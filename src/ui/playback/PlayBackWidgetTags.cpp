// The page's tag tool bar, routed to the selected window.
#include "PlayBackWidget.h"

#include <QFrame>

#include "PlayBackWidgetPrivate.h"
#include "PlaybackTagToolBar.h"
#include "PlaybackWnd.h"

void CPlayBackWidget::MakeTagToolBar()
{
    auto* bar = new CPlaybackTagToolBar(this);
    bar->hide();
    m_pPrivate->m_pTagToolBar = bar;
    // The windows must already be in m_vecPlaybackWnd when this runs. One added later would not be
    // connected to the bar.
    for (CPlaybackWnd* wnd : m_pPrivate->m_vecPlaybackWnd)
    {
        connect(wnd, &CPlaybackWnd::SignalEnableAddTag, bar, &CPlaybackTagToolBar::OnEnableAddTag);
    }
    connect(bar, &CPlaybackTagToolBar::SignalHideTag, this, &CPlayBackWidget::OnHideTagToolBar);
}

void CPlayBackWidget::PlaceBar(QWidget* bar, int n)
{
    CPlaybackWnd* wnd = Window(n);
    // Nothing is placed while the page is hidden, so no bar appears on the screen without its
    // page.
    if (wnd == nullptr || !isVisible())
    {
        return;
    }
    constexpr int kMargin = 2;
    constexpr int kTitleHeight = 18;
    // The bar lands 2 px right of and 20 px below the window's top left corner, in screen
    // coordinates.
    bar->move(wnd->mapToGlobal(QPoint(kMargin, kMargin + kTitleHeight)));
    bar->show();
    bar->raise();
}

void CPlayBackWidget::OnShowTagToolBar(int n)
{
    CPlaybackTagToolBar* bar = m_pPrivate->m_pTagToolBar;
    if (bar == nullptr)
    {
        return;
    }
    // The bar's three tag signals are freed from their last receiver before the selected window
    // gets them, else one click would add a tag in two windows.
    disconnect(bar, &CPlaybackTagToolBar::SignalDefaultAddTag, nullptr, nullptr);
    disconnect(bar, &CPlaybackTagToolBar::SignalCustomAddTag, nullptr, nullptr);
    disconnect(bar, &CPlaybackTagToolBar::SignalEditTag, nullptr, nullptr);
    if (CPlaybackWnd* selected = Window(m_pPrivate->m_nSelectWnd))
    {
        connect(bar, &CPlaybackTagToolBar::SignalDefaultAddTag, selected, &CPlaybackWnd::OnAddDefaultTag);
        connect(bar, &CPlaybackTagToolBar::SignalCustomAddTag, selected, &CPlaybackWnd::OnAddCustomTag);
        connect(bar, &CPlaybackTagToolBar::SignalEditTag, selected, &CPlaybackWnd::OnEditTag);
    }
    if (m_pPrivate->Remote(n) != nullptr && m_pPrivate->IsSupportTag(n))
    {
        // PlaceBar puts both bars at the same spot of a window, so the smart-search frame makes
        // way first.
        if (m_pPrivate->m_pDynamicFrame != nullptr)
        {
            m_pPrivate->m_pDynamicFrame->hide();
        }
        if (m_pPrivate->m_mapOpenBar.value(n, 0) == 2)
        {
            PlaceBar(bar, n);
        }
    }
    else
    {
        bar->hide();
    }
}
