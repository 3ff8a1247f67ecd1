/*
 * Test helpers that produce media for a player and catch what it shows. Synthetic packet streams
 * come either from a shared encoded loop or from pictures drawn and encoded here with libx264 or
 * libx265, and the same loop can be remuxed into an MP4. Times are derived from a base time plus a
 * frame index, so a test can work out the time a given picture should carry. On the output side, a
 * display callback stores the latest picture of each port in a global record, which tests reset
 * before use and then read under its mutex. Helpers signal failure by a null loop, an empty stream
 * or false, so callers check the result.
 */
#include "PlayKitFixture.h"

#include <algorithm>
#include <ctime>
#include <string>

// The FFmpeg headers have no C++ guards of their own; without this block the calls would be
// name-mangled and fail to link.
extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/opt.h>
}

namespace PlayKitTest {
const KxStream::FrameTime kBase = [] {
    KxStream::FrameTime t;
    t.year = 2024;
    t.month = 5;
    t.day = 6;
    t.hour = 7;
    t.minute = 8;
    t.second = 58;  // so that streams cross a minute
    return t;
}();

namespace {
// One slot more than the highest port, so a port number is used directly as the index.
DisplayRecord g_records[PLAYKIT_MAX_PORT + 1];
}

// Does no range check: port must lie in 0..PLAYKIT_MAX_PORT. The reference is to the shared
// record, so hold its mutex while reading the picture fields.
DisplayRecord& Record(int port)
{
    return g_records[port];
}

void ResetRecord(int port)
{
    DisplayRecord& r = g_records[port];
    std::lock_guard<std::mutex> lock(r.mutex);
    r.count = 0;
    r.afterClose = 0;
    r.closed = false;
    r.width = r.height = 0;
    // No picture yet; differs from a first picture stamped 0.
    r.stamp = -1;
    r.last.clear();
}

// Display callback. Ports outside 1..PLAYKIT_MAX_PORT and pictures that are not I420 are dropped
// without being counted.
void RecordDisplay(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t stamp, int32_t type,
                   int32_t)
{
    if (port < 1 || port > PLAYKIT_MAX_PORT || type != PLAYKIT_T_I420)
    {
        return;
    }
    DisplayRecord& r = g_records[port];
    // A picture that arrives after closing is counted here and still stored and counted below like
    // any other.
    if (r.closed)
    {
        ++r.afterClose;
    }
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        r.width = width;
        r.height = height;
        r.stamp = stamp;
        // Copies the bytes, so the record doesn't depend on the buffer after the callback returns.
        r.last.assign(buffer, buffer + size);
    }
    // Raised after the picture is stored, so that a test waiting on the count isn't let through
    // before the data is in place.
    ++r.count;
}

std::shared_ptr<const KxDevsim::CEncodedLoop> Loop(uint16_t width, uint16_t height)
{
    KxDevsim::LoopSpec spec;
    spec.name = "PLAYKIT";
    spec.width = width;
    spec.height = height;
    spec.frameRate = 25;
    std::string error;
    auto loop = KxDevsim::CMediaLibrary::Instance().Get(spec, &error);
    // EXPECT_TRUE doesn't stop the test, so a null loop is still returned and callers must check
    // for it.
    EXPECT_TRUE(loop) << error;
    return loop;
}

// Whole seconds only: frames 0 to 24 at rate 25 share the base second. With base 07:08:58, frame
// 75 adds 3 seconds, giving second 61, which becomes 07:09:01.
KxStream::FrameTime FrameTimeOf(const KxStream::FrameTime& base, int frame, int rate)
{
    std::tm tm = {};
    // std::tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4; both
    // offsets are undone below.
    tm.tm_year = base.year - 1900;
    tm.tm_mon = base.month - 1;
    tm.tm_mday = base.day;
    tm.tm_hour = base.hour;
    tm.tm_min = base.minute;
    tm.tm_sec = base.second + frame / rate;
    timegm(&tm);  // normalises
    KxStream::FrameTime t;
    t.year = uint16_t(tm.tm_year + 1900);
    t.month = uint8_t(tm.tm_mon + 1);
    t.day = uint8_t(tm.tm_mday);
    t.hour = uint8_t(tm.tm_hour);
    t.minute = uint8_t(tm.tm_min);
    t.second = uint8_t(tm.tm_sec);
    return t;
}

