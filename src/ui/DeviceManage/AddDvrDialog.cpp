#include "AddDvrDialog.h"

#include <QHeaderView>

#include <QComboBox>
#include <QPushButton>

#include "AddDeviceSettings.h"
#include "AddDeviceThread.h"
#include "AlarmMgr.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "ClientConfigMgr.h"
#include "CloudAccountRules.h"
#include "BroadcastCtrl.h"
#include "DeviceEntryRules.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "Error.h"
#include "ErrorInfoMgr.h"
#include "InputCheck.h"
#include "LddpRules.h"
#include "ModelManager.h"
#include "OpenAPITokenMgr.h"
#include "PasswordLevel.h"
#include "QtLddp.h"
#include "RefreshKXDeviceListThread.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "TreeViewModel.h"
#include "UiHelper.h"
#include "UserMgr.h"
#include "Validator.h"
#include "VardConnectLoginWidget.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace {
const int kGroupManagement = 301;
// Roles of a cloud device row's first cell.
const int kRoleIp = 10032;
const int kRolePort = 10033;
const int kRoleSubSerial = 10034;
const int kRoleDomain = 10035;
const int kLanguageWithoutCloud = 1;

CAddDvrDialog::LddpPicker& Picker()
{
    static CAddDvrDialog::LddpPicker picker;
    return picker;
}

CAddDvrDialog::CloudLogin& CloudLoginRunner()
{
    static CAddDvrDialog::CloudLogin login;
    return login;
}

bool RunCloudLogin(int regionId, QWidget* parent, QString& token, QString& areaDomain, int& loginRegionId, long& expiry)
{
    CVardConnectLoginWidget dialog(regionId, parent);
    return dialog.exec() == QDialog::Accepted && dialog.GetLoginInfo(token, areaDomain, loginRegionId, expiry);
}

COpenAPITokenMgr* Tokens()
{
    return CSingleton<COpenAPITokenMgr>::Instance();
}

COpenAPIRequestMgr* Requests()
{
    return CObjectSingleton<COpenAPIRequestMgr>::m_sInstance;
}

QList<UiLDDP_DEVICE_INFO> RunDiscovery(QWidget* parent)
{
    QtLddp dialog(QtLddp::FILTER_DEVICE, parent);
    dialog.SetTitle(QCoreApplication::translate("CAddDvrDialog", "Online Device"));
    if (dialog.exec() != QDialog::Accepted)
    {
        return {};
    }
    return dialog.m_selectDevList;
}

std::string Core(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}

QString Text(const char* text)
{
    return qKestrel::ConvertToUnicode(text, false);
}

DeviceModel* Devices()
{
    return qobject_cast<DeviceModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
}

bool HasPermission(int type)
{
    return CSingleton<CUserMgr>::Instance()->VerifyCurUserPermis(type, static_cast<unsigned>(-1));
}
}  // namespace

void CAddDvrDialog::SetLddpPicker(LddpPicker picker)
{
    Picker() = std::move(picker);
}

void CAddDvrDialog::SetCloudLogin(CloudLogin login)
{
    CloudLoginRunner() = std::move(login);
}

