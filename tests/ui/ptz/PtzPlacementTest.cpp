// The live view's shared panel opens above the page's state strip, whichever way it is opened, and
// goes with its page: hidden with it (another tab, the window minimised), back with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <functional>
#include <QtTest/QTest>

#include "ContainerTestSupport.h"
#include "MainViewContainer.h"
#include "MainViewMulit.h"
#include "PTZControlWnd.h"
#include "PreviewPlayWnd.h"

namespace {
// The panel is a top-level window of its own, not a child found inside the page, so the tests look
// it up among the application's top-level widgets and compare positions in screen coordinates.
class PtzPlacementTest : public ContainerTest::CContainerTest
{
protected:
    void SetUp() override
    {
        // The maker is static and so outlives a single test. It is set before the base set-up
        // runs, and TearDown puts back an empty one only after the container is gone.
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

    // Returns the first panel found, visible or not, and null if there is none. Callers wait for
    // visibility themselves.
    static CPTZControlWnd* ShownPanel()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            if (auto* panel = qobject_cast<CPTZControlWnd*>(top))
            {
                return panel;
            }
        }
        return nullptr;
    }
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
    // A top-level widget's geometry is in screen coordinates, so the strip's corner is mapped to
    // the screen before the two are compared.
    const QPoint stripTop = strip->mapToGlobal(QPoint(0, 0));
    const QRect frame = shown->geometry();
    EXPECT_EQ(frame.left(), stripTop.x() + 2);
    // QRect::bottom() is the last row inside the rectangle: a panel at y 100 with height 50 has
    // bottom 149, and adding 1 gives 150, where the strip must begin.
    EXPECT_EQ(frame.bottom() + 1, stripTop.y());
    // Inside the page, not at the screen's corner.
    EXPECT_TRUE(page->frameGeometry().adjusted(-1, -1, 1, 1).contains(frame.topLeft()))
        << frame.x() << "," << frame.y();
}

TEST_F(PtzPlacementTest, PanelHidesWithItsPageAndComesBackWhereItWas)
{
    m_container->OpenMainViewPage(2);
    CMainViewMulit* page = LivePage();
    ASSERT_NE(page, nullptr);
    page->resize(1024, 700);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    Start(0, m_core.Stream("IPC-Yard-PTZ", 1));
    Wnd(0)->ShowPTZ();
    CPTZControlWnd* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
    // At its fixed size every button lies wholly inside the panel, and the list's header is whole.
    for (QPushButton* button : panel->Form().m_pContentFrame->findChildren<QPushButton*>())
    {
        // Buttons may sit in nested frames, so their own position is not relative to the panel and
        // has to be mapped to it.
        const QRect inPanel(button->mapTo(panel, QPoint(0, 0)), button->size());
        EXPECT_TRUE(panel->rect().contains(inPanel)) << button->objectName().toStdString();
    }
    QHeaderView* header = panel->Form().m_pTreeViewPreset->header();
    EXPECT_GE(header->sectionSize(0), header->fontMetrics().horizontalAdvance(QStringLiteral("No.")) + 8);
    // The picture is written only when the variable names a folder; no check depends on it.
    const QByteArray folder = qgetenv("KESTREL_SCREENSHOT_DIR");
    if (!folder.isEmpty())
    {
        panel->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/ptz-panel.png"));
    }
    // Moves the panel off the place it opened at. Otherwise a panel placed afresh on each return
    // would pass the position check below just as well as one that keeps its position.
    panel->move(panel->pos() + QPoint(30, -20));
    const QPoint at = panel->pos();

    struct Step
    {
        const char* name;
        std::function<void()> away;
        std::function<void()> back;
    };
    // Both ways of leaving run on the same panel, one after the other, so the second also shows
    // that the first left it in working order.
    const Step steps[] = {
        {"another_tab", [&] { page->hide(); }, [&] { page->show(); }},
        {"minimised", [&] { page->showMinimized(); }, [&] { page->showNormal(); }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.away();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 5000));
        step.back();
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
        EXPECT_EQ(at, panel->pos());
    }

    // A closed panel stays closed when its page comes back.
    panel->ClosePtzWnd();
    ASSERT_FALSE(panel->isVisible());
    page->hide();
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    // Delivers events still queued from showing the page, so that a panel reopened by one of them
    // would be seen by the check that follows.
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
}
}  // namespace
