// Every enabled entry of a previewing play window's menus changes something on screen: a window,
// a notice, an event-list row or the window's own state. The walk runs with the screens behind the
// entries unregistered (their stand-in notices) and with makers registered for them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>

#include <memory>
#include <set>

#include "ContainerTestSupport.h"
#include "InstantPlayback.h"
#include "MainViewContainer.h"
#include "MainViewInstantBar.h"
#include "MainViewMulit.h"
#include "MainViewPageBars.h"
#include "PageShell.h"
#include "PlayWndSeams.h"
#include "PreviewPlayWnd.h"

namespace {
// A panel that only shows itself, as a registered maker would give it.
class CShownPanel : public QWidget, public IPtzPanel
{
public:
    // The explicit hide keeps the panel from appearing together with its parent. It becomes
    // visible only when something shows it, which is the change the walk looks for.
    explicit CShownPanel(QWidget* parent) : QWidget(parent) { hide(); }
    QWidget* PanelWidget() override { return this; }
    void SetEnableControl(bool enable) override { m_enabled = enable; }
    bool IsEnableControl() override { return m_enabled; }
    void PTZControl(int, int, int) override {}
    // The stream is only remembered, neither used nor owned.
    void SetControlHandle(Kestrel::CPreviewStream* preview) override { m_bound = preview; }
    Kestrel::CPreviewStream* GetControlHandle() override { return m_bound; }
    Kestrel::CHandle<Kestrel::CStream> GetStream() override { return Kestrel::CHandle<Kestrel::CStream>(); }
    void StopAutoPattern3DPos(bool, bool, bool) override {}
    void PTZSelZoomIn(const NET_KX_POINT_FRAME&) override {}

private:
    bool m_enabled = true;
    Kestrel::CPreviewStream* m_bound = nullptr;
};

class CPlainFishEye : public IFishEyeDialog
{
public:
    // The dialog is a member, so the pointer is valid only as long as this object lives.
    QDialog* Dialog() override { return &m_dialog; }
    void setControlObject(const QString&, QWidget*, QWidget*) override {}
    void setFishEyeMainPort(int, int, unsigned int, int) override {}
    void startFishEye() override {}

private:
    QDialog m_dialog;
};

// The page store as the registry answers: a page shown is a window of its own here.
class CShowingStore : public qKestrel::IPageStore
{
public:
    int TakeWindowNumber() override { return 0; }
    CBaseFrame* CreatViewByType(int) override { return nullptr; }
    CBaseFrame* GetViewByType(int) override { return nullptr; }
    QString GetTabIconByType(int) override { return QString(); }
    QString GetTabNameByType(int) override { return QString(); }
    int GetRealMainViewType() override { return 2; }
    void ShowView(int type) override
    {
        // The type goes into the title, so asking for another page while one is already showing
        // still counts as a change: type 5 gives the window "QWidget/page 5".
        m_page.setWindowTitle(QStringLiteral("page %1").arg(type));
        m_page.show();
    }
    void StoreView(CBaseFrame*) override {}
    void RemoveViewByType(CBaseFrame*) override {}
    QWidget* GetMainWindow() override { return nullptr; }

private:
    QWidget m_page;
};

// What the user can see of the screen and of the window.
struct Look
{
    // Number of messages so far. A message that repeats the text of the last one still changes the
    // look.
    int told = 0;
    QString notice;
    // Visible top-level windows as "class/title". Two windows with the same class and title count
    // as one.
    std::set<QString> windows;
    // The window's state flags, followed by the text and enabled digit of the actions in its
    // menus.
    QString wnd;
    bool panel = false;

