#pragma once
// Video sinks: what "playing into a window" means. A video surface registers itself under its
// window handle; PlayKit_Play(port, window) attaches the port's video feed to the sink registered
// under that handle, and the decoding thread publishes every picture into the feed. The feed keeps
// only the newest picture: a picture not taken before the next one arrives is dropped and counted,
// so a slow or hidden sink never stalls decoding or holds more than two pictures. The sink pulls
// the newest picture at its own refresh rate and either uploads its YUV planes (GPU surface) or
// draws an RGB picture at its size (raster path): a raster sink tells its feed that size, and the
// decoding thread scales each picture to it while the picture is still in its cache (CScaler); the
// sink may keep that image alone for its paints.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "PlayKit.h"

namespace PlayKit {
// A picture as RGB32 (CScaler's format) made for a raster sink, immutable and shared by reference
// count on its own, so that a sink can keep it for its paints without keeping the decoded picture.
class CRgbImage
{
public:
    virtual ~CRgbImage() = default;

    const uint8_t* Data() const { return m_data; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Stride() const { return m_stride; }

protected:
    CRgbImage() = default;

    const uint8_t* m_data = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
};

typedef std::shared_ptr<const CRgbImage> RgbImagePtr;

// Memory a raster sink lends for its RGB pictures, so that the decoding thread scales straight into
// what the sink hands to its display (memory the display server reads itself) and the sink draws
// without a copy. A buffer goes back to the sink when its image is released.
// Threads: Take on the decoding threads, at the same time as the sink's own thread.
class IRgbBuffers
{
public:
    virtual ~IRgbBuffers() = default;
    // A free buffer of width x height: the image that owns it, with its writable rows (stride
    // bytes apart, at least width * 4). Null when none is free or the size is not the sink's: the
    // player uses its own memory then.
    virtual RgbImagePtr Take(int width, int height, uint8_t*& bits) = 0;
};

// One decoded picture, immutable and shared by reference count. Its planes stay valid as long as
// the object lives; the decoder reuses their memory afterwards.
class CPicture
{
public:
    virtual ~CPicture() = default;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Planar YUV 4:2:0: plane 0 is Y, 1 is U, 2 is V (chroma (width+1)/2 x (height+1)/2).
    const uint8_t* Plane(int index) const { return m_planes[index]; }
    int Stride(int index) const { return m_strides[index]; }
    // The part of the picture to show (the display region; the whole picture by default).
    const PLAYKIT_RECT& Region() const { return m_region; }
    int64_t TimeStamp() const { return m_timeStamp; }  // milliseconds on the stream's clock
    uint32_t PackedTime() const { return m_packedTime; }
    uint64_t Sequence() const { return m_sequence; }  // 1, 2, ... per playing
    // When the data of this picture reached the player (monotonic clock); of a reordered picture,
    // the data of the pictures shown before it as well.
    std::chrono::steady_clock::time_point Arrival() const { return m_arrival; }
    // The display region as RGB at the size the feed asked for when the picture was made
    // (CVideoFeed::SetRgbSize); null when none was asked.
    const RgbImagePtr& Rgb() const { return m_rgb; }

protected:
    CPicture() = default;

    int m_width = 0;
    int m_height = 0;
    const uint8_t* m_planes[3] = {nullptr, nullptr, nullptr};
    int m_strides[3] = {0, 0, 0};
    PLAYKIT_RECT m_region = {0, 0, 0, 0};
    int64_t m_timeStamp = 0;
    uint32_t m_packedTime = PLAYKIT_NO_TIME;
    uint64_t m_sequence = 0;
    std::chrono::steady_clock::time_point m_arrival;
    RgbImagePtr m_rgb;
};

typedef std::shared_ptr<const CPicture> PicturePtr;

// The newest-picture mailbox between one playing port and its sink.
// Threads: Publish on the port's decoding thread; TakeNewest, Newest and NotifyDrawn on the sink's
// thread; the counters anywhere. m_mutex guards m_newest, m_fresh and m_publishedAt (held only to
// swap pointers, or while Publish waits on m_takenOrLeft: a replaced picture is released after the lock).
class CVideoFeed
{
public:
    explicit CVideoFeed(int port) : m_port(port) {}
    CVideoFeed(const CVideoFeed&) = delete;
    CVideoFeed& operator=(const CVideoFeed&) = delete;

    int Port() const { return m_port; }

