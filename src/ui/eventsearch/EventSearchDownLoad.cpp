/*
 * Lists one channel's recordings as checkable rows and downloads the checked ones through a
 * downloader shared with the play window, while a space watch runs beside the transfer.
 * SetDownloadFiles supplies the files and the downloader and makes the dialog its observer;
 * without a downloader nothing starts. Each notification reaches Update, which sends a snapshot
 * over a queued signal to OnStreamDownloaderEvent. That handler looks up the reaction to the
 * reported state and from it sets the buttons, status cells, notices and operation log, so the
 * button slots leave these to the events.
 */
#include "EventSearchDownLoad.h"

#include <QDateTime>
#include <QStandardItemModel>

#include <ctime>

#include "BusinessInterfaceMgr.h"
#include "DownloadSpaceWatch.h"
#include "ErrorInfoMgr.h"
#include "EventDownloadRules.h"
#include "LocalLogMgr.h"
#include "OperationLogRow.h"
#include "PlaybackEvent.h"
#include "Singleton.h"
#include "DownloadFailureRules.h"
#include "StreamDownloader.h"
#include "TableView.h"
#include "TextConvert.h"
#include "UserMgr.h"
#include "ui_CEventSearchDownLoadClass.h"

using Kestrel::CPlaybackFile;
using Kestrel::CStreamDownloader;

// The event carries the cause as a plain int that goes straight into DescribeEnd, so both enums
// must agree number by number. Reordering either one stops the build here instead of showing the
// wrong reason to the user.
static_assert(int(CStreamDownloader::FailureCause::Unknown) == DownloadFailureRules::CauseUnknown &&
                  int(CStreamDownloader::FailureCause::WriteFailed) == DownloadFailureRules::CauseWriteFailed &&
                  int(CStreamDownloader::FailureCause::ConnectionLost) == DownloadFailureRules::CauseConnectionLost &&
                  int(CStreamDownloader::FailureCause::NextFileNotStarted) ==
                      DownloadFailureRules::CauseNextFileNotStarted &&
                  int(CStreamDownloader::FailureCause::Mp4CopyFailed) == DownloadFailureRules::CauseMp4CopyFailed &&
                  int(CStreamDownloader::FailureCause::RenameFailed) == DownloadFailureRules::CauseRenameFailed &&
                  int(CStreamDownloader::FailureCause::ThreadNotStarted) ==
                      DownloadFailureRules::CauseThreadNotStarted &&
                  int(CStreamDownloader::FailureCause::CameraOffline) == DownloadFailureRules::CauseCameraOffline &&
                  int(CStreamDownloader::FailureCause::CameraDeleted) == DownloadFailureRules::CauseCameraDeleted &&
                  int(CStreamDownloader::FailureCause::DeviceLoggedOut) == DownloadFailureRules::CauseDeviceLoggedOut &&
                  int(CStreamDownloader::FailureCause::DeviceDeleted) == DownloadFailureRules::CauseDeviceDeleted &&
                  int(CStreamDownloader::FailureCause::FileNotReadable) == DownloadFailureRules::CauseFileNotReadable &&
                  int(CStreamDownloader::FailureCause::CameraChanged) == DownloadFailureRules::CauseCameraChanged &&
                  int(CStreamDownloader::FailureCause::WindowCleared) == DownloadFailureRules::CauseWindowCleared,
              "the rules name the downloader's causes");

