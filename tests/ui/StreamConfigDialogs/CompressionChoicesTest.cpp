// The compression dialog's choice lists without widgets: code tables, the lists built from the XML
// record and the ability answers (walked within their bounds), the self-defined bitrate, the
// stream records and the confirm checks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ClientConfigMgr.h"
#include "CompressionChoices.h"
#include "Singleton.h"
#include "StreamCfgBusiness.h"

using namespace KestrelStreamConfig;

namespace {
using Items = std::vector<std::pair<QString, int>>;

// Reduces the choices to pairs that compare with == and can be written out as plain literals in
// the expected lists.
Items ItemsOf(const ChoiceList& list)
{
    Items items;
    for (const Choice& choice : list)
    {
        items.emplace_back(choice.text, choice.code);
    }
    return items;
}

// Text for failure messages: two frame rates print as [15 14][16 12], text first and code second.
std::string Show(const Items& items)
{
    std::string text;
    for (const auto& item : items)
    {
        text += "[" + item.first.toStdString() + " " + std::to_string(item.second) + "]";
    }
    return text;
}

Kestrel::RangeElement Range(std::vector<int> values)
{
    return {true, std::move(values)};
}

// Sets the bounds alone and leaves the code list at its default; BitrateList does the reverse.
// Tests that need both set the second part themselves.
Kestrel::MinMaxOrRangeElement BitrateRange(int min, int max)
{
    Kestrel::MinMaxOrRangeElement element;
    element.minMax = {true, min, max};
    return element;
}

Kestrel::MinMaxOrRangeElement BitrateList(std::vector<int> codes)
{
    Kestrel::MinMaxOrRangeElement element;
    element.range = Range(std::move(codes));
    return element;
}

// The index is the resolution code that the lookups match against. Most tests use 19 and ask for
// another code when they want no match.
Kestrel::VideoResolutionEntryOfAVCI Entry(int index, std::vector<int> rates, Kestrel::MinMaxOrRangeElement bitrate)
{
    Kestrel::VideoResolutionEntryOfAVCI entry;
    entry.Index = index;
    entry.vecFrameRates = std::move(rates);
    entry.VideoBitrate = std::move(bitrate);
    return entry;
}

// A record with one channel entry whose main, sub and event parts are the given ones.
Kestrel::AudioVideoCompressInfo Info(const Kestrel::MainChannel& main, const Kestrel::MainChannel* sub = nullptr,
                                     const Kestrel::MainChannel* event = nullptr)
{
    // The lists are built from the pointer to this record, so callers keep the returned value in a
    // local for the length of the call.
    Kestrel::AudioVideoCompressInfo info;
    info.bPresent = true;
    info.videoCompressInfo.bPresent = true;
    Kestrel::ChannelEntryOfVCI entry;
    entry.bPresent = true;
    entry.mainChannel = main;
    // Without a sub part the channel has no sub entry at all, which the builders treat differently
    // from an entry that is there but lists nothing.
    if (sub != nullptr)
    {
        Kestrel::SubChannelEntry subEntry;
        // Assigns just the MainChannel part of the sub entry; the members SubChannelEntry adds
        // keep their defaults.
        static_cast<Kestrel::MainChannel&>(subEntry) = *sub;
        entry.SubChannelList.push_back(subEntry);
    }
    if (event != nullptr)
    {
        entry.EventChannel = *event;
    }
    // The list takes a copy, so the entry has to be complete before it is added.
    info.videoCompressInfo.ChannelList.push_back(entry);
    return info;
}

// Zeroed, so a group that no test fills has type 0 and no items and is passed over. It lives on
// the heap because twelve groups of up to 256 described items make it large for a stack.
std::unique_ptr<tagNET_KX_COMPRESSIONCFG_ABILITY> Ability()
{
    auto ability = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(ability.get(), 0, sizeof(*ability));
    return ability;
}

void AddGroup(tagNET_KX_COMPRESSIONCFG_ABILITY* ability, uint32_t slot, uint32_t type,
              const std::vector<std::pair<int, std::string>>& items)
{
    // Callers use slots below 12 and pass at most 256 items, the sizes the walk is bounded to.
    NET_KX_ABILITY_LIST& group = ability->struAbilityNode[slot];
    group.dwAbilityType = type;
    group.dwNodeNum = static_cast<uint32_t>(items.size());
    for (size_t i = 0; i < items.size(); ++i)
    {
        group.struDescNode[i].iValue = items[i].first;
        // Copies at most the size of the field. A shorter text is followed by zeros from the
        // cleared block; one that fills the field exactly has no terminator.
        std::memcpy(group.struDescNode[i].byDescribe, items[i].second.data(),
                    std::min(items[i].second.size(), sizeof(group.struDescNode[i].byDescribe)));
    }
    // The count becomes the highest used slot plus one. Filling slot 11 alone gives 12, with the
    // empty groups 0 to 10 before it.
    ability->dwAbilityNum = std::max(ability->dwAbilityNum, slot + 1);
}

// Expected bitrate items for the given codes in the given order; a negative code stands for the
// self-define entry. The texts come from BitrateText, which has a test of its own below.
Items Codes(std::initializer_list<int> codes)
{
    Items items;
    for (int code : codes)
    {
        items.emplace_back(code < 0 ? QStringLiteral("self-define") : CCompressionChoices::BitrateText(code), code);
    }
    return items;
}

// Expected items for an unbroken run of codes, both ends included: 2 to 23 gives 22 items, and one
// more with selfDefine.
Items CodeRange(int first, int last, bool selfDefine)
{
    Items items;
    for (int code = first; code <= last; ++code)
    {
        items.emplace_back(CCompressionChoices::BitrateText(code), code);
    }
    if (selfDefine)
    {
        items.emplace_back(QStringLiteral("self-define"), kSelfDefineCode);
    }
    return items;
}
}  // namespace

