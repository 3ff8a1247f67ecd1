// The client's start-up with test hooks, run as a child process by the start-up tests. It prints
// every start-up and shut-down point it reaches ("POINT <name>") and every box it answers
// ("BOX <text>") on standard output, and acts on the environment:
//   KESTREL_TEST_FAULT   <point>:throw:<kind>:<code>  throws a core error at the point
//                        <point>:badalloc             throws an allocation failure
//                        <point>:send:<kind>:<code>   reports a core error to the sinks from a thread
//                        <point>:send2:<kind>:<code>  the same twice
//                        <point>:slotthrow            a slot throws a core error, then the client quits
//                        core:<step>                  the core start-up fails at the step
//   KESTREL_TEST_ANSWER  the answer to every question box (default 1)
//   KESTREL_TEST_AUTOLOGIN  set: a super user is registered and logged in automatically
//   KESTREL_TEST_QUIT    set: the client quits once the main window is shown (a guide that opens
//                        before is closed)
//   KESTREL_TEST_CANCEL_LOGIN  set: the login dialog is cancelled
//   KESTREL_TEST_TITLES  set: a super user is registered, the login dialog's title printed
//                        ("TITLE login <title>") and the user logged in through it; then the main
//                        window's title and its menus' are printed ("TITLE main <title>", "TITLE
//                        menus <title> | <title> ...") and the client quits (a guide that opens
//                        before is closed)

#include <QApplication>
#include <QCoreApplication>
#include <QAction>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>

#include "Error.h"
#include "GuideDialog.h"
#include "InitModuleTesting.h"
#include "KestrelAppTesting.h"
#include "KestrelMain.h"
#include "LoginStart.h"
#include "Singleton.h"
#include "StartupTestSupport.h"
#include "SystemCfgMgr.h"
#include "UserLoginDialog.h"
#include "UserMgr.h"
#include "WarningDlg.h"

