#pragma once
// The network utility library: start and stop, its own log files, and the last error. The SMTP
// client (NET_SMTPCLIENT_...) is built on the same start and error numbers.
//
// Conventions: calls give 1 (TRUE) on success and 0 (FALSE) on failure; NET_UTILS_GetLastError()
// on the same thread then tells why (kept per thread).
//
// Threads: NET_UTILS_Init and NET_UTILS_Fini run on the program's start-up and shut-down thread
// while no other call of the library runs; every other function may be called from any thread.

#include <cstdint>

#define NET_UTILS_NOERROR 0
#define NET_UTILS_NOINIT 1            // NET_UTILS_Init not called
#define NET_UTILS_PARAMETER_ERROR 2   // bad argument
#define NET_UTILS_CREATEFILE_ERROR 3  // the log file could not be opened
#define NET_UTILS_INIT_ERROR 4        // the transfer library could not start

// Starts the library (and the transfer library under it). Calls are counted: each needs its
// NET_UTILS_Fini.
int NET_UTILS_Init();
// Stops the library once the last NET_UTILS_Init has its NET_UTILS_Fini; closes the log file.
int NET_UTILS_Fini();
// Log files "KXNetUtils_<date>_<time>.log" in the folder (created with its parents): level 0 off,
// 1 errors, 2 also debug lines, 3 everything. autoDelete keeps the newest 10 files. The log never
// holds a password or a mail's content.
int NET_UTILS_SetLogToFile(int logLevel, const char* logDir, int autoDelete);
uint32_t NET_UTILS_GetLastError();
