// Media sources of the player: the bounded source buffer of stream mode, and local files of our
// stream format (indexed when opened) or MP4 (through libavformat).

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "PlayKitInternal.h"

// The libav headers have no C++ guards of their own; without this block their functions would be
// looked up under C++ names and fail to link.
extern "C"
{
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace PlayKit {
// The fields fill 32 bits from the top: year since 2000 (6 bits), month (4), day (5), hour (5),
// minute (6), second (6), so packed times compare as integers in calendar order. Six bits end the
// years at 2063. A field out of range gives PLAYKIT_NO_TIME instead of spilling into its
// neighbour; the day is checked against 31 whatever the month.
uint32_t PackTime(int year, int month, int day, int hour, int minute, int second)
{
    if (year < 2000 || year > 2063 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
    {
        return PLAYKIT_NO_TIME;
    }
    return (uint32_t(year - 2000) << 26) | (uint32_t(month) << 22) | (uint32_t(day) << 17) | (uint32_t(hour) << 12) |
           (uint32_t(minute) << 6) | uint32_t(second);
}

uint32_t PackTime(const KxStream::FrameTime& t)
{
    return PackTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

namespace {
// Adds whole seconds to a packed time (the fields carry no zone: plain calendar arithmetic).
uint32_t AddSeconds(uint32_t packed, int64_t seconds)
{
    // The marker has to pass through unchanged: its bits would otherwise be read as a date.
    if (packed == PLAYKIT_NO_TIME)
    {
        return packed;
    }
    std::tm tm = {};
    // std::tm counts years from 1900 and months from 0, so a packed year of 24 becomes 124, which
    // is 2024.
    tm.tm_year = int(packed >> 26) + 100;
    tm.tm_mon = int((packed >> 22) & 0xF) - 1;
    tm.tm_mday = int((packed >> 17) & 0x1F);
    tm.tm_hour = int((packed >> 12) & 0x1F);
    tm.tm_min = int((packed >> 6) & 0x3F);
    tm.tm_sec = int(packed & 0x3F);
    // timegm and gmtime_r both work in UTC, so no local zone or summer time moves the digits.
    // 2024-02-28 23:59:59 plus 2 seconds gives 2024-02-29 00:00:01. A result past 2063 comes back
    // from PackTime as PLAYKIT_NO_TIME.
    const time_t base = timegm(&tm);
    const time_t moved = base + time_t(seconds);
    std::tm out = {};
    if (!gmtime_r(&moved, &out))
    {
        return PLAYKIT_NO_TIME;
    }
    return PackTime(out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec);
}

// Everything that is neither video nor audio counts as a header here, so callers drop the types
// they do not know before asking.
MediaUnit::Kind KindOf(uint32_t type)
{
    switch (type)
    {
        case KxStream::kPacketVideoKey:
        case KxStream::kPacketVideo:
            return MediaUnit::kVideo;
        case KxStream::kPacketAudio:
            return MediaUnit::kAudio;
        default:
            return MediaUnit::kHeader;
    }
}
}  // namespace

// ---- Stream mode -------------------------------------------------------------------------------

namespace {
constexpr std::chrono::microseconds kMaxPeriod(40000);

// How long Next lets an unfinished piece of input wait. 25/1 gives 40000 us and 30000/1001 gives
// 33366; 10/1 would give 100000 but is held to 40000, and 240/1 is raised from 4166 to 5000. A
// zero denominator counts as 1.
std::chrono::microseconds PeriodOf(const KxStream::StreamInfo& info)
{
    if (info.frameRateNum == 0)
    {
        return kMaxPeriod;
    }
    const int64_t us = 1000000 * int64_t(info.frameRateDen ? info.frameRateDen : 1) / info.frameRateNum;
    return std::chrono::microseconds(std::clamp<int64_t>(us, 5000, kMaxPeriod.count()));
}
}  // namespace

// Follows the packet borders through input blocks cut anywhere, without keeping payload. True when
// a video packet or a stream header ends in this block, and also whenever the scanner is out of
// step, so that unreadable input wakes the reader rather than being left waiting. A finished audio
// packet alone gives false.
bool CPacketScanner::Scan(const uint8_t* data, size_t size)
{
    if (!m_synced)
    {
        KxStream::PacketHeader h;
        KxStream::StreamInfo info;
        if (!KxStream::ParsePacketHeader(data, size, h) && !KxStream::ParseStreamHeader(data, size, info))
        {
            return true;
        }
        Reset();  // a block that starts with a header: in step again
    }
    bool whole = false;
    while (size > 0)
    {
        // Inside a payload only the count matters. With m_need at 1000 and a block of 1500 bytes,
        // 1000 are skipped, the packet is whole, and the other 500 go on as the next header.
        if (m_need > 0)
        {
            const uint32_t n = uint32_t(std::min<size_t>(m_need, size));
            m_need -= n;
            data += n;
            size -= n;
            whole = whole || (m_need == 0 && (m_type == KxStream::kPacketVideoKey || m_type == KxStream::kPacketVideo));
            continue;
        }
        // A header is gathered in two steps, because its length depends on its kind: first the 4
        // magic bytes, then the rest of a stream or packet header. m_head and m_headLength carry a
        // partial header over to the next block.
        const bool stream = m_headLength >= 4 && std::memcmp(m_head, KxStream::kStreamMagic, 4) == 0;
        const uint32_t want = m_headLength < 4 ? 4 : stream ? KxStream::kStreamHeaderSize : KxStream::kPacketHeaderSize;
        const uint32_t n = uint32_t(std::min<size_t>(want - m_headLength, size));
        std::memcpy(m_head + m_headLength, data, n);
        m_headLength += n;
        data += n;
        size -= n;
        if (m_headLength < want)
        {
            continue;
        }
        if (want == 4)
        {
            if (std::memcmp(m_head, KxStream::kStreamMagic, 4) != 0 &&
                std::memcmp(m_head, KxStream::kPacketMagic, 4) != 0)
            {
                // Out of step: the rest of the block is not looked at, and scanning resumes with a
                // block that begins with a valid header.
                m_synced = false;
                return true;
            }
            continue;
        }
        m_headLength = 0;
        if (stream)
        {
            KxStream::StreamInfo info;
            if (!KxStream::ParseStreamHeader(m_head, KxStream::kStreamHeaderSize, info))
            {
                m_synced = false;
                return true;
            }
            whole = true;
            continue;
        }
        KxStream::PacketHeader h;
        if (!KxStream::ParsePacketHeader(m_head, KxStream::kPacketHeaderSize, h))
        {
            m_synced = false;
            return true;
        }
        m_type = h.packetType;
        m_need = h.payloadSize;
        // A video packet without payload is whole right here, since the payload branch above never
        // runs for it.
        whole = whole || (m_need == 0 && (m_type == KxStream::kPacketVideoKey || m_type == KxStream::kPacketVideo));
    }
    return whole;
}

// Also declares the scanner in step, so the next byte is taken as the first of a header.
void CPacketScanner::Reset()
{
    m_headLength = 0;
    m_need = 0;
    m_type = 0;
    m_synced = true;
}

// Returns on a post or at the deadline without saying which, so the caller has to check its state
// again. A null deadline waits without limit.
void CWakeSignal::Sleep(const Clock::time_point* deadline)
{
    if (deadline == nullptr)
    {
        while (sem_wait(&m_sem) != 0 && errno == EINTR)
        {
        }
        return;
    }
    // The steady clock is CLOCK_MONOTONIC.
    const auto since = deadline->time_since_epoch();
    // Splits the time into whole seconds and the rest: 12.345 s becomes tv_sec 12 and tv_nsec
    // 345000000.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
    timespec at;
    at.tv_sec = time_t(seconds.count());
    at.tv_nsec = long(std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds).count());
    // The deadline is absolute, so going round again after a signal (EINTR) does not lengthen the
    // wait; a timeout ends the loop through its other errno.
    while (sem_clockwait(&m_sem, CLOCK_MONOTONIC, &at) != 0 && errno == EINTR)
    {
    }
}

// The parser gets room for more than twice the source buffer. Input never lets more than
// m_capacity bytes be held in all, so Feed has space for whatever Next hands it.
CStreamSource::CStreamSource(const KxStream::StreamInfo& info, uint32_t capacity)
    : m_capacity(capacity),
      m_period(PeriodOf(info)),
      m_parser(KxStream::CStreamParser::kDefaultCapacity + 2 * size_t(capacity)),
      m_info(info)
{
    // The header the stream was opened with counts as already seen, so Next does not report it
    // when it turns up in the data.
    KxStream::BuildStreamHeader(info, m_lastHeader);
}

// Takes the block whole or not at all: false means the buffer is full and nothing was kept, so the
// caller may offer the same block again. The scanner must see each accepted byte to stay in step,
// which is why its call stands first in the || below, where no short circuit can skip it.
bool CStreamSource::Input(const uint8_t* data, uint32_t size)
{
    const auto now = Clock::now();
    bool wake = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Bytes the parser still holds count as well, so the limit covers data until its packet
        // has been handed out. The sum is 64 bits wide and cannot wrap.
        const uint64_t held = uint64_t(m_incoming.size()) + m_parserHeld.load();
        if (held + size > m_capacity)
        {
            return false;
        }
        // Marks the age of the oldest waiting byte; Next measures the frame period from it, so
        // later blocks must not move it.
        if (m_incoming.empty())
        {
            m_pendingSince = now;
        }
        m_incoming.insert(m_incoming.end(), data, data + size);
        m_inputEnd += size;
        m_lastInput = now;
        // Each mark ties the stream position after a block to its time of arrival. The list is
        // bounded, as tiny blocks could otherwise pile up marks; a packet whose mark was dropped
        // takes the time of the next one left.
        if (m_marks.size() >= 4096)
        {
            m_marks.pop_front();
        }
        m_marks.push_back(Mark{m_inputEnd, now});
        // A quarter of the buffer waiting is worth a wake as well, so that no input is refused
        // while the decoding thread sleeps.
        const bool due = m_scanner.Scan(data, size) || m_incoming.size() >= m_capacity / 4;
        // Data that is no part of a picture to come gets its frame period from the decoding thread.
        const bool loose = !due && m_idle && !m_scanner.InPicture();
        // Wakes only on the change to due, not for each block that follows while Next has yet to
        // take the data. Clearing m_idle does the same for loose data: the first such block starts
        // the timed wait, later ones leave it alone.
        wake = (due && !m_due) || loose;
        m_due = m_due || due;
        m_idle = m_idle && !wake;
        wake = wake && m_signal.TakeSleeper();
    }
    if (wake)
    {
        // Posted after the mutex is released, so the woken thread does not run straight into it.
        m_signal.Post();
    }
    return true;
}

// The bytes still to be decoded, counted in both places as Input counts them.
uint32_t CStreamSource::Remain() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return uint32_t(m_incoming.size()) + m_parserHeld.load();
}

// May be called while another thread is in Next. The parser has no lock, so it is not touched
// here: m_resetPending tells Next to reset it on its own thread. Input accepted between the two
// calls stays in m_incoming and is fed after that reset.
void CStreamSource::Reset()
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.clear();
        m_marks.clear();
        // Positions start again at 0 because the marks are compared with packet offsets, and the
        // parser is reset along with them.
        m_inputEnd = 0;
        m_resetPending = true;
        m_due = false;
        m_scanner.Reset();
        m_parserHeld = 0;
        post = m_signal.TakeSleeper();
    }
    if (post)
    {
        m_signal.Post();
    }
}

