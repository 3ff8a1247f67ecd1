#include "StreamDownloader.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DevSim.h"
#include "FileDataProcess.h"
#include "FileMgr.h"
#include "KXLocalTime.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "LocalStoreTesting.h"
#include "LogService.h"
#include "MediaHelper.h"
#include "MediaProbe.h"
#include "PlaybackLocal.h"
#include "PreviewTestSupport.h"
#include "RemoteFindFile.h"
#include "SimDevice.h"
#include "StorageStream.h"
#include "StreamFormat.h"
#include "FilePermissions.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

// The processor clock, unless a test pins it: a file name made from it can then be known in
// advance, and a test can leave a file at that name.
static std::atomic<long> g_pinnedClock{-1};
extern "C" clock_t clock() noexcept
{
    const long pinned = g_pinnedClock.load();
    if (pinned >= 0)
    {
        return clock_t(pinned);
    }
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return clock_t(used.tv_sec) * CLOCKS_PER_SEC + clock_t(used.tv_nsec / (1000000000L / CLOCKS_PER_SEC));
}

namespace {
// The seconds of pictures an MP4 file holds as libavformat reads it; -1 when it is no MP4 file
// with pictures.
double Mp4Seconds(const std::string& path)
{
    const KestrelTest::MediaProbe probe = KestrelTest::ProbeMedia(path);
    return probe.mp4 && probe.packets > 0 ? probe.seconds : -1;
}

using Kestrel::CPlaybackFile;
using Kestrel::CStreamDownloader;
using Kestrel::CStreamDownloaderParam;
using State = Kestrel::CObservableStreamDownloader::StateType;

// Numbers of the numbered packets of a file of our stream format, fed in 64 KiB chunks.
std::vector<uint32_t> PacketNumbers(const std::string& path)
{
    const std::string bytes = KestrelTest::ReadFile(path);
    KxStream::CStreamParser parser;
    std::vector<uint32_t> numbers;
    for (size_t pos = 0; pos < bytes.size(); pos += 65536)
    {
        const size_t length = std::min<size_t>(65536, bytes.size() - pos);
        EXPECT_TRUE(parser.Feed(reinterpret_cast<const uint8_t*>(bytes.data()) + pos, length));
        KxStream::Packet packet;
        while (parser.Next(packet))
        {
            if (KxStream::IsNumberedType(packet.header.packetType))
            {
                numbers.push_back(packet.header.packetNumber);
            }
        }
    }
    return numbers;
}

// Sends the program's log to files of a folder of its own while it lives.
class LogFolder
{
public:
    LogFolder() : m_folder(KestrelTest::ProgramDir() + "/log/")
    {
        std::filesystem::remove_all(m_folder);
        EXPECT_EQ(EnableTarget(LOG_TARGET_FILE, m_folder.c_str(), 0, 0), 0);
    }
    ~LogFolder() { DisableTarget(LOG_TARGET_FILE); }

    bool WaitFor(const std::string& text, int count)
    {
        return KestrelTest::WaitFor([&] {
            int found = 0;
            for (const std::string& path : previewtest::FilesUnder(m_folder))
            {
                const std::string bytes = KestrelTest::ReadFile(path);
                for (size_t pos = bytes.find(text); pos != std::string::npos; pos = bytes.find(text, pos + 1))
                {
                    ++found;
                }
            }
            return found >= count;
        });
    }

private:
    std::string m_folder;
};

class StreamDownloaderTest : public previewtest::SettingsTest
{
protected:
    void SetUp() override
    {
        previewtest::SettingsTest::SetUp();
        devsim::SimConfig config;
        devsim::SimDeviceConfig d;
        d.name = "dvr";
        d.deviceType = 90;
        d.serial = "DL-0001";
        d.users = {{"admin", "Secret123", 0}};
        d.analogChannels = 1;
        d.mainStream = {160, 120, 25};
        d.subStream = {160, 120, 25};
        d.recordDays = 2;
        d.recordFileSeconds = 10;
        config.devices.push_back(d);
        AddDevices(config);
        std::string error;
        ASSERT_TRUE(m_sim.Configure(config, &error)) << error;
        ASSERT_TRUE(m_sim.Start(&error)) << error;
        ASSERT_EQ(NET_KX_Init(), 1);
        NET_KX_SetConnectTime(2000, 1);
        kxsdk::SetTimingForTest(100, 5000, 5000);
        NET_KX_DEVICEINFO_V30 info{};
        m_user = NET_KX_Login_V30("127.0.0.1", m_sim.Port("dvr"), "admin", "Secret123", &info);
        ASSERT_GE(m_user, 0);
        m_device = m_sim.Find("dvr");

        m_param.m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = m_user;
        m_param.m_mapChannelNo[CPlaybackFile::FILE_DVR_CONTINUOUS] = 1;
        m_param.m_dwStreamLSH = 7;
        m_param.m_dwChannelLSH = 3;
        m_param.m_strGroupName = "Hall/../x";
        m_param.m_strStreamName = "Door";

        // Two back-to-back files, well before now (at least two and a half hours of recordings).
        const long now = long(m_device->DeviceNow());
        const long dayStart = kxwire::LocalDayStart(now - 3 * 3600);
        ASSERT_TRUE(m_finder.FindRocordFiles(m_files, m_user, 1, {}, false, dayStart, now - 1800, 255,
                                             Kestrel::LockedType::ALL, ""));
        ASSERT_GE(m_files.size(), 3u);
        m_files.resize(2);
        m_log = std::make_unique<previewtest::CStateLog>(&m_downloader, [this] { return m_downloader.GetState(); });
        m_log->onState = [this](int32_t state) {
            std::lock_guard<std::mutex> lock(m_seenMutex);
            if (state == State::STATE_DOWNLOAD_EXCEPTION || state == State::STATE_FILE_FINISHED)
            {
                m_values.push_back(m_downloader.GetValue());
            }
            m_threads.push_back(m_downloader.GetNotifyThreadId());
        };
    }

    virtual void AddDevices(devsim::SimConfig&) {}

    void TearDown() override
    {
        m_downloader.StopDownload(false);
        m_log.reset();
        m_finder.Clear();
        NET_KX_Cleanup();
        m_sim.Stop();
        previewtest::SettingsTest::TearDown();
    }

    bool WaitState(int32_t state, int count = 1)
    {
        return KestrelTest::WaitFor([&] { return m_log->Count(state) >= count; }, std::chrono::seconds(20));
    }

