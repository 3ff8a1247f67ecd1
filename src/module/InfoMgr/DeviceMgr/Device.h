#pragma once
// One encoding device (DVR, NVR, IP camera, encoder): its stored row, its device SDK login, its
// channels and alarm inputs and its network disks. Owned by CDeviceMgr; everyone else holds a
// CHandle<CDevice>.
//
// Threads: any thread may call any method. Lock order: m_lockLogin, then m_lockChannels.
// m_lockLogin serialises Login, Logout and the stored-setting changes and is held while they notify
// (states 1 to 6), so an observer's Update must not call them on the same device. m_lockChannels
// guards m_struDeviceData, m_strIPAddr, both lists, the counters, the disk table and
// m_bySupport; it is released around the address look-up, the SDK login, the slow configuration
// reads and every notification, so reads proceed during a login. The login id, the logged-in flag,
// the credential refusal mark and the first channel number are atomics, read without a lock. m_mtxRefresh guards
// m_nRefreshCount.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "CameraPara.h"
#include "Channel.h"
#include "DeviceDataProcess.h"
#include "Error.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "ObservableState.h"
#include "osal.h"

namespace Kestrel {
class CObservableDevice : public CStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_LOGIN = 1,
        STATE_LOGIN_FAILED = 2,
        STATE_LOGOUT_BEGIN = 3,
        STATE_LOGOUT = 4,
        STATE_CHANNELS_ADDED = 5,
        STATE_CHANNELS_REMOVED = 6,
        STATE_REFRESHED = 7,
        STATE_ALARMIN_NAME = 8,
    };
};

class CDevice : public CObservableDevice, public CBaseErrorCode
{
public:
    typedef boost::unique_lock<boost::shared_mutex> ChannelLock;
    static constexpr uint32_t s_uNPOS = static_cast<uint32_t>(-1);

    // Client codes of the last error (main module 2, source 0).
    enum ClientError : uint32_t
    {
        ERR_NOT_LOGIN = 0x10101,
        ERR_DNS = 0x10102,
        ERR_LOGIN_ALL = 0x10103,
        ERR_INVALID_PARAMETERS = 0x10104,
        ERR_NAME_OR_ADDRESS_REPEATED = 0x10105,
        ERR_NAME_OR_ID_REPEATED = 0x10106,
        ERR_INDEX = 0x10108,
        ERR_NOT_ENCODER = 0x1010A,
        ERR_DEVICE_EXISTS = 0x1010B,
        // A device at the same address (or ID) is still being deleted.
        ERR_BEING_DELETED = 0x1010C,
        ERR_LANGUAGE = 0x80108,
    };

    // Copies the row and loads the channels from the database.
    explicit CDevice(const tagDeviceData& data);
    // Logs out, waits for running refreshes and drops the channels from memory.
    ~CDevice() override;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    bool Login();
    void Logout();
    // True once the device refused a login for its user name or password, or answered that the user
    // is locked: trying the same entry again only counts further failures against the account. A
    // successful login, or a change of the stored user name or password, clears it; other failures
    // (no connection, time-outs) leave it as it is.
    bool IsCredentialRefused() const { return m_bCredentialRefused.load(); }
    // Whether a last error is such a refusal (the device SDK's wrong password or locked user).
    static bool IsCredentialRefusal(uint64_t error);

    bool ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port, const std::string& userName,
                        const std::string& password, const std::string& multicast);
    bool ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                  const std::string& userName, const std::string& password,
                                  const std::string& multicast);
    bool ModifyInPrivateDomainMode(const std::string& name, const std::string& userName, const std::string& password,
                                   const std::string& ipServerAddr, uint16_t serverPort, const std::string& deviceID,
                                   LoginType::Type type, const std::string& multicast);
    bool ModifyInKXMode(const std::string& name, const std::string& userName, const std::string& password,
                        const std::string& serial);
    // Refused (ERR_NOT_LOGIN is not it: the device is logged in) while logged in.
    bool SetOfflineChannels(uint32_t analog, uint32_t ip);

    // Reads; the row is returned as a copy.
    tagDeviceData GetDeviceData() const;
    // Tests the stored row under the device's read lock, without copying it (lookups on hot paths).
    bool MatchesData(const std::function<bool(const tagDeviceData&)>& match) const;
    // How often any device's serial (Identifier) has changed; the device manager's index of
    // serials is rebuilt after a change.
    static uint64_t SerialChanges() { return s_serialChanges.load(); }
    int32_t GetUserID() const { return m_lUserID.load(); }
    bool IsLogin() const { return m_bLogin.load(); }
    int32_t GetChannelStartNo() const { return m_nChanStartNo.load(); }
    std::string GetIPAddr() const;
    uint8_t GetSupport() const;
    std::map<uint32_t, NET_KX_SINGLE_NET_DISK_INFO> GetNetDiskInfo() const;

    void GetAllChannels(std::vector<CHandle<CChannel>>& channels) const;
    void GetEnableChannels(std::vector<CHandle<CChannel>>& channels) const;
    void GetAlarmIns(std::vector<CHandle<CAlarmIn>>& alarmIns) const;
    CHandle<CChannel> GetChannel(uint32_t index) const;
    uint32_t FindChannelIndex(const CHandle<CChannel>& channel) const;
    CHandle<CChannel> FindChannel(uint32_t lsh) const;
    CHandle<CChannel> GetChannelByChanNo(int32_t number) const;
    bool HasInputChannels() const;
    void GetAlarmOuts(std::vector<unsigned>& alarmOuts) const;
    uint32_t GetIPChanNum() const;

    bool SetAlarmInName(const std::string& name, uint32_t alarmInNo);
    bool GetWorkState(NET_KX_CHANNELSTATE_V30& out, const CHandle<CChannel>& channel);
    // Sets the device clock to the local time; false while logged out.
    bool CheckTime();

    bool StartVoice();
    void StopVoice();
    bool IsVoice() const;

    // Re-reads the enable states and IP alarm inputs of a logged-in device; false when logged out.
    bool RefreshDevice();

