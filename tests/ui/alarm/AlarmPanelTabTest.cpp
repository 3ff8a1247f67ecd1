// The panel in the main window: collapsed over its place, raised over the window's bottom,
// maximised into tab 15, and back to the collapsed band when that tab closes.

#include <gtest/gtest.h>

#include <QTest>

#include "AlarmEvent.h"
#include "AlarmEventRegistration.h"
#include "BaseDragFrame.h"
#include "MainWindow.h"
#include "MainWindowTestSupport.h"
#include "ModelManager.h"
#include "PushButton.h"
#include "Singleton.h"
#include "ViewStoregeManager.h"

namespace MainWindowTest {
namespace {
class AlarmPanelTabTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so its failure
        // has to be asked for before going on.
        ASSERT_FALSE(HasFatalFailure());
        qKestrel::RegisterAlarmEventPage();
        CModelManager* models = Kestrel::CSingleton<CModelManager>::Instance();
        // Models already in place are left as they are; Init runs just when there is no event
        // model, and after the page has been registered.
        if (models->GetModel(CModelManager::MODEL_EVENT) == nullptr)
        {
            models->Init();
        }
    }
    void TearDown() override
    {
        // The window goes first, while the view store and the models its widgets may use still
        // exist. The base fixture is taken down last.
        delete m_pWindow.data();
        CViewStoregeManager::Instance()->Clear();
        Kestrel::CSingleton<CModelManager>::Instance()->Clear();
        CModelManager::SetModelMaker(CModelManager::MODEL_EVENT, {});
        MainWindowFixture::TearDown();
    }
};

TEST_F(AlarmPanelTabTest, MaximisedPanelBecomesTabFifteenAndComesBackCollapsed)
{
    CMainWindow* window = NewMainWindow();
    window->move(40, 30);
    window->resize(900, 600);
    window->show();
    ASSERT_TRUE(Settle([window]() { return window->isVisible(); }));
    auto* panel = qobject_cast<CAlarmEvent*>(window->GetAlarmPanel());
    ASSERT_NE(panel, nullptr) << "the panel, not the placeholder";
    EXPECT_EQ(panel->height(), 30);
    EXPECT_FALSE(panel->isWindow());

    QTest::mouseClick(panel->Form().btnShowHideContent, Qt::LeftButton);
    // isWindow tells raised from collapsed: when raised, the panel is a top-level window, so its
    // geometry is in screen coordinates.
    ASSERT_TRUE(Settle([panel]() { return panel->isWindow(); }));
    EXPECT_EQ(panel->height(), 215);
    // QRect::bottom is the last row of pixels inside the rectangle. In a window 600 high the panel
    // ends at local row 598, one above the window's own last row, 599.
    EXPECT_EQ(panel->geometry().bottom(), window->mapToGlobal(QPoint(0, window->height() - 2)).y());
    // Collapsed again, so that maximising starts from the band in its place.
    QTest::mouseClick(panel->Form().btnShowHideContent, Qt::LeftButton);
    ASSERT_TRUE(Settle([panel]() { return !panel->isWindow(); }));

    CBaseDragFrame* first = window->GetFirstContainer();
    QTest::mouseClick(panel->Form().btnMaxsize, Qt::LeftButton);
    ASSERT_TRUE(Settle([&]() { return Tabs(first).contains(15); }));
    EXPECT_EQ(CurrentTab(first), 15);
    EXPECT_TRUE(first->isAncestorOf(panel));
    EXPECT_TRUE(window->GetAlarmPlace()->isHidden());
    EXPECT_TRUE(panel->IsMaximized());
    EXPECT_GT(panel->height(), 215);

    // OnTabClosed takes a position among the tabs, not a page type, so the position of type 15 is
    // looked up first.
    first->OnTabClosed(Tabs(first).indexOf(15));
    ASSERT_TRUE(Settle([&]() { return !panel->IsMaximized() && !panel->isWindow(); }));
    EXPECT_EQ(panel->parentWidget(), window);
    EXPECT_FALSE(window->GetAlarmPlace()->isHidden());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->IsRaise());
    EXPECT_EQ(panel->height(), 30);
    EXPECT_TRUE(panel->Form().btnMaxsize->isVisible());
    EXPECT_TRUE(panel->Form().btnShowHideContent->isVisible());
    EXPECT_TRUE(panel->Form().m_pLockBtn->isVisible());
    EXPECT_FALSE(panel->IsAutoHide());
}
}  // namespace
}  // namespace MainWindowTest
