#pragma once
// Inner parts of the player shared by its .cpp files and its tests; no caller includes this.

#include <semaphore.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "PlayKit.h"
#include "PlayKitPace.h"
#include "PlayKitSink.h"
#include "StreamFormat.h"

struct AVCodecParameters;
struct AVCodecContext;
struct AVFrame;

namespace PlayKit {
typedef std::chrono::steady_clock Clock;

uint32_t PackTime(const KxStream::FrameTime& time);
// Year, month, ... as they stand; none when the fields are not a time.
uint32_t PackTime(int year, int month, int day, int hour, int minute, int second);

// One unit of media handed from a source to the decoding thread.
struct MediaUnit
{
    enum Kind
    {
        kVideo,
        kAudio,
        kHeader,  // a new stream description (info) met in the data
    };
    Kind kind = kVideo;
    const uint8_t* data = nullptr;
    uint32_t size = 0;
    int64_t timeStamp = 0;  // milliseconds
    uint32_t packedTime = PLAYKIT_NO_TIME;
    bool key = false;
    Clock::time_point arrival;
    KxStream::StreamInfo info;                    // kHeader
    const AVCodecParameters* codecpar = nullptr;  // kHeader of an MP4 file: its video stream
};

// Where the decoding thread gets its media from. Threads: the decoding thread calls Next,
// Seek and the Decoder* calls; the rest as stated.
class CSource
{
public:
    enum Result
    {
        kUnit,
        kWait,  // nothing now (stream mode: waits for input inside Next, up to the given time once
                // some is pending; with none, until input, a reset or Wake comes)
        kEnd,   // end of the file
        kGap,   // stream mode: no input came for the gap time given to Next (see HoldGap)
    };
    virtual ~CSource() = default;
    virtual Result Next(MediaUnit& unit, std::chrono::milliseconds wait) = 0;
    // File sources: go to the key frame at or before the position (0..1); returns the time stamp
    // of the position so that frames before it are decoded but not shown. Streams: false.
    virtual bool Seek(double position, int64_t& targetStamp) = 0;
    // Wakes a Next that waits for input (any thread).
    virtual void Wake() {}
    // Stream mode: the next Next that finds nothing pending returns kGap once no input has come for
    // gap since the last input (0: it waits for input as above). Decoding thread.
    virtual void HoldGap(std::chrono::milliseconds) {}
    virtual bool IsFile() const = 0;
};

// Follows the packet boundaries of a stream's input as it comes in, to tell when a whole picture
// is in; only a hint for waking, the parser remains the judge of the data. Out of step (garbage,
// a torn packet) it reports every block until a block starts with a valid header.
// One thread at a time (CStreamSource calls it under its lock).
class CPacketScanner
{
public:
    // True when the data completes a video packet or a stream header, or the scanner is out of step.
    bool Scan(const uint8_t* data, size_t size);
    // Whether the data so far ends inside a video packet (the rest of a picture is still to come).
    bool InPicture() const
    {
        return m_synced && m_need > 0 && (m_type == KxStream::kPacketVideoKey || m_type == KxStream::kPacketVideo);
    }
    void Reset();

private:
    uint8_t m_head[KxStream::kPacketHeaderSize];
    uint32_t m_headLength = 0;
    uint32_t m_need = 0;  // payload bytes of the current packet still to come
    uint32_t m_type = 0;
    bool m_synced = true;
};

// Wakes one sleeping thread without a condition variable. A condition variable's waiter takes
// its mutex back inside the wait and marks it contended, so that its next unlock is one more
// system call per wake; here the sleeper waits on a semaphore with the owner's mutex released, and
// a waker posts only when it finds the sleeper registered, so that one sleep meets at most one
// post (a post that lands after a timed-out sleep only ends the next sleep early).
// Threads: Prepare, TakeSleeper and Leave under the owner's mutex; Sleep without it; Post
// after the waker released the mutex.
class CWakeSignal
{
public:
    CWakeSignal() { sem_init(&m_sem, 0, 0); }
    ~CWakeSignal() { sem_destroy(&m_sem); }
    CWakeSignal(const CWakeSignal&) = delete;
    CWakeSignal& operator=(const CWakeSignal&) = delete;

