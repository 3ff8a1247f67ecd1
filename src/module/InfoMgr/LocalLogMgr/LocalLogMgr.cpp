/*
 * Takes log rows from other threads and writes them in batches on a worker thread, with one
 * transaction for each batch. The Add methods and SetAlarmLogComment put commands into m_lstCmd;
 * Run calls ExecuteCmd, which takes the whole list, executes it in order and deletes expired rows
 * when a new day has begun. The Find methods read the database directly, so a row turns up there
 * only after its batch was written. InitLocalLogMgr starts the worker, and UninitLocalLogMgr stops
 * it and writes what is left; the destructor alone discards what is still queued.
 */
#include "LocalLogMgr.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "BaseProcess.h"
#include "Handle.h"
#include "KXLocalTime.h"
#include "LogService.h"
#include "StringResource.h"
#include "SystemCfgMgr.h"

namespace Kestrel {
namespace {
const unsigned kNone = static_cast<unsigned>(-1);
const time_t kDay = 86400;

// Local midnight at the start of the day that holds the moment; -1 when it cannot be worked out.
time_t StartOfLocalDay(time_t moment)
{
    kxwire::LocalFields fields;
    if (!kxwire::SecondsToLocal(moment, &fields))
    {
        return -1;
    }
    fields.hour = 0;
    fields.minute = 0;
    fields.second = 0;
    return static_cast<time_t>(kxwire::LocalToSeconds(fields));
}

std::string Cut(const std::string& text)
{
    // Text shorter than 256 characters, the empty one included, comes back whole, since substr
    // limits the count to what is there.
    return text.substr(0, 256);
}

// The indexes of the searches, as in RevUzi.sql: a type, a user, a group or a group's camera with
// the time keep the rows in time order, so a capped search reads no more than it returns.
const char* const kSearchIndexes[] = {
    "CREATE INDEX IF NOT EXISTS IX_Alarm_Type ON TLog_Alarm (LogType, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_Alarm_User ON TLog_Alarm (CurrentUserLSH, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_Alarm_Decoder ON TLog_Alarm (HappenTime) WHERE DecoderLSH <> -1",
    "CREATE INDEX IF NOT EXISTS IX_Operation_Type ON TLog_Operation (LogType, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_Operation_User ON TLog_Operation (CurrentUserLSH, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_Operation_Group ON TLog_Operation (GroupLSH, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_Operation_Stream ON TLog_Operation (GroupLSH, StreamLSH, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_System_Type ON TLog_System (LogType, HappenTime)",
    "CREATE INDEX IF NOT EXISTS IX_System_User ON TLog_System (CurrentUserLSH, HappenTime)",
};

// Sorting has to come first because std::unique drops only neighbouring duplicates: 5, 3, 5
// becomes 3, 5, 5 and then 3, 5.
void SortUnique(std::vector<unsigned>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}
}  // namespace

// The count starts at 0, so the worker's first wait lasts until a post or the end of the period.
// Without a semaphore the handle stays null and Run falls back to a plain sleep, so a request to
// stop is noticed only when that sleep is over.
CLocalLogMgr::CLocalLogMgr() : m_tmNextClearDay(time(nullptr))
{
    if (OSAL_SemCreate(&m_hWake, 0) != 0)
    {
        m_hWake = nullptr;
    }
}

CLocalLogMgr::~CLocalLogMgr()
{
    // The flag is set before the post: a worker woken earlier could find it still false and wait
    // for another period.
    m_bQuit = true;
    if (m_hWake != nullptr)
    {
        OSAL_SemPost(m_hWake);
    }
    // The worker uses both the list and the semaphore, so it has to end before either is cleaned
    // up. Commands still in the list are deleted without being executed; UninitLocalLogMgr is what
    // writes them.
    EndThread();
    for (CLocalLogCmd* cmd : m_lstCmd)
    {
        delete cmd;
    }
    m_lstCmd.clear();
    if (m_hWake != nullptr)
    {
        OSAL_SemDestroy(m_hWake);
    }
}

void CLocalLogMgr::InitLocalLogMgr()
{
    // A missing database or a failed index does not stop the start: rows can be queued all the
    // same, and ExecuteCmd keeps them until there is a connection.
    try
    {
        CSQLite3Conn* conn = CBaseProcess::GetSQLite3Conn();
        if (conn != nullptr && conn->IsOpen())
        {
            CreateSearchIndexes(*conn);
        }
    }
    catch (const std::exception& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::InitLocalLogMgr]No database: %s", error.what());
    }
    try
    {
        ClearExpiredLog();
    }
    catch (const std::exception& error)
    {
        // A read-only file: the writer starts all the same; its batches try the deletion again.
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::InitLocalLogMgr]Deleting expired rows failed: %s",
                 error.what());
    }
    // Needed for a start after an earlier UninitLocalLogMgr, which left the flag true; Run would
    // otherwise end after its first pass.
    m_bQuit = false;
    if (m_hWake != nullptr)
    {
        // Takes back posts left over from an earlier stop. Each one would make a wait in Run
        // return at once instead of after the period.
        while (OSAL_SemTimedWait(m_hWake, 0) == 0)
        {
        }
    }
    BeginThread();
}

