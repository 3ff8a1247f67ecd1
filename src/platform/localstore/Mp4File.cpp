#include "Mp4File.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "LocalStoreTesting.h"
#include "StreamFormat.h"

extern "C"
{
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/mathematics.h>
#include <libavutil/opt.h>
}

namespace KxLocalStore {
namespace {
std::atomic<int64_t> g_writeLimit{-1};

constexpr int kIoBufferSize = 64 * 1024;
constexpr AVRational kMs = {1, 1000};

AVCodecID CodecOf(uint16_t videoCodec)
{
    switch (videoCodec)
    {
        case KxStream::kVideoH264:
            return AV_CODEC_ID_H264;
        case KxStream::kVideoH265:
            return AV_CODEC_ID_HEVC;
        case KxStream::kVideoMpeg4:
            return AV_CODEC_ID_MPEG4;
        case KxStream::kVideoMjpeg:
            return AV_CODEC_ID_MJPEG;
        default:
            return AV_CODEC_ID_NONE;
    }
}

// Start of the next Annex B start code at or after pos (size when none) and its length.
size_t FindStartCode(const uint8_t* p, size_t size, size_t pos, size_t& codeLength)
{
    for (size_t i = pos; i + 3 <= size; ++i)
    {
        if (p[i] == 0 && p[i + 1] == 0)
        {
            if (p[i + 2] == 1)
            {
                codeLength = 3;
                return i;
            }
            if (i + 4 <= size && p[i + 2] == 0 && p[i + 3] == 1)
            {
                codeLength = 4;
                return i;
            }
        }
    }
    codeLength = 0;
    return size;
}

// The parameter sets of an Annex B key frame, each behind a 4-byte start code.
std::vector<uint8_t> ParameterSets(AVCodecID codec, const uint8_t* p, size_t size)
{
    std::vector<uint8_t> out;
    size_t codeLength = 0;
    size_t start = FindStartCode(p, size, 0, codeLength);
    while (start < size)
    {
        const size_t nal = start + codeLength;
        size_t nextLength = 0;
        size_t next = FindStartCode(p, size, nal, nextLength);
        if (nal < next)
        {
            bool keep = false;
            if (codec == AV_CODEC_ID_H264)
            {
                const int type = p[nal] & 0x1f;
                keep = type == 7 || type == 8;
            }
            else
            {
                const int type = (p[nal] >> 1) & 0x3f;
                keep = type >= 32 && type <= 34;
            }
            if (keep)
            {
                static const uint8_t code[4] = {0, 0, 0, 1};
                out.insert(out.end(), code, code + 4);
                out.insert(out.end(), p + nal, p + next);
            }
        }
        start = next;
        codeLength = nextLength;
    }
    return out;
}

// MPEG-4 part 2: the configuration headers in front of the first picture (VOP start code 0xB6).
std::vector<uint8_t> Mpeg4Config(const uint8_t* p, size_t size)
{
    for (size_t i = 0; i + 4 <= size; ++i)
    {
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && p[i + 3] == 0xB6)
        {
            return std::vector<uint8_t>(p, p + i);
        }
    }
    return {};
}
}  // namespace

void SetWriteLimitForTest(int64_t bytes)
{
    g_writeLimit.store(bytes);
}

struct CMp4File::Impl
{
    int fd = -1;
    int lastErrno = 0;
    uint64_t written = 0;
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    AVStream* stream = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;
    int64_t frameMs = 40;
    int64_t firstStamp = 0;
    int64_t lastPts = -1;
    int64_t shift = 0;  // added to time stamps that went back (a restarted stream clock)

    static int WritePacket(void* opaque, uint8_t* buf, int size)
    {
        Impl* self = static_cast<Impl*>(opaque);
        size_t done = 0;
        while (done < size_t(size))
        {
            size_t chunk = size_t(size) - done;
            const int64_t limit = g_writeLimit.load();
            if (limit >= 0)
            {
                if (limit == 0)
                {
                    self->lastErrno = ENOSPC;
                    return AVERROR(ENOSPC);
                }
                if (int64_t(chunk) > limit)
                {
                    chunk = size_t(limit);
                }
                g_writeLimit.fetch_sub(int64_t(chunk));
            }
            const ssize_t n = ::write(self->fd, buf + done, chunk);
            if (n < 0)
            {
                if (errno == EINTR)
                {
                    continue;
                }
                self->lastErrno = errno;
                return AVERROR(errno);
            }
            done += size_t(n);
            self->written += uint64_t(n);
        }
        return size;
    }

