// Ports and the PlayKit_ functions; the decoding itself is in PlayKitSession.cpp.

#include "PlayKit.h"

#include <algorithm>
#include <map>

#include "PlayKitInternal.h"

namespace PlayKit {
namespace {
// One port. ctl serialises the control calls of the port and guards every field but these:
// used and lastError are atomics; sessionMutex (held only to copy or swap the pointer) guards
// session, so that PlayKit_InputData and sinks reach it beside a control call.
struct CPort
{
    std::mutex ctl;
    std::atomic<bool> used{false};
    std::atomic<int> lastError{PLAYKIT_NOERROR};

    std::mutex sessionMutex;
    std::shared_ptr<CSession> session;

    // Shared with the session made by Install, so a callback set while a session is open changes
    // the object that session was given. PlayKit_FreePort puts a new object here instead of
    // clearing this one.
    std::shared_ptr<PortCallbacks> callbacks = std::make_shared<PortCallbacks>();
    uint32_t openMode = PLAYKIT_STREAM_REALTIME;
    // This field, throwB and pace are settings of the port, not of a session: they outlive closing
    // and reopening, and Install hands them to each new session.
    uint32_t displayBuf = PLAYKIT_MAX_DISPLAY_BUF;
    uint32_t throwB = 0;
    uint32_t displayMode = 0;
    // Indexed by the kind passed to PlayKit_RenderPrivateData, 1 or 2; entry 0 stays false.
    bool overlays[3] = {false, false, false};
    uint16_t volume = 0x7FFF;
    // The window of the last PlayKit_Play, kept even when no sink was found for it. DetachFeed
    // looks the sink up by it, so it may change only after the old feed is detached.
    void* window = nullptr;
    IVideoSink* sink = nullptr;  // the sink the feed was attached to
    FeedPtr feed;
    std::shared_ptr<CPaceShare> pace;  // its pace group's, or none
};

// Port numbers start at 1 and index this array directly, hence the extra entry; entry 0 is never
// handed out.
CPort g_ports[PLAYKIT_MAX_PORT + 1];
// Held while a port is marked as taken or free, so that two callers of PlayKit_GetPort cannot get
// the same number.
std::mutex g_portAlloc;
// The error of calls that had no valid port number to keep it under. PlayKit_GetLastError returns
// it for any number outside the range.
std::atomic<int> g_badPortError{PLAYKIT_NOERROR};

std::mutex g_paceMutex;  // guards g_paceGroups
// Weak pointers: the map does not keep a share alive, so a group ends when its last holder lets
// go.
std::map<intptr_t, std::weak_ptr<CPaceShare>> g_paceGroups;

// The share of the group, made when no port is in it; groups left by every port are forgotten.
std::shared_ptr<CPaceShare> PaceShareOf(intptr_t group)
{
    std::lock_guard<std::mutex> lock(g_paceMutex);
    for (auto it = g_paceGroups.begin(); it != g_paceGroups.end();)
    {
        it = it->second.expired() ? g_paceGroups.erase(it) : std::next(it);
    }
    // For a group not in the map, operator[] adds an empty weak pointer, whose lock() gives null,
    // so a new group and one that has expired both take the path below. The mutex stays held
    // throughout, so two ports joining together get the same share.
    std::shared_ptr<CPaceShare> share = g_paceGroups[group].lock();
    if (!share)
    {
        share = std::make_shared<CPaceShare>();
        g_paceGroups[group] = share;
    }
    return share;
}

// A thread that replaces the callback therefore waits until a running one has returned. The mutex
// is not recursive, so the callback must not call PlayKit_SetShownCallback itself.
std::mutex g_shownMutex;  // guards the shown callback; held while it runs
PLAYKIT_SHOWN_CB g_shownCallback = nullptr;
void* g_shownUser = nullptr;

// Once a sink is unregistered, no attach or detach is still running on it and none will start. For
// the same reason a sink must not register or unregister from inside those two calls.
std::mutex g_sinkMutex;  // guards g_sinks; held while a sink's attach or detach runs
std::map<void*, IVideoSink*> g_sinks;

bool InRange(int port)
{
    return port >= 1 && port <= PLAYKIT_MAX_PORT;
}

// The port if it is taken; else null with the error kept.
CPort* Taken(int port)
{
    if (!InRange(port))
    {
        g_badPortError = PLAYKIT_INVALID_PORT;
        return nullptr;
    }
    CPort& p = g_ports[port];
    if (!p.used)
    {
        // The number is in range, so the error goes to the free port itself, where
        // PlayKit_GetLastError finds it under the same number.
        p.lastError = PLAYKIT_INVALID_PORT;
        return nullptr;
    }
    return &p;
}

// Returns FALSE so that a call can keep its error and leave in one statement.
BOOL Fail(CPort& port, int error)
{
    port.lastError = error;
    return FALSE;
}

// The copy keeps the session alive for the caller even if ClosePort takes it out of the port a
// moment later, so sessionMutex need not be held while the session is used.
std::shared_ptr<CSession> SessionOf(CPort& port)
{
    std::lock_guard<std::mutex> lock(port.sessionMutex);
    return port.session;
}

// Control-call helpers (port.ctl held).
void DetachFeed(CPort& port)
{
    if (!port.feed)
    {
        return;
    }
    // Comes first so that a Publish waiting on this feed gives up at once instead of sitting out
    // its hold time.
    port.feed->Deactivate();
    {
        std::lock_guard<std::mutex> lock(g_sinkMutex);
        auto it = g_sinks.find(port.window);
        // The kept sink pointer may be out of date: the window may have been unregistered, or
        // given another sink, since the feed was attached. It is called only if the registry still
        // names it for this window, and the lock keeps that true during the call.
        if (port.sink && it != g_sinks.end() && it->second == port.sink)
        {
            port.sink->DetachFeed(port.feed);
        }
    }
    port.feed.reset();
    port.sink = nullptr;
}

// Returns null when there is no window or no sink for it. The caller must have run DetachFeed
// first, because window, sink and feed are overwritten here without releasing the old feed.
FeedPtr AttachFeed(CPort& port, int number, void* window)
{
    port.window = window;
    if (!window)
    {
        return nullptr;
    }
    auto feed = std::make_shared<CVideoFeed>(number);
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    auto it = g_sinks.find(window);
    if (it == g_sinks.end())
    {
        return nullptr;  // nothing shows this window: decode for the callbacks only
    }
    port.sink = it->second;
    port.feed = feed;
    port.sink->AttachFeed(feed);
    return feed;
}

// The session stays in the port after this, so PlayKit_Play can start it again; ClosePort is what
// removes it.
void StopPort(CPort& port)
{
    std::shared_ptr<CSession> session = SessionOf(port);
    if (session)
    {
        session->SetFeed(nullptr);
        session->Stop();
    }
    DetachFeed(port);
}

void ClosePort(CPort& port)
{
    StopPort(port);
    std::shared_ptr<CSession> old;
    {
        std::lock_guard<std::mutex> lock(port.sessionMutex);
        old.swap(port.session);
    }
    // If this is the last reference, the session is destroyed here, and threads calling SessionOf
    // are not held up meanwhile. If another thread still has a copy, the session lives until that
    // copy is dropped.
    old.reset();  // outside the lock
}

// Streams pass haveInfo true and no facts, since their header is already parsed; files pass false
// and their facts.
BOOL Install(CPort& port, int number, std::unique_ptr<CSource> source, const KxStream::StreamInfo& info, bool haveInfo,
             const FileFacts* facts)
{
    auto session = std::make_shared<CSession>(number, std::move(source), info, haveInfo, port.openMode, port.callbacks);
    session->SetDisplayBuf(port.displayBuf);
    session->SetThrowB(port.throwB);
    session->SetPaceShare(port.pace);
    if (facts)
    {
        session->SetFacts(*facts);
    }
    // The pointer is stored last, after all settings are made, so a thread that gets the session
    // through SessionOf never sees one half set up.
    std::lock_guard<std::mutex> lock(port.sessionMutex);
    port.session = std::move(session);
    return TRUE;
}

std::shared_ptr<CSession> NeedSession(CPort& port)
{
    std::shared_ptr<CSession> session = SessionOf(port);
    if (!session)
    {
        port.lastError = PLAYKIT_ORDER_ERROR;
    }
    return session;
}

// Stricter than NeedSession: a session that is open but not running is refused as well, with the
// same order error.
std::shared_ptr<CSession> NeedPlaying(CPort& port)
{
    std::shared_ptr<CSession> session = SessionOf(port);
    if (!session || !session->Running())
    {
        port.lastError = PLAYKIT_ORDER_ERROR;
        return nullptr;
    }
    return session;
}
}  // namespace

// ---- Feeds and sinks ---------------------------------------------------------------------------

PicturePtr CVideoFeed::TakeNewest()
{
    PicturePtr taken;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_fresh)
        {
            return nullptr;
        }
        // Only the mark is cleared; the picture stays in m_newest, so Newest can still return it
        // for a redraw. The next TakeNewest gives null until Publish sets the mark again.
        m_fresh = false;
        ++m_taken;
        taken = m_newest;
    }
    m_takenOrLeft.notify_one();  // no system call while nobody waits
    return taken;
}

