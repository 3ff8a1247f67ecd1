// Stream mode: ports, the header, the bounded source buffer, sinks, callbacks and stopping.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "PlayKitFixture.h"
#include "TestSupport.h"

using namespace PlayKitTest;
using KestrelTest::WaitFor;

namespace {
// The value is only a key: a sink is registered under it and PlayKit_Play finds the sink by it.
// The tests here do not read through the pointer, so no window has to exist.
void* const kWindow = reinterpret_cast<void*>(uintptr_t(0x5100));

// Takes the second number of statm, the resident pages, and counts a page as 4096 bytes: 2560
// pages give 10485760 bytes. When the file cannot be read the numbers stay 0 and so does the
// result.
size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

class PlayKitStream : public CPortTest
{
protected:
    // The sink goes before the port does. A test that leaves early through a failed ASSERT has its
    // stream still open while its sink, a local of the test body, is already destroyed; freeing
    // the port first could then call DetachFeed on that sink.
    void TearDown() override
    {
        PlayKit::UnregisterVideoSink(kWindow);
        CPortTest::TearDown();
    }
};
}  // namespace

TEST(PlayKitPorts, NumberedFromOneAndGivenBack)
{
    int a = -1;
    int b = -1;
    ASSERT_TRUE(PlayKit_GetPort(&a));
    ASSERT_TRUE(PlayKit_GetPort(&b));
    EXPECT_GE(a, 1);
    EXPECT_NE(a, b);
    EXPECT_TRUE(PlayKit_FreePort(a));
    // A port that has been given back counts as not taken, so freeing it twice fails, and the
    // reason can still be asked for under its number.
    EXPECT_FALSE(PlayKit_FreePort(a));
    EXPECT_EQ(PlayKit_GetLastError(a), PLAYKIT_INVALID_PORT);
    int again = -1;
    ASSERT_TRUE(PlayKit_GetPort(&again));
    EXPECT_EQ(again, a);  // the lowest free port
    EXPECT_TRUE(PlayKit_FreePort(again));
    EXPECT_TRUE(PlayKit_FreePort(b));
}

TEST(PlayKitPorts, InvalidPortsAreRefused)
{
    // The last row is a number inside the valid range. Ports are handed out lowest first, so the
    // highest one is still untaken here and has to be refused for that reason, not for its value.
    struct Row
    {
        const char* name;
        int port;
    } rows[] = {{"none", -1}, {"zero", 0}, {"past_last", PLAYKIT_MAX_PORT + 1}, {"not_taken", PLAYKIT_MAX_PORT}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(PlayKit_Play(row.port, nullptr));
        EXPECT_EQ(PlayKit_GetLastError(row.port), PLAYKIT_INVALID_PORT);
        EXPECT_FALSE(PlayKit_InputData(row.port, reinterpret_cast<const uint8_t*>("x"), 1));
        // This call returns a time and not a success flag, so its failure shows as the reserved
        // value PLAYKIT_NO_TIME.
        EXPECT_EQ(PlayKit_GetSpecialData(row.port), PLAYKIT_NO_TIME);
    }
    EXPECT_FALSE(PlayKit_GetPort(nullptr));
}

TEST(PlayKitPorts, AllTakenGivesNone)
{
    std::vector<int> taken;
    int port = 0;
    // The loop ends with the first call that fails. That call also sets the variable to -1, and as
    // there is no port to ask about, the error is then read under -1.
    while (PlayKit_GetPort(&port))
    {
        taken.push_back(port);
    }
    EXPECT_EQ(port, -1);
    EXPECT_EQ(PlayKit_GetLastError(-1), PLAYKIT_NO_FREE_PORT);
    // Holds only when no port is taken as the test begins: a port that an earlier test in the same
    // process kept would make the count one short.
    EXPECT_EQ(taken.size(), size_t(PLAYKIT_MAX_PORT));
    for (int p : taken)
    {
        PlayKit_FreePort(p);
    }
}

