/*
 * Checks the times, stream header and first picture that CStreamFileFacts gathers from a stream
 * while it is written against what CPlaybackLocal reads from the finished file. The fixture makes
 * one short stream in SetUp, and each test lays it out as a byte buffer, whole, torn or with other
 * packets mixed in. The same bytes go to a file and, block by block, through Feed, since Read
 * needs both: what was fed and the path of the file that should hold it. Reset comes before the
 * first Feed, and Read after the last one. Variants that Read must refuse differ either in what
 * was fed or in what was later changed on the disk.
 */
#include "StreamFileFacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "KXLocalTime.h"
#include "PlayStream.h"
#include "PlaybackLocal.h"
#include "PreviewTestSupport.h"
#include "StreamFormat.h"
#include "TestSupport.h"

using Kestrel::CStreamFileFacts;

namespace {
typedef std::vector<uint8_t> Bytes;

// Splits a time into the calendar fields a packet header carries, in local time. EXPECT is used
// and not ASSERT, because gtest's fatal checks can only return from a void function and this one
// returns a value.
KxStream::FrameTime FieldsOf(time_t t)
{
    kxwire::LocalFields f;
    EXPECT_TRUE(kxwire::SecondsToLocal(int64_t(t), &f));
    KxStream::FrameTime out;
    out.year = uint16_t(f.year);
    out.month = uint8_t(f.month);
    out.day = uint8_t(f.day);
    out.hour = uint8_t(f.hour);
    out.minute = uint8_t(f.minute);
    out.second = uint8_t(f.second);
    return out;
}

// A packet of the test stream with another number and device time.
Bytes Renumbered(const Bytes& packet, uint32_t number, time_t t)
{
    Bytes out = packet;
    // Time stamps grow by 40 for each number, which fits 25 packets a second: number 25 gets 1000.
    // Only the copy's header is patched, so the payload still equals that of the packet passed in.
    KxStream::PatchPacketHeader(out.data(), number, uint64_t(number) * 40, FieldsOf(t));
    return out;
}

// A complete audio packet with 160 bytes of filler as its payload. Its device time is chosen
// freely, so a test can place it outside the span of the pictures and see whether it moves the
// begin or end time.
Bytes Audio(uint32_t number, time_t t)
{
    KxStream::PacketInfo info;
    info.type = KxStream::kPacketAudio;
    info.number = number;
    info.timeStamp = uint64_t(number) * 40;
    info.time = FieldsOf(t);
    const Bytes payload(160, 0x55);
    Bytes out;
    EXPECT_TRUE(KxStream::AppendPacket(out, info, payload.data(), uint32_t(payload.size())));
    return out;
}

class StreamFileFactsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The closing slash matters: the tests append the file name directly to the folder.
        m_folder = KestrelTest::ProgramDir() + "/facts/";
        std::filesystem::create_directories(m_folder);
        m_start = time(nullptr) - 3600;
        m_stream = previewtest::MakeStream(60, m_start, 160, 120);
        ASSERT_FALSE(m_stream.packets.empty());
        ASSERT_TRUE(m_stream.key[0]);
    }

    // The test stream: its header, then its packets numbered from 1 at 25 a second.
    Bytes Plain() const
    {
        Bytes out = m_stream.header;
        for (const Bytes& p : m_stream.packets)
        {
            out.insert(out.end(), p.begin(), p.end());
        }
        return out;
    }

    // The bytes written in chunks of `chunk` (0: in one piece) to a file and fed to the facts.
    void Write(const Bytes& bytes, size_t chunk, const std::string& path, CStreamFileFacts& facts) const
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        file.close();
        facts.Reset();
        const size_t step = chunk == 0 ? std::max<size_t>(bytes.size(), 1) : chunk;
        for (size_t pos = 0; pos < bytes.size(); pos += step)
        {
            facts.Feed(bytes.data() + pos, std::min(step, bytes.size() - pos));
        }
    }

    std::string m_folder;
    time_t m_start = 0;
    previewtest::TestStream m_stream;
};