// The flag stays set until Next sees it, so a wake that comes while nobody sleeps is not lost: the
// following wait ends at once with kWait.
void CStreamSource::Wake()
{
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_wake = true;
        post = m_signal.TakeSleeper();
    }
    if (post)
    {
        m_signal.Post();
    }
}

// Called with the mutex held and returns with it held. Prepare comes before the unlock, so whoever
// takes the mutex next already finds a sleeper to wake; a post that lands before Sleep begins
// stays counted in the semaphore. State may have changed meanwhile, so callers loop and test
// again.
void CStreamSource::SleepUnlocked(std::unique_lock<std::mutex>& lock, const Clock::time_point* deadline)
{
    m_signal.Prepare();
    lock.unlock();
    m_signal.Sleep(deadline);
    lock.lock();
    m_signal.Leave();
}

// Hands out packets the parser already has, and only when it runs dry waits for input, feeds it
// and tries again. kUnit fills unit, kGap reports a pause in the input, kWait means nothing was
// ready. The payload is not copied, so unit has to be used up before the next call. With no input
// pending, wait does not bound the call: only Input, Reset or Wake ends it.
CSource::Result CStreamSource::Next(MediaUnit& unit, std::chrono::milliseconds wait)
{
    for (;;)
    {
        KxStream::Packet packet;
        if (m_parser.Next(packet))
        {
            // Updated with each packet, so that Input can accept new data as soon as room appears.
            m_parserHeld = uint32_t(m_parser.Buffered());
            const KxStream::PacketHeader& h = packet.header;
            const uint32_t type = h.packetType;
            if (type == KxStream::kPacketPrivate)
            {
                continue;
            }
            if (KxStream::IsNumberedType(type))
            {
                // A resumed download repeats the packet it was joined at.
                if (m_haveNumber && h.packetNumber == m_lastNumber)
                {
                    continue;
                }
                m_haveNumber = true;
                m_lastNumber = h.packetNumber;
            }
            if (type == KxStream::kPacketStreamHeader)
            {
                // Streams may repeat their header. An identical one is dropped; only a changed,
                // readable one becomes a kHeader unit and sets a new frame period.
                if (std::memcmp(packet.payload, m_lastHeader, sizeof(m_lastHeader)) == 0 ||
                    !KxStream::ParseStreamHeader(packet.payload, packet.payloadSize, unit.info))
                {
                    continue;
                }
                std::memcpy(m_lastHeader, packet.payload, sizeof(m_lastHeader));
                m_period = PeriodOf(unit.info);
                unit.kind = MediaUnit::kHeader;
                unit.codecpar = nullptr;
                return kUnit;
            }
            if (type != KxStream::kPacketVideoKey && type != KxStream::kPacketVideo && type != KxStream::kPacketAudio)
            {
                continue;  // numbered types we do not know
            }
            unit.kind = KindOf(type);
            unit.data = packet.payload;
            unit.size = packet.payloadSize;
            unit.timeStamp = KxStream::TimeStampOf(h.timeStamp);
            unit.key = type == KxStream::kPacketVideoKey;
            KxStream::FrameTime t;
            t.year = h.year;
            t.month = h.month;
            t.day = h.day;
            t.hour = h.hour;
            t.minute = h.minute;
            t.second = h.second;
            unit.packedTime = PackTime(t);
            // The arrival is that of the block holding the packet's last byte. With marks ending
            // at 1000, 2000 and 3000, a packet ending at 1800 drops the first and takes the time
            // of the second, which stays for other packets ending in the same block.
            const uint64_t end = packet.offset + packet.rawSize;
            std::lock_guard<std::mutex> lock(m_mutex);
            while (m_marks.size() > 1 && m_marks.front().end < end)
            {
                m_marks.pop_front();
            }
            unit.arrival = m_marks.empty() ? Clock::now() : m_marks.front().time;
            return kUnit;
        }
        m_parserHeld = uint32_t(m_parser.Buffered());

        // The parser needs more: take what came in.
        m_taken.clear();
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            auto until = Clock::now() + wait;
            while (!m_due && !m_resetPending && !m_wake)
            {
                // Data short of a picture is taken one frame period after it came; with nothing
                // pending the wait lasts until input, a reset or a wake comes (see Input), with no
                // timer to arm and cancel for every picture.
                if (m_incoming.empty())
                {
                    // A non-zero m_gap asks for one report: when no input has come for that long,
                    // kGap is returned once and the request is cleared.
                    if (m_gap.count() > 0)
                    {
                        // The decoder holds pictures back: they come out once the input pauses.
                        const auto gapEnd = m_lastInput + m_gap;
                        if (Clock::now() >= gapEnd)
                        {
                            m_gap = std::chrono::milliseconds(0);
                            m_idle = false;
                            return kGap;
                        }
                        // m_idle tells Input that this thread waits with nothing pending, so that
                        // loose data wakes it to start the frame period.
                        m_idle = true;
                        SleepUnlocked(lock, &gapEnd);
                        continue;
                    }
                    m_idle = true;
                    SleepUnlocked(lock, nullptr);
                    // The sleep had no limit, so the caller's wait is counted afresh from here.
                    until = Clock::now() + wait;
                    continue;
                }
                const auto now = Clock::now();
                // Whichever comes first. With a wait of 100 ms, a period of 40 ms and data that is
                // 10 ms old, the sleep lasts 30 ms.
                const auto deadline = std::min(until, m_pendingSince + m_period);
                if (now >= deadline)
                {
                    break;
                }
                // A deadline is running now, so loose data need not wake the thread; a due block
                // still does.
                m_idle = false;
                SleepUnlocked(lock, &deadline);
            }
            m_idle = false;
            // A wake (pause, stop) returns before anything is taken, so the session sees it first.
            const bool woken = m_wake;
            m_wake = false;
            // Done before the new bytes are fed, or they would be joined to the remains of the old
            // stream. The packet number is forgotten too, as the new stream may begin with the
            // same one.
            if (m_resetPending)
            {
                m_resetPending = false;
                m_parser.Reset();
                m_haveNumber = false;
                m_parserHeld = 0;
            }
            // After a wake the input stays in m_incoming and m_due keeps its value, so the next
            // call picks it up without delay.
            if (woken || m_incoming.empty())
            {
                return kWait;
            }
            // m_taken was cleared above, so the swap empties m_incoming and gives it back memory
            // to reuse. It shares one locked section with the new m_parserHeld: Input adds up
            // both, and must not find these bytes in neither.
            m_taken.swap(m_incoming);
            m_due = false;
            // Counted as held by the parser from now on.
            m_parserHeld = uint32_t(m_parser.Buffered() + m_taken.size());
        }
        if (!m_parser.Feed(m_taken.data(), m_taken.size()))
        {
            // Cannot happen with the parser's capacity above the buffer's; start over cleanly.
            m_parser.Reset();
            m_parser.Feed(m_taken.data(), m_taken.size());
        }
    }
}

