// The emulator's PTZ mechanics, fisheye store and PTZ pictures, without the network.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "MediaLoop.h"
#include "SimPtz.h"
#include "TestPicture.h"
#include "TestSupport.h"

namespace {
using devsim::CSimFisheyePtz;
using devsim::CSimPtz;

// Tracks a path and plays it back: 34 opens the recording, the right move is stored, 35 closes it
// and 36 runs it. The steps depend on this order, because the replay has nothing to show unless
// the camera has moved between 34 and 35.
TEST(SimPtzTest, PatternReplaysTheRecordedPath)
{
    CSimPtz ptz;
    ASSERT_EQ(ptz.Track(34), 0u);
    ASSERT_EQ(ptz.Control(24, 0, 7), 0u);
    // Movement runs on its own after the start call, so the test polls the position instead of
    // reading it once.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ptz.Position().pan >= 10; }));
    ASSERT_EQ(ptz.Control(24, 1, 7), 0u);
    const double far = ptz.Position().pan;
    ASSERT_EQ(ptz.Preset(8, 1), 0u);
    ASSERT_EQ(ptz.Track(35), 0u);
    ASSERT_EQ(ptz.Preset(39, 1), 0u);  // parked at the far end
    ASSERT_EQ(ptz.Track(36), 0u);
    // Running, the camera goes back along the path: somewhere between the start and the far end.
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        // Half a degree is kept clear at both ends. With a far end of 12 the pan must lie between
        // 0.5 and 11.5, which a camera still parked there cannot meet.
        const double pan = ptz.Position().pan;
        return pan > 0.5 && pan < far - 0.5;
    }));
    EXPECT_EQ(ptz.Track(34), 29u) << "no recording while it runs";
    EXPECT_EQ(ptz.Track(99), 23u);
}

TEST(SimPtzTest, PatrolVisitsItsPresetsInOrder)
{
    CSimPtz ptz;
    // Both corners are the same point, so the frame has no size. Its x of 200 lies off the middle,
    // which gives preset 2 a pan different from preset 1; with equal pans the wait below would
    // prove nothing.
    NET_KX_POINT_FRAME right{200, 128, 200, 128, 0};  // centre on a point, no zoom change
    ASSERT_EQ(ptz.Preset(8, 1), 0u);
    ASSERT_EQ(ptz.SelZoom(right, 0.75), 0u);
    ASSERT_EQ(ptz.Preset(8, 2), 0u);
    const double second = ptz.Position().pan;
    // Command 30 puts a preset at a point of route 1 and 31 sets that point's dwell. The preset
    // must come first, as the refused dwell at point 3 shows.
    ASSERT_EQ(ptz.Cruise(30, 1, 1, 1), 0u);
    ASSERT_EQ(ptz.Cruise(31, 1, 1, 1), 0u);
    ASSERT_EQ(ptz.Cruise(30, 1, 2, 2), 0u);
    ASSERT_EQ(ptz.Cruise(31, 1, 2, 1), 0u);
    EXPECT_EQ(ptz.Cruise(31, 1, 3, 1), 29u) << "no preset at that point";
    EXPECT_EQ(ptz.Cruise(32, 1, 1, 41), 17u);
    ASSERT_EQ(ptz.Cruise(37, 1, 0, 0), 0u);
    EXPECT_DOUBLE_EQ(ptz.Position().pan, 0.0) << "the first point at once";
    // The comparison is exact on purpose: the patrol has to bring back the stored pan itself, not
    // a value near it.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return ptz.Position().pan == second; }));
    EXPECT_DOUBLE_EQ(ptz.Position().pan, second) << "the second after the dwell";
    ASSERT_EQ(ptz.Control(23, 0, 1), 0u);
    EXPECT_EQ(ptz.Snapshot().patrolRunning, 0) << "a manual move ends the patrol";
    ASSERT_EQ(ptz.Cruise(43, 1, 0, 0), 0u);
    // Left unset, so the zero checked below must have been written by GetCruise, which succeeds
    // for a cleared route too.
    NET_KX_CRUISE_RET route;
    ASSERT_EQ(ptz.GetCruise(1, &route), 0u);
    EXPECT_EQ(route.struCruisePoint[0].PresetNum, 0);
}

