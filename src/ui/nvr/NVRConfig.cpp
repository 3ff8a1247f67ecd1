#include "NVRConfig.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstring>

#include "BusinessInterfaceMgr.h"
#include "Error.h"
#include "GroupModel.h"
#include "KXNetSDK.h"
#include "ModelManager.h"
#include "NVRChannel.h"
#include "NVRChannelRules.h"
#include "NvrRules.h"
#include "RemotePlayWnd.h"
#include "Singleton.h"
#include "TableView.h"
#include "TextConvert.h"

namespace {
constexpr auto kSearchDeadline = std::chrono::seconds(30);
constexpr auto kSearchPoll = std::chrono::milliseconds(20);

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

CGroupModel* SharedGroupModel()
{
    return qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

// Runs the work on a thread of its own while the GUI thread waits, painting and running timers
// but taking no user input.
void RunAndWait(const std::function<void()>& work)
{
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work();
        done.store(true);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (!done.load())
    {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    worker.join();
}

void JoinIfDone(std::thread& thread)
{
    if (thread.joinable())
    {
        thread.join();
    }
}

QString TimeText(const NET_KX_TIME& t)
{
    const QDateTime time(QDate(int(t.dwYear), int(t.dwMonth), int(t.dwDay)),
                         QTime(int(t.dwHour), int(t.dwMinute), int(t.dwSecond)));
    return time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

NET_KX_TIME DayTime(const QDate& day, int hour, int minute, int second)
{
    NET_KX_TIME t{};
    t.dwYear = static_cast<uint32_t>(day.year());
    t.dwMonth = static_cast<uint32_t>(day.month());
    t.dwDay = static_cast<uint32_t>(day.day());
    t.dwHour = static_cast<uint32_t>(hour);
    t.dwMinute = static_cast<uint32_t>(minute);
    t.dwSecond = static_cast<uint32_t>(second);
    return t;
}

uint64_t SdkError(uint32_t error)
{
    return Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_DEVICE_CONFIG, Kestrel::ERROR_SOURCE_NETSDK,
                                               error);
}
}  // namespace

CNVRConfig::CNVRConfig(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pIPConfig(new NET_KX_IPPARACFG_V40())
{
    m_form.setupUi(GetSetUpUiWidget());
    SetShowCloseBtn(true);
    SetConfirmBtnText(tr("Save"));
    resize(780, 540);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnSave()));
    m_form.m_pTableChannels->SetHeaderLabels({tr("Channel"), tr("Source"), tr("Device Channel")});
    m_form.m_pTableChannels->setColumnWidth(0, 110);
    m_form.m_pTableChannels->setColumnWidth(1, 400);
    m_form.m_pTableFiles->SetHeaderLabels({tr("File Name"), tr("Start Time"), tr("End Time"), tr("Size")});
    m_form.m_pTableFiles->setColumnWidth(0, 230);
    m_form.m_pTableFiles->setColumnWidth(1, 170);
    m_form.m_pTableFiles->setColumnWidth(2, 170);
    m_form.m_pDateEdit->setDate(QDate::currentDate());
    connect(m_form.m_pBtnAddChannels, &QPushButton::clicked, this, &CNVRConfig::OnAddChannels);
    connect(m_form.m_pBtnChannelInfo, &QPushButton::clicked, this, &CNVRConfig::OnChannelInfo);
    connect(m_form.m_pBtnSearch, &QPushButton::clicked, this, &CNVRConfig::OnSearchFiles);
    connect(m_form.m_pTableFiles, &CTableView::clicked, this, &CNVRConfig::OnFileClicked);
}

CNVRConfig::~CNVRConfig()
{
    JoinIfDone(m_saving);
    JoinIfDone(m_searching);
}

bool CNVRConfig::ShowDeviceInfo()
{
    const int32_t userId = static_cast<int32_t>(m_lUserID);
    if (userId < 0)
    {
        return false;
    }
    NET_KX_DEVICECFG device{};
    std::unique_ptr<NET_KX_IPPARACFG_V40> ipConfig(new NET_KX_IPPARACFG_V40());
    bool deviceRead = false;
    bool ipRead = false;
    uint32_t ipError = 0;
    RunAndWait([&] {
        uint32_t returned = 0;
        deviceRead = NET_KX_GetDVRConfig(userId, NET_KX_GET_DEVICECFG, 0, &device, sizeof(device), &returned) != 0 &&
                     returned == sizeof(device);
        if (deviceRead)
        {
            const bool got = NET_KX_GetDVRConfig(userId, NET_KX_GET_IPPARACFG_V40, 0, ipConfig.get(), sizeof(*ipConfig),
                                                 &returned) != 0;
            ipRead = got && returned == sizeof(*ipConfig);
            ipError = got ? uint32_t(NET_KX_NETWORK_ERRORDATA) : NET_KX_GetLastError();
        }
    });
    if (!deviceRead)
    {
        return false;
    }
    if (!ipRead)
    {
        *ipConfig = NET_KX_IPPARACFG_V40();
    }
    ShowConfig(device, *ipConfig);
    // An unread channel list is never written back: saving it would clear the device's channels.
    m_form.m_pBtnAddChannels->setEnabled(ipRead);
    if (!ipRead)
    {
        // The dialog opens with the device's status; its empty channel list is told, with the reason.
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            const uint64_t code = SdkError(ipError);
            facade->ShowLastErrorInfo(static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu),
                                      m_form.m_pLabelName->text(), tr("Reading the IP channels failed!"),
                                      parentWidget());
        }
    }
    return true;
}

