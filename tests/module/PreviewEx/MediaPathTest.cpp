// Media folders so long that file names must be cut, or cannot fit at all: every writer keeps the
// whole path within what a file record holds, or refuses before it writes anything.

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "MediaHelper.h"
#include "PlayStream.h"
#include "PlaybackLocal.h"
#include "PreviewTestSupport.h"
#include "Record.h"
#include "SystemCfgMgr.h"
#include "TestSupport.h"

namespace {
using namespace Kestrel;
using previewtest::Code;

// Folder lengths: with 190 bytes the names are cut; with 237 bytes (the folder of the report that
// found the fault) not even one character of each name fits.
const size_t kCutFolder = 190;
const size_t kFullFolder = 237;

class MediaPathTest : public previewtest::SettingsTest
{
protected:
    static CSystemCfg* Settings() { return CSingleton<CSystemCfgMgr>::Instance()->GetSystemCfg(); }

    // Every file below the folder has a path that fits a file record; their number.
    static size_t CheckFiles(const std::string& folder)
    {
        const std::vector<std::string> files = previewtest::FilesUnder(folder);
        for (const std::string& path : files)
        {
            EXPECT_LE(path.size(), kMaxMediaPathLength) << path;
        }
        return files.size();
    }
};

TEST_F(MediaPathTest, PlayerSnapshotCutsTheNamesOrIsRefused)
{
    const time_t start = time(nullptr) - 3600;
    const previewtest::TestStream stream = previewtest::MakeStream(50, start);
    int window = 0;
    previewtest::CCountingSink sink(&window);
    CPlayStream player;
    ASSERT_TRUE(player.Play(stream.header.data(), 40, &window, true, true));
    // Feeds through a reference to the player, so it must stop before the player goes; being
    // declared later, it is also destroyed first.
    previewtest::CFeeder feeder(
        stream, [&player](const uint8_t* data, uint32_t length, int) { player.InputStreamData(data, length); });
    // A snapshot needs a decoded picture and its time, which arrive only after some data has been
    // fed.
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return sink.Pull() >= 2 && player.GetOSDTime() != -1; }));
    SnapshotParam param;
    param.strFirstName = std::string(60, 'g');
    param.strSecondName = std::string(60, 'c');

    const std::string cut = previewtest::FolderOfLength(kCutFolder);
    Settings()->SetCaptureFile(cut);
    ASSERT_TRUE(player.Snapshot(param, "")) << std::hex << player.GetLastErrorCode();
    const std::string path = player.m_struSnapshotFile.FilePath;
    EXPECT_LE(path.size(), kMaxMediaPathLength);
    // rfind from position 0 tests for a prefix: the cut may shorten the name but not move the file
    // to another folder.
    EXPECT_EQ(path.rfind(cut, 0), 0u) << path;
    EXPECT_TRUE(KestrelTest::FileExists(path)) << path;
    const std::string name = player.m_struSnapshotFile.FileName;
    EXPECT_EQ(name.rfind("ggg", 0), 0u) << name;
    // The end of the first name meets the start of the second, so both were shortened and neither
    // dropped.
    EXPECT_NE(name.find("g_ccc"), std::string::npos) << name;
    // Each text alone has 60 characters, so a shorter file name proves that neither was kept
    // whole.
    EXPECT_LT(name.size(), 60u);
    EXPECT_EQ(CheckFiles(cut), 1u);

    const std::string full = previewtest::FolderOfLength(kFullFolder);
    Settings()->SetCaptureFile(full);
    EXPECT_FALSE(player.Snapshot(param, ""));
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, kErrorPathTooLong));
    EXPECT_EQ(CheckFiles(full), 0u);
    feeder.Stop();
}

