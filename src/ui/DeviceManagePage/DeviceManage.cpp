/*
 * Runs the device page: a sortable, searchable table over the shared device model, with buttons to
 * add, discover, modify, remove, configure and activate devices. The table shows a proxy, so its
 * rows go through SourceIndex() before the model is asked about them. A change of selection runs
 * OnUpdate() and UpdateActiveBtn(), which set the buttons and then their tool tips; the click
 * handlers test the rights again before acting. Activation runs on a worker thread that answers
 * with positions into m_activeDevList and m_activeRowList, so these two lists must stay in step
 * until its results are applied.
 */
#include "DeviceManage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMetaType>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

#include "ActiveDeviceDialog.h"
#include "ActiveDeviceThread.h"
#include "AddDvrDialog.h"
#include "BusinessInterfaceMgr.h"
#include "DeviceButtonHints.h"
#include "ChaseDialog.h"
#include "ClientConfigMgr.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "GroupMgr.h"
#include "ScreenSupport.h"
#include "ModelManager.h"
#include "ModelRoles.h"
#include "OpenAPITokenMgr.h"
#include "OperationLogRow.h"
#include "QtLddp.h"
#include "RemoteConfigMgr.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "UiHelper.h"
#include "Validator.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"

using Kestrel::CDevice;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using Kestrel::ImportRefusal;

namespace {
constexpr int kSearchLimitBytes = 32;
constexpr uint32_t kTokenExpired = 10002;

// Atomic because the static setter and getter are tied to no page and no thread. A new period
// counts from the next time InitFrame() starts the timer; a running timer keeps its old one.
std::atomic<int> s_tokenCheckMs{CDeviceManage::kDefaultTokenCheckMs};

Kestrel::CDeviceMgr* Devices()
{
    return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance();
}

Kestrel::CGroupMgr* Groups()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
}

// Turns both an empty handle and one that throws on access into kNoKey, so callers need no handler
// of their own just to learn the key.
unsigned KeyOf(const CHandle<CDevice>& device)
{
    try
    {
        return device.IsEmpty() ? ScreenSupport::kNoKey : device->GetDeviceData().LSH;
    }
    catch (const CHandleException&)
    {
        return ScreenSupport::kNoKey;
    }
}

void LogDevice(int type, unsigned key, const QString& text)
{
    ScreenSupport::WriteLog(type, key, ScreenSupport::kNoKey, ScreenSupport::kNoKey, text);
}

// The row's device said it is not activated. A row whose device has not answered a login yet
// carries no flag and is not taken for inactive.
bool IsReportedInactive(const QModelIndex& source)
{
    const QVariant flag = source.data(qKestrel::kItemTypeRole);
    // A missing flag would convert to 0 as well, so isValid() is what keeps a device that has not
    // answered apart from an inactive one.
    return flag.isValid() && flag.toInt() == 0;
}

// Reads a fixed-size field that may be filled to its last byte without a terminator: strnlen()
// stops at N, so "abc" in a 16-byte field gives 3 characters and a full field gives 16. N comes
// from the array type, so a plain pointer does not compile here.
template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}
}  // namespace

void CDeviceManage::SetTokenCheckPeriodMs(int ms)
{
    s_tokenCheckMs.store(ms);
}

int CDeviceManage::TokenCheckPeriodMs()
{
    return s_tokenCheckMs.load();
}

