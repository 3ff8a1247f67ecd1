#include "AddNvrDialog.h"

#include <QCoreApplication>

#include "AddDeviceSettings.h"
#include "AddDeviceThread.h"
#include "AlarmMgr.h"
#include "BusinessInterfaceMgr.h"
#include "DeviceEntryRules.h"
#include "InputCheck.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "QtLddp.h"
#include "Singleton.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
// The batch form: the two credential rows of the form and the bottom bar.
constexpr int kBatchWidth = 480;
constexpr int kBatchHeight = 220;

CAddNvrDialog::LddpPicker& Picker()
{
    static CAddNvrDialog::LddpPicker picker;
    return picker;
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

CAddNvrDialog::CAddNvrDialog(const CHandle<CNVR>& nvr, QWidget* parent)
    : CDeviceEntryDialog(parent, !nvr.IsEmpty(), QStringLiteral("NVR/UserName"), QStringLiteral("NVR/Password")),
      m_hNVR(nvr)
{
    ui.m_pImportCheck->setVisible(false);
    ui.m_pRadioBtnNBDDNS->setVisible(false);
    ui.m_pRadioBtnIPServer->setText(tr("Private Domain"));
    ui.m_pRadioBtnKXConnect->setVisible(false);

    if (m_hNVR.IsEmpty())
    {
        DomainStateChanged();
    }
    else
    {
        SetUpModify();
    }

    connect(ui.m_pRadioBtnIP, &QRadioButton::clicked, this, &CAddNvrDialog::DomainStateChanged);
    connect(ui.m_pRadioBtnIPServer, &QRadioButton::clicked, this, &CAddNvrDialog::DomainStateChanged);
    connect(this, &CBaseDialog::SignalLeftBtnClicked, this, &CAddNvrDialog::LddpSearch);
    FinishSetUp();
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

bool CAddNvrDialog::CheckEntry(const KestrelDeviceManage::DeviceEntry& entry)
{
    const KestrelDeviceManage::DeviceEntryError error = KestrelDeviceManage::CheckNvrEntry(entry, AskCore(entry));
    return ShowRefusal(error, KestrelDeviceManage::NvrRefusalMovesFocus(error, IsModifyMode()));
}

KestrelDeviceManage::DeviceEntryFacts CAddNvrDialog::AskCore(const KestrelDeviceManage::DeviceEntry& entry) const
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    KestrelDeviceManage::DeviceEntryFacts facts;
    std::string currentName;
    if (!m_hNVR.IsEmpty())
    {
        currentName = m_hNVR->GetName();
    }
    const std::string name = Core(entry.nickName);
    facts.nickTaken = (m_hNVR.IsEmpty() || name != currentName) && !nvrs->FindNVR(name).IsEmpty();
    if (entry.road == KestrelDeviceManage::DeviceRoad::Address)
    {
        const CHandle<CNVR> found = nvrs->FindNVR(Core(entry.address), entry.port);
        facts.addressTaken = !found.IsEmpty() && found != m_hNVR;
    }
    return facts;
}

CHandle<CNVR> CAddNvrDialog::CreateNVR(const KestrelDeviceManage::DeviceEntry& entry) const
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    const std::string name = Core(entry.nickName);
    const std::string user = Core(entry.userName);
    const std::string secret = entry.password.toLatin1().toStdString();
    if (entry.road == KestrelDeviceManage::DeviceRoad::Server)
    {
        return nvrs->CreateNVRByPrivateDomain(name, entry.port, user, secret, Core(entry.address),
                                              Core(entry.deviceId));
    }
    return qKestrel::ParseIp4(entry.address)
               ? nvrs->CreateNVRByIP(name, Core(entry.address), entry.port, user, secret)
               : nvrs->CreateNVRByCommonDomain(name, Core(entry.address), entry.port, user, secret);
}

bool CAddNvrDialog::ApplyModify(const KestrelDeviceManage::DeviceEntry& entry)
{
    const std::string name = Core(entry.nickName);
    const std::string user = Core(entry.userName);
    const std::string secret = entry.password.toLatin1().toStdString();
    if (entry.road == KestrelDeviceManage::DeviceRoad::Server)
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
    const KestrelDeviceManage::LoginRefusalReport report =
        KestrelDeviceManage::ReportLoginRefusal(nvr->GetLastErrorCode());
    CBusinessInterfaceMgr* facade = Facade();
    if (facade != nullptr && report.told)
    {
        facade->ShowLoginErrorInfo(nvr, Text(nvr->GetName().c_str()),
                                   report.afterLoginsFailed ? QObject::tr("logins failed.") : QString(),
                                   parentWidget());
    }
}

void CAddNvrDialog::OnAddNVR()
{
    const KestrelDeviceManage::DeviceEntry entry = ReadEntry();
    if (!CheckEntry(entry))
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
        const KestrelDeviceManage::DeviceEntry entry = ReadEntry();
        if (!CheckEntry(entry))
        {
            return;
        }
        const QString oldName = Text(m_hNVR->GetName().c_str());
        // The core changes the address of a logged-out NVR only.
        m_hNVR->Logout();
        if (!ApplyModify(entry))
        {
            // The core sets no last error here: our own text, and the NVR back online as it was.
            NoticeAndEvent(oldName + QLatin1Char(' ') + tr("Modify NVR failed!"), parentWidget());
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
    TakeDiscovered(PickOnlineNVRs(this));
}

void CAddNvrDialog::ShowDiscovered(const UiLDDP_DEVICE_INFO& record)
{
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
}

void CAddNvrDialog::SetBatchMode()
{
    // Wide enough for the form's left margin and its fixed label and field columns (140 and 220 px).
    EnterBatchMode(QSize(kBatchWidth, kBatchHeight), {});
}

void CAddNvrDialog::OnBatchAddNVR()
{
    QString userName;
    QString password;
    if (!ReadBatchCredentials(userName, password))
    {
        return;
    }
    accept();
    RunBatch(m_listBatchDevice, userName, password, CAddDeviceThread::MODE_NVR, false);
}
