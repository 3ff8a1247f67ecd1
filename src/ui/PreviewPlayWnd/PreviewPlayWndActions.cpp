// The play window's actions: recording, snapshot, sound, voice talk, time, camera state and
// settings, PTZ panel, digital zoom, stop, full screen and fisheye expansion.
#include <QAction>
#include <QDialog>
#include <QToolButton>

#include <cstring>
#include <string>

#include "BaseFrame.h"
#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "LogService.h"
#include "MainViewBusiness.h"
#include "OperationLog.h"
#include "PageShell.h"
#include "PlayWrappers.h"
#include "PlaybackRemote.h"
#include "PlayWndCameraFacts.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "Singleton.h"
#include "SoundControler.h"
#include "StreamLookup.h"
#include "TextConvert.h"
#include "WarningDlg.h"

using namespace Kestrel;

namespace {
// Runs the toolbar and menu actions of one play window against its live stream, its instant
// playback or its main view. An action usually calls SingleClick(), checks that the window
// previews and that the user holds the right, then acts and shows the failure text. GetWndState()
// equal to 1 sends recording, snapshot and sound to the instant playback instead of
// m_pPreviewStream. Digital zoom and PTZ share m_bZoomOpen, the bottom bar and the cursor, so both
// go through the setters here. The fisheye dialog comes from a maker that has to be registered
// before OnFishEyeStart() can open anything.
const int kPtzRight = 2;
const int kRecordRight = 4;
const int kConfigRight = 5;
const int kTalkRight = 10;
const int kStartTalkLog = 400;
const int kStopTalkLog = 401;
const int kStreamConfigPage = 13;

// Returns the singleton pointer as it stands and creates nothing, so the manager must exist before
// an action has a message to show.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

tagPermissionData::PermissionType Right(int number)
{
    return static_cast<tagPermissionData::PermissionType>(number);
}

// The function-local static is built on first use, so a maker can be registered even during static
// initialisation. The setter, the test, the factory function and OnFishEyeStart() all share this
// one slot.
FishEyeDialogMaker& FishEyeMakerSlot()
{
    static FishEyeDialogMaker maker;
    return maker;
}
}  // namespace

void SetFishEyeDialogMaker(FishEyeDialogMaker maker)
{
    FishEyeMakerSlot() = std::move(maker);
}

// Lets a caller find out whether expansion is possible without building a dialog.
bool HasFishEyeDialogMaker()
{
    return bool(FishEyeMakerSlot());
}

// The caller owns the result and must test it: it is null without a maker, and also when the maker
// itself returns null.
std::unique_ptr<IFishEyeDialog> MakeFishEyeDialog(QWidget* parent, bool playback)
{
    const FishEyeDialogMaker& maker = FishEyeMakerSlot();
    return maker ? maker(parent, playback) : nullptr;
}

// ---- Local recording ------------------------------------------------------------------------

int CPreviewPlayWnd::LocalRecord()
{
    // Toggles recording of the live stream. The result is 0 when a start fails and 1 otherwise,
    // including when the user declines to replace a running recording.
    SingleClick();
    if (!m_pPreviewStream->m_record.m_bRecording.load())
    {
        return UiStartLocalRecord(GetHStream()) ? 1 : 0;
    }
    if (IsPreviewing())
    {
        m_pPreviewStream->m_record.StopRecord();
        emit LocalRecordSignal();
    }
    return 1;
}

