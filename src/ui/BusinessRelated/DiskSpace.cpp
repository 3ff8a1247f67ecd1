#include "DiskSpace.h"

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <mutex>

#include "CoreHelper.h"
#include "SharedUtil.h"
#include "Singleton.h"
#include "SystemCfgMgr.h"
#include "TextConvert.h"

using namespace Kestrel;

namespace {
std::mutex g_queryLock;
DiskSpace::SpaceQuery g_query;  // g_queryLock; empty: GetLocalDriveSpace

int QuerySpace(const std::string& path, uint64_t& totalBytes, uint64_t& freeBytes)
{
    DiskSpace::SpaceQuery query;
    {
        std::lock_guard<std::mutex> lock(g_queryLock);
        query = g_query;
    }
    return query ? query(path.c_str(), &totalBytes, &freeBytes)
                 : GetLocalDriveSpace(path.c_str(), &totalBytes, &freeBytes);
}

// The folder one level up; "/" stays "/".
std::string Parent(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
    {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
    {
        path.pop_back();
    }
    return path;
}

CSystemCfg* SystemCfg()
{
    return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg();
}

QString ConfiguredFolder(bool snapshot)
{
    CSystemCfg* config = SystemCfg();
    if (config == nullptr)
    {
        return QString();
    }
    return qKestrel::ConvertToUnicode((snapshot ? config->GetCaptureFile() : config->GetVideoFile()).c_str(), false);
}

int CheckFolder(const QString& folder, bool snapshot, unsigned long long leastBytes)
{
    return CheckHDSpace(folder.isEmpty() ? ConfiguredFolder(snapshot) : folder, leastBytes);
}
}  // namespace

namespace DiskSpace {
void SetSpaceQuery(const SpaceQuery& query)
{
    std::lock_guard<std::mutex> lock(g_queryLock);
    g_query = query;
}

std::string VolumeOf(const std::string& folder)
{
    std::string path = folder.empty() || folder[0] != '/' ? GetCurExeDir() + folder : folder;
    path = WithoutTrailingSlashes(path.empty() ? std::string(".") : path);
    struct stat self
    {
    };
    while (stat(path.c_str(), &self) != 0 && path != "/" && path != ".")
    {
        path = Parent(path);
    }
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr)
    {
        path = resolved;
    }
    if (stat(path.c_str(), &self) != 0)
    {
        return path;
    }
    // Up to the last folder on the same device: the mount point.
    while (path != "/" && path.find('/') != std::string::npos)
    {
        const std::string up = Parent(path);
        struct stat parent
        {
        };
        if (stat(up.c_str(), &parent) != 0 || parent.st_dev != self.st_dev)
        {
            break;
        }
        path = up;
    }
    return path;
}
}  // namespace DiskSpace

int CheckSnapshotSpace(const QString& folder)
{
    return CheckFolder(folder, true, kSnapshotLeastBytes);
}

int CheckVedioSpace(const QString& folder)
{
    return CheckFolder(folder, false, kVideoLeastBytes);
}

int CheckHDSpace(const QString& folder, unsigned long long leastBytes)
{
    unsigned long long totalBytes = 0;
    unsigned long long freeBytes = 0;
    if (!GetHDSpace(folder, totalBytes, freeBytes))
    {
        return DISK_SPACE_QUERY_FAILED;
    }
    return freeBytes < leastBytes ? DISK_SPACE_NOT_ENOUGH : DISK_SPACE_ENOUGH;
}

bool GetHDSpace(const QString& folder, unsigned long long& totalBytes, unsigned long long& freeBytes)
{
    const std::string volume = DiskSpace::VolumeOf(qKestrel::ConvertFromUnicodeQString(folder, false));
    uint64_t total = 0;
    uint64_t free = 0;
    if (QuerySpace(volume, total, free) != 0)
    {
        return false;
    }
    totalBytes = total;
    freeBytes = free;
    return true;
}

QString GetSnapshotPicPath()
{
    return ConfiguredFolder(true);
}

QString GetRecordPath()
{
    return ConfiguredFolder(false);
}

bool IsBestPictureQuality()
{
    CSystemCfg* config = SystemCfg();
    return config != nullptr && config->GetPicQuality() == 0;
}

bool IsShowPlayWndToolsBar()
{
    return false;
}
