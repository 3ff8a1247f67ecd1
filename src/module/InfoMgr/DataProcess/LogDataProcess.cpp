/*
 * Stores, searches and prunes the rows of three log tables through CBaseProcess, with caller
 * values bound to "?" placeholders instead of written into the text. Inserts, deletes and the
 * comment update are single statements. A search is assembled in a CSearch, run by RunSearch, and
 * turned into structs by a reader that goes by column position. The search heads leave the WHERE
 * parenthesis open, so each search must close it after its last condition and before it adds the
 * order and then the limit. No state is kept between calls.
 */
#include "LogDataProcess.h"

#include <cstring>
#include <new>

#include "BaseProcess.h"
#include "Error.h"
#include "LogService.h"

namespace Kestrel {
namespace {
// One piece of a search: text with "?" and the values they stand for.
class CSearch
{
public:
    // The head must hold exactly two "?", first for the begin and then for the end of the time
    // range, because these are the first two values bound.
    CSearch(const char* head, long begin, long end, size_t reserve)
    {
        m_sql.reserve(reserve);
        m_sql = head;
        m_params.push_back(FormatDateTime(begin));
        m_params.push_back(FormatDateTime(end));
    }
    void Add(const char* text) { m_sql += text; }
    // The text must hold exactly one "?". With none or two, every later value would be bound to
    // the wrong placeholder.
    void Add(const char* text, const CSQLParam& value)
    {
        m_sql += text;
        m_params.push_back(value);
    }
    // " AND (1 = 0" and one " OR <column> = ?" per key, then the closing text.
    void AddKeys(const char* open, const char* piece, const std::vector<unsigned>& keys, const char* close)
    {
        // With no keys the group keeps only the condition in open. After " AND (1 = 0" that
        // matches no row; after " AND (ChannelLSH = -1" it still matches the rows without a
        // channel.
        m_sql += open;
        for (unsigned key : keys)
        {
            Add(piece, key);
        }
        m_sql += close;
    }

    // " AND <column> = ?" for one key, which the column's index with the time serves in time
    // order; otherwise " AND (1 = 0 OR <column> = ? ...)", which keeps the search on the time
    // index (the column's index would read and sort every row of all the keys).
    void AddAnyOf(const char* column, const CSQLParams& keys)
    {
        // Keys {5} give " AND LogType = ?"; keys {5, 6} give " AND (1 = 0 OR LogType = ? OR
        // LogType = ?)". No keys give " AND (1 = 0)", so an empty list finds nothing; a caller
        // that wants no filter must not call this at all. The column name goes into the text as it
        // is and must be a constant of the code.
        if (keys.size() == 1)
        {
            m_sql += std::string(" AND ") + column + " = ?";
            m_params.push_back(keys.front());
            return;
        }
        m_sql += " AND (1 = 0";
        for (const CSQLParam& key : keys)
        {
            m_sql += std::string(" OR ") + column + " = ?";
            m_params.push_back(key);
        }
        m_sql += ")";
    }

