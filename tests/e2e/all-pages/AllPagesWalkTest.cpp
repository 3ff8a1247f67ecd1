// Every page of the main window in one walk against the emulator (AllPagesWalk.h).

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QJsonObject>

#include <cstdio>

#include <signal.h>

#include "AllPagesWalk.h"
#include "CutTextKnown.h"
#include "NvrServerSteps.h"
#include "SmtpSink.h"
#include "WalkExpect.h"

namespace {
using namespace KestrelE2E;

// The DVR's cameras record for two days with enough motion events for any hour's search; the
// stream-media server on its fixed ports (the walk fails when they are taken).
std::string Devices(std::string* error)
{
    return NvrServer::WithFixedServerPorts(
        QuietDemoWith(QStringLiteral("DVR-Lobby"),
                      {{QStringLiteral("motionEventsPerDay"), 288}, {QStringLiteral("recordDays"), 2}}, error),
        error);
}
}  // namespace

TEST(AllPagesWalk, NewUserGoesThroughEveryPageOfTheMainWindow)
{
    QElapsedTimer clock;
    clock.start();
    KestrelTest::CSmtpSink smtp("", "");
    ASSERT_TRUE(smtp.Started()) << smtp.Failure();
    CWalkClient client(QStringLiteral("all-pages"));
    std::string error;
    const std::string devices = Devices(&error);
    ASSERT_FALSE(devices.empty()) << error;
    ASSERT_TRUE(client.Prepare(&error, devices)) << error;

    CWalk walk(client.Shots());
    walk.AllowModalThroughout(QStringLiteral("CGuideDialog"));
    // Every page and dialog it shows in English, with the screen check's known cuts.
    walk.CheckCutTexts(CutTextTest::KnownCutsIn("en"), CutTextTest::KnownCutsOf("AllPagesWalk"));
    AllPages::Context context(client, walk, smtp);
    QString failure;
    ASSERT_TRUE(AllPages::AddFirstStartStage(context, &failure)) << failure.toStdString();
    AllPages::AddDeviceManagementStage(context);
    AllPages::AddCameraImportStage(context);
    AllPages::AddMainViewStage(context);
    AllPages::AddPlaybackStage(context);
    AllPages::AddEventSearchStage(context);
    AllPages::AddEmapStage(context);
    AllPages::AddNvrStage(context);
    AllPages::AddStreamServerStage(context);
    AllPages::AddCameraConfigStage(context);
    AllPages::AddUserStage(context);
    AllPages::AddSystemOptionStage(context);
    AllPages::AddLocalLogStage(context);
    AllPages::AddAlarmPanelStage(context);
    AllPages::AddLockAndExitStage(context);
    ExpectWalkRan(client, walk, "All-pages walk");
    // The client shut down in order with no window left; the emulator outlived it and ends when stopped.
    EXPECT_EQ(walk.ShutDown(), CleanShutDown());
    EXPECT_EQ(walk.WindowsLeft(), 0);
    const pid_t emulator = client.Emulator().Pid();
    ASSERT_GT(emulator, 0);
    EXPECT_EQ(::kill(emulator, 0), 0) << "the emulator ended with the client";
    client.Emulator().Stop();
    EXPECT_EQ(::kill(emulator, 0), -1) << "the emulator still runs";
    std::printf("All-pages walk took %.1f s\n", clock.elapsed() / 1000.0);
}
