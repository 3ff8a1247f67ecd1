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

// Opens the guard's channel with the guard pinned, so that a disarm on another thread waits for it.
template <typename Guard>
void OpenChannel(const CHandle<Guard>& guard)
{
    if (typename CHandle<Guard>::CPin pinned = guard.Pin())
    {
        pinned->OnGuard();
    }
}

// Waits for the calls in flight on the guard, then deletes it (its destructor closes an open channel).
template <typename Guard>
void DropGuard(CRelinkableHandle<Guard>& handle)
{
    try
    {
        handle.UnlinkAndDelete();
    }
    catch (const CError&)
    {
        // an observer of the guard failed; the guard is gone all the same
    }
}

// Disarms an object and forgets it: the shared steps of both kinds.
template <typename Object, typename Guard>
void Disarm(const CHandle<Object>& object, std::map<CHandle<Object>, CRelinkableHandle<Guard>>& guards,
            OSAL_Mutex& mutex)
{
    CRelinkableHandle<Guard> guard;
    {
        OSAL_MutexGuard lock(mutex);
        auto found = guards.find(object);
        if (found == guards.end())
        {
            return;
        }
        guard = found->second;
        guards.erase(found);
    }
    uint32_t key = kNoKey;
    try
    {
        key = KeyOf(object);
    }
    catch (const CHandleException&)
    {
        // the object is gone: its row stays
    }
    DropGuard(guard);
    if (key != kNoKey)
    {
        CAlarmGuardDataProcess::Delete(RowOf(key, static_cast<const Object*>(nullptr)));
    }
}

// Drops every guard of one kind; the rows stay.
template <typename Object, typename Guard>
void DropAll(std::map<CHandle<Object>, CRelinkableHandle<Guard>>& guards, OSAL_Mutex& mutex)
{
    std::map<CHandle<Object>, CRelinkableHandle<Guard>> taken;
    {
        OSAL_MutexGuard lock(mutex);
        taken.swap(guards);
    }
    for (auto& entry : taken)
    {
        DropGuard(entry.second);
    }
}

// The object's guard, made (created set) when it has none yet.
template <typename Object, typename Guard>
CHandle<Guard> FindOrMakeGuard(const CHandle<Object>& object,
                               std::map<CHandle<Object>, CRelinkableHandle<Guard>>& guards, OSAL_Mutex& mutex,
                               bool observe, bool& created)
{
    OSAL_MutexGuard lock(mutex);
    auto found = guards.find(object);
    created = found == guards.end();
    if (!created)
    {
        return found->second;
    }
    CRelinkableHandle<Guard> owner(new Guard(object, observe), true);
    guards.emplace(object, owner);
    return owner;
}

// Arms the objects whose keys the table lists (start-up: no row is written).
template <typename Object, typename Guard>
void ArmStored(const std::vector<CHandle<Object>>& objects, const std::unordered_set<uint32_t>& armed,
               std::map<CHandle<Object>, CRelinkableHandle<Guard>>& guards, OSAL_Mutex& mutex, bool observe)
{
    for (const CHandle<Object>& object : objects)
    {
        try
        {
            if (armed.count(KeyOf(object)) == 0)
            {
                continue;
            }
            bool created = false;
            CHandle<Guard> guard = FindOrMakeGuard(object, guards, mutex, observe, created);
            if (!created)
            {
                continue;
            }
            // An object not logged in yet opens its channel when it logs in.
            OpenChannel(guard);
        }
        catch (const CHandleException&)
        {
        }
    }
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
        bool created = false;
        CHandle<Guard> guard = FindOrMakeGuard(object, guards, mutex, observe, created);
        if (created)
        {
            CAlarmGuardDataProcess::InsertInto(RowOf(KeyOf(object), static_cast<const Object*>(nullptr)));
        }
        // An armed object retries an open that failed or was lost.
        OpenChannel(guard);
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
    Disarm(device, m_mapDeviceGuards, m_mtxDevices);
}

void CAlarmMgr::DelGuard(const CHandle<CNVR>& nvr)
{
    Disarm(nvr, m_mapNVRGuards, m_mtxNVRs);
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
    ArmStored(devices, armedDevices, m_mapDeviceGuards, m_mtxDevices, m_bObserve);
    std::vector<CHandle<CNVR>> nvrs;
    CSingleton<CNVRMgr>::Instance()->GetAllNVRs(nvrs);
    ArmStored(nvrs, armedNVRs, m_mapNVRGuards, m_mtxNVRs, m_bObserve);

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
    DropAll(m_mapDeviceGuards, m_mtxDevices);
}

void CAlarmMgr::ClearNVRGuards()
{
    DropAll(m_mapNVRGuards, m_mtxNVRs);
}

void CAlarmMgr::Clear()
{
    ClearDeviceGuards();
    ClearNVRGuards();
}
}  // namespace Kestrel
