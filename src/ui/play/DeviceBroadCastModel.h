#pragma once
// The check list of the devices that can take part in the voice broadcast (every device of the
// shared device model but matrix encoders), shared through the model registry under key 6. Checking
// a row adds its device to the broadcast, unchecking removes it; the header's "All" box hands the
// rows that must change to a batch worker (SignalBeginThread). A row is tied to its device by the
// device key in kDeviceKeyRole, never by row number. Outside the handling of one change, a row is
// checked exactly when its device is in the member map.
//
// While a batch runs the model's own check handling is off and the worker owns the membership:
// devices removed from the device list and devices that log out are taken off their rows at once,
// and leave the broadcast when the batch ends (EndBatch), whatever the worker did with them.
//
// Threads: GUI thread only (the device model notifies on the GUI thread). The worker never touches
// this model: it gets a snapshot of the pending rows (PendingItems) when the batch begins.

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>
#include <QString>

#include "Device.h"
#include "Handle.h"
#include "UiEvent.h"

class DeviceModel;
class QStandardItem;

class DeviceBroadCastModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The device key of a row (unsigned).
    static constexpr int kDeviceKeyRole = 139;

    // One row of a batch as it was when the batch began.
    struct PendingItem
    {
        bool checked = false;
        unsigned int key = 0;
        Kestrel::CHandle<Kestrel::CDevice> device;
        QString name;
    };

    explicit DeviceBroadCastModel(QObject* parent = nullptr);
    // Every member leaves the broadcast ("Stop Broadcast" each); the last one stops it.
    ~DeviceBroadCastModel() override;

    // True while the broadcast is started and the device is a member.
    bool IsDeviceBroadcast(unsigned int key) const;
    // Takes the device out of the broadcast; a removal the SDK refuses keeps it in (its row checked).
    void DelBroadCast(unsigned int key);

    QMap<unsigned int, int> BroadcastMap() const { return m_mapBroadcast; }
    // The pending rows with their device, for the worker.
    QList<PendingItem> PendingItems() const;
    bool IsBatchRunning() const { return m_bBatchRunning; }
    // The worker's member map replaces the model's; the removals and logouts that came meanwhile
    // leave the broadcast, every row takes its device's membership and the check handling is on again.
    void EndBatch(const QMap<unsigned int, int>& map);

    // The row holding the key; -1 when none.
    int RowOfKey(unsigned int key) const;

signals:
    void SignalBeginThread();

public slots:
    void OnSlotDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSlotRowsInserted(const QModelIndex& parent, int first, int last);
    void OnSlotRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void OnSlotDeviceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void OnSlotDeviceEvent(const qKestrel::CDeviceEvent& event);
    void OnHeadClicked(int state);

private:
    void AppendDeviceRow(const QString& name, unsigned int key);
    // The device of the key in the device model; empty when none.
    Kestrel::CHandle<Kestrel::CDevice> DeviceOfKey(unsigned int key) const;
    void CheckRow(const QModelIndex& index);
    // A device that went or logged out: off its row and out of the broadcast (queued during a batch).
    void DeviceGone(unsigned int key, bool removeRow);
    void SetRowChecked(int row, bool checked);
    void ConnectCheckHandling(bool on);

    QMap<unsigned int, int> m_mapBroadcast;
    QPointer<DeviceModel> m_pDeviceModel;
    QList<QModelIndex> m_listPending;
    bool m_bBatchRunning = false;
    bool m_bCheckHandling = false;              // OnSlotDataChanged connected
    QList<unsigned int> m_listLeaveAfterBatch;  // keys of devices gone during the batch
};