PicturePtr CVideoFeed::Newest() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_newest;
}

// Keeps one picture, the newest. With a hold of 0, publishing A and then B before anyone takes A
// counts 2 published and 1 dropped, and the reader gets B. A positive hold gives the reader time
// to take A first.
void CVideoFeed::Publish(PicturePtr picture, std::chrono::milliseconds hold)
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_fresh && hold.count() > 0)
        {
            // The deadline counts from the previous publish, not from now. With a hold of 40 ms
            // and a picture published at 100 ms, a call at 125 ms waits until 140 ms at the
            // latest, and a call at 150 ms does not wait. A hidden or inactive feed ends the wait
            // early.
            m_takenOrLeft.wait_until(lock, m_publishedAt + hold, [this] { return !m_fresh || !m_shown || !m_active; });
        }
        // Still fresh after the wait means that the earlier picture was never taken and is about
        // to be replaced.
        if (m_fresh)
        {
            ++m_dropped;
        }
        m_newest.swap(picture);
        m_fresh = true;
        m_publishedAt = std::chrono::steady_clock::now();
        ++m_published;
    }
    // picture now holds the replaced one; it is released here, after the lock.
}

void CVideoFeed::Deactivate()
{
    // The flag must change before the wake-up, because the woken Publish tests it again and would
    // otherwise go back to waiting.
    m_active.store(false);
    WakeHeldPublish();
}