TEST(CompressionChoicesTest, BitrateCodesAndTheirTexts)
{
    // Codes 1 to 27 have a text, those outside give an empty one. The rows sit at both edges and
    // where the steps grow, from 23 on.
    const std::vector<std::pair<int, const char*>> rows = {
        {-1, ""},         {0, ""},          {1, "16Kbps"},     {23, "2048Kbps"}, {24, "3072Kbps"},
        {25, "4096Kbps"}, {26, "8192Kbps"}, {27, "16384Kbps"}, {28, ""},         {31, ""}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(QString::fromLatin1(row.second), CCompressionChoices::BitrateText(row.first)) << row.first;
    }
    // The settings view's own table agrees only up to code 23; each keeps its own.
    for (unsigned code = 0; code <= 23; ++code)
    {
        // Compares the two tables code by code, including code 0, which has no text.
        EXPECT_EQ(Kestrel::CStreamCfgBusiness::TransCompresstoNum(code),
                  CCompressionChoices::BitrateKbps(static_cast<int>(code)))
            << code;
    }
    // From code 24 on the tables part: 3072 here against 2560 in the settings view, and 26 means
    // 8192 Kbps here but 4096 there. Replacing one table by the other would change what stored
    // codes mean.
    EXPECT_EQ(3072, CCompressionChoices::BitrateKbps(24));
    EXPECT_EQ(2560, Kestrel::CStreamCfgBusiness::TransCompresstoNum(24));
    EXPECT_EQ(16384, CCompressionChoices::BitrateKbps(27));
    EXPECT_EQ(4096, Kestrel::CStreamCfgBusiness::TransCompresstoNum(26));
}

// The stored form is the top bit plus the rate in bits per second, with 1024 to the kilobit. For
// 100 Kbps that is 100 * 1024 = 102400, and reading it back divides by 1024 again.
TEST(CompressionChoicesTest, SelfDefinedBitratesAreStoredAndReadBack)
{
    struct Row
    {
        int kbps;
        uint32_t stored;
        int shown;
    };
    // Rates are held within 32 to 16384 when encoded: 20 and 0 become 32, 16385 and 20000 become
    // 16384. Reading back shows the limited value, not the one typed. 0x81000000 is the top bit
    // plus 16384 * 1024.
    const Row rows[] = {
        {100, 0x80000000u | 102400u, 100}, {20, 0x80000000u | 32768u, 32},          {0, 0x80000000u | 32768u, 32},
        {32, 0x80000000u | 32768u, 32},    {16384, 0x80000000u | 16777216u, 16384}, {16385, 0x81000000u, 16384},
        {20000, 0x81000000u, 16384},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.stored, CCompressionChoices::EncodeSelfDefined(row.kbps)) << row.kbps;
        EXPECT_TRUE(CCompressionChoices::IsSelfDefined(row.stored)) << row.kbps;
        EXPECT_EQ(row.shown, CCompressionChoices::SelfDefinedKbps(row.stored)) << row.kbps;
    }
    // A plain table code has the top bit clear, which is how the two kinds of stored value are
    // told apart.
    EXPECT_FALSE(CCompressionChoices::IsSelfDefined(27));
}

