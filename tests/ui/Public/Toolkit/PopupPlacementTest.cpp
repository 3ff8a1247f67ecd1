/*
 * Checks the arithmetic that places pop-ups, dialogs and windows, using plain rectangles and no
 * widget. Tables of named rows probe the edges, and separate checks cover sizes that do not fit.
 * What fits must end up wholly inside the given area, and what is larger in both directions starts
 * at the area's top-left corner.
 */
#include <gtest/gtest.h>

#include "PopupPlacement.h"

namespace {
using qKestrel::PlacePopup;
using qKestrel::PopupAlign;
using qKestrel::PopupSide;

// A 1024 x 768 window; the pop-up is 200 x 100.
const QRect kArea(0, 0, 1024, 768);
const QSize kPopup(200, 100);

TEST(PopupPlacement, BesideTheButtonInsideTheArea)
{
    // The first row starts where the button ends, at 40 + 30 = 70. Centring lines up the middles,
    // 500 + 20 - 100 = 420, and is limited afterwards: 990 + 15 - 100 = 905 becomes 1024 - 200 =
    // 824. A side without room is swapped, as 730 + 100 passes 768.
    const struct
    {
        const char* name;
        QRect button;
        PopupSide side;
        PopupAlign align;
        QPoint expected;
    } cases[] = {
        {"below_left_aligned", QRect(100, 40, 20, 30), PopupSide::Below, PopupAlign::Left, QPoint(100, 70)},
        {"below_at_right_edge_moves_in", QRect(1000, 40, 20, 30), PopupSide::Below, PopupAlign::Left, QPoint(824, 70)},
        {"above_centred", QRect(500, 700, 40, 30), PopupSide::Above, PopupAlign::Centre, QPoint(420, 600)},
        {"above_centred_at_right_edge", QRect(990, 700, 30, 30), PopupSide::Above, PopupAlign::Centre,
         QPoint(824, 600)},
        {"above_centred_at_left_edge", QRect(0, 700, 30, 30), PopupSide::Above, PopupAlign::Centre, QPoint(0, 600)},
        {"below_without_room_goes_above", QRect(300, 700, 20, 30), PopupSide::Below, PopupAlign::Left,
         QPoint(300, 600)},
        {"above_without_room_goes_below", QRect(300, 10, 20, 30), PopupSide::Above, PopupAlign::Left, QPoint(300, 40)},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.name);
        const QPoint placed = PlacePopup(row.button, kPopup, kArea, row.side, row.align);
        EXPECT_EQ(placed, row.expected);
        // Can hold for these rows because the pop-up is smaller than the area.
        EXPECT_TRUE(kArea.contains(QRect(placed, kPopup)));
    }
}

TEST(PopupPlacement, LargerThanTheAreaKeepsItsStart)
{
    EXPECT_EQ(PlacePopup(QRect(500, 300, 20, 20), QSize(1200, 900), kArea, PopupSide::Below, PopupAlign::Left),
              QPoint(0, 0));
    // Room on neither side: it stays on the asked side, moved up into the area.
    EXPECT_EQ(PlacePopup(QRect(500, 300, 20, 20), QSize(100, 500), QRect(0, 0, 1024, 600), PopupSide::Below,
                         PopupAlign::Left),
              QPoint(500, 100));
}

TEST(PopupPlacement, DialogCentredOnItsWindow)
{
    const QRect screen(0, 0, 1600, 1000);
    // Half the spare size goes on each side: (1024 - 920) / 2 = 52 and (768 - 600) / 2 = 84.
    EXPECT_EQ(qKestrel::CentreOnWindow(QRect(0, 0, 1024, 768), QSize(920, 600), screen), QPoint(52, 84));
    EXPECT_EQ(qKestrel::CentreOnWindow(QRect(100, 50, 800, 600), QSize(400, 300), screen), QPoint(300, 200));
    // A window partly off the screen: the dialog stays on it.
    EXPECT_EQ(qKestrel::CentreOnWindow(QRect(1400, 800, 800, 600), QSize(400, 300), screen), QPoint(1200, 700));
}

// A window opened at the pointer (a torn-off tab's) stays on the screen.
TEST(PopupPlacement, WindowKeptInsideTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    // The furthest corner that still fits is (1280 - 1024, 1024 - 768) = (256, 256).
    const QSize window(1024, 768);
    const struct
    {
        const char* name;
        QPoint asked;
        QPoint placed;
    } rows[] = {
        {"fits", QPoint(100, 80), QPoint(100, 80)},
        {"past_the_right_edge", QPoint(500, 80), QPoint(256, 80)},
        {"past_the_bottom_right", QPoint(1279, 1023), QPoint(256, 256)},
        {"above_the_top_left", QPoint(-40, -10), QPoint(0, 0)},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(qKestrel::KeepInside(row.asked, window, screen), row.placed) << row.name;
    }
    // Larger than the screen: its top-left corner at the screen's.
    EXPECT_EQ(qKestrel::KeepInside(QPoint(300, 300), QSize(1400, 1100), screen), QPoint(0, 0));
}

TEST(PopupPlacement, AreaIsTheWindowOnItsScreen)
{
    // The window is cut to the screen: 1200 + 800 passes 1600, which leaves 400 columns. With no
    // overlap the whole screen is the area, not an empty rectangle.
    EXPECT_EQ(qKestrel::PopupArea(QRect(100, 100, 800, 600), QRect(0, 0, 1600, 1000)), QRect(100, 100, 800, 600));
    EXPECT_EQ(qKestrel::PopupArea(QRect(1200, 100, 800, 600), QRect(0, 0, 1600, 1000)), QRect(1200, 100, 400, 600));
    EXPECT_EQ(qKestrel::PopupArea(QRect(2000, 100, 800, 600), QRect(0, 0, 1600, 1000)), QRect(0, 0, 1600, 1000));
}
}  // namespace
