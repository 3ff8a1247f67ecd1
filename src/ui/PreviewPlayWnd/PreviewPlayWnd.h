#pragma once
// One pane of the live view: shows one camera live into its live surface, switches to the
// playback surface for instant playback, and carries the window's operations (local recording,
// snapshot, sound, voice talk, time synchronisation, camera state and settings, PTZ by mouse, keys
// and wheel, digital zoom, 3D positioning, fisheye expansion, drag and drop). The pool creates 64
// of them once and lends them to the pages. Buttons, menu entries, icons and notices follow the
// preview object's states only, as they arrive queued; the hidden bottom bar and the two context
// menus hold those states for the page and the fisheye dialog.
//
// Both surfaces are CVideoSurface widgets; the player finds the live one by m_hPreviewWnd.
//
// Threads: GUI thread only (every method and member); the rectangle's draw callback is its part's.

#include <QFrame>
#include <QIcon>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <memory>

#include "BasePreviewPlayFrame.h"
#include "Group.h"
#include "Handle.h"
#include "PlayWndLayout.h"
#include "PlayWndMenus.h"
#include "PlayWndPtzMouse.h"
#include "PlayWndRectangle.h"
#include "PlayWndSeams.h"
#include "PreviewPlayBottom.h"
#include "Stream.h"
#include "VideoDrawContext.h"

class QAction;
class QMenu;
class CSpeedLabel;
class CVideoSurface;

namespace Kestrel {
class CPreviewStreamCycle;
}

class CPreviewPlayWnd : public CBasePreviewPlayFrame
{
    Q_OBJECT

public:
    // PTZ commands of the device SDK.
    enum PtzCommand
    {
        PTZ_ZOOM_OUT = 11,
        PTZ_ZOOM_IN = 12,
        PTZ_UP = 21,
        PTZ_DOWN = 22,
        PTZ_LEFT = 23,
        PTZ_RIGHT = 24,
        PTZ_UP_LEFT = 25,
        PTZ_UP_RIGHT = 26,
        PTZ_DOWN_LEFT = 27,
        PTZ_DOWN_RIGHT = 28,
        PTZ_AUTO = 29,
    };
    // How long a wheel step's zoom runs.
    static constexpr int kWheelStepMs = 100;

    CPreviewPlayWnd(int wndNo, QWidget* parent = nullptr);
    ~CPreviewPlayWnd() override;

    // Wiring by the page.
    void SetMainviewWnd(QWidget* page);
    void SetPTZWnd(IPtzPanel* panel) { m_pPTZWnd = panel; }
    // The instant playback of the window (owned); null leaves the window live only.
    void SetInstantPlayback(std::unique_ptr<IInstantPlayback> playback);
    IInstantPlayback* GetInstantPlayback() const { return m_pInstantPlayback.get(); }

    void* GetPreviewWindowHandle() const { return m_hPreviewWnd; }
    int GetWndNOInMaiview() const { return m_nWndNo; }
    int GetWndState() const;
    bool IsPreviewing() const;
    bool IsLocalRecord() const;
    bool IsRecord();
    Kestrel::CHandle<Kestrel::CStream> GetPreviewStream() const { return GetHStream(); }
    Kestrel::CPreviewStream* PreviewObject() const { return m_pPreviewStream; }
    void SetScaleType(int scaleType);
    bool IsEnableSnapshot() const;
    bool IsEnableRecord() const;
    void SetPreviewWindowUpdateEnabled(bool enabled);
    bool IsSelected() const { return m_bSelected; }

    CPreviewPlayBottom* PlayBottom() const { return m_pPlayBottom; }
    CSpeedLabel* SpeedLabel() const { return m_pSpeedLabel; }
    CVideoSurface* PreviewSurface() const { return m_pPreviewFrame; }
    CVideoSurface* PlaybackSurface() const { return m_pPlaybackFrame; }
    QMenu* PreviewMenu() const { return m_menus.PreviewMenu(); }
    QMenu* PlaybackMenu() const { return m_menus.PlaybackMenu(); }
    // The entries of the two context menus.
    CPlayWndMenus& Menus() { return m_menus; }
    // The picture's rectangle inside the window.
    QRect ViewRect() const { return m_layout.View(); }
    bool IsZoomOpen() const { return m_bZoomOpen; }

    // Selection.
    void SetBorderColor(int selected);
    void SingleClick();

    // Live preview.
    bool StartPreview(const Kestrel::CHandle<Kestrel::CStream>& camera);
    void StopPreview();
    void StopAllWhenStopPreview();

    // State.
    void SetStartPreviewState(const Kestrel::CHandle<Kestrel::CStream>& camera);
    void SetStopPreivewState(const Kestrel::CHandle<Kestrel::CStream>& camera, unsigned int key);
    void InitUi();
    void PlayStateChanged(CPreviewPlayBottom::State state);
    virtual void FilterFunctionByChannelType(const Kestrel::CHandle<Kestrel::CStream>& camera);
    void ConnectPtzControl(bool bind);
    void SetVoiceTalkState(Kestrel::CObservableStreamVoiceIntercom::StateType state, unsigned int key) override;

    // Single-window cycle.
    bool IsSingalCyclePreview() const;
    void StopCyclePreview();
    bool IsStreamSingalCyclePreview(const Kestrel::CHandle<Kestrel::CStream>& camera);
    bool PrevCycle();
    bool NextCycle();
    int GetCycleGroupLsh();
    bool StartGroupCyclePreview(Kestrel::CHandle<Kestrel::CGroup> group, int dwell);
    bool StartMultiStreamPreview(const std::vector<Kestrel::CHandle<Kestrel::CStream>>& cameras, int dwell);
    // The window's own cycle (a camera shown in place of the cycled one goes through it).
    Kestrel::CPreviewStreamCycle* StreamCycle() const { return m_pStreamCycle.get(); }