TEST(CompressionChoicesTest, SelfDefiningDeviceTexts)
{
    // Case does not matter, as the two spellings of custom show. A shortened word such as "Cust"
    // or a split one such as "se lf" does not count.
    const std::vector<std::pair<const char*, bool>> rows = {{"self-define", true}, {"SELF", true},   {"UserDef", true},
                                                            {"CUSTOM", true},      {"custom", true}, {"2048K", false},
                                                            {"", false},           {"Cust", false},  {"se lf", false}};
    for (const auto& row : rows)
    {
        EXPECT_EQ(row.second, CCompressionChoices::IsSelfDefineBitrate(QString::fromLatin1(row.first))) << row.first;
    }
}

TEST(CompressionChoicesTest, StreamRecordsAndTheStreamAbilityCondition)
{
    // The record positions are compared as byte distances from the start of the block.
    NET_KX_COMPRESSIONCFG_V30 block{};
    const auto* base = reinterpret_cast<const uint8_t*>(&block);
    // The event record lies between main and sub, at 60 against 4 and 88, so the position cannot
    // be worked out from the stream number by a fixed step.
    const std::vector<std::pair<int, ptrdiff_t>> rows = {{StreamMain, 4}, {StreamSub, 88}, {StreamEvent, 60}};
    for (const auto& row : rows)
    {
        const auto* record = reinterpret_cast<const uint8_t*>(CCompressionChoices::StreamRecord(block, row.first));
        EXPECT_EQ(row.second, record - base) << row.first;
    }
    // A stream number outside the three known ones gives a null pointer, which callers have to
    // check.
    EXPECT_EQ(nullptr, CCompressionChoices::StreamRecord(block, 3));
    EXPECT_EQ(nullptr, CCompressionChoices::StreamRecord(block, -1));

    // Fills the block with changing bytes so that the copy inside the query can be recognised. It
    // comes after the position checks, which do not depend on the contents.
    for (size_t i = 0; i < sizeof(block); ++i)
    {
        reinterpret_cast<uint8_t*>(&block)[i] = static_cast<uint8_t>(i * 7 + 1);
    }
    // The query goes to the device as raw bytes, so its layout is checked by offset: a word at 0,
    // the channel at 4, one byte at 8, zeros up to 23 and the whole compression block from 24.
    const CompressionAbilityQuery query = CCompressionChoices::StreamAbilityQuery(33, StreamSub, block);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&query);
    uint32_t word = 0;
    // The words are read with memcpy, which needs no alignment and no cast to another type.
    std::memcpy(&word, bytes, 4);
    EXPECT_EQ(140u, word);
    std::memcpy(&word, bytes + 4, 4);
    EXPECT_EQ(33u, word);
    EXPECT_EQ(2, bytes[8]);
    // The gap before the block must be zero; leftover bytes here would be sent along.
    for (int i = 9; i < 24; ++i)
    {
        EXPECT_EQ(0, bytes[i]) << i;
    }
    EXPECT_EQ(0, std::memcmp(bytes + 24, &block, sizeof(block)));
}

