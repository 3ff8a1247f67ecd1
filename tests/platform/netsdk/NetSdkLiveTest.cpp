/*
 * Runs live previews against the fixture's simulated devices and checks what reaches the client's
 * callbacks when streams start, stop, break off or gather in batches. Most cases hand the SDK a
 * Sink as the user pointer; its callback runs on a thread other than the test's and records under
 * the sink's mutex, while the test thread polls with WaitFor. The sinks live on the stack of the
 * case, so a stream has to end before its sink does. Checks that nothing happens are short waits
 * expected to time out. The last case needs no device and drives the batch's wait object directly.
 */
#include <condition_variable>
#include <functional>
#include <thread>

#include "KXSdkCore.h"
#include "KXSdkTesting.h"
#include "NetSdkFixture.h"
#include "StreamFormat.h"

using namespace netsdktest;

namespace {
// Records what one stream delivers and can hold up or stop that stream from within its callback.
// The plain members are written under lock; the atomics let the test thread steer the callback and
// watch it without taking the lock.
struct Sink
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<uint32_t> types;
    std::vector<KxStream::PacketHeader> packets;
    // Pushed together with packets under one lock, so an index names the same packet in both. The
    // steady clock keeps the gaps true even if the wall clock is set meanwhile.
    std::vector<std::chrono::steady_clock::time_point> arrivals;  // of the packets
    KxStream::StreamInfo header;
    bool haveHeader = false;
    bool badPacket = false;
    // Calls under way. It is raised before the lock is taken and lowered as the last step, so 0
    // after a stop means that no callback still touches the sink.
    std::atomic<int> inside{0};
    std::atomic<bool> block{false};
    bool released = false;
    // Handle of the stream that the callback is to stop by itself; -1 matches no stream, because a
    // started stream has a handle of 0 or more.
    std::atomic<int32_t> stopFromInside{-1};
    std::atomic<int> stopResult{-1};

    static void Callback(int32_t handle, uint32_t type, uint8_t* data, uint32_t size, void* user)
    {
        auto* self = static_cast<Sink*>(user);
        ++self->inside;
        {
            std::unique_lock<std::mutex> guard(self->lock);
            self->types.push_back(type);
            if (type == NET_KX_SYSHEAD)
            {
                self->haveHeader = KxStream::ParseStreamHeader(data, size, self->header);
            }
            else
            {
                KxStream::PacketHeader packet;
                // The sizes must match exactly: a packet that was cut short, or two joined in one
                // call, counts as bad and is left out of packets.
                if (KxStream::ParsePacketHeader(data, size, packet) &&
                    packet.payloadSize + KxStream::kPacketHeaderSize == size)
                {
                    self->packets.push_back(packet);
                    self->arrivals.push_back(std::chrono::steady_clock::now());
                }
                else
                {
                    self->badPacket = true;
                }
            }
            self->changed.notify_all();
            if (self->block.load())
            {
                // The wait gives the mutex up, so the test can still count packets and set
                // released. The three seconds bound it, so a case that fails before releasing does
                // not hold the SDK's thread for good.
                self->changed.wait_for(guard, std::chrono::seconds(3), [self] { return self->released; });
            }
        }
        // This comes after the guard's scope, so the stop runs without the sink's mutex. The
        // handle is cleared before the call, so a later callback does not stop the stream a second
        // time.
        if (self->stopFromInside.load() == handle)
        {
            self->stopFromInside.store(-1);
            self->stopResult.store(NET_KX_StopRealPlay(handle));
        }
        --self->inside;
    }
    size_t Packets()
    {
        std::lock_guard<std::mutex> guard(lock);
        return packets.size();
    }
    // Gaps of at least the given length between the arrivals of packets [from, to).
    int LongGaps(size_t from, size_t to, std::chrono::milliseconds length)
    {
        std::lock_guard<std::mutex> guard(lock);
        int gaps = 0;
        // A gap needs two arrivals, hence the start at from + 1; fewer arrivals than to simply end
        // the loop. Arrivals at 0, 40, 700 and 740 ms with a length of 400 ms give one gap, the
        // one from 40 to 700.
        for (size_t i = from + 1; i < to && i < arrivals.size(); ++i)
        {
            gaps += arrivals[i] - arrivals[i - 1] >= length ? 1 : 0;
        }
        return gaps;
    }
};

