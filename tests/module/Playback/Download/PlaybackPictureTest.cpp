#include "PlaybackPicture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DevSim.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "RemoteFindFile.h"
#include "SimDevice.h"
#include "TestSupport.h"

namespace {
using Kestrel::CErrorMgr;
using Kestrel::CPictureFile;
using Kestrel::CPlaybackFile;
using Kestrel::CPlaybackPicture;
using Kestrel::CSimplePlaybackFile;

// ---- Size estimate ---------------------------------------------------------------------------------
struct SizeCase
{
    const char* name;
    std::vector<CSimplePlaybackFile> files;
    long begin;
    long end;
    uint64_t expected;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalculateTotalSizeTest : public ::testing::TestWithParam<SizeCase>
{
};

TEST_P(CalculateTotalSizeTest, ProRatesTheEdges)
{
    const SizeCase& c = GetParam();
    std::vector<CPlaybackFile*> files;
    for (const auto& f : c.files)
    {
        files.push_back(const_cast<CSimplePlaybackFile*>(&f));
    }
    EXPECT_EQ(Kestrel::details::CalculateTotalSize(files, c.begin, c.end), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateTotalSizeTest,
    ::testing::Values(
        SizeCase{"empty_list", {}, 0, 100, 0}, SizeCase{"span_ends_after_the_file", {{"a", 1000, 0, 99}}, 50, 200, 500},
        SizeCase{"file_wholly_inside", {{"a", 1000, 10, 19}}, 0, 100, 1000},
        SizeCase{"file_reaches_the_end", {{"a", 1000, 0, 99}}, 0, 49, 500},
        SizeCase{"file_at_the_end_adds_nothing", {{"a", 1000, 100, 199}}, 0, 100, 0},
        SizeCase{"walk_ends_at_the_first_file_past_the_end",
                 {{"a", 100, 0, 9}, {"b", 100, 50, 59}, {"c", 100, 20, 29}},
                 0,
                 40,
                 100},
        SizeCase{"overlap_counted_once", {{"a", 100, 0, 99}, {"b", 100, 50, 99}}, 0, 200, 100},
        SizeCase{"rounds_half_up", {{"a", 3, 0, 3}}, 2, 10, 2},
        SizeCase{
            "two_edges_and_a_middle", {{"a", 100, 0, 99}, {"b", 100, 100, 199}, {"c", 100, 200, 299}}, 50, 249, 200},
        SizeCase{"file_that_stops_before_it_starts", {{"a", 100, 50, 10}, {"b", 100, 60, 69}}, 0, 100, 100}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// ---- Picture search against the emulator -----------------------------------------------------------
uint64_t Code(uint32_t source, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(3, source, number);
}

class PlaybackPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig d;
        d.name = "cam";
        d.deviceType = 90;
        d.serial = "PIC-0001";
        d.users = {{"admin", "Secret123", 0}};
        d.analogChannels = 2;
        d.mainStream = {160, 120, 25};
        d.subStream = {160, 120, 25};
        d.recordDays = 4;
        d.recordFileSeconds = 600;
        d.pictureIntervalSeconds = 60;
        config.devices.push_back(d);
        d.name = "slow";
        d.serial = "PIC-SLOW";
        d.analogChannels = 1;
        d.recordDays = 1;
        d.searchDelayMs = 3000;
        config.devices.push_back(d);
        d.name = "silent";
        d.serial = "PIC-SILENT";
        d.searchDelayMs = 60000;  // still searching for as long as a test may take
        config.devices.push_back(d);

        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 5000, 5000);
        // The cases' deadlines are short; on a loaded machine the fixture's login may miss them once, so
        // it tries again until a deadline of its own.
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return (m_user = Login("cam")) >= 0; }, std::chrono::seconds(60)));
        m_device = m_sim.Find("cam");
        m_now = m_device->DeviceNow();
        m_today = kxwire::LocalDayStart(m_now);
        m_yesterday = kxwire::LocalDayStart(m_today - 1);
    }

    void TearDown() override
    {
        m_picture.reset();
        NET_KX_Cleanup();
        m_sim.Stop();
    }

    int32_t Login(const std::string& device)
    {
        NET_KX_DEVICEINFO_V30 info{};
        return NET_KX_Login_V30("127.0.0.1", m_sim.Port(device), "admin", "Secret123", &info);
    }

    devsim::CDevSim m_sim;
    devsim::CSimDevice* m_device = nullptr;
    std::unique_ptr<CPlaybackPicture> m_picture = std::make_unique<CPlaybackPicture>();
    int32_t m_user = -1;
    int64_t m_now = 0;
    int64_t m_today = 0;
    int64_t m_yesterday = 0;
};

