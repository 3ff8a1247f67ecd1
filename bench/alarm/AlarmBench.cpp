// The alarm path under load: 64 emulated devices (4 channels each, every channel in a camera group)
// are armed through the alarm manager and send alarm messages at a fixed rate (10,000 per second for
// 30 s by default): each device channel and kind is alarmed for 3 s (a new alarm, then repeats) and
// rests for 11 s, so alarms start, repeat and end all the time. Prints the process's CPU share, the
// messages lost at the SDK callback or dropped by a full queue, the alarms handed to the listener
// twice, and the latency from the SDK callback to the listener (median and 99th percentile). Run by hand:
//   bench_alarm [--seconds N] [--rate R] [--no-fail]   (exits 1 when a goal is missed)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AlarmCenter.h"
#include "AlarmFactory.h"
#include "AlarmKinds.h"
#include "AlarmProbe.h"
#include "BenchVerdicts.h"
#include "CpuFigures.h"
#include "AlarmListener.h"
#include "AlarmMgr.h"
#include "DbTestSupport.h"
#include "DevSim.h"
#include "Device.h"
#include "DeviceMgr.h"
#include "Group.h"
#include "GroupMgr.h"
#include "KXNetSDK.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
typedef std::chrono::steady_clock Clock;

constexpr int kDevices = 64;
constexpr int kChannels = 4;
constexpr int kSenders = 8;
constexpr int kOnSeconds = 3;
constexpr int kCycleSeconds = 14;
constexpr double kLatencyGoalMs = 40.0 + 20.0;  // the factory's sleep plus a pass

using KestrelBench::AlarmKindOf;
using KestrelBench::NowMs;
using KestrelBench::ThreadCpuSeconds;
constexpr const auto& kKinds = KestrelBench::kAlarmKinds;
constexpr int kKindCount = KestrelBench::kAlarmKindCount;
constexpr int kKeys = kDevices * kChannels * kKindCount;

int KeyOf(int device, int channel, int kind)
{
    return KestrelBench::AlarmKeyOf(device, channel, kind, kChannels);
}

class BenchListener : public CAlarmListener
{
public:
    explicit BenchListener(KestrelBench::CAlarmProbe& probe)
        : CAlarmListener(s_uAny, s_uAny), m_probe(probe), m_active(kKeys)
    {
    }
    ~BenchListener() override { UnregisterFromCenter(); }

    // Fixed before the load starts.
    std::map<uint32_t, int> deviceByKey;
    std::map<uint32_t, int> channelByKey;  // channel key -> channel number
    std::map<int32_t, int> kindByType;

    void Receive(const CAlarmInfo* alarm) override
    {
        const double now = NowMs();
        // The factory's thread: converts, runs the centre and this listener.
        m_factoryCpuLast = ThreadCpuSeconds();
        if (m_factoryCpuFirst < 0)
        {
            m_factoryCpuFirst = m_factoryCpuLast;
            m_factoryWallFirst = now;
        }
        m_factoryWallLast = now;
        const int key = Key(*alarm);
        ++m_received;
        if (key < 0)
        {
            return;
        }
        if (m_active[key] != 0)
        {
            ++m_duplicates;
        }
        m_active[key] = 1;
        const double first = m_probe.firstSeen[key].exchange(0);
        if (first > 0)
        {
            m_latencies.push_back(now - first);
        }
    }
    void ReceiveFinishAlarm(const CAlarmInfo* alarm) override
    {
        const int key = Key(*alarm);
        std::lock_guard<std::mutex> lock(m_finishLock);
        ++m_finished;
        if (key >= 0)
        {
            m_active[key] = 0;
            m_probe.firstSeen[key].store(0);
        }
    }

    // Read after the load has stopped.
    uint64_t m_received = 0;
    uint64_t m_duplicates = 0;
    uint64_t m_finished = 0;
    std::vector<double> m_latencies;
    double m_factoryCpuFirst = -1;
    double m_factoryCpuLast = 0;
    double m_factoryWallFirst = 0;
    double m_factoryWallLast = 0;

private:
    int Key(const CAlarmInfo& alarm) const
    {
        auto device = deviceByKey.find(alarm.GetDeviceLSH());
        auto channel = channelByKey.find(alarm.GetChannelLSH());
        auto kind = kindByType.find(alarm.GetAlarmType());
        if (device == deviceByKey.end() || channel == channelByKey.end() || kind == kindByType.end())
        {
            return -1;
        }
        return KeyOf(device->second, channel->second, kind->second);
    }