    devsim::CDevSim m_sim;
    devsim::CSimDevice* m_device = nullptr;
    int32_t m_user = -1;
    Kestrel::CRemoteFindFile m_finder;
    std::vector<CPlaybackFile*> m_files;
    CStreamDownloaderParam m_param;
    CStreamDownloader m_downloader;
    std::unique_ptr<previewtest::CStateLog> m_log;
    // The values and notifying threads seen in Update (on the notifying threads), read through
    // Values and Threads.
    std::vector<int32_t> Values()
    {
        std::lock_guard<std::mutex> lock(m_seenMutex);
        return m_values;
    }
    std::vector<unsigned long> Threads()
    {
        std::lock_guard<std::mutex> lock(m_seenMutex);
        return m_threads;
    }
    std::mutex m_seenMutex;
    std::vector<int32_t> m_values;
    std::vector<unsigned long> m_threads;
};

TEST_F(StreamDownloaderTest, RefusesWhatItCannotStart)
{
    EXPECT_FALSE(m_downloader.Download(m_files, {}, {}));  // no parameters yet
    EXPECT_EQ(m_downloader.GetLastErrorCode(), 0u);
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    EXPECT_FALSE(m_downloader.Download({}, {}, {}));
    EXPECT_FALSE(m_downloader.Download(m_files, {0}, {}));
    EXPECT_EQ(m_downloader.GetLastErrorCode(), 0u);

    struct
    {
        const char* name;
        long begin;
        long end;
    } rows[] = {{"end_before_begin", 100, 99}, {"negative_begin", -1, 100}};
    for (const auto& row : rows)
    {
        m_downloader.SetLastErrorCode(1);
        EXPECT_FALSE(m_downloader.DownloadByTime(m_files, row.begin, row.end)) << row.name;
        EXPECT_EQ(m_downloader.GetLastErrorCode(), previewtest::Code(3, 0, 0)) << row.name;
    }

    CStreamDownloaderParam nvrOnly;
    nvrOnly.m_mapUserID[CPlaybackFile::FILE_NVR_CONTINUOUS] = m_user;
    ASSERT_TRUE(m_downloader.SetParams(&nvrOnly));
    EXPECT_FALSE(m_downloader.Download(m_files, {}, {}));
    EXPECT_EQ(m_downloader.GetLastErrorCode(), previewtest::Code(3, 0, 48));
    EXPECT_TRUE(m_log->States().empty());
}

TEST_F(StreamDownloaderTest, DownloadsByFileAndRegistersEachFile)
{
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 6, 5, 6, 3}));
    EXPECT_EQ(m_downloader.GetTotalDownloadPos(), 100);
    EXPECT_FALSE(m_downloader.IsDownloading());
    // States of the worker come from the worker, the first two from the caller.
    const std::vector<unsigned long> threads = Threads();
    ASSERT_EQ(threads.size(), 6u);
    EXPECT_NE(threads[2], threads[0]);

    const Kestrel::tagClipFileData& last = m_downloader.GetLastFile();
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, last.LSH));
    EXPECT_EQ(int(row.FileType), 1);
    EXPECT_EQ(row.StreamLSH, 7u);
    EXPECT_EQ(row.ChannelLSH, 3u);
    const std::string path = row.FilePath;
    EXPECT_EQ(path, m_downloader.GetFinalPath());
    EXPECT_EQ(path.compare(0, m_video.size(), m_video), 0) << path;
    const std::string name = row.FileName;
    EXPECT_EQ(name.rfind("Hall____x_Door_", 0), 0u) << name;
    EXPECT_EQ(name.substr(name.size() - 4), ".mp4");
    EXPECT_EQ(row.FileSize, uint64_t(std::filesystem::file_size(path)));
    // A standard MP4 file that holds the recording's span.
    EXPECT_NEAR(Mp4Seconds(path), double(m_files[1]->m_tEnd - m_files[1]->m_tBegin), 1.5) << path;
    const std::string picture = path.substr(0, path.size() - 4) + ".jpg";
    EXPECT_EQ(std::string(row.Picture), name.substr(0, name.size() - 4) + ".jpg");
    int width = 0;
    int height = 0;
    EXPECT_TRUE(previewtest::JpegSize(picture, width, height)) << picture;

    Kestrel::CPlaybackLocal local;
    ASSERT_TRUE(local.StartPlay(path, nullptr));
    EXPECT_EQ(long(local.m_tBeginTime.load()), m_files[1]->m_tBegin);
    local.StopPlay();
}

// The next file's stream may start before a finished file's record is stored, but a file is reported
// finished only once its record is in the database under the path reported, and the indexes read in
// the notifications are those of the file finished or started; by file and by time.
TEST_F(StreamDownloaderTest, AFileIsReportedFinishedOnceItsRecordIsStored)
{
    struct Seen
    {
        int32_t state;
        bool stored;
        bool samePath;
        bool fileThere;
        int32_t cur;
        int32_t pre;
    };
    std::vector<Seen> seen;  // under m_seenMutex
    m_log->onState = [&](int32_t state) {
        Seen s{state, false, false, false, m_downloader.GetCurFileIndex(), m_downloader.GetPreFileIndex()};
        if (state == State::STATE_FILE_FINISHED)
        {
            const Kestrel::tagClipFileData last = m_downloader.GetLastFile();
            Kestrel::tagClipFileData row;
            s.stored = Kestrel::CClipFileDataProcess::SelectByLSH(row, last.LSH);
            s.samePath = s.stored && std::string(row.FilePath) == m_downloader.GetFinalPath();
            s.fileThere = std::filesystem::exists(std::string(row.FilePath));
        }
        std::lock_guard<std::mutex> lock(m_seenMutex);
        seen.push_back(s);
    };
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    struct Row
    {
        const char* name;
        bool byTime;
        std::vector<std::vector<int32_t>> expected;  // state, current index, previous index
    };
    const Row rows[] = {
        {"by_file", false, {{5, 0, -1}, {1, 0, -1}, {6, 0, 0}, {5, 1, 0}, {6, 1, 1}, {3, -1, 1}}},
        {"by_time", true, {{1, 0, -1}, {6, 0, 0}, {6, 1, 1}, {3, -1, 1}}},
    };
    for (const Row& row : rows)
    {
        {
            std::lock_guard<std::mutex> lock(m_seenMutex);
            seen.clear();
        }
        m_log->Clear();
        const bool started = row.byTime ? m_downloader.DownloadByTime(m_files, m_files[0]->m_tBegin, m_files[1]->m_tEnd)
                                        : m_downloader.Download(m_files, {}, {});
        ASSERT_TRUE(started) << row.name << " " << m_downloader.GetLastErrorCode();
        ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED)) << row.name;
        std::lock_guard<std::mutex> lock(m_seenMutex);
        ASSERT_EQ(seen.size(), row.expected.size()) << row.name;
        for (size_t i = 0; i < seen.size(); ++i)
        {
            EXPECT_EQ((std::vector<int32_t>{seen[i].state, seen[i].cur, seen[i].pre}), row.expected[i])
                << row.name << " " << i;
            if (seen[i].state == State::STATE_FILE_FINISHED)
            {
                EXPECT_TRUE(seen[i].stored && seen[i].samePath && seen[i].fileThere) << row.name << " " << i;
            }
        }
    }
}

