/*
 * Runs one playback window: its buttons and menu actions, its title, and the commands to the
 * playback object that the page keeps under the window's index. Commands go straight to that
 * object, or through the page when playback is synchronized. State changes come back through
 * Update as a queued event; OnPlaybackRemoteEvent lets ApplyState rewrite m_controls, applies the
 * effects it reports, and ShowControls copies the controls to the widgets. SetId must give the
 * window its index before commands are used, since each lookup of the playback object goes through
 * it.
 */
#include "PlaybackWnd.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "BusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "DragSource.h"
#include "ElidedLabel.h"
#include "ErrorInfoMgr.h"
#include "Group.h"
#include "InterfaceSplitManager.h"
#include "MultiTimeSlider.h"
#include "OperationLogRow.h"
#include "PlayBackWidget.h"
#include "PlayBackWidgetPrivate.h"
#include "PlayBackWidgetRules.h"
#include "PlayWndBottom.h"
#include "PlaybackDownLoad.h"
#include "PlaybackRemote.h"
#include "PlaybackWndPrivate.h"
#include "SmartMenu.h"
#include "Singleton.h"
#include "SoundControler.h"
#include "SynPlaybackRemote.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "UserMgr.h"
#include "VideoSurface.h"
#include "VolumeButton.h"
#include "WorkState.h"

using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using namespace KestrelPlayback;

namespace {
constexpr const char* kPlayIcon = ":/images/MainView/PlayBack/play.png";
constexpr const char* kPauseIcon = ":/images/MainView/PlayBack/pause.png";
constexpr const char* kStopIcon = ":/images/MainView/PlayBack/stop.png";
constexpr const char* kSlowIcon = ":/images/MainView/PlayBack/playslowly.png";
constexpr const char* kFastIcon = ":/images/MainView/PlayBack/playfastly.png";
constexpr const char* kFrameIcon = ":/images/MainView/PlayBack/forwardplay.png";
constexpr const char* kZoomIcon = ":/images/MainView/Preview/eZoom.png";
constexpr const char* kTagIcon = ":/images/Playback/ShowTagToolBar.png";
constexpr const char* kSmartIcon = ":/images/Playback/SwitchDynamicAnalysis.png";
constexpr const char* kSnapshotIcon = ":/images/MainView/Preview/snapshot.png";
constexpr const char* kRecordIcon = ":/images/MainView/Preview/record.png";
constexpr const char* kRecordingIcon = ":/images/MainView/Preview/Recording.png";
constexpr const char* kDownLoadIcon = ":/images/MainView/Preview/DownLoad.png";
constexpr const char* kSoundClosedIcon = ":/images/public/Volume/CloseSound.png";
constexpr const char* kSoundOpenIcon = ":/images/public/Volume/OpenSound.png";
constexpr const char* kDragFormat = "Playback/Stream";
constexpr int kTitleHeight = 18;
constexpr int kRemotePlaybackRight = 7;
constexpr int kRemoteDownloadRight = 8;
// Interval of the timer behind OnUpdateOSDTime: the time label, the event buttons and the disk
// check of a running clip are refreshed about three times a second.
constexpr int kOsdMs = 300;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

QIcon Icon(const char* name)
{
    return QIcon(QString::fromLatin1(name));
}
}  // namespace

