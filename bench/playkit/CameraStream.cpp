#include "CameraStream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavcodec/bsf.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

namespace KxBench {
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

    void Draw(int frame, AVFrame* f)
    {
        for (int y = 0; y < m_h; ++y)
        {
            std::memcpy(f->data[0] + size_t(y) * f->linesize[0], m_y.data() + size_t(y) * m_w, size_t(m_w));
        }
        for (int y = 0; y < m_ch; ++y)
        {
            std::memcpy(f->data[1] + size_t(y) * f->linesize[1], m_u.data() + size_t(y) * m_cw, size_t(m_cw));
            std::memcpy(f->data[2] + size_t(y) * f->linesize[2], m_v.data() + size_t(y) * m_cw, size_t(m_cw));
        }
        for (const Mover& m : m_movers)
        {
            const int x0 = int(std::fmod(m.x + m.vx * frame + 4.0 * m_w, double(m_w + m.w))) - m.w;
            const int y0 = int(std::clamp(m.y + m.vy * frame, 0.0, double(m_h - m.h)));
            for (int y = std::max(0, y0); y < std::min(m_h, y0 + m.h); ++y)
            {
                uint8_t* row = f->data[0] + size_t(y) * f->linesize[0];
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
                    f->data[1][size_t(y) * f->linesize[1] + x] = m.u;
                    f->data[2][size_t(y) * f->linesize[2] + x] = m.v;
                }
            }
        }
        // Sensor noise: -4..4 on luma, -2..2 on chroma.
        for (int p = 0; p < 3; ++p)
        {
            const int pw = p ? m_cw : m_w;
            const int ph = p ? m_ch : m_h;
            const uint32_t mask = p ? 1 : 3;
            const int bias = p ? 2 : 4;
            for (int y = 0; y < ph; ++y)
            {
                uint8_t* row = f->data[p] + size_t(y) * f->linesize[p];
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
}  // namespace

std::unique_ptr<CCameraLoop> CCameraLoop::Encode(const CameraSpec& spec, std::string* error)
{
    if (spec.width < 64 || spec.height < 64 || spec.width > 4096 || spec.height > 4096 || (spec.width & 1) ||
        (spec.height & 1) || spec.frameRate < 1 || spec.frameRate > 60 || spec.kbps < 16 || spec.seconds < 1)
    {
        SetError(error, "size, frame rate, bitrate or length out of range");
        return nullptr;
    }
    const bool hevc = spec.codec == KxStream::kVideoH265;
    if (!hevc && spec.codec != KxStream::kVideoH264)
    {
        SetError(error, "camera streams are H.264 or H.265");
        return nullptr;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(hevc ? "libx265" : "libx264");
    if (!codec)
    {
        SetError(error, hevc ? "no libx265 encoder" : "no libx264 encoder");
        return nullptr;
    }
    CodecCtx c;
    c.ctx = avcodec_alloc_context3(codec);
    c.frame = av_frame_alloc();
    c.packet = av_packet_alloc();
    if (!c.ctx || !c.frame || !c.packet)
    {
        SetError(error, "out of memory");
        return nullptr;
    }
    const int gop = 2 * spec.frameRate;
    AVCodecContext* ctx = c.ctx;
    ctx->width = spec.width;
    ctx->height = spec.height;
    ctx->time_base = AVRational{1, spec.frameRate};
    ctx->framerate = AVRational{spec.frameRate, 1};
    ctx->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx->gop_size = gop;
    ctx->max_b_frames = 0;
    ctx->bit_rate = int64_t(spec.kbps) * 1000;
    ctx->rc_max_rate = ctx->bit_rate;
    ctx->rc_buffer_size = int(ctx->bit_rate);
    ctx->thread_count = 0;
    // As cameras send them: no B frames, a closed group of pictures, parameter sets with every key
    // frame, one slice per picture.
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
        av_opt_set(ctx->priv_data, "x264-params", (common + ":rc-lookahead=10:log=-1").c_str(), 0);
    }
    if (avcodec_open2(ctx, codec, nullptr) < 0)
    {
        SetError(error, std::string("cannot open ") + codec->name);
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

    std::unique_ptr<CCameraLoop> loop(new CCameraLoop());
    loop->m_info.videoCodec = spec.codec;
    loop->m_info.width = spec.width;
    loop->m_info.height = spec.height;
    loop->m_info.frameRateNum = spec.frameRate;
    loop->m_info.frameRateDen = 1;
    loop->m_source = std::string(codec->name) + " " + std::to_string(spec.kbps) + " kbit/s";
    const int count = (spec.seconds * spec.frameRate + gop - 1) / gop * gop;  // whole groups of pictures
    CScene scene(spec.width, spec.height);
    auto drain = [&]() -> bool {
        for (;;)
        {
            const int r = avcodec_receive_packet(ctx, c.packet);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            {
                return true;
            }
            if (r < 0 || !loop->Add(c.packet->data, size_t(c.packet->size), (c.packet->flags & AV_PKT_FLAG_KEY) != 0))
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
            return nullptr;
        }
        scene.Draw(i, c.frame);
        c.frame->pts = i;
        if (avcodec_send_frame(ctx, c.frame) < 0 || !drain())
        {
            SetError(error, "encoding failed");
            return nullptr;
        }
    }
    if (avcodec_send_frame(ctx, nullptr) < 0 || !drain() || loop->m_frames.empty() || !loop->m_frames[0].key)
    {
        SetError(error, "encoding failed");
        return nullptr;
    }
    loop->Seal();
    return loop;
}

std::unique_ptr<CCameraLoop> CCameraLoop::ReadFile(const std::string& path, int seconds, std::string* error)
{
    std::unique_ptr<CCameraLoop> loop(new CCameraLoop());
    loop->m_source = path;
    uint8_t magic[4] = {};
    if (std::FILE* f = std::fopen(path.c_str(), "rb"))
    {
        const size_t got = std::fread(magic, 1, sizeof(magic), f);
        if (got == sizeof(magic) && std::memcmp(magic, KxStream::kStreamMagic, 4) == 0)
        {
            // Our own stream format: its stream header and video packets.
            KxStream::CStreamParser parser;
            std::vector<uint8_t> chunk(1 << 20);
            std::fseek(f, 0, SEEK_SET);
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
                        haveInfo = KxStream::ParseStreamHeader(p.payload, p.payloadSize, loop->m_info);
                        const int rate =
                            std::max(1, loop->m_info.frameRateNum / std::max<int>(1, loop->m_info.frameRateDen));
                        limit = size_t(seconds) * size_t(rate);
                    }
                    else if (haveInfo && (type == KxStream::kPacketVideoKey || type == KxStream::kPacketVideo) &&
                             loop->m_frames.size() < limit &&
                             (!loop->m_frames.empty() || type == KxStream::kPacketVideoKey))
                    {
                        loop->Add(p.payload, p.payloadSize, type == KxStream::kPacketVideoKey);
                    }
                }
            }
            std::fclose(f);
            if (!haveInfo || loop->m_frames.empty())
            {
                SetError(error, "no stream header or no key frame in " + path);
                return nullptr;
            }
            loop->Seal();
            return loop;
        }
        std::fclose(f);
    }