// The owner's thread may copy the last file's record and path while the worker finishes files
// (a play window builds its events from them); under ThreadSanitizer this shows the copy is taken
// under the downloader's lock.
TEST_F(StreamDownloaderTest, LastFileIsCopiedWhileTheWorkerFinishesFiles)
{
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    std::set<unsigned> keys;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m_log->Count(State::STATE_DOWNLOAD_FINISHED) == 0)
    {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        const Kestrel::tagClipFileData copy = m_downloader.GetLastFile();
        const std::string path = m_downloader.GetFinalPath();
        if (copy.LSH != Kestrel::tagClipFileData().LSH)  // none finished yet
        {
            keys.insert(copy.LSH);
        }
        ASSERT_LT(keys.size(), 3u) << path;
        std::this_thread::yield();
    }
    const Kestrel::tagClipFileData last = m_downloader.GetLastFile();
    EXPECT_EQ(std::string(last.FilePath), m_downloader.GetFinalPath());
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, last.LSH));
    EXPECT_EQ(std::string(row.FilePath), std::string(last.FilePath));
}

TEST_F(StreamDownloaderTest, NoHeaderInFiveSecondsFailsWithCode14AndKeepsAnEarlierPart)
{
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    // An earlier, unfinished download: the first half of the first file.
    ASSERT_TRUE(m_downloader.DownloadByTime(m_files, m_files[0]->m_tBegin, m_files[0]->m_tBegin + 5));
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
    const Kestrel::tagClipFileData part = m_downloader.GetLastFile();
    const std::string partPath = part.FilePath;
    const std::string partBytes = KestrelTest::ReadFile(partPath);
    const std::vector<std::string> before = previewtest::FilesUnder(m_video);
    m_log->Clear();

    // A new file and the continuation of the part at the same time; the device holds both headers.
    LogFolder log;
    m_device->HoldPlaybackHeader(true);
    CStreamDownloader resumer;
    ASSERT_TRUE(resumer.SetParams(&m_param));
    const std::vector<CPlaybackFile*> first{m_files[0]};
    const auto start = std::chrono::steady_clock::now();
    auto resumed = std::async(std::launch::async, [&] { return resumer.Download(first, {0}, {part.LSH}); });
    EXPECT_FALSE(m_downloader.Download({m_files[1]}, {}, {}));
    EXPECT_FALSE(resumed.get());
    const auto waited = std::chrono::steady_clock::now() - start;
    m_device->HoldPlaybackHeader(false);
    EXPECT_GE(waited, std::chrono::milliseconds(4900));
    EXPECT_LT(waited, std::chrono::milliseconds(8000));
    for (CStreamDownloader* downloader : {&m_downloader, &resumer})
    {
        EXPECT_EQ(downloader->GetLastErrorCode(), previewtest::Code(3, 0, 14));
        EXPECT_FALSE(downloader->IsDownloading());
    }
    EXPECT_TRUE(m_log->States().empty());
    EXPECT_TRUE(log.WaitFor("[CStreamDownloader::Download]get stream timeout, max resonse time: 5000.", 2));

    // The new file is gone; the part keeps its record, which tells its present size.
    EXPECT_EQ(previewtest::FilesUnder(m_video), before);
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, part.LSH));
    EXPECT_EQ(std::string(row.FilePath), partPath);
    const std::string kept = KestrelTest::ReadFile(partPath);
    EXPECT_EQ(row.FileSize, uint64_t(kept.size()));
    EXPECT_EQ(partBytes.compare(0, kept.size(), kept), 0);  // at most its last packet cut for the join
    Kestrel::CPlaybackLocal local;
    ASSERT_TRUE(local.StartPlay(partPath, nullptr));
    EXPECT_EQ(long(local.m_tBeginTime.load()), m_files[0]->m_tBegin);
    local.StopPlay();
}

// Names too long for the folder are cut, the longer first, so that the finished path fits its
// record whole and names the file.
TEST_F(StreamDownloaderTest, LongNamesAreCutSoTheFinishedPathFitsItsRecord)
{
    char folder[] = "/tmp/kxdl-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::shared_ptr<void> removeFolder(nullptr, [&](void*) { std::filesystem::remove_all(folder); });
    Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetVideoFile(std::string(folder) + "/");
    m_param.m_strGroupName = std::string(108, 'g');
    m_param.m_strStreamName = std::string(100, 'c');
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 6, 5, 6, 3}));

    std::vector<std::string> registered;
    std::vector<Kestrel::tagClipFileData> rows;
    Kestrel::CClipFileDataProcess::SelectByStreamLSHs(rows, 0, 0x7FFFFFFF, {7});
    ASSERT_EQ(rows.size(), 2u);
    for (const Kestrel::tagClipFileData& row : rows)
    {
        const std::string path = row.FilePath;
        EXPECT_LE(path.size(), Kestrel::kMaxMediaPathLength);
        EXPECT_TRUE(KestrelTest::FileExists(path)) << path;
        EXPECT_EQ(std::filesystem::path(path).filename().string(), std::string(row.FileName));
        const std::string name = row.FileName;
        const size_t groupLength = name.find('_');
        ASSERT_NE(groupLength, std::string::npos);
        const size_t cameraLength = name.find('_', groupLength + 1) - groupLength - 1;
        EXPECT_EQ(name.substr(0, groupLength), std::string(groupLength, 'g'));
        EXPECT_EQ(name.substr(groupLength + 1, cameraLength), std::string(cameraLength, 'c'));
        EXPECT_LT(groupLength, 100u);
        EXPECT_LE(groupLength - cameraLength, 1u) << "the longer name is cut first";
        EXPECT_EQ(row.FileSize, uint64_t(std::filesystem::file_size(path)));
        registered.push_back(path);
        registered.push_back(path.substr(0, path.size() - 4) + ".jpg");
    }
    std::sort(registered.begin(), registered.end());
    EXPECT_EQ(previewtest::FilesUnder(folder), registered) << "no file besides the downloads and their pictures";
}

