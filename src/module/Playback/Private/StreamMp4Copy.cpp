/*
 * Copies the video of a stream into an MP4 file, on the caller's thread or on two of its own.
 * CStreamMp4Copy parses stream bytes into frames and opens the file at the first key frame; Feed
 * does both steps at once, Parse and Write do them apart, with Frames carrying a batch between.
 * CLiveMp4Copy runs Parse and Write on a thread each, linked by two bounded queues under m_mutex,
 * so a slow writer holds back the parser and then the feeder. Start begins a copy, and Finish or
 * Abandon ends it.
 */
#include "StreamMp4Copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "MediaHelper.h"

namespace Kestrel {
namespace {
// The parser takes at most this much at once besides what it holds.
constexpr size_t kFeedPiece = 1024 * 1024;
// The MP4 file's bytes are written by a thread of the file's own, in buffers of this size.
constexpr size_t kWriteBehindBytes = 1024 * 1024;
}  // namespace

CStreamMp4Copy::~CStreamMp4Copy()
{
    Abandon();
}

// No file is made yet: the first key frame creates it. A copy still under way is abandoned and its
// file removed.
void CStreamMp4Copy::Start(const std::string& mp4Path, const StreamMoment& end)
{
    Abandon();
    m_active = true;
    m_failed = false;
    m_writeFailed = false;
    m_writeError = 0;
    m_ended = false;
    m_path = mp4Path;
    m_end = end;
    m_headHave = 0;
    m_prefixChecked = false;
    m_prefixFrames = false;
    m_info = KxStream::StreamInfo();
    m_parser.Reset();
    m_mp4.SetWriteBehind(kWriteBehindBytes);
}

// The walk shared by Feed and Parse; take gets each video frame up to the end moment and stops the
// copy by returning false. What is set here (m_failed, m_ended) is apart from the writing state
// (m_writeFailed, m_mp4, m_path), which lets Parse and Write run on two threads. m_info is settled
// before the first frame is handed on, so the writing side may read it.
template <typename TakeFrame>
bool CStreamMp4Copy::ParseWith(const uint8_t* data, size_t size, TakeFrame take)
{
    if (!m_active || m_failed)
    {
        return !m_failed;
    }
    if (m_headHave < sizeof(m_head))
    {
        // The file's own stream header tells the codec; the parser sees it too.
        const size_t have = std::min(size, sizeof(m_head) - m_headHave);
        // Only a copy for the check: data is not moved on, and a header that comes in pieces is
        // judged once its last byte is here.
        std::memcpy(m_head + m_headHave, data, have);
        m_headHave += have;
        if (m_headHave == sizeof(m_head) && (!KxStream::ParseStreamHeader(m_head, sizeof(m_head), m_info) ||
                                             !KxLocalStore::CMp4File::CanStore(m_info.videoCodec)))
        {
            m_failed = true;
            return false;
        }
    }
    while (size > 0 && !m_failed && !m_ended)
    {
        const size_t piece = std::min(size, kFeedPiece);
        // Parsed where the bytes lie: every packet of the piece is taken before the next one.
        if (!m_parser.FeedInPlace(data, piece))
        {
            m_failed = true;
            break;
        }
        data += piece;
        size -= piece;
        KxStream::Packet packet;
        while (!m_failed && !m_ended && m_parser.Next(packet))
        {
            const KxStream::PacketHeader& h = packet.header;
            if (h.packetType != KxStream::kPacketVideoKey && h.packetType != KxStream::kPacketVideo)
            {
                continue;
            }
            // The first video frame past the end finishes the copy, which is no failure: later
            // calls return true and parse nothing. Other packet types were passed over above and
            // cannot end it.
            if (m_end.IsBefore(PackFrameTime(h.year, h.month, h.day, h.hour, h.minute, h.second), int64_t(h.timeStamp)))
            {
                m_ended = true;  // not played
                break;
            }
            if (!take(h, packet.payload, packet.payloadSize))
            {
                m_failed = true;
                break;
            }
        }
    }
    return !m_failed;
}

bool CStreamMp4Copy::Feed(const uint8_t* data, size_t size)
{
    return ParseWith(data, size, [this](const KxStream::PacketHeader& h, const uint8_t* payload, uint32_t length) {
        Take(h, payload, length);
        return !m_writeFailed;
    });
}

// Appends to frames and leaves the file alone, so a failed write does not show here; Write reports
// it.
bool CStreamMp4Copy::Parse(const uint8_t* data, size_t size, Frames& frames)
{
    return ParseWith(data, size,
                     [this, &frames](const KxStream::PacketHeader& h, const uint8_t* payload, uint32_t length) {
                         // H.264 frames are converted to what the file stores as they are copied here, so that the
                         // writing side hands them on as they are.
                         if (!m_prefixChecked)
                         {
                             m_prefixChecked = true;
                             m_prefixFrames = KxLocalStore::CMp4File::TakesLengthPrefixed(m_info.videoCodec);
                         }
                         frames.headers.push_back(h);
                         frames.offsets.push_back(frames.bytes.size());
                         if (m_prefixFrames)
                         {
                             KxLocalStore::CMp4File::AppendLengthPrefixed(payload, length, frames.bytes);
                         }
                         else
                         {
                             frames.bytes.insert(frames.bytes.end(), payload, payload + length);
                         }
                         return true;
                     });
}

bool CStreamMp4Copy::Write(const Frames& frames)
{
    for (size_t i = 0; i < frames.headers.size() && !m_writeFailed; ++i)
    {
        const size_t begin = frames.offsets[i];
        // A frame ends where the next begins, the last one at the end of bytes: offsets 0, 500,
        // 800 in 1200 bytes give lengths 500, 300 and 400.
        const size_t end = i + 1 < frames.offsets.size() ? frames.offsets[i + 1] : frames.bytes.size();
        Take(frames.headers[i], frames.bytes.data() + begin, uint32_t(end - begin));
    }
    return !m_writeFailed;
}

// Frames before the first key frame are dropped without an error, as the file opens only with one.
void CStreamMp4Copy::Take(const KxStream::PacketHeader& h, const uint8_t* payload, uint32_t size)
{
    if (m_writeFailed)
    {
        return;
    }
    const bool key = h.packetType == KxStream::kPacketVideoKey;
    int error = 0;
    if (!m_mp4.IsOpen())
    {
        if (!key)
        {
            return;
        }
        // Made here, never over an existing file, so that a failure removes only this one.
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
        {
            m_writeFailed = true;
            m_writeError = errno != 0 ? errno : EIO;
            m_path.clear();  // not ours
            return;
        }
        KxStream::StreamInfo frameInfo = m_info;
        // The frame's own size goes before the stream header's, but only when both width and
        // height are given.
        if (h.width != 0 && h.height != 0)
        {
            frameInfo.width = h.width;
            frameInfo.height = h.height;
        }
        KxStream::FrameTime t;
        t.year = h.year;
        t.month = h.month;
        t.day = h.day;
        t.hour = h.hour;
        t.minute = h.minute;
        t.second = h.second;
        // False on the Feed path, which passes payloads as they came; Parse has already converted
        // them where the codec takes that.
        m_mp4.SetLengthPrefixedInput(m_prefixFrames);
        if (!m_mp4.Open(fd, frameInfo, payload, size, t, error))
        {
            ::unlink(m_path.c_str());
            m_path.clear();
            m_writeFailed = true;
            m_writeError = error;
            return;
        }
    }
    // The key frame that opened the file comes here too and is written as its first picture.
    if (!m_mp4.Write(payload, size, h.timeStamp, key, error))
    {
        m_writeFailed = true;
        m_writeError = error;
    }
}

// Written only when parsing, writing, the caller's reading and the close all succeeded; otherwise
// the file is removed. NoPictures means a good stream header but no key frame up to the end, so no
// file was made. A stream shorter than its header is Failed.
CStreamMp4Copy::Result CStreamMp4Copy::Finish(bool readFailed)
{
    if (!m_active)
    {
        return Result::Failed;
    }
    m_active = false;
    bool ok = !m_failed && !m_writeFailed && !readFailed && m_headHave == sizeof(m_head);
    if (!m_mp4.IsOpen())
    {
        return ok ? Result::NoPictures : Result::Failed;
    }
    int error = 0;
    const bool closed = m_mp4.Close(error);
    if (!closed && m_writeError == 0)
    {
        m_writeError = error;
    }
    ok = closed && ok;
    if (!ok)
    {
        ::unlink(m_path.c_str());
        return Result::Failed;
    }
    return Result::Written;
}

// After Finish m_active is false, so the destructor or a new Start leaves a finished file in
// place.
void CStreamMp4Copy::Abandon()
{
    if (!m_active)
    {
        return;
    }
    m_active = false;
    if (m_mp4.IsOpen())
    {
        int ignored = 0;
        m_mp4.Close(ignored);
        ::unlink(m_path.c_str());
    }
}

CLiveMp4Copy::~CLiveMp4Copy()
{
    Abandon();
}

void CLiveMp4Copy::Start(const std::string& mp4Path)
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    // Not End, which would lock m_controlMutex a second time. The old threads are joined here, so
    // m_copy is free for the new start.
    EndControlled(false);
    m_path = mp4Path;
    m_copy.Start(mp4Path);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = true;
        m_stop = false;
        m_parsed = false;
        m_failed = false;
        m_queue.clear();
        m_frames.clear();
        m_queuedBytes = 0;
        m_framesBytes = 0;
    }
    m_parseThread = std::thread([this] { ParseLoop(); });
    m_writeThread = std::thread([this] { WriteLoop(); });
}