    // The newest picture if it has not been taken yet, else null.
    PicturePtr TakeNewest();
    // The newest picture, taken or not (for a repaint), null before the first.
    PicturePtr Newest() const;
    // A sink calls this after it drew a picture: runs the port's draw callback with the sink's
    // drawing context while the port still plays into this feed.
    void NotifyDrawn(void* context);
    // A raster sink's size: from the next picture on, the decoding thread also scales each picture
    // of the port to it (CPicture::Rgb), so that the sink only draws; dewarped fisheye views come
    // without. 0 x 0, the default, asks for none; sizes out of 1..16384 count as none. Any thread.
    void SetRgbSize(int width, int height);
    // The size asked for; false when none.
    bool RgbSize(int& width, int& height) const;
    // The sink's buffers for those pictures (null: the player's own). Any thread.
    void SetRgbBuffers(std::shared_ptr<IRgbBuffers> buffers);
    std::shared_ptr<IRgbBuffers> RgbBuffers() const;
    // Whether the sink shows the pictures now; true until it says otherwise. A sink whose window is
    // hidden or minimised says false, so that the port's input may come in batches meanwhile
    // (PlayKit_IsShown); saying true again runs the shown callback (PlayKit_SetShownCallback) on the
    // calling thread. Set it after the RGB size, so that the pictures made after it fit. Sink's thread.
    void SetShown(bool shown);
    bool Shown() const { return m_shown.load(); }

    uint64_t Published() const { return m_published.load(); }
    uint64_t Taken() const { return m_taken.load(); }
    // Pictures replaced before a sink took them.
    uint64_t Dropped() const { return m_dropped.load(); }
    // False once the port stopped playing into this feed.
    bool Active() const { return m_active.load(); }

    // Player side. With a hold, while the feed is shown and active, a picture not yet taken that
    // was published less than hold ago is given until hold after its publishing to be taken before
    // this one replaces it: a live picture decoded close behind the one before it (after a key frame
    // that took long to decode) then follows it on the sink's next pass instead of replacing it.
    void Publish(PicturePtr picture, std::chrono::milliseconds hold = std::chrono::milliseconds(0));
    void Deactivate();

private:
    // Ends a Publish waiting on its hold, after m_shown or m_active changed.
    void WakeHeldPublish();

    const int m_port;
    mutable std::mutex m_mutex;
    std::condition_variable m_takenOrLeft;  // a picture was taken, or the feed hidden or left
    PicturePtr m_newest;
    bool m_fresh = false;
    std::chrono::steady_clock::time_point m_publishedAt;
    std::atomic<uint64_t> m_published{0};
    std::atomic<uint64_t> m_taken{0};
    std::atomic<uint64_t> m_dropped{0};
    std::atomic<bool> m_active{true};
    std::atomic<bool> m_shown{true};
    std::atomic<uint32_t> m_rgbSize{0};  // width << 16 | height
    mutable std::mutex m_buffersMutex;   // guards m_buffers
    std::shared_ptr<IRgbBuffers> m_buffers;
};

typedef std::shared_ptr<CVideoFeed> FeedPtr;

// What a video surface implements. Attach and Detach are called inside PlayKit_Play and
// PlayKit_Stop (and the close and free calls) on the caller's thread, while the registry's lock is
// held: store or clear the feed and return; call no PlayKit function from there.
class IVideoSink
{
public:
    virtual ~IVideoSink() = default;
    virtual void AttachFeed(const FeedPtr& feed) = 0;
    virtual void DetachFeed(const FeedPtr& feed) = 0;
};

// Registers a sink under a window handle (replacing another one there); a null sink unregisters.
// After unregistering returns, the player calls nothing more on that sink. Any thread.
void RegisterVideoSink(void* window, IVideoSink* sink);
void UnregisterVideoSink(void* window);

// Scales pictures to RGB (32 bits per pixel, B G R X in memory: QImage::Format_RGB32), showing the
// picture's display region. Keeps its scaling context and reuses it while sizes stay the same; a
// picture that already carries RGB of the size asked for (CPicture::Rgb) is only copied.
// One thread at a time.
class CScaler
{
public:
    CScaler();
    ~CScaler();
    CScaler(const CScaler&) = delete;
    CScaler& operator=(const CScaler&) = delete;

    // dst holds height rows of stride bytes (stride >= width * 4), of which the first width * 4
    // of each row are written. False on bad sizes.
    bool ToRgb32(const CPicture& picture, int width, int height, uint8_t* dst, int stride);

    // The same conversion done as the picture's rows become final (a decoder handing them out as
    // it goes): Begin (false on bad sizes, as ToRgb32), Advance whenever more rows from the top are
    // final, Finish once the whole picture is (false when nothing was begun). The picture's planes
    // must stay where they are until Finish; the bytes are the same as ToRgb32's.
    bool Begin(const CPicture& picture, int width, int height, uint8_t* dst, int stride);
    void Advance(int finalRows);
    bool Finish();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
}  // namespace PlayKit
