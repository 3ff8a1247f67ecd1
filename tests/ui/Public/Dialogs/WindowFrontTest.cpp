// The windows a user opens come in front and take the focus under a real window manager: each case
// runs on its own X display (Xvfb) with its own openbox, started and stopped by the case.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <memory>
#include <vector>

#include "BasePlayWnd.h"
#include "EMapItems.h"
#include "EMapPreview.h"
#include "NVR.h"
#include "NVRConfig.h"
#include "NVRMgr.h"
#include "RemotePlayWnd.h"
#include "ScreenTest.h"
#include "SimDevice.h"
#include "Singleton.h"
#include "TableView.h"
#include "TestSupport.h"

namespace {
using Kestrel::CHandle;
using Kestrel::CNVR;

// The X connection of the application and a few properties of the root window.
class CRootWindow
{
public:
    CRootWindow()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        m_connection = x11 != nullptr ? x11->connection() : nullptr;
        if (m_connection != nullptr)
        {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        }
    }
    bool IsX11() const { return m_connection != nullptr; }

    std::vector<xcb_window_t> Windows(const char* property) const
    {
        std::vector<xcb_window_t> windows;
        const xcb_atom_t atom = Atom(property);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_root, atom, XCB_ATOM_WINDOW, 0, 1024), nullptr);
        if (reply == nullptr)
        {
            return windows;
        }
        if (reply->format == 32)
        {
            const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
            windows.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
        return windows;
    }
    // Whether a window manager runs: the window it names on the root exists (one that went leaves
    // the name of a window that is gone).
    bool HasWindowManager() const
    {
        const std::vector<xcb_window_t> check = Windows("_NET_SUPPORTING_WM_CHECK");
        if (check.empty())
        {
            return false;
        }
        xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, check.front()), nullptr);
        free(reply);
        return reply != nullptr;
    }
    // The window manager's stacking order, bottom first.
    std::vector<xcb_window_t> Stacking() const { return Windows("_NET_CLIENT_LIST_STACKING"); }
    xcb_window_t Active() const
    {
        const std::vector<xcb_window_t> active = Windows("_NET_ACTIVE_WINDOW");
        return active.empty() ? 0 : active.front();
    }
    // Asks the window manager to activate the window as a task bar does for the user's click: with no
    // time of the application's (whose last known time may precede the focus's last change, which
    // makes the X server ignore the focus), so that the window manager takes the current one.
    void ActivateAsUser(xcb_window_t window) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("_NET_ACTIVE_WINDOW");
        event.data.data32[0] = 2;  // the request comes from the user, through a pager or task bar
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, m_root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t Atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return atom;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};

class WindowFrontTest : public KestrelUiTest::CScreenTest
{
protected:
    void SetUp() override
    {
        if (!m_root.IsX11())
        {
            GTEST_SKIP() << "needs an X display (the test runs under xvfb-run)";
        }
        ASSERT_FALSE(m_root.HasWindowManager()) << "another window manager runs on this display";
        // Openbox keeps its settings and caches in the case's own folder.
        const QString home = QDir(QString::fromStdString(KestrelTest::ProgramDir())).filePath(QStringLiteral("wm"));
        ASSERT_TRUE(QDir().mkpath(home));
        const QString config = QDir(home).filePath(QStringLiteral("rc.xml"));
        KestrelTest::WriteFile(config.toStdString(),
                               "<?xml version=\"1.0\"?><openbox_config xmlns=\"http://openbox.org/3.4/rc\"/>\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        // The window manager is not under test: it runs on the real clock, whatever date the sweep
        // gives the client (under a shifted clock it does not activate the windows).
        for (const char* shifted : {"LD_PRELOAD", "FAKETIME", "FAKETIME_FMT", "FAKETIME_DONT_FAKE_MONOTONIC"})
        {
            environment.remove(QString::fromLatin1(shifted));
        }
        m_wm.setProcessEnvironment(environment);
        m_wm.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_wm.start(QStringLiteral("openbox"),
                   {QStringLiteral("--sm-disable"), QStringLiteral("--config-file"), config});
        ASSERT_TRUE(m_wm.waitForStarted(10000)) << "openbox does not start (scripts/deps.sh installs it)";
        ASSERT_TRUE(KestrelTest::WaitFor([this] { return m_root.HasWindowManager(); }))
            << "openbox never took over the display";

        KestrelUiTest::CScreenTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        // The main window: frameless like the client's, with a page inside.
        m_pMain = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
        m_pMain->resize(1000, 740);
        auto* layout = new QVBoxLayout(m_pMain.get());
        m_pPage = new QWidget(m_pMain.get());
        layout->addWidget(m_pPage);
        m_pMain->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pMain.get(), 60000));
        m_root.ActivateAsUser(m_pMain->winId());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pMain.get(), 60000)) << Describe();
    }
    void TearDown() override
    {
        m_pMain.reset();
        if (m_root.IsX11())
        {
            KestrelUiTest::CScreenTest::TearDown();
        }
        if (m_wm.state() != QProcess::NotRunning)
        {
            m_wm.terminate();
            if (!m_wm.waitForFinished(10000))
            {
                m_wm.kill();
                m_wm.waitForFinished(10000);
            }
        }
    }

    // True once the window is the application's and the window manager's active window and
    // stacked above every window of others.
    bool InFront(QWidget* window, const std::vector<QWidget*>& others) const
    {
        if (QApplication::activeWindow() != window || m_root.Active() != window->winId())
        {
            return false;
        }
        const std::vector<xcb_window_t> stacking = m_root.Stacking();
        const auto place = [&stacking](QWidget* w) {
            return std::find(stacking.begin(), stacking.end(), w->winId()) - stacking.begin();
        };
        for (QWidget* other : others)
        {
            if (place(other) >= place(window) || place(window) == static_cast<long>(stacking.size()))
            {
                return false;
            }
        }
        return true;
    }
    // The window manager's view, for a failure message.
    std::string Describe() const
    {
        std::string text = "active " + std::to_string(m_root.Active()) + ", stacking";
        for (xcb_window_t window : m_root.Stacking())
        {
            text += " " + std::to_string(window);
        }
        return text;
    }

    CRootWindow m_root;
    QProcess m_wm;
    std::unique_ptr<QWidget> m_pMain;
    QWidget* m_pPage = nullptr;
};

