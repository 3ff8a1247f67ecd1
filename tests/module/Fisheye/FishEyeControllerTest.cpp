// The software fisheye controller and its wrapper against the player's fisheye correction, on a
// player port without a stream (positions then refer to a square picture).

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "FishEyeControllerSoft.h"
#include "PlayKit.h"
#include "PlayKitFisheye.h"
#include "PlayKitSink.h"

namespace {
using Kestrel::CFishEyeControllerSoft;
using Kestrel::CFishEyeCtrl;

constexpr double kPi = 3.14159265358979323846;

class CountingSink : public PlayKit::IVideoSink
{
public:
    void AttachFeed(const PlayKit::FeedPtr&) override { ++attached; }
    void DetachFeed(const PlayKit::FeedPtr&) override { ++detached; }
    int attached = 0;
    int detached = 0;
};

uint64_t PlayerError(int number)
{
    return Kestrel::CErrorMgr::CreateErrorCode(Kestrel::ERROR_MODULE_PLAYBACK, Kestrel::ERROR_SOURCE_PLAYKIT,
                                               static_cast<uint32_t>(number));
}

// A point of a square fisheye picture: theta degrees off the axis, phi round it.
tagPTZParam Point(double theta, double phi)
{
    const double r = theta / 90 * 0.5;
    return {float(0.5 + r * std::cos(phi * kPi / 180)), float(0.5 + r * std::sin(phi * kPi / 180))};
}

class FishEyeControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PlayKit_GetPort(&m_port));
        ASSERT_TRUE(CFishEyeCtrl::FishEyeEnable(m_port));
    }

    void TearDown() override
    {
        m_controllers.clear();
        for (auto& w : m_widgets)
        {
            PlayKit::UnregisterVideoSink(reinterpret_cast<void*>(w->winId()));
        }
        PlayKit_FreePort(m_port);
    }

    // A controller armed on the port with a widget whose sink counts attachments.
    CFishEyeControllerSoft* Make(tagFECCorrectType correct, tagFECPlaceType place, CountingSink** sinkOut = nullptr)
    {
        m_widgets.push_back(std::make_unique<QWidget>());
        m_sinks.push_back(std::make_unique<CountingSink>());
        PlayKit::RegisterVideoSink(reinterpret_cast<void*>(m_widgets.back()->winId()), m_sinks.back().get());
        m_controllers.push_back(std::make_unique<CFishEyeControllerSoft>());
        m_controllers.back()->SetParam(correct, place, reinterpret_cast<void*>(m_widgets.back()->winId()), m_port);
        if (sinkOut)
        {
            *sinkOut = m_sinks.back().get();
        }
        return m_controllers.back().get();
    }

    tagFECParam LibraryParam(int sub)
    {
        tagFECParam p = {};
        EXPECT_TRUE(PlayKit_FEC_GetParam(m_port, static_cast<unsigned>(sub), &p));
        return p;
    }

    int m_port = -1;
    std::vector<std::unique_ptr<QWidget>> m_widgets;
    std::vector<std::unique_ptr<CountingSink>> m_sinks;
    std::vector<std::unique_ptr<CFishEyeControllerSoft>> m_controllers;
};

TEST_F(FishEyeControllerTest, IdleUntilArmedAndStarted)
{
    CFishEyeControllerSoft controller;
    EXPECT_FALSE(controller.IsValid());
    EXPECT_EQ(-1, controller.GetPort());
    EXPECT_FALSE(controller.StartPlay());
    EXPECT_FALSE(controller.StopPlay());
    EXPECT_FALSE(controller.SetPTZPosition(0.5f, 0.5f));
    EXPECT_FALSE(controller.Drag(Kestrel::DragParam{}));
    EXPECT_NE(nullptr, controller.getFishEyeCtrl());

    // Without a handle or with a negative port the arming is ignored.
    QWidget widget;
    controller.SetParam(FEC_CORRECT_PTZ, FEC_PLACE_CEILING, nullptr, m_port);
    EXPECT_FALSE(controller.StartPlay());
    controller.SetParam(FEC_CORRECT_PTZ, FEC_PLACE_CEILING, reinterpret_cast<void*>(widget.winId()), -1);
    EXPECT_FALSE(controller.StartPlay());
    EXPECT_EQ(-1, controller.GetPort());
    unsigned sub = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &sub, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    EXPECT_EQ(1u, sub);  // no sub-port was taken
}

