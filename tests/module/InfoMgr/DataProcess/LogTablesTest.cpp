#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseProcess.h"
#include "DbTestSupport.h"
#include "Error.h"
#include "LogDataProcess.h"

namespace {
using namespace Kestrel;

time_t Moment(int day, int hour, int minute = 0)
{
    struct tm fields = {};
    fields.tm_year = 2013 - 1900;
    fields.tm_mon = 4;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    return mktime(&fields);
}

// Expanded texts of the statements run on the shared connection.
class StatementTrace
{
public:
    StatementTrace()
    {
        sqlite3_trace_v2(CBaseProcess::GetSQLite3Conn()->m_pDB, SQLITE_TRACE_STMT, &StatementTrace::OnStatement, this);
    }
    ~StatementTrace() { sqlite3_trace_v2(CBaseProcess::GetSQLite3Conn()->m_pDB, 0, nullptr, nullptr); }

    std::vector<std::string> m_statements;

private:
    static int OnStatement(unsigned, void* context, void* statement, void*)
    {
        char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
        static_cast<StatementTrace*>(context)->m_statements.push_back(text != nullptr ? text : "");
        sqlite3_free(text);
        return 0;
    }
};

class LogTablesTest : public KestrelTest::DbTest
{
protected:
    static void AddAlarm(unsigned device, unsigned channel, time_t when, enum tagALarmLog::LogType type, unsigned user,
                         unsigned decoder = static_cast<unsigned>(-1))
    {
        tagALarmLog row;
        row.DeviceLSH = device;
        row.ChannelLSH = channel;
        row.DecoderLSH = decoder;
        row.HappenTime = when;
        row.LogType = type;
        row.CurrentUserLSH = user;
        CopyToField(row.Details, "door's sensor");
        CAlarmLogDataProcess::InsertInto(row);
    }
    static std::vector<uint32_t> Keys(const std::vector<tagALarmLog>& rows)
    {
        std::vector<uint32_t> keys;
        for (const tagALarmLog& row : rows)
        {
            keys.push_back(row.LSH);
        }
        return keys;
    }
};

// One user is compared on its own, so that its index serves the search; several stay a list.
TEST_F(LogTablesTest, AlarmSearchStatementAsGiven)
{
    struct Case
    {
        std::vector<unsigned> users;
        const char* userTerm;
    };
    const Case cases[] = {
        {{1}, "CurrentUserLSH = 1"},
        {{1, 2}, "(1 = 0 OR CurrentUserLSH = 1 OR CurrentUserLSH = 2)"},
        {{}, "(1 = 0)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.userTerm);
        StatementTrace trace;
        std::vector<tagALarmLog> rows;
        CAlarmLogDataProcess::Select(rows, tagALarmLog::MOTION_DETECTION, c.users, {2, 5}, {7}, Moment(1, 0),
                                     Moment(1, 23, 59) + 59, 10000);
        ASSERT_EQ(1u, trace.m_statements.size());
        EXPECT_EQ(std::string("SELECT * FROM TLog_Alarm WHERE (HappenTime >= '2013-05-01 00:00:00' AND HappenTime <= "
                              "'2013-05-01 23:59:59' AND LogType = 3 AND ") +
                      c.userTerm +
                      " AND (1 = 0 OR DeviceLSH = 2 OR DeviceLSH = 5) AND (ChannelLSH = -1 OR ChannelLSH = 7)) "
                      "ORDER BY HappenTime LIMIT 10000",
                  trace.m_statements[0]);
    }
}

TEST_F(LogTablesTest, AlarmSearchFilters)
{
    const unsigned all = static_cast<unsigned>(-1);
    AddAlarm(2, 7, Moment(1, 10), tagALarmLog::MOTION_DETECTION, 1);  // 1
    AddAlarm(2, all, Moment(1, 11), tagALarmLog::DISK_FULL, 1);       // 2: device-wide
    AddAlarm(2, 8, Moment(1, 12), tagALarmLog::MOTION_DETECTION, 1);  // 3: other channel
    AddAlarm(5, 7, Moment(2, 12), tagALarmLog::VIDEO_LOSS, 2);        // 4: next day, other user
    AddAlarm(6, 7, Moment(1, 13), tagALarmLog::VIDEO_LOSS, 1);        // 5: other device
    std::vector<tagALarmLog> rows;
    CAlarmLogDataProcess::Select(rows, tagALarmLog::ALL_TYPES, {1, 2}, {2, 5}, {7}, Moment(1, 0), Moment(3, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 4}), Keys(rows));
    EXPECT_STREQ("door's sensor", rows[0].Details);
    EXPECT_EQ(Moment(1, 10), rows[0].HappenTime);
    CAlarmLogDataProcess::Select(rows, tagALarmLog::MOTION_DETECTION, {1, 2}, {2, 5}, {7, 8}, Moment(1, 0),
                                 Moment(3, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{1, 3}), Keys(rows));
    CAlarmLogDataProcess::Select(rows, tagALarmLog::ALL_TYPES, {1}, {2, 5}, {7}, Moment(1, 0), Moment(3, 0), 1);
    EXPECT_EQ(1u, rows.size());
    CAlarmLogDataProcess::Select(rows, tagALarmLog::ALL_TYPES, {}, {2, 5}, {7}, Moment(1, 0), Moment(3, 0), 100);
    EXPECT_TRUE(rows.empty());
    // A span that starts after its end finds nothing.
    CAlarmLogDataProcess::Select(rows, tagALarmLog::ALL_TYPES, {1}, {2}, {7}, Moment(3, 0), Moment(1, 0), 100);
    EXPECT_TRUE(rows.empty());

    StatementTrace trace;
    rows.resize(3);
    CAlarmLogDataProcess::Select(rows, tagALarmLog::ALL_TYPES, {1}, {}, {7}, Moment(1, 0), Moment(3, 0), 100);
    EXPECT_TRUE(rows.empty());
    CAlarmLogDataProcess::Select(rows, tagALarmLog::ALL_TYPES, {1}, {2}, {}, Moment(1, 0), Moment(3, 0), 100);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(trace.m_statements.empty());
}

TEST_F(LogTablesTest, DecoderSearchAppendsOnlyForItsTypes)
{
    const unsigned all = static_cast<unsigned>(-1);
    AddAlarm(all, all, Moment(1, 10), tagALarmLog::VIDEO_LOSS, 1, 4);
    AddAlarm(2, 7, Moment(1, 10), tagALarmLog::VIDEO_LOSS, 1);
    std::vector<tagALarmLog> rows(12);
    {
        StatementTrace trace;
        CAlarmLogDataProcess::SelectDecoderLog(rows, tagALarmLog::MOTION_DETECTION, {1}, Moment(1, 0), Moment(2, 0));
        EXPECT_EQ(12u, rows.size());
        EXPECT_TRUE(trace.m_statements.empty());
    }
    CAlarmLogDataProcess::SelectDecoderLog(rows, tagALarmLog::ILLEGAL_ACCESS, {1}, Moment(1, 0), Moment(2, 0));
    ASSERT_EQ(13u, rows.size());
    EXPECT_EQ(4u, rows[12].DecoderLSH);
    CAlarmLogDataProcess::SelectDecoderLog(rows, tagALarmLog::ALL_TYPES, {1}, Moment(1, 0), Moment(2, 0));
    EXPECT_EQ(14u, rows.size());
}

TEST_F(LogTablesTest, CommentExpiryAndDeleteAll)
{
    AddAlarm(2, 7, Moment(1, 10), tagALarmLog::VIDEO_LOSS, 1);
    AddAlarm(2, 7, Moment(1, 10), tagALarmLog::VIDEO_LOSS, 1);
    AddAlarm(2, 7, Moment(3, 0), tagALarmLog::VIDEO_LOSS, 1);
    EXPECT_EQ(
        2, CAlarmLogDataProcess::Update("checked, O'Neil", 2, 7, static_cast<unsigned>(-1), static_cast<unsigned>(-1),
                                        Moment(1, 10), tagALarmLog::VIDEO_LOSS, "door's sensor", 1))
        << "the rows changed";
    EXPECT_EQ(2, KestrelTest::CountRows("TLog_Alarm", "Comment = 'checked, O''Neil'"));
    EXPECT_EQ(0,
              CAlarmLogDataProcess::Update("another user", 2, 7, static_cast<unsigned>(-1), static_cast<unsigned>(-1),
                                           Moment(1, 10), tagALarmLog::VIDEO_LOSS, "door's sensor", 2))
        << "no row of that user";

    tagALarmLog negative;
    negative.HappenTime = -5;
    CAlarmLogDataProcess::InsertInto(negative);
    CAlarmLogDataProcess::DeleteBefor(-1);
    EXPECT_EQ(4, KestrelTest::CountRows("TLog_Alarm"));
    // Strictly before the moment: the row at exactly that moment stays.
    CAlarmLogDataProcess::DeleteBefor(Moment(3, 0));
    EXPECT_EQ(1, KestrelTest::CountRows("TLog_Alarm"));
    CAlarmLogDataProcess::DeleteAll();
    EXPECT_EQ(0, KestrelTest::CountRows("TLog_Alarm"));
}

TEST_F(LogTablesTest, OperationSearches)
{
    const unsigned none = static_cast<unsigned>(-1);
    struct Row
    {
        unsigned group;
        unsigned stream;
        int type;
    };
    const Row rows[] = {{4, 9, 1203}, {4, 10, 100}, {none, none, 1200}, {5, 9, 1201}};
    for (const Row& row : rows)
    {
        tagOperationLog log;
        log.GroupLSH = row.group;
        log.StreamLSH = row.stream;
        log.LogType = static_cast<enum tagOperationLog::LogType>(row.type);
        log.HappenTime = Moment(1, 10);
        log.CurrentUserLSH = 1;
        log.IsClip = true;
        CopyToField(log.Content, std::string(256, 'c'));
        COperationLogDataProcess::InsertInto(log);
    }
    auto keys = [](const std::vector<tagOperationLog>& found) {
        std::vector<uint32_t> out;
        for (const tagOperationLog& log : found)
        {
            out.push_back(log.LSH);
        }
        return out;
    };
    std::vector<tagOperationLog> found;
    const auto all = tagOperationLog::ALL_CATEGORIES;
    COperationLogDataProcess::Select(found, all, {1}, none, 9, Moment(1, 0), Moment(2, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 3, 4}), keys(found));
    EXPECT_EQ(std::string(256, 'c'), found[0].Content);
    EXPECT_TRUE(found[0].IsClip);
    COperationLogDataProcess::Select(found, all, {1}, 4, none, Moment(1, 0), Moment(2, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{1, 2}), keys(found));
    COperationLogDataProcess::Select(found, all, {1}, 4, 9, Moment(1, 0), Moment(2, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{1}), keys(found));
    COperationLogDataProcess::Select(found, tagOperationLog::LogCategories(12), {1}, none, none, Moment(1, 0),
                                     Moment(2, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{1, 3, 4}), keys(found));
    COperationLogDataProcess::Select(found, all, {1}, none, none, Moment(1, 0), Moment(2, 0), 2);
    EXPECT_EQ(2u, found.size());
    COperationLogDataProcess::Select(found, all, {}, none, none, Moment(1, 0), Moment(2, 0), 100);
    EXPECT_TRUE(found.empty());
    COperationLogDataProcess::SelectWithoutGroup(found, all, {1}, Moment(1, 0), Moment(2, 0), 100);
    EXPECT_EQ((std::vector<uint32_t>{3}), keys(found));