// The list rules: each row builds a list and names what it must hold, in order.
TEST(CompressionChoicesTest, ListsFromTheAbilities)
{
    // The builders take different arguments, so a row holds a function. They capture the parts
    // below by reference, which is why those are declared before the rows.
    struct Row
    {
        const char* name;
        std::function<Items()> build;
        Items expected;
    };
    Kestrel::MainChannel listed;
    listed.bPresent = true;
    // Has a bitrate list for resolution 19 and nothing at channel level. Asked for resolution 1 it
    // therefore falls through to an empty channel level, which leaves just the self-define entry.
    listed.VideoResolutionList = {Entry(19, {0, 14}, BitrateList({1, 5, 23}))};
    Kestrel::MainChannel ranged;
    ranged.bPresent = true;
    // A range offers the table codes whose rate lies in it, plus self-define. Code 1 is 16 Kbps
    // and drops out, code 23 is 2048 Kbps and is still included, so 2 to 23 remain.
    ranged.VideoResolutionList = {Entry(19, {0, 14}, BitrateRange(32, 2048))};
    Kestrel::MainChannel channelList;
    channelList.bPresent = true;
    // Given out of order, to show that the channel list is sorted into 7, 15, 23.
    channelList.VideoBitrate = BitrateList({23, 7, 15});
    Kestrel::MainChannel channelListWithRange = channelList;
    // With a list and a range together the list supplies the codes, and the range adds the
    // self-define entry without filtering: 23 is 2048 Kbps and stays despite the limit of 512.
    channelListWithRange.VideoBitrate.minMax = {true, 64, 512};
    Kestrel::MainChannel channelRange;
    channelRange.bPresent = true;
    // 1000 is not a table rate, so the list starts at the first code above it, 19, and ends with
    // 23 at 2048 Kbps.
    channelRange.VideoBitrate = BitrateRange(1000, 2048);
    // Only a later entry of the resolution has frame rates: its bitrate is not the one read.
    Kestrel::MainChannel laterRates;
    // The two lookups differ: the bitrate is read from the first entry for resolution 19, giving
    // code 1, while the frame rates go on to the second entry because the first has none.
    laterRates.bPresent = true;
    laterRates.VideoResolutionList = {Entry(19, {}, BitrateList({1})), Entry(19, {0, 5}, BitrateList({2}))};
    Kestrel::MainChannel rates;
    rates.bPresent = true;
    // Code 20 is not in the fixed frame-rate table, so it has no text and yields no item.
    rates.VideoResolutionList = {Entry(19, {0, 14, 12, 20}, BitrateRange(32, 64))};
    Kestrel::MainChannel mainRates;
    mainRates.bPresent = true;
    // Given at channel level and not per resolution; the 99 is unknown and is skipped.
    mainRates.VideoFrameRate = Range({5, 7, 99});
    Kestrel::MainChannel encodings;
    encodings.bPresent = true;
    encodings.VideoEncodeType = Range({7, 1});
    Kestrel::MainChannel allEncodings = encodings;
    // All four known codes out of order plus an unknown 3. The result follows the fixed order 0,
    // 1, 2, 7, not the device's.
    allEncodings.VideoEncodeType = Range({2, 7, 0, 1, 3});

    const Items fullFrame = {{QStringLiteral("Full Frame"), 0}};
    const Row rows[] = {
        {"defaults", [] { return ItemsOf(CCompressionChoices::DefaultBitrates()); }, CodeRange(1, 27, true)},
        {"resolution_bitrate_list", [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&listed, 19).items); },
         Codes({1, 5, 23})},
        {"resolution_bitrate_range", [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&ranged, 19).items); },
         CodeRange(2, 23, true)},
        {"channel_bitrate_list_sorted",
         [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&channelList, 19).items); }, Codes({7, 15, 23})},
        {"channel_bitrate_list_with_range",
         [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&channelListWithRange, 19).items); },
         Codes({7, 15, 23, -1})},
        {"channel_bitrate_range",
         [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&channelRange, 19).items); },
         Codes({19, 20, 21, 22, 23, -1})},
        {"other_resolution_uses_the_channel_level",
         [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&listed, 1).items); }, Codes({-1})},
        {"first_entry_decides_the_bitrate",
         [&] { return ItemsOf(CCompressionChoices::BitratesFromXml(&laterRates, 19).items); }, Codes({1})},
        {"frame_rates_of_the_entry",
         [&] {
             // The record lives inside the lambda: the choices are finished and copied out before
             // it is destroyed, so no pointer to it remains.
             const auto info = Info(rates);
             return ItemsOf(CCompressionChoices::FrameRates(&info, StreamMain, 19, nullptr));
         },
         {{QStringLiteral("Full Frame"), 0}, {QStringLiteral("15"), 14}, {QStringLiteral("16"), 12}}},
        {"frame_rates_of_a_later_entry",
         [&] {
             const auto info = Info(laterRates);
             return ItemsOf(CCompressionChoices::FrameRates(&info, StreamMain, 19, nullptr));
         },
         {{QStringLiteral("Full Frame"), 0}, {QStringLiteral("1"), 5}}},
        {"main_channel_rates_serve_the_sub_stream",
         [&] {
             // The sub entry is there but lists no frame rates, so the main channel's list is used
             // in its place.
             Kestrel::MainChannel sub;
             sub.bPresent = true;
             const auto info = Info(mainRates, &sub);
             return ItemsOf(CCompressionChoices::FrameRates(&info, StreamSub, 19, nullptr));
         },
         {{QStringLiteral("1"), 5}, {QStringLiteral("4"), 7}}},
        {"fixed_frame_rates_by_rate",
         [] { return ItemsOf(CCompressionChoices::FixedFrameRates()); },
         {{QStringLiteral("Full Frame"), 0},
          {QStringLiteral("1/16"), 1},
          {QStringLiteral("1/8"), 2},
          {QStringLiteral("1/4"), 3},
          {QStringLiteral("1/2"), 4},
          {QStringLiteral("1"), 5},
          {QStringLiteral("2"), 6},
          {QStringLiteral("4"), 7},
          {QStringLiteral("6"), 8},
          {QStringLiteral("8"), 9},
          {QStringLiteral("10"), 10},
          {QStringLiteral("12"), 11},
          {QStringLiteral("15"), 14},
          {QStringLiteral("16"), 12},
          {QStringLiteral("18"), 15},
          {QStringLiteral("20"), 13},
          {QStringLiteral("22"), 16}}},
        {"encodings_in_fixed_order",
         [&] {
             const auto info = Info(encodings);
             return ItemsOf(CCompressionChoices::VideoEncTypes(&info, StreamMain));
         },
         {{QStringLiteral("STD_H264"), 1}, {QStringLiteral("M_JPEG"), 7}}},
        {"all_encodings_unknown_skipped",
         [&] {
             const auto info = Info(allEncodings);
             return ItemsOf(CCompressionChoices::VideoEncTypes(&info, StreamMain));
         },
         {{QStringLiteral("VARD_H264"), 0},
          {QStringLiteral("STD_H264"), 1},
          {QStringLiteral("STD_MPEG4"), 2},
          {QStringLiteral("M_JPEG"), 7}}},
        {"no_encodings_for_the_event_stream",
         [&] {
             // The event part does carry an encoding list here, and the result must still be empty
             // for the event stream.
             const auto info = Info(encodings, nullptr, &encodings);
             return ItemsOf(CCompressionChoices::VideoEncTypes(&info, StreamEvent));
         },
         {}},
        {"no_encodings_without_a_sub_entry",
         [&] {
             // The main channel's encodings do not stand in for a sub stream that has no entry.
             const auto info = Info(encodings);
             return ItemsOf(CCompressionChoices::VideoEncTypes(&info, StreamSub));
         },
         {}},
    };
    for (const Row& row : rows)
    {
        const Items got = row.build();
        EXPECT_EQ(row.expected, got) << row.name << ": " << Show(got);
    }
}

