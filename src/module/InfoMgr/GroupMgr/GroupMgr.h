#pragma once
// The process-wide owner of the camera groups, mirrored in TInfo_Group. Reached through
// CSingleton<CGroupMgr>::Instance(); started after the device and stream-media server managers and
// before the e-map manager.
//
// Threads: any (the GUI thread, device import threads). m_lock guards m_vecGroups: lookups share
// it, changes hold it exclusively; a group's own lock is taken after it. Groups are destroyed, and
// the manager notifies, with m_lock released; notifications are serialised by the notify mutex of
// the base, so an observer may read the manager from its Update.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "Group.h"
#include "Handle.h"
#include "ObservableState.h"

namespace Kestrel
{
class CObserableGroupMgr : public CSerialStateObservable<int32_t>
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_ORDER = 1,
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
