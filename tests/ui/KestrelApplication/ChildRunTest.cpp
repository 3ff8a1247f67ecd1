// Runs of the client's start-up as a process of its own: the single-instance check, and start-ups
// that end on a fatal error, with their exit statuses, messages and "Exception.log".

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QStringList>
#include <QTranslator>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "SingleApplication.h"
#include "StartupRules.h"
#include "StartupTestSupport.h"
#include "TestSupport.h"

namespace {
using KestrelStartup::EXIT_FATAL_ERROR;
using KestrelStartup::EXIT_NORMAL;
using KestrelStartup::EXIT_START_STOPPED;

// What one finished client run left behind: its exit status, the lines that Collect sorted out of
// standard output, and both raw texts for failure messages.
struct CRun
{
    // Lies outside the range of a signed char, so no exit code can produce it. It stays in place
    // when the client crashed or had to be killed.
    int status = -1000;
    QStringList points;
    QStringList boxes;
    QStringList titles;  // "login <title>", "main <title>"
    QString output;
    QString errors;  // the standard error

    // Needs the whole point name, while BoxCount accepts any part of a message and tells how often
    // it was shown.
    bool Reached(const QString& point) const { return points.contains(point); }
    int BoxCount(const QString& part) const
    {
        int count = 0;
        for (const QString& box : boxes)
        {
            count += box.contains(part) ? 1 : 0;
        }
        return count;
    }
};

// Each test uses a name of its own, because the lock, database and logs belong to the program
// folder and runs sharing one would meet. The name may contain slashes for nested folders. A
// staging failure is recorded, but the path is returned all the same.
std::string MakeProgramFolder(const std::string& name)
{
    const std::string folder = KestrelTest::ProgramDir() + "/" + name;
    std::string error;
    EXPECT_TRUE(KestrelAppTest::StageProgramFolder(folder, &error)) << error;
    return folder;
}

// Starts from this process's environment, so whatever is not overridden, such as XDG_RUNTIME_DIR,
// reaches the client unchanged. The settings go in last and win over the two fixed entries.
QProcessEnvironment Environment(const std::string& folder, const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KESTREL_PROGRAM_DIR"), QString::fromStdString(folder));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const QString& setting : settings)
    {
        // Splits at the first equals sign, so a value may contain more of them. "XDG_RUNTIME_DIR="
        // gives that name with an empty value. Every setting has to contain an equals sign.
        const int equals = setting.indexOf(QLatin1Char('='));
        environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return environment;
}

// Sorts the output by line prefix and drops the prefix: "BOX Client is already running." becomes a
// box with the text from character 4 on. Lines with other beginnings stay only in the raw output.
// Entries are appended, so the run passed in should be new.
void Collect(const QString& output, CRun& run)
{
    run.output = output;
    for (const QString& line : output.split(QLatin1Char('\n')))
    {
        if (line.startsWith(QLatin1String("POINT ")))
        {
            run.points << line.mid(6);
        }
        else if (line.startsWith(QLatin1String("BOX ")))
        {
            run.boxes << line.mid(4);
        }
        else if (line.startsWith(QLatin1String("TITLE ")))
        {
            run.titles << line.mid(6);
        }
    }
}

// Blocks until the client ends, so it suits only runs that end by themselves or through a setting,
// such as a cancelled login, a quit or an injected fault.
CRun RunClient(const std::string& folder, const QStringList& settings)
{
    QProcess process;
    process.setProcessEnvironment(Environment(folder, settings));
    // Standard error must not mix with the lines Collect sorts, and one test checks it on its own.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(KESTREL_STARTUP_RUNNER), QStringList());
    CRun run;
    // A start-up takes some seconds; the deadline is that of a machine loaded twice over.
    if (!process.waitForFinished(180000))
    {
        // The second wait reaps the killed process, so the output read next for the failure
        // message is complete.
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "the client did not end; it wrote:\n"
                      << process.readAllStandardOutput().toStdString() << "\nand on its error channel:\n"
                      << process.readAllStandardError().toStdString();
        return run;
    }
    Collect(QString::fromUtf8(process.readAllStandardOutput()), run);
    run.errors = QString::fromUtf8(process.readAllStandardError());
    // The system hands an exit code over as 0 to 255. The cast brings negative statuses back: a
    // client that exits with -1 is seen as 255 and becomes -1 again. A crash has no exit code and
    // gives -1000.
    run.status = process.exitStatus() == QProcess::NormalExit ? static_cast<signed char>(process.exitCode()) : -1000;
    return run;
}

// Starts a client that then waits in its login dialog.
void StartWaitingAtLogin(QProcess& process, const std::string& folder, const QStringList& settings)
{
    process.setProcessEnvironment(Environment(folder, settings));
    process.start(QStringLiteral(KESTREL_STARTUP_RUNNER), QStringList());
    // A failed assertion leaves only this helper, not the test that called it, which is why
    // callers ask for HasFatalFailure right afterwards.
    ASSERT_TRUE(process.waitForStarted());
    QString output;
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        // Waits up to 50 ms for new output and adds it to what came before, so a point that
        // arrives in two pieces is still found. What is read here is gone from the process's own
        // buffer.
        process.waitForReadyRead(50);
        output += QString::fromUtf8(process.readAllStandardOutput());
        return output.contains(QLatin1String("POINT BeforeLogin"));
    })) << output.toStdString();
}

