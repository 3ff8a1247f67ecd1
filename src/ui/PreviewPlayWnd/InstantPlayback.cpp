/*
 * Plays a camera's recent recordings inside its live-view window, using the remote playback object
 * that the search object owns. Run turns an action of the bar or menu into a call on that object,
 * mostly without touching the buttons. The result comes back as a queued state signal:
 * UpdatePlaybackState has React work out a Reaction from the old and new state, and ShowReaction
 * applies it to the bar, menu entries, timers, download dialog and notices. The state kept from
 * the last reaction decides what the start action does next. RecordPlaybackStartTime has to run
 * before PlaybackFromStartTime, which uses the time it stored.
 */
#include "InstantPlayback.h"

#include <QAction>
#include <QDebug>
#include <QTimer>
#include <QToolButton>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "DeviceAbilityMgr.h"
#include "DiskSpace.h"
#include "ErrorInfoMgr.h"
#include "GroupMgr.h"
#include "InstantPlaybackRules.h"
#include "LineEditDialog.h"
#include "LogService.h"
#include "OperationLog.h"
#include "PlayWrappers.h"
#include "PreviewPlayBottom.h"
#include "PreviewPlayWnd.h"
#include "PrivilegeCheck.h"
#include "RemoteSearchDownLoad.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "SystemCfgMgr.h"
#include "TagName.h"
#include "VideoOverlay.h"
#include "VideoSurface.h"

using Kestrel::CHandle;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;

namespace {
constexpr const char* kPlayIcon = ":/images/MainView/PlayBack/play.png";
constexpr const char* kPauseIcon = ":/images/MainView/PlayBack/pause.png";
constexpr const char* kRecordIcon = ":/images/MainView/Preview/record.png";
constexpr const char* kRecordingIcon = ":/images/MainView/Preview/Recording.png";
constexpr const char* kSoundOpenIcon = ":/images/public/Volume/OpenSound.png";
constexpr const char* kSoundClosedIcon = ":/images/public/Volume/CloseSound.png";

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Entries that were not created are null and are skipped, so callers need not test them.
void SetEntry(QAction* action, const char* icon, const QString& text)
{
    if (action != nullptr)
    {
        action->setIcon(CPlayWndMenus::MenuIcon(QString::fromLatin1(icon)));
        action->setText(text);
    }
}

void SetEnabled(std::initializer_list<QAction*> actions, bool enabled)
{
    for (QAction* action : actions)
    {
        if (action != nullptr)
        {
            action->setEnabled(enabled);
        }
    }
}
}  // namespace

// The state signals are emitted on the core's threads, so the queued connections are what brings
// the handlers to the GUI thread. Both timers are only set up here: the 500 ms one starts with
// playback, the 3000 ms one with a recording.
CInstantPlayback::CInstantPlayback(CPreviewPlayWnd* wnd)
    : m_pWnd(wnd),
      m_pPlaybackSearch(std::make_unique<CPlayBackSearch>(wnd->GetWndNOInMaiview())),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    connect(m_pPlaybackSearch.get(), &CPlayBackSearch::UpdatePlayStateSig, this, &CInstantPlayback::UpdatePlaybackState,
            Qt::QueuedConnection);
    connect(m_pPlaybackSearch.get(), &CPlayBackSearch::SignalUpdateSwitchFile, this,
            &CInstantPlayback::OnSlotUpdateSwitchFile, Qt::QueuedConnection);
    m_pPlaybackTimeTimer = new QTimer(this);
    m_pPlaybackTimeTimer->setInterval(500);
    connect(m_pPlaybackTimeTimer, &QTimer::timeout, this, &CInstantPlayback::UpdatePlaybackTime);
    m_pPlaybackSpaceTimer = new QTimer(this);
    m_pPlaybackSpaceTimer->setInterval(3000);
    connect(m_pPlaybackSpaceTimer, &QTimer::timeout, this, &CInstantPlayback::CheckPlaybackVedioSpace);
}

// The guarded pointer is null when the dialog's Qt parent has already deleted it, and deleting
// null does nothing.
CInstantPlayback::~CInstantPlayback()
{
    delete m_pDownloadDlg.data();
}

