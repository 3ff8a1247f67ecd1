// Playback by name and by time against the emulator: stream content, positions, speed, stop.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "NetSdkRecordFixture.h"
#include "StreamFormat.h"

using netsdktest::FromSdkTime;
using netsdktest::ToSdkTime;

namespace {
// What is kept of a stream packet for comparison: its header values and the checksum of its
// payload, not the payload bytes. Two fetches of the same span can then be compared packet by
// packet after their collectors are gone.
struct RecordedPacket
{
    uint32_t number;
    uint32_t type;
    // Whole seconds, converted from the calendar fields of the packet header. At 25 packets per
    // second, 25 neighbours share one value.
    int64_t time;
    uint32_t payloadCrc;
};

// Collects what a playback delivers; can hold the SDK's thread (flow control) until released.
class CCollector
{
public:
    // The SDK takes a plain function and a user pointer, so this static function leads back to the
    // object. The collector has to stay alive for as long as the playback may still call.
    static void Callback(int32_t, uint32_t type, uint8_t* data, uint32_t size, void* user)
    {
        static_cast<CCollector*>(user)->Take(type, data, size);
    }

    // Runs on the SDK's thread: records the block under the lock, wakes a waiting test, then parks
    // for as long as Holds() is true. While it is parked the SDK's call has not returned, which is
    // how the tests create a block that has arrived but is not handed over.
    void Take(uint32_t type, const uint8_t* data, uint32_t size)
    {
        // Checked before the lock is taken, so a block that comes in after MarkStopped() is
        // counted even if it then has to wait.
        if (m_stopped.load())
        {
            m_late.fetch_add(1);
        }
        // Stays set from here until the hold has ended. WaitHeld() and Inside() use it to tell a
        // callback that is still running from one that has returned.
        m_inside.store(true);
        std::unique_lock<std::mutex> lock(m_lock);
        // The system header is counted separately and does not go through the packet parser. Its
        // bytes still go into m_bytes below, which the comparison with the listed file size needs.
        if (type == NET_KX_SYSHEAD)
        {
            ++m_headers;
            m_header.assign(data, data + size);
        }
        else
        {
            // A block may yield no packet, one or several, hence the loop. The parser is a member
            // because its state has to carry over from one block to the next.
            m_parser.Feed(data, size);
            KxStream::Packet p;
            while (m_parser.Next(p))
            {
                // Stream header packets are left out so that the collected packets come to exactly
                // 25 per recorded second, the figure the tests calculate with.
                if (p.header.packetType == KxStream::kPacketStreamHeader)
                {
                    continue;
                }
                const kxwire::LocalFields time{p.header.year, p.header.month,  p.header.day,
                                               p.header.hour, p.header.minute, p.header.second};
                m_packets.push_back(
                    {p.header.packetNumber, p.header.packetType, kxwire::LocalToSeconds(time), p.header.payloadCrc});
            }
        }
        // Counted after the parsing but under the same lock, so whoever sees the new byte count
        // through Bytes() also finds the packets of that block in Packets().
        m_bytes += size;
        ++m_blocks;
        m_changed.notify_all();
        // The wait gives up m_lock while it sleeps, so the test thread can still read the counters
        // and call Release(). With no hold set, or the mark not reached yet, it returns at once.
        m_released.wait(lock, [&] { return !Holds(); });
        m_inside.store(false);
    }

