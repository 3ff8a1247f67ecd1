#include "Device.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <list>
#include <memory>

#include "BaseProcess.h"
#include "ClientConfigMgr.h"
#include "CoreHelper.h"
#include "DeviceAbilityMgr.h"
#include "LogService.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPITokenMgr.h"
#include "Singleton.h"
#include "StringResource.h"
#include "DeviceVoice.h"

namespace Kestrel {
namespace {
typedef boost::shared_lock<boost::shared_mutex> ReadLock;
typedef boost::unique_lock<boost::shared_mutex> WriteLock;

uint64_t MakeClientError(uint32_t code)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, code);
}

uint64_t SdkError(uint32_t code)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_NETSDK, code);
}

std::string Cut(const std::string& text, size_t limit)
{
    return text.substr(0, limit);
}

std::string FieldText(const uint8_t* field, size_t size)
{
    const char* text = reinterpret_cast<const char*>(field);
    return std::string(text, strnlen(text, size));
}

const char* SdkMessage()
{
    const char* message = NET_KX_GetErrorMsg(nullptr);
    return message != nullptr ? message : "";
}

uint32_t ReportedIPChannels(const NET_KX_DEVICEINFO_V30& info)
{
    return info.byIPChanNum + (static_cast<uint32_t>(info.byHighDChanNum) << 8u);
}

bool ReadConfig(int32_t userId, uint32_t command, int32_t channel, void* record, uint32_t size)
{
    std::memset(record, 0, size);
    uint32_t returned = 0;
    return NET_KX_GetDVRConfig(userId, command, channel, record, size, &returned) != 0;
}

// The cloud look-up by serial, then by domain; the address record is the request manager's own.
template <typename Info>
bool CloudLookUp(COpenAPIRequestMgr* requests,
                 bool (COpenAPIRequestMgr::*call)(Info&, const std::string&, const std::string&, const std::string&,
                                                  const std::string&),
                 const std::string& area, const std::string& token, const std::string& id, std::string& address,
                 uint16_t& port)
{
    Info info;
    if (!(requests->*call)(info, area, token, id, std::string()) &&
        !(requests->*call)(info, area, token, std::string(), id))
    {
        return false;
    }
    address = info.m_strDeviceIP;
    port = static_cast<uint16_t>(info.m_nCmdPort);
    return true;
}

// An IP alarm input read from the device.
struct IPAlarmRead
{
    uint32_t number;
    std::string name;
    std::vector<unsigned> channels;
};
}  // namespace

std::atomic<uint64_t> CDevice::s_serialChanges{0};

bool CDevice::IsCredentialRefusal(uint64_t error)
{
    const uint32_t code = static_cast<uint32_t>(error & 0xFFFFFFFFu);
    return (error >> 32) == CErrorMgr::CreateModuleCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_NETSDK) &&
           (code == NET_KX_PASSWORD_ERROR || code == NET_KX_USER_LOCKED);
}

CDevice::CDevice(const tagDeviceData& data) : m_struDeviceData(data)
{
    InitChannelsFromDB();
}

CDevice::~CDevice()
{
    try
    {
        Logout();
    }
    catch (const CError&)
    {
        // an observer failed; the device goes all the same
    }
    for (;;)
    {
        {
            OSAL_MutexGuard guard(m_mtxRefresh);
            if (m_nRefreshCount == 0)
            {
                break;
            }
        }
        OSAL_Sleep(1);
    }
    ChannelLock lock(m_lockChannels);
    try
    {
        ClearWithoutDB(lock);
    }
    catch (const CError&)
    {
    }
}

void CDevice::NotifyUnlocked(ChannelLock& lock, StateType state)
{
    lock.unlock();
    try
    {
        NotifyObservers(state);
    }
    catch (...)
    {
        lock.lock();
        throw;
    }
    lock.lock();
}

