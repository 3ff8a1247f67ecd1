// The rectangle a drag on a playback window's video surface marks, and the region a digital-zoom
// drag shows, as tables.
#include <gtest/gtest.h>

#include "PlaybackToolsRules.h"

using namespace KestrelPlayback;

namespace {
void ExpectRect(const CAreaRect& expected, const CAreaRect& got)
{
    EXPECT_DOUBLE_EQ(expected.left, got.left);
    EXPECT_DOUBLE_EQ(expected.top, got.top);
    EXPECT_DOUBLE_EQ(expected.right, got.right);
    EXPECT_DOUBLE_EQ(expected.bottom, got.bottom);
}

TEST(PlaybackToolsRules, ADragMarksFractionsAndHoldsOnlyThePointersCorner)
{
    const struct
    {
        const char* name;
        double pressX, pressY, x, y;
        int width, height;
        CAreaRect expected;
    } rows[] = {
        {"down and right", 110, 90, 330, 270, 440, 360, {0.25, 0.25, 0.75, 0.75}},
        {"up and left: kept as drawn", 330, 270, 110, 90, 440, 360, {0.75, 0.75, 0.25, 0.25}},
        {"out past the right and top edge", 220, 180, 500, -40, 440, 360, {0.5, 0.5, 1.0, 0.0}},
        {"a press outside is taken as it is", -44, 396, 220, 180, 440, 360, {-0.1, 1.1, 0.5, 0.5}},
        {"no surface", 10, 10, 20, 20, 0, 360, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ExpectRect(row.expected, DragRect(row.pressX, row.pressY, row.x, row.y, row.width, row.height));
    }
}

TEST(PlaybackToolsRules, AZoomDragInAnyDirectionZoomsIntoTheSameRegion)
{
    const CAreaRect quarter{0.25, 0.25, 0.75, 0.75};
    const struct
    {
        const char* name;
        CAreaRect drawn;
        CAreaRect expected;
    } rows[] = {
        {"down and right", quarter, quarter},
        {"up and left", {0.75, 0.75, 0.25, 0.25}, quarter},
        {"down and left", {0.75, 0.25, 0.25, 0.75}, quarter},
        {"up and right", {0.25, 0.75, 0.75, 0.25}, quarter},
        {"outside the surface", {-0.2, 1.3, 0.5, 0.5}, {0.0, 0.5, 0.5, 1.0}},
        {"a click without a drag: the whole picture", {}, {}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ExpectRect(row.expected, ZoomRegion(row.drawn));
    }
}
}  // namespace
