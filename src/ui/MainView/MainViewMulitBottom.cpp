// What the play windows ask of the page's bottom bar, full screen and camera tree actions.
#include "BusinessInterfaceMgr.h"
#include "MainViewMulit.h"
#include "PreviewPlayWnd.h"

void CMainViewMulit::UpdateBottomState()
{
    // The bottom bar's buttons follow the selected window once the bar is built.
}

bool CMainViewMulit::IsFullPlayArea(CPreviewPlayWnd* wnd)
{
    return wnd != nullptr && wnd->width() == m_ui.m_pFramePlayArea->width();
}

void CMainViewMulit::FullScreenCtrl()
{
    // Full screen of the play area comes with the bottom bar.
}

bool CMainViewMulit::IsMainViewAndStreamConfigInSameFrame()
{
    return false;
}

void CMainViewMulit::ShowSnapshotWnd(const QString& path)
{
    if (CBusinessInterfaceMgr* facade = CBusinessInterfaceMgr::m_sInstance)
    {
        facade->ShowSnapshotAtScreenRightBottom(path, this);
    }
}

void CMainViewMulit::ShowStreamState(const Kestrel::CHandle<Kestrel::CStream>& stream)
{
    Q_UNUSED(stream);
}