bool CDevice::LoginFailed(ChannelLock& lock, uint64_t code, bool setCode)
{
    if (setCode)
    {
        SetLastErrorCode(code);
    }
    const uint64_t refusal = GetLastErrorCode();
    if (IsCredentialRefusal(refusal))
    {
        m_bCredentialRefused.store(true);
    }
    std::vector<CRelinkableHandle<CChannel>> channels;
    if (m_uToldRefusal.exchange(refusal) != refusal)
    {
        channels = m_vecChannels;
    }
    lock.unlock();
    NotifyObservers(STATE_LOGIN_FAILED);
    // The offline channels' panes tell the new reason once, not on every pass of the background login.
    for (CRelinkableHandle<CChannel>& channel : channels)
    {
        try
        {
            channel.CurrentLink()->TellLoginRefused();
        }
        catch (const CError&)
        {
        }
    }
    return false;
}

int32_t CDevice::LoginBySDK(ChannelLock& lock, const std::string& address, uint16_t port, const tagDeviceData& data,
                            NET_KX_DEVICEINFO_V30& info)
{
    lock.unlock();
    const int32_t userId = NET_KX_Login_V30(address.c_str(), port, data.UserName, data.UserPwd, &info);
    const uint32_t error = NET_KX_GetLastError();
    lock.lock();
    m_strIPAddr = address;
    if (userId < 0)
    {
        // keep the SDK's number for the caller on this thread
        SetLastErrorCode(SdkError(error));
    }
    return userId;
}

bool CDevice::FindLoginAddress(const tagDeviceData& data, tagLoginAddress& where, uint64_t& refusal)
{
    switch (data.LoginType)
    {
        case LoginType::IPAddress:
            where.address = data.Address;
            where.port = data.Port;
            return true;
        case LoginType::DomainName:
        {
            std::list<std::string> addresses;
            GetAddressByName(data.Address, addresses);
            if (addresses.empty())
            {
                refusal = MakeClientError(ERR_DNS);
                return false;
            }
            where.address = Cut(addresses.front(), 64);
            where.port = data.Port;
            return true;
        }
        case LoginType::IPServer:
        case LoginType::DDNS:
        {
            std::string server = data.IPServerAddr;
            uint8_t literal[16];
            if (OSAL_InetPton(OSAL_AF_INET, data.IPServerAddr, literal) != 1 &&
                OSAL_InetPton(OSAL_AF_INET6, data.IPServerAddr, literal) != 1)
            {
                std::list<std::string> addresses;
                GetAddressByName(data.IPServerAddr, addresses);
                server = addresses.empty() ? std::string() : addresses.front();
            }
            if (server.empty())
            {
                refusal = MakeClientError(ERR_DNS);
                return false;
            }
            char address[64] = {0};
            uint32_t port = 0;
            const auto* id = reinterpret_cast<const uint8_t*>(data.IDForLoginIPServer);
            const auto idLength = static_cast<uint16_t>(strlen(data.IDForLoginIPServer));
            const uint8_t none[1] = {0};
            int found =
                NET_KX_GetDVRIPByResolveSvr_EX(server.c_str(), data.ServerPort, none, 0, id, idLength, address, &port);
            if (found == 0)
            {
                found = NET_KX_GetDVRIPByResolveSvr_EX(server.c_str(), data.ServerPort, id, idLength, none, 0, address,
                                                       &port);
            }
            if (found == 0)
            {
                const uint32_t code = NET_KX_GetLastError();
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CDevice]Login device failed, device name: '%s', error code: %d, error message: '%s'",
                         data.Name, static_cast<int>(code), SdkMessage());
                refusal = SdkError(code);
                return false;
            }
            address[sizeof(address) - 1] = '\0';
            where.address = address;
            where.port = static_cast<uint16_t>(port);
            where.resolved = true;
            return true;
        }
        case LoginType::CloudAccount:
        {
            where.resolved = true;
            COpenAPITokenMgr* tokens = CSingleton<COpenAPITokenMgr>::Instance();
            if (!tokens->IsTokenValid())
            {
                where.address = data.Address;
                where.port = data.Port;
                return true;
            }
            std::string token;
            std::string area;
            long long expiry = 0;
            tokens->GetToken(token, area, expiry);
            COpenAPIRequestMgr* requests = CObjectSingleton<COpenAPIRequestMgr>::m_sInstance;
            if (requests == nullptr || !CloudLookUp(requests, &COpenAPIRequestMgr::GetDeviceInfo, area, token,
                                                    data.IDForLoginIPServer, where.address, where.port))
            {
                // The cloud gave no address: a failed look-up of the device, as for a domain name.
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CDevice]Login device failed, device name: '%s', the cloud account gives no address for it",
                         data.Name);
                refusal = MakeClientError(ERR_DNS);
                return false;
            }
            return true;
        }
        default:
        {
            const uint32_t code = NET_KX_GetLastError();
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CDevice]Login device failed, device name: '%s', error code: %d, error message: '%s'", data.Name,
                     static_cast<int>(code), SdkMessage());
            refusal = SdkError(code);
            return false;
        }
    }
}

