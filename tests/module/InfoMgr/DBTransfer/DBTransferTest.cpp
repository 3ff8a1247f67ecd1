#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "DBTransfer.h"
#include "RevUziVersion.h"
#include "TestSupport.h"

namespace {
using KestrelTest::ProgramDir;
using KestrelTest::ReadFile;

const int kTemplateVersion = 101000000;

std::string TemplatePath()
{
    return KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark";
}

void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string text = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text << " in " << sql;
}

// The first column of the first row as text ("<null>" or "<none>").
std::string Query(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
    {
        if (sqlite3_step(stmt) == SQLITE_ROW)
        {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        else
        {
            result = "<none>";
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

class TransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_source = ProgramDir() + "/source.db";
        m_target = ProgramDir() + "/target.db";
        std::filesystem::copy_file(TemplatePath(), m_source, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(TemplatePath(), m_target, std::filesystem::copy_options::overwrite_existing);
    }

    void SetSourceVersion(int version)
    {
        Exec(m_source,
             "UPDATE TCfg_SystemParam SET DatabaseVersion = " + std::to_string(version) + " WHERE ConfigType = 0");
    }

    std::string m_source;
    std::string m_target;
    Kestrel::CDBApp m_app;
};

TEST_F(TransferTest, SameVersionCopiesEveryCellExactly)
{
    Exec(m_source,
         "INSERT INTO TInfo_Device (Name, Address) VALUES ('O''Neil', '127.0.0.1');"
         "INSERT INTO TInfo_ClipFile (FileName, FileSize) VALUES ('big', 5000000000);"
         "INSERT INTO TInfo_ClipFile (FileName, FileSize) VALUES ('none', NULL);"
         "INSERT INTO TLog_Operation (LogType, Content) VALUES (20, 'kept');"
         "INSERT INTO TInfo_UserPermission (UserLSH, StreamLSH, PermissionType) VALUES (1, 4, 11);"
         "CREATE TABLE TExtra (a INTEGER, b REAL, c TEXT, d BLOB);"
         "INSERT INTO TExtra VALUES (NULL, NULL, NULL, NULL);"
         "INSERT INTO TExtra VALUES (9007199254740993, 0.1234567890123, 'x', X'00FF');");
    Exec(m_target, "CREATE TABLE TExtra (a INTEGER, b REAL, c TEXT, d BLOB);");
    std::string sourceBytes = ReadFile(m_source);

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target, "SELECT Name FROM TInfo_Device"), "O'Neil");
    EXPECT_EQ(Query(m_target, "SELECT FileSize FROM TInfo_ClipFile WHERE FileName = 'big'"), "5000000000");
    EXPECT_EQ(Query(m_target, "SELECT typeof(FileSize) FROM TInfo_ClipFile WHERE FileName = 'none'"), "null");
    EXPECT_EQ(Query(m_target, "SELECT LogType FROM TLog_Operation"), "20");
    EXPECT_EQ(Query(m_target, "SELECT PermissionType FROM TInfo_UserPermission"), "11");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TExtra WHERE a IS NULL AND b IS NULL AND c IS NULL AND d IS NULL"),
              "1");
    EXPECT_EQ(Query(m_target, "SELECT a FROM TExtra WHERE a IS NOT NULL"), "9007199254740993");
    EXPECT_EQ(Query(m_target, "SELECT b = 0.1234567890123 FROM TExtra WHERE a IS NOT NULL"), "1");
    EXPECT_EQ(Query(m_target, "SELECT hex(d) FROM TExtra WHERE a IS NOT NULL"), "00FF");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TCfg_RecordingTime"),
              Query(m_source, "SELECT COUNT(*) FROM TCfg_RecordingTime"));
    EXPECT_EQ(Query(m_target, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"),
              std::to_string(kTemplateVersion));
    EXPECT_EQ(ReadFile(m_source), sourceBytes) << "the source is only read";
}

struct ThresholdRow
{
    const char* name;
    int sourceVersion;
    bool schedules;
    bool logTypes;
    bool settingsReset;
    bool fileSizes;
    bool permissions;
};

void PrintTo(const ThresholdRow& row, std::ostream* out)
{
    *out << row.name;
}

class ThresholdTest : public TransferTest, public ::testing::WithParamInterface<ThresholdRow>
{
};