    // The calling thread is about to sleep.
    void Prepare() { m_sleeping = true; }
    // Whether a sleeper is to be posted; it counts as woken from now on.
    bool TakeSleeper()
    {
        const bool sleeping = m_sleeping;
        m_sleeping = false;
        return sleeping;
    }
    // Back from a sleep, woken or not.
    void Leave() { m_sleeping = false; }
    void Post() { sem_post(&m_sem); }
    // Until posted (or the deadline, when given).
    void Sleep(const Clock::time_point* deadline = nullptr);

private:
    sem_t m_sem;
    bool m_sleeping = false;
};

// Bounded source buffer of stream mode. The decoding thread is woken when a whole picture (a
// video packet, or a new stream description) has come in, not for every block, and sleeps while
// nothing is pending: other data (sound) wakes it when it sleeps so and then waits at most one
// frame period, up to 40 ms; the first pieces of a picture wait for the rest of it.
// Threads: Input, Remain and Reset on any thread (the feeder, control calls); Next and Wake on
// the decoding thread as CSource says. m_mutex guards m_incoming, m_marks, m_inputEnd,
// m_resetPending, m_wake, m_due, m_idle, m_scanner, m_signal's sleeper and the input times; the
// parser, m_taken and m_period belong to the decoding thread.
class CStreamSource : public CSource
{
public:
    CStreamSource(const KxStream::StreamInfo& info, uint32_t capacity);

    // False when the block does not fit whole.
    bool Input(const uint8_t* data, uint32_t size);
    uint32_t Remain() const;
    void Reset();

    Result Next(MediaUnit& unit, std::chrono::milliseconds wait) override;
    bool Seek(double, int64_t&) override { return false; }
    void Wake() override;
    void HoldGap(std::chrono::milliseconds gap) override { m_gap = gap; }
    bool IsFile() const override { return false; }

private:
    struct Mark
    {
        uint64_t end;  // offset after the block
        Clock::time_point time;
    };
    // Sleeps on m_signal with the lock released (until the deadline, when given).
    void SleepUnlocked(std::unique_lock<std::mutex>& lock, const Clock::time_point* deadline);

    const uint32_t m_capacity;
    mutable std::mutex m_mutex;
    CWakeSignal m_signal;  // the decoding thread's sleep in Next
    std::vector<uint8_t> m_incoming;
    std::deque<Mark> m_marks;
    uint64_t m_inputEnd = 0;  // bytes put in since the last reset
    bool m_resetPending = false;
    bool m_wake = false;
    bool m_due = false;   // m_incoming holds a whole picture (or so much that it is worth a wake)
    bool m_idle = false;  // the decoding thread sleeps with nothing pending
    CPacketScanner m_scanner;
    Clock::time_point m_pendingSince;       // when the oldest byte of m_incoming came
    Clock::time_point m_lastInput;          // when the newest block came
    std::atomic<uint32_t> m_parserHeld{0};  // bytes the parser holds not yet taken

