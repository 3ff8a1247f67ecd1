#include "LocalStore.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "LocalStoreTesting.h"
#include "Mp4File.h"
#include "RecordNaming.h"
#include "StreamFormat.h"
#include "osal.h"

namespace KxLocalStore {
namespace {
thread_local int t_lastError = LOCAL_STORE_NOERROR;

std::mutex g_probeLock;  // guards g_probe
std::function<int64_t(const std::string&)> g_probe;

constexpr size_t kMaxQueuedBytes = 32u * 1024 * 1024;  // per recording, waiting for the writer
constexpr size_t kMaxNameLength = 200;                 // the name part of a file name
constexpr unsigned kRemovalsPerCheck = 16;

int64_t FreeSpace(const std::string& folder)
{
    {
        std::lock_guard<std::mutex> guard(g_probeLock);
        if (g_probe)
        {
            return g_probe(folder);
        }
    }
    // The folder may not exist yet: ask for the nearest existing parent.
    std::filesystem::path p(folder);
    std::error_code ec;
    while (!p.empty() && !std::filesystem::exists(p, ec) && p.has_parent_path() && p.parent_path() != p)
    {
        p = p.parent_path();
    }
    struct statvfs st;
    if (::statvfs(p.empty() ? "." : p.c_str(), &st) != 0)
    {
        return -1;
    }
    return int64_t(st.f_bavail) * int64_t(st.f_frsize);
}

bool SameVideo(const KxStream::StreamInfo& a, const KxStream::StreamInfo& b)
{
    return a.videoCodec == b.videoCodec && a.width == b.width && a.height == b.height &&
           a.frameRateNum == b.frameRateNum && a.frameRateDen == b.frameRateDen;
}

struct Block
{
    std::vector<uint8_t> data;
    int type = LOCAL_STORE_DATA_STREAM;
    bool gapBefore = false;  // data before this block was dropped
};

struct Recording
{
    Recording(const std::string& n, void* u) : name(n), user(u) {}

    const std::string name;
    void* const user;

    // Guarded by CStore::m_lock.
    std::deque<Block> queue;
    size_t queued = 0;
    bool gap = false;
    bool stopRequested = false;  // then it has left CStore::m_recordings for m_closing

    // Writer thread only.
    KxStream::CStreamParser parser;
    bool haveHeader = false;
    KxStream::StreamInfo header;
    bool waitKey = true;
    bool diskFull = false;
    std::unique_ptr<CMp4File> file;
    std::string path;
    std::string folder;
    uint64_t headBytes = 0;
    uint16_t fileWidth = 0;
    uint16_t fileHeight = 0;
};

struct Message
{
    unsigned id;
    std::vector<char> info;
    void* user;
};

// The storage object.
// Threads: the public methods on any thread; WriterLoop and everything it calls on the writer
// thread; MessageLoop on the message thread. m_lock guards m_recordings, m_quit and the guarded
// part of every Recording; m_msgLock guards m_messages and m_msgQuit. The two are never held
// together, and neither is held while a file is written or the callback runs.
class CStore : public CLocalStorage
{
public:
    ~CStore() override { Shutdown(); }

    bool Init(const tagStoreInfo& info) override;
    bool StartRecord(const char* name, void* user, const tagRecFileInfo* fileInfo) override;
    bool StopRecord(const char* name, const tagRecFileInfo* fileInfo) override;
    bool InputData(const char* name, int dataType, const uint8_t* data, uint32_t length,
                   const tagRecFileInfo* fileInfo) override;
    int GetLastError() override { return t_lastError; }

private:
    bool Fail(int error)
    {
        t_lastError = error;
        return false;
    }
    void Shutdown();
    void WriterLoop();
    void MessageLoop();
    void Process(Recording& rec, Block& block);
    void OnHeader(Recording& rec, const uint8_t* data);
    void OnVideo(Recording& rec, const KxStream::Packet& packet);
    bool OpenFile(Recording& rec, const KxStream::Packet& packet);
    void CloseFile(Recording& rec);
    void SetDiskFull(Recording& rec, const std::string& folder);
    void CheckDisk();
    bool MakeRoom(void* user);
    bool RemoveOldest(const std::set<std::string>& open, std::string& removed);
    std::string PickFolder() const;
    void Post(unsigned id, std::vector<char> info, void* user);
    std::vector<std::shared_ptr<Recording>> Active();

    // Set once by Init before the threads start; read-only afterwards.
    tagStoreInfo m_info;
    std::vector<std::string> m_folders;
    int64_t m_reserve = 0;
    uint64_t m_fileLimit = 0;
    std::atomic<bool> m_init{false};