bool CDevice::Login()
{
    WriteLock login(m_lockLogin);
    ChannelLock lock(m_lockChannels);
    if (m_bLogin.load())
    {
        return true;
    }
    m_strIPAddr.clear();
    const tagDeviceData data = m_struDeviceData;
    tagLoginAddress where;
    uint64_t refusal = 0;
    lock.unlock();
    const bool found = FindLoginAddress(data, where, refusal);
    lock.lock();
    if (!found)
    {
        return LoginFailed(lock, refusal);
    }
    NET_KX_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof(info));
    const int32_t userId = LoginBySDK(lock, where.address, where.port, data, info);
    if (userId < 0)
    {
        const uint32_t code = static_cast<uint32_t>(GetLastErrorCode() & 0xFFFFFFFFu);
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CDevice]Login device failed, device name: '%s', error code: %d, error message: '%s'", data.Name,
                 static_cast<int>(code), SdkMessage());
        return LoginFailed(lock, SdkError(code));
    }
    return AcceptLogin(lock, data, where, userId, info);
}

bool CDevice::AcceptLogin(ChannelLock& lock, const tagDeviceData& data, const tagLoginAddress& where, int32_t userId,
                          const NET_KX_DEVICEINFO_V30& info)
{
    // Language: -1 skips the check; 1 wants a Chinese device, anything else an English one.
    const ClientConfig* translator = CSingleton<ClientConfigMgr>::Instance()->GetClientConfig(0);
    if (translator == nullptr || translator->GetIntValue() != -1)
    {
        const uint8_t language = info.byLanguageType;
        const uint8_t wanted = (translator != nullptr && translator->GetIntValue() == 1) ? 0x1 : 0x2;
        if (language != 0 && (language & wanted) == 0)
        {
            NET_KX_Logout_V30(userId);
            m_lUserID.store(-1);
            return LoginFailed(lock, MakeClientError(ERR_LANGUAGE));
        }
    }
    if (!CSingleton<CDeviceAbilityMgr>::Instance()->IsEncodeDevice(info.wDevType))
    {
        NET_KX_Logout_V30(userId);
        m_lUserID.store(-1);
        return LoginFailed(lock, MakeClientError(ERR_NOT_ENCODER));
    }
    const std::string serial = FieldText(info.sSerialNumber, sizeof(info.sSerialNumber));
    // The same device under another address (a host name, another port map) is another row's.
    if (!serial.empty() && CDeviceDataProcess::IsIdentifierExistWithoutLSH(serial, data.LSH))
    {
        NET_KX_Logout_V30(userId);
        m_lUserID.store(-1);
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CDevice]Login device refused, device name: '%s', another device has its serial number", data.Name);
        return LoginFailed(lock, MakeClientError(ERR_DEVICE_EXISTS));
    }

    m_bySupport = info.bySupport;
    m_struDeviceData.DVRType = info.wDevType;
    bool changed = false;
    if (where.resolved)
    {
        char resolved[sizeof(m_struDeviceData.Address)];
        std::memset(resolved, 0, sizeof(resolved));
        CopyToField(resolved, sizeof(resolved), where.address);
        if (std::memcmp(resolved, m_struDeviceData.Address, sizeof(resolved)) != 0)
        {
            std::memcpy(m_struDeviceData.Address, resolved, sizeof(resolved));
            changed = true;
        }
        if (where.port != m_struDeviceData.Port)
        {
            m_struDeviceData.Port = where.port;
            changed = true;
        }
    }
    if (serial != Cut(m_struDeviceData.Identifier, 256))
    {
        CopyToField(m_struDeviceData.Identifier, serial);
        s_serialChanges.fetch_add(1);
        changed = true;
    }
    const uint32_t analog = info.byChanNum;
    const uint32_t ip = ReportedIPChannels(info);
    const uint32_t zero = info.byZeroChanNum;
    if (m_struDeviceData.RealChanNum == analog && m_struDeviceData.RealIpChanNum == ip &&
        m_struDeviceData.ZeroChanNum == zero)
    {
        if (changed)
        {
            CDeviceDataProcess::Update(m_struDeviceData);
        }
    }
    else
    {
        m_struDeviceData.RealChanNum = analog;
        m_struDeviceData.RealIpChanNum = ip;
        m_struDeviceData.ZeroChanNum = zero;
        RecreateChannels(lock, info.byStartChan);
        CDeviceDataProcess::Update(m_struDeviceData);
    }

    GetDiskInfoFormSDK(userId, lock);
    m_lUserID.store(userId);
    OnlineChannels(userId, analog, ip, info.byStartChan, lock);
    m_bLogin.store(true);
    m_uToldRefusal.store(0);
    m_bCredentialRefused.store(false);
    const std::string name = m_struDeviceData.Name;
    lock.unlock();
    NotifyObservers(STATE_LOGIN);
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CDevice]Login Device successful, device name: '%s'", name.c_str());
    return true;
}