// The search object keeps ownership, so the pointer must not be used after this object is gone.
CPlaybackRemote* CInstantPlayback::Playback()
{
    return m_pPlaybackSearch->Remote();
}

void CInstantPlayback::SetPage(QWidget* page)
{
    m_pPage = page;
}

// Where SingleClick is called differs by action: most call it first, Voice calls it after the
// switch, Record calls it inside PlaybackRecord once the privilege is confirmed, and the two
// tag-adding actions do not call it here.
void CInstantPlayback::Run(Action action)
{
    switch (action)
    {
        case IInstantPlayback::SwitchState:
            m_pWnd->SingleClick();
            SwitchPlayState();
            break;
        case Start:
            m_pWnd->SingleClick();
            PlaybackStartPlay();
            break;
        case Stop:
            m_pWnd->SingleClick();
            StopPlayback();
            break;
        case Fast:
            m_pWnd->SingleClick();
            Playback()->Fast();
            break;
        case Slow:
            m_pWnd->SingleClick();
            Playback()->Slow();
            break;
        case Frame:
            m_pWnd->SingleClick();
            Playback()->Frame();
            break;
        case QuickTag:
            QuickAddTag();
            break;
        case CustomTag:
            CustomAddTag();
            break;
        case DownloadTag:
            m_pWnd->SingleClick();
            DownLoadTag();
            break;
        case Voice:
            VoiceCtrl();
            m_pWnd->SingleClick();
            break;
        case Record:
            PlaybackRecord();
            break;
        case Snapshot:
            m_pWnd->SingleClick();
            PlaybackSnapshot();
            break;
        default:
            break;
    }
}

bool CInstantPlayback::IsRecord()
{
    return Playback()->GetPlayer().IsClipping();
}

bool CInstantPlayback::IsSoundOpen()
{
    return Playback()->GetPlayer().GetPlayStream().IsSoundOpen();
}

bool CInstantPlayback::CloseSound()
{
    Playback()->GetPlayer().GetPlayStream().CloseSound();
    return true;
}

bool CInstantPlayback::IsPlaybacking()
{
    return Playback()->GetPlayer().IsPlayback();
}

bool CInstantPlayback::IsDownloading()
{
    return Playback()->GetDownloader().IsDownloading();
}

// The date is taken in local time, so it is the calendar day of the search start in the client's
// time zone.
QDate CInstantPlayback::GetSearchDate()
{
    return QDateTime::fromSecsSinceEpoch(m_pPlaybackSearch->GetStartSearchTime()).date();
}

// Toggles the window between preview and playback. The privilege is needed only on the way into
// playback; when it is refused, the bar stays in preview and PlayStateChanged is not called.
void CInstantPlayback::SwitchPlayState()
{
    CPreviewPlayBottom* bar = m_pWnd->PlayBottom();
    if (bar->GetState() == CPreviewPlayBottom::StatePlayback)
    {
        m_pWnd->SpeedLabel()->hide();
        bar->SetPlayState(CPreviewPlayBottom::StatePreview, false);
    }
    else
    {
        CHandle<CStream> camera = m_pWnd->GetPreviewStream();
        if (!g_VerifyPrivilege(static_cast<Kestrel::tagPermissionData::PermissionType>(7), camera, m_pWnd,
                               qKestrel::SHOW_NO_PRIVILEGE_NOTICE))
        {
            return;
        }
        // The device's tag support decides both the bar's layout and whether the three tag entries
        // of the menu are visible, so the two agree.
        const bool tags = Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(
            GetPreviewStreamDeviceType());
        bar->SetPlayState(CPreviewPlayBottom::StatePlayback, tags);
        for (QAction* action :
             {m_pWnd->Menus().actQuickTag, m_pWnd->Menus().actCustomTag, m_pWnd->Menus().actDownloadTag})
        {
            if (action != nullptr)
            {
                action->setVisible(tags);
            }
        }
    }
    // Called after the bar has switched, so the window receives the new state.
    m_pWnd->PlayStateChanged(bar->GetState());
}

