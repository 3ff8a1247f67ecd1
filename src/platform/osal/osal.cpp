#include "osal.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {
thread_local int t_lastError = 0;

int Fail(int error)
{
    t_lastError = error;
    return -1;
}

int FailErrno()
{
    return Fail(errno);
}

pthread_mutex_t* NewPthreadMutex(int type)
{
    auto* mutex = new (std::nothrow) pthread_mutex_t;
    if (mutex == nullptr)
    {
        return nullptr;
    }
    pthread_mutexattr_t attr;
    pthread_mutexattr_init(&attr);
    pthread_mutexattr_settype(&attr, type == OSAL_MUTEX_RECURSIVE ? PTHREAD_MUTEX_RECURSIVE : PTHREAD_MUTEX_NORMAL);
    pthread_mutex_init(mutex, &attr);
    pthread_mutexattr_destroy(&attr);
    return mutex;
}

struct Semaphore
{
    std::mutex mutex;
    std::condition_variable posted;
    unsigned count = 0;
};

struct Thread
{
    pthread_t id;
};

struct ThreadPool
{
    std::mutex mutex;
    std::condition_variable jobReady;
    std::deque<std::pair<OSAL_POOL_ROUTINE, void*>> jobs;
    std::vector<pthread_t> threads;
    unsigned maxThreads = 1;
    unsigned idleThreads = 0;
    unsigned stackSize = 0;
    bool stopping = false;
};

bool StartPthread(pthread_t* id, void* (*routine)(void*), void* arg, unsigned stackSize)
{
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stackSize != 0)
    {
        size_t size = stackSize < PTHREAD_STACK_MIN ? PTHREAD_STACK_MIN : stackSize;
        pthread_attr_setstacksize(&attr, size);
    }
    int rc = pthread_create(id, &attr, routine, arg);
    pthread_attr_destroy(&attr);
    if (rc != 0)
    {
        t_lastError = rc;
        return false;
    }
    return true;
}

void* PoolWorker(void* arg)
{
    auto* pool = static_cast<ThreadPool*>(arg);
    std::unique_lock<std::mutex> lock(pool->mutex);
    for (;;)
    {
        ++pool->idleThreads;
        pool->jobReady.wait(lock, [pool] { return pool->stopping || !pool->jobs.empty(); });
        --pool->idleThreads;
        if (pool->jobs.empty())
        {
            return nullptr;  // stopping and drained
        }
        auto job = pool->jobs.front();
        pool->jobs.pop_front();
        lock.unlock();
        job.first(job.second);
        lock.lock();
    }
}

int OpenFlags(int flags)
{
    bool read = (flags & OSAL_FILE_READ) != 0;
    bool write = (flags & (OSAL_FILE_WRITE | OSAL_FILE_APPEND)) != 0;
    int result = read && write ? O_RDWR : (write ? O_WRONLY : O_RDONLY);
    if (flags & OSAL_FILE_CREATE)
    {
        result |= O_CREAT;
    }
    if (flags & OSAL_FILE_APPEND)
    {
        result |= O_APPEND;
    }
    if (flags & OSAL_FILE_TRUNCATE)
    {
        result |= O_TRUNC;
    }
    return result | O_CLOEXEC;
}

struct Dir
{
    DIR* dir;
    std::string path;
};

bool ReadFileText(const char* path, std::string* text)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        return false;
    }
    text->clear();
    char buffer[4096];
    for (;;)
    {
        ssize_t n = read(fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n < 0)
        {
            int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        if (n == 0)
        {
            break;
        }
        text->append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}
}  // namespace

int OSAL_Init()
{
    return 0;
}
int OSAL_Fini()
{
    return 0;
}
int OSAL_GetLastError()
{
    return t_lastError;
}

// ---- Mutexes -------------------------------------------------------------------------------------
OSAL_Mutex::OSAL_Mutex() : m_impl(NewPthreadMutex(OSAL_MUTEX_RECURSIVE)) {}
OSAL_Mutex::OSAL_Mutex(int type) : m_impl(NewPthreadMutex(type)) {}

OSAL_Mutex::~OSAL_Mutex()
{
    auto* mutex = static_cast<pthread_mutex_t*>(m_impl);
    pthread_mutex_destroy(mutex);
    delete mutex;
}