void CDevice::Logout()
{
    WriteLock login(m_lockLogin);
    NotifyObservers(STATE_LOGOUT_BEGIN);
    ChannelLock lock(m_lockChannels);
    if (!m_bLogin.load())
    {
        return;
    }
    if (IDeviceVoice* voice = DeviceVoice())
    {
        voice->StopVoice(m_lUserID.load());
    }
    DisableChannels(lock);
    m_mapNetDiskInfo.clear();
    NET_KX_Logout_V30(m_lUserID.load());
    m_lUserID.store(-1);
    m_bLogin.store(false);
    lock.unlock();
    NotifyObservers(STATE_LOGOUT);
}

void CDevice::GetDiskInfoFormSDK(int32_t userId, ChannelLock& lock)
{
    m_mapNetDiskInfo.clear();
    std::unique_ptr<NET_KX_NET_DISKCFG> disks(new NET_KX_NET_DISKCFG);
    lock.unlock();
    const bool read = ReadConfig(userId, NET_KX_GET_NET_DISKCFG, 0, disks.get(), sizeof(*disks));
    lock.lock();
    if (!read)
    {
        return;
    }
    for (uint32_t i = 0; i < 16; ++i)
    {
        const NET_KX_SINGLE_NET_DISK_INFO& disk = disks->struNetDiskParam[i];
        if (disk.sDirectory[0] != 0)
        {
            m_mapNetDiskInfo[i] = disk;
        }
    }
}

// ---- Stored settings ---------------------------------------------------------------------------

void CDevice::KeepLogin(const std::string& userName, const std::string& password)
{
    const std::string user = Cut(userName, 64);
    const std::string secret = Cut(password, 64);
    const tagDeviceData& row = m_struDeviceData;
    if (user != std::string(row.UserName, strnlen(row.UserName, sizeof(row.UserName))) ||
        secret != std::string(row.UserPwd, strnlen(row.UserPwd, sizeof(row.UserPwd))))
    {
        // A new user name or password is worth a try again.
        m_bCredentialRefused.store(false);
    }
    CopyToField(m_struDeviceData.UserName, user);
    CopyToField(m_struDeviceData.UserPwd, secret);
}