CDeviceManage::CDeviceManage(QWidget* parent) : CBaseFrame(parent)
{
    m_form.setupUi(this);
    resize(817, 558);

    CTableView* table = m_form.m_pTreeView;
    table->setSortingEnabled(true);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pProxyModel = new QSortFilterProxyModel(this);
    m_pProxyModel->setSourceModel(Model());
    // The search box filters by this column alone; text in the address column is not searched.
    m_pProxyModel->setFilterKeyColumn(DeviceModel::COLUMN_NAME);
    table->setModel(m_pProxyModel);
    // The list starts in the order its header shows: nick names ascending.
    table->sortByColumn(DeviceModel::COLUMN_NAME, Qt::AscendingOrder);
    table->setColumnWidth(DeviceModel::COLUMN_NAME, 120);
    table->setColumnWidth(DeviceModel::COLUMN_ADDRESS, 120);
    // Headers keep their design widths unless their texts need more at the current font; the
    // buttons keep theirs, a longer text taking a smaller font first (the text fitting), so that the
    // row stays within the screen in every language.
    qKestrel::WidenColumnsToHeaders(table);
    qKestrel::FitColumnsToContents(table, {DeviceModel::COLUMN_NAME, DeviceModel::COLUMN_ADDRESS});

    m_form.m_pSearchEdit->setPlaceholderText(tr("Search..."));
    // A line edit does not take ownership of its validator, so the parent given here is what frees
    // it.
    m_form.m_pSearchEdit->setValidator(new CRegExpValidator(kSearchLimitBytes, m_form.m_pSearchEdit));

    connect(m_form.m_pSearchEdit, &CFilterLineEdit::SignalFilterChanged, this, &CDeviceManage::OnSearchDev);
    // Has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would hang on the old one.
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CDeviceManage::OnSelectionChanged);
    connect(table, &QAbstractItemView::doubleClicked, this, &CDeviceManage::OnDoubleClicked);
    connect(table->header(), &QHeaderView::sectionClicked, this, &CDeviceManage::OnSortTable);
    InitFrame();
    // Needed for an empty list: InitFrame() then has no row to select, no selection signal comes,
    // and the add and discover buttons would not be set by the user's right.
    OnUpdate();
}

CDeviceManage::~CDeviceManage() = default;

// Null when the manager's model is missing or of another type, since qobject_cast() gives null for
// both; hence the null tests before the model is used.
DeviceModel* CDeviceManage::Model() const
{
    return qobject_cast<DeviceModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
}

// Takes indexes of m_pProxyModel only, as mapToSource() does not accept those of another model. An
// invalid index stays invalid.
QModelIndex CDeviceManage::SourceIndex(const QModelIndex& proxyIndex) const
{
    return proxyIndex.isValid() ? m_pProxyModel->mapToSource(proxyIndex) : QModelIndex();
}

// A row out of range is ignored, so callers may pass rowCount() - 1 or 0 without asking whether
// the list is empty.
void CDeviceManage::SetCurrentProxyRow(int row)
{
    if (row >= 0 && row < m_pProxyModel->rowCount())
    {
        m_form.m_pTreeView->setCurrentIndex(m_pProxyModel->index(row, 0));
    }
}

// Written so that it can run again: unique connections are not doubled, and an existing token
// timer is kept and restarted.
void CDeviceManage::InitFrame()
{
    // Disabled before the first row is selected, because that selection already runs
    // OnSelectionChanged(), which enables what applies. In the other order these lines would undo
    // it.
    m_form.m_pModifyBtn->setEnabled(false);
    m_form.m_pRemoveBtn->setEnabled(false);
    m_form.m_pConfigBtn->setEnabled(false);
    m_form.m_pBtnActive->setEnabled(false);
    SetCurrentProxyRow(0);

    connect(m_form.m_pLDDPBtn, &QPushButton::clicked, this, &CDeviceManage::OnShowLDDP, Qt::UniqueConnection);
    connect(m_form.m_pBtnActive, &QPushButton::clicked, this, &CDeviceManage::OnActiveBtnClicked, Qt::UniqueConnection);
    connect(this, &CDeviceManage::SignalActiveDeviceFinish, this, &CDeviceManage::OnSignalActiveDeviceFinish,
            Qt::UniqueConnection);
    // A device's activation flag can change while the selection stays the same, so the activate
    // button has to follow the data too.
    connect(m_pProxyModel, &QAbstractItemModel::dataChanged, this, &CDeviceManage::OnSlotDataChanged,
            Qt::UniqueConnection);

    const ClientConfig* language =
        Kestrel::CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::CONFIG_TRANSLATOR);
    // Without this setting, or with the value 1, no token check is started.
    if (language != nullptr && language->GetIntValue() != 1)
    {
        const bool fresh = m_pTokenTimer == nullptr;
        if (fresh)
        {
            m_pTokenTimer = new QTimer(this);
        }
        // The first check runs at once rather than a whole period later.
        OnTimerKXTokenValid();
        if (fresh)
        {
            connect(m_pTokenTimer, &QTimer::timeout, this, &CDeviceManage::OnTimerKXTokenValid);
        }
        // Restarts a timer that is already running, which also picks up a period changed since.
        m_pTokenTimer->start(TokenCheckPeriodMs());
    }

    // Without a configured cloud this fails at once and the list stays empty.
    if (Kestrel::COpenAPIRequestMgr* cloud = CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance)
    {
        Kestrel::COpenAPICallerGuard guard(this);
        cloud->GetAreaList(m_vecAreaInfo);
    }
}

