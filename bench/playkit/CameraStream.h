#pragma once
// Camera-like streams for the player benchmark: the emulator's camera scene (CameraScene.h) encoded
// at a camera's bitrate (H.264 or H.265, no B frames, a key frame every two seconds), or the video of
// a stream file; both held in memory as a loop of frames that starts with a key frame. Immutable
// once made: any thread may read it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StreamFormat.h"

namespace KxBench {
struct CameraSpec
{
    uint16_t width = 1280;
    uint16_t height = 720;
    uint16_t frameRate = 25;
    uint32_t kbps = 3000;
    uint16_t codec = KxStream::kVideoH264;
    int seconds = 8;  // length of the loop
};

class CCameraLoop
{
public:
    struct Frame
    {
        std::vector<uint8_t> packet;  // packet header (number 0, times 0) and payload
        bool key = false;
    };

    // Null with a reason when no encoder of the codec opens or the size is out of range.
    static std::unique_ptr<CCameraLoop> Encode(const CameraSpec& spec, std::string* error);
    // The video of a file: any container or raw H.264/H.265 that libavformat reads, or our own
    // stream format; at most `seconds` from its first key frame.
    static std::unique_ptr<CCameraLoop> ReadFile(const std::string& path, int seconds, std::string* error);
    // Frames encoded elsewhere (payloads without packet headers); the first is a key frame.
    static std::unique_ptr<CCameraLoop> FromFrames(const KxStream::StreamInfo& info,
                                                   const std::vector<std::pair<std::vector<uint8_t>, bool>>& frames,
                                                   const std::string& source);

    const KxStream::StreamInfo& Info() const { return m_info; }
    // The stream header that opens the stream.
    const uint8_t* Header() const { return m_header; }
    size_t FrameCount() const { return m_frames.size(); }
    const Frame& FrameAt(size_t index) const { return m_frames[index % m_frames.size()]; }
    // Payload bytes of frame i (after its packet header).
    const uint8_t* Payload(size_t index) const;
    uint32_t PayloadSize(size_t index) const;
    // Bits per second of the loop as encoded.
    double Kbps() const;
    const std::string& Source() const { return m_source; }

private:
    CCameraLoop() = default;
    bool Add(const uint8_t* data, size_t size, bool key);
    void Seal();

    KxStream::StreamInfo m_info;
    uint8_t m_header[KxStream::kStreamHeaderSize] = {};
    std::vector<Frame> m_frames;
    std::string m_source;
};
}  // namespace KxBench
