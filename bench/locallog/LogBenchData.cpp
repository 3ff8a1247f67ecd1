/*
 * Fills a copy of the template database with devices, cameras and log rows that come out the same
 * on every run. The rows are made inside SQLite: small helpers return pieces of SQL text, the row
 * functions join them into one INSERT per table, and Generate runs the whole in one transaction. A
 * row's values follow from its number i alone, with no random source. Prepare is the way in: it
 * copies a finished database from the cache, or generates one and stores it there. The process's
 * time zone must be set before, because the first day and the row times are local.
 */
#include "LogBenchData.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>
#include <vector>

namespace KestrelBench {
namespace {
namespace fs = std::filesystem;

// A number from 0 to 999 per row i and salt k, the same on every run.
std::string Mille(int salt)
{
    // Each column takes a salt of its own, so that type, user and camera do not move together. Row
    // 0 with salt 1 gives 97538 % 1000 = 538. The same salt gives the same number within a row, so
    // a CASE may repeat the expression. The product fits SQLite's 64-bit integers for every int
    // row count.
    return "(((i * 2654435761 + " + std::to_string(salt * 97531 + 7) + ") % 4294967291) % 1000)";
}

// The row's moment: rows spread evenly over the days in time order, as the writer adds them.
std::string Moment(time_t first, int rows)
{
    // Multiplied before the whole-number division, so no precision is lost. With a million rows
    // over 30 days, row 500,000 lies 1,296,000 seconds or 15 days after the first, and the last
    // row still falls inside the last day.
    return "datetime(" + std::to_string(static_cast<long long>(first)) + " + (i * " +
           std::to_string(CLogBenchData::kDays * 86400LL) + ") / " + std::to_string(rows) +
           ", 'unixepoch', 'localtime')";
}

// Users 1 to 6 in the shares 50, 25, 13, 7, 4.5 and 0.5 %.
std::string User(int salt)
{
    // The limits add up: user 2 gets 500 to 749, which is 25 %, and user 6 what is left from 995
    // on.
    const std::string m = Mille(salt);
    return "CASE WHEN " + m + " < 500 THEN 1 WHEN " + m + " < 750 THEN 2 WHEN " + m + " < 880 THEN 3 WHEN " + m +
           " < 950 THEN 4 WHEN " + m + " < 995 THEN 5 ELSE 6 END";
}

std::string Rows(int rows)
{
    // Counts i from 0 to rows - 1. rows must be at least 1, since row 0 is made in any case. The
    // text ends open, so that a caller can add further table expressions or its INSERT.
    return "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(rows - 1) +
           ") ";
}

// Runs all statements in the text and stops at the first that fails. The message belongs to SQLite
// and is given back with sqlite3_free; the SQL is cut to 200 characters because the generated text
// is long.
bool Run(sqlite3* db, const std::string& sql, std::string* error)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    {
        *error = std::string(message != nullptr ? message : "?") + " in: " + sql.substr(0, 200);
        sqlite3_free(message);
        return false;
    }
    return true;
}

// The keys are set by hand, because the log rows refer to them by number. For i = 5 the result is
// channel 6, the second of device 2, shown by camera 6 in group 1.
std::string Objects()
{
    std::string sql;
    const int channels = CLogBenchData::kDevices * CLogBenchData::kChannelsPerDevice;
    sql += Rows(CLogBenchData::kDevices) +
           "INSERT INTO TInfo_Device (LSH, Name, Address, Port, InputChanNum, RealChanNum, DVRType) SELECT i + 1, "
           "'Device ' || (i + 1), '127.0.0.1', 1, " +
           std::to_string(CLogBenchData::kChannelsPerDevice) + ", " +
           std::to_string(CLogBenchData::kChannelsPerDevice) + ", 90 FROM n;";
    sql += Rows(channels) +
           "INSERT INTO TInfo_Channel (LSH, Name, DeviceLSH, ChannelNo) SELECT i + 1, 'Channel ' || (i + 1), i / " +
           std::to_string(CLogBenchData::kChannelsPerDevice) + " + 1, i % " +
           std::to_string(CLogBenchData::kChannelsPerDevice) + " + 1 FROM n;";
    sql += Rows(CLogBenchData::kGroups) +
           "INSERT INTO TInfo_Group (LSH, Name, Sequence) SELECT i + 1, 'Group ' || (i + 1), i FROM n;";
    sql += Rows(channels) +
           "INSERT INTO TInfo_Stream (LSH, Name, GroupLSH, ChannelLSH, Sequence) SELECT i + 1, 'Camera ' || (i + 1), "
           "i / " +
           std::to_string(CLogBenchData::kCamerasPerGroup) + " + 1, i + 1, i % " +
           std::to_string(CLogBenchData::kCamerasPerGroup) + " FROM n;";
    return sql;
}

std::string AlarmRows(time_t first, int rows)
{
    // Per mille: motion 520, alarm input 120, video loss 100, tampering 50, line crossing 50,
    // intrusion 40, face 30, signal 20, recording 15, illegal access 15, disk full 10, disk
    // error 10, defocus 10, scene change 6, audio 3 and 1. 0.5 % come from a decoder.
    const std::string m = Mille(1);
    // The limits are running sums of the shares: type 3 has 0 to 519 and type 0 has 520 to 639,
    // which is 120 per mille. Row 0, with 538, is thus of type 0.
    const std::string type = "CASE WHEN " + m + " < 520 THEN 3 WHEN " + m + " < 640 THEN 0 WHEN " + m +
                             " < 740 THEN 2 WHEN " + m + " < 790 THEN 6 WHEN " + m + " < 840 THEN 901 WHEN " + m +
                             " < 880 THEN 904 WHEN " + m + " < 910 THEN 1001 WHEN " + m + " < 930 THEN 9 WHEN " + m +
                             " < 945 THEN 10 WHEN " + m + " < 960 THEN 8 WHEN " + m + " < 970 THEN 1 WHEN " + m +
                             " < 980 THEN 5 WHEN " + m + " < 990 THEN 1101 WHEN " + m + " < 996 THEN 1102 WHEN " + m +
                             " < 999 THEN 1201 ELSE 1202 END";
    const std::string channels = std::to_string(CLogBenchData::kDevices * CLogBenchData::kChannelsPerDevice);
    // r works out each row's values once under short names, and the INSERT picks from them. A
    // decoder row (value below 5) gets decoder 1, no device or channel, and type 8. Of the others,
    // types 1, 5 and 8 keep their device but have no channel.
    return Rows(rows) + ", r AS (SELECT i, " + Moment(first, rows) + " AS t, " + type + " AS type, " + Mille(2) +
           " AS decoder, 1 + " + Mille(3) + " % " + channels + " AS ch, " + User(4) +
           " AS user FROM n) "
           "INSERT INTO TLog_Alarm (DeviceLSH, ChannelLSH, NVRLSH, DecoderLSH, HappenTime, LogType, Content, Details, "
           "CurrentUserLSH, Comment) SELECT "
           "CASE WHEN decoder < 5 THEN -1 ELSE (ch - 1) / " +
           std::to_string(CLogBenchData::kChannelsPerDevice) +
           " + 1 END, "
           "CASE WHEN decoder < 5 OR type IN (1, 5, 8) THEN -1 ELSE ch END, -1, "
           "CASE WHEN decoder < 5 THEN 1 ELSE -1 END, t, CASE WHEN decoder < 5 THEN 8 ELSE type END, "
           "'Alarm ' || type || ' on channel ' || ch, 'Device ' || ((ch - 1) / 4 + 1) || ', channel ' || ch, user, "
           "CASE WHEN i % 97 = 0 THEN 'checked' ELSE '' END FROM r;";
}

std::string OperationRows(time_t first, int rows)
{
    // Per mille by category (its type count in brackets): 0 (35) 380, 2 (7) 150, 3 (1) 100,
    // 6 (10) 80, 1 (6) 60, 12 (18) 60, 5 (1) 40, 8 (7) 40, 17 (19) 30, 11 (4) 20, 15 (9) 20,
    // 19 (3) 10, 21 (8) 7, 13 (1) 3. Categories 2, 3, 5, 6 and 8 name a camera; 5 % of those
    // rows refer to a snapshot and 3 % to a clip.
    const std::string m = Mille(11);
    const std::string category = "CASE WHEN " + m + " < 380 THEN 0 WHEN " + m + " < 530 THEN 2 WHEN " + m +
                                 " < 630 THEN 3 WHEN " + m + " < 710 THEN 6 WHEN " + m + " < 770 THEN 1 WHEN " + m +
                                 " < 830 THEN 12 WHEN " + m + " < 870 THEN 5 WHEN " + m + " < 910 THEN 8 WHEN " + m +
                                 " < 940 THEN 17 WHEN " + m + " < 960 THEN 11 WHEN " + m + " < 980 THEN 15 WHEN " + m +
                                 " < 990 THEN 19 WHEN " + m + " < 997 THEN 21 ELSE 13 END";
    // How many types a category has; those not listed have one, so their type is simply the
    // category times 100.
    const std::string count =
        "CASE c WHEN 0 THEN 35 WHEN 1 THEN 6 WHEN 2 THEN 7 WHEN 6 THEN 10 WHEN 8 THEN 7 WHEN 11 THEN 4 WHEN 12 THEN 18 "
        "WHEN 15 THEN 9 WHEN 17 THEN 19 WHEN 19 THEN 3 WHEN 21 THEN 8 ELSE 1 END";
    const std::string cameras = std::to_string(CLogBenchData::kGroups * CLogBenchData::kCamerasPerGroup);
    // q is a step of its own because type and cam build on names that r defines. Category 2 with k
    // = 345 gives 200 + 345 % 7 = 202. Snapshot rows have f below 50 and clip rows 50 to 79, so no
    // row is both.
    return Rows(rows) + ", r AS (SELECT i, " + Moment(first, rows) + " AS t, " + category + " AS c, " + Mille(12) +
           " AS k, 1 + " + Mille(13) + " % " + cameras + " AS s, " + Mille(14) + " AS f, " + User(15) +
           " AS user FROM n), "
           "q AS (SELECT *, c IN (2, 3, 5, 6, 8) AS cam, c * 100 + k % (" +
           count +
           ") AS type FROM r) "
           "INSERT INTO TLog_Operation (DeviceLSH, GroupLSH, StreamLSH, HappenTime, LogType, Content, CurrentUserLSH, "
           "IsSnapshot, SnapShotFileLSH, IsClip, ClipFileLSH) SELECT "
           "CASE WHEN cam THEN (s - 1) / 4 + 1 ELSE -1 END, CASE WHEN cam THEN (s - 1) / " +
           std::to_string(CLogBenchData::kCamerasPerGroup) +
           " + 1 ELSE -1 END, CASE WHEN cam THEN s ELSE -1 END, t, type, 'Operation ' || type, user, "
           "cam AND f < 50, -1, cam AND f >= 50 AND f < 80, -1 FROM q;";
}

std::string SystemRows(time_t first, int rows)
{
    // Login 47 %, logout 47 %, lock 5.5 %, unlock 0.5 %.
    const std::string m = Mille(21);
    const std::string type =
        "CASE WHEN " + m + " < 470 THEN 0 WHEN " + m + " < 940 THEN 1 WHEN " + m + " < 995 THEN 2 ELSE 3 END";
    return Rows(rows) + ", r AS (SELECT " + Moment(first, rows) + " AS t, " + type + " AS type, " + User(22) +
           " AS user FROM n) INSERT INTO TLog_System (HappenTime, LogType, Content, CurrentUserLSH) SELECT t, type, "
           "CASE type WHEN 0 THEN 'Login' WHEN 1 THEN 'Logout' WHEN 2 THEN 'Lock' ELSE 'Unlock' END || ' of user ' || "
           "user, user FROM r;";
}

bool Generate(const std::string& path, int rows, std::string* error)
{
    sqlite3* db = nullptr;
    // SQLite usually hands out a handle even when opening fails, so it is closed on this path too.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
    {
        *error = "cannot open " + path;
        sqlite3_close(db);
        return false;
    }
    // The indexes a database of an older client lacks: every log-table index but the time ones.
    std::vector<std::string> drops;
    sqlite3_stmt* stmt = nullptr;
    // Automatic indexes have no SQL text and cannot be dropped, hence the test for NULL. The names
    // are collected first and dropped later, because a DROP fails while a statement is still
    // reading.
    sqlite3_prepare_v2(db,
                       "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name LIKE 'TLog_%' AND sql IS NOT "
                       "NULL AND name NOT LIKE '%_HappenTime'",
                       -1, &stmt, nullptr);
    while (stmt != nullptr && sqlite3_step(stmt) == SQLITE_ROW)
    {
        drops.push_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    }
    sqlite3_finalize(stmt);
    // Both settings must come before BEGIN. They trade crash protection for speed: a run that
    // breaks off leaves an unusable file, but Prepare deletes that file on its next call and
    // caches only a finished one.
    std::string sql = "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;";
    for (const std::string& name : drops)
    {
        sql += "DROP INDEX \"" + name + "\";";
    }
    const time_t first = CLogBenchData::FirstDay();
    // The indexes are dropped ahead of the inserts, so SQLite need not maintain them for every
    // row.
    sql += Objects() + AlarmRows(first, rows) + OperationRows(first, rows) + SystemRows(first, rows) + "COMMIT;";
    const bool done = Run(db, sql, error);
    sqlite3_close(db);
    return done;
}
}  // namespace