// ---- Files of our stream format ----------------------------------------------------------------

namespace {
// Milliseconds a frame lasts by the stream header's rate (40 when it names none).
int64_t PeriodMs(const KxStream::StreamInfo& info)
{
    return info.frameRateNum ? 1000 * int64_t(info.frameRateDen ? info.frameRateDen : 1) / info.frameRateNum : 40;
}

// Open reads the file once from end to end and lists its packets in m_index; Next then reads one
// listed packet at a time, and Seek only moves m_next. The file stays open between them, and the
// index is not changed after Open.
class CKxFileSource : public CSource
{
public:
    // Where a packet lies in the file. rawSize includes its header; stamp is in milliseconds and
    // stays 0 for stream headers, which carry no time.
    struct Entry
    {
        uint64_t offset;
        uint32_t rawSize;
        uint32_t type;
        int64_t stamp;
        uint32_t packed;
    };

    ~CKxFileSource() override
    {
        if (m_file)
        {
            std::fclose(m_file);
        }
    }

    // On false, error is set and facts may be partly filled. A file with a stream header but no
    // video still opens, with its duration left as it was.
    bool Open(const std::string& path, FileFacts& facts, int& error)
    {
        m_file = std::fopen(path.c_str(), "rb");
        if (!m_file)
        {
            error = PLAYKIT_OPEN_FILE_ERROR;
            return false;
        }
        KxStream::CStreamParser parser;
        std::vector<uint8_t> chunk(1024 * 1024);
        uint32_t lastNumber = 0;
        bool haveNumber = false;
        int64_t lastDuration = 0;
        KxStream::CTimeLine line;  // video stamps; a break in the clock goes on by one frame
        int64_t period = 40;
        for (;;)
        {
            const size_t got = std::fread(chunk.data(), 1, chunk.size(), m_file);
            if (got > 0)
            {
                parser.Feed(chunk.data(), got);
            }
            KxStream::Packet p;
            while (parser.Next(p))
            {
                const uint32_t type = p.header.packetType;
                if (type == KxStream::kPacketStreamHeader)
                {
                    KxStream::StreamInfo info;
                    if (!KxStream::ParseStreamHeader(p.payload, p.payloadSize, info))
                    {
                        continue;
                    }
                    // The first readable header describes the file and fixes the period; later
                    // ones are only indexed, so that Next reports them at their place.
                    if (!facts.haveInfo)
                    {
                        facts.info = info;
                        facts.haveInfo = true;
                        period = PeriodMs(info);
                    }
                    m_index.push_back(Entry{p.offset, p.rawSize, type, 0, PLAYKIT_NO_TIME});
                    continue;
                }
                if (type != KxStream::kPacketVideoKey && type != KxStream::kPacketVideo &&
                    type != KxStream::kPacketAudio)
                {
                    continue;
                }
                // The same rule as in stream mode: a packet repeating the number before it is left
                // out.
                if (haveNumber && p.header.packetNumber == lastNumber)
                {
                    continue;
                }
                haveNumber = true;
                lastNumber = p.header.packetNumber;
                KxStream::FrameTime t;
                t.year = p.header.year;
                t.month = p.header.month;
                t.day = p.header.day;
                t.hour = p.header.hour;
                t.minute = p.header.minute;
                t.second = p.header.second;
                // Place gets the period because a break in the clock moves the line on by one
                // frame, so the video stamps stay usable for the duration and for Seek.
                const int64_t stamp = type == KxStream::kPacketAudio ? KxStream::TimeStampOf(p.header.timeStamp)
                                                                     : line.Place(p.header.timeStamp, period);
                const Entry e{p.offset, p.rawSize, type, stamp, PackTime(t)};
                m_index.push_back(e);
                if (type != KxStream::kPacketAudio)
                {
                    if (m_firstVideo < 0)
                    {
                        m_firstVideo = int64_t(m_index.size()) - 1;
                        facts.beginTime = e.packed;
                        facts.firstStamp = e.stamp;
                    }
                    m_lastVideo = int64_t(m_index.size()) - 1;
                    facts.endTime = e.packed;
                    lastDuration = KxStream::DurationOf(p.header.duration);
                }
            }
            // The empty read still went through the parser loop above, so packets already buffered
            // are indexed before leaving.
            if (got == 0)
            {
                break;
            }
        }
        // A read error and a file without a readable stream header are told apart by their error
        // codes.
        if (std::ferror(m_file) || !facts.haveInfo)
        {
            error = std::ferror(m_file) ? PLAYKIT_OPEN_FILE_ERROR : PLAYKIT_FILE_HEADER_ERROR;
            return false;
        }
        if (m_firstVideo >= 0)
        {
            // The last stamp marks where the last picture starts, so its own length is added: 250
            // pictures 40 ms apart give 9960 - 0 + 40 = 10000. Without a stated length one period
            // stands in.
            if (lastDuration <= 0)
            {
                lastDuration = period;
            }
            facts.durationMs = m_index[size_t(m_lastVideo)].stamp - facts.firstStamp + lastDuration;
        }
        m_facts = facts;
        m_next = 0;
        return true;
    }

