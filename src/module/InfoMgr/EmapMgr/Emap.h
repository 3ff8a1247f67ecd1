#pragma once
// The e-map of one camera group: a map picture with its last view, the group's cameras placed on it
// as hot spots and hot zones that lead to the e-map of another group. Owned by CEmapMgr; an e-map
// owns its hot spots and hot zones. Everyone else holds handles.
//
// Threads: the screens use the e-map from the GUI thread; Update runs on the thread that deletes a
// camera entry (the GUI thread, or a device login or refresh thread when a device drops the entry's
// channel). m_lock guards m_struEmapData, m_vecHotSpots, m_vecHotZones and m_vecRetired; the hot
// spots that Update drops are emptied at once but freed only with the map, so that a reader on the
// GUI thread never meets a freed spot. Notifications are made
// with it released, and registrations with the entries' handles never happen while it is held (an
// entry notifying on another thread may be waiting for it inside Update). A hot spot's or zone's
// m_mutex guards its record.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "Error.h"
#include "Group.h"
#include "GroupDataProcess.h"
#include "Handle.h"
#include "ObservableState.h"
#include "Stream.h"
#include "osal.h"

namespace Kestrel {
// Observable only so that handles to it empty when it is destroyed; never notifies.
class CHotSpot : public CObservable
{
public:
    static constexpr size_t kNameLength = 64;

    CHotSpot(const tagHotSpotData& data, const CHandle<CStream>& stream);
    ~CHotSpot() override = default;
    CHotSpot(const CHotSpot&) = delete;
    CHotSpot& operator=(const CHotSpot&) = delete;

    bool SetName(const std::string& name);
    void SetPosition(int x, int y);
    bool SetColor(unsigned int argb);
    bool SetPicIndex(int index);

    tagHotSpotData GetHotSpotData() const;
    uint32_t GetLSH() const;
    const CHandle<CStream>& GetStream() const { return m_hStream; }

private:
    tagHotSpotData m_struHotSpotData;  // guarded by m_mutex
    const CHandle<CStream> m_hStream;
    mutable OSAL_Mutex m_mutex;
};

class CHotZone : public CObservable
{
public:
    static constexpr size_t kNameLength = 64;

    explicit CHotZone(const tagHotZoneData& data);
    ~CHotZone() override = default;
    CHotZone(const CHotZone&) = delete;
    CHotZone& operator=(const CHotZone&) = delete;

    bool SetName(const std::string& name);
    void SetPosition(int x, int y);
    bool SetColor(unsigned int argb);
    bool SetPicIndex(int index);

    tagHotZoneData GetHotZoneData() const;
    uint32_t GetLSH() const;
    uint32_t GetAssociatedEmapLSH() const;

private:
    tagHotZoneData m_struHotZoneData;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex;
};

class CObservableEmap : public CStateObservable<int32_t>, public CBaseErrorCode
{
public:
    typedef int32_t StateType;
    enum : int32_t
    {
        STATE_NAME = 1,
        STATE_HOTSPOT_ADDED = 2,  // the new hot spot can be read during the notification
        STATE_HOTSPOT_REMOVED = 3,
        STATE_HOTZONE_ADDED = 4,  // the new hot zone can be read during the notification
        STATE_HOTZONE_REMOVED = 5,
    };

    using CStateObservable<int32_t>::NotifyObservers;
    void NotifyObservers(StateType state, const CHandle<CHotSpot>& spot)
    {
        NotifyWith(
            state, [&] { m_pSpot.store(&spot); }, [&] { m_pSpot.store(nullptr); });
    }
    void NotifyObservers(StateType state, const CHandle<CHotZone>& zone)
    {
        NotifyWith(
            state, [&] { m_pZone.store(&zone); }, [&] { m_pZone.store(nullptr); });
    }