// Local midnight of a fixed day, so data and searches agree on every run. Months count from 0, and
// tm_isdst = -1 leaves summer time for mktime to work out.
time_t CLogBenchData::FirstDay()
{
    struct tm fields = {};
    fields.tm_year = 2026 - 1900;
    fields.tm_mon = 10;
    fields.tm_mday = 1;
    fields.tm_isdst = -1;
    return mktime(&fields);
}

double CLogBenchData::Prepare(const std::string& templatePath, const std::string& cacheDir, const std::string& path,
                              int rowsPerTable, std::string* error)
{
    const auto start = std::chrono::steady_clock::now();
    // Row count and first day are part of the name, so another size or time zone gets a file of
    // its own. A change to the template or to the generated rows needs a new kVersion, or the old
    // file would still be used.
    const std::string cached = cacheDir + "/locallog-bench-v" + std::to_string(kVersion) + "-" +
                               std::to_string(rowsPerTable) + "-" + std::to_string(static_cast<long long>(FirstDay())) +
                               ".db";
    std::error_code failed;
    // copy_file refuses to overwrite by default, so the old database has to go first.
    fs::remove(path, failed);
    if (fs::exists(cached))
    {
        fs::copy_file(cached, path, failed);
    }
    else
    {
        fs::copy_file(templatePath, path, failed);
        // Generate has already filled in the reason, so this returns without touching it.
        if (!failed && !Generate(path, rowsPerTable, error))
        {
            return -1;
        }
        if (!failed)
        {
            fs::create_directories(cacheDir, failed);
            // Copied under another name and renamed once complete: a copy that breaks off never
            // stands under the name the next run looks for.
            fs::copy_file(path, cached + ".tmp", fs::copy_options::overwrite_existing, failed);
            if (!failed)
            {
                fs::rename(cached + ".tmp", cached, failed);
            }
            failed.clear();  // only the cache is lost
        }
    }
    // Only a failed copy to path gets here, from the cache or from the template.
    if (failed)
    {
        *error = "copying the database: " + failed.message();
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace KestrelBench
