#pragma once
// The process-wide owner of the camera groups, mirrored in TInfo_Group. Reached through
// CSingleton<CGroupMgr>::Instance(); started after the device and stream-media server managers and
// before the e-map manager.
//
// Threads: any (the GUI thread, device import threads). m_lock guards m_vecGroups: lookups share
// it, changes hold it exclusively; a group's own lock is taken after it. Groups are destroyed, and
// the manager notifies, with m_lock released; notifications are serialised by the notify mutex of
// the base, so an observer may read the manager from its Update.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "Device.h"
#include "Group.h"
#include "Handle.h"
#include "ObservableState.h"

namespace Kestrel {
// The limits of importing cameras into groups.
struct tagImportLimits
{
    static constexpr size_t kGroups = 256;       // groups in all
    static constexpr size_t kGroupCameras = 64;  // camera entries of one group
    static constexpr size_t kCameras = 1024;     // camera entries of all groups together

    size_t groups = kGroups;
    size_t groupCameras = kGroupCameras;
    size_t cameras = kCameras;
};

// The devices and NVRs the client holds at most: the add roads refuse the next one.
struct tagDeviceLimits
{
    static constexpr int kDevices = 256;
    static constexpr int kNVRs = 16;
};

// Why a group or a camera was not made, in the order the checks run.
enum class ImportRefusal
{
    None = 0,
    NoGroup,        // the target group is gone
    GroupFull,      // the group holds groupCameras entries
    AllFull,        // all groups together hold cameras entries
    TooManyGroups,  // a new group would pass the group limit
    NotCreated,     // the group manager or the group refused (name taken, channel gone, store failed)
};

// What one import into a group did; the lists keep the order of the channels given.
struct tagImportResult
{
    std::vector<CHandle<CStream>> imported;                            // the new entries
    std::vector<CHandle<CChannel>> present;                            // already in the group, skipped
    std::vector<std::pair<CHandle<CChannel>, ImportRefusal>> refused;  // not imported, with the reason
    ImportRefusal limit = ImportRefusal::None;                         // the limit that ended the run, if one did
    size_t considered = 0;  // channels looked at before the limit ended the run
    bool stopped = false;   // the caller's step asked to stop
};

// What importing a device into the group of its name did.
struct tagDeviceImportResult
{
    CHandle<CGroup> group;                             // the device's group; empty when none was found or made
    bool created = false;                              // the import made the group
    ImportRefusal groupRefusal = ImportRefusal::None;  // no group: TooManyGroups or NotCreated
    tagImportResult channels;                          // the import of the enabled channels
};

class CObserableGroupMgr : public CSerialStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_ORDER = 1,
        STATE_GROUP_ADDED = 2,  // a group was created; the group lists follow it
    };
};

class CGroupMgr : public CObserableGroupMgr
{
public:
    static constexpr long s_nNPOS = -1;

    CGroupMgr() = default;
    // Releases the groups without touching the database.
    ~CGroupMgr() override;
    CGroupMgr(const CGroupMgr&) = delete;
    CGroupMgr& operator=(const CGroupMgr&) = delete;

    // Loads every group; stored rows whose owners are gone are skipped (see the .cpp).
    void InitGroupMgr();
    // Stores the orders in one transaction, then destroys the groups (rows kept).
    void UninitGroupMgr();

    // Empty when a group of that name (first 64 characters) exists.
    CHandle<CGroup> CreateGroup(const std::string& name);
    // CreateGroup within the group limit; why is TooManyGroups or NotCreated when empty.
    CHandle<CGroup> CreateGroupWithinLimit(const std::string& name, ImportRefusal* why,
                                           const tagImportLimits& limits = tagImportLimits());

    // The camera entries of all groups.
    size_t CameraCount() const;
    // None when one more camera may go into the group, else the limit that stops it.
    ImportRefusal ImportRoom(const CHandle<CGroup>& group, const tagImportLimits& limits = tagImportLimits()) const;
    // Imports the channels into the group in their order, at the position at (and after each other)
    // or at the end. Before each channel the room is checked: once a limit is met, every channel
    // left is present or refused with that limit. A channel the group shows already is skipped.
    // beforeCreate, when set, runs before each new entry; false stops the run there. Empty channel
    // handles are passed over. Any thread; holds no lock across the entries.
    tagImportResult ImportChannels(const CHandle<CGroup>& group, const std::vector<CHandle<CChannel>>& channels,
                                   unsigned long at = static_cast<unsigned long>(s_nNPOS),
                                   const std::function<bool()>& beforeCreate = {},
                                   const tagImportLimits& limits = tagImportLimits());
    // Imports the device's enabled channels, in the device's order, at the end of the group named
    // like the device (first 64 characters), which is made within the group limit when there is
    // none; without a group nothing is imported. beforeCreate and limits as for ImportChannels.
    // beforeImport, when set, runs once the group is found or made (created tells which), before
    // any channel; false imports none and marks the channels' result stopped. Any thread; a device
    // deleted meanwhile throws CHandleException.
    using GroupChosen = std::function<bool(const CHandle<CGroup>& group, bool created)>;
    tagDeviceImportResult ImportDevice(const CHandle<CDevice>& device, const std::function<bool()>& beforeCreate = {},
                                       const tagImportLimits& limits = tagImportLimits(),
                                       const GroupChosen& beforeImport = {});
    bool ChangeOrder(const CHandle<CGroup>& group, unsigned long index);
    // The group with its entries, e-map, hot spots, the hot zones leading to its map and the
    // grants of its entries, in one transaction.
    void Delete(unsigned long index);
    void Delete(const CHandle<CGroup>& group);
    void DeleteAll();

    long FindGroupIndex(const CHandle<CGroup>& group) const;
    CHandle<CGroup> GetGroup(unsigned long index) const;
    void GetAllGroups(std::vector<CHandle<CGroup>>& groups) const;
    CHandle<CGroup> FindGroup(const std::string& name) const;
    CHandle<CGroup> FindGroup(unsigned int LSH) const;
    CHandle<CGroup> FindGroup(const CHandle<CStream>& stream) const;
    bool FindGroupAndStream(CHandle<CGroup>& group, CHandle<CStream>& stream, unsigned int streamLSH) const;
    bool FindGroupAndStreamByChannelLSH(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                        unsigned int channelLSH) const;
    std::vector<unsigned int> FindGroupsByDeviceLSH(unsigned int deviceLSH) const;
    // Every entry of the device in every group, with its rows.
    void DelDevice(const CHandle<CDevice>& device);

    void GroupOrderIntoDB() const;
    void StreamOrderIntoDB() const;

private:
    // Under m_lock (either mode): the positions of the groups and of every group's entries.
    void CollectOrders(std::vector<std::pair<unsigned, unsigned>>* groups,
                       std::vector<std::pair<unsigned, unsigned>>* streams) const;
    static void StoreOrders(const std::vector<std::pair<unsigned, unsigned>>& groups,
                            const std::vector<std::pair<unsigned, unsigned>>& streams);
    // Moves the groups out of the list under m_lock exclusive and destroys them without it.
    void ClearWithoutDB();
    CHandle<CGroup> FindGroupLocked(const std::string& name) const;

    std::vector<CRelinkableHandle<CGroup>> m_vecGroups;  // guarded by m_lock
    mutable boost::shared_mutex m_lock;
};
}  // namespace Kestrel
