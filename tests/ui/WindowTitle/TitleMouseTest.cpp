// Dragging the window by its title, and minimising (button and double click) with the custom
// event 1105 sent to the window first.

#include <QScreen>
#include <QTest>

#include "PushButton.h"
#include "TitleTestSupport.h"

namespace TitleTest {
namespace {
using TitleMouseTest = TitleFixture;

// Each mouse position is relative to the title, and the title travels with the window, so an
// offset counts from where the previous move left it, not from the start of the drag.
TEST_F(TitleMouseTest, DragMovesTheWindowByThePointer)
{
    CWindowTitle* title = NewTitle(false);
    const QPoint start = m_pTarget->pos();
    const QPoint press(300, 15);
    QTest::mousePress(title, Qt::LeftButton, {}, press);
    QTest::mouseMove(title, press + QPoint(60, 30));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pTarget->pos() == start + QPoint(60, 30); }))
        << m_pTarget->pos().x() << "," << m_pTarget->pos().y();
    // The pointer is at the same place of the title again: the next move goes on from there.
    QTest::mouseMove(title, press + QPoint(-20, 5));
    // Offsets add up across the two moves: 60 - 20 = 40 to the right and 30 + 5 = 35 down from the
    // start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pTarget->pos() == start + QPoint(40, 35); }));
    QTest::mouseRelease(title, Qt::LeftButton, {}, press + QPoint(-20, 5));

    // After the release a move does nothing.
    const QPoint released = m_pTarget->pos();
    QTest::mouseMove(title, press + QPoint(100, 10));
    // Nothing can be waited for when no change is expected, so pending events run once before the
    // position is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pTarget->pos(), released);
}

TEST_F(TitleMouseTest, DragIsClampedToTheAvailableArea)
{
    CWindowTitle* title = NewTitle(false);
    const QPoint press(300, 15);
    QTest::mousePress(title, Qt::LeftButton, {}, press);
    // A pointer above the screen's top counts as on its top row.
    const QPoint global = title->mapToGlobal(press);
    // The offset cancels the press point's global height and goes 40 further, which puts the
    // pointer at global y = -40. Taken as row 0, it leaves the window's top at 0 - 15 = -15, since
    // the grip stays 15 below the top.
    QTest::mouseMove(title, press + QPoint(0, -global.y() - 40));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pTarget->pos().y() == -press.y(); })) << m_pTarget->pos().y();
    QTest::mouseRelease(title, Qt::LeftButton);
}

TEST_F(TitleMouseTest, FullScreenWindowIsNotDragged)
{
    CWindowTitle* title = NewTitle(false);
    m_pTarget->showFullScreen();
    // The switch to full screen may finish later, so the position is read only once the geometry
    // equals the whole screen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return m_pTarget->isFullScreen() && m_pTarget->geometry() == m_pTarget->screen()->geometry(); }));
    const QPoint before = m_pTarget->pos();
    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(300, 15));
    QTest::mouseMove(title, QPoint(400, 60));
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(400, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pTarget->pos(), before);
}

TEST_F(TitleMouseTest, MinimiseButtonSendsTheEventFirst)
{
    CWindowTitle* title = NewTitle(true);
    auto* minimize = title->findChild<CPushButton*>(QStringLiteral("m_pMinimizeBtn"));
    ASSERT_NE(minimize, nullptr);
    QTest::mouseClick(minimize, Qt::LeftButton);
    // The count is read without waiting, so the event has to be delivered within the click, while
    // the minimised state may follow later.
    EXPECT_EQ(m_pTarget->m_nEvents, 1);
    EXPECT_FALSE(m_pTarget->m_bMinimizedAtEvent) << "the window hears of it before it is minimised";
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pTarget->isMinimized(); }));
}

TEST_F(TitleMouseTest, DoubleClickOnTheTitleMinimises)
{
    CWindowTitle* title = NewTitle(false);
    QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(500, 15));
    EXPECT_EQ(m_pTarget->m_nEvents, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_pTarget->isMinimized(); }));
}

TEST_F(TitleMouseTest, CloseButtonClosesTheTarget)
{
    CWindowTitle* title = NewTitle(false);
    auto* close = title->findChild<CPushButton*>(QStringLiteral("m_pCloseBtn"));
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    // The target is read after it closed, so closing must hide the window and not destroy the
    // object the fixture holds.
    EXPECT_FALSE(m_pTarget->isVisible());
}
}  // namespace
}  // namespace TitleTest
