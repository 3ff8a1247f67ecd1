/*
 * Tests the import of one SQLite database into another on real files, both copied from the staged
 * template. A test plants rows with Exec, runs ImportData, a single conversion step, Compare or
 * ProbeDBVersion, and reads the outcome back with Query. Exec and Query open and close their own
 * connection on every call, so they hold no lock while a transfer runs. The version in the
 * source's defaults row (ConfigType 0) decides which conversions take place, and SetSourceVersion
 * moves it. Tests of refused or broken sources mostly compare whole files before and after,
 * because a failed transfer must leave the target unchanged.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "DBTransfer.h"
#include "RevUziVersion.h"
#include "TestSupport.h"

namespace {
using Kestrel::QuoteIdentifier;
using KestrelTest::ProgramDir;
using KestrelTest::ReadFile;

// The version stored in the template's defaults row. Both copies start with it, so source and
// target count as equal until SetSourceVersion is called. It has to change together with the
// template.
const int kTemplateVersion = 101000000;

std::string TemplatePath()
{
    return KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark";
}

// Runs one or more statements separated by semicolons. Outside an explicit transaction each
// commits on its own, so those before a failing one stay in the file. The assertions return from
// Exec alone: the calling test is marked as failed but continues.
void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the connection is closed before
    // the assertion, so a failing statement does not leave the file open. sqlite3_free accepts the
    // null pointer of a successful run.
    std::string text = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text << " in " << sql;
}

// The first column of the first row as text ("<null>" or "<none>").
std::string Query(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    // Opened read-only so that asking about a missing file does not create it. In that case the
    // statement cannot be prepared and the result stays "<error>".
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    std::string result = "<error>";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
    {
        if (sqlite3_step(stmt) == SQLITE_ROW)
        {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // The text belongs to the statement and is gone after sqlite3_finalize, so it is
            // copied into the string here.
            result = text != nullptr ? reinterpret_cast<const char*>(text) : "<null>";
        }
        else
        {
            result = "<none>";
        }
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has an open
    // statement.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Gives every test a fresh source and target at fixed paths, and a CDBApp whose error text and
// code the tests inspect after a call.
class TransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_source = ProgramDir() + "/source.db";
        m_target = ProgramDir() + "/target.db";
        // The paths are the same for every test, so copies left by an earlier one are overwritten.
        // NotATableTest also relies on this when it calls SetUp again within one test.
        std::filesystem::copy_file(TemplatePath(), m_source, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(TemplatePath(), m_target, std::filesystem::copy_options::overwrite_existing);
    }

    // Changes the stored number alone. The tables keep the template's layout, so an "old" source
    // here differs from a real old one in everything but its version.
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
    // The values are picked to break a lossy copy. 5000000000 does not fit in 32 bits,
    // 9007199254740993 is 2^53 + 1 and would become ...992 if passed through a double, and the
    // blob starts with a zero byte, which would end it early if handled as a C string.
    Exec(m_source,
         "INSERT INTO TInfo_Device (Name, Address) VALUES ('O''Neil', '127.0.0.1');"
         "INSERT INTO TInfo_ClipFile (FileName, FileSize) VALUES ('big', 5000000000);"
         "INSERT INTO TInfo_ClipFile (FileName, FileSize) VALUES ('none', NULL);"
         "INSERT INTO TLog_Operation (LogType, Content) VALUES (20, 'kept');"
         "INSERT INTO TInfo_UserPermission (UserLSH, StreamLSH, PermissionType) VALUES (1, 4, 11);"
         "CREATE TABLE TExtra (a INTEGER, b REAL, c TEXT, d BLOB);"
         "INSERT INTO TExtra VALUES (NULL, NULL, NULL, NULL);"
         "INSERT INTO TExtra VALUES (9007199254740993, 0.1234567890123, 'x', X'00FF');");
    // The target needs the table too, because an ordinary table that exists only in the source is
    // skipped.
    Exec(m_target, "CREATE TABLE TExtra (a INTEGER, b REAL, c TEXT, d BLOB);");
    std::string sourceBytes = ReadFile(m_source);

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target, "SELECT Name FROM TInfo_Device"), "O'Neil");
    EXPECT_EQ(Query(m_target, "SELECT FileSize FROM TInfo_ClipFile WHERE FileName = 'big'"), "5000000000");
    // typeof tells a real NULL from a 0 or an empty text that took its place.
    EXPECT_EQ(Query(m_target, "SELECT typeof(FileSize) FROM TInfo_ClipFile WHERE FileName = 'none'"), "null");
    EXPECT_EQ(Query(m_target, "SELECT LogType FROM TLog_Operation"), "20");
    // With equal versions no conversion runs, so type 11 stays 11. ThresholdTest shows it turning
    // into 101 for older sources.
    EXPECT_EQ(Query(m_target, "SELECT PermissionType FROM TInfo_UserPermission"), "11");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TExtra WHERE a IS NULL AND b IS NULL AND c IS NULL AND d IS NULL"),
              "1");
    EXPECT_EQ(Query(m_target, "SELECT a FROM TExtra WHERE a IS NOT NULL"), "9007199254740993");
    // Compared inside SQLite as a number, so the outcome does not depend on how a REAL is written
    // out as text.
    EXPECT_EQ(Query(m_target, "SELECT b = 0.1234567890123 FROM TExtra WHERE a IS NOT NULL"), "1");
    EXPECT_EQ(Query(m_target, "SELECT hex(d) FROM TExtra WHERE a IS NOT NULL"), "00FF");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TCfg_RecordingTime"),
              Query(m_source, "SELECT COUNT(*) FROM TCfg_RecordingTime"));
    EXPECT_EQ(Query(m_target, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"),
              std::to_string(kTemplateVersion));
    EXPECT_EQ(ReadFile(m_source), sourceBytes) << "the source is only read";
}

// One source version and, for each conversion, whether it is expected to run on it.
struct ThresholdRow
{
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int sourceVersion;
    bool schedules;
    bool logTypes;
    bool settingsReset;
    bool fileSizes;
    bool permissions;
};

// GoogleTest finds this overload by argument type and prints the row's name in place of its raw
// bytes.
void PrintTo(const ThresholdRow& row, std::ostream* out)
{
    *out << row.name;
}

// WithParamInterface is mixed in because TransferTest already derives from testing::Test;
// TestWithParam would bring in a second copy of that base.
class ThresholdTest : public TransferTest, public ::testing::WithParamInterface<ThresholdRow>
{
};

// Plants one row per conversion whose value differs depending on whether the conversion ran, then
// checks each against the flags. A conversion that runs for too new a source fails the test just
// as one that is left out.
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

    // The schedule conversion turns record type 1 into 3, while the plain copy leaves it at 1.
    EXPECT_EQ(Query(m_target, "SELECT RecordType FROM TCfg_RecordingTime WHERE BeginTime = '01:00:00'"),
              row.schedules ? "3" : "1");
    // The source's spans were all deleted except the one for key 105. The plain copy therefore
    // leaves nothing under key 1, whereas the conversion leaves the template's own spans there.
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE RecordScheduleLSH = 1"),
              row.schedules
                  ? Query(TemplatePath(), "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE RecordScheduleLSH = 1")
                  : "0")
        << "default templates keep the target's spans";
    EXPECT_EQ(Query(m_target, "SELECT LogType FROM TLog_Operation"), row.logTypes ? "100" : "15");
    // The conversion does not carry the two old settings over: 2 and 12:00:00 come out as 0 and
    // 00:00:00.
    EXPECT_EQ(
        Query(m_target, "SELECT NetworkPerformance || ' ' || SyncTime FROM TCfg_SystemParam WHERE ConfigType = 1"),
        row.settingsReset ? "0 00:00:00" : "2 12:00:00");
    EXPECT_EQ(Query(m_target, "SELECT FileSize FROM TInfo_SnapshotFile"), row.fileSizes ? "0" : "<null>");
    // The converted permission names a device instead of a stream, found by going from stream 1 to
    // its channel and on to device 1. Unconverted, the row shows -1, the value DeviceLSH has when
    // the insert does not name it.
    EXPECT_EQ(Query(m_target, "SELECT PermissionType || ' ' || DeviceLSH FROM TInfo_UserPermission"),
              row.permissions ? "101 1" : "11 -1");
}

// The versions bracket the limits. Schedules are converted at 100009999 but no longer at
// 100010000. Log types are still converted at 100010000 but not at 100019999. The other three
// conversions run for all the older sources and stop when the source has the template's version.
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

// group_concat joins all rows of a log, so a merge of both files would show as two words instead
// of one. At level 1 the alarm and system logs keep the target's rows; the operation log comes
// from the source at all three levels tested.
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

// The values on both sides of 1 show that the level is matched exactly and is not a threshold.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTest, ::testing::Values(0u, 1u, 2u));

TEST_F(TransferTest, NewerSourceIsRefusedAndBothFilesStay)
{
    SetSourceVersion(102000000);
    Exec(m_source, "INSERT INTO TInfo_Device (Name) VALUES ('newer');");
    std::string sourceBytes = ReadFile(m_source);
    std::string targetBytes = ReadFile(m_target);

    // The target may not be opened for writing in a way that changes it before the versions are
    // compared, which the byte comparison below would reveal.
    EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));
    EXPECT_EQ(m_app.m_strErrorMsg,
              "The version of source DB  is higher than tagert DB.Source DB version: 102000000, target DB version: "
              "101000000");
    // Other failed imports in these tests end in the same code, so only the message tells them
    // apart.
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10002));
    EXPECT_EQ(ReadFile(m_source), sourceBytes);
    EXPECT_EQ(ReadFile(m_target), targetBytes);
}

// Streams 1 and 2 both belong to channel 1 of device 7. User 1 holds type 11 on both and must end
// up with a single type 101 row for the device, and user 2, with one stream, gets one as well. The
// rows of type 5 and type 2 are not converted and must survive.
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
    // Five permissions went in and four remain, since the two stream rows of user 1 became one.
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TInfo_UserPermission"), "4");
}

// The old version sends the row through the schedule conversion instead of the generic copy, so
// this covers the statements that conversion writes itself.
TEST_F(TransferTest, ScheduleTimesWithQuotesAreCopiedAsText)
{
    SetSourceVersion(100009999);
    // The same text appears in the insert below with its quote doubled, as an SQL literal needs
    // it. This is the form in which it must come back.
    const std::string hostile = "x'); DROP TABLE TInfo_Device; --";
    Exec(m_source,
         "DELETE FROM TCfg_RecordingTime;"
         "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
         "VALUES ('01:00''00', 'x''); DROP TABLE TInfo_Device; --', 1, 105);");

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, 1)) << m_app.m_strErrorMsg;

    EXPECT_EQ(Query(m_target, "SELECT EndTime FROM TCfg_RecordingTime WHERE BeginTime = '01:00''00'"), hostile);
    EXPECT_EQ(Query(m_target, "SELECT RecordScheduleLSH FROM TCfg_RecordingTime WHERE BeginTime = '01:00''00'"), "105");
    // Had the time been pasted unquoted into a statement, its DROP would have removed this table.
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'TInfo_Device'"), "1");
}

// A conversion step that refuses fails the whole transfer: a target without the user's
// schedules must never be taken for an upgraded database.
TEST_F(TransferTest, ScheduleCountNotAMultipleOfElevenFailsTheTransfer)
{
    // Chosen so that the schedule conversion runs at all; from 100010000 on it would be skipped
    // and the odd count never noticed.
    SetSourceVersion(100009999);
    // Removing one template leaves 65, which is 5 * 11 + 10 and so fails the check. The recording
    // time and the log entry are there to show that neither reaches the target.
    Exec(m_source,
         "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;"
         "INSERT INTO TCfg_RecordingTime (BeginTime, EndTime, RecordType, RecordScheduleLSH) "
         "VALUES ('05:00:00', '06:00:00', 1, 105);"
         "INSERT INTO TLog_Operation (LogType) VALUES (15);");
    std::string sourceBytes = ReadFile(m_source);

    EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));

    // The message has to name the step as well as the reason, so that a failed transfer can be
    // traced to its rule.
    EXPECT_NE(m_app.m_strErrorMsg.find("ImportRecordSchedule"), std::string::npos) << m_app.m_strErrorMsg;
    EXPECT_NE(m_app.m_strErrorMsg.find("65 schedule templates, not a multiple of 11"), std::string::npos)
        << m_app.m_strErrorMsg;
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10002));
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TCfg_RecordingTime WHERE BeginTime = '05:00:00'"), "0");
    EXPECT_EQ(Query(m_target, "SELECT COUNT(*) FROM TLog_Operation"), "0") << "no later rule runs";
    EXPECT_EQ(ReadFile(m_source), sourceBytes) << "the source is only read";
}

// Calls the conversion step directly on its own two connections, because after ImportData the
// connections are closed and a transaction left open could no longer be seen.
TEST_F(TransferTest, ScheduleConversionThatGivesUpEndsItsTransaction)
{
    SetSourceVersion(100009999);
    Exec(m_source, "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;");
    Kestrel::CSQLite3Conn source;
    Kestrel::CSQLite3Conn target;
    source.Open(m_source);
    target.Open(m_target);
    // The versions are passed in by hand here; ImportData is not involved.
    EXPECT_FALSE(m_app.ImportRecordSchedule(source, target, 100009999, kTemplateVersion));
    EXPECT_NE(m_app.m_strErrorMsg.find("not a multiple of 11"), std::string::npos) << m_app.m_strErrorMsg;
    // Nothing is left open for the next step, which starts its own transaction.
    EXPECT_NO_THROW(target.Execute("begin immediate;"));
    // Ends the transaction that the check above began.
    target.Execute("rollback");
}

// The CREATE in the source succeeds only because the template lacks TSpecial1, so the target lacks
// it too and the import itself has to create it there. The other new table gets no such treatment
// and must not appear in the target.
TEST_F(TransferTest, SourceOnlyTablesAreSkippedAndTheCredentialTableCarried)
{
    // The second table's name contains a double quote followed by a DROP, written with the quote
    // doubled. If the name were put into a statement without that doubling, TInfo_Device would be
    // lost.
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
    // A second row, with ConfigType 1, shows that the update is limited to the defaults row.
    Exec(m_target, "INSERT INTO TCfg_SystemParam (ConfigType, VideoFile) VALUES (1, '/mine/');");
    ASSERT_TRUE(m_app.ChangeDefaultSysPath(m_target, "/Share/"));
    // The three folders are joined without a separator, which is why a double slash stands between
    // them.
    EXPECT_EQ(Query(m_target,
                    "SELECT VideoFile || CaptureFile || DeviceConfigFile FROM TCfg_SystemParam "
                    "WHERE ConfigType = 0"),
              "/Share/video//Share/capture//Share/config/");
    EXPECT_EQ(Query(m_target, "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 1"), "/mine/");

    // The apostrophe has to reach the column as text and must not end the SQL literal.
    const std::string quoted = "/it's/";
    ASSERT_TRUE(m_app.ChangeDefaultSysPath(m_target, quoted));
    EXPECT_EQ(Query(m_target, "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 0"), "/it's/video/");

    // The folder does not exist, so SQLite cannot create the file there. This failure has its own
    // code, 0x10003, where a failed import gives 0x10002.
    EXPECT_FALSE(m_app.ChangeDefaultSysPath(ProgramDir() + "/no/such/folder/x.db", "/Share/"));
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10003));
}

TEST_F(TransferTest, CompareTellsSameAndDifferentVersions)
{
    EXPECT_TRUE(m_app.Compare(m_source, m_target));
    SetSourceVersion(100010000);
    EXPECT_FALSE(m_app.Compare(m_source, m_target));
    // A file that cannot be read counts as different. SQLite's default open would create the
    // missing file, which the next check rules out.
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
    // SQLite accepts a file of zero length as a valid database without tables, so this case needs
    // a result of its own.
    KestrelTest::WriteFile(dir + "/empty.db", "");
    EXPECT_EQ(Kestrel::ProbeDBVersion(dir + "/empty.db", value, message, 50), Kestrel::DB_FILE_EMPTY);
    // Large enough not to count as empty, but without the header of an SQLite file.
    KestrelTest::WriteFile(dir + "/garbage.db", std::string(4096, 'x'));
    EXPECT_EQ(Kestrel::ProbeDBVersion(dir + "/garbage.db", value, message, 50), Kestrel::DB_FILE_DAMAGED);
    EXPECT_EQ(Kestrel::ProbeDBVersion(TemplatePath(), value, message, 50), Kestrel::DB_FILE_READABLE);
    EXPECT_EQ(value, kTemplateVersion);

    std::string locked = dir + "/locked.db";
    std::filesystem::copy_file(TemplatePath(), locked);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(locked.c_str(), &holder), SQLITE_OK);
    // The exclusive lock lasts until the COMMIT below and keeps other connections from reading, so
    // the probe must answer "busy" and not "damaged".
    ASSERT_EQ(
        sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE TInfo_TVWall SET CurOutputCfg = 1;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    EXPECT_EQ(Kestrel::ProbeDBVersion(locked, value, message, 20), Kestrel::DB_FILE_BUSY);
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
}
// ---- sources from outside ----------------------------------------------------------------------------

// The default folders of the template's defaults row.
std::string DefaultFolders(const std::string& path)
{
    // In SQL a NULL on either side of || makes the whole result NULL, so one unset folder shows as
    // "<null>".
    return Query(path, "SELECT VideoFile || '|' || CaptureFile FROM TCfg_SystemParam WHERE ConfigType = 0");
}

struct CaseRow
{
    const char* name;
    const char* table;  // written in lower case in the source
    unsigned level;
};

void PrintTo(const CaseRow& row, std::ostream* out)
{
    *out << row.name;
}

// The source keeps the template's version, so no version conversion hides what the generic copy
// does with the renamed table.
class ExcludedCaseTest : public TransferTest, public ::testing::WithParamInterface<CaseRow>
{
};

// SQLite finds tables without regard to case, so a source naming a table in other letters must
// not slip past the exclusion list into the generic copy.
TEST_P(ExcludedCaseTest, NamesInOtherLettersAreStillExcluded)
{
    const CaseRow& row = GetParam();
    const std::string lower = QuoteIdentifier(row.table);
    // The rename takes a detour through kx_renamed because SQLite, comparing names without case,
    // would reject the lower-case name as already taken.
    Exec(m_source,
         "UPDATE TCfg_SystemParam SET VideoFile = '/evil/', CaptureFile = '/evil/' WHERE ConfigType = 0;"
         "INSERT INTO TCfg_SystemParam (ConfigType, VideoFile) VALUES (1, '/mine/');"
         "INSERT INTO TLog_Alarm (Content) VALUES ('source');"
         "ALTER TABLE " +
             std::string(row.table) +
             " RENAME TO kx_renamed;"
             "ALTER TABLE kx_renamed RENAME TO " +
             lower + ";");
    Exec(m_target, "INSERT INTO TLog_Alarm (Content) VALUES ('target');");
    // Read before the import as the reference. The source carries '/evil/' in the same columns, so
    // a generic copy of the table would show.
    const std::string folders = DefaultFolders(m_target);

    ASSERT_TRUE(m_app.ImportData(m_source, m_target, row.level)) << m_app.m_strErrorMsg;

    EXPECT_EQ(DefaultFolders(m_target), folders) << "the target keeps its own defaults row";
    EXPECT_EQ(Query(m_target, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0"),
              std::to_string(kTemplateVersion));
    // The user's own settings row still has to arrive, so the differently spelled table must be
    // found and not just skipped.
    EXPECT_EQ(Query(m_target, "SELECT VideoFile FROM TCfg_SystemParam WHERE ConfigType = 1"), "/mine/");
    EXPECT_EQ(Query(m_target, "SELECT group_concat(Content) FROM TLog_Alarm"), "target")
        << "level 1 keeps the target's alarm log";
}

INSTANTIATE_TEST_SUITE_P(Names, ExcludedCaseTest,
                         ::testing::Values(CaseRow{"dedicated_settings", "tcfg_systemparam", 1},
                                           CaseRow{"level_one_alarm_log", "tlog_alarm", 1}),
                         [](const ::testing::TestParamInfo<CaseRow>& info) { return std::string(info.param.name); });

// Begins with " AS" because the view's name is put in front. The recursion has no end, and the
// columns are named so that a version query for ConfigType 0 is valid and matches every row:
// without a check of the table's kind it would keep on producing rows.
const char kEndlessView[] =
    " AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
    "SELECT 0 AS ConfigType, n AS DatabaseVersion FROM r";

class NotATableTest : public TransferTest, public ::testing::WithParamInterface<const char*>
{
};

// A table that a rule reads, replaced by a view over an endless query, a virtual table or nothing:
// refused before anything of it is read, the target unchanged.
TEST_P(NotATableTest, RuleTablesMustBeTables)
{
    const std::string table = GetParam();
    // The three replacements are a view, a virtual table and an empty string, which leaves the
    // table dropped.
    for (const std::string& replacement : {"CREATE VIEW " + table + std::string(kEndlessView),
                                           "CREATE VIRTUAL TABLE " + table + " USING fts5(x)", std::string()})
    {
        SCOPED_TRACE(replacement.empty() ? "missing" : replacement);
        // The previous round dropped the table from the source, so both files are copied anew. The
        // target's bytes are read after this for the same reason.
        SetUp();
        Exec(m_source, "DROP TABLE " + table + ";" + replacement);
        const std::string targetBytes = ReadFile(m_target);

        EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));
        EXPECT_EQ(m_app.m_strErrorMsg, "The source DB is refused: " + table + " is not a table.");
        EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10002));
        EXPECT_EQ(ReadFile(m_target), targetBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, NotATableTest,
                         ::testing::Values("TCfg_SystemParam", "TCfg_RecordSchedule", "TCfg_RecordingTime",
                                           "TInfo_SnapshotFile", "TInfo_ClipFile", "TLog_Operation",
                                           "TInfo_UserPermission"));

// ProbeDBVersion reads the version without going through ImportData, so it has to recognise the
// view by itself and report it as damaged instead of following the endless query.
TEST_F(TransferTest, ProbeRefusesASettingsTableThatIsAView)
{
    Exec(m_source, "DROP TABLE TCfg_SystemParam; CREATE VIEW TCfg_SystemParam" + std::string(kEndlessView));
    int value = 0;
    std::string message;
    EXPECT_EQ(Kestrel::ProbeDBVersion(m_source, value, message, 50), Kestrel::DB_FILE_DAMAGED);
    EXPECT_EQ(message, "TCfg_SystemParam is not a table");
}

// 2,000 schedule templates of an old version: the conversion would read the source for hours;
// the deadline ends it and the target stays as it was.
TEST_F(TransferTest, DeadlineEndsAConversionThatWouldNotEnd)
{
    SetSourceVersion(100009999);
    // The rows get the template numbers 1 to 22000. As 22000 is 2000 * 11, the check for a
    // multiple of 11 passes and the long conversion really starts.
    Exec(m_source,
         "DELETE FROM TCfg_RecordSchedule;"
         "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 22000) "
         "INSERT INTO TCfg_RecordSchedule (DayOfWeek, TemplateNo) SELECT n % 7, n FROM r;");
    const std::string targetBytes = ReadFile(m_target);
    m_app.SetReadDeadlineMs(300);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));
    // Far above the 300 ms deadline, so a slow machine still passes, while a conversion that
    // nothing stops does not.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));

    // rfind with start position 0 can match only at the beginning, which makes this a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(m_app.m_strErrorMsg.rfind("The source DB cannot be read within 300 ms", 0), 0u) << m_app.m_strErrorMsg;
    EXPECT_EQ(ReadFile(m_target), targetBytes);
    // SQLite deletes its rollback journal when a transaction ends, so a journal left here would
    // mean that the target was given up in the middle of one.
    EXPECT_FALSE(KestrelTest::FileExists(m_target + "-journal"));
}

struct DamageRow
{
    const char* name;
    // Changes the file's bytes in place. SQLite numbers pages from 1, so page p starts at (p - 1)
    // * pageSize.
    void (*damage)(std::string& bytes, size_t page, size_t pageSize);
};

void PrintTo(const DamageRow& row, std::ostream* out)
{
    *out << row.name;
}

class CorruptSourceTest : public TransferTest, public ::testing::WithParamInterface<DamageRow>
{
};

// A source that breaks late in the transfer, after the generic copy and the first rules have
// written: the failure leaves the target byte for byte as it was.
TEST_P(CorruptSourceTest, FailureLeavesTheTargetAsItWas)
{
    std::string rows = "DROP INDEX IX_Operation_HappenTime;";
    // The devices and the clip give the generic copy and the earlier rules something to write
    // before the damaged log is reached. Otherwise an unchanged target would prove little.
    for (int i = 0; i < 50; ++i)
    {
        rows += "INSERT INTO TInfo_Device (Name) VALUES ('device " + std::to_string(i) + "');";
    }
    // 2000 entries of 200 characters come to about 400,000 bytes, which spreads the log over many
    // pages, so that the damaged one has readable pages before it.
    rows +=
        "INSERT INTO TInfo_ClipFile (FileName) VALUES ('clip');"
        "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 2000) "
        "INSERT INTO TLog_Operation (Content) SELECT printf('%0200d', n) FROM r;";
    Exec(m_source, rows);
    const std::string pageSize = Query(m_source, "PRAGMA page_size");
    // A leaf page in the middle of the operation log, the fifth rule's table.
    const std::string page = Query(m_source,
                                   "SELECT pageno FROM dbstat WHERE name = 'TLog_Operation' AND pagetype = 'leaf' "
                                   "ORDER BY pageno LIMIT 1 OFFSET (SELECT COUNT(*) / 2 FROM dbstat WHERE "
                                   "name = 'TLog_Operation' AND pagetype = 'leaf')");
    // Page 1 holds the file header. Damage there would be noticed on opening the file instead of
    // late in the transfer, and the cut case needs at least one page to remain.
    ASSERT_GT(std::stoul(page), 1u) << page;
    std::string bytes = ReadFile(m_source);
    GetParam().damage(bytes, std::stoul(page), std::stoul(pageSize));
    KestrelTest::WriteFile(m_source, bytes);
    // Taken after the source is damaged and right before the import, so it is the state that the
    // failed transfer must restore.
    const std::string targetBytes = ReadFile(m_target);

    EXPECT_FALSE(m_app.ImportData(m_source, m_target, 1));
    EXPECT_EQ(m_app.GetLastErrorCode(), Kestrel::CErrorMgr::CreateErrorCode(1, 0, 0x10002));
    EXPECT_EQ(ReadFile(m_target), targetBytes);
    EXPECT_FALSE(KestrelTest::FileExists(m_target + "-journal"));
    EXPECT_EQ(ReadFile(m_source), bytes) << "the source is only read";
}

INSTANTIATE_TEST_SUITE_P(
    Damage, CorruptSourceTest,
    ::testing::Values(DamageRow{"page_of_ff", [](std::string& b, size_t page,
                                                 size_t size) { b.replace((page - 1) * size, size, size, '\xff'); }},
                      DamageRow{"page_of_zeros", [](std::string& b, size_t page,
                                                    size_t size) { b.replace((page - 1) * size, size, size, '\0'); }},
                      DamageRow{"cell_count_too_large",
                                [](std::string& b, size_t page, size_t size) {
                                    // These two bytes are the page's cell count, high byte first.
                                    // 0x7fff claims 32767 cells, far more than the page holds.
                                    b[(page - 1) * size + 3] = '\x7f';
                                    b[(page - 1) * size + 4] = '\xff';
                                }},
                      // Cut before that page, with the header's page count cut to match (a file
                      // shorter than its header says is refused before anything is read).
                      DamageRow{"cut_inside_the_log",
                                [](std::string& b, size_t page, size_t size) {
                                    // Keeps pages 1 to page - 1. With page 51 and a page size of
                                    // 4096 the file ends at byte 204800.
                                    b.resize((page - 1) * size);
                                    const uint32_t count = static_cast<uint32_t>(page - 1);
                                    for (int i = 0; i < 4; ++i)
                                    {
                                        // The page count sits at offset 28 as four bytes, highest
                                        // first, so the shifts are 24, 16, 8 and 0. A count of 300
                                        // is written as 0, 0, 1, 44.
                                        b[28 + i] = static_cast<char>((count >> (24 - 8 * i)) & 0xff);
                                    }
                                }}),
    [](const ::testing::TestParamInfo<DamageRow>& info) { return std::string(info.param.name); });

// A FIFO as the source would block the open until a writer came: refused unopened.
TEST_F(TransferTest, SourcesThatAreNotRegularFilesAreRefused)
{
    const std::string fifo = ProgramDir() + "/picked.fifo";
    KestrelTest::CScopedFifo guard(fifo);
    ASSERT_TRUE(guard.IsMade());
    const std::string targetBytes = ReadFile(m_target);

    EXPECT_FALSE(m_app.ImportData(fifo, m_target, 1));
    EXPECT_EQ(m_app.m_strErrorMsg, "not a regular file");
    EXPECT_EQ(ReadFile(m_target), targetBytes);
    EXPECT_FALSE(m_app.Compare(fifo, m_target));
    EXPECT_EQ(m_app.m_strErrorMsg, "not a regular file");
    int value = 0;
    std::string message;
    // The probe has no separate result for this case and reports a file that is not a regular one
    // as damaged.
    EXPECT_EQ(Kestrel::ProbeDBVersion(fifo, value, message, 50), Kestrel::DB_FILE_DAMAGED);
    // Stands after all three calls, so it covers the import, the comparison and the probe
    // together.
    EXPECT_FALSE(guard.Released()) << "a reader blocked on the FIFO";

    // A folder is neither a FIFO nor a regular file, which shows that the check asks for a regular
    // file and does not merely exclude FIFOs.
    EXPECT_FALSE(m_app.ImportData(ProgramDir(), m_target, 1)) << "a folder";
    EXPECT_EQ(m_app.m_strErrorMsg, "not a regular file");
}
}  // namespace
