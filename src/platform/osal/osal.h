#pragma once
// Portable runtime: locks, threads, semaphores, thread pools, time, files, folders and
// system figures, on the C++ standard library and POSIX.
//
// Threads: every function may be called from any thread. A handle is used by one thread at a
// time unless stated otherwise (mutexes, semaphores and pools are meant to be shared).

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#define OSAL_OK 0
#define OSAL_FAIL (-1)

// ---- Initialisation ---------------------------------------------------------------------------
int OSAL_Init();
int OSAL_Fini();

// errno-style number of the calling thread's last failed call.
int OSAL_GetLastError();

// ---- Mutexes -------------------------------------------------------------------------------------
#define OSAL_MUTEX_NORMAL 0     // may not be locked again by its owner
#define OSAL_MUTEX_RECURSIVE 1  // its owner may lock it again; unlocked as often

class OSAL_Mutex
{
public:
    OSAL_Mutex();  // re-entrant
    explicit OSAL_Mutex(int type);
    ~OSAL_Mutex();
    OSAL_Mutex(const OSAL_Mutex&) = delete;
    OSAL_Mutex& operator=(const OSAL_Mutex&) = delete;

    void Lock();
    void Unlock();
    bool TryLock();

private:
    void* m_impl;
};

// Scoped lock of an OSAL_Mutex.
class OSAL_MutexGuard
{
public:
    explicit OSAL_MutexGuard(OSAL_Mutex& mutex) : m_mutex(mutex) { m_mutex.Lock(); }
    ~OSAL_MutexGuard() { m_mutex.Unlock(); }
    OSAL_MutexGuard(const OSAL_MutexGuard&) = delete;
    OSAL_MutexGuard& operator=(const OSAL_MutexGuard&) = delete;

private:
    OSAL_Mutex& m_mutex;
};

typedef void* OSAL_MUTEX_HANDLE;
int OSAL_MutexCreate(OSAL_MUTEX_HANDLE* mutex, int type);  // 0, or -1
int OSAL_MutexLock(OSAL_MUTEX_HANDLE mutex);
int OSAL_MutexUnlock(OSAL_MUTEX_HANDLE mutex);
int OSAL_MutexDestroy(OSAL_MUTEX_HANDLE mutex);

// ---- Semaphores --------------------------------------------------------------------------------
typedef void* OSAL_SEM_HANDLE;
int OSAL_SemCreate(OSAL_SEM_HANDLE* sem, unsigned initialCount);  // 0, or -1
int OSAL_SemWait(OSAL_SEM_HANDLE sem);
// 0 when the semaphore was posted within the time, non-zero when the time ran out.
int OSAL_SemTimedWait(OSAL_SEM_HANDLE sem, unsigned milliseconds);
int OSAL_SemPost(OSAL_SEM_HANDLE sem);
int OSAL_SemDestroy(OSAL_SEM_HANDLE sem);

// ---- Threads -----------------------------------------------------------------------------------
typedef intptr_t OSAL_THREAD_HANDLE;
#define OSAL_INVALID_THREAD ((OSAL_THREAD_HANDLE)-1)
typedef void* (*OSAL_THREAD_ROUTINE)(void*);

// A joinable thread; OSAL_INVALID_THREAD (-1) on failure. stackSize 0 takes the default.
// The last three arguments are reserved and must be 0.
OSAL_THREAD_HANDLE OSAL_Thread_Create(OSAL_THREAD_ROUTINE routine, void* arg, unsigned stackSize, int reserved1,
                                      int reserved2, int reserved3);
// Joins the thread and releases the handle; -1 on failure (invalid handle, joining oneself).
int OSAL_Thread_Wait(OSAL_THREAD_HANDLE thread);
// Lets the thread release itself when it ends and releases the handle, which must not be used
// again; the thread itself may call it. -1 on failure (invalid handle).
int OSAL_Thread_Detach(OSAL_THREAD_HANDLE thread);
[[noreturn]] void OSAL_Thread_Exit(void* result);
// The kernel's id of the calling thread (never 0).
unsigned long OSAL_Thread_GetSelfId();

// ---- Thread pools ------------------------------------------------------------------------------
typedef void* OSAL_THREADPOOL_HANDLE;
typedef int (*OSAL_POOL_ROUTINE)(void*);

// A pool that starts with initThreads threads and grows to maxThreads while jobs wait; 0 on failure.
OSAL_THREADPOOL_HANDLE OSAL_ThreadPool_CreateEx(unsigned initThreads, unsigned maxThreads, unsigned stackSize);
// Queues a job; 0, or -1 when the pool is being destroyed. The flag is reserved (pass 1).
int OSAL_ThreadPool_WorkEx(OSAL_THREADPOOL_HANDLE pool, OSAL_POOL_ROUTINE routine, void* arg, int flag);
// Runs every job still queued, then ends and joins the pool's threads; no job runs after it returns.
int OSAL_ThreadPool_Destroy(OSAL_THREADPOOL_HANDLE pool);

// ---- Time --------------------------------------------------------------------------------------
void OSAL_Sleep(unsigned milliseconds);
// Milliseconds of the monotonic clock, wrapping at 2^32.
uint32_t OSAL_GetTimeTick();

// ---- Files -------------------------------------------------------------------------------------
#define OSAL_FILE_READ 0x01
#define OSAL_FILE_WRITE 0x02
#define OSAL_FILE_CREATE 0x04
#define OSAL_FILE_APPEND 0x08
#define OSAL_FILE_TRUNCATE 0x10
// Flags in use: 22 (write, create, empty), 15 (read and write, create, append), 1 (read).
#define OSAL_FILE_ATTR_READ 4096
#define OSAL_FILE_ATTR_WRITE 8192

