/*
 * Builds the encoded loops that streams replay and shares them through one library for the
 * process. Create() sends a spec to one of three builders: pictures drawn and encoded here, a
 * camera scene that may come from a disk cache, or the video of a file. Each builder stores whole
 * packets, header and payload in one buffer, so that sending needs only a header copy patched with
 * number and times. The library hands out shared pointers to const loops; ordinary loops stay
 * until Clear(), while PTZ views are limited in number and the least recently used one goes first.
 */
#include "MediaLoop.h"

#include "CameraScene.h"
#include "TestPicture.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

namespace KxDevsim {
namespace {
// Owns the three libav objects, so every early return in CreateTestPicture frees them. The free
// functions accept a null object, which covers a setup that failed halfway. Pass it by reference,
// since a copy would free the same objects twice.
struct CodecCtx
{
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~CodecCtx()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    }
};

void SetError(std::string* error, const std::string& text)
{
    if (error != nullptr)
    {
        *error = text;
    }
}

// Opens the first encoder that works: H.264 through libx264 or the default H.264 encoder, else
// MPEG-4 part 2.
bool OpenEncoder(const LoopSpec& spec, CodecCtx& c, uint16_t& codecId, const char*& name)
{
    struct Choice
    {
        const AVCodec* codec;
        uint16_t id;
    } choices[] = {
        {avcodec_find_encoder_by_name("libx264"), KxStream::kVideoH264},
        {avcodec_find_encoder(AV_CODEC_ID_H264), KxStream::kVideoH264},
        {avcodec_find_encoder(AV_CODEC_ID_MPEG4), KxStream::kVideoMpeg4},
    };
    for (const Choice& choice : choices)
    {
        // Null when this libavcodec was built without that encoder.
        if (choice.codec == nullptr)
        {
            continue;
        }
        // Drops the context of a choice that failed to open before the next one is tried.
        avcodec_free_context(&c.ctx);
        c.ctx = avcodec_alloc_context3(choice.codec);
        if (c.ctx == nullptr)
        {
            continue;
        }
        AVCodecContext* ctx = c.ctx;
        ctx->width = spec.width;
        ctx->height = spec.height;
        ctx->time_base = AVRational{1, spec.frameRate};
        ctx->framerate = AVRational{spec.frameRate, 1};
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        // Zero frames means one second, 25 frames at 25 fps. The key frame interval equals the
        // loop length, so the loop is one group of pictures.
        const int frames = spec.frames ? spec.frames : spec.frameRate;
        ctx->gop_size = frames;
        // Without B frames the packets come out in display order, so a frame's place in the loop
        // is also its place in time.
        ctx->max_b_frames = 0;
        ctx->thread_count = 1;
        if (choice.id == KxStream::kVideoH264)
        {
            // Parameter sets in band before the key frame; no delay, no B frames.
            av_opt_set(ctx->priv_data, "preset", "ultrafast", 0);
            av_opt_set(ctx->priv_data, "tune", "zerolatency", 0);
            av_opt_set(ctx->priv_data, "crf", "30", 0);
            // No scene cut detection keeps x264 from placing key frames of its own. Repeated
            // headers put the parameter sets before the key frame, so a decoder can start there
            // with the stream alone.
            const std::string params = "keyint=" + std::to_string(frames) + ":min-keyint=" + std::to_string(frames) +
                                       ":scenecut=0:repeat-headers=1:log=-1";
            av_opt_set(ctx->priv_data, "x264-params", params.c_str(), 0);
        }
        else
        {
            // Constant quantizer 6 instead of a bitrate; global_quality is in lambda units, hence
            // the factor.
            ctx->flags |= AV_CODEC_FLAG_QSCALE;
            ctx->global_quality = FF_QP2LAMBDA * 6;
        }
        if (avcodec_open2(ctx, choice.codec, nullptr) == 0)
        {
            codecId = choice.id;
            name = choice.codec->name;
            return true;
        }
    }
    return false;
}
}  // namespace

// Joins two pieces that may lie in different buffers: after MakePacket the header is the caller's
// patched copy, while the payload is still inside the loop. What out already holds is kept.
void PacketRef::AppendTo(std::vector<uint8_t>& out) const
{
    out.insert(out.end(), header, header + KxStream::kPacketHeaderSize);
    out.insert(out.end(), payload, payload + payloadSize);
}

