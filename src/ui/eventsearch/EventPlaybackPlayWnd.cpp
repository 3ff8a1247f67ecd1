/*
 * Runs one playback window: title row, video surface, control bar and context menu around the
 * stream player its id picks. User actions select the window, pass their checks and then ask the
 * playback event or the player to act. The player's answer comes back through Update, which posts
 * an event to the GUI thread, where customEvent applies the state's reaction to controls, title,
 * log and notices. SetId must come before SetPlayBackEvent, since the id picks the player, and
 * SetStream supplies the camera entry that snapshot, recording, download and channel switching
 * need.
 */
#include "EventPlaybackPlayWnd.h"

#include <QAction>
#include <QCursor>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>

#include <algorithm>
#include <ctime>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "DiskSpace.h"
#include "ElidedLabel.h"
#include "ErrorInfoMgr.h"
#include "EventPlaybackRules.h"
#include "OperationLogRow.h"
#include "PlayWndBottom.h"
#include "PlayWndGroup.h"
#include "PlaybackEvent.h"
#include "Singleton.h"
#include "StreamPlayer.h"
#include "TextConvert.h"
#include "UiEvent.h"
#include "UiHelper.h"
#include "UserMgr.h"
#include "VideoSurface.h"
#include "WorkState.h"

using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using namespace KestrelEventSearch;

namespace {
constexpr const char* kDownloadIcon = ":/images/MainView/Preview/DownLoad.png";
constexpr const char* kSnapshotIcon = ":/images/MainView/Preview/snapshot.png";
constexpr const char* kRecordIcon = ":/images/MainView/Preview/record.png";
constexpr const char* kRecordingIcon = ":/images/MainView/Preview/Recording.png";
constexpr const char* kSoundClosedIcon = ":/images/public/Volume/CloseSound.png";
constexpr const char* kSoundOpenIcon = ":/images/public/Volume/OpenSound.png";
constexpr const char* kChannelIcon = ":/images/MainView/Preview/Switchcamera.png";
constexpr const char* kCameraIcon = ":/images/public/TreeView/camera.png";
constexpr const char* kFullScreenIcon = ":/images/MenuBar/FullScreen.png";
constexpr const char* kNoTime = "0000-00-00 00:00:00";
constexpr int kTitleHeight = 18;
constexpr int kTimeWidth = 125;
// The three rights are passed to VerifyCurUserPermis together with the key of the window's stream,
// so a user may hold one for some cameras and not for others.
constexpr int kRemoteSnapshotRight = 3;
constexpr int kRemoteDownloadRight = 8;
constexpr int kRemoteRecordRight = 9;

// A function-local static is built on first use, so the maker can be set whatever the order in
// which other files' statics start. It is returned by reference because SetDownloadDialogMaker
// assigns through it; an empty maker means no download dialog.
CEventPlaybackPlayWnd::DownloadDialogMaker& DialogMaker()
{
    static CEventPlaybackPlayWnd::DownloadDialogMaker s_maker;
    return s_maker;
}

// Callers use the pointer unchecked, so the singleton must exist before a window can show a
// notice.
CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

bool Permitted(int right, unsigned int key)
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(right, key);
}

QToolButton* BarButton(QWidget* parent, const QString& tip, const char* icon, bool enabled)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("EventPlayBarButton"));
    button->setFixedSize(22, 22);
    button->setToolTip(tip);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setEnabled(enabled);
    return button;
}

// Button and menu action stand for the same command, so both change together; the text is the
// button's tool tip but the action's label.
void SetLook(QToolButton* button, QAction* action, const char* icon, const QString& text)
{
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolTip(text);
    action->setIcon(QIcon(QString::fromLatin1(icon)));
    action->setText(text);
}
}  // namespace

// Set the maker before windows are created: the constructor enables the download button from it
// once, while SetStream looks again only for the menu action.
void CEventPlaybackPlayWnd::SetDownloadDialogMaker(DownloadDialogMaker maker)
{
    DialogMaker() = std::move(maker);
}

