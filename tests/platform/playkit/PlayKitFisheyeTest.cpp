// Fisheye correction: a circular fisheye picture rendered here from a scene of known directions
// (an equidistant 180-degree lens), coded as MJPEG and fed through PlayKit_InputData; the
// dewarped sub-views taken from their sinks must show the scene's markers where geometry puts them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlayKitFisheye.h"
#include "PlayKitFixture.h"
#include "TestSupport.h"

// Each test sets up sub-ports with AddView or PlayKit_FEC_GetPort, places them with SetPosition or
// SetOffset and compares the result with geometry worked out here independently. Open starts the
// live stream but feeds nothing; packets go in only while NextPicture waits, so a test that needs
// a decoded picture has to call it first. The small vector functions serve both sides: they draw
// the markers into the scene and predict where a view shows them. Tests of numbering, parameters
// and sinks run without any stream. The FFmpeg headers are plain C and need C linkage.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace {
using PlayKitTest::CTestSink;

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180;
constexpr int kWidth = 800;  // not square: the circle is centred with radius 300
constexpr int kHeight = 600;

// Used as a direction from the lens, with length 1 where an angle is taken from it: FisheyePoint
// and the marker test both feed components or products straight into acos.
struct Dir
{
    double x, y, z;
};

// The length must not be zero, as it is divided by.
Dir Norm(Dir d)
{
    const double l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return {d.x / l, d.y / l, d.z / l};
}