    // The two members grow together: the n-th value in m_params belongs to the n-th "?" in m_sql.
    std::string m_sql;
    CSQLParams m_params;
};

CSQLParams Keys(const std::vector<unsigned>& keys)
{
    return CSQLParams(keys.begin(), keys.end());
}

// Appends to rows without clearing them, so each search decides whether to start from an empty
// vector. T needs a default constructor, and read fills one T from the current record.
template <typename T, typename Reader>
void RunSearch(const CSearch& search, std::vector<T>& rows, const char* operation, Reader read)
{
    try
    {
        CBaseProcess::Query(search.m_sql, search.m_params, [&](const CSQLite3Recordset& rs) {
            T row;
            read(rs, row);
            rows.push_back(row);
        });
    }
    catch (const std::bad_alloc&)
    {
        // Running out of memory ends the search but is not passed on: the rows appended so far
        // stay in the vector, and the caller gets a shortened result with only this log line to
        // tell. Other exceptions go through to the caller.
        WriteLog(LOG_ERR, __FILE__, __LINE__, "%s, vector exceeds the maximum limit, max size: %d, real size: %d",
                 operation, static_cast<int>(rows.max_size()), static_cast<int>(rows.size()));
    }
}

// The positions follow the column order of the table, since the search uses SELECT *. A column
// added anywhere but at the end shifts them, and the reader must change with it.
void ReadAlarm(const CSQLite3Recordset& rs, tagALarmLog& row)
{
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    row.DeviceLSH = static_cast<uint32_t>(rs.GetInt(1));
    row.ChannelLSH = static_cast<uint32_t>(rs.GetInt(2));
    row.NVRLSH = static_cast<uint32_t>(rs.GetInt(3));
    row.DecoderLSH = static_cast<uint32_t>(rs.GetInt(4));
    row.HappenTime = rs.GetDateTime(5);
    // The member LogType hides the enum of the same name inside the struct, so the type can only
    // be named with the word enum in front.
    row.LogType = static_cast<enum tagALarmLog::LogType>(rs.GetInt(6));
    CopyToField(row.Content, rs.GetString(7));
    CopyToField(row.Details, rs.GetString(8));
    row.CurrentUserLSH = static_cast<uint32_t>(rs.GetInt(9));
    CopyToField(row.Comment, rs.GetString(10));
}

// Depends on the column order of TLog_Operation in the same way as ReadAlarm does on its table.
void ReadOperation(const CSQLite3Recordset& rs, tagOperationLog& row)
{
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    row.DeviceLSH = static_cast<uint32_t>(rs.GetInt(1));
    row.GroupLSH = static_cast<uint32_t>(rs.GetInt(2));
    row.StreamLSH = static_cast<uint32_t>(rs.GetInt(3));
    row.HappenTime = rs.GetDateTime(4);
    row.LogType = static_cast<enum tagOperationLog::LogType>(rs.GetInt(5));
    CopyToField(row.Content, rs.GetString(6));
    row.CurrentUserLSH = static_cast<uint32_t>(rs.GetInt(7));
    row.IsSnapshot = rs.GetInt(8) != 0;
    row.SnapShotFileLSH = static_cast<uint32_t>(rs.GetInt(9));
    row.IsClip = rs.GetInt(10) != 0;
    row.ClipFileLSH = static_cast<uint32_t>(rs.GetInt(11));
}

void ReadSystem(const CSQLite3Recordset& rs, tagSystemLog& row)
{
    row.LSH = static_cast<uint32_t>(rs.GetInt(0));
    row.HappenTime = rs.GetDateTime(1);
    row.LogType = static_cast<enum tagSystemLog::LogType>(rs.GetInt(2));
    CopyToField(row.Content, rs.GetString(3));
    row.CurrentUserLSH = static_cast<uint32_t>(rs.GetInt(4));
}

// The searches hand their rows over oldest first, so a limit keeps the oldest rows.
const char kOldestFirst[] = " ORDER BY HappenTime";

// SQLite reads a negative limit as none.
int64_t SqlLimit(unsigned limit)
{
    // A limit of 0 stays 0 and returns no rows. The 64-bit type keeps large limits positive:
    // 3000000000 would turn negative in 32 bits and so lift the limit.
    return limit == kNoLimit ? int64_t(-1) : static_cast<int64_t>(limit);
}

// Both ends of the time range are included, and the parenthesis stays open for further conditions.
const char kAlarmHead[] = "SELECT * FROM TLog_Alarm WHERE (HappenTime >= ? AND HappenTime <= ?";
const char kOperationHead[] = "SELECT * FROM TLog_Operation WHERE (HappenTime >= ? AND HappenTime <= ?";

// Steps 1 to 3 of the operation searches; throws for an unknown category before any statement.
CSearch OperationSearch(tagOperationLog::LogCategories category, const std::vector<unsigned>& users, long begin,
                        long end)
{
    // An empty list here means category -1 and adds no type filter, whereas an empty user list
    // matches no row. Category 4 yields the types 400 and 401 and so the OR form; category 3
    // yields only 300 and so the plain comparison.
    std::vector<enum tagOperationLog::LogType> types = MappingOperatorLogType(category);
    CSearch search(kOperationHead, begin, end, 1000);
    if (!types.empty())
    {
        CSQLParams values;
        for (enum tagOperationLog::LogType type : types)
        {
            values.push_back(static_cast<int32_t>(type));
        }
        search.AddAnyOf("LogType", values);
    }
    search.AddAnyOf("CurrentUserLSH", Keys(users));
    // The WHERE parenthesis is still open here; the caller adds its group condition and closes it.
    return search;
}
}  // namespace

tagALarmLog::tagALarmLog()
{
    // Clearing the raw bytes empties the text fields and sets the time to 0. It is only valid
    // while the struct holds plain data; a std::string member would be destroyed by it. The -1
    // values must be set afterwards.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = DeviceLSH = ChannelLSH = NVRLSH = DecoderLSH = CurrentUserLSH = static_cast<uint32_t>(-1);
    LogType = ALL_TYPES;
}

tagOperationLog::tagOperationLog()
{
    // The same raw clearing as in tagALarmLog, with the same limit to plain members; it also sets
    // both flags to false.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = DeviceLSH = GroupLSH = StreamLSH = CurrentUserLSH = SnapShotFileLSH = ClipFileLSH = static_cast<uint32_t>(-1);
    LogType = FIRST_TYPE;
}

tagSystemLog::tagSystemLog()
{
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
    LSH = CurrentUserLSH = static_cast<uint32_t>(-1);
    LogType = ALL_TYPES;
}

// Each type is category x 100 plus an index below the category's count: category 2 has 7 types and
// yields 200 to 206. Adding a type at the end of a category means raising its count, and a count
// above 100 would run into the next category.
std::vector<enum tagOperationLog::LogType> MappingOperatorLogType(tagOperationLog::LogCategories category)
{
    // Number of types of each category 0 to 21; category 7 has none.
    static const int kCounts[22] = {35, 6, 7, 1, 2, 1, 10, 0, 7, 1, 2, 4, 18, 1, 1, 9, 2, 19, 1, 3, 1, 8};
    std::vector<enum tagOperationLog::LogType> types;
    int value = static_cast<int>(category);
    if (value == -1)
    {
        return types;
    }
    // The range tests must come before the table access, which would otherwise read outside
    // kCounts. Category 7 is refused like 22 or -2, so an empty result can only mean -1.
    if (value < -1 || value > 21 || kCounts[value] == 0)
    {
        throw CError(ERROR_KIND_BAD_VALUE, "the operation-log category type is not recognised", 0);
    }
    for (int i = 0; i < kCounts[value]; ++i)
    {
        types.push_back(static_cast<enum tagOperationLog::LogType>(value * 100 + i));
    }
    return types;
}

// ---- CAlarmLogDataProcess ----------------------------------------------------------------------

void CAlarmLogDataProcess::InsertInto(const tagALarmLog& row)
{
    // The values must stay in the order of the column list. LSH is not among the columns, and as
    // row is const the caller does not learn the key of the new row.
    CBaseProcess::Execute(
        "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, Content, Details, "
        "CurrentUserLSH, Comment) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {row.DeviceLSH, row.ChannelLSH, row.NVRLSH, row.DecoderLSH, FormatDateTime(row.HappenTime),
         static_cast<int32_t>(row.LogType), row.Content, row.Details, row.CurrentUserLSH, row.Comment});
}

