#include "AddDvrDialog.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>

#include "AddDeviceSettings.h"
#include "AddDeviceThread.h"
#include "AlarmMgr.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "ClientConfigMgr.h"
#include "DeviceBroadCastModel.h"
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
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "UiHelper.h"
#include "UserMgr.h"
#include "Validator.h"
#include "WorkStateMgr.h"

using namespace Kestrel;

namespace {
const uint32_t kNotEncoder = 65802;
const uint32_t kDeviceExists = 65803;
const uint32_t kOtherLanguage = 524552;
const int kGroupManagement = 301;

CAddDvrDialog::LddpPicker& Picker()
{
    static CAddDvrDialog::LddpPicker picker;
    return picker;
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

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

void Notice(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInformationAtScreenRightBottom(text, parent);
    }
}

void NoticeAndEvent(const QString& text, QWidget* parent)
{
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInfoAtRightBottomANDAddEvent(text, parent);
    }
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

CAddDvrDialog::CAddDvrDialog(const CHandle<CDevice>& device, QWidget* parent, std::vector<tagAreaInfo> areas)
    : CBaseDialog(parent, true, true, true, true, true), m_hDevice(device), m_vecAreaInfo(std::move(areas))
{
    ui.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    disconnect(GetConfirmBtn(), &QPushButton::clicked, nullptr, nullptr);

    ui.m_pRadioBtnIP->setChecked(true);
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    SetUpFields();

    CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
    ui.m_pUserNameLEdit->setText(store->GetValue(QStringLiteral("Device/UserName"), QVariant()).toString());
    ui.m_pPasswordLEdit->setText(store->GetValue(QStringLiteral("Device/Password"), QVariant()).toString());

    // The cloud account mode comes with its pages' operations; until then it is not offered.
    ui.m_pRadioBtnKXConnect->setVisible(false);
    ui.m_pPushButtonReLogin->setVisible(false);
    ui.m_pTableKXdeviceList->SetColumnCount(4);
    ui.m_pTableKXdeviceList->SetHeaderLabel(0, tr("Nick Name"));
    ui.m_pTableKXdeviceList->SetHeaderLabel(1, tr("IP"));
    ui.m_pTableKXdeviceList->SetHeaderLabel(2, tr("Serial No."));
    ui.m_pTableKXdeviceList->SetHeaderLabel(3, tr("Added"));
    ui.m_pTableKXdeviceList->SetHeaderCheckState(0, false);
    ui.m_pTableKXdeviceList->setColumnWidth(0, 210);
    ui.m_pTableKXdeviceList->setColumnWidth(1, 90);
    ui.m_pTableKXdeviceList->setColumnWidth(2, 210);
    ui.m_pLocationViewWidgetKXdevice->SetView(ui.m_pTableKXdeviceList);
    ui.m_pLableNeedLogin->setText(tr("Please login %1 account.").arg(qKestrel::GetVardConnectName()));
    ui.m_pEditKXdeviceUsername->setValidator(new CRegExpValidator(32, ui.m_pEditKXdeviceUsername));

    if (m_hDevice.IsEmpty())
    {
        ui.m_pDevSerialLabel->setVisible(false);
        ui.m_pDevSerialLEdit->setVisible(false);
        ui.m_pImportCheck->setVisible(true);
        const bool mayImport = HasPermission(kGroupManagement);
        ui.m_pImportCheck->setEnabled(mayImport);
        ui.m_pImportCheck->setChecked(mayImport);
        ui.m_pCheckBoxNewGroupVardConnectBatch->setChecked(mayImport);
        StateChanged(0);
    }
    else
    {
        ui.m_pImportCheck->setVisible(false);
        SetUpModify();
    }
    ConnectConfirm();

    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddDvrDialog::OnLddpSearch);
    for (QRadioButton* button :
         {ui.m_pRadioBtnIP, ui.m_pRadioBtnKXConnect, ui.m_pRadioBtnIPServer, ui.m_pRadioBtnNBDDNS})
    {
        connect(button, &QRadioButton::clicked, this, &CAddDvrDialog::OnAddModeChanged);
    }
    ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
    setFixedSize(650, 450);
}

