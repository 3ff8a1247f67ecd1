// Voice talk and broadcast through the SDK against the emulator.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <mutex>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkAudio.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"
#include "TestSupport.h"

namespace {
class VoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        for (const char* name : {"cam1", "cam2"})
        {
            devsim::SimDeviceConfig d;
            d.name = name;
            d.deviceType = 31;
            d.serial = name;
            d.users = {{"admin", "Secret123", 0}};
            d.analogChannels = 1;
            config.devices.push_back(d);
        }
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 800, 2000);
        NET_KX_SetExceptionCallBack_V30(0, nullptr, &VoiceTest::OnException, this);
        // The microphone: a 500 Hz tone of amplitude 12000.
        kxsdk::SetCaptureSourceForTest([this](int16_t* out, size_t count) {
            for (size_t i = 0; i < count; ++i, ++m_phase)
            {
                out[i] = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 500.0 * m_phase / 8000.0));
            }
        });
        m_cam1 = Login("cam1");
        m_cam2 = Login("cam2");
        ASSERT_GE(m_cam1, 0);
        ASSERT_GE(m_cam2, 0);
    }
    void TearDown() override
    {
        NET_KX_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        NET_KX_Cleanup();
        kxsdk::SetCaptureSourceForTest(nullptr);
        m_sim.Stop();
    }
    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
    }
    devsim::CSimDevice::VoiceStats Stats(const char* device) { return m_sim.Find(device)->Voice(); }

    static void OnException(uint32_t type, int32_t userId, int32_t handle, void* user)
    {
        auto* self = static_cast<VoiceTest*>(user);
        std::lock_guard<std::mutex> guard(self->m_lock);
        self->m_exceptions.push_back({type, userId, handle});
    }
    static void OnData(int32_t, char* data, uint32_t size, uint8_t flag, void* user)
    {
        auto* self = static_cast<VoiceTest*>(user);
        const int16_t* samples = reinterpret_cast<const int16_t*>(data);
        int peak = 0;
        for (uint32_t i = 0; i < size / 2; ++i)
        {
            peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
        }
        std::lock_guard<std::mutex> guard(self->m_lock);
        (flag ? self->m_heard : self->m_said) += 1;
        if (flag)
        {
            self->m_heardPeak = std::max(self->m_heardPeak, peak);
        }
    }
    template <typename F>
    auto Locked(F f)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return f();
    }

    devsim::CDevSim m_sim;
    int32_t m_cam1 = -1;
    int32_t m_cam2 = -1;
    uint64_t m_phase = 0;  // capture thread only
    std::mutex m_lock;
    struct Exception
    {
        uint32_t type;
        int32_t userId;
        int32_t handle;
    };
    std::vector<Exception> m_exceptions;
    int m_heard = 0;
    int m_said = 0;
    int m_heardPeak = 0;
};

TEST_F(VoiceTest, TalkCarriesBothWaysUntilStopped)
{
    const int32_t talk = NET_KX_StartVoiceCom_V30(m_cam1, 1, 1, &VoiceTest::OnData, this);
    ASSERT_GE(talk, 0);
    EXPECT_EQ(Stats("cam1").talks, 1);
    // The device hears the microphone and answers with its own tone.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam1").framesReceived >= 5; }));
    EXPECT_NEAR(Stats("cam1").peak, 12000, 600);
    EXPECT_EQ(Stats("cam1").bytesReceived % 320, 0u);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Locked([&] { return m_heard >= 5 && m_said >= 5; }); }));
    EXPECT_NEAR(Locked([&] { return m_heardPeak; }), 8000, 400);

    EXPECT_EQ(NET_KX_StartVoiceCom_V30(m_cam1, 1, 1, nullptr, nullptr), -1) << "one talk per device";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
    EXPECT_EQ(NET_KX_StartVoiceCom_V30(m_cam2, 2, 1, nullptr, nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_CHANNEL_ERROR));

    ASSERT_EQ(NET_KX_StopVoiceCom(talk), 1);
    const int heard = Locked([&] { return m_heard; });
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam1").talks == 0; }));
    EXPECT_EQ(Locked([&] { return m_heard; }), heard) << "no callback after the stop";
    EXPECT_EQ(NET_KX_StopVoiceCom(talk), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_ORDER_ERROR));
    EXPECT_TRUE(Locked([&] { return m_exceptions.empty(); })) << "a stop is no broken talk";
}

