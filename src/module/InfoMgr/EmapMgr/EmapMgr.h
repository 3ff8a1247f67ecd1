#pragma once
// The process-wide owner of the e-maps (at most one per camera group), mirrored in TInfo_Emap.
// Reached through CSingleton<CEmapMgr>::Instance(); started after the group manager. It never
// notifies: a new e-map is announced by its creator, a deleted one by the emptying of its handle.
//
// Threads: the screens call it from the GUI thread; Update runs on the thread on which a group
// notifies or is deleted (the GUI thread, device login threads). m_lock guards m_vecEmaps; the
// registrations with the groups' handles are never changed while it is held (a group notifying on
// another thread may be waiting for it inside Update), and e-maps are destroyed with it released.

#include <cstdint>
#include <string>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "Emap.h"
#include "Group.h"
#include "Handle.h"
#include "Observer.h"

namespace Kestrel {
class CEmapMgr : public CObserver
{
public:
    CEmapMgr() = default;
    // Releases the e-maps without touching the database.
    ~CEmapMgr() override;
    CEmapMgr(const CEmapMgr&) = delete;
    CEmapMgr& operator=(const CEmapMgr&) = delete;

    // Loads every e-map; a row whose group is gone is skipped (deleted only once the group's row is
    // known gone).
    void InitEmapMgr();
    // Destroys the e-maps without touching rows.
    void UninitEmapMgr();

    // The group's existing e-map (its path unchanged), or a new one.
    CHandle<CEmap> CreateEmap(const CHandle<CGroup>& group, const std::string& mapFilePath);
    CHandle<CEmap> FindEmap(const CHandle<CGroup>& group) const;
    CHandle<CEmap> FindEmap(unsigned int LSH) const;
    void GetAllEmaps(std::vector<CHandle<CEmap>>& emaps) const;
    // The e-map with its hot spots and hot zones (rows too); the zones of other maps that lead to it
    // are left to the screen.
    void Delete(const CHandle<CEmap>& emap);
    // Every e-map, hot spot and hot zone, rows too.
    void DeleteAll();

    // A group notified or its handle changed: the e-map of a deleted group goes, with the hot zones
    // of other maps that lead to it (memory only).
    void Update() override;

private:
    std::vector<CRelinkableHandle<CEmap>> m_vecEmaps;  // guarded by m_lock
    mutable boost::shared_mutex m_lock;
};
}  // namespace Kestrel