// Gives -1 when the channel or device is missing or when anything on the way throws, so callers
// can pass the result on without checking the camera first.
int CInstantPlayback::GetPreviewStreamDeviceType()
{
    try
    {
        CHandle<CStream> camera = m_pWnd->GetPreviewStream();
        const CHandle<Kestrel::CChannel>& channel = camera->GetChannel();
        if (!channel.IsEmpty() && channel->GetDevice() != nullptr)
        {
            return channel->GetDevice()->GetDeviceData().DVRType;
        }
    }
    catch (...)
    {
    }
    return -1;
}

void CInstantPlayback::RecordPlaybackStartTime()
{
    const uint32_t back =
        Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg()->GetInstantPlaybackTime();
    // With a configured time of 300 seconds and a clock at 1000000, playback starts at 999700. The
    // value is kept, so a later restart after a stop begins at the same moment.
    m_tPlaybackStart = static_cast<time_t>(m_clock().toSecsSinceEpoch()) - static_cast<time_t>(back);
}

void CInstantPlayback::PlaybackFromStartTime()
{
    StartPlayBack(static_cast<long>(m_tPlaybackStart));
}

// While a playback runs, this only moves it to the new time. Otherwise the page's slider is set
// first and a new playback is started on the window's playback surface.
void CInstantPlayback::StartPlayBack(long t)
{
    if (IsPlaybacking())
    {
        g_RemotePlaybackByTime(Playback(), t, m_pWnd);
        return;
    }
    // The cast gives null when the page is gone or is not an instant playback page; playback then
    // starts without a slider.
    if (auto* page = dynamic_cast<IInstantPlaybackPage*>(m_pPage.data()))
    {
        page->SetTimeSlider(static_cast<time_t>(t));
    }
    g_StartRemotePlayback(Playback(), m_pWnd->PlaybackSurface()->Handle(), t, m_pWnd);
}

void CInstantPlayback::StopPlayback()
{
    g_StopRemotePlayback(Playback());
}

// One button serves as pause, start and return to normal speed, chosen by the state of the last
// reaction. State 5 is the stopped state set by SetStopPlaybackState and starts anew from the
// stored time; 8 and 12 go back to normal play. In states not listed the button does nothing.
void CInstantPlayback::PlaybackStartPlay()
{
    switch (m_nPlaybackState)
    {
        case 1:
        case 9:
        case 10:
        case 11:
        case 13:
            Playback()->Pause(true);
            break;
        case 5:
            StartPlayBack(static_cast<long>(m_tPlaybackStart));
            break;
        case 8:
        case 12:
            Playback()->Normal();
            break;
        default:
            break;
    }
}

// Ignored without a message when nothing is playing, while a running download is answered with a
// notice.
void CInstantPlayback::QuickAddTag()
{
    if (!IsPlaybacking())
    {
        return;
    }
    if (IsDownloading())
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Please stop download first."), m_pWnd);
        return;
    }
    InsertTag(std::string());
}

// The name must already be in the device's encoding, as OnSlotSaveTag prepares it. A null result
// means the device took no tag: the error is shown and the tag list is not searched again.
void CInstantPlayback::InsertTag(const std::string& name)
{
    if (Playback()->InsertLabelFile(name) == nullptr)
    {
        Facade()->ShowLastErrorInfo(Playback(), QString(), tr("Add tag failed!"), m_pPage.data());
        return;
    }
    // The search runs on its own thread, so GetTagFiles does not hold the new tag yet when this
    // returns.
    m_pPlaybackSearch->ReStartSearch();
    auto* page = dynamic_cast<IPlayWndPage*>(m_pPage.data());
    if (page != nullptr && m_pWnd->IsSelected())
    {
        page->UpdateBottomState();
    }
}

