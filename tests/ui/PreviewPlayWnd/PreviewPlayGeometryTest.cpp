// Where a live play window puts its surfaces, its bottom bar and its speed label, and the bar's
// groups at the width the window gives it.
#include <gtest/gtest.h>

#include "PreviewPlayBottom.h"
#include "PreviewPlayGeometry.h"

namespace {
TEST(PreviewPlayGeometryTest, TheSurfacesFitTheScaleTypeInsideTheBorder)
{
    // The border takes one pixel on each side, so 400 x 300 leaves 398 x 298. On 802 x 302 the 4:3
    // view is 4 * 300 / 3 = 400 wide within 800 and starts at 1 + (800 - 400) / 2 = 201. On 162 x
    // 92, 16 * 90 / 9 = 160 is not less than 160, so the full-width rule applies and gives 90
    // rows.
    const struct
    {
        const char* name;
        int scaleType;
        QSize window;
        QRect view;
    } rows[] = {
        // 4 * 298 / 3 = 397 is less than 398: full height.
        {"4_3_on_400_300", 1, {400, 300}, {1, 1, 397, 298}},
        // 16 * 298 / 9 = 529 is not: full width, 9 * 398 / 16 = 223 high, centred.
        {"16_9_on_400_300", 2, {400, 300}, {1, 38, 398, 223}},
        {"fill_on_400_300", -1, {400, 300}, {1, 1, 398, 298}},
        {"fill_for_other_types", 3, {400, 300}, {1, 1, 398, 298}},
        {"4_3_on_a_wide_window", 1, {802, 302}, {201, 1, 400, 300}},
        {"16_9_exactly", 2, {162, 92}, {1, 1, 160, 90}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const SPreviewPlayGeometry geometry = PreviewPlayGeometry(row.scaleType, row.window);
        EXPECT_EQ(geometry.view, row.view);
    }
}

TEST(PreviewPlayGeometryTest, TheBarRunsAlongTheBottomAndTheSpeedLabelSitsTopRight)
{
    // The letterboxed view differs between these types, while bar and label hang on the window's
    // size: 271 + 27 = 298 and 354 + 44 = 398 for both.
    for (int scaleType : {1, 2, -1})
    {
        const SPreviewPlayGeometry geometry = PreviewPlayGeometry(scaleType, QSize(400, 300));
        EXPECT_EQ(geometry.bar, QRect(1, 271, 398, 27)) << scaleType;
        EXPECT_EQ(geometry.speedLabel, QRect(354, 1, 44, 28)) << scaleType;
    }
}

TEST(PreviewPlayGeometryTest, AtTheWindowsBarWidthEveryGroupFits)
{
    const SPreviewPlayGeometry geometry = PreviewPlayGeometry(1, QSize(400, 300));
    CPreviewPlayBottom bar;
    bar.setFixedSize(geometry.bar.size());
    for (const auto& state : {std::make_pair(CPreviewPlayBottom::StatePreview, false),
                              std::make_pair(CPreviewPlayBottom::StatePlayback, false),
                              std::make_pair(CPreviewPlayBottom::StatePlayback, true)})
    {
        bar.SetPlayState(state.first, state.second);
        EXPECT_EQ(bar.GetTurningIndex(bar.LeftCount(), bar.RightCount()), -1) << state.first << state.second;
        // isHidden() reports the button's own state. isVisible() would be false for it here
        // anyway, because the bar is not shown.
        EXPECT_TRUE(bar.Form().m_pBtnExtend->isHidden());
    }
}
}  // namespace
