// The whole core for a long run against kestrel-devsim as its own process: 60 DVRs of 4 channels
// and 4 NVRs. The core starts as the client starts it (database provisioning, InitModule, the
// alarm-log listener, a user logged in, every camera in a group); then, for the given time, panes
// open and close live streams, devices are dropped or taken offline through the emulator's control
// port and come back through the login passes (every 60 s, as the background login does), alarms
// are raised at a steady rate, recordings are searched and played, and logs are written.
//
// It samples resident memory, the heap in use (mallinfo2), threads and open descriptors every 5 s
// from the start. Resident memory climbs at first while malloc's heaps reach the high-water mark of
// the load (freed memory stays with them), so each figure is judged from where its warm-up ends,
// found in its 30 s means by the marginal standard error rule (the cut, between the first minute
// and half the run, after which the mean of the rest is known best); --warmup N fixes the cut at
// minute N instead. It fails (exit 1) on steady growth after the cut: a least-squares slope of the
// 30 s means above its limit and above zero by more than twice its standard error (heap in use
// --max-slope KiB/min, default 64, so that 128 KiB/min over 30 minutes fails; resident memory
// --max-rss-slope KiB/min, default 512), or a thread or descriptor
// count whose lowest value in the last quarter of the samples is above its highest in the first
// quarter; and on loss: fewer messages at the SDK callback
// than the emulator delivered to armed sessions, fewer distinct alarms at the listener than raised
// while armed, fewer alarm or operation log rows or text log lines than written, or a device that
// did not come back.
// The harness bounds malloc to 4 arenas (--arenas N; 0 leaves the allocator's 8 per core): with 170
// threads each of up to 8 arenas per core keeps megabytes of freed memory, so resident memory climbs
// for a long time while the heap in use stays flat. --mmap-threshold KiB fixes malloc's mmap
// threshold (0, the default, leaves it dynamic). Run by hand:
//   kestrel-soak [--minutes N] [--warmup N] [--alarm-rate R] [--panes N] [--max-slope K]
//                [--max-rss-slope K] [--mmap-threshold K] [--arenas N] [--keep]

#include <arpa/inet.h>
#include <dirent.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AlarmFactory.h"
#include "AlarmListener.h"
#include "AlarmMgr.h"
#include "DBProvision.h"
#include "DeviceMgr.h"
#include "EmulatorProcess.h"
#include "GroupMgr.h"
#include "InitModule.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "LocalLogMgr.h"
#include "LogService.h"
#include "NVRMgr.h"
#include "PlayKitSink.h"
#include "PreviewStream.h"
#include "RealStream.h"
#include "RemoteFindFile.h"
#include "Singleton.h"
#include "StreamPlayer.h"
#include "TestSupport.h"
#include "UserMgr.h"

namespace {
using namespace Kestrel;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kDvrs = 60;
constexpr int kNvrs = 4;
constexpr int kChannels = 4;
constexpr int kDevicesPerGroup = 4;
constexpr int kLoginPassSeconds = 60;
constexpr int kSampleSeconds = 5;
constexpr int kMaxFaulted = 4;
const char kPassword[] = "Soak12345";

struct Kind
{
    const char* name;  // the emulator's alarm kind
    int32_t alarmType;
};
const Kind kKinds[] = {
    {"videoloss", AlarmType::SIGNAL_LOSS},
    {"motion", AlarmType::MOTION_DETECTION},
    {"mask", AlarmType::MASK_ALARM},
    {"signal", AlarmType::VIDEO_SIGNAL_EXCEPTED},
    {"record", AlarmType::RECORD_EXCEPTED},
    {"resolution", AlarmType::RESOLUTION_NOT_MATCH},
    {"traverse", AlarmType::VCA_TRAVERSE_PLANE},
    {"intrusion", AlarmType::VCA_INTRUSION},
    {"facesnap", AlarmType::UPLOAD_FACE_SNAP},
    {"scenechange", AlarmType::SCENE_CHANGE},
    {"defocus", AlarmType::DEFOCUS},
    {"audio", AlarmType::AUDIO_EXCEPTION},
    {"audiomutation", AlarmType::AUDIO_MUTATION},
};
constexpr int kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);
constexpr int kKeys = kDvrs * kChannels * kKindCount;

int KeyOf(int device, int channel, int kind)
{
    return (device * kChannels + (channel - 1)) * kKindCount + kind;
}

std::string DvrName(int d)
{
    return "dvr" + std::to_string(d);
}
std::string NvrName(int n)
{
    return "nvr" + std::to_string(n);
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

void Say(const char* format, ...)
{
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    va_list args;
    va_start(args, format);
    std::vfprintf(stdout, format, args);
    va_end(args);
    std::fflush(stdout);
}

// ---- the emulator as its own process --------------------------------------------------------------

using KestrelTest::CEmulatorProcess;

// The soak's devices: DVRs with analogue channels and NVRs over four of them each.
std::string SoakDevices(uint16_t controlPort)
{
    std::ostringstream out;
    out << "{\"control\":{\"port\":" << controlPort << "},\"devices\":[";
    for (int d = 0; d < kDvrs; ++d)
    {
        char serial[32];
        std::snprintf(serial, sizeof(serial), "SOAK-DVR-%02d", d);
        out << (d ? "," : "") << "{\"name\":\"" << DvrName(d) << "\",\"type\":90,\"serial\":\"" << serial
            << "\",\"port\":0,\"users\":[{\"name\":\"admin\",\"password\":\"" << kPassword << "\"}],"
            << "\"analogChannels\":" << kChannels << ",\"startChannel\":1,\"alarmInputs\":2,"
            << "\"mainStream\":{\"width\":320,\"height\":240,\"frameRate\":25},"
            << "\"subStream\":{\"width\":160,\"height\":120,\"frameRate\":25},"
            << "\"lockAfterFailures\":0,\"recordDays\":2,\"recordFileSeconds\":600}";
    }
    for (int n = 0; n < kNvrs; ++n)
    {
        char serial[32];
        std::snprintf(serial, sizeof(serial), "SOAK-NVR-%02d", n);
        out << ",{\"name\":\"" << NvrName(n) << "\",\"type\":202,\"serial\":\"" << serial
            << "\",\"port\":0,\"users\":[{\"name\":\"admin\",\"password\":\"" << kPassword << "\"}],"
            << "\"ipChannels\":4,\"startChannel\":33,\"startDChannel\":33,\"disks\":2,\"ipSources\":[";
        for (int c = 0; c < 4; ++c)
        {
            out << (c ? "," : "") << "{\"type\":0,\"device\":\"" << DvrName(n * 4 + c) << "\",\"channel\":1}";
        }
        out << "],\"mainStream\":{\"width\":320,\"height\":240,\"frameRate\":25},"
            << "\"subStream\":{\"width\":160,\"height\":120,\"frameRate\":25},"
            << "\"lockAfterFailures\":0,\"recordDays\":2,\"recordFileSeconds\":600}";
    }
    out << "]}";
    return out.str();
}

// ---- what the alarm path got ----------------------------------------------------------------------

// Counts per device what reached the SDK callback, then hands the message to the factory.
struct CallbackProbe
{
    std::vector<std::atomic<uint64_t>> perDevice = std::vector<std::atomic<uint64_t>>(kDvrs);
    std::atomic<uint64_t> total{0};
    std::atomic<uint64_t> unknownSender{0};
    CAlarmFactoryV30* factory = nullptr;

    static void Callback(int32_t command, NET_KX_ALARMER* sender, char* message, uint32_t length, void* user)
    {
        auto* self = static_cast<CallbackProbe*>(user);
        self->total.fetch_add(1);
        char serial[49] = {};
        std::memcpy(serial, sender->sSerialNumber, 48);
        int d = -1;
        if (std::sscanf(serial, "SOAK-DVR-%d", &d) == 1 && d >= 0 && d < kDvrs)
        {
            self->perDevice[d].fetch_add(1);
        }
        else
        {
            self->unknownSender.fetch_add(1);
        }
        CAlarmFactoryV30::SDKCallback(command, sender, message, length, self->factory);
    }
};

// Counts new alarms per key; runs beside the client's alarm-log listener.
class CCountingListener : public CAlarmListener
{
public:
    CCountingListener() : CAlarmListener(s_uAny, s_uAny), m_received(kKeys) {}
    ~CCountingListener() override { UnregisterFromCenter(); }

    // Filled before the listener is registered.
    std::map<uint32_t, int> deviceByLSH;
    std::map<uint32_t, int> channelByLSH;
    std::map<int32_t, int> kindByType;

    void Receive(const CAlarmInfo* alarm) override
    {
        auto device = deviceByLSH.find(alarm->GetDeviceLSH());
        auto channel = channelByLSH.find(alarm->GetChannelLSH());
        auto kind = kindByType.find(alarm->GetAlarmType());
        if (device == deviceByLSH.end() || channel == channelByLSH.end() || kind == kindByType.end())
        {
            m_foreign.fetch_add(1);
            return;
        }
        m_received[KeyOf(device->second, channel->second, kind->second)].fetch_add(1);
        m_total.fetch_add(1);
    }
    void ReceiveFinishAlarm(const CAlarmInfo*) override { m_finished.fetch_add(1); }

    std::vector<std::atomic<uint32_t>> m_received;
    std::atomic<uint64_t> m_total{0};
    std::atomic<uint64_t> m_foreign{0};
    std::atomic<uint64_t> m_finished{0};
};

// ---- pictures -------------------------------------------------------------------------------------

// A window: keeps the feed the player attaches and counts the pictures taken from it.
class CSink : public PlayKit::IVideoSink
{
public:
    CSink() { PlayKit::RegisterVideoSink(this, this); }
    ~CSink() override { PlayKit::UnregisterVideoSink(this); }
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
    bool HasFeed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_feed != nullptr;
    }
    // Takes the newest picture; the count taken so far.
    uint64_t Pull()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_feed && m_feed->TakeNewest())
        {
            ++m_taken;
        }
        return m_taken;
    }

