/*
 * Plays the recordings of one disk that overlap a time span as a single stream, on a thread of its
 * own. Opening picks the files by the times in their names, sorts them, registers a Stream under a
 * new handle and starts Run, which reads, filters and hands packets to the callback. GetPos and
 * Stop find the Stream through g_streams under g_lock and then talk to the thread through its
 * atomics. The shared_ptr held by Run keeps the Stream alive after Stop has removed it from the
 * map.
 */
#include "DiskFile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KXLocalTime.h"
#include "StreamFormat.h"

namespace {
// Per thread, so an error on one thread does not overwrite the number another is about to read.
thread_local int t_lastError = DISK_FILE_NOERROR;

struct Recording
{
    std::string path;
    int64_t begin = 0;
    int64_t end = 0;
    uint64_t size = 0;
};

struct Stream
{
    std::vector<Recording> files;
    int64_t start = 0;
    int64_t stop = 0;
    uint64_t total = 1;  // bytes expected in the span, at least 1
    DISK_FILE_DATA_CALLBACK callback = nullptr;
    void* user = nullptr;
    long handle = -1;
    // Checked between reads and between packets, so a stop takes effect after the callback that is
    // running.
    std::atomic<bool> stopFlag{false};
    std::atomic<uint64_t> sent{0};
    std::atomic<int> state{0};  // 0 sending, 1 done, 2 read error
    std::thread thread;
};

std::mutex g_lock;
std::map<long, std::shared_ptr<Stream>> g_streams;  // g_lock
long g_nextHandle = 1;                              // g_lock

int64_t ToSeconds(const NET_KX_TIME& t)
{
    return kxwire::FromKxTime(t);
}

int64_t FrameSeconds(const KxStream::PacketHeader& h)
{
    return kxwire::LocalToSeconds(kxwire::LocalFields{h.year, h.month, h.day, h.hour, h.minute, h.second});
}

bool ParseStamp(const char* text, int64_t& seconds)
{
    int y, mo, d, h, mi, s;
    char tail;
    // The trailing %c must find nothing: exactly 6 conversions means the text ended after the
    // seconds.
    if (std::sscanf(text, "%4d%2d%2d%2d%2d%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
    {
        return false;
    }
    NET_KX_TIME t{uint32_t(y), uint32_t(mo), uint32_t(d), uint32_t(h), uint32_t(mi), uint32_t(s)};
    seconds = ToSeconds(t);
    return seconds >= 0;
}

// "ND<nn>_<yyyymmddhhmmss>_<yyyymmddhhmmss>.kxs"
bool ParseName(const std::string& name, int disk, int64_t& begin, int64_t& end)
{
    char prefix[8];
    std::snprintf(prefix, sizeof(prefix), "ND%02d_", disk);
    // The length is 38, checked first so that the fixed positions below exist: prefix at 0, begin
    // at 5, underscore at 19, end at 20 and the extension at 34.
    if (name.size() != 5 + 14 + 1 + 14 + 4 || name.compare(0, 5, prefix) != 0 || name[19] != '_' ||
        name.compare(name.size() - 4, 4, ".kxs") != 0)
    {
        return false;
    }
    return ParseStamp(name.substr(5, 14).c_str(), begin) && ParseStamp(name.substr(20, 14).c_str(), end) && begin < end;
}

void Deliver(const std::shared_ptr<Stream>& s, unsigned type, const uint8_t* data, uint32_t size)
{
    s->callback(s->handle, type, const_cast<unsigned char*>(data), size, s->user);
}

void Run(std::shared_ptr<Stream> s)
{
    bool headerSent = false;
    // Both flags outlive the file loop: once a key frame has started the stream, later files
    // continue without waiting for another.
    bool started = false;
    bool ended = false;
    std::vector<uint8_t> chunk(1024 * 1024);
    for (const Recording& file : s->files)
    {
        if (s->stopFlag.load() || ended)
        {
            break;
        }
        FILE* in = std::fopen(file.path.c_str(), "rb");
        if (in == nullptr)
        {
            s->state.store(2);
            return;
        }
        // A new parser for each file, so a packet cut off at the end of one is not joined to the
        // start of the next.
        KxStream::CStreamParser parser;
        bool first = true;
        while (!s->stopFlag.load() && !ended)
        {
            const size_t n = std::fread(chunk.data(), 1, chunk.size(), in);
            if (n == 0)
            {
                break;
            }
            size_t offset = 0;
            if (first)
            {
                first = false;
                // A first read too short for the header, or without a valid one, ends the whole
                // stream with the read error state.
                if (n < KxStream::kStreamHeaderSize || !KxStream::IsStreamHeader(chunk.data(), n))
                {
                    std::fclose(in);
                    s->state.store(2);
                    return;
                }
                // The callback gets the header of the first file alone; those of later files are
                // checked and skipped, so the output reads as one stream.
                if (!headerSent)
                {
                    headerSent = true;
                    Deliver(s, DISK_FILE_SYSHEAD, chunk.data(), KxStream::kStreamHeaderSize);
                }
                offset = KxStream::kStreamHeaderSize;
            }
            parser.Feed(chunk.data() + offset, n - offset);
            KxStream::Packet packet;
            while (!s->stopFlag.load() && parser.Next(packet))
            {
                const uint32_t type = packet.header.packetType;
                if (!KxStream::IsNumberedType(type))
                {
                    continue;
                }
                const int64_t t = FrameSeconds(packet.header);
                // The stop time is exclusive. The first numbered packet at or past it ends the
                // stream, and later files are not opened.
                if (t >= s->stop)
                {
                    ended = true;
                    break;
                }
                if (!started)
                {
                    // Playback begins at a key frame, since a decoder cannot start from a
                    // dependent one. Audio and other packets before it are dropped as well, so
                    // output may begin somewhat after the requested start.
                    if (type != KxStream::kPacketVideoKey || t < s->start)
                    {
                        continue;
                    }
                    started = true;
                }
                Deliver(s, DISK_FILE_STREAMDATA, packet.raw, packet.rawSize);
                s->sent.fetch_add(packet.rawSize);
            }
        }
        // fread returns 0 both at the end and on an error; the error flag tells them apart and
        // must be read before fclose.
        const bool failed = std::ferror(in) != 0;
        std::fclose(in);
        if (failed)
        {
            s->state.store(2);
            return;
        }
    }
    // A stopped stream is not reported as done; its state stays 0.
    if (!s->stopFlag.load())
    {
        s->state.store(1);
    }
}
}  // namespace

long DISK_FILE_GetStreamByTimeEx(const char* folder, NET_KX_TIME* start, NET_KX_TIME* stop, int diskNo, int,
                                 DISK_FILE_DATA_CALLBACK callback, void* user)
{
    if (folder == nullptr || *folder == '\0' || start == nullptr || stop == nullptr || callback == nullptr ||
        diskNo < 0 || diskNo > 99)
    {
        t_lastError = DISK_FILE_PARAM_ERROR;
        return -1;
    }
    auto s = std::make_shared<Stream>();
    s->start = ToSeconds(*start);
    s->stop = ToSeconds(*stop);
    // A negative value from ToSeconds counts as an invalid time; an empty span is refused too.
    if (s->start < 0 || s->stop <= s->start)
    {
        t_lastError = DISK_FILE_PARAM_ERROR;
        return -1;
    }
    std::string base(folder);
    if (base.back() != '/')
    {
        base += '/';
    }
    char disk[8];
    std::snprintf(disk, sizeof(disk), "ND%02d", diskNo);
    const std::string dirPath = base + disk;
    DIR* dir = opendir(dirPath.c_str());
    if (dir == nullptr)
    {
        t_lastError = DISK_FILE_NO_DISK;
        return -1;
    }
    uint64_t total = 0;
    while (dirent* entry = readdir(dir))
    {
        Recording r;
        // Keeps files that overlap the half-open span: one that ends exactly at start or begins
        // exactly at stop is left out.
        if (!ParseName(entry->d_name, diskNo, r.begin, r.end) || r.end <= s->start || r.begin >= s->stop)
        {
            continue;
        }
        r.path = dirPath + "/" + entry->d_name;
        struct stat st
        {
        };
        if (stat(r.path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        {
            continue;
        }
        r.size = uint64_t(st.st_size);
        const int64_t from = std::max(r.begin, s->start);
        const int64_t to = std::min(r.end, s->stop);
        // Estimates the bytes to send by assuming an even data rate: 600 bytes over 60 seconds
        // with 15 seconds in the span count as 150.
        total += r.size * uint64_t(to - from) / uint64_t(r.end - r.begin);
        s->files.push_back(r);
    }
    closedir(dir);
    if (s->files.empty())
    {
        t_lastError = DISK_FILE_NO_RECORDING;
        return -1;
    }
    // readdir gives no useful order, while Run needs the files by time to end at the first packet
    // past the stop.
    std::sort(s->files.begin(), s->files.end(),
              [](const Recording& a, const Recording& b) { return a.begin < b.begin; });
    s->total = std::max<uint64_t>(1, total);
    s->callback = callback;
    s->user = user;
    // Held until the handle is in the map, so a callback that calls GetPos or Stop at once waits
    // here and then finds its stream with the thread member set.
    std::lock_guard<std::mutex> guard(g_lock);
    // Set before the thread starts, because the first callback already passes it on.
    s->handle = g_nextHandle++;
    try
    {
        s->thread = std::thread(Run, s);
    }
    catch (const std::exception&)
    {
        t_lastError = DISK_FILE_RESOURCE_ERROR;
        return -1;
    }
    g_streams[s->handle] = s;
    t_lastError = DISK_FILE_NOERROR;
    return s->handle;
}

int DISK_FILE_GetPos(long handle)
{
    std::shared_ptr<Stream> s;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = g_streams.find(handle);
        if (it != g_streams.end())
        {
            s = it->second;
        }
    }
    if (!s)
    {
        t_lastError = DISK_FILE_INVALID_HANDLE;
        return -1;
    }
    const int state = s->state.load();
    if (state == 1)
    {
        return 100;
    }
    if (state == 2)
    {
        return 200;
    }
    // The total is an estimate that the sent bytes can exceed, so the share is capped at 99 and
    // 100 is left to the done state. With 150 of 200 bytes sent the result is 75.
    return int(std::min<uint64_t>(99, s->sent.load() * 100 / s->total));
}

int DISK_FILE_Stop(long handle)
{
    std::shared_ptr<Stream> s;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = g_streams.find(handle);
        if (it != g_streams.end())
        {
            s = it->second;
            // Taken out under the lock, so of two simultaneous calls one gets the stream and the
            // other returns 0; the thread is joined once.
            g_streams.erase(it);
        }
    }
    if (!s)
    {
        t_lastError = DISK_FILE_INVALID_HANDLE;
        return 0;
    }
    s->stopFlag.store(true);
    // A thread cannot join itself, and destroying a std::thread that is still joinable would end
    // the program, hence the detach.
    if (s->thread.get_id() == std::this_thread::get_id())
    {
        s->thread.detach();  // called from its own callback: the thread ends after it returns
    }
    else if (s->thread.joinable())
    {
        // Waits without g_lock, so a callback that is inside GetPos can finish. The lock held here
        // would block both threads for good.
        s->thread.join();
    }
    return 1;
}

int DISK_FILE_GetLastError()
{
    return t_lastError;
}
