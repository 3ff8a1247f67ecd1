/*
 * Runs one pane of the live view: it builds the surfaces, bar and speed label, commands the
 * camera's preview and keeps menus, notices and saved work state in line with it. Commands and
 * their effects take separate paths. StartPreview() and StopPreview() talk to the stream, and
 * UpdatePreviewState() later receives the resulting state from the event loop and hands it to
 * SetStartPreviewState() or SetStopPreivewState(). m_pCurrentFrame tells live from playback, and
 * m_uStopUserKey carries the stopping user from the command to the state. Pool, page, PTZ panel
 * and instant playback may each be null.
 */
#include "PreviewPlayWnd.h"

#include <QAction>
#include <QDateTime>
#include <QMenu>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "Device.h"
#include "ErrorInfoMgr.h"
#include "EventList.h"
#include "GroupMgr.h"
#include "MainViewBusiness.h"
#include "MainviewGroupView.h"
#include "OperationLog.h"
#include "OperationLogRow.h"
#include "PlaySurfaceGeometry.h"
#include "PlaybackRemote.h"
#include "PlayWndCameraFacts.h"
#include "PlayWrappers.h"
#include "PreviewCycle.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "TextConvert.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace {
// Stands both for "no camera key" and, in m_uStopUserKey, for "no user asked for the stop".
const unsigned kNoKey = static_cast<unsigned>(-1);
const int kPreviewRight = 1;
const int kPtzRight = 2;
const int kStopPreviewLog = 201;
const int kBarHeight = 27;

// A function-local static gives setter and getter one shared slot. It is null until
// SetPlayWndPool() is called, which is why the code below tests the pool before using it.
IPlayWndPool*& PoolSlot()
{
    static IPlayWndPool* pool = nullptr;
    return pool;
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

CPreviewWorkState& SavedPreviews()
{
    return CWorkStateMgr::Instance()->GetPreviewWorkState();
}

// The live view's tree asks whether a drag comes from a play window.
void RegisterPlayWindowTest()
{
    // The static's initialiser runs once, so the first window registers the test and later
    // constructors pass over it. qobject_cast gives null for a null or foreign object, and the
    // test then answers false.
    static const bool registered = [] {
        CMainviewGroupView::SetPlayWindowTest(
            [](const QObject* object) { return qobject_cast<const CPreviewPlayWnd*>(object) != nullptr; });
        return true;
    }();
    (void)registered;
}
}  // namespace

// The pool is kept as a plain pointer and never deleted here, so its owner has to pass null before
// destroying it.
void SetPlayWndPool(IPlayWndPool* pool)
{
    PoolSlot() = pool;
}

IPlayWndPool* GetPlayWndPool()
{
    return PoolSlot();
}

// Needs a panel whose PanelWidget() is not null. Giving up the control handle as well keeps a
// hidden panel from staying tied to a window's stream.
void IPtzPanel::ClosePanel()
{
    PanelWidget()->hide();
    SetControlHandle(nullptr);
}

