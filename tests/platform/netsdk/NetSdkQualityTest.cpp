// The compression, audio encoding, access camera and image parameter blocks, the device's range
// checks on them, and the access-camera request as a long configuration handle, against the emulator.

#include <condition_variable>
#include <functional>
#include <thread>

#include "NetSdkFixture.h"
#include "SimDevice.h"

using namespace netsdktest;

namespace {
constexpr uint32_t kRefused = 17;
constexpr uint32_t kNotSupported = 23;

class QualityFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        auto access = Device("access", 205, "NET-ACCESS");
        access.analogChannels = 2;
        config.devices.push_back(access);
        auto plain = Device("plain", 31, "NET-PLAIN");
        plain.analogChannels = 1;
        config.devices.push_back(plain);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
    }
    void TearDown() override
    {
        if (devsim::CSimDevice* device = m_sim.Find("access"))
        {
            device->HoldAccessCamera(false);
        }
        NET_KX_Cleanup();
        m_sim.Stop();
    }
    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
    }
    template <typename T>
    bool Read(int32_t login, uint32_t command, int32_t channel, T* block)
    {
        uint32_t returned = 0;
        return NET_KX_GetDVRConfig(login, command, channel, block, sizeof(T), &returned) == 1;
    }
    template <typename T>
    bool Write(int32_t login, uint32_t command, int32_t channel, T* block)
    {
        return NET_KX_SetDVRConfig(login, command, channel, block, sizeof(T)) == 1;
    }

    devsim::CDevSim m_sim;
};

// What reaches a long configuration callback, and on which thread.
struct StatusReports
{
    std::mutex lock;
    std::vector<uint32_t> statuses;
    std::vector<int32_t> handles;
    std::thread::id thread;

    static void Callback(int32_t handle, uint32_t status, void* user)
    {
        auto* self = static_cast<StatusReports*>(user);
        std::lock_guard<std::mutex> guard(self->lock);
        self->statuses.push_back(status);
        self->handles.push_back(handle);
        self->thread = std::this_thread::get_id();
    }
    std::vector<uint32_t> Statuses()
    {
        std::lock_guard<std::mutex> guard(lock);
        return statuses;
    }
};

tagNET_KX_ACCESS_CAMERA_INFO Info(uint8_t interfaceType)
{
    tagNET_KX_ACCESS_CAMERA_INFO info{};
    info.dwSize = sizeof(info);
    std::memcpy(info.sCameraInfo, "Attached", 8);
    info.byInterfaceType = interfaceType;
    return info;
}
}  // namespace

TEST_F(QualityFixture, BlocksReadAsTheDeviceStartsThem)
{
    const int32_t login = Login("access");
    ASSERT_GE(login, 0);
    tagNET_KX_COMPRESSION_AUDIO audio{};
    ASSERT_TRUE(Read(login, NET_KX_GET_AUDIO_COMPRESSCFG, 1, &audio));
    EXPECT_EQ(audio.byAudioEncType, 1);
    tagNET_KX_ACCESS_CAMERA_INFO info{};
    ASSERT_TRUE(Read(login, NET_KX_GET_ACCESS_CAMERA_INFO, 2, &info));
    EXPECT_EQ(info.dwSize, sizeof(info));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(info.sCameraInfo), 15), "Analog camera 2");
    EXPECT_EQ(info.byInterfaceType, 2);
    tagNET_KX_CAMERAPARAMCFG ccd{};
    ASSERT_TRUE(Read(login, NET_KX_GET_CCDPARAMCFG, 1, &ccd));
    EXPECT_EQ(ccd.dwSize, sizeof(ccd));
    EXPECT_FALSE(Read(login, NET_KX_GET_CCDPARAMCFG, 9, &ccd)) << "no such channel";
    uint8_t wrongSize[8] = {};
    uint32_t returned = 0;
    EXPECT_EQ(NET_KX_GetDVRConfig(login, NET_KX_GET_ACCESS_CAMERA_INFO, 1, wrongSize, sizeof(wrongSize), &returned), 0);
}

