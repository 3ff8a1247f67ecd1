// The alarm band: the collapsed panel over its place, the expanded panel floating over the
// window's bottom (following moves, hidden on minimise, shown again with the window), and the
// panel moving into a tab and back.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include "BaseDragFrame.h"
#include "MainWindow.h"
#include "MainWindowTestSupport.h"
#include "PushButton.h"
#include "RegistryTestSupport.h"
#include "UiEvent.h"
#include "ViewStoregeManager.h"

namespace MainWindowTest {
namespace {
class AlarmBandTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        CViewStoregeManager::SetPageMaker(15, [this]() -> CBaseFrame* {
            m_pPanel = new FakeAlarmPanel();
            return m_pPanel;
        });
    }

    CMainWindow* ShownWindow()
    {
        CMainWindow* window = NewMainWindow();
        window->move(40, 30);
        window->resize(760, 520);
        window->show();
        EXPECT_TRUE(Settle([window]() { return window->isVisible(); }));
        return window;
    }

    QPointer<FakeAlarmPanel> m_pPanel;
};

TEST_F(AlarmBandTest, CollapsedPanelLiesOverItsPlace)
{
    CMainWindow* window = ShownWindow();
    ASSERT_EQ(window->GetAlarmPanel(), m_pPanel.data());
    const QRect band(1, window->height() - 31, window->width() - 2, 30);
    EXPECT_EQ(m_pPanel->geometry(), band);
    EXPECT_FALSE(m_pPanel->isWindow());
    EXPECT_TRUE(m_pPanel->isVisible());
    window->resize(700, 500);
    EXPECT_EQ(m_pPanel->geometry(), QRect(1, 500 - 31, 698, 30));
}

TEST_F(AlarmBandTest, ExpandedPanelFloatsFollowsAndHidesWithTheWindow)
{
    CMainWindow* window = ShownWindow();
    m_pPanel->SetRaised(true);
    // Placed on the next pass of the event loop.
    ASSERT_TRUE(Settle([this]() { return m_pPanel->isWindow(); }));
    EXPECT_TRUE(m_pPanel->windowFlags().testFlag(Qt::Tool));
    const QPoint bottom = window->mapToGlobal(QPoint(1, window->height() - 30 - 1));
    EXPECT_EQ(m_pPanel->geometry(), QRect(bottom, QSize(window->width() - 2, 30)));
    EXPECT_TRUE(m_pPanel->isVisible());

    window->move(90, 50);
    ASSERT_TRUE(Settle([window]() { return window->pos() == QPoint(90, 50); }));
    EXPECT_EQ(m_pPanel->pos(), window->mapToGlobal(QPoint(1, window->height() - 30 - 1)));

    QEvent minimised(static_cast<QEvent::Type>(CMainWindow::kMinimizedEvent));
    QCoreApplication::sendEvent(window, &minimised);
    EXPECT_FALSE(m_pPanel->isVisible());
    window->hide();
    window->show();
    EXPECT_TRUE(Settle([this]() { return m_pPanel->isVisible(); }));

    m_pPanel->SetRaised(false);
    ASSERT_TRUE(Settle([this]() { return !m_pPanel->isWindow(); }));
    EXPECT_EQ(m_pPanel->geometry(), QRect(1, window->height() - 31, window->width() - 2, 30));
}

TEST_F(AlarmBandTest, ExpandedPanelKeepsTheHeightOfItsState)
{
    CMainWindow* window = ShownWindow();
    m_pPanel->m_raisedHeight = 215;
    m_pPanel->SetRaised(true);
    ASSERT_TRUE(Settle([this]() { return m_pPanel->isWindow(); }));
    auto expectedBand = [window](int height) {
        return QRect(window->mapToGlobal(QPoint(1, window->height() - height - 1)), QSize(window->width() - 2, height));
    };
    EXPECT_EQ(m_pPanel->geometry(), expectedBand(215));

    // A window system that re-created the panel left the collapsed band's limits on it.
    m_pPanel->setFixedHeight(30);
    window->resize(720, 540);
    EXPECT_EQ(m_pPanel->geometry(), expectedBand(215));
    EXPECT_EQ(m_pPanel->maximumHeight(), 215);

    m_pPanel->SetRaised(false);
    ASSERT_TRUE(Settle([this]() { return !m_pPanel->isWindow(); }));
    EXPECT_EQ(m_pPanel->geometry(), QRect(1, window->height() - 31, window->width() - 2, 30));
}