    // Decoding thread.
    std::vector<uint8_t> m_taken;
    std::chrono::microseconds m_period;  // longest wait of data short of a picture
    std::chrono::milliseconds m_gap{0};  // see HoldGap
    KxStream::CStreamParser m_parser;
    KxStream::StreamInfo m_info;
    uint8_t m_lastHeader[KxStream::kStreamHeaderSize];
    uint32_t m_lastNumber = 0;
    bool m_haveNumber = false;
};

// A local file of our stream format or MP4, indexed when opened.
struct FileFacts
{
    KxStream::StreamInfo info;  // the first stream description
    bool haveInfo = false;
    uint32_t beginTime = PLAYKIT_NO_TIME;
    uint32_t endTime = PLAYKIT_NO_TIME;
    int64_t firstStamp = 0;
    int64_t durationMs = 0;
};

// Opens the file and reads its facts; null with an error number when it cannot be played.
std::unique_ptr<CSource> OpenFileSource(const std::string& path, FileFacts& facts, int& error);

// Port helpers of PlayKit.cpp for the fisheye calls. CheckPort: the port is taken (else the
// error is kept as every call keeps it); the sink helpers take the registry's lock.
bool CheckPort(int port);
void SetPortError(int port, int error);
bool PortPictureSize(int port, int32_t& width, int32_t& height);
// A new feed of the port attached to the sink registered under window; null when none is.
FeedPtr AttachWindowFeed(int port, void* window, IVideoSink*& sink);
void DetachWindowFeed(void* window, IVideoSink* sink, const FeedPtr& feed);

// Fisheye correction (PlayKitFisheye.cpp): whether the port dewarps, each picture shown on the
// port's decoding thread, and the port given back.
bool FecActive(int port);
// Whether a dewarped view of the port is shown (its sink says so).
bool FecShowsAny(int port);
void FecDeliver(int port, const PicturePtr& picture);
void FecRelease(int port);

// Picture and sound output helpers.
void SoundPcm(int port, const int16_t* samples, size_t count, uint32_t rate, int channels);
bool SoundStart(int port);
void SoundStop();
void SoundVolume(uint16_t volume);
int SoundPort();
// G.711 to 16-bit PCM.
void DecodeG711(bool aLaw, const uint8_t* in, size_t count, int16_t* out);

// Display and draw callbacks of a playing session pass through this gate: once Close has
// returned no callback starts, and Close waits for those that run on other threads. No lock is
// held while a callback runs, so a callback may call back into the player (stop its own port).
// Threads: any; m_mutex guards m_open and m_running.
class CCallbackGate
{
public:
    template <typename F>
    void Run(F&& call)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_open)
            {
                return;
            }
            m_running.push_back(std::this_thread::get_id());
        }
        struct Leave
        {
            CCallbackGate& gate;
            ~Leave() { gate.Leave(); }
        } leave{*this};
        call();
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
    }
    void Close()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_open = false;
        m_cv.notify_all();
        const std::thread::id self = std::this_thread::get_id();
        m_cv.wait(lock,
                  [&] { return std::all_of(m_running.begin(), m_running.end(), [&](auto id) { return id == self; }); });
    }
    bool IsOpen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }
    // Whether the calling thread is inside a callback of this gate.
    bool InCallback()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::find(m_running.begin(), m_running.end(), std::this_thread::get_id()) != m_running.end();
    }
    // Waits at most timeout for Close; true when closed.
    bool WaitClosed(std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, timeout, [this] { return !m_open; });
    }

private:
    void Leave()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running.erase(std::find(m_running.begin(), m_running.end(), std::this_thread::get_id()));
        m_cv.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_open = true;
    std::vector<std::thread::id> m_running;  // one entry per callback running now
};

// Settings of a port that its playing session reads; written by control calls.
// Threads: control calls write, the decoding thread reads; m_mutex guards the callbacks.
struct PortCallbacks
{
    std::mutex mutex;
    PLAYKIT_DISPLAY_CB display = nullptr;
    PLAYKIT_DRAW_CB draw = nullptr;
    intptr_t drawUser = 0;
    PLAYKIT_FILE_END_CB fileEnd = nullptr;
    void* fileEndUser = nullptr;
    PLAYKIT_DECODE_FAIL_CB decodeFail = nullptr;
    void* decodeFailUser = nullptr;
};

// One open stream or file of a port and its decoding thread.
// Threads: control calls (serialised by the port) call Start, Stop and the setters; the
// decoding thread runs Run. m_ctlMutex guards the control fields below it and m_feed; the
// decoder state belongs to the decoding thread; the shown-picture facts are atomics.
class CSession : public std::enable_shared_from_this<CSession>
{
public:
    // The longest a live picture waits for its sink to take the one before it: a sink drawing 60
    // times a second takes a picture within 17 ms.
    static constexpr int64_t kMaxLiveHoldMs = 20;
    // How long a live picture may wait for its sink to take the picture shown before it (the hold
    // of CVideoFeed::Publish), given the time between their stamps and between their inputs coming
    // in: half the stamps' time, at most kMaxLiveHoldMs, where the inputs came in at least that far
    // apart, so that only pictures that decoding put close together wait (after a key frame that
    // took long); pictures that came in together, as after a stall of the network or a batch,
    // replace each other to catch up. 0 when the stamps do not go forward.
    static std::chrono::milliseconds LiveHoldFor(int64_t stampGap, Clock::duration arrivalGap);

    CSession(int port, std::unique_ptr<CSource> source, const KxStream::StreamInfo& info, bool haveInfo, uint32_t mode,
             std::shared_ptr<PortCallbacks> callbacks);
    ~CSession();

    CSource& Source() { return *m_source; }
    bool IsFile() const { return m_source->IsFile(); }

    // Starts the decoding thread if it does not run; false when it cannot start.
    bool Start();
    // Ends the decoding thread: no callback runs after it returned; waits at most the deadline.
    void Stop();
    bool Running() const { return m_running; }
    // Whether the calling thread is inside one of this session's callbacks; see CCallbackGate.
    bool InCallback() { return m_gate.InCallback(); }
    bool WaitCallbacksClosed(std::chrono::milliseconds timeout) { return m_gate.WaitClosed(timeout); }

