#include "NVRMgr.h"

#include <cstring>

#include "StringResource.h"

namespace Kestrel {
namespace {
template <size_t N>
std::string Cut(const std::string& text)
{
    return text.substr(0, N - 1);
}

// What an NVR logs in to: its address and port, or its ID on a server.
std::string AddressKey(const std::string& address, uint16_t port)
{
    return "address " + address + ":" + std::to_string(port);
}

std::string IdKey(const std::string& id)
{
    return "id " + id;
}
}  // namespace

CNVRMgr::~CNVRMgr()
{
    ClearWithoutDB();
}

void CNVRMgr::InitNVRMgr()
{
    std::vector<tagNVRData> rows;
    CNVRDataProcess::SelectAll(rows);
    OSAL_MutexGuard lock(m_mutex);
    for (const tagNVRData& row : rows)
    {
        m_vecNVRs.push_back(CRelinkableHandle<CNVR>(new CNVR(row), true));
    }
}

void CNVRMgr::UninitNVRMgr()
{
    ClearWithoutDB();
}

void CNVRMgr::Destroy(std::vector<CRelinkableHandle<CNVR>>& entries)
{
    for (CRelinkableHandle<CNVR>& entry : entries)
    {
        entry.UnlinkAndDelete();
    }
    entries.clear();
}

void CNVRMgr::ClearWithoutDB()
{
    std::vector<CRelinkableHandle<CNVR>> entries;
    {
        OSAL_MutexGuard lock(m_mutex);
        entries.swap(m_vecNVRs);
    }
    Destroy(entries);
    m_deletions.WaitIdle();
}

void CNVRMgr::DeleteAll()
{
    ClearWithoutDB();
    CNVRDataProcess::DeleteAll();
}

CHandle<CNVR> CNVRMgr::CreateNVRByIPOrDomain(const std::string& name, const std::string& address, uint16_t port,
                                             const std::string& userName, const std::string& password, bool byIP)
{
    if (name.empty() || address.empty() || userName.empty())
    {
        return CHandle<CNVR>();
    }
    const std::string newName = Cut<65>(name);
    const std::string newAddress = Cut<65>(address);
    if (IsCondition(
            [&](const tagNVRData& other) {
                return newName == other.Name || (newAddress == other.Address && port == other.Port);
            },
            static_cast<uint32_t>(-1)))
    {
        return CHandle<CNVR>();
    }
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_deletions.IsHeld(AddressKey(newAddress, port)))
        {
            return CHandle<CNVR>();
        }
    }
    tagNVRData data;
    data.LSH = static_cast<uint32_t>(-1);
    CopyToField(data.Name, newName);
    CopyToField(data.Address, newAddress);
    data.Port = port;
    CopyToField(data.UserName, userName);
    CopyToField(data.UserPwd, password);
    data.LoginType = byIP ? LoginType::IPAddress : LoginType::DomainName;
    return CreateNVR(data);
}

CHandle<CNVR> CNVRMgr::CreateNVRByIP(const std::string& name, const std::string& address, uint16_t port,
                                     const std::string& userName, const std::string& password)
{
    return CreateNVRByIPOrDomain(name, address, port, userName, password, true);
}

CHandle<CNVR> CNVRMgr::CreateNVRByCommonDomain(const std::string& name, const std::string& address, uint16_t port,
                                               const std::string& userName, const std::string& password)
{
    return CreateNVRByIPOrDomain(name, address, port, userName, password, false);
}

CHandle<CNVR> CNVRMgr::CreateNVRByPrivateDomain(const std::string& name, uint16_t port, const std::string& userName,
                                                const std::string& password, const std::string& ipServerAddr,
                                                const std::string& idOnIPServer)
{
    if (name.empty() || ipServerAddr.empty() || userName.empty() || idOnIPServer.empty())
    {
        return CHandle<CNVR>();
    }
    const std::string newName = Cut<65>(name);
    if (IsCondition([&](const tagNVRData& other) { return newName == other.Name; }, static_cast<uint32_t>(-1)))
    {
        return CHandle<CNVR>();
    }
    {
        OSAL_MutexGuard lock(m_mutex);
        if (m_deletions.IsHeld(IdKey(Cut<sizeof(tagNVRData::IDForLoginIPServer)>(idOnIPServer))))
        {
            return CHandle<CNVR>();
        }
    }
    tagNVRData data;
    data.LSH = static_cast<uint32_t>(-1);
    CopyToField(data.Name, newName);
    data.Port = port;
    CopyToField(data.UserName, userName);
    CopyToField(data.UserPwd, password);
    CopyToField(data.IPServerAddr, ipServerAddr);
    CopyToField(data.IDForLoginIPServer, idOnIPServer);
    data.LoginType = LoginType::IPServer;
    return CreateNVR(data);
}

CHandle<CNVR> CNVRMgr::CreateNVR(tagNVRData& data)
{
    CNVRDataProcess::InsertInto(data);
    if (data.LSH == static_cast<uint32_t>(-1))
    {
        return CHandle<CNVR>();
    }
    CRelinkableHandle<CNVR> handle(new CNVR(data), true);
    OSAL_MutexGuard lock(m_mutex);
    m_vecNVRs.push_back(handle);
    return handle;
}

std::vector<CRelinkableHandle<CNVR>> CNVRMgr::TakeLocked(unsigned int index, uint64_t* ticket)
{
    std::vector<CRelinkableHandle<CNVR>> gone;
    if (index < m_vecNVRs.size())
    {
        gone.push_back(m_vecNVRs[index]);
        const tagNVRData data = gone.front().CurrentLink()->GetNVRData();
        CNVRDataProcess::Delete(data.LSH);
        m_vecNVRs.erase(m_vecNVRs.begin() + index);
        const bool byAddress = data.LoginType == LoginType::IPAddress || data.LoginType == LoginType::DomainName;
        *ticket = m_deletions.Reserve(byAddress ? AddressKey(Cut<sizeof(data.Address)>(data.Address), data.Port)
                                                : IdKey(Cut<sizeof(data.IDForLoginIPServer)>(data.IDForLoginIPServer)));
    }
    return gone;
}

