// Pictures out of the player: RGB scaling for raster sinks, JPEG files of decoded pictures.

#include <cstdio>
#include <cstring>

#include "PlayKitInternal.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace PlayKit {
struct CScaler::Impl
{
    ~Impl() { sws_freeContext(ctx); }
    SwsContext* ctx = nullptr;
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
    if (width <= 0 || height <= 0 || !dst || stride < width * 4 || srcW <= 0 || srcH <= 0 ||
        r.right > picture.Width() || r.bottom > picture.Height())
    {
        return false;
    }
    m_impl->ctx = sws_getCachedContext(m_impl->ctx, srcW, srcH, AV_PIX_FMT_YUV420P, width, height, AV_PIX_FMT_BGRA,
                                       SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_impl->ctx)
    {
        return false;
    }
    const uint8_t* src[3] = {
        picture.Plane(0) + size_t(top) * picture.Stride(0) + left,
        picture.Plane(1) + size_t(top / 2) * picture.Stride(1) + left / 2,
        picture.Plane(2) + size_t(top / 2) * picture.Stride(2) + left / 2,
    };
    const int srcStride[3] = {picture.Stride(0), picture.Stride(1), picture.Stride(2)};
    uint8_t* out[1] = {dst};
    const int outStride[1] = {stride};
    return sws_scale(m_impl->ctx, src, srcStride, 0, srcH, out, outStride) == height;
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