namespace {
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

struct Fault
{
    std::string point;
    std::string action;
    int kind = 0;
    int code = 0;
};

Fault ParseFault(const std::string& text)
{
    Fault fault;
    std::string parts[4];
    size_t start = 0;
    for (int i = 0; i < 4 && start <= text.size(); ++i)
    {
        const size_t colon = text.find(':', start);
        parts[i] = text.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (colon == std::string::npos)
        {
            break;
        }
        start = colon + 1;
    }
    fault.point = parts[0];
    fault.action = parts[1];
    fault.kind = parts[2].empty() ? 0 : std::atoi(parts[2].c_str());
    fault.code = parts[3].empty() ? 0 : std::atoi(parts[3].c_str());
    return fault;
}

void Print(const char* tag, const std::string& text)
{
    std::printf("%s %s\n", tag, text.c_str());
    std::fflush(stdout);
}

void SendFromThread(const Fault& fault)
{
    std::thread reporter([fault] {
        const Kestrel::CError error(fault.kind, "injected fault", fault.code);
        Kestrel::CSingleton<Kestrel::CErrorImplMgr>::Instance()->Send(&error);
    });
    reporter.join();
}

Kestrel::CUser* RegisterSuperUser()
{
    Kestrel::CUserMgr* users = Kestrel::CSingleton<Kestrel::CUserMgr>::Instance();
    Kestrel::CUser* user = users->FindUserByName("admin");
    return user != nullptr ? user : users->RegisterSuperAdmin("admin", "Admin12345");
}

void AutoLogin()
{
    Kestrel::CUser* user = RegisterSuperUser();
    Kestrel::CSystemCfg* settings = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    settings->SetIsAutoLogin(true);
    settings->Save();
    qKestrel::SetAutoLoginUser(user);
}

// Prints the login dialog's title once it runs, then logs the super user in through it.
void LoginPrintingTitle()
{
    RegisterSuperUser();
    KestrelAppTest::PollUntil(
        [] {
            CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
            if (dialog != nullptr)
            {
                Print("TITLE", "login " + dialog->windowTitle().toStdString());
                KestrelAppTest::LoginThroughDialog(dialog, QStringLiteral("admin"), QStringLiteral("Admin12345"));
            }
            return dialog != nullptr;
        },
        30000, [] { Print("POINT", "NoLoginDialog"); });
}

// The guide's time (shortly after the main window is made) may come while the start-up still waits
// for the window to show, before the point at which a run quits: the guide, modal, would hold the
// start-up there. A run that quits once the window shows closes it, as a user would.
void CloseTheGuideWhenItOpens()
{
    KestrelAppTest::PollUntil(
        [] {
            auto* guide = qobject_cast<CGuideDialog*>(QApplication::activeModalWidget());
            if (guide != nullptr)
            {
                guide->reject();
            }
            return guide != nullptr;
        },
        60000, [] {});
}

// The main window's title and the titles of its title bar's menus.
void PrintMainWindowTitles()
{
    for (QWidget* window : QApplication::topLevelWidgets())
    {
        if (!window->inherits("CMainWindow"))
        {
            continue;
        }
        Print("TITLE", "main " + window->windowTitle().toStdString());
        if (const auto* menus = window->findChild<QMenuBar*>())
        {
            QStringList titles;
            for (const QAction* menu : menus->actions())
            {
                titles << menu->text();
            }
            Print("TITLE", "menus " + titles.join(QStringLiteral(" | ")).toStdString());
        }
    }
}

void Act(const Fault& fault)
{
    if (fault.action == "throw")
    {
        throw Kestrel::CError(fault.kind, "injected fault", fault.code);
    }
    if (fault.action == "badalloc")
    {
        throw std::bad_alloc();
    }
    if (fault.action == "send")
    {
        SendFromThread(fault);
    }
    if (fault.action == "send2")
    {
        SendFromThread(fault);
        SendFromThread(fault);
    }
    if (fault.action == "slotthrow")
    {
        QTimer::singleShot(0, qApp, [] { throw Kestrel::CError(2, "thrown in a slot", 0); });
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
}
}  // namespace

int main(int argc, char** argv)
{
    const Fault fault = ParseFault(Env("KESTREL_TEST_FAULT"));
    const int answer = Env("KESTREL_TEST_ANSWER").empty() ? 1 : std::atoi(Env("KESTREL_TEST_ANSWER").c_str());
    const bool autoLogin = !Env("KESTREL_TEST_AUTOLOGIN").empty();
    const bool quit = !Env("KESTREL_TEST_QUIT").empty();
    const bool cancelLogin = !Env("KESTREL_TEST_CANCEL_LOGIN").empty();
    const bool titles = !Env("KESTREL_TEST_TITLES").empty();

    CWarningDlg::SetAnswerProvider([answer](const QString&, const QString& text, bool question) {
        Print("BOX", text.toStdString());
        return question ? answer : 1;
    });
    if (fault.point == "core")
    {
        Kestrel::InitModuleTesting::SetStepObserver([step = fault.action](const std::string& done) {
            if (done == step)
            {
                throw std::logic_error("Inital netsdk failed!");
            }
        });
    }
    KestrelAppTesting::SetHook([fault, autoLogin, quit, cancelLogin, titles](const char* point) {
        Print("POINT", point);
        const std::string name(point);
        if (name == "BeforeLogin" && autoLogin)
        {
            AutoLogin();
        }
        if (name == "BeforeLogin" && cancelLogin)
        {
            KestrelAppTest::PollUntil(
                [] {
                    CUserLoginDialog* dialog = KestrelAppTest::FindLoginDialog();
                    if (dialog != nullptr)
                    {
                        dialog->Form().pCacelBtn->click();
                    }
                    return dialog != nullptr;
                },
                30000, [] { Print("POINT", "NoLoginDialog"); });
        }
        if (name == "BeforeLogin" && titles)
        {
            LoginPrintingTitle();
        }
        if (name == "AfterLogin" && (quit || titles))
        {
            CloseTheGuideWhenItOpens();
        }
        if (name == fault.point)
        {
            Act(fault);
        }
        if (name == "MainWindowShown" && titles)
        {
            PrintMainWindowTitles();
        }
        if (name == "MainWindowShown" && (quit || titles))
        {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
    });
    return KestrelMain(argc, argv);
}
