/*
 * Plays one local file by commanding a CPlaybackLocal and letting the dialog follow the states it
 * reports. The playback slots only give commands; a state change comes back through Update and a
 * queued signal to OnPlayerState, which sets the look of the controls and writes the log rows. The
 * stored file name links the ways of choosing a file to OnStartPlay, which reads it. A refresh
 * timer moves the slider and the time label between the state changes. The controls must exist
 * before the dialog registers with the player, and go before the player does.
 */
#include "BasePlayWnd.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

#include <ctime>

#include "BusinessInterfaceMgr.h"
#include "FileMgr.h"
#include "OperationLogRow.h"
#include "PageShell.h"
#include "PlaySlider.h"
#include "PlayWndFrame.h"
#include "Singleton.h"
#include "SmallPlayerControls.h"
#include "SmallPlayerTitle.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "VideoDrawContext.h"
#include "VolumeButton.h"
#include "osal.h"

using Kestrel::CPlaybackLocal;

namespace {
// A local static is made on the first use, so it does not depend on the order in which other
// files' globals are set up. While it is empty, OpenFile uses QFileDialog.
CBasePlayWnd::FileDialogFunction& FileDialog()
{
    static CBasePlayWnd::FileDialogFunction function;
    return function;
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The name after the last "/" or "\".
std::string BaseName(const std::string& path)
{
    // Both separators count: "/a/b.jpg" gives "b.jpg", a text without a separator is returned
    // whole, and one that ends in a separator gives an empty name.
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The result 0 stands for an empty file as well as for one that cannot be opened or examined, so
// callers cannot tell these apart.
unsigned FileSize(const std::string& path)
{
    OSAL_FILE_HANDLE file = OSAL_OpenFile(path.c_str(), OSAL_FILE_READ, OSAL_FILE_ATTR_READ);
    if (file == OSAL_INVALID_FILE)
    {
        return 0;
    }
    OSAL_FILE_STAT stat{};
    const bool known = OSAL_FileStat(file, &stat) == 0;
    // Closed before the result is looked at, so a failed query does not leave the handle open.
    OSAL_CloseFile(file);
    return known ? unsigned(stat.size) : 0;
}
}  // namespace

void CBasePlayWnd::SetFileDialogFunction(FileDialogFunction function)
{
    FileDialog() = std::move(function);
}

// The order matters: setupUi makes the widgets that FindWidgets looks up, the controls make the
// refresh timer connected below, and registration with the player comes last.
CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool canOpenFiles) : CBaseDialog(parent, false, true, true, false, true)
{
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_form.setupUi(GetSetUpUiWidget());
    SetTitle(tr("Player"));
    SetShowCloseBtn(true);
    // Return would click the hidden confirm button and hide a playing player.
    SetOKBtnBehavior(false);
    setAcceptDrops(true);

    // The controls get functions instead of the player itself. Each captures this, so the dialog
    // and m_player must outlive the controls.
    CSmallPlayerControls::PlayerCalls calls;
    calls.isPlaying = [this] { return m_player.IsPlaying(); };
    calls.setDisplayRegion = [this](float left, float top, float right, float bottom) {
        m_player.SetDisplayRegion(left, top, right, bottom);
    };
    calls.openSound = [this] { return m_player.OpenSound(); };
    calls.closeSound = [this] { m_player.CloseSound(); };
    calls.setVolume = [this](unsigned short volume) { m_player.SetVolume(volume); };
    calls.volume = [this] { return m_player.GetVolume(); };
    // The controls connect the size buttons, the sound buttons and the slider's press.
    m_pControls = new CSmallPlayerControls(
        this, CSmallPlayerControls::FindWidgets(GetSetUpUiWidget(), ui.m_pCifBtn, ui.m_p4CifBtn), std::move(calls));
    // Sets the starting size through m_pControls, so it cannot move above their creation.
    OnCifBtnClicked();

    connect(m_pControls->RefreshTimer(), &QTimer::timeout, this, &CBasePlayWnd::OnTimer);
    connect(m_form.m_pBtnPlay, &QAbstractButton::clicked, this, &CBasePlayWnd::OnStartPlay);
    connect(m_form.m_pBtnStop, &QAbstractButton::clicked, this, &CBasePlayWnd::OnStopPlay);
    connect(m_form.m_pBtnFast, &QAbstractButton::clicked, this, &CBasePlayWnd::OnFast);
    connect(m_form.m_pBtnSlow, &QAbstractButton::clicked, this, &CBasePlayWnd::OnSlow);
    connect(m_form.m_pBtnFrame, &QAbstractButton::clicked, this, &CBasePlayWnd::OnFrame);
    connect(m_form.m_pBtnNormal, &QAbstractButton::clicked, this, &CBasePlayWnd::OnNormal);
    connect(m_form.m_pBtnPause, &QAbstractButton::clicked, this, &CBasePlayWnd::OnPause);
    connect(m_form.m_pBtnZoom, &QAbstractButton::clicked, this, &CBasePlayWnd::OnEnableZoom);
    connect(m_form.m_pBtnSnapshot, &QAbstractButton::clicked, this, &CBasePlayWnd::OnSnapshot);
    connect(m_pControls, &CSmallPlayerControls::SignalSliderReleased, this, &CBasePlayWnd::SliderChanged);
    connect(this, &CBasePlayWnd::StateStopPlaySignal, this, &CBasePlayWnd::OnStateStopPlayEvent);
    connect(this, &CBasePlayWnd::SignalFilePlayEnd, this, &CBasePlayWnd::OnStopPlay);
    // Update may emit on the player library's thread. The queued connection makes OnPlayerState
    // run in the GUI thread's event loop, where widgets may be touched, and also after the player
    // call that caused the state has returned.
    connect(this, &CBasePlayWnd::SignalPlayerState, this, &CBasePlayWnd::OnPlayerState, Qt::QueuedConnection);

    m_pControls->SetToolTips();
    m_form.m_pBtnPath->setToolTip(tr("Open file"));
    m_pControls->ApplyInitialLook();
    if (canOpenFiles)
    {
        connect(m_form.m_pBtnPath, &QAbstractButton::clicked, this, &CBasePlayWnd::OpenFile);
    }
    else
    {
        m_form.m_pBtnPath->hide();
    }
    m_pControls->ResetTimeLabel();
    // From here on states can arrive; OnPlayerState uses m_pControls without a null test.
    RegisterWith(&m_player);
}

CBasePlayWnd* CBasePlayWnd::ShowFilePlayer(QWidget* owner, const QString& name)
{
    // Only direct children are searched, so a player of the same name deeper in the owner's widget
    // tree is not taken. Closing merely hides the player, so a later call finds the same object
    // again.
    auto* player = owner->findChild<CBasePlayWnd*>(name, Qt::FindDirectChildrenOnly);
    if (player == nullptr)
    {
        player = new CBasePlayWnd(owner, true);
        player->setObjectName(name);
    }
    player->show();
    player->BringToFront();
    return player;
}

CBasePlayWnd::~CBasePlayWnd()
{
    // Unregistered before the stop, so that stopping does not call Update on a dialog that is
    // being destroyed. States still queued are dropped by Qt together with their receiver.
    UnregisterWith(&m_player);
    m_player.StopPlay();
    // The controls filter the dialog and call the player: they go before the player and the widgets.
    delete m_pControls;
    m_pControls = nullptr;
}

void CBasePlayWnd::SetPlayFileName(const std::string& name)
{
    // The length is counted in bytes of the system code page, so a name with multi-byte characters
    // reaches the limit with fewer than 255 characters.
    if (!name.empty() && name.size() <= kMaxFileName)
    {
        m_strFileName = name;
    }
}

void CBasePlayWnd::SetPlayFileNameQStr(const QString& name)
{
    SetPlayFileName(qKestrel::ConvertFromUnicodeQString(name, false));
}

void CBasePlayWnd::AdjustPlayWndSize(PlayWndSizeLevel level)
{
    m_pControls->SetSizeLevel(level);
}

bool CBasePlayWnd::IsZoomOn() const
{
    return m_pControls != nullptr && m_pControls->IsZoomOn();
}

// The user value is the address that OnStartPlay passes to RegisterDrawFun. Nothing is drawn when
// From gives no draw context or while zoom is off.
void CBasePlayWnd::DrawFun(int port, void* context, intptr_t user)
{
    Q_UNUSED(port);
    const CVideoDrawContext* draw = CVideoDrawContext::From(context);
    const auto* dialog = reinterpret_cast<const CBasePlayWnd*>(user);
    if (draw != nullptr && dialog != nullptr && dialog->IsZoomOn())
    {
        dialog->m_form.m_pFramePlayWnd->DrawRectWithOpenGL(*draw);
    }
}

// A failed start is reported to the user here and still returns 0. The look of a running player is
// not set here but in OnPlayerState, once STATE_PLAY_STARTED arrives.
int CBasePlayWnd::OnStartPlay()
{
    if (m_strFileName.empty())
    {
        return -1;
    }
    Kestrel::CSystemCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    const int performance = cfg != nullptr ? cfg->GetPlayPerformance() : 0;
    // Only the settings 1 and 2 are passed on as they are; a setting of 3, say, or a missing
    // configuration gives 0.
    const unsigned skip = (performance == 1 || performance == 2) ? unsigned(performance) : 0;
    if (m_player.StartPlay(m_strFileName, m_form.m_pFramePlayWnd->Handle()))
    {
        ShowTitle(qKestrel::ConvertToUnicode(m_strFileName.c_str(), false));
        // The skip value and the draw callback are given again after each successful start, not
        // once in the constructor.
        m_player.ThrowBFrame(skip);
        m_player.RegisterDrawFun(&CBasePlayWnd::DrawFun, reinterpret_cast<intptr_t>(this));
    }
    else if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowLastErrorInfo<CPlaybackLocal*>(&m_player, QString(), tr("Start playback failed!"), this);
    }
    return 0;
}