// Playback is held while the user types. The tag is inserted from OnSlotSaveTag while exec is
// still running, so the picture is paused at that moment.
void CInstantPlayback::CustomAddTag()
{
    if (!IsPlaybacking())
    {
        return;
    }
    if (IsDownloading())
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Please stop download first."), m_pWnd);
        return;
    }
    CLineEditDialog dialog(m_pPage != nullptr ? m_pPage.data() : static_cast<QWidget*>(m_pWnd));
    dialog.SetTitle(tr("Add Custom Tag"));
    // Read before the pause and the dialog, so the time shown is the one at which the user asked
    // for the tag.
    const time_t osd = Playback()->GetPlayer().GetOSDTime();
    dialog.SetTagTime(
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(osd)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    connect(&dialog, &CLineEditDialog::SignalSaveInput, this, &CInstantPlayback::OnSlotSaveTag);
    // The earlier pause state must be read before pausing; a playback that was already paused
    // stays paused when the dialog closes.
    const bool paused = Playback()->GetPlayer().GetPlayStream().IsPaused();
    Playback()->Pause(true);
    dialog.exec();
    Playback()->Pause(paused);
}

void CInstantPlayback::OnSlotSaveTag(const QString& name)
{
    InsertTag(qKestrel::TagNameToDevice(name));
}

// The dialog is created on first use and kept for later calls. While a download runs, its title
// and file list are left alone and the dialog is only brought to the front.
void CInstantPlayback::DownLoadTag()
{
    std::vector<PlaybackFilePtr> tags;
    m_pPlaybackSearch->GetTagFiles(tags);
    if (m_pDownloadDlg == nullptr)
    {
        m_pDownloadDlg =
            new CRemoteSearchDownLoad(m_pPage != nullptr ? m_pPage.data() : static_cast<QWidget*>(m_pWnd),
                                      Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(
                                          GetPreviewStreamDeviceType()));
    }
    if (!IsDownloading())
    {
        // From here on OnUpdateDownLoadTag may replace the dialog's list when new tags have been
        // found.
        m_bDownloadTag = true;
        const QString camera = GetGroupStreamName(m_pWnd->GetPreviewStream(), QStringLiteral(" "));
        m_pDownloadDlg->SetTitle(tr("Files download") + QLatin1Char('(') + camera + QLatin1Char(')'));
        m_pDownloadDlg->SetDownloadFiles(tags, Playback(), false);
    }
    m_pDownloadDlg->show();
    m_pDownloadDlg->raise();
}

// Passes the tags of the latest search to the dialog. A running download keeps the list it was
// started with.
void CInstantPlayback::OnUpdateDownLoadTag()
{
    if (!m_bDownloadTag || m_pDownloadDlg == nullptr || IsDownloading())
    {
        return;
    }
    std::vector<PlaybackFilePtr> tags;
    m_pPlaybackSearch->GetTagFiles(tags);
    m_pDownloadDlg->SetDownloadFiles(tags, Playback(), false);
}

// The flag alone only says that the tag dialog was filled once; the downloader must be busy as
// well.
bool CInstantPlayback::IsDownloadTag()
{
    return m_bDownloadTag && IsDownloading();
}

// The delete happens at once, so code of the dialog that leads here must not touch the dialog
// afterwards. The next DownLoadTag creates a new one.
void CInstantPlayback::OnCloseDownload()
{
    delete m_pDownloadDlg.data();
    m_pDownloadDlg = nullptr;
}

// Stops the download but only hides the dialog, so it can be shown again.
void CInstantPlayback::OnPreviewStopped()
{
    if (m_pDownloadDlg != nullptr)
    {
        m_pDownloadDlg->OnStop();
        m_pDownloadDlg->hide();
    }
}

// The menu entry is not changed here; its icon and text follow in ShowReaction when the sound
// state is reported.
void CInstantPlayback::VoiceCtrl()
{
    if (IsSoundOpen())
    {
        CloseSound();
    }
    else
    {
        Playback()->OpenSound();
    }
}

// Starts a clip of the running playback or stops the current one. A camera whose name cannot be
// read ends the call silently, because both the privilege check and the messages need the camera.
void CInstantPlayback::PlaybackRecord()
{
    CHandle<CStream> camera = m_pWnd->GetPreviewStream();
    QString name;
    try
    {
        name = QString::fromStdString(camera->GetName());
    }
    catch (...)
    {
        return;
    }
    if (!g_VerifyPrivilege_NoInfo(static_cast<Kestrel::tagPermissionData::PermissionType>(9), camera))
    {
        Facade()->ShowInformationAtScreenRightBottom(name + tr(" No remote record privilege."), m_pWnd);
        return;
    }
    m_pWnd->SingleClick();
    // Stopping comes before the space check, so a full disk cannot keep a clip from being ended.
    if (IsRecord())
    {
        Playback()->GetPlayer().StopClips();
        return;
    }
    // Zero means there is enough space; any other value is an error number that is turned into the
    // text shown.
    const int space = CheckVedioSpace(QString());
    if (space != 0)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)), m_pWnd);
        return;
    }
    if (Playback()->StartClips())
    {
        // Watches the disk only after the clip has really started.
        m_pPlaybackSpaceTimer->start();
    }
    else
    {
        Facade()->ShowLastErrorInfo(Playback(), name, tr("start recording failed."), m_pWnd);
    }
}

