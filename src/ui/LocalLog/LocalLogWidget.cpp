/*
 * Runs the local log page: filters are read from the form, handed to a search thread, and the rows
 * it finds are added to the table one page at a time. Each page crosses to the GUI thread, is
 * posted once more as an event and lands in customEvent, which adds the rows and then signals the
 * thread. Progress and busy dialogs run nested event loops, so these handlers execute while
 * StartSearch or OnBackUp is still on the stack. The type of the last search is remembered,
 * because a backup needs it together with the rows.
 */
#include "LocalLogWidget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTime>

#include <memory>

#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "ComboModels.h"
#include "FilterColumns.h"
#include "FittedCaption.h"
#include "InputInfoDlg.h"
#include "LocalLogEvent.h"
#include "LocalLogRules.h"
#include "LogActionOpener.h"
#include "LogTypeModel.h"
#include "LogWriteThread.h"
#include "ModelManager.h"
#include "ModelRoles.h"
#include "OperationLogRow.h"
#include "Singleton.h"
#include "TableView.h"
#include "TreeViewModel.h"
#include "UserModel.h"
#include "ViewStoregeManager.h"

namespace {
// Widths for columns 0 to 6; column 7, the notation, gets none here.
constexpr int kColumnWidths[] = {50, 130, 200, 120, 120, 200, 50};
constexpr int kActionColumn = 6;

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// The result rows: flat, with the table's default flags in every cell. Answering both without
// reading the rows matters because the tree view lays out every row again for each page added at
// the top level and asks each row's flags and children: read from 10,000 scattered rows, that walk
// made each page slower than the one before it.
class CLogRowsModel : public CTreeViewModel
{
public:
    using CTreeViewModel::CTreeViewModel;

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemFlags(CTreeViewItem::kDefaultFlags) | Qt::ItemNeverHasChildren
                               : CTreeViewModel::flags(index);
    }
    // Only the invisible root has children, and only while there are rows; a row itself never
    // shows an expander.
    bool hasChildren(const QModelIndex& parent) const override { return !parent.isValid() && rowCount() > 0; }
};

QAbstractItemModel* SharedModel(int key)
{
    return Kestrel::CSingleton<CModelManager>::Instance()->GetModel(key);
}

void WriteOperationLog(int type, const QString& text)
{
    BusinessLog::AddRow(BusinessLog::NewRow(static_cast<enum Kestrel::tagOperationLog::LogType>(type), text));
}
}  // namespace

CLocalLogWidget::CLocalLogWidget(QWidget* parent) : CBaseFrame(parent)
{
    m_form.setupUi(this);
    InitFrame();
}

CLocalLogWidget::~CLocalLogWidget() = default;