    bool operator==(const Look& other) const
    {
        return told == other.told && notice == other.notice && windows == other.windows && wnd == other.wnd &&
               panel == other.panel;
    }
};

class PlayWndMenuWalkTest : public ContainerTest::CContainerTest, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        // The makers are registered ahead of the base set-up, so whatever it creates can already
        // use them.
        if (GetParam())
        {
            CMainViewContainer::SetPtzPanelMaker([this](QWidget* playArea) {
                auto* panel = new CShownPanel(playArea);
                // The play area owns the panel as its parent. Without makers this pointer stays
                // null, so its users check it first.
                m_panel = panel;
                return panel;
            });
            SetFishEyeDialogMaker([](QWidget*, bool) { return std::make_unique<CPlainFishEye>(); });
        }
        ContainerTest::CContainerTest::SetUp();
        qKestrel::SetPageStore(&m_store);
    }

    void TearDown() override
    {
        // The container goes first, while the page store and the makers are still in place.
        TearDownContainer();
        qKestrel::SetPageStore(nullptr);
        // The makers are static and outlive the test, and the panel maker has captured this
        // fixture. Empty makers keep later tests from calling into a destroyed object.
        CMainViewContainer::SetPtzPanelMaker(CMainViewContainer::PtzPanelMaker());
        SetFishEyeDialogMaker(FishEyeDialogMaker());
        ContainerTest::CContainerTest::TearDown();
    }

    // The page is looked up again on each call by the play window 0 that it holds.
    CMainViewMulit* LivePage() const { return Page(m_container->GetMainViewIndexByPlayWndID(0)); }

    Look LookNow(CPreviewPlayWnd* wnd) const
    {
        Look look;
        look.told = Told().size();
        look.notice = Notice();
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            // Menus are left out, so a menu that is merely open or closing does not pass for an
            // effect of the entry.
            if (top->isVisible() && qobject_cast<QMenu*>(top) == nullptr)
            {
                look.windows.insert(QString::fromLatin1(top->metaObject()->className()) + QLatin1Char('/') +
                                    top->windowTitle());
            }
        }
        // A plain preview, neither recording, zoomed, with sound nor in full screen, reads "1 0 0
        // 0 0 0". The second number is the window state, 0 for live and 1 for playback.
        look.wnd = QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(wnd->IsPreviewing())
                       .arg(wnd->GetWndState())
                       .arg(wnd->IsLocalRecord())
                       .arg(wnd->IsZoomOpen())
                       .arg(wnd->IsOpenVoice())
                       .arg(LivePage()->IsFullScreen());
        // The panel is created as a child of the play area, where the scan of top-level windows
        // would not find it.
        look.panel = m_panel != nullptr && m_panel->isVisible();
        // What the menus offer now.
        for (QMenu* menu : wnd->findChildren<QMenu*>())
        {
            for (QAction* action : menu->actions())
            {
                // An entry that only renames or disables a menu action is a visible change too.
                look.wnd += QLatin1Char('|') + action->text() + QString::number(action->isEnabled());
            }
        }
        return look;
    }

    // Triggers the entry (a dialog it runs is seen and closed) and waits for a change on screen.
    bool ChangesTheScreen(CPreviewPlayWnd* wnd, QAction* entry)
    {
        const Look before = LookNow(wnd);
        bool dialogSeen = false;
        QTimer closer;
        closer.setInterval(20);
        // An entry may run a modal dialog inside trigger(), which then does not return until the
        // dialog closes. The timer still fires in the dialog's own event loop, notes the dialog
        // and closes it.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget())
            {
                dialogSeen = true;
                modal->close();
            }
        });
        closer.start();
        entry->trigger();
        // A dialog that was opened and closed inside trigger() can leave the look as it was, so
        // the flag is asked first. Other effects may come later and get up to 3 s.
        const bool changed =
            dialogSeen || QTest::qWaitFor([&] { return dialogSeen || !(LookNow(wnd) == before); }, 3000);
        closer.stop();
        return changed;
    }

    // Brings the window back to a plain preview of the camera, nothing else open.
    void Restore(CPreviewPlayWnd* wnd)
    {
        // A notice still showing from one entry would blur the comparison for the next, so the
        // walk goes on only when it is gone.
        m_facade->HideInformation();
        ASSERT_TRUE(QTest::qWaitFor([] { return Notice().isEmpty(); }, 5000));
        if (LivePage()->IsFullScreen())
        {
            LivePage()->FullScreenCtrl();
        }
        if (m_panel != nullptr)
        {
            m_panel->hide();
        }
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            // Hides what an entry has opened: windows that were not visible when the walk began.
            // The page itself is spared even if it is not in that set.
            if (top->isVisible() && m_shown.count(top) == 0 && top != LivePage())
            {
                top->hide();
            }
        }
        if (wnd->GetWndState() == 1)
        {
            // SwitchState toggles between live and playback. The window changes over with a delay,
            // so the new state is waited for.
            wnd->SwitchState();
            ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->GetWndState() == 0; }, 10000));
        }
        // EZoom, LocalRecord and VoiceCtrl are toggles. Each is called only while its state is on,
        // as an unconditional call would switch it on.
        if (wnd->IsZoomOpen())
        {
            wnd->EZoom();
        }
        if (wnd->IsLocalRecord())
        {
            wnd->LocalRecord();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !wnd->IsLocalRecord(); }, 10000));
        }
        if (wnd->IsOpenVoice())
        {
            wnd->VoiceCtrl();
        }
        if (!wnd->IsPreviewing())
        {
            // The entry may have stopped the preview. An enabled snapshot action is the sign that
            // it runs again, the same one Walk waits for at its start.
            Start(0, m_gate);
            ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actSnapshot->isEnabled(); }, 30000));
        }
    }

    void Walk(const char* pass)
    {
        m_container->OpenMainViewPage(2);
        LivePage()->resize(1024, 700);
        LivePage()->show();
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            if (top->isVisible())
            {
                // The set is taken before the first entry is triggered, so it holds just the
                // windows that belong to the normal screen.
                m_shown.insert(top);
            }
        }
        Start(0, m_gate);
        CPreviewPlayWnd* wnd = Wnd(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actSnapshot->isEnabled(); }, 30000)) << "state 1";
        // The recording has gaps: the instant playback's "now" is pinned 40 s into a recorded stretch.
        auto* instant = dynamic_cast<CInstantPlayback*>(wnd->GetInstantPlayback());
        // The clock can be set only on the concrete class. If the window has another kind of
        // playback the cast gives null and the walk ends here.
        ASSERT_NE(instant, nullptr);
        const int64_t recorded = m_core.RecordedBegin("IPC-Gate", 120);
        ASSERT_GT(recorded, 0);
        const QDateTime pinned = QDateTime::fromSecsSinceEpoch(recorded + 40);
        instant->SetClock([pinned] { return pinned; });
        // The bar searches the day of that stretch, which after local midnight is not today.
        LivePage()->Bars()->InstantBar()->SetCalenderDate(pinned.date());
        // The live menu, then the playback menu that its Playback entry leads to.
        for (int menu = 0; menu < 2; ++menu)
        {
            int walked = 0;
            // The walk goes by index because the menu is prepared anew in each round. It ends when
            // the index passes the current number of entries.
            for (int i = 0;; ++i)
            {
                // Restore puts the window back to live after each entry, so the second pass has to
                // enter playback again before it can look at the playback menu.
                if (menu == 1 && wnd->GetWndState() != 1)
                {
                    wnd->SwitchState();
                    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->GetWndState() == 1; }, 10000)) << pass;
                    // The day's recording plays.
                    ASSERT_TRUE(QTest::qWaitFor([&] { return wnd->Menus().actPbStop->isEnabled(); }, 20000)) << pass;
                }
                QList<QAction*> entries = wnd->PrepareMenu()->actions();
                if (i >= entries.size())
                {
                    break;
                }
                QAction* entry = entries.at(i);
                // Separators and disabled entries are passed over and not counted in walked.
                if (entry->isSeparator() || !entry->isEnabled())
                {
                    continue;
                }
                ++walked;
                // An expectation, not an assertion: one entry without effect is reported by its
                // text and the walk goes on with the rest.
                EXPECT_TRUE(ChangesTheScreen(wnd, entry))
                    << pass << ": \"" << entry->text().toStdString() << "\" changed nothing on screen";
                Restore(wnd);
                // A fatal failure inside Restore only leaves Restore. Without this check the walk
                // would go on from an unknown state.
                if (HasFatalFailure())
                {
                    return;
                }
            }
            // A menu with hardly anything enabled would pass without testing much, so at least
            // four entries must have been triggered.
            EXPECT_GT(walked, 3) << pass << " menu " << menu;
        }
    }

    CShowingStore m_store;
    QWidget* m_panel = nullptr;
    std::set<QWidget*> m_shown;
};

TEST_P(PlayWndMenuWalkTest, EveryEnabledEntryChangesTheScreen)
{
    Walk(GetParam() ? "makers registered" : "no makers");
}

// The parameter decides whether the makers are registered. The suffixes become part of the test
// names, which must be unique and may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PlayWndMenuWalkTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Registered" : "NotRegistered");
                         });
}  // namespace
