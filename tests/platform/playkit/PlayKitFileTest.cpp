// File mode: our stream format and MP4, times, the end callback, position, pause and single frames.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <fstream>

#include "PlayKitFixture.h"
#include "TestSupport.h"

using namespace PlayKitTest;
using KestrelTest::WaitFor;

namespace {
// These tests write small video files, play them through the PlayKit calls and check what the
// callbacks recorded. Most follow one order: open, set the callbacks, play, speed up, wait for the
// end callback, stop and close. Pictures are counted in the port's record, ends and decode
// failures in counters whose address goes in as the user pointer, so a counter has to stay alive
// until its file is closed. The counters are atomic because the test polls them while playback
// runs. The files are built from MakeStream data, in places altered packet by packet with headers
// and checksums kept consistent on purpose or broken on purpose.
struct EndRecord
{
    std::atomic<int> ends{0};
    std::atomic<int> afterClose{0};
    std::atomic<bool> closed{false};
};

// A call that arrives once closed is set counts in both afterClose and ends, so ends remains the
// total of calls.
void OnEnd(int, void* user)
{
    auto* r = static_cast<EndRecord*>(user);
    if (r->closed)
    {
        ++r->afterClose;
    }
    ++r->ends;
}

std::string WriteKxFile(const std::string& name, int frames, bool withAudio = false)
{
    // One picture is added per 40 ms, so 50 frames put the last picture at 1960 ms and give the
    // file a length of 2000 ms.
    const Stream s = MakeStream(frames, kBase, 320, 240, withAudio);
    const std::string path = KestrelTest::ProgramDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(s.header.data()), std::streamsize(s.header.size()));
    out.write(reinterpret_cast<const char*>(s.data.data()), std::streamsize(s.data.size()));
    return path;
}

enum class Kind
{
    kOwn,
    kMp4,
};

// The tests of this fixture run once for each Kind, so what they expect has to hold for both
// containers alike.
class PlayKitFile : public CPortTest, public ::testing::WithParamInterface<Kind>
{
protected:
    std::string MakeFile(int frames)
    {
        if (GetParam() == Kind::kOwn)
        {
            return WriteKxFile("clip.mp4", frames);  // downloads keep our format under ".mp4"
        }
        const std::string path = KestrelTest::ProgramDir() + "/real.mp4";
        // EXPECT rather than ASSERT, because a function that returns a value cannot use the fatal
        // form. A failed write therefore still returns the path, and the test then stops at
        // opening it.
        EXPECT_TRUE(WriteMp4(path, frames, kBase));
        return path;
    }
    void Open(const std::string& path)
    {
        ASSERT_TRUE(PlayKit_OpenFile(m_port, path.c_str())) << PlayKit_GetLastError(m_port);
        ASSERT_TRUE(PlayKit_SetFileEndCallback(m_port, OnEnd, &m_end));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
    }
    // The end callback holds a pointer to this member. It belongs to the fixture, so it outlives
    // the test body and its CloseFile call.
    EndRecord m_end;
};
}  // namespace

