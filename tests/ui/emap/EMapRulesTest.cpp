/*
 * Checks the rules behind the map page as plain functions: zoom steps, stored and clamped
 * positions, the look of the bottom bar, names, colours, map files and free places for new items.
 * The tests hold tables of inputs and expected results and run each row through the function, with
 * the row named in the failure message where it helps. Item positions are tied together by one
 * size, 90 x 80 on the screen at every zoom. The tests on map files write real files into a test
 * folder first, since the checks read them from disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QFontMetrics>

#include "EMapAddMap.h"
#include "EMapRules.h"
#include "MapFiles.h"

namespace {
using namespace KestrelEmap;

// The slider runs from 10 to 100 and each full ten is worth 0.2. What lies between counts as the
// ten below: 15 gives 1 * 0.2 = 0.2 and 99 gives 9 * 0.2 = 1.8.
TEST(EMapRules, SliderValuesGiveTenZoomRatios)
{
    const struct
    {
        int value;
        double ratio;
    } cases[] = {{10, 0.2}, {15, 0.2}, {19, 0.2}, {20, 0.4}, {50, 1.0}, {99, 1.8}, {100, 2.0}};
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(c.ratio, SliderToRatio(c.value)) << c.value;
    }
    for (int value = 10; value <= 100; value += 10)
    {
        EXPECT_EQ(value, RatioToSlider(SliderToRatio(value))) << value;
    }
}

// A step goes to the next ten in its direction, not by ten: 15 goes in to 20 and out to 10. The
// ends, 10 and 100, stay where they are.
TEST(EMapRules, ZoomStepsStayOnTensWithinTheRange)
{
    const struct
    {
        int value;
        bool in;
        int next;
    } cases[] = {{15, false, 10}, {20, false, 10},  {10, false, 10}, {15, true, 20},
                 {95, true, 100}, {100, true, 100}, {55, false, 50}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.next, ZoomStep(c.value, c.in)) << c.value << (c.in ? " in" : " out");
    }
}

// A step is 120 units, and smaller deltas are added up until they reach it: -30, -30, -60 gives
// its step at the third. A change of sign drops the remainder: after 60, two times -60 make -120
// and one step out, where a plain sum would stand at -60.
TEST(EMapRules, WheelStepsByFullTurnsOfItsOwnSign)
{
    const struct
    {
        std::vector<int> deltas;
        std::vector<int> steps;
    } cases[] = {
        {{60}, {0}},         // a touchpad's small upward delta does not zoom out
        {{60, 60}, {0, 1}},  // two halves make one step in
        {{120}, {1}},
        {{240}, {2}},
        {{-30, -30, -60}, {0, 0, -1}},
        {{60, -60, -60}, {0, 0, -1}},  // turning back starts anew
        {{0}, {0}},
    };
    for (const auto& c : cases)
    {
        // New for each case, since it carries the remainder from one delta to the next.
        CWheelZoom wheel;
        for (size_t i = 0; i < c.deltas.size(); ++i)
        {
            EXPECT_EQ(c.steps[i], wheel.Add(c.deltas[i])) << "delta " << i;
        }
    }
}

// The stored form is the top left that the item would have at zoom 1; the centre, (300 + 45, 200 +
// 40) = (345, 240), stays put. At 2.0 the item measures 45 x 40 on the picture and sits at (322.5,
// 220); at 0.2 it measures 450 x 400 and sits at (120, 40).
TEST(EMapRules, StoredPositionIsTheTopLeftAtZoomOne)
{
    // At zoom 1 the item's position is stored as it is, truncated toward zero.
    StoredPos at1 = StoreItemPos(QPointF(100.9, -3.7), 1.0);
    EXPECT_EQ(100, at1.x);
    EXPECT_EQ(-3, at1.y);
    // At any zoom the stored form round-trips and keeps the item's centre.
    for (double ratio : {0.2, 0.5, 1.0, 1.4, 2.0})
    {
        const QPointF pos = ItemPosFromStored(300, 200, ratio);
        // Storing truncates, so a result slightly below 300 would come back as 299 and the item
        // would drift with repeated saves.
        const StoredPos back = StoreItemPos(pos, ratio);
        EXPECT_EQ(300, back.x) << ratio;
        EXPECT_EQ(200, back.y) << ratio;
        const QPointF centre = pos + QPointF(kItemWidth / ratio / 2, kItemHeight / ratio / 2);
        EXPECT_NEAR(345.0, centre.x(), 1e-9) << ratio;
        EXPECT_NEAR(240.0, centre.y(), 1e-9) << ratio;
    }
}

// Half the item may stand out over an edge. At 0.5 the item is 180 wide on the picture, so x may
// fall to -90; at 1.0 the far corner is (1000 - 45, 800 - 40) = (955, 760).
TEST(EMapRules, ItemCentreStaysOnThePicture)
{
    const struct
    {
        double ratio;
        QPointF proposed;
        QPointF kept;
    } cases[] = {
        {0.5, QPointF(-500, 10), QPointF(-90, 10)},
        {2.0, QPointF(-500, 10), QPointF(-22.5, 10)},
        {1.0, QPointF(5000, 5000), QPointF(1000 - 45, 800 - 40)},
        {1.0, QPointF(10, -100), QPointF(10, -40)},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.kept, ClampItemPos(c.proposed, c.ratio, 1000, 800)) << c.ratio;
    }
}

TEST(EMapRules, BottomBarByStateAndMode)
{
    using B = ButtonChange;
    const B E = B::Enable;
    const B D = B::Disable;
    const B K = B::Keep;
    // One row per state, from 0 to 7, and the same in both modes. Where a row says Keep, the
    // button's look depends on what was set before.
    const std::array<ButtonChange, kEditButtonCount> buttons[] = {
        {D, D, D, D, D, D, D, D}, {E, E, E, D, D, E, D, D}, {E, E, D, D, D, D, D, D}, {E, E, E, D, D, E, D, D},
        {E, E, E, E, E, E, D, D}, {E, E, E, D, E, E, D, D}, {K, K, E, D, D, E, E, E}, {K, K, E, D, D, E, D, E},
    };
    for (int state = 0; state <= 7; ++state)
    {
        for (bool edit : {false, true})
        {
            const BottomLook look = LookOf(static_cast<BottomState>(state), edit);
            // In states 0 and 2 neither mode can be chosen or is marked as chosen, and the edit
            // buttons show even in view mode. In the other six the mode decides. Edit and alarm
            // buttons never show together.
            const bool idle = state == 0 || state == 2;
            SCOPED_TRACE(testing::Message() << "state " << state << (edit ? " edit" : " view"));
            EXPECT_EQ(buttons[state], look.buttons);
            EXPECT_EQ(!idle, look.modeButtonsEnabled);
            EXPECT_EQ(!idle && edit, look.editSelected);
            EXPECT_EQ(!idle && !edit, look.viewSelected);
            EXPECT_EQ(idle || edit, look.editButtonsShown);
            EXPECT_EQ(!idle && !edit, look.alarmButtonsShown);
        }
    }
}

// The keywords are split at blanks, and each must occur somewhere in the name, in any order and
// inside longer words too: "door 1" finds "door12", and "A Gate" finds "Gate A". Blank keywords
// set no condition and match.
TEST(EMapRules, KeywordsMustAllOccurCaseSensitive)
{
    const struct
    {
        const char* keywords;
        const char* name;
        bool match;
    } cases[] = {
        {"door 1", "Front door 1", true}, {"door 1", "door12", true},  {"door 1", "door1", true},
        {"door 1", "Door 1", false},      {"  ", "anything", true},    {"gate", "Gate A", false},
        {"A Gate", "Gate A", true},       {"door 2", "door 1", false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.match, MatchesKeywords(QString::fromUtf8(c.keywords), QString::fromUtf8(c.name)))
            << c.keywords << " / " << c.name;
    }
}

// The content decides, not the suffix: the drawing is named .png and is still refused as a wrong
// format, while plain text counts as undecodable. The picture's size comes from the header, so a
// file with only a header for 100000 x 100000 is too large rather than cut.
TEST(EMapRules, MapFilesAreCheckedBeforeTheyAreDecoded)
{
    const QString folder = EmapTestFiles::Folder(QStringLiteral("maps"));
    QByteArray png;
    {
        QFile f(EmapTestFiles::WritePicture(folder, QStringLiteral("plan.png"), 320, 200));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    QByteArray jpeg;
    {
        QFile f(EmapTestFiles::WritePicture(folder, QStringLiteral("whole.jpg"), 320, 200, "JPG"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        jpeg = f.readAll();
    }
    // The name alone has 304 characters, above the limit of 256 for the path. No such file is
    // written, so the length is judged before the file is looked for.
    const QString longName = QString(300, QLatin1Char('a')) + QStringLiteral(".png");
    const struct
    {
        QString path;
        MapFileCheck check;
    } cases[] = {
        {folder + QStringLiteral("/plan.png"), MapFileCheck::Ok},
        {EmapTestFiles::WritePicture(folder, QStringLiteral("plan.jpg"), 320, 200, "JPG"), MapFileCheck::Ok},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("text.png"), "not a picture\n"), MapFileCheck::Undecodable},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("cut.png"), png.left(png.size() / 2)), MapFileCheck::Cut},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("huge.png"), EmapTestFiles::PngHeader(100000, 100000)),
         MapFileCheck::PictureTooLarge},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("half.jpg"), jpeg.left(jpeg.size() / 2)), MapFileCheck::Cut},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("padded.jpg"), jpeg + QByteArray(16, '\0')),
         MapFileCheck::Ok},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("drawing.png"),
                                   "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8000\" "
                                   "height=\"8000\"><rect width=\"8000\" height=\"8000\"/></svg>\n"),
         MapFileCheck::WrongFormat},
        {EmapTestFiles::WriteBytes(folder, QStringLiteral("moving.png"),
                                   QByteArray::fromHex("474946383961010001008000000000"
                                                       "00ffffff21f90401000000002c00000000010001000002024401003b")),
         MapFileCheck::WrongFormat},
        {folder + QStringLiteral("/") + longName, MapFileCheck::PathTooLong},
        {folder + QStringLiteral("/missing.png"), MapFileCheck::Missing},
        {QString(), MapFileCheck::Missing},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.check, CheckMapFile(c.path)) << c.path.left(120).toStdString();
    }
    // Each refusal names what was wrong; the limits are in the text.
    EXPECT_TRUE(CEMapAddMap::RefusalText(MapFileCheck::PictureTooLarge).contains(QStringLiteral("8192")));
    EXPECT_TRUE(CEMapAddMap::RefusalText(MapFileCheck::FileTooLarge).contains(QStringLiteral("50")));
    EXPECT_TRUE(CEMapAddMap::RefusalText(MapFileCheck::PathTooLong).contains(QStringLiteral("256")));
    EXPECT_EQ(QStringLiteral("Load map file failed."), CEMapAddMap::RefusalText(MapFileCheck::Undecodable));
    EXPECT_TRUE(CEMapAddMap::RefusalText(MapFileCheck::Ok).isEmpty());
    EXPECT_EQ(QStringLiteral("The map file is not a PNG, JPEG or BMP picture."),
              CEMapAddMap::RefusalText(MapFileCheck::WrongFormat));
    EXPECT_EQ(QStringLiteral("The map file is cut: its picture is incomplete."),
              CEMapAddMap::RefusalText(MapFileCheck::Cut));
}

// The largest map the limit allows is accepted and read whole (the reader's own allocation
// limit is made from it), one pixel more is refused.
TEST(EMapRules, AMapAtTheStatedLimitIsAcceptedAndRead)
{
    // The first file is a whole picture, and reading it must give its full size; a null image
    // would measure 0 x 0. The second is one pixel too wide and just 16 high, so one side over the
    // limit is enough, and it needs no pixel data because its header already leads to the refusal.
    const QString folder = EmapTestFiles::Folder(QStringLiteral("limit"));
    const QString largest = EmapTestFiles::WritePicture(folder, QStringLiteral("largest.jpg"), KestrelEmap::kMaxMapSide,
                                                        KestrelEmap::kMaxMapSide, "JPG");
    EXPECT_EQ(MapFileCheck::Ok, CheckMapFile(largest));
    EXPECT_EQ(QSize(KestrelEmap::kMaxMapSide, KestrelEmap::kMaxMapSide), KestrelEmap::ReadMapPicture(largest).size());
    const QString wider = EmapTestFiles::WriteBytes(folder, QStringLiteral("wider.png"),
                                                    EmapTestFiles::PngHeader(KestrelEmap::kMaxMapSide + 1, 16));
    EXPECT_EQ(MapFileCheck::PictureTooLarge, CheckMapFile(wider));
}

// SelectColor goes from position to colour or back, chosen by the argument's type. Positions
// outside 0 to 6 give the first colour, and a colour not in the list gives position 0, so 0 means
// either the first colour or no match. Alpha counts: the red of position 2 with alpha 128 is not
// found.
TEST(EMapRules, ColourListBothWays)
{
    ASSERT_EQ(7, EmapColours().size());
    const struct
    {
        int position;
        QColor colour;
    } toColour[] = {{0, QColor(146, 189, 86)}, {1, QColor(240, 240, 240)}, {2, QColor(240, 60, 60)},
                    {3, QColor(250, 250, 70)}, {4, QColor(140, 140, 140)}, {5, QColor(55, 85, 240)},
                    {6, QColor(50, 50, 50)},   {7, QColor(146, 189, 86)},  {-1, QColor(146, 189, 86)}};
    for (const auto& c : toColour)
    {
        EXPECT_EQ(c.colour, SelectColor(c.position)) << c.position;
        EXPECT_EQ(255, SelectColor(c.position).alpha()) << c.position;
    }
    const struct
    {
        QColor colour;
        int position;
    } toPosition[] = {{QColor(50, 50, 50), 6},
                      {QColor(250, 250, 70), 3},
                      {QColor(1, 2, 3), 0},
                      {QColor(240, 60, 60, 128), 0},
                      {QColor(), 0}};
    for (const auto& c : toPosition)
    {
        EXPECT_EQ(c.position, SelectColor(c.colour)) << c.colour.name().toStdString();
    }
}

// The length limit is 64 bytes in UTF-8, not 64 characters: U+00E9 takes two bytes, so 32 of them
// fit exactly and 33 need 66. A slash, backslash or bar makes a name unstorable; blanks around a
// word do not.
TEST(EMapRules, NamesAndConfirmingThePickDialogs)
{
    const struct
    {
        QString name;
        bool storable;
    } names[] = {{QStringLiteral("Gate"), true},         {QStringLiteral("  Gate  "), true},
                 {QStringLiteral("   "), false},         {QString(), false},
                 {QStringLiteral("a/b"), false},         {QStringLiteral("a|b"), false},
                 {QStringLiteral("a\\b"), false},        {QString(64, QLatin1Char('x')), true},
                 {QString(65, QLatin1Char('x')), false}, {QString(32, QChar(0x00e9)), true},
                 {QString(33, QChar(0x00e9)), false}};
    for (const auto& c : names)
    {
        EXPECT_EQ(c.storable, IsStorableName(c.name)) << c.name.toStdString();
    }
    // A row name left blank returns to the previous one; blanks around a word stay.
    EXPECT_EQ(QStringLiteral("  Gate  "), RowNameAfterEdit(QStringLiteral("  Gate  "), QStringLiteral("Door")));
    EXPECT_EQ(QStringLiteral("Door"), RowNameAfterEdit(QStringLiteral("   "), QStringLiteral("Door")));
    EXPECT_EQ(QStringLiteral("Door"), RowNameAfterEdit(QString(), QStringLiteral("Door")));

    const struct
    {
        bool modify;
        QString field;
        QList<QString> rows;
        PickConfirm outcome;
    } confirms[] = {
        {false, QString(), {}, PickConfirm::Accept},  // nothing ticked: nothing made
        {false, QString(), {QStringLiteral("Gate"), QStringLiteral(" Door ")}, PickConfirm::Accept},
        {false, QString(), {QStringLiteral("Gate"), QStringLiteral("a:b")}, PickConfirm::RefuseRowName},
        {true, QStringLiteral("  Gate "), {}, PickConfirm::Accept},  // a cleared tick still confirms
        {true, QStringLiteral("   "), {QStringLiteral("Gate")}, PickConfirm::RefuseEmptyName},
    };
    // When modifying, a blank name field refuses even with a good row ticked. When adding, an
    // empty field does no harm, but one bad row name, a:b, refuses the whole pick.
    for (const auto& c : confirms)
    {
        EXPECT_EQ(c.outcome, ConfirmPick(c.modify, c.field, c.rows)) << c.modify << c.field.toStdString();
    }
    // The picked camera or map: the first ticked key, the present one when the tick was cleared.
    EXPECT_EQ(7U, PickedKey({7U, 9U}, 3U));
    EXPECT_EQ(3U, PickedKey({3U}, 3U));
    EXPECT_EQ(3U, PickedKey({}, 3U));
}
}  // namespace

namespace {
// Positions are top lefts at zoom 1, while items keep their size on the screen, so the distance is
// scaled and the size is not. Both axes must be too close. In x, 100 apart at 0.4 is 40, below 90,
// and overlaps; 90 apart at 1.0 just touches and does not.
bool CoverEachOther(const KestrelEmap::StoredPos& a, const KestrelEmap::StoredPos& b, double ratio)
{
    return std::abs(a.x - b.x) * ratio < KestrelEmap::kItemWidth &&
           std::abs(a.y - b.y) * ratio < KestrelEmap::kItemHeight;
}
}  // namespace

// New items go where they cover no item on the map nor each other, nearest the asked place first.
// Names cut to a room: a camera's own name (after the last "_") stays whole, the device's is cut
// at its end; without one, or when it alone is too wide, the name is cut in the middle. The rooms
// are measured in the test's own font, so the table holds in any font.
TEST(EMapRules, EntryNamesKeepTheCamerasOwnNameWhenCut)
{
    const QFontMetrics metrics{QFont()};
    const QString ellipsis(QChar(0x2026));
    auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    const struct
    {
        const char* row;
        QString name;
        int room;
        QString begins;  // the shown text starts with it and ends with `ends`
        QString ends;
        bool whole;
    } rows[] = {
        {"fits", QStringLiteral("DVR-Lobby_Camera01"), width(QStringLiteral("DVR-Lobby_Camera01")),
         QStringLiteral("DVR-Lobby_Camera01"), QString(), true},
        {"zero_channel_in_the_room_of_a_camera", QStringLiteral("DVR-Lobby_ZeroCamera01"),
         width(QStringLiteral("DVR-Lobby_Camera01")), QStringLiteral("D"), ellipsis + QStringLiteral("_ZeroCamera01"),
         false},
        {"last_underscore_counts", QStringLiteral("North_Gate_IPCamera12"), width(QStringLiteral("North_IPCamera12")),
         QStringLiteral("N"), ellipsis + QStringLiteral("_IPCamera12"), false},
        {"no_underscore_cut_in_the_middle", QStringLiteral("Warehouse north entrance"),
         width(QStringLiteral("Warehouse north")), QStringLiteral("War"), QStringLiteral("nce"), false},
        {"own_name_alone_too_wide", QStringLiteral("DVR_AVeryLongCameraNameIndeed"),
         width(QStringLiteral("AVeryLongCamera")), ellipsis, QStringLiteral("Indeed"), false},
    };
    for (const auto& row : rows)
    {
        // The own name is kept with its underscore: North_Gate_IPCamera12 ends in _IPCamera12
        // after the ellipsis. When the own name alone is too wide, the text begins with the
        // ellipsis and keeps the name's end.
        const QString shown = ElideEntryName(row.name, metrics, row.room);
        EXPECT_LE(width(shown), row.room) << row.row;
        EXPECT_TRUE(shown.startsWith(row.begins)) << row.row << ": " << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(row.ends)) << row.row << ": " << shown.toStdString();
        EXPECT_EQ(row.whole, shown == row.name) << row.row << ": " << shown.toStdString();
        EXPECT_EQ(!row.whole, shown.contains(ellipsis)) << row.row << ": " << shown.toStdString();
    }
    // The cameras of one device, cut to one room, stay apart.
    const int room = width(QStringLiteral("DVR-Lobby_Cam"));
    EXPECT_NE(ElideEntryName(QStringLiteral("DVR-Lobby_Camera01"), metrics, room),
              ElideEntryName(QStringLiteral("DVR-Lobby_ZeroCamera01"), metrics, room));
}

// An item takes 90 / ratio by 80 / ratio units of the map: 225 x 200 at 0.4 and 45 x 40 at 2.0. In
// the zoomed-out row the two taken places already overlap, as 100 * 0.4 = 40 is below 90; that is
// allowed, because the checks concern the new places.
TEST(EMapRulesTest, NewItemsArePlacedClearOfTheOthers)
{
    using KestrelEmap::StoredPos;
    const struct
    {
        const char* name;
        QList<StoredPos> taken;
        int count;
        double ratio;
    } rows[] = {
        {"empty_map_three_items", {}, 3, 1.0},
        {"centre_taken", {{500, 400}}, 2, 1.0},
        {"zoomed_out", {{500, 400}, {600, 400}}, 4, 0.4},
        {"zoomed_in", {{500, 400}}, 5, 2.0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const QList<StoredPos> places = KestrelEmap::FreeItemPlaces({500, 400}, row.taken, row.count, row.ratio);
        ASSERT_EQ(places.size(), row.count);
        for (int a = 0; a < places.size(); ++a)
        {
            for (const StoredPos& t : row.taken)
            {
                EXPECT_FALSE(CoverEachOther(places[a], t, row.ratio)) << a;
            }
            for (int b = a + 1; b < places.size(); ++b)
            {
                EXPECT_FALSE(CoverEachOther(places[a], places[b], row.ratio)) << a << " and " << b;
            }
        }
    }
    // Free, the asked place itself comes first.
    const QList<StoredPos> first = KestrelEmap::FreeItemPlaces({500, 400}, {}, 1, 1.0);
    EXPECT_EQ(first.at(0).x, 500);
    EXPECT_EQ(first.at(0).y, 400);
    // The centres stay on a 300 x 200 map: no place left of or above it.
    for (const StoredPos& place : KestrelEmap::FreeItemPlaces({105, 60}, {{105, 60}}, 3, 1.0, 300, 200))
    {
        // Half an item is 45 x 40, so x may run from -45 to 255 and y from -40 to 160. The asked
        // place (105, 60) has its centre in the middle of the map, (150, 100), and is taken, so
        // the three items must spread around it.
        EXPECT_GE(place.x + KestrelEmap::kItemWidth / 2, 0);
        EXPECT_LE(place.x + KestrelEmap::kItemWidth / 2, 300);
        EXPECT_GE(place.y + KestrelEmap::kItemHeight / 2, 0);
        EXPECT_LE(place.y + KestrelEmap::kItemHeight / 2, 200);
    }
}
