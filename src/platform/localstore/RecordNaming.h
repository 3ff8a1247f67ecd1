#pragma once
// Names and folders of recorded files.

#include <ctime>
#include <string>

namespace KxLocalStore {
// The subfolder of a storage folder that holds the recordings (one folder per day below it).
constexpr const char* kRecordFolder = "LocalRecord";
// Files of one recording name started in the same second are numbered up to this.
constexpr unsigned kMaxNameTries = 1000;

// The recording's name as a single file-name part: path separators, control characters and every
// dot of a ".." run become "_".
std::string SafeNamePart(const std::string& name);

// "<folder>/LocalRecord/<YYYYMMDD>" of the local time `now`.
std::string DayFolder(const std::string& storageFolder, std::time_t now);

// "<SafeNamePart(name)>_<YYYYMMDDHHMMSS>" of the local time `now`, with "_<n>" for n > 1, ".mp4".
std::string RecordFileName(const std::string& name, std::time_t now, unsigned n);
}  // namespace KxLocalStore