NET_KX_CLIENTINFO Client(int32_t channel, bool sub)
{
    NET_KX_CLIENTINFO info{};
    info.lChannel = channel;
    // The top bit of the link mode asks for the sub-stream. As a signed 32-bit number it is
    // negative, so it is written unsigned and cast.
    info.lLinkMode = sub ? static_cast<int32_t>(0x80000000u) : 0;
    return info;
}
}  // namespace

class LiveTest : public SdkFixture
{
protected:
    void SetUp() override
    {
        SdkFixture::SetUp();
        // Registered before the login, so that an exception is counted from the first moment; the
        // cases that expect none rely on this.
        NET_KX_SetExceptionCallBack_V30(0, nullptr, &ExceptionLog::Callback, &m_exceptions);
        // The cases' deadlines are short; on a loaded machine the fixture's login may miss them once, so
        // it tries again until a deadline of its own.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return (m_id = Login("dvr")) >= 0; }, std::chrono::seconds(60)));
    }
    int32_t m_id = -1;
    ExceptionLog m_exceptions;
};

TEST_F(LiveTest, HeaderFirstThenNumberedPacketsWithPlausibleTimes)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(2, false);
    const time_t before = time(nullptr);
    int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0) << NET_KX_GetLastError();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() >= 10; }));
    // The stop comes before the lock below: it waits for a running callback, and that callback
    // needs the same mutex to finish.
    ASSERT_EQ(NET_KX_StopRealPlay(handle), 1);
    const time_t after = time(nullptr);
    std::lock_guard<std::mutex> guard(sink.lock);
    ASSERT_FALSE(sink.types.empty());
    EXPECT_EQ(sink.types[0], static_cast<uint32_t>(NET_KX_SYSHEAD));
    EXPECT_TRUE(sink.haveHeader);
    EXPECT_EQ(sink.header.width, 320);
    EXPECT_EQ(sink.header.height, 240);
    EXPECT_FALSE(sink.badPacket);
    EXPECT_EQ(sink.packets[0].packetType, static_cast<uint32_t>(KxStream::kPacketVideoKey)) << "starts on a key frame";
    // The year of the first picture: a year may end while the stream runs.
    tm first{};
    tm last{};
    localtime_r(&before, &first);
    localtime_r(&after, &last);
    EXPECT_GE(sink.packets[0].year, first.tm_year + 1900);
    EXPECT_LE(sink.packets[0].year, last.tm_year + 1900);
    // Numbers must rise by exactly one, so a lost or doubled packet shows. Equal time stamps pass;
    // the order is checked before the difference, which would wrap to a huge value if time ran
    // backwards.
    for (size_t i = 1; i < sink.packets.size(); ++i)
    {
        EXPECT_EQ(sink.packets[i].packetNumber, sink.packets[i - 1].packetNumber + 1);
        EXPECT_GE(sink.packets[i].timeStamp, sink.packets[i - 1].timeStamp);
        EXPECT_LE(sink.packets[i].timeStamp - sink.packets[i - 1].timeStamp, 1000u);
    }
}

TEST_F(LiveTest, MainAndSubStreamOfOneChannelDiffer)
{
    Sink main;
    Sink sub;
    NET_KX_CLIENTINFO mainInfo = Client(1, false);
    NET_KX_CLIENTINFO subInfo = Client(1, true);
    int32_t a = NET_KX_RealPlay_V30(m_id, &mainInfo, &Sink::Callback, &main, 1);
    int32_t b = NET_KX_RealPlay_V30(m_id, &subInfo, &Sink::Callback, &sub, 1);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    // One packet from each is enough to read the sizes, since the stream header comes before the
    // first packet.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return main.Packets() > 0 && sub.Packets() > 0; }));
    NET_KX_StopRealPlay(a);
    NET_KX_StopRealPlay(b);
    EXPECT_EQ(main.header.width, 320);
    EXPECT_EQ(sub.header.width, 160);
    EXPECT_EQ(sub.header.height, 120);
}