CEventPlaybackPlayWnd::CEventPlaybackPlayWnd(QWidget* parent) : CPlayerFrame(parent)
{
    m_pPrivate = new CEventPlaybackPlayWndPrivate;
    m_pPrivate->m_pWnd = this;
    m_pTitleLabel = new CElidedLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitlelabel"));
    m_pTimeLabel = new QLabel(QString::fromLatin1(kNoTime), this);
    m_pTimeLabel->setObjectName(QStringLiteral("m_pTimeLabel"));
    m_pVideoSurface->setObjectName(QStringLiteral("m_pframePlay"));
    m_bShowBottom = false;
    SetShowSlider(false);

    // Download depends on a maker being there and not on playing, so it is the one control here
    // whose first state is worked out; capture, record and sound stay off until a Playing
    // reaction.
    const bool canDownload = static_cast<bool>(DialogMaker());
    m_pBtnDownload = BarButton(this, tr("Download"), kDownloadIcon, canDownload);
    m_pBtnCapture = BarButton(this, tr("Capture"), kSnapshotIcon, false);
    m_pBtnRecord = BarButton(this, tr("Start Recording"), kRecordIcon, false);
    m_pBtnSound = BarButton(this, tr("Open Sound"), kSoundClosedIcon, false);
    m_pPrivate->m_pBtnChannel = BarButton(this, tr("Switch a channel"), kChannelIcon, true);
    connect(m_pBtnDownload, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnDownLoad);
    connect(m_pBtnCapture, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnSnapshot);
    connect(m_pBtnRecord, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnRecord);
    connect(m_pBtnSound, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    connect(m_pPrivate->m_pBtnChannel, &QToolButton::clicked, this, &CEventPlaybackPlayWnd::OnSelectChannel);
    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right{m_pBtnCapture, m_pBtnRecord, m_pPrivate->m_pBtnChannel, m_pBtnDownload, m_pBtnSound};
    BottomBanner()->AddButtons(left, right);
    BottomBanner()->LayoutAll();
    // Qt emits this signal only while the surface's context menu policy is Qt::CustomContextMenu.
    connect(m_pVideoSurface, &QWidget::customContextMenuRequested, this, &CEventPlaybackPlayWnd::RightMouseResponse);

    // The actions are children of the window, not of a menu, so they outlive every context menu
    // that shows them and their state can be changed while no menu is open.
    auto makeAction = [this](const QString& text, const char* icon, bool enabled) {
        auto* action = new QAction(QIcon(QString::fromLatin1(icon)), text, this);
        action->setEnabled(enabled);
        return action;
    };
    m_pActDownload = makeAction(tr("DownLoad"), kDownloadIcon, canDownload);
    m_pActSnapshot = makeAction(tr("Snapshot"), kSnapshotIcon, false);
    m_pActRecord = makeAction(tr("Start Recording"), kRecordIcon, false);
    m_pActSound = makeAction(tr("Open Sound"), kSoundClosedIcon, false);
    m_pActFullScreen = makeAction(tr("Full Screen"), kFullScreenIcon, true);
    connect(m_pActDownload, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnDownLoad);
    connect(m_pActSnapshot, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnSnapshot);
    connect(m_pActRecord, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnRecord);
    connect(m_pActSound, &QAction::triggered, this, &CEventPlaybackPlayWnd::OnOpenVoice);
    connect(m_pActFullScreen, &QAction::triggered, this, &CEventPlaybackPlayWnd::FullScreenCtrl);
    // This submenu is kept for the window's life and only refilled. Its triggered signal is
    // therefore connected once, here; connecting it again at each build would switch the channel
    // several times per click.
    m_pPrivate->m_pChannelMenu = new QMenu(tr("Select a channel"), this);
    m_pPrivate->m_pChannelMenu->setIcon(QIcon(QString::fromLatin1(kChannelIcon)));
    connect(m_pPrivate->m_pChannelMenu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
}

CEventPlaybackPlayWnd::~CEventPlaybackPlayWnd()
{
    // The pointer is cleared under the lock first, so an Update that comes later finds null and
    // posts nothing. Unregistering follows with the lock released, because a notification running
    // at that moment may be waiting for it in Update.
    Kestrel::CStreamPlayer* player = nullptr;
    {
        QMutexLocker lock(&m_playerLock);
        player = m_pPlayer;
        m_pPlayer = nullptr;
    }
    if (player != nullptr)
    {
        UnregisterWith(player);
    }
    // The frame's own destructor takes the window out of its group.
    delete m_pPrivate;
}

// QObject's setter is not virtual, so a call through a QObject pointer renames the window without
// setting the border colour.
void CEventPlaybackPlayWnd::setObjectName(const QString& name)
{
    QObject::setObjectName(name);
    SetBorderColor(0);
}

// Ids count from 0 and titles from 1: id 0 adds " Window01:" (in the user's language) to the
// prefix that titles and several notices start with.
void CEventPlaybackPlayWnd::SetId(int id)
{
    CPlayerFrame::SetId(id);
    m_nId = id;
    m_strPrefix +=
        QStringLiteral(" ") + tr("Window") + QStringLiteral("0") + QString::number(id + 1) + QStringLiteral(":");
    SetTitleText(m_strPrefix);
}

void CEventPlaybackPlayWnd::SetPlayBackEvent(Kestrel::CPlaybackEvent* playbackEvent)
{
    m_pPlayBackEvent = playbackEvent;
    Kestrel::CStreamPlayer* player = nullptr;
    {
        QMutexLocker lock(&m_playerLock);
        // The id is the index of the player in the playback event, so a window whose id is still
        // negative gets none.
        if (playbackEvent != nullptr && m_nId >= 0)
        {
            m_pPlayer = playbackEvent->GetStreamPlayer(static_cast<unsigned long>(m_nId));
        }
        player = m_pPlayer;
    }
    // Registration is done outside the lock, as Update takes the same one and could be called as
    // soon as the player knows this window.
    if (player != nullptr)
    {
        RegisterWith(player);
    }
}

// The keys are copied out of the entry so that logging, permission checks and Update need not
// touch the handle, which throws CHandleException when it can no longer be used. An empty handle
// leaves the earlier keys in place.
void CEventPlaybackPlayWnd::SetStream(const CHandle<CStream>& stream)
{
    m_hStream = stream;
    try
    {
        if (!stream.IsEmpty())
        {
            m_uStreamLSH = stream->GetLSH();
            m_uGroupLSH = stream->GetHostGroupData().LSH;
        }
    }
    catch (const CHandleException&)
    {
    }
    m_bShowBottom = true;
    m_pPrivate->m_pChannelMenu->setEnabled(true);
    m_pActDownload->setEnabled(static_cast<bool>(DialogMaker()));
}

void CEventPlaybackPlayWnd::SetGroupAndStreamName(QString group, const QString& camera)
{
    m_strGroupName = std::move(group);
    m_strStreamName = camera;
    SetTitleText(Names());
}

// Repeats the size calculation of resizeEvent so that the new scale shows at once, without waiting
// for the window to be resized.
void CEventPlaybackPlayWnd::SetScaleType(int type)
{
    m_nScaleType = type;
    SetViewWindowSize(width() - 2 * m_nLeftInset, height() - 2 * m_nTopInset - kTitleHeight);
}

void CEventPlaybackPlayWnd::SetOSDTime(long time)
{
    // A negative time is ignored and the last shown time stays; SetStopState is what puts the zero
    // time back.
    if (time < 0)
    {
        return;
    }
    m_pTimeLabel->setText(QDateTime::fromSecsSinceEpoch(time).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

// Takes the window back to its state without a camera. The stream key is not cleared, so an event
// posted after this still carries the key of the last stream for SetStopState to use.
void CEventPlaybackPlayWnd::Reset()
{
    m_bShowBottom = false;
    m_pPrivate->m_pChannelMenu->setEnabled(false);
    m_pActDownload->setEnabled(false);
    m_strGroupName.clear();
    m_strStreamName.clear();
    // The bare prefix is used because Names would leave a blank behind it once both names are
    // empty.
    SetTitleText(m_strPrefix);
    delete m_pDownloadDialog.data();
    m_hStream = CHandle<CStream>();
    m_strStateNote.clear();
}

// Only remembers that the user asked for the pause. The next synchronising state then sets no
// "Synchronizing" note and uses the flag up, so one request covers one hold.
void CEventPlaybackPlayWnd::OnPause()
{
    m_bPauseRequested = true;
}

void CEventPlaybackPlayWnd::Update()
{
    // The lock is held until the event is posted: the destructor needs it to clear the pointer, so
    // the window cannot go away halfway through. postEvent takes ownership of the event and is
    // thread-safe, and the controls are not touched here.
    QMutexLocker lock(&m_playerLock);
    if (m_pPlayer != nullptr)
    {
        QCoreApplication::postEvent(this, new qKestrel::CStreamPlayerEvent(m_pPlayer, m_uStreamLSH.load()));
    }
}

QString CEventPlaybackPlayWnd::TitleText() const
{
    return m_pTitleLabel->WholeText();
}

QString CEventPlaybackPlayWnd::TimeText() const
{
    return m_pTimeLabel->text();
}

// Called first by the user actions, so the window becomes the selected one even when the action
// itself is then refused. A window outside any group skips it.
void CEventPlaybackPlayWnd::Select()
{
    if (PlayWndGroup() != nullptr)
    {
        PlayWndGroup()->NextSelectState(this);
    }
}

void CEventPlaybackPlayWnd::SetTitleText(const QString& text)
{
    // The title row is narrow: the names are cut with an ellipsis before the time, and the tool tip
    // carries the whole title.
    m_pTitleLabel->SetWholeText(text);
}

// The prefix brings its own colon, so " Window01:" with group "Lobby" and camera "Cam 2" gives "
// Window01:Lobby Cam 2".
QString CEventPlaybackPlayWnd::Names() const
{
    return m_strPrefix + m_strGroupName + QStringLiteral(" ") + m_strStreamName;
}

// The note is kept apart from the names and put in brackets at the end, as in " Window01:Lobby Cam
// 2(Synchronizing)", so clearing it needs no cutting of text.
void CEventPlaybackPlayWnd::UpdateTitleName()
{
    QString text = Names();
    if (!m_strStateNote.isEmpty())
    {
        text += QStringLiteral("(") + m_strStateNote + QStringLiteral(")");
    }
    SetTitleText(text);
}

void CEventPlaybackPlayWnd::UnPauseState()
{
    m_strStateNote.clear();
    UpdateTitleName();
}

// Covers the commands that need a running picture, button and action alike. Download and channel
// switching are left out because they depend on the camera entry instead.
void CEventPlaybackPlayWnd::SetPlayControlsEnabled(bool enabled)
{
    for (QToolButton* button : {m_pBtnCapture, m_pBtnRecord, m_pBtnSound})
    {
        button->setEnabled(enabled);
    }
    for (QAction* action : {m_pActSnapshot, m_pActRecord, m_pActSound})
    {
        action->setEnabled(enabled);
    }
}

// Capture can be switched apart from recording and sound, for states that affect only the
// snapshot.
void CEventPlaybackPlayWnd::SetCaptureEnabled(bool enabled)
{
    m_pBtnCapture->setEnabled(enabled);
    m_pActSnapshot->setEnabled(enabled);
}

void CEventPlaybackPlayWnd::SetPlayState()
{
    UnPauseState();
    SetPlayControlsEnabled(true);
    emit SignalVoiceEnableChanded(m_nId, true);
    // The player draws; the surface keeps its idle background off meanwhile.
    m_pVideoSurface->SetIdleBackground(false);
}

void CEventPlaybackPlayWnd::SetStopState(const qKestrel::CStreamPlayerEvent* event)
{
    // The time is reset here because no further SetOSDTime call is needed for a stop to show; the
    // old time would otherwise stay in the title row.
    m_pTimeLabel->setText(QString::fromLatin1(kNoTime));
    SetPlayControlsEnabled(false);
    emit SignalVoiceEnableChanded(m_nId, false);
    m_pVideoSurface->SetIdleBackground(true);
    m_pVideoSurface->update();
    // The key comes from the event and not from m_uStreamLSH, which a channel switch may have
    // changed between posting and handling; the mark of the stream that stopped is the one to
    // remove.
    Kestrel::COtherWorkState::DelStreamWorkState(event->m_uValue);
}

// Takes the area without insets and title row, and centres the scaled picture in it. For an area
// 400 wide and a picture 320 wide, the 80 left over put it 40 from the left, plus the inset; the
// title height moves it below the title row.
void CEventPlaybackPlayWnd::SetViewWindowSize(int width, int height)
{
    const QSize video = qKestrel::ScaledVideoSize(m_nScaleType, width, height);
    m_pVideoSurface->resize(video);
    m_pVideoSurface->move((width - video.width()) / 2 + m_nLeftInset,
                          (height - video.height()) / 2 + m_nTopInset + kTitleHeight);
}

void CEventPlaybackPlayWnd::resizeEvent(QResizeEvent* event)
{
    // The sizes come from the event, the same values the base class is given at the end. QRect
    // built from two points includes both, hence the -1: with w 400 and no inset the title covers
    // columns 0 to 274 and the time 275 to 399, exactly kTimeWidth wide.
    const int w = event->size().width();
    const int h = event->size().height();
    SetViewWindowSize(w - 2 * m_nLeftInset, h - 2 * m_nTopInset - kTitleHeight);
    m_pTitleLabel->setGeometry(QRect(QPoint(m_nLeftInset, m_nTopInset),
                                     QPoint(w - m_nLeftInset - kTimeWidth - 1, m_nTopInset + kTitleHeight - 1)));
    m_pTimeLabel->setGeometry(QRect(QPoint(w - 2 * m_nLeftInset - kTimeWidth, m_nTopInset),
                                    QPoint(w - 2 * m_nLeftInset - 1, m_nTopInset + kTitleHeight - 1)));
    CPlayerFrame::resizeEvent(event);
}

// Snapshot and recording test this before using m_nId as an unsigned index, where -1 would become
// a huge number. The null test must stay ahead of IsPlayback.
bool CEventPlaybackPlayWnd::PlaysInList() const
{
    // The page hands camera entries to windows 0 onward, one per play channel, so a window with
    // an entry lies inside the play-channel list.
    return m_pPlayBackEvent != nullptr && m_nId >= 0 && m_pPlayer != nullptr && !m_hStream.IsEmpty() &&
           m_pPlayer->IsPlayback();
}

// Used for notices only, so an empty or unusable entry gives an empty name and the notice is still
// shown.
QString CEventPlaybackPlayWnd::EntryName() const
{
    try
    {
        return m_hStream.IsEmpty() ? QString() : qKestrel::ConvertToUnicode(m_hStream->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
        return QString();
    }
}

// The stream key is a parameter because a stop row takes it from the event, while the group key is
// always the window's current one.
void CEventPlaybackPlayWnd::WriteLog(int type, const QString& text, unsigned int streamLSH, bool clip,
                                     unsigned int clipLSH)
{
    Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text);
    row.GroupLSH = m_uGroupLSH;
    row.StreamLSH = streamLSH;
    row.IsClip = clip;
    row.ClipFileLSH = clipLSH;
    BusinessLog::AddRow(row);
}

// The checks run from cheap to costly and each refusal ends the action: entry, right, disk space,
// then whether the window really plays. A missing player or entry and a window that is not playing
// are passed over without a notice.
void CEventPlaybackPlayWnd::OnSnapshot()
{
    Select();
    if (m_pPlayer == nullptr || m_hStream.IsEmpty())
    {
        return;
    }
    const QString name = EntryName();
    if (!Permitted(kRemoteSnapshotRight, m_uStreamLSH))
    {
        Facade()->ShowInformationAtScreenRightBottom(name + QStringLiteral(" ") + tr("No remote snapshot privilege."),
                                                     this);
        return;
    }
    // A result other than 0 is an error number, which CErrorInfoMgr turns into the text shown.
    const int space = CheckSnapshotSpace(QString());
    if (space != 0)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)), this);
        return;
    }
    const unsigned long id = static_cast<unsigned long>(m_nId);
    if (!PlaysInList())
    {
        return;
    }
    if (m_pPlayBackEvent->Snapshot(id))
    {
        const Kestrel::tagSnapshotFileData& shot = m_pPlayer->GetLastSnapshot();
        // Built by hand and not through WriteLog, which fills in clip fields only. HappenTime is
        // the picture's own creation time, so the log row and the snapshot file agree.
        Kestrel::tagOperationLog row = BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(806),
                                                           QObject::tr("Remote Capture"));
        row.GroupLSH = m_uGroupLSH;
        row.StreamLSH = m_uStreamLSH;
        row.HappenTime = shot.CreateTime;
        row.IsSnapshot = true;
        row.SnapShotFileLSH = shot.LSH;
        BusinessLog::AddRow(row);
        Facade()->ShowSnapshotAtScreenRightBottom(QString::fromStdString(m_pPlayBackEvent->GetLastSnapshotPath(id)),
                                                  this);
    }
    else
    {
        Facade()->ShowLastErrorInfo(m_pPlayer, name, tr("Snapshot failed."), this);
    }
}

