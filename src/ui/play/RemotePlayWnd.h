#pragma once
// The remote record player: a small dialog "Player" (with the camera's and the file's names once
// given, until it is closed) that streams one recording file of a device or
// an NVR (a login id, a channel and the file's search record) through the core's remote stream
// player into its CPlayWndFrame surface, with play, pause, stop, speed steps, single frames, a
// position slider with played and total time, sound with volume, digital zoom and the CIF and 4CIF
// sizes (CSmallPlayerControls). Played time counts from the first picture shown after a start and
// stays within 0 .. the file's length. Closing stops and hides it; the opener keeps it.
//
// Threads: everything on the GUI thread except Update, which runs on the notifying thread (the
// player's worker for the next file, the end of the list and failures) and only copies the state
// number into SignalPlayerState (queued, also from the GUI thread), and DrawFun,
// which the player's draw callback runs; it reads the atomic zoom flag and lets the surface draw its
// rectangle (the surface's own lock).

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "BaseDialog.h"
#include "KXRecords.h"
#include "Observer.h"
#include "PlaybackFile.h"
#include "StreamPlayer.h"
#include "ui_CRemotePlayWndClass.h"

class CSmallPlayerControls;

class CRemotePlayWnd : public CBaseDialog, public Kestrel::CObserver
{
    Q_OBJECT

public:
    enum PlayWndSizeLevel
    {
        CIF = 0,
        FOUR_CIF = 1,
    };
    static constexpr unsigned kNoKey = unsigned(-1);

    explicit CRemotePlayWnd(QWidget* parent = nullptr);
    ~CRemotePlayWnd() override;

    // Refused while a file plays. The device key names the operation-log rows (kNoKey: none);
    // the name (system code page) is the camera the title names with the file that SetPlaybackFile
    // takes. False when the player refuses the login, channel or window.
    bool SetParams(int userID, const std::string& name, unsigned deviceLSH, unsigned spare, unsigned channel);
    // Refused while a file plays. A record whose start is invalid or not before its stop is
    // refused and leaves the player without a file.
    bool SetPlaybackFile(const NET_KX_FINDDATA_V30& data);

    // The record's name (up to its first NUL, at most 100 bytes) and its local times; false when
    // the start is invalid or not before the stop.
    static bool ReadFindData(const NET_KX_FINDDATA_V30& data, std::string* name, long* begin, long* end);
    // Seconds played since the first picture, within 0 .. duration.
    static long PlayedSeconds(long osd, long base, long duration);
    // The slider's value (0 .. 100) of a played time.
    static int SliderValue(long played, long duration);
    // The time a release at value (in percent) seeks to.
    static long SeekTime(long begin, long duration, int value);

    // The player's draw callback; user is the dialog.
    static void DrawFun(int port, void* context, intptr_t user);

    Kestrel::CStreamPlayer& Player() { return m_player; }
    CSmallPlayerControls* Controls() const { return m_pControls; }
    long Duration() const { return m_nDuration; }
    bool IsZoomOn() const;

public slots:
    void OnStartPlay();
    void OnStopPlay();

signals:
    void SignalStateStopPlay();
    void SignalStateOpenSound();
    void SignalStateCloseSound();
    // A player state handed to the GUI thread.
    void SignalPlayerState(int state);

private slots:
    void OnPause();
    void OnNormal();
    void OnFast();
    void OnSlow();
    void OnFrame();
    void OnEnableZoom();
    void OnTimer();
    void OnSliderChanged(int value);
    // CIF size; the size buttons themselves are the controls'.
    void OnCifBtnClicked();
    void OnStateStopPlayEvent();
    void OnStateOpenSound();
    void OnStateCloseSound();
    void OnPlayerState(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void Update() override;

private:
    // "Player", the camera's name and the file's name, as far as they are known.
    void ShowTitle(const QString& file);
    void SetWndPlayedTime(bool updateSlider, bool updateLabel);
    void FastSlowStateChanged();
    void WriteOperationLog(int type, const QString& text);
    void ZoomOffIfOn();

    KestrelUiForMac::Ui_CRemotePlayWndClass m_form;
    Kestrel::CStreamPlayer m_player{false};
    CSmallPlayerControls* m_pControls = nullptr;
    std::string m_strFileName;  // the camera's name given to SetParams, system code page
    unsigned m_uDeviceLSH = kNoKey;
    unsigned m_uSpare = kNoKey;
    unsigned m_uChannel = kNoKey;
    // The player's list points at this file; it is replaced only after the player took the new one.
    std::shared_ptr<Kestrel::CSimplePlaybackFile> m_pPlaybackFile;
    long m_nDuration = 0;
    long m_nPlayedBase = -1;  // OSD time of the first picture after the last start
};
