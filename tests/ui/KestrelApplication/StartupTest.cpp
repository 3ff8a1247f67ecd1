// The client's start-up and shut-down driven in-process, as a user would go through them: the
// resolution question, the first start that registers the super user in the login dialog, the
// main window with the control panel and the guide (no group holds a camera yet; closed, it
// changes nothing), the background login of a device, the quit and the way down; then a later start
// on the same program folder (a process of its own, as the core starts once per process) that logs
// that user in and, a camera being in a group now, opens no guide.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <ctime>
#include <vector>
#include <filesystem>
#include <string>

#include "BaseDialog.h"
#include "BaseFrame.h"
#include "ClientRestoreMgr.h"
#include "DevSim.h"
#include "DeviceMgr.h"
#include "Error.h"
#include "GroupMgr.h"
#include "GuideDialog.h"
#include "ImportStream.h"
#include "KestrelAppTesting.h"
#include "KestrelMain.h"
#include "LocalLogMgr.h"
#include "MainViewMulit.h"
#include "MainWindow.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "StringResource.h"
#include "TestSupport.h"
#include "UiCoreFixture.h"
#include "UserLoginDialog.h"
#include "UiSingleton.h"
#include "UserMgr.h"
#include "WindowTitle.h"
#include "ViewStoregeManager.h"

namespace {
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("Admin12345");
const char* const kLaterRunFolder = "KESTREL_STARTUP_LATER_DIR";
const int kStepTimeoutMs = 30000;

const QStringList kShutdown = {"StopAll",        "MainWindowDeleted", "LoginControllerDeleted", "DisableTarget",
                               "StopLogService", "UserLogout",        "UnregisterListener",     "ModelsCleared",
                               "RestoreCleared", "ConfigCleared",     "PagesCleared",           "SerialKBClosed",
                               "CloseSplash",    "UninitModule"};

bool StartEmulator(devsim::CDevSim& sim, std::string* error)
{
    devsim::SimConfig config;
    return KestrelUiTest::LoadQuietDemoConfig(config, error) && sim.Configure(config, error) && sim.Start(error);
}

// Counts the events of one type that reach the watched object.
class CEventCounter : public QObject
{
public:
    explicit CEventCounter(QEvent::Type type) : m_type(type) {}
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        m_count += event->type() == m_type ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type m_type;
    int m_count = 0;
};

int RunClient()
{
    static char name[] = "Kestrel";
    char* argv[] = {name, nullptr};
    return KestrelMain(1, argv);
}

// Closes the main window the way the user does: the close, then the quit question confirmed.
void QuitThroughTheMainWindow(QString& failure)
{
    KestrelAppTest::PollUntil(&KestrelAppTest::ConfirmModalDialog, kStepTimeoutMs,
                              [&failure] { failure += "the quit question did not come; "; });
    QWidget* window = Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow();
    window->close();
}

// File > Open Video File on the main window's title: the title's video file player shows.
bool VideoFilePlayerOpens(QWidget* window)
{
    for (CWindowTitle* title : window->findChildren<CWindowTitle*>())
    {
        QAction* action = title->IsMainTitle() ? title->FindMenuAction(CWindowTitle::MENU_OPEN_VIDEO) : nullptr;
        if (action == nullptr)
        {
            continue;
        }
        title->SelectMenu(action);
        for (CBaseDialog* dialog : title->findChildren<CBaseDialog*>())
        {
            if (dialog->GetTitle() == QLatin1String("Player") && dialog->isVisible())
            {
                dialog->close();
                return true;
            }
        }
    }
    return false;
}

// View > "Main View" shows the live view page of the first live view.
bool MainViewOpens(QWidget* window)
{
    for (CWindowTitle* title : window->findChildren<CWindowTitle*>())
    {
        QAction* action = title->IsMainTitle() ? title->FindMenuAction(CWindowTitle::MENU_MAIN_VIEW) : nullptr;
        if (action == nullptr)
        {
            continue;
        }
        title->SelectMenu(action);
        auto* page = dynamic_cast<CMainViewMulit*>(Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(
            qKestrel::struFrameTypeData::FRAME_MAIN_VIEW));
        const bool opened =
            page != nullptr && page->isVisible() && page->IsOpen() && page->GetAllPlayWnd().size() == 64;
        // Back to the control panel, which the later run expects to find again.
        if (QAction* panel = title->FindMenuAction(CWindowTitle::MENU_CONTROL_PANEL))
        {
            title->SelectMenu(panel);
        }
        return opened;
    }
    return false;
}

bool ControlPanelShown()
{
    CBaseFrame* panel = Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetViewByType(1);
    return panel != nullptr && panel->isVisible();
}

// The guide that runs modally now; null when none does.
CGuideDialog* ModalGuide()
{
    return qobject_cast<CGuideDialog*>(QApplication::activeModalWidget());
}

// One channel of the device in a new group, in the core and its database.
bool PutACameraInAGroup(const Kestrel::CHandle<Kestrel::CDevice>& device)
{
    std::vector<Kestrel::CHandle<Kestrel::CChannel>> channels;
    device->GetEnableChannels(channels);
    const Kestrel::CHandle<Kestrel::CGroup> group =
        Kestrel::CSingleton<Kestrel::CGroupMgr>::Instance()->CreateGroup("Gate");
    return !channels.empty() && !group.IsEmpty() &&
           !group->CreateStream(channels.front(), static_cast<unsigned long>(-1)).IsEmpty();
}

QString CurrentUserName()
{
    Kestrel::tagUserData user;
    if (!Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(user))
    {
        return QString();
    }
    return QString::fromUtf8(user.Name);
}
}  // namespace