    std::mutex m_lock;
    std::condition_variable m_wake;  // work for the writer
    std::map<std::string, std::shared_ptr<Recording>> m_recordings;
    std::vector<std::shared_ptr<Recording>> m_closing;  // stopped, the writer still closes them
    bool m_quit = false;

    std::mutex m_msgLock;
    std::condition_variable m_msgWake;
    std::deque<Message> m_messages;
    bool m_msgQuit = false;

    std::thread m_writer;
    std::thread m_messenger;
};

bool CStore::Init(const tagStoreInfo& info)
{
    if (m_init.load())
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    if (info.vecStorePath.empty() || info.dwMaxRecordNum == 0 || info.dwFileSizeMB == 0)
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    std::vector<std::string> folders;
    for (const tagStorePath& p : info.vecStorePath)
    {
        const size_t n = strnlen(p.szPath, sizeof(p.szPath));
        if (n == 0 || n == sizeof(p.szPath))
        {
            return Fail(LOCAL_STORE_PARAMETER_ERROR);
        }
        folders.emplace_back(p.szPath, n);
    }
    m_info = info;
    m_folders = std::move(folders);
    m_reserve = int64_t(info.dwReserveSpaceGB) * 1024 * 1024 * 1024;
    m_fileLimit = uint64_t(info.dwFileSizeMB) * 1024 * 1024;
    try
    {
        m_messenger = std::thread(&CStore::MessageLoop, this);
        m_writer = std::thread(&CStore::WriterLoop, this);
    }
    catch (const std::system_error&)
    {
        Shutdown();
        return Fail(LOCAL_STORE_DISK_THREAD_ERROR);
    }
    m_init.store(true);
    t_lastError = LOCAL_STORE_NOERROR;
    return true;
}

void CStore::Shutdown()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (auto& entry : m_recordings)
        {
            entry.second->stopRequested = true;
            m_closing.push_back(entry.second);
        }
        m_recordings.clear();
        m_quit = true;
    }
    m_wake.notify_all();
    if (m_writer.joinable())
    {
        m_writer.join();
    }
    {
        std::lock_guard<std::mutex> guard(m_msgLock);
        m_msgQuit = true;
    }
    m_msgWake.notify_all();
    if (m_messenger.joinable())
    {
        m_messenger.join();
    }
    m_recordings.clear();
}

std::string CStore::PickFolder() const
{
    for (const std::string& folder : m_folders)
    {
        const int64_t free = FreeSpace(folder);
        if (free < 0 || free >= m_reserve)
        {
            return folder;
        }
    }
    return std::string();
}

bool CStore::StartRecord(const char* name, void* user, const tagRecFileInfo*)
{
    if (!m_init.load())
    {
        return Fail(LOCAL_STORE_NOT_INIT);
    }
    if (name == nullptr || *name == '\0' || std::strlen(name) > kMaxNameLength)
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    if (!m_info.byCycleWrite && PickFolder().empty())
    {
        return Fail(LOCAL_STORE_DISK_FULL);
    }
    auto rec = std::make_shared<Recording>(name, user);
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_quit)
    {
        return Fail(LOCAL_STORE_NOT_INIT);
    }
    if (m_recordings.count(rec->name) != 0)
    {
        return Fail(LOCAL_STORE_CHANNEL_RECORDING);
    }
    if (m_recordings.size() >= m_info.dwMaxRecordNum)
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    m_recordings.emplace(rec->name, rec);
    t_lastError = LOCAL_STORE_NOERROR;
    return true;
}

bool CStore::StopRecord(const char* name, const tagRecFileInfo*)
{
    if (!m_init.load())
    {
        return Fail(LOCAL_STORE_NOT_INIT);
    }
    if (name == nullptr)
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    std::unique_lock<std::mutex> lock(m_lock);
    auto it = m_recordings.find(name);
    if (it == m_recordings.end() || it->second->stopRequested)
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    // The writer writes what is queued and closes the file; the name is free again at once.
    it->second->stopRequested = true;
    m_closing.push_back(it->second);
    m_recordings.erase(it);
    lock.unlock();
    m_wake.notify_all();
    t_lastError = LOCAL_STORE_NOERROR;
    return true;
}

