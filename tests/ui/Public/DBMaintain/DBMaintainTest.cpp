/*
 * Tests start-up provisioning, upgrade, import, export and repair of a SQLite main database and
 * its resource database by running the real code against files in a scratch program folder. A
 * global environment points the program at that folder, and a listener empties it before a test
 * starts, so a test first builds its files with the helpers (live database, work copy, template,
 * tool) and then calls the code. Results are read back as short strings, file modes and raw bytes.
 * Three tables of rows drive the parameterised suites. Import and export jobs run on their own
 * threads, with the test pumping the Qt event loop until they report their stop.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <QCoreApplication>
#include <QObject>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "DBProcessThread.h"
#include "DBProvision.h"
#include "FileReplace.h"
#include "LogService.h"
#include "RevUziProcess.h"
#include "StringResource.h"
#include "TestSupport.h"

namespace {
namespace fs = std::filesystem;
using KestrelTest::FileExists;
using KestrelTest::ReadFile;
using KestrelTest::WriteFile;

// The version the staged template must carry: a start that copies the template is expected to end
// with it. Test databases are set around it, with 100019999 and 100010000 counting as older and
// 102000000 as newer.
const int kTemplateVersion = 101000000;

// The cases of the program share its folder: each starts with the empty one it would find alone.
class FreshProgramFolder : public ::testing::EmptyTestEventListener
{
public:
    explicit FreshProgramFolder(std::string dir) : m_dir(std::move(dir)) {}
    // Runs before the fixture of the test is built, so what a SetUp such as ImportTest's installs
    // afterwards stays in place.
    void OnTestStart(const ::testing::TestInfo& /*test*/) override
    {
        // The error code overload keeps a failed removal from throwing here. Creating the folder
        // uses the throwing overload, so a test cannot start without its maintain folder.
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
        fs::create_directories(m_dir + "/maintain");
    }

private:
    std::string m_dir;
};

// Every test of this executable runs in a program folder whose path holds a blank.
class BlankProgramFolder : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // The blank in the name shows up a path that is handed to the tool or a shell without
        // being kept in one piece.
        std::string dir = KestrelTest::ProgramDir() + "/prog folder";
        fs::create_directories(dir + "/maintain");
        setenv("KESTREL_PROGRAM_DIR", dir.c_str(), 1);
        // The resource string ends in a slash while the environment variable has none. Prog() adds
        // the slash itself, so both must go on naming the same folder.
        Kestrel::g_struStrResource.strAppDir = dir + "/";
        // A short wait lets cases that meet a locked database, such as the live_locked row, fail
        // quickly instead of holding up the run.
        RevUziProcess::SetBusyTimeoutMs(20);
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramFolder(dir));
    }
};
// Registration happens during static initialisation, before the tests run, and GoogleTest takes
// ownership of the object. The pointer is kept so that the call can stand at namespace scope.
const auto* g_environment = ::testing::AddGlobalTestEnvironment(new BlankProgramFolder);

// Reads the variable again at each call, so it is valid only once the environment's SetUp has set
// it. Code that runs earlier, such as the building of parameter rows, must not call it.
std::string Prog()
{
    return std::string(std::getenv("KESTREL_PROGRAM_DIR")) + "/";
}
std::string Live()
{
    return Prog() + "RevUzi.db";
}
// The name under which an upgrade or import prepares a database. A start that finds a file of the
// template's version here puts it in place of the live one.
std::string Work()
{
    return Prog() + "maintain/RevUzi.db";
}
std::string Template()
{
    return Prog() + "maintain/RevUzi.db.benchmark";
}
// The source that MakeDB and InstallTemplate copy from. It is separate from Template(), so a row
// can build databases while its own program folder has no template.
std::string StagedTemplate()
{
    return KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark";
}

// Opening creates a missing file, which is how the resource databases of these tests come about.
// The assertions leave this helper only, not the calling test, though they still mark the test as
// failed.
void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The text is copied before sqlite3_free releases it, and the handle is closed before the
    // assertion, which would otherwise return with the database still open.
    std::string text = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

