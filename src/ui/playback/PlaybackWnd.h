#pragma once
// One of the sixteen windows of the remote playback page: a title strip (window label, group and
// camera, a state word, the picture's time and the speed), the video surface the player draws
// into, a bottom bar of transport and tool buttons and a context menu with the same commands.
// The page holds the window's playback object (CPlayBackWidgetPrivate::m_mapPlaybackRemote);
// the window looks it up by its index for every command and observes it. The controls change
// only when the object reports a state (the table in PlaybackWndRules.h); in synchronous
// playback the transport goes to the page's synchronous group.
// The fisheye dialog drives an open window by name: the slots and invokable methods below, the
// properties "title" and "vp", the buttons "playback_p..." and the label "m_pTitlelabel".
//
// Threads: GUI thread, except Update, which runs on whatever thread notifies the playback object:
// it reads m_nIndex and the two keys (written on the GUI thread only) and emits the state copied
// under the page's mutex; the window's own handler is connected queued.

#include <QPointF>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <mutex>

#include "Handle.h"
#include "Observer.h"
#include "PlayFrame.h"
#include "PlaybackSmartRules.h"
#include "PlaybackWndActions.h"
#include "PlaybackWndCamera.h"
#include "PlaybackWndArea.h"
#include "PlaybackWndTitle.h"
#include "PlaybackToolsRules.h"
#include "PlaybackWndRules.h"
#include "Stream.h"
#include "UiEvent.h"

class CElidedLabel;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QTimer;
class QToolButton;
class CPlayBackWidgetPrivate;
class CPlaybackDownLoad;
class CSmartMenu;
struct CVideoDrawContext;

namespace Kestrel {
class CPlaybackRemote;
}

class CPlaybackEditTag;
class CTagMenu;
class CPlaybackWndPrivate;

class CPlaybackWnd : public CPlayerFrame, public Kestrel::CObserver
{
    Q_OBJECT

public:
    CPlaybackWnd(CPlayBackWidgetPrivate* page, QWidget* parent);
    ~CPlaybackWnd() override;

    void SetId(unsigned int index);
    void setObjectName(const QString& name);
    void SetStream(const Kestrel::CHandle<Kestrel::CStream>& stream);
    void Reset();
    void SetScaleType(int type);
    // Appends the enabled states of the actions play, pause, stop, faster, slower, single frame.
    void GetPlayState(QVector<bool>& flags) const;

    void Update() override;

    unsigned int Index() const { return m_nIndex; }
    QString TitleText() const;
    QString TimeText() const;
    QString SpeedText() const;
    QString StateText() const { return m_title.StateText(); }
    int StreamLSH() const { return m_camera.StreamLSH(); }
    int GroupLSH() const { return m_camera.GroupLSH(); }
    const KestrelPlayback::CPlaybackControls& Controls() const { return m_controls; }
    QToolButton* Button(const char* objectName) const;
    QAction* PlayAction() const { return m_actions.m_pActPlay; }
    QAction* PauseAction() const { return m_actions.m_pActPause; }
    QAction* DownLoadAction() const { return m_actions.m_pActDownLoad; }
    // Made by the first download command and kept until the window goes; null before.
    CPlaybackDownLoad* DownLoadDialog() const { return m_pDownLoad; }
    QAction* FishAction() const { return m_actions.m_pActFish; }
    QAction* FullScreenAction() const { return m_actions.m_pActFullScreen; }
    QTimer* OSDTimer() const { return m_pOSDTimer; }

signals:
    void SignalPlaybackRemoteEvent(const qKestrel::CPlaybackRemoteEvent& event);
    void SignalPlaybackDownLoadEvent(const qKestrel::CPlaybackRemoteEvent& event);
    void SignalSelected(int index);
    void SignalSearchSelected(int index);
    void SignalShowTagToolBar(int index);
    void SignalShowDynamicFrame(int index);
    void SignalPlay(int index);
    void SignalPlayStateChanged(int index);
    void SignalEnableAddTag(bool enable);
    void SignalSetPlaybackTime(int index, time_t time);

public slots:
    void OnSelectedThis();
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnFastPlay();
    void OnSlowPlay();
    void OnSingleFrame();
    int getMainPort();
    void OnDigitalZoom();
    void OnClearScreen();
    void OnUpdateOSDTime();
    QString getOSDText();
    void OnDownLoad();
    void OnSetDownState();
    void OnSnapshot();
    void OnRecord();
    bool isPlayBack();
    void OnOpenVoice();
    bool IsVoiceOpen();
    void ChangeVolume(int volume);
    void OnRightMouseResponse(const QPoint& pos);
    void OnPlaybackRemoteEvent(const qKestrel::CPlaybackRemoteEvent& event);
    // Tags and smart search.
    void OnOpenTag();
    void OnOpenDynamic();
    void OnAddDefaultTag();
    void OnAddCustomTag();
    void OnEditTag();
    void OnDrawArea();
    void OnDrawFullScreen();
    void OnAnalysis();
    void OnDynamicPrevious();
    void OnDynamicNext();
    void OnCloseDynamic();

public:
    Q_INVOKABLE QString OnSlowPlayRText();
    Q_INVOKABLE QString OnFastPlayRText();
    Q_INVOKABLE QString getFastText();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void ShowEvent() override;
    void HideEvent() override;

private slots:
    void OnFishEyeStart();

private:
    Kestrel::CPlaybackRemote* Remote() const;
    bool IsOpen() const;
    QString CameraName() const;
    void ShowSpeedText();
    void UpdateTagToolBar();
    void ShowControls();
    // The effects of a reported state on the page's buttons, the zoom, the drawn area and the tag bar.
    void ApplyPageEffects(const KestrelPlayback::CStateEffects& effects);
    // Whether the surface paints its idle background, and the OSD clock running with the controls.
    void ApplySurfaceEffects(const KestrelPlayback::CStateEffects& effects);
    // The notice of a reported state, when the page has its facade.
    void TellStateNotice(KestrelPlayback::StateNotice notice, const qKestrel::CPlaybackRemoteEvent& event);
    void SetViewWindowSize(int width, int height);
    KestrelPlayback::CStateContext Context() const;
    bool AcceptsDrag(const QMimeData* data, QObject* source) const;