bool CStore::InputData(const char* name, int dataType, const uint8_t* data, uint32_t length, const tagRecFileInfo*)
{
    if (!m_init.load())
    {
        return Fail(LOCAL_STORE_NOT_INIT);
    }
    if (name == nullptr || data == nullptr || length == 0 ||
        (dataType != LOCAL_STORE_DATA_HEADER && dataType != LOCAL_STORE_DATA_STREAM) ||
        (dataType == LOCAL_STORE_DATA_HEADER && length < KxStream::kStreamHeaderSize))
    {
        return Fail(LOCAL_STORE_PARAMETER_ERROR);
    }
    Block block;
    block.data.assign(data, data + length);
    block.type = dataType;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto it = m_recordings.find(name);
        if (it == m_recordings.end() || it->second->stopRequested)
        {
            return Fail(LOCAL_STORE_PARAMETER_ERROR);
        }
        Recording& rec = *it->second;
        if (rec.queued + length > kMaxQueuedBytes)
        {
            // The writer is behind: drop, and go on at the next key frame.
            rec.gap = true;
            return Fail(LOCAL_STORE_FILE_ERROR);
        }
        block.gapBefore = rec.gap;
        rec.gap = false;
        rec.queued += length;
        rec.queue.push_back(std::move(block));
    }
    m_wake.notify_one();
    return true;
}

std::vector<std::shared_ptr<Recording>> CStore::Active()
{
    std::vector<std::shared_ptr<Recording>> out;
    std::lock_guard<std::mutex> guard(m_lock);
    for (auto& entry : m_recordings)
    {
        out.push_back(entry.second);
    }
    out.insert(out.end(), m_closing.begin(), m_closing.end());
    return out;
}

void CStore::WriterLoop()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point nextCheck = Clock::now() + std::chrono::seconds(1);
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;)
    {
        std::vector<std::shared_ptr<Recording>> work;
        for (auto& entry : m_recordings)
        {
            if (!entry.second->queue.empty())
            {
                work.push_back(entry.second);
            }
        }
        work.insert(work.end(), m_closing.begin(), m_closing.end());
        if (work.empty())
        {
            if (m_quit)
            {
                break;
            }
            if (Clock::now() < nextCheck)
            {
                m_wake.wait_until(lock, nextCheck);
                continue;
            }
        }
        for (auto& rec : work)
        {
            std::deque<Block> blocks;
            blocks.swap(rec->queue);
            rec->queued = 0;
            const bool stop = rec->stopRequested;
            lock.unlock();
            for (Block& block : blocks)
            {
                Process(*rec, block);
            }
            blocks.clear();
            if (stop)
            {
                CloseFile(*rec);
            }
            lock.lock();
            if (stop)
            {
                m_closing.erase(std::remove(m_closing.begin(), m_closing.end(), rec), m_closing.end());
            }
        }
        if (Clock::now() >= nextCheck)
        {
            lock.unlock();
            if (m_info.byDiskCheck)
            {
                CheckDisk();
            }
            lock.lock();
            nextCheck = Clock::now() + std::chrono::seconds(1);
        }
    }
}

void CStore::Process(Recording& rec, Block& block)
{
    if (block.gapBefore)
    {
        rec.parser.Reset();
        rec.waitKey = true;
    }
    if (block.type == LOCAL_STORE_DATA_HEADER)
    {
        rec.parser.Reset();
        OnHeader(rec, block.data.data());
        return;
    }
    if (!rec.parser.Feed(block.data.data(), block.data.size()))
    {
        // More than a packet's worth without a packet: start again at this block.
        rec.parser.Reset();
        rec.waitKey = true;
        rec.parser.Feed(block.data.data(), block.data.size());
    }
    KxStream::Packet packet;
    while (rec.parser.Next(packet))
    {
        switch (packet.header.packetType)
        {
            case KxStream::kPacketStreamHeader:
                OnHeader(rec, packet.payload);
                break;
            case KxStream::kPacketVideoKey:
            case KxStream::kPacketVideo:
                OnVideo(rec, packet);
                break;
            default:
                break;  // audio is not stored; private data and unknown types are passed over
        }
    }
}

void CStore::OnHeader(Recording& rec, const uint8_t* data)
{
    KxStream::StreamInfo info;
    if (!KxStream::ParseStreamHeader(data, KxStream::kStreamHeaderSize, info))
    {
        return;
    }
    const bool changed = rec.haveHeader && !SameVideo(info, rec.header);
    rec.header = info;
    rec.haveHeader = true;
    if (changed)
    {
        CloseFile(rec);
        rec.waitKey = true;
    }
}