bool CLiveMp4Copy::Running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_running;
}

void CLiveMp4Copy::Feed(const uint8_t* data, size_t size)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    std::vector<uint8_t> buffer;
    if (!m_running || m_failed || m_stop || size == 0)
    {
        FailIfEnding(size);
        return;
    }
    if (!m_spare.empty())
    {
        buffer.swap(m_spare.back());
        m_spare.pop_back();
    }
    // Copied without the lock, so that the copy's threads are not held up by it.
    lock.unlock();
    buffer.assign(data, data + size);
    lock.lock();
    Queue(lock, buffer);
}

// Moves the bytes over without a copy and gives the caller a spare or an empty vector back. The
// resize only cuts: 1000 bytes with size 600 become 600, while a size past the end leaves the
// vector whole.
void CLiveMp4Copy::Take(std::vector<uint8_t>& buffer, size_t size)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_running || m_failed || m_stop || size == 0)
    {
        FailIfEnding(size);
        return;
    }
    std::vector<uint8_t> taken;
    taken.swap(buffer);
    taken.resize(std::min(size, taken.size()));
    if (!m_spare.empty())
    {
        buffer.swap(m_spare.back());
        m_spare.pop_back();
    }
    Queue(lock, taken);
}

// Called with m_mutex held. Only a feed between the request to end and the end itself counts; with
// no copy running it does nothing.
void CLiveMp4Copy::FailIfEnding(size_t size)
{
    if (m_running && m_stop && !m_failed && size > 0)
    {
        m_failed = true;  // fed once the end was asked for: the copy would lack these bytes
        m_wake.notify_all();
        m_framesWake.notify_all();
    }
}

