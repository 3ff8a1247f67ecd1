#include "VideoSurfaceX11.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <QGuiApplication>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

// Xlib's names (Bool, Status, None, ...) clash with Qt's: only here, after Qt.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

struct CX11Segment
{
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    bool attached = false;

    CX11Segment() { info.shmaddr = reinterpret_cast<char*>(-1); }
    ~CX11Segment()
    {
        if (image != nullptr)
        {
            // The memory is the segment's, not Xlib's.
            image->data = nullptr;
            image->obdata = nullptr;
            XDestroyImage(image);
        }
        if (info.shmaddr != reinterpret_cast<char*>(-1))
        {
            shmdt(info.shmaddr);
        }
    }
    uint8_t* Bits() const { return reinterpret_cast<uint8_t*>(info.shmaddr); }
    int Stride() const { return image->bytes_per_line; }
    int Width() const { return image->width; }
    int Height() const { return image->height; }
};

namespace {
constexpr int kBuffers = 5;  // the feed's newest, the one shown, one read by the server, one being made, one spare

std::atomic<bool> g_xFailed{false};

int NoteError(Display*, XErrorEvent*)
{
    g_xFailed = true;
    return 0;
}

void DetachSegment(Display* display, CX11Segment& segment)
{
    if (segment.attached)
    {
        XShmDetach(display, &segment.info);
        segment.attached = false;
    }
}

// Tells when the server has read the puts sent so far: one request with an answer goes out behind
// each batch of puts, and once it is answered every put before it has been read. A batch is the
// puts of one pass of the event loop (the display tick's pictures of every window), so that the
// request and the flush go out once for all of them, after the last. One per connection.
// Threads: GUI thread.
class CX11PutFence
{
public:
    static CX11PutFence& Of(xcb_connection_t* connection)
    {
        static CX11PutFence fence;
        if (fence.m_connection != connection)
        {
            fence = CX11PutFence();
            fence.m_connection = connection;
        }
        return fence;
    }

    // The batch a put just made belongs to; its request goes out once this pass of the event loop
    // has done its other work.
    uint64_t Join()
    {
        if (!m_closeQueued)
        {
            m_closeQueued = true;
            xcb_connection_t* connection = m_connection;
            QMetaObject::invokeMethod(
                qGuiApp, [connection] { Of(connection).Close(); }, Qt::QueuedConnection);
        }
        return m_open;
    }

    // Whether the server has read every put of the batch.
    bool Passed(uint64_t batch)
    {
        while (batch > m_passed && !m_sent.empty())
        {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(m_connection, m_sent.front().sequence, &reply, &error) == 0)
            {
                break;
            }
            Answered(reply, error);
        }
        return batch <= m_passed;
    }

    // Until the server has read every put of the batch.
    void Wait(uint64_t batch)
    {
        if (batch == m_open && m_closeQueued)
        {
            Close();
        }
        while (batch > m_passed && !m_sent.empty())
        {
            xcb_generic_error_t* error = nullptr;
            void* reply = xcb_wait_for_reply(m_connection, m_sent.front().sequence, &error);
            Answered(reply, error);
        }
    }

    // Sends the open batch's request (the queued call, or a wait that cannot wait for it).
    void Close()
    {
        if (!m_closeQueued)
        {
            return;
        }
        m_closeQueued = false;
        m_sent.push_back({m_open, xcb_get_input_focus(m_connection).sequence});
        xcb_flush(m_connection);
        ++m_open;
    }

private:
    struct Sent
    {
        uint64_t batch;
        unsigned int sequence;
    };

    void Answered(void* reply, xcb_generic_error_t* error)
    {
        std::free(reply);
        std::free(error);
        m_passed = m_sent.front().batch;
        m_sent.pop_front();
    }

    xcb_connection_t* m_connection = nullptr;
    uint64_t m_open = 1;    // the batch that puts join now
    uint64_t m_passed = 0;  // every batch up to this one has been read
    bool m_closeQueued = false;
    std::deque<Sent> m_sent;  // requests not yet answered, oldest first
};

