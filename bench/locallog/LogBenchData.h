#pragma once
// The benchmark's database: the template with 16 devices of four channels, eight groups of eight
// cameras and a million rows in each log table over 30 days from kFirstDay, in the shares a
// client sees (a few heavy users, common types and some rare ones). The rows name users 1 to 6,
// which the benchmark registers (admin first). Generated inside
// SQLite in one transaction per table; cached beside the program folders, keyed by kVersion.

#include <ctime>
#include <string>

namespace KestrelBench {
struct CLogBenchData
{
    static constexpr int kVersion = 2;
    static constexpr int kDays = 30;
    static constexpr int kUsers = 6;
    static constexpr int kDevices = 16;
    static constexpr int kChannelsPerDevice = 4;
    static constexpr int kGroups = 8;
    static constexpr int kCamerasPerGroup = 8;

    // 00:00:00 local time of the first day (2026-11-01).
    static time_t FirstDay();
    static time_t LastSecond() { return FirstDay() + kDays * 86400 - 1; }

    // The user with the smallest share (0.5 %), the rarest alarm type, system type and operation
    // category, and a camera (group key, camera key) with 1/64 of the camera rows.
    static constexpr unsigned kRareUser = 6;
    static constexpr int kRareAlarmType = 1202;
    static constexpr int kRareSystemType = 3;
    static constexpr int kRareCategory = 13;
    static constexpr unsigned kGroup = 3;
    static constexpr unsigned kCamera = 20;

    // Makes <path> a database of rowsPerTable rows per log table from the template: copied from
    // the cache when it holds this version and size, else generated and cached. Only the indexes
    // the template had before the search indexes (the time indexes) are on the log tables, as in
    // a database of an older client. Returns the seconds spent; -1 with error set on failure.
    static double Prepare(const std::string& templatePath, const std::string& cacheDir, const std::string& path,
                          int rowsPerTable, std::string* error);
};
}  // namespace KestrelBench
