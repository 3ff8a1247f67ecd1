/*
 * Maps a served share onto a local folder by replacing that empty folder with a symbolic link into
 * the share root, and undoes this by removing the link and creating the folder again. A table
 * under one lock records the mappings, keyed by the local path without its final slashes; mapping,
 * cancelling and the space query all look folders up there. The space query also accepts real
 * mount points. Each thread keeps its own last error, which a successful map, cancel or query
 * resets.
 */
#include "SharedUtil.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "osal.h"

namespace {
std::mutex g_lock;
std::map<std::string, std::string> g_mappings;  // local folder (no final "/") -> served folder; g_lock
std::string g_shareRoot;                        // g_lock
thread_local int t_lastError = SHARED_UTIL_NOERROR;

int Fail(int error)
{
    t_lastError = error;
    return error;
}

// Makes "/mnt/a//" and "/mnt/a" the same table key, while "/" stays as it is. Only the text is
// changed: links and relative paths are not resolved.
std::string Normalised(const std::string& path)
{
    std::string out = path;
    while (out.size() > 1 && out.back() == '/')
    {
        out.pop_back();
    }
    return out;
}

// Puts the root beside the program: "/opt/app/run" gives "/opt/app/NetShares/". If the program's
// path is not available, the result is relative to the working directory.
std::string DefaultShareRoot()
{
    char exe[4096];
    if (OSAL_GetCurExePath(exe, sizeof(exe)) != 0)
    {
        return "NetShares/";
    }
    std::string folder(exe);
    const size_t slash = folder.find_last_of('/');
    folder = slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
    return folder + "NetShares/";
}

// The caller must hold g_lock. The default is worked out on first use and then kept until the root
// is set again.
std::string ShareRootLocked()
{
    if (g_shareRoot.empty())
    {
        g_shareRoot = DefaultShareRoot();
    }
    return g_shareRoot;
}

bool HasBadCharacter(const std::string& text)
{
    // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, pass; as negative chars they would
    // fall below 0x20 and be refused.
    for (unsigned char c : text)
    {
        if (c < 0x20 || c == 0x7F || c == '\\')
        {
            return true;
        }
    }
    return false;
}

bool IsMountPoint(const std::string& path)
{
    struct stat self
    {
    };
    if (stat(path.c_str(), &self) != 0 || !S_ISDIR(self.st_mode))
    {
        return false;
    }
    if (path == "/")
    {
        return true;
    }
    struct stat parent
    {
    };
    const std::string up = path + "/..";
    if (stat(up.c_str(), &parent) != 0)
    {
        return false;
    }
    // A folder on another device than its parent is where a file system is mounted. The same inode
    // as the parent means the root folder, whose ".." is itself, reached under another spelling.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

// A folder that cannot be opened counts as not empty, so mapping refuses it.
bool IsEmptyFolder(const std::string& path)
{
    OSAL_DIR_HANDLE dir = OSAL_OpenDir(path.c_str());
    if (dir == nullptr)
    {
        return false;
    }
    OSAL_DIR_ENTRY entry;
    const bool empty = OSAL_FindFileInDir(dir, &entry) != 0;
    OSAL_CloseDir(dir);
    return empty;
}
}  // namespace

// The name becomes one folder below the share root, so "/" is not among the accepted characters.
// Colons and brackets let an address such as "[::1]" through; two dots in a row are refused
// anywhere.
bool SharedUtil_IsValidServer(const std::string& server)
{
    if (server.empty() || server.size() > 253 || server[0] == '-' || server[0] == '.')
    {
        return false;
    }
    for (unsigned char c : server)
    {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
        if (!ok)
        {
            return false;
        }
    }
    return server.find("..") == std::string::npos;
}

// Checks the path part by part. "/a/b/" yields "a", "b" and an empty last part, which is allowed;
// "a//b" has an empty part in the middle and fails, and "/" fails because no part has a name.
bool SharedUtil_IsValidSharePath(const std::string& path)
{
    if (path.empty() || path.size() > 1024 || HasBadCharacter(path))
    {
        return false;
    }
    size_t start = path[0] == '/' ? 1 : 0;
    bool any = false;
    while (start <= path.size())
    {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
        {
            end = path.size();
        }
        const std::string part = path.substr(start, end - start);
        if (part == "." || part == "..")
        {
            return false;
        }
        if (part.empty() && end != path.size())
        {
            return false;  // "a//b"
        }
        any = any || !part.empty();
        start = end + 1;
    }
    return any;
}

void SharedUtil_SetShareRoot(const std::string& folder)
{
    std::lock_guard<std::mutex> guard(g_lock);
    // The final slash is required because the server name is appended directly. An empty folder
    // brings back the default at the next mapping.
    g_shareRoot = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

int SharedUtil_GetLastError()
{
    return t_lastError;
}

// Returns 0 or -1, with the reason left in the thread's last error; either output pointer may be
// null.
int GetLocalDriveSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes)
{
    if (path == nullptr || *path == '\0')
    {
        Fail(SHARED_UTIL_PARAM_ERROR);
        return -1;
    }
    const std::string local = Normalised(path);
    bool live = false;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        auto it = g_mappings.find(local);
        if (it != g_mappings.end())
        {
            struct stat link
            {
            };
            struct stat target
            {
            };
            // A table entry alone is not enough: the link must still be there and lead to an
            // existing folder. lstat looks at the link itself, stat at its target.
            live = lstat(local.c_str(), &link) == 0 && S_ISLNK(link.st_mode) && stat(local.c_str(), &target) == 0 &&
                   S_ISDIR(target.st_mode);
        }
    }
    // An ordinary folder is refused, since statvfs would report the disk it happens to lie on.
    if (!live && !IsMountPoint(local))
    {
        Fail(SHARED_UTIL_NOT_MAPPED);
        return -1;
    }
    struct statvfs fs
    {
    };
    if (statvfs(local.c_str(), &fs) != 0)
    {
        Fail(SHARED_UTIL_NOT_MAPPED);
        return -1;
    }
    if (totalBytes)
    {
        *totalBytes = uint64_t(fs.f_blocks) * fs.f_frsize;
    }
    // Counts the blocks open to unprivileged users, which can be fewer than all free ones. With
    // f_bavail 1000 and f_frsize 4096 the result is 4096000 bytes.
    if (freeBytes)
    {
        *freeBytes = uint64_t(fs.f_bavail) * fs.f_frsize;
    }
    t_lastError = SHARED_UTIL_NOERROR;
    return 0;
}

