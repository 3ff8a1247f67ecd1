/*
 * Makes in-memory loops of encoded video from a generated camera scene, a video file or ready
 * frames. All three ways end in FromFrames, which stores bare payloads through Add and then has
 * Seal put a packet header in front of each. Payload, PayloadSize and Kbps leave that header out
 * again, so they rely on a sealed loop.
 */
#include "CameraStream.h"

#include "CameraScene.h"

#include <algorithm>

namespace KxBench {
namespace {
std::unique_ptr<CCameraLoop> FromVideo(const KxDevsim::VideoFrames& video)
{
    return CCameraLoop::FromFrames(video.info, video.frames, video.source);
}
}  // namespace

std::unique_ptr<CCameraLoop> CCameraLoop::Encode(const CameraSpec& spec, std::string* error)
{
    KxDevsim::CameraSettings settings;
    settings.width = spec.width;
    settings.height = spec.height;
    settings.frameRate = spec.frameRate;
    settings.kbps = spec.kbps;
    settings.codec = spec.codec;
    settings.keySeconds = 2;
    // A loop shorter than the key interval is stretched to it: 1 second becomes 2.
    settings.seconds = std::max(spec.seconds, 2);
    KxDevsim::VideoFrames video;
    if (!KxDevsim::EncodeCameraScene(settings, video, error))
    {
        return nullptr;
    }
    return FromVideo(video);
}

std::unique_ptr<CCameraLoop> CCameraLoop::ReadFile(const std::string& path, int seconds, std::string* error)
{
    KxDevsim::VideoFrames video;
    if (!KxDevsim::ReadVideoFile(path, seconds, video, error))
    {
        return nullptr;
    }
    return FromVideo(video);
}

std::unique_ptr<CCameraLoop> CCameraLoop::FromFrames(const KxStream::StreamInfo& info,
                                                     const std::vector<std::pair<std::vector<uint8_t>, bool>>& frames,
                                                     const std::string& source)
{
    std::unique_ptr<CCameraLoop> loop(new CCameraLoop());
    loop->m_info = info;
    loop->m_source = source;
    for (const auto& f : frames)
    {
        loop->Add(f.first.data(), f.first.size(), f.second);
    }
    // Frames that Add refused are already gone, so this tests the first one kept: the loop starts,
    // and wraps round, on a key frame.
    if (loop->m_frames.empty() || !loop->m_frames[0].key)
    {
        return nullptr;
    }
    loop->Seal();
    return loop;
}

bool CCameraLoop::Add(const uint8_t* data, size_t size, bool key)
{
    if (size == 0 || size > KxStream::kMaxPayloadSize)
    {
        return false;
    }
    Frame f;
    f.key = key;
    f.packet.assign(data, data + size);  // the header goes in front in Seal
    m_frames.push_back(std::move(f));
    return true;
}

// Runs once, after the last Add: a second call would wrap finished packets in another header.
void CCameraLoop::Seal()
{
    KxStream::BuildStreamHeader(m_info, m_header);
    // Whole frames per second, at least 1: 30000/1001 gives 29 and a duration of 34 ms.
    const uint32_t rate = std::max<uint32_t>(1, m_info.frameRateNum / std::max<uint32_t>(1, m_info.frameRateDen));
    for (Frame& f : m_frames)
    {
        KxStream::PacketInfo info;
        info.type = f.key ? KxStream::kPacketVideoKey : KxStream::kPacketVideo;
        info.width = m_info.width;
        info.height = m_info.height;
        info.duration = 1000 / rate;
        std::vector<uint8_t> packet;
        KxStream::AppendPacket(packet, info, f.packet.data(), uint32_t(f.packet.size()));
        f.packet.swap(packet);
    }
}

const uint8_t* CCameraLoop::Payload(size_t index) const
{
    // FrameAt wraps the index: with 200 frames, index 200 is frame 0 again.
    return FrameAt(index).packet.data() + KxStream::kPacketHeaderSize;
}

uint32_t CCameraLoop::PayloadSize(size_t index) const
{
    return uint32_t(FrameAt(index).packet.size() - KxStream::kPacketHeaderSize);
}

double CCameraLoop::Kbps() const
{
    double bytes = 0;
    for (size_t i = 0; i < m_frames.size(); ++i)
    {
        bytes += PayloadSize(i);
    }
    // Fractional, unlike the rate in Seal. 200 frames at 25 per second last 8 s, so 3,000,000
    // payload bytes give 3000 kbit/s.
    const double rate = double(m_info.frameRateNum) / std::max<uint16_t>(1, m_info.frameRateDen);
    return m_frames.empty() ? 0 : bytes * 8 / 1000 / (double(m_frames.size()) / rate);
}
}  // namespace KxBench