// Runs every three seconds during a clip. The timer also ends itself on the first tick that finds
// no clip running, however the clip was stopped.
void CInstantPlayback::CheckPlaybackVedioSpace()
{
    if (!IsRecord())
    {
        m_pPlaybackSpaceTimer->stop();
        return;
    }
    // The error is kept rather than shown here. UpdatePlaybackState tells React that it is set,
    // and ShowReaction shows its text when the reaction asks for it and then resets it to 0.
    m_nPlaybackSpaceError = CheckVedioSpace(QString());
    if (m_nPlaybackSpaceError != 0)
    {
        Playback()->GetPlayer().StopClips();
    }
}

void CInstantPlayback::PlaybackSnapshot()
{
    QString path;
    if (g_RemotePlayback_Snapshot(Playback(), path, m_pWnd))
    {
        if (auto* page = dynamic_cast<IPlayWndPage*>(m_pPage.data()))
        {
            page->ShowSnapshotWnd(path);
        }
    }
}

// The step is a power of two: 0 gives "1x", 2 gives "4x" and -2 gives "1/4x".
QString CInstantPlayback::GetSpeedSting(int step)
{
    static const char* const digits[] = {"1", "2", "4", "8"};
    const int magnitude = step < 0 ? -step : step;
    QString text = step < 0 ? QStringLiteral("1/") : QString();
    // Keeps the index inside the four-entry table.
    if (magnitude <= 3)
    {
        text += QLatin1String(digits[magnitude]);
    }
    return text + QLatin1Char('x');
}

// Called after each state event, so the label follows the player's actual speed and not the button
// that was pressed.
void CInstantPlayback::GetPlaySpeed()
{
    const int step = Playback()->GetPlayer().GetSpeed();
    QWidget* label = m_pWnd->SpeedLabel();
    m_pWnd->SpeedLabel()->setText(GetSpeedSting(step));
    // Over the picture while a playing recording runs faster or slower than normal.
    label->setVisible(step != 0 && m_pWnd->GetWndState() == 1 && m_pWnd->isVisible() && IsPlaybacking());
}

void CInstantPlayback::OnSlotUpdateSwitchFile()
{
    Kestrel::CPlaybackFile* file = Playback()->GetPlayer().GetCurPlayFile();
    // With no current file the kind is 0, which lies outside 1 to 4 and turns tagging off.
    const int kind = file != nullptr ? int(file->GetFileType()) : 0;
    // Network-disk files take tags too: nothing marks their disk as refusing them.
    const bool allowed = kind >= 1 && kind <= 4;
    m_pWnd->PlayBottom()->ApplyTagsAllowed(allowed);
    SetEnabled({m_pWnd->Menus().actQuickTag, m_pWnd->Menus().actCustomTag}, allowed);
}

// Moves the page's slider with the picture. The page is shared with other windows, so only the
// selected one may move it, and only while its bar shows playback.
void CInstantPlayback::UpdatePlaybackTime()
{
    auto* page = dynamic_cast<IInstantPlaybackPage*>(m_pPage.data());
    if (page == nullptr || !m_pWnd->IsSelected() || !IsPlaybacking() ||
        m_pWnd->PlayBottom()->GetState() != CPreviewPlayBottom::StatePlayback)
    {
        return;
    }
    const time_t osd = Playback()->GetPlayer().GetOSDTime();
    // A negative time is no position and leaves the slider where it was.
    if (osd >= 0)
    {
        page->SetTimeSlider(osd);
    }
}

