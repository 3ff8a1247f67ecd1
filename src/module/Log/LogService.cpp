#include "LogService.h"

#include <chrono>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>

namespace {
const char* const LEVEL_TEXT[] = {"DISABLE", "ERR", "DBG", "INF"};

const char* LevelText(int level)
{
    return level >= 0 && level < static_cast<int>(sizeof(LEVEL_TEXT) / sizeof(LEVEL_TEXT[0])) ? LEVEL_TEXT[level] : "";
}

constexpr unsigned kWriterStack = 0x20000;
constexpr unsigned kInitialQueue = 4096;
constexpr unsigned kWrapCount = 100;

// Scoped lock of a function-form runtime mutex.
class QueueGuard
{
public:
    explicit QueueGuard(OSAL_MUTEX_HANDLE mutex) : m_mutex(mutex) { OSAL_MutexLock(m_mutex); }
    ~QueueGuard() { OSAL_MutexUnlock(m_mutex); }
    QueueGuard(const QueueGuard&) = delete;
    QueueGuard& operator=(const QueueGuard&) = delete;

private:
    OSAL_MUTEX_HANDLE m_mutex;
};
}  // namespace

LogService::LogService()
{
    OSAL_MutexCreate(&m_hQueueLock, OSAL_MUTEX_NORMAL);
}

LogService::~LogService()
{
    ServiceStop(true);
    {
        OSAL_MutexGuard lock(m_fileLock);
        CloseFile();
    }
    delete[] m_pRing;
    m_pRing = nullptr;
    if (m_hQueueLock != nullptr)
    {
        OSAL_MutexDestroy(m_hQueueLock);
        m_hQueueLock = nullptr;
    }
}

std::string LogService::DefaultFolder() const
{
    return "/home/sdklog/";
}

// ---- Start and stop ----------------------------------------------------------------------------
int LogService::ServiceStart()
{
    OSAL_MutexGuard service(m_serviceLock);
    if (m_bStarted)
    {
        return 0;
    }
    if (m_bStoppedMark || m_hQueueLock == nullptr)
    {
        return m_hQueueLock == nullptr ? -1 : -2;
    }
    {
        QueueGuard queue(m_hQueueLock);
        if (m_pRing == nullptr)
        {
            m_pRing = new (std::nothrow) char[kRingSize];
            if (m_pRing == nullptr)
            {
                return -1;
            }
        }
        m_nWritePos = 0;
        m_nFreeBytes = kRingSize;
        ClearQueue();
    }
    m_bWriterStop = false;
    m_bWriterDiscard = false;
    m_hWriter = OSAL_Thread_Create(&LogService::WriteLogProc, this, kWriterStack, 0, 0, 0);
    if (m_hWriter == OSAL_INVALID_THREAD)
    {
        return -1;
    }
    QueueGuard queue(m_hQueueLock);
    m_bStarted = true;
    return 0;
}

int LogService::ServiceStop(bool wait)
{
    OSAL_MutexGuard service(m_serviceLock);
    if (!m_bStarted)
    {
        return 0;
    }
    {
        // From here on PushData refuses, so the ring only shrinks until it goes.
        QueueGuard queue(m_hQueueLock);
        m_bStarted = false;
        m_bWriterDiscard = !wait;
        m_bWriterStop = true;
    }
    WakeWriter(false);
    // The writer is always joined: it reads the ring, which is freed below.
    OSAL_Thread_Wait(m_hWriter);
    m_hWriter = OSAL_INVALID_THREAD;
    {
        OSAL_MutexGuard file(m_fileLock);
        if (m_bFileTarget)
        {
            StopWriteFile();
            m_bWrap = true;
        }
    }
    char* ring = nullptr;
    {
        QueueGuard queue(m_hQueueLock);
        ClearQueue();
        m_bInFlight = false;
        m_nWritePos = 0;
        m_nFreeBytes = kRingSize;
        ring = m_pRing;
        m_pRing = nullptr;
    }
    delete[] ring;
    return 0;
}

// ---- Queue -------------------------------------------------------------------------------------
bool LogService::QueuePush(const Entry& entry)
{
    if (m_queueCount == m_queue.size())
    {
        std::vector<Entry> grown;
        try
        {
            grown.resize(m_queue.empty() ? kInitialQueue : m_queue.size() * 2);
        }
        catch (const std::bad_alloc&)
        {
            return false;
        }
        for (size_t i = 0; i < m_queueCount; ++i)
        {
            grown[i] = m_queue[(m_queueHead + i) % m_queue.size()];
        }
        m_queue.swap(grown);
        m_queueHead = 0;
    }
    m_queue[(m_queueHead + m_queueCount) % m_queue.size()] = entry;
    ++m_queueCount;
    return true;
}