// Sets the buttons from the rights and the number of selected rows. With the right present the
// activate button is left alone: it depends on the rows' activation flags, which UpdateActiveBtn()
// reads.
void CDeviceManage::OnUpdate()
{
    const QModelIndexList selected = m_form.m_pTreeView->selectionModel() != nullptr
                                         ? m_form.m_pTreeView->selectionModel()->selectedRows(0)
                                         : QModelIndexList();
    const int count = selected.size();
    if (ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        m_form.m_pAddBtn->setEnabled(true);
        m_form.m_pLDDPBtn->setEnabled(true);
        m_form.m_pRemoveBtn->setEnabled(count > 0);
        m_form.m_pModifyBtn->setEnabled(count == 1);
    }
    else
    {
        m_form.m_pAddBtn->setEnabled(false);
        m_form.m_pModifyBtn->setEnabled(false);
        m_form.m_pRemoveBtn->setEnabled(false);
        m_form.m_pLDDPBtn->setEnabled(false);
        m_form.m_pBtnActive->setEnabled(false);
    }
    bool config = false;
    // The configuration right is asked for one device by its key, so there is no answer for an
    // empty or a multiple selection and the button stays off.
    if (count == 1 && Model() != nullptr)
    {
        config = ScreenSupport::HasRight(ScreenSupport::kRightDeviceConfig,
                                         KeyOf(Model()->GetDevice(SourceIndex(selected.first()))));
    }
    m_form.m_pConfigBtn->setEnabled(config);
    // Comes last because the tool tips depend on whether each button is enabled by now.
    ShowButtonHints();
}

void CDeviceManage::ShowButtonHints()
{
    const QModelIndexList selected = m_form.m_pTreeView->selectionModel() != nullptr
                                         ? m_form.m_pTreeView->selectionModel()->selectedRows(0)
                                         : QModelIndexList();
    KestrelDeviceManage::tagDeviceButtonFacts facts;
    facts.mayManage = ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement);
    facts.selected = int(selected.size());
    if (selected.size() == 1 && Model() != nullptr)
    {
        facts.mayConfigure = ScreenSupport::HasRight(ScreenSupport::kRightDeviceConfig,
                                                     KeyOf(Model()->GetDevice(SourceIndex(selected.first()))));
    }
    // all_of() is true for an empty range, so without the first test an empty selection would
    // count as all inactive.
    facts.allInactive = !selected.isEmpty() &&
                        std::all_of(selected.begin(), selected.end(),
                                    [this](const QModelIndex& row) { return IsReportedInactive(SourceIndex(row)); });
    const KestrelDeviceManage::tagDeviceButtonHints hints = KestrelDeviceManage::DeviceButtonHints(facts);
    // A greyed button says why; one that can act says nothing.
    const auto hint = [](QAbstractButton* button, const QString& why) {
        button->setToolTip(button->isEnabled() ? QString() : why);
    };
    hint(m_form.m_pAddBtn, hints.add);
    hint(m_form.m_pLDDPBtn, hints.discover);
    hint(m_form.m_pModifyBtn, hints.modify);
    hint(m_form.m_pRemoveBtn, hints.remove);
    hint(m_form.m_pConfigBtn, hints.config);
    hint(m_form.m_pBtnActive, hints.activate);
}

void CDeviceManage::on_m_pAddBtn_clicked()
{
    AddDevice(QString(), QStringLiteral("8000"));
}

