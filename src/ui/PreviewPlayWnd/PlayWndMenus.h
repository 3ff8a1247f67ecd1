#pragma once
// The two context menus of a live-view play window: the live menu and the instant-playback menu,
// with their entries. The window wires the entries to its operations and keeps their states up to
// date; this part builds the menus, holds the entries and picks the menu a right click opens.
//
// Threads: GUI thread only (every method and member); no lock.

#include <QCoreApplication>
#include <QIcon>
#include <QString>

class QAction;
class QMenu;
class QWidget;

class CPlayWndMenus
{
    Q_DECLARE_TR_FUNCTIONS(CPreviewPlayWnd)

public:
    // A picture as a menu entry shows it: the light glyphs of the pictures made for the dark bars
    // turn dark, so that they show on the light menu; coloured parts stay.
    static QIcon MenuIcon(const QString& path);

    // Builds both menus once, their entries owned by owner.
    void Create(QWidget* owner);
    bool IsCreated() const { return m_pPreviewMenu != nullptr; }

    QMenu* PreviewMenu() const { return m_pPreviewMenu; }
    QMenu* PlaybackMenu() const { return m_pPlaybackMenu; }
    // The fisheye entry of the live menu.
    QAction* FishEyeEntry() const { return m_pFishEye; }

    // The full-screen entry names what it does now.
    void SetFullScreen(bool fullScreen);
    // The live menu's record entry follows the preview and its local recording.
    void SetLiveRecordEntry(bool previewing, bool recording);

    // Live menu.
    QAction* actRecord = nullptr;
    QAction* actFullScreen = nullptr;
    QAction* actSnapshot = nullptr;
    QAction* actPTZ = nullptr;
    QAction* actZoom = nullptr;
    QAction* actCameraState = nullptr;
    QAction* actCameraConfig = nullptr;
    QAction* actPlayback = nullptr;
    QAction* actSound = nullptr;
    QAction* actSyncTime = nullptr;
    QAction* actStopPreview = nullptr;
    // Instant-playback menu.
    QAction* actQuickTag = nullptr;
    QAction* actCustomTag = nullptr;
    QAction* actDownloadTag = nullptr;
    QAction* actPbSnapshot = nullptr;
    QAction* actPbStart = nullptr;
    QAction* actPbStop = nullptr;
    QAction* actPbFast = nullptr;
    QAction* actPbSlow = nullptr;
    QAction* actPbFrame = nullptr;
    QAction* actPbSound = nullptr;
    QAction* actPbRecord = nullptr;
    QAction* actPreview = nullptr;

private:
    static QAction* AddEntry(QWidget* owner, QMenu* menu, const char* icon, const QString& text, bool enabled);

    QMenu* m_pPreviewMenu = nullptr;
    QMenu* m_pPlaybackMenu = nullptr;
    QAction* m_pFishEye = nullptr;
};