void LogService::ClearQueue()
{
    m_queueHead = 0;
    m_queueCount = 0;
}

bool LogService::FindPlace(uint32_t length, uint32_t* position) const
{
    // Held bytes run from the oldest held line (the one being written, else the oldest queued) to
    // the write position, possibly across the end of the ring.
    bool held = m_bInFlight || m_queueCount > 0;
    if (!held)
    {
        *position = 0;
        return length <= kRingSize;
    }
    uint32_t oldest = m_bInFlight ? m_inFlight.position : m_queue[m_queueHead].position;
    if (m_nWritePos > oldest)
    {
        if (length <= kRingSize - m_nWritePos)
        {
            *position = m_nWritePos;
            return true;
        }
        if (length <= oldest)
        {
            *position = 0;
            return true;
        }
        return false;
    }
    // Wrapped: the free gap lies between the write position and the oldest held line.
    if (m_nWritePos < oldest && length <= oldest - m_nWritePos)
    {
        *position = m_nWritePos;
        return true;
    }
    return false;
}

int LogService::PushData(const char* text, unsigned length)
{
    if (text == nullptr || length == 0)
    {
        return -6;
    }
    {
        QueueGuard queue(m_hQueueLock);
        if (!m_bStarted || m_pRing == nullptr)
        {
            return -2;
        }
        if (m_nFreeBytes < length)
        {
            return -4;
        }
        uint32_t position = 0;
        if (!FindPlace(length, &position))
        {
            return -4;
        }
        if (!QueuePush(Entry{position, length}))
        {
            return -4;
        }
        std::memcpy(m_pRing + position, text, length);
        m_pRing[position + length - 1] = '\0';
        m_nWritePos = position + length;
        m_nFreeBytes -= length;
    }
    WakeWriter(true);
    return 0;
}

void LogService::WakeWriter(bool pushed)
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        if (pushed)
        {
            ++m_nPushes;
        }
    }
    m_wakeCv.notify_all();
}

// ---- Writer ------------------------------------------------------------------------------------
void* LogService::WriteLogProc(void* arg)
{
    auto* self = static_cast<LogService*>(arg);
    for (;;)
    {
        Entry entry{0, 0};
        const char* line = nullptr;
        uint64_t pushes = 0;
        {
            std::lock_guard<std::mutex> lock(self->m_wakeMutex);
            pushes = self->m_nPushes;  // read before the queue: a line queued after it wakes the wait below
        }
        {
            QueueGuard queue(self->m_hQueueLock);
            if (self->m_bWriterDiscard)
            {
                break;
            }
            if (self->m_queueCount > 0)
            {
                entry = self->m_queue[self->m_queueHead];
                self->m_queueHead = (self->m_queueHead + 1) % self->m_queue.size();
                --self->m_queueCount;
                self->m_inFlight = entry;
                self->m_bInFlight = true;
                line = self->m_pRing + entry.position;
            }
            else if (self->m_bWriterStop)
            {
                break;
            }
        }
        if (line == nullptr)
        {
            // Until a new line or a stop; the bound only guards against a missed wake.
            std::unique_lock<std::mutex> lock(self->m_wakeMutex);
            self->m_wakeCv.wait_for(lock, std::chrono::milliseconds(200), [&] {
                return self->m_nPushes != pushes || self->m_bWriterStop.load() || self->m_bWriterDiscard.load();
            });
            continue;
        }
        if (self->m_bStdoutTarget)
        {
            std::fputs(line, stdout);
            std::fflush(stdout);
        }
        if (self->m_bDebugTarget)
        {
            OSAL_OutputDebugString(line);
        }
        if (self->m_bFileTarget)
        {
            self->InputDataToFile(line, entry.length - 1);
        }
        QueueGuard queue(self->m_hQueueLock);
        self->m_nFreeBytes += entry.length;
        self->m_bInFlight = false;
    }
    return nullptr;
}

// ---- Files -------------------------------------------------------------------------------------
std::string LogService::FileName(unsigned index, bool working) const
{
    return m_strFolder + "ClientLog_" + std::to_string(index + 1) + (working ? "_W" : "") + ".log";
}

void LogService::CloseFile()
{
    if (m_hFile != OSAL_INVALID_FILE)
    {
        OSAL_CloseFile(m_hFile);
        m_hFile = OSAL_INVALID_FILE;
    }
}