CAddDvrDialog::CAddDvrDialog(const CHandle<CDevice>& device, QWidget* parent, std::vector<tagAreaInfo> areas)
    : CDeviceEntryDialog(parent, !device.IsEmpty(), QStringLiteral("Device/UserName"),
                         QStringLiteral("Device/Password")),
      m_hDevice(device),
      m_vecAreaInfo(std::move(areas))
{
    ui.m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
    ui.m_pRadioBtnKXConnect->setText(qKestrel::GetVardConnectName());
    if (const ClientConfig* language =
            CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::CONFIG_TRANSLATOR))
    {
        ui.m_pRadioBtnKXConnect->setVisible(language->GetValue().trimmed().toInt() != kLanguageWithoutCloud);
    }
    SetUpCloudPages();

    if (m_hDevice.IsEmpty())
    {
        ui.m_pImportCheck->setVisible(true);
        const bool mayImport = HasPermission(kGroupManagement);
        ui.m_pImportCheck->setEnabled(mayImport);
        ui.m_pImportCheck->setChecked(mayImport);
        // Without the group right the cloud batch creates no groups either.
        ui.m_pCheckBoxNewGroupVardConnectBatch->setEnabled(mayImport);
        ui.m_pCheckBoxNewGroupVardConnectBatch->setChecked(mayImport);
        StateChanged(0);
    }
    else
    {
        ui.m_pImportCheck->setVisible(false);
        SetUpModify();
    }

    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnLddpSearch);
    for (QRadioButton* button :
         {ui.m_pRadioBtnIP, ui.m_pRadioBtnKXConnect, ui.m_pRadioBtnIPServer, ui.m_pRadioBtnNBDDNS})
    {
        connect(button, &QRadioButton::clicked, this, &CAddDvrDialog::OnAddModeChanged);
    }
    connect(ui.m_pBtnRefresh, &QPushButton::clicked, this, &CAddDvrDialog::OnVardConnectBtnGetDeviceList);
    connect(ui.m_pPushButtonLogin, &QPushButton::clicked, this, &CAddDvrDialog::OnLoginKXConnet);
    connect(ui.m_pPushButtonReLogin, &QPushButton::clicked, this, &CAddDvrDialog::OnLoginKXConnet);
    connect(ui.m_pPushButtonLogout, &QPushButton::clicked, this, &CAddDvrDialog::OnLogoutKXConnet);
    FinishSetUp();
}

CAddDvrDialog::~CAddDvrDialog() = default;

void CAddDvrDialog::SetUpCloudPages()
{
    ui.m_pPushButtonReLogin->setVisible(false);
    CTableView* table = ui.m_pTableKXdeviceList;
    table->SetColumnCount(4);
    table->SetHeaderLabel(0, tr("Nick Name"));
    table->SetHeaderLabel(1, tr("IP"));
    table->SetHeaderLabel(2, tr("Serial No."));
    table->SetHeaderLabel(3, tr("Added"));
    table->SetHeaderCheckState(0, false);
    table->setColumnWidth(0, 210);
    table->setColumnWidth(1, 90);
    table->setColumnWidth(2, 210);
    // The last column takes the room the three given widths leave in the fixed dialog: a stretched
    // section grows from its own width, so that starts small.
    table->header()->setStretchLastSection(false);
    table->header()->setMinimumSectionSize(40);
    table->setColumnWidth(3, 40);
    table->header()->setStretchLastSection(true);
    ui.m_pLocationViewWidgetKXdevice->SetView(table);
    ui.m_pLocationViewWidgetKXdevice->SetTabOrderWidget(ui.m_pBtnRefresh, table);
    ui.m_pLableNeedLogin->setText(tr("Please login %1 account.").arg(qKestrel::GetVardConnectName()));
    ui.m_pEditKXdeviceUsername->setValidator(new CRegExpValidator(32, ui.m_pEditKXdeviceUsername));
    ui.m_pEditKXdevicePassword->setEchoMode(QLineEdit::Password);
    ui.m_pEditKXdevicePassword->setMaxLength(16);
    ui.m_pLabelCurrentKXUser->setIndent(6);
}

void CAddDvrDialog::ShowKXUser()
{
    const QString user = Text(Tokens()->GetUserName().c_str());
    ui.m_pLabelCurrentKXUser->setText(user.isEmpty() ? tr("Welcome") : user);
    ui.m_pPushButtonLogout->setVisible(true);
    ui.m_pPushButtonReLogin->setVisible(false);
}

void CAddDvrDialog::InitKXAccount()
{
    if (Tokens()->IsTokenValid())
    {
        ShowKXUser();
        return;
    }
    ui.m_pPushButtonLogout->setVisible(false);
    ui.m_pPushButtonReLogin->setVisible(true);
    if (m_vecAreaInfo.empty())
    {
        if (COpenAPIRequestMgr* requests = Requests())
        {
            COpenAPICallerGuard guard(this);
            std::vector<tagAreaInfo> areas;
            const bool fetched = requests->GetAreaList(areas);
            if (guard.IsCallerGone())
            {
                return;
            }
            if (fetched)
            {
                m_vecAreaInfo = std::move(areas);
            }
        }
    }
    if (m_vecAreaInfo.empty())
    {
        Notice(tr("Getting the region list failed."), parentWidget());
        return;
    }
    QComboBox* combo = ui.m_pComboBoxAreaName;
    if (!m_bAreaListLoaded)
    {
        for (const auto& [name, id] : KestrelDeviceManage::CloudRegionItems(m_vecAreaInfo))
        {
            combo->addItem(name, QVariant(static_cast<int>(id)));
        }
        m_bAreaListLoaded = true;
    }
    const int stored = Tokens()->GetAreaID();
    combo->setCurrentIndex(combo->findData(stored != 0 ? stored : KestrelDeviceManage::kDefaultRegionId, Qt::UserRole));
}

