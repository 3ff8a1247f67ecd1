#include "ImportStream.h"

#include <QShowEvent>

#include "Channel.h"
#include "DeviceMgr.h"
#include "DeviceModel.h"
#include "FittedCaption.h"
#include "GroupMgr.h"
#include "GroupModel.h"
#include "ImportComboBoxModel.h"
#include "ScreenSupport.h"
#include "ModelManager.h"
#include "OperationLogRow.h"
#include "RemoteConfigMgr.h"
#include "Singleton.h"
#include "StreamLookup.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"

using Kestrel::CChannel;
using Kestrel::CDevice;
using Kestrel::CGroup;
using Kestrel::CHandle;
using Kestrel::CHandleException;
using Kestrel::CStream;
using Kestrel::ImportRefusal;
using Kestrel::tagDeviceImportResult;
using Kestrel::tagImportLimits;
using Kestrel::tagImportResult;

namespace {

Kestrel::CDeviceMgr* Devices()
{
    return Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance();
}

Kestrel::CGroupMgr* GroupManager()
{
    return Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance();
}

CGroupModel* SharedGroupModel()
{
    return qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}

DeviceModel* SharedDeviceModel()
{
    return qobject_cast<DeviceModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
}

std::vector<CHandle<CChannel>> EnabledChannels(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CChannel>> channels;
    device->GetEnableChannels(channels);
    return channels;
}

CImportStream::DeviceDialogRunner& DeviceDialog()
{
    static CImportStream::DeviceDialogRunner s_runner;
    return s_runner;
}

QString ThreeStateStyle(const QString& name)
{
    const QString base = QStringLiteral(":/images/Import/") + name;
    return QStringLiteral(
               "QPushButton{border-width:4px;border-image:url(%1.png) 4 4 4 4;}"
               "QPushButton:hover,QPushButton:focus{border-image:url(%1_hover.png) 4 4 4 4;}"
               "QPushButton:pressed{border-image:url(%1_down.png) 4 4 4 4;}")
        .arg(base);
}
}  // namespace

void CImportStream::SetDeviceDialogRunner(DeviceDialogRunner runner)
{
    DeviceDialog() = std::move(runner);
}

CImportStream::CImportStream(QWidget* parent) : CBaseFrame(parent)
{
    m_form.setupUi(this);
    m_form.m_pDeviceTree->SetModel(SharedDeviceModel());
    m_pComboModel = new CImportComboBoxModel();
    m_pComboModel->setParent(this);
    m_pComboModel->LoadDeviceModel(SharedDeviceModel());
    m_form.m_pComboBoxDevice->setModel(m_pComboModel);
    m_form.m_pImportGroupWidget->SetViewDragEnable(true);

    connect(m_form.m_pAddDeviceBtn, &QPushButton::clicked, this, &CImportStream::OnAddDeviceBtnClicked);
    connect(m_form.m_pComboBoxDevice, &QComboBox::currentIndexChanged, this, &CImportStream::comboxChangeDev);
    connect(m_form.m_pImportSelectBtn, &QPushButton::clicked, this, &CImportStream::OnImportSelectBtnClicked);
    connect(m_form.m_pImportAllBtn, &QPushButton::clicked, this, &CImportStream::OnImportAllBtnClicked);
    connect(m_form.m_pBtnExpand, &QPushButton::clicked, this, &CImportStream::OnExpandAll);
    connect(m_form.m_pBtnFold, &QPushButton::clicked, this, &CImportStream::OnFoldAll);
    CImportDevTree* tree = m_form.m_pDeviceTree;
    connect(tree, &CImportDevTree::SignalDeviceTreeModify, this, &CImportStream::OnDeviceTreeModify);
    connect(tree, &CImportDevTree::SignalDeviceTreeRemove, this, &CImportStream::OnDeviceTreeRemove);
    connect(tree, &CImportDevTree::SignalDeviceTreeFresh, this, &CImportStream::OnDeviceTreeFresh);
    connect(tree, &CImportDevTree::SignalDeviceTreeImport, this, &CImportStream::OnDeviceTreeImportToGroup);
    connect(tree, &CImportDevTree::SignalDeviceTreeConfig, this, &CImportStream::OnDeviceTreeRemoteConfig);
    connect(this, &CImportStream::SignalImportOneSucceed, tree, &CImportDevTree::SignalMoveToNextChannel);

    for (CPushButton* button : {m_form.m_pBtnExpand, m_form.m_pBtnFold})
    {
        button->setMaximumSize(22, 22);
    }
    m_form.m_pBtnExpand->setStyleSheet(ThreeStateStyle(QStringLiteral("Expand")));
    m_form.m_pBtnFold->setStyleSheet(ThreeStateStyle(QStringLiteral("Fold")));
    m_form.m_pBtnExpand->setToolTip(tr("All Expand"));
    m_form.m_pBtnFold->setToolTip(tr("All Shrink"));
    setStyleSheet(QStringLiteral("CImportStream{border-image:url(:/images/public/background_gray.png);}"));
    setAutoFillBackground(true);
    m_form.m_pComboBoxDevice->setFocus();
    setFocusPolicy(Qt::StrongFocus);
    // The device and import buttons keep their given widths.
    qKestrel::KeepFixedCaptionsFitted(this);
    OnUpdate();
}