    FormatCtx c;
    if (avformat_open_input(&c.format, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(c.format, nullptr) < 0)
    {
        SetError(error, "cannot read " + path);
        return nullptr;
    }
    const int index = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
    {
        SetError(error, "no video in " + path);
        return nullptr;
    }
    AVStream* st = c.format->streams[index];
    const AVCodecParameters* par = st->codecpar;
    loop->m_info.videoCodec = CodecOf(par->codec_id);
    if (loop->m_info.videoCodec == KxStream::kVideoNone || par->width <= 0 || par->height <= 0)
    {
        SetError(error, "the player does not take the video of " + path);
        return nullptr;
    }
    loop->m_info.width = uint16_t(par->width);
    loop->m_info.height = uint16_t(par->height);
    AVRational rate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0 || rate.num / rate.den > 120)
    {
        rate = AVRational{25, 1};
    }
    loop->m_info.frameRateNum = uint16_t(std::lround(double(rate.num) / rate.den));
    loop->m_info.frameRateDen = 1;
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
        return nullptr;
    }
    const size_t limit = size_t(seconds) * loop->m_info.frameRateNum;
    while (loop->m_frames.size() < limit && av_read_frame(c.format, c.packet) >= 0)
    {
        if (c.packet->stream_index != index || av_bsf_send_packet(c.bsf, c.packet) < 0)
        {
            av_packet_unref(c.packet);
            continue;
        }
        while (av_bsf_receive_packet(c.bsf, c.packet) == 0)
        {
            const bool key = (c.packet->flags & AV_PKT_FLAG_KEY) != 0;
            if ((key || !loop->m_frames.empty()) && loop->m_frames.size() < limit)
            {
                loop->Add(c.packet->data, size_t(c.packet->size), key);
            }
            av_packet_unref(c.packet);
        }
    }
    if (loop->m_frames.empty())
    {
        SetError(error, "no key frame in " + path);
        return nullptr;
    }
    loop->Seal();
    return loop;
}