TEST_F(FishEyeControllerTest, StartCreatesTheSubViewOfEachTypeAndMounting)
{
    const tagFECPlaceType places[] = {FEC_PLACE_WALL, FEC_PLACE_FLOOR, FEC_PLACE_CEILING};
    const tagFECCorrectType corrects[] = {FEC_CORRECT_WHOLE, FEC_CORRECT_PTZ, FEC_CORRECT_180, FEC_CORRECT_360};
    for (tagFECPlaceType place : places)
    {
        for (tagFECCorrectType correct : corrects)
        {
            SCOPED_TRACE(testing::Message() << "place " << place << " correct " << correct);
            CountingSink* sink = nullptr;
            CFishEyeControllerSoft* c = Make(correct, place, &sink);
            ASSERT_TRUE(c->StartPlay());
            EXPECT_TRUE(c->IsValid());
            EXPECT_EQ(1, c->GetSubPort());
            EXPECT_EQ(uint32_t(place + correct), LibraryParam(c->GetSubPort()).nPlaceAndCorrect);
            EXPECT_EQ(1, sink->attached);
            // Qt's updates stay on: the surface draws the sub-port's pictures itself.
            EXPECT_TRUE(m_widgets.back()->updatesEnabled());

            ASSERT_TRUE(c->StopPlay());
            EXPECT_FALSE(c->IsValid());
            EXPECT_EQ(m_port, c->GetPort());
            EXPECT_EQ(1, sink->detached);
            EXPECT_TRUE(m_widgets.back()->updatesEnabled());
            EXPECT_FALSE(c->StopPlay());
        }
    }
}

TEST_F(FishEyeControllerTest, ViewOperationsFollowTheCorrectionType)
{
    CFishEyeControllerSoft* ptz = Make(FEC_CORRECT_PTZ, FEC_PLACE_CEILING);
    CFishEyeControllerSoft* pano = Make(FEC_CORRECT_180, FEC_PLACE_CEILING);
    ASSERT_TRUE(ptz->StartPlay());
    ASSERT_TRUE(pano->StartPlay());

    float x = 0;
    float y = 0;
    float zoom = 0;
    float offset = 0;
    EXPECT_TRUE(ptz->GetPTZZoom(zoom));
    EXPECT_FLOAT_EQ(0.0f, zoom);  // the start's zoom goes with update type 0: not taken
    EXPECT_TRUE(ptz->SetPTZPosition(0.3f, 0.4f));
    EXPECT_TRUE(ptz->GetPTZPosition(x, y));
    EXPECT_FLOAT_EQ(0.3f, x);
    EXPECT_FLOAT_EQ(0.4f, y);
    EXPECT_TRUE(ptz->SetPTZZoom(0.5f));
    EXPECT_TRUE(ptz->GetPTZZoom(zoom));
    EXPECT_FLOAT_EQ(0.5f, zoom);
    EXPECT_FALSE(ptz->SetWideScanOffset(10.0f));
    EXPECT_FALSE(ptz->GetWideScanOffset(offset));

    EXPECT_FALSE(pano->SetPTZPosition(0.3f, 0.4f));
    EXPECT_FALSE(pano->SetPTZZoom(0.5f));
    EXPECT_TRUE(pano->SetWideScanOffset(30.0f));
    EXPECT_TRUE(pano->GetWideScanOffset(offset));
    EXPECT_FLOAT_EQ(30.0f, offset);

    // Automatic scan turns the PTZ view about the ceiling's vertical.
    EXPECT_TRUE(ptz->ScanPTZPos(90.0f, &x, &y));
    EXPECT_NEAR(0.6, x, 1e-5);
    EXPECT_NEAR(0.3, y, 1e-5);
    EXPECT_FALSE(ptz->ScanPTZPos(1.0f, nullptr, &y));

    // Stopped: every view operation fails; a start makes a new view on the same port.
    ASSERT_TRUE(ptz->StopPlay());
    EXPECT_FALSE(ptz->SetPTZPosition(0.3f, 0.4f));
    EXPECT_FALSE(ptz->GetPTZZoom(zoom));
    EXPECT_FALSE(ptz->ScanPTZPos(1.0f, &x, &y));
    EXPECT_FALSE(ptz->SetPTZOutLineShowMode(FEC_PTZ_OUTLINE_HIDE));
    EXPECT_FALSE(ptz->Capture("x.jpg"));
    ASSERT_TRUE(ptz->StartPlay());
    EXPECT_EQ(1, ptz->GetSubPort());
    EXPECT_TRUE(ptz->SetPTZOutLineShowMode(FEC_PTZ_OUTLINE_HIDE));
}

