#include "DeviceMgr.h"

#include <algorithm>
#include <cstring>

#include <boost/thread/locks.hpp>

#include "BaseProcess.h"
#include "DeviceAbilityMgr.h"
#include "Singleton.h"
#include "StringResource.h"
#include "UserDataProcess.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

std::string Cut(const std::string& text, size_t limit)
{
    return text.substr(0, limit);
}

// The users' rights on the device (its cameras' rights go with their camera entries).
void DeleteDeviceGrants(uint32_t device)
{
    std::vector<tagUserData> users;
    CUserDataProcess::SelectAll(users);
    for (const tagUserData& user : users)
    {
        std::vector<tagPermissionWrap> rights;
        CPermissionDataProcess::SelectByUserLSH(rights, user.LSH);
        for (const tagPermissionWrap& right : rights)
        {
            if (CPermissionDataProcess::IsDeviceRight(right.Type) &&
                std::find(right.Keys.begin(), right.Keys.end(), device) != right.Keys.end())
            {
                CPermissionDataProcess::DeletePermisWithDeviceLSH(user.LSH, right.Type, device);
            }
        }
    }
}

// What a device logs in to: its address and port, or its ID on a server or the cloud.
std::string AddressKey(const std::string& address, uint16_t port)
{
    return "address " + address + ":" + std::to_string(port);
}

std::string IdKey(const std::string& id)
{
    return "id " + id;
}

std::string LoginKey(const tagDeviceData& data)
{
    const bool byAddress = data.LoginType == LoginType::IPAddress || data.LoginType == LoginType::DomainName;
    return byAddress ? AddressKey(Cut(data.Address, 64), data.Port) : IdKey(Cut(data.IDForLoginIPServer, 256));
}
}  // namespace

CDeviceMgr::~CDeviceMgr()
{
    UninitDeviceMgr();
}

void CDeviceMgr::InitDeviceMgr()
{
    WriteLock lock(m_lock);
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::SelectAll(rows);
    for (const tagDeviceData& row : rows)
    {
        m_vecDevices.push_back(CRelinkableHandle<CDevice>(new CDevice(row), true));
    }
    ListChanged();
}

void CDeviceMgr::UninitDeviceMgr()
{
    std::vector<CRelinkableHandle<CDevice>> devices;
    {
        WriteLock lock(m_lock);
        devices.swap(m_vecDevices);
        ListChanged();
    }
    for (CRelinkableHandle<CDevice>& device : devices)
    {
        device.UnlinkAndDelete();  // waits for the calls in flight on the device, which logs out
    }
    m_deletions.WaitIdle();
}

void CDeviceMgr::DeleteAll()
{
    UninitDeviceMgr();
    CDeviceDataProcess::DeleteAll();
}