TEST_F(MediaPathTest, LocalFileSnapshotCutsTheNameOrIsRefused)
{
    // The snapshot is named after the played file, so the long text has to come from here. The
    // file lies outside the capture folder and is not counted there.
    const std::string file = KestrelTest::ProgramDir() + "/" + std::string(120, 'l') + ".kxs";
    ASSERT_TRUE(previewtest::WriteStreamFile(file, previewtest::MakeStream(50, time(nullptr) - 7200)));
    CPlaybackLocal player;
    ASSERT_TRUE(player.StartPlay(file, nullptr));

    const std::string cut = previewtest::FolderOfLength(kCutFolder);
    Settings()->SetCaptureFile(cut);
    ASSERT_TRUE(player.Snapshot("")) << std::hex << player.GetLastErrorCode();
    const std::vector<std::string> files = previewtest::FilesUnder(cut);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_LE(files[0].size(), kMaxMediaPathLength);
    EXPECT_NE(files[0].find("/lll"), std::string::npos) << files[0];

    const std::string full = previewtest::FolderOfLength(kFullFolder);
    Settings()->SetCaptureFile(full);
    EXPECT_FALSE(player.Snapshot(""));
    EXPECT_EQ(player.GetLastErrorCode(), Code(3, 0, kErrorPathTooLong));
    EXPECT_EQ(CheckFiles(full), 0u);
    player.StopPlay();
}

// The address has 7 + 100 + 8 = 115 bytes. Only it may be cut; the four numbers identify the
// source and must stay whole.
RecordParam LongAddress()
{
    RecordParam p;
    p.strAddress = "camera-" + std::string(100, 'a') + ".example";
    p.wNumber = 8000;
    p.iNumber1 = 1;
    p.iNumber2 = 7;
    p.iNumber3 = -1;
    return p;
}

// The storage takes its folder when the first recorder is made, so each case sets it first.
TEST_F(MediaPathTest, RecordingCutsTheAddressSoItsFilesFit)
{
    // Shorter than kCutFolder because a recording needs more around the name. By the widths in the
    // longest path cases, 22 for the subfolders, up to 42 for the numbers and 24 for the ending,
    // 150 bytes leave about 18 for the address, while 190 would leave none.
    const std::string cut = previewtest::FolderOfLength(150);
    Settings()->SetVideoFile(cut);
    CRecord record;
    std::string closed;
    previewtest::CStateLog log(&record, [&] { return record.GetState(); });
    // The name of the finished file is picked up when the recorder reports it closed.
    log.onState = [&](int32_t state) {
        if (state == CRecord::STATE_FILE_CLOSED)
        {
            closed = record.GetCloseFile();
        }
    };
    const previewtest::TestStream stream = previewtest::MakeStream(50, time(nullptr) - 600);
    ASSERT_TRUE(record.StartRecord(LongAddress(), stream.header.data(), 40))
        << record.GetLastErrorSource() << "/" << record.GetLastErrorNumber();
    EXPECT_EQ(record.GetFileName().rfind("camera-aaa", 0), 0u) << record.GetFileName();
    // The "a" before the numbers shows that the address lost its end, ".example" included.
    EXPECT_NE(record.GetFileName().find("a_8000_1_7_-1"), std::string::npos) << "the numbers stay whole";
    for (const auto& packet : stream.packets)
    {
        record.InputData(packet.data(), uint32_t(packet.size()), 2);
    }
    record.StopRecord();
    // The stop does not mean that the file is finished; "closed" is read only after this wait.
    ASSERT_TRUE(record.WaitForClose(5000));
    ASSERT_FALSE(closed.empty());
    EXPECT_LE(closed.size(), kMaxMediaPathLength);
    EXPECT_TRUE(KestrelTest::FileExists(closed)) << closed;
    EXPECT_EQ(CheckFiles(cut), 1u);
}

TEST_F(MediaPathTest, RecordingWithoutRoomIsRefusedBeforeWriting)
{
    const std::string full = previewtest::FolderOfLength(kFullFolder);
    Settings()->SetVideoFile(full);
    CRecord record;
    previewtest::CStateLog log(&record, [&] { return record.GetState(); });
    const previewtest::TestStream stream = previewtest::MakeStream(10, time(nullptr) - 600);
    EXPECT_FALSE(record.StartRecord(LongAddress(), stream.header.data(), 40));
    // The recorder keeps the source and the number of an error apart, so both are compared.
    EXPECT_EQ(record.GetLastErrorSource(), uint32_t(ERROR_SOURCE_CLIENT));
    EXPECT_EQ(record.GetLastErrorNumber(), kErrorPathTooLong);
    EXPECT_FALSE(record.m_bRecording.load());
    // A refused start reports no state change, so a listener is not told of a recording that never
    // began.
    EXPECT_TRUE(log.States().empty());
    EXPECT_EQ(CheckFiles(full), 0u);
}
}  // namespace