// Wires the form once, from the constructor. The order of models and connections matters: a list
// filled before its connection is made does not call its handler, so the handler has to be called
// by hand.
void CLocalLogWidget::InitFrame()
{
    m_form.pStartTime->setCalendarPopup(true);
    m_form.pEndTime->setCalendarPopup(true);
    // Both editors have their first span before the edit signals are connected.
    ResetSpan();
    connect(m_form.pStartTime, &QDateTimeEdit::dateTimeChanged, this, &CLocalLogWidget::OnSpanEdited);
    connect(m_form.pEndTime, &QDateTimeEdit::dateTimeChanged, this, &CLocalLogWidget::OnSpanEdited);
    m_form.pLogTypeCbox->setModel(new CLogTypeModel(this));
    m_pSubTypeModel = new CLogSubTypeModel(this);
    // Both type lists get their models ahead of the connections, when the table has no model yet.
    // OnLogTypeChanged(0) at the end then sets up columns and sub-types in one go.
    m_form.pMinorTypeCbox->setModel(m_pSubTypeModel);
    connect(m_form.pLogTypeCbox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLocalLogWidget::OnLogTypeChanged);
    connect(m_form.pMinorTypeCbox, &QComboBox::currentTextChanged, this, &CLocalLogWidget::OnMinorTypeChanged);
    if (QAbstractItemModel* users = SharedModel(CModelManager::MODEL_USER))
    {
        m_form.pUserCbox->setModel(users);
        m_form.pUserCbox->setModelColumn(1);
    }
    connect(m_form.pGroupCbox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLocalLogWidget::OnGroupIndexChanged);
    auto* groups = new GroupComboModel(true);
    groups->setParent(this);
    groups->LoadGroupModel(SharedModel(CModelManager::MODEL_GROUP));
    m_form.pGroupCbox->setModel(groups);
    // Called directly so that the camera list is filled even if setting the model did not change
    // the current index. A second run is harmless, as it replaces the camera model of the first.
    OnGroupIndexChanged(m_form.pGroupCbox->currentIndex());
    // The lists keep their given 160 px and Backup its 90 px; a longer text shows whole in the tool tip.
    qKestrel::KeepFixedCaptionsFitted(m_form.pGroupBox);
    new CFilterColumns(this,
                       {{{m_form.pLogTypeLabel, m_form.pMinorTypeLabel}, {m_form.pLogTypeCbox, m_form.pMinorTypeCbox}},
                        {{m_form.pUserLabel, m_form.pGroupLabel, m_form.pStreamLabel},
                         {m_form.pUserCbox, m_form.pGroupCbox, m_form.pStreamCBox}},
                        {{m_form.pStartTimeLabel, m_form.pEndTimeLabel}, {m_form.pStartTime, m_form.pEndTime}}});

    CTableView* table = m_form.pLocalLogTreeView;
    table->setModel(new CLogRowsModel(table));
    table->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"), tr("Server Name"),
                            tr("Alarm Detail"), tr("Action"), tr("Alarm Notation")});
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column)
    {
        table->setColumnWidth(column, kColumnWidths[column]);
    }
    table->SetOpenMouseState(true);
    // The scroll bar stays: appearing with the first page it would narrow the table and lay out
    // and paint the rows again while the next page waits.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The signal comes from the search thread, and a queued connection can only carry an argument
    // type that Qt knows by name.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    connect(&m_searchThread, &CLogSearchThread::SetInfoToView, this, &CLocalLogWidget::OnSetInfoToView);
    connect(table, &CTableView::ClickedBtn, this, &CLocalLogWidget::OnClickAction);
    OnLogTypeChanged(0);
}

void CLocalLogWidget::SetToday(std::function<QDate()> today)
{
    m_today = std::move(today);
}

void CLocalLogWidget::ResetSpan()
{
    ShowSpan(LocalLogRules::DaySpan(Today()));
    // ShowSpan leaves this flag alone, so an earlier choice of the user has to be cleared here.
    m_bSpanChosen = false;
}

void CLocalLogWidget::ShowSpan(const LocalLogRules::Span& span)
{
    // setDateTime emits dateTimeChanged at once, within the call. The flag must therefore cover
    // both editors, or OnSpanEdited would take the page's own values for a choice of the user.
    m_bSettingSpan = true;
    m_form.pStartTime->setDateTime(span.start);
    m_form.pEndTime->setDateTime(span.stop);
    m_bSettingSpan = false;
}

QDate CLocalLogWidget::Today() const
{
    // Without a function set by SetToday the system's local date counts.
    return m_today ? m_today() : QDate::currentDate();
}

void CLocalLogWidget::OnSpanEdited()
{
    if (!m_bSettingSpan)
    {
        m_bSpanChosen = true;
    }
}

void CLocalLogWidget::showEvent(QShowEvent* event)
{
    const LocalLogRules::Span shown{m_form.pStartTime->dateTime(), m_form.pEndTime->dateTime()};
    ShowSpan(LocalLogRules::SpanWhenShown(m_bSpanChosen, shown, Today()));
    CBaseFrame::showEvent(event);
}

// Closing is never refused, but asking has an effect: the filters, the span and the table are
// reset.
bool CLocalLogWidget::IsClose()
{
    OnUpdate();
    return true;
}

void CLocalLogWidget::OnUpdate()
{
    // The user list follows the user logged in now.
    if (auto* users = qobject_cast<UserModel*>(SharedModel(CModelManager::MODEL_USER)))
    {
        users->Reload();
    }
    // Resetting the group rebuilds the camera list through OnGroupIndexChanged, so the camera
    // index is set after it. The users are reloaded before their index is set for the same reason.
    m_form.pLogTypeCbox->setCurrentIndex(0);
    m_form.pUserCbox->setCurrentIndex(0);
    m_form.pGroupCbox->setCurrentIndex(0);
    m_form.pStreamCBox->setCurrentIndex(0);
    ResetSpan();
    // A change of the log type already clears the table, but none is signalled when the list stood
    // at row 0, hence the explicit call.
    m_form.pLocalLogTreeView->Clear();
}

