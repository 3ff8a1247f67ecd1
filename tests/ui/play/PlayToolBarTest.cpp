// The play tool bar: which buttons fit into the row and which go to the extension window, the
// registry that keeps one bar visible, the extension window's leave rule, the jumping slider.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

#include "PlaySlider.h"
#include "PlayToolBarMgr.h"
#include "PlayWndBottom.h"

namespace {
// A bar with buttons of the given widths ("L0".., "R0".. by object name).
struct CBarFixture
{
    CBarFixture(int width, const std::vector<int>& leftWidths, const std::vector<int>& rightWidths)
    {
        // The width is set before the buttons are added, because the layout measures the groups
        // against it; the bar need not be shown for that.
        bar.resize(width, 28);
        for (size_t i = 0; i < leftWidths.size(); ++i)
        {
            left << Button("L" + std::to_string(i), leftWidths[i]);
        }
        for (size_t i = 0; i < rightWidths.size(); ++i)
        {
            right << Button("R" + std::to_string(i), rightWidths[i]);
        }
        bar.AddButtons(left, right);
    }

    QToolButton* Button(const std::string& name, int width)
    {
        // The bar is given as the parent, so the fixture never deletes a button itself.
        auto* button = new QToolButton(&bar);
        button->setObjectName(QString::fromStdString(name));
        // A fixed size keeps the style's own size hint out of the sums, so the widths in the test
        // tables are exact.
        button->setFixedSize(width, 24);
        return button;
    }

    // The row's widgets in order: "|" for the stretch, "X" for the extend button; hidden widgets of
    // earlier passes are left out.
    static std::string Order(QLayout* layout, QSpacerItem* spacer, QWidget* extend)
    {
        std::string order;
        for (int i = 0; i < layout->count(); ++i)
        {
            QLayoutItem* item = layout->itemAt(i);
            std::string name;
            // The spacer is tested first because its widget() is null, which would otherwise match
            // the null extend that Top and Bottom pass.
            if (item == spacer)
            {
                name = "|";
            }
            else if (item->widget() == extend)
            {
                // A hidden extend button stays in the layout; its empty name leaves no trace in
                // the result, not even a separator.
                name = extend->isHidden() ? "" : "X";
            }
            else if (item->widget() != nullptr && !item->widget()->isHidden())
            {
                // isHidden is asked rather than isVisible, which is false for the children of a
                // bar that has not been shown, as in the table test.
                name = item->widget()->objectName().toStdString();
            }
            if (!name.empty())
            {
                order += (order.empty() ? "" : " ") + name;
            }
        }
        return order;
    }

    std::string Row()
    {
        return Order(bar.Form().hlayoutToolBtns, bar.Form().horizontalSpacer, bar.Form().m_pBtnExtend);
    }
    std::string Top() { return Order(bar.Form().hlayoutExtendTop, bar.Form().horizontalSpacer_2, nullptr); }
    std::string Bottom() { return Order(bar.Form().hlayoutExtendBottom, bar.Form().horizontalSpacer_3, nullptr); }