// The case: under a 237-byte media folder no download name fits; the download is refused
// before anything is written.
TEST_F(StreamDownloaderTest, MediaFolderWithoutRoomRefusesTheDownload)
{
    const std::string folder = previewtest::FolderOfLength(237);
    Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg()->SetVideoFile(folder);
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    EXPECT_FALSE(m_downloader.Download(m_files, {}, {}));
    EXPECT_EQ(m_downloader.GetLastErrorCode(), previewtest::Code(3, 0, Kestrel::kErrorPathTooLong));
    EXPECT_FALSE(m_downloader.IsDownloading());
    EXPECT_TRUE(m_log->States().empty());
    EXPECT_TRUE(previewtest::FilesUnder(folder).empty());
    std::vector<Kestrel::tagClipFileData> rows;
    Kestrel::CClipFileDataProcess::SelectByStreamLSHs(rows, 0, 0x7FFFFFFF, {7});
    EXPECT_TRUE(rows.empty());

    EXPECT_FALSE(m_downloader.DownloadByTime(m_files, m_files[0]->m_tBegin, m_files[1]->m_tEnd));
    EXPECT_EQ(m_downloader.GetLastErrorCode(), previewtest::Code(3, 0, Kestrel::kErrorPathTooLong));
    EXPECT_TRUE(previewtest::FilesUnder(folder).empty());
}

// Leftover files at the names a new download could take (from the shared counter, or from the
// processor clock, pinned here) are neither continued nor replaced, at its start or its end.
class DownloadLeftoverTest : public StreamDownloaderTest
{
protected:
    void SetUp() override
    {
        StreamDownloaderTest::SetUp();
        g_pinnedClock = 4242;
        m_day = m_video + Kestrel::FormatLocalTime(m_files[0]->m_tBegin, "%Y%m%d", "00000000") + "/";
        std::filesystem::create_directories(m_day);
        std::string probe;
        ASSERT_TRUE(Kestrel::MakeUniqueFileName(m_day, "probe", "", false, probe));
        m_next = std::stoull(probe.substr(6)) + 1;
    }
    void TearDown() override
    {
        g_pinnedClock = -1;
        StreamDownloaderTest::TearDown();
    }

    // Downloads the first file; its record's path.
    std::string DownloadFirst()
    {
        EXPECT_TRUE(m_downloader.SetParams(&m_param));
        EXPECT_TRUE(m_downloader.Download({m_files[0]}, {}, {})) << m_downloader.GetLastErrorCode();
        EXPECT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
        Kestrel::tagClipFileData row;
        EXPECT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, m_downloader.GetLastFile().LSH));
        Kestrel::CPlaybackLocal local;
        EXPECT_TRUE(local.StartPlay(row.FilePath, nullptr)) << row.FilePath;
        EXPECT_EQ(long(local.m_tBeginTime.load()), m_files[0]->m_tBegin);
        local.StopPlay();
        return row.FilePath;
    }

    const std::string m_stem = "Hall____x_Door";
    std::string m_day;
    uint64_t m_next = 0;
};

TEST_F(DownloadLeftoverTest, FileAtTheNameOfANewDownloadIsNotContinued)
{
    const std::vector<std::string> leftovers{m_day + m_stem + "_" + std::to_string(m_next), m_day + m_stem + "_4242"};
    for (const std::string& path : leftovers)
    {
        KestrelTest::WriteFile(path, "leftover");
    }
    const std::string path = DownloadFirst();
    for (const std::string& leftover : leftovers)
    {
        EXPECT_EQ(KestrelTest::ReadFile(leftover), "leftover") << leftover;
        EXPECT_NE(path, leftover + ".mp4");
    }
    EXPECT_EQ(KestrelTest::ReadFile(path).find("leftover"), std::string::npos) << "nothing of the leftovers inside";
}

// The same recording downloaded twice: the first download's file is at the name the second one
// would have with the clock pinned, and a file waits at the name it would have by its number.
TEST_F(DownloadLeftoverTest, FileAtTheFinishedNameSurvives)
{
    const std::vector<std::string> before = previewtest::FilesUnder(m_day);
    const std::string first = DownloadFirst();
    const std::string firstBytes = KestrelTest::ReadFile(first);
    const std::string name = std::filesystem::path(first).filename().string();
    ASSERT_EQ(name.rfind(m_stem + "_", 0), 0u) << name;
    const std::string times = name.substr(m_stem.size(), name.rfind('_') - m_stem.size());

    std::string probe;
    ASSERT_TRUE(Kestrel::MakeUniqueFileName(m_day, "probe", "", false, probe));
    const std::string waiting = m_day + m_stem + times + "_" + std::to_string(std::stoull(probe.substr(6)) + 1);
    KestrelTest::WriteFile(waiting + ".mp4", "keep");
    KestrelTest::WriteFile(waiting + ".jpg", "keep");

    m_log->Clear();
    const std::string second = DownloadFirst();
    EXPECT_EQ(KestrelTest::ReadFile(first), firstBytes);
    EXPECT_EQ(KestrelTest::ReadFile(waiting + ".mp4"), "keep");
    EXPECT_EQ(KestrelTest::ReadFile(waiting + ".jpg"), "keep");
    EXPECT_NE(second, first);
    EXPECT_NE(second, waiting + ".mp4");
    EXPECT_EQ(second.rfind(m_day + m_stem + times + "_", 0), 0u) << second;
    int width = 0;
    int height = 0;
    EXPECT_TRUE(previewtest::JpegSize(second.substr(0, second.size() - 4) + ".jpg", width, height));
    // New in the day's folder (other tests of this run may have used it): both downloads and the
    // waiting pair.
    const std::vector<std::string> after = previewtest::FilesUnder(m_day);
    std::vector<std::string> added;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    EXPECT_EQ(added.size(), 6u);
}