TEST_P(ThresholdTest, RunsExactlyItsConversions)
{
    const ThresholdRow& row = GetParam();
    SetSourceVersion(row.sourceVersion);
    // Template 14, day 0 is schedule key 105 in both files.
    Exec(m_source,
         "DELETE FROM TCfg_RecordingTime;"
         "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
         "VALUES ('01:00:00', '02:00:00', 1, 105);"
         "INSERT INTO TLog_Operation (LogType) VALUES (15);"
         "INSERT INTO TCfg_SystemParam (ConfigType, NetworkPerformance, SyncTime) VALUES (1, 2, '12:00:00');"
         "INSERT INTO TInfo_SnapshotFile (FileName, FileSize) VALUES ('s', NULL);"
         "INSERT INTO TInfo_Device (Name) VALUES ('d');"
         "INSERT INTO TInfo_Channel (DeviceLSH) VALUES (1);"
         "INSERT INTO TInfo_Stream (ChannelLSH) VALUES (1);"
         "INSERT INTO TInfo_UserPermission (UserLSH, StreamLSH, PermissionType) VALUES (1, 1, 11);");

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target, "SELECT RecordType FROM TCfg_RecordingTime WHERE BeginTime = '01:00:00'"),
              row.schedules ? "3" : "1");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE RecordScheduleLSH = 1"),
              row.schedules
                  ? Query(TemplatePath(), "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE RecordScheduleLSH = 1")
                  : "0")
        << "default templates keep the target's spans";
    EXPECT_EQ(Query(m_target, "SELECT LogType FROM TLog_Operation"), row.logTypes ? "100" : "15");
    EXPECT_EQ(
        Query(m_target, "SELECT NetworkPerformance || ' ' || SyncTime FROM TCfg_SystemParam WHERE ConfigType = 1"),
        row.settingsReset ? "0 00:00:00" : "2 12:00:00");
    EXPECT_EQ(Query(m_target, "SELECT FileSize FROM TInfo_SnapshotFile"), row.fileSizes ? "0" : "<null>");
    EXPECT_EQ(Query(m_target, "SELECT PermissionType || ' ' || DeviceLSH FROM TInfo_UserPermission"),
              row.permissions ? "101 1" : "11 -1");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ThresholdTest,
    ::testing::Values(ThresholdRow{"source_1_0_0_9999", 100009999, true, true, true, true, true},
                      ThresholdRow{"source_1_0_1_0", 100010000, false, true, true, true, true},
                      ThresholdRow{"source_1_0_1_9999", 100019999, false, false, true, true, true},
                      ThresholdRow{"source_same", kTemplateVersion, false, false, false, false, false}),
    [](const ::testing::TestParamInfo<ThresholdRow>& info) { return std::string(info.param.name); });

class LevelTest : public TransferTest, public ::testing::WithParamInterface<unsigned>
{
};

TEST_P(LevelTest, KeepsTheTargetLogsOnlyAtLevelOne)
{
    Exec(m_target,
         "INSERT INTO TLog_Alarm (Content) VALUES ('target');"
         "INSERT INTO TLog_System (Content) VALUES ('target');"
         "INSERT INTO TLog_Operation (Content) VALUES ('target');");
    Exec(m_source,
         "INSERT INTO TLog_Alarm (Content) VALUES ('source');"
         "INSERT INTO TLog_System (Content) VALUES ('source');"
         "INSERT INTO TLog_Operation (Content) VALUES ('source');");
    ASSERT_TRUE(m_app.ImportData(m_source, m_target, GetParam())) << m_app.m_strErrorMsg;
    std::string expected = GetParam() == 1 ? "target" : "source";
    EXPECT_EQ(Query(m_target, "SELECT group_concat(Content) FROM TLog_Alarm"), expected);
    EXPECT_EQ(Query(m_target, "SELECT group_concat(Content) FROM TLog_System"), expected);
    EXPECT_EQ(Query(m_target, "SELECT group_concat(Content) FROM TLog_Operation"), "source");
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, ::testing::Values(0u, 1u, 2u));