void OSAL_Mutex::Lock()
{
    pthread_mutex_lock(static_cast<pthread_mutex_t*>(m_impl));
}
void OSAL_Mutex::Unlock()
{
    pthread_mutex_unlock(static_cast<pthread_mutex_t*>(m_impl));
}
bool OSAL_Mutex::TryLock()
{
    return pthread_mutex_trylock(static_cast<pthread_mutex_t*>(m_impl)) == 0;
}

int OSAL_MutexCreate(OSAL_MUTEX_HANDLE* mutex, int type)
{
    if (mutex == nullptr)
    {
        return Fail(EINVAL);
    }
    *mutex = NewPthreadMutex(type);
    return *mutex != nullptr ? 0 : Fail(ENOMEM);
}

int OSAL_MutexLock(OSAL_MUTEX_HANDLE mutex)
{
    return mutex != nullptr && pthread_mutex_lock(static_cast<pthread_mutex_t*>(mutex)) == 0 ? 0 : Fail(EINVAL);
}

int OSAL_MutexUnlock(OSAL_MUTEX_HANDLE mutex)
{
    return mutex != nullptr && pthread_mutex_unlock(static_cast<pthread_mutex_t*>(mutex)) == 0 ? 0 : Fail(EINVAL);
}

int OSAL_MutexDestroy(OSAL_MUTEX_HANDLE mutex)
{
    if (mutex == nullptr)
    {
        return Fail(EINVAL);
    }
    auto* m = static_cast<pthread_mutex_t*>(mutex);
    pthread_mutex_destroy(m);
    delete m;
    return 0;
}

// ---- Semaphores ---------------------------------------------------------------------------------
int OSAL_SemCreate(OSAL_SEM_HANDLE* sem, unsigned initialCount)
{
    if (sem == nullptr)
    {
        return Fail(EINVAL);
    }
    auto* s = new (std::nothrow) Semaphore;
    if (s == nullptr)
    {
        return Fail(ENOMEM);
    }
    s->count = initialCount;
    *sem = s;
    return 0;
}

int OSAL_SemWait(OSAL_SEM_HANDLE sem)
{
    auto* s = static_cast<Semaphore*>(sem);
    if (s == nullptr)
    {
        return Fail(EINVAL);
    }
    std::unique_lock<std::mutex> lock(s->mutex);
    s->posted.wait(lock, [s] { return s->count > 0; });
    --s->count;
    return 0;
}

int OSAL_SemTimedWait(OSAL_SEM_HANDLE sem, unsigned milliseconds)
{
    auto* s = static_cast<Semaphore*>(sem);
    if (s == nullptr)
    {
        return Fail(EINVAL);
    }
    std::unique_lock<std::mutex> lock(s->mutex);
    if (!s->posted.wait_for(lock, std::chrono::milliseconds(milliseconds), [s] { return s->count > 0; }))
    {
        t_lastError = ETIMEDOUT;
        return 1;
    }
    --s->count;
    return 0;
}

int OSAL_SemPost(OSAL_SEM_HANDLE sem)
{
    auto* s = static_cast<Semaphore*>(sem);
    if (s == nullptr)
    {
        return Fail(EINVAL);
    }
    // Notified under the lock: a waiter may destroy the semaphore as soon as it wakes.
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->count;
    s->posted.notify_one();
    return 0;
}

int OSAL_SemDestroy(OSAL_SEM_HANDLE sem)
{
    if (sem == nullptr)
    {
        return Fail(EINVAL);
    }
    delete static_cast<Semaphore*>(sem);
    return 0;
}

// ---- Threads ------------------------------------------------------------------------------------
OSAL_THREAD_HANDLE OSAL_Thread_Create(OSAL_THREAD_ROUTINE routine, void* arg, unsigned stackSize, int, int, int)
{
    if (routine == nullptr)
    {
        Fail(EINVAL);
        return OSAL_INVALID_THREAD;
    }
    auto* thread = new (std::nothrow) Thread;
    if (thread == nullptr)
    {
        Fail(ENOMEM);
        return OSAL_INVALID_THREAD;
    }
    if (!StartPthread(&thread->id, routine, arg, stackSize))
    {
        delete thread;
        return OSAL_INVALID_THREAD;
    }
    return reinterpret_cast<OSAL_THREAD_HANDLE>(thread);
}

