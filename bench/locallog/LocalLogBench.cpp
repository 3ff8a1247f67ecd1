// The local log searches over a million rows in each log table (30 days, six users, the types in
// the shares a client sees). For each search of the page: the queries the core runs, their time
// and plan, first on a database of an older client (only the time indexes), then after the first
// start has added the search indexes (its time is reported); then the page's own search of each
// (the page and its thread, offscreen): "Search" to the first page, each later page and the GUI
// thread's time per page; the backup of the last search's 10,000 rows; the log writer's batch
// cost without and with the indexes. Exits 1 when a goal is missed. Run by hand (offscreen works):
//   bench_locallog [--rows N] [--no-fail]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "BaseProcess.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "PageBench.h"
#include "UserMgr.h"
#include "BenchVerdicts.h"
#include "DbTestSupport.h"
#include "LocalLogMgr.h"
#include "LocalLogWidget.h"
#include "ModelManager.h"
#include "UserModel.h"
#include "LogBenchData.h"
#include "LogQueryProbe.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using KestrelBench::CLogBenchData;
typedef std::chrono::steady_clock Clock;

constexpr double kFirstPageGoalMs = 200;
// The most entries one search keeps, handed to each query as its limit.
constexpr unsigned kCap = 10000;
constexpr int kWriterRows = 1000;      // per table and batch
constexpr double kWriterGoalMs = 500;  // half the writer's period for 3000 rows
// Stands for "no filter" in a search and for "none" in the rows of the writer. PagePass casts it
// to int, which gives the page -1.
const unsigned kAll = static_cast<unsigned>(-1);

