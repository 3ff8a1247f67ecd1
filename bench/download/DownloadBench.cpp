// Downloads one hour (by default) of 1280x720 recording by time through CStreamDownloader from
// kestrel-devsim running as its own process, so the client's CPU is measured alone. Beside it, at the
// same time, the same span is read raw through the SDK from a second emulator process of the same
// recordings (the data callback only counts bytes, and the read is timed to its last block), which
// shows what a device can send: each side has an emulator core of its own, so neither figure is the
// other's emulator, and both see the same load of the machine. The files go to memory (tmpfs) where
// it can, so that the disk does not set the figure. Without --minutes the span grows from
// one hour until a raw read alone lasts about 4 s. Prints throughput, the client's CPU per megabyte
// (the raw read's is its reading thread's; the downloader's the rest of the process) and each
// emulator's CPU share; judges the downloader's speed against the raw read's, its client CPU a
// megabyte and the transfers' length; exits 1 when a goal is missed. Also prints, as information,
// what any download costs here: the raw read's receive and decrypt and one write of the bytes into
// the download folder. Run by hand:
//   bench_download [--minutes N] [--runs N] [--no-fail]

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "DbTestSupport.h"
#include "BenchVerdicts.h"
#include "CpuFigures.h"
#include "EmulatorProcess.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "Observer.h"
#include "PlaybackFile.h"
#include "RemoteFindFile.h"
#include "Singleton.h"
#include "StreamDownloader.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kMeasurableSeconds = 2;  // the shortest transfer whose speed is judged
constexpr double kCpuGoalMsPerMb = 0.68;  // the downloader's client CPU a megabyte, at most

using KestrelBench::SelfCpuSeconds;
using KestrelTest::CEmulatorProcess;
using KestrelTest::ProcessCpuSeconds;

struct Sample
{
    double wall = 0;
    double clientCpu = 0;
    double emulatorCpu = 0;
    uint64_t bytes = 0;
};

void Print(const char* name, const Sample& s)
{
    const double mb = double(s.bytes) / 1e6;
    std::printf(
        "%-12s %9.1f MB in %6.2f s: %7.1f MB/s; client CPU %6.2f s (%5.1f%% of a core, %6.2f ms/MB); "
        "emulator CPU %5.1f%% of a core\n",
        name, mb, s.wall, mb / s.wall, s.clientCpu, 100.0 * s.clientCpu / s.wall, 1000.0 * s.clientCpu / mb,
        100.0 * s.emulatorCpu / s.wall);
}

struct Run
{
    Sample raw;
    Sample transfer;           // the downloader until every byte is written
    Sample download;           // the downloader until it reports the end
    double writeOnceCpu = -1;  // the downloaded bytes written once into the download folder
};

std::atomic<uint64_t> g_rawBytes{0};
std::atomic<Clock::rep> g_rawLast{0};   // when the last block came (the raw read's end)
std::atomic<double> g_rawThreadCpu{0};  // the reading thread's CPU seconds at its last block

void CountBytes(int32_t, uint32_t, uint8_t*, uint32_t size, void*)
{
    g_rawBytes.fetch_add(size);
    g_rawLast.store(Clock::now().time_since_epoch().count());
    g_rawThreadCpu.store(KestrelBench::ThreadCpuSeconds());
}

class DoneWatch : public Kestrel::CObserver
{
public:
    explicit DoneWatch(Kestrel::CStreamDownloader* downloader) : m_downloader(downloader) { RegisterWith(downloader); }
    ~DoneWatch() override { UnregisterWith(m_downloader); }
    void Update() override
    {
        const int32_t state = m_downloader->GetState();
        if (state == Kestrel::CObservableStreamDownloader::STATE_DOWNLOAD_FINISHED ||
            state == Kestrel::CObservableStreamDownloader::STATE_DOWNLOAD_EXCEPTION)
        {
            m_end = state;
        }
    }
    std::atomic<int32_t> m_end{0};

private:
    Kestrel::CStreamDownloader* m_downloader;
};

