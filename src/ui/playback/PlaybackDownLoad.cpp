/*
 * Runs the download dialog of one playback window, which offers whole files, up to four time
 * periods and tags. InitDownloadFiles fills the tables, and OnDownLoad checks space, rights and
 * periods before DownloadSwitch starts one kind of download. From then on the playback object's
 * events drive the dialog: OnPlaybackRemoteEvent updates the rows or the period bar, clears the
 * ticks of finished parts and calls DownloadSwitch again while something is still ticked. A
 * one-second timer watches the disk and the progress meanwhile. The ticks are therefore the work
 * list, and m_nDownloadType with m_vecStatusItems describes the part that is running.
 */
#include "PlaybackDownLoad.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QDateTime>
#include <QMutexLocker>
#include <QProgressBar>
#include <QScrollBar>
#include <QShowEvent>
#include <QStandardItem>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "BusinessInterfaceMgr.h"
#include "DataDistributionThread.h"
#include "DateTimeEdit.h"
#include "DeviceAbilityMgr.h"
#include "DiskSpace.h"
#include "DownloadFailureRules.h"
#include "DownloadSpaceWatch.h"
#include "ErrorInfoMgr.h"
#include "LocalLogMgr.h"
#include "OperationLogRow.h"
#include "PlayBackWidgetPrivate.h"
#include "PlaybackFile.h"
#include "PlaybackRemote.h"
#include "Progress.h"
#include "Singleton.h"
#include "StandardItemModel.h"
#include "TableView.h"
#include "TagName.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "UserMgr.h"
#include "Validator.h"

using Kestrel::CHandle;
using Kestrel::CPlaybackFile;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;
namespace Rules = PlaybackDownloadRules;

namespace {
constexpr int kRemoteDownloadRight = 8;
constexpr int kCheckMs = 1000;
// Both roles are the worker's own, so the rows it builds and the tag rows built here are read by
// the same code.
constexpr int kSizeRole = CDataDistributionThread::kSizeRole;
constexpr int kResumeKeyRole = CDataDistributionThread::kResumeKeyRole;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

QStandardItem* NewCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    // The tool tip repeats the text because a column can be too narrow to show all of it.
    item->setToolTip(text);
    item->setEditable(false);
    return item;
}

QDateTime TodayEnd()
{
    return QDateTime(QDate::currentDate(), QTime(23, 59, 59));
}

// The camera's key and name; -1 and empty for an empty or deleted entry.
void CameraOf(const CHandle<CStream>& camera, unsigned& key, QString& name)
{
    key = unsigned(-1);
    name.clear();
    try
    {
        if (!camera.IsEmpty())
        {
            key = camera->GetLSH();
            name = qKestrel::ConvertToUnicode(camera->GetName().c_str(), false);
        }
    }
    catch (...)
    {
        // The key may already be set when reading the name throws, so it is put back. The caller
        // gets both values or neither.
        key = unsigned(-1);
    }
}
}  // namespace