// The order of the arguments sets the sign. With y pointing down, forward (0,0,1) crossed with a
// wall's up (0,-1,0) gives (1,0,0), which is right in the picture.
Dir Cross(Dir a, Dir b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Gives a + s * b without normalising; callers that need a direction pass the result through Norm.
Dir Add(Dir a, Dir b, double s)
{
    return {a.x + b.x * s, a.y + b.y * s, a.z + b.z * s};
}

double Dot(Dir a, Dir b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Camera frame: x right in the picture, y down, z along the lens axis.
Dir Polar(double thetaDeg, double phiDeg)
{
    // theta is the angle off the lens axis, and phi turns from right towards down, since y points
    // down. Polar(0, any) is the axis itself.
    return {std::sin(thetaDeg * kDeg) * std::cos(phiDeg * kDeg), std::sin(thetaDeg * kDeg) * std::sin(phiDeg * kDeg),
            std::cos(thetaDeg * kDeg)};
}

// A wall lens: yaw to the right, pitch up.
Dir YawPitch(double yawDeg, double pitchDeg)
{
    // The sign of y is turned because pitch counts upwards while y points down. YawPitch(0, 0) is
    // the lens axis.
    return {std::sin(yawDeg * kDeg) * std::cos(pitchDeg * kDeg), -std::sin(pitchDeg * kDeg),
            std::cos(yawDeg * kDeg) * std::cos(pitchDeg * kDeg)};
}

// Where the lens puts a direction, as fractions of the picture.
tagPTZParam FisheyePoint(Dir d)
{
    const double theta = std::acos(d.z);
    const double phi = std::atan2(d.y, d.x);
    // Equidistant lens: the distance from the centre grows linearly with the angle, reaching 300
    // pixels at 90 degrees. Polar(50, 30) gives r = 166.7, so the point is (544.3, 383.3) in
    // pixels, or about (0.680, 0.639) as fractions. Width and height are divided separately, so
    // the circle covers only 0.125 to 0.875 across.
    const double r = theta / (kPi / 2) * (std::min(kWidth, kHeight) / 2.0);
    return {float((kWidth / 2.0 + r * std::cos(phi)) / kWidth), float((kHeight / 2.0 + r * std::sin(phi)) / kHeight)};
}

// A viewer's axes looking along forward with the world's up: right = forward x up.
struct Axes
{
    Dir forward, right, up;
};

Axes ViewAxes(Dir forward, Dir worldUp)
{
    Axes a;
    a.forward = forward;
    // Forward must not be parallel to the world's up, or the cross product is zero and cannot be
    // normalised. A ceiling or floor view straight along the lens axis is such a case, and the
    // tests keep their views tilted away from it.
    a.right = Norm(Cross(forward, worldUp));
    a.up = Cross(a.right, forward);
    return a;
}

Dir WorldUp(tagFECPlaceType place)
{
    // A ceiling camera looks down, so up is against the lens axis; on the floor up is along it. On
    // a wall up is the picture's up, which is negative y.
    return place == FEC_PLACE_CEILING ? Dir{0, 0, -1} : place == FEC_PLACE_FLOOR ? Dir{0, 0, 1} : Dir{0, -1, 0};
}

// Half the width of a PTZ view in tangent units: 100 degrees across at zoom 0, 10 at zoom 1.
double HalfTan(double zoom)
{
    // The angle shrinks by a constant factor and not by equal steps: zoom 0 is 100 degrees with a
    // result of tan 50 = 1.19, zoom 0.5 is 31.6 degrees with 0.283, and zoom 1 is 10 degrees with
    // 0.087.
    return std::tan(100 * std::pow(0.1, zoom) / 2 * kDeg);
}

// The scene: dark tiles with bright markers at given directions.
std::vector<uint8_t> RenderFisheye(const std::vector<Dir>& markers)
{
    const int cw = kWidth / 2;
    const int ch = kHeight / 2;
    // Three planes in one block, 480000 + 2 * 120000 bytes. The fill of 128 is neutral colour; the
    // luma part is overwritten below, so the scene stays grey and any strong colour found later
    // was drawn by the player.
    std::vector<uint8_t> yuv(size_t(kWidth) * kHeight + 2 * size_t(cw) * ch, 128);
    const double radius = std::min(kWidth, kHeight) / 2.0;
    for (int y = 0; y < kHeight; ++y)
    {
        for (int x = 0; x < kWidth; ++x)
        {
            // Measured at the middle of the pixel. Without the 0.5 the picture would be half a
            // pixel off from what FisheyePoint calculates.
            const double dx = x + 0.5 - kWidth / 2.0;
            const double dy = y + 0.5 - kHeight / 2.0;
            const double r = std::hypot(dx, dy) / radius;
            uint8_t value = 16;
            if (r <= 1)
            {
                const Dir d = Polar(r * 90, std::atan2(dy, dx) / kDeg);
                // Adding 8 keeps the values from 0 to 16, so the remainder is never negative and
                // the tiles alternate evenly across the centre. Both tile values, 50 and 90, lie
                // well below the 160 that BrightCentroid counts as bright.
                value = ((int(std::floor(d.x * 8 + 8)) + int(std::floor(d.y * 8 + 8))) % 2) ? 50 : 90;
                for (const Dir& m : markers)
                {
                    // The product of two unit vectors can round to slightly more than 1, where
                    // acos gives no number, hence the limit. A marker is 1.5 degrees in radius,
                    // about 5 pixels along the radius of the source picture.
                    if (std::acos(std::min(1.0, Dot(d, m))) < 1.5 * kDeg)
                    {
                        value = 235;
                    }
                }
            }
            yuv[size_t(y) * kWidth + x] = value;
        }
    }
    return yuv;
}

// Codes one 4:2:0 picture as one JPEG. Any failure gives an empty vector, which Open checks for.
std::vector<uint8_t> EncodeJpeg(const std::vector<uint8_t>& yuv)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->width = kWidth;
    ctx->height = kHeight;
    ctx->pix_fmt = AV_PIX_FMT_YUVJ420P;
    ctx->time_base = AVRational{1, 25};
    // Asks for a fixed quantiser instead of a bit rate. A low value keeps the markers sharp enough
    // for their centroid to be measured.
    ctx->flags |= AV_CODEC_FLAG_QSCALE;
    ctx->global_quality = FF_QP2LAMBDA * 2;
    std::vector<uint8_t> out;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    if (avcodec_open2(ctx, codec, nullptr) == 0)
    {
        frame->format = ctx->pix_fmt;
        frame->width = kWidth;
        frame->height = kHeight;
        // The frame only borrows the caller's memory: the planes point into yuv, and no buffer
        // reference is set, so freeing the frame leaves the vector alone. The const_cast is needed
        // because the field is not const; the encoder only reads from it.
        frame->data[0] = const_cast<uint8_t*>(yuv.data());
        frame->data[1] = frame->data[0] + size_t(kWidth) * kHeight;
        frame->data[2] = frame->data[1] + size_t(kWidth / 2) * (kHeight / 2);
        frame->linesize[0] = kWidth;
        frame->linesize[1] = frame->linesize[2] = kWidth / 2;
        frame->quality = ctx->global_quality;
        frame->pts = 0;
        // The null frame tells the encoder that no more input follows, so it gives out the packet
        // even if it would otherwise hold it back.
        if (avcodec_send_frame(ctx, frame) == 0 && avcodec_send_frame(ctx, nullptr) == 0 &&
            avcodec_receive_packet(ctx, pkt) == 0)
        {
            out.assign(pkt->data, pkt->data + pkt->size);
        }
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return out;
}

// Centroid of the bright pixels of a picture, as fractions of its size; false when none.
bool BrightCentroid(const PlayKit::CPicture& pic, double& u, double& v)
{
    // Averages over all bright pixels, so the result is a marker's position only when the view
    // shows a single marker.
    double sx = 0;
    double sy = 0;
    double n = 0;
    for (int y = 0; y < pic.Height(); ++y)
    {
        // Rows are found by the stride, which may be larger than the width.
        const uint8_t* row = pic.Plane(0) + size_t(y) * pic.Stride(0);
        for (int x = 0; x < pic.Width(); ++x)
        {
            if (row[x] > 160)
            {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    // Returns before the division by n, and u and v keep the values the caller gave them.
    if (n == 0)
    {
        return false;
    }
    u = sx / n / pic.Width();
    v = sy / n / pic.Height();
    return true;
}

// A port playing a live MJPEG stream of fisheye pictures, with fisheye correction enabled.
class FisheyeTest : public PlayKitTest::CPortTest
{
protected:
    void SetUp() override
    {
        CPortTest::SetUp();
        // Sub-ports can only be made while correction is enabled, so it is done here for all
        // tests, including those that never open a stream.
        ASSERT_TRUE(PlayKit_FEC_Enable(m_port));
    }

    void TearDown() override
    {
        for (auto& w : m_windows)
        {
            // Takes the entries out of the registry while the sinks and window keys still exist;
            // the members are destroyed only after TearDown has returned.
            PlayKit::UnregisterVideoSink(w.get());
        }
        CPortTest::TearDown();
    }

    // Opens the stream of this scene and plays it without a window of its own.
    void Open(const std::vector<Dir>& markers)
    {
        // A failed ASSERT in here leaves only this helper, not the test that called it; the test
        // then fails at its next picture.
        m_jpeg = EncodeJpeg(RenderFisheye(markers));
        ASSERT_FALSE(m_jpeg.empty());
        KxStream::StreamInfo info;
        info.videoCodec = KxStream::kVideoMjpeg;
        info.width = kWidth;
        info.height = kHeight;
        uint8_t header[KxStream::kStreamHeaderSize];
        KxStream::BuildStreamHeader(info, header);
        // The mode is set before the stream is opened, and the stream is opened before Play. No
        // packet has gone in when this returns.
        ASSERT_TRUE(PlayKit_SetStreamOpenMode(m_port, PLAYKIT_STREAM_REALTIME));
        ASSERT_TRUE(PlayKit_OpenStream(m_port, header, sizeof(header), 2097152));
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    }

    // One more packet unless the source buffer still holds a few.
    void FeedOne()
    {
        // Limits the backlog to about four pictures. A long queue would delay the first picture of
        // a changed scene, for which NextPicture waits.
        if (PlayKit_GetSourceBufferRemain(m_port) > 4 * m_jpeg.size())
        {
            return;
        }
        std::vector<uint8_t> packet;
        KxStream::PacketInfo p;
        p.type = KxStream::kPacketVideoKey;
        p.number = m_number + 1;
        // The stamp follows from the number, 40 for the first packet and 80 for the second.
        // NextPicture relies on this relation to tell old pictures from new.
        p.timeStamp = 40 * uint64_t(p.number);
        p.time = PlayKitTest::kBase;
        p.width = kWidth;
        p.height = kHeight;
        ASSERT_TRUE(KxStream::AppendPacket(packet, p, m_jpeg.data(), uint32_t(m_jpeg.size())));
        // The number advances only when the packet was accepted. A refused one is built again with
        // the same number on a later call, so the stream has no gaps.
        if (PlayKit_InputData(m_port, packet.data(), uint32_t(packet.size())))
        {
            ++m_number;
        }
    }

    // A sub-port drawn into a sink of its own.
    unsigned AddView(tagFECPlaceType place, tagFECCorrectType correct, CTestSink** sinkOut = nullptr)
    {
        unsigned sub = 0;
        EXPECT_TRUE(PlayKit_FEC_GetPort(m_port, &sub, place, correct));
        // Sink and window key are separate heap objects, so their addresses stay valid when the
        // vectors grow. The key is a single char that is never read here; only its address serves
        // as the window handle.
        m_sinks.push_back(std::make_unique<CTestSink>());
        m_windows.push_back(std::make_unique<char>());
        // Registered before the window is set, so that PlayKit_FEC_SetWnd finds a sink behind the
        // handle.
        PlayKit::RegisterVideoSink(m_windows.back().get(), m_sinks.back().get());
        EXPECT_TRUE(PlayKit_FEC_SetWnd(m_port, sub, m_windows.back().get()));
        if (sinkOut)
        {
            *sinkOut = m_sinks.back().get();
        }
        return sub;
    }

    // A picture of the sink made from a packet fed after this call; feeds packets meanwhile.
    PlayKit::PicturePtr NextPicture(CTestSink* sink)
    {
        PlayKit::FeedPtr feed = sink->Feed();
        EXPECT_TRUE(feed);
        if (!feed)
        {
            return nullptr;
        }
        // The stamp of the last accepted packet. With m_number at 5 this is 200, and the first
        // picture that counts has 240. Pictures still queued from an earlier scene or view are
        // passed over.
        const int64_t after = 40 * int64_t(m_number);
        PlayKit::PicturePtr picture;
        KestrelTest::WaitFor([&] {
            PlayKit::PicturePtr newest = feed->Newest();
            if (newest && newest->TimeStamp() > after)
            {
                picture = newest;
                return true;
            }
            // Feeding happens inside the polling, one packet per try, as nothing else keeps the
            // stream going. If no new picture comes in time, the result stays null and callers
            // have to check it.
            FeedOne();
            return false;
        });
        return picture;
    }

    // Only the fields named in nUpDateType are taken over, so the widescan offset of zero in p is
    // not applied.
    void SetPosition(unsigned sub, tagPTZParam pos, float zoom)
    {
        tagFECParam p = {};
        p.nUpDateType = FEC_UPDATE_PTZ | FEC_UPDATE_ZOOM;
        p.stPTZParam = pos;
        p.fZoom = zoom;
        ASSERT_TRUE(PlayKit_FEC_SetParam(m_port, sub, &p));
    }

    void SetOffset(unsigned sub, float offset)
    {
        tagFECParam p = {};
        p.nUpDateType = FEC_UPDATE_WIDESCAN;
        p.fWideScanOffset = offset;
        ASSERT_TRUE(PlayKit_FEC_SetParam(m_port, sub, &p));
    }

    // The picture sent with every packet. Replacing it in mid-stream changes the scene from the
    // next packet on.
    std::vector<uint8_t> m_jpeg;
    // Number of the last accepted packet, 0 before the first.
    uint32_t m_number = 0;
    // Runs parallel to m_windows: both get one entry per AddView and keep it until the test ends,
    // even if the sub-port is deleted earlier.
    std::vector<std::unique_ptr<CTestSink>> m_sinks;
    std::vector<std::unique_ptr<char>> m_windows;
};

// A row uses either viewAt and zoom or offset, depending on correct; the fields of the other kind
// are left at zero.
struct RemapCase
{
    const char* name;
    tagFECPlaceType place;
    tagFECCorrectType correct;
    Dir viewAt;  // PTZ views: the direction the view is centred on
    double zoom;
    double offset;  // panoramas
    Dir marker;
    double u, v;  // where geometry puts the marker in the sub-view
};

// A marker beside the view's centre: `right` and `up` in tangent units of the view.
Dir Beside(tagFECPlaceType place, Dir centre, double right, double up)
{
    // Tangent units are distances on a plane one unit in front of the viewer. A step of tan 15 to
    // the right therefore puts the marker exactly 15 degrees off the view's centre.
    const Axes a = ViewAxes(centre, WorldUp(place));
    return Norm(Add(Add(a.forward, a.right, right), a.up, up));
}

std::vector<RemapCase> RemapCases()
{
    const Dir ceilingView = Polar(50, 30);
    const Dir floorView = Polar(40, 200);
    const Dir wallView = YawPitch(30, 10);
    // These turn a step in tangent units into a fraction of the view: tan 15 at zoom 0 is 0.268 /
    // 1.19 / 2 = 0.112, so that marker is expected at 0.612. Up and down the half height is 3/4 of
    // the half width, as the view is 4:3.
    const double t50 = HalfTan(0);
    const double tZoom = HalfTan(0.5);
    // Ceiling panoramas run with phi and have the horizon at the top: phi 100, theta 50 gives u =
    // 100/360 and v = 1 - 50/90. Floor panoramas run the other way in both, so phi 100 lands at
    // 260/360. Wall panoramas span 180 degrees of yaw about the centre. An offset is subtracted
    // from the angle, so 45 moves phi 100 to 55, and on the wall 30 moves yaw 50 to 20.
    return {
        {"ceiling_ptz_centre", FEC_PLACE_CEILING, FEC_CORRECT_PTZ, ceilingView, 0, 0, ceilingView, 0.5, 0.5},
        {"ceiling_ptz_right", FEC_PLACE_CEILING, FEC_CORRECT_PTZ, ceilingView, 0, 0,
         Beside(FEC_PLACE_CEILING, ceilingView, std::tan(15 * kDeg), 0), 0.5 + std::tan(15 * kDeg) / t50 / 2, 0.5},
        {"floor_ptz_up", FEC_PLACE_FLOOR, FEC_CORRECT_PTZ, floorView, 0, 0,
         Beside(FEC_PLACE_FLOOR, floorView, 0, std::tan(10 * kDeg)), 0.5,
         0.5 - std::tan(10 * kDeg) / (t50 * 3 / 4) / 2},
        {"wall_ptz_zoomed", FEC_PLACE_WALL, FEC_CORRECT_PTZ, wallView, 0.5, 0,
         Beside(FEC_PLACE_WALL, wallView, std::tan(5 * kDeg), 0), 0.5 + std::tan(5 * kDeg) / tZoom / 2, 0.5},
        {"ceiling_360", FEC_PLACE_CEILING, FEC_CORRECT_360, {}, 0, 0, Polar(50, 100), 100.0 / 360, 1 - 50.0 / 90},
        {"ceiling_360_offset",
         FEC_PLACE_CEILING,
         FEC_CORRECT_360,
         {},
         0,
         45,
         Polar(50, 100),
         55.0 / 360,
         1 - 50.0 / 90},
        {"floor_360", FEC_PLACE_FLOOR, FEC_CORRECT_360, {}, 0, 0, Polar(60, 100), 260.0 / 360, 60.0 / 90},
        {"ceiling_180_offset",
         FEC_PLACE_CEILING,
         FEC_CORRECT_180,
         {},
         0,
         90,
         Polar(45, 150),
         60.0 / 180,
         1 - 45.0 / 90},
        {"wall_360", FEC_PLACE_WALL, FEC_CORRECT_360, {}, 0, 0, YawPitch(-40, 20), 0.5 - 40.0 / 180, 0.5 - 20.0 / 90},
        {"wall_180_offset",
         FEC_PLACE_WALL,
         FEC_CORRECT_180,
         {},
         0,
         30,
         YawPitch(50, -10),
         0.5 + 20.0 / 180,
         0.5 + 10.0 / 90},
    };
}

TEST_F(FisheyeTest, RemapPutsKnownFeaturesWhereGeometrySays)
{
    const std::vector<RemapCase> cases = RemapCases();
    Open({cases[0].marker});
    for (const RemapCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A scene with this row's marker only, so that the centroid is the marker's.
        m_jpeg = EncodeJpeg(RenderFisheye({c.marker}));
        CTestSink* sink = nullptr;
        const unsigned sub = AddView(c.place, c.correct, &sink);
        if (c.correct == FEC_CORRECT_PTZ)
        {
            SetPosition(sub, FisheyePoint(c.viewAt), float(c.zoom));
        }
        else
        {
            SetOffset(sub, float(c.offset));
        }
        PlayKit::PicturePtr pic = NextPicture(sink);
        ASSERT_TRUE(pic);
        double u = 0;
        double v = 0;
        ASSERT_TRUE(BrightCentroid(*pic, u, v));
        // Compared in pixels of the sub-view, so the allowance of 3 means the same for a panorama
        // and for a PTZ view.
        EXPECT_NEAR(u * pic->Width(), c.u * pic->Width(), 3.0);
        EXPECT_NEAR(v * pic->Height(), c.v * pic->Height(), 3.0);
        // Frees the sub-port before the next row, so that a single view is remapped at a time.
        EXPECT_TRUE(PlayKit_FEC_DelPort(m_port, sub));
    }
}

TEST_F(FisheyeTest, WholePictureShowsOutlinesOnlyWhenAsked)
{
    Open({Polar(50, 30)});
    CTestSink* sink = nullptr;
    const unsigned whole = AddView(FEC_PLACE_CEILING, FEC_CORRECT_WHOLE, &sink);
    unsigned ptz = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &ptz, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    // The PTZ view has no window; it exists only so that there is an outline to draw on the whole
    // picture.
    SetPosition(ptz, FisheyePoint(Polar(50, 30)), 0.3f);
    ASSERT_TRUE(PlayKit_FEC_SetCurrentPTZPort(m_port, ptz));
    auto redPixels = [](const PlayKit::CPicture& pic) {
        int n = 0;
        for (int y = 0; y < (pic.Height() + 1) / 2; ++y)
        {
            for (int x = 0; x < (pic.Width() + 1) / 2; ++x)
            {
                // Counts on the red-difference plane, which has half the size, rounded up. The
                // scene is neutral at 128, so a value above 220 can only come from a drawn
                // outline.
                n += pic.Plane(2)[size_t(y) * pic.Stride(2) + x] > 220 ? 1 : 0;
            }
        }
        return n;
    };
    PlayKit::PicturePtr pic = NextPicture(sink);
    ASSERT_TRUE(pic);
    EXPECT_EQ(kWidth, pic->Width());
    EXPECT_EQ(kHeight, pic->Height());
    EXPECT_EQ(0, redPixels(*pic));
    ASSERT_TRUE(PlayKit_FEC_SetPTZOutLineShowMode(m_port, FEC_PTZ_OUTLINE_SHOW));
    pic = NextPicture(sink);
    ASSERT_TRUE(pic);
    EXPECT_GT(redPixels(*pic), 50);
    // The first sub-port of a port has number 1.
    EXPECT_EQ(1u, whole);
}

TEST_F(FisheyeTest, RemapTablesAreBuiltOnlyWhenTheViewChanges)
{
    Open({Polar(50, 30)});
    CTestSink* sink = nullptr;
    const unsigned sub = AddView(FEC_PLACE_CEILING, FEC_CORRECT_PTZ, &sink);
    for (int i = 0; i < 4; ++i)
    {
        // Four pictures of an unchanged view must share one table, which is why the count below is
        // still 1.
        ASSERT_TRUE(NextPicture(sink));
    }
    EXPECT_EQ(1u, PlayKit::FecMapBuilds(m_port, sub));
    SetPosition(sub, FisheyePoint(Polar(50, 30)), 0.2f);
    NextPicture(sink);
    NextPicture(sink);
    EXPECT_EQ(2u, PlayKit::FecMapBuilds(m_port, sub));
    // Sets exactly the values already in force. The count must stay at 2, so a rebuild depends on
    // a real change and not on the call.
    SetPosition(sub, FisheyePoint(Polar(50, 30)), 0.2f);  // the same view again
    NextPicture(sink);
    EXPECT_EQ(2u, PlayKit::FecMapBuilds(m_port, sub));
}

TEST_F(FisheyeTest, CaptureWritesTheSubViewToAPath)
{
    unsigned sub = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &sub, FEC_PLACE_CEILING, FEC_CORRECT_360));
    const std::string path = KestrelTest::ProgramDir() + "/pano.jpg";
    // The sub-port exists but no stream has been opened, so there is no picture to write, and the
    // call is refused as out of order.
    EXPECT_FALSE(PlayKit_FEC_Capture(m_port, sub, FEC_CAPTURE_JPEG, path.c_str()));
    EXPECT_EQ(PLAYKIT_ORDER_ERROR, PlayKit_GetLastError(m_port));  // nothing decoded yet

    Open({Polar(50, 30)});
    CTestSink* sink = nullptr;
    // The panorama has no window of its own. This second view is there only to wait on, so that a
    // picture has certainly been decoded before the capture.
    AddView(FEC_PLACE_CEILING, FEC_CORRECT_WHOLE, &sink);
    ASSERT_TRUE(NextPicture(sink));
    ASSERT_TRUE(PlayKit_FEC_Capture(m_port, sub, FEC_CAPTURE_JPEG, path.c_str()));
    int w = 0;
    int h = 0;
    double luma = 0;
    ASSERT_TRUE(PlayKitTest::DecodeJpeg(path, w, h, luma));
    EXPECT_NEAR(4.0, double(w) / h, 0.05);  // a ceiling's 360-degree panorama
    // The area outside the circle is 16 and the tiles are 50 and 90, so a mean above 20 shows that
    // scene content, and not just black, was written.
    EXPECT_GT(luma, 20.0);

    EXPECT_FALSE(PlayKit_FEC_Capture(m_port, sub, 7, path.c_str()));
    EXPECT_EQ(PLAYKIT_NOT_SUPPORT, PlayKit_GetLastError(m_port));
    EXPECT_FALSE(PlayKit_FEC_Capture(m_port, sub, FEC_CAPTURE_JPEG, nullptr));
    EXPECT_EQ(PLAYKIT_PARA_OVER, PlayKit_GetLastError(m_port));
    // A valid argument that fails only when writing gives the JPEG error, unlike the null path
    // above, which is refused as a bad parameter.
    const std::string missing = KestrelTest::ProgramDir() + "/no/such/folder/x.jpg";
    EXPECT_FALSE(PlayKit_FEC_Capture(m_port, sub, FEC_CAPTURE_JPEG, missing.c_str()));
    EXPECT_EQ(PLAYKIT_JPEG_ERROR, PlayKit_GetLastError(m_port));
    EXPECT_FALSE(PlayKit_FEC_Capture(m_port, 9, FEC_CAPTURE_JPEG, path.c_str()));
    EXPECT_EQ(PLAYKIT_FEC_BAD_SUBPORT, PlayKit_GetLastError(m_port));
}

// Sub-ports, their numbering, arguments and the kinds of view each parameter applies to.
TEST_F(FisheyeTest, SubPortsAreNumberedFromOneAndChecked)
{
    unsigned a = 0;
    unsigned b = 0;
    unsigned c = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &a, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &b, FEC_PLACE_WALL, FEC_CORRECT_180));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &c, FEC_PLACE_WALL, FEC_CORRECT_WHOLE));
    EXPECT_EQ(1u, a);
    EXPECT_EQ(2u, b);
    EXPECT_EQ(3u, c);
    ASSERT_TRUE(PlayKit_FEC_DelPort(m_port, b));
    // The freed number 2 is given out again before a new one. From here on b is a panorama, which
    // the refusals below rely on.
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &b, FEC_PLACE_CEILING, FEC_CORRECT_360));
    EXPECT_EQ(2u, b);

    // Each call must return false and leave its own error code; a is a PTZ view and b a panorama
    // throughout.
    struct Refusal
    {
        const char* name;
        std::function<BOOL()> call;
        int error;
    };
    tagFECParam ptz = {};
    ptz.nUpDateType = FEC_UPDATE_PTZ;
    tagFECParam scan = {};
    scan.nUpDateType = FEC_UPDATE_WIDESCAN;
    tagFECParam unknown = {};
    unknown.nUpDateType = 0x40;
    tagFECParam nan = {};
    nan.nUpDateType = FEC_UPDATE_ZOOM;
    // Not-a-number fails every comparison, so a plain clamp could let it through. It has to be
    // refused, unlike a zoom that is merely too large.
    nan.fZoom = std::nanf("");
    unsigned sub = 0;
    float x = 0;
    float y = 0;
    const tagPTZParam mid = {0.5f, 0.5f};
    const tagPTZParam out = {1.5f, 0.5f};
    const int port = m_port;
    const std::vector<Refusal> refusals = {
        {"place_zero", [&] { return PlayKit_FEC_GetPort(port, &sub, tagFECPlaceType(0), FEC_CORRECT_PTZ); },
         PLAYKIT_PARA_OVER},
        {"place_four", [&] { return PlayKit_FEC_GetPort(port, &sub, tagFECPlaceType(4), FEC_CORRECT_PTZ); },
         PLAYKIT_PARA_OVER},
        {"correct_unknown", [&] { return PlayKit_FEC_GetPort(port, &sub, FEC_PLACE_WALL, tagFECCorrectType(1)); },
         PLAYKIT_PARA_OVER},
        {"no_result", [&] { return PlayKit_FEC_GetPort(port, nullptr, FEC_PLACE_WALL, FEC_CORRECT_PTZ); },
         PLAYKIT_PARA_OVER},
        {"del_unknown", [&] { return PlayKit_FEC_DelPort(port, 9); }, PLAYKIT_FEC_BAD_SUBPORT},
        {"del_zero", [&] { return PlayKit_FEC_DelPort(port, 0); }, PLAYKIT_FEC_BAD_SUBPORT},
        {"position_on_panorama", [&] { return PlayKit_FEC_SetParam(port, b, &ptz); }, PLAYKIT_FEC_BAD_SUBPORT},
        {"offset_on_ptz", [&] { return PlayKit_FEC_SetParam(port, a, &scan); }, PLAYKIT_FEC_BAD_SUBPORT},
        {"unknown_update_bit", [&] { return PlayKit_FEC_SetParam(port, a, &unknown); }, PLAYKIT_PARA_OVER},
        {"zoom_not_a_number", [&] { return PlayKit_FEC_SetParam(port, a, &nan); }, PLAYKIT_PARA_OVER},
        {"scan_panorama", [&] { return PlayKit_FEC_Scan(port, b, 5, &x, &y, FEC_PLACE_CEILING); },
         PLAYKIT_FEC_BAD_SUBPORT},
        {"current_panorama", [&] { return PlayKit_FEC_SetCurrentPTZPort(port, b); }, PLAYKIT_FEC_BAD_SUBPORT},
        {"outline_mode_zero", [&] { return PlayKit_FEC_SetPTZOutLineShowMode(port, tagFECShowMode(0)); },
         PLAYKIT_PARA_OVER},
        {"drag_outside_window", [&] { return PlayKit_FEC_PTZ2WindowEx(port, a, a, out, mid, mid, &x, &y); },
         PLAYKIT_PARA_OVER},
        {"drag_panorama_as_ptz", [&] { return PlayKit_FEC_PTZ2WindowEx(port, a, b, mid, mid, mid, &x, &y); },
         PLAYKIT_FEC_BAD_SUBPORT},
        {"hit_outside", [&] { return PlayKit_FEC_GetCurrentPTZPort(port, -0.1f, 0.5f, &sub); }, PLAYKIT_PARA_OVER},
        {"bad_port", [&] { return PlayKit_FEC_Enable(0); }, PLAYKIT_INVALID_PORT},
    };
    for (const Refusal& r : refusals)
    {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(r.call());
        // Errors are kept per port, so the call made on port 0 has its error read from port 0. The
        // name is wrapped in a std::string to compare text and not pointers.
        EXPECT_EQ(r.error, PlayKit_GetLastError(r.name == std::string("bad_port") ? 0 : port));
    }

    // At most FEC_MAX_SUBPORT sub-ports.
    for (unsigned i = 4; i <= FEC_MAX_SUBPORT; ++i)
    {
        // Sub-ports 1 to 3 are still there, so the loop begins at 4 and fills the rest up to
        // FEC_MAX_SUBPORT.
        ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &sub, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
        EXPECT_EQ(i, sub);
    }
    EXPECT_FALSE(PlayKit_FEC_GetPort(m_port, &sub, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    EXPECT_EQ(PLAYKIT_NO_FREE_PORT, PlayKit_GetLastError(m_port));

    // Disabling deletes them; the next ones need enabling again.
    ASSERT_TRUE(PlayKit_FEC_Disable(m_port));
    EXPECT_FALSE(PlayKit_FEC_GetPort(m_port, &sub, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    EXPECT_EQ(PLAYKIT_ORDER_ERROR, PlayKit_GetLastError(m_port));
    // Disabling twice is an error; the second call finds nothing enabled.
    EXPECT_FALSE(PlayKit_FEC_Disable(m_port));
    ASSERT_TRUE(PlayKit_FEC_Enable(m_port));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &sub, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    // Numbering starts at 1 again, which shows that the earlier sub-ports are gone and not just
    // hidden.
    EXPECT_EQ(1u, sub);
}

TEST_F(FisheyeTest, ParametersAreClampedAndReadBack)
{
    unsigned ptz = 0;
    unsigned pano = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &ptz, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &pano, FEC_PLACE_FLOOR, FEC_CORRECT_360));
    tagFECParam p = {};
    ASSERT_TRUE(PlayKit_FEC_GetParam(m_port, ptz, &p));
    // Place and correction come back as one number, the sum of the two enum values.
    EXPECT_EQ(uint32_t(FEC_PLACE_CEILING + FEC_CORRECT_PTZ), p.nPlaceAndCorrect);
    EXPECT_FLOAT_EQ(0.5f, p.stPTZParam.fPTZPositionX);
    EXPECT_FLOAT_EQ(0.0f, p.fZoom);

    // Update type 0 takes nothing.
    tagFECParam none = {};
    none.fZoom = 0.7f;
    ASSERT_TRUE(PlayKit_FEC_SetParam(m_port, ptz, &none));
    ASSERT_TRUE(PlayKit_FEC_GetParam(m_port, ptz, &p));
    EXPECT_FLOAT_EQ(0.0f, p.fZoom);

    // Outside the circle (no picture yet: a square one) goes onto it; the zoom is clamped.
    tagFECParam set = {};
    set.nUpDateType = FEC_UPDATE_PTZ | FEC_UPDATE_ZOOM;
    // The corner is 0.707 from the centre but the circle's radius is 0.5. The point is pulled in
    // along the same direction, to 0.5 + 0.5 / 1.414 = 0.854 on both axes.
    set.stPTZParam = {1.0f, 1.0f};
    set.fZoom = 3.0f;
    ASSERT_TRUE(PlayKit_FEC_SetParam(m_port, ptz, &set));
    ASSERT_TRUE(PlayKit_FEC_GetParam(m_port, ptz, &p));
    EXPECT_NEAR(0.5 + 0.5 / std::sqrt(2.0), p.stPTZParam.fPTZPositionX, 1e-5);
    EXPECT_NEAR(0.5 + 0.5 / std::sqrt(2.0), p.stPTZParam.fPTZPositionY, 1e-5);
    EXPECT_FLOAT_EQ(1.0f, p.fZoom);

    tagFECParam offset = {};
    offset.nUpDateType = FEC_UPDATE_WIDESCAN;
    // Offsets are angles and wrap round instead of being clamped: -350 + 360 = 10.
    offset.fWideScanOffset = -350.0f;
    ASSERT_TRUE(PlayKit_FEC_SetParam(m_port, pano, &offset));
    ASSERT_TRUE(PlayKit_FEC_GetParam(m_port, pano, &p));
    EXPECT_FLOAT_EQ(10.0f, p.fWideScanOffset);
    EXPECT_EQ(uint32_t(FEC_PLACE_FLOOR + FEC_CORRECT_360), p.nPlaceAndCorrect);
}

TEST_F(FisheyeTest, PointOnOverviewSelectsThePtzViewWhoseOutlineHoldsIt)
{
    Open({Polar(50, 30)});
    CTestSink* sink = nullptr;
    const unsigned pano = AddView(FEC_PLACE_CEILING, FEC_CORRECT_360, &sink);
    unsigned a = 0;
    unsigned b = 0;
    unsigned c = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &a, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &b, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &c, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    SetPosition(a, FisheyePoint(Polar(50, 30)), 0.5f);
    SetPosition(b, FisheyePoint(Polar(50, 210)), 0.5f);
    SetPosition(c, FisheyePoint(Polar(52, 32)), 0.5f);  // overlaps a
    ASSERT_TRUE(NextPicture(sink));                     // the picture size is known from here

    struct Hit
    {
        const char* name;
        float x, y;
        unsigned current;  // 0: none set
        BOOL found;
        unsigned sub;
    };
    // Points are fractions of the ceiling panorama, u = phi / 360 and v = 1 - theta / 90. The
    // centre of a also lies inside c, 2 degrees away, and with no current port the first one wins.
    // The third point is in both as well, and there c wins because it was made current. A current
    // of 0 leaves the setting as it is, so the order of the rows matters.
    const Hit hits[] = {
        {"centre_of_a", 30.0f / 360, 1 - 50.0f / 90, 0, TRUE, a},
        {"edge_of_b", 215.0f / 360, 1 - 48.0f / 90, 0, TRUE, b},
        {"overlap_prefers_current", 31.0f / 360, 1 - 51.0f / 90, c, TRUE, c},
        {"none_there", 120.0f / 360, 0.05f, 0, FALSE, 0},
    };
    for (const Hit& h : hits)
    {
        SCOPED_TRACE(h.name);
        if (h.current)
        {
            ASSERT_TRUE(PlayKit_FEC_SetCurrentPTZPort(m_port, h.current));
        }
        unsigned sub = 0;
        EXPECT_EQ(h.found, PlayKit_FEC_GetCurrentPTZPort(m_port, h.x, h.y, &sub));
        if (h.found)
        {
            EXPECT_EQ(h.sub, sub);
        }
        else
        {
            EXPECT_EQ(PLAYKIT_FEC_NO_HIT, PlayKit_GetLastError(m_port));
        }
    }

    // Without a panorama the whole picture is the overview: points of the fisheye picture.
    ASSERT_TRUE(PlayKit_FEC_DelPort(m_port, pano));
    unsigned whole = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &whole, FEC_PLACE_CEILING, FEC_CORRECT_WHOLE));
    // The same view b as before, now given as a point of the fisheye picture and no longer as
    // panorama angles.
    const tagPTZParam atB = FisheyePoint(Polar(50, 210));
    unsigned sub = 0;
    ASSERT_TRUE(PlayKit_FEC_GetCurrentPTZPort(m_port, atB.fPTZPositionX, atB.fPTZPositionY, &sub));
    EXPECT_EQ(b, sub);
}