// The span read through the SDK with a callback that only counts, timed to its last block; its
// client CPU is that of the SDK's reading thread, so that it can run beside the downloader.
class CRawRead
{
public:
    bool Start(int32_t user, long begin, long end, pid_t emulator)
    {
        m_emulator = emulator;
        g_rawBytes = 0;
        g_rawLast = 0;
        g_rawThreadCpu = 0;
        NET_KX_TIME start = Kestrel::ToNetTime(begin);
        NET_KX_TIME stop = Kestrel::ToNetTime(end);
        m_emu0 = ProcessCpuSeconds(emulator);
        m_t0 = Clock::now();
        m_handle = NET_KX_PlayBackByTime(user, 1, &start, &stop, nullptr);
        if (m_handle < 0)
        {
            std::fprintf(stderr, "raw playback refused: %u\n", NET_KX_GetLastError());
            return false;
        }
        NET_KX_SetPlayDataCallBack(m_handle, &CountBytes, nullptr);
        NET_KX_PlayBackControl(m_handle, NET_KX_PLAYSTART, 0, nullptr);
        return true;
    }
    // True once the read ended (whole or broken); the sample is then taken.
    bool Ended()
    {
        if (m_handle < 0)
        {
            return true;
        }
        uint32_t pos = 0;
        if (NET_KX_PlayBackControl(m_handle, NET_KX_PLAYGETPOS, 0, &pos) && pos < 100)
        {
            return false;
        }
        // Timed to its last block, not to the poll that saw the end.
        m_sample.wall =
            std::chrono::duration<double>(Clock::time_point(Clock::duration(g_rawLast.load())) - m_t0).count();
        m_sample.clientCpu = g_rawThreadCpu.load();
        m_sample.emulatorCpu = ProcessCpuSeconds(m_emulator) - m_emu0;
        m_sample.bytes = g_rawBytes.load();
        m_whole = pos == 100;
        if (!m_whole)
        {
            std::fprintf(stderr, "raw playback broke at %u\n", pos);
        }
        NET_KX_StopPlayBack(m_handle);
        m_handle = -1;
        return true;
    }
    bool Whole() const { return m_whole; }
    const Sample& Result() const { return m_sample; }

private:
    pid_t m_emulator = -1;
    int32_t m_handle = -1;
    double m_emu0 = 0;
    Clock::time_point m_t0;
    bool m_whole = false;
    Sample m_sample;
};

// The raw read alone, waited for.
bool RawRead(int32_t user, long begin, long end, pid_t emulator, Sample* raw)
{
    CRawRead read;
    if (!read.Start(user, begin, end, emulator))
    {
        return false;
    }
    while (!read.Ended())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    *raw = read.Result();
    return read.Whole();
}

// The first span of `seconds` that consecutive files cover without a gap; false when none.
bool CoveredSpan(const std::vector<Kestrel::CPlaybackFile*>& files, long seconds, long* begin)
{
    for (size_t i = 0; i < files.size(); ++i)
    {
        long end = files[i]->m_tEnd;
        for (size_t j = i + 1; j < files.size() && end - files[i]->m_tBegin < seconds && files[j]->m_tBegin == end; ++j)
        {
            end = files[j]->m_tEnd;
        }
        if (end - files[i]->m_tBegin >= seconds)
        {
            *begin = files[i]->m_tBegin;
            return true;
        }
    }
    return false;
}
// The longest span that consecutive files cover without a gap.
long LongestSpan(const std::vector<Kestrel::CPlaybackFile*>& files)
{
    long longest = 0;
    for (size_t i = 0; i < files.size(); ++i)
    {
        long end = files[i]->m_tEnd;
        for (size_t j = i + 1; j < files.size() && files[j]->m_tBegin == end; ++j)
        {
            end = files[j]->m_tEnd;
        }
        longest = std::max(longest, end - files[i]->m_tBegin);
    }
    return longest;
}