namespace {
constexpr int kRemoteDownloadRight = 8;
// WriteLog casts these to the log's own LogType, and the cast takes any int, so they must stay in
// step with that enum by hand.
constexpr int kLogDownloadStart = 804;
constexpr int kLogDownloadStop = 805;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The caller owns the cell until setItem hands it to the model.
QStandardItem* NewCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// Takes seconds since the epoch and shows them in the computer's local time zone: 0 reads
// 1970-01-01 01:00:00 where local time was an hour ahead of UTC.
QString TimeText(long t)
{
    return QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
}  // namespace

CEventSearchDownLoad::CEventSearchDownLoad(Kestrel::CPlaybackEvent* pEvent, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false), m_pEvent(pEvent)
{
    InitFrame();
    SetDownLoadTitle(QString());
}

CEventSearchDownLoad::~CEventSearchDownLoad()
{
    // The downloader is borrowed, so it is stopped and let go but not deleted.
    if (CStreamDownloader* downloader = m_pDownloader.load())
    {
        // The stop report of a running download never reaches this dialog now, so the window's
        // channel button comes back here; its menu follows the window's own reset.
        if (downloader->IsDownloading() && m_pChannelButton)
        {
            m_pChannelButton->setEnabled(true);
        }
        downloader->StopDownload(false);
        // Must come before the members go, or a later notification would call Update on a dead
        // dialog. Events already queued are dropped by Qt together with their receiver.
        UnregisterWith(downloader);
        m_pDownloader.store(nullptr);
    }
    m_pSpaceWatch->Stop();
    m_uGroupLSH = unsigned(-1);
    m_uStreamLSH = unsigned(-1);
    delete m_pForm;
}

void CEventSearchDownLoad::InitFrame()
{
    // A frameless tool window above the page, without a task-bar entry of its own.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_pSpaceWatch = new CDownloadSpaceWatch(this);
    connect(m_pSpaceWatch, &CDownloadSpaceWatch::SpaceShort, this, &CEventSearchDownLoad::OnSpaceShort);
    SetShowCloseBtn(true);
    m_pForm = new KestrelUiForMac::Ui_CEventSearchDownLoadClass;
    m_pForm->setupUi(GetSetUpUiWidget());
    resize(650, 600);
    connect(m_pForm->m_pDownloadBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnDownLoad);
    connect(m_pForm->m_pStopBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnStop);
    connect(m_pForm->m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);

    m_pModel = new QStandardItemModel(0, ColumnCount, m_pForm->m_pViewLog);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Start Time"), tr("End Time"), tr("Status")});
    // The check mark of the header lives in the model's header data under this role; HeaderState
    // reads it back from there to decide whether the download button is offered.
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    CTableView* table = m_pForm->m_pViewLog;
    table->setModel(m_pModel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnWidth(ColumnId, 50);
    table->setColumnWidth(ColumnStart, 200);
    table->setColumnWidth(ColumnEnd, 200);
    table->setColumnWidth(ColumnStatus, 90);
    connect(table, &CTableView::SignalHeaderCheckStateChanged, this, &CEventSearchDownLoad::OnHearderCheckStateChanged);

    // A queued signal stores a copy of its argument, which Qt can do only for a registered type.
    // The connection is queued even for an emit on the dialog's own thread, so the handler does
    // not run inside the downloader's notification.
    qRegisterMetaType<qKestrel::CStreamDownloaderEvent>("CStreamDownloaderEvent");
    connect(this, &CEventSearchDownLoad::SignalStreamDownloaderEvent, this,
            &CEventSearchDownLoad::OnStreamDownloaderEvent, Qt::QueuedConnection);
}

// Returns false without a playback or when the channel has no entry among the found files; the
// previous list and downloader then stay in place. On success only the pointers are copied, so the
// file objects must outlive their use here.
bool CEventSearchDownLoad::SetWindow(unsigned long window, unsigned channel)
{
    if (m_pEvent == nullptr)
    {
        return false;
    }
    const Kestrel::CPlaybackEvent::ChannelFiles& found = m_pEvent->GetChannelFiles();
    const auto it = found.find(channel);
    if (it == found.end())
    {
        return false;
    }
    SetDownloadFiles(it->second, m_pEvent->GetStreamDownloader(window));
    return true;
}

void CEventSearchDownLoad::SetDownloadFiles(const std::vector<CPlaybackFile*>& files, CStreamDownloader* downloader)
{
    m_vecFiles = files;
    // The same downloader keeps its one registration. For a new one the old is unregistered first,
    // and the pointer is stored before registering, so that the first notification already finds
    // it in Update.
    if (downloader != m_pDownloader.load())
    {
        if (CStreamDownloader* old = m_pDownloader.load())
        {
            UnregisterWith(old);
        }
        m_pDownloader.store(downloader);
        if (downloader != nullptr)
        {
            RegisterWith(downloader);
        }
    }
    // Only the empty case is settled here. Enabling the button is left to the header's check state
    // and to the end of a download.
    if (m_vecFiles.empty())
    {
        m_pForm->m_pDownloadBtn->setEnabled(false);
    }
    // Removing rows keeps the column titles and the header's check mark, which the model's clear()
    // would throw away.
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(int(m_vecFiles.size()));
    for (int row = 0; row < int(m_vecFiles.size()); ++row)
    {
        const CPlaybackFile* file = m_vecFiles[size_t(row)];
        // The shown number counts from 1, while m_vecFiles counts from 0: the file at index 0
        // reads 1.
        QStandardItem* id = NewCell(QString::number(row + 1));
        id->setCheckable(true);
        id->setCheckState(Qt::Unchecked);
        m_pModel->setItem(row, ColumnId, id);
        m_pModel->setItem(row, ColumnStart, NewCell(TimeText(file->m_tBegin)));
        m_pModel->setItem(row, ColumnEnd, NewCell(TimeText(file->m_tEnd)));
        m_pModel->setItem(row, ColumnStatus, NewCell(tr("Wait")));
    }
}

// The title is kept as well as shown, because the notices at the end of a download name it too.
void CEventSearchDownLoad::SetDownLoadTitle(const QString& title)
{
    m_strTitle = title;
    SetTitle(EventDownloadRules::DialogTitle(tr("Files download"), title));
}

// The camera is what the download right is checked against; both values go into the operation log.
// The destructor's unsigned(-1) is the same value WriteLog passes for fields it has nothing for.
void CEventSearchDownLoad::SetGroupAndStreamLSH(unsigned int group, unsigned int camera)
{
    m_uGroupLSH = group;
    m_uStreamLSH = camera;
}

// Either may be null, as each is tested before use. Both are disabled when a download begins and
// enabled when it ends.
void CEventSearchDownLoad::SetChannelControls(QWidget* button, QWidget* menu)
{
    m_pChannelButton = button;
    m_pChannelMenu = menu;
}

CTableView* CEventSearchDownLoad::TableView() const
{
    return m_pForm->m_pViewLog;
}

// Gives a Qt::CheckState as a number, 0 for unchecked and 2 for checked.
int CEventSearchDownLoad::HeaderState() const
{
    return m_pModel->headerData(ColumnId, Qt::Horizontal, Qt::CheckStateRole).toInt();
}

// A current file index of -1 means that no file is in progress; no downloader counts as not busy.
bool CEventSearchDownLoad::IsBusy() const
{
    const CStreamDownloader* downloader = m_pDownloader.load();
    return downloader != nullptr && downloader->GetCurFileIndex() != -1;
}

bool CEventSearchDownLoad::IsChecking() const
{
    return m_pSpaceWatch->IsRunning();
}

// A change during a download is ignored here, since the end event reads the header state afresh.
void CEventSearchDownLoad::OnHearderCheckStateChanged()
{
    if (IsBusy())
    {
        return;
    }
    m_pForm->m_pDownloadBtn->setEnabled(EventDownloadRules::DownloadOffered(false, HeaderState()));
}

// Runs a fresh space check on each call, so this is more than a getter. Any result but 0 refuses
// the download.
bool CEventSearchDownLoad::IsEnableDownLoad()
{
    if (m_pDownloader.load() == nullptr)
    {
        return false;
    }
    return m_pSpaceWatch->Check() == 0;
}

void CEventSearchDownLoad::OnDownLoadCheck()
{
    IsEnableDownLoad();
}

void CEventSearchDownLoad::OnSpaceShort(int error)
{
    if (CStreamDownloader* downloader = m_pDownloader.load())
    {
        downloader->StopDownload(false);
    }
    Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(error)), this);
}

