// The Display page's rules as tables: offered date formats, device texts cut on whole characters
// of the device code page (GBK), one text line collected, what counts as a change and what a save
// logs.
#include <gtest/gtest.h>

#include <QString>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "StreamConfigDisplayRules.h"
#include "StreamConfigDrawingRules.h"
#include "TextConvert.h"

using namespace KestrelStreamConfig;

namespace {
// One character of two bytes in GBK.
const QString kHan = QString::fromUtf8("\xe6\xa0\x87");

// The expected bytes come from the program's own converter, so the cut and the expectation are
// turned into device bytes in one way.
QByteArray Gbk(const QString& text)
{
    return qKestrel::ConvertFromUnicodeByteArray(text, true);
}
}  // namespace

TEST(StreamConfigDisplayRulesTest, DateFormatsOfTheCapability)
{
    // codes is compared as a whole, so the order of the offered formats counts as well as their
    // number. A capability that is not listed gives no codes, even when format strings come with
    // it.
    struct Row
    {
        const char* name;
        bool listed;
        std::vector<std::string> formats;
        std::vector<int> codes;
    };
    // The strings are matched whole: in "unknown_skipped", "12" gives neither 1 nor 2, and "6"
    // lies outside the known codes, so 2 alone is left. The order of the document is kept, as {1,
    // 0, 5} shows.
    const Row rows[] = {
        {"not_listed", false, {"0", "1"}, {}},
        {"only_day_first", true, {"4", "5"}, {4, 5}},
        {"document_order", true, {"1", "0", "5"}, {1, 0, 5}},
        {"unknown_skipped", true, {"6", "x", "", "12", "2"}, {2}},
        {"nothing_known", true, {"6"}, {}},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(OfferedDateFormats(row.listed, row.formats), row.codes) << row.name;
    }

    struct Choice
    {
        const char* name;
        std::vector<int> offered;
        int deviceCode;
        int index;
        int kept;
    };
    // index is the item to show and kept is the code that stays in the device copy. With {4, 5}
    // offered, code 5 gives index 1 and stays 5. Code 0 is not offered, so index 0 is shown (the
    // item with code 4) while the kept code is 0. That gap is what later makes the page count as
    // changed.
    const Choice choices[] = {
        {"offered", {4, 5}, 5, 1, 5},
        {"not_offered_gives_the_first_and_0", {4, 5}, 0, 0, 0},
        {"short_list_without_2", {0, 1, 4}, 2, 0, 0},
        {"first_item", {0, 1, 4}, 0, 0, 0},
    };
    for (const Choice& c : choices)
    {
        const DateFormatChoice choice = DateFormatChoiceOf(c.offered, c.deviceCode);
        EXPECT_EQ(choice.index, c.index) << c.name;
        EXPECT_EQ(choice.deviceCode, c.kept) << c.name;
    }
}

TEST(StreamConfigDisplayRulesTest, DeviceTextsAreCutOnWholeCharacters)
{
    // The byte counts in the table rest on this, so the test stops here if the converter gives
    // another size.
    ASSERT_EQ(Gbk(kHan).size(), 2) << "the device code page is GBK";
    struct Row
    {
        const char* name;
        QString text;
        int limit;
        QString kept;  // the whole characters that are sent
    };
    // A text line has 44 bytes. 23 double-byte characters need 46, so 22 of them stay. "A" and 22
    // of them need 45; a plain cut at 44 would split the last one, so 21 stay and 43 bytes are
    // used. In the name field "AB" and 16 characters need 34 bytes, and 15 characters are kept,
    // which makes 32. A zero inside the text ends it.
    const Row rows[] = {
        {"short", "Lobby", kTextLineBytes, "Lobby"},
        {"exactly_the_field", QString(44, 'a'), kTextLineBytes, QString(44, 'a')},
        {"one_byte_more", QString(45, 'a'), kTextLineBytes, QString(44, 'a')},
        {"double_bytes_even", kHan.repeated(23), kTextLineBytes, kHan.repeated(22)},
        {"double_byte_across_the_end", "A" + kHan.repeated(22), kTextLineBytes, "A" + kHan.repeated(21)},
        {"name_field", "AB" + kHan.repeated(16), kNameFieldBytes, "AB" + kHan.repeated(15)},
        {"zero_ends_the_text", QString("ab") + QChar(0) + "cd", kTextLineBytes, "ab"},
        {"empty", QString(), kTextLineBytes, QString()},
    };
    for (const Row& row : rows)
    {
        const QByteArray cut = DeviceTextCut(row.text, row.limit);
        EXPECT_LE(cut.size(), row.limit) << row.name;
        EXPECT_EQ(cut, Gbk(row.kept)) << row.name;
        // Padded with zeros to the full field, as a device structure holds it, the text must read
        // back the same. A text that fills the field has no terminator, so DeviceText has to stop
        // at the limit.
        const QByteArray field = cut.leftJustified(row.limit, '\0');
        EXPECT_EQ(DeviceText(reinterpret_cast<const uint8_t*>(field.constData()), row.limit), row.kept) << row.name;
    }
}