    void SetFeed(FeedPtr feed);
    FeedPtr Feed();
    void SetPaused(bool paused);
    void StepOne();
    void Resume();  // leaves pause and single-frame mode
    bool ChangeSpeed(int delta);
    int Speed();
    bool Seek(double position);
    void SetThrowB(uint32_t count) { m_throwB = count; }
    void SetDisplayBuf(uint32_t frames) { m_displayBuf = frames; }
    void SetRegion(const PLAYKIT_RECT* rect);
    // The pace group the session's clock begins in (none: its own); see CPaceShare.
    void SetPaceShare(std::shared_ptr<CPaceShare> share);
    void SetFacts(const FileFacts& facts) { m_facts = facts; }
    const FileFacts& Facts() const { return m_facts; }

    uint32_t PackedTime() const { return m_shownPacked; }
    int64_t ShownStamp() const { return m_shownStamp; }
    int64_t FirstStamp() const { return m_firstStamp; }
    bool HaveShown() const { return m_haveShown; }
    void PictureSize(int32_t& width, int32_t& height) const;
    // Any thread: the packets the live stream copied so far to give a drained decoder its references.
    uint64_t KeptCopies() const { return m_keptCopies; }
    // Draw callback from a sink after drawing a picture of this session's feed.
    void Drawn(CVideoFeed* feed, void* context);

private:
    struct Decoder;
    // What the decoding loop does after looking at the control calls.
    enum class ControlStep
    {
        kStop,   // the session stops
        kAgain,  // woken from a wait (ended, paused, no step left): look again
        kInput,  // take the next unit of the source
    };
    void Run();
    // Under the control lock: ends on a stop, carries out a pending seek (which clears ended) and
    // waits while ended, paused or without a step token.
    ControlStep FollowControls(bool& ended);
    // At the end of the input: shows what the decoder still holds and makes it wait for a key frame.
    void ShowRemaining();
    // A live stream whose decoder holds pictures back to reorder them, with packets given since it
    // last handed out all it had: they are drained once its input pauses.
    bool HoldsLivePictures() const;
    // The input paused: shows the pictures the decoder holds back; the decoder gets its references
    // back from the packets kept (Replay) when the stream goes on without a key frame.
    void DrainHeld();
    // Keeps a live video packet from the last key frame on, while the decoder reorders pictures;
    // called once the decoder has taken the packet, so that a key frame's own parameter sets tell.
    void KeepPacket(const MediaUnit& unit, uint64_t pts);
    // After a replay: whether a picture out of the decoder was shown before the pause, or came
    // after it and belongs before one shown then; such pictures are not shown.
    bool PassOver(const AVFrame* frame);
    // Gives the decoder the packets kept again, its pictures not shown.
    void Replay();
    // Tells the owner the end of the input (PLAYKIT_FILE_END_CB) unless a stop or seek came meanwhile.
    void TellFileEnd();
    // Plays a unit of sound while this port has the sound and plays at normal speed.
    void PlaySound(const MediaUnit& unit);
    // Gives a video unit to the decoder (from the first key frame on) and presents its pictures.
    void DecodeVideo(const MediaUnit& unit);
    // Shows a decoded frame; a 4:2:0 frame's reference is taken over (the frame is left blank).
    void Present(AVFrame* frame, Clock::time_point arrival, uint32_t packed);
    // The frame as 4:2:0 planes in a frame of its own (a 4:2:0 frame's reference moved over, another
    // format converted); null when it cannot be made.
    AVFrame* TakePlanar(AVFrame* frame);
    // Under the control lock: the feed the picture goes to, the part of it shown (within the picture)
    // and the step token it uses.
    FeedPtr TakeShowing(const AVFrame* shown, PLAYKIT_RECT& region);
    // Under the control lock: the display region within a picture of that size.
    PLAYKIT_RECT RegionLocked(int width, int height) const;
    // Under the control lock: whether pictures are shown when their time stamps are due.
    bool PacedLocked() const;
    // The decoder's final rows of the picture in src: a live picture for a raster sink is converted
    // as they come (Decoder::Rows), begun with its first rows (StartRows) unless the decoder holds
    // pictures back to reorder them.
    void RowsFinal(const AVCodecContext* ctx, const AVFrame* src, int y, int height);
    bool StartRows(const AVCodecContext* ctx, const AVFrame* src);
    // Whether the rows converted are of the picture shown, for this feed, region and size.
    bool RowsMadeFor(const AVFrame* shown, const FeedPtr& feed, const std::shared_ptr<IRgbBuffers>& lent,
                     const PLAYKIT_RECT& region, int rgbW, int rgbH) const;
    // Forgets the picture under way (its image dropped unless taken).
    void EndRows();
    // The size and times of the picture shown, as the control calls read them.
    void NoteShown(const AVFrame* shown, int64_t stamp, uint32_t packed);
    // Hands the picture to the display callback as PLAYKIT_T_I420: lent where it lies so, with its
    // chroma moved behind the shown rows for the callback's time where the decoder cropped it, else
    // packed into m_packed.
    void ShowToDisplay(PLAYKIT_DISPLAY_CB display, AVFrame* shown, int64_t stamp);
    // Waits until the picture of the stamp is due; false when a stop or seek came first. live is
    // set when pictures are shown as they come (a live stream at normal speed, not stepped).
    bool WaitUntilDue(int64_t stamp, bool& live);
    // LiveHoldFor for this picture and the one shown before it; 0 for the first.
    std::chrono::milliseconds LiveHold(int64_t stamp, Clock::time_point arrival) const;
    bool OpenDecoder(const MediaUnit& header);
    // Counts a video frame given to the decoder and whether it gave a picture; tells the owner
    // once when the pictures cannot be decoded (PLAYKIT_DECODE_FAIL_CB).
    void NoteDecoding(bool decoded);
    // At the end of the stream: frames were given and none was decoded.
    void NoteEnd();
    void TellDecodeFailure();