// Builds the title, buttons, smart menu and actions, and connects button and action of a command
// to the same slot. ShowControls comes last because it uses the buttons, the menu and the actions
// without null checks, so all of them must exist by then.
CPlaybackWnd::CPlaybackWnd(CPlayBackWidgetPrivate* page, QWidget* parent) : CPlayerFrame(parent)
{
    m_pPrivate = new CPlaybackWndPrivate;
    m_pPrivate->m_pWnd = this;
    m_pPrivate->m_pWidgetPrivate = page;
    setAcceptDrops(true);

    m_title.Create(this);
    SetShowSlider(false);
    m_pVideoSurface->setObjectName(QStringLiteral("m_pframePlay"));
    m_bShowBottom = false;

    // Parents each button to the window, which therefore deletes it. The object name is the key
    // under which Button finds it later.
    auto makeButton = [this](const char* name, QSize size, const char* icon, const QString& tip, bool enabled) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(size);
        button->setIcon(Icon(icon));
        button->setToolTip(tip);
        button->setEnabled(enabled);
        return button;
    };
    const QSize wide(36, 22);
    const QSize small(22, 22);
    CPlaybackWndPrivate& d = *m_pPrivate;
    d.m_pPlayBtn = makeButton("playback_pPlayBtn", wide, kPlayIcon, tr("Play"), true);
    d.m_pPauseBtn = makeButton("playback_pPauseBtn", wide, kPauseIcon, tr("Pause"), true);
    d.m_pStopBtn = makeButton("playback_pStopBtn", wide, kStopIcon, tr("Stop"), false);
    d.m_pSlowBtn = makeButton("playback_pSlowBtn", wide, kSlowIcon, tr("Slow"), false);
    d.m_pFastBtn = makeButton("playback_pFastBtn", wide, kFastIcon, tr("Fast"), false);
    d.m_pSingleFrameBtn = makeButton("playback_pSingleFrameBtn", wide, kFrameIcon, tr("Single Frame"), false);
    d.m_pDigitalZoomBtn = makeButton("playback_pDigitalZoomBtn", wide, kZoomIcon, tr("Digital Zoom"), false);
    d.m_pTagBtn = makeButton("playback_pOpenTagBtn", small, kTagIcon, tr("Tag Control"), false);
    d.m_pSmartBtn = makeButton("playback_pOpenDynamicBtn", small, kSmartIcon, tr("Smart Search"), false);
    d.m_pBtnCapture = makeButton("playback_pBtnSnapshot", small, kSnapshotIcon, tr("Capture"), false);
    d.m_pBtnRecord = makeButton("playback_pBtnRecord", small, kRecordIcon, tr("Start Recording"), false);
    d.m_pBtnDownLoad = makeButton("playback_pBtnDownLoad", small, kDownLoadIcon, tr("Download"), false);
    d.m_pBtnVoice = makeButton("playback_pBtnVoice", small, kSoundClosedIcon, tr("Open Sound"), false);
    // Play is connected twice because OnPlay does not select the window itself, as OnPause, OnStop
    // and the speed commands do. Qt calls the slots in the order of connection, so the window is
    // selected before playback starts.
    connect(d.m_pPlayBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSelectedThis);
    connect(d.m_pPlayBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnPlay);
    connect(d.m_pPauseBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnPause);
    connect(d.m_pStopBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnStop);
    connect(d.m_pSlowBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSlowPlay);
    connect(d.m_pFastBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnFastPlay);
    connect(d.m_pSingleFrameBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnSingleFrame);
    connect(d.m_pDigitalZoomBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnDigitalZoom);
    connect(d.m_pTagBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenTag);
    connect(d.m_pSmartBtn, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenDynamic);
    connect(d.m_pBtnCapture, &QToolButton::clicked, this, &CPlaybackWnd::OnSnapshot);
    connect(d.m_pBtnRecord, &QToolButton::clicked, this, &CPlaybackWnd::OnRecord);
    connect(d.m_pBtnDownLoad, &QToolButton::clicked, this, &CPlaybackWnd::OnDownLoad);
    connect(d.m_pBtnVoice, &QToolButton::clicked, this, &CPlaybackWnd::OnOpenVoice);
    InitTags(d.m_pTagBtn, page);
    QList<QAbstractButton*> left{d.m_pPlayBtn, d.m_pPauseBtn,       d.m_pStopBtn,       d.m_pSlowBtn,
                                 d.m_pFastBtn, d.m_pSingleFrameBtn, d.m_pDigitalZoomBtn};
    QList<QWidget*> right{d.m_pTagBtn, d.m_pSmartBtn, d.m_pBtnCapture, d.m_pBtnRecord, d.m_pBtnDownLoad, d.m_pBtnVoice};
    BottomBanner()->AddButtons(left, right);
    BottomBanner()->LayoutAll();
    d.m_pPauseBtn->hide();
    MakeSmartMenu();
    connect(m_pVideoSurface, &QWidget::customContextMenuRequested, this, &CPlaybackWnd::OnRightMouseResponse);

    m_actions.Create(this);
    connect(m_actions.m_pActPlay, &QAction::triggered, this, &CPlaybackWnd::OnPlay);
    connect(m_actions.m_pActPause, &QAction::triggered, this, &CPlaybackWnd::OnPause);
    connect(m_actions.m_pActStop, &QAction::triggered, this, &CPlaybackWnd::OnStop);
    connect(m_actions.m_pActSlow, &QAction::triggered, this, &CPlaybackWnd::OnSlowPlay);
    connect(m_actions.m_pActFast, &QAction::triggered, this, &CPlaybackWnd::OnFastPlay);
    connect(m_actions.m_pActSingleFrame, &QAction::triggered, this, &CPlaybackWnd::OnSingleFrame);
    connect(m_actions.m_pActDigitalZoom, &QAction::triggered, this, &CPlaybackWnd::OnDigitalZoom);
    connect(m_actions.m_pActDownLoad, &QAction::triggered, this, &CPlaybackWnd::OnDownLoad);
    connect(m_actions.m_pActSnapshot, &QAction::triggered, this, &CPlaybackWnd::OnSnapshot);
    connect(m_actions.m_pActRecord, &QAction::triggered, this, &CPlaybackWnd::OnRecord);
    connect(m_actions.m_pActFish, &QAction::triggered, this, &CPlaybackWnd::OnFishEyeStart);
    connect(m_actions.m_pActVoice, &QAction::triggered, this, &CPlaybackWnd::OnOpenVoice);
    connect(m_actions.m_pActFullScreen, &QAction::triggered, this, [this] {
        // Raises the click of the page's full-screen button, so the action takes the same path as
        // a click there. Before the page has made that button the action does nothing.
        if (m_pPrivate->m_pWidgetPrivate != nullptr && m_pPrivate->m_pWidgetPrivate->m_pFullScreenBtn != nullptr)
        {
            emit m_pPrivate->m_pWidgetPrivate->m_pFullScreenBtn->clicked();
        }
    });

    m_controls = EmptyControls();
    // Created idle; ApplySurfaceEffects starts and stops it as the playback state asks.
    m_pOSDTimer = new QTimer(this);
    connect(m_pOSDTimer, &QTimer::timeout, this, &CPlaybackWnd::OnUpdateOSDTime);
    m_pVideoSurface->installEventFilter(this);
    // Always queued: a state notified inside a command given here is handled after the command.
    connect(this, &CPlaybackWnd::SignalPlaybackRemoteEvent, this, &CPlaybackWnd::OnPlaybackRemoteEvent,
            Qt::QueuedConnection);
    ShowControls();
}

CPlaybackWnd::~CPlaybackWnd()
{
    // Frees the private data only. The buttons it points to are children of this window, and Qt
    // deletes them afterwards.
    delete m_pPrivate;
}