// Shared by the add button, which brings no address, and by a discovery pick of one device, which
// brings its address and port.
void CDeviceManage::AddDevice(const QString& address, const QString& port)
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No add device privilege."), this);
        return;
    }
    DeviceModel* model = Model();
    // Counts the rows of the model, not those of the proxy, where a search could hide devices and
    // let the limit be passed.
    if (model != nullptr && model->rowCount() >= Kestrel::tagDeviceLimits::kDevices)
    {
        ScreenSupport::Notice(tr("Devices number already achieved maximum."), this);
        return;
    }
    {
        // The empty handle stands for a new device; modifying passes the existing one.
        CAddDvrDialog dialog(CHandle<CDevice>(), this, m_vecAreaInfo);
        dialog.SetTitle(tr("Add DVR"));
        dialog.SetConfirmBtnText(tr("Add"));
        dialog.ShowIPAndPort(address, port);
        if (dialog.exec() == QDialog::Accepted)
        {
            SetCurrentProxyRow(m_pProxyModel->rowCount() - 1);
            // Asked after the dialog has closed, since a discovery pick of several devices can
            // turn the form into the batch form while it is open. The log entry and the import
            // below are for a single device.
            if (!dialog.IsBatchAddMode())
            {
                LogDevice(BusinessLog::kAddDeviceLog, ScreenSupport::kNoKey, tr("Add Device"));
                // The user's wish is not enough: importing logs in again, so a device that has
                // just refused its language or its credentials would refuse once more.
                if (dialog.IsImportToGroup() && dialog.m_bImportAllowed)
                {
                    ImportDeviceToGroup(dialog.GetDeviceLsh());
                }
            }
        }
    }
    UpdateActiveBtn();
}

void CDeviceManage::on_m_pModifyBtn_clicked()
{
    // Silent: a double click of a user without the right does nothing.
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement) || Model() == nullptr)
    {
        return;
    }
    const CHandle<CDevice> device = Model()->GetDevice(SourceIndex(m_form.m_pTreeView->currentIndex()));
    if (device.IsEmpty())
    {
        return;
    }
    // Read before the dialog runs, so the log entry afterwards does not depend on what the handle
    // still gives.
    const unsigned key = KeyOf(device);
    CAddDvrDialog dialog(device, this, {});
    dialog.SetTitle(tr("Connection Settings"));
    dialog.SetConfirmBtnText(tr("Modify"));
    if (dialog.exec() == QDialog::Accepted)
    {
        LogDevice(BusinessLog::kModifyDeviceLog, key, tr("Modify Device"));
    }
}

// Works in two passes. The first asks about the devices in use, and a single "no" there leaves the
// whole selection untouched; the second removes, once nothing is left to ask.
void CDeviceManage::on_m_pRemoveBtn_clicked()
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No remove device privilege."), this);
        return;
    }
    DeviceModel* model = Model();
    if (model == nullptr)
    {
        return;
    }
    const QModelIndexList selected = m_form.m_pTreeView->selectionModel()->selectedRows(0);
    if (selected.isEmpty())
    {
        return;
    }
    // Followed through the removals, which move the proxy's rows.
    const QList<QPersistentModelIndex> rows = qKestrel::SelectedRowsInOrder(m_form.m_pTreeView->selectionModel());
    const int singleRow = rows.size() == 1 ? rows.first().row() : -1;

    bool busyConfirmed = false;
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        const CHandle<CDevice> device = model->GetDevice(SourceIndex(rows.at(i)));
        const unsigned key = KeyOf(device);
        // A row without a key has no work state to ask for; the short circuit keeps kNoKey out of
        // the query.
        if (key == ScreenSupport::kNoKey || !Kestrel::CWorkStateMgr::Instance()->IsDeviceWork(key))
        {
            continue;
        }
        if (!CWarningDlg::CheckMessageInfo(
                tr("Information"),
                tr("There is some channel at preview or playback in this device. Are you sure to delete?"), this))
        {
            return;
        }
        // A confirmed busy device stands in for the general question below. With two busy devices
        // among five the user answers two questions; with none busy, one.
        busyConfirmed = true;
    }
    if (!busyConfirmed &&
        !CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure you want to delete selected device?"), this))
    {
        return;
    }
    for (int i = rows.size() - 1; i >= 0; --i)
    {
        const QModelIndex source = SourceIndex(rows.at(i));
        // The questions above let events run, so a row can have gone in the meantime; its
        // persistent index is then invalid.
        if (!source.isValid())
        {
            continue;
        }
        // Must be read before the removal, after which the row no longer leads to this device.
        const unsigned key = KeyOf(model->GetDevice(source));
        if (model->RemoveDevice(source.row()))
        {
            LogDevice(BusinessLog::kRemoveDeviceLog, key, tr("Remove Device"));
        }
    }
    // After a single removal the row above becomes current: row 4 gives row 3, row 0 stays at 0.
    // After several, singleRow is -1 and the first row is taken.
    SetCurrentProxyRow(singleRow > 0 ? singleRow - 1 : 0);
}