void CVideoFeed::WakeHeldPublish()
{
    {
        // m_shown and m_active change without this mutex. Passing through it here means a Publish
        // has either not tested them yet, and will see the new value, or is already waiting and
        // gets the notification.
        std::lock_guard<std::mutex> lock(m_mutex);  // a Publish between its look and its wait sees it
    }
    m_takenOrLeft.notify_all();
}

void CVideoFeed::SetRgbSize(int width, int height)
{
    const bool valid = width >= 1 && width <= 16384 && height >= 1 && height <= 16384;
    // Both numbers share one atomic word, so a reader cannot pair the width of one call with the
    // height of another. 1920 x 1080 becomes 1920 * 65536 + 1080 = 125830200. The limit of 16384
    // fits the 16 bits of each half, and 0 stands for no size.
    m_rgbSize = valid ? uint32_t(width) << 16 | uint32_t(height) : 0;
}

bool CVideoFeed::RgbSize(int& width, int& height) const
{
    // Loaded once, so both halves belong together. With no size set, width and height come out as
    // 0 and the result is false.
    const uint32_t size = m_rgbSize.load();
    width = int(size >> 16);
    height = int(size & 0xFFFF);
    return size != 0;
}

void CVideoFeed::SetRgbBuffers(std::shared_ptr<IRgbBuffers> buffers)
{
    std::lock_guard<std::mutex> lock(m_buffersMutex);
    // After the swap the parameter holds the old buffers, which are released when it goes away,
    // after the lock.
    m_buffers.swap(buffers);
}

std::shared_ptr<IRgbBuffers> CVideoFeed::RgbBuffers() const
{
    std::lock_guard<std::mutex> lock(m_buffersMutex);
    return m_buffers;
}

void CVideoFeed::SetShown(bool shown)
{
    // The old value shows whether this is a real change: a feed reported as shown twice in a row
    // calls the callback once.
    const bool was = m_shown.exchange(shown);
    if (!shown)
    {
        // Nobody is expected to take pictures from a hidden feed, so a Publish waiting for that is
        // let go.
        WakeHeldPublish();
        return;
    }
    if (was || !m_active)
    {
        return;
    }
    // The callback runs in the thread that called SetShown, for an active feed that has just gone
    // from hidden to shown.
    std::lock_guard<std::mutex> lock(g_shownMutex);
    if (g_shownCallback)
    {
        g_shownCallback(g_shownUser);
    }
}

void CVideoFeed::NotifyDrawn(void* context)
{
    if (!m_active || !InRange(m_port))
    {
        return;
    }
    // Looked up again for each drawing through the port number, so once the port is closed there
    // is no session and the call does nothing.
    std::shared_ptr<CSession> session = SessionOf(g_ports[m_port]);
    if (session)
    {
        session->Drawn(this, context);
    }
}