int OSAL_Thread_Wait(OSAL_THREAD_HANDLE handle)
{
    if (handle == OSAL_INVALID_THREAD || handle == 0)
    {
        return Fail(EINVAL);
    }
    auto* thread = reinterpret_cast<Thread*>(handle);
    if (pthread_equal(thread->id, pthread_self()))
    {
        return Fail(EDEADLK);
    }
    int rc = pthread_join(thread->id, nullptr);
    if (rc != 0)
    {
        return Fail(rc);
    }
    delete thread;
    return 0;
}

int OSAL_Thread_Detach(OSAL_THREAD_HANDLE handle)
{
    if (handle == OSAL_INVALID_THREAD || handle == 0)
    {
        return Fail(EINVAL);
    }
    auto* thread = reinterpret_cast<Thread*>(handle);
    int rc = pthread_detach(thread->id);
    if (rc != 0)
    {
        return Fail(rc);
    }
    delete thread;
    return 0;
}

void OSAL_Thread_Exit(void* result)
{
    pthread_exit(result);
}

unsigned long OSAL_Thread_GetSelfId()
{
    return static_cast<unsigned long>(syscall(SYS_gettid));
}

// ---- Thread pools -------------------------------------------------------------------------------
OSAL_THREADPOOL_HANDLE OSAL_ThreadPool_CreateEx(unsigned initThreads, unsigned maxThreads, unsigned stackSize)
{
    if (maxThreads == 0 || initThreads > maxThreads)
    {
        Fail(EINVAL);
        return nullptr;
    }
    auto* pool = new (std::nothrow) ThreadPool;
    if (pool == nullptr)
    {
        Fail(ENOMEM);
        return nullptr;
    }
    pool->maxThreads = maxThreads;
    pool->stackSize = stackSize;
    std::lock_guard<std::mutex> lock(pool->mutex);
    for (unsigned i = 0; i < initThreads; ++i)
    {
        pthread_t id;
        if (!StartPthread(&id, PoolWorker, pool, stackSize))
        {
            break;
        }
        pool->threads.push_back(id);
    }
    return pool;
}

int OSAL_ThreadPool_WorkEx(OSAL_THREADPOOL_HANDLE handle, OSAL_POOL_ROUTINE routine, void* arg, int)
{
    auto* pool = static_cast<ThreadPool*>(handle);
    if (pool == nullptr || routine == nullptr)
    {
        return Fail(EINVAL);
    }
    std::lock_guard<std::mutex> lock(pool->mutex);
    if (pool->stopping)
    {
        return Fail(ECANCELED);
    }
    pool->jobs.emplace_back(routine, arg);
    if (pool->idleThreads < pool->jobs.size() && pool->threads.size() < pool->maxThreads)
    {
        pthread_t id;
        if (StartPthread(&id, PoolWorker, pool, pool->stackSize))
        {
            pool->threads.push_back(id);
        }
    }
    if (pool->threads.empty())
    {
        pool->jobs.pop_back();
        return Fail(EAGAIN);
    }
    pool->jobReady.notify_one();
    return 0;
}

int OSAL_ThreadPool_Destroy(OSAL_THREADPOOL_HANDLE handle)
{
    auto* pool = static_cast<ThreadPool*>(handle);
    if (pool == nullptr)
    {
        return Fail(EINVAL);
    }
    std::vector<pthread_t> threads;
    {
        std::lock_guard<std::mutex> lock(pool->mutex);
        pool->stopping = true;
        threads = pool->threads;
    }
    pool->jobReady.notify_all();
    for (pthread_t id : threads)
    {
        pthread_join(id, nullptr);
    }
    delete pool;
    return 0;
}

// ---- Time ---------------------------------------------------------------------------------------
void OSAL_Sleep(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

uint32_t OSAL_GetTimeTick()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

// ---- Files --------------------------------------------------------------------------------------
OSAL_FILE_HANDLE OSAL_OpenFile(const char* path, int flags, int)
{
    if (path == nullptr || *path == '\0')
    {
        return Fail(EINVAL);
    }
    int fd = open(path, OpenFlags(flags), 0644);
    return fd >= 0 ? fd : FailErrno();
}

int OSAL_CloseFile(OSAL_FILE_HANDLE file)
{
    return close(file) == 0 ? 0 : FailErrno();
}

int OSAL_ReadFile(OSAL_FILE_HANDLE file, void* buffer, uint32_t length, uint32_t* read)
{
    uint32_t total = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (total < length)
    {
        ssize_t n = ::read(file, bytes + total, length - total);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            if (read != nullptr)
            {
                *read = total;
            }
            return FailErrno();
        }
        if (n == 0)
        {
            break;
        }
        total += static_cast<uint32_t>(n);
    }
    if (read != nullptr)
    {
        *read = total;
    }
    return 0;
}

