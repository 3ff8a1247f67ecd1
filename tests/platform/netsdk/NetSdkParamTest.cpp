#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "NetSdkFixture.h"

using namespace netsdktest;

class ParamTest : public SdkFixture
{
protected:
    void SetUp() override
    {
        SdkFixture::SetUp();
        m_dvr = Login("dvr");
        m_nvr = Login("nvr");
        ASSERT_GE(m_dvr, 0);
        ASSERT_GE(m_nvr, 0);
    }

    template <typename T>
    T Read(int32_t id, uint32_t command, int32_t channel)
    {
        T record;
        memset(&record, 0, sizeof(record));
        uint32_t returned = 0;
        EXPECT_EQ(NET_KX_GetDVRConfig(id, command, channel, &record, sizeof(record), &returned), 1)
            << command << " error " << NET_KX_GetLastError();
        EXPECT_EQ(returned, sizeof(T));
        return record;
    }

    template <typename T>
    static uint32_t U32(const T& record, size_t offset)
    {
        uint32_t v;
        memcpy(&v, reinterpret_cast<const uint8_t*>(&record) + offset, 4);
        return v;
    }

    int32_t m_dvr = -1;
    int32_t m_nvr = -1;
};

TEST_F(ParamTest, ReadsGiveTheDeviceValuesAtTheirOffsets)
{
    auto device = Read<NET_KX_DEVICECFG>(m_nvr, 100, 0);
    EXPECT_EQ(U32(device, 0), 132u);
    EXPECT_NE(U32(device, 92) & 0xFFFF, 0u) << "minor version";

    auto ip = Read<NET_KX_IPPARACFG_V40>(m_nvr, 1062, 0);
    EXPECT_EQ(U32(ip, 12), 8u);
    EXPECT_EQ(U32(ip, 16), 33u);
    EXPECT_EQ(ip.struStreamMode[0].byEnable, 1);
    EXPECT_EQ(ip.struIPDevInfo[7].byEnable, 1);
    EXPECT_EQ(ip.struIPDevInfo[8].byEnable, 0);
    for (uint8_t b : ip.struIPDevInfo[0].sPassword)
    {
        EXPECT_EQ(b, 0) << "no password in the defaults";
    }

    auto dvrIp = Read<NET_KX_IPPARACFG_V40>(m_dvr, 1062, 0);
    EXPECT_EQ(dvrIp.byAnalogChanEnable[3], 1);
    EXPECT_EQ(dvrIp.byAnalogChanEnable[4], 0);

    auto pic = Read<NET_KX_PICCFG_V30>(m_dvr, 1002, 2);
    EXPECT_EQ(U32(pic, 0), 7752u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pic.sChanName)), "dvr Ch 02");
    EXPECT_EQ(U32(pic, 104), 1u);

    auto alarm = Read<NET_KX_ALARMINCFG_V30>(m_dvr, 1024, 1);
    EXPECT_EQ(alarm.byRelRecordChan[1], 1) << "input 2 records on channel 2";

    auto compression = Read<NET_KX_COMPRESSIONCFG_V30>(m_dvr, 1040, 1);
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&compression);
    EXPECT_EQ(raw[4 + 1], 1) << "main stream resolution code (320x240 has none: CIF)";
    EXPECT_EQ(raw[88 + 16], 1) << "sub stream encoding";

    auto zero = Read<NET_KX_ZEROCHANCFG>(m_dvr, 1102, 1);
    EXPECT_EQ(zero.byEnable, 1);
    auto zoom = Read<NET_KX_ZERO_ZOOMCFG>(m_dvr, 1107, 1);
    EXPECT_EQ(U32(zoom, 0), 76u);
    EXPECT_EQ(zoom.byPreviewNumber, 4);

    auto disks = Read<NET_KX_NET_DISKCFG>(m_dvr, 1038, 0);
    EXPECT_EQ(disks.struNetDiskParam[0].sDirectory[0], 0);
    auto ipAlarms = Read<NET_KX_IPALARMININFO>(m_nvr, 1050, 0);
    EXPECT_EQ(ipAlarms.struIPAlarmInInfo[0].byIPID, 0);
}

