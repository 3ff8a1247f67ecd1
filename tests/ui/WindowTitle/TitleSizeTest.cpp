// Window sizes: the main title's size button toggles maximised and the last normal size, a
// secondary title's size button opens the menu of the three sizes, the owner's size requests, and
// a screen too small to maximise.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "BaseDragFrame.h"
#include "PushButton.h"
#include "TitleTestSupport.h"

namespace TitleTest {
namespace {
// The area a maximised target has to fill exactly. It leaves out the strip a desktop reserves, so
// it differs from the full screen.
const QRect kAvailable(0, 0, 1920, 1040);

using TitleSizeTest = TitleFixture;

// The numbers stand for the sizes: 513 is 1024 x 768, 514 is 1280 x 1024 and 515 is "Maximum
// Screen".
bool IsChecked(CWindowTitle* title, int number)
{
    return title->GetSizeAction(number)->isChecked();
}

TEST_F(TitleSizeTest, MainAndSecondaryTitlesDiffer)
{
    CWindowTitle* main = NewTitle(true);
    EXPECT_TRUE(main->IsMainTitle());
    EXPECT_EQ(main->GetTargetWnd(), m_pTarget.get());
    EXPECT_NE(main->GetMenuBar(), nullptr);
    EXPECT_EQ(main->GetSizeMenu(), nullptr);
    EXPECT_EQ(main->GetSizeButton()->menu(), nullptr);
    EXPECT_EQ(main->height(), CWindowTitle::kTitleHeight);
    // The last normal size is kept apart from the check marks: it is 513 from the start, although
    // no entry is marked yet.
    EXPECT_EQ(main->GetCurSizeAction(), 513);
    for (int number : {513, 514, 515})
    {
        EXPECT_FALSE(IsChecked(main, number)) << "no size is marked at start";
    }
    // The first target goes before the second title is made, so main must not be used from here
    // on.
    m_pTarget.reset();

    CWindowTitle* secondary = NewTitle(false);
    EXPECT_FALSE(secondary->IsMainTitle());
    EXPECT_EQ(secondary->GetMenuBar(), nullptr);
    // The search covers all descendants, so a menu bar that exists but is not returned by the
    // getter would be found too.
    EXPECT_EQ(secondary->findChild<QMenuBar*>(), nullptr);
    ASSERT_NE(secondary->GetSizeMenu(), nullptr);
    EXPECT_EQ(secondary->GetSizeButton()->menu(), secondary->GetSizeMenu());
    const QList<QAction*> sizes = secondary->GetSizeMenu()->actions();
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_EQ(sizes[0]->text(), QStringLiteral("1024*768"));
    EXPECT_EQ(sizes[1]->text(), QStringLiteral("1280*1024"));
    EXPECT_EQ(sizes[2]->text(), QStringLiteral("Maximum Screen"));
    for (QAction* action : sizes)
    {
        EXPECT_TRUE(action->isCheckable());
    }
}

struct RestoreCase
{
    const char* name;
    int lastNormal;  // 513 or 514
    QSize restored;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of RestoreCase.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const RestoreCase& row, std::ostream* out)
{
    *out << row.name;
}

class MaximiseRestoreTest : public TitleFixture, public testing::WithParamInterface<RestoreCase>
{
};

TEST_P(MaximiseRestoreTest, SizeButtonMaximisesThenRestoresTheLastNormalSize)
{
    const RestoreCase row = GetParam();
    CWindowTitle* title = NewTitle(true);
    CPushButton* button = title->GetSizeButton();
    // The 513 row needs no call, because a new title already has 513 as its last normal size.
    if (row.lastNormal == 514)
    {
        title->ChangSizeTo1280();
    }
    // Read after the size change, so that any move the change makes is part of the position to be
    // restored.
    const QPoint normalPos = m_pTarget->pos();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m_pTarget->geometry(), kAvailable);
    EXPECT_TRUE(IsChecked(title, 515));
    // Two states differ here: the mark is on 515, while the remembered size stays 513 or 514. The
    // second click goes back to the remembered one.
    EXPECT_EQ(title->GetCurSizeAction(), row.lastNormal) << "maximising keeps the last normal size";
    EXPECT_TRUE(button->property("windowMaximized").toBool());

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m_pTarget->size(), row.restored);
    EXPECT_EQ(m_pTarget->pos(), normalPos);
    EXPECT_TRUE(IsChecked(title, row.lastNormal));
    EXPECT_FALSE(button->property("windowMaximized").toBool());