TEST_F(LiveTest, ZeroChannelAndRefusals)
{
    Sink sink;
    NET_KX_CLIENTINFO zero = Client(1, false);
    int32_t handle = NET_KX_ZeroStartPlay(m_id, &zero, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() > 0; }));
    EXPECT_EQ(NET_KX_ZeroMakeKeyFrame(m_id, 1), 1);
    EXPECT_EQ(NET_KX_ZeroStopPlay(handle), 1);
    // The first stop used the handle up, so a second one is refused as a call out of order.
    EXPECT_EQ(NET_KX_ZeroStopPlay(handle), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));

    // The device has channels 1 to 4, so 5 is the first one past the end. The synchronous start
    // reports this at once through its return value.
    NET_KX_CLIENTINFO missing = Client(5, false);
    EXPECT_EQ(NET_KX_RealPlay_V30(m_id, &missing, &Sink::Callback, &sink, 1), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_CHANNEL_ERROR));
    EXPECT_EQ(NET_KX_MakeKeyFrame(m_id, 5), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_CHANNEL_ERROR));
    EXPECT_EQ(NET_KX_MakeKeyFrameSub(m_id, 2), 1);
}

TEST_F(LiveTest, StopReturnsOnlyAfterTheLastCallback)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(1, false);
    int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() > 0; }));
    sink.block.store(true);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.inside.load() == 1; }));
    std::atomic<bool> stopped{false};
    // The stop is expected to hang while the callback is held, so it needs a thread of its own.
    std::thread stopper([&] {
        NET_KX_StopRealPlay(handle);
        stopped.store(true);
    });
    // The 300 ms lie well below the three seconds after which the held callback would go on by
    // itself, so a stop that returns here did not wait for it.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return stopped.load(); }, std::chrono::milliseconds(300)));
    {
        // Changed under the mutex that the callback's wait uses, so the wake-up cannot fall
        // between its check of released and its going to sleep.
        std::lock_guard<std::mutex> guard(sink.lock);
        sink.released = true;
        sink.block.store(false);
    }
    sink.changed.notify_all();
    stopper.join();
    EXPECT_EQ(sink.inside.load(), 0);
    size_t count = sink.Packets();
    // At 25 frames a second, about five more packets would come in 200 ms if the stream were still
    // running.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return sink.Packets() != count; }, std::chrono::milliseconds(200)));
}

TEST_F(LiveTest, StopFromInsideTheCallbackDoesNotDeadlock)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(3, false);
    int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    // The handle is known after the start has returned, so callbacks before this line pass by and
    // the next one makes the stop.
    sink.stopFromInside.store(handle);
    // The result alone is not enough: the callback still lowers inside after its stop has
    // returned, and the sink must outlive that.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.stopResult.load() != -1 && sink.inside.load() == 0; }));
    EXPECT_EQ(sink.stopResult.load(), 1);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("dvr") == 0; }));
}

TEST_F(LiveTest, DroppedStreamConnectionRaisesNoException)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(1, false);
    int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() > 0; }));
    // The two flags choose the connections to drop: here the streams' go and the login's stays, in
    // the exception cases below it is the other way round.
    m_sim.DropConnections("dvr", false, true);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("dvr") == 0; }));
    size_t count = sink.Packets();
    // One packet more is allowed, as it may have been on its way when the connection dropped.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return sink.Packets() > count + 1; }, std::chrono::milliseconds(300)));
    NET_KX_DEVICECFG cfg{};
    EXPECT_EQ(NET_KX_GetDVRConfig(m_id, 100, 0, &cfg, sizeof(cfg), nullptr), 1) << "the login lives on";
    EXPECT_EQ(m_exceptions.Count(), 0u);
    // A stream whose connection is gone keeps its handle until the client stops it, so this stop
    // still succeeds.
    EXPECT_EQ(NET_KX_StopRealPlay(handle), 1);
}

TEST_F(LiveTest, LostLoginRaisesTheExchangeExceptionWithItsId)
{
    int32_t other = Login("nvr");
    ASSERT_GE(other, 0);
    m_sim.DropConnections("dvr", true, false);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_exceptions.Count() == 1; }));
    {
        // The scope gives the lock back before the next wait, during which the log has to take a
        // second entry.
        std::lock_guard<std::mutex> guard(m_exceptions.lock);
        EXPECT_EQ(m_exceptions.seen[0].first, static_cast<uint32_t>(EXCEPTION_EXCHANGE));
        EXPECT_EQ(m_exceptions.seen[0].second, m_id);
    }
    // The connection stays open here and the device merely stops answering, so no closed socket
    // tells the SDK about it.
    m_sim.SetSilent("nvr", true);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_exceptions.Count() == 2; })) << "keep-alive notices silence";
    std::lock_guard<std::mutex> guard(m_exceptions.lock);
    EXPECT_EQ(m_exceptions.seen[1].second, other);
}