TEST(Startup, FirstStartRegistersTheSuperUserAndALaterStartLogsIn)
{
    std::string error;
    ASSERT_TRUE(KestrelAppTest::StageProgramFolder(KestrelTest::ProgramDir(), &error)) << error;
    devsim::CDevSim sim;
    ASSERT_TRUE(StartEmulator(sim, &error)) << error;
    const uint16_t port = sim.Port("IPC-Gate");
    ASSERT_NE(port, 0);

    KestrelAppTest::CBoxRecorder boxes(1);
    QStringList points;
    QString failure;
    bool registrationShown = false;
    bool loggedInBeforePass = true;
    bool loggedInByPass = false;
    bool panelShown = false;
    bool importShown = false;
    bool fontChangeTaken = false;
    int fontChangeSeen = -1;
    bool playerOpened = false;
    bool mainViewOpened = false;
    bool guideShown = false;
    bool guideClosed = false;
    bool cameraGrouped = false;
    std::vector<std::string> coreTexts;
    QString user;
    Kestrel::CHandle<Kestrel::CDevice> device;
    KestrelAppTesting::SetHook([&](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        points << point;
        if (point == QLatin1String("AfterDataBase"))
        {
            const Kestrel::StringResource& texts = Kestrel::g_struStrResource;
            coreTexts = {texts.szNotSameTable,   texts.szNoTable,       texts.szAlarmType[0],
                         texts.szAlarmType[4],   texts.szAlarmType[19], texts.szSetupAlarmFailedNVR,
                         texts.szDeviceEvent[0], texts.strAppDir};
            // A device of the database that nobody has logged in yet.
            device = Kestrel::CSingleton<Kestrel::CDeviceMgr>::Instance()->CreateDeviceByIP(
                "IPC-Gate", "127.0.0.1", port, "admin", "Demo12345", "");
        }
        else if (point == QLatin1String("BeforeLogin"))
        {
            KestrelAppTest::PollUntil(
                [&] {
                    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
                    if (dialog == nullptr)
                    {
                        return false;
                    }
                    registrationShown =
                        dialog->Form().m_pEditUserName->isVisible() && !dialog->Form().pUserComboBox->isVisible();
                    KestrelAppTest::RegisterThroughDialog(dialog, kUser, kPassword);
                    return true;
                },
                kStepTimeoutMs, [&] { failure += "no login dialog; "; });
        }
        else if (point == QLatin1String("AfterLogin"))
        {
            loggedInBeforePass = !device.IsEmpty() && device->IsLogin();
            user = CurrentUserName();
        }
        else if (point == QLatin1String("MainWindowShown"))
        {
            // An application font change is never delivered, not even to event filters.
            QWidget* window = Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow();
            CEventCounter counter(QEvent::ApplicationFontChange);
            window->installEventFilter(&counter);
            QEvent fontChange(QEvent::ApplicationFontChange);
            fontChangeTaken = QCoreApplication::sendEvent(window, &fontChange);
            fontChangeSeen = counter.Count();
            window->removeEventFilter(&counter);
            KestrelAppTest::PollUntil(
                [&] {
                    if (CGuideDialog* guide = ModalGuide(); guide != nullptr && !guideClosed)
                    {
                        // Closed from its title bar: rejected, the pages stay as they are.
                        guideShown = guide->CurrentPage() == CGuideDialog::PAGE_WELCOME;
                        guide->findChild<QPushButton*>(QStringLiteral("m_pCloseBtn"))->click();
                        guideClosed = true;
                        return false;
                    }
                    panelShown = ControlPanelShown();
                    loggedInByPass = !device.IsEmpty() && device->IsLogin();
                    if (!guideClosed || !panelShown || !loggedInByPass)
                    {
                        return false;
                    }
                    cameraGrouped = PutACameraInAGroup(device);
                    playerOpened =
                        VideoFilePlayerOpens(Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow());
                    // Tools -> Camera Import and the control panel's entry open the page of this type.
                    importShown = dynamic_cast<CImportStream*>(
                                      Kestrel::CSingleton<CViewStoregeManager>::Instance()->CreatViewByType(
                                          qKestrel::struFrameTypeData::FRAME_IMPORT)) != nullptr;
                    mainViewOpened =
                        MainViewOpens(Kestrel::CSingleton<CViewStoregeManager>::Instance()->GetMainWindow());
                    QuitThroughTheMainWindow(failure);
                    return true;
                },
                kStepTimeoutMs,
                [&] {
                    failure += "the guide, the control panel or the device login did not come; ";
                    QCoreApplication::exit(0);
                });
        }
        else if (point == QLatin1String("UninitModule"))
        {
            device = Kestrel::CHandle<Kestrel::CDevice>();
        }
    });
    const int status = RunClient();
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());
    sim.Stop();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?")),
              1);
    // The core's own texts hold the interface's forms before the core starts, and its folder.
    EXPECT_EQ(coreTexts, (std::vector<std::string>{"Not the same table: ", "No table: ", "Sensor Alarm",
                                                   "VCA traverse plane Alarm", "Input/recording resolution mismatch",
                                                   "Failed to setup alarm, NVR name: %s, error code: %d.",
                                                   "Switch Alarms", KestrelTest::ProgramDir() + "/"}));
    EXPECT_TRUE(registrationShown);
    EXPECT_EQ(user, kUser);
    EXPECT_FALSE(loggedInBeforePass);
    EXPECT_TRUE(loggedInByPass);
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(guideShown) << "no group holds a camera at the first start";
    EXPECT_TRUE(cameraGrouped);
    EXPECT_TRUE(playerOpened) << "File > Open Video File";
    EXPECT_TRUE(importShown);
    EXPECT_TRUE(mainViewOpened) << "View > Main View";
    EXPECT_TRUE(fontChangeTaken);
    EXPECT_EQ(fontChangeSeen, 0);
    const int down = points.indexOf(QStringLiteral("StopAll"));
    ASSERT_GE(down, 0) << points.join(' ').toStdString();
    EXPECT_EQ(points.mid(down), kShutdown);
    // The application object is gone: no sink is left to offer an error to.
    const Kestrel::CError late(Kestrel::ERROR_KIND_BAD_VALUE, "after the shut-down", 0);
    EXPECT_FALSE(Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->Send(&late));

    // The later start: a process of its own on this program folder.
    QProcess later;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLaterRunFolder), QString::fromStdString(KestrelTest::ProgramDir()));
    later.setProcessEnvironment(environment);
    later.setProcessChannelMode(QProcess::MergedChannels);
    later.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                {QStringLiteral("--gtest_filter=StartupLaterRun.LogsInTheRegisteredUser")});
    ASSERT_TRUE(later.waitForFinished(120000));
    const QString output = QString::fromUtf8(later.readAll());
    EXPECT_EQ(later.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QLatin1String("SKIPPED"))) << output.toStdString();
}