CHandle<CDevice> CDeviceMgr::Refuse(uint32_t code)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, code));
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByIPOrDomain(const std::string& name, const std::string& address,
                                                      uint16_t port, const std::string& userName,
                                                      const std::string& password, const std::string& multicast,
                                                      bool byIP)
{
    WriteLock lock(m_lock);
    if (name.empty() || address.empty() || userName.empty())
    {
        return Refuse(CDevice::ERR_INVALID_PARAMETERS);
    }
    const std::string newName = Cut(name, 64);
    const std::string newAddress = Cut(address, 64);
    for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
    {
        const tagDeviceData other = device->GetDeviceData();
        if (newName == other.Name || (newAddress == other.Address && port == other.Port))
        {
            return Refuse(CDevice::ERR_NAME_OR_ADDRESS_REPEATED);
        }
    }
    if (m_deletions.IsHeld(AddressKey(newAddress, port)))
    {
        return Refuse(CDevice::ERR_BEING_DELETED);
    }
    tagDeviceData data;
    CopyToField(data.Name, newName);
    CopyToField(data.Address, newAddress);
    data.Port = port;
    CopyToField(data.UserName, Cut(userName, 64));
    CopyToField(data.UserPwd, Cut(password, 64));
    CopyToField(data.MulticastAddr, Cut(multicast, 40));
    data.LoginType = byIP ? LoginType::IPAddress : LoginType::DomainName;
    return CreateDevice(data);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByIP(const std::string& name, const std::string& address, uint16_t port,
                                              const std::string& userName, const std::string& password,
                                              const std::string& multicast)
{
    return CreateDeviceByIPOrDomain(name, address, port, userName, password, multicast, true);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByCommonDomain(const std::string& name, const std::string& address,
                                                        uint16_t port, const std::string& userName,
                                                        const std::string& password, const std::string& multicast)
{
    return CreateDeviceByIPOrDomain(name, address, port, userName, password, multicast, false);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByPrivateDomain(const std::string& name, const std::string& userName,
                                                         const std::string& password, const std::string& ipServerAddr,
                                                         uint16_t serverPort, const std::string& deviceID,
                                                         LoginType::Type type, const std::string& multicast)
{
    WriteLock lock(m_lock);
    if (name.empty() || ipServerAddr.empty() || userName.empty() || deviceID.empty() ||
        (type != LoginType::IPServer && type != LoginType::DDNS))
    {
        return Refuse(CDevice::ERR_INVALID_PARAMETERS);
    }
    const std::string newName = Cut(name, 64);
    for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
    {
        if (newName == device->GetDeviceData().Name)
        {
            return Refuse(CDevice::ERR_NAME_OR_ID_REPEATED);
        }
    }
    if (m_deletions.IsHeld(IdKey(Cut(deviceID, 256))))
    {
        return Refuse(CDevice::ERR_BEING_DELETED);
    }
    tagDeviceData data;
    CopyToField(data.Name, newName);
    CopyToField(data.UserName, Cut(userName, 64));
    CopyToField(data.UserPwd, Cut(password, 64));
    CopyToField(data.IPServerAddr, Cut(ipServerAddr, 64));
    data.ServerPort = serverPort;
    CopyToField(data.IDForLoginIPServer, Cut(deviceID, 256));
    data.LoginType = type;
    CopyToField(data.MulticastAddr, Cut(multicast, 40));
    return CreateDevice(data);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByKX(const std::string& name, const std::string& /*address*/,
                                              uint16_t /*port*/, const std::string& userName,
                                              const std::string& password, const std::string& serial)
{
    WriteLock lock(m_lock);
    if (name.empty() || userName.empty() || serial.empty())
    {
        return Refuse(CDevice::ERR_INVALID_PARAMETERS);
    }
    const std::string newName = Cut(name, 64);
    for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
    {
        if (newName == device->GetDeviceData().Name)
        {
            return Refuse(CDevice::ERR_NAME_OR_ID_REPEATED);
        }
    }
    if (m_deletions.IsHeld(IdKey(Cut(serial, 256))))
    {
        return Refuse(CDevice::ERR_BEING_DELETED);
    }
    tagDeviceData data;
    CopyToField(data.Name, newName);
    CopyToField(data.UserName, Cut(userName, 64));
    CopyToField(data.UserPwd, Cut(password, 64));
    CopyToField(data.IDForLoginIPServer, Cut(serial, 256));
    data.LoginType = LoginType::CloudAccount;
    return CreateDevice(data);
}

CHandle<CDevice> CDeviceMgr::CreateDevice(tagDeviceData& data)
{
    CDeviceDataProcess::InsertInto(data);
    if (data.LSH == static_cast<uint32_t>(-1))
    {
        return CHandle<CDevice>();
    }
    CRelinkableHandle<CDevice> handle(new CDevice(data), true);
    m_vecDevices.push_back(handle);
    ListChanged();
    return handle;
}

CRelinkableHandle<CDevice> CDeviceMgr::TakeLocked(uint32_t index)
{
    if (index >= m_vecDevices.size())
    {
        SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, CDevice::ERR_INDEX));
        return CRelinkableHandle<CDevice>();
    }
    CRelinkableHandle<CDevice> entry = m_vecDevices[index];
    const uint32_t key = entry->GetDeviceData().LSH;
    {
        // The device's channel and preset rows go with it, so a reused key starts clean.
        CDBTransaction transaction;
        std::vector<tagChannelData> channels;
        CChannelDataProcess::SelectByDeviceLSH(channels, key);
        for (const tagChannelData& channel : channels)
        {
            std::vector<tagPresetData> presets;
            CPresetDataProcess::SeletByChannelLSH(presets, channel.LSH);
            for (const tagPresetData& preset : presets)
            {
                CPresetDataProcess::DeleteByLSH(preset.LSH);
            }
        }
        CChannelDataProcess::DeleteByDeviceLSH(key);
        DeleteDeviceGrants(key);
        CDeviceDataProcess::DeleteByLSH(key);
        transaction.Commit();
    }
    m_vecDevices.erase(m_vecDevices.begin() + index);
    ListChanged();
    return entry;
}

uint64_t CDeviceMgr::ReserveDeletionLocked(const CRelinkableHandle<CDevice>& entry)
{
    return entry.IsEmpty() ? 0 : m_deletions.Reserve(LoginKey(entry->GetDeviceData()));
}

void CDeviceMgr::Retire(CRelinkableHandle<CDevice>& entry, uint64_t ticket)
{
    if (ticket == 0)
    {
        return;
    }
    // The step waits for the calls in flight on the device, which logs out. A ticket with no step
    // (the link was cut already) ends at once, also when an observer threw.
    try
    {
        entry.UnlinkAndDeleteLater([&](std::function<void()> step) { m_deletions.Post(ticket, std::move(step)); });
    }
    catch (...)
    {
        m_deletions.Post(ticket, nullptr);
        throw;
    }
    m_deletions.Post(ticket, nullptr);
}

void CDeviceMgr::Delete(uint32_t index)
{
    CRelinkableHandle<CDevice> entry;
    uint64_t ticket = 0;
    {
        WriteLock lock(m_lock);
        entry = TakeLocked(index);
        ticket = ReserveDeletionLocked(entry);
    }
    Retire(entry, ticket);
}

void CDeviceMgr::Delete(const CHandle<CDevice>& device)
{
    CRelinkableHandle<CDevice> entry;
    uint64_t ticket = 0;
    {
        WriteLock lock(m_lock);
        auto it = std::find(m_vecDevices.begin(), m_vecDevices.end(), device);
        entry = TakeLocked(it == m_vecDevices.end() ? s_uNPOS : static_cast<uint32_t>(it - m_vecDevices.begin()));
        ticket = ReserveDeletionLocked(entry);
    }
    Retire(entry, ticket);
}

CHandle<CDevice> CDeviceMgr::GetDevice(uint32_t index)
{
    {
        ReadLock lock(m_lock);
        if (index < m_vecDevices.size())
        {
            return m_vecDevices[index];
        }
    }
    // Lookups share the lock: the shared last error is written only under it held exclusively.
    WriteLock lock(m_lock);
    SetLastErrorCode(CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, CDevice::ERR_INDEX));
    return CHandle<CDevice>();
}

void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& devices) const
{
    ReadLock lock(m_lock);
    devices.assign(m_vecDevices.begin(), m_vecDevices.end());
}