void CStore::OnVideo(Recording& rec, const KxStream::Packet& packet)
{
    const bool key = packet.header.packetType == KxStream::kPacketVideoKey;
    if (rec.diskFull || (rec.waitKey && !key))
    {
        return;
    }
    if (key && rec.file && rec.file->IsOpen())
    {
        const bool resized = packet.header.width != 0 && packet.header.height != 0 &&
                             (packet.header.width != rec.fileWidth || packet.header.height != rec.fileHeight);
        if (resized || rec.file->Size() >= m_fileLimit)
        {
            CloseFile(rec);
        }
    }
    if (!rec.file || !rec.file->IsOpen())
    {
        if (!key || !OpenFile(rec, packet))
        {
            rec.waitKey = true;
            return;
        }
    }
    int error = 0;
    if (!rec.file->Write(packet.payload, packet.payloadSize, packet.header.timeStamp, key, error))
    {
        const std::string folder = rec.folder;
        CloseFile(rec);
        rec.waitKey = true;
        if (error == ENOSPC || error == EDQUOT)
        {
            SetDiskFull(rec, folder);
        }
        else
        {
            OSAL_OutputDebug("[LocalStore] write failed for a recording: %s\n", std::strerror(error));
        }
        return;
    }
    rec.waitKey = false;
}

bool CStore::OpenFile(Recording& rec, const KxStream::Packet& packet)
{
    if (!rec.haveHeader || !CMp4File::CanStore(rec.header.videoCodec))
    {
        return false;
    }
    std::string folder = PickFolder();
    if (folder.empty() && MakeRoom(rec.user))
    {
        folder = PickFolder();
    }
    if (folder.empty())
    {
        SetDiskFull(rec, m_folders.front());
        return false;
    }
    const std::time_t now = std::time(nullptr);
    const std::string day = DayFolder(folder, now);
    std::error_code ec;
    std::filesystem::create_directories(day, ec);
    int fd = -1;
    std::string path;
    for (unsigned n = 1; fd < 0 && n <= kMaxNameTries; ++n)
    {
        path = day + "/" + RecordFileName(rec.name, now, n);
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
        {
            break;
        }
    }
    if (fd < 0)
    {
        const int error = errno;
        if (error == ENOSPC || error == EDQUOT)
        {
            SetDiskFull(rec, folder);
        }
        else
        {
            OSAL_OutputDebug("[LocalStore] cannot create a file in %s: %s\n", day.c_str(), std::strerror(error));
        }
        return false;
    }
    KxStream::StreamInfo info = rec.header;
    if (packet.header.width != 0 && packet.header.height != 0)
    {
        info.width = packet.header.width;
        info.height = packet.header.height;
    }
    KxStream::FrameTime time;
    time.year = packet.header.year;
    time.month = packet.header.month;
    time.day = packet.header.day;
    time.hour = packet.header.hour;
    time.minute = packet.header.minute;
    time.second = packet.header.second;
    if (!rec.file)
    {
        rec.file.reset(new CMp4File);
    }
    int error = 0;
    if (!rec.file->Open(fd, info, packet.payload, packet.payloadSize, time, error))
    {
        ::unlink(path.c_str());
        if (error == ENOSPC || error == EDQUOT)
        {
            SetDiskFull(rec, folder);
        }
        return false;
    }
    rec.path = path;
    rec.folder = folder;
    rec.headBytes = rec.file->Size();
    rec.fileWidth = info.width;
    rec.fileHeight = info.height;
    return true;
}

void CStore::CloseFile(Recording& rec)
{
    if (!rec.file || !rec.file->IsOpen())
    {
        return;
    }
    int error = 0;
    rec.file->Close(error);
    const uint64_t size = rec.file->Size();
    const std::string path = rec.path;
    rec.path.clear();
    if (size <= rec.headBytes)
    {
        // Not one frame reached the disk: nothing to keep.
        ::unlink(path.c_str());
        return;
    }
    std::vector<char> info(LOCAL_STORE_CLOSE_PATH_OFFSET + path.size() + 1, '\0');
    std::memcpy(info.data(), rec.name.data(), std::min<size_t>(rec.name.size(), LOCAL_STORE_CLOSE_PATH_OFFSET - 1));
    std::memcpy(info.data() + LOCAL_STORE_CLOSE_PATH_OFFSET, path.c_str(), path.size());
    Post(LOCAL_STORE_MSG_FILE_CLOSED, std::move(info), rec.user);
}

void CStore::SetDiskFull(Recording& rec, const std::string& folder)
{
    if (rec.diskFull)
    {
        return;
    }
    rec.diskFull = true;
    std::vector<char> info(folder.begin(), folder.end());
    info.push_back('\0');
    Post(LOCAL_STORE_MSG_DISK_FULL, std::move(info), rec.user);
}

