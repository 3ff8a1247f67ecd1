#include "NVR.h"

#include <cstring>
#include <ctime>
#include <list>

#include "CoreHelper.h"
#include "KXNetSDK.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
const uint32_t kDNSFailure = 0x50102;
const uint32_t kNotNVR = 0x50109;
const uint32_t kNVRExists = 0x5010A;

uint64_t ErrorCode(uint32_t source, uint32_t code)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, source, code);
}

// The text as it is stored in a field of N bytes.
template <size_t N>
std::string Cut(const std::string& text)
{
    return text.substr(0, N - 1);
}

std::string SerialText(const NET_KX_DEVICEINFO_V30& info)
{
    const char* serial = reinterpret_cast<const char*>(info.sSerialNumber);
    return std::string(serial, strnlen(serial, sizeof(info.sSerialNumber)));
}
}  // namespace

CNVR::CNVR(const tagNVRData& data) : m_struNVRData(data) {}

CNVR::~CNVR()
{
    Logout();
}

bool CNVR::FailAfterLogin(int32_t userId, uint32_t source, uint32_t code)
{
    NET_KX_Logout_V30(userId);
    m_lUserID.store(-1);
    SetLastErrorCode(ErrorCode(source, code));
    return false;
}

namespace {
std::atomic<uint16_t> s_ipServerPort{CNVR::kIPServerPort};
}

void CNVR::SetIPServerPort(uint16_t port)
{
    s_ipServerPort.store(port != 0 ? port : kIPServerPort);
}

uint16_t CNVR::IPServerPort()
{
    return s_ipServerPort.load();
}

