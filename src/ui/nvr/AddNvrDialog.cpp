#include "AddNvrDialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPushButton>

#include "AddDeviceSettings.h"
#include "AddDeviceThread.h"
#include "AlarmMgr.h"
#include "BusinessInterfaceMgr.h"
#include "ChaseDialog.h"
#include "DeviceEntryRules.h"
#include "InputCheck.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "QtLddp.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "TextConvert.h"
#include "ToolTip.h"
#include "Validator.h"

using namespace Kestrel;

namespace {
// The login refusals the dialog reports: the device is no NVR, its serial is another NVR's.
const uint32_t kNotNVR = 0x50109;
const uint32_t kNVRExists = 0x5010A;
// The batch form: the two credential rows of the form and the bottom bar.
constexpr int kBatchWidth = 480;
constexpr int kBatchHeight = 220;
const QString kUserKey = QStringLiteral("NVR/UserName");
const QString kPasswordKey = QStringLiteral("NVR/Password");

CAddNvrDialog::LddpPicker& Picker()
{
    static CAddNvrDialog::LddpPicker picker;
    return picker;
}

CAddNvrDialog::BatchWatcher& Watcher()
{
    static CAddNvrDialog::BatchWatcher watcher;
    return watcher;
}

QList<UiLDDP_DEVICE_INFO> RunDiscovery(QWidget* parent)
{
    QtLddp dialog(QtLddp::FILTER_NVR, parent);
    dialog.SetTitle(QCoreApplication::translate("CAddNvrDialog", "Online Device"));
    dialog.HideActive();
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

std::string Core(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}

QString Text(const char* text)
{
    return qKestrel::ConvertToUnicode(text, false);
}

NVRModel* NVRs()
{
    return qobject_cast<NVRModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_NVR));
}
}  // namespace

namespace KestrelNvr {
void ApplyIPServerPort()
{
    CNVR::SetIPServerPort(KestrelDeviceManage::ReadAddDeviceServers().ipServerPort);
}
}  // namespace KestrelNvr

void CAddNvrDialog::SetLddpPicker(LddpPicker picker)
{
    Picker() = std::move(picker);
}

QList<UiLDDP_DEVICE_INFO> CAddNvrDialog::PickOnlineNVRs(QWidget* parent)
{
    return Picker() ? Picker()(parent) : RunDiscovery(parent);
}

void CAddNvrDialog::SetBatchWatcher(BatchWatcher watcher)
{
    Watcher() = std::move(watcher);
}

CAddNvrDialog::CAddNvrDialog(const CHandle<CNVR>& nvr, QWidget* parent)
    : CBaseDialog(parent, true, true, true, true, true), m_hNVR(nvr)
{
    ui.setupUi(GetSetUpUiWidget());
    ui.m_pImportCheck->setVisible(false);
    SetShowCloseBtn(true);
    disconnect(GetConfirmBtn(), &QPushButton::clicked, nullptr, nullptr);

    ui.m_pNickNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pNickNameLEdit));
    ui.m_pIpLEdit->setValidator(new CRegExpValidator(64, ui.m_pIpLEdit));
    ui.m_pPortLEdit->setMaxLength(5);
    ui.m_pPortLEdit->setValidator(new CIntValidator(1, 65535, ui.m_pPortLEdit));
    ui.m_pPortLEdit->setToolTip(tr("Port No. ranges from 2000 to 65535."));
    ui.m_pDSLEdit->setValidator(new CRegExpValidator(255, ui.m_pDSLEdit));
    ui.m_pUserNameLEdit->setValidator(new CRegExpValidator(32, ui.m_pUserNameLEdit));
    ui.m_pPasswordLEdit->setEchoMode(QLineEdit::Password);
    ui.m_pPasswordLEdit->setMaxLength(16);
    ui.m_pRadioBtnNBDDNS->setVisible(false);
    ui.m_pRadioBtnIPServer->setText(tr("Private Domain"));

    CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
    ui.m_pUserNameLEdit->setText(store->GetValue(kUserKey, QString()).toString());
    ui.m_pPasswordLEdit->setText(store->GetValue(kPasswordKey, QString()).toString());

    ui.m_pRadioBtnIP->setChecked(true);
    ui.m_pStackedWidgetAddDevice->setCurrentWidget(ui.m_pPageDeviceInfo);
    ui.m_pRadioBtnKXConnect->setVisible(false);

    if (m_hNVR.IsEmpty())
    {
        ui.m_pDevSerialLabel->setVisible(false);
        ui.m_pDevSerialLEdit->setVisible(false);
        DomainStateChanged();
    }
    else
    {
        SetUpModify();
    }
    ConnectConfirm();

    connect(ui.m_pRadioBtnIP, &QRadioButton::clicked, this, &CAddNvrDialog::DomainStateChanged);
    connect(ui.m_pRadioBtnIPServer, &QRadioButton::clicked, this, &CAddNvrDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddNvrDialog::LddpSearch);
    ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
    setFixedSize(650, 450);
}

