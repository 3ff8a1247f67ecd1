/*
 * Calls the database tool in process through Compress, Decompress and Run, and checks exit codes,
 * messages and the files left on disk. The archive cases build their zips with MakeArchive,
 * straight through libzip, so that entry names and types can be chosen freely. The update cases
 * get an old and a new database from MakeOldAndNew, hand both to "-update" and then look at the
 * new one. Everything lies in ProgramDir(), made once per process, so cases run in one process see
 * each other's files.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DBToolApp.h"
#include "TestSupport.h"

namespace {
using KestrelTest::FileExists;
using KestrelTest::ProgramDir;
using KestrelTest::ReadFile;
using KestrelTest::WriteFile;
namespace fs = std::filesystem;

// One archive member. With `link` set it is stored as a symbolic link and `content` is the link's
// target.
struct Entry
{
    std::string name;
    std::string content;
    bool link = false;
};

// An archive with the given entries, names taken as they are.
void MakeArchive(const std::string& path, const std::vector<Entry>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE drops the entries of an archive already at this path, as when several parameter
    // rows write hostile.zip in one process.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const Entry& entry : entries)
    {
        // The last argument 0 leaves the bytes with the caller: libzip reads them only in
        // zip_close, so `entries` must live until then. The loop takes references for this reason;
        // a copy made per turn would be gone by the close.
        zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
        zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << entry.name;
        if (entry.link)
        {
            // A zip made on Unix keeps the file mode in the upper 16 bits of the external
            // attributes: S_IFLNK | 0777 is 0xA1FF, stored as 0xA1FF0000.
            zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    ASSERT_EQ(zip_close(zip), 0);
}

TEST(DBToolArchive, CompressAndDecompressRoundTrip)
{
    const std::string dir = ProgramDir();
    std::string content(200000, '\0');
    for (size_t i = 0; i < content.size(); ++i)
    {
        // 7 is odd, so each run of 256 bytes holds every byte value once (0, 7, 14, ... and 0
        // again at i = 256). Zero bytes and line ends would show up a text-mode copy or one that
        // stops at a terminator.
        content[i] = static_cast<char>(i * 7);
    }
    WriteFile(dir + "/in/RevUzi.db", content);
    std::string message;
    ASSERT_EQ(KestrelDBTool::Compress(dir + "/in/RevUzi.db", dir + "/out.zip", message), KestrelDBTool::EXIT_TOOL_OK)
        << message;

    ASSERT_EQ(KestrelDBTool::Decompress(dir + "/out.zip", dir + "/new", KestrelDBTool::kDefaultUnpackLimit, message),
              KestrelDBTool::EXIT_TOOL_OK)
        << message;
    // The entry carries the bare file name: the "in" folder of the source does not come back.
    EXPECT_EQ(ReadFile(dir + "/new/RevUzi.db"), content);
    EXPECT_EQ(fs::status(dir + "/new/RevUzi.db").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // The first unpacking had to create its folder; this one finds it there. The call after it
    // repeats the same command, and now the RevUzi.db just unpacked makes the folder count as
    // filled.
    fs::create_directory(dir + "/empty");
    EXPECT_EQ(KestrelDBTool::Decompress(dir + "/out.zip", dir + "/empty", KestrelDBTool::kDefaultUnpackLimit, message),
              KestrelDBTool::EXIT_TOOL_OK)
        << "an existing empty folder is accepted";
    EXPECT_EQ(ReadFile(dir + "/empty/RevUzi.db"), content);
    EXPECT_NE(KestrelDBTool::Decompress(dir + "/out.zip", dir + "/empty", KestrelDBTool::kDefaultUnpackLimit, message),
              KestrelDBTool::EXIT_TOOL_OK)
        << "a folder with content is refused";

    EXPECT_NE(KestrelDBTool::Compress(dir + "/missing.db", dir + "/x.zip", message), KestrelDBTool::EXIT_TOOL_OK);
}

struct HostileRow
{
    const char* name;
    Entry entry;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// HostileRow. Without it a failure would print the raw bytes of the row.
void PrintTo(const HostileRow& row, std::ostream* out)
{
    *out << row.name;
}

class DBToolHostileEntry : public ::testing::TestWithParam<HostileRow>
{
};

TEST_P(DBToolHostileEntry, IsRefusedAndNothingIsWritten)
{
    const std::string dir = ProgramDir();
    // The harmless entry comes first: a tool that checked each entry only when writing it would
    // already have created job/out with a.db when it met the hostile one.
    MakeArchive(dir + "/hostile.zip", {Entry{"a.db", "first"}, GetParam().entry});
    std::string message;
    EXPECT_EQ(
        KestrelDBTool::Decompress(dir + "/hostile.zip", dir + "/job/out", KestrelDBTool::kDefaultUnpackLimit, message),
        KestrelDBTool::EXIT_TOOL_ENTRY_REFUSED);
    EXPECT_FALSE(message.empty());
    EXPECT_FALSE(FileExists(dir + "/job/out")) << "checked before anything is written";
    // From job/out, both "../evil.db" and "sub/../../evil.db" lead to job/evil.db; the next check
    // looks one folder higher.
    EXPECT_FALSE(FileExists(dir + "/job/evil.db"));
    EXPECT_FALSE(FileExists(dir + "/evil.db"));
}

// The row names become part of the test names, where GoogleTest takes only letters, digits and
// underscores, and each must be unique. The link row has a harmless name, so only its type can get
// it refused.
INSTANTIATE_TEST_SUITE_P(Entries, DBToolHostileEntry,
                         ::testing::Values(HostileRow{"parent", Entry{"../evil.db", "x"}},
                                           HostileRow{"nested_parent", Entry{"sub/../../evil.db", "x"}},
                                           HostileRow{"backslash_parent", Entry{"..\\evil.db", "x"}},
                                           HostileRow{"absolute", Entry{"/tmp/evil.db", "x"}},
                                           HostileRow{"drive", Entry{"C:/evil.db", "x"}},
                                           HostileRow{"link", Entry{"evil.db", "/etc/passwd", true}}),
                         [](const ::testing::TestParamInfo<HostileRow>& info) { return std::string(info.param.name); });

TEST(DBToolArchive, NestedEntriesStayInsideTheFolder)
{
    const std::string dir = ProgramDir();
    // The archive has no entry for "sub" itself, so the tool has to create that folder for
    // inner.db.
    MakeArchive(dir + "/nested.zip", {Entry{"sub/inner.db", "inner"}, Entry{"top.db", "top"}});
    std::string message;
    ASSERT_EQ(KestrelDBTool::Decompress(dir + "/nested.zip", dir + "/out", KestrelDBTool::kDefaultUnpackLimit, message),
              KestrelDBTool::EXIT_TOOL_OK)
        << message;
    EXPECT_EQ(ReadFile(dir + "/out/top.db"), "top");
    EXPECT_EQ(ReadFile(dir + "/out/sub/inner.db"), "inner");
}

TEST(DBToolArchive, UnpackedSizeIsBounded)
{
    const std::string dir = ProgramDir();
    // The limit applies to the sum, not to each entry: 600 bytes fit under 1000, but 600 + 600 =
    // 1200 do not. A limit of exactly 1200 is still accepted below.
    MakeArchive(dir + "/big.zip", {Entry{"small.db", std::string(600, 'a')}, Entry{"big.db", std::string(600, 'b')}});
    std::string message;
    EXPECT_EQ(KestrelDBTool::Decompress(dir + "/big.zip", dir + "/out", 1000, message),
              KestrelDBTool::EXIT_TOOL_TOO_LARGE);
    EXPECT_FALSE(FileExists(dir + "/out/big.db"));
    EXPECT_EQ(KestrelDBTool::Decompress(dir + "/big.zip", dir + "/out2", 1200, message), KestrelDBTool::EXIT_TOOL_OK);
}

TEST(DBToolCommandLine, AnswersEachCommand)
{
    struct Row
    {
        std::vector<std::string> args;
        int code;
    };
    // The arguments start with the command, without the program's name. None of the files named
    // here is created, so these answers must not depend on opening them.
    const Row rows[] = {
        {{}, KestrelDBTool::EXIT_TOOL_USAGE},
        {{"-update", "-level=x", "a", "b"}, KestrelDBTool::EXIT_TOOL_USAGE},
        {{"-update", "-level=1", "a"}, KestrelDBTool::EXIT_TOOL_USAGE},
        {{"-compress", "a"}, KestrelDBTool::EXIT_TOOL_USAGE},
        {{"-unknown"}, KestrelDBTool::EXIT_TOOL_USAGE},
        {{"-fromwren", "old.mdb", "new.db"}, KestrelDBTool::EXIT_TOOL_UNSUPPORTED},
    };
    for (const Row& row : rows)
    {
        std::string message;
        // The first row has no arguments, so args[0] may be read only after the empty check.
        EXPECT_EQ(KestrelDBTool::Run(row.args, message), row.code) << (row.args.empty() ? "" : row.args[0]);
        EXPECT_FALSE(message.empty());
    }
    std::string message;
    KestrelDBTool::Run({"-fromwren", "old.mdb", "new.db"}, message);
    EXPECT_NE(message.find("not supported"), std::string::npos) << message;
}

// "old.db" and "new.db" in `dir`, both copies of the shipped template; `sql` then runs on the old one.
bool MakeOldAndNew(const std::string& dir, const char* sql)
{
    // A missing template throws from copy_file; the returned bool tells only of SQLite's failures.
    const std::string templ = KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark";
    // The cases of the program share its folder: an earlier case's pair is replaced.
    fs::copy_file(templ, dir + "/old.db", fs::copy_options::overwrite_existing);
    fs::copy_file(templ, dir + "/new.db", fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open((dir + "/old.db").c_str(), &db) == SQLITE_OK;
    // sqlite3_exec runs the statements in order and stops at the first error. An UPDATE or DELETE
    // that matches no row still counts as success.
    const bool ran = opened && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // SQLite usually hands out a handle even when opening fails, and closing a null one does
    // nothing, so this needs no condition.
    sqlite3_close(db);
    return ran;
}

TEST(DBToolCommandLine, UpdateTransfersIntoTheTarget)
{
    const std::string dir = ProgramDir();
    // Only old.db gets the device, so finding it in new.db shows that the transfer carried it
    // over.
    ASSERT_TRUE(MakeOldAndNew(dir,
                              "UPDATE TCfg_SystemParam SET DatabaseVersion = 100019999 WHERE ConfigType = 0;"
                              "INSERT INTO TInfo_Device (Name) VALUES ('kept');"));
    sqlite3* db = nullptr;

    std::string message;
    ASSERT_EQ(KestrelDBTool::Run({"-update", "-level=1", dir + "/old.db", dir + "/new.db"}, message),
              KestrelDBTool::EXIT_TOOL_OK)
        << message;
    ASSERT_EQ(sqlite3_open((dir + "/new.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT Name FROM TInfo_Device", -1, &stmt, nullptr);
    // Only the first row is read, so the case relies on no other device coming ahead of "kept".
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "kept");
    // The column text belongs to the statement, so it is compared before this call; sqlite3_close
    // in turn refuses while a statement is open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    EXPECT_EQ(KestrelDBTool::Run({"-update", "-level=1", dir + "/new.db", dir + "/missing/x.db"}, message),
              KestrelDBTool::EXIT_TOOL_TRANSFER_FAILED);
}

// A conversion step that refuses (schedule templates not a multiple of 11) fails the command
// with its reason.
TEST(DBToolCommandLine, RefusedConversionFailsTheUpdate)
{
    const std::string dir = ProgramDir();
    // Without template 66 the number of schedule templates is no longer divisible by 11.
    ASSERT_TRUE(MakeOldAndNew(dir,
                              "UPDATE TCfg_SystemParam SET DatabaseVersion = 100009999 WHERE ConfigType = 0;"
                              "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;"));

    std::string message;
    EXPECT_EQ(KestrelDBTool::Run({"-update", "-level=1", dir + "/old.db", dir + "/new.db"}, message),
              KestrelDBTool::EXIT_TOOL_TRANSFER_FAILED);
    EXPECT_NE(message.find("not a multiple of 11"), std::string::npos) << message;
}
// Hostile sources of "-update": each is refused in bounded time with the code of a failed
// transfer, and the target keeps every byte.
TEST(DBToolCommandLine, HostileSourcesFailAndLeaveTheTarget)
{
    const std::string dir = ProgramDir();
    struct Row
    {
        const char* name;
        const char* sql;  // run on the old file
        const char* reason;
    };
    // The view's recursion has no end, so a tool that read all its rows would never return. The
    // second row renames by way of x because SQLite compares table names without case and refuses
    // a direct rename; its later UPDATE still finds the table for the same reason. That source
    // fails in a conversion rule, and its '/evil/' setting must not have reached the target by
    // then.
    const Row rows[] = {
        {"endless_settings_view",
         "DROP TABLE TCfg_SystemParam; CREATE VIEW TCfg_SystemParam AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
         "SELECT n + 1 FROM r) SELECT 0 AS ConfigType, n AS DatabaseVersion FROM r;",
         "TCfg_SystemParam is not a table"},
        {"lower_case_settings_and_a_failing_rule",
         "UPDATE TCfg_SystemParam SET VideoFile = '/evil/' WHERE ConfigType = 0;"
         "ALTER TABLE TCfg_SystemParam RENAME TO x; ALTER TABLE x RENAME TO tcfg_systemparam;"
         "UPDATE TCfg_SystemParam SET DatabaseVersion = 100009999 WHERE ConfigType = 0;"
         "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;",
         "not a multiple of 11"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        fs::remove(dir + "/old.db");
        fs::remove(dir + "/new.db");
        ASSERT_TRUE(MakeOldAndNew(dir, row.sql));
        // Taken after the pair is made and before the tool runs, so the comparison covers the
        // tool's work alone.
        const std::string before = ReadFile(dir + "/new.db");
        std::string message;
        EXPECT_EQ(KestrelDBTool::Run({"-update", "-level=1", dir + "/old.db", dir + "/new.db"}, message),
                  KestrelDBTool::EXIT_TOOL_TRANSFER_FAILED);
        EXPECT_NE(message.find(row.reason), std::string::npos) << message;
        EXPECT_EQ(ReadFile(dir + "/new.db"), before);
    }

    // A FIFO would block the tool until a writer came.
    const std::string fifo = dir + "/old.fifo";
    KestrelTest::CScopedFifo guard(fifo);
    ASSERT_TRUE(guard.IsMade());
    // new.db is still the one from the last row above.
    const std::string before = ReadFile(dir + "/new.db");
    std::string message;
    EXPECT_EQ(KestrelDBTool::Run({"-update", "-level=1", fifo, dir + "/new.db"}, message),
              KestrelDBTool::EXIT_TOOL_TRANSFER_FAILED);
    EXPECT_EQ(message, "update failed: not a regular file");
    EXPECT_EQ(ReadFile(dir + "/new.db"), before);
    // Once the guard has opened a writer, a blocked reader goes on and could still fail with the
    // expected code, so only this check tells a prompt refusal from a late one.
    EXPECT_FALSE(guard.Released()) << "the tool blocked on the FIFO";
}
}  // namespace
