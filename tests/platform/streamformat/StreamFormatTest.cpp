/*
 * Exercises the KxStream checksum, the stream and packet header builders and parsers, the
 * incremental parser and the time line with GoogleTest. The parser tests follow one pattern: Add,
 * AddHeader and AddGarbage build a byte stream in a Built while noting what must come out, TakeAll
 * drains a CStreamParser into a Taken, and ExpectSame compares the two. ParseInChunks runs a
 * copying and an in-place parser side by side over the same cuts, so most chunking tests cover
 * both ways of feeding. Expectations are gathered while the bytes are written, so a helper that
 * changes the data must keep the type, number and offset lists in step.
 */
#include "StreamFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace KxStream;

namespace {
typedef std::vector<uint8_t> Bytes;

// Copies through memcpy because fields are read from byte buffers with no alignment promise. The
// value is in the host's byte order.
uint32_t Read32(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

StreamInfo Info(uint16_t w, uint16_t h)
{
    StreamInfo info;
    info.width = w;
    info.height = h;
    return info;
}

// BuildStreamHeader fills a plain array of kStreamHeaderSize bytes; returning it as Bytes lets
// tests compare whole headers with ==.
Bytes Header(const StreamInfo& info)
{
    uint8_t h[kStreamHeaderSize];
    BuildStreamHeader(info, h);
    return Bytes(h, h + kStreamHeaderSize);
}

// The contents depend only on size and seed, so the same packet built twice has the same bytes.
// With seed 11, byte 0 is 'K', byte 1 is 11 + 31 = 42, and byte 7 is 'K' again.
Bytes Payload(size_t size, uint8_t seed)
{
    Bytes b(size);
    for (size_t i = 0; i < size; ++i)
    {
        // Sprinkle magic letters into payloads so a parser that scans inside them is caught.
        b[i] = (i % 7 == 0) ? 'K' : static_cast<uint8_t>(seed + i * 31);
    }
    return b;
}

// Derives the times from the number so that neighbouring packets differ: number 100 gets time
// stamp 4000 and second 40. The multiplication is done in 64 bits, so even number 0xFFFFFFFF does
// not wrap.
PacketInfo Frame(uint32_t type, uint32_t number)
{
    PacketInfo p;
    p.type = type;
    p.number = number;
    p.timeStamp = uint64_t(number) * 40;
    p.time = FrameTime{2026, 12, 26, 10, 11, static_cast<uint8_t>(number % 60)};
    p.width = 352;
    p.height = 288;
    return p;
}

// The three lists run in parallel, one entry per packet. Garbage goes into data alone, and so
// shows up only as a shift in the offsets that follow it.
struct Built
{
    Bytes data;
    std::vector<uint32_t> types;  // of every packet the parser must yield, in order
    std::vector<uint32_t> numbers;
    std::vector<size_t> offsets;
};

// Notes the offset before appending, while data.size() is still the start of the new packet. The
// ASSERT leaves only this helper, not the calling test, so after a failed append offsets is one
// entry longer than types and ExpectSame reports a mismatch as well.
void Add(Built& b, uint32_t type, uint32_t number, size_t payloadSize)
{
    b.offsets.push_back(b.data.size());
    const Bytes payload = Payload(payloadSize, static_cast<uint8_t>(number));
    ASSERT_TRUE(AppendPacket(b.data, Frame(type, number), payload.data(), static_cast<uint32_t>(payload.size())));
    b.types.push_back(type);
    // Unnumbered types are written with number 0 whatever the caller passes, so 0 is what must be
    // read back: the private packet 55 in Sample is expected as 0.
    b.numbers.push_back(IsNumberedType(type) ? number : 0);
}

// A stream header is not wrapped by AppendPacket, yet the parser hands it out as a packet of type
// kPacketStreamHeader with number 0, so it takes an entry in each list.
void AddHeader(Built& b, const StreamInfo& info)
{
    b.offsets.push_back(b.data.size());
    const Bytes h = Header(info);
    b.data.insert(b.data.end(), h.begin(), h.end());
    b.types.push_back(kPacketStreamHeader);
    b.numbers.push_back(0);
}

void AddGarbage(Built& b, const std::string& garbage)
{
    b.data.insert(b.data.end(), garbage.begin(), garbage.end());
}

// A header, then key frame, frames, an audio frame, an empty private packet, another key frame.
Built Sample()
{
    Built b;
    AddHeader(b, Info(352, 288));
    Add(b, kPacketVideoKey, 100, 3000);
    Add(b, kPacketVideo, 101, 500);
    Add(b, kPacketAudio, 102, 160);
    Add(b, kPacketPrivate, 55, 0);
    Add(b, kPacketVideo, 103, 1);
    Add(b, kPacketVideoKey, 104, 2500);
    return b;
}

// Mirrors the lists of Built, but with 64-bit offsets, as they count from the start of everything
// fed rather than within one buffer.
struct Taken
{
    std::vector<uint32_t> types;
    std::vector<uint32_t> numbers;
    std::vector<uint64_t> offsets;
};

// Drains the parser until Next has no whole packet left. It appends to taken, so calling it after
// each Feed gathers the packets of the whole stream in order.
void TakeAll(CStreamParser& parser, Taken& taken)
{
    Packet p;
    while (parser.Next(p))
    {
        taken.types.push_back(p.header.packetType);
        // Reads the number from its fixed place, byte 36, instead of through the named field, so
        // the layout is checked too. When raw and payload are the same pointer, no packet header
        // stands in front of the payload, and the number has to come from the header struct that
        // the parser filled in.
        taken.numbers.push_back(
            Read32(p.raw == p.payload ? reinterpret_cast<const uint8_t*>(&p.header) + 36 : p.raw + 36));
        taken.offsets.push_back(p.offset);
        // The checksum is compared only where a packet header precedes the payload.
        if (p.raw != p.payload)
        {
            EXPECT_EQ(Crc32(p.payload, p.payloadSize), p.header.payloadCrc) << "packet at " << p.offset;
        }
    }
}

// Parses the data fed in chunks cut at `cuts`, copied (Feed) and where they lie (FeedInPlace, each
// chunk in a buffer of its own that is overwritten once its packets are taken): both take the same
// packets and pass over the same bytes. The copied parse's packets.
Taken ParseInChunks(const Bytes& data, const std::vector<size_t>& cuts)
{
    CStreamParser parser;
    CStreamParser inPlace;
    Taken taken;
    Taken takenInPlace;
    size_t from = 0;
    // Runs one step more than there are cuts, the last chunk reaching to the end of the data; with
    // no cuts the whole input is one chunk. Cuts must ascend and stay within the data, since each
    // length is cut - from. The checks here are EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    for (size_t i = 0; i <= cuts.size(); ++i)
    {
        const size_t cut = i < cuts.size() ? cuts[i] : data.size();
        EXPECT_TRUE(parser.Feed(data.data() + from, cut - from));
        TakeAll(parser, taken);
        Bytes chunk(data.begin() + std::ptrdiff_t(from), data.begin() + std::ptrdiff_t(cut));
        EXPECT_TRUE(inPlace.FeedInPlace(chunk.data(), chunk.size()));
        TakeAll(inPlace, takenInPlace);
        // The chunk dies at the end of this pass. Filling it with 'K' first makes an in-place
        // parser that still reads from it, rather than from bytes it kept itself, see wrong data
        // and differ from the copying one.
        std::fill(chunk.begin(), chunk.end(), uint8_t('K'));
        from = cut;
    }
    EXPECT_EQ(taken.types, takenInPlace.types);
    EXPECT_EQ(taken.numbers, takenInPlace.numbers);
    EXPECT_EQ(taken.offsets, takenInPlace.offsets);
    EXPECT_EQ(parser.SkippedBytes(), inPlace.SkippedBytes());
    EXPECT_EQ(parser.Buffered(), inPlace.Buffered());
    return taken;
}

// The caller's text goes into each message, because the same comparison runs for thousands of cuts
// and a bare mismatch would not tell which one failed.
void ExpectSame(const Built& b, const Taken& t, const std::string& where)
{
    EXPECT_EQ(b.types, t.types) << where;
    EXPECT_EQ(b.numbers, t.numbers) << where;
    // The offset vectors have different element types and cannot be compared as a whole. The size
    // check must be an ASSERT, or the loop would index past the end of the shorter list.
    ASSERT_EQ(b.offsets.size(), t.offsets.size()) << where;
    for (size_t i = 0; i < b.offsets.size(); ++i)
    {
        EXPECT_EQ(b.offsets[i], t.offsets[i]) << where << " packet " << i;
    }
}
}  // namespace

// Stored files and the emulator's packets carry this checksum: its value must never change.
TEST(StreamChecksum, IsTheStandardCrc32AndChainsAcrossPieces)
{
    const char text[] = "123456789";
    EXPECT_EQ(Crc32(text, 9), 0xCBF43926u);
    // No bytes leave the running value as it was, and that value starts at 0.
    EXPECT_EQ(Crc32(text, 0), 0u);
    // A finished checksum goes back in as the third argument unchanged; the caller does no
    // inverting between pieces.
    EXPECT_EQ(Crc32(text + 4, 5, Crc32(text, 4)), 0xCBF43926u);
}

// Bit by bit, as the polynomial defines it.
static uint32_t ReferenceCrc32(const uint8_t* p, size_t n, uint32_t crc)
{
    // Inverting on entry and again on return is what lets a finished value serve as the next
    // starting value. With n equal to 0 the two cancel and crc comes back unchanged.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
    {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
        {
            // 0 - (crc & 1) is a mask: all ones when the lowest bit is set, zero otherwise. A
            // register of 1 becomes 0 ^ 0xEDB88320, a register of 2 just becomes 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Long runs go through whole blocks and a tail: every length around the block and fold sizes, at
// every alignment and from a running value, against the bitwise definition.
TEST(StreamChecksum, EveryLengthAndAlignmentMatchesTheDefinition)
{
    Bytes data(70000);
    uint32_t seed = 12345;
    for (uint8_t& b : data)
    {
        seed = seed * 1103515245u + 12345u;
        // The generator has a fixed seed, so a failure repeats exactly. Its lowest bits have very
        // short periods, hence the byte is taken from bits 16 to 23.
        b = uint8_t(seed >> 16);
    }
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 300; ++n)
    {
        lengths.push_back(n);
    }
    for (size_t n : {1023u, 1024u, 1025u, 4096u, 4111u, 15000u, 65536u, 69990u})
    {
        lengths.push_back(n);
    }
    // The furthest read ends at 7 + 69990 = 69997, inside the 70000 bytes. A longer length or more
    // offsets needs a larger buffer.
    for (size_t offset = 0; offset < 8; ++offset)
    {
        for (size_t n : lengths)
        {
            // Besides the usual 0, a start of 0xFFFFFFFF inverts to a register of zero, and the
            // third value is an ordinary running checksum.
            for (uint32_t start : {0u, 0xFFFFFFFFu, 0x1234ABCDu})
            {
                const uint8_t* p = data.data() + offset;
                ASSERT_EQ(Crc32(p, n, start), ReferenceCrc32(p, n, start))
                    << "length " << n << ", offset " << offset << ", start " << start;
            }
        }
    }
    // Zero bytes change the register only through the shifts, so this run checks that they still
    // count.
    std::memset(data.data(), 0, 4096);
    EXPECT_EQ(Crc32(data.data(), 4096), ReferenceCrc32(data.data(), 4096, 0));
}

TEST(StreamHeader, RoundTripKeepsEveryField)
{
    StreamInfo in;
    in.videoCodec = kVideoMpeg4;
    in.width = 1920;
    in.height = 1080;
    in.frameRateNum = 30000;
    in.frameRateDen = 1001;
    in.audioCodec = kAudioG711U;
    in.audioChannels = 1;
    in.audioBits = 16;
    in.audioSampleRate = 8000;
    const Bytes h = Header(in);

    EXPECT_EQ(0, std::memcmp(h.data(), "KXMS", 4));
    EXPECT_NE(0, h[0]);  // callers test the first byte for "no header"
    StreamInfo out;
    ASSERT_TRUE(ParseStreamHeader(h.data(), h.size(), out));
    EXPECT_EQ(in.videoCodec, out.videoCodec);
    EXPECT_EQ(in.width, out.width);
    EXPECT_EQ(in.height, out.height);
    EXPECT_EQ(in.frameRateNum, out.frameRateNum);
    EXPECT_EQ(in.frameRateDen, out.frameRateDen);
    EXPECT_EQ(in.audioCodec, out.audioCodec);
    EXPECT_EQ(in.audioChannels, out.audioChannels);
    EXPECT_EQ(in.audioBits, out.audioBits);
    EXPECT_EQ(in.audioSampleRate, out.audioSampleRate);
    // The same stream always gives the same bytes, so readers can compare headers.
    EXPECT_EQ(h, Header(in));
    EXPECT_NE(h, Header(Info(640, 480)));
}

TEST(StreamHeader, AnyChangedByteOrShortLengthIsRefused)
{
    const Bytes good = Header(Info(704, 576));
    StreamInfo out;
    // One byte short is refused although every byte present is right, and a null pointer is
    // refused even with a plausible length.
    EXPECT_FALSE(ParseStreamHeader(good.data(), good.size() - 1, out));
    EXPECT_FALSE(ParseStreamHeader(nullptr, 40, out));
    for (size_t i = 0; i < good.size(); ++i)
    {
        Bytes bad = good;
        // Flipping a single bit in each position in turn shows that no byte of the header goes
        // unchecked, unused ones included.
        bad[i] ^= 0x01;
        EXPECT_FALSE(ParseStreamHeader(bad.data(), bad.size(), out)) << "byte " << i;
    }
    const Bytes zeros(40, 0);
    EXPECT_FALSE(IsStreamHeader(zeros.data(), zeros.size()));
}

TEST(PacketHeader, NumberAndTypeStandAtTheirOffsets)
{
    struct Row
    {
        const char* name;
        uint32_t type;
        uint32_t number;
        // What must stand at byte 36: the number itself for numbered types, up to the full 32-bit
        // range, and 0 for the others.
        uint32_t expectedNumber;
    } rows[] = {
        {"key_frame", kPacketVideoKey, 7, 7},
        {"frame", kPacketVideo, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"audio", kPacketAudio, 9, 9},
        {"header_type_unnumbered", kPacketStreamHeader, 5, 0},
        {"private_unnumbered", kPacketPrivate, 5, 0},
    };
    for (const Row& row : rows)
    {
        uint8_t h[kPacketHeaderSize];
        // 0x1234 is not computed from any payload. ParsePacketHeader sees the header alone, so it
        // can only carry the payload checksum through; comparing it with the data is left to
        // whoever has the payload.
        BuildPacketHeader(Frame(row.type, row.number), 10, 0x1234, h);
        EXPECT_EQ(row.expectedNumber, Read32(h + 36)) << row.name;
        EXPECT_EQ(row.type, Read32(h + 52)) << row.name;
        PacketHeader parsed;
        ASSERT_TRUE(ParsePacketHeader(h, sizeof(h), parsed)) << row.name;
        EXPECT_EQ(10u, parsed.payloadSize) << row.name;
        EXPECT_EQ(0x1234u, parsed.payloadCrc) << row.name;
        EXPECT_EQ(2026, parsed.year) << row.name;
        EXPECT_EQ(12, parsed.month) << row.name;
        EXPECT_EQ(26, parsed.day) << row.name;
        EXPECT_EQ(10, parsed.hour) << row.name;
        EXPECT_EQ(11, parsed.minute) << row.name;
    }
}

TEST(PacketHeader, PatchRewritesNumberAndTimesAndStaysValid)
{
    uint8_t h[kPacketHeaderSize];
    BuildPacketHeader(Frame(kPacketVideoKey, 1), 100, 0xABCD, h);
    // Patches the finished header in place. Since a header with a changed byte is refused, the
    // parse below succeeds only if the patch also renews the header's own check. Size, type and
    // payload checksum must come through untouched.
    PatchPacketHeader(h, 4242, 987654321012ull, FrameTime{2031, 1, 2, 3, 4, 5});
    PacketHeader p;
    ASSERT_TRUE(ParsePacketHeader(h, sizeof(h), p));
    EXPECT_EQ(4242u, p.packetNumber);
    EXPECT_EQ(987654321012ull, p.timeStamp);
    EXPECT_EQ(2031, p.year);
    EXPECT_EQ(1, p.month);
    EXPECT_EQ(2, p.day);
    EXPECT_EQ(3, p.hour);
    EXPECT_EQ(4, p.minute);
    EXPECT_EQ(5, p.second);
    EXPECT_EQ(0xABCDu, p.payloadCrc);
    EXPECT_EQ(100u, p.payloadSize);
    EXPECT_EQ(uint32_t(kPacketVideoKey), p.packetType);

    uint8_t priv[kPacketHeaderSize];
    BuildPacketHeader(Frame(kPacketPrivate, 0), 0, 0, priv);
    // The 17 must not be stored: a private packet stays at number 0 after patching too.
    PatchPacketHeader(priv, 17, 1, FrameTime{});
    ASSERT_TRUE(ParsePacketHeader(priv, sizeof(priv), p));
    EXPECT_EQ(0u, p.packetNumber);
}

TEST(PacketHeader, MalformedHeadersAreRefused)
{
    uint8_t good[kPacketHeaderSize];
    BuildPacketHeader(Frame(kPacketVideo, 3), 10, 0, good);
    PacketHeader p;
    EXPECT_FALSE(ParsePacketHeader(good, kPacketHeaderSize - 1, p));
    for (size_t i = 0; i < kPacketHeaderSize; ++i)
    {
        uint8_t bad[kPacketHeaderSize];
        std::memcpy(bad, good, sizeof(bad));
        // Flips the top bit here, one byte at a time, each time from a fresh copy of the good
        // header.
        bad[i] ^= 0x80;
        EXPECT_FALSE(ParsePacketHeader(bad, sizeof(bad), p)) << "byte " << i;
    }
    // A sealed header that claims more than the largest payload is no packet.
    uint8_t huge[kPacketHeaderSize];
    // BuildPacketHeader does not limit the size, so this header is consistent in itself and only
    // the parser's bound on payloadSize can refuse it.
    BuildPacketHeader(Frame(kPacketVideo, 3), kMaxPayloadSize + 1, 0, huge);
    EXPECT_FALSE(ParsePacketHeader(huge, sizeof(huge), p));

    Bytes out;
    // A null payload with a non-zero size fails and must leave the output as it was, with no
    // half-written header. With size 0 null is fine, and the packet is just its header.
    EXPECT_FALSE(AppendPacket(out, Frame(kPacketVideo, 1), nullptr, 5));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(AppendPacket(out, Frame(kPacketVideo, 1), nullptr, 0));
    EXPECT_EQ(size_t(kPacketHeaderSize), out.size());
}

TEST(StreamParser, EverySplitPointGivesTheSamePackets)
{
    const Built b = Sample();
    ExpectSame(b, ParseInChunks(b.data, {}), "whole");
    // Cut 0 and a cut at the very end are left out, as either would only add an empty chunk to the
    // whole parse above.
    for (size_t cut = 1; cut < b.data.size(); ++cut)
    {
        ExpectSame(b, ParseInChunks(b.data, {cut}), "cut at " + std::to_string(cut));
        // Stops at the first bad cut. The ASSERT inside ExpectSame does not end this test, and
        // without the return one fault would be reported for thousands of cuts.
        if (::testing::Test::HasFailure())
        {
            return;
        }
    }
}

TEST(StreamParser, ByteByByteAndThreeWaySplitsAroundHeaders)
{
    const Built b = Sample();
    std::vector<size_t> every;
    for (size_t i = 1; i < b.data.size(); ++i)
    {
        every.push_back(i);
    }
    ExpectSame(b, ParseInChunks(b.data, every), "byte by byte");
    // Three chunks with both cuts near packet boundaries.
    for (size_t o : b.offsets)
    {
        // Moves the first cut from the packet's start to 69 bytes in, just past its 64-byte
        // header, while the middle chunk grows by 5 * d1. With d1 = 0 the middle chunk is 1 byte;
        // with d1 = 3 the cuts are o + 3 and o + 19.
        for (size_t d1 = 0; d1 < 70; d1 += 3)
        {
            const size_t c1 = o + d1;
            const size_t c2 = c1 + 1 + d1 * 5;
            // The stream's first packet starts at 0, where a cut would make an empty chunk. Pairs
            // that run past the end are skipped because cuts must lie within the data.
            if (c1 == 0 || c2 >= b.data.size())
            {
                continue;
            }
            ExpectSame(b, ParseInChunks(b.data, {c1, c2}), "cuts " + std::to_string(c1) + "," + std::to_string(c2));
        }
    }
}

TEST(StreamParser, GarbageIsPassedOverAndCounted)
{
    struct Row
    {
        const char* name;
        // Kept as std::string with explicit lengths, since several rows hold zero bytes that would
        // end a C string. The false packet magic is filled up to 4 + 60 = 64 bytes, a whole packet
        // header's worth.
        std::string before;
        // Stands directly in front of a real packet. After "KXPKKXPK" a header tried at the false
        // magic overlaps the real one, so the parser may give up only the false start, not all the
        // bytes it examined.
        std::string between;
    } rows[] = {
        {"plain_text", "hello world", "xyz"},
        {"magic_letters", "KKKXKXPKXM", "KX"},
        {"false_packet_magic", std::string("KXPK") + std::string(60, '\0'), "KXPKKXPK"},
        {"false_header_magic", std::string("KXMS") + std::string(36, '\x7F'), "KXMSKXM"},
        {"zeros", std::string(1000, '\0'), std::string(3, '\0')},
    };
    for (const Row& row : rows)
    {
        Built b;
        AddGarbage(b, row.before);
        AddHeader(b, Info(640, 360));
        Add(b, kPacketVideoKey, 1, 900);
        AddGarbage(b, row.between);
        Add(b, kPacketVideo, 2, 80);
        AddGarbage(b, row.between);
        Add(b, kPacketVideo, 3, 40);

        CStreamParser parser;
        ASSERT_TRUE(parser.Feed(b.data.data(), b.data.size()));
        Taken t;
        TakeAll(parser, t);
        ExpectSame(b, t, row.name);
        // The between string was added twice: for plain_text that makes 11 + 2 * 3 = 17 bytes.
        // Only garbage counts as skipped, never bytes of a packet that was delivered.
        EXPECT_EQ(row.before.size() + 2 * row.between.size(), parser.SkippedBytes()) << row.name;
        // The same in three-byte chunks.
        std::vector<size_t> cuts;
        // A four-letter magic never fits in a three-byte chunk, so each one has to be recognised
        // across a chunk boundary.
        for (size_t i = 3; i < b.data.size(); i += 3)
        {
            cuts.push_back(i);
        }
        ExpectSame(b, ParseInChunks(b.data, cuts), std::string(row.name) + " chunked");
    }
}

TEST(StreamParser, TornOrCorruptPacketsAreDroppedAndTheNextOnesFound)
{
    struct Row
    {
        const char* name;
        size_t keep;    // bytes of the damaged packet left in place (0: corrupt instead)
        size_t flipAt;  // byte of the damaged packet to flip when keep is 0
    } rows[] = {
        {"torn_in_header", 30, 0},        {"torn_after_header", 64, 0},
        {"torn_in_payload", 64 + 700, 0}, {"torn_one_byte_short", 64 + 999, 0},
        {"corrupt_payload", 0, 64 + 500}, {"corrupt_header", 0, 37},
    };
    for (const Row& row : rows)
    {
        Built good;
        Add(good, kPacketVideoKey, 10, 400);
        Built damaged;
        Add(damaged, kPacketVideo, 11, 1000);
        if (row.keep != 0)
        {
            // The header stays whole when at least 64 bytes are kept, and still announces 1000
            // payload bytes. With 764 bytes kept, the announced packet reaches 300 bytes into the
            // good copy that follows, so the parser must go back and search inside that span after
            // the checksum fails.
            damaged.data.resize(row.keep);
        }
        else
        {
            damaged.data[row.flipAt] ^= 0x55;
        }

        Built b;
        Add(b, kPacketVideoKey, 10, 400);
        const size_t damagedAt = b.data.size();
        b.data.insert(b.data.end(), damaged.data.begin(), damaged.data.end());
        // What a resumed download appends: the stream again from an earlier packet.
        Add(b, kPacketVideo, 11, 1000);
        Add(b, kPacketVideo, 12, 30);

        CStreamParser parser;
        ASSERT_TRUE(parser.Feed(b.data.data(), b.data.size()));
        Taken t;
        TakeAll(parser, t);
        EXPECT_EQ((std::vector<uint32_t>{10, 11, 12}), t.numbers) << row.name;
        ASSERT_EQ(3u, t.offsets.size()) << row.name;
        // Both copies carry number 11, so the number alone does not show which was taken; the
        // offset does. The first packet is 464 bytes, so for torn_in_payload the good copy starts
        // at 464 + 764 = 1228.
        EXPECT_EQ(damagedAt + damaged.data.size(), t.offsets[1]) << row.name;
        // The damaged bytes are counted in full, and none of the good copy's are.
        EXPECT_EQ(damaged.data.size(), parser.SkippedBytes()) << row.name;
    }
}

TEST(StreamParser, IncompletePacketWaitsAndTrailingZerosAreHarmless)
{
    Built b;
    Add(b, kPacketVideoKey, 1, 2000);
    Add(b, kPacketVideo, 2, 2000);
    CStreamParser parser;
    ASSERT_TRUE(parser.Feed(b.data.data(), b.data.size() - 1));
    Taken t;
    TakeAll(parser, t);
    EXPECT_EQ((std::vector<uint32_t>{1}), t.numbers);
    // Each packet is 64 + 2000 = 2064 bytes. The second lacks its last byte, so 2063 bytes wait in
    // the parser and none of them count as skipped.
    EXPECT_EQ(2064u - 1, parser.Buffered());
    ASSERT_TRUE(parser.Feed(&b.data.back(), 1));
    TakeAll(parser, t);
    EXPECT_EQ((std::vector<uint32_t>{1, 2}), t.numbers);
    EXPECT_EQ(0u, parser.SkippedBytes());

    // A file's tail read into a zeroed buffer: whole packets, then zeros.
    Bytes padded = b.data;
    padded.resize(padded.size() + 100000, 0);
    CStreamParser p2;
    ASSERT_TRUE(p2.Feed(padded.data(), padded.size()));
    Taken t2;
    TakeAll(p2, t2);
    EXPECT_EQ((std::vector<uint32_t>{1, 2}), t2.numbers);
}

TEST(StreamParser, TailRunsFromTheLastPacketTakenToTheEndOfInput)
{
    Built b;
    AddHeader(b, Info(352, 288));
    Add(b, kPacketVideo, 5, 300);
    Add(b, kPacketVideoKey, 6, 300);
    Add(b, kPacketVideo, 7, 300);
    const size_t partial = 100;  // the input ends inside packet 7

    CStreamParser parser;
    const uint8_t* tail = nullptr;
    size_t tailLen = 0;
    // There is no tail before a packet has been taken.
    EXPECT_FALSE(parser.Tail(tail, tailLen));

    // Fed in two blocks split inside the key frame; take until the key frame, as a clip cut does.
    const size_t end = b.offsets[3] + partial;
    // Ten bytes into the key frame's header, so the first block cannot yield that packet and the
    // loop below ends after packet 5.
    const size_t split = b.offsets[2] + 10;
    ASSERT_TRUE(parser.Feed(b.data.data(), split));
    Packet p;
    while (parser.Next(p))
    {
        ASSERT_NE(uint32_t(kPacketVideoKey), p.header.packetType);
    }
    ASSERT_TRUE(parser.Feed(b.data.data() + split, end - split));
    ASSERT_TRUE(parser.Next(p));
    ASSERT_EQ(uint32_t(kPacketVideoKey), p.header.packetType);
    ASSERT_TRUE(parser.Tail(tail, tailLen));
    // The tail starts at the key frame itself, not after it, and includes the unfinished packet:
    // 364 + 100 = 464 bytes.
    ASSERT_EQ(end - b.offsets[2], tailLen);
    EXPECT_EQ(0, std::memcmp(tail, b.data.data() + b.offsets[2], tailLen));
    EXPECT_FALSE(parser.Next(p));
    // Still the same tail after a failed Next; a later block extends it.
    ASSERT_TRUE(parser.Tail(tail, tailLen));
    EXPECT_EQ(end - b.offsets[2], tailLen);
    // The rest of packet 7 extends the tail to 2 * 364 = 728 bytes without another Next. The
    // pointer is fetched anew after each Feed.
    ASSERT_TRUE(parser.Feed(b.data.data() + end, b.data.size() - end));
    ASSERT_TRUE(parser.Tail(tail, tailLen));
    EXPECT_EQ(b.data.size() - b.offsets[2], tailLen);

    parser.Reset();
    EXPECT_FALSE(parser.Tail(tail, tailLen));
}

TEST(StreamParser, ResumeAtAPacketNumberJoinsWithoutGapOrDoubleData)
{
    // Stored: header and packets 1..8, the last torn. Refetched: a new header, then 6..12 in
    // blocks of odd sizes. The join takes everything from the first packet numbered >= 7.
    Built stored;
    AddHeader(stored, Info(352, 288));
    for (uint32_t n = 1; n <= 8; ++n)
    {
        Add(stored, n % 4 == 1 ? kPacketVideoKey : kPacketVideo, n, 200 + n * 10);
    }
    // Packet 8 is 64 + 280 = 344 bytes, of which 294 remain. It is never delivered, so the last
    // number found below is 7.
    stored.data.resize(stored.data.size() - 50);

    uint32_t last = 0;
    {
        CStreamParser parser;
        ASSERT_TRUE(parser.Feed(stored.data.data(), stored.data.size()));
        Packet p;
        while (parser.Next(p))
        {
            if (IsNumberedType(p.header.packetType))
            {
                last = p.header.packetNumber;
            }
        }
    }
    ASSERT_EQ(7u, last);

    Built refetched;
    AddHeader(refetched, Info(352, 288));
    for (uint32_t n = 6; n <= 12; ++n)
    {
        Add(refetched, n % 4 == 1 ? kPacketVideoKey : kPacketVideo, n, 200 + n * 10);
    }
    Bytes file = stored.data;
    CStreamParser join;
    bool joined = false;
    for (size_t from = 0; from < refetched.data.size(); from += 333)
    {
        const size_t len = std::min<size_t>(333, refetched.data.size() - from);
        // Once joined, blocks are copied as they come, with no parsing. This is right only because
        // the tail already held everything up to the end of the block in which the join happened.
        if (joined)
        {
            file.insert(file.end(), refetched.data.begin() + from, refetched.data.begin() + from + len);
            continue;
        }
        ASSERT_TRUE(join.Feed(refetched.data.data() + from, len));
        Packet p;
        while (join.Next(p))
        {
            // Unnumbered packets are passed by first, so the refetched stream header is not taken
            // for a packet numbered 0. It lies before the join and does not get into the file.
            if (IsNumberedType(p.header.packetType) && p.header.packetNumber >= last)
            {
                const uint8_t* tail;
                size_t tailLen;
                // Packet 7 is 64 + 270 = 334 bytes, more than one 333-byte block, so the tail also
                // has to give back bytes from earlier blocks. The packets still unread in the
                // parser are part of it, which is why the loop can break here.
                ASSERT_TRUE(join.Tail(tail, tailLen));
                file.insert(file.end(), tail, tail + tailLen);
                joined = true;
                break;
            }
        }
    }
    ASSERT_TRUE(joined);

    // The joined file reads back as 1..6, the torn 7 passed over, then 7..12.
    CStreamParser reader;
    ASSERT_TRUE(reader.Feed(file.data(), file.size()));
    Taken t;
    TakeAll(reader, t);
    // The leading 0 is the stored stream header. Number 7 stands twice, once whole from the stored
    // part and once from the join, as the join takes numbers equal to last; between them the
    // cut-off packet 8 is passed over.
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12}), t.numbers);
}

