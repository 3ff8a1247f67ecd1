// The decoding thread of a playing port: takes units from its source, decodes them with
// libavcodec (one thread per port), paces recorded media by their time stamps and delivers each
// picture to the feed of its sink and to the display callback.

#include <algorithm>
#include <cstring>
#include <functional>

#include "PlayKitInternal.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/cpu.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace PlayKit {
namespace {
constexpr size_t kFactRing = 64;
constexpr std::chrono::milliseconds kInputWait(100);
// How long a live stream's input may pause before the pictures the decoder holds back to reorder
// them are drained: first half a frame interval past the next picture's due time (within
// kLeastHoldGap and kFirstHoldGap), doubled each time the stream goes on after a drain without a
// key frame (its input comes in batches or stalls), up to kMostHoldGap, so that a jerky stream is
// not drained again and again.
constexpr std::chrono::milliseconds kLeastHoldGap(20);
constexpr std::chrono::milliseconds kFirstHoldGap(100);
constexpr std::chrono::milliseconds kMostHoldGap(1600);

std::chrono::milliseconds FirstHoldGap(const KxStream::StreamInfo& info)
{
    const int64_t periodMs =
        info.frameRateNum ? 1000 * int64_t(info.frameRateDen ? info.frameRateDen : 1) / info.frameRateNum : 40;
    return std::chrono::milliseconds(
        std::clamp<int64_t>(periodMs * 3 / 2, kLeastHoldGap.count(), kFirstHoldGap.count()));
}
// The most packets (and bytes) kept from a key frame on to give a drained decoder its references
// again; a longer group of pictures waits for its next key frame after a drain.
constexpr size_t kMostKeptPackets = 300;
constexpr size_t kMostKeptBytes = 8 * 1024 * 1024;

// A decoded frame shared with sinks; holds a reference on the decoder's buffers, and on the RGB
// image made from it for a raster sink.
class CAvPicture : public CPicture
{
public:
    CAvPicture(AVFrame* frame, const PLAYKIT_RECT& region, int64_t stamp, uint32_t packed, uint64_t sequence,
               Clock::time_point arrival)
        : m_frame(frame)
    {
        m_width = frame->width;
        m_height = frame->height;
        for (int i = 0; i < 3; ++i)
        {
            m_planes[i] = frame->data[i];
            m_strides[i] = frame->linesize[i];
        }
        m_region = region;
        m_timeStamp = stamp;
        m_packedTime = packed;
        m_sequence = sequence;
        m_arrival = arrival;
    }
    ~CAvPicture() override { av_frame_free(&m_frame); }
    // Before the picture is shared.
    void SetRgb(RgbImagePtr image) { m_rgb = std::move(image); }

private:
    AVFrame* m_frame;
};

// An RGB image in a buffer of the raster pool; the buffer goes back to the pool with the image.
class CAvRgbImage : public CRgbImage
{
public:
    CAvRgbImage(AVBufferRef* buffer, int width, int height, int stride) : m_buffer(buffer)
    {
        m_data = buffer->data;
        m_width = width;
        m_height = height;
        m_stride = stride;
    }
    ~CAvRgbImage() override { av_buffer_unref(&m_buffer); }

private:
    AVBufferRef* m_buffer;
};

// RGB pictures for a raster sink, made on the decoding thread from buffers of a pool that the
// sink's thread gives back to when it lets a picture go. Decoding thread only.
struct RasterOut
{
    ~RasterOut() { av_buffer_pool_uninit(&pool); }  // buffers still held are freed on release

    // The picture scaled to width x height in a buffer the sink lends, else in one of the pool;
    // null when it cannot be made.
    RgbImagePtr Make(const CPicture& picture, int width, int height, IRgbBuffers* lent)
    {
        return Start(picture, width, height, lent) ? Finish() : nullptr;
    }

    // Begins that image (CScaler::Begin), dropping one under way; false when it cannot be made.
    bool Start(const CPicture& picture, int width, int height, IRgbBuffers* lent)
    {
        underWay.reset();
        if (lent != nullptr)
        {
            uint8_t* bits = nullptr;
            RgbImagePtr image = lent->Take(width, height, bits);
            if (image && bits != nullptr && image->Width() == width && image->Height() == height &&
                scaler.Begin(picture, width, height, bits, image->Stride()))
            {
                underWay = std::move(image);
                return true;
            }
        }
        const int stride = (width * 4 + 63) & ~63;
        const size_t size = size_t(stride) * size_t(height);
        if (size != poolSize)
        {
            av_buffer_pool_uninit(&pool);
            pool = av_buffer_pool_init(size, nullptr);
            poolSize = pool ? size : 0;
        }
        AVBufferRef* buffer = pool ? av_buffer_pool_get(pool) : nullptr;
        if (!buffer || !scaler.Begin(picture, width, height, buffer->data, stride))
        {
            av_buffer_unref(&buffer);
            return false;
        }
        underWay = std::make_shared<CAvRgbImage>(buffer, width, height, stride);
        return true;
    }

    // The image under way, with the rows of the picture's first finalRows done.
    void Advance(int finalRows)
    {
        if (underWay)
        {
            scaler.Advance(finalRows);
        }
    }

    // The image under way, whole; null when none is.
    RgbImagePtr Finish()
    {
        RgbImagePtr image = std::move(underWay);
        underWay.reset();
        return image && scaler.Finish() ? image : nullptr;
    }

    void Drop() { underWay.reset(); }