TEST_F(FisheyeTest, ScanTurnsAboutTheMountingsVertical)
{
    Open({Polar(50, 30)});
    CTestSink* sink = nullptr;
    AddView(FEC_PLACE_CEILING, FEC_CORRECT_WHOLE, &sink);
    // The scan works on a position in the picture, so the picture's size has to be known first: in
    // an 800 x 600 picture the circle has different fractions across and down.
    ASSERT_TRUE(NextPicture(sink));
    unsigned ceiling = 0;
    unsigned wall = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &ceiling, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &wall, FEC_PLACE_WALL, FEC_CORRECT_PTZ));
    SetPosition(ceiling, FisheyePoint(Polar(50, 30)), 0);
    SetPosition(wall, FisheyePoint(YawPitch(80, 10)), 0);

    float x = 0;
    float y = 0;
    ASSERT_TRUE(PlayKit_FEC_Scan(m_port, ceiling, 90, &x, &y, FEC_PLACE_CEILING));
    // A turn of 90 degrees about the ceiling's vertical, which is the lens axis, takes phi from 30
    // to 120 and leaves theta at 50.
    tagPTZParam expected = FisheyePoint(Polar(50, 120));
    EXPECT_NEAR(expected.fPTZPositionX, x, 1e-4);
    EXPECT_NEAR(expected.fPTZPositionY, y, 1e-4);
    tagFECParam p = {};
    ASSERT_TRUE(PlayKit_FEC_GetParam(m_port, ceiling, &p));
    // The new position is not only returned but also stored in the sub-port.
    EXPECT_FLOAT_EQ(x, p.stPTZParam.fPTZPositionX);

    // Past the right end of the wall's horizon: on from the left end.
    ASSERT_TRUE(PlayKit_FEC_Scan(m_port, wall, 20, &x, &y, FEC_PLACE_WALL));
    // 80 + 20 = 100 degrees is beyond the 90 a wall lens can see, so it goes on at 100 - 180 = -80
    // with the same pitch.
    expected = FisheyePoint(YawPitch(-80, 10));
    EXPECT_NEAR(expected.fPTZPositionX, x, 1e-4);
    EXPECT_NEAR(expected.fPTZPositionY, y, 1e-4);
}

