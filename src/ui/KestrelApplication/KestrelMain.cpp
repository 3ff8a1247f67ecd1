#include "KestrelMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>

#include <malloc.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreHelper.h"
#include "EndingThreads.h"
#include "Error.h"
#include "KestrelAppTesting.h"
#include "KestrelApplication.h"
#include "LogService.h"
#include "LoginDevice.h"
#include "MainWindow.h"
#include "OwnerOnly.h"
#include "RevUziProcess.h"
#include "SerialKB.h"
#include "Singleton.h"
#include "SplashScreen.h"
#include "StartupRules.h"
#include "UiHelper.h"
#include "WarningDlg.h"
#include "WorkStateMgr.h"
#include "osal.h"

namespace {
using KestrelAppTesting::Reach;
using namespace KestrelStartup;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CKestrelApplication", text);
}

void ShowMessage(const QString& text)
{
    CWarningDlg::ShowMessageInfo(qKestrel::GetWindowTitle(), text);
}

// "Log/" beside the program, whatever the length of its path; empty when the path cannot be read.
std::string LogFolder()
{
    std::vector<char> path(4096);
    while (OSAL_GetCurExePath(path.data(), unsigned(path.size())) != 0)
    {
        if (OSAL_GetLastError() != ENAMETOOLONG || path.size() >= (size_t(1) << 20))
        {
            return std::string();
        }
        path.resize(path.size() * 2);
    }
    std::string folder(path.data());
    const std::string::size_type slash = folder.find_last_of("/\\");
    return (slash == std::string::npos ? std::string() : folder.substr(0, slash + 1)) + "Log/";
}

// The files that hold credentials are the owner's only, also when an earlier version or a copy
// left them wider.
void NarrowCredentialFiles(const std::string& logFolder)
{
    const std::string& program = Kestrel::GetCurExeDir();
    std::vector<std::string> paths = {program + "RevUzi.db", program + "Setup.xml", program + "AutoLogin.ini"};
    if (!logFolder.empty())
    {
        paths.push_back(logFolder);
    }
    Kestrel::NarrowToOwnerAll(paths);
}

// The part of the start-up that its error handlers cover, and the event loop.
class CStartup
{
public:
    explicit CStartup(CKestrelApplication& app) : m_app(app) {}

    int Run();
    // On the way out of an escaped error.
    void Drop()
    {
        m_window.reset();
        m_logins.reset();
    }
    const std::string& WorkState() const { return m_strWorkState; }

private:
    int RunEventLoop();

    CKestrelApplication& m_app;
    std::unique_ptr<CLoginAllDevice> m_logins;
    std::unique_ptr<CMainWindow> m_window;
    std::string m_strWorkState;
};

int CStartup::Run()
{
    if (m_app.isRunning())
    {
        m_app.sendMessage(QStringLiteral("second start"));
        ShowMessage(Tr(QT_TRANSLATE_NOOP("CKestrelApplication", "Client is already running.")));
        return EXIT_NORMAL;
    }
    if (!m_app.IsAvailableDesktop() &&
        CWarningDlg::CheckMessageInfo(
            qKestrel::GetWindowTitle(),
            Tr(QT_TRANSLATE_NOOP("CKestrelApplication",
                                 "Display resolution less than 1024*768,are you sure to start the program?"))) != 1)
    {
        return EXIT_START_STOPPED;
    }
    if (!m_app.LoadDataBase())
    {
        QCoreApplication::exit(0);
        return EXIT_START_STOPPED;
    }
    Reach("AfterDataBase");
    if (m_app.FatalErrorReported())
    {
        return EXIT_START_STOPPED;
    }
    Reach("BeforeLogin");
    if (!m_app.ShowLogin())
    {
        return EXIT_START_STOPPED;
    }
    Reach("AfterLogin");
    if (m_app.FatalErrorReported())
    {
        return EXIT_START_STOPPED;
    }

    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_app.InitModels();
    CSplashScreen* splash = m_app.ShowSplash();
    m_logins = std::make_unique<CLoginAllDevice>();
    m_logins->LoginAll();
    QApplication::restoreOverrideCursor();
    m_app.InitSerialKB();
    if (m_app.FatalErrorReported())
    {
        m_logins->StopAll();
        Reach("StopAll");
        m_logins.reset();
        return EXIT_START_STOPPED;
    }

    m_window = std::make_unique<CMainWindow>(nullptr);
    QObject::connect(&m_app, &CKestrelApplication::SignalCloseWindow, m_window.get(), &CMainWindow::OnCloseWindow);
    Kestrel::CSingleton<CSerialKB>::Instance()->SetParentWnd(m_window.get());
    m_window->show();
    if (splash != nullptr)
    {
        splash->finish(m_window.get());
    }
    WriteLog(LOG_INF, __FILE__, __LINE__, "[KestrelMain] The main window is shown.");
    Reach("MainWindowShown");

    const int loop = RunEventLoop();
    m_logins->StopAll();
    Reach("StopAll");
    m_window.reset();
    // Workers that the closed screens left ending in a device call are joined before the devices
    // are logged out and the core goes.
    Kestrel::CEndingThreads::WaitAll();
    Reach("MainWindowDeleted");
    m_logins.reset();
    Reach("LoginControllerDeleted");
    // A fatal error closed the client: the run failed.
    return m_app.FatalErrorReported() ? EXIT_FATAL_ERROR : loop;
}