    // Holds the callback once the bytes reach the mark (0: hold every block).
    void HoldAt(uint64_t bytes)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // With a mark of 1000 and blocks of 600 and 400 bytes, the first passes (600 < 1000) and
        // the second is held (1000 >= 1000). Setting the mark to the size of a file therefore
        // holds its last block.
        m_holdAt = bytes;
        m_holding = true;
    }
    // Ends the hold for later blocks too: Holds() stays false until the next HoldAt(), however
    // many bytes follow.
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_holding = false;
        m_released.notify_all();
    }
    // Waits until a callback is really parked, and returns false if that does not happen within
    // the timeout.
    bool WaitHeld(std::chrono::milliseconds timeout = std::chrono::milliseconds(30000))
    {
        std::unique_lock<std::mutex> lock(m_lock);
        // Holds() alone is not enough: after HoldAt(0) it is true before any block has come, since
        // 0 >= 0. Take() gives up the lock only in its own wait or on leaving, so seeing m_inside
        // set together with a hold means the SDK's thread is parked.
        return m_changed.wait_for(lock, timeout, [&] { return Holds() && m_blocks > 0 && m_inside.load(); });
    }
    uint64_t Bytes()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_bytes;
    }
    std::vector<RecordedPacket> Packets()
    {
        // Hands out a copy, so a test can walk through the packets while further blocks are being
        // added.
        std::lock_guard<std::mutex> lock(m_lock);
        return m_packets;
    }
    int Headers()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_headers;
    }
    // To be called right after the stop has returned; from then on Take() counts each further
    // block as late.
    void MarkStopped() { m_stopped.store(true); }
    int Late() const { return m_late.load(); }
    bool Inside() const { return m_inside.load(); }

private:
    // The caller must hold m_lock. Both condition waits use this as part of their predicate, and
    // there the lock is held.
    bool Holds() const { return m_holding && m_bytes >= m_holdAt; }

    std::mutex m_lock;
    // Two conditions for two directions: m_changed wakes the test when a block has been recorded,
    // m_released wakes the SDK's thread when the hold ends.
    std::condition_variable m_changed;
    std::condition_variable m_released;
    KxStream::CStreamParser m_parser;
    std::vector<uint8_t> m_header;
    std::vector<RecordedPacket> m_packets;
    uint64_t m_bytes = 0;
    uint64_t m_blocks = 0;
    int m_headers = 0;
    bool m_holding = false;
    uint64_t m_holdAt = 0;
    // These three are atomic because they are used without m_lock: Take() touches them before
    // locking, and Late() and Inside() read them without locking.
    std::atomic<bool> m_stopped{false};
    std::atomic<bool> m_inside{false};
    std::atomic<int> m_late{0};
};

// Reads the progress: 0 before the start, 100 once the last block has been handed over, 200 after
// a broken link. The value starts at 0, so a failed call that leaves it untouched does not look
// like the end; the failure itself is reported by the expectation.
uint32_t Position(int32_t handle)
{
    uint32_t position = 0;
    uint32_t length = 0;
    EXPECT_EQ(NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYGETPOS, nullptr, 0, &position, &length), 1);
    return position;
}
}  // namespace

// Adds to the recording fixture the choice of suitable files and the opening of a playback by
// time. The expected values come from the emulator's own index, so the tests do not depend on
// fixed recording times.
class PlaybackTest : public netsdktest::RecordFixture
{
protected:
    // Files of yesterday on channel 1: one followed by a gap, and the one after the gap.
    void FilesAroundAGap(devsim::RecFile* before, devsim::RecFile* after)
    {
        auto files = Index().Files("", 1, m_yesterday, m_today, m_now);
        for (size_t i = 1; i < files.size(); ++i)
        {
            // Compares neighbours, so it relies on the files being in order of time. With files
            // 0-100, 100-200 and 230-300 the first two touch and do not count; the pair returned
            // is 100-200 and 230-300.
            if (files[i].begin > files[i - 1].end)
            {
                *before = files[i - 1];
                *after = files[i];
                return;
            }
        }
        // FAIL() can only be used in a function returning void, which is why the files are handed
        // back through pointers.
        FAIL() << "no gap yesterday";
    }

    // A file of yesterday on channel 1 that lasts at least the given seconds (a file before a gap may
    // be short).
    void FileOfAtLeast(int64_t seconds, devsim::RecFile* file)
    {
        for (const devsim::RecFile& f : Index().Files("", 1, m_yesterday, m_today, m_now))
        {
            if (f.end - f.begin >= seconds)
            {
                *file = f;
                return;
            }
        }
        FAIL() << "no file of " << seconds << " s yesterday";
    }