void CDeviceManage::on_m_pConfigBtn_clicked()
{
    DeviceModel* model = Model();
    if (model == nullptr)
    {
        return;
    }
    const CHandle<CDevice> device = model->GetDevice(SourceIndex(m_form.m_pTreeView->currentIndex()));
    if (device.IsEmpty())
    {
        return;
    }
    const unsigned key = KeyOf(device);
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceConfig, key))
    {
        ScreenSupport::Notice(tr("No remote config privilege."), this);
        return;
    }
    // Access through the handle can throw CHandleException; the click then ends without a message.
    try
    {
        if (!device->IsLogin())
        {
            device->Login();
        }
        const int32_t loginId = device->GetUserID();
        const Kestrel::tagDeviceData data = device->GetDeviceData();
        // The login ID decides, not what Login() returned: a negative one means there is no
        // session to configure through.
        if (loginId < 0)
        {
            if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
            {
                facade->ShowLoginErrorInfo(device, qKestrel::ConvertToUnicode(data.Name, sizeof data.Name, false),
                                           tr("Login failed!"), this);
            }
            return;
        }
        Kestrel::CRemoteConfigMgr* config = Kestrel::CSingleton<Kestrel::CRemoteConfigMgr>::Instance();
        const Kestrel::CSystemCfg* settings = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
        std::string folder = settings != nullptr ? settings->GetDeviceConfigFile() : std::string();
        // A longer path is cut to its first 256 bytes. min() matters for the shorter ones, which
        // resize() would otherwise pad with null characters.
        folder.resize(std::min<size_t>(folder.size(), 256));
        config->SetDefaultPath(folder);
        // The panel is owned by the top level: a native window of the page itself would be a raster
        // child inside a window that may compose with OpenGL.
        if (config->ShowEncodeDeviceRemoteConfig(loginId, std::string(data.UserName, strnlen(data.UserName, 64)),
                                                 static_cast<uint64_t>(window()->winId()), this))
        {
            LogDevice(BusinessLog::kRemoteSettingLog, key, tr("Remote setting"));
        }
    }
    catch (const CHandleException&)
    {
    }
}

void CDeviceManage::OnShowLDDP()
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No add device privilege."), this);
        return;
    }
    // The picked records are copied out, so that the discovery dialog is gone before the add
    // dialog opens.
    QList<UiLDDP_DEVICE_INFO> devices;
    {
        QtLddp dialog(QtLddp::FILTER_DEVICE, this);
        dialog.SetTitle(tr("Online Device"));
        if (dialog.exec() != QDialog::Accepted)
        {
            return;
        }
        devices = dialog.m_selectDevList;
    }
    if (devices.size() == 1)
    {
        // One record goes through AddDevice() and so meets its test of the device limit before the
        // form opens; several go straight to the batch form.
        AddDevice(FieldText(devices.first().szIpv4Address), QString::number(devices.first().iPort));
    }
    else if (devices.size() > 1)
    {
        CAddDvrDialog dialog(CHandle<CDevice>(), this, {});
        dialog.SetTitle(tr("Add DVR"));
        dialog.SetConfirmBtnText(tr("Add"));
        dialog.SetBatchMode();
        dialog.SetBatchDevData(devices);
        if (dialog.exec() == QDialog::Accepted)
        {
            SetCurrentProxyRow(m_pProxyModel->rowCount() - 1);
        }
    }
}

// The order matters little for the buttons, but both calls are needed: the first does not look at
// activation when the user may manage devices, the second looks at nothing else.
void CDeviceManage::OnSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    OnUpdate();
    UpdateActiveBtn();
}

void CDeviceManage::OnDoubleClicked(const QModelIndex&)
{
    on_m_pModifyBtn_clicked();
}