// Packs a time into 32 bits: 6 for the year since 2000, 4 month, 5 day, 5 hour, 6 minute, 6
// second. Years must lie in 2000..2063. The largest unit is on top, so packed values compare in
// time order. 2024-05-06 07:08:58 gives 1632399930.
uint32_t Packed(const KxStream::FrameTime& t)
{
    return (uint32_t(t.year - 2000) << 26) | (uint32_t(t.month) << 22) | (uint32_t(t.day) << 17) |
           (uint32_t(t.hour) << 12) | (uint32_t(t.minute) << 6) | t.second;
}

Stream MakeStream(int frames, const KxStream::FrameTime& base, uint16_t width, uint16_t height, bool withAudio)
{
    Stream s;
    auto loop = Loop(width, height);
    if (!loop)
    {
        return s;
    }
    KxDevsim::CLiveSource source(loop, 1000, withAudio);
    s.header.assign(source.Header(), source.Header() + KxStream::kStreamHeaderSize);
    int video = 0;
    // Counts pictures, not packets: audio packets are appended too and get an entry in packetEnds,
    // so that list can be longer than frames. The loop ends on a video packet.
    while (video < frames)
    {
        KxDevsim::PacketRef p;
        source.Next(FrameTimeOf(base, video), p);
        p.AppendTo(s.data);
        // End offset of this packet in data; the next packet begins there.
        s.packetEnds.push_back(s.data.size());
        if (p.type != KxStream::kPacketAudio)
        {
            ++video;
        }
    }
    return s;
}

// Encodes a drawn moving picture and wraps each encoded packet in the stream's packet format. Any
// codec other than kVideoH265 is encoded with libx264, and interlaced has an effect only there.
// Returns an empty Stream if any step fails.
Stream MakeCameraStream(uint16_t codec, uint16_t width, uint16_t height, int frames, bool interlaced, int bFrames)
{
    Stream s;
    const bool hevc = codec == KxStream::kVideoH265;
    const AVCodec* encoder = avcodec_find_encoder_by_name(hevc ? "libx265" : "libx264");
    AVCodecContext* ctx = encoder ? avcodec_alloc_context3(encoder) : nullptr;
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    bool ok = ctx && frame && pkt;
    if (ok)
    {
        ctx->width = width;
        ctx->height = height;
        ctx->time_base = AVRational{1, 25};
        ctx->framerate = AVRational{25, 1};
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->gop_size = 25;
        ctx->max_b_frames = bFrames;
        ctx->bit_rate = int64_t(width) * height * 3;  // about 2.7 Mbit/s at D1
        ctx->thread_count = 0;
        // Equal keyint and min-keyint with scenecut off put a key frame at every 25th picture
        // whatever the content. repeat-headers puts the parameter sets in front of each key frame,
        // as the stream header built below doesn't carry them.
        const std::string params = "keyint=25:min-keyint=25:scenecut=0:bframes=" + std::to_string(bFrames) +
                                   ":repeat-headers=1" +
                                   (hevc         ? ":sao=1:deblock=0,0:log-level=error"
                                    : interlaced ? ":interlaced=1:log=-1"
                                                 : ":log=-1");
        av_opt_set(ctx->priv_data, "preset", hevc ? "ultrafast" : "veryfast", 0);
        av_opt_set(ctx->priv_data, hevc ? "x265-params" : "x264-params", params.c_str(), 0);
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        ok = avcodec_open2(ctx, encoder, nullptr) == 0 && av_frame_get_buffer(frame, 0) == 0;
    }
    KxStream::StreamInfo info;
    info.videoCodec = codec;
    info.width = width;
    info.height = height;
    uint8_t header[KxStream::kStreamHeaderSize];
    KxStream::BuildStreamHeader(info, header);
    s.header.assign(header, header + sizeof(header));
    // Fixed seed, so each call draws the same pictures for the same arguments.
    uint32_t noise = 12345;
    int sent = 0;
    auto drain = [&] {
        // Takes what the encoder has ready; it may be nothing, as the encoder holds pictures back.
        // Running dry ends the loop without clearing ok.
        while (ok && avcodec_receive_packet(ctx, pkt) == 0)
        {
            KxStream::PacketInfo p;
            p.type = (pkt->flags & AV_PKT_FLAG_KEY) ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
            p.number = uint32_t(s.packetEnds.size() + 1);
            // Stamped with its picture's time, as a camera stamps a reordered picture.
            const int shown = pkt->pts != AV_NOPTS_VALUE ? int(pkt->pts) : int(s.packetEnds.size());
            // Milliseconds at 25 pictures per second: picture 3 gets 120. With B-frames the
            // packets come in decoding order, so these stamps can go backwards from one packet to
            // the next.
            p.timeStamp = uint64_t(shown) * 40;
            p.time = FrameTimeOf(kBase, shown);
            p.duration = 40;
            p.width = width;
            p.height = height;
            ok = KxStream::AppendPacket(s.data, p, pkt->data, uint32_t(pkt->size));
            s.packetEnds.push_back(s.data.size());
            av_packet_unref(pkt);
        }
    };
    // Runs one round more than there are pictures; the last sends a null frame, which makes the
    // encoder release those it still holds.
    for (int i = 0; ok && i <= frames; ++i)
    {
        if (i == frames)
        {
            ok = avcodec_send_frame(ctx, nullptr) == 0;
        }
        else
        {
            // The encoder may still reference the previous picture's buffer; drawing into it
            // directly would alter a picture not yet encoded.
            ok = av_frame_make_writable(frame) == 0;
            for (int p = 0; ok && p < 3; ++p)
            {
                // Chroma planes have half the size, rounded up: a width of 5 gives 3.
                const int pw = p ? (width + 1) / 2 : width;
                const int ph = p ? (height + 1) / 2 : height;
                for (int y = 0; y < ph; ++y)
                {
                    uint8_t* row = frame->data[p] + size_t(y) * frame->linesize[p];
                    for (int x = 0; x < pw; ++x)
                    {
                        noise = noise * 1664525u + 1013904223u;
                        const int block = ((x + 3 * i) / 24 + (y + i) / 16) % 5;  // moving texture
                        const int base = p ? 100 + 10 * block : 40 + (x + 2 * y) % 150 + 12 * block;
                        // The top three bits of noise give 0..7, so the sample shifts by -4..3.
                        row[x] = uint8_t(std::clamp(base + int(noise >> 29) - 4, 0, 255));
                    }
                }
            }
            frame->pts = i;
            ok = ok && avcodec_send_frame(ctx, frame) == 0;
            ++sent;
        }
        drain();
    }
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    // Each picture sent must have given exactly one packet; otherwise the stream is dropped as a
    // whole.
    if (!ok || int(s.packetEnds.size()) != sent)
    {
        s = Stream();
    }
    return s;
}