// Run by the case above; skipped on its own.
TEST(StartupLaterRun, LogsInTheRegisteredUser)
{
    const char* folder = std::getenv(kLaterRunFolder);
    if (folder == nullptr || *folder == '\0')
    {
        GTEST_SKIP() << "the later start of Startup.FirstStartRegistersTheSuperUserAndALaterStartLogsIn";
    }
    setenv("KESTREL_PROGRAM_DIR", folder, 1);

    KestrelAppTest::CBoxRecorder boxes(1);
    QString failure;
    bool loginShown = false;
    bool panelShown = false;
    bool layoutLoaded = false;
    bool guideChecked = false;
    bool guideShown = false;
    int logoutRows = 0;
    QString user;
    KestrelAppTesting::SetHook([&](const char* reached) {
        const QString point = QString::fromLatin1(reached);
        if (point == QLatin1String("Constructed"))
        {
            // The window layout the first run saved at its quit.
            layoutLoaded = CUiSingleton<ClientRestoreMgr>::Instance()->IsLoaded() &&
                           CUiSingleton<ClientRestoreMgr>::Instance()->GetReaderProperty(0) != nullptr;
        }
        else if (point == QLatin1String("BeforeLogin"))
        {
            KestrelAppTest::PollUntil(
                [&] {
                    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
                    if (dialog == nullptr)
                    {
                        return false;
                    }
                    loginShown = dialog->Form().pUserComboBox->isVisible();
                    KestrelAppTest::LoginThroughDialog(dialog, kUser, kPassword);
                    return true;
                },
                kStepTimeoutMs, [&] { failure += "no login dialog; "; });
        }
        else if (point == QLatin1String("MainWindowShown"))
        {
            // Due after the main window's guide check, which was started before it.
            QTimer::singleShot(CMainWindow::kGuideDelayMs, qApp, [&] {
                CGuideDialog* guide = ModalGuide();
                guideShown = guide != nullptr;
                if (guide != nullptr)
                {
                    guide->reject();
                }
                guideChecked = true;
            });
            user = CurrentUserName();
            // The first run's shut-down wrote the logout of its user.
            Kestrel::tagUserData current;
            if (Kestrel::CSingleton<Kestrel::CUserMgr>::Instance()->GetCurrentUserData(current))
            {
                std::vector<Kestrel::tagSystemLog> rows;
                Kestrel::CSingleton<Kestrel::CLocalLogMgr>::Instance()->FindSystemLogs(
                    rows, Kestrel::tagSystemLog::USER_LOGOUT, {current.LSH}, 0, static_cast<long>(time(nullptr)) + 60);
                logoutRows = static_cast<int>(rows.size());
            }
            KestrelAppTest::PollUntil(
                [&] {
                    panelShown = ControlPanelShown();
                    if (!panelShown || !guideChecked)
                    {
                        return false;
                    }
                    QuitThroughTheMainWindow(failure);
                    return true;
                },
                kStepTimeoutMs,
                [&] {
                    failure += "the control panel did not come back; ";
                    QCoreApplication::exit(0);
                });
        }
    });
    const int status = RunClient();
    KestrelAppTesting::SetHook(KestrelAppTesting::Hook());

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
    EXPECT_TRUE(loginShown);
    EXPECT_TRUE(layoutLoaded);
    EXPECT_EQ(logoutRows, 1);
    EXPECT_EQ(user, kUser);
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(guideShown) << "a group holds a camera";
}
