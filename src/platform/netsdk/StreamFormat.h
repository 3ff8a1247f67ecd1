#pragma once
// The media stream both the device side and the client side speak: a 40-byte stream header that
// names the container, the codecs and the picture, then packets, each a 64-byte packet header and
// its payload. Every field is little-endian and fixed-width; docs/stream-format.md describes the
// layout and how readers find packet boundaries and resume at a packet number.

#include <cstddef>
#include <cstdint>
#include <vector>

#if !defined(__BYTE_ORDER__) || __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "the stream format code assumes a little-endian host"
#endif

namespace KxStream {
constexpr uint32_t kStreamHeaderSize = 40;
constexpr uint32_t kPacketHeaderSize = 64;
constexpr uint16_t kFormatVersion = 1;
// Largest payload a packet may carry; a header claiming more is not a packet.
constexpr uint32_t kMaxPayloadSize = 8u * 1024 * 1024;

// "KXMS" and "KXPK" as they stand in the first four bytes.
constexpr uint8_t kStreamMagic[4] = {'K', 'X', 'M', 'S'};
constexpr uint8_t kPacketMagic[4] = {'K', 'X', 'P', 'K'};

enum Container : uint16_t
{
    kContainerPacketStream = 1,
};

enum VideoCodec : uint16_t
{
    kVideoNone = 0,
    kVideoH264 = 1,
    kVideoMpeg4 = 2,
    kVideoH265 = 3,
    kVideoMjpeg = 4,
};

enum AudioCodec : uint16_t
{
    kAudioNone = 0,
    kAudioG711U = 1,
    kAudioG711A = 2,
};

// Packet types. 0 and 10 carry no packet number.
enum PacketType : uint32_t
{
    kPacketStreamHeader = 0,  // a stream header met inside the byte stream (reported by the parser)
    kPacketVideoKey = 1,      // key frame: decodable alone, parameter sets in band
    kPacketVideo = 2,         // other video frame
    kPacketAudio = 3,         // audio frame
    kPacketPrivate = 10,      // private or filler data; readers pass it over
};

inline bool IsNumberedType(uint32_t type)
{
    return type != kPacketStreamHeader && type != kPacketPrivate;
}

// The 40-byte stream header as it stands on the wire and at the start of a stored file.
struct StreamHeader
{
    uint8_t magic[4];     // "KXMS"
    uint16_t version;     // kFormatVersion
    uint16_t headerSize;  // 40
    uint16_t container;   // Container
    uint16_t videoCodec;  // VideoCodec
    uint16_t width;       // picture size in pixels
    uint16_t height;
    uint16_t frameRateNum;  // frames per second = num / den
    uint16_t frameRateDen;
    uint16_t audioCodec;  // AudioCodec
    uint8_t audioChannels;
    uint8_t audioBits;         // bits per sample before coding
    uint32_t audioSampleRate;  // Hz
    uint32_t flags;            // 0; reserved
    uint32_t reserved;         // 0
    uint32_t crc;              // CRC-32 of bytes 0..35
};
static_assert(sizeof(StreamHeader) == kStreamHeaderSize, "stream header is 40 bytes");
static_assert(offsetof(StreamHeader, container) == 8, "layout");
static_assert(offsetof(StreamHeader, videoCodec) == 10, "layout");
static_assert(offsetof(StreamHeader, width) == 12, "layout");
static_assert(offsetof(StreamHeader, height) == 14, "layout");
static_assert(offsetof(StreamHeader, frameRateNum) == 16, "layout");
static_assert(offsetof(StreamHeader, audioCodec) == 20, "layout");
static_assert(offsetof(StreamHeader, audioSampleRate) == 24, "layout");
static_assert(offsetof(StreamHeader, crc) == 36, "layout");

// The 64-byte header in front of every packet's payload.
struct PacketHeader
{
    uint8_t magic[4];      // "KXPK"
    uint16_t headerSize;   // 64
    uint16_t version;      // kFormatVersion
    uint32_t payloadSize;  // bytes after this header, at most kMaxPayloadSize
    uint32_t payloadCrc;   // CRC-32 of the payload
    uint64_t timeStamp;    // milliseconds on the stream's own clock
    uint16_t year;         // device local time of the frame, to the second
    uint8_t month;         // 1..12
    uint8_t day;           // 1..31
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t reserved0;
    uint32_t duration;      // milliseconds this frame lasts; 0 unknown
    uint32_t packetNumber;  // numbered types: one more than the numbered packet before; else 0
    uint16_t width;         // video: picture size of this frame; audio: 0
    uint16_t height;
    uint32_t reserved1;
    uint32_t reserved2;
    uint32_t packetType;  // PacketType
    uint32_t reserved3;
    uint32_t headerCrc;  // CRC-32 of bytes 0..59
};
static_assert(sizeof(PacketHeader) == kPacketHeaderSize, "packet header is 64 bytes");
static_assert(offsetof(PacketHeader, payloadSize) == 8, "layout");
static_assert(offsetof(PacketHeader, timeStamp) == 16, "layout");
static_assert(offsetof(PacketHeader, year) == 24, "layout");
static_assert(offsetof(PacketHeader, second) == 30, "layout");
static_assert(offsetof(PacketHeader, packetNumber) == 36, "packet number at 36");
static_assert(offsetof(PacketHeader, width) == 40, "layout");
static_assert(offsetof(PacketHeader, packetType) == 52, "packet type at 52");
static_assert(offsetof(PacketHeader, headerCrc) == 60, "layout");

// Stream description in host terms.
struct StreamInfo
{
    uint16_t videoCodec = kVideoH264;
    uint16_t width = 0;
    uint16_t height = 0;
    uint16_t frameRateNum = 25;
    uint16_t frameRateDen = 1;
    uint16_t audioCodec = kAudioNone;
    uint8_t audioChannels = 0;
    uint8_t audioBits = 0;
    uint32_t audioSampleRate = 0;
};

// Device local time of a frame.
struct FrameTime
{
    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
};

// The fields of one packet that a sender chooses.
struct PacketInfo
{
    uint32_t type = kPacketVideo;
    uint32_t number = 0;  // forced to 0 for types 0 and 10
    uint64_t timeStamp = 0;
    FrameTime time;
    uint32_t duration = 0;
    uint16_t width = 0;
    uint16_t height = 0;
};

uint32_t Crc32(const void* data, size_t length, uint32_t crc = 0);

// G.711 mu-law, as voice talk carries it.
uint8_t LinearToMuLaw(int16_t sample);
int16_t MuLawToLinear(uint8_t value);

// Stream header. Parse checks magic, size, version, container and checksum.
void BuildStreamHeader(const StreamInfo& info, uint8_t (&out)[kStreamHeaderSize]);
bool ParseStreamHeader(const uint8_t* data, size_t length, StreamInfo& info);
bool IsStreamHeader(const uint8_t* data, size_t length);

// Packet header for a payload of the given size and checksum.
void BuildPacketHeader(const PacketInfo& info, uint32_t payloadSize, uint32_t payloadCrc,
                       uint8_t (&out)[kPacketHeaderSize]);
// Rewrites number, time stamp and frame time of a built header and seals it again; the cheap path
// of a sender that loops pre-built packets.
void PatchPacketHeader(uint8_t* header, uint32_t number, uint64_t timeStamp, const FrameTime& time);
// Checks magic, size, version, payload size limit and header checksum (not the payload).
bool ParsePacketHeader(const uint8_t* data, size_t length, PacketHeader& out);
// Appends header and payload to out. False (out unchanged) when the payload is too large.
bool AppendPacket(std::vector<uint8_t>& out, const PacketInfo& info, const uint8_t* payload, uint32_t payloadSize);

// One packet taken from the parser. The pointers stay valid until the next Feed or Reset.
// For a stream header met in the data (type 0) the header is filled with type 0, number 0,
// and payload points at the 40 header bytes.
struct Packet
{
    PacketHeader header;     // first, so a record's packet number is at 36 and its type at 52
    const uint8_t* payload;  // the payload bytes
    uint32_t payloadSize;
    const uint8_t* raw;  // the packet as it stood in the data, header included
    uint32_t rawSize;
    uint64_t offset;  // offset of raw within everything fed since Reset
};
static_assert(offsetof(Packet, header) == 0, "header leads the packet record");

// Time stamps and durations in a stream are outside input: readers take them through these
// before any arithmetic. A stamp is kept at most kMaxTimeStamp (thousands of years), so sums and
// differences of two stamps cannot overflow; a duration at most kMaxDuration.
constexpr int64_t kMaxTimeStamp = int64_t(1) << 48;
constexpr int64_t kMaxDuration = 3600000;
// A step of the stream's clock back, or more than this far ahead, is a break: the clock started
// again (a new recording, a device restart, a crafted stamp), not time that passed.
constexpr int64_t kMaxClockStep = 600000;

inline int64_t TimeStampOf(uint64_t stamp)
{
    return stamp > uint64_t(kMaxTimeStamp) ? kMaxTimeStamp : int64_t(stamp);
}
inline int64_t DurationOf(uint32_t duration)
{
    return duration > uint32_t(kMaxDuration) ? kMaxDuration : int64_t(duration);
}
// previous and next as TimeStampOf gives them.
inline bool IsClockBreak(int64_t previous, int64_t next)
{
    return next < previous || next - previous > kMaxClockStep;
}

// One time line over a stream whose clock may break: it starts at 0 with the first stamp and
// follows the steps of the stream's own clock while it runs on (whatever value the clock starts
// at); across a break it goes on from the place before by one frame period, so the line always
// rises, stays within 0..kMaxTimeStamp, and its span is what was played. One thread at a time.
class CTimeLine
{
public:
    // stamp as the packet carries it; period: milliseconds a frame lasts (0 taken as 1).
    int64_t Place(uint64_t stamp, int64_t period);
    void Reset() { *this = CTimeLine(); }

private:
    bool m_started = false;
    uint64_t m_lastRaw = 0;  // the stream's stamp before, as it came
    int64_t m_last = 0;      // its place on the line
};

// Incremental parser: takes the data in chunks of any size and yields whole packets. Garbage,
// torn and corrupt packets are passed over (resynchronisation on the next valid header).
// One thread at a time; no lock of its own.
class CStreamParser
{
public:
    // Room for the last packet taken (kept for Tail), one waiting packet and a 1 MiB chunk.
    static constexpr size_t kDefaultCapacity = 2 * (size_t(kPacketHeaderSize) + kMaxPayloadSize) + 1024 * 1024;