bool CNVR::Login()
{
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_lUserID.load() >= 0)
        {
            return true;
        }
        const tagNVRData data = GetNVRData();
        NET_KX_DEVICEINFO_V30 info;
        std::memset(&info, 0, sizeof(info));
        int32_t userId = -1;
        std::string resolved;
        switch (data.LoginType)
        {
            case LoginType::IPAddress:
                userId = NET_KX_Login_V30(data.Address, data.Port, data.UserName, data.UserPwd, &info);
                break;
            case LoginType::DomainName:
            {
                std::list<std::string> addresses;
                GetAddressByName(data.Address, addresses);
                if (addresses.empty())
                {
                    SetLastErrorCode(ErrorCode(ERROR_SOURCE_CLIENT, kDNSFailure));
                    return false;
                }
                userId =
                    NET_KX_Login_V30(Cut<65>(addresses.front()).c_str(), data.Port, data.UserName, data.UserPwd, &info);
                break;
            }
            case LoginType::IPServer:
            {
                char address[64] = {0};
                const auto* id = reinterpret_cast<const uint8_t*>(data.IDForLoginIPServer);
                const auto idLength = static_cast<uint16_t>(strlen(data.IDForLoginIPServer));
                const uint8_t none[1] = {0};
                int found =
                    NET_KX_GetDVRIPByResolveSvr(data.IPServerAddr, IPServerPort(), none, 0, id, idLength, address);
                if (found == 0)
                {
                    found =
                        NET_KX_GetDVRIPByResolveSvr(data.IPServerAddr, IPServerPort(), id, idLength, none, 0, address);
                }
                if (found != 0)
                {
                    address[sizeof(address) - 1] = '\0';
                    resolved = address;
                    userId = NET_KX_Login_V30(address, data.Port, data.UserName, data.UserPwd, &info);
                }
                break;
            }
            default:
                throw CError(ERROR_KIND_BAD_VALUE, "未知的登录类型", 0);
        }

        if (userId < 0)
        {
            int32_t code = 0;
            const char* message = NET_KX_GetErrorMsg(&code);
            code = static_cast<int32_t>(NET_KX_GetLastError());
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CNVR]Login NVR failed, NVR name: '%s', error code: %d, error message: '%s'", data.Name, code,
                     message != nullptr ? message : "");
            SetLastErrorCode(ErrorCode(ERROR_SOURCE_NETSDK, static_cast<uint32_t>(code)));
            if (code == NET_KX_PASSWORD_ERROR || code == NET_KX_USER_LOCKED)
            {
                m_bCredentialRefused.store(true);
            }
            return false;
        }
        if (info.wDevType != kNVRDeviceType)
        {
            return FailAfterLogin(userId, ERROR_SOURCE_CLIENT, kNotNVR);
        }
        const std::string serial = SerialText(info);
        if (CNVRDataProcess::IsIdentifierExistWithoutLSH(serial, data.LSH))
        {
            return FailAfterLogin(userId, ERROR_SOURCE_CLIENT, kNVRExists);
        }

        NET_KX_DEVICECFG config;
        std::memset(&config, 0, sizeof(config));
        config.dwSize = sizeof(config);
        uint32_t returned = 0;
        if (NET_KX_GetDVRConfig(userId, NET_KX_GET_DEVICECFG, 0, &config, sizeof(config), &returned) == 0)
        {
            return FailAfterLogin(userId, ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
        }
        m_bHasMinorVersion.store((config.dwSoftwareVersion & 0xFFFF) != 0);

        NET_KX_IPPARACFG_V40 ipConfig;
        std::memset(&ipConfig, 0, sizeof(ipConfig));
        if (NET_KX_GetDVRConfig(userId, NET_KX_GET_IPPARACFG_V40, 0, &ipConfig, sizeof(ipConfig), &returned) == 0)
        {
            return FailAfterLogin(userId, ERROR_SOURCE_NETSDK, NET_KX_GetLastError());
        }
        m_iStartChan.store(info.byStartChan);
        m_iIPChanStart.store(static_cast<int>(ipConfig.dwStartDChan));
        m_iIPChanNum.store(static_cast<int>(ipConfig.dwDChanNum));

        bool write = false;
        tagNVRData updated;
        {
            OSAL_MutexGuard data(m_dataMutex);
            if (m_struNVRData.LoginType == LoginType::IPServer)
            {
                CopyToField(m_struNVRData.Address, resolved);
            }
            if (serial.compare(0, 256, m_struNVRData.Identifier) != 0)
            {
                CopyToField(m_struNVRData.Identifier, serial);
                write = true;
            }
            updated = m_struNVRData;
        }
        if (write)
        {
            CNVRDataProcess::Update(updated);
        }
        m_lUserID.store(userId);
        m_bCredentialRefused.store(false);
    }
    NotifyObservers(STATE_LOGIN);
    WriteLog(LOG_ERR, __FILE__, __LINE__, "[CNVR]Login NVR successful, NVR name: '%s'", GetName().c_str());
    return true;
}

void CNVR::Logout()
{
    NotifyObservers(STATE_LOGOUT_BEGIN);
    bool wasLoggedIn = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        const int32_t userId = m_lUserID.load();
        if (userId >= 0)
        {
            NET_KX_Logout_V30(userId);
            m_lUserID.store(-1);
            m_iIPChanStart.store(m_iStartChan.load());
            m_iIPChanNum.store(0);
            wasLoggedIn = true;
        }
    }
    if (wasLoggedIn)
    {
        NotifyObservers(STATE_LOGOUT);
    }
}

void CNVR::KeepLogin(const std::string& userName, const std::string& password)
{
    tagNVRData& row = m_struNVRData;
    if (Cut<sizeof(row.UserName)>(userName) != std::string(row.UserName, strnlen(row.UserName, sizeof(row.UserName))) ||
        Cut<sizeof(row.UserPwd)>(password) != std::string(row.UserPwd, strnlen(row.UserPwd, sizeof(row.UserPwd))))
    {
        // A new user name or password is worth a try again.
        m_bCredentialRefused.store(false);
    }
    CopyToField(row.UserName, userName);
    CopyToField(row.UserPwd, password);
}

