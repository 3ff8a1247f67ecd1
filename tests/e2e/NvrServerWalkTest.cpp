// A new user adds the emulator's NVR and its stream-media server, end to end: the client's own
// start-up in a fresh program folder against kestrel-devsim as a process of its own. In one run:
//   1. the super user registered, the DVR added by IP with "Import to Group" in the guide;
//   2. the control panel's "NVR Management" and Tools, NVR Management open the NVR page;
//   3. "Show online devices" lists NVR-Main; picked, it is added with the demo login and listed with
//      its serial;
//   4. Config: "NVR Parameters" with the status page and the IP channels; "Add Channels" gives it a
//      camera of the DVR, saved, still there when the dialog opens again;
//   5. the record files of a channel of today (of yesterday when today holds none yet) listed, one
//      played from the dialog's third page;
//   6. Tools, Stream Media Server and the control panel's entry open the server page; SMS-Relay added
//      (127.0.0.1, port 8554); its Config shows the relay's ports, and the DVR's first camera is
//      checked there;
//   7. Main View: that camera plays through the relay (the relay counts its stream);
//   8. the client closed through its title bar.
// The server dialog reads the relay's ports on the fixed management port 11119 and the relay listens
// on 8554: the program runs alone and skips when either port is taken. Every wait is bounded; a
// screenshot per step goes to build/e2e/nvr-server/.

#include <gtest/gtest.h>

#include "BaseFrame.h"
#include "NvrServerSteps.h"
#include "TestSupport.h"
#include "WalkDriver.h"
#include "WalkExpect.h"
#include "WindowTitle.h"

namespace {
using namespace KestrelE2E;
using namespace KestrelE2E::NvrServer;

const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const QString kDvr = QStringLiteral("DVR-Lobby");
const QStringList kImported{QStringLiteral("Import succeed!")};

bool Build(CWalk& walk, CWalkClient& client, CNvrServerSteps& steps, QString* error)
{
    if (!steps.Prepare(error) || !AddFirstStartSteps(walk, client, kDvr, kUser, kPassword, error))
    {
        return false;
    }
    // Screenshots numbered in walk order from 2.
    const ShotName shot = NumberedShots(2);
    // The NVR page from the control panel and from the Tools menu.
    walk.Add({"the control panel after the guide",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_NVR); },
              QString(),
              {},
              kImported});
    walk.Add({"the NVR page from the control panel",
              [] { return PageShown(NvrPageWidget()); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              shot(QStringLiteral("nvr-page-from-panel")),
              {},
              kImported});
    walk.Add({"the control panel again",
              [] { return ControlPanelShown(); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_NVR_MANAGEMENT); },
              QString(),
              {},
              kImported});
    steps.AddNvrSteps(shot, kImported);
    steps.AddNvrConfigSteps(shot, kImported);
    steps.AddRecordSteps(shot, kImported);
    // The server page from the Tools menu and from the control panel.
    walk.Add({"the NVR page after its parameters",
              [] { return PageShown(NvrPageWidget()); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_STREAM_MEDIA_SERVER); },
              QString(),
              {"CNVRConfig"},
              {}});
    walk.Add({"the server page from the Tools menu",
              [] { return PageShown(ServerPageWidget()); },
              [] { TriggerTitleMenu(CWindowTitle::MENU_CONTROL_PANEL); },
              shot(QStringLiteral("server-page")),
              {},
              {}});
    walk.Add({"the control panel before the server page",
              [] { return ControlPanelShown(); },
              [] { OpenFromControlPanel(qKestrel::struFrameTypeData::FRAME_SMS); },
              QString(),
              {},
              {}});
    steps.AddServerSteps(shot, {});
    steps.AddLiveSteps(shot, {}, [] { QuitThroughTitleBar(); });
    walk.Add({"the quit question",
              [] { return QuitQuestionShown(); },
              [] { ConfirmQuit(); },
              QString(),
              {"CBaseDialog"},
              {kSavedNotice}});
    return true;
}
}  // namespace

TEST(NvrServerWalk, NewUserAddsTheNvrAndTheStreamServer)
{
    for (uint16_t port : {kRelayPort, kManagementPort})
    {
        if (!KestrelTest::LoopbackPortFree(port))
        {
            GTEST_SKIP() << "port " << port << " is taken";
        }
    }
    CWalkClient client(QStringLiteral("nvr-server"));
    std::string error;
    const std::string devices = WithFixedServerPorts(QuietEphemeralDemo(&error), &error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;
    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    // The steps refer to it while the walk runs.
    CNvrServerSteps steps(client, walk, kDvr);
    QString failure;
    ASSERT_TRUE(Build(walk, client, steps, &failure)) << failure.toStdString();
    ExpectWalkRan(client, walk, "NVR and server walk");
}
