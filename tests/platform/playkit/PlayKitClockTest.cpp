// A stream's clock is outside input: time stamps that overflow, leap or run back play on one rising
// time line, as a file and as a paced recorded stream, with sane times and positions.

#include <chrono>
#include <fstream>

#include "PlayKitFixture.h"
#include "TestSupport.h"

using namespace PlayKitTest;
using KestrelTest::WaitFor;

namespace {
struct ClockRow
{
    const char* name;
    std::vector<uint64_t> stamps;  // one per video packet
};

const ClockRow kClockRows[] = {
    {"overflow_at_two_to_the_63", {0, uint64_t(1) << 63, 5}},
    {"largest_stamps_then_zero", {~uint64_t(0), ~uint64_t(0) - 1, 0, 40}},
    {"leap_hours_ahead", {0, 40, 36000000, 36000040}},
    {"clock_runs_back", {100000, 100040, 40, 80}},
};

// The stream of the row: video packets with the row's stamps, sealed again.
Stream WithStamps(const ClockRow& row)
{
    Stream s = MakeStream(int(row.stamps.size()), kBase);
    size_t start = 0;
    for (size_t i = 0; i < s.packetEnds.size(); ++i)
    {
        KxStream::PacketHeader h;
        EXPECT_TRUE(KxStream::ParsePacketHeader(s.data.data() + start, KxStream::kPacketHeaderSize, h));
        KxStream::FrameTime t;
        t.year = h.year;
        t.month = h.month;
        t.day = h.day;
        t.hour = h.hour;
        t.minute = h.minute;
        t.second = h.second;
        KxStream::PatchPacketHeader(s.data.data() + start, h.packetNumber, row.stamps[i], t);
        start = s.packetEnds[i];
    }
    return s;
}

void OnEnd(int, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
}

using PlayKitClock = CPortTest;
}  // namespace

TEST_F(PlayKitClock, FileWithBrokenClockPlaysEveryPictureWithSaneTimes)
{
    for (const ClockRow& row : kClockRows)
    {
        SCOPED_TRACE(row.name);
        ResetRecord(m_port);
        const Stream s = WithStamps(row);
        const std::string path = KestrelTest::ProgramDir() + "/" + row.name + ".mp4";
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(s.header.data()), std::streamsize(s.header.size()));
            out.write(reinterpret_cast<const char*>(s.data.data()), std::streamsize(s.data.size()));
        }
        ASSERT_TRUE(PlayKit_OpenFile(m_port, path.c_str())) << PlayKit_GetLastError(m_port);
        std::atomic<int> ends{0};
        ASSERT_TRUE(PlayKit_SetFileEndCallback(m_port, OnEnd, &ends));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
        // A break costs one frame period: the file lasts as long as its pictures.
        EXPECT_LE(PlayKit_GetFileTime(m_port), 1u);
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        ASSERT_TRUE(WaitFor([&] { return ends.load() == 1; }));
        EXPECT_EQ(Record(m_port).count.load(), int(row.stamps.size()));
        const float pos = PlayKit_GetPlayPos(m_port);
        EXPECT_GE(pos, 0.0f);
        EXPECT_LE(pos, 1.0f);
        EXPECT_LE(PlayKit_GetPlayedTime(m_port), 1u);
        // Seeking over the break lands inside the file.
        ASSERT_TRUE(PlayKit_SetPlayPos(m_port, 0.6f));
        ASSERT_TRUE(WaitFor([&] { return ends.load() == 2; }));
        EXPECT_TRUE(PlayKit_Stop(m_port));
        EXPECT_TRUE(PlayKit_CloseFile(m_port));
    }
}

TEST_F(PlayKitClock, PacedStreamWithBrokenClockStartsItsClockAgainAtEachBreak)
{
    for (const ClockRow& row : kClockRows)
    {
        SCOPED_TRACE(row.name);
        ResetRecord(m_port);
        const Stream s = WithStamps(row);
        OpenStream(s, PLAYKIT_STREAM_FILE);
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
        ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == int(row.stamps.size()); }));
        // A leap is not waited for: the clock starts again at the picture after it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
    }
}