// Made and attached to the server; false when the server cannot attach them (not on this machine).
bool MakeSegments(Display* display, Visual* visual, int depth, const QSize& size, int count,
                  std::vector<std::unique_ptr<CX11Segment>>& out)
{
    const auto fail = [&out] {
        for (auto& segment : out)
        {
            shmctl(segment->info.shmid, IPC_RMID, nullptr);
        }
        out.clear();
        return false;
    };
    for (int i = 0; i < count; ++i)
    {
        auto segment = std::make_unique<CX11Segment>();
        segment->image = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &segment->info,
                                         unsigned(size.width()), unsigned(size.height()));
        if (segment->image == nullptr || segment->image->bits_per_pixel != 32)
        {
            return fail();
        }
        const size_t bytes = size_t(segment->image->bytes_per_line) * size_t(size.height());
        segment->info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment->info.shmid < 0)
        {
            return fail();
        }
        segment->info.shmaddr = static_cast<char*>(shmat(segment->info.shmid, nullptr, 0));
        if (segment->info.shmaddr == reinterpret_cast<char*>(-1))
        {
            shmctl(segment->info.shmid, IPC_RMID, nullptr);
            return fail();
        }
        segment->image->data = segment->info.shmaddr;
        segment->info.readOnly = True;
        out.push_back(std::move(segment));
    }
    g_xFailed = false;
    XErrorHandler previous = XSetErrorHandler(&NoteError);
    for (auto& segment : out)
    {
        segment->attached = XShmAttach(display, &segment->info) != 0;
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    bool ok = !g_xFailed.load();
    for (auto& segment : out)
    {
        // Gone once both sides let go.
        shmctl(segment->info.shmid, IPC_RMID, nullptr);
        ok = ok && segment->attached;
    }
    if (!ok)
    {
        for (auto& segment : out)
        {
            DetachSegment(display, *segment);
        }
        out.clear();
    }
    return ok;
}

}  // namespace

// The buffers of one picture size. m_mutex guards m_lent.
class CX11SharedBuffers : public PlayKit::IRgbBuffers, public std::enable_shared_from_this<CX11SharedBuffers>
{
public:
    CX11SharedBuffers(const QSize& size, std::vector<std::unique_ptr<CX11Segment>> segments)
        : m_size(size), m_segments(std::move(segments)), m_lent(m_segments.size(), false)
    {
    }

    PlayKit::RgbImagePtr Take(int width, int height, uint8_t*& bits) override;
    void Release(size_t index)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lent[index] = false;
    }
    const CX11Segment& Segment(size_t index) const { return *m_segments[index]; }
    // GUI thread: the server lets go of them; their images stay readable here.
    void Detach(Display* display)
    {
        for (auto& segment : m_segments)
        {
            DetachSegment(display, *segment);
        }
    }
    QSize Size() const { return m_size; }

private:
    const QSize m_size;
    const std::vector<std::unique_ptr<CX11Segment>> m_segments;
    std::mutex m_mutex;
    std::vector<bool> m_lent;
};

namespace {
class CX11Image : public PlayKit::CRgbImage
{
public:
    CX11Image(std::shared_ptr<CX11SharedBuffers> owner, size_t index) : m_owner(std::move(owner)), m_index(index)
    {
        const CX11Segment& segment = m_owner->Segment(index);
        m_data = segment.Bits();
        m_width = segment.Width();
        m_height = segment.Height();
        m_stride = segment.Stride();
    }
    ~CX11Image() override { m_owner->Release(m_index); }

    const CX11SharedBuffers* Owner() const { return m_owner.get(); }
    size_t Index() const { return m_index; }

private:
    std::shared_ptr<CX11SharedBuffers> m_owner;
    size_t m_index;
};
}  // namespace

PlayKit::RgbImagePtr CX11SharedBuffers::Take(int width, int height, uint8_t*& bits)
{
    if (width != m_size.width() || height != m_size.height())
    {
        return nullptr;
    }
    size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto free = std::find(m_lent.begin(), m_lent.end(), false);
        if (free == m_lent.end())
        {
            return nullptr;
        }
        *free = true;
        index = size_t(free - m_lent.begin());
    }
    bits = m_segments[index]->Bits();
    return std::make_shared<CX11Image>(shared_from_this(), index);
}

std::unique_ptr<CX11Presenter> CX11Presenter::Make(unsigned long window)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || x11->display() == nullptr || x11->connection() == nullptr || window == 0)
    {
        return nullptr;
    }
    Display* display = x11->display();
    if (!XShmQueryExtension(display) || ImageByteOrder(display) != LSBFirst)
    {
        return nullptr;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, Window(window), &attributes) == 0 || attributes.visual == nullptr)
    {
        return nullptr;
    }
    // B G R X in memory, as the player's RGB pictures are.
    const Visual* visual = attributes.visual;
    if ((attributes.depth != 24 && attributes.depth != 32) || visual->red_mask != 0xFF0000 ||
        visual->green_mask != 0xFF00 || visual->blue_mask != 0xFF)
    {
        return nullptr;
    }
    std::vector<std::unique_ptr<CX11Segment>> probe;
    if (!MakeSegments(display, attributes.visual, attributes.depth, QSize(1, 1), 1, probe))
    {
        return nullptr;
    }
    DetachSegment(display, *probe.front());
    std::unique_ptr<CX11Presenter> presenter(new CX11Presenter);
    presenter->m_display = display;
    presenter->m_connection = x11->connection();
    presenter->m_window = window;
    presenter->m_visual = attributes.visual;
    presenter->m_depth = attributes.depth;
    XGCValues values{};
    values.graphics_exposures = False;
    presenter->m_gc = XCreateGC(display, Window(window), GCGraphicsExposures, &values);
    return presenter;
}