// The order of the steps matters: InitUi() dereferences the menu entries, the bar, the label and
// the playback surface, so CreateMenu() and the creation of those widgets have to come before it.
CPreviewPlayWnd::CPreviewPlayWnd(int wndNo, QWidget* parent) : CBasePreviewPlayFrame(parent), m_nWndNo(wndNo)
{
    RegisterPlayWindowTest();
    m_pPreviewStream = m_pPreviewStreamMgr->GetPreviewStream();

    m_pStreamCycle = std::make_unique<CPreviewStreamCycle>();
    CreateMenu();
    setAcceptDrops(true);

    // Queued, so a state is handled from the event loop after the call that caused it has
    // returned. Code that starts or stops a preview therefore cannot count on updated buttons on
    // its next line.
    connect(m_pPreviewStreamMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this, &CPreviewPlayWnd::UpdatePreviewState,
            Qt::QueuedConnection);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &CPreviewPlayWnd::ShowMenu);
    // Without mouse tracking Qt sends move events only while a button is held. The surfaces cover
    // most of the pane and get the mouse first, so they need it switched on as well.
    setMouseTracking(true);

    m_pPreviewFrame = new CVideoSurface(this);
    m_pPreviewFrame->move(CPlayWndLayout::m_nMarginX, CPlayWndLayout::m_nMarginY);
    m_pPreviewFrame->setStyleSheet(QStringLiteral("border: none;"));
    // Mouse events over the picture go to the surface, not to this window; the filter lets the
    // window see them first.
    m_pPreviewFrame->installEventFilter(this);
    m_pPreviewFrame->setMouseTracking(true);
    m_hPreviewWnd = m_pPreviewFrame->Handle();

    m_pPlaybackFrame = new CVideoSurface(this);
    m_pPlaybackFrame->move(CPlayWndLayout::m_nMarginX, CPlayWndLayout::m_nMarginY);
    m_pPlaybackFrame->setStyleSheet(QStringLiteral("border: none;"));
    m_pPlaybackFrame->installEventFilter(this);
    m_pPreviewFrame->raise();
    m_pPlaybackFrame->setMouseTracking(true);
    m_pPlaybackFrame->hide();
    // GetWndState() compares against this pointer, so it has to change together with the surface
    // that is shown.
    m_pCurrentFrame = m_pPreviewFrame;

    // Qt::Dialog makes the label, and the bar below, top-level windows in spite of their parent.
    // They are placed in screen coordinates and have to be hidden by hand, but the parent still
    // deletes them.
    m_pSpeedLabel = new CSpeedLabel(this, Qt::Dialog | Qt::FramelessWindowHint);
    m_pSpeedLabel->setAlignment(Qt::AlignCenter);
    m_pSpeedLabel->setObjectName(QStringLiteral("m_pSpeedLabel"));
    m_pSpeedLabel->setStyleSheet(
        QStringLiteral("QLabel{background-color:rgb(0,0,0);color:rgb(255,255,255);font-size:14px;}"));
    m_pSpeedLabel->hide();

    m_pPlayBottom = new CPreviewPlayBottom(this);
    m_pPlayBottom->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_pPlayBottom->setStyleSheet(QStringLiteral("border: none;"));
    m_pPlayBottom->installEventFilter(this);
    m_pPlayBottom->setMouseTracking(true);
    m_pPlayBottom->hide();

    SetBorderColor(0);
    InitUi();
    // StrongFocus accepts focus by click and by Tab; the key handlers get nothing while the pane
    // has no focus.
    setFocusPolicy(Qt::StrongFocus);

    CPreviewPlayBottom* bar = m_pPlayBottom;
    connect(bar->preview_pBtnSnapshot, &QToolButton::clicked, this, &CPreviewPlayWnd::Snapshot);
    connect(bar->preview_pBtnRecord, &QToolButton::clicked, this, &CPreviewPlayWnd::LocalRecord);
    connect(bar->preview_pBtnPTZ, &QToolButton::clicked, this, &CPreviewPlayWnd::ShowPTZ);
    connect(bar->preview_pBtnZoom, &QToolButton::clicked, this, &CPreviewPlayWnd::EZoom);
    connect(bar->preview_pBtnStreamState, &QToolButton::clicked, this, &CPreviewPlayWnd::ShowStreamState);
    connect(bar->preview_pBtnStreamConfig, &QToolButton::clicked, this, &CPreviewPlayWnd::ShowStreamConfig);
    connect(bar->preview_pBtnStopPreview, &QToolButton::clicked, this, &CPreviewPlayWnd::StopPreviewSlot);
    connect(bar->preview_pBtnSwitchState, &QToolButton::clicked, this, &CPreviewPlayWnd::SwitchState);
    connect(bar->preview_pBtnVoiceCtrl, &QToolButton::clicked, this, &CPreviewPlayWnd::VoiceCtrl);
    connect(bar->preview_pBtnPlay, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackStartPlay);
    connect(bar->preview_pBtnStop, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackStopPlay);
    connect(bar->preview_pBtnFast, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackFast);
    connect(bar->preview_pBtnSlow, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackSlow);
    connect(bar->preview_pBtnSigeleFrame, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackFrame);
    connect(bar->preview_pBtnQuickTag, &QToolButton::clicked, this, &CPreviewPlayWnd::OnSlotQuickAddTag);
    connect(bar->preview_pBtnCustomTag, &QToolButton::clicked, this, &CPreviewPlayWnd::OnSlotCustomAddTag);
    connect(bar->preview_pBtnDownLoadTag, &QToolButton::clicked, this, &CPreviewPlayWnd::OnSlotDownLoadTag);
    connect(bar->preview_pBtnPlaybackRecord, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackRecord);
    connect(bar->preview_pBtnPlaybackVoice, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackVoiceCtrl);
    connect(bar->preview_pBtnPlaybackSnapshot, &QToolButton::clicked, this, &CPreviewPlayWnd::PlaybackSnapshot);
    connect(bar, &CPlayWndBottom::SignalWndClicked, this, &CPreviewPlayWnd::ChildWndClicked);

    // With the default connection type an emit from the window's own thread runs the slot at once,
    // and one from another thread is queued to it.
    connect(this, &CPreviewPlayWnd::SignalPreviewWndEnableUpdate, this, &CPreviewPlayWnd::OnPreviewWndEnableUpdate);
    connect(this, &CPreviewPlayWnd::SignalShowMessage, this, &CPreviewPlayWnd::OnShowMessage);
    connect(this, &CPreviewPlayWnd::SignalCloseDownload, this, &CPreviewPlayWnd::OnCloseDownload);
}

// The draw callback is taken off first, since the stream object is not deleted here and outlasts
// this call. Playback and cycle are then released by hand while the surfaces and the bar, which Qt
// deletes later as children, still exist.
CPreviewPlayWnd::~CPreviewPlayWnd()
{
    m_pPreviewStream->RegisterDrawFun(nullptr, 0);
    m_pInstantPlayback.reset();
    m_pStreamCycle.reset();
}