private:
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
    uint64_t m_taken = 0;
};

// ---- the run --------------------------------------------------------------------------------------

struct Options
{
    int minutes = 30;
    int warmup = -1;  // minutes; -1: found where each figure levelled
    int alarmRate = 20;
    int panes = 16;
    double maxSlope = 64;      // heap in use, KiB/min
    double maxRssSlope = 512;  // resident memory, KiB/min
    int arenas = 4;            // malloc arenas; 0 leaves the allocator's default (8 per core)
    int mmapThreshold = 0;     // KiB; 0 leaves malloc's dynamic threshold
    bool keep = false;
};

struct Sample
{
    double minute;
    long rssKiB;
    long heapKiB;  // allocated from malloc and not yet freed
    int threads;
    int fds;
    long arenasKiB;  // resident parts (ResidentByKind): malloc's heaps, stacks, files
    long stacksKiB;
    long filesKiB;
};

long HeapKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

long RssKiB()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
    {
        if (line.compare(0, 6, "VmRSS:") == 0)
        {
            return std::atol(line.c_str() + 6);
        }
    }
    return 0;
}

// Resident memory by kind, from /proc/self/smaps: thread stacks (a writable mapping just above a
// guard page), the heaps of malloc's other arenas (64 MiB-aligned), the main heap, other anonymous
// memory (large malloc blocks such as picture buffers) and file-backed pages (the code and data of
// the program and its libraries), in KiB.
struct ResidentParts
{
    long stacks = 0;
    long arenas = 0;
    long heap = 0;
    long anon = 0;
    long files = 0;
};

ResidentParts ResidentByKind()
{
    ResidentParts parts;
    std::ifstream in("/proc/self/smaps");
    std::string line;
    unsigned long prevEnd = 0;
    bool prevGuard = false;
    long* current = nullptr;
    while (std::getline(in, line))
    {
        unsigned long start = 0, end = 0;
        char perms[8] = {};
        unsigned long offset = 0;
        char device[16] = {};
        unsigned long inode = 0;
        int consumed = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %7s %lx %15s %lu %n", &start, &end, perms, &offset, device, &inode,
                        &consumed) >= 6)
        {
            const std::string name =
                consumed > 0 && size_t(consumed) <= line.size() ? line.substr(size_t(consumed)) : "";
            if (inode != 0)
            {
                current = &parts.files;
            }
            else if (name == "[heap]")
            {
                current = &parts.heap;
            }
            else if (name == "[stack]" || (prevGuard && prevEnd == start && perms[0] == 'r' && perms[1] == 'w'))
            {
                current = &parts.stacks;
            }
            else if (name.empty() && start % (64ul << 20) == 0)
            {
                current = &parts.arenas;
            }
            else
            {
                current = &parts.anon;
            }
            prevGuard = std::strcmp(perms, "---p") == 0 && end - start == 4096;
            prevEnd = end;
            continue;
        }
        if (current != nullptr && line.compare(0, 4, "Rss:") == 0)
        {
            *current += std::atol(line.c_str() + 4);
        }
    }
    return parts;
}

int CountEntries(const char* folder)
{
    int count = 0;
    if (DIR* dir = opendir(folder))
    {
        while (dirent* entry = readdir(dir))
        {
            count += entry->d_name[0] != '.' ? 1 : 0;
        }
        closedir(dir);
    }
    return count - (std::strcmp(folder, "/proc/self/fd") == 0 ? 1 : 0);  // the listing's own
}

long CountRows(const std::string& database, const std::string& table)
{
    sqlite3* db = nullptr;
    long rows = -1;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM " + table).c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
        {
            rows = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

// Lines holding the text in every file of the folder.
uint64_t CountLogLines(const std::string& folder, const std::string& text)
{
    uint64_t count = 0;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line))
        {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
    }
    return count;
}

template <typename Pick>
double Slope(const std::vector<Sample>& samples, Pick pick)
{
    const double n = double(samples.size());
    if (n < 2)
    {
        return 0;
    }
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const Sample& s : samples)
    {
        sx += s.minute;
        sy += double(pick(s));
        sxx += s.minute * s.minute;
        sxy += s.minute * double(pick(s));
    }
    const double d = n * sxx - sx * sx;
    return d == 0 ? 0 : (n * sxy - sx * sy) / d;
}

// 30 s means of a figure from sample `from` on: minute, mean, and the index of the block's first sample.
struct Block
{
    double minute;
    double value;
    size_t first;
};

template <typename Pick>
std::vector<Block> BlockMeans(const std::vector<Sample>& samples, size_t from, Pick pick)
{
    std::vector<Block> blocks;
    for (size_t i = from; i < samples.size();)
    {
        const size_t first = i;
        const double blockEnd = samples[i].minute + 0.5;
        double x = 0, y = 0;
        int n = 0;
        for (; i < samples.size() && samples[i].minute < blockEnd; ++i, ++n)
        {
            x += samples[i].minute;
            y += double(pick(samples[i]));
        }
        blocks.push_back({x / n, y / n, first});
    }
    return blocks;
}

// The least-squares slope of a figure over its 30 s means from sample `from` on, and its standard
// error; false with fewer than four means.
template <typename Pick>
bool BlockSlope(const std::vector<Sample>& samples, size_t from, Pick pick, double* slope, double* error)
{
    const std::vector<Block> blocks = BlockMeans(samples, from, pick);
    const size_t n = blocks.size();
    if (n < 4)
    {
        return false;
    }
    double mx = 0, my = 0;
    for (const Block& b : blocks)
    {
        mx += b.minute / double(n);
        my += b.value / double(n);
    }
    double sxx = 0, sxy = 0;
    for (const Block& b : blocks)
    {
        sxx += (b.minute - mx) * (b.minute - mx);
        sxy += (b.minute - mx) * (b.value - my);
    }
    *slope = sxx == 0 ? 0 : sxy / sxx;
    double residual = 0;
    for (const Block& b : blocks)
    {
        const double e = b.value - (my + *slope * (b.minute - mx));
        residual += e * e;
    }
    *error = sxx == 0 ? 0 : std::sqrt(residual / double(n - 2) / sxx);
    return true;
}