private:
    static std::atomic<uint64_t> s_serialChanges;
    // One IP alarm input as read from the device.
    struct IPAlarmRead
    {
        uint32_t number;
        std::string ownName;
        NET_KX_IPALARMINFO_ENTRY entry;
        std::vector<unsigned> channels;
    };

    bool ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                               const std::string& userName, const std::string& password, const std::string& multicast,
                               LoginType::Type type);
    // Stores the user name and password (m_lockChannels held); a change clears the refusal.
    void KeepLogin(const std::string& userName, const std::string& password);
    // Sets the error, notifies 2 with the channel lock released; false.
    // Where a login connects; resolved when a resolver (IP server, DDNS, the cloud) gave it, to be
    // stored as the device's own.
    struct tagLoginAddress
    {
        std::string address;
        uint16_t port = 0;
        bool resolved = false;
    };
    // The address road of a login, by the row's login type, with no lock held: false with the
    // error (logged where the resolver refused) when no address was found.
    static bool FindLoginAddress(const tagDeviceData& data, tagLoginAddress& where, uint64_t& refusal);
    // The accepting of an SDK login (m_lockChannels held, released to notify): the language, kind
    // and serial checks, the row brought up to date, the channels and disks, STATE_LOGIN.
    bool AcceptLogin(ChannelLock& lock, const tagDeviceData& data, const tagLoginAddress& where, int32_t userId,
                     const NET_KX_DEVICEINFO_V30& info);
    bool LoginFailed(ChannelLock& lock, uint64_t code, bool setCode = true);
    int32_t LoginBySDK(ChannelLock& lock, const std::string& address, uint16_t port, const tagDeviceData& data,
                       NET_KX_DEVICEINFO_V30& info);
    // Reads the network disks with the lock released around the SDK call.
    void GetDiskInfoFormSDK(int32_t userId, ChannelLock& lock);
    void NotifyUnlocked(ChannelLock& lock, StateType state);

    // Channel list (the lock is the channel lock, held exclusively on entry and on return).
    void InitChannelsFromDB();
    // start: the device's first channel number, from which new rows are numbered.
    void RecreateChannels(ChannelLock& lock, int32_t start);
    void CreateChannelsFirstTime(uint32_t analog, uint32_t ip, ChannelLock& lock);
    void AdjustChannels(uint32_t analog, uint32_t ip, int32_t start, ChannelLock& lock);
    void OnlineChannels(int32_t userId, uint32_t analog, uint32_t ip, int32_t start, ChannelLock& lock);
    void DisableChannels(ChannelLock& lock);
    void ClearWithoutDB(ChannelLock& lock);
    // Notifies 3 on each, erases them from the list, deletes their rows and objects, notifies 6.
    void RemoveChannels(size_t first, size_t count, ChannelLock& lock);
    CRelinkableHandle<CChannel> NewChannel(int32_t type, const char* prefix, uint32_t nameNo, int32_t channelNo);
    std::string DefaultAlarmInName(const char* ownName, bool ip, uint32_t localNo, const NET_KX_IPPARACFG_V40* ipConfig,
                                   const NET_KX_IPALARMINFO_ENTRY* entry) const;
    std::vector<unsigned> LinkedChannels(const NET_KX_ALARMINCFG_V30& config, int32_t start) const;
    // Reads the IP alarm inputs with the lock released; false when a read failed. complete: every
    // entry was read (false when a read of one entry failed and the rest were skipped).
    bool ReadIPAlarmIns(int32_t userId, const NET_KX_IPPARACFG_V40& ipConfig, ChannelLock& lock,
                        std::vector<IPAlarmRead>& read, bool& complete);

    tagDeviceData m_struDeviceData;
    std::atomic<int32_t> m_lUserID{-1};
    std::atomic<bool> m_bLogin{false};
    std::atomic<uint64_t> m_uToldRefusal{0};  // the last login refusal told to the channels; 0 after a login
    std::atomic<bool> m_bCredentialRefused{false};
    std::vector<CRelinkableHandle<CChannel>> m_vecChannels;
    uint32_t m_nAnalogChanNum = 0;
    uint32_t m_nIPChanNum = 0;
    std::atomic<int32_t> m_nChanStartNo{1};
    std::string m_strIPAddr;
    std::vector<CRelinkableHandle<CAlarmIn>> m_vecAlarmIns;
    std::map<uint32_t, NET_KX_SINGLE_NET_DISK_INFO> m_mapNetDiskInfo;
    int32_t m_nRefreshCount = 0;  // guarded by m_mtxRefresh
    OSAL_Mutex m_mtxRefresh;
    uint8_t m_bySupport = 0;
    boost::shared_mutex m_lockLogin;
    mutable boost::shared_mutex m_lockChannels;
};
}  // namespace Kestrel
