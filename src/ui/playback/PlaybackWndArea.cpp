/*
 * Copies the GUI thread's rectangle and modes into a snapshot under a mutex, so that a drawing
 * thread gets all four sides from one moment.
 */
#include "PlaybackWndArea.h"

using KestrelPlayback::CSmartArea;

CSmartArea CPlaybackWndArea::Current() const
{
    CSmartArea area;
    area.left = m_dAreaLeft;
    area.top = m_dAreaTop;
    area.right = m_dAreaRight;
    area.bottom = m_dAreaBottom;
    area.allArea = m_bAllArea;
    area.digitalZoom = m_bDigitalZoom;
    return area;
}

void CPlaybackWndArea::Publish()
{
    // Built before locking, since these fields belong to the GUI thread; the mutex covers the copy
    // alone.
    const CSmartArea area = Current();
    std::lock_guard<std::mutex> lock(m_areaMutex);
    m_publishedArea = area;
}

CSmartArea CPlaybackWndArea::Published() const
{
    std::lock_guard<std::mutex> lock(m_areaMutex);
    return m_publishedArea;
}