void RegisterVideoSink(void* window, IVideoSink* sink)
{
    if (!window)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    // A window has one sink, and a later registration replaces the earlier one. Feeds already
    // attached are not moved over: a port gets the new sink the next time AttachFeed runs for it.
    if (sink)
    {
        g_sinks[window] = sink;
    }
    else
    {
        g_sinks.erase(window);
    }
}

void UnregisterVideoSink(void* window)
{
    RegisterVideoSink(window, nullptr);
}

// ---- Helpers of the fisheye calls --------------------------------------------------------------

bool CheckPort(int port)
{
    return Taken(port) != nullptr;
}

void SetPortError(int port, int error)
{
    // Writes to the same two places that PlayKit_GetLastError reads, and does not require the port
    // to be taken.
    if (InRange(port))
    {
        g_ports[port].lastError = error;
    }
    else
    {
        g_badPortError = error;
    }
}

bool PortPictureSize(int port, int32_t& width, int32_t& height)
{
    if (!InRange(port))
    {
        return false;
    }
    std::shared_ptr<CSession> session = SessionOf(g_ports[port]);
    if (!session)
    {
        return false;
    }
    // Width and height are written even when the result is then false because the session has no
    // size yet. No error is kept on any path.
    session->PictureSize(width, height);
    return width > 0 && height > 0;
}

// Makes a further feed for the port without touching the port's own window, sink and feed. The
// caller keeps the returned sink and feed and must pass both back to DetachWindowFeed with the
// same window.
FeedPtr AttachWindowFeed(int port, void* window, IVideoSink*& sink)
{
    // Cleared first, so that the early returns leave no stale pointer with the caller.
    sink = nullptr;
    if (!window)
    {
        return nullptr;
    }
    auto feed = std::make_shared<CVideoFeed>(port);
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    auto it = g_sinks.find(window);
    if (it == g_sinks.end())
    {
        return nullptr;
    }
    sink = it->second;
    sink->AttachFeed(feed);
    return feed;
}

void DetachWindowFeed(void* window, IVideoSink* sink, const FeedPtr& feed)
{
    if (!feed)
    {
        return;
    }
    feed->Deactivate();
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    auto it = g_sinks.find(window);
    // The same test as in DetachFeed: a sink that no longer belongs to the window is not called.
    if (sink && it != g_sinks.end() && it->second == sink)
    {
        sink->DetachFeed(feed);
    }
}

uint64_t KeptPacketCopies(int number)
{
    if (!InRange(number))
    {
        return 0;
    }
    std::shared_ptr<CSession> session = SessionOf(g_ports[number]);
    return session ? session->KeptCopies() : 0;
}
}  // namespace PlayKit

using namespace PlayKit;

// ---- Ports -------------------------------------------------------------------------------------

BOOL PlayKit_GetPort(int* port)
{
    if (!port)
    {
        // There is no port number to keep this error under, so it is read with a number out of
        // range, such as 0.
        g_badPortError = PLAYKIT_PARA_OVER;
        return FALSE;
    }
    // Covers both the search and the marking; the lowest free number wins.
    std::lock_guard<std::mutex> lock(g_portAlloc);
    for (int i = 1; i <= PLAYKIT_MAX_PORT; ++i)
    {
        if (!g_ports[i].used)
        {
            g_ports[i].used = true;
            // Errors are cleared here rather than in PlayKit_FreePort, so the last error of a
            // freed port can be read until the port is taken again.
            g_ports[i].lastError = PLAYKIT_NOERROR;
            *port = i;
            return TRUE;
        }
    }
    *port = -1;
    // The caller now holds -1, and PlayKit_GetLastError(-1) returns exactly this value.
    g_badPortError = PLAYKIT_NO_FREE_PORT;
    return FALSE;
}

BOOL PlayKit_FreePort(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(port->ctl);
        ClosePort(*port);
        // A new object, so a session that another thread still holds keeps the old callbacks, and
        // the next owner of the port starts with none.
        port->callbacks = std::make_shared<PortCallbacks>();
        port->openMode = PLAYKIT_STREAM_REALTIME;
        port->displayBuf = PLAYKIT_MAX_DISPLAY_BUF;
        port->throwB = 0;
        port->displayMode = 0;
        port->overlays[1] = port->overlays[2] = false;
        port->volume = 0x7FFF;
        port->window = nullptr;
        // Gives up this port's hold on the share; the map entry goes at a later PaceShareOf once
        // nobody holds the share.
        port->pace.reset();
    }
    if (SoundPort() == number)
    {
        SoundStop();
    }
    FecRelease(number);
    std::lock_guard<std::mutex> lock(g_portAlloc);
    // Last of all: from here PlayKit_GetPort may hand the number out again, so the session,
    // settings, sound and fisheye state must already be dealt with.
    port->used = false;
    return TRUE;
}