TEST(StreamConfigDisplayRulesTest, OneTextLineFromItsRowAndFrame)
{
    struct Row
    {
        const char* name;
        TextRow row;
        NET_KX_SHOWSTRINGINFO entry;
        bool removeFrame;
    };
    // Pane positions are doubled: {50, 28} becomes 100, 56. A hidden line keeps its text and
    // place. An emptied line keeps its show flag but goes to 0, 0 whatever its pane position was,
    // and its frame is to be removed. A position of -1 becomes 0, because a negative value would
    // wrap in the unsigned field.
    const Row rows[] = {
        {"shown_text_doubled", {"Gate", true, {50, 28}, false}, {1, 4, 100, 56, {'G', 'a', 't', 'e'}}, false},
        {"hidden_text_keeps_its_place", {"Gate", false, {10, 20}, true}, {0, 4, 20, 40, {'G', 'a', 't', 'e'}}, false},
        {"emptied_line_goes_to_0_0", {"", true, {50, 28}, true}, {1, 0, 0, 0, {}}, true},
        {"empty_line_stays_empty", {"", false, {50, 28}, false}, {0, 0, 0, 0, {}}, false},
        {"no_frame_no_negative", {"x", true, {-1, -1}, false}, {1, 1, 0, 0, {'x'}}, false},
    };
    for (const Row& r : rows)
    {
        const CollectedLine line = CollectTextLine(r.row);
        // The whole entry is compared, so the text bytes after the length must be zero too.
        EXPECT_EQ(std::memcmp(&line.entry, &r.entry, sizeof r.entry), 0) << r.name;
        EXPECT_EQ(line.removeFrame, r.removeFrame) << r.name;
    }
    // A full line: 44 bytes, no terminator, the length 44.
    const CollectedLine full = CollectTextLine({QByteArray(44, 'z'), true, {1, 1}, false});
    EXPECT_EQ(full.entry.wStringSize, 44);
    // Compared by length, since no zero follows the last of the 44 bytes.
    EXPECT_EQ(std::memcmp(full.entry.sString, QByteArray(44, 'z').constData(), 44), 0);
}

TEST(StreamConfigDisplayRulesTest, PrivacyMasksFromThePane)
{
    QRect rects[4];
    // setCoords takes two corners, and QRect::width() would count both edge pixels. The expected
    // size is the doubled distance between the corners: 60 - 10 gives 100 and 90 - 20 gives 140,
    // where width() would lead to 102.
    rects[0].setCoords(10, 20, 60, 90);
    rects[1] = QRect();
    rects[2] = EmptyPaneRect();
    // A mask of one point keeps its doubled position, 704 and 576, with a size of 0.
    rects[3].setCoords(352, 288, 352, 288);
    // The masks start filled with ones, so a rule that skipped the empty rectangles would leave
    // old values behind and fail.
    _tagPrivacyParameters privacy{1, {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}}};
    CollectPrivacyMasks(rects, privacy);
    const uint16_t expected[4][4] = {{20, 40, 100, 140}, {0, 0, 0, 0}, {0, 0, 0, 0}, {704, 576, 0, 0}};
    EXPECT_EQ(std::memcmp(privacy.struShelter, expected, sizeof expected), 0);
    // Collecting the masks leaves the enable flag as it was.
    EXPECT_EQ(privacy.dwEnableHide, 1);
}