// Where a figure's warm-up ends, by the marginal standard error rule on its 30 s means: of the
// cut points from the first minute to half the run, the one after which the mean of what is left
// is known best (the least sum of squared deviations over the square of the count). The index of
// that block's first sample; *levelled is false when the rule chose half the run, that is when the
// figure was still settling there.
template <typename Pick>
size_t LevelledAt(const std::vector<Sample>& samples, Pick pick, bool* levelled)
{
    const std::vector<Block> blocks = BlockMeans(samples, 0, pick);
    const size_t n = blocks.size();
    size_t lowest = 0;
    while (lowest < n && blocks[lowest].minute < 1.0)
    {
        ++lowest;
    }
    const size_t highest = n / 2;
    if (lowest >= highest)
    {
        *levelled = false;
        return highest < n ? blocks[highest].first : samples.size();
    }
    size_t best = lowest;
    double bestScore = 0;
    for (size_t d = lowest; d <= highest; ++d)
    {
        double mean = 0;
        for (size_t i = d; i < n; ++i)
        {
            mean += blocks[i].value / double(n - d);
        }
        double squares = 0;
        for (size_t i = d; i < n; ++i)
        {
            squares += (blocks[i].value - mean) * (blocks[i].value - mean);
        }
        const double score = squares / (double(n - d) * double(n - d));
        if (d == lowest || score < bestScore)
        {
            best = d;
            bestScore = score;
        }
    }
    *levelled = best < highest;
    return blocks[best].first;
}

// Lowest of the last quarter above the highest of the first: a count that only climbs.
template <typename Pick>
bool Climbs(const std::vector<Sample>& samples, Pick pick, int* first, int* last)
{
    const size_t quarter = samples.size() / 4;
    if (quarter == 0)
    {
        return false;
    }
    int high = pick(samples.front());
    for (size_t i = 0; i < quarter; ++i)
    {
        high = std::max(high, pick(samples[i]));
    }
    int low = pick(samples.back());
    for (size_t i = samples.size() - quarter; i < samples.size(); ++i)
    {
        low = std::min(low, pick(samples[i]));
    }
    *first = high;
    *last = low;
    return low > high;
}

class CSoak
{
public:
    explicit CSoak(const Options& options) : m_options(options), m_expected(kKeys) {}

    int Run();

private:
    enum class Health
    {
        Up,        // logged in and armed (alarms go to it)
        Quieting,  // about to be dropped: no more alarms, in-flight ones are awaited
        Down,      // dropped or offline; back when logged in and armed again
    };
    struct DeviceState
    {
        std::string name;
        bool nvr = false;
        int index = 0;  // DVR or NVR number
        CHandle<CDevice> device;
        CHandle<CNVR> nvrHandle;
        Health health = Health::Up;
        bool offline = false;                // taken offline; online again at onlineAt
        Clock::time_point onlineAt;          // for an offline one
        Clock::time_point faultEnded;        // when it became reachable again
        Clock::time_point streamsDropped;    // its stream connections were last closed
        Clock::time_point upSince;           // logged in and armed since
        std::atomic<uint64_t> delivered{0};  // messages the emulator delivered to armed sessions
    };

    bool StartCore();
    bool AddDevices();
    void LoginLoop();
    void FaultLoop();
    void AlarmLoop();
    void LiveLoop();
    void PlaybackLoop();
    void LogLoop();
    void CheckBack(DeviceState& state);
    bool IsUp(int dvr);
    bool WaitUntil(Clock::time_point t);
    int Report(const std::vector<Sample>& samples, double runMinutes);
    // Judges one figure from where it levelled (or from the fixed warm-up); false when it failed.
    template <typename Pick>
    bool JudgeGrowth(const std::vector<Sample>& samples, const char* name, Pick pick, double limit, size_t* from);

    Options m_options;
    CEmulatorProcess m_emulator;
    std::vector<std::unique_ptr<DeviceState>> m_devices;  // DVRs, then NVRs; fixed after AddDevices
    std::mutex m_stateLock;                               // guards health, offline and the times above
    std::vector<CHandle<CStream>> m_entries;              // 4 per DVR, in DVR order
    std::vector<uint32_t> m_groupOfEntry;
    std::vector<uint32_t> m_entryLSH;
    std::vector<uint32_t> m_channelLSH;
    CallbackProbe m_probe;
    CCountingListener m_listener;
    CAlarmAppLog* m_appLog = nullptr;
    unsigned m_userLSH = 0;

    std::atomic<bool> m_stop{false};
    std::mutex m_stopLock;
    std::condition_variable m_stopSignal;

    // Figures.
    std::vector<std::atomic<uint32_t>> m_expected;  // alarms raised while armed, per key
    std::atomic<uint64_t> m_raised{0};
    std::atomic<uint64_t> m_raisedUnarmed{0};
    std::atomic<uint64_t> m_controlErrors{0};
    std::atomic<uint64_t> m_drops{0};
    std::atomic<uint64_t> m_offlines{0};
    std::atomic<uint64_t> m_streamDrops{0};
    std::atomic<uint64_t> m_reconnections{0};
    std::atomic<uint64_t> m_loginPasses{0};
    std::vector<double> m_backSeconds;  // fault end to logged in and armed; m_stateLock
    std::atomic<uint64_t> m_paneStarts{0};
    std::atomic<uint64_t> m_paneRefused{0};
    std::atomic<uint64_t> m_paneStops{0};
    std::atomic<uint64_t> m_paneChecked{0};
    std::atomic<uint64_t> m_paneStalled{0};
    std::atomic<uint64_t> m_paneLate{0};
    std::atomic<uint64_t> m_paneStuck{0};
    std::atomic<uint64_t> m_pictures{0};
    std::atomic<size_t> m_maxStreams{0};
    std::atomic<uint64_t> m_searches{0};
    std::atomic<uint64_t> m_searchFailed{0};
    std::atomic<uint64_t> m_nvrSearches{0};
    std::atomic<uint64_t> m_nvrSearchFailed{0};
    std::atomic<uint64_t> m_files{0};
    std::atomic<uint64_t> m_plays{0};
    std::atomic<uint64_t> m_playsShown{0};
    std::atomic<uint64_t> m_playFailed{0};
    std::atomic<uint64_t> m_logLines{0};
    std::atomic<uint64_t> m_logRefused{0};
    std::atomic<uint64_t> m_operationLogs{0};
};

bool CSoak::WaitUntil(Clock::time_point t)
{
    std::unique_lock<std::mutex> lock(m_stopLock);
    return !m_stopSignal.wait_until(lock, t, [&] { return m_stop.load(); });
}