TEST_F(TransferTest, NewerSourceIsRefusedAndBothFilesStay)
{
    SetSourceVersion(102000000);
    Exec(m_source, "INSERT INTO TInfo_Device (Name) VALUES ('newer');");
    std::string sourceBytes = ReadFile(m_source);
    std::string targetBytes = ReadFile(m_target);

    EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));
    EXPECT_EQ(m_app.m_strErrorMsg,
              "The version of source DB  is higher than tagert DB.Source DB version: 102000000, target DB version: "
              "101000000");
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10002));
    EXPECT_EQ(ReadFile(m_source), sourceBytes);
    EXPECT_EQ(ReadFile(m_target), targetBytes);
}

TEST_F(TransferTest, PermissionConversionKeepsOtherUsersAndTypes)
{
    SetSourceVersion(100019999);
    Exec(m_source,
         "INSERT INTO TInfo_Channel (LSH, DeviceLSH) VALUES (1, 7);"
         "INSERT INTO TInfo_Stream (LSH, ChannelLSH) VALUES (1, 1);"
         "INSERT INTO TInfo_Stream (LSH, ChannelLSH) VALUES (2, 1);"
         "INSERT INTO TInfo_UserPermission (UserLSH, StreamLSH, PermissionType) VALUES (1, 1, 11);"
         "INSERT INTO TInfo_UserPermission (UserLSH, StreamLSH, PermissionType) VALUES (1, 2, 11);"
         "INSERT INTO TInfo_UserPermission (UserLSH, StreamLSH, PermissionType) VALUES (2, 2, 11);"
         "INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, PermissionType) VALUES (1, 7, 5);"
         "INSERT INTO TInfo_UserPermission (UserLSH, DeviceLSH, StreamLSH, PermissionType) VALUES (3, -1, 9, 2);");

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target,
                    "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = 1 AND PermissionType = 101 "
                    "AND DeviceLSH = 7"),
              "1");
    EXPECT_EQ(Query(m_target,
                    "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = 2 AND PermissionType = 101 "
                    "AND DeviceLSH = 7"),
              "1");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = 1 AND PermissionType = 5"),
              "1");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TInfo_UserPermission WHERE UserLSH = 3 AND PermissionType = 2"),
              "1");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TInfo_UserPermission"), "4");
}

TEST_F(TransferTest, ScheduleTimesWithQuotesAreCopiedAsText)
{
    SetSourceVersion(100009999);
    const std::string hostile = "x'); DROP TABLE TInfo_Device; --";
    Exec(m_source,
         "DELETE FROM TCfg_RecordingTime;"
         "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
         "VALUES ('01:00''00', 'x''); DROP TABLE TInfo_Device; --', 1, 105);");

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target, "SELECT EndTime FROM TCfg_RecordingTime WHERE BeginTime = '01:00''00'"), hostile);
    EXPECT_EQ(Query(m_target, "SELECT RecordScheduleLSH FROM TCfg_RecordingTime WHERE BeginTime = '01:00''00'"), "105");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'TInfo_Device'"), "1");
}

// A conversion step that refuses fails the whole transfer: a target without the user's
// schedules must never be taken for an upgraded database.
TEST_F(TransferTest, ScheduleCountNotAMultipleOfElevenFailsTheTransfer)
{
    SetSourceVersion(100009999);
    Exec(m_source,
         "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;"
         "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
         "VALUES ('05:00:00', '06:00:00', 1, 105);"
         "INSERT INTO TLog_Operation (LogType) VALUES (15);");
    std::string sourceBytes = ReadFile(m_source);

    EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));

    EXPECT_NE(m_app.m_strErrorMsg.find("ImportRecordSchedule"), std::string::npos) << m_app.m_strErrorMsg;
    EXPECT_NE(m_app.m_strErrorMsg.find("65 schedule templates, not a multiple of 11"), std::string::npos)
        << m_app.m_strErrorMsg;
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10002));
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE BeginTime = '05:00:00'"), "0");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TLog_Operation"), "0") << "no later rule runs";
    EXPECT_EQ(ReadFile(m_source), sourceBytes) << "the source is only read";
}

