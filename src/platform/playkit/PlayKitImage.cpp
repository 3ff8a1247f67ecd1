// Pictures out of the player: RGB scaling for raster sinks, JPEG files of decoded pictures.

#include <cstdio>
#include <cstring>

#include "PlayKitInternal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace PlayKit {
namespace {
// 2x2 averaging of one plane (srcW and srcH even).
void HalvePlane(const uint8_t* src, int srcStride, int srcW, int srcH, uint8_t* dst, int dstStride)
{
    const int w = srcW / 2;
    const int h = srcH / 2;
    for (int y = 0; y < h; ++y)
    {
        const uint8_t* a = src + size_t(2 * y) * srcStride;
        const uint8_t* b = a + srcStride;
        uint8_t* o = dst + size_t(y) * dstStride;
        int x = 0;
#if defined(__SSE2__)
        const __m128i low = _mm_set1_epi16(0x00FF);
        for (; x + 16 <= w; x += 16)
        {
            const __m128i v0 = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x)));
            const __m128i v1 = _mm_avg_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 2 * x + 16)),
                                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 2 * x + 16)));
            const __m128i h0 = _mm_avg_epu16(_mm_and_si128(v0, low), _mm_srli_epi16(v0, 8));
            const __m128i h1 = _mm_avg_epu16(_mm_and_si128(v1, low), _mm_srli_epi16(v1, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + x), _mm_packus_epi16(h0, h1));
        }
#endif
        for (; x < w; ++x)
        {
            o[x] = uint8_t((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) >> 2);
        }
    }
}

bool EnsureFrame(AVFrame*& frame, int width, int height)
{
    if (frame && frame->width == width && frame->height == height)
    {
        return true;
    }
    av_frame_free(&frame);
    frame = av_frame_alloc();
    if (!frame)
    {
        return false;
    }
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0)
    {
        av_frame_free(&frame);
        return false;
    }
    return true;
}
}  // namespace

// A picture at least twice the target size is first averaged down by 2x2 (cheap, and a better
// picture than skipping samples); then planar scaling to the target size (vectorised in
// libswscale) and the unscaled YUV to RGB conversion; one combined pass takes libswscale's slower
// generic path.: planar scaling to the target size (vectorised in libswscale), then the unscaled
// YUV to RGB conversion (vectorised too); one combined pass takes libswscale's slow generic path.
struct CScaler::Impl
{
    ~Impl()
    {
        sws_freeContext(scale);
        sws_freeContext(convert);
        av_frame_free(&mid);
        av_frame_free(&half);
    }
    SwsContext* scale = nullptr;
    SwsContext* convert = nullptr;
    AVFrame* mid = nullptr;
    AVFrame* half = nullptr;
};

CScaler::CScaler() : m_impl(std::make_unique<Impl>()) {}

CScaler::~CScaler() = default;

