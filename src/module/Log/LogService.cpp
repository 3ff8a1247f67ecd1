#include "LogService.h"
// Placeholder until the log service lands: accepts nothing.
int StartLogService() { return 0; }
int StopLogService(bool) { return 0; }
int EnableTarget(int, const char*, unsigned, unsigned) { return 0; }
int DisableTarget(int) { return 0; }
int WriteLog(int, const char*, int, const char*, ...) { return -5; }
int AdjustLogLevel(int) { return 0; }
int FormatTimeAndName(char*, unsigned, int, const char*, int) { return 0; }
LogService* GetLogService() { return nullptr; }
