#pragma once
// What the screens share beside the privilege checks and log writers: the plain rights they test
// by number, the bottom-right notices (alone, and with an event-list entry) and an operation-log
// row with the keys given.
//
// Threads: the rights and notices on the GUI thread; the log rows from any thread (they are only
// queued with the local log manager).

#include <QString>
#include <QStringList>

#include "GroupMgr.h"

class QWidget;

namespace ScreenSupport {
constexpr int kRightDeviceConfig = 100;
constexpr int kRightDeviceManagement = 300;
constexpr int kRightGroupManagement = 301;
constexpr unsigned kNoKey = static_cast<unsigned>(-1);

// The current user holds the right (key: a device's key, or none for a plain right).
bool HasRight(int right, unsigned key = kNoKey);
// The bottom-right notice alone, and the notice that is also an event-list entry.
void Notice(const QString& text, QWidget* parent);
void NoticeWithEvent(const QString& text, QWidget* parent);
// One operation-log row with the given keys (-1: none) and the translated text.
void WriteLog(int type, unsigned deviceKey, unsigned groupKey, unsigned streamKey, const QString& text);
// The rows of a device's import into its group: addGroupText (type 100) when the import made the
// group, importCameraText (type 103) for each camera entry it made. Nothing for a group deleted
// meanwhile.
void WriteImportLog(const Kestrel::tagDeviceImportResult& result, const QString& addGroupText,
                    const QString& importCameraText);
// The limit that refused an import's cameras, told: "This group has maximum cameras." for
// GroupFull, "Already has maximum cameras." for the others.
QString ImportLimitText(Kestrel::ImportRefusal limit);
// The summary of an import that left channels out: "Import failed!", the limit's text when a limit
// stopped it (None: none), "The failed channel(s) are:" and a line per failed channel.
QString ImportFailureText(Kestrel::ImportRefusal limit, const QStringList& failedChannels);
}  // namespace ScreenSupport