void CLocalLogWidget::Notice(const QString& text, bool addEvent)
{
    // Without the facade the notice is dropped silently.
    CBusinessInterfaceMgr* facade = Facade();
    if (facade == nullptr)
    {
        return;
    }
    if (addEvent)
    {
        facade->ShowInfoAtRightBottomANDAddEvent(text, this);
    }
    else
    {
        facade->ShowInformationAtScreenRightBottom(text, this, false);
    }
}

void CLocalLogWidget::OnLogTypeChanged(int index)
{
    ensurePolished();
    CTableView* table = m_form.pLocalLogTreeView;
    // Rows of the former type must not stay under headers that now mean something else.
    table->Clear();
    // The list's row number serves as the log type here, whereas ReadFilters takes the type from
    // the item's data. The two agree as long as the type model lists the types in the order of
    // their numbers.
    const LocalLogRules::ColumnLayout layout = LocalLogRules::LayoutFor(index);
    table->SetHeaderLabel(5, layout.alarmDetail ? tr("Alarm Detail") : tr("Channel Name"));
    table->setColumnHidden(7, !layout.showNotation);
    table->setColumnHidden(4, !layout.showServer);
    table->setColumnWidth(kActionColumn, 50);
    m_form.pMinorTypeCbox->view()->setFixedWidth(index == 2 ? m_form.pMinorTypeCbox->width() : 200);
    m_pSubTypeModel->OnLogTypeChanged(index);
}

void CLocalLogWidget::OnMinorTypeChanged(const QString& text)
{
    // An empty text means that no sub-type is current, so the group and camera lists keep their
    // state until a real one arrives.
    if (text.isEmpty())
    {
        return;
    }
    // For example, type 0 with sub-type 901 enables both lists, type 1 with sub-type 7 disables
    // them, and type 2 disables them for every sub-type. ReadFilters relies on this enabled state.
    const bool related = IsRelatedWithStream();
    m_form.pGroupCbox->setEnabled(related);
    m_form.pStreamCBox->setEnabled(related);
}

bool CLocalLogWidget::IsRelatedWithStream() const
{
    return LocalLogRules::IsRelatedWithStream(m_form.pLogTypeCbox->currentData(Qt::UserRole).toInt(),
                                              m_form.pMinorTypeCbox->currentData(Qt::UserRole).toInt());
}

void CLocalLogWidget::OnGroupIndexChanged(int index)
{
    auto* streams = new StreamComboModel(true);
    streams->setParent(this);
    // The list has one row ahead of the groups: row 3 passes 2, and row 0 passes -1.
    streams->LoadStreamInfo(SharedModel(CModelManager::MODEL_GROUP), index - 1);
    m_form.pStreamCBox->setModel(streams);
    // The old model goes only after the list has switched to the new one, so the list never points
    // to a deleted model. On the first call the pointer is null and delete does nothing.
    delete m_pStreamModel;
    m_pStreamModel = streams;
}

// Disabled lists count as well: an empty camera list stops a search even when the camera filter
// does not apply.
bool CLocalLogWidget::HasEmptyFilter() const
{
    for (const QComboBox* box : {m_form.pLogTypeCbox, m_form.pMinorTypeCbox, m_form.pUserCbox, m_form.pGroupCbox,
                                 static_cast<QComboBox*>(m_form.pStreamCBox)})
    {
        if (box->currentText().isEmpty())
        {
            return true;
        }
    }
    return false;
}

