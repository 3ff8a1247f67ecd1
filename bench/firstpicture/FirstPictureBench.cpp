// Time to the first picture through the core, against kestrel-devsim as its own process (5 DVRs of
// 4 channels, 1280x720 at 25 fps by default, recordings of the last two days): a live pane opened,
// a remote playback started, a seek in a remote and in a local playback (a downloaded recording),
// and every live pane's picture back after the device dropped its streams (a stream is taken again
// once the worker's whole-second clock is 20 s past the last data, so 19 to 20 s after the last
// picture, plus one worker cycle and a live open). Each is tried --tries times (20; the drop once for all 20 panes);
// the median and the worst are printed beside the goal (on loopback: live below 300 ms, playback start and seeks below
// 500 ms). A picture counts when a window's video sink can take it. Exits 1 when a goal is missed. Run by hand:
//   bench_first_picture [--tries N] [--width W --height H] [--no-fail]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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
#include "Observer.h"
#include "PlayKitSink.h"
#include "PlaybackLocal.h"
#include "PreviewChannel.h"
#include "RealStream.h"
#include "RemoteFindFile.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "StreamDownloader.h"
#include "StreamPlayer.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using Clock = std::chrono::steady_clock;

constexpr int kDevices = 5;
constexpr int kChannels = 4;
const char kPassword[] = "Bench12345";

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// A window: keeps the feed a player attaches and tells when a picture that the caller wants can
// be taken from it (polled every millisecond).
class CWatchSink : public PlayKit::IVideoSink
{
public:
    CWatchSink() { PlayKit::RegisterVideoSink(this, this); }
    ~CWatchSink() override { PlayKit::UnregisterVideoSink(this); }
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
    PlayKit::PicturePtr Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_feed ? m_feed->TakeNewest() : nullptr;
    }
    // Takes pictures until one is wanted; when it was taken, or nothing after the timeout.
    bool WaitFor(const std::function<bool(const PlayKit::CPicture&)>& wanted, Clock::duration timeout,
                 Clock::time_point* when)
    {
        const Clock::time_point deadline = Clock::now() + timeout;
        while (Clock::now() < deadline)
        {
            const PlayKit::PicturePtr picture = Take();
            if (picture && wanted(*picture))
            {
                *when = Clock::now();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
};

bool AnyPicture(const PlayKit::CPicture&)
{
    return true;
}

// A picture whose device time is within 3 s of t.
std::function<bool(const PlayKit::CPicture&)> PictureNear(long t)
{
    return [t](const PlayKit::CPicture& picture) {
        const time_t shown = PackedTimeToSeconds(picture.PackedTime());
        return shown >= 0 && std::labs(long(shown) - t) <= 3;
    };
}

struct Figure
{
    const char* name;
    double goalMs;  // 0: none set
    std::vector<double> ms;
    int missed = 0;  // tries without the picture
};

void Print(const Figure& f)
{
    std::vector<double> v = f.ms;
    std::sort(v.begin(), v.end());
    const double median = v.empty() ? 0 : v[v.size() / 2];
    const double worst = v.empty() ? 0 : v.back();
    char goal[64];
    if (f.goalMs > 0)
    {
        std::snprintf(goal, sizeof(goal), "goal < %.0f ms", f.goalMs);
    }
    else
    {
        std::snprintf(goal, sizeof(goal), "no goal set");
    }
    const bool met = f.missed == 0 && !v.empty() && worst < f.goalMs;
    std::printf("%-40s median %8.1f ms, worst %8.1f ms (%zu tries, %d without a picture)   %s: %s\n", f.name, median,
                worst, v.size(), f.missed, goal, f.goalMs <= 0 ? "-" : KestrelBench::Judge(met));
}

class CBench
{
public:
    CBench(int tries, int width, int height) : m_tries(tries), m_width(width), m_height(height) {}
    int Run();

private:
    bool Start();
    void Stop();
    void LiveOpen(Figure& figure);
    bool FindFiles();
    void PlaybackStart(Figure& figure);
    void RemoteSeek(Figure& figure);
    void LocalSeek(Figure& figure);
    void Reconnect(Figure& figure);

    const int m_tries;
    const int m_width;
    const int m_height;
    KestrelTest::CEmulatorProcess m_emulator;
    std::vector<CHandle<CDevice>> m_devices;
    CRemoteFindFile m_finder;
    std::vector<CPlaybackFile*> m_files;  // a day of recordings of dev0 channel 1, well before now
};

bool CBench::Start()
{
    std::string config = "{\"control\":{\"port\":" + std::to_string(KestrelTest::kAnyPort) + "},\"devices\":[";
    for (int d = 0; d < kDevices; ++d)
    {
        config += std::string(d ? "," : "") + "{\"name\":\"dev" + std::to_string(d) +
                  "\",\"type\":90,\"serial\":\"BENCH-FP-" + std::to_string(d) +
                  "\",\"port\":0,\"users\":[{\"name\":\"admin\",\"password\":\"" + kPassword +
                  "\"}],\"analogChannels\":" + std::to_string(kChannels) + ",\"startChannel\":1," +
                  "\"mainStream\":{\"width\":" + std::to_string(m_width) + ",\"height\":" + std::to_string(m_height) +
                  ",\"frameRate\":25},\"subStream\":{\"width\":352,\"height\":288,\"frameRate\":25}," +
                  "\"lockAfterFailures\":0,\"recordDays\":2,\"recordFileSeconds\":600}";
    }
    config += "]}";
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
    for (int d = 0; d < kDevices; ++d)
    {
        const std::string name = "dev" + std::to_string(d);
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP(
            name, "127.0.0.1", m_emulator.Port(name), "admin", kPassword, "");
        if (device.IsEmpty() || !device->Login())
        {
            std::fprintf(stderr, "%s did not log in\n", name.c_str());
            return false;
        }
        m_devices.push_back(device);
    }
    return true;
}

void CBench::Stop()
{
    m_finder.Clear();
    m_devices.clear();
    CSingleton<CGroupMgr>::Instance()->UninitGroupMgr();
    CSingleton<CDeviceMgr>::Instance()->UninitDeviceMgr();
    CSingleton<CSMSMgr>::Instance()->UninitSMSMgr();
    CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
    NET_KX_Cleanup();
    m_emulator.Stop();
}

void CBench::LiveOpen(Figure& figure)
{
    for (int i = 0; i < m_tries; ++i)
    {
        CWatchSink sink;
        CPreviewChannel pane;
        const int d = i % kDevices;
        pane.SetParams(m_devices[size_t(d)]->GetUserID(), unsigned(1 + (i / kDevices) % kChannels), false);
        const Clock::time_point t0 = Clock::now();
        Clock::time_point shown;
        if (pane.StartPreview(&sink) && sink.WaitFor(AnyPicture, std::chrono::seconds(5), &shown))
        {
            figure.ms.push_back(Ms(shown - t0));
        }
        else
        {
            ++figure.missed;
        }
        pane.StopPreview();
    }
}

bool CBench::FindFiles()
{
    // Yesterday's recordings: whole files, well before now.
    const long today = kxwire::LocalDayStart(long(time(nullptr)));
    if (!m_finder.FindRocordFiles(m_files, m_devices[0]->GetUserID(), 1, {}, false, today - 86400, today, 255,
                                  LockedType::ALL, "") ||
        m_files.size() < 8)
    {
        std::fprintf(stderr, "no recordings found\n");
        return false;
    }
    return true;
}

void CBench::PlaybackStart(Figure& figure)
{
    for (int i = 0; i < m_tries; ++i)
    {
        CWatchSink sink;
        CStreamPlayer player(false);
        const CPlaybackFile* file = m_files[size_t(i) % m_files.size()];
        const long t = file->m_tBegin + 30 + 17 * i % 400;
        player.SetParams(
            new CStreamPlayerParam(&sink, m_devices[0]->GetUserID(), 1, uint32_t(-1), uint32_t(-1), "Bench", "camera"));
        player.SetPlaybackFiles(m_files);
        const Clock::time_point t0 = Clock::now();
        Clock::time_point shown;
        if (player.StartPlayback(t) && sink.WaitFor(PictureNear(t), std::chrono::seconds(5), &shown))
        {
            figure.ms.push_back(Ms(shown - t0));
        }
        else
        {
            ++figure.missed;
        }
        player.StopPlayback(false);
    }
}

void CBench::RemoteSeek(Figure& figure)
{
    CWatchSink sink;
    CStreamPlayer player(false);
    player.SetParams(
        new CStreamPlayerParam(&sink, m_devices[0]->GetUserID(), 1, uint32_t(-1), uint32_t(-1), "Bench", "camera"));
    player.SetPlaybackFiles(m_files);
    Clock::time_point shown;
    if (!player.StartPlayback(m_files[0]->m_tBegin + 10) || !sink.WaitFor(AnyPicture, std::chrono::seconds(5), &shown))
    {
        figure.missed = m_tries;
        return;
    }
    for (int i = 0; i < m_tries; ++i)
    {
        // Into another file each time, and to a moment inside the one that plays.
        const CPlaybackFile* file = m_files[size_t(i * 3 + 1) % m_files.size()];
        const long t = i % 2 == 0 ? file->m_tBegin + 60 + 11 * i : file->m_tBegin + 300 + 7 * i;
        const Clock::time_point t0 = Clock::now();
        if (player.SetPlaybackTime(t) && sink.WaitFor(PictureNear(t), std::chrono::seconds(5), &shown))
        {
            figure.ms.push_back(Ms(shown - t0));
        }
        else
        {
            ++figure.missed;
        }
    }
    player.StopPlayback(false);
}

// The observer the downloader needs to tell its end.
class CEndWatch : public CObserver
{
public:
    explicit CEndWatch(CStreamDownloader* downloader) : m_downloader(downloader) { RegisterWith(downloader); }
    ~CEndWatch() override { UnregisterWith(m_downloader); }
    void Update() override
    {
        const int32_t state = m_downloader->GetState();
        if (state == CObservableStreamDownloader::STATE_DOWNLOAD_FINISHED ||
            state == CObservableStreamDownloader::STATE_DOWNLOAD_EXCEPTION)
        {
            m_end.store(state);
        }
    }
    std::atomic<int32_t> m_end{0};

private:
    CStreamDownloader* m_downloader;
};

void CBench::LocalSeek(Figure& figure)
{
    // Ten minutes of one file, downloaded as a user does.
    CStreamDownloader downloader;
    CEndWatch watch(&downloader);
    CStreamDownloaderParam param;
    param.m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = m_devices[0]->GetUserID();
    param.m_mapChannelNo[CPlaybackFile::FILE_DVR_CONTINUOUS] = 1;
    param.m_strGroupName = "Bench";
    param.m_strStreamName = "Camera";
    downloader.SetParams(&param);
    if (!downloader.DownloadByTime(m_files, m_files[1]->m_tBegin, m_files[1]->m_tBegin + 600) ||
        !KestrelTest::WaitFor([&] { return watch.m_end.load() != 0; }, std::chrono::seconds(60)) ||
        watch.m_end.load() != CObservableStreamDownloader::STATE_DOWNLOAD_FINISHED)
    {
        std::fprintf(stderr, "the local file was not downloaded\n");
        figure.missed = m_tries;
        return;
    }
    CWatchSink sink;
    CPlaybackLocal local;
    Clock::time_point shown;
    if (!local.StartPlay(downloader.GetFinalPath(), &sink) ||
        !sink.WaitFor(AnyPicture, std::chrono::seconds(5), &shown))
    {
        figure.missed = m_tries;
        return;
    }
    const long begin = long(local.m_tBeginTime.load());
    const long length = long(local.m_tEndTime.load()) - begin;
    for (int i = 0; i < m_tries; ++i)
    {
        const int percent = 5 + (i * 37) % 90;
        const long t = begin + length * percent / 100;
        const Clock::time_point t0 = Clock::now();
        if (local.SetPlayPos(percent) && sink.WaitFor(PictureNear(t), std::chrono::seconds(5), &shown))
        {
            figure.ms.push_back(Ms(shown - t0));
        }
        else
        {
            ++figure.missed;
        }
    }
    local.StopPlay();
}

void CBench::Reconnect(Figure& figure)
{
    struct Pane
    {
        CWatchSink sink;
        CPreviewChannel pane;
    };
    std::vector<std::unique_ptr<Pane>> panes;
    for (int d = 0; d < kDevices; ++d)
    {
        for (int c = 1; c <= kChannels; ++c)
        {
            panes.push_back(std::make_unique<Pane>());
            panes.back()->pane.SetParams(m_devices[size_t(d)]->GetUserID(), unsigned(c), false);
            panes.back()->pane.StartPreview(&panes.back()->sink);
        }
    }
    Clock::time_point shown;
    for (const auto& pane : panes)
    {
        if (!pane->sink.WaitFor(AnyPicture, std::chrono::seconds(5), &shown))
        {
            std::fprintf(stderr, "a pane showed nothing before the drop\n");
        }
    }
    const Clock::time_point dropped = Clock::now();
    for (int d = 0; d < kDevices; ++d)
    {
        m_emulator.Control("drop dev" + std::to_string(d) + " streams");
    }
    // The pictures still under way are taken; the next one after a second without any is the
    // stream back.
    std::vector<std::thread> watchers;
    std::mutex lock;
    for (const auto& pane : panes)
    {
        watchers.emplace_back([&, p = pane.get()] {
            Clock::time_point last = Clock::now();
            Clock::time_point back;
            const Clock::time_point deadline = dropped + std::chrono::seconds(60);
            bool gap = false;
            while (Clock::now() < deadline)
            {
                if (p->sink.Take())
                {
                    if (gap)
                    {
                        back = Clock::now();
                        break;
                    }
                    last = Clock::now();
                }
                gap = gap || Clock::now() - last >= std::chrono::seconds(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            std::lock_guard<std::mutex> guard(lock);
            if (back != Clock::time_point())
            {
                figure.ms.push_back(Ms(back - dropped));
            }
            else
            {
                ++figure.missed;
            }
        });
    }
    for (std::thread& watcher : watchers)
    {
        watcher.join();
    }
    for (const auto& pane : panes)
    {
        pane->pane.StopPreview();
    }
}

int CBench::Run()
{
    if (!Start())
    {
        Stop();
        return 1;
    }
    std::printf("emulator pid %d: %d DVRs of %d channels, %dx%d at 25 fps; %d tries each\n", int(m_emulator.Pid()),
                kDevices, kChannels, m_width, m_height, m_tries);
    Figure live{"live pane opened", 300, {}};
    Figure start{"remote playback started", 500, {}};
    Figure remoteSeek{"seek in a remote playback", 500, {}};
    Figure localSeek{"seek in a local playback", 500, {}};
    // The stream's worker takes it again once its whole-second clock has moved 20 s past the last
    // data: 19 to 20 s after the last picture, seen within one cycle of the worker, and then a
    // live open (its own goal).
    constexpr double kReconnectGoalMs =
        double(Kestrel::CRealStream::kReconnectSeconds * 1000 + Kestrel::CRealStream::kCycleMs) + 300;
    Figure back{"picture back after the streams dropped", kReconnectGoalMs, {}};
    LiveOpen(live);
    Print(live);
    if (FindFiles())
    {
        PlaybackStart(start);
        Print(start);
        RemoteSeek(remoteSeek);
        Print(remoteSeek);
        LocalSeek(localSeek);
        Print(localSeek);
    }
    Reconnect(back);
    Print(back);
    Stop();
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int tries = 20;
    int width = 1280;
    int height = 720;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--tries") == 0)
        {
            tries = std::max(1, std::atoi(argv[i + 1]));
        }
        else if (std::strcmp(argv[i], "--width") == 0)
        {
            width = std::max(16, std::atoi(argv[i + 1]));
        }
        else if (std::strcmp(argv[i], "--height") == 0)
        {
            height = std::max(16, std::atoi(argv[i + 1]));
        }
    }
    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();
    CSystemCfgMgr* settings = CSingleton<CSystemCfgMgr>::Instance();
    settings->InitSystemMgr();
    const std::string video = KestrelTest::ProgramDir() + "/video/";
    std::filesystem::create_directories(video);
    settings->GetSystemCfg()->SetVideoFile(video);
    CBench bench(tries, width, height);
    const int status = bench.Run();
    std::error_code ignored;
    std::filesystem::remove_all(video, ignored);
    return status != 0 ? status : KestrelBench::Verdicts().ExitCode();
}
