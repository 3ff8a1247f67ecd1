#pragma once
// The table of the client's encoding devices (registry key 0): name, address, serial number, the
// password rating or activation state, and the network state with the reason of a failed login. The
// place where a device is removed from the whole client and where an edited record is applied.
//
// Threads: everything runs on the GUI thread except Update, called by a device's notification on
// whatever thread made it (login workers, the exception manager, the GUI thread), and GetDevice,
// which the broadcast worker also calls. Update only reads the notifying device's state, hands it
// to OnDeviceEvent through the base's hand-over (queued from a worker, at once on the GUI thread)
// and emits SignalDeviceEvent on the notifying thread for other listeners.
//
// tagDevInfo and tagDeviceData, as handed out, carry the device's password: never log them.

#include <QList>
#include <QModelIndex>
#include <QStandardItemModel>

#include <cstdint>
#include <vector>

#include "Channel.h"
#include "Device.h"
#include "Handle.h"
#include "HandleListModel.h"
#include "UiEvent.h"

class QTreeView;

// A device's login as handed to other screens; every text cut to fit with a terminating zero.
struct tagDevInfo
{
    tagDevInfo();

    char Name[68];
    char UserName[36];
    char Password[20];
    char Address[16];
    uint16_t Port;
    Kestrel::CHandle<Kestrel::CDevice> Device;
};

// One enabled channel of a device.
struct tagCamraInfo
{
    tagCamraInfo();

    uint8_t ChannelNo;  // 255 when not set
    uint8_t Reserved[3];
    char Name[256];
    Kestrel::CHandle<Kestrel::CChannel> Channel;
};

class DeviceModel : public CHandleListModel<Kestrel::CDevice>
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_NAME = 0,
        COLUMN_ADDRESS = 1,
        COLUMN_SERIAL = 2,
        COLUMN_SAFE_STATUS = 3,
        COLUMN_NET_STATUS = 4,
    };
    // Loads every device of the device manager in its order (no state shown until their logins).
    explicit DeviceModel(QTreeView* parent = nullptr);
    // Unregisters from every device first, so no notification reaches a model being destroyed.
    ~DeviceModel() override;

    // A row at the end for a device just created (and logged in, or not: online).
    virtual bool AddDevice(const Kestrel::CHandle<Kestrel::CDevice>& device, bool online);
    // Removes the row and the device from the whole client; false for a row out of range, or (after
    // the row went) when the device was deleted already.
    bool RemoveDevice(int row);
    // Rewrites name, address and serial number of the device's row; false when it has none.
    bool ModifyDevice(const Kestrel::CHandle<Kestrel::CDevice>& device);
    // "Risk", "Weak", "Medium" or "Strong" for the device's password.
    void SetActiveLevel(const Kestrel::CHandle<Kestrel::CDevice>& device);
    // The result of an activation run: flag 1 and "Active", or flag 0 and "Inactive".
    void UpdateActiveState(QModelIndex index, bool active);

    // Any thread: the row's device; empty for an invalid index or a row out of range.
    Kestrel::CHandle<Kestrel::CDevice> GetDevice(const QModelIndex& index) const;
    Kestrel::CHandle<Kestrel::CDevice> GetDevice(int row) const;
    // The device's row (link identity); -1 when it has none.
    int GetDeviceRowIndex(const Kestrel::CHandle<Kestrel::CDevice>& device) const;
    // Name, user name, password, address and port; false when the row has no live device.
    bool GetDeviceInfo(int row, tagDevInfo* info) const;
    // The same with the device handle and one record per enabled channel, in channel order.
    bool GetDeviceInfo(int row, tagDevInfo* info, QList<tagCamraInfo>& cameras) const;
    // Name, address, user name, password and port into the record; false without a live device.
    bool GetDeviceInfo(const QModelIndex& index, Kestrel::tagDeviceData* data) const;

    // Applies an edited record to the index's device: logs it out, modifies it, logs it in again and
    // keeps the credentials as the last typed ones. False when a check refuses the record or the
    // modification fails (the device then stays logged out).
    bool ModifyByDeviceInfo(const Kestrel::tagDeviceData& data, const QModelIndex& index);

signals:
    // A device logged in (GUI thread).
    void DeviceLogin();
    void SignalDeviceEvent(const qKestrel::CDeviceEvent& event);

public slots:
    // GUI thread: applies one device event to the device's row.
    virtual void OnDeviceEvent(const qKestrel::CDeviceEvent& event);

private:
    // Any thread: hands the login, failed login, logout and refresh of a device over.
    void Notified(const Kestrel::CHandle<Kestrel::CDevice>& device) override;
    // Registers with the device, appends its handle and then its row.
    void AppendDevice(const Kestrel::CHandle<Kestrel::CDevice>& device);
    void ToggleChange(int row);
    void SetActivationFlag(int row, int flag);
    void SetNetState(int row, bool online, const QString& tip);
    // Offline icon and the last error's text; "Inactive" and flag 0 for a device not activated.
    void ShowLoginFailure(int row, const Kestrel::CHandle<Kestrel::CDevice>& device);
};
