#include "KXSdkLog.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

namespace kxsdk {
namespace {
constexpr const char* kPrefix = "KXNetSDK_";
constexpr size_t kKeepFiles = 10;

std::mutex g_logLock;
int g_level = 0;         // guarded by g_logLock
FILE* g_file = nullptr;  // guarded by g_logLock

void RemoveOldFiles(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir)
    {
        return;
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir))
    {
        std::string name = entry->d_name;
        if (name.compare(0, strlen(kPrefix), kPrefix) == 0 && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".log") == 0)
        {
            names.push_back(name);
        }
    }
    closedir(dir);
    std::sort(names.begin(), names.end());  // the names hold the date and time
    for (size_t i = 0; i + kKeepFiles < names.size(); ++i)
    {
        remove((folder + "/" + names[i]).c_str());
    }
}
}  // namespace

bool SetSdkLog(int level, const char* folder, bool autoDelete)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    if (g_file)
    {
        fclose(g_file);
        g_file = nullptr;
    }
    g_level = std::max(0, std::min(level, 3));
    if (g_level == 0)
    {
        return true;
    }
    std::string dir = folder && *folder ? folder : ".";
    while (dir.size() > 1 && dir.back() == '/')
    {
        dir.pop_back();
    }
    for (size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1))
    {
        mkdir(dir.substr(0, slash).c_str(), 0755);
    }
    mkdir(dir.c_str(), 0700);  // the log names devices and users: the owner's only
    time_t now = time(nullptr);
    tm parts{};
    localtime_r(&now, &parts);
    char name[64];
    strftime(name, sizeof(name), "KXNetSDK_%Y%m%d_%H%M%S.log", &parts);
    // Owner-only, like the client's other logs.
    const int fd = open((dir + "/" + name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    g_file = fd >= 0 ? fdopen(fd, "a") : nullptr;
    if (fd >= 0 && g_file == nullptr)
    {
        close(fd);
    }
    if (!g_file)
    {
        g_level = 0;
        return false;
    }
    if (autoDelete)
    {
        RemoveOldFiles(dir);
    }
    return true;
}

void SdkLog(int level, const char* format, ...)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    if (!g_file || level > g_level)
    {
        return;
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    tm parts{};
    localtime_r(&tv.tv_sec, &parts);
    char stamp[32];
    strftime(stamp, sizeof(stamp), "%Y-%m-%d %H:%M:%S", &parts);
    fprintf(g_file, "%s.%03d [%c] ", stamp, static_cast<int>(tv.tv_usec / 1000), "-EDI"[level]);
    va_list args;
    va_start(args, format);
    vfprintf(g_file, format, args);
    va_end(args);
    fputc('\n', g_file);
    fflush(g_file);
}
}  // namespace kxsdk
