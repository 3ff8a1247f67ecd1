/*
 * Keeps one table row for each device handle in the base list, row r standing for handle r, and
 * rewrites cells from what the devices report. Rows come in through AppendDevice, from the device
 * manager's list at construction or later from AddDevice, and go out through RemoveDevice. A
 * device's notification enters at Notified, is copied into an event and reaches OnDeviceEvent on
 * the GUI thread, which looks the row up again and sets icon, tool tip, rating and flags. The name
 * cell also carries two values that are not text: the activation flag and a toggle that makes the
 * row report a change. Calls on a device sit in a catch for CHandleException, since it can be
 * deleted meanwhile.
 */
#include "DeviceModel.h"

#include <QIcon>
#include <QStandardItem>
#include <QTreeView>

#include <cstring>
#include <string>

#include "AlarmMgr.h"
#include "ChanelPicture.h"
#include "DeviceMgr.h"
#include "EncryptLevel.h"
#include "Error.h"
#include "ErrorInfoMgr.h"
#include "GroupMgr.h"
#include "InputCheck.h"
#include "KXNetSDK.h"
#include "ModelRoles.h"
#include "Singleton.h"
#include "StringResource.h"
#include "TemporaryMgr.h"
#include "TextConvert.h"

using Kestrel::CChannel;
using Kestrel::CDevice;
using Kestrel::CHandle;
using Kestrel::tagDeviceData;

namespace {
const char* const kOnlineIcon = ":/images/DeviceManager/online.png";
const char* const kOfflineIcon = ":/images/DeviceManager/offline.png";

// The text of a fixed field, up to its first zero byte or its end.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    // strnlen stops at N, so a field filled to its last byte needs no zero: four letters in a
    // char[4] give a text of four characters.
    return std::string(field, strnlen(field, N));
}

// A fixed field's text in the client's code page.
template <size_t N>
QString FieldToText(const char (&field)[N])
{
    return qKestrel::ConvertToUnicode(field, N, false);
}

QString Text(const std::string& text)
{
    return qKestrel::ConvertToUnicode(text.c_str(), false);
}

bool HasQuote(const std::string& text)
{
    return text.find('\'') != std::string::npos;
}
}  // namespace

// The texts start empty and terminated, so a record that was never filled can still be read as
// strings.
tagDevInfo::tagDevInfo() : Port(0)
{
    std::memset(Name, 0, sizeof(Name));
    std::memset(UserName, 0, sizeof(UserName));
    std::memset(Password, 0, sizeof(Password));
    std::memset(Address, 0, sizeof(Address));
}

tagCamraInfo::tagCamraInfo() : ChannelNo(255)
{
    std::memset(Reserved, 0, sizeof(Reserved));
    std::memset(Name, 0, sizeof(Name));
}

DeviceModel::DeviceModel(QTreeView* parent) : CHandleListModel<CDevice>(parent)
{
    // The labels follow the Column enum, 0 to 4; a changed order here must change there and in
    // AppendDevice too.
    qKestrel::SetHeaderLabels(this,
                              {tr("Nick Name"), tr("IP"), tr("Device Serial"), tr("Safe Status"), tr("Net Status")});
    std::vector<CHandle<CDevice>> devices;
    Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const CHandle<CDevice>& device : devices)
    {
        AppendDevice(device);
    }
}

// The unregistering has to happen in this destructor: Notified is virtual, and once this body is
// done a call from a device would no longer reach this class's override.
DeviceModel::~DeviceModel()
{
    UnregisterAll();
}

void DeviceModel::Notified(const CHandle<CDevice>& device)
{
    // The event is built on the notifying thread and captured by value, so the GUI thread later
    // works with the state of this notification, not with whatever the device has reached by then.
    const qKestrel::CDeviceEvent event(device);
    switch (event.m_uState)
    {
        case CDevice::STATE_LOGIN:
        case CDevice::STATE_LOGIN_FAILED:
        case CDevice::STATE_LOGOUT:
        case CDevice::STATE_REFRESHED:
            // The rows first, then the other listeners, in the order they were posted.
            OnGuiThread([this, event] { OnDeviceEvent(event); });
            emit SignalDeviceEvent(event);
            break;
        default:
            break;
    }
}