int PlayKit_GetLastError(int port)
{
    if (!InRange(port))
    {
        return g_badPortError;
    }
    // Calls that succeed do not reset this value, so it tells something only right after a
    // failure.
    return g_ports[port].lastError;
}

// ---- Stream mode -------------------------------------------------------------------------------

BOOL PlayKit_SetStreamOpenMode(int number, uint32_t mode)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    if (mode != PLAYKIT_STREAM_REALTIME && mode != PLAYKIT_STREAM_FILE)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    if (SessionOf(*port))
    {
        // The mode is given to the session when it is created, so a change made later would not
        // reach it.
        return Fail(*port, PLAYKIT_ORDER_ERROR);  // only before opening
    }
    port->openMode = mode;
    return TRUE;
}

BOOL PlayKit_OpenStream(int number, const uint8_t* header, uint32_t headerSize, uint32_t bufferSize)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    if (SessionOf(*port))
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    if (!header || bufferSize < PLAYKIT_MIN_SOURCE_BUF || bufferSize > PLAYKIT_MAX_SOURCE_BUF)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    KxStream::StreamInfo info;
    // The size is tested first, so a header that is too short never gets to the parser.
    if (headerSize < KxStream::kStreamHeaderSize || !KxStream::ParseStreamHeader(header, headerSize, info))
    {
        return Fail(*port, PLAYKIT_FILE_HEADER_ERROR);
    }
    // A header can parse well and still be refused here, when its video codec lies outside the
    // range from H.264 to MJPEG.
    if (info.videoCodec < KxStream::kVideoH264 || info.videoCodec > KxStream::kVideoMjpeg)
    {
        return Fail(*port, PLAYKIT_FILE_HEADER_ERROR);
    }
    std::unique_ptr<CSource> source = std::make_unique<CStreamSource>(info, bufferSize);
    return Install(*port, number, std::move(source), info, true, nullptr);
}

BOOL PlayKit_InputData(int number, const uint8_t* data, uint32_t size)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    if (!data && size)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    // ctl is not taken, so a thread feeding data does not wait behind a long control call. The
    // copied pointer keeps the session and its source alive until Input returns.
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || session->IsFile())
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    // Tested after the session, so an empty input on a port without a stream is still an order
    // error. A null pointer is accepted with size 0.
    if (size == 0)
    {
        return TRUE;
    }
    // The cast relies on the IsFile test above: a session that is not a file was installed by
    // PlayKit_OpenStream, which gives it a CStreamSource. The other stream calls rely on the same.
    if (!static_cast<CStreamSource&>(session->Source()).Input(data, size))
    {
        return Fail(*port, PLAYKIT_BUF_OVER);
    }
    return TRUE;
}

BOOL PlayKit_CloseStream(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || session->IsFile())
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    // Drops this function's own reference first; otherwise the session would outlive ClosePort and
    // be destroyed only on return.
    session.reset();
    ClosePort(*port);
    return TRUE;
}

BOOL PlayKit_ResetSourceBuffer(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || session->IsFile())
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    static_cast<CStreamSource&>(session->Source()).Reset();
    return TRUE;
}

uint32_t PlayKit_GetSourceBufferRemain(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return 0;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || session->IsFile())
    {
        port->lastError = PLAYKIT_ORDER_ERROR;
        return 0;
    }
    return static_cast<CStreamSource&>(session->Source()).Remain();
}

// ---- File mode ---------------------------------------------------------------------------------

BOOL PlayKit_OpenFile(int number, const char* path)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    if (SessionOf(*port))
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    if (!path || !*path)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    FileFacts facts;
    // The answer if the opening fails without setting a more exact error.
    int error = PLAYKIT_OPEN_FILE_ERROR;
    std::unique_ptr<CSource> source = OpenFileSource(path, facts, error);
    if (!source)
    {
        return Fail(*port, error);
    }
    // A file source hands its stream header over as its first unit.
    return Install(*port, number, std::move(source), facts.info, false, &facts);
}

BOOL PlayKit_CloseFile(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || !session->IsFile())
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    session.reset();
    ClosePort(*port);
    return TRUE;
}

