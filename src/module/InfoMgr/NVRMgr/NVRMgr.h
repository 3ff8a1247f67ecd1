#pragma once
// The process-wide owner of the NVRs, mirrored in TInfo_NVR. Reached through
// CSingleton<CNVRMgr>::Instance(); started first of the managers (channels look NVRs up).
//
// Threads: any. m_mutex (recursive) guards m_vecNVRs; no NVR call that reaches the
// device SDK runs under it. A deletion takes the NVR out of the list under it, empties its handles at
// once and leaves the wait for the calls in flight on it (pins of Handle.h) and the NVR's deletion to
// a thread of m_deletions; until then a new NVR at its address and port (or ID) is refused. Clearing
// the list (Uninit, DeleteAll) waits for those deletions. LoginAll, LogoutAll and CheckTimeAll copy the
// handles under it and pin each NVR while they call it. The manager's lock is always taken before an
// NVR's own locks.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DeferredDeletion.h"
#include "Handle.h"
#include "NVR.h"
#include "osal.h"

namespace Kestrel {
class CNVRMgr
{
public:
    CNVRMgr() = default;
    ~CNVRMgr();
    CNVRMgr(const CNVRMgr&) = delete;
    CNVRMgr& operator=(const CNVRMgr&) = delete;

    void InitNVRMgr();
    void UninitNVRMgr();
    // Empties the list and destroys the NVRs; the table is untouched.
    void ClearWithoutDB();
    void DeleteAll();

    CHandle<CNVR> CreateNVRByIP(const std::string& name, const std::string& address, uint16_t port,
                                const std::string& userName, const std::string& password);
    CHandle<CNVR> CreateNVRByCommonDomain(const std::string& name, const std::string& address, uint16_t port,
                                          const std::string& userName, const std::string& password);
    CHandle<CNVR> CreateNVRByPrivateDomain(const std::string& name, uint16_t port, const std::string& userName,
                                           const std::string& password, const std::string& ipServerAddr,
                                           const std::string& idOnIPServer);

    // Deletes the row and empties the NVR's handles; the NVR itself is deleted on another thread once
    // no thread pins it. Returns at once.
    void Delete(unsigned int index);
    void Delete(const CHandle<CNVR>& nvr);
    // Deleted NVRs whose objects are not gone yet.
    size_t PendingDeletions() const { return m_deletions.Pending(); }
    int FindNVRIndex(const CHandle<CNVR>& nvr) const;

    CHandle<CNVR> GetNVR(unsigned int index) const;
    void GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs) const;

    // Logs every NVR in, in order; false when any of them failed (true for an empty list).
    bool LoginAll();
    void LogoutAll();
    bool CheckTimeAll() const;

    CHandle<CNVR> FindNVR(uint32_t lsh) const;
    CHandle<CNVR> FindNVR(const std::string& name) const;
    CHandle<CNVR> FindNVRBySN(const std::string& serial) const;
    CHandle<CNVR> FindNVR(const std::string& address, uint16_t port) const;
    CHandle<CNVR> FindNVRByUserID(int32_t userId) const;

    // True when an NVR other than the one with key exceptLSH satisfies the predicate on its row.
    bool IsCondition(const std::function<bool(const tagNVRData&)>& predicate, uint32_t exceptLSH) const;

private:
    CHandle<CNVR> CreateNVRByIPOrDomain(const std::string& name, const std::string& address, uint16_t port,
                                        const std::string& userName, const std::string& password, bool byIP);
    CHandle<CNVR> CreateNVR(tagNVRData& data);
    CHandle<CNVR> FindFirst(const std::function<bool(const CNVR&)>& match) const;
    // Empties the link of every entry and destroys the objects; called with the entries already taken
    // and without the manager's lock.
    static void Destroy(std::vector<CRelinkableHandle<CNVR>>& entries);
    // Deletes the row and takes the entry out of the list (none for a bad index), with the deletion
    // ticket that holds its login target; under m_mutex.
    std::vector<CRelinkableHandle<CNVR>> TakeLocked(unsigned int index, uint64_t* ticket);
    // Without m_mutex: the taken entries' handles empty now, the NVRs deleted once their pins end,
    // which ends the ticket.
    void Retire(std::vector<CRelinkableHandle<CNVR>>& entries, uint64_t ticket);

    std::vector<CRelinkableHandle<CNVR>> m_vecNVRs;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
    CDeferredDeletion m_deletions;  // last member: its destructor waits for the deletions it runs
};
}  // namespace Kestrel