TEST_P(PlayKitFile, TimesAndPlayingToTheEndWithoutWindow)
{
    Open(MakeFile(50));
    uint32_t begin = 0;
    uint32_t end = 0;
    // Starts at 7, a value other than zero, so that the argument is not already in a cleared state
    // before the call.
    uint32_t reserved = 7;
    ASSERT_TRUE(PlayKit_GetFileTimeEx(m_port, &begin, &end, &reserved));
    EXPECT_EQ(begin, Packed(kBase));
    EXPECT_EQ(end, Packed(FrameTimeOf(kBase, 49)));  // 1.96 s later: crosses into the next minute
    // 50 pictures of 40 ms make 2000 ms, so the length counts the last picture's own 40 ms, while
    // the end time above is the moment that picture starts.
    EXPECT_EQ(PlayKit_GetFileTime(m_port), 2u);
    int32_t w = 0;
    int32_t h = 0;
    ASSERT_TRUE(PlayKit_GetPictureSize(m_port, &w, &h));
    EXPECT_EQ(w, 320);
    // Fast, so that the test is quick; pictures still come in order to the end.
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(PlayKit_Fast(m_port));
    ASSERT_TRUE(PlayKit_Fast(m_port));
    ASSERT_TRUE(WaitFor([&] { return m_end.ends.load() == 1; }));
    EXPECT_EQ(Record(m_port).count.load(), 50);
    EXPECT_EQ(Record(m_port).stamp.load(), 49 * 40);
    EXPECT_EQ(PlayKit_GetSpecialData(m_port), Packed(FrameTimeOf(kBase, 49)));
    // The position stays at the start of the last picture, 1960 / 2000 = 0.98, and does not reach
    // 1.0 at the end. Played time is in whole seconds, so 1.96 s reads as 1.
    EXPECT_FLOAT_EQ(PlayKit_GetPlayPos(m_port), 49.0f * 40 / 2000);
    EXPECT_EQ(PlayKit_GetPlayedTime(m_port), 1u);
    // The end does not stop the player: a new position plays on.
    ASSERT_TRUE(PlayKit_SetPlayPos(m_port, 0.5f));
    ASSERT_TRUE(WaitFor([&] { return m_end.ends.load() == 2; }));
    // Half of 2000 ms is 1000 ms, which is picture 25. Pictures 25 to 49 are shown again, 25 of
    // them, on top of the first 50.
    EXPECT_EQ(Record(m_port).count.load(), 75);
    EXPECT_TRUE(PlayKit_Stop(m_port));
    EXPECT_TRUE(PlayKit_CloseFile(m_port));
    EXPECT_FALSE(PlayKit_GetFileTimeEx(m_port, &begin, &end, &reserved));
}

TEST_P(PlayKitFile, PauseSingleFrameAndPosition)
{
    Open(MakeFile(50));
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(PlayKit_Pause(m_port, TRUE));
    const int paused = Record(m_port).count;
    EXPECT_LE(paused, 2);
    // WaitFor gives false only once its time is up, so this watches for the full 300 ms. Running
    // on at 40 ms a picture would add about seven; one more is allowed for a picture already on
    // its way when the pause came.
    EXPECT_FALSE(WaitFor([&] { return Record(m_port).count.load() > paused + 1; }, std::chrono::milliseconds(300)));
    // Read after the quiet period and not at the pause, so that a late picture is already in the
    // number the steps below are counted from.
    const int held = Record(m_port).count;

    // One picture per step.
    ASSERT_TRUE(PlayKit_OneByOne(m_port));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == held + 1; }));
    ASSERT_TRUE(PlayKit_OneByOne(m_port));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() == held + 2; }));
    // Two steps must give exactly two pictures. The extra 200 ms would show a player that had gone
    // back to running by itself.
    EXPECT_FALSE(WaitFor([&] { return Record(m_port).count.load() > held + 2; }, std::chrono::milliseconds(200)));

    // The middle of the file, shown by a step while held.
    ASSERT_TRUE(PlayKit_SetPlayPos(m_port, 0.5f));
    ASSERT_TRUE(PlayKit_OneByOne(m_port));
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).stamp.load() == 1000; }));
    EXPECT_EQ(PlayKit_GetSpecialData(m_port), Packed(FrameTimeOf(kBase, 25)));
    // Positions are fractions of the file, so 1.5 is refused as out of range and nothing is
    // clamped to the end.
    EXPECT_FALSE(PlayKit_SetPlayPos(m_port, 1.5f));
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_PARA_OVER);

    // Play leaves single-frame mode.
    ASSERT_TRUE(PlayKit_Fast(m_port));
    ASSERT_TRUE(PlayKit_Fast(m_port));
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(WaitFor([&] { return m_end.ends.load() == 1; }));
    EXPECT_TRUE(PlayKit_CloseFile(m_port));
}

