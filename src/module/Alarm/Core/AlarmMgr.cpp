#include "AlarmMgr.h"

#include <unordered_set>
#include <vector>

#include "DeviceMgr.h"
#include "LogService.h"
#include "NVRDataProcess.h"
#include "NVRMgr.h"

namespace Kestrel {
namespace {
const uint32_t kNoKey = 0xFFFFFFFFu;

tagAlarmGuardData Row(uint32_t device, uint32_t nvr)
{
    tagAlarmGuardData row;
    row.DeviceLSH = device;
    row.NVRLSH = nvr;
    row.DecoderLSH = kNoKey;
    return row;
}

uint32_t KeyOf(const CHandle<CDevice>& device)
{
    return device->GetDeviceData().LSH;
}
uint32_t KeyOf(const CHandle<CNVR>& nvr)
{
    return nvr->GetLSH();
}
tagAlarmGuardData RowOf(uint32_t key, const CDevice*)
{
    return Row(key, kNoKey);
}
tagAlarmGuardData RowOf(uint32_t key, const CNVR*)
{
    return Row(kNoKey, key);
}

// Arms an object: the shared steps of both kinds.
template <typename Object, typename Guard>
CHandle<Guard> Arm(const CHandle<Object>& object, std::map<CHandle<Object>, CRelinkableHandle<Guard>>& guards,
                   OSAL_Mutex& mutex, bool observe)
{
    if (object.IsEmpty())
    {
        return CHandle<Guard>();
    }
    try
    {
        CHandle<Guard> guard;
        bool created = false;
        {
            OSAL_MutexGuard lock(mutex);
            auto found = guards.find(object);
            if (found != guards.end())
            {
                guard = found->second;
            }
            else
            {
                CRelinkableHandle<Guard> owner(new Guard(object, observe), true);
                guards.emplace(object, owner);
                guard = owner;
                created = true;
            }
        }
        if (created)
        {
            CAlarmGuardDataProcess::InsertInto(RowOf(KeyOf(object), static_cast<const Object*>(nullptr)));
        }
        // An armed object retries an open that failed or was lost.
        guard->OnGuard();
        return guard;
    }
    catch (const CHandleException&)
    {
        return CHandle<Guard>();
    }
}

template <typename Object, typename Guard>
CHandle<Guard> Find(const CHandle<Object>& object, const std::map<CHandle<Object>, CRelinkableHandle<Guard>>& guards,
                    OSAL_Mutex& mutex)
{
    OSAL_MutexGuard lock(mutex);
    auto found = guards.find(object);
    return found == guards.end() ? CHandle<Guard>() : CHandle<Guard>(found->second);
}
}  // namespace

CAlarmMgr::CAlarmMgr() : m_pFactory(new CAlarmFactoryV30()) {}

CAlarmMgr::~CAlarmMgr() = default;

template <typename Guard>
void CAlarmMgr::DropGuard(CRelinkableHandle<Guard>& handle)
{
    Guard* guard = handle.CurrentLink();
    // Every copy of the handle is empty from here on.
    handle.Unlink();
    delete guard;  // closes an open channel
}

CHandle<CDeviceGuard> CAlarmMgr::OnGuard(const CHandle<CDevice>& device)
{
    return Arm(device, m_mapDeviceGuards, m_mtxDevices, m_bObserve);
}

CHandle<CNVRGuard> CAlarmMgr::OnGuard(const CHandle<CNVR>& nvr)
{
    return Arm(nvr, m_mapNVRGuards, m_mtxNVRs, m_bObserve);
}

void CAlarmMgr::DelGuard(const CHandle<CDevice>& device)
{
    CRelinkableHandle<CDeviceGuard> guard;
    {
        OSAL_MutexGuard lock(m_mtxDevices);
        auto found = m_mapDeviceGuards.find(device);
        if (found == m_mapDeviceGuards.end())
        {
            return;
        }
        guard = found->second;
        m_mapDeviceGuards.erase(found);
    }
    try
    {
        const uint32_t key = KeyOf(device);
        DropGuard(guard);
        CAlarmGuardDataProcess::Delete(Row(key, kNoKey));
    }
    catch (const CHandleException&)
    {
        try
        {
            DropGuard(guard);
        }
        catch (const CHandleException&)
        {
        }
    }
}

void CAlarmMgr::DelGuard(const CHandle<CNVR>& nvr)
{
    CRelinkableHandle<CNVRGuard> guard;
    {
        OSAL_MutexGuard lock(m_mtxNVRs);
        auto found = m_mapNVRGuards.find(nvr);
        if (found == m_mapNVRGuards.end())
        {
            return;
        }
        guard = found->second;
        m_mapNVRGuards.erase(found);
    }
    try
    {
        const uint32_t key = KeyOf(nvr);
        DropGuard(guard);
        CAlarmGuardDataProcess::Delete(Row(kNoKey, key));
    }
    catch (const CHandleException&)
    {
        try
        {
            DropGuard(guard);
        }
        catch (const CHandleException&)
        {
        }
    }
}

bool CAlarmMgr::IsOnGuard(const CHandle<CDevice>& device) const
{
    OSAL_MutexGuard lock(m_mtxDevices);
    return m_mapDeviceGuards.count(device) != 0;
}

bool CAlarmMgr::IsOnGuard(const CHandle<CNVR>& nvr) const
{
    OSAL_MutexGuard lock(m_mtxNVRs);
    return m_mapNVRGuards.count(nvr) != 0;
}

CHandle<CDeviceGuard> CAlarmMgr::FindGuard(const CHandle<CDevice>& device) const
{
    return Find(device, m_mapDeviceGuards, m_mtxDevices);
}

CHandle<CNVRGuard> CAlarmMgr::FindGuard(const CHandle<CNVR>& nvr) const
{
    return Find(nvr, m_mapNVRGuards, m_mtxNVRs);
}

void CAlarmMgr::RegisterListener(CAlarmListener* listener)
{
    CSingleton<CAlarmCenter>::Instance()->RegisterListener(listener);
}

void CAlarmMgr::UnregisterListener(CAlarmListener* listener)
{
    CSingleton<CAlarmCenter>::Instance()->UnregisterListener(listener);
}

void CAlarmMgr::ClearAlarms()
{
    CSingleton<CAlarmCenter>::Instance()->ClearAlarms();
}

void CAlarmMgr::SetGuardErrorMsgCallBack(GuardErrorMsgCallBack callback, void* user)
{
    OSAL_MutexGuard lock(m_mtxCallback);
    m_pCallback = callback;
    m_pUser = user;
}

void CAlarmMgr::SendErrorMsg(const std::string& text)
{
    OSAL_MutexGuard lock(m_mtxCallback);
    if (m_pCallback != nullptr)
    {
        m_pCallback(text.c_str(), m_pUser);
    }
}

void CAlarmMgr::InitAlarmMgr()
{
    std::vector<tagAlarmGuardData> rows;
    CAlarmGuardDataProcess::Select(rows);
    std::unordered_set<uint32_t> armedDevices;
    std::unordered_set<uint32_t> armedNVRs;
    for (const tagAlarmGuardData& row : rows)
    {
        if (row.DeviceLSH != kNoKey)
        {
            armedDevices.insert(row.DeviceLSH);
        }
        if (row.NVRLSH != kNoKey)
        {
            armedNVRs.insert(row.NVRLSH);
        }
    }

    std::vector<CHandle<CDevice>> devices;
    CSingleton<CDeviceMgr>::Instance()->GetAllDevices(devices);
    for (const CHandle<CDevice>& device : devices)
    {
        try
        {
            if (armedDevices.count(KeyOf(device)) == 0)
            {
                continue;
            }
            CHandle<CDeviceGuard> guard;
            {
                OSAL_MutexGuard lock(m_mtxDevices);
                if (m_mapDeviceGuards.count(device) != 0)
                {
                    continue;
                }
                CRelinkableHandle<CDeviceGuard> owner(new CDeviceGuard(device, m_bObserve), true);
                m_mapDeviceGuards.emplace(device, owner);
                guard = owner;
            }
            // A device not logged in yet opens its channel when it logs in.
            guard->OnGuard();
        }
        catch (const CHandleException&)
        {
        }
    }

    std::vector<CHandle<CNVR>> nvrs;
    CSingleton<CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    for (const CHandle<CNVR>& nvr : nvrs)
    {
        try
        {
            if (armedNVRs.count(KeyOf(nvr)) == 0)
            {
                continue;
            }
            CHandle<CNVRGuard> guard;
            {
                OSAL_MutexGuard lock(m_mtxNVRs);
                if (m_mapNVRGuards.count(nvr) != 0)
                {
                    continue;
                }
                CRelinkableHandle<CNVRGuard> owner(new CNVRGuard(nvr, m_bObserve), true);
                m_mapNVRGuards.emplace(nvr, owner);
                guard = owner;
            }
            guard->OnGuard();
        }
        catch (const CHandleException&)
        {
        }
    }

    CSingleton<CAlarmCenter>::Instance()->StartCenter();
    m_pFactory->ProductAlarms();
}

void CAlarmMgr::UninitAlarmMgr()
{
    m_pFactory->StopAlarms();
    CSingleton<CAlarmCenter>::Instance()->Close();
    ClearDeviceGuards();
    ClearNVRGuards();
}

void CAlarmMgr::ClearDeviceGuards()
{
    std::map<CHandle<CDevice>, CRelinkableHandle<CDeviceGuard>> guards;
    {
        OSAL_MutexGuard lock(m_mtxDevices);
        guards.swap(m_mapDeviceGuards);
    }
    for (auto& entry : guards)
    {
        try
        {
            DropGuard(entry.second);
        }
        catch (const CHandleException&)
        {
        }
    }
}

void CAlarmMgr::ClearNVRGuards()
{
    std::map<CHandle<CNVR>, CRelinkableHandle<CNVRGuard>> guards;
    {
        OSAL_MutexGuard lock(m_mtxNVRs);
        guards.swap(m_mapNVRGuards);
    }
    for (auto& entry : guards)
    {
        try
        {
            DropGuard(entry.second);
        }
        catch (const CHandleException&)
        {
        }
    }
}

void CAlarmMgr::Clear()
{
    ClearDeviceGuards();
    ClearNVRGuards();
}
}  // namespace Kestrel