#define OSAL_SEEK_BEGIN 0
#define OSAL_SEEK_CURRENT 1
#define OSAL_SEEK_END 2

typedef int OSAL_FILE_HANDLE;
#define OSAL_INVALID_FILE (-1)

struct OSAL_FILE_STAT
{
    int64_t size;          // bytes
    int64_t modifiedTime;  // seconds since the epoch
    uint32_t isDirectory;  // 1 for a folder
};

OSAL_FILE_HANDLE OSAL_OpenFile(const char* path, int flags, int attributes);  // -1 on failure
int OSAL_CloseFile(OSAL_FILE_HANDLE file);
int OSAL_ReadFile(OSAL_FILE_HANDLE file, void* buffer, uint32_t length, uint32_t* read);
int OSAL_WriteFile(OSAL_FILE_HANDLE file, const void* data, uint32_t length, uint32_t* written);
int OSAL_FileSeek(OSAL_FILE_HANDLE file, int64_t offset, int origin, int64_t* newPosition);
int OSAL_FileStat(OSAL_FILE_HANDLE file, OSAL_FILE_STAT* stat);

int OSAL_DeleteFile(const char* path);                                        // 0 on success
int OSAL_RenameFile(const char* from, const char* to);                        // 0 on success
int OSAL_CopyFile(const char* source, const char* target, int failIfExists);  // 0, or -1
#define OSAL_ACCESS_EXISTS 0
#define OSAL_ACCESS_WRITE 2
int OSAL_AccessFile(const char* path, int mode);  // 0, or -1 when not
int OSAL_MakeDir(const char* path);               // creates the last level; 0 also when it exists
int OSAL_RemoveDir(const char* path);             // an empty folder; 0 on success

// ---- Folders -----------------------------------------------------------------------------------
typedef void* OSAL_DIR_HANDLE;
#define OSAL_DIRENT_FILE 0
#define OSAL_DIRENT_DIR 1
#define OSAL_DIRENT_LINK 2  // a symbolic link, not followed
#define OSAL_DIRENT_OTHER 3

struct OSAL_DIR_ENTRY
{
    char name[256];
    int type;  // OSAL_DIRENT_*
};

// Null for a plain file or a missing folder.
OSAL_DIR_HANDLE OSAL_OpenDir(const char* path);
// 0 while an entry is returned ("." and ".." are skipped), -1 at the end.
int OSAL_FindFileInDir(OSAL_DIR_HANDLE dir, OSAL_DIR_ENTRY* entry);
int OSAL_CloseDir(OSAL_DIR_HANDLE dir);

// ---- Program -----------------------------------------------------------------------------------
// The executable's full path; -1 when it does not fit the buffer (nothing is cut) or cannot be read.
// When KESTREL_PROGRAM_DIR is set, the program folder is that folder (tests give each run its own).
int OSAL_GetCurExePath(char* buffer, unsigned size);

// Debug output (standard error).
void OSAL_OutputDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void OSAL_OutputDebugString(const char* text);

// ---- System figures ----------------------------------------------------------------------------
// Processor record, 56 bytes: idle time, then four counters whose sum is the total time.
struct OSAL_CPU_PERFORMANCE
{
    uint64_t idleTime;       // byte 0: idle and I/O wait
    uint64_t userTime;       // byte 8: user and nice
    uint64_t systemTime;     // byte 16
    uint64_t interruptTime;  // byte 24: irq, softirq and steal
    uint64_t waitTime;       // byte 32: idle and I/O wait again, so the four sum to the total
    uint8_t reserved[16];
};
static_assert(sizeof(OSAL_CPU_PERFORMANCE) == 56, "processor record is 56 bytes");

int OSAL_GetCPUNumber();
// Fills one record per processor; *length is the buffer size in bytes in, the bytes written out.
int OSAL_GetCPUPerformance(OSAL_CPU_PERFORMANCE* records, int* length);

// Network record, 300 bytes.
struct OSAL_NETWORK_FLOW
{
    char name[260];          // byte 0
    uint32_t adapterIndex;   // byte 260, set by the caller
    uint32_t linkSpeed;      // byte 264, bits per second (0 when unknown)
    uint32_t receivedBytes;  // byte 268
    uint32_t reserved1;      // byte 272
    uint32_t sentBytes;      // byte 276
    uint8_t reserved2[20];
};
static_assert(sizeof(OSAL_NETWORK_FLOW) == 300, "network record is 300 bytes");

struct OSAL_ADAPTER_INFO
{
    uint32_t adapterIndex;
    char name[64];
    OSAL_ADAPTER_INFO* next;
};

int OSAL_GetAdapterInfo(OSAL_ADAPTER_INFO** list);  // 0 and a list (may be null when there is none)
void OSAL_FreeAdapterInfo(OSAL_ADAPTER_INFO* list);
int OSAL_GetNetWorkFlowData(OSAL_NETWORK_FLOW* record);  // by record->adapterIndex

// ---- Addresses ---------------------------------------------------------------------------------
#define OSAL_AF_INET 2
#define OSAL_AF_INET6 10

struct OSAL_ADDRESS_INFO
{
    int family;           // OSAL_AF_INET or OSAL_AF_INET6
    uint8_t address[16];  // 4 or 16 bytes in network order
    OSAL_ADDRESS_INFO* next;
};

int OSAL_GetAddressInfo(const char* host, int reserved1, int reserved2, OSAL_ADDRESS_INFO** list);
void OSAL_FreeAddressInfo(OSAL_ADDRESS_INFO* list);
// 1 when text is a literal address of the family (writes it to out in network order), 0 otherwise.
int OSAL_InetPton(int family, const char* text, void* out);