TEST(StreamConfigDisplayRulesTest, WhatCountsAsAChange)
{
    NET_KX_SHOWSTRING_V30 base{};
    base.struStringInfo[0] = {1, 4, 100, 56, {'G', 'a', 't', 'e'}};
    base.struStringInfo[1] = {0, 3, 8, 8, {'o', 'f', 'f'}};
    struct Row
    {
        const char* name;
        std::function<void(NET_KX_SHOWSTRING_V30&)> edit;
        bool differs;
    };
    // For the hidden line a new position is no change, but its show flag, text and length are. The
    // length counts by itself: 3 becomes 2 while the text bytes stay the same. dwSize is left out
    // of the comparison.
    const Row rows[] = {
        {"nothing", [](NET_KX_SHOWSTRING_V30&) {}, false},
        {"show_flag", [](NET_KX_SHOWSTRING_V30& s) { s.struStringInfo[1].wShowString = 1; }, true},
        {"shown_line_moved", [](NET_KX_SHOWSTRING_V30& s) { s.struStringInfo[0].wShowStringTopLeftX = 102; }, true},
        {"hidden_line_moved", [](NET_KX_SHOWSTRING_V30& s) { s.struStringInfo[1].wShowStringTopLeftY = 0; }, false},
        {"hidden_line_text", [](NET_KX_SHOWSTRING_V30& s) { s.struStringInfo[1].sString[2] = 'n'; }, true},
        {"hidden_line_length", [](NET_KX_SHOWSTRING_V30& s) { s.struStringInfo[1].wStringSize = 2; }, true},
        {"size_field", [](NET_KX_SHOWSTRING_V30& s) { s.dwSize = 420; }, false},
    };
    for (const Row& row : rows)
    {
        // A fresh copy for each row keeps one edit from carrying over into the next.
        NET_KX_SHOWSTRING_V30 working = base;
        row.edit(working);
        EXPECT_EQ(TextLinesDiffer(working, base), row.differs) << row.name;
    }

    struct Privacy
    {
        const char* name;
        _tagPrivacyParameters working;
        bool differs;
    };
    // The device has privacy switched off but still stores a mask. While both sides are off, the
    // lost mask is no change; with both on, moving it from 20 to 22 is.
    const _tagPrivacyParameters device{0, {{20, 40, 100, 140}}};
    const Privacy privacy[] = {
        {"off_masks_discarded_by_the_drawing", {0, {}}, false},
        {"switched_on", {1, {{20, 40, 100, 140}}}, true},
        {"same", device, false},
    };
    for (const Privacy& p : privacy)
    {
        EXPECT_EQ(PrivacyDiffers(p.working, device), p.differs) << p.name;
    }
    const _tagPrivacyParameters on{1, {{20, 40, 100, 140}}};
    const _tagPrivacyParameters onMoved{1, {{22, 40, 100, 140}}};
    EXPECT_TRUE(PrivacyDiffers(onMoved, on));
    EXPECT_TRUE(PrivacyDiffers(device, on)) << "switched off";

    struct Blocks
    {
        const char* name;
        DisplayStates states;
        DisplayBlocks differs;
        bool changed;
    };
    const BlockState R = BlockState::Read;
    const BlockState F = BlockState::ReadFailed;
    // The states and flags stand for display, text and privacy, in that order. A block that could
    // not be read is not writable, so its difference is dropped: {R, F, R} with only the text
    // differing is no change.
    const Blocks blocks[] = {
        {"all_read_none_differs", {R, R, R}, {false, false, false}, false},
        {"display_differs", {R, R, R}, {true, false, false}, true},
        {"unread_text_never_counts", {R, F, R}, {false, true, false}, false},
        {"privacy_differs", {R, F, R}, {false, false, true}, true},
        {"nothing_read", {F, F, F}, {true, true, true}, false},
    };
    for (const Blocks& b : blocks)
    {
        EXPECT_EQ(IsDisplayChanged(WritableDisplayBlocks(b.states), b.differs), b.changed) << b.name;
    }
}

TEST(StreamConfigDisplayRulesTest, SaveLogsAndFailures)
{
    struct Row
    {
        const char* name;
        DisplayWriteResult result;
        std::vector<int> logs;
        bool failed;
    };
    // The first three flags say which blocks were written, the next three which the device took. A
    // block that was taken logs its type: 602 display, 603 text, 604 privacy. A failure needs a
    // block that was written and not taken, so an unread text block, with both flags false, is
    // none.
    const Row rows[] = {
        {"all_taken", {{true, true, true}, {true, true, true}}, {602, 603, 604}, false},
        {"text_refused", {{true, true, true}, {true, false, true}}, {602, 604}, true},
        {"text_unread_not_written", {{true, false, true}, {true, false, true}}, {602, 604}, false},
        {"all_refused", {{true, true, true}, {false, false, false}}, {}, true},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(DisplayLogTypes(row.result), row.logs) << row.name;
        EXPECT_EQ(DisplayWriteFailed(row.result), row.failed) << row.name;
    }
}

TEST(StreamConfigDisplayRulesTest, ANewLineTakesTheFirstBandNoShownFrameReaches)
{
    struct Row
    {
        const char* name;
        std::vector<QPoint> shown;
        QPoint place;
    };
    // With bands of 20 in a height of 60, the places to try are 0, 20 and 40. A frame at 10
    // reaches to 30 and so blocks the first two bands. The x position plays no part: a frame at x
    // 300 still takes its band. When all three are taken, the new line falls back to 0, 0.
    const Row rows[] = {
        {"empty_pane", {}, QPoint(0, 0)},
        {"name_at_the_top", {QPoint(0, 0)}, QPoint(0, 20)},
        {"name_and_date", {QPoint(0, 0), QPoint(300, 20)}, QPoint(0, 40)},
        {"a_frame_between_two_bands", {QPoint(200, 10)}, QPoint(0, 40)},
        {"a_frame_lower_down", {QPoint(0, 100)}, QPoint(0, 0)},
        {"every_band_taken", {QPoint(0, 0), QPoint(0, 20), QPoint(0, 40)}, QPoint(0, 0)},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(FreeTextPlace(row.shown, 20, 60), row.place) << row.name;
    }
}