    CScaler scaler;
    RgbImagePtr underWay;  // the image being made (written until Finish, shared only after)
    AVBufferPool* pool = nullptr;
    size_t poolSize = 0;
};

AVCodecID CodecOf(uint16_t videoCodec)
{
    switch (videoCodec)
    {
        case KxStream::kVideoH264:
            return AV_CODEC_ID_H264;
        case KxStream::kVideoMpeg4:
            return AV_CODEC_ID_MPEG4;
        case KxStream::kVideoH265:
            return AV_CODEC_ID_HEVC;
        case KxStream::kVideoMjpeg:
            return AV_CODEC_ID_MJPEG;
        default:
            return AV_CODEC_ID_NONE;
    }
}

bool Is420(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
}

// Whether the frame's planes lie as the display callback hands them out (PLAYKIT_T_I420).
bool IsPackedI420(const AVFrame* f)
{
    const int cw = (f->width + 1) / 2;
    const int ch = (f->height + 1) / 2;
    return Is420(f->format) && f->linesize[0] == f->width && f->linesize[1] == cw && f->linesize[2] == cw &&
           f->data[1] == f->data[0] + size_t(f->width) * f->height && f->data[2] == f->data[1] + size_t(cw) * ch;
}

// Buffers of 4:2:0 pictures laid out as PLAYKIT_T_I420 (planes back to back, rows packed), so that
// the display callback gets the decoded picture itself. Given where every store of the decoder
// stays aligned in such rows (H.264: widths of whole macroblocks, 16; H.265: 32). A picture decoded
// with more rows than it shows (1080p H.264 is decoded as 1088 rows) has its luma as decoded, then
// room for the shown chroma right behind the shown rows, and the decoder's chroma behind that: for
// the callback the chroma is copied into the room (see HoldsCropped), the luma is lent. The tail
// covers the decoder's reads past the last rows. Decoding thread only.
struct PackedPool
{
    ~PackedPool() { av_buffer_pool_uninit(&pool); }  // buffers still held are freed on release

    // Whether the frame lies in a buffer of the cropped layout above.
    bool HoldsCropped(const AVFrame* f) const
    {
        return decodedRows > shownRows && f->buf[0] && f->buf[0]->size == size && f->data[0] == f->buf[0]->data &&
               f->width == width && f->height == shownRows && f->linesize[0] == width &&
               f->data[1] == f->data[0] + chromaStart && f->linesize[1] == width / 2;
    }

    AVBufferPool* pool = nullptr;
    size_t size = 0;
    int widthAlign = 16;
    // The layout of the buffers handed out.
    int width = 0;
    int decodedRows = 0;
    int shownRows = 0;
    size_t chromaStart = 0;
};

// What the decoder's callbacks reach through its context's opaque pointer.
struct DecoderHooks
{
    PackedPool packed;
    // Rows [y, y + height) of the picture in the frame's buffers are final (its deblocking done).
    std::function<void(const AVCodecContext*, const AVFrame*, int, int)> rowsFinal;
};

// libavcodec's picture_structure of a picture decoded whole, not as two fields.
constexpr int kWholeFrame = 3;

void DrawRows(AVCodecContext* ctx, const AVFrame* src, int[AV_NUM_DATA_POINTERS], int y, int type, int height)
{
    auto* hooks = static_cast<DecoderHooks*>(ctx->opaque);
    if (hooks && hooks->rowsFinal && type == kWholeFrame)
    {
        hooks->rowsFinal(ctx, src, y, height);
    }
}

// The planes of a picture the decoder is still making, as the scaler reads them.
class CDecodingPicture : public CPicture
{
public:
    CDecodingPicture(const AVFrame* frame, int width, int height, const PLAYKIT_RECT& region)
    {
        m_width = width;
        m_height = height;
        for (int i = 0; i < 3; ++i)
        {
            m_planes[i] = frame->data[i];
            m_strides[i] = frame->linesize[i];
        }
        m_region = region;
    }
};

int GetPackedBuffer(AVCodecContext* ctx, AVFrame* frame, int flags)
{
    auto* hooks = static_cast<DecoderHooks*>(ctx->opaque);
    PackedPool* packed = hooks ? &hooks->packed : nullptr;
    const size_t align = av_cpu_max_align();
    const int w = frame->width;
    const int decoded = frame->height;
    const int shown = ctx->height;
    const size_t luma = size_t(w) * size_t(decoded);
    const size_t chroma = luma / 4;
    if (!packed || !Is420(frame->format) || w <= 0 || w != ctx->width || w % packed->widthAlign != 0 || shown <= 0 ||
        shown > decoded || decoded % 2 != 0 || shown % 2 != 0 || luma % 64 != 0 || chroma % 64 != 0)
    {
        return avcodec_default_get_buffer2(ctx, frame, flags);
    }
    const size_t shownEnd = size_t(w) * size_t(shown) * 3 / 2;  // the shown picture packed
    const size_t chromaStart = decoded == shown ? luma : (std::max(luma, shownEnd) + 63) & ~size_t(63);
    const size_t size = chromaStart + 2 * chroma + 4 * size_t(w) + 4 * align;
    if (packed->size != size || packed->width != w || packed->decodedRows != decoded || packed->shownRows != shown)
    {
        av_buffer_pool_uninit(&packed->pool);
        packed->pool = av_buffer_pool_init(size, nullptr);
        packed->size = packed->pool ? size : 0;
        packed->width = w;
        packed->decodedRows = decoded;
        packed->shownRows = shown;
        packed->chromaStart = chromaStart;
    }
    AVBufferRef* buf = packed->pool ? av_buffer_pool_get(packed->pool) : nullptr;
    if (!buf)
    {
        return AVERROR(ENOMEM);
    }
    frame->buf[0] = buf;
    frame->data[0] = buf->data;
    frame->data[1] = buf->data + chromaStart;
    frame->data[2] = buf->data + chromaStart + chroma;
    frame->linesize[0] = w;
    frame->linesize[1] = w / 2;
    frame->linesize[2] = w / 2;
    frame->extended_data = frame->data;
    return 0;
}

// Packet data in reference-counted buffers of a pool, so that the decoder takes each packet by
// reference instead of copying it once more. The buffers grow to the largest packet met.
// Decoding thread only.
struct PacketPool
{
    ~PacketPool() { av_buffer_pool_uninit(&pool); }  // buffers still held are freed on release