QToolButton* CPlaybackWnd::Button(const char* objectName) const
{
    // findChild searches nested children too, so buttons are found wherever the bottom banner has
    // placed them. An unknown name gives null.
    return findChild<QToolButton*>(QString::fromLatin1(objectName));
}

// Sets the index that the page's maps, the playback object lookup and the emitted signals all use,
// then puts the matching label in the title and in the "title" property.
void CPlaybackWnd::SetId(unsigned int index)
{
    m_nIndex = index;
    CPlayerFrame::SetId(static_cast<int>(index));
    const QString label = QString::fromStdString(WindowLabel(tr("Window").toStdString(), index));
    setProperty("title", label);
    m_title.SetWindowLabel(label);
}

void CPlaybackWnd::setObjectName(const QString& name)
{
    QObject::setObjectName(name);
    SetBorderColor(0);
}

// Looks the playback object up on each call rather than keeping a pointer. The result is null
// without a page or when the page has none for this index, so callers test it every time.
Kestrel::CPlaybackRemote* CPlaybackWnd::Remote() const
{
    return m_pPrivate->m_pWidgetPrivate == nullptr ? nullptr
                                                   : m_pPrivate->m_pWidgetPrivate->Remote(static_cast<int>(m_nIndex));
}

bool CPlaybackWnd::IsOpen() const
{
    Kestrel::CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->IsPlaying();
}

QString CPlaybackWnd::CameraName() const
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return QString();
    }
    // Using a handle throws when its entry has gone. The name is then empty, and a notice built
    // from it is still shown.
    try
    {
        const CHandle<CStream> stream = remote->GetStream();
        return stream.IsEmpty() ? QString() : qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

// Gives the window a camera, or takes it away when the stream is empty. In both cases the time bar
// row is cleared, since its segments belong to the previous camera. With a camera the commands are
// opened and title and keys are read; without one the window falls back to its idle look. Nothing
// happens when the window has no playback object.
void CPlaybackWnd::SetStream(const CHandle<CStream>& stream)
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    remote->SetStream(stream);
    if (m_pPrivate->m_pWidgetPrivate->m_pTimeSlider != nullptr)
    {
        m_pPrivate->m_pWidgetPrivate->m_pTimeSlider->ClearTime(static_cast<int>(m_nIndex));
    }
    if (!stream.IsEmpty())
    {
        m_bShowBottom = true;
        // The download button and action are not part of the controls that ShowControls applies,
        // so they are switched directly here and in the empty case below.
        m_pPrivate->m_pBtnDownLoad->setEnabled(true);
        m_actions.m_pActDownLoad->setEnabled(true);
        m_controls.playActionEnabled = true;
        ShowControls();
        emit SignalPlayStateChanged(static_cast<int>(m_nIndex));
        try
        {
            // All values are read before the title or the keys are written. If the entry
            // disappears on the way, neither is changed, and names and keys still belong together.
            const Kestrel::tagGroupData group = stream->GetHostGroupData();
            const QString groupName = qKestrel::ConvertToUnicode(group.Name, false);
            const QString name = qKestrel::ConvertToUnicode(stream->GetName().c_str(), false);
            const int key = static_cast<int>(stream->GetLSH());
            m_title.SetCamera(groupName, name);
            m_camera.Set(key, static_cast<int>(group.LSH));
        }
        catch (const CHandleException&)
        {
            // The entry went while it was read: names and keys stay.
        }
        UpdateTagToolBar();
        m_title.UpdateTitleName();
        return;
    }
    m_pPrivate->m_pBtnDownLoad->setEnabled(false);
    m_actions.m_pActDownLoad->setEnabled(false);
    m_bShowBottom = false;
    m_controls.playActionEnabled = false;
    ShowControls();
    m_title.ClearCamera();
    m_camera.Clear();
    m_pPrivate->m_pTagBtn->setEnabled(false);
    ClearTagState();
    m_pVideoSurface->SetIdleBackground(true);
    m_pVideoSurface->update();
    m_title.UpdateTitleName();
}

// Brings the window back to having no camera. The open bar is set to 0 first, so that a later
// resize calls up neither bar again. A download dialog is stopped before it is hidden and reset,
// and the empty stream at the end clears title, controls and tags.
void CPlaybackWnd::Reset()
{
    m_pPrivate->m_pWidgetPrivate->m_mapOpenBar[static_cast<int>(m_nIndex)] = 0;
    HideEvent();
    if (m_pDownLoad != nullptr)
    {
        m_pDownLoad->OnStopDonload();
        m_pDownLoad->hide();
        m_pDownLoad->Reset();
    }
    DropEditTag();
    SetStream(CHandle<CStream>());
}

void CPlaybackWnd::SetScaleType(int type)
{
    m_nScaleType = type;
    SetViewWindowSize(width() - 2 * m_nLeftInset, height() - 2 * m_nTopInset - kTitleHeight);
}

void CPlaybackWnd::GetPlayState(QVector<bool>& flags) const
{
    // Appends to the caller's vector without clearing it, so a vector that is used again has to be
    // emptied first.
    for (bool flag : PlayStateFlags(m_controls))
    {
        flags.append(flag);
    }
}

QString CPlaybackWnd::TitleText() const
{
    return m_title.TitleText();
}

QString CPlaybackWnd::TimeText() const
{
    return m_title.TimeText();
}

QString CPlaybackWnd::SpeedText() const
{
    return m_title.SpeedText();
}

