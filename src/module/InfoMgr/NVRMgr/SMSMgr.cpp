#include "SMSMgr.h"

#include "NVRDataProcess.h"
#include "StringResource.h"

namespace Kestrel {
namespace {
// Waits for the calls in flight on the server (preview workers read it).
void Destroy(CRelinkableHandle<CSMS>& entry)
{
    entry.UnlinkAndDelete();
}
}  // namespace

CSMSMgr::~CSMSMgr()
{
    ClearWithoutDB();
}

void CSMSMgr::InitSMSMgr()
{
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    for (const tagSMSData& row : rows)
    {
        m_vecSMSs.push_back(CRelinkableHandle<CSMS>(new CSMS(row), true));
    }
}

void CSMSMgr::UninitSMSMgr()
{
    ClearWithoutDB();
}

void CSMSMgr::ClearWithoutDB()
{
    std::vector<CRelinkableHandle<CSMS>> entries;
    entries.swap(m_vecSMSs);
    for (CRelinkableHandle<CSMS>& entry : entries)
    {
        Destroy(entry);
    }
}

void CSMSMgr::DeleteAll()
{
    ClearWithoutDB();
    CSMSDataProcess::DeleteAll();
}

CHandle<CSMS> CSMSMgr::CreateSMS(const std::string& name, const std::string& address, uint16_t port)
{
    if (name.empty() || address.empty())
    {
        SetLastErrorCode(CSMS::ClientError(CSMS::kInvalidParameters));
        return CHandle<CSMS>();
    }
    const std::string newName = name.substr(0, 64);
    const std::string newAddress = address.substr(0, 64);
    for (const CRelinkableHandle<CSMS>& entry : m_vecSMSs)
    {
        const tagSMSData other = entry->GetSMSData();
        if (other.LSH == static_cast<uint32_t>(-1))
        {
            continue;
        }
        if (newName == other.Name || (newAddress == other.Address && port == other.Port))
        {
            SetLastErrorCode(CSMS::ClientError(CSMS::kRepeated));
            return CHandle<CSMS>();
        }
    }
    tagSMSData data;
    data.LSH = static_cast<uint32_t>(-1);
    CopyToField(data.Name, newName);
    CopyToField(data.Address, newAddress);
    data.Port = port;
    data.Protocol = tagSMSData::PROTOCOL_DEFAULT;
    CSMSDataProcess::InsertInto(data);
    if (data.LSH == static_cast<uint32_t>(-1))
    {
        return CHandle<CSMS>();
    }
    CRelinkableHandle<CSMS> handle(new CSMS(data), true);
    m_vecSMSs.push_back(handle);
    return handle;
}

void CSMSMgr::Delete(unsigned int index)
{
    if (index >= m_vecSMSs.size())
    {
        SetLastErrorCode(CSMS::ClientError(CSMS::kInvalidParameters));
        return;
    }
    CRelinkableHandle<CSMS> entry = m_vecSMSs[index];
    CSMSDataProcess::Delete(entry->GetLSH());
    m_vecSMSs.erase(m_vecSMSs.begin() + index);
    Destroy(entry);
}

void CSMSMgr::Delete(const CHandle<CSMS>& sms)
{
    const int index = FindSMSIndex(sms);
    if (index < 0)
    {
        SetLastErrorCode(CSMS::ClientError(CSMS::kInvalidParameters));
        return;
    }
    Delete(static_cast<unsigned int>(index));
}

int CSMSMgr::FindSMSIndex(const CHandle<CSMS>& sms) const
{
    for (size_t i = 0; i < m_vecSMSs.size(); ++i)
    {
        if (m_vecSMSs[i] == sms)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CSMSMgr::GetAllSMSs(std::vector<CHandle<CSMS>>& servers) const
{
    servers.assign(m_vecSMSs.begin(), m_vecSMSs.end());
}

CHandle<CSMS> CSMSMgr::FindFirst(const std::function<bool(const tagSMSData&)>& match) const
{
    for (const CRelinkableHandle<CSMS>& entry : m_vecSMSs)
    {
        if (match(entry->GetSMSData()))
        {
            return entry;
        }
    }
    return CHandle<CSMS>();
}

CHandle<CSMS> CSMSMgr::FindSMS(uint32_t lsh) const
{
    return FindFirst([lsh](const tagSMSData& data) { return data.LSH == lsh; });
}

CHandle<CSMS> CSMSMgr::FindSMSByName(const std::string& name) const
{
    return FindFirst([&name](const tagSMSData& data) { return name == data.Name; });
}

CHandle<CSMS> CSMSMgr::FindSMSByIp(const std::string& address) const
{
    return FindFirst([&address](const tagSMSData& data) { return address == data.Address; });
}

bool CSMSMgr::IsCondition(const std::function<bool(const tagSMSData&)>& predicate, uint32_t exceptLSH) const
{
    for (const CRelinkableHandle<CSMS>& entry : m_vecSMSs)
    {
        const tagSMSData data = entry->GetSMSData();
        if (data.LSH != exceptLSH && predicate(data))
        {
            return true;
        }
    }
    return false;
}
}  // namespace Kestrel
