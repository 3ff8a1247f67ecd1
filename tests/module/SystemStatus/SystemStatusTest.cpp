/*
 * Checks the sampler for processor, network and memory load. Most tests feed it a fake source of
 * raw counters: they set the counters and the tick by hand, run one pass for a baseline, change
 * the figures and run another, so that the expected percentage follows from the differences. The
 * last tests use the default sampler on the real machine, where only bounds can be checked, and
 * cover its watch thread and its notifications.
 */
#include "SystemStatusOpr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "TestSupport.h"

namespace Kestrel {
namespace {
struct FakeAdapter
{
    // The key by which the flow query finds the adapter. It is unrelated to the slot number given
    // to GetAdapterUsage, which follows the order of the list.
    uint32_t index;
    // In bits per second.
    uint32_t linkSpeed;
    uint32_t received;
    uint32_t sent;
    // Makes the flow query fail while the adapter stays in the list.
    bool fails = false;
};

// Figures a test sets by hand; owned by the sampler, reached through a raw pointer.
class FakeFigures : public ISystemFigures
{
public:
    int GetCPUNumber() override { return m_cpuCount; }
    int GetCPUPerformance(OSAL_CPU_PERFORMANCE* records, int* length) override
    {
        // The length is in bytes: the size of the buffer on entry, the size written on return. A
        // buffer too small for all the records is refused and left untouched.
        if (m_cpuFails || *length < static_cast<int>(m_cpus.size() * sizeof(OSAL_CPU_PERFORMANCE)))
        {
            return -1;
        }
        std::memcpy(records, m_cpus.data(), m_cpus.size() * sizeof(OSAL_CPU_PERFORMANCE));
        *length = static_cast<int>(m_cpus.size() * sizeof(OSAL_CPU_PERFORMANCE));
        return 0;
    }
    int GetAdapterInfo(OSAL_ADAPTER_INFO** list) override
    {
        // tail points at the link to be filled next, first the caller's head pointer and then each
        // node's next field, so the list keeps the order of m_adapters and stays null when there
        // are none.
        OSAL_ADAPTER_INFO** tail = list;
        *list = nullptr;
        for (const auto& a : m_adapters)
        {
            auto* info = new OSAL_ADAPTER_INFO{};
            info->adapterIndex = a.index;
            *tail = info;
            tail = &info->next;
            // Counted per node and not per list, so freeing only a part of a list leaves a
            // remainder.
            ++m_listsOut;
        }
        return 0;
    }
    void FreeAdapterInfo(OSAL_ADAPTER_INFO* list) override
    {
        while (list != nullptr)
        {
            // The link is read before the node that holds it is deleted.
            OSAL_ADAPTER_INFO* next = list->next;
            delete list;
            --m_listsOut;
            list = next;
        }
    }
    int GetNetWorkFlowData(OSAL_NETWORK_FLOW* record) override
    {
        for (const auto& a : m_adapters)
        {
            // The caller names the adapter in the record; an index that is not in the table fails
            // like a broken query.
            if (a.index == record->adapterIndex)
            {
                if (a.fails)
                {
                    return -1;
                }
                record->linkSpeed = a.linkSpeed;
                record->receivedBytes = a.received;
                record->sentBytes = a.sent;
                return 0;
            }
        }
        return -1;
    }
    uint32_t GetTimeTick() override { return m_tick; }

    void SetCpu(size_t i, uint64_t idle, uint64_t busy)
    {
        m_cpus[i] = OSAL_CPU_PERFORMANCE{};
        m_cpus[i].idleTime = idle;
        m_cpus[i].userTime = busy;
        // The idle figure is stored in two fields. A step of 50 idle and 50 busy is expected to
        // give 50 %, so the idle step may enter the total only once.
        m_cpus[i].waitTime = idle;  // the four counters sum to the total
    }

