/*
 * Writes and reads a stream of CRC-sealed headers and packets, and holds the checksum, timeline
 * and mu-law helpers that go with it. Writers go through the Build functions or AppendPacket;
 * readers feed CStreamParser and call Next until it returns false. The parser either copies bytes
 * into its own buffer or reads the caller's memory in place, copying only a packet that straddles
 * two feeds. On damage it moves on byte by byte until a header and its CRCs agree again. Headers
 * are copied as structs, so their fields carry the host's byte order.
 */
#include "StreamFormat.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define KX_CRC_CLMUL 1
#endif

namespace KxStream {
namespace {
// Each checksum covers the bytes in front of its own field, so the field's offset is both the
// length to sum and the place to store the result. Moving a field across it changes what is
// protected.
constexpr size_t kStreamCrcSpan = offsetof(StreamHeader, crc);
constexpr size_t kPacketCrcSpan = offsetof(PacketHeader, headerCrc);

void SealPacketHeader(uint8_t* header)
{
    const uint32_t crc = Crc32(header, kPacketCrcSpan);
    std::memcpy(header + kPacketCrcSpan, &crc, sizeof(crc));
}

// Reads a full StreamHeader, so the caller checks the length first. The CRC is taken over the raw
// bytes rather than the copy, and h is filled even when the answer is false.
bool ValidStreamHeader(const uint8_t* data, StreamHeader& h)
{
    std::memcpy(&h, data, sizeof(h));
    return std::memcmp(h.magic, kStreamMagic, 4) == 0 && h.headerSize == kStreamHeaderSize &&
           h.version == kFormatVersion && h.container == kContainerPacketStream && h.crc == Crc32(data, kStreamCrcSpan);
}

#if defined(KX_CRC_CLMUL)
// Moves x forward over the stream by the distance built into k and adds the block found there: low
// half times low constant, high half times high constant. The target attribute lets this compile
// without global flags, so callers must have checked the processor.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i Load(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Carry-less multiplication folds of the reflected CRC-32 (polynomial 0xEDB88320): x^(512+64),
// x^512, x^(128+64), x^128, x^64 modulo P, and P and its Barrett quotient. `crc` is the register
// without zlib's inversions; takes whole 16-byte blocks, at least four of them.
__attribute__((target("pclmul,sse4.1"))) uint32_t FoldBlocks(uint32_t crc, const uint8_t* p, size_t blocks)
{
    const __m128i k1k2 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i poly = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    // The running register enters by XOR into the first four bytes, which is how a reflected CRC
    // continues from earlier data.
    __m128i x0 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x1 = Load(p + 16);
    __m128i x2 = Load(p + 32);
    __m128i x3 = Load(p + 48);
    p += 64;
    blocks -= 4;
    for (; blocks >= 4; blocks -= 4, p += 64)
    {
        // Four independent lanes, each folded over 64 bytes per round, so the multiplications need
        // not wait for one another.
        x0 = Fold(x0, k1k2, Load(p));
        x1 = Fold(x1, k1k2, Load(p + 16));
        x2 = Fold(x2, k1k2, Load(p + 32));
        x3 = Fold(x3, k1k2, Load(p + 48));
    }
    // The lanes lie 16 bytes apart, so they merge in stream order with the 16-byte constants; the
    // remaining single blocks then use the same step.
    x0 = Fold(x0, k3k4, x1);
    x0 = Fold(x0, k3k4, x2);
    x0 = Fold(x0, k3k4, x3);
    for (; blocks > 0; --blocks, p += 16)
    {
        x0 = Fold(x0, k3k4, Load(p));
    }
    // 128 to 64 bits, then to 32 with x^64, then the Barrett reduction.
    x0 = _mm_xor_si128(_mm_clmulepi64_si128(x0, k3k4, 0x10), _mm_srli_si128(x0, 8));
    x0 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x0, low32), k5, 0x00), _mm_srli_si128(x0, 4));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x0, low32), poly, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), poly, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(t, x0), 1));
}
#endif