// Checks the bounds returned beside the bitrate items, which the self-define field is later
// checked against. The parts leave bPresent at its default, and their ranges are read all the
// same.
TEST(CompressionChoicesTest, XmlBitrateRanges)
{
    struct Row
    {
        const char* name;
        Kestrel::MainChannel part;
        bool rangeSet;
        int min, max;
    };
    Kestrel::MainChannel ranged;
    ranged.VideoResolutionList = {Entry(19, {0}, BitrateRange(32, 2048))};
    Kestrel::MainChannel listedNoRange;
    // A list alone leaves rangeSet false with both bounds at 0. That differs from a part with
    // nothing in it, where the bounds are also 0 but count as set.
    listedNoRange.VideoResolutionList = {Entry(19, {0}, BitrateList({1, 5, 23}))};
    Kestrel::MainChannel channelRange;
    channelRange.VideoBitrate = BitrateRange(64, 4096);
    const Row rows[] = {
        {"entry_range", ranged, true, 32, 2048},
        {"entry_list_without_range", listedNoRange, false, 0, 0},
        {"channel_range", channelRange, true, 64, 4096},
        // Nothing given: the range is set to 0 and 0, so the confirm check falls back to 32 to 16384.
        {"nothing", Kestrel::MainChannel{}, true, 0, 0},
    };
    for (const Row& row : rows)
    {
        const BitrateChoices choices = CCompressionChoices::BitratesFromXml(&row.part, 19);
        EXPECT_EQ(row.rangeSet, choices.rangeSet) << row.name;
        EXPECT_EQ(row.min, choices.min) << row.name;
        EXPECT_EQ(row.max, choices.max) << row.name;
    }
    EXPECT_EQ(QStringLiteral("Max bitrate ranges from 32 to 2048."), CCompressionChoices::RangeTip(32, 2048));
}

