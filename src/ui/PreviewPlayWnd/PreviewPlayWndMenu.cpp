// The play window's two context menus: the live menu and the instant-playback menu.
#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QPixmap>

#include "PreviewPlayWnd.h"

QIcon CPreviewPlayWnd::MenuIcon(const QString& path)
{
    QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor colour = QColor::fromRgba(line[x]);
            if (colour.alpha() > 0 && colour.hsvSaturation() < 60 && colour.value() > 160)
            {
                line[x] = qRgba(0x23, 0x26, 0x29, colour.alpha());
            }
        }
    }
    return QIcon(QPixmap::fromImage(picture));
}

QAction* CPreviewPlayWnd::AddEntry(QMenu* menu, const char* icon, const QString& text, bool enabled)
{
    auto* action = new QAction(MenuIcon(QString::fromLatin1(icon)), text, this);
    action->setEnabled(enabled);
    menu->addAction(action);
    return action;
}

void CPreviewPlayWnd::CreateMenu()
{
    if (m_pPreviewMenu == nullptr)
    {
        m_pPreviewMenu = new QMenu(this);
        QMenu* menu = m_pPreviewMenu;
        actSnapshot = AddEntry(menu, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"), false);
        actRecord = AddEntry(menu, ":/images/MainView/Preview/record.png", tr("Start Recording"), false);
        menu->addSeparator();
        actPTZ = AddEntry(menu, ":/images/MainView/Preview/PTZ.png", tr("PTZ Control"), false);
        actZoom = AddEntry(menu, ":/images/MainView/Preview/eZoom.png", tr("Open Zoom"), false);
        actCameraState = AddEntry(menu, ":/images/MainView/Preview/StreamState.png", tr("Camera State"), false);
        actCameraConfig =
            AddEntry(menu, ":/images/MainView/Preview/stream_configure.png", tr("Camera Configure"), false);
        actSyncTime = AddEntry(menu, ":/images/MainView/Preview/Synchronization.png", tr("Synchronize Time"), false);
        actSound = AddEntry(menu, ":/images/public/Volume/CloseSound.png", tr("Open Sound"), false);
        menu->addSeparator();
        actStopPreview = AddEntry(menu, ":/images/MainView/ButtonIcon/StopViewingLight.png", tr("Stop Preview"), false);
        QAction* fishEye = AddEntry(menu, ":/images/Fish/FishEyeExpansion.png", tr("Fisheye Expansion"), false);
        fishEye->setObjectName(QStringLiteral("actFishEye"));
        actPlayback = AddEntry(menu, ":/images/MainView/Preview/playback.png", tr("Playback"), false);
        menu->addSeparator();
        actFullScreen = AddEntry(menu, ":/images/MenuBar/FullScreen.png", tr("Exit Full Screen"), true);

        connect(actSnapshot, &QAction::triggered, this, &CPreviewPlayWnd::Snapshot);
        connect(actRecord, &QAction::triggered, this, &CPreviewPlayWnd::LocalRecord);
        connect(actPTZ, &QAction::triggered, this, &CPreviewPlayWnd::ShowPTZ);
        connect(actZoom, &QAction::triggered, this, &CPreviewPlayWnd::EZoom);
        connect(actCameraState, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamState);
        connect(actCameraConfig, &QAction::triggered, this, &CPreviewPlayWnd::ShowStreamConfig);
        connect(actSyncTime, &QAction::triggered, this, &CPreviewPlayWnd::CheckTime);
        connect(actSound, &QAction::triggered, this, &CPreviewPlayWnd::VoiceCtrl);
        connect(actStopPreview, &QAction::triggered, this, &CPreviewPlayWnd::StopPreviewSlot);
        connect(fishEye, &QAction::triggered, this, &CPreviewPlayWnd::OnFishEyeStart);
        connect(actPlayback, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
        connect(actFullScreen, &QAction::triggered, this, &CPreviewPlayWnd::FullScreenCtrl);
    }
    if (m_pPlaybackMenu == nullptr)
    {
        m_pPlaybackMenu = new QMenu(this);
        QMenu* menu = m_pPlaybackMenu;
        actPbStart = AddEntry(menu, ":/images/MainView/PlayBack/play.png", tr("Start"), true);
        actPbStop = AddEntry(menu, ":/images/MainView/PlayBack/stop.png", tr("Stop"), false);
        actPbFast = AddEntry(menu, ":/images/MainView/PlayBack/playfastly.png", tr("Fast"), false);
        actPbSlow = AddEntry(menu, ":/images/MainView/PlayBack/playslowly.png", tr("Slow"), false);
        actPbFrame = AddEntry(menu, ":/images/MainView/PlayBack/forwardplay.png", tr("Play Single Frame"), false);
        menu->addSeparator();
        actQuickTag = AddEntry(menu, ":/images/MainView/Preview/QuickAddTag.png", tr("Quick Add Tag"), false);
        actCustomTag = AddEntry(menu, ":/images/MainView/Preview/CustomAddTag.png", tr("Custom Add Tag"), false);
        actDownloadTag = AddEntry(menu, ":/images/MainView/Preview/DownLoadTag.png", tr("Download Tag"), true);
        actPbSnapshot = AddEntry(menu, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"), false);
        actPbRecord = AddEntry(menu, ":/images/MainView/Preview/record.png", tr("Start Recording"), false);
        actPbSound = AddEntry(menu, ":/images/public/Volume/CloseSound.png", tr("Open Sound"), false);
        menu->addSeparator();
        actPreview = AddEntry(menu, ":/images/MainView/Preview/playback.png", tr("Preview"), true);

        connect(actPbStart, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackStartPlay);
        connect(actPbStop, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackStopPlay);
        connect(actPbFast, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackFast);
        connect(actPbSlow, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackSlow);
        connect(actPbFrame, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackFrame);
        connect(actQuickTag, &QAction::triggered, this, &CPreviewPlayWnd::OnSlotQuickAddTag);
        connect(actCustomTag, &QAction::triggered, this, &CPreviewPlayWnd::OnSlotCustomAddTag);
        connect(actDownloadTag, &QAction::triggered, this, &CPreviewPlayWnd::OnSlotDownLoadTag);
        connect(actPbSnapshot, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackSnapshot);
        connect(actPbRecord, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackRecord);
        connect(actPbSound, &QAction::triggered, this, &CPreviewPlayWnd::PlaybackVoiceCtrl);
        connect(actPreview, &QAction::triggered, this, &CPreviewPlayWnd::SwitchState);
    }
}

QMenu* CPreviewPlayWnd::PrepareMenu()
{
    if (m_pMainView != nullptr)
    {
        actFullScreen->setText(m_pMainView->IsFullScreen() ? tr("Exit Full Screen") : tr("Full Screen"));
    }
    if (GetWndState() == 1)
    {
        return m_pPlaybackMenu;
    }
    const bool recording = IsPreviewing() && IsLocalRecord();
    actRecord->setEnabled(IsPreviewing());
    actRecord->setIcon(MenuIcon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                          : QStringLiteral(":/images/MainView/Preview/record.png")));
    actRecord->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
    return m_pPreviewMenu;
}

void CPreviewPlayWnd::ShowMenu(const QPoint& pos)
{
    Q_UNUSED(pos);
    PrepareMenu()->exec(QCursor::pos());
}