// The dialog opens at the last file's path if there is one, otherwise at the configured video
// path.
int CBasePlayWnd::OpenFile()
{
    QString folder;
    if (!m_strFileName.empty())
    {
        folder = qKestrel::ConvertToUnicode(m_strFileName.c_str(), false);
    }
    else if (Kestrel::CSystemCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg())
    {
        folder = qKestrel::ConvertToUnicode(cfg->GetVideoFile().c_str(), false);
    }
    const QString caption = tr("Select Video File");
    const QString filter = tr("Video Files") + QStringLiteral(" (*.mp4)");
    const QString path = FileDialog() ? FileDialog()(this, caption, folder, filter)
                                      : QFileDialog::getOpenFileName(this, caption, folder, filter);
    // Cancelling leaves the stored name and a running playback as they were.
    if (path.isEmpty())
    {
        return 0;
    }
    m_strFileName = qKestrel::ConvertFromUnicodeQString(path, false);
    return OnStartPlay();
}

// Serves the stop button and, through SignalFilePlayEnd, the end of the file. Zoom is switched off
// here because the stop look set later by OnStateStopPlayEvent comes from a separate, queued step.
int CBasePlayWnd::OnStopPlay()
{
    m_player.StopPlay();
    ZoomOffIfOn();
    return 0;
}

