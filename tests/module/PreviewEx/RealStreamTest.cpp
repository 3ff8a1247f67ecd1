/*
 * Tests how stream consumers share, lose and regain a connection, first on plain values and then
 * against an emulated camera and stream server. A CRealStreamWrapper takes a stream for a
 * consumer; the shared CRealStreamMgr gives equal requests the same CRealStream, whose data
 * reaches the consumer through InputData on another thread. Tests therefore poll with WaitFor, and
 * record state changes with a CStateLog on the wrapper. Some replace the stream's clock by a
 * counter they move themselves, so that long silences pass quickly. The manager outlives each
 * test, so the takes of a test must be stopped before it ends.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "PreviewTestSupport.h"
#include "RealStream.h"
#include "SimStreamServer.h"
#include "StreamUrl.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;

// Both values hold characters that separate the parts of a URL, so the cases through the server
// also exercise their escaping.
const char kSpecialUser[] = "o:p@r/x";
const char kSpecialPassword[] = "p:a@s/s%w?r#d 1";

// A consumer that counts what it is given and keeps the first blocks' types.
class CConsumer : public CRealStreamImpl
{
public:
    void InputData(const unsigned char* data, unsigned int length, int dataType) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Eight entries are enough to check the order at the start, and the list does not grow
        // with a long run.
        if (m_types.size() < 8)
        {
            m_types.push_back(dataType);
        }
        if (dataType == DATA_HEADER)
        {
            ++m_headers;
            // The bytes are copied under the lock, and a later header replaces the one before, so
            // Header gives the newest.
            m_header.assign(data, data + length);
        }
        else
        {
            ++m_blocks;
        }
    }
    int Headers()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_headers;
    }
    int Blocks()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_blocks;
    }
    std::vector<int> Types()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_types;
    }
    std::vector<uint8_t> Header()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_header;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_types;
    std::vector<uint8_t> m_header;
    int m_headers = 0;
    int m_blocks = 0;
};

// A consumer whose pictures are seen or not, as the test says.
class CSeenConsumer : public CConsumer
{
public:
    explicit CSeenConsumer(bool shows) : m_shows(shows) {}
    void Show(bool shows) { m_shows = shows; }
    bool ShowsPictures() override { return m_shows.load(); }

private:
    // Atomic because the test changes it while the stream may be asking from its own thread.
    std::atomic<bool> m_shows;
};

// A consumer that tells the stream the request it would make now (or nothing).
class CFollowingConsumer : public CConsumer
{
public:
    // Can be called while the stream runs; the lock keeps a reader from seeing a half-copied
    // request.
    void Ask(const RealStreamParam& request)
    {
        std::lock_guard<std::mutex> lock(m_askMutex);
        m_request = request;
        m_asks = true;
    }
    // Until Ask was called this returns false and leaves the caller's request untouched, which
    // stands for a consumer that cannot tell.
    bool GetCurrentRequest(RealStreamParam& request) override
    {
        std::lock_guard<std::mutex> lock(m_askMutex);
        if (m_asks)
        {
            request = m_request;
        }
        return m_asks;
    }

private:
    std::mutex m_askMutex;
    RealStreamParam m_request;
    bool m_asks = false;
};

// The fake clock, in seconds. It is shared by the tests of the program, so each test that installs
// FakeNow stores its own start value first.
std::atomic<int64_t> g_now{1000};
int64_t FakeNow()
{
    return g_now.load();
}

// ---- The sharing rule --------------------------------------------------------------------------

struct EqualityCase
{
    const char* name;
    int mode;
    // Applied to the second of two equal requests; a change that does nothing compares a request
    // with its exact copy.
    void (*change)(RealStreamParam&);
    bool equal;
};

// Lets a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const EqualityCase& c, std::ostream* os)
{
    *os << c.name;
}

class RealStreamEqualityTest : public ::testing::TestWithParam<EqualityCase>
{
};

// Fills the device part and the server part whatever the mode, so that a case can change a field
// its mode should ignore and still start from two complete requests.
RealStreamParam Base(int mode)
{
    RealStreamParam p;
    p.iConnectMode = mode;
    p.iUserID = 3;
    p.strDeviceAddr = "10.0.0.5";
    p.wDevicePort = 8000;
    p.iChannel = 1;
    p.strUser = "admin";
    p.strPassword = "one";
    p.struSMS.LSH = 4;
    snprintf(p.struSMS.Name, sizeof(p.struSMS.Name), "sms");
    snprintf(p.struSMS.Address, sizeof(p.struSMS.Address), "10.0.0.9");
    return p;
}

TEST_P(RealStreamEqualityTest, DecidesWhoShares)
{
    RealStreamParam a = Base(GetParam().mode);
    RealStreamParam b = a;
    // Only the copy is changed. In "modes_differ" that leaves mode 0 on the left and mode 1 on the
    // right, while the other cases keep one mode on both sides.
    GetParam().change(b);
    EXPECT_EQ(a == b, GetParam().equal);
}

// The fields that count depend on the mode. Direct requests differ by channel, stream type, link
// mode or zero channel, but not by the server's port. Server requests differ by user, port and
// server name, where "sms" against "Sms" shows that case matters, yet share across different
// passwords. Mode 7 is not known and does not equal even its own copy.
INSTANTIATE_TEST_SUITE_P(
    Rule, RealStreamEqualityTest,
    ::testing::Values(EqualityCase{"direct_same", 0, [](RealStreamParam&) {}, true},
                      EqualityCase{"direct_other_channel", 0, [](RealStreamParam& p) { p.iChannel = 2; }, false},
                      EqualityCase{"direct_other_stream_type", 0, [](RealStreamParam& p) { p.iStreamType = 1; }, false},
                      EqualityCase{"direct_other_link_mode", 0, [](RealStreamParam& p) { p.iLinkMode = 1; }, false},
                      EqualityCase{"direct_zero_channel", 0, [](RealStreamParam& p) { p.bZeroChannel = true; }, false},
                      EqualityCase{"direct_ignores_server", 0, [](RealStreamParam& p) { p.struSMS.Port = 1554; }, true},
                      EqualityCase{"sms_ignores_password", 1, [](RealStreamParam& p) { p.strPassword = "two"; }, true},
                      EqualityCase{"sms_other_rtsp_port", 1, [](RealStreamParam& p) { p.struSMS.Port = 1554; }, false},
                      EqualityCase{"sms_other_user", 1, [](RealStreamParam& p) { p.strUser = "guest"; }, false},
                      EqualityCase{"sms_other_server_name", 1, [](RealStreamParam& p) { p.struSMS.Name[0] = 'S'; },
                                   false},
                      EqualityCase{"async_ignores_address", 2, [](RealStreamParam& p) { p.strDeviceAddr = "x"; }, true},
                      EqualityCase{"modes_differ", 0, [](RealStreamParam& p) { p.iConnectMode = 1; }, false},
                      EqualityCase{"unknown_mode_never", 7, [](RealStreamParam&) {}, false}),
    [](const ::testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.name); });

TEST(RealStreamUrlTest, FormatsTheServerRequest)
{
    RealStreamParam p = Base(1);
    snprintf(p.struSMS.Address, sizeof(p.struSMS.Address), "192.0.2.7");
    p.struSMS.Port = 554;
    p.strDeviceAddr = "192.0.2.8";
    p.iChannel = 3;
    p.iStreamType = 1;
    std::string url;
    ASSERT_TRUE(CRealStream::BuildSMSUrl(p, url));
    // The channel is written counting from zero, so channel 3 appears as 2, followed by the stream
    // type 1.
    EXPECT_EQ(url, "rtsp://192.0.2.7:554/192.0.2.8:8000:VARD-XS9100QX:2:1:admin:one/av_stream");

    p.strDeviceAddr = "fe80::1";
    p.bZeroChannel = true;
    p.strUser = kSpecialUser;
    p.strPassword = "a:b@c";
    ASSERT_TRUE(CRealStream::BuildSMSUrl(p, url));
    // An IPv6 address gets brackets, as its colons would otherwise read as separators. The zero
    // channel is written as 1000 although iChannel is still 3, and ":", "@" and "/" in the user
    // and password become %3A, %40 and %2F. The same string object is used again, so the call must
    // replace the old text, not append to it.
    EXPECT_EQ(url, "rtsp://192.0.2.7:554/[fe80::1]:8000:VARD-XS9100QX:1000:1:o%3Ap%40r%2Fx:a%3Ab%40c/av_stream");
}

// ---- The pace of the asynchronous request -------------------------------------------------------

TEST(RequestPaceTest, DelayDoublesUpToItsCapAndDataStartsItOver)
{
    CRequestPace pace;
    EXPECT_TRUE(pace.IsDue(0)) << "the first attempt goes at once";
    int64_t now = 5000;
    const int64_t delays[] = {1000, 2000, 4000, 8000, 16000, 20000, 20000};
    for (int64_t delay : delays)
    {
        // DelayMs is read before the attempt and gives the wait that follows it; Attempted then
        // stamps the time and raises the delay for the next one. The first attempt at 5000 makes
        // 6000 the next due time, the second at 6000 makes it 8000. Doubling 16000 would give
        // 32000, which the cap holds at 20000.
        ASSERT_EQ(pace.DelayMs(), delay);
        pace.Attempted(now);
        EXPECT_FALSE(pace.IsDue(now));
        EXPECT_FALSE(pace.IsDue(now + delay - 1)) << delay;
        EXPECT_TRUE(pace.IsDue(now + delay)) << delay;
        now += delay;
    }
    // Starts the series over: the delay falls from its cap back to the first value.
    pace.Reset();
    EXPECT_TRUE(pace.IsDue(now));
    EXPECT_EQ(pace.DelayMs(), CRequestPace::kFirstMs);
}

// ---- Against the emulator ---------------------------------------------------------------------

class RealStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig cam;
        cam.name = "cam";
        cam.deviceType = 31;
        cam.serial = "IPC-SHARE";
        cam.users = {{"admin", "Secret123", 0}, {kSpecialUser, kSpecialPassword, 2}};
        // Two channels give the tests a second, different stream on the same device, while channel
        // 9 lies outside and is refused.
        cam.analogChannels = 2;
        cam.zeroChannels = 1;
        cam.mainStream = {320, 240, 25};
        cam.subStream = {160, 120, 25};
        cam.lockAfterFailures = 0;
        config.devices.push_back(cam);
        devsim::SimDeviceConfig sms;
        sms.name = "sms";
        sms.role = devsim::SimRole::StreamServer;
        sms.deviceType = 203;
        sms.serial = "SMS-SHARE";
        sms.users = {{"admin", "Secret123", 0}};
        config.devices.push_back(sms);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(1500, 1);
        kxsdk::SetTimingForTest(200, 5000, 1500);
        // The cases' deadlines are short; on a loaded machine the fixture's own login may miss them
        // once, so it tries again until a deadline of its own.
        ASSERT_TRUE(KestrelTest::WaitFor(
            [&] {
                NET_KX_DEVICEINFO_V30 info{};
                // A failed login gives a negative number and the wait goes on. The last result
                // stays in m_userId, from which Direct builds its requests.
                m_userId = NET_KX_Login_V30("127.0.0.1", m_sim.Port("cam"), "admin", "Secret123", &info);
                return m_userId >= 0;
            },
            std::chrono::seconds(60)));
    }

    void TearDown() override
    {
        // The clock is static and would otherwise stay replaced for the next test. The SDK is then
        // cleaned up while the emulator still runs, and the emulator stops last.
        CRealStream::SetClock(nullptr);
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    // Carries the login handle and no user or password. The connect mode keeps its default, which
    // the reconnection test below expects to be the direct one.
    RealStreamParam Direct(int channel = 1)
    {
        RealStreamParam p;
        p.iUserID = m_userId;
        p.strDeviceAddr = "127.0.0.1";
        p.wDevicePort = m_sim.Port("cam");
        p.iChannel = channel;
        return p;
    }

    // Goes by address and credentials instead of the login handle, as the server opens the device
    // itself. The key 6 set here is the one the tests pass to IsSMSWork.
    RealStreamParam ThroughServer(const std::string& device, const std::string& password)
    {
        RealStreamParam p;
        p.iConnectMode = RealStreamParam::CONNECT_SMS;
        p.strDeviceAddr = device;
        p.wDevicePort = m_sim.Port("cam");
        p.iChannel = 1;
        p.strUser = kSpecialUser;
        p.strPassword = password;
        p.struSMS.LSH = 6;
        snprintf(p.struSMS.Name, sizeof(p.struSMS.Name), "relay");
        snprintf(p.struSMS.Address, sizeof(p.struSMS.Address), "127.0.0.1");
        p.struSMS.Port = m_sim.StreamServer("sms")->RtspPort();
        return p;
    }

    static CRealStreamMgr* Mgr() { return CRealStreamMgr::Instance(); }

    devsim::CDevSim m_sim;
    int32_t m_userId = -1;
};

TEST_F(RealStreamTest, EqualRequestsShareOneConnection)
{
    CConsumer one;
    CConsumer two;
    CRealStreamWrapper first;
    CRealStreamWrapper second;
    // Declared after the wrapper, so it is destroyed first and can still unregister from it. The
    // same order holds in the other tests.
    previewtest::CStateLog states(&first, [&] { return first.GetState(); });
    bool taken = false;
    // The return value says whether the request was accepted, while taken says whether this call
    // added a new take. The repeated call further down returns true but sets taken to false.
    ASSERT_TRUE(first.StartTakeStream(taken, &one, Direct()));
    EXPECT_TRUE(taken);
    ASSERT_TRUE(second.StartTakeStream(taken, &two, Direct()));
    EXPECT_TRUE(taken);
    CRealStream* stream = first.GetRealStream();
    ASSERT_EQ(stream, second.GetRealStream());
    EXPECT_EQ(Mgr()->GetStreamCount(), 1u);
    // The manager's references and the stream's takes are counted separately and must agree: one
    // of each per consumer.
    EXPECT_EQ(Mgr()->GetRefCount(stream), 2);
    EXPECT_EQ(stream->GetTakeCount(), 2);
    EXPECT_TRUE(Mgr()->IsSMSWork(static_cast<unsigned>(-1))) << "direct requests carry the server key -1";
    EXPECT_FALSE(Mgr()->IsSMSWork(6));

    ASSERT_TRUE(KestrelTest::WaitFor([&] { return one.Blocks() > 10 && two.Blocks() > 10; }));
    // The emulator sees one stream although two consumers receive data, so the sharing holds on
    // the wire and not just in the manager's list.
    EXPECT_EQ(m_sim.ActiveStreams("cam"), 1);
    EXPECT_EQ(states.Count(CRealStreamWrapper::STATE_CONNECTED), 1);
    EXPECT_NE(first.GetStreamHandle(), -1);

    // The same consumer again: accepted, not counted.
    ASSERT_TRUE(second.StartTakeStream(taken, &two, Direct()));
    EXPECT_FALSE(taken);
    EXPECT_EQ(Mgr()->GetRefCount(stream), 2);
    EXPECT_EQ(stream->GetTakeCount(), 2);

    // A different channel is a stream of its own.
    CConsumer three;
    CRealStreamWrapper third;
    ASSERT_TRUE(third.StartTakeStream(taken, &three, Direct(2)));
    EXPECT_EQ(Mgr()->GetStreamCount(), 2u);
    third.StopTakeStream(&three);

    first.StopTakeStream(&one);
    const int before = two.Blocks();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return two.Blocks() > before + 5; })) << "the other consumer goes on";
    // Read after the first consumer was released and while the stream still runs, so that a stray
    // call until the end would show as a difference.
    const int seen = one.Blocks();
    second.StopTakeStream(&two);
    EXPECT_EQ(Mgr()->GetStreamCount(), 0u);
    EXPECT_EQ(one.Blocks(), seen) << "a released consumer is never called again";
    // The manager's count drops within the stop call, but the device notices the closed connection
    // a little later, hence the wait.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("cam") == 0; }));
}

TEST_F(RealStreamTest, LateConsumerGetsTheStoredHeaderFirst)
{
    CConsumer early;
    CConsumer late;
    CRealStreamWrapper a;
    CRealStreamWrapper b;
    bool taken = false;
    ASSERT_TRUE(a.StartTakeStream(taken, &early, Direct()));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return early.Blocks() > 3; }));
    EXPECT_EQ(early.Types().front(), CRealStreamImpl::DATA_HEADER);
    unsigned char header[40] = {};
    // Gives the 40-byte header that the stream stored, which must match what the first consumer
    // received.
    a.GetHeader(header);
    EXPECT_EQ(std::vector<uint8_t>(header, header + 40), early.Header());

    ASSERT_TRUE(b.StartTakeStream(taken, &late, Direct()));
    // The header does not count as a block, so one block means that at least two types are
    // recorded and the order can be checked.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return late.Blocks() > 0; }));
    const std::vector<int> types = late.Types();
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], CRealStreamImpl::DATA_HEADER);
    EXPECT_EQ(types[1], CRealStreamImpl::DATA_STREAM);
    EXPECT_EQ(late.Header(), early.Header());
    // A key frame can be asked for through the wrapper that joined later, not just through the one
    // that opened the connection.
    EXPECT_TRUE(b.MakeKeyFrame());
    b.StopTakeStream(&late);
    a.StopTakeStream(&early);
}

TEST_F(RealStreamTest, SixtySixthConsumerIsRefused)
{
    std::vector<std::unique_ptr<CConsumer>> consumers(66);
    std::vector<std::unique_ptr<CRealStreamWrapper>> wrappers(66);
    bool taken = false;
    // Indexes 0 to 64 fill the stream with its 65 takes; the consumer at index 65 is the one too
    // many.
    for (int i = 0; i < 65; ++i)
    {
        consumers[i].reset(new CConsumer);
        wrappers[i].reset(new CRealStreamWrapper);
        ASSERT_TRUE(wrappers[i]->StartTakeStream(taken, consumers[i].get(), Direct())) << i;
        ASSERT_TRUE(taken);
    }
    CRealStream* stream = wrappers[0]->GetRealStream();
    consumers[65].reset(new CConsumer);
    wrappers[65].reset(new CRealStreamWrapper);
    EXPECT_FALSE(wrappers[65]->StartTakeStream(taken, consumers[65].get(), Direct()));
    // The flag was true after the loop, so false shows that the refused call wrote it.
    EXPECT_FALSE(taken);
    EXPECT_EQ(stream->GetLastErrorSource(), 0u);
    EXPECT_EQ(stream->GetLastErrorNumber(), 1u);
    // The refused wrapper holds no stream, so it must have kept the error itself: source 0 and
    // number 1, the same pair that the stream reports.
    EXPECT_EQ(wrappers[65]->GetRealStream(), nullptr);
    EXPECT_EQ(wrappers[65]->GetSubModule(), 0u);
    EXPECT_EQ(wrappers[65]->GetLastErrorCode(), 1u);
    // The refusal must give back whatever it took. A count of 66 here would keep the stream alive
    // after the last stop.
    EXPECT_EQ(Mgr()->GetRefCount(stream), 65);
    EXPECT_EQ(stream->GetTakeCount(), 65);
    // The last consumer accepted, at index 64, must receive data like the others.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return consumers[64]->Blocks() > 0; }));
    for (int i = 0; i < 65; ++i)
    {
        wrappers[i]->StopTakeStream(consumers[i].get());
    }
    EXPECT_EQ(Mgr()->GetStreamCount(), 0u);
}

TEST_F(RealStreamTest, ReconnectsAfterTwentySecondsWithoutData)
{
    g_now.store(1000);
    // Installed before the stream starts, so that its time stamps all come from the fake clock.
    CRealStream::SetClock(FakeNow);
    CConsumer consumer;
    CRealStreamWrapper wrapper;
    previewtest::CStateLog states(&wrapper, [&] { return wrapper.GetState(); });
    bool taken = false;
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, Direct()));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return consumer.Blocks() > 3; }));
    const int firstHandle = wrapper.GetStreamHandle();

    // The device ends the stream; nothing comes any more.
    ASSERT_TRUE(m_sim.DropConnections("cam", false, true));
    g_now.store(1020);
    // A block still on its way stamps the new time; the clock moves on while nothing comes.
    int seen = consumer.Blocks();
    // The condition runs again and again and also drives the clock: a poll without a new block
    // adds one second, a poll with one adds nothing. If the last block was stamped at 1020,
    // roughly twenty idle polls bring the clock to 1040 and the stream connects again. A second
    // connected state ends the wait.
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        if (states.Count(CRealStreamWrapper::STATE_CONNECTED) == 2)
        {
            return true;
        }
        const int blocks = consumer.Blocks();
        if (blocks == seen)
        {
            g_now.fetch_add(1);
        }
        seen = blocks;
        return false;
    }));
    // A new handle shows that the stream was really opened again and did not just resume.
    EXPECT_NE(wrapper.GetStreamHandle(), firstHandle);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return consumer.Headers() == 2; })) << "the new header as a plain block";
    const int blocks = consumer.Blocks();
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return consumer.Blocks() > blocks + 3; }));
    wrapper.StopTakeStream(&consumer);
}

TEST_F(RealStreamTest, FailedAttemptsAreNotifiedWithTheirCause)
{
    RealStreamParam p = Direct();
    p.iUserID = -1;
    CConsumer consumer;
    CRealStreamWrapper wrapper;
    // Starts at 99 so that the expected 1 can come only from a notification.
    std::atomic<uint32_t> source{99};
    previewtest::CStateLog states(&wrapper, [&] {
        // The error is read inside the notification, before the log records the state. Once the
        // count shows a failure, its cause is therefore already stored.
        source.store(wrapper.GetErrorSource());
        return wrapper.GetState();
    });
    bool taken = false;
    // Accepted although no connection can be made without a login: the take succeeds at once, and
    // the failure comes later as a state.
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, p));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return states.Count(CRealStreamWrapper::STATE_CONNECT_FAILED) >= 2; }))
        << "a missing login is tried again every cycle";
    EXPECT_EQ(source.load(), 1u);
    EXPECT_EQ(wrapper.GetSubModule(), 1u);
    EXPECT_EQ(wrapper.GetLastErrorCode(), 0u);
    wrapper.StopTakeStream(&consumer);
}

struct ServerCase
{
    const char* name;
    const char* device;
};

void PrintTo(const ServerCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the emulator fixture with a parameter, so that each address form runs against a freshly
// started camera and server.
class RealStreamServerTest : public RealStreamTest, public ::testing::WithParamInterface<ServerCase>
{
};

TEST_P(RealStreamServerTest, PlaysTheRelayedStream)
{
    CConsumer consumer;
    CRealStreamWrapper wrapper;
    previewtest::CStateLog states(&wrapper, [&] { return wrapper.GetState(); });
    bool taken = false;
    // The address is the one the server uses to reach the camera, so "::1" sends a bracketed
    // address through the whole path.
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, ThroughServer(GetParam().device, kSpecialPassword)));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return consumer.Blocks() > 5; }));
    EXPECT_EQ(consumer.Types().front(), CRealStreamImpl::DATA_HEADER);
    EXPECT_EQ(states.Count(CRealStreamWrapper::STATE_CONNECTED), 1);
    EXPECT_TRUE(Mgr()->IsSMSWork(6));
    wrapper.StopTakeStream(&consumer);
    devsim::CSimStreamServer* server = m_sim.StreamServer("sms");
    // Stopping the only take must end both the relay to the camera and the client's session with
    // the server.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return server->Relays() == 0 && server->Clients() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Devices, RealStreamServerTest,
                         ::testing::Values(ServerCase{"ipv4", "127.0.0.1"}, ServerCase{"ipv6", "::1"}),
                         [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

TEST_F(RealStreamTest, RefusedServerAttemptsLeaveNoPlayerBehind)
{
    g_now.store(5000);
    CRealStream::SetClock(FakeNow);
    CConsumer consumer;
    CRealStreamWrapper wrapper;
    std::atomic<uint32_t> source{0};
    std::atomic<uint32_t> code{0};
    previewtest::CStateLog states(&wrapper, [&] {
        source.store(wrapper.GetErrorSource());
        code.store(wrapper.GetErrorCode());
        return wrapper.GetState();
    });
    bool taken = false;
    // Only the device password is wrong: the server is reached, and the attempt then fails with
    // source 3 and code 50.
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, ThroughServer("127.0.0.1", "wrong")));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return states.Count(CRealStreamWrapper::STATE_CONNECT_FAILED) == 1; }));
    EXPECT_EQ(source.load(), 3u);
    EXPECT_EQ(code.load(), 50u);
    for (int attempt = 2; attempt <= 3; ++attempt)
    {
        // The clock stands still between attempts, so each step of 20 seconds allows one more. The
        // exact count would be missed if a single step set off several attempts.
        g_now.fetch_add(20);
        ASSERT_TRUE(
            KestrelTest::WaitFor([&] { return states.Count(CRealStreamWrapper::STATE_CONNECT_FAILED) == attempt; }));
    }
    devsim::CSimStreamServer* server = m_sim.StreamServer("sms");
    // Three refused attempts must not leave a session open on the server.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return server->Clients() == 0; }));
    EXPECT_EQ(consumer.Blocks(), 0);
    wrapper.StopTakeStream(&consumer);
}
TEST_F(RealStreamTest, ADifferentRequestReleasesThePreviousStream)
{
    CConsumer consumer;
    CConsumer other;
    CRealStreamWrapper wrapper;
    CRealStreamWrapper otherWrapper;
    bool taken = false;
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, Direct(1)));
    ASSERT_TRUE(otherWrapper.StartTakeStream(taken, &other, Direct(1)));
    CRealStream* first = wrapper.GetRealStream();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return consumer.Blocks() > 3; }));

    // The same wrapper and consumer ask for another channel without a stop in between. The wrapper
    // takes the new stream and gives up its share of the old one, which lives on for the other
    // consumer.
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, Direct(2)));
    EXPECT_TRUE(taken);
    CRealStream* second = wrapper.GetRealStream();
    ASSERT_NE(second, first);
    EXPECT_EQ(Mgr()->GetStreamCount(), 2u);
    EXPECT_EQ(Mgr()->GetRefCount(first), 1) << "only the other consumer holds the first stream";
    EXPECT_EQ(first->GetTakeCount(), 1);
    EXPECT_EQ(Mgr()->GetRefCount(second), 1);
    EXPECT_EQ(second->GetTakeCount(), 1);

    // Removes the last take of the first stream, so the manager drops it and only the stream of
    // channel 2 is left.
    otherWrapper.StopTakeStream(&other);
    EXPECT_EQ(Mgr()->GetStreamCount(), 1u) << "the first stream went with its last take";
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("cam") == 1; }));
    wrapper.StopTakeStream(&consumer);
    EXPECT_EQ(Mgr()->GetStreamCount(), 0u);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("cam") == 0; }));
}

TEST_F(RealStreamTest, AnUnansweredAsynchronousRequestIsAskedAgainAtAPace)
{
    RealStreamParam p = Direct(9);  // a channel the device refuses: no answer, no data
    p.iConnectMode = RealStreamParam::CONNECT_ASYNC;
    CConsumer consumer;
    CRealStreamWrapper wrapper;
    bool taken = false;
    ASSERT_TRUE(wrapper.StartTakeStream(taken, &consumer, p));
    // Counts the requests as the camera sees them. The pace runs on the real clock here, so with
    // the first request at 0 s the second falls inside the 1.5 s window below and the third, at 3
    // s, outside it.
    auto requests = [&] { return m_sim.StreamRequests("cam"); };
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return requests() >= 1; }));
    // Attempts two and three come 1 s and 3 s after the first; unpaced, the worker asked every 40 ms.
    EXPECT_FALSE(KestrelTest::WaitFor([&] { return requests() > 2; }, std::chrono::milliseconds(1500)))
        << requests() << " requests";
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return requests() >= 2; })) << "it is asked again";
    wrapper.StopTakeStream(&consumer);
    EXPECT_EQ(consumer.Blocks(), 0);
}
// A stream through a server whose relay ends: the reconnection makes the request its consumers ask
// for now, a direct one when the server is gone, unless they disagree.
TEST_F(RealStreamTest, AReconnectionMakesTheRequestTheConsumersAskForNow)
{
    enum Ask
    {
        ASK_DIRECT,
        ASK_SERVER,
        // A consumer with this entry does not get a call to Ask, so it answers that it has no
        // request and leaves the choice to the others.
        ASK_NOTHING,
    };
    struct Case
    {
        const char* name;
        std::vector<Ask> asks;
        bool direct;  // the reconnection goes to the device directly
    };
    const Case cases[] = {
        {"one_asks_direct", {ASK_DIRECT}, true},
        {"direct_and_one_that_cannot_tell", {ASK_DIRECT, ASK_NOTHING}, true},
        {"direct_and_server_disagree", {ASK_DIRECT, ASK_SERVER}, false},
    };
    devsim::CSimStreamServer* server = m_sim.StreamServer("sms");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases before have moved the clock on and taken it out again, so each one sets both
        // anew.
        g_now.store(1000);
        CRealStream::SetClock(FakeNow);
        const RealStreamParam relayed = ThroughServer("127.0.0.1", kSpecialPassword);
        std::vector<std::unique_ptr<CFollowingConsumer>> consumers;
        std::vector<std::unique_ptr<CRealStreamWrapper>> wrappers;
        for (size_t i = 0; i < c.asks.size(); ++i)
        {
            // The consumers and wrappers are all built before the first take, so that the log on
            // the first wrapper sees the connection from its start.
            consumers.emplace_back(new CFollowingConsumer);
            wrappers.emplace_back(new CRealStreamWrapper);
        }
        previewtest::CStateLog states(wrappers[0].get(), [&] { return wrappers[0]->GetState(); });
        for (size_t i = 0; i < c.asks.size(); ++i)
        {
            bool taken = false;
            ASSERT_TRUE(wrappers[i]->StartTakeStream(taken, consumers[i].get(), relayed));
        }
        CRealStream* stream = wrappers[0]->GetRealStream();
        CFollowingConsumer& first = *consumers[0];
        // Waits for data, the relay and the state together, as they are seen on different threads
        // and may appear in any order.
        ASSERT_TRUE(KestrelTest::WaitFor([&] {
            return first.Blocks() > 3 && server->Relays() == 1 &&
                   states.Count(CRealStreamWrapper::STATE_CONNECTED) == 1;
        }));
        EXPECT_TRUE(Mgr()->IsSMSWork(6));
        // The cameras change while the stream runs; it goes on as it is.
        for (size_t i = 0; i < c.asks.size(); ++i)
        {
            if (c.asks[i] != ASK_NOTHING)
            {
                // Only the answer of the consumer changes here. The running stream must not act on
                // it before it has to connect again.
                consumers[i]->Ask(c.asks[i] == ASK_DIRECT ? Direct() : relayed);
            }
        }
        EXPECT_EQ(stream->GetParam().iConnectMode, RealStreamParam::CONNECT_SMS);

        // The relay ends the stream; the clock moves on while nothing comes.
        ASSERT_EQ(m_sim.DropRelays("sms"), 1);
        int seen = first.Blocks();
        // The clock moves only on polls without new data, as in the test of the twenty seconds,
        // until the second connection is reported.
        ASSERT_TRUE(KestrelTest::WaitFor([&] {
            if (states.Count(CRealStreamWrapper::STATE_CONNECTED) == 2)
            {
                return true;
            }
            const int blocks = first.Blocks();
            if (blocks == seen)
            {
                g_now.fetch_add(1);
            }
            seen = blocks;
            return false;
        }));
        const int blocks = first.Blocks();
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return first.Blocks() > blocks + 3; })) << "the picture moves again";
        // The stream object stays the same and only its request is replaced, so pointers held by
        // the wrappers remain valid.
        EXPECT_EQ(wrappers[0]->GetRealStream(), stream) << "the consumers keep their stream";
        EXPECT_EQ(Mgr()->GetStreamCount(), 1u);
        // One direct answer is enough when the other consumer has none, so the first two cases go
        // direct. With one direct and one server answer there is no common request, and the stream
        // keeps the one it had.
        EXPECT_EQ(stream->GetParam().iConnectMode,
                  c.direct ? RealStreamParam::CONNECT_DIRECT : RealStreamParam::CONNECT_SMS);
        // The server's key must follow the new request: a stream gone direct no longer counts as
        // work for server 6.
        EXPECT_EQ(Mgr()->IsSMSWork(6), !c.direct);
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return server->Relays() == (c.direct ? 0 : 1); }));
        EXPECT_EQ(m_sim.ActiveStreams("cam"), 1) << "one device stream, direct or relayed";
        if (c.direct)
        {
            // The manager lists it under its new request: a new direct consumer shares it.
            CConsumer late;
            CRealStreamWrapper lateWrapper;
            bool taken = false;
            ASSERT_TRUE(lateWrapper.StartTakeStream(taken, &late, Direct()));
            EXPECT_EQ(lateWrapper.GetRealStream(), stream);
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return late.Blocks() > 0; }));
            lateWrapper.StopTakeStream(&late);
        }
        for (size_t i = 0; i < wrappers.size(); ++i)
        {
            wrappers[i]->StopTakeStream(consumers[i].get());
        }
        EXPECT_EQ(Mgr()->GetStreamCount(), 0u);
        // Waits until the server and the camera are idle, so that the counts of the next case
        // start from zero.
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return server->Clients() == 0 && m_sim.ActiveStreams("cam") == 0; }));
        CRealStream::SetClock(nullptr);
    }
}
}  // namespace

// A device stream whose pictures no consumer shows takes its data in batches. A picture shown again
// lifts at once the batch of each stream that a consumer sees now, and only those: a stream still
// unseen keeps its batch, so that what gathers is decoded once its own window shows. Blocks keep
// coming all the while; a stream through a server is never batched.
TEST_F(RealStreamTest, AStreamNobodySeesTakesItsDataInBatches)
{
    CSeenConsumer seen(true);
    CSeenConsumer unseen(false);
    CSeenConsumer other(false);
    CRealStreamWrapper a;
    CRealStreamWrapper b;
    CRealStreamWrapper channelTwo;
    bool taken = false;
    // The first two consumers share channel 1 and the third has channel 2 to itself, which lets
    // the test tell the two streams apart when batches are lifted.
    ASSERT_TRUE(a.StartTakeStream(taken, &seen, Direct()));
    ASSERT_TRUE(b.StartTakeStream(taken, &unseen, Direct()));
    ASSERT_TRUE(channelTwo.StartTakeStream(taken, &other, Direct(2)));
    CRealStream* stream = a.GetRealStream();
    CRealStream* otherStream = channelTwo.GetRealStream();
    ASSERT_NE(stream, otherStream);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return unseen.Blocks() > 5; }));
    EXPECT_EQ(stream->BatchMs(), 0u) << "one consumer shows the pictures";

    // Now no consumer shows pictures on either stream. The stream notices this by itself some time
    // later, so the batch is waited for and not read at once.
    seen.Show(false);
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        return stream->BatchMs() == CRealStream::kHiddenBatchMs &&
               otherStream->BatchMs() == CRealStream::kHiddenBatchMs;
    }));
    const int batched = unseen.Blocks();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return unseen.Blocks() > batched + 20; })) << "batched data still comes";
    // Called while channel 1 is still hidden, so it must change nothing. After the second consumer
    // shows, the same call lifts the batch before it returns, which is why no wait stands between
    // them.
    Mgr()->LiftBatches();
    EXPECT_EQ(stream->BatchMs(), CRealStream::kHiddenBatchMs) << "nobody sees it yet";
    // It is the other consumer that shows now, not the one that did at first: any consumer of a
    // shared stream can end its batch.
    unseen.Show(true);
    Mgr()->LiftBatches();
    EXPECT_EQ(stream->BatchMs(), 0u) << "lifted at once for the consumer that shows now";
    EXPECT_EQ(otherStream->BatchMs(), CRealStream::kHiddenBatchMs) << "its own window is not shown";
    const int lifted = unseen.Blocks();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return unseen.Blocks() > lifted + 5; }));
    // Checked again after more data, as the stream must not fall back into batches while a
    // consumer shows its pictures.
    EXPECT_EQ(stream->BatchMs(), 0u);
    channelTwo.StopTakeStream(&other);

    CSeenConsumer relayed(false);
    CRealStreamWrapper c;
    ASSERT_TRUE(c.StartTakeStream(taken, &relayed, ThroughServer("127.0.0.1", kSpecialPassword)));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return relayed.Blocks() > 5; }));
    // The only consumer is hidden and data has been flowing, the conditions that batch a direct
    // stream, yet the delay stays at zero.
    EXPECT_EQ(c.GetRealStream()->BatchMs(), 0u);
    c.StopTakeStream(&relayed);
    b.StopTakeStream(&unseen);
    a.StopTakeStream(&seen);
}