// A device with long, large files, so that a download can be stopped half-way.
class StreamDownloaderBigTest : public StreamDownloaderTest
{
protected:
    void AddDevices(devsim::SimConfig& config) override
    {
        devsim::SimDeviceConfig d = config.devices[0];
        d.name = "big";
        d.serial = "DL-BIG";
        d.mainStream = {1280, 720, 25};
        d.recordDays = 2;  // a whole file before now - 700 s also just after midnight
        d.recordFileSeconds = kBigFileSeconds;
        d.playbackKbps = 8000;  // from the first byte: the stop below comes half-way on any machine
        config.devices.push_back(d);
    }
    // The downloader bound to the big device; one: its last whole recording (found by the finder). The
    // recordings stop at the day's gaps, so the last file found may be a short piece before one; the
    // last of the file length is taken.
    void LastBigFile(Kestrel::CRemoteFindFile& finder, std::vector<CPlaybackFile*>& one)
    {
        NET_KX_DEVICEINFO_V30 info{};
        const int32_t big = NET_KX_Login_V30("127.0.0.1", m_sim.Port("big"), "admin", "Secret123", &info);
        ASSERT_GE(big, 0);
        m_param.m_mapUserID[CPlaybackFile::FILE_DVR_CONTINUOUS] = big;
        ASSERT_TRUE(m_downloader.SetParams(&m_param));
        const long now = long(m_sim.Find("big")->DeviceNow());
        std::vector<CPlaybackFile*> files;
        ASSERT_TRUE(finder.FindRocordFiles(files, big, 1, {}, false, now - 86400, now - 700, 255,
                                           Kestrel::LockedType::ALL, ""));
        const auto whole = std::find_if(files.rbegin(), files.rend(), [](const CPlaybackFile* f) {
            return f->m_tEnd - f->m_tBegin >= kBigFileSeconds;
        });
        ASSERT_NE(whole, files.rend()) << "no whole file among " << files.size();
        one.assign(1, *whole);
    }
    static constexpr long kBigFileSeconds = 600;
};

// The progress of the current file is read on the caller's thread while the SDK's thread writes the
// file: it rises from 0 and stays below 100 until the file is whole.
TEST_F(StreamDownloaderBigTest, ProgressIsReadWhileTheFileIsWritten)
{
    Kestrel::CRemoteFindFile finder;
    std::vector<CPlaybackFile*> one;
    ASSERT_NO_FATAL_FAILURE(LastBigFile(finder, one));

    ASSERT_TRUE(m_downloader.Download(one, {}, {}));
    ASSERT_TRUE(m_downloader.SetDownloadSpeed(8000)) << m_downloader.GetLastErrorCode();
    int last = 0;
    bool monotone = true;
    ASSERT_TRUE(KestrelTest::WaitFor([&] {
        const int pos = m_downloader.GetCurDownloadPos();
        monotone = monotone && pos >= last;
        last = pos;
        return pos >= 1;
    }));
    EXPECT_TRUE(monotone);
    EXPECT_LT(m_downloader.GetCurDownloadPos(), 100);
    m_downloader.StopDownload(false);
    EXPECT_EQ(m_downloader.GetCurDownloadPos(), 100) << "nothing downloading";
    finder.Clear();
}

TEST_F(StreamDownloaderBigTest, StopHalfWayKeepsThePartAndResumeContinuesIt)
{
    Kestrel::CRemoteFindFile finder;
    std::vector<CPlaybackFile*> one;
    ASSERT_NO_FATAL_FAILURE(LastBigFile(finder, one));
    ASSERT_GT(one[0]->m_dwFileSize, 4u << 20);

    ASSERT_TRUE(m_downloader.Download(one, {}, {}));
    ASSERT_TRUE(m_downloader.SetDownloadSpeed(8000)) << m_downloader.GetLastErrorCode();  // kbit/s
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_downloader.GetDoneBytes() > 100000; }));
    EXPECT_LT(m_downloader.GetTotalDownloadPos(), 100);
    m_downloader.StopDownload(false);
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 2}));
    const Kestrel::tagClipFileData part = m_downloader.GetLastFile();
    ASSERT_NE(part.LSH, 0u);
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, part.LSH));
    EXPECT_EQ(int(row.FileType), 1);
    const uint64_t partSize = std::filesystem::file_size(row.FilePath);
    EXPECT_LT(partSize, uint64_t(one[0]->m_dwFileSize));
    // A part to be continued stays in our stream format and is named so.
    const std::string partPath = row.FilePath;
    EXPECT_EQ(partPath.substr(partPath.size() - 4), ".kxs");
    EXPECT_EQ(KestrelTest::ReadFile(partPath).substr(0, 4), "KXMS");

    m_log->Clear();
    ASSERT_TRUE(m_downloader.Download(one, {0}, {part.LSH})) << m_downloader.GetLastErrorCode();
    m_downloader.SetDownloadSpeed(0);  // the rest at full speed (it may have finished already)
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 6, 3}));
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, part.LSH));
    EXPECT_EQ(std::string(row.FilePath), std::string(part.FilePath));
    const uint64_t fullSize = std::filesystem::file_size(row.FilePath);
    EXPECT_GT(fullSize, partSize);
    EXPECT_EQ(row.FileSize, fullSize);
    EXPECT_EQ(m_downloader.GetLastFile().LSH, part.LSH);  // no new record

    Kestrel::CPlaybackLocal local;
    ASSERT_TRUE(local.StartPlay(row.FilePath, nullptr));
    EXPECT_EQ(long(local.m_tBeginTime.load()), one[0]->m_tBegin);
    EXPECT_GE(long(local.m_tEndTime.load()), one[0]->m_tEnd - 1);
    local.StopPlay();

    // The join leaves no gap: each number follows the one before it (the boundary packet at most twice).
    const std::vector<uint32_t> numbers = PacketNumbers(row.FilePath);
    ASSERT_GT(numbers.size(), 1000u);
    int repeats = 0;
    for (size_t i = 1; i < numbers.size(); ++i)
    {
        ASSERT_TRUE(numbers[i] == numbers[i - 1] + 1 || numbers[i] == numbers[i - 1]) << "at " << i;
        repeats += numbers[i] == numbers[i - 1] ? 1 : 0;
    }
    EXPECT_LE(repeats, 1);
    finder.Clear();
}

// A next file that cannot start ends the download with the exception state naming that file as the
// one stopped, not the file finished before it.
TEST_F(StreamDownloaderTest, ANextFileThatCannotStartIsTheOneReportedStopped)
{
    std::vector<std::vector<int32_t>> seen;  // state, current index, previous index; under m_seenMutex
    m_log->onState = [&](int32_t state) {
        std::lock_guard<std::mutex> lock(m_seenMutex);
        seen.push_back({state, m_downloader.GetCurFileIndex(), m_downloader.GetPreFileIndex()});
    };
    // The second file's day folder cannot be made: a plain file stands at its name.
    m_files[1]->m_tBegin = m_files[0]->m_tBegin - 3 * 86400;
    const time_t begin = time_t(m_files[1]->m_tBegin);
    std::tm tm{};
    localtime_r(&begin, &tm);
    char day[16];
    std::strftime(day, sizeof(day), "%Y%m%d", &tm);
    KestrelTest::WriteFile(m_video + day, "not a folder");

    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
    // Told with the reason its file could not be made.
    const CStreamDownloader::Failure failure = m_downloader.GetFailure();
    EXPECT_EQ(int(failure.cause), int(CStreamDownloader::FailureCause::NextFileNotStarted));
    EXPECT_EQ(failure.error, ENOTDIR);
    std::lock_guard<std::mutex> lock(m_seenMutex);
    EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>{{5, 0, -1}, {1, 0, -1}, {6, 0, 0}, {4, -1, 1}}));
}