TEST_F(FisheyeTest, DragMovesTheSceneInAPtzViewAndTheOutlineOnAnOverview)
{
    Open({Polar(50, 30)});
    CTestSink* sink = nullptr;
    const unsigned whole = AddView(FEC_PLACE_CEILING, FEC_CORRECT_WHOLE, &sink);
    ASSERT_TRUE(NextPicture(sink));
    unsigned ptz = 0;
    ASSERT_TRUE(PlayKit_FEC_GetPort(m_port, &ptz, FEC_PLACE_CEILING, FEC_CORRECT_PTZ));
    const Dir centre = Polar(40, 30);
    const tagPTZParam start = FisheyePoint(centre);
    SetPosition(ptz, start, 0);

    // In the PTZ view: the scene point under the press ends under the pointer.
    const tagPTZParam press = {0.5f, 0.5f};
    const tagPTZParam now = {0.6f, 0.45f};
    float x = 0;
    float y = 0;
    // The first sub-port is the one whose window was dragged in, the second the PTZ view to be
    // moved. Here they are the same; further down the drag is on the whole picture.
    ASSERT_TRUE(PlayKit_FEC_PTZ2WindowEx(m_port, ptz, ptz, press, now, start, &x, &y));
    const Dir grabbed = centre;  // under the press at the view's centre
    const double radius = std::min(kWidth, kHeight) / 2.0;
    const double dx = x * kWidth - kWidth / 2.0;
    const double dy = y * kHeight - kHeight / 2.0;
    // Undoes FisheyePoint: the distance from the centre over 300, times 90, is the angle off the
    // axis. This gives the direction in which the moved view looks.
    const Dir moved = Polar(std::hypot(dx, dy) / radius * 90, std::atan2(dy, dx) / kDeg);
    const Axes axes = ViewAxes(moved, WorldUp(FEC_PLACE_CEILING));
    const double depth = Dot(grabbed, axes.forward);
    // Projects the grabbed point into the moved view: dividing by depth gives tangent units,
    // dividing by HalfTan scales them to -1..1, and the last step maps that to 0..1. The point has
    // to appear at the pointer, (0.6, 0.45).
    const double u = (Dot(grabbed, axes.right) / depth / HalfTan(0) + 1) / 2;
    const double v = (1 - Dot(grabbed, axes.up) / depth / (HalfTan(0) * 3 / 4)) / 2;
    EXPECT_NEAR(now.fPTZPositionX, u, 0.005);
    EXPECT_NEAR(now.fPTZPositionY, v, 0.005);

    // On the whole picture the outline follows the pointer.
    const tagPTZParam from = start;
    // The press is at the view's own position, so moving the outline along with the pointer has to
    // end exactly at the pointer.
    const tagPTZParam to = {start.fPTZPositionX + 0.05f, start.fPTZPositionY - 0.02f};
    ASSERT_TRUE(PlayKit_FEC_PTZ2WindowEx(m_port, whole, ptz, from, to, start, &x, &y));
    EXPECT_NEAR(to.fPTZPositionX, x, 1e-5);
    EXPECT_NEAR(to.fPTZPositionY, y, 1e-5);
}