TEST_F(PlaybackPictureTest, RefusesBadParameters)
{
    std::vector<CPictureFile*> found;
    EXPECT_FALSE(m_picture->FindPicFiles(found, 0, 100, 0xFF, ""));
    EXPECT_EQ(m_picture->GetLastErrorCode(), Code(0, 0));

    m_picture->SetParams(m_user, 1);
    struct
    {
        const char* name;
        long begin;
        long end;
    } rows[] = {{"end_before_begin", long(m_today), long(m_today - 1)}, {"negative_begin", -5, long(m_today)}};
    for (const auto& row : rows)
    {
        m_picture->SetLastErrorCode(0);
        EXPECT_FALSE(m_picture->FindPicFiles(found, row.begin, row.end, 0xFF, "")) << row.name;
        EXPECT_EQ(m_picture->GetLastErrorCode(), Code(0, 0)) << row.name;
    }
    std::string path;
    EXPECT_FALSE(m_picture->GetFilePath(path, 0));
    EXPECT_EQ(m_picture->GetLastErrorCode(), Code(0, 0));
}

TEST_F(PlaybackPictureTest, SearchesInPassesOfFourThousand)
{
    m_picture->SetParams(m_user, 1);
    EXPECT_EQ(m_picture->GetCacheDir(), KestrelTest::ProgramDir() + "/PictureCache/" + std::to_string(m_user) + "_1/");
    const long begin = long(m_today - 4 * 86400);
    std::vector<CPictureFile*> found;
    ASSERT_TRUE(m_picture->FindPicFiles(found, begin, long(m_now), 0xFF, ""));
    const auto expected = m_device->Recordings().Pictures(1, begin, m_now, m_now);
    ASSERT_GT(expected.size(), CPlaybackPicture::kPassSize);
    ASSERT_EQ(found.size(), expected.size());
    std::set<std::string> names;
    for (size_t i = 0; i < found.size(); ++i)
    {
        EXPECT_EQ(found[i]->m_strFileName, expected[i].name);
        // A picture of a repeated hour's second pass carries fields that name its first pass.
        EXPECT_EQ(found[i]->m_tTime, long(kxwire::FromKxTime(kxwire::ToKxTime(expected[i].time))));
        EXPECT_EQ(found[i]->m_dwKind, 255u);
        names.insert(found[i]->m_strFileName);
    }
    EXPECT_EQ(names.size(), found.size());

    // A card number matches nothing on the emulator.
    EXPECT_TRUE(m_picture->FindPicFiles(found, begin, long(m_now), 0xFF, "CARD-1"));
    EXPECT_TRUE(found.empty());
}

