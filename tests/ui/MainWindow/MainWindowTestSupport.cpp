/*
 * Sets up and clears away the surroundings a main window test needs, and offers helpers to read
 * tabs and windows and to drive the event loop. SetUp puts the fixture's own objects behind
 * process-wide hooks, and TearDown deletes the windows first and then takes those hooks back,
 * since they point into the fixture. Layouts go through one restore file, which is removed after
 * the case. Settle serves tests that poll for a state, RunLoopUntilQuit those that need a real
 * event loop.
 */
#include "MainWindowTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTimer>

#include <cstdio>

#include "../support/UiTestHelpers.h"
#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "EventList.h"
#include "InformationDlg.h"
#include "MainWindow.h"
#include "RegistryTestSupport.h"
#include "TabScene.h"
#include "TestSupport.h"
#include "UiHelper.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"
#include "WarningDlg.h"

namespace MainWindowTest {
namespace {
ClientRestoreMgr* Restore()
{
    return CUiSingleton<ClientRestoreMgr>::Instance();
}
}  // namespace

FakeTitle::FakeTitle(QWidget* parent, bool main) : CWindowTitleBase(parent), m_bMain(main)
{
    setFixedHeight(30);
    // Without this a child widget does not paint its Window colour, and the palette below would
    // have no visible background.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    palette.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    setPalette(palette);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(38, 1, 4, 1);
    layout->addWidget(new QLabel(qKestrel::GetWindowTitle(), this));
}

void MainWindowFixture::SetUp()
{
    KestrelUiTest::CCoreTest::SetUp();
    if (HasFatalFailure())
    {
        return;
    }
    // Otherwise closing the last window in a case would quit the application and end a running
    // event loop early.
    QApplication::setQuitOnLastWindowClosed(false);
    m_facade = std::make_unique<CBusinessInterfaceMgr>();
    // The singleton holds a plain pointer while m_facade keeps the ownership, so TearDown clears
    // the pointer before it frees the object.
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = m_facade.get();
    qKestrel::SetEventListLookup([this] { return &m_events; });
    qKestrel::SetLiveViewHost(&m_live);
    CViewStoregeManager::Install();
    RegistryTest::RegisterMadePages();
    qKestrel::SetPageShellFactory(&m_factory);
}

void MainWindowFixture::TearDown()
{
    delete m_pWindow.data();
    // Guarded pointers, because deleting one frame may take others with it; those entries turn
    // null, and deleting null does nothing.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (qobject_cast<CBaseDragFrame*>(widget) != nullptr)
        {
            windows.emplace_back(widget);
        }
    }
    for (const QPointer<QWidget>& window : windows)
    {
        delete window.data();
    }
    CViewStoregeManager::Instance()->Clear();
    RegistryTest::RemovePageMakers();
    CMainWindow::SetGuideOpener({});
    Restore()->Clear();
    for (QWidget* notice :
         {static_cast<QWidget*>(CInformationDlg::Current()), static_cast<QWidget*>(CSnapshotInfoWnd::Current())})
    {
        delete notice;
    }
    CWarningDlg::SetAnswerProvider({});
    // The lookup captured this fixture, so it must not stay installed after the case.
    qKestrel::SetEventListLookup({});
    CObjectSingleton<CBusinessInterfaceMgr>::m_sInstance = nullptr;
    m_facade.reset();
    qKestrel::SetPageStore(nullptr);
    qKestrel::SetLiveViewHost(nullptr);
    qKestrel::SetPageShellFactory(nullptr);
    KestrelUiTest::ExpectNoWindowsLeft();
    KestrelUiTest::CCoreTest::TearDown();
    // The cases of a program share its folder: the next one finds no layout this one wrote.
    std::remove(RestoreFilePath().c_str());
}

bool MainWindowFixture::LoadLayout(const std::string& xml)
{
    KestrelTest::WriteFile(RestoreFilePath(), xml);
    // The result is the loader's verdict on the XML, so a test can also feed it a layout that
    // should be refused.
    return Restore()->LoadXml(qKestrel::GetTargetPathFile(QStringLiteral("ClientRestore.xml")));
}

std::string MainWindowFixture::RestoreFilePath()
{
    return qKestrel::GetTargetPathFile(QStringLiteral("ClientRestore.xml")).toStdString();
}

CMainWindow* MainWindowFixture::NewMainWindow()
{
    m_pWindow = new CMainWindow();
    return m_pWindow;
}

FakeTitle* MainWindowFixture::TitleOf(CBaseDragFrame* frame)
{
    // Null when the frame's title bar is not a FakeTitle.
    return qobject_cast<FakeTitle*>(frame->GetWindowTitle());
}

QList<int> MainWindowFixture::Tabs(CBaseDragFrame* frame)
{
    // Page types in tab order, for example {1, 15} after page 15 was opened beside page 1.
    QList<int> types;
    for (int i = 0; i < frame->GetTabScene()->Count(); ++i)
    {
        types << frame->GetTabScene()->TabData(i).toInt();
    }
    return types;
}

int MainWindowFixture::CurrentTab(CBaseDragFrame* frame)
{
    const int index = frame->GetTabScene()->CurrentIndex();
    // -1 stands for no current tab, as there is no tab data to read then.
    return index < 0 ? -1 : frame->GetTabScene()->TabData(index).toInt();
}

std::vector<CBaseDragFrame*> MainWindowFixture::SecondaryWindows()
{
    std::vector<CBaseDragFrame*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (auto* frame = qobject_cast<CBaseDragFrame*>(widget); frame != nullptr && frame->GetWndId() > 0)
        {
            windows.push_back(frame);
        }
    }
    // topLevelWidgets has no defined order; sorting by id lets tests address the windows by index.
    std::sort(windows.begin(), windows.end(),
              [](CBaseDragFrame* a, CBaseDragFrame* b) { return a->GetWndId() < b->GetWndId(); });
    return windows;
}

bool Settle(const std::function<bool()>& condition)
{
    return KestrelTest::WaitFor([&condition]() {
        QCoreApplication::processEvents();
        // processEvents alone may leave deleteLater objects alive, so their deletion is sent
        // explicitly before the condition is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return condition();
    });
}

int RunLoopUntilQuit(const std::function<void()>& action)
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Ends a loop that nobody quits after 30 s; the -1 sets it apart from a normal quit, which
    // returns 0.
    QObject::connect(&watchdog, &QTimer::timeout, []() { QCoreApplication::exit(-1); });
    watchdog.start(30000);
    // Runs the action from inside the loop, because a quit called before exec would have no
    // effect.
    QTimer::singleShot(0, QCoreApplication::instance(), action);
    return QCoreApplication::exec();
}
}  // namespace MainWindowTest