void CAddDvrDialog::OnLoginKXConnet()
{
    QComboBox* combo = ui.m_pComboBoxAreaName;
    if (combo->currentIndex() < 0)
    {
        Notice(tr("Please Select Region"), this);
        return;
    }
    const int regionId = combo->currentData(Qt::UserRole).toInt();
    QString token;
    QString areaDomain;
    int loginRegionId = regionId;
    long expiry = 0;
    const bool signedIn = CloudLoginRunner()
                              ? CloudLoginRunner()(regionId, this, token, areaDomain, loginRegionId, expiry)
                              : RunCloudLogin(regionId, this, token, areaDomain, loginRegionId, expiry);
    if (!signedIn)
    {
        return;
    }
    std::string userName;
    if (COpenAPIRequestMgr* requests = Requests())
    {
        COpenAPICallerGuard guard(this);
        tagGetUserInfoParam param;
        param.m_strAreaDomain = Core(areaDomain);
        param.m_strAccessToken = Core(token);
        tagNimboUserInfo user;
        const bool known = requests->GetUserInfo(param, user);
        if (guard.IsCallerGone())
        {
            return;
        }
        if (known)
        {
            userName = user.m_strUserName;
        }
    }
    if (!Tokens()->SetToken(Core(token), Core(areaDomain), userName, loginRegionId, expiry))
    {
        // The store keeps only a sign-in of the configured cloud: tell it, keep nothing.
        NoticeAndEvent(
            tr("%1 login failed: the account's area is not served by this client.").arg(qKestrel::GetVardConnectName()),
            this);
        return;
    }
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageKXAdd);
    ShowKXUser();
    OnVardConnectBtnGetDeviceList();
}

void CAddDvrDialog::OnLogoutKXConnet()
{
    Tokens()->DeleteToken();
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageKXLogin);
    InitKXAccount();
}

void CAddDvrDialog::OnVardConnectBtnGetDeviceList()
{
    ui.m_pTableKXdeviceList->Clear();
    std::string token;
    std::string areaDomain;
    long expiry = 0;
    Tokens()->GetToken(token, areaDomain, expiry);
    m_vecKXDeviceInfo.clear();
    {
        CRefreshKXDeviceListThread worker(areaDomain, token);
        CRefreshKXDeviceListThread::RegisterMetaTypes();
        connect(&worker, &CRefreshKXDeviceListThread::SignalRefreshEnd, this, &CAddDvrDialog::OnRefreshEnd);
        ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Loading..."), false);
        connect(&worker, &CRefreshKXDeviceListThread::SignalOver, &busy, &ChaseDialog::OnImmediatelyStopChase);
        worker.start(QThread::InheritPriority);
        busy.exec();
    }

    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    QList<CTreeViewItem*> rows;
    for (const tagDeviceInfo& info : m_vecKXDeviceInfo)
    {
        auto* row = new CTreeViewItem();
        const QString ip = Text(info.m_strDeviceIP.c_str());
        row->SetData(0, Qt::DisplayRole, Text(info.m_strDeviceName.c_str()));
        row->SetData(0, Qt::CheckStateRole, 0);
        row->SetData(0, kRoleIp, ip);
        row->SetData(0, kRolePort, info.m_nCmdPort);
        row->SetData(0, kRoleSubSerial, Text(info.m_strSubSerial.c_str()));
        row->SetData(0, kRoleDomain, Text(info.m_strDomain.c_str()));
        row->SetData(1, Qt::DisplayRole, ip);
        row->SetData(2, Qt::DisplayRole, Text(info.m_strSerial.c_str()));
        // An empty serial names no device (every device by address has an empty cloud ID).
        const auto held = [devices](const std::string& serial) {
            return !serial.empty() && !devices->FindDeviceByKXSN(serial).IsEmpty();
        };
        const bool added = held(info.m_strSubSerial) || held(info.m_strSerial);
        row->SetData(3, Qt::DisplayRole, added ? tr("Yes") : tr("No"));
        rows.append(row);
    }
    ui.m_pTableKXdeviceList->AddTopLevelItems(rows);
}

