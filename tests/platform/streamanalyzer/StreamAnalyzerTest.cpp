/*
 * Feeds a hand-built stream to the analyzer and compares the packets it reports with the list
 * noted while building. MakeSample yields both the bytes and that list; Handle owns an analyzer
 * handle, Drain collects what is ready and ExpectSame compares. A handle is opened with a stream
 * header, given input in pieces and then asked for packets, and the result must not depend on how
 * the input was cut. Further tests cover lost starts, padding, the record's layout, the tail after
 * the last packet taken, and the handles' lifetime.
 */
#include "StreamAnalyzer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "StreamFormat.h"

namespace {
// What a test compares of a packet. The offset counts from the first byte fed to the handle, not
// from the start of the piece that held it.
struct Expected
{
    uint32_t type;
    uint32_t number;
    uint64_t offset;
};

// A stream header, then key, video, audio, private, a second stream header, key, video.
struct Sample
{
    std::vector<uint8_t> data;
    std::vector<Expected> packets;
    // Kept apart from data because opening a handle needs the header by itself.
    uint8_t header[KxStream::kStreamHeaderSize];
};

// Builds the stream and the list of its packets side by side. In the list, index 0 is the leading
// header, 1 the key frame, 2 the video frame and 5 the second header; the tests rely on these
// positions.
Sample MakeSample()
{
    Sample s;
    KxStream::StreamInfo info;
    info.width = 704;
    info.height = 576;
    KxStream::BuildStreamHeader(info, s.header);
    s.data.assign(s.header, s.header + sizeof(s.header));
    s.packets.push_back({KxStream::kPacketStreamHeader, 0, 0});
    // Types of the packets after the leading header; 0 stands for the second stream header, which
    // is copied in whole and not built by AppendPacket.
    const uint32_t types[] = {1, 2, 3, 10, 0, 1, 2};
    uint32_t number = 500;
    for (size_t i = 0; i < sizeof(types) / sizeof(types[0]); ++i)
    {
        // Taken before anything is appended, so it is the position of the packet's first byte.
        const uint64_t offset = s.data.size();
        if (types[i] == 0)
        {
            s.data.insert(s.data.end(), s.header, s.header + sizeof(s.header));
            s.packets.push_back({0, 0, offset});
            continue;
        }
        KxStream::PacketInfo p;
        p.type = types[i];
        // The counter moves on for numbered types only, so the others leave no gap. The first key
        // frame gets 500 and the video frame after it 501.
        p.number = KxStream::IsNumberedType(types[i]) ? number++ : 0;
        p.timeStamp = i * 40;
        p.time.year = 2024;
        p.time.month = 2;
        p.time.day = 29;
        p.time.hour = 23;
        p.time.minute = 58;
        // The index serves as the second, so the first key frame has second 0 and each later
        // packet a different one.
        p.time.second = uint8_t(i);
        p.width = types[i] <= 2 ? 704 : 0;
        p.height = types[i] <= 2 ? 576 : 0;
        // Payloads hold 'K' bytes and a fake magic so that a search inside them would go wrong.
        std::vector<uint8_t> payload(100 + i * 37, uint8_t('A' + i));
        std::memcpy(payload.data() + 10, "KXPKKXMS", 8);
        // The shortest payload is 100 bytes, so both this byte and the eight from position 10 fit
        // in every packet.
        payload[50] = 'K';
        const bool appended = KxStream::AppendPacket(s.data, p, payload.data(), uint32_t(payload.size()));
        // A fatal ASSERT cannot be used here, since it returns without a value and this function
        // has to return the sample.
        EXPECT_TRUE(appended);
        s.packets.push_back({p.type, p.number, offset});
    }
    return s;
}

// Closes its analyzer handle when it leaves scope, also when an ASSERT ends the test early. The
// loops below open one handle per round and the supply is limited, so each must be given back.
class Handle
{
public:
    Handle() : m_h(AnalyzeDataGetSafeHandle()) {}
    ~Handle()
    {
        if (m_h >= 0)
        {
            AnalyzeDataClose(m_h);
        }
    }
    int get() const { return m_h; }

private:
    int m_h;
};

// Takes packets until the call returns nonzero, which only means that no complete packet is ready
// yet. Results are added to out, so it can be called after every piece of input.
void Drain(int h, std::vector<Expected>& out)
{
    PACKET_INFO_EX rec;
    while (AnalyzeDataGetPacketEx(h, &rec) == 0)
    {
        out.push_back({rec.dwPacketType, rec.dwPacketNo, rec.u64Offset});
    }
}

// The sizes are compared first because the loop indexes got by the length of want. The ASSERT
// leaves only this function, so callers that loop check HasFailure themselves.
void ExpectSame(const std::vector<Expected>& want, const std::vector<Expected>& got, const std::string& where)
{
    ASSERT_EQ(want.size(), got.size()) << where;
    for (size_t i = 0; i < want.size(); ++i)
    {
        EXPECT_EQ(want[i].type, got[i].type) << where << " packet " << i;
        EXPECT_EQ(want[i].number, got[i].number) << where << " packet " << i;
        EXPECT_EQ(want[i].offset, got[i].offset) << where << " packet " << i;
    }
}

TEST(StreamAnalyzer, FindsEveryPacketWhateverTheSplit)
{
    const Sample s = MakeSample();
    // Both ends are included, so the first or the second piece is empty once; input of length 0
    // must succeed too.
    for (size_t split = 0; split <= s.data.size(); ++split)
    {
        Handle h;
        ASSERT_GE(h.get(), 0);
        // The header given here yields no packet of its own: the list has one header at offset 0,
        // and that comes from the data.
        ASSERT_NE(0, AnalyzeDataOpenStreamEx(h.get(), s.header));
        std::vector<Expected> got;
        ASSERT_NE(0, AnalyzeDataInputData(h.get(), s.data.data(), uint32_t(split)));
        Drain(h.get(), got);
        ASSERT_NE(0, AnalyzeDataInputData(h.get(), s.data.data() + split, uint32_t(s.data.size() - split)));
        Drain(h.get(), got);
        ExpectSame(s.packets, got, "split at " + std::to_string(split));
        // Stops at the first bad split, which would otherwise be followed by a failure for nearly
        // every other one.
        if (::testing::Test::HasFailure())
        {
            return;
        }
    }
}

TEST(StreamAnalyzer, ByteByByteInput)
{
    const Sample s = MakeSample();
    Handle h;
    AnalyzeDataOpenStreamEx(h.get(), s.header);
    std::vector<Expected> got;
    for (uint8_t byte : s.data)
    {
        // The loop variable changes with every round, so packets can only come out whole if the
        // analyzer keeps its own copy of the input.
        ASSERT_NE(0, AnalyzeDataInputData(h.get(), &byte, 1));
        Drain(h.get(), got);
    }
    ExpectSame(s.packets, got, "byte by byte");
}

TEST(StreamAnalyzer, StartingMidPacketResynchronisesOnTheNextPacket)
{
    const Sample s = MakeSample();
    // Every start inside the first video packet (after the leading header) gives the packets from
    // the second one on, and nothing from inside the torn payload.
    const uint64_t first = s.packets[1].offset;
    const uint64_t second = s.packets[2].offset;
    // Starts one byte in, so the packet's beginning is always missing, and ends before the second
    // packet, which therefore stays whole.
    for (uint64_t start = first + 1; start < second; ++start)
    {
        Handle h;
        AnalyzeDataOpenStreamEx(h.get(), s.header);
        ASSERT_NE(0, AnalyzeDataInputData(h.get(), s.data.data() + start, uint32_t(s.data.size() - start)));
        std::vector<Expected> got;
        Drain(h.get(), got);
        // Leaves out the leading header, which is not fed, and the torn packet.
        std::vector<Expected> want(s.packets.begin() + 2, s.packets.end());
        for (Expected& e : want)
        {
            // Offsets count from the first byte fed, which is now byte start of the sample.
            e.offset -= start;
        }
        ExpectSame(want, got, "start at " + std::to_string(start));
        if (::testing::Test::HasFailure())
        {
            return;
        }
    }
}

TEST(StreamAnalyzer, PassesOverPaddingAndGarbage)
{
    const Sample s = MakeSample();
    std::vector<uint8_t> data;
    std::vector<Expected> want;
    const std::vector<uint8_t> zeros(333, 0);
    // Holds broken beginnings of a marker and ends in a lone K right before the next packet, so a
    // search that stumbles there must not step over the real start.
    const std::string garbage = "KXP garbage KX K";
    for (size_t i = 0; i < s.packets.size(); ++i)
    {
        const size_t end = i + 1 < s.packets.size() ? s.packets[i + 1].offset : s.data.size();
        // The packet's new offset is the size reached so far, with all earlier padding counted in.
        want.push_back({s.packets[i].type, s.packets[i].number, data.size()});
        data.insert(data.end(), s.data.begin() + s.packets[i].offset, s.data.begin() + end);
        // Zeros follow the packets at even indexes and garbage those at odd ones, so both kinds
        // stand before and after packets.
        if (i % 2 == 0)
        {
            data.insert(data.end(), zeros.begin(), zeros.end());
        }
        else
        {
            data.insert(data.end(), garbage.begin(), garbage.end());
        }
    }
    // A zeroed buffer's tail, as a file's last MiB read into a cleared buffer gives.
    data.insert(data.end(), 4096, 0);
    Handle h;
    AnalyzeDataOpenStreamEx(h.get(), s.header);
    ASSERT_NE(0, AnalyzeDataInputData(h.get(), data.data(), uint32_t(data.size())));
    std::vector<Expected> got;
    Drain(h.get(), got);
    ExpectSame(want, got, "padded");
}

TEST(StreamAnalyzer, RecordFieldsStandAtTheirOffsets)
{
    const Sample s = MakeSample();
    Handle h;
    AnalyzeDataOpenStreamEx(h.get(), s.header);
    AnalyzeDataInputData(h.get(), s.data.data(), uint32_t(s.data.size()));
    PACKET_INFO_EX rec;
    ASSERT_EQ(0, AnalyzeDataGetPacketEx(h.get(), &rec));  // the leading stream header
    EXPECT_EQ(0u, rec.dwPacketType);
    EXPECT_EQ(0u, rec.bKeyFrame);
    EXPECT_EQ(0, std::memcmp(rec.pPayload, s.header, sizeof(s.header)));
    ASSERT_EQ(0, AnalyzeDataGetPacketEx(h.get(), &rec));  // the key frame
    // Reads two fields by byte position as well as by name elsewhere, so a member added or moved
    // in the record fails here even though the code still compiles.
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&rec);
    uint32_t number = 0, type = 0;
    std::memcpy(&number, raw + 36, 4);
    std::memcpy(&type, raw + 52, 4);
    EXPECT_EQ(500u, number);
    EXPECT_EQ(1u, type);
    EXPECT_EQ(1u, rec.bKeyFrame);
    EXPECT_EQ(2024, rec.wYear);
    EXPECT_EQ(2, rec.byMonth);
    EXPECT_EQ(29, rec.byDay);
    EXPECT_EQ(23, rec.byHour);
    EXPECT_EQ(58, rec.byMinute);
    EXPECT_EQ(0, rec.bySecond);
    EXPECT_EQ(704, rec.wWidth);
    EXPECT_EQ(576, rec.wHeight);
    EXPECT_EQ(s.packets[1].offset, rec.u64Offset);
    EXPECT_EQ(rec.dwPacketSize, KxStream::kPacketHeaderSize + rec.dwPayloadSize);
    // Packet and payload are one run of bytes: the packet pointer starts at the header and the
    // payload follows directly behind it.
    EXPECT_EQ(0, std::memcmp(rec.pPacketBuffer, s.data.data() + s.packets[1].offset, rec.dwPacketSize));
    EXPECT_EQ(rec.pPacketBuffer + KxStream::kPacketHeaderSize, rec.pPayload);
    ASSERT_EQ(0, AnalyzeDataGetPacketEx(h.get(), &rec));  // an ordinary frame
    EXPECT_EQ(2u, rec.dwPacketType);
    EXPECT_EQ(0u, rec.bKeyFrame);
    EXPECT_EQ(501u, rec.dwPacketNo);
}