// The device is read before anything is appended, and a failed read only leaves the texts empty.
// Handle and row are therefore added in either case and keep the same index.
void DeviceModel::AppendDevice(const CHandle<CDevice>& device)
{
    QString name;
    QString address;
    QString serial;
    try
    {
        const tagDeviceData data = device->GetDeviceData();
        name = FieldToText(data.Name);
        address = FieldToText(data.Address);
        serial = FieldToText(data.Identifier);
    }
    catch (const Kestrel::CHandleException&)
    {
        // a device deleted meanwhile: its row stays empty
    }
    // appendRow emits rowsInserted at once, so the handle has to be in the list first, or a
    // listener asking GetDevice for the new row would not find it.
    AppendHandle(device);
    appendRow({qKestrel::NewCell(name), qKestrel::NewAddressCell(address), qKestrel::NewCell(serial),
               qKestrel::NewCell(), qKestrel::NewCell()});
}

bool DeviceModel::AddDevice(const CHandle<CDevice>& device, bool online)
{
    AppendDevice(device);
    // AppendDevice adds at the end, so the last row is the new one.
    const int row = rowCount() - 1;
    if (online)
    {
        SetActivationFlag(row, 1);
        SetActiveLevel(device);
        SetNetState(row, true, QString());
    }
    else
    {
        ShowLoginFailure(row, device);
    }
    return true;
}