    CPlayWndBottom bar;
    QList<QAbstractButton*> left;
    QList<QAbstractButton*> right;
};

// The left group is placed first and the right one gets the remaining room. When the left group
// overflows, the whole right group goes to the top row of the extension window and the rest of the
// left group to the bottom row. The limits differ: a right group as wide as its room still fits
// (80 - 20 - 30 = 30), while a left group as wide as its room overflows (80 - 20 = 60).
TEST(PlayToolBarTest, ButtonsThatDoNotFitGoToTheExtensionWindow)
{
    const struct
    {
        const char* name;
        // The expected rows come out with 20 pixels of this width not available to the buttons. At
        // 160 the left group takes 60 and 80 remain, so R0 and R1 fit with 20 over for the extend
        // button. At 150 only 70 remain; the 10 left after two buttons are too few for it, and R1
        // has to go as well.
        int width;
        std::vector<int> left;
        std::vector<int> right;
        // The first button that overflows: its index in the left group, 100 plus its index in the
        // right group, or -1 when nothing overflows. So 1 is L1 and 102 is R2.
        int turning;
        std::string row;
        std::string top;
        std::string bottom;  // "-" when the bottom row is hidden; the rows end in their stretch
        // The width is 31 per button of the longer row plus 18, which gives 49 for one and 80 for
        // two, and it stops at 300 where eleven buttons would need 359. The height is 31 for the
        // top row alone and 57 with the bottom row.
        QSize extension;     // unchecked when empty
    } rows[] = {
        {"empty_groups", 200, {}, {}, -1, "|", "", "", QSize()},
        {"everything_fits", 200, {30, 30}, {30}, -1, "L0 L1 | R0", "", "", QSize()},
        {"right_equal_to_the_room_fits", 80, {30}, {30}, -1, "L0 | R0", "", "", QSize()},
        {"right_overflows", 160, {30, 30}, {30, 30, 30}, 102, "L0 L1 | R0 R1 X", "R2 |", "-", QSize(49, 31)},
        {"right_overflows_without_room_for_the_extend_button",
         150,
         {30, 30},
         {30, 30, 30},
         101,
         "L0 L1 | R0 X",
         "R1 R2 |",
         "-",
         QSize(80, 31)},
        {"left_equal_to_the_room_overflows", 80, {30, 30}, {}, 1, "| L0 X", "|", "L1 |", QSize(49, 57)},
        {"left_overflows", 100, {30, 30, 30}, {30}, 2, "| L0 L1 X", "R0 |", "L2 |", QSize(49, 57)},
        {"left_overflows_without_room_for_the_extend_button",
         88,
         {30, 30, 30},
         {30},
         1,
         "| L0 X",
         "R0 |",
         "L1 L2 |",
         QSize(80, 57)},
        {"the_first_left_button_does_not_fit", 40, {30, 30}, {30, 30}, 0, "| X", "R0 R1 |", "L0 L1 |", QSize(80, 57)},
        {"never_wider_than_300",
         40,
         {30},
         std::vector<int>(11, 30),
         0,
         "| X",
         "R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10 |",
         "L0 |",
         QSize(300, 57)},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CBarFixture fixture(row.width, row.left, row.right);
        fixture.bar.LayoutAll();
        EXPECT_EQ(fixture.bar.minimumHeight(), 28);
        EXPECT_EQ(fixture.Row(), row.row);
        const bool overflow = row.turning >= 0;
        EXPECT_EQ(!fixture.bar.Form().m_pBtnExtend->isHidden(), overflow);
        // Without an overflow the extension rows and size are not compared, so the empty strings
        // in those table rows claim nothing about them.
        if (overflow)
        {
            EXPECT_EQ(fixture.Top(), row.top);
            if (row.bottom == "-")
            {
                EXPECT_TRUE(fixture.bar.Form().m_pFrameExtendBottom->isHidden());
            }
            else
            {
                EXPECT_FALSE(fixture.bar.Form().m_pFrameExtendBottom->isHidden());
                EXPECT_EQ(fixture.Bottom(), row.bottom);
            }
            EXPECT_EQ(fixture.bar.ExtendWnd()->size(), row.extension);
        }
        // Asked again on the same bar, the answer is the same.
        EXPECT_EQ(fixture.bar.GetTurningIndex(fixture.bar.LeftCount(), fixture.bar.RightCount()), row.turning);
    }
}

TEST(PlayToolBarTest, ATwelfthButtonIsIgnoredAndReplacingTheGroupsHidesTheOldOnes)
{
    // The 22 accepted buttons take 440 of the 600 pixels, so L11 and R11 are missing because of
    // the limit of eleven per group and not for lack of room.
    CBarFixture fixture(600, std::vector<int>(12, 20), std::vector<int>(12, 20));
    EXPECT_EQ(fixture.bar.LeftCount(), 11);
    EXPECT_EQ(fixture.bar.RightCount(), 11);
    fixture.bar.LayoutAll();
    EXPECT_EQ(fixture.Row(), "L0 L1 L2 L3 L4 L5 L6 L7 L8 L9 L10 | R0 R1 R2 R3 R4 R5 R6 R7 R8 R9 R10");

    QList<QAbstractButton*> left{fixture.left[0]};
    // This list holds plain widgets where the fixture passes buttons; AddButtons takes both kinds.
    // Being empty, it clears the right group.
    QList<QWidget*> right;
    fixture.bar.AddButtons(left, right);
    EXPECT_EQ(fixture.bar.LeftCount(), 1);
    EXPECT_EQ(fixture.bar.RightCount(), 0);
    // L0 is in the old and in the new group, so hiding the old buttons must not leave it hidden.
    EXPECT_FALSE(fixture.left[0]->isHidden());
    EXPECT_TRUE(fixture.left[1]->isHidden());
    EXPECT_TRUE(fixture.right[0]->isHidden());
    fixture.bar.LayoutAll();
    EXPECT_EQ(fixture.Row(), "L0 |");
}

TEST(PlayToolBarTest, AWidthChangeLaysTheBarOutAgain)
{
    // The owners give their bar a fixed size.
    CBarFixture fixture(200, {30, 30}, {30, 30, 30});
    fixture.bar.setFixedSize(200, 28);
    fixture.bar.show();
    // LayoutAll is not called here, since the layout has to follow from the resize. The wait runs
    // the event loop until the row is right. Of the 200 pixels, 200 - 20 - 60 = 120 remain for the
    // 90 of the right group.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.Row() == "L0 L1 | R0 R1 R2"; }, 5000)) << fixture.Row();
    fixture.bar.setFixedSize(150, 28);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.Row() == "L0 L1 | R0 X"; }, 5000)) << fixture.Row();
    EXPECT_EQ(fixture.Top(), "R1 R2 |");
    // Growing again has to bring R1 and R2 back from the extension window and hide the extend
    // button.
    fixture.bar.setFixedSize(300, 28);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fixture.Row() == "L0 L1 | R0 R1 R2"; }, 5000)) << fixture.Row();
}