TEST_F(FishEyeControllerTest, DisplaySwitchDetachesAtTheNextStartAndReattachesAtOnce)
{
    CountingSink* sink = nullptr;
    CFishEyeControllerSoft* c = Make(FEC_CORRECT_PTZ, FEC_PLACE_WALL, &sink);
    ASSERT_TRUE(c->StartPlay());
    EXPECT_TRUE(c->setDisplaySwitch(true));  // never hidden: nothing changes
    EXPECT_EQ(1, sink->attached);
    EXPECT_EQ(0, sink->detached);

    EXPECT_TRUE(c->setDisplaySwitch(false));
    EXPECT_EQ(QStringLiteral("hide"), c->property("FLOAT_HIDE").toString());
    EXPECT_EQ(0, sink->detached);  // stays attached until the next start
    ASSERT_TRUE(c->SetPlaceType(FEC_PLACE_WALL, true));
    EXPECT_EQ(1, sink->detached);
    EXPECT_EQ(1, sink->attached);  // started without a window

    EXPECT_TRUE(c->setDisplaySwitch(true));
    EXPECT_EQ(QStringLiteral("show"), c->property("FLOAT_HIDE").toString());
    EXPECT_EQ(2, sink->attached);
}

TEST_F(FishEyeControllerTest, SetPlaceTypeRestartsWithTheNewMounting)
{
    CFishEyeControllerSoft* c = Make(FEC_CORRECT_PTZ, FEC_PLACE_WALL);
    ASSERT_TRUE(c->StartPlay());
    EXPECT_TRUE(c->SetPlaceType(FEC_PLACE_CEILING, false));
    EXPECT_EQ(uint32_t(FEC_PLACE_WALL + FEC_CORRECT_PTZ), LibraryParam(c->GetSubPort()).nPlaceAndCorrect);
    ASSERT_TRUE(c->SetPlaceType(FEC_PLACE_CEILING, true));
    EXPECT_TRUE(c->IsValid());
    EXPECT_EQ(1, c->GetSubPort());  // the old one was deleted first
    EXPECT_EQ(uint32_t(FEC_PLACE_CEILING + FEC_CORRECT_PTZ), LibraryParam(c->GetSubPort()).nPlaceAndCorrect);
    EXPECT_TRUE(m_widgets.back()->updatesEnabled());

    // Restarting a stopped controller starts it again.
    ASSERT_TRUE(c->StopPlay());
    ASSERT_TRUE(c->SetPlaceType(FEC_PLACE_FLOOR, true));
    EXPECT_EQ(uint32_t(FEC_PLACE_FLOOR + FEC_CORRECT_PTZ), LibraryParam(c->GetSubPort()).nPlaceAndCorrect);
}

TEST_F(FishEyeControllerTest, PointOnThePanoramaSelectsThePtzViewUnderIt)
{
    CFishEyeControllerSoft* pano = Make(FEC_CORRECT_360, FEC_PLACE_CEILING);
    CFishEyeControllerSoft* a = Make(FEC_CORRECT_PTZ, FEC_PLACE_CEILING);
    CFishEyeControllerSoft* b = Make(FEC_CORRECT_PTZ, FEC_PLACE_CEILING);
    ASSERT_TRUE(pano->StartPlay());
    ASSERT_TRUE(a->StartPlay());
    ASSERT_TRUE(b->StartPlay());
    const tagPTZParam atA = Point(50, 30);
    ASSERT_TRUE(a->SetPTZPosition(atA.fPTZPositionX, atA.fPTZPositionY));
    ASSERT_TRUE(a->SetPTZZoom(0.5f));
    const tagPTZParam atB = Point(50, 200);
    ASSERT_TRUE(b->SetPTZPosition(atB.fPTZPositionX, atB.fPTZPositionY));
    ASSERT_TRUE(b->SetPTZZoom(0.5f));

    // Panorama point: turn / 360 across, the horizon at the top.
    EXPECT_EQ(unsigned(a->GetSubPort()), pano->setUnSubPortFromScreen(30.0f / 360, 1 - 50.0f / 90));
    EXPECT_EQ(unsigned(b->GetSubPort()), pano->setUnSubPortFromScreen(200.0f / 360, 1 - 50.0f / 90));
    EXPECT_EQ(65535u, pano->setUnSubPortFromScreen(110.0f / 360, 0.1f));
    EXPECT_EQ(65535u, pano->setUnSubPortFromScreen(2.0f, 0.1f));

    // Where both views overlap the current one wins.
    ASSERT_TRUE(b->SetPTZPosition(atA.fPTZPositionX, atA.fPTZPositionY));
    ASSERT_TRUE(b->commitPTZControlPort());
    EXPECT_EQ(unsigned(b->GetSubPort()), pano->setUnSubPortFromScreen(30.0f / 360, 1 - 50.0f / 90));
    ASSERT_TRUE(a->commitPTZControlPort());
    EXPECT_EQ(unsigned(a->GetSubPort()), pano->setUnSubPortFromScreen(30.0f / 360, 1 - 50.0f / 90));
    EXPECT_FALSE(pano->commitPTZControlPort());  // a panorama is no PTZ view
}