    Result Next(MediaUnit& unit, std::chrono::milliseconds) override
    {
        while (m_next < m_index.size())
        {
            // m_next moves on before the read, so an entry that is skipped is not tried again.
            const Entry& e = m_index[m_next++];
            m_raw.resize(e.rawSize);
            // A failed seek or a short read ends the playing like the end of the file.
            if (fseeko(m_file, off_t(e.offset), SEEK_SET) != 0 ||
                std::fread(m_raw.data(), 1, e.rawSize, m_file) != e.rawSize)
            {
                return kEnd;
            }
            if (e.type == KxStream::kPacketStreamHeader)
            {
                // A stream header is stored without a packet header in front, so parsing starts at
                // the first raw byte; media packets below skip kPacketHeaderSize.
                if (!KxStream::ParseStreamHeader(m_raw.data(), m_raw.size(), unit.info))
                {
                    continue;
                }
                unit.kind = MediaUnit::kHeader;
                unit.codecpar = nullptr;
                return kUnit;
            }
            unit.kind = KindOf(e.type);
            // Points into m_raw, which the next call overwrites.
            unit.data = m_raw.data() + KxStream::kPacketHeaderSize;
            unit.size = e.rawSize - KxStream::kPacketHeaderSize;
            unit.timeStamp = e.stamp;
            unit.packedTime = e.packed;
            unit.key = e.type == KxStream::kPacketVideoKey;
            unit.arrival = Clock::now();
            return kUnit;
        }
        return kEnd;
    }

