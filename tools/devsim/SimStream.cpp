/*
 * Encodes a single JPEG with FFmpeg and copies a stream's settings into its loop. The picture is
 * either drawn by the caller at the source size and scaled, or made here as colour bars. One ok
 * flag runs through the steps of the encoder, so a failure skips the rest and still reaches the
 * common release at the end.
 */
#include "SimStream.h"

#include "DevSimConfig.h"
#include "MediaLoop.h"
#include "TestPicture.h"

#include <cstring>

// FFmpeg's headers are plain C; without this block the C++ names would not match the library's at
// link time.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace devsim {
// Overwrites rate, codec and file of the spec without a condition and leaves its other fields
// alone.
void SetCameraSource(const SimStreamSize& stream, KxDevsim::LoopSpec& spec)
{
    spec.kbps = static_cast<uint32_t>(stream.kbps);
    spec.codec = stream.h265 ? KxStream::kVideoH265 : KxStream::kVideoH264;
    spec.file = stream.file;
}

bool EncodeTestJpeg(int width, int height, int quality, std::vector<uint8_t>* out, const PictureDraw& draw,
                    int sourceWidth, int sourceHeight)
{
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
    if (!codec)
    {
        return false;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    // The three allocations are checked together, as the free calls at the end accept null
    // pointers.
    bool ok = ctx && frame && packet;
    if (ok)
    {
        ctx->width = width;
        ctx->height = height;
        ctx->pix_fmt = AV_PIX_FMT_YUVJ420P;
        ctx->time_base = AVRational{1, 25};
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        // Quality 0, 1 and 2 give quantisers 2, 6 and 10, where lower is finer. FF_QP2LAMBDA
        // converts to the encoder's scale, and the QSCALE flag above makes it use the value.
        ctx->global_quality = FF_QP2LAMBDA * (2 + 4 * quality);
        ok = avcodec_open2(ctx, codec, nullptr) == 0;
    }
    if (ok)
    {
        frame->format = ctx->pix_fmt;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) == 0;
    }
    if (ok && draw)
    {
        // The stream's picture at its own size, scaled to the capture's (and from video range to the
        // full range of a JPEG).
        AVFrame* source = av_frame_alloc();
        ok = source != nullptr;
        if (ok)
        {
            source->format = AV_PIX_FMT_YUV420P;
            source->width = sourceWidth;
            source->height = sourceHeight;
            ok = av_frame_get_buffer(source, 0) == 0;
        }
        SwsContext* scaler = ok ? sws_getContext(sourceWidth, sourceHeight, AV_PIX_FMT_YUV420P, width, height,
                                                 AV_PIX_FMT_YUVJ420P, SWS_BILINEAR, nullptr, nullptr, nullptr)
                                : nullptr;
        // Also false when the source frame failed, since no scaler was made then. Freeing a null
        // scaler or frame below does nothing.
        ok = scaler != nullptr;
        if (ok)
        {
            draw(KxDevsim::YuvPlanes{source->data[0], source->data[1], source->data[2], source->linesize[0],
                                     source->linesize[1], source->linesize[2], sourceWidth, sourceHeight});
            // sws_scale returns the number of output rows, so anything but the full height is a
            // failure.
            ok = sws_scale(scaler, source->data, source->linesize, 0, sourceHeight, frame->data, frame->linesize) ==
                 height;
        }
        sws_freeContext(scaler);
        av_frame_free(&source);
    }
    else if (ok)
    {
        // Vertical colour bars over a luminance ramp.
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
            {
                // Luminance runs from 16 at the top to just under 235 at the bottom. Rows are
                // stepped by linesize, which may be larger than the width because of padding.
                frame->data[0][y * frame->linesize[0] + x] = static_cast<uint8_t>(16 + (219 * y) / height);
            }
        }
        for (int y = 0; y < height / 2; ++y)
        {
            for (int x = 0; x < width / 2; ++x)
            {
                // Gives bars 0 to 7 across the half-width chroma plane, so U runs from 64 to 204
                // and V from 200 down to 60.
                int bar = (x * 8) / (width / 2);
                frame->data[1][y * frame->linesize[1] + x] = static_cast<uint8_t>(64 + bar * 20);
                frame->data[2][y * frame->linesize[2] + x] = static_cast<uint8_t>(200 - bar * 20);
            }
        }
    }
    if (ok)
    {
        frame->quality = ctx->global_quality;
        frame->pts = 0;
        // The null frame tells the encoder that no more pictures come, so it hands out the packet
        // of this single one.
        ok = avcodec_send_frame(ctx, frame) == 0 && avcodec_send_frame(ctx, nullptr) == 0 &&
             avcodec_receive_packet(ctx, packet) == 0;
    }
    if (ok)
    {
        // The caller's vector is changed only on success.
        out->assign(packet->data, packet->data + packet->size);
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    return ok;
}
}  // namespace devsim
