// The live view saved at the client's close and restored at its next start on the same program
// folder: each start is a process of its own (the core starts once per process), both against one
// emulator kept by the test. The first start adds a device and a group, opens the live view,
// picks the 3x3 layout and plays a camera in the second window; the next start finds the layout
// again, and the camera again in that window only when resume is on.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdlib>
#include <string>
#include <vector>

#include "DevSim.h"
#include "DeviceMgr.h"
#include "GroupMgr.h"
#include "KestrelAppTesting.h"
#include "KestrelMain.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "MainViewSplitLayout.h"
#include "PreviewPlayWnd.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "UserLoginDialog.h"
#include "ViewStoregeManager.h"
#include "WindowTitle.h"

namespace {
// Runs the client as two child processes and checks that the second shows what the first left
// behind. LiveViewRestart is the parent: it prepares the folder and the emulator, then runs First
// and Later in that order, passing the resume setting through the environment. In a child, the
// test installs a hook, enters the client through RunClient and acts when the client reports a
// named point. Work that must wait is polled, and a run ends by closing the main window or by
// exiting with code 1. Results gather in locals captured by the hook and are checked once the
// client has returned.
const KestrelAppTest::CChildRuns kRuns("KESTREL_LIVEVIEW", "LiveViewRun");
const int kStepTimeoutMs = 30000;
const auto kLayout = CMainViewMulit::SplitType::SPLIT_3X3_9;

int RunClient()
{
    // An argv entry is a non-const char*, which a string literal does not convert to, hence the
    // array. The closing null pointer follows main's convention and is not part of the count of 1.
    static char name[] = "Kestrel";
    char* argv[] = {name, nullptr};
    return KestrelMain(1, argv);
}

CMainViewMulit* MainViewPage()
{
    // The cast gives null both for a missing view and for a view of another class, so callers test
    // the result before using it.
    return dynamic_cast<CMainViewMulit*>(Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
        qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
}

// View > "Main View" on the main window's title, as the user opens it.
void OpenMainViewFromTheMenu()
{
    QWidget* window = Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow();
    for (CWindowTitle* title : window->findChildren<CWindowTitle*>())
    {
        // Only the main title bar is asked for the action. When no title yields one, the function
        // ends without opening anything, and the caller finds out from its own check of
        // MainViewPage.
        QAction* action = title->IsMainTitle() ? title->FindMenuAction(CWindowTitle::MENU_MAIN_VIEW) : nullptr;
        if (action != nullptr)
        {
            title->SelectMenu(action);
            return;
        }
    }
}

void Quit(QString& failure)
{
    // Armed before close(): if the question blocks in a modal loop inside close(), a poll
    // requested afterwards would come too late to answer it. The timeout callback keeps a
    // reference to failure, so that string has to outlive the poll; both tests keep it in their
    // body until the client has returned.
    KestrelAppTest::PollUntil(&KestrelAppTest::ConfirmModalDialog, kStepTimeoutMs,
                              [&failure] { failure += "the quit question did not come; "; });
    Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow()->close();
}

// The camera of the device's first channel in a group of its own; empty until the device is in.
Kestrel::CHandle<Kestrel::CStream> MakeGroupCamera(const Kestrel::CHandle<Kestrel::CDevice>& device)
{
    // Tested before CreateGroup, so that the rounds spent waiting for the login do not create a
    // group each. The caller reads the empty handle as "try again".
    if (device.IsEmpty() || !device->IsLogin())
    {
        return Kestrel::CHandle<Kestrel::CStream>();
    }
    Kestrel::CHandle<Kestrel::CGroup> group = Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Gate");
    const Kestrel::CHandle<Kestrel::CChannel> channel = device->GetChannelByChanNo(1);
    if (group.IsEmpty() || channel.IsEmpty())
    {
        return Kestrel::CHandle<Kestrel::CStream>();
    }
    return group->CreateStream(channel, 0);
}

// The camera of the first group, found again at the next start.
Kestrel::CHandle<Kestrel::CStream> SavedCamera()
{
    std::vector<Kestrel::CHandle<Kestrel::CGroup>> groups;
    Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->GetAllGroups(groups);
    for (const Kestrel::CHandle<Kestrel::CGroup>& group : groups)
    {
        std::vector<Kestrel::CHandle<Kestrel::CStream>> streams;
        group->GetAllStreams(streams);
        // A group without streams is passed over rather than ending the search. An empty handle
        // comes back only when no group has a stream.
        if (!streams.empty())
        {
            return streams.front();
        }
    }
    return Kestrel::CHandle<Kestrel::CStream>();
}

// Cameras are compared by their GetLSH value, not by handle. The order of the tests matters: the
// window and its stream are checked before they are dereferenced. The camera is not checked, so it
// must not be empty if the window is previewing a stream.
bool Shows(CPreviewPlayWnd* wnd, const Kestrel::CHandle<Kestrel::CStream>& camera)
{
    return wnd != nullptr && wnd->IsPreviewing() && !wnd->GetPreviewStream().IsEmpty() &&
           wnd->GetPreviewStream()->GetLSH() == camera->GetLSH();
}

}  // namespace

class LiveViewRestart : public ::testing::TestWithParam<bool>
{
};

TEST_P(LiveViewRestart, LayoutComesBackAndThePreviewOnlyWithResume)
{
    const bool resume = GetParam();
    // Each parameter value has its own folder, so nothing saved by one case reaches the other.
    // Within a case both runs share it, and that is how the layout, user and group pass from First
    // to Later.
    const std::string folder = KestrelTest::ProgramDir() + (resume ? "/resume" : "/noresume");
    std::string error;
    ASSERT_TRUE(KestrelAppTest::StageProgramFolder(folder, &error)) << error;
    devsim::CDevSim sim;
    devsim::SimConfig config;
    // The chain stops at the first step that fails, so no later step runs and overwrites its error
    // text.
    ASSERT_TRUE(KestrelUiTest::LoadQuietDemoConfig(config, &error) && sim.Configure(config, &error) &&
                sim.Start(&error))
        << error;
    const uint16_t port = sim.Port("IPC-Gate");
    ASSERT_NE(port, 0);

    for (const char* run : {"First", "Later"})
    {
        int status = -1;
        QProcessEnvironment resumeSetting;
        resumeSetting.insert(QStringLiteral("KESTREL_LIVEVIEW_RESUME"),
                             resume ? QStringLiteral("1") : QStringLiteral("0"));
        const QString output = kRuns.Run(run, folder, port, 90000, status, resumeSetting);
        // A zero status alone proves little, since GoogleTest also returns 0 when the filter
        // matches nothing or the test is skipped. The PASSED line shows that one test really ran,
        // and the SKIPPED check that it did not stop at SkipUnlessRun.
        EXPECT_EQ(status, 0) << run << "\n" << output.toStdString();
        EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << run << "\n" << output.toStdString();
        EXPECT_FALSE(output.contains(QLatin1String("SKIPPED"))) << run << "\n" << output.toStdString();
    }
    sim.Stop();
}

INSTANTIATE_TEST_SUITE_P(Resume, LiveViewRestart, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "On" : "Off");
                         });

