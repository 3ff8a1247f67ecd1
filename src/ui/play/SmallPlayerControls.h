#pragma once
// The controls both small players (the local file player and the remote record player) share: the
// button bar's looks, the speed and time labels, the position slider's pressed flag and release,
// the CIF and 4CIF sizes on the base dialog's title buttons, the two sound buttons and digital zoom
// on the CPlayWndFrame surface. The owner builds its form, hands the widgets over and drives the
// looks from its player's states; the player operations the controls make on their own go through
// PlayerCalls. The controls filter the surface (zoom region on release, speed label on resize) and
// the dialog's parts (speed label on enter and leave); they consume no event and never filter the
// dialog itself, to which an owner may queue its player's states from other threads.
//
// Threads: GUI thread only. The owner's draw callback may read IsZoomOn() on another thread.

#include <QObject>
#include <QSize>
#include <QString>
#include <QTime>

#include <atomic>
#include <functional>

class QAbstractButton;
class QDialog;
class QLabel;
class QTimer;
class QWidget;
class CPlaySlider;
class CPlayWndFrame;
class CVolumeButton;

class CSmallPlayerControls : public QObject
{
    Q_OBJECT

public:
    // The size levels of the title bar's two size buttons.
    enum SizeLevel
    {
        SIZE_CIF = 0,
        SIZE_4CIF = 1,
    };
    static constexpr int kRefreshMs = 1000;
    // The dialog is this much larger than its video.
    static constexpr int kDialogExtraWidth = 8;
    static constexpr int kDialogExtraHeight = 120;

    // The form's widgets, by the object names both forms use. snapshot may be null (the remote
    // player keeps it out of the looks).
    struct Widgets
    {
        CPlayWndFrame* surface = nullptr;
        QLabel* speedLabel = nullptr;
        QLabel* stateLabel = nullptr;
        CPlaySlider* slider = nullptr;
        QAbstractButton* play = nullptr;
        QAbstractButton* normal = nullptr;
        QAbstractButton* pause = nullptr;
        QAbstractButton* stop = nullptr;
        QAbstractButton* slow = nullptr;
        QAbstractButton* fast = nullptr;
        QAbstractButton* frame = nullptr;
        QAbstractButton* zoom = nullptr;
        QAbstractButton* snapshot = nullptr;
        CVolumeButton* openSound = nullptr;
        CVolumeButton* closeSound = nullptr;
        QAbstractButton* cifButton = nullptr;
        QAbstractButton* fourCifButton = nullptr;
    };

    // What the controls ask of the owner's player.
    struct PlayerCalls
    {
        std::function<bool()> isPlaying;
        std::function<void(float left, float top, float right, float bottom)> setDisplayRegion;
        std::function<bool()> openSound;
        std::function<void()> closeSound;
        std::function<void(unsigned short volume)> setVolume;
        std::function<unsigned short()> volume;
    };

    // Takes the speed label off the surface onto the surface's parent (raised, hidden), installs
    // its filters (after the surface's own), wires the slider, the size and the sound buttons, and
    // makes the refresh timer (a child of the dialog, not started).
    CSmallPlayerControls(QDialog* dialog, const Widgets& widgets, PlayerCalls calls);
    ~CSmallPlayerControls() override;

    // The widgets under form by the forms' object names; the two size buttons as given.
    static Widgets FindWidgets(QWidget* form, QAbstractButton* cifButton, QAbstractButton* fourCifButton);

    // "X1", "X2", ... for steps 0 and up, "X1/2", "X1/4", ... below.
    static QString SpeedText(int step);
    // hh:mm:ss of midnight plus the seconds (wraps at 24 hours).
    static QString TimeText(qint64 seconds);
    // The video size of a level; invalid for any other value.
    static QSize VideoSize(int level);

    const Widgets& GetWidgets() const { return m_widgets; }
    QTimer* RefreshTimer() const { return m_pTimer; }

    // The tool tips of the shared buttons.
    void SetToolTips();
    // Before anything played: play shown, the rest disabled, open-sound shown with the volume.
    void ApplyInitialLook();
    // Play and normal hidden, pause shown; stop, fast, slow, frame (and snapshot) enabled.
    void ApplyPlayingLook();
    // Play and pause hidden, normal shown, stop enabled.
    void ApplyPausedLook();
    // A start: the playing look, zoom and sound enabled, the surface's idle background off, the
    // timer started, slider 0 and enabled, "X1" shown, the total time and "00:00:00/total".
    void ApplyStartedLook(qint64 totalSeconds);
    // A stop: only play and open-sound left, the surface idle, the timer stopped, slider 0 and
    // disabled.
    void ApplyStopLook();
    void ApplySoundOpened();
    void ApplySoundClosed();
    void SetSpeedStep(int step);
    // played + "/" + the total time of the last start.
    void SetPlayedTime(qint64 playedSeconds);
    // "00:00:00/00:00:00".
    void ResetTimeLabel();

    // Levels 0 and 1 size the video and the dialog and set the size buttons; false for others.
    bool SetSizeLevel(int level);

    // Off -> on: the pressed look and the zoom cursor. On -> off: the normal look, the whole
    // picture again, the arrow cursor.
    void ToggleZoom();
    bool IsZoomOn() const { return m_bZoomOn.load(); }
    bool IsSliderPressed() const { return m_bSliderPressed; }

    // The sound buttons' actions.
    void OnOpenVoiceClicked(bool on);
    void OnCloseVoiceClicked(bool on);
    void OnVolumeChanged(int volume);

signals:
    // The slider was released at value (the pressed flag is already clear).
    void SignalSliderReleased(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetControlsEnabled(bool stop, bool steps);

    QDialog* m_pDialog;
    Widgets m_widgets;
    PlayerCalls m_calls;
    QTimer* m_pTimer = nullptr;
    QTime m_totalTime;
    int m_nSizeLevel = -1;
    bool m_bSliderPressed = false;
    std::atomic<bool> m_bZoomOn{false};
};
