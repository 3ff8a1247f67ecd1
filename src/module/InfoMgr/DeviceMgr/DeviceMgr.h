#pragma once
// The process-wide owner of the encoding devices, mirrored in TInfo_Device. Reached through
// CSingleton<CDeviceMgr>::Instance(); started after the NVR manager.
//
// Threads: any. m_lock guards m_vecDevices: creations, deletions, Init and Uninit hold
// it exclusively and lookups share it. No call into a device that reaches the device SDK runs under it:
// a deletion takes the device out of the list under the lock, empties its handles at once and leaves
// the wait for the calls in flight on it (pins of Handle.h) and the device's deletion to a thread of
// m_deletions, so the caller never waits; until then a new device at its address (or ID) is refused
// with ERR_BEING_DELETED. Uninit and DeleteAll wait for those deletions. The bulk operations copy the
// handles under the lock and pin each device while they call it. The manager's lock is always taken
// before a device's own locks. The last error is written under the lock held exclusively by the
// thread that failed (or with no other lock, in LoginAll).
// Lookups by key and by serial use an index (m_index, under m_indexMutex, taken with m_lock shared
// and before a device's locks); a change of the list (m_lock exclusive) empties it, and a changed
// serial makes the next lookup rebuild it, so it gives what a scan in list order gives.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "DeferredDeletion.h"
#include "Device.h"
#include "Error.h"
#include "Handle.h"

namespace Kestrel {
class CDeviceMgr : public CBaseErrorCode
{
public:
    static constexpr uint32_t s_uNPOS = static_cast<uint32_t>(-1);

    CDeviceMgr() = default;
    ~CDeviceMgr();
    CDeviceMgr(const CDeviceMgr&) = delete;
    CDeviceMgr& operator=(const CDeviceMgr&) = delete;

    void InitDeviceMgr();
    void UninitDeviceMgr();
    void DeleteAll();

    CHandle<CDevice> CreateDeviceByIP(const std::string& name, const std::string& address, uint16_t port,
                                      const std::string& userName, const std::string& password,
                                      const std::string& multicast);
    CHandle<CDevice> CreateDeviceByCommonDomain(const std::string& name, const std::string& address, uint16_t port,
                                                const std::string& userName, const std::string& password,
                                                const std::string& multicast);
    CHandle<CDevice> CreateDeviceByPrivateDomain(const std::string& name, const std::string& userName,
                                                 const std::string& password, const std::string& ipServerAddr,
                                                 uint16_t serverPort, const std::string& deviceID, LoginType::Type type,
                                                 const std::string& multicast);
    CHandle<CDevice> CreateDeviceByKX(const std::string& name, const std::string& address, uint16_t port,
                                      const std::string& userName, const std::string& password,
                                      const std::string& serial);

    // Deletes the device's row with its channel and preset rows in one transaction and empties its
    // handles; the device itself is deleted on another thread once no thread pins it. Returns at once.
    void Delete(uint32_t index);
    void Delete(const CHandle<CDevice>& device);
    // Deleted devices whose objects are not gone yet.
    size_t PendingDeletions() const { return m_deletions.Pending(); }

    CHandle<CDevice> GetDevice(uint32_t index);
    void GetAllDevices(std::vector<CHandle<CDevice>>& devices) const;
    uint32_t FindDeviceIndex(const CHandle<CDevice>& device) const;
    CHandle<CDevice> FindDevice(uint32_t lsh) const;
    CHandle<CDevice> FindDevice(const std::string& name) const;
    CHandle<CDevice> FindDevice(const std::string& address, uint16_t port) const;
    CHandle<CDevice> FindDevice(const CHandle<CChannel>& channel) const;
    CHandle<CDevice> FindDeviceBySN(const std::string& serial) const;
    CHandle<CDevice> FindDeviceByKXSN(const std::string& serial) const;
    CHandle<CDevice> FindDeviceByUserID(int32_t userId) const;
    bool FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel, uint32_t channelLsh) const;
    bool IsNameExist(const std::string& name) const;

    // False with ERR_LOGIN_ALL when any login failed.
    bool LoginAll();
    void LogoutAll();
    // Sets the clocks of every device but the matrix encoders; true when none failed.
    bool CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed);

private:
    CHandle<CDevice> CreateDeviceByIPOrDomain(const std::string& name, const std::string& address, uint16_t port,
                                              const std::string& userName, const std::string& password,
                                              const std::string& multicast, bool byIP);
    // Under the caller's exclusive lock.
    CHandle<CDevice> CreateDevice(tagDeviceData& data);
    CHandle<CDevice> Refuse(uint32_t code);
    // Deletes the rows and takes the entry out of the list; an empty handle for a bad index.
    CRelinkableHandle<CDevice> TakeLocked(uint32_t index);
    CHandle<CDevice> FindFirst(const std::function<bool(const tagDeviceData&)>& match) const;
    // The first device of the list with the key or serial, through the index (rebuilt when stale).
    CHandle<CDevice> FindIndexed(uint32_t lsh, const std::string* serial) const;
    // Under m_lock exclusive: the list changed.
    void ListChanged();
    // Under m_lock exclusive: the deletion ticket of a device taken out of the list, holding its login
    // target; 0 for no device.
    uint64_t ReserveDeletionLocked(const CRelinkableHandle<CDevice>& entry);
    // Without m_lock: the entry's handles empty now, the device deleted on a thread of m_deletions
    // once its pins end, which ends the ticket.
    void Retire(CRelinkableHandle<CDevice>& entry, uint64_t ticket);

    struct KeyIndex
    {
        bool built = false;
        uint64_t serialChanges = 0;  // CDevice::SerialChanges() when built
        std::unordered_map<uint32_t, CHandle<CDevice>> byKey;
        std::unordered_map<std::string, CHandle<CDevice>> bySerial;
    };

    std::vector<CRelinkableHandle<CDevice>> m_vecDevices;  // guarded by m_lock
    mutable boost::shared_mutex m_lock;
    mutable std::mutex m_indexMutex;
    mutable KeyIndex m_index;       // guarded by m_indexMutex (emptied under m_lock exclusive)
    CDeferredDeletion m_deletions;  // last member: its destructor waits for the deletions it runs
};
}  // namespace Kestrel