std::string Query(const std::string& path, const std::string& sql)
{
    if (!FileExists(path))
    {
        return "<no file>";
    }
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

std::string Marker(const std::string& path)
{
    return Query(path, "SELECT group_concat(Name) FROM TInfo_Device");
}
int Version(const std::string& path)
{
    std::string text = Query(path, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0");
    // The bracketed words of Query start with '<', which is not a digit, so a missing or
    // unreadable database counts as version 0 and std::stoi never sees text it would throw on.
    return std::isdigit(static_cast<unsigned char>(text[0])) ? std::stoi(text) : 0;
}

// A main database of the given version holding one device named after marker.
void MakeDB(const std::string& path, int version, const std::string& marker)
{
    // Starts from the complete staged schema, overwriting what is there, so a file called older
    // differs from a current one in its version number and not in its tables.
    fs::copy_file(StagedTemplate(), path, fs::copy_options::overwrite_existing);
    Exec(path, "UPDATE TCfg_SystemParam SET DatabaseVersion = " + std::to_string(version) +
                   " WHERE ConfigType = 0; INSERT INTO TInfo_Device (Name) VALUES ('" + marker + "');");
}

void InstallTemplate()
{
    fs::copy_file(StagedTemplate(), Template(), fs::copy_options::overwrite_existing);
}

// Puts a link to the built tool under the name the program looks for. An existing entry goes
// first, because a link cannot be created over one; removing a link leaves its target alone.
void InstallRealTool()
{
    fs::remove(Prog() + "RevUziApp");
    fs::create_symlink(KESTREL_DBTOOL_PATH, Prog() + "RevUziApp");
}

// A stand-in tool: ends with code after running body.
void InstallStubTool(int code, const std::string& body = std::string())
{
    // The name may be a link to the real tool, as after ImportTest's SetUp. Writing without
    // removing it first would follow the link and overwrite the built tool itself.
    fs::remove(Prog() + "RevUziApp");
    // With code 1 and no body the script is an interpreter line, an empty line and "exit 1". A
    // body beginning with exec replaces the shell, so the exit line is then not reached.
    WriteFile(Prog() + "RevUziApp", "#!/bin/sh\n" + body + "\nexit " + std::to_string(code) + "\n");
    chmod((Prog() + "RevUziApp").c_str(), 0755);
}

// The permission bits alone, without the file type, so a result compares directly with 0600. A
// file that cannot be examined gives -1, which equals no mode.
int Mode(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}

// Files of the folder whose names start with prefix and end with suffix.
std::vector<std::string> Matching(const std::string& folder, const std::string& prefix, const std::string& suffix)
{
    // Looks at this folder's own entries, not at those of subfolders, and returns full paths in no
    // particular order. An empty suffix accepts every ending.
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        std::string name = entry.path().filename().string();
        // The length test must come before the suffix comparison: for a name shorter than the
        // suffix the unsigned subtraction would wrap to a huge position and compare would throw.
        if (name.compare(0, prefix.size(), prefix) == 0 && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

// An archive of named contents, names taken as they are.
void MakeZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto& entry : entries)
    {
        // The last argument 0 tells libzip that the buffer stays the caller's. It is read when the
        // archive is closed, so the strings must live until zip_close; the caller's entries do.
        zip_source_t* source = zip_source_buffer(zip, entry.second.data(), entry.second.size(), 0);
        // An added source belongs to the archive, so it is not freed here. The name goes in
        // unchecked, which lets a test store one such as "../evil.db".
        ASSERT_GE(zip_file_add(zip, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

// Runs the job on its thread; true when SignalStopThread reached this (the GUI) thread.
bool RunJob(CBaseProcessThread& job)
{
    // The receiver object lives in this thread, so a signal sent from the job's thread is queued
    // and the lambda runs inside processEvents below. That is why a plain bool is enough for the
    // flag; without a context object the lambda would run in the sending thread.
    QObject context;
    bool stopped = false;
    QObject::connect(&job, &CBaseProcessThread::SignalStopThread, &context, [&] { stopped = true; });
    job.start();
    bool ok = KestrelTest::WaitFor(
        [&] {
            QCoreApplication::processEvents();
            return stopped;
        },
        std::chrono::milliseconds(30000));
    // The signal comes before the thread has ended. Waiting here makes the result members safe to
    // read and lets the caller destroy the job. This wait has no limit of its own, also when the
    // 30 seconds above ran out.
    job.wait();
    return ok;
}

// ---- start-up matrix ------------------------------------------------------------------------------

enum LiveState
{
    LIVE_MISSING,
    LIVE_GARBAGE,
    LIVE_SAME,
    LIVE_OLDER,
    // An older database that also holds a TSpecial1 table with one row, which the upgrade has to
    // carry across.
    LIVE_OLDER_SPECIAL,
    LIVE_NEWER,
    // The same content as LIVE_SAME, with the mode set to 0400 once the file is complete.
    LIVE_READ_ONLY,
    // The same content as LIVE_SAME, while a second connection holds an exclusive transaction
    // during the start.
    LIVE_LOCKED,
};
enum WorkState
{
    WORK_NONE,
    WORK_SAME,
    WORK_OLDER,
    WORK_NEWER,
    WORK_GARBAGE,
};
const int kRealTool = -1;

struct StartRow
{
    const char* name;
    LiveState live;
    WorkState work;
    // Whether the template is installed in the program folder. MakeDB does not depend on it.
    bool templ;
    int tool;  // exit code of a stand-in tool, or kRealTool
    CDBProvision::Result result;
    const char* error;   // part of the error text; empty for none
    // Compared with Marker(), so "<null>" means a fresh template copy, "user" the old live data,
    // "staged" the work copy, and "<no file>" that no live database exists.
    const char* marker;  // the live file's devices afterwards
    int version;         // the live file's version afterwards (0: not checked)
    bool workKept;
    bool notice;
    // Exactly one file ending in .damaged must then exist, holding the unreadable bytes unchanged.
    bool damagedKept;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in its
// messages. Without it the struct would be shown as raw bytes.
void PrintTo(const StartRow& row, std::ostream* out)
{
    *out << row.name;
}

// What a start says when the database cannot be written, the file's path directly after it.
const char kReadOnly[] = "Database is not existed or read only.";

class StartupMatrix : public ::testing::TestWithParam<StartRow>
{
};

// Builds the state a row describes, runs one start and compares everything it could have touched:
// result, messages, live file, work copy and files set aside. The order matters: databases are
// built first, then the mode is lowered, the bytes are recorded, and the lock is taken last.
TEST_P(StartupMatrix, ProvisionsWithoutLosingData)
{
    const StartRow& row = GetParam();
    // The superuser is not bound by file modes, so a mode of 0400 would not make the database
    // read-only and the row would test nothing.
    if (row.live == LIVE_READ_ONLY && geteuid() == 0)
    {
        GTEST_SKIP() << "root may write any file";
    }
    if (row.templ)
    {
        InstallTemplate();
    }
    if (row.tool == kRealTool)
    {
        InstallRealTool();
    }
    else
    {
        InstallStubTool(row.tool);
    }
    switch (row.live)
    {
        case LIVE_MISSING:
            break;
        case LIVE_GARBAGE:
            WriteFile(Live(), std::string(3000, 'g'));
            break;
        // These three begin with the same file. What sets the last two apart is added later,
        // because MakeDB itself needs to write to the database.
        case LIVE_SAME:
        case LIVE_READ_ONLY:
        case LIVE_LOCKED:
            MakeDB(Live(), kTemplateVersion, "user");
            break;
        case LIVE_OLDER:
            MakeDB(Live(), 100019999, "user");
            break;
        case LIVE_OLDER_SPECIAL:
            MakeDB(Live(), 100019999, "user");
            Exec(Live(),
                 "CREATE TABLE TSpecial1(Symbol1 VARCHAR(256), Size1 INTEGER, Symbol2 VARCHAR(256), Size2 "
                 "INTEGER); INSERT INTO TSpecial1 VALUES ('YWJj', 3, 'eHl6', 3);");
            break;
        case LIVE_NEWER:
            MakeDB(Live(), 102000000, "user");
            break;
    }
    if (row.live == LIVE_READ_ONLY)
    {
        // Must follow MakeDB, which could not fill a file it may not write. The owner can still
        // read it, so the comparisons below go on working.
        chmod(Live().c_str(), 0400);
    }
    switch (row.work)
    {
        case WORK_NONE:
            break;
        case WORK_SAME:
            MakeDB(Work(), kTemplateVersion, "staged");
            break;
        case WORK_OLDER:
            MakeDB(Work(), 100010000, "staged");
            break;
        case WORK_NEWER:
            MakeDB(Work(), 102000000, "staged");
            break;
        case WORK_GARBAGE:
            WriteFile(Work(), std::string(3000, 'w'));
            break;
    }
    // Recorded after all preparation, so the later byte comparison shows what the start changed
    // and not what the setup did.
    std::string liveBefore = FileExists(Live()) ? ReadFile(Live()) : std::string();
    sqlite3* holder = nullptr;
    if (row.live == LIVE_LOCKED)
    {
        // SQLite keeps locks apart between connections of one process, so a holder opened in the
        // test blocks the code under test just as another program would. The update stays
        // uncommitted.
        ASSERT_EQ(sqlite3_open(Live().c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE; UPDATE TInfo_TVWall SET CurOutputCfg = 1;", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
    }

    QString error;
    QString notice;
    std::string damaged;
    CDBProvision::Result result = CDBProvision::Run(error, notice, damaged);

    // The lock is given up before the checks, since Marker and Version open the same file and
    // could be refused while it is held. The rollback also drops the holder's own update, so the
    // file can match its recorded bytes.
    if (holder != nullptr)
    {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
    }
    EXPECT_EQ(result, row.result) << error.toStdString();
    if (*row.error != '\0')
    {
        EXPECT_TRUE(error.contains(QString::fromUtf8(row.error))) << error.toStdString();
    }
    if (row.live == LIVE_READ_ONLY)
    {
        // The sentence and, directly after it, the file that cannot be written.
        EXPECT_EQ(error.toStdString(), kReadOnly + Live());
    }
    EXPECT_EQ(Marker(Live()), row.marker);
    // A row without a live file afterwards has no version to compare and uses 0 to skip this.
    if (row.version != 0)
    {
        EXPECT_EQ(Version(Live()), row.version);
    }
    // The owner-only mode is demanded just where the start itself put the live file there. In a
    // row such as live_same the file is still the one MakeDB copied, with whatever mode that gave
    // it.
    bool written =
        row.live == LIVE_MISSING || row.work == WORK_SAME || row.live == LIVE_OLDER || row.live == LIVE_OLDER_SPECIAL;
    if (written && row.result == CDBProvision::START_OK)
    {
        EXPECT_EQ(Mode(Live()), 0600) << "a database written here is owner-only";
    }
    EXPECT_EQ(FileExists(Work()), row.workKept);
    EXPECT_EQ(!notice.isEmpty(), row.notice) << notice.toStdString();
    if (row.damagedKept)
    {
        // A live file is set aside in the program folder and a work copy in the maintain folder,
        // so both are searched. The two counts must add up to one.
        std::vector<std::string> aside = Matching(Prog(), "RevUzi.db.", ".damaged");
        std::vector<std::string> asideWork = Matching(Prog() + "maintain", "RevUzi.db.", ".damaged");
        ASSERT_EQ(aside.size() + asideWork.size(), 1u);
        std::string kept = aside.empty() ? asideWork[0] : aside[0];
        // The fill letter identifies the source: 'g' was written as the live file and 'w' as the
        // work copy. All 3000 bytes must have survived.
        EXPECT_EQ(ReadFile(kept), std::string(3000, aside.empty() ? 'w' : 'g')) << "nothing unreadable is deleted";
        // A start that asks for a repair must also hand back the path of the file it set aside.
        if (row.result == CDBProvision::START_REPAIR)
        {
            EXPECT_EQ(damaged, kept);
        }
    }
    if (row.live == LIVE_OLDER_SPECIAL)
    {
        // Joins three columns into one string, so a single comparison shows that text and number
        // values both survived the upgrade.
        EXPECT_EQ(Query(Live(), "SELECT Symbol1 || Size1 || Symbol2 FROM TSpecial1"), "YWJj3eHl6");
    }
    // A start that fails on a lock, on a read-only file or on the tool must leave the live file
    // identical byte for byte. Rows with an upgrade by the real tool are excluded, because there
    // the file is meant to change.
    if (row.live == LIVE_LOCKED || row.live == LIVE_READ_ONLY || (row.live == LIVE_OLDER && row.tool != kRealTool))
    {
        EXPECT_EQ(ReadFile(Live()), liveBefore) << "the live file is untouched";
    }
}

const char kNoTemplate[] = "Failed to copy benchmark database, benchmark database is not existed.";

// In live_missing_work_older_upgraded the work copy of version 100010000 goes through the real
// tool and becomes the live file, so the marker is "staged" with the template's version. In
// live_missing_work_newer_kept version 102000000 cannot be used: it stays where it is, a notice is
// given and a fresh template copy goes live. Row names become part of the test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, StartupMatrix,
    ::testing::Values(StartRow{"live_missing", LIVE_MISSING, WORK_NONE, true, 1, CDBProvision::START_OK, "", "<null>",
                               kTemplateVersion, false, false, false},
                      StartRow{"live_missing_template_missing", LIVE_MISSING, WORK_NONE, false, 1,
                               CDBProvision::START_FAILED, kNoTemplate, "<no file>", 0, false, false, false},
                      StartRow{"live_missing_work_same", LIVE_MISSING, WORK_SAME, true, 1, CDBProvision::START_OK, "",
                               "staged", kTemplateVersion, false, false, false},
                      StartRow{"live_missing_work_older_upgraded", LIVE_MISSING, WORK_OLDER, true, kRealTool,
                               CDBProvision::START_OK, "", "staged", kTemplateVersion, false, false, false},
                      StartRow{"live_missing_work_newer_kept", LIVE_MISSING, WORK_NEWER, true, 1,
                               CDBProvision::START_OK, "", "<null>", kTemplateVersion, true, true, false},
                      StartRow{"live_missing_work_garbage", LIVE_MISSING, WORK_GARBAGE, true, 1, CDBProvision::START_OK,
                               "", "<null>", kTemplateVersion, false, false, true},
                      StartRow{"live_garbage", LIVE_GARBAGE, WORK_NONE, true, 1, CDBProvision::START_REPAIR, "",
                               "<no file>", 0, false, false, true},
                      StartRow{"live_same", LIVE_SAME, WORK_NONE, true, 1, CDBProvision::START_OK, "", "user",
                               kTemplateVersion, false, false, false},
                      StartRow{"live_same_work_same_replaces", LIVE_SAME, WORK_SAME, true, 1, CDBProvision::START_OK,
                               "", "staged", kTemplateVersion, false, false, false},
                      StartRow{"live_same_work_other_kept", LIVE_SAME, WORK_NEWER, true, 1, CDBProvision::START_OK, "",
                               "user", kTemplateVersion, true, true, false},
                      StartRow{"live_same_work_garbage", LIVE_SAME, WORK_GARBAGE, true, 1, CDBProvision::START_OK, "",
                               "user", kTemplateVersion, false, false, true},
                      StartRow{"live_same_template_missing", LIVE_SAME, WORK_NONE, false, 1, CDBProvision::START_OK, "",
                               "user", kTemplateVersion, false, false, false},
                      StartRow{"live_older_upgraded", LIVE_OLDER, WORK_NONE, true, kRealTool, CDBProvision::START_OK,
                               "", "user", kTemplateVersion, false, false, false},
                      StartRow{"live_older_holding_tspecial1", LIVE_OLDER_SPECIAL, WORK_NONE, true, kRealTool,
                               CDBProvision::START_OK, "", "user", kTemplateVersion, false, false, false},
                      StartRow{"live_older_tool_fails", LIVE_OLDER, WORK_NONE, true, 0, CDBProvision::START_FAILED,
                               "Failed to upgrade database, error code: 0", "user", 100019999, false, false, false},
                      StartRow{"live_newer", LIVE_NEWER, WORK_NONE, true, 1, CDBProvision::START_OK, "", "user",
                               102000000, false, false, false},
                      StartRow{"live_read_only", LIVE_READ_ONLY, WORK_NONE, true, 1, CDBProvision::START_FAILED,
                               kReadOnly, "user", kTemplateVersion, false, false, false},
                      StartRow{"live_locked", LIVE_LOCKED, WORK_NONE, true, 1, CDBProvision::START_FAILED, "in use",
                               "user", kTemplateVersion, false, false, false}),
    [](const ::testing::TestParamInfo<StartRow>& info) { return std::string(info.param.name); });

TEST(StartupResource, StagedResourceGoesInPlaceOnlyWithTMatrix)
{
    InstallTemplate();
    MakeDB(Live(), kTemplateVersion, "user");
    // On this platform a backslash is an ordinary character, so this is one file name inside the
    // program folder and not a file in the maintain folder.
    const std::string back = Prog() + "maintain\\ResourceSys_Back.db";
    Exec(back, "CREATE TABLE TMatrix (LSH INTEGER); INSERT INTO TMatrix VALUES (7);");
    QString error;
    QString notice;
    std::string damaged;
    ASSERT_EQ(CDBProvision::Run(error, notice, damaged), CDBProvision::START_OK) << error.toStdString();
    EXPECT_EQ(Query(Prog() + "ResourceSys.db", "SELECT LSH FROM TMatrix"), "7");
    EXPECT_FALSE(FileExists(back));
    EXPECT_TRUE(FileExists(Prog() + "maintain\\ResourceSys_Temp.db")) << "a plain file of the program folder";

    // SQLite matches table names without regard to case, so SELECT ... FROM TMatrix would work on
    // this file too. The staged file must be judged by the exact stored name, and the 7 below
    // shows that the resource already in place was not replaced.
    Exec(back, "CREATE TABLE tmatrix (LSH INTEGER);");
    ASSERT_EQ(CDBProvision::Run(error, notice, damaged), CDBProvision::START_OK);
    EXPECT_FALSE(FileExists(back)) << "no object named exactly TMatrix: removed";
    EXPECT_EQ(Query(Prog() + "ResourceSys.db", "SELECT LSH FROM TMatrix"), "7");
}

// ---- the database tool -------------------------------------------------------------------------------

struct ToolRow
{
    const char* name;
    int stubCode;  // -1: no tool file
    const char* body;
    int expected;
};

void PrintTo(const ToolRow& row, std::ostream* out)
{
    *out << row.name;
}

class ToolExitCodes : public ::testing::TestWithParam<ToolRow>
{
};

// Runs the tool directly and then through an upgrade. A tool that cannot start or is stopped for
// taking too long yields 0, the same as one that exits with 0; all three count as failure, since
// success is 1.
TEST_P(ToolExitCodes, OnlyOneIsSuccess)
{
    const ToolRow& row = GetParam();
    // A negative code leaves the folder without a tool, which the listener has just emptied. Here
    // -1 does not mean the real tool as it does in the start-up rows.
    if (row.stubCode >= 0)
    {
        InstallStubTool(row.stubCode, row.body);
    }
    InstallTemplate();
    MakeDB(Live(), 100019999, "user");
    std::string before = ReadFile(Live());
    // The time_out row's tool sleeps for 20 seconds. A limit of 300 ms must end it well inside the
    // 3 seconds allowed below.
    CDBToolRunner::SetTimeoutMs(300);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(CDBToolRunner::Run({QStringLiteral("-update")}), row.expected);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "bounded";

    if (row.expected != 1)
    {
        QString error;
        // The upgrade runs the tool a second time. Whatever the failing code, the message carries
        // it, the work copy is gone and the live database is unchanged.
        EXPECT_FALSE(RevUziProcess::UpdateDB(error));
        EXPECT_EQ(error, QStringLiteral("Failed to upgrade database, error code: %1").arg(row.expected));
        EXPECT_FALSE(FileExists(Work()));
        EXPECT_EQ(ReadFile(Live()), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, ToolExitCodes,
                         ::testing::Values(ToolRow{"exit_0", 0, "", 0}, ToolRow{"exit_1", 1, "", 1},
                                           ToolRow{"exit_2", 2, "", 2}, ToolRow{"cannot_start", -1, "", 0},
                                           ToolRow{"time_out", 1, "exec sleep 20", 0}),
                         [](const ::testing::TestParamInfo<ToolRow>& info) { return std::string(info.param.name); });

// ---- copies that cannot be made ---------------------------------------------------------------------------

// A folder holding a file stands where an operation must write its copy: the copy fails for root
// as for anyone, the operation says why, and the files it started from stay as they were.
void BlockWithFolder(const std::string& path)
{
    fs::create_directories(path);
    // The file keeps the folder from being removed or replaced as an empty one could be, and later
    // proves that the operation left the obstacle alone.
    WriteFile(path + "/occupied", "x");
}

struct CopyRefusalRow
{
    const char* name;
    // A function and not a string, because the rows are built before the environment has set the
    // program folder. The path is worked out when the test runs.
    std::string (*blocked)();  // the path the copy must land on
    // A plain function pointer, so the lambdas in the rows may not capture anything.
    bool (*operation)(QString& error);
    const char* text;
};

void PrintTo(const CopyRefusalRow& row, std::ostream* out)
{
    *out << row.name;
}

std::string ResourceLive()
{
    return Prog() + "ResourceSys.db";
}
std::string ResourceStaged()
{
    return Prog() + "maintain\\ResourceSys_Back.db";
}
// Stands for a row that blocks no path. The test tells it apart by the empty string and then
// creates no folder.
std::string Nowhere()
{
    return std::string();
}
QString OlderFile()
{
    return QString::fromStdString(Prog() + "older.db");
}
QString ResourceFile()
{
    return QString::fromStdString(Prog() + "resource.db");
}

class CopyRefusal : public ::testing::TestWithParam<CopyRefusalRow>
{
};

// Every row gets the same set of files, then one destination is blocked and one operation run. The
// error text must match exactly, and the files that served as sources must keep their bytes.
TEST_P(CopyRefusal, SaysWhyAndLeavesTheFilesItStartedFrom)
{
    const CopyRefusalRow& row = GetParam();
    InstallTemplate();
    // Exits with 1, the success code, so a failure in these rows comes from the copy and not from
    // the tool.
    InstallStubTool(1);
    MakeDB(Live(), 100019999, "user");
    MakeDB(OlderFile().toStdString(), 100019999, "import");
    Exec(ResourceFile().toStdString(), "CREATE TABLE TMatrix (LSH INTEGER); INSERT INTO TMatrix VALUES (3);");
    Exec(ResourceLive(), "CREATE TABLE TMatrix (LSH INTEGER); INSERT INTO TMatrix VALUES (1);");
    Exec(ResourceStaged(), "CREATE TABLE TMatrix (LSH INTEGER); INSERT INTO TMatrix VALUES (2);");
    const std::string blocked = row.blocked();
    if (!blocked.empty())
    {
        // The setup above may already have created a file at this path, and a folder cannot be
        // made over it. Where nothing exists, as for the work copy, the removal does nothing.
        fs::remove(blocked);
        BlockWithFolder(blocked);
    }
    const std::string templateBefore = ReadFile(Template());
    // A blocked path is now a folder with no file content to compare, so the comparison is left
    // out for it here and below.
    const std::string liveBefore = blocked != Live() ? ReadFile(Live()) : std::string();
    const std::string importBefore = ReadFile(OlderFile().toStdString());
    const std::string resourceBefore = blocked != ResourceLive() ? ReadFile(ResourceLive()) : std::string();

    QString error;
    EXPECT_FALSE(row.operation(error));
    EXPECT_EQ(error.toStdString(), row.text);
    EXPECT_EQ(ReadFile(Template()), templateBefore);
    EXPECT_EQ(ReadFile(OlderFile().toStdString()), importBefore);
    if (blocked != Live())
    {
        EXPECT_EQ(ReadFile(Live()), liveBefore) << "the live database is untouched";
        EXPECT_EQ(Marker(Live()), "user");
    }
    if (blocked != ResourceLive())
    {
        EXPECT_EQ(ReadFile(ResourceLive()), resourceBefore);
    }
    else
    {
        // When the live resource name is blocked, the staged database with the value 2 must still
        // be there, or the user's import would be lost.
        EXPECT_EQ(Query(ResourceStaged(), "SELECT LSH FROM TMatrix"), "2")
            << "the staged file waits for the next start";
    }
    if (!blocked.empty())
    {
        EXPECT_TRUE(FileExists(blocked + "/occupied")) << "what stood in the way is left alone";
    }
}

const char kReplaceRefused[] = "Failed to replace database, unable to copy database.";
const char kImportRefused[] = "Failed to import database, unable to copy database.";

// In no_staged_copy_to_put_in_place nothing is blocked: the setup makes no work copy, so the
// replacement has no source. In mdb_work_copy the named old.mdb is never created, yet the reported
// failure is the blocked work copy.
INSTANTIATE_TEST_SUITE_P(
    Rows, CopyRefusal,
    ::testing::Values(
        CopyRefusalRow{"template_into_the_live_name", Live,
                       [](QString& error) { return RevUziProcess::CopyBenchmarkDB(error); },
                       "Failed to copy benchmark database, unable to copy database."},
        CopyRefusalRow{"no_staged_copy_to_put_in_place", Nowhere,
                       [](QString& error) { return RevUziProcess::Replace(error); }, kReplaceRefused},
        CopyRefusalRow{"upgrade_work_copy", Work, [](QString& error) { return RevUziProcess::UpdateDB(error); },
                       "Failed to upgrade database, unable to copy database."},
        CopyRefusalRow{"import_work_copy", Work,
                       [](QString& error) { return RevUziProcess::Import(error, OlderFile()); }, kImportRefused},
        CopyRefusalRow{
            "mdb_work_copy", Work,
            [](QString& error) { return RevUziProcess::ImportMDB(error, QString::fromStdString(Prog() + "old.mdb")); },
            kImportRefused},
        CopyRefusalRow{"resource_staging", ResourceStaged,
                       [](QString& error) { return TransportResource::ResourceProcess::Import(error, ResourceFile()); },
                       kImportRefused},
        CopyRefusalRow{"staged_resource_into_the_live_name", ResourceLive,
                       [](QString& error) { return TransportResource::ResourceProcess::Replace(error); },
                       kReplaceRefused}),
    [](const ::testing::TestParamInfo<CopyRefusalRow>& info) { return std::string(info.param.name); });

// ---- upgrade ------------------------------------------------------------------------------------------

std::vector<std::string> KeptBeforeUpgrade()
{
    // The dot at the end of the prefix keeps the live file itself out of the result.
    return Matching(Prog(), "RevUzi.db.", RevUziProcess::strBeforeUpgradeSuffix);
}

// An upgrade replaces the live file but must keep the old one under another name, whole. The start
// that follows must neither add a second kept file nor touch the first.
TEST(UpgradeTest, KeepsTheReplacedFileUnderADatedName)
{
    InstallTemplate();
    InstallRealTool();
    MakeDB(Live(), 100019999, "user");
    const std::string before = ReadFile(Live());

    QString error;
    ASSERT_TRUE(RevUziProcess::UpdateDB(error)) << error.toStdString();
    EXPECT_EQ(Version(Live()), kTemplateVersion);
    EXPECT_EQ(Marker(Live()), "user");
    EXPECT_FALSE(FileExists(Work()));
    std::vector<std::string> kept = KeptBeforeUpgrade();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), before) << "the replaced file is whole";

    // The next start opens the upgraded file and leaves the kept one alone.
    QString notice;
    std::string damaged;
    ASSERT_EQ(CDBProvision::Run(error, notice, damaged), CDBProvision::START_OK) << error.toStdString();
    EXPECT_EQ(KeptBeforeUpgrade(), kept);
    EXPECT_EQ(ReadFile(kept[0]), before);
}

// A conversion step that refuses (schedule templates not a multiple of 11) fails the upgrade with
// the tool's reason; the live database is left as it was and stays readable.
TEST(UpgradeTest, RefusedConversionFailsAndLeavesTheLiveDatabase)
{
    InstallTemplate();
    InstallRealTool();
    MakeDB(Live(), 100009999, "user");
    // Removing the rows of one template number leaves a count that the conversion does not accept,
    // as the expected reason text says.
    Exec(Live(), "DELETE FROM TCfg_RecordSchedule WHERE TemplateNo = 66;");
    const std::string before = ReadFile(Live());

    QString error;
    QString notice;
    std::string damaged;
    EXPECT_EQ(CDBProvision::Run(error, notice, damaged), CDBProvision::START_FAILED);
    // 4: the tool's code for a failed transfer.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Failed to upgrade database, error code: 4\n"))) << error.toStdString();
    // The first line of the message gives the code, and the tool's own explanation follows after
    // the line break.
    EXPECT_TRUE(error.contains(QStringLiteral("not a multiple of 11"))) << error.toStdString();
    EXPECT_EQ(ReadFile(Live()), before);
    EXPECT_EQ(Marker(Live()), "user");
    EXPECT_EQ(Version(Live()), 100009999);
    EXPECT_FALSE(FileExists(Work()));
    // No kept file may appear, because the live database was never replaced.
    EXPECT_TRUE(KeptBeforeUpgrade().empty());
}

TEST(ToolName, OnlyAPlainFileNameOfTheProgramFolder)
{
    EXPECT_TRUE(CDBToolRunner::IsPlainFileName(QStringLiteral("RevUziApp")));
    // Rejects the empty name, the two dot entries, anything with a slash, and a backslash even
    // though the platform would allow it in a file name.
    for (const char* name : {"", ".", "..", "../RevUziApp", "/bin/true", "sub/RevUziApp", "a\\b"})
    {
        EXPECT_FALSE(CDBToolRunner::IsPlainFileName(QString::fromUtf8(name))) << name;
    }
    EXPECT_EQ(CDBToolRunner::ToolPath(), QString::fromStdString(Prog()) + QStringLiteral("RevUziApp"));
}

// ---- import ------------------------------------------------------------------------------------------

class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallTemplate();
        InstallRealTool();
        m_user = KestrelTest::ProgramDir() + "/user files/";
        fs::create_directories(m_user);
    }

    QString User(const std::string& name) const { return QString::fromStdString(m_user + name); }

    std::string m_user;
};

TEST_F(ImportTest, ArchiveNameMustEndInLowerCaseZip)
{
    // No such file is created. The job is refused on the ending alone and its message repeats the
    // path.
    CDBImportThread job(User("backup.ZIP"));
    ASSERT_TRUE(RunJob(job));
    EXPECT_FALSE(job.m_bSuccess);
    EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("Invalid parameters: ") + User("backup.ZIP"));
}

TEST_F(ImportTest, ArchiveWithTheMainDatabaseStagesIt)
{
    MakeDB(m_user + "RevUzi.db", kTemplateVersion, "imported");
    std::string message;
    ASSERT_EQ(CDBToolRunner::Run({QStringLiteral("-compress"), User("RevUzi.db"), User("backup.zip")}), 1);
    // With the source removed, the archive is the only place the imported data can come from.
    fs::remove(m_user + "RevUzi.db");

    CDBImportThread job(User("backup.zip"));
    ASSERT_TRUE(RunJob(job));
    EXPECT_TRUE(job.m_bSuccess) << job.m_strErrorMsg.toStdString();
    EXPECT_EQ(Marker(Work()), "imported");
    EXPECT_EQ(Mode(Work()), 0600);
    // The prefix ends in a dot, so the archive itself is not counted, only something named after
    // it with an addition.
    EXPECT_EQ(Matching(m_user, "backup.zip.", "").size(), 0u) << "the job folder is removed";
}

TEST_F(ImportTest, NestedFilesAreNotSeen)
{
    MakeDB(m_user + "inner.db", kTemplateVersion, "nested");
    // The only database sits in a folder of the archive.
    MakeZip(m_user + "nested.zip", {{"sub/inner.db", ReadFile(m_user + "inner.db")}, {"readme.txt", "x"}});
    CDBImportThread job(User("nested.zip"));
    ASSERT_TRUE(RunJob(job));
    EXPECT_FALSE(job.m_bSuccess);
    EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("No files can be imported."));
    EXPECT_FALSE(FileExists(Work()));
    EXPECT_EQ(Matching(m_user, "nested.zip.", "").size(), 0u);
}

TEST_F(ImportTest, HostileArchiveFailsAndLeavesNoFolder)
{
    MakeZip(m_user + "evil.zip", {{"../evil.db", "x"}});
    CDBImportThread job(User("evil.zip"));
    ASSERT_TRUE(RunJob(job));
    EXPECT_FALSE(job.m_bSuccess);
    EXPECT_TRUE(job.m_strErrorMsg.startsWith(
        QStringLiteral("Failed to import the database, failed to decompress database files. Error Code: ")));
    // A code of 1 would mean that the tool had reported success, so the message must end in some
    // other number.
    EXPECT_FALSE(job.m_strErrorMsg.endsWith(QStringLiteral(" 1")));
    EXPECT_FALSE(FileExists(KestrelTest::ProgramDir() + "/evil.db"));
    EXPECT_EQ(Matching(m_user, "evil.zip.", "").size(), 0u);
}

TEST_F(ImportTest, MdbBeforeTheDatabaseDecidesTheJob)
{
    MakeDB(m_user + "RevUzi.db", kTemplateVersion, "imported");
    WriteFile(m_user + "Archive.mdb", "not converted here");
    // The archive lists RevUzi.db first, yet the .mdb file decides the outcome: its code 3 is
    // reported and no work copy of the main database is left.
    MakeZip(m_user + "both.zip", {{"RevUzi.db", ReadFile(m_user + "RevUzi.db")}, {"Archive.mdb", "not converted"}});
    CDBImportThread job(User("both.zip"));
    ASSERT_TRUE(RunJob(job));
    EXPECT_FALSE(job.m_bSuccess);
    EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("Failed to import database, error code: 3"));
    EXPECT_FALSE(FileExists(Work())) << "the later main database is skipped";
}

TEST_F(ImportTest, FileListRules)
{
    MakeDB(m_user + "good.db", 100019999, "older");
    WriteFile(m_user + "notes.txt", "hello");
    MakeDB(m_user + "newer.db", 102000000, "newer");

    // One job with three outcomes: notes.txt is refused by name, good.db is upgraded and staged,
    // and newer.db is passed over in silence because a main database was already taken. The
    // refused file makes the job a failure although the staged copy stays.
    CDBImportThread job(QVector<QString>{User("notes.txt"), User("good.db"), User("newer.db")});
    ASSERT_TRUE(RunJob(job));
    EXPECT_FALSE(job.m_bSuccess);
    EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("Unrecognized database: ") + User("notes.txt") + QStringLiteral(". "));
    EXPECT_EQ(Marker(Work()), "older") << "upgraded into a fresh template copy";
    EXPECT_EQ(Version(Work()), kTemplateVersion);

    QString error;
    // Importing the files one at a time gives the detailed reasons that the list job shortens or
    // leaves out.
    EXPECT_FALSE(RevUziProcess::Import(error, User("newer.db")));
    EXPECT_EQ(error,
              QStringLiteral("Failed to import database, the database version is higher than the benchmark database."));
    EXPECT_FALSE(RevUziProcess::Import(error, User("notes.txt")));
    EXPECT_EQ(error,
              QStringLiteral("Failed to import database, the database version is NOT valid. The database pathe: ") +
                  User("notes.txt") + QStringLiteral("."));

    // The braces matter: with round brackets the compiler would read this line as the declaration
    // of a function.
    CDBImportThread none{QVector<QString>()};
    ASSERT_TRUE(RunJob(none));
    EXPECT_EQ(none.m_strErrorMsg, QStringLiteral("No imported database. "));
}

// A file of the template's version is transferred like an older one: its rows come along, logs
// included, but nothing of its own schema (a trigger, a view in place of a table).
TEST_F(ImportTest, FileOfTheCurrentVersionIsTransferredNotCopied)
{
    MakeDB(m_user + "same.db", kTemplateVersion, "imported");
    // Adds one row to each log table, a trigger that would empty TInfo_User on any new device, and
    // a view under the name of a real table. The rows should arrive and the last two should not.
    Exec(m_user + "same.db",
         "INSERT INTO TLog_Alarm (Content) VALUES ('alarm kept');"
         "INSERT INTO TLog_System (Content) VALUES ('system kept');"
         "CREATE TRIGGER kx_wipe AFTER INSERT ON TInfo_Device BEGIN DELETE FROM TInfo_User; END;"
         "DROP TABLE TInfo_Emap; CREATE VIEW TInfo_Emap AS SELECT 1 AS LSH;");

    QString error;
    ASSERT_TRUE(RevUziProcess::Import(error, User("same.db"))) << error.toStdString();
    EXPECT_EQ(Marker(Work()), "imported");
    EXPECT_EQ(Query(Work(), "SELECT group_concat(Content) FROM TLog_Alarm"), "alarm kept");
    EXPECT_EQ(Query(Work(), "SELECT group_concat(Content) FROM TLog_System"), "system kept");
    // Had the file been copied whole, this would count two. Zero, together with TInfo_Emap being a
    // table again, shows that the schema comes from the template.
    EXPECT_EQ(Query(Work(), "SELECT COUNT(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"), "0");
    EXPECT_EQ(Query(Work(), "SELECT type FROM sqlite_master WHERE name = 'TInfo_Emap'"), "table");
    EXPECT_EQ(Version(Work()), kTemplateVersion);
    EXPECT_EQ(Mode(Work()), 0600);
}

// Picked files the import must refuse quickly: a FIFO (opening it would wait for a writer) and a
// file whose settings table is a view over an endless query (its version probe would not end).
TEST_F(ImportTest, HostileFilesAreRefusedUnread)
{
    KestrelTest::CScopedFifo fifo(m_user + "picked.db");
    ASSERT_TRUE(fifo.IsMade());
    MakeDB(m_user + "endless.db", kTemplateVersion, "x");
    // Every row of the view has ConfigType 0, so the filter for the version matches n = 1, 2, 3
    // and so on without end.
    Exec(m_user + "endless.db",
         "DROP TABLE TCfg_SystemParam; CREATE VIEW TCfg_SystemParam AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL "
         "SELECT n + 1 FROM r) SELECT 0 AS ConfigType, n AS DatabaseVersion FROM r;");

    CDBImportThread job(QVector<QString>{User("picked.db"), User("endless.db")});
    ASSERT_TRUE(RunJob(job));
    EXPECT_FALSE(job.m_bSuccess);
    // Both files are reported, each with its own sentence, in the order in which they were picked.
    EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("Unrecognized database: ") + User("picked.db") + QStringLiteral(". ") +
                                     QStringLiteral("Unrecognized database: ") + User("endless.db") +
                                     QStringLiteral(". "));
    EXPECT_FALSE(FileExists(Work()));
    EXPECT_FALSE(fifo.Released()) << "the import blocked on the FIFO";
    QString error;
    // The direct import must come back as well, not just the check that the job makes beforehand.
    EXPECT_FALSE(RevUziProcess::Import(error, User("endless.db")));
    EXPECT_FALSE(FileExists(Work()));
}

TEST_F(ImportTest, ResourceDatabaseIsStagedBesideTheMainOne)
{
    // The file name says nothing about its kind, and the table has no rows. Its TMatrix table is
    // what marks it as a resource database.
    Exec(m_user + "res.db", "CREATE TABLE TMatrix (LSH INTEGER);");
    CDBImportThread job(QVector<QString>{User("res.db")});
    ASSERT_TRUE(RunJob(job));
    EXPECT_TRUE(job.m_bSuccess) << job.m_strErrorMsg.toStdString();
    EXPECT_TRUE(FileExists(Prog() + "maintain\\ResourceSys_Back.db"));
    EXPECT_EQ(Mode(Prog() + "maintain\\ResourceSys_Back.db"), 0600);
}

// The texts of the information lines that the log folder holds, each without its time and level.
std::vector<std::string> InformationLines(const std::string& folder)
{
    std::vector<std::string> lines;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        const std::string text = ReadFile(entry.path().string());
        // Takes the text line by line at each "\r\n" and goes on two characters further. A last
        // piece without that ending is not returned.
        for (std::string::size_type start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
        {
            const std::string line = text.substr(start, end - start);
            const std::string::size_type level = line.find("][INF] ");
            if (level != std::string::npos)
            {
                // The searched text "][INF] " is seven characters long, so seven steps past its
                // start lies the message: "...][INF] done" gives "done".
                lines.push_back(line.substr(level + 7));
            }
        }
    }
    return lines;
}

// A main and a resource database that both fail leave both reasons, in list order; a later main
// database is skipped without a reason, and the log names every file left out.
TEST_F(ImportTest, EveryFailureIsToldInListOrderAndTheLogNamesTheFilesLeftOut)
{
    // Replaces the real tool from SetUp. Exit code 0 makes the main database fail, while the
    // folder put at the staging path below makes the resource database fail.
    InstallStubTool(0);
    MakeDB(m_user + "older.db", 100019999, "older");
    Exec(m_user + "resource.db", "CREATE TABLE TMatrix (LSH INTEGER);");
    MakeDB(m_user + "later.db", 100019999, "later");
    BlockWithFolder(ResourceStaged());
    const std::string logs = KestrelTest::ProgramDir() + "/import log/";
    ASSERT_EQ(EnableTarget(LOG_TARGET_FILE, logs.c_str(), 0, 0), 0);

    CDBImportThread job(QVector<QString>{User("older.db"), User("resource.db"), User("later.db")});
    const bool ended = RunJob(job);
    // Comes before the assertion, so the target is also switched off when the job did not end, and
    // before the log is read, so that its lines are complete.
    DisableTarget(LOG_TARGET_FILE);  // the only target: the service stops once its lines are written
    ASSERT_TRUE(ended);
    EXPECT_FALSE(job.m_bSuccess);
    // The two reasons follow each other without a separator. The file later.db adds none, yet the
    // log line below lists it with the others.
    EXPECT_EQ(job.m_strErrorMsg.toStdString(),
              "Failed to import database, error code: 0Failed to import database, unable to copy database.");
    EXPECT_FALSE(FileExists(Work()));
    // Compares the whole list, so a second information line would fail the test too.
    EXPECT_EQ(InformationLines(logs),
              std::vector<std::string>{"[CDBImportThread::Process]Threse files are not imported: " + m_user +
                                       "older.db;" + m_user + "resource.db;" + m_user + "later.db;"});
}

TEST_F(ImportTest, LiveFilesAreRecognisedWithoutRegardToCase)
{
    // Neither file exists in this test, so the answer rests on the path. The folder counts as well
    // as the name: RevUzi.db in the user's folder is not a live database.
    EXPECT_TRUE(CDBImportThread::IsLiveDatabase(QString::fromStdString(Prog() + "revuzi.DB")));
    EXPECT_TRUE(CDBImportThread::IsLiveDatabase(QString::fromStdString(Prog() + "ResourceSys.db")));
    EXPECT_FALSE(CDBImportThread::IsLiveDatabase(User("RevUzi.db")));
}

// ---- export ------------------------------------------------------------------------------------------

TEST(ExportTest, ArchiveIsConsistentWhileAnotherThreadWrites)
{
    InstallRealTool();
    MakeDB(Live(), kTemplateVersion, "user");
    std::atomic<bool> stop{false};
    std::atomic<int> pairs{0};
    std::thread writer([&] {
        sqlite3* db = nullptr;
        sqlite3_open(Live().c_str(), &db);
        // Lets the writer wait up to two seconds for a lock that the export may hold, instead of
        // failing at once.
        sqlite3_busy_timeout(db, 2000);
        for (int i = 0; i < 20000 && !stop; ++i)
        {
            // Rows come in pairs, one transaction each.
            if (sqlite3_exec(db,
                             "BEGIN IMMEDIATE; INSERT INTO TLog_System (Content) VALUES ('a');"
                             "INSERT INTO TLog_System (Content) VALUES ('b'); COMMIT;",
                             nullptr, nullptr, nullptr) == SQLITE_OK)
            {
                ++pairs;
            }
            else
            {
                // A failure after BEGIN would leave the transaction open, and the next BEGIN would
                // then fail as well. When none is open, this call has no effect.
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            }
        }
        sqlite3_close(db);
    });
    // The export starts only once more than 20 pairs are in, so that it meets a writer already at
    // work and a table that is not empty.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return pairs.load() > 20; }));
    const QString archive = QString::fromStdString(KestrelTest::ProgramDir() + "/export");
    CDBExportThread job(archive + QStringLiteral(".zip"));
    bool ran = RunJob(job);
    // The writer is stopped and joined before the assertions that follow, because leaving the
    // function with a running thread object would end the whole program.
    stop = true;
    writer.join();
    ASSERT_TRUE(ran);
    ASSERT_TRUE(job.m_bSuccess) << job.m_strErrorMsg.toStdString();

    const std::string out = KestrelTest::ProgramDir() + "/unpacked";
    ASSERT_EQ(CDBToolRunner::Run(
                  {QStringLiteral("-decompress"), archive + QStringLiteral(".zip"), QString::fromStdString(out)}),
              1);
    EXPECT_EQ(Query(out + "/RevUzi.db", "PRAGMA integrity_check"), "ok");
    // Each transaction adds two rows, so a copy taken between transactions holds an even number.
    // An odd count would mean that one was caught halfway.
    int rows = std::stoi(Query(out + "/RevUzi.db", "SELECT COUNT(*) FROM TLog_System"));
    EXPECT_EQ(rows % 2, 0) << "no half transaction";
    EXPECT_GT(rows, 0);
    EXPECT_EQ(Marker(out + "/RevUzi.db"), "user");
    EXPECT_EQ(Matching(KestrelTest::ProgramDir(), "export.zip.", "").size(), 0u) << "the job folder is removed";
}

TEST(ExportTest, FailuresNameTheirFile)
{
    const QString archive = QString::fromStdString(KestrelTest::ProgramDir() + "/out.zip");
    {
        CDBExportThread job(archive);
        ASSERT_TRUE(RunJob(job));
        EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("Failed to export the database, database file does not exist. ") +
                                         QString::fromStdString(Prog()) + QStringLiteral("RevUzi.db"));
    }
    MakeDB(Live(), kTemplateVersion, "user");
    {
        // The live database now exists but no tool is installed, and a tool that cannot be started
        // is reported as code 0.
        CDBExportThread job(archive);
        ASSERT_TRUE(RunJob(job));
        EXPECT_FALSE(job.m_bSuccess);
        EXPECT_EQ(job.m_strErrorMsg,
                  QStringLiteral("Failed to export the database, failed to compress database files. Error code: 0"));
    }
    // A folder where the archive should go cannot be replaced by it.
    const QString folder = QString::fromStdString(KestrelTest::ProgramDir() + "/taken.zip");
    BlockWithFolder(folder.toStdString());
    {
        CDBExportThread job(folder);
        ASSERT_TRUE(RunJob(job));
        EXPECT_FALSE(job.m_bSuccess);
        EXPECT_EQ(job.m_strErrorMsg, QStringLiteral("Failed to export the database, can not operate file. ") + folder);
        EXPECT_TRUE(FileExists(folder.toStdString() + "/occupied"));
    }
    // Beside an archive in a missing folder neither work folder can be made: the second is named.
    const QString lost = QString::fromStdString(KestrelTest::ProgramDir() + "/missing/out.zip");
    {
        CDBExportThread job(lost);
        ASSERT_TRUE(RunJob(job));
        EXPECT_FALSE(job.m_bSuccess);
        const QString prefix = QStringLiteral("Failed to export the database, can not operate dir. ") + lost;
        EXPECT_TRUE(job.m_strErrorMsg.startsWith(prefix)) << job.m_strErrorMsg.toStdString();
        // Cuts off the known part first, so blanks in the path do no harm, and then takes the text
        // up to the next blank. If the message goes on with "417/ " after the archive's path, this
        // gives "417/".
        const QString folderName = job.m_strErrorMsg.mid(prefix.size()).section(QLatin1Char(' '), 0, 0);
        EXPECT_TRUE(folderName.contains(QRegularExpression(QStringLiteral("^\\d+/$"))))
            << "the second name has no full stop: " << folderName.toStdString();
        EXPECT_FALSE(FileExists(KestrelTest::ProgramDir() + "/missing"));
    }
}