    StatementTrace trace;
    found.resize(2);
    EXPECT_THROW(COperationLogDataProcess::Select(found, tagOperationLog::LogCategories(7), {1}, none, none,
                                                  Moment(1, 0), Moment(2, 0), 100),
                 CError);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(trace.m_statements.empty());
    COperationLogDataProcess::DeleteBefor(Moment(2, 0));
    EXPECT_EQ(0, KestrelTest::CountRows("TLog_Operation"));
}

TEST_F(LogTablesTest, SystemSearchHasNoLimit)
{
    for (int i = 0; i < 5; ++i)
    {
        tagSystemLog log;
        log.HappenTime = Moment(1, i);
        log.LogType = i % 2 == 0 ? tagSystemLog::USER_LOGIN : tagSystemLog::LOCK;
        log.CurrentUserLSH = 1;
        CopyToField(log.Content, "user's login");
        CSystemLogDataProcess::InsertInto(log);
    }
    std::vector<tagSystemLog> found;
    CSystemLogDataProcess::Select(found, tagSystemLog::ALL_TYPES, {1}, Moment(1, 0), Moment(2, 0));
    EXPECT_EQ(5u, found.size());
    EXPECT_STREQ("user's login", found[0].Content);
    CSystemLogDataProcess::Select(found, tagSystemLog::LOCK, {1, 3}, Moment(1, 0), Moment(2, 0));
    EXPECT_EQ(2u, found.size());
    CSystemLogDataProcess::Select(found, tagSystemLog::ALL_TYPES, {3}, Moment(1, 0), Moment(2, 0));
    EXPECT_TRUE(found.empty());
    CSystemLogDataProcess::DeleteBefor(Moment(1, 2));
    EXPECT_EQ(3, KestrelTest::CountRows("TLog_System"));
    CSystemLogDataProcess::DeleteAll();
    EXPECT_EQ(0, KestrelTest::CountRows("TLog_System"));
}