TEST(StreamAnalyzer, TailRunsFromTheLastPacketTakenToTheEndOfInput)
{
    const Sample s = MakeSample();
    Handle h;
    AnalyzeDataOpenStreamEx(h.get(), s.header);
    uint8_t* tail = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(0, AnalyzeDataGetTail(h.get(), &tail, &length));  // no packet taken yet

    // The clip search: feed, take packets up to the first key frame, ask for the tail.
    const size_t firstPiece = s.packets[4].offset + 7;  // ends inside the audio packet
    AnalyzeDataInputData(h.get(), s.data.data(), uint32_t(firstPiece));
    PACKET_INFO_EX rec;
    // Passes the leading header and stops at the key frame, index 1 in the list.
    do
    {
        ASSERT_EQ(0, AnalyzeDataGetPacketEx(h.get(), &rec));
    } while (rec.dwPacketType != 1);
    ASSERT_NE(0, AnalyzeDataGetTail(h.get(), &tail, &length));
    // The tail counts everything fed since the start of that key frame, including packets not yet
    // taken and the unfinished one at the end.
    ASSERT_EQ(firstPiece - s.packets[1].offset, length);
    EXPECT_EQ(0, std::memcmp(tail, s.data.data() + s.packets[1].offset, length));

    // More input: the tail grows with it and still starts at the last packet taken.
    AnalyzeDataInputData(h.get(), s.data.data() + firstPiece, uint32_t(s.data.size() - firstPiece));
    ASSERT_NE(0, AnalyzeDataGetTail(h.get(), &tail, &length));
    EXPECT_EQ(s.data.size() - s.packets[1].offset, length);
    std::vector<Expected> rest;
    Drain(h.get(), rest);
    ASSERT_NE(0, AnalyzeDataGetTail(h.get(), &tail, &length));
    // Once all is drained, the last packet taken is the last in the stream, so the tail is that
    // packet alone.
    EXPECT_EQ(s.data.size() - s.packets.back().offset, length);

    // Re-opening forgets everything.
    EXPECT_NE(0, AnalyzeDataOpenStreamEx(h.get(), s.header));
    EXPECT_EQ(0, AnalyzeDataGetTail(h.get(), &tail, &length));
    // The old input is gone as well, so there is no packet to take until new data comes.
    EXPECT_NE(0, AnalyzeDataGetPacketEx(h.get(), &rec));
}