bool DeviceModel::RemoveDevice(int row)
{
    if (row < 0 || row >= rowCount())
    {
        return false;
    }
    // This copy keeps the handle usable for the deletions below, after EraseHandle has taken it
    // out of the model's list.
    const CHandle<CDevice> device = GetDevice(row);
    // Unregistered before anything is deleted, so the notifications that the deletions cause do
    // not come back to this model for a row that is gone.
    UnregisterWith(device.GetObservable());
    const bool removed = removeRows(row, 1);
    // Rows and handles agree again before the core runs the deletions (and notifies about them).
    EraseHandle(row);
    try
    {
        // The device itself goes last. The alarm and group managers are handed the device while it
        // still exists, and the picture directory is named by a number read from its data.
        Kestrel::CSingleton<Kestrel::CAlarmMgr>::Instance()->DelGuard(device);
        Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->DelDevice(device);
        Kestrel::CChanelPicture::DeleteDir(device->GetDeviceData().LSH);
        Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->Delete(device);
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    return removed;
}

bool DeviceModel::ModifyDevice(const CHandle<CDevice>& device)
{
    const int row = GetDeviceRowIndex(device);
    if (row < 0)
    {
        return false;
    }
    try
    {
        // One copy is read before the first cell is touched, so a deleted device leaves the row as
        // it was.
        const tagDeviceData data = device->GetDeviceData();
        const QString address = FieldToText(data.Address);
        item(row, COLUMN_NAME)->setText(FieldToText(data.Name));
        item(row, COLUMN_ADDRESS)->setText(address);
        // The sort key is kept in a role of its own and has to change with the text, or it would
        // still describe the old address.
        item(row, COLUMN_ADDRESS)->setData(qKestrel::AddressSortKey(address), qKestrel::kAddressSortRole);
        item(row, COLUMN_SERIAL)->setText(FieldToText(data.Identifier));
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    return true;
}

void DeviceModel::SetActiveLevel(const CHandle<CDevice>& device)
{
    const int row = GetDeviceRowIndex(device);
    if (row < 0)
    {
        return;
    }
    // A level outside 0 to 3, such as this start value, leaves the cell's text as it is; level 2
    // picks "Medium".
    int level = -1;
    try
    {
        const tagDeviceData data = device->GetDeviceData();
        level = Kestrel::EncryptLevel::GetEnCryptLevel(FieldText(data.UserName), FieldText(data.UserPwd));
    }
    catch (const Kestrel::CHandleException&)
    {
        return;
    }
    const QString texts[] = {tr("Risk"), tr("Weak"), tr("Medium"), tr("Strong")};
    if (level >= 0 && level <= 3)
    {
        item(row, COLUMN_SAFE_STATUS)->setText(texts[level]);
    }
}

void DeviceModel::UpdateActiveState(QModelIndex index, bool active)
{
    // The model check refuses an index of a proxy or another model, whose row number could mean a
    // different device here.
    if (!index.isValid() || index.model() != this || index.row() >= rowCount())
    {
        return;
    }
    SetActivationFlag(index.row(), active ? 1 : 0);
    item(index.row(), COLUMN_SAFE_STATUS)->setText(active ? tr("Active") : tr("Inactive"));
}

CHandle<CDevice> DeviceModel::GetDevice(const QModelIndex& index) const
{
    return index.isValid() ? GetDevice(index.row()) : CHandle<CDevice>();
}

CHandle<CDevice> DeviceModel::GetDevice(int row) const
{
    return HandleAt(row);
}

int DeviceModel::GetDeviceRowIndex(const CHandle<CDevice>& device) const
{
    return RowOfHandle(device);
}

bool DeviceModel::GetDeviceInfo(int row, tagDevInfo* info) const
{
    const CHandle<CDevice> device = GetDevice(row);
    if (info == nullptr || device.IsEmpty())
    {
        return false;
    }
    try
    {
        const tagDeviceData data = device->GetDeviceData();
        // Each text is cut to the size of its target field. The Device handle is not set by this
        // overload; the one that also lists the cameras does that.
        Kestrel::CopyToField(info->Name, FieldText(data.Name));
        Kestrel::CopyToField(info->UserName, FieldText(data.UserName));
        Kestrel::CopyToField(info->Password, FieldText(data.UserPwd));
        Kestrel::CopyToField(info->Address, FieldText(data.Address));
        info->Port = data.Port;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    return true;
}

bool DeviceModel::GetDeviceInfo(int row, tagDevInfo* info, QList<tagCamraInfo>& cameras) const
{
    // The login record is filled first, so it is already written when the channel query fails and
    // the result is false. Cameras are appended to the caller's list, which is not cleared.
    if (!GetDeviceInfo(row, info))
    {
        return false;
    }
    const CHandle<CDevice> device = GetDevice(row);
    info->Device = device;
    std::vector<CHandle<CChannel>> channels;
    try
    {
        device->GetEnableChannels(channels);
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    for (const CHandle<CChannel>& channel : channels)
    {
        tagCamraInfo camera;
        try
        {
            camera.ChannelNo = static_cast<uint8_t>(channel->GetChannelNo());
            Kestrel::CopyToField(camera.Name, channel->GetName());
        }
        catch (const Kestrel::CHandleException&)
        {
            continue;  // a channel removed meanwhile
        }
        camera.Channel = channel;
        cameras.append(camera);
    }
    return true;
}

bool DeviceModel::GetDeviceInfo(const QModelIndex& index, tagDeviceData* data) const
{
    if (data == nullptr || !index.isValid())
    {
        return false;
    }
    const CHandle<CDevice> device = GetDevice(index);
    if (device.IsEmpty())
    {
        return false;
    }
    try
    {
        const tagDeviceData current = device->GetDeviceData();
        // Source and target have the same type, so whole fields are copied with their zero bytes.
        // Fields not named here, the login type among them, keep what the caller had in the
        // record.
        std::memcpy(data->Name, current.Name, sizeof(data->Name));
        std::memcpy(data->Address, current.Address, sizeof(data->Address));
        std::memcpy(data->UserName, current.UserName, sizeof(data->UserName));
        std::memcpy(data->UserPwd, current.UserPwd, sizeof(data->UserPwd));
        data->Port = current.Port;
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    return true;
}

bool DeviceModel::ModifyByDeviceInfo(const tagDeviceData& data, const QModelIndex& index)
{
    // With IPServer and DDNS the record's server address and server port are used and the device
    // is named by its identifier, which must then not be empty. Other login types use the device's
    // own address and port.
    const bool privateDomain =
        data.LoginType == Kestrel::LoginType::IPServer || data.LoginType == Kestrel::LoginType::DDNS;
    const std::string name = FieldText(data.Name);
    const std::string address = privateDomain ? FieldText(data.IPServerAddr) : FieldText(data.Address);
    const uint16_t port = privateDomain ? data.ServerPort : data.Port;
    const std::string identifier = FieldText(data.IDForLoginIPServer);
    const std::string userName = FieldText(data.UserName);
    const std::string password = FieldText(data.UserPwd);
    // All checks come before Logout, so a refused record does not disturb a running session. The
    // port limit holds for a direct login only: 1999 is refused, 2000 passes.
    if (name.empty() || address.empty() || (privateDomain && identifier.empty()) || userName.empty() ||
        HasQuote(userName) || HasQuote(password) || (!privateDomain && port <= 1999))
    {
        return false;
    }

    const CHandle<CDevice> device = GetDevice(index);
    bool modified = false;
    try
    {
        device->Logout();
        if (privateDomain)
        {
            modified = device->ModifyInPrivateDomainMode(name, userName, password, address, port, identifier,
                                                         data.LoginType, std::string());
        }
        else
        {
            // An address that parses as IPv4 or IPv6 is stored in IP mode, anything else as a
            // domain name.
            const QString text = Text(address);
            if (qKestrel::ParseIp4(text) || qKestrel::ParseIpv6(text))
            {
                modified = device->ModifyInIPMode(name, address, port, userName, password, std::string());
            }
            else
            {
                modified = device->ModifyInCommonDomainMode(name, address, port, userName, password, std::string());
            }
        }
        if (!modified)
        {
            return false;
        }
        device->Login();
    }
    catch (const Kestrel::CHandleException&)
    {
        return false;
    }
    // The credentials are kept only when the device has a row here that could be rewritten.
    if (ModifyDevice(device))
    {
        CTemporaryMgr* store = Kestrel::CSingleton<CTemporaryMgr>::Instance();
        store->SetValue(QStringLiteral("Device/UserName"), Text(userName));
        store->SetValue(QStringLiteral("Device/Password"), QString::fromLatin1(password.c_str()));
    }
    // True means that the modification was accepted. The outcome of the login is not looked at
    // here; it arrives later as a device event.
    return true;
}

void DeviceModel::OnDeviceEvent(const qKestrel::CDeviceEvent& event)
{
    const CHandle<CDevice>& device = event.m_handle;
    // Looked up afresh, because rows may have been added or removed while the event was queued; -1
    // means the device has no row any more.
    const int row = GetDeviceRowIndex(device);
    switch (event.m_uState)
    {
        case CDevice::STATE_LOGIN:
            // The cells are rewritten before DeviceLogin goes out, so its listeners read the
            // current name, address and serial number. The signal is sent even when the device has
            // no row.
            ModifyDevice(device);
            emit DeviceLogin();
            if (row >= 0)
            {
                ToggleChange(row);
                SetActivationFlag(row, 1);
                SetActiveLevel(device);
                SetNetState(row, true, QString());
            }
            break;
        case CDevice::STATE_LOGIN_FAILED:
            if (row >= 0)
            {
                ShowLoginFailure(row, device);
            }
            break;
        case CDevice::STATE_LOGOUT:
            if (row >= 0)
            {
                ToggleChange(row);
                SetNetState(row, false, QString());
            }
            break;
        case CDevice::STATE_REFRESHED:
            if (row >= 0)
            {
                ToggleChange(row);
            }
            break;
        default:
            break;
    }
}

void DeviceModel::ToggleChange(int row)
{
    QStandardItem* cell = item(row, COLUMN_NAME);
    if (cell == nullptr)
    {
        return;
    }
    // QStandardItem reports a change only when the stored value differs, so the flag is flipped
    // each time: unset counts as false and becomes true, the next call makes it false again. Views
    // and proxies thus hear of an event that changes no text.
    cell->setData(!cell->data(qKestrel::kChangeToggleRole).toBool(), qKestrel::kChangeToggleRole);
}

void DeviceModel::SetActivationFlag(int row, int flag)
{
    if (QStandardItem* cell = item(row, COLUMN_NAME))
    {
        cell->setData(flag, qKestrel::kItemTypeRole);
    }
}

void DeviceModel::SetNetState(int row, bool online, const QString& tip)
{
    QStandardItem* cell = item(row, COLUMN_NET_STATUS);
    if (cell == nullptr)
    {
        return;
    }
    cell->setIcon(QIcon(QString::fromLatin1(online ? kOnlineIcon : kOfflineIcon)));
    // Set on each call, so the empty tip of a login or logout clears the reason left by an earlier
    // failure.
    cell->setToolTip(tip);
}

void DeviceModel::ShowLoginFailure(int row, const CHandle<CDevice>& device)
{
    uint64_t code = 0;
    try
    {
        code = device->GetLastErrorCode();
    }
    catch (const Kestrel::CHandleException&)
    {
        // a device deleted meanwhile shows no reason
    }
    // The code holds the error's kind in its upper 32 bits and its number in the lower 32:
    // 0x0000000300000007 gives kind 3, number 7.
    const auto kind = static_cast<unsigned>(code >> 32);
    const auto number = static_cast<unsigned>(code & 0xFFFFFFFFu);
    SetNetState(row, false, Kestrel::CSingleton<CErrorInfoMgr>::Instance()->GetErrorInfo(kind, number));
    // Only the lower 16 bits of the kind name the source, so kind 0x00020003 is compared as
    // 0x0003. The number alone is not enough, since another source could use the same one.
    const bool inactive = (kind & 0xFFFFu) == Kestrel::ERROR_SOURCE_NETSDK && number == NET_KX_DEVICE_NOT_ACTIVATED;
    SetActivationFlag(row, inactive ? 0 : 1);
    if (QStandardItem* cell = item(row, COLUMN_SAFE_STATUS))
    {
        // Any other failure empties the cell, so a password rating from an earlier login does not
        // stay beside the offline icon.
        cell->setText(inactive ? tr("Inactive") : QString());
    }
}