// One command both starts and stops, decided by whether the playback event is writing a clip for
// this window now.
void CEventPlaybackPlayWnd::OnRecord()
{
    Select();
    if (m_pPlayer == nullptr || m_hStream.IsEmpty())
    {
        return;
    }
    const QString name = EntryName();
    if (!Permitted(kRemoteRecordRight, m_uStreamLSH))
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(name + QStringLiteral(" ") + tr("No remote record privilege."),
                                                   this);
        return;
    }
    const int space = CheckVedioSpace(QString());
    if (space != 0)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)), this);
        return;
    }
    if (!PlaysInList())
    {
        return;
    }
    // Neither branch changes the button or writes the log; that follows in customEvent once the
    // player reports the new state, so a start that fails leaves the look as it was.
    const unsigned long id = static_cast<unsigned long>(m_nId);
    if (m_pPlayBackEvent->IsClips(id))
    {
        m_pPlayBackEvent->StopClips(id);
    }
    else if (!m_pPlayBackEvent->StartClips(id))
    {
        Facade()->ShowLastErrorInfo(m_pPlayer, name, tr("start recording failed."), this);
    }
}

// Needs a player but no camera entry. As with recording, the icon and text change only when the
// player reports its sound state.
void CEventPlaybackPlayWnd::OnOpenVoice()
{
    Select();
    if (m_pPlayer == nullptr)
    {
        return;
    }
    if (m_pPlayer->GetPlayStream().IsSoundOpen())
    {
        m_pPlayer->CloseSound();
    }
    else if (!m_pPlayer->OpenSound())
    {
        Facade()->ShowLastErrorInfo(m_pPlayer, QString(), tr("Open sound failed."), this);
    }
}