// Run by the case above; skipped on their own.
TEST(LiveViewRun, First)
{
    if (kRuns.SkipUnlessRun("First"))
    {
        GTEST_SKIP() << "a run of LiveViewRestart";
    }
    const uint16_t port = kRuns.Port();
    KestrelAppTest::CBoxRecorder boxes(1);
    QString failure;
    bool played = false;
    Kestrel::CHandle<Kestrel::CDevice> device;
    Kestrel::CHandle<Kestrel::CStream> camera;
    CPreviewPlayWnd* wnd = nullptr;
    KestrelAppTesting::SetHook([&](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        if (point == QLatin1String("AfterDataBase"))
        {
            device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->CreateDeviceByIP(
                "IPC-Gate", "127.0.0.1", port, "admin", "Demo12345", "");
            Kestrel::CSystemCfg* settings = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
            // Reads the KESTREL_LIVEVIEW_RESUME variable set by the parent; a value other than "1"
            // turns resume off.
            settings->SetIsResumePreview(kRuns.Value("_RESUME") == "1");
            settings->Save();
        }
        else if (point == QLatin1String("BeforeLogin"))
        {
            // The dialog is looked for by polling because the start-up reaches it only after this
            // hook has returned. Returning true ends the poll.
            KestrelAppTest::PollUntil(
                [&] {
                    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
                    if (dialog != nullptr)
                    {
                        KestrelAppTest::RegisterThroughDialog(dialog, "admin", "Admin12345");
                    }
                    return dialog != nullptr;
                },
                kStepTimeoutMs, [&] { failure += "no login dialog; "; });
        }
        else if (point == QLatin1String("MainWindowShown"))
        {
            KestrelAppTest::PollUntil(
                [&] {
                    // The set-up is done once: as soon as camera is filled, later rounds skip this
                    // block and only ask whether the picture has come. Without the test each round
                    // would create another group and start the preview again.
                    if (camera.IsEmpty())
                    {
                        camera = MakeGroupCamera(device);
                        if (camera.IsEmpty())
                        {
                            return false;
                        }
                        OpenMainViewFromTheMenu();
                        CMainViewMulit* page = MainViewPage();
                        if (page == nullptr)
                        {
                            failure += "no live view page; ";
                            // Exit code 1 also fails the status check after RunClient. Returning
                            // true ends the poll, so the timeout does not add a second message.
                            QCoreApplication::exit(1);
                            return true;
                        }
                        page->SetLayoutType(kLayout);
                        // Indexes start at 0, so 1 is the second window. value() gives null
                        // instead of failing when the list is shorter, and Shows treats null as
                        // not playing.
                        wnd = page->GetAllPlayWnd().value(1);
                        page->UiStartStreamPreview(camera, wnd);
                    }
                    played = Shows(wnd, camera);
                    if (played)
                    {
                        // The client is closed only while the camera is playing, because the state
                        // at the close is what the next run restores.
                        Quit(failure);
                    }
                    return played;
                },
                kStepTimeoutMs,
                [&] {
                    failure += "the camera did not play; ";
                    QCoreApplication::exit(1);
                });
        }
        else if (point == QLatin1String("UninitModule"))
        {
            // The handles are dropped while the client is still shutting down. Left to the end of
            // the test body, they would be released only after KestrelMain had returned.
            device = Kestrel::CHandle<Kestrel::CDevice>();
            camera = Kestrel::CHandle<Kestrel::CStream>();
        }
    });
    const int status = RunClient();
    // The hook refers to this function's locals, so an empty one replaces it before they go out of
    // scope.
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(played);
}