TEST_F(PlayKitStream, HeaderIsChecked)
{
    const Stream s = MakeStream(1, kBase);
    std::vector<uint8_t> corrupt = s.header;
    corrupt[12] ^= 1;  // width, so the checksum fails
    // The error tells bad arguments from bad content: a null header of the right size and a buffer
    // below the minimum give PLAYKIT_PARA_OVER, while 39 bytes, one short of the header, and a
    // failed checksum give PLAYKIT_FILE_HEADER_ERROR.
    struct Row
    {
        const char* name;
        const uint8_t* header;
        uint32_t size;
        uint32_t buffer;
        int error;
    } rows[] = {
        {"short_header", s.header.data(), 39, 2097152, PLAYKIT_FILE_HEADER_ERROR},
        {"no_header", nullptr, 40, 2097152, PLAYKIT_PARA_OVER},
        {"corrupt_header", corrupt.data(), 40, 2097152, PLAYKIT_FILE_HEADER_ERROR},
        {"buffer_too_small", s.header.data(), 40, 1024, PLAYKIT_PARA_OVER},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(PlayKit_OpenStream(m_port, row.header, row.size, row.buffer));
        EXPECT_EQ(PlayKit_GetLastError(m_port), row.error);
    }
    // The refused opens above must leave the port closed, so input is still out of order here. The
    // second open further down gets the same error from the opposite state, a stream already open.
    EXPECT_FALSE(PlayKit_InputData(m_port, s.data.data(), 64));
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_ORDER_ERROR);
    ASSERT_TRUE(PlayKit_OpenStream(m_port, s.header.data(), 40, 2097152));
    EXPECT_FALSE(PlayKit_OpenStream(m_port, s.header.data(), 40, 2097152));
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_ORDER_ERROR);
    int32_t w = 0;
    int32_t h = 0;
    // No packet has been put in yet, so the size can come only from the header.
    ASSERT_TRUE(PlayKit_GetPictureSize(m_port, &w, &h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, PicturesReachSinkAndCallbackWithDeviceTimes)
{
    CTestSink sink;
    PlayKit::RegisterVideoSink(kWindow, &sink);
    const Stream s = MakeStream(40, kBase);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    ASSERT_EQ(sink.Attached(), 1);
    // The test keeps its own reference to the feed, because the sink drops its one on DetachFeed
    // and the feed is still asked for its state after the stop.
    PlayKit::FeedPtr feed = sink.Feed();
    ASSERT_TRUE(feed);
    // Fed in pieces that split packets anywhere.
    for (size_t pos = 0; pos < s.data.size(); pos += 777)
    {
        const uint32_t n = uint32_t(std::min<size_t>(777, s.data.size() - pos));
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + pos, n));
    }
    // The display thread calls back and then publishes: wait for both.
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 40 && feed->Published() == 40u; }));
    PlayKit::PicturePtr picture = feed->Newest();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 320);
    EXPECT_EQ(picture->Height(), 240);
    // Stamps are milliseconds from the first picture: at 25 frames a second the 40th picture,
    // number 39, stands at 39 * 40 = 1560. The played time checked below is the same moment in
    // whole seconds, 1.
    EXPECT_EQ(picture->TimeStamp(), 39 * 40);
    EXPECT_EQ(picture->PackedTime(), Packed(FrameTimeOf(kBase, 39)));
    EXPECT_EQ(PlayKit_GetSpecialData(m_port), Packed(FrameTimeOf(kBase, 39)));
    EXPECT_EQ(PlayKit_GetPlayedTime(m_port), 1u);  // 1.56 s after the first picture

    // The raster path: an RGB picture at the sink's size.
    PlayKit::CScaler scaler;
    std::vector<uint8_t> rgb(160 * 4 * 120, 0);
    ASSERT_TRUE(scaler.ToRgb32(*picture, 160, 120, rgb.data(), 160 * 4));
    size_t lit = 0;
    for (size_t i = 0; i < rgb.size(); i += 4)
    {
        // The fourth byte of a pixel is left out, so that a filled padding byte does not make a
        // black pixel count as lit.
        lit += (rgb[i] | rgb[i + 1] | rgb[i + 2]) != 0;
    }
    // The buffer has 76800 bytes, or 19200 pixels, and an eighth of the bytes is 9600: more than
    // half of the pixels must have some colour.
    EXPECT_GT(lit, rgb.size() / 8);
    // A row of 160 pixels needs 640 bytes, so a stride of 100 must be refused instead of letting
    // the rows overwrite one another.
    EXPECT_FALSE(scaler.ToRgb32(*picture, 160, 120, rgb.data(), 100));

    EXPECT_TRUE(PlayKit_Stop(m_port));
    EXPECT_EQ(sink.Detached(), 1);
    EXPECT_FALSE(feed->Active());
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

// The display callback gets the picture the sink gets, packed, whether the decoder's buffers are
// handed over as they are (rows at the decoder's alignment) or copied (other widths, cropping).
TEST_F(PlayKitStream, DisplayCallbackPicturePacksTheSinksPicture)
{
    // 136 rows are eight and a half blocks of 16, so a picture coded in such blocks has 144 rows,
    // of which the last 8 must not reach the callback.
    struct Row
    {
        const char* name;
        uint16_t width;
        uint16_t height;
    } rows[] = {{"copied_320x240", 320, 240}, {"handed_over_256x144", 256, 144}, {"cropped_256x136", 256, 136}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The port is the same for each row of the table, and the wait below compares with exactly
        // 5 callbacks, so the count has to start again from 0.
        ResetRecord(m_port);
        CTestSink sink;
        PlayKit::RegisterVideoSink(kWindow, &sink);
        const Stream s = MakeStream(5, kBase, row.width, row.height);
        OpenStream(s);
        ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
        PlayKit::FeedPtr feed = sink.Feed();
        ASSERT_TRUE(feed);
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
        ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 5 && feed->Published() == 5; }));
        PlayKit::PicturePtr picture = feed->Newest();
        ASSERT_TRUE(picture);
        const int w = row.width;
        const int h = row.height;
        // Chroma has half the size in both directions, rounded up so that an odd last column or
        // row keeps its sample. For 320x240 that is 160x120, and the packed picture takes 76800 +
        // 2 * 19200 = 115200 bytes.
        const int cw = (w + 1) / 2;
        const int ch = (h + 1) / 2;
        std::vector<char> expected;
        for (int p = 0; p < 3; ++p)
        {
            for (int y = 0; y < (p ? ch : h); ++y)
            {
                // Rows are found by the plane's stride but copied only to their visible width, so
                // the padding at their ends does not get into the expected bytes.
                const uint8_t* line = picture->Plane(p) + size_t(y) * picture->Stride(p);
                expected.insert(expected.end(), line, line + (p ? cw : w));
            }
        }
        {
            std::lock_guard<std::mutex> lock(Record(m_port).mutex);
            EXPECT_EQ(Record(m_port).width.load(), w);
            EXPECT_EQ(Record(m_port).height.load(), h);
            EXPECT_TRUE(Record(m_port).last == expected);
        }
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        // The sink lives only until the end of this pass, so its registration must end here, and
        // the next pass registers another one under the same window.
        PlayKit::UnregisterVideoSink(kWindow);
    }
}