int OSAL_WriteFile(OSAL_FILE_HANDLE file, const void* data, uint32_t length, uint32_t* written)
{
    uint32_t total = 0;
    const auto* bytes = static_cast<const char*>(data);
    while (total < length)
    {
        ssize_t n = ::write(file, bytes + total, length - total);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            if (written != nullptr)
            {
                *written = total;
            }
            return FailErrno();
        }
        total += static_cast<uint32_t>(n);
    }
    if (written != nullptr)
    {
        *written = total;
    }
    return 0;
}

int OSAL_FileSeek(OSAL_FILE_HANDLE file, int64_t offset, int origin, int64_t* newPosition)
{
    int whence = origin == OSAL_SEEK_END ? SEEK_END : (origin == OSAL_SEEK_CURRENT ? SEEK_CUR : SEEK_SET);
    off_t pos = lseek(file, static_cast<off_t>(offset), whence);
    if (pos < 0)
    {
        return FailErrno();
    }
    if (newPosition != nullptr)
    {
        *newPosition = static_cast<int64_t>(pos);
    }
    return 0;
}

int OSAL_FileStat(OSAL_FILE_HANDLE file, OSAL_FILE_STAT* stat)
{
    struct stat st;
    if (stat == nullptr)
    {
        return Fail(EINVAL);
    }
    if (fstat(file, &st) != 0)
    {
        return FailErrno();
    }
    stat->size = static_cast<int64_t>(st.st_size);
    stat->modifiedTime = static_cast<int64_t>(st.st_mtime);
    stat->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
    return 0;
}

int OSAL_DeleteFile(const char* path)
{
    return path != nullptr && unlink(path) == 0 ? 0 : FailErrno();
}

int OSAL_RenameFile(const char* from, const char* to)
{
    return from != nullptr && to != nullptr && rename(from, to) == 0 ? 0 : FailErrno();
}

int OSAL_CopyFile(const char* source, const char* target, int failIfExists)
{
    if (source == nullptr || target == nullptr)
    {
        return Fail(EINVAL);
    }
    int in = open(source, O_RDONLY | O_CLOEXEC);
    if (in < 0)
    {
        return FailErrno();
    }
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
    int out = open(target, flags, 0644);
    if (out < 0)
    {
        int error = errno;
        close(in);
        return Fail(error);
    }
    std::vector<char> buffer(1 << 16);
    int result = 0;
    for (;;)
    {
        ssize_t n = read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
        {
            continue;
        }
        if (n <= 0)
        {
            result = n == 0 ? 0 : FailErrno();
            break;
        }
        if (OSAL_WriteFile(out, buffer.data(), static_cast<uint32_t>(n), nullptr) != 0)
        {
            result = -1;
            break;
        }
    }
    close(in);
    if (close(out) != 0 && result == 0)
    {
        result = FailErrno();
    }
    return result;
}

int OSAL_AccessFile(const char* path, int mode)
{
    if (path == nullptr)
    {
        return Fail(EINVAL);
    }
    int amode = mode == OSAL_ACCESS_WRITE ? W_OK : F_OK;
    return access(path, amode) == 0 ? 0 : FailErrno();
}

int OSAL_MakeDir(const char* path)
{
    if (path == nullptr || *path == '\0')
    {
        return Fail(EINVAL);
    }
    if (mkdir(path, 0755) == 0)
    {
        return 0;
    }
    struct stat st;
    if (errno == EEXIST && stat(path, &st) == 0 && S_ISDIR(st.st_mode))
    {
        return 0;
    }
    return FailErrno();
}

int OSAL_RemoveDir(const char* path)
{
    return path != nullptr && rmdir(path) == 0 ? 0 : FailErrno();
}

// ---- Folders ------------------------------------------------------------------------------------
OSAL_DIR_HANDLE OSAL_OpenDir(const char* path)
{
    if (path == nullptr)
    {
        Fail(EINVAL);
        return nullptr;
    }
    DIR* dir = opendir(path);
    if (dir == nullptr)
    {
        FailErrno();
        return nullptr;
    }
    return new Dir{dir, path};
}