void CEventSearchDownLoad::OnDownLoad()
{
    if (!IsEnableDownLoad())
    {
        return;
    }
    // The downloader reports files by their place in the list it was given, not by table row, so
    // both lists are filled in the same pass. With rows 0, 2 and 3 checked, its file 1 is row 2,
    // and m_vecStatusItems[1] points at that row's status cell.
    m_vecStatusItems.clear();
    std::vector<CPlaybackFile*> files;
    for (int row = 0; row < m_pModel->rowCount() && row < int(m_vecFiles.size()); ++row)
    {
        if (m_pModel->item(row, ColumnId)->checkState() != Qt::Unchecked)
        {
            files.push_back(m_vecFiles[size_t(row)]);
            m_vecStatusItems.emplace_back(m_pModel->index(row, ColumnStatus));
        }
    }
    if (files.empty())
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Please select download file."), this);
        return;
    }
    // Checked at each start and for this camera, after the selection, so an empty choice is told
    // first.
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kRemoteDownloadRight, m_uStreamLSH))
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("No remote download privilege."), this);
        return;
    }
    // Not null here: IsEnableDownLoad has already refused a missing downloader.
    CStreamDownloader* downloader = m_pDownloader.load();
    if (downloader->Download(files, {}, {}))
    {
        // The watch starts only once the downloader has accepted the files. After a refusal the
        // buttons need no reset, since they change only with the begin event.
        m_pSpaceWatch->Start();
    }
    else
    {
        Facade()->ShowLastErrorInfo(downloader, QString(), tr("Start remote download failed!"), this);
    }
}