TEST(CompressionChoicesTest, AbilityAnswersAreWalkedWithinTheirBounds)
{
    // Channel ability: the last bitrate group decides; a self-defining text keeps its own index.
    auto ability = Ability();
    // This first bitrate group must be replaced entirely by the one in slot 2: its code 23 does
    // not appear in the result. The group between them has another type and is passed over.
    AddGroup(ability.get(), 0, kAbilityBitrates, {{23, "2048K"}});
    AddGroup(ability.get(), 1, 1, {{19, "1280*720"}});
    // "CUSTOM" becomes the self-define text but keeps the device's code 30 in place of
    // kSelfDefineCode. The other two keep their codes and the device's order.
    AddGroup(ability.get(), 2, kAbilityBitrates, {{7, "128K"}, {30, "CUSTOM"}, {25, "4096K"}});
    ChoiceList items;
    ASSERT_TRUE(CCompressionChoices::BitratesFromChannelAbility(ability.get(), &items));
    EXPECT_EQ(
        (Items{{QStringLiteral("128Kbps"), 7}, {QStringLiteral("self-define"), 30}, {QStringLiteral("4096Kbps"), 25}}),
        ItemsOf(items));

    // The groups and items fields are the counts the device claims; expectedItems is what a
    // bounded walk may return.
    struct Row
    {
        const char* name;
        uint32_t groups;
        uint32_t items;
        size_t expectedItems;  // of the bitrate group in slot 11
        bool found;
    };
    // Claimed counts are cut to 12 groups and 256 items. With no groups nothing is found even
    // though slot 11 is filled, so the claimed count still limits the walk downwards.
    const Row rows[] = {
        {"no_groups", 0, 5, 0, false},
        {"twelve_groups", 12, 256, 256, true},
        {"thirteen_read_as_twelve", 13, 256, 256, true},
        {"too_many_items_read_as_256", 12, 257, 256, true},
        {"huge_counts", 0xFFFFFFFFu, 0xFFFFFFFFu, 256, true},
    };
    for (const Row& row : rows)
    {
        auto bounded = Ability();
        std::vector<std::pair<int, std::string>> full;
        for (int i = 0; i < 256; ++i)
        {
            // Runs through codes 1 to 27 again and again, so each of the 256 items has a known
            // bitrate and none drops out of the count.
            full.emplace_back(1 + i % 27, "x");
        }
        // Slot 11 is the last one, so a walk that stopped one group early would miss it.
        AddGroup(bounded.get(), 11, kAbilityBitrates, full);
        // Set after AddGroup, which writes its own counts and would overwrite the row's.
        bounded->struAbilityNode[11].dwNodeNum = row.items;
        bounded->dwAbilityNum = row.groups;
        ChoiceList got;
        EXPECT_EQ(row.found, CCompressionChoices::BitratesFromChannelAbility(bounded.get(), &got)) << row.name;
        EXPECT_EQ(row.expectedItems, got.size()) << row.name;
        // The same walk for frame rates of the stream ability.
        bounded->struAbilityNode[11].dwAbilityType = kAbilityFrameRates;
        // Expects the same number of items, so frame-rate codes above the fixed table's highest,
        // 16, are kept here: in the stream ability the text comes from the device.
        EXPECT_EQ(row.expectedItems, CCompressionChoices::FrameRates(nullptr, StreamMain, 19, bounded.get()).size())
            << row.name;
    }

    // Stream ability frame rates: index 0 is "Full Frame" whatever its text; the last group decides.
    auto stream = Ability();
    // Replaced by the next group of the same type, so "old" must not appear.
    AddGroup(stream.get(), 0, kAbilityFrameRates, {{5, "old"}});
    AddGroup(stream.get(), 1, kAbilityFrameRates,
             {{0, "All"}, {14, "15 fps"}, {40, "thirty-two-bytes-of-text-exactly"}});
    // Code 0 loses its text "All", while 40 keeps the device's. That last text fills its field to
    // the final byte with no terminator, so the reader has to stop at the field's size.
    EXPECT_EQ((Items{{QStringLiteral("Full Frame"), 0},
                     {QStringLiteral("15 fps"), 14},
                     {QStringLiteral("thirty-two-bytes-of-text-exactly"), 40}}),
              ItemsOf(CCompressionChoices::FrameRates(nullptr, StreamMain, 19, stream.get())));
    // A record without a channel entry, or whose entry lists no frame rates, uses the stream ability;
    // one with frame rates does not.
    Kestrel::AudioVideoCompressInfo empty;
    empty.bPresent = true;
    // The three items come from the last frame-rate group of the stream ability, because this
    // record has no channel entry to ask.
    EXPECT_EQ(3u, CCompressionChoices::FrameRates(&empty, StreamMain, 19, stream.get()).size());
    Kestrel::MainChannel noRates;
    const auto withEntry = Info(noRates);
    EXPECT_EQ(3u, CCompressionChoices::FrameRates(&withEntry, StreamMain, 19, stream.get()).size());
    Kestrel::MainChannel mainRates;
    mainRates.VideoFrameRate = Range({5});
    const auto withRates = Info(mainRates);
    // One item, from the record. The two sources are not merged: a single rate in the record is
    // enough to leave out the three of the stream ability.
    EXPECT_EQ(1u, CCompressionChoices::FrameRates(&withRates, StreamMain, 19, stream.get()).size());
}