TEST_F(FisheyeTest, SinksAreAttachedAndDetachedWithTheirSubPorts)
{
    CTestSink* sink = nullptr;
    const unsigned sub = AddView(FEC_PLACE_CEILING, FEC_CORRECT_PTZ, &sink);
    EXPECT_EQ(1, sink->Attached());
    ASSERT_TRUE(PlayKit_FEC_SetWnd(m_port, sub, m_windows.back().get()));  // the same window: no change
    EXPECT_EQ(1, sink->Attached());
    ASSERT_TRUE(PlayKit_FEC_SetWnd(m_port, sub, nullptr));
    // Removing the window detaches the sink but keeps the sub-port, so the same window can be set
    // again afterwards and attaches a second time.
    EXPECT_EQ(1, sink->Detached());
    ASSERT_TRUE(PlayKit_FEC_SetWnd(m_port, sub, m_windows.back().get()));
    EXPECT_EQ(2, sink->Attached());
    ASSERT_TRUE(PlayKit_FEC_DelPort(m_port, sub));
    // Deleting a sub-port that still has a window detaches its sink too.
    EXPECT_EQ(2, sink->Detached());

    AddView(FEC_PLACE_WALL, FEC_CORRECT_180, &sink);
    // Freeing the whole port, without deleting the sub-port first, must also detach the sink. The
    // count is 1 because sink now points to the new view's own sink.
    ASSERT_TRUE(PlayKit_FreePort(m_port));
    EXPECT_EQ(1, sink->Detached());
    EXPECT_FALSE(PlayKit_FEC_Disable(m_port));
    // The port was already freed above, so the fixture must not go on holding its number.
    m_port = -1;
}
}  // namespace
