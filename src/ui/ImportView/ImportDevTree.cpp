#include "ImportDevTree.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QResizeEvent>
#include <QTimer>

#include "BusinessInterfaceMgr.h"
#include "DevinfoMoreWidget.h"
#include "PicLabelList.h"
#include "PictureGroup.h"
#include "PreviewPlayDlg.h"
#include "Singleton.h"
#include "TextConvert.h"
#include "User.h"
#include "UserMgr.h"

namespace {
constexpr int kPictureInterval = 500;
constexpr int kDeviceConfigRight = 100;
constexpr int kDeviceManagementRight = 300;
constexpr int kGroupManagementRight = 301;

void RowReadFailed(int line)
{
    qDebug("Error: Get DB data error.%s,%d", __FILE__, line);
}

// The channel's current picture path, read under the channel's lock; false when the channel went.
bool ChannelPicturePath(const Kestrel::CHandle<Kestrel::CChannel>& channel, QString* path)
{
    try
    {
        if (channel.IsEmpty())
        {
            return false;
        }
        *path = qKestrel::ConvertToUnicode(channel->GetPicturePath().c_str(), false);
        return true;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
}

bool PictureExists(const QString& path)
{
    return !path.isEmpty() && QFile::exists(path);
}

bool DeviceLsh(const Kestrel::CHandle<Kestrel::CDevice>& device, uint* lsh)
{
    try
    {
        if (device.IsEmpty())
        {
            return false;
        }
        *lsh = device->GetDeviceData().LSH;
        return true;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
}

bool HasRight(int type, unsigned key)
{
    return Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->VerifyCurUserPermis(type, key);
}
}  // namespace

CImportDevTree::CImportDevTree(QWidget* parent) : QFrame(parent)
{
    m_pPicGroup = new CPictureGroup(this);
    m_pPicGroup->Init(28, 96, 75, 25);
    SetMyTitle();
    connect(m_pPicGroup, &CPictureGroup::SignalPicDbClicked, this, &CImportDevTree::OnLabelDbClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalPicClicked, this, &CImportDevTree::SignalPicSigleClicked);
    connect(m_pPicGroup, &CPictureGroup::SignalShowTitleExInfo, this, &CImportDevTree::OnShowDevInfo);
    connect(this, &CImportDevTree::SignalMoveToNextChannel, m_pPicGroup, &CPictureGroup::OnMoveToNext);

    m_pPicTimer = new QTimer(this);
    connect(m_pPicTimer, &QTimer::timeout, this, &CImportDevTree::LoadPicture);

    m_pDevinfoMoreWidget = new CDevinfoMoreWidget(this);
    connect(m_pDevinfoMoreWidget, &CDevinfoMoreWidget::SignalUpdateExinfoBtnTips, m_pPicGroup,
            &CPictureGroup::SignalUpdateExinfoBtnTips);
    connect(this, &CImportDevTree::SignalUpdateExinfoBtnTips, m_pPicGroup, &CPictureGroup::SignalUpdateExinfoBtnTips);
    m_pDevinfoMoreWidget->hide();
}

CImportDevTree::~CImportDevTree()
{
    if (m_pLoadPicThread != nullptr)
    {
        m_pLoadPicThread->stop();
        m_pLoadPicThread->wait();
    }
    Disconnect();
}

QString CImportDevTree::SamplePicture()
{
    return qKestrel::GetTargetPath() + QStringLiteral("ChannelPicture/example_pic.png");
}

bool CImportDevTree::IsLoadingPictures() const
{
    return m_pLoadPicThread != nullptr && m_pLoadPicThread->isRunning();
}

void CImportDevTree::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_pPicGroup->setGeometry(0, 0, width(), height());
}

void CImportDevTree::SetMyTitle()
{
    struct Button
    {
        int id;
        const char* tip;
        const char* icon;
    };
    static const Button kButtons[] = {
        {BTN_MODIFY, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Modify"), ":/images/button/ModifySmall.png"},
        {BTN_REMOVE, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Remove"), ":/images/public/Schedule/Remove.png"},
        {BTN_FRESH, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Refresh"), ":/images/button/Fresh.png"},
        {BTN_IMPORT, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Import to Group"), ":/images/Import/GroupList/group.png"},
        {BTN_CONFIG, QT_TRANSLATE_NOOP("CDeviceTitleClass", "Config"), ":/images/button/config.png"},
    };
    QList<tagTitleBtnInfo> buttons;
    for (const Button& button : kButtons)
    {
        tagTitleBtnInfo info;
        info.id = button.id;
        info.tooltip = QCoreApplication::translate("CDeviceTitleClass", button.tip);
        info.icon = QIcon(QString::fromLatin1(button.icon));
        info.enabled = true;
        buttons.append(info);
    }
    m_pPicGroup->AddButtoninTitle(&buttons);
    connect(m_pPicGroup, &CPictureGroup::SignalTitleBtnClicked, this, &CImportDevTree::OnTitleBtnClicked);
}

void CImportDevTree::Disconnect()
{
    for (const QMetaObject::Connection& connection : m_modelConnections)
    {
        disconnect(connection);
    }
    m_modelConnections.clear();
}

int CImportDevTree::SetModel(DeviceModel* model)
{
    if (model == nullptr)
    {
        return -1;
    }
    Disconnect();
    m_pDeviceModel = model;
    m_listDevices.clear();
    for (uint group : m_listGroupLsh)
    {
        if (group != 0)
        {
            m_pPicGroup->DelPicGroup(group);
        }
    }
    m_listGroupLsh.clear();
    m_mapPendingPics.clear();
    m_nShownDevice = -1;
    for (int row = 0; row < model->rowCount(); ++row)
    {
        InsertRow(row);
    }
    m_modelConnections << connect(model, &DeviceModel::DeviceLogin, this, &CImportDevTree::DeviceLogin)
                       << connect(model, &QAbstractItemModel::dataChanged, this, &CImportDevTree::dataChanged)
                       << connect(model, &QAbstractItemModel::rowsInserted, this, &CImportDevTree::rowsInserted)
                       << connect(model, &QAbstractItemModel::rowsRemoved, this, &CImportDevTree::rowsRemoved);
    return 0;
}

bool CImportDevTree::ReadRow(int row, tagImportDeviceInfo* entry) const
{
    if (!m_pDeviceModel)
    {
        return false;
    }
    tagDevInfo info;
    QList<tagCamraInfo> cameras;
    if (!m_pDeviceModel->GetDeviceInfo(row, &info, cameras))
    {
        return false;
    }
    entry->Info = info;
    entry->Device = info.Device;
    entry->Cameras = cameras;
    return true;
}

void CImportDevTree::InsertRow(int row)
{
    row = qBound(0, row, int(m_listDevices.size()));
    tagImportDeviceInfo entry;
    const bool read = ReadRow(row, &entry);
    m_listDevices.insert(row, entry);
    m_listGroupLsh.insert(row, 0);
    if (!read)
    {
        RowReadFailed(__LINE__);  // a placeholder keeps the rows below in step
        return;
    }
    SetPicGroupInfo(row);
}

void CImportDevTree::RefreshRow(int row)
{
    if (row < 0 || row >= m_listDevices.size())
    {
        return;
    }
    tagImportDeviceInfo entry;
    if (!ReadRow(row, &entry))
    {
        RowReadFailed(__LINE__);
        return;
    }
    m_listDevices[row].Info = entry.Info;
    m_listDevices[row].Device = entry.Device;
    SetChansToDevice(row, entry.Cameras);
    SetPicGroupInfo(row);
}

bool CImportDevTree::SetChansToDevice(int row, const QList<tagCamraInfo>& cameras)
{
    if (row < 0 || row >= m_listDevices.size())
    {
        return false;
    }
    m_listDevices[row].Cameras = cameras;
    return true;
}

void CImportDevTree::QueueSnapshot(const tagChannelSnapshot& snapshot)
{
    if (m_pLoadPicThread == nullptr)
    {
        m_pLoadPicThread = new CLoadPicThread(this);
    }
    m_pLoadPicThread->ApplyPicture(snapshot.Device, snapshot.Channel);
    if (!m_pPicTimer->isActive())
    {
        m_pPicTimer->start(kPictureInterval);
    }
}

void CImportDevTree::NameThumbnails(unsigned group, const tagImportDeviceInfo& entry)
{
    if (group == 0)
    {
        return;
    }
    QList<QString> names;
    for (const tagCamraInfo& camera : entry.Cameras)
    {
        names.append(qKestrel::ConvertToUnicode(camera.Name, sizeof(camera.Name), true));
    }
    m_pPicGroup->SetPicTips(group, names);
}

void CImportDevTree::SetPicGroupInfo(int row)
{
    const tagImportDeviceInfo& entry = m_listDevices.at(row);
    QList<QString> paths;
    for (const tagCamraInfo& camera : entry.Cameras)
    {
        QString path;
        ChannelPicturePath(camera.Channel, &path);
        paths.append(path);
    }
    const QString title = qKestrel::ConvertToUnicode(entry.Info.Name, sizeof(entry.Info.Name), true);
    uint group = m_listGroupLsh.at(row);
    if (group != 0)
    {
        m_pPicGroup->ModifyPicGroup(group, title, paths);
    }
    else
    {
        group = m_pPicGroup->AddPicGroup(title, paths);  // 0 when another device has that title
        m_listGroupLsh[row] = group;
    }
    NameThumbnails(group, entry);
    QList<tagChannelSnapshot> snapshots;
    for (const tagCamraInfo& camera : entry.Cameras)
    {
        const tagChannelSnapshot snapshot{entry.Device, camera.Channel};
        snapshots.append(snapshot);
        QueueSnapshot(snapshot);
    }
    if (!snapshots.isEmpty() && group != 0)
    {
        m_mapPendingPics.insert(group, snapshots);
    }
}

void CImportDevTree::rowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        InsertRow(row);
    }
}

void CImportDevTree::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
    {
        return;
    }
    for (int row = last; row >= first; --row)
    {
        if (row < 0 || row >= m_listDevices.size())
        {
            continue;
        }
        const uint group = m_listGroupLsh.at(row);
        if (group != 0)
        {
            m_pPicGroup->DelPicGroup(group);
            m_mapPendingPics.remove(group);
        }
        m_listGroupLsh.removeAt(row);
        m_listDevices.removeAt(row);
    }
}

void CImportDevTree::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.parent().isValid())
    {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
    {
        RefreshRow(row);
    }
}

void CImportDevTree::DeviceLogin() {}

void CImportDevTree::LoadPicture()
{
    bool waiting = false;
    const bool loading = IsLoadingPictures();
    for (auto it = m_mapPendingPics.begin(); it != m_mapPendingPics.end();)
    {
        const uint group = it.key();
        const QList<tagChannelSnapshot>& snapshots = it.value();
        const int row = int(m_listGroupLsh.indexOf(group));
        if (row < 0)
        {
            it = m_mapPendingPics.erase(it);
            continue;
        }
        CPicLabelList* list = nullptr;
        QList<CPicLabel*> labels;
        if (m_pPicGroup->GetPicListbyLsh(group, &list) && list != nullptr && list->GetPicLabels(&labels))
        {
            // A page's list numbers its pictures from 1; the group's earlier pages hold the cameras before.
            const uint offset = PicturesBeforePage(group);
            for (CPicLabel* label : labels)
            {
                if (!label->GetPicPath().isEmpty())
                {
                    continue;
                }
                const uint number = label->GetPicLsh();
                const uint camera = offset + number;  // picture n of the group is camera n - 1
                QString path;
                if (number == 0 || camera > uint(snapshots.size()) ||
                    !ChannelPicturePath(snapshots.at(int(camera) - 1).Channel, &path))
                {
                    continue;
                }
                if (PictureExists(path))
                {
                    label->SetAnimationState(0);
                    label->PutPicture(number, path);
                }
                else if (loading)
                {
                    label->SetAnimationState(++m_nAnimation);
                }
                else
                {
                    label->SetAnimationState(0);
                    label->PutPicture(number, SamplePicture());
                }
            }
        }
        if (!m_pDeviceModel || row >= m_pDeviceModel->rowCount() || waiting)
        {
            ++it;
            continue;
        }
        tagImportDeviceInfo entry;
        if (!ReadRow(row, &entry))
        {
            RowReadFailed(__LINE__);  // the group stays as it is
            it = m_mapPendingPics.erase(it);
            continue;
        }
        QList<QString> paths;
        for (const tagCamraInfo& camera : entry.Cameras)
        {
            QString path;
            ChannelPicturePath(camera.Channel, &path);
            if (!PictureExists(path))
            {
                if (loading)
                {
                    waiting = true;
                    break;
                }
                path = SamplePicture();
            }
            paths.append(path);
        }
        if (waiting)
        {
            ++it;
            continue;
        }
        m_pPicGroup->ModifyPicGroup(group, qKestrel::ConvertToUnicode(entry.Info.Name, sizeof(entry.Info.Name), true),
                                    paths);
        NameThumbnails(group, entry);
        it = m_mapPendingPics.erase(it);
    }
    if (!waiting)
    {
        m_pPicTimer->stop();
        m_nAnimation = 0;
    }
}

uint CImportDevTree::PicturesBeforePage(uint group) const
{
    uint before = 0;
    for (const tagGroupPicInfo& block : m_pPicGroup->Blocks())
    {
        if (block.serial == group && block.page > 0 && block.page < int(m_pPicGroup->GetPageNO()))
        {
            before += uint(block.paths.size());
        }
    }
    return before;
}

void CImportDevTree::OnTitleBtnClicked(int id, uint group)
{
    const int row = int(m_listGroupLsh.indexOf(group));
    if (group == 0 || row < 0 || !m_pDeviceModel || row >= m_pDeviceModel->rowCount())
    {
        return;
    }
    tagImportDeviceInfo entry;
    if (!ReadRow(row, &entry))
    {
        RowReadFailed(__LINE__);
        return;
    }
    uint lsh = 0;
    if (!DeviceLsh(entry.Device, &lsh))
    {
        return;
    }
    switch (id)
    {
        case BTN_MODIFY:
            emit SignalDeviceTreeModify(lsh);
            break;
        case BTN_REMOVE:
            emit SignalDeviceTreeRemove(lsh);
            break;
        case BTN_FRESH:
            emit SignalDeviceTreeFresh(lsh);
            break;
        case BTN_IMPORT:
            emit SignalDeviceTreeImport(lsh);
            break;
        case BTN_CONFIG:
            emit SignalDeviceTreeConfig(lsh);
            break;
        default:
            break;
    }
}

bool CImportDevTree::ShowDeviceAllOrOnlyOne(int row)
{
    if (row >= m_listDevices.size())
    {
        return false;
    }
    if (row < 0)
    {
        m_nShownDevice = -1;
        m_pPicGroup->ShowCurGroup(0);
        return true;
    }
    const uint group = m_listGroupLsh.at(row);
    if (group == 0)
    {
        return false;
    }
    if (row != m_nShownDevice)
    {
        m_pPicGroup->ShowCurGroup(group);
        m_nShownDevice = row;
    }
    return true;
}

void CImportDevTree::UpdateStatus()
{
    for (int row = 0; row < m_listDevices.size(); ++row)
    {
        uint lsh = 0;
        if (DeviceLsh(m_listDevices.at(row).Device, &lsh) && m_listGroupLsh.at(row) != 0)
        {
            m_pPicGroup->UpdateTitleBtn(BTN_CONFIG, HasRight(kDeviceConfigRight, lsh), m_listGroupLsh.at(row));
        }
    }
    m_pPicGroup->UpdateTitleBtn(BTN_IMPORT, HasRight(kGroupManagementRight, Kestrel::CUser::s_uNoneParam), 0);
    const bool manage = HasRight(kDeviceManagementRight, Kestrel::CUser::s_uNoneParam);
    m_pPicGroup->UpdateTitleBtn(BTN_MODIFY, manage, 0);
    m_pPicGroup->UpdateTitleBtn(BTN_REMOVE, manage, 0);
    m_pPicGroup->ShowGroupPage(m_pPicGroup->GetPageNO());
}

void CImportDevTree::UpdateOneDevice(Kestrel::CHandle<Kestrel::CDevice> device)
{
    if (device.IsEmpty() || !m_pDeviceModel)
    {
        return;
    }
    const int row = m_pDeviceModel->GetDeviceRowIndex(device);
    if (row < 0)
    {
        return;
    }
    try
    {
        const QString name = qKestrel::ConvertToUnicode(device->GetDeviceData().Name, true);
        if (!device->IsLogin())
        {
            device->Login();
        }
        if (device->GetUserID() < 0)
        {
            if (CBusinessInterfaceMgr* facade = CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance)
            {
                facade->ShowLastErrorInfo(device, name, tr("Login failed!"), this);
            }
            return;
        }
    }
    catch (const Kestrel::CHandleException&)
    {
        return;
    }
    RefreshRow(row);
}

bool CImportDevTree::GetSelPicHChannel(QList<Kestrel::CHandle<Kestrel::CChannel>>* channels)
{
    if (channels == nullptr)
    {
        return false;
    }
    QMap<unsigned, QList<unsigned>> selection;
    if (!m_pPicGroup->GetSelectedPics(&selection))
    {
        return false;
    }
    for (auto it = selection.cbegin(); it != selection.cend(); ++it)
    {
        const int row = it.key() == 0 ? -1 : int(m_listGroupLsh.indexOf(it.key()));
        if (row < 0 || !m_pDeviceModel || row >= m_pDeviceModel->rowCount())
        {
            continue;
        }
        tagImportDeviceInfo entry;
        if (!ReadRow(row, &entry))
        {
            RowReadFailed(__LINE__);
            continue;
        }
        for (unsigned number : it.value())
        {
            if (number >= 1 && number - 1 < unsigned(entry.Cameras.size()))
            {
                channels->append(entry.Cameras.at(int(number) - 1).Channel);
            }
        }
    }
    return true;
}

void CImportDevTree::SetPicListFolded(bool folded)
{
    if (folded)
    {
        m_pPicGroup->FoldAllPicList();
    }
    else
    {
        m_pPicGroup->ExpandAllPicList();
    }
}

void CImportDevTree::StopAll()
{
    if (m_pLoadPicThread != nullptr)
    {
        m_pLoadPicThread->stop();
        m_pLoadPicThread->wait();
    }
    m_pDevinfoMoreWidget->StopUpdate();
}

void CImportDevTree::OnLabelDbClicked(uint /*serial*/)
{
    QList<Kestrel::CHandle<Kestrel::CChannel>> channels;
    GetSelPicHChannel(&channels);
    if (channels.isEmpty())
    {
        return;
    }
    if (m_pPreviewDlg == nullptr)
    {
        m_pPreviewDlg = new CPreviewPlayDlg(this);
    }
    // The dialog checks the preview right and tells a refusal or a failed start itself.
    if (m_pPreviewDlg->StartPreview(channels.first()))
    {
        m_pPreviewDlg->exec();
    }
}

void CImportDevTree::OnShowDevInfo(uint group, QPoint /*position*/, bool show)
{
    const int row = group == 0 ? -1 : int(m_listGroupLsh.indexOf(group));
    if (row < 0)
    {
        return;
    }
    Kestrel::CHandle<Kestrel::CDevice> device;
    if (m_pDeviceModel && row < m_pDeviceModel->rowCount())
    {
        tagImportDeviceInfo entry;
        if (!ReadRow(row, &entry))
        {
            RowReadFailed(__LINE__);
            return;
        }
        device = entry.Device;
    }
    if (show && m_pDevinfoMoreWidget->isHidden())
    {
        m_pDevinfoMoreWidget->UpdateDevInfo(group, device);
        emit SignalUpdateExinfoBtnTips(group, m_pDevinfoMoreWidget->GetInfoText());
    }
}