TEST_F(AlarmBandTest, PanelMovesIntoATabAndBack)
{
    CMainWindow* window = ShownWindow();
    CBaseDragFrame* first = window->GetFirstContainer();
    emit m_pPanel->ShowAlarmToTab(15);
    EXPECT_EQ(Tabs(first), (QList<int>{1, 15}));
    EXPECT_EQ(CurrentTab(first), 15);
    EXPECT_EQ(m_pPanel->window(), window);
    EXPECT_TRUE(first->isAncestorOf(m_pPanel));

    // The container's "show as tab" request switches the panel to its tab form and hides the band.
    qKestrel::CCustomEvent show(CBaseDragFrame::kShowPageEvent);
    show.SetData(15, Qt::UserRole);
    QCoreApplication::sendEvent(first, &show);
    EXPECT_EQ(m_pPanel->m_nMaxsize, 1);
    EXPECT_TRUE(window->GetAlarmPlace()->isHidden());

    first->OnTabClosed(Tabs(first).indexOf(15));
    EXPECT_EQ(m_pPanel->m_nCloseTab, 1);
    EXPECT_EQ(m_pPanel->parentWidget(), window);
    EXPECT_FALSE(window->GetAlarmPlace()->isHidden());
    EXPECT_TRUE(m_pPanel->isVisible());
}

// The placeholder's own button takes it into a tab of the main window.
TEST_F(AlarmBandTest, PlaceholderButtonOpensTheTab)
{
    RegistryTest::RegisterAlarmPlaceholder();
    CMainWindow* window = ShownWindow();
    auto* panel = qobject_cast<CAlarmEventPlaceholder*>(window->GetAlarmPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Settle([panel]() { return panel->GetTabButton()->isVisible(); }));
    QTest::mouseClick(panel->GetTabButton(), Qt::LeftButton);
    CBaseDragFrame* first = window->GetFirstContainer();
    EXPECT_EQ(Tabs(first), (QList<int>{1, 15}));
    EXPECT_TRUE(window->GetAlarmPlace()->isHidden());
    EXPECT_TRUE(panel->IsTabForm());
    first->OnTabClosed(Tabs(first).indexOf(15));
    EXPECT_FALSE(panel->IsTabForm());
    EXPECT_TRUE(
        Settle([&]() { return panel->geometry() == QRect(1, window->height() - 31, window->width() - 2, 30); }));
}
}  // namespace
}  // namespace MainWindowTest

namespace MainWindowTest {
namespace {
// Opened as a page (the menus' way) the placeholder takes its tab form, and a repeated request
// while its tab is shown keeps it shown.
TEST_F(AlarmBandTest, PlaceholderOpenedAsAPageTakesTheTabForm)
{
    RegistryTest::RegisterAlarmPlaceholder();
    CMainWindow* window = ShownWindow();
    auto* panel = qobject_cast<CAlarmEventPlaceholder*>(window->GetAlarmPanel());
    ASSERT_NE(panel, nullptr);
    CBaseDragFrame* first = window->GetFirstContainer();
    first->OnShowPage(15);
    EXPECT_EQ(CurrentTab(first), 15);
    EXPECT_TRUE(panel->IsTabForm());
    EXPECT_TRUE(window->GetAlarmPlace()->isHidden());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->height(), CMainWindow::kAlarmPlaceHeight);

    qKestrel::CCustomEvent show(CBaseDragFrame::kShowPageEvent);
    show.SetData(15, Qt::UserRole);
    QCoreApplication::sendEvent(first, &show);
    EXPECT_EQ(CurrentTab(first), 15);
    EXPECT_TRUE(panel->isVisible());
}
}  // namespace
}  // namespace MainWindowTest
