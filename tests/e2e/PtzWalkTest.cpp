// A new user steers the emulator's PTZ camera, end to end: the client's own start-up in a fresh
// program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, the PTZ camera added by IP with "Import to Group" in the guide
//      (address, port and login read from the emulator's printed listing);
//   2. Main View opened and the camera's group started: "Yard PTZ" plays in a window;
//   3. the PTZ panel opened from that window's menu ("PTZ Control"; the window's own tool bar is
//      off in this client);
//   4. held left until the picture pans, then released;
//   5. preset 1 saved under a name through the name dialog;
//   6. held right until the picture moves away, then the preset called back;
//   7. the client closed through its title bar.
// Every wait is bounded; a screenshot per step goes to build/e2e/ptz/.

#include <gtest/gtest.h>

#include "PtzSteps.h"
#include "WalkDriver.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kCamera = QStringLiteral("IPC-Yard-PTZ");
const QString kPresetName = QStringLiteral("Yard gate");
}  // namespace

TEST(PtzWalk, NewUserSteersTheCameraSavesAPresetAndCallsItBack)
{
    CWalkClient client(QStringLiteral("ptz"));
    std::string error;
    ASSERT_TRUE(client.Prepare(&error)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    QString failure;
    ASSERT_TRUE(AddFirstStartSteps(walk, client, kCamera, kUser, kPassword, &failure)) << failure.toStdString();
    AddOpenGroupInMainViewSteps(walk, kCamera);
    AddPtzSteps(
        walk, kCamera + QStringLiteral("_Camera01"), kPresetName,
        [n = 2](const QString& what) mutable { return QStringLiteral("%1-%2").arg(n++).arg(what); },
        [] { QuitThroughTitleBar(); });
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {}});
    ExpectWalkRan(client, walk, "PTZ walk");
}
