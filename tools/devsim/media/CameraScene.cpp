#include "CameraScene.h"

#include "TestPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

namespace KxDevsim {
namespace {
void SetError(std::string* error, const std::string& text)
{
    if (error)
    {
        *error = text;
    }
}

uint32_t Hash(uint32_t x, uint32_t y, uint32_t seed)
{
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// Smooth noise in 0..1 with features of `cell` pixels.
double ValueNoise(int x, int y, int cell, uint32_t seed)
{
    const int cx = x / cell;
    const int cy = y / cell;
    const double fx = double(x % cell) / cell;
    const double fy = double(y % cell) / cell;
    auto v = [&](int i, int j) { return double(Hash(uint32_t(cx + i), uint32_t(cy + j), seed) & 0xFFFF) / 65535.0; };
    const double top = v(0, 0) * (1 - fx) + v(1, 0) * fx;
    const double bottom = v(0, 1) * (1 - fx) + v(1, 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

// A fixed street scene (buildings with windows, a road, textured surfaces), objects crossing it
// at different speeds and sensor noise on every sample: what a camera's encoder sees all day.
class CScene
{
public:
    CScene(int width, int height) : m_w(width), m_h(height), m_cw((width + 1) / 2), m_ch((height + 1) / 2)
    {
        m_y.resize(size_t(m_w) * m_h);
        m_u.resize(size_t(m_cw) * m_ch);
        m_v.resize(size_t(m_cw) * m_ch);
        const double unit = std::max(1.0, m_w / 1280.0);
        const int cell = std::max(4, int(24 * unit));
        for (int y = 0; y < m_h; ++y)
        {
            for (int x = 0; x < m_w; ++x)
            {
                double value = 0.45 * ValueNoise(x, y, int(96 * unit), 1) + 0.25 * ValueNoise(x, y, int(20 * unit), 2) +
                               0.15 * ValueNoise(x, y, 3, 3);
                if (y < m_h * 6 / 10)
                {
                    // Facades: a window every cell, lit or dark.
                    const int wx = x / cell;
                    const int wy = y / (cell * 4 / 3);
                    const bool inWindow = x % cell > cell / 4 && y % (cell * 4 / 3) > cell / 3;
                    if (inWindow)
                    {
                        value += (Hash(uint32_t(wx), uint32_t(wy), 4) & 1) ? 0.35 : -0.25;
                    }
                }
                else if ((y - m_h * 6 / 10) % std::max(2, int(40 * unit)) < std::max(1, int(3 * unit)))
                {
                    value += 0.3;  // road markings
                }
                m_y[size_t(y) * m_w + x] = uint8_t(std::clamp(30.0 + 180.0 * value, 16.0, 235.0));
            }
        }
        for (int y = 0; y < m_ch; ++y)
        {
            for (int x = 0; x < m_cw; ++x)
            {
                m_u[size_t(y) * m_cw + x] = uint8_t(108 + 40 * ValueNoise(x, y, int(48 * unit), 5));
                m_v[size_t(y) * m_cw + x] = uint8_t(108 + 40 * ValueNoise(x, y, int(48 * unit), 6));
            }
        }
        for (int i = 0; i < 8; ++i)
        {
            Mover m;
            m.w = int(m_w * (0.06 + 0.02 * (i % 4)));
            m.h = int(m_h * (0.08 + 0.03 * (i % 3)));
            m.x = double(Hash(uint32_t(i), 0, 7) % uint32_t(m_w));
            m.y = m_h * (0.35 + 0.5 * double(Hash(uint32_t(i), 1, 7) % 1000) / 1000.0) - m.h / 2.0;
            m.vx = unit * ((i % 2) ? 1.0 : -1.0) * (1.5 + 1.2 * (i % 4));
            m.vy = unit * 0.3 * ((i % 3) - 1);
            m.luma = int(Hash(uint32_t(i), 2, 7) % 120) - 60;
            m.u = uint8_t(90 + Hash(uint32_t(i), 3, 7) % 76);
            m.v = uint8_t(90 + Hash(uint32_t(i), 4, 7) % 76);
            m_movers.push_back(m);
        }
    }

    void Draw(int frame, const YuvPlanes& f)
    {
        for (int y = 0; y < m_h; ++y)
        {
            std::memcpy(f.y + size_t(y) * f.strideY, m_y.data() + size_t(y) * m_w, size_t(m_w));
        }
        for (int y = 0; y < m_ch; ++y)
        {
            std::memcpy(f.u + size_t(y) * f.strideU, m_u.data() + size_t(y) * m_cw, size_t(m_cw));
            std::memcpy(f.v + size_t(y) * f.strideV, m_v.data() + size_t(y) * m_cw, size_t(m_cw));
        }
        for (const Mover& m : m_movers)
        {
            const int x0 = int(std::fmod(m.x + m.vx * frame + 4.0 * m_w, double(m_w + m.w))) - m.w;
            const int y0 = int(std::clamp(m.y + m.vy * frame, 0.0, double(m_h - m.h)));
            for (int y = std::max(0, y0); y < std::min(m_h, y0 + m.h); ++y)
            {
                uint8_t* row = f.y + size_t(y) * f.strideY;
                const uint8_t* texture = m_y.data() + size_t((y - y0) * 2 % m_h) * m_w;
                for (int x = std::max(0, x0); x < std::min(m_w, x0 + m.w); ++x)
                {
                    row[x] = uint8_t(std::clamp(texture[(x - x0) * 3 % m_w] + m.luma, 16, 235));
                }
            }
            for (int y = std::max(0, y0 / 2); y < std::min(m_ch, (y0 + m.h) / 2); ++y)
            {
                for (int x = std::max(0, x0 / 2); x < std::min(m_cw, (x0 + m.w) / 2); ++x)
                {
                    f.u[size_t(y) * f.strideU + x] = m.u;
                    f.v[size_t(y) * f.strideV + x] = m.v;
                }
            }
        }
        // Sensor noise: -7..8 on luma, -2..2 on chroma.
        for (int p = 0; p < 3; ++p)
        {
            const int pw = p ? m_cw : m_w;
            const int ph = p ? m_ch : m_h;
            const uint32_t mask = p ? 1 : 7;
            const int bias = p ? 2 : 7;
            for (int y = 0; y < ph; ++y)
            {
                uint8_t* row = (p == 0   ? f.y
                                : p == 1 ? f.u
                                         : f.v) +
                               size_t(y) * (p == 0   ? f.strideY
                                            : p == 1 ? f.strideU
                                                     : f.strideV);
                for (int x = 0; x < pw; ++x)
                {
                    m_noise ^= m_noise << 13;
                    m_noise ^= m_noise >> 17;
                    m_noise ^= m_noise << 5;
                    const int n = int(m_noise & mask) + int((m_noise >> 8) & mask) + int((m_noise >> 16) & 1) - bias;
                    row[x] = uint8_t(std::clamp(row[x] + n, 0, 255));
                }
            }
        }
    }

private:
    struct Mover
    {
        int w, h;
        double x, y, vx, vy;
        int luma;
        uint8_t u, v;
    };
    const int m_w, m_h, m_cw, m_ch;
    std::vector<uint8_t> m_y, m_u, m_v;
    std::vector<Mover> m_movers;
    uint32_t m_noise = 0x9E3779B9u;
};

struct EncoderCtx
{
    AVCodecContext* ctx = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    ~EncoderCtx()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&ctx);
    }
};

struct FormatCtx
{
    AVFormatContext* format = nullptr;
    AVBSFContext* bsf = nullptr;
    AVPacket* packet = nullptr;
    ~FormatCtx()
    {
        av_packet_free(&packet);
        av_bsf_free(&bsf);
        avformat_close_input(&format);
    }
};

uint16_t CodecOf(AVCodecID id)
{
    switch (id)
    {
        case AV_CODEC_ID_H264:
            return KxStream::kVideoH264;
        case AV_CODEC_ID_HEVC:
            return KxStream::kVideoH265;
        case AV_CODEC_ID_MPEG4:
            return KxStream::kVideoMpeg4;
        case AV_CODEC_ID_MJPEG:
            return KxStream::kVideoMjpeg;
        default:
            return KxStream::kVideoNone;
    }
}

bool AddFrame(VideoFrames& out, const uint8_t* data, size_t size, bool key)
{
    if (size == 0 || size > KxStream::kMaxPayloadSize || (out.frames.empty() && !key))
    {
        return size != 0 && size <= KxStream::kMaxPayloadSize;  // frames before the first key frame are left out
    }
    out.frames.emplace_back(std::vector<uint8_t>(data, data + size), key);
    return true;
}

bool OpenCameraEncoder(const CameraSettings& s, EncoderCtx& c, std::string* error)
{
    const bool hevc = s.codec == KxStream::kVideoH265;
    const AVCodec* codec = avcodec_find_encoder_by_name(hevc ? "libx265" : "libx264");
    if (!codec)
    {
        SetError(error, hevc ? "no libx265 encoder" : "no libx264 encoder");
        return false;
    }
    c.ctx = avcodec_alloc_context3(codec);
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    if (!c.ctx || !c.frame || !c.packet)
    {
        SetError(error, "out of memory");
        return false;
    }
    const int gop = s.keySeconds * s.frameRate;
    AVCodecContext* ctx = c.ctx;
    ctx->width = s.width;
    ctx->height = s.height;
    ctx->time_base = AVRational{1, s.frameRate};
    ctx->framerate = AVRational{s.frameRate, 1};
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx->gop_size = gop;
    ctx->max_b_frames = 0;
    ctx->bit_rate = int64_t(s.kbps) * 1000;
    ctx->rc_max_rate = ctx->bit_rate * 3 / 2;
    ctx->rc_buffer_size = int(ctx->bit_rate * 2);
    ctx->thread_count = 0;
    // As cameras send them: no B frames, a closed group of pictures, parameter sets with every key
    // frame.
    const std::string common = "keyint=" + std::to_string(gop) + ":min-keyint=" + std::to_string(gop) +
                               ":scenecut=0:bframes=0:repeat-headers=1";
    if (hevc)
    {
        av_opt_set(ctx->priv_data, "preset", "superfast", 0);
        av_opt_set(ctx->priv_data, "x265-params", (common + ":open-gop=0:log-level=error").c_str(), 0);
    }
    else
    {
        av_opt_set(ctx->priv_data, "preset", "veryfast", 0);
        av_opt_set(ctx->priv_data, "profile", "main", 0);
        av_opt_set(ctx->priv_data, "x264-params", (common + ":rc-lookahead=10:mbtree=0:log=-1").c_str(), 0);
    }
    if (avcodec_open2(ctx, codec, nullptr) < 0)
    {
        SetError(error, std::string("cannot open ") + codec->name);
        return false;
    }
    c.frame->format = AV_PIX_FMT_YUV420P;
    c.frame->width = s.width;
    c.frame->height = s.height;
    if (av_frame_get_buffer(c.frame, 0) < 0)
    {
        SetError(error, "out of memory");
        return false;
    }
    return true;
}

// Our own stream format: its stream header and its video packets from the first key frame.
bool ReadOwnStreamFile(std::FILE* f, const std::string& path, int seconds, VideoFrames& out, std::string* error)
{
    KxStream::CStreamParser parser;
    std::vector<uint8_t> chunk(1 << 20);
    bool haveInfo = false;
    size_t limit = 0;
    for (size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0;)
    {
        parser.Feed(chunk.data(), n);
        KxStream::Packet p;
        while (parser.Next(p))
        {
            const uint32_t type = p.header.packetType;
            if (type == KxStream::kPacketStreamHeader && !haveInfo)
            {
                haveInfo = KxStream::ParseStreamHeader(p.payload, p.payloadSize, out.info);
                const int rate = std::max(1, out.info.frameRateNum / std::max<int>(1, out.info.frameRateDen));
                limit = size_t(seconds) * size_t(rate);
            }
            else if (haveInfo && (type == KxStream::kPacketVideoKey || type == KxStream::kPacketVideo) &&
                     out.frames.size() < limit)
            {
                AddFrame(out, p.payload, p.payloadSize, type == KxStream::kPacketVideoKey);
            }
        }
    }
    if (!haveInfo || out.frames.empty())
    {
        SetError(error, "no stream header or no key frame in " + path);
        return false;
    }
    return true;
}
}  // namespace

bool EncodeCameraScene(const CameraSettings& s, VideoFrames& out, std::string* error)
{
    if (s.width < 64 || s.height < 64 || s.width > 4096 || s.height > 4096 || (s.width & 1) || (s.height & 1) ||
        s.frameRate < 1 || s.frameRate > 60 || s.kbps < 16 || s.keySeconds < 1 || s.seconds < s.keySeconds)
    {
        SetError(error, "size, frame rate, bitrate or length out of range");
        return false;
    }
    if (s.codec != KxStream::kVideoH265 && s.codec != KxStream::kVideoH264)
    {
        SetError(error, "camera streams are H.264 or H.265");
        return false;
    }
    EncoderCtx c;
    if (!OpenCameraEncoder(s, c, error))
    {
        return false;
    }
    out = VideoFrames();
    out.info.videoCodec = s.codec;
    out.info.width = s.width;
    out.info.height = s.height;
    out.info.frameRateNum = s.frameRate;
    out.info.frameRateDen = 1;
    out.source = std::string(c.ctx->codec->name) + " " + std::to_string(s.kbps) + " kbit/s";
    const int gop = s.keySeconds * s.frameRate;
    const int count = (s.seconds * s.frameRate + gop - 1) / gop * gop;  // whole groups of pictures
    CScene scene(s.width, s.height);
    auto drain = [&]() -> bool {
        for (;;)
        {
            const int r = avcodec_receive_packet(c.ctx, c.packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            {
                return true;
            }
            if (r < 0 ||
                !AddFrame(out, c.packet->data, size_t(c.packet->size), (c.packet->flags & AV_PKT_FLAG_KEY) != 0))
            {
                return false;
            }
            av_packet_unref(c.packet);
        }
    };
    for (int i = 0; i < count; ++i)
    {
        if (av_frame_make_writable(c.frame) < 0)
        {
            SetError(error, "encoder frame not writable");
            return false;
        }
        scene.Draw(i, YuvPlanes{c.frame->data[0], c.frame->data[1], c.frame->data[2], c.frame->linesize[0],
                                c.frame->linesize[1], c.frame->linesize[2], s.width, s.height});
        c.frame->pts = i;
        if (avcodec_send_frame(c.ctx, c.frame) < 0 || !drain())
        {
            SetError(error, "encoding failed");
            return false;
        }
    }
    if (avcodec_send_frame(c.ctx, nullptr) < 0 || !drain() || out.frames.size() != size_t(count))
    {
        SetError(error, "encoding failed");
        return false;
    }
    return true;
}

bool ReadVideoFile(const std::string& path, int seconds, VideoFrames& out, std::string* error)
{
    out = VideoFrames();
    out.source = path;
    if (std::FILE* f = std::fopen(path.c_str(), "rb"))
    {
        uint8_t magic[4] = {};
        const size_t got = std::fread(magic, 1, sizeof(magic), f);
        if (got == sizeof(magic) && std::memcmp(magic, KxStream::kStreamMagic, 4) == 0)
        {
            std::fseek(f, 0, SEEK_SET);
            const bool ok = ReadOwnStreamFile(f, path, seconds, out, error);
            std::fclose(f);
            return ok;
        }
        std::fclose(f);
    }
    else
    {
        SetError(error, "cannot open " + path);
        return false;
    }

    FormatCtx c;
    if (avformat_open_input(&c.format, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(c.format, nullptr) < 0)
    {
        SetError(error, "cannot read " + path);
        return false;
    }
    const int index = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
    {
        SetError(error, "no video in " + path);
        return false;
    }
    AVStream* st = c.format->streams[index];
    const AVCodecParameters* par = st->codecpar;
    out.info.videoCodec = CodecOf(par->codec_id);
    if (out.info.videoCodec == KxStream::kVideoNone || par->width <= 0 || par->height <= 0 || par->width > 4096 ||
        par->height > 4096)
    {
        SetError(error, "the player does not take the video of " + path);
        return false;
    }
    out.info.width = uint16_t(par->width);
    out.info.height = uint16_t(par->height);
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0 || rate.num / rate.den > 120 || rate.num / rate.den < 1)
    {
        rate = AVRational{25, 1};
    }
    out.info.frameRateNum = uint16_t(std::lround(double(rate.num) / rate.den));
    out.info.frameRateDen = 1;
    // Parameter sets in band and start codes, as the player's stream mode takes them.
    const char* filter = par->codec_id == AV_CODEC_ID_H264   ? "h264_mp4toannexb"
                         : par->codec_id == AV_CODEC_ID_HEVC ? "hevc_mp4toannexb"
                                                             : "null";
    const AVBitStreamFilter* bsf = av_bsf_get_by_name(filter);
    c.packet = av_packet_alloc();
    if (!bsf || av_bsf_alloc(bsf, &c.bsf) < 0 || avcodec_parameters_copy(c.bsf->par_in, par) < 0 ||
        (c.bsf->time_base_in = st->time_base, av_bsf_init(c.bsf)) < 0 || !c.packet)
    {
        SetError(error, "cannot prepare the video of " + path);
        return false;
    }
    const size_t limit = size_t(seconds) * out.info.frameRateNum;
    while (out.frames.size() < limit && av_read_frame(c.format, c.packet) >= 0)
    {
        if (c.packet->stream_index != index || av_bsf_send_packet(c.bsf, c.packet) < 0)
        {
            av_packet_unref(c.packet);
            continue;
        }
        while (av_bsf_receive_packet(c.bsf, c.packet) == 0)
        {
            if (out.frames.size() < limit)
            {
                AddFrame(out, c.packet->data, size_t(c.packet->size), (c.packet->flags & AV_PKT_FLAG_KEY) != 0);
            }
            av_packet_unref(c.packet);
        }
    }
    if (out.frames.empty())
    {
        SetError(error, "no key frame in " + path);
        return false;
    }
    return true;
}

bool WriteStreamFile(const std::string& path, const VideoFrames& frames, std::string* error)
{
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(frames.info, header);
    const uint32_t rate =
        std::max<uint32_t>(1, frames.info.frameRateNum / std::max<uint32_t>(1, frames.info.frameRateDen));
    const std::string part = path + ".part" + std::to_string(::getpid());
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(header), sizeof(header));
        std::vector<uint8_t> packet;
        for (const auto& f : frames.frames)
        {
            KxStream::PacketInfo info;
            info.type = f.second ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
            info.width = frames.info.width;
            info.height = frames.info.height;
            info.duration = 1000 / rate;
            packet.clear();
            KxStream::AppendPacket(packet, info, f.first.data(), uint32_t(f.first.size()));
            file.write(reinterpret_cast<const char*>(packet.data()), std::streamsize(packet.size()));
        }
        if (!file.flush())
        {
            SetError(error, "cannot write " + part);
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code failed;
    std::filesystem::rename(part, path, failed);
    if (failed)
    {
        SetError(error, "cannot rename " + part + ": " + failed.message());
        std::filesystem::remove(part, failed);
        return false;
    }
    return true;
}
}  // namespace KxDevsim