uint32_t CDeviceMgr::FindDeviceIndex(const CHandle<CDevice>& device) const
{
    ReadLock lock(m_lock);
    auto it = std::find(m_vecDevices.begin(), m_vecDevices.end(), device);
    return it == m_vecDevices.end() ? s_uNPOS : static_cast<uint32_t>(it - m_vecDevices.begin());
}

CHandle<CDevice> CDeviceMgr::FindFirst(const std::function<bool(const tagDeviceData&)>& match) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
    {
        if (device.CurrentLink()->MatchesData(match))
        {
            return device;
        }
    }
    return CHandle<CDevice>();
}

void CDeviceMgr::ListChanged()
{
    // No lookup runs beside the exclusive lock; the lock is still taken for the index's own rule.
    std::lock_guard<std::mutex> guard(m_indexMutex);
    m_index = KeyIndex();
}

CHandle<CDevice> CDeviceMgr::FindIndexed(uint32_t lsh, const std::string* serial) const
{
    ReadLock lock(m_lock);
    std::lock_guard<std::mutex> guard(m_indexMutex);
    // Read before the scan: a serial that changes during it makes the next lookup scan again.
    const uint64_t serialChanges = CDevice::SerialChanges();
    if (!m_index.built || m_index.serialChanges != serialChanges)
    {
        m_index = KeyIndex();
        for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
        {
            device.CurrentLink()->MatchesData([&](const tagDeviceData& data) {
                m_index.byKey.emplace(data.LSH, device);  // the first in list order stays
                m_index.bySerial.emplace(std::string(data.Identifier), device);
                return false;
            });
        }
        m_index.built = true;
        m_index.serialChanges = serialChanges;
    }
    if (serial != nullptr)
    {
        const auto found = m_index.bySerial.find(*serial);
        return found == m_index.bySerial.end() ? CHandle<CDevice>() : found->second;
    }
    const auto found = m_index.byKey.find(lsh);
    return found == m_index.byKey.end() ? CHandle<CDevice>() : found->second;
}

