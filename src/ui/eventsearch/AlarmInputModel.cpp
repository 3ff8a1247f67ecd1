/*
 * Lists the alarm inputs of the devices whose cameras belong to one group, and keeps that list
 * current. LoadAlarmInfo starts afresh for a group and passes its streams to Meet, which keeps one
 * record per device and builds its rows; the group model's signals then add or drop devices.
 * Device notifications enter through Update, possibly on another thread, and reach the rows only
 * by way of SignalDeviceEvent and OnDeviceEvent. The lock guards the list of records, not the
 * rows, which belong to the model's own thread.
 */
#include "AlarmInputModel.h"

#include "DeviceMgr.h"
#include "GroupModel.h"
#include "ItemType.h"
#include "Singleton.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
bool Exists(const CHandle<CDevice>& device)
{
    return !device.IsEmpty();
}

// The number that ties rows to their device. It is read once for the record, so rows can still be
// found when the handle has gone empty; unsigned(-1) stands for a device that cannot be read.
unsigned LshOf(const CHandle<CDevice>& device)
{
    try
    {
        return device.IsEmpty() ? unsigned(-1) : device->GetDeviceData().LSH;
    }
    catch (const CHandleException&)
    {
        return unsigned(-1);
    }
}
}  // namespace

void CAlarmInputPropty::AddStream(const CHandle<CStream>& stream)
{
    for (const CHandle<CStream>& held : m_vecStream)
    {
        if (held == stream)
        {
            return;
        }
    }
    m_vecStream.append(stream);
}

bool CAlarmInputPropty::IsExitStream() const
{
    // Streams are not taken out of the record when a camera goes; the record counts as in use
    // while at least one held handle is not empty. With no streams the answer is false.
    for (const CHandle<CStream>& held : m_vecStream)
    {
        if (!held.IsEmpty())
        {
            return true;
        }
    }
    return false;
}

CAlarmInputModel::CAlarmInputModel(QObject* parent) : QStandardItemModel(parent)
{
    // An emit from another thread is queued to the model's thread, where rows may be changed; one
    // from the same thread runs the slot at once.
    connect(this, &CAlarmInputModel::SignalDeviceEvent, this, &CAlarmInputModel::OnDeviceEvent, Qt::AutoConnection);
}

CAlarmInputModel::~CAlarmInputModel()
{
    Clear();
}

void CAlarmInputModel::Clear()
{
    QVector<CAlarmInputPropty*> records;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Taking the records out under the lock hides them from Update at once; unregistering and
        // deleting then run unlocked. Update copies device handles and not record pointers, so it
        // cannot be left holding a deleted record.
        records.swap(m_vecPropty);
    }
    for (CAlarmInputPropty* record : records)
    {
        UnregisterWith(record->m_device.GetObservable());
        delete record;
    }
    removeRows(0, rowCount());
}

QModelIndex CAlarmInputModel::GroupIndex() const
{
    if (!m_bFollowing || m_pGroupModel == nullptr || m_hGroup.IsEmpty())
    {
        return QModelIndex();
    }
    // Found by handle and not by m_nGroupRow, since groups can move to other rows after loading.
    for (int row = 0; row < m_pGroupModel->rowCount(); ++row)
    {
        const auto* group = dynamic_cast<const CGroupItem*>(m_pGroupModel->item(row));
        if (group != nullptr && group->GetHGroup() == m_hGroup)
        {
            return m_pGroupModel->index(row, 0);
        }
    }
    return QModelIndex();
}

// The pointer outlives the lock, but not Clear or OnRowsRemoved, which delete records, so it must
// not be kept across them.
CAlarmInputPropty* CAlarmInputModel::GetAlarmInputPropty(const CHandle<CDevice>& device) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (CAlarmInputPropty* record : m_vecPropty)
    {
        if (record->m_device == device)
        {
            return record;
        }
    }
    return nullptr;
}

// Builds the items without touching the model, so that callers can gather several devices and
// insert them together. They have no owner until AppendRows hands them over. The two roles, device
// and input number, are what later events find a row by.
void CAlarmInputModel::MakeRows(const CHandle<CDevice>& device, QList<QStandardItem*>& rows)
{
    try
    {
        if (device.IsEmpty())
        {
            return;
        }
        const unsigned lsh = device->GetDeviceData().LSH;
        std::vector<CHandle<CAlarmIn>> inputs;
        device->GetAlarmIns(inputs);
        for (const CHandle<CAlarmIn>& input : inputs)
        {
            if (input.IsEmpty())
            {
                continue;
            }
            const QString name = qKestrel::ConvertToUnicode(input->GetName().c_str(), false);
            auto* row = new QStandardItem(name);
            row->setToolTip(name);
            row->setData(lsh, kDeviceLshRole);
            row->setData(input->GetAlarmInNo(), kAlarmInNoRole);
            rows.append(row);
        }
    }
    catch (const CHandleException&)
    {
        // The device went meanwhile: no rows.
    }
}

