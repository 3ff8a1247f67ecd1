/*
 * Lists the tags handed over by SetDownloadFiles as checkable rows and has the remote playback
 * object download the checked ones. OnDownLoad builds two lists in step, the files for the
 * downloader and their status cells, so the file index that later arrives in SetState finds its
 * row. The buttons follow those reported states rather than the clicks. A space watch runs beside
 * the download; when the disk gets short it stops the download, and the stop report then fetches
 * the watch's error and shows it. SetDownloadFiles has to supply a remote before a download can
 * start.
 */
#include "RemoteSearchDownLoad.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStandardItemModel>

#include <algorithm>
#include <utility>

#include "BusinessInterfaceMgr.h"
#include "DiskSpace.h"
#include "DownloadSpaceWatch.h"
#include "ErrorInfoMgr.h"
#include "PrivilegeCheck.h"
#include "TableView.h"
#include "TagName.h"
#include "TextConvert.h"
#include "Validator.h"

using Kestrel::CHandle;
using Kestrel::CPlaybackRemote;
using Kestrel::CStream;

namespace {
constexpr int kButtonWidth = 80;
constexpr int kRemoteDownloadRight = 8;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The width is the larger of 80 pixels and the size hint: a hint of 60 gives 80, a hint of 95
// gives 95. It is fixed once from the first text, so a longer text set later would not widen the
// button.
CPushButton* NewButton(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new CPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedWidth(std::max(kButtonWidth, button->sizeHint().width()));
    return button;
}

// The tool tip repeats the text for columns too narrow to show it. The item has no owner until
// appendRow gives it to the model.
QStandardItem* NewCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setToolTip(text);
    item->setEditable(false);
    return item;
}
}  // namespace

// The base dialog's own bottom row is switched off; the dialog brings its buttons in its content
// widget instead.
CRemoteSearchDownLoad::CRemoteSearchDownLoad(QWidget* parent, bool flowControl)
    : CBaseDialog(parent, false, false, false, false, true), m_bFlowControl(flowControl)
{
    // The base dialog's flags with those of a pop-up, which makes a tool window: above the live view,
    // without a task-bar entry of its own, and not closed by a click elsewhere.
    setWindowFlags(windowFlags() | Qt::Tool);
    SetTitle(tr("Files download"));
    SetShowCloseBtn(true);
    // The close button now only emits ClickedCloseBtnSig, which the next connection turns into a
    // hide().
    SetCloseBtnBehavior(false);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &CRemoteSearchDownLoad::OnClickedCloseBtn);

    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setObjectName(QStringLiteral("pGridLayout"));
    grid->setContentsMargins(6, 6, 6, 6);

    m_pModel = new QStandardItemModel(0, ColumnCount, this);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Tag Name"), tr("Tag Time"), tr("Status")});
    // The header's check box lives in the model as header data under CheckStateRole.
    // IsHeaderChecked() reads the same value, so both must keep to this column and role.
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    m_pTableView = new CTableView(content);
    m_pTableView->setObjectName(QStringLiteral("m_pTableView"));
    m_pTableView->setModel(m_pModel);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setColumnWidth(ColumnId, 60);
    for (int column = ColumnName; column < ColumnCount; ++column)
    {
        m_pTableView->setColumnWidth(column, 160);
    }
    grid->addWidget(m_pTableView, 0, 0);

    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("pHLayout"));
    auto* label = new QLabel(tr("Flow Control(kbps):"), content);
    m_pEditSpeed = new QLineEdit(content);
    m_pEditSpeed->setObjectName(QStringLiteral("m_pEditSpeed"));
    m_pEditSpeed->setValidator(new CIntValidator(0, kMaxSpeed, m_pEditSpeed));
    m_pEditSpeed->setFixedWidth(80);
    m_pBtnSet = NewButton("m_pBtnSet", tr("Set"), content);
    m_pBtnSet->setEnabled(false);
    m_pBtnDown = NewButton("m_pBtnDown", tr("DownLoad"), content);
    m_pBtnDown->setEnabled(false);
    m_pBtnStop = NewButton("m_pBtnStop", tr("Stop"), content);
    m_pBtnStop->setEnabled(false);
    m_pBtnCancel = NewButton("m_pBtnCancel", tr("Cancel"), content);
    row->addWidget(label);
    row->addWidget(m_pEditSpeed);
    row->addWidget(m_pBtnSet);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(m_pBtnDown);
    row->addWidget(m_pBtnStop);
    row->addWidget(m_pBtnCancel);
    grid->addLayout(row, 1, 0);
    // Hidden, not left out: SetState enables and disables m_pBtnSet without asking whether the row
    // is shown.
    label->setVisible(m_bFlowControl);
    m_pEditSpeed->setVisible(m_bFlowControl);
    m_pBtnSet->setVisible(m_bFlowControl);
    SetContentWnd(content);
    resize(650, 600);

    m_pSpaceWatch = new CDownloadSpaceWatch(this);
    // A short disk stops the download; its stop report shows the watch's error.
    connect(m_pSpaceWatch, &CDownloadSpaceWatch::SpaceShort, this, [this] {
        // The remote is looked up when the signal arrives, not when it is connected, as
        // SetDownloadFiles can replace it at any time.
        if (m_pRemote != nullptr)
        {
            m_pRemote->StopDownload();
        }
    });
    connect(m_pBtnDown, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnDownLoad);
    connect(m_pBtnStop, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnStop);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pBtnSet, &QPushButton::clicked, this, &CRemoteSearchDownLoad::OnSlotSetSpeedControl);
    connect(m_pTableView, &CTableView::SignalHeaderCheckStateChanged, this,
            &CRemoteSearchDownLoad::OnHearderCheckStateChanged);
}