BOOL PlayKit_SetFileEndCallback(int number, PLAYKIT_FILE_END_CB callback, void* user)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    // Two locks, in this order: ctl guards the port's pointer to the callbacks, which
    // PlayKit_FreePort replaces, and the inner mutex guards the contents, which the session
    // shares.
    std::lock_guard<std::mutex> cb(port->callbacks->mutex);
    port->callbacks->fileEnd = callback;
    port->callbacks->fileEndUser = user;
    return TRUE;
}

BOOL PlayKit_SetDecodeFailCallback(int number, PLAYKIT_DECODE_FAIL_CB callback, void* user)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::lock_guard<std::mutex> cb(port->callbacks->mutex);
    port->callbacks->decodeFail = callback;
    port->callbacks->decodeFailUser = user;
    return TRUE;
}

BOOL PlayKit_GetFileTimeEx(int number, uint32_t* begin, uint32_t* end, uint32_t* reserved)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    if (!begin || !end)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || !session->IsFile())
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    *begin = session->Facts().beginTime;
    *end = session->Facts().endTime;
    if (reserved)
    {
        *reserved = 0;
    }
    return TRUE;
}

uint32_t PlayKit_GetFileTime(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return 0;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || !session->IsFile())
    {
        port->lastError = PLAYKIT_ORDER_ERROR;
        return 0;
    }
    // Whole seconds, rounded down: 90999 ms gives 90. A negative duration counts as 0.
    return uint32_t(std::max<int64_t>(0, session->Facts().durationMs) / 1000);
}

BOOL PlayKit_SetPlayPos(int number, float position)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || !session->IsFile())
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    // Written as a negation so that NaN is refused too: both comparisons are false for it.
    if (!(position >= 0.0f && position <= 1.0f))
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    session->Seek(position);
    return TRUE;
}

float PlayKit_GetPlayPos(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return 0;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session || !session->IsFile())
    {
        port->lastError = PLAYKIT_ORDER_ERROR;
        return 0;
    }
    const FileFacts& facts = session->Facts();
    // With no known length there is nothing to divide by, and before the first picture there is no
    // position. Both give 0 without setting an error.
    if (facts.durationMs <= 0 || !session->HaveShown())
    {
        return 0;
    }
    // With a first stamp of 5000, a duration of 60000 ms and a shown stamp of 20000, the position
    // is 15000 / 60000 = 0.25. The clamp covers stamps outside the stated duration.
    const double pos = double(session->ShownStamp() - facts.firstStamp) / double(facts.durationMs);
    return float(std::clamp(pos, 0.0, 1.0));
}

// ---- Playing -----------------------------------------------------------------------------------

BOOL PlayKit_Play(int number, void* window)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = NeedSession(*port);
    if (!session)
    {
        return FALSE;
    }
    // Playing a port that already runs does not restart it: it ends a pause and, if need be, moves
    // the picture to another window.
    if (session->Running())
    {
        session->Resume();
        // The second half retries a window that had no sink at the last call, so registering the
        // sink and calling PlayKit_Play again brings up the picture.
        if (window != port->window || (window && !port->feed))
        {
            DetachFeed(*port);
            session->SetFeed(AttachFeed(*port, number, window));
        }
        return TRUE;
    }
    DetachFeed(*port);
    // The feed is set before Start, so that the session has it from its first picture on.
    session->SetFeed(AttachFeed(*port, number, window));
    session->Resume();
    if (!session->Start())
    {
        // Undoes the attachment, so a failed start leaves no feed behind; the session stays open
        // and PlayKit_Play can be tried again.
        session->SetFeed(nullptr);
        DetachFeed(*port);
        return Fail(*port, PLAYKIT_CREATE_OBJ_ERROR);
    }
    return TRUE;
}

BOOL PlayKit_Stop(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    // Not locked yet, because how to wait for ctl depends on whether this thread is inside a
    // callback of the session.
    std::unique_lock<std::mutex> lock(port->ctl, std::defer_lock);
    std::shared_ptr<CSession> current = SessionOf(*port);
    if (current && current->InCallback())
    {
        // Called from one of the port's callbacks: another thread may hold the port while it stops
        // the session and waits for this callback to return; then the stop is already under way.
        while (!lock.try_lock())
        {
            // The wait is short so that the lock gets tried again. If the holder is some other
            // control call, the lock comes free and this thread does the stop itself; if the
            // holder is stopping the session, the wait reports it.
            if (current->WaitCallbacksClosed(std::chrono::milliseconds(2)))
            {
                return TRUE;
            }
        }
    }
    else
    {
        lock.lock();
    }
    // Looked up again, since the session may have been closed while this thread waited for the
    // lock.
    if (!SessionOf(*port))
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    StopPort(*port);
    if (SoundPort() == number)
    {
        SoundStop();
    }
    return TRUE;
}