    // position is a fraction of the duration. With 10000 ms and a first stamp of 0, 0.5 gives a
    // target of 5000; with key frames at 0, 2000, 4000 and 6000, reading resumes at 4000. The
    // caller gets the exact target back, as the pictures from 4000 on come out first. False when
    // the file has no video.
    bool Seek(double position, int64_t& target) override
    {
        if (m_firstVideo < 0)
        {
            return false;
        }
        target = m_facts.firstStamp + int64_t(position * double(m_facts.durationMs));
        // The last key frame at or before the target, and the stream header in force there.
        size_t start = size_t(m_firstVideo);
        for (size_t i = 0; i < m_index.size(); ++i)
        {
            const Entry& e = m_index[i];
            if (e.type == KxStream::kPacketVideoKey)
            {
                // The search stops at the first key frame past the target. Without an earlier one
                // it stays at the first video packet.
                if (e.stamp > target && i > size_t(m_firstVideo))
                {
                    break;
                }
                start = i;
            }
        }
        m_next = start;
        return true;
    }

    bool IsFile() const override { return true; }

private:
    std::FILE* m_file = nullptr;
    std::vector<Entry> m_index;
    int64_t m_firstVideo = -1;
    int64_t m_lastVideo = -1;
    size_t m_next = 0;
    std::vector<uint8_t> m_raw;
    FileFacts m_facts;
};

// Milliseconds from first to pts in the container's time base, in the range of stream stamps
// (a container's times are outside input as a stream's are).
int64_t MsBetween(int64_t first, int64_t pts, AVRational base)
{
    constexpr int64_t kLimit = int64_t(1) << 62;
    const int64_t ticks = std::clamp(pts, -kLimit, kLimit) - std::clamp(first, -kLimit, kLimit);
    return std::clamp(av_rescale_q(ticks, base, AVRational{1, 1000}), -KxStream::kMaxTimeStamp,
                      KxStream::kMaxTimeStamp);
}

// MP4 (or any container libavformat opens) with its best video stream. Device times: the
// container's "creation_time" as the device's local time of the first picture (its digits as
// written, no zone conversion), plus the picture's offset from the first picture.
class CAvFileSource : public CSource
{
public:
    // Both calls accept null pointers, so an Open that failed halfway is cleaned up here as well.
    ~CAvFileSource() override
    {
        av_packet_free(&m_packet);
        avformat_close_input(&m_format);
    }