int CAlarmLogDataProcess::Update(const std::string& comment, unsigned deviceLsh, unsigned channelLsh, unsigned nvrLsh,
                                 unsigned decoderLsh, long happenTime, enum tagALarmLog::LogType type,
                                 const std::string& details, unsigned userLsh)
{
    int changed = 0;
    // RETURNING gives one record per updated row, and the callback counts them. Two rows alike in
    // all eight values both get the comment and yield 2; no match yields 0, which stays distinct
    // from the -1 of a failed statement.
    const bool done = CBaseProcess::Query(
        "UPDATE TLog_Alarm SET Comment = ? WHERE (DeviceLSH = ? AND ChannelLSH = ? AND NVRLSH = ? AND DecoderLSH = ? "
        "AND HappenTime = ? AND LogType = ? AND Details = ? AND CurrentUserLSH = ?) RETURNING 1",
        {comment, deviceLsh, channelLsh, nvrLsh, decoderLsh, FormatDateTime(happenTime), static_cast<int32_t>(type),
         details, userLsh},
        [&](const CSQLite3Recordset&) { ++changed; });
    return done ? changed : -1;
}

void CAlarmLogDataProcess::DeleteBefor(long moment)
{
    // Strictly older rows go; a row stamped exactly at moment stays.
    CBaseProcess::Execute("DELETE FROM TLog_Alarm WHERE (HappenTime < ?);", {FormatDateTime(moment)});
}

void CAlarmLogDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TLog_Alarm;");
}

void CAlarmLogDataProcess::Select(std::vector<tagALarmLog>& rows, enum tagALarmLog::LogType type,
                                  std::vector<unsigned> users, const std::vector<unsigned>& devices,
                                  std::vector<unsigned> channels, long begin, long end, unsigned limit)
{
    // Clearing comes before the early return, so the caller never sees rows of an earlier search.
    rows.clear();
    if (devices.empty() || channels.empty())
    {
        return;
    }
    CSearch search(kAlarmHead, begin, end, 2000);
    if (type != tagALarmLog::ALL_TYPES)
    {
        search.Add(" AND LogType = ?", static_cast<int32_t>(type));
    }
    search.AddAnyOf("CurrentUserLSH", Keys(users));
    search.AddKeys(" AND (1 = 0", " OR DeviceLSH = ?", devices, ")");
    // Rows with ChannelLSH -1 pass whatever channels are asked for. The second closing parenthesis
    // ends the WHERE group opened in kAlarmHead.
    search.AddKeys(" AND (ChannelLSH = -1", " OR ChannelLSH = ?", channels, "))");
    search.Add(kOldestFirst);
    search.Add(" LIMIT ?", SqlLimit(limit));
    RunSearch(search, rows, "CAlarmLogDataProcess::Select", ReadAlarm);
}

void CAlarmLogDataProcess::SelectDecoderLog(std::vector<tagALarmLog>& rows, enum tagALarmLog::LogType type,
                                            std::vector<unsigned> users, long begin, long end, unsigned limit)
{
    // The type only decides whether the search runs; it is not part of the statement. Rows are not
    // cleared on any path, so this can follow Select on the same vector. The limit then counts
    // only the rows added here, and the time order holds within each part, not across both.
    if (type != tagALarmLog::ILLEGAL_ACCESS && type != tagALarmLog::ALL_TYPES)
    {
        return;
    }
    CSearch search(kAlarmHead, begin, end, 2000);
    // The users stay a list for one user too: the decoder rows' own index reads fewer rows.
    search.Add(" AND DecoderLSH <> -1");
    search.AddKeys(" AND (1 = 0", " OR CurrentUserLSH = ?", users, "))");
    search.Add(kOldestFirst);
    search.Add(" LIMIT ?", SqlLimit(limit));
    RunSearch(search, rows, "CAlarmLogDataProcess::Select", ReadAlarm);
}

// ---- COperationLogDataProcess ------------------------------------------------------------------

