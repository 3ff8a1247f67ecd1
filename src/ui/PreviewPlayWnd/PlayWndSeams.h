#pragma once
// What a live-view play window needs of the screens around it, as small interfaces those screens
// implement: the live view's pool of play windows (CMainViewContainer), the live-view page that
// shows a window now (CMainViewMulit, found from the page widget by dynamic_cast), the PTZ panel
// (CPTZControlWnd), the camera settings page (CStreamConfig, page type 13), the fisheye expansion
// dialog and the window's instant playback (the record search object, the playback members and the
// tag download dialog). A window without any of them still previews, reports its states and is
// selected.
//
// Threads: GUI thread only. The registered pool and dialog maker are set at start-up, not owned.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

#include "Group.h"
#include "Handle.h"
#include "Stream.h"

class QDialog;
class QStandardItem;
class QWidget;
class CPreviewPlayWnd;
struct NET_KX_POINT_FRAME;

namespace Kestrel {
class CPlaybackRemote;
class CPreviewStream;
}  // namespace Kestrel

// The pool that owns the 64 play windows and lends them to the pages.
class IPlayWndPool
{
public:
    virtual ~IPlayWndPool() = default;

    virtual void SetStreamRecordState(bool recording, unsigned int streamLSH) = 0;
    // The live view tree's item of the camera; null when the tree does not show it.
    virtual QStandardItem* GetStreamItem(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    virtual void UpdateStreamIcon(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    // The page whose PTZ panel shows now; null when none.
    virtual QWidget* GetShowPtzMainView() = 0;
    // The pool saved the live view's state for the next run (it does so at exit).
    virtual bool IsStateSaved() = 0;
    // Some window of the pool previews the camera.
    virtual bool IsStreamPreview(unsigned int streamLSH) = 0;
    // Some window of the pool records the camera locally, and stopping that recording.
    virtual bool IsStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    virtual void StopStreamRecord(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
    // Where the PTZ panel goes for the page.
    virtual QPoint GetPTZPos(QWidget* page) = 0;
    // The window's index in the pool; negative when it is not the pool's.
    virtual int GetPlayWndIndex(CPreviewPlayWnd* wnd) = 0;
    // The window is one of a running view cycle.
    virtual bool IsPlayWndInCyclePreview(int wndNo) = 0;
    // Swaps the previews of two windows (by their numbers); true when both starts succeeded.
    virtual bool ExchangePreview(int fromWndNo, int toWndNo) = 0;
};

void SetPlayWndPool(IPlayWndPool* pool);
IPlayWndPool* GetPlayWndPool();

// The live-view page that lays a window out and selects it.
class IPlayWndPage
{
public:
    virtual ~IPlayWndPage() = default;

    // The page's own tool bar follows the selected window.
    virtual void UpdateBottomState() = 0;
    virtual void SetSelectedPlayWnd(CPreviewPlayWnd* wnd, bool again) = 0;
    virtual bool IsMultiCyclePreview() = 0;
    virtual bool IsFullPlayArea(CPreviewPlayWnd* wnd) = 0;
    virtual bool IsFullScreen() = 0;
    virtual void FullScreenCtrl() = 0;
    virtual bool IsMainViewAndStreamConfigInSameFrame() = 0;
    // The rows of the page's camera tree.
    virtual Kestrel::CHandle<Kestrel::CGroup> GetGroup(int groupRow) = 0;
    virtual Kestrel::CHandle<Kestrel::CStream> GetStream(int groupRow, int streamRow) = 0;
    // Starts the camera in the window after the page's checks (right, other windows, stream type);
    // true when it started.
    virtual bool UiStartStreamPreview(Kestrel::CHandle<Kestrel::CStream>& stream, CPreviewPlayWnd* wnd) = 0;
    virtual void StopPlayWndPreview(CPreviewPlayWnd* wnd) = 0;
    virtual void ShowSnapshotWnd(const QString& path) = 0;
    // The camera state dialog of the camera.
    virtual void ShowStreamState(const Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
};

// The live view's PTZ panel that the windows drive.
class IPtzPanel
{
public:
    virtual ~IPtzPanel() = default;

    virtual QWidget* PanelWidget() = 0;
    virtual void SetEnableControl(bool enable) = 0;
    virtual bool IsEnableControl() = 0;
    // Runs a PTZ command of the device SDK's numbering on the bound preview.
    virtual void PTZControl(int command, int stop, int speed) = 0;
    virtual void SetControlHandle(Kestrel::CPreviewStream* preview) = 0;
    virtual Kestrel::CPreviewStream* GetControlHandle() = 0;
    // The camera of the bound preview; empty when none.
    virtual Kestrel::CHandle<Kestrel::CStream> GetStream() = 0;
    virtual void StopAutoPattern3DPos(bool autoPan, bool pattern, bool position3D) = 0;
    virtual void PTZSelZoomIn(const NET_KX_POINT_FRAME& frame) = 0;
    // The page the panel was shown for: it hides with that page and comes back with it.
    virtual void FollowPage(QWidget* page) { Q_UNUSED(page); }
    // Closes the panel as its close button does: hidden and unbound.
    virtual void ClosePanel();
    // Runs the handler, in the context's thread and life, whenever 3D positioning is switched on; a
    // panel without it connects nothing.
    virtual QMetaObject::Connection ConnectOpen3DPos(QObject* context, std::function<void()> handler)
    {
        Q_UNUSED(context);
        Q_UNUSED(handler);
        return QMetaObject::Connection();
    }
};

// The camera settings page (page type 13).
class IStreamConfigPage
{
public:
    virtual ~IStreamConfigPage() = default;
    virtual void ChangeToStream(Kestrel::CHandle<Kestrel::CStream>& stream) = 0;
};

// The fisheye expansion dialog as a play window opens it.
class IFishEyeDialog
{
public:
    virtual ~IFishEyeDialog() = default;
    virtual QDialog* Dialog() = 0;
    // kind "preview": the dialog drives the window through the bar's buttons by object name.
    virtual void setControlObject(const QString& kind, QWidget* bar, QWidget* wnd) = 0;
    virtual void setFishEyeMainPort(int port, int userId, unsigned int channelLSH, int channelNo) = 0;
    virtual void startFishEye() = 0;
};
using FishEyeDialogMaker = std::function<std::unique_ptr<IFishEyeDialog>(QWidget* parent, bool playback)>;
void SetFishEyeDialogMaker(FishEyeDialogMaker maker);
bool HasFishEyeDialogMaker();
// A dialog made by the registered maker; null without one.
std::unique_ptr<IFishEyeDialog> MakeFishEyeDialog(QWidget* parent, bool playback);

// A window's instant playback of its camera's recordings with its tags and tag download.
class IInstantPlayback
{
public:
    enum Action
    {
        SwitchState,
        Start,
        Stop,
        Fast,
        Slow,
        Frame,
        QuickTag,
        CustomTag,
        DownloadTag,
        Record,
        Voice,
        Snapshot,
    };

    virtual ~IInstantPlayback() = default;
    // The playback object; null when there is none.
    virtual Kestrel::CPlaybackRemote* Playback() = 0;
    virtual void Run(Action action) = 0;
    // The playback records a clip; its sound is open, and closing it.
    virtual bool IsRecord() = 0;
    virtual bool IsSoundOpen() = 0;
    virtual bool CloseSound() = 0;
    // The preview stops: the tag download dialog closes.
    virtual void OnCloseDownload() = 0;
    // The preview stopped: the tag download dialog stops and hides.
    virtual void OnPreviewStopped() = 0;
    // The window's page changed (null: none).
    virtual void SetPage(QWidget* page) = 0;
};