TEST(PlayToolBarTest, ShowingABarHidesEveryOtherOne)
{
    // Held by pointer so that it can be destroyed below while the second bar and the registry live
    // on.
    auto first = std::make_unique<CPlayWndBottom>();
    CPlayWndBottom second;
    CPlayToolBarMgr& bars = CPlayToolBarMgr::s_instance;
    // The bar is registered by its own construction; the test has made no call for it yet.
    EXPECT_EQ(bars.ToolBars().count(first.get()), 1);
    bars.AddPlayToolBar(first.get());
    EXPECT_EQ(bars.ToolBars().count(first.get()), 1) << "a second registration has no effect";

    first->show();
    EXPECT_TRUE(first->isVisible());
    // A plain show() is enough to hide the other bar, without a call to ShowToolBar.
    second.show();
    EXPECT_TRUE(second.isVisible());
    EXPECT_FALSE(first->isVisible());
    bars.ShowToolBar(first.get());
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second.isVisible());

    // A bar that is not registered is not shown by the registry.
    QWidget stranger;
    bars.ShowToolBar(&stranger);
    EXPECT_FALSE(stranger.isVisible());
    EXPECT_FALSE(first->isVisible()) << "the others are hidden all the same";

    // The address serves only as a key for the lookup once the bar is gone and is not
    // dereferenced.
    CPlayWndBottom* gone = first.get();
    first.reset();
    EXPECT_EQ(bars.ToolBars().count(gone), 0);
}

TEST(PlayToolBarTest, TheExtensionWindowOpensOnTheScreenAndLeavingItElsewhereHidesTheBar)
{
    // This is the 150-pixel case of the table, so R1 and R2 are in the extension window and it has
    // something to show.
    CBarFixture fixture(150, {30, 30}, {30, 30, 30});
    fixture.bar.move(100, 100);
    fixture.bar.show();
    fixture.bar.LayoutAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.bar));
    QFrame* extension = fixture.bar.ExtendWnd();
    fixture.bar.ShowExtendWnd();
    EXPECT_TRUE(extension->isVisible());
    const QRect screen = fixture.bar.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(extension->geometry())) << "on the screen";

    // Leaving toward the bar keeps it.
    QCursor::setPos(fixture.bar.mapToGlobal(QPoint(5, 5)));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(extension, &leave);
    EXPECT_FALSE(extension->isVisible());
    EXPECT_TRUE(fixture.bar.isVisible());

    // Leaving elsewhere hides both.
    fixture.bar.ShowExtendWnd();
    // The bar is 28 pixels high, so y 200 is well below it.
    QCursor::setPos(fixture.bar.mapToGlobal(QPoint(5, 200)));
    QApplication::sendEvent(extension, &leave);
    EXPECT_FALSE(extension->isVisible());
    EXPECT_FALSE(fixture.bar.isVisible());

    // Losing the focus closes the extension window.
    fixture.bar.show();
    fixture.bar.ShowExtendWnd();
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(extension, &focusOut);
    EXPECT_FALSE(extension->isVisible());
}

TEST(PlayToolBarTest, TheSliderJumpsToThePressAndReportsTheValueUnderTheMouse)
{
    CPlaySlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setFixedSize(200, 20);
    slider.show();
    QSignalSpy pressed(&slider, &CPlaySlider::SliderMousePress);
    QSignalSpy released(&slider, &CPlaySlider::SliderMouseRelease);
    // The value is the minimum plus x * range / width, here 50 * 100 / 200 = 25.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 25);
    EXPECT_EQ(slider.value(), 25);
    // 199 * 100 / 200 is 99.5 and is cut to 99, so a release on the last column does not report
    // the maximum.
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(199, 10));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 99) << "truncated";
    EXPECT_EQ(slider.value(), 25) << "the release moves nothing";

    // ValueAt divides by the full width, so the maximum belongs to x 200, one past the last
    // column. With a minimum of 10, x 199 gives 10 + 199 * 10 / 200 = 19.95, cut to 19.
    const struct
    {
        int minimum;
        int maximum;
        int x;
        int value;
    } rows[] = {{0, 100, 0, 0}, {0, 100, 200, 100}, {-50, 50, 100, 0}, {10, 20, 199, 19}};
    for (const auto& row : rows)
    {
        slider.setRange(row.minimum, row.maximum);
        EXPECT_EQ(slider.ValueAt(row.x), row.value) << row.minimum << ".." << row.maximum << " at " << row.x;
    }
}
}  // namespace
