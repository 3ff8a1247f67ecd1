#include "ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <vector>

namespace KxFile {
namespace {
std::atomic<unsigned> g_serial{0};
std::mutex g_faultMutex;
int64_t g_faultBytes = -1;  // guarded by g_faultMutex
int g_faultError = 0;

// How many of `want` bytes the fault lets through (want when none is set); error set when it bites.
size_t FaultAllows(size_t want, int& error)
{
    std::lock_guard<std::mutex> lock(g_faultMutex);
    if (g_faultBytes < 0)
    {
        return want;
    }
    const size_t allowed = size_t(g_faultBytes) < want ? size_t(g_faultBytes) : want;
    g_faultBytes -= int64_t(allowed);
    if (allowed < want || allowed == 0)
    {
        error = g_faultError;
    }
    return allowed;
}

int WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0)
    {
        int fault = 0;
        const size_t allowed = FaultAllows(size, fault);
        if (allowed == 0)
        {
            return fault;
        }
        const ssize_t n = ::write(fd, data, allowed);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return errno;
        }
        data += n;
        size -= size_t(n);
    }
    return 0;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}
}  // namespace

int ReplaceContent(const std::string& path, const void* data, size_t size, Mode mode)
{
    if (path.empty() || path.back() == '/')
    {
        return EISDIR;
    }
    struct stat old;
    const bool haveOld = ::stat(path.c_str(), &old) == 0;
    if (haveOld && !S_ISREG(old.st_mode))
    {
        return S_ISDIR(old.st_mode) ? EISDIR : EINVAL;  // a device or a pipe is never replaced
    }
    // A new name beside the target; open applies the umask to a new file's mode.
    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; fd < 0 && attempt < 100; ++attempt)
    {
        temporary = path + ".part" + std::to_string(::getpid()) + "-" + std::to_string(g_serial++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode == Mode::OwnerOnly ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
        {
            return errno;
        }
    }
    if (fd < 0)
    {
        return EEXIST;
    }
    int error = 0;
    if (mode == Mode::KeepOld && haveOld && ::fchmod(fd, old.st_mode & 07777) != 0)
    {
        error = errno;
    }
    if (error == 0)
    {
        error = WriteAll(fd, static_cast<const uint8_t*>(data), size);
    }
    if (error == 0 && ::fsync(fd) != 0)
    {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0)
    {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0)
    {
        error = errno;
    }
    if (error != 0)
    {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0)
    {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

void SetReplaceWriteFaultForTest(int64_t bytes, int error)
{
    std::lock_guard<std::mutex> lock(g_faultMutex);
    g_faultBytes = bytes;
    g_faultError = error;
}
}  // namespace KxFile