TEST_F(FishEyeControllerTest, DragMovesPtzViewsOnly)
{
    CFishEyeControllerSoft* ptz = Make(FEC_CORRECT_PTZ, FEC_PLACE_CEILING);
    CFishEyeControllerSoft* pano = Make(FEC_CORRECT_180, FEC_PLACE_CEILING);
    ASSERT_TRUE(ptz->StartPlay());
    ASSERT_TRUE(pano->StartPlay());
    const tagPTZParam start = Point(40, 0);
    ASSERT_TRUE(ptz->SetPTZPosition(start.fPTZPositionX, start.fPTZPositionY));

    // Dragging the scene to the right turns the view to the left: against the turn of a ceiling view.
    Kestrel::DragParam drag = {0, {0.5f, 0.5f}, {0.6f, 0.5f}, start};
    ASSERT_TRUE(ptz->Drag(drag));
    float x = 0;
    float y = 0;
    ASSERT_TRUE(ptz->GetPTZPosition(x, y));
    EXPECT_LT(y, start.fPTZPositionY - 0.01f);
    EXPECT_FALSE(pano->Drag(drag));

    ASSERT_TRUE(ptz->setFishDragParam(0.45f, 0.55f, m_port, unsigned(ptz->GetSubPort())));
    ASSERT_TRUE(ptz->GetPTZPosition(x, y));
    EXPECT_FLOAT_EQ(0.45f, x);
    EXPECT_FLOAT_EQ(0.55f, y);

    // The overview conversion: an outline dragged on the panorama follows the pointer.
    float ox = 0;
    float oy = 0;
    EXPECT_TRUE(pano->PTZPos2WindowPosEx(unsigned(pano->GetSubPort()), unsigned(ptz->GetSubPort()), {0.2f, 0.5f},
                                         {0.2f, 0.5f}, {0.45f, 0.55f}, &ox, &oy));
    EXPECT_FLOAT_EQ(0.45f, ox);
    EXPECT_FLOAT_EQ(0.55f, oy);
    EXPECT_TRUE(ptz->PTZPos2WindowPos({0.5f, 0.5f}, {0.5f, 0.5f}, {0.45f, 0.55f}, &ox, &oy));
    EXPECT_NEAR(0.45, ox, 1e-5);
}