// Collects what the dialog needs into a request and lets the maker build or reuse the dialog. It
// needs no running playback, only an entry, a playback event and a maker.
void CEventPlaybackPlayWnd::OnDownLoad()
{
    Select();
    if (m_hStream.IsEmpty() || m_pPlayBackEvent == nullptr || !DialogMaker())
    {
        return;
    }
    if (!Permitted(kRemoteDownloadRight, m_uStreamLSH))
    {
        Facade()->ShowInformationAtScreenRightBottom(
            EntryName() + QStringLiteral(" ") + tr("No remote download privilege."), this);
        return;
    }
    const Kestrel::CPlaybackEvent::ChannelFiles files = m_pPlayBackEvent->GetChannelFiles();
    unsigned channel = 0;
    try
    {
        const CHandle<Kestrel::CChannel>& own = m_hStream->GetChannel();
        if (own.IsEmpty())
        {
            return;
        }
        channel = unsigned(own->GetChannelNo());
    }
    catch (const CHandleException&)
    {
        return;
    }
    // The files are grouped by channel number, so the window's own channel is looked up; a channel
    // without files opens no dialog.
    const auto found = files.find(channel);
    if (found == files.end())
    {
        return;
    }
    EventDownloadRequest request;
    request.owner = m_pPrivate;
    request.files = found->second;
    request.downloader = m_pPlayBackEvent->GetStreamDownloader(static_cast<unsigned long>(m_nId));
    request.playbackEvent = m_pPlayBackEvent;
    request.window = static_cast<unsigned>(m_nId);
    request.title = Names();
    request.groupLSH = m_uGroupLSH;
    request.streamLSH = m_uStreamLSH;
    // The maker is given the present dialog, which may be null, and its answer replaces the
    // pointer; a null answer shows nothing.
    m_pDownloadDialog = DialogMaker()(m_pDownloadDialog.data(), this, request);
    if (m_pDownloadDialog != nullptr)
    {
        m_pDownloadDialog->show();
    }
}

