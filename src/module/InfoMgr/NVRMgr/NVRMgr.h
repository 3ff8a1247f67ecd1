#pragma once
// The process-wide owner of the NVRs, mirrored in TInfo_NVR. Reached through
// CSingleton<CNVRMgr>::Instance(); started first of the managers (channels look NVRs up).
//
// Threads: any. m_mutex (recursive) guards m_vecNVRs. It is held by deletion and CheckTimeAll
// across the NVR calls they make, but LoginAll and LogoutAll copy the handles under it and call the
// NVRs without it. The manager's lock is always taken before an NVR's own locks.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Handle.h"
#include "NVR.h"
#include "osal.h"

namespace Kestrel
{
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

    void Delete(unsigned int index);
    void Delete(const CHandle<CNVR>& nvr);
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
    // Empties the link of every entry and destroys the objects; called with the entries already taken.
    static void Destroy(std::vector<CRelinkableHandle<CNVR>>& entries);

    std::vector<CRelinkableHandle<CNVR>> m_vecNVRs;  // guarded by m_mutex
    mutable OSAL_Mutex m_mutex{OSAL_MUTEX_RECURSIVE};
};
}  // namespace Kestrel
