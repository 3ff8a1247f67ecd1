#pragma once
// The process-wide owner of the stream-media servers, mirrored in TInfo_SMS. Reached through
// CSingleton<CSMSMgr>::Instance().
//
// Threads: creation, deletion and the finds are made on the GUI thread (dialogs, camera-entry
// construction, start-up and shut-down); the manager has no lock of its own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Error.h"
#include "Handle.h"
#include "SMS.h"

namespace Kestrel {
class CSMSMgr : public CBaseErrorCode
{
public:
    CSMSMgr() = default;
    ~CSMSMgr();
    CSMSMgr(const CSMSMgr&) = delete;
    CSMSMgr& operator=(const CSMSMgr&) = delete;

    void InitSMSMgr();
    void UninitSMSMgr();
    void ClearWithoutDB();
    void DeleteAll();

    // An empty handle for an empty name or address (last error CSMS::kInvalidParameters), a name in
    // use, or an address in use with the same port (CSMS::kRepeated).
    CHandle<CSMS> CreateSMS(const std::string& name, const std::string& address, uint16_t port);
    // A server that is not listed is not deleted: last error CSMS::kInvalidParameters.
    void Delete(unsigned int index);
    void Delete(const CHandle<CSMS>& sms);
    int FindSMSIndex(const CHandle<CSMS>& sms) const;
    void GetAllSMSs(std::vector<CHandle<CSMS>>& servers) const;

    CHandle<CSMS> FindSMS(uint32_t lsh) const;
    CHandle<CSMS> FindSMSByName(const std::string& name) const;
    // The first server at the address, whatever its port.
    CHandle<CSMS> FindSMSByIp(const std::string& address) const;

    bool IsCondition(const std::function<bool(const tagSMSData&)>& predicate, uint32_t exceptLSH) const;

private:
    CHandle<CSMS> FindFirst(const std::function<bool(const tagSMSData&)>& match) const;

    std::vector<CRelinkableHandle<CSMS>> m_vecSMSs;
};
}  // namespace Kestrel