void LogService::RotateFile(bool replace)
{
    CloseFile();
    const std::string working = FileName(m_nFileIndex, true);
    const std::string finished = FileName(m_nFileIndex, false);
    if (replace)
    {
        OSAL_RenameFile(working.c_str(), finished.c_str());
    }
    else if (::link(working.c_str(), finished.c_str()) == 0)
    {
        // Finished without replacing: a finished file of that number stays, and so does this one.
        ::unlink(working.c_str());
    }
    m_nFileIndex = m_bWrap ? (m_nFileIndex + 1) % kWrapCount : m_nFileIndex + 1;
}

bool LogService::OpenFile(bool replace)
{
    if (replace)
    {
        OSAL_DeleteFile(FileName(m_nFileIndex, false).c_str());
    }
    std::string working = FileName(m_nFileIndex, true);
    // Appending keeps what an earlier run left in the working file.
    m_hFile = OSAL_OpenFile(working.c_str(), OSAL_FILE_READ | OSAL_FILE_WRITE | OSAL_FILE_CREATE | OSAL_FILE_APPEND,
                            OSAL_FILE_ATTR_WRITE);
    if (m_hFile == OSAL_INVALID_FILE)
    {
        OSAL_OutputDebug("LogService OpenFile[%s] failed", working.c_str());
        return false;
    }
    return true;
}

int LogService::InputDataToFile(const char* text, unsigned length)
{
    OSAL_MutexGuard file(m_fileLock);
    if (!m_bFileTarget || text == nullptr)
    {
        return 0;
    }
    int64_t size = 0;
    if (m_hFile != OSAL_INVALID_FILE)
    {
        if (OSAL_FileSeek(m_hFile, 0, OSAL_SEEK_END, &size) == 0 &&
            size + static_cast<int64_t>(length) > static_cast<int64_t>(m_nMaxFileSize))
        {
            RotateFile(true);
            m_bOwnRotation = true;
        }
    }
    if (m_hFile == OSAL_INVALID_FILE)
    {
        // Only after finishing a file of its own does this run replace finished files; the first
        // file of a folder keeps what earlier runs, or another process, left there.
        const bool own = m_bOwnRotation;
        m_bOwnRotation = false;
        if (!OpenFile(own))
        {
            return kErrorFolderUnusable;
        }
        // A working file left by an earlier run that has no room is finished first.
        if (OSAL_FileSeek(m_hFile, 0, OSAL_SEEK_END, &size) == 0 && size > 0 &&
            size + static_cast<int64_t>(length) > static_cast<int64_t>(m_nMaxFileSize))
        {
            RotateFile(own);
            if (!OpenFile(own))
            {
                return kErrorFolderUnusable;
            }
        }
    }
    uint32_t written = 0;
    OSAL_WriteFile(m_hFile, text, length, &written);
    return 0;
}

int LogService::StartWriteFile(const char* folder, unsigned size)
{
    std::string path;
    if (folder != nullptr && *folder != '\0')
    {
        if (std::strlen(folder) > kMaxFolderLength)
        {
            return -6;
        }
        path = folder;
        for (char& c : path)
        {
            if (c == '\\')
            {
                c = '/';
            }
        }
        if (path.back() != '/')
        {
            path += '/';
        }
    }
    else
    {
        path = DefaultFolder();
    }
    // A folder that cannot be made, or taken, would lose every line: refused, nothing changes.
    // Lines may name users and devices: a new folder is the owner's only.
    ::mkdir(path.c_str(), S_IRWXU);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || ::access(path.c_str(), W_OK | X_OK) != 0)
    {
        return kErrorFolderUnusable;
    }
    // A file still open belongs to the previous folder; it keeps its working name.
    CloseFile();
    m_bOwnRotation = false;
    m_strFolder = path;
    m_nMaxFileSize = size != 0 ? size : kDefaultFileSize;
    m_bFileTarget = true;
    return 0;
}

void LogService::StopWriteFile()
{
    m_bFileTarget = false;
    CloseFile();
    m_nMaxFileSize = 0;
    m_strFolder.clear();
}

int LogService::SwitchFileService(bool on, const char* folder, unsigned size, bool wrap)
{
    OSAL_MutexGuard file(m_fileLock);
    if (on)
    {
        int result = StartWriteFile(folder, size);
        if (result == 0)
        {
            m_bWrap = wrap;
        }
        return result;
    }
    StopWriteFile();
    m_bWrap = true;
    return 0;
}

std::string LogService::Folder()
{
    OSAL_MutexGuard file(m_fileLock);
    return m_strFolder;
}