void CAlarmInputModel::AppendRows(const QList<QStandardItem*>& rows)
{
    if (rows.isEmpty())
    {
        return;
    }
    const int first = rowCount();
    // One insertion for the whole batch; setItem then fills the empty rows and gives the model
    // ownership of the items.
    insertRows(first, int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
    {
        setItem(first + i, 0, rows.at(i));
    }
}

void CAlarmInputModel::RemoveDeviceRows(unsigned lsh)
{
    // From the bottom up, so that a removal does not shift rows still to be tested.
    for (int row = rowCount() - 1; row >= 0; --row)
    {
        if (index(row, 0).data(kDeviceLshRole).toUInt() == lsh)
        {
            removeRow(row);
        }
    }
}

void CAlarmInputModel::Meet(const CHandle<CStream>& stream, QList<QStandardItem*>& rows)
{
    CHandle<CDevice> device;
    try
    {
        if (stream.IsEmpty())
        {
            return;
        }
        device = CSingleton<CDeviceMgr>::Instance()->FindDevice(stream->GetChannel());
    }
    catch (const CHandleException&)
    {
        return;
    }
    if (device.IsEmpty())
    {
        return;
    }
    // A known device gets no second set of rows: two cameras of one device list its inputs once. A
    // record hidden by OnRowsRemoved is shown again with new rows.
    if (CAlarmInputPropty* record = GetAlarmInputPropty(device))
    {
        if (!record->m_bShow)
        {
            record->m_bShow = true;
            MakeRows(device, rows);
        }
        record->AddStream(stream);
        return;
    }
    RegisterWith(device.GetObservable());
    auto* record = new CAlarmInputPropty(device, LshOf(device));
    // A failed login is not an error here: the record stays, and a later STATE_LOGIN event brings
    // the rows.
    try
    {
        if (!device->IsLogin())
        {
            device->Login();
        }
    }
    catch (const CHandleException&)
    {
    }
    MakeRows(device, rows);
    record->AddStream(stream);
    std::lock_guard<std::mutex> lock(m_lock);
    m_vecPropty.append(record);
}

bool CAlarmInputModel::LoadAlarmInfo(QAbstractItemModel* groupModel, int groupRow)
{
    // A negative row leaves the present content and connections as they are.
    if (groupRow < 0)
    {
        return false;
    }
    Clear();
    m_nGroupRow = groupRow;
    if (m_pGroupModel != nullptr)
    {
        // Loading again from the same model would otherwise connect the slots twice.
        disconnect(m_pGroupModel, nullptr, this, nullptr);
    }
    m_pGroupModel = qobject_cast<CGroupModel*>(groupModel);
    m_hGroup = CHandle<CGroup>();
    m_bFollowing = false;
    removeRows(0, rowCount());
    if (m_pGroupModel == nullptr)
    {
        return true;
    }
    // A row past the end is not followed: GroupIndex then stays invalid and later changes of the
    // group model are ignored.
    if (groupRow < m_pGroupModel->rowCount())
    {
        m_hGroup = m_pGroupModel->GetGroup(groupRow);
        m_bFollowing = true;
    }
    QList<QStandardItem*> rows;
    for (const CHandle<CStream>& stream : m_pGroupModel->GetStreams(groupRow))
    {
        Meet(stream, rows);
    }
    AppendRows(rows);
    connect(m_pGroupModel, &QAbstractItemModel::rowsInserted, this, &CAlarmInputModel::OnRowsInserted);
    connect(m_pGroupModel, &QAbstractItemModel::rowsRemoved, this, &CAlarmInputModel::OnRowsRemoved);
    return true;
}

void CAlarmInputModel::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    // The validity test is needed because GroupIndex may be invalid too and two invalid indexes
    // compare equal; new top-level groups would then be taken for cameras.
    if (!parent.isValid() || parent != GroupIndex())
    {
        return;
    }
    QList<QStandardItem*> rows;
    for (int row = first; row <= last; ++row)
    {
        const QModelIndex camera = m_pGroupModel->index(row, 0, parent);
        if (!camera.isValid() || camera.data(qKestrel::kItemTypeRole).toInt() != qKestrel::ITEM_STREAM)
        {
            continue;
        }
        Meet(m_pGroupModel->GetStream(parent.row(), row), rows);
    }
    AppendRows(rows);
}