int MapNetworkDriveToLocal(int, const char* server, const char* path, const char* localFolder, const char* user,
                           const char* password)
{
    if (server == nullptr || path == nullptr || localFolder == nullptr || *localFolder == '\0' || password == nullptr ||
        user == nullptr)
    {
        return Fail(SHARED_UTIL_PARAM_ERROR);
    }
    if (*user == '\0')
    {
        return Fail(SHARED_UTIL_ACCOUNT_ERROR);
    }
    if (!SharedUtil_IsValidServer(server) || !SharedUtil_IsValidSharePath(path))
    {
        return Fail(SHARED_UTIL_PARAM_ERROR);
    }
    const std::string local = Normalised(localFolder);
    std::lock_guard<std::mutex> guard(g_lock);
    // With root "/srv/NetShares/", server "nas1" and path "/video/cam/" this gives
    // "/srv/NetShares/nas1/video/cam" once normalised; the leading slash is dropped to avoid a
    // double one.
    std::string served = ShareRootLocked() + server + "/" + (path[0] == '/' ? path + 1 : path);
    served = Normalised(served);
    struct stat st
    {
    };
    if (stat(served.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    {
        return Fail(SHARED_UTIL_SHARE_NOT_FOUND);
    }
    if (g_mappings.count(local) != 0)
    {
        return Fail(SHARED_UTIL_FOLDER_ERROR);  // already holds a mapping
    }
    struct stat here
    {
    };
    // lstat rejects a link even when it leads to a folder. The folder must be empty because it is
    // removed next.
    if (lstat(local.c_str(), &here) != 0 || !S_ISDIR(here.st_mode) || !IsEmptyFolder(local))
    {
        return Fail(SHARED_UTIL_FOLDER_ERROR);
    }
    // symlink cannot replace an existing folder, so it has to go first. rmdir itself fails on a
    // folder that has gained content since the check, so no files are lost.
    if (rmdir(local.c_str()) != 0)
    {
        return Fail(SHARED_UTIL_FOLDER_ERROR);
    }
    if (symlink(served.c_str(), local.c_str()) != 0)
    {
        // Tries to put the folder back, so that a failed mapping does not leave the path missing.
        mkdir(local.c_str(), 0755);
        return Fail(SHARED_UTIL_FOLDER_ERROR);
    }
    g_mappings[local] = served;
    t_lastError = SHARED_UTIL_NOERROR;
    return 0;
}

int MapCancelLocalTarget(const char* localFolder, int)
{
    if (localFolder == nullptr || *localFolder == '\0')
    {
        return Fail(SHARED_UTIL_PARAM_ERROR);
    }
    const std::string local = Normalised(localFolder);
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_mappings.find(local);
    if (it == g_mappings.end())
    {
        struct stat st
        {
        };
        // Cancelling a folder that is not mapped succeeds when it is a real folder, so a repeated
        // cancel does no harm. A link absent from the table is left alone and reported as not
        // mapped.
        if (lstat(local.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        {
            t_lastError = SHARED_UTIL_NOERROR;
            return 0;
        }
        return Fail(SHARED_UTIL_NOT_MAPPED);
    }
    struct stat st
    {
    };
    // Only a link is removed; anything else now at the path stays. If unlink fails, the table
    // entry remains and the cancel can be tried again.
    if (lstat(local.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && unlink(local.c_str()) != 0)
    {
        return Fail(SHARED_UTIL_FOLDER_ERROR);
    }
    g_mappings.erase(it);
    // The entry is already gone here, so a failure means the folder was not restored, not that the
    // mapping still stands. EEXIST is accepted because something already occupies the path.
    if (mkdir(local.c_str(), 0755) != 0 && errno != EEXIST)
    {
        return Fail(SHARED_UTIL_FOLDER_ERROR);
    }
    t_lastError = SHARED_UTIL_NOERROR;
    return 0;
}
