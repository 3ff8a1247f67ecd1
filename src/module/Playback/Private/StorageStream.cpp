#include "StorageStream.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "LogService.h"
#include "MediaHelper.h"
#include "StreamAnalyzer.h"
#include "StreamFormat.h"

namespace Kestrel {
namespace {
constexpr int kOpenWrite = OSAL_FILE_WRITE | OSAL_FILE_CREATE;                  // emptied below
constexpr int kOpenKeep = OSAL_FILE_READ | OSAL_FILE_WRITE | OSAL_FILE_CREATE;  // no append: we cut
constexpr uint32_t kTailBytes = 1048576;

uint64_t OpenFailed()
{
    return CErrorMgr::CreateErrorCode(ERROR_MODULE_PLAYBACK, ERROR_SOURCE_CLIENT, CStorageStream::kOpenFailed);
}

// The tests' write fault: after this many more bytes every write fails (-1: none).
std::atomic<int64_t> g_faultBytes{-1};
std::atomic<int> g_faultError{0};

// OSAL_WriteFile with the tests' fault; 0, or the errno of the failed write. written: what reached
// the file.
int WriteOut(OSAL_FILE_HANDLE file, const unsigned char* data, uint32_t len, uint32_t& written)
{
    written = 0;
    uint32_t allowed = len;
    for (int64_t left = g_faultBytes.load(); left >= 0;)
    {
        allowed = uint32_t(std::min<int64_t>(left, len));
        if (g_faultBytes.compare_exchange_weak(left, left - allowed))
        {
            break;
        }
    }
    if (allowed > 0 && (OSAL_WriteFile(file, data, allowed, &written) != 0 || written != allowed))
    {
        const int error = OSAL_GetLastError();
        return error != 0 ? error : EIO;
    }
    return allowed < len ? g_faultError.load() : 0;
}
}  // namespace

void SetStorageWriteFaultForTest(int64_t bytes, int error)
{
    g_faultError.store(error);
    g_faultBytes.store(bytes);
}

// Writes the buffers handed to it, in order, on a thread of its own; after a failed write it drops
// the rest and counts their bytes as lost.
// Threads: Put, Drain, TakeLost and the destructor on the storage's owner; Loop on the writer's
// thread. m_mutex guards everything below it.
class CStorageStream::CWriter
{
public:
    static constexpr size_t kDepth = 16;

    CWriter(OSAL_FILE_HANDLE file, const Tap& tap, const HandOver& handOver, std::atomic<int>& error)
        : m_file(file), m_tap(tap), m_handOver(handOver), m_error(error), m_thread([this] { Loop(); })
    {
    }
    ~CWriter()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CWriter(const CWriter&) = delete;
    CWriter& operator=(const CWriter&) = delete;

    // Queues the buffer and leaves an empty one in its place; waits while kDepth wait. False (the
    // buffer dropped and counted as lost) after a failed write.
    bool Put(std::vector<unsigned char>& buffer)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_queue.size() < kDepth || m_failed; });
        if (m_failed)
        {
            m_lost += buffer.size();
            buffer.clear();
            return false;
        }
        m_queue.push_back(std::move(buffer));
        buffer.clear();
        if (!m_spare.empty())
        {
            buffer.swap(m_spare.back());
            m_spare.pop_back();
        }
        m_wake.notify_one();
        return true;
    }
    // Waits until everything queued is written; false after a failed write.
    bool Drain()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return (m_queue.empty() && !m_busy) || m_failed; });
        return !m_failed;
    }
    bool Failed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_failed;
    }
    // The bytes that failed or were dropped since the last call.
    uint64_t TakeLost()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const uint64_t lost = m_lost;
        m_lost = 0;
        return lost;
    }

