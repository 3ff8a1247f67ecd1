/*
 * Plays streams through the player interface against a simulated camera and stream server, and
 * checks what the callbacks receive, which error a refusal leaves and what the links carry. The
 * fixture starts both simulated devices, its Url method writes their current ports into a URL, and
 * a test then opens, plays and stops a player in that order. Callbacks fill a Collector while the
 * test waits on its counters, so its fields are atomic or guarded by a lock. A Collector is handed
 * to the player as a plain pointer and must therefore outlive it.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DevSim.h"
#include "ForwardingPeer.h"
#include "KXLogin.h"
#include "MFLink.h"
#include "MFWire.h"
#include "SimStreamServer.h"
#include "StreamClient.h"
#include "StreamFormat.h"
#include "StreamUrl.h"
#include "TestSupport.h"
#include "VardsClient.h"

namespace {
// These two hold the characters that separate the fields of a URL, and the password also a percent
// sign, a space and the byte 1. Each of them has to be encoded to arrive intact.
const char kSpecialUser[] = "o:p@r/x";
const char kSpecialPassword[] = "p:a@s/s%w?r#d 1\x01";

// What a player delivered: the order of the blocks, the header, and the packet numbers.
struct Collector
{
    // Guards the fields marked with its name, which OnData fills while the test may be reading
    // them. The parser is touched only by OnData, and there under this lock too.
    std::mutex lock;
    std::vector<int> types;           // lock
    std::vector<uint8_t> firstBlock;  // lock
    std::vector<uint32_t> numbers;    // lock
    KxStream::StreamInfo info;        // lock
    bool haveInfo = false;            // lock
    std::unique_ptr<KxStream::CStreamParser> parser = std::make_unique<KxStream::CStreamParser>();
    std::atomic<int> calls{0};
    // Number of OnData calls under way. Zero after a stop means that no callback is using the
    // collector.
    std::atomic<int> inside{0};
    // Set once no more data may come; a call that arrives afterwards is counted in late.
    std::atomic<bool> forbidden{false};
    std::atomic<int> late{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> stopAfter{0};  // stop (1) or destroy (2) the player from the callback at this call
    // With 0 the player is left alone, whatever stopAfter says.
    std::atomic<int> stopMode{0};
    std::atomic<bool> stoppedInside{false};

    // Records one delivered block. It raises inside before anything else and lowers it at the very
    // end, so the count covers the whole use of the collector.
    static int OnData(int player, int type, unsigned char* data, unsigned int length, void* user)
    {
        auto* self = static_cast<Collector*>(user);
        self->inside.fetch_add(1);
        if (self->forbidden.load())
        {
            self->late.fetch_add(1);
        }
        {
            std::lock_guard<std::mutex> guard(self->lock);
            // Copies the first block whatever its type, so that a test can see whether the header
            // really came first.
            if (self->types.empty())
            {
                self->firstBlock.assign(data, data + length);
            }
            self->types.push_back(type);
            if (type == VARDS_DATA_HEADER)
            {
                self->haveInfo = KxStream::ParseStreamHeader(data, length, self->info);
            }
            else
            {
                self->parser->Feed(data, length);
                KxStream::Packet packet;
                // Takes packets until the parser has no more, so one block may add several numbers
                // or none.
                while (self->parser->Next(packet))
                {
                    // Packets of other types are left out, so that numbers holds one sequence that
                    // can be checked for gaps.
                    if (KxStream::IsNumberedType(packet.header.packetType))
                    {
                        self->numbers.push_back(packet.header.packetNumber);
                    }
                }
            }
        }
        // fetch_add gives the count before this call, so the first call is number 1 and a
        // stopAfter of 0 matches none.
        const int call = self->calls.fetch_add(1) + 1;
        if (call == self->stopAfter.load() && self->stopMode.load() != 0)
        {
            // The lock is already released here. Held across the stop, it would block any other
            // callback that the stop might have to wait for.
            self->stopMode.load() == 1 ? VARDS_Stop(player) : VARDS_Destroy(player);
            // Both flags are set before inside drops, so a test that sees stoppedInside and then
            // an inside of 0 also finds forbidden set. Blocks delivered before the stop returned
            // are not counted as late.
            self->stoppedInside.store(true);
            self->forbidden.store(true);
        }
        self->inside.fetch_sub(1);
        return 0;
    }
    static int OnMessage(int, int message, void* user)
    {
        // Other messages pass uncounted, so disconnects stays 0 for a stream that the client
        // itself stopped.
        if (message == VARDS_MSG_DISCONNECTED)
        {
            static_cast<Collector*>(user)->disconnects.fetch_add(1);
        }
        return 0;
    }
    size_t Numbers()
    {
        // A thread that already holds the lock must not call this, since std::mutex cannot be
        // locked twice by the same thread.
        std::lock_guard<std::mutex> guard(lock);
        return numbers.size();
    }
};

// A player destroyed at the end of the scope.
struct Player
{
    // The collector becomes the user pointer of the callbacks. Declare it before the player:
    // locals are destroyed in reverse order, so the player goes first and no callback meets a dead
    // collector.
    explicit Player(Collector* collector)
        : id(VARDS_CreatePlayer(nullptr, 0, &Collector::OnData, &Collector::OnMessage, collector))
    {
    }
    ~Player() { VARDS_Destroy(id); }
    int id;
};

// Binds to ::1 instead of only making a socket, since a system can know the address family and
// still have no loopback address set up. Port 0 lets the system choose, so a port in use cannot
// spoil the answer.
bool HaveIpv6Loopback()
{
    int fd = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    // The descriptor is tested first, so bind is not tried when the socket could not be made.
    const bool ok = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
    {
        close(fd);
    }
    return ok;
}

// A port that refuses connections for as long as the holder lives: bound, never listening, so no
// other test of a parallel run can take it in between.
class CRefusingPort
{
public:
    // Binding to port 0 makes the system pick a free port, and getsockname then tells which one it
    // was, in network byte order.
    CRefusingPort() : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~CRefusingPort() { close(m_fd); }
    // A copy would close the same descriptor a second time, perhaps after the number was given to
    // another socket.
    CRefusingPort(const CRefusingPort&) = delete;
    CRefusingPort& operator=(const CRefusingPort&) = delete;
    uint16_t Port() const { return m_port; }

private:
    int m_fd;
    uint16_t m_port = 0;
};

// gtest makes a new fixture for each test, so a test may stop the server or move its ports without
// disturbing the next one.
class RelayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig cam;
        cam.name = "cam";
        cam.deviceType = 31;
        cam.serial = "IPC-RELAY";
        cam.users = {{"admin", "Secret123", 0}, {kSpecialUser, kSpecialPassword, 2}};
        cam.analogChannels = 2;
        cam.zeroChannels = 1;
        // The two sizes differ, so the width and height in a stream header tell which of the two
        // streams arrived.
        cam.mainStream = {320, 240, 25};
        cam.subStream = {160, 120, 25};
        // RefusalsCarryTheirReason makes several wrong logins in a row and expects the
        // authentication error for each, so failures must not lock the account here.
        cam.lockAfterFailures = 0;
        config.devices.push_back(cam);
        devsim::SimDeviceConfig sms;
        sms.name = "sms";
        // The role makes this entry the one that StreamServer finds by name; the last check of
        // SetUp confirms that the camera has no such server.
        sms.role = devsim::SimRole::StreamServer;
        sms.deviceType = 203;
        sms.serial = "SMS-RELAY";
        sms.users = {{"admin", "Secret123", 0}};
        config.devices.push_back(sms);
        std::string error;
        // A fatal failure in SetUp keeps gtest from running the test body, which would otherwise
        // use a null m_server.
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        m_server = m_sim.StreamServer("sms");
        ASSERT_NE(nullptr, m_server);
        ASSERT_EQ(nullptr, m_sim.StreamServer("cam"));
    }
    void TearDown() override { m_sim.Stop(); }

    // A port of 0 means the port in use now, the server's RTSP port or the camera's port. Both are
    // read at each call, so a URL made after the server moved names the new port.
    std::string Url(int channelIndex = 0, int streamType = 0, const std::string& user = "admin",
                    const std::string& password = "Secret123", const std::string& device = "127.0.0.1",
                    uint16_t devicePort = 0, const std::string& server = "127.0.0.1", uint16_t serverPort = 0)
    {
        vards::StreamUrl url;
        url.serverAddress = server;
        url.serverPort = serverPort != 0 ? serverPort : m_server->RtspPort();
        url.deviceAddress = device;
        url.devicePort = devicePort != 0 ? devicePort : m_sim.Port("cam");
        url.channelIndex = channelIndex;
        url.streamType = streamType;
        url.user = user;
        url.password = password;
        std::string text;
        // ASSERT macros need a function that returns void, so a failed build is only recorded here
        // and the test goes on with the text as it is.
        EXPECT_TRUE(vards::BuildStreamUrl(url, &text));
        return text;
    }

    bool RelayIdle()
    {
        // Waits, because server and camera may still be taking the stream down after the client's
        // stop has returned. Both counts must be zero in the same look.
        return KestrelTest::WaitFor([&] { return m_server->Relays() == 0 && m_sim.ActiveStreams("cam") == 0; });
    }

    devsim::CDevSim m_sim;
    // Borrowed from the simulator; no test deletes it.
    devsim::CSimStreamServer* m_server = nullptr;
};

TEST_F(RelayTest, StreamArrivesHeaderFirstWithIncreasingPacketNumbersAndStopsCleanly)
{
    Collector collector;
    Player player(&collector);
    ASSERT_GT(player.id, 0);
    ASSERT_EQ(0, VARDS_OpenURL(player.id, Url().c_str(), &collector));
    EXPECT_EQ(0, collector.calls.load()) << "nothing arrives before play";
    ASSERT_EQ(0, VARDS_Play(player.id));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 20; }));
    EXPECT_EQ(1, m_server->Relays());
    EXPECT_EQ(1, m_server->Clients());

    ASSERT_EQ(0, VARDS_Stop(player.id));
    // Read directly after the stop, without waiting: zero shows that the stop itself waited for a
    // running callback.
    EXPECT_EQ(0, collector.inside.load()) << "a callback still ran after stop returned";
    // From here on a delivered block counts as late. Waiting for the relay to end gives such a
    // block time to show up before late is read.
    collector.forbidden.store(true);
    ASSERT_TRUE(RelayIdle());
    EXPECT_EQ(0, collector.late.load());

    // Taken after the last call of Numbers, which needs the same lock. Being declared last, it is
    // released before the player is destroyed.
    std::lock_guard<std::mutex> guard(collector.lock);
    ASSERT_FALSE(collector.types.empty());
    EXPECT_EQ(VARDS_DATA_HEADER, collector.types[0]);
    ASSERT_EQ(40u, collector.firstBlock.size());
    EXPECT_TRUE(collector.haveInfo);
    EXPECT_EQ(320, collector.info.width);
    EXPECT_EQ(240, collector.info.height);
    // Starts behind the first header, so a second header later in the stream fails here.
    for (size_t i = 1; i < collector.types.size(); ++i)
    {
        EXPECT_EQ(VARDS_DATA_STREAM, collector.types[i]) << i;
    }
    for (size_t i = 1; i < collector.numbers.size(); ++i)
    {
        // 7 followed by 9 fails as a lost packet, 7 followed by 7 as a repeated one. The sum is
        // unsigned, so a wrap from 4294967295 to 0 still counts as the next number.
        ASSERT_EQ(collector.numbers[i - 1] + 1, collector.numbers[i]) << i;
    }
}

TEST_F(RelayTest, ChannelsAndStreamTypesPlayTheirPictures)
{
    struct Case
    {
        const char* name;
        int channelIndex;
        int streamType;
        int width;  // 0: any
        int height;
    };
    // Channel indexes start at 0, so index 1 with stream type 1 is the sub stream of the second
    // channel, 160 by 120. The fixture sets no picture size for the zero channel, so only its
    // header is checked.
    const Case cases[] = {
        {"first_channel_main", 0, 0, 320, 240},
        {"second_channel_sub", 1, 1, 160, 120},
        {"zero_channel", vards::kZeroChannelIndex, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        Collector collector;
        Player player(&collector);
        ASSERT_EQ(0, VARDS_OpenURL(player.id, Url(c.channelIndex, c.streamType).c_str(), &collector)) << c.name;
        ASSERT_EQ(0, VARDS_Play(player.id)) << c.name << " error " << VARDS_GetLastError(player.id);
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 3; })) << c.name;
        // Stops before the lock is taken. If the stop waited for a callback while this thread held
        // the lock that the callback needs, neither could go on.
        VARDS_Stop(player.id);
        std::lock_guard<std::mutex> guard(collector.lock);
        EXPECT_TRUE(collector.haveInfo) << c.name;
        if (c.width != 0)
        {
            EXPECT_EQ(c.width, collector.info.width) << c.name;
            EXPECT_EQ(c.height, collector.info.height) << c.name;
        }
    }
    EXPECT_TRUE(RelayIdle());
}

TEST_F(RelayTest, RefusalsCarryTheirReason)
{
    const uint16_t camPort = m_sim.Port("cam");
    const uint16_t smsSdkPort = m_sim.Port("sms");
    const CRefusingPort noServer;
    struct Case
    {
        const char* name;
        std::string url;
        int openError;  // 0: the open succeeds and play fails with playError
        int playError;
    };
    // The special password here lacks only the final byte 1, so the refusal shows that this byte
    // counts in the login. Index 7 lies beyond the two channels of the camera, yet the open
    // succeeds and only play reports it. The port of the stream server is in use in the simulator,
    // but it is no camera.
    const Case cases[] = {
        {"wrong_password", Url(0, 0, "admin", "Secret124"), MF_ERR_AUTH, 0},
        {"unknown_user", Url(0, 0, "nobody", "Secret123"), MF_ERR_AUTH, 0},
        {"special_password_unencoded_equivalent", Url(0, 0, kSpecialUser, "p:a@s/s%w?r#d 1"), MF_ERR_AUTH, 0},
        {"device_not_emulated", Url(0, 0, "admin", "Secret123", "127.0.0.1", KestrelTest::PortNobodyIsGiven()),
         MF_ERR_NO_DEVICE, 0},
        {"the_server_itself", Url(0, 0, "admin", "Secret123", "127.0.0.1", smsSdkPort), MF_ERR_NO_DEVICE, 0},
        {"outside_address_not_contacted", Url(0, 0, "admin", "Secret123", "10.20.30.40", camPort), MF_ERR_NO_DEVICE, 0},
        {"third_stream_type", Url(0, 2), MF_ERR_NO_CHANNEL, 0},
        {"no_such_channel", Url(7, 0), 0, MF_ERR_NO_CHANNEL},
        {"no_server_there", Url(0, 0, "admin", "Secret123", "127.0.0.1", camPort, "127.0.0.1", noServer.Port()),
         MF_ERR_CONNECT, 0},
    };
    for (const Case& c : cases)
    {
        Collector collector;
        Player player(&collector);
        const int opened = VARDS_OpenURL(player.id, c.url.c_str(), &collector);
        if (c.openError != 0)
        {
            EXPECT_EQ(-1, opened) << c.name;
            // Read before play is tried: after a failed open, play fails as well and replaces this
            // error with MF_ERR_STATE.
            EXPECT_EQ(c.openError, VARDS_GetLastError(player.id)) << c.name;
            EXPECT_EQ(-1, VARDS_Play(player.id)) << c.name;
            EXPECT_EQ(MF_ERR_STATE, VARDS_GetLastError(player.id)) << c.name;
        }
        else
        {
            ASSERT_EQ(0, opened) << c.name;
            EXPECT_EQ(-1, VARDS_Play(player.id)) << c.name;
            EXPECT_EQ(c.playError, VARDS_GetLastError(player.id)) << c.name;
        }
        // A stop succeeds even when nothing was playing.
        EXPECT_EQ(0, VARDS_Stop(player.id)) << c.name;
    }
    // A refused open must not leave its connection behind on the server.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_server->Clients() == 0; }));
    // No player here has the id 999999; an unknown id gives -1, and so does creating a player with
    // neither callback.
    EXPECT_EQ(-1, VARDS_Stop(999999));
    EXPECT_EQ(-1, VARDS_Destroy(999999));
    EXPECT_EQ(-1, VARDS_CreatePlayer(nullptr, 0, nullptr, nullptr, nullptr));
}

TEST_F(RelayTest, HostileInputIsRefusedAndTheServerGoesOn)
{
    Collector collector;
    {
        Player player(&collector);
        EXPECT_EQ(-1, VARDS_OpenURL(player.id, nullptr, &collector));
        EXPECT_EQ(MF_ERR_URL, VARDS_GetLastError(player.id));
        // A good URL with 5000 letters behind it, so both its length and its ending are wrong.
        const std::string overlong = Url() + std::string(5000, 'A');
        EXPECT_EQ(-1, VARDS_OpenURL(player.id, overlong.c_str(), &collector));
        EXPECT_EQ(MF_ERR_URL, VARDS_GetLastError(player.id));
        EXPECT_EQ(-1, VARDS_OpenURL(player.id, "rtsp://127.0.0.1:1/;rm -rf /", &collector));
        EXPECT_EQ(MF_ERR_URL, VARDS_GetLastError(player.id));
    }

    // Straight to the server, past the client's own checks.
    const uint16_t port = m_server->RtspPort();
    // Sends a single message with request id 1 and hands back the link, so that the answer can be
    // read from the same connection. The link is null if the connection failed, which the answer
    // helper turns into -1.
    auto open = [&](uint16_t type, const std::string& record) {
        auto link = mflink::Connect("127.0.0.1", port, mflink::After(2000));
        EXPECT_NE(nullptr, link);
        if (link)
        {
            link->Send(type, 1, record.data(), record.size(), mflink::After(2000));
        }
        return link;
    };
    // Gives the status from the server's answer to request 1, or -1 if there is no link or no
    // matching answer could be read in time.
    auto answer = [](kxwire::CSecureLink* link) {
        mfwire::StatusRsp status{-1};
        if (!link || mflink::ReadAnswer(*link, mfwire::MSG_OPEN_RSP, 1, &status, sizeof(status), mflink::After(3000)) !=
                         MF_NOERROR)
        {
            return -1;  // closed without an answer
        }
        return static_cast<int>(status.status);
    };
    struct Case
    {
        const char* name;
        std::string url;
        int expected;
    };
    // The password is empty, so the encoded NUL in the user name is what gets this URL refused and
    // not a password sent along.
    const std::string badUrl = "rtsp://127.0.0.1:1/127.0.0.1:1:VARD-XS9100QX:0:0:a%00:/av_stream";
    // The binary record has an explicit length of 7, or it would end at its leading NUL and be
    // empty. The last case is a well-formed URL, refused because the server takes none that
    // carries a password.
    const Case cases[] = {
        {"encoded_nul", badUrl, MF_ERR_URL},
        {"path_in_device", "rtsp://127.0.0.1:1/../../x:1:VARD-XS9100QX:0:0:a:/av_stream", MF_ERR_URL},
        {"binary", std::string("\x00\xff\x01rtsp", 7), MF_ERR_URL},
        {"password_sent_along", Url(), MF_ERR_URL},
    };
    for (const Case& c : cases)
    {
        auto link = open(mfwire::MSG_OPEN_REQ, c.url);
        EXPECT_EQ(c.expected, answer(link.get())) << c.name;
    }
    // Messages the server does not take: it closes without an answer.
    auto huge = open(mfwire::MSG_OPEN_REQ, std::string(2000, 'r'));
    EXPECT_EQ(-1, answer(huge.get())) << "longer than any request";
    auto playFirst = open(mfwire::MSG_PLAY_REQ, "");
    EXPECT_EQ(-1, answer(playFirst.get())) << "play before open";
    auto proofFirst = open(mfwire::MSG_OPEN_PROOF, std::string(32, 'p'));
    EXPECT_EQ(-1, answer(proofFirst.get())) << "proof before open";
    // Plain bytes without the handshake.
    {
        bool timedOut = false;
        int fd = kxwire::ConnectTcp("127.0.0.1", port, mflink::Clock::now() + std::chrono::seconds(2), &timedOut);
        ASSERT_GE(fd, 0);
        kxwire::CSecureLink plain(fd);
        const std::string junk = "rtsp://127.0.0.1/ plain text";
        // The text goes out as it is on a link that made no handshake. The server has to hang up
        // within the 3 seconds allowed below.
        plain.SendRaw(junk.data(), junk.size(), mflink::After(2000));
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        EXPECT_EQ(kxwire::ReadResult::Closed, plain.Read(&header, &payload, mflink::After(3000)));
    }
    // The management port refuses a relay request the same way.
    {
        auto link = mflink::Connect("127.0.0.1", m_server->PrivatePort(), mflink::After(2000));
        ASSERT_NE(nullptr, link);
        link->Send(mfwire::MSG_PLAY_REQ, 1, nullptr, 0, mflink::After(2000));
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        EXPECT_EQ(kxwire::ReadResult::Closed, link->Read(&header, &payload, mflink::After(3000)));
    }

    // Uses the collector again: the first player is gone and never played, so no packet has been
    // counted yet.
    Player player(&collector);
    ASSERT_EQ(0, VARDS_OpenURL(player.id, Url().c_str(), &collector));
    ASSERT_EQ(0, VARDS_Play(player.id));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 3; }));
}

TEST_F(RelayTest, SpecialCharactersInCredentialsRoundTrip)
{
    Collector collector;
    Player player(&collector);
    // The login works only if user and password reach the camera byte for byte, so an open that
    // succeeds already proves the encoding.
    ASSERT_EQ(0, VARDS_OpenURL(player.id, Url(0, 0, kSpecialUser, kSpecialPassword).c_str(), &collector))
        << VARDS_GetLastError(player.id);
    ASSERT_EQ(0, VARDS_Play(player.id));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 3; }));
}

TEST_F(RelayTest, Ipv6AddressesInBrackets)
{
    if (!HaveIpv6Loopback())
    {
        GTEST_SKIP() << "no IPv6 loopback";
    }
    // Server and device are both ::1, so the text must hold two bracketed addresses, one behind
    // the scheme and one behind the slash.
    const std::string url = Url(0, 0, kSpecialUser, kSpecialPassword, "::1", 0, "::1");
    EXPECT_NE(std::string::npos, url.find("rtsp://[::1]:"));
    EXPECT_NE(std::string::npos, url.find("/[::1]:"));
    Collector collector;
    Player player(&collector);
    ASSERT_EQ(0, VARDS_OpenURL(player.id, url.c_str(), &collector)) << VARDS_GetLastError(player.id);
    ASSERT_EQ(0, VARDS_Play(player.id));
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 3; }));
}

TEST_F(RelayTest, VideoParametersGoToTheDevice)
{
    Collector collector;
    Player player(&collector);
    int b = -1, c = -1, s = -1, h = -1;
    // The parameters can be read and set only while the player is playing; before the open, and
    // between open and play, the calls end in MF_ERR_STATE.
    EXPECT_EQ(-1, VARDS_GetVideoParams(player.id, &b, &c, &s, &h));
    EXPECT_EQ(MF_ERR_STATE, VARDS_GetLastError(player.id));
    ASSERT_EQ(0, VARDS_OpenURL(player.id, Url().c_str(), &collector));
    EXPECT_EQ(-1, VARDS_SetVideoParams(player.id, 1, 2, 3, 4)) << "not playing yet";
    EXPECT_EQ(MF_ERR_STATE, VARDS_GetLastError(player.id));
    ASSERT_EQ(0, VARDS_Play(player.id));
    ASSERT_EQ(0, VARDS_GetVideoParams(player.id, &b, &c, &s, &h));
    for (int v : {b, c, s, h})
    {
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 10);
    }
    // Four different values, so that two parameters swapped on the way would show up when they are
    // read back.
    ASSERT_EQ(0, VARDS_SetVideoParams(player.id, 7, 6, 5, 4));
    ASSERT_EQ(0, VARDS_GetVideoParams(player.id, &b, &c, &s, &h));
    EXPECT_EQ(7, b);
    EXPECT_EQ(6, c);
    EXPECT_EQ(5, s);
    EXPECT_EQ(4, h);
    // The range is 0 to 10, so 11 is the first value above it. The other three are valid, so one
    // bad value is enough to refuse the whole call.
    EXPECT_EQ(-1, VARDS_SetVideoParams(player.id, 11, 6, 5, 4));
    EXPECT_EQ(MF_ERR_PARAMETER, VARDS_GetLastError(player.id));
    EXPECT_EQ(-1, VARDS_GetVideoParams(player.id, nullptr, &c, &s, &h));
    // The stream went on through all of it.
    const size_t before = collector.Numbers();
    // Waits for growth beyond the count taken just before; packets counted earlier would prove
    // nothing.
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() > before; }));
}

TEST_F(RelayTest, StopOrDestroyFromInsideTheCallback)
{
    // Mode 1 stops the player from its own callback, mode 2 destroys it there.
    for (int mode : {1, 2})
    {
        Collector collector;
        // Both settings are made before the player exists, so the fifth call cannot come before
        // they are in place.
        collector.stopAfter = 5;
        collector.stopMode = mode;
        // Made without the Player wrapper, because in mode 2 the callback destroys the player
        // itself and the end of the scope must not do it again.
        const int id = VARDS_CreatePlayer(nullptr, 0, &Collector::OnData, &Collector::OnMessage, &collector);
        ASSERT_EQ(0, VARDS_OpenURL(id, Url().c_str(), &collector));
        ASSERT_EQ(0, VARDS_Play(id));
        // The callback that stopped its player returns on its own; only then is the collector free.
        ASSERT_TRUE(KestrelTest::WaitFor([&] {
            return collector.stoppedInside.load() && collector.inside.load() == 0;
        })) << mode;
        ASSERT_TRUE(RelayIdle()) << mode;
        EXPECT_EQ(0, collector.late.load()) << mode;
        EXPECT_EQ(0, collector.disconnects.load()) << "a stop is no disconnection";
        if (mode == 1)
        {
            // Stopped, not destroyed: the player opens again.
            collector.stopMode = 0;
            // Has to be cleared before the next play, or each block of the new stream would count
            // as late.
            collector.forbidden = false;
            ASSERT_EQ(0, VARDS_OpenURL(id, Url().c_str(), &collector));
            ASSERT_EQ(0, VARDS_Play(id));
            // The count still includes the first run, so only growth shows that the reopened
            // player delivers.
            const int calls = collector.calls.load();
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return collector.calls.load() > calls; }));
            EXPECT_EQ(0, VARDS_Destroy(id));
        }
        else
        {
            EXPECT_EQ(-1, VARDS_Destroy(id)) << "already destroyed";
        }
    }
}

TEST_F(RelayTest, AnEndedStreamIsReportedToTheMessageCallback)
{
    struct Ending
    {
        const char* name;
        bool stop;  // the whole server stops; else its relays are dropped through the control line
    };
    // The server is not started again within the test, so the case that stops it has to come last.
    for (const Ending& c : {Ending{"relays_dropped", false}, Ending{"server_stopped", true}})
    {
        SCOPED_TRACE(c.name);
        Collector collector;
        Player player(&collector);
        ASSERT_EQ(0, VARDS_OpenURL(player.id, Url().c_str(), &collector));
        ASSERT_EQ(0, VARDS_Play(player.id));
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 1; }));
        if (c.stop)
        {
            m_server->Stop();
        }
        else
        {
            // One player is playing, so exactly one relay is dropped.
            EXPECT_EQ(m_sim.Control("drop sms relays"), "OK dropped=1");
        }
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return collector.disconnects.load() == 1; }));
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.ActiveStreams("cam") == 0; }));
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_server->Relays() == 0 && m_server->Clients() == 0; }));
        EXPECT_EQ(-1, VARDS_GetVideoParams(player.id, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(-1, VARDS_Play(player.id));
        // The player remembers that its stream ended: play reports MF_ERR_CLOSED here, not the
        // MF_ERR_STATE of a player that was never opened.
        EXPECT_EQ(MF_ERR_CLOSED, VARDS_GetLastError(player.id));
        EXPECT_EQ(0, VARDS_Stop(player.id));
        if (c.stop)
        {
            EXPECT_EQ(-1, VARDS_OpenURL(player.id, Url().c_str(), &collector)) << "no server any more";
            // The error concerns the connection and not the state, so the stop above did make the
            // player ready for another open.
            EXPECT_EQ(MF_ERR_CONNECT, VARDS_GetLastError(player.id));
            continue;
        }
        // The server goes on: a new stream plays and is counted.
        Collector again;
        Player next(&again);
        ASSERT_EQ(0, VARDS_OpenURL(next.id, Url().c_str(), &again));
        ASSERT_EQ(0, VARDS_Play(next.id));
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return again.Numbers() >= 5; }));
        // The dropped relay is no longer counted, so the new one makes the count 1 and not 2.
        EXPECT_EQ(1, m_server->Relays());
        EXPECT_EQ(0, again.disconnects.load());
        EXPECT_EQ(0, VARDS_Stop(next.id));
        EXPECT_TRUE(RelayIdle());
    }
}

TEST_F(RelayTest, ManagementReadsAndMovesThePorts)
{
    MF_HANDLE handle = MF_ClientInit("127.0.0.1", m_server->PrivatePort());
    ASSERT_NE(nullptr, handle);
    // Starts at -1, so that a 0 read below must have come from the server.
    int relays = -1, clients = -1, error = -1;
    uint16_t lower = 0, upper = 0, rtsp = 0;
    ASSERT_EQ(0, MF_StateQuery(handle, &relays, &clients, &lower, &upper, &rtsp, &error));
    EXPECT_EQ(devsim::CSimStreamServer::kDefaultPoolLower, lower);
    EXPECT_EQ(devsim::CSimStreamServer::kDefaultPoolUpper, upper);
    EXPECT_EQ(m_server->RtspPort(), rtsp);
    EXPECT_EQ(0, relays);
    // The management query itself is not counted as a client.
    EXPECT_EQ(0, clients);

    const uint16_t privatePort = m_server->PrivatePort();
    // Kept from before the move, since the end of the test checks that this port closes.
    const uint16_t oldRtsp = m_server->RtspPort();
    struct Bad
    {
        const char* name;
        // The upper port comes before the lower one, in the order MF_ClientRemoteConfig takes
        // them, while MF_StateQuery gives the lower one first. In the second case below, 20000 is
        // thus the upper end and 20400 the lower.
        uint16_t rtsp, privatePort, upper, lower;
    };
    const Bad bad[] = {
        {"rtsp_is_private", privatePort, privatePort, 20400, 20000},
        {"pool_upside_down", oldRtsp, privatePort, 20000, 20400},
        {"rtsp_zero", 0, privatePort, 20400, 20000},
    };
    for (const Bad& b : bad)
    {
        EXPECT_EQ(-1, MF_ClientRemoteConfig(handle, b.rtsp, b.privatePort, b.upper, b.lower, &error)) << b.name;
        EXPECT_EQ(MF_ERR_PORTS, error) << b.name;
    }

    const uint16_t newRtsp = KestrelTest::PortNobodyIsGiven();
    // The private port is passed unchanged, and the same handle goes on to query the server after
    // the move.
    ASSERT_EQ(0, MF_ClientRemoteConfig(handle, newRtsp, privatePort, 20400, 20000, &error)) << error;
    // The two counts are not needed here, and null pointers leave them out.
    ASSERT_EQ(0, MF_StateQuery(handle, nullptr, nullptr, &lower, &upper, &rtsp, &error));
    EXPECT_EQ(20000, lower);
    EXPECT_EQ(20400, upper);
    EXPECT_EQ(newRtsp, rtsp);
    EXPECT_EQ(newRtsp, m_server->RtspPort());

    Collector collector;
    Player player(&collector);
    const uint16_t cam = m_sim.Port("cam");
    ASSERT_EQ(0,
              VARDS_OpenURL(player.id, Url(0, 0, "admin", "Secret123", "127.0.0.1", cam, "127.0.0.1", newRtsp).c_str(),
                            &collector));
    ASSERT_EQ(0, VARDS_Play(player.id));
    ASSERT_EQ(0, MF_StateQuery(handle, &relays, &clients, &lower, &upper, &rtsp, &error));
    EXPECT_EQ(1, relays);
    EXPECT_EQ(1, clients);
    MF_ClientDestroy(handle);

    // The old port closes once the server let it go.
    EXPECT_TRUE(KestrelTest::WaitFor([&] {
        // A failed connection is the wanted result. One that still gets through is closed at once,
        // so the repeated attempts leave no descriptors open.
        bool timedOut = false;
        int fd = kxwire::ConnectTcp("127.0.0.1", oldRtsp, mflink::After(500), &timedOut);
        if (fd >= 0)
        {
            close(fd);
        }
        return fd < 0;
    }));
}

// Tells whether the text occurs as an unbroken run of bytes. Each byte is compared with a char,
// which may be signed, so the text should stay below 128, as the credentials here do. An empty
// text would be found in any bytes that are not empty themselves.
bool Holds(const std::vector<uint8_t>& bytes, const std::string& text)
{
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end()) != bytes.end();
}

// What a peer on the path between the client and the server sees of a relay and of a management
// session: neither the credentials nor the stream URL in clear.
TEST_F(RelayTest, LinksCarryNoCredentialInClear)
{
    // Stands between client and server: the URL names this peer's port as the server's, and the
    // bytes it passes on are kept for the search below.
    KestrelTest::CForwardingPeer relayPeer(m_server->RtspPort());
    {
        Collector collector;
        Player player(&collector);
        const std::string url =
            Url(0, 0, kSpecialUser, kSpecialPassword, "127.0.0.1", 0, "127.0.0.1", relayPeer.Port());
        ASSERT_EQ(0, VARDS_OpenURL(player.id, url.c_str(), &collector)) << VARDS_GetLastError(player.id);
        ASSERT_EQ(0, VARDS_Play(player.id));
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return collector.Numbers() >= 3; }));
    }
    KestrelTest::CForwardingPeer managementPeer(m_server->PrivatePort());
    MF_HANDLE handle = MF_ClientInit("127.0.0.1", managementPeer.Port());
    ASSERT_NE(nullptr, handle);
    int error = -1;
    uint16_t lower = 0, upper = 0, rtsp = 0;
    ASSERT_EQ(0, MF_StateQuery(handle, nullptr, nullptr, &lower, &upper, &rtsp, &error));
    MF_ClientDestroy(handle);

    // The password is searched for both as it is and as it appears in a URL, since the encoded
    // form does not contain the original bytes in a row.
    const std::string encodedPassword = vards::EncodeCredential(kSpecialPassword);
    for (auto* peer : {&relayPeer, &managementPeer})
    {
        for (bool toServer : {true, false})
        {
            const std::vector<uint8_t> bytes = peer->Captured(toServer);
            // On an empty capture each search below would find nothing and so succeed without
            // proving anything.
            EXPECT_FALSE(bytes.empty());
            for (const std::string& secret :
                 {std::string(kSpecialPassword), encodedPassword, vards::EncodeCredential(kSpecialUser),
                  std::string("rtsp://"), std::string(vards::kDeviceModel)})
            {
                EXPECT_FALSE(Holds(bytes, secret)) << secret << (toServer ? " to the server" : " from the server");
            }
        }
    }
}

// A server of its own making learns the user name and nothing it could test a password against: it
// gets no password, and without the device's proof no proof of the client either.
TEST_F(RelayTest, FakeServerGetsNoPasswordAndNoProof)
{
    std::mutex lock;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> received;  // lock
    uint16_t port = 0;
    const int listener = kxwire::ListenLoopback(AF_INET, 0, &port);
    ASSERT_GE(listener, 0);
    // Acts as the server for a single client: it completes the handshake, answers the first
    // message with a challenge and records what the client sends until the link closes or 5
    // seconds have passed.
    std::thread server([&] {
        const int fd = accept(listener, nullptr, nullptr);
        if (fd < 0)
        {
            return;
        }
        kxwire::CSecureLink link(fd);
        kxwire::ReadResult result;
        const auto deadline = mflink::After(5000);
        if (!link.ServerHandshake(kxwire::LinkKeyConfig(), deadline, &result))
        {
            return;
        }
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        bool challenged = false;
        while (link.Read(&header, &payload, deadline) == kxwire::ReadResult::Ok)
        {
            {
                std::lock_guard<std::mutex> guard(lock);
                received.push_back({header.type, payload});
            }
            // Only the first message gets a challenge. Later ones are just recorded, so a proof
            // sent by the client would show up in the list.
            if (!challenged)
            {
                mfwire::OpenChallenge challenge{};
                // The method and cost are set as a challenge needs them, and random bytes take the
                // place of the device's proof. A server that does not know the password cannot
                // make that proof, so this is what the client has to find wrong.
                challenge.challenge.kdf = kxwire::KDF_SCRYPT;
                challenge.challenge.cost = kxwire::kMinLoginCost;
                kxwire::RandomBytes(challenge.challenge.proof, sizeof(challenge.challenge.proof));
                link.Send(mfwire::MSG_OPEN_CHALLENGE, header.requestId, &challenge, sizeof(challenge), deadline);
                challenged = true;
            }
        }
    });
    {
        // The player is gone at the end of this block and its connection with it, which ends the
        // read loop of the server thread before its deadline.
        Collector collector;
        Player player(&collector);
        EXPECT_EQ(-1,
                  VARDS_OpenURL(player.id, Url(0, 0, "admin", "Secret123", "127.0.0.1", 0, "127.0.0.1", port).c_str(),
                                &collector));
        EXPECT_EQ(MF_ERR_AUTH, VARDS_GetLastError(player.id));
    }
    // Wakes the thread if it is still waiting in accept because no client came; the join would
    // otherwise never return. The descriptor is closed only after the join, so its number cannot
    // pass to another socket while the thread may still use it.
    shutdown(listener, SHUT_RDWR);
    server.join();
    close(listener);
    std::lock_guard<std::mutex> guard(lock);
    // A proof sent after the false challenge would be a second message. The check is fatal because
    // the lines below read the first entry.
    ASSERT_EQ(1u, received.size()) << "the client sent more than the URL";
    EXPECT_EQ(mfwire::MSG_OPEN_REQ, received[0].first);
    vards::StreamUrl sent;
    ASSERT_TRUE(vards::ParseStreamUrl(std::string(received[0].second.begin(), received[0].second.end()), &sent));
    EXPECT_EQ("admin", sent.user);
    // The URL still parses with its password field empty, so the user name is the only part of the
    // login that the server learned.
    EXPECT_EQ("", sent.password);
}
}  // namespace