TEST_F(LiveTest, LogoutFromInsideTheExceptionCallback)
{
    struct Ctx
    {
        std::atomic<int> result{-1};
    } ctx;
    NET_KX_SetExceptionCallBack_V30(
        0, nullptr,
        [](uint32_t, int32_t userId, int32_t, void* user) {
            static_cast<Ctx*>(user)->result.store(NET_KX_Logout_V30(userId));
        },
        &ctx);
    m_sim.DropConnections("dvr", true, false);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ctx.result.load() != -1; }));
    EXPECT_EQ(ctx.result.load(), 1);
    // Unregistered before ctx leaves the stack, because the SDK holds a pointer to it.
    NET_KX_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
}

TEST_F(LiveTest, VideoEffectOfTheStreamChannel)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(2, false);
    int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    // Four different values, so that two outputs given back in the wrong order would show.
    EXPECT_EQ(NET_KX_ClientSetVideoEffect(handle, 7, 5, 4, 3), 1);
    uint32_t b = 0, c = 0, s = 0, h = 0;
    EXPECT_EQ(NET_KX_ClientGetVideoEffect(handle, &b, &c, &s, &h), 1);
    EXPECT_EQ(b, 7u);
    EXPECT_EQ(h, 3u);
    EXPECT_EQ(NET_KX_ClientSetVideoEffect(handle, 11, 5, 4, 3), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    NET_KX_StopRealPlay(handle);
}

TEST_F(LiveTest, AsynchronousPreviewDeliversThroughTheResponse)
{
    struct Ctx
    {
        Sink sink;
        std::atomic<int32_t> handle{-1};
    } ctx;
    NET_KX_SetPreviewResponseCallBack(
        [](int32_t, int32_t handle, void*, void* user) {
            auto* c = static_cast<Ctx*>(user);
            c->handle.store(handle);
            // The data callback is attached before the response returns, so the stream header is
            // not missed; the check of types[0] below depends on it. Returning 0 accepts the
            // stream, while the next case returns 1 to turn it down.
            NET_KX_SetRealDataCallBack(handle, &Sink::Callback, &c->sink);
            return 0;
        },
        &ctx);
    NET_KX_PREVIEW_REQUEST request{};
    request.byStreamType = 1;
    request.wRequestId1 = 10001;
    request.wRequestId2 = 10002;
    request.byFlag1 = 1;
    // The 1 says that the request was taken, not that a stream runs; the handle arrives later
    // through the response.
    ASSERT_EQ(NET_KX_PreviewRequest(m_id, 1, &request, 0), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return ctx.sink.Packets() > 0; }));
    EXPECT_EQ(ctx.sink.types[0], static_cast<uint32_t>(NET_KX_SYSHEAD));
    EXPECT_EQ(ctx.sink.header.width, 160);
    EXPECT_EQ(NET_KX_StopRealPlay(ctx.handle.load()), 1);
    NET_KX_SetPreviewResponseCallBack(nullptr, nullptr);
}

// A request whose handle the client never learns (the device refused it, or the client's answer
// turned it down) leaves nothing behind in the SDK.
TEST_F(LiveTest, AsynchronousPreviewThatNeverStartsLeavesNoStream)
{
    std::atomic<int> answers{0};
    NET_KX_SetPreviewResponseCallBack(
        [](int32_t, int32_t, void*, void* user) {
            ++*static_cast<std::atomic<int>*>(user);
            return 1;  // not ours
        },
        &answers);
    NET_KX_PREVIEW_REQUEST request{};
    request.byStreamType = 0;
    ASSERT_EQ(NET_KX_PreviewRequest(m_id, 5, &request, 0), 1);  // a channel the device does not have
    ASSERT_EQ(NET_KX_PreviewRequest(m_id, 1, &request, 0), 1);
    // Two requests but one answer: the one for channel 5 is refused by the device and does not
    // reach the response callback.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return answers.load() == 1 && kxsdk::StreamsForTest(m_id) == 0; }))
        << kxsdk::StreamsForTest(m_id) << " streams left";
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("dvr") == 0; }));
    NET_KX_SetPreviewResponseCallBack(nullptr, nullptr);
}