private:
    void Loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
            {
                return;
            }
            std::vector<unsigned char> buffer = std::move(m_queue.front());
            m_queue.pop_front();
            if (m_failed)
            {
                m_lost += buffer.size();
                m_room.notify_all();
                continue;
            }
            m_busy = true;
            lock.unlock();
            uint32_t written = 0;
            const int error = WriteOut(m_file, buffer.data(), uint32_t(buffer.size()), written);
            const bool ok = error == 0;
            if (m_tap && written > 0)
            {
                m_tap(buffer.data(), written);
            }
            if (m_handOver && written > 0)
            {
                m_handOver(buffer, written);
            }
            if (!ok)
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__,
                         "[CStorageStream::InputData]Filed to OSAL_WriteFile, osal error code: [%d].", error);
            }
            lock.lock();
            m_busy = false;
            if (!ok)
            {
                m_failed = true;
                int none = 0;
                m_error.compare_exchange_strong(none, error);
                m_lost += buffer.size();
            }
            buffer.clear();
            if (m_spare.size() < kDepth)
            {
                m_spare.push_back(std::move(buffer));
            }
            m_room.notify_all();
        }
    }

    const OSAL_FILE_HANDLE m_file;
    const Tap m_tap;            // called on this thread only
    const HandOver m_handOver;  // likewise
    std::atomic<int>& m_error;  // the storage's: the first failed write's errno
    std::mutex m_mutex;
    std::condition_variable m_wake;  // the writer: work or stop
    std::condition_variable m_room;  // the owner: room in the queue, or all written
    std::deque<std::vector<unsigned char>> m_queue;
    std::vector<std::vector<unsigned char>> m_spare;  // written buffers, kept for reuse
    bool m_busy = false;
    bool m_failed = false;
    bool m_stop = false;
    uint64_t m_lost = 0;
    std::thread m_thread;  // last: starts once the members above exist
};

CStorageStream::CStorageStream() = default;

CStorageStream::~CStorageStream()
{
    try
    {
        Flush();
    }
    catch (const CStorageException&)
    {
    }
    CloseFile();
}

bool CStorageStream::CloseFile()
{
    m_writer.reset();  // writes what it still holds first
    bool cut = true;
    if (m_hFile != OSAL_INVALID_FILE)
    {
        if (m_cutAtClose)
        {
            // The writes ran in order from the start: the file's offset is the end of what they wrote.
            const off_t end = ::lseek(m_hFile, 0, SEEK_CUR);
            cut = end >= 0 && ::ftruncate(m_hFile, end) == 0;
            if (!cut)
            {
                WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStream::CloseFile]Failed to cut %s: %s.",
                         m_strPath.c_str(), std::strerror(errno));
            }
        }
        OSAL_CloseFile(m_hFile);
        m_hFile = OSAL_INVALID_FILE;
    }
    m_cutAtClose = false;
    return cut;
}

bool CStorageStream::StartStorage(const std::string& path)
{
    return Open(path, false);
}

bool CStorageStream::StartStorageOver(const std::string& path)
{
    return Open(path, true);
}

bool CStorageStream::Open(const std::string& path, bool over)
{
    try
    {
        StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
    }
    m_hFile = OSAL_OpenFile(path.c_str(), kOpenWrite, OSAL_FILE_ATTR_WRITE);
    if (m_hFile == OSAL_INVALID_FILE)
    {
        SetLastErrorCode(OpenFailed());
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStream::StartStorage]Filed to OSAL_OpenFile, osal error code: [%d].", OSAL_GetLastError());
        return false;
    }
    // Only a file that holds something is cut: ext4 flushes a truncated file when it is closed, so
    // the next database commit would wait for a whole download to reach the disk.
    OSAL_FILE_STAT st{};
    if (OSAL_FileStat(m_hFile, &st) != 0 || (!over && st.size > 0 && ::ftruncate(m_hFile, 0) != 0))
    {
        SetLastErrorCode(OpenFailed());
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStream::StartStorage]Filed to empty %s.", path.c_str());
        CloseFile();
        return false;
    }
    m_strPath = path;
    m_uWritten = 0;
    m_writeError = 0;
    m_cutAtClose = over && st.size > 0;
    return true;
}

void CStorageStream::SetWriteBuffer(uint32_t bytes)
{
    m_bufferSize = bytes;
    m_buffer.reserve(bytes);
}

void CStorageStream::WriteThrough(const unsigned char* data, unsigned len)
{
    uint32_t written = 0;
    const int error = WriteOut(m_hFile, data, len, written);
    if (m_tap && written > 0)
    {
        m_tap(data, written);
    }
    if (m_handOver && written > 0)
    {
        std::vector<unsigned char> copy(data, data + written);
        m_handOver(copy, written);
    }
    if (error != 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStream::InputData]Filed to OSAL_WriteFile, osal error code: [%d].", error);
        int none = 0;
        m_writeError.compare_exchange_strong(none, error);
        throw CStorageException();
    }
}

void CStorageStream::Hand(std::vector<unsigned char>& buffer)
{
    if (!m_writer)
    {
        m_writer = std::make_unique<CWriter>(m_hFile, m_tap, m_handOver, m_writeError);
    }
    if (!m_writer->Put(buffer))
    {
        m_uWritten -= m_writer->TakeLost();
        throw CStorageException();
    }
    if (&buffer == &m_buffer && buffer.capacity() < m_bufferSize)
    {
        buffer.reserve(m_bufferSize);  // one taken by the hand-over came back without room
    }
}

