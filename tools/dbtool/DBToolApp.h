#pragma once
// The database tool's operations. Exit code 1 is success, as the client expects; every other
// code is a failure.
//   -update -level=<n> <source> <target>   transfer the data of source into target
//   -compress <file> <archive.zip>          write an archive holding that one file
//   -decompress <archive.zip> <folder>      unpack into a new folder or an existing empty one
//   -fromwren <file.mdb> <target>           not supported: answered with a message and code 3
//
// Threads: one caller at a time; no shared state.

#include <cstdint>
#include <string>
#include <vector>

namespace KestrelDBTool {
enum ExitCode
{
    EXIT_TOOL_OK = 1,
    EXIT_TOOL_USAGE = 2,
    EXIT_TOOL_UNSUPPORTED = 3,
    EXIT_TOOL_TRANSFER_FAILED = 4,
    EXIT_TOOL_ARCHIVE_FAILED = 5,
    EXIT_TOOL_ENTRY_REFUSED = 6,
    EXIT_TOOL_TOO_LARGE = 7,
};

// Bound on the bytes one archive may unpack to.
const uint64_t kDefaultUnpackLimit = uint64_t(4) << 30;

// Runs one command line (without the program name); message explains a failure.
int Run(const std::vector<std::string>& args, std::string& message);

int Compress(const std::string& file, const std::string& archive, std::string& message);
// Entries that are absolute, hold a ".." part, or are links or other special files are refused,
// as is an archive that would unpack to more than limit bytes; files are created owner-only.
int Decompress(const std::string& archive, const std::string& folder, uint64_t limit, std::string& message);
}  // namespace KestrelDBTool
