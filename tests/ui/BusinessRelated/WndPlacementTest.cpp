#include <gtest/gtest.h>

#include <QWidget>

#include "UiHelper.h"
#include "WndPlacement.h"

namespace {
class WndPlacement : public testing::Test
{
protected:
    void SetUp() override
    {
        // A 1920-wide primary screen and a 1280-wide one right of it.
        qKestrel::SetScreenGeometrySource([] {
            return QList<qKestrel::ScreenGeometry>{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                                                   {QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1000)}};
        });
    }
    void TearDown() override { qKestrel::SetScreenGeometrySource({}); }
};

// Right of the anchor when the screen has room for the pop-up and 2 pixels, else left of it; always
// at the anchor's top and at the pop-up's own size.
TEST_F(WndPlacement, BesideTheAnchorAtBothScreenEdges)
{
    struct Row
    {
        const char* name;
        QRect anchor;
        int popupWidth;
        QPoint expected;
    };
    const Row rows[] = {
        {"right_edge_goes_left", QRect(1500, 300, 300, 200), 200, QPoint(1298, 300)},
        {"room_goes_right", QRect(1000, 300, 300, 200), 200, QPoint(1302, 300)},
        {"exactly_enough_room", QRect(1418, 10, 300, 200), 200, QPoint(1720, 10)},
        {"one_pixel_short", QRect(1419, 10, 300, 200), 200, QPoint(1217, 10)},
        {"left_edge_goes_right", QRect(0, 50, 300, 200), 200, QPoint(302, 50)},
        {"second_screen_room", QRect(2000, 40, 300, 200), 200, QPoint(2302, 40)},
        {"second_screen_right_edge", QRect(2800, 40, 300, 200), 200, QPoint(2598, 40)},
    };
    for (const Row& row : rows)
    {
        QWidget anchor;
        anchor.setGeometry(row.anchor);
        QWidget popup;
        popup.resize(row.popupWidth, 120);
        MoveWndAtSuitedPos(&anchor, &popup);
        EXPECT_EQ(popup.pos(), row.expected) << row.name;
        EXPECT_EQ(popup.size(), QSize(row.popupWidth, 120)) << row.name;
    }
}

TEST_F(WndPlacement, NullWidgetsMoveNothing)
{
    QWidget anchor;
    anchor.setGeometry(100, 100, 50, 50);
    MoveWndAtSuitedPos(&anchor, nullptr);
    QWidget popup;
    popup.move(7, 8);
    MoveWndAtSuitedPos(nullptr, &popup);
    EXPECT_EQ(popup.pos(), QPoint(7, 8));
}
}  // namespace
