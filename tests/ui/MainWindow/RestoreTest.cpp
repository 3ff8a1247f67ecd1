// Building the main window: the first start centred with the control panel, the restore of the
// container windows of the last run, and the guide check.

#include <gtest/gtest.h>

#include <QScreen>
#include <QStackedWidget>

#include "BaseDragFrame.h"
#include "ClientRestoreMgr.h"
#include "MainWindow.h"
#include "MainWindowTestSupport.h"
#include "TabScene.h"
#include "UiSingleton.h"
#include "ViewStoregeManager.h"

namespace MainWindowTest {
namespace {
// Gives the restore manager a layout text, or none, builds the window and reads back its tabs,
// places, secondary windows and the sizes its title was asked for. LoadLayout has to come before
// NewMainWindow, because the restore happens while the window is built. What is posted, such as
// the saved current tab or the guide, shows only after Settle has run the event loop. GuideTest
// reuses the fixture with a core that has no cameras.
class RestoreTest : public MainWindowFixture
{
};

TEST_F(RestoreTest, FirstStartCentresTheWindowWithTheControlPanel)
{
    // The restore manager is a singleton, so this makes sure that no layout of an earlier case is
    // still loaded, which would turn the first start into a restore.
    ASSERT_FALSE(CUiSingleton<ClientRestoreMgr>::Instance()->IsLoaded());
    CMainWindow* window = NewMainWindow();
    CBaseDragFrame* first = window->GetFirstContainer();
    EXPECT_EQ(first->GetWndId(), 0);
    EXPECT_EQ(CViewStoregeManager::Instance()->GetMainWindow(), window);
    EXPECT_EQ(TitleOf(first)->m_vecSizes, (std::vector<QSize>{QSize(1024, 768)}));
    EXPECT_TRUE(TitleOf(first)->m_bMain);
    EXPECT_EQ(Tabs(first), QList<int>{1});
    EXPECT_EQ(CurrentTab(first), 1);
    const QRect screen = window->screen()->geometry();
    // On a 1920x1080 screen this is (448, 156). A screen smaller than the window gives a negative
    // coordinate, for example (-112, 16) on 800x800.
    EXPECT_EQ(window->pos(), QPoint((screen.width() - 1024) / 2, (screen.height() - 768) / 2));
    EXPECT_EQ(m_live.m_nRestores, 1);
    EXPECT_TRUE(SecondaryWindows().empty());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The alarm panel lies in the band, a child of the window.
    ASSERT_NE(window->GetAlarmPanel(), nullptr);
    EXPECT_EQ(window->GetAlarmPanel()->window(), window);
    EXPECT_EQ(window->GetAlarmPanel()->height(), CMainWindow::kAlarmPlaceHeight);
    EXPECT_EQ(window->GetAlarmPlace()->height(), CMainWindow::kAlarmPlaceHeight);
}

TEST_F(RestoreTest, TwoWindowsComeBackWithTheirTabsAndPlaces)
{
    // The order of the Views elements decides the window: the first fills the main window's
    // container, the second becomes window number 1. ViewType names the current tab, here 5 and 4,
    // neither of them the first in its list, so a restore that merely kept the first tab would be
    // noticed.
    ASSERT_TRUE(LoadLayout(R"(<Kestrel>
  <Views Screen="0" ViewType="5" WindowFullScreen="0" WindowMaximized="0" X="10" Y="20" Width="700" Height="500">
    <View>1</View><View>5</View><View>7</View>
  </Views>
  <Views Screen="0" ViewType="4" WindowFullScreen="0" WindowMaximized="0" X="100" Y="60" Width="600" Height="400">
    <View>3</View><View>15</View><View>4</View>
  </Views>
</Kestrel>)"));
    CMainWindow* window = NewMainWindow();
    CBaseDragFrame* first = window->GetFirstContainer();
    EXPECT_EQ(Tabs(first), (QList<int>{1, 5, 7}));
    EXPECT_EQ(TitleOf(first)->m_vecSizes, (std::vector<QSize>{QSize(700, 500)}));
    EXPECT_EQ(window->pos(), QPoint(10, 20));
    EXPECT_TRUE(window->isVisible());

    const std::vector<CBaseDragFrame*> others = SecondaryWindows();
    ASSERT_EQ(others.size(), 1u);
    CBaseDragFrame* second = others[0];
    EXPECT_EQ(second->GetWndId(), 1);
    EXPECT_TRUE(second->isWindow());
    EXPECT_EQ(second->parentWidget(), nullptr);
    EXPECT_TRUE(second->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Tabs(second), (QList<int>{3, 15, 4}));
    EXPECT_FALSE(TitleOf(second)->m_bMain);
    EXPECT_EQ(TitleOf(second)->m_vecSizes, (std::vector<QSize>{QSize(600, 400)}));
    EXPECT_EQ(second->pos(), QPoint(100, 60));
    EXPECT_TRUE(second->isVisible());

    // The saved current tabs are chosen once the event loop runs.
    EXPECT_TRUE(Settle([&]() { return CurrentTab(first) == 5 && CurrentTab(second) == 4; }))
        << CurrentTab(first) << " " << CurrentTab(second);
    CViewStoregeManager* store = CViewStoregeManager::Instance();
    EXPECT_EQ(first->GetPageArea()->currentWidget(), store->GetViewByType(5));
    EXPECT_EQ(second->GetPageArea()->currentWidget(), store->GetViewByType(4));

    // The alarm panel went into its tab, so the band is gone; closing its tab brings it back.
    auto* panel = qobject_cast<CAlarmEventPlaceholder*>(window->GetAlarmPanel());
    // The cast holds because this case registers no maker for the alarm panel, so the placeholder
    // is in use.
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsTabForm());
    EXPECT_TRUE(window->GetAlarmPlace()->isHidden());
    // It waits hidden until its tab is shown (it does not lie over the first container).
    EXPECT_TRUE(panel->isHidden());
    // Tabs are addressed by index, not by page type, so the position of type 15 is looked up
    // first. Showing the tab moves the panel into the second window.
    second->GetTabScene()->SetCurrentIndex(Tabs(second).indexOf(15));
    EXPECT_EQ(panel->window(), second);
    EXPECT_TRUE(panel->isVisible());
    second->OnTabClosed(Tabs(second).indexOf(15));
    EXPECT_FALSE(panel->IsTabForm());
    EXPECT_FALSE(window->GetAlarmPlace()->isHidden());
    EXPECT_EQ(panel->parentWidget(), window);
    EXPECT_TRUE(panel->isVisible());
    // With the restored 700x500 window this is QRect(1, 469, 698, 30), which leaves one pixel free
    // at the left, right and bottom. The layout may set it later, hence the wait.
    EXPECT_TRUE(Settle([&]() { return panel->geometry() == QRect(1, window->height() - 31, window->width() - 2, 30); }))
        << panel->geometry().x() << "," << panel->geometry().y() << " " << panel->width() << "x" << panel->height();
}

TEST_F(RestoreTest, MaximisedAndFullScreenRecordsAskTheTitleForFullSize)
{
    ASSERT_TRUE(LoadLayout(R"(<Kestrel>
  <Views Screen="0" ViewType="1" WindowFullScreen="0" WindowMaximized="1" X="5" Y="6" Width="800" Height="600">
    <View>1</View>
  </Views>
  <Views Screen="0" ViewType="9" WindowFullScreen="1" WindowMaximized="0" X="30" Y="40" Width="800" Height="600">
    <View>9</View>
  </Views>
</Kestrel>)"));
    CMainWindow* window = NewMainWindow();
    CBaseDragFrame* first = window->GetFirstContainer();
    // Both flags lead to the same request of (-1, -1). The fake title does not resize for it, so
    // the window keeps the size it had before: 1024x768, not the saved 800x600.
    EXPECT_EQ(TitleOf(first)->m_vecSizes, (std::vector<QSize>{QSize(-1, -1)}));
    // Placed and sized before the title is asked for the full size.
    EXPECT_EQ(TitleOf(first)->m_vecWindowRects, (std::vector<QRect>{QRect(5, 6, 1024, 768)}));
    EXPECT_EQ(window->pos(), QPoint(5, 6));
    EXPECT_EQ(window->size(), QSize(1024, 768));
    EXPECT_FALSE(window->isVisible());

    const std::vector<CBaseDragFrame*> others = SecondaryWindows();
    ASSERT_EQ(others.size(), 1u);
    EXPECT_EQ(TitleOf(others[0])->m_vecSizes, (std::vector<QSize>{QSize(-1, -1)}));
    EXPECT_EQ(TitleOf(others[0])->m_vecWindowRects, (std::vector<QRect>{QRect(30, 40, 1024, 768)}));
    EXPECT_EQ(others[0]->pos(), QPoint(30, 40));
    EXPECT_EQ(others[0]->size(), QSize(1024, 768));
    EXPECT_EQ(Tabs(others[0]), QList<int>{9});
}

TEST_F(RestoreTest, LayoutWithoutWindowsRestoresNothing)
{
    // A loaded layout with no windows differs from no layout: the control panel is not opened and
    // the title is not asked for a size. The live view is restored all the same.
    ASSERT_TRUE(LoadLayout("<Kestrel/>"));
    CMainWindow* window = NewMainWindow();
    EXPECT_TRUE(Tabs(window->GetFirstContainer()).isEmpty());
    EXPECT_TRUE(TitleOf(window->GetFirstContainer())->m_vecSizes.empty());
    EXPECT_TRUE(SecondaryWindows().empty());
    EXPECT_EQ(m_live.m_nRestores, 1);
}

TEST_F(RestoreTest, GuideNotNeededWhileSomeGroupHasACamera)
{
    int opened = 0;
    CMainWindow::SetGuideOpener([&opened](QWidget*) {
        ++opened;
        return 0;
    });
    EXPECT_FALSE(CMainWindow::IsGuideNeeded());
    CMainWindow* window = NewMainWindow();
    // Called directly, so the case needs no wait to show that the opener stays unused.
    window->OnOpenGuide();
    EXPECT_EQ(opened, 0);
}

class GuideTest : public RestoreTest
{
protected:
    KestrelUiTest::CCoreOptions Options() const override
    {
        KestrelUiTest::CCoreOptions options;
        options.devices.clear();  // one group without cameras
        return options;
    }
};

TEST_F(GuideTest, GuideOpensShortlyAfterConstructionWhenNoCameraIsAdded)
{
    EXPECT_TRUE(CMainWindow::IsGuideNeeded());
    QWidget* parent = nullptr;
    // Returning 1 stands for an accepted guide. The parent pointer also serves as the sign that
    // the opener has run.
    CMainWindow::SetGuideOpener([&parent](QWidget* p) {
        parent = p;
        return 1;
    });
    CMainWindow* window = NewMainWindow();
    // Moves another tab to the front before the event loop runs the guide. Otherwise tab 1 could
    // be current at the end without the guide having chosen it.
    CViewStoregeManager::Instance()->ShowView(5);
    ASSERT_EQ(CurrentTab(window->GetFirstContainer()), 5);
    ASSERT_TRUE(Settle([&parent]() { return parent != nullptr; }));
    EXPECT_EQ(parent, window);
    // Accepted: the control panel comes to the front.
    EXPECT_EQ(CurrentTab(window->GetFirstContainer()), 1);
}
}  // namespace
}  // namespace MainWindowTest