    // A buffer for size bytes and the decoder's padding after them; null when none can be had.
    AVBufferRef* Get(size_t size)
    {
        const size_t need = size + AV_INPUT_BUFFER_PADDING_SIZE;
        if (need > bufferSize)
        {
            av_buffer_pool_uninit(&pool);
            bufferSize = (need + 65535) & ~size_t(65535);
            pool = av_buffer_pool_init(bufferSize, nullptr);
        }
        return pool ? av_buffer_pool_get(pool) : nullptr;
    }

    AVBufferPool* pool = nullptr;
    size_t bufferSize = 0;
};
}  // namespace

struct CSession::Decoder
{
    struct Facts
    {
        int64_t stamp = 0;
        uint32_t packed = PLAYKIT_NO_TIME;
        Clock::time_point arrival;
    };

    ~Decoder()
    {
        avcodec_free_context(&ctx);
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(convert);
    }

    // A picture converted for a raster sink while the decoder hands out its final rows (H.264),
    // each band while it is still in this core's cache; finished when the picture comes out.
    struct Rows
    {
        const uint8_t* planes[3] = {nullptr, nullptr, nullptr};  // the picture's, none at first
        int strides[3] = {0, 0, 0};
        int width = 0;
        int height = 0;
        int finalRows = 0;  // final from the top on without a gap
        bool converting = false;
        // What it is made for.
        FeedPtr feed;
        std::shared_ptr<IRgbBuffers> lent;
        PLAYKIT_RECT region = {0, 0, 0, 0};
        int rgbW = 0;
        int rgbH = 0;

        bool Of(const AVFrame* f) const
        {
            return f->data[0] == planes[0] && f->data[1] == planes[1] && f->data[2] == planes[2] &&
                   f->linesize[0] == strides[0] && f->linesize[1] == strides[1] && f->linesize[2] == strides[2];
        }
    };

    DecoderHooks hooks;  // released after ctx, whose buffers it hands out
    PacketPool packets;
    RasterOut raster;
    Rows rows;

    AVCodecContext* ctx = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* convert = nullptr;  // pictures not in 4:2:0 planar
    Facts facts[kFactRing];
    uint64_t nextPts = 0;
    bool waitKey = true;

    // A live stream whose decoder holds pictures back to reorder them (B frames): the packets
    // given since its last key frame, in gop[0, kept), each with its decoder time and padding.
    struct Kept
    {
        std::vector<uint8_t> data;
        int size = 0;
        uint64_t pts = 0;
    };
    std::vector<Kept> gop;
    size_t kept = 0;
    size_t keptBytes = 0;
    bool keptWhole = false;  // gop[0, kept) runs from a key frame on without a gap
    uint64_t inFlight = 0;   // packets given since the decoder last handed out all it had
    bool replayPending = false;
    // The pictures drained at the last pause (their decoder times). After a replay the decoder
    // holds them again: until they all came out again, what comes out was shown or would be shown
    // out of order after them.
    std::vector<uint64_t> drained;
    bool repeating = false;
    size_t repeatLeft = 0;  // the most pictures passed over meanwhile
    std::chrono::milliseconds holdGap = kFirstHoldGap;
};

CSession::CSession(int port, std::unique_ptr<CSource> source, const KxStream::StreamInfo& info, bool haveInfo,
                   uint32_t mode, std::shared_ptr<PortCallbacks> callbacks)
    : m_port(port),
      m_source(std::move(source)),
      m_mode(mode),
      m_callbacks(std::move(callbacks)),
      m_info(info),
      m_haveHeader(haveInfo)
{
    m_headerUnit.kind = MediaUnit::kHeader;
    m_headerUnit.info = info;
    m_width = info.width;
    m_height = info.height;
}

CSession::~CSession()
{
    if (m_thread.joinable())
    {
        m_thread.detach();  // only reached by the thread's own last reference
    }
}

bool CSession::Start()
{
    if (m_running)
    {
        return true;
    }
    {
        std::lock_guard<std::mutex> lock(m_exitMutex);
        if (m_threadAlive)
        {
            return false;  // an earlier thread stalled and has not ended yet
        }
        m_threadAlive = true;
    }
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        m_stop = false;
        m_reanchor = true;
        if (m_stopped && IsFile())
        {
            // Played again after a stop: from the start.
            m_seekPending = true;
            m_seekPosition = 0;
        }
    }
    m_gate.Open();
    if (m_thread.joinable())
    {
        m_thread.detach();
    }
    try
    {
        std::shared_ptr<CSession> self = shared_from_this();
        m_thread = std::thread([self] {
            self->Run();
            std::lock_guard<std::mutex> lock(self->m_exitMutex);
            self->m_threadAlive = false;
            self->m_exitCv.notify_all();
        });
    }
    catch (const std::exception&)
    {
        std::lock_guard<std::mutex> lock(m_exitMutex);
        m_threadAlive = false;
        return false;
    }
    m_running = true;
    return true;
}

void CSession::Stop()
{
    if (!m_running)
    {
        return;
    }
    m_running = false;
    m_stopped = true;
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        m_stop = true;
    }
    m_ctlCv.notify_all();
    m_source->Wake();
    // From here no callback starts; one running on the decoding thread is waited for.
    m_gate.Close();
    if (std::this_thread::get_id() == m_thread.get_id())
    {
        m_thread.detach();  // stopped from its own callback: it ends after the callback returns
        return;
    }
    std::unique_lock<std::mutex> lock(m_exitMutex);
    const bool ended =
        m_exitCv.wait_for(lock, std::chrono::milliseconds(PLAYKIT_STOP_DEADLINE_MS), [this] { return !m_threadAlive; });
    lock.unlock();
    if (ended)
    {
        m_thread.join();
    }
    else
    {
        m_thread.detach();  // it holds its own reference and ends by itself
    }
}