// The body runs before the members are destroyed, so m_vecDownloadFiles still holds the files
// while the download is being stopped. The remote must still exist here.
CRemoteSearchDownLoad::~CRemoteSearchDownLoad()
{
    if (m_pRemote != nullptr)
    {
        m_pRemote->StopDownload();
    }
    m_pSpaceWatch->Stop();
}

// The unnamed last parameter has no effect.
void CRemoteSearchDownLoad::SetDownloadFiles(const std::vector<PlaybackFilePtr>& files, CPlaybackRemote* remote, bool)
{
    m_pRemote = remote;
    m_vecFiles = files;
    if (m_pRemote == nullptr)
    {
        return;
    }
    // removeRows() keeps the header labels and the header's check state, which clear() would drop.
    // It also invalidates the persistent indexes in m_vecStatusItems, so late reports of a running
    // download cannot write into the new rows.
    m_pModel->removeRows(0, m_pModel->rowCount());
    int number = 1;
    for (const PlaybackFilePtr& file : m_vecFiles)
    {
        // The numbers shown start at 1, the rows at 0: the file at m_vecFiles[0] stands in row 0
        // as number 1. OnDownLoad relies on the rows keeping the order of m_vecFiles.
        auto* id = NewCell(QString::number(number++));
        id->setCheckable(true);
        id->setCheckState(Qt::Unchecked);
        // m_tBegin counts seconds since the epoch; the text is in local time.
        const QString time =
            QDateTime::fromSecsSinceEpoch(file->m_tBegin).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        m_pModel->appendRow(
            {id, NewCell(qKestrel::TagNameFromDevice(file->m_strFileName)), NewCell(time), NewCell(tr("Wait"))});
    }
    if (!IsDownloading())
    {
        m_pBtnDown->setEnabled(IsHeaderChecked());
    }
}

// A partly checked header counts as checked too, since only Unchecked is excluded. Absent header
// data converts to 0, which is Unchecked.
bool CRemoteSearchDownLoad::IsHeaderChecked() const
{
    return m_pModel->headerData(ColumnId, Qt::Horizontal, Qt::CheckStateRole).toInt() != Qt::Unchecked;
}

// Asks the downloader itself, so the dialog keeps no flag of its own that could drift from the
// real state.
bool CRemoteSearchDownLoad::IsDownloading() const
{
    return m_pRemote != nullptr && m_pRemote->GetDownloader().IsDownloading();
}

bool CRemoteSearchDownLoad::IsChecking() const
{
    return m_pSpaceWatch->IsRunning();
}

