// The fisheye expansion rules without widgets: the mode table, mountings, key names, mounting
// codes, the floating view's bounds, the virtual PTZ text form and the player's units.

#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include "FishEyeRules.h"

namespace {
using namespace KestrelFishEye;

// "view:type@row,column" with "+RxC" for a span, "view:typeF" for the floating view.
QString Describe(const ModeInfo& info)
{
    QStringList parts;
    for (const ModeView& v : info.views)
    {
        QString text = QString::number(v.view) + QLatin1Char(':') + QString::number(v.correct);
        if (v.floating)
        {
            text += QLatin1Char('F');
        }
        else
        {
            text += QStringLiteral("@%1,%2").arg(v.row).arg(v.column);
            if (v.rowSpan != 1 || v.columnSpan != 1)
            {
                text += QStringLiteral("+%1x%2").arg(v.rowSpan).arg(v.columnSpan);
            }
        }
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

const char* const kNineWith = "@0,0 3:256@0,1 4:256@0,2 5:256@1,0 6:256@1,1 7:256@1,2 8:256@2,0 9:256@2,1 10:256@2,2";

QString Nine(int first)
{
    return QStringLiteral("2:%1").arg(first) + QLatin1String(kNineWith);
}

TEST(FishEyeRulesTest, TheTwentyEightModes)
{
    const QString quad360 = QStringLiteral("2:768@0,0 3:256@0,1 4:256@1,0 5:256@1,1");
    const QString quadFish = QStringLiteral("0:0@0,0 3:256@0,1 4:256@1,0 5:256@1,1");
    const QString twoRows = QStringLiteral("2:768@0,0+1x2 3:256@1,0+1x2");
    const QString seven = QStringLiteral("2:768@0,0+1x3 3:256@1,0 4:256@1,1 5:256@1,2 6:256@2,0 7:256@2,1 8:256@2,2");
    const QString fourFloat = QStringLiteral("0:0F 3:256@0,0 4:256@0,1 5:256@1,0 6:256@1,1");
    struct Row
    {
        int mode;
        const char* name;
        int place;
        const char* tip;
        QString views;
    };
    const Row rows[] = {
        {0, "CELL_C", 3, "FishEye", "0:0@0,0"},
        {1, "CELL_V_C", 3, "180Panorama", "1:512@0,0"},
        {2, "CELL_R_C", 3, "360Panorama", "2:768@0,0"},
        {3, "CELL_R_2Q", 3, "360Panorama + 1 PTZ", twoRows},
        {4, "CELL_R_4Q", 3, "360Panorama + 3 PTZ", quad360},
        {5, "CELL_R_7Q", 3, "360Panorama + 6 PTZ", seven},
        {6, "CELL_R_9Q", 3, "360Panorama + 8 PTZ", Nine(768)},
        {7, "CELL_C_2F", 3, "2 PTZ", "0:0F 3:256@0,0 4:256@1,0"},
        {8, "CELL_C_4F", 3, "4 PTZ", fourFloat},
        {9, "CELL_L_A_4Q", 3, "FishEye + 3 PTZ", quadFish},
        {10, "CELL_C_9Q", 3, "FishEye + 8 PTZ", Nine(0)},
        {11, "WALL_C", 1, "FishEye", "0:0@0,0"},
        {12, "WALL_L_R_1Q", 1, "Panorama", "2:768@0,0"},
        {13, "WALL_L_R_4Q", 1, "Panorama + 3 PTZ", quad360},
        {14, "WALL_L_R_9Q", 1, "Panorama + 8 PTZ", Nine(768)},
        {15, "WALL_C_4F", 1, "4 PTZ", fourFloat},
        {16, "WALL_L_A_4Q", 1, "FishEye + 3 PTZ", quadFish},
        {17, "WALL_C_9Q", 1, "FishEye + 8 PTZ", Nine(0)},
        {18, "TABLE_C", 2, "FishEye", "0:0@0,0"},
        {19, "TABLE_V_C", 2, "180Panorama", "1:512@0,0"},
        {20, "TABLE_R_C", 2, "360Panorama", "2:768@0,0"},
        {21, "TABLE_R_2Q", 2, "360Panorama + 1 PTZ", twoRows},
        {22, "TABLE_R_4Q", 2, "360Panorama + 3 PTZ", quad360},
        {23, "TABLE_R_7Q", 2, "360Panorama + 6 PTZ", seven},
        {24, "TABLE_R_9Q", 2, "360Panorama + 8 PTZ", Nine(768)},
        {25, "TABLE_C_4F", 2, "4 PTZ", fourFloat},
        {26, "TABLE_L_A_4Q", 2, "FishEye + 3 PTZ", quadFish},
        {27, "TABLE_C_9Q", 2, "FishEye + 8 PTZ", Nine(0)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const ModeInfo* info = Mode(row.mode);
        ASSERT_NE(nullptr, info);
        EXPECT_EQ(row.mode, info->mode);
        EXPECT_STREQ(row.name, info->name);
        EXPECT_EQ(row.place, info->place);
        EXPECT_EQ(row.place, PlaceOfMode(row.mode));
        EXPECT_STREQ(row.tip, info->tip);
        EXPECT_EQ(row.views.toStdString(), Describe(*info).toStdString());
        EXPECT_EQ(row.mode == 7 || row.mode == 8 || row.mode == 15 || row.mode == 25, HasFloatingView(row.mode));
        EXPECT_EQ(QString::fromLatin1(row.name) + QStringLiteral("__1"), WindowKey(row.mode, 1));
    }
    EXPECT_EQ(QStringLiteral("CELL_R_9Q__9"), WindowKey(6, 9));
    // Each mounting's buttons are its own modes, in order.
    for (int place : {kPlaceCeiling, kPlaceWall, kPlaceFloor})
    {
        const PlaceInfo& p = Place(place);
        for (int m = p.firstMode; m < p.firstMode + p.modeCount; ++m)
        {
            EXPECT_EQ(place, PlaceOfMode(m)) << m;
        }
    }
    EXPECT_EQ(28, Place(3).modeCount + Place(1).modeCount + Place(2).modeCount);
}

TEST(FishEyeRulesTest, OutsideTheTableCountsAsWall)
{
    for (int mode : {-1, 28, 1000})
    {
        EXPECT_EQ(nullptr, Mode(mode));
        EXPECT_EQ(1, PlaceOfMode(mode));
        EXPECT_EQ(QStringLiteral("WALL_C"), ModeName(mode));
        EXPECT_FALSE(HasFloatingView(mode));
    }
    EXPECT_EQ(3, PlaceOfMode(10));
    EXPECT_EQ(1, PlaceOfMode(11));
    EXPECT_EQ(1, PlaceOfMode(17));
    EXPECT_EQ(2, PlaceOfMode(18));
    EXPECT_EQ(2, PlaceOfMode(27));
    EXPECT_EQ(QStringLiteral("WALL_C"), ModeName(11));
}

TEST(FishEyeRulesTest, RememberedModesAndHistoryKeys)
{
    struct Row
    {
        int place;
        int stored;
        int mode;
    };
    const Row rows[] = {
        {kPlaceCeiling, 0, 0}, {kPlaceCeiling, 10, 10}, {kPlaceCeiling, 11, 0}, {kPlaceCeiling, -1, 0},
        {kPlaceWall, 0, 11},   {kPlaceWall, 4, 11},     {kPlaceWall, 14, 14},   {kPlaceWall, 17, 17},
        {kPlaceWall, 18, 11},  {kPlaceFloor, 0, 18},    {kPlaceFloor, 27, 27},  {kPlaceFloor, 28, 18},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.mode, ModeInPlace(row.place, row.stored)) << row.place << " " << row.stored;
    }
    EXPECT_EQ(QStringLiteral("preview_12_HISTORY/FEC_PLACE_WALL"), HistoryKey(QStringLiteral("preview"), 12, 1));
    EXPECT_EQ(QStringLiteral("playback_17_HISTORY/FEC_PLACE_FLOOR"), HistoryKey(QStringLiteral("playback"), 17, 2));
    EXPECT_EQ(QStringLiteral("preview_4294967295_HISTORY/FEC_PLACE_CEILING"),
              HistoryKey(QStringLiteral("preview"), 0xFFFFFFFFu, 3));
    EXPECT_EQ(QStringLiteral("preview_FISH_DATA_17/CELL_R_4Q__2"),
              CameraPtzKey(QStringLiteral("preview"), 17, WindowKey(4, 2)));
    EXPECT_EQ(QStringLiteral("DEFAULT_FISH_DATA/CELL_R_4Q__2"), DefaultPtzKey(WindowKey(4, 2)));
    EXPECT_STREQ("cell", Place(3).button);
    EXPECT_STREQ("wall", Place(1).button);
    EXPECT_STREQ("table", Place(2).button);
    EXPECT_EQ(1, Place(1).page);
    EXPECT_EQ(2, Place(2).page);
    EXPECT_EQ(0, Place(0).page);  // anything else is the ceiling
}

TEST(FishEyeRulesTest, MountingCodesBothWays)
{
    EXPECT_EQ(2, MountingCode(kPlaceWall));
    EXPECT_EQ(1, MountingCode(kPlaceFloor));
    EXPECT_EQ(0, MountingCode(kPlaceCeiling));
    struct Row
    {
        int code;
        int place;
    };
    for (const Row& row : {Row{2, 1}, Row{1, 2}, Row{0, 3}, Row{3, 3}, Row{255, 3}})
    {
        EXPECT_EQ(row.place, PlaceOfMountingCode(row.code)) << row.code;
    }
}

TEST(FishEyeRulesTest, FloatingViewShowsStrictlyInsideTheCentre)
{
    struct Row
    {
        const char* name;
        QSize container;
        QPoint pointer;
        bool shows;
    };
    const QSize view(300, 300);
    const Row rows[] = {
        {"just_inside_top_left", {600, 400}, {151, 51}, true},
        {"left_edge", {600, 400}, {150, 200}, false},
        {"right_edge", {600, 400}, {450, 200}, false},
        {"top_edge", {600, 400}, {300, 50}, false},
        {"bottom_edge", {600, 400}, {300, 350}, false},
        {"just_inside_bottom_right", {600, 400}, {449, 349}, true},
        {"small_container_corner", {200, 200}, {0, 0}, true},
        {"small_container_far_corner", {200, 200}, {199, 199}, true},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.shows, FloatShows(row.container, view, row.pointer)) << row.name;
    }
    EXPECT_EQ(QPoint(150, 50), FloatTopLeft({600, 400}, view));
    EXPECT_EQ(QPoint(-50, -50), FloatTopLeft({200, 200}, view));
    EXPECT_EQ(QPoint(0, 0), FloatTopLeft({301, 299}, view));  // -1 / 2 goes toward zero, not to -1
}

TEST(FishEyeRulesTest, PtzValuesInTheirTextForm)
{
    struct Row
    {
        const char* name;
        QString text;
        PtzData data;
        QString written;
    };
    const Row rows[] = {
        {"round_trip", "256,0.5,0.25,1,0", {256, 0.5f, 0.25f, 1, 0}, "256,0.5,0.25,1,0"},
        {"one_empty_part", "256,0.5,,1,0", {256, 0.5f, 0, 1, 0}, "256,0.5,0,1,0"},
        {"one_comma_only", "256,0.5", {}, "0,0,0,0,0"},
        {"not_a_number", "512,x,0.1,0.2,3.5", {512, 0, 0.1f, 0.2f, 3.5f}, "512,0,0.1,0.2,3.5"},
        {"six_parts", "256,1,1,1,1,1", {}, "0,0,0,0,0"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const PtzData data = ParsePtzData(row.text);
        EXPECT_TRUE(data == row.data);
        EXPECT_EQ(row.written.toStdString(), FormatPtzData(data).toStdString());
    }
    struct G
    {
        double value;
        const char* text;
    };
    for (const G& g : {G{0.7654321, "0.765432"}, G{1e-07, "1e-07"}, G{1, "1"}, G{0.5, "0.5"},
                       G{123456789, "1.23457e+08"}, G{0.0001, "0.0001"}})
    {
        EXPECT_EQ(QString::fromLatin1(g.text), FormatG(g.value)) << g.text;
    }
}

TEST(FishEyeRulesTest, AnUnquotedValueReadsAsOneText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("default.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[preview_FISH_DATA_3]\nCELL_R_4Q__2=256,0.5,0.25,1,0\nCELL_R_4Q__3=\"256,0.1,0.2,0.3,0\"\n");
    }
    QSettings settings(path, QSettings::IniFormat);
    const QVariant unquoted = settings.value(QStringLiteral("preview_FISH_DATA_3/CELL_R_4Q__2"));
    EXPECT_EQ(QStringLiteral("256,0.5,0.25,1,0"), IniText(unquoted));
    EXPECT_TRUE(ParsePtzData(IniText(unquoted)) == (PtzData{256, 0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(QStringLiteral("256,0.1,0.2,0.3,0"),
              IniText(settings.value(QStringLiteral("preview_FISH_DATA_3/CELL_R_4Q__3"))));
}

TEST(FishEyeRulesTest, ZoomStepsAndPanoramaDrag)
{
    struct Row
    {
        float zoom;
        int delta;
        float result;
    };
    for (const Row& row : {Row{0.98f, 120, 1.0f}, Row{0.03f, -120, 0.0f}, Row{0.5f, 0, 0.55f}, Row{0.5f, -1, 0.45f},
                           Row{1.0f, 1, 1.0f}, Row{0.0f, -1, 0.0f}})
    {
        EXPECT_FLOAT_EQ(row.result, ZoomStep(row.zoom, row.delta)) << row.zoom << " " << row.delta;
    }
    // 200 pixels of a 400-pixel view: half a turn.
    EXPECT_NEAR(3.1415926, PanoramaOffset(0, 200, 400), 1e-9);
    EXPECT_NEAR(1 + 3.1415926 * 2, PanoramaOffset(1, 400, 400), 1e-9);  // not wrapped
    EXPECT_NEAR(-3.1415926, PanoramaOffset(0, -200, 400), 1e-9);
    EXPECT_EQ(QPointF(0.5, 0.2), DragOrigin(0.5f, 0.5f));
    EXPECT_EQ(QPointF(0.25, 0.5), DragOrigin(0.25f, 0.5f));
}

TEST(FishEyeRulesTest, UnitsOfThePlayer)
{
    EXPECT_NEAR(180.0, OffsetToPlayer(3.1415926), 1e-4);
    EXPECT_NEAR(360.0, OffsetToPlayer(3.1415926 * 2), 1e-4);
    EXPECT_NEAR(3.1415926, OffsetFromPlayer(180.0f), 1e-6);
    EXPECT_NEAR(9.0, ScanStepToPlayer(0.025), 1e-5);
    EXPECT_EQ(1, ShowModeToPlayer(0));
    EXPECT_EQ(2, ShowModeToPlayer(2));
}

TEST(FishEyeRulesTest, TheUncorrectedPictureKeepsItsProportions)
{
    const QRect wide(1, 1, 878, 600);
    struct Row
    {
        const char* name;
        QRect area;
        int correct;
        QSize picture;
        QRect place;
    } rows[] = {
        {"wide_pane_square_picture", wide, kCorrectWhole, {1024, 1024}, {140, 1, 600, 600}},
        {"wide_pane_wider_picture", wide, kCorrectWhole, {1920, 1080}, {1, 54, 878, 494}},
        {"tall_pane", {0, 0, 300, 500}, kCorrectWhole, {1280, 960}, {0, 137, 300, 225}},
        {"same_proportions_fill", {0, 0, 400, 300}, kCorrectWhole, {800, 600}, {0, 0, 400, 300}},
        {"floating_square", {1, 1, 298, 298}, kCorrectWhole, {1920, 1080}, {1, 66, 298, 168}},
        {"no_picture_yet_fills", wide, kCorrectWhole, {}, wide},
        {"ptz_view_fills", wide, kCorrectPtz, {1024, 1024}, wide},
        {"panorama_fills", wide, kCorrect360, {1024, 1024}, wide},
        {"180_panorama_fills", wide, kCorrect180, {1024, 1024}, wide},
        {"no_correction_set_fills", wide, -1, {1024, 1024}, wide},
        {"empty_area", {}, kCorrectWhole, {1024, 1024}, {}},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.place, PictureArea(row.area, row.correct, row.picture)) << row.name;
    }
}
}  // namespace