void CAddDvrDialog::OnRefreshEnd(const std::vector<COpenAPIRequestMgr::DeviceInfo>& devices)
{
    m_vecKXDeviceInfo = devices;
}

void CAddDvrDialog::AddKXDevices()
{
    const bool onLoginPage = ui.m_pStackedWidgetAddDevice->currentWidget() == ui.m_pPageKXLogin;
    const bool signedIn = Tokens()->IsTokenValid();
    const QString firstLogIn = tr("Log in to %1 first.").arg(qKestrel::GetVardConnectName());
    // The user name is trimmed; the password is kept as typed, as on every other road.
    const QString userName = ui.m_pEditKXdeviceUsername->text().trimmed();
    const QString password = ui.m_pEditKXdevicePassword->text();
    if (onLoginPage)
    {
        if (m_hDevice.IsEmpty() && !signedIn)
        {
            Notice(firstLogIn, this);
            return;
        }
    }
    else
    {
        if (m_hDevice.IsEmpty() && !signedIn)
        {
            Notice(firstLogIn, this);
            return;
        }
        if (userName.isEmpty())
        {
            Refuse(ui.m_pEditKXdeviceUsername, tr("User name cannot be empty."));
            return;
        }
        if (password.isEmpty())
        {
            Refuse(ui.m_pEditKXdevicePassword, tr("The password cannot be empty."));
            return;
        }
    }
    m_listKXDevice.clear();
    CTableView* table = ui.m_pTableKXdeviceList;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() != Qt::Checked)
        {
            continue;
        }
        m_listKXDevice.append(KestrelDeviceManage::CloudDeviceRecord(
            table->GetText(row, 0), table->GetUserDefineData(row, 0, kRoleIp).toString(),
            table->GetUserDefineData(row, 0, kRolePort).toUInt(),
            table->GetUserDefineData(row, 0, kRoleDomain).toString()));
    }
    if (m_listKXDevice.isEmpty())
    {
        Notice(tr("Select at least one device."), this);
        return;
    }
    accept();
    RunBatch(m_listKXDevice, userName, password, CAddDeviceThread::MODE_KX,
             ui.m_pCheckBoxNewGroupVardConnectBatch->isChecked());
}

void CAddDvrDialog::SetUpModify()
{
    tagDeviceData data;
    try
    {
        data = m_hDevice->GetDeviceData();
    }
    catch (const CHandleException&)
    {
        return;
    }
    QString address;
    QString port;
    switch (data.LoginType)
    {
        case LoginType::IPAddress:
        case LoginType::DomainName:
            ui.m_pRadioBtnIP->setChecked(true);
            StateChanged(0);
            address = Text(data.Address);
            port = QString::number(data.Port);
            break;
        case LoginType::IPServer:
        case LoginType::DDNS:
            (data.LoginType == LoginType::IPServer ? ui.m_pRadioBtnIPServer : ui.m_pRadioBtnNBDDNS)->setChecked(true);
            StateChanged(2);
            address = Text(data.IPServerAddr);
            port = QString::number(data.ServerPort);
            break;
        case LoginType::CloudAccount:
            ui.m_pRadioBtnKXConnect->setChecked(true);
            StateChanged(1);
            address = Text(data.IPServerAddr);
            break;
        default:
            break;
    }
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    ui.m_pNickNameLEdit->setText(Text(data.Name));
    ui.m_pIpLEdit->setText(address);
    ui.m_pPortLEdit->setText(port);
    ui.m_pUserNameLEdit->setText(Text(data.UserName));
    ui.m_pPasswordLEdit->setText(QString::fromLatin1(data.UserPwd));
    ui.m_pDSLEdit->setText(Text(data.IDForLoginIPServer));
    ui.m_pDSLEdit->setCursorPosition(0);
    ui.m_pDevSerialLEdit->setText(Text(data.Identifier));
    ui.m_pDevSerialLEdit->setCursorPosition(0);
}