    // Opens the playback and attaches the collector but does not start it; the caller can still
    // set a speed or a hold before sending NET_KX_PLAYSTART. A refused request gives a negative
    // handle and attaches nothing, and a null collector is allowed for such cases.
    int32_t ByTime(int64_t begin, int64_t end, CCollector* collector, int channel = 1)
    {
        NET_KX_TIME start = ToSdkTime(begin);
        NET_KX_TIME stop = ToSdkTime(end);
        int32_t handle = NET_KX_PlayBackByTime(m_user, channel, &start, &stop, nullptr);
        if (handle >= 0 && collector)
        {
            // Attached before the start, so the collector sees the stream from its first block,
            // the system header included.
            EXPECT_EQ(NET_KX_SetPlayDataCallBack(handle, &CCollector::Callback, collector), 1);
        }
        return handle;
    }
};

TEST_F(PlaybackTest, ByNameDeliversTheWholeFileAndReaches100AfterTheLastBlock)
{
    devsim::RecFile file, next;
    FilesAroundAGap(&file, &next);
    int32_t last = 0;
    auto listed = FindFiles(m_user, FileCondition(1, file.begin, file.end), &last);
    ASSERT_EQ(listed.size(), 1u);
    // The size from the file search is the measure for the delivery: the playback must hand over
    // exactly this many bytes.
    const uint32_t size = listed[0].dwFileSize;

    CCollector collector;
    int32_t handle = NET_KX_PlayBackByName(m_user, listed[0].sFileName, nullptr);
    ASSERT_GE(handle, 0) << NET_KX_GetLastError();
    ASSERT_EQ(NET_KX_SetPlayDataCallBack(handle, &CCollector::Callback, &collector), 1);
    EXPECT_EQ(Position(handle), 0u);
    // The last block is held in the callback: everything has arrived but is not handed over yet.
    collector.HoldAt(size);
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(collector.WaitHeld());
    EXPECT_EQ(collector.Bytes(), size);
    // The position follows what the callback has finished with, not what has arrived: the whole
    // file is in, yet it must not read 100 while the last block is held.
    EXPECT_LT(Position(handle), 100u);
    collector.Release();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Position(handle) == 100; }));

    EXPECT_EQ(collector.Headers(), 1);
    auto packets = collector.Packets();
    // The end of a file is exclusive and each second holds 25 packets, so a file of 60 s must give
    // 1500. For the same reason the last packet carries the time end - 1.
    ASSERT_EQ(packets.size(), static_cast<size_t>((file.end - file.begin) * 25));
    EXPECT_EQ(packets.front().type, static_cast<uint32_t>(KxStream::kPacketVideoKey));
    EXPECT_EQ(packets.front().time, file.begin);
    EXPECT_EQ(packets.back().time, file.end - 1);
    for (size_t i = 0; i < packets.size(); ++i)
    {
        ASSERT_EQ(packets[i].number, static_cast<uint32_t>(file.firstNumber + i));
    }
    EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
    // The first stop gives the handle up, so a second one is refused as a call out of order and
    // not quietly accepted.
    EXPECT_EQ(NET_KX_StopPlayBack(handle), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
}