void CDeviceManage::OnSearchDev(const QString& text)
{
    // The typed text is escaped and so matched literally: "a.b" does not find "axb". An empty or
    // blank text matches every row and shows the full list again.
    m_pProxyModel->setFilterRegularExpression(
        QRegularExpression(QRegularExpression::escape(text.trimmed()), QRegularExpression::CaseInsensitiveOption));
    SetCurrentProxyRow(0);
}

void CDeviceManage::OnSortTable(int column)
{
    // Addresses sort by a role of their own, as plain text would put "10" before "9". The role
    // stays set until another header is clicked.
    m_pProxyModel->setSortRole(column == DeviceModel::COLUMN_ADDRESS ? qKestrel::kAddressSortRole : Qt::DisplayRole);
    // The header sorted before this slot ran, by the role it had then.
    m_pProxyModel->sort(column, m_form.m_pTreeView->header()->sortIndicatorOrder());
}

void CDeviceManage::OnSlotDataChanged(const QModelIndex&, const QModelIndex&)
{
    UpdateActiveBtn();
}

// Probes the stored cloud token with a request whose answer is thrown away; what counts is whether
// the request is refused as expired. Without a cloud or a token there is nothing to probe.
void CDeviceManage::OnTimerKXTokenValid()
{
    Kestrel::COpenAPIRequestMgr* cloud = CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance;
    Kestrel::COpenAPITokenMgr* tokens = Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance();
    if (cloud == nullptr || !tokens->IsTokenValid())
    {
        return;
    }
    std::string token;
    std::string areaDomain;
    long expiry = 0;
    tokens->GetToken(token, areaDomain, expiry);
    Kestrel::tagDeviceInfo record;
    Kestrel::COpenAPICallerGuard guard(this);
    if (cloud->GetDeviceInfo(record, areaDomain, token, "111", std::string()))
    {
        return;
    }
    // The guard tells whether the page went away during the cloud call. Nothing of the page may be
    // used after that, so this test stands before the notice, which needs `this`.
    if (guard.IsCallerGone())
    {
        return;
    }
    const uint64_t error = cloud->GetLastErrorCode();
    // Compared as a whole, module and source included, so the same number from another library is
    // not taken for an expired token. Other failures pass without a word, and the next timer tick
    // asks again.
    const uint64_t expired = Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_INFO_MGR,
                                                                 Kestrel::ERROR_SOURCE_OPEN_API, kTokenExpired);
    if (error == expired)
    {
        ScreenSupport::NoticeWithEvent(tr("%1 Login expired. Login again.").arg(qKestrel::GetVardConnectName()), this);
    }
}

void CDeviceManage::UpdateActiveBtn()
{
    const QModelIndexList selected = m_form.m_pTreeView->selectionModel()->selectedRows(0);
    // Starts from the right and a selection that is not empty; the loop then ends at the first row
    // not reported inactive. One active device among the selected ones is enough to grey the
    // button.
    bool active = !selected.isEmpty() && ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement);
    for (int i = selected.size() - 1; i >= 0 && active; --i)
    {
        active = IsReportedInactive(SourceIndex(selected.at(i)));
    }
    m_form.m_pBtnActive->setEnabled(active);
    // Follows setEnabled(), since the tool tip is shown only on a disabled button.
    ShowButtonHints();
}

void CDeviceManage::OnActiveBtnClicked()
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No modify device privilege."), this);
        return;
    }
    const QModelIndexList selected = m_form.m_pTreeView->selectionModel()->selectedRows(0);
    DeviceModel* model = Model();
    if (selected.isEmpty() || model == nullptr)
    {
        return;
    }
    // Filled by the dialog. Its password is then used for every device of this run.
    Kestrel::tagDeviceData chosen;
    {
        CActiveDeviceDialog dialog(this, &chosen);
        dialog.SetTitle(tr("Activate"));
        dialog.SetConfirmBtnText(tr("OK"));
        if (dialog.exec() != QDialog::Accepted)
        {
            return;
        }
    }
    // Both lists are emptied and refilled together, so that one position means the same device in
    // each. The worker's results rely on this.
    m_activeDevList.clear();
    m_activeRowList.clear();
    for (int i = selected.size() - 1; i >= 0; --i)
    {
        const QModelIndex source = SourceIndex(selected.at(i));
        // Asked again for each row, because a device can have reported itself active while the
        // dialog was open.
        if (!IsReportedInactive(source))
        {
            continue;
        }
        Kestrel::tagDeviceData record;
        model->GetDeviceInfo(source, &record);
        // Copies the whole fixed-size field, terminator or not. The password goes into this copy
        // of the record; the model gets it after a successful activation.
        std::memcpy(record.UserPwd, chosen.UserPwd, sizeof record.UserPwd);
        m_activeDevList.append(record);
        // Persistent and in terms of the source model, so sorting, searching or removing rows
        // during the activation does not make it point at another device.
        m_activeRowList.append(QPersistentModelIndex(source));
    }
    ActiveDevices();
}