    const int m_port;
    std::unique_ptr<CSource> m_source;
    const uint32_t m_mode;
    std::shared_ptr<PortCallbacks> m_callbacks;
    CCallbackGate m_gate;
    std::thread m_thread;
    bool m_running = false;  // control calls
    bool m_stopped = false;  // control calls: stopped at least once

    std::mutex m_exitMutex;  // guards m_threadAlive
    std::condition_variable m_exitCv;
    bool m_threadAlive = false;

    std::mutex m_ctlMutex;
    std::condition_variable m_ctlCv;
    bool m_stop = false;
    bool m_paused = false;
    bool m_oneByOne = false;
    int m_stepTokens = 0;
    int m_speed = 0;
    bool m_reanchor = true;
    bool m_seekPending = false;
    double m_seekPosition = 0;
    FeedPtr m_feed;
    PLAYKIT_RECT m_region = {0, 0, 0, 0};
    bool m_haveRegion = false;
    std::shared_ptr<CPaceShare> m_pace;

    std::atomic<uint32_t> m_throwB{0};
    std::atomic<uint32_t> m_displayBuf{PLAYKIT_MAX_DISPLAY_BUF};
    std::atomic<uint32_t> m_shownPacked{PLAYKIT_NO_TIME};
    std::atomic<int64_t> m_shownStamp{0};
    std::atomic<int64_t> m_firstStamp{0};
    std::atomic<bool> m_haveShown{false};
    std::atomic<int32_t> m_width{0};
    std::atomic<int32_t> m_height{0};
    std::atomic<uint64_t> m_keptCopies{0};  // written by the decoding thread
    FileFacts m_facts;

    // Decoding thread only.
    std::unique_ptr<Decoder> m_dec;
    KxStream::StreamInfo m_info;
    MediaUnit m_headerUnit;  // the description the decoder was last opened on
    bool m_haveHeader;
    Clock::time_point m_anchorWall;  // when the picture of m_anchorStamp was due
    int64_t m_anchorStamp = 0;
    int64_t m_beginStamp = 0;          // this stream's picture the clock began with
    int64_t m_skipBefore = INT64_MIN;  // after a seek: decode but do not show earlier frames
    Clock::time_point m_shownArrival;  // when the input of the picture shown last came in
    uint64_t m_sequence = 0;
    std::vector<uint8_t> m_packed;      // picture packed for the display callback
    std::vector<uint8_t> m_hiddenRows;  // rows decoded past the shown ones, kept aside meanwhile
    std::vector<int16_t> m_pcm;
    int m_undecodedRun = 0;     // video frames since the last decoded picture (or seek)
    bool m_decodedAny = false;  // a picture since the decoder opened (or the last seek)
    bool m_failureTold = false;
};
}  // namespace PlayKit