// Returns the video payloads in stream order, without packet headers. Audio and unparsable packets
// are skipped, but begin still moves past them.
std::vector<std::vector<uint8_t>> VideoPayloads(const Stream& s)
{
    std::vector<std::vector<uint8_t>> payloads;
    size_t begin = 0;
    for (size_t end : s.packetEnds)
    {
        KxStream::PacketHeader h;
        if (KxStream::ParsePacketHeader(s.data.data() + begin, end - begin, h) &&
            (h.packetType == KxStream::kPacketVideoKey || h.packetType == KxStream::kPacketVideo))
        {
            const uint8_t* payload = s.data.data() + begin + KxStream::kPacketHeaderSize;
            payloads.emplace_back(payload, payload + h.payloadSize);
        }
        begin = end;
    }
    return payloads;
}

namespace {
// Start of each Annex B NAL unit (after its start code) in data.
std::vector<std::pair<size_t, size_t>> NalUnits(const uint8_t* data, size_t size)
{
    std::vector<std::pair<size_t, size_t>> units;  // start of start code, start of payload
    for (size_t i = 0; i + 3 <= size; ++i)
    {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
        {
            // A zero before 00 00 01 belongs to a four-byte start code. For 00 00 00 01 67 the
            // pair is 0 and 4.
            const size_t codeStart = (i > 0 && data[i - 1] == 0) ? i - 1 : i;
            units.emplace_back(codeStart, i + 3);
            i += 2;
        }
    }
    return units;
}
}  // namespace