void CLocalLogMgr::UninitLocalLogMgr()
{
    m_bQuit = true;
    if (m_hWake != nullptr)
    {
        OSAL_SemPost(m_hWake);
    }
    EndThread();
    // Runs on the caller's thread and writes what was queued after the worker's last pass. Without
    // a database connection the commands stay in the list.
    ExecuteCmd();
}

bool CLocalLogMgr::InitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CLocalLogMgr::InitInstance]Local log thread started.");
    return true;
}

void CLocalLogMgr::ExitInstance()
{
    WriteLog(LOG_INF, __FILE__, __LINE__, "[CLocalLogMgr::ExitInstance]Local log thread ended.");
}

bool CLocalLogMgr::Run()
{
    // Writing comes before the look at the flag, so a worker told to stop still writes what is
    // queued at that moment.
    ExecuteCmd();
    if (m_bQuit)
    {
        return false;
    }
    if (m_hWake != nullptr)
    {
        OSAL_SemTimedWait(m_hWake, m_uPeriodMs.load());
    }
    else
    {
        OSAL_Sleep(m_uPeriodMs.load());
    }
    return !m_bQuit;
}

void CLocalLogMgr::ExecuteCmd()
{
    // Held for the whole batch, so that the worker and a thread in UninitLocalLogMgr never write
    // at the same time. The order is m_writeMutex first, then m_mutex; taking them the other way
    // round elsewhere could deadlock.
    OSAL_MutexGuard writer(m_writeMutex);
    std::list<CLocalLogCmd*> batch;
    {
        OSAL_MutexGuard guard(m_mutex);
        // The swap empties the shared list in one step, so producers wait only for this and not
        // for the database work that follows.
        batch.swap(m_lstCmd);
    }
    // With nothing queued the expiry check further down is not reached either, so a running worker
    // deletes expired rows only in a pass that also has commands to execute.
    if (batch.empty())
    {
        return;
    }
    bool connected = false;
    try
    {
        connected = CBaseProcess::IsConnectDB();
    }
    catch (const std::exception& error)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::ExecuteCmd]No database: %s", error.what());
    }
    if (!connected)
    {
        // Kept, in order, before anything queued meanwhile.
        OSAL_MutexGuard guard(m_mutex);
        // With A and B in the batch and C queued meanwhile, the list becomes A, B, C. The order
        // matters because a comment change must run after the insert of its row.
        m_lstCmd.splice(m_lstCmd.begin(), batch);
        return;
    }
    // One transaction covers the batch instead of one for each row. A command that fails with a
    // std::exception is logged and deleted, not queued again, and the ones after it still run.
    CDBTransaction transaction;
    while (!batch.empty())
    {
        CLocalLogCmd* cmd = batch.front();
        batch.pop_front();
        try
        {
            cmd->Execute();
        }
        catch (const std::exception& error)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::ExecuteCmd]A log row was not written: %s",
                     error.what());
        }
        delete cmd;
    }
    // When the deletion throws, m_tmNextClearDay keeps its old value, so the next batch tries
    // again. The comparison is strict: at exactly midnight nothing happens yet.
    if (m_tmNextClearDay.load() < Now())
    {
        try
        {
            ClearExpiredLog();
        }
        catch (const std::exception& error)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::ExecuteCmd]Deleting expired rows failed: %s",
                     error.what());
        }
    }
    transaction.Commit();
}