void CAlarmInputModel::OnRowsRemoved(const QModelIndex& parent, int, int)
{
    if (!m_bFollowing)
    {
        return;
    }
    if (!parent.isValid())
    {
        // Groups went: the followed one among them empties the model. A reorder takes a group
        // out and puts it back in one change, so the test waits for the change to end.
        if (!GroupIndex().isValid())
        {
            QMetaObject::invokeMethod(this, &CAlarmInputModel::CheckGroupGone, Qt::QueuedConnection);
        }
        return;
    }
    if (parent != GroupIndex())
    {
        return;
    }
    QVector<CAlarmInputPropty*> records;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // The loop walks a copy, since it takes records out of m_vecPropty on the way.
        records = m_vecPropty;
    }
    for (CAlarmInputPropty* record : records)
    {
        if (record->IsExitStream())
        {
            continue;
        }
        RemoveDeviceRows(record->m_uLsh);
        if (!Exists(record->m_device))
        {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_vecPropty.removeOne(record);
            }
            UnregisterWith(record->m_device.GetObservable());
            delete record;
        }
        else
        {
            // The device still exists, so its record stays registered but hidden; OnDeviceEvent
            // skips it until Meet shows it again.
            record->m_bShow = false;
        }
        emit SignalAlarmRemoved();
    }
}

void CAlarmInputModel::CheckGroupGone()
{
    // Tested again because the group may be back, or another one loaded, by the time this queued
    // call runs.
    if (m_bFollowing && !GroupIndex().isValid())
    {
        m_bFollowing = false;
        removeRows(0, rowCount());
        emit SignalAlarmRemoved();
    }
}

void CAlarmInputModel::Update()
{
    const CObservable* subject = CObservable::NotifyingSubject();
    // The handles are copied so that the lock is free before the emit: on the model's thread the
    // slot runs at once and takes the same non-recursive mutex in GetAlarmInputPropty.
    std::vector<CHandle<CDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const CAlarmInputPropty* record : m_vecPropty)
        {
            devices.push_back(record->m_device);
        }
    }
    for (const CHandle<CDevice>& device : devices)
    {
        if (device.GetObservable() != subject || device.IsEmpty())
        {
            continue;
        }
        // The event carries the state read here, and OnDeviceEvent goes by that even when it runs
        // later.
        const qKestrel::CDeviceEvent event(device);
        switch (event.m_uState)
        {
            case CDevice::STATE_LOGIN:
            case CDevice::STATE_LOGOUT:
            case CDevice::STATE_ALARMIN_NAME:
                emit SignalDeviceEvent(event);
                break;
            default:
                break;
        }
    }
}

void CAlarmInputModel::OnDeviceEvent(const qKestrel::CDeviceEvent& event)
{
    // Looked up afresh, as a queued event can arrive after Clear has dropped the record.
    CAlarmInputPropty* record = GetAlarmInputPropty(event.m_handle);
    if (record == nullptr || !record->m_bShow)
    {
        return;
    }
    switch (event.m_uState)
    {
        case CDevice::STATE_LOGIN:
        {
            // Old rows go first, so a repeated login does not list the inputs twice. The new ones
            // go to the end of the model.
            RemoveDeviceRows(record->m_uLsh);
            QList<QStandardItem*> rows;
            MakeRows(record->m_device, rows);
            AppendRows(rows);
            break;
        }
        case CDevice::STATE_LOGOUT:
            // The record stays shown, so the next login puts the rows back.
            RemoveDeviceRows(record->m_uLsh);
            emit SignalAlarmRemoved();
            break;
        case CDevice::STATE_ALARMIN_NAME:
        {
            std::vector<CHandle<CAlarmIn>> inputs;
            try
            {
                record->m_device->GetAlarmIns(inputs);
            }
            catch (const CHandleException&)
            {
                return;
            }
            // Names are changed in place, which keeps the row order. A row matches by device and
            // input number together, as numbers alone may repeat between devices.
            for (int row = 0; row < rowCount(); ++row)
            {
                QStandardItem* line = item(row);
                if (line->data(kDeviceLshRole).toUInt() != record->m_uLsh)
                {
                    continue;
                }
                for (const CHandle<CAlarmIn>& input : inputs)
                {
                    try
                    {
                        if (!input.IsEmpty() && line->data(kAlarmInNoRole).toUInt() == input->GetAlarmInNo())
                        {
                            const QString name = qKestrel::ConvertToUnicode(input->GetName().c_str(), false);
                            if (name != line->text())
                            {
                                line->setText(name);
                                line->setToolTip(name);
                            }
                        }
                    }
                    catch (const CHandleException&)
                    {
                    }
                }
            }
            break;
        }
        default:
            break;
    }
}

bool CAlarmInputModel::HasAlarmIn(const CHandle<CAlarmIn>& alarmIn) const
{
    // Asks the devices on record, not the rows, so inputs of a device whose rows are hidden count
    // too. The calls into the devices run without the lock, and one that throws is passed over.
    std::vector<CHandle<CDevice>> devices;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const CAlarmInputPropty* record : m_vecPropty)
        {
            devices.push_back(record->m_device);
        }
    }
    for (const CHandle<CDevice>& device : devices)
    {
        try
        {
            if (device.IsEmpty())
            {
                continue;
            }
            std::vector<CHandle<CAlarmIn>> inputs;
            device->GetAlarmIns(inputs);
            for (const CHandle<CAlarmIn>& input : inputs)
            {
                if (input == alarmIn)
                {
                    return true;
                }
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    return false;
}