// The client CPU of writing `bytes` once into a new file of `folder`, in 1 MiB writes, by this
// thread: what storing the download's bytes a single time costs the kernel here (new pages taken,
// cleared and filled). The file is removed afterwards, outside the figure.
double WriteOnceCpuSeconds(const std::string& folder, uint64_t bytes)
{
    const std::string path = folder + "write-once.bin";
    std::vector<uint8_t> block(size_t(1) << 20, 0x5A);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        return -1;
    }
    const double cpu0 = KestrelBench::ThreadCpuSeconds();
    bool whole = true;
    for (uint64_t done = 0; whole && done < bytes;)
    {
        const size_t want = size_t(std::min<uint64_t>(block.size(), bytes - done));
        const ssize_t n = ::write(fd, block.data(), want);
        whole = n > 0;
        done += whole ? uint64_t(n) : 0;
    }
    whole = ::close(fd) == 0 && whole;
    const double cpu = KestrelBench::ThreadCpuSeconds() - cpu0;
    ::unlink(path.c_str());
    return whole ? cpu : -1;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    long minutes = 60;
    bool minutesGiven = false;
    int runCount = 5;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--minutes") == 0)
        {
            minutes = std::max(1, std::atoi(argv[i + 1]));
            minutesGiven = true;
        }
        else if (std::strcmp(argv[i], "--runs") == 0)
        {
            runCount = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    long seconds = minutes * 60;
    signal(SIGPIPE, SIG_IGN);
    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();
    auto* cfgMgr = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance();
    cfgMgr->InitSystemMgr();
    // The downloads go to a folder of this run in memory (tmpfs) where there is one: gigabytes
    // written to the disk's page cache meet the kernel's dirty-data limit, which other programs'
    // writes share, and then the figure is the disk's, not the client's.
    std::string videoRoot = KestrelTest::ProgramDir();
    std::string memoryFolder = "/dev/shm/kestrel-bench-download-XXXXXX";
    if (std::filesystem::is_directory("/dev/shm") && mkdtemp(memoryFolder.data()) != nullptr)
    {
        videoRoot = memoryFolder;
    }
    else
    {
        memoryFolder.clear();
    }
    const std::string video = videoRoot + "/video/";
    std::filesystem::create_directories(video);
    cfgMgr->GetSystemCfg()->SetVideoFile(video);
    std::printf("downloads into %s (%s)\n", video.c_str(), memoryFolder.empty() ? "disk" : "memory");
    std::fflush(stdout);  // before the emulators are forked with a copy of the buffer

    // Two emulators of the same recordings: the downloader's and the raw read's. Each device listens
    // on a port of its own choosing; the control port tells it.
    const auto devices = [](uint16_t controlPort) {
        return "{\"control\":{\"port\":" + std::to_string(controlPort) +
               "},\"devices\":[{\"name\":\"rec\",\"type\":90,\"serial\":\"BENCH-DL\",\"port\":0,"
               "\"analogChannels\":1,\"users\":[{\"name\":\"admin\",\"password\":\"Bench12345\"}],"
               "\"mainStream\":{\"width\":1280,\"height\":720,\"frameRate\":25},"
               "\"recordDays\":9,\"recordFileSeconds\":3600,\"lockAfterFailures\":0}]}";
    };
    CEmulatorProcess emulator;     // serves the downloader
    CEmulatorProcess rawEmulator;  // serves the raw read
    auto finish = [&](int code) {
        NET_KX_Cleanup();
        emulator.Stop();
        rawEmulator.Stop();
        std::error_code ignored;
        std::filesystem::remove_all(video, ignored);
        if (!memoryFolder.empty())
        {
            std::filesystem::remove_all(memoryFolder, ignored);
        }
        return code;
    };
    const std::string folders[2] = {KestrelTest::ProgramDir() + "/downloader", KestrelTest::ProgramDir() + "/raw"};
    for (const std::string& folder : folders)
    {
        std::filesystem::create_directories(folder);
    }
    const uint16_t controlPort = KestrelTest::kAnyPort;
    if (!emulator.Start(folders[0], devices(controlPort), controlPort) || emulator.Port("rec") == 0 ||
        !rawEmulator.Start(folders[1], devices(0), 0) || rawEmulator.Port("rec") == 0)
    {
        std::fprintf(stderr, "an emulator did not start (see %s/*/devsim.log)\n", KestrelTest::ProgramDir().c_str());
        return finish(1);
    }
    const pid_t child = emulator.Pid();
    const pid_t rawChild = rawEmulator.Pid();

    NET_KX_Init();
    NET_KX_SetConnectTime(3000, 1);
    const int32_t user = NET_KX_Login_V30("127.0.0.1", emulator.Port("rec"), "admin", "Bench12345", nullptr);
    const int32_t rawUser = NET_KX_Login_V30("127.0.0.1", rawEmulator.Port("rec"), "admin", "Bench12345", nullptr);
    if (user < 0 || rawUser < 0)
    {
        std::fprintf(stderr, "login failed: %u\n", NET_KX_GetLastError());
        return finish(1);
    }

    // The last eight whole days of recordings, in one-hour files.
    const long today = kxwire::LocalDayStart(long(time(nullptr)));
    Kestrel::CRemoteFindFile finder;
    std::vector<Kestrel::CPlaybackFile*> files;
    if (!finder.FindRocordFiles(files, user, 1, {}, false, today - 8 * 86400, today, 255, Kestrel::LockedType::ALL, ""))
    {
        std::fprintf(stderr, "search failed\n");
        return finish(1);
    }
    long begin = 0;
    if (!CoveredSpan(files, seconds, &begin))
    {
        std::fprintf(stderr, "no gapless span of %ld s among %zu files\n", seconds, files.size());
        return finish(1);
    }
    // The raw read alone: the span's bytes, and without --minutes the span's length.
    Sample probe;
    if (!RawRead(rawUser, begin, begin + seconds, rawChild, &probe))
    {
        return finish(1);
    }
    // Without --minutes, a span long enough that the raw read alone lasts about twice the shortest
    // measurable transfer, so that both transfers stay above it even when the raw read runs faster
    // beside the downloader than alone (on a quiet machine, by up to a third); grown again while a
    // read falls short of 1.8 times the floor (a short read's start weighs more).
    const long longest = LongestSpan(files);
    for (int step = 0; !minutesGiven && step < 5 && probe.wall < kMeasurableSeconds * 1.8 && seconds < longest; ++step)
    {
        const long grown = long(std::ceil(seconds * kMeasurableSeconds * 2 / std::max(probe.wall, 0.01)));
        seconds = std::min(longest, grown);
        CoveredSpan(files, seconds, &begin);
        if (!RawRead(rawUser, begin, begin + seconds, rawChild, &probe))
        {
            return finish(1);
        }
    }
    const long end = begin + seconds;
    std::printf("span: %ld s of 1280x720 at 25 fps (%.1f MB; raw read alone %.2f s), emulator pids %d and %d\n",
                seconds, double(probe.bytes) / 1e6, probe.wall, int(child), int(rawChild));

    std::vector<Run> runs;
    for (int run = 0; run < runCount; ++run)
    {
        std::printf("run %d\n", run + 1);
        // Side by side: the downloader writes the span to a registered local file while the raw read
        // takes it from the other emulator with a callback that only counts.
        Sample raw;
        Sample dl;
        Sample transfer;
        {
            Kestrel::CStreamDownloader downloader;
            DoneWatch watch(&downloader);
            Kestrel::CStreamDownloaderParam param;
            param.m_mapUserID[Kestrel::CPlaybackFile::FILE_DVR_CONTINUOUS] = user;
            param.m_mapChannelNo[Kestrel::CPlaybackFile::FILE_DVR_CONTINUOUS] = 1;
            param.m_strGroupName = "Bench";
            param.m_strStreamName = "Camera";
            downloader.SetParams(&param);
            CRawRead rawRead;
            const double cpu0 = SelfCpuSeconds();
            const double emu0 = ProcessCpuSeconds(child);
            const auto t0 = Clock::now();
            if (!rawRead.Start(rawUser, begin, end, rawChild))
            {
                return finish(1);
            }
            if (!downloader.DownloadByTime(files, begin, end))
            {
                std::fprintf(stderr, "download refused: %llx\n",
                             static_cast<unsigned long long>(downloader.GetLastErrorCode()));
                rawRead.Ended();
                return finish(1);
            }
            // The downloader's CPU is the process's less the raw read's reading thread.
            const auto downloaderCpu = [&] { return SelfCpuSeconds() - cpu0 - g_rawThreadCpu.load(); };
            // Transfer phase: until every byte of the span is written; then the file is finished
            // (scanned for its times, thumbnail, rename, record).
            double arrived = 0;
            bool rawEnded = false;
            for (;;)
            {
                const bool dlEnded = watch.m_end.load() != 0;
                if (arrived == 0 && downloader.GetDoneBytes() >= probe.bytes)
                {
                    arrived = std::chrono::duration<double>(Clock::now() - t0).count();
                    transfer.clientCpu = downloaderCpu();
                    transfer.emulatorCpu = ProcessCpuSeconds(child) - emu0;
                }
                if (dl.wall == 0 && dlEnded)
                {
                    dl.wall = std::chrono::duration<double>(Clock::now() - t0).count();
                    dl.clientCpu = downloaderCpu();
                    dl.emulatorCpu = ProcessCpuSeconds(child) - emu0;
                    dl.bytes = downloader.GetDoneBytes();
                }
                rawEnded = rawEnded || rawRead.Ended();
                if (dlEnded && rawEnded)
                {
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            raw = rawRead.Result();
            if (!rawRead.Whole())
            {
                return finish(1);
            }
            if (arrived == 0)  // the last bytes and the end came within one look
            {
                arrived = dl.wall;
                transfer.clientCpu = dl.clientCpu;
                transfer.emulatorCpu = dl.emulatorCpu;
            }
            transfer.wall = arrived;
            transfer.bytes = probe.bytes;
            if (watch.m_end.load() != Kestrel::CObservableStreamDownloader::STATE_DOWNLOAD_FINISHED)
            {
                std::fprintf(stderr, "download ended with an exception\n");
                return finish(1);
            }
            // The emulators hold the same recordings (a file's own stream header and the packets
            // at its joins make the download a little longer).
            if (raw.bytes != probe.bytes)
            {
                std::fprintf(stderr, "the raw reads differ: %llu bytes alone, %llu beside the downloader\n",
                             static_cast<unsigned long long>(probe.bytes), static_cast<unsigned long long>(raw.bytes));
                return finish(1);
            }
            std::printf("downloaded file: %llu bytes (%s)\n",
                        static_cast<unsigned long long>(std::filesystem::file_size(downloader.GetFinalPath())),
                        std::filesystem::path(downloader.GetFinalPath()).filename().c_str());
        }
        // Each run starts empty: the files of a run go before the next, so that the runs together
        // neither fill the memory nor, on the disk, pass the kernel's dirty-data limit.
        std::error_code ignored;
        std::filesystem::remove_all(video, ignored);
        std::filesystem::create_directories(video);
        Print("raw SDK read", raw);
        Print("  transfer", transfer);
        std::printf("  finish     %6.2f s, client CPU %6.2f s\n", dl.wall - transfer.wall,
                    dl.clientCpu - transfer.clientCpu);
        Print("downloader", dl);
        std::printf("  downloader speed %.2f of the raw read's (goal >= 0.80)\n", raw.wall / dl.wall);
        const double writeOnce = WriteOnceCpuSeconds(video, dl.bytes);
        std::printf("  the bytes written once into the download folder: client CPU %.2f s (%.2f ms/MB)\n", writeOnce,
                    1000.0 * writeOnce / (double(dl.bytes) / 1e6));
        runs.push_back({raw, transfer, dl, writeOnce});
    }
    // Medians over the runs, figure by figure.
    auto median = [&](auto pick) {
        std::vector<Sample> all;
        for (const Run& r : runs)
        {
            all.push_back(pick(r));
        }
        Sample m;
        auto mid = [&](auto field) {
            std::vector<double> v;
            for (const Sample& x : all)
            {
                v.push_back(field(x));
            }
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        m.wall = mid([](const Sample& x) { return x.wall; });
        m.clientCpu = mid([](const Sample& x) { return x.clientCpu; });
        m.emulatorCpu = mid([](const Sample& x) { return x.emulatorCpu; });
        m.bytes = all[0].bytes;
        return m;
    };
    std::printf("median of %d runs\n", runCount);
    Print("raw SDK read", median([](const Run& r) { return r.raw; }));
    Print("  transfer", median([](const Run& r) { return r.transfer; }));
    Print("downloader", median([](const Run& r) { return r.download; }));
    std::vector<double> ratios;
    for (const Run& r : runs)
    {
        ratios.push_back(r.raw.wall / r.download.wall);
    }
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios[ratios.size() / 2];
    std::printf("downloader speed %.2f of the raw read's (median of the runs' ratios; best %.2f), goal >= 0.80: %s\n",
                ratio, ratios.back(), KestrelBench::Judge(ratio >= 0.8));
    // The downloader's client CPU a megabyte, median of the runs (the raw read's thread left out).
    std::vector<double> cpuPerMb;
    for (const Run& r : runs)
    {
        cpuPerMb.push_back(1000.0 * r.download.clientCpu / (double(r.download.bytes) / 1e6));
    }
    std::sort(cpuPerMb.begin(), cpuPerMb.end());
    const double cpu = cpuPerMb[cpuPerMb.size() / 2];
    std::printf("downloader client CPU %.2f ms/MB (median of the runs; least %.2f), goal <= %.2f: %s\n", cpu,
                cpuPerMb.front(), kCpuGoalMsPerMb, KestrelBench::Judge(cpu <= kCpuGoalMsPerMb));
    // What any download must do, measured here: receive and decrypt (the raw read's thread) and store
    // the bytes once. Information only; no goal depends on it.
    std::vector<double> floorPerMb;
    for (const Run& r : runs)
    {
        const double mb = double(r.download.bytes) / 1e6;
        floorPerMb.push_back(r.writeOnceCpu < 0 ? -1
                                                : 1000.0 * (r.raw.clientCpu / (double(r.raw.bytes) / 1e6)) +
                                                      1000.0 * r.writeOnceCpu / mb);
    }
    std::sort(floorPerMb.begin(), floorPerMb.end());
    std::printf(
        "floor on this machine: %.2f ms/MB (median of the runs: the raw read's receive and decrypt, and the "
        "bytes written once into the download folder; information, no goal depends on it)\n",
        floorPerMb[floorPerMb.size() / 2]);
    double shortest = runs[0].transfer.wall;
    for (const Run& r : runs)
    {
        shortest = std::min({shortest, r.raw.wall, r.transfer.wall});
    }
    std::printf("shortest transfer %.2f s, goal >= %.0f s so the speeds can be measured: %s\n", shortest,
                kMeasurableSeconds, KestrelBench::Judge(shortest >= kMeasurableSeconds));
    finder.Clear();
    return finish(KestrelBench::Verdicts().ExitCode());
}
