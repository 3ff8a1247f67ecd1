#include "SystemStatusOpr.h"

#include <cstring>

#include "CoreHelper.h"
#include "LogService.h"

namespace Kestrel {
namespace {
class OsalFigures : public ISystemFigures
{
public:
    int GetCPUNumber() override { return OSAL_GetCPUNumber(); }
    int GetCPUPerformance(OSAL_CPU_PERFORMANCE* records, int* length) override
    {
        return OSAL_GetCPUPerformance(records, length);
    }
    int GetAdapterInfo(OSAL_ADAPTER_INFO** list) override { return OSAL_GetAdapterInfo(list); }
    void FreeAdapterInfo(OSAL_ADAPTER_INFO* list) override { OSAL_FreeAdapterInfo(list); }
    int GetNetWorkFlowData(OSAL_NETWORK_FLOW* record) override { return OSAL_GetNetWorkFlowData(record); }
    uint32_t GetTimeTick() override { return OSAL_GetTimeTick(); }
};

uint32_t TrafficSum(const OSAL_NETWORK_FLOW& record)
{
    return record.receivedBytes + record.sentBytes;  // wraps like the counters
}
}  // namespace

SystemStatusOpr::SystemStatusOpr() : SystemStatusOpr(std::make_unique<OsalFigures>()) {}

SystemStatusOpr::SystemStatusOpr(std::unique_ptr<ISystemFigures> figures) : m_figures(std::move(figures))
{
    OSAL_Init();
    for (auto& slot : m_netUsage)
    {
        slot.store(0, std::memory_order_relaxed);
    }
    m_cpuCount = m_figures->GetCPUNumber();
    if (m_cpuCount > 0)
    {
        m_cpuSamples.assign(static_cast<size_t>(m_cpuCount) * 2, OSAL_CPU_PERFORMANCE{});
    }
    std::memset(m_adapterSamples, 0, sizeof(m_adapterSamples));
}

SystemStatusOpr::~SystemStatusOpr()
{
    EndWatch();
    OSAL_Fini();
}

int SystemStatusOpr::GetNetUsage() const
{
    int largest = 0;
    for (const auto& slot : m_netUsage)
    {
        int value = slot.load(std::memory_order_relaxed);
        if (value >= 1 && value > largest)
        {
            largest = value;
        }
    }
    return largest;
}

int SystemStatusOpr::GetAdapterUsage(int slot) const
{
    if (slot < 0 || slot >= kAdapterSlots)
    {
        return 0;
    }
    return m_netUsage[slot].load(std::memory_order_relaxed);
}

void SystemStatusOpr::MeasureCPUUsage()
{
    if (m_cpuCount <= 0)
    {
        m_cpuUsage.store(0, std::memory_order_relaxed);
        return;
    }
    const size_t count = static_cast<size_t>(m_cpuCount);
    OSAL_CPU_PERFORMANCE* newest = m_cpuSamples.data();
    OSAL_CPU_PERFORMANCE* previous = newest + count;
    int length = static_cast<int>(count * sizeof(OSAL_CPU_PERFORMANCE));
    if (m_figures->GetCPUPerformance(newest, &length) != 0)
    {
        return;  // keep the old load
    }
    double sum = 0.0;
    for (size_t i = 0; i < count; ++i)
    {
        const OSAL_CPU_PERFORMANCE& now = newest[i];
        const OSAL_CPU_PERFORMANCE& before = previous[i];
        uint64_t totalNow = now.userTime + now.systemTime + now.interruptTime + now.waitTime;
        uint64_t totalBefore = before.userTime + before.systemTime + before.interruptTime + before.waitTime;
        uint64_t deltaTotal = totalNow - totalBefore;
        if (deltaTotal == 0)
        {
            continue;  // this processor's load is 0
        }
        uint64_t deltaIdle = now.idleTime - before.idleTime;
        sum += (static_cast<double>(deltaTotal) - static_cast<double>(deltaIdle)) * 100.0 /
               static_cast<double>(deltaTotal);
    }
    m_cpuUsage.store(static_cast<int>(sum) / m_cpuCount, std::memory_order_relaxed);
    std::memcpy(previous, newest, count * sizeof(OSAL_CPU_PERFORMANCE));
}

void SystemStatusOpr::MeasureNetUsage()
{
    OSAL_ADAPTER_INFO* list = nullptr;
    if (m_figures->GetAdapterInfo(&list) != 0)
    {
        list = nullptr;
    }
    OSAL_NETWORK_FLOW record;
    std::memset(&record, 0, sizeof(record));
    const uint32_t tick = m_figures->GetTimeTick();
    int slot = 0;
    for (OSAL_ADAPTER_INFO* adapter = list; adapter != nullptr && slot < kAdapterSlots; adapter = adapter->next, ++slot)
    {
        record.adapterIndex = adapter->adapterIndex;
        if (m_figures->GetNetWorkFlowData(&record) != 0)
        {
            continue;  // slot unchanged
        }
        const uint32_t elapsed = tick - m_lastNetTick;
        if (elapsed == 0)
        {
            continue;  // no time has passed: nothing to divide by; keep value and record
        }
        const uint64_t bytesPerSecond = static_cast<uint64_t>(record.linkSpeed) / 8;
        int load = 0;
        if (bytesPerSecond != 0)
        {
            const uint32_t delta = TrafficSum(record) - TrafficSum(m_adapterSamples[slot]);
            load = static_cast<int>(static_cast<double>(delta) / static_cast<double>(bytesPerSecond) /
                                    (static_cast<double>(elapsed) / 1000.0) * 100.0);
        }
        m_netUsage[slot].store(load, std::memory_order_relaxed);
        m_adapterSamples[slot] = record;
    }
    if (list != nullptr)
    {
        m_figures->FreeAdapterInfo(list);
    }
    m_lastNetTick = tick;
}

void SystemStatusOpr::MeasureMemUsage()
{
    m_memUsage.store(GetProcessPagefileUsage(), std::memory_order_relaxed);
}

bool SystemStatusOpr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[SystemStatusOpr]开始线程");
    return true;
}

void SystemStatusOpr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[SystemStatusOpr]结束线程");
}

bool SystemStatusOpr::Run()
{
    MeasureCPUUsage();
    MeasureMemUsage();
    MeasureNetUsage();
    // The 500 ms period, in short steps so that EndWatch on the GUI thread does not wait it out.
    const uint32_t start = OSAL_GetTimeTick();
    while (!IsStopRequested() && OSAL_GetTimeTick() - start < 500)
    {
        OSAL_Sleep(10);
    }
    return true;
}
}  // namespace Kestrel