// Fetches the window's current state from the page, with the keys of its camera, and sends it out
// twice. The first signal reaches OnPlaybackRemoteEvent through the event queue; the second serves
// the download dialog once OnSetDownState has connected it.
void CPlaybackWnd::Update()
{
    if (m_pPrivate->m_pWidgetPrivate == nullptr)
    {
        return;
    }
    const qKestrel::CPlaybackRemoteEvent event = m_pPrivate->m_pWidgetPrivate->GetPlaybackRemoteEvent(
        static_cast<int>(m_nIndex), static_cast<unsigned>(m_camera.GroupLSH()),
        static_cast<unsigned>(m_camera.StreamLSH()));
    emit SignalPlaybackRemoteEvent(event);
    emit SignalPlaybackDownLoadEvent(event);
}

// Makes this the page's selected window. The page is updated before the signal, so receivers
// already read the new index there. The draw-area button and the tag tool bar are shared by all
// windows and are therefore set to this window's state. A click in the window already selected
// changes nothing.
void CPlaybackWnd::OnSelectedThis()
{
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    if (page == nullptr || static_cast<int>(m_nIndex) == page->m_nSelectWnd)
    {
        return;
    }
    page->SetSelectWnd(static_cast<int>(m_nIndex));
    emit SignalSelected(static_cast<int>(m_nIndex));
    SetModeLook(page->m_pBtnDrawArea, m_area.m_bDrawArea);
    UpdateTagToolBar();
}

void CPlaybackWnd::mousePressEvent(QMouseEvent* event)
{
    // Selection comes before the base class handles the press, so whatever the press sets off
    // finds this window selected.
    OnSelectedThis();
    CPlayerFrame::mousePressEvent(event);
}

// Starts playback in a closed window and returns an open one to normal play. The playback right is
// checked before either, and a missing right ends in a notice with the camera's name. Failures of
// the playback object are shown through the page by window index.
void CPlaybackWnd::OnPlay()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    if (!m_camera.Permitted(kRemotePlaybackRight))
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(
                CameraName() + QStringLiteral(" ") + tr("No remote playback privilege."), this, false);
        }
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    if (!IsOpen())
    {
        if (!remote->StartPlayback(GetPlayWndId(), 0))
        {
            // A failed start goes no further, so the speed of the synchronized group is not
            // touched.
            page->ShowErrorCode(static_cast<int>(m_nIndex));
        }
        else if (page->IsSyncPlayback() && m_nIndex <= 3)
        {
            // Synchronized playback covers windows 0 to 3. A window that joins takes over a speed
            // worked out from the group, so that it does not run apart from the others. Entries of
            // windows without a camera keep their default values.
            std::vector<KestrelPlayback::CSyncWindow> group(4);
            for (int w = 0; w < 4; ++w)
            {
                Kestrel::CPlaybackRemote* other = page->Remote(w);
                if (other != nullptr && !other->GetStream().IsEmpty())
                {
                    group[w] = {true, other->GetPlayer().GetSpeed()};
                }
            }
            remote->GetPlayer().SetSpeedTo(KestrelPlayback::AdoptedSpeed(group, static_cast<int>(m_nIndex)));
        }
    }
    else
    {
        // Under synchronization the whole group goes back to normal play, since changing one
        // window alone would break the common pace.
        const bool done = page->IsSyncPlayback() ? page->SyncNormal() : remote->Normal();
        if (!done)
        {
            page->ShowErrorCode(static_cast<int>(m_nIndex));
        }
    }
    // The vp property records the last command given to the window: 1 for play, 0 for pause, -1
    // for stop.
    setProperty("vp", 1);
}

void CPlaybackWnd::OnPause()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    // Set before the call so that the state event caused by the pause finds it. Context passes it
    // to ApplyState, which thereby knows a pause asked for by the user, and the event handler
    // clears it when the effects say so.
    m_bUserPause = true;
    const bool done = page->IsSyncPlayback() ? page->m_pSynPlayback->SyncPause(true) : remote->Pause(true);
    if (!done)
    {
        page->ShowErrorCode(static_cast<int>(m_nIndex));
    }
    setProperty("vp", 0);
}

void CPlaybackWnd::OnStop()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    // Stops this window alone, even under synchronization; the rest of the group is then put back
    // to normal play.
    remote->StopPlayback();
    if (m_pPrivate->m_pWidgetPrivate->IsSyncPlayback())
    {
        m_pPrivate->m_pWidgetPrivate->SyncNormal();
    }
    setProperty("vp", -1);
    m_title.ShowSpeed(QString());
    // The text is cleared in the controls as well as in the title. Otherwise the next ShowControls
    // would write the old speed back.
    m_controls.speedText.clear();
    m_controls.speedShown = true;
}

void CPlaybackWnd::OnFastPlay()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    // The speed text changes after a successful step; a refused one leaves the display as it is.
    // OnSlowPlay works the same way.
    if (page->IsSyncPlayback() ? page->m_pSynPlayback->SyncFast() : remote->Fast())
    {
        ShowSpeedText();
    }
}

void CPlaybackWnd::OnSlowPlay()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    if (page->IsSyncPlayback() ? page->m_pSynPlayback->SyncSlow() : remote->Slow())
    {
        ShowSpeedText();
    }
}

void CPlaybackWnd::OnSingleFrame()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    if (page->IsSyncPlayback())
    {
        page->m_pSynPlayback->SyncFrame();
    }
    else if (!remote->Frame())
    {
        page->ShowErrorCode(static_cast<int>(m_nIndex));
    }
}

// Gives the step and returns the speed read from the player afterwards. If the step was refused,
// the text is that of the unchanged speed; without a playback object it is empty.
QString CPlaybackWnd::OnSlowPlayRText()
{
    OnSlowPlay();
    return getFastText();
}

