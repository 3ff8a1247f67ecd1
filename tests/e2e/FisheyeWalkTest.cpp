// A new user expands the emulator's fisheye camera, end to end: the client's own start-up in a
// fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, IPC-Fisheye added by IP with "Import to Group" on the guide's
//      device page (the DVR Management screen; address, port and login from the emulator's listing);
//   2. Main View opened and the camera's group started: "Hall fisheye" plays in a window;
//   3. "Fisheye Expansion" chosen in that window's menu: the dialog shows dewarped views;
//   4. the wall mounting chosen, then its panorama with three PTZ views;
//   5. a PTZ view dragged until its picture moves, and saved as the camera's preset 1;
//   6. the dialog closed and opened again: the mounting, the mode and the preset come back;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/fisheye/.

#include <gtest/gtest.h>

#include "FisheyeSteps.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kCamera = QStringLiteral("IPC-Fisheye");
}  // namespace

TEST(FisheyeWalk, NewUserExpandsTheFisheyeSavesAPresetAndFindsTheModeAgain)
{
    CWalkClient client(QStringLiteral("fisheye"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(AddFirstStartSteps(walk, client, kCamera, kUser, kPassword, &failure)) << failure.toStdString();
    AddOpenGroupInMainViewSteps(walk, kCamera);
    AddFisheyeSteps(
        walk, kCamera + QStringLiteral("_Camera01"),
        [n = 3](const QString& what) mutable { return QStringLiteral("%1-%2").arg(n++).arg(what); },
        [] { QuitThroughTitleBar(); });
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {}});
    ExpectWalkRan(client, walk, "Fisheye walk");
}
