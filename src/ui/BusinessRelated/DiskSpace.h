#pragma once
// Disk space checks before snapshots, recordings and downloads, the two configured media folders
// and two small setting queries.
//
// A folder is measured on its own volume: the mount point that holds the nearest existing
// ancestor of the folder (an empty or relative folder counts from the program folder) is what the
// space query gets. The query is GetLocalDriveSpace of the shared utility library unless a test
// replaced it.
//
// Threads: the checks and queries from any thread (the GUI thread in practice); SetSpaceQuery
// before them (a mutex guards the query function).

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

// User-interface error numbers of the checks.
enum DiskCheckResult : int
{
    DISK_SPACE_ENOUGH = 0,
    DISK_SPACE_NOT_ENOUGH = 2,    // free bytes below the least number
    DISK_SPACE_QUERY_FAILED = 3,  // the volume could not be measured
};

// 512 MiB for a snapshot, 2 GiB for a recording or download.
constexpr unsigned long long kSnapshotLeastBytes = 0x20000000ULL;
constexpr unsigned long long kVideoLeastBytes = 0x80000000ULL;

// The checks of a folder; an empty text means the configured snapshot (video) folder.
int CheckSnapshotSpace(const QString& folder);
int CheckVedioSpace(const QString& folder);
// 0, 2 or 3 for the folder against the least number of free bytes.
int CheckHDSpace(const QString& folder, unsigned long long leastBytes);
// Size and free bytes of the folder's volume; the outputs are written only on success.
bool GetHDSpace(const QString& folder, unsigned long long& totalBytes, unsigned long long& freeBytes);

// The configured snapshot and video folders (empty while the settings are not loaded).
QString GetSnapshotPicPath();
QString GetRecordPath();
// True when the picture quality setting is the best (0).
bool IsBestPictureQuality();
// The play windows never show their bottom tool bars.
bool IsShowPlayWndToolsBar();

namespace DiskSpace {
// GetLocalDriveSpace's form: 0 with the size and the free bytes of the volume at path, else -1.
typedef std::function<int(const char* path, uint64_t* totalBytes, uint64_t* freeBytes)> SpaceQuery;
// Replaces the space query; an empty function puts GetLocalDriveSpace back.
void SetSpaceQuery(const SpaceQuery& query);
// The mount point that a folder (in the core's code page) is measured on.
std::string VolumeOf(const std::string& folder);
}  // namespace DiskSpace