// Like the speed and frame slots below, this only commands the player. The buttons change in
// OnPlayerState, so they show what the player reported and not what was asked for.
int CBasePlayWnd::OnPause()
{
    m_player.Pause(true);
    return 0;
}

int CBasePlayWnd::OnNormal()
{
    m_player.Normal();
    return 0;
}

int CBasePlayWnd::OnFast()
{
    m_player.Fast();
    return 0;
}

int CBasePlayWnd::OnSlow()
{
    m_player.Slow();
    return 0;
}

int CBasePlayWnd::OnFrame()
{
    m_player.Frame();
    return 0;
}

int CBasePlayWnd::OnSnapshot()
{
    // OnPlayerState disables the button for pause and single frames, but that state is queued; a
    // click that comes before it is stopped here.
    if (!m_player.IsPlaying() || m_player.IsPaused() || m_player.IsOneByOne())
    {
        return 0;
    }
    CBusinessInterfaceMgr* facade = Facade();
    if (!m_player.Snapshot(std::string()))
    {
        if (facade != nullptr)
        {
            facade->ShowLastErrorInfo<CPlaybackLocal*>(&m_player, QString(), tr("Snapshot failed!"), this);
        }
        return 0;
    }
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    // Both the notice and the registration below are skipped when there is no main window.
    if (store == nullptr || store->GetMainWindow() == nullptr)
    {
        return 0;
    }
    const std::string path = m_player.GetSnapshotPath();
    if (facade != nullptr)
    {
        facade->ShowSnapshotAtScreenRightBottom(qKestrel::ConvertToUnicode(path.c_str(), false), this);
    }
    // A player whose opener set no camera entry still has -1 here, and its snapshot is not
    // registered.
    if (m_uStreamLSH != unsigned(-1))
    {
        RegisterSnapshot(path);
    }
    return 0;
}

