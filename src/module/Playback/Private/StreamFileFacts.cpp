/*
 * Follows a stream while it is written, in blocks cut anywhere, and notes where its first and last
 * video packets and its first key frame stand. Feed gathers headers across calls and skips
 * payloads; each finished packet goes through Complete, Count and Take, which settle those places.
 * Once Feed meets data it cannot follow, it ignores the rest until Reset, and Read then refuses.
 * Read verifies the noted packets in the file itself, while EarlyPicture works from bytes kept in
 * memory and needs no file.
 */
#include "StreamFileFacts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "MediaHelper.h"

namespace Kestrel {
namespace {
// A packet's device time packed as the player packs it (none when the fields are not a time), so
// that the seconds come out as the local file player gives them.
uint32_t PackedTime(const KxStream::PacketHeader& h)
{
    // The year gets six bits, so 2000 to 2063 is all that fits. A month of at most 12 keeps a real
    // time from packing to 0xFFFFFFFF, the value for none.
    if (h.year < 2000 || h.year > 2063 || h.month < 1 || h.month > 12 || h.day < 1 || h.day > 31 || h.hour > 23 ||
        h.minute > 59 || h.second > 59)
    {
        return 0xFFFFFFFFu;
    }
    // From the top: year 6 bits, month 4, day 5, hour 5, minute 6, second 6. 2024-03-05 10:20:30
    // puts 24, 3, 5, 10, 20 and 30 there, 1623893278 in all; a later time packs to a larger
    // number.
    return (uint32_t(h.year - 2000) << 26) | (uint32_t(h.month) << 22) | (uint32_t(h.day) << 17) |
           (uint32_t(h.hour) << 12) | (uint32_t(h.minute) << 6) | uint32_t(h.second);
}

class CFileReader
{
public:
    explicit CFileReader(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~CFileReader()
    {
        if (m_fd >= 0)
        {
            ::close(m_fd);
        }
    }
    CFileReader(const CFileReader&) = delete;
    CFileReader& operator=(const CFileReader&) = delete;

    bool Size(uint64_t& size) const
    {
        struct stat st
        {
        };
        if (m_fd < 0 || ::fstat(m_fd, &st) != 0)
        {
            return false;
        }
        size = uint64_t(st.st_size);
        return true;
    }
    // Fills out with exactly length bytes or fails. pread may return fewer than asked, so it is
    // repeated from where it stopped; 0 means the file ends too soon and fails like an error.
    bool Read(uint64_t offset, size_t length, std::vector<uint8_t>& out) const
    {
        out.resize(length);
        size_t done = 0;
        while (done < length)
        {
            const ssize_t got = ::pread(m_fd, out.data() + done, length - done, off_t(offset + done));
            if (got <= 0)
            {
                return false;
            }
            done += size_t(got);
        }
        return true;
    }

private:
    int m_fd;
};
}  // namespace

void CStreamFileFacts::Reset()
{
    m_lost = false;
    m_offset = 0;
    m_headHave = 0;
    m_payloadLeft = 0;
    m_packet = KxStream::PacketHeader{};
    m_packetOffset = 0;
    m_haveHeader = false;
    m_headerOffset = 0;
    m_haveNumber = false;
    m_lastNumber = 0;
    m_haveVideo = false;
    m_first = Place();
    m_last = Place();
    m_haveKey = false;
    m_key = Place();
    m_keyHeaderOffset = 0;
    m_pictureEnd = 0;
    m_followers = 0;
    m_capturing = false;
    m_picture.clear();
    m_pictureReady.store(false);
}

void CStreamFileFacts::Feed(const uint8_t* data, size_t size)
{
    while (size > 0 && !m_lost)
    {
        if (m_payloadLeft > 0)
        {
            const uint32_t n = uint32_t(std::min<size_t>(size, m_payloadLeft));
            if (m_capturing)
            {
                m_picture.insert(m_picture.end(), data, data + n);
            }
            m_payloadLeft -= n;
            data += n;
            size -= n;
            m_offset += n;
            if (m_payloadLeft == 0)
            {
                Complete();
            }
            continue;
        }
        // A header; its first four bytes tell which kind and so its length.
        const bool stream = m_headHave >= 4 && std::memcmp(m_head, KxStream::kStreamMagic, 4) == 0;
        // Two stages: 4 bytes for the magic, then the full header of that kind. m_headHave lasts
        // across calls, so a header cut after 3 bytes goes on with the next block's first byte.
        const uint32_t need =
            m_headHave < 4 ? 4u : (stream ? KxStream::kStreamHeaderSize : KxStream::kPacketHeaderSize);
        const uint32_t n = uint32_t(std::min<size_t>(size, need - m_headHave));
        if (m_capturing)
        {
            m_picture.insert(m_picture.end(), data, data + n);
        }
        std::memcpy(m_head + m_headHave, data, n);
        m_headHave += n;
        data += n;
        size -= n;
        m_offset += n;
        if (m_headHave < need)
        {
            continue;
        }
        const uint64_t start = m_offset - need;
        if (need == 4)
        {
            const bool isStream = std::memcmp(m_head, KxStream::kStreamMagic, 4) == 0;
            const bool isPacket = std::memcmp(m_head, KxStream::kPacketMagic, 4) == 0;
            // The player reads a file as ours only when it opens with a stream header.
            m_lost = !(isStream || (isPacket && start != 0));
            continue;
        }
        m_headHave = 0;
        if (stream)
        {
            m_lost = !KxStream::IsStreamHeader(m_head, need);
            m_haveHeader = true;
            m_headerOffset = start;
            std::memcpy(m_lastHeader, m_head, sizeof(m_lastHeader));
            continue;
        }
        // The header's checksum is left to Read, for the packets whose facts are used: a packet
        // whose fields are not as they should be here is not followed further.
        std::memcpy(&m_packet, m_head, sizeof(m_packet));
        if (m_packet.headerSize != KxStream::kPacketHeaderSize || m_packet.version != KxStream::kFormatVersion ||
            m_packet.payloadSize > KxStream::kMaxPayloadSize || m_packet.packetType == KxStream::kPacketStreamHeader)
        {
            m_lost = true;
            continue;
        }
        m_packetOffset = start;
        m_payloadLeft = m_packet.payloadSize;
        if (!m_haveKey && !m_capturing && m_packet.packetType == KxStream::kPacketVideoKey &&
            !m_pictureReady.load(std::memory_order_relaxed))
        {
            // Perhaps the first key frame (known when it is complete and counted).
            m_capturing = true;
            m_picture.assign(m_head, m_head + need);
        }
        // A packet without payload never enters the branch above that completes the others.
        if (m_payloadLeft == 0)
        {
            Complete();
        }
    }
}

// Runs with m_offset just past the packet. Followers are counted before Count, which may set
// m_haveKey, so the key frame is not its own follower: the next eight packets, of whatever type,
// bring m_followers to 8.
void CStreamFileFacts::Complete()
{
    if (m_haveKey && m_followers < kPictureFollowers)
    {
        ++m_followers;
        m_pictureEnd = m_offset;
        if (m_followers == kPictureFollowers && m_capturing)
        {
            m_capturing = false;
            // The release makes the kept bytes visible to a thread that sees true. From here
            // m_capturing is false and m_haveKey true, so m_picture and m_pictureHeader are not
            // written again before Reset.
            m_pictureReady.store(true, std::memory_order_release);
        }
    }
    const bool keyBefore = m_haveKey;
    Count();
    if (!keyBefore && !m_haveKey && m_capturing)
    {
        // The key frame's bytes were kept for nothing: it was not counted as the first.
        m_capturing = false;
        m_picture.clear();
    }
}

void CStreamFileFacts::Count()
{
    const uint32_t type = m_packet.packetType;
    if (type != KxStream::kPacketVideoKey && type != KxStream::kPacketVideo && type != KxStream::kPacketAudio)
    {
        return;
    }
    // A number repeated from the packet before is not counted (a join's boundary packet).
    if (m_haveNumber && m_packet.packetNumber == m_lastNumber)
    {
        return;
    }
    // Audio numbers are remembered too, as audio and video are compared in one sequence. Numbers
    // 7, 8, 8, 9 count three packets; 7, 8, 7 also count three.
    m_haveNumber = true;
    m_lastNumber = m_packet.packetNumber;
    if (type == KxStream::kPacketAudio)
    {
        return;
    }
    Take(Place{m_packetOffset, KxStream::kPacketHeaderSize + m_packet.payloadSize, PackedTime(m_packet)});
}

// m_last moves with each counted picture, while m_first and m_key are set once. m_pictureEnd
// starts at the key frame's own end, so a file that stops before eight followers still gives a
// picture from Read.
void CStreamFileFacts::Take(const Place& place)
{
    if (!m_haveVideo)
    {
        m_haveVideo = true;
        m_first = place;
    }
    m_last = place;
    if (m_packet.packetType == KxStream::kPacketVideoKey && !m_haveKey)
    {
        m_haveKey = true;
        m_key = place;
        m_keyHeaderOffset = m_headerOffset;
        m_pictureEnd = place.offset + place.size;
        std::memcpy(m_pictureHeader, m_lastHeader, sizeof(m_pictureHeader));
    }
}

// Only whole packets are named: one cut off by the end of the file never reached Complete. result
// can be part filled when this returns false, so the return value decides.
bool CStreamFileFacts::Read(const std::string& path, Result& result) const
{
    result = Result();
    if (m_lost || !m_haveHeader)
    {
        return false;
    }
    CFileReader file(path);
    uint64_t size = 0;
    // The noted offsets hold only for a file of exactly the length fed.
    if (!file.Size(size) || size != m_offset)
    {
        return false;
    }
    std::vector<uint8_t> bytes;
    KxStream::PacketHeader header;
    const auto checks = [&](const Place& place) {
        return file.Read(place.offset, place.size, bytes) &&
               KxStream::ParsePacketHeader(bytes.data(), bytes.size(), header) &&
               KxStream::Crc32(bytes.data() + KxStream::kPacketHeaderSize, place.size - KxStream::kPacketHeaderSize) ==
                   header.payloadCrc;
    };
    if (m_haveVideo)
    {
        if (!checks(m_first) || !checks(m_last))
        {
            return false;
        }
        result.begin = PackedTimeToSeconds(m_first.packed);
        result.end = PackedTimeToSeconds(m_last.packed);
    }
    if (m_haveKey)
    {
        if (!checks(m_key) || !file.Read(m_keyHeaderOffset, KxStream::kStreamHeaderSize, result.header) ||
            !KxStream::IsStreamHeader(result.header.data(), result.header.size()))
        {
            return false;
        }
        // One run of bytes from the key frame through its last follower, with any stream header
        // that stood between them.
        if (!file.Read(m_key.offset, size_t(m_pictureEnd - m_key.offset), result.picture))
        {
            return false;
        }
    }
    return true;
}

bool CStreamFileFacts::EarlyPicture(std::vector<uint8_t>& header, std::vector<uint8_t>& picture) const
{
    // The acquire pairs with the release in Complete; m_picture must not be looked at before it.
    if (!m_pictureReady.load(std::memory_order_acquire))
    {
        return false;
    }
    KxStream::PacketHeader key;
    // The order matters: payloadSize is used only from a header that parsed, and the size test
    // keeps the checksum within m_picture, which holds the followers as well.
    if (m_picture.size() < KxStream::kPacketHeaderSize ||
        !KxStream::ParsePacketHeader(m_picture.data(), m_picture.size(), key) ||
        m_picture.size() < KxStream::kPacketHeaderSize + size_t(key.payloadSize) ||
        KxStream::Crc32(m_picture.data() + KxStream::kPacketHeaderSize, key.payloadSize) != key.payloadCrc ||
        !KxStream::IsStreamHeader(m_pictureHeader, sizeof(m_pictureHeader)))
    {
        return false;
    }
    header.assign(m_pictureHeader, m_pictureHeader + sizeof(m_pictureHeader));
    picture = m_picture;
    return true;
}
}  // namespace Kestrel