namespace {
// A picture of smooth gradients whose value is known at any point: Y and V across, U down.
class CGradientPicture : public PlayKit::CPicture
{
public:
    // Fills the base class's fields directly, with no decoder involved. The plane pointers lead
    // into this object's own vectors, so a copy of it would still point at the rows of the object
    // it was copied from.
    CGradientPicture(int width, int height, const PLAYKIT_RECT& region)
    {
        m_width = width;
        m_height = height;
        m_region = region;
        for (int p = 0; p < 3; ++p)
        {
            const int pw = p ? (width + 1) / 2 : width;
            const int ph = p ? (height + 1) / 2 : height;
            m_strides[p] = pw + 24;  // rows longer than the picture
            m_data[p].assign(size_t(m_strides[p]) * ph, 0);
            for (int y = 0; y < ph; ++y)
            {
                for (int x = 0; x < pw; ++x)
                {
                    // Chroma samples sit in the middle of their 2x2 luma samples.
                    const double lx = p ? 2 * x + 0.5 : x;
                    const double ly = p ? 2 * y + 0.5 : y;
                    m_data[p][size_t(y) * m_strides[p] + x] = uint8_t(std::lround(Value(p, lx, ly)));
                }
            }
            m_planes[p] = m_data[p].data();
        }
    }
    // The test computes its expected colours from this same function, at positions between samples
    // too. Y runs from 40 to 220, U from 100 to 150 and V from 110 to 150, so each value fits a
    // byte and stays within the limited range without clipping.
    double Value(int plane, double x, double y) const
    {
        switch (plane)
        {
            case 0:
                return 40 + 150 * x / m_width + 30 * y / m_height;
            case 1:
                return 100 + 50 * y / m_height;
            default:
                return 110 + 40 * x / m_width;
        }
    }

private:
    std::vector<uint8_t> m_data[3];
};

// Expected colours can leave the byte range and must be cut as the scaler's bytes are: at the
// bottom right corner luma is 1.164 * 204 = 237.5, and blue adds 2.017 * 22 = 44.4, which makes
// 281.8 and is compared as 255.
double Clamp255(double v)
{
    return std::min(255.0, std::max(0.0, v));
}
}  // namespace

// Scaled down (through 2x2 averaging or not), up, to odd sizes and from a display region, every
// pixel keeps the colour of its place in the picture (BT.601 limited range); no column or row is
// left unwritten.
TEST(PlayKitScaler, GradientsKeepTheirColoursAtEverySize)
{
    // The sink widths 100 and 97 leave 4 and 1 pixels after the last whole group of 8, so the end
    // of a row is covered as well as its middle. The region row checks that positions count from
    // the region's corner and not from the picture's.
    struct Row
    {
        const char* name;
        int width;
        int height;
        PLAYKIT_RECT region;
        int sinkW;
        int sinkH;
    } rows[] = {
        {"down_8_to_3", 1280, 720, {0, 0, 1280, 720}, 480, 270},
        {"down_4_to_1", 1920, 1080, {0, 0, 1920, 1080}, 480, 270},
        {"down_less_than_twice", 704, 576, {0, 0, 704, 576}, 480, 270},
        {"up", 352, 288, {0, 0, 352, 288}, 480, 270},
        {"same_size", 320, 240, {0, 0, 320, 240}, 320, 240},
        {"region_to_width_not_of_8", 320, 240, {80, 60, 240, 180}, 100, 70},
        {"odd_sizes", 321, 241, {0, 0, 321, 241}, 97, 61},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const CGradientPicture picture(row.width, row.height, row.region);
        PlayKit::CScaler scaler;
        const int stride = row.sinkW * 4;
        std::vector<uint8_t> rgb(size_t(stride) * row.sinkH, 0);
        ASSERT_TRUE(scaler.ToRgb32(picture, row.sinkW, row.sinkH, rgb.data(), stride));
        // Kept as double so that the divisions below do not drop the fraction of a position.
        const double regionW = row.region.right - row.region.left;
        const double regionH = row.region.bottom - row.region.top;
        double worst = 0;
        double sum = 0;
        int count = 0;
        // Edge pixels blend with clamped samples: the inside is compared.
        for (int j = 2; j < row.sinkH - 2; ++j)
        {
            for (int i = 2; i < row.sinkW - 2; ++i)
            {
                // Maps the centre of a sink pixel to the picture, where sample positions are whole
                // numbers; hence half a pixel is added before scaling and taken off after it. From
                // 1280 to 480 columns, pixel 2 falls at 2.5 * 1280 / 480 - 0.5 = 6.17.
                const double x = row.region.left + (i + 0.5) * regionW / row.sinkW - 0.5;
                const double y = row.region.top + (j + 0.5) * regionH / row.sinkH - 0.5;
                const double luma = 1.164 * (picture.Value(0, x, y) - 16);
                const double u = picture.Value(1, x, y) - 128;
                const double v = picture.Value(2, x, y) - 128;
                // The order is that of the bytes in memory: blue, green, red. The fourth byte of
                // the pixel is not compared.
                const double want[3] = {Clamp255(luma + 2.017 * u), Clamp255(luma - 0.392 * u - 0.813 * v),
                                        Clamp255(luma + 1.596 * v)};
                const uint8_t* px = rgb.data() + size_t(j) * stride + size_t(i) * 4;
                for (int c = 0; c < 3; ++c)
                {
                    const double d = std::fabs(px[c] - want[c]);
                    worst = std::max(worst, d);
                    sum += d;
                    ++count;
                }
            }
        }
        // The largest difference finds a single wrong pixel, the mean a slight shift of the whole
        // picture. Green is at least 53 anywhere in this gradient, so a compared pixel still at
        // its initial 0 breaks the first limit.
        EXPECT_LE(worst, 6.0);
        EXPECT_LE(sum / count, 2.0);
    }
}

