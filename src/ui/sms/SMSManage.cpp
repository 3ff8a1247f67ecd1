#include "SMSManage.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

#include <algorithm>

#include "AddSMSDlg.h"
#include "BusinessInterfaceMgr.h"
#include "ScreenSupport.h"
#include "ModelManager.h"
#include "ModelRoles.h"
#include "SMSConfigDlg.h"
#include "SMSMgr.h"
#include "SMSModel.h"
#include "Singleton.h"
#include "UiHelper.h"
#include "Validator.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"

using Kestrel::CHandle;
using Kestrel::CSMS;

namespace {
constexpr int kSearchLimitBytes = 32;
constexpr int kAddLog = 8;
constexpr int kModifyLog = 9;
constexpr int kRemoveLog = 10;

bool MayManage()
{
    return ScreenSupport::HasRight(CSMSManage::kRightServerManagement);
}

void Log(int type, const QString& text)
{
    ScreenSupport::WriteLog(type, ScreenSupport::kNoKey, ScreenSupport::kNoKey, ScreenSupport::kNoKey, text);
}

// The server's key; -1 for a server that is gone.
unsigned KeyOf(const CHandle<CSMS>& sms)
{
    try
    {
        return sms.IsEmpty() ? ScreenSupport::kNoKey : sms->GetLSH();
    }
    catch (const Kestrel::CHandleException&)
    {
        return ScreenSupport::kNoKey;
    }
}

bool IsInUse(const CHandle<CSMS>& sms)
{
    const unsigned key = KeyOf(sms);
    return key != ScreenSupport::kNoKey && Kestrel::CWorkStateMgr::Instance()->IsSMSWork(key);
}
}  // namespace

CSMSManage::CSMSManage(QWidget* parent) : CBaseFrame(parent)
{
    ui.setupUi(this);

    CTableView* table = ui.m_pTreeView;
    table->setSortingEnabled(true);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(Model());
    m_pProxyModel->setFilterKeyColumn(0);
    table->setModel(m_pProxyModel);
    // The list starts in the order its header shows: nick names ascending.
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setColumnWidth(0, 120);
    qKestrel::WidenColumnsToHeaders(table);
    // Longer nick names widen the first column rather than being cut.
    qKestrel::FitColumnsToContents(table, {});
    qKestrel::WidenToText(this);

    ui.m_pSearchEdit->setPlaceholderText(tr("Search..."));
    ui.m_pSearchEdit->setValidator(new CRegExpValidator(kSearchLimitBytes, ui.m_pSearchEdit));

    connect(ui.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CSMSManage::OnSearchDev);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CSMSManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CSMSManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CSMSManage::OnSortTable);

    ui.m_pModifyBtn->setEnabled(false);
    ui.m_pRemoveBtn->setEnabled(false);
    ui.m_pConfigBtn->setEnabled(false);
    SetCurrentProxyRow(0);
    OnUpdate();
}

CSMSManage::~CSMSManage() = default;

SMSModel* CSMSManage::Model() const
{
    return qobject_cast<SMSModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_SMS));
}

QModelIndex CSMSManage::SourceIndex(const QModelIndex& proxyIndex) const
{
    return proxyIndex.isValid() ? m_pProxyModel->mapToSource(proxyIndex) : QModelIndex();
}

void CSMSManage::SetCurrentProxyRow(int row)
{
    if (row >= 0 && row < m_pProxyModel->rowCount())
    {
        ui.m_pTreeView->setCurrentIndex(m_pProxyModel->index(row, 0));
    }
}

CHandle<CSMS> CSMSManage::CurrentServer() const
{
    const QModelIndex source = SourceIndex(ui.m_pTreeView->currentIndex());
    return source.isValid() && Model() != nullptr ? Model()->GetSMS(source.row()) : CHandle<CSMS>();
}

void CSMSManage::OnUpdate()
{
    QItemSelectionModel* selection = ui.m_pTreeView->selectionModel();
    const int count = selection != nullptr ? static_cast<int>(selection->selectedRows(0).size()) : 0;
    const bool may = MayManage();
    ui.m_pAddBtn->setEnabled(may);
    ui.m_pRemoveBtn->setEnabled(may && count > 0);
    ui.m_pModifyBtn->setEnabled(may && count == 1);
    ui.m_pConfigBtn->setEnabled(may && count == 1);
}

void CSMSManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUpdate();
}

void CSMSManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

void CSMSManage::OnSearchDev(const QString& text)
{
    m_pProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxyModel->setFilterFixedString(text.trimmed());
    m_pProxyModel->setFilterKeyColumn(0);
    SetCurrentProxyRow(0);
}