std::unique_ptr<CCameraLoop> CCameraLoop::FromFrames(const KxStream::StreamInfo& info,
                                                     const std::vector<std::pair<std::vector<uint8_t>, bool>>& frames,
                                                     const std::string& source)
{
    std::unique_ptr<CCameraLoop> loop(new CCameraLoop());
    loop->m_info = info;
    loop->m_source = source;
    for (const auto& f : frames)
    {
        loop->Add(f.first.data(), f.first.size(), f.second);
    }
    if (loop->m_frames.empty() || !loop->m_frames[0].key)
    {
        return nullptr;
    }
    loop->Seal();
    return loop;
}

bool CCameraLoop::Add(const uint8_t* data, size_t size, bool key)
{
    if (size == 0 || size > KxStream::kMaxPayloadSize)
    {
        return false;
    }
    Frame f;
    f.key = key;
    f.packet.assign(data, data + size);  // the header goes in front in Seal
    m_frames.push_back(std::move(f));
    return true;
}

void CCameraLoop::Seal()
{
    KxStream::BuildStreamHeader(m_info, m_header);
    const uint32_t rate = std::max<uint32_t>(1, m_info.frameRateNum / std::max<uint32_t>(1, m_info.frameRateDen));
    for (Frame& f : m_frames)
    {
        KxStream::PacketInfo info;
        info.type = f.key ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
        info.width = m_info.width;
        info.height = m_info.height;
        info.duration = 1000 / rate;
        std::vector<uint8_t> packet;
        KxStream::AppendPacket(packet, info, f.packet.data(), uint32_t(f.packet.size()));
        f.packet.swap(packet);
    }
}

const uint8_t* CCameraLoop::Payload(size_t index) const
{
    return FrameAt(index).packet.data() + KxStream::kPacketHeaderSize;
}

uint32_t CCameraLoop::PayloadSize(size_t index) const
{
    return uint32_t(FrameAt(index).packet.size() - KxStream::kPacketHeaderSize);
}

double CCameraLoop::Kbps() const
{
    double bytes = 0;
    for (size_t i = 0; i < m_frames.size(); ++i)
    {
        bytes += PayloadSize(i);
    }
    const double rate = double(m_info.frameRateNum) / std::max<uint16_t>(1, m_info.frameRateDen);
    return m_frames.empty() ? 0 : bytes * 8 / 1000 / (double(m_frames.size()) / rate);
}
}  // namespace KxBench
