/*
 * Runs the export and import of the client's database from the file choice to the closing notice,
 * with a live database in the program folder. The fixture replaces the file dialog with a function
 * that records the request and returns a prepared path, and installs either the real database tool
 * or a script that waits for a flag file. A test sets the answer, starts the operation and then
 * reads the notice, the files and the operation log. An import stages a database beside the live
 * one, and RestartCore takes it over as a later start would. The folder is shared, so teardown
 * removes what was staged.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BusinessTestSupport.h"
#include "ChaseDialog.h"
#include "ConfigTransfer.h"
#include "DBProcessThread.h"
#include "DialogTestSupport.h"
#include "BaseProcess.h"
#include "GroupMgr.h"
#include "InformationDlg.h"
#include "InitModule.h"
#include "InitModuleTesting.h"
#include "RevUziProcess.h"
#include "Singleton.h"
#include "TestSupport.h"
#include "UserMgr.h"
#include "WarningDlg.h"

// Readable failures.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {
namespace fs = std::filesystem;
using KestrelTest::FileExists;
using KestrelTest::ReadFile;
using KestrelTest::WriteFile;

std::string Prog()
{
    return KestrelTest::ProgramDir() + "/";
}
// Where an import stages the main database until the next start.
std::string Staged()
{
    return Prog() + "maintain/RevUzi.db";
}

// Gives the first column of the first row as text. Outcomes without a value become words in angle
// brackets, so a comparison also tells an absent file, a failed statement, an empty result and a
// NULL apart.
std::string Query(const std::string& path, const std::string& sql)
{
    if (!FileExists(path))
    {
        return "<no file>";
    }
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The client's log worker may be writing the live file.
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* stmt = nullptr;
    // Stands when the statement cannot be prepared, for example because a table does not exist;
    // each path past that point replaces it.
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
    // The statement goes before the connection: sqlite3_close refuses to close while one is still
    // open. After a failed prepare stmt is null, which sqlite3_finalize accepts.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// Joins the device names in sorted order, so equal sets give equal strings whatever the order of
// the rows: b and a become "a,b". An empty table gives NULL from group_concat and so "<null>".
std::string Devices(const std::string& path)
{
    return Query(path, "SELECT group_concat(Name, ',') FROM (SELECT Name FROM TInfo_Device ORDER BY Name)");
}

void Exec(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied, and both it and the connection are released before the check, because
    // a failing ASSERT_EQ returns at once.
    const std::string text = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

class ConfigTransferTest : public BusinessTest::CBusinessTest
{
protected:
    void SetUp() override
    {
        BusinessTest::CBusinessTest::SetUp();
        m_user = Prog() + "user files/";
        fs::create_directories(m_user);
        // The template an import fills, as the program folder ships it.
        fs::create_directories(Prog() + "maintain");
        fs::copy_file(KestrelTest::StagedDir() + "/maintain/RevUzi.db.benchmark",
                      Prog() + "maintain/RevUzi.db.benchmark", fs::copy_options::overwrite_existing);
        InstallRealTool();
        // Takes the place of the file dialog: the request is kept for the test to examine, and
        // m_answer is returned as the user's choice. It captures this, so TearDown has to take it
        // out.
        CConfigTransfer::SetFileDialogFunction([this](const CConfigTransfer::FileRequest& request) {
            m_requests.push_back(request);
            return m_answer;
        });
        m_title = std::make_unique<QWidget>();
    }

    void TearDown() override
    {
        CConfigTransfer::SetFileDialogFunction(nullptr);
        CWarningDlg::SetAnswerProvider(nullptr);
        m_title.reset();
        BusinessTest::CBusinessTest::TearDown();
        // The cases of a program share its folder: a database an import staged is taken up by a later
        // start, and the user's files would be found again.
        std::error_code ignored;
        fs::remove(Staged(), ignored);
        fs::remove_all(m_user, ignored);
        // No dialog or busy box outlives its operation (the notices are the facade's own).
        QStringList left;
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            if (widget->inherits("CInformationDlg") || widget->inherits("CSnapshotInfoWnd"))
            {
                continue;
            }
            left << QString::fromLatin1(widget->metaObject()->className());
        }
        EXPECT_TRUE(left.isEmpty()) << "left behind: " << left.join(QStringLiteral(", ")).toStdString();
    }

    static void InstallRealTool()
    {
        // create_symlink fails when the name is taken, and the tool of an earlier test may still
        // be there. Removing a link leaves its target alone.
        fs::remove(Prog() + "RevUziApp");
        fs::create_symlink(KESTREL_DBTOOL_PATH, Prog() + "RevUziApp");
    }
    // A tool that waits for the flag file, then runs the shell line then (the real tool by default).
    void InstallGatedTool(const std::string& then = "exec '" KESTREL_DBTOOL_PATH "' \"$@\"")
    {
        fs::remove(Flag());
        // The link has to go first: writing through it would overwrite the real tool with the
        // script.
        fs::remove(Prog() + "RevUziApp");
        // The script looks for the flag every 10 milliseconds, then runs the given line; with the
        // default, exec and "$@" pass the caller's arguments and the exit code through unchanged.
        // The flag's path is quoted because it contains a space.
        WriteFile(Prog() + "RevUziApp",
                  "#!/bin/sh\nwhile [ ! -e '" + Flag() + "' ]; do sleep 0.01; done\n" + then + "\n");
        chmod((Prog() + "RevUziApp").c_str(), 0755);
    }
    std::string Flag() const { return m_user + "go"; }

    QString User(const std::string& name) const { return QString::fromStdString(m_user + name); }

    // A copy of the live database with one more device, named marker.
    void MakeMarkedDatabase(const std::string& path, const std::string& marker)
    {
        ASSERT_TRUE(BackupDatabase(Prog() + "RevUzi.db", path));
        Exec(path, "INSERT INTO TInfo_Device (Name, Address, Port) VALUES ('" + marker + "', '127.0.0.1', 8000);");
    }

    // The operation-log rows of the type written so far.
    std::vector<Kestrel::tagOperationLog> LogRows(int type)
    {
        // SettleLogs comes before the rows are read, because log entries are written by a worker
        // and a count taken earlier could fall short.
        EXPECT_TRUE(m_core.SettleLogs());
        std::vector<Kestrel::tagOperationLog> rows;
        for (const Kestrel::tagOperationLog& row : m_core.OperationRows())
        {
            if (static_cast<int>(row.LogType) == type)
            {
                rows.push_back(row);
            }
        }
        return rows;
    }

    // The core's start after a restart of the client: a staged database takes the live one's place
    // (its tables copied in, as the test's shared connection stays open), then the core starts.
    void RestartCore()
    {
        // Stop, exchange, start: the tables are replaced while the core is down, so it comes up on
        // the new rows instead of working on while they change.
        Kestrel::UninitModule();
        Kestrel::InitModuleTesting::ResetStartFlag();
        if (RevUziProcess::IsNeedToReplace())
        {
            Kestrel::CSQLite3Conn* conn = Kestrel::CBaseProcess::GetSQLite3Conn();
            std::vector<std::string> tables;
            // The names are collected before any table is touched, so no query on the schema is
            // still running during the replacement. SQLite's internal tables, whose names start
            // with sqlite_, are left out.
            Kestrel::CBaseProcess::Query(
                "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", {},
                [&](const Kestrel::CSQLite3Recordset& rs) { tables.push_back(rs.GetString(0)); });
            conn->Execute("ATTACH DATABASE ? AS staged", {Staged()});
            for (const std::string& table : tables)
            {
                conn->Execute("DELETE FROM main.\"" + table + "\"");
                // SELECT * pairs columns by position, so both databases need the same columns in
                // the same order.
                conn->Execute("INSERT INTO main.\"" + table + "\" SELECT * FROM staged.\"" + table + "\"");
            }
            conn->Execute("DETACH DATABASE staged");
            fs::remove(Staged());
        }
        Kestrel::InitModule(0);
    }

    std::string m_user;
    // What the replaced file dialog returns; empty stands for a cancelled dialog.
    QString m_answer;
    std::vector<CConfigTransfer::FileRequest> m_requests;
    // The parent passed to the operations. TearDown destroys it before the base fixture is torn
    // down and before the search for leftover windows, where it would count as one.
    std::unique_ptr<QWidget> m_title;
};

unsigned CurrentUserKey()
{
    Kestrel::tagUserData user;
    Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(user);
    return user.LSH;
}

// ---- export ------------------------------------------------------------------------------------------

// The names the export writes; a name already ending in ".zip" (lower case) is kept.
TEST_F(ConfigTransferTest, ExportWritesTheLiveDatabaseIntoTheArchive)
{
    struct Row
    {
        const char* picked;
        const char* written;
    };
    const Row rows[] = {{"config", "config.zip"}, {"plain.zip", "plain.zip"}, {"upper.ZIP", "upper.ZIP.zip"}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.picked);
        m_requests.clear();
        m_answer = User(row.picked);
        CConfigTransfer::ExportConfigFile(m_title.get());

        ASSERT_EQ(m_requests.size(), 1u);
        const CConfigTransfer::FileRequest& request = m_requests[0];
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.parent, m_title.get());
        EXPECT_EQ(request.caption, QStringLiteral("Export Database File"));
        EXPECT_EQ(request.directory, QStringLiteral("."));
        EXPECT_EQ(request.filter, QStringLiteral("Config Files(*.zip)"));
        EXPECT_EQ(request.defaultSuffix, QStringLiteral("zip"));

        EXPECT_EQ(Notice(), QStringLiteral("Export databases successful."));
        ASSERT_TRUE(FileExists(m_user + row.written));
        const std::string out = m_user + row.written + ".unpacked";
        // The tool unpacks what the export packed, so the archive is judged by its contents. A
        // result of 1 is success here, not 0.
        ASSERT_EQ(CDBToolRunner::Run({QStringLiteral("-decompress"), User(row.written), QString::fromStdString(out)}),
                  1);
        EXPECT_EQ(Devices(out + "/RevUzi.db"), Devices(Prog() + "RevUzi.db"));
        // Two databases without devices would both give "<null>" and be equal; this makes sure
        // that names were compared.
        EXPECT_NE(Devices(out + "/RevUzi.db"), "<null>");
    }
    EXPECT_FALSE(FileExists(m_user + "upper.ZIP")) << "only the name with the suffix is written";
    EXPECT_EQ(DialogTest::CountWindows<ChaseDialog>(), 0);

    const auto logged = LogRows(1102);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_STREQ(logged[0].Content, "Export Client Config File");
    EXPECT_EQ(logged[0].CurrentUserLSH, CurrentUserKey());
    // An export concerns no device, group or stream; -1 in the unsigned fields is 4294967295.
    EXPECT_EQ(logged[0].DeviceLSH, static_cast<uint32_t>(-1));
    EXPECT_EQ(logged[0].GroupLSH, static_cast<uint32_t>(-1));
    EXPECT_EQ(logged[0].StreamLSH, static_cast<uint32_t>(-1));
}

// The busy box is up, modal, while the worker runs and goes with its end; the worker's result
// decides the notice, and the row is written either way.
TEST_F(ConfigTransferTest, BusyBoxRunsUntilTheWorkerEnds)
{
    struct Row
    {
        int toolCode;
        const char* notice;
    };
    const Row rows[] = {
        {1, "Export databases successful."},
        {3, "Failed to export the database, failed to compress database files. Error code: 3"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.toolCode);
        // The real tool is left out: the script ends with the row's code, so a failing compression
        // can be had at will.
        InstallGatedTool("exit " + std::to_string(row.toolCode));
        m_answer = User("busy.zip");
        QString title;
        bool splash = false;
        // Set up before the export starts, because the call below does not return while the busy
        // box is open; the handler runs from inside it.
        KestrelUiTest::ModalAnswer busy([&](QWidget* modal) {
            if (auto* box = qobject_cast<ChaseDialog*>(modal))
            {
                title = box->GetTitle();
                splash = (box->windowType() == Qt::SplashScreen);
            }
            // Releases the waiting script, and with it the worker and the box. It stands outside
            // the condition so that an unexpected modal window cannot leave the script waiting.
            WriteFile(Flag(), "");
        });
        CConfigTransfer::ExportConfigFile(m_title.get());
        EXPECT_TRUE(busy.Answered());
        EXPECT_FALSE(busy.TimedOut());
        EXPECT_EQ(title, QStringLiteral("Being Exported Database"));
        EXPECT_TRUE(splash);
        EXPECT_EQ(Notice(), QString::fromLatin1(row.notice));
        // Deletions put off with deleteLater wait for an event loop, which does not run here; they
        // are delivered by hand before the windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DialogTest::CountWindows<ChaseDialog>(), 0);
    }
    EXPECT_EQ(LogRows(1102).size(), 2u);
}

// A compression that fails (a full disk) keeps the archive already there and says why.
TEST_F(ConfigTransferTest, FailedExportKeepsTheOldArchiveAndSaysWhy)
{
    const std::string existing = m_user + "kept.zip";
    WriteFile(existing, "old content");
    CWarningDlg::SetAnswerProvider([](const QString&, const QString&, bool) { return 1; });
    // Imitates the tool on a full disk: errno 28 in the error output leads to "The disk is full."
    // in the notice, and exit code 5 to "Error code: 5".
    InstallGatedTool("echo 'compress: Write error: No space left on device [errno 28]' >&2; exit 5");
    // The gate is opened in advance since no handler does it here; this has to follow
    // InstallGatedTool, which deletes the flag.
    WriteFile(Flag(), "");
    m_answer = User("kept.zip");
    CConfigTransfer::ExportConfigFile(m_title.get());
    EXPECT_EQ(Notice(), QStringLiteral("Failed to export the database, failed to compress database files. "
                                       "Error code: 5 The disk is full."));
    EXPECT_EQ(ReadFile(existing), "old content");
}

// The save dialog itself: a typed name without extension gets ".zip" before the dialog asks
// whether to replace, so the question names the file that would be replaced.
TEST_F(ConfigTransferTest, SaveDialogAsksAboutTheNameWithTheSuffix)
{
    struct Row
    {
        const char* name;
        QMessageBox::StandardButton answer;
        bool replaced;
    };
    const Row rows[] = {{"keep", QMessageBox::No, false}, {"replace", QMessageBox::Yes, true}};
    CConfigTransfer::SetFileDialogFunction(&CConfigTransfer::RunPlatformFileDialog);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string existing = m_user + row.name + ".zip";
        WriteFile(existing, "old content");
        QString question;
        bool asked = false;
        std::unique_ptr<KestrelUiTest::ModalAnswer> overwrite;
        KestrelUiTest::ModalAnswer fileDialog([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
            EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("zip"));
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export Database File"));
            // The second handler is made inside the first, before accept() below, because
            // accepting opens the question while the file dialog is still up. The pointer declared
            // outside keeps it until the row ends.
            overwrite = std::make_unique<KestrelUiTest::ModalAnswer>([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                if (message == nullptr)
                {
                    ADD_FAILURE() << "another box asked: " << box->metaObject()->className();
                    if (auto* other = qobject_cast<QDialog*>(box))
                    {
                        other->reject();
                    }
                    return;
                }
                asked = true;
                question = message->text();
                message->button(row.answer)->click();
            });
            dialog->setDirectory(User(""));
            dialog->selectFile(QString::fromLatin1(row.name));
            // accept() is protected in QFileDialog but public in QDialog; the call through the
            // base still reaches the override.
            static_cast<QDialog*>(dialog)->accept();
            // After No the file dialog stays open, so it is cancelled to let the export return;
            // after Yes it has already closed.
            if (dialog->isVisible())
            {
                dialog->reject();
            }
        });
        CConfigTransfer::ExportConfigFile(m_title.get());
        EXPECT_TRUE(fileDialog.Answered());
        EXPECT_TRUE(asked);
        EXPECT_TRUE(question.contains(QString::fromLatin1(row.name) + QStringLiteral(".zip")))
            << question.toStdString();
        if (row.replaced)
        {
            EXPECT_NE(ReadFile(existing), "old content");
            EXPECT_EQ(Notice(), QStringLiteral("Export databases successful."));
        }
        else
        {
            EXPECT_EQ(ReadFile(existing), "old content");
        }
        EXPECT_FALSE(FileExists(m_user + row.name)) << "no file without the suffix";
    }
    EXPECT_EQ(LogRows(1102).size(), 1u) << "the refused replacement ends the export unlogged";
}

// A name with another extension gets ".zip" after the dialog; an existing file of that name is
// replaced only when the user agrees.
TEST_F(ConfigTransferTest, AppendedSuffixDoesNotReplaceSilently)
{
    // The suffix test distinguishes case: config.ZIP does not end in .zip, so .zip is added and
    // the name becomes config.ZIP.zip.
    const std::string existing = m_user + "config.ZIP.zip";
    QString asked;
    // Captured by reference, so the handler refuses with 0 at first and agrees once this is set to
    // 1.
    int answer = 0;
    CWarningDlg::SetAnswerProvider([&](const QString&, const QString& text, bool question) {
        EXPECT_TRUE(question);
        asked = text;
        return answer;
    });
    m_answer = User("config.ZIP");

    WriteFile(existing, "old content");
    CConfigTransfer::ExportConfigFile(m_title.get());
    EXPECT_TRUE(asked.contains(QString::fromStdString(existing))) << asked.toStdString();
    EXPECT_EQ(ReadFile(existing), "old content");
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_TRUE(LogRows(1102).empty());

    answer = 1;
    asked.clear();
    CConfigTransfer::ExportConfigFile(m_title.get());
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_NE(ReadFile(existing), "old content");
    EXPECT_EQ(Notice(), QStringLiteral("Export databases successful."));
    EXPECT_EQ(LogRows(1102).size(), 1u);

    // No question when nothing would be replaced.
    asked.clear();
    m_answer = User("fresh.ZIP");
    CConfigTransfer::ExportConfigFile(m_title.get());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(FileExists(m_user + "fresh.ZIP.zip"));
}

// ---- import ------------------------------------------------------------------------------------------

TEST_F(ConfigTransferTest, ImportStagesTheArchiveOrTheDatabaseFile)
{
    // Both sources are copies of the live database that differ in one device, so the marker in the
    // staged file tells which one was read.
    MakeMarkedDatabase(m_user + "from-file.db", "from file");
    MakeMarkedDatabase(m_user + "inner.db", "from archive");
    ASSERT_EQ(CDBToolRunner::Run({QStringLiteral("-compress"), User("inner.db"), User("picked.zip")}), 1);

    struct Row
    {
        const char* picked;
        const char* busyTitle;
        const char* marker;
    };
    const Row rows[] = {
        {"picked.zip", "Being Imported Into The Database", "from archive"},
        {"from-file.db", "Being imported into the database.", "from file"},
    };
    const std::string live = Devices(Prog() + "RevUzi.db");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.picked);
        fs::remove(Staged());
        // Installed anew for each row: this also removes the flag set by the previous one, so the
        // tool waits again until the busy box has been seen.
        InstallGatedTool();
        m_requests.clear();
        m_answer = User(row.picked);
        QString title;
        KestrelUiTest::ModalAnswer busy([&](QWidget* modal) {
            if (auto* box = qobject_cast<ChaseDialog*>(modal))
            {
                title = box->GetTitle();
            }
            WriteFile(Flag(), "");
        });
        CConfigTransfer::ImportConfigFile(m_title.get());

        ASSERT_EQ(m_requests.size(), 1u);
        EXPECT_FALSE(m_requests[0].save);
        EXPECT_EQ(m_requests[0].parent, m_title.get());
        EXPECT_EQ(m_requests[0].caption, QStringLiteral("Please Select A Database File"));
        EXPECT_EQ(m_requests[0].directory, QStringLiteral("."));
        EXPECT_EQ(m_requests[0].filter, QStringLiteral("Database Files(*.zip *.db)"));
        EXPECT_EQ(title, QString::fromLatin1(row.busyTitle));
        EXPECT_EQ(Notice(), QStringLiteral("Import databases successful. Please restart the software."));
        EXPECT_NE(Devices(Staged()).find(row.marker), std::string::npos) << Devices(Staged());
        EXPECT_EQ(Devices(Prog() + "RevUzi.db"), live) << "the running client's database is left alone";
    }
    const auto logged = LogRows(1103);
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_STREQ(logged[0].Content, "Import Client Config File");
    EXPECT_EQ(logged[0].CurrentUserLSH, CurrentUserKey());
}

// ".ZIP" is no archive name: the file goes to the worker as a database file, which it is not;
// the worker's text is the notice and the failed import is logged all the same.
TEST_F(ConfigTransferTest, FailedImportTellsTheWorkersTextAndIsLogged)
{
    MakeMarkedDatabase(m_user + "inner.db", "x");
    // A proper archive under an upper-case suffix, so the refusal comes from how the name is read
    // and not from damaged contents.
    ASSERT_EQ(CDBToolRunner::Run({QStringLiteral("-compress"), User("inner.db"), User("backup.ZIP")}), 1);
    m_answer = User("backup.ZIP");
    CConfigTransfer::ImportConfigFile(m_title.get());
    EXPECT_EQ(Notice(), QStringLiteral("Unrecognized database: ") + User("backup.ZIP") + QStringLiteral(". "));
    EXPECT_FALSE(FileExists(Staged()));
    EXPECT_EQ(LogRows(1103).size(), 1u);
}

// A database whose rows hold what no entry dialog accepts is refused whole, with the rows and their
// reasons; nothing is staged, so the next start keeps the current database.
TEST_F(ConfigTransferTest, HostileRowsRefuseTheImportAndAreListed)
{
    const std::string hostile = m_user + "hostile.db";
    MakeMarkedDatabase(hostile, "fine");
    // The rows break different rules. Half a million zero bytes give a million '0' characters in
    // hex, far above the 64 bytes of a name; 'eighty' is text in a number column; X'7F000001' and
    // X'00' are blobs where text belongs; 70000 lies above 65535.
    Exec(hostile,
         "INSERT INTO TInfo_Device (Name, Address, Port) VALUES ('eighty', '127.0.0.1', 'eighty');"
         "INSERT INTO TInfo_Device (Name, Address, Port) VALUES (substr(hex(zeroblob(500000)), 1, 1000000), "
         "'127.0.0.2', 8000);"
         "INSERT INTO TInfo_Device (Name, Address, Port) VALUES ('blob', X'7F000001', 8000);"
         "INSERT INTO TInfo_NVR (Name, Address, Port) VALUES ('recorder', '', 8000);"
         "INSERT INTO TInfo_SMS (Name, Address, Port) VALUES ('media', '127.0.0.1', 70000);"
         "INSERT INTO TInfo_User (Name, Password, Type) VALUES (X'00', '', 9);"
         "INSERT INTO TInfo_Group (Name, GroupIndex) VALUES ('', '1');");
    ASSERT_EQ(CDBToolRunner::Run({QStringLiteral("-compress"), User("hostile.db"), User("hostile.zip")}), 1);
    const std::string live = Devices(Prog() + "RevUzi.db");
    // Two kinds of finding in order: values that do not fit their column, counted per column, then
    // the rows with their reasons. In TInfo_Device the counts are the long name, the blob address
    // and the text port, one each. The recorder, the media server and the group have no table
    // line, because their values fit the columns and fail on content. The long name is cut to 32
    // characters and an ellipsis.
    const QString expected =
        QStringLiteral(
            "Failed to import database, these rows hold values that cannot be used:\n"
            "Table \"TInfo_Device\" holds values that do not fit their columns (rows): Name (1), Address (1), "
            "Port (1).\n"
            "Table \"TInfo_User\" holds values that do not fit their columns (rows): Name (1).\n"
            "Device \"eighty\": Port No. is not a number from 1 to 65535.\n"
            "Device \"") +
        QString(32, QLatin1Char('0')) +
        QStringLiteral(
            "...\": Nick name is longer than 64 bytes.\n"
            "Device \"blob\": Address is not text.\n"
            "NVR \"recorder\": Address cannot be empty.\n"
            "Stream media server \"media\": Port No. ranges from 554 to 65535.\n"
            "User \"\": User name cannot be empty. Password cannot be empty. The user level is not "
            "known.\n"
            "Group \"\": Name cannot be empty.");
    for (const char* picked : {"hostile.db", "hostile.zip"})
    {
        SCOPED_TRACE(picked);
        m_answer = User(picked);
        CConfigTransfer::ImportConfigFile(m_title.get());
        EXPECT_EQ(Notice(), expected);
        EXPECT_FALSE(FileExists(Staged()));
        EXPECT_EQ(Devices(Prog() + "RevUzi.db"), live);
    }
    EXPECT_EQ(LogRows(1103).size(), 2u);

    // The same file without the hostile rows imports as before.
    m_answer = User("hostile.db");
    // The old file is removed first, so that none of its rows can remain under the same name.
    // Nothing has been staged until here, so a staged "fine" comes from this import.
    fs::remove(hostile);
    MakeMarkedDatabase(hostile, "fine");
    CConfigTransfer::ImportConfigFile(m_title.get());
    EXPECT_EQ(Notice(), QStringLiteral("Import databases successful. Please restart the software."));
    EXPECT_NE(Devices(Staged()).find("fine"), std::string::npos);
}

// Clean devices beside hostile channel rows and settings: the import is refused with the tables
// and columns named, nothing is staged, and the group keeps every camera entry across a restart.
TEST_F(ConfigTransferTest, HostileValuesInAnyTableRefuseTheImport)
{
    const std::string hostile = m_user + "hostile.db";
    MakeMarkedDatabase(hostile, "fine");
    // An existing device key, taken as text for the statements below, makes the channel rows
    // belong to a real device; 'abc' in one row is the deliberate exception.
    const std::string device = Query(hostile, "SELECT min(LSH) FROM TInfo_Device");
    // The channel rows have one bad value each: a name of a million characters, 1e308 as channel
    // number, 'abc' as device key and a blob as picture path. The insert for ConfigType 1 adds the
    // settings row if there is none, so the update has a row to change; VideoFile becomes 100000
    // times 'V', two for each of 50000 zero bytes.
    Exec(hostile,
         "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo) VALUES "
         "(substr(hex(zeroblob(500000)), 1, 1000000), " +
             device +
             ", 0, 90);"
             "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo) VALUES ('huge', " +
             device +
             ", 0, 1e308);"
             "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo) VALUES ('text key', 'abc', 0, 91);"
             "INSERT INTO TInfo_Channel (Name, DeviceLSH, ChannelType, ChannelNo, PicturePath) VALUES ('blob', " +
             device +
             ", 0, 92, X'00FF');"
             "INSERT INTO TCfg_SystemParam (ConfigType) SELECT 1 WHERE NOT EXISTS "
             "(SELECT 1 FROM TCfg_SystemParam WHERE ConfigType = 1);"
             "UPDATE TCfg_SystemParam SET VideoFile = replace(hex(zeroblob(50000)), '0', 'V'), "
             "LogRetentionTime = 1e308, AlarmInputSoundFile = '../../../../etc/shadow' WHERE ConfigType = 1;");
    ASSERT_EQ(CDBToolRunner::Run({QStringLiteral("-compress"), User("hostile.db"), User("hostile.zip")}), 1);
    const QString expected = QStringLiteral(
        "Failed to import database, these rows hold values that cannot be used:\n"
        "Table \"TInfo_Channel\" holds values that do not fit their columns (rows): Name (1), DeviceLSH (1), "
        "ChannelNo (1), PicturePath (1).\n"
        "Table \"TCfg_SystemParam\" holds values that do not fit their columns (rows): LogRetentionTime (1), "
        "VideoFile (1).");
    const std::string live = Query(Prog() + "RevUzi.db", "SELECT count(*) FROM TInfo_Channel");
    for (const char* picked : {"hostile.db", "hostile.zip"})
    {
        SCOPED_TRACE(picked);
        m_answer = User(picked);
        CConfigTransfer::ImportConfigFile(m_title.get());
        EXPECT_EQ(Notice(), expected);
        EXPECT_FALSE(FileExists(Staged()));
    }

    const size_t entries = m_core.Group()->GetStreamCount();
    const std::string name = m_core.Group()->GetName();
    // With an empty group the comparison after the restart would hold without proving anything.
    ASSERT_GT(entries, 0u);
    RestartCore();
    Kestrel::CHandle<Kestrel::CGroup> group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->FindGroup(name);
    ASSERT_FALSE(group.IsEmpty());
    EXPECT_EQ(group->GetStreamCount(), entries);
    EXPECT_EQ(Query(Prog() + "RevUzi.db", "SELECT count(*) FROM TInfo_Channel"), live);
}

// Offers the client's own databases for import under different spellings; each has to be refused,
// with the message told once and shown as the notice.
TEST_F(ConfigTransferTest, LiveDatabaseIsRefused)
{
    fs::create_symlink(Prog() + "RevUzi.db", m_user + "link.db");
    // A comparison of plain text would catch just the first and third of these: the others differ
    // in case, pass through a symbolic link or take a detour with "..".
    const std::string picks[] = {Prog() + "RevUzi.db", Prog() + "revuzi.DB", Prog() + "ResourceSys.db",
                                 m_user + "link.db", Prog() + "maintain/../RevUzi.db"};
    for (const std::string& pick : picks)
    {
        SCOPED_TRACE(pick);
        m_answer = QString::fromStdString(pick);
        // Told() keeps the earlier messages, so the count taken here shows that this pick adds
        // exactly one.
        const int before = Told().size();
        CConfigTransfer::ImportConfigFile(m_title.get());
        const QString refusal =
            QStringLiteral("Filed to Import the database, not allowed to import this file. ") + m_answer;
        ASSERT_EQ(Told().size(), before + 1);
        EXPECT_EQ(Told().last(), refusal);
        EXPECT_EQ(Notice(), refusal);
        EXPECT_EQ(DialogTest::CountWindows<ChaseDialog>(), 0);
    }
    EXPECT_FALSE(FileExists(Staged()));
    // A refused choice leaves no log row, unlike an import that fails in the worker.
    EXPECT_TRUE(LogRows(1103).empty());
}

// Without right 404 neither operation asks for a file; cancelling the dialog ends either silently.
TEST_F(ConfigTransferTest, RefusedOrCancelledOperationsDoNothing)
{
    ASSERT_NE(m_core.AddUser("operator", 2), nullptr);
    ASSERT_TRUE(m_core.LoginAs("operator"));
    // A path is ready, so an operation that asked for a file despite the lacking right would show
    // in m_requests and carry on.
    m_answer = User("never.zip");
    CConfigTransfer::ImportConfigFile(m_title.get());
    EXPECT_EQ(Notice(), QStringLiteral("No import Configuration File privilege."));
    CConfigTransfer::ExportConfigFile(m_title.get());
    EXPECT_EQ(Notice(), QStringLiteral("No Export Configuration File privilege."));
    EXPECT_TRUE(m_requests.empty());
    EXPECT_TRUE(Told().isEmpty()) << "the refusal is a notice only";

    ASSERT_TRUE(m_core.LoginAs(KestrelUiTest::CCoreFixture::kSuperUser));
    m_answer.clear();
    CInformationDlg* notice = CInformationDlg::Current();
    // The refusal may still be on display; unless it is closed, Notice() could return it below and
    // a silent ending could not be told from it.
    if (notice != nullptr)
    {
        notice->close();
    }
    CConfigTransfer::ImportConfigFile(m_title.get());
    CConfigTransfer::ExportConfigFile(m_title.get());
    EXPECT_EQ(m_requests.size(), 2u);
    EXPECT_TRUE(Notice().isEmpty());
    EXPECT_TRUE(Told().isEmpty());
    EXPECT_FALSE(FileExists(m_user + "never.zip"));
    EXPECT_TRUE(LogRows(1102).empty());
    EXPECT_TRUE(LogRows(1103).empty());
}
}  // namespace