bool CSoak::StartCore()
{
    // The shipped databases as the installer leaves them, then the start-up's provisioning.
    const std::string program = KestrelTest::ProgramDir() + "/";
    fs::create_directories(program + "maintain");
    std::error_code error;
    fs::copy_file(KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark", program + "maintain/RevUzi.db.benchmark",
                  error);
    if (!error)
    {
        fs::copy_file(KestrelTest::StagedDir() + "/ResourceSys.db", program + "ResourceSys.db", error);
    }
    if (error)
    {
        Say("the staged databases are missing: %s\n", error.message().c_str());
        return false;
    }
    QString text;
    QString notice;
    std::string damaged;
    if (CDBProvision::Run(text, notice, damaged) != CDBProvision::START_OK)
    {
        Say("provisioning failed: %s\n", text.toStdString().c_str());
        return false;
    }
    // The client's text log into "Log/" beside the program, numbered files kept.
    StartLogService();
    if (EnableTarget(LOG_TARGET_FILE, (program + "Log/").c_str(), 0, 0) != 0)
    {
        Say("the log service refused its folder\n");
        return false;
    }
    SetModuleStartupData(CModuleStartupData());
    InitModule(3);
    NET_KX_SetConnectTime(3000, 1);

    CUserMgr* users = CSingleton<CUserMgr>::Instance();
    if (users->FindUserByName("admin") == nullptr && users->RegisterSuperAdmin("admin", kPassword) == nullptr)
    {
        Say("no super administrator\n");
        return false;
    }
    if (!users->Login("admin", kPassword))
    {
        Say("the user did not log in\n");
        return false;
    }
    tagUserData user;
    users->GetCurrentUserData(user);
    m_userLSH = user.LSH;
    CSingleton<CLocalLogMgr>::Instance()->AddSystemLog(long(time(nullptr)), tagSystemLog::USER_LOGIN, "admin",
                                                       m_userLSH);
    m_appLog = new CAlarmAppLog();
    CSingleton<CAlarmMgr>::Instance()->RegisterListener(m_appLog);
    return true;
}

bool CSoak::AddDevices()
{
    CDeviceMgr* devices = CSingleton<CDeviceMgr>::Instance();
    CNVRMgr* nvrs = CSingleton<CNVRMgr>::Instance();
    CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    CAlarmMgr* alarms = CSingleton<CAlarmMgr>::Instance();
    for (int k = 0; k < kKindCount; ++k)
    {
        m_listener.kindByType[kKinds[k].alarmType] = k;
    }
    CHandle<CGroup> group;
    for (int d = 0; d < kDvrs; ++d)
    {
        auto state = std::make_unique<DeviceState>();
        state->name = DvrName(d);
        state->index = d;
        state->device =
            devices->CreateDeviceByIP(state->name, "127.0.0.1", m_emulator.Port(state->name), "admin", kPassword, "");
        if (state->device.IsEmpty() || !state->device->Login())
        {
            Say("%s did not log in\n", state->name.c_str());
            return false;
        }
        if (d % kDevicesPerGroup == 0)
        {
            group = groups->CreateGroup("Soak " + std::to_string(d / kDevicesPerGroup + 1));
        }
        for (int c = 1; c <= kChannels; ++c)
        {
            CHandle<CChannel> channel = state->device->GetChannelByChanNo(c);
            CHandle<CStream> entry = group->CreateStream(channel, (d % kDevicesPerGroup) * kChannels + c - 1);
            if (entry.IsEmpty())
            {
                Say("no entry for %s channel %d\n", state->name.c_str(), c);
                return false;
            }
            m_entries.push_back(entry);
            m_groupOfEntry.push_back(group->GetLSH());
            m_entryLSH.push_back(entry->GetLSH());
            m_channelLSH.push_back(channel->GetLSH());
            m_listener.channelByLSH[channel->GetLSH()] = c;
        }
        m_listener.deviceByLSH[state->device->GetDeviceData().LSH] = d;
        if (alarms->OnGuard(state->device).IsEmpty())
        {
            Say("%s was not armed\n", state->name.c_str());
            return false;
        }
        m_devices.push_back(std::move(state));
    }
    for (int n = 0; n < kNvrs; ++n)
    {
        auto state = std::make_unique<DeviceState>();
        state->name = NvrName(n);
        state->nvr = true;
        state->index = n;
        state->nvrHandle =
            nvrs->CreateNVRByIP(state->name, "127.0.0.1", m_emulator.Port(state->name), "admin", kPassword);
        if (state->nvrHandle.IsEmpty() || !state->nvrHandle->Login() || alarms->OnGuard(state->nvrHandle).IsEmpty())
        {
            Say("%s did not log in or was not armed\n", state->name.c_str());
            return false;
        }
        m_devices.push_back(std::move(state));
    }
    // Every guard's channel is open at the emulator before alarms start.
    const bool armed = KestrelTest::WaitFor(
        [&] {
            for (const auto& state : m_devices)
            {
                if (CEmulatorProcess::Field(m_emulator.Control("status " + state->name), "armed") < 1)
                {
                    return false;
                }
            }
            return true;
        },
        std::chrono::seconds(20));
    if (!armed)
    {
        Say("not every device was armed at the emulator\n");
        return false;
    }
    m_probe.factory = static_cast<CAlarmFactoryV30*>(alarms->GetFactory());
    NET_KX_SetDVRMessageCallBack_V30(&CallbackProbe::Callback, &m_probe);
    alarms->RegisterListener(&m_listener);
    return true;
}

bool CSoak::IsUp(int dvr)
{
    std::lock_guard<std::mutex> lock(m_stateLock);
    return m_devices[dvr]->health == Health::Up;
}

// A device whose fault has ended is back once the client has it logged in and armed again.
void CSoak::CheckBack(DeviceState& state)
{
    {
        std::lock_guard<std::mutex> lock(m_stateLock);
        if (state.health != Health::Down || state.offline)
        {
            return;
        }
    }
    const bool loggedIn = state.nvr ? state.nvrHandle->IsLogin() : state.device->IsLogin();
    if (!loggedIn || CEmulatorProcess::Field(m_emulator.Control("status " + state.name), "armed") < 1)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_stateLock);
    state.health = Health::Up;
    state.upSince = Clock::now();
    m_backSeconds.push_back(Seconds(Clock::now() - state.faultEnded));
    m_reconnections.fetch_add(1);
}

void CSoak::LoginLoop()
{
    Clock::time_point next = Clock::now() + std::chrono::seconds(kLoginPassSeconds);
    while (WaitUntil(next))
    {
        next += std::chrono::seconds(kLoginPassSeconds);
        // The background login: NVRs first, then devices.
        CSingleton<CNVRMgr>::Instance()->LoginAll();
        CSingleton<CDeviceMgr>::Instance()->LoginAll();
        m_loginPasses.fetch_add(1);
        // The guards re-open their channels on the login notification; give the emulator a moment.
        for (const auto& state : m_devices)
        {
            KestrelTest::WaitFor(
                [&] {
                    CheckBack(*state);
                    std::lock_guard<std::mutex> lock(m_stateLock);
                    return state->health != Health::Down || state->offline ||
                           !(state->nvr ? state->nvrHandle->IsLogin() : state->device->IsLogin());
                },
                std::chrono::seconds(2));
        }
    }
}