TEST_F(ParamTest, SetThenGetRoundTrips)
{
    auto compression = Read<NET_KX_COMPRESSIONCFG_V30>(m_dvr, 1040, 1);
    compression.struNetPara.byPicQuality = 4;
    compression.struNetPara.dwVideoBitrate = 12;
    ASSERT_EQ(NET_KX_SetDVRConfig(m_dvr, 1041, 1, &compression, sizeof(compression)), 1);
    auto back = Read<NET_KX_COMPRESSIONCFG_V30>(m_dvr, 1040, 1);
    EXPECT_EQ(memcmp(&back, &compression, sizeof(back)), 0);
    auto other = Read<NET_KX_COMPRESSIONCFG_V30>(m_dvr, 1040, 2);
    EXPECT_NE(other.struNetPara.byPicQuality, 4) << "channels keep their own blocks";

    auto zoom = Read<NET_KX_ZERO_ZOOMCFG>(m_dvr, 1107, 1);
    zoom.fX = 0.25f;
    zoom.byState = 1;
    ASSERT_EQ(NET_KX_SetDVRConfig(m_dvr, 1106, 1, &zoom, sizeof(zoom)), 1);
    EXPECT_FLOAT_EQ(Read<NET_KX_ZERO_ZOOMCFG>(m_dvr, 1107, 1).fX, 0.25f);

    uint8_t generic[20] = {1, 2, 3};
    ASSERT_EQ(NET_KX_SetDVRConfig(m_dvr, 9246, 1, generic, sizeof(generic)), 1);
    uint8_t read[20] = {};
    ASSERT_EQ(NET_KX_GetDVRConfig(m_dvr, 9246, 1, read, sizeof(read), nullptr), 1);
    EXPECT_EQ(memcmp(generic, read, sizeof(read)), 0);
    EXPECT_EQ(NET_KX_GetDVRConfig(m_dvr, 9246, 1, read, 19, nullptr), 0) << "kept with another size";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}

