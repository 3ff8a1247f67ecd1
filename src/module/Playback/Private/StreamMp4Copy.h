#pragma once
// The copy of a stream of our format into a new MP4 file (video copied without re-encoding, device
// times kept), fed with the stream's bytes in order as they come, so that a file is copied while it
// is written instead of read back once it is complete. The copy starts at the stream's first key
// frame and stops before the first frame later than `end`. CStreamMp4Copy does it on the caller's
// thread; CLiveMp4Copy on a thread of its own, so that the one who feeds it only hands buffers over.
//
// Threads: CStreamMp4Copy: one thread at a time, no lock. CLiveMp4Copy: Start, Finish and Abandon
// from the owner's threads (serialised by m_controlMutex), Feed and Take from one feeding thread (it may be another);
// its queue is guarded by m_mutex, the copy itself belongs to its thread between Start and the end of Finish or
// Abandon.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Mp4File.h"
#include "StreamFormat.h"

namespace Kestrel {
// A moment of a recorded stream: the packed device time of a picture (to the second) and its time
// stamp on the stream's clock (milliseconds); unknown when no picture has been shown.
struct StreamMoment
{
    bool known = false;
    uint32_t packed = 0;
    int64_t stamp = 0;

    // Whether a frame with this packed time and stamp comes later than the moment (an unknown
    // moment has nothing after it). Stamps are compared within one second of device time only.
    bool IsBefore(uint32_t framePacked, int64_t frameStamp) const
    {
        return known && (framePacked > packed || (framePacked == packed && frameStamp > stamp));
    }
};

class CStreamMp4Copy
{
public:
    enum class Result
    {
        Written,     // the MP4 file holds the pictures
        NoPictures,  // the stream holds no key frame up to the end: nothing to store
        Failed,      // the codec cannot be stored, a file stands at the path, or writing failed
    };

    CStreamMp4Copy() = default;
    ~CStreamMp4Copy();
    CStreamMp4Copy(const CStreamMp4Copy&) = delete;
    CStreamMp4Copy& operator=(const CStreamMp4Copy&) = delete;

    // A new copy into mp4Path (made at the first key frame, never over an existing file); one
    // still open is dropped with its file.
    void Start(const std::string& mp4Path, const StreamMoment& end = StreamMoment());
    // The next bytes of the stream, its header first. false once the copy failed (what follows is
    // not looked at).
    bool Feed(const uint8_t* data, size_t size);
    // Ends the copy; unless Written, no MP4 file is left. readFailed: the stream's bytes could
    // not all be had.
    Result Finish(bool readFailed = false);
    // Ends the copy and removes what it wrote.
    void Abandon();

    bool Active() const { return m_active; }
    // The errno of the write that failed the copy (making the file included); 0 when none failed,
    // or the stream itself cannot be stored.
    int WriteError() const { return m_writeError; }
    // Whether a frame after `end` came (nothing more is copied).
    bool Ended() const { return m_ended; }

    // Feed in two halves, for two threads: Parse finds the frames to copy in the next bytes (as
    // Feed does) and adds them to `frames`; Write then writes them, in order. Between Start and
    // Finish, Parse belongs to one thread and Write to another; Finish comes after both, behind
    // the caller's lock.
    struct Frames
    {
        std::vector<KxStream::PacketHeader> headers;
        std::vector<size_t> offsets;  // of each frame's payload in bytes
        std::vector<uint8_t> bytes;
        void Clear()
        {
            headers.clear();
            offsets.clear();
            bytes.clear();
        }
    };
    bool Parse(const uint8_t* data, size_t size, Frames& frames);
    bool Write(const Frames& frames);

private:
    // Parses the bytes; each video frame to copy goes to take(header, payload, size), which
    // answers whether to go on.
    template <typename TakeFrame>
    bool ParseWith(const uint8_t* data, size_t size, TakeFrame take);
    void Take(const KxStream::PacketHeader& h, const uint8_t* payload, uint32_t size);