BOOL PlayKit_Pause(int number, BOOL pause)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = NeedPlaying(*port);
    if (!session)
    {
        return FALSE;
    }
    session->SetPaused(pause != FALSE);
    return TRUE;
}

// Moves the speed by one step, up for +1 and down for -1. A step the session refuses is reported
// as PLAYKIT_PARA_OVER.
static BOOL ChangeSpeed(int number, int delta)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = NeedPlaying(*port);
    if (!session)
    {
        return FALSE;
    }
    if (!session->ChangeSpeed(delta))
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    return TRUE;
}

BOOL PlayKit_Fast(int port)
{
    return ChangeSpeed(port, +1);
}

BOOL PlayKit_Slow(int port)
{
    return ChangeSpeed(port, -1);
}

BOOL PlayKit_OneByOne(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::shared_ptr<CSession> session = NeedPlaying(*port);
    if (!session)
    {
        return FALSE;
    }
    session->StepOne();
    return TRUE;
}

BOOL PlayKit_ThrowBFrameNum(int number, uint32_t count)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    if (count > 16)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    // Kept in the port for sessions opened later and passed on to the one open now;
    // PlayKit_SetPaceGroup and PlayKit_SetDisplayBuf work the same way.
    port->throwB = count;
    if (auto session = SessionOf(*port))
    {
        session->SetThrowB(count);
    }
    return TRUE;
}

BOOL PlayKit_SetPaceGroup(int number, intptr_t group)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    // Group 0 means leaving the group. The old share is released only after the new one is found,
    // so naming the same group again returns the same share even if this port is alone in it.
    port->pace = group != 0 ? PaceShareOf(group) : nullptr;
    if (auto session = SessionOf(*port))
    {
        session->SetPaceShare(port->pace);
    }
    return TRUE;
}

BOOL PlayKit_SetDisplayBuf(int number, uint32_t frames)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    if (frames < PLAYKIT_MIN_DISPLAY_BUF || frames > PLAYKIT_MAX_DISPLAY_BUF)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    port->displayBuf = frames;
    if (auto session = SessionOf(*port))
    {
        session->SetDisplayBuf(frames);
    }
    return TRUE;
}

uint32_t PlayKit_GetDisplayBuf(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return 0;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    return port->displayBuf;
}

BOOL PlayKit_SetDisplayMode(int number, uint32_t mode)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    port->displayMode = mode;
    return TRUE;
}

uint32_t PlayKit_GetPlayedTime(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return 0;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session)
    {
        port->lastError = PLAYKIT_ORDER_ERROR;
        return 0;
    }
    if (!session->HaveShown())
    {
        return 0;
    }
    // For a file the count starts at the file's own first stamp, so after a seek it still gives
    // the time from the beginning. A first stamp of 2000 and a shown one of 9500 give 7 seconds.
    const int64_t first = session->IsFile() ? session->Facts().firstStamp : session->FirstStamp();
    return uint32_t(std::max<int64_t>(0, session->ShownStamp() - first) / 1000);
}

uint32_t PlayKit_GetSpecialData(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return PLAYKIT_NO_TIME;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    if (!session)
    {
        port->lastError = PLAYKIT_ORDER_ERROR;
        // Failure has its own value here, not 0 as in PlayKit_GetPlayedTime.
        return PLAYKIT_NO_TIME;
    }
    return session->PackedTime();
}

BOOL PlayKit_GetShownPicture(int number, uint32_t* packed, int64_t* stamp)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    if (packed == nullptr || stamp == nullptr)
    {
        port->lastError = PLAYKIT_PARA_OVER;
        return FALSE;
    }
    std::shared_ptr<CSession> session = SessionOf(*port);
    // Unlike in PlayKit_GetPlayedTime, having shown nothing yet is an error here, and the outputs
    // are left untouched.
    if (!session || !session->HaveShown())
    {
        port->lastError = PLAYKIT_ORDER_ERROR;
        return FALSE;
    }
    *packed = session->PackedTime();
    *stamp = session->ShownStamp();
    return TRUE;
}