// The start entry is not in this list, so a stopped playback can be started again. The tag entries
// are handled apart because they also depend on the current file.
void CInstantPlayback::SetRunningEntriesEnabled(bool enabled)
{
    SetEnabled(
        {m_pWnd->Menus().actPbStop, m_pWnd->Menus().actPbFast, m_pWnd->Menus().actPbSlow, m_pWnd->Menus().actPbFrame,
         m_pWnd->Menus().actPbSound, m_pWnd->Menus().actPbRecord, m_pWnd->Menus().actPbSnapshot},
        enabled);
}

// Brings the bar, menu, surface and timer to the stopped look. The log rows are written only for a
// camera that was found; the user log row 801 is the counterpart of the 800 written when playback
// starts.
void CInstantPlayback::SetStopPlaybackState(const CHandle<CStream>& camera, uint key)
{
    m_pWnd->PlayBottom()->ApplyPlaybackStopped();
    SetEntry(m_pWnd->Menus().actPbStart, kPlayIcon, tr("Play"));
    SetRunningEntriesEnabled(false);
    // These are not covered by SetRunningEntriesEnabled; OnSlotUpdateSwitchFile enables them again
    // once a suitable file plays.
    SetEnabled({m_pWnd->Menus().actQuickTag, m_pWnd->Menus().actCustomTag}, false);
    // The surface keeps drawing the picture; only its idle look follows playback.
    m_pWnd->PlaybackSurface()->SetIdleBackground(true);
    m_nPlaybackState = 5;
    m_pPlaybackTimeTimer->stop();
    if (!camera.IsEmpty())
    {
        CHandle<CStream> stream = camera;
        g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(801), stream);
        WriteLog(LOG_INF, __FILE__, __LINE__, "[SetStopPlaybackState]Remote Playback state %d camera %u", 5, key);
    }
}

// Applies the parts of a reaction in a fixed order. Parts set to Keep or false leave their
// controls as they are, and later parts win over earlier ones that touch the same entries.
void CInstantPlayback::ShowReaction(const KestrelInstantPlayback::Reaction& reaction, int state,
                                    const REMOTE_PLAYBACK_DATA& data, const CHandle<CStream>& camera, uint key)
{
    using namespace KestrelInstantPlayback;
    if (reaction.stopped)
    {
        SetStopPlaybackState(camera, key);
    }
    if (reaction.bar)
    {
        m_pWnd->PlayBottom()->ApplyPlaybackState(state);
    }
    if (reaction.start != StartEntry::Keep)
    {
        const bool pause = reaction.start == StartEntry::Pause;
        SetEntry(m_pWnd->Menus().actPbStart, pause ? kPauseIcon : kPlayIcon, pause ? tr("Pause") : tr("Normal Play"));
    }
    if (reaction.steps != StepEntries::Keep)
    {
        const bool on = reaction.steps == StepEntries::On;
        SetEnabled({m_pWnd->Menus().actPbFast, m_pWnd->Menus().actPbSlow, m_pWnd->Menus().actPbSnapshot}, on);
        // OffButFrame switches off fast, slow and snapshot but leaves the frame entry in its
        // present state.
        if (reaction.steps != StepEntries::OffButFrame)
        {
            SetEnabled({m_pWnd->Menus().actPbFrame}, on);
        }
    }
    if (reaction.running)
    {
        // Comes after the step entries and enables them as well. The tag entries are then set from
        // the file that is playing.
        SetRunningEntriesEnabled(true);
        OnSlotUpdateSwitchFile();
        m_pWnd->PlaybackSurface()->SetIdleBackground(false);
    }
    if (reaction.started)
    {
        m_pPlaybackTimeTimer->start();
        if (!camera.IsEmpty())
        {
            WriteLog(LOG_INF, __FILE__, __LINE__, "[UpdatePlaybackState]Start Remote Playback camera %u", key);
            CHandle<CStream> stream = camera;
            g_WriteUserLog(static_cast<enum Kestrel::tagOperationLog::LogType>(800), stream);
        }
    }
    if (reaction.record != ToggleEntry::Keep)
    {
        const bool recording = reaction.record == ToggleEntry::Running;
        SetEntry(m_pWnd->Menus().actPbRecord, recording ? kRecordingIcon : kRecordIcon,
                 recording ? tr("Stop Recording") : tr("Start Recording"));
    }
    if (reaction.spaceWatchStops)
    {
        m_pPlaybackSpaceTimer->stop();
    }
    if (reaction.sound != ToggleEntry::Keep)
    {
        const bool sounding = reaction.sound == ToggleEntry::Running;
        SetEntry(m_pWnd->Menus().actPbSound, sounding ? kSoundOpenIcon : kSoundClosedIcon,
                 sounding ? tr("Close Voice") : tr("Open Sound"));
    }
    // The dialog receives the original state and data, not the reaction, since it shows the
    // download's own progress and end.
    if (reaction.download && m_pDownloadDlg != nullptr)
    {
        m_pDownloadDlg->SetState(state, data);
    }
    // The two exception notices are missing here because their texts need the camera's name, which
    // UpdatePlaybackState has.
    if (reaction.notice == Notice::Finished)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Playback finished."), m_pWnd);
    }
    else if (reaction.notice == Notice::DeviceText)
    {
        Facade()->ShowInformationAtScreenRightBottom(QString::fromLocal8Bit(data.szText), m_pWnd, true);
    }
    else if (reaction.notice == Notice::DownloadComplete)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Download complete!"), m_pWnd);
    }
    if (reaction.spaceError)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(m_nPlaybackSpaceError)), m_pWnd);
        // Cleared after showing, so the same error is not reported again by the next event.
        m_nPlaybackSpaceError = 0;
    }
    // Written last, so the reaction's state also replaces the 5 that SetStopPlaybackState may have
    // set above.
    m_nPlaybackState = reaction.state;
}

