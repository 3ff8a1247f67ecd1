/*
 * Checks the plain decision functions behind the stream configuration pages: which controls a
 * camera offers, which blocks may be written, which cameras can take a copy, and how protocol
 * codes, addresses and preview sizes are normalised. Each fact a rule depends on is passed in as a
 * value, so no device, login or window takes part. Most cases are tables whose rows go through one
 * function. The page load flags and the copy selection hold state, so the order of calls inside
 * their tests matters.
 */
#include <gtest/gtest.h>

#include "StreamConfigRules.h"

using namespace KestrelStreamConfig;

namespace {
// Turns one-based page numbers into the expected mask: Pages({9}) sets only pages[8]. The index is
// not checked, so callers must pass numbers from 1 to kPageCount.
std::array<bool, kPageCount> Pages(std::initializer_list<int> on)
{
    std::array<bool, kPageCount> pages{};
    for (int page : on)
    {
        pages[page - 1] = true;
    }
    return pages;
}
}  // namespace

TEST(StreamConfigRulesTest, AvailabilityByChannelKindRightLoginAndDeviceType)
{
    const auto all = Pages({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // The same list without page 7, for the row whose last fact is false.
    const auto noLoss = Pages({1, 2, 3, 4, 5, 6, 8, 9});
    const auto connection = Pages({9});
    struct Row
    {
        const char* name;
        CameraFacts facts;
        bool editable;
        bool area;
        std::array<bool, kPageCount> pages;
        bool connectionOnly;
        bool streamType;
        bool servers;
    };
    // The last six values of a row are the expected results. Losing the login or the right
    // switches off editable and area but leaves the pages listed. The locked device type shows
    // that area is not just a copy of editable: there the first is false and the second true.
    const Row rows[] = {
        {"analog", {ChannelAnalog, 0, true, true, true}, true, true, all, false, true, true},
        {"ip_without_video_loss", {ChannelIp, 0, true, true, false}, true, true, noLoss, false, true, true},
        {"no_login", {ChannelAnalog, 0, false, true, true}, false, false, all, false, true, true},
        {"no_right", {ChannelAnalog, 0, true, false, true}, false, false, all, false, true, true},
        {"zero_channel", {ChannelZero, 0, true, true, true}, true, true, connection, true, false, true},
        {"login_free_without_login",
         {ChannelLoginFree, 0, false, true, true},
         true,
         true,
         connection,
         true,
         true,
         false},
        // Only the login is waived for a kind-3 channel.
        {"login_free_without_right",
         {ChannelLoginFree, 0, false, false, true},
         false,
         false,
         connection,
         true,
         true,
         false},
        {"locked_type", {ChannelAnalog, kDeviceTypeLocked, true, true, true}, true, false, all, false, true, true},
    };
    for (const Row& row : rows)
    {
        // Six expectations share each row, so the trace names the row that failed.
        SCOPED_TRACE(row.name);
        const Availability got = AvailabilityOf(row.facts);
        EXPECT_EQ(got.editable, row.editable);
        EXPECT_EQ(got.areaEnabled, row.area);
        EXPECT_EQ(got.pages, row.pages);
        EXPECT_EQ(got.connectionOnly, row.connectionOnly);
        EXPECT_EQ(got.streamTypeEnabled, row.streamType);
        EXPECT_EQ(got.serverControlsEnabled, row.servers);
    }
}

TEST(StreamConfigRulesTest, PagesKindsAndLoadFlags)
{
    // Indexed by the page number itself, with the invalid pages 0 and 10 at the ends, hence eleven
    // entries. Page 2 gives CopyQuality and page 8 CopyPtz; a page that has no copy gives -1.
    const int kinds[] = {-1, -1, CopyQuality, CopySchedule, CopyDisplay, -1, -1, -1, CopyPtz, CopyConnection, -1};
    for (int page = 0; page <= 10; ++page)
    {
        EXPECT_EQ(CopyKindOfPage(page), kinds[page]) << page;
        EXPECT_EQ(IsPage(page), page >= 1 && page <= 9) << page;
    }

    // A new object asks for every page to be loaded, while numbers outside 1 to 9 never need a
    // load.
    CPageLoadFlags flags;
    for (int page = 1; page <= 9; ++page)
    {
        EXPECT_TRUE(flags.NeedsLoad(page));
    }
    EXPECT_FALSE(flags.NeedsLoad(0));
    EXPECT_FALSE(flags.NeedsLoad(10));
    flags.Clear(PagePtz);
    // A page number out of range must be ignored, and clearing one page must leave the flags of
    // the others alone.
    flags.Clear(42);
    EXPECT_FALSE(flags.NeedsLoad(PagePtz));
    EXPECT_TRUE(flags.NeedsLoad(PagePicture));
    flags.SetAll();
    EXPECT_TRUE(flags.NeedsLoad(PagePtz));
}

TEST(StreamConfigRulesTest, OnlyABlockReadFromTheDeviceIsWritten)
{
    EXPECT_TRUE(MayWriteBlock(BlockState::Read));
    EXPECT_FALSE(MayWriteBlock(BlockState::ReadFailed));
    EXPECT_FALSE(MayWriteBlock(BlockState::NotRead));
}

TEST(StreamConfigRulesTest, CopyListOffersOtherCamerasWithTheRight)
{
    // Each refused row changes one field of an accepted one, so it shows that this condition
    // refuses by itself. The zero channel is accepted for the connection kind only, and still
    // needs the right.
    struct Row
    {
        const char* name;
        CopyCandidate candidate;
        int kind;
        bool offered;
    };
    const uint32_t current = 7;
    const Row rows[] = {
        {"other_camera", {true, true, 8, ChannelAnalog, true}, CopyPtz, true},
        {"ip_camera", {true, true, 9, ChannelIp, true}, CopyQuality, true},
        {"current_camera", {true, true, current, ChannelAnalog, true}, CopyPtz, false},
        {"group_item", {false, true, 8, ChannelAnalog, true}, CopyPtz, false},
        {"no_entry", {true, false, 8, ChannelAnalog, true}, CopyPtz, false},
        {"no_right", {true, true, 8, ChannelAnalog, false}, CopyPtz, false},
        {"zero_channel_for_ptz", {true, true, 8, ChannelZero, true}, CopyPtz, false},
        {"zero_channel_for_schedule", {true, true, 8, ChannelZero, true}, CopySchedule, false},
        {"zero_channel_for_connection", {true, true, 8, ChannelZero, true}, CopyConnection, true},
        {"zero_channel_without_right", {true, true, 8, ChannelZero, false}, CopyConnection, false},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(OfferForCopy(row.candidate, current, row.kind), row.offered) << row.name;
    }
}

TEST(StreamConfigRulesTest, CopySelectionServesOneSave)
{
    CCopySelection selection;
    EXPECT_FALSE(selection.IsPending(CopyPtz));
    // The keys are out of numeric order on purpose: they must come back as chosen, not sorted.
    selection.Choose(CopyPtz, {4, 2});
    EXPECT_TRUE(selection.IsPending(CopyPtz));
    EXPECT_FALSE(selection.IsPending(CopyQuality)) << "kinds are apart";
    EXPECT_EQ(selection.Keys(CopyPtz), (std::vector<uint32_t>{4, 2}));

    // A new click withdraws the choice but keeps the flag.
    selection.Withdraw(CopyPtz);
    EXPECT_TRUE(selection.IsPending(CopyPtz));
    EXPECT_TRUE(selection.Keys(CopyPtz).empty());

    selection.Choose(CopyPtz, {5});
    // Take hands over the keys and clears the choice in one step, so a second save cannot repeat
    // the copy.
    EXPECT_EQ(selection.Take(CopyPtz), std::vector<uint32_t>{5});
    EXPECT_FALSE(selection.IsPending(CopyPtz));
    EXPECT_TRUE(selection.Take(CopyPtz).empty());
    // Both kinds lie just outside the valid range and are ignored. -1 is also what CopyKindOfPage
    // returns for a page without a copy.
    selection.Choose(-1, {1});
    selection.Choose(kCopyKindCount, {1});
    EXPECT_TRUE(selection.Keys(kCopyKindCount).empty());

    selection.Choose(CopyConnection, {1});
    selection.ClearAll();
    EXPECT_FALSE(selection.IsPending(CopyConnection));
}

TEST(StreamConfigRulesTest, CopyTargetsAtSave)
{
    struct Row
    {
        uint32_t key;
        bool exists;
        bool right;
        CopyTarget target;
    };
    // The current camera has key 1, and that test comes first: key 1 gives SkipCurrent even when
    // the camera is gone and the right is missing.
    const Row rows[] = {
        {3, true, true, CopyTarget::Write},         {1, true, true, CopyTarget::SkipCurrent},
        {1, false, false, CopyTarget::SkipCurrent}, {3, false, true, CopyTarget::SkipGone},
        {3, true, false, CopyTarget::Refused},
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(CopyTargetOf(row.key, 1, row.exists, row.right), row.target) << row.key << row.exists << row.right;
    }
}

TEST(StreamConfigRulesTest, PtzCodes)
{
    // The largest value shows that the cap is applied before the conversion to int, which would
    // otherwise give a negative count.
    const std::pair<uint32_t, int> counts[] = {{0, 0}, {5, 5}, {200, 200}, {201, 200}, {250, 200}, {0xFFFFFFFFu, 200}};
    for (const auto& [count, shown] : counts)
    {
        EXPECT_EQ(ProtocolCount(count), shown) << count;
    }
    // Valid codes run from 0 to 199. A code of 200 or more falls back to 0, not to the nearest
    // valid one.
    const std::pair<uint16_t, uint16_t> codes[] = {{0, 0}, {7, 7}, {199, 199}, {200, 0}, {0xFFFF, 0}};
    for (const auto& [code, kept] : codes)
    {
        EXPECT_EQ(NormalizedProtocol(code), kept) << code;
    }

    // A list without a current item keeps the code read.
    EXPECT_EQ(CodeOrKept(std::nullopt, 23), 23u);
    EXPECT_EQ(CodeOrKept(9, 23), 9u);
    // Zero is a real choice and must not be taken for a missing one.
    EXPECT_EQ(CodeOrKept(0, 23), 0u);

    // Surrounding blanks are ignored. Text that is empty, not a number, negative or above 65535
    // gives 0, so the result does not tell bad input from a typed 0.
    const std::pair<const char*, uint16_t> addresses[] = {
        {"0", 0}, {"17", 17}, {" 255 ", 255}, {"", 0}, {"  ", 0}, {"x1", 0}, {"-3", 0}, {"65535", 65535}, {"65536", 0},
    };
    for (const auto& [text, value] : addresses)
    {
        EXPECT_EQ(AddressOf(QString::fromLatin1(text)), value) << text;
    }
}

TEST(StreamConfigRulesTest, ProtocolDescriptionStopsAtZeroOrSixteenBytes)
{
    // The bytes after the zero must not appear in the result.
    const char shortName[16] = {'P', 'E', 'L', 'C', 'O', '-', 'D', 0, 'X', 'X'};
    EXPECT_EQ(ProtocolDescription(shortName), QByteArray("PELCO-D"));
    // The array has 17 elements because the literal brings its own terminator; the 16 bytes that
    // count contain no zero, so the length limit alone ends the text.
    const char full[17] = "ABCDEFGHIJKLMNOP";
    EXPECT_EQ(ProtocolDescription(full), QByteArray("ABCDEFGHIJKLMNOP"));
    const char empty[16] = {};
    EXPECT_TRUE(ProtocolDescription(empty).isEmpty());
    EXPECT_TRUE(ProtocolDescription(nullptr).isEmpty());
}

TEST(StreamConfigRulesTest, PreviewFollowsTheVideoStandard)
{
    // The grid has one row per 16 lines of height: 240 / 16 = 15 here and 288 / 16 = 18 below.
    const PreviewGeometry ntsc = PreviewGeometryOf(true);
    EXPECT_EQ(ntsc.sizeArg, 1);
    EXPECT_EQ(ntsc.height, 240);
    EXPECT_EQ(ntsc.gridRows, 15);
    EXPECT_EQ(ntsc.gridCols, 22);
    const PreviewGeometry pal = PreviewGeometryOf(false);
    EXPECT_EQ(pal.sizeArg, 0);
    EXPECT_EQ(pal.height, 288);
    EXPECT_EQ(pal.gridRows, 18);
    EXPECT_EQ(pal.gridCols, 22);

    const unsigned char a[4] = {1, 2, 3, 4};
    const unsigned char b[4] = {1, 2, 3, 5};
    // The arrays differ only at index 3, so a length of 3 must not see it and a length of 4 must.
    EXPECT_FALSE(BlocksDiffer(a, b, 3));
    EXPECT_TRUE(BlocksDiffer(a, b, 4));
}