void CStorageStream::Flush()
{
    if (m_hFile == OSAL_INVALID_FILE)
    {
        m_buffer.clear();
        return;
    }
    if (!m_buffer.empty())
    {
        Hand(m_buffer);
    }
    // A failure is thrown once, where bytes were lost to it.
    if (m_writer && !m_writer->Drain())
    {
        const uint64_t lost = m_writer->TakeLost();
        m_uWritten -= lost;
        if (lost > 0)
        {
            throw CStorageException();
        }
    }
}

int32_t CStorageStream::WriteBlock(const unsigned char* data, unsigned len)
{
    if (m_hFile == OSAL_INVALID_FILE)
    {
        return -1;
    }
    if (m_bufferSize == 0)
    {
        WriteThrough(data, len);
    }
    else
    {
        if (m_writer && m_writer->Failed())
        {
            // As every write after a failed one fails, so that nothing waits for the end.
            m_uWritten -= m_writer->TakeLost();
            throw CStorageException();
        }
        if (!m_buffer.empty() && m_buffer.size() + len > m_bufferSize)
        {
            Hand(m_buffer);
        }
        if (len < m_bufferSize)
        {
            m_buffer.insert(m_buffer.end(), data, data + len);
        }
        else
        {
            std::vector<unsigned char> block(data, data + len);
            Hand(block);
        }
    }
    m_uWritten += len;
    return int32_t(len);
}

int32_t CStorageStream::InputData(const unsigned char* data, unsigned len)
{
    return WriteBlock(data, len);
}

int32_t CStorageStream::StopStorage(const std::string& finalPath)
{
    if (m_hFile == OSAL_INVALID_FILE)
    {
        return -1;
    }
    try
    {
        Flush();
    }
    catch (const CStorageException&)
    {
        CloseFile();
        throw;
    }
    if (!CloseFile())
    {
        throw CStorageException();  // what an earlier stream left in it would pass for this one's
    }
    if (finalPath.empty() || finalPath == m_strPath)
    {
        return 0;
    }
    if (!RenameWithoutReplacing(m_strPath, finalPath))
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStream::StopStorage]Failed to move %s to %s: %s.",
                 m_strPath.c_str(), finalPath.c_str(), std::strerror(errno));
        throw CStorageException();
    }
    m_strPath = finalPath;
    return 0;
}

CStorageStreamEx::~CStorageStreamEx()
{
    CloseAnalyzer();
}

void CStorageStreamEx::CloseAnalyzer()
{
    if (m_hAnalyzer != -1)
    {
        AnalyzeDataClose(m_hAnalyzer);
        m_hAnalyzer = -1;
    }
}

