#pragma once
// The library's own log file. Any thread may write; one mutex guards the file.

namespace kxutils {
// Level 1 errors, 2 debug, 3 information; a line is written when its level is at most the set one.
void UtilsLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Closes the current file and opens a new one (level 0 closes only); false when it cannot be opened.
bool SetUtilsLog(int level, const char* folder, bool autoDelete);
void CloseUtilsLog();
// The level set (0 when no file is open).
int UtilsLogLevel();
}  // namespace kxutils