CPlaybackDownLoad::CPlaybackDownLoad(CPlayBackWidgetPrivate* page, int wndIndex, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false), m_pWidgetPrivate(page), m_nWndIndex(unsigned(wndIndex))
{
    m_form.setupUi(GetSetUpUiWidget());
    m_form.m_pSpeedLineEdit->setValidator(new CIntValidator(0, kMaxSpeed, m_form.m_pSpeedLineEdit));
    // A frameless tool window above the page, without a task-bar entry of its own.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_form.m_pStopBtn->setEnabled(false);
    // The bottom buttons are at least 90 px wide, and as wide as their texts where the row is short.
    for (QPushButton* button : {m_form.m_pDownloadBtn, m_form.m_pStopBtn, m_form.m_pCancelBtn})
    {
        button->ensurePolished();
        button->setMinimumWidth(std::max(button->minimumWidth(), button->sizeHint().width()));
    }
    // The end times are set before the edits are connected below, because OnSelectFileSizeChanged
    // walks both table models and these are made later in this constructor.
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        PeriodEnd(i)->setDateTime(TodayEnd());
    }
    m_pCheckTimer = new QTimer(this);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CPlaybackDownLoad::OnDownLoadCheck);
    m_pSpaceWatch = new CDownloadSpaceWatch(this);
    connect(m_pSpaceWatch, &CDownloadSpaceWatch::SpaceShort, this, &CPlaybackDownLoad::OnSpaceShort);
    SetShowCloseBtn(true);
    resize(650, 640);

    connect(m_form.m_pDownloadBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnDownLoad);
    connect(m_form.m_pStopBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnStopDonload);
    connect(m_form.m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);

    m_pFileModel = new CStandardItemModel(m_form.m_pFileView);
    SetupModel(m_pFileModel, m_form.m_pFileView,
               {tr("Index"), tr("Start Time"), tr("End Time"), tr("Size"), tr("Status")});
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        connect(PeriodCheck(i), &QCheckBox::stateChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
        connect(PeriodBegin(i), &QDateTimeEdit::dateTimeChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
        connect(PeriodEnd(i), &QDateTimeEdit::dateTimeChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
    }
    m_pTagModel = new CStandardItemModel(m_form.m_pTagsView);
    SetupModel(m_pTagModel, m_form.m_pTagsView,
               {tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Size"), tr("Status")});

    m_form.m_pDownloadTabWidget->setCurrentIndex(TabFile);
    connect(m_form.m_pSetSpeedBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnSetFlowControl);
}

CPlaybackDownLoad::~CPlaybackDownLoad()
{
    // Only the timer is stopped here. This body does not stop a download that is still running.
    m_pCheckTimer->stop();
}

void CPlaybackDownLoad::SetupModel(CStandardItemModel* model, CTableView* view, const QStringList& headers)
{
    model->setColumnCount(ColumnCount);
    model->setHorizontalHeaderLabels(headers);
    // The check state of the header's first section stands for the whole table. IsSelected reads
    // it, so it has to start out as Unchecked.
    model->setHeaderData(ColumnIndex, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    view->setModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // 60, or what the header's centred text needs beside the check box drawn at its left.
    const int box = 16 + 6;
    // The text is centred, so the room for the check box counts on both sides. A text of 30 px
    // needs 30 + 44 + 8 = 82 px, which beats the minimum of 60.
    const int need = view->header()->fontMetrics().horizontalAdvance(headers.value(ColumnIndex)) + 2 * box + 8;
    view->setColumnWidth(ColumnIndex, std::max(60, need));
    view->setColumnWidth(ColumnBegin, 160);
    view->setColumnWidth(ColumnEnd, 160);
    view->setColumnWidth(ColumnSize, 100);
    view->setColumnWidth(ColumnStatus, kStatusWidth);
    connect(view, &CTableView::SignalHeaderCheckStateChanged, this, &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    // This also fires when the status text of a row changes, so the totals and the button are
    // worked out again then as well.
    connect(model, &QStandardItemModel::itemChanged, this, &CPlaybackDownLoad::OnSelectFileSizeChanged);
}

void CPlaybackDownLoad::showEvent(QShowEvent* event)
{
    CBaseDialog::showEvent(event);
    FitTables();
}

void CPlaybackDownLoad::FitTables()
{
    // Measured on the file table, on the first tab; the tag table's page has the same width and its
    // columns are no wider. Status, the last column, takes what is left of the row: it needs its
    // own width at least.
    CTableView* view = m_form.m_pFileView;
    if (QWidget* page = view->parentWidget(); page != nullptr && page->layout() != nullptr)
    {
        // The layout is brought up to date first, otherwise the viewport width compared below
        // could be the one from before the dialog was shown.
        page->layout()->activate();
    }
    int need = kStatusWidth;
    for (int c = 0; c < ColumnStatus; ++c)
    {
        need += view->columnWidth(c);
    }
    // A scroll bar that is not there yet would later take its width from the viewport, so its room
    // is reserved now.
    if (!view->verticalScrollBar()->isVisible())
    {
        need += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    }
    if (need > view->viewport()->width())
    {
        // The dialog grows by exactly what is lacking: a need of 640 px in a viewport of 600 px
        // adds 40 px. It is not made narrower here.
        resize(width() + need - view->viewport()->width(), height());
    }
}

// This and the three accessors after it turn a period number into its control. The index must be 0
// to 3, as it is not checked.
QCheckBox* CPlaybackDownLoad::PeriodCheck(int i) const
{
    QCheckBox* const boxes[] = {m_form.m_pFirstPeriodCheckBox, m_form.m_pSecondPeriodCheckBox,
                                m_form.m_pThirdPeriodCheckBox, m_form.m_pFourPeriodCheckBox};
    return boxes[i];
}

QDateTimeEdit* CPlaybackDownLoad::PeriodBegin(int i) const
{
    QDateTimeEdit* const edits[] = {m_form.m_pFirstBeginTime, m_form.m_pSecondBeginTime, m_form.m_pThirdBeginTime,
                                    m_form.m_pFourBeginTime};
    return edits[i];
}

QDateTimeEdit* CPlaybackDownLoad::PeriodEnd(int i) const
{
    QDateTimeEdit* const edits[] = {m_form.m_pFirstEndTime, m_form.m_pSecondEndTime, m_form.m_pThirdEndTime,
                                    m_form.m_pFourEndTime};
    return edits[i];
}

QProgressBar* CPlaybackDownLoad::PeriodBar(int i) const
{
    QProgressBar* const bars[] = {m_form.m_pFirstProgressBar, m_form.m_pSecondProgressBar, m_form.m_pThirdProgressBar,
                                  m_form.m_pFourProgressBar};
    return bars[i];
}

CPlaybackRemote* CPlaybackDownLoad::Remote() const
{
    if (m_pWidgetPrivate == nullptr)
    {
        return nullptr;
    }
    // The lock covers the lookup in the map. The methods here ask for the object anew instead of
    // storing the pointer, since SetPlaybackRemote can put another object in its place.
    QMutexLocker lock(&m_pWidgetPrivate->m_mutex);
    return m_pWidgetPrivate->m_mapPlaybackRemote.value(m_nWndIndex, nullptr);
}

// Returns a copy of the list, but the files themselves belong to the search's copy maps. Table row
// n stands for entry n of this list, which DownloadRows relies on.
std::vector<CPlaybackFile*> CPlaybackDownLoad::RecordFiles() const
{
    return m_pWidgetPrivate != nullptr ? m_pWidgetPrivate->m_mapRecordFiles.value(m_nWndIndex)
                                       : std::vector<CPlaybackFile*>();
}

std::vector<CPlaybackFile*> CPlaybackDownLoad::TagFiles() const
{
    return m_pWidgetPrivate != nullptr ? m_pWidgetPrivate->m_mapTagFiles.value(m_nWndIndex)
                                       : std::vector<CPlaybackFile*>();
}

bool CPlaybackDownLoad::IsIdle(CPlaybackRemote* remote) const
{
    // A missing playback object counts as idle too. After a false result the pointer is therefore
    // known not to be null, while after true it still has to be tested.
    return remote == nullptr || remote->GetDownloader().GetCurFileIndex() == -1;
}

bool CPlaybackDownLoad::IsChecking() const
{
    return m_pCheckTimer->isActive();
}

void CPlaybackDownLoad::SetDownLoadTitle(const QString& name)
{
    m_strName = name;
    SetTitle(tr("Files download") + QLatin1Char('(') + name + QLatin1Char(')'));
}

void CPlaybackDownLoad::InitDownloadFiles()
{
    // The fill runs once and then waits for Reset, so showing the dialog again keeps the rows with
    // their ticks, states and resume keys.
    if (!m_bNeedInit)
    {
        return;
    }
    m_bNeedInit = false;
    CPlaybackRemote* remote = Remote();
    if (remote != nullptr)
    {
        const CHandle<CStream> camera = remote->GetStream();
        int deviceType = -1;
        bool known = false;
        // The camera entry may be empty or deleted, and reading it can throw. The device type then
        // stays unknown, and the tag tab and the speed controls remain as they were.
        try
        {
            const CHandle<Kestrel::CChannel>& channel = camera->GetChannel();
            if (!channel.IsEmpty() && channel->GetDevice() != nullptr)
            {
                deviceType = channel->GetDevice()->GetDeviceData().DVRType;
                known = true;
            }
        }
        catch (...)
        {
        }
        if (known)
        {
            const bool tags =
                Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsSupportDownloadTag(deviceType);
            m_form.m_pFlowLabel->setVisible(tags);
            m_form.m_pSpeedLineEdit->setVisible(tags);
            m_form.m_pSetSpeedBtn->setVisible(tags);
            m_form.m_pDownloadTabWidget->setTabEnabled(TabTag, tags);
        }
        long begin = 0;
        long end = 0;
        int type = 0;
        Kestrel::LockedType::Type locked = Kestrel::LockedType::ALL;
        std::string card;
        remote->GetFindRecordCondition(begin, end, type, locked, card);
        // Every period starts out as the whole range of the last search, so the user only has to
        // narrow it.
        for (int i = 0; i < Rules::kPeriodCount; ++i)
        {
            PeriodBegin(i)->setDateTime(QDateTime::fromSecsSinceEpoch(begin));
            PeriodEnd(i)->setDateTime(QDateTime::fromSecsSinceEpoch(end));
        }
    }

    m_pFileModel->removeRows(0, m_pFileModel->rowCount());
    {
        // The worker builds the file rows while the progress box runs its own event loop, which
        // keeps the GUI thread free to append them. Both objects live only in this block, so the
        // worker must be stopped and waited for before it ends: destroying a QThread that still
        // runs aborts the program.
        CDataDistributionThread thread(RecordFiles());
        CProgress progress(this);
        progress.SetShowCancelBtn(false);
        connect(&thread, &CDataDistributionThread::SignalProgressChanged, &progress,
                qOverload<int, int>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
        connect(&thread, &CDataDistributionThread::SignalSendItems, this, &CPlaybackDownLoad::OnRevItems);
        connect(this, &CPlaybackDownLoad::SignalFinishedRev, &thread, &CDataDistributionThread::OnStartNow);
        connect(&thread, &CDataDistributionThread::SendFinished, &progress, &CBaseDialog::OnConfirmBtnClicked);
        thread.StartThread();
        progress.exec();
        thread.StopThread();
        thread.wait();
        // Rows the worker sent after the box closed (it was closed early) are still queued.
        QCoreApplication::sendPostedEvents(this);
    }

    // Tag rows are built right here without a worker, after the file table is complete.
    m_pTagModel->removeRows(0, m_pTagModel->rowCount());
    const std::vector<CPlaybackFile*> tags = TagFiles();
    for (int row = 0; row < int(tags.size()); ++row)
    {
        InsertLabelFile(row, tags[size_t(row)]);
    }
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::OnRevItems(const QList<QStandardItem*>& row)
{
    m_pFileModel->appendRow(row);
    // Answers the worker row by row: the signal is connected to its OnStartNow, so it hears that
    // this row has been taken over.
    emit SignalFinishedRev();
}

void CPlaybackDownLoad::Reset()
{
    // Only arms the next InitDownloadFiles. The tables keep their old rows until that call clears
    // them.
    m_bNeedInit = true;
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        PeriodBar(i)->setValue(0);
        PeriodCheck(i)->setChecked(false);
        PeriodBegin(i)->setDateTime(QDateTime::currentDateTime());
        PeriodEnd(i)->setDateTime(TodayEnd());
    }
    m_form.m_pSpeedLineEdit->clear();
}

void CPlaybackDownLoad::InsertLabelFile(CPlaybackFile* tag)
{
    const std::vector<CPlaybackFile*> tags = TagFiles();
    // The tag must already be in the window's tag list, because its position there becomes its
    // table row. A tag that is not found adds nothing.
    for (size_t i = 0; i < tags.size(); ++i)
    {
        if (tags[i] == tag)
        {
            InsertLabelFile(int(i), tag);
            return;
        }
    }
}

void CPlaybackDownLoad::InsertLabelFile(int row, CPlaybackFile* tag)
{
    if (tag == nullptr)
    {
        return;
    }
    CPlaybackRemote* remote = Remote();
    // The size is worked out from the tag's stream times. Without a playback object it is 0, and
    // the row is inserted all the same.
    const quint64 size =
        remote != nullptr ? remote->CalculateTotalSize(tag->GetStreamBegTime(), tag->GetStreamEndTime()) : 0;
    QStandardItem* number = NewCell(QString::number(row + 1));
    number->setCheckable(true);
    number->setData(int(Qt::Unchecked), Qt::CheckStateRole);
    // The exact byte count is kept beside the number, since the Size column holds only formatted
    // text that cannot be added up.
    number->setData(QVariant::fromValue<quint64>(size), kSizeRole);
    const QString time = QDateTime::fromSecsSinceEpoch(tag->m_tBegin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    m_pTagModel->insertRow(
        row, QList<QStandardItem*>{number, NewCell(qKestrel::TagNameFromDevice(tag->m_strFileName)), NewCell(time),
                                   NewCell(qKestrel::GetFileSize(size)), NewCell(tr("Wait"))});
    // Rows below the new one move down and need new numbers. Inserting at row 2 of a table of five
    // renumbers rows 2 to 5, which then show 3 to 6.
    UpdateTagIndex(row);
}

void CPlaybackDownLoad::DeleteLabelFiles(int row)
{
    // removeRow fails for a row outside the table, and the numbers are then left alone.
    if (m_pTagModel->removeRow(row))
    {
        UpdateTagIndex(0);
    }
}

int CPlaybackDownLoad::UpdateTagIndex(int row)
{
    const int count = m_pTagModel->rowCount();
    for (int i = std::max(row, 0); i < count; ++i)
    {
        m_pTagModel->setData(m_pTagModel->index(i, ColumnIndex), QString::number(i + 1), Qt::EditRole);
    }
    return count;
}

bool CPlaybackDownLoad::IsSelected(const CStandardItemModel* model)
{
    // Reads the header's check state instead of walking the rows. A partly checked header counts
    // as selected, because only Unchecked is ruled out.
    return model->headerData(ColumnIndex, Qt::Horizontal, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

// True while anything is ticked in either table or among the periods. It enables the download
// button, and after a finished part it decides whether another one follows.
bool CPlaybackDownLoad::IsHasFile() const
{
    if (IsSelected(m_pFileModel) || IsSelected(m_pTagModel))
    {
        return true;
    }
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        if (PeriodCheck(i)->isChecked())
        {
            return true;
        }
    }
    return false;
}

// Asks only about the files the last search found for this window. The device is not queried.
bool CPlaybackDownLoad::IsHasFile(const QDateTime& begin, const QDateTime& end) const
{
    std::vector<Rules::Span> spans;
    for (const CPlaybackFile* file : RecordFiles())
    {
        spans.push_back({file->m_tBegin, file->m_tEnd});
    }
    return Rules::HasFile(spans, begin.toSecsSinceEpoch(), end.toSecsSinceEpoch());
}

Rules::Periods CPlaybackDownLoad::ReadPeriods() const
{
    Rules::Periods periods;
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        // Unticked periods are entered too, with checked false, so that position i in the result
        // stays period i of the dialog.
        periods[size_t(i)] = {PeriodCheck(i)->isChecked(), PeriodBegin(i)->dateTime().toSecsSinceEpoch(),
                              PeriodEnd(i)->dateTime().toSecsSinceEpoch()};
    }
    return periods;
}

void CPlaybackDownLoad::OnUpdateDownloadBtnState()
{
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    // A new download needs a free downloader and something ticked. Without a playback object the
    // button was left as it is by the return above.
    m_form.m_pDownloadBtn->setEnabled(IsIdle(remote) && IsHasFile());
}

// Adds up everything ticked in one pass: file rows, tag rows and periods. Two ticked rows of 100
// and 50 bytes and a ticked period of 30 bytes are handed on as three selected rows with 180 bytes
// in total.
void CPlaybackDownLoad::OnSelectFileSizeChanged()
{
    std::vector<Rules::Row> rows;
    for (const CStandardItemModel* model : {m_pFileModel, m_pTagModel})
    {
        for (int row = 0; row < model->rowCount(); ++row)
        {
            const QStandardItem* number = model->item(row, ColumnIndex);
            rows.push_back({number->checkState() != Qt::Unchecked, number->data(kSizeRole).toULongLong()});
        }
    }
    if (CPlaybackRemote* remote = Remote())
    {
        // The size of a period is asked for afresh on each change, because its two times can be
        // edited. Without a playback object the periods add nothing.
        for (const Rules::Period& p : ReadPeriods())
        {
            if (p.checked)
            {
                rows.push_back({true, remote->CalculateTotalSize(long(p.begin), long(p.end))});
            }
        }
    }
    m_form.m_pAllFileLabel->setText(qKestrel::GetFileSize(Rules::SelectedBytes(rows)));
    CheckHDFreeSpace();
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::CheckHDFreeSpace()
{
    unsigned long long total = 0;
    unsigned long long free = 0;
    // If the disk cannot be read, the label keeps its last value.
    if (GetHDSpace(GetRecordPath(), total, free))
    {
        m_form.m_pHardSpaceLabel->setText(qKestrel::GetFileSize(free));
    }
}

void CPlaybackDownLoad::OnSetFlowControl()
{
    CPlaybackRemote* remote = Remote();
    // The limit is set on the running downloader, so there is nothing to apply it to while none is
    // active.
    if (IsIdle(remote))
    {
        Notice(tr("Flow control set when downloading."));
        return;
    }
    // An empty field converts to 0, and that 0 is passed on like any other number.
    const unsigned speed = m_form.m_pSpeedLineEdit->text().toUInt();
    Notice(remote->GetDownloader().SetDownloadSpeed(speed) ? tr("Flow control set successful.")
                                                           : tr("Flow control set failed."));
}

void CPlaybackDownLoad::Notice(const QString& text, bool fileLink)
{
    Facade()->ShowInformationAtScreenRightBottom(text, this, fileLink);
}

// Serves both the start and the timer. When idle it tests the disk itself and reports a shortage;
// during a download it leaves the test to the space watch, whose SpaceShort signal leads to
// OnSpaceShort.
bool CPlaybackDownLoad::IsEnableDownLoad()
{
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return false;
    }
    // The label shows the room there is now, not the room at the last change of the selection.
    CheckHDFreeSpace();
    if (IsIdle(remote))
    {
        // Nothing starts on a disk that the running download's watch would stop at once.
        const int space = CheckVedioSpace(QString());
        if (space != DISK_SPACE_ENOUGH)
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)),
                                                       this);
            return false;
        }
        return true;
    }
    return m_pSpaceWatch->Check() == DISK_SPACE_ENOUGH;
}

void CPlaybackDownLoad::OnSpaceShort(int error)
{
    // The download is stopped before the notice is shown, so it does not go on filling the disk
    // meanwhile.
    OnStopDonload();
    Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(error)), this);
}

void CPlaybackDownLoad::OnDownLoad()
{
    // A true result also means that a playback object exists, so the pointer fetched next is used
    // without a test.
    if (!IsEnableDownLoad())
    {
        return;
    }
    CPlaybackRemote* remote = Remote();
    unsigned key = unsigned(-1);
    QString name;
    CameraOf(remote->GetStream(), key, name);
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(kRemoteDownloadRight, key))
    {
        Notice(name + QLatin1Char(' ') + tr("No remote download privilege."));
        return;
    }
    // The space check also returns true during a running download, so a second start has to be
    // turned away here.
    if (!IsIdle(remote))
    {
        return;
    }
    emit SignalBeginDownLoad();
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        PeriodBar(i)->setValue(0);
    }
    if (CheckTimeOverlap())
    {
        return;
    }
    // Drops a space error left over from an earlier download. Otherwise the end of this one could
    // report it, as the event handler shows whatever error the watch still holds.
    m_pSpaceWatch->TakeError();
    DownloadSwitch();
}

