// Four remote playbacks of one DVR in synchronous playback (the playback page's windows 1 to 4)
// from kestrel-devsim running as its own process: how far apart the pictures the four windows
// show lie on the recording's own clock (their stream time stamps, in milliseconds), first after
// each of a few seeks of the group, then over a run. The windows are sinks that take the newest
// picture every 2 ms, as a video surface does. The goal is one frame period (40 ms at 25 fps) for
// the median spread once settled (3 s after a seek, the group's hold rule); p95, p99 and the worst
// are printed beside it. Nothing here changes how the group plays. Run by hand:
//   bench_playback [--minutes N] [--seeks N] [--no-fail]     (default: a one-minute run, 5 seeks)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchVerdicts.h"
#include "DbTestSupport.h"
#include "DeviceMgr.h"
#include "EmulatorProcess.h"
#include "GroupMgr.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "MediaHelper.h"
#include "NVRMgr.h"
#include "PlayKitSink.h"
#include "PlaybackFile.h"
#include "PlaybackRemote.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "SynPlaybackRemote.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using Clock = std::chrono::steady_clock;

constexpr int kWindows = 4;
constexpr double kFramePeriodMs = 40;
constexpr int kSettleSeconds = 3;     // the group's hold rule
constexpr int kAfterSeekSeconds = 8;  // sampled after each seek
const char kPassword[] = "Bench12345";

// A window: keeps the feed its player attaches and the time stamp of the newest picture it took.
class CShownSink : public PlayKit::IVideoSink
{
public:
    CShownSink() { PlayKit::RegisterVideoSink(this, this); }
    ~CShownSink() override { PlayKit::UnregisterVideoSink(this); }
    void AttachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_feed = feed;
    }
    void DetachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_feed == feed)
        {
            m_feed.reset();
        }
    }
    // Takes the newest picture, if any; the time stamp and device second of the last one shown.
    void Poll()
    {
        PlayKit::PicturePtr picture;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            picture = m_feed ? m_feed->TakeNewest() : nullptr;
        }
        // After a seek, pictures from before it do not count.
        const long second = picture ? long(PackedTimeToSeconds(picture->PackedTime())) : -1;
        if (picture && (m_shown || (second >= m_from - 1 && second <= m_from + 30)))
        {
            m_shownMs = picture->TimeStamp();
            m_shown = true;
        }
    }
    // Forgets what was shown; only pictures of device time t on count from now.
    void Forget(long t)
    {
        m_shown = false;
        m_from = t;
    }
    bool Shown() const { return m_shown; }
    int64_t ShownMs() const { return m_shownMs; }

private:
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
    bool m_shown = false;
    int64_t m_shownMs = 0;
    long m_from = 0;
};

struct Stats
{
    double median = 0;
    double p95 = 0;
    double p99 = 0;
    double worst = 0;
    double over = 0;  // share of samples above one frame period
    size_t samples = 0;
};

Stats Summarise(std::vector<double> v)
{
    Stats s;
    if (v.empty())
    {
        return s;
    }
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[std::min(v.size() - 1, size_t(q * double(v.size())))]; };
    s.median = at(0.5);
    s.p95 = at(0.95);
    s.p99 = at(0.99);
    s.worst = v.back();
    s.over = double(std::count_if(v.begin(), v.end(), [](double x) { return x > kFramePeriodMs; })) / double(v.size());
    s.samples = v.size();
    return s;
}

void PrintStats(const char* name, const Stats& s)
{
    std::printf("%-44s median %7.1f ms, p95 %7.1f, p99 %7.1f, worst %7.1f ms; %5.1f%% over %.0f ms (%zu samples)\n",
                name, s.median, s.p95, s.p99, s.worst, 100 * s.over, kFramePeriodMs, s.samples);
}