bool CDevice::ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                                    const std::string& userName, const std::string& password,
                                    const std::string& multicast, LoginType::Type type)
{
    WriteLock login(m_lockLogin);
    ChannelLock lock(m_lockChannels);
    if (m_bLogin.load() || name.empty() || address.empty() || userName.empty())
    {
        return false;
    }
    const std::string newName = Cut(name, 64);
    const std::string newAddress = Cut(address, 64);
    if (CDeviceDataProcess::IsNameExistWithoutLSH(newName, m_struDeviceData.LSH) ||
        CDeviceDataProcess::IsAddressPortExistWithoutLSH(newAddress, port, m_struDeviceData.LSH))
    {
        return false;
    }
    CopyToField(m_struDeviceData.IPServerAddr, "");
    CopyToField(m_struDeviceData.Name, newName);
    CopyToField(m_struDeviceData.Address, newAddress);
    m_struDeviceData.Port = port;
    KeepLogin(userName, password);
    CopyToField(m_struDeviceData.MulticastAddr, Cut(multicast, 40));
    m_struDeviceData.LoginType = type;
    CDeviceDataProcess::Update(m_struDeviceData);
    return true;
}

bool CDevice::ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port,
                             const std::string& userName, const std::string& password, const std::string& multicast)
{
    return ModifyInIPOrComDomain(name, address, port, userName, password, multicast, LoginType::IPAddress);
}

bool CDevice::ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                       const std::string& userName, const std::string& password,
                                       const std::string& multicast)
{
    return ModifyInIPOrComDomain(name, address, port, userName, password, multicast, LoginType::DomainName);
}

bool CDevice::ModifyInPrivateDomainMode(const std::string& name, const std::string& userName,
                                        const std::string& password, const std::string& ipServerAddr,
                                        uint16_t serverPort, const std::string& deviceID, LoginType::Type type,
                                        const std::string& multicast)
{
    WriteLock login(m_lockLogin);
    ChannelLock lock(m_lockChannels);
    if (name.empty() || userName.empty() || ipServerAddr.empty() || deviceID.empty() ||
        (type != LoginType::IPServer && type != LoginType::DDNS))
    {
        return false;
    }
    const std::string newName = Cut(name, 64);
    if (CDeviceDataProcess::IsNameExistWithoutLSH(newName, m_struDeviceData.LSH))
    {
        return false;
    }
    CopyToField(m_struDeviceData.Address, "");
    CopyToField(m_struDeviceData.Name, newName);
    KeepLogin(userName, password);
    CopyToField(m_struDeviceData.IPServerAddr, Cut(ipServerAddr, 64));
    CopyToField(m_struDeviceData.MulticastAddr, Cut(multicast, 40));
    m_struDeviceData.LoginType = type;
    CopyToField(m_struDeviceData.IDForLoginIPServer, Cut(deviceID, 256));
    m_struDeviceData.ServerPort = serverPort;
    CDeviceDataProcess::Update(m_struDeviceData);
    return true;
}

bool CDevice::ModifyInKXMode(const std::string& name, const std::string& userName, const std::string& password,
                             const std::string& serial)
{
    WriteLock login(m_lockLogin);
    ChannelLock lock(m_lockChannels);
    if (name.empty() || userName.empty() || serial.empty())
    {
        return false;
    }
    const std::string newName = Cut(name, 64);
    if (CDeviceDataProcess::IsNameExistWithoutLSH(newName, m_struDeviceData.LSH))
    {
        return false;
    }
    CopyToField(m_struDeviceData.Name, newName);
    KeepLogin(userName, password);
    m_struDeviceData.LoginType = LoginType::CloudAccount;
    CopyToField(m_struDeviceData.IDForLoginIPServer, Cut(serial, 256));
    CDeviceDataProcess::Update(m_struDeviceData);
    return true;
}

