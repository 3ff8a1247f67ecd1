#pragma once
// The row-level pieces the operation-log writers share with the other writers of this library
// (the remote playback snapshot row).
//
// Threads: any.

#include <QString>

#include "LogDataProcess.h"

namespace BusinessLog {
// The key of the logged-in user; -1 while nobody is logged in.
unsigned CurrentUserLSH();
// A row with every key -1, no snapshot or clip link, the current user, the time now and the text
// in the core's code page.
Kestrel::tagOperationLog NewRow(enum Kestrel::tagOperationLog::LogType type, const QString& content);
// Queues the row as it stands.
void AddRow(const Kestrel::tagOperationLog& row);
}  // namespace BusinessLog