TEST(OperationLogTypeTest, Mapping)
{
    struct Row
    {
        int category;
        size_t count;
        int first;
    };
    const Row rows[] = {{0, 35, 0},    {1, 6, 100},    {3, 1, 300},   {8, 7, 800},   {12, 18, 1200},
                        {15, 9, 1500}, {17, 19, 1700}, {19, 3, 1900}, {20, 1, 2000}, {21, 8, 2100}};
    for (const Row& row : rows)
    {
        auto types = MappingOperatorLogType(static_cast<tagOperationLog::LogCategories>(row.category));
        ASSERT_EQ(row.count, types.size()) << row.category;
        for (size_t i = 0; i < types.size(); ++i)
        {
            EXPECT_EQ(row.first + static_cast<int>(i), types[i]);
        }
    }
    EXPECT_TRUE(MappingOperatorLogType(tagOperationLog::ALL_CATEGORIES).empty());
    for (int bad : {7, 22, -2})
    {
        try
        {
            MappingOperatorLogType(static_cast<tagOperationLog::LogCategories>(bad));
            ADD_FAILURE() << bad;
        }
        catch (const CError& error)
        {
            EXPECT_EQ(ERROR_KIND_BAD_VALUE, error.m_kind);
            EXPECT_EQ(0, error.m_code);
        }
    }
}
}  // namespace
