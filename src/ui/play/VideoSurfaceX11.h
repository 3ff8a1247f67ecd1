#pragma once
// A raster surface's pictures put straight into its X window from shared memory (MIT-SHM): the
// decoding thread scales each picture into a buffer that the X server reads itself, so showing it
// copies nothing in the client. Pictures with something drawn over them (a notice, the draw
// callback's overlay, a picture of another size) are composed in one more shared buffer of the
// window's size and put from there.
//
// Only on the xcb platform with Xlib, the extension and a server on this machine; Make returns
// null otherwise and the surface paints through Qt's backing store.
//
// Threads: GUI thread, but for the buffers' Take (the player's decoding thread) and the release of
// their images (any thread). A buffer is free again once no picture holds it and the server has
// read it: every image put is kept until the answer to a request sent after it came back (one
// request and one flush after the puts of all windows in one pass of the event loop).

#include <QImage>
#include <QSize>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "PlayKitSink.h"

class CX11SharedBuffers;
struct CX11Segment;

class CX11Presenter
{
public:
    // Null when the window cannot be drawn into this way.
    static std::unique_ptr<CX11Presenter> Make(unsigned long window);
    ~CX11Presenter();
    CX11Presenter(const CX11Presenter&) = delete;
    CX11Presenter& operator=(const CX11Presenter&) = delete;

    // The buffers the player scales pictures of that size into (new ones when the size changed);
    // null when none can be made, or for 0 x 0.
    std::shared_ptr<PlayKit::IRgbBuffers> Buffers(const QSize& size);
    // Whether Put can show the image as it is: one of the current buffers.
    bool Owns(const PlayKit::RgbImagePtr& image) const;
    // Shows one of the current buffers' images at the window's origin.
    void Put(const PlayKit::RgbImagePtr& image);
    // The composing buffer of that size (the last put of it read by the server); null when it cannot
    // be made. PutComposed shows it.
    QImage* Composer(const QSize& size);
    void PutComposed();
    // Lets go of the images the server has read.
    void Collect();
    unsigned long WindowId() const { return m_window; }

private:
    struct Pending
    {
        uint64_t batch;  // of the shared fence (see the .cpp)
        std::vector<PlayKit::RgbImagePtr> images;
        bool composer = false;
    };

    CX11Presenter() = default;
    void PutSegment(const CX11Segment& segment, int width, int height);
    void Sent(PlayKit::RgbImagePtr image, bool composer);
    void WaitComposer();

    void* m_display = nullptr;     // Display*
    void* m_connection = nullptr;  // xcb_connection_t*
    unsigned long m_window = 0;
    void* m_gc = nullptr;  // GC
    void* m_visual = nullptr;
    int m_depth = 0;
    std::shared_ptr<CX11SharedBuffers> m_buffers;
    std::unique_ptr<CX11Segment> m_composer;
    QImage m_composed;  // over m_composer's memory
    std::deque<Pending> m_pending;
};