CImportStream::~CImportStream()
{
    m_form.m_pDeviceTree->StopAll();
}

void CImportStream::OnUpdate()
{
    const bool groups = ScreenSupport::HasRight(ScreenSupport::kRightGroupManagement);
    m_form.m_pImportSelectBtn->setEnabled(groups);
    m_form.m_pImportAllBtn->setEnabled(groups);
    m_form.m_pImportGroupWidget->OnUpdate(groups);
    m_form.m_pAddDeviceBtn->setEnabled(ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement));
    m_form.m_pDeviceTree->UpdateStatus();
}

void CImportStream::OnClose()
{
    m_form.m_pDeviceTree->StopAll();
}

void CImportStream::showEvent(QShowEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    CBaseFrame::showEvent(event);
}

void CImportStream::comboxChangeDev(int index)
{
    m_form.m_pDeviceTree->ShowDeviceAllOrOnlyOne(index - 1);
}

void CImportStream::OnExpandAll()
{
    m_form.m_pDeviceTree->SetPicListFolded(false);
}

void CImportStream::OnFoldAll()
{
    m_form.m_pDeviceTree->SetPicListFolded(true);
}

void CImportStream::ResetRun()
{
    m_listFailedChannels.clear();
    m_nExistChannels = 0;
}

void CImportStream::AddFailed(const CHandle<CChannel>& channel)
{
    const CHandle<CDevice> device = Devices()->FindDevice(channel);
    QString deviceName;
    try
    {
        if (!device.IsEmpty())
        {
            deviceName = qKestrel::ConvertToUnicode(device->GetDeviceData().Name, false);
        }
        m_listFailedChannels << deviceName + QStringLiteral(": ") +
                                    qKestrel::ConvertToUnicode(channel->GetName().c_str(), false);
    }
    catch (const CHandleException&)
    {
    }
}

void CImportStream::TakeResult(const CHandle<CGroup>& group, const tagImportResult& result)
{
    for (const CHandle<CStream>& stream : result.imported)
    {
        LogImported(group, stream);
    }
    m_nExistChannels += static_cast<int>(result.present.size());
    for (const auto& refused : result.refused)
    {
        AddFailed(refused.first);
    }
}

void CImportStream::LogImported(const CHandle<CGroup>& group, const CHandle<CStream>& stream)
{
    ScreenSupport::WriteLog(BusinessLog::kImportCameraLog, ScreenSupport::kNoKey, group->GetLSH(), stream->GetLSH(),
                            tr("Import Camera"));
}