QString CPlaybackWnd::OnFastPlayRText()
{
    OnFastPlay();
    return getFastText();
}

QString CPlaybackWnd::getFastText()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return QString();
    }
    return QString::fromStdString(KestrelPlayback::SpeedText(remote->GetPlayer().GetSpeed()));
}

bool CPlaybackWnd::isPlayBack()
{
    return IsOpen();
}

int CPlaybackWnd::getMainPort()
{
    // Remote cannot be null in the first branch, because IsOpen has just tested it. A closed
    // window gives -1.
    return IsOpen() ? Remote()->getPort() : -1;
}

// Timer slot that follows the player: it watches the disk while a clip is recorded, sets the event
// buttons and moves time label and time bar. It leaves at once when the window has no playback
// object.
void CPlaybackWnd::OnUpdateOSDTime()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    Kestrel::CMixStreamPlayerEx& player = remote->GetPlayer();
    if (player.IsClipping())
    {
        // The disk is checked again on each tick, as it can fill up while the clip is written. The
        // result is kept in m_nClipSpaceError because the notice comes later, with the queued
        // state event, and would otherwise have lost the reason. 0 means there is room, and the
        // clip goes on.
        m_nClipSpaceError = static_cast<unsigned>(CheckVedioSpace(QString()));
        if (m_nClipSpaceError != 0)
        {
            // State 15 shows the kept error.
            player.StopClips();
        }
    }
    const long t = static_cast<long>(player.GetOSDTime());
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    // The previous and next event buttons belong to the page and exist once, so the selected
    // window alone sets them. Otherwise several playing windows would overwrite each other's
    // state.
    if (static_cast<int>(m_nIndex) == page->m_nSelectWnd)
    {
        if (page->m_pBtnPreviousEvent != nullptr)
        {
            page->m_pBtnPreviousEvent->setEnabled(remote->HasPrevSmartFile(t));
        }
        if (page->m_pBtnNextEvent != nullptr)
        {
            page->m_pBtnNextEvent->setEnabled(remote->HasNextSmartFile(t));
        }
    }
    // A negative value is not a time. Label and time bar then keep the last good position instead
    // of jumping to a date before 1970.
    if (t >= 0)
    {
        m_title.ShowTime(t);
        if (page->m_pPlayBackWidget != nullptr)
        {
            page->m_pPlayBackWidget->OnWindowPlayTime(static_cast<int>(m_nIndex), t);
        }
    }
}

QString CPlaybackWnd::getOSDText()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return QString();
    }
    const long t = static_cast<long>(remote->GetPlayer().GetOSDTime());
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Toggles the sound by the player's real state, not by the icon. Closing needs no error path here,
// while a failed opening is shown through the page.
void CPlaybackWnd::OnOpenVoice()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    if (remote->GetPlayer().GetPlayStream().IsSoundOpen())
    {
        remote->GetPlayer().GetPlayStream().CloseSound();
    }
    else if (!remote->OpenSound())
    {
        m_pPrivate->m_pWidgetPrivate->ShowErrorCode(static_cast<int>(m_nIndex));
    }
}

// Besides answering, this selects the window, so a caller that merely asks also moves the
// selection.
bool CPlaybackWnd::IsVoiceOpen()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    return remote != nullptr && remote->GetPlayer().GetPlayStream().IsSoundOpen();
}

void CPlaybackWnd::ChangeVolume(int volume)
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    // An unchanged volume is not sent again, so a slider that reports the value it was just set to
    // causes no further call.
    if (remote == nullptr || volume == remote->GetPlayer().GetPlayStream().GetVolume())
    {
        return;
    }
    // The value is narrowed to 16 bits without a sign, so callers must pass a volume within that
    // range.
    remote->SetVolume(static_cast<unsigned short>(volume));
}

// Opens the download dialog for the window's camera after checking the download right. The dialog
// is made on first use and kept, so its signal is connected once; title and file list are filled
// on each opening because the camera may have changed since.
void CPlaybackWnd::OnDownLoad()
{
    OnSelectedThis();
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr || remote->GetStream().IsEmpty())
    {
        return;
    }
    if (!m_camera.Permitted(kRemoteDownloadRight))
    {
        if (Facade() != nullptr)
        {
            Facade()->ShowInformationAtScreenRightBottom(
                CameraName() + QStringLiteral(" ") + tr("No remote download privilege."), this, false);
        }
        return;
    }
    if (m_pDownLoad == nullptr)
    {
        m_pDownLoad = new CPlaybackDownLoad(m_pPrivate->m_pWidgetPrivate, static_cast<int>(m_nIndex), this);
        connect(m_pDownLoad, &CPlaybackDownLoad::SignalBeginDownLoad, this, &CPlaybackWnd::OnSetDownState);
    }
    m_pDownLoad->SetDownLoadTitle(m_title.WindowCamera());
    m_pDownLoad->InitDownloadFiles();
    m_pDownLoad->show();
}

void CPlaybackWnd::OnSetDownState()
{
    if (m_pDownLoad == nullptr)
    {
        return;
    }
    // All receivers of the signal are dropped before connecting again. Without this, each further
    // download would add a connection and the dialog would handle one event several times. The new
    // connection is queued like the one of the window itself.
    disconnect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, nullptr, nullptr);
    connect(this, &CPlaybackWnd::SignalPlaybackDownLoadEvent, m_pDownLoad, &CPlaybackDownLoad::OnPlaybackRemoteEvent,
            Qt::QueuedConnection);
}