TEST_F(PlayKitStream, InputRefusedWhenFullAndAcceptedAfterDrain)
{
    const Stream s = MakeStream(25, kBase);
    OpenStream(s, PLAYKIT_STREAM_REALTIME, PLAYKIT_MIN_SOURCE_BUF);
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    // Paused before the first input, so that nothing is taken out of the buffer while it fills.
    // The exact byte counts checked below depend on that.
    ASSERT_TRUE(PlayKit_Pause(m_port, TRUE));
    // The same second of packets again and again until the buffer is full.
    std::vector<std::pair<size_t, size_t>> packets;  // offset, size
    // Turns end offsets into pairs of offset and size: ends at 500 and 700 give (0, 500) and (500,
    // 200). The step stores the old end as the next start before it moves the index on.
    for (size_t i = 0, pos = 0; i < s.packetEnds.size(); pos = s.packetEnds[i++])
    {
        packets.emplace_back(pos, s.packetEnds[i] - pos);
    }
    size_t accepted = 0;
    size_t refusedAt = 0;
    bool refused = false;
    // The bound ends the loop when the buffer does not refuse at all; the test then fails at the
    // ASSERT instead of running on.
    for (size_t i = 0; i < 100000 && !refused; ++i)
    {
        const auto& p = packets[i % packets.size()];
        if (PlayKit_InputData(m_port, s.data.data() + p.first, uint32_t(p.second)))
        {
            accepted += p.second;
        }
        else
        {
            refused = true;
            refusedAt = i % packets.size();
        }
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_BUF_OVER);
    EXPECT_LE(accepted, size_t(PLAYKIT_MIN_SOURCE_BUF));
    // Together with the line before, this puts the refusal at the exact limit: what went in fits,
    // and the refused packet on top of it would not have.
    EXPECT_GT(accepted + packets[refusedAt].second, size_t(PLAYKIT_MIN_SOURCE_BUF));
    // A refused packet must leave no part behind, so the buffer holds just the sum of the accepted
    // ones.
    EXPECT_EQ(PlayKit_GetSourceBufferRemain(m_port), accepted);
    EXPECT_EQ(Record(m_port).count.load(), 0);

    ASSERT_TRUE(PlayKit_Pause(m_port, FALSE));
    // The refused packet is the next one in order. It is offered again until decoding has made
    // enough room for it.
    const auto& p = packets[refusedAt];
    EXPECT_TRUE(
        WaitFor([&] { return PlayKit_InputData(m_port, s.data.data() + p.first, uint32_t(p.second)) == TRUE; }));
    EXPECT_TRUE(WaitFor([&] { return PlayKit_GetSourceBufferRemain(m_port) == 0; }));
    EXPECT_GT(Record(m_port).count.load(), 0);
    EXPECT_TRUE(PlayKit_ResetSourceBuffer(m_port));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, NoCallbackAfterStopOrClose)
{
    struct Row
    {
        const char* name;
        bool closeOnly;
    } rows[] = {{"stop_then_close", false}, {"close_only", true}};
    // The stop comes after a few of the 250 pictures, so the feeding thread can still be putting
    // packets in while the port stops and closes.
    const Stream s = MakeStream(250, kBase);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ResetRecord(m_port);
        OpenStream(s);
        // Counts a draw callback only once the close has returned and the flag is set. The display
        // callback is watched separately, through the picture count.
        ASSERT_TRUE(PlayKit_RegisterDrawFun(
            m_port, [](int port, void*, intptr_t) { Record(port).closed ? ++Record(port).afterClose : 0; }, 7));
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        std::atomic<bool> feeding{true};
        std::thread feeder([&] {
            size_t pos = 0;
            for (size_t end : s.packetEnds)
            {
                // Only a full buffer is worth another try. On a different error, such as the one
                // after the close, the loop goes on to the next packet, so the thread reaches its
                // end by itself.
                while (feeding && !PlayKit_InputData(m_port, s.data.data() + pos, uint32_t(end - pos)) &&
                       PlayKit_GetLastError(m_port) == PLAYKIT_BUF_OVER)
                {
                    std::this_thread::yield();
                }
                pos = end;
            }
        });
        ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() > 5; }));
        if (!row.closeOnly)
        {
            EXPECT_TRUE(PlayKit_Stop(m_port));
        }
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        // Set only after the close has returned: a draw callback that runs earlier is allowed, one
        // that runs from here on is late.
        Record(m_port).closed = true;
        const int count = Record(m_port).count;
        // The wait is meant to time out: for 200 ms the picture count must not move.
        EXPECT_FALSE(WaitFor([&] { return Record(m_port).count.load() != count; }, std::chrono::milliseconds(200)));
        EXPECT_EQ(Record(m_port).afterClose.load(), 0);
        // Cleared before the join, so that a feeder still trying against a full buffer leaves its
        // loop.
        feeding = false;
        feeder.join();
    }
}

// A stream waiting for its first data sleeps without a timer: data, a pause and a stop still reach
// its decoding thread, which ends with the stop instead of being left waiting.
TEST_F(PlayKitStream, AnIdleStreamWakesForDataPauseAndStop)
{
    // Linux keeps one directory per thread of the process there, so the count also covers threads
    // the test has no handle to.
    const auto threads = [] {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        {
            count += entry.is_directory() ? 1 : 0;
        }
        return count;
    };
    struct Row
    {
        const char* name;
        bool pause;  // paused and resumed while idle
        bool data;   // data comes after the idle wait
    } rows[] = {{"stop", false, false}, {"pause_then_stop", true, false}, {"data_after_pause", true, true}};
    const Stream s = MakeStream(25, kBase);
    // A stream opened and closed once first: threads that a runtime starts with the first thread
    // the process makes (a sanitizer's, say) are there before the counts.
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    EXPECT_TRUE(PlayKit_Stop(m_port));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ResetRecord(m_port);
        const size_t before = threads();
        OpenStream(s);
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        EXPECT_TRUE(WaitFor([&] { return threads() > before; }));
        // Both calls find the stream without data: the thread is woken for them, has nothing to
        // decode and must go back to waiting in a state from which data or a stop can still wake
        // it.
        if (row.pause)
        {
            EXPECT_TRUE(PlayKit_Pause(m_port, TRUE));
            EXPECT_TRUE(PlayKit_Pause(m_port, FALSE));
        }
        if (row.data)
        {
            EXPECT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
            EXPECT_TRUE(WaitFor([&] { return Record(m_port).count.load() > 0; }));
        }
        EXPECT_TRUE(PlayKit_Stop(m_port));
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        // Waited for and not compared once, because the kernel can list a thread for a moment
        // after it has been joined. A thread left waiting would keep the count above its earlier
        // value.
        EXPECT_TRUE(WaitFor([&] { return threads() == before; }));
    }
}