// [begin, end] stretches of a window's files, joined where one file ends as the next begins.
std::vector<std::pair<long, long>> Stretches(const std::vector<CPlaybackFile*>& files)
{
    std::vector<std::pair<long, long>> spans;
    for (const CPlaybackFile* f : files)
    {
        spans.emplace_back(f->GetStreamBegTime(), f->GetStreamEndTime());
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<long, long>> joined;
    for (const auto& span : spans)
    {
        if (!joined.empty() && span.first <= joined.back().second + 1)
        {
            joined.back().second = std::max(joined.back().second, span.second);
        }
        else
        {
            joined.push_back(span);
        }
    }
    return joined;
}

// The stretches that all windows recorded, at least `seconds` long.
std::vector<std::pair<long, long>> Common(const std::vector<std::vector<std::pair<long, long>>>& windows, long seconds)
{
    std::vector<std::pair<long, long>> common = windows.front();
    for (size_t w = 1; w < windows.size(); ++w)
    {
        std::vector<std::pair<long, long>> next;
        for (const auto& a : common)
        {
            for (const auto& b : windows[w])
            {
                const long begin = std::max(a.first, b.first);
                const long end = std::min(a.second, b.second);
                if (end > begin)
                {
                    next.emplace_back(begin, end);
                }
            }
        }
        common = next;
    }
    std::vector<std::pair<long, long>> longEnough;
    for (const auto& span : common)
    {
        if (span.second - span.first >= seconds)
        {
            longEnough.push_back(span);
        }
    }
    return longEnough;
}

class CBench
{
public:
    CBench(int runSeconds, int seeks) : m_runSeconds(runSeconds), m_seeks(seeks) {}
    int Run();

private:
    bool Start();
    void Stop();
    bool Prepare();
    // Samples the spread of the shown time stamps every 2 ms for the seconds, from `fromMs` on;
    // spreads only while every window has shown a picture since the last Forget.
    std::vector<double> Sample(double seconds, double fromMs, double* firstAllMs);
    // Moves the group; the milliseconds the call took.
    double Seek(long t);

    const int m_runSeconds;
    const int m_seeks;
    KestrelTest::CEmulatorProcess m_emulator;
    CHandle<CDevice> m_device;
    CHandle<CGroup> m_group;
    std::vector<std::unique_ptr<CShownSink>> m_sinks;
    std::vector<std::unique_ptr<CPlaybackRemote>> m_remotes;
    std::vector<std::vector<CPlaybackFile*>> m_files;
    std::unique_ptr<SynPlaybackRemote> m_sync;
    std::vector<std::pair<long, long>> m_common;
};

bool CBench::Start()
{
    const std::string config = "{\"control\":{\"port\":" + std::to_string(KestrelTest::kAnyPort) +
                               "},\"devices\":[{\"name\":\"dvr\",\"type\":90,\"serial\":\"BENCH-PB-0\",\"port\":0,"
                               "\"users\":[{\"name\":\"admin\",\"password\":\"" +
                               kPassword +
                               "\"}],\"analogChannels\":4,\"startChannel\":1,"
                               "\"mainStream\":{\"width\":1280,\"height\":720,\"frameRate\":25},"
                               "\"subStream\":{\"width\":352,\"height\":288,\"frameRate\":25},"
                               "\"lockAfterFailures\":0,\"recordDays\":2,\"recordFileSeconds\":600}]}";
    if (!m_emulator.Start(KestrelTest::ProgramDir(), config, KestrelTest::kAnyPort))
    {
        std::fprintf(stderr, "the emulator did not start (see %s/devsim.log)\n", KestrelTest::ProgramDir().c_str());
        return false;
    }
    NET_KX_Init();
    NET_KX_SetConnectTime(3000, 1);
    CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
    CSingleton<CSMSMgr>::Instance()->InitSMSMgr();
    CSingleton<CDeviceMgr>::Instance()->InitDeviceMgr();
    CSingleton<CGroupMgr>::Instance()->InitGroupMgr();
    m_device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP("dvr", "127.0.0.1", m_emulator.Port("dvr"), "admin",
                                                                    kPassword, "");
    if (m_device.IsEmpty() || !m_device->Login())
    {
        std::fprintf(stderr, "the DVR did not log in\n");
        return false;
    }
    m_group = CSingleton<CGroupMgr>::Instance()->CreateGroup("Bench");
    return !m_group.IsEmpty();
}

void CBench::Stop()
{
    if (m_sync)
    {
        m_sync->StopSyncPlayback();
        m_sync->Clear();
    }
    for (auto& remote : m_remotes)
    {
        remote->StopPlayback();
    }
    m_sync.reset();
    m_remotes.clear();
    m_sinks.clear();
    m_group = CHandle<CGroup>();
    m_device = CHandle<CDevice>();
    CSingleton<CGroupMgr>::Instance()->UninitGroupMgr();
    CSingleton<CDeviceMgr>::Instance()->UninitDeviceMgr();
    CSingleton<CSMSMgr>::Instance()->UninitSMSMgr();
    CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
    NET_KX_Cleanup();
    m_emulator.Stop();
}

// Yesterday's recordings of the four cameras, whole files well before now, and the stretches all
// four recorded.
bool CBench::Prepare()
{
    const long today = kxwire::LocalDayStart(long(time(nullptr)));
    std::vector<std::vector<std::pair<long, long>>> stretches;
    m_sync = std::make_unique<SynPlaybackRemote>();
    for (int w = 0; w < kWindows; ++w)
    {
        const CHandle<CChannel> channel = m_device->GetChannelByChanNo(w + 1);
        const CHandle<CStream> stream =
            channel.IsEmpty() ? CHandle<CStream>() : m_group->CreateStream(channel, m_group->GetStreamCount());
        if (stream.IsEmpty())
        {
            std::fprintf(stderr, "camera %d did not go into the group\n", w + 1);
            return false;
        }
        m_sinks.push_back(std::make_unique<CShownSink>());
        m_remotes.push_back(std::make_unique<CPlaybackRemote>());
        m_remotes.back()->SetStream(stream);
        std::vector<CPlaybackFile*> files;
        if (!m_remotes.back()->FindRocordFiles(files, today - 86400, today - 1, 255, LockedType::ALL, "") ||
            files.empty())
        {
            std::fprintf(stderr, "no recordings of camera %d yesterday\n", w + 1);
            return false;
        }
        m_files.push_back(files);
        stretches.push_back(Stretches(files));
        m_sync->AddPlaybackRemote(m_remotes.back().get(), m_sinks.back().get());
    }
    m_common = Common(stretches, m_runSeconds + 60);
    if (m_common.empty())
    {
        std::fprintf(stderr, "the four cameras share no stretch of %d s yesterday\n", m_runSeconds + 60);
        return false;
    }
    return true;
}

std::vector<double> CBench::Sample(double seconds, double fromMs, double* firstAllMs)
{
    std::vector<double> spreads;
    const Clock::time_point t0 = Clock::now();
    const Clock::time_point end =
        t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool all = false;
    while (Clock::now() < end)
    {
        int64_t low = INT64_MAX;
        int64_t high = INT64_MIN;
        bool every = true;
        for (auto& sink : m_sinks)
        {
            sink->Poll();
            every = every && sink->Shown();
            low = std::min(low, sink->ShownMs());
            high = std::max(high, sink->ShownMs());
        }
        if (every)
        {
            if (!all && firstAllMs != nullptr)
            {
                *firstAllMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            }
            all = true;
            if (std::chrono::duration<double, std::milli>(Clock::now() - t0).count() >= fromMs)
            {
                spreads.push_back(double(high - low));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return spreads;
}

double CBench::Seek(long t)
{
    const Clock::time_point t0 = Clock::now();
    for (auto& sink : m_sinks)
    {
        sink->Forget(t);
    }
    if (!m_sync->SetSyncPlaybackTime(t))
    {
        std::fprintf(stderr, "the group did not move to %ld\n", t);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

int CBench::Run()
{
    if (!Start() || !Prepare())
    {
        Stop();
        return 1;
    }
    const auto& run = m_common.front();
    std::printf(
        "emulator pid %d: one DVR, four 1280x720 cameras at 25 fps; group started at %ld, a %d s run, %d "
        "seeks\n",
        int(m_emulator.Pid()), run.first + 10, m_runSeconds, m_seeks);
    m_sync->StartSyncPlayback();
    for (int w = 0; w < kWindows; ++w)
    {
        if (!m_remotes[size_t(w)]->StartPlayback(m_sinks[size_t(w)].get(), run.first + 10))
        {
            std::fprintf(stderr, "window %d did not start\n", w + 1);
            Stop();
            return 1;
        }
    }
    Seek(run.first + 10);

    // Seeks: each into another stretch (or further into the run's), sampled for a few seconds.
    std::vector<double> settled;
    for (int i = 0; i < m_seeks; ++i)
    {
        const auto& span = m_common[size_t(i + 1) % m_common.size()];
        const long t = span.first + 20 + (37 * (i + 1)) % std::max(1L, span.second - span.first - 40);
        const double call = Seek(t);
        double first = -1;
        const Stats early = Summarise(Sample(kSettleSeconds, 0, &first));
        const std::vector<double> after = Sample(kAfterSeekSeconds - kSettleSeconds, 0, nullptr);
        const Stats stats = Summarise(after);
        std::printf(
            "seek %d to %ld: the call %5.1f ms, all four showing %5.1f ms later; worst %6.1f ms within %d s, "
            "then median %5.1f ms, worst %5.1f ms\n",
            i + 1, t, call, first, early.worst, kSettleSeconds, stats.median, stats.worst);
        settled.insert(settled.end(), after.begin(), after.end());
    }
    const Stats seeks = Summarise(settled);
    PrintStats("after the seeks, once settled", seeks);

    // The run: the group moved once, left to settle, then sampled.
    Seek(run.first + 10);
    const Stats whole = Summarise(Sample(kSettleSeconds + m_runSeconds, kSettleSeconds * 1000.0, nullptr));
    PrintStats("over the run", whole);
    std::printf("goal: median spread within one frame period (%.0f ms)\n", kFramePeriodMs);
    std::printf("after the seeks: %s\n", KestrelBench::Judge(seeks.samples > 0 && seeks.median <= kFramePeriodMs));
    std::printf("over the run:    %s\n", KestrelBench::Judge(whole.samples > 0 && whole.median <= kFramePeriodMs));
    Stop();
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int minutes = 1;
    int seeks = 5;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--minutes") == 0)
        {
            minutes = std::max(1, std::atoi(argv[i + 1]));
        }
        else if (std::strcmp(argv[i], "--seeks") == 0)
        {
            seeks = std::max(0, std::atoi(argv[i + 1]));
        }
    }
    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();
    CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    CBench bench(minutes * 60, seeks);
    const int status = bench.Run();
    return status != 0 ? status : KestrelBench::Verdicts().ExitCode();
}
