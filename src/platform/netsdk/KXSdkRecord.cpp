/*
 * Fetches search results from a device in batches and hands them out one record at a time, and
 * receives a playback's stream over a connection of its own. A search runs as requests and answers
 * on the login: the start yields an id and a record size, a fetch fills a buffer, and later calls
 * empty it before asking again. A playback has to be opened first, which starts its reading
 * thread. That thread alone marks the playback ended or broken and counts the bytes, and the
 * position and the waiters follow from these. Stopping sets a flag, then shuts the link so that
 * the thread leaves its read.
 */
#include "KXSdkRecord.h"

#include <algorithm>
#include <cstring>

#include "KXLogin.h"
#include "KXSdkLog.h"
#include "StreamFormat.h"

namespace kxsdk {
namespace {
// Joins a fixed request head and an optional tail into one message. Without a tail the second copy
// is skipped, since memcpy may not be given a null pointer even for zero bytes.
std::vector<uint8_t> Bytes(const void* head, size_t headSize, const void* tail = nullptr, size_t tailSize = 0)
{
    std::vector<uint8_t> out(headSize + tailSize);
    memcpy(out.data(), head, headSize);
    if (tailSize)
    {
        memcpy(out.data() + headSize, tail, tailSize);
    }
    return out;
}

// Size of one record of each search kind: what the caller's buffer holds.
uint32_t RecordSizeOf(uint32_t kind)
{
    switch (kind)
    {
        case kxwire::FIND_FILES:
            return sizeof(NET_KX_FINDDATA_V30);
        case kxwire::FIND_FILES_PCNVR:
            return sizeof(NET_KX_FINDDATA_PCNVR);
        case kxwire::FIND_LABELS:
            return sizeof(NET_KX_FINDLABEL_DATA);
        case kxwire::FIND_SMART:
            return sizeof(NET_KX_SMART_SEARCH_RET);
        case kxwire::FIND_EVENTS:
            return sizeof(NET_KX_SEARCH_EVENT_RET);
        case kxwire::FIND_PICTURES:
            return sizeof(NET_KX_FIND_PICTURE);
        default:
            // An unknown kind has size 0. Start therefore refuses a stated size of 0 on its own
            // account, because for an unknown kind a 0 from the device would otherwise compare
            // equal.
            return 0;
    }
}
}  // namespace

// ---- Search ------------------------------------------------------------------------------------
CFind::CFind(int32_t handle, const std::shared_ptr<CLogin>& login, uint32_t kind, uint32_t searchId,
             uint32_t recordSize)
    : m_handle(handle), m_login(login), m_kind(kind), m_searchId(searchId), m_recordSize(recordSize)
{
}

// The condition travels as raw bytes right behind the request head, which carries their number, so
// it must point to at least size readable bytes.
std::shared_ptr<CFind> CFind::Start(int32_t handle, const std::shared_ptr<CLogin>& login, uint32_t kind,
                                    const void* condition, uint32_t size)
{
    kxwire::FindStartReq request{kxwire::OP_FIND_START, kind, size};
    std::vector<uint8_t> reply;
    if (!login->Call(Bytes(&request, sizeof(request), condition, size), &reply))
    {
        return nullptr;
    }
    kxwire::FindStartRsp rsp;
    if (reply.size() != sizeof(rsp))
    {
        SetLastError(NET_KX_NETWORK_ERRORDATA);
        return nullptr;
    }
    memcpy(&rsp, reply.data(), sizeof(rsp));
    // The caller's record is of the kind's size: a device that states another is not believed.
    if (rsp.recordSize == 0 || rsp.recordSize != RecordSizeOf(kind))
    {
        SdkLog(1, "Login %d: search of kind %u answered with records of %u bytes", login->Id(), kind, rsp.recordSize);
        SetLastError(NET_KX_NETWORK_ERRORDATA);
        return nullptr;
    }
    return std::make_shared<CFind>(handle, login, kind, rsp.searchId, rsp.recordSize);
}

// Serves from the fetched batch and asks the device only when that is used up. The record buffer
// must hold m_recordSize bytes, which Start has matched to the search kind.
int32_t CFind::Next(void* record)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_failed || m_closed)
    {
        SetLastError(NET_KX_OPERATION_FAILED);
        return NET_KX_FIND_FAILED;
    }
    // m_next is a byte offset, not an index: three records of 200 bytes are read at 0, 200 and
    // 400, and at 600 the batch is used up. After the last batch the end is reported without
    // asking the device again.
    if (m_next >= m_records.size())
    {
        if (m_last)
        {
            SetLastError(NET_KX_NOERROR);
            return NET_KX_FIND_NOMORE;
        }
        kxwire::FindNextReq request{kxwire::OP_FIND_NEXT, m_searchId, kxwire::kMaxFindBatch};
        std::vector<uint8_t> reply;
        if (!m_login->Call(Bytes(&request, sizeof(request)), &reply))
        {
            // A failure is final: every later call is refused at the top, since the position in
            // the device's results is no longer known.
            m_failed = true;
            SdkLog(1, "Search %d of login %d failed (%u)", m_handle, m_login->Id(), NET_KX_GetLastError());
            return NET_KX_FIND_FAILED;
        }
        kxwire::FindNextRsp rsp;
        if (reply.size() < sizeof(rsp))
        {
            m_failed = true;
            SetLastError(NET_KX_NETWORK_ERRORDATA);
            return NET_KX_FIND_FAILED;
        }
        memcpy(&rsp, reply.data(), sizeof(rsp));
        // Every count and size the device states is checked against what it sent and what we asked.
        if (rsp.recordSize != m_recordSize || rsp.count > kxwire::kMaxFindBatch ||
            rsp.state > kxwire::FIND_STATE_DONE || (rsp.state == kxwire::FIND_STATE_BUSY && rsp.count != 0) ||
            reply.size() != sizeof(rsp) + static_cast<size_t>(rsp.count) * m_recordSize)
        {
            m_failed = true;
            SdkLog(1, "Search %d of login %d: malformed answer of %zu bytes", m_handle, m_login->Id(), reply.size());
            SetLastError(NET_KX_NETWORK_ERRORDATA);
            return NET_KX_FIND_FAILED;
        }
        // The old batch and m_last stay as they were, so the next call simply repeats the request.
        if (rsp.state == kxwire::FIND_STATE_BUSY)
        {
            SetLastError(NET_KX_NOERROR);
            return NET_KX_FIND_BUSY;
        }
        m_records.assign(reply.begin() + sizeof(rsp), reply.end());
        m_next = 0;
        m_last = rsp.state == kxwire::FIND_STATE_DONE;
        if (m_records.empty())
        {
            if (m_last)
            {
                SetLastError(NET_KX_NOERROR);
                return NET_KX_FIND_NOMORE;
            }
            SetLastError(NET_KX_NOERROR);
            return NET_KX_FIND_BUSY;  // an empty batch that is not the last: ask again
        }
    }
    memcpy(record, m_records.data() + m_next, m_recordSize);
    m_next += m_recordSize;
    SetLastError(NET_KX_NOERROR);
    return NET_KX_FIND_ITEM;
}