bool CDevice::SetOfflineChannels(uint32_t analog, uint32_t ip)
{
    WriteLock login(m_lockLogin);
    ChannelLock lock(m_lockChannels);
    if (m_bLogin.load())
    {
        SetLastErrorCode(MakeClientError(ERR_INVALID_PARAMETERS));
        return false;
    }
    m_struDeviceData.InputChanNum = analog;
    m_struDeviceData.InputIpChanNum = ip;
    CDeviceDataProcess::Update(m_struDeviceData);
    RecreateChannels(lock, m_nChanStartNo.load());
    return true;
}

// ---- Reads -------------------------------------------------------------------------------------

tagDeviceData CDevice::GetDeviceData() const
{
    ReadLock lock(m_lockChannels);
    return m_struDeviceData;
}

bool CDevice::MatchesData(const std::function<bool(const tagDeviceData&)>& match) const
{
    ReadLock lock(m_lockChannels);
    return match(m_struDeviceData);
}

std::string CDevice::GetIPAddr() const
{
    ReadLock lock(m_lockChannels);
    return m_strIPAddr;
}

uint8_t CDevice::GetSupport() const
{
    ReadLock lock(m_lockChannels);
    return m_bySupport;
}

std::map<uint32_t, NET_KX_SINGLE_NET_DISK_INFO> CDevice::GetNetDiskInfo() const
{
    ReadLock lock(m_lockChannels);
    return m_mapNetDiskInfo;
}

void CDevice::GetAllChannels(std::vector<CHandle<CChannel>>& channels) const
{
    ReadLock lock(m_lockChannels);
    channels.assign(m_vecChannels.begin(), m_vecChannels.end());
}

void CDevice::GetEnableChannels(std::vector<CHandle<CChannel>>& channels) const
{
    channels.clear();
    ReadLock lock(m_lockChannels);
    for (const CRelinkableHandle<CChannel>& channel : m_vecChannels)
    {
        if (channel.CurrentLink()->IsEnable())
        {
            channels.push_back(channel);
        }
    }
}

void CDevice::GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns) const
{
    ReadLock lock(m_lockChannels);
    alarmIns.assign(m_vecAlarmIns.begin(), m_vecAlarmIns.end());
}

CHandle<CChannel> CDevice::GetChannel(uint32_t index) const
{
    ReadLock lock(m_lockChannels);
    return index < m_vecChannels.size() ? CHandle<CChannel>(m_vecChannels[index]) : CHandle<CChannel>();
}

uint32_t CDevice::FindChannelIndex(const CHandle<CChannel>& channel) const
{
    ReadLock lock(m_lockChannels);
    for (size_t i = 0; i < m_vecChannels.size(); ++i)
    {
        if (m_vecChannels[i] == channel)
        {
            return static_cast<uint32_t>(i);
        }
    }
    return s_uNPOS;
}

CHandle<CChannel> CDevice::FindChannel(uint32_t lsh) const
{
    ReadLock lock(m_lockChannels);
    for (const CRelinkableHandle<CChannel>& channel : m_vecChannels)
    {
        if (channel.CurrentLink()->GetLSH() == lsh)
        {
            return channel;
        }
    }
    return CHandle<CChannel>();
}

CHandle<CChannel> CDevice::GetChannelByChanNo(int32_t number) const
{
    ReadLock lock(m_lockChannels);
    for (const CRelinkableHandle<CChannel>& channel : m_vecChannels)
    {
        if (channel.CurrentLink()->GetChannelNo() == number)
        {
            return channel;
        }
    }
    return CHandle<CChannel>();
}

bool CDevice::HasInputChannels() const
{
    ReadLock lock(m_lockChannels);
    return m_struDeviceData.InputChanNum + m_struDeviceData.InputIpChanNum != 0;
}

void CDevice::GetAlarmOuts(std::vector<unsigned>& alarmOuts) const
{
    alarmOuts.clear();
}

uint32_t CDevice::GetIPChanNum() const
{
    ReadLock lock(m_lockChannels);
    return m_nIPChanNum;
}