TEST(SimPtzTest, PositionStaysInRange)
{
    CSimPtz ptz;
    NET_KX_POINT_FRAME up{128, 0, 128, 0, 0};
    NET_KX_POINT_FRAME in{0, 0, 8, 8, 0};
    // Twenty rounds of looking up and zooming into a small corner frame push the position against
    // its limits. Pan is a half-open circle: 0 is allowed, 360 is not.
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_EQ(ptz.SelZoom(up, 0.75), 0u);
        ASSERT_EQ(ptz.SelZoom(in, 0.75), 0u);
    }
    const devsim::PtzPosition p = ptz.Position();
    EXPECT_GE(p.tilt, -10.0);
    EXPECT_LE(p.zoom, 16.0);
    EXPECT_GE(p.pan, 0.0);
    EXPECT_LT(p.pan, 360.0);
}

// ---- Fisheye paging -----------------------------------------------------------------------------
NET_KX_FISHEYE_PRESET_CTRL Preset(uint32_t number)
{
    // A record that the store accepts. Zeroing it matters because a reserved byte other than 0 is
    // refused; RecordsOutOfLayoutAreRefused starts from this record and spoils one thing at a
    // time.
    NET_KX_FISHEYE_PRESET_CTRL r{};
    r.dwSize = sizeof(r);
    r.dwChannel = 1;
    r.dwCommand = 8;
    r.dwPresetNo = number;
    r.struPos = {0.5f, 0.5f};
    r.wZoom = 500;
    return r;
}

uint32_t Ask(CSimFisheyePtz& f, uint32_t group, uint32_t count, std::vector<uint32_t>* statuses)
{
    // Asks for one page of presets on channel 1. The answer begins with one four-byte status per
    // record, and these are what is copied out; on a refusal the caller's list stays as it was.
    NET_KX_FISHEYE_PAGE_COND cond{sizeof(cond), 1, group, {}};
    std::vector<uint8_t> out;
    const uint32_t status = f.Page(false, count, reinterpret_cast<uint8_t*>(&cond), sizeof(cond), count * 48, &out);
    if (status == 0)
    {
        statuses->resize(count);
        memcpy(statuses->data(), out.data(), count * 4);
    }
    return status;
}