bool CStorageStreamEx::StartStorage(const std::string& path, bool continueFile)
{
    CloseAnalyzer();
    m_dwLastPacketNo = 0;
    if (!continueFile)
    {
        return CStorageStream::StartStorage(path);
    }
    try
    {
        CStorageStream::StopStorage(std::string());
    }
    catch (const CStorageException&)
    {
    }
    m_writeError = 0;
    m_hFile = OSAL_OpenFile(path.c_str(), kOpenKeep, OSAL_FILE_ATTR_WRITE);
    if (m_hFile == OSAL_INVALID_FILE)
    {
        SetLastErrorCode(OpenFailed());
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStreamEx::StartStorage]Filed to OSAL_OpenFile, osal error code: [%d].", OSAL_GetLastError());
        return false;
    }
    OSAL_FILE_STAT st{};
    if (OSAL_FileStat(m_hFile, &st) != 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStreamEx::StartStorage]Filed to OSAL_FileStat, osal error code: [%d].", OSAL_GetLastError());
        SetLastErrorCode(OpenFailed());
        CloseFile();
        return false;
    }
    const uint64_t size = uint64_t(st.size);
    m_strPath = path;
    uint8_t header[KxStream::kStreamHeaderSize];
    uint32_t got = 0;
    if (OSAL_FileSeek(m_hFile, 0, OSAL_SEEK_BEGIN, nullptr) != 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStreamEx::StartStorage]Filed to OSAL_FileSeek, osal error code: [%d].", OSAL_GetLastError());
    }
    if (size == 0 || OSAL_ReadFile(m_hFile, header, sizeof(header), &got) != 0 || got != sizeof(header))
    {
        // An empty or headerless file is simply appended to.
        OSAL_FileSeek(m_hFile, int64_t(size), OSAL_SEEK_BEGIN, nullptr);
        m_uWritten = size;
        return true;
    }
    m_hAnalyzer = AnalyzeDataGetSafeHandle();
    if (m_hAnalyzer == -1)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStreamEx::StartStorage]Filed to AnalyzeDataGetSafeHandle");
        CloseFile();
        return false;
    }
    if (AnalyzeDataOpenStreamEx(m_hAnalyzer, header) == 0)
    {
        // Not a stream file of ours: joining a stream to it would only spoil it, so it is left as it is.
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStreamEx::StartStorage]Filed to AnalyzeDataOpenStreamEx");
        SetLastErrorCode(OpenFailed());
        CloseAnalyzer();
        CloseFile();
        return false;
    }
    // The header went to the analyser as the stream's description: its bytes are not scanned for
    // packets, so the cut never falls inside it.
    const uint64_t first = KxStream::kStreamHeaderSize;
    const uint64_t base = size > kTailBytes + first ? size - kTailBytes : first;
    if (OSAL_FileSeek(m_hFile, int64_t(base), OSAL_SEEK_BEGIN, nullptr) != 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStreamEx::StartStorage]Filed to OSAL_FileSeek, osal error code: [%d].", OSAL_GetLastError());
    }
    std::vector<uint8_t> tail(kTailBytes, 0);
    got = 0;
    if (OSAL_ReadFile(m_hFile, tail.data(), kTailBytes, &got) != 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__,
                 "[CStorageStreamEx::StartStorage]Filed to OSAL_ReadFile, osal error code: [%d].", OSAL_GetLastError());
    }
    if (got > 0 && AnalyzeDataInputData(m_hAnalyzer, tail.data(), got) == 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStreamEx::StartStorage]Filed to AnalyzeDataInputData");
    }
    // The file is cut at the start of its last whole numbered packet, which the join writes again.
    uint64_t cut = size;
    bool found = false;
    PACKET_INFO_EX packet{};
    while (AnalyzeDataGetPacketEx(m_hAnalyzer, &packet) == 0)
    {
        if (KxStream::IsNumberedType(packet.dwPacketType))
        {
            m_dwLastPacketNo = packet.dwPacketNo;
            cut = base + packet.u64Offset;
            found = true;
        }
    }
    if (!found)
    {
        cut = base == first ? first : size;
    }
    // Reopened for the join on the new stream's own data.
    AnalyzeDataOpenStreamEx(m_hAnalyzer, header);
    if (cut < size && ::ftruncate(m_hFile, off_t(cut)) != 0)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CStorageStreamEx::StartStorage]failed to cut the file at %llu",
                 static_cast<unsigned long long>(cut));
        cut = size;
    }
    OSAL_FileSeek(m_hFile, int64_t(cut), OSAL_SEEK_BEGIN, nullptr);
    m_uWritten = cut;
    return true;
}

int32_t CStorageStreamEx::InputData(const unsigned char* data, unsigned len)
{
    if (m_hAnalyzer == -1)
    {
        return WriteBlock(data, len);
    }
    if (m_hFile == OSAL_INVALID_FILE)
    {
        return -1;
    }
    if (AnalyzeDataInputData(m_hAnalyzer, data, len) == 0)
    {
        return 0;
    }
    PACKET_INFO_EX packet{};
    while (AnalyzeDataGetPacketEx(m_hAnalyzer, &packet) == 0)
    {
        if (!KxStream::IsNumberedType(packet.dwPacketType) || packet.dwPacketNo < m_dwLastPacketNo)
        {
            continue;
        }
        uint8_t* tail = nullptr;
        uint32_t tailLen = 0;
        if (AnalyzeDataGetTail(m_hAnalyzer, &tail, &tailLen) != 0)
        {
            // Copied out first: the analyser's buffer goes with its handle.
            std::vector<uint8_t> rest(tail, tail + tailLen);
            CloseAnalyzer();
            return WriteBlock(rest.data(), uint32_t(rest.size()));
        }
        break;
    }
    return 0;
}

bool CStorageStreamEx::StartStorageOver(const std::string& path)
{
    CloseAnalyzer();
    m_dwLastPacketNo = 0;
    return CStorageStream::StartStorageOver(path);
}

int32_t CStorageStreamEx::StopStorage(const std::string& finalPath)
{
    CloseAnalyzer();
    return CStorageStream::StopStorage(finalPath);
}
}  // namespace Kestrel