    // Actions.
    bool UiStartLocalRecord(const Kestrel::CHandle<Kestrel::CStream>& camera);
    bool StopLocalRecord();
    void Record();
    Q_INVOKABLE void SetVolume(unsigned short volume);
    Q_INVOKABLE unsigned short GetVolume() const;
    Q_INVOKABLE bool IsOpenVoice();
    // The user's right of that number (2 PTZ, 5 camera configuration) on the window's camera; the
    // fisheye dialog asks by name before it writes to the camera.
    Q_INVOKABLE bool HasCameraRight(int right);
    Q_INVOKABLE bool OpenVoice();
    Q_INVOKABLE bool CloseVoice();
    void SetZoomOpen(bool open);
    void CloseEZoom() { SetZoomOpen(false); }
    void SetPTZOpen(bool open);

    // Mouse, keys and wheel.
    int MouseEventToPtzCommand(const QPoint& pos) const;
    void PTZControlByMouse(int command);
    // The PTZ right of the window's camera; a refusal is told when asked, once per press.
    bool VerifyPtzRight(bool tell);
    void PTZControl(int command, int stop, int speed);
    void SetPTZMouse(int command);

    // The notice of an entry whose screen is not registered yet.
    // A PTZ panel was handed to the window; without one its PTZ entry and button are disabled.
    bool HasPtzPanel() const;

    // The menu a right click opens now, its changing entries brought up to date.
    QMenu* PrepareMenu();
    void CreateMenu();

signals:
    void LocalRecordSignal();
    void DoubleClickedSignal();
    void PreviewStopSig(uint key);
    void SwitchToPlayBack();
    void SignalPreviewWndEnableUpdate(int enable);
    void SignalOpenEZoom();
    void SignalResetCalenderStatus();
    void SignalStartCheckRemoteFile();
    void SignalShowMessage(QString title, QString text);
    void PreviewStartSig(uint key);
    void SignalCloseDownload();
    void SignalDragGroupPreview(uint groupKey);

public slots:
    int LocalRecord();
    void Snapshot();
    void CheckTime();
    void VoiceTalk();
    void ShowPTZ();
    void EZoom();
    void ShowStreamState();
    void ShowStreamConfig();
    void VoiceCtrl();
    void StopPreviewSlot();
    void OnFishEyeStart();
    void FullScreenCtrl();
    void UpdatePreviewState(Kestrel::CPreviewStream::StateType state, uint key);
    void ChildWndClicked() { SingleClick(); }
    void OnPreviewWndEnableUpdate(int enable);
    void OnShowMessage(QString title, QString text);
    void ShowMenu(const QPoint& pos);
    // Instant playback: handed to the window's instant playback when it has one.
    void SwitchState() { RunPlayback(IInstantPlayback::SwitchState); }
    void PlaybackStartPlay() { RunPlayback(IInstantPlayback::Start); }
    void PlaybackStopPlay() { RunPlayback(IInstantPlayback::Stop); }
    void PlaybackFast() { RunPlayback(IInstantPlayback::Fast); }
    void PlaybackSlow() { RunPlayback(IInstantPlayback::Slow); }
    void PlaybackFrame() { RunPlayback(IInstantPlayback::Frame); }
    void OnSlotQuickAddTag() { RunPlayback(IInstantPlayback::QuickTag); }
    void OnSlotCustomAddTag() { RunPlayback(IInstantPlayback::CustomTag); }
    void OnSlotDownLoadTag() { RunPlayback(IInstantPlayback::DownloadTag); }
    void PlaybackRecord() { RunPlayback(IInstantPlayback::Record); }
    void PlaybackVoiceCtrl() { RunPlayback(IInstantPlayback::Voice); }
    void PlaybackSnapshot() { RunPlayback(IInstantPlayback::Snapshot); }
    void OnCloseDownload();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void RunPlayback(IInstantPlayback::Action action);
    void LayoutSurfaces();
    void SetLiveEntriesEnabled(bool enabled);
    void DisableMissingPtzPanel();
    bool Is3DPosition() const;
    CPlayWndPtzMouse::Sender PtzSender();
    // The rectangle on the live surface (its event filter).
    bool FilterPreviewSurface(QEvent* event);
    bool HidesBarOnLeave(const QPoint& cursor) const;

    CPlayWndPtzMouse m_ptzMouse;
    CPlayWndLayout m_layout;
    bool m_bSelected = false;
    CPreviewPlayBottom* m_pPlayBottom = nullptr;
    CSpeedLabel* m_pSpeedLabel = nullptr;
    CVideoSurface* m_pCurrentFrame = nullptr;
    CVideoSurface* m_pPreviewFrame = nullptr;
    CVideoSurface* m_pPlaybackFrame = nullptr;
    QPointer<QWidget> m_pMainViewWidget;
    IPlayWndPage* m_pMainView = nullptr;
    int m_nWndNo;
    // The user who asked for the running stop (-1: none asked, the stop came from the stream).
    unsigned m_uStopUserKey = static_cast<unsigned>(-1);

    void* m_hPreviewWnd = nullptr;
    CPlayWndMenus m_menus;
    // Where the running left press began (a drag to another window starts from there).
    QPoint m_ptPress;
    CPlayWndRectangle m_rectangle;
    bool m_bZoomOpen = false;
    Kestrel::CPreviewStream* m_pPreviewStream = nullptr;
    std::unique_ptr<Kestrel::CPreviewStreamCycle> m_pStreamCycle;
    IPtzPanel* m_pPTZWnd = nullptr;
    bool m_bMouseOnBar = false;
    std::unique_ptr<IInstantPlayback> m_pInstantPlayback;
};
