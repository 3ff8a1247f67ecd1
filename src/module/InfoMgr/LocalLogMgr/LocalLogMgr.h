#pragma once
// The local alarm, operation and system logs: rows are queued by any thread and written by the
// manager's worker in one transaction per batch (about once a second); searches read the tables
// directly; rows older than the retention of the system settings are deleted once a day.
// CSingleton<CLocalLogMgr>::Instance().
//
// Threads: the Add... functions may be called from any thread; they only append under m_mutex,
// which is never held while the database is written (the worker swaps the queue out first), so a
// producer never waits for a batch. Run, InitInstance and ExitInstance run on the worker.
// m_writeMutex serialises the batches (worker, and the final one of UninitLocalLogMgr).
// m_sourceLock guards m_groupSource. The searches run on the log search thread and take no lock
// but m_sourceLock. SetClock and SetPeriod are for the owner before InitLocalLogMgr.
// m_tmNextClearDay is written by the worker and by InitLocalLogMgr before the worker starts.

#include <atomic>
#include <ctime>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "BaseThread.h"
#include "LocalLogCmd.h"
#include "LogDataProcess.h"
#include "SQLite3Conn.h"
#include "Singleton.h"
#include "osal.h"

namespace Kestrel {
// What the alarm log search needs of the groups; wired by the group manager. Each function may
// throw CHandleException when an object vanished meanwhile.
struct CLogGroupSource
{
    // Every group's key, in the group manager's order.
    std::function<std::vector<unsigned>()> m_allGroups;
    // The group's devices and channels; false when there is no such group.
    std::function<bool(unsigned group, std::vector<unsigned>& devices, std::vector<unsigned>& channels)>
        m_devicesAndChannels;
    // The host device and channel of the camera entry of the group; false when it is not there.
    std::function<bool(unsigned group, unsigned stream, unsigned& device, unsigned& channel)> m_streamChannel;
};

class CLocalLogMgr : public CSingleton<CLocalLogMgr>, public CBaseThread
{
public:
    CLocalLogMgr();
    ~CLocalLogMgr() override;

    // Adds the search indexes a database of an older client lacks, deletes the expired rows,
    // then starts the worker.
    void InitLocalLogMgr();
    // Stops the worker, then writes what is still queued.
    void UninitLocalLogMgr();

    void AddAlarmLog(unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH, unsigned decoderLSH, long happenTime,
                     enum tagALarmLog::LogType logType, const std::string& content, const std::string& details,
                     unsigned userLSH);
    // done (optional) runs on the worker with the number of rows changed, -1 when the update failed.
    void SetAlarmLogComment(const std::string& comment, unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH,
                            unsigned decoderLSH, long happenTime, enum tagALarmLog::LogType logType,
                            const std::string& details, unsigned userLSH,
                            CAlarmLogUpdateCommentCmd::Done done = CAlarmLogUpdateCommentCmd::Done());
    void AddOperationLog(unsigned deviceLSH, unsigned groupLSH, unsigned streamLSH, long happenTime,
                         enum tagOperationLog::LogType logType, const std::string& content, unsigned userLSH,
                         bool isSnapshot, unsigned snapshotLSH, bool isClip, unsigned clipLSH);
    void AddSystemLog(long happenTime, enum tagSystemLog::LogType logType, const std::string& content,
                      unsigned userLSH);
    // Takes ownership.
    void AddLogCmd(CLocalLogCmd* cmd);

    // Each clears out first. -1 for the type, group or camera entry means all; an empty user
    // list finds nothing; both bounds of [begin, end] count; maxCount caps each table query, which
    // hands its rows over oldest first.
    void FindAlarmLogs(std::vector<tagALarmLog>& out, enum tagALarmLog::LogType logType,
                       const std::vector<unsigned>& userLSHs, unsigned groupLSH, unsigned streamLSH, long begin,
                       long end, unsigned maxCount) const;
    void FindDecoderAlarmLogs(std::vector<tagALarmLog>& out, enum tagALarmLog::LogType logType,
                              const std::vector<unsigned>& userLSHs, long begin, long end,
                              unsigned maxCount = kNoLimit) const;
    // For one group also the rows written without a group (up to twice maxCount rows).
    void FindOperationLogs(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                           const std::vector<unsigned>& userLSHs, unsigned groupLSH, unsigned streamLSH, long begin,
                           long end, unsigned maxCount) const;
    void FindSystemLogs(std::vector<tagSystemLog>& out, enum tagSystemLog::LogType logType,
                        const std::vector<unsigned>& userLSHs, long begin, long end,
                        unsigned maxCount = kNoLimit) const;

    // Deletes the rows stamped before local midnight of the day (retention days) ago and plans
    // the next deletion for the next local midnight.
    void ClearExpiredLog();
    static void DeleteAll();
    // Creates the indexes of the log searches that are missing (the template has them all); a
    // failure (a read-only file, a full disk) is logged and ends the creation. False on failure.
    static bool CreateSearchIndexes(CSQLite3Conn& conn);

    void SetGroupSource(const CLogGroupSource& source);
    // The current time in seconds since 1970 (time() unless replaced).
    void SetClock(const std::function<time_t()>& clock);
    // Milliseconds between two batches (1000 unless replaced).
    void SetPeriod(unsigned milliseconds);
    time_t GetNextClearDay() const { return m_tmNextClearDay.load(); }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    void ExecuteCmd();
    time_t Now() const;
    CLogGroupSource GetGroupSource() const;

    OSAL_Mutex m_mutex;
    std::list<CLocalLogCmd*> m_lstCmd;  // m_mutex
    OSAL_Mutex m_writeMutex;
    mutable OSAL_Mutex m_sourceLock;
    CLogGroupSource m_groupSource;  // m_sourceLock
    std::function<time_t()> m_clock;
    std::atomic<unsigned> m_uPeriodMs{1000};
    std::atomic<bool> m_bQuit{false};
    OSAL_SEM_HANDLE m_hWake = nullptr;
    std::atomic<time_t> m_tmNextClearDay;
};
}  // namespace Kestrel