    // Takes its facts from the container without reading all packets. On false, error is set and
    // the destructor releases what was opened.
    bool Open(const std::string& path, FileFacts& facts, int& error)
    {
        if (avformat_open_input(&m_format, path.c_str(), nullptr, nullptr) < 0)
        {
            error = PLAYKIT_OPEN_FILE_ERROR;
            return false;
        }
        if (avformat_find_stream_info(m_format, nullptr) < 0)
        {
            error = PLAYKIT_FILE_HEADER_ERROR;
            return false;
        }
        m_stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_stream < 0)
        {
            error = PLAYKIT_FILE_HEADER_ERROR;
            return false;
        }
        m_packet = av_packet_alloc();
        if (!m_packet)
        {
            error = PLAYKIT_ALLOC_MEMORY_ERROR;
            return false;
        }
        AVStream* st = m_format->streams[m_stream];
        m_timeBase = st->time_base;
        const AVCodecParameters* par = st->codecpar;
        // Any other codec is reported as kVideoNone; Next passes the stream's full codec
        // parameters along with the header.
        facts.info.videoCodec = par->codec_id == AV_CODEC_ID_H264    ? KxStream::kVideoH264
                                : par->codec_id == AV_CODEC_ID_HEVC  ? KxStream::kVideoH265
                                : par->codec_id == AV_CODEC_ID_MPEG4 ? KxStream::kVideoMpeg4
                                : par->codec_id == AV_CODEC_ID_MJPEG ? KxStream::kVideoMjpeg
                                                                     : KxStream::kVideoNone;
        facts.info.width = uint16_t(par->width);
        facts.info.height = uint16_t(par->height);
        if (st->avg_frame_rate.num > 0 && st->avg_frame_rate.den > 0)
        {
            facts.info.frameRateNum = uint16_t(st->avg_frame_rate.num);
            facts.info.frameRateDen = uint16_t(st->avg_frame_rate.den);
        }
        facts.haveInfo = true;
        // Stamps count from the stream's own start, so firstStamp is 0 even when the container's
        // times begin elsewhere.
        m_firstPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
        facts.firstStamp = 0;
        int64_t duration = 0;
        // The video stream's own length comes first; the container's is the fallback. That one is
        // in microseconds, hence the division by 1000.
        if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        {
            duration = MsBetween(0, st->duration, m_timeBase);
        }
        else if (m_format->duration > 0)
        {
            duration = std::min(m_format->duration / 1000, KxStream::kMaxTimeStamp);
        }
        facts.durationMs = duration;

