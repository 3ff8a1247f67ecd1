// The live view's shared panel opens above the page's state strip, whichever way it is opened.
#include <gtest/gtest.h>

#include <QFrame>
#include <QtTest/QTest>

#include "ContainerTestSupport.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "PTZControlWnd.h"
#include "PreviewPlayWnd.h"

namespace {
class PtzPlacementTest : public ContainerTest::CContainerTest
{
protected:
    void SetUp() override
    {
        CMainViewContainer::SetPtzPanelMaker(&MakePtzPanel);
        ContainerTest::CContainerTest::SetUp();
    }

    void TearDown() override
    {
        TearDownContainer();
        CMainViewContainer::SetPtzPanelMaker(CMainViewContainer::PtzPanelMaker());
        ContainerTest::CContainerTest::TearDown();
    }

    CMainViewMulit* LivePage() const { return Page(m_container->GetMainViewIndexByPlayWndID(0)); }
};

TEST_F(PtzPlacementTest, PanelOpensAboveTheStateStripOfItsPage)
{
    m_container->OpenMainViewPage(2);
    CMainViewMulit* page = LivePage();
    ASSERT_NE(page, nullptr);
    page->resize(1024, 700);
    page->move(40, 30);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    Start(0, m_core.Stream("IPC-Yard-PTZ", 1));

    CPreviewPlayWnd* wnd = Wnd(0);
    wnd->ShowPTZ();
    QWidget* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
    {
        if (qobject_cast<CPTZControlWnd*>(top) != nullptr)
        {
            shown = top;
        }
    }
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown->isVisible(); }, 5000));

    auto* strip = page->findChild<QFrame*>(QStringLiteral("m_pFramePlayState"));
    ASSERT_NE(strip, nullptr);
    const QPoint stripTop = strip->mapToGlobal(QPoint(0, 0));
    const QRect frame = shown->geometry();
    EXPECT_EQ(frame.left(), stripTop.x() + 2);
    EXPECT_EQ(frame.bottom() + 1, stripTop.y());
    // Inside the page, not at the screen's corner.
    EXPECT_TRUE(page->frameGeometry().adjusted(-1, -1, 1, 1).contains(frame.topLeft()))
        << frame.x() << "," << frame.y();
}
}  // namespace
