#include "AddDeviceThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMetaType>

#include <cstring>
#include <vector>

#include "AlarmMgr.h"
#include "BusinessInterfaceMgr.h"
#include "DeviceEntryRules.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "Error.h"
#include "ErrorInfoMgr.h"
#include "GroupMgr.h"
#include "InputCheck.h"
#include "ModelManager.h"
#include "NVRMgr.h"
#include "NVRModel.h"
#include "OperationLogRow.h"
#include "ScreenSupport.h"
#include "Singleton.h"
#include "TemporaryMgr.h"
#include "TextConvert.h"

using namespace Kestrel;
using Kestrel::ImportRefusal;

namespace {
// A record's text field, up to its first zero.
template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, N)));
}

std::string Core(const QString& text)
{
    return qKestrel::ConvertFromUnicodeQString(text, false);
}

const int kAddNVRLog = 4;

// A row about no device, group or camera entry.
void AddLog(int type, const QString& text)
{
    ScreenSupport::WriteLog(type, ScreenSupport::kNoKey, ScreenSupport::kNoKey, ScreenSupport::kNoKey, text);
}

// The event-list entry of a refused login: the device's address, then its reason.
void TellRefusal(const QString& subject, uint64_t error)
{
    CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
    if (facade == nullptr)
    {
        return;
    }
    const KestrelDeviceManage::LoginRefusalReport report = KestrelDeviceManage::ReportLoginRefusal(error);
    if (!report.told)
    {
        return;
    }
    QString sentence = subject + QLatin1Char(' ');
    if (report.afterLoginsFailed)
    {
        sentence += QObject::tr("logins failed.") + QLatin1Char(' ');
    }
    facade->ShowEventInformation(sentence +
                                 CSingleton<CErrorInfoMgr>::Instance()->GetLoginErrorInfo(
                                     static_cast<unsigned>(error >> 32), static_cast<unsigned>(error & 0xFFFFFFFFu)));
}
}  // namespace

CAddDeviceThread::CAddDeviceThread(const QList<UiLDDP_DEVICE_INFO>& devices, const QString& userName,
                                   const QString& password, int mode, bool importToGroup)
    : m_listDevice(devices),
      m_strUserName(userName),
      m_strPassword(password),
      m_nMode(mode),
      m_bImportToGroup(importToGroup)
{
    CModelManager* registry = CSingleton<CModelManager>::Instance();
    m_pDeviceModel = qobject_cast<DeviceModel*>(registry->GetModel(CModelManager::MODEL_DEVICE));
    m_pNVRModel = qobject_cast<NVRModel*>(registry->GetModel(CModelManager::MODEL_NVR));
}

CAddDeviceThread::~CAddDeviceThread()
{
    stop();
    wait();
}

void CAddDeviceThread::RegisterMetaTypes()
{
    qRegisterMetaType<QList<unsigned int>>("QList<unsigned int>");
}

void CAddDeviceThread::stop()
{
    m_bStop.store(true);
}

void CAddDeviceThread::OnStopThread()
{
    stop();
}

void CAddDeviceThread::Queue(QObject* model, std::function<void()> step)
{
    if (model != nullptr)
    {
        QMetaObject::invokeMethod(model, std::move(step), Qt::QueuedConnection);
    }
}

void CAddDeviceThread::run()
{
    switch (m_nMode)
    {
        case MODE_KX:
            AddKXDev();
            break;
        case MODE_NVR:
            AddNVR();
            break;
        case MODE_DVR:
            AddDVR();
            break;
        default:
            break;
    }
    emit SignalProgress(m_listDevice.size(), m_listDevice.size());
    emit SignalAddEnd(m_listAddedLSH, m_listFailed, m_bReachMax);
    if (m_bImportToGroup && (m_nMode == MODE_DVR || m_nMode == MODE_KX))
    {
        emit SignalImportEnd(m_listImportInfo);
    }
    emit SignalOver();
}

void CAddDeviceThread::ListUntried(int from, bool byName)
{
    m_bReachMax = true;
    for (int i = from; i < m_listDevice.size(); ++i)
    {
        const UiLDDP_DEVICE_INFO& record = m_listDevice.at(i);
        m_listFailed.append(byName ? FieldText(record.szDeviceName) : FieldText(record.szIpv4Address));
    }
}

void CAddDeviceThread::AddDVR()
{
    AddAll(false, false);
}

void CAddDeviceThread::AddNVR()
{
    AddAll(true, false);
}

void CAddDeviceThread::AddKXDev()
{
    AddAll(false, true);
}

void CAddDeviceThread::AddAll(bool nvrs, bool cloud)
{
    m_bReachMax = false;
    for (int i = 0; i < m_listDevice.size(); ++i)
    {
        emit SignalProgress(i, m_listDevice.size());
        if (nvrs ? NVRCount() >= tagDeviceLimits::kNVRs : DeviceCount() >= tagDeviceLimits::kDevices)
        {
            ListUntried(i, cloud);
            return;
        }
        const UiLDDP_DEVICE_INFO& record = m_listDevice.at(i);
        const QString address = FieldText(record.szIpv4Address);
        // A cloud device is known by its name, a discovered one by its address.
        const QString name = cloud ? FieldText(record.szDeviceName) : address;
        if (!AddDev(name, address, static_cast<unsigned short>(record.iPort & 0xFFFF), m_strUserName, m_strPassword,
                    cloud ? FieldText(record.szSerialNumber) : QString()))
        {
            m_listFailed.append(name);
        }
        else if (nvrs)
        {
            AddLog(kAddNVRLog, tr("Add NVR"));
        }
        else
        {
            m_listAddedLSH.append(m_uLastDeviceLSH);
            AddLog(BusinessLog::kAddDeviceLog, tr("Add Device"));
        }
    }
}