void CSession::SetFeed(FeedPtr feed)
{
    FeedPtr old;
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        old.swap(m_feed);
        m_feed = std::move(feed);
    }
    if (old)
    {
        old->Deactivate();
    }
}

FeedPtr CSession::Feed()
{
    std::lock_guard<std::mutex> lock(m_ctlMutex);
    return m_feed;
}

void CSession::SetPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        m_paused = paused;
        m_reanchor = true;
    }
    m_ctlCv.notify_all();
    if (paused)
    {
        m_source->Wake();  // a wait for input begun before the pause takes nothing more
    }
}

void CSession::StepOne()
{
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        m_paused = false;
        m_oneByOne = true;
        m_stepTokens = std::min(m_stepTokens + 1, 1000);
    }
    m_ctlCv.notify_all();
}

void CSession::Resume()
{
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        m_paused = false;
        m_oneByOne = false;
        m_stepTokens = 0;
        m_reanchor = true;
    }
    m_ctlCv.notify_all();
}

bool CSession::ChangeSpeed(int delta)
{
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        const int next = m_speed + delta;
        if (next > PLAYKIT_MAX_SPEED_STEP || next < -PLAYKIT_MAX_SPEED_STEP)
        {
            return false;
        }
        m_speed = next;
        m_reanchor = true;
    }
    m_ctlCv.notify_all();
    return true;
}

int CSession::Speed()
{
    std::lock_guard<std::mutex> lock(m_ctlMutex);
    return m_speed;
}

bool CSession::Seek(double position)
{
    if (!IsFile())
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        m_seekPending = true;
        m_seekPosition = std::clamp(position, 0.0, 1.0);
    }
    m_ctlCv.notify_all();
    return true;
}

void CSession::SetPaceShare(std::shared_ptr<CPaceShare> share)
{
    std::lock_guard<std::mutex> lock(m_ctlMutex);
    m_pace = std::move(share);
}

void CSession::SetRegion(const PLAYKIT_RECT* rect)
{
    std::lock_guard<std::mutex> lock(m_ctlMutex);
    m_haveRegion = rect != nullptr;
    if (rect)
    {
        m_region = *rect;
    }
}

void CSession::PictureSize(int32_t& width, int32_t& height) const
{
    width = m_width;
    height = m_height;
}

void CSession::Drawn(CVideoFeed* feed, void* context)
{
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        if (m_feed.get() != feed)
        {
            return;
        }
    }
    PLAYKIT_DRAW_CB draw;
    intptr_t user;
    {
        std::lock_guard<std::mutex> lock(m_callbacks->mutex);
        draw = m_callbacks->draw;
        user = m_callbacks->drawUser;
    }
    if (draw)
    {
        m_gate.Run([&] { draw(m_port, context, user); });
    }
}

bool CSession::OpenDecoder(const MediaUnit& header)
{
    m_dec.reset();
    auto dec = std::make_unique<Decoder>();
    const AVCodecID id = header.codecpar ? header.codecpar->codec_id : CodecOf(header.info.videoCodec);
    const AVCodec* codec = avcodec_find_decoder(id);
    if (!codec)
    {
        return false;
    }
    dec->ctx = avcodec_alloc_context3(codec);
    dec->packet = av_packet_alloc();
    dec->frame = av_frame_alloc();
    if (!dec->ctx || !dec->packet || !dec->frame)
    {
        return false;
    }
    if (header.codecpar && avcodec_parameters_to_context(dec->ctx, header.codecpar) < 0)
    {
        return false;
    }
    dec->ctx->thread_count = 1;
    dec->ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
    dec->ctx->pkt_timebase = AVRational{1, 1000};
    if ((id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC) && (codec->capabilities & AV_CODEC_CAP_DR1))
    {
        dec->hooks.packed.widthAlign = id == AV_CODEC_ID_H264 ? 16 : 32;
        dec->ctx->get_buffer2 = GetPackedBuffer;
        dec->ctx->thread_type = 0;  // one thread as above; no frame threads call get_buffer2
    }
    dec->ctx->opaque = &dec->hooks;
    if (id == AV_CODEC_ID_H264)
    {
        // With one thread and low delay, H.264 hands out the current picture's rows once they are
        // deblocked.
        dec->hooks.rowsFinal = [this](const AVCodecContext* ctx, const AVFrame* src, int y, int height) {
            RowsFinal(ctx, src, y, height);
        };
        dec->ctx->draw_horiz_band = DrawRows;
    }
    if (avcodec_open2(dec->ctx, codec, nullptr) < 0)
    {
        return false;
    }
    dec->holdGap = FirstHoldGap(header.info);
    m_info = header.info;
    m_headerUnit = header;
    m_headerUnit.data = nullptr;
    m_headerUnit.size = 0;
    m_haveHeader = true;
    if (header.info.width && header.info.height)
    {
        m_width = header.info.width;
        m_height = header.info.height;
    }
    m_dec = std::move(dec);
    return true;
}

bool CSession::WaitUntilDue(int64_t stamp, bool& live)
{
    live = false;
    std::unique_lock<std::mutex> lock(m_ctlMutex);
    for (;;)
    {
        if (m_stop || m_seekPending)
        {
            return false;
        }
        if (m_paused)
        {
            m_ctlCv.wait(lock);
            m_reanchor = true;
            continue;
        }
        const bool paced = PacedLocked();
        if (!paced || m_oneByOne)
        {
            m_reanchor = true;
            live = !paced && !m_oneByOne;
            return true;
        }
        const auto now = Clock::now();
        const double factor = m_speed >= 0 ? double(1 << m_speed) : 1.0 / double(1 << -m_speed);
        if (m_reanchor || KxStream::IsClockBreak(m_beginStamp, stamp))
        {
            // Due now on a start of its own; in a pace group possibly a little before or after.
            const CPaceShare::Start start = m_pace ? m_pace->Begin(now, stamp, factor) : CPaceShare::Start{now, stamp};
            m_anchorWall = start.wall;
            m_anchorStamp = start.stamp;
            m_beginStamp = stamp;
            m_reanchor = false;
        }
        const auto due =
            m_anchorWall + std::chrono::microseconds(int64_t(double(stamp - m_anchorStamp) * 1000.0 / factor));
        if (now >= due)
        {
            if (now - due > std::chrono::seconds(1))
            {
                m_reanchor = true;  // far behind: start the clock again here
            }
            return true;
        }
        m_ctlCv.wait_until(lock, due);
    }
}