        const AVDictionaryEntry* created = av_dict_get(m_format->metadata, "creation_time", nullptr, 0);
        if (!created)
        {
            created = av_dict_get(st->metadata, "creation_time", nullptr, 0);
        }
        int y, mo, d, h, mi, s;
        // All six numbers must be read. Anything after the seconds, such as a fraction or a Z, is
        // ignored. If the text does not fit, m_firstPacked stays PLAYKIT_NO_TIME, and so do the
        // times derived from it.
        if (created && std::sscanf(created->value, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) == 6)
        {
            m_firstPacked = PackTime(y, mo, d, h, mi, s);
        }
        facts.beginTime = m_firstPacked;
        int64_t frameMs = 40;
        if (facts.info.frameRateNum > 0)
        {
            frameMs = 1000 * int64_t(facts.info.frameRateDen) / facts.info.frameRateNum;
        }
        // The end time is that of the last picture's start: 10000 ms at 40 ms a frame gives 9960,
        // so 9 whole seconds after the beginning. The max keeps a missing duration from going
        // below zero.
        facts.endTime = AddSeconds(m_firstPacked, std::max<int64_t>(0, duration - frameMs) / 1000);
        m_facts = facts;
        return true;
    }

    Result Next(MediaUnit& unit, std::chrono::milliseconds) override
    {
        // The header unit comes once, before any picture, and Seek does not bring it back. Its
        // codecpar belongs to m_format and lives only as long as this source.
        if (!m_headerSent)
        {
            m_headerSent = true;
            unit.kind = MediaUnit::kHeader;
            unit.info = m_facts.info;
            unit.codecpar = m_format->streams[m_stream]->codecpar;
            return kUnit;
        }
        for (;;)
        {
            // Frees the data of the unit handed out before, so a unit is valid only until the next
            // call.
            av_packet_unref(m_packet);
            // The end of the file and a read error both end the playing.
            if (av_read_frame(m_format, m_packet) < 0)
            {
                return kEnd;
            }
            if (m_packet->stream_index != m_stream)
            {
                continue;
            }
            // Falls back from the display time to the decoding time, and then to the stream's
            // start, which gives stamp 0. Packets come in decoding order, so with reordered
            // pictures the stamps can step back.
            int64_t pts = m_packet->pts != AV_NOPTS_VALUE ? m_packet->pts : m_packet->dts;
            if (pts == AV_NOPTS_VALUE)
            {
                pts = m_firstPts;
            }
            unit.kind = MediaUnit::kVideo;
            unit.data = m_packet->data;
            unit.size = uint32_t(m_packet->size);
            unit.timeStamp = MsBetween(m_firstPts, pts, m_timeBase);
            unit.key = (m_packet->flags & AV_PKT_FLAG_KEY) != 0;
            unit.packedTime = AddSeconds(m_firstPacked, unit.timeStamp / 1000);
            unit.arrival = Clock::now();
            return kUnit;
        }
    }