void CSoak::FaultLoop()
{
    std::mt19937 random(7);
    Clock::time_point next = Clock::now() + std::chrono::seconds(10);
    uint64_t round = 0;
    while (WaitUntil(next))
    {
        next += std::chrono::seconds(15);
        const Clock::time_point now = Clock::now();
        // Offline devices whose time is up go online again.
        int faulted = 0;
        for (const auto& state : m_devices)
        {
            bool bringBack = false;
            {
                std::lock_guard<std::mutex> lock(m_stateLock);
                if (state->offline && now >= state->onlineAt)
                {
                    bringBack = true;
                }
                faulted += state->health != Health::Up ? 1 : 0;
            }
            if (bringBack)
            {
                if (m_emulator.Control("online " + state->name + " on").compare(0, 2, "OK") != 0)
                {
                    m_controlErrors.fetch_add(1);
                }
                std::lock_guard<std::mutex> lock(m_stateLock);
                state->offline = false;
                state->faultEnded = Clock::now();
            }
        }
        // Every third round the streams of a much-watched device break; the live streams reconnect.
        if (++round % 3 == 0)
        {
            DeviceState& watched = *m_devices[random() % 2];
            if (IsUp(watched.index))
            {
                {
                    std::lock_guard<std::mutex> lock(m_stateLock);
                    watched.streamsDropped = Clock::now();
                }
                if (m_emulator.Control("drop " + watched.name + " streams").compare(0, 2, "OK") != 0)
                {
                    m_controlErrors.fetch_add(1);
                }
                m_streamDrops.fetch_add(1);
            }
        }
        if (faulted >= kMaxFaulted)
        {
            continue;
        }
        DeviceState& victim = *m_devices[random() % m_devices.size()];
        {
            std::lock_guard<std::mutex> lock(m_stateLock);
            if (victim.health != Health::Up)
            {
                continue;
            }
            victim.health = Health::Quieting;
        }
        // What the emulator delivered to it has reached the callback before its connection goes.
        if (!victim.nvr)
        {
            const int d = victim.index;
            KestrelTest::WaitFor([&] { return m_probe.perDevice[d].load() >= victim.delivered.load(); },
                                 std::chrono::seconds(10));
        }
        const bool offline = random() % 2 == 0;
        const std::string command = offline ? "online " + victim.name + " off" : "drop " + victim.name + " all";
        if (m_emulator.Control(command).compare(0, 2, "OK") != 0)
        {
            m_controlErrors.fetch_add(1);
        }
        (offline ? m_offlines : m_drops).fetch_add(1);
        std::lock_guard<std::mutex> lock(m_stateLock);
        victim.health = Health::Down;
        victim.offline = offline;
        victim.onlineAt = Clock::now() + std::chrono::seconds(45 + random() % 60);
        victim.faultEnded = Clock::now();
    }
}

void CSoak::AlarmLoop()
{
    const auto period = std::chrono::nanoseconds(1000000000LL / std::max(1, m_options.alarmRate));
    Clock::time_point next = Clock::now();
    uint64_t turn = 0;
    while (WaitUntil(next))
    {
        next += period;
        // Keys in turn, devices fastest: one key comes back only after every other one.
        for (int tries = 0; tries < kDvrs; ++tries, ++turn)
        {
            const int key = int(turn % kKeys);
            const int d = key % kDvrs;
            const int c = 1 + (key / kDvrs) % kChannels;
            const int k = (key / (kDvrs * kChannels)) % kKindCount;
            if (!IsUp(d))
            {
                continue;
            }
            ++turn;
            const std::string reply =
                m_emulator.Control("alarm " + DvrName(d) + " " + kKinds[k].name + " " + std::to_string(c));
            const long delivered = CEmulatorProcess::Field(reply, "delivered");
            if (delivered < 0)
            {
                m_controlErrors.fetch_add(1);
                break;
            }
            if (delivered == 0)
            {
                m_raisedUnarmed.fetch_add(1);
                break;
            }
            m_devices[d]->delivered.fetch_add(uint64_t(delivered));
            m_expected[KeyOf(d, c, k)].fetch_add(1);
            m_raised.fetch_add(1);
            break;
        }
    }
}

void CSoak::LiveLoop()
{
    struct Pane
    {
        std::unique_ptr<CPreviewStream> preview;
        std::unique_ptr<CSink> sink;
        int entry = -1;
        Clock::time_point since;
        uint64_t picturesAtStart = 0;
        bool stalled = false;  // kept to see whether pictures come late or never
    };
    std::vector<Pane> panes(size_t(m_options.panes));
    for (Pane& pane : panes)
    {
        pane.preview = std::make_unique<CPreviewStream>();
        pane.sink = std::make_unique<CSink>();
    }
    std::mt19937 random(11);
    Clock::time_point nextAction = Clock::now();
    Clock::time_point nextPull = Clock::now();
    while (WaitUntil(std::min(nextAction, nextPull)))
    {
        const Clock::time_point now = Clock::now();
        if (now >= nextPull)
        {
            nextPull += std::chrono::milliseconds(40);
            uint64_t total = 0;
            for (Pane& pane : panes)
            {
                total += pane.sink->Pull();
            }
            m_pictures.store(total);
            m_maxStreams.store(std::max(m_maxStreams.load(), CRealStreamMgr::Instance()->GetStreamCount()));
        }
        if (now < nextAction)
        {
            continue;
        }
        nextAction += std::chrono::milliseconds(500);
        Pane& pane = panes[random() % panes.size()];
        if (pane.entry >= 0)
        {
            // A pane that played for a while on a device that stayed up shows pictures.
            const int d = pane.entry / kChannels;
            // A broken stream is taken again after 20 s without data; a device back from a fault
            // has its panes take their streams again.
            bool settled = false;
            double upFor = 0;
            {
                std::lock_guard<std::mutex> lock(m_stateLock);
                const DeviceState& state = *m_devices[size_t(d)];
                upFor = Seconds(now - state.upSince);
                settled = state.health == Health::Up && Seconds(now - state.streamsDropped) >= 30 && upFor >= 30;
            }
            if (pane.stalled)
            {
                const bool late = pane.sink->Pull() > pane.picturesAtStart;
                (late ? m_paneLate : m_paneStuck).fetch_add(1);
                Say("pane on %s channel %d: %s after %.1f s\n", DvrName(d).c_str(), pane.entry % kChannels + 1,
                    late ? "pictures came late" : "still no pictures", Seconds(now - pane.since));
                pane.stalled = false;
            }
            else if (Seconds(now - pane.since) >= 5 && settled)
            {
                m_paneChecked.fetch_add(1);
                if (pane.sink->Pull() <= pane.picturesAtStart)
                {
                    m_paneStalled.fetch_add(1);
                    Say("no new pictures: pane on %s channel %d for %.1f s, device up for %.0f s, %zu live streams; "
                        "pane state %d, taking %d, port %d, stream handle %d, feed %d; emulator: %s",
                        DvrName(d).c_str(), pane.entry % kChannels + 1, Seconds(now - pane.since), upFor,
                        CRealStreamMgr::Instance()->GetStreamCount(), int(pane.preview->GetState()),
                        int(pane.preview->m_bTakeStream.load()), pane.preview->getPort(),
                        pane.preview->m_realStreamWrapper.GetStreamHandle(), int(pane.sink->HasFeed()),
                        m_emulator.Control("status " + DvrName(d)).c_str());
                    pane.stalled = true;
                    continue;
                }
            }
        }
        if (pane.entry >= 0 && random() % 10 < 3)
        {
            pane.preview->StopPreview();
            pane.entry = -1;
            m_paneStops.fetch_add(1);
            continue;
        }
        // Half the choices go to a few cameras, so that panes share streams.
        const int entry = random() % 2 == 0 ? int(random() % 8) : int(random() % m_entries.size());
        if (!IsUp(entry / kChannels))
        {
            continue;
        }
        pane.preview->SetParem(m_entries[size_t(entry)]);
        pane.picturesAtStart = pane.sink->Pull();
        pane.since = Clock::now();
        if (pane.preview->StartPreview(pane.sink.get()))
        {
            pane.entry = entry;
            m_paneStarts.fetch_add(1);
            CSingleton<CLocalLogMgr>::Instance()->AddOperationLog(
                m_devices[size_t(entry / kChannels)]->device->GetDeviceData().LSH, m_groupOfEntry[size_t(entry)],
                m_entryLSH[size_t(entry)], long(time(nullptr)), tagOperationLog::FIRST_TYPE, "preview", m_userLSH,
                false, 0, false, 0);
            m_operationLogs.fetch_add(1);
        }
        else
        {
            pane.entry = -1;
            m_paneRefused.fetch_add(1);
        }
    }
    for (Pane& pane : panes)
    {
        pane.preview->StopPreview();
        pane.preview->SetParem(CHandle<CStream>());
    }
    panes.clear();
}

