#include "NVRChannel.h"

#include <QGridLayout>

#include "BusinessInterfaceMgr.h"
#include "Channel.h"
#include "ComboModels.h"
#include "GroupModel.h"
#include "ItemType.h"
#include "ModelManager.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "TableView.h"
#include "TextConvert.h"

namespace KestrelNvr {
namespace {
std::string Field(const char* field, size_t size)
{
    return FieldText(field, size);
}
}  // namespace

bool ReadPickCamera(const Kestrel::CHandle<Kestrel::CStream>& stream, tagPickCamera* camera)
{
    try
    {
        const Kestrel::tagStreamData data = stream->GetStreamData();
        const Kestrel::CHandle<Kestrel::CChannel>& channel = stream->GetChannel();
        const Kestrel::tagDeviceData device = channel->GetHostDeviceData();
        *camera = tagPickCamera();
        camera->deviceName = qKestrel::ConvertFromUnicodeByteArray(
            qKestrel::ConvertToUnicode(device.Name, sizeof(device.Name), false), false);
        camera->address = Field(device.Address, sizeof(device.Address));
        camera->userName = Field(device.UserName, sizeof(device.UserName));
        camera->password = Field(device.UserPwd, sizeof(device.UserPwd));
        camera->port = device.Port;
        camera->serial = Field(device.Identifier, sizeof(device.Identifier));
        camera->ipServerAddr = Field(device.IPServerAddr, sizeof(device.IPServerAddr));
        camera->loginType = static_cast<int>(device.LoginType);
        camera->channelNo = channel->GetChannelNo();
        camera->channelKind = channel->GetChannelType();
        camera->streamType = static_cast<int>(data.StreamType);
        camera->transProtocol = static_cast<int>(data.Protocol);
        camera->relayed = data.SMSLSH != static_cast<uint32_t>(-1);
        if (camera->relayed)
        {
            const Kestrel::CHandle<Kestrel::CSMS> server =
                Kestrel::CSingleton<Kestrel::CSMSMgr>::Instance()->FindSMS(data.SMSLSH);
            if (!server.IsEmpty())
            {
                const Kestrel::tagSMSData sms = server->GetSMSData();
                camera->serverFound = true;
                camera->serverAddress = Field(sms.Address, sizeof(sms.Address));
                camera->serverPort = sms.Port;
                camera->serverProtocol = static_cast<int>(sms.Protocol);
            }
        }
        return true;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
}
}  // namespace KestrelNvr

namespace {
CGroupModel* SharedGroupModel()
{
    return qobject_cast<CGroupModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_GROUP));
}
}  // namespace

CNVRChannel::CNVRChannel(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true), m_pConfig(new NET_KX_IPPARACFG_V40())
{
    SetUpForm(m_form);
    setFixedSize(400, 430);
    SetShowCloseBtn(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(SlotSettings()));
    m_pGroupComboModel = new GroupComboModel(false);
    m_pGroupComboModel->setParent(this);
    m_pGroupComboModel->LoadGroupModel(SharedGroupModel());
    m_form.m_pcombGroup->setModel(m_pGroupComboModel);
    connect(m_form.m_pcombGroup, &QComboBox::currentIndexChanged, this, &CNVRChannel::GroupComboSelected);
    m_form.m_ptableWidgetStream->SetHeaderLabels({tr("All")});
    m_form.m_ptableWidgetStream->SetHeaderCheckState(0, false);
}

CNVRChannel::~CNVRChannel() = default;

void CNVRChannel::ShowChannel()
{
    m_nCurGroupRow = m_form.m_pcombGroup->currentIndex();
    CGroupModel* model = SharedGroupModel();
    if (model == nullptr)
    {
        return;
    }
    QModelIndex group = model->index(m_nCurGroupRow, 0);
    AddCamerasToTable(model, group);
}

void CNVRChannel::GroupComboSelected(int /*index*/)
{
    ShowChannel();
}

void CNVRChannel::AddCamerasToTable(QAbstractItemModel* groupModel, QModelIndex& groupIndex)
{
    auto* model = qobject_cast<CGroupModel*>(groupModel);
    CTableView* table = m_form.m_ptableWidgetStream;
    table->Clear();
    if (model == nullptr || !groupIndex.isValid())
    {
        return;
    }
    for (int i = 0; i < model->rowCount(groupIndex); ++i)
    {
        const QModelIndex child = model->index(i, 0, groupIndex);
        if (!child.isValid())
        {
            break;
        }
        if (child.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_STREAM)
        {
            continue;
        }
        KestrelNvr::tagPickCamera camera;
        if (!KestrelNvr::ReadPickCamera(model->GetStream(m_nCurGroupRow, i), &camera) ||
            !KestrelNvr::IsOffered(*m_pConfig, camera))
        {
            continue;
        }
        const int row = table->AddBottomLevelItem();
        table->SetText(row, 0, child.data(Qt::DisplayRole).toString());
        table->SetCheckState(row, 0, false);
        table->SetUserDefineData(row, 0, i, Qt::UserRole);
    }
}

QList<int> CNVRChannel::GetSelectedCameraRows() const
{
    QList<int> rows;
    const CTableView* table = m_form.m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        if (table->GetUserDefineData(row, 0, Qt::CheckStateRole).toInt() == Qt::Checked)
        {
            rows << table->GetUserDefineData(row, 0, Qt::UserRole).toInt();
        }
    }
    return rows;
}

void CNVRChannel::OnBtnSelectAllClick()
{
    CTableView* table = m_form.m_ptableWidgetStream;
    for (int row = 0; row < table->GetRowCount(); ++row)
    {
        table->SetCheckState(row, 0, true);
    }
}

void CNVRChannel::SlotSettings()
{
    CGroupModel* model = SharedGroupModel();
    std::vector<KestrelNvr::tagPickCamera> cameras;
    for (int row : GetSelectedCameraRows())
    {
        KestrelNvr::tagPickCamera camera;
        if (model != nullptr && KestrelNvr::ReadPickCamera(model->GetStream(m_nCurGroupRow, row), &camera))
        {
            cameras.push_back(camera);
        }
    }
    if (KestrelNvr::TooManyChecked(*m_pConfig, cameras))
    {
        if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
        {
            facade->ShowInformationAtScreenRightBottom(tr("Digital Channels number already achieved maximum."), this);
        }
        return;
    }
    m_listSlots.clear();
    for (const KestrelNvr::tagPickCamera& camera : cameras)
    {
        int slot = -1;
        if (KestrelNvr::WriteCamera(*m_pConfig, camera, &slot) == KestrelNvr::WriteOutcome::Written)
        {
            m_listSlots << slot;
        }
    }
    accept();
}

CNVRChannelInfoWidget::CNVRChannelInfoWidget(QWidget* parent) : CBaseDialog(parent, true, true, true, false, true)
{
    SetTitle(tr("Channel Information"));
    SetShowCloseBtn(true);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setMinimumWidth(40);
    m_label->setWordWrap(true);
    SetContentWnd(m_label);
    if (auto* layout = qobject_cast<QGridLayout*>(GetSetUpUiWidget()->layout()))
    {
        layout->setContentsMargins(20, 20, 0, 0);
    }
}

CNVRChannelInfoWidget::~CNVRChannelInfoWidget() = default;