void CSMSManage::OnSortTable(int column)
{
    m_pProxyModel->setSortRole(column == 1 ? qKestrel::kAddressSortRole : static_cast<int>(Qt::DisplayRole));
}

void CSMSManage::on_m_pAddBtn_clicked()
{
    SMSModel* model = Model();
    if (!MayManage() || model == nullptr)
    {
        return;
    }
    // Every server counts, also those the search hides.
    if (model->rowCount() >= kMaxServers)
    {
        ScreenSupport::Notice(tr("Stream Media Servers number already achieved maximum."), this);
        return;
    }
    CAddSMSDlg dialog(CHandle<CSMS>(), this);
    dialog.SetTitle(tr("Add Stream Media Server"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (dialog.exec() == QDialog::Accepted)
    {
        SetCurrentProxyRow(m_pProxyModel->rowCount() - 1);
        Log(kAddLog, tr("Add Stream Media Server"));
    }
}

void CSMSManage::on_m_pModifyBtn_clicked()
{
    if (!MayManage())
    {
        return;
    }
    const CHandle<CSMS> sms = CurrentServer();
    if (sms.IsEmpty())
    {
        return;
    }
    if (IsInUse(sms))
    {
        ScreenSupport::Notice(tr("There is some camera at preview by this stream media server."), this);
        return;
    }
    CAddSMSDlg dialog(sms, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
    {
        Log(kModifyLog, tr("Modify Stream Media Server"));
    }
}

void CSMSManage::on_m_pConfigBtn_clicked()
{
    if (!MayManage())
    {
        return;
    }
    CSMSConfigDlg dialog(CurrentServer(), this);
    if (dialog.exec() == QDialog::Accepted)
    {
        emit ConfigFinished();
    }
}

void CSMSManage::on_m_pRemoveBtn_clicked()
{
    SMSModel* model = Model();
    if (!MayManage() || model == nullptr)
    {
        return;
    }
    const QModelIndexList selected = ui.m_pTreeView->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
    {
        return;
    }
    // Followed through the removals, which move the rows still to come.
    const QList<QPersistentModelIndex> rows = qKestrel::SelectedRowsInOrder(ui.m_pTreeView->selectionModel());
    const int singleRow = rows.size() == 1 ? rows.first().row() : -1;

    // Only the first server found in use is asked about.
    bool inUseConfirmed = false;
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
    {
        const CHandle<CSMS> sms = model->GetSMS(SourceIndex(rows.at(i)).row());
        if (sms.IsEmpty())
        {
            break;
        }
        if (IsInUse(sms))
        {
            if (!CWarningDlg::CheckMessageInfo(
                    tr("Information"),
                    tr("There are some cameras at preview by Stream Media Server. Are you sure to delete?"), this))
            {
                return;
            }
            inUseConfirmed = true;
            break;
        }
    }
    if (!inUseConfirmed &&
        !CWarningDlg::CheckMessageInfo(tr("Information"),
                                       tr("Are you sure you want to delete selected Stream Media Server?"), this))
    {
        return;
    }

    bool removedInUse = false;
    for (int i = static_cast<int>(rows.size()) - 1; i >= 0; --i)
    {
        const QModelIndex source = SourceIndex(rows.at(i));
        if (!source.isValid())
        {
            continue;
        }
        Kestrel::CSMSMgr* servers = Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance();
        servers->SetLastErrorCode(0);
        const CHandle<CSMS> sms = model->GetSMS(source.row());
        if (model->RemoveSMS(source.row()) && sms.IsEmpty())
        {
            Log(kRemoveLog, tr("Remove Stream Media Server"));
            removedInUse = removedInUse || inUseConfirmed;
        }
        else if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
        {
            facade->ShowLastErrorInfo(servers, QString(), QString(), this);
        }
    }
    SetCurrentProxyRow(singleRow > 0 ? singleRow - 1 : 0);
    if (removedInUse)
    {
        ScreenSupport::Notice(tr("Delete successful. It will take effect after reconnecting."), this);
    }
}

namespace KestrelSMS {
void RegisterSMSManagePage()
{
    CModelManager::SetModelMaker(CModelManager::MODEL_SMS, [] { return new SMSModel(nullptr); });
    CViewStoregeManager::SetPageMaker(CSMSManage::kPageType, [] { return new CSMSManage(nullptr); });
}

QWidget* MakeManageDialogPage(QObject* context, std::function<void()> configured)
{
    auto* page = new CSMSManage(nullptr);
    QObject::connect(page, &CSMSManage::ConfigFinished, context, std::move(configured));
    return page;
}
}  // namespace KestrelSMS