TEST_F(TransferTest, ScheduleConversionThatGivesUpEndsItsTransaction)
{
    SetSourceVersion(100009999);
    Exec(m_source, "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;");
    Kestrel::CSQLite3Conn source;
    Kestrel::CSQLite3Conn target;
    source.Open(m_source);
    target.Open(m_target);
    EXPECT_FALSE(m_app.ImportRecordSchedule(source, target, 100009999, kTemplateVersion));
    EXPECT_NE(m_app.m_strErrorMsg.find("not a multiple of 11"), std::string::npos) << m_app.m_strErrorMsg;
    // Nothing is left open for the next step, which starts its own transaction.
    EXPECT_NO_THROW(target.Execute("begin immediate;"));
    target.Execute("rollback");
}

TEST_F(TransferTest, SourceOnlyTablesAreSkippedAndTheCredentialTableCarried)
{
    Exec(m_source,
         "CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 INTEGER);"
         "INSERT INTO TSpecial1 VALUES ('YWJj', 3, 'eHl6', 3);"
         "CREATE TABLE \"TOnly\"\"; DROP TABLE TInfo_Device; --\" (a);"
         "INSERT INTO \"TOnly\"\"; DROP TABLE TInfo_Device; --\" VALUES (1);");

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target, "SELECT Symbol1 || ' ' || Size1 || ' ' || Symbol2 FROM TSpecial1"), "YWJj 3 eHl6");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'TOnly%'"), "0");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'TInfo_Device'"), "1");
}

TEST_F(TransferTest, ChangeDefaultSysPathSetsTheDefaultsRowOnly)
{
    Exec(m_target, "INSERT INTO TCfg_SystemParam (ConfigType, VideoFile) VALUES (1, '/mine/');");
    ASSERT_TRUE(m_app.ChangeDefaultSysPath(m_target, "/Share/"));
    EXPECT_EQ(Query(m_target,
                    "SELECT VideoFile || CaptureFile || DeviceConfigFile FROM TCfg_SystemParam "
                    "WHERE ConfigType = 0"),
              "/Share/video//Share/capture//Share/config/");
    EXPECT_EQ(Query(m_target, "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 1"), "/mine/");

    const std::string quoted = "/it's/";
    ASSERT_TRUE(m_app.ChangeDefaultSysPath(m_target, quoted));
    EXPECT_EQ(Query(m_target, "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 0"), "/it's/video/");

    EXPECT_FALSE(m_app.ChangeDefaultSysPath(ProgramDir() + "/no/such/folder/x.db", "/Share/"));
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10003));
}

TEST_F(TransferTest, CompareTellsSameAndDifferentVersions)
{
    EXPECT_TRUE(m_app.Compare(m_source, m_target));
    SetSourceVersion(100010000);
    EXPECT_FALSE(m_app.Compare(m_source, m_target));
    EXPECT_FALSE(m_app.Compare(m_source, ProgramDir() + "/missing.db"));
    EXPECT_FALSE(KestrelTest::FileExists(ProgramDir() + "/missing.db")) << "comparing creates no file";
}

TEST(ProbeDBVersionTest, TellsMissingEmptyDamagedAndReadable)
{
    int value = 0;
    std::string message;
    const std::string dir = ProgramDir();
    EXPECT_EQ(Kestrel::ProbeDBVersion(dir + "/none.db", value, message, 50), Kestrel::DB_FILE_MISSING);
    EXPECT_FALSE(KestrelTest::FileExists(dir + "/none.db"));
    KestrelTest::WriteFile(dir + "/empty.db", "");
    EXPECT_EQ(Kestrel::ProbeDBVersion(dir + "/empty.db", value, message, 50), Kestrel::DB_FILE_EMPTY);
    KestrelTest::WriteFile(dir + "/garbage.db", std::string(4096, 'x'));
    EXPECT_EQ(Kestrel::ProbeDBVersion(dir + "/garbage.db", value, message, 50), Kestrel::DB_FILE_DAMAGED);
    EXPECT_EQ(Kestrel::ProbeDBVersion(TemplatePath(), value, message, 50), Kestrel::DB_FILE_READABLE);
    EXPECT_EQ(value, kTemplateVersion);

    std::string locked = dir + "/locked.db";
    std::filesystem::copy_file(TemplatePath(), locked);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(locked.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE TInfo_TVWall SET CurOutputCfg = 1;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_EQ(Kestrel::ProbeDBVersion(locked, value, message, 20), Kestrel::DB_FILE_BUSY);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
}
}  // namespace