CHandle<CDevice> CDeviceMgr::FindDevice(uint32_t lsh) const
{
    return FindIndexed(lsh, nullptr);
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& name) const
{
    return FindFirst([&name](const tagDeviceData& data) { return name == data.Name; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& address, uint16_t port) const
{
    if (address.empty())
    {
        return CHandle<CDevice>();
    }
    const std::string wanted = Cut(address, 64);
    return FindFirst([&](const tagDeviceData& data) { return data.Port == port && wanted == data.Address; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const CHandle<CChannel>& channel) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
    {
        if (device.CurrentLink()->FindChannelIndex(channel) != CDevice::s_uNPOS)
        {
            return device;
        }
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::FindDeviceBySN(const std::string& serial) const
{
    const std::string wanted = Cut(serial, 256);
    return FindIndexed(0, &wanted);
}

CHandle<CDevice> CDeviceMgr::FindDeviceByKXSN(const std::string& serial) const
{
    const std::string wanted = Cut(serial, 256);
    return FindFirst([&wanted](const tagDeviceData& data) { return wanted == data.IDForLoginIPServer; });
}

CHandle<CDevice> CDeviceMgr::FindDeviceByUserID(int32_t userId) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CDevice>& device : m_vecDevices)
    {
        if (device.CurrentLink()->GetUserID() == userId)
        {
            return device;
        }
    }
    return CHandle<CDevice>();
}

bool CDeviceMgr::FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel, uint32_t channelLsh) const
{
    ReadLock lock(m_lock);
    for (const CRelinkableHandle<CDevice>& entry : m_vecDevices)
    {
        CHandle<CChannel> found = entry.CurrentLink()->FindChannel(channelLsh);
        if (!found.IsEmpty())
        {
            device = entry;
            channel = found;
            return true;
        }
    }
    device = CHandle<CDevice>();
    channel = CHandle<CChannel>();
    return false;
}

bool CDeviceMgr::IsNameExist(const std::string& name) const
{
    const std::string wanted = Cut(name, 64);
    return !FindFirst([&wanted](const tagDeviceData& data) { return wanted == data.Name; }).IsEmpty();
}

bool CDeviceMgr::LoginAll()
{
    std::vector<CHandle<CDevice>> devices;
    GetAllDevices(devices);  // the calls run without the manager's lock
    bool all = true;
    for (const CHandle<CDevice>& entry : devices)
    {
        CHandle<CDevice>::CPin device = entry.Pin();
        if (device && !device->Login())
        {
            all = false;
        }
    }
    if (!all)
    {
        SetLastErrorCode(
            CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, CDevice::ERR_LOGIN_ALL));
    }
    return all;
}

void CDeviceMgr::LogoutAll()
{
    std::vector<CHandle<CDevice>> devices;
    GetAllDevices(devices);  // the calls run without the manager's lock
    for (const CHandle<CDevice>& entry : devices)
    {
        if (CHandle<CDevice>::CPin device = entry.Pin())
        {
            device->Logout();
        }
    }
}

bool CDeviceMgr::CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed)
{
    succeeded.clear();
    failed.clear();
    std::vector<CHandle<CDevice>> devices;
    GetAllDevices(devices);  // the calls run without the manager's lock
    const CDeviceAbilityMgr* types = CSingleton<CDeviceAbilityMgr>::Instance();
    for (const CHandle<CDevice>& entry : devices)
    {
        CHandle<CDevice>::CPin device = entry.Pin();
        if (!device)
        {
            continue;  // deleted meanwhile
        }
        const tagDeviceData data = device->GetDeviceData();
        if (data.DVRType >= 0 && types->IsMatrixEncDev(static_cast<unsigned short>(data.DVRType)))
        {
            continue;
        }
        (device->CheckTime() ? succeeded : failed).push_back(data);
    }
    return failed.empty();
}
}  // namespace Kestrel