bool CDevice::SetAlarmInName(const std::string& name, uint32_t alarmInNo)
{
    if (name.empty() || !m_bLogin.load())
    {
        return false;
    }
    ChannelLock lock(m_lockChannels);
    for (CRelinkableHandle<CAlarmIn>& alarmIn : m_vecAlarmIns)
    {
        if (alarmIn.CurrentLink()->GetAlarmInNo() == alarmInNo)
        {
            alarmIn.CurrentLink()->SetName(name);
            lock.unlock();
            NotifyObservers(STATE_ALARMIN_NAME);
            return true;
        }
    }
    return false;
}

bool CDevice::GetWorkState(NET_KX_CHANNELSTATE_V30& out, const CHandle<CChannel>& channel)
{
    int32_t number = 0;
    {
        ReadLock lock(m_lockChannels);
        if (!m_bLogin.load())
        {
            return false;
        }
        auto it = std::find(m_vecChannels.begin(), m_vecChannels.end(), channel);
        if (it == m_vecChannels.end() || it->CurrentLink()->GetChannelType() == CChannel::CHANNEL_ZERO)
        {
            return false;
        }
        number = it->CurrentLink()->GetChannelNo();
    }
    const int32_t index = number - m_nChanStartNo.load();
    if (index < 0 || index > 63)
    {
        return false;
    }
    std::unique_ptr<NET_KX_WORKSTATE_V30> state(new NET_KX_WORKSTATE_V30);
    std::memset(state.get(), 0, sizeof(*state));
    if (NET_KX_GetDVRWorkState_V30(m_lUserID.load(), state.get()) == 0)
    {
        SetLastErrorCode(SdkError(NET_KX_GetLastError()));
        return false;
    }
    out = state->struChanStatic[index];
    return true;
}

bool CDevice::CheckTime()
{
    const int32_t userId = m_lUserID.load();
    if (!m_bLogin.load() || userId < 0)
    {
        return false;
    }
    NET_KX_TIME now;
    std::memset(&now, 0, sizeof(now));
    const time_t seconds = time(nullptr);
    tm parts;
    if (seconds != static_cast<time_t>(-1) && localtime_r(&seconds, &parts) != nullptr)
    {
        now.dwYear = static_cast<uint32_t>(parts.tm_year + 1900);
        now.dwMonth = static_cast<uint32_t>(parts.tm_mon + 1);
        now.dwDay = static_cast<uint32_t>(parts.tm_mday);
        now.dwHour = static_cast<uint32_t>(parts.tm_hour);
        now.dwMinute = static_cast<uint32_t>(parts.tm_min);
        now.dwSecond = static_cast<uint32_t>(parts.tm_sec);
    }
    if (NET_KX_SetDVRConfig(userId, NET_KX_SET_TIMECFG, 0, &now, sizeof(now)) == 0)
    {
        SetLastErrorCode(SdkError(NET_KX_GetLastError()));
        return false;
    }
    return true;
}

bool CDevice::StartVoice()
{
    ReadLock lock(m_lockChannels);
    IDeviceVoice* voice = DeviceVoice();
    uint64_t error = 0;
    if (voice == nullptr)
    {
        return false;
    }
    if (!voice->StartVoice(m_lUserID.load(), error))
    {
        SetLastErrorCode(error);
        return false;
    }
    return true;
}

void CDevice::StopVoice()
{
    ReadLock lock(m_lockChannels);
    if (IDeviceVoice* voice = DeviceVoice())
    {
        voice->StopVoice(m_lUserID.load());
    }
}

bool CDevice::IsVoice() const
{
    ReadLock lock(m_lockChannels);
    const IDeviceVoice* voice = DeviceVoice();
    return voice != nullptr && voice->IsTalkingWith(m_lUserID.load());
}
namespace {
std::atomic<IDeviceVoice*> s_deviceVoice{nullptr};
}

void SetDeviceVoice(IDeviceVoice* voice)
{
    s_deviceVoice.store(voice);
}

IDeviceVoice* DeviceVoice()
{
    return s_deviceVoice.load();
}
}  // namespace Kestrel