TEST_F(PlaybackTest, ByTimeSkipsTheGapAndNumbersGoOnAcrossIt)
{
    devsim::RecFile before, after;
    FilesAroundAGap(&before, &after);
    CCollector collector;
    // Takes 4 s before the gap and 3 s after it. The gap has no packets, so 7 * 25 = 175 are
    // expected however long it is.
    int32_t handle = ByTime(before.end - 4, after.begin + 3, &collector);
    ASSERT_GE(handle, 0) << NET_KX_GetLastError();
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Position(handle) == 100; }));
    auto packets = collector.Packets();
    ASSERT_EQ(packets.size(), 7u * 25);
    EXPECT_EQ(packets.front().time, before.end - 4);
    // Packets 0 to 99 are the 4 s before the gap, so index 99 is the last one there and index 100
    // the first of the next file, which has to open with a key picture.
    EXPECT_EQ(packets[4 * 25 - 1].time, before.end - 1);
    EXPECT_EQ(packets[4 * 25].time, after.begin);
    EXPECT_EQ(packets[4 * 25].type, static_cast<uint32_t>(KxStream::kPacketVideoKey));
    for (size_t i = 1; i < packets.size(); ++i)
    {
        // Numbers count packets, not time: they go up by one even where the time jumps, so a gap
        // in the numbers would mean lost packets.
        ASSERT_EQ(packets[i].number, packets[i - 1].number + 1) << i;
    }
    EXPECT_EQ(packets[4 * 25].number, static_cast<uint32_t>(after.firstNumber));
    EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
}

TEST_F(PlaybackTest, ASecondFetchGivesTheSamePacketsTheSameNumbers)
{
    devsim::RecFile file;
    // The second fetch begins 7 s into the file and both end at 12 s, so a shorter file would not
    // do. The macro ends the test here if none was found.
    ASSERT_NO_FATAL_FAILURE(FileOfAtLeast(12, &file));
    std::vector<RecordedPacket> fetched[2];
    const int64_t from[2] = {file.begin, file.begin + 7};
    for (int i = 0; i < 2; ++i)
    {
        CCollector collector;
        int32_t handle = ByTime(from[i], file.begin + 12, &collector);
        ASSERT_GE(handle, 0);
        ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return Position(handle) == 100; }));
        // Stopped before the collector goes out of scope at the end of the round, since the SDK
        // holds a pointer to it.
        EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
        fetched[i] = collector.Packets();
    }
    ASSERT_EQ(fetched[0].size(), 12u * 25);
    ASSERT_EQ(fetched[1].size(), 5u * 25);
    // A start in the middle of a file must still begin with a key picture, or the first pictures
    // could not be decoded.
    EXPECT_EQ(fetched[1].front().type, static_cast<uint32_t>(KxStream::kPacketVideoKey));
    for (size_t i = 0; i < fetched[1].size(); ++i)
    {
        // The second fetch starts 7 s later, so its packet 0 is packet 7 * 25 = 175 of the first,
        // and its last, 124, is packet 299.
        const RecordedPacket& a = fetched[0][7 * 25 + i];
        const RecordedPacket& b = fetched[1][i];
        ASSERT_EQ(a.number, b.number);
        EXPECT_EQ(a.time, b.time);
        EXPECT_EQ(a.payloadCrc, b.payloadCrc);
    }
}

TEST_F(PlaybackTest, ABrokenLinkReads200)
{
    devsim::RecFile file, next;
    FilesAroundAGap(&file, &next);
    CCollector collector;
    int32_t handle = ByTime(file.begin, file.end, &collector);
    ASSERT_GE(handle, 0);
    uint32_t kbps = 400;  // the device cannot have sent everything before the link breaks
    ASSERT_EQ(NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYSETSPEED, &kbps, sizeof(kbps), nullptr, nullptr), 1);
    // Parks the very first block. Together with the low speed this makes sure that the playback is
    // still under way when the link is cut.
    collector.HoldAt(0);
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(collector.WaitHeld());
    EXPECT_LT(Position(handle), 100u);
    m_sim.DropConnections("rec", false, true);
    collector.Release();
    // A broken link has a value of its own above 100, so a caller that took anything from 100
    // upwards for the end would mistake it for a finished playback. It is polled because the loss
    // shows only some time after the cut.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Position(handle) == 200; }));
    EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
}

