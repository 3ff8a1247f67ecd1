#pragma once
// Encoded loops of the emulator: the test picture (each name, picture size and frame rate encoded
// once, as one group of pictures that starts with a key frame), the camera-like scene at a bitrate
// (CameraScene.h, encoded once and kept in a cache folder keyed by its settings), or the video of a
// stream file; then only copied out with fresh packet numbers and times (CLiveSource, or MakePacket
// for recorded streams).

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
    // The camera-like scene at this bitrate instead of the test picture when not 0 (not with ptz
    // or fisheye); the name is not drawn, the loop holds loopSeconds with a key frame every
    // keySeconds.
    uint32_t kbps = 0;
    uint16_t codec = KxStream::kVideoH264;  // of the scene: H.264 or H.265
    uint16_t keySeconds = 2;
    uint16_t loopSeconds = 4;
    // The video of this stream file instead, when set (not with ptz or fisheye): its own codec,
    // size and frame rate, at most kMaxFileSeconds from its first key frame.
    std::string file;
};

constexpr int kMaxFileSeconds = 60;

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

struct VideoFrames;

// One encoded loop. Immutable once made, so any thread may read it.
class CEncodedLoop
{
public:
    struct Frame
    {
        std::vector<uint8_t> packet;  // sealed packet header (number 0, times 0) and payload
        bool key;
    };

    // Encodes the loop (or reads the file); null with a reason when the size is not even, out of
    // 16..4096, the frame rate is 0 or above 120, no encoder works or the file gives no video. A
    // camera-like loop is read from the cache folder when it is there and written into it when not
    // (an empty folder: no cache).
    static std::shared_ptr<const CEncodedLoop> Create(const LoopSpec& spec, std::string* error = nullptr,
                                                      const std::string& cacheFolder = std::string());

    // The settings it was made from; a file's loop has the file's size and frame rate.
    const LoopSpec& Spec() const { return m_spec; }
    // What made the frames: the encoder and its settings, or the file.
    const std::string& Source() const { return m_source; }
    // Bytes of the frames' payloads per second.
    uint64_t BytesPerSecond() const;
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
    static std::shared_ptr<CEncodedLoop> CreateTestPicture(const LoopSpec& spec, std::string* error);
    static std::shared_ptr<CEncodedLoop> CreateCamera(const LoopSpec& spec, const std::string& cacheFolder,
                                                      std::string* error);
    static std::shared_ptr<CEncodedLoop> CreateFromFile(const LoopSpec& spec, std::string* error);
    void TakeFrames(const VideoFrames& frames);

    LoopSpec m_spec;
    std::string m_source;
    uint16_t m_codec = KxStream::kVideoNone;
    const char* m_encoderName = "";
    uint8_t m_header[KxStream::kStreamHeaderSize] = {};
    std::vector<Frame> m_frames;
};

// Process-wide store of encoded loops, one per picture (a test picture's name, a camera's settings or a
// file), size and frame rate. Any thread; m_mutex guards m_loops (a first Get of a spec encodes it
// while holding the lock).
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
    // Where camera-like loops are kept between runs ($KESTREL_DEVSIM_LOOP_CACHE, else the build
    // tree's "devsim-loops"); empty: encoded in every process.
    void SetCacheFolder(const std::string& folder);
    std::string CacheFolder();

    static constexpr size_t kMaxViews = 128;

private:
    typedef std::tuple<std::string, uint16_t, uint16_t, uint16_t> Key;
    static Key KeyOf(const LoopSpec& spec);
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
    std::string m_cacheFolder;             // guarded by m_mutex
    bool m_cacheFolderSet = false;         // guarded by m_mutex
};

// The file name of a camera-like loop in the cache folder: every setting that changes its frames.
std::string CameraCacheName(const LoopSpec& spec);

// The device local time of a clock reading, broken down for a packet (the process's zone).
KxStream::FrameTime LocalFrameTime(std::time_t seconds);
}  // namespace KxDevsim
