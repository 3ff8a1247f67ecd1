#pragma once
// Network-share utility: drive space and the mapping of a share onto a local folder.
//
// Mounting a share needs privileges this machine does not give, so a mapping is ours: a share
// "<server>/<path>" is served from the folder <share root>/<server>/<path> of this machine, and
// mapping it onto an empty local folder turns that folder into a link to it (never through a
// shell). The mapping lives as long as the process or until it is cancelled. Server and path texts
// are checked before use: the server is a host name or address, the path relative folder names
// without "." or ".." parts, neither holds control characters or "\".
//
// Threads: every function may be called from any thread; one process-wide lock guards the table of
// mappings. SharedUtil_GetLastError gives the last error of the calling thread.

#include <cstdint>
#include <string>

// Error numbers of SharedUtil_GetLastError.
#define SHARED_UTIL_NOERROR 0
#define SHARED_UTIL_PARAM_ERROR 1      // a missing argument, or a server or path text refused
#define SHARED_UTIL_SHARE_NOT_FOUND 2  // the server has no such share
#define SHARED_UTIL_FOLDER_ERROR 3     // the local folder is missing, not empty or cannot be changed
#define SHARED_UTIL_NOT_MAPPED 4       // the folder holds no mapping of ours
#define SHARED_UTIL_ACCOUNT_ERROR 5    // empty user name

// 0 with the total and free bytes (either may be null) for a live mapping or a mounted drive;
// -1 for anything else (a plain folder, a left-over folder, a missing path).
int GetLocalDriveSpace(const char* path, uint64_t* totalBytes, uint64_t* freeBytes);

// Maps the share onto the existing empty local folder. type is passed by callers and not used.
// 0 on success, else the error number (also given by SharedUtil_GetLastError).
int MapNetworkDriveToLocal(int type, const char* server, const char* path, const char* localFolder, const char* user,
                           const char* password);

// Ends the mapping on the folder and leaves it as an empty folder. force is not used. 0 on
// success (also for a folder that holds no mapping but exists), else the error number.
int MapCancelLocalTarget(const char* localFolder, int force);

int SharedUtil_GetLastError();

// Where shares are served from; default: "NetShares/" in the program folder.
void SharedUtil_SetShareRoot(const std::string& folder);

// The checks applied to a share's texts.
bool SharedUtil_IsValidServer(const std::string& server);
bool SharedUtil_IsValidSharePath(const std::string& path);