// A next file whose stream the device does not start (here it refuses the file's empty span) is
// told as such, without a local reason.
TEST_F(StreamDownloaderTest, ANextFileTheDeviceDoesNotStartIsTold)
{
    m_files[1]->m_tEnd = m_files[1]->m_tBegin;
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
    const CStreamDownloader::Failure failure = m_downloader.GetFailure();
    EXPECT_EQ(int(failure.cause), int(CStreamDownloader::FailureCause::NextFileNotStarted));
    EXPECT_EQ(failure.error, 0);
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 6, 4}));
}

// A whole file that cannot be copied into MP4 (here its writes fail as on a full disk) is kept as a
// part in our stream format with its record, and the download ends with the exception state that
// says so.
TEST_F(StreamDownloaderTest, AFailedMp4CopyKeepsThePartAndIsTold)
{
    struct LiftLimit
    {
        ~LiftLimit() { KxLocalStore::SetWriteLimitForTest(-1); }
    } lift;
    KxLocalStore::SetWriteLimitForTest(2000);
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
    KxLocalStore::SetWriteLimitForTest(-1);
    const CStreamDownloader::Failure failure = m_downloader.GetFailure();
    EXPECT_EQ(int(failure.cause), int(CStreamDownloader::FailureCause::Mp4CopyFailed));
    EXPECT_EQ(failure.error, ENOSPC);
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 6, 4}));
    const std::vector<int32_t> values = Values();
    ASSERT_FALSE(values.empty());
    ASSERT_NE(values.back(), -1) << "the part is kept with its record";
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, unsigned(values.back())));
    const std::string path = row.FilePath;
    EXPECT_EQ(path.substr(path.size() - 4), ".kxs");
    EXPECT_GT(PacketNumbers(path).size(), 100u);
    // Nothing of the copy is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    {
        EXPECT_NE(entry.path().extension(), ".mp4") << entry.path();
    }
}

// A finished file that cannot take its final name (here its folder turned read-only while it came)
// keeps its bytes under the name it had, with its record, and the exception state says why and
// where it is.
TEST_F(StreamDownloaderTest, AFileThatCannotBeRenamedIsKeptAndToldWhereItIs)
{
    // Root is held by a read-only folder too once this thread, and so the download's worker that it
    // starts, lacks the right to override permissions.
    KestrelTest::CFilePermissionsBind bind;
    if (!bind.Binds())
    {
        GTEST_SKIP() << "a read-only folder does not stop this user";
    }
    m_files.resize(1);
    const time_t begin = time_t(m_files[0]->m_tBegin);
    std::tm tm{};
    localtime_r(&begin, &tm);
    char day[16];
    std::strftime(day, sizeof(day), "%Y%m%d", &tm);
    const std::string folder = m_video + day;
    struct Writable
    {
        std::string folder;
        ~Writable() { ::chmod(folder.c_str(), 0755); }
    } writable{folder};
    // The file's start is told before the worker runs: the folder is made read-only before the
    // file can finish.
    m_log->onState = [&](int32_t state) {
        if (state == State::STATE_FILE_STARTED)
        {
            ::chmod(folder.c_str(), 0555);
        }
        std::lock_guard<std::mutex> lock(m_seenMutex);
        if (state == State::STATE_DOWNLOAD_EXCEPTION || state == State::STATE_FILE_FINISHED)
        {
            m_values.push_back(m_downloader.GetValue());
        }
    };
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{5, 1, 6, 4}));
    const CStreamDownloader::Failure failure = m_downloader.GetFailure();
    EXPECT_EQ(int(failure.cause), int(CStreamDownloader::FailureCause::RenameFailed));
    EXPECT_EQ(failure.error, EACCES);
    EXPECT_EQ(failure.path.compare(0, folder.size() + 1, folder + "/"), 0) << failure.path;
    const std::vector<int32_t> values = Values();
    ASSERT_FALSE(values.empty());
    ASSERT_NE(values.back(), -1) << "the file is kept with its record";
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, unsigned(values.back())));
    EXPECT_EQ(std::string(row.FilePath), failure.path);
    EXPECT_EQ(row.FileSize, std::filesystem::file_size(failure.path));
    EXPECT_GT(PacketNumbers(failure.path).size(), 100u);
}

// A download whose thread cannot start (here the worker refuses at its start) ends with the
// exception state that says so, and leaves no file behind.
TEST_F(StreamDownloaderTest, ADownloadWhoseThreadCannotStartIsTold)
{
    class RefusingDownloader : public CStreamDownloader
    {
    protected:
        bool InitInstance() override { return false; }
    };
    RefusingDownloader downloader;
    previewtest::CStateLog log(&downloader, [&] { return downloader.GetState(); });
    const std::vector<std::string> before = previewtest::FilesUnder(m_video);
    ASSERT_TRUE(downloader.SetParams(&m_param));
    EXPECT_FALSE(downloader.Download(m_files, {}, {}));
    EXPECT_EQ(log.States(), (std::vector<int32_t>{5, 1, 4}));
    const CStreamDownloader::Failure failure = downloader.GetFailure();
    EXPECT_EQ(int(failure.cause), int(CStreamDownloader::FailureCause::ThreadNotStarted));
    EXPECT_EQ(failure.error, 0);
    EXPECT_FALSE(downloader.IsDownloading());
    EXPECT_EQ(previewtest::FilesUnder(m_video), before);
}