// A missing file and an empty one both give an empty string, which the callers read as no
// exception logged.
QString ExceptionLog(const std::string& folder)
{
    QFile file(QString::fromStdString(folder + "/Log/Exception.log"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const QString kRepairOffer = QStringLiteral("Database disk image is malformed, try to repair.");

// The shut-down steps a start-up that got past the database step takes, in order.
const QStringList kShutdownAfterDataBase = {"DisableTarget",  "StopLogService", "UserLogout",    "UnregisterListener",
                                            "ModelsCleared",  "RestoreCleared", "ConfigCleared", "PagesCleared",
                                            "SerialKBClosed", "CloseSplash",    "UninitModule"};

// The last count entries, or all of them if there are fewer. With 15 points and the 11 shut-down
// steps it starts at index 4, and with 8 points max keeps the start at 0.
QStringList Tail(const QStringList& points, int count)
{
    return points.mid(std::max(0, static_cast<int>(points.size()) - count));
}
}  // namespace

// Three starts share one program folder: the first is held in its login dialog, the second is
// turned away, and after the first is killed the third has to get through.
TEST(SingleInstance, SecondStartSaysSoAndEndsWithZeroWithoutTheDatabaseThenAStaleLockIsTakenOver)
{
    const std::string folder = MakeProgramFolder("single");
    // A log an earlier run finished: no start removes it.
    const QString logs = QString::fromStdString(folder + "/Log/");
    ASSERT_TRUE(QDir().mkpath(logs));
    KestrelTest::WriteFile(folder + "/Log/ClientLog_1.log", "earlier\r\n");
    QProcess first;
    // The first instance waits in the login dialog.
    StartWaitingAtLogin(first, folder, {});
    // Without this check a first client that never reached its login would let the rest of the
    // test run against nothing.
    ASSERT_FALSE(testing::Test::HasFatalFailure());

    // Read while the first client is waiting, so its start has already dealt with the log folder.
    EXPECT_EQ(KestrelTest::ReadFile(folder + "/Log/ClientLog_1.log"), "earlier\r\n");

    // The second start never reaches the log folder: with the running one's moved away, none
    // comes back.
    ASSERT_TRUE(QDir(logs).removeRecursively());
    const CRun second = RunClient(folder, {});
    EXPECT_EQ(second.status, EXIT_NORMAL);
    // Comparing the whole list also shows that the refusal comes before the question about the
    // screen resolution, which a start that goes further asks first.
    EXPECT_EQ(second.boxes, QStringList{QStringLiteral("Client is already running.")});
    EXPECT_FALSE(second.Reached(QStringLiteral("AfterDataBase"))) << second.output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(logs)) << "the second start made " << logs.toStdString();

    // A crash leaves the lock and the socket behind; the next start takes them over.
    first.kill();
    // A kill gives the client no chance to clean up, so its lock file must still be there, as the
    // next check confirms.
    ASSERT_TRUE(first.waitForFinished());
    EXPECT_TRUE(QFile::exists(
        CSingleApplication::LockFilePath(QStringLiteral("Kestrel Application"), QString::fromStdString(folder + "/"))));
    // The injected error ends this run shortly after the database step. Reaching that point is
    // proof enough that the old lock was overcome, and no login is needed.
    const CRun third = RunClient(folder, {"KESTREL_TEST_FAULT=AfterDataBase:throw:2:0"});
    EXPECT_TRUE(third.Reached(QStringLiteral("AfterDataBase"))) << third.output.toStdString();
    EXPECT_EQ(third.BoxCount(QStringLiteral("already running")), 0);
}

namespace {
// The name the lock had in the shared temp folder, which any local user can work out.
QString SharedTempLockPath(const std::string& folder)
{
    // The key has three lines: the application id, the cleaned folder path and the user's id.
    // Cleaning removes a trailing slash, so both spellings of a folder lead to the same name. The
    // file name uses the first 16 hex digits of the SHA-1 hash.
    const QByteArray source = QByteArrayLiteral("Kestrel Application\n") +
                              QDir::cleanPath(QString::fromStdString(folder)).toUtf8() + '\n' +
                              QByteArray::number(getuid());
    return QDir::tempPath() + QStringLiteral("/Kestrel-Application-") +
           QString::fromLatin1(QCryptographicHash::hash(source, QCryptographicHash::Sha1).toHex().left(16)) +
           QStringLiteral(".lock");
}
}  // namespace

TEST(SingleInstance, ALockOfAnotherOwnerInTheSharedTempFolderDoesNotStopTheStart)
{
    struct Row
    {
        const char* name;
        QStringList settings;
    };
    // The first row keeps the session's runtime folder, and the second empties the variable so
    // that the lock falls back to the program folder. In both, the lock in the shared folder must
    // not matter.
    const Row rows[] = {
        {"runtime_folder", {}},
        {"program_folder", {"XDG_RUNTIME_DIR="}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string folder = MakeProgramFolder(std::string("foreign_lock_") + row.name);
        // A live process's lock, handed to another user where this test may do so.
        QLockFile foreign(SharedTempLockPath(folder));
        // Tries once without waiting. This test process holds the lock and stays alive, so the
        // client could not dismiss it as left over from a dead one.
        ASSERT_TRUE(foreign.tryLock(0));
        // Only root may give a file away. For other users the row still runs, with a lock owned by
        // the same user.
        if (geteuid() == 0)
        {
            ASSERT_EQ(::chown(QFile::encodeName(SharedTempLockPath(folder)).constData(), 65534, 65534), 0);
        }
        // Cancelling the login ends the run by itself, and that counts as a stopped start, hence
        // the status expected below.
        const CRun run = RunClient(folder, row.settings + QStringList{"KESTREL_TEST_CANCEL_LOGIN=1"});
        // Released only after the client has ended, since the lock has to be held for the whole of
        // its run.
        foreign.unlock();
        EXPECT_EQ(run.BoxCount(QStringLiteral("already running")), 0) << run.output.toStdString();
        EXPECT_TRUE(run.Reached(QStringLiteral("BeforeLogin"))) << run.output.toStdString();
        EXPECT_EQ(run.status, EXIT_START_STOPPED);
    }
}

TEST(SingleInstance, LockAndSocketLieInTheRuntimeFolderOrElseInTheProgramFolder)
{
    const QString id = QStringLiteral("Kestrel Application");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The first half of this test needs a session runtime folder in the environment it is run
    // from.
    ASSERT_FALSE(runtime.isEmpty());
    const QString lock = CSingleApplication::LockFilePath(id, "/opt/a/");
    EXPECT_TRUE(lock.startsWith(QString::fromLocal8Bit(runtime) + "/"));
    // The socket beside the lock, or, where that path is too long for a socket address (a deep
    // runtime folder), the abstract name of the same key.
    const QString socket = lock.left(lock.size() - int(sizeof(".lock") - 1)) + QStringLiteral(".socket");
    // A socket address has 108 bytes including the closing null, so a path of 107 still fits and
    // one of 108 does not. The abstract name is the lock's file name without folder and suffix:
    // "/run/x.lock" gives "x".
    const QString expected = QFile::encodeName(socket).size() < 108 ? socket : QFileInfo(lock).completeBaseName();
    EXPECT_EQ(CSingleApplication::ServerName(id, "/opt/a/"), expected);
    // Changes the variable for the whole test process. Nothing between here and the restore can
    // leave the test early, so later tests see the old value again.
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(CSingleApplication::LockFilePath(id, "/opt/a/").startsWith(QStringLiteral("/opt/a/")));
    EXPECT_TRUE(CSingleApplication::ServerName(id, "/opt/a/").startsWith(QStringLiteral("/opt/a/")));
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// A runtime folder that others may enter or write, or that is not the user's, is passed over.
TEST(SingleInstance, ARuntimeFolderOthersMayWriteIsPassedOver)
{
    const QString id = QStringLiteral("Kestrel Application");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString shared = dir.filePath(QStringLiteral("shared"));
    ASSERT_TRUE(QDir().mkpath(shared));
    // In octal the three modes are 0700, 0707 and 0710. The last shows that a single execute bit
    // for the group is enough to have the folder passed over.
    const struct
    {
        const char* name;
        QFile::Permissions mode;
        bool taken;
    } rows[] = {
        {"owner_only", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, true},
        {"others_may_write",
         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::WriteOther | QFile::ExeOther |
             QFile::ReadOther,
         false},
        {"group_may_enter", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(QFile::setPermissions(shared, row.mode));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared));
        // The variable changes from row to row within one process, so the path has to be worked
        // out from the environment at each call.
        EXPECT_EQ(CSingleApplication::LockFilePath(id, "/opt/a/").startsWith(shared + "/"), row.taken);
        // Only the fallback is checked for the server name. For a folder that is taken the name
        // may be a path or an abstract name, depending on its length, but it does not lie in the
        // program folder.
        EXPECT_EQ(CSingleApplication::ServerName(id, "/opt/a/").startsWith(QStringLiteral("/opt/a/")), !row.taken);
    }
    if (geteuid() == 0)
    {
        // Another user's folder, however narrow.
        ASSERT_TRUE(QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The mode has just been set back to the one accepted above, so ownership is the only
        // thing left that can cause the refusal. Giving the folder away takes root, hence the
        // condition.
        ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), 65534, 65534), 0);
        EXPECT_TRUE(CSingleApplication::LockFilePath(id, "/opt/a/").startsWith(QStringLiteral("/opt/a/")));
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

namespace {
// A program folder whose socket beside the lock would not fit a socket address (108 bytes).
std::string MakeDeepProgramFolder()
{
    // The part added to the program directory is 6 + 60 + 1 + 60 + 8 = 135 bytes, past the 108 of
    // a socket address wherever the tests are run. No single folder name is longer than 60.
    const std::string folder =
        KestrelTest::ProgramDir() + "/deep/" + std::string(60, 'a') + "/" + std::string(60, 'b') + "/Kestrel";
    std::string error;
    EXPECT_TRUE(KestrelAppTest::StageProgramFolder(folder, &error)) << error;
    return folder;
}

// What a second start sends, answered "ok" by a listening first.
QByteArray AskServer(const QString& name)
{
    QLocalSocket socket;
    // A name without a leading slash lives in the abstract namespace, not in the file system. The
    // socket has to be told so before it connects, or it would look for a file.
    if (!name.startsWith(QLatin1Char('/')))
    {
        socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    }
    socket.connectToServer(name);
    if (!socket.waitForConnected(5000))
    {
        // Failures come back as the error text, so a comparison with "ok" prints the reason when
        // it fails.
        return socket.errorString().toUtf8();
    }
    socket.write("second start\n");
    if (!socket.waitForBytesWritten(5000) || !socket.waitForReadyRead(5000))
    {
        return socket.errorString().toUtf8();
    }
    return socket.readLine().trimmed();
}
}  // namespace

TEST(SingleInstance, InADeepProgramFolderTheFirstListensAndASecondStartIsRefused)
{
    const std::string folder = MakeDeepProgramFolder();
    const QString id = QStringLiteral("Kestrel Application");
    // Without a session runtime folder the socket would lie in the program folder, too deep for a
    // socket address: the server takes an abstract name of the same key instead.
    const QStringList settings = {"XDG_RUNTIME_DIR="};
    // The names are worked out in this process, so it needs the same condition as the client,
    // which gets an empty variable through its settings. The saved value goes back before any
    // assertion.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString name = CSingleApplication::ServerName(id, QString::fromStdString(folder));
    // Differs from the real folder only by one added character. An abstract name has no folder to
    // keep two clients apart, so the name itself must differ.
    const QString other = CSingleApplication::ServerName(id, QString::fromStdString(folder) + "2");
    qputenv("XDG_RUNTIME_DIR", runtime);
    EXPECT_FALSE(name.contains(QLatin1Char('/'))) << name.toStdString();
    // Leaves room below the 108 bytes of a socket address.
    EXPECT_LT(name.size(), 100);
    EXPECT_NE(name, other);

    QProcess first;
    StartWaitingAtLogin(first, folder, settings);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    // The first instance hears a start of this user.
    EXPECT_EQ(AskServer(name), "ok");

    const CRun second = RunClient(folder, settings);
    EXPECT_EQ(second.status, EXIT_NORMAL);
    EXPECT_EQ(second.boxes, QStringList{QStringLiteral("Client is already running.")});
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    // Read after the process has ended, so nothing is still on its way. StartWaitingAtLogin took
    // only standard output, so the errors are complete from the start of the run.
    const QString firstErrors = QString::fromUtf8(first.readAllStandardError());
    EXPECT_FALSE(firstErrors.contains(QLatin1String("does not listen"))) << firstErrors.toStdString();
}

// Two folders must not share a lock, and one folder written with or without its trailing slash
// must not get two. The server name depends on the application id as well.
TEST(SingleInstance, LockNameFollowsTheProgramFolder)
{
    const QString id = QStringLiteral("Kestrel Application");
    EXPECT_NE(CSingleApplication::LockFilePath(id, "/opt/a/"), CSingleApplication::LockFilePath(id, "/opt/b/"));
    EXPECT_EQ(CSingleApplication::LockFilePath(id, "/opt/a/"), CSingleApplication::LockFilePath(id, "/opt/a"));
    EXPECT_NE(CSingleApplication::ServerName(id, "/opt/a/"),
              CSingleApplication::ServerName(QStringLiteral("Other"), "/opt/a/"));
}

// One way for a start-up to end, and what it must leave behind. The boxes leave out the question
// about the screen resolution, which the test takes off first, and write the text that follows a
// repair offer as "<repair outcome>".
struct FatalCase
{
    const char* name;
    QStringList settings;
    int status;
    QStringList boxes;                                     // every box, in order
    QString exceptionLog;                                  // the first line's text after the time; empty: no file
    // Null for the rows that use the folder as staged. A lambda given here cannot capture
    // anything, since it has to convert to a plain function pointer.
    void (*prepare)(const std::string& folder) = nullptr;  // changes the staged program folder
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct. For that it must stay in the same namespace as FatalCase.
void PrintTo(const FatalCase& row, std::ostream* out)
{
    *out << row.name;
}

class FatalStartup : public ::testing::TestWithParam<FatalCase>
{
};

TEST_P(FatalStartup, EndsWithItsStatusMessagesAndExceptionLog)
{
    const FatalCase& row = GetParam();
    // The row's name serves as folder name and as part of the test's name, so it must be unique
    // and made of letters, digits and underscores.
    const std::string folder = MakeProgramFolder(row.name);
    // The changes have to be made after staging and before the client starts.
    if (row.prepare != nullptr)
    {
        row.prepare(folder);
    }
    const CRun run = RunClient(folder, row.settings);
    SCOPED_TRACE(run.output.toStdString());
    EXPECT_EQ(run.status, row.status);
    // A copy, because the steps below remove and replace entries before the comparison.
    QStringList boxes = run.boxes;
    // The offscreen screen is small: the resolution question comes first.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.takeFirst(),
              QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?"));
    // A repair of the live file either works or says why not.
    const int offer = boxes.indexOf(kRepairOffer);
    // The box after the offer varies, so its text is replaced by a fixed one: with the offer at
    // index 0, entry 1 is overwritten. If no box follows, the list stays one short and the
    // comparison fails.
    if (offer >= 0 && offer + 1 < boxes.size())
    {
        boxes[offer + 1] = QStringLiteral("<repair outcome>");
    }
    EXPECT_EQ(boxes, row.boxes);

    const QString log = ExceptionLog(folder);
    if (row.exceptionLog.isEmpty())
    {
        EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    }
    else
    {
        // Text, newline, empty line, newline splits into three parts, the last being the empty
        // rest after the final newline.
        const QStringList lines = log.split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << log.toStdString();  // two lines, each ended by a newline
        // The time takes 19 characters, 10 for the date, a space and 8 for the clock. One
        // separator follows, so the message starts at index 20.
        EXPECT_EQ(lines[0].mid(20), row.exceptionLog);
        EXPECT_TRUE(lines[0].left(19).contains(
            QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))));
        EXPECT_EQ(lines[1], QString());
    }
    // A start-up that stopped never showed the main window.
    if (row.status == EXIT_START_STOPPED)
    {
        EXPECT_FALSE(run.Reached(QStringLiteral("MainWindowShown")));
    }
    // However it ended, a start-up that reached the database step goes down in the fixed order.
    if (run.Reached(QStringLiteral("AfterDataBase")) || row.status == EXIT_FATAL_ERROR)
    {
        // Only the end of the list is compared, since the points before it depend on how far the
        // start-up got. An error in the database step that ends as fatal goes through the same
        // steps.
        EXPECT_EQ(Tail(run.points, kShutdownAfterDataBase.size()), kShutdownAfterDataBase);
    }
}

// Begins with a slash, so it is appended directly to a program folder.
const char kTemplateName[] = "/maintain/RevUzi.db.benchmark";

// The rows add the error code to this text.
const QString kReinstall = QStringLiteral("Database exception occurs, please reinstall the database. code: ");

// The two numbers of a throw or send fault are a kind and a code, and both matter: kind 3 with
// code 11 is offered a repair, kind 2 with code 11 is not. SQLite's extended codes keep the basic
// code in the low byte, so 267 = 256 + 11 and 523 = 2 * 256 + 11 count as damaged too. A database
// error handled within its step ends as a stopped start without "Exception.log", while one that
// escapes to the top ends as fatal with a line in it.
INSTANTIATE_TEST_SUITE_P(
    Matrix, FatalStartup,
    ::testing::Values(
        FatalCase{"bad_value_in_database_step",
                  {"KESTREL_TEST_FAULT=DataBase:throw:2:0"},
                  EXIT_FATAL_ERROR,
                  {},
                  "CError: injected fault"},
        FatalCase{"damaged_database_in_database_step",
                  {"KESTREL_TEST_FAULT=DataBase:throw:3:11"},
                  EXIT_START_STOPPED,
                  {kRepairOffer, "<repair outcome>"},
                  ""},
        FatalCase{"extended_corrupt_code_counts_as_damaged",
                  {"KESTREL_TEST_FAULT=DataBase:throw:3:267"},
                  EXIT_START_STOPPED,
                  {kRepairOffer, "<repair outcome>"},
                  ""},
        FatalCase{"other_database_code_asks_for_reinstall",
                  {"KESTREL_TEST_FAULT=DataBase:throw:3:5"},
                  EXIT_START_STOPPED,
                  {kReinstall + "5"},
                  ""},
        FatalCase{"inconsistent_data_asks_for_reinstall",
                  {"KESTREL_TEST_FAULT=DataBase:throw:4:0"},
                  EXIT_START_STOPPED,
                  {kReinstall + "0"},
                  ""},
        FatalCase{"code_11_of_another_kind_is_no_damaged_database",
                  {"KESTREL_TEST_FAULT=DataBase:throw:2:11"},
                  EXIT_FATAL_ERROR,
                  {},
                  "CError: injected fault"},
        FatalCase{"damaged_database_escaping_to_the_top_is_offered_the_repair",
                  {"KESTREL_TEST_FAULT=AfterDataBase:throw:3:523"},
                  EXIT_FATAL_ERROR,
                  {kRepairOffer, "<repair outcome>"},
                  "CError: injected fault"},
        FatalCase{"allocation_failure_escaping_to_the_top",
                  {"KESTREL_TEST_FAULT=AfterDataBase:badalloc"},
                  EXIT_FATAL_ERROR,
                  {},
                  "bad_alloc: std::bad_alloc"},
        FatalCase{"out_of_memory_with_any_code_before_the_main_window",
                  {"KESTREL_TEST_FAULT=AfterDataBase:send:6:3"},
                  EXIT_START_STOPPED,
                  {"Failed to allocate memory, please restart the program."},
                  ""},
        FatalCase{"database_error_reported_before_the_main_window",
                  {"KESTREL_TEST_FAULT=AfterDataBase:send:3:5"},
                  EXIT_START_STOPPED,
                  {"Capture a database exception, please restart the program. Error code: 5."},
                  ""},
        FatalCase{"two_fatal_errors_show_one_message",
                  {"KESTREL_TEST_FAULT=AfterDataBase:send2:2:7"},
                  EXIT_START_STOPPED,
                  {"Capture to an unknown error, please restart the program. The first level error code: 2. The "
                   "second level error code: 7."},
                  ""},
        FatalCase{"fatal_error_while_running_closes_the_client",
                  {"KESTREL_TEST_FAULT=MainWindowShown:send:3:19", "KESTREL_TEST_AUTOLOGIN=1"},
                  EXIT_FATAL_ERROR,
                  {"Capture a database exception, please restart the program. Error code: 19."},
                  ""},
        FatalCase{"core_start_up_fails",
                  {"KESTREL_TEST_FAULT=core:NET_KX_Init"},
                  EXIT_START_STOPPED,
                  {"The client cannot start: Inital netsdk failed!"},
                  ""},
        FatalCase{"no_database_and_no_template",
                  {},
                  EXIT_START_STOPPED,
                  {"Failed to copy benchmark database, benchmark database is not existed."},
                  "",
                  [](const std::string& folder) { QFile::remove(QString::fromStdString(folder + kTemplateName)); }},
        FatalCase{"login_cancelled", {"KESTREL_TEST_CANCEL_LOGIN=1"}, EXIT_START_STOPPED, {}, ""},
        FatalCase{"small_desktop_refused", {"KESTREL_TEST_ANSWER=0"}, EXIT_START_STOPPED, {}, ""}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

namespace {
// Masks off the file type and keeps the permission bits with the set-id and sticky bits. A failed
// stat gives 0xFFFF, which is above 07777 and so equals no expected mode.
unsigned ModeOf(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0xFFFF;
}

// Joins all the client's log files, so after several runs in one folder the text covers each of
// them. Files that cannot be opened are passed over.
QString ClientLog(const std::string& folder)
{
    QString log;
    for (const QString& name : QDir(QString::fromStdString(folder + "/Log")).entryList({"ClientLog_*"}))
    {
        QFile file(QString::fromStdString(folder + "/Log/") + name);
        if (file.open(QIODevice::ReadOnly))
        {
            log += QString::fromUtf8(file.readAll());
        }
    }
    return log;
}
}  // namespace

// The database, the setup file, the automatic-login store and the log folder hold credentials:
// made the owner's only, and narrowed at the next start when something widened them.
TEST(RunningClient, FilesThatHoldCredentialsAreTheOwnersOnly)
{
    const std::string folder = MakeProgramFolder("owner_only");
    // This run has to create all four entries of the table. The second setting makes the client
    // end by itself.
    const CRun made = RunClient(folder, {"KESTREL_TEST_AUTOLOGIN=1", "KESTREL_TEST_QUIT=1"});
    ASSERT_EQ(made.status, EXIT_NORMAL) << made.output.toStdString();
    // The mode each entry must have after a start, and the wider one it is given before the next
    // start. The log folder keeps its execute bit, without which nobody could enter it.
    const struct
    {
        const char* path;  // as the log names it
        unsigned mode;
        unsigned wide;
    } files[] = {
        {"RevUzi.db", 0600, 0644}, {"Setup.xml", 0600, 0644}, {"AutoLogin.ini", 0600, 0666}, {"Log/", 0700, 0755}};
    for (const auto& file : files)
    {
        EXPECT_EQ(ModeOf(folder + "/" + file.path), file.mode) << file.path;
        // Widened only after the first check, so that the next start finds something to narrow.
        ASSERT_EQ(::chmod((folder + "/" + file.path).c_str(), file.wide), 0) << file.path;
    }

    const CRun narrowed = RunClient(folder, {"KESTREL_TEST_QUIT=1"});
    EXPECT_EQ(narrowed.status, EXIT_NORMAL) << narrowed.output.toStdString();
    const QString log = ClientLog(folder);
    for (const auto& file : files)
    {
        EXPECT_EQ(ModeOf(folder + "/" + file.path), file.mode) << file.path;
        // The old mode is logged in octal without a leading zero: 0644 appears as "(644)". The
        // folder's path keeps its trailing slash here, as the table writes it.
        EXPECT_TRUE(log.contains(QString::fromStdString(folder + "/" + file.path) +
                                 QStringLiteral(" was open to others (") + QString::number(file.wide, 8) +
                                 QStringLiteral(")")))
            << file.path << "\n"
            << log.toStdString();
    }
}

// A start writes its diagnostics to the log alone; the terminal stays quiet.
TEST(RunningClient, AStartLeavesTheTerminalQuiet)
{
    const std::string folder = MakeProgramFolder("quiet");
    const CRun run = RunClient(folder, {"KESTREL_TEST_AUTOLOGIN=1", "KESTREL_TEST_QUIT=1"});
    ASSERT_EQ(run.status, EXIT_NORMAL) << run.output.toStdString();
    for (const char* text : {"SQLite", "RecordMsgCallBack", "Module.xml"})
    {
        EXPECT_FALSE(run.errors.contains(QLatin1String(text))) << text << "\n" << run.errors.toStdString();
    }
    // Shows that the diagnostics were written after all. A quiet terminal alone would also fit a
    // client that dropped them.
    EXPECT_TRUE(ClientLog(folder).contains(QLatin1String("SQLite thread safe: 1")));
}

// The counterpart of the fatal error sent at the same point in the matrix above: there the client
// closes with the fatal status, here it ends normally.
TEST(RunningClient, ExceptionInASlotIsLoggedAndTheClientGoesOn)
{
    const std::string folder = MakeProgramFolder("slot_throws");
    const CRun run = RunClient(folder, {"KESTREL_TEST_FAULT=MainWindowShown:slotthrow", "KESTREL_TEST_AUTOLOGIN=1"});
    SCOPED_TRACE(run.output.toStdString());
    EXPECT_EQ(run.status, EXIT_NORMAL);
    // The client still goes through its whole shut-down after the exception.
    EXPECT_EQ(Tail(run.points, kShutdownAfterDataBase.size()), kShutdownAfterDataBase);
    const QString log = ClientLog(folder);
    EXPECT_TRUE(log.contains(QLatin1String("thrown in a slot"))) << log.toStdString();
}

namespace {
// Runs one or more statements separated by semicolons. The file is opened without the create flag,
// so a wrong path fails instead of leaving a new empty database behind.
bool ExecSql(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Reached after a failure too: SQLite can hand out a handle even when opening failed, and
    // closing a null one does nothing.
    sqlite3_close(db);
    return ok;
}

// The first column of the first row, "<none>" without a row or a readable file.
std::string QueryText(const std::string& path, const std::string& sql)
{
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string text = "<none>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr)
    {
        // Copied at once, because the text belongs to the statement and is gone after the finalize
        // below.
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    // The statement goes first, since SQLite refuses to close a connection that still has one.
    // Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return text;
}

std::string VersionOf(const std::string& path)
{
    return QueryText(path, "SELECT DatabaseVersion FROM TCfg_SystemParam WHERE ConfigType = 0");
}
}  // namespace

// A database of an older version is upgraded on the start-up's worker behind the busy dialog
// before the core starts, keeping its data; when the upgrade fails the start stops with the
// reason, which the log keeps too, and the database is left as it was.
TEST(DatabaseStep, OlderDatabaseIsUpgradedOrTheStartStopsWithTheReason)
{
    const std::string folder = MakeProgramFolder("older_database");
    const std::string live = folder + "/RevUzi.db";
    const std::string tool = folder + "/RevUziApp";
    // The live database begins as a copy of the template. Its version is then lowered to call for
    // an upgrade, and a group is added whose survival shows that the data was kept.
    ASSERT_TRUE(QFile::copy(QString::fromStdString(folder + kTemplateName), QString::fromStdString(live)));
    ASSERT_TRUE(ExecSql(live,
                        "UPDATE TCfg_SystemParam SET DatabaseVersion = 100019999 WHERE ConfigType = 0; "
                        "INSERT INTO TInfo_Group (Name) VALUES ('kept group');"));
    // With the upgrade tool out of the way the first start cannot upgrade and has to fail.
    ASSERT_TRUE(QFile::rename(QString::fromStdString(tool), QString::fromStdString(tool + ".away")));
    // Read after both edits, so comparing the bytes later shows whether the failed start changed
    // anything in the file.
    const std::string before = KestrelTest::ReadFile(live);

    const CRun failed = RunClient(folder, {});
    SCOPED_TRACE(failed.output.toStdString());
    const QString reason = QStringLiteral("Failed to upgrade database, error code: 0");
    EXPECT_EQ(failed.status, EXIT_START_STOPPED);
    EXPECT_EQ(failed.BoxCount(reason), 1) << failed.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(failed.Reached(QStringLiteral("AfterDataBase")));
    EXPECT_TRUE(ClientLog(folder).contains(reason)) << ClientLog(folder).toStdString();
    EXPECT_EQ(KestrelTest::ReadFile(live), before) << "the live database is untouched";

    // The second start uses the same folder, so it also shows that a failed upgrade does not stand
    // in the way of a later one.
    ASSERT_TRUE(QFile::rename(QString::fromStdString(tool + ".away"), QString::fromStdString(tool)));
    // The cancelled login gives the same status as the failed upgrade did, so it is the
    // AfterDataBase point that tells the two runs apart.
    const CRun upgraded = RunClient(folder, {"KESTREL_TEST_CANCEL_LOGIN=1"});
    SCOPED_TRACE(upgraded.output.toStdString());
    EXPECT_EQ(upgraded.status, EXIT_START_STOPPED);
    EXPECT_TRUE(upgraded.Reached(QStringLiteral("AfterDataBase")));
    EXPECT_EQ(upgraded.BoxCount(QStringLiteral("upgrade")), 0) << upgraded.boxes.join(QLatin1Char('\n')).toStdString();
    // Compared with the template instead of a fixed number, so the test stays right when the
    // template's version changes.
    EXPECT_EQ(VersionOf(live), VersionOf(folder + kTemplateName));
    EXPECT_EQ(QueryText(live, "SELECT Name FROM TInfo_Group WHERE Name = 'kept group'"), "kept group");
}

// A program folder of more than 260 bytes still gets its log folder and the client's log.
TEST(RunningClient, LongProgramFolderGetsItsLogFolder)
{
    // The name alone has 5 + 100 + 1 + 100 + 1 + 60 = 267 bytes, past 260 wherever the program
    // directory lies. It is split into three folders because a single name that long would be
    // refused by the file system.
    const std::string name = "long_" + std::string(100, 'a') + "/" + std::string(100, 'b') + "/" + std::string(60, 'c');
    const std::string folder = MakeProgramFolder(name);
    ASSERT_GT(folder.size() + 1 + std::string("Log/").size(), 260u);
    // The exception in the slot gives the client something to log, and the run still ends
    // normally.
    const CRun run = RunClient(folder, {"KESTREL_TEST_FAULT=MainWindowShown:slotthrow", "KESTREL_TEST_AUTOLOGIN=1"});
    SCOPED_TRACE(run.output.toStdString());
    EXPECT_EQ(run.status, EXIT_NORMAL);
    const QStringList logs = QDir(QString::fromStdString(folder + "/Log")).entryList({"ClientLog_*"});
    ASSERT_FALSE(logs.isEmpty());
    QFile file(QString::fromStdString(folder + "/Log/") + logs.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_GT(file.size(), 0);
}

// The language chosen in Setup.xml titles the login dialog, the main window and its menus: Chinese
// (simplified) and Russian, each from its staged catalogue. (The product's name may stay as it is:
// the menus show the language.)
namespace {
// The number written as the chosen language, paired with the catalogue file whose texts the client
// must then show.
struct LanguageRun
{
    int translator;
    const char* catalogue;
};

// Has to share the namespace of LanguageRun, or GoogleTest would not find it and would print raw
// bytes.
void PrintTo(const LanguageRun& language, std::ostream* out)
{
    *out << "Translator " << language.translator;
}

class LanguageStart : public testing::TestWithParam<LanguageRun>
{
};
}  // namespace

TEST_P(LanguageStart, TitlesTheLoginDialogAndTheMainWindow)
{
    const LanguageRun& language = GetParam();
    // Loaded in the test's own process to look up the expected texts, from the folder the staged
    // translations lie in.
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(QString::fromLatin1(language.catalogue), KestrelAppTest::StagedTranslationsDir()))
        << language.catalogue << " is not staged";
    const QString login = catalogue.translate("CUserLoginDialog", "Login");
    const QString main = catalogue.translate("QObject", "Kestrel");
    QStringList menus;
    for (const char* menu : {"&File", "&System", "&View", "&Tools", "&Help"})
    {
        menus << catalogue.translate("CWindowTitle", menu);
    }
    // A text without a translation comes back empty. Such a catalogue skips the test, and it does
    // so before any client is started.
    if (login.isEmpty() || main.isEmpty() || menus.contains(QString()))
    {
        GTEST_SKIP() << language.catalogue << " does not translate the login dialog's and the main window's titles yet";
    }
    const std::string folder = MakeProgramFolder(std::string("language_") + std::to_string(language.translator));
    std::string error;
    // The choice must be in the program folder before the client starts.
    ASSERT_TRUE(KestrelAppTest::ChooseLanguage(folder, language.translator, &error)) << error;
    const CRun run = RunClient(folder, {"KESTREL_TEST_TITLES=1"});
    SCOPED_TRACE(run.output.toStdString());
    EXPECT_EQ(run.status, EXIT_NORMAL);
    // Fixes the order as well as the texts: login dialog, main window, then the five menus joined
    // by " | " in the order of the loop above.
    EXPECT_EQ(run.titles, (QStringList{QStringLiteral("login ") + login, QStringLiteral("main ") + main,
                                       QStringLiteral("menus ") + menus.join(QStringLiteral(" | "))}));
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageStart,
                         testing::Values(LanguageRun{1, "Kestrel_zh.qm"}, LanguageRun{8, "Kestrel_ru.qm"}),
                         [](const testing::TestParamInfo<LanguageRun>& info) {
                             // Test names may hold only letters, digits and underscores, so there
                             // is no space here, unlike in PrintTo: 8 gives "Translator8".
                             return "Translator" + std::to_string(info.param.translator);
                         });