void CSoak::PlaybackLoop()
{
    std::mt19937 random(13);
    CSink sink;
    Clock::time_point next = Clock::now() + std::chrono::seconds(3);
    uint64_t round = 0;
    while (WaitUntil(next))
    {
        next = Clock::now() + std::chrono::seconds(4);
        const long now = long(time(nullptr));
        const long begin = kxwire::LocalDayStart(now) - 86400;
        CRemoteFindFile finder;
        std::vector<CPlaybackFile*> files;
        if (++round % 4 == 0)
        {
            // An NVR's recordings of its first IP channel.
            DeviceState& nvr = *m_devices[size_t(kDvrs) + random() % kNvrs];
            if (!nvr.nvrHandle->IsLogin())
            {
                continue;
            }
            m_nvrSearches.fetch_add(1);
            if (!finder.FindRocordFiles(files, nvr.nvrHandle->GetUserID(), 33, {}, true, begin, now, 255,
                                        LockedType::ALL, "") ||
                files.empty())
            {
                m_nvrSearchFailed.fetch_add(1);
            }
            continue;
        }
        const int d = int(random() % kDvrs);
        const int c = 1 + int(random() % kChannels);
        if (!IsUp(d))
        {
            continue;
        }
        const int32_t user = m_devices[size_t(d)]->device->GetUserID();
        m_searches.fetch_add(1);
        if (!finder.FindRocordFiles(files, user, unsigned(c), {}, false, begin, now, 255, LockedType::ALL, "") ||
            files.empty())
        {
            m_searchFailed.fetch_add(IsUp(d) ? 1 : 0);
            continue;
        }
        m_files.fetch_add(files.size());
        // A file that ended before now, from a few seconds in.
        std::vector<CPlaybackFile*> past;
        for (CPlaybackFile* file : files)
        {
            if (file->m_tEnd < now - 60)
            {
                past.push_back(file);
            }
        }
        if (past.empty())
        {
            continue;
        }
        CPlaybackFile* file = past[random() % past.size()];
        const size_t entry = size_t(d * kChannels + c - 1);
        CStreamPlayer player(false);
        if (!player.SetParams(new CStreamPlayerParam(&sink, user, unsigned(c), m_entryLSH[entry], m_channelLSH[entry],
                                                     "Soak", "camera")) ||
            !player.SetPlaybackFiles(past))
        {
            m_playFailed.fetch_add(1);
            continue;
        }
        m_plays.fetch_add(1);
        const uint64_t before = sink.Pull();
        if (!player.StartPlayback(file->m_tBegin + 5))
        {
            m_playFailed.fetch_add(IsUp(d) ? 1 : 0);
            continue;
        }
        // Shown: a few pictures within 10 s; it plays on for a few seconds more.
        if (KestrelTest::WaitFor([&] { return sink.Pull() >= before + 10; }, std::chrono::seconds(10)))
        {
            m_playsShown.fetch_add(1);
            WaitUntil(Clock::now() + std::chrono::seconds(3));
        }
        else if (IsUp(d))
        {
            m_playFailed.fetch_add(1);
        }
        player.StopPlayback(false);
    }
}

void CSoak::LogLoop()
{
    Clock::time_point next = Clock::now();
    while (WaitUntil(next))
    {
        next += std::chrono::milliseconds(50);
        const uint64_t n = m_logLines.fetch_add(1);
        if (WriteLog(LOG_INF, __FILE__, __LINE__, "[soak] line %llu, %llu alarms raised, %zu live streams",
                     static_cast<unsigned long long>(n), static_cast<unsigned long long>(m_raised.load()),
                     CRealStreamMgr::Instance()->GetStreamCount()) != 0)
        {
            m_logRefused.fetch_add(1);
        }
    }
}

int CSoak::Run()
{
    if (m_options.warmup >= m_options.minutes)
    {
        Say("the warm-up must be shorter than the run\n");
        return 2;
    }
    if (!m_emulator.Start(KestrelTest::ProgramDir(), SoakDevices(KestrelTest::kAnyPort), KestrelTest::kAnyPort) ||
        m_emulator.DeviceCount() != size_t(kDvrs + kNvrs))
    {
        Say("the emulator did not start (see %s/devsim.log)\n", KestrelTest::ProgramDir().c_str());
        return 1;
    }
    Say("emulator pid %d, control port %u, program folder %s\n", int(m_emulator.Pid()),
        unsigned(m_emulator.ControlPort()), KestrelTest::ProgramDir().c_str());
    const Clock::time_point setUp = Clock::now();
    if (!StartCore() || !AddDevices())
    {
        return 1;
    }
    Say("core up: %d DVRs (%d cameras in %d groups) and %d NVRs logged in and armed in %.1f s\n", kDvrs,
        kDvrs * kChannels, kDvrs / kDevicesPerGroup, kNvrs, Seconds(Clock::now() - setUp));
    Say("running %d min (warm-up %s): %d panes, %d alarms/s, login passes every %d s; malloc: %s arenas, mmap "
        "threshold %s\n",
        m_options.minutes,
        m_options.warmup >= 0 ? (std::to_string(m_options.warmup) + " min").c_str() : "until each figure levels",
        m_options.panes, m_options.alarmRate, kLoginPassSeconds,
        m_options.arenas > 0 ? std::to_string(m_options.arenas).c_str() : "default",
        m_options.mmapThreshold > 0 ? (std::to_string(m_options.mmapThreshold) + " KiB").c_str() : "dynamic");

    const Clock::time_point start = Clock::now();
    std::vector<std::thread> workers;
    workers.emplace_back([this] { LoginLoop(); });
    workers.emplace_back([this] { FaultLoop(); });
    workers.emplace_back([this] { AlarmLoop(); });
    workers.emplace_back([this] { LiveLoop(); });
    workers.emplace_back([this] { PlaybackLoop(); });
    workers.emplace_back([this] { LogLoop(); });

    std::vector<Sample> samples;
    const Clock::time_point end = start + std::chrono::minutes(m_options.minutes);
    Clock::time_point nextSample = start;
    Clock::time_point nextLine = start + std::chrono::minutes(1);
    while (Clock::now() < end)
    {
        std::this_thread::sleep_until(std::min({nextSample, nextLine, end}));
        const Clock::time_point now = Clock::now();
        if (now >= nextSample && now < end)
        {
            nextSample += std::chrono::seconds(kSampleSeconds);
            const ResidentParts parts = ResidentByKind();
            samples.push_back({Seconds(now - start) / 60.0, RssKiB(), HeapKiB(), CountEntries("/proc/self/task"),
                               CountEntries("/proc/self/fd"), parts.arenas + parts.heap, parts.stacks, parts.files});
        }
        if (now >= nextLine)
        {
            nextLine += std::chrono::minutes(1);
            int down = 0;
            {
                std::lock_guard<std::mutex> lock(m_stateLock);
                for (const auto& state : m_devices)
                {
                    down += state->health != Health::Up ? 1 : 0;
                }
            }
            const ResidentParts parts = ResidentByKind();
            Say("%5.1f min: RSS %ld KiB (stacks %ld, arenas %ld, main heap %ld, other anonymous %ld, files %ld), heap "
                "%ld "
                "KiB, %d threads, %d fds, %zu live streams, %llu alarms raised, %llu at the listener, %llu "
                "reconnections, "
                "%d devices down\n",
                Seconds(now - start) / 60.0, RssKiB(), parts.stacks, parts.arenas, parts.heap, parts.anon, parts.files,
                HeapKiB(), CountEntries("/proc/self/task"), CountEntries("/proc/self/fd"),
                CRealStreamMgr::Instance()->GetStreamCount(), static_cast<unsigned long long>(m_raised.load()),
                static_cast<unsigned long long>(m_listener.m_total.load()),
                static_cast<unsigned long long>(m_reconnections.load()), down);
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_stopLock);
        m_stop.store(true);
    }
    m_stopSignal.notify_all();
    for (std::thread& worker : workers)
    {
        worker.join();
    }
    const double runMinutes = Seconds(Clock::now() - start) / 60.0;

    // Devices still offline come back; one last login pass brings in the ones that were due.
    for (const auto& state : m_devices)
    {
        if (state->offline)
        {
            m_emulator.Control("online " + state->name + " on");
            std::lock_guard<std::mutex> lock(m_stateLock);
            state->offline = false;
            state->faultEnded = Clock::now();
        }
    }
    return Report(samples, runMinutes);
}