std::shared_ptr<const CEncodedLoop> CEncodedLoop::Create(const LoopSpec& spec, std::string* error,
                                                         const std::string& cacheFolder)
{
    // PTZ and fisheye pictures are always drawn, so file and kbps have no effect on them.
    const bool scene = !spec.ptz && !spec.fisheye;
    // Comes before the size and rate checks because a file brings its own values and the spec's
    // are not used.
    if (scene && !spec.file.empty())
    {
        return CreateFromFile(spec, error);
    }
    // Even sizes are needed because YUV 4:2:0 stores colour at half the width and half the height.
    if (spec.width < 16 || spec.height < 16 || spec.width > 4096 || spec.height > 4096 || (spec.width & 1) ||
        (spec.height & 1))
    {
        SetError(error, "picture size must be even and within 16..4096");
        return nullptr;
    }
    if (spec.frameRate == 0 || spec.frameRate > 120)
    {
        SetError(error, "frame rate must be within 1..120");
        return nullptr;
    }
    if (scene && spec.kbps > 0)
    {
        return CreateCamera(spec, cacheFolder, error);
    }
    return CreateTestPicture(spec, error);
}

// Draws, encodes and drains one frame at a time, then flushes the encoder. The loop is returned
// only if there is one packet for each picture; on any failure the partly filled loop is released
// with its pointer.
std::shared_ptr<CEncodedLoop> CEncodedLoop::CreateTestPicture(const LoopSpec& spec, std::string* error)
{
    std::shared_ptr<CEncodedLoop> loop(new CEncodedLoop());
    loop->m_spec = spec;
    CodecCtx c;
    if (!OpenEncoder(spec, c, loop->m_codec, loop->m_encoderName))
    {
        SetError(error, "no video encoder could be opened");
        return nullptr;
    }
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    if (c.frame == nullptr || c.packet == nullptr)
    {
        SetError(error, "out of memory");
        return nullptr;
    }
    c.frame->format = AV_PIX_FMT_YUV420P;
    c.frame->width = spec.width;
    c.frame->height = spec.height;
    if (av_frame_get_buffer(c.frame, 0) < 0)
    {
        SetError(error, "out of memory");
        return nullptr;
    }

    const int count = spec.frames ? spec.frames : spec.frameRate;
    std::unique_ptr<CFisheyePicture> fisheye;
    // Built once and reused for every frame; it stays null for the other kinds of picture, which
    // the drawing branch below tests.
    if (spec.fisheye && !spec.ptz)
    {
        fisheye = std::make_unique<CFisheyePicture>(spec.name, spec.width, spec.height);
    }
    // Moves every finished packet into the loop. EAGAIN (the encoder wants more input) and EOF
    // (the flush is complete) are the normal ends; false means an encoder error or a packet that
    // AppendPacket refused.
    auto drain = [&]() -> bool {
        for (;;)
        {
            const int r = avcodec_receive_packet(c.ctx, c.packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            {
                return true;
            }
            if (r < 0)
            {
                return false;
            }
            Frame f;
            f.key = (c.packet->flags & AV_PKT_FLAG_KEY) != 0;
            // Number, time stamp and device time are not set here: they differ for each stream and
            // are patched into a copy of the header when it is sent.
            KxStream::PacketInfo info;
            info.type = f.key ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
            info.width = spec.width;
            info.height = spec.height;
            // Whole milliseconds, rounded down: 40 at 25 fps, 33 at 30 fps.
            info.duration = 1000u / spec.frameRate;
            const bool ok =
                KxStream::AppendPacket(f.packet, info, c.packet->data, static_cast<uint32_t>(c.packet->size));
            av_packet_unref(c.packet);
            if (!ok)
            {
                return false;
            }
            loop->m_frames.push_back(std::move(f));
        }
    };
    for (int i = 0; i < count; ++i)
    {
        // The encoder may still hold a reference to the previous picture's buffer. This call then
        // gives the frame a buffer of its own, so drawing does not change a picture already sent.
        if (av_frame_make_writable(c.frame) < 0)
        {
            SetError(error, "encoder frame not writable");
            return nullptr;
        }
        // Taken anew for each frame, after the call above, because that call may replace the
        // buffers and their line sizes.
        YuvPlanes planes{c.frame->data[0],     c.frame->data[1],     c.frame->data[2], c.frame->linesize[0],
                         c.frame->linesize[1], c.frame->linesize[2], spec.width,       spec.height};
        if (spec.ptz)
        {
            DrawPtzView(spec.name, spec.view, i, count, planes);
        }
        else if (fisheye)
        {
            fisheye->Draw(i, count, planes);
        }
        else
        {
            DrawTestPicture(spec.name, i, count, planes);
        }
        // In units of the time base, 1/frameRate, so the frame number itself is the time.
        c.frame->pts = i;
        // Forces the key frame at the start and leaves the type of the others to the encoder.
        c.frame->pict_type = i == 0 ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        if (avcodec_send_frame(c.ctx, c.frame) < 0 || !drain())
        {
            SetError(error, "encoding failed");
            return nullptr;
        }
    }
    // A null frame tells the encoder that no more input comes, and the drain then collects what it
    // still holds.
    if (avcodec_send_frame(c.ctx, nullptr) < 0 || !drain())
    {
        SetError(error, "encoding failed");
        return nullptr;
    }
    // Streams restart at position 0 and expect a key frame there. A missing packet would also
    // shift every later picture against its time stamp.
    if (loop->m_frames.size() != static_cast<size_t>(count) || !loop->m_frames.front().key)
    {
        SetError(error, "encoder gave an unexpected group of pictures");
        return nullptr;
    }

    KxStream::StreamInfo info;
    info.videoCodec = loop->m_codec;
    info.width = spec.width;
    info.height = spec.height;
    info.frameRateNum = spec.frameRate;
    info.frameRateDen = 1;
    KxStream::BuildStreamHeader(info, loop->m_header);
    loop->m_source = std::string("test picture, ") + loop->m_encoderName;
    return loop;
}

// Uses the cached file if it can be read and its size and codec match the spec; otherwise encodes
// the scene and writes the file again. The remaining settings are not compared, as they are part
// of the file name.
std::shared_ptr<CEncodedLoop> CEncodedLoop::CreateCamera(const LoopSpec& spec, const std::string& cacheFolder,
                                                         std::string* error)
{
    VideoFrames frames;
    const std::string cached = cacheFolder.empty() ? std::string() : cacheFolder + "/" + CameraCacheName(spec);
    // The filesystem calls taking an error code report failure through it and do not throw, so an
    // unusable folder only costs a new encoding.
    std::error_code ignored;
    if (cached.empty() || !std::filesystem::exists(cached, ignored) ||
        !ReadVideoFile(cached, spec.loopSeconds, frames, nullptr) || frames.info.width != spec.width ||
        frames.info.height != spec.height || frames.info.videoCodec != spec.codec)
    {
        CameraSettings settings;
        settings.width = spec.width;
        settings.height = spec.height;
        settings.frameRate = spec.frameRate;
        settings.kbps = spec.kbps;
        settings.codec = spec.codec;
        settings.keySeconds = spec.keySeconds;
        settings.seconds = spec.loopSeconds;
        if (!EncodeCameraScene(settings, frames, error))
        {
            return nullptr;
        }
        if (!cached.empty())
        {
            std::filesystem::create_directories(cacheFolder, ignored);
            WriteStreamFile(cached, frames, nullptr);  // without the cache the next process encodes again
        }
    }
    std::shared_ptr<CEncodedLoop> loop(new CEncodedLoop());
    loop->m_spec = spec;
    loop->m_encoderName = spec.codec == KxStream::kVideoH265 ? "libx265" : "libx264";
    loop->m_source = std::string("camera scene, ") + loop->m_encoderName + " " + std::to_string(spec.kbps) + " kbit/s";
    loop->TakeFrames(frames);
    return loop;
}

std::shared_ptr<CEncodedLoop> CEncodedLoop::CreateFromFile(const LoopSpec& spec, std::string* error)
{
    VideoFrames frames;
    if (!ReadVideoFile(spec.file, kMaxFileSeconds, frames, error))
    {
        return nullptr;
    }
    if (frames.info.width < 16 || frames.info.height < 16 || frames.info.frameRateNum == 0)
    {
        SetError(error, "the video of " + spec.file + " is too small");
        return nullptr;
    }
    std::shared_ptr<CEncodedLoop> loop(new CEncodedLoop());
    loop->m_spec = spec;
    // Size and rate of the file replace those of the spec, so Spec() describes the real video.
    // This must happen before TakeFrames, which reads them from m_spec.
    loop->m_spec.width = frames.info.width;
    loop->m_spec.height = frames.info.height;
    loop->m_spec.frameRate = frames.info.frameRateNum;
    loop->m_encoderName = "file";
    loop->m_source = "file " + spec.file;
    loop->TakeFrames(frames);
    return loop;
}

// Turns plain payloads into stored packets and builds the stream header. m_spec must already hold
// the final size and a frame rate above zero, since it supplies both headers and divides the
// duration; the codec comes from the frames.
void CEncodedLoop::TakeFrames(const VideoFrames& frames)
{
    m_codec = frames.info.videoCodec;
    for (const auto& f : frames.frames)
    {
        Frame frame;
        frame.key = f.second;
        KxStream::PacketInfo info;
        info.type = f.second ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
        info.width = m_spec.width;
        info.height = m_spec.height;
        info.duration = 1000u / m_spec.frameRate;
        KxStream::AppendPacket(frame.packet, info, f.first.data(), static_cast<uint32_t>(f.first.size()));
        m_frames.push_back(std::move(frame));
    }
    KxStream::StreamInfo info;
    info.videoCodec = m_codec;
    info.width = m_spec.width;
    info.height = m_spec.height;
    info.frameRateNum = m_spec.frameRate;
    info.frameRateDen = 1;
    KxStream::BuildStreamHeader(info, m_header);
}

// Average payload rate without packet headers. For example, 50 frames with 500000 bytes in total
// at 25 fps give 500000 * 25 / 50 = 250000. An empty loop gives 0 and avoids the division.
uint64_t CEncodedLoop::BytesPerSecond() const
{
    uint64_t bytes = 0;
    for (const Frame& f : m_frames)
    {
        bytes += f.packet.size() - KxStream::kPacketHeaderSize;
    }
    return m_frames.empty() ? 0 : bytes * m_spec.frameRate / m_frames.size();
}

// The name carries every setting that CreateCamera passes to the encoder, for example
// h264-1280x720-25fps-2000kbps-key2s-4s-v1.kxms. KeyOf uses it as well, so a new setting has to be
// added here, or specs that differ in it would share one loop and one file.
std::string CameraCacheName(const LoopSpec& spec)
{
    return std::string(spec.codec == KxStream::kVideoH265 ? "h265" : "h264") + "-" + std::to_string(spec.width) + "x" +
           std::to_string(spec.height) + "-" + std::to_string(spec.frameRate) + "fps-" + std::to_string(spec.kbps) +
           "kbps-key" + std::to_string(spec.keySeconds) + "s-" + std::to_string(spec.loopSeconds) + "s-v1.kxms";
}

// Does for any frame index what CLiveSource does in sequence, without keeping state. With a loop
// of 50 frames, index 120 sends the picture at position 20 but the time stamp of frame 120. The
// loop is not changed; out points into the caller's header buffer and into the loop, so both must
// outlive it.
void CEncodedLoop::MakePacket(uint64_t frameIndex, uint32_t number, const KxStream::FrameTime& time,
                              uint8_t (&header)[KxStream::kPacketHeaderSize], PacketRef& out) const
{
    const Frame& f = FrameAt(static_cast<size_t>(frameIndex % m_frames.size()));
    std::memcpy(header, f.packet.data(), KxStream::kPacketHeaderSize);
    KxStream::PatchPacketHeader(header, number, TimeStampOf(frameIndex), time);
    out.header = header;
    out.payload = f.packet.data() + KxStream::kPacketHeaderSize;
    out.payloadSize = static_cast<uint32_t>(f.packet.size() - KxStream::kPacketHeaderSize);
    out.type = f.key ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
}

namespace {
// KESTREL_DEVSIM_LOOP_CACHE when set, else the build tree's folder.
std::string DefaultCacheFolder()
{
    // A variable set to an empty string counts as set and gives an empty folder, with which
    // CreateCamera neither reads nor writes a cache.
    const char* folder = std::getenv("KESTREL_DEVSIM_LOOP_CACHE");
    return folder != nullptr ? std::string(folder) : std::string(KESTREL_DEVSIM_LOOP_CACHE);
}
}  // namespace

CMediaLibrary& CMediaLibrary::Instance()
{
    // Constructed on first use; the language makes threads that arrive at the same time wait for
    // one construction.
    static CMediaLibrary library;
    return library;
}

// The lock is held during the encoding, so two threads asking for the same new spec encode it
// once, though requests for other specs wait too. A failure is not stored, and the next call tries
// again.
std::shared_ptr<const CEncodedLoop> CMediaLibrary::Get(const LoopSpec& spec, std::string* error)
{
    const Key key = KeyOf(spec);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_loops.find(key);
    if (it != m_loops.end())
    {
        return it->second;
    }
    // The default is looked up only at the first miss, which leaves time to call SetCacheFolder
    // before.
    if (!m_cacheFolderSet)
    {
        m_cacheFolder = DefaultCacheFolder();
        m_cacheFolderSet = true;
    }
    std::shared_ptr<const CEncodedLoop> loop = CEncodedLoop::Create(spec, error, m_cacheFolder);
    if (loop)
    {
        m_loops.emplace(key, loop);
    }
    return loop;
}

// Like Get, but with a limit, because pan, tilt and zoom can ask for a great many different loops.
std::shared_ptr<const CEncodedLoop> CMediaLibrary::GetView(const LoopSpec& spec, std::string* error)
{
    const ViewKey key(spec.name, spec.width, spec.height, spec.frameRate, spec.frames, spec.view.pan, spec.view.tilt,
                      spec.view.zoom100);
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_views.find(key);
    if (it != m_views.end())
    {
        // A rising counter stands in for a clock: the entry with the smallest value was used
        // longest ago.
        it->second.used = ++m_useCounter;
        return it->second.loop;
    }
    // The copy is forced to the PTZ kind so that Create draws spec.view whatever the caller had
    // set.
    LoopSpec view = spec;
    view.ptz = true;
    view.fisheye = false;
    std::shared_ptr<const CEncodedLoop> loop = CEncodedLoop::Create(view, error);
    if (!loop)
    {
        return nullptr;
    }
    // Runs only after the new loop exists, so a failed encoding does not push out a good view.
    if (m_views.size() >= kMaxViews)
    {
        auto oldest = m_views.begin();
        for (auto v = m_views.begin(); v != m_views.end(); ++v)
        {
            if (v->second.used < oldest->second.used)
            {
                oldest = v;
            }
        }
        m_views.erase(oldest);  // streams that show it keep their own reference
    }
    m_views[key] = ViewEntry{loop, ++m_useCounter};
    return loop;
}

// Tests the kinds in the same order as Create, and the prefixes keep equal names of different
// kinds apart. A camera key leaves out the spec's name, so specs with equal settings share one
// encoding.
CMediaLibrary::Key CMediaLibrary::KeyOf(const LoopSpec& spec)
{
    std::string picture;
    if (spec.ptz || spec.fisheye)
    {
        picture = (spec.fisheye ? "fisheye:" : "ptz:") + spec.name;
    }
    else if (!spec.file.empty())
    {
        // Size and rate are zeroed because the file decides them; specs that differ only there get
        // the same loop.
        return Key("file:" + spec.file, 0, 0, 0);
    }
    else if (spec.kbps > 0)
    {
        picture = "camera:" + CameraCacheName(spec);
    }
    else
    {
        picture = "test:" + spec.name;
    }
    return Key(picture, spec.width, spec.height, spec.frameRate);
}

// Affects only later misses, as loops already in the library stay. An empty folder turns the disk
// cache off.
void CMediaLibrary::SetCacheFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cacheFolder = folder;
    m_cacheFolderSet = true;
}