TEST_P(PlayKitFile, NoEndCallbackAfterClose)
{
    Open(MakeFile(10));
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    // Ten pictures last 400 ms. Stopping after the third leaves the end still ahead, so an end
    // callback seen later could only come from playback that outlived the close.
    ASSERT_TRUE(WaitFor([&] { return Record(m_port).count.load() >= 3; }));
    EXPECT_TRUE(PlayKit_Stop(m_port));
    EXPECT_TRUE(PlayKit_CloseFile(m_port));
    // Both flags are set after CloseFile has returned. Callbacks that ran during the close are
    // thus not held against it, only those that come later.
    m_end.closed = true;
    Record(m_port).closed = true;
    // 500 ms is longer than the whole 400 ms file, so a player still running would have reached
    // its end within the wait.
    EXPECT_FALSE(WaitFor([&] { return m_end.ends.load() > 0; }, std::chrono::milliseconds(500)));
    EXPECT_EQ(Record(m_port).afterClose.load(), 0);
}

using PlayKitFileCases = CPortTest;

// The generator gives each run a readable suffix, own_format or mp4, in place of an index. Test
// names allow only letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Formats, PlayKitFile, ::testing::Values(Kind::kOwn, Kind::kMp4),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::kOwn ? "own_format" : "mp4";
                         });

TEST_F(PlayKitFileCases, OpenFileErrors)
{
    struct Row
    {
        const char* name;
        std::string content;
        int error;
    } rows[] = {
        {"missing", "", PLAYKIT_OPEN_FILE_ERROR},
        {"garbage", "this is not a video file at all", PLAYKIT_OPEN_FILE_ERROR},
        {"own_magic_no_header", "KXMS and nothing valid", PLAYKIT_FILE_HEADER_ERROR},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string path = KestrelTest::ProgramDir() + "/" + row.name + ".mp4";
        // An empty content means that no file is written, which is how the "missing" row gets a
        // path with nothing behind it.
        if (!row.content.empty())
        {
            KestrelTest::WriteFile(path, row.content);
        }
        EXPECT_FALSE(PlayKit_OpenFile(m_port, path.c_str()));
        const int error = PlayKit_GetLastError(m_port);
        // Rows that expect an open error also accept a header error, as a player may notice
        // unusable content at either step. The row with our magic has to give the header error
        // exactly.
        EXPECT_TRUE(error == row.error || (row.error == PLAYKIT_OPEN_FILE_ERROR && error == PLAYKIT_FILE_HEADER_ERROR))
            << error;
    }
    EXPECT_FALSE(PlayKit_OpenFile(m_port, ""));
    EXPECT_EQ(PlayKit_GetLastError(m_port), PLAYKIT_PARA_OVER);
}

TEST_F(PlayKitFileCases, OwnFormatFileWithRepeatedPacketAndAudio)
{
    // A resumed download holds the packet it was joined at twice; it is shown once.
    const Stream s = MakeStream(20, kBase, 320, 240, true);
    std::vector<uint8_t> data = s.data;
    const size_t cut = s.packetEnds[9];
    const size_t prev = s.packetEnds[8];
    // Copies packet 9, the bytes from prev to cut, in again right behind itself. The source range
    // is taken from s.data because a vector must not be given a range of its own elements to
    // insert.
    data.insert(data.begin() + std::ptrdiff_t(cut), s.data.begin() + std::ptrdiff_t(prev),
                s.data.begin() + std::ptrdiff_t(cut));
    const std::string path = KestrelTest::ProgramDir() + "/joined.mp4";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.header.data()), 40);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        // The length is given explicitly, since the bytes are all zero and would count as an empty
        // string.
        out.write("\0\0\0\0\0\0\0\0", 8);  // a zeroed tail
    }
    ASSERT_TRUE(PlayKit_OpenFile(m_port, path.c_str()));
    ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
    // The callback keeps a pointer to this local record, so the file is closed before the function
    // ends.
    EndRecord end;
    ASSERT_TRUE(PlayKit_SetFileEndCallback(m_port, OnEnd, &end));
    ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
    ASSERT_TRUE(PlayKit_PlaySound(m_port));
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(PlayKit_Fast(m_port));
    }
    ASSERT_TRUE(WaitFor([&] { return end.ends.load() == 1; }));
    // 20 pictures went in and 20 come out: the doubled packet adds none, and neither the audio
    // packets nor the zeroed tail are counted as pictures.
    EXPECT_EQ(Record(m_port).count.load(), 20);
    EXPECT_TRUE(PlayKit_CloseFile(m_port));
}