// Waits for a Next in progress, as both hold m_lock. A second close sends nothing.
void CFind::Close()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_closed)
    {
        return;
    }
    m_closed = true;
    kxwire::FindCloseReq request{kxwire::OP_FIND_CLOSE, m_searchId};
    std::vector<uint8_t> reply;
    // The device's answer is ignored and the caller's last error restored, so closing after a
    // failed Next does not hide why it failed.
    const uint32_t saved = NET_KX_GetLastError();
    m_login->Call(Bytes(&request, sizeof(request)), &reply, 1000);
    SetLastError(saved);
}

// ---- Playback ----------------------------------------------------------------------------------
CPlayback::CPlayback(int32_t handle, int32_t userId) : m_handle(handle), m_userId(userId) {}

// The thread holds a reference to the playback, so the last release can happen on that thread
// itself. It cannot join itself, and destroying a joinable std::thread ends the process, hence the
// detach.
CPlayback::~CPlayback()
{
    if (m_link)
    {
        m_link->Shutdown();
    }
    std::lock_guard<std::mutex> lock(m_threadLock);
    if (m_thread.joinable())
    {
        m_thread.detach();
    }
}

// The object must already be owned by a shared_ptr, because the thread takes a reference through
// shared_from_this. Link and reply are stored before the thread is created, so ReadLoop sees both
// without a lock.
bool CPlayback::Open(const std::shared_ptr<CLogin>& login, const kxwire::LinkKeyConfig& keys, uint32_t connectMs,
                     kxwire::PlaybackReq request, uint32_t deadAfterMs)
{
    m_deadAfterMs = deadAfterMs;
    kxwire::PlaybackRsp reply{};
    auto link =
        OpenAttachedLink(*login, keys, connectMs, request, kxwire::MSG_PLAYBACK_REQ, kxwire::MSG_PLAYBACK_RSP, reply);
    if (!link)
    {
        return false;
    }
    // The total counts the stream header as well, so a smaller one cannot be right. It also serves
    // as the divisor in Position.
    if (reply.totalBytes < KxStream::kStreamHeaderSize)
    {
        link->Shutdown();
        SetLastError(NET_KX_NETWORK_ERRORDATA);
        return false;
    }
    m_link = link;
    m_reply = reply;
    auto self = shared_from_this();
    std::lock_guard<std::mutex> lock(m_threadLock);
    m_thread = std::thread([self] { self->ReadLoop(); });
    return true;
}

// Needs a successful Open, as the link is used unchecked. Success means that the command was sent,
// not that the device carried it out.
bool CPlayback::Control(uint32_t command, uint32_t value)
{
    kxwire::PlayControl control{command, value};
    const auto deadline = Clock::now() + std::chrono::milliseconds(CSdk::Instance().GetTiming().requestMs);
    if (m_broken.load() || !m_link->Send(kxwire::MSG_PLAY_CONTROL, 0, &control, sizeof(control), deadline))
    {
        SetLastError(NET_KX_NETWORK_SEND_ERROR);
        return false;
    }
    SetLastError(NET_KX_NOERROR);
    return true;
}

