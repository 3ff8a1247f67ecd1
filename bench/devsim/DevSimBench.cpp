// Starts kestrel-devsim as its own process with 16 devices of 4 channels, opens 64 live streams (half
// main, half sub) through the SDK for a while, and prints the emulator's CPU share and the frames each
// stream received; then times 50 logins.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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
};

void OnData(int32_t, uint32_t type, uint8_t*, uint32_t, void* user)
{
    if (type == NET_KX_STREAMDATA)
    {
        static_cast<Counter*>(user)->frames.fetch_add(1);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    int seconds = 60;
    if (argc == 3 && std::string(argv[1]) == "--seconds")
    {
        seconds = std::max(1, atoi(argv[2]));
    }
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
                << "\"mainStream\":{\"width\":1280,\"height\":720,\"frameRate\":25},"
                << "\"subStream\":{\"width\":352,\"height\":288,\"frameRate\":25},\"lockAfterFailures\":0}";
        }
        out << "]}";
    }
    std::string exe = ExeDir() + "/kestrel-devsim";
    pid_t child = fork();
    if (child == 0)
    {
        freopen("/dev/null", "w", stdout);
        execl(exe.c_str(), exe.c_str(), config.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    NET_KX_Init();
    NET_KX_SetConnectTime(3000, 1);
    std::vector<int32_t> logins;
    for (int d = 0; d < kDevices; ++d)
    {
        int32_t id = -1;
        for (int attempt = 0; attempt < 100 && id < 0; ++attempt)
        {
            id = NET_KX_Login_V30("127.0.0.1", static_cast<uint16_t>(base + d), "admin", "Bench12345", nullptr);
            if (id < 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the emulator is starting
            }
        }
        if (id < 0)
        {
            fprintf(stderr, "login to device %d failed: %u\n", d, NET_KX_GetLastError());
            kill(child, SIGTERM);
            return 1;
        }
        logins.push_back(id);
    }
    std::vector<Counter> counters(kDevices * kChannels);
    std::vector<int32_t> handles;
    for (int d = 0; d < kDevices; ++d)
    {
        for (int c = 0; c < kChannels; ++c)
        {
            NET_KX_CLIENTINFO info{};
            info.lChannel = 1 + c;
            const bool sub = (d * kChannels + c) % 2 == 1;
            info.lLinkMode = sub ? static_cast<int32_t>(0x80000000u) : 0;
            int32_t h = NET_KX_RealPlay_V30(logins[d], &info, &OnData, &counters[d * kChannels + c], 1);
            if (h < 0)
            {
                fprintf(stderr, "stream %d/%d failed: %u\n", d, c, NET_KX_GetLastError());
            }
            handles.push_back(h);
        }
    }
    // Let the first pictures (encoded once per channel and size) settle before measuring.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (auto& counter : counters)
    {
        counter.frames.store(0);
    }
    double cpuStart = CpuSeconds(child);
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double cpu = CpuSeconds(child) - cpuStart;
    uint64_t low = UINT64_MAX, high = 0, total = 0;
    for (auto& counter : counters)
    {
        uint64_t f = counter.frames.load();
        low = std::min(low, f);
        high = std::max(high, f);
        total += f;
    }
    printf("streams: %zu (half main 1280x720, half sub 352x288, 25 fps), %.1f s\n", counters.size(), wall);
    printf("emulator CPU: %.1f%% of one core\n", 100.0 * cpu / wall);
    printf("frames per stream: min %llu, max %llu, mean %.1f (expected %.0f)\n", static_cast<unsigned long long>(low),
           static_cast<unsigned long long>(high), static_cast<double>(total) / counters.size(), 25.0 * wall);
    for (int32_t h : handles)
    {
        if (h >= 0)
        {
            NET_KX_StopRealPlay(h);
        }
    }
    std::vector<double> times;
    for (int i = 0; i < 50; ++i)
    {
        auto t0 = std::chrono::steady_clock::now();
        int32_t id = NET_KX_Login_V30("127.0.0.1", static_cast<uint16_t>(base), "admin", "Bench12345", nullptr);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        NET_KX_Logout_V30(id);
    }
    std::sort(times.begin(), times.end());
    printf("login: median %.2f ms, max %.2f ms (50 logins)\n", times[25], times.back());
    NET_KX_Cleanup();
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    unlink(config.c_str());
    return 0;
}