// Checks run from cheap to intrusive: preview, right, conflict with another recording, start. A
// window that does not preview fails silently, while a missing right or a failed start is told to
// the user.
bool CPreviewPlayWnd::UiStartLocalRecord(const CHandle<CStream>& camera)
{
    if (!IsPreviewing())
    {
        return false;
    }
    if (!g_VerifyPrivilege(Right(kRecordRight), m_pPreviewStream->GetStream(), this,
                           qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return false;
    }
    IPlayWndPool* pool = GetPlayWndPool();
    // The pool is asked about the camera, not about this window, because the same camera may
    // already be recorded elsewhere in the pool.
    if (pool != nullptr && pool->IsStreamRecord(camera))
    {
        const int answer = CWarningDlg::CheckMessageInfo(
            tr("Start Record"),
            tr("This camera is recording, continue will stop recording first. Are you sure you want to continue?"),
            this);
        if (answer != 1)
        {
            // Declining is the user's choice and not an error, so it reports true and no failure
            // text appears.
            return true;
        }
        // The other recording has to end before StartRecord() below, as the question promised.
        pool->StopStreamRecord(camera);
    }
    if (m_pPreviewStream->StartRecord())
    {
        emit LocalRecordSignal();
        return true;
    }
    Facade()->ShowLastErrorInfo(m_pPreviewStream, PlayWndCamera::Name(GetHStream()), tr("start recording failed."),
                                this);
    return false;
}

// Does not look at m_bRecording: a previewing window emits the signal and returns true whether or
// not a recording was running, so receivers must accept a repeated signal.
bool CPreviewPlayWnd::StopLocalRecord()
{
    if (!IsPreviewing())
    {
        return false;
    }
    m_pPreviewStream->m_record.StopRecord();
    emit LocalRecordSignal();
    return true;
}

void CPreviewPlayWnd::Record()
{
    if (GetWndState() == 1)
    {
        PlaybackRecord();
    }
    else
    {
        LocalRecord();
    }
}

// ---- Snapshot -------------------------------------------------------------------------------

void CPreviewPlayWnd::Snapshot()
{
    SingleClick();
    if (!IsPreviewing())
    {
        return;
    }
    // Handed to the snapshot call and then to the main view, so it is used only after saved has
    // become true.
    QString path;
    bool saved = false;
    if (GetWndState() == 1)
    {
        // Both the playback holder and the playback inside it may be missing. In that case saved
        // stays false and the action ends without a message.
        CPlaybackRemote* playback = m_pInstantPlayback ? m_pInstantPlayback->Playback() : nullptr;
        saved = playback != nullptr && g_RemotePlayback_Snapshot(playback, path, this);
    }
    else
    {
        saved = MainView_Snapshot(m_pPreviewStream, path, this);
    }
    if (saved && m_pMainView != nullptr)
    {
        m_pMainView->ShowSnapshotWnd(path);
    }
}

// ---- Sound ----------------------------------------------------------------------------------

bool CPreviewPlayWnd::HasCameraRight(int right)
{
    // The silent counterpart of the checks in the actions: it shows no notice, so it suits
    // deciding whether something is enabled. An empty camera counts as having no right.
    CHandle<CStream> camera = GetHStream();
    if (camera.IsEmpty())
    {
        return false;
    }
    return g_VerifyPrivilege_NoInfo(static_cast<tagPermissionData::PermissionType>(right), camera);
}

// Asks the same source that OpenVoice() and CloseVoice() would act on, so the answer follows the
// window when it switches between live view and playback.
bool CPreviewPlayWnd::IsOpenVoice()
{
    if (!IsPreviewing())
    {
        return false;
    }
    if (GetWndState() == 1)
    {
        return m_pInstantPlayback && m_pInstantPlayback->IsSoundOpen();
    }
    return m_pPreviewStream->m_playStream.IsSoundOpen();
}

// Returns true once sound is open. A missing playback gives false without a message, whereas a
// failed OpenSound() is shown together with the camera name.
bool CPreviewPlayWnd::OpenVoice()
{
    if (GetWndState() == 1)
    {
        CPlaybackRemote* playback = m_pInstantPlayback ? m_pInstantPlayback->Playback() : nullptr;
        if (playback == nullptr)
        {
            return false;
        }
        if (playback->OpenSound())
        {
            return true;
        }
        Facade()->ShowLastErrorInfo(playback, PlayWndCamera::Name(GetHStream()), tr("Open sound failed."), this);
        return false;
    }
    if (m_pPreviewStream->m_playStream.OpenSound())
    {
        return true;
    }
    Facade()->ShowLastErrorInfo(&m_pPreviewStream->m_playStream, PlayWndCamera::Name(GetHStream()),
                                tr("Open sound failed."), this);
    return false;
}

bool CPreviewPlayWnd::CloseVoice()
{
    if (GetWndState() == 1)
    {
        return m_pInstantPlayback && m_pInstantPlayback->CloseSound();
    }
    return m_pPreviewStream->m_playStream.CloseSound();
}

void CPreviewPlayWnd::SetVolume(unsigned short volume)
{
    if (GetWndState() == 1)
    {
        CPlaybackRemote* playback = m_pInstantPlayback ? m_pInstantPlayback->Playback() : nullptr;
        if (playback != nullptr)
        {
            playback->SetVolume(volume);
        }
        return;
    }
    m_pPreviewStream->m_playStream.SetVolume(volume);
}

// Reads the volume from the shared sound controller and not from this window's stream, so it need
// not equal the last value given to SetVolume() here.
unsigned short CPreviewPlayWnd::GetVolume() const
{
    return CSoundControler::Instance()->GetVolume();
}

void CPreviewPlayWnd::VoiceCtrl()
{
    // Acts on the live stream directly, without the GetWndState() choice that OpenVoice() and
    // CloseVoice() make.
    QToolButton* button = m_pPlayBottom->preview_pBtnVoiceCtrl;
    if (m_pPreviewStream->m_playStream.IsSoundOpen())
    {
        m_pPreviewStream->m_playStream.CloseSound();
        button->setProperty("vp", true);
    }
    else
    {
        if (!m_pPreviewStream->m_playStream.OpenSound())
        {
            Facade()->ShowLastErrorInfo(&m_pPreviewStream->m_playStream, PlayWndCamera::Name(GetHStream()),
                                        tr("Open sound failed."), this);
        }
        button->setProperty("vp", false);
    }
    SingleClick();
}

// ---- Voice talk -----------------------------------------------------------------------------

void CPreviewPlayWnd::VoiceTalk()
{
    SingleClick();
    CHandle<CStream> camera = GetHStream();
    if (camera.IsEmpty() || !g_VerifyPrivilege(Right(kTalkRight), camera, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
    {
        return;
    }
    // Toggles by camera: a camera already in a talk is stopped and logged with 401, another one is
    // started and logged with 400.
    if (m_pSoundTalkMgr->IsVoiceTalk(camera))
    {
        m_pSoundTalkMgr->StopVoiceTalk(camera);
        g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(kStopTalkLog), camera);
    }
    else if (m_pSoundTalkMgr->StartVoiceTalk(camera))
    {
        // Logged only when the talk started; a failure was told by the manager.
        g_WriteUserLog(static_cast<enum tagOperationLog::LogType>(kStartTalkLog), camera);
    }
}

void CPreviewPlayWnd::SetVoiceTalkState(CObservableStreamVoiceIntercom::StateType state, unsigned int key)
{
    // A state change names its camera by key, and a window showing a different camera must ignore
    // it. The tests run left to right, so the handle is dereferenced only when it is not empty.
    // The try block covers a handle that throws on access.
    const CHandle<CStream> camera = GetHStream();
    try
    {
        if (key == static_cast<unsigned>(-1) || camera.IsEmpty() || camera->GetLSH() != key)
        {
            return;
        }
    }
    catch (const CHandleException&)
    {
        return;
    }
    WriteLog(LOG_DBG, __FILE__, __LINE__, "[CPreviewPlayWnd::SetVoiceTalkState] window %d talk state %d", m_nWndNo,
             int(state));
}

// ---- Time, state and settings ---------------------------------------------------------------

void CPreviewPlayWnd::CheckTime()
{
    SingleClick();
    if (!IsPreviewing())
    {
        return;
    }
    if (CheckDeviceTime(GetHStream(), this) && m_pMainView != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Synchronize time successful."), this);
    }
}

void CPreviewPlayWnd::ShowStreamState()
{
    SingleClick();
    if (m_pMainView != nullptr)
    {
        m_pMainView->ShowStreamState(GetHStream());
    }
}

void CPreviewPlayWnd::ShowStreamConfig()
{
    SingleClick();
    CHandle<CStream> camera = GetHStream();
    // The right is checked before the preview state, so a user without it gets the notice even in
    // a window that is not previewing.
    if (camera.IsEmpty() || !g_VerifyPrivilege(Right(kConfigRight), camera, this, qKestrel::SHOW_NO_PRIVILEGE_NOTICE) ||
        !IsPreviewing())
    {
        return;
    }
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    if (store == nullptr)
    {
        return;
    }
    store->ShowView(kStreamConfigPage);
    // A page that is absent or of another type makes the cast null. The page then stays open but
    // is not switched to this camera.
    if (auto* config = dynamic_cast<IStreamConfigPage*>(store->GetViewByType(kStreamConfigPage)))
    {
        config->ChangeToStream(camera);
    }
    // Leaves full screen when the settings page shares the main view's frame. The IsFullScreen()
    // test is needed because the same call also serves the window's own full-screen action.
    if (m_pMainView != nullptr && m_pMainView->IsMainViewAndStreamConfigInSameFrame() && m_pMainView->IsFullScreen())
    {
        m_pMainView->FullScreenCtrl();
    }
}

// ---- PTZ panel and digital zoom -------------------------------------------------------------

void CPreviewPlayWnd::ShowPTZ()
{
    // Without a panel the entry and the button are disabled.
    if (HasPtzPanel())
    {
        QWidget* panel = m_pPTZWnd->PanelWidget();
        if (IPlayWndPool* pool = GetPlayWndPool())
        {
            // Placed before it is shown, so that the panel does not appear at its old position and
            // then jump.
            panel->move(pool->GetPTZPos(m_pMainViewWidget));
        }
        m_pPTZWnd->FollowPage(m_pMainViewWidget);
        if (panel->isHidden())
        {
            panel->show();
        }
    }
    // Zoom must be closed for mouse steering, since PTZControlByMouse() returns at once while
    // m_bZoomOpen is set. This also runs when there is no panel.
    SetZoomOpen(false);
    SingleClick();
}

void CPreviewPlayWnd::EZoom()
{
    SingleClick();
    SetZoomOpen(!m_bZoomOpen);
    // Reads the flag after SetZoomOpen() has flipped it, so the PTZ side is adjusted only when
    // zoom has just been opened.
    if (m_bZoomOpen)
    {
        SetPTZOpen(false);
    }
}

// Keeps the flag, the bar, the menu text, the shown region and the cursor in step; setting
// m_bZoomOpen elsewhere would leave them disagreeing. Opening does not change the region yet, that
// happens when a rectangle is released in FilterPreviewSurface().
void CPreviewPlayWnd::SetZoomOpen(bool open)
{
    m_bZoomOpen = open;
    m_pPlayBottom->ApplyZoomOpen(open);
    if (open)
    {
        m_menus.actZoom->setText(tr("Close Zoom"));
        emit SignalOpenEZoom();
    }
    else
    {
        // Any region whose left is not less than its right shows the whole picture.
        m_pPreviewStream->SetDisplayRegion(2, 2, 1, 1);
        m_menus.actZoom->setText(tr("Open Zoom"));
    }
    // With -1 no zone applies and the cursor is picked from the current mode, so this has to
    // follow the change of m_bZoomOpen.
    SetPTZMouse(-1);
}

void CPreviewPlayWnd::SetPTZOpen(bool open)
{
    Q_UNUSED(open);
    m_pPlayBottom->ApplyPtzOpen();
}

// ---- Stop, full screen, fisheye -------------------------------------------------------------

void CPreviewPlayWnd::StopPreviewSlot()
{
    if (m_pMainView != nullptr)
    {
        m_pMainView->StopPlayWndPreview(this);
    }
    SingleClick();
}

void CPreviewPlayWnd::FullScreenCtrl()
{
    if (m_pMainView != nullptr)
    {
        m_pMainView->FullScreenCtrl();
    }
}

void CPreviewPlayWnd::OnFishEyeStart()
{
    IPlayWndPool* pool = GetPlayWndPool();
    // A negative index means that the pool does not hold this window, and nothing is opened then.
    if (pool == nullptr || pool->GetPlayWndIndex(this) < 0)
    {
        return;
    }
    if (pool->IsPlayWndInCyclePreview(m_nWndNo))
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Fish Eye expansion is not supported while in view cycle."),
                                                     this);
        return;
    }
    const FishEyeDialogMaker& maker = FishEyeMakerSlot();
    if (!maker)
    {
        // The entry is disabled without a maker.
        return;
    }
    // The false asks for the live-view form of the dialog. The unique_ptr owns it until this
    // function returns, which keeps the raw window pointer below valid through exec().
    std::unique_ptr<IFishEyeDialog> dialog = maker(this, false);
    if (!dialog || dialog->Dialog() == nullptr)
    {
        return;
    }
    CHandle<CStream> camera = GetHStream();
    const CHandle<CChannel> channel = GetHChannelByHStream(camera);
    // The defaults mark values not yet read and match the refusal test after the try block.
    // Everything is copied into locals, so the dialog does not depend on the channel handle
    // staying valid.
    unsigned channelKey = static_cast<unsigned>(-1);
    int userId = -1;
    int channelNo = -1;
    QString channelName;
    QString deviceName;
    QString address;
    try
    {
        if (channel.IsEmpty())
        {
            return;
        }
        channelKey = channel->GetLSH();
        userId = channel->GetHostDeviceUserID();
        channelNo = channel->GetChannelNo();
        channelName = qKestrel::ConvertToUnicode(channel->GetName().c_str(), false);
        const tagDeviceData device = channel->GetHostDeviceData();
        // The name may fill its whole array without a terminating zero. strnlen() stops at the
        // array size, so an 8-byte array with 8 used bytes yields 8 characters and no read beyond
        // it.
        deviceName = qKestrel::ConvertToUnicode(
            std::string(device.Name, strnlen(device.Name, sizeof(device.Name))).c_str(), false);
        address = QString::fromStdString(channel->GetHostDeviceIPAddr());
    }
    catch (const CHandleException&)
    {
        return;
    }
    // Refuses before the dialog receives a key of -1 or a negative user id.
    if (channelKey == static_cast<unsigned>(-1) || userId < 0)
    {
        return;
    }
    // The title joins device and channel with an underscore: a device "Gate" with channel "Door"
    // gives "Gate_Door".
    QDialog* window = dialog->Dialog();
    // The device as the user named it; its address only when it has no name.
    window->setProperty("camera_name", (deviceName.isEmpty() ? address : deviceName) + QLatin1Char('_') + channelName);
    // The control object and the stream's port are set before startFishEye(), and the start comes
    // before exec(), which returns only after the dialog has closed.
    dialog->setControlObject(QStringLiteral("preview"), m_pPlayBottom, this);
    dialog->setFishEyeMainPort(m_pPreviewStream->getPort(), userId, channelKey, channelNo);
    dialog->startFishEye();
    window->setFocus();
    window->exec();
}
