// The play window's two context menus wired to its operations.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "PreviewPlayWnd.h"

// The guard keeps the connections single: Qt does not merge duplicates, so a second pass would
// make one click on an entry run its slot twice. The menus have to be created before the connects,
// which take their senders from m_menus.
void CPreviewPlayWnd::CreateMenu()
{
    if (m_menus.IsCreated())
    {
        return;
    }
    m_menus.Create(this);
    const CPlayWndMenus& m = m_menus;
    connect(m.actSnapshot, &QAction::triggered, this, &CPreviewPlayWnd::Snapshot);
    connect(m.actRecord, &QAction::triggered, this, &CPreviewPlayWnd::LocalRecord);
    connect(m.actPTZ, &QAction::triggered, this, &CPreviewPlayWnd::ShowPTZ);
    connect(m.actZoom, &QAction::triggered, this, &CPreviewPlayWnd::EZoom);
    connect(m.actCameraState, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamState);
    connect(m.actCameraConfig, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamConfig);
    connect(m.actSyncTime, &QAction::triggered, this, &CPreviewPlayWnd::CheckTime);
    connect(m.actSound, &QAction::triggered, this, &CPreviewPlayWnd::VoiceCtrl);
    connect(m.actStopPreview, &QAction::triggered, this, &CPreviewPlayWnd::StopPreviewSlot);
    connect(m.FishEyeEntry(), &QAction::triggered, this, &CPreviewPlayWnd::OnFishEyeStart);
    // The switch entries of both menus, this one and actPreview further down, lead to the same
    // slot.
    connect(m.actPlayback, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
    connect(m.actFullScreen, &QAction::triggered, this, &CPreviewPlayWnd::FullScreenCtrl);

    connect(m.actPbStart, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackStartPlay);
    connect(m.actPbStop, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackStopPlay);
    connect(m.actPbFast, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackFast);
    connect(m.actPbSlow, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackSlow);
    connect(m.actPbFrame, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackFrame);
    connect(m.actQuickTag, &QAction::triggered, this, &CPreviewPlayWnd::OnSlotQuickAddTag);
    connect(m.actCustomTag, &QAction::triggered, this, &CPreviewPlayWnd::OnSlotCustomAddTag);
    connect(m.actDownloadTag, &QAction::triggered, this, &CPreviewPlayWnd::OnSlotDownLoadTag);
    connect(m.actPbSnapshot, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackSnapshot);
    connect(m.actPbRecord, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackRecord);
    connect(m.actPbSound, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackVoiceCtrl);
    connect(m.actPreview, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
}

// Brings the entries that depend on the window's state up to date right before a showing, so
// nothing has to track changes in between. ShowMenu dereferences the result at once, so it must
// never be null.
QMenu* CPreviewPlayWnd::PrepareMenu()
{
    if (m_pMainView != nullptr)
    {
        m_menus.SetFullScreen(m_pMainView->IsFullScreen());
    }
    // State 1 selects the playback menu; any other value falls through to the preview menu.
    if (GetWndState() == 1)
    {
        return m_menus.PlaybackMenu();
    }
    // A window without a preview passes false twice, and IsLocalRecord() is then not even asked.
    m_menus.SetLiveRecordEntry(IsPreviewing(), IsPreviewing() && IsLocalRecord());
    return m_menus.PreviewMenu();
}

void CPreviewPlayWnd::ShowMenu(const QPoint& pos)
{
    // exec() wants global coordinates, which QCursor::pos() delivers, so pos is not needed. The
    // call returns only when the menu has closed.
    Q_UNUSED(pos);
    PrepareMenu()->exec(QCursor::pos());
}
