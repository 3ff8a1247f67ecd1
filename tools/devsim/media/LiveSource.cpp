/*
 * Replays a shared encoded loop as an endless, timed packet stream. Due() tells when the next
 * packet belongs on the clock, and Next() makes it: a video frame with a patched copy of its
 * stored header or, with audio on, the silence that follows that frame. Two counters split the
 * work: m_frameIndex only grows and drives the times, while m_loopPos wraps and picks the picture.
 * A key frame request or a loop switch therefore resets the position without disturbing time
 * stamps or packet numbers.
 */
#include "LiveSource.h"

#include <cstring>

namespace KxDevsim {
namespace {
constexpr uint32_t kAudioRate = 8000;
// One second of G.711 mu-law silence; audio packets point into it.
const std::vector<uint8_t>& Silence()
{
    // Holds the longest packet possible: at 1 fps one packet takes all 8000 samples.
    static const std::vector<uint8_t> silence(kAudioRate, 0xFF);
    return silence;
}
}  // namespace

CLiveSource::CLiveSource(std::shared_ptr<const CEncodedLoop> loop, uint32_t firstNumber, bool withAudio,
                         Clock::time_point start)
    : m_loop(std::move(loop)), m_withAudio(withAudio), m_start(start), m_number(firstNumber)
{
    std::memcpy(m_header, m_loop->Header(), sizeof(m_header));
    if (m_withAudio)
    {
        KxStream::StreamInfo info;
        // Parsing the loop's header first keeps its video fields when the header is rebuilt with
        // audio.
        KxStream::ParseStreamHeader(m_loop->Header(), KxStream::kStreamHeaderSize, info);
        info.audioCodec = KxStream::kAudioG711U;
        info.audioChannels = 1;
        info.audioBits = 16;
        info.audioSampleRate = kAudioRate;
        KxStream::BuildStreamHeader(info, m_header);
    }
    std::memset(m_packetHeader, 0, sizeof(m_packetHeader));
}

CLiveSource::Clock::time_point CLiveSource::Due() const
{
    // The audio packet of a frame goes right after it.
    const uint64_t frame = m_audioDue ? m_frameIndex - 1 : m_frameIndex;
    // Counted from the start, not from the previous frame, so rounding does not add up: at 30 fps
    // frame 1 is due at 33333 us and frame 3 at exactly 100000 us.
    const auto offset = std::chrono::microseconds(frame * 1000000u / m_loop->Spec().frameRate);
    return m_start + std::chrono::duration_cast<Clock::duration>(offset);
}

void CLiveSource::Next(const KxStream::FrameTime& deviceTime, PacketRef& out)
{
    const uint32_t rate = m_loop->Spec().frameRate;
    if (m_audioDue)
    {
        const uint64_t k = m_frameIndex - 1;
        // The difference of two running totals spreads the fractions: at 30 fps the packets hold
        // 266, 267 and 267 samples, 800 for three frames.
        const uint32_t samples = static_cast<uint32_t>((k + 1) * kAudioRate / rate - k * kAudioRate / rate);
        KxStream::PacketInfo info;
        info.type = KxStream::kPacketAudio;
        info.number = m_number++;
        info.timeStamp = m_loop->TimeStampOf(k);
        info.time = deviceTime;
        info.duration = samples * 1000u / kAudioRate;
        const uint8_t* payload = Silence().data();
        KxStream::BuildPacketHeader(info, samples, KxStream::Crc32(payload, samples), m_packetHeader);
        out.header = m_packetHeader;
        out.payload = payload;
        out.payloadSize = samples;
        out.type = KxStream::kPacketAudio;
        m_audioDue = false;
        return;
    }
    // Reads and clears the flag in one step, so a request from another thread is served now or by
    // the next video frame.
    if (m_keyRequested.exchange(false))
    {
        m_loopPos = 0;
    }
    // The loop's packet at its own position, the time stamp from the stream's frame count.
    const CEncodedLoop::Frame& f = m_loop->FrameAt(m_loopPos);
    std::memcpy(m_packetHeader, f.packet.data(), KxStream::kPacketHeaderSize);
    KxStream::PatchPacketHeader(m_packetHeader, m_number++, m_loop->TimeStampOf(m_frameIndex), deviceTime);
    out.header = m_packetHeader;
    out.payload = f.packet.data() + KxStream::kPacketHeaderSize;
    out.payloadSize = static_cast<uint32_t>(f.packet.size() - KxStream::kPacketHeaderSize);
    out.type = f.key ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
    m_loopPos = (m_loopPos + 1) % m_loop->FrameCount();
    ++m_frameIndex;
    m_audioDue = m_withAudio;
}

void CLiveSource::SwitchLoop(std::shared_ptr<const CEncodedLoop> loop)
{
    // Passing the current loop again does not restart it. The new loop must have the same frame
    // rate, because Due() multiplies the whole frame count by it.
    if (!loop || loop == m_loop || m_audioDue)
    {
        return;  // an audio packet due belongs to the last frame of the old loop; the next call switches
    }
    m_loop = std::move(loop);
    m_loopPos = 0;
}

void CLiveSource::Next(std::time_t deviceSeconds, PacketRef& out)
{
    if (deviceSeconds != m_cachedSecond)
    {
        m_cachedSecond = deviceSeconds;
        m_cachedTime = LocalFrameTime(deviceSeconds);
    }
    Next(m_cachedTime, out);
}
}  // namespace KxDevsim