bool CStore::RemoveOldest(const std::set<std::string>& open, std::string& removed)
{
    namespace fs = std::filesystem;
    fs::path oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    std::error_code ec;
    for (const std::string& folder : m_folders)
    {
        const fs::path base = fs::path(folder) / kRecordFolder;
        for (fs::directory_iterator day(base, ec), end; !ec && day != end; day.increment(ec))
        {
            if (!day->is_directory(ec) || day->is_symlink(ec))
            {
                continue;
            }
            std::error_code inner;
            for (fs::directory_iterator file(day->path(), inner); !inner && file != end; file.increment(inner))
            {
                std::error_code fe;
                const fs::path p = file->path();
                if (p.extension() != ".mp4" || !fs::is_regular_file(fs::symlink_status(p, fe)) ||
                    open.count(p.string()) != 0)
                {
                    continue;
                }
                const fs::file_time_type t = fs::last_write_time(p, fe);
                if (!fe && t < oldestTime)
                {
                    oldestTime = t;
                    oldest = p;
                }
            }
        }
        ec.clear();
    }
    if (oldest.empty() || !fs::remove(oldest, ec))
    {
        return false;
    }
    removed = oldest.string();
    fs::remove(oldest.parent_path(), ec);  // only when the day folder is now empty
    return true;
}

// Removes the oldest recorded files (cycle write) until a folder has room; true when one has.
bool CStore::MakeRoom(void* user)
{
    if (!m_info.byCycleWrite)
    {
        return !PickFolder().empty();
    }
    std::set<std::string> open;
    for (auto& rec : Active())
    {
        if (!rec->path.empty())
        {
            open.insert(rec->path);
        }
    }
    std::string removed;
    for (unsigned i = 0; i < kRemovalsPerCheck && PickFolder().empty() && RemoveOldest(open, removed); ++i)
    {
        std::vector<char> info(removed.begin(), removed.end());
        info.push_back('\0');
        Post(LOCAL_STORE_MSG_FILE_REMOVED, std::move(info), user);
    }
    return !PickFolder().empty();
}

void CStore::CheckDisk()
{
    std::vector<std::shared_ptr<Recording>> active = Active();
    if (active.empty())
    {
        return;
    }
    if (PickFolder().empty())
    {
        MakeRoom(active.front()->user);
    }
    const bool room = !PickFolder().empty();
    for (auto& rec : active)
    {
        if (room)
        {
            if (rec->diskFull)
            {
                rec->diskFull = false;
                rec->waitKey = true;
            }
            else if (!rec->folder.empty() && rec->file && rec->file->IsOpen())
            {
                // A folder that ran short: the next key frame opens a file where there is room.
                const int64_t free = FreeSpace(rec->folder);
                if (free >= 0 && free < m_reserve)
                {
                    CloseFile(*rec);
                    rec->waitKey = true;
                }
            }
        }
        else if (!rec->diskFull)
        {
            const std::string folder = rec->folder.empty() ? m_folders.front() : rec->folder;
            CloseFile(*rec);
            rec->waitKey = true;
            SetDiskFull(*rec, folder);
        }
    }
}

void CStore::Post(unsigned id, std::vector<char> info, void* user)
{
    if (!m_info.fnMsgCallBack)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> guard(m_msgLock);
        m_messages.push_back(Message{id, std::move(info), user});
    }
    m_msgWake.notify_one();
}

void CStore::MessageLoop()
{
    std::unique_lock<std::mutex> lock(m_msgLock);
    for (;;)
    {
        m_msgWake.wait(lock, [this] { return m_msgQuit || !m_messages.empty(); });
        if (m_messages.empty())
        {
            break;  // quitting with nothing left
        }
        Message message = std::move(m_messages.front());
        m_messages.pop_front();
        lock.unlock();
        m_info.fnMsgCallBack(message.id, message.info.data(), unsigned(message.info.size()), message.user);
        lock.lock();
    }
}
}  // namespace

void SetFreeSpaceProbeForTest(std::function<int64_t(const std::string& folder)> probe)
{
    std::lock_guard<std::mutex> guard(g_probeLock);
    g_probe = std::move(probe);
}
}  // namespace KxLocalStore

int NewLocalStorageClass(CLocalStorage** storage)
{
    if (storage == nullptr)
    {
        return LOCAL_STORE_PARAMETER_ERROR;
    }
    *storage = new KxLocalStore::CStore;
    return LOCAL_STORE_NOERROR;
}

int DelLocalStorageClass(CLocalStorage** storage)
{
    if (storage == nullptr)
    {
        return LOCAL_STORE_PARAMETER_ERROR;
    }
    delete *storage;
    *storage = nullptr;
    return LOCAL_STORE_NOERROR;
}