// The time stored is the clock's at the moment of registration, not the position in the video.
void CBasePlayWnd::RegisterSnapshot(const std::string& path)
{
    Kestrel::CSingleton<Kestrel::CFileMgr>::Instance()->AddSnapshotFile(
        m_uChannelLSH, m_uStreamLSH, static_cast<long>(time(nullptr)), BaseName(path), path, FileSize(path));
}

void CBasePlayWnd::ZoomOffIfOn()
{
    // The controls offer a toggle, so the test is needed: toggling blindly would switch zoom on
    // when it was off.
    if (m_pControls->IsZoomOn())
    {
        m_pControls->ToggleZoom();
    }
}

int CBasePlayWnd::OnEnableZoom()
{
    m_pControls->ToggleZoom();
    return 0;
}

int CBasePlayWnd::OnTimer()
{
    // While the user holds the slider the timer must not pull it back to the playing position.
    if (m_pControls->IsSliderPressed())
    {
        return -1;
    }
    // In a pause or between single frames the slider is left alone; the STATE_FRAME case in
    // OnPlayerState moves it for each reported frame.
    if (!m_player.IsPaused() && !m_player.IsOneByOne())
    {
        m_form.m_pSlider->setValue(m_player.GetPlayPos());
    }
    if (m_player.IsPlaying())
    {
        UpdateTimeLabel();
    }
    return 0;
}

void CBasePlayWnd::UpdateTimeLabel()
{
    m_pControls->SetPlayedTime(m_player.GetPlayedTime());
}

// Runs when the slider is released, not while it is dragged. After a successful seek the time
// label is set at once and does not wait for the next timer tick.
int CBasePlayWnd::SliderChanged(int value)
{
    if (m_player.IsPlaying() && m_player.SetPlayPos(value))
    {
        UpdateTimeLabel();
    }
    return 0;
}

int CBasePlayWnd::OnStateStopPlayEvent()
{
    m_pControls->ApplyStopLook();
    return 0;
}

int CBasePlayWnd::OnCifBtnClicked()
{
    AdjustPlayWndSize(CIF);
    return 0;
}

int CBasePlayWnd::On4CifBtnClicked()
{
    AdjustPlayWndSize(FOUR_CIF);
    return 0;
}

void CBasePlayWnd::WriteOperationLog(int type, const QString& text)
{
    Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text);
    row.DeviceLSH = m_uDeviceLSH;
    row.GroupLSH = m_uGroupLSH;
    row.StreamLSH = m_uStreamLSH;
    BusinessLog::AddRow(row);
}

// The state is read here and not in OnPlayerState, so that two quick changes, such as started and
// then paused, each travel with their own number and are handled in that order.
void CBasePlayWnd::Update()
{
    // On the notifying thread: only the number crosses.
    emit SignalPlayerState(m_player.GetState());
}

