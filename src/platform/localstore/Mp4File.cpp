#include "Mp4File.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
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

// Start of the next Annex B start code at or after pos (size when none) and its length (3 or 4).
// The search runs on memchr for the code's last byte, so long stretches of picture data cost
// little.
size_t FindStartCode(const uint8_t* p, size_t size, size_t pos, size_t& codeLength)
{
    size_t i = pos + 2;
    while (i < size)
    {
        const void* one = std::memchr(p + i, 1, size - i);
        if (one == nullptr)
        {
            break;
        }
        i = size_t(static_cast<const uint8_t*>(one) - p);
        if (p[i - 1] == 0 && p[i - 2] == 0)
        {
            const bool four = i >= pos + 3 && p[i - 3] == 0;
            codeLength = four ? 4 : 3;
            return i - codeLength + 1;
        }
        ++i;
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

// Reads an H.264 sequence parameter set far enough for its decoder configuration record.
class CBitReader
{
public:
    CBitReader(const uint8_t* p, size_t size)
    {
        // Without the emulation prevention bytes (00 00 03 -> 00 00).
        for (size_t i = 0; i < size; ++i)
        {
            if (i >= 2 && p[i] == 3 && p[i - 1] == 0 && p[i - 2] == 0 && m_zeros >= 2)
            {
                m_zeros = 0;
                continue;
            }
            m_zeros = p[i] == 0 ? m_zeros + 1 : 0;
            m_bytes.push_back(p[i]);
        }
    }
    bool Bit(uint32_t& bit)
    {
        if (m_pos >= m_bytes.size() * 8)
        {
            return false;
        }
        bit = (m_bytes[m_pos / 8] >> (7 - m_pos % 8)) & 1;
        ++m_pos;
        return true;
    }
    bool Bits(int count, uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < count; ++i)
        {
            uint32_t bit = 0;
            if (!Bit(bit))
            {
                return false;
            }
            value = (value << 1) | bit;
        }
        return true;
    }
    // Unsigned Exp-Golomb code.
    bool Ue(uint32_t& value)
    {
        int zeros = 0;
        uint32_t bit = 0;
        while (Bit(bit) && bit == 0)
        {
            if (++zeros > 31)
            {
                return false;
            }
        }
        if (bit != 1)
        {
            return false;
        }
        uint32_t rest = 0;
        if (!Bits(zeros, rest))
        {
            return false;
        }
        value = (uint32_t(1) << zeros) - 1 + rest;
        return true;
    }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_pos = 0;
    int m_zeros = 0;
};

// The NAL units of an Annex B frame (start codes left out).
template <typename Visit>
void ForEachNal(const uint8_t* p, size_t size, Visit visit)
{
    size_t codeLength = 0;
    size_t start = FindStartCode(p, size, 0, codeLength);
    while (start < size)
    {
        const size_t nal = start + codeLength;
        size_t nextLength = 0;
        const size_t next = FindStartCode(p, size, nal, nextLength);
        if (nal < next)
        {
            visit(p + nal, next - nal);
        }
        start = next;
        codeLength = nextLength;
    }
}

// The H.264 decoder configuration record ("avcC") of the parameter sets of a key frame; empty when
// the frame holds no usable sequence and picture parameter set. With it the muxer takes frames
// whose NAL units carry 4-byte lengths, as MP4 stores them, and needs no start code search of its
// own.
// The NAL units of a frame whose units each carry a 4-byte length (a unit cut short ends the walk).
template <typename Visit>
void ForEachPrefixedNal(const uint8_t* p, size_t size, Visit visit)
{
    size_t pos = 0;
    while (size - pos >= 4)
    {
        const size_t length = size_t(p[pos]) << 24 | size_t(p[pos + 1]) << 16 | size_t(p[pos + 2]) << 8 | p[pos + 3];
        pos += 4;
        if (length > size - pos)
        {
            break;
        }
        if (length > 0)
        {
            visit(p + pos, length);
        }
        pos += length;
    }
}

// The frame's NAL units, from start codes or from 4-byte lengths.
template <typename Visit>
void ForEachNalOf(bool prefixed, const uint8_t* p, size_t size, Visit visit)
{
    if (prefixed)
    {
        ForEachPrefixedNal(p, size, visit);
    }
    else
    {
        ForEachNal(p, size, visit);
    }
}

std::vector<uint8_t> AvcConfig(const uint8_t* p, size_t size, bool prefixed)
{
    std::vector<std::pair<const uint8_t*, size_t>> sps;
    std::vector<std::pair<const uint8_t*, size_t>> pps;
    ForEachNalOf(prefixed, p, size, [&](const uint8_t* nal, size_t length) {
        const int type = nal[0] & 0x1f;
        if (type == 7 && length >= 4 && length <= 0xffff && sps.size() < 31)
        {
            sps.emplace_back(nal, length);
        }
        else if (type == 8 && length <= 0xffff && pps.size() < 255)
        {
            pps.emplace_back(nal, length);
        }
    });
    if (sps.empty() || pps.empty())
    {
        return {};
    }
    const uint8_t* first = sps.front().first;
    std::vector<uint8_t> out = {1, first[1], first[2], first[3], 0xff, uint8_t(0xe0 | sps.size())};
    const auto put = [&out](const std::pair<const uint8_t*, size_t>& set) {
        out.push_back(uint8_t(set.second >> 8));
        out.push_back(uint8_t(set.second));
        out.insert(out.end(), set.first, set.first + set.second);
    };
    for (const auto& set : sps)
    {
        put(set);
    }
    out.push_back(uint8_t(pps.size()));
    for (const auto& set : pps)
    {
        put(set);
    }
    const uint8_t profile = first[1];
    if (profile == 100 || profile == 110 || profile == 122 || profile == 144)
    {
        // The high profiles' chroma format and bit depths, from the sequence parameter set.
        CBitReader bits(first + 4, sps.front().second - 4);
        uint32_t id = 0;
        uint32_t chroma = 0;
        uint32_t separate = 0;
        uint32_t lumaDepth = 0;
        uint32_t chromaDepth = 0;
        if (!bits.Ue(id) || !bits.Ue(chroma) || chroma > 3 || (chroma == 3 && !bits.Bit(separate)) ||
            !bits.Ue(lumaDepth) || lumaDepth > 7 || !bits.Ue(chromaDepth) || chromaDepth > 7)
        {
            return {};
        }
        out.push_back(uint8_t(0xfc | chroma));
        out.push_back(uint8_t(0xf8 | lumaDepth));
        out.push_back(uint8_t(0xf8 | chromaDepth));
        out.push_back(0);
    }
    return out;
}

// An Annex B frame with each start code replaced by the 4-byte length of its NAL unit.
void ToLengthPrefixed(const uint8_t* p, size_t size, std::vector<uint8_t>& out)
{
    out.clear();
    CMp4File::AppendLengthPrefixed(p, size, out);
}

// The other way: each unit behind a 4-byte start code.
void ToAnnexB(const uint8_t* p, size_t size, std::vector<uint8_t>& out)
{
    out.clear();
    ForEachPrefixedNal(p, size, [&out](const uint8_t* nal, size_t length) {
        static const uint8_t code[4] = {0, 0, 0, 1};
        out.insert(out.end(), code, code + 4);
        out.insert(out.end(), nal, nal + length);
    });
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

void CMp4File::AppendLengthPrefixed(const uint8_t* annexB, size_t size, std::vector<uint8_t>& out)
{
    ForEachNal(annexB, size, [&out](const uint8_t* nal, size_t length) {
        const uint8_t prefix[4] = {uint8_t(length >> 24), uint8_t(length >> 16), uint8_t(length >> 8), uint8_t(length)};
        out.insert(out.end(), prefix, prefix + 4);
        out.insert(out.end(), nal, nal + length);
    });
}

bool CMp4File::TakesLengthPrefixed(uint16_t videoCodec)
{
    return videoCodec == KxStream::kVideoH264;
}

void SetWriteLimitForTest(int64_t bytes)
{
    g_writeLimit.store(bytes);
}

namespace {
// Writes all of buf to fd (the test's write limit applied); 0, or the errno of the failed write.
// written counts what reached the file.
int WriteAll(int fd, const uint8_t* buf, size_t size, uint64_t& written)
{
    size_t done = 0;
    while (done < size)
    {
        size_t chunk = size - done;
        const int64_t limit = g_writeLimit.load();
        if (limit >= 0)
        {
            if (limit == 0)
            {
                return ENOSPC;
            }
            if (int64_t(chunk) > limit)
            {
                chunk = size_t(limit);
            }
            g_writeLimit.fetch_sub(int64_t(chunk));
        }
        const ssize_t n = ::write(fd, buf + done, chunk);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return errno;
        }
        done += size_t(n);
        written += uint64_t(n);
    }
    return 0;
}

// Whole buffers written to a file by a thread of its own, in the order they were put.
// Threads: Put and Drain from the file's owner; Loop on its own thread; all under m_mutex.
class CWriteBehind
{
public:
    static constexpr size_t kDepth = 8;

    // Gathers the bytes put into buffers of bufferBytes, each written when full.
    CWriteBehind(int fd, size_t bufferBytes) : m_fd(fd), m_bufferBytes(bufferBytes), m_thread([this] { Loop(); })
    {
        m_fill.reserve(m_bufferBytes);
    }
    ~CWriteBehind()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    CWriteBehind(const CWriteBehind&) = delete;
    CWriteBehind& operator=(const CWriteBehind&) = delete;

    // Copies the bytes into the buffer being filled; a full one is queued (waits while kDepth
    // wait). The errno of a failed write, else 0.
    int Put(const uint8_t* data, size_t size)
    {
        while (size > 0)
        {
            const size_t take = std::min(size, m_bufferBytes - m_fill.size());
            m_fill.insert(m_fill.end(), data, data + take);
            data += take;
            size -= take;
            if (m_fill.size() >= m_bufferBytes)
            {
                const int error = Queue();
                if (error != 0)
                {
                    return error;
                }
            }
        }
        return Error();
    }
    // Waits until everything queued is written; the errno of a failed write, else 0.
    int Drain()
    {
        if (!m_fill.empty())
        {
            Queue();
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return (m_queue.empty() && !m_busy) || m_error != 0; });
        return m_error;
    }
    int Error()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_error;
    }

private:
    // Queues the buffer being filled and takes a spare one to fill (waits while kDepth wait).
    int Queue()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_room.wait(lock, [this] { return m_queue.size() < kDepth || m_error != 0; });
        if (m_error != 0)
        {
            return m_error;
        }
        m_queue.push_back(std::move(m_fill));
        m_fill.clear();
        if (!m_spare.empty())
        {
            m_fill.swap(m_spare.back());
            m_spare.pop_back();
        }
        m_fill.clear();
        m_fill.reserve(m_bufferBytes);
        m_wake.notify_one();
        return 0;
    }

    void Loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
            if (m_queue.empty())
            {
                return;
            }
            std::vector<uint8_t> buffer = std::move(m_queue.front());
            m_queue.pop_front();
            if (m_error == 0)
            {
                m_busy = true;
                lock.unlock();
                uint64_t written = 0;
                const int error = WriteAll(m_fd, buffer.data(), buffer.size(), written);
                lock.lock();
                m_busy = false;
                m_error = error;
            }
            if (m_spare.size() < kDepth)
            {
                m_spare.push_back(std::move(buffer));
            }
            m_room.notify_all();
        }
    }

    const int m_fd;
    const size_t m_bufferBytes;
    std::vector<uint8_t> m_fill;  // the owner's: the buffer being filled
    std::mutex m_mutex;
    std::condition_variable m_wake;  // the thread: work or stop
    std::condition_variable m_room;  // the owner: room, all written, or a failure
    std::deque<std::vector<uint8_t>> m_queue;
    std::vector<std::vector<uint8_t>> m_spare;
    bool m_busy = false;
    bool m_stop = false;
    int m_error = 0;
    std::thread m_thread;  // last: started once the members above stand
};
}  // namespace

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
    int64_t ticksPerMs = 0;  // the stream's ticks a millisecond when a whole number, else 0
    int64_t frameTicks = 0;  // frameMs in the stream's ticks
    int64_t firstStamp = 0;
    int64_t lastPts = -1;
    int64_t shift = 0;            // added to time stamps that went back (a restarted stream clock)
    bool lengthPrefixed = false;  // H.264 stored with an "avcC" record: frames converted here
    std::vector<uint8_t> frame;   // the frame converted, reused
    size_t behindBytes = 0;       // SetWriteBehind's; kept by Open
    bool prefixedInput = false;   // SetLengthPrefixedInput's; kept by Open
    std::unique_ptr<CWriteBehind> behind;

    static int WritePacket(void* opaque, uint8_t* buf, int size)
    {
        Impl* self = static_cast<Impl*>(opaque);
        int error = 0;
        if (self->behind)
        {
            error = self->behind->Put(buf, size_t(size));
            if (error == 0)
            {
                self->written += uint64_t(size);
            }
        }
        else
        {
            error = WriteAll(self->fd, buf, size_t(size), self->written);
        }
        if (error != 0)
        {
            self->lastErrno = error;
            return AVERROR(error);
        }
        return size;
    }

    // The write-behind thread's failure, once it is known; 0 while none.
    int BehindError()
    {
        if (behind && lastErrno == 0)
        {
            lastErrno = behind->Error();
        }
        return behind ? lastErrno : 0;
    }

    void Release()
    {
        behind.reset();  // before its file closes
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

void CMp4File::SetWriteBehind(size_t bytes)
{
    m_impl->behindBytes = bytes;
}

void CMp4File::SetLengthPrefixedInput(bool prefixed)
{
    m_impl->prefixedInput = prefixed;
}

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
    const size_t behindBytes = d.behindBytes;
    const bool prefixedInput = d.prefixedInput && TakesLengthPrefixed(info.videoCodec);
    d = Impl();
    d.behindBytes = behindBytes;
    d.prefixedInput = prefixedInput;
    d.fd = fd;
    error = 0;
    const AVCodecID codec = CodecOf(info.videoCodec);
    std::vector<uint8_t> extra;
    if (codec == AV_CODEC_ID_H264)
    {
        extra = AvcConfig(keyFrame, size, prefixedInput);
        d.lengthPrefixed = !extra.empty();
        if (extra.empty())
        {
            // Stored with start codes: frames given with lengths get them back.
            std::vector<uint8_t> annexB;
            if (prefixedInput)
            {
                ToAnnexB(keyFrame, size, annexB);
            }
            extra = prefixedInput ? ParameterSets(codec, annexB.data(), annexB.size())
                                  : ParameterSets(codec, keyFrame, size);
        }
    }
    else if (codec == AV_CODEC_ID_HEVC)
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
    // Never less than kIoBufferSize: the muxer goes back within its buffer to fill in a box's size
    // (written behind, the buffer holds only the boxes: a fragment's frames bypass it).
    const size_t behindBuffer = std::min<size_t>(std::max<size_t>(d.behindBytes, kIoBufferSize), 64 << 20);
    const int ioSize = d.behindBytes > 0 ? int(std::min<size_t>(behindBuffer, 1 << 20)) : kIoBufferSize;
    uint8_t* buffer = static_cast<uint8_t*>(av_malloc(size_t(ioSize)));
    d.io = buffer ? avio_alloc_context(buffer, ioSize, 1, &d, nullptr, &Impl::WritePacket, nullptr) : nullptr;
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
    d.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    if (d.behindBytes > 0)
    {
        // Written behind in whole buffers, not at each fragment's end.
        d.behind.reset(new CWriteBehind(fd, behindBuffer));
    }
    else
    {
        d.format->flags |= AVFMT_FLAG_FLUSH_PACKETS;
    }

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
    // The muxer may have changed the time base; milliseconds go over to it by a multiplication
    // where it is a whole number of ticks a millisecond (as libavutil's rescaling would give).
    const AVRational base = d.stream->time_base;
    d.ticksPerMs = base.num == 1 && base.den % 1000 == 0 ? base.den / 1000 : 0;
    d.frameTicks = av_rescale_q(d.frameMs, kMs, base);
    if (d.behind)
    {
        // From here on a fragment's frames go from the muxer's fragment buffer straight into the
        // write-behind buffers, not through the I/O buffer first (the boxes still go through it).
        d.io->direct = 1;
    }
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
    // The frame is handed over without a copy (a packet without a buffer of its own: the muxer
    // copies what it keeps). The packet was left blank by the write before.
    if (d.lengthPrefixed && d.prefixedInput)
    {
        if (size == 0)
        {
            return true;  // no NAL unit in it: nothing to store
        }
        d.packet->data = const_cast<uint8_t*>(payload);
        d.packet->size = int(size);
    }
    else if (d.prefixedInput)
    {
        ToAnnexB(payload, size, d.frame);
        d.packet->data = d.frame.data();
        d.packet->size = int(d.frame.size());
    }
    else if (d.lengthPrefixed)
    {
        ToLengthPrefixed(payload, size, d.frame);
        if (d.frame.empty() || d.frame.size() > size_t(INT32_MAX))
        {
            return true;  // no NAL unit in it: nothing to store
        }
        d.packet->data = d.frame.data();
        d.packet->size = int(d.frame.size());
    }
    else
    {
        d.packet->data = const_cast<uint8_t*>(payload);
        d.packet->size = int(size);
    }
    d.packet->stream_index = d.stream->index;
    const bool exact = d.ticksPerMs > 0 && pts >= 0 && pts <= INT64_MAX / d.ticksPerMs;
    d.packet->pts = exact ? pts * d.ticksPerMs : av_rescale_q(pts, kMs, d.stream->time_base);
    d.packet->dts = d.packet->pts;
    d.packet->duration = d.frameTicks;
    if (key)
    {
        d.packet->flags |= AV_PKT_FLAG_KEY;
    }
    const int rc = av_write_frame(d.format, d.packet);
    av_packet_unref(d.packet);
    if (rc < 0 || d.io->error < 0 || d.BehindError() != 0)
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
        if (d.behind && d.lastErrno == 0)
        {
            d.lastErrno = d.behind->Drain();
        }
        if (rc < 0 || d.io->error < 0 || d.lastErrno != 0)
        {
            error = d.ErrorOf(rc < 0 ? rc : d.io->error);
            ok = false;
        }
    }
    d.behind.reset();  // everything written or failed
    if (d.fd >= 0 && ::fsync(d.fd) != 0 && ok && errno != EINVAL)
    {
        error = errno;
        ok = false;
    }
    d.Release();
    return ok;
}
}  // namespace KxLocalStore