void CSession::Present(AVFrame* frame, Clock::time_point arrival, uint32_t packed)
{
    const int64_t stamp = frame->pts != AV_NOPTS_VALUE ? m_dec->facts[size_t(frame->pts) % kFactRing].stamp : 0;
    if (stamp < m_skipBefore)
    {
        return;  // decoded up to the position sought
    }
    m_skipBefore = INT64_MIN;
    bool live = false;
    if (!WaitUntilDue(stamp, live))
    {
        return;
    }
    // A picture can be shown only after those before it: where the stream reorders its pictures,
    // its data has come once theirs has.
    arrival = std::max(arrival, m_shownArrival);
    const std::chrono::milliseconds hold = live ? LiveHold(stamp, arrival) : std::chrono::milliseconds(0);
    AVFrame* shown = TakePlanar(frame);
    if (!shown)
    {
        return;
    }
    PLAYKIT_RECT region = {0, 0, shown->width, shown->height};
    const FeedPtr feed = TakeShowing(shown, region);
    NoteShown(shown, stamp, packed);
    m_shownArrival = arrival;

    PLAYKIT_DISPLAY_CB display;
    PLAYKIT_DRAW_CB draw;
    intptr_t drawUser;
    {
        std::lock_guard<std::mutex> lock(m_callbacks->mutex);
        display = m_callbacks->display;
        draw = m_callbacks->draw;
        drawUser = m_callbacks->drawUser;
    }
    // A raster sink's picture first, while the decoded picture is still in this core's cache.
    std::shared_ptr<CAvPicture> picture;
    int rgbW = 0;
    int rgbH = 0;
    if (feed && feed->RgbSize(rgbW, rgbH))
    {
        picture = std::make_shared<CAvPicture>(shown, region, stamp, packed, ++m_sequence, arrival);
        const std::shared_ptr<IRgbBuffers> lent = feed->RgbBuffers();
        RgbImagePtr rgb = RowsMadeFor(shown, feed, lent, region, rgbW, rgbH) ? m_dec->raster.Finish() : nullptr;
        picture->SetRgb(rgb ? std::move(rgb) : m_dec->raster.Make(*picture, rgbW, rgbH, lent.get()));
    }
    EndRows();
    if (display)
    {
        ShowToDisplay(display, shown, stamp);
    }
    const bool fisheye = FecActive(m_port);
    if (!picture && (feed || fisheye))
    {
        picture = std::make_shared<CAvPicture>(shown, region, stamp, packed, ++m_sequence, arrival);
    }
    if (picture)
    {
        if (fisheye)
        {
            FecDeliver(m_port, picture);
        }
        if (feed)
        {
            feed->Publish(std::move(picture), hold);
        }
    }
    else
    {
        av_frame_free(&shown);
    }
    if (!feed && draw)
    {
        m_gate.Run([&] { draw(m_port, nullptr, drawUser); });
    }
}

AVFrame* CSession::TakePlanar(AVFrame* frame)
{
    AVFrame* shown = av_frame_alloc();
    if (!shown)
    {
        return nullptr;
    }
    if (Is420(frame->format))
    {
        av_frame_move_ref(shown, frame);  // the decoder's reference taken over: no new buffer references
        return shown;
    }
    shown->format = AV_PIX_FMT_YUV420P;
    shown->width = frame->width;
    shown->height = frame->height;
    m_dec->convert =
        sws_getCachedContext(m_dec->convert, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                             frame->height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!m_dec->convert || av_frame_get_buffer(shown, 0) < 0)
    {
        av_frame_free(&shown);
        return nullptr;
    }
    sws_scale(m_dec->convert, frame->data, frame->linesize, 0, frame->height, shown->data, shown->linesize);
    return shown;
}

FeedPtr CSession::TakeShowing(const AVFrame* shown, PLAYKIT_RECT& region)
{
    std::lock_guard<std::mutex> lock(m_ctlMutex);
    region = RegionLocked(shown->width, shown->height);
    if (m_oneByOne && m_stepTokens > 0)
    {
        --m_stepTokens;
    }
    return m_feed;
}

PLAYKIT_RECT CSession::RegionLocked(int width, int height) const
{
    PLAYKIT_RECT region = {0, 0, width, height};
    if (m_haveRegion)
    {
        region.left = std::clamp(m_region.left, 0, width - 1);
        region.top = std::clamp(m_region.top, 0, height - 1);
        region.right = std::clamp(m_region.right, region.left + 1, width);
        region.bottom = std::clamp(m_region.bottom, region.top + 1, height);
    }
    return region;
}

bool CSession::PacedLocked() const
{
    return IsFile() || m_mode == PLAYKIT_STREAM_FILE || m_speed < 0;
}

void CSession::RowsFinal(const AVCodecContext* ctx, const AVFrame* src, int y, int height)
{
    Decoder::Rows& rows = m_dec->rows;
    if (!rows.Of(src))
    {
        EndRows();
        for (int i = 0; i < 3; ++i)
        {
            rows.planes[i] = src->data[i];
            rows.strides[i] = src->linesize[i];
        }
        rows.converting = StartRows(ctx, src);
    }
    if (rows.converting && y <= rows.finalRows && y + height > rows.finalRows)
    {
        rows.finalRows = y + height;
        m_dec->raster.Advance(rows.finalRows);
    }
}