TEST_F(QualityFixture, CompressionAndAudioWritesOutsideTheRangesAreRefused)
{
    const int32_t login = Login("access");
    ASSERT_GE(login, 0);
    NET_KX_COMPRESSIONCFG_V30 base{};
    ASSERT_TRUE(Read(login, NET_KX_GET_COMPRESSCFG_V30, 1, &base));
    ASSERT_TRUE(Write(login, NET_KX_SET_COMPRESSCFG_V30, 1, &base)) << "as read";

    using Change = std::function<void(NET_KX_COMPRESSIONCFG_V30&)>;
    struct Row
    {
        const char* name;
        Change change;
        bool accepted;
    };
    const uint32_t self = 0x80000000u;
    const Row rows[] = {
        {"self_defined_32", [&](auto& c) { c.struNormHighRecordPara.dwVideoBitrate = self | (32u << 10); }, true},
        {"self_defined_16384", [&](auto& c) { c.struNetPara.dwVideoBitrate = self | (16384u << 10); }, true},
        {"self_defined_31", [&](auto& c) { c.struNormHighRecordPara.dwVideoBitrate = self | (31u << 10); }, false},
        {"self_defined_16385", [&](auto& c) { c.struEventRecordPara.dwVideoBitrate = self | (16385u << 10); }, false},
        {"bitrate_code_27", [](auto& c) { c.struNetPara.dwVideoBitrate = 27; }, true},
        {"bitrate_code_28", [](auto& c) { c.struNetPara.dwVideoBitrate = 28; }, false},
        {"bitrate_code_0", [](auto& c) { c.struNetPara.dwVideoBitrate = 0; }, false},
        {"frame_rate_16", [](auto& c) { c.struNormHighRecordPara.dwVideoFrameRate = 16; }, true},
        {"frame_rate_17", [](auto& c) { c.struNormHighRecordPara.dwVideoFrameRate = 17; }, false},
        {"iframe_1", [](auto& c) { c.struNetPara.wIntervalFrameI = 1; }, true},
        {"iframe_400", [](auto& c) { c.struNetPara.wIntervalFrameI = 400; }, true},
        {"iframe_0", [](auto& c) { c.struNetPara.wIntervalFrameI = 0; }, false},
        {"iframe_401", [](auto& c) { c.struEventRecordPara.wIntervalFrameI = 401; }, false},
        {"encoding_mjpeg", [](auto& c) { c.struNetPara.byVideoEncType = 7; }, true},
        {"encoding_none", [](auto& c) { c.struNetPara.byVideoEncType = 255; }, true},
        {"encoding_5", [](auto& c) { c.struNetPara.byVideoEncType = 5; }, false},
        {"quality_5", [](auto& c) { c.struEventRecordPara.byPicQuality = 5; }, true},
        {"quality_6", [](auto& c) { c.struEventRecordPara.byPicQuality = 6; }, false},
        {"event_switch", [](auto& c) { c.struEventRecordPara.byStreamType = 0x81; }, true},
        {"main_stream_type_2", [](auto& c) { c.struNormHighRecordPara.byStreamType = 2; }, false},
        {"main_bit_7", [](auto& c) { c.struNormHighRecordPara.byStreamType = 0x80; }, false},
        {"bitrate_type_2", [](auto& c) { c.struNetPara.byBitrateType = 2; }, false},
        {"frame_type_3", [](auto& c) { c.struNetPara.byIntervalBPFrame = 3; }, false},
        {"unused_record_free", [](auto& c) { c.struRes.byPicQuality = 99; }, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        NET_KX_COMPRESSIONCFG_V30 block = base;
        row.change(block);
        EXPECT_EQ(Write(login, NET_KX_SET_COMPRESSCFG_V30, 1, &block), row.accepted);
        if (!row.accepted)
        {
            EXPECT_EQ(NET_KX_GetLastError(), kRefused);
        }
        NET_KX_COMPRESSIONCFG_V30 held{};
        ASSERT_TRUE(Read(login, NET_KX_GET_COMPRESSCFG_V30, 1, &held));
        EXPECT_EQ(std::memcmp(&held, row.accepted ? &block : &base, sizeof(held)), 0);
        ASSERT_TRUE(Write(login, NET_KX_SET_COMPRESSCFG_V30, 1, &base));
    }

    for (const uint8_t code : {0, 1, 2, 6, 3, 7, 255})
    {
        SCOPED_TRACE(int(code));
        tagNET_KX_COMPRESSION_AUDIO audio{};
        audio.byAudioEncType = code;
        EXPECT_EQ(Write(login, NET_KX_SET_AUDIO_COMPRESSCFG, 1, &audio), code <= 2 || code == 6);
    }
}

TEST_F(QualityFixture, AccessCameraReportsProgressThenTheVerdictOnItsOwnThread)
{
    const int32_t login = Login("access");
    ASSERT_GE(login, 0);
    struct Row
    {
        const char* name;
        uint8_t interfaceType;
        uint32_t verdict;
    };
    const Row rows[] = {{"accepted", 4, NET_KX_LONGCFG_SUCCEEDED},
                        {"interface_out_of_range", 9, NET_KX_LONGCFG_FAILED}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        tagNET_KX_ACCESS_CAMERA_INFO before{};
        ASSERT_TRUE(Read(login, NET_KX_GET_ACCESS_CAMERA_INFO, 1, &before));
        StatusReports reports;
        tagNET_KX_ACCESS_CAMERA_INFO info = Info(row.interfaceType);
        const int32_t handle = NET_KX_SetAccessCameraInfo(login, 1, &info, &StatusReports::Callback, &reports);
        ASSERT_GE(handle, 0);
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return reports.Statuses().size() == 2; }));
        EXPECT_EQ(reports.Statuses(), (std::vector<uint32_t>{NET_KX_LONGCFG_PROCESSING, row.verdict}));
        EXPECT_EQ(reports.handles, (std::vector<int32_t>{handle, handle}));
        EXPECT_NE(reports.thread, std::this_thread::get_id());
        EXPECT_EQ(NET_KX_CloseLongCfgHandle(handle), 1);
        EXPECT_EQ(NET_KX_CloseLongCfgHandle(handle), 0) << "closed once";
        tagNET_KX_ACCESS_CAMERA_INFO after{};
        ASSERT_TRUE(Read(login, NET_KX_GET_ACCESS_CAMERA_INFO, 1, &after));
        const bool stored = row.verdict == NET_KX_LONGCFG_SUCCEEDED;
        EXPECT_EQ(std::memcmp(&after, stored ? &info : &before, sizeof(after)), 0);
        EXPECT_EQ(reports.Statuses().size(), 2u) << "nothing after the close";
    }
}

