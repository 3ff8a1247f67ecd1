#include "NVRManage.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>

#include "AddNvrDialog.h"
#include "BusinessInterfaceMgr.h"
#include "ModelManager.h"
#include "ModelRoles.h"
#include "NVRConfig.h"
#include "NVRModel.h"
#include "NvrRules.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "User.h"
#include "UserMgr.h"
#include "Validator.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CNVR;

namespace {
constexpr int kSearchLimitBytes = 32;

CNVRManage::ConfigOpener& Opener()
{
    static CNVRManage::ConfigOpener opener;
    return opener;
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}
}  // namespace

void CNVRManage::SetConfigOpener(ConfigOpener opener)
{
    Opener() = std::move(opener);
}

CNVRManage::CNVRManage(QWidget* parent) : CBaseFrame(parent)
{
    m_form.setupUi(this);
    connect(m_form.m_pAddBtn, &QPushButton::clicked, this, &CNVRManage::OnAddBtn);
    connect(m_form.m_pRemoveBtn, &QPushButton::clicked, this, &CNVRManage::OnRemoveBtn);
    connect(m_form.m_pModifyBtn, &QPushButton::clicked, this, &CNVRManage::OnModifyBtn);
    connect(m_form.m_pConfigBtn, &QPushButton::clicked, this, &CNVRManage::OnConfigBtn);

    CTableView* table = m_form.m_pTreeView;
    table->setSortingEnabled(true);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(Model());
    m_pProxyModel->setFilterKeyColumn(NVRModel::COLUMN_NAME);
    table->setModel(m_pProxyModel);
    table->setColumnWidth(NVRModel::COLUMN_NAME, 120);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    qKestrel::WidenColumnsToHeaders(table);
    qKestrel::WidenToText(this);

    m_form.m_pSearchEdit->setPlaceholderText(tr("Search..."));
    m_form.m_pSearchEdit->setValidator(new CRegExpValidator(kSearchLimitBytes, m_form.m_pSearchEdit));
    connect(m_form.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CNVRManage::OnSearchDev);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CNVRManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CNVRManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CNVRManage::OnSortTable);

    m_form.m_pModifyBtn->setEnabled(false);
    m_form.m_pRemoveBtn->setEnabled(false);
    m_form.m_pConfigBtn->setEnabled(false);
    SetCurrentProxyRow(0);
    connect(m_form.m_pLDDPBtn, &QPushButton::clicked, this, &CNVRManage::OnShowLDDP);
    OnUpdate();
    m_form.m_pBtnActive->setVisible(false);
}

CNVRManage::~CNVRManage() = default;

NVRModel* CNVRManage::Model()
{
    return qobject_cast<NVRModel*>(Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_NVR));
}

bool CNVRManage::MayManage()
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(KestrelNvr::kRightNVRManagement,
                                                                                   Kestrel::CUser::s_uNoneParam);
}

void CNVRManage::SetCurrentProxyRow(int row)
{
    if (row >= 0 && row < m_pProxyModel->rowCount())
    {
        m_form.m_pTreeView->setCurrentIndex(m_pProxyModel->index(row, 0));
    }
}

CHandle<CNVR> CNVRManage::CurrentNVR() const
{
    const QModelIndex current = m_form.m_pTreeView->currentIndex();
    NVRModel* model = Model();
    if (!current.isValid() || model == nullptr)
    {
        return CHandle<CNVR>();
    }
    return model->GetNVR(m_pProxyModel->mapToSource(current));
}

void CNVRManage::OnUpdate()
{
    QItemSelectionModel* selection = m_form.m_pTreeView->selectionModel();
    const int selected = selection != nullptr ? selection->selectedRows(0).size() : 0;
    const KestrelNvr::tagNvrPageButtons buttons = KestrelNvr::NvrPageButtons(MayManage(), selected);
    m_form.m_pAddBtn->setEnabled(buttons.add);
    m_form.m_pLDDPBtn->setEnabled(buttons.online);
    m_form.m_pRemoveBtn->setEnabled(buttons.remove);
    m_form.m_pModifyBtn->setEnabled(buttons.modify);
    m_form.m_pConfigBtn->setEnabled(buttons.config);
}

bool CNVRManage::AtLimit()
{
    // Every NVR counts, whatever the search shows.
    NVRModel* model = Model();
    if (model == nullptr || model->rowCount() < KestrelNvr::kMaxNVRs)
    {
        return false;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(tr("NVR number already achieved maximum."), this);
    }
    return true;
}