unsigned LogService::MaxFileSize()
{
    OSAL_MutexGuard file(m_fileLock);
    return m_nMaxFileSize;
}

unsigned LogService::FileIndex()
{
    OSAL_MutexGuard file(m_fileLock);
    return m_nFileIndex;
}

bool LogService::Wrap()
{
    OSAL_MutexGuard file(m_fileLock);
    return m_bWrap;
}

// ---- Free functions ----------------------------------------------------------------------------
LogService* GetLogService()
{
    static LogService globalLog;
    return &globalLog;
}

int StartLogService()
{
    GetLogService()->m_bStoppedMark = false;
    return 0;
}

int StopLogService(bool mark)
{
    LogService* service = GetLogService();
    service->m_bStoppedMark = mark;
    return service->ServiceStop(true);
}

int EnableTarget(int target, const char* folder, unsigned size, unsigned wrap)
{
    LogService* service = GetLogService();
    switch (target)
    {
        case LOG_TARGET_STDOUT:
            service->m_bStdoutTarget = true;
            return 0;
        case LOG_TARGET_DEBUG:
            service->m_bDebugTarget = true;
            return 0;
        case LOG_TARGET_FILE:
            return service->SwitchFileService(true, folder, size, wrap != 0);
        default:
            return -6;
    }
}

int DisableTarget(int target)
{
    LogService* service = GetLogService();
    if (target < LOG_TARGET_STDOUT || target > LOG_TARGET_FILE)
    {
        return -6;
    }
    // The last target first takes every line still queued.
    bool others = (target != LOG_TARGET_STDOUT && service->m_bStdoutTarget) ||
                  (target != LOG_TARGET_DEBUG && service->m_bDebugTarget) ||
                  (target != LOG_TARGET_FILE && service->m_bFileTarget);
    if (!others)
    {
        service->ServiceStop(true);
    }
    switch (target)
    {
        case LOG_TARGET_STDOUT:
            service->m_bStdoutTarget = false;
            break;
        case LOG_TARGET_DEBUG:
            service->m_bDebugTarget = false;
            break;
        case LOG_TARGET_FILE:
        {
            OSAL_MutexGuard file(service->m_fileLock);
            if (service->m_bFileTarget)
            {
                service->StopWriteFile();
                service->m_bWrap = true;
            }
            break;
        }
        default:
            return -6;
    }
    if (!service->m_bStdoutTarget && !service->m_bDebugTarget && !service->m_bFileTarget)
    {
        service->ServiceStop(true);
    }
    return 0;
}

int AdjustLogLevel(int level)
{
    GetLogService()->m_nLevel = level;
    return 0;
}

int FormatTimeAndName(char* buffer, unsigned size, int level, const char*, int)
{
    if (buffer == nullptr || size == 0)
    {
        return 0;
    }
    struct timeval now;
    gettimeofday(&now, nullptr);
    struct tm local;
    time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    int n = std::snprintf(buffer, size, "[%04u-%02u-%02u %02u:%02u:%02u.%03u][%s] ",
                          static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                          static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec),
                          static_cast<unsigned>(now.tv_usec / 1000), LevelText(level));
    if (n < 0)
    {
        buffer[0] = '\0';
        return 0;
    }
    return static_cast<unsigned>(n) < size ? n : static_cast<int>(size - 1);
}

int WriteLog(int level, const char* file, int line, const char* format, ...)
{
    if (file == nullptr || format == nullptr)
    {
        return -6;
    }
    LogService* service = GetLogService();
    if (level > service->m_nLevel)
    {
        return -3;
    }
    if (!service->m_bStdoutTarget && !service->m_bDebugTarget && !service->m_bFileTarget)
    {
        return -5;
    }
    if (!service->m_bStarted)
    {
        int started = service->ServiceStart();
        if (started != 0)
        {
            return started;
        }
    }
    char buffer[LogService::kLineSize];
    unsigned header = static_cast<unsigned>(FormatTimeAndName(buffer, sizeof(buffer), level, file, line));
    // Header, text and CR LF with the terminating zero fit the buffer.
    unsigned room = LogService::kLineSize - header - 3;
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer + header, room + 1, format, args);
    va_end(args);
    if (n < 0)
    {
        return -7;
    }
    unsigned text = static_cast<unsigned>(n) < room ? static_cast<unsigned>(n) : room;
    unsigned end = header + text;
    buffer[end] = '\r';
    buffer[end + 1] = '\n';
    buffer[end + 2] = '\0';
    return service->PushData(buffer, end + 3);
}