// A page that is not an IPlayWndPage, or a null one, leaves m_pMainView null and turns the page
// notifications off. m_pMainViewWidget clears itself when the page dies but m_pMainView does not,
// so pass null before the page is destroyed.
void CPreviewPlayWnd::SetMainviewWnd(QWidget* page)
{
    m_pMainViewWidget = page;
    m_pMainView = dynamic_cast<IPlayWndPage*>(page);
    if (m_pInstantPlayback)
    {
        m_pInstantPlayback->SetPage(page);
    }
}

// Takes ownership and destroys the playback held before. Both this method and SetMainviewWnd()
// hand the page on, so the two may be called in either order.
void CPreviewPlayWnd::SetInstantPlayback(std::unique_ptr<IInstantPlayback> playback)
{
    m_pInstantPlayback = std::move(playback);
    if (m_pInstantPlayback)
    {
        m_pInstantPlayback->SetPage(m_pMainViewWidget);
    }
}

// Without an instant playback the playback buttons and menu entries end here and do nothing.
void CPreviewPlayWnd::RunPlayback(IInstantPlayback::Action action)
{
    if (m_pInstantPlayback)
    {
        m_pInstantPlayback->Run(action);
    }
}

void CPreviewPlayWnd::OnCloseDownload()
{
    if (m_pInstantPlayback)
    {
        m_pInstantPlayback->OnCloseDownload();
    }
}

// Returns 1 while the playback surface is the current one and 0 for live. No separate flag is
// kept; PlayStateChanged() switches the result by moving m_pCurrentFrame.
int CPreviewPlayWnd::GetWndState() const
{
    return m_pCurrentFrame == m_pPlaybackFrame ? 1 : 0;
}

// Reads the stream's own flag, which can be ahead of the buttons because these wait for the queued
// state.
bool CPreviewPlayWnd::IsPreviewing() const
{
    return m_pPreviewStream != nullptr && m_pPreviewStream->m_bTakeStream.load();
}

bool CPreviewPlayWnd::IsLocalRecord() const
{
    return m_pPreviewStream != nullptr && m_pPreviewStream->m_record.m_bRecording.load();
}

// Answers for the surface now shown. A local recording that runs on behind the playback surface is
// not reported here; IsLocalRecord() tells about that one.
bool CPreviewPlayWnd::IsRecord()
{
    if (GetWndState() == 1)
    {
        return m_pInstantPlayback && m_pInstantPlayback->IsRecord();
    }
    return IsLocalRecord();
}

// The bar's button serves as the stored state: whatever enabled or disabled it last decides the
// answer for the page.
bool CPreviewPlayWnd::IsEnableSnapshot() const
{
    return GetWndState() == 1 ? m_pPlayBottom->preview_pBtnPlaybackSnapshot->isEnabled()
                              : m_pPlayBottom->preview_pBtnSnapshot->isEnabled();
}

bool CPreviewPlayWnd::IsEnableRecord() const
{
    return GetWndState() == 1 ? m_pPlayBottom->preview_pBtnPlaybackRecord->isEnabled()
                              : m_pPlayBottom->preview_pBtnRecord->isEnabled();
}

void CPreviewPlayWnd::SetScaleType(int scaleType)
{
    m_layout.SetScaleType(scaleType);
    LayoutSurfaces();
}

void CPreviewPlayWnd::SetPreviewWindowUpdateEnabled(bool enabled)
{
    emit SignalPreviewWndEnableUpdate(enabled ? 1 : 0);
}

// 1 means nothing is playing and the idle background may show; 0 means video is on.
// SetPreviewWindowUpdateEnabled() passes its bool on in the same sense.
void CPreviewPlayWnd::OnPreviewWndEnableUpdate(int enable)
{
    // The surface keeps drawing the picture; only its idle look goes while video plays.
    m_pPreviewFrame->SetIdleBackground(enable != 0);
}

void CPreviewPlayWnd::OnShowMessage(QString title, QString text)
{
    Q_UNUSED(title);
    qKestrel::AddToEventList(text, QDateTime::currentDateTime());
}

void CPreviewPlayWnd::paintEvent(QPaintEvent* event)
{
    if (m_pInstantPlayback && m_pInstantPlayback->Playback() != nullptr)
    {
        m_pInstantPlayback->Playback()->RefreshPlay();
    }
    m_pPreviewStream->RefreshPlay();
    CBasePreviewPlayFrame::paintEvent(event);
}

// Surfaces are children and use window coordinates, while bar and label go through mapToGlobal().
// With a window of 402 x 302 and margins of 1, the bar is 400 wide with its top at 302 - 1 - 1 -
// 27 = 273, and the label starts at x = 402 - 2 - 44 = 356.
void CPreviewPlayWnd::LayoutSurfaces()
{
    const QRect view = m_layout.Fit(size());
    m_pPreviewFrame->setGeometry(view);
    m_pPlaybackFrame->setGeometry(view);
    const int w = width();
    const int h = height();
    // A window narrower than its two margins would give a negative width, which Qt does not accept
    // as a fixed size: 1 - 2 = -1 becomes 0.
    m_pPlayBottom->setFixedSize(std::max(0, w - 2 * CPlayWndLayout::m_nMarginX), kBarHeight);
    m_pPlayBottom->move(
        mapToGlobal(QPoint(CPlayWndLayout::m_nMarginX, h - 1 - CPlayWndLayout::m_nMarginY - kBarHeight)));
    m_pSpeedLabel->setGeometry(
        QRect(mapToGlobal(QPoint(w - 2 * CPlayWndLayout::m_nMarginX - 44, CPlayWndLayout::m_nMarginY)), QSize(44, 28)));
}