// The checks run in order, space, selection and privilege, and each one that fails shows its
// message and returns before anything is started.
void CRemoteSearchDownLoad::OnDownLoad()
{
    // 0 means there is room; any other value is an error code that GetUiErrorInfo turns into a
    // message.
    const int space = CheckVedioSpace(QString());
    if (space != 0)
    {
        Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)), this);
        return;
    }
    // This list and selected must grow together, as the position in them is the file index the
    // states report. With rows 1 and 3 of five checked, selected holds files 1 and 3, and a report
    // with nValue 1 belongs to row 3.
    m_vecStatusItems.clear();
    std::vector<PlaybackFilePtr> selected;
    // Bounded by both the table and the file list, since row is used to index each of them.
    for (int row = 0; row < m_pModel->rowCount() && row < int(m_vecFiles.size()); ++row)
    {
        if (m_pModel->item(row, ColumnId)->checkState() != Qt::Unchecked)
        {
            selected.push_back(m_vecFiles[size_t(row)]);
            m_vecStatusItems.emplace_back(m_pModel->index(row, ColumnStatus));
        }
    }
    if (selected.empty() || m_pRemote == nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Please select download file."), this);
        return;
    }
    CHandle<CStream> camera = m_pRemote->GetStream();
    if (!g_VerifyPrivilege_NoInfo(static_cast<Kestrel::tagPermissionData::PermissionType>(kRemoteDownloadRight),
                                  camera))
    {
        QString name;
        // The name only decorates the message. If fetching it throws, name stays empty and the
        // refusal is still shown.
        try
        {
            name = qKestrel::ConvertToUnicode(camera->GetName().c_str(), false);
        }
        catch (...)
        {
        }
        Facade()->ShowInformationAtScreenRightBottom(name + QLatin1Char(' ') + tr("No remote download privilege."),
                                                     this);
        return;
    }
    // The downloader gets bare pointers; selected, and after the exchange m_vecDownloadFiles,
    // keeps the objects alive behind them.
    std::vector<Kestrel::CPlaybackFile*> files;
    for (const PlaybackFilePtr& file : selected)
    {
        files.push_back(file.get());
    }
    // The files of an earlier download go only once the downloader has let them go.
    const std::vector<PlaybackFilePtr> previous = std::exchange(m_vecDownloadFiles, std::move(selected));
    // previous lives until the function returns, so the old and the new files both exist during
    // this call. The watch is started only if the download was.
    if (m_pRemote->StartDownload(files, {}, {}))
    {
        m_pSpaceWatch->Start();
    }
    else
    {
        Facade()->ShowLastErrorInfo(m_pRemote, QString(), tr("Start remote download failed!"), this);
    }
}

// index is the place in the running download, not a table row. Reports outside the list, or for a
// row that a refill has removed, are dropped silently. The text replaces the tool tip as well, so
// a more detailed tool tip must be set after this call.
void CRemoteSearchDownLoad::SetStatus(int index, const QString& text)
{
    if (index < 0 || size_t(index) >= m_vecStatusItems.size() || !m_vecStatusItems[size_t(index)].isValid())
    {
        return;
    }
    m_pModel->setData(m_vecStatusItems[size_t(index)], text);
    m_pModel->setData(m_vecStatusItems[size_t(index)], text, Qt::ToolTipRole);
}

