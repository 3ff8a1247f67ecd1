#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "KXLocalTime.h"
#include "NetworkDriveMapper.h"
#include "PlaybackTestSupport.h"
#include "RemoteFindFile.h"
#include "RemoteStream.h"
#include "SharedUtil.h"
#include "StreamFormat.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace {
struct Sink
{
    std::atomic<int> headers{0};
    std::atomic<int> packets{0};
    std::mutex lock;
    std::vector<uint32_t> numbers;
    KxStream::CStreamParser parser;
    std::atomic<bool> hold{false};
    std::atomic<bool> held{false};

    static void CallBack(int32_t, uint32_t type, uint8_t* buffer, uint32_t size, void* user)
    {
        auto* self = static_cast<Sink*>(user);
        if (type == 1)
        {
            ++self->headers;
            return;
        }
        while (self->hold.load())
        {
            self->held = true;
            std::this_thread::yield();
        }
        std::lock_guard<std::mutex> guard(self->lock);
        self->parser.Feed(buffer, size);
        KxStream::Packet p;
        while (self->parser.Next(p))
        {
            if (KxStream::IsNumberedType(p.header.packetType))
            {
                self->numbers.push_back(p.header.packetNumber);
                ++self->packets;
            }
        }
    }
};

class RemoteStreamTest : public playbacktest::EmulatorTest
{
protected:
    std::shared_ptr<CPlaybackFile> Recorded(int seconds)
    {
        int64_t begin = 0;
        EXPECT_TRUE(playbacktest::FindRecorded(m_dvr, "", 1, m_yesterday, m_today, seconds, &begin));
        return std::make_shared<CDVRContinuousFile>(devsim::RecordingName(1, begin), 0, long(begin),
                                                    long(begin + seconds), 0, false);
    }
};

// The wait for the end returns once the position reads 100; with no stream it cannot wait.
TEST_F(RemoteStreamTest, ByTimeAndByNameRunFromZeroTo100)
{
    CRemoteStream stream;
    EXPECT_EQ(stream.GetStreamPos(), 0);
    EXPECT_FALSE(stream.WaitForEnd(10));
    EXPECT_FALSE(stream.SetStreamSpeed(1000));
    EXPECT_EQ(stream.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 0));
    Sink sink;
    stream.SetCallBack(&Sink::CallBack, &sink);
    auto file = Recorded(2);
    ASSERT_TRUE(stream.StartByTime(file, m_user, 1)) << stream.GetLastErrorCode();
    EXPECT_TRUE(stream.SetStreamSpeed(0));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(stream.WaitForEnd(60000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));  // woken by the end
    EXPECT_EQ(stream.GetStreamPos(), 100);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stream.GetStreamPos() == 100; }));
    EXPECT_EQ(sink.headers.load(), 1);
    EXPECT_EQ(sink.packets.load(), 50);
    stream.Stop();
    EXPECT_EQ(stream.GetStreamPos(), 0);

    // By name: the whole file of the device.
    Sink byName;
    stream.SetCallBack(&Sink::CallBack, &byName);
    devsim::RecFile rec;
    ASSERT_TRUE(m_dvr->Recordings().FileByBegin("", 1, file->m_tBegin, m_now, &rec));
    auto named = std::make_shared<CDVRContinuousFile>(devsim::RecordingName(1, rec.begin), 0, long(rec.begin),
                                                      long(rec.end), 0, false);
    ASSERT_TRUE(stream.StartByFileName(named, m_user));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stream.GetStreamPos() == 100; }));
    EXPECT_EQ(byName.packets.load(), int(rec.end - rec.begin) * 25);
    stream.Stop();

    // Labels and events are not fetched by name; nothing is sent.
    auto label = std::make_shared<CDVRLabelFile>("L", "id", long(rec.begin));
    EXPECT_FALSE(stream.StartByFileName(label, m_user));
    EXPECT_EQ(stream.GetLastErrorCode(), CErrorMgr::CreateErrorCode(3, 0, 8));
    EXPECT_EQ(stream.GetPlayHandle(), -1);
}

// A broken link ends the wait for the end too; while the stream goes on, the wait ends with its time.
TEST_F(RemoteStreamTest, BrokenLinkReads200)
{
    CRemoteStream stream;
    Sink sink;
    stream.SetCallBack(&Sink::CallBack, &sink);
    sink.hold = true;  // the first block holds the device back
    auto hour = Recorded(50);
    hour->m_tEnd = hour->m_tBegin + 3600;  // more than the link can buffer
    ASSERT_TRUE(stream.StartByTime(hour, m_user, 1));
    ASSERT_TRUE(stream.SetStreamSpeed(100));  // the device cannot send it all before the link breaks
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.held.load(); }));
    EXPECT_LT(stream.GetStreamPos(), 100);
    EXPECT_TRUE(stream.WaitForEnd(30));
    EXPECT_LT(stream.GetStreamPos(), 100);
    m_sim.DropConnections("dvr", false, true);
    sink.hold = false;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(stream.WaitForEnd(60000));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return stream.GetStreamPos() == 200; }));
    stream.Stop();
}