void CNVRManage::RunAddDialog(const QString& address, const QString& port, const QList<UiLDDP_DEVICE_INFO>& batch)
{
    CAddNvrDialog dialog(CHandle<CNVR>(), this);
    dialog.SetTitle(tr("Add NVR"));
    dialog.SetConfirmBtnText(tr("Add"));
    if (!batch.isEmpty())
    {
        dialog.SetBatchMode();
        dialog.SetBatchDevData(batch);
    }
    else if (!address.isEmpty())
    {
        dialog.ShowIPAndPort(address, port);
    }
    if (dialog.exec() == QDialog::Accepted)
    {
        SetCurrentProxyRow(m_pProxyModel->rowCount() - 1);
    }
}

void CNVRManage::OnAddBtn()
{
    if (!MayManage() || AtLimit())
    {
        return;
    }
    RunAddDialog(QString(), QString(), {});
}

void CNVRManage::OnModifyBtn()
{
    if (!MayManage())
    {
        return;
    }
    const CHandle<CNVR> nvr = CurrentNVR();
    if (nvr.IsEmpty())
    {
        return;
    }
    CAddNvrDialog dialog(nvr, this);
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    dialog.exec();
}

void CNVRManage::OnRemoveBtn()
{
    NVRModel* model = Model();
    if (!MayManage() || model == nullptr)
    {
        return;
    }
    const QModelIndexList selected = m_form.m_pTreeView->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
    {
        return;
    }
    if (!CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete selected NVR?"), this))
    {
        return;
    }
    // Followed through the removals, which move the proxy's rows.
    const QList<QPersistentModelIndex> rows = qKestrel::SelectedRowsInOrder(m_form.m_pTreeView->selectionModel());
    const int singleRow = rows.size() == 1 ? rows.first().row() : -1;
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        if (rows.at(i).isValid())
        {
            model->RemoveNVR(m_pProxyModel->mapToSource(rows.at(i)).row());
        }
    }
    SetCurrentProxyRow(KestrelNvr::RowAfterRemoval(static_cast<int>(rows.size()), singleRow));
}

void CNVRManage::OnConfigBtn()
{
    if (!MayManage())
    {
        return;
    }
    const CHandle<CNVR> nvr = CurrentNVR();
    if (nvr.IsEmpty())
    {
        return;
    }
    try
    {
        if (nvr->GetUserID() < 0)
        {
            nvr->Login();
        }
        const long loginId = nvr->GetUserID();
        if (loginId < 0)
        {
            if (CBusinessInterfaceMgr* facade = Facade())
            {
                facade->ShowLastErrorInfo(nvr, qKestrel::ConvertToUnicode(nvr->GetName().c_str(), false),
                                          tr("Login failed!"), this);
            }
            return;
        }
        if (Opener())
        {
            Opener()(this, loginId);
        }
    }
    catch (const CHandleException&)
    {
    }
}

void CNVRManage::OnShowLDDP()
{
    if (!MayManage())
    {
        return;
    }
    const QList<UiLDDP_DEVICE_INFO> devices = CAddNvrDialog::PickOnlineNVRs(this);
    if (devices.size() == 1)
    {
        if (AtLimit())
        {
            return;
        }
        const UiLDDP_DEVICE_INFO& device = devices.first();
        RunAddDialog(QString::fromLatin1(device.szIpv4Address), QString::number(static_cast<uint32_t>(device.iPort)),
                     {});
    }
    else if (devices.size() > 1)
    {
        // The batch worker stops at the limit itself.
        RunAddDialog(QString(), QString(), devices);
    }
}

void CNVRManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUpdate();
}

void CNVRManage::OnDoubleClicked(const QModelIndex&)
{
    OnModifyBtn();
}

void CNVRManage::OnSearchDev(const QString& text)
{
    m_pProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pProxyModel->setFilterFixedString(text.trimmed());
    SetCurrentProxyRow(0);
}

void CNVRManage::OnSortTable(int column)
{
    m_pProxyModel->setSortRole(column == NVRModel::COLUMN_ADDRESS ? qKestrel::kAddressSortRole : Qt::DisplayRole);
    // The header sorted before this slot ran, by the role it had then.
    m_pProxyModel->sort(column, m_form.m_pTreeView->header()->sortIndicatorOrder());
}

void RegisterNVRManagePage()
{
    KestrelNvr::ApplyIPServerPort();
    CNVRManage::SetConfigOpener(&KestrelNvr::OpenNvrConfig);
    CViewStoregeManager::SetPageMaker(CNVRManage::kPageType, [] { return new CNVRManage(nullptr); });
}
