#pragma once
// A video channel of a device (analog, IP or zero channel) and an alarm input of a logged-in device.
// Both are owned by their CDevice; everyone else holds a CHandle<CChannel> / CHandle<CAlarmIn>.
// The device deletes them with UnlinkAndDelete, inside a login or logout (under its login lock):
// another thread pins one only for reads, never across a login, logout or SDK call.
//
// Threads: any thread may call any method. m_lockData guards m_struChannelData and the zero-channel
// zoom calls; m_mtxNVR serialises SetNVR and Update (and guards m_hNVR); m_mtxPresets guards
// m_vecPresets; m_mtxEntries guards m_lstEntries. m_bEnable, m_nPTZSpeed and the PTZ switches are
// atomics.
// Notifications run on the calling thread; Enable and Disable are called by the device while it
// holds its channel lock shared, so observers may read the device but must not log it in or out.
// The host getters take the device's channel lock shared (the login id and the flags need none).

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "DeviceDataProcess.h"
#include "Error.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "NVR.h"
#include "ObservableState.h"
#include "osal.h"

namespace Kestrel {
class CDevice;
class CStream;

class CObservableChannel : public CStateObservable<int32_t>, public CBaseErrorCode
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_ENABLE = 1,
        STATE_DISABLE = 2,
        STATE_REMOVE = 3,  // about to be removed
        STATE_NVR_LINKED = 4,
        STATE_NVR_UNLINKED = 5,
        STATE_NVR_LOGOUT = 6,     // the NVR that records the channel logged out
        STATE_LOGIN_REFUSED = 7,  // offline, and its device refused a login again (its own reason)
    };
};

class CChannel : public CObservableChannel, public CObserver
{
public:
    enum ChannelType
    {
        CHANNEL_ANALOG = 0,
        CHANNEL_IP = 1,
        CHANNEL_ZERO = 2,
    };

    static constexpr int kPresetCount = 256;

    // Loads the presets; a stored NVRLSH without an NVR throws CError kind 4.
    CChannel(const tagChannelData& data, const CDevice* owner, bool enabled);
    ~CChannel() override;
    CChannel(const CChannel&) = delete;
    CChannel& operator=(const CChannel&) = delete;

    // Change the flag and notify 1 / 2 only when it changes; nothing is stored.
    void Enable();
    void Disable();
    // Notifies 7 when the channel is offline; an online channel has nothing to tell.
    void TellLoginRefused();
    bool IsEnable() const { return m_bEnable.load(); }

    void SetChannelNo(int32_t number);
    bool SetChannelName(const std::string& name);
    void SetPicturePath(const std::string& path);
    // Turns an analog channel into an IP channel (or back) when the device shrinks its analog part.
    void SetChannelType(int32_t type);
    // Reads the channel's name from the device (GB2312); false for a disabled channel or a failure.
    bool RefreshChannelName();

    // A copy of the row, and single fields of it.
    tagChannelData GetChannelData() const;
    uint32_t GetLSH() const;
    int32_t GetChannelNo() const;
    int32_t GetChannelType() const;
    std::string GetName() const;
    std::string GetPicturePath() const;
    uint32_t GetNVRLSH() const;

    const CDevice* GetDevice() const { return m_pDevice; }
    int32_t GetHostDeviceUserID() const;
    tagDeviceData GetHostDeviceData() const;
    std::string GetHostDeviceIPAddr() const;
    uint8_t GetHostDeviceSupport() const;
    std::map<uint32_t, NET_KX_SINGLE_NET_DISK_INFO> GetHostDeviceNetDiskInfo() const;

    void SetNVR(const CHandle<CNVR>& nvr);
    CHandle<CNVR> GetNVR() const;
    // The NVR handle's notifications and its emptying.
    void Update() override;

    bool SetPTZSpeed(int speed);