CAddNvrDialog::~CAddNvrDialog() = default;

void CAddNvrDialog::SetUpModify()
{
    tagNVRData data;
    try
    {
        data = m_hNVR->GetNVRData();
    }
    catch (const CHandleException&)
    {
        return;
    }
    const bool privateDomain = data.LoginType == LoginType::IPServer;
    (privateDomain ? ui.m_pRadioBtnIPServer : ui.m_pRadioBtnIP)->setChecked(true);
    DomainStateChanged();
    ui.m_pIpLEdit->setText(Text(privateDomain ? data.IPServerAddr : data.Address));
    ui.m_pDSLEdit->setText(Text(data.IDForLoginIPServer));
    ui.m_pDSLEdit->setCursorPosition(0);
    ui.m_pNickNameLEdit->setText(Text(data.Name));
    ui.m_pPortLEdit->setText(QString::number(data.Port));
    ui.m_pUserNameLEdit->setText(Text(data.UserName));
    ui.m_pPasswordLEdit->setText(QString::fromLatin1(data.UserPwd));
    ui.m_pDevSerialLEdit->setText(Text(data.Identifier));
    ui.m_pDevSerialLEdit->setCursorPosition(0);
}

void CAddNvrDialog::ConnectConfirm()
{
    QPushButton* confirm = GetConfirmBtn();
    disconnect(confirm, &QPushButton::clicked, nullptr, nullptr);
    if (m_bBatchAddMode)
    {
        connect(confirm, &QPushButton::clicked, this, &CAddNvrDialog::OnBatchAddNVR);
    }
    else if (m_hNVR.IsEmpty())
    {
        connect(confirm, &QPushButton::clicked, this, &CAddNvrDialog::OnAddNVR);
    }
    else
    {
        connect(confirm, &QPushButton::clicked, this, &CAddNvrDialog::OnModifyNVR);
    }
}

bool CAddNvrDialog::IsPrivateDomain() const
{
    return ui.m_pRadioBtnIPServer->isChecked();
}

void CAddNvrDialog::DomainStateChanged()
{
    const bool privateDomain = IsPrivateDomain();
    ui.labelIP_DNS->setText(privateDomain ? tr("DNS Address:") : tr("Address:"));
    ui.m_pLabelDevName->setVisible(privateDomain);
    ui.m_pDSLEdit->setVisible(privateDomain);
    ui.m_pIpLEdit->clear();
    ui.m_pPortLEdit->setText(QStringLiteral("8000"));
}

KestrelNvr::tagNvrEntry CAddNvrDialog::ReadEntry() const
{
    KestrelNvr::tagNvrEntry entry;
    entry.privateDomain = IsPrivateDomain();
    entry.nickName = ui.m_pNickNameLEdit->text().trimmed();
    entry.address = ui.m_pIpLEdit->text().trimmed();
    entry.port = ui.m_pPortLEdit->text().trimmed().toUShort();
    entry.deviceId = ui.m_pDSLEdit->text().trimmed();
    entry.userName = ui.m_pUserNameLEdit->text().trimmed();
    entry.password = ui.m_pPasswordLEdit->text();
    return entry;
}

KestrelNvr::tagNvrEntryFacts CAddNvrDialog::AskCore(const KestrelNvr::tagNvrEntry& entry) const
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    KestrelNvr::tagNvrEntryFacts facts;
    std::string currentName;
    if (!m_hNVR.IsEmpty())
    {
        currentName = m_hNVR->GetName();
    }
    const std::string name = Core(entry.nickName);
    facts.nickTaken = (m_hNVR.IsEmpty() || name != currentName) && !nvrs->FindNVR(name).IsEmpty();
    if (!entry.privateDomain)
    {
        const CHandle<CNVR> found = nvrs->FindNVR(Core(entry.address), entry.port);
        facts.addressTaken = !found.IsEmpty() && found != m_hNVR;
    }
    return facts;
}