// Collects what ApplyState needs to know beyond the event itself, read at the moment the event is
// handled. The speed may be written while the tool bar is shown and playback runs, the same
// condition ShowSpeedText tests. The page must exist, as it is used without a test.
CStateContext CPlaybackWnd::Context() const
{
    CStateContext context;
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    context.syncOn = page->IsSyncPlayback();
    context.userPause = m_bUserPause;
    context.smartSupported = page->IsSupportSmart(static_cast<int>(m_nIndex));
    Kestrel::CPlaybackRemote* remote = Remote();
    context.speedWritable = m_bToolBarShown && remote != nullptr && remote->IsPlaying();
    context.speedStep = remote == nullptr ? 0 : remote->GetPlayer().GetSpeed();
    context.digitalZoom = m_area.m_bDigitalZoom;
    context.clipSpaceError = m_nClipSpaceError;
    return context;
}

// Carries out one state change. ApplyState first rewrites m_controls and returns the effects; page
// and surface follow, then ShowControls puts the controls on screen. Log and notice come next, and
// listeners are told last. A state that ApplyState does not handle ends here without any effect.
void CPlaybackWnd::OnPlaybackRemoteEvent(const qKestrel::CPlaybackRemoteEvent& event)
{
    const CStateEffects effects = ApplyState(event.m_uState, Context(), m_controls);
    if (!effects.handled)
    {
        return;
    }
    const auto index = static_cast<int>(m_nIndex);
    if (effects.emitPlay)
    {
        emit SignalPlay(index);
    }
    m_title.SetStateText(m_controls.synchronizing ? tr("Synchronizing") : QString());
    if (effects.clearUserPause)
    {
        m_bUserPause = false;
    }
    ApplyPageEffects(effects);
    ApplySurfaceEffects(effects);
    if (effects.addBusy)
    {
        // The stream is entered as busy by its handle, but taken out by the event's second value,
        // so the removal needs no live stream entry.
        Kestrel::COtherWorkState::AddStreamWorkState(event.m_hStream);
    }
    if (effects.removeBusy)
    {
        Kestrel::COtherWorkState::DelStreamWorkState(event.m_uSecondValue);
    }
    ShowControls();
    m_title.UpdateTitleName();

    m_camera.WriteStateLog(effects.logType, event);
    TellStateNotice(effects.notice, event);
    // Must stay behind TellStateNotice, which reads the kept error for its text. Cleared earlier,
    // the notice would look up error 0.
    if (effects.clearClipSpaceError)
    {
        m_nClipSpaceError = 0;
    }
    if (effects.registerDraw)
    {
        RegisterDrawCallback();
    }
    // Emitted last, so a receiver that calls GetPlayState reads the finished controls.
    if (effects.changed)
    {
        emit SignalPlayStateChanged(index);
    }
}

// Applies the effects that concern the page and the window's area. voiceEnable and voiceState have
// three settings: a negative value leaves the page alone, 1 switches on, and 0 switches off.
void CPlaybackWnd::ApplyPageEffects(const CStateEffects& effects)
{
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    if (effects.voiceEnable >= 0)
    {
        page->SetVoiceEnable(m_nIndex, effects.voiceEnable == 1);
    }
    if (effects.voiceState >= 0)
    {
        page->SetVoiceState(m_nIndex, effects.voiceState == 1);
    }
    if (effects.showVolume)
    {
        // The page's button is cast to the volume class first, and another kind of button is left
        // alone. The value shown comes from the application-wide sound control, not from this
        // window.
        if (auto* volume = qobject_cast<CVolumeButton*>(page->m_pVolumeBtn))
        {
            volume->SetVolumeValue(Kestrel::CSingleton<Kestrel::CSoundControler>::Instance()->GetVolume());
        }
    }
    if (effects.restoreZoom)
    {
        RestoreDigitalZoom();
    }
    if (effects.clearDrawArea)
    {
        m_area.m_bDrawArea = false;
        SetModeLook(page->m_pBtnDrawArea, false);
    }
    if (effects.clearSelection)
    {
        // Rectangle and whole-picture flag are both reset before Publish, so no half-cleared area
        // is handed on.
        m_area.ClearRect();
        m_area.m_bAllArea = false;
        m_area.Publish();
    }
    if (effects.hideDynamicFrame && page->m_pDynamicFrame != nullptr)
    {
        page->m_pDynamicFrame->hide();
    }
    if (effects.updateTagToolBar)
    {
        UpdateTagToolBar();
    }
}

// Switches the surface between the player and its idle background: 0 leaves the drawing to the
// player, 1 brings the background back and repaints, and other values change nothing. The time
// display's timer follows the controls.
void CPlaybackWnd::ApplySurfaceEffects(const CStateEffects& effects)
{
    if (effects.surfaceUpdates == 0)
    {
        // The player draws; the surface keeps its idle background off meanwhile.
        m_pVideoSurface->SetIdleBackground(false);
    }
    else if (effects.surfaceUpdates == 1)
    {
        m_pVideoSurface->SetIdleBackground(true);
        m_pVideoSurface->update();
    }
    // A running timer is not started again, because start would begin the 300 ms anew. With events
    // arriving faster than that, the timer would never fire.
    if (m_controls.osdRunning && !m_pOSDTimer->isActive())
    {
        m_pOSDTimer->start(kOsdMs);
    }
    else if (!m_controls.osdRunning)
    {
        m_pOSDTimer->stop();
    }
}