    // What the client last commanded the channel's PTZ to do: in memory only, false when the
    // channel is made, never stored and never read from the device.
    bool Is3DPosition() const { return m_b3DPosition.load(); }
    void Set3DPosition(bool on) { m_b3DPosition.store(on); }
    bool IsLight() const { return m_bLight.load(); }
    void SetLight(bool on) { m_bLight.store(on); }
    bool IsWiper() const { return m_bWiper.load(); }
    void SetWiper(bool on) { m_bWiper.store(on); }
    bool IsAutoTurn() const { return m_bAutoTurn.load(); }
    void SetAutoTurn(bool on) { m_bAutoTurn.store(on); }
    bool IsRecordPattern() const { return m_bRecordPattern.load(); }
    void SetRecordPattern(bool on) { m_bRecordPattern.store(on); }
    bool IsRunPattern() const { return m_bRunPattern.load(); }
    void SetRunPattern(bool on) { m_bRunPattern.store(on); }

    std::string GetPresetName(int number) const;
    void GetPresetName(std::vector<std::string>& names) const;
    bool SetPresetName(const std::string& name, int number);

    bool SetZeroState(float x, float y, bool zoomed);
    bool GetZeroState(float& x, float& y, bool& full) const;

    // The camera entries shown on this channel; maintained by the entries.
    void AddEntry(CStream* entry);
    void RemoveEntry(CStream* entry);
    bool HasEntries() const;

private:
    void WriteRow(const tagChannelData& row);

    tagChannelData m_struChannelData;  // guarded by m_lockData
    const CDevice* m_pDevice;
    std::atomic<bool> m_bEnable;
    CHandle<CNVR> m_hNVR;  // guarded by m_mtxNVR
    std::atomic<bool> m_b3DPosition{false};
    std::atomic<bool> m_bLight{false};
    std::atomic<bool> m_bWiper{false};
    std::atomic<bool> m_bAutoTurn{false};
    std::atomic<int> m_nPTZSpeed{1};
    std::atomic<bool> m_bRecordPattern{false};
    std::atomic<bool> m_bRunPattern{false};
    std::vector<tagPresetData> m_vecPresets;  // guarded by m_mtxPresets
    std::list<CStream*> m_lstEntries;         // guarded by m_mtxEntries
    mutable boost::shared_mutex m_lockData;
    mutable OSAL_Mutex m_mtxNVR;
    mutable OSAL_Mutex m_mtxPresets;
    mutable OSAL_Mutex m_mtxEntries;
};

class CObservableAlarmIn : public CStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_CHANNELS_CHANGED = 1,
    };
};

class CAlarmIn : public CObservableAlarmIn
{
public:
    enum Type
    {
        ALARMIN_LOCAL = 0,
        ALARMIN_IP = 1,
    };

    CAlarmIn(uint32_t number, const std::string& name, Type type, const CDevice* owner,
             const std::vector<unsigned>& channelNos);
    ~CAlarmIn() override = default;
    CAlarmIn(const CAlarmIn&) = delete;
    CAlarmIn& operator=(const CAlarmIn&) = delete;

    uint32_t GetAlarmInNo() const { return m_uAlarmInNo; }
    std::string GetName() const;
    Type GetType() const { return m_eType; }
    std::vector<unsigned> GetChannelNos() const;
    tagDeviceData GetHostDeviceData() const;
    const CDevice* GetDevice() const { return m_pDevice; }

    // Replaces the name in memory; called by the device under its channel lock.
    void SetName(const std::string& name);
    // False when the list is equal; otherwise replaces it, notifies 1 and returns true.
    bool TrySetChannelNos(const std::vector<unsigned>& channelNos);

private:
    const uint32_t m_uAlarmInNo;
    std::string m_strName;  // guarded by m_mtxName
    const Type m_eType;
    const CDevice* m_pDevice;
    std::vector<unsigned> m_vecChannelNos;  // guarded by m_mtxChannelNos
    mutable OSAL_Mutex m_mtxName;
    mutable OSAL_Mutex m_mtxChannelNos;
};
}  // namespace Kestrel