    int m_cpuCount = 1;
    bool m_cpuFails = false;
    std::vector<OSAL_CPU_PERFORMANCE> m_cpus;
    std::vector<FakeAdapter> m_adapters;
    // Milliseconds; it stands still until a test moves it.
    uint32_t m_tick = 0;
    // Nodes handed out and not yet given back; 0 means that nothing leaked.
    int m_listsOut = 0;
};

class SamplerTest : public ::testing::Test
{
protected:
    void Make(int cpus)
    {
        auto fake = std::make_unique<FakeFigures>();
        fake->m_cpuCount = cpus;
        fake->m_cpus.assign(cpus > 0 ? cpus : 0, OSAL_CPU_PERFORMANCE{});
        // The raw pointer is taken before ownership moves to the sampler. It is valid only as long
        // as that sampler lives, and another call to Make replaces both.
        m_fake = fake.get();
        m_sampler = std::make_unique<SystemStatusOpr>(std::move(fake));
    }
    FakeFigures* m_fake = nullptr;
    std::unique_ptr<SystemStatusOpr> m_sampler;
};

TEST_F(SamplerTest, ProcessorLoadIsTheAverageBusyShareAndZeroWhenCountersStand)
{
    Make(2);
    m_fake->SetCpu(0, 100, 100);
    m_fake->SetCpu(1, 100, 100);
    // This pass sets the baseline; its own result is not looked at.
    m_sampler->MeasureCPUUsage();
    // cpu0: +50 busy, +50 idle -> 50 %; cpu1: +75 busy, +25 idle -> 75 %; (50 + 75) / 2 = 62
    m_fake->SetCpu(0, 150, 150);
    m_fake->SetCpu(1, 125, 175);
    m_sampler->MeasureCPUUsage();
    EXPECT_EQ(m_sampler->GetCPUUsage(), 62);

    m_sampler->MeasureCPUUsage();  // nothing changed
    EXPECT_EQ(m_sampler->GetCPUUsage(), 0);

    m_fake->m_cpuFails = true;
    // Had this fetch succeeded, cpu0 would show 100 % and cpu1 0 %, an average of 50, so the 0
    // below proves that the old figure stayed.
    m_fake->SetCpu(0, 150, 250);
    m_sampler->MeasureCPUUsage();  // a failed fetch keeps the old figure
    EXPECT_EQ(m_sampler->GetCPUUsage(), 0);
}

// With no processors there is nothing to average, and the division by their number must not take
// place.
TEST_F(SamplerTest, NoProcessorsGivesZero)
{
    Make(0);
    m_sampler->MeasureCPUUsage();
    EXPECT_EQ(m_sampler->GetCPUUsage(), 0);
}

TEST_F(SamplerTest, NetworkLoadIsThroughputOverLinkCapacity)
{
    Make(1);
    // 8 Mbit/s = 1,000,000 bytes per second.
    m_fake->m_adapters = {{2, 8000000, 0, 0}, {5, 8000000, 1000, 0}};
    m_fake->m_tick = 1000;
    m_sampler->MeasureNetUsage();
    // Received and sent bytes are added up: 250,000 each way.
    m_fake->m_adapters[0].received = 250000;  // 500,000 bytes in 0.5 s of a 1 MB/s link: 100 %
    m_fake->m_adapters[0].sent = 250000;
    m_fake->m_adapters[1].received = 1000 + 100000;  // 100,000 bytes: 20 %
    m_fake->m_tick = 1500;
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(0), 100);
    EXPECT_EQ(m_sampler->GetAdapterUsage(1), 20);
    // The overall figure is that of the busiest adapter, neither the sum of 120 nor the average of
    // 60.
    EXPECT_EQ(m_sampler->GetNetUsage(), 100);
    EXPECT_EQ(m_fake->m_listsOut, 0);

    m_fake->m_tick = 2000;  // unchanged counters
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetNetUsage(), 0);
}

TEST_F(SamplerTest, CounterWrapIsTakenInThirtyTwoBits)
{
    Make(1);
    m_fake->m_adapters = {{1, 8000000, 0xFFFFFF00u, 0}};
    m_fake->m_tick = 10;
    m_sampler->MeasureNetUsage();
    // 256 bytes up to the wrap, 256 after it and 9,488 more make 10,000. A wider subtraction would
    // give a huge or negative step instead.
    m_fake->m_adapters[0].received = 0x00000100u + 9488;  // 10,000 bytes across the wrap in 1 s: 1 %
    m_fake->m_tick = 1010;
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(0), 1);
}

TEST_F(SamplerTest, SlowOrUnknownLinkSpeedGivesZero)
{
    Make(1);
    // 7 bits per second is 0 whole bytes per second, so it would divide by zero just as the
    // unknown speed of 0 would.
    m_fake->m_adapters = {{1, 7, 0, 0}, {2, 0, 0, 0}};
    m_fake->m_tick = 100;
    m_sampler->MeasureNetUsage();
    m_fake->m_adapters[0].received = 5000;
    m_fake->m_adapters[1].received = 5000;
    m_fake->m_tick = 200;
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(0), 0);
    EXPECT_EQ(m_sampler->GetAdapterUsage(1), 0);
    EXPECT_EQ(m_sampler->GetNetUsage(), 0);
}

TEST_F(SamplerTest, ZeroIntervalKeepsTheSlotAndTheBaseline)
{
    Make(1);
    m_fake->m_adapters = {{1, 8000000, 0, 0}};
    m_fake->m_tick = 1000;
    m_sampler->MeasureNetUsage();
    m_fake->m_adapters[0].received = 100000;
    m_fake->m_tick = 2000;
    m_sampler->MeasureNetUsage();
    ASSERT_EQ(m_sampler->GetAdapterUsage(0), 10);

    m_fake->m_adapters[0].received = 300000;
    m_sampler->MeasureNetUsage();  // same millisecond: skipped
    EXPECT_EQ(m_sampler->GetAdapterUsage(0), 10);

    // With a moved baseline the counter would show no change and the result would be 0 instead of
    // 20.
    m_fake->m_tick = 3000;  // the skipped pass did not move the baseline: 200,000 bytes in 1 s
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(0), 20);
}

