#pragma once
// The owner-only mode of the files that hold credentials (the database, the setup file, the
// automatic-login store, the log folder): 0600 for a file, 0700 for a folder.
//
// Threads: every function may be called from any thread.

#include <string>
#include <vector>

namespace Kestrel {
enum class OwnerOnlyState
{
    Missing,   // nothing at the path
    Kept,      // already the owner's only
    Narrowed,  // group or others had a right: now the owner's only
    Failed,    // wider, and the mode cannot be changed
};

// Narrows an existing file to 0600, a folder to 0700, when its group or others hold any right.
// oldMode, when given, is the mode found (permission bits).
OwnerOnlyState NarrowToOwner(const std::string& path, unsigned* oldMode = nullptr);

// Narrows each path; every one narrowed, or wider and left so, gets a log line.
void NarrowToOwnerAll(const std::vector<std::string>& paths);
}  // namespace Kestrel