int CStartup::RunEventLoop()
{
    try
    {
        return QCoreApplication::exec();
    }
    catch (const Kestrel::CError& error)
    {
        m_strWorkState = Kestrel::CSingleton<Kestrel::CWorkStateMgr>::Instance()->Log();
        Drop();
        throw Kestrel::CError(error.GetKind(), error.GetMessage(), error.GetCode());
    }
    catch (const std::bad_alloc&)
    {
        m_strWorkState = Kestrel::CSingleton<Kestrel::CWorkStateMgr>::Instance()->Log();
        Drop();
        throw std::bad_alloc();
    }
}

// Writes "Exception.log" and, for a damaged database, offers the repair.
void HandleEscapedError(const Kestrel::CError& error, const std::string& logFolder, const std::string& workState)
{
    if (IsDamagedDatabase(error))
    {
        ShowMessage(Tr(QT_TRANSLATE_NOOP("CKestrelApplication", "Database disk image is malformed, try to repair.")));
        QString repairError;
        if (RevUziProcess::RepairDBDiskImage(repairError))
        {
            ShowMessage(Tr(QT_TRANSLATE_NOOP("CKestrelApplication", "Take effect after reboot.")));
        }
        else
        {
            ShowMessage(repairError);
            WriteLog(LOG_ERR, __FILE__, __LINE__, "%s", repairError.toLocal8Bit().constData());
        }
    }
    WriteExceptionLog(logFolder, "CError: " + error.GetMessage(), workState);
}
}  // namespace

int KestrelMain(int argc, char** argv)
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (sigaction(SIGPIPE, &ignore, nullptr) != 0)
    {
        std::perror("failed to ignore SIGPIPE: sigaction");
        return EXIT_NO_SIGPIPE;
    }
    // glibc's default of eight arenas per core lets the heaps of the many worker threads grow
    // apart; four bound them.
    mallopt(M_ARENA_MAX, 4);

    StartLogService();
    const std::string logFolder = LogFolder();

    // The cloud sign-in page's web view shares OpenGL contexts; set before the application object.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A second start ends at the single-instance check: it never touches the running one's log.
    auto app = std::make_unique<CKestrelApplication>(
        QString::fromLatin1(CKestrelApplication::kApplicationId), argc, argv, [&logFolder] {
            EnableTarget(LOG_TARGET_FILE, logFolder.empty() ? nullptr : logFolder.c_str(), 0, 0);
            NarrowCredentialFiles(logFolder);
        });
    RaiseOpenFileLimit();
    Reach("Constructed");

    int status = EXIT_NORMAL;
    CStartup startup(*app);
    try
    {
        status = startup.Run();
    }
    catch (const Kestrel::CError& error)
    {
        startup.Drop();
        HandleEscapedError(error, logFolder, startup.WorkState());
        status = EXIT_FATAL_ERROR;
    }
    catch (const std::bad_alloc& error)
    {
        startup.Drop();
        WriteExceptionLog(logFolder, std::string("bad_alloc: ") + error.what(), startup.WorkState());
        status = EXIT_FATAL_ERROR;
    }
    catch (const std::exception& error)
    {
        // The core did not come up (the device SDK or the stream-media client library).
        startup.Drop();
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[KestrelMain] The start-up failed: %s", error.what());
        ShowMessage(Tr(QT_TRANSLATE_NOOP("CKestrelApplication", "The client cannot start: %1"))
                        .arg(QString::fromLocal8Bit(error.what())));
        status = EXIT_START_STOPPED;
    }

    DisableTarget(LOG_TARGET_FILE);
    Reach("DisableTarget");
    StopLogService(true);
    Reach("StopLogService");
    app.reset();
    return status;
}