TEST_F(PlayKitStream, StopFromInsideDisplayCallback)
{
    // Static because the callback is a plain function pointer and its lambda can capture nothing.
    // It is set to 0 below since a static keeps its value when the test is repeated in one
    // process.
    static std::atomic<int> s_calls{0};
    s_calls = 0;
    const Stream s = MakeStream(10, kBase);
    ASSERT_TRUE(
        PlayKit_SetDisplayCallBack(m_port, [](int port, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
            ++s_calls;
            // The stop is called on the very thread that delivers pictures. If it waited for that
            // thread to end it would wait for itself, and the close at the end of the test would
            // not be reached.
            PlayKit_Stop(port);
        }));
    ASSERT_TRUE(PlayKit_OpenStream(m_port, s.header.data(), 40, 2097152));
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
    ASSERT_TRUE(WaitFor([&] { return s_calls.load() == 1; }));
    // Nine more pictures were put in with the first, so a second call would show that the stop did
    // not hold.
    EXPECT_FALSE(WaitFor([&] { return s_calls.load() > 1; }, std::chrono::milliseconds(200)));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

// The callback stops its port while the caller's thread stops it too: neither waits for the other.
TEST_F(PlayKitStream, StopFromCallbackWhileStoppedOutside)
{
    static std::atomic<bool> s_entered{false};
    static std::atomic<bool> s_stopping{false};
    static std::atomic<bool> s_left{false};
    const Stream s = MakeStream(10, kBase);
    ASSERT_TRUE(
        PlayKit_SetDisplayCallBack(m_port, [](int port, char*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
            // The first callback of a round goes on to stop the port; a later one returns at once,
            // so the flags of the round are set by a single caller.
            if (s_entered.exchange(true))
            {
                return;
            }
            // Holds the callback until the other thread is about to call its own stop, so that the
            // two stops overlap as closely as they can.
            WaitFor([] { return s_stopping.load(); });
            PlayKit_Stop(port);
            s_left = true;
        }));
    ASSERT_TRUE(PlayKit_OpenStream(m_port, s.header.data(), 40, 2097152));
    // Which stop gets in first is a matter of timing, so the meeting is repeated.
    for (int round = 0; round < 5; ++round)
    {
        s_entered = false;
        s_stopping = false;
        s_left = false;
        // Drops what the stopped round left unread, so that the next one starts with the whole
        // stream and not in the middle of the old one.
        ASSERT_TRUE(PlayKit_ResetSourceBuffer(m_port));
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
        ASSERT_TRUE(WaitFor([] { return s_entered.load(); }));
        std::atomic<bool> stopped{false};
        std::thread outside([&] {
            s_stopping = true;
            EXPECT_TRUE(PlayKit_Stop(m_port));
            stopped = true;
        });
        // Both sides must get through: the outer stop has returned and the callback has left its
        // own.
        const bool done = WaitFor([&] { return stopped.load() && s_left.load(); });
        if (!done)
        {
            // A thread that hangs cannot be joined, and destroying a std::thread that is still
            // joinable ends the whole program. Detached, the failure can be reported.
            outside.detach();
            FAIL() << "stop from the callback and from outside wait for each other (round " << round << ")";
        }
        outside.join();
    }
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, SinkThatNeverReadsKeepsMemoryFlat)
{
    CTestSink sink;
    PlayKit::RegisterVideoSink(kWindow, &sink);
    const Stream s = MakeStream(25, kBase, 640, 360);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    PlayKit::FeedPtr feed = sink.Feed();
    ASSERT_TRUE(feed);
    // The same second of pictures again and again (the decoder does not mind the repeated stamps).
    auto feedRounds = [&](int rounds) {
        for (int r = 0; r < rounds; ++r)
        {
            while (!PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())))
            {
                std::this_thread::yield();
            }
        }
    };
    // Four rounds of 25 make 100 pictures. They let the decoder and the buffers reach their
    // working size, so that the first measurement already includes them.
    feedRounds(4);
    ASSERT_TRUE(WaitFor([&] { return feed->Published() >= 100; }));
    const size_t before = ResidentBytes();
    feedRounds(16);
    // Sixteen more rounds bring the total to 100 + 400 = 500 pictures.
    ASSERT_TRUE(WaitFor([&] { return feed->Published() >= 500; }, std::chrono::seconds(20)));
    const size_t after = ResidentBytes();
    EXPECT_EQ(feed->Taken(), 0u);
    // The feed holds one picture, and a new one replaces it when nobody took it: after 500
    // published pictures 499 are dropped and the newest is left.
    EXPECT_EQ(feed->Dropped(), feed->Published() - 1);
    // 400 pictures of 640x360 would be 138 MB if they were kept.
    EXPECT_LT(after, before + 16 * 1024 * 1024) << before << " -> " << after;
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, WindowSwitchAndUnregisteredSink)
{
    CTestSink first;
    CTestSink second;
    // Must differ from kWindow, or the second registration would be for the same window and there
    // would be nothing to switch between.
    void* const other = reinterpret_cast<void*>(uintptr_t(0x5200));
    PlayKit::RegisterVideoSink(kWindow, &first);
    PlayKit::RegisterVideoSink(other, &second);
    const Stream s = MakeStream(5, kBase);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    EXPECT_EQ(first.Attached(), 1);
    // Playing again with another window moves the running port over: the first sink is detached
    // and the second attached before the call returns, and the data put in afterwards goes to the
    // second feed.
    ASSERT_TRUE(PlayKit_Play(m_port, other));
    EXPECT_EQ(first.Detached(), 1);
    EXPECT_EQ(second.Attached(), 1);
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
    ASSERT_TRUE(WaitFor([&] { return second.Feed() && second.Feed()->Published() == 5; }));
    // A sink that went away is not called again.
    PlayKit::UnregisterVideoSink(other);
    EXPECT_TRUE(PlayKit_Stop(m_port));
    // Neither the unregistering nor the stop calls DetachFeed here. A sink's owner therefore must
    // not count on that call as a sign that the port is done with it.
    EXPECT_EQ(second.Detached(), 0);
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, DisplayRegionAndFullSizeCallback)
{
    CTestSink sink;
    PlayKit::RegisterVideoSink(kWindow, &sink);
    const Stream s = MakeStream(6, kBase);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, kWindow));
    // In order: no width, a negative edge, one column past the 320 of the picture, and a bottom
    // above the top.
    const PLAYKIT_RECT bad[] = {{10, 10, 10, 20}, {-1, 0, 20, 20}, {0, 0, 321, 240}, {0, 30, 20, 10}};
    for (const PLAYKIT_RECT& r : bad)
    {
        EXPECT_FALSE(PlayKit_SetDisplayRegion(m_port, 0, &r, nullptr, TRUE));
        EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_PARA_OVER);
    }
    const PLAYKIT_RECT zoom = {80, 60, 240, 180};
    EXPECT_FALSE(PlayKit_SetDisplayRegion(m_port, 1, &zoom, nullptr, TRUE));
    ASSERT_TRUE(PlayKit_SetDisplayRegion(m_port, 0, &zoom, nullptr, TRUE));
    // The end of the third packet: just three pictures are shown with the region set, and the
    // other three go in after it has been taken back.
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.packetEnds[2])));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 3; }));
    PlayKit::PicturePtr picture = sink.Feed()->TakeNewest();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Region().left, 80);
    EXPECT_EQ(picture->Region().bottom, 180);
    {
        // The region travels with the picture for the sink to apply. The callback still gets all
        // of it: 320 * 240 * 3 / 2 = 115200 bytes.
        std::lock_guard<std::mutex> lock(Record(m_port).mutex);
        EXPECT_EQ(Record(m_port).width.load(), 320);
        EXPECT_EQ(Record(m_port).height.load(), 240);
        EXPECT_EQ(Record(m_port).last.size(), size_t(320 * 240 * 3 / 2));
    }
    // None shows the whole picture again.
    ASSERT_TRUE(PlayKit_SetDisplayRegion(m_port, 0, nullptr, nullptr, TRUE));
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + s.packetEnds[2], uint32_t(s.data.size() - s.packetEnds[2])));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 6; }));
    picture = sink.Feed()->TakeNewest();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Region().right, 320);
    EXPECT_EQ(picture->Region().top, 0);
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, JpegSnapshotDecodesBackAtFullSize)
{
    const Stream s = MakeStream(3, kBase);
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 3; }));
    std::vector<char> yuv;
    {
        std::lock_guard<std::mutex> lock(Record(m_port).mutex);
        yuv = Record(m_port).last;
    }
    double sourceLuma = 0;
    // Only the first 76800 bytes are luma. The cast matters where char is signed: a luma of 200
    // would be added as -56.
    for (int i = 0; i < 320 * 240; ++i)
    {
        sourceLuma += uint8_t(yuv[size_t(i)]);
    }
    sourceLuma /= 320 * 240;
    const std::string path = KestrelTest::ProgramDir() + "/snap.jpg";
    ASSERT_TRUE(PlayKit_ConvertToJpegFile(yuv.data(), int32_t(yuv.size()), 320, 240, PLAYKIT_T_I420, path.c_str()));
    int w = 0;
    int h = 0;
    double luma = 0;
    // The expected mean is the source mean stretched to full range: 126 becomes (126 - 16) * 255 /
    // 219, about 128. A JPEG written without the stretch would be off by more than the tolerance
    // in dark or bright pictures.
    ASSERT_TRUE(DecodeJpeg(path, w, h, luma));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    // The decoded picture is in video range (16-235), the JPEG in full range.
    EXPECT_NEAR(luma, (sourceLuma - 16) * 255 / 219, 3.0);

    // Bad arguments write nothing.
    const std::string bad = KestrelTest::ProgramDir() + "/bad.jpg";
    // One byte less than 320x240 needs, 115199 instead of 115200, then a picture type the call
    // does not accept. Both name the same file, so one check below covers the two.
    EXPECT_FALSE(PlayKit_ConvertToJpegFile(yuv.data(), int32_t(yuv.size()) - 1, 320, 240, PLAYKIT_T_I420, bad.c_str()));
    EXPECT_FALSE(PlayKit_ConvertToJpegFile(yuv.data(), int32_t(yuv.size()), 320, 240, 1, bad.c_str()));
    EXPECT_FALSE(PlayKit_ConvertToJpegFile(yuv.data(), int32_t(yuv.size()), 320, 240, PLAYKIT_T_I420,
                                           (KestrelTest::ProgramDir() + "/no/such/dir/x.jpg").c_str()));
    EXPECT_FALSE(KestrelTest::FileExists(bad));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, SoundIsHarmlessWithoutAudioOutput)
{
    const Stream s = MakeStream(10, kBase, 320, 240, true);
    EXPECT_FALSE(PlayKit_PlaySound(m_port));  // nothing open
    OpenStream(s);
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    EXPECT_TRUE(PlayKit_PlaySound(m_port));
    EXPECT_TRUE(PlayKit_SetVolume(m_port, 32767));
    EXPECT_EQ(PlayKit_GetVolume(m_port), 32767);
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
    // The stream carries audio packets too. Ten pictures must still come out, so playing sound
    // must not hold up the video.
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 10; }));
    EXPECT_TRUE(PlayKit_StopSound());
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

