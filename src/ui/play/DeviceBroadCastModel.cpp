#include "DeviceBroadCastModel.h"

#include <QMetaMethod>
#include <QStandardItem>

#include "BroadcastCtrl.h"
#include "BroadcastMembers.h"
#include "BusinessInterfaceMgr.h"
#include "DeviceAbilityMgr.h"
#include "DeviceModel.h"
#include "ModelManager.h"
#include "ModelRoles.h"
#include "PageShell.h"
#include "Singleton.h"
#include "TextConvert.h"

using Kestrel::CDevice;
using Kestrel::CHandle;

namespace {
Kestrel::CBroadcastCtrl* Controller()
{
    return Kestrel::CSingleton<Kestrel::CBroadcastCtrl>::Instance();
}

QWidget* MainWindow()
{
    qKestrel::IPageStore* store = qKestrel::GetPageStore();
    return store != nullptr ? store->GetMainWindow() : nullptr;
}

CBusinessInterfaceMgr* Facade()
{
    return CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance;
}

// Throws CHandleException for a device that went.
bool IsMatrixEncoder(const CHandle<CDevice>& device)
{
    const int type = device->GetDeviceData().DVRType;
    return type >= 0 && Kestrel::CSingleton<Kestrel::CDeviceAbilityMgr>::Instance()->IsMatrixEncDev(
                            static_cast<unsigned short>(type));
}

// The device's key; false for an empty handle or a device that went.
bool KeyOf(const CHandle<CDevice>& device, unsigned int& key)
{
    if (device.IsEmpty())
    {
        return false;
    }
    try
    {
        key = device->GetDeviceData().LSH;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    return true;
}
}  // namespace

DeviceBroadCastModel::DeviceBroadCastModel(QObject* parent) : QStandardItemModel(parent)
{
    m_pDeviceModel = qobject_cast<DeviceModel*>(
        Kestrel::CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_DEVICE));
    setColumnCount(1);
    setHeaderData(0, Qt::Horizontal, tr("All"), Qt::DisplayRole);
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::Unchecked), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, qKestrel::kHeaderAlignment, Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, tr("Tick to broadcast to every device, clear to stop"), Qt::ToolTipRole);
    if (m_pDeviceModel != nullptr)
    {
        for (int row = 0; row < m_pDeviceModel->rowCount(); ++row)
        {
            const CHandle<CDevice> device = m_pDeviceModel->GetDevice(row);
            unsigned int key = 0;
            try
            {
                if (!KeyOf(device, key) || IsMatrixEncoder(device))
                {
                    continue;
                }
            }
            catch (const Kestrel::CHandleException&)
            {
                continue;
            }
            AppendDeviceRow(m_pDeviceModel->index(row, 0).data().toString(), key);
        }
        connect(m_pDeviceModel, &DeviceModel::SignalDeviceEvent, this, &DeviceBroadCastModel::OnSlotDeviceEvent);
        connect(m_pDeviceModel, &QAbstractItemModel::rowsInserted, this, &DeviceBroadCastModel::OnSlotRowsInserted);
        connect(m_pDeviceModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved);
        connect(m_pDeviceModel, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDeviceDataChanged);
    }
    ConnectCheckHandling(true);
}

DeviceBroadCastModel::~DeviceBroadCastModel()
{
    ConnectCheckHandling(false);
    for (const unsigned int key : m_mapBroadcast.keys())
    {
        BroadcastMembers::Leave(m_mapBroadcast, key, true);
    }
}

bool DeviceBroadCastModel::IsDeviceBroadcast(unsigned int key) const
{
    return Controller()->IsDeviceBroadcast(key);
}

void DeviceBroadCastModel::DelBroadCast(unsigned int key)
{
    if (!BroadcastMembers::Leave(m_mapBroadcast, key, false) && m_mapBroadcast.contains(key))
    {
        // The device is still a member: its row says so.
        const int row = RowOfKey(key);
        if (row >= 0)
        {
            SetRowChecked(row, true);
        }
    }
}

QList<DeviceBroadCastModel::PendingItem> DeviceBroadCastModel::PendingItems() const
{
    QList<PendingItem> items;
    for (const QModelIndex& index : m_listPending)
    {
        const QStandardItem* cell = itemFromIndex(index);
        if (cell == nullptr)
        {
            continue;
        }
        PendingItem item;
        item.checked = cell->checkState() == Qt::Checked;
        item.key = cell->data(kDeviceKeyRole).toUInt();
        item.name = cell->text();
        item.device = DeviceOfKey(item.key);
        items.append(item);
    }
    return items;
}

void DeviceBroadCastModel::EndBatch(const QMap<unsigned int, int>& map)
{
    m_mapBroadcast = map;
    m_bBatchRunning = false;
    const QList<unsigned int> gone = m_listLeaveAfterBatch;
    m_listLeaveAfterBatch.clear();
    for (const unsigned int key : gone)
    {
        BroadcastMembers::Leave(m_mapBroadcast, key, true);
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        SetRowChecked(row, m_mapBroadcast.contains(item(row)->data(kDeviceKeyRole).toUInt()));
    }
    m_listPending.clear();
    ConnectCheckHandling(true);
}

int DeviceBroadCastModel::RowOfKey(unsigned int key) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row)->data(kDeviceKeyRole).toUInt() == key)
        {
            return row;
        }
    }
    return -1;
}

void DeviceBroadCastModel::OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    (void)bottomRight;
    CheckRow(topLeft);
}