// Offers the group's channels that no window beside this one, nor this one itself, has as its
// entry. With channels 1 to 4 in the group and windows on 1 and 3, the menu gets Channel_2 and
// Channel_4.
void CEventPlaybackPlayWnd::FillChannelMenu(QMenu* menu)
{
    menu->clear();
    if (PlayWndGroup() == nullptr)
    {
        return;
    }
    // The channels the windows of the page play now.
    std::vector<unsigned> playing;
    for (QObject* sibling : parentWidget() != nullptr ? parentWidget()->children() : QObjectList())
    {
        auto* wnd = qobject_cast<CEventPlaybackPlayWnd*>(sibling);
        if (wnd == nullptr || wnd->m_hStream.IsEmpty())
        {
            continue;
        }
        // An entry that throws adds no number, so one unusable window does not stop the menu from
        // being filled.
        try
        {
            playing.push_back(unsigned(wnd->m_hStream->GetChannel()->GetChannelNo()));
        }
        catch (const CHandleException&)
        {
        }
    }
    for (unsigned channel : PlayWndGroup()->PerIndexValues())
    {
        if (std::find(playing.begin(), playing.end(), channel) != playing.end())
        {
            continue;
        }
        QAction* action =
            menu->addAction(QIcon(QString::fromLatin1(kCameraIcon)), tr("Channel_") + QString::number(channel));
        // OnSelectAct reads the channel from this data and not from the label, which is
        // translated.
        action->setData(channel);
    }
}

