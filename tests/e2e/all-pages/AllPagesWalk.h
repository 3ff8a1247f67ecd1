#pragma once
// The walk of every page of the main window in one run: the client's own start-up in a fresh
// program folder against kestrel-devsim as a process of its own, the pages opened as a user opens
// them (menus and control panel), each step ending in a checked condition and a screenshot under
// build/e2e/all-pages/.
//
// Each Add*Steps function appends one stage's steps to the walk, in the order of the stages below;
// a stage may rely on what the stages before it left (the context names it) and leaves the main
// window with no modal window and no popup open.

#include <QString>
#include <QStringList>

#include <memory>

#include "WalkDriver.h"

namespace KestrelTest {
class CSmtpSink;
}

namespace KestrelE2E {
class CPlaybackSteps;
}

namespace KestrelE2E::NvrServer {
class CNvrServerSteps;
}

namespace KestrelE2E::AllPages {
// What the stages hand on to each other.
struct Context
{
    Context(CWalkClient& c, CWalk& w, KestrelTest::CSmtpSink& s) : client(c), walk(w), smtp(s) {}

    CWalkClient& client;
    CWalk& walk;
    KestrelTest::CSmtpSink& smtp;

    // The super user registered in stage 1.
    QString user = QStringLiteral("admin");
    QString password = QStringLiteral("Admin12345");
    // The DVR the guide adds in stage 1 (its group has the DVR's name).
    QString dvr = QStringLiteral("DVR-Lobby");
    // The group that stage 3 fills with the cameras added in stage 2.
    QString secondGroup = QStringLiteral("Outdoor");
    // The operator that stage 11 adds and switches to.
    QString operatorUser = QStringLiteral("operator1");
    QString operatorPassword = QStringLiteral("Oper12345");

    // Files the walk made (absolute paths), for the stages that open them again.
    QString snapshotFile;   // stage 4
    QString clipFile;       // stage 4
    QString downloadFile;   // stage 5
    QString logBackupFile;  // stage 13

    // Stages 5-6: the Playback page's steps, alive while the walk runs.
    std::shared_ptr<CPlaybackSteps> playback;
    // Stages 8 and 9: what the NVR's and the server's steps share while the walk runs.
    std::shared_ptr<NvrServer::CNvrServerSteps> nvrServer;

    // Screenshot names: "<stage>-<what>", numbered in walk order.
    QString Shot(int stage, const QString& what) const
    {
        return QStringLiteral("%1-%2").arg(stage, 2, 10, QLatin1Char('0')).arg(what);
    }
};

// 1. The super user registered; the guide adds the DVR with "Import to Group". False with the
//    reason when the emulator's listing lacks the DVR.
bool AddFirstStartStage(Context& context, QString* error);
// 2. DVR Management: three cameras added by IP and listed online, IPC-New activated, a device's
//    configuration window opened.
void AddDeviceManagementStage(Context& context);
// 3. Camera Import: the cameras of stage 2 in the second group, their thumbnails shown.
void AddCameraImportStage(Context& context);
// 4. Main View: a 2x2 layout with moving pictures, PTZ panel, fisheye dialog, snapshot and clip.
void AddMainViewStage(Context& context);
// 5. Playback: two cameras found and played in step, a download by file opened by our player.
void AddPlaybackStage(Context& context);
// 6. Event Search: motion events of "Lobby", one played.
void AddEventSearchStage(Context& context);
// 7. Emap View: a map, the cameras on it, a hot region, an alarm blinking.
void AddEmapStage(Context& context);
// 8. NVR Management: NVR-Main added, parameters shown, an IP channel, a record file played.
void AddNvrStage(Context& context);
// 9. Stream Media Server: SMS-Relay added, a camera playing through it.
void AddStreamServerStage(Context& context);
// 10. Camera Config: a camera's pages read, one change saved and read back.
void AddCameraConfigStage(Context& context);
// 11. User Management: an operator added, switched to and back.
void AddUserStage(Context& context);
// 12. System Option: a change saved with its notice, the test mail in the sink.
void AddSystemOptionStage(Context& context);
// 13. Local Log Search, its backup in the log file viewer, the captures in their viewers.
void AddLocalLogStage(Context& context);
// 14. The alarm panel: an alarm listed, previewed and noted; none listed after disarming.
void AddAlarmPanelStage(Context& context);
// 15. Lock and unlock, then Exit.
void AddLockAndExitStage(Context& context);
}  // namespace KestrelE2E::AllPages
