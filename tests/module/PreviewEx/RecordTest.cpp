/*
 * Drives CRecord through start, input, stop and its static message callback, then checks the
 * states an observer hears and the file left on disk. A CStateLog reads GetState at each
 * notification, so the tests can compare whole sequences of states instead of the last value.
 * Closing a file is asynchronous, so the playback test waits for it before it reads the log or
 * opens the file with FFmpeg. The video directory used for paths comes from the SettingsTest
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "FileMgr.h"
#include "PreviewTestSupport.h"
#include "Record.h"
#include "TestSupport.h"

extern "C"
{
#include <libavformat/avformat.h>
}

namespace {
using namespace Kestrel;

RecordParam Param(const std::string& address)
{
    RecordParam p;
    p.strAddress = address;
    p.wNumber = 8000;
    p.iNumber1 = 1;
    p.iNumber2 = 7;
    p.iNumber3 = -1;
    return p;
}

class RecordTest : public previewtest::SettingsTest
{
};

TEST_F(RecordTest, NamesCarryTheAddressWithNumberSigns)
{
    EXPECT_EQ(CRecord::MakeFileName(Param("fe80::1")), "fe80##1_8000_1_7_-1");
    EXPECT_EQ(CRecord::MakeFileName(Param("10.0.0.5")), "10.0.0.5_8000_1_7_-1");
    EXPECT_EQ(CRecord::MakeFileName(Param("../cam/x")), "___cam_x_8000_1_7_-1");
}

TEST_F(RecordTest, RecordsAPlayableFileAndReportsItsClose)
{
    CRecord record;
    std::string closed;
    previewtest::CStateLog log(&record, [&] { return record.GetState(); });
    log.onState = [&](int32_t state) {
        if (state == CRecord::STATE_FILE_CLOSED)
        {
            closed = record.GetCloseFile();
        }
    };
    const time_t start = time(nullptr) - 600;
    const previewtest::TestStream stream = previewtest::MakeStream(50, start);
    ASSERT_TRUE(record.StartRecord(Param("fe80::1"), stream.header.data(), 40));
    EXPECT_TRUE(record.m_bHeaderWritten.load());
    for (const auto& packet : stream.packets)
    {
        record.InputData(packet.data(), uint32_t(packet.size()), 2);
    }
    record.StopRecord();
    EXPECT_FALSE(record.m_bRecording.load());
    // Must return before closed is read, because the lambda above fills it from the close
    // notification, which arrives on another thread.
    ASSERT_TRUE(record.WaitForClose(5000));
    // The stop is told on this thread and the close on the storage's message thread: either may
    // come first.
    std::vector<int32_t> states = log.States();
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0], CRecord::STATE_RECORD_STARTED);
    // Only the tail is sorted: 1, 3, 2 becomes 1, 2, 3, while a start that did not come first has
    // already failed the check above.
    std::sort(states.begin() + 1, states.end());
    EXPECT_EQ(states, (std::vector<int32_t>{1, 2, 3}));
    ASSERT_FALSE(closed.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(closed.rfind(m_video, 0), 0u) << closed;
    EXPECT_NE(closed.find("fe80##1_8000_1_7_-1"), std::string::npos);

    AVFormatContext* format = nullptr;
    ASSERT_EQ(avformat_open_input(&format, closed.c_str(), nullptr, nullptr), 0);
    ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
    // The duration counts in microseconds, so 2000000 gives 2.0 seconds.
    const double seconds = format->duration / double(AV_TIME_BASE);
    EXPECT_NEAR(seconds, 2.0, 0.2);
    avformat_close_input(&format);
}

TEST_F(RecordTest, StartingAgainStopsTheOldFileFirst)
{
    CRecord record;
    previewtest::CStateLog log(&record, [&] { return record.GetState(); });
    const unsigned char zero[40] = {};
    ASSERT_TRUE(record.StartRecord(Param("10.0.0.5"), zero, 40));
    EXPECT_FALSE(record.m_bHeaderWritten.load()) << "an empty header waits for the stream's own";
    ASSERT_TRUE(record.StartRecord(Param("10.0.0.6"), zero, 40));
    record.StopRecord();
    // One stop comes from the restart and one from the first call; this repeated call must add
    // none, which keeps the count below at two.
    record.StopRecord();
    const std::vector<int32_t> states = log.States();
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(states.begin(), states.begin() + 3), (std::vector<int32_t>{1, 2, 1}));
    EXPECT_EQ(log.Count(CRecord::STATE_RECORD_STOPPED), 2);
}

TEST_F(RecordTest, AFullDiskIsToldAndUnknownMessagesAreNot)
{
    CRecord record;
    previewtest::CStateLog log(&record, [&] { return record.GetState(); });
    // Each code is answered with 1, yet the three calls together leave a single state, so the
    // return value does not tell whether observers were notified.
    EXPECT_EQ(CRecord::RecordMsgCallBack(1, nullptr, 0, &record), 1);
    EXPECT_EQ(CRecord::RecordMsgCallBack(2, nullptr, 0, &record), 1);
    EXPECT_EQ(CRecord::RecordMsgCallBack(77, nullptr, 0, &record), 1);
    EXPECT_EQ(log.States(), (std::vector<int32_t>{CRecord::STATE_DISK_FULL}));
    EXPECT_FALSE(record.m_bRecording.load());
}

TEST_F(RecordTest, RemovedFileMessageDeletesOnlyTheRow)
{
    const std::string path = m_video + "old.mp4";
    KestrelTest::WriteFile(path, "mp4");
    const tagClipFileData row = CFileMgr::Instance()->AddClipFile(1, 2, 0, 100, "old.mp4", "", path, 100, 200, 3);
    CRecord record;
    std::vector<char> info(path.begin(), path.end());
    // The path travels as a C string, so the terminator is added by hand and counted in the size
    // passed.
    info.push_back('\0');
    EXPECT_EQ(CRecord::RecordMsgCallBack(4, info.data(), unsigned(info.size()), &record), 1);
    tagClipFileData found;
    EXPECT_FALSE(CFileMgr::Instance()->FindClipFileByLSH(found, row.LSH));
    EXPECT_TRUE(KestrelTest::FileExists(path));

    // A message for a recorder that has gone reaches nobody.
    CRecord* gone = new CRecord;
    previewtest::CStateLog log(gone, [&] { return gone->GetState(); });
    delete gone;
    EXPECT_EQ(CRecord::RecordMsgCallBack(1, nullptr, 0, gone), 1);
}
}  // namespace