namespace {
// Adds one to the counter behind user. It knows nothing about failures, so the same function also
// serves as an end callback below, with a counter of its own.
void OnDecodeFail(int, void* user)
{
    ++*static_cast<std::atomic<int>*>(user);
}

// A file of our format whose video payloads from packet firstBad on are replaced by bytes no
// decoder reads as a picture; every packet stays well formed (checksums sealed again).
std::string WriteGarbledFile(const std::string& name, int frames, int firstBad)
{
    Stream s = MakeStream(frames, kBase);
    size_t start = 0;
    for (size_t i = 0; i < s.packetEnds.size(); ++i)
    {
        uint8_t* packet = s.data.data() + start;
        KxStream::PacketHeader h;
        EXPECT_TRUE(KxStream::ParsePacketHeader(packet, KxStream::kPacketHeaderSize, h));
        // The packet index is compared with a picture number. That works because this stream is
        // made without asking for audio, and the picture counts expected below depend on it.
        if (int(i) >= firstBad && (h.packetType == KxStream::kPacketVideo || h.packetType == KxStream::kPacketVideoKey))
        {
            uint8_t* payload = packet + KxStream::kPacketHeaderSize;
            std::fill(payload, payload + h.payloadSize, uint8_t(0xA5));
            const uint32_t crc = KxStream::Crc32(payload, h.payloadSize);
            // The payload checksum sits inside the packet header, so it is written first.
            // PatchPacketHeader then seals the header again, with number, stamp and time passed
            // back unchanged. In the other order the header checksum would be stale and the packet
            // would be dropped as damaged instead of reaching the decoder.
            std::memcpy(packet + offsetof(KxStream::PacketHeader, payloadCrc), &crc, sizeof(crc));
            KxStream::FrameTime t;
            t.year = h.year;
            t.month = h.month;
            t.day = h.day;
            t.hour = h.hour;
            t.minute = h.minute;
            t.second = h.second;
            KxStream::PatchPacketHeader(packet, h.packetNumber, h.timeStamp, t);
        }
        // Moves on for skipped packets too; packetEnds holds end offsets, so the end of one packet
        // is the start of the next.
        start = s.packetEnds[i];
    }
    const std::string path = KestrelTest::ProgramDir() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(s.header.data()), std::streamsize(s.header.size()));
    out.write(reinterpret_cast<const char*>(s.data.data()), std::streamsize(s.data.size()));
    return path;
}

using PlayKitDecodeFailure = CPortTest;
}  // namespace

