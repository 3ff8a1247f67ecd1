// Window tools of a playback window: digital zoom, snapshot, clip, context menu and the fisheye dialog.
#include "PlaybackWnd.h"

#include "PlayBackWidgetPrivate.h"
#include "PlaybackRemote.h"

void CPlaybackWnd::OnDigitalZoom()
{
    OnSelectedThis();
}

void CPlaybackWnd::OnSnapshot()
{
    OnSelectedThis();
}

void CPlaybackWnd::OnRecord()
{
    OnSelectedThis();
}

void CPlaybackWnd::OnRightMouseResponse(const QPoint&) {}

void CPlaybackWnd::OnFishEyeStart() {}

void CPlaybackWnd::RestoreDigitalZoom()
{
    m_bDigitalZoom = false;
    setCursor(Qt::ArrowCursor);
    if (Kestrel::CPlaybackRemote* remote = Remote())
    {
        remote->SetDisplayRegion(0, 0, 0, 0);
    }
}
