#pragma once
// Hooks that tests use to reach the disk-full paths without filling a disk.

#include <cstdint>
#include <functional>
#include <string>

namespace KxLocalStore {
// After `bytes` more bytes every file write fails with ENOSPC; -1 lifts the limit.
void SetWriteLimitForTest(int64_t bytes);
// Replaces the free-space query of a folder (bytes, or -1 when unknown); null restores statvfs.
void SetFreeSpaceProbeForTest(std::function<int64_t(const std::string& folder)> probe);
}  // namespace KxLocalStore