int OSAL_FindFileInDir(OSAL_DIR_HANDLE handle, OSAL_DIR_ENTRY* entry)
{
    auto* dir = static_cast<Dir*>(handle);
    if (dir == nullptr || entry == nullptr)
    {
        return Fail(EINVAL);
    }
    for (;;)
    {
        errno = 0;
        dirent* item = readdir(dir->dir);
        if (item == nullptr)
        {
            return Fail(errno != 0 ? errno : ENOENT);
        }
        if (std::strcmp(item->d_name, ".") == 0 || std::strcmp(item->d_name, "..") == 0)
        {
            continue;
        }
        std::snprintf(entry->name, sizeof(entry->name), "%s", item->d_name);
        unsigned char type = item->d_type;
        if (type == DT_UNKNOWN)
        {
            struct stat st;
            std::string full = dir->path + "/" + item->d_name;
            if (lstat(full.c_str(), &st) == 0)
            {
                type = S_ISLNK(st.st_mode)
                           ? DT_LNK
                           : (S_ISDIR(st.st_mode) ? DT_DIR : (S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN));
            }
        }
        entry->type = type == DT_DIR   ? OSAL_DIRENT_DIR
                      : type == DT_LNK ? OSAL_DIRENT_LINK
                      : type == DT_REG ? OSAL_DIRENT_FILE
                                       : OSAL_DIRENT_OTHER;
        return 0;
    }
}

int OSAL_CloseDir(OSAL_DIR_HANDLE handle)
{
    auto* dir = static_cast<Dir*>(handle);
    if (dir == nullptr)
    {
        return Fail(EINVAL);
    }
    closedir(dir->dir);
    delete dir;
    return 0;
}

// ---- Program ------------------------------------------------------------------------------------
int OSAL_GetCurExePath(char* buffer, unsigned size)
{
    if (buffer == nullptr || size == 0)
    {
        return Fail(EINVAL);
    }
    std::string path;
    char exe[4096];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (n <= 0)
    {
        return FailErrno();
    }
    exe[n] = '\0';
    path = exe;
    const char* override = std::getenv("KESTREL_PROGRAM_DIR");
    if (override != nullptr && *override != '\0')
    {
        std::string dir = override;
        while (dir.size() > 1 && dir.back() == '/')
        {
            dir.pop_back();
        }
        std::string::size_type slash = path.rfind('/');
        path = dir + "/" + (slash == std::string::npos ? path : path.substr(slash + 1));
    }
    if (path.size() + 1 > size)
    {
        return Fail(ENAMETOOLONG);
    }
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return 0;
}