TEST_F(PlaybackTest, TheTransferLimitHoldsTheStreamBackUntilLifted)
{
    devsim::RecFile file, next;
    FilesAroundAGap(&file, &next);
    CCollector collector;
    int32_t handle = ByTime(file.begin, file.end, &collector);
    ASSERT_GE(handle, 0);
    uint32_t kbps = 400;  // 50 kB/s
    ASSERT_EQ(NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYSETSPEED, &kbps, sizeof(kbps), nullptr, nullptr), 1);
    // Taken before the start command, so the measured time is not shorter than the time the device
    // has had for sending.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return collector.Bytes() > 0; }));
    // Whatever the scheduling, the device never runs ahead of the limit by more than two blocks.
    for (int i = 0; i < 5; ++i)
    {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() + 0.05;
        // After 0.25 s, for example, the time counts as 0.30 s and the bound is 15000 + 131072 +
        // 40 = 146112 bytes. The clock is read before the byte count; the extra 0.05 s makes up
        // for bytes that come in between.
        EXPECT_LE(collector.Bytes(), 50000 * seconds + 2 * 65536 + 40);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));  // samples the rate over time
    }
    EXPECT_LT(Position(handle), 100u);
    // A limit of 0 lifts it on the running playback; the rest of the file must then come through
    // without a restart.
    kbps = 0;
    ASSERT_EQ(NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYSETSPEED, &kbps, sizeof(kbps), nullptr, nullptr), 1);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return Position(handle) == 100; }));

    // The value is right but its size is given as 2 instead of 4 bytes, and that alone must get it
    // refused.
    EXPECT_EQ(NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYSETSPEED, &kbps, 2, nullptr, nullptr), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_PlayBackControl(handle, 7, 0, nullptr), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));
    EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
}

TEST_F(PlaybackTest, StopWaitsForARunningCallbackAndNoneRunsAfterIt)
{
    devsim::RecFile file, next;
    FilesAroundAGap(&file, &next);
    CCollector collector;
    int32_t handle = ByTime(file.begin, file.end, &collector);
    ASSERT_GE(handle, 0);
    collector.HoldAt(0);
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(collector.WaitHeld());
    std::atomic<bool> returned{false};
    std::thread stopper([&] {
        // The stop needs a thread of its own: it blocks until the held callback returns, and the
        // release comes from the test thread, which would otherwise never get there.
        EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
        collector.MarkStopped();
        returned.store(true);
    });
    // The callback is still inside: the stop must not return yet.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return returned.load(); }, std::chrono::milliseconds(150)));
    collector.Release();
    stopper.join();
    EXPECT_FALSE(collector.Inside());
    // Waits until the device has ended the playback before the late blocks are counted, so that a
    // straggler would have had time to show up.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_device->ActivePlaybacks() == 0; }));
    EXPECT_EQ(collector.Late(), 0);
}