CAddDvrDialog::~CAddDvrDialog() = default;

void CAddDvrDialog::SetUpFields()
{
    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pDSLEdit->setPlaceholderText(tr("Device Name / Serial No."));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    ui.m_pPasswordLEdit->setMaxLength(16);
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

void CAddDvrDialog::ConnectConfirm()
{
    QPushButton* confirm = GetConfirmBtn();
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    if (m_bBatchAddMode)
    {
        connect(confirm, &QPushButton::clicked, this, &CAddDvrDialog::OnBatchAddDVR);
    }
    else if (m_hDevice.IsEmpty())
    {
        connect(confirm, &QPushButton::clicked, this, &CAddDvrDialog::OnAddDVR);
    }
    else
    {
        connect(confirm, &QPushButton::clicked, this, &CAddDvrDialog::OnModifyDVR);
    }
}

bool CAddDvrDialog::IsIpServerMode() const
{
    return ui.m_pRadioBtnIPServer->isChecked();
}

bool CAddDvrDialog::IsDdnsMode() const
{
    return ui.m_pRadioBtnNBDDNS->isChecked();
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
        const bool signedIn = CSingleton<COpenAPITokenMgr>::Instance()->IsTokenValid();
        ui.m_pPushButtonLogout->setVisible(signedIn);
        ui.m_pPushButtonReLogin->setVisible(!signedIn);
        ui.m_pDSLEdit->setEnabled(signedIn);
    }
    else if (type == 2)
    {
        ui.labelIP_DNS->setText(tr("Server Address:"));
        ui.m_pDSLEdit->setEnabled(true);
        if (IsIpServerMode())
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
        StateChanged(1);
    }
    else
    {
        StateChanged(2);
    }
}

bool CAddDvrDialog::Refuse(QWidget* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
    return false;
}

bool CAddDvrDialog::CheckCredentials(const QString& userName, const QString& password)
{
    if (userName.isEmpty())
    {
        return Refuse(ui.m_pUserNameLEdit, tr("User name cannot be empty."));
    }
    if (userName.contains(QLatin1Char('\'')))
    {
        return Refuse(ui.m_pUserNameLEdit, tr("User name cannot contain the following symbol (')."));
    }
    if (password.contains(QLatin1Char('\'')))
    {
        return Refuse(ui.m_pPasswordLEdit, tr("Password cannot contain the following symbol (')."));
    }
    if (!KestrelLddp::IsPrintableAscii(password))
    {
        return Refuse(ui.m_pPasswordLEdit, KestrelLddp::AsciiRuleText());
    }
    return true;
}

bool CAddDvrDialog::ShowLoginRefusal(const CHandle<CDevice>& device)
{
    const uint64_t error = device->GetLastErrorCode();
    const uint32_t number = static_cast<uint32_t>(error & 0xFFFFFFFFu);
    if (number != kNotEncoder && number != kDeviceExists && number != kOtherLanguage)
    {
        return false;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowLastErrorInfo(device, Text(device->GetDeviceData().Name), QString(), parentWidget());
    }
    return number == kOtherLanguage;
}

