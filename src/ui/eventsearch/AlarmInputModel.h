#pragma once
// The alarm inputs of every device that has a camera in one group of the shared group model, one
// row each (text and tool tip the input's name, kDeviceLshRole the device's key, kAlarmInNoRole the
// input's number on its device), for the event search page's alarm-input box. The model follows
// its group by handle (groups inserted or removed around it change nothing; removing it empties
// the model), cameras joining and leaving it, and its devices' logins, logouts and renamed inputs.
// A device deleted from the client loses its rows.
//
// Threads: everything on the GUI thread but Update, which runs on the thread a device notifies
// from; it reads the record list under m_lock and hands the device's state over through
// SignalDeviceEvent (queued to the GUI thread, direct on it). m_lock is held only for reads and
// changes of the list, never across a device login.

#include <QPointer>
#include <QStandardItemModel>
#include <QVector>

#include <mutex>

#include "Channel.h"
#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "Observer.h"
#include "Stream.h"
#include "UiEvent.h"

class CGroupModel;

class CAlarmInputPropty
{
public:
    explicit CAlarmInputPropty(const Kestrel::CHandle<Kestrel::CDevice>& device, unsigned lsh)
        : m_device(device), m_uLsh(lsh)
    {
    }
    virtual ~CAlarmInputPropty() = default;

    Kestrel::CHandle<Kestrel::CDevice> GetDevice() const { return m_device; }
    void AddStream(const Kestrel::CHandle<Kestrel::CStream>& stream);
    // At least one of its camera entries still exists.
    bool IsExitStream() const;

    Kestrel::CHandle<Kestrel::CDevice> m_device;
    unsigned m_uLsh;  // the device's key, kept for a device deleted meanwhile
    QVector<Kestrel::CHandle<Kestrel::CStream>> m_vecStream;
    bool m_bShow = true;
};

class CAlarmInputModel : public QStandardItemModel, public Kestrel::CObserver
{
    Q_OBJECT

public:
    static constexpr int kDeviceLshRole = 139;
    static constexpr int kAlarmInNoRole = 145;

    explicit CAlarmInputModel(QObject* parent = nullptr);
    ~CAlarmInputModel() override;

    // Fills the model from the group at that row and follows it; false only for a negative row.
    bool LoadAlarmInfo(QAbstractItemModel* groupModel, int groupRow);
    void Clear();
    CAlarmInputPropty* GetAlarmInputPropty(const Kestrel::CHandle<Kestrel::CDevice>& device) const;
    // One of the met devices (shown or not) has the input.
    bool HasAlarmIn(const Kestrel::CHandle<Kestrel::CAlarmIn>& alarmIn) const;

    void Update() override;

public slots:
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent, int first, int last);
    void OnDeviceEvent(const qKestrel::CDeviceEvent& event);

signals:
    void SignalDeviceEvent(const qKestrel::CDeviceEvent& event);
    void SignalAlarmRemoved();

private:
    // Empties the model when the followed group is no longer in the group model.
    void CheckGroupGone();
    // The followed group's row now; invalid when it is not in the model.
    QModelIndex GroupIndex() const;
    // The device's record, made (observed, logged in when needed, its rows collected) when new;
    // shown again when hidden. Null for an entry without device.
    void Meet(const Kestrel::CHandle<Kestrel::CStream>& stream, QList<QStandardItem*>& rows);
    static void MakeRows(const Kestrel::CHandle<Kestrel::CDevice>& device, QList<QStandardItem*>& rows);
    void AppendRows(const QList<QStandardItem*>& rows);
    void RemoveDeviceRows(unsigned lsh);

    QPointer<CGroupModel> m_pGroupModel;
    int m_nGroupRow = -1;
    Kestrel::CHandle<Kestrel::CGroup> m_hGroup;
    bool m_bFollowing = false;
    QVector<CAlarmInputPropty*> m_vecPropty;  // guarded by m_lock
    mutable std::mutex m_lock;
};