void CPreviewPlayWnd::resizeEvent(QResizeEvent* event)
{
    CBasePreviewPlayFrame::resizeEvent(event);
    LayoutSurfaces();
}

// Hiding a widget hides its child widgets but not child windows, so bar and label would stay on
// the screen without this.
void CPreviewPlayWnd::hideEvent(QHideEvent* event)
{
    m_pPlayBottom->hide();
    m_pSpeedLabel->hide();
    CBasePreviewPlayFrame::hideEvent(event);
}

// The outermost pixel on each side counts as outside: in a window 402 wide, x from 1 to 400 is
// inside while 0 and 401 are not. Moving onto the bar also leaves the pane, since the bar is a
// window of its own, so the bar is asked before it is hidden.
bool CPreviewPlayWnd::HidesBarOnLeave(const QPoint& cursor) const
{
    const bool outside = cursor.x() < 1 || cursor.y() < 1 || cursor.x() >= width() - 1 || cursor.y() >= height() - 1;
    return outside && !m_pPlayBottom->IsMouseEnterExtend();
}

bool CPreviewPlayWnd::event(QEvent* event)
{
    // Qt also sends Leave when the mouse passes to a window lying over the pane, so the cursor's
    // present position decides and not the event alone.
    if (event->type() == QEvent::Leave && HidesBarOnLeave(mapFromGlobal(QCursor::pos())))
    {
        m_pPlayBottom->hide();
        m_pSpeedLabel->hide();
    }
    return CBasePreviewPlayFrame::event(event);
}

// ---- Selection ------------------------------------------------------------------------------

void CPreviewPlayWnd::SetBorderColor(int selected)
{
    // Values other than 0 and 1 change nothing. The style names the class so that the border stays
    // off the child widgets, and m_bSelected decides later which signals the state methods send.
    if (selected == 1)
    {
        m_bSelected = true;
        setStyleSheet(QStringLiteral("CPreviewPlayWnd{border: 1px solid yellow; background-color: rgb(77,82 ,86);}"));
    }
    else if (selected == 0)
    {
        m_bSelected = false;
        setStyleSheet(QStringLiteral("CPreviewPlayWnd{border: 1px solid black; background-color: rgb(77,82 ,86);}"));
    }
}

// Binds the PTZ panel to this window's stream before asking for the right, then reports the
// selection to the page. Without a page just the focus moves.
void CPreviewPlayWnd::SingleClick()
{
    if (m_pMainView != nullptr)
    {
        ConnectPtzControl(true);
        if (m_pPTZWnd != nullptr)
        {
            // The visibility doubles as the "tell" argument: a missing right is announced when the
            // user can see the panel and is passed over silently otherwise.
            const bool shown = m_pPTZWnd->PanelWidget() != nullptr && m_pPTZWnd->PanelWidget()->isVisible();
            m_pPTZWnd->SetEnableControl(VerifyPtzRight(shown));
        }
        m_pMainView->SetSelectedPlayWnd(this, false);
    }
    setFocus(Qt::OtherFocusReason);
}

// Binding always takes the panel over. Releasing is careful, as the panel may meanwhile serve
// another window: if it holds camera 5 and this window shows camera 7, it is left alone. It is let
// go when the keys match, when this window has no camera, or when reading a key throws.
void CPreviewPlayWnd::ConnectPtzControl(bool bind)
{
    if (m_pPTZWnd == nullptr)
    {
        return;
    }
    if (bind)
    {
        m_pPTZWnd->SetControlHandle(m_pPreviewStream);
        return;
    }
    const CHandle<CStream> panelCamera = m_pPTZWnd->GetStream();
    const CHandle<CStream>& ownCamera = m_pPreviewStream->GetStream();
    try
    {
        if (panelCamera.IsEmpty())
        {
            return;
        }
        if (ownCamera.IsEmpty() || panelCamera->GetLSH() == ownCamera->GetLSH())
        {
            m_pPTZWnd->SetControlHandle(nullptr);
        }
    }
    catch (const CHandleException&)
    {
        m_pPTZWnd->SetControlHandle(nullptr);
    }
}

// ---- Live preview ---------------------------------------------------------------------------