bool CNVR::ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                                 const std::string& userName, const std::string& password, LoginType::Type type)
{
    if (name.empty() || address.empty() || userName.empty())
    {
        return false;
    }
    const std::string newName = Cut<65>(name);
    const std::string newAddress = Cut<65>(address);
    // Before m_mutex: the manager's lock comes first.
    const bool taken = CSingleton<CNVRMgr>::Instance()->IsCondition(
        [&](const tagNVRData& other) {
            return newName == other.Name || (newAddress == other.Address && port == other.Port);
        },
        GetLSH());
    if (taken)
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    if (m_lUserID.load() >= 0)
    {
        return false;
    }
    tagNVRData updated;
    {
        OSAL_MutexGuard data(m_dataMutex);
        CopyToField(m_struNVRData.Name, newName);
        CopyToField(m_struNVRData.Address, newAddress);
        m_struNVRData.Port = port;
        KeepLogin(userName, password);
        m_struNVRData.LoginType = type;
        updated = m_struNVRData;
    }
    CNVRDataProcess::Update(updated);
    return true;
}

bool CNVR::ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port,
                          const std::string& userName, const std::string& password)
{
    return ModifyInIPOrComDomain(name, address, port, userName, password, LoginType::IPAddress);
}

bool CNVR::ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                    const std::string& userName, const std::string& password)
{
    return ModifyInIPOrComDomain(name, address, port, userName, password, LoginType::DomainName);
}

bool CNVR::ModifyInPrivateDomainMode(const std::string& name, uint16_t port, const std::string& userName,
                                     const std::string& password, const std::string& ipServerAddr,
                                     const std::string& idOnIPServer)
{
    if (name.empty() || userName.empty() || ipServerAddr.empty() || idOnIPServer.empty())
    {
        return false;
    }
    const std::string newName = Cut<65>(name);
    // Before m_mutex: the manager's lock comes first.
    if (CSingleton<CNVRMgr>::Instance()->IsCondition([&](const tagNVRData& other) { return newName == other.Name; },
                                                     GetLSH()))
    {
        return false;
    }
    OSAL_MutexGuard lock(m_mutex);
    tagNVRData updated;
    {
        OSAL_MutexGuard data(m_dataMutex);
        CopyToField(m_struNVRData.Name, newName);
        m_struNVRData.Port = port;
        KeepLogin(userName, password);
        CopyToField(m_struNVRData.IPServerAddr, ipServerAddr);
        m_struNVRData.LoginType = LoginType::IPServer;
        CopyToField(m_struNVRData.IDForLoginIPServer, idOnIPServer);
        updated = m_struNVRData;
    }
    CNVRDataProcess::Update(updated);
    return true;
}

bool CNVR::CheckTime() const
{
    OSAL_MutexGuard lock(m_mutex);
    const int32_t userId = m_lUserID.load();
    if (userId < 0)
    {
        return false;
    }
    NET_KX_TIME now;
    std::memset(&now, 0, sizeof(now));
    const time_t seconds = time(nullptr);
    tm parts;
    if (seconds >= 0 && localtime_r(&seconds, &parts) != nullptr)
    {
        now.dwYear = static_cast<uint32_t>(parts.tm_year + 1900);
        now.dwMonth = static_cast<uint32_t>(parts.tm_mon + 1);
        now.dwDay = static_cast<uint32_t>(parts.tm_mday);
        now.dwHour = static_cast<uint32_t>(parts.tm_hour);
        now.dwMinute = static_cast<uint32_t>(parts.tm_min);
        now.dwSecond = static_cast<uint32_t>(parts.tm_sec);
    }
    return NET_KX_SetDVRConfig(userId, NET_KX_SET_TIMECFG, 0, &now, sizeof(now)) != 0;
}

tagNVRData CNVR::GetNVRData() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData;
}

uint32_t CNVR::GetLSH() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData.LSH;
}

std::string CNVR::GetName() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData.Name;
}

std::string CNVR::GetAddress() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData.Address;
}

uint16_t CNVR::GetPort() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData.Port;
}

std::string CNVR::GetIdentifier() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData.Identifier;
}

LoginType::Type CNVR::GetLoginType() const
{
    OSAL_MutexGuard data(m_dataMutex);
    return m_struNVRData.LoginType;
}
}  // namespace Kestrel