// Returns true when the periods must not be downloaded, after telling the user why. That covers a
// start that is not before its end as well as periods that cross, and the caller gives up in both
// cases.
bool CPlaybackDownLoad::CheckTimeOverlap()
{
    const Rules::PeriodCheck check = Rules::CheckPeriods(ReadPeriods());
    switch (check.kind)
    {
        case Rules::PeriodCheck::NotEarlier:
            Notice(tr("The segment") + QStringLiteral(" %1 ").arg(check.period) +
                   tr("the start time should be earlier than end time."));
            return true;
        case Rules::PeriodCheck::Cross:
            Notice(tr("The time cross."));
            return true;
        case Rules::PeriodCheck::Ok:
            break;
    }
    return false;
}

// Starts one kind of download, chosen from what is ticked at this moment. It is called for the
// first part and again after each finished one, so progress depends on the event handler clearing
// the ticks of what is done.
void CPlaybackDownLoad::DownloadSwitch()
{
    bool period = false;
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        period = period || PeriodCheck(i)->isChecked();
    }
    switch (Rules::NextKind(IsSelected(m_pFileModel), period, IsSelected(m_pTagModel)))
    {
        case Rules::Kind::File:
            DownloadByFile();
            break;
        case Rules::Kind::Time:
            DownloadByTime();
            break;
        case Rules::Kind::Tag:
            DownloadByTag();
            break;
        case Rules::Kind::None:
            break;
    }
}

