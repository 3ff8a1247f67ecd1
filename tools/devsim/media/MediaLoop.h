#pragma once
// Encoded test-picture loops of the emulator: each (name, picture size, frame rate) is encoded
// once, as one group of pictures that starts with a key frame, and then only copied out with
// fresh packet numbers and times (CLiveSource, or MakePacket for recorded streams).

#include "StreamFormat.h"
#include "TestPicture.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace KxDevsim {
struct LoopSpec
{
    std::string name;  // drawn into the picture
    uint16_t width = 704;
    uint16_t height = 576;
    uint16_t frameRate = 25;  // frames per second; the loop holds this many frames (one second)
    uint16_t frames = 0;      // frames of the loop when not 0 (one group of pictures)
    bool ptz = false;         // the PTZ scene as seen from view, instead of the test picture
    bool fisheye = false;     // the scene through a fisheye lens (CFisheyePicture), unless ptz
    PtzView view;
};

// A packet ready to send: the 64-byte header and the payload, which stay valid as long as the
// object that gave them (and, for CLiveSource, until its next Next call).
struct PacketRef
{
    const uint8_t* header = nullptr;
    const uint8_t* payload = nullptr;
    uint32_t payloadSize = 0;
    uint32_t type = 0;

    size_t Size() const { return KxStream::kPacketHeaderSize + payloadSize; }
    void AppendTo(std::vector<uint8_t>& out) const;
};

// One encoded loop. Immutable once made, so any thread may read it.
class CEncodedLoop
{
public:
    struct Frame
    {
        std::vector<uint8_t> packet;  // sealed packet header (number 0, times 0) and payload
        bool key;
    };

    // Encodes the loop; null with a reason when the size is not even, out of 16..4096, the frame
    // rate is 0 or above 120, or no encoder works.
    static std::shared_ptr<const CEncodedLoop> Create(const LoopSpec& spec, std::string* error = nullptr);

    const LoopSpec& Spec() const { return m_spec; }
    uint16_t VideoCodec() const { return m_codec; }  // KxStream::VideoCodec
    const char* EncoderName() const { return m_encoderName; }
    // The stream header of this loop without audio.
    const uint8_t* Header() const { return m_header; }
    size_t FrameCount() const { return m_frames.size(); }
    const Frame& FrameAt(size_t index) const { return m_frames[index % m_frames.size()]; }
    // Milliseconds from frame 0 to frame `frameIndex` at the loop's frame rate.
    uint64_t TimeStampOf(uint64_t frameIndex) const { return frameIndex * 1000u / m_spec.frameRate; }

    // The packet of frame `frameIndex` of a stream (the loop repeats), numbered `number`, with the
    // device's local time `time`. The header is written into `header`; out points at it and at the
    // loop's payload. A recorded stream numbers its packets by their frame index in the recording,
    // so that a stream fetched again from a later point carries the same numbers; it starts at a
    // multiple of FrameCount() so that its first packet is a key frame.
    void MakePacket(uint64_t frameIndex, uint32_t number, const KxStream::FrameTime& time,
                    uint8_t (&header)[KxStream::kPacketHeaderSize], PacketRef& out) const;

private:
    CEncodedLoop() = default;

    LoopSpec m_spec;
    uint16_t m_codec = KxStream::kVideoNone;
    const char* m_encoderName = "";
    uint8_t m_header[KxStream::kStreamHeaderSize] = {};
    std::vector<Frame> m_frames;
};

// Process-wide store of encoded loops, one per (name, width, height, frame rate, fisheye). Any thread;
// m_mutex guards m_loops (a first Get of a spec encodes it while holding the lock).
class CMediaLibrary
{
public:
    static CMediaLibrary& Instance();

    std::shared_ptr<const CEncodedLoop> Get(const LoopSpec& spec, std::string* error = nullptr);
    // PTZ views: the newest kMaxViews are kept, the least recently used goes first.
    std::shared_ptr<const CEncodedLoop> GetView(const LoopSpec& spec, std::string* error = nullptr);
    size_t Size();
    size_t ViewCount();
    void Clear();

    static constexpr size_t kMaxViews = 128;

private:
    typedef std::tuple<std::string, uint16_t, uint16_t, uint16_t, bool> Key;
    typedef std::tuple<std::string, uint16_t, uint16_t, uint16_t, uint16_t, int, int, int> ViewKey;
    struct ViewEntry
    {
        std::shared_ptr<const CEncodedLoop> loop;
        uint64_t used = 0;
    };
    std::mutex m_mutex;
    std::map<Key, std::shared_ptr<const CEncodedLoop>> m_loops;
    std::map<ViewKey, ViewEntry> m_views;  // guarded by m_mutex
    uint64_t m_useCounter = 0;             // guarded by m_mutex
};

// The device local time of a clock reading, broken down for a packet (the process's zone).
KxStream::FrameTime LocalFrameTime(std::time_t seconds);
}  // namespace KxDevsim