void CLocalLogMgr::ClearExpiredLog()
{
    const time_t now = Now();
    CSystemCfg* config = CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
    if (config == nullptr)
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::ClearExpiredLog]The system settings are not loaded.");
    }
    else
    {
        const time_t days = static_cast<time_t>(config->GetLogRetentionTime());
        // Whole days are kept. At 15:00 on 10 January with a retention of 7 days, the cutoff is 3
        // January 00:00, and rows from before that go.
        const time_t cutoff = StartOfLocalDay(now - days * kDay);
        if (cutoff == -1)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__,
                     "[CLocalLogMgr::ClearExpiredLog]Retention of %u days is out of range.",
                     static_cast<unsigned>(days));
        }
        else
        {
            // The three tables are cleared in one transaction, and Commit is reached only when all
            // three deletions have returned.
            CDBTransaction transaction;
            CAlarmLogDataProcess::DeleteBefor(static_cast<long>(cutoff));
            COperationLogDataProcess::DeleteBefor(static_cast<long>(cutoff));
            CSystemLogDataProcess::DeleteBefor(static_cast<long>(cutoff));
            transaction.Commit();
        }
    }
    // Also reached when the settings are missing or the retention is out of range, so those cases
    // are logged about once a day and not with every batch. If midnight cannot be worked out, the
    // next run is due 24 hours from now.
    const time_t next = StartOfLocalDay(now + kDay);
    m_tmNextClearDay = next == -1 ? now + kDay : next;
}

// Works on the tables only. Commands still in the queue are not touched, and a later batch writes
// their rows.
void CLocalLogMgr::DeleteAll()
{
    CDBTransaction transaction;
    CAlarmLogDataProcess::DeleteAll();
    COperationLogDataProcess::DeleteAll();
    CSystemLogDataProcess::DeleteAll();
    transaction.Commit();
}

bool CLocalLogMgr::CreateSearchIndexes(CSQLite3Conn& conn)
{
    // IF NOT EXISTS lets this run at every start. The first statement that fails ends the loop,
    // and indexes made before it stay.
    for (const char* statement : kSearchIndexes)
    {
        try
        {
            if (!conn.Execute(statement))
            {
                return false;
            }
        }
        catch (const std::exception& error)
        {
            WriteLog(LOG_ERR, __FILE__, __LINE__, "[CLocalLogMgr::CreateSearchIndexes]%s: %s", statement, error.what());
            return false;
        }
    }
    return true;
}

// Takes ownership of the command: ExecuteCmd deletes it after execution, or the destructor does if
// it never ran. The semaphore is not posted here, so the command waits for the worker's next pass,
// up to one period.
void CLocalLogMgr::AddLogCmd(CLocalLogCmd* cmd)
{
    if (cmd == nullptr)
    {
        return;
    }
    OSAL_MutexGuard guard(m_mutex);
    m_lstCmd.push_back(cmd);
}