void CRemoteSearchDownLoad::SetState(CPlaybackRemote::StateType state, const REMOTE_PLAYBACK_DATA& data)
{
    switch (state)
    {
        case CPlaybackRemote::STATE_DOWNLOAD_START:
            // A disabled table keeps the check marks as they were while the files are being
            // fetched.
            m_pTableView->setEnabled(false);
            m_pBtnDown->setEnabled(false);
            m_pBtnStop->setEnabled(true);
            m_pBtnSet->setEnabled(true);
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_STOP:
            SetDownloadStopState();
            // The rows of unreadable files are marked first, so the file at nValue ends as stopped
            // even if it is listed too. With notKept {0, 2} and nValue 2, row 0 of the download
            // shows the exception and row 2 the manual stop.
            MarkNotKept(data);
            SetStatus(data.nValue, tr("Manual Stop"));
            // Tells a stop for lack of space from one by the user, where the value is 0.
            // SetDownloadStopState() has already stopped the watch, so its error has to outlive
            // Stop().
            if (const int space = m_pSpaceWatch->TakeError(); space != 0)
            {
                Facade()->ShowInfoAtRightBottomANDAddEvent(CErrorInfoMgr::Instance()->GetUiErrorInfo(unsigned(space)),
                                                           this);
            }
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_FINISH:
            SetDownloadStopState();
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_EXCEPTION:
        {
            SetDownloadStopState();
            MarkNotKept(data);
            SetStatus(data.nValue, tr("Download Exception"));
            // Why it broke off, where it is known, in the row's tool tip.
            if (data.szText[0] != '\0' && data.nValue >= 0 && size_t(data.nValue) < m_vecStatusItems.size() &&
                m_vecStatusItems[size_t(data.nValue)].isValid())
            {
                // Comes after SetStatus, which has just put the plain status text into the tool
                // tip.
                m_pModel->setData(m_vecStatusItems[size_t(data.nValue)], QString::fromUtf8(data.szText),
                                  Qt::ToolTipRole);
            }
            break;
        }
        case CPlaybackRemote::STATE_DOWNLOAD_FILE_START:
            SetStatus(data.nValue, tr("Downloading"));
            break;
        case CPlaybackRemote::STATE_DOWNLOAD_FILE_FINISH:
            if (data.nValue >= 0 && size_t(data.nValue) < m_vecStatusItems.size() &&
                m_vecStatusItems[size_t(data.nValue)].isValid())
            {
                SetStatus(data.nValue, tr("Download Completed"));
                const QModelIndex status = m_vecStatusItems[size_t(data.nValue)];
                // A finished file loses its check mark, so the next DownLoad does not fetch it
                // again. If the second of three files fails and the others complete, only the
                // second stays checked.
                m_pModel->setData(status.siblingAtColumn(ColumnId), int(Qt::Unchecked), Qt::CheckStateRole);
            }
            break;
        default:
            break;
    }
}

void CRemoteSearchDownLoad::MarkNotKept(const REMOTE_PLAYBACK_DATA& data)
{
    // Each file the player could not read ended in the exception, however the download ended.
    for (const int32_t row : data.notKept)
    {
        // SetStatus checks the index itself, but the tool tip line below indexes the list directly
        // and needs the same test. The values are positions in the download, not table rows.
        if (row >= 0 && size_t(row) < m_vecStatusItems.size() && m_vecStatusItems[size_t(row)].isValid())
        {
            SetStatus(row, tr("Download Exception"));
            m_pModel->setData(m_vecStatusItems[size_t(row)], QString::fromStdString(data.notKeptText), Qt::ToolTipRole);
        }
    }
}

void CRemoteSearchDownLoad::SetDownloadStopState()
{
    m_pTableView->setEnabled(true);
    // If the downloader still reports a running download, the DownLoad button is left as it is.
    if (!IsDownloading())
    {
        m_pBtnDown->setEnabled(IsHeaderChecked());
    }
    m_pBtnStop->setEnabled(false);
    m_pBtnSet->setEnabled(false);
    m_pSpaceWatch->Stop();
}

void CRemoteSearchDownLoad::OnHearderCheckStateChanged()
{
    if (IsDownloading())
    {
        return;
    }
    m_pBtnDown->setEnabled(IsHeaderChecked());
}

void CRemoteSearchDownLoad::OnDownLoadCheck()
{
    m_pSpaceWatch->Check();
}

// The buttons are not touched here; they change when the stop is reported to SetState.
void CRemoteSearchDownLoad::OnStop()
{
    if (m_pRemote != nullptr)
    {
        m_pRemote->StopDownload();
    }
    m_pSpaceWatch->Stop();
}

void CRemoteSearchDownLoad::OnClickedCloseBtn()
{
    hide();
}

void CRemoteSearchDownLoad::OnSlotSetSpeedControl()
{
    if (m_pRemote == nullptr)
    {
        return;
    }
    // The validator lets a number above the range be typed; like any invalid text it counts as 0.
    bool ok = false;
    // "40000" converts without error but lies above 32768, so hasAcceptableInput() rejects it and
    // speed becomes 0. An empty field already fails the conversion.
    unsigned speed = m_pEditSpeed->text().toUInt(&ok);
    if (!ok || !m_pEditSpeed->hasAcceptableInput())
    {
        speed = 0;
    }
    if (m_pRemote->GetDownloader().SetDownloadSpeed(speed))
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Flow control set successful."), this);
    }
    else
    {
        Facade()->ShowInformationAtScreenRightBottom(tr("Flow control set failed."), this);
    }
}