// The copy of the live database cannot be written (here: past the process's file size limit, which
// fails its writes as a full disk does): the message gives the cause, not the job's own file.
TEST(ExportTest, AFailedCopyIsToldWithItsCause)
{
    MakeDB(Live(), kTemplateVersion, "user");
    // The copy must be larger than the 4096 bytes allowed below, or it would fit and nothing would
    // fail.
    ASSERT_GT(fs::file_size(Live()), 8192u);
    const QString archive = QString::fromStdString(KestrelTest::ProgramDir() + "/limited.zip");
    CDBExportThread job(archive);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process. When it is ignored, a write past the limit fails
    // with EFBIG instead, which the code under test can report.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    // Lowers the soft limit alone. The hard limit stays, so the old value can be restored without
    // special rights.
    limited.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool ran = RunJob(job);
    // The limit covers the whole process, so it is lifted before any assertion can leave the test
    // and before other files are written.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(job.m_bSuccess);
    EXPECT_EQ(job.m_strErrorMsg.toStdString(), "Failed to export the database, database file are not operated. " +
                                                   qKestrel::WriteFailureText(EFBIG).toStdString());
    EXPECT_FALSE(job.m_strErrorMsg.contains(QStringLiteral("limited.zip."))) << "no temporary path";
    EXPECT_FALSE(FileExists(archive.toStdString()));
    // This prefix has no dot at the end, so it catches an unfinished archive as well as the job
    // folder.
    EXPECT_EQ(Matching(KestrelTest::ProgramDir(), "limited.zip", "").size(), 0u) << "the job folder is removed";

    int error = 0;
    const std::string copy = KestrelTest::ProgramDir() + "/no such folder/copy.db";
    // The backup hands its cause back through the pointer. A destination in a missing folder must
    // give ENOENT.
    EXPECT_FALSE(BackupDatabase(Live(), copy, &error));
    EXPECT_EQ(error, ENOENT);
}

