/*
 * Builds a play window's live-view and playback menus and keeps pointers to their entries, whose
 * text, icon and enabled state are then changed in place. Create() has to run first, because the
 * setters use the entries without a null check. Icons pass through MenuIcon(), both at creation
 * and when the record entry changes.
 */
#include "PlayWndMenus.h"

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

// Darkens the light, nearly grey pixels of a picture and keeps coloured ones. White (saturation 0,
// value 255) becomes 0x232629, while pure red (saturation 255) stays. A path that does not load
// gives an image of height 0, so the loops are skipped and the icon is empty.
QIcon CPlayWndMenus::MenuIcon(const QString& path)
{
    // The cast to QRgb below relies on this format: 32 bits a pixel, with colour not premultiplied
    // by alpha.
    QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
        {
            const QColor colour = QColor::fromRgba(line[x]);
            // Both limits are strict, so a grey of value 160 is kept and one of 161 is replaced.
            if (colour.alpha() > 0 && colour.hsvSaturation() < 60 && colour.value() > 160)
            {
                // The pixel's own alpha is kept, so smoothed edges stay smooth.
                line[x] = qRgba(0x23, 0x26, 0x29, colour.alpha());
            }
        }
    }
    return QIcon(QPixmap::fromImage(picture));
}

// The action is parented to owner, since QMenu::addAction does not take ownership of an existing
// action.
QAction* CPlayWndMenus::AddEntry(QWidget* owner, QMenu* menu, const char* icon, const QString& text, bool enabled)
{
    auto* action = new QAction(MenuIcon(QString::fromLatin1(icon)), text, owner);
    action->setEnabled(enabled);
    menu->addAction(action);
    return action;
}

void CPlayWndMenus::Create(QWidget* owner)
{
    // Each menu has its own guard, so calling Create() again neither duplicates entries nor
    // replaces the stored pointers.
    if (m_pPreviewMenu == nullptr)
    {
        m_pPreviewMenu = new QMenu(owner);
        QMenu* menu = m_pPreviewMenu;
        actSnapshot = AddEntry(owner, menu, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"), false);
        actRecord = AddEntry(owner, menu, ":/images/MainView/Preview/record.png", tr("Start Recording"), false);
        menu->addSeparator();
        actPTZ = AddEntry(owner, menu, ":/images/MainView/Preview/PTZ.png", tr("PTZ Control"), false);
        actZoom = AddEntry(owner, menu, ":/images/MainView/Preview/eZoom.png", tr("Open Zoom"), false);
        actCameraState = AddEntry(owner, menu, ":/images/MainView/Preview/StreamState.png", tr("Camera State"), false);
        actCameraConfig =
            AddEntry(owner, menu, ":/images/MainView/Preview/stream_configure.png", tr("Camera Configure"), false);
        actSyncTime =
            AddEntry(owner, menu, ":/images/MainView/Preview/Synchronization.png", tr("Synchronize Time"), false);
        actSound = AddEntry(owner, menu, ":/images/public/Volume/CloseSound.png", tr("Open Sound"), false);
        menu->addSeparator();
        actStopPreview =
            AddEntry(owner, menu, ":/images/MainView/ButtonIcon/StopViewingLight.png", tr("Stop Preview"), false);
        m_pFishEye = AddEntry(owner, menu, ":/images/Fish/FishEyeExpansion.png", tr("Fisheye Expansion"), false);
        // The object name lets the action be found among the owner's children with findChild.
        m_pFishEye->setObjectName(QStringLiteral("actFishEye"));
        actPlayback = AddEntry(owner, menu, ":/images/MainView/Preview/playback.png", tr("Playback"), false);
        menu->addSeparator();
        // Enabled from the start and worded for a full-screen window until SetFullScreen() sets
        // the text.
        actFullScreen = AddEntry(owner, menu, ":/images/MenuBar/FullScreen.png", tr("Exit Full Screen"), true);
    }
    if (m_pPlaybackMenu == nullptr)
    {
        m_pPlaybackMenu = new QMenu(owner);
        QMenu* menu = m_pPlaybackMenu;
        // Start, Download Tag and Preview are usable before any playback runs; the other entries
        // begin disabled.
        actPbStart = AddEntry(owner, menu, ":/images/MainView/PlayBack/play.png", tr("Start"), true);
        actPbStop = AddEntry(owner, menu, ":/images/MainView/PlayBack/stop.png", tr("Stop"), false);
        actPbFast = AddEntry(owner, menu, ":/images/MainView/PlayBack/playfastly.png", tr("Fast"), false);
        actPbSlow = AddEntry(owner, menu, ":/images/MainView/PlayBack/playslowly.png", tr("Slow"), false);
        actPbFrame =
            AddEntry(owner, menu, ":/images/MainView/PlayBack/forwardplay.png", tr("Play Single Frame"), false);
        menu->addSeparator();
        actQuickTag = AddEntry(owner, menu, ":/images/MainView/Preview/QuickAddTag.png", tr("Quick Add Tag"), false);
        actCustomTag = AddEntry(owner, menu, ":/images/MainView/Preview/CustomAddTag.png", tr("Custom Add Tag"), false);
        actDownloadTag = AddEntry(owner, menu, ":/images/MainView/Preview/DownLoadTag.png", tr("Download Tag"), true);
        actPbSnapshot = AddEntry(owner, menu, ":/images/MainView/Preview/snapshot.png", tr("Snapshot"), false);
        actPbRecord = AddEntry(owner, menu, ":/images/MainView/Preview/record.png", tr("Start Recording"), false);
        actPbSound = AddEntry(owner, menu, ":/images/public/Volume/CloseSound.png", tr("Open Sound"), false);
        menu->addSeparator();
        actPreview = AddEntry(owner, menu, ":/images/MainView/Preview/playback.png", tr("Preview"), true);
    }
}

void CPlayWndMenus::SetFullScreen(bool fullScreen)
{
    // The text names what a click will do, hence the opposite of the current mode.
    actFullScreen->setText(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
}

void CPlayWndMenus::SetLiveRecordEntry(bool previewing, bool recording)
{
    // Only previewing decides whether the entry can be used, and only recording picks its look:
    // false and true give a disabled "Stop Recording".
    actRecord->setEnabled(previewing);
    actRecord->setIcon(MenuIcon(recording ? QStringLiteral(":/images/MainView/Preview/Recording.png")
                                          : QStringLiteral(":/images/MainView/Preview/record.png")));
    actRecord->setText(recording ? tr("Stop Recording") : tr("Start Recording"));
}