std::string CMediaLibrary::CacheFolder()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reports the default without storing it, so the environment is read anew until a miss in Get
    // or a call to SetCacheFolder settles the folder.
    return m_cacheFolderSet ? m_cacheFolder : DefaultCacheFolder();
}

size_t CMediaLibrary::ViewCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_views.size();
}

size_t CMediaLibrary::Size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_loops.size();
}

void CMediaLibrary::Clear()
{
    // Declared outside the locked block so that the loops are destroyed after the lock is released
    // and other threads need not wait for it. A loop that a stream still holds lives on.
    std::map<Key, std::shared_ptr<const CEncodedLoop>> old;
    std::map<ViewKey, ViewEntry> oldViews;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old.swap(m_loops);
        oldViews.swap(m_views);
    }
}

KxStream::FrameTime LocalFrameTime(std::time_t seconds)
{
    std::tm tm{};
    // Writes into the local tm and not a shared static one, so several threads can convert times
    // at once.
    localtime_r(&seconds, &tm);
    KxStream::FrameTime t;
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    t.year = static_cast<uint16_t>(tm.tm_year + 1900);
    t.month = static_cast<uint8_t>(tm.tm_mon + 1);
    t.day = static_cast<uint8_t>(tm.tm_mday);
    t.hour = static_cast<uint8_t>(tm.tm_hour);
    t.minute = static_cast<uint8_t>(tm.tm_min);
    t.second = static_cast<uint8_t>(tm.tm_sec);
    return t;
}
}  // namespace KxDevsim
