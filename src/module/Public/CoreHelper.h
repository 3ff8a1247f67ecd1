#pragma once
// Small helpers of the core: the program folder, folder creation and deletion, a time-of-day
// check, dotted IPv4 text and host-name resolution. Every path the core makes from the program
// folder starts at GetCurExeDir(), which follows OSAL_GetCurExePath (and so the test program folder).
//
// Threads: every function may be called from any thread.

#include <cstdint>
#include <list>
#include <string>

namespace Kestrel {
// The program folder with its trailing separator; worked out once, then kept for the process.
// Empty while the executable's path cannot be read.
const std::string& GetCurExeDir();

// Creates every folder along the path: the part before each "/" or "\" (errors and existing
// folders are ignored). The part after the last separator is not created: pass "a/b/c/" for a folder.
void MakeFullPathDir(const std::string& path);

// Deletes a folder with everything in it, depth first; a plain file or a symbolic link is deleted
// itself (a link is never followed). False at the first failure, or for a missing path.
bool DeleteDir(const std::string& path);

// "H:M:S", one or two digits each, hours up to 23, minutes and seconds up to 59.
bool IsStrTimeValid(const std::string& text);

// Dotted IPv4 text of four numbers of one to three digits, each below 256 (blanks may stand before
// a number and at the end). value is the address as a host-order integer, 0 on failure. The empty
// text gives true and 0.
bool checkIPStr(const std::string& text, uint32_t& value);

// Resolves a host name: IPv4 as "a.b.c.d", IPv6 as eight groups of four lower-case hex digits.
// An empty host or a failed lookup leaves the list empty.
void GetAddressByName(const std::string& host, std::list<std::string>& addresses);

// The process's memory in use: its resident bytes (/proc/self/statm); 0 when it cannot be read.
uint64_t GetProcessPagefileUsage();
}  // namespace Kestrel