double Ms(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

// Searches fills this by position, so a change in the order of the fields must be made there too.
// The span is in seconds since the epoch and includes its end.
struct CSearch
{
    const char* name;
    unsigned logType;  // 0 alarm, 1 operation, 2 system
    unsigned subType;
    std::vector<unsigned> users;
    unsigned group;
    unsigned camera;
    long begin;
    long end;
};

std::vector<unsigned> AllUsers()
{
    std::vector<unsigned> users;
    for (unsigned u = 1; u <= CLogBenchData::kUsers; ++u)
    {
        users.push_back(u);
    }
    return users;
}

// QueryPass and PagePass both walk this list, so their figures can be compared line by line. The
// order matters at the end: the last search leaves its rows in the page's table, and the backup is
// measured on them.
std::vector<CSearch> Searches()
{
    const long first = static_cast<long>(CLogBenchData::FirstDay());
    const long last = static_cast<long>(CLogBenchData::LastSecond());
    // The fifteenth day of the data, with a full two weeks before it. Its last second is day +
    // 86399, because the end belongs to the span.
    const long day = first + 14 * 86400;
    const std::vector<unsigned> all = AllUsers();
    const std::vector<unsigned> one = {CLogBenchData::kRareUser};
    return {
        {"alarm, a month, all users, types and groups", 0, kAll, all, kAll, kAll, first, last},
        {"operation, a month, all users and categories", 1, kAll, all, kAll, kAll, first, last},
        {"system, a month, all users and types", 2, kAll, all, kAll, kAll, first, last},
        {"operation, one day", 1, kAll, all, kAll, kAll, day, day + 86399},
        {"system, one day", 2, kAll, all, kAll, kAll, day, day + 86399},
        {"alarm, a month, one user", 0, kAll, one, kAll, kAll, first, last},
        {"operation, a month, one user", 1, kAll, one, kAll, kAll, first, last},
        {"system, a month, one user", 2, kAll, one, kAll, kAll, first, last},
        {"alarm, a month, a rare type", 0, static_cast<unsigned>(CLogBenchData::kRareAlarmType), all, kAll, kAll, first,
         last},
        {"operation, a month, a rare category", 1, static_cast<unsigned>(CLogBenchData::kRareCategory), all, kAll, kAll,
         first, last},
        {"system, a month, a rare type", 2, static_cast<unsigned>(CLogBenchData::kRareSystemType), all, kAll, kAll,
         first, last},
        {"operation, a month, a group and camera", 1, kAll, all, CLogBenchData::kGroup, CLogBenchData::kCamera, first,
         last},
    };
}

// The groups as the group manager gives them: group g holds cameras (g - 1) * 8 + 1 to g * 8, camera
// s shows channel s of device (s - 1) / 4 + 1.
CLogGroupSource BenchGroups()
{
    // This must agree with the device, channel, group and stream rows that the data generator
    // inserts, or the searches by group and camera would look for other rows. Group 2, for
    // example, holds cameras 9 to 16, which are channels of devices 3 and 4.
    CLogGroupSource source;
    source.m_allGroups = [] {
        std::vector<unsigned> groups;
        for (unsigned g = 1; g <= CLogBenchData::kGroups; ++g)
        {
            groups.push_back(g);
        }
        return groups;
    };
    source.m_devicesAndChannels = [](unsigned group, std::vector<unsigned>& devices, std::vector<unsigned>& channels) {
        if (group < 1 || group > CLogBenchData::kGroups)
        {
            return false;
        }
        for (unsigned s = (group - 1) * CLogBenchData::kCamerasPerGroup + 1;
             s <= group * CLogBenchData::kCamerasPerGroup; ++s)
        {
            channels.push_back(s);
            const unsigned device = (s - 1) / CLogBenchData::kChannelsPerDevice + 1;
            // Neighbouring channels share a device, so each device is added once.
            if (std::find(devices.begin(), devices.end(), device) == devices.end())
            {
                devices.push_back(device);
            }
        }
        return true;
    };
    source.m_streamChannel = [](unsigned group, unsigned stream, unsigned& device, unsigned& channel) {
        // Stream 0 is refused as well: the unsigned 0 - 1 wraps, and the division gives 536870912,
        // which is no group here.
        if (group < 1 || group > CLogBenchData::kGroups || (stream - 1) / CLogBenchData::kCamerasPerGroup + 1 != group)
        {
            return false;
        }
        channel = stream;
        device = (stream - 1) / CLogBenchData::kChannelsPerDevice + 1;
        return true;
    };
    return source;
}

// The queries of the search thread for one search; the number of entries it keeps.
size_t RunQueries(const CSearch& search)
{
    CLocalLogMgr* logs = CSingleton<CLocalLogMgr>::Instance();
    switch (search.logType)
    {
        case 0:
        {
            std::vector<tagALarmLog> rows;
            std::vector<tagALarmLog> decoder;
            logs->FindAlarmLogs(rows, static_cast<enum tagALarmLog::LogType>(search.subType), search.users,
                                search.group, search.camera, search.begin, search.end, kCap);
            logs->FindDecoderAlarmLogs(decoder, static_cast<enum tagALarmLog::LogType>(search.subType), search.users,
                                       search.begin, search.end, kCap);
            // Alarms need two queries, and each has the full limit, so together they can bring
            // twice as many rows. 9,990 rows and 50 from decoders count as 10,000.
            return std::min<size_t>(rows.size() + decoder.size(), kCap);
        }
        case 1:
        {
            std::vector<tagOperationLog> rows;
            logs->FindOperationLogs(rows, static_cast<tagOperationLog::LogCategories>(search.subType), search.users,
                                    search.group, search.camera, search.begin, search.end, kCap);
            return std::min<size_t>(rows.size(), kCap);
        }
        default:
        {
            std::vector<tagSystemLog> rows;
            logs->FindSystemLogs(rows, static_cast<enum tagSystemLog::LogType>(search.subType), search.users,
                                 search.begin, search.end, kCap);
            return std::min<size_t>(rows.size(), kCap);
        }
    }
}

// Runs every search's queries once, prints time and plan; returns the slowest search in ms.
void QueryPass(KestrelBench::CLogQueryProbe& probe, bool judge)
{
    for (const CSearch& search : Searches())
    {
        // Drops what the probe has recorded so far, so that the Take after the search holds this
        // search's statements alone.
        probe.Take();
        const auto start = Clock::now();
        const size_t kept = RunQueries(search);
        // The clock is read before the plans are fetched and printed, which keeps that work out of
        // the search's time.
        const double ms = Ms(start);
        const std::vector<KestrelBench::CLogStatement> statements = probe.Take();
        bool slowPlan = false;
        std::printf("  %-46s %8.1f ms, %5zu rows", search.name, ms, kept);
        // The goal applies only with the search indexes in place; on the older database the time
        // is printed for comparison.
        if (judge)
        {
            std::printf(" (goal < %.0f ms: %s)", kFirstPageGoalMs, KestrelBench::Judge(ms < kFirstPageGoalMs));
        }
        std::printf("\n");
        for (const KestrelBench::CLogStatement& statement : statements)
        {
            const std::vector<std::string> plan = probe.Plan(statement.sql);
            slowPlan = slowPlan || KestrelBench::CLogQueryProbe::IsSlowPlan(plan);
            std::printf("      query %.1f ms: %.160s%s\n", statement.ms, statement.sql.c_str(),
                        statement.sql.size() > 160 ? "..." : "");
            for (const std::string& line : plan)
            {
                std::printf("        %s\n", line.c_str());
            }
        }
        (void)slowPlan;
    }
}

// Every search through the page's thread and table; judges the first page and the flat pages.
// Per page the best of kPageRuns runs, so that a figure is the search's and not the machine's.
constexpr int kPageRuns = 3;

// Takes the smallest value of each figure by itself, so the result can mix runs: a page that took
// 12, 9 and 11 ms counts as 9, whichever run was best for the others. runs must not be empty,
// since the first run is the start value and also supplies the row count and filtersSet.
KestrelBench::CPageTimes BestOf(const std::vector<KestrelBench::CPageTimes>& runs)
{
    KestrelBench::CPageTimes best = runs.front();
    for (const KestrelBench::CPageTimes& run : runs)
    {
        // One unfinished run, or one with another number of rows, makes the whole result
        // unfinished: the times of unlike runs must not be merged.
        best.finished = best.finished && run.finished && run.rows == best.rows;
        best.firstPageMs = std::min(best.firstPageMs, run.firstPageMs);
        best.totalMs = std::min(best.totalMs, run.totalMs);
        // The first run sets the number of pages. Where a later run has fewer, the values found so
        // far stay.
        for (size_t i = 0; i < best.laterMs.size() && i < run.laterMs.size(); ++i)
        {
            best.laterMs[i] = std::min(best.laterMs[i], run.laterMs[i]);
        }
        for (size_t i = 0; i < best.guiMs.size() && i < run.guiMs.size(); ++i)
        {
            best.guiMs[i] = std::min(best.guiMs[i], run.guiMs[i]);
        }
        for (size_t i = 0; i < best.laterCpuMs.size() && i < run.laterCpuMs.size(); ++i)
        {
            best.laterCpuMs[i] = std::min(best.laterCpuMs[i], run.laterCpuMs[i]);
        }
        for (size_t i = 0; i < best.guiCpuMs.size() && i < run.guiCpuMs.size(); ++i)
        {
            best.guiCpuMs[i] = std::min(best.guiCpuMs[i], run.guiCpuMs[i]);
        }
    }
    return best;
}

void PrintSeries(const char* what, const std::vector<double>& values)
{
    std::printf("    %s:", what);
    for (double ms : values)
    {
        std::printf(" %.1f", ms);
    }
    std::printf("\n");
}

// Every search on the page; judges the first page and the flat pages. Leaves the page holding
// the rows of the last search.
void PagePass(CLocalLogWidget& page, KestrelBench::CLogQueryProbe& probe)
{
    for (const CSearch& search : Searches())
    {
        KestrelBench::CPageSearch onPage;
        onPage.logType = static_cast<int>(search.logType);
        onPage.subType = static_cast<int>(search.subType);
        onPage.users = search.users;
        onPage.group = search.group;
        onPage.camera = search.camera;
        onPage.begin = search.begin;
        onPage.end = search.end;
        std::vector<KestrelBench::CPageTimes> runs;
        // Larger than any real sum, so the first run replaces it.
        double queryMs = 1e9;
        for (int run = 0; run < kPageRuns; ++run)
        {
            // Empties the probe before each run; otherwise statements from the run before would be
            // added to this one's sum.
            probe.Take();
            runs.push_back(KestrelBench::SearchOnPage(page, onPage));
            double ms = 0;
            for (const KestrelBench::CLogStatement& statement : probe.Take())
            {
                ms += statement.ms;
            }
            // The best sum of the queries, chosen apart from the best total. The two figures on
            // the line may therefore come from different runs.
            queryMs = std::min(queryMs, ms);
        }
        const KestrelBench::CPageTimes times = BestOf(runs);
        // Without its filters the page would search for something else, so no time is printed. The
        // search is judged as missed, and the next one follows.
        if (!times.filtersSet)
        {
            std::printf("  %-46s the page does not offer these filters: %s\n", search.name, KestrelBench::Judge(false));
            continue;
        }
        std::printf("  %-46s %5d rows in %6.1f ms (queries %.1f ms)%s\n", search.name, times.rows, times.totalMs,
                    queryMs, times.finished ? "" : " (NOT FINISHED)");
        // A search that did not finish misses the goal however fast its first page came.
        std::printf("    goal: \"Search\" to the first page %.1f ms, goal < %.0f ms: %s\n", times.firstPageMs,
                    kFirstPageGoalMs, KestrelBench::Judge(times.finished && times.firstPageMs < kFirstPageGoalMs));
        PrintSeries("per page, GUI thread ms", times.guiMs);
        PrintSeries("per later page, StartNow to rows shown ms", times.laterMs);
        PrintSeries("per page, GUI thread CPU ms", times.guiCpuMs);
        PrintSeries("per later page, process CPU ms", times.laterCpuMs);
        // A result that fits on one page has no later pages, and so no median to judge.
        if (!times.laterMs.empty())
        {
            const double median = KestrelBench::Median(times.laterMs);
            const double slowest = KestrelBench::Max(times.laterMs);
            // Pages should cost the same however deep they lie. With a median of 20 ms the slowest
            // may take 30 ms.
            std::printf(
                "    goal: %zu later pages, StartNow to rows shown median %.1f ms, slowest %.1f ms, goal <= "
                "1.5 x median: %s\n",
                times.laterMs.size(), median, slowest, KestrelBench::Judge(slowest <= 1.5 * median));
        }
        const double guiMedian = KestrelBench::Median(times.guiMs);
        const double guiSlowest = KestrelBench::Max(times.guiMs);
        std::printf("    goal: GUI thread per page median %.1f ms, slowest %.1f ms, goal <= 1.5 x median: %s\n",
                    guiMedian, guiSlowest, KestrelBench::Judge(guiSlowest <= 1.5 * guiMedian));
    }
}

// One batch of the writer: kWriterRows rows per table, outside every searched span.
double WriterBatchMs(CLocalLogMgr& writer, int round)
{
    // An hour past the last generated row, where every search has already ended, so the added rows
    // never change a result. Five rounds reach 3604 seconds, still before the fixed clock that
    // main sets at 7200.
    const long when = static_cast<long>(CLogBenchData::LastSecond()) + 3600 + round;
    for (int i = 0; i < kWriterRows; ++i)
    {
        writer.AddAlarmLog(1 + i % 16, 1 + i % 64, kAll, kAll, when, tagALarmLog::MOTION_DETECTION,
                           "Alarm 3 on channel", "Device 1, channel 1", 1 + i % 6);
        writer.AddOperationLog(1 + i % 16, 1 + i % 8, 1 + i % 64, when, static_cast<enum tagOperationLog::LogType>(200),
                               "Operation 200", 1 + i % 6, false, kAll, false, kAll);
        writer.AddSystemLog(when, tagSystemLog::USER_LOGIN, "Login of user 1", 1 + i % 6);
    }
    // The clock starts after the rows are queued: the figure is the cost of writing them, not of
    // the Add calls.
    const auto start = Clock::now();
    writer.UninitLocalLogMgr();  // writes the queued rows in one transaction
    return Ms(start);
}

// The median of five batches, element 2 after sorting, so that one slow or fast batch does not
// decide. Each call leaves 5,000 more rows in each log table.
double MedianWriterBatchMs(CLocalLogMgr& writer)
{
    std::vector<double> batches;
    for (int round = 0; round < 5; ++round)
    {
        batches.push_back(WriterBatchMs(writer, round));
    }
    std::sort(batches.begin(), batches.end());
    return batches[batches.size() / 2];
}

// The users the rows name, keys 1 to 6: the super user (logged in), then operators.
bool RegisterUsers()
{
    CUserMgr* users = CSingleton<CUserMgr>::Instance();
    users->InitUserMgr();
    const char* password = "Bench12345";
    CUser* admin = users->RegisterSuperAdmin("admin", password);
    // The generated log rows name their users by the keys 1 to 6. If the manager gave out other
    // keys, the searches by user would ask for the wrong people, so a mismatch fails before the
    // login.
    bool keys = admin != nullptr && admin->GetLSH() == 1;
    for (unsigned u = 2; u <= CLogBenchData::kUsers; ++u)
    {
        // The names run one behind the keys: operator1 has key 2.
        CUser* user = users->RegisterUser("operator" + std::to_string(u - 1), password, tagUserData::Operator);
        keys = keys && user != nullptr && user->GetLSH() == u;
    }
    return keys && users->Login("admin", password);
}

int CountIndexes()
{
    int count = 0;
    // Counts the indexes SQLite makes by itself too, which have no SQL text of their own.
    CBaseProcess::Query("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name LIKE 'TLog_%'", {},
                        [&](const CSQLite3Recordset& rs) { count = rs.GetInt(0); });
    return count;
}

// Qt's offscreen platform notes what it cannot do (window masks, size hints) on every dialog.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith(QStringLiteral("This plugin does not support")))
    {
        std::fprintf(stderr, "%s%s\n", type == QtWarningMsg ? "warning: " : "", qPrintable(text));
    }
}
}  // namespace