// Shows the message of a state change, where the state has one. The texts on playback begin with
// the window's label, since several windows may be playing at once.
void CPlaybackWnd::TellStateNotice(StateNotice notice, const qKestrel::CPlaybackRemoteEvent& event)
{
    if (Facade() == nullptr)
    {
        return;
    }
    switch (notice)
    {
        case StateNotice::PlaybackComplete:
            Facade()->ShowInformationAtScreenRightBottom(m_title.WindowLabel() + tr("Playback complete."), this, false);
            break;
        case StateNotice::NetworkException:
            Facade()->ShowInformationAtScreenRightBottom(
                m_title.WindowLabel() + tr("Network exception occurs during VOD, VOD is terminated."), this, false);
            break;
        case StateNotice::DecodeFailed:
            Facade()->ShowInformationAtScreenRightBottom(
                m_title.WindowLabel() + tr("The pictures of the video file cannot be decoded."), this, false);
            break;
        case StateNotice::ClipSaved:
        {
            // The path is a field of fixed size in the event, so its size goes along with the
            // conversion. An empty path shows nothing.
            const QString path =
                qKestrel::ConvertToUnicode(event.m_struClipData.FilePath, sizeof(event.m_struClipData.FilePath), false);
            if (!path.isEmpty())
            {
                Facade()->ShowInformationAtScreenRightBottom(path, this, true);
            }
            break;
        }
        case StateNotice::ClipSpaceError:
            // Reports the error that OnUpdateOSDTime kept when it stopped the clip. CheckClipSpace
            // below measures the disk anew instead and reports only when space is lacking.
            Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(m_nClipSpaceError),
                                                       this);
            break;
        case StateNotice::CheckClipSpace:
        {
            const int space = CheckVedioSpace(QString());
            if (space != 0)
            {
                Facade()->ShowInfoAtRightBottomANDAddEvent(
                    CErrorInfoMgr::Instance()->GetUiErrorInfo(static_cast<unsigned>(space)), this);
            }
            break;
        }
        case StateNotice::None:
            break;
    }
}

// Copies m_controls to the widgets and decides nothing itself, so it may be called as often as
// needed. Other methods change m_controls first and then call this; a widget changed directly
// would be overwritten at the next state event.
void CPlaybackWnd::ShowControls()
{
    const CPlaybackControls& c = m_controls;
    CPlaybackWndPrivate& d = *m_pPrivate;
    // Play and Pause share one place in the bar, so exactly one of them is shown.
    d.m_pPlayBtn->setVisible(c.playShown);
    d.m_pPauseBtn->setVisible(!c.playShown);
    d.m_pPlayBtn->setEnabled(c.playButtonEnabled);
    m_actions.m_pActPlay->setEnabled(c.playActionEnabled);
    m_actions.m_pActPause->setEnabled(c.pauseActionEnabled);
    // Button and action of each control, in the order of the Ctl indexes, because entry i is set
    // from c.enabled[i]. A new Ctl value needs its entry at the same position, or the loop would
    // switch the wrong control or read past the table. Null stands for a missing half: the
    // fish-eye command has no button and the smart search no action.
    const std::pair<QWidget*, QAction*> groups[] = {
        {d.m_pStopBtn, m_actions.m_pActStop},
        {d.m_pSingleFrameBtn, m_actions.m_pActSingleFrame},
        {d.m_pFastBtn, m_actions.m_pActFast},
        {d.m_pSlowBtn, m_actions.m_pActSlow},
        {d.m_pDigitalZoomBtn, m_actions.m_pActDigitalZoom},
        {m_pPrivate->m_pBtnCapture, m_actions.m_pActSnapshot},
        {m_pPrivate->m_pBtnRecord, m_actions.m_pActRecord},
        {m_pPrivate->m_pBtnVoice, m_actions.m_pActVoice},
        {nullptr, m_actions.m_pActFish},
        {d.m_pSmartBtn, nullptr},
    };
    m_pSmartMenu->setEnabled(c.enabled[CtlSmart]);
    for (int i = 0; i < CtlCount; ++i)
    {
        if (groups[i].first != nullptr)
        {
            groups[i].first->setEnabled(c.enabled[i]);
        }
        if (groups[i].second != nullptr)
        {
            groups[i].second->setEnabled(c.enabled[i]);
        }
    }
    // One text and one icon are chosen for button and action together, so both name the same next
    // step. While recording that is stopping, and the sound pair below follows the same rule.
    const QString recordText = c.recording ? tr("Stop Recording") : tr("Start Recording");
    const char* recordIcon = c.recording ? kRecordingIcon : kRecordIcon;
    m_pPrivate->m_pBtnRecord->setIcon(Icon(recordIcon));
    m_pPrivate->m_pBtnRecord->setToolTip(recordText);
    m_actions.m_pActRecord->setIcon(Icon(recordIcon));
    m_actions.m_pActRecord->setText(recordText);
    m_actions.m_pActRecord->setToolTip(recordText);
    const QString soundText = c.soundOpen ? tr("Close Sound") : tr("Open Sound");
    const char* soundIcon = c.soundOpen ? kSoundOpenIcon : kSoundClosedIcon;
    m_pPrivate->m_pBtnVoice->setIcon(Icon(soundIcon));
    m_pPrivate->m_pBtnVoice->setToolTip(soundText);
    m_actions.m_pActVoice->setIcon(Icon(soundIcon));
    m_actions.m_pActVoice->setText(soundText);
    m_actions.m_pActVoice->setToolTip(soundText);
    // The speed label is written only when the controls say so; otherwise the title keeps what it
    // shows. The same holds for the reset of the time below.
    if (c.speedShown)
    {
        m_title.ShowSpeed(QString::fromStdString(c.speedText));
    }
    if (c.timeReset)
    {
        m_title.ResetTime();
    }
}