void CAddDvrDialog::OnAddDVR()
{
    const QString nickName = ui.m_pNickNameLEdit->text().trimmed();
    const QString address = ui.m_pIpLEdit->text().trimmed();
    const unsigned short port = ui.m_pPortLEdit->text().trimmed().toUShort();
    const QString userName = ui.m_pUserNameLEdit->text().trimmed();
    const QString deviceId = ui.m_pDSLEdit->text().trimmed();
    const QString password = ui.m_pPasswordLEdit->text();
    if (ui.m_pStackedWidgetAddDevice->currentWidget() != ui.m_pPageDeviceInfo)
    {
        return;
    }

    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    const bool byAddress = ui.m_pRadioBtnIP->isChecked();
    if (nickName.isEmpty())
    {
        Refuse(ui.m_pNickNameLEdit, tr("Nick name cannot be empty."));
        return;
    }
    if (!devices->FindDevice(Core(nickName)).IsEmpty())
    {
        Refuse(ui.m_pNickNameLEdit, tr("This nick name already exist."));
        return;
    }
    if (byAddress)
    {
        if (address.isEmpty())
        {
            Refuse(ui.m_pIpLEdit, tr("Address cannot be empty."));
            return;
        }
        if (address.contains(QLatin1Char('\'')))
        {
            Refuse(ui.m_pIpLEdit, tr("Address cannot contain the following symbol (')."));
            return;
        }
        if (!devices->FindDevice(Core(address), port).IsEmpty())
        {
            Refuse(ui.m_pIpLEdit, tr("This device already exist."));
            return;
        }
        if (port < 2000)
        {
            Refuse(ui.m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
            return;
        }
    }
    else if (deviceId.isEmpty())
    {
        Refuse(ui.m_pDSLEdit,
               IsIpServerMode() ? tr("Device ID cannot be empty.") : tr("Device domain name cannot be empty."));
        return;
    }
    if (!CheckCredentials(userName, password))
    {
        return;
    }

    const std::string name = Core(nickName);
    const std::string user = Core(userName);
    const std::string secret = password.toLatin1().toStdString();
    CHandle<CDevice> device;
    if (byAddress)
    {
        device = qKestrel::ParseIp4(address) || qKestrel::ParseIpv6(address)
                     ? devices->CreateDeviceByIP(name, Core(address), port, user, secret, std::string())
                     : devices->CreateDeviceByCommonDomain(name, Core(address), port, user, secret, std::string());
    }
    else
    {
        const tagAddDeviceServers servers = KestrelDeviceManage::ReadAddDeviceServers();
        const bool ipServer = IsIpServerMode();
        device = devices->CreateDeviceByPrivateDomain(
            name, user, secret, Core(address), ipServer ? servers.ipServerPort : servers.ddnsPort, Core(deviceId),
            ipServer ? LoginType::IPServer : LoginType::DDNS, std::string());
    }
    if (device.IsEmpty())
    {
        reject();
        const uint32_t number = static_cast<uint32_t>(devices->GetLastErrorCode() & 0xFFFFFFFFu);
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
        CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
        store->SetValue(QStringLiteral("Device/UserName"), userName);
        store->SetValue(QStringLiteral("Device/Password"), password);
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
    unsigned int lsh = 0;
    std::string currentName;
    try
    {
        const tagDeviceData data = m_hDevice->GetDeviceData();
        lsh = data.LSH;
        currentName = data.Name;
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (CWorkStateMgr::Instance()->IsDeviceWork(lsh))
    {
        Notice(tr("There is some channel at preview or recording in this device, please stop it before proceeding!"),
               this);
        return;
    }
    auto* broadcast = qobject_cast<DeviceBroadCastModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_BROADCAST));
    if (broadcast != nullptr && broadcast->IsDeviceBroadcast(lsh))
    {
        Notice(tr("The device is proceeding voice talk broadcast, please stop first."), this);
        return;
    }

    const QString nickName = ui.m_pNickNameLEdit->text().trimmed();
    const QString address = ui.m_pIpLEdit->text().trimmed();
    const unsigned short port = ui.m_pPortLEdit->text().trimmed().toUShort();
    const QString userName = ui.m_pUserNameLEdit->text().trimmed();
    const QString deviceId = ui.m_pDSLEdit->text().trimmed();
    const QString password = ui.m_pPasswordLEdit->text();
    const bool byAddress = ui.m_pRadioBtnIP->isChecked();
    const bool cloud = ui.m_pRadioBtnKXConnect->isChecked();
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();

    if (nickName.isEmpty())
    {
        Refuse(ui.m_pNickNameLEdit, tr("Nick name cannot be empty."));
        return;
    }
    if (Core(nickName) != currentName && !devices->FindDevice(Core(nickName)).IsEmpty())
    {
        Refuse(ui.m_pNickNameLEdit, tr("This nick name already exist."));
        return;
    }
    if (!cloud)
    {
        if (address.isEmpty())
        {
            Refuse(ui.m_pIpLEdit, tr("Address cannot be empty."));
            return;
        }
        if (address.contains(QLatin1Char('\'')))
        {
            Refuse(ui.m_pIpLEdit, tr("Address cannot contain the following symbol (')."));
            return;
        }
    }
    if (byAddress)
    {
        const CHandle<CDevice> other = devices->FindDevice(Core(address), port);
        if (!other.IsEmpty() && other != m_hDevice)
        {
            Refuse(ui.m_pIpLEdit, tr("This device already exist."));
            return;
        }
    }
    else if (!cloud && deviceId.isEmpty())
    {
        Refuse(ui.m_pDSLEdit,
               IsIpServerMode() ? tr("Device ID cannot be empty.") : tr("Device domain name cannot be empty."));
        return;
    }
    if (cloud)
    {
        if (deviceId.isEmpty())
        {
            Refuse(ui.m_pDSLEdit, tr("Device ID cannot be empty."));
            return;
        }
        const CHandle<CDevice> other = devices->FindDeviceByKXSN(Core(deviceId));
        if (!other.IsEmpty() && other != m_hDevice)
        {
            Refuse(ui.m_pDSLEdit, tr("This Device ID already exist."));
            return;
        }
    }
    if (!CheckCredentials(userName, password))
    {
        return;
    }
    if (byAddress && port < 2000)
    {
        Refuse(ui.m_pPortLEdit, tr("Port No. ranges from 2000 to 65535."));
        return;
    }

    const std::string name = Core(nickName);
    const std::string user = Core(userName);
    const std::string secret = password.toLatin1().toStdString();
    try
    {
        m_hDevice->Logout();
        bool modified = false;
        if (byAddress)
        {
            modified =
                qKestrel::ParseIp4(address) || qKestrel::ParseIpv6(address)
                    ? m_hDevice->ModifyInIPMode(name, Core(address), port, user, secret, std::string())
                    : m_hDevice->ModifyInCommonDomainMode(name, Core(address), port, user, secret, std::string());
        }
        else if (cloud)
        {
            modified = m_hDevice->ModifyInKXMode(name, user, secret, Core(deviceId));
        }
        else
        {
            const tagAddDeviceServers servers = KestrelDeviceManage::ReadAddDeviceServers();
            const bool ipServer = IsIpServerMode();
            modified = m_hDevice->ModifyInPrivateDomainMode(
                name, user, secret, Core(address), ipServer ? servers.ipServerPort : servers.ddnsPort, Core(deviceId),
                ipServer ? LoginType::IPServer : LoginType::DDNS, std::string());
        }
        if (!modified)
        {
            // The core's refusal is told with the device's name; the device stays logged out.
            if (CBusinessInterfaceMgr* facade = Facade())
            {
                facade->ShowLastErrorInfo(m_hDevice, Text(currentName.c_str()), tr("Modify device failed!"),
                                          parentWidget());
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
            m_uDeviceLsh = lsh;
            CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
            store->SetValue(QStringLiteral("Device/UserName"), userName);
            store->SetValue(QStringLiteral("Device/Password"), password);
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
    const QList<UiLDDP_DEVICE_INFO> chosen = Picker() ? Picker()(this) : RunDiscovery(this);
    if (chosen.size() == 1)
    {
        const UiLDDP_DEVICE_INFO& record = chosen.front();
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
        ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
    }
    else if (chosen.size() > 1)
    {
        SetBatchMode();
        m_listBatchDevice = chosen;
    }
}

void CAddDvrDialog::ShowIPAndPort(const QString& address, const QString& port)
{
    ui.m_pIpLEdit->setText(address);
    ui.m_pPortLEdit->setText(port);
}

void CAddDvrDialog::SetBatchMode()
{
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.label_2, ui.m_pNickNameLEdit, ui.labelIP_DNS, ui.m_pIpLEdit, ui.labelPort, ui.m_pPortLEdit,
             ui.m_pLabelDevName, ui.m_pDSLEdit, ui.m_pDevSerialLabel, ui.m_pDevSerialLEdit, ui.m_pRadioBtnKXConnect,
             ui.m_pLabelArea, ui.m_pComboBoxAreaName, ui.m_pPushButtonLogin, ui.m_pPushButtonLogout, ui.m_pRadioBtnIP,
             ui.m_pRadioBtnIPServer, ui.m_pRadioBtnNBDDNS})
    {
        widget->setVisible(false);
    }
    SetShowLeftBtn(false);
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    ui.m_pUserNameLEdit->setFocus(Qt::OtherFocusReason);
    setFixedSize(650, 250);
    m_bBatchAddMode = true;
    m_listBatchDeviceLsh.clear();
    if (!m_hDevice.IsEmpty())
    {
        SetConfirmBtnText(tr("Add"));
    }
    // In modify mode too, the confirm button now runs the batch only.
    ConnectConfirm();
}

void CAddDvrDialog::SetBatchDevData(const QList<UiLDDP_DEVICE_INFO>& devices)
{
    m_listBatchDevice = devices;
}

bool CAddDvrDialog::IsImportToGroup() const
{
    return ui.m_pImportCheck->isChecked();
}

void CAddDvrDialog::OnBatchAddDVR()
{
    const QString userName = ui.m_pUserNameLEdit->text().trimmed();
    const QString password = ui.m_pPasswordLEdit->text();
    if (!CheckCredentials(userName, password))
    {
        return;
    }
    accept();
    RunBatch(m_listBatchDevice, userName, password, CAddDeviceThread::MODE_DVR, IsImportToGroup());
}

void CAddDvrDialog::RunBatch(const QList<UiLDDP_DEVICE_INFO>& devices, const QString& userName, const QString& password,
                             int mode, bool importToGroup)
{
    CAddDeviceThread worker(devices, userName, password, mode, importToGroup);
    CAddDeviceThread::RegisterMetaTypes();
    const QMetaObject::Connection added =
        connect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CAddDvrDialog::OnAddEnd);
    const QMetaObject::Connection imported =
        connect(&worker, &CAddDeviceThread::SignalImportEnd, this, &CAddDvrDialog::OnImportEnd);
    m_bShowBatchResults = true;
    {
        ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Adding..."), true);
        connect(&worker, &CAddDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
        connect(&busy, &ChaseDialog::SignalCancel, &worker, &CAddDeviceThread::OnStopThread, Qt::DirectConnection);
        worker.start(QThread::InheritPriority);
        if (busy.exec() == 0)
        {
            m_bShowBatchResults = false;
            disconnect(added);
            disconnect(imported);
        }
    }
    // The worker may still wait for a model step: the loop turns until it has ended.
    worker.RunUntilFinished();
}

void CAddDvrDialog::OnAddEnd(const QList<uint>& added, const QStringList& failed, bool reachMax)
{
    (void)added;
    if (!m_bShowBatchResults)
    {
        return;
    }
    if (failed.isEmpty())
    {
        Notice(tr("Add succeed!"), parentWidget());
        return;
    }
    QString text = tr("Add failed!");
    if (reachMax)
    {
        text += QLatin1Char(' ') + tr("Devices number already achieved maximum.");
    }
    text += QLatin1Char(' ') + tr("The failed device(s) are:");
    for (const QString& entry : failed)
    {
        text += QLatin1Char('\n') + entry;
    }
    NoticeAndEvent(text, parentWidget());
}

void CAddDvrDialog::OnImportEnd(const QStringList& messages)
{
    if (!m_bShowBatchResults)
    {
        return;
    }
    if (messages.isEmpty())
    {
        Notice(tr("Import succeed!"), parentWidget());
        return;
    }
    QString text = tr("Import failed!") + QLatin1Char(' ') + tr("The import failed device(s) are:");
    for (const QString& entry : messages)
    {
        text += QLatin1Char('\n') + entry;
    }
    NoticeAndEvent(text, parentWidget());
}

void CAddDvrDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        if (m_bBatchAddMode)
        {
            OnBatchAddDVR();
        }
        else if (!m_hDevice.IsEmpty())
        {
            OnModifyDVR();
        }
        else
        {
            OnAddDVR();
        }
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