// Buttons, status cells and the log are not touched here; they follow when the downloader reports
// its end.
void CEventSearchDownLoad::OnStop()
{
    if (CStreamDownloader* downloader = m_pDownloader.load())
    {
        downloader->StopDownload(false);
    }
    m_pSpaceWatch->Stop();
}

// The state is captured at the moment of the notification, so the handler later works with the
// indexes that belonged to it, even if the downloader has moved on.
void CEventSearchDownLoad::Update()
{
    if (const CStreamDownloader* downloader = m_pDownloader.load())
    {
        emit SignalStreamDownloaderEvent(qKestrel::CStreamDownloaderEvent(downloader));
    }
}

void CEventSearchDownLoad::SetChannelControlsEnabled(bool enabled)
{
    if (m_pChannelButton)
    {
        m_pChannelButton->setEnabled(enabled);
    }
    if (m_pChannelMenu)
    {
        m_pChannelMenu->setEnabled(enabled);
    }
}

// The index counts the files of the last started download. One that StatusIndex maps below 0, or
// whose cell is no longer valid, is dropped silently.
void CEventSearchDownLoad::SetStatus(int index, const QString& text)
{
    const int cell = EventDownloadRules::StatusIndex(index, int(m_vecStatusItems.size()));
    if (cell < 0 || !m_vecStatusItems[size_t(cell)].isValid())
    {
        return;
    }
    m_pModel->setData(m_vecStatusItems[size_t(cell)], text);
}

// The text must be a literal marked with QT_TR_NOOP, as it is translated only here. The time
// logged is that of handling the event.
void CEventSearchDownLoad::WriteLog(int type, const char* text)
{
    const unsigned none = unsigned(-1);
    Kestrel::CSingleton<Kestrel::CLocalLogMgr>::Instance()->AddOperationLog(
        none, m_uGroupLSH, m_uStreamLSH, static_cast<long>(time(nullptr)),
        static_cast<enum Kestrel::tagOperationLog::LogType>(type), qKestrel::ConvertFromUnicodeQString(tr(text), false),
        BusinessLog::CurrentUserLSH(), false, none, false, none);
}