TEST_F(PlayKitStream, RecordedModeHonoursSpeedLadderAndPause)
{
    const Stream s = MakeStream(10, kBase);
    OpenStream(s, PLAYKIT_STREAM_FILE);
    EXPECT_FALSE(PlayKit_Fast(m_port));  // not playing
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_ORDER_ERROR);
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    for (int i = 0; i < PLAYKIT_MAX_SPEED_STEP; ++i)
    {
        EXPECT_TRUE(PlayKit_Fast(m_port)) << i;
    }
    EXPECT_FALSE(PlayKit_Fast(m_port));
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_PARA_OVER);
    // Twice the steps, because the way down starts at the fastest speed: the first half leads back
    // to normal, the second half to the slowest.
    for (int i = 0; i < 2 * PLAYKIT_MAX_SPEED_STEP; ++i)
    {
        EXPECT_TRUE(PlayKit_Slow(m_port)) << i;
    }
    EXPECT_FALSE(PlayKit_Slow(m_port));
    // Brings the speed back up to normal. The timing at the end is measured at that speed and
    // would be wrong at another one.
    for (int i = 0; i < PLAYKIT_MAX_SPEED_STEP; ++i)
    {
        EXPECT_TRUE(PlayKit_Fast(m_port));
    }
    EXPECT_TRUE(PlayKit_ThrowBFrameNum(m_port, 2));
    EXPECT_FALSE(PlayKit_SetDisplayBuf(m_port, 0));
    EXPECT_TRUE(PlayKit_SetDisplayBuf(m_port, 15));
    EXPECT_EQ(PlayKit_GetDisplayBuf(m_port), 15u);
    // Back to 0 before the data goes in, so that no picture is left out of the ten that are timed.
    EXPECT_TRUE(PlayKit_ThrowBFrameNum(m_port, 0));
    // Paced at normal speed: ten pictures take at least 360 ms.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == 10; }));
    // Ten pictures have nine gaps of 40 ms, 360 ms in all. The limit leaves 20 ms for timer and
    // thread jitter, and there is no upper limit, as a busy machine may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(340));
    EXPECT_TRUE(PlayKit_CloseStream(m_port));
}

