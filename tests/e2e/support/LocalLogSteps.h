#pragma once
// Walk steps of the System Option dialog's General page and of the Local Log Search page, for the
// walks that save an option and find, back up and reopen the client's own operation log.

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace KestrelE2E {
class CWalk;

// The screenshot name of a step from what it shows.
using ShotName = std::function<QString(const QString& what)>;

// Operation-log rows of the options' save written so far.
int SettingsRows();

// Once no modal window runs: System, System Option on General; another log expiry saved ("Save
// successful.") with one more operation-log row of the save, then the expiry put back and saved
// again with another. The dialog stays open. notices: the ones the steps may also see.
void AddLogExpirySaveSteps(CWalk& walk, const ShotName& shot, const QStringList& notices);

// Once no modal window runs: View, Control Panel, its "Local Log Search"; today's operation log
// searched until its contents column holds each expected text at least that often; Backup into
// the file ("Backup successful."); File, Open Log File, that file: the viewer shows the same rows
// and is closed. The file's folder is made.
void AddLocalLogSteps(CWalk& walk, const std::map<QString, int>& expected, const QString& backupFile,
                      const ShotName& shot, const QStringList& notices);
}  // namespace KestrelE2E