// Whatever the stream looks like, the facts give the times the local file player reads from the
// file, for every way the blocks are cut.
TEST_F(StreamFileFactsTest, TimesAreThoseThePlayerReadsFromTheFile)
{
    const Bytes plain = Plain();
    const size_t n = m_stream.packets.size();
    // The device time of the last picture, counted in whole seconds: with 60 packets it is m_start
    // + 59 / 25, which is m_start + 2.
    const time_t last = m_start + time_t((n - 1) / 25);
    struct Row
    {
        const char* name;
        std::function<Bytes()> make;
    };
    // The torn variants end inside the last packet: one lacks its final 10 bytes, the other keeps
    // only its first 20. Neither expects a fixed end time; what counts is that the facts and the
    // player agree on it.
    const std::vector<Row> rows = {
        {"plain", [&] { return plain; }},
        {"last_packet_torn", [&] { return Bytes(plain.begin(), plain.end() - 10); }},
        {"last_header_torn", [&] { return Bytes(plain.begin(), plain.end() - m_stream.packets.back().size() + 20); }},
        {"repeated_number_not_counted",
         [&] {
             Bytes out = plain;
             // Packets are numbered from 1, so n is the number the last packet already used. The
             // copy claims a time 30 seconds after it, which would show up as a later end if only
             // one side counted it.
             const Bytes again = Renumbered(m_stream.packets[n - 2], uint32_t(n), last + 30);
             out.insert(out.end(), again.begin(), again.end());
             return out;
         }},
        {"audio_around_video",
         [&] {
             Bytes out = m_stream.header;
             // Sound 5 seconds before the first picture must not become the begin time, which is
             // checked against m_start below.
             const Bytes first = Audio(1, m_start - 5);
             out.insert(out.end(), first.begin(), first.end());
             for (size_t i = 0; i < n; ++i)
             {
                 // The audio packet took number 1, so the pictures move up to 2 through n + 1 and
                 // the closing audio packet gets n + 2. The numbers run on without a repeat,
                 // unlike in the variant above.
                 const Bytes p = Renumbered(m_stream.packets[i], uint32_t(i + 2), m_start + time_t(i / 25));
                 out.insert(out.end(), p.begin(), p.end());
             }
             const Bytes after = Audio(uint32_t(n + 2), last + 20);
             out.insert(out.end(), after.begin(), after.end());
             return out;
         }},
        {"stream_header_again_and_private_data",
         [&] {
             // The last packet is taken off and put back behind a second stream header and a
             // private packet, so the end time depends on getting past both.
             Bytes out(plain.begin(), plain.end() - m_stream.packets.back().size());
             out.insert(out.end(), m_stream.header.begin(), m_stream.header.end());
             KxStream::PacketInfo info;
             info.type = KxStream::kPacketPrivate;
             const Bytes filler(33, 0xAB);
             EXPECT_TRUE(KxStream::AppendPacket(out, info, filler.data(), uint32_t(filler.size())));
             out.insert(out.end(), m_stream.packets.back().begin(), m_stream.packets.back().end());
             return out;
         }},
    };
    for (const Row& row : rows)
    {
        const Bytes bytes = row.make();
        const std::string path = m_folder + row.name;
        Kestrel::CPlaybackLocal player;
        {
            // The inner scope closes the file before the player opens it; without it the last
            // bytes could still be in the buffer.
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        ASSERT_TRUE(player.StartPlay(path, nullptr)) << row.name;
        // Both times are copied out before StopPlay, so the comparison doesn't depend on what
        // stopping does to them.
        const time_t begin = player.m_tBeginTime.load();
        const time_t end = player.m_tEndTime.load();
        player.StopPlay();
        EXPECT_EQ(begin, m_start) << row.name;
        // With 0 the stream is fed in one call; with 1 every header and payload is cut at each
        // possible place, and the other sizes put the cuts at varying offsets.
        for (size_t chunk : {size_t(0), size_t(1), size_t(7), size_t(64), size_t(65536)})
        {
            CStreamFileFacts facts;
            Write(bytes, chunk, path, facts);
            CStreamFileFacts::Result result;
            ASSERT_TRUE(facts.Read(path, result)) << row.name << " in chunks of " << chunk;
            EXPECT_EQ(result.begin, begin) << row.name << " in chunks of " << chunk;
            EXPECT_EQ(result.end, end) << row.name << " in chunks of " << chunk;
            EXPECT_EQ(result.header, m_stream.header) << row.name;
            // Guards the comparison below, which reads as many bytes from the picture as the first
            // packet has.
            ASSERT_GE(result.picture.size(), m_stream.packets[0].size()) << row.name;
            const size_t head = KxStream::kPacketHeaderSize;
            // Only the payload is compared, because in audio_around_video the first key frame has
            // been given another number and so another header.
            EXPECT_TRUE(std::equal(m_stream.packets[0].begin() + head, m_stream.packets[0].end(),
                                   result.picture.begin() + head))
                << row.name << ": the picture starts at the first key frame";
        }
    }
}

// What the facts cannot vouch for is left to the player: the caller then reads the file whole.
TEST_F(StreamFileFactsTest, DataTheyCannotFollowOrConfirmIsRefused)
{
    const Bytes plain = Plain();
    const size_t lastSize = m_stream.packets.back().size();
    struct Row
    {
        const char* name;
        std::function<Bytes()> fed;               // what the writer was given
        std::function<void(Bytes&)> fileChanged;  // what then stands in the file
    };
    // Rows with a null fileChanged leave the file equal to what was fed, so the refusal has to
    // come from the stream itself. In the other three the feed is a good stream and only a look at
    // the file can show the difference.
    const std::vector<Row> rows = {
        {"no_stream_header_first", [&] { return Bytes(plain.begin() + KxStream::kStreamHeaderSize, plain.end()); },
         nullptr},
        {"garbage_between_packets",
         [&] {
             Bytes out(plain.begin(), plain.end() - lastSize);
             out.insert(out.end(), 5, 0x00);
             out.insert(out.end(), m_stream.packets.back().begin(), m_stream.packets.back().end());
             return out;
         },
         nullptr},
        {"last_payload_spoilt_on_disk", [&] { return plain; }, [&](Bytes& b) { b[b.size() - 3] ^= 0xFF; }},
        {"first_header_spoilt_on_disk", [&] { return plain; },
         [&](Bytes& b) { b[KxStream::kStreamHeaderSize + 24] ^= 0x01; }},
        {"file_longer_than_fed", [&] { return plain; }, [&](Bytes& b) { b.push_back(0); }},
        {"nothing_fed", [&] { return Bytes(); }, nullptr},
    };
    for (const Row& row : rows)
    {
        const std::string path = m_folder + row.name;
        CStreamFileFacts facts;
        Bytes bytes = row.fed();
        Write(bytes, 1000, path, facts);
        // An empty std::function tests as false. The change is made after Write has fed the bytes,
        // so the facts have seen the stream as it was before.
        if (row.fileChanged)
        {
            row.fileChanged(bytes);
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        CStreamFileFacts::Result result;
        EXPECT_FALSE(facts.Read(path, result)) << row.name;
    }
}

// A lone stream header is a valid stream, so Read succeeds and marks both times with -1. That
// differs from nothing_fed above, where Read itself fails.
TEST_F(StreamFileFactsTest, StreamWithoutPicturesHasNoTimesAndNoThumbnail)
{
    const std::string path = m_folder + "empty";
    CStreamFileFacts facts;
    Write(m_stream.header, 0, path, facts);
    CStreamFileFacts::Result result;
    ASSERT_TRUE(facts.Read(path, result));
    EXPECT_EQ(result.begin, -1);
    EXPECT_EQ(result.end, -1);
    EXPECT_TRUE(result.picture.empty());
}

// The first key frame and the packets after it are handed out as soon as they have passed, the
// same bytes Read gives for the thumbnail; a key frame that does not check is not.
TEST_F(StreamFileFactsTest, EarlyPictureComesOnceTheKeyFrameAndItsFollowersPassed)
{
    const std::string path = m_folder + "early";
    Bytes bytes = Plain();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // Keeps the smallest number of bytes fed, over the three chunk sizes, after which the picture
    // was available. Chunks of 1 give the exact count; larger ones round it up to the end of a
    // block.
    size_t ready = bytes.size();
    for (size_t chunk : {size_t(1), size_t(100), size_t(4096)})
    {
        CStreamFileFacts facts;
        facts.Reset();
        Bytes header;
        Bytes picture;
        bool seen = false;
        for (size_t pos = 0; pos < bytes.size(); pos += chunk)
        {
            facts.Feed(bytes.data() + pos, std::min(chunk, bytes.size() - pos));
            // Asked after each block, but only until the first success, so header and picture keep
            // what was handed out first and can be compared with Read's result at the end.
            if (!seen && facts.EarlyPicture(header, picture))
            {
                seen = true;
                ready = std::min(ready, pos + chunk);
            }
        }
        ASSERT_TRUE(seen) << chunk;
        CStreamFileFacts::Result result;
        ASSERT_TRUE(facts.Read(path, result)) << chunk;
        EXPECT_EQ(header, result.header) << chunk;
        EXPECT_EQ(picture, result.picture) << chunk;
    }
    size_t followers = 0;
    // The bound is inclusive: packet 0 is the key frame, and kPictureFollowers packets come after
    // it.
    for (size_t i = 0; i <= CStreamFileFacts::kPictureFollowers; ++i)
    {
        followers += m_stream.packets[i].size();
    }
    EXPECT_GE(ready, m_stream.header.size() + followers) << "not before the eighth packet after the key frame";

    bytes[m_stream.header.size() + KxStream::kPacketHeaderSize + 5] ^= 0xFF;  // the key frame's payload
    CStreamFileFacts spoilt;
    spoilt.Reset();
    // The whole stream is fed, so enough packets have followed the key frame; its changed payload
    // is the one reason left for giving no picture.
    spoilt.Feed(bytes.data(), bytes.size());
    Bytes header;
    Bytes picture;
    EXPECT_FALSE(spoilt.EarlyPicture(header, picture));
}

// The thumbnail made from what Read gives back is a picture of the stream's size.
TEST_F(StreamFileFactsTest, FirstKeyFrameMakesTheThumbnail)
{
    const std::string path = m_folder + "thumb";
    CStreamFileFacts facts;
    Write(Plain(), 4096, path, facts);
    CStreamFileFacts::Result result;
    ASSERT_TRUE(facts.Read(path, result));
    const std::string jpeg = m_folder + "thumb.jpg";
    Kestrel::CPlayStream player;
    // The picture is made from memory alone and needs no playback, so the player must not be
    // playing afterwards. The size expected is the one passed to MakeStream in SetUp.
    ASSERT_TRUE(player.SnapshotOfData(result.header.data(), unsigned(result.header.size()), result.picture.data(),
                                      unsigned(result.picture.size()), jpeg));
    EXPECT_FALSE(player.IsPlaying());
    int width = 0;
    int height = 0;
    ASSERT_TRUE(previewtest::JpegSize(jpeg, width, height));
    EXPECT_EQ(width, 160);
    EXPECT_EQ(height, 120);
}
}  // namespace
