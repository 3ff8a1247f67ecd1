// The drawing rules as tables: the set-up of each page and box state, the pane's mode, the halving
// and doubling of areas and points, the slider values, the motion cells and the text frames.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "StreamConfigDrawingRules.h"
#include "StreamConfigRules.h"

using namespace KestrelStreamConfig;

namespace {
struct SetupCase
{
    const char* name;
    int page;
    bool ticked;
    int drawModeData;
    DrawControls controls;  // drawMode, sensitivity, whole, delete, delete all
    bool editEnabled;
    bool hasRange;
    SliderRange range;
    bool forceTextMode;
    bool keepPrivacy;
    DrawData data;
    PaneMode mode;
};

void PrintTo(const SetupCase& row, std::ostream* out)
{
    *out << row.name;
}

class DrawingSetupRulesTest : public ::testing::TestWithParam<SetupCase>
{
};

TEST_P(DrawingSetupRulesTest, PageAndBoxGiveControlsRangeDataAndMode)
{
    const SetupCase& row = GetParam();
    const DrawSetup setup = DrawSetupOf(row.page, row.ticked, row.drawModeData);
    EXPECT_EQ(setup.controls, row.controls);
    EXPECT_EQ(setup.editEnabled, row.editEnabled);
    EXPECT_EQ(setup.hasRange, row.hasRange);
    if (row.hasRange)
    {
        EXPECT_EQ(setup.range, row.range);
    }
    EXPECT_EQ(setup.forceTextMode, row.forceTextMode);
    EXPECT_EQ(setup.keepPrivacy, row.keepPrivacy);
    EXPECT_EQ(setup.data, row.data);
    // Unticked Display goes to the text frames whatever the combo showed.
    const int dataAfter = setup.forceTextMode ? kDrawTextData : row.drawModeData;
    EXPECT_EQ(PaneModeOfPage(row.page, dataAfter), row.mode);
}

constexpr DrawControls kNone{};
const SliderRange kNoRange{};

INSTANTIATE_TEST_SUITE_P(Pages, DrawingSetupRulesTest,
                         ::testing::Values(SetupCase{"display_privacy",
                                                     PageDisplay,
                                                     true,
                                                     0,
                                                     {true, false, false, true, true},
                                                     true,
                                                     false,
                                                     kNoRange,
                                                     false,
                                                     true,
                                                     DrawData::PrivacyAndText,
                                                     PaneMode::Privacy},
                                           SetupCase{"display_text",
                                                     PageDisplay,
                                                     true,
                                                     1,
                                                     {true, false, false, false, false},
                                                     true,
                                                     false,
                                                     kNoRange,
                                                     false,
                                                     true,
                                                     DrawData::PrivacyAndText,
                                                     PaneMode::Osd},
                                           SetupCase{"display_unticked", PageDisplay, false, 0, kNone, true, false,
                                                     kNoRange, true, false, DrawData::PrivacyAndText, PaneMode::Osd},
                                           SetupCase{"motion_ticked",
                                                     PageMotion,
                                                     true,
                                                     0,
                                                     {false, true, true, false, true},
                                                     true,
                                                     true,
                                                     {-1, 5},
                                                     false,
                                                     true,
                                                     DrawData::MotionCells,
                                                     PaneMode::Motion},
                                           SetupCase{"motion_unticked",
                                                     PageMotion,
                                                     false,
                                                     1,
                                                     kNone,
                                                     false,
                                                     true,
                                                     {-1, 5},
                                                     false,
                                                     true,
                                                     DrawData::MotionCells,
                                                     PaneMode::Motion},
                                           SetupCase{"tampering_ticked",
                                                     PageTampering,
                                                     true,
                                                     0,
                                                     {false, true, true, true, false},
                                                     true,
                                                     true,
                                                     {1, 3},
                                                     false,
                                                     true,
                                                     DrawData::TamperArea,
                                                     PaneMode::Tamper},
                                           SetupCase{"tampering_unticked",
                                                     PageTampering,
                                                     false,
                                                     0,
                                                     kNone,
                                                     false,
                                                     true,
                                                     {1, 3},
                                                     false,
                                                     true,
                                                     DrawData::TamperArea,
                                                     PaneMode::Tamper},
                                           SetupCase{"picture", PagePicture, true, 0, kNone, true, false, kNoRange,
                                                     false, true, DrawData::None, PaneMode::None},
                                           SetupCase{"video_loss", PageVideoLoss, true, 1, kNone, true, false, kNoRange,
                                                     false, true, DrawData::None, PaneMode::None},
                                           SetupCase{"connection", PageConnection, false, 0, kNone, true, false,
                                                     kNoRange, false, true, DrawData::None, PaneMode::None}),
                         [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

QRect Coords(int left, int top, int right, int bottom)
{
    QRect rect;
    rect.setCoords(left, top, right, bottom);
    return rect;
}

TEST(DrawingRulesTest, AreasAndPointsHalveOnTheWayInAndDoubleOnTheWayOut)
{
    struct AreaCase
    {
        DeviceArea device;
        QRect pane;
        DeviceArea back;  // the pane rectangle saved again
    };
    const AreaCase cases[] = {
        {{704, 576, 0, 0}, Coords(352, 288, 352, 288), {704, 576, 0, 0}},
        {{0, 0, 704, 576}, Coords(0, 0, 352, 288), {0, 0, 704, 576}},
        {{0, 0, 704, 480}, Coords(0, 0, 352, 240), {0, 0, 704, 480}},
        // Odd values: each end is halved on its own.
        {{101, 57, 100, 10}, Coords(50, 28, 100, 33), {100, 56, 100, 10}},
        {{0, 0, 0, 0}, Coords(0, 0, 0, 0), {0, 0, 0, 0}},
    };
    for (const AreaCase& c : cases)
    {
        const QRect pane = PaneRectOfDeviceArea(c.device);
        EXPECT_EQ(pane, c.pane) << c.device.x << "," << c.device.y;
        EXPECT_EQ(DeviceAreaOfPaneRect(pane), c.back) << c.device.x << "," << c.device.y;
    }
    // A slot the mouse left reversed never wraps into a huge device size.
    EXPECT_EQ(DeviceAreaOfPaneRect(Coords(100, 50, 40, 20)), (DeviceArea{200, 100, 0, 0}));

    EXPECT_EQ(PanePointOfDevicePoint({101, 57}), QPoint(50, 28));
    EXPECT_EQ(DevicePointOfPanePoint(QPoint(50, 28)), (DevicePoint{100, 56}));
    EXPECT_EQ(DevicePointOfPanePoint(QPoint(30, 40)), (DevicePoint{60, 80}));
    EXPECT_EQ(DevicePointOfPanePoint(QPoint(-3, 40)), (DevicePoint{0, 80}));
    EXPECT_EQ(EmptyPaneRect(), Coords(0, 0, 0, 0));
    EXPECT_EQ(WholePaneRect(352, 240), Coords(0, 0, 352, 240));
}

TEST(DrawingRulesTest, BlocksKeepTheirAreasInTheirOwnFields)
{
    alignas(8) _tagPrivacyParameters privacy{};
    privacy.dwEnableHide = 1;
    SetPrivacyArea(privacy, 3, {8, 16, 32, 64});
    SetPrivacyArea(privacy, 4, {1, 1, 1, 1});  // no fifth mask: ignored
    EXPECT_EQ(privacy.struShelter[3][0], 8);
    EXPECT_EQ(privacy.struShelter[3][3], 64);
    EXPECT_EQ(PrivacyArea(privacy, 3), (DeviceArea{8, 16, 32, 64}));
    EXPECT_EQ(PrivacyArea(privacy, 0), DeviceArea{});
    EXPECT_EQ(PrivacyArea(privacy, -1), DeviceArea{});
    EXPECT_EQ(privacy.dwEnableHide, 1);

    alignas(8) NET_KX_HIDEALARM_V30 cover{};
    cover.dwEnableHideAlarm = 2;
    SetTamperArea(cover, {10, 20, 30, 40});
    EXPECT_EQ(cover.wHideAlarmAreaTopLeftX, 10);
    EXPECT_EQ(cover.wHideAlarmAreaHeight, 40);
    EXPECT_EQ(TamperArea(cover), (DeviceArea{10, 20, 30, 40}));
    EXPECT_EQ(cover.dwEnableHideAlarm, 2u);
}

TEST(DrawingRulesTest, SliderShowsOffAsMinusOneAndAnUnsetTamperingAsOne)
{
    const struct
    {
        uint32_t raw;
        int motion;
        int tamper;
    } cases[] = {{255, -1, 255}, {0, 0, 1}, {3, 3, 3}, {5, 5, 5}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(MotionSliderValue(static_cast<uint8_t>(c.raw)), c.motion) << c.raw;
        EXPECT_EQ(TamperSliderValue(c.raw), c.tamper) << c.raw;
    }
    EXPECT_TRUE(DrawsMotionCells(PageMotion));
    EXPECT_FALSE(DrawsMotionCells(PageTampering));
    EXPECT_FALSE(DrawsMotionCells(PageDisplay));
}

TEST(DrawingRulesTest, MotionCellsComeFromRowsOf96Bytes)
{
    alignas(8) NET_KX_MOTION_V30 motion{};
    motion.byMotionScope[0][0] = 1;
    motion.byMotionScope[0][21] = 1;
    motion.byMotionScope[0][22] = 1;  // past the grid's columns
    motion.byMotionScope[14][3] = 1;
    motion.byMotionScope[17][21] = 1;  // a PAL row only
    motion.byMotionScope[1][5] = 2;    // only 1 marks a cell
    const struct
    {
        const char* name;
        int rows;
        std::vector<int> marked;
    } cases[] = {{"ntsc", 15, {0, 21, 14 * 22 + 3}}, {"pal", 18, {0, 21, 14 * 22 + 3, 17 * 22 + 21}}};
    for (const auto& c : cases)
    {
        const QVector<bool> cells = MotionCellsOf(motion, c.rows, 22);
        ASSERT_EQ(cells.size(), c.rows * 22) << c.name;
        std::vector<int> marked;
        for (int i = 0; i < cells.size(); ++i)
        {
            if (cells[i])
            {
                marked.push_back(i);
            }
        }
        EXPECT_EQ(marked, c.marked) << c.name;
    }
    EXPECT_EQ(MotionCellsOf(motion, 99, 200).size(), 64 * 96);
    EXPECT_TRUE(MotionCellsOf(motion, -1, 22).isEmpty());
}

TEST(DrawingRulesTest, TextFramesTakeOnlyShownTextsAtHalfTheirPositions)
{
    alignas(8) _tagOSDParameters osd{};
    alignas(8) NET_KX_SHOWSTRING_V30 strings{};
    osd.dwShowChanName = 1;
    osd.wShowNameTopLeftX = 101;
    osd.wShowNameTopLeftY = 57;
    std::memcpy(osd.sChanName, "Lobby", 5);
    osd.dwShowOsd = 2;  // not 1: not shown
    osd.wOSDTopLeftX = 40;
    strings.struStringInfo[0].wShowString = 1;
    strings.struStringInfo[0].wShowStringTopLeftX = 101;
    strings.struStringInfo[0].wShowStringTopLeftY = 57;
    std::memset(strings.struStringInfo[0].sString, 'A', 44);  // no terminator
    strings.struStringInfo[1].wShowString = 2;
    strings.struStringInfo[1].wShowStringTopLeftX = 300;
    std::memcpy(strings.struStringInfo[1].sString, "two", 3);

    std::array<OsdFrame, kOsdFrameCount> frames = OsdFramesOf(osd, strings);
    EXPECT_TRUE(frames[0].visible);
    EXPECT_EQ(frames[0].topLeft, QPoint(50, 28));
    EXPECT_EQ(std::string(frames[0].text.data(), 44), std::string(44, 'A'));
    EXPECT_FALSE(frames[1].visible);
    EXPECT_EQ(frames[1].topLeft, QPoint(0, 0));
    EXPECT_EQ(frames[1].text[0], 0);
    EXPECT_TRUE(frames[kOsdNameFrame].visible);
    EXPECT_EQ(frames[kOsdNameFrame].topLeft, QPoint(50, 28));
    EXPECT_STREQ(frames[kOsdNameFrame].text.data(), "Lobby");
    EXPECT_FALSE(frames[kOsdDateFrame].visible);
    EXPECT_EQ(frames[kOsdDateFrame].topLeft, QPoint(0, 0));

    osd.dwShowOsd = 1;
    osd.wOSDTopLeftY = 577;
    frames = OsdFramesOf(osd, strings);
    EXPECT_TRUE(frames[kOsdDateFrame].visible);
    EXPECT_EQ(frames[kOsdDateFrame].topLeft, QPoint(20, 288));
    EXPECT_EQ(frames[kOsdDateFrame].text[0], 1);
    EXPECT_EQ(frames[kOsdDateFrame].text[1], 0);
}
}  // namespace