template <typename Pick>
bool CSoak::JudgeGrowth(const std::vector<Sample>& samples, const char* name, Pick pick, double limit, size_t* from)
{
    bool levelled = true;
    if (m_options.warmup >= 0)
    {
        *from = 0;
        while (*from < samples.size() && samples[*from].minute < double(m_options.warmup))
        {
            ++*from;
        }
    }
    else
    {
        *from = LevelledAt(samples, pick, &levelled);
    }
    double slope = 0;
    double error = 0;
    if (*from >= samples.size() || !BlockSlope(samples, *from, pick, &slope, &error))
    {
        std::printf("FAIL: %s: too few samples to judge after the warm-up\n", name);
        return false;
    }
    long low = long(pick(samples[*from]));
    long high = low;
    for (size_t i = *from; i < samples.size(); ++i)
    {
        low = std::min(low, long(pick(samples[i])));
        high = std::max(high, long(pick(samples[i])));
    }
    // Growth above the limit that is real: the slope is above zero by more than twice its error.
    const bool grows = slope > limit && slope - 2 * error > 0;
    std::printf(
        "%s: %s %.1f min (%ld KiB); from there %ld to %ld KiB, slope %.1f KiB/min (standard error %.1f), "
        "limit %.0f (failing above it when above zero by twice the error, %.1f): %s\n",
        name,
        m_options.warmup >= 0 ? "warm-up set to end at"
                              : (levelled ? "levelled at" : "still settling at half the run, judged from"),
        samples[*from].minute, long(pick(samples[*from])), low, high, slope, error, limit, 2 * error,
        grows ? "grows" : "ok");
    if (grows)
    {
        std::printf("FAIL: %s grows %.1f KiB/min\n", name, slope);
    }
    return !grows;
}