bool CPreviewPlayWnd::StartPreview(const CHandle<CStream>& camera)
{
    // A running preview ends before the login and the right are checked, so a refused start leaves
    // the pane without its former camera.
    if (IsPreviewing())
    {
        StopAllWhenStopPreview();
        // Noted before the stop is requested, because SetStopPreivewState() writes the log row
        // later, when the current user may be a different one.
        m_uStopUserKey = BusinessLog::CurrentUserLSH();
        m_pPreviewStream->StopPreview();
    }
    if (!Mainview_LoginDevice(camera, this))
    {
        // The pane says why it stays dark, as the event list does.
        QString device;
        const uint64_t error = PlayWndCamera::DeviceLoginError(camera, &device);
        // One 64-bit value carries two error numbers, the first in the upper half:
        // 0x0000000100000007 is passed on as 1 and 7. Zero means there is no login error to show.
        if (error != 0)
        {
            m_pPreviewFrame->SetNotice(
                device + QLatin1Char(' ') + QObject::tr("logins failed.") + QLatin1Char('\n') +
                CErrorInfoMgr::Instance()->GetLoginErrorInfo(static_cast<unsigned>(error >> 32),
                                                             static_cast<unsigned>(error & 0xFFFFFFFFu)));
        }
        return false;
    }
    CHandle<CStream> stream = camera;
    if (!g_VerifyPrivilege_NoInfo(static_cast<tagPermissionData::PermissionType>(kPreviewRight), stream))
    {
        const QString name = PlayWndCamera::Name(stream);
        // Tests for a null string, not an empty one: a camera without a name to give is passed
        // over, while an empty name still produces the message.
        if (!name.isNull())
        {
            emit SignalShowMessage(tr("Information"), name + QLatin1Char(' ') + tr("No preview privilege."));
        }
        return false;
    }
    // True reports that the start was accepted. Buttons, menus and saved state follow when
    // STATE_PREVIEW_STARTED arrives.
    return g_StartPreview(m_pPreviewStream, stream, m_hPreviewWnd, this);
}

// The side activities are ended even if no preview runs. The user is noted only when a stop really
// follows; otherwise the key would linger and be logged with a later stop.
void CPreviewPlayWnd::StopPreview()
{
    StopAllWhenStopPreview();
    if (IsPreviewing())
    {
        m_uStopUserKey = BusinessLog::CurrentUserLSH();
        m_pPreviewStream->StopPreview();
    }
}

// Ends what hangs on the preview before the stream itself is stopped: PTZ movement, remote
// playback, download, local recording and sound. Each is tested first, so the method can be called
// again without a preview.
void CPreviewPlayWnd::StopAllWhenStopPreview()
{
    if (m_pPTZWnd != nullptr && m_pPTZWnd->PanelWidget() != nullptr && m_pPTZWnd->PanelWidget()->isVisible())
    {
        // The movement is ended while the panel still has its control handle; the next call may
        // take that handle away.
        m_pPTZWnd->StopAutoPattern3DPos(false, false, true);
        ConnectPtzControl(false);
    }
    if (m_pInstantPlayback && m_pInstantPlayback->Playback() != nullptr)
    {
        g_StopRemotePlayback(m_pInstantPlayback->Playback());
    }
    emit SignalCloseDownload();
    if (m_pPreviewStream->m_record.m_bRecording.load())
    {
        m_pPreviewStream->m_record.StopRecord();
    }
    if (m_pPreviewStream->m_playStream.IsSoundOpen())
    {
        m_pPreviewStream->m_playStream.CloseSound();
    }
}

// ---- Preview states -------------------------------------------------------------------------