void CPlaybackDownLoad::DownloadByFile()
{
    DownloadRows(m_pFileModel, RecordFiles(), int(Rules::Kind::File));
}

void CPlaybackDownLoad::DownloadByTag()
{
    DownloadRows(m_pTagModel, TagFiles(), int(Rules::Kind::Tag));
}

void CPlaybackDownLoad::DownloadRows(CStandardItemModel* model, const std::vector<CPlaybackFile*>& files, int kind)
{
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    // The kind is noted before the start, because the events that follow are read by it: as table
    // rows for files and tags, as a period bar for times.
    m_nDownloadType = kind;
    m_vecStatusItems.clear();
    std::vector<CPlaybackFile*> list;
    std::vector<unsigned long> positions;
    std::vector<unsigned int> keys;
    // Rows and files are paired by position, and the loop ends with the shorter of the two.
    for (int row = 0; row < model->rowCount() && row < int(files.size()); ++row)
    {
        if (model->item(row, ColumnIndex)->checkState() == Qt::Unchecked)
        {
            continue;
        }
        list.push_back(files[size_t(row)]);
        const QModelIndex status = model->index(row, ColumnStatus);
        // The order of this list equals the order of the files handed over, so a file position in
        // an event leads back to its row. Persistent indexes follow a row that moves and turn
        // invalid when it is removed.
        m_vecStatusItems.append(QPersistentModelIndex(status));
        bool ok = false;
        const int key = status.data(kResumeKeyRole).toInt(&ok);
        // A file with a stored key is resumed. With rows 1, 3 and 4 ticked and key 7 stored at row
        // 3, the list has three files, positions is {1} and keys is {7}. A row without a key, or
        // with the cleared value -1, starts from the beginning.
        if (ok && key != -1)
        {
            positions.push_back(static_cast<unsigned long>(list.size() - 1));
            keys.push_back(static_cast<unsigned int>(key));
        }
    }
    if (remote->StartDownload(list, positions, keys))
    {
        // The timer runs only after a successful start, since there is nothing to watch otherwise.
        m_pCheckTimer->start(kCheckMs);
    }
    else
    {
        Facade()->ShowLastErrorInfo(remote, QString(), tr("Start remote download failed!"), this);
    }
}

