#pragma once
// The row-level pieces the operation-log writers share with the other writers of this library
// (the remote playback snapshot row).
//
// Threads: any.

#include <QString>

#include "LogDataProcess.h"

namespace BusinessLog {
// The operation-log types that more than one screen writes.
constexpr int kAddDeviceLog = 0;
constexpr int kModifyDeviceLog = 1;
constexpr int kRemoveDeviceLog = 2;
constexpr int kRemoteSettingLog = 3;
constexpr int kAddGroupLog = 100;
constexpr int kImportCameraLog = 103;

// The key of the logged-in user; -1 while nobody is logged in.
unsigned CurrentUserLSH();
// A row with every key -1, no snapshot or clip link, the current user, the time now and the text
// in the core's code page.
Kestrel::tagOperationLog NewRow(enum Kestrel::tagOperationLog::LogType type, const QString& content);
// Queues the row as it stands.
void AddRow(const Kestrel::tagOperationLog& row);
}  // namespace BusinessLog