// The state is the one at the time of the notification, while values read from m_player here, such
// as speed and position, are current and may already be newer.
void CBasePlayWnd::OnPlayerState(int state)
{
    const CSmallPlayerControls::Widgets& w = m_pControls->GetWidgets();
    switch (state)
    {
        case CPlaybackLocal::STATE_PLAY_STARTED:
            m_pControls->ApplyStartedLook(m_player.m_uTotalTime.load());
            WriteOperationLog(1000, tr("Start Local Playback"));
            break;
        case CPlaybackLocal::STATE_PLAY_STOPPED:
            m_pControls->ResetTimeLabel();
            emit StateStopPlaySignal();
            WriteOperationLog(1001, tr("Stop Local Playback"));
            break;
        // The shared paused look comes first; the lines after it then override single buttons, so
        // their order must stay.
        case CPlaybackLocal::STATE_PAUSED:
            m_pControls->ApplyPausedLook();
            w.fast->setEnabled(false);
            w.slow->setEnabled(false);
            w.frame->setEnabled(false);
            w.snapshot->setEnabled(false);
            break;
        // Differs from a pause in that the frame button stays enabled for the next step, and the
        // slider is set here because OnTimer skips it in this mode.
        case CPlaybackLocal::STATE_FRAME:
            m_pControls->ApplyPausedLook();
            w.frame->setEnabled(true);
            w.fast->setEnabled(false);
            w.slow->setEnabled(false);
            w.snapshot->setEnabled(false);
            m_form.m_pSlider->setValue(m_player.GetPlayPos());
            break;
        case CPlaybackLocal::STATE_FASTER:
        // Both directions share one branch, as the step is read from the player and not counted
        // here; the normal state below sets it to 0.
        case CPlaybackLocal::STATE_SLOWER:
            m_pControls->ApplyPlayingLook();
            m_pControls->SetSpeedStep(m_player.GetSpeed());
            break;
        case CPlaybackLocal::STATE_NORMAL:
            m_pControls->ApplyPlayingLook();
            m_pControls->SetSpeedStep(0);
            break;
        case CPlaybackLocal::STATE_SOUND_OPENED:
            m_pControls->ApplySoundOpened();
            break;
        case CPlaybackLocal::STATE_SOUND_CLOSED:
            m_pControls->ApplySoundClosed();
            break;
        case CPlaybackLocal::STATE_FILE_END:
            // Leads to OnStopPlay on the GUI thread, so the player is not stopped from within its
            // own end-of-file notification. The stop look and the log row belong to
            // STATE_PLAY_STOPPED, not to this state.
            emit SignalFilePlayEnd();
            break;
        case CPlaybackLocal::STATE_DECODE_FAILED:
            if (CBusinessInterfaceMgr* facade = Facade())
            {
                facade->ShowInformationAtScreenRightBottom(tr("The pictures of the video file cannot be decoded."),
                                                           this, false);
            }
            break;
        default:
            break;
    }
}

void CBasePlayWnd::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // For a URL that is not a local file toLocalFile gives an empty text, so a web link is refused
    // too. The ending must match in case: "a.mp4" is taken, "a.MP4" is not.
    if (urls.size() == 1 && urls.first().toLocalFile().endsWith(QLatin1String(".mp4"), Qt::CaseSensitive))
    {
        event->acceptProposedAction();
    }
    else
    {
        event->ignore();
    }
}

// Qt delivers a drop only after the drag was accepted, so the ending was already tested in
// dragEnterEvent; loosening the test there also widens what arrives here.
void CBasePlayWnd::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1)
    {
        // The old file is stopped and zoom switched off before the name changes, so the new file
        // starts with the full picture.
        m_player.StopPlay();
        ZoomOffIfOn();
        m_strFileName = qKestrel::ConvertFromUnicodeQString(urls.first().toLocalFile(), false);
        OnStartPlay();
    }
    event->acceptProposedAction();
}

void CBasePlayWnd::paintEvent(QPaintEvent* event)
{
    // Matters above all in a pause, when no new frame follows to fill the surface after a repaint.
    m_player.RefreshPlay();
    CBaseDialog::paintEvent(event);
}

// An empty name gives the plain title and also clears the tool tip. The title is set before it is
// fitted to the buttons.
void CBasePlayWnd::ShowTitle(const QString& file)
{
    const QString title = KestrelPlay::SmallPlayerTitle(tr("Player"), QString(), file);
    SetTitle(title);
    FitTitleToButtons();
    // A long file name is cut in the title bar: the whole title is its tool tip.
    ui.m_pTitleWidget->setToolTip(file.isEmpty() ? QString() : title);
}

// The dialog may be shown again later, so it is put back to its starting condition: no file, plain
// title, CIF size. Until a new file is chosen, OnStartPlay then returns -1.
void CBasePlayWnd::closeEvent(QCloseEvent* event)
{
    m_player.StopPlay();
    ZoomOffIfOn();
    m_strFileName.clear();
    ShowTitle(QString());
    OnCifBtnClicked();
    CBaseDialog::closeEvent(event);
}