void CAddDvrDialog::StateChanged(int type)
{
    if (!m_hDevice.IsEmpty())
    {
        ui.m_pDevSerialLabel->setVisible(true);
        ui.m_pDevSerialLEdit->setVisible(true);
    }
    ui.m_pPortLEdit->clear();
    ui.m_pIpLEdit->clear();
    if (type == 0)
    {
        ui.labelPort->setVisible(true);
        ui.m_pPortLEdit->setVisible(true);
        ui.labelIP_DNS->setVisible(true);
        ui.m_pIpLEdit->setVisible(true);
        ui.labelIP_DNS->setText(tr("Address:"));
        ui.labelPort->setText(tr("Port:"));
        ui.m_pPortLEdit->setText(QStringLiteral("8000"));
        ui.m_pLabelDevName->setVisible(false);
        ui.m_pDSLEdit->setVisible(false);
    }
    else
    {
        ui.labelPort->setVisible(false);
        ui.m_pPortLEdit->setVisible(false);
        ui.m_pLabelDevName->setVisible(true);
        ui.m_pDSLEdit->setVisible(true);
    }
    if (type == 1)
    {
        ui.labelIP_DNS->setVisible(false);
        ui.m_pIpLEdit->setVisible(false);
        ui.m_pLabelDevName->setText(tr("Device ID:"));
        ui.m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
        if (m_hDevice.IsEmpty() && !m_bAreaListLoaded)
        {
            InitKXAccount();
        }
        const bool signedIn = Tokens()->IsTokenValid();
        ui.m_pPushButtonLogout->setVisible(signedIn);
        ui.m_pPushButtonReLogin->setVisible(!signedIn);
        ui.m_pDSLEdit->setEnabled(signedIn);
        if (signedIn && m_hDevice.IsEmpty())
        {
            OnVardConnectBtnGetDeviceList();
        }
    }
    else if (type == 2)
    {
        ui.labelIP_DNS->setText(tr("Server Address:"));
        ui.m_pDSLEdit->setEnabled(true);
        if (ui.m_pRadioBtnIPServer->isChecked())
        {
            ui.m_pLabelDevName->setText(tr("Device ID:"));
            ui.m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
        }
        else
        {
            ui.m_pLabelDevName->setText(tr("Device Domain Name:"));
            ui.m_pDSLEdit->setPlaceholderText(QString());
            if (const ClientConfig* version =
                    CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(ClientConfigMgr::CONFIG_VERSION_TYPE))
            {
                const tagAddDeviceServers servers = KestrelDeviceManage::ReadAddDeviceServers();
                ui.m_pIpLEdit->setText(version->GetValue().toInt() != 0 ? servers.ddnsHostEx : servers.ddnsHost);
            }
        }
        ui.labelIP_DNS->setVisible(true);
        ui.m_pIpLEdit->setVisible(true);
    }
    ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
}

void CAddDvrDialog::OnAddModeChanged()
{
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    if (ui.m_pRadioBtnIP->isChecked())
    {
        StateChanged(0);
    }
    else if (ui.m_pRadioBtnKXConnect->isChecked())
    {
        if (m_hDevice.IsEmpty())
        {
            const bool signedIn = Tokens()->IsTokenValid();
            ui.m_pStackedWidgetAddDevice->setCurrentWidget(signedIn ? ui.m_pPageKXAdd : ui.m_pPageKXLogin);
            if (!signedIn)
            {
                ui.m_pPushButtonReLogin->setVisible(false);
            }
        }
        StateChanged(1);
    }
    else
    {
        StateChanged(2);
    }
}

KestrelDeviceManage::DeviceEntryFacts CAddDvrDialog::AskCore(const KestrelDeviceManage::DeviceEntry& entry) const
{
    using KestrelDeviceManage::DeviceRoad;
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    const auto other = [this](const CHandle<CDevice>& found) { return !found.IsEmpty() && found != m_hDevice; };
    KestrelDeviceManage::DeviceEntryFacts facts;
    std::string currentName;
    unsigned int lsh = 0;
    if (!m_hDevice.IsEmpty())
    {
        const tagDeviceData data = m_hDevice->GetDeviceData();
        currentName = data.Name;
        lsh = data.LSH;
        facts.working = CWorkStateMgr::Instance()->IsDeviceWork(lsh);
        facts.broadcasting = CSingleton<CBroadcastCtrl>::Instance()->IsDeviceBroadcast(lsh);
    }
    const std::string name = Core(entry.nickName);
    facts.nickTaken = (m_hDevice.IsEmpty() || name != currentName) && !devices->FindDevice(name).IsEmpty();
    if (entry.road == DeviceRoad::Address)
    {
        facts.addressTaken = other(devices->FindDevice(Core(entry.address), entry.port));
    }
    else if (entry.road == DeviceRoad::Cloud && !entry.deviceId.isEmpty())
    {
        facts.cloudIdTaken = other(devices->FindDeviceByKXSN(Core(entry.deviceId)));
    }
    return facts;
}