// ---- repair ------------------------------------------------------------------------------------------

TEST(RepairTest, RebuildsFromAFreshFileAndGoesInPlaceAtTheNextStart)
{
    InstallTemplate();
    MakeDB(Live(), kTemplateVersion, "user");
    // A leftover from an earlier run must not end up in the rebuild.
    Exec(Prog() + RevUziProcess::strRepairDBName, "CREATE TABLE TLeftover (a);");

    QString error;
    ASSERT_TRUE(RevUziProcess::RepairDBDiskImage(error)) << error.toStdString();
    const std::string rebuilt = Prog() + RevUziProcess::strRepairDBName;
    EXPECT_EQ(Query(rebuilt, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'TLeftover'"), "0");
    EXPECT_EQ(Marker(rebuilt), "user");
    EXPECT_EQ(Mode(rebuilt), 0600);
    EXPECT_FALSE(FileExists(Prog() + RevUziProcess::strRepairScript)) << "the text dump is removed";

    // Changes the live file after the rebuild so that the two can be told apart. After the next
    // start the live database shows "user", which is the rebuild, and the file set aside shows
    // "user,damaged".
    Exec(Live(), "INSERT INTO TInfo_Device (Name) VALUES ('damaged');");
    QString notice;
    std::string damaged;
    ASSERT_EQ(CDBProvision::Run(error, notice, damaged), CDBProvision::START_OK) << error.toStdString();
    EXPECT_EQ(Marker(Live()), "user");
    EXPECT_FALSE(FileExists(rebuilt));
    std::vector<std::string> aside = Matching(Prog(), "RevUzi.db.", ".damaged");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Marker(aside[0]), "user,damaged");
}

TEST(RepairTest, GarbageCannotBeRebuilt)
{
    // Nothing can be recovered from these bytes. The repair must fail with a reason, leave neither
    // a rebuilt database nor a text dump behind, and keep the live file as it was.
    WriteFile(Live(), std::string(3000, 'g'));
    QString error;
    EXPECT_FALSE(RevUziProcess::RepairDBDiskImage(error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(FileExists(Prog() + RevUziProcess::strRepairDBName));
    EXPECT_FALSE(FileExists(Prog() + RevUziProcess::strRepairScript));
    EXPECT_EQ(ReadFile(Live()), std::string(3000, 'g'));
}

TEST(RepairTest, MissingShellIsReported)
{
    MakeDB(Live(), kTemplateVersion, "user");
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // setenv has run.
    std::string path = std::getenv("PATH");
    fs::create_directories(KestrelTest::ProgramDir() + "/nobin");
    // With an empty folder as the whole search path, the program that the repair needs cannot be
    // found.
    setenv("PATH", (KestrelTest::ProgramDir() + "/nobin").c_str(), 1);
    QString error;
    bool repaired = RevUziProcess::RepairDBDiskImage(error);
    // Restored before the checks, so the rest of the run has its search path back whatever they
    // find.
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(repaired);
    EXPECT_EQ(error, QStringLiteral("Requires the application to repair a database."));
    EXPECT_FALSE(FileExists(Prog() + RevUziProcess::strRepairDBName));
    EXPECT_FALSE(FileExists(Prog() + RevUziProcess::strRepairScript));
}
}  // namespace
