#pragma once
// The bottom tool bar of a live-view play window: twenty fixed buttons and two play states, live
// preview (the nine live buttons on the right) and instant playback (the five play controls on the
// left, the playback tools on the right). The window never shows the bar; it keeps the buttons'
// enabled states, icons, tool tips and the sound button's "vp" property in step all the same,
// because the live-view page mirrors them and the fisheye dialog reads them by object name. The
// Apply... and Set... operations below are those changes, one per window operation.
//
// Threads: GUI thread only.

#include <QList>
#include <QString>
#include <QToolButton>

#include "PlayWndBottom.h"

class CPreviewPlayBottom : public CPlayWndBottom
{
    Q_OBJECT

public:
    enum State
    {
        StatePreview = 0,
        StatePlayback = 1,
    };
    Q_ENUM(State)

    explicit CPreviewPlayBottom(QWidget* parent = nullptr);

    // Hides the bar's buttons, puts the groups of the state into the bar and lays it out.
    void SetPlayState(CPreviewPlayBottom::State state, bool withTags);
    CPreviewPlayBottom::State GetState() const { return m_nPlayState; }
    void HideAllBtns();

    // The twenty buttons in creation order.
    QList<QToolButton*> AllButtons() const;

    // The idle look: stop preview and every playback tool disabled, the play button back to
    // "Play", live state.
    void ApplyInitUi();
    // A preview started; stopEnabled is false while the page runs a multi-window cycle.
    void ApplyPreviewStarted(bool stopEnabled);
    void ApplyPreviewStopped();
    // Snapshot, PTZ, camera state, switch and sound are off for a zero channel.
    void ApplyChannelType(bool zeroChannel);
    void ApplyLocalRecording(bool recording);
    // The sound button's icon, tool tip and "vp" property.
    void ApplySoundOpen(bool open);
    void ApplyPtzOpen();
    void ApplyZoomOpen(bool open);
    // Quick and custom tags are enabled only for files that take tags.
    void ApplyTagsAllowed(bool allowed);
    // Instant playback stopped: the play controls and tools back to the idle look.
    void ApplyPlaybackStopped();
    // An instant-playback state: 1 started, 2 located, 8 paused, 9 resumed, 12 single frame,
    // 13 normal speed, 14 / 15 clip recording started / stopped, 18 / 19 sound opened / closed.
    // Other states change nothing.
    void ApplyPlaybackState(int state);

    // The look of the 25 x 25 buttons, and of the zoom button while digital zoom is on.
    static QString NormalButtonStyle();
    static QString ZoomOnButtonStyle();
    static QString PlayControlStyle();

    QToolButton* preview_pBtnQuickTag = nullptr;
    QToolButton* preview_pBtnCustomTag = nullptr;
    QToolButton* preview_pBtnDownLoadTag = nullptr;
    QToolButton* preview_pBtnSnapshot = nullptr;
    QToolButton* preview_pBtnRecord = nullptr;
    QToolButton* preview_pBtnPTZ = nullptr;
    QToolButton* preview_pBtnStreamState = nullptr;
    QToolButton* preview_pBtnStreamConfig = nullptr;
    QToolButton* preview_pBtnStopPreview = nullptr;
    QToolButton* preview_pBtnSwitchState = nullptr;
    QToolButton* preview_pBtnVoiceCtrl = nullptr;
    QToolButton* preview_pBtnZoom = nullptr;
    QToolButton* preview_pBtnPlaybackVoice = nullptr;
    QToolButton* preview_pBtnPlaybackRecord = nullptr;
    QToolButton* preview_pBtnPlaybackSnapshot = nullptr;
    QToolButton* preview_pBtnPlay = nullptr;
    QToolButton* preview_pBtnStop = nullptr;
    QToolButton* preview_pBtnFast = nullptr;
    QToolButton* preview_pBtnSlow = nullptr;
    QToolButton* preview_pBtnSigeleFrame = nullptr;

private:
    void CreateButtons();
    QToolButton* CreateButton(const char* name, bool playControl, const char* icon, const QString& tip);
    void SetPlayButtonPaused(bool playing);

    State m_nPlayState = StatePreview;
};
