#include "SMS.h"

#include "Singleton.h"
#include "SMSMgr.h"
#include "StreamClient.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
uint64_t StreamClientError(uint32_t code)
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_STREAM_CLIENT, code);
}

std::string Cut64(const std::string& text)
{
    return text.substr(0, 64);
}
}  // namespace

CSMS::CSMS(const tagSMSData& data) : m_struSMSData(data) {}

bool CSMS::SetName(const std::string& name)
{
    bool changed = false;
    {
        OSAL_MutexGuard lock(m_mutex);
        if (name.empty())
        {
            SetLastErrorCode(ClientError(kInvalidParameters));
            return false;
        }
        const std::string wanted = Cut64(name);
        if (CSingleton<CSMSMgr>::Instance()->IsCondition([&](const tagSMSData& other) { return wanted == other.Name; },
                                                         m_struSMSData.LSH))
        {
            SetLastErrorCode(ClientError(kRepeated));
            return false;
        }
        if (wanted != m_struSMSData.Name)
        {
            CopyToField(m_struSMSData.Name, wanted);
            CSMSDataProcess::Update(m_struSMSData);
            changed = true;
        }
    }
    if (changed)
    {
        NotifyObservers(STATE_ADDRESS_CHANGED);
    }
    return true;
}

bool CSMS::SetAddrAndPort(const std::string& address, uint16_t port)
{
    OSAL_MutexGuard lock(m_mutex);
    if (address.empty())
    {
        SetLastErrorCode(ClientError(kInvalidParameters));
        return false;
    }
    const std::string wanted = Cut64(address);
    if (CSingleton<CSMSMgr>::Instance()->IsCondition(
            [&](const tagSMSData& other) { return wanted == other.Address && port == other.Port; }, m_struSMSData.LSH))
    {
        SetLastErrorCode(ClientError(kRepeated));
        return false;
    }
    bool changed = false;
    if (wanted != m_struSMSData.Address)
    {
        CopyToField(m_struSMSData.Address, wanted);
        changed = true;
    }
    if (port != m_struSMSData.Port)
    {
        m_struSMSData.Port = port;
        changed = true;
    }
    if (changed)
    {
        CSMSDataProcess::Update(m_struSMSData);
        NotifyObservers(STATE_ADDRESS_CHANGED);
    }
    return true;
}

void CSMS::SetProtocolType(tagSMSData::ProtocolType protocol)
{
    {
        OSAL_MutexGuard lock(m_mutex);
        if (protocol == m_struSMSData.Protocol)
        {
            return;
        }
        m_struSMSData.Protocol = protocol;
        CSMSDataProcess::Update(m_struSMSData);
    }
    NotifyObservers(STATE_PROTOCOL_CHANGED);
}

bool CSMS::SetRemoteConfig(uint16_t rtspPort, uint16_t poolLower, uint16_t poolUpper, uint16_t privatePort)
{
    OSAL_MutexGuard lock(m_mutex);
    const std::string address = m_struSMSData.Address;
    MF_HANDLE handle = MF_ClientInit(address.c_str(), privatePort);
    if (handle == nullptr)
    {
        SetLastErrorCode(StreamClientError(MF_ERR_INIT_LOADING));
        return false;
    }
    int error = 0;
    bool ok = MF_ClientRemoteConfig(handle, rtspPort, privatePort, poolUpper, poolLower, &error) == 0;
    if (ok)
    {
        ok = SetAddrAndPort(address, rtspPort);
    }
    else
    {
        SetLastErrorCode(StreamClientError(static_cast<uint32_t>(error)));
    }
    MF_ClientDestroy(handle);
    return ok;
}

bool CSMS::GetRemoteConfig(uint16_t& poolLower, uint16_t& poolUpper, uint16_t& rtspPort)
{
    const std::string address = GetAddress();
    MF_HANDLE handle = MF_ClientInit(address.c_str(), kStatePort);
    if (handle == nullptr)
    {
        SetLastErrorCode(StreamClientError(MF_ERR_INIT_LOADING));
        return false;
    }
    int value1 = -1;
    int value2 = -1;
    int error = 0;
    const bool ok = MF_StateQuery(handle, &value1, &value2, &poolLower, &poolUpper, &rtspPort, &error) == 0;
    if (!ok)
    {
        SetLastErrorCode(StreamClientError(static_cast<uint32_t>(error)));
    }
    MF_ClientDestroy(handle);
    return ok;
}

tagSMSData CSMS::GetSMSData() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struSMSData;
}

uint32_t CSMS::GetLSH() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struSMSData.LSH;
}

std::string CSMS::GetName() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struSMSData.Name;
}

std::string CSMS::GetAddress() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struSMSData.Address;
}

uint16_t CSMS::GetPort() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struSMSData.Port;
}

tagSMSData::ProtocolType CSMS::GetProtocol() const
{
    OSAL_MutexGuard lock(m_mutex);
    return m_struSMSData.Protocol;
}
}  // namespace Kestrel