CHandle<CDevice> CAddDvrDialog::CreateDevice(const KestrelDeviceManage::DeviceEntry& entry)
{
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    const std::string name = Core(entry.nickName);
    const std::string user = Core(entry.userName);
    const std::string secret = entry.password.toLatin1().toStdString();
    const std::string address = Core(entry.address);
    if (entry.road == KestrelDeviceManage::DeviceRoad::Address)
    {
        return qKestrel::ParseIp4(entry.address) || qKestrel::ParseIpv6(entry.address)
                   ? devices->CreateDeviceByIP(name, address, entry.port, user, secret, std::string())
                   : devices->CreateDeviceByCommonDomain(name, address, entry.port, user, secret, std::string());
    }
    const tagAddDeviceServers servers = KestrelDeviceManage::ReadAddDeviceServers();
    return devices->CreateDeviceByPrivateDomain(
        name, user, secret, address, entry.ipServer ? servers.ipServerPort : servers.ddnsPort, Core(entry.deviceId),
        entry.ipServer ? LoginType::IPServer : LoginType::DDNS, std::string());
}

bool CAddDvrDialog::ApplyModify(const KestrelDeviceManage::DeviceEntry& entry)
{
    using KestrelDeviceManage::DeviceRoad;
    const std::string name = Core(entry.nickName);
    const std::string user = Core(entry.userName);
    const std::string secret = entry.password.toLatin1().toStdString();
    const std::string address = Core(entry.address);
    if (entry.road == DeviceRoad::Address)
    {
        return qKestrel::ParseIp4(entry.address) || qKestrel::ParseIpv6(entry.address)
                   ? m_hDevice->ModifyInIPMode(name, address, entry.port, user, secret, std::string())
                   : m_hDevice->ModifyInCommonDomainMode(name, address, entry.port, user, secret, std::string());
    }
    if (entry.road == DeviceRoad::Cloud)
    {
        return m_hDevice->ModifyInKXMode(name, user, secret, Core(entry.deviceId));
    }
    const tagAddDeviceServers servers = KestrelDeviceManage::ReadAddDeviceServers();
    return m_hDevice->ModifyInPrivateDomainMode(
        name, user, secret, address, entry.ipServer ? servers.ipServerPort : servers.ddnsPort, Core(entry.deviceId),
        entry.ipServer ? LoginType::IPServer : LoginType::DDNS, std::string());
}

bool CAddDvrDialog::ShowLoginRefusal(const CHandle<CDevice>& device)
{
    const KestrelDeviceManage::LoginRefusalReport report =
        KestrelDeviceManage::ReportLoginRefusal(device->GetLastErrorCode());
    CBusinessInterfaceMgr* facade = Facade();
    if (facade != nullptr && report.told)
    {
        facade->ShowLoginErrorInfo(device, Text(device->GetDeviceData().Name),
                                   report.afterLoginsFailed ? QObject::tr("logins failed.") : QString(),
                                   parentWidget());
    }
    return !report.importAllowed;
}