void CImportStream::LogDevice(int type, unsigned lsh, const QString& text)
{
    ScreenSupport::WriteLog(type, lsh, ScreenSupport::kNoKey, ScreenSupport::kNoKey, text);
}

void CImportStream::ShowSummary(ImportRefusal limit, int considered, const QString& allPresentText)
{
    if (m_listFailedChannels.isEmpty())
    {
        ScreenSupport::Notice(m_nExistChannels == considered ? allPresentText : tr("Import succeed!"), this);
        return;
    }
    ScreenSupport::NoticeWithEvent(ScreenSupport::ImportFailureText(limit, m_listFailedChannels), this);
}

void CImportStream::ImportDeviceToGroup(CHandle<CDevice> device)
{
    if (device.IsEmpty())
    {
        return;
    }
    try
    {
        if (!device->Login())
        {
            ScreenSupport::NoticeWithEvent(
                tr("Import failed!") + QLatin1Char(' ') + tr("Failed to connect to the device."), this);
            return;
        }
        CImportGroupWidget* groups = m_form.m_pImportGroupWidget;
        const auto beforeImport = [this, groups](const CHandle<CGroup>& chosen, bool created) {
            CHandle<CGroup> group = chosen;
            if (created && !groups->TakeCreatedGroup(group))
            {
                return false;
            }
            if (g_IsGroupCyclePreview(group) &&
                !CWarningDlg::CheckMessageInfo(tr("Information"),
                                               tr("This Group is cycle previewing. Are you sure to stop?"), this))
            {
                return false;
            }
            ResetRun();
            return true;
        };
        const tagDeviceImportResult imported =
            GroupManager()->ImportDevice(device, {}, tagImportLimits(), beforeImport);
        if (imported.group.IsEmpty())
        {
            groups->TellCreateRefusal(imported.groupRefusal);
            return;
        }
        const tagImportResult& result = imported.channels;
        const size_t channels = result.imported.size() + result.present.size() + result.refused.size();
        if (result.stopped || channels == 0)
        {
            return;
        }
        TakeResult(imported.group, result);
        ShowSummary(result.limit, static_cast<int>(channels),
                    tr("All channel(s) of this device are already existed in the group."));
        if (m_listFailedChannels.isEmpty())
        {
            if (CGroupModel* model = SharedGroupModel())
            {
                groups->SetCurrentGroupViewIndex(model->GetGroupIndex(imported.group));
            }
        }
    }
    catch (const CHandleException&)
    {
    }
}

bool CImportStream::TargetFromTree(QPersistentModelIndex& current)
{
    current = m_form.m_pImportGroupWidget->CurrentGroupViewIndex();
    if (!current.isValid())
    {
        ScreenSupport::Notice(tr("Please select a group."), this);
        return false;
    }
    const QList<QModelIndex> selected = m_form.m_pImportGroupWidget->SelectedIndexes();
    if (selected.size() > 1 && !selected.first().parent().isValid())
    {
        ScreenSupport::Notice(tr("Please select a single group."), this);
        return false;
    }
    return true;
}