bool CAddNvrDialog::ShowRefusal(KestrelNvr::NvrEntryError error)
{
    using KestrelNvr::NvrEntryField;
    if (error == KestrelNvr::NvrEntryError::None)
    {
        return true;
    }
    QWidget* field = nullptr;
    switch (KestrelNvr::FieldOf(error))
    {
        case NvrEntryField::NickName:
            field = ui.m_pNickNameLEdit;
            break;
        case NvrEntryField::Address:
            field = ui.m_pIpLEdit;
            break;
        case NvrEntryField::Port:
            field = ui.m_pPortLEdit;
            break;
        case NvrEntryField::DeviceId:
            field = ui.m_pDSLEdit;
            break;
        case NvrEntryField::UserName:
            field = ui.m_pUserNameLEdit;
            break;
        case NvrEntryField::Password:
        case NvrEntryField::None:
            field = ui.m_pPasswordLEdit;
            break;
    }
    if (KestrelNvr::MovesFocus(error, !m_hNVR.IsEmpty()))
    {
        field->setFocus(Qt::OtherFocusReason);
    }
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), KestrelNvr::RefusalText(error), field);
    return false;
}

CHandle<CNVR> CAddNvrDialog::CreateNVR(const KestrelNvr::tagNvrEntry& entry) const
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    const std::string name = Core(entry.nickName);
    const std::string user = Core(entry.userName);
    const std::string secret = entry.password.toLatin1().toStdString();
    if (entry.privateDomain)
    {
        return nvrs->CreateNVRByPrivateDomain(name, entry.port, user, secret, Core(entry.address),
                                              Core(entry.deviceId));
    }
    return qKestrel::ParseIp4(entry.address)
               ? nvrs->CreateNVRByIP(name, Core(entry.address), entry.port, user, secret)
               : nvrs->CreateNVRByCommonDomain(name, Core(entry.address), entry.port, user, secret);
}

bool CAddNvrDialog::ApplyModify(const KestrelNvr::tagNvrEntry& entry)
{
    const std::string name = Core(entry.nickName);
    const std::string user = Core(entry.userName);
    const std::string secret = entry.password.toLatin1().toStdString();
    if (entry.privateDomain)
    {
        return m_hNVR->ModifyInPrivateDomainMode(name, entry.port, user, secret, Core(entry.address),
                                                 Core(entry.deviceId));
    }
    return qKestrel::ParseIp4(entry.address)
               ? m_hNVR->ModifyInIPMode(name, Core(entry.address), entry.port, user, secret)
               : m_hNVR->ModifyInCommonDomainMode(name, Core(entry.address), entry.port, user, secret);
}

void CAddNvrDialog::ShowLoginRefusal(const CHandle<CNVR>& nvr)
{
    const uint32_t number = static_cast<uint32_t>(nvr->GetLastErrorCode() & 0xFFFFFFFFu);
    if (number != kNotNVR && number != kNVRExists)
    {
        return;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowLastErrorInfo(nvr, Text(nvr->GetName().c_str()), QString(), parentWidget());
    }
}

void CAddNvrDialog::KeepCredentials(const QString& userName, const QString& password)
{
    CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
    store->SetValue(kUserKey, userName);
    store->SetValue(kPasswordKey, password);
}

void CAddNvrDialog::OnAddNVR()
{
    const KestrelNvr::tagNvrEntry entry = ReadEntry();
    if (!ShowRefusal(KestrelNvr::CheckNvrEntry(entry, AskCore(entry))))
    {
        return;
    }
    const CHandle<CNVR> nvr = CreateNVR(entry);
    if (nvr.IsEmpty())
    {
        reject();
        return;
    }
    try
    {
        if (!nvr->Login())
        {
            ShowLoginRefusal(nvr);
        }
        if (NVRModel* model = NVRs())
        {
            model->AddNVR(nvr);
        }
        CSingleton<CAlarmMgr>::Instance()->OnGuard(nvr);
        KeepCredentials(entry.userName, entry.password);
        accept();
    }
    catch (const CHandleException&)
    {
        reject();
    }
}