TEST_F(ParamTest, DeviceClockIsSetAndRead)
{
    NET_KX_TIME t{2031, 7, 4, 12, 30, 15};
    ASSERT_EQ(NET_KX_SetDVRConfig(m_nvr, 119, 0, &t, sizeof(t)), 1);
    auto back = Read<NET_KX_TIME>(m_nvr, 118, 0);
    EXPECT_EQ(back.dwYear, 2031u);
    EXPECT_EQ(back.dwMonth, 7u);
    EXPECT_EQ(back.dwDay, 4u);
    NET_KX_TIME zero{};
    EXPECT_EQ(NET_KX_SetDVRConfig(m_nvr, 119, 0, &zero, sizeof(zero)), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}

TEST_F(ParamTest, BadRequestsGiveTheirErrors)
{
    struct Case
    {
        const char* name;
        int32_t login;
        uint32_t command;
        int32_t channel;
        uint32_t size;
        uint32_t error;
    };
    std::vector<uint8_t> buffer(60000);
    const Case cases[] = {
        {"buffer_too_small", m_dvr, 1040, 1, 115, NET_KX_PARAMETER_ERROR},
        {"buffer_too_large", m_dvr, 1062, 0, 50793, NET_KX_PARAMETER_ERROR},
        {"no_such_channel", m_dvr, 1040, 9, 116, NET_KX_CHANNEL_ERROR},
        {"no_such_alarm_input", m_dvr, 1024, 4, 1020, NET_KX_CHANNEL_ERROR},
        {"no_such_zero_channel", m_dvr, 1102, 2, 48, NET_KX_CHANNEL_ERROR},
        {"ip_channel_on_dvr", m_dvr, 1002, 33, 7752, NET_KX_CHANNEL_ERROR},
        {"login_not_valid", 9999, 100, 0, 132, NET_KX_USERNOTEXIST},
        {"decoder_too_small", m_dvr, 1042, 1, 783, NET_KX_PARAMETER_ERROR},
        {"device_v40_too_large", m_dvr, 1100, 0, 245, NET_KX_PARAMETER_ERROR},
        {"audio_input_of_no_channel", m_dvr, 3201, 9, 8, NET_KX_CHANNEL_ERROR},
        {"alarm_output_not_there", m_dvr, 1026, 0, 280, NET_KX_CHANNEL_ERROR},
        {"protocols_too_small", m_dvr, NET_KX_WIRE_PTZPROTOCOL, -1, 4015, NET_KX_PARAMETER_ERROR},
        {"protocols_of_no_channel", m_dvr, NET_KX_WIRE_PTZPROTOCOL, 9, 4016, NET_KX_CHANNEL_ERROR},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(NET_KX_GetDVRConfig(c.login, c.command, c.channel, buffer.data(), c.size, nullptr), 0) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(NET_KX_SetDVRConfig(m_dvr, 1041, 1, buffer.data(), 100), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}

TEST_F(ParamTest, WorkStateAbilityAndSnapshot)
{
    auto state = std::make_unique<NET_KX_WORKSTATE_V30>();
    ASSERT_EQ(NET_KX_GetDVRWorkState_V30(m_dvr, state.get()), 1);
    EXPECT_EQ(state->struHardDiskStatic[1].dwVolume, 1907729u);
    EXPECT_EQ(state->struHardDiskStatic[2].dwVolume, 0u);
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(state.get());
    EXPECT_EQ(raw[400 + 3 * 892], 1) << "channel 4 records";
    EXPECT_EQ(raw[400 + 4 * 892], 0) << "no fifth channel";

    auto ability = std::make_unique<NET_KX_COMPRESSIONCFG_ABILITY>();
    int32_t channel = 1;
    ASSERT_EQ(NET_KX_GetDeviceAbility(m_dvr, 0x402, reinterpret_cast<char*>(&channel), 4,
                                      reinterpret_cast<char*>(ability.get()), sizeof(*ability)),
              1);
    EXPECT_EQ(ability->struAbilityNode[0].dwAbilityType, 1u);
    EXPECT_GT(ability->struAbilityNode[0].dwNodeNum, 0u);
    EXPECT_EQ(NET_KX_GetDeviceAbility(m_dvr, 0x777, nullptr, 0, reinterpret_cast<char*>(ability.get()), 100), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NOSUPPORT));
    // An ability document comes with its terminating zero, and only into room enough for both.
    std::vector<char> document(64 * 1024, 'x');
    std::string request = "<JpegCaptureAbility><channelNO>2</channelNO></JpegCaptureAbility>";
    ASSERT_EQ(NET_KX_GetDeviceAbility(m_dvr, NET_KX_JPEG_CAPTURE_ABILITY, request.data(),
                                      static_cast<uint32_t>(request.size()), document.data(),
                                      static_cast<uint32_t>(document.size())),
              1);
    const std::string text(document.data());
    EXPECT_EQ(text.rfind("</JpegCaptureAbility>"), text.size() - 21);
    EXPECT_NE(text.find("<channelNO>2</channelNO>"), std::string::npos);
    EXPECT_EQ(NET_KX_GetDeviceAbility(m_dvr, NET_KX_JPEG_CAPTURE_ABILITY, request.data(),
                                      static_cast<uint32_t>(request.size()), document.data(),
                                      static_cast<uint32_t>(text.size())),
              0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));

    std::string path = KestrelTest::ProgramDir() + "/snap.jpg";
    NET_KX_JPEGPARA jpeg{static_cast<uint16_t>(ability->struAbilityNode[0].struDescNode[0].iValue), 0};
    ASSERT_EQ(NET_KX_CaptureJPEGPicture(m_dvr, 1, &jpeg, path.c_str()), 1) << NET_KX_GetLastError();
    std::string picture = KestrelTest::ReadFile(path);
    ASSERT_GT(picture.size(), 100u);
    EXPECT_EQ(static_cast<uint8_t>(picture[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(picture[1]), 0xD8);
    EXPECT_EQ(NET_KX_CaptureJPEGPicture(m_dvr, 7, &jpeg, path.c_str()), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_CHANNEL_ERROR));
}

// A capture over the file of an earlier one replaces it whole: a reader never finds it cut short.
TEST_F(ParamTest, ACaptureReplacesItsFileWhole)
{
    const std::string path = KestrelTest::ProgramDir() + "/again.jpg";
    NET_KX_JPEGPARA jpeg{0, 0};
    ASSERT_EQ(NET_KX_CaptureJPEGPicture(m_dvr, 1, &jpeg, path.c_str()), 1) << NET_KX_GetLastError();
    std::atomic<bool> done{false};
    std::atomic<int> reads{0};
    std::atomic<int> cut{0};
    std::thread reader([&] {
        while (!done.load())
        {
            const std::string picture = KestrelTest::ReadFile(path);
            const size_t n = picture.size();
            const bool whole = n > 4 && uint8_t(picture[0]) == 0xFF && uint8_t(picture[1]) == 0xD8 &&
                               uint8_t(picture[n - 2]) == 0xFF && uint8_t(picture[n - 1]) == 0xD9;
            cut += whole ? 0 : 1;
            ++reads;
        }
    });
    for (int i = 0; i < 40; ++i)
    {
        EXPECT_EQ(NET_KX_CaptureJPEGPicture(m_dvr, 1, &jpeg, path.c_str()), 1) << NET_KX_GetLastError();
    }
    done = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(cut.load(), 0) << "of " << reads.load() << " reads";
    // Nothing is left beside the file.
    int beside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KestrelTest::ProgramDir()))
    {
        beside += entry.path().filename().string().rfind("again.jpg.part", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(beside, 0);
}

TEST_F(ParamTest, GenericQueriesAndControls)
{
    uint8_t request[20] = {};
    uint32_t status[2] = {9, 9};
    uint8_t entries[96];
    EXPECT_EQ(NET_KX_GetDeviceConfig(m_dvr, 9224, 2, request, sizeof(request), status, entries, sizeof(entries)), 1);
    EXPECT_EQ(status[0], 0u);
    uint8_t control[56] = {};
    EXPECT_EQ(NET_KX_RemoteControl(m_dvr, 9214, control, sizeof(control)), 1);
    uint8_t mode[68];
    int32_t channel = 1;
    EXPECT_EQ(NET_KX_GetDeviceStatus(m_dvr, 9248, 1, &channel, 4, status, mode, sizeof(mode)), 1);
}

TEST_F(ParamTest, SilentDeviceTimesOutAndRecovers)
{
    kxsdk::SetTimingForTest(100, 5000, 300);
    int32_t id = Login("dvr");
    ASSERT_GE(id, 0);
    m_sim.SetSilent("dvr", true);
    NET_KX_DEVICECFG cfg{};
    EXPECT_EQ(NET_KX_GetDVRConfig(id, 100, 0, &cfg, sizeof(cfg), nullptr), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_RECV_TIMEOUT));
    m_sim.SetSilent("dvr", false);
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return NET_KX_GetDVRConfig(id, 100, 0, &cfg, sizeof(cfg), nullptr) == 1; }));
}