void CImportStream::OnImportSelectBtnClicked()
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightGroupManagement))
    {
        ScreenSupport::Notice(tr("No add group privilege."), this);
        return;
    }
    QPersistentModelIndex current;
    CGroupModel* model = SharedGroupModel();
    if (model == nullptr || !TargetFromTree(current))
    {
        return;
    }
    const bool insert = current.parent().isValid();
    const int cameraRow = insert ? current.row() : -1;
    const CHandle<CGroup> group = model->GetGroup(insert ? current.parent().row() : current.row());
    if (group.IsEmpty())
    {
        return;
    }
    ResetRun();
    QList<CHandle<CChannel>> selected;
    if (!m_form.m_pDeviceTree->GetSelPicHChannel(&selected))
    {
        return;
    }
    if (selected.isEmpty())
    {
        ScreenSupport::Notice(tr("Please select camera."), this);
        return;
    }
    const std::vector<CHandle<CChannel>> channels(selected.begin(), selected.end());
    try
    {
        CHandle<CGroup> cycling = group;
        const tagImportResult result = GroupManager()->ImportChannels(
            group, channels, insert ? static_cast<unsigned long>(cameraRow + 1) : static_cast<unsigned long>(-1),
            [this, &cycling] {
                return !g_IsGroupCyclePreview(cycling) ||
                       CWarningDlg::CheckMessageInfo(
                           tr("Information"),
                           tr("Some camera under this group is being previewed. Are you sure to stop?"), this);
            });
        if (result.considered > 0)
        {
            m_form.m_pImportGroupWidget->SetExpanded(current, true);
        }
        TakeResult(group, result);
        if (!result.imported.empty())
        {
            m_form.m_pImportGroupWidget->SetCurrentGroupViewIndex(model->GetStreamIndex(result.imported.back()));
        }
        if (result.stopped)
        {
            return;
        }
        if (m_listFailedChannels.isEmpty() && channels.size() == 1)
        {
            emit SignalImportOneSucceed();
        }
        ShowSummary(result.limit, static_cast<int>(channels.size()),
                    tr("The selected channel(s) are already existed in the group."));
    }
    catch (const CHandleException&)
    {
    }
}

void CImportStream::OnImportAllBtnClicked()
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightGroupManagement))
    {
        ScreenSupport::Notice(tr("No add group privilege."), this);
        return;
    }
    QPersistentModelIndex current;
    CGroupModel* model = SharedGroupModel();
    if (model == nullptr || !TargetFromTree(current))
    {
        return;
    }
    if (current.parent().isValid())
    {
        current = current.parent();
    }
    CHandle<CGroup> group = model->GetGroup(current.row());
    if (group.IsEmpty())
    {
        return;
    }
    try
    {
        if (g_IsGroupCyclePreview(group) &&
            !CWarningDlg::CheckMessageInfo(tr("Information"),
                                           tr("This Group is cycle previewing. Are you sure to stop?"), this))
        {
            return;
        }
        ResetRun();
        std::vector<CHandle<CChannel>> channels;
        const int row = m_form.m_pComboBoxDevice->currentIndex();
        std::vector<CHandle<CDevice>> devices;
        if (row < 1)
        {
            Devices()->GetAllDevices(devices);
        }
        else
        {
            devices.push_back(Devices()->GetDevice(static_cast<uint32_t>(row - 1)));
        }
        for (const CHandle<CDevice>& device : devices)
        {
            if (!device.IsEmpty())
            {
                const std::vector<CHandle<CChannel>> enabled = EnabledChannels(device);
                channels.insert(channels.end(), enabled.begin(), enabled.end());
            }
        }
        const tagImportResult result = GroupManager()->ImportChannels(group, channels);
        TakeResult(group, result);
        m_form.m_pImportGroupWidget->SetExpanded(current, true);
        ShowSummary(result.limit, static_cast<int>(channels.size()),
                    tr("The selected channel(s) are already existed in the group."));
    }
    catch (const CHandleException&)
    {
    }
}

void CImportStream::OnAddDeviceBtnClicked()
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No add device privilege."), this);
        return;
    }
    std::vector<CHandle<CDevice>> devices;
    Devices()->GetAllDevices(devices);
    if (devices.size() >= static_cast<size_t>(Kestrel::tagDeviceLimits::kDevices))
    {
        ScreenSupport::Notice(tr("Devices number already achieved maximum."), this);
        return;
    }
    const DeviceDialogRunner& run = DeviceDialog();
    if (!run)
    {
        return;
    }
    const DeviceDialogResult result = run(this, CHandle<CDevice>(), tr("Add DVR"), tr("Add"));
    if (!result.accepted || result.batch)
    {
        return;
    }
    // No key after the cloud account's devices were added: the batch worker logged and imported each
    // of them itself, and the page's entry names no device.
    const unsigned lsh = result.lsh;
    LogDevice(BusinessLog::kAddDeviceLog, lsh != 0 ? lsh : ScreenSupport::kNoKey, tr("Add Device"));
    if (lsh != 0 && result.importToGroup)
    {
        ImportDeviceToGroup(Devices()->FindDevice(lsh));
    }
}