bool CSession::StartRows(const AVCodecContext* ctx, const AVFrame* src)
{
    Decoder::Rows& rows = m_dec->rows;
    rows.width = ctx->width;
    rows.height = ctx->height;
    // A stream that reorders its pictures (B frames) has the decoder hold each picture back until
    // a later one is decoded, so the picture whose rows come now is never the next one out: its
    // rows converted now would be dropped and the picture converted again when it comes out.
    if (!Is420(src->format) || rows.width <= 0 || rows.height <= 0 || src->linesize[0] < rows.width ||
        m_skipBefore != INT64_MIN || ctx->has_b_frames > 0)
    {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        if (PacedLocked() || m_oneByOne || m_paused || m_seekPending || m_stop)
        {
            return false;  // shown when due, or not at all: made then
        }
        rows.feed = m_feed;
        rows.region = RegionLocked(rows.width, rows.height);
    }
    if (!rows.feed || !rows.feed->RgbSize(rows.rgbW, rows.rgbH))
    {
        return false;
    }
    rows.lent = rows.feed->RgbBuffers();
    return m_dec->raster.Start(CDecodingPicture(src, rows.width, rows.height, rows.region), rows.rgbW, rows.rgbH,
                               rows.lent.get());
}

bool CSession::RowsMadeFor(const AVFrame* shown, const FeedPtr& feed, const std::shared_ptr<IRgbBuffers>& lent,
                           const PLAYKIT_RECT& region, int rgbW, int rgbH) const
{
    const Decoder::Rows& rows = m_dec->rows;
    // A picture whose damage the decoder concealed at its end may have had rows changed after
    // they were handed out: made again from the planes as they are.
    return rows.converting && rows.Of(shown) && shown->width == rows.width && shown->height == rows.height &&
           shown->decode_error_flags == 0 && (shown->flags & AV_FRAME_FLAG_CORRUPT) == 0 && feed == rows.feed &&
           lent == rows.lent && rgbW == rows.rgbW && rgbH == rows.rgbH && region.left == rows.region.left &&
           region.top == rows.region.top && region.right == rows.region.right && region.bottom == rows.region.bottom;
}

void CSession::EndRows()
{
    Decoder::Rows& rows = m_dec->rows;
    if (rows.converting)
    {
        m_dec->raster.Drop();
    }
    rows = Decoder::Rows();
}

std::chrono::milliseconds CSession::LiveHoldFor(int64_t stampGap, Clock::duration arrivalGap)
{
    const auto half = std::chrono::milliseconds(std::clamp<int64_t>(stampGap / 2, 0, kMaxLiveHoldMs));
    return arrivalGap >= half ? half : std::chrono::milliseconds(0);
}

std::chrono::milliseconds CSession::LiveHold(int64_t stamp, Clock::time_point arrival) const
{
    return m_haveShown ? LiveHoldFor(stamp - m_shownStamp, arrival - m_shownArrival) : std::chrono::milliseconds(0);
}

void CSession::NoteShown(const AVFrame* shown, int64_t stamp, uint32_t packed)
{
    m_width = shown->width;
    m_height = shown->height;
    m_shownPacked = packed;
    m_shownStamp = stamp;
    if (!m_haveShown)
    {
        m_firstStamp = stamp;
        m_haveShown = true;
    }
}

void CSession::ShowToDisplay(PLAYKIT_DISPLAY_CB display, AVFrame* shown, int64_t stamp)
{
    const int w = shown->width;
    const int h = shown->height;
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    const size_t size = size_t(w) * h + 2 * size_t(cw) * ch;
    uint8_t* buffer = shown->data[0];
    const size_t shownLuma = size_t(w) * size_t(h);
    size_t hidden = 0;
    if (IsPackedI420(shown))
    {
    }
    else if (m_dec->hooks.packed.HoldsCropped(shown))
    {
        // The shown chroma into the room behind the shown rows, over the rows decoded past them;
        // those are put back once the callback returned, the next pictures refer to them.
        hidden = size_t(w) * size_t(m_dec->hooks.packed.decodedRows - h);
        m_hiddenRows.assign(buffer + shownLuma, buffer + shownLuma + hidden);
        std::memcpy(buffer + shownLuma, shown->data[1], size_t(cw) * ch);
        std::memcpy(buffer + shownLuma + size_t(cw) * ch, shown->data[2], size_t(cw) * ch);
    }
    else
    {
        m_packed.resize(size);
        uint8_t* out = m_packed.data();
        for (int y = 0; y < h; ++y, out += w)
        {
            std::memcpy(out, shown->data[0] + size_t(y) * shown->linesize[0], size_t(w));
        }
        for (int p = 1; p < 3; ++p)
        {
            for (int y = 0; y < ch; ++y, out += cw)
            {
                std::memcpy(out, shown->data[p] + size_t(y) * shown->linesize[p], size_t(cw));
            }
        }
        buffer = m_packed.data();
    }
    m_gate.Run([&] {
        display(m_port, reinterpret_cast<char*>(buffer), int32_t(size), w, h, int32_t(stamp), PLAYKIT_T_I420, 0);
    });
    if (hidden > 0)
    {
        std::memcpy(buffer + shownLuma, m_hiddenRows.data(), hidden);
    }
}

void CSession::NoteDecoding(bool decoded)
{
    if (decoded)
    {
        m_undecodedRun = 0;
        m_decodedAny = true;
        m_failureTold = false;
        return;
    }
    if (++m_undecodedRun >= PLAYKIT_UNDECODED_RUN)
    {
        TellDecodeFailure();
    }
}

void CSession::NoteEnd()
{
    // A file that reaches its end without a single picture (pictures that fail to decode, or none
    // that can be played at all) says so, or its window would stay black without a word.
    if (!m_decodedAny && (m_undecodedRun > 0 || IsFile()))
    {
        TellDecodeFailure();
    }
}

