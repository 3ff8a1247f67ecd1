#pragma once
// The program's text log: any thread formats a line into a ring; one writer thread sends the lines
// in order to standard output, the debug output and numbered "ClientLog_" files.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "osal.h"

// Levels.
enum log_level
{
    LOG_DISABLE = 0,
    LOG_ERR = 1,
    LOG_DBG = 2,
    LOG_INF = 3,
};

// Targets.
enum log_services
{
    LOG_TARGET_STDOUT = 0,
    LOG_TARGET_DEBUG = 1,
    LOG_TARGET_FILE = 2,
};

class LogService;

int StartLogService();
int StopLogService(bool mark);
// 0; -6 for an unknown target or a refused folder (longer than kMaxFolderLength); -8
// (LogService::kErrorFolderUnusable) when the file target's folder cannot be made or written.
// A refusal changes nothing.
int EnableTarget(int target, const char* folder, unsigned size, unsigned wrap);
int DisableTarget(int target);
// 0 queued; -6 missing file or format, -3 filtered, -5 no target, -2 stopped for good,
// -1 ring or thread not made, -7 formatting failed, -4 ring full.
int WriteLog(int level, const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
int AdjustLogLevel(int level);
int FormatTimeAndName(char* buffer, unsigned size, int level, const char* file, int line);
LogService* GetLogService();

// The service behind the free functions. The program uses the one object of GetLogService(); other
// objects are independent (tests make their own).
//
// Threads: every public method may be called from any thread. WriteLogProc runs on the writer
// thread only. Locks: m_serviceLock (start and stop) is taken first; under it m_fileLock (file
// state) or m_hQueueLock (ring and queue), which are never held together.
class LogService
{
public:
    static constexpr unsigned kRingSize = 2097152;
    static constexpr unsigned kLineSize = 10240;
    static constexpr unsigned kDefaultFileSize = 2097152;
    // A folder's path within PATH_MAX with room for the file names in it.
    static constexpr unsigned kMaxFolderLength = 4000;
    // The file target's folder cannot be made or written (also: a file cannot be opened in it).
    static constexpr int kErrorFolderUnusable = -8;

    LogService();
    virtual ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

    // 0 when running; -2 when the stopped mark is set; -1 when the ring or the writer cannot be made.
    int ServiceStart();
    // Stops the writer. With wait, every queued line is written first; without, queued lines are
    // dropped after the line being written. Either way the writer is joined before the ring goes.
    int ServiceStop(bool wait);
    // Queues a line whose length counts its terminating zero: 0, -2 not started, -4 no room,
    // -6 no text.
    int PushData(const char* text, unsigned length);
    // The writer thread's routine; the argument is the service.
    static void* WriteLogProc(void* service);
    // Writes to the current file, rotating it when full: 0, or -8 when a file cannot be opened.
    int InputDataToFile(const char* text, unsigned length);
    int SwitchFileService(bool on, const char* folder, unsigned size, bool wrap);

    // The folder used when the file target is enabled without one.
    virtual std::string DefaultFolder() const;

    // State read by tests and callers (any thread; the file state under m_fileLock).
    bool IsStarted() const { return m_bStarted; }
    std::string Folder();
    unsigned MaxFileSize();
    unsigned FileIndex();
    bool Wrap();

private:
    struct Entry
    {
        uint32_t position;
        uint32_t length;  // counts the terminating zero
    };

    friend int StartLogService();
    friend int StopLogService(bool mark);
    friend int EnableTarget(int target, const char* folder, unsigned size, unsigned wrap);
    friend int DisableTarget(int target);
    friend int WriteLog(int level, const char* file, int line, const char* format, ...);
    friend int AdjustLogLevel(int level);

    // Under m_fileLock. 0, or -6 for a refused folder and -8 for one that cannot be made or
    // written (then nothing changes).
    int StartWriteFile(const char* folder, unsigned size);
    // Under m_fileLock: file target off, file closed (it keeps its working name), folder cleared.
    void StopWriteFile();

    bool QueuePush(const Entry& entry);                         // under m_hQueueLock; false when the queue cannot grow
    void WakeWriter(bool pushed);                               // without m_hQueueLock
    void ClearQueue();                                          // under m_hQueueLock
    bool FindPlace(uint32_t length, uint32_t* position) const;  // under m_hQueueLock
    void CloseFile();                                           // under m_fileLock
    // Under m_fileLock. replace: the finished file of the number may be replaced (this run's own
    // rotation); else it is kept, and so is a working file that cannot be finished beside it.
    void RotateFile(bool replace);
    bool OpenFile(bool replace);                               // under m_fileLock
    std::string FileName(unsigned index, bool working) const;  // under m_fileLock

    std::atomic<bool> m_bStarted{false};
    std::atomic<int> m_nLevel{LOG_INF};
    OSAL_Mutex m_serviceLock{OSAL_MUTEX_NORMAL};
    std::atomic<bool> m_bStoppedMark{false};
    std::atomic<bool> m_bStdoutTarget{false};
    std::atomic<bool> m_bDebugTarget{false};
    std::atomic<bool> m_bFileTarget{false};              // written under m_fileLock
    OSAL_THREAD_HANDLE m_hWriter = OSAL_INVALID_THREAD;  // m_serviceLock
    std::atomic<bool> m_bWriterStop{false};
    std::atomic<bool> m_bWriterDiscard{false};
    // The idle writer waits on m_wakeCv for a new line or a stop instead of polling the queue.
    std::mutex m_wakeMutex;
    std::condition_variable m_wakeCv;
    uint64_t m_nPushes = 0;  // lines queued so far (m_wakeMutex)

    // Guarded by m_hQueueLock.
    OSAL_MUTEX_HANDLE m_hQueueLock = nullptr;
    std::vector<Entry> m_queue;  // circular: m_queueHead, m_queueCount
    size_t m_queueHead = 0;
    size_t m_queueCount = 0;
    bool m_bInFlight = false;  // the writer holds m_inFlight until every target wrote it
    Entry m_inFlight{0, 0};
    char* m_pRing = nullptr;
    uint32_t m_nWritePos = 0;
    uint32_t m_nFreeBytes = kRingSize;

    // Guarded by m_fileLock.
    OSAL_Mutex m_fileLock{OSAL_MUTEX_NORMAL};
    OSAL_FILE_HANDLE m_hFile = OSAL_INVALID_FILE;
    unsigned m_nFileIndex = 0;
    bool m_bWrap = true;
    unsigned m_nMaxFileSize = 0;
    std::string m_strFolder;
    bool m_bOwnRotation = false;  // the file just closed was this run's own, finished when full
};