    // The hot spot or zone of the notification in progress; empty otherwise. Read inside Update.
    CHandle<CHotSpot> GetNotifyHotSpot() const
    {
        const CHandle<CHotSpot>* spot = m_pSpot.load();
        return spot == nullptr ? CHandle<CHotSpot>() : *spot;
    }
    CHandle<CHotZone> GetNotifyHotZone() const
    {
        const CHandle<CHotZone>* zone = m_pZone.load();
        return zone == nullptr ? CHandle<CHotZone>() : *zone;
    }

private:
    std::atomic<const CHandle<CHotSpot>*> m_pSpot{nullptr};  // set by the notifying thread
    std::atomic<const CHandle<CHotZone>*> m_pZone{nullptr};
};

class CEmap : public CObservableEmap, public CObserver
{
public:
    static constexpr long s_nNPOS = -1;
    static constexpr size_t kNameLength = 64;
    static constexpr size_t kPathLength = 256;

    // Loads the map's hot spots and zones; a hot spot whose camera entry is not in the group is
    // skipped (its row deleted only once the entry's row is known gone).
    CEmap(const tagEmapData& data, const CHandle<CGroup>& group);
    // Destroys the hot spots and zones without touching their rows; no notification.
    ~CEmap() override;
    CEmap(const CEmap&) = delete;
    CEmap& operator=(const CEmap&) = delete;

    bool SetName(const std::string& name);
    bool SetFilePath(const std::string& path);
    void SetViewPos(int x, int y);
    void SetIsLockScale(bool locked);
    void SetScale(double scale);

    // The existing hot spot of that entry, or a new one (row inserted, 2 notified).
    CHandle<CHotSpot> CreateHotSpot(const CHandle<CStream>& stream);
    CHandle<CHotSpot> FindHotSpot(const CHandle<CStream>& stream) const;
    CHandle<CHotSpot> FindHotSpot(unsigned int LSH) const;
    void GetAllHotSpots(std::vector<CHandle<CHotSpot>>& spots) const;
    void GetAllHotZones(std::vector<CHandle<CHotZone>>& zones) const;
    long FindHotSpotIndex(const CHandle<CHotSpot>& spot) const;
    long FindHotZoneIndex(const CHandle<CHotZone>& zone) const;
    void Delete(unsigned long index);
    void Delete(const CHandle<CHotSpot>& spot);

    CHandle<CHotZone> CreateHotZone(const std::string& name, int x, int y, unsigned int color, int picIndex,
                                    unsigned int associatedEmapLSH);
    void DelHotZone(unsigned long index);
    void DelHotZone(const CHandle<CHotZone>& zone);
    // Drops the zones leading to a map that is gone, in memory only (their rows went with it).
    void DropHotZonesTo(unsigned int emapLSH);

    tagEmapData GetEmapData() const;
    uint32_t GetLSH() const;
    const CHandle<CGroup>& GetGroup() const { return m_hGroup; }

    // A hot spot's entry notified or its handle changed.
    void Update() override;

private:
    // Under m_lock exclusive; the hot spot's row goes too. Empty when the index is out of range.
    CRelinkableHandle<CHotSpot> TakeHotSpot(size_t index);
    void FinishHotSpotRemoval(CRelinkableHandle<CHotSpot>& spot);
    // Under m_lock exclusive; the zone's row goes too. Empty when the index is out of range.
    CRelinkableHandle<CHotZone> TakeHotZone(size_t index);
    void FinishHotZoneRemoval(CRelinkableHandle<CHotZone>& zone);
    void WriteRow() const;

    tagEmapData m_struEmapData;  // guarded by m_lock
    const CHandle<CGroup> m_hGroup;
    std::vector<CRelinkableHandle<CHotSpot>> m_vecHotSpots;  // guarded by m_lock
    std::vector<CRelinkableHandle<CHotZone>> m_vecHotZones;  // guarded by m_lock
    std::vector<std::unique_ptr<CHotSpot>> m_vecRetired;     // dropped by Update; guarded by m_lock
    mutable boost::shared_mutex m_lock;
};
}  // namespace Kestrel