void CSession::TellDecodeFailure()
{
    if (m_failureTold)
    {
        return;
    }
    m_failureTold = true;
    PLAYKIT_DECODE_FAIL_CB tell;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_callbacks->mutex);
        tell = m_callbacks->decodeFail;
        user = m_callbacks->decodeFailUser;
    }
    if (tell)
    {
        m_gate.Run([&] { tell(m_port, user); });
    }
}

void CSession::Run()
{
    if (m_haveHeader)
    {
        const MediaUnit header = m_headerUnit;
        OpenDecoder(header);
    }
    MediaUnit unit;
    bool ended = false;
    for (;;)
    {
        const ControlStep step = FollowControls(ended);
        if (step == ControlStep::kStop)
        {
            break;
        }
        if (step == ControlStep::kAgain)
        {
            continue;
        }
        m_source->HoldGap(HoldsLivePictures() ? m_dec->holdGap : std::chrono::milliseconds(0));
        const CSource::Result result = m_source->Next(unit, kInputWait);
        if (result == CSource::kWait)
        {
            continue;
        }
        if (result == CSource::kGap)
        {
            DrainHeld();
            continue;
        }
        if (result == CSource::kEnd)
        {
            ShowRemaining();
            NoteEnd();
            ended = true;
            TellFileEnd();
            continue;
        }
        switch (unit.kind)
        {
            case MediaUnit::kHeader:
                OpenDecoder(unit);
                break;
            case MediaUnit::kAudio:
                PlaySound(unit);
                break;
            case MediaUnit::kVideo:
                DecodeVideo(unit);
                break;
        }
    }
    m_dec.reset();
}

CSession::ControlStep CSession::FollowControls(bool& ended)
{
    std::unique_lock<std::mutex> lock(m_ctlMutex);
    if (m_stop)
    {
        return ControlStep::kStop;
    }
    if (m_seekPending)
    {
        m_seekPending = false;
        int64_t target = 0;
        if (m_source->Seek(m_seekPosition, target))
        {
            m_skipBefore = target;
            ended = false;
            m_undecodedRun = 0;
            m_decodedAny = false;
            m_failureTold = false;
            if (m_dec)
            {
                avcodec_flush_buffers(m_dec->ctx);
                m_dec->waitKey = true;
            }
        }
        m_reanchor = true;
    }
    if (ended || m_paused || (m_oneByOne && m_stepTokens == 0))
    {
        m_ctlCv.wait(lock);
        return ControlStep::kAgain;
    }
    return ControlStep::kInput;
}

void CSession::ShowRemaining()
{
    if (!m_dec || avcodec_send_packet(m_dec->ctx, nullptr) != 0)
    {
        return;
    }
    while (avcodec_receive_frame(m_dec->ctx, m_dec->frame) == 0)
    {
        m_decodedAny = true;
        const auto& f = m_dec->facts[size_t(m_dec->frame->pts) % kFactRing];
        Present(m_dec->frame, f.arrival, f.packed);
        av_frame_unref(m_dec->frame);
    }
    avcodec_flush_buffers(m_dec->ctx);
    m_dec->waitKey = true;
}

bool CSession::HoldsLivePictures() const
{
    return m_dec && !IsFile() && m_mode == PLAYKIT_STREAM_REALTIME && !m_dec->waitKey && m_dec->ctx->has_b_frames > 0 &&
           m_dec->inFlight > 0;
}

void CSession::DrainHeld()
{
    if (!m_dec || avcodec_send_packet(m_dec->ctx, nullptr) != 0)
    {
        return;
    }
    // Everything held now is held again after the next replay, also what was shown before.
    std::vector<uint64_t> drained;
    while (avcodec_receive_frame(m_dec->ctx, m_dec->frame) == 0)
    {
        m_decodedAny = true;
        const auto& f = m_dec->facts[size_t(m_dec->frame->pts) % kFactRing];
        drained.push_back(uint64_t(m_dec->frame->pts));
        if (!PassOver(m_dec->frame))
        {
            Present(m_dec->frame, f.arrival, f.packed);
        }
        av_frame_unref(m_dec->frame);
    }
    m_dec->drained.swap(drained);
    m_dec->repeating = false;
    EndRows();
    // The decoder takes packets again only once flushed, which forgets its reference pictures too.
    avcodec_flush_buffers(m_dec->ctx);
    m_dec->inFlight = 0;
    m_dec->replayPending = m_dec->keptWhole && m_dec->kept > 0;
    m_dec->waitKey = !m_dec->replayPending;
}

bool CSession::PassOver(const AVFrame* frame)
{
    Decoder& dec = *m_dec;
    if (!dec.repeating)
    {
        return false;
    }
    // After a replay the pictures drained before come out again, between them any that came after
    // the pause but belong before them: shown, they would go back in time.
    dec.drained.erase(std::remove(dec.drained.begin(), dec.drained.end(), uint64_t(frame->pts)), dec.drained.end());
    dec.repeating = !dec.drained.empty() && --dec.repeatLeft > 0;
    return true;
}