    void Release()
    {
        if (format)
        {
            avformat_free_context(format);
            format = nullptr;
            stream = nullptr;
        }
        if (io)
        {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        av_packet_free(&packet);
        if (fd >= 0)
        {
            ::close(fd);
            fd = -1;
        }
        headerWritten = false;
    }

    int ErrorOf(int averror) const { return lastErrno != 0 ? lastErrno : (averror < 0 ? -averror : EIO); }
};

CMp4File::CMp4File() : m_impl(new Impl) {}

CMp4File::~CMp4File()
{
    int ignored = 0;
    Close(ignored);
}

bool CMp4File::CanStore(uint16_t videoCodec)
{
    return CodecOf(videoCodec) != AV_CODEC_ID_NONE;
}

bool CMp4File::IsOpen() const
{
    return m_impl->fd >= 0;
}

uint64_t CMp4File::Size() const
{
    return m_impl->written;
}

bool CMp4File::Open(int fd, const KxStream::StreamInfo& info, const uint8_t* keyFrame, uint32_t size,
                    const KxStream::FrameTime& time, int& error)
{
    Impl& d = *m_impl;
    int ignored = 0;
    Close(ignored);
    d = Impl();
    d.fd = fd;
    error = 0;
    const AVCodecID codec = CodecOf(info.videoCodec);
    std::vector<uint8_t> extra;
    if (codec == AV_CODEC_ID_H264 || codec == AV_CODEC_ID_HEVC)
    {
        extra = ParameterSets(codec, keyFrame, size);
    }
    else if (codec == AV_CODEC_ID_MPEG4)
    {
        extra = Mpeg4Config(keyFrame, size);
    }
    if (codec == AV_CODEC_ID_NONE || info.width == 0 || info.height == 0 ||
        (codec != AV_CODEC_ID_MJPEG && extra.empty()))
    {
        d.Release();
        return false;
    }

    if (avformat_alloc_output_context2(&d.format, nullptr, "mp4", nullptr) < 0 || !d.format)
    {
        d.Release();
        error = ENOMEM;
        return false;
    }
    uint8_t* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    d.io = buffer ? avio_alloc_context(buffer, kIoBufferSize, 1, &d, nullptr, &Impl::WritePacket, nullptr) : nullptr;
    d.packet = av_packet_alloc();
    d.stream = avformat_new_stream(d.format, nullptr);
    if (!d.io || !d.packet || !d.stream)
    {
        if (!d.io)
        {
            av_free(buffer);
        }
        d.Release();
        error = ENOMEM;
        return false;
    }
    d.io->seekable = 0;
    d.format->pb = d.io;
    d.format->flags |= AVFMT_FLAG_CUSTOM_IO | AVFMT_FLAG_FLUSH_PACKETS;

    AVCodecParameters* par = d.stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_VIDEO;
    par->codec_id = codec;
    par->width = info.width;
    par->height = info.height;
    if (!extra.empty())
    {
        par->extradata = static_cast<uint8_t*>(av_mallocz(extra.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!par->extradata)
        {
            d.Release();
            error = ENOMEM;
            return false;
        }
        std::memcpy(par->extradata, extra.data(), extra.size());
        par->extradata_size = int(extra.size());
    }
    AVRational rate = {25, 1};
    if (info.frameRateNum > 0 && info.frameRateDen > 0)
    {
        rate = AVRational{info.frameRateNum, info.frameRateDen};
    }
    d.frameMs = std::max<int64_t>(1, av_rescale(1000, rate.den, rate.num));
    d.stream->avg_frame_rate = rate;
    d.stream->time_base = AVRational{1, 90000};

    // The device's local time of the first frame, written as is (no zone conversion): readers
    // take its digits as the device time.
    char created[40];
    std::snprintf(created, sizeof(created), "%04u-%02u-%02uT%02u:%02u:%02u.000000Z", unsigned(time.year),
                  unsigned(time.month), unsigned(time.day), unsigned(time.hour), unsigned(time.minute),
                  unsigned(time.second));
    if (time.year != 0)
    {
        av_dict_set(&d.format->metadata, "creation_time", created, 0);
    }

    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "frag_keyframe+empty_moov+default_base_moof", 0);
    const int rc = avformat_write_header(d.format, &options);
    av_dict_free(&options);
    if (rc < 0)
    {
        error = d.ErrorOf(rc);
        d.Release();
        return false;
    }
    d.headerWritten = true;
    return true;
}

bool CMp4File::Write(const uint8_t* payload, uint32_t size, uint64_t timeStamp, bool key, int& error)
{
    Impl& d = *m_impl;
    error = 0;
    if (!d.headerWritten)
    {
        error = EBADF;
        return false;
    }
    const int64_t stamp = KxStream::TimeStampOf(timeStamp);
    if (d.lastPts < 0)
    {
        d.firstStamp = stamp;
    }
    int64_t pts = stamp - d.firstStamp + d.shift;
    if (d.lastPts >= 0 && (pts <= d.lastPts || KxStream::IsClockBreak(d.lastPts, pts)))
    {
        // The stream's clock went back, stood still or leapt ahead: keep the file's times rising
        // by one frame.
        d.shift += d.lastPts + d.frameMs - pts;
        pts = d.lastPts + d.frameMs;
    }
    av_packet_unref(d.packet);
    if (av_new_packet(d.packet, int(size)) < 0)
    {
        error = ENOMEM;
        return false;
    }
    std::memcpy(d.packet->data, payload, size);
    d.packet->stream_index = d.stream->index;
    d.packet->pts = av_rescale_q(pts, kMs, d.stream->time_base);
    d.packet->dts = d.packet->pts;
    d.packet->duration = av_rescale_q(d.frameMs, kMs, d.stream->time_base);
    if (key)
    {
        d.packet->flags |= AV_PKT_FLAG_KEY;
    }
    const int rc = av_write_frame(d.format, d.packet);
    av_packet_unref(d.packet);
    if (rc < 0 || d.io->error < 0)
    {
        error = d.ErrorOf(rc < 0 ? rc : d.io->error);
        return false;
    }
    d.lastPts = pts;
    return true;
}

bool CMp4File::Close(int& error)
{
    Impl& d = *m_impl;
    error = 0;
    bool ok = true;
    if (d.headerWritten)
    {
        const int rc = av_write_trailer(d.format);
        avio_flush(d.io);
        if (rc < 0 || d.io->error < 0)
        {
            error = d.ErrorOf(rc < 0 ? rc : d.io->error);
            ok = false;
        }
    }
    if (d.fd >= 0 && ::fsync(d.fd) != 0 && ok && errno != EINVAL)
    {
        error = errno;
        ok = false;
    }
    d.Release();
    return ok;
}
}  // namespace KxLocalStore