// A whole file that the local player cannot read (here it lost its read right while it came) is
// not kept; the download goes on with the next file and ends with the exception state that names
// each such file by its times and index, the last reported as the stopped file; the others are kept.
TEST_F(StreamDownloaderTest, AFileThePlayerCannotReadIsNotKeptAndIsNamed)
{
    // Root is held by the missing right too once this thread, and so the download's worker that it
    // starts, lacks the right to override permissions.
    KestrelTest::CFilePermissionsBind bind;
    if (!bind.Binds())
    {
        GTEST_SKIP() << "a file without the read right is read by this user";
    }
    struct
    {
        const char* name;
        std::vector<int32_t> unreadable;
        std::vector<int32_t> states;
    } rows[] = {
        {"first_of_two", {0}, {5, 1, 5, 6, 4}},
        {"last_of_two", {1}, {5, 1, 6, 5, 4}},
        {"both", {0, 1}, {5, 1, 5, 4}},
    };
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    const auto local = [](long t) {
        const time_t s = time_t(t);
        std::tm tm{};
        localtime_r(&s, &tm);
        char text[32];
        std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &tm);
        return std::string(text);
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_log->Clear();
        std::atomic<int32_t> reported{-2};
        m_log->onState = [&](int32_t state) {
            const int32_t current = m_downloader.GetCurFileIndex();
            if (state == State::STATE_FILE_STARTED &&
                std::find(row.unreadable.begin(), row.unreadable.end(), current) != row.unreadable.end())
            {
                // The file that comes is the one without an extension yet.
                for (const std::string& path : previewtest::FilesUnder(m_video))
                {
                    if (std::filesystem::path(path).extension().empty())
                    {
                        ::chmod(path.c_str(), 0200);
                    }
                }
            }
            if (state == State::STATE_DOWNLOAD_EXCEPTION)
            {
                reported = m_downloader.GetPreFileIndex();
            }
        };
        const std::vector<std::string> before = previewtest::FilesUnder(m_video);
        ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
        ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
        EXPECT_EQ(m_log->States(), row.states);
        EXPECT_EQ(reported.load(), row.unreadable.back());
        const CStreamDownloader::Failure failure = m_downloader.GetFailure();
        EXPECT_EQ(int(failure.cause), int(CStreamDownloader::FailureCause::FileNotReadable));
        const CStreamDownloader::NotKept lost = m_downloader.GetNotKept();
        EXPECT_EQ(lost.indexes, row.unreadable);
        // Each by its times, the end's date only when it is another day.
        std::string named;
        for (const int32_t index : row.unreadable)
        {
            const CPlaybackFile* lost = m_files[size_t(index)];
            const std::string from = local(lost->m_tBegin);
            const std::string to = local(lost->m_tEnd);
            named += (named.empty() ? "" : "; ") + from + " - " +
                     (from.substr(0, 10) == to.substr(0, 10) ? to.substr(11) : to);
        }
        EXPECT_EQ(failure.path, named);
        EXPECT_EQ(lost.times, named);
        // A file kept has its record and thumbnail; nothing of one not read is left.
        std::vector<std::string> added;
        const std::vector<std::string> after = previewtest::FilesUnder(m_video);
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        if (row.unreadable.size() == m_files.size())
        {
            EXPECT_TRUE(added.empty()) << ::testing::PrintToString(added);
            continue;
        }
        ASSERT_EQ(added.size(), 2u) << ::testing::PrintToString(added);
        const std::string kept = added[0].substr(added[0].size() - 4) == ".mp4" ? added[0] : added[1];
        EXPECT_EQ(kept, m_downloader.GetFinalPath());
        Kestrel::CPlaybackLocal player;
        ASSERT_TRUE(player.StartPlay(kept, nullptr));
        EXPECT_EQ(long(player.m_tBeginTime.load()), m_files[size_t(1 - row.unreadable.front())]->m_tBegin);
        player.StopPlay();
    }
}

// A download that its owner stops with a cause tells that cause; one stopped without the exception
// state stays a plain stop.
TEST_F(StreamDownloaderTest, AnOwnersStopTellsItsCause)
{
    using Cause = CStreamDownloader::FailureCause;
    struct
    {
        const char* name;
        bool exception;
        Cause cause;
        int32_t state;
        Cause told;
    } rows[] = {
        {"camera_offline", true, Cause::CameraOffline, State::STATE_DOWNLOAD_EXCEPTION, Cause::CameraOffline},
        {"device_logged_out", true, Cause::DeviceLoggedOut, State::STATE_DOWNLOAD_EXCEPTION, Cause::DeviceLoggedOut},
        {"no_cause_given", true, Cause::Unknown, State::STATE_DOWNLOAD_EXCEPTION, Cause::Unknown},
        {"user_stop", false, Cause::Unknown, State::STATE_DOWNLOAD_STOPPED, Cause::Unknown},
    };
    struct Release
    {
        devsim::CSimDevice* device;
        ~Release() { device->HoldPlaybackHeader(false); }
    } release{m_device};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(m_downloader.SetParams(&m_param));
        m_log->Clear();
        // Held at the second file, so that the stop meets a running download.
        m_log->onState = [&](int32_t state) {
            if (state == State::STATE_DOWNLOAD_STARTED)
            {
                m_device->HoldPlaybackHeader(true);
            }
        };
        ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_downloader.GetCurFileIndex() == 1; }));
        m_downloader.StopDownload(row.exception, row.cause);
        m_device->HoldPlaybackHeader(false);
        const std::vector<int32_t> states = m_log->States();
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.back(), row.state);
        EXPECT_EQ(int(m_downloader.GetFailure().cause), int(row.told));
        EXPECT_FALSE(m_downloader.IsDownloading());
    }
    // Disable passes its cause on the same way.
    m_log->Clear();
    ASSERT_TRUE(m_downloader.Download(m_files, {}, {})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_downloader.GetCurFileIndex() == 1; }));
    m_downloader.Disable(Cause::CameraDeleted);
    m_device->HoldPlaybackHeader(false);
    EXPECT_EQ(m_log->States().back(), int32_t(State::STATE_DOWNLOAD_EXCEPTION));
    EXPECT_EQ(int(m_downloader.GetFailure().cause), int(Cause::CameraDeleted));
}

TEST_F(StreamDownloaderTest, DownloadsATimeRangeAcrossFiles)
{
    ASSERT_TRUE(m_downloader.SetParams(&m_param));
    const long begin = m_files[0]->m_tBegin + 5;
    const long end = m_files[1]->m_tBegin + 4;
    ASSERT_TRUE(m_downloader.DownloadByTime(m_files, begin, end)) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
    EXPECT_EQ(m_log->States(), (std::vector<int32_t>{1, 6, 6, 3}));
    EXPECT_EQ(m_downloader.GetTotalDownloadPos(), 100);
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, m_downloader.GetLastFile().LSH));
    EXPECT_EQ(long(row.FileStartTime), m_files[1]->m_tBegin);
    EXPECT_EQ(long(row.FileStopTime), end);
}
}  // namespace