// A live stream with B frames: the decoder holds its last pictures back until a later one is
// decoded. Where the input pauses, they are shown without further data, in order and once, and
// where the stream then goes on without a key frame its pictures follow, none shown twice and none
// going back in time.
namespace {
// Keeps the stamp of each shown picture, since order and repeats cannot be seen from a count and
// the last picture alone.
struct ShownStamps
{
    std::mutex mutex;
    std::vector<int32_t> stamps;
};
// One list for the whole program, because the display callback carries nothing that could lead to
// a list of the test's own. Only one port may record into it at a time.
ShownStamps& Shown()
{
    static ShownStamps shown;
    return shown;
}
void RecordStamp(int, char*, int32_t, int32_t, int32_t, int32_t stamp, int32_t, int32_t)
{
    std::lock_guard<std::mutex> lock(Shown().mutex);
    Shown().stamps.push_back(stamp);
}
size_t ShownCount()
{
    std::lock_guard<std::mutex> lock(Shown().mutex);
    return Shown().stamps.size();
}
// Returns a copy, so the caller can compare the stamps without holding the lock against the
// display callback.
std::vector<int32_t> ShownList()
{
    std::lock_guard<std::mutex> lock(Shown().mutex);
    return Shown().stamps;
}
// Plays the stream's header live on the port, the stamps of what it shows recorded from none.
void PlayLiveRecordingStamps(int port, const Stream& s)
{
    {
        std::lock_guard<std::mutex> lock(Shown().mutex);
        // Cleared before the stream opens, so that its first picture is not lost. The stream of
        // the previous run must be closed by then, or it could still add stamps.
        Shown().stamps.clear();
    }
    ASSERT_TRUE(PlayKit_SetStreamOpenMode(port, PLAYKIT_STREAM_REALTIME));
    ASSERT_TRUE(PlayKit_SetDisplayCallBack(port, RecordStamp));
    // The callers put in long runs of packets with one call and do not try again, so the buffer
    // must have room for the whole stream.
    ASSERT_TRUE(PlayKit_OpenStream(port, s.header.data(), uint32_t(s.header.size()), 4 * 1024 * 1024));
    ASSERT_TRUE(PlayKit_Play(port, nullptr));
}
}  // namespace