    bool m_active = false;
    bool m_failed = false;       // the parsing side's
    bool m_writeFailed = false;  // the writing side's
    bool m_ended = false;        // a frame after `end` came
    int m_writeError = 0;        // the writing side's, read once it ended
    std::string m_path;
    StreamMoment m_end;
    uint8_t m_head[KxStream::kStreamHeaderSize] = {};
    size_t m_headHave = 0;
    KxStream::StreamInfo m_info;
    // Parse's frames carry the lengths of their NAL units (set by the parsing side before its first
    // frame, read by the writing side after it).
    bool m_prefixChecked = false;
    bool m_prefixFrames = false;
    KxStream::CStreamParser m_parser;
    KxLocalStore::CMp4File m_mp4;
};

class CLiveMp4Copy
{
public:
    CLiveMp4Copy() = default;
    ~CLiveMp4Copy();
    CLiveMp4Copy(const CLiveMp4Copy&) = delete;
    CLiveMp4Copy& operator=(const CLiveMp4Copy&) = delete;

    // Starts a copy into mp4Path on the copy's thread; one still running is abandoned.
    void Start(const std::string& mp4Path);
    // Queues a copy of the bytes (waits while the copy is kDepth buffers or kQueueBytes behind);
    // nothing while no copy runs or after it failed. A feed that Finish overtakes (Finish called
    // while it waits, or before it) fails the copy, so that a copy that lacks bytes is never Written.
    void Feed(const uint8_t* data, size_t size);
    // As Feed with the first `size` bytes of buffer, taken without a copy: buffer is swapped for a
    // spare one (empty, or one the copy is done with).
    void Take(std::vector<uint8_t>& buffer, size_t size);
    // Waits until everything fed is copied and ends the copy, as CStreamMp4Copy::Finish. Failed
    // when no copy ran.
    CStreamMp4Copy::Result Finish();
    void Abandon();
    // Whether a copy runs (between Start and Finish or Abandon).
    bool Running() const;
    // The path of the copy started last (owner's thread).
    const std::string& Path() const { return m_path; }
    // After Finish: as CStreamMp4Copy::WriteError (owner's thread).
    int WriteError() const { return m_copy.WriteError(); }

private:
    // Buffers (and batches) that may wait: few, and few bytes, so that what is left to copy when a
    // file ends, which the next file waits for, stays small (one larger buffer is taken alone).
    static constexpr size_t kDepth = 8;
    static constexpr size_t kQueueBytes = 2 * 1024 * 1024;
    // Frames handed to the writing thread at once (at least), in payload bytes.
    static constexpr size_t kBatchBytes = 256 * 1024;

    // The parsing thread: the stream's bytes into frames.
    void ParseLoop();
    // The writing thread: the frames into the file.
    void WriteLoop();
    // Queues buffer (lock held); false when the copy no longer takes bytes (a feed the end
    // overtook fails it).
    bool Queue(std::unique_lock<std::mutex>& lock, std::vector<uint8_t>& buffer);
    // A feed of size bytes found the end asked for: the copy fails (lock held).
    void FailIfEnding(size_t size);
    // Ends the threads; finish: Finish the copy, else Abandon it.
    CStreamMp4Copy::Result End(bool finish);
    // End with m_controlMutex held.
    CStreamMp4Copy::Result EndControlled(bool finish);

    CStreamMp4Copy m_copy;  // parsed on one thread, written on the other, while they run
    std::string m_path;     // the owner's
    std::thread m_parseThread;
    std::thread m_writeThread;
    // Serialises Start, Finish and Abandon (a stop may abandon the copy from another thread while
    // the owner starts or finishes one): one of them makes or joins the copy's threads at a time.
    // Taken before m_mutex, never under it.
    std::mutex m_controlMutex;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;                     // the parsing thread: bytes or the end
    std::condition_variable m_room;                     // the feeder: room in the queue
    std::condition_variable m_framesWake;               // the writing thread: frames or the parsing's end
    std::condition_variable m_framesRoom;               // the parsing thread: room for frames
    std::deque<std::vector<uint8_t>> m_queue;           // under m_mutex
    std::vector<std::vector<uint8_t>> m_spare;          // under m_mutex: copied buffers for reuse
    std::deque<CStreamMp4Copy::Frames> m_frames;        // under m_mutex
    size_t m_queuedBytes = 0;                           // under m_mutex: the bytes in m_queue
    size_t m_framesBytes = 0;                           // under m_mutex: the payload bytes in m_frames
    std::vector<CStreamMp4Copy::Frames> m_spareFrames;  // under m_mutex
    bool m_running = false;                             // under m_mutex
    bool m_stop = false;                                // under m_mutex
    bool m_parsed = false;                              // under m_mutex: the parsing thread ended
    bool m_failed = false;                              // under m_mutex: the copy refused a feed
};
}  // namespace Kestrel
