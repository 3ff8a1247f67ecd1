#pragma once
// The local video file player: a small frameless dialog "Player" (with the name of the file it
// plays after a start, until it is closed) that plays one ".mp4" file of the local disk (the client's recordings, clips
// and downloads) with the core's local file player into its CPlayWndFrame surface, with play, pause, stop, speed steps,
// single frames, a position slider, snapshots, sound with volume, digital zoom and the CIF and 4CIF sizes
// (CSmallPlayerControls). The File menu's player and the log pages' players may open files themselves (file dialog,
// drop of one ".mp4"); the local captures' player plays only what it is given. Closing stops and hides it.
//
// Threads: everything on the GUI thread except Update, which runs on the notifying thread (the
// player library's thread for the end of a file) and only hands the state number over with a
// queued signal, and DrawFun, which the player's draw callback runs; it reads the atomic zoom flag
// and lets the surface draw its rectangle (the surface's own lock).

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

#include "BaseDialog.h"
#include "Observer.h"
#include "PlaybackLocal.h"
#include "ui_CBasePlayWndClass.h"

class CSmallPlayerControls;

class CBasePlayWnd : public CBaseDialog, public Kestrel::CObserver
{
    Q_OBJECT

public:
    enum PlayWndSizeLevel : int
    {
        CIF = 0,
        FOUR_CIF = 1,
    };
    static constexpr size_t kMaxFileName = 255;

    // The open-file dialog: the chosen path, empty when cancelled. Tests replace it.
    using FileDialogFunction =
        std::function<QString(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)>;
    // An empty function puts the platform's dialog back.
    static void SetFileDialogFunction(FileDialogFunction function);

    CBasePlayWnd(QWidget* parent, bool canOpenFiles);
    ~CBasePlayWnd() override;

    // The owner's file player (a child named name, made on the first call), shown and raised.
    static CBasePlayWnd* ShowFilePlayer(QWidget* owner, const QString& name);

    // Taken when 1 to 255 characters long; otherwise the old name stays.
    void SetPlayFileName(const std::string& name);
    void SetPlayFileNameQStr(const QString& name);
    const std::string& GetPlayFileName() const { return m_strFileName; }

    // Levels CIF and 4CIF; any other does nothing.
    void AdjustPlayWndSize(PlayWndSizeLevel level);

    // The player's draw callback; user is the dialog.
    static void DrawFun(int port, void* context, intptr_t user);

    Kestrel::CPlaybackLocal& Player() { return m_player; }
    CSmallPlayerControls* Controls() const { return m_pControls; }
    bool IsZoomOn() const;

    // Keys of the opener (all -1 at construction): the operation log rows take device, group and
    // camera entry; a snapshot is registered under channel and camera entry when the entry is set.
    unsigned m_uDeviceLSH = unsigned(-1);
    unsigned m_uChannelLSH = unsigned(-1);
    unsigned m_uGroupLSH = unsigned(-1);
    unsigned m_uStreamLSH = unsigned(-1);

public slots:
    // Plays the stored file: -1 without a name, 0 otherwise (a failure is shown to the user).
    int OnStartPlay();

signals:
    void StateStopPlaySignal();
    void SignalFilePlayEnd();
    // The hand-over of a player state to the GUI thread (always queued).
    void SignalPlayerState(int state);

private slots:
    int OpenFile();
    int OnStopPlay();
    int OnPause();
    int OnNormal();
    int OnFast();
    int OnSlow();
    int OnFrame();
    int OnSnapshot();
    int OnEnableZoom();
    int OnTimer();
    int SliderChanged(int value);
    int OnStateStopPlayEvent();
    int OnCifBtnClicked();
    int On4CifBtnClicked();
    void OnPlayerState(int state);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void Update() override;

private:
    // "Player" and the file's name (none: "Player" alone).
    void ShowTitle(const QString& file);
    void UpdateTimeLabel();
    void WriteOperationLog(int type, const QString& text);
    void RegisterSnapshot(const std::string& path);
    void ZoomOffIfOn();

    KestrelUiForMac::Ui_CBasePlayWndClass m_form;
    Kestrel::CPlaybackLocal m_player;
    CSmallPlayerControls* m_pControls = nullptr;
    std::string m_strFileName;  // system code page
};