TEST(StreamAnalyzer, HandlesAndArguments)
{
    const Sample s = MakeSample();
    PACKET_INFO_EX rec;
    uint8_t* tail = nullptr;
    uint32_t length = 0;
    // Held as a plain number and not in a Handle, because the test closes it itself and then uses
    // it on purpose after closing.
    const int h = AnalyzeDataGetSafeHandle();
    ASSERT_GE(h, 0);
    // An all-zero header is refused, yet the handle takes data.
    const uint8_t zero[KxStream::kStreamHeaderSize] = {};
    EXPECT_EQ(0, AnalyzeDataOpenStreamEx(h, zero));
    EXPECT_EQ(0, AnalyzeDataOpenStreamEx(h, nullptr));
    EXPECT_NE(0, AnalyzeDataInputData(h, s.data.data(), uint32_t(s.data.size())));
    EXPECT_EQ(0, AnalyzeDataGetPacketEx(h, &rec));
    // This call signals success with 0, while the others here signal failure with 0, hence the
    // opposite checks.
    EXPECT_NE(0, AnalyzeDataGetPacketEx(h, nullptr));
    EXPECT_EQ(0, AnalyzeDataInputData(h, nullptr, 5));
    EXPECT_EQ(0, AnalyzeDataGetTail(h, nullptr, &length));
    // Too much at once is refused.
    std::vector<uint8_t> huge(KxStream::CStreamParser::kDefaultCapacity + 1, 0);
    EXPECT_EQ(0, AnalyzeDataInputData(h, huge.data(), uint32_t(huge.size())));

    EXPECT_NE(0, AnalyzeDataClose(h));
    // A closed number is refused by every call, a second close included.
    EXPECT_EQ(0, AnalyzeDataClose(h));
    EXPECT_EQ(0, AnalyzeDataOpenStreamEx(h, s.header));
    EXPECT_EQ(0, AnalyzeDataInputData(h, s.data.data(), 10));
    EXPECT_NE(0, AnalyzeDataGetPacketEx(h, &rec));
    EXPECT_EQ(0, AnalyzeDataGetTail(h, &tail, &length));
    EXPECT_EQ(0, AnalyzeDataClose(-1));

    // Handles run out, come back when closed, and a closed number is not handed out again at once.
    std::vector<int> handles;
    for (int x; (x = AnalyzeDataGetSafeHandle()) >= 0;)
    {
        handles.push_back(x);
        // Ends the loop should the supply never run out.
        ASSERT_LE(handles.size(), 100000u);
    }
    EXPECT_GE(handles.size(), 64u);
    EXPECT_NE(0, AnalyzeDataClose(handles.back()));
    const int again = AnalyzeDataGetSafeHandle();
    EXPECT_GE(again, 0);
    EXPECT_NE(h, again);
    AnalyzeDataClose(again);
    // This one is closed already and must not be closed again below.
    handles.pop_back();
    for (int x : handles)
    {
        // Gives all handles back, so tests that run later in the same process can get theirs.
        AnalyzeDataClose(x);
    }
}
}  // namespace