// Preview on a hot spot opens the camera's pop-up over the main window, and a second request for
// the camera gives the open pop-up the focus back; the File menu's player opens in front too.
TEST_F(WindowFrontTest, TheMapPreviewAndTheFilePlayerOpenOverTheMainWindow)
{
    auto* view = new QGraphicsView(new QGraphicsScene(0, 0, 600, 400, m_pPage), m_pPage);
    auto* spot = new CCameraNode(view, nullptr);
    view->scene()->addItem(spot);
    spot->SetHStream(m_core.Stream("IPC-Gate", 1));
    spot->SetCameraText(QStringLiteral("Gate"));
    auto* previews = new CEMapPreviewMgr(m_pPage);
    previews->StartToPreview(spot, m_pMain->geometry().topLeft() + QPoint(200, 150));
    ASSERT_EQ(previews->Windows().size(), 1);
    CEMapPreviewPlayDlg* preview = previews->Windows().front();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return InFront(preview, {m_pMain.get()}); }))
        << "the preview is not in front: " << Describe();

    // The main window is used again; the same hot spot's preview takes the focus back.
    m_root.ActivateAsUser(m_pMain->winId());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return QApplication::activeWindow() == m_pMain.get(); })) << Describe();
    previews->StartToPreview(spot, m_pMain->geometry().topLeft() + QPoint(220, 150));
    ASSERT_EQ(previews->Windows().size(), 1);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return InFront(preview, {m_pMain.get()}); }))
        << "the open preview stays behind: " << Describe();
    previews->CloseAllWnd();

    CBasePlayWnd* player = CBasePlayWnd::ShowFilePlayer(m_pPage, QStringLiteral("LocalPlayer"));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return InFront(player, {m_pMain.get()}); }))
        << "the player is not in front: " << Describe();
}

// Double-clicking a record file of the modal "NVR Parameters" dialog opens the player over it, and
// the next file takes the open player back in front.
TEST_F(WindowFrontTest, TheRecordFilePlayerOpensOverTheNvrDialog)
{
    const CHandle<CNVR> nvr = Kestrel::CSingleton<Kestrel::CNVRMgr>::Instance()->CreateNVRByIP(
        "NVR-Main", "127.0.0.1", m_core.Sim().Port("NVR-Main"), KestrelUiTest::CCoreFixture::kDeviceUser,
        KestrelUiTest::CCoreFixture::kDevicePassword);
    ASSERT_FALSE(nvr.IsEmpty());
    ASSERT_TRUE(nvr->Login());
    CNVRConfig dialog(m_pMain.get());
    dialog.SetTitle(QStringLiteral("NVR Parameters"));
    dialog.m_lUserID = nvr->GetUserID();
    ASSERT_TRUE(dialog.ShowDeviceInfo());
    // The day before the device's, whose whole day it recorded.
    const qint64 deviceNow = m_core.Sim().Find("NVR-Main")->DeviceNow();
    dialog.Form().m_pDateEdit->setDate(QDateTime::fromSecsSinceEpoch(deviceNow).date().addDays(-1));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return InFront(&dialog, {m_pMain.get()}); })) << Describe();
    QSignalSpy finished(&dialog, &CNVRConfig::SignalSearchFinished);
    dialog.OnSearchFiles();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return !finished.isEmpty(); }));
    ASSERT_TRUE(finished.at(0).at(0).toBool());
    ASSERT_GE(dialog.Form().m_pTableFiles->GetRowCount(), 1);

    dialog.OnFileClicked(dialog.Form().m_pTableFiles->model()->index(0, 0));
    CRemotePlayWnd* player = dialog.PlayWnd();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        return InFront(player, {m_pMain.get(), &dialog});
    })) << "the player is behind the dialog: "
        << Describe();

    // The dialog is used again; the next file takes the open player back in front.
    m_root.ActivateAsUser(dialog.winId());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return QApplication::activeWindow() == &dialog; })) << Describe();
    dialog.OnFileClicked(dialog.Form().m_pTableFiles->model()->index(0, 0));
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        return InFront(player, {m_pMain.get(), &dialog});
    })) << "the open player stays behind the dialog: "
        << Describe();
    player->OnStopPlay();
    player->close();
    dialog.close();
}
}  // namespace
