#pragma once
// One PC NVR server (device type 202): its stored row, its device SDK login in one of three address
// modes, the channel numbers it reports and its clock. Owned by CNVRMgr; everyone else holds a
// CHandle<CNVR>.
//
// Threads: any thread may call any method. m_mutex (recursive) serialises Login, Logout, the Modify
// calls and CheckTime, and is held across their SDK calls; observers are notified after it is
// released. m_dataMutex guards m_struNVRData for short copies only, so reads of the row never wait
// for a login. The login id, channel numbers and version flag are atomics.

#include <atomic>
#include <cstdint>
#include <string>

#include "Error.h"
#include "NVRDataProcess.h"
#include "ObservableState.h"
#include "osal.h"

namespace Kestrel {
class CObservableNVR : public CStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_LOGIN = 1,         // a login succeeded
        STATE_LOGOUT_BEGIN = 2,  // a logout starts (also when not logged in)
        STATE_LOGOUT = 3,        // a logout ended (only when the NVR was logged in)
    };
};

class CNVR : public CObservableNVR, public CBaseErrorCode
{
public:
    // The device type of a PC NVR server.
    static constexpr uint16_t kNVRDeviceType = 202;
    // The default port of the maker's IP server.
    static constexpr uint16_t kIPServerPort = 7071;
    // The IP server's port of the logins by identification (kIPServerPort until set; 0 keeps it).
    // Any thread.
    static void SetIPServerPort(uint16_t port);
    static uint16_t IPServerPort();

    explicit CNVR(const tagNVRData& data);
    ~CNVR() override;
    CNVR(const CNVR&) = delete;
    CNVR& operator=(const CNVR&) = delete;

    // True when logged in at the end. A stored login type other than 0 to 2 throws CError kind 2.
    bool Login();
    void Logout();
    // True once the NVR refused a login for its user name or password, or answered that the user is
    // locked; cleared by a successful login or a change of the stored user name or password.
    bool IsCredentialRefused() const { return m_bCredentialRefused.load(); }

    bool ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port, const std::string& userName,
                        const std::string& password);
    bool ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                  const std::string& userName, const std::string& password);
    bool ModifyInPrivateDomainMode(const std::string& name, uint16_t port, const std::string& userName,
                                   const std::string& password, const std::string& ipServerAddr,
                                   const std::string& idOnIPServer);

    // Sets the NVR's clock to the local time; false while logged out or when the SDK refuses.
    bool CheckTime() const;

    // A copy of the row.
    tagNVRData GetNVRData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;
    std::string GetAddress() const;
    uint16_t GetPort() const;
    std::string GetIdentifier() const;
    LoginType::Type GetLoginType() const;

    int32_t GetUserID() const { return m_lUserID.load(); }
    bool IsLogin() const { return m_lUserID.load() >= 0; }
    int GetStartChan() const { return m_iStartChan.load(); }
    int GetIPChanStart() const { return m_iIPChanStart.load(); }
    int GetIPChanNum() const { return m_iIPChanNum.load(); }
    bool HasMinorVersion() const { return m_bHasMinorVersion.load(); }

private:
    bool ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                               const std::string& userName, const std::string& password, LoginType::Type type);
    // Logs out a login that failed a check and keeps the error; false.
    bool FailAfterLogin(int32_t userId, uint32_t source, uint32_t code);
    // Stores the user name and password (m_dataMutex held); a change clears the refusal.
    void KeepLogin(const std::string& userName, const std::string& password);

    tagNVRData m_struNVRData;  // guarded by m_dataMutex
    std::atomic<int32_t> m_lUserID{-1};
    std::atomic<int> m_iStartChan{1};
    std::atomic<int> m_iIPChanStart{1};
    std::atomic<int> m_iIPChanNum{0};
    std::atomic<bool> m_bHasMinorVersion{false};
    std::atomic<bool> m_bCredentialRefused{false};
    mutable OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
    mutable OSAL_Mutex m_dataMutex;
};
}  // namespace Kestrel