// The wait for the end returns with the position once it reads 100, when its time has passed (the
// position below 100 while a block is held), and when the playback is stopped from another thread;
// a wait without its time is refused.
TEST_F(PlaybackTest, TheWaitForTheEndReturnsAtTheEndAfterItsTimeOrAtAStop)
{
    using Clock = std::chrono::steady_clock;
    // Sends the time as a four-byte input and takes the position as output. The result is 1 both
    // at the end and when the time has passed, so the caller has to look at the position to tell
    // them apart.
    auto wait = [](int32_t handle, uint32_t ms, uint32_t* position) {
        uint32_t length = 0;
        return NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYWAITEND, &ms, sizeof(ms), position, &length);
    };
    devsim::RecFile file, next;
    FilesAroundAGap(&file, &next);
    {
        CCollector collector;
        const int32_t handle = ByTime(file.begin, file.begin + 2, &collector);
        ASSERT_GE(handle, 0);
        // Set to a value that no position here has, so the later check for 0 shows that the wait
        // really wrote it.
        uint32_t position = 7;
        uint16_t shortTime = 10;
        EXPECT_EQ(
            NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYWAITEND, &shortTime, sizeof(shortTime), &position, nullptr),
            0);
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
        EXPECT_EQ(NET_KX_PlayBackControl_V40(handle, NET_KX_PLAYWAITEND, nullptr, 0, &position, nullptr), 0);
        EXPECT_EQ(wait(handle, 10, &position), 1);  // not started: only the time ends it
        EXPECT_EQ(position, 0u);
        ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
        const auto start = Clock::now();
        // The span is 2 s, so the end comes long before the 60 s are over. The check below allows
        // 30 s, enough to tell a wakeup from a timeout on a slow machine.
        ASSERT_EQ(wait(handle, 60000, &position), 1);
        EXPECT_EQ(position, 100u);
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));  // woken, not timed out
        EXPECT_EQ(collector.Packets().size(), 50u);
        EXPECT_EQ(wait(handle, 60000, &position), 1);  // at once now
        EXPECT_EQ(position, 100u);
        EXPECT_EQ(NET_KX_StopPlayBack(handle), 1);
    }
    CCollector collector;
    const int32_t handle = ByTime(file.begin, file.end, &collector);
    ASSERT_GE(handle, 0);
    collector.HoldAt(0);
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(collector.WaitHeld());
    // Starts at 100 so that the check below fails if the wait returns without writing the
    // position.
    uint32_t position = 100;
    EXPECT_EQ(wait(handle, 30, &position), 1);
    EXPECT_LT(position, 100u);
    std::atomic<bool> returned{false};
    Clock::time_point woken;
    std::thread waiter([&] {
        uint32_t seen = 0;
        EXPECT_EQ(wait(handle, 60000, &seen), 1);
        // Stored before the flag and read only after the join, so this plain variable needs no
        // lock.
        woken = Clock::now();
        returned.store(true);
    });
    // Held, the playback cannot end: the wait goes on until the stop.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return returned.load(); }, std::chrono::milliseconds(100)));
    // This stop itself blocks on the held callback. The waiter must nevertheless come back before
    // Release() below, which shows that a stop wakes it at once and not only when the callback has
    // finished.
    std::thread stopper([&] { EXPECT_EQ(NET_KX_StopPlayBack(handle), 1); });
    const auto stopped = Clock::now();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return returned.load(); }));
    collector.Release();
    stopper.join();
    waiter.join();
    EXPECT_LT(woken - stopped, std::chrono::seconds(30));
}

TEST_F(PlaybackTest, AStopFromInsideTheCallbackReturns)
{
    struct Self
    {
        std::atomic<int32_t> handle{-1};
        std::atomic<int> calls{0};
        std::atomic<int> stopped{0};
        static void Callback(int32_t h, uint32_t, uint8_t*, uint32_t, void* user)
        {
            auto* self = static_cast<Self*>(user);
            // fetch_add gives the count before this call, so the second block is the one that
            // stops. A stop that waited for the running callback would here wait for itself and
            // hang.
            if (self->calls.fetch_add(1) == 1)
            {
                self->stopped.store(NET_KX_StopPlayBack(h));
            }
        }
    } self;
    devsim::RecFile file, next;
    FilesAroundAGap(&file, &next);
    NET_KX_TIME start = ToSdkTime(file.begin);
    NET_KX_TIME stop = ToSdkTime(file.end);
    int32_t handle = NET_KX_PlayBackByTime(m_user, 1, &start, &stop, nullptr);
    ASSERT_GE(handle, 0);
    ASSERT_EQ(NET_KX_SetPlayDataCallBack(handle, &Self::Callback, &self), 1);
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return self.stopped.load() == 1; }));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_device->ActivePlaybacks() == 0; }));
    // The device has already ended the playback, so a count of 2 means that no block was delivered
    // after the callback that stopped it.
    EXPECT_EQ(self.calls.load(), 2);
}