TEST_F(QualityFixture, AccessCameraOnlyOnTheDeviceTypeThatTakesIt)
{
    struct Row
    {
        const char* name;
        const char* device;
        std::function<void(devsim::CSimDevice*)> prepare;
        int32_t channel;
        uint32_t error;
    };
    const Row rows[] = {
        {"other_type", "plain", [](devsim::CSimDevice*) {}, 1, kNotSupported},
        {"refused", "access",
         [](devsim::CSimDevice* d) { d->SetRefuseConfig(NET_KX_SET_ACCESS_CAMERA_INFO, kRefused); }, 1, kRefused},
        {"no_channel", "access", [](devsim::CSimDevice* d) { d->SetRefuseConfig(NET_KX_SET_ACCESS_CAMERA_INFO, 0); }, 7,
         4},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const int32_t login = Login(row.device);
        ASSERT_GE(login, 0);
        row.prepare(m_sim.Find(row.device));
        StatusReports reports;
        tagNET_KX_ACCESS_CAMERA_INFO info = Info(1);
        EXPECT_EQ(NET_KX_SetAccessCameraInfo(login, row.channel, &info, &StatusReports::Callback, &reports), -1);
        EXPECT_EQ(NET_KX_GetLastError(), row.error);
        EXPECT_TRUE(reports.Statuses().empty());
    }
    StatusReports reports;
    tagNET_KX_ACCESS_CAMERA_INFO info = Info(1);
    EXPECT_EQ(NET_KX_SetAccessCameraInfo(-1, 1, &info, &StatusReports::Callback, &reports), -1);
    EXPECT_EQ(NET_KX_SetAccessCameraInfo(Login("access"), 1, nullptr, &StatusReports::Callback, &reports), -1);
}

TEST_F(QualityFixture, NoStatusAfterTheCloseReturns)
{
    const int32_t login = Login("access");
    ASSERT_GE(login, 0);
    devsim::CSimDevice* device = m_sim.Find("access");
    device->HoldAccessCamera(true);
    StatusReports reports;
    tagNET_KX_ACCESS_CAMERA_INFO info = Info(3);
    const int32_t handle = NET_KX_SetAccessCameraInfo(login, 2, &info, &StatusReports::Callback, &reports);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return reports.Statuses().size() == 1; }));
    EXPECT_EQ(NET_KX_CloseLongCfgHandle(handle), 1);
    device->HoldAccessCamera(false);
    // The device stores the block and tries its verdict, then its connection ends.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return device->RemoteConfigs() == 0; }));
    EXPECT_EQ(reports.Statuses(), (std::vector<uint32_t>{NET_KX_LONGCFG_PROCESSING}));
}

TEST_F(QualityFixture, ALoginDroppedAsTheRequestArrivesFailsIt)
{
    const int32_t login = Login("access");
    ASSERT_GE(login, 0);
    m_sim.Find("access")->SetConfigWriteHook(
        [](uint32_t command, int) { return command == NET_KX_SET_ACCESS_CAMERA_INFO; });
    StatusReports reports;
    tagNET_KX_ACCESS_CAMERA_INFO info = Info(3);
    EXPECT_EQ(NET_KX_SetAccessCameraInfo(login, 1, &info, &StatusReports::Callback, &reports), -1);
    EXPECT_TRUE(reports.Statuses().empty());
}