// The exchange lets one caller send the start command; a repeated start reports success without
// sending. A failed send clears the flag, so the start can be tried again.
bool CPlayback::Start()
{
    if (m_started.exchange(true))
    {
        SetLastError(NET_KX_NOERROR);
        return true;
    }
    if (!Control(kxwire::PLAY_CMD_START, 0))
    {
        m_started.store(false);
        return false;
    }
    return true;
}

bool CPlayback::SetSpeed(uint32_t kbps)
{
    return Control(kxwire::PLAY_CMD_SPEED, kbps);
}

uint32_t CPlayback::Position() const
{
    if (m_ended.load())
    {
        return 100;
    }
    if (m_broken.load())
    {
        return 200;
    }
    // 100 is kept for "everything handed over"; a last block still in the callback reads 99.
    const uint64_t percent = m_delivered.load() * 100 / m_reply.totalBytes;
    // With 1000 bytes in total, 500 delivered reads 50 and 999 reads 99. All 1000 still read 99
    // until the device's end frame sets m_ended.
    return static_cast<uint32_t>(std::min<uint64_t>(percent, 99));
}

// The flags are part of the wait condition, so a playback that is already over returns at once and
// a spurious wake-up goes back to sleep.
uint32_t CPlayback::WaitEnd(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_endLock);
    m_endChanged.wait_for(lock, std::chrono::milliseconds(ms),
                          [&] { return m_ended.load() || m_broken.load() || m_stopping.load(); });
    return Position();
}

// The flags change outside m_endLock. Passing through the lock before notifying means a waiter has
// either yet to test them or is already asleep; without it, one between test and sleep would miss
// the wake-up.
void CPlayback::WakeWaiters()
{
    {
        std::lock_guard<std::mutex> lock(m_endLock);
    }
    m_endChanged.notify_all();
}

void CPlayback::ReadLoop()
{
    kxwire::FrameHeader header{};
    const uint8_t* payload = nullptr;
    bool haveHeader = false;
    auto lastHeard = Clock::now();
    while (!m_stopping.load())
    {
        kxwire::ReadResult result =
            m_link->ReadInPlace(&header, &payload, Clock::now() + std::chrono::milliseconds(500));
        if (result == kxwire::ReadResult::Timeout)
        {
            // Silence counts only after the start command. With a limit of 20000 ms and reads of
            // 500 ms, a dead connection is noticed about 20 to 20.5 seconds after the last frame.
            if (m_started.load() && Clock::now() - lastHeard > std::chrono::milliseconds(m_deadAfterMs))
            {
                SdkLog(1, "Playback %d: no data for %u ms", m_handle, m_deadAfterMs);
                m_broken.store(true);
                break;
            }
            if (!m_started.load())
            {
                lastHeard = Clock::now();
            }
            continue;
        }
        if (result != kxwire::ReadResult::Ok)
        {
            if (!m_stopping.load())
            {
                SdkLog(1, "Playback %d: connection ended (%s)", m_handle, kxwire::ReadResultText(result));
                m_broken.store(true);
            }
            break;
        }
        lastHeard = Clock::now();
        uint32_t type;
        const uint32_t size = header.length;
        // The order is enforced: one stream header of exact size, then data blocks, then an empty
        // end frame. A second header or data before it breaks the playback.
        if (header.type == kxwire::MSG_STREAM_HEADER && size == KxStream::kStreamHeaderSize && !haveHeader)
        {
            type = NET_KX_SYSHEAD;
            haveHeader = true;
        }
        else if (header.type == kxwire::MSG_STREAM_DATA && haveHeader && size > 0)
        {
            type = NET_KX_STREAMDATA;
        }
        else if (header.type == kxwire::MSG_PLAY_END && haveHeader && size == 0)
        {
            m_ended.store(true);
            SdkLog(3, "Playback %d: the whole span arrived (%llu bytes)", m_handle,
                   static_cast<unsigned long long>(m_delivered.load()));
            break;
        }
        else
        {
            SdkLog(1, "Playback %d: unexpected frame %u of %u bytes, connection closed", m_handle, header.type, size);
            m_broken.store(true);
            break;
        }
        const int32_t handle = m_handle;
        // The callback's data is the link's receive buffer itself, valid until the next read.
        uint8_t* data = const_cast<uint8_t*>(payload);
        // The bytes are counted after the callback returns, so the position does not run ahead of
        // what was handed over.
        m_data.Invoke([&](PLAYDATACALLBACK fn, void* user) { fn(handle, type, data, size, user); });
        m_delivered.fetch_add(size);
    }
    // After a regular end the link stays open until Stop or the destructor shuts it.
    if (!m_ended.load())
    {
        m_link->Shutdown();
    }
    WakeWaiters();
}

// The flag goes first, so that the thread takes the closing link for a stop and does not mark the
// playback broken. The callback slot is closed before the wait for the thread.
void CPlayback::Stop()
{
    m_stopping.store(true);
    WakeWaiters();
    if (m_link)
    {
        m_link->Shutdown();
    }
    m_data.Close();
    std::lock_guard<std::mutex> lock(m_threadLock);
    JoinOrDetach(m_thread);
}
}  // namespace kxsdk