bool CAddDeviceThread::AddDev(const QString& name, const QString& address, unsigned short port, const QString& userName,
                              const QString& password, const QString& serial)
{
    const QChar quote = QLatin1Char('\'');
    if (m_bStop.load() || address.isEmpty() || address.contains(quote) || userName.isEmpty() ||
        userName.contains(quote) || password.contains(quote) || port == 0)
    {
        return false;
    }
    const std::string coreName = Core(name);
    const std::string coreAddress = Core(address);
    const std::string coreUser = Core(userName);
    const std::string corePassword = password.toLatin1().toStdString();
    if (m_nMode == MODE_NVR)
    {
        return AddOneNVR(coreName, coreAddress, port, coreUser, corePassword);
    }
    return AddOneDevice(coreName, coreAddress, port, coreUser, corePassword, Core(serial), address);
}

bool CAddDeviceThread::AddOneDevice(const std::string& name, const std::string& address, unsigned short port,
                                    const std::string& userName, const std::string& password, const std::string& serial,
                                    const QString& addressText)
{
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    if (!devices->FindDevice(name).IsEmpty() || !devices->FindDevice(address, port).IsEmpty())
    {
        return false;
    }
    if (m_nMode == MODE_KX && m_pDeviceModel.isNull())
    {
        return false;
    }
    const QString text = QString::fromStdString(address);
    if (!qKestrel::ParseIp4(text) && !qKestrel::ParseIpv6(text))
    {
        return false;
    }
    const CHandle<CDevice> device =
        m_nMode == MODE_KX ? devices->CreateDeviceByKX(name, address, port, userName, password, serial)
                           : devices->CreateDeviceByIP(name, address, port, userName, password, std::string());
    if (device.IsEmpty())
    {
        return false;
    }
    try
    {
        const bool online = device->Login();
        if (!online)
        {
            TellRefusal(addressText, device->GetLastErrorCode());
        }
        DeviceModel* model = m_pDeviceModel.data();
        Queue(model, [model, device, online] { model->AddDevice(device, online); });
        CSingleton<CAlarmMgr>::Instance()->OnGuard(device);
        m_uLastDeviceLSH = device->GetDeviceData().LSH;
        emit SignalDeviceAdded(m_uLastDeviceLSH);
        CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
        store->SetValue(QStringLiteral("Device/UserName"), m_strUserName);
        store->SetValue(QStringLiteral("Device/Password"), m_strPassword);
        if (m_bImportToGroup)
        {
            m_strImportPrefix = addressText + QStringLiteral(": ");
            if (online)
            {
                ImportDeviceToGroup(device);
            }
            else
            {
                m_listImportInfo.append(m_strImportPrefix + tr("Failed to connect to the device."));
            }
        }
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return true;
}

bool CAddDeviceThread::AddOneNVR(const std::string& name, const std::string& address, unsigned short port,
                                 const std::string& userName, const std::string& password)
{
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    if (!nvrs->FindNVR(name).IsEmpty() || !nvrs->FindNVR(address, port).IsEmpty())
    {
        return false;
    }
    if (!qKestrel::ParseIp4(QString::fromStdString(address)))
    {
        return false;
    }
    const CHandle<CNVR> nvr = nvrs->CreateNVRByIP(name, address, port, userName, password);
    if (nvr.IsEmpty())
    {
        return false;
    }
    try
    {
        if (!nvr->Login())
        {
            TellRefusal(QString::fromStdString(address), nvr->GetLastErrorCode());
        }
        NVRModel* model = m_pNVRModel.data();
        Queue(model, [model, nvr] { model->AddNVR(nvr); });
        CSingleton<CAlarmMgr>::Instance()->OnGuard(nvr);
        emit SignalDeviceAdded(nvr->GetNVRData().LSH);
        CTemporaryMgr* store = CSingleton<CTemporaryMgr>::Instance();
        store->SetValue(QStringLiteral("NVR/UserName"), m_strUserName);
        store->SetValue(QStringLiteral("NVR/Password"), m_strPassword);
    }
    catch (const CHandleException&)
    {
        return false;
    }
    return true;
}

void CAddDeviceThread::ImportDeviceToGroup(CHandle<CDevice> device)
{
    if (device.IsEmpty())
    {
        return;
    }
    // The group models follow the manager's and the group's notifications on the GUI thread.
    const tagDeviceImportResult result =
        CSingleton<CGroupMgr>::Instance()->ImportDevice(device, [this] { return !m_bStop.load(); });
    ScreenSupport::WriteImportLog(result, tr("Add Group"), tr("Import Camera"));
    if (result.group.IsEmpty())
    {
        m_listImportInfo.append(m_strImportPrefix + (result.groupRefusal == ImportRefusal::TooManyGroups
                                                         ? tr("Group number already achieved maximum.")
                                                         : tr("Create group failed!")));
    }
    else if (result.channels.limit == ImportRefusal::GroupFull || result.channels.limit == ImportRefusal::AllFull)
    {
        m_listImportInfo.append(m_strImportPrefix + ScreenSupport::ImportLimitText(result.channels.limit));
    }
}

int CAddDeviceThread::DeviceCount()
{
    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    return static_cast<int>(devices.size());
}

int CAddDeviceThread::NVRCount()
{
    std::vector<CHandle<CNVR>> nvrs;
    CSingleton<CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    return static_cast<int>(nvrs.size());
}
