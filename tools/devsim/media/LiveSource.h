#pragma once
// One live stream of the emulator: hands out the looped frames of an encoded loop as packets
// with fresh packet numbers, time stamps and device times at the loop's frame rate.

#include "MediaLoop.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

namespace KxDevsim {
// Threads: the stream's sending thread calls everything but RequestKeyFrame, which any thread
// may call (m_keyRequested is atomic). No lock.
class CLiveSource
{
public:
    typedef std::chrono::steady_clock Clock;

    // withAudio adds a G.711 mu-law silence packet after every video frame.
    CLiveSource(std::shared_ptr<const CEncodedLoop> loop, uint32_t firstNumber, bool withAudio = false,
                Clock::time_point start = Clock::now());

    // The 40-byte stream header that every new connection sends first.
    const uint8_t* Header() const { return m_header; }
    // When the next packet is due.
    Clock::time_point Due() const;
    // Builds the next packet with the device's local time and advances; the result is valid
    // until the next call. The first packet, and the next after RequestKeyFrame, is a key frame.
    void Next(const KxStream::FrameTime& deviceTime, PacketRef& out);
    // As above with the device clock reading in seconds (broken down once per second).
    void Next(std::time_t deviceSeconds, PacketRef& out);
    void RequestKeyFrame() { m_keyRequested.store(true); }
    // Goes on with another loop of the same codec, size and frame rate, from its key frame; numbers
    // and time stamps continue.
    void SwitchLoop(std::shared_ptr<const CEncodedLoop> loop);

    uint32_t NextNumber() const { return m_number; }
    uint64_t VideoFramesSent() const { return m_frameIndex; }
    const CEncodedLoop& Loop() const { return *m_loop; }

private:
    std::shared_ptr<const CEncodedLoop> m_loop;
    bool m_withAudio;
    Clock::time_point m_start;
    uint8_t m_header[KxStream::kStreamHeaderSize];
    uint8_t m_packetHeader[KxStream::kPacketHeaderSize];
    uint64_t m_frameIndex = 0;  // video frames handed out
    size_t m_loopPos = 0;       // frame of the loop to send next
    uint32_t m_number;
    bool m_audioDue = false;  // the audio packet of the last video frame is next
    std::atomic<bool> m_keyRequested{false};
    std::time_t m_cachedSecond = -1;
    KxStream::FrameTime m_cachedTime;
};
}  // namespace KxDevsim