TEST_F(FishEyeControllerTest, PtzToWindowExClampsEveryCoordinate)
{
    struct Row
    {
        const char* name;
        float in;
        float out;
    };
    const Row rows[] = {
        {"zero", 0.0f, 0.000001f}, {"negative", -3.0f, 0.000001f},
        {"inside", 0.5f, 0.5f},    {"just_below_one", 0.99999994f, 0.99999994f},
        {"above_one", 1.5f, 1.0f},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.name);
        const tagPTZParam p = CFishEyeCtrl::ClampPTZParam({r.in, r.in});
        EXPECT_EQ(r.out, p.fPTZPositionX);
        EXPECT_EQ(r.out, p.fPTZPositionY);
    }

    CFishEyeControllerSoft* ptz = Make(FEC_CORRECT_PTZ, FEC_PLACE_WALL);
    ASSERT_TRUE(ptz->StartPlay());
    const unsigned sub = unsigned(ptz->GetSubPort());
    CFishEyeCtrl& ctrl = *ptz->getFishEyeCtrl();
    float x = 0;
    float y = 0;
    // The player refuses points outside the window; the clamping form passes them at the edge.
    EXPECT_FALSE(ctrl.FishEyePTZToWindow(x, y, m_port, sub, sub, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}));
    EXPECT_EQ(PlayerError(PLAYKIT_PARA_OVER), ctrl.GetLastErrorCode());
    ASSERT_TRUE(ctrl.FishEyePTZ2WindowEx(m_port, sub, sub, {1.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, &x, &y));
    float ex = 0;
    float ey = 0;
    ASSERT_TRUE(ctrl.FishEyePTZToWindow(ex, ey, m_port, sub, sub, {1.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}));
    EXPECT_EQ(ex, x);
    EXPECT_EQ(ey, y);
    EXPECT_FALSE(ctrl.FishEyePTZ2WindowEx(0, sub, sub, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, &x, &y));
}

TEST(NetPosToPlayPosTest, KeepsTheDevicePointAsItIs)
{
    struct Row
    {
        const char* name;
        tagNET_VCA_POINT point;
    };
    // Unlike the window conversion nothing is clamped, and x and y keep their places.
    const Row rows[] = {
        {"origin", {0.0f, 0.0f}},           {"centre", {0.5f, 0.5f}},    {"far_corner", {1.0f, 1.0f}},
        {"x_and_y_differ", {0.25f, 0.75f}}, {"outside", {1.5f, -0.25f}}, {"tiny", {0.0000001f, 0.9999999f}},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.name);
        const tagPTZParam p = CFishEyeControllerSoft::NetPosToPlayPos(r.point);
        EXPECT_EQ(r.point.fX, p.fPTZPositionX);
        EXPECT_EQ(r.point.fY, p.fPTZPositionY);
    }
}

TEST_F(FishEyeControllerTest, WrapperGuardsAndKeptErrors)
{
    CFishEyeCtrl ctrl;
    tagFECParam p = {};
    unsigned sub = 0;
    // Guards: no call, no error.
    EXPECT_FALSE(ctrl.FishEyeGetSubPort(sub, 0, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    EXPECT_FALSE(ctrl.FishEyeSetParam(m_port, 0, p));
    EXPECT_FALSE(ctrl.FishEyeGetParam(-1, 1, p));
    EXPECT_FALSE(ctrl.FishEyeSetWnd(m_port, 0, nullptr));
    EXPECT_FALSE(ctrl.FishEyeCapture(0, 1, FEC_CAPTURE_JPEG, "x.jpg"));
    EXPECT_FALSE(ctrl.FishEyeSetPTZOutLineShowMode(0, FEC_PTZ_OUTLINE_SHOW));
    EXPECT_EQ(0u, ctrl.GetLastErrorCode());

    // Player failures keep (3, 5, the player's number), except for deleting a sub-port.
    EXPECT_FALSE(ctrl.FishEyeDeleteSubPort(m_port, 9));
    EXPECT_EQ(0u, ctrl.GetLastErrorCode());
    EXPECT_FALSE(ctrl.FishEyeSetParam(m_port, 9, p));
    EXPECT_EQ(PlayerError(PLAYKIT_FEC_BAD_SUBPORT), ctrl.GetLastErrorCode());
    EXPECT_FALSE(ctrl.FishEyeGetSubPort(sub, m_port, 7, FEC_CORRECT_PTZ));
    EXPECT_EQ(PlayerError(PLAYKIT_PARA_OVER), ctrl.GetLastErrorCode());
    ASSERT_TRUE(ctrl.FishEyeGetSubPort(sub, m_port, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    EXPECT_FALSE(ctrl.FishEyeCapture(m_port, sub, FEC_CAPTURE_JPEG, "x.jpg"));
    EXPECT_EQ(PlayerError(PLAYKIT_ORDER_ERROR), ctrl.GetLastErrorCode());  // nothing decoded yet

    EXPECT_FALSE(CFishEyeCtrl::FishEyeEnable(0));
    ASSERT_TRUE(CFishEyeCtrl::FishEyeDisable(m_port));
    EXPECT_FALSE(CFishEyeCtrl::FishEyeDisable(m_port));
}
}  // namespace
