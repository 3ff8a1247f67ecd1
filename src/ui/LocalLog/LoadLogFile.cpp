#include "LoadLogFile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMimeData>
#include <QPointer>
#include <QtDebug>

#include "BusinessInterfaceMgr.h"
#include "LocalLogRules.h"
#include "LogActionOpener.h"
#include "TableView.h"
#include "TreeViewModel.h"
#include "UiHelper.h"
#include "WarningDlg.h"

namespace {
constexpr unsigned kNone = LogFileReader::kNoKey;
constexpr int kActionColumn = 6;
constexpr int kClipRole = Qt::UserRole + 114;
constexpr int kSnapshotRole = Qt::UserRole + 115;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// A cell's text, also as its tool tip (columns are narrower than long texts).
void SetText(CTreeViewItem* row, int column, const QString& text)
{
    row->SetData(column, Qt::DisplayRole, text);
    row->SetData(column, Qt::ToolTipRole, text);
}

}  // namespace

LoadLogFile::LoadLogFile(QWidget* parent) : CBaseDialog(parent, false, false, false, false)
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    SetTitle(tr("Log File"));
    SetShowCloseBtn(true);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    m_form.setupUi(GetSetUpUiWidget());
    m_form.pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_form.pCBox->SetPathTitle(tr("Open Log File"));
    m_form.pCBox->SetFilter(tr("Log Files (*.xml)"));
    // A long path shows cut (its tool tip holds it) instead of squeezing the kind label.
    m_form.pCBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(m_form.pCBox, &QComboBox::currentTextChanged, this, &LoadLogFile::OnComboBoxChanged);
    // A path longer than the field shows whole in its tool tip.
    connect(m_form.pCBox, &QComboBox::currentTextChanged, m_form.pCBox, &QWidget::setToolTip);
    InitLocalTable();
    InitRemoteTable();
    setAcceptDrops(true);
    for (CTableView* table : {m_form.pViewLog, m_form.m_pViewRemoteLog})
    {
        table->setAcceptDrops(true);
        table->viewport()->setAcceptDrops(true);
        table->viewport()->installEventFilter(this);
    }
}

LoadLogFile::~LoadLogFile()
{
    StopReading();
}

void LoadLogFile::StopReading()
{
    if (m_pStop)
    {
        m_pStop->store(true);
    }
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    m_pStop.reset();
    m_bReading = false;
}

void LoadLogFile::InitLocalTable()
{
    CTableView* table = m_form.pViewLog;
    table->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"), tr("Server Name"),
                            tr("Channel Name"), tr("Action"), tr("Alarm Notation")});
    const int widths[] = {50, 120, 200, 90, 100, 100, 50};
    for (int column = 0; column < 7; ++column)
    {
        table->setColumnWidth(column, widths[column]);
    }
    table->header()->setVisible(false);
    table->setColumnHidden(7, true);
    table->SetOpenMouseState(true);
    connect(table, &CTableView::ClickedBtn, this, &LoadLogFile::OnClickAction);
}

void LoadLogFile::InitRemoteTable()
{
    CTableView* table = m_form.m_pViewRemoteLog;
    table->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"), tr("Minor Type"), tr("Remote Operator"),
                            tr("Local Operator"), tr("Remote Host Address"), tr("Channel Name"), tr("Description")});
    const int widths[] = {50, 120, 60, 80, 100, 85, 90, 90, 100};
    for (int column = 0; column < 9; ++column)
    {
        table->setColumnWidth(column, widths[column]);
    }
    table->setVisible(false);
}

void LoadLogFile::OnComboBoxChanged(const QString& path)
{
    StopReading();
    m_form.pViewLog->Clear();
    m_form.m_pViewRemoteLog->Clear();
    m_form.m_plabelLogType->clear();
    if (path.isEmpty())
    {
        return;
    }
    const int serial = ++m_nSerial;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_pStop = stop;
    m_bReading = true;
    OnProgress(serial, 0);
    // The worker is joined before this dialog goes, so its queued calls never outlive it.
    m_worker = std::thread([this, path, stop, serial] {
        int shown = 0;
        const LogFileReader::Result result =
            LogFileReader::Read(path, LogFileReader::Limits(), [this, stop, serial, &shown](qint64 done, qint64 total) {
                const int percent = total > 0 ? int(done * 100 / total) : 0;
                if (percent != shown)
                {
                    shown = percent;
                    QMetaObject::invokeMethod(this, [this, serial, percent] { OnProgress(serial, percent); });
                }
                return !stop->load();
            });
        QMetaObject::invokeMethod(this, [this, serial, result] { OnRead(serial, result); });
    });
}

void LoadLogFile::OnProgress(int serial, int percent)
{
    if (serial == m_nSerial && m_bReading)
    {
        m_form.m_plabelLogType->setText(tr("Reading %1%").arg(percent));
    }
}