void CNVRMgr::Retire(std::vector<CRelinkableHandle<CNVR>>& entries, uint64_t ticket)
{
    // The step waits for the calls in flight on the NVR, which logs out. A ticket with no step ends
    // at once, also when an observer threw.
    try
    {
        for (CRelinkableHandle<CNVR>& entry : entries)
        {
            entry.UnlinkAndDeleteLater([&](std::function<void()> step) { m_deletions.Post(ticket, std::move(step)); });
        }
    }
    catch (...)
    {
        m_deletions.Post(ticket, nullptr);
        entries.clear();
        throw;
    }
    m_deletions.Post(ticket, nullptr);
    entries.clear();
}

void CNVRMgr::Delete(unsigned int index)
{
    std::vector<CRelinkableHandle<CNVR>> gone;
    uint64_t ticket = 0;
    {
        OSAL_MutexGuard lock(m_mutex);
        gone = TakeLocked(index, &ticket);
    }
    Retire(gone, ticket);
}

void CNVRMgr::Delete(const CHandle<CNVR>& nvr)
{
    std::vector<CRelinkableHandle<CNVR>> gone;
    uint64_t ticket = 0;
    {
        OSAL_MutexGuard lock(m_mutex);
        const int index = FindNVRIndex(nvr);
        if (index >= 0)
        {
            gone = TakeLocked(static_cast<unsigned int>(index), &ticket);
        }
    }
    Retire(gone, ticket);
}

int CNVRMgr::FindNVRIndex(const CHandle<CNVR>& nvr) const
{
    OSAL_MutexGuard lock(m_mutex);
    for (size_t i = 0; i < m_vecNVRs.size(); ++i)
    {
        if (m_vecNVRs[i] == nvr)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CHandle<CNVR> CNVRMgr::GetNVR(unsigned int index) const
{
    OSAL_MutexGuard lock(m_mutex);
    if (index >= m_vecNVRs.size())
    {
        return CHandle<CNVR>();
    }
    return m_vecNVRs[index];
}

void CNVRMgr::GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs) const
{
    OSAL_MutexGuard lock(m_mutex);
    nvrs.assign(m_vecNVRs.begin(), m_vecNVRs.end());
}

bool CNVRMgr::LoginAll()
{
    std::vector<CHandle<CNVR>> nvrs;
    GetAllNVRs(nvrs);
    bool all = true;
    for (const CHandle<CNVR>& entry : nvrs)
    {
        CHandle<CNVR>::CPin nvr = entry.Pin();
        if (nvr && !nvr->Login())
        {
            all = false;
        }
    }
    return all;
}

void CNVRMgr::LogoutAll()
{
    std::vector<CHandle<CNVR>> nvrs;
    GetAllNVRs(nvrs);
    for (const CHandle<CNVR>& entry : nvrs)
    {
        if (CHandle<CNVR>::CPin nvr = entry.Pin())
        {
            nvr->Logout();
        }
    }
}

bool CNVRMgr::CheckTimeAll() const
{
    std::vector<CHandle<CNVR>> nvrs;
    GetAllNVRs(nvrs);
    bool all = true;
    for (const CHandle<CNVR>& entry : nvrs)
    {
        CHandle<CNVR>::CPin nvr = entry.Pin();
        if (nvr && !nvr->CheckTime())
        {
            all = false;
        }
    }
    return all;
}

CHandle<CNVR> CNVRMgr::FindFirst(const std::function<bool(const CNVR&)>& match) const
{
    OSAL_MutexGuard lock(m_mutex);
    for (const CRelinkableHandle<CNVR>& nvr : m_vecNVRs)
    {
        if (match(*nvr.CurrentLink()))
        {
            return nvr;
        }
    }
    return CHandle<CNVR>();
}

CHandle<CNVR> CNVRMgr::FindNVR(uint32_t lsh) const
{
    return FindFirst([lsh](const CNVR& nvr) { return nvr.GetLSH() == lsh; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& name) const
{
    return FindFirst([&name](const CNVR& nvr) { return nvr.GetName() == name; });
}

CHandle<CNVR> CNVRMgr::FindNVRBySN(const std::string& serial) const
{
    const std::string wanted = Cut<257>(serial);
    return FindFirst([&wanted](const CNVR& nvr) { return nvr.GetIdentifier() == wanted; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& address, uint16_t port) const
{
    if (address.empty())
    {
        return CHandle<CNVR>();
    }
    const std::string wanted = Cut<65>(address);
    return FindFirst([&](const CNVR& nvr) { return nvr.GetPort() == port && nvr.GetAddress() == wanted; });
}

CHandle<CNVR> CNVRMgr::FindNVRByUserID(int32_t userId) const
{
    return FindFirst([userId](const CNVR& nvr) { return nvr.GetUserID() == userId; });
}

bool CNVRMgr::IsCondition(const std::function<bool(const tagNVRData&)>& predicate, uint32_t exceptLSH) const
{
    std::vector<CHandle<CNVR>> nvrs;
    GetAllNVRs(nvrs);
    for (const CHandle<CNVR>& nvr : nvrs)
    {
        try
        {
            const tagNVRData data = nvr->GetNVRData();
            if (data.LSH != exceptLSH && predicate(data))
            {
                return true;
            }
        }
        catch (const CHandleException&)
        {
        }
    }
    return false;
}
}  // namespace Kestrel