void CLocalLogMgr::AddAlarmLog(unsigned deviceLSH, unsigned channelLSH, unsigned nvrLSH, unsigned decoderLSH,
                               long happenTime, enum tagALarmLog::LogType logType, const std::string& content,
                               const std::string& details, unsigned userLSH)
{
    // The row is filled on the caller's thread and copied into the command, so the caller's
    // strings may go as soon as this returns. A write that fails later shows up only in the log.
    tagALarmLog row;
    row.LSH = kNone;
    row.DeviceLSH = deviceLSH;
    row.ChannelLSH = channelLSH;
    row.NVRLSH = nvrLSH;
    row.DecoderLSH = decoderLSH;
    row.HappenTime = happenTime;
    row.LogType = logType;
    CopyToField(row.Content, content);
    CopyToField(row.Details, details);
    row.CurrentUserLSH = userLSH;
    row.Comment[0] = '\0';
    AddLogCmd(new CAlarmLogInsertCmd(row));
}

void CLocalLogMgr::SetAlarmLogComment(const std::string& comment, unsigned deviceLSH, unsigned channelLSH,
                                      unsigned nvrLSH, unsigned decoderLSH, long happenTime,
                                      enum tagALarmLog::LogType logType, const std::string& details, unsigned userLSH,
                                      CAlarmLogUpdateCommentCmd::Done done)
{
    // The details as they were stored, so that the row is found.
    AddLogCmd(new CAlarmLogUpdateCommentCmd(Cut(comment), deviceLSH, channelLSH, nvrLSH, decoderLSH, happenTime,
                                            logType, Cut(details), userLSH, std::move(done)));
}

void CLocalLogMgr::AddOperationLog(unsigned deviceLSH, unsigned groupLSH, unsigned streamLSH, long happenTime,
                                   enum tagOperationLog::LogType logType, const std::string& content, unsigned userLSH,
                                   bool isSnapshot, unsigned snapshotLSH, bool isClip, unsigned clipLSH)
{
    tagOperationLog row;
    row.LSH = kNone;
    row.DeviceLSH = deviceLSH;
    row.GroupLSH = groupLSH;
    row.StreamLSH = streamLSH;
    row.HappenTime = happenTime;
    row.LogType = logType;
    CopyToField(row.Content, content);
    row.CurrentUserLSH = userLSH;
    row.IsSnapshot = isSnapshot;
    row.SnapShotFileLSH = snapshotLSH;
    row.IsClip = isClip;
    row.ClipFileLSH = clipLSH;
    // The snapshot and clip keys are stored as given, each next to its own flag; neither is
    // checked against the flag here.
    AddLogCmd(new COperationLogInsertCmd(row));
}

void CLocalLogMgr::AddSystemLog(long happenTime, enum tagSystemLog::LogType logType, const std::string& content,
                                unsigned userLSH)
{
    tagSystemLog row;
    row.LSH = kNone;
    row.HappenTime = happenTime;
    row.LogType = logType;
    CopyToField(row.Content, content);
    row.CurrentUserLSH = userLSH;
    AddLogCmd(new CSystemLogInsertCmd(row));
}