BOOL PlayKit_IsShown(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    const std::shared_ptr<CSession> session = SessionOf(*port);
    const FeedPtr feed = session ? session->Feed() : nullptr;
    // The conditional applies to the whole chain of tests. A port without a feed counts as shown,
    // since its pictures may be wanted by callbacks. A hidden feed still counts as shown while
    // FecShowsAny reports the port or its sound is playing.
    return !feed || feed->Shown() || FecShowsAny(number) || SoundPort() == number ? TRUE : FALSE;
}

BOOL PlayKit_SetShownCallback(PLAYKIT_SHOWN_CB callback, void* user)
{
    // Waits for a callback that is running, so after the return the old callback and its user
    // pointer are no longer in use.
    std::lock_guard<std::mutex> lock(g_shownMutex);
    g_shownCallback = callback;
    g_shownUser = user;
    return TRUE;
}

BOOL PlayKit_GetPictureSize(int number, int32_t* width, int32_t* height)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    if (!width || !height)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    std::shared_ptr<CSession> session = NeedSession(*port);
    if (!session)
    {
        return FALSE;
    }
    // The size is passed on as it is, without the test for zero that PortPictureSize makes.
    session->PictureSize(*width, *height);
    return TRUE;
}

// ---- Display -----------------------------------------------------------------------------------

BOOL PlayKit_SetDisplayCallBack(int number, PLAYKIT_DISPLAY_CB callback)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::lock_guard<std::mutex> cb(port->callbacks->mutex);
    port->callbacks->display = callback;
    return TRUE;
}

BOOL PlayKit_RegisterDrawFun(int number, PLAYKIT_DRAW_CB callback, intptr_t user)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    std::lock_guard<std::mutex> cb(port->callbacks->mutex);
    port->callbacks->draw = callback;
    port->callbacks->drawUser = user;
    return TRUE;
}

BOOL PlayKit_SetDisplayRegion(int number, uint32_t regionNum, const PLAYKIT_RECT* rect, void* destWindow, BOOL enable)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    if (regionNum != 0 || destWindow != nullptr)
    {
        return Fail(*port, PLAYKIT_NOT_SUPPORT);
    }
    std::shared_ptr<CSession> session = NeedSession(*port);
    if (!session)
    {
        return FALSE;
    }
    // Either one removes the region, so the rectangle is not checked when enable is FALSE.
    if (!enable || !rect)
    {
        session->SetRegion(nullptr);
        return TRUE;
    }
    int32_t width = 0;
    int32_t height = 0;
    session->PictureSize(width, height);
    // Right and bottom are exclusive: in a 1920 x 1080 picture the rectangle 0, 0, 1920, 1080
    // passes and a right edge of 1921 fails. While the size is still 0, the upper limits are not
    // tested.
    if (rect->left < 0 || rect->top < 0 || rect->left >= rect->right || rect->top >= rect->bottom ||
        (width > 0 && rect->right > width) || (height > 0 && rect->bottom > height))
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    session->SetRegion(rect);
    return TRUE;
}

BOOL PlayKit_RenderPrivateData(int number, int32_t kind, BOOL show)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    // Also keeps the index within overlays, which has three entries.
    if (kind != 1 && kind != 2)
    {
        return Fail(*port, PLAYKIT_PARA_OVER);
    }
    port->overlays[kind] = show != FALSE;
    return TRUE;
}

// ---- Sound -------------------------------------------------------------------------------------

BOOL PlayKit_PlaySound(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    // An open session is enough; it need not be playing yet.
    if (!SessionOf(*port))
    {
        return Fail(*port, PLAYKIT_ORDER_ERROR);
    }
    if (!SoundStart(number))
    {
        return Fail(*port, PLAYKIT_CREATE_SOUND_ERROR);
    }
    // PlayKit_SetVolume passes a volume on at once only for the port being heard, so a volume set
    // earlier takes effect here.
    SoundVolume(port->volume);
    return TRUE;
}

BOOL PlayKit_StopSound()
{
    // Takes no port: it stops the sound whichever port it belongs to.
    SoundStop();
    return TRUE;
}

BOOL PlayKit_SetVolume(int number, uint16_t volume)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return FALSE;
    }
    std::lock_guard<std::mutex> lock(port->ctl);
    port->volume = volume;
    if (SoundPort() == number)
    {
        SoundVolume(volume);
    }
    return TRUE;
}

uint16_t PlayKit_GetVolume(int number)
{
    CPort* port = Taken(number);
    if (!port)
    {
        return 0;
    }
    // Volume is a plain field, so even reading it needs ctl.
    std::lock_guard<std::mutex> lock(port->ctl);
    return port->volume;
}