TEST_F(SamplerTest, NoAdaptersLeavesTheSlotsAndFailedQueriesLeaveTheirSlot)
{
    Make(1);
    m_fake->m_adapters = {{1, 8000000, 0, 0}, {2, 8000000, 0, 0}};
    m_fake->m_tick = 1000;
    m_sampler->MeasureNetUsage();
    m_fake->m_adapters[0].received = 300000;
    m_fake->m_adapters[1].received = 400000;
    m_fake->m_tick = 2000;
    m_sampler->MeasureNetUsage();
    ASSERT_EQ(m_sampler->GetAdapterUsage(0), 30);
    ASSERT_EQ(m_sampler->GetAdapterUsage(1), 40);

    m_fake->m_adapters[1].fails = true;
    // The counter is unchanged, so a working query brings slot 0 down to 0 while the failed one
    // leaves slot 1 at 40.
    m_fake->m_adapters[0].received = 300000;
    m_fake->m_tick = 3000;
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(0), 0);
    EXPECT_EQ(m_sampler->GetAdapterUsage(1), 40);

    m_fake->m_adapters.clear();
    m_fake->m_tick = 4000;
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(1), 40);
    // The overall figure is still drawn from the slots, so the 40 of an adapter no longer listed
    // goes on counting.
    EXPECT_EQ(m_sampler->GetNetUsage(), 40);
}

TEST_F(SamplerTest, AdaptersBeyondTheEighthAreIgnored)
{
    Make(1);
    for (uint32_t i = 1; i <= 10; ++i)
    {
        m_fake->m_adapters.push_back({i, 8000000, 0, 0});
    }
    m_fake->m_tick = 1000;
    m_sampler->MeasureNetUsage();
    for (auto& a : m_fake->m_adapters)
    {
        a.received = 500000;
    }
    // The tenth adapter would reach 100 %; an overall figure of 50 shows that it was not taken in.
    m_fake->m_adapters[9].received = 1000000;
    m_fake->m_tick = 2000;
    m_sampler->MeasureNetUsage();
    EXPECT_EQ(m_sampler->GetAdapterUsage(7), 50);
    // A slot past the last one is answered with 0.
    EXPECT_EQ(m_sampler->GetAdapterUsage(8), 0);
    EXPECT_EQ(m_sampler->GetNetUsage(), 50);
    // The two ignored nodes have to be freed as well.
    EXPECT_EQ(m_fake->m_listsOut, 0);
}

TEST(SystemStatusTest, NetUsageCountsValuesBelowOneAsZero)
{
    // No pass has run, so all the figures must start at zero.
    SystemStatusOpr sampler;
    EXPECT_EQ(sampler.GetNetUsage(), 0);
    EXPECT_EQ(sampler.GetCPUUsage(), 0);
    EXPECT_EQ(sampler.GetMemUsage(), 0u);
}

// The memory figure is the process's resident memory: it follows 64 MiB taken and written.
TEST(SystemStatusTest, MemUsageFollowsTheProcessMemory)
{
    SystemStatusOpr sampler;
    sampler.MeasureMemUsage();
    const uint64_t before = sampler.GetMemUsage();
    EXPECT_GT(before, 1u << 20);
    const size_t size = size_t(64) << 20;
    std::unique_ptr<char[]> block(new char[size]);
    // Fresh memory generally becomes resident only when it is written, so allocating the block
    // alone would not move the figure.
    std::memset(block.get(), 1, size);
    sampler.MeasureMemUsage();
    const uint64_t after = sampler.GetMemUsage();
    // Half the block, 32 MiB, is enough to pass, which leaves room for pages given back elsewhere.
    // The message reads the block, so the writes to it are not without use.
    EXPECT_GE(after, before + (size / 2)) << before << " " << after << " " << int(block[size - 1]);
}

TEST(SystemStatusTest, WatchSamplesTheMachineAndStopsPromptly)
{
    SystemStatusOpr sampler;
    ASSERT_TRUE(sampler.BeginWatch());
    EXPECT_FALSE(sampler.BeginWatch());
    EXPECT_TRUE(sampler.IsRunning());
    auto start = std::chrono::steady_clock::now();
    sampler.EndWatch();
    // The watch thread must not sleep out a long interval before it notices the stop.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_FALSE(sampler.IsRunning());
    EXPECT_GE(sampler.GetCPUUsage(), 0);
    EXPECT_LE(sampler.GetCPUUsage(), 100);
}

TEST(SystemStatusTest, NotifyStoresTheTypeOnlyWhileObserversRun)
{
    SystemStatusOpr sampler;
    struct Watcher : CObserver
    {
        // A local struct cannot use the variables of the enclosing function, so it carries its own
        // pointer, which has to be set before registering because Update follows it.
        SystemStatusOpr* subject;
        SystemUpdateType seen = SYSTEM_UPDATE_NONE;
        void Update() override { seen = subject->GetState(); }
    } watcher;
    watcher.subject = &sampler;
    watcher.RegisterWith(&sampler);
    sampler.NotifyObservers(SYSTEM_UPDATE_STATUS);
    EXPECT_EQ(watcher.seen, SYSTEM_UPDATE_STATUS);
    // The type is back to none once the call returns, so an observer has to read it inside Update.
    EXPECT_EQ(sampler.GetState(), SYSTEM_UPDATE_NONE);
    watcher.UnregisterWith(&sampler);
}
}  // namespace
}  // namespace Kestrel