void CLocalLogMgr::FindAlarmLogs(std::vector<tagALarmLog>& out, enum tagALarmLog::LogType logType,
                                 const std::vector<unsigned>& userLSHs, unsigned groupLSH, unsigned streamLSH,
                                 long begin, long end, unsigned maxCount) const
{
    out.clear();
    // A copy is taken so that the source's functions run without m_sourceLock, and a
    // SetGroupSource made meanwhile does not affect this search.
    const CLogGroupSource source = GetGroupSource();
    std::vector<unsigned> devices;
    std::vector<unsigned> channels;
    try
    {
        // The two keys select the scope: no group means the devices and channels of all groups, a
        // group without a stream means everything in that group, and both together mean the one
        // channel behind that stream. With no group given, streamLSH is ignored.
        if (groupLSH == kNone)
        {
            const std::vector<unsigned> groups = source.m_allGroups ? source.m_allGroups() : std::vector<unsigned>();
            for (unsigned group : groups)
            {
                std::vector<unsigned> groupDevices;
                std::vector<unsigned> groupChannels;
                // A group that cannot be resolved is passed over and the others still count,
                // whereas in the two branches below a failed lookup ends the search with an empty
                // result.
                if (source.m_devicesAndChannels && source.m_devicesAndChannels(group, groupDevices, groupChannels))
                {
                    devices.insert(devices.end(), groupDevices.begin(), groupDevices.end());
                    channels.insert(channels.end(), groupChannels.begin(), groupChannels.end());
                }
            }
            // A device or channel can be reported by more than one group; once is enough for the
            // query.
            SortUnique(devices);
            SortUnique(channels);
        }
        else if (streamLSH == kNone)
        {
            if (!source.m_devicesAndChannels || !source.m_devicesAndChannels(groupLSH, devices, channels))
            {
                return;
            }
        }
        else
        {
            unsigned device = kNone;
            unsigned channel = kNone;
            if (!source.m_streamChannel || !source.m_streamChannel(groupLSH, streamLSH, device, channel))
            {
                return;
            }
            devices.push_back(device);
            channels.push_back(channel);
        }
    }
    catch (const CHandleException& error)
    {
        WriteLog(LOG_DBG, __FILE__, __LINE__, "[CLocalLogMgr::FindAlarmLogs]%s", error.what());
        return;
    }
    CAlarmLogDataProcess::Select(out, logType, userLSHs, devices, channels, begin, end, maxCount);
}

void CLocalLogMgr::FindDecoderAlarmLogs(std::vector<tagALarmLog>& out, enum tagALarmLog::LogType logType,
                                        const std::vector<unsigned>& userLSHs, long begin, long end,
                                        unsigned maxCount) const
{
    out.clear();
    // No users means no rows, settled without a query.
    if (userLSHs.empty())
    {
        return;
    }
    CAlarmLogDataProcess::SelectDecoderLog(out, logType, userLSHs, begin, end, maxCount);
}

void CLocalLogMgr::FindOperationLogs(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                                     const std::vector<unsigned>& userLSHs, unsigned groupLSH, unsigned streamLSH,
                                     long begin, long end, unsigned maxCount) const
{
    out.clear();
    COperationLogDataProcess::Select(out, category, userLSHs, groupLSH, streamLSH, begin, end, maxCount);
    // A search for one group also returns the operations that belong to no group. They are
    // appended after the group's own rows, and maxCount is applied to each of the two queries
    // separately.
    if (groupLSH != kNone)
    {
        std::vector<tagOperationLog> withoutGroup;
        COperationLogDataProcess::SelectWithoutGroup(withoutGroup, category, userLSHs, begin, end, maxCount);
        out.insert(out.end(), withoutGroup.begin(), withoutGroup.end());
    }
}

void CLocalLogMgr::FindSystemLogs(std::vector<tagSystemLog>& out, enum tagSystemLog::LogType logType,
                                  const std::vector<unsigned>& userLSHs, long begin, long end, unsigned maxCount) const
{
    out.clear();
    CSystemLogDataProcess::Select(out, logType, userLSHs, begin, end, maxCount);
}

void CLocalLogMgr::SetGroupSource(const CLogGroupSource& source)
{
    OSAL_MutexGuard guard(m_sourceLock);
    m_groupSource = source;
}

CLogGroupSource CLocalLogMgr::GetGroupSource() const
{
    OSAL_MutexGuard guard(m_sourceLock);
    return m_groupSource;
}

// Has to be called before InitLocalLogMgr, since the worker reads m_clock through Now without a
// lock.
void CLocalLogMgr::SetClock(const std::function<time_t()>& clock)
{
    m_clock = clock;
}

void CLocalLogMgr::SetPeriod(unsigned milliseconds)
{
    // Takes effect at the worker's next wait; one already under way runs out with the old period.
    m_uPeriodMs = milliseconds;
}

time_t CLocalLogMgr::Now() const
{
    return m_clock ? m_clock() : time(nullptr);
}
}  // namespace Kestrel
