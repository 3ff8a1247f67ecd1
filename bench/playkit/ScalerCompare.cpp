/*
 * Times three ways of turning one I420 picture into a 32-bit RGB picture of another size, and
 * prints a table row for each size pair. CompareScalers builds the source picture and output
 * buffer afresh for each case, then passes each converter as a lambda to CpuMicros, which runs it
 * repeatedly and returns the mean cost. The three run one after another into the same buffer, and
 * the faster library sets the bar for ours.
 */
#include "ScalerCompare.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <libyuv.h>

extern "C"
{
#include <libswscale/swscale.h>
}

#include "BenchVerdicts.h"
#include "CpuFigures.h"
#include "PlayKitSink.h"
#include "StillPicture.h"

namespace KestrelBench {
namespace {
// CPU microseconds per call of f, after a warm-up.
template <typename F>
double CpuMicros(F f)
{
    constexpr int kWarmUp = 20;
    constexpr int kCalls = 300;
    for (int i = 0; i < kWarmUp; ++i)
    {
        f();
    }
    // The clock starts after the warm-up, so first-call costs stay out of the mean. For example,
    // 0.6 s over 300 calls gives 2000 us.
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < kCalls; ++i)
    {
        f();
    }
    return (ThreadCpuSeconds() - start) * 1e6 / kCalls;
}

struct Case
{
    int sourceWidth;
    int sourceHeight;
    int width;
    int height;
};
}  // namespace

bool CompareScalers()
{
    // Main and sub streams into the windows of 4 x 4 and 8 x 8 views, a whole-screen window, and a D1
    // sub stream into a pane of a 4 x 4 view on a 1920 x 1080 screen.
    const Case cases[] = {
        {1280, 720, 345, 235},  {352, 288, 345, 235},   {352, 288, 176, 118},
        {1920, 1080, 960, 540}, {1280, 720, 1280, 720}, {704, 576, 480, 270},
    };
    std::printf(
        "\nscaling and converting one picture to RGB32 (CPU us per picture; goal: ours at most 1.1 x the "
        "fastest library)\n");
    std::printf("%-24s %9s %9s %9s  %s\n", "case", "ours", "libyuv", "swscale", "verdict");
    for (const Case& c : cases)
    {
        const CStillPicture picture(c.sourceWidth, c.sourceHeight);
        // Four bytes per pixel with no row padding, hence the stride of width * 4 below. The cast
        // makes the product size_t rather than int.
        std::vector<uint8_t> rgb(size_t(c.width) * c.height * 4);
        PlayKit::CScaler scaler;
        const double ours = CpuMicros([&] { scaler.ToRgb32(picture, c.width, c.height, rgb.data(), c.width * 4); });

        // libyuv: scale the planes, then convert (the cheaper order for a smaller window).
        const int chromaWidth = (c.width + 1) / 2;
        std::vector<uint8_t> y(size_t(c.width) * c.height);
        // Chroma sizes round up so that odd windows keep their last column and row: 345 x 235
        // needs 173 x 118.
        std::vector<uint8_t> u(size_t(chromaWidth) * ((c.height + 1) / 2));
        std::vector<uint8_t> v(u.size());
        const double yuv = CpuMicros([&] {
            libyuv::I420Scale(picture.Plane(0), picture.Stride(0), picture.Plane(1), picture.Stride(1),
                              picture.Plane(2), picture.Stride(2), c.sourceWidth, c.sourceHeight, y.data(), c.width,
                              u.data(), chromaWidth, v.data(), chromaWidth, c.width, c.height, libyuv::kFilterBilinear);
            libyuv::I420ToARGB(y.data(), c.width, u.data(), chromaWidth, v.data(), chromaWidth, rgb.data(), c.width * 4,
                               c.width, c.height);
        });

        // Created outside the timed lambda, so building the scaling tables is not charged to
        // swscale. BGRA matches the byte order libyuv's ARGB has in memory on little-endian
        // machines.
        SwsContext* context = sws_getContext(c.sourceWidth, c.sourceHeight, AV_PIX_FMT_YUV420P, c.width, c.height,
                                             AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (context == nullptr)
        {
            std::fprintf(stderr, "libswscale refused %dx%d\n", c.width, c.height);
            // Ends the whole comparison: later cases are not run, while rows already printed
            // stand.
            return false;
        }
        const double sws = CpuMicros([&] {
            const uint8_t* planes[3] = {picture.Plane(0), picture.Plane(1), picture.Plane(2)};
            const int strides[3] = {picture.Stride(0), picture.Stride(1), picture.Stride(2)};
            uint8_t* out[1] = {rgb.data()};
            const int outStride[1] = {c.width * 4};
            sws_scale(context, planes, strides, 0, c.sourceHeight, out, outStride);
        });
        sws_freeContext(context);

        char name[64];
        std::snprintf(name, sizeof(name), "%dx%d -> %dx%d", c.sourceWidth, c.sourceHeight, c.width, c.height);
        const double fastest = std::min(yuv, sws);
        std::printf("%-24s %9.1f %9.1f %9.1f  %s\n", name, ours, yuv, sws, Judge(ours <= 1.1 * fastest));
    }
    // A slow result does not change the return value; it shows only through Judge.
    return true;
}
}  // namespace KestrelBench
