#pragma once
// Shared pieces of the player tests: encoded streams from the emulator's media library, a test
// sink, a display-callback recorder and a port that is given back at the end of each test.

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LiveSource.h"
#include "MediaLoop.h"
#include "PlayKit.h"
#include "PlayKitSink.h"
#include "StreamFormat.h"

namespace PlayKitTest {
// A sink that keeps the feed it is given; it reads pictures only when asked to.
class CTestSink : public PlayKit::IVideoSink
{
public:
    void AttachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_feed = feed;
        ++m_attached;
    }
    void DetachFeed(const PlayKit::FeedPtr& feed) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_feed == feed)
        {
            m_feed.reset();
        }
        ++m_detached;
    }
    PlayKit::FeedPtr Feed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_feed;
    }
    int Attached()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_attached;
    }
    int Detached()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_detached;
    }

private:
    std::mutex m_mutex;
    PlayKit::FeedPtr m_feed;
    int m_attached = 0;
    int m_detached = 0;
};

// Counts display callbacks per port and keeps the last picture.
struct DisplayRecord
{
    std::mutex mutex;
    std::atomic<int> count{0};
    std::atomic<int> afterClose{0};
    std::atomic<bool> closed{false};
    std::atomic<int> width{0};
    std::atomic<int> height{0};
    std::atomic<int32_t> stamp{-1};
    std::vector<char> last;  // guarded by mutex
};

DisplayRecord& Record(int port);
void ResetRecord(int port);
void RecordDisplay(int port, char* buffer, int32_t size, int32_t width, int32_t height, int32_t stamp, int32_t type,
                   int32_t reserved);

// Encoded test streams.
std::shared_ptr<const KxDevsim::CEncodedLoop> Loop(uint16_t width = 320, uint16_t height = 240);

// Device time of frame i of a stream that starts at base (25 frames a second).
KxStream::FrameTime FrameTimeOf(const KxStream::FrameTime& base, int frame, int rate = 25);
uint32_t Packed(const KxStream::FrameTime& t);

// A stream: the 40-byte header followed by `frames` packets, with device times from base.
struct Stream
{
    std::vector<uint8_t> header;
    std::vector<uint8_t> data;
    std::vector<size_t> packetEnds;  // end offset of each packet in data
};
Stream MakeStream(int frames, const KxStream::FrameTime& base, uint16_t width = 320, uint16_t height = 240,
                  bool withAudio = false);

// A camera-like stream: textured blocks moving over a gradient with sensor noise, encoded as a
// camera sends it (no B frames, a key frame every 25 pictures with its parameter sets, deblocking
// on, for H.265 also sample adaptive offset), so that the decoder's filters run over every row.
// Video only, device times from kBase. Empty when no encoder of the codec opens. interlaced: H.264
// coded as frame and field macroblock pairs, as analogue cameras behind an encoder send it.
// bFrames: up to that many B frames between reference pictures, as an encoder's defaults make them
// (the packets in decoding order, each stamped with its picture's time: frame i at 40 i ms).
Stream MakeCameraStream(uint16_t codec, uint16_t width, uint16_t height, int frames, bool interlaced = false,
                        int bFrames = 0);
// The payloads of the video packets of a stream, in order.
std::vector<std::vector<uint8_t>> VideoPayloads(const Stream& s);

// Writes an MP4 of the loop's frames with libavformat; creation_time holds the device time.
bool WriteMp4(const std::string& path, int frames, const KxStream::FrameTime& base);

// Decodes a JPEG file; false when it is not one.
bool DecodeJpeg(const std::string& path, int& width, int& height, double& meanLuma);

// A port taken for one test and given back at its end.
class CPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PlayKit_GetPort(&m_port));
        ResetRecord(m_port);
    }
    void TearDown() override
    {
        if (m_port > 0)
        {
            PlayKit_FreePort(m_port);
        }
    }

    // Opens a live or recorded stream on the port with the display recorder.
    void OpenStream(const Stream& s, uint32_t mode = PLAYKIT_STREAM_REALTIME, uint32_t buffer = 2097152)
    {
        ASSERT_TRUE(PlayKit_SetStreamOpenMode(m_port, mode));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
        ASSERT_TRUE(PlayKit_OpenStream(m_port, s.header.data(), uint32_t(s.header.size()), buffer));
    }

    int m_port = -1;
};

extern const KxStream::FrameTime kBase;
}  // namespace PlayKitTest