namespace {
TEST_F(StreamDownloaderTest, PlaybackPriorityChoosesBetweenTheNvrCopyAndTheCamerasOwn)
{
    // The NVR's copy of the same recording; no login for NVR files, so choosing it is refused.
    const CPlaybackFile* own = m_files[0];
    Kestrel::CNVRContinuousFile nvrCopy(own->m_strFileName, own->m_dwFileSize, own->m_tBegin, own->m_tEnd, 0, false,
                                        false);
    std::vector<CPlaybackFile*> both{&nvrCopy, m_files[0]};
    Kestrel::CSystemCfg* cfg = Kestrel::CSingleton<Kestrel::CSystemCfgMgr>::Instance()->GetSystemCfg();
    ASSERT_TRUE(m_downloader.SetParams(&m_param));

    struct
    {
        const char* name;
        int priority;
        bool started;
    } rows[] = {{"camera_first", 0, true}, {"nvr_first", 1, false}};
    for (const auto& row : rows)
    {
        cfg->SetPlaybackPriority(row.priority);
        m_downloader.SetLastErrorCode(0);
        EXPECT_EQ(m_downloader.DownloadByTime(both, own->m_tBegin, own->m_tEnd), row.started) << row.name;
        if (!row.started)
        {
            EXPECT_EQ(m_downloader.GetLastErrorCode(), previewtest::Code(3, 0, 49)) << row.name;
        }
        m_downloader.StopDownload(false);
    }
    cfg->SetPlaybackPriority(0);
}

// A download that breaks off tells why, as its exception is told: a full disk or another failed
// write with its errno, or the device's stream that broke off.
TEST_F(StreamDownloaderBigTest, ABrokenDownloadTellsItsCause)
{
    using Cause = CStreamDownloader::FailureCause;
    Kestrel::CRemoteFindFile finder;
    std::vector<CPlaybackFile*> one;
    ASSERT_NO_FATAL_FAILURE(LastBigFile(finder, one));
    struct LiftFault
    {
        ~LiftFault() { Kestrel::SetStorageWriteFaultForTest(-1, 0); }
    } lift;
    struct Row
    {
        const char* name;
        int writeError;  // the storage's writes fail with it after 256 KiB; 0: the device drops
        Cause cause;
    };
    const Row rows[] = {
        {"disk_full", ENOSPC, Cause::WriteFailed},
        {"write_error", EIO, Cause::WriteFailed},
        {"device_dropped", 0, Cause::ConnectionLost},  // last: the device's streams are gone
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_log->Clear();
        if (row.writeError != 0)
        {
            Kestrel::SetStorageWriteFaultForTest(256 * 1024, row.writeError);
        }
        ASSERT_TRUE(m_downloader.Download(one, {}, {}));
        if (row.writeError == 0)
        {
            ASSERT_TRUE(KestrelTest::WaitFor([&] { return m_downloader.GetDoneBytes() > 0; }));
            ASSERT_TRUE(m_sim.DropConnections("big", false, true));
        }
        ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
        Kestrel::SetStorageWriteFaultForTest(-1, 0);
        const CStreamDownloader::Failure failure = m_downloader.GetFailure();
        EXPECT_EQ(int(failure.cause), int(row.cause));
        EXPECT_EQ(failure.error, row.writeError);
        EXPECT_EQ(m_log->Count(State::STATE_DOWNLOAD_FINISHED), 0);
        ASSERT_FALSE(Values().empty());
        EXPECT_NE(Values().back(), -1) << "the part is kept with its record";
    }
    // The next download starts without a cause.
    m_downloader.Download(one, {}, {});
    EXPECT_EQ(int(m_downloader.GetFailure().cause), int(Cause::Unknown));
    m_downloader.StopDownload(false);
    finder.Clear();
}

// RLIMIT_FSIZE makes the storage's writes fail past a size, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    sighandler_t m_oldHandler;
};

// A full disk ends the download with the exception state; what was written is kept as a part to be
// continued (never as a finished file), and once there is room the download resumes into it and
// completes it without a gap.
TEST_F(StreamDownloaderBigTest, WriteFailureEndsWithTheExceptionStateAndKeepsThePart)
{
    Kestrel::CRemoteFindFile finder;
    std::vector<CPlaybackFile*> one;
    ASSERT_NO_FATAL_FAILURE(LastBigFile(finder, one));
    {
        FileSizeLimit limit(1u << 20);
        ASSERT_TRUE(m_downloader.Download(one, {}, {}));
        ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_EXCEPTION));
    }
    EXPECT_EQ(m_log->Count(State::STATE_DOWNLOAD_FINISHED), 0);
    const std::vector<int32_t> values = Values();
    ASSERT_FALSE(values.empty());
    const int32_t key = values.back();
    ASSERT_NE(key, -1);
    Kestrel::tagClipFileData row;
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, unsigned(key)));
    EXPECT_TRUE(KestrelTest::FileExists(row.FilePath));
    EXPECT_GT(row.FileSize, 0u);
    EXPECT_LE(row.FileSize, uint64_t(1u << 20));
    EXPECT_LT(m_downloader.GetTotalDownloadPos(), 100);
    EXPECT_EQ(int(row.FileType), 1) << "a part, not a finished file";
    const std::string partPath = row.FilePath;
    EXPECT_EQ(partPath.substr(partPath.size() - 4), ".kxs");
    const uint64_t partSize = std::filesystem::file_size(partPath);
    EXPECT_LE(partSize, uint64_t(1u << 20));

    m_log->Clear();
    ASSERT_TRUE(m_downloader.Download(one, {0}, {unsigned(key)})) << m_downloader.GetLastErrorCode();
    ASSERT_TRUE(WaitState(State::STATE_DOWNLOAD_FINISHED));
    EXPECT_EQ(m_log->Count(State::STATE_DOWNLOAD_EXCEPTION), 0);
    ASSERT_TRUE(Kestrel::CClipFileDataProcess::SelectByLSH(row, unsigned(key)));
    EXPECT_EQ(std::string(row.FilePath), partPath);
    const uint64_t fullSize = std::filesystem::file_size(row.FilePath);
    EXPECT_GT(fullSize, partSize);
    EXPECT_EQ(row.FileSize, fullSize);
    const std::vector<uint32_t> numbers = PacketNumbers(row.FilePath);
    ASSERT_GT(numbers.size(), 1000u);
    for (size_t i = 1; i < numbers.size(); ++i)
    {
        ASSERT_TRUE(numbers[i] == numbers[i - 1] + 1 || numbers[i] == numbers[i - 1]) << "at " << i;
    }
    Kestrel::CPlaybackLocal local;
    ASSERT_TRUE(local.StartPlay(row.FilePath, nullptr));
    EXPECT_EQ(long(local.m_tBeginTime.load()), one[0]->m_tBegin);
    EXPECT_GE(long(local.m_tEndTime.load()), one[0]->m_tEnd - 1);
    local.StopPlay();
    finder.Clear();
}
}  // namespace