TEST(LiveViewRun, Later)
{
    if (kRuns.SkipUnlessRun("Later"))
    {
        GTEST_SKIP() << "a run of LiveViewRestart";
    }
    const bool resume = kRuns.Value("_RESUME") == "1";
    KestrelAppTest::CBoxRecorder boxes(1);
    QString failure;
    // If MainWindowShown is never reached, these starting values fail the layout and idle checks.
    // shownAgain alone would not reveal it, since false is the expected result without resume.
    int layout = -1;
    bool shownAgain = false;
    bool otherWindowsIdle = false;
    KestrelAppTesting::SetHook([&](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        if (point == QLatin1String("BeforeLogin"))
        {
            KestrelAppTest::PollUntil(
                [&] {
                    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
                    if (dialog != nullptr)
                    {
                        // Logs in instead of registering, as the user was registered by the First
                        // run in the same folder.
                        KestrelAppTest::LoginThroughDialog(dialog, "admin", "Admin12345");
                    }
                    return dialog != nullptr;
                },
                kStepTimeoutMs, [&] { failure += "no login dialog; "; });
        }
        else if (point == QLatin1String("MainWindowShown"))
        {
            // What the restore started is there at once; the picture follows the device's login.
            CMainViewMulit* page = MainViewPage();
            layout = page != nullptr ? int(page->Layout()->GetLayoutType()) : -1;
            const Kestrel::CHandle<Kestrel::CStream> camera = SavedCamera();
            otherWindowsIdle = page != nullptr;
            for (int i = 0; page != nullptr && i < page->GetAllPlayWnd().size(); ++i)
            {
                // Window 1 is left out because it is the one that may play. Once another window is
                // found previewing, the flag stays false.
                otherWindowsIdle = otherWindowsIdle && (i == 1 || !page->GetAllPlayWnd()[i]->IsPreviewing());
            }
            if (!resume || page == nullptr || camera.IsEmpty())
            {
                // Without resume nothing is given to the window at all.
                CPreviewPlayWnd* wnd = page != nullptr ? page->GetAllPlayWnd().value(1) : nullptr;
                // With resume off the test expects false, so a missing window or a stream assigned
                // to it turns this true and fails the check, even if no picture is playing yet.
                shownAgain = wnd == nullptr || !wnd->GetPreviewStream().IsEmpty() || Shows(wnd, camera);
                Quit(failure);
                return;
            }
            KestrelAppTest::PollUntil(
                [&, page, camera] {
                    shownAgain = Shows(page->GetAllPlayWnd().value(1), camera);
                    if (shownAgain)
                    {
                        Quit(failure);
                    }
                    return shownAgain;
                },
                kStepTimeoutMs,
                [&] {
                    failure += "the camera did not come back; ";
                    QCoreApplication::exit(1);
                });
        }
    });
    const int status = RunClient();
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(layout, int(kLayout));
    EXPECT_EQ(shownAgain, resume);
    EXPECT_TRUE(otherWindowsIdle);
}