CX11Presenter::~CX11Presenter()
{
    if (QGuiApplication::instance() == nullptr)
    {
        return;  // the connection is gone with the application
    }
    Display* display = static_cast<Display*>(m_display);
    if (m_buffers)
    {
        m_buffers->Detach(display);
    }
    if (m_composer)
    {
        DetachSegment(display, *m_composer);
    }
    XFreeGC(display, static_cast<GC>(m_gc));
    // Every put is read once the server has answered this; the images may go then (the fence's
    // own requests are answered as well and found later).
    XSync(display, False);
}

std::shared_ptr<PlayKit::IRgbBuffers> CX11Presenter::Buffers(const QSize& size)
{
    if (size.isEmpty())
    {
        return nullptr;
    }
    if (m_buffers && m_buffers->Size() == size)
    {
        return m_buffers;
    }
    Display* display = static_cast<Display*>(m_display);
    if (m_buffers)
    {
        // After the puts before it; pictures still made in them are composed instead.
        m_buffers->Detach(display);
        m_buffers.reset();
    }
    std::vector<std::unique_ptr<CX11Segment>> segments;
    if (MakeSegments(display, static_cast<Visual*>(m_visual), m_depth, size, kBuffers, segments))
    {
        m_buffers = std::make_shared<CX11SharedBuffers>(size, std::move(segments));
    }
    return m_buffers;
}

bool CX11Presenter::Owns(const PlayKit::RgbImagePtr& image) const
{
    const auto* x11 = dynamic_cast<const CX11Image*>(image.get());
    return x11 != nullptr && m_buffers && x11->Owner() == m_buffers.get();
}

void CX11Presenter::PutSegment(const CX11Segment& segment, int width, int height)
{
    XShmPutImage(static_cast<Display*>(m_display), Window(m_window), static_cast<GC>(m_gc), segment.image, 0, 0, 0, 0,
                 unsigned(width), unsigned(height), False);
}

void CX11Presenter::Put(const PlayKit::RgbImagePtr& image)
{
    Collect();
    const auto* x11 = static_cast<const CX11Image*>(image.get());
    PutSegment(m_buffers->Segment(x11->Index()), image->Width(), image->Height());
    Sent(image, false);
}

QImage* CX11Presenter::Composer(const QSize& size)
{
    Collect();
    if (size.isEmpty())
    {
        return nullptr;
    }
    if (m_composer && QSize(m_composer->Width(), m_composer->Height()) == size)
    {
        WaitComposer();
        return &m_composed;
    }
    Display* display = static_cast<Display*>(m_display);
    if (m_composer)
    {
        DetachSegment(display, *m_composer);
        m_composer.reset();
        m_composed = QImage();
    }
    std::vector<std::unique_ptr<CX11Segment>> segments;
    if (!MakeSegments(display, static_cast<Visual*>(m_visual), m_depth, size, 1, segments))
    {
        return nullptr;
    }
    m_composer = std::move(segments.front());
    m_composed = QImage(m_composer->Bits(), size.width(), size.height(), m_composer->Stride(), QImage::Format_RGB32);
    return &m_composed;
}

void CX11Presenter::PutComposed()
{
    if (m_composer)
    {
        PutSegment(*m_composer, m_composer->Width(), m_composer->Height());
        Sent(nullptr, true);
    }
}

void CX11Presenter::Sent(PlayKit::RgbImagePtr image, bool composer)
{
    Pending pending;
    pending.batch = CX11PutFence::Of(static_cast<xcb_connection_t*>(m_connection)).Join();
    if (image)
    {
        pending.images.push_back(std::move(image));
    }
    pending.composer = composer;
    m_pending.push_back(std::move(pending));
}

void CX11Presenter::Collect()
{
    CX11PutFence& fence = CX11PutFence::Of(static_cast<xcb_connection_t*>(m_connection));
    while (!m_pending.empty() && fence.Passed(m_pending.front().batch))
    {
        m_pending.pop_front();
    }
}

void CX11Presenter::WaitComposer()
{
    const auto composer =
        std::find_if(m_pending.rbegin(), m_pending.rend(), [](const Pending& p) { return p.composer; });
    if (composer == m_pending.rend())
    {
        return;
    }
    CX11PutFence::Of(static_cast<xcb_connection_t*>(m_connection)).Wait(composer->batch);
    Collect();
}