void COperationLogDataProcess::InsertInto(const tagOperationLog& row)
{
    CBaseProcess::Execute(
        "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, CurrentUserLSH, "
        "IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        {row.DeviceLSH, row.GroupLSH, row.StreamLSH, FormatDateTime(row.HappenTime), static_cast<int32_t>(row.LogType),
         row.Content, row.CurrentUserLSH, row.IsSnapshot, row.SnapShotFileLSH, row.IsClip, row.ClipFileLSH});
}

void COperationLogDataProcess::Select(std::vector<tagOperationLog>& rows, tagOperationLog::LogCategories category,
                                      std::vector<unsigned> users, unsigned groupLsh, unsigned streamLsh, long begin,
                                      long end, unsigned limit)
{
    rows.clear();
    // The rows are already cleared when an unknown category throws here, so the caller is left
    // with an empty vector.
    CSearch search = OperationSearch(category, users, begin, end);
    // A group of -1 means any group, and the stream is then ignored: it narrows the search only
    // inside a given group.
    if (groupLsh != static_cast<unsigned>(-1))
    {
        search.Add(" AND GroupLSH = ?", groupLsh);
        if (streamLsh != static_cast<unsigned>(-1))
        {
            search.Add(" AND StreamLSH = ?", streamLsh);
        }
    }
    search.Add(")");
    search.Add(kOldestFirst);
    search.Add(" LIMIT ?", SqlLimit(limit));
    RunSearch(search, rows, "COperationLogDataProcess::Select", ReadOperation);
}

void COperationLogDataProcess::SelectWithoutGroup(std::vector<tagOperationLog>& rows,
                                                  tagOperationLog::LogCategories category, std::vector<unsigned> users,
                                                  long begin, long end, unsigned limit)
{
    rows.clear();
    CSearch search = OperationSearch(category, users, begin, end);
    // Finds the rows stored with no group, unlike Select with group -1, which puts no condition on
    // the group.
    search.Add(" AND GroupLSH = -1)");
    search.Add(kOldestFirst);
    search.Add(" LIMIT ?", SqlLimit(limit));
    RunSearch(search, rows, "COperationLogDataProcess::SelectWithoutGroup", ReadOperation);
}

void COperationLogDataProcess::DeleteBefor(long moment)
{
    CBaseProcess::Execute("DELETE FROM TLog_Operation WHERE (HappenTime < ?);", {FormatDateTime(moment)});
}

void COperationLogDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TLog_Operation;");
}

// ---- CSystemLogDataProcess ---------------------------------------------------------------------

void CSystemLogDataProcess::InsertInto(const tagSystemLog& row)
{
    CBaseProcess::Execute(
        "INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) VALUES (?, ?, ?, ?);",
        {FormatDateTime(row.HappenTime), static_cast<int32_t>(row.LogType), row.Content, row.CurrentUserLSH});
}

void CSystemLogDataProcess::Select(std::vector<tagSystemLog>& rows, enum tagSystemLog::LogType type,
                                   std::vector<unsigned> users, long begin, long end, unsigned limit)
{
    rows.clear();
    CSearch search("SELECT * FROM TLog_System WHERE (HappenTime >= ? AND HappenTime <= ? ", begin, end, 1000);
    // ALL_TYPES adds no condition. An empty user list still runs the statement, but it matches no
    // row.
    if (type != tagSystemLog::ALL_TYPES)
    {
        search.Add(" AND LogType = ?", static_cast<int32_t>(type));
    }
    search.AddAnyOf("CurrentUserLSH", Keys(users));
    search.Add(")");
    search.Add(kOldestFirst);
    search.Add(" LIMIT ?", SqlLimit(limit));
    RunSearch(search, rows, "CSystemLogDataProcess::Select", ReadSystem);
}

void CSystemLogDataProcess::DeleteBefor(long moment)
{
    CBaseProcess::Execute("DELETE FROM TLog_System WHERE (HappenTime < ?);", {FormatDateTime(moment)});
}

void CSystemLogDataProcess::DeleteAll()
{
    CBaseProcess::Execute("DELETE FROM TLog_System;");
}
}  // namespace Kestrel
