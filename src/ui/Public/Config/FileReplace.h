#pragma once
// The client's files written over existing ones (backups, exports, the setup and layout files):
// through a temporary file beside the target that replaces it only once complete
// (KxFile::ReplaceContent), with the reason of a failure in words the user understands.
//
// Threads: any.

#include <QByteArray>
#include <QString>

#include "ReplaceFile.h"

namespace qKestrel {
// Writes bytes as the file at path. False on failure, the old file kept and *reason (when given)
// saying why.
bool ReplaceFileContent(const QString& path, const QByteArray& bytes, QString* reason = nullptr,
                        KxFile::Mode mode = KxFile::Mode::KeepOld);

// The reason of a failed write for the user: the disk is full, no permission, ... (errno).
QString WriteFailureText(int error);
}  // namespace qKestrel
