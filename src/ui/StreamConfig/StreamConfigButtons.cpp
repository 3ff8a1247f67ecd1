// The buttons of the settings view that open other windows: the device's own configuration panel,
// the NVR and stream-media-server pages, the PTZ test panel and the copy dialog.
#include "StreamConfig.h"

#include <QPointer>

#include <algorithm>
#include <cstring>

#include "Channel.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "GroupModel.h"
#include "ModelManager.h"
#include "OperationLogRow.h"
#include "RemoteConfigMgr.h"
#include "Singleton.h"
#include "StreamCfgCopy.h"
#include "SystemCfgMgr.h"

using namespace Kestrel;

namespace {
constexpr size_t kFolderChars = 256;
constexpr size_t kUserNameChars = 64;

CStreamConfig::PtzPanelMaker& PtzPanelMakerSlot()
{
    static CStreamConfig::PtzPanelMaker s_maker;
    return s_maker;
}

CStreamConfig::NvrManageMaker& NvrManageMakerSlot()
{
    static CStreamConfig::NvrManageMaker s_maker;
    return s_maker;
}

CStreamConfig::SmsManageMaker& SmsManageMakerSlot()
{
    static CStreamConfig::SmsManageMaker s_maker;
    return s_maker;
}

// A management page as the content of a modal dialog of its own.
void RunManageDialog(QWidget* parent, const QString& title, QWidget* content, int width, int height)
{
    if (content == nullptr)
    {
        return;
    }
    CBaseDialog dialog(parent, false, false, false, false, true);
    dialog.SetTitle(title);
    dialog.SetShowCloseBtn(true);
    content->setParent(&dialog);
    dialog.SetContentWnd(content);
    dialog.setFixedSize(width, height);
    dialog.exec();
}
}  // namespace

void CStreamConfig::SetPtzPanelMaker(PtzPanelMaker maker)
{
    PtzPanelMakerSlot() = std::move(maker);
}

void CStreamConfig::SetNvrManageMaker(NvrManageMaker maker)
{
    NvrManageMakerSlot() = std::move(maker);
}

void CStreamConfig::SetSmsManageMaker(SmsManageMaker maker)
{
    SmsManageMakerSlot() = std::move(maker);
}

void CStreamConfig::MakePtzPanel()
{
    if (const PtzPanelMaker& make = PtzPanelMakerSlot())
    {
        m_pPtzControlWnd = make(this);
        m_pPtzControlWnd->PanelWidget()->hide();
    }
}

void CStreamConfig::HidePtzPanel()
{
    if (m_pPtzControlWnd != nullptr)
    {
        m_pPtzControlWnd->PanelWidget()->hide();
    }
}

void CStreamConfig::OnBtnDvrCfgClick()
{
    if (GetUserID(m_hCurStream) < 0)
    {
        return;
    }
    CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDeviceByUserID(m_nUserID);
    if (device.IsEmpty())
    {
        return;
    }
    try
    {
        const tagDeviceData data = device->GetDeviceData();
        CRemoteConfigMgr* config = CSingleton<CRemoteConfigMgr>::Instance();
        const CSystemCfg* settings = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
        std::string folder = settings != nullptr ? settings->GetDeviceConfigFile() : std::string();
        folder.resize(std::min(folder.size(), kFolderChars));
        config->SetDefaultPath(folder);
        // The panel is owned by the top level: a native window of the view would be a raster child.
        if (config->ShowEncodeDeviceRemoteConfig(m_nUserID,
                                                 std::string(data.UserName, strnlen(data.UserName, kUserNameChars)),
                                                 static_cast<uint64_t>(window()->winId()), this))
        {
            tagOperationLog row = BusinessLog::NewRow(
                static_cast<enum tagOperationLog::LogType>(BusinessLog::kRemoteSettingLog), tr("Remote setting"));
            row.DeviceLSH = data.LSH;
            BusinessLog::AddRow(row);
        }
    }
    catch (const CHandleException&)
    {
    }
}

void CStreamConfig::OnBtnNVRMgtClick()
{
    const NvrManageMaker& make = NvrManageMakerSlot();
    RunManageDialog(this, tr("NVR Management"), make ? make() : nullptr, kManageDialogWidth, kManageDialogHeight);
}

void CStreamConfig::OnBtnSMSMgtClick()
{
    const SmsManageMaker& make = SmsManageMakerSlot();
    QWidget* page = make ? make(this, [this] { OnSMSConfig(); }) : nullptr;
    RunManageDialog(this, tr("Stream Media Server Management"), page, kManageDialogWidth, kManageDialogHeight);
}

void CStreamConfig::OnSMSConfig()
{
    OnSelectedStreamChanged(m_ui.m_pGroupStreamCmb->GetCurrentIndex());
}

void CStreamConfig::OnBtnPTZTestClick()
{
    if (m_pPtzControlWnd == nullptr)
    {
        return;
    }
    QWidget* panel = m_pPtzControlWnd->PanelWidget();
    panel->resize(kPtzPanelWidth, kPtzPanelHeight);
    panel->move(m_ui.m_pFrameView->mapToGlobal(QPoint(0, kPtzPanelOffset)));
    panel->show();
    ConnectPtzControl(true);
}

void CStreamConfig::ClickedCopytoBtn()
{
    const QObject* button = sender();
    const std::pair<const QObject*, int> kinds[] = {
        {m_ui.m_pbtnQalityCopy, KestrelStreamConfig::CopyQuality},
        {m_ui.m_pbtnScheduleCopy, KestrelStreamConfig::CopySchedule},
        {m_ui.m_pbtnDisplayCopy, KestrelStreamConfig::CopyDisplay},
        {m_ui.m_pbtnPTZCopy, KestrelStreamConfig::CopyPtz},
        {m_ui.m_pbtnConnectionCopy, KestrelStreamConfig::CopyConnection},
    };
    const auto found =
        std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return k.first == button; });
    if (found == std::end(kinds))
    {
        return;
    }
    const int kind = found->second;
    m_copySelection.Withdraw(kind);
    QAbstractItemModel* model = CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP);
    if (model == nullptr)
    {
        return;
    }
    QPointer<StreamCfgCopy> dialog = new StreamCfgCopy(this);
    dialog->SetTitle(tr("Copy to"));
    dialog->AddCamerasToTable(model, model->index(m_nGroupRow, 0), m_nStreamRow, kind);
    const int result = dialog->exec();
    if (dialog.isNull())
    {
        return;
    }
    if (result == QDialog::Accepted)
    {
        const QVector<uint32_t> keys = dialog->GetSelectedCameraKeys();
        m_copySelection.Choose(kind, std::vector<uint32_t>(keys.begin(), keys.end()));
    }
    delete dialog;
}