// A mapped share's stream does not tell its end: the wait for it is refused, and the owner polls.
TEST_F(RemoteStreamTest, NetworkDiskRecordingIsReadFromTheMappedShareOrFromTheDevice)
{
    const std::string servers = KestrelTest::ProgramDir() + "/servers/";
    SharedUtil_SetShareRoot(servers);
    GetNetworkDriveMapper().SetMountRoot(KestrelTest::ProgramDir() + "/Share/");
    const time_t begin = time(nullptr) - 3600;
    playbacktest::WriteNasRecording(servers + "127.0.0.1/nas/", 1, begin, begin + 3);
    auto nas = std::make_shared<CNASContinuousFile>(playbacktest::NasName(1, begin, begin + 3), 0, "127.0.0.1/nas",
                                                    long(begin), long(begin + 3), 0, false);
    CRemoteStream stream;
    Sink sink;
    stream.SetCallBack(&Sink::CallBack, &sink);
    ASSERT_TRUE(stream.StartByTime(nas, m_user, 1)) << stream.GetLastErrorCode();
    EXPECT_TRUE(stream.IsNASMapped());
    EXPECT_FALSE(stream.WaitForEnd(10));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stream.GetStreamPos() == 100; }));
    EXPECT_EQ(sink.packets.load(), 75);
    CNetworkDriveMapper::MapDriveInfo info;
    ASSERT_TRUE(GetNetworkDriveMapper().GetMapInfo("127.0.0.1/nas", info));
    EXPECT_EQ(info.nUseCount, 1);
    stream.Stop();
    ASSERT_TRUE(GetNetworkDriveMapper().GetMapInfo("127.0.0.1/nas", info));
    EXPECT_EQ(info.nUseCount, 0);

    // A share that cannot be mapped: the device is asked by time for the same span.
    auto other = Recorded(2);
    auto unmapped =
        std::make_shared<CNASContinuousFile>("ND01_x", 0, "127.0.0.1/none", other->m_tBegin, other->m_tEnd, 0, false);
    Sink fallback;
    stream.SetCallBack(&Sink::CallBack, &fallback);
    ASSERT_TRUE(stream.StartByTime(unmapped, m_user, 1)) << stream.GetLastErrorCode();
    EXPECT_FALSE(stream.IsNASMapped());
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stream.GetStreamPos() == 100; }));
    EXPECT_EQ(fallback.packets.load(), 50);
    stream.Stop();
    EXPECT_FALSE(stream.StartByFileName(unmapped, m_user));
    GetNetworkDriveMapper().Clear();
}
}  // namespace

namespace {
using MidnightRepeatStreamTest = playbacktest::SantiagoMidnightTest;

// A span that plays from the first pass's last ten minutes to half an hour into the second pass: its
// end's own fields name the first pass, before its start; it is asked up to the end of the second
// pass (which holds no recording), and the first pass's last ten minutes come.
TEST_F(MidnightRepeatStreamTest, ASpanThatPlaysIntoTheRepeatedHourComes)
{
    const int64_t begin = kRepeat - 600;
    const int64_t end = kRepeat + 1800;
    ASSERT_TRUE(kxwire::IsRepeatedPass(end));
    const auto recorded = m_dvr->Recordings().Files("", 1, begin, kRepeat, m_now);
    int64_t seconds = 0;  // recorded in the first pass's last ten minutes
    for (const auto& file : recorded)
    {
        seconds += std::min(file.end, kRepeat) - std::max(file.begin, begin);
    }
    ASSERT_GT(seconds, 60) << "the device recorded the first pass's last ten minutes";
    CRemoteStream stream;
    Sink sink;
    stream.SetCallBack(&Sink::CallBack, &sink);
    auto span = std::make_shared<CDVRContinuousFile>(devsim::RecordingName(1, recorded.front().begin), 0, long(begin),
                                                     long(end), 0, false);
    ASSERT_TRUE(stream.StartByTime(span, m_user, 1)) << stream.GetLastErrorCode();
    ASSERT_TRUE(stream.SetStreamSpeed(0));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return stream.GetStreamPos() == 100; }, std::chrono::seconds(60)))
        << stream.GetStreamPos();
    // All of them; of the next day at most the second at the stop time sent.
    EXPECT_GE(sink.packets.load(), int(seconds) * 25);
    EXPECT_LE(sink.packets.load(), int(seconds) * 25 + 25);
    stream.Stop();
}
}  // namespace