// Slicing by eight for the runs the folds leave (a packet header, a tail of under 16 bytes): zlib
// takes them a byte at a time. Table k holds the register after a byte and k zero bytes.
struct CrcTables
{
    uint32_t t[8][256];
    CrcTables()
    {
        for (uint32_t n = 0; n < 256; ++n)
        {
            // Eight single-bit steps for one byte value. For n = 0x80 seven shifts leave 1, and
            // the eighth gives 0xEDB88320.
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
            {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[0][n] = c;
        }
        for (uint32_t n = 0; n < 256; ++n)
        {
            for (int k = 1; k < 8; ++k)
            {
                // Appends one more zero byte to the entry of the table before, so table k - 1 must
                // be complete for n first.
                t[k][n] = t[0][t[k - 1][n] & 0xff] ^ (t[k - 1][n] >> 8);
            }
        }
    }
};

// `crc` without zlib's inversions.
uint32_t SliceBy8(uint32_t crc, const uint8_t* p, size_t length)
{
    // Built once, on the first call; C++ makes that initialisation thread-safe.
    static const CrcTables tables;
    const auto& t = tables.t;
    for (; length >= 8; length -= 8, p += 8)
    {
        uint32_t lo = 0;
        uint32_t hi = 0;
        std::memcpy(&lo, p, 4);
        std::memcpy(&hi, p + 4, 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        lo = __builtin_bswap32(lo);
        hi = __builtin_bswap32(hi);
#endif
        // Only the first four bytes meet the old register. Byte 0 still has seven bytes after it
        // and so uses table 7, while byte 7 uses table 0.
        lo ^= crc;
        crc = t[7][lo & 0xff] ^ t[6][(lo >> 8) & 0xff] ^ t[5][(lo >> 16) & 0xff] ^ t[4][lo >> 24] ^ t[3][hi & 0xff] ^
              t[2][(hi >> 8) & 0xff] ^ t[1][(hi >> 16) & 0xff] ^ t[0][hi >> 24];
    }
    for (; length > 0; --length, ++p)
    {
        crc = t[0][(crc ^ *p) & 0xff] ^ (crc >> 8);
    }
    return crc;
}
}  // namespace

uint32_t Crc32(const void* data, size_t length, uint32_t crc)
{
    // zlib's CRC-32 (same polynomial, pre/post inversion and chaining); whole 16-byte blocks of a
    // longer run by carry-less multiplication where the processor has it, the rest by slicing (a
    // long run without it through zlib).
    const auto* p = static_cast<const uint8_t*>(data);
#if defined(KX_CRC_CLMUL)
    static const bool clmul = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    // 64 bytes are the four blocks FoldBlocks needs at least.
    if (clmul && length >= 64)
    {
        const size_t blocks = length / 16;
        // The inversions undo zlib's on the way in and restore them on the way out, so crc can go
        // straight on to the next stage. A run of 100 bytes folds six blocks (96 bytes) and leaves
        // 4 for slicing.
        crc = ~FoldBlocks(~crc, p, blocks);
        p += blocks * 16;
        length -= blocks * 16;
    }
#endif
    // Also takes what the folds left, always under 16 bytes. An empty run returns crc unchanged
    // and never touches p, so a null pointer with length 0 is fine.
    if (length < 4096)
    {
        return ~SliceBy8(~crc, p, length);
    }
    return static_cast<uint32_t>(crc32_z(crc, p, length));
}

void BuildStreamHeader(const StreamInfo& info, uint8_t (&out)[kStreamHeaderSize])
{
    StreamHeader h{};
    std::memcpy(h.magic, kStreamMagic, 4);
    h.version = kFormatVersion;
    h.headerSize = kStreamHeaderSize;
    h.container = kContainerPacketStream;
    h.videoCodec = info.videoCodec;
    h.width = info.width;
    h.height = info.height;
    h.frameRateNum = info.frameRateNum;
    h.frameRateDen = info.frameRateDen;
    h.audioCodec = info.audioCodec;
    h.audioChannels = info.audioChannels;
    h.audioBits = info.audioBits;
    h.audioSampleRate = info.audioSampleRate;
    std::memcpy(out, &h, sizeof(h));
    // The CRC is computed over the bytes already laid out in out, then the second copy puts it in
    // place. Fields not set above stay zero and are summed as such.
    h.crc = Crc32(out, kStreamCrcSpan);
    std::memcpy(out, &h, sizeof(h));
}

// Leaves info untouched unless the whole header is valid.
bool ParseStreamHeader(const uint8_t* data, size_t length, StreamInfo& info)
{
    StreamHeader h;
    if (data == nullptr || length < kStreamHeaderSize || !ValidStreamHeader(data, h))
    {
        return false;
    }
    info.videoCodec = h.videoCodec;
    info.width = h.width;
    info.height = h.height;
    info.frameRateNum = h.frameRateNum;
    info.frameRateDen = h.frameRateDen;
    info.audioCodec = h.audioCodec;
    info.audioChannels = h.audioChannels;
    info.audioBits = h.audioBits;
    info.audioSampleRate = h.audioSampleRate;
    return true;
}

bool IsStreamHeader(const uint8_t* data, size_t length)
{
    StreamInfo info;
    return ParseStreamHeader(data, length, info);
}

// The payload's CRC comes from the caller, so the payload itself need not be at hand. AppendPacket
// keeps the size limit that ParsePacketHeader enforces on reading.
void BuildPacketHeader(const PacketInfo& info, uint32_t payloadSize, uint32_t payloadCrc,
                       uint8_t (&out)[kPacketHeaderSize])
{
    PacketHeader h{};
    std::memcpy(h.magic, kPacketMagic, 4);
    h.headerSize = kPacketHeaderSize;
    h.version = kFormatVersion;
    h.payloadSize = payloadSize;
    h.payloadCrc = payloadCrc;
    h.timeStamp = info.timeStamp;
    h.year = info.time.year;
    h.month = info.time.month;
    h.day = info.time.day;
    h.hour = info.time.hour;
    h.minute = info.time.minute;
    h.second = info.time.second;
    h.duration = info.duration;
    h.packetNumber = IsNumberedType(info.type) ? info.number : 0;
    h.width = info.width;
    h.height = info.height;
    h.packetType = info.type;
    std::memcpy(out, &h, sizeof(h));
    SealPacketHeader(out);
}

// Renumbers and restamps a finished packet where it lies, leaving payload, payload CRC and
// duration alone. Fields are reached by memcpy at their offsets because the header may sit
// unaligned in a buffer.
void PatchPacketHeader(uint8_t* header, uint32_t number, uint64_t timeStamp, const FrameTime& time)
{
    uint32_t type;
    std::memcpy(&type, header + offsetof(PacketHeader, packetType), sizeof(type));
    if (!IsNumberedType(type))
    {
        number = 0;
    }
    std::memcpy(header + offsetof(PacketHeader, packetNumber), &number, sizeof(number));
    std::memcpy(header + offsetof(PacketHeader, timeStamp), &timeStamp, sizeof(timeStamp));
    std::memcpy(header + offsetof(PacketHeader, year), &time.year, sizeof(time.year));
    // Relies on month, day, hour, minute and second being consecutive single bytes in
    // PacketHeader.
    uint8_t* t = header + offsetof(PacketHeader, month);
    t[0] = time.month;
    t[1] = time.day;
    t[2] = time.hour;
    t[3] = time.minute;
    t[4] = time.second;
    SealPacketHeader(header);
}

// Judges the header only; the payload's CRC is left to the caller. The size limit and header CRC
// together keep a damaged length from making the parser wait for bytes that never come. out is
// overwritten even on failure.
bool ParsePacketHeader(const uint8_t* data, size_t length, PacketHeader& out)
{
    if (data == nullptr || length < kPacketHeaderSize)
    {
        return false;
    }
    std::memcpy(&out, data, sizeof(out));
    return std::memcmp(out.magic, kPacketMagic, 4) == 0 && out.headerSize == kPacketHeaderSize &&
           out.version == kFormatVersion && out.payloadSize <= kMaxPayloadSize &&
           out.headerCrc == Crc32(data, kPacketCrcSpan);
}

bool AppendPacket(std::vector<uint8_t>& out, const PacketInfo& info, const uint8_t* payload, uint32_t payloadSize)
{
    // A null payload is accepted only with size 0, giving a bare header. On refusal out is
    // unchanged.
    if (payloadSize > kMaxPayloadSize || (payload == nullptr && payloadSize != 0))
    {
        return false;
    }
    uint8_t header[kPacketHeaderSize];
    BuildPacketHeader(info, payloadSize, Crc32(payload, payloadSize), header);
    // The insert may reallocate out, so payload must not point into it.
    out.insert(out.end(), header, header + kPacketHeaderSize);
    out.insert(out.end(), payload, payload + payloadSize);
    return true;
}

CStreamParser::CStreamParser(size_t capacity) : m_capacity(capacity)
{
    // The kept packet and a waiting packet of the largest size must always fit.
    if (m_capacity < kDefaultCapacity)
    {
        m_capacity = kDefaultCapacity;
    }
}

// Forgets the last stream header and any unread bytes in place, and restarts packet offsets at 0.
// The capacity stays.
void CStreamParser::Reset()
{
    m_data.clear();
    m_pos = 0;
    m_tail = kNoTail;
    m_base = 0;
    m_view = nullptr;
    m_joining = false;
    m_skipped = 0;
    m_haveHeader = false;
}

// Drops bytes no longer needed, but keeps the last returned packet while m_tail marks it. m_base
// grows by what is erased so stream offsets hold: base 1000, tail 200, pos 260 become 1200, 0 and
// 60, and the next byte is still at 1260.
void CStreamParser::Compact()
{
    const size_t keep = (m_tail != kNoTail) ? m_tail : m_pos;
    if (keep == 0)
    {
        return;
    }
    m_data.erase(m_data.begin(), m_data.begin() + static_cast<std::ptrdiff_t>(keep));
    m_base += keep;
    m_pos -= keep;
    if (m_tail != kNoTail)
    {
        m_tail -= keep;
    }
}

// Copies the bytes in, which may move the buffer: pointers from earlier packets and from Tail end
// here. Refused while bytes given in place are still unread, since these would then land in front
// of them.
bool CStreamParser::Feed(const uint8_t* data, size_t length)
{
    if (length == 0)
    {
        return true;
    }
    if (data == nullptr || m_view != nullptr)
    {
        return false;
    }
    Compact();
    // Compared by subtraction so the sum of the sizes cannot wrap.
    if (length > m_capacity || m_data.size() > m_capacity - length)
    {
        return false;
    }
    m_data.insert(m_data.end(), data, data + length);
    return true;
}

// Packets point into the buffer or the caller's memory, not at copies. With bytes in place, a
// later call may grow or replace the buffer, so use each packet before asking for the next.
bool CStreamParser::Next(Packet& packet)
{
    if (m_view == nullptr)
    {
        return NextIn(m_data.data(), m_data.size(), m_base, m_pos, m_tail, packet);
    }
    while (m_joining)
    {
        // A packet begun before the bytes in place: completed in the buffer from them, as far as
        // it needs, and the rest taken where it lies once the buffer is used up.
        if (NextIn(m_data.data(), m_data.size(), m_base, m_pos, m_tail, packet))
        {
            m_joining = m_pos < m_data.size();
            return true;
        }
        if (m_pos >= m_data.size())
        {
            m_joining = false;
            break;
        }
        if (m_viewPos >= m_viewSize)
        {
            m_view = nullptr;  // all of it joined the buffer
            m_joining = false;
            return false;
        }
        // Takes only what the begun packet lacks, so the packets after it can be read without
        // copying.
        const size_t join = std::min(Missing(m_data.data() + m_pos, m_data.size() - m_pos), m_viewSize - m_viewPos);
        m_data.insert(m_data.end(), m_view + m_viewPos, m_view + m_viewPos + join);
        m_viewPos += join;
    }
    // m_tail is an index into m_data and means nothing for the caller's memory, so the position
    // goes into a throwaway.
    size_t noTail = kNoTail;
    if (NextIn(m_view, m_viewSize, m_viewBase, m_viewPos, noTail, packet))
    {
        return true;
    }
    // What is left of the bytes in place starts a packet: kept for the next bytes.
    m_data.assign(m_view + m_viewPos, m_view + m_viewSize);
    m_base = m_viewBase + m_viewPos;
    m_pos = 0;
    m_tail = kNoTail;
    m_view = nullptr;
    return false;
}

// The caller's memory must stay valid and unchanged until Next returns false; by then any
// unfinished rest has been copied.
bool CStreamParser::FeedInPlace(const uint8_t* data, size_t length)
{
    if (length == 0)
    {
        return true;
    }
    if (data == nullptr || m_view != nullptr)
    {
        return false;
    }
    // Without a tail Compact also erases the last returned packet, leaving only the unread start
    // of the next one.
    m_tail = kNoTail;
    Compact();
    if (length > m_capacity || m_data.size() > m_capacity - length)
    {
        return false;
    }
    m_view = data;
    m_viewSize = length;
    m_viewPos = 0;
    // Stream offset of the first byte in place: with m_base 1200 and 30 bytes waiting it is 1230.
    m_viewBase = m_base + m_data.size();
    m_joining = m_pos < m_data.size();
    return true;
}

// Smallest number of bytes that can bring the packet begun at p further: first the magic, then the
// header, then the payload its header announces. Never 0, so the join loop in Next always
// advances.
size_t CStreamParser::Missing(const uint8_t* p, size_t avail)
{
    if (avail < 4)
    {
        return 4 - avail;
    }
    if (std::memcmp(p, kStreamMagic, 4) == 0)
    {
        return avail < kStreamHeaderSize ? kStreamHeaderSize - avail : 1;
    }
    if (avail < kPacketHeaderSize)
    {
        return kPacketHeaderSize - avail;
    }
    PacketHeader h;
    if (ParsePacketHeader(p, avail, h) && avail < size_t(kPacketHeaderSize) + h.payloadSize)
    {
        return size_t(kPacketHeaderSize) + h.payloadSize - avail;
    }
    return 1;
}

// Searches one run of memory, buffer or bytes in place, from pos. False means more bytes are
// needed, with pos left at the start of a possible packet or at end; m_skipped counts the bytes
// passed over.
bool CStreamParser::NextIn(const uint8_t* base, size_t end, uint64_t baseOffset, size_t& pos, size_t& tail,
                           Packet& packet)
{
    while (pos < end)
    {
        const size_t avail = end - pos;
        const uint8_t* p = base + pos;
        if (p[0] != 'K')
        {
            const void* k = std::memchr(p + 1, 'K', avail - 1);
            const size_t next = k ? static_cast<size_t>(static_cast<const uint8_t*>(k) - base) : end;
            m_skipped += next - pos;
            pos = next;
            continue;
        }
        // A possible magic: wait until its four bytes are there.
        const size_t prefix = avail < 4 ? avail : 4;
        const bool packetMagic = std::memcmp(p, kPacketMagic, prefix) == 0;
        const bool headerMagic = std::memcmp(p, kStreamMagic, prefix) == 0;
        if ((packetMagic || headerMagic) && avail < 4)
        {
            return false;
        }
        if (packetMagic)
        {
            if (avail < kPacketHeaderSize)
            {
                return false;
            }
            PacketHeader h;
            if (ParsePacketHeader(p, avail, h))
            {
                const size_t total = size_t(kPacketHeaderSize) + h.payloadSize;
                if (avail < total)
                {
                    return false;
                }
                // On a mismatch only one byte is skipped, not the announced size, so a good packet
                // lying inside the damaged span is still found.
                if (Crc32(p + kPacketHeaderSize, h.payloadSize) == h.payloadCrc)
                {
                    packet.header = h;
                    packet.payload = p + kPacketHeaderSize;
                    packet.payloadSize = h.payloadSize;
                    packet.raw = p;
                    packet.rawSize = static_cast<uint32_t>(total);
                    packet.offset = baseOffset + pos;
                    tail = pos;
                    pos += total;
                    return true;
                }
            }
        }
        else if (headerMagic)
        {
            if (avail < kStreamHeaderSize)
            {
                return false;
            }
            StreamInfo info;
            if (ParseStreamHeader(p, avail, info))
            {
                m_header = info;
                m_haveHeader = true;
                // A stream header has no packet header of its own, so one is made up for the
                // caller. It carries the stream magic and no CRC, and payload and raw are the same
                // bytes.
                std::memset(&packet.header, 0, sizeof(packet.header));
                std::memcpy(packet.header.magic, kStreamMagic, 4);
                packet.header.headerSize = kStreamHeaderSize;
                packet.header.version = kFormatVersion;
                packet.header.payloadSize = kStreamHeaderSize;
                packet.header.width = info.width;
                packet.header.height = info.height;
                packet.header.packetType = kPacketStreamHeader;
                packet.payload = p;
                packet.payloadSize = kStreamHeaderSize;
                packet.raw = p;
                packet.rawSize = kStreamHeaderSize;
                packet.offset = baseOffset + pos;
                tail = pos;
                pos += kStreamHeaderSize;
                return true;
            }
        }
        // Not a packet here: step over this byte and search on.
        ++m_skipped;
        ++pos;
    }
    return false;
}

// Gives everything from the start of the last returned packet to the end of the buffer, including
// fed bytes not parsed yet.
bool CStreamParser::Tail(const uint8_t*& data, size_t& length) const
{
    if (m_tail == kNoTail)
    {
        return false;
    }
    data = m_data.data() + m_tail;
    length = m_data.size() - m_tail;
    return true;
}

bool CStreamParser::LastHeader(StreamInfo& info) const
{
    if (!m_haveHeader)
    {
        return false;
    }
    info = m_header;
    return true;
}

// Turns raw stamps into a timeline that starts at 0 and never runs back. A backward or too large
// jump counts as one period: stamps 1000, 1040, 500, 540 with period 40 give 0, 40, 80, 120. Equal
// stamps give equal places, and the result stops at kMaxTimeStamp.
int64_t CTimeLine::Place(uint64_t stamp, int64_t period)
{
    if (!m_started)
    {
        m_started = true;
        m_lastRaw = stamp;
        m_last = 0;
        return 0;
    }
    // The gap is taken between the raw stamps, so a clock that starts anywhere (even near the top
    // of the 64-bit range) runs on as it does from zero.
    const uint64_t gap = stamp - m_lastRaw;
    const int64_t step = stamp >= m_lastRaw && gap <= uint64_t(kMaxClockStep)
                             ? int64_t(gap)
                             : std::clamp<int64_t>(period, 1, kMaxDuration);
    m_lastRaw = stamp;
    m_last = std::min(m_last + step, kMaxTimeStamp);
    return m_last;
}

// G.711 mu-law: sign, three exponent bits and four mantissa bits, all inverted. For 1000 the
// biased value is 1132, the exponent 3 and the mantissa 1, so the byte is 0xCE.
uint8_t LinearToMuLaw(int16_t sample)
{
    constexpr int kBias = 0x84;
    constexpr int kClip = 32635;
    int s = sample;
    const int sign = s < 0 ? 0x80 : 0;
    if (s < 0)
    {
        s = -s;
    }
    // Clipping first keeps the sum at 32767 or below, and the bias guarantees a set bit at 0x80 or
    // above for the exponent search.
    s = (s < kClip ? s : kClip) + kBias;
    int exponent = 7;
    for (int mask = 0x4000; (s & mask) == 0 && exponent > 0; mask >>= 1)
    {
        --exponent;
    }
    const int mantissa = (s >> (exponent + 3)) & 0x0F;
    return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

// Reverses the steps and takes the bias off again, with the loss of the four-bit mantissa: 0xCE
// comes back as 988, not 1000.
int16_t MuLawToLinear(uint8_t value)
{
    value = static_cast<uint8_t>(~value);
    const int sign = value & 0x80;
    const int exponent = (value >> 4) & 7;
    const int mantissa = value & 0x0F;
    const int sample = (((mantissa << 3) + 0x84) << exponent) - 0x84;
    return static_cast<int16_t>(sign ? -sample : sample);
}
}  // namespace KxStream