void CPlaybackDownLoad::DownloadByTime()
{
    CPlaybackRemote* remote = Remote();
    if (remote == nullptr)
    {
        return;
    }
    m_nDownloadType = int(Rules::Kind::Time);
    // The texts are only marked for translation here. The tr call at the notice translates them,
    // in the language set at that time.
    static const char* const kNoVideo[Rules::kPeriodCount] = {
        QT_TR_NOOP("Duration 1 download failed, there is not videos to download."),
        QT_TR_NOOP("Duration 2 download failed, there is not videos to download."),
        QT_TR_NOOP("Duration 3 download failed, there is not videos to download."),
        QT_TR_NOOP("Duration 4 download failed, there is not videos to download."),
    };
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        if (!PeriodCheck(i)->isChecked())
        {
            continue;
        }
        const QDateTime begin = PeriodBegin(i)->dateTime();
        const QDateTime end = PeriodEnd(i)->dateTime();
        if (!IsHasFile(begin, end))
        {
            Notice(tr(kNoVideo[i]));
            // The tick of a period without videos is cleared, so it is not tried again when the
            // next part is chosen.
            PeriodCheck(i)->setChecked(false);
            continue;
        }
        if (remote->StartDownloadByTime(long(begin.toSecsSinceEpoch()), long(end.toSecsSinceEpoch())))
        {
            m_pCheckTimer->start(kCheckMs);
        }
        else
        {
            Facade()->ShowLastErrorInfo(remote, QString(), tr("Start remote download failed!"), this);
        }
        // One period runs at a time, so the loop ends at the first that has videos, even if its
        // start failed. Further ticked periods wait for the next DownloadSwitch.
        return;
    }
}