// A file whose pictures cannot be decoded says so once; a good file, or one with a short damaged
// stretch among good pictures, never does.
TEST_F(PlayKitDecodeFailure, UndecodablePicturesAreToldOnce)
{
    struct Row
    {
        const char* name;
        int frames;
        int firstBad;
        int told;
    };
    // A file that shows no picture is reported even when it is short (10 bad). After good pictures
    // it takes a run of PLAYKIT_UNDECODED_RUN: the fourth row has 10 more than that and is told
    // once, while the last has only pictures 30 to 39 bad and stays silent. The third row passes
    // the run length by 20 and must not be told twice.
    const Row rows[] = {
        {"good_file", 30, 30, 0},
        {"short_file_all_garbled", 10, 0, 1},
        {"long_file_all_garbled", PLAYKIT_UNDECODED_RUN + 20, 0, 1},
        {"garbled_after_good_pictures", 20 + PLAYKIT_UNDECODED_RUN + 10, 20, 1},
        {"short_garbled_tail", 40, 30, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The rows share one port and its record, so the counts of the row before have to be
        // cleared first.
        ResetRecord(m_port);
        const std::string path = WriteGarbledFile(std::string(row.name) + ".mp4", row.frames, row.firstBad);
        ASSERT_TRUE(PlayKit_OpenFile(m_port, path.c_str())) << PlayKit_GetLastError(m_port);
        std::atomic<int> ends{0};
        std::atomic<int> told{0};
        ASSERT_TRUE(PlayKit_SetFileEndCallback(m_port, OnDecodeFail, &ends));
        ASSERT_TRUE(PlayKit_SetDecodeFailCallback(m_port, OnDecodeFail, &told));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        ASSERT_TRUE(PlayKit_Fast(m_port) && PlayKit_Fast(m_port));
        ASSERT_TRUE(WaitFor([&] { return ends.load() == 1; }));
        // Read as soon as the end is seen, so a report must not come later than the end callback.
        EXPECT_EQ(told.load(), row.told);
        // Good pictures are those before firstBad: 30 of 30 in the good file, 0 where all are
        // garbled, 20 and 30 in the two mixed rows.
        EXPECT_EQ(Record(m_port).count.load(), std::min(row.firstBad, row.frames));
        ASSERT_TRUE(PlayKit_Stop(m_port));
        ASSERT_TRUE(PlayKit_CloseFile(m_port));
    }
}

namespace {
// Writes the stream header and data of s as one file in the test's folder.
std::string WriteStreamFile(const std::string& name, const Stream& s)
{
    const std::string path = KestrelTest::ProgramDir() + "/" + name;
    // Opening truncates an existing file, so the same name can be used again once the player has
    // closed it. The stream is flushed when it goes out of scope, and the returned path names a
    // complete file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(s.header.data()), std::streamsize(s.header.size()));
    out.write(reinterpret_cast<const char*>(s.data.data()), std::streamsize(s.data.size()));
    return path;
}

// Calls change(packet, header) for every packet of s in order.
template <typename Change>
void ForEachPacket(Stream& s, Change change)
{
    size_t start = 0;
    for (size_t end : s.packetEnds)
    {
        uint8_t* packet = s.data.data() + start;
        KxStream::PacketHeader h;
        // A failed check ends the walk and leaves the remaining packets as they were. The fatal
        // form is possible because this function returns nothing.
        ASSERT_TRUE(KxStream::ParsePacketHeader(packet, KxStream::kPacketHeaderSize, h));
        // The header was parsed before the change, so the callback gets the old values even while
        // it edits the bytes. It must keep the packet's length, as packetEnds is not updated.
        change(packet, h);
        start = end;
    }
}

KxStream::FrameTime TimeOf(const KxStream::PacketHeader& h)
{
    KxStream::FrameTime t;
    t.year = h.year;
    t.month = h.month;
    t.day = h.day;
    t.hour = h.hour;
    t.minute = h.minute;
    t.second = h.second;
    return t;
}

using PlayKitFileClock = CPortTest;
}  // namespace

// A recording whose clock starts at any value plays from its first picture: duration, position and
// played time are measured from it, and every picture is shown.
TEST_F(PlayKitFileClock, RecordingWhoseClockStartsHighPlaysFromItsFirstPicture)
{
    // The last start lies 1000 below the largest 64-bit value. The stamps span 1960 ms, so they
    // wrap round to small numbers in mid-file, and only differences taken from the first stamp
    // still come out right.
    const uint64_t starts[] = {uint64_t(1) << 48, uint64_t(1) << 62, ~uint64_t(0) - 1000};
    for (const uint64_t first : starts)
    {
        SCOPED_TRACE(first);
        ResetRecord(m_port);
        Stream s = MakeStream(50, kBase);
        ForEachPacket(s, [&](uint8_t* packet, const KxStream::PacketHeader& h) {
            // The offset is added to the old stamp in unsigned arithmetic, where wrapping is well
            // defined. Number and wall-clock time are passed back as they were, so the high clock
            // is the only difference from a normal file.
            KxStream::PatchPacketHeader(packet, h.packetNumber, first + h.timeStamp, TimeOf(h));
        });
        const std::string path = WriteStreamFile("high_clock.mp4", s);
        ASSERT_TRUE(PlayKit_OpenFile(m_port, path.c_str())) << PlayKit_GetLastError(m_port);
        EndRecord end;
        std::atomic<int> told{0};
        ASSERT_TRUE(PlayKit_SetFileEndCallback(m_port, OnEnd, &end));
        ASSERT_TRUE(PlayKit_SetDecodeFailCallback(m_port, OnDecodeFail, &told));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
        EXPECT_EQ(PlayKit_GetFileTime(m_port), 2u);
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        // At its own pace the position moves through the file.
        ASSERT_TRUE(WaitFor([&] { return PlayKit_GetPlayPos(m_port) > 0.1f; }));
        // Checked before speeding up: a position worked out from the raw stamp instead of the
        // distance from the first would not lie between 0.1 and 1.
        EXPECT_LT(PlayKit_GetPlayPos(m_port), 1.0f);
        ASSERT_TRUE(PlayKit_Fast(m_port) && PlayKit_Fast(m_port));
        ASSERT_TRUE(WaitFor([&] { return end.ends.load() == 1; }));
        EXPECT_EQ(Record(m_port).count.load(), 50);
        EXPECT_EQ(Record(m_port).stamp.load(), 49 * 40);
        EXPECT_FLOAT_EQ(PlayKit_GetPlayPos(m_port), 49.0f * 40 / 2000);
        EXPECT_EQ(PlayKit_GetPlayedTime(m_port), 1u);
        EXPECT_EQ(told.load(), 0);
        ASSERT_TRUE(PlayKit_Stop(m_port));
        ASSERT_TRUE(PlayKit_CloseFile(m_port));
    }
}

// A file with nothing that can be played opens, has no length, and at its end tells that its
// pictures cannot be shown instead of ending black without a word.
TEST_F(PlayKitFileClock, FileWithNothingToPlayTellsWhy)
{
    // Each spoil function damages a fresh 20-picture stream in place. The lambdas capture nothing,
    // which is what lets them convert to a plain function pointer.
    struct Row
    {
        const char* name;
        void (*spoil)(Stream&);
    };
    const Row rows[] = {
        {"stream_header_only", [](Stream& s) { s.data.clear(); }},
        {"every_payload_fails_its_check",
         [](Stream& s) {
             ForEachPacket(s, [](uint8_t* packet, const KxStream::PacketHeader&) {
                 // Flipping bits with a non-zero mask is sure to change the byte, so the stored
                 // payload checksum no longer fits. The next entry damages the header checksum
                 // itself in the same way.
                 packet[KxStream::kPacketHeaderSize] ^= 0x5A;
             });
         }},
        {"every_header_fails_its_check",
         [](Stream& s) {
             ForEachPacket(s, [](uint8_t* packet, const KxStream::PacketHeader&) {
                 packet[offsetof(KxStream::PacketHeader, headerCrc)] ^= 0x5A;
             });
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        ResetRecord(m_port);
        Stream s = MakeStream(20, kBase);
        row.spoil(s);
        const std::string path = WriteStreamFile(std::string(row.name) + ".mp4", s);
        ASSERT_TRUE(PlayKit_OpenFile(m_port, path.c_str())) << PlayKit_GetLastError(m_port);
        EndRecord end;
        std::atomic<int> told{0};
        ASSERT_TRUE(PlayKit_SetFileEndCallback(m_port, OnEnd, &end));
        ASSERT_TRUE(PlayKit_SetDecodeFailCallback(m_port, OnDecodeFail, &told));
        ASSERT_TRUE(PlayKit_SetDisplayCallBack(m_port, RecordDisplay));
        EXPECT_EQ(PlayKit_GetFileTime(m_port), 0u);
        ASSERT_TRUE(PlayKit_Play(m_port, nullptr));
        // Waits for both counters together, so the order in which end and failure are reported
        // does not matter here.
        ASSERT_TRUE(WaitFor([&] { return end.ends.load() == 1 && told.load() == 1; }));
        EXPECT_EQ(Record(m_port).count.load(), 0);
        ASSERT_TRUE(PlayKit_Stop(m_port));
        ASSERT_TRUE(PlayKit_CloseFile(m_port));
        // Checked once more after stop and close, which must not repeat the report.
        EXPECT_EQ(told.load(), 1);
    }
}