    // A smaller capacity is raised to kDefaultCapacity.
    explicit CStreamParser(size_t capacity = kDefaultCapacity);

    // Forgets all input.
    void Reset();
    // Appends data; false (nothing taken) when the buffered data would pass the capacity.
    bool Feed(const uint8_t* data, size_t length);
    // As Feed, but the bytes are parsed where they lie (a packet begun before them is completed
    // in the parser's buffer, and the start of one they cut is copied there): they must stay as
    // they are until Next has returned false. false (nothing taken) while bytes fed so are not
    // used up, or as Feed. Tail is not kept across it.
    bool FeedInPlace(const uint8_t* data, size_t length);
    // Takes the next whole packet; false when more data is needed.
    bool Next(Packet& packet);
    // The data from the start of the last packet taken to the end of the input; false when no
    // packet has been taken since the last Reset.
    bool Tail(const uint8_t*& data, size_t& length) const;

    // Bytes not yet examined or waiting to complete a packet.
    size_t Buffered() const { return m_data.size() - m_pos + (m_view ? m_viewSize - m_viewPos : 0); }
    uint64_t SkippedBytes() const { return m_skipped; }
    // The last stream header met in the data (false when none).
    bool LastHeader(StreamInfo& info) const;

private:
    void Compact();
    // Next within base[0, end), examined from pos on; baseOffset: the stream offset of base[0];
    // tail: set to the start of the packet taken.
    bool NextIn(const uint8_t* base, size_t end, uint64_t baseOffset, size_t& pos, size_t& tail, Packet& packet);
    // How many bytes more the data at p (avail bytes, starting where a packet may start) needs
    // before Next can tell what it is.
    static size_t Missing(const uint8_t* p, size_t avail);

    size_t m_capacity;
    std::vector<uint8_t> m_data;
    size_t m_pos = 0;         // next byte to examine
    size_t m_tail = kNoTail;  // start of the last packet taken (<= m_pos)
    static constexpr size_t kNoTail = ~size_t(0);
    uint64_t m_base = 0;  // stream offset of m_data[0]
    uint64_t m_skipped = 0;
    bool m_haveHeader = false;
    StreamInfo m_header;
    // FeedInPlace's bytes while they are not used up: m_viewPos is the next byte to examine,
    // m_viewBase the stream offset of m_view[0]; m_joining while m_data still holds bytes before them.
    const uint8_t* m_view = nullptr;
    size_t m_viewSize = 0;
    size_t m_viewPos = 0;
    uint64_t m_viewBase = 0;
    bool m_joining = false;
};
}  // namespace KxStream