void LoadLogFile::OnRead(int serial, const LogFileReader::Result& result)
{
    if (serial != m_nSerial || !m_bReading)
    {
        return;
    }
    if (m_worker.joinable())
    {
        m_worker.join();
    }
    m_pStop.reset();
    m_bReading = false;
    m_form.m_plabelLogType->clear();
    using LogFileReader::Outcome;
    const bool shown =
        result.outcome == Outcome::Read || result.outcome == Outcome::Cut || result.outcome == Outcome::Damaged;
    if (shown)
    {
        ShowRows(result);
    }
    const QString text = LogFileReader::OutcomeText(result);
    if (!text.isEmpty())
    {
        CWarningDlg::ShowMessageInfo(QObject::tr("Error"), text, this);
    }
}

void LoadLogFile::ShowRows(const LogFileReader::Result& result)
{
    const bool remote = result.kind == LogFileReader::Kind::Remote;
    m_form.m_plabelLogType->setText(remote ? tr("Remote Log") : tr("Local Log"));
    m_form.m_pViewRemoteLog->setVisible(remote);
    m_form.pViewLog->setVisible(!remote);
    QList<CTreeViewItem*> rows;
    rows.reserve(result.rows.size());
    for (const LogFileReader::Row& source : result.rows)
    {
        auto* row = new CTreeViewItem(nullptr);
        for (int column = 0; column < source.cells.size(); ++column)
        {
            if (!source.cells[column].isNull())
            {
                SetText(row, column, source.cells[column]);
            }
        }
        if (!remote)
        {
            ShowAction(source.action, row);
        }
        rows.append(row);
    }
    if (remote)
    {
        m_form.m_pViewRemoteLog->AddTopLevelItems(rows);
        return;
    }
    m_form.pViewLog->header()->setVisible(true);
    m_form.pViewLog->AddTopLevelItems(rows);
    ShowAlarmLayout(result.alarmLayout);
}

void LoadLogFile::ShowAction(const LogFileReader::Action& action, CTreeViewItem* row) const
{
    if (!action.present)
    {
        return;
    }
    // Only the page's own icons are loaded; any other path (a file may name a device) is not read.
    QString icon = action.pixmap;
    if (!LocalLogRules::IsActionIconPath(action.pixmap))
    {
        icon = action.clip != kNone       ? QLatin1String(LocalLogRules::kClipIconPath)
               : action.snapshot != kNone ? QLatin1String(LocalLogRules::kSnapshotIconPath)
                                          : QString();
    }
    if (!icon.isEmpty())
    {
        row->SetData(kActionColumn, Qt::DecorationRole, QIcon(icon));
    }
    row->SetData(kActionColumn, CTableView::kButtonRole, true);
    row->SetData(kActionColumn, kClipRole, action.clip);
    row->SetData(kActionColumn, kSnapshotRole, action.snapshot);
}

void LoadLogFile::ShowAlarmLayout(bool alarm)
{
    const LocalLogRules::ColumnLayout layout = LocalLogRules::LayoutFor(alarm ? 0 : 1);
    CTableView* table = m_form.pViewLog;
    table->SetHeaderLabel(5, layout.alarmDetail ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(4, !layout.showServer);
    table->setColumnHidden(7, !layout.showNotation);
    table->setColumnWidth(kActionColumn, 50);
}

void LoadLogFile::OnClickAction(const QModelIndex& index)
{
    LogActionOpener::Keys keys;
    keys.clip = index.data(kClipRole).isValid() ? index.data(kClipRole).toUInt() : kNone;
    keys.snapshot = index.data(kSnapshotRole).isValid() ? index.data(kSnapshotRole).toUInt() : kNone;
    const QString notice = LogActionOpener::Open(this, keys, tr(" is not exist."));
    if (!notice.isEmpty() && Facade() != nullptr)
    {
        Facade()->ShowInformationAtScreenRightBottom(notice, this, false);
    }
}

bool LoadLogFile::event(QEvent* event)
{
    if (event->type() == QEvent::DragEnter)
    {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        if (!qKestrel::GetDragFiles(drag->mimeData()).isEmpty())
        {
            drag->acceptProposedAction();
            return true;
        }
    }
    else if (event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        const QStringList files = qKestrel::GetDragFiles(drop->mimeData());
        if (!files.isEmpty())
        {
            for (const QString& file : files)
            {
                m_form.pCBox->clear();
                m_form.pCBox->insertItem(0, file);
                m_form.pCBox->setCurrentIndex(0);
            }
            drop->acceptProposedAction();
            return true;
        }
    }
    return CBaseDialog::event(event);
}

bool LoadLogFile::eventFilter(QObject* watched, QEvent* event)
{
    // Files dropped onto the tables are the dialog's.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)
    {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!qKestrel::GetDragFiles(drop->mimeData()).isEmpty())
        {
            if (event->type() == QEvent::DragMove)
            {
                drop->acceptProposedAction();
                return true;
            }
            return LoadLogFile::event(event);
        }
    }
    return CBaseDialog::eventFilter(watched, event);
}

LoadLogFile* OpenLogFileViewer(QWidget* title)
{
    static QPointer<LoadLogFile> s_viewer;
    if (s_viewer.isNull())
    {
        s_viewer = new LoadLogFile(title);
    }
    s_viewer->show();
    s_viewer->raise();
    return s_viewer;
}