void CPreviewPlayWnd::UpdatePreviewState(CPreviewStream::StateType state, uint key)
{
    CHandle<CGroup> group;
    CHandle<CStream> camera;
    if (key != kNoKey)
    {
        CSingleton<CGroupMgr>::Instance()->FindGroupAndStream(group, camera, key);
    }
    IPlayWndPool* pool = GetPlayWndPool();
    switch (int(state))
    {
        case CObservablePreview::STATE_PREVIEW_STARTED:
        case CObservablePreview::STATE_PREVIEW_STOPPED:
        case CObservablePreview::STATE_STREAM_CONNECTED:
            m_pPreviewFrame->SetNotice(QString());
            break;
        case CObservablePreview::STATE_STREAM_FAILED:
        case CObservablePreview::STATE_STREAM_REFUSED:
        {
            // The reason under the notice, as the event list has it.
            const uint64_t error = PlayWndCamera::LossError(camera, *m_pPreviewStream);
            const QString reason = CErrorInfoMgr::Instance()->GetLoginErrorInfo(
                static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu));
            // The reason gets a line of its own under the notice and is left out, line break
            // included, when the error has no text.
            m_pPreviewFrame->SetNotice(tr("Get stream failed, begin reconnect.") +
                                       (reason.isEmpty() ? QString() : QLatin1Char('\n') + reason));
            break;
        }
        default:
            break;
    }
    switch (int(state))
    {
        case CObservablePreview::STATE_PREVIEW_STARTED:
            SetStartPreviewState(camera);
            break;
        case CObservablePreview::STATE_PREVIEW_STOPPED:
            SetStopPreivewState(camera, key);
            break;
        case CObservablePreview::STATE_RECORD_STARTED:
        case CObservablePreview::STATE_RECORD_STOPPED:
        {
            const bool recording = int(state) == CObservablePreview::STATE_RECORD_STARTED;
            m_pSpeedLabel->hide();
            // The bar follows the reported state and not the click, so a recording that ends by
            // itself also resets the button.
            m_pPlayBottom->ApplyLocalRecording(recording);
            if (pool != nullptr)
            {
                pool->SetStreamRecordState(recording, key);
            }
            break;
        }
        case CObservablePreview::STATE_CLIP_REGISTERED:
            SetPreviewRecordFinishFile();
            break;
        case CObservablePreview::STATE_DISK_FULL:
            Facade()->ShowInformationAtScreenRightBottom(tr("The disk free space is not enough for recording."), this);
            break;
        case CObservablePreview::STATE_STREAM_CONNECTED:
        {
            const QString name = PlayWndCamera::Name(camera);
            if (!name.isNull())
            {
                Facade()->ShowInfoAtRightBottomANDAddEvent(name + QLatin1Char(' ') + tr("Reconnect successful."), this);
            }
            break;
        }
        case CObservablePreview::STATE_STREAM_FAILED:
        case CObservablePreview::STATE_STREAM_REFUSED:
        {
            const QString name = PlayWndCamera::Name(camera);
            if (!name.isNull())
            {
                const uint64_t error = PlayWndCamera::LossError(camera, *m_pPreviewStream);
                Facade()->ShowLoginErrorInfo(static_cast<unsigned>(error >> 32),
                                             static_cast<unsigned>(error & 0xFFFFFFFFu), name,
                                             tr("Get stream failed, begin reconnect."), this);
            }
            break;
        }
        case CObservablePreview::STATE_SOUND_OPENED:
        case CObservablePreview::STATE_SOUND_CLOSED:
        {
            const bool open = int(state) == CObservablePreview::STATE_SOUND_OPENED;
            m_pPlayBottom->ApplySoundOpen(open);
            m_menus.actSound->setIcon(
                CPlayWndMenus::MenuIcon(open ? QStringLiteral(":/images/public/Volume/OpenSound.png")
                                             : QStringLiteral(":/images/public/Volume/CloseSound.png")));
            // The text names what the next click will do, while the icon shows how the sound is
            // now: with the sound open the entry reads "Close Sound".
            m_menus.actSound->setText(open ? tr("Close Sound") : tr("Open Sound"));
            break;
        }
        default:
            break;
    }
    if (m_pMainView != nullptr)
    {
        m_pMainView->UpdateBottomState();
    }
}

void CPreviewPlayWnd::SetLiveEntriesEnabled(bool enabled)
{
    for (QAction* action :
         {m_menus.actRecord, m_menus.actSnapshot, m_menus.actPTZ, m_menus.actZoom, m_menus.actCameraState,
          m_menus.actSyncTime, m_menus.actCameraConfig, m_menus.actPlayback, m_menus.actSound, m_menus.actStopPreview})
    {
        action->setEnabled(enabled);
    }
    // Looked up by object name, so a menu without this entry is accepted. It also stays disabled
    // as long as no fisheye dialog maker is registered.
    if (QAction* fishEye = findChild<QAction*>(QStringLiteral("actFishEye")))
    {
        fishEye->setEnabled(enabled && HasFishEyeDialogMaker());
    }
    // Has to come after the loop, which has just enabled the PTZ entry regardless of whether there
    // is a panel.
    DisableMissingPtzPanel();
}

bool CPreviewPlayWnd::HasPtzPanel() const
{
    return m_pPTZWnd != nullptr && m_pPTZWnd->PanelWidget() != nullptr;
}

// Takes away and never gives back, so callers enable the PTZ entry first and call this afterwards.
void CPreviewPlayWnd::DisableMissingPtzPanel()
{
    if (!HasPtzPanel())
    {
        m_menus.actPTZ->setEnabled(false);
        m_pPlayBottom->preview_pBtnPTZ->setEnabled(false);
    }
}

