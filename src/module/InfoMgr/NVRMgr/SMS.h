#pragma once
// One stream-media server: its stored row and its remote port settings. Owned by CSMSMgr; camera
// entries hold a CHandle<CSMS>.
//
// Threads: any thread may call any method. m_mutex (recursive) guards m_struSMSData; SetName and
// SetProtocolType notify with it released, SetAddrAndPort notifies while holding it.
// GetRemoteConfig takes no lock.

#include <cstdint>
#include <string>

#include "Error.h"
#include "NVRDataProcess.h"
#include "ObservableState.h"
#include "osal.h"

namespace Kestrel {
class CObservableSMS : public CStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_ADDRESS_CHANGED = 1,  // name, address or port
        STATE_PROTOCOL_CHANGED = 2,
    };
};

class CSMS : public CObservableSMS, public CBaseErrorCode
{
public:
    // The management port through which the settings are always read.
    static constexpr uint16_t kStatePort = 11119;
    // Last-error numbers of the servers and their manager (information manager, client source).
    static constexpr uint32_t kInvalidParameters = 0x60101;
    static constexpr uint32_t kRepeated = 0x60102;
    static uint64_t ClientError(uint32_t number)
    {
        return CErrorMgr::CreateErrorCode(ERROR_MODULE_INFO_MGR, ERROR_SOURCE_CLIENT, number);
    }

    explicit CSMS(const tagSMSData& data);
    ~CSMS() override = default;
    CSMS(const CSMS&) = delete;
    CSMS& operator=(const CSMS&) = delete;

    bool SetName(const std::string& name);
    bool SetAddrAndPort(const std::string& address, uint16_t port);
    void SetProtocolType(tagSMSData::ProtocolType protocol);

    // Writes the server's ports through its management port; the row's port follows rtspPort.
    bool SetRemoteConfig(uint16_t rtspPort, uint16_t poolLower, uint16_t poolUpper, uint16_t privatePort);
    // Reads them through port 11119.
    bool GetRemoteConfig(uint16_t& poolLower, uint16_t& poolUpper, uint16_t& rtspPort);

    tagSMSData GetSMSData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;
    std::string GetAddress() const;
    uint16_t GetPort() const;
    tagSMSData::ProtocolType GetProtocol() const;

private:
    tagSMSData m_struSMSData;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
};
}  // namespace Kestrel