    CPlaybackWndPrivate* m_pPrivate = nullptr;
    CPlaybackDownLoad* m_pDownLoad = nullptr;  // a child of the window
    unsigned int m_nIndex = 0;
    CPlaybackWndTitle m_title;
    CPlaybackWndActions m_actions;
    CPlaybackWndCamera m_camera;
    CPlaybackWndArea m_area;
    bool m_bMousePressed = false;
    bool m_bZoomCursor = false;
    bool m_bToolBarShown = false;
    QTimer* m_pOSDTimer = nullptr;
    bool m_bUserPause = false;
    unsigned int m_nClipSpaceError = 0;
    int m_nScaleType = 0;
    KestrelPlayback::CPlaybackControls m_controls;

    // Tags (PlaybackWndTags.cpp).
public slots:
    void OnAddTag(const QString& name);
    void OnDeleteTag(int row);
    // The page's tag list and segments of the window, and its time-bar marks, from the object's list.
    void OnReLoadTag();

public:
    CTagMenu* TagMenu() const { return m_pTagMenu; }
    // Made by the first "Edit Tag", gone with the window's reset; null before.
    CPlaybackEditTag* EditTagDialog() const;

private:
    void InitTags(QToolButton* button, CPlayBackWidgetPrivate* page);
    // The tag button, the tag menu and the add buttons of the page's tag bar.
    void UpdateTagState(Kestrel::CPlaybackRemote* remote);
    // The window lost its camera.
    void ClearTagState();
    void DropEditTag();
    void InsertTag(Kestrel::CPlaybackRemote* remote, const std::string& name);

    QToolButton* m_pTagBtn = nullptr;  // the tool bar's "Tag Control" button
    CTagMenu* m_pTagMenu = nullptr;
    QPointer<CPlaybackEditTag> m_pEditTag;
    CPlayBackWidgetPrivate* m_pTagPage = nullptr;

    // End of tags.

    // Smart search (PlaybackWndSmart.cpp).
public:
    CSmartMenu* SmartMenu() const { return m_pSmartMenu; }
    bool IsDrawArea() const { return m_area.m_bDrawArea; }
    // The rectangle (or the whole picture) as a drag leaves it, handed to the drawing pass.
    void SetSmartArea(const KestrelPlayback::CSmartArea& area);
    // The area as the drawing pass sees it (the last published one).
    KestrelPlayback::CSmartArea PublishedArea() const;
    const KestrelPlayback::AnalysisScope& AnalysisMask() const;
    // The player's draw callback: the overlay of the window whose address is `user`. It runs in the
    // surface's drawing pass (or on the display thread of a port without a surface) and reads only
    // the area last published (CPlaybackWndArea::Published); it never waits for the GUI thread.
    static void DrawCallback(int port, void* context, intptr_t user);
    // The overlay with the drawer of the surface's drawing path.
    void DrawRectWithOpenGL(const CVideoDrawContext& context) const;

public slots:
    // The window's hits on its time-bar row, after its smart search.
    void OnSearchAnalysisFinished();

private:
    // The cells of the area on the video surface into the mask.
    void TransRectAreaToAnalysisScope();
    void MakeSmartMenu();
    void RegisterDrawCallback();
    void ShowDrawAreaLook();
    void StepToHit(bool next);

    CSmartMenu* m_pSmartMenu = nullptr;

    // End of smart search.

    // Window tools (PlaybackWndTools.cpp).
public:
    // The context menu as OnRightMouseResponse runs it, owned by the caller.
    QMenu* BuildContextMenu();
    bool DigitalZoomOn() const { return m_area.m_bDigitalZoom; }
    KestrelPlayback::CAreaRect AreaRect() const;

protected:
    // The mouse on the video surface: the digital-zoom and search-area rectangle, the zoom cursor.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Leaves digital zoom: the whole picture again, arrow cursor, the zoom button released.
    void RestoreDigitalZoom();
    // A mode button shown pressed (digital zoom, draw area) or in the play-bar look.
    static void SetModeLook(QWidget* button, bool pressed);
    // False after the notice that the user lacks the camera's right.
    bool HasToolRight(int right, const QString& refusal);

    QPointF m_ptPress;

    // End of window tools.
};