TEST_F(PlayKitStream, HeldPicturesOfAReorderedStreamAreShownWhenItsInputPauses)
{
    const int frames = 40;  // key frames at 0 and 25
    const Stream s = MakeCameraStream(KxStream::kVideoH264, 352, 288, frames, false, 2);
    ASSERT_FALSE(s.data.empty()) << "no encoder";
    // Per packet, of the packets up to it: how many pictures from the first on in display order
    // they complete, and the last picture among them.
    std::vector<int> shownUpTo;
    std::vector<int> lastIn;
    {
        // For packets in the order 0, 3, 1, 2 the run without a gap, shownUpTo, is 1, 1, 2, 4
        // pictures long, and the highest picture, lastIn, is 0, 3, 3, 3. A gap is there while the
        // run is shorter than the number of packets.
        int top = -1;
        int last = -1;
        std::vector<bool> in(size_t(frames), false);
        size_t begin = 0;
        for (size_t i = 0; i < s.packetEnds.size(); ++i)
        {
            KxStream::PacketHeader h;
            ASSERT_TRUE(KxStream::ParsePacketHeader(s.data.data() + begin, KxStream::kPacketHeaderSize, h));
            // Packets come in decoding order, but their stamps are display times 40 ms apart, so
            // the stamp gives the picture's place: 120 ms is picture 3.
            const int index = int(KxStream::TimeStampOf(h.timeStamp) / 40);
            in[size_t(index)] = true;
            last = std::max(last, index);
            while (top + 1 < frames && in[size_t(top + 1)])
            {
                ++top;
            }
            shownUpTo.push_back(top + 1);
            lastIn.push_back(last);
            begin = s.packetEnds[i];
        }
    }
    // Packets after which the input pauses: the pictures before them complete a run of the display
    // order (all of them can be shown), or not (a later picture is in, an earlier one still to come).
    auto splitWhere = [&](bool complete) {
        // With at most 23 packets in, at least two of the pictures before the key frame at 25 are
        // still to come, so the stream has to go on without a key frame after the pause.
        for (size_t k = 10; k < 24; ++k)
        {
            // Equal means that the first k packets are just the pictures 0 to k - 1. With the
            // order 0, 3, 1, 2 that holds for k = 4, but not for k = 2, where pictures 1 and 2 are
            // missing.
            if ((shownUpTo[k - 1] == int(k)) == complete)
            {
                return k;
            }
        }
        return size_t(0);
    };
    const size_t between = splitWhere(true);
    const size_t inside = splitWhere(false);
    ASSERT_TRUE(between >= 10 && inside >= 10) << "no such pause in this stream";
    struct Row
    {
        const char* name;
        std::vector<size_t> pauses;  // packets in before each pause; none: the stream in one burst
    } rows[] = {
        {"end_of_a_burst", {}},
        {"pause_between_runs_goes_on_without_key_frame", {between}},
        {"pause_inside_a_run_goes_on_without_key_frame", {inside}},
        {"second_pause_one_picture_after_the_first", {between, between + 1}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A failed ASSERT in the helper returns only from the helper, so this macro is needed to
        // end the test as well.
        ASSERT_NO_FATAL_FAILURE(PlayLiveRecordingStamps(m_port, s));
        size_t sent = 0;  // packets
        size_t late = 0;  // pictures that came after a pause but belong before one shown then
        std::vector<size_t> ends = row.pauses;
        ends.push_back(s.packetEnds.size());
        for (const size_t end : ends)
        {
            // Starts where the last packet already sent ended, so the pieces join without a gap or
            // a repeat.
            const size_t from = sent ? s.packetEnds[sent - 1] : 0;
            ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data() + from, uint32_t(s.packetEnds[end - 1] - from)));
            sent = end;
            // Every picture decoded comes out with no more data (less those passed over).
            EXPECT_TRUE(WaitFor([&] { return ShownCount() + late >= sent; }, std::chrono::seconds(20)))
                << ShownCount() << " shown after " << sent << " packets";
            // Pictures up to the highest one in, less the packets in: with 0 and 3 sent that is 3
            // + 1 - 2 = 2, the pictures 1 and 2, which come too late to be shown. Adding up is
            // right because at most one pause of a row leaves such a gap; two with gaps could
            // count a picture twice.
            late += size_t(lastIn[end - 1] + 1 - int(end));
        }
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
        const std::vector<int32_t> stamps = ShownList();
        // Sorted and without equal neighbours means that the stamps strictly rise.
        EXPECT_TRUE(std::is_sorted(stamps.begin(), stamps.end()) &&
                    std::adjacent_find(stamps.begin(), stamps.end()) == stamps.end())
            << "shown out of order or twice";
        // Only pictures that came after a pause but belong before one shown are left out.
        EXPECT_EQ(stamps.size(), size_t(frames) - late);
        // The last picture, number 39 at 1560 ms, must have come out although nothing follows it.
        // The check for an empty list is needed because back() on one is undefined.
        EXPECT_EQ(stamps.empty() ? -1 : stamps.back(), (frames - 1) * 40);
    }
}

// A live stream copies its packets from the last key frame on only where its decoder reorders
// pictures: without B frames the decoder holds none back, so nothing is drained or replayed. With B
// frames each group is kept from its key frame on, the first one too.
TEST_F(PlayKitStream, OnlyAReorderedLiveStreamKeepsItsPackets)
{
    const int frames = 40;  // key frames at 0 and 25
    // The count is exact: all 40 packets are copied, those of the first group from picture 0 as
    // well as those after the key frame at 25, or none at all.
    struct Row
    {
        const char* name;
        int bFrames;
        uint64_t copies;
    } rows[] = {
        {"no_b_frames_keep_none", 0, 0},
        {"b_frames_keep_every_packet_of_their_groups", 2, uint64_t(frames)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const Stream s = MakeCameraStream(KxStream::kVideoH264, 352, 288, frames, false, row.bFrames);
        ASSERT_FALSE(s.data.empty()) << "no encoder";
        ASSERT_NO_FATAL_FAILURE(PlayLiveRecordingStamps(m_port, s));
        ASSERT_TRUE(PlayKit_InputData(m_port, s.data.data(), uint32_t(s.data.size())));
        // Every picture shown: every packet went through the decoder.
        EXPECT_TRUE(WaitFor([&] { return ShownCount() == size_t(frames); }, std::chrono::seconds(20)))
            << ShownCount() << " shown";
        // Read while the stream is still open and after the last picture has been shown, so the
        // counter has seen the whole input.
        EXPECT_EQ(PlayKit::KeptPacketCopies(m_port), row.copies);
        EXPECT_TRUE(PlayKit_CloseStream(m_port));
    }
}