void CEventSearchDownLoad::OnStreamDownloaderEvent(const qKestrel::CStreamDownloaderEvent& event)
{
    using EventDownloadRules::Cell;
    const EventDownloadRules::Reaction reaction = EventDownloadRules::ReactionTo(int(event.m_uState));
    if (reaction.begins)
    {
        // The table is locked along with the channel controls, so the check marks cannot drift
        // from the files being downloaded. Logging here rather than in OnDownLoad means a refused
        // start leaves no entry.
        SetChannelControlsEnabled(false);
        m_pForm->m_pViewLog->setEnabled(false);
        m_pForm->m_pDownloadBtn->setEnabled(false);
        m_pForm->m_pStopBtn->setEnabled(true);
        WriteLog(kLogDownloadStart, QT_TR_NOOP("Start Remote Files Download"));
    }
    if (reaction.ends)
    {
        m_pForm->m_pViewLog->setEnabled(true);
        // The event was queued, so the downloader may be working again by now; the button then
        // stays disabled.
        if (!IsBusy())
        {
            m_pForm->m_pDownloadBtn->setEnabled(EventDownloadRules::DownloadOffered(false, HeaderState()));
        }
        m_pForm->m_pStopBtn->setEnabled(false);
        SetChannelControlsEnabled(true);
        WriteLog(kLogDownloadStop, QT_TR_NOOP("Stop Remote Files Download"));
    }
    // A download that broke off says why, where its downloader knows: in the notice and in the
    // failed rows' tool tips. However it ended, it names the files the player could not read.
    const bool exception = int(event.m_uState) == int(EventDownloadRules::StateException);
    const bool ended = exception || int(event.m_uState) == int(EventDownloadRules::StateStopped);
    const QString notKept = ended ? QString::fromStdString(event.m_strNotKeptTimes) : QString();
    const QString lostText = DownloadFailureRules::DescribeNotKept(notKept);
    const QString cause = reaction.message != nullptr ? DownloadFailureRules::DescribeEnd(
                                                            event.m_nFailureCause, event.m_nFailureError,
                                                            QString::fromStdString(event.m_strFailurePath), notKept)
                                                      : QString();
    if (reaction.cell != Cell::None && reaction.status != nullptr)
    {
        // Some states speak of the file in progress, others of the one just left. With current 1
        // and previous 0, a reaction for the previous cell marks file 0.
        const int index = reaction.cell == Cell::Current ? event.m_nCurFileIndex : event.m_nPreFileIndex;
        // Each file the player could not read ended in the exception, not only the last of them.
        for (const int32_t row : lostText.isEmpty() ? std::vector<int32_t>() : event.m_notKeptIndexes)
        {
            const int at = EventDownloadRules::StatusIndex(row, int(m_vecStatusItems.size()));
            // The reaction's own file is skipped, because it gets its status and cause below. With
            // files 0 and 2 unreadable and index 2, file 0 is marked here and file 2 after the
            // loop.
            if (row != index && at >= 0 && m_vecStatusItems[size_t(at)].isValid())
            {
                SetStatus(row, tr(EventDownloadRules::ReactionTo(EventDownloadRules::StateException).status));
                m_pModel->setData(m_vecStatusItems[size_t(at)], lostText, Qt::ToolTipRole);
            }
        }
        SetStatus(index, tr(reaction.status));
        const int at = EventDownloadRules::StatusIndex(index, int(m_vecStatusItems.size()));
        if (exception && at >= 0 && m_vecStatusItems[size_t(at)].isValid())
        {
            // The tool tip falls back to the plain status text when no cause is known.
            m_pModel->setData(m_vecStatusItems[size_t(at)], cause.isEmpty() ? tr(reaction.status) : cause,
                              Qt::ToolTipRole);
        }
        const int cell = EventDownloadRules::StatusIndex(index, int(m_vecStatusItems.size()));
        if (reaction.untick && cell >= 0 && m_vecStatusItems[size_t(cell)].isValid())
        {
            const QModelIndex status = m_vecStatusItems[size_t(cell)];
            // Clears the check box in the same row, so the next OnDownLoad does not pick this file
            // again.
            m_pModel->setData(status.siblingAtColumn(ColumnId), int(Qt::Unchecked), Qt::CheckStateRole);
        }
    }
    if (reaction.fileLink)
    {
        Facade()->ShowInformationAtScreenRightBottom(
            qKestrel::ConvertToUnicode(event.m_struDownloadData.FilePath, sizeof(event.m_struDownloadData.FilePath),
                                       false),
            this, true);
    }
    if (reaction.spaceText)
    {
        // 0 means the watch has no shortage to report, and no notice is shown.
        if (const int space = m_pSpaceWatch->TakeError(); space != 0)
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)),
                                                       this);
        }
    }
    // At most one of these two notices appears. Unreadable files get their own only when the
    // reaction has no message; otherwise they were already passed to DescribeEnd for the cause.
    if (reaction.message != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(
            DownloadFailureRules::Notice(m_strTitle, cause.isEmpty() ? tr(reaction.message) : cause), this);
    }
    else if (!lostText.isEmpty())
    {
        Facade()->ShowInformationAtScreenRightBottom(DownloadFailureRules::Notice(m_strTitle, lostText), this);
    }
}