void CNVRConfig::ShowConfig(const NET_KX_DEVICECFG& device, const NET_KX_IPPARACFG_V40& ipConfig)
{
    *m_pIPConfig = ipConfig;
    m_bChanged = false;
    auto text = [](const uint8_t* field, size_t size) {
        return qKestrel::ConvertToUnicode(reinterpret_cast<const char*>(field), size, true);
    };
    m_form.m_pLabelName->setText(text(device.sDVRName, sizeof(device.sDVRName)));
    m_form.m_pLabelSerial->setText(text(device.sSerialNumber, sizeof(device.sSerialNumber)));
    m_form.m_pLabelVersion->setText(
        QStringLiteral("V%1.%2").arg(device.dwSoftwareVersion >> 16).arg(device.dwSoftwareVersion & 0xFFFF));
    m_form.m_pLabelType->setText(KestrelNvr::DeviceTypeText(device.byDVRType));
    m_form.m_pLabelAnalog->setText(QString::number(device.byChanNum));
    m_form.m_pLabelIPChannels->setText(QString::number(KestrelNvr::SlotCount(ipConfig)));
    m_form.m_pLabelStartDChan->setText(QString::number(ipConfig.dwStartDChan));
    m_form.m_pLabelDisks->setText(QString::number(device.byDiskNum));
    m_form.m_pLabelAlarmIn->setText(QString::number(device.byAlarmInPortNum));
    m_form.m_pLabelAlarmOut->setText(QString::number(device.byAlarmOutPortNum));
    FillChannelList();
    m_form.m_pTabWidget->setCurrentIndex(PAGE_STATUS);
}

void CNVRConfig::FillChannelList()
{
    const std::vector<int> used = KestrelNvr::UsedSlots(*m_pIPConfig);
    m_listSlots = QList<int>(used.begin(), used.end());
    m_form.m_pLabelUsed->setText(QString::number(m_listSlots.size()));
    CTableView* table = m_form.m_pTableChannels;
    table->Clear();
    for (int slot : m_listSlots)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, tr("IP Channel %1").arg(KestrelNvr::SlotChannelNo(*m_pIPConfig, slot)));
        table->SetText(row, 1, KestrelNvr::SlotSourceText(*m_pIPConfig, slot));
        table->SetText(row, 2, QString::number(KestrelNvr::SlotDeviceChannel(*m_pIPConfig, slot)));
    }
    if (!m_listSlots.isEmpty())
    {
        table->setCurrentIndex(table->model()->index(0, 0));
    }
    m_form.m_pBtnChannelInfo->setEnabled(!m_listSlots.isEmpty());
    FillRecordChannels();
}

void CNVRConfig::FillRecordChannels()
{
    const QVariant chosen = m_form.m_pComboChannel->currentData();
    m_form.m_pComboChannel->clear();
    for (int slot : m_listSlots)
    {
        const int channel = KestrelNvr::SlotChannelNo(*m_pIPConfig, slot);
        const QString name = tr("IP Channel %1").arg(channel);
        m_form.m_pComboChannel->AddItem(name, name, channel);
    }
    const int again = m_form.m_pComboChannel->findData(chosen);
    if (again >= 0)
    {
        m_form.m_pComboChannel->setCurrentIndex(again);
    }
    m_form.m_pBtnSearch->setEnabled(m_form.m_pComboChannel->count() > 0 && !IsSearching());
}