void CPlaybackDownLoad::OnStopDonload()
{
    if (CPlaybackRemote* remote = Remote())
    {
        remote->StopDownload();
    }
    // The timer stops even when there is no playback object any more.
    m_pCheckTimer->stop();
}

void CPlaybackDownLoad::UpdateState(bool downloading)
{
    m_form.m_pFileView->setEnabled(!downloading);
    m_form.m_pTagsView->setEnabled(!downloading);
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        PeriodCheck(i)->setEnabled(!downloading);
        // The time edits of a period are usable only while it is ticked, so the end of a download
        // does not simply free them all.
        PeriodBegin(i)->setEnabled(!downloading && PeriodCheck(i)->isChecked());
        PeriodEnd(i)->setEnabled(!downloading && PeriodCheck(i)->isChecked());
    }
    m_form.m_pStopBtn->setEnabled(downloading);
    m_form.m_pSetSpeedBtn->setEnabled(downloading);
}

void CPlaybackDownLoad::OnDownLoadCheck()
{
    // The result is not needed. The call is made for its effect, the space watch's check during a
    // running download.
    IsEnableDownLoad();
    CheckTimeDownLoadProgress(unsigned(-1));
    CheckHDFreeSpace();
}

void CPlaybackDownLoad::CheckTimeDownLoadProgress(unsigned int percent)
{
    if (m_nDownloadType != int(Rules::Kind::Time))
    {
        return;
    }
    int value = int(percent);
    // The value unsigned(-1) means that the caller has no figure, so the downloader is asked. The
    // timer passes it, while events bring their own total position.
    if (percent == unsigned(-1))
    {
        CPlaybackRemote* remote = Remote();
        if (IsIdle(remote))
        {
            return;
        }
        value = remote->GetDownloader().GetTotalDownloadPos();
    }
    for (int i = 0; i < Rules::kPeriodCount; ++i)
    {
        // The running period is the first ticked one, because DownloadByTime starts them in that
        // order and a finished one loses its tick. Only its bar moves.
        if (PeriodCheck(i)->isChecked())
        {
            PeriodBar(i)->setValue(value);
            return;
        }
    }
}

