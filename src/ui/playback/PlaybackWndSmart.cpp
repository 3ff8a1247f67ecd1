// Smart search of a playback window: the drawn area, its cell mask, the search and the hits.
#include "PlaybackWnd.h"

#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"

void CPlaybackWnd::OnClearScreen()
{
    OnSelectedThis();
    m_dAreaLeft = m_dAreaTop = m_dAreaRight = m_dAreaBottom = -1;
    m_bAllArea = false;
    update();
}

void CPlaybackWnd::OnOpenDynamic() {}

void CPlaybackWnd::OnDrawArea() {}

void CPlaybackWnd::OnDrawFullScreen() {}

void CPlaybackWnd::OnAnalysis() {}

void CPlaybackWnd::OnDynamicPrevious() {}

void CPlaybackWnd::OnDynamicNext() {}

void CPlaybackWnd::OnCloseDynamic() {}

void CPlaybackWnd::PublishArea() {}