bool WriteMp4(const std::string& path, int frames, const KxStream::FrameTime& base)
{
    auto loop = Loop();
    // The NAL unit types tested below are those of H.264, so other codecs are refused.
    if (!loop || loop->VideoCodec() != KxStream::kVideoH264)
    {
        return false;
    }
    AVFormatContext* out = nullptr;
    if (avformat_alloc_output_context2(&out, nullptr, "mp4", path.c_str()) < 0)
    {
        return false;
    }
    AVStream* st = avformat_new_stream(out, nullptr);
    st->time_base = AVRational{1, 1000};
    st->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    st->codecpar->codec_id = AV_CODEC_ID_H264;
    st->codecpar->width = loop->Spec().width;
    st->codecpar->height = loop->Spec().height;
    st->avg_frame_rate = AVRational{25, 1};
    // Parameter sets of the first key frame become the extradata.
    const auto& key = loop->FrameAt(0).packet;
    const uint8_t* payload = key.data() + KxStream::kPacketHeaderSize;
    const size_t payloadSize = key.size() - KxStream::kPacketHeaderSize;
    size_t psEnd = 0;
    for (const auto& unit : NalUnits(payload, payloadSize))
    {
        const int type = payload[unit.second] & 0x1F;
        // Types 7 and 8 are the sequence and picture parameter sets. The extradata ends where the
        // first other unit's start code begins.
        if (type != 7 && type != 8)
        {
            psEnd = unit.first;
            break;
        }
    }
    // The stream's parameters own this buffer and free it with the context, so it must come from
    // FFmpeg's allocator. The zeroed padding is required by FFmpeg and isn't counted in
    // extradata_size.
    st->codecpar->extradata = static_cast<uint8_t*>(av_mallocz(psEnd + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(st->codecpar->extradata, payload, psEnd);
    st->codecpar->extradata_size = int(psEnd);
    char created[64];
    std::snprintf(created, sizeof(created), "%04d-%02d-%02dT%02d:%02d:%02d.000000Z", base.year, base.month, base.day,
                  base.hour, base.minute, base.second);
    av_dict_set(&out->metadata, "creation_time", created, 0);
    bool ok = avio_open(&out->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(out, nullptr) >= 0;
    AVPacket* pkt = av_packet_alloc();
    for (int i = 0; ok && i < frames; ++i)
    {
        const auto& f = loop->FrameAt(size_t(i));
        av_new_packet(pkt, int(f.packet.size() - KxStream::kPacketHeaderSize));
        std::memcpy(pkt->data, f.packet.data() + KxStream::kPacketHeaderSize, size_t(pkt->size));
        pkt->stream_index = st->index;
        // Writing the header may replace the time base asked for, so times are converted from
        // milliseconds: with 1/16000, frame 2 at 80 ms becomes 1280. Equal pts and dts suit only
        // pictures stored in display order.
        pkt->pts = pkt->dts = av_rescale_q(i * 40, AVRational{1, 1000}, st->time_base);
        pkt->duration = av_rescale_q(40, AVRational{1, 1000}, st->time_base);
        pkt->flags = f.key ? AV_PKT_FLAG_KEY : 0;
        // Takes over the packet's data and leaves pkt blank, so it can be filled anew in the next
        // round.
        ok = av_interleaved_write_frame(out, pkt) >= 0;
    }
    av_packet_free(&pkt);
    if (ok)
    {
        // The trailer writes the MP4 index, without which the file can't be played; it is valid
        // only after a successful header.
        ok = av_write_trailer(out) >= 0;
    }
    avio_closep(&out->pb);
    avformat_free_context(out);
    return ok;
}

// Decodes a JPEG file and averages its luma plane, 0 to 255. The outputs are set only when
// decoding succeeds.
bool DecodeJpeg(const std::string& path, int& width, int& height, double& meanLuma)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
    {
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f)) > 0)
    {
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    std::fclose(f);
    // A JPEG begins with FF D8; other or very short files are turned away before decoding.
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
    {
        return false;
    }
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_MJPEG);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    bool ok = false;
    if (avcodec_open2(ctx, codec, nullptr) == 0 && av_new_packet(pkt, int(bytes.size())) == 0)
    {
        std::memcpy(pkt->data, bytes.data(), bytes.size());
        if (avcodec_send_packet(ctx, pkt) == 0 && avcodec_receive_frame(ctx, frame) == 0)
        {
            width = frame->width;
            height = frame->height;
            double sum = 0;
            for (int y = 0; y < height; ++y)
            {
                for (int x = 0; x < width; ++x)
                {
                    // Rows are linesize bytes apart, which can exceed the width, so the padding is
                    // stepped over and stays out of the mean.
                    sum += frame->data[0][size_t(y) * frame->linesize[0] + x];
                }
            }
            meanLuma = sum / (double(width) * height);
            ok = true;
        }
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return ok;
}
}  // namespace PlayKitTest