TEST_F(PlaybackPictureTest, HostileNameAndOversizedStatedSizeStayInTheCache)
{
    devsim::RecPicture hostile;
    hostile.channel = 1;
    hostile.time = m_yesterday + 3600 + 30;
    hostile.type = 1;
    hostile.name = "../../etc/passwd\\x";
    hostile.statedSize = 0x7FFFFFF0u;
    m_device->Recordings().InjectPicture(hostile);

    m_picture->SetParams(m_user, 1);
    std::vector<CPictureFile*> found;
    ASSERT_TRUE(m_picture->FindPicFiles(found, long(m_yesterday + 3600), long(m_yesterday + 3660), 0xFF, ""));
    size_t index = found.size();
    for (size_t i = 0; i < found.size(); ++i)
    {
        if (found[i]->m_strFileName == hostile.name)
        {
            index = i;
        }
    }
    ASSERT_LT(index, found.size());
    EXPECT_EQ(found[index]->m_dwFileSize, hostile.statedSize);

    std::string path;
    ASSERT_TRUE(m_picture->GetFilePath(path, index)) << m_picture->GetLastErrorCode();
    const std::string dir = m_picture->GetCacheDir();
    ASSERT_EQ(path.compare(0, dir.size(), dir), 0) << path;
    EXPECT_EQ(path.find('/', dir.size()), std::string::npos) << path;
    EXPECT_EQ(path.find("..", dir.size()), std::string::npos) << path;
    const std::string bytes = KestrelTest::ReadFile(path);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_LT(bytes.size(), size_t(CPlaybackPicture::kMaxPictureBytes));
    EXPECT_EQ(uint8_t(bytes[0]), 0xFF);
    EXPECT_EQ(uint8_t(bytes[1]), 0xD8);

    // Fetched once: the second call answers from memory, even with the file gone.
    std::remove(path.c_str());
    std::string again;
    ASSERT_TRUE(m_picture->GetFilePath(again, index));
    EXPECT_EQ(again, path);
    EXPECT_FALSE(KestrelTest::FileExists(path));

    // Every other picture gets its own file.
    std::string other;
    ASSERT_TRUE(m_picture->GetFilePath(other, index == 0 ? 1 : 0));
    EXPECT_NE(other, path);
    EXPECT_TRUE(KestrelTest::FileExists(other));

    m_picture->Clear();
    EXPECT_FALSE(KestrelTest::FileExists(other));
    EXPECT_FALSE(m_picture->GetFilePath(other, 0));
}

TEST_F(PlaybackPictureTest, FullPassEndingBeforeItsStartEndsTheSearch)
{
    // The device dates the last picture of every full answer an hour before the search's start, so
    // asking again from there would bring the same answer forever; it stops answering after three.
    const long begin = long(m_today - 4 * 86400);
    std::atomic<int> searches{0};
    m_device->SetSearchRecordsHook([&](uint32_t kind, std::vector<uint8_t>* records) {
        if (kind != kxwire::FIND_PICTURES)
        {
            return;
        }
        if (++searches > 3)
        {
            records->clear();
            return;
        }
        if (records->size() == CPlaybackPicture::kPassSize * sizeof(NET_KX_FIND_PICTURE))
        {
            NET_KX_FIND_PICTURE last;
            std::memcpy(&last, records->data() + records->size() - sizeof(last), sizeof(last));
            last.struTime = Kestrel::ToNetTime(begin - 3600);
            std::memcpy(records->data() + records->size() - sizeof(last), &last, sizeof(last));
        }
    });
    m_picture->SetParams(m_user, 1);
    std::vector<CPictureFile*> found;
    EXPECT_TRUE(m_picture->FindPicFiles(found, begin, long(m_now), 0xFF, ""));
    m_device->SetSearchRecordsHook(nullptr);
    EXPECT_EQ(searches.load(), 1);
    ASSERT_EQ(found.size(), CPlaybackPicture::kPassSize);
    EXPECT_EQ(found.back()->m_tTime, begin - 3600);
}

TEST_F(PlaybackPictureTest, DeviceFailuresCarryTheSdkError)
{
    m_picture->SetParams(m_user, 9);  // no such channel
    std::vector<CPictureFile*> found;
    EXPECT_FALSE(m_picture->FindPicFiles(found, long(m_yesterday), long(m_today), 0xFF, ""));
    EXPECT_EQ(m_picture->GetLastErrorCode() >> 32, uint64_t((3u << 16) | 1u));
    EXPECT_NE(m_picture->GetLastErrorCode() & 0xFFFFFFFFu, 0u);
}