// Uses a menu of its own that is deleted on closing, so it needs its own connection; the lasting
// submenu stays free for the context menu.
void CEventPlaybackPlayWnd::OnSelectChannel()
{
    Select();
    if (m_hStream.IsEmpty())
    {
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, this, &CEventPlaybackPlayWnd::OnSelectAct);
    FillChannelMenu(menu);
    menu->popup(QCursor::pos());
}

// The new menu borrows the window's actions and submenu: neither addAction nor addMenu takes
// ownership, so deleting the menu leaves them alive. Its own triggered signal is left unconnected
// because each action and the submenu already have their slots.
QMenu* CEventPlaybackPlayWnd::BuildContextMenu()
{
    auto* menu = new QMenu(this);
    menu->addAction(m_pActSnapshot);
    menu->addAction(m_pActRecord);
    menu->addAction(m_pActDownload);
    menu->addAction(m_pActSound);
    FillChannelMenu(m_pPrivate->m_pChannelMenu);
    menu->addMenu(m_pPrivate->m_pChannelMenu);
    menu->addSeparator();
    menu->addAction(m_pActFullScreen);
    // A frameless parent is taken to mean full screen. The text is set at each build, as the mode
    // may have changed since the last menu.
    const bool fullScreen =
        parentWidget() != nullptr && parentWidget()->windowFlags().testFlag(Qt::FramelessWindowHint);
    m_pActFullScreen->setText(fullScreen ? tr("Exit Full Screen") : tr("Full Screen"));
    return menu;
}