// Frame-rate texts of the stream ability are the device's, in its code page as its bitrate texts
// are (GBK without a "Translator" setting).
TEST(CompressionChoicesTest, FrameRateTextsAreReadInTheDeviceCodePage)
{
    // The settings object is shared by the whole process. Clearing it removes a code page that
    // another test may have set, which would change how the bytes below are read.
    Kestrel::CSingleton<ClientConfigMgr>::Instance()->Clear();
    auto stream = Ability();
    // "15" and the GBK bytes of the character for "frame".
    AddGroup(stream.get(), 0, kAbilityFrameRates, {{14, "15\xd6\xa1"}});
    // The expected text is written as UTF-8, so the check fails if the device bytes are passed
    // through unconverted or read as Latin-1.
    EXPECT_EQ((Items{{QString::fromUtf8("15\xe5\xb8\xa7"), 14}}),
              ItemsOf(CCompressionChoices::FrameRates(nullptr, StreamMain, 19, stream.get())));
}

TEST(CompressionChoicesTest, FrameTypesAndComplexities)
{
    struct Row
    {
        const char* name;
        // OfferedChoices pairs the items with whether the control is shown, so that hidden and
        // empty are checked separately.
        std::function<OfferedChoices()> build;
        bool visible;
        Items expected;
    };
    Kestrel::MainChannel frames;
    // The unknown 5 is dropped and the rest keep the device's order: P, BBP, BP.
    frames.IntervalBPFrame = Range({2, 0, 5, 1});
    Kestrel::MainChannel none;
    Kestrel::MainChannel efficiencies;
    // Given as High before Low. Unlike the frame types, complexities are put into a fixed order,
    // so Low comes first.
    efficiencies.VideoEncodeEfficiency = Range({2, 0});
    // Offered when there is no record, and for the event stream. A record that is there but has no
    // frame-type list hides the control instead.
    const Items fixed = {{QStringLiteral("BBP"), 0}, {QStringLiteral("P"), 2}};
    const Row rows[] = {
        {"device_frame_types_in_its_order",
         [&] {
             const auto info = Info(frames);
             return CCompressionChoices::FrameTypes(&info, StreamMain);
         },
         true,
         {{QStringLiteral("P"), 2}, {QStringLiteral("BBP"), 0}, {QStringLiteral("BP"), 1}}},
        {"no_frame_type_list_hides",
         [&] {
             const auto info = Info(none);
             return CCompressionChoices::FrameTypes(&info, StreamMain);
         },
         false,
         {}},
        {"no_sub_entry_hides",
         [&] {
             const auto info = Info(frames);
             return CCompressionChoices::FrameTypes(&info, StreamSub);
         },
         false,
         {}},
        {"no_record_gives_the_fixed_two", [] { return CCompressionChoices::FrameTypes(nullptr, StreamMain); }, true,
         fixed},
        {"event_gets_the_fixed_two",
         [&] {
             // The event part has its own frame-type list, which must be ignored in favour of the
             // fixed two.
             const auto info = Info(frames, nullptr, &frames);
             return CCompressionChoices::FrameTypes(&info, StreamEvent);
         },
         true, fixed},
        {"complexities_in_fixed_order",
         [&] { return CCompressionChoices::Complexities(&efficiencies, 1); },
         true,
         {{QStringLiteral("Low"), 0}, {QStringLiteral("High"), 2}}},
        {"complexities_hidden_for_encoding_255",
         [&] { return CCompressionChoices::Complexities(&efficiencies, 255); },
         false,
         {}},
        {"complexities_hidden_without_a_list", [&] { return CCompressionChoices::Complexities(&none, 1); }, false, {}},
        {"complexities_hidden_without_a_part", [] { return CCompressionChoices::Complexities(nullptr, 1); }, false, {}},
    };
    for (const Row& row : rows)
    {
        const OfferedChoices got = row.build();
        // Visibility is checked apart from the items, since a wrong flag with an empty list would
        // otherwise pass unseen.
        EXPECT_EQ(row.visible, got.visible) << row.name;
        EXPECT_EQ(row.expected, ItemsOf(got.items)) << row.name << ": " << Show(ItemsOf(got.items));
    }
}