TEST_F(LiveTest, LogoutStopsTheLoginsStreams)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(1, false);
    int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() > 0; }));
    ASSERT_EQ(NET_KX_Logout_V30(m_id), 1);
    EXPECT_EQ(sink.inside.load(), 0);
    // The logout has already ended the stream, so its handle is unknown by now.
    EXPECT_EQ(NET_KX_StopRealPlay(handle), 0);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("dvr") == 0; }));
    EXPECT_EQ(m_exceptions.Count(), 0u);
}

// A batch pauses the reader for its length before each read that would wait: the frames gather in
// the connection and come together, none lost; lifted, they come one by one again.
TEST_F(LiveTest, ABatchHandsGatheredFramesOverTogetherUntilItIsLifted)
{
    Sink sink;
    NET_KX_CLIENTINFO info = Client(1, false);
    const int32_t handle = NET_KX_RealPlay_V30(m_id, &info, &Sink::Callback, &sink, 1);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() >= 5; }));
    EXPECT_EQ(NET_KX_SetRealDataBatch(handle, NET_KX_MAX_DATA_BATCH_MS + 1), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_SetRealDataBatch(handle + 1000, 0), 0);

    // Lies between the 40 ms from frame to frame and the 600 ms of the batch, so it tells a pause
    // from the normal pace.
    const auto gap = std::chrono::milliseconds(400);
    ASSERT_EQ(NET_KX_SetRealDataBatch(handle, 600), 1);
    const size_t batched = sink.Packets() + 1;  // the read under way may still come alone
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() >= batched + 60; }));
    // 60 frames take 2.4 s, and 600 ms gather about 15 of them, which makes some four batches.
    // Asking for two long gaps leaves room for uneven timing.
    EXPECT_GE(sink.LongGaps(batched, batched + 60, gap), 2) << "60 frames at 25 a second came without a pause";

    ASSERT_EQ(NET_KX_SetRealDataBatch(handle, 0), 1);
    // About 15 frames can have gathered in the last batch, so skipping 30 puts the count well into
    // the unbatched part.
    const size_t lifted = sink.Packets() + 30;  // after what had gathered
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Packets() >= lifted + 50; }));
    EXPECT_LE(sink.LongGaps(lifted, lifted + 50, gap), 1) << "frames still came in batches";
    ASSERT_EQ(NET_KX_StopRealPlay(handle), 1);

    std::lock_guard<std::mutex> guard(sink.lock);
    EXPECT_FALSE(sink.badPacket);
    for (size_t i = 1; i < sink.packets.size(); ++i)
    {
        ASSERT_EQ(sink.packets[i].packetNumber, sink.packets[i - 1].packetNumber + 1) << "packet " << i;
    }
}

// A batch's wait ends early when the batch changes or the stream stops; the stop that comes before
// a wait leaves no wait at all.
TEST(BatchWaitTest, AChangeOrACloseEndsTheWait)
{
    const std::vector<std::function<void(kxsdk::CBatchWait&)>> ends = {
        [](kxsdk::CBatchWait& wait) { wait.Set(0); },
        [](kxsdk::CBatchWait& wait) { wait.Set(500); },
        [](kxsdk::CBatchWait& wait) { wait.Close(); },
    };
    for (size_t i = 0; i < ends.size(); ++i)
    {
        kxsdk::CBatchWait wait;
        // So long that a wait which ends before WaitFor gives up was ended by the call under test
        // and not by running out.
        wait.Set(600000);
        std::atomic<bool> waiting{false};
        std::atomic<bool> done{false};
        std::thread reader([&] {
            waiting = true;
            wait.Await();
            done = true;
        });
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return waiting.load(); }));
        // The reader may not have reached Await yet. Each of the three calls ends the case in that
        // order too: there is no wait left, or one of the short new length.
        ends[i](wait);
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return done.load(); })) << "case " << i;
        // After a failure the reader may still be waiting, and the join below would then hang the
        // whole run.
        if (!done.load())
        {
            wait.Close();
        }
        reader.join();
    }
    kxsdk::CBatchWait closed;
    closed.Set(600000);
    closed.Close();
    std::atomic<bool> done{false};
    std::thread reader([&] {
        closed.Await();
        done = true;
    });
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return done.load(); }));
    closed.Set(0);
    reader.join();
}
