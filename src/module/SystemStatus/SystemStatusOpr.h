#pragma once
// Samples the processor load and the load of the network adapters every 500 ms on a worker thread
// of its own and keeps the last figures for the status display.
//
// Threads: BeginWatch, EndWatch and the destructor are called by the owner (the GUI thread). The
// worker writes the figures; any thread reads them without a lock (each is one atomic word).
// m_cpuSamples, m_adapterSamples and m_lastNetTick belong to the worker (or to whoever calls the
// Measure functions while no worker runs).

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "BaseThread.h"
#include "ObservableState.h"
#include "osal.h"

namespace Kestrel {
enum SystemUpdateType
{
    SYSTEM_UPDATE_NONE = 0,
    SYSTEM_UPDATE_STATUS = 1,
};

// Where the figures come from: the portable runtime, or a test's fake.
class ISystemFigures
{
public:
    virtual ~ISystemFigures() = default;
    virtual int GetCPUNumber() = 0;
    virtual int GetCPUPerformance(OSAL_CPU_PERFORMANCE* records, int* length) = 0;
    virtual int GetAdapterInfo(OSAL_ADAPTER_INFO** list) = 0;
    virtual void FreeAdapterInfo(OSAL_ADAPTER_INFO* list) = 0;
    virtual int GetNetWorkFlowData(OSAL_NETWORK_FLOW* record) = 0;
    virtual uint32_t GetTimeTick() = 0;
};

class SystemStatusOpr : public CStateObservable<SystemUpdateType>, public CBaseThread
{
public:
    static const int kAdapterSlots = 8;

    SystemStatusOpr();
    // Takes the figures from the given source (tests).
    explicit SystemStatusOpr(std::unique_ptr<ISystemFigures> figures);
    ~SystemStatusOpr() override;

    bool BeginWatch() { return BeginThread(); }
    void EndWatch() { EndThread(); }

    // Percent over all processors, 0 until measured.
    int GetCPUUsage() const { return m_cpuUsage.load(std::memory_order_relaxed); }
    // The process's memory in use at the last measure, in bytes (GetProcessPagefileUsage); 0
    // until measured.
    uint64_t GetMemUsage() const { return m_memUsage.load(std::memory_order_relaxed); }
    // The largest adapter load over the slots; values below 1 count as 0.
    int GetNetUsage() const;
    // One slot's load, in the order the runtime lists the adapters.
    int GetAdapterUsage(int slot) const;

    // One sampling step each; Run does all three (and sleeps).
    void MeasureCPUUsage();
    void MeasureMemUsage();
    void MeasureNetUsage();

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    std::unique_ptr<ISystemFigures> m_figures;
    std::atomic<int> m_cpuUsage{0};
    std::atomic<uint64_t> m_memUsage{0};
    std::atomic<int> m_netUsage[kAdapterSlots];
    std::vector<OSAL_CPU_PERFORMANCE> m_cpuSamples;  // newest of each processor, then the previous
    int m_cpuCount = 0;
    OSAL_NETWORK_FLOW m_adapterSamples[kAdapterSlots];
    uint32_t m_lastNetTick = 0;
};
}  // namespace Kestrel