void CImportStream::OnDeviceTreeModify(unsigned int lsh)
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No modify device privilege."), this);
        return;
    }
    const CHandle<CDevice> device = Devices()->FindDevice(lsh);
    const DeviceDialogRunner& run = DeviceDialog();
    if (device.IsEmpty() || !run)
    {
        return;
    }
    if (run(this, device, tr("Connection Settings"), tr("Modify")).accepted)
    {
        LogDevice(BusinessLog::kModifyDeviceLog, lsh, tr("Modify Device"));
    }
}

void CImportStream::OnDeviceTreeRemove(unsigned int lsh)
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceManagement))
    {
        ScreenSupport::Notice(tr("No remove device privilege."), this);
        return;
    }
    const CHandle<CDevice> device = Devices()->FindDevice(lsh);
    DeviceModel* model = SharedDeviceModel();
    if (device.IsEmpty() || model == nullptr)
    {
        return;
    }
    const QString question =
        Kestrel::CWorkStateMgr::Instance()->IsDeviceWork(lsh)
            ? tr("There is some channel at preview or playback in this device. Are you sure to delete?")
            : tr("Are you sure you want to delete selected device?");
    if (!CWarningDlg::CheckMessageInfo(tr("Information"), question, this))
    {
        return;
    }
    if (model->RemoveDevice(model->GetDeviceRowIndex(device)))
    {
        LogDevice(BusinessLog::kRemoveDeviceLog, lsh, tr("Remove Device"));
    }
}

void CImportStream::OnDeviceTreeFresh(unsigned int lsh)
{
    const CHandle<CDevice> device = Devices()->FindDevice(lsh);
    if (device.IsEmpty())
    {
        ClearAllChannelsPics();
    }
    else
    {
        ClearDeviceChannelPics(device);
    }
    m_form.m_pDeviceTree->UpdateOneDevice(device);
}

void CImportStream::OnDeviceTreeImportToGroup(unsigned int lsh)
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightGroupManagement))
    {
        ScreenSupport::Notice(tr("No add group privilege."), this);
        return;
    }
    ImportDeviceToGroup(Devices()->FindDevice(lsh));
}

void CImportStream::OnDeviceTreeRemoteConfig(unsigned int lsh)
{
    if (!ScreenSupport::HasRight(ScreenSupport::kRightDeviceConfig, lsh))
    {
        ScreenSupport::Notice(tr("No remote config privilege."), this);
        return;
    }
    const CHandle<CDevice> device = Devices()->FindDevice(lsh);
    if (device.IsEmpty())
    {
        return;
    }
    try
    {
        if (!device->IsLogin())
        {
            device->Login();
        }
        const int32_t loginId = device->GetUserID();
        if (loginId < 0)
        {
            ScreenSupport::NoticeWithEvent(tr("Login failed!"), this);
            return;
        }
        Kestrel::CRemoteConfigMgr* config = Kestrel::CSingleton<Kestrel::CRemoteConfigMgr>::Instance();
        const Kestrel::CSystemCfg* settings = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
        config->SetDefaultPath(settings != nullptr ? settings->GetDeviceConfigFile() : std::string());
        // The panel is owned by the top level: a native window of the page itself would be a raster
        // child inside a window that may compose with OpenGL.
        if (config->ShowEncodeDeviceRemoteConfig(loginId, device->GetDeviceData().UserName,
                                                 static_cast<uint64_t>(window()->winId()), this))
        {
            LogDevice(BusinessLog::kRemoteSettingLog, lsh, tr("Remote setting"));
        }
    }
    catch (const CHandleException&)
    {
    }
}

void RegisterImportStreamPage()
{
    CViewStoregeManager::SetPageMaker(CImportStream::kPageType, [] { return new CImportStream(nullptr); });
}