    KestrelBench::CAlarmProbe& m_probe;
    std::vector<std::atomic<char>> m_active;
    std::mutex m_finishLock;
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
    {
        return 0;
    }
    std::sort(values.begin(), values.end());
    size_t index = static_cast<size_t>(p * (values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int seconds = 30;
    int rate = 10000;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--seconds") == 0)
        {
            seconds = std::max(1, std::atoi(argv[++i]));
        }
        else if (std::strcmp(argv[i], "--rate") == 0)
        {
            rate = std::max(1, std::atoi(argv[++i]));
        }
    }

    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();

    devsim::SimConfig config;
    for (int d = 0; d < kDevices; ++d)
    {
        devsim::SimDeviceConfig device;
        device.name = "dev" + std::to_string(d);
        device.deviceType = 90;
        device.serial = "BENCH-" + std::to_string(d);
        device.users = {{"admin", "Secret123", 0}};
        device.mainStream = {320, 240, 25};
        device.subStream = {160, 120, 25};
        device.analogChannels = kChannels;
        device.startChannel = 1;
        config.devices.push_back(device);
    }
    devsim::CDevSim sim;
    std::string error;
    if (!sim.Configure(config, &error) || !sim.Start(&error))
    {
        std::fprintf(stderr, "emulator: %s\n", error.c_str());
        return 1;
    }
    NET_KX_Init();
    NET_KX_SetConnectTime(3000, 1);
    CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    devices->InitDeviceMgr();
    CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    groups->InitGroupMgr();
    CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Instance();
    alarms->InitAlarmMgr();

    KestrelBench::CAlarmProbe probe(kDevices, kChannels);
    BenchListener listener(probe);
    for (int k = 0; k < kKindCount; ++k)
    {
        listener.kindByType[kKinds[k].alarmType] = k;
    }
    for (int d = 0; d < kDevices; ++d)
    {
        const std::string name = "dev" + std::to_string(d);
        CHandle<CDevice> device =
            devices->CreateDeviceByIP(name, "127.0.0.1", sim.Port(name), "admin", "Secret123", "");
        if (device.IsEmpty() || !device->Login())
        {
            std::fprintf(stderr, "device %s did not log in\n", name.c_str());
            return 1;
        }
        CHandle<CGroup> group = groups->CreateGroup("group" + std::to_string(d));
        for (int c = 1; c <= kChannels; ++c)
        {
            CHandle<CChannel> channel = device->GetChannelByChanNo(c);
            group->CreateStream(channel, c - 1);
            listener.channelByKey[channel->GetLSH()] = c;
        }
        listener.deviceByKey[device->GetDeviceData().LSH] = d;
        probe.deviceBySerial["BENCH-" + std::to_string(d)] = d;
        if (alarms->OnGuard(device).IsEmpty())
        {
            std::fprintf(stderr, "device %s was not armed\n", name.c_str());
            return 1;
        }
    }
    probe.factory = static_cast<CAlarmFactoryV30*>(alarms->GetFactory());
    NET_KX_SetDVRMessageCallBack_V30(&KestrelBench::CAlarmProbe::Callback, &probe);
    alarms->RegisterListener(&listener);

    std::printf("%d devices armed, %d keys, %d messages/s for %d s\n", kDevices, kKeys, rate, seconds);
    std::atomic<uint64_t> delivered{0};
    std::atomic<uint64_t> sent{0};
    std::vector<double> senderCpu(kSenders, 0);
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::seconds(seconds);
    const double cpuStart = KestrelBench::SelfCpuSeconds();
    std::vector<std::thread> senders;
    for (int s = 0; s < kSenders; ++s)
    {
        senders.emplace_back([&, s] {
            const double cpu0 = ThreadCpuSeconds();
            const auto period = std::chrono::nanoseconds(1000000000LL * kSenders / rate);
            Clock::time_point next = start + period * s / kSenders;
            uint64_t n = static_cast<uint64_t>(s) * 7919;
            while (next < end)
            {
                std::this_thread::sleep_until(next);
                next += period;
                // A key of this sender's devices whose window is on: device d, channel c, kind k.
                const double t = std::chrono::duration<double>(Clock::now() - start).count();
                for (int tries = 0; tries < 64; ++tries)
                {
                    n = n * 6364136223846793005ULL + 1442695040888963407ULL;
                    const int d = s + kSenders * static_cast<int>((n >> 33) % (kDevices / kSenders));
                    const int c = 1 + static_cast<int>((n >> 45) % kChannels);
                    const int k = static_cast<int>((n >> 50) % kKindCount);
                    const int key = KeyOf(d, c, k);
                    const double phase = (key * 7) % (kCycleSeconds * 10) / 10.0;
                    const double inCycle = std::fmod(t + kCycleSeconds - phase, kCycleSeconds);
                    if (inCycle >= kOnSeconds)
                    {
                        continue;
                    }
                    devsim::AlarmSpec spec;
                    spec.command = kKinds[k].command;
                    spec.alarmType = kKinds[k].type;
                    spec.channel = c;
                    int count = 0;
                    sim.RaiseAlarm("dev" + std::to_string(d), spec, &count);
                    delivered.fetch_add(static_cast<uint64_t>(count));
                    sent.fetch_add(1);
                    break;
                }
            }
            senderCpu[s] = ThreadCpuSeconds() - cpu0;
        });
    }
    for (std::thread& t : senders)
    {
        t.join();
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = KestrelBench::SelfCpuSeconds() - cpuStart;
    // Everything delivered reaches the callback, and the factory drains its queue.
    KestrelTest::WaitFor(
        [&] { return probe.callbacks.load() >= delivered.load() && probe.factory->GetQueueLength() == 0; },
        std::chrono::seconds(10));
    NET_KX_SetDVRMessageCallBack_V30(nullptr, nullptr);
    alarms->UnregisterListener(&listener);

    double senders_cpu = 0;
    for (double c : senderCpu)
    {
        senders_cpu += c;
    }
    const uint64_t lost = delivered.load() > probe.callbacks.load() ? delivered.load() - probe.callbacks.load() : 0;
    std::printf(
        "sent %llu messages in %.1f s (%.0f/s); delivered by the emulator %llu; at the SDK callback %llu; "
        "queued by the factory %llu\n",
        static_cast<unsigned long long>(sent.load()), wall, sent.load() / wall,
        static_cast<unsigned long long>(delivered.load()), static_cast<unsigned long long>(probe.callbacks.load()),
        static_cast<unsigned long long>(probe.factory->GetAcceptedCount()));
    std::printf("lost at the SDK callback: %llu; lost in the factory (no memory): %llu, (queue full): %llu\n",
                static_cast<unsigned long long>(lost), static_cast<unsigned long long>(probe.factory->GetLostCount()),
                static_cast<unsigned long long>(probe.factory->GetDroppedCount()));
    std::printf("new alarms at the listener: %llu, ended: %llu, duplicates: %llu\n",
                static_cast<unsigned long long>(listener.m_received),
                static_cast<unsigned long long>(listener.m_finished),
                static_cast<unsigned long long>(listener.m_duplicates));
    std::printf("latency SDK callback -> listener: median %.1f ms, 99th %.1f ms, max %.1f ms (%zu samples)\n",
                Percentile(listener.m_latencies, 0.5), Percentile(listener.m_latencies, 0.99),
                Percentile(listener.m_latencies, 1.0), listener.m_latencies.size());
    std::printf(
        "CPU: process %.1f%% of one core (emulator in the same process; its sender threads %.1f%%), "
        "%u cores\n",
        100.0 * cpu / wall, 100.0 * senders_cpu / wall, std::thread::hardware_concurrency());
    const double factoryWall = (listener.m_factoryWallLast - listener.m_factoryWallFirst) / 1000.0;
    if (factoryWall > 0)
    {
        std::printf("CPU: alarm factory thread (conversion, centre, listener) %.1f%% of one core\n",
                    100.0 * (listener.m_factoryCpuLast - listener.m_factoryCpuFirst) / factoryWall);
    }
    // The goals: the factory keeps up with the rate (up to 100,000/s: nothing dropped or lost), and at
    // 10,000/s the 99th percentile of the latency stays below 60 ms. A message waits for the end of
    // the factory's 40 ms sleep and then for its turn in the pass, so the bound is the sleep plus the
    // pass's budget of 20 ms; a goal of 40 ms would sit on the sleep itself.
    const uint64_t notQueued = lost + probe.factory->GetLostCount() + probe.factory->GetDroppedCount();
    std::printf(
        "goal: the factory keeps up with %d/s (goal up to 100000/s): %llu messages dropped or lost, goal 0: %s\n", rate,
        static_cast<unsigned long long>(notQueued), KestrelBench::Judge(notQueued == 0));
    if (rate <= 10000)
    {
        const double p99 = Percentile(listener.m_latencies, 0.99);
        std::printf("goal: 99th percentile latency at %d/s %.1f ms, goal < %.0f ms at 10000/s: %s\n", rate, p99,
                    kLatencyGoalMs, KestrelBench::Judge(p99 < kLatencyGoalMs));
    }

    alarms->UninitAlarmMgr();
    groups->UninitGroupMgr();
    devices->UninitDeviceMgr();
    CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
    NET_KX_Cleanup();
    sim.Stop();
    return KestrelBench::Verdicts().ExitCode();
}