void CSession::KeepPacket(const MediaUnit& unit, uint64_t pts)
{
    Decoder& dec = *m_dec;
    // A decoder that does not reorder holds no picture back: nothing is drained, nothing replayed.
    const bool reorders = dec.ctx->has_b_frames > 0;
    if (unit.key)
    {
        dec.kept = 0;
        dec.keptBytes = 0;
        dec.keptWhole = reorders;
        if (!reorders && !dec.gop.empty())
        {
            std::vector<Decoder::Kept>().swap(dec.gop);  // the stream stopped reordering
        }
    }
    if (!dec.keptWhole)
    {
        return;
    }
    if (!reorders || dec.kept >= kMostKeptPackets || dec.keptBytes + unit.size > kMostKeptBytes)
    {
        dec.keptWhole = false;  // no more reordering, or too long to keep
        return;
    }
    if (dec.gop.size() <= dec.kept)
    {
        dec.gop.resize(dec.kept + 1);
    }
    Decoder::Kept& k = dec.gop[dec.kept++];
    k.data.resize(size_t(unit.size) + AV_INPUT_BUFFER_PADDING_SIZE);
    std::memcpy(k.data.data(), unit.data, unit.size);
    std::memset(k.data.data() + unit.size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    k.size = int(unit.size);
    k.pts = pts;
    dec.keptBytes += unit.size;
    ++m_keptCopies;
}

void CSession::Replay()
{
    Decoder& dec = *m_dec;
    AVPacket* pkt = dec.packet;
    for (size_t i = 0; i < dec.kept; ++i)
    {
        av_packet_unref(pkt);
        pkt->data = dec.gop[i].data.data();
        pkt->size = dec.gop[i].size;
        pkt->pts = int64_t(dec.gop[i].pts);
        pkt->dts = AV_NOPTS_VALUE;
        pkt->flags = i == 0 ? AV_PKT_FLAG_KEY : 0;
        const int sent = avcodec_send_packet(dec.ctx, pkt);
        pkt->data = nullptr;
        pkt->size = 0;
        if (sent < 0)
        {
            continue;
        }
        ++dec.inFlight;
        // Shown before the drain: only the decoder's state is wanted back.
        while (avcodec_receive_frame(dec.ctx, dec.frame) == 0)
        {
            dec.inFlight = dec.inFlight > 0 ? dec.inFlight - 1 : 0;
            av_frame_unref(dec.frame);
        }
    }
    dec.repeating = !dec.drained.empty();
    dec.repeatLeft = kFactRing;
}

void CSession::TellFileEnd()
{
    {
        std::lock_guard<std::mutex> lock(m_ctlMutex);
        if (m_stop || m_seekPending)
        {
            return;
        }
    }
    PLAYKIT_FILE_END_CB end;
    void* user;
    {
        std::lock_guard<std::mutex> lock(m_callbacks->mutex);
        end = m_callbacks->fileEnd;
        user = m_callbacks->fileEndUser;
    }
    if (end)
    {
        m_gate.Run([&] { end(m_port, user); });
    }
}

void CSession::PlaySound(const MediaUnit& unit)
{
    if (SoundPort() == m_port && m_info.audioCodec != KxStream::kAudioNone && Speed() == 0)
    {
        m_pcm.resize(unit.size);
        DecodeG711(m_info.audioCodec == KxStream::kAudioG711A, unit.data, unit.size, m_pcm.data());
        SoundPcm(m_port, m_pcm.data(), m_pcm.size(), m_info.audioSampleRate ? m_info.audioSampleRate : 8000,
                 m_info.audioChannels ? m_info.audioChannels : 1);
    }
}

void CSession::DecodeVideo(const MediaUnit& unit)
{
    if (!m_dec)
    {
        return;
    }
    if (m_dec->waitKey)
    {
        if (!unit.key)
        {
            return;
        }
        m_dec->waitKey = false;
    }
    if (m_dec->replayPending)
    {
        // The input paused and the held pictures were drained; it goes on where it stopped, so the
        // decoder gets its references back from the packets kept, and pauses this long are waited
        // out longer from now on.
        m_dec->replayPending = false;
        if (!unit.key)
        {
            m_dec->holdGap = std::min(m_dec->holdGap * 2, kMostHoldGap);
            Replay();
        }
    }
    m_dec->ctx->skip_frame = m_throwB.load() > 0 ? AVDISCARD_BIDIR : AVDISCARD_DEFAULT;
    AVBufferRef* buf = m_dec->packets.Get(unit.size);
    if (!buf)
    {
        return;
    }
    std::memcpy(buf->data, unit.data, unit.size);
    std::memset(buf->data + unit.size, 0, AV_INPUT_BUFFER_PADDING_SIZE);
    AVPacket* pkt = m_dec->packet;
    pkt->buf = buf;
    pkt->data = buf->data;
    pkt->size = int(unit.size);
    const uint64_t pts = m_dec->nextPts++;
    pkt->pts = int64_t(pts);
    pkt->dts = AV_NOPTS_VALUE;
    pkt->flags = unit.key ? AV_PKT_FLAG_KEY : 0;
    Decoder::Facts& facts = m_dec->facts[pts % kFactRing];
    facts.stamp = std::clamp(unit.timeStamp, -KxStream::kMaxTimeStamp, KxStream::kMaxTimeStamp);
    facts.packed = unit.packedTime;
    facts.arrival = unit.arrival;
    const int sent = avcodec_send_packet(m_dec->ctx, pkt);
    av_packet_unref(pkt);
    if (!IsFile() && m_mode == PLAYKIT_STREAM_REALTIME)
    {
        KeepPacket(unit, pts);
    }
    if (sent < 0)
    {
        NoteDecoding(false);
        return;  // a damaged frame: go on with the next
    }
    ++m_dec->inFlight;
    bool decoded = false;
    while (avcodec_receive_frame(m_dec->ctx, m_dec->frame) == 0)
    {
        decoded = true;
        m_dec->inFlight = m_dec->inFlight > 0 ? m_dec->inFlight - 1 : 0;
        AVFrame* f = m_dec->frame;
        const size_t slot = f->pts != AV_NOPTS_VALUE ? size_t(f->pts) % kFactRing : pts % kFactRing;
        if (f->pts == AV_NOPTS_VALUE)
        {
            f->pts = int64_t(pts);
        }
        if (PassOver(f))
        {
            av_frame_unref(f);
            continue;
        }
        Present(f, m_dec->facts[slot].arrival, m_dec->facts[slot].packed);
        av_frame_unref(f);
    }
    EndRows();
    NoteDecoding(decoded);
}
}  // namespace PlayKit