// Runs the worker over m_activeDevList behind a busy box and returns when its thread has ended and
// its results have been applied or, after a cancel, dropped.
void CDeviceManage::ActiveDevices()
{
    // The results cross threads as queued calls, for which Qt has to know the argument type by
    // name; registering it again does no harm.
    qRegisterMetaType<QList<uint>>("QList<unsigned int>");
    CActiveDeviceThread worker(m_activeDevList, 2);
    // Cleared by a cancel: a result already queued to the page then finds it cleared too.
    const auto deliver = std::make_shared<bool>(true);
    // With the page as context the lambda runs on the page's thread, not on the worker's, and may
    // therefore touch the model.
    const QMetaObject::Connection results =
        connect(&worker, &CActiveDeviceThread::SignalActiveEnd, this,
                [this, deliver](const QList<uint>& succeeded, const QList<uint>& failed, const QList<uint>& codes) {
                    // The lambda holds its own share of the flag, so the flag can still be read in
                    // a call delivered after ActiveDevices() has returned.
                    if (*deliver)
                    {
                        OnSignalActiveDeviceFinishThread(succeeded, failed, codes);
                    }
                });
    bool cancelled = false;
    {
        ChaseDialog chase(this, QStringLiteral(":/images/Loading.gif"), tr("Activating..."), true);
        connect(&chase, &ChaseDialog::SignalCancel, &worker, &CActiveDeviceThread::OnStopThread);
        connect(&worker, &CActiveDeviceThread::SignalOver, &chase, &ChaseDialog::SetStopChase);
        // Started after the connections are made, so that even a very quick end still reaches the
        // busy box and closes it.
        worker.start();
        // The box returns 0 for a cancel. Its event loop keeps the page painting and lets the
        // queued signals arrive.
        cancelled = chase.exec() == 0;
    }
    if (cancelled)
    {
        // The user gave the activation up: what the worker reports after that is not applied.
        *deliver = false;
        // Stops signals sent from now on; the cleared flag covers a call that was already queued.
        disconnect(results);
    }
    worker.stop();
    // The worker is a local object, so its thread has to end before this function does.
    worker.wait();
    // Not cancelled: the result posted before the box closed is applied before this returns.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

// Takes positions into the two activation lists. `codes` runs parallel to `failed`, and a failure
// without a code is told with 0: failed {2, 5} with codes {7} gives 7 for position 2 and 0 for
// position 5.
void CDeviceManage::OnSignalActiveDeviceFinishThread(const QList<uint>& succeeded, const QList<uint>& failed,
                                                     const QList<uint>& codes)
{
    DeviceModel* model = Model();
    for (uint position : succeeded)
    {
        // A position past the end is skipped, as at() must not be called with it.
        if (static_cast<int>(position) >= m_activeDevList.size())
        {
            continue;
        }
        const QPersistentModelIndex& row = m_activeRowList.at(static_cast<int>(position));
        // A row removed in the meantime is not updated, but the activation itself is still
        // announced below.
        if (model != nullptr && row.isValid())
        {
            model->UpdateActiveState(row, true);
        }
        // Emitted on the page's own thread, so the connected slot has finished with this device
        // before the next position is taken.
        emit SignalActiveDeviceFinish(qKestrel::ConvertToUnicode(m_activeDevList.at(static_cast<int>(position)).Address,
                                                                 sizeof m_activeDevList.at(0).Address, false),
                                      false, 0, static_cast<int>(position));
    }
    for (int k = 0; k < failed.size(); ++k)
    {
        const int position = static_cast<int>(failed.at(k));
        if (position >= m_activeDevList.size())
        {
            continue;
        }
        const int code = k < codes.size() ? static_cast<int>(codes.at(k)) : 0;
        emit SignalActiveDeviceFinish(qKestrel::ConvertToUnicode(m_activeDevList.at(position).Address,
                                                                 sizeof m_activeDevList.at(0).Address, false),
                                      true, code, position);
    }
}

// Tells the outcome of one device. A failed one leaves its row as it was, so the password tried on
// it is not stored.
void CDeviceManage::OnSignalActiveDeviceFinish(const QString& address, bool failed, int code, int position)
{
    if (failed)
    {
        ScreenSupport::Notice(address + tr("Operate failed!") + QStringLiteral("(%1)").arg(code), this);
        return;
    }
    ScreenSupport::Notice(address + tr("The device is activated."), this);
    DeviceModel* model = Model();
    if (model == nullptr || position < 0 || position >= m_activeDevList.size())
    {
        return;
    }
    const QPersistentModelIndex& row = m_activeRowList.at(position);
    if (row.isValid())
    {
        // The record carries the password that was just set, so the model logs in with it from now
        // on.
        model->ModifyByDeviceInfo(m_activeDevList.at(position), row);
    }
}

// Logs the device in, imports it into a group and tells the outcome: no group, everything
// imported, or a list of the channels left out.
void CDeviceManage::ImportDeviceToGroup(unsigned int deviceKey)
{
    // Looked up by key because the add dialog hands over just that; a device already gone gives an
    // empty handle and ends the import quietly.
    const CHandle<CDevice> device = Devices()->FindDevice(deviceKey);
    if (device.IsEmpty())
    {
        return;
    }
    const QString failedText = tr("Import failed!");
    try
    {
        if (!device->Login())
        {
            ScreenSupport::NoticeWithEvent(failedText + QLatin1Char(' ') + tr("Failed to connect to the device."),
                                           this);
            return;
        }
        const Kestrel::tagDeviceImportResult result = Groups()->ImportDevice(device);
        // Written before the outcome is sorted, so a partly failed import reaches the log as well.
        ScreenSupport::WriteImportLog(result, tr("Add Group"), tr("Import Camera"));
        // Without a group there is nowhere to put channels, so the group's refusal is the whole
        // message.
        if (result.group.IsEmpty())
        {
            TellGroupRefusal(result.groupRefusal);
            return;
        }
        if (result.channels.refused.empty())
        {
            ScreenSupport::Notice(tr("Import succeed!"), this);
            return;
        }
        const Kestrel::tagDeviceData data = device->GetDeviceData();
        const QString name = qKestrel::ConvertToUnicode(data.Name, sizeof data.Name, false);
        QStringList failed;
        for (const auto& refused : result.channels.refused)
        {
            const Kestrel::tagChannelData channelData = refused.first->GetChannelData();
            // One entry per refused channel, device name first: channel "Cam 2" of device "Gate"
            // reads "Gate: Cam 2".
            failed.append(name + QStringLiteral(": ") +
                          qKestrel::ConvertToUnicode(channelData.Name, sizeof channelData.Name, false));
        }
        ScreenSupport::NoticeWithEvent(ScreenSupport::ImportFailureText(result.channels.limit, failed), this);
    }
    catch (const CHandleException&)
    {
    }
}

// The group limit has its own text; any other reason is told as a group that could not be created.
void CDeviceManage::TellGroupRefusal(ImportRefusal why)
{
    ScreenSupport::NoticeWithEvent(
        tr("Import failed!") + QLatin1Char(' ') +
            (why == ImportRefusal::TooManyGroups ? tr("Group number already achieved maximum.")
                                                 : tr("Create group failed!")),
        this);
}

bool CDeviceManage::IsEnableImport(CHandle<CGroup> group)
{
    return Groups()->ImportRoom(group) == ImportRefusal::None;
}

void RegisterDeviceManagePage()
{
    // Hands over a maker, not a page. The page is built when the maker is called and has no parent
    // then, so whoever calls it has to take it over.
    CViewStoregeManager::SetPageMaker(CDeviceManage::kPageType, [] { return new CDeviceManage(nullptr); });
}