// Called and left with the lock held, though it is released while waiting for room; that wait
// slows the feeder to the copy's pace. False when the bytes were not taken.
bool CLiveMp4Copy::Queue(std::unique_lock<std::mutex>& lock, std::vector<uint8_t>& buffer)
{
    const size_t size = buffer.size();
    if (!m_running || m_failed || m_stop || size == 0)
    {
        FailIfEnding(size);
        return false;
    }
    // A buffer larger than the bound is taken once the queue is empty.
    m_room.wait(lock, [this, size] {
        return (m_queue.size() < kDepth && (m_queue.empty() || m_queuedBytes + size <= kQueueBytes)) || m_failed ||
               m_stop;
    });
    if (m_failed || m_stop)
    {
        FailIfEnding(size);  // the end overtook this feed
        return false;
    }
    m_queuedBytes += size;
    m_queue.push_back(std::move(buffer));
    m_wake.notify_one();
    return true;
}

void CLiveMp4Copy::ParseLoop()
{
    CStreamMp4Copy::Frames frames;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        // Frames short of kBatchBytes stay with this thread through the wait. After it the queue
        // is empty only when an end was asked for or the copy failed, so a short batch goes out at
        // the end, or later once it has grown.
        m_wake.wait(lock, [this] { return m_stop || m_failed || !m_queue.empty(); });
        // What is parsed goes to the writing thread as a batch, or once nothing more waits.
        if (!m_failed && !frames.headers.empty() && (frames.bytes.size() >= kBatchBytes || m_queue.empty()))
        {
            const size_t batch = frames.bytes.size();
            // m_stop does not break this wait, as the last batch must still reach the writer; a
            // failure does.
            m_framesRoom.wait(lock, [this, batch] {
                return (m_frames.size() < kDepth && (m_frames.empty() || m_framesBytes + batch <= kQueueBytes)) ||
                       m_failed;
            });
            if (!m_failed)
            {
                m_framesBytes += batch;
                m_frames.push_back(std::move(frames));
                frames = CStreamMp4Copy::Frames();
                if (!m_spareFrames.empty())
                {
                    frames = std::move(m_spareFrames.back());
                    m_spareFrames.pop_back();
                }
                m_framesWake.notify_one();
            }
        }
        // At an end without failure frames is empty here, since the last batch went out just
        // above. m_parsed is what lets WriteLoop return.
        if (m_failed || (m_queue.empty() && m_stop))
        {
            m_parsed = true;
            m_framesWake.notify_all();
            return;
        }
        if (m_queue.empty())
        {
            continue;
        }
        std::vector<uint8_t> buffer = std::move(m_queue.front());
        m_queue.pop_front();
        m_queuedBytes -= buffer.size();
        m_room.notify_all();
        lock.unlock();
        // Parsed without the lock, so feeders and the writer go on meanwhile; frames belongs to
        // this thread alone.
        const bool ok = m_copy.Parse(buffer.data(), buffer.size(), frames);
        lock.lock();
        if (!ok)
        {
            m_failed = true;
            m_queue.clear();
            m_queuedBytes = 0;
            m_room.notify_all();
        }
        if (m_spare.size() < kDepth)
        {
            m_spare.push_back(std::move(buffer));
        }
    }
}

