// The emulator alone. Starts kestrel-devsim as its own process with 16 devices of 4 channels and opens
// 64 live streams (half main 1280 x 720, half sub 352 x 288, 25 fps) through the SDK, twice: with
// camera-like streams (the camera scene at 2 Mbit/s main and 384 kbit/s sub, H.264, a key frame
// every 2 s) and on the test picture. For each it prints the time from the emulator's start to the
// first picture of every stream, the emulator's CPU share and its sending cost per stream, and the
// frames each stream received; then times 50 logins. The camera-like loops are encoded once and kept
// in a loop cache (the build tree's; here a folder of the run's own, KESTREL_DEVSIM_LOOP_CACHE): the
// first run, on the empty cache, shows the encoding; the second, from the cache, the start that the
// goal judges: every stream's first picture within a second of the emulator's start.
//
//   bench_devsim [--seconds N] [--no-fail]

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

#include "BenchVerdicts.h"
#include "KXNetSDK.h"

namespace {
constexpr int kDevices = 16;
constexpr int kChannels = 4;

std::string ExeDir()
{
    char path[4096] = {};
    ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string s(path, n > 0 ? static_cast<size_t>(n) : 0);
    return s.substr(0, s.rfind('/'));
}

double CpuSeconds(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t close = text.rfind(')');
    if (close == std::string::npos)
    {
        return 0;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
    {
        if (i == 14)
        {
            utime = std::stoull(field);
        }
        if (i == 15)
        {
            stime = std::stoull(field);
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Counter
{
    std::atomic<uint64_t> frames{0};
    std::atomic<uint64_t> bytes{0};
};

void OnData(int32_t, uint32_t type, uint8_t*, uint32_t size, void* user)
{
    if (type == NET_KX_STREAMDATA)
    {
        static_cast<Counter*>(user)->frames.fetch_add(1);
        static_cast<Counter*>(user)->bytes.fetch_add(size);
    }
}

typedef std::chrono::steady_clock Clock;

struct RunSpec
{
    const char* title;
    int mainKbps;  // 0: the test picture
    int subKbps;
    std::string cache;  // the emulator's loop cache; empty: the build tree's
};

struct RunResult
{
    bool ok = false;
    double upMs = 0;       // from the emulator's start to its first login answered
    double streamsMs = 0;  // from the streams' opening to the first picture of every stream
    double StartMs() const { return upMs + streamsMs; }  // the emulator's own part, the logins aside
};

std::string StreamJson(int width, int height, int kbps)
{
    std::string text =
        "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) + ",\"frameRate\":25";
    if (kbps > 0)
    {
        text += ",\"kbps\":" + std::to_string(kbps);
    }
    return text + "}";
}

// One emulator process with the streams these settings give: its start, its sending cost; the logins once.
RunResult RunEmulator(const RunSpec& spec, int seconds, bool logins)
{
    RunResult result;
    // The configuration: fixed ports from a base chosen at random above 20000.
    const int base = 20000 + static_cast<int>(getpid() % 20000);
    std::string config = "/tmp/kestrel-bench-devsim-" + std::to_string(getpid()) + ".json";
    {
        std::ofstream out(config);
        out << "{\"devices\":[";
        for (int d = 0; d < kDevices; ++d)
        {
            out << (d ? "," : "") << "{\"name\":\"dev" << d << "\",\"type\":90,\"serial\":\"BENCH" << d
                << "\",\"port\":" << base + d << ",\"analogChannels\":" << kChannels
                << ",\"users\":[{\"name\":\"admin\",\"password\":\"Bench12345\"}],"
                << "\"mainStream\":" << StreamJson(1280, 720, spec.mainKbps)
                << ",\"subStream\":" << StreamJson(352, 288, spec.subKbps) << ",\"lockAfterFailures\":0}";
        }
        out << "]}";
    }
    std::string exe = ExeDir() + "/kestrel-devsim";
    std::fflush(stdout);  // the child's stdout is replaced: nothing buffered may go with it
    const auto started = Clock::now();
    pid_t child = fork();
    if (child == 0)
    {
        if (!spec.cache.empty())
        {
            setenv("KESTREL_DEVSIM_LOOP_CACHE", spec.cache.c_str(), 1);
        }
        freopen("/dev/null", "w", stdout);
        execl(exe.c_str(), exe.c_str(), config.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::vector<int32_t> users;
    for (int d = 0; d < kDevices; ++d)
    {
        int32_t id = -1;
        for (int attempt = 0; attempt < 400 && id < 0; ++attempt)
        {
            id = NET_KX_Login_V30("127.0.0.1", static_cast<uint16_t>(base + d), "admin", "Bench12345", nullptr);
            if (id < 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the emulator is starting
            }
        }
        if (d == 0 && id >= 0)
        {
            result.upMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        }
        if (id < 0)
        {
            fprintf(stderr, "login to device %d failed: %u\n", d, NET_KX_GetLastError());
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
            unlink(config.c_str());
            return result;
        }
        users.push_back(id);
    }
    std::vector<Counter> counters(kDevices * kChannels);
    std::vector<int32_t> handles;
    const auto opened = Clock::now();
    for (int d = 0; d < kDevices; ++d)
    {
        for (int c = 0; c < kChannels; ++c)
        {
            NET_KX_CLIENTINFO info{};
            info.lChannel = 1 + c;
            const bool sub = (d * kChannels + c) % 2 == 1;
            info.lLinkMode = sub ? static_cast<int32_t>(0x80000000u) : 0;
            int32_t h = NET_KX_RealPlay_V30(users[d], &info, &OnData, &counters[d * kChannels + c], 1);
            if (h < 0)
            {
                fprintf(stderr, "stream %d/%d failed: %u\n", d, c, NET_KX_GetLastError());
            }
            handles.push_back(h);
        }
    }
    const auto everyStream = [&] {
        return std::all_of(counters.begin(), counters.end(), [](const Counter& c) { return c.frames.load() > 0; });
    };
    while (!everyStream() && Clock::now() - opened < std::chrono::seconds(120))
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    result.streamsMs = std::chrono::duration<double, std::milli>(Clock::now() - opened).count();
    std::this_thread::sleep_for(std::chrono::seconds(2));  // past the streams' start
    for (auto& counter : counters)
    {
        counter.frames.store(0);
        counter.bytes.store(0);
    }
    double cpuStart = CpuSeconds(child);
    auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    double wall = std::chrono::duration<double>(Clock::now() - start).count();
    double cpu = CpuSeconds(child) - cpuStart;
    uint64_t low = UINT64_MAX, high = 0, total = 0, bytes = 0;
    for (auto& counter : counters)
    {
        uint64_t f = counter.frames.load();
        low = std::min(low, f);
        high = std::max(high, f);
        total += f;
        bytes += counter.bytes.load();
    }
    const double streams = double(counters.size());
    printf("\n%s: %zu streams (half main 1280x720, half sub 352x288, 25 fps), %.1f s\n", spec.title, counters.size(),
           wall);
    printf(
        "  start: the emulator answered a login %.0f ms after its start; every stream's first picture %.0f ms "
        "after the streams were opened\n",
        result.upMs, result.streamsMs);
    printf("  received: %.0f kbit/s a stream on average (%.0f KB/s in all)\n",
           double(bytes) * 8 / 1000 / wall / streams, double(bytes) / 1000 / wall);
    printf("  emulator CPU: %.1f%% of one core; sending cost %.2f%% of a core a stream, %.1f us a picture\n",
           100.0 * cpu / wall, 100.0 * cpu / wall / streams, total ? 1e6 * cpu / double(total) : 0.0);
    printf("  frames per stream: min %llu, max %llu, mean %.1f (expected %.0f)\n", static_cast<unsigned long long>(low),
           static_cast<unsigned long long>(high), static_cast<double>(total) / streams, 25.0 * wall);
    for (int32_t h : handles)
    {
        if (h >= 0)
        {
            NET_KX_StopRealPlay(h);
        }
    }
    if (logins)
    {
        std::vector<double> times;
        for (int i = 0; i < 50; ++i)
        {
            auto t0 = Clock::now();
            int32_t id = NET_KX_Login_V30("127.0.0.1", static_cast<uint16_t>(base), "admin", "Bench12345", nullptr);
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            NET_KX_Logout_V30(id);
        }
        std::sort(times.begin(), times.end());
        printf("  login: median %.2f ms, max %.2f ms (50 logins)\n", times[25], times.back());
    }
    for (int32_t id : users)
    {
        NET_KX_Logout_V30(id);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    unlink(config.c_str());
    result.ok = low > 0;
    return result;
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int seconds = 20;
    if (argc == 3 && std::string(argv[1]) == "--seconds")
    {
        seconds = std::max(1, atoi(argv[2]));
    }
    else if (argc != 1)
    {
        fprintf(stderr, "usage: %s [--seconds N] [--no-fail]\n", argv[0]);
        return 64;
    }
    NET_KX_Init();
    NET_KX_SetConnectTime(3000, 1);
    char cold[] = "/tmp/kestrel-bench-loops-XXXXXX";
    if (mkdtemp(cold) == nullptr)
    {
        perror("mkdtemp");
        return 1;
    }
    const RunResult first =
        RunEmulator({"camera-like, loops encoded (an empty loop cache)", 2000, 384, cold}, 2, false);
    const RunResult cached = RunEmulator({"camera-like, loops from the cache", 2000, 384, cold}, seconds, true);
    std::filesystem::remove_all(cold);
    const RunResult test = RunEmulator({"test picture", 0, 0, cold}, seconds, false);
    NET_KX_Cleanup();
    if (!first.ok || !cached.ok || !test.ok)
    {
        printf("\na run did not measure (a stream received nothing)\n");
        return 1;
    }
    printf(
        "\nstart with camera-like streams from the cache: %.0f ms to a login answered and %.0f ms from the "
        "streams' opening to every first picture, %.0f ms (goal within 1000 ms): %s\n",
        cached.upMs, cached.streamsMs, cached.StartMs(), KestrelBench::Judge(cached.StartMs() <= 1000));
    printf("encoding the loops once (empty cache): %.0f ms (reported); the test picture: %.0f ms (reported)\n",
           first.StartMs(), test.StartMs());
    return KestrelBench::Verdicts().ExitCode();
}