    // And once more: the toggle goes on.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m_pTarget->geometry(), kAvailable);
}

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, MaximiseRestoreTest,
                         testing::Values(RestoreCase{"last_1024", 513, QSize(1024, 768)},
                                         RestoreCase{"last_1280", 514, QSize(1280, 1024)}),
                         [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST_F(TitleSizeTest, SecondarySizeButtonOpensTheSizeMenu)
{
    CWindowTitle* title = NewTitle(false);
    QMenu* shown = nullptr;
    QTimer poll;
    poll.setInterval(10);
    // The click on the size button may not return while its menu is open, so a timer started
    // beforehand picks the entry from inside the menu's event loop. Until the menu is visible, it
    // simply tries again 10 ms later.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr || !popup->isVisible())
        {
            return;
        }
        // Stopped before the click, so that events handled during the click cannot enter this
        // handler a second time.
        poll.stop();
        shown = popup;
        QAction* item = title->GetSizeAction(514);
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
    });
    poll.start();
    QTest::mouseClick(title->GetSizeButton(), Qt::LeftButton);
    // Both parts are needed: a menu that was never seen and one that is still open must each keep
    // the wait going.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown != nullptr && !shown->isVisible(); }));
    EXPECT_EQ(shown, title->GetSizeMenu());
    EXPECT_EQ(m_pTarget->size(), QSize(1280, 1024));
    EXPECT_TRUE(IsChecked(title, 514));
    EXPECT_EQ(title->GetCurSizeAction(), 514);
}

TEST_F(TitleSizeTest, OwnerSizeRequests)
{
    CWindowTitle* title = NewTitle(false);

    title->OnShowSize(1280, 1024);
    EXPECT_EQ(m_pTarget->size(), QSize(1280, 1024));
    EXPECT_TRUE(IsChecked(title, 514));
    EXPECT_EQ(title->GetCurSizeAction(), 514);

    // Another size is applied as it stands and marks "Maximum Screen", the last normal size kept.
    title->OnShowSize(1600, 900);
    EXPECT_EQ(m_pTarget->size(), QSize(1600, 900));
    EXPECT_TRUE(IsChecked(title, 515));
    EXPECT_EQ(title->GetCurSizeAction(), 514);

    // -1 x -1 is a request to maximise, not a size.
    title->OnShowSize(-1, -1);
    EXPECT_EQ(m_pTarget->geometry(), kAvailable);

    // A size that matches an entry replaces the remembered one: 514 lasted through 1600 x 900 and
    // the maximising, and becomes 513 only here.
    title->OnShowSize(1024, 768);
    EXPECT_EQ(m_pTarget->size(), QSize(1024, 768));
    EXPECT_TRUE(IsChecked(title, 513));
    EXPECT_EQ(title->GetCurSizeAction(), 513);
}

TEST_F(TitleSizeTest, ContainerSizeSignalReachesTheTitle)
{
    // Set before the container is built, because its title is already there, as main or secondary,
    // when the constructor returns.
    m_store.m_nWindows = 1;  // a secondary container window
    auto* container = new CBaseDragFrame(nullptr);
    auto* title = qobject_cast<CWindowTitle*>(container->GetWindowTitle());
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->IsMainTitle());
    EXPECT_EQ(title->GetTargetWnd(), container);
    container->ShowSize(1280, 1024);
    EXPECT_EQ(container->size(), QSize(1280, 1024));
    // The container has no parent that would delete it.
    delete container;
}

TEST_F(TitleSizeTest, SmallScreenRefusesMaximiseButAppliesFixedSizes)
{
    // The available height of 690 is less than even the 768 of the smallest size. The screen is
    // set before the title is made.
    SetScreen(QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 690));
    CWindowTitle* title = NewTitle(true);
    const QRect before = m_pTarget->geometry();

    // Maximising is tried in three ways, by direct call, by the size button and by the owner's -1
    // request, and each must leave the geometry as it was.
    title->ChangSizeToFull();
    EXPECT_EQ(m_pTarget->geometry(), before);
    EXPECT_FALSE(IsChecked(title, 515));
    QTest::mouseClick(title->GetSizeButton(), Qt::LeftButton);
    EXPECT_EQ(m_pTarget->geometry(), before);
    title->OnShowSize(-1, -1);
    EXPECT_EQ(m_pTarget->geometry(), before);

    title->ChangSizeTo1280();
    // Fixed sizes are not held to the screen: 1024 is applied although only 690 rows are
    // available.
    EXPECT_EQ(m_pTarget->size(), QSize(1280, 1024));
    EXPECT_TRUE(IsChecked(title, 514));
}
}  // namespace
}  // namespace TitleTest