void CNVRConfig::OnAddChannels()
{
    CNVRChannel picker(this);
    picker.SetIPParaCfg(*m_pIPConfig);
    picker.SetUsedChannelNum(m_listSlots.size());
    picker.SetTitle(tr("Add Channels"));
    picker.ShowChannel();
    if (picker.exec() != QDialog::Accepted)
    {
        return;
    }
    *m_pIPConfig = picker.GetIPParaCfg();
    if (!picker.GetFilledSlots().isEmpty())
    {
        m_bChanged = true;
    }
    FillChannelList();
}

QStringList CNVRConfig::GroupsOfSlot(int slot) const
{
    QStringList names;
    CGroupModel* model = SharedGroupModel();
    if (model == nullptr)
    {
        return names;
    }
    for (int row = 0; row < model->GroupCount(); ++row)
    {
        for (const Kestrel::CHandle<Kestrel::CStream>& stream : model->GetStreams(row))
        {
            KestrelNvr::tagPickCamera camera;
            if (KestrelNvr::ReadPickCamera(stream, &camera) && KestrelNvr::SlotRecords(*m_pIPConfig, slot, camera))
            {
                names << model->index(row, 0).data(Qt::DisplayRole).toString();
                break;
            }
        }
    }
    return names;
}

void CNVRConfig::OnChannelInfo()
{
    const int row = m_form.m_pTableChannels->currentIndex().row();
    if (row < 0 || row >= m_listSlots.size())
    {
        return;
    }
    const QStringList groups = GroupsOfSlot(m_listSlots.at(row));
    CNVRChannelInfoWidget info(this);
    info.m_label->setText(
        groups.isEmpty() ? tr("No group holds the camera of this channel.")
                         : tr("Groups holding the camera of this channel: %1").arg(groups.join(QStringLiteral(", "))));
    info.exec();
}

void CNVRConfig::OnSave()
{
    if (IsSaving())
    {
        return;
    }
    if (!m_bChanged)
    {
        accept();
        return;
    }
    GetConfirmBtn()->setEnabled(false);
    const int32_t userId = static_cast<int32_t>(m_lUserID);
    auto block = std::make_shared<NET_KX_IPPARACFG_V40>(*m_pIPConfig);
    m_saving = std::thread([this, userId, block] {
        const bool ok = NET_KX_SetDVRConfig(userId, NET_KX_SET_IPPARACFG_V40, 0, block.get(), sizeof(*block)) != 0;
        const uint32_t error = ok ? 0 : NET_KX_GetLastError();
        QMetaObject::invokeMethod(
            this, [this, ok, error] { SaveFinished(ok, error); }, Qt::QueuedConnection);
    });
}

void CNVRConfig::SaveFinished(bool ok, uint32_t error)
{
    JoinIfDone(m_saving);
    GetConfirmBtn()->setEnabled(true);
    if (ok)
    {
        m_bChanged = false;
        accept();
        return;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        const uint64_t code = SdkError(error);
        facade->ShowLastErrorInfo(static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu),
                                  m_form.m_pLabelName->text(), tr("Saving the IP channels failed!"), this);
    }
}

