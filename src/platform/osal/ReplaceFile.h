#pragma once
// Writing a file over an existing one without losing it: the bytes go to a temporary file in the
// same folder, which is flushed to the disk and renamed over the target only once complete. A
// failure (a full disk, no permission) leaves the target as it was and removes the temporary file.
//
// Threads: any; the test hook is process-wide.

#include <cstddef>
#include <cstdint>
#include <string>

namespace KxFile {
// The mode the new file gets: the replaced file's own (0666 less the umask for a new one), or
// the owner's only (0600).
enum class Mode
{
    KeepOld,
    OwnerOnly,
};

// Writes size bytes of data as the file at path. 0 when done, else the errno of the failure
// (ENOSPC, EDQUOT, EACCES, EROFS, ENOENT, EISDIR; EINVAL when path names a device or a pipe,
// which is never replaced). A link at path is replaced by the file, not followed.
int ReplaceContent(const std::string& path, const void* data, size_t size, Mode mode = Mode::KeepOld);

// Tests: after `bytes` more bytes every write of ReplaceContent fails with `error`; bytes -1
// lifts the fault.
void SetReplaceWriteFaultForTest(int64_t bytes, int error);
}  // namespace KxFile