    bool Seek(double position, int64_t& target) override
    {
        target = int64_t(position * double(m_facts.durationMs));
        constexpr int64_t kLimit = int64_t(1) << 62;
        // The target counts from the first picture, while the container wants its own time: the
        // milliseconds are turned into ticks and the start is added.
        const int64_t ts = std::clamp(m_firstPts, -kLimit, kLimit) +
                           std::clamp(av_rescale_q(target, AVRational{1, 1000}, m_timeBase), -kLimit, kLimit);
        // The backward flag picks a key frame at or before that time, so the first units after a
        // seek may lie before the target.
        if (av_seek_frame(m_format, m_stream, ts, AVSEEK_FLAG_BACKWARD) < 0)
        {
            return false;
        }
        return true;
    }

    bool IsFile() const override { return true; }

private:
    AVFormatContext* m_format = nullptr;
    AVPacket* m_packet = nullptr;
    int m_stream = -1;
    AVRational m_timeBase = {1, 1000};
    int64_t m_firstPts = 0;
    uint32_t m_firstPacked = PLAYKIT_NO_TIME;
    bool m_headerSent = false;
    FileFacts m_facts;
};
}  // namespace

// Chooses the reader by content, not by file name: our stream magic leads to CKxFileSource,
// everything else to libavformat, including files shorter than four bytes. A null result comes
// with error set; facts count only when a source is returned.
std::unique_ptr<CSource> OpenFileSource(const std::string& path, FileFacts& facts, int& error)
{
    facts = FileFacts();
    uint8_t magic[4] = {0, 0, 0, 0};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
    {
        error = PLAYKIT_OPEN_FILE_ERROR;
        return nullptr;
    }
    const size_t got = std::fread(magic, 1, sizeof(magic), f);
    std::fclose(f);
    if (got == sizeof(magic) && std::memcmp(magic, KxStream::kStreamMagic, sizeof(magic)) == 0)
    {
        auto source = std::make_unique<CKxFileSource>();
        if (!source->Open(path, facts, error))
        {
            return nullptr;
        }
        return source;
    }
    auto source = std::make_unique<CAvFileSource>();
    if (!source->Open(path, facts, error))
    {
        return nullptr;
    }
    return source;
}
}  // namespace PlayKit