void OSAL_OutputDebug(const char* format, ...)
{
    if (format == nullptr)
    {
        return;
    }
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

void OSAL_OutputDebugString(const char* text)
{
    if (text != nullptr)
    {
        std::fputs(text, stderr);
    }
}

// ---- System figures -----------------------------------------------------------------------------
int OSAL_GetCPUNumber()
{
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

int OSAL_GetCPUPerformance(OSAL_CPU_PERFORMANCE* records, int* length)
{
    if (records == nullptr || length == nullptr || *length < 0)
    {
        return Fail(EINVAL);
    }
    std::string text;
    if (!ReadFileText("/proc/stat", &text))
    {
        return FailErrno();
    }
    int capacity = *length / static_cast<int>(sizeof(OSAL_CPU_PERFORMANCE));
    int count = 0;
    size_t pos = 0;
    while (pos < text.size() && count < capacity)
    {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
        {
            end = text.size();
        }
        std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.compare(0, 3, "cpu") != 0 || line.size() < 4 || line[3] < '0' || line[3] > '9')
        {
            continue;
        }
        unsigned long long v[8] = {0};
        std::sscanf(line.c_str() + 3, "%*d %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4],
                    &v[5], &v[6], &v[7]);
        OSAL_CPU_PERFORMANCE& r = records[count++];
        std::memset(&r, 0, sizeof(r));
        r.idleTime = v[3] + v[4];
        r.userTime = v[0] + v[1];
        r.systemTime = v[2];
        r.interruptTime = v[5] + v[6] + v[7];
        r.waitTime = v[3] + v[4];
    }
    *length = count * static_cast<int>(sizeof(OSAL_CPU_PERFORMANCE));
    return count > 0 ? 0 : Fail(ENOENT);
}

int OSAL_GetAdapterInfo(OSAL_ADAPTER_INFO** list)
{
    if (list == nullptr)
    {
        return Fail(EINVAL);
    }
    *list = nullptr;
    struct if_nameindex* names = if_nameindex();
    if (names == nullptr)
    {
        return FailErrno();
    }
    OSAL_ADAPTER_INFO** tail = list;
    for (struct if_nameindex* p = names; p->if_index != 0 && p->if_name != nullptr; ++p)
    {
        auto* info = new OSAL_ADAPTER_INFO{};
        info->adapterIndex = p->if_index;
        std::snprintf(info->name, sizeof(info->name), "%s", p->if_name);
        *tail = info;
        tail = &info->next;
    }
    if_freenameindex(names);
    return 0;
}

void OSAL_FreeAdapterInfo(OSAL_ADAPTER_INFO* list)
{
    while (list != nullptr)
    {
        OSAL_ADAPTER_INFO* next = list->next;
        delete list;
        list = next;
    }
}

int OSAL_GetNetWorkFlowData(OSAL_NETWORK_FLOW* record)
{
    if (record == nullptr)
    {
        return Fail(EINVAL);
    }
    char name[IF_NAMESIZE + 1] = {0};
    if (if_indextoname(record->adapterIndex, name) == nullptr)
    {
        return FailErrno();
    }
    std::string base = std::string("/sys/class/net/") + name;
    std::string text;
    if (!ReadFileText((base + "/statistics/rx_bytes").c_str(), &text))
    {
        return FailErrno();
    }
    unsigned long long rx = std::strtoull(text.c_str(), nullptr, 10);
    if (!ReadFileText((base + "/statistics/tx_bytes").c_str(), &text))
    {
        return FailErrno();
    }
    unsigned long long tx = std::strtoull(text.c_str(), nullptr, 10);
    // The speed file is missing or unreadable for virtual adapters; the speed is then unknown (0).
    unsigned long long bits = 0;
    if (ReadFileText((base + "/speed").c_str(), &text))
    {
        long long mbits = std::strtoll(text.c_str(), nullptr, 10);
        if (mbits > 0)
        {
            bits = static_cast<unsigned long long>(mbits) * 1000000ull;
        }
    }
    std::snprintf(record->name, sizeof(record->name), "%s", name);
    record->linkSpeed = bits > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(bits);
    record->receivedBytes = static_cast<uint32_t>(rx);
    record->sentBytes = static_cast<uint32_t>(tx);
    return 0;
}

// ---- Addresses ----------------------------------------------------------------------------------
int OSAL_GetAddressInfo(const char* host, int, int, OSAL_ADDRESS_INFO** list)
{
    if (host == nullptr || list == nullptr)
    {
        return Fail(EINVAL);
    }
    *list = nullptr;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    int rc = getaddrinfo(host, nullptr, &hints, &result);
    if (rc != 0)
    {
        return Fail(rc == EAI_SYSTEM ? errno : EHOSTUNREACH);
    }
    OSAL_ADDRESS_INFO** tail = list;
    for (addrinfo* p = result; p != nullptr; p = p->ai_next)
    {
        auto* info = new OSAL_ADDRESS_INFO{};
        if (p->ai_family == AF_INET)
        {
            info->family = OSAL_AF_INET;
            std::memcpy(info->address, &reinterpret_cast<sockaddr_in*>(p->ai_addr)->sin_addr, 4);
        }
        else if (p->ai_family == AF_INET6)
        {
            info->family = OSAL_AF_INET6;
            std::memcpy(info->address, &reinterpret_cast<sockaddr_in6*>(p->ai_addr)->sin6_addr, 16);
        }
        else
        {
            info->family = p->ai_family;
        }
        *tail = info;
        tail = &info->next;
    }
    freeaddrinfo(result);
    return 0;
}

void OSAL_FreeAddressInfo(OSAL_ADDRESS_INFO* list)
{
    while (list != nullptr)
    {
        OSAL_ADDRESS_INFO* next = list->next;
        delete list;
        list = next;
    }
}

int OSAL_InetPton(int family, const char* text, void* out)
{
    if (text == nullptr || out == nullptr)
    {
        return 0;
    }
    int af = family == OSAL_AF_INET6 ? AF_INET6 : AF_INET;
    return inet_pton(af, text, out) == 1 ? 1 : 0;
}