bool CScaler::ToRgb32(const CPicture& picture, int width, int height, uint8_t* dst, int stride)
{
    const PLAYKIT_RECT& r = picture.Region();
    // The region's origin in chroma samples: even, so that the planes stay aligned.
    const int left = r.left & ~1;
    const int top = r.top & ~1;
    const int srcW = r.right - left;
    const int srcH = r.bottom - top;
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384 || !dst || stride < width * 4 || srcW <= 0 ||
        srcH <= 0 || r.right > picture.Width() || r.bottom > picture.Height())
    {
        return false;
    }
    Impl& m = *m_impl;
    if (!EnsureFrame(m.mid, width, height))
    {
        return false;
    }
    const uint8_t* src[3] = {
        picture.Plane(0) + size_t(top) * picture.Stride(0) + left,
        picture.Plane(1) + size_t(top / 2) * picture.Stride(1) + left / 2,
        picture.Plane(2) + size_t(top / 2) * picture.Stride(2) + left / 2,
    };
    int srcStride[3] = {picture.Stride(0), picture.Stride(1), picture.Stride(2)};
    uint8_t* out[1] = {dst};
    const int outStride[1] = {stride};
    m.convert = sws_getCachedContext(m.convert, width, height, AV_PIX_FMT_YUV420P, width, height, AV_PIX_FMT_BGRA,
                                     SWS_POINT, nullptr, nullptr, nullptr);
    if (!m.convert)
    {
        return false;
    }
    if (srcW == width && srcH == height)
    {
        return sws_scale(m.convert, src, srcStride, 0, height, out, outStride) == height;
    }
    int w = srcW;
    int h = srcH;
    if (w >= 2 * width && h >= 2 * height && w >= 4 && h >= 4)
    {
        const int hw = (w / 2) & ~1;
        const int hh = (h / 2) & ~1;
        if (!EnsureFrame(m.half, hw, hh))
        {
            return false;
        }
        HalvePlane(src[0], srcStride[0], 2 * hw, 2 * hh, m.half->data[0], m.half->linesize[0]);
        HalvePlane(src[1], srcStride[1], hw, hh, m.half->data[1], m.half->linesize[1]);
        HalvePlane(src[2], srcStride[2], hw, hh, m.half->data[2], m.half->linesize[2]);
        for (int i = 0; i < 3; ++i)
        {
            src[i] = m.half->data[i];
            srcStride[i] = m.half->linesize[i];
        }
        w = hw;
        h = hh;
    }
    m.scale = sws_getCachedContext(m.scale, w, h, AV_PIX_FMT_YUV420P, width, height, AV_PIX_FMT_YUV420P,
                                   SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m.scale || sws_scale(m.scale, src, srcStride, 0, h, m.mid->data, m.mid->linesize) != height)
    {
        return false;
    }
    return sws_scale(m.convert, m.mid->data, m.mid->linesize, 0, height, out, outStride) == height;
}
}  // namespace PlayKit

BOOL PlayKit_ConvertToJpegFile(const char* buffer, int32_t size, int32_t width, int32_t height, int32_t type,
                               const char* path)
{
    if (!buffer || !path || !*path || type != PLAYKIT_T_I420 || width <= 0 || height <= 0 || width > 16384 ||
        height > 16384)
    {
        return FALSE;
    }
    const int cw = (width + 1) / 2;
    const int ch = (height + 1) / 2;
    const int64_t need = int64_t(width) * height + 2 * int64_t(cw) * ch;
    if (size < need)
    {
        return FALSE;
    }
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec)
    {
        return FALSE;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    BOOL ok = FALSE;
    if (ctx && frame && packet)
    {
        ctx->width = width;
        ctx->height = height;
        ctx->pix_fmt = AV_PIX_FMT_YUVJ420P;
        ctx->time_base = AVRational{1, 25};
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        ctx->global_quality = FF_QP2LAMBDA * 3;
        ctx->thread_count = 1;
        if (avcodec_open2(ctx, codec, nullptr) == 0)
        {
            const uint8_t* base = reinterpret_cast<const uint8_t*>(buffer);
            frame->format = ctx->pix_fmt;
            frame->width = width;
            frame->height = height;
            frame->data[0] = const_cast<uint8_t*>(base);
            frame->data[1] = const_cast<uint8_t*>(base + size_t(width) * height);
            frame->data[2] = const_cast<uint8_t*>(base + size_t(width) * height + size_t(cw) * ch);
            frame->linesize[0] = width;
            frame->linesize[1] = cw;
            frame->linesize[2] = cw;
            frame->quality = ctx->global_quality;
            frame->pts = 0;
            if (avcodec_send_frame(ctx, frame) == 0 && avcodec_send_frame(ctx, nullptr) == 0 &&
                avcodec_receive_packet(ctx, packet) == 0)
            {
                std::FILE* f = std::fopen(path, "wb");
                if (f)
                {
                    const bool written = std::fwrite(packet->data, 1, size_t(packet->size), f) == size_t(packet->size);
                    ok = (std::fclose(f) == 0 && written) ? TRUE : FALSE;
                    if (!ok)
                    {
                        std::remove(path);
                    }
                }
            }
        }
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return ok;
}