int main(int argc, char** argv)
{
    KestrelBench::TakeNoFail(argc, argv);
    int rows = 1000000;
    // The bound leaves room for a value, so "--rows" as the last argument is ignored.
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::strcmp(argv[i], "--rows") == 0)
        {
            // Text that is no number gives 0 and so ends up at the minimum of 1000. The increment
            // skips the value.
            rows = std::max(1000, std::atoi(argv[++i]));
        }
    }
    // Must come before QApplication, which picks its platform when it is constructed. A platform
    // the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QuietPlatformNotes);
    QApplication app(argc, argv);
    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();  // also the time zone of the data

    // The folder above the program folder, so that the cached database does not lie among the
    // program's own files.
    const std::string cacheDir = std::filesystem::path(KestrelTest::ProgramDir()).parent_path().string();
    std::string error;
    // Before the managers below begin to use the database, because Prepare deletes the file and
    // puts a new one in its place.
    const double prepared = CLogBenchData::Prepare(KestrelTest::TemplatePath(), cacheDir,
                                                   KestrelTest::ProgramDir() + "/RevUzi.db", rows, &error);
    if (prepared < 0)
    {
        std::fprintf(stderr, "data: %s\n", error.c_str());
        return 1;
    }
    std::printf("database: %d rows in each log table over %d days, ready in %.1f s (cache in %s)\n", rows,
                CLogBenchData::kDays, prepared, cacheDir.c_str());

    CSingleton<CSystemCfgMgr>::Instance()->InitSystemMgr();
    CLocalLogMgr* logs = CSingleton<CLocalLogMgr>::Instance();
    logs->SetGroupSource(BenchGroups());
    KestrelBench::CLogQueryProbe probe(CBaseProcess::GetSQLite3Conn()->m_pDB);
    // A fixed "now", two hours past the last generated row. What counts as expired then depends on
    // the data and not on the day the bench is run.
    const time_t clock = CLogBenchData::LastSecond() + 7200;

    // InitLocalLogMgr is never called on this one, because that call adds the search indexes. It
    // can thus measure the older database first and the indexed one at the end.
    CLocalLogMgr writer;
    writer.SetClock([clock] { return clock; });
    const double writerBefore = MedianWriterBatchMs(writer);
    std::printf("writer, time indexes only: %d rows per table in one batch, median %.1f ms\n", kWriterRows,
                writerBefore);

    // This pass must stay ahead of the first start below; after it the database is no longer that
    // of an older client.
    std::printf("searches on the older database (%d log-table indexes):\n", CountIndexes());
    QueryPass(probe, false);

    CLocalLogMgr firstStart;
    firstStart.SetClock([clock] { return clock; });
    // An hour in milliseconds, far longer than the two starts measured here.
    firstStart.SetPeriod(3600 * 1000);
    const auto startAt = Clock::now();
    // The dividing point of the bench: this call adds the search indexes, and what is measured
    // after it runs with them.
    firstStart.InitLocalLogMgr();
    const double startMs = Ms(startAt);
    firstStart.UninitLocalLogMgr();
    std::printf("first start on this database (adds the search indexes, deletes expired rows): %.0f ms\n", startMs);
    // The same start again, now with the indexes present and the expired rows gone: what each
    // later start costs.
    const auto againAt = Clock::now();
    firstStart.InitLocalLogMgr();
    const double againMs = Ms(againAt);
    firstStart.UninitLocalLogMgr();
    std::printf("a later start: %.1f ms\n", againMs);

    std::printf("searches with the search indexes (%d log-table indexes):\n", CountIndexes());
    QueryPass(probe, true);

    // The page needs devices, groups and a logged-in user, so these are set up before it is built.
    CSingleton<CDeviceMgr>::Instance()->InitDeviceMgr();
    CSingleton<CGroupMgr>::Instance()->InitGroupMgr();
    if (!RegisterUsers())
    {
        std::fprintf(stderr, "the users 1 to %d were not registered and logged in\n", CLogBenchData::kUsers);
        return 1;
    }
    // Loads the model anew, now that the users above exist.
    qobject_cast<UserModel*>(CSingleton<CModelManager>::Instance()->GetModel(CModelManager::MODEL_USER))->Reload();
    {
        // The page lives in a block of its own so that it is gone before the models and managers
        // are taken down.
        CLocalLogWidget page;
        page.resize(1024, 768);
        page.show();
        // Lets the first layout and painting happen now, so that the first search is not charged
        // for them.
        QCoreApplication::processEvents();
        std::printf("the page's searches (offscreen at 1024 x 768; per page the best of %d runs):\n", kPageRuns);
        PagePass(page, probe);
        const std::string backup = KestrelTest::ProgramDir() + "/backup.xml";
        // Works on the rows the last search left in the table, so it has to follow PagePass.
        const double backupMs = KestrelBench::BackupMs(page, backup.c_str());
        std::error_code ignored;
        std::printf("backup of the table's %d rows: %.0f ms, %.1f MB\n", page.Form().pLocalLogTreeView->GetRowCount(),
                    backupMs, std::filesystem::file_size(backup, ignored) / 1e6);
    }
    // Taken down in the reverse order of the set-up: models, users, groups, devices. The system
    // settings stay until the writer's last measurement is done.
    CSingleton<CModelManager>::Instance()->Clear();
    CSingleton<CUserMgr>::Instance()->UninitUserMgr();
    CSingleton<CGroupMgr>::Instance()->UninitGroupMgr();
    CSingleton<CDeviceMgr>::Instance()->UninitDeviceMgr();

    // The same writer and the same batches as before, so the difference from writerBefore shows
    // what the added indexes cost.
    const double writerAfter = MedianWriterBatchMs(writer);
    // Microseconds a row: the batch holds 3,000 rows over three tables, so 90 ms make 30 us.
    std::printf(
        "goal: writer with the search indexes: %d rows per table in one batch, median %.1f ms (%.1f us a row, "
        "before %.1f ms), goal < %.0f ms: %s\n",
        kWriterRows, writerAfter, 1000.0 * writerAfter / (3 * kWriterRows), writerBefore, kWriterGoalMs,
        KestrelBench::Judge(writerAfter < kWriterGoalMs));

    CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
    // The exit code comes from the collected verdicts, so one missed goal does not stop the
    // measurements after it.
    return KestrelBench::Verdicts().ExitCode();
}