void DeviceBroadCastModel::CheckRow(const QModelIndex& index)
{
    QStandardItem* cell = itemFromIndex(index.siblingAtColumn(0));
    if (cell == nullptr)
    {
        return;
    }
    ConnectCheckHandling(false);
    const unsigned int key = cell->data(kDeviceKeyRole).toUInt();
    if (cell->checkState() == Qt::Checked)
    {
        if (!m_mapBroadcast.contains(key))
        {
            const QString name = cell->text();
            if (!BroadcastMembers::MayBroadcast(key))
            {
                cell->setCheckState(Qt::Unchecked);
                if (CBusinessInterfaceMgr* facade = Facade())
                {
                    facade->ShowInformationAtScreenRightBottom(name + QLatin1Char(' ') + tr("No broadcast privilege."),
                                                               MainWindow());
                }
            }
            else if (!BroadcastMembers::Join(m_mapBroadcast, key, DeviceOfKey(key)))
            {
                cell->setCheckState(Qt::Unchecked);
                if (CBusinessInterfaceMgr* facade = Facade())
                {
                    facade->ShowLastErrorInfo(Controller(), name, tr("Start broadcast failed!"), MainWindow());
                }
            }
        }
    }
    else
    {
        DelBroadCast(key);
    }
    ConnectCheckHandling(true);
}

void DeviceBroadCastModel::OnSlotRowsInserted(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_pDeviceModel == nullptr)
    {
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        const CHandle<CDevice> device = m_pDeviceModel->GetDevice(row);
        unsigned int key = 0;
        QString name;
        try
        {
            if (!KeyOf(device, key) || IsMatrixEncoder(device))
            {
                continue;
            }
            const Kestrel::tagDeviceData data = device->GetDeviceData();
            name = qKestrel::ConvertToUnicode(data.Name, sizeof(data.Name), false);
        }
        catch (const Kestrel::CHandleException&)
        {
            continue;
        }
        if (RowOfKey(key) < 0)
        {
            AppendDeviceRow(name, key);
        }
    }
}

void DeviceBroadCastModel::OnSlotRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid() || m_pDeviceModel == nullptr)
    {
        return;
    }
    for (int row = first; row <= last; ++row)
    {
        unsigned int key = 0;
        if (KeyOf(m_pDeviceModel->GetDevice(row), key))
        {
            DeviceGone(key, true);
        }
    }
}

void DeviceBroadCastModel::OnSlotDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.column() != 0 || m_pDeviceModel == nullptr)
    {
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
    {
        unsigned int key = 0;
        if (!KeyOf(m_pDeviceModel->GetDevice(row), key))
        {
            continue;
        }
        const int own = RowOfKey(key);
        const QString text = m_pDeviceModel->index(row, 0).data().toString();
        if (own >= 0 && item(own)->text() != text)
        {
            item(own)->setText(text);
        }
    }
}

void DeviceBroadCastModel::OnSlotDeviceEvent(const qKestrel::CDeviceEvent& event)
{
    unsigned int key = 0;
    if (event.m_uState == CDevice::STATE_LOGOUT && KeyOf(event.m_handle, key))
    {
        DeviceGone(key, false);
    }
}

void DeviceBroadCastModel::OnHeadClicked(int state)
{
    if (m_bBatchRunning)
    {
        return;
    }
    m_listPending.clear();
    for (int row = 0; row < rowCount(); ++row)
    {
        if (item(row)->checkState() != state)
        {
            m_listPending.append(index(row, 0));
        }
    }
    if (m_listPending.isEmpty() ||
        !isSignalConnected(QMetaMethod::fromSignal(&DeviceBroadCastModel::SignalBeginThread)))
    {
        m_listPending.clear();
        return;
    }
    ConnectCheckHandling(false);
    m_bBatchRunning = true;
    emit SignalBeginThread();
}

void DeviceBroadCastModel::AppendDeviceRow(const QString& name, unsigned int key)
{
    auto* cell = new QStandardItem(name);
    cell->setEditable(false);
    cell->setCheckable(true);
    cell->setCheckState(Qt::Unchecked);
    cell->setData(key, kDeviceKeyRole);
    // What the tick does, with the whole name.
    cell->setToolTip(tr("%1: tick to broadcast to this device, clear to stop").arg(name));
    appendRow(cell);
}

CHandle<CDevice> DeviceBroadCastModel::DeviceOfKey(unsigned int key) const
{
    if (m_pDeviceModel == nullptr)
    {
        return CHandle<CDevice>();
    }
    for (int row = 0; row < m_pDeviceModel->rowCount(); ++row)
    {
        const CHandle<CDevice> device = m_pDeviceModel->GetDevice(row);
        unsigned int own = 0;
        if (KeyOf(device, own) && own == key)
        {
            return device;
        }
    }
    return CHandle<CDevice>();
}

void DeviceBroadCastModel::DeviceGone(unsigned int key, bool removeRow)
{
    const int row = RowOfKey(key);
    if (m_bBatchRunning)
    {
        m_listLeaveAfterBatch.append(key);
    }
    else
    {
        BroadcastMembers::Leave(m_mapBroadcast, key, true);
    }
    if (row < 0)
    {
        return;
    }
    if (removeRow)
    {
        removeRows(row, 1);
    }
    else
    {
        SetRowChecked(row, false);
    }
}

void DeviceBroadCastModel::SetRowChecked(int row, bool checked)
{
    QStandardItem* cell = item(row);
    const Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
    if (cell == nullptr || cell->checkState() == state)
    {
        return;
    }
    const bool handling = m_bCheckHandling;
    ConnectCheckHandling(false);
    cell->setCheckState(state);
    ConnectCheckHandling(handling);
}

void DeviceBroadCastModel::ConnectCheckHandling(bool on)
{
    if (on == m_bCheckHandling)
    {
        return;
    }
    m_bCheckHandling = on;
    if (on)
    {
        connect(this, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDataChanged);
    }
    else
    {
        disconnect(this, &QAbstractItemModel::dataChanged, this, &DeviceBroadCastModel::OnSlotDataChanged);
    }
}