// Finds the status cell for a file position of the running download. The result is null when the
// position has no row or when that row was removed since the start.
QStandardItem* CPlaybackDownLoad::StatusCell(int position) const
{
    const int row = Rules::RowOf(position, int(m_vecStatusItems.size()));
    if (row < 0 || !m_vecStatusItems[row].isValid())
    {
        return nullptr;
    }
    const QPersistentModelIndex& index = m_vecStatusItems[row];
    // A persistent index hands out its model as const, but the cell is to be changed, hence the
    // cast.
    auto* model = const_cast<QStandardItemModel*>(qobject_cast<const QStandardItemModel*>(index.model()));
    return model != nullptr ? model->itemFromIndex(index) : nullptr;
}

// The text is translated inside, so callers pass a string marked with QT_TR_NOOP. Two values of
// the event go into the entry, and unsigned(-1) fills the number fields that do not apply.
void CPlaybackDownLoad::WriteLog(int type, const char* text, const qKestrel::CPlaybackRemoteEvent& event)
{
    const unsigned none = unsigned(-1);
    Kestrel::CSingleton<Kestrel::CLocalLogMgr>::Instance()->AddOperationLog(
        none, event.m_uFirstValue, event.m_uSecondValue, static_cast<long>(time(nullptr)),
        static_cast<enum Kestrel::tagOperationLog::LogType>(type), qKestrel::ConvertFromUnicodeQString(tr(text), false),
        BusinessLog::CurrentUserLSH(), false, none, false, none);
}