void CAddDvrDialog::OnAddDVR()
{
    if (ui.m_pStackedWidgetAddDevice->currentWidget() != ui.m_pPageDeviceInfo)
    {
        AddKXDevices();
        return;
    }
    const KestrelDeviceManage::DeviceEntry entry = ReadEntry();
    if (!ShowRefusal(KestrelDeviceManage::CheckAddEntry(entry, AskCore(entry))))
    {
        return;
    }
    const CHandle<CDevice> device = CreateDevice(entry);
    if (device.IsEmpty())
    {
        reject();
        const uint32_t number =
            static_cast<uint32_t>(CSingleton<CDeviceMgr>::Instance()->GetLastErrorCode() & 0xFFFFFFFFu);
        NoticeAndEvent(CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(CErrorMgr::CreateModuleCode(2, 0), number),
                       parentWidget());
        return;
    }
    try
    {
        const bool online = device->Login();
        if (!online && ShowLoginRefusal(device))
        {
            m_bImportAllowed = false;
        }
        accept();
        m_uDeviceLsh = device->GetDeviceData().LSH;
        CSingleton<CAlarmMgr>::Instance()->OnGuard(device);
        KeepCredentials(entry.userName, entry.password);
        if (DeviceModel* model = Devices())
        {
            model->AddDevice(device, online);
        }
    }
    catch (const CHandleException&)
    {
    }
}

void CAddDvrDialog::OnModifyDVR()
{
    try
    {
        const KestrelDeviceManage::DeviceEntry entry = ReadEntry();
        if (!ShowRefusal(KestrelDeviceManage::CheckModifyEntry(entry, AskCore(entry))))
        {
            return;
        }
        const tagDeviceData data = m_hDevice->GetDeviceData();
        m_hDevice->Logout();
        if (!ApplyModify(entry))
        {
            // The core's refusal is told with the device's name; the device stays logged out.
            if (CBusinessInterfaceMgr* facade = Facade())
            {
                facade->ShowLastErrorInfo(m_hDevice, Text(data.Name), tr("Modify device failed!"), parentWidget());
            }
            reject();
            return;
        }
        if (!m_hDevice->Login())
        {
            ShowLoginRefusal(m_hDevice);
        }
        DeviceModel* model = Devices();
        if (model != nullptr && model->ModifyDevice(m_hDevice))
        {
            m_uDeviceLsh = data.LSH;
            KeepCredentials(entry.userName, entry.password);
            accept();
        }
        else
        {
            reject();
        }
    }
    catch (const CHandleException&)
    {
    }
}

void CAddDvrDialog::OnLddpSearch()
{
    TakeDiscovered(Picker() ? Picker()(this) : RunDiscovery(this));
}

void CAddDvrDialog::ShowDiscovered(const UiLDDP_DEVICE_INFO& record)
{
    if (ui.m_pRadioBtnIP->isChecked())
    {
        ui.m_pIpLEdit->setText(QString::fromLatin1(record.szIpv4Address));
        ui.m_pPortLEdit->setText(QString::number(static_cast<uint32_t>(record.iPort) & 0xFFFFu));
    }
    else
    {
        ui.m_pIpLEdit->clear();
        ui.m_pDSLEdit->setText(QString::fromLatin1(record.szSerialNumber));
        ui.m_pDSLEdit->setCursorPosition(0);
    }
}

void CAddDvrDialog::SetBatchMode()
{
    EnterBatchMode(QSize(650, 250), {ui.m_pRadioBtnKXConnect, ui.m_pLabelArea, ui.m_pComboBoxAreaName,
                                     ui.m_pPushButtonLogin, ui.m_pPushButtonLogout, ui.m_pRadioBtnNBDDNS});
    m_listBatchDeviceLsh.clear();
}

bool CAddDvrDialog::IsImportToGroup() const
{
    return ui.m_pImportCheck->isChecked();
}

void CAddDvrDialog::OnBatchAddDVR()
{
    QString userName;
    QString password;
    if (!ReadBatchCredentials(userName, password))
    {
        return;
    }
    accept();
    RunBatch(m_listBatchDevice, userName, password, CAddDeviceThread::MODE_DVR, IsImportToGroup());
}

namespace KestrelDeviceManage {
DeviceDialogResult RunDeviceDialog(QWidget* parent, const CHandle<CDevice>& device, const QString& title,
                                   const QString& confirm)
{
    CAddDvrDialog dialog(device, parent, {});
    dialog.SetTitle(title);
    dialog.SetConfirmBtnText(confirm);
    DeviceDialogResult result;
    result.accepted = dialog.exec() == QDialog::Accepted;
    result.batch = dialog.IsBatchAddMode();
    result.lsh = dialog.GetDeviceLsh();
    result.importToGroup = dialog.IsImportToGroup();
    return result;
}
}  // namespace KestrelDeviceManage