// Handles one queued state on the GUI thread. The camera is looked up by the key sent with the
// event and not taken from the window, so a late event is still credited to the camera it belongs
// to.
void CInstantPlayback::UpdatePlaybackState(CPlaybackRemote::StateType state, REMOTE_PLAYBACK_DATA data, uint key)
{
    CHandle<CStream> camera;
    QString name;
    // The largest unsigned value stands for no camera; name and camera then stay empty.
    if (key != uint(-1))
    {
        CHandle<Kestrel::CGroup> group;
        Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroupAndStream(group, camera, key);
        try
        {
            if (!camera.IsEmpty())
            {
                name = QString::fromStdString(camera->GetName());
            }
        }
        catch (...)
        {
            // A camera whose name cannot be read is treated as not found, so the log rows for it
            // are left out too.
            camera = CHandle<CStream>();
        }
    }
    if (!name.isEmpty())
    {
        qDebug() << "instant playback state" << state << "camera" << name;
    }
    else
    {
        qDebug() << "instant playback state" << state << "camera key" << key;
    }
    // Needs the previous state and the pending space error, so it must run before ShowReaction
    // overwrites both.
    const KestrelInstantPlayback::Reaction reaction = KestrelInstantPlayback::React(
        m_nPlaybackState, state, m_pPage != nullptr, !name.isEmpty(), m_nPlaybackSpaceError != 0);
    ShowReaction(reaction, state, data, camera, key);
    if (reaction.notice == KestrelInstantPlayback::Notice::PlaybackException)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            tr("Exception occurs while camera %1 playback, stop playback!").arg(name), m_pWnd);
    }
    else if (reaction.notice == KestrelInstantPlayback::Notice::DownloadException)
    {
        // With why it broke off, where that is known.
        const QString cause = QString::fromUtf8(data.szText);
        Facade()->ShowInfoAtRightBottomANDAddEvent(
            tr("Exception occurs while camera %1 download, stop download!").arg(name) +
                (cause.isEmpty() ? QString() : " " + cause),
            m_pWnd);
    }
    // Runs after the reaction has been applied, and for every event, because a pause, stop or
    // speed change can each alter whether the label is visible.
    GetPlaySpeed();
    auto* page = dynamic_cast<IPlayWndPage*>(m_pPage.data());
    // The page's bottom bar is refreshed only when this window is the selected one.
    if (page != nullptr && m_pWnd->IsSelected())
    {
        page->UpdateBottomState();
    }
}