CLocalLogWidget::Filters CLocalLogWidget::ReadFilters() const
{
    Filters filters;
    filters.logType = m_form.pLogTypeCbox->currentData(Qt::UserRole).toInt();
    filters.subType = m_form.pMinorTypeCbox->currentData(Qt::UserRole).toInt();
    const QComboBox* users = m_form.pUserCbox;
    const QAbstractItemModel* userModel = users->model();
    const auto keyOf = [userModel](int row) {
        return userModel->index(row, UserModel::COLUMN_NAME).data(qKestrel::kUserKeyRole).toUInt();
    };
    // Row 0 stands for all users once the list has two rows or more. With four rows, row 0 yields
    // the keys of rows 1, 2 and 3, and row 2 yields its own key. A list of one row yields that
    // row's key.
    if (users->count() < 2 || users->currentIndex() != 0)
    {
        filters.users.push_back(keyOf(users->currentIndex()));
    }
    else
    {
        for (int row = 1; row < users->count(); ++row)
        {
            filters.users.push_back(keyOf(row));
        }
    }
    // With the lists disabled, group and camera keep their default 0xFFFFFFFF, whatever the lists
    // still show.
    if (m_form.pGroupCbox->isEnabled())
    {
        filters.group = m_form.pGroupCbox->currentData(qKestrel::kChangeToggleRole).toUInt();
        filters.camera = m_form.pStreamCBox->currentData(qKestrel::kChangeToggleRole).toUInt();
    }
    filters.start = static_cast<long>(m_form.pStartTime->dateTime().toSecsSinceEpoch());
    filters.stop = static_cast<long>(m_form.pEndTime->dateTime().toSecsSinceEpoch());
    return filters;
}

void CLocalLogWidget::on_pSearchBtn_clicked()
{
    const long long start = m_form.pStartTime->dateTime().toSecsSinceEpoch();
    const long long stop = m_form.pEndTime->dateTime().toSecsSinceEpoch();
    switch (LocalLogRules::CheckSpan(start, stop))
    {
        case LocalLogRules::SpanCheck::StopBeforeStart:
            Notice(tr("The start time should be earlier than  end time."));
            return;
        case LocalLogRules::SpanCheck::TooLong:
            Notice(tr("Only support the log query within one month period."));
            return;
        case LocalLogRules::SpanCheck::Ok:
            break;
    }
    // Forgotten before the filters are checked, so that a search that stops here leaves neither
    // rows nor a type for OnBackUp.
    m_nLastLogType = -1;
    m_form.pLocalLogTreeView->Clear();
    if (HasEmptyFilter())
    {
        return;
    }
    const Filters filters = ReadFilters();
    m_nLastLogType = filters.logType;
    // One thread object serves all searches, so a new one starts only when the last has ended.
    // After a cancel that can take until the running query returns.
    if (!m_searchThread.isRunning())
    {
        StartSearch(filters);
    }
}

