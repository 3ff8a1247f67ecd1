// A peer on the path to the device: it lets the login through to the emulator and then answers the
// live, playback, voice and remote-configuration connections itself, as a device that accepts. It does
// not know the login's session, so its answers carry no valid device proof: the client must close the
// connection with a network error and take nothing from it.

#include <atomic>
#include <functional>
#include <mutex>

#include "ForwardingPeer.h"
#include "KXSdkAudio.h"
#include "KXSecureLink.h"
#include "NetSdkFixture.h"
#include "NetSdkRecordFixture.h"
#include "SimDevice.h"

using namespace netsdktest;
using kxwire::Clock;

namespace {
enum class Kind
{
    Live,
    Playback,
    Voice,
    RemoteConfig,
};

// What reached the caller through any callback.
struct Delivered
{
    std::atomic<int> calls{0};
    static void Data(int32_t, uint32_t, uint8_t*, uint32_t, void* user) { static_cast<Delivered*>(user)->calls++; }
    static void Voice(int32_t, char*, uint32_t, uint8_t, void* user) { static_cast<Delivered*>(user)->calls++; }
    static void Config(uint32_t, void*, uint32_t, void* user) { static_cast<Delivered*>(user)->calls++; }
};

// Answers one further connection as a device that accepts it, then sends stream data for a while.
void Impostor(int fd, Kind kind, std::atomic<int>* answered)
{
    kxwire::CSecureLink link(fd);
    kxwire::ReadResult result;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    kxwire::FrameHeader header{};
    std::vector<uint8_t> request;
    if (!link.ServerHandshake(kxwire::LinkKeyConfig(), deadline, &result) ||
        link.Read(&header, &request, deadline) != kxwire::ReadResult::Ok)
    {
        return;
    }
    std::vector<uint8_t> answer;
    uint16_t type = 0;
    auto put = [&](const auto& record) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
        answer.assign(bytes, bytes + sizeof(record));
    };
    switch (kind)
    {
        case Kind::Live:
            type = kxwire::MSG_ATTACH_RSP;
            put(kxwire::StatusRsp{0});
            break;
        case Kind::Playback:
        {
            type = kxwire::MSG_PLAYBACK_RSP;
            kxwire::PlaybackRsp rsp{};
            rsp.playbackId = 1;
            rsp.channel = 1;
            rsp.totalBytes = 1 << 20;
            put(rsp);
            break;
        }
        case Kind::Voice:
            type = kxwire::MSG_VOICE_RSP;
            put(kxwire::VoiceRsp{0, 8000, kxwire::kVoiceFrameBytes, 0});
            break;
        case Kind::RemoteConfig:
            type = kxwire::MSG_RCFG_RSP;
            put(kxwire::StatusRsp{0});
            break;
    }
    // The proof it cannot make: random bytes in its place.
    answer.resize(answer.size() + kxwire::kAnswerProofSize);
    kxwire::RandomBytes(answer.data() + answer.size() - kxwire::kAnswerProofSize, kxwire::kAnswerProofSize);
    answered->fetch_add(1);
    if (!link.Send(type, header.requestId, answer.data(), answer.size(), deadline))
    {
        return;
    }
    uint8_t block[kxwire::kVoiceFrameBytes] = {};
    for (int i = 0; i < 50 && !link.IsShutdown(); ++i)
    {
        switch (kind)
        {
            case Kind::Live:
            case Kind::Playback:
                link.Send(i == 0 ? kxwire::MSG_STREAM_HEADER : kxwire::MSG_STREAM_DATA, 0, block,
                          i == 0 ? 40 : sizeof(block), deadline);
                break;
            case Kind::Voice:
                link.Send(kxwire::MSG_VOICE_DATA, 0, block, sizeof(block), deadline);
                break;
            case Kind::RemoteConfig:
            {
                uint8_t report[sizeof(kxwire::RemoteConfigHead) + 4] = {};
                kxwire::RemoteConfigHead head{NET_KX_REMOTECONFIG_STATUS, 4};
                memcpy(report, &head, sizeof(head));
                link.Send(kxwire::MSG_RCFG_DATA, 0, report, sizeof(report), deadline);
                break;
            }
        }
        if (link.Read(&header, &request, Clock::now() + std::chrono::milliseconds(20)) == kxwire::ReadResult::Closed)
        {
            break;
        }
    }
}
}  // namespace

class OnPathTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        auto cam = Device("cam", 31, "IPC-PATH");
        cam.analogChannels = 1;
        cam.fisheye = true;
        cam.mainStream = {160, 120, 25};
        cam.recordDays = 2;
        cam.recordFileSeconds = 60;
        config.devices.push_back(cam);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 3000, 2000);
        kxsdk::SetCaptureSourceForTest([](int16_t* out, size_t count) { std::fill(out, out + count, 0); });
    }
    void TearDown() override
    {
        NET_KX_Cleanup();
        kxsdk::SetCaptureSourceForTest(nullptr);
        m_sim.Stop();
    }

    // Opens a connection of the kind on the login; its handle, -1 when refused.
    int32_t Open(Kind kind, int32_t user, Delivered* delivered)
    {
        switch (kind)
        {
            case Kind::Live:
            {
                NET_KX_CLIENTINFO info{};
                info.lChannel = 1;
                return NET_KX_RealPlay_V30(user, &info, &Delivered::Data, delivered, 1);
            }
            case Kind::Playback:
            {
                devsim::CSimDevice* cam = m_sim.Find("cam");
                const int64_t now = cam->DeviceNow();
                const int64_t yesterday = kxwire::LocalDayStart(kxwire::LocalDayStart(now) - 1);
                auto files = cam->Recordings().Files("", 1, yesterday, yesterday + 86400, now);
                if (files.empty())
                {
                    ADD_FAILURE() << "no recording yesterday";
                    return -1;
                }
                NET_KX_TIME start = netsdktest::ToSdkTime(files[0].begin);
                NET_KX_TIME stop = netsdktest::ToSdkTime(files[0].end);
                const int32_t handle = NET_KX_PlayBackByTime(user, 1, &start, &stop, nullptr);
                if (handle >= 0)
                {
                    NET_KX_SetPlayDataCallBack(handle, &Delivered::Data, delivered);
                    NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, 0, nullptr);
                }
                return handle;
            }
            case Kind::Voice:
                return NET_KX_StartVoiceCom_V30(user, 1, 0, &Delivered::Voice, delivered);
            case Kind::RemoteConfig:
                return NET_KX_StartRemoteConfig(user, NET_KX_FISHEYE_PTZ_STATUS_CFG, nullptr, 0, &Delivered::Config,
                                                delivered);
        }
        return -1;
    }
    void Close(Kind kind, int32_t handle)
    {
        switch (kind)
        {
            case Kind::Live:
                NET_KX_StopRealPlay(handle);
                break;
            case Kind::Playback:
                NET_KX_StopPlayBack(handle);
                break;
            case Kind::Voice:
                NET_KX_StopVoiceCom(handle);
                break;
            case Kind::RemoteConfig:
                NET_KX_StopRemoteConfig(handle);
                break;
        }
    }

    devsim::CDevSim m_sim;
};

TEST_F(OnPathTest, PeerAnsweringAFurtherConnectionItselfIsRefused)
{
    struct Case
    {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {
        {"live", Kind::Live},
        {"playback", Kind::Playback},
        {"voice", Kind::Voice},
        {"remote_configuration", Kind::RemoteConfig},
    };
    for (const Case& c : cases)
    {
        std::atomic<int> answered{0};
        const Kind kind = c.kind;
        KestrelTest::CForwardingPeer peer(m_sim.Port("cam"),
                                          [&answered, kind](int index) -> KestrelTest::CForwardingPeer::Handler {
                                              if (index == 0)
                                              {
                                                  return {};  // the login goes through to the device
                                              }
                                              return [&answered, kind](int fd) { Impostor(fd, kind, &answered); };
                                          });
        NET_KX_DEVICEINFO_V30 info{};
        const int32_t user = NET_KX_Login_V30("127.0.0.1", peer.Port(), "admin", "Secret123", &info);
        ASSERT_GE(user, 0) << c.name << " " << NET_KX_GetLastError();
        Delivered delivered;
        EXPECT_EQ(Open(c.kind, user, &delivered), -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT)) << c.name;
        EXPECT_EQ(answered.load(), 1) << c.name << ": the peer did answer";
        EXPECT_EQ(delivered.calls.load(), 0) << c.name;
        EXPECT_EQ(kxsdk::StreamsForTest(user), 0u) << c.name;
        NET_KX_Logout_V30(user);
    }
}

TEST_F(OnPathTest, PeerThatForwardsEverythingChangesNothing)
{
    // The control of the case above: through the same peer, the device's own answers are taken.
    const Kind kinds[] = {Kind::Live, Kind::Playback, Kind::Voice, Kind::RemoteConfig};
    KestrelTest::CForwardingPeer peer(m_sim.Port("cam"));
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t user = NET_KX_Login_V30("127.0.0.1", peer.Port(), "admin", "Secret123", &info);
    ASSERT_GE(user, 0) << NET_KX_GetLastError();
    for (Kind kind : kinds)
    {
        Delivered delivered;
        const int32_t handle = Open(kind, user, &delivered);
        EXPECT_GE(handle, 0) << static_cast<int>(kind) << " " << NET_KX_GetLastError();
        if (kind != Kind::Voice)  // a talk answers only what it hears
        {
            EXPECT_TRUE(KestrelTest::WaitFor([&] { return delivered.calls.load() > 0; })) << static_cast<int>(kind);
        }
        if (handle >= 0)
        {
            Close(kind, handle);
        }
    }
    NET_KX_Logout_V30(user);
}