// Looks up the reaction to the event's state and carries it out step by step. The order matters:
// the texts, keys and ticks of the finished part are settled first, and the next part starts last,
// because starting it overwrites m_nDownloadType and m_vecStatusItems and relies on the cleared
// ticks.
void CPlaybackDownLoad::OnPlaybackRemoteEvent(const qKestrel::CPlaybackRemoteEvent& event)
{
    const Rules::Reaction reaction = Rules::ReactionTo(int(event.m_uState));
    if (!reaction.handled)
    {
        return;
    }
    if (reaction.stopTimer)
    {
        m_pCheckTimer->stop();
    }
    // The core may report a start after the end of a short download (its worker ended first): such
    // a start leaves the controls free.
    const bool locks = reaction.locks && event.m_nCurFileIndex != -1;
    if (locks || reaction.unlocks)
    {
        UpdateState(locks);
        OnUpdateDownloadBtnState();
    }
    // A download that broke off says why, where its downloader knows: in the notice and in the
    // failed row's tool tip. However it ended, it names the files the player could not read.
    const bool ended =
        int(event.m_uState) == int(Rules::StateException) || int(event.m_uState) == int(Rules::StateStopped);
    // Files that were not kept are reported only when the download ends, so events in between do
    // not repeat them.
    const QString notKept = ended ? QString::fromStdString(event.m_strNotKeptTimes) : QString();
    const QString lostText = DownloadFailureRules::DescribeNotKept(notKept);
    const QString cause = reaction.message != nullptr ? DownloadFailureRules::DescribeEnd(
                                                            event.m_nFailureCause, event.m_nFailureError,
                                                            QString::fromStdString(event.m_strFailurePath), notKept)
                                                      : QString();
    if (reaction.message != nullptr)
    {
        // The known cause replaces the general message of the state. If the state has no message,
        // the branch below still reports the files that could not be read.
        Notice(DownloadFailureRules::Notice(m_strName, cause.isEmpty() ? tr(reaction.message) : cause));
    }
    else if (!lostText.isEmpty())
    {
        Notice(DownloadFailureRules::Notice(m_strName, lostText));
    }
    const bool rows = m_nDownloadType != int(Rules::Kind::Time);
    if (rows && reaction.cell != Rules::Cell::None)
    {
        // An event carries the current and the previous file, since moving on to the next file
        // finishes the one before. The reaction says which of the two its text belongs to.
        const int position = reaction.cell == Rules::Cell::Current ? event.m_nCurFileIndex : event.m_nPreFileIndex;
        QStandardItem* status = StatusCell(position);
        if (status == nullptr && reaction.needsRow)
        {
            // Leaving here skips everything below as well, including the log entry and the start
            // of the next part.
            return;
        }
        // Each file the player could not read ended in the exception, not only the last of them.
        for (const int32_t lost : lostText.isEmpty() ? std::vector<int32_t>() : event.m_notKeptIndexes)
        {
            // The event's own row is left out, as it gets its text and cause in the block that
            // follows.
            if (QStandardItem* row = lost != position ? StatusCell(lost) : nullptr; row != nullptr)
            {
                row->setText(tr(Rules::ReactionTo(Rules::StateException).status));
                row->setToolTip(lostText);
            }
        }
        if (status != nullptr)
        {
            status->setText(tr(reaction.status));
            status->setToolTip(cause.isEmpty() ? status->text() : cause);
            if (reaction.key == Rules::ResumeKey::Clear)
            {
                // DownloadRows takes -1 for no key, so the file is downloaded from its beginning
                // next time.
                status->setData(-1, kResumeKeyRole);
            }
            else if (reaction.key == Rules::ResumeKey::Store)
            {
                // Keeps the key with the row, where DownloadRows finds it when the file is started
                // again.
                status->setData(int(event.m_uNotifyValue), kResumeKeyRole);
            }
            if (reaction.untick)
            {
                // The tick sits in the first cell of the same row. Clearing it fires itemChanged,
                // which brings the selected size and the download button up to date.
                status->model()
                    ->itemFromIndex(status->index().siblingAtColumn(ColumnIndex))
                    ->setCheckState(Qt::Unchecked);
            }
        }
    }
    if (!rows && reaction.periodBar)
    {
        CheckTimeDownLoadProgress(unsigned(event.m_nTotalDownloadPos));
    }
    if (!rows && reaction.untickPeriod)
    {
        for (int i = 0; i < Rules::kPeriodCount; ++i)
        {
            if (PeriodCheck(i)->isChecked())
            {
                PeriodCheck(i)->setChecked(false);
                // Only the first ticked period is cleared, the one that was running. The others
                // still have to be downloaded.
                break;
            }
        }
    }
    if (reaction.fileLink)
    {
        Notice(qKestrel::ConvertToUnicode(event.m_struDownloadData.FilePath, sizeof(event.m_struDownloadData.FilePath),
                                          false),
               true);
    }
    if (reaction.log == 804)
    {
        WriteLog(reaction.log, QT_TR_NOOP("Start Remote Files Download"), event);
    }
    else if (reaction.log == 805)
    {
        WriteLog(reaction.log, QT_TR_NOOP("Stop Remote Files Download"), event);
    }
    if (reaction.spaceText)
    {
        // TakeError gives 0 when the watch has nothing to report, and then no text about the disk
        // is shown.
        if (const int space = m_pSpaceWatch->TakeError(); space != 0)
        {
            Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)),
                                                       this);
        }
    }
    if (reaction.chain)
    {
        // The ticks cleared above decide: if any is left, the next part starts without a click,
        // otherwise the whole job is reported as completed.
        if (IsHasFile())
        {
            DownloadSwitch();
        }
        else
        {
            Notice(DownloadFailureRules::Notice(m_strName, tr("Download Completed.")));
        }
    }
}