TEST(StreamParser, FeedBeyondCapacityIsRefusedWithoutLoss)
{
    CStreamParser parser;
    const Bytes chunk(1024 * 1024, 0);
    size_t accepted = 0;
    while (parser.Feed(chunk.data(), chunk.size()))
    {
        accepted += chunk.size();
        // Also ends the loop should Feed never refuse.
        ASSERT_LE(accepted, CStreamParser::kDefaultCapacity);
    }
    // Feed may refuse only when one more chunk would reach the capacity, not earlier.
    EXPECT_GE(accepted + chunk.size(), CStreamParser::kDefaultCapacity);
    // Examining the data frees room again, and packets after it are still found.
    Packet p;
    // Finding no packet is still needed work here: Next passes over the zeros and so makes room
    // for the Feed that follows.
    EXPECT_FALSE(parser.Next(p));
    Built b;
    Add(b, kPacketVideo, 77, 10);
    ASSERT_TRUE(parser.Feed(b.data.data(), b.data.size()));
    ASSERT_TRUE(parser.Next(p));
    EXPECT_EQ(77u, p.header.packetNumber);
    // The refused chunk left no trace; only the accepted bytes are counted as skipped.
    EXPECT_EQ(accepted, parser.SkippedBytes());
}

TEST(StreamParser, RandomGarbageAndRandomChunksStillGiveEveryPacket)
{
    uint32_t seed = 12345;
    // Captures the seed by reference, so the sequence runs on through all rounds and each round
    // differs, yet every run of the test is the same. The shift drops the weak low bits.
    auto rnd = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 20; ++round)
    {
        Built b;
        for (uint32_t n = 1; n <= 30; ++n)
        {
            std::string garbage;
            const uint32_t len = rnd(4) == 0 ? rnd(200) : 0;
            for (uint32_t i = 0; i < len; ++i)
            {
                // Mostly magic letters, to tempt false starts.
                static const char letters[] = "KXPMS\0\x01";
                // sizeof is 8 with the closing zero, so the index runs from 0 to 6. That leaves
                // out the terminator but keeps the zero byte written inside the string.
                garbage.push_back(letters[rnd(sizeof(letters) - 1)]);
            }
            AddGarbage(b, garbage);
            if (n % 10 == 1)
            {
                AddHeader(b, Info(352, 288));
            }
            Add(b, n % 10 == 1 ? kPacketVideoKey : kPacketVideo, n, rnd(600));
        }
        std::vector<size_t> cuts;
        // The added 1 keeps steps between 1 and 300 bytes; a step of 0 would make an empty chunk.
        for (size_t at = rnd(300) + 1; at < b.data.size(); at += rnd(300) + 1)
        {
            cuts.push_back(at);
        }
        ExpectSame(b, ParseInChunks(b.data, cuts), "round " + std::to_string(round));
    }
}