// Shows the player's current speed while the tool bar is shown and playback runs. The text is
// stored in the controls too, so the next ShowControls repeats it rather than an older one.
void CPlaybackWnd::ShowSpeedText()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (!m_bToolBarShown || remote == nullptr || !remote->IsPlaying())
    {
        return;
    }
    m_controls.speedText = KestrelPlayback::SpeedText(remote->GetPlayer().GetSpeed());
    m_controls.speedShown = true;
    m_title.ShowSpeed(QString::fromStdString(m_controls.speedText));
}

// Brings the page's sound state and this window's tag state up to date from the playback object.
// Without one it does nothing, which is why SetStream clears the tag state itself when the camera
// is taken away.
void CPlaybackWnd::UpdateTagToolBar()
{
    Kestrel::CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    m_pPrivate->m_pWidgetPrivate->SetVoiceState(m_nIndex, remote->GetPlayer().GetPlayStream().IsSoundOpen());
    UpdateTagState(remote);
}

// Fits the video into the given area by the scale type and centres it below the title. An 800 x
// 450 picture in an area of 800 x 600 with insets of 2 goes to x = 0 + 2 and y = 75 + 2 + 18 = 95.
// The sizes passed in must already be without insets and title, as they are added here.
void CPlaybackWnd::SetViewWindowSize(int width, int height)
{
    const QSize video = qKestrel::ScaledVideoSize(m_nScaleType, width, height);
    m_pVideoSurface->resize(video);
    m_pVideoSurface->move((width - video.width()) / 2 + m_nLeftInset,
                          (height - video.height()) / 2 + m_nTopInset + kTitleHeight);
}

void CPlaybackWnd::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    const int m = m_nLeftInset;
    SetViewWindowSize(w - 2 * m, h - 2 * m - kTitleHeight);
    m_title.Layout(w, m, kTitleHeight);
    CPlayerFrame::resizeEvent(event);
    CPlayBackWidgetPrivate* page = m_pPrivate->m_pWidgetPrivate;
    // The smart frame and the tag tool bar are called up again for the selected window, so that
    // they can follow its new size. In m_mapOpenBar 1 stands for the smart frame and 2 for the tag
    // bar; 0 or a missing entry for neither.
    if (page != nullptr && static_cast<int>(m_nIndex) == page->m_nSelectWnd)
    {
        const int bar = page->m_mapOpenBar.value(static_cast<int>(m_nIndex), 0);
        if (bar == 1)
        {
            emit SignalShowDynamicFrame(static_cast<int>(m_nIndex));
        }
        else if (bar == 2)
        {
            emit SignalShowTagToolBar(static_cast<int>(m_nIndex));
        }
    }
}

// An ordinary method called by name; Qt's own handler is spelled showEvent. The flag must be set
// before ShowSpeedText, which returns without it, and the label is placed before it gets its text.
void CPlaybackWnd::ShowEvent()
{
    m_title.PlaceSpeed(width(), m_nLeftInset, kTitleHeight);
    m_bToolBarShown = true;
    ShowSpeedText();
}

void CPlaybackWnd::HideEvent()
{
    m_bToolBarShown = true;
    setCursor(Qt::ArrowCursor);
}

void CPlaybackWnd::paintEvent(QPaintEvent* event)
{
    // During playback the player is asked to draw its picture again, because a repaint of the
    // window may have covered it.
    if (Kestrel::CPlaybackRemote* remote = Remote(); remote != nullptr && remote->IsPlaying())
    {
        remote->RefreshPlay();
    }
    CPlayerFrame::paintEvent(event);
}

// Accepts a camera dragged from another widget of this program. The source is null when the drag
// comes from another application, and equals this when the window is dropped on itself; both are
// turned away.
bool CPlaybackWnd::AcceptsDrag(const QMimeData* data, QObject* source) const
{
    return source != nullptr && source != this && data != nullptr && data->hasFormat(QString::fromLatin1(kDragFormat));
}

void CPlaybackWnd::dragEnterEvent(QDragEnterEvent* event)
{
    if (AcceptsDrag(event->mimeData(), qKestrel::DragEventSource(event)))
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CPlaybackWnd::dragMoveEvent(QDragMoveEvent* event)
{
    // Moves are judged by the source alone; the data format is checked when the drag enters and
    // again at the drop.
    if (qKestrel::DragEventSource(event) != nullptr && qKestrel::DragEventSource(event) != this)
    {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void CPlaybackWnd::dropEvent(QDropEvent* event)
{
    // Tested again in full, since the drop is what starts a search. The dragged data itself is not
    // read: the signal names the target window, and its receiver finds out what was selected.
    if (!AcceptsDrag(event->mimeData(), qKestrel::DragEventSource(event)))
    {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalSearchSelected(static_cast<int>(m_nIndex));
}

void CPlaybackWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    CInterfaceSplitManager* split = m_pPrivate->m_pWidgetPrivate->m_pSplitManager;
    if (split != nullptr)
    {
        // A maximized window goes back to normal whether it plays or not, so it cannot get stuck
        // when playback ends. Enlarging needs an open playback, and a double click on an idle
        // window leaves the layout alone.
        if (split->Maximized(this))
        {
            split->ShowNormal();
        }
        else if (IsOpen())
        {
            split->ShowMaximized(this);
        }
    }
    CPlayerFrame::mouseDoubleClickEvent(event);
}