void CAddNvrDialog::OnModifyNVR()
{
    try
    {
        const KestrelNvr::tagNvrEntry entry = ReadEntry();
        if (!ShowRefusal(KestrelNvr::CheckNvrEntry(entry, AskCore(entry))))
        {
            return;
        }
        const QString oldName = Text(m_hNVR->GetName().c_str());
        // The core changes the address of a logged-out NVR only.
        m_hNVR->Logout();
        if (!ApplyModify(entry))
        {
            // The core sets no last error here: our own text, and the NVR back online as it was.
            if (CBusinessInterfaceMgr* facade = Facade())
            {
                facade->ShowInfoAtRightBottomANDAddEvent(oldName + QLatin1Char(' ') + tr("Modify NVR failed!"),
                                                         parentWidget());
            }
            m_hNVR->Login();
            reject();
            return;
        }
        if (!m_hNVR->Login())
        {
            ShowLoginRefusal(m_hNVR);
        }
        NVRModel* model = NVRs();
        if (model != nullptr && model->ModifyNVR(m_hNVR))
        {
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
        reject();
    }
}

void CAddNvrDialog::LddpSearch()
{
    const QList<UiLDDP_DEVICE_INFO> chosen = PickOnlineNVRs(this);
    if (chosen.size() == 1)
    {
        const UiLDDP_DEVICE_INFO& record = chosen.front();
        if (IsPrivateDomain())
        {
            ui.m_pIpLEdit->clear();
            ui.m_pPortLEdit->setText(QStringLiteral("8000"));
            ui.m_pDSLEdit->setText(QString::fromLatin1(record.szSerialNumber));
            ui.m_pDSLEdit->setCursorPosition(0);
        }
        else
        {
            ui.m_pIpLEdit->setText(QString::fromLatin1(record.szIpv4Address));
            ui.m_pPortLEdit->setText(QString::number(static_cast<uint32_t>(record.iPort)));
        }
        ui.m_pNickNameLEdit->setFocus(Qt::OtherFocusReason);
    }
    else if (chosen.size() > 1)
    {
        SetBatchMode();
        m_listBatchDevice = chosen;
    }
}

void CAddNvrDialog::ShowIPAndPort(const QString& ip, const QString& port)
{
    ui.m_pIpLEdit->setText(ip);
    ui.m_pPortLEdit->setText(port);
}

void CAddNvrDialog::SetBatchMode()
{
    for (QWidget* widget :
         std::initializer_list<QWidget*>{ui.label_2, ui.m_pNickNameLEdit, ui.labelIP_DNS, ui.m_pIpLEdit, ui.labelPort,
                                         ui.m_pPortLEdit, ui.m_pLabelDevName, ui.m_pDSLEdit, ui.m_pDevSerialLabel,
                                         ui.m_pDevSerialLEdit, ui.m_pRadioBtnIP, ui.m_pRadioBtnIPServer})
    {
        widget->setVisible(false);
    }
    SetShowLeftBtn(false);
    ui.m_pUserNameLEdit->setFocus(Qt::OtherFocusReason);
    // Wide enough for the form's left margin and its fixed label and field columns (140 and 220 px).
    setFixedSize(kBatchWidth, kBatchHeight);
    m_bBatchAddMode = true;
    if (!m_hNVR.IsEmpty())
    {
        // A modify dialog turned batch only adds: the NVR it was opened for stays as it is.
        SetConfirmBtnText(tr("Add"));
    }
    ConnectConfirm();
}

void CAddNvrDialog::SetBatchDevData(const QList<UiLDDP_DEVICE_INFO>& devices)
{
    m_listBatchDevice = devices;
}

void CAddNvrDialog::OnBatchAddNVR()
{
    const QString userName = ui.m_pUserNameLEdit->text().trimmed();
    const QString password = ui.m_pPasswordLEdit->text();
    if (!ShowRefusal(KestrelNvr::CheckNvrCredentials(userName, password)))
    {
        return;
    }
    accept();
    CAddDeviceThread worker(m_listBatchDevice, userName, password, CAddDeviceThread::MODE_NVR, false);
    CAddDeviceThread::RegisterMetaTypes();
    const QMetaObject::Connection ended =
        connect(&worker, &CAddDeviceThread::SignalAddEnd, this, &CAddNvrDialog::OnAddEnd, Qt::QueuedConnection);
    m_bShowBatchResults = true;
    {
        ChaseDialog busy(this, QStringLiteral(":/images/Loading.gif"), tr("Adding..."), true);
        connect(&worker, &CAddDeviceThread::SignalOver, &busy, &ChaseDialog::SetStopChase);
        connect(&busy, &ChaseDialog::SignalCancel, &worker, &CAddDeviceThread::OnStopThread, Qt::DirectConnection);
        if (Watcher())
        {
            Watcher()(worker);
        }
        worker.start(QThread::InheritPriority);
        if (busy.exec() == QDialog::Rejected)
        {
            m_bShowBatchResults = false;
            disconnect(ended);
        }
    }
    // A cancelled worker ends after the NVR in hand; its destructor waits for that.
}

void CAddNvrDialog::OnAddEnd(const QList<unsigned int>&, const QStringList& failed, bool limitReached)
{
    if (!m_bShowBatchResults)
    {
        return;
    }
    CBusinessInterfaceMgr* facade = Facade();
    if (facade == nullptr)
    {
        return;
    }
    if (failed.isEmpty())
    {
        facade->ShowInformationAtScreenRightBottom(tr("Add succeed!"), parentWidget());
        return;
    }
    facade->ShowInfoAtRightBottomANDAddEvent(KestrelDeviceManage::BatchFailureText(failed, limitReached),
                                             parentWidget());
}

void CAddNvrDialog::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
    {
        if (m_bBatchAddMode)
        {
            OnBatchAddNVR();
        }
        else if (!m_hNVR.IsEmpty())
        {
            OnModifyNVR();
        }
        else
        {
            OnAddNVR();
        }
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
