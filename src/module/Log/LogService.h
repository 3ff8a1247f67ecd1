#pragma once
// The program's text log: any thread formats a line into a ring; one writer thread sends the lines
// in order to standard output, the debug output and numbered "ClientLog_" files.

// Levels.
enum log_level
{
    LOG_DISABLE = 0,
    LOG_ERR = 1,
    LOG_DBG = 2,
    LOG_INF = 3,
};

// Targets.
enum log_services
{
    LOG_TARGET_STDOUT = 0,
    LOG_TARGET_DEBUG = 1,
    LOG_TARGET_FILE = 2,
};

class LogService;

int StartLogService();
int StopLogService(bool mark);
int EnableTarget(int target, const char* folder, unsigned size, unsigned wrap);
int DisableTarget(int target);
// 0 queued; -6 missing file or format, -3 filtered, -5 no target, -2 stopped for good,
// -1 ring or thread not made, -7 formatting failed, -4 ring full.
int WriteLog(int level, const char* file, int line, const char* format, ...) __attribute__((format(printf, 4, 5)));
int AdjustLogLevel(int level);
int FormatTimeAndName(char* buffer, unsigned size, int level, const char* file, int line);
LogService* GetLogService();
