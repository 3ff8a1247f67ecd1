// The play window's surface rectangle by scale type.
#include <gtest/gtest.h>

#include "PlaySurfaceGeometry.h"

namespace {
TEST(PlaySurfaceGeometryTest, TheSurfacesKeepThePicturesRatioInsideTheBorder)
{
    // The expected values follow from a one-pixel border and truncated sizes. A 400x300 window
    // leaves 398x298 inside; for type 1 the height allows a width of 298 * 4 / 3 = 397, and for
    // type 2 the width allows a height of 398 * 9 / 16 = 223, centred at 1 + (298 - 223) / 2 = 38.
    const struct
    {
        const char* name;
        QSize window;
        int scaleType;
        QRect surface;
    } rows[] = {
        {"four_to_three_in_400x300", QSize(400, 300), 1, QRect(1, 1, 397, 298)},
        {"sixteen_to_nine_in_400x300", QSize(400, 300), 2, QRect(1, 38, 398, 223)},
        {"unset_fills_the_inner_area", QSize(400, 300), -1, QRect(1, 1, 398, 298)},
        {"other_values_fill_too", QSize(400, 300), 3, QRect(1, 1, 398, 298)},
        {"four_to_three_in_a_wide_window", QSize(802, 302), 1, QRect(201, 1, 400, 300)},
        {"sixteen_to_nine_in_a_wide_window", QSize(1922, 902), 2, QRect(161, 1, 1600, 900)},
        {"no_room_inside_the_border", QSize(2, 1), 1, QRect(1, 1, 0, 0)},
    };
    for (const auto& row : rows)
    {
        EXPECT_EQ(qKestrel::PlaySurfaceGeometry(row.window, row.scaleType), row.surface) << row.name;
    }
}
}  // namespace