void CPreviewPlayWnd::SetStartPreviewState(const CHandle<CStream>& camera)
{
    IPlayWndPool* pool = GetPlayWndPool();
    // A camera that the pool no longer finds in the tree may have been removed while the state was
    // waiting in the queue; the start is then ignored. Without a pool the tree is not asked.
    if (camera.IsEmpty() || (pool != nullptr && pool->GetStreamItem(camera) == nullptr))
    {
        return;
    }
    unsigned key = kNoKey;
    try
    {
        key = camera->GetLSH();
    }
    catch (const CHandleException&)
    {
        return;
    }
    // Everything is enabled first and then cut down by channel type and cycle. In the reverse
    // order this call would switch the filtered entries on again.
    SetLiveEntriesEnabled(true);
    m_pPlayBottom->ApplyPreviewStarted(true);
    FilterFunctionByChannelType(camera);
    emit SignalPreviewWndEnableUpdate(0);
    // During the page's multi-window cycle the single window offers no stop of its own.
    if (m_pMainView != nullptr && m_pMainView->IsMultiCyclePreview())
    {
        m_menus.actStopPreview->setEnabled(false);
        m_pPlayBottom->ApplyPreviewStarted(false);
    }
    emit PreviewStartSig(key);
    if (m_pMainView != nullptr && pool != nullptr)
    {
        pool->UpdateStreamIcon(camera);
    }
    if (m_bSelected)
    {
        emit SignalStartCheckRemoteFile();
    }
    if (m_pPTZWnd != nullptr)
    {
        // The panel is bound to the stream if it already controls it, or if the page that shows
        // the PTZ panel is the one this window belongs to. Other windows leave the panel as it is.
        const bool ptzPage =
            pool != nullptr && m_pMainViewWidget != nullptr && pool->GetShowPtzMainView() == m_pMainViewWidget.data();
        if (m_pPTZWnd->GetControlHandle() == m_pPreviewStream || ptzPage)
        {
            ConnectPtzControl(true);
        }
    }
    // Deleting before adding replaces the camera's entry, so that it names the window used last.
    // Once the pool reports the state as saved, the list is left untouched.
    if (pool == nullptr || !pool->IsStateSaved())
    {
        SavedPreviews().DelStreamPreview(key);
        SavedPreviews().AddStreamPreview(camera, m_nWndNo);
    }
}

// Also works with an empty camera: the log row and the tree icon are skipped, but bar, menus,
// signals and surfaces are still reset.
void CPreviewPlayWnd::SetStopPreivewState(const CHandle<CStream>& camera, unsigned int key)
{
    IPlayWndPool* pool = GetPlayWndPool();
    const bool treeItem = !camera.IsEmpty() && pool != nullptr && pool->GetStreamItem(camera) != nullptr;
    SetLiveEntriesEnabled(false);
    m_pPlayBottom->ApplyPreviewStopped();
    if (m_pInstantPlayback)
    {
        m_pInstantPlayback->OnPreviewStopped();
    }
    // The stop is told after it ended: the row names the user who asked for it, who may since have
    // switched to another.
    const unsigned stopUser = m_uStopUserKey;
    // Cleared as soon as it is read, so that a later stop coming from the stream itself is not
    // logged under this user.
    m_uStopUserKey = kNoKey;
    if (!camera.IsEmpty())
    {
        CHandle<CStream> stream = camera;
        g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(kStopPreviewLog), stream, stopUser);
    }
    const bool playback = GetWndState() == 1;
    if (playback)
    {
        m_pPlayBottom->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    }
    m_pPlayBottom->hide();
    m_pSpeedLabel->hide();
    // A window in the page's cycle gets its next camera shortly, so the idle background is not
    // brought back in between.
    if (pool == nullptr || !pool->IsPlayWndInCyclePreview(m_nWndNo))
    {
        emit SignalPreviewWndEnableUpdate(1);
    }
    if (playback)
    {
        // Returns to the live surface, which also stops the remote playback and its download.
        PlayStateChanged(CPreviewPlayBottom::StatePreview);
    }
    emit PreviewStopSig(key);
    update();
    if (m_pPTZWnd != nullptr && m_pPTZWnd->GetControlHandle() == m_pPreviewStream)
    {
        ConnectPtzControl(false);
    }
    SetPTZOpen(false);
    SetZoomOpen(false);
    if (m_pMainView != nullptr && treeItem)
    {
        // treeItem can be true only with a non-null pool, so the pool is not tested again.
        pool->UpdateStreamIcon(camera);
    }
    if (m_bSelected)
    {
        emit SignalResetCalenderStatus();
    }
    // The saved entry stays if the pool still shows the same camera in a window, or if the state
    // has already been saved and must survive the stops that follow.
    if (key != kNoKey && (pool == nullptr || (!pool->IsStreamPreview(key) && !pool->IsStateSaved())))
    {
        SavedPreviews().DelStreamPreview(key);
    }
}

// Puts the pane into the state it has without a camera. The surfaces, the bar and the menu entries
// have to exist by then.
void CPreviewPlayWnd::InitUi()
{
    SetLiveEntriesEnabled(false);
    m_pPlayBottom->ApplyInitUi();
    m_pSpeedLabel->hide();
    emit SignalPreviewWndEnableUpdate(1);
    if (GetWndState() == 1)
    {
        PlayStateChanged(CPreviewPlayBottom::StatePreview);
    }
    SetPTZOpen(false);
    if (m_bSelected)
    {
        emit SignalResetCalenderStatus();
    }
    m_menus.actPbStart->setIcon(CPlayWndMenus::MenuIcon(QStringLiteral(":/images/MainView/PlayBack/play.png")));
    m_menus.actPbStart->setText(tr("Play"));
    // The Play entry is not in this list: its icon and text are reset above, but whether it is
    // enabled is left as it was.
    for (QAction* action :
         {m_menus.actPbStop, m_menus.actPbFast, m_menus.actPbSlow, m_menus.actPbFrame, m_menus.actPbSound,
          m_menus.actPbRecord, m_menus.actPbSnapshot, m_menus.actQuickTag, m_menus.actCustomTag})
    {
        action->setEnabled(false);
    }
    m_pPlaybackFrame->SetIdleBackground(true);
}