void CLiveMp4Copy::WriteLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        // A failure alone does not end this loop: ParseLoop sees it, sets m_parsed and wakes this
        // thread.
        m_framesWake.wait(lock, [this] { return m_parsed || !m_frames.empty(); });
        if (m_frames.empty())
        {
            return;  // parsed, and all written
        }
        CStreamMp4Copy::Frames frames = std::move(m_frames.front());
        m_frames.pop_front();
        m_framesBytes -= frames.bytes.size();
        m_framesRoom.notify_all();
        lock.unlock();
        const bool ok = m_copy.Write(frames);
        lock.lock();
        if (!ok && !m_failed)
        {
            // Nothing more is parsed or written.
            m_failed = true;
            m_queue.clear();
            m_frames.clear();
            m_queuedBytes = 0;
            m_framesBytes = 0;
            m_wake.notify_all();
            m_room.notify_all();
            m_framesRoom.notify_all();
        }
        frames.Clear();
        if (m_spareFrames.size() < kDepth)
        {
            m_spareFrames.push_back(std::move(frames));
        }
    }
}

CStreamMp4Copy::Result CLiveMp4Copy::End(bool finish)
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    return EndControlled(finish);
}

// Called with m_controlMutex held and m_mutex free. With finish the threads work off both queues
// first; without it they stop after the piece in hand. Failed at once when no copy runs.
CStreamMp4Copy::Result CLiveMp4Copy::EndControlled(bool finish)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_running)
        {
            return CStreamMp4Copy::Result::Failed;
        }
        if (!finish)
        {
            // Nothing more is parsed or written.
            m_failed = true;
            m_queue.clear();
            m_frames.clear();
            m_queuedBytes = 0;
            m_framesBytes = 0;
        }
        m_stop = true;  // the threads copy what is queued, then end
    }
    m_wake.notify_all();
    m_room.notify_all();
    m_framesWake.notify_all();
    m_framesRoom.notify_all();
    // Joined without m_mutex, which both threads need to reach their end.
    if (m_parseThread.joinable())
    {
        m_parseThread.join();
    }
    if (m_writeThread.joinable())
    {
        m_writeThread.join();
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Cleared only now, so that a feed during the joins still marks the copy as failed.
    m_running = false;
    m_queue.clear();
    m_frames.clear();
    m_queuedBytes = 0;
    m_framesBytes = 0;
    if (!finish)
    {
        m_copy.Abandon();
        return CStreamMp4Copy::Result::Failed;
    }
    // m_failed goes in as a read failure: it covers a parse or write error and bytes fed too late.
    return m_copy.Finish(m_failed);
}

CStreamMp4Copy::Result CLiveMp4Copy::Finish()
{
    return End(true);
}

void CLiveMp4Copy::Abandon()
{
    End(false);
}
}  // namespace Kestrel