void CLocalLogWidget::StartSearch(const Filters& filters)
{
    auto progress = std::make_unique<CProgress>(this);
    connect(this, &CLocalLogWidget::SetProgressChanged, progress.get(),
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(progress.get(), &CProgress::SignalCancel, this, &CLocalLogWidget::OnCancelFindLog);
    m_searchThread.SetLogInfo(static_cast<unsigned>(filters.logType), static_cast<unsigned>(filters.subType),
                              filters.users, filters.group, filters.camera, filters.start, filters.stop);
    WriteOperationLog(kSearchLog, tr("Local Log Search"));
    // Must be cleared before the thread starts, or customEvent would drop the new search's pages.
    m_bCancelled = false;
    if (m_searchThread.StartThread())
    {
        // The dialog's event loop delivers the pages and the progress. The function returns when
        // the dialog closes, and its connections end with it.
        progress->exec();
    }
}

void CLocalLogWidget::OnCancelFindLog()
{
    // The worker ends on its own (a running query cannot be cut short); what it still sends is
    // dropped.
    m_bCancelled = true;
    m_searchThread.stop();
}

void CLocalLogWidget::OnSetInfoToView(QList<CTreeViewItem*> items, int shown, int total)
{
    // The event carries only the pointers; the rows stay allocated until customEvent hands them to
    // the table or deletes them.
    QCoreApplication::postEvent(this, new LocalLogEvent(items, shown, total));
}

void CLocalLogWidget::customEvent(QEvent* event)
{
    auto* page = event->type() == LocalLogEvent::kType ? dynamic_cast<LocalLogEvent*>(event) : nullptr;
    if (page == nullptr)
    {
        CBaseFrame::customEvent(event);
        return;
    }
    const QList<CTreeViewItem*> items = page->GetKvp();
    if (m_bCancelled)
    {
        // These rows have not reached the table, so nobody else would delete them. The thread is
        // not signalled by StartNow for such a page either.
        qDeleteAll(items);
        return;
    }
    CTableView* table = m_form.pLocalLogTreeView;
    table->AddTopLevelItems(items);
    const int rows = table->GetRowCount();
    // An empty page on an empty table has no last row to scroll to.
    if (rows > 0)
    {
        table->scrollTo(table->model()->index(rows - 1, 0), QAbstractItemView::EnsureVisible);
    }
    // Comes after the insertion, so the thread is signalled only once its page is in the table.
    m_searchThread.StartNow();
    emit SetProgressChanged(ProgressInfo{page->Shown(), page->Total()});
}

void CLocalLogWidget::OnClickAction(const QModelIndex& index)
{
    LogActionOpener::Keys keys;
    // A missing role would read as 0, which could be taken for a key, so absence is passed as
    // kNone instead. The three keys below are read without that distinction.
    keys.clip = index.data(CLogSearchThread::kClipRole).isValid() ? index.data(CLogSearchThread::kClipRole).toUInt()
                                                                  : LogActionOpener::kNone;
    keys.snapshot = index.data(CLogSearchThread::kSnapshotRole).isValid()
                        ? index.data(CLogSearchThread::kSnapshotRole).toUInt()
                        : LogActionOpener::kNone;
    keys.device = index.data(CLogSearchThread::kDeviceRole).toUInt();
    keys.group = index.data(CLogSearchThread::kGroupRole).toUInt();
    keys.stream = index.data(CLogSearchThread::kStreamRole).toUInt();
    const QString notice = LogActionOpener::Open(this, keys, tr(" is not exist."));
    // An empty text means there is nothing to tell the user.
    if (!notice.isEmpty())
    {
        Notice(notice);
    }
}

void CLocalLogWidget::on_pBackupBtn_clicked()
{
    if (m_form.pLocalLogTreeView->GetRowCount() == 0)
    {
        Notice(tr("No log to backup."));
        return;
    }
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    dialog.exec();
}

void CLocalLogWidget::OnBackUp(const QString& path)
{
    // -1 means that no search has set a type since the last reset.
    if (path.isEmpty() || m_nLastLogType == -1)
    {
        return;
    }
    ChaseDialog chase(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."), false);
    connect(this, &CLocalLogWidget::StopChase, &chase, &ChaseDialog::OnImmediatelyStopChase);
    CLogWriteThread writer;
    writer.m_strFilePath = LocalLogRules::BackupPath(path);
    writer.m_nLogType = m_nLastLogType;
    writer.m_pModel = m_form.pLocalLogTreeView->model();
    // With the page as context the lambda runs on the GUI thread, inside the busy dialog's loop.
    // The local writer still exists there, so its reason can be read.
    connect(&writer, &CLogWriteThread::SendWriteOver, this,
            [this, &writer](int result) { OnWriteOver(result, writer.m_strReason); });
    WriteOperationLog(kBackupLog, tr("Local Log Backup"));
    writer.start(QThread::InheritPriority);
    // A writer that finishes before this loop starts loses nothing: its queued result waits and
    // then closes the dialog through StopChase.
    chase.exec();
}

void CLocalLogWidget::OnWriteOver(int result, const QString& reason)
{
    // Sent first, so the busy dialog is told to close whatever the result is.
    emit StopChase();
    switch (result)
    {
        case LocalLogRules::WRITE_DONE:
            Notice(tr("Backup successful."));
            break;
        case LocalLogRules::WRITE_OPEN_FAILED:
            Notice(tr("Open file failed!"), true);
            break;
        // WRITE_FAILED ends here with the writer's reason. Both failures are also added as events,
        // a success is only shown.
        default:
            Notice(tr("Backup failed: %1").arg(reason), true);
            break;
    }
}

void RegisterLocalLogPage()
{
    // The page is made when the registry calls the maker, not here, and each call makes a new one
    // without a parent.
    CViewStoregeManager::SetPageMaker(CLocalLogWidget::kPageType, [] { return new CLocalLogWidget(nullptr); });
}