TEST(SimFisheyeTest, PagesFollowTheDevicesRule)
{
    struct Row
    {
        const char* name;
        uint32_t total;
        int groups;
        // A page takes total / groups + 1 records, in whole numbers, until none are left. Ten in
        // three groups gives 10 / 3 + 1 = 4, so 4, 4, 2; six gives 3, 3, 0 and not 2, 2, 2.
        std::vector<uint32_t> pages;
    } const rows[] = {
        {"ten_in_three", 10, 3, {4, 4, 2}},
        {"nine_in_three", 9, 3, {4, 4, 1}},
        {"six_in_three_last_empty", 6, 3, {3, 3, 0}},
        {"one_in_two", 1, 2, {1, 0}},
        {"five_in_one", 5, 1, {5}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        CSimFisheyePtz f(row.groups);
        for (uint32_t n = 1; n <= row.total; ++n)
        {
            auto r = Preset(n);
            ASSERT_EQ(f.PresetControl(reinterpret_cast<uint8_t*>(&r), sizeof(r), 1), 0u);
        }
        NET_KX_FISHEYE_COUNT count;
        f.Count(false, &count);
        ASSERT_EQ(count.dwTotal, row.total);
        ASSERT_EQ(count.dwGroups, static_cast<uint32_t>(row.groups));
        uint32_t found = 0;
        for (size_t g = 0; g < row.pages.size(); ++g)
        {
            if (row.pages[g] == 0)
            {
                continue;
            }
            std::vector<uint32_t> statuses;
            ASSERT_EQ(Ask(f, static_cast<uint32_t>(g + 1), row.pages[g], &statuses), 0u) << g;
            for (uint32_t s : statuses)
            {
                found += s == 0 ? 1 : 0;
            }
            // One record more than the page holds must fail the whole request instead of returning
            // a shorter page.
            EXPECT_NE(Ask(f, static_cast<uint32_t>(g + 1), row.pages[g] + 1, &statuses), 0u) << "off the rule";
        }
        EXPECT_EQ(found, row.total);
    }
    // Built for three groups but holding nothing, the store reports zero groups.
    CSimFisheyePtz empty(3);
    NET_KX_FISHEYE_COUNT count;
    empty.Count(true, &count);
    EXPECT_EQ(count.dwTotal, 0u);
    EXPECT_EQ(count.dwGroups, 0u);
}

TEST(SimFisheyeTest, RecordsOutOfLayoutAreRefused)
{
    CSimFisheyePtz f(3);
    auto good = Preset(4);
    struct Row
    {
        const char* name;
        NET_KX_FISHEYE_PRESET_CTRL record;
        uint32_t size;
        int channel;
    };
    // Works on a copy of the good record, so that the rows stay independent of each other.
    auto mutate = [&](auto change) {
        auto r = good;
        change(r);
        return r;
    };
    const Row rows[] = {
        {"short", good, 52, 1},
        {"size_field", mutate([](auto& r) { r.dwSize = 60; }), 56, 1},
        {"other_channel", good, 56, 2},
        {"reserved_not_zero", mutate([](auto& r) { r.byRes[29] = 1; }), 56, 1},
        {"zoom_on_remove", mutate([](auto& r) { r.dwCommand = 9; }), 56, 1},
    };
    for (const Row& row : rows)
    {
        EXPECT_NE(f.PresetControl(reinterpret_cast<const uint8_t*>(&row.record), row.size, row.channel), 0u)
            << row.name;
    }
    // Read before the cruise calls below, so the count covers just the five rows.
    EXPECT_EQ(f.Refused(), 5);
    EXPECT_TRUE(f.Presets().empty());

    NET_KX_PTZ_CRUISE_PARAM c{};
    c.dwSize = sizeof(c);
    c.dwChannel = 1;
    c.dwCommand = 30;
    c.wPathNo = 2;
    c.wPointNo = 33;
    EXPECT_EQ(f.CruiseControl(reinterpret_cast<uint8_t*>(&c), sizeof(c), 1), 17u);
    // Input 4 is accepted although the store holds no presets at this point. This is the path's
    // sole point, so removing it with 33 removes the path.
    c.wPointNo = 3;
    c.wInput = 4;
    ASSERT_EQ(f.CruiseControl(reinterpret_cast<uint8_t*>(&c), sizeof(c), 1), 0u);
    c.dwCommand = 33;
    ASSERT_EQ(f.CruiseControl(reinterpret_cast<uint8_t*>(&c), sizeof(c), 1), 0u);
    EXPECT_TRUE(f.Paths().empty()) << "a path without points is gone";
}

// ---- Pictures -----------------------------------------------------------------------------------
std::vector<uint8_t> Luma(const KxDevsim::PtzView& view)
{
    const int w = 64;
    const int h = 48;
    // Each chroma plane has half the width and height, 32 x 24 = 768 bytes against 3072 for luma.
    // The other drawing arguments are constant, so two results can differ through the view alone.
    std::vector<uint8_t> y(w * h), u(w * h / 4), v(w * h / 4);
    KxDevsim::YuvPlanes planes{y.data(), u.data(), v.data(), w, w / 2, w / 2, w, h};
    KxDevsim::DrawPtzView("PTZ", view, 0, 5, planes);
    return y;
}

TEST(SimPtzPictureTest, EachViewShowsItsOwnPartOfTheScene)
{
    KxDevsim::PtzView a;
    KxDevsim::PtzView panned = a;
    panned.pan = 90;
    KxDevsim::PtzView tilted = a;
    tilted.tilt = 30;
    KxDevsim::PtzView zoomed = a;
    zoomed.zoom100 = 400;
    const auto base = Luma(a);
    EXPECT_EQ(Luma(a), base) << "the same view draws the same picture";
    for (const auto* view : {&panned, &tilted, &zoomed})
    {
        EXPECT_NE(Luma(*view), base);
    }
    // Panning a full turn comes back to the same scene.
    KxDevsim::PtzView round = a;
    round.pan = 360;
    EXPECT_EQ(Luma(round), base);
}

TEST(SimPtzPictureTest, ViewLoopsAreShortAndBounded)
{
    KxDevsim::LoopSpec spec;
    spec.name = "Bounded";
    spec.width = 64;
    spec.height = 48;
    spec.frames = 5;
    auto& library = KxDevsim::CMediaLibrary::Instance();
    // The library is one instance for the process. Clearing it here and at the end keeps views of
    // other tests out of the count and leaves none behind.
    library.Clear();
    std::shared_ptr<const KxDevsim::CEncodedLoop> first;
    for (size_t i = 0; i < KxDevsim::CMediaLibrary::kMaxViews + 3; ++i)
    {
        spec.view.pan = static_cast<int>(i);
        auto loop = library.GetView(spec);
        ASSERT_TRUE(loop);
        EXPECT_EQ(loop->FrameCount(), 5u);
        EXPECT_TRUE(loop->FrameAt(0).key);
        if (i == 0)
        {
            // Holding the first loop keeps its memory in use, so a newly made loop cannot get the
            // same address and the pointer comparison at the end is reliable.
            first = loop;
        }
    }
    EXPECT_EQ(library.ViewCount(), KxDevsim::CMediaLibrary::kMaxViews);
    spec.view.pan = 0;
    EXPECT_NE(library.GetView(spec), first) << "the oldest view was dropped and made again";
    library.Clear();
}
}  // namespace
