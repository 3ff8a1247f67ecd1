/*
 * Checks the shipped database templates themselves: column order, key handling, the rows they come
 * with, and column defaults. The fixture opens the template file directly and not a copy, so a
 * test that writes has to do so in a transaction and roll it back. Most checks run a query through
 * Column or Number, which read the first field of the result. The last test opens a second
 * database, which lies in a folder above the template.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DbTestSupport.h"
#include "SQLite3Conn.h"
#include "TestSupport.h"

namespace {
using Kestrel::CSQLite3Conn;
using Kestrel::CSQLite3Recordset;

class TemplateTest : public ::testing::Test
{
protected:
    void SetUp() override { m_conn.Open(KestrelTest::TemplatePath()); }

    // Collects the first field of each row as text. The recordset already stands on the first row
    // after Execute, so Next comes at the end of each pass, and a query without rows gives an
    // empty vector.
    std::vector<std::string> Column(const std::string& sql)
    {
        std::vector<std::string> values;
        CSQLite3Recordset rs;
        m_conn.Execute(sql, rs);
        for (; !rs.m_bEOF; rs.Next())
        {
            values.push_back(rs.GetString(0));
        }
        return values;
    }
    int Number(const std::string& sql)
    {
        CSQLite3Recordset rs;
        m_conn.Execute(sql, rs);
        // -999 stands for a query without rows, so that it cannot be taken for the values 0 and -1
        // that the tests expect.
        return rs.m_bEOF ? -999 : rs.GetInt(0);
    }

    CSQLite3Conn m_conn;
};

// Code that reads rows by position depends on this order, so a column moved or put in between
// would shift the fields after it without any SQL error. The expected lists hold the names in
// table order, separated by one blank.
TEST_F(TemplateTest, ColumnsStandWhereTheRowsAreReadByPosition)
{
    const std::map<std::string, std::string> tables = {
        {"TInfo_Device",
         "LSH Name Address UserName UserPwd Port Identifier IPServerAddr MulticastAddr LoginType InputChanNum "
         "InputIpChanNum RealChanNum RealIpChanNum ZeroChanNum StarChanNo DVRType IDForLoginIPServer ServerPort"},
        {"TInfo_Channel", "LSH Name DeviceLSH ChannelType ChannelNo PicturePath NVRLSH"},
        {"TInfo_Preset", "LSH Name ChannelLSH PresetNo"},
        {"TInfo_NVR", "LSH Name Address UserName UserPwd Port Identifier IPServerAddr LoginType IDForLoginIPServer"},
        {"TInfo_SMS", "LSH Name Address Port Protocol"},
        {"TInfo_AlarmGuard", "DeviceLSH NVRLSH DecoderLSH"},
        {"TInfo_Group", "LSH Name GroupIndex Sequence"},
        {"TInfo_Stream", "LSH Name GroupLSH ChannelLSH StreamType Protocol SMSLSH StreamIndex IsInAlarm Sequence"},
        {"TInfo_Emap", "LSH Name GroupLSH MapFilePath ViewXPos ViewYPos IsLockScale Scale"},
        {"TInfo_HotSpot", "LSH Name EmapLSH StreamLSH XPos YPos Color PicIndex"},
        {"TInfo_HotZone", "LSH Name XPos YPos Color PicIndex LocationEMapLSH AssociatedEMapLSH"},
        {"TCfg_Email", "SMTPAddr SMTPPort SMTPUserName SMTPPwd EmailFrom EmailTo IsSSL IsSTARTTLS"},
        {"TInfo_User", "LSH Name Password Type LoginTimes LastLoginTime"},
        {"TInfo_UserPermission", "UserLSH DeviceLSH StreamLSH PermissionType"},
        {"TCfg_RecordScheduleTemplate", "No Name"},
        {"TCfg_RecordSchedule", "LSH DayOfWeek TemplateNo"},
        {"TCfg_RecordingTime", "LSH BeginTime EndTime RecordType RecordScheduleLSH"},
        {"TInfo_Decoder",
         "LSH Name Address UserName UserPwd Port Identifier IPServerAddr LoginType BNCOutputNum VGAOutputNum "
         "HDMIOutputNum DVIOutputNum DecodingResolution"},
        {"TInfo_DecoderOutput", "LSH Name DecoderLSH OutputNo OutputType IsEnable DivideType XPos YPos Width Height"},
        {"TInfo_DecoderOutputRegion", "DecoderOutputLSH RegionNo RegionIndex Usage"},
        {"TInfo_DecoderOutputWndDivide", "WndDivideType DecoderOutputLSH"},
        {"TInfo_StreamOnWall", "LSH DecoderOutputLSH RegionNo GroupLSH StreamLSH StreamEnable"},
        {"TInfo_TVWall", "LSH CurOutputCfg"},
        {"TLog_Alarm",
         "LSH DeviceLSH ChannelLSH NVRLSH DecoderLSH HappenTime LogType Content Details CurrentUserLSH Comment"},
        {"TLog_Operation",
         "LSH DeviceLSH GroupLSH StreamLSH HappenTime LogType Content CurrentUserLSH IsSnapshot SnapShotFileLSH "
         "IsClip ClipFileLSH"},
        {"TLog_System", "LSH HappenTime LogType Content CurrentUserLSH"},
        {"TInfo_ClipFile",
         "LSH ChannelLSH StreamLSH FileType CreateTime FileName Picture FilePath FileStartTime FileStopTime FileSize"},
        {"TInfo_SnapshotFile", "LSH ChannelLSH StreamLSH CreateTime FileName FilePath FileSize"},
    };
    for (const auto& [table, expected] : tables)
    {
        std::string columns;
        for (const std::string& name : Column("SELECT name FROM pragma_table_info('" + table + "') ORDER BY cid"))
        {
            columns += (columns.empty() ? "" : " ") + name;
        }
        EXPECT_EQ(expected, columns) << table;
    }
    std::vector<std::string> settings = Column("SELECT name FROM pragma_table_info('TCfg_SystemParam') ORDER BY cid");
    // An assertion and not an expectation, because the lines below index the vector up to 27 and
    // must not run on a shorter one.
    ASSERT_EQ(28u, settings.size());
    EXPECT_EQ("ConfigType", settings[14]);
    // The version column may stand at either of two positions; the columns checked before and
    // after it are fixed.
    EXPECT_TRUE(settings[15] == "DatabaseVersion" || settings[16] == "DatabaseVersion");
    EXPECT_EQ("NetworkPerformance", settings[17]);
    EXPECT_EQ("EnableAutoChangeStreamType", settings[27]);
}

TEST_F(TemplateTest, KeysAreNeverReused)
{
    // SQLite creates this table by itself as soon as a table with AUTOINCREMENT exists, and keeps
    // the highest key ever given in it. Without AUTOINCREMENT the key of a deleted last row could
    // be given again, and records that still refer to it would point to a new row.
    EXPECT_EQ(1, Number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_sequence'"));
    for (const char* table : {"TInfo_Device", "TInfo_Group", "TLog_Alarm", "TInfo_ClipFile", "TCfg_RecordingTime"})
    {
        std::string sql = std::string("SELECT sql FROM sqlite_master WHERE name = '") + table + "'";
        // at(0) throws if the table is missing, so the test fails there and does not read past the
        // end of an empty vector.
        EXPECT_NE(std::string::npos, Column(sql).at(0).find("AUTOINCREMENT")) << table;
    }
}

TEST_F(TemplateTest, RowsTheClientReliesOn)
{
    EXPECT_EQ(1, Number("SELECT COUNT(*) FROM TCfg_SystemParam"));
    EXPECT_EQ(0, Number("SELECT ConfigType FROM TCfg_SystemParam"));
    int retention = Number("SELECT LogRetentionTime FROM TCfg_SystemParam");
    EXPECT_TRUE(retention == 7 || retention == 15 || retention == 30) << retention;
    EXPECT_EQ("00:00:00", Column("SELECT SyncTime FROM TCfg_SystemParam").at(0));
    EXPECT_EQ(0, Number("SELECT COUNT(*) FROM TCfg_Email"));
    EXPECT_EQ(0, Number("SELECT COUNT(*) FROM TInfo_User"));
    EXPECT_EQ(0, Number("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TSpecial1'"));
    // The count is checked together with the smallest and the largest number: 66 different numbers
    // from 1 to 66 leave no gap.
    EXPECT_EQ(66, Number("SELECT COUNT(*) FROM TCfg_RecordScheduleTemplate"));
    EXPECT_EQ(1, Number("SELECT MIN(No) FROM TCfg_RecordScheduleTemplate"));
    EXPECT_EQ(66, Number("SELECT MAX(No) FROM TCfg_RecordScheduleTemplate"));
    EXPECT_EQ(528, Number("SELECT COUNT(*) FROM TCfg_RecordSchedule"));
    // Day d of template i has the key 8 x (i - 1) + 1 + d.
    EXPECT_EQ(0, Number("SELECT COUNT(*) FROM TCfg_RecordSchedule WHERE LSH != 8 * (TemplateNo - 1) + 1 + DayOfWeek "
                        "OR DayOfWeek < 0 OR DayOfWeek > 7"));
}

TEST_F(TemplateTest, ColumnDefaultsTheStatementsRelyOn)
{
    m_conn.Execute("BEGIN");  // the template itself stays unchanged
    // Sequence is left out on purpose, as DeviceLSH and StreamLSH are below, so the values read
    // back are the column defaults. The queries have no WHERE and read the first row, which has to
    // be the one just inserted.
    m_conn.Execute("INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('g', '')");
    EXPECT_EQ(-1, Number("SELECT Sequence FROM TInfo_Group"));
    m_conn.Execute("INSERT INTO TInfo_UserPermission (UserLSH, PermissionType) VALUES (1, 200)");
    EXPECT_EQ(-1, Number("SELECT DeviceLSH FROM TInfo_UserPermission"));
    EXPECT_EQ(-1, Number("SELECT StreamLSH FROM TInfo_UserPermission"));
    // The checks above are expectations, which let the test go on after a failure, so the rollback
    // is still reached.
    m_conn.Execute("ROLLBACK");
}

TEST(ResourceTemplateTest, HoldsTheMatrixObject)
{
    std::string path = KestrelTest::TemplatePath();
    // Cuts the path at its last "/maintain/" and adds the other file name: "/x/maintain/a.db"
    // becomes "/x/ResourceSys.db".
    path = path.substr(0, path.rfind("/maintain/")) + "/ResourceSys.db";
    CSQLite3Conn conn;
    conn.Open(path);
    CSQLite3Recordset rs;
    conn.Execute("SELECT COUNT(*) FROM sqlite_master WHERE name = 'TMatrix'", rs);
    // COUNT(*) gives one row even when nothing matches, so the value can be read without looking
    // at m_bEOF first.
    EXPECT_EQ(1, rs.GetInt(0));
}
}  // namespace