TEST_F(VoiceTest, BrokenTalkRaisesTheVoiceException)
{
    const int32_t talk = NET_KX_StartVoiceCom_V30(m_cam1, 1, 1, nullptr, nullptr);
    ASSERT_GE(talk, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam1").framesReceived > 0; }));
    m_sim.Find("cam1")->DropVoice();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Locked([&] { return m_exceptions.size() == 1; }); }));
    const Exception e = Locked([&] { return m_exceptions[0]; });
    EXPECT_EQ(e.type, static_cast<uint32_t>(EXCEPTION_AUDIOEXCHANGE));
    EXPECT_EQ(e.userId, m_cam1);
    EXPECT_EQ(e.handle, talk);
    EXPECT_EQ(NET_KX_StopVoiceCom(talk), 1) << "the handle stays until it is stopped";
}

TEST_F(VoiceTest, LogoutEndsTheTalk)
{
    ASSERT_GE(NET_KX_StartVoiceCom_V30(m_cam1, 1, 0, nullptr, nullptr), 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam1").talks == 1; }));
    ASSERT_EQ(NET_KX_Logout_V30(m_cam1), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam1").talks == 0; }));
    EXPECT_TRUE(Locked([&] { return m_exceptions.empty(); }));
}

TEST_F(VoiceTest, BroadcastAddsAndRemovesDevices)
{
    EXPECT_EQ(NET_KX_AddDVR_V30(m_cam1, 1), -1) << "not broadcasting";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
    ASSERT_EQ(NET_KX_ClientAudioStart_V30(nullptr, nullptr), 1);
    EXPECT_EQ(NET_KX_ClientAudioStart_V30(nullptr, nullptr), 0);
    const int32_t a = NET_KX_AddDVR_V30(m_cam1, 1);
    const int32_t b = NET_KX_AddDVR_V30(m_cam2, 1);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_NE(a, b);
    ASSERT_TRUE(
        KestrelTest::WaitFor([&] { return Stats("cam1").framesReceived >= 3 && Stats("cam2").framesReceived >= 3; }));
    EXPECT_EQ(Stats("cam1").broadcasts, 1);
    EXPECT_NEAR(Stats("cam2").peak, 12000, 600);
    EXPECT_EQ(Stats("cam1").framesSent, 0u) << "a broadcast is one way";

    EXPECT_EQ(NET_KX_DelDVR_V30(a), 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam1").broadcasts == 0; }));
    EXPECT_EQ(NET_KX_DelDVR_V30(a), -1);
    EXPECT_EQ(Stats("cam2").broadcasts, 1);
    ASSERT_EQ(NET_KX_ClientAudioStop(), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return Stats("cam2").broadcasts == 0; }));
    EXPECT_EQ(NET_KX_DelDVR_V30(b), -1) << "the stop removed it";
}

TEST(VoiceCodecTest, MuLawKeepsTheWaveWithinItsStep)
{
    const int16_t samples[] = {0, 1, -1, 100, -100, 1000, -1000, 12000, -12000, 32767, -32768};
    for (int16_t s : samples)
    {
        uint8_t law;
        int16_t back;
        kxsdk::MuLawEncode(&s, 1, &law);
        kxsdk::MuLawDecode(&law, 1, &back);
        EXPECT_LE(std::abs(back - s), std::max(8, std::abs(s) / 16)) << s;
    }
}
}  // namespace