// A zero channel loses snapshot, PTZ, camera state, playback and sound, and keeps the remaining
// live entries. For other channels the same five are switched on, so call this for a started
// preview only.
void CPreviewPlayWnd::FilterFunctionByChannelType(const CHandle<CStream>& camera)
{
    const bool zero = StreamIsZeroChannel(camera);
    m_pPlayBottom->ApplyChannelType(zero);
    for (QAction* action :
         {m_menus.actSnapshot, m_menus.actPTZ, m_menus.actCameraState, m_menus.actPlayback, m_menus.actSound})
    {
        action->setEnabled(!zero);
    }
    // The loop has just enabled PTZ for a normal channel, so a missing panel has to be applied
    // again.
    DisableMissingPtzPanel();
}

// Switching to playback leaves the live preview running and merely stops its display, so coming
// back needs no new start. Switching to live ends the remote playback. Any other state returns
// without touching the surfaces.
void CPreviewPlayWnd::PlayStateChanged(CPreviewPlayBottom::State state)
{
    if (state == CPreviewPlayBottom::StatePlayback)
    {
        m_pPreviewStream->Display(false);
        m_pPreviewFrame->hide();
        m_pPlaybackFrame->show();
        m_pCurrentFrame = m_pPlaybackFrame;
        emit SwitchToPlayBack();
    }
    else if (state == CPreviewPlayBottom::StatePreview)
    {
        m_pPreviewStream->Display(true);
        if (m_pInstantPlayback && m_pInstantPlayback->Playback() != nullptr)
        {
            g_StopRemotePlayback(m_pInstantPlayback->Playback());
            m_pInstantPlayback->Playback()->StopDownload();
        }
        m_pPlaybackFrame->hide();
        m_pPreviewFrame->show();
        m_pCurrentFrame = m_pPreviewFrame;
    }
    else
    {
        return;
    }
    if (m_bSelected && m_pMainView != nullptr)
    {
        // Comes after m_pCurrentFrame has changed, so a page that asks GetWndState() from here
        // gets the new answer.
        m_pMainView->SetSelectedPlayWnd(this, true);
    }
}

// ---- Single-window cycle --------------------------------------------------------------------

bool CPreviewPlayWnd::StartMultiStreamPreview(const std::vector<CHandle<CStream>>& cameras, int dwell)
{
    if (dwell < 0 || !m_pStreamCycle->SetParams({m_hPreviewWnd}, {m_pPreviewStream}, cameras, unsigned(dwell)))
    {
        return false;
    }
    return m_pStreamCycle->StartCycle();
}

// The right is checked first, with this window as the place for any message. An empty group, or a
// handle that throws while its cameras are read, gives false and starts no cycle.
bool CPreviewPlayWnd::StartGroupCyclePreview(CHandle<CGroup> group, int dwell)
{
    if (!g_VerifyPrivilege_GroupPreview(group, this))
    {
        return false;
    }
    std::vector<CHandle<CStream>> cameras;
    try
    {
        if (group.IsEmpty())
        {
            return false;
        }
        group->GetAllStreams(cameras);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return StartMultiStreamPreview(cameras, dwell);
}

bool CPreviewPlayWnd::IsSingalCyclePreview() const
{
    return m_pStreamCycle->IsRunning();
}

void CPreviewPlayWnd::StopCyclePreview()
{
    // Without a running cycle nothing happens; otherwise the idle background would be switched on
    // behind an ordinary preview.
    if (IsSingalCyclePreview())
    {
        m_pStreamCycle->StopCycle();
        emit SignalPreviewWndEnableUpdate(1);
    }
}

bool CPreviewPlayWnd::IsStreamSingalCyclePreview(const CHandle<CStream>& camera)
{
    return IsSingalCyclePreview() && m_pStreamCycle->IsStreamInCycle(camera);
}

bool CPreviewPlayWnd::PrevCycle()
{
    // The order of the test matters for the result: with no cycle running the step is not tried
    // and the answer is false.
    return IsSingalCyclePreview() && m_pStreamCycle->PrevCycle();
}

bool CPreviewPlayWnd::NextCycle()
{
    return IsSingalCyclePreview() && m_pStreamCycle->NextCycle();
}

// Takes the group of the first camera in the list, so a cycle over cameras from several groups is
// reported under that one group. -1 covers no running cycle, an empty list, an empty first handle
// and a handle that throws.
int CPreviewPlayWnd::GetCycleGroupLsh()
{
    if (!IsSingalCyclePreview())
    {
        return -1;
    }
    const std::vector<CHandle<CStream>> cameras = m_pStreamCycle->GetAllStreams();
    try
    {
        if (cameras.empty() || cameras.front().IsEmpty())
        {
            return -1;
        }
        return int(cameras.front()->GetHostGroupData().LSH);
    }
    catch (const CHandleException&)
    {
        return -1;
    }
}
