#pragma once
// A camera group: a named, ordered list of camera entries taken from any devices, with an index of
// the entries by device. Owned by CGroupMgr; everyone else holds a CHandle<CGroup>.
//
// Threads: the operations run on the caller's thread (the GUI thread, device import threads);
// Update runs on the thread on which a device notifies (login worker, refresh). m_lock guards
// m_struGroupData, m_vecStreams and m_mapDeviceStreams: lookups share it, changes hold it
// exclusively. Every notification, of the group and of its entries, is made with m_lock released,
// so an observer may read the group from its Update (it must not change it). m_mtxRemove
// serialises the removals (Delete, DeleteDevice, Update, the clearing) from the choice of the
// entries to their destruction, so an entry removed by two threads at once is destroyed once.
// m_mtxRegister serialises the registrations with the device handles (m_setRegistered), which are
// never changed while m_lock is held: a device notifying on another thread may be waiting for
// m_lock inside Update.

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "Device.h"
#include "Error.h"
#include "GroupDataProcess.h"
#include "Handle.h"
#include "ObservableState.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
class CObserableGroup : public CStateObservable<int32_t>, public CBaseErrorCode
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_STREAMS_ADDED = 1,  // the new entries can be read during the notification
        STATE_STREAMS_REMOVED = 2,
        STATE_NAME = 3,
        STATE_ORDER = 4,
    };

    using CStateObservable<int32_t>::NotifyObservers;
    void NotifyObservers(StateType state, const std::vector<CHandle<CStream>>& streams)
    {
        NotifyWith(
            state, [&] { m_pStreams.store(&streams); }, [&] { m_pStreams.store(nullptr); });
    }

    // The entries of the notification in progress (state 1); empty otherwise. Read inside Update.
    std::vector<CHandle<CStream>> GetNotifyStreams() const
    {
        const std::vector<CHandle<CStream>>* streams = m_pStreams.load();
        return streams == nullptr ? std::vector<CHandle<CStream>>() : *streams;
    }

private:
    std::atomic<const std::vector<CHandle<CStream>>*> m_pStreams{nullptr};  // set by the notifying thread
};

class CGroup : public CObserableGroup, public CObserver
{
public:
    static constexpr long s_nNPOS = -1;
    static constexpr size_t kNameLength = 64;

    // Copies the record and loads the stored entries; entries whose channel, device or server is
    // gone are skipped (see the .cpp).
    explicit CGroup(const tagGroupData& data);
    // Clears the group without touching the database.
    ~CGroup() override;
    CGroup(const CGroup&) = delete;
    CGroup& operator=(const CGroup&) = delete;

    // Empty when the channel or its device is not found or the group already shows the channel.
    CHandle<CStream> CreateStream(const CHandle<CChannel>& channel, unsigned long index);
    CHandle<CStream> CreateStream(unsigned int channelLSH, unsigned long index);
    bool ChangeOrder(const CHandle<CStream>& stream, unsigned long index);
    // One entry with its rows (hot spots and permission grants too).
    void Delete(unsigned long index);
    void Delete(const CHandle<CStream>& stream);
    // Clears the group without touching the database.
    void DeleteAll();
    // Every entry of the device, with its rows.
    void DeleteDevice(const CHandle<CDevice>& device);

    long FindStreamIndex(const CHandle<CStream>& stream) const;
    CHandle<CStream> GetStream(unsigned long index) const;
    void GetAllStreams(std::vector<CHandle<CStream>>& streams) const;
    size_t GetStreamCount() const;
    CHandle<CStream> FindStream(unsigned int LSH) const;
    CHandle<CStream> FindStreamByChannelLSH(unsigned int channelLSH) const;
    bool IsDeviceIn(unsigned int deviceLSH) const;
    void GetDevicesAndChannels(std::map<unsigned int, std::vector<unsigned int>>& devices) const;

    bool SetGroupName(const std::string& name);
    bool SetGroupIndex(const std::string& index);
    tagGroupData GetGroupData() const;
    uint32_t GetLSH() const;
    std::string GetName() const;

    // The entries' keys with their positions 0, 1, 2 ... (collected under m_lock shared).
    std::vector<std::pair<unsigned, unsigned>> GetOrder() const;
    // Stores the order of the entries in one transaction.
    void OrderIntoDB() const;

    // A key device notified or its handle changed.
    void Update() override;

private:
    typedef std::map<CHandle<CDevice>, std::vector<CHandle<CStream>>> DeviceStreams;

    CHandle<CStream> CreateStreamOn(const CHandle<CDevice>& device, const CHandle<CChannel>& channel,
                                    unsigned long index);
    // Under m_mtxRemove: notifies 3 on each entry, takes them out under m_lock exclusive, deletes
    // their rows (withRows), destroys those this call took out and notifies 2. Returns the devices
    // whose last entry went.
    std::vector<CHandle<CDevice>> RemoveLocked(const std::vector<CHandle<CStream>>& streams, bool withRows);
    // Under m_lock exclusive: removes the entry from both lists (and a device key left without
    // entries, appended to emptied); false when it is not there.
    bool TakeOut(const CHandle<CStream>& stream, CRelinkableHandle<CStream>& owner,
                 std::vector<CHandle<CDevice>>& emptied);
    void Clear();
    // Makes the registration with the device handle match whether the device is a key.
    void SyncRegistration(const CHandle<CDevice>& device);
    void LoadStreams();

    tagGroupData m_struGroupData;                          // guarded by m_lock
    std::vector<CRelinkableHandle<CStream>> m_vecStreams;  // guarded by m_lock
    DeviceStreams m_mapDeviceStreams;                      // guarded by m_lock
    mutable boost::shared_mutex m_lock;
    OSAL_Mutex m_mtxRemove{OSAL_MUTEX_RECURSIVE};
    std::set<CHandle<CDevice>> m_setRegistered;  // guarded by m_mtxRegister
    OSAL_Mutex m_mtxRegister;
};
}  // namespace Kestrel