TEST(StreamClock, StampsAreClampedAndTheTimeLineRisesFromTheFirstStampAcrossBreaks)
{
    EXPECT_EQ(KxStream::TimeStampOf(uint64_t(1) << 63), KxStream::kMaxTimeStamp);
    EXPECT_EQ(KxStream::TimeStampOf(1234), 1234);
    EXPECT_EQ(KxStream::DurationOf(~uint32_t(0)), KxStream::kMaxDuration);
    struct Row
    {
        const char* name;
        std::vector<uint64_t> stamps;
        // Each place is the previous one plus the distance between stamps, or plus one period when
        // the clock breaks. A distance of 600000 is still kept, 600001 becomes 40. Going over the
        // top counts as a break as well: from the largest stamp to 40 is 41 steps with
        // wrap-around, but the row expects 39 + 40 = 79.
        std::vector<int64_t> placed;  // with a frame period of 40
    } rows[] = {
        {"running_clock_from_its_first_stamp", {1000, 1040, 1080}, {0, 40, 80}},
        {"standing_clock_stands", {1000, 1000, 1040}, {0, 0, 40}},
        {"overflow_goes_on_by_one_frame", {0, uint64_t(1) << 63, 5, 45}, {0, 40, 80, 120}},
        {"clock_starting_at_2^48",
         {uint64_t(1) << 48, (uint64_t(1) << 48) + 40, (uint64_t(1) << 48) + 80},
         {0, 40, 80}},
        {"clock_starting_at_2^62",
         {uint64_t(1) << 62, (uint64_t(1) << 62) + 40, (uint64_t(1) << 62) + 1040},
         {0, 40, 1040}},
        {"clock_running_over_the_top", {~uint64_t(0) - 39, ~uint64_t(0), 40}, {0, 39, 79}},
        {"largest_stamps", {~uint64_t(0), ~uint64_t(0)}, {0, 0}},
        {"leap_beyond_ten_minutes", {0, 600000, 1200001, 1200041}, {0, 600000, 600040, 600080}},
        {"clock_back", {5000, 40, 80}, {0, 40, 80}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A new line for each row, because the first stamp placed becomes its zero and later
        // places build on earlier ones.
        KxStream::CTimeLine line;
        std::vector<int64_t> placed;
        for (uint64_t stamp : row.stamps)
        {
            placed.push_back(line.Place(stamp, 40));
        }
        EXPECT_EQ(placed, row.placed);
    }
}