TEST_F(PlaybackTest, RefusedRequestsTellWhy)
{
    struct Case
    {
        const char* name;
        int channel;
        int64_t begin;
        int64_t end;
        uint32_t error;
    };
    const Case cases[] = {
        {"no_such_channel", 7, m_yesterday, m_yesterday + 60, NET_KX_CHANNEL_ERROR},
        {"empty_span", 1, m_yesterday, m_yesterday, NET_KX_PARAMETER_ERROR},
    };
    for (const Case& c : cases)
    {
        // No collector is passed, as no playback may come about. The error is read straight after
        // the call, before another SDK call can replace it.
        EXPECT_EQ(ByTime(c.begin, c.end, nullptr, c.channel), -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), c.error) << c.name;
    }
    // A well-formed name without a recording fails as an operation, whereas a name of another form
    // is refused as a bad parameter.
    EXPECT_EQ(NET_KX_PlayBackByName(m_user, "CH001_20000101_000000", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
    EXPECT_EQ(NET_KX_PlayBackByName(m_user, "../../etc/passwd", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_PlayBackByName(4711, "CH001_20000101_000000", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USERNOTEXIST));
    uint32_t position = 0;
    // An unknown playback handle gives the order error, unlike the unknown login above, which has
    // an error of its own.
    EXPECT_EQ(NET_KX_PlayBackControl(4711, NET_KX_PLAYGETPOS, 0, &position), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
}

TEST_F(PlaybackTest, PcNvrPlaysACameraByItsIdentityAndLogoutEndsPlaybacks)
{
    int32_t user = Login("pcnvr");
    ASSERT_GE(user, 0);
    auto files = m_sim.Find("pcnvr")->Recordings().Files("CAM-0042", 2, m_yesterday, m_today, m_now);
    ASSERT_FALSE(files.empty());
    NET_KX_PLAYCOND_PCNVR c{};
    c.dwSize = sizeof(c);
    // Nine characters without the terminating zero, and likewise eight for the identity below; the
    // zeros behind them come from the initialisation of c.
    memcpy(c.struIP.sIpV4, "127.0.0.1", 9);
    c.wPort = 8000;
    memcpy(c.sIdentifier, "CAM-0042", 8);
    c.lChannel = 2;
    c.struStartTime = ToSdkTime(files[0].begin);
    c.struStopTime = ToSdkTime(files[0].begin + 2);
    CCollector collector;
    int32_t handle = NET_KX_PlayBackByTime_PCNVR(user, &c);
    ASSERT_GE(handle, 0) << NET_KX_GetLastError();
    ASSERT_EQ(NET_KX_SetPlayDataCallBack(handle, &CCollector::Callback, &collector), 1);
    ASSERT_EQ(NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Position(handle) == 100; }));
    auto packets = collector.Packets();
    ASSERT_EQ(packets.size(), 50u);
    EXPECT_EQ(packets.front().number, static_cast<uint32_t>(files[0].firstNumber));
    // A label needs a recording of the device itself.
    NET_KX_RECORD_LABEL label{};
    label.dwSize = sizeof(label);
    label.struTimeLabel = c.struStartTime;
    label.byQuickAdd = 1;
    NET_KX_LABEL_IDENTIFY id{};
    EXPECT_EQ(NET_KX_InsertRecordLabel(handle, &label, &id), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));

    // Logging out ends the playbacks of this login as well: the handle is no longer known to a
    // stop, and the device's count must fall to 0 without one.
    ASSERT_EQ(NET_KX_Logout_V30(user), 1);
    EXPECT_EQ(NET_KX_StopPlayBack(handle), 0);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.Find("pcnvr")->ActivePlaybacks() == 0; }));
    // Uses the fixture's login, as the other one is closed by now, so the error can only come from
    // the wrong structure size and not from an unknown user.
    c.dwSize = 12;
    EXPECT_EQ(NET_KX_PlayBackByTime_PCNVR(m_user, &c), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}