void CNVRConfig::OnSearchFiles()
{
    if (IsSearching() || m_form.m_pComboChannel->currentIndex() < 0)
    {
        return;
    }
    m_nSearchChannel = m_form.m_pComboChannel->currentData().toInt();
    m_form.m_pBtnSearch->setEnabled(false);
    m_form.m_pTableFiles->Clear();
    m_vecFiles.clear();
    NET_KX_FILECOND condition{};
    condition.lChannel = m_nSearchChannel;
    condition.dwFileType = 0xFF;
    condition.dwIsLocked = 0xFF;
    const QDate day = m_form.m_pDateEdit->date();
    condition.struStartTime = DayTime(day, 0, 0, 0);
    condition.struStopTime = DayTime(day, 23, 59, 59);
    const int32_t userId = static_cast<int32_t>(m_lUserID);
    m_searching = std::thread([this, userId, condition] {
        NET_KX_FILECOND request = condition;
        std::vector<NET_KX_FINDDATA_V30> files;
        bool ok = false;
        uint32_t error = 0;
        const int32_t find = NET_KX_FindFile_V30(userId, &request);
        if (find < 0)
        {
            error = NET_KX_GetLastError();
        }
        else
        {
            const auto deadline = std::chrono::steady_clock::now() + kSearchDeadline;
            for (;;)
            {
                NET_KX_FINDDATA_V30 data{};
                const int32_t result = NET_KX_FindNextFile_V30(find, &data);
                if (result == NET_KX_FIND_ITEM)
                {
                    files.push_back(data);
                    continue;
                }
                if (result == NET_KX_FIND_BUSY && std::chrono::steady_clock::now() < deadline)
                {
                    std::this_thread::sleep_for(kSearchPoll);
                    continue;
                }
                ok = result == NET_KX_FIND_NOMORE;
                error =
                    ok ? 0
                       : (result == NET_KX_FIND_BUSY ? uint32_t(NET_KX_NETWORK_RECV_TIMEOUT) : NET_KX_GetLastError());
                break;
            }
            NET_KX_FindClose_V30(find);
        }
        QMetaObject::invokeMethod(
            this, [this, ok, error, files] { SearchFinished(ok, error, files); }, Qt::QueuedConnection);
    });
}

void CNVRConfig::SearchFinished(bool ok, uint32_t error, const std::vector<NET_KX_FINDDATA_V30>& files)
{
    JoinIfDone(m_searching);
    m_form.m_pBtnSearch->setEnabled(m_form.m_pComboChannel->count() > 0);
    m_vecFiles = files;
    CTableView* table = m_form.m_pTableFiles;
    for (const NET_KX_FINDDATA_V30& file : m_vecFiles)
    {
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0,
                       QString::fromLatin1(KestrelNvr::FieldText(file.sFileName, sizeof(file.sFileName)).c_str()));
        table->SetText(row, 1, TimeText(file.struStartTime));
        table->SetText(row, 2, TimeText(file.struStopTime));
        table->SetText(row, 3, tr("%1 MB").arg(double(file.dwFileSize) / (1024.0 * 1024.0), 0, 'f', 1));
    }
    if (!ok)
    {
        if (CBusinessInterfaceMgr* facade = Facade())
        {
            const uint64_t code = SdkError(error);
            facade->ShowLastErrorInfo(static_cast<unsigned>(code >> 32), static_cast<unsigned>(code & 0xFFFFFFFFu),
                                      m_form.m_pLabelName->text(), tr("Searching record files failed!"), this);
        }
    }
    emit SignalSearchFinished(ok);
}

void CNVRConfig::OnFileClicked(const QModelIndex& index)
{
    const int row = index.row();
    if (row < 0 || row >= static_cast<int>(m_vecFiles.size()))
    {
        return;
    }
    if (m_pPlayWnd == nullptr)
    {
        m_pPlayWnd = new CRemotePlayWnd(this);
    }
    // In front of this dialog, which is modal and active, also when the player was open already.
    m_pPlayWnd->show();
    m_pPlayWnd->BringToFront();
    m_pPlayWnd->OnStopPlay();
    // The player's title names the NVR and the channel the files were searched on.
    const QString camera = m_form.m_pLabelName->text() + QLatin1Char(' ') + tr("IP Channel %1").arg(m_nSearchChannel);
    m_pPlayWnd->SetParams(static_cast<int>(m_lUserID), qKestrel::ConvertFromUnicodeQString(camera, false),
                          CRemotePlayWnd::kNoKey, CRemotePlayWnd::kNoKey, static_cast<unsigned>(m_nSearchChannel));
    m_pPlayWnd->SetPlaybackFile(m_vecFiles.at(static_cast<size_t>(row)));
    m_pPlayWnd->OnStartPlay();
}

namespace KestrelNvr {
void OpenNvrConfig(QWidget* parent, long loginId)
{
    CNVRConfig dialog(parent);
    dialog.SetTitle(QCoreApplication::translate("CNVRConfig", "NVR Parameters"));
    dialog.m_lUserID = loginId;
    if (dialog.ShowDeviceInfo())
    {
        dialog.exec();
        return;
    }
    if (CBusinessInterfaceMgr* facade = Facade())
    {
        facade->ShowInfoAtRightBottomANDAddEvent(QCoreApplication::translate("CNVRConfig", "Login failed!"), parent);
    }
}
}  // namespace KestrelNvr