// Covers the checks made on typed text before a confirm is accepted, and the message that belongs
// to each refusal.
TEST(CompressionChoicesTest, ConfirmChecks)
{
    struct Row
    {
        const char* text;
        EntryRefusal refusal;
    };
    // Surrounding blanks do not count: two spaces are the same as empty, and " 400 " is accepted
    // as the upper limit. Text that is not a number is reported as out of range, not as empty.
    const Row frames[] = {{"", EntryRefusal::IFrameEmpty},  {"  ", EntryRefusal::IFrameEmpty},
                          {"0", EntryRefusal::IFrameRange}, {"x", EntryRefusal::IFrameRange},
                          {"1", EntryRefusal::None},        {" 400 ", EntryRefusal::None}};
    for (const Row& row : frames)
    {
        EXPECT_EQ(row.refusal, CCompressionChoices::CheckIFrame(QString::fromLatin1(row.text))) << row.text;
    }
    // min and max are the bounds of the ability; 0 and 0 mean it gave none.
    struct RateRow
    {
        const char* text;
        int min, max;
        EntryRefusal refusal;
    };
    // The checks run in order: empty, then the general 32 to 16384, then the ability's range. 4000
    // passes the second and fails 32 to 2048. 31 is refused although the ability allows it, and 20
    // against 8192 to 8192 reports the general range because that is tested first.
    const RateRow rates[] = {
        {"", 0, 0, EntryRefusal::BitrateEmpty},
        {"20", 0, 0, EntryRefusal::BitrateRange},
        {"32", 0, 0, EntryRefusal::None},
        {"16384", 0, 0, EntryRefusal::None},
        {"16385", 0, 0, EntryRefusal::BitrateRange},
        {"4000", 32, 2048, EntryRefusal::BitrateAbilityRange},
        {"2048", 32, 2048, EntryRefusal::None},
        {"31", 31, 2048, EntryRefusal::BitrateRange},
        {"20", 8192, 8192, EntryRefusal::BitrateRange},
        {"x", 32, 2048, EntryRefusal::BitrateRange},
    };
    for (const RateRow& row : rates)
    {
        EXPECT_EQ(row.refusal, CCompressionChoices::CheckSelfDefined(QString::fromLatin1(row.text), row.min, row.max))
            << row.text << " " << row.min << "-" << row.max;
    }
    // The bounds are passed as 0 here and in the next three checks because these messages carry
    // fixed limits of their own.
    EXPECT_EQ(QStringLiteral("I frame interval cannot be empty."),
              CCompressionChoices::RefusalText(EntryRefusal::IFrameEmpty, 0, 0));
    EXPECT_EQ(QStringLiteral("I frame interval ranges from 1 to 400."),
              CCompressionChoices::RefusalText(EntryRefusal::IFrameRange, 0, 0));
    EXPECT_EQ(QStringLiteral("Max bit rate cannot be empty."),
              CCompressionChoices::RefusalText(EntryRefusal::BitrateEmpty, 0, 0));
    EXPECT_EQ(QStringLiteral("Max bit rate ranges from 32 to 16384."),
              CCompressionChoices::RefusalText(EntryRefusal::BitrateRange, 0, 0));
    // This is the one message built from the bounds passed in, and it matches what RangeTip gives
    // for 32 and 2048.
    EXPECT_EQ(QStringLiteral("Max bitrate ranges from 32 to 2048."),
              CCompressionChoices::RefusalText(EntryRefusal::BitrateAbilityRange, 32, 2048));
    // An accepted entry has no message, so the text is empty.
    EXPECT_TRUE(CCompressionChoices::RefusalText(EntryRefusal::None, 0, 0).isEmpty());
}