int CSoak::Report(const std::vector<Sample>& samples, double runMinutes)
{
    bool failed = false;
    auto fail = [&](const char* format, auto... args) {
        std::printf("FAIL: ");
        std::printf(format, args...);
        std::printf("\n");
        failed = true;
    };
    // What was delivered reaches the callback, the factory and the centre.
    uint64_t delivered = 0;
    for (int d = 0; d < kDvrs; ++d)
    {
        delivered += m_devices[size_t(d)]->delivered.load();
    }
    uint64_t expected = 0;
    for (int key = 0; key < kKeys; ++key)
    {
        expected += m_expected[size_t(key)].load();
    }
    KestrelTest::WaitFor(
        [&] {
            return m_probe.total.load() >= delivered && m_probe.factory->GetQueueLength() == 0 &&
                   m_listener.m_total.load() >= expected;
        },
        std::chrono::seconds(15));
    uint64_t missing = 0;
    uint64_t extra = 0;
    for (int key = 0; key < kKeys; ++key)
    {
        const uint32_t want = m_expected[size_t(key)].load();
        const uint32_t got = m_listener.m_received[size_t(key)].load();
        missing += want > got ? want - got : 0;
        extra += got > want ? got - want : 0;
    }

    // The after-pass: every device logged in and armed again.
    CSingleton<CNVRMgr>::Instance()->LoginAll();
    CSingleton<CDeviceMgr>::Instance()->LoginAll();
    int notBack = 0;
    for (const auto& state : m_devices)
    {
        KestrelTest::WaitFor(
            [&] {
                CheckBack(*state);
                std::lock_guard<std::mutex> lock(m_stateLock);
                return state->health == Health::Up;
            },
            std::chrono::seconds(5));
        std::lock_guard<std::mutex> lock(m_stateLock);
        if (state->health != Health::Up)
        {
            ++notBack;
            std::printf("%s did not come back\n", state->name.c_str());
        }
    }
    double backMax = 0;
    double backSum = 0;
    for (double s : m_backSeconds)
    {
        backMax = std::max(backMax, s);
        backSum += s;
    }

    std::printf("\n---- soak: %.1f min, %zu samples ----\n", runMinutes, samples.size());
    if (!samples.empty())
    {
        size_t rssFrom = samples.size();
        size_t heapFrom = samples.size();
        const bool rssOk = JudgeGrowth(
            samples, "resident memory", [](const Sample& x) { return x.rssKiB; }, m_options.maxRssSlope, &rssFrom);
        const bool heapOk = JudgeGrowth(
            samples, "heap in use", [](const Sample& x) { return x.heapKiB; }, m_options.maxSlope, &heapFrom);
        failed = failed || !rssOk || !heapOk;
        // What filled resident memory until it levelled, and what it holds at the end.
        const Sample& first = samples.front();
        const Sample& level = samples[std::min(rssFrom, samples.size() - 1)];
        const Sample& last = samples.back();
        std::printf(
            "resident memory at %.1f, %.1f (levelled) and %.1f min: %ld, %ld, %ld KiB; malloc's heaps %ld, %ld, "
            "%ld; thread stacks %ld, %ld, %ld; files %ld, %ld, %ld; heap in use %ld, %ld, %ld\n",
            first.minute, level.minute, last.minute, first.rssKiB, level.rssKiB, last.rssKiB, first.arenasKiB,
            level.arenasKiB, last.arenasKiB, first.stacksKiB, level.stacksKiB, last.stacksKiB, first.filesKiB,
            level.filesKiB, last.filesKiB, first.heapKiB, level.heapKiB, last.heapKiB);
        // Threads and descriptors from where resident memory levelled (the start-up's are in place).
        const std::vector<Sample> settled(
            samples.begin() + long(std::min(rssFrom, heapFrom) < samples.size() ? std::min(rssFrom, heapFrom) : 0),
            samples.end());
        int thLow = settled[0].threads, thHigh = settled[0].threads, fdLow = settled[0].fds, fdHigh = settled[0].fds;
        for (const Sample& x : settled)
        {
            thLow = std::min(thLow, x.threads);
            thHigh = std::max(thHigh, x.threads);
            fdLow = std::min(fdLow, x.fds);
            fdHigh = std::max(fdHigh, x.fds);
        }
        std::printf("threads: %d to %d; open fds: %d to %d (from %.1f min)\n", thLow, thHigh, fdLow, fdHigh,
                    settled.front().minute);
        int firstQuarter = 0, lastQuarter = 0;
        if (Climbs(
                settled, [](const Sample& x) { return x.threads; }, &firstQuarter, &lastQuarter))
        {
            fail("threads climb: at most %d in the first quarter, at least %d in the last", firstQuarter, lastQuarter);
        }
        if (Climbs(
                settled, [](const Sample& x) { return x.fds; }, &firstQuarter, &lastQuarter))
        {
            fail("open fds climb: at most %d in the first quarter, at least %d in the last", firstQuarter, lastQuarter);
        }
    }
    std::printf(
        "alarms: %llu raised while armed (%llu while not armed, skipped), emulator delivered %llu, at the SDK "
        "callback %llu (foreign senders %llu), queued by the factory %llu, lost in the factory %llu\n",
        static_cast<unsigned long long>(m_raised.load()), static_cast<unsigned long long>(m_raisedUnarmed.load()),
        static_cast<unsigned long long>(delivered), static_cast<unsigned long long>(m_probe.total.load()),
        static_cast<unsigned long long>(m_probe.unknownSender.load()),
        static_cast<unsigned long long>(m_probe.factory->GetAcceptedCount()),
        static_cast<unsigned long long>(m_probe.factory->GetLostCount()));
    std::printf("listener: %llu distinct alarms, %llu expected; missing %llu, extra %llu; ended %llu; others %llu\n",
                static_cast<unsigned long long>(m_listener.m_total.load()), static_cast<unsigned long long>(expected),
                static_cast<unsigned long long>(missing), static_cast<unsigned long long>(extra),
                static_cast<unsigned long long>(m_listener.m_finished.load()),
                static_cast<unsigned long long>(m_listener.m_foreign.load()));
    std::printf(
        "faults: %llu drops, %llu offline spells, %llu stream drops; %llu login passes; %llu reconnections (fault end "
        "to "
        "logged in and armed: mean %.1f s, max %.1f s); %d not back\n",
        static_cast<unsigned long long>(m_drops.load()), static_cast<unsigned long long>(m_offlines.load()),
        static_cast<unsigned long long>(m_streamDrops.load()), static_cast<unsigned long long>(m_loginPasses.load()),
        static_cast<unsigned long long>(m_reconnections.load()),
        m_backSeconds.empty() ? 0.0 : backSum / double(m_backSeconds.size()), backMax, notBack);
    std::printf(
        "live: %llu starts, %llu refused, %llu stops, most streams at once %zu, %llu pictures; %llu panes "
        "checked, %llu without new pictures (later: %llu came, %llu still none)\n",
        static_cast<unsigned long long>(m_paneStarts.load()), static_cast<unsigned long long>(m_paneRefused.load()),
        static_cast<unsigned long long>(m_paneStops.load()), m_maxStreams.load(),
        static_cast<unsigned long long>(m_pictures.load()), static_cast<unsigned long long>(m_paneChecked.load()),
        static_cast<unsigned long long>(m_paneStalled.load()), static_cast<unsigned long long>(m_paneLate.load()),
        static_cast<unsigned long long>(m_paneStuck.load()));
    std::printf(
        "recordings: %llu searches (%llu failed on a device that was up), %llu files; %llu NVR searches "
        "(%llu failed); %llu plays, %llu shown, %llu failed\n",
        static_cast<unsigned long long>(m_searches.load()), static_cast<unsigned long long>(m_searchFailed.load()),
        static_cast<unsigned long long>(m_files.load()), static_cast<unsigned long long>(m_nvrSearches.load()),
        static_cast<unsigned long long>(m_nvrSearchFailed.load()), static_cast<unsigned long long>(m_plays.load()),
        static_cast<unsigned long long>(m_playsShown.load()), static_cast<unsigned long long>(m_playFailed.load()));
    std::printf("control errors: %llu\n", static_cast<unsigned long long>(m_controlErrors.load()));

    if (m_probe.total.load() < delivered)
    {
        fail("%llu messages delivered to armed sessions never reached the SDK callback",
             static_cast<unsigned long long>(delivered - m_probe.total.load()));
    }
    if (m_probe.factory->GetAcceptedCount() < m_probe.total.load() || m_probe.factory->GetLostCount() > 0)
    {
        fail("the factory dropped messages");
    }
    if (missing > 0)
    {
        fail("%llu alarms raised while armed never reached the listener", static_cast<unsigned long long>(missing));
    }
    if (extra > 0)
    {
        fail("%llu alarms reached the listener more often than raised", static_cast<unsigned long long>(extra));
    }
    if (notBack > 0)
    {
        fail("%d devices did not come back", notBack);
    }
    if (m_playsShown.load() == 0 || m_pictures.load() == 0 || m_raised.load() == 0)
    {
        fail("the load did not run (no playback shown, no live picture or no alarm)");
    }

    // Shut-down writes the queued logs; then the rows are counted.
    const uint64_t atListener = m_listener.m_total.load();
    NET_KX_SetDVRMessageCallBack_V30(nullptr, nullptr);
    CSingleton<CAlarmMgr>::Instance()->UnregisterListener(&m_listener);
    CSingleton<CAlarmMgr>::Instance()->UnregisterListener(m_appLog);
    delete m_appLog;
    m_appLog = nullptr;
    UninitModule();
    StopLogService(false);
    const uint64_t logLines = CountLogLines(KestrelTest::ProgramDir() + "/Log/", "[soak] line ");
    const std::string database = KestrelTest::ProgramDir() + "/RevUzi.db";
    const long alarmRows = CountRows(database, "TLog_Alarm");
    const long operationRows = CountRows(database, "TLog_Operation");
    std::printf(
        "logs: %llu lines written (%llu refused), %llu in the log files; %ld alarm log rows for %llu alarms, %ld "
        "operation log rows for %llu "
        "written\n",
        static_cast<unsigned long long>(m_logLines.load()), static_cast<unsigned long long>(m_logRefused.load()),
        static_cast<unsigned long long>(logLines), alarmRows, static_cast<unsigned long long>(atListener),
        operationRows, static_cast<unsigned long long>(m_operationLogs.load()));
    if (alarmRows < long(atListener))
    {
        fail("alarm log rows lost: %ld for %llu alarms", alarmRows, static_cast<unsigned long long>(atListener));
    }
    if (m_logRefused.load() > 0 || logLines < m_logLines.load())
    {
        fail("log lines lost: %llu written, %llu refused, %llu in the files",
             static_cast<unsigned long long>(m_logLines.load()), static_cast<unsigned long long>(m_logRefused.load()),
             static_cast<unsigned long long>(logLines));
    }
    if (operationRows < long(m_operationLogs.load()))
    {
        fail("operation log rows lost: %ld for %llu", operationRows,
             static_cast<unsigned long long>(m_operationLogs.load()));
    }
    m_emulator.Stop();
    std::printf("%s\n", failed ? "soak FAILED" : "soak passed");
    return failed ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (arg == "--keep")
        {
            options.keep = true;
        }
        else if (value != nullptr && arg == "--minutes")
        {
            options.minutes = std::max(2, std::atoi(value));
            ++i;
        }
        else if (value != nullptr && arg == "--warmup")
        {
            options.warmup = std::max(0, std::atoi(value));
            ++i;
        }
        else if (value != nullptr && arg == "--alarm-rate")
        {
            options.alarmRate = std::max(1, std::atoi(value));
            ++i;
        }
        else if (value != nullptr && arg == "--panes")
        {
            options.panes = std::max(1, std::atoi(value));
            ++i;
        }
        else if (value != nullptr && arg == "--mmap-threshold")
        {
            options.mmapThreshold = std::max(0, std::atoi(value));
            ++i;
        }
        else if (value != nullptr && arg == "--arenas")
        {
            options.arenas = std::max(0, std::atoi(value));
            ++i;
        }
        else if (value != nullptr && arg == "--max-rss-slope")
        {
            options.maxRssSlope = std::atof(value);
            ++i;
        }
        else if (value != nullptr && arg == "--max-slope")
        {
            options.maxSlope = std::atof(value);
            ++i;
        }
        else
        {
            std::fprintf(stderr,
                         "usage: kestrel-soak [--minutes N] [--warmup N] [--alarm-rate R] [--panes N] "
                         "[--max-slope KIB_PER_MIN] [--max-rss-slope KIB_PER_MIN] [--mmap-threshold KIB] [--arenas N] "
                         "[--keep]\n");
            return 2;
        }
    }
    // Before any thread.
    if (options.arenas > 0)
    {
        mallopt(M_ARENA_MAX, options.arenas);
    }
    if (options.mmapThreshold > 0)
    {
        mallopt(M_MMAP_THRESHOLD, options.mmapThreshold * 1024);
    }
    signal(SIGPIPE, SIG_IGN);
    if (options.keep)
    {
        setenv("KESTREL_KEEP_TEST_DIRS", "1", 1);
    }
    KestrelTest::SetUpProgramDir();
    CSoak soak(options);
    return soak.Run();
}