void CEventPlaybackPlayWnd::RightMouseResponse(const QPoint& pos)
{
    Q_UNUSED(pos);
    QMenu* menu = BuildContextMenu();
    // Set here and not in BuildContextMenu, whose menu otherwise lives as long as the window, its
    // parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void CEventPlaybackPlayWnd::OnSelectAct(QAction* action)
{
    if (action == nullptr || m_pPlayBackEvent == nullptr || PlayWndGroup() == nullptr || m_nId < 0)
    {
        return;
    }
    const int channel = action->data().toInt();
    const std::vector<CHandle<CStream>> entries = PlayWndGroup()->PerIndexStreams();
    for (const CHandle<CStream>& entry : entries)
    {
        if (entry.IsEmpty())
        {
            continue;
        }
        try
        {
            const CHandle<Kestrel::CChannel>& own = entry->GetChannel();
            if (own.IsEmpty() || own->GetChannelNo() != channel)
            {
                // This passes over the return at the end of the loop body, so entries of other
                // channels are skipped and only one matching entry is tried.
                continue;
            }
            const std::string name = entry->GetName();
            if (m_pPlayBackEvent->SwitchChannel(static_cast<unsigned long>(m_nId), unsigned(channel), name))
            {
                // The switch is only under way here. The entry waits in m_hPendingStream, and
                // m_hStream with its keys stays on the old camera until a takePending state
                // arrives, so events and log rows in between still name the old one; the title
                // changes at once.
                m_hPendingStream = entry;
                m_strStreamName = qKestrel::ConvertToUnicode(own->GetName().c_str(), false);
                SetTitleText(Names());
                // The dialog was made from the old channel's files. Deleting null is harmless, so
                // no test is needed.
                delete m_pDownloadDialog.data();
            }
        }
        catch (const CHandleException&)
        {
        }
        return;
    }
}

// The steps below are independent, and one state may trigger several of them, but their order
// matters where they touch the same controls or the stream.
void CEventPlaybackPlayWnd::customEvent(QEvent* event)
{
    if (event->type() != QEvent::User)
    {
        return;
    }
    // Any code may post an event of type QEvent::User, so the cast decides whether it is the
    // player's.
    const auto* playerEvent = dynamic_cast<const qKestrel::CStreamPlayerEvent*>(event);
    if (playerEvent == nullptr)
    {
        return;
    }
    const StateReaction r = ReactionToPlayerState(playerEvent->m_uState);
    if (r.controls == PlayControls::Playing)
    {
        SetPlayState();
    }
    // Must come before the busy mark and the log below, so that both use the new camera. Emptying
    // the pending handle keeps a later state from taking the same entry again.
    if (r.takePending && !m_hPendingStream.IsEmpty())
    {
        m_hStream = m_hPendingStream;
        m_hPendingStream = CHandle<CStream>();
        try
        {
            m_uStreamLSH = m_hStream->GetLSH();
            m_uGroupLSH = m_hStream->GetHostGroupData().LSH;
        }
        catch (const CHandleException&)
        {
        }
    }
    if (r.mark == BusyMark::Add && !m_hStream.IsEmpty())
    {
        Kestrel::COtherWorkState::AddStreamWorkState(m_hStream);
    }
    if (r.note == StateNote::Clear)
    {
        UnPauseState();
        // The player runs (or stopped) again: a pause asked while it was already held by the
        // synchronisation was never reported, and must not hide the note of the next hold.
        m_bPauseRequested = false;
    }
    else if (r.note == StateNote::SynchronizingUnlessAsked)
    {
        if (!m_bPauseRequested)
        {
            m_strStateNote = tr("Synchronizing");
        }
        UpdateTitleName();
        m_bPauseRequested = false;
    }
    if (r.controls == PlayControls::Stopped)
    {
        SetStopState(playerEvent);
    }
    // Comes after SetPlayState and SetStopState, which switch capture too, so a state that names
    // capture has the last word.
    if (r.capture != CaptureControl::Keep)
    {
        SetCaptureEnabled(r.capture == CaptureControl::On);
    }
    if (r.record == RecordLook::Recording)
    {
        SetLook(m_pBtnRecord, m_pActRecord, kRecordingIcon, tr("Stop Recording"));
    }
    else if (r.record == RecordLook::Idle)
    {
        SetLook(m_pBtnRecord, m_pActRecord, kRecordIcon, tr("Start Recording"));
    }
    if (r.sound != SoundLook::Keep)
    {
        const bool open = r.sound == SoundLook::Open;
        SetLook(m_pBtnSound, m_pActSound, open ? kSoundOpenIcon : kSoundClosedIcon,
                open ? tr("Close Sound") : tr("Open Sound"));
        emit SignalVoiceStateChanged(m_nId, open);
    }
    if (r.logType == 802)
    {
        // No clip exists yet at the start, so the row has IsClip false and the largest unsigned
        // value as its clip key.
        WriteLog(802, tr("Remote Start Recording"), m_uStreamLSH, false, unsigned(-1));
    }
    else if (r.logType == 803)
    {
        Kestrel::tagClipFileData clip;
        if (m_pPlayer != nullptr)
        {
            clip = m_pPlayer->GetLastClip();
        }
        // The stream key travels with the event, so the row names the camera that was recorded
        // even when the window has moved on to another by now.
        WriteLog(803, tr("Remote Stop Recording"), playerEvent->m_uValue, true, clip.LSH);
        // FilePath goes in with its size, which limits the conversion to the buffer; an empty
        // path, as when no file was named, shows no notice.
        const QString path = qKestrel::ConvertToUnicode(clip.FilePath, sizeof(clip.FilePath), false);
        if (!path.isEmpty())
        {
            Facade()->ShowInformationAtScreenRightBottom(path, this, true);
        }
    }
    switch (r.notice)
    {
        case StateNotice::PlayComplete:
            Facade()->ShowInformationAtScreenRightBottom(m_strPrefix + tr("Play complete."), this);
            break;
        case StateNotice::NetworkException:
            Facade()->ShowInfoAtRightBottomANDAddEvent(
                m_strPrefix + tr("Network exception occurs during VOD, VOD is terminated."), this);
            break;
        case StateNotice::StreamTimeout:
            Facade()->ShowInfoAtRightBottomANDAddEvent(m_strPrefix + tr("get stream timeout."), this);
            break;
        case StateNotice::DecodeFailed:
            Facade()->ShowInformationAtScreenRightBottom(
                m_strPrefix + tr("The pictures of the video file cannot be decoded."), this);
            break;
        default:
            break;
    }
}

void CEventPlaybackPlayWnd::mousePressEvent(QMouseEvent* event)
{
    Select();
    if (m_pPlayer != nullptr)
    {
        // The sound state is sent again on each press because the window selected before may have
        // had a different one.
        emit SignalVoiceStateChanged(m_nId, m_pPlayer->GetPlayStream().IsSoundOpen());
    }
    CPlayerFrame::mousePressEvent(event);
}

// Only a window with a camera entry reports the double click, with its id; an empty one ignores
// it.
void CEventPlaybackPlayWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    if (!m_hStream.IsEmpty())
    {
        emit DoubleClicked(m_nId);
    }
}

void CEventPlaybackPlayWnd::paintEvent(QPaintEvent* event)
{
    // The player draws its picture on the surface itself, so it is asked to draw again whenever
    // the window is repainted.
    if (m_pPlayer != nullptr)
    {
        m_pPlayer->RefreshPlay();
    }
    CPlayerFrame::paintEvent(event);
}