TEST_F(PlaybackPictureTest, ADeviceThatNeverFinishesEndsThePassAtItsDeadline)
{
    const int32_t silent = Login("silent");
    ASSERT_GE(silent, 0);
    m_picture->SetParams(silent, 1);
    m_picture->SetPassDeadline(300);
    std::vector<CPictureFile*> found;
    const auto began = std::chrono::steady_clock::now();
    EXPECT_FALSE(m_picture->FindPicFiles(found, long(m_yesterday), long(m_now), 0xFF, ""));
    const auto took = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(m_picture->GetLastErrorCode(), Code(1, NET_KX_NETWORK_RECV_TIMEOUT));
    EXPECT_TRUE(found.empty());
    EXPECT_GE(took, std::chrono::milliseconds(300));
    EXPECT_LT(took, std::chrono::seconds(30)) << "ended by the deadline, not by the device";
    EXPECT_TRUE(KestrelTest::WaitFor([&] { return m_sim.Find("silent")->OpenSearches() == 0; }))
        << "the search was closed";
}

TEST_F(PlaybackPictureTest, StopEndsARunningSearch)
{
    const int32_t slow = Login("slow");
    ASSERT_GE(slow, 0);
    devsim::CSimDevice* device = m_sim.Find("slow");
    m_picture->SetParams(slow, 1);
    std::thread stopper([&] {
        KestrelTest::WaitFor([&] { return device->OpenSearches() > 0; });
        m_picture->StopFind();
    });
    std::vector<CPictureFile*> found;
    EXPECT_FALSE(m_picture->FindPicFiles(found, long(m_yesterday), long(m_now), 0xFF, ""));
    stopper.join();
    EXPECT_EQ(m_picture->GetLastErrorCode(), Code(0, 22));
}
// A search up to now in the second pass of a repeated hour: the fields of its end name the first pass,
// an hour earlier, yet the pictures of the last hour are found.
TEST(PlaybackPictureRepeatedHourTest, ASearchEndingInTheSecondPassFindsTheLastHour)
{
    KestrelTest::CScopedTimeZone zone("Europe/Berlin");
    const int64_t secondPass = 1824944400 + 1800;  // 2027-10-31 02:30 CET, after the clocks went back
    devsim::SimConfig config;
    devsim::SimDeviceConfig d;
    d.name = "cam";
    d.serial = "PIC-AUTUMN";
    d.users = {{"admin", "Secret123", 0}};
    d.analogChannels = 1;
    d.mainStream = {160, 120, 25};
    d.subStream = {160, 120, 25};
    d.recordDays = 1;
    d.recordFileSeconds = 600;
    d.pictureIntervalSeconds = 60;
    d.clockOffsetSeconds = secondPass - int64_t(time(nullptr));
    config.devices.push_back(d);
    devsim::CDevSim sim;
    std::string error;
    ASSERT_TRUE(sim.Configure(config, &error)) << error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    ASSERT_EQ(NET_KX_Init(), 1);
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t user = NET_KX_Login_V30("127.0.0.1", sim.Port("cam"), "admin", "Secret123", &info);
    ASSERT_GE(user, 0);
    devsim::CSimDevice* device = sim.Find("cam");
    const int64_t now = device->DeviceNow();
    ASSERT_TRUE(kxwire::IsRepeatedPass(now)) << now;

    CPlaybackPicture picture;
    picture.SetParams(user, 1);
    std::vector<CPictureFile*> found;
    const long begin = long(now - 3 * 3600);
    ASSERT_TRUE(picture.FindPicFiles(found, begin, long(now), 0xFF, ""));
    const auto expected = device->Recordings().Pictures(1, begin, now, now);
    ASSERT_EQ(found.size(), expected.size());
    for (size_t i = 0; i < found.size(); ++i)
    {
        EXPECT_EQ(found[i]->m_strFileName, expected[i].name);
        EXPECT_LE(found[i]->m_tTime, long(now)) << found[i]->m_strFileName;
    }
    picture.Clear();
    NET_KX_Cleanup();
    sim.Stop();
}
}  // namespace
