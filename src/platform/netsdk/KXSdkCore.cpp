/*
 * Connects secured links to devices and runs the threads that serve them. A login's reader thread
 * hands answers, matched by request id, to the callers waiting in Call, and queues alarms and the
 * loss of the connection for a second thread that runs the application's callbacks. A stream has a
 * link and a thread of its own and passes frames straight to its data callback. CSdk keeps all of
 * them in tables by handle under one lock; Cleanup takes them out under that lock and stops them
 * after releasing it. Failures are returned as a code or left with SetLastError.
 */
#include "KXSdkCore.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>

#include "KXLogin.h"
#include "KXSdkLog.h"
#include "KXSdkRecord.h"

namespace kxsdk {
namespace {
// Fills the alarm gate's slot. The gate is used only for being open or closed around the message
// callback, so its own callback has nothing to do.
void NoAlarmGate() {}

constexpr size_t kMaxQueuedEvents = 4096;
}  // namespace

// Waits for the thread to end, except on that thread itself, where a join could never finish. A
// thread that was never started or is already joined is left alone, so a repeated call does no
// harm.
void JoinOrDetach(std::thread& thread)
{
    if (!thread.joinable())
    {
        return;
    }
    if (thread.get_id() == std::this_thread::get_id())
    {
        thread.detach();  // the thread ends after the callback that called us returns
    }
    else
    {
        thread.join();
    }
}

// For failed reads only: Ok would fall into the default and be reported as a receive error.
uint32_t ErrorOfRead(kxwire::ReadResult result)
{
    switch (result)
    {
        case kxwire::ReadResult::Timeout:
            return NET_KX_NETWORK_RECV_TIMEOUT;
        case kxwire::ReadResult::Malformed:
        case kxwire::ReadResult::Oversized:
            return NET_KX_NETWORK_ERRORDATA;
        default:
            return NET_KX_NETWORK_RECV_ERROR;
    }
}

// The status comes from the device, so only the listed codes pass unchanged. A device that
// answered with NET_KX_NOINIT, which this library sets for its own state, is reported as
// NET_KX_OPERATION_FAILED.
uint32_t DeviceStatus(uint32_t status)
{
    switch (status)
    {
        case NET_KX_NOERROR:
        case NET_KX_PASSWORD_ERROR:
        case NET_KX_NOENOUGHPRI:
        case NET_KX_CHANNEL_ERROR:
        case NET_KX_OVER_MAXLINK:
        case NET_KX_VERSIONNOMATCH:
        case NET_KX_PARAMETER_ERROR:
        case NET_KX_NOSUPPORT:
        case NET_KX_OPERATION_FAILED:
        case NET_KX_USER_LOCKED:
        case NET_KX_DEVICE_NOT_ACTIVATED:
            return status;
        default:
            return NET_KX_OPERATION_FAILED;
    }
}

namespace {
// Sends the request and reads one answer of replyType holding replySize bytes into payload.
uint32_t SendAndRead(kxwire::CSecureLink& link, uint16_t requestType, const void* request, size_t requestSize,
                     uint16_t replyType, size_t replySize, std::vector<uint8_t>* payload, Clock::time_point deadline)
{
    // The request id is 0 because this exchange has one request and one answer, read here by the
    // sender; only CLogin::Call needs ids. The same deadline covers sending and reading.
    if (!link.Send(requestType, 0, request, requestSize, deadline))
    {
        return NET_KX_NETWORK_SEND_ERROR;
    }
    kxwire::FrameHeader header{};
    const kxwire::ReadResult result = link.Read(&header, payload, deadline, deadline);
    if (result != kxwire::ReadResult::Ok)
    {
        return ErrorOfRead(result);
    }
    // The size must match exactly, because the callers copy replySize bytes out of the payload
    // without a further check.
    if (header.type != replyType || payload->size() != replySize)
    {
        return NET_KX_NETWORK_ERRORDATA;
    }
    return NET_KX_NOERROR;
}
}  // namespace

// Writes reply only on success; after an error the caller's record is as it was. The link is left
// open either way, unlike in AttachExchange.
uint32_t ExchangeOnLink(kxwire::CSecureLink& link, uint16_t requestType, const void* request, size_t requestSize,
                        uint16_t replyType, void* reply, size_t replySize, Clock::time_point deadline)
{
    std::vector<uint8_t> payload;
    const uint32_t error =
        SendAndRead(link, requestType, request, requestSize, replyType, replySize, &payload, deadline);
    if (error == NET_KX_NOERROR)
    {
        memcpy(reply, payload.data(), replySize);
    }
    return error;
}

// Like ExchangeOnLink, but for a further connection of an existing login: the answer is followed
// by a proof of kAnswerProofSize bytes, checked against the login's ticket and this link's
// transcript. The proof is not copied to reply, and any failure shuts the link down.
uint32_t AttachExchange(kxwire::CSecureLink& link, const CLogin& login, uint16_t requestType, const void* request,
                        size_t requestSize, uint16_t replyType, void* reply, size_t replySize,
                        Clock::time_point deadline)
{
    std::vector<uint8_t> payload;
    uint32_t error = SendAndRead(link, requestType, request, requestSize, replyType,
                                 replySize + kxwire::kAnswerProofSize, &payload, deadline);
    // An answer of the wrong type or size counts as unproven, so its NET_KX_NETWORK_ERRORDATA ends
    // as NET_KX_NETWORK_FAIL_CONNECT. A time-out or a send error skips this block and keeps its
    // own code.
    if (error == NET_KX_NETWORK_ERRORDATA || error == NET_KX_NOERROR)
    {
        // Whatever the answer says, it counts only from the device of the login.
        const bool proven =
            error == NET_KX_NOERROR && kxwire::AttachAnswerProven(login.Ticket(), link.Transcript(), payload.data(),
                                                                  replySize, payload.data() + replySize);
        if (!proven)
        {
            SdkLog(1, "Login %d: a further connection to %s:%u was not answered by the logged-in device", login.Id(),
                   login.Address().c_str(), login.Port());
            error = NET_KX_NETWORK_FAIL_CONNECT;
        }
    }
    if (error != NET_KX_NOERROR)
    {
        link.Shutdown();
        return error;
    }
    memcpy(reply, payload.data(), replySize);
    return NET_KX_NOERROR;
}

// Returns null with the last error set when no link comes about. One deadline covers the
// connection attempts to all addresses and the handshake.
std::shared_ptr<kxwire::CSecureLink> ConnectLink(const std::string& address, uint16_t port,
                                                 const kxwire::LinkKeyConfig& keys, Clock::time_point deadline)
{
    std::vector<std::string> addresses;
    // inet_pton needs room for the parsed address, 16 bytes for IPv6; only its verdict is used. A
    // literal address skips the resolver.
    unsigned char probe[16];
    if (inet_pton(AF_INET, address.c_str(), probe) == 1 || inet_pton(AF_INET6, address.c_str(), probe) == 1)
    {
        addresses.push_back(address);
    }
    else
    {
        // A host name: every address the resolver gives, in its order ("localhost" comes from the hosts
        // file).
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // Without a socket type the resolver would list each address once per type.
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* list = nullptr;
        // If the name cannot be resolved, the list of addresses stays empty, the loop below does
        // nothing and the result is NET_KX_NETWORK_FAIL_CONNECT.
        if (getaddrinfo(address.c_str(), nullptr, &hints, &list) == 0)
        {
            for (addrinfo* a = list; a; a = a->ai_next)
            {
                char text[INET6_ADDRSTRLEN] = {};
                const void* raw =
                    a->ai_family == AF_INET
                        ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(a->ai_addr)->sin_addr)
                        : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(a->ai_addr)->sin6_addr);
                if ((a->ai_family == AF_INET || a->ai_family == AF_INET6) &&
                    inet_ntop(a->ai_family, raw, text, sizeof(text)) &&
                    std::find(addresses.begin(), addresses.end(), text) == addresses.end())
                {
                    addresses.push_back(text);
                }
            }
            freeaddrinfo(list);
        }
    }
    for (const std::string& candidate : addresses)
    {
        bool timedOut = false;
        int fd = kxwire::ConnectTcp(candidate, port, deadline, &timedOut);
        if (fd < 0)
        {
            // A time-out means the shared deadline is used up, so the remaining addresses are not
            // tried; after any other failure the next one gets its turn.
            if (timedOut)
            {
                break;
            }
            continue;
        }
        auto link = std::make_shared<kxwire::CSecureLink>(fd);
        kxwire::ReadResult result;
        // The first address that accepts a TCP connection decides: a failed handshake ends the
        // attempt instead of moving on to the next address.
        if (!link->ClientHandshake(keys, deadline, &result))
        {
            SetLastError(result == kxwire::ReadResult::Timeout ? NET_KX_NETWORK_RECV_TIMEOUT
                                                               : NET_KX_NETWORK_FAIL_CONNECT);
            return nullptr;
        }
        return link;
    }
    SetLastError(NET_KX_NETWORK_FAIL_CONNECT);
    return nullptr;
}

// ---- Login -------------------------------------------------------------------------------------
CLogin::CLogin(CSdk* sdk, int32_t id, std::shared_ptr<kxwire::CSecureLink> link, const kxwire::LoginRsp& reply,
               const std::string& address, uint16_t port, const Timing& timing)
    : m_sdk(sdk),
      m_id(id),
      m_link(std::move(link)),
      m_info(reply.deviceInfo),
      m_address(address),
      m_port(port),
      m_sessionId(reply.sessionId),
      m_timing(timing)
{
    memcpy(m_ticket, reply.ticket, sizeof(m_ticket));
    // The gate starts closed, as a new login is not armed; SetArmed opens it.
    m_alarmGate.Set(&NoAlarmGate, nullptr);
    m_alarmGate.Close();
}

// Detaches instead of joining, because both threads hold a reference to the login and the last one
// may be released on either of them. A std::thread destroyed while joinable would end the process.
CLogin::~CLogin()
{
    kxwire::Cleanse(m_ticket, sizeof(m_ticket));
    m_link->Shutdown();
    if (m_reader.joinable())
    {
        m_reader.detach();
    }
    if (m_dispatcher.joinable())
    {
        m_dispatcher.detach();
    }
}

// Needs a login already owned by a shared_ptr, so it cannot be called from the constructor. Each
// thread's reference keeps the login alive while its loop runs; the dispatcher leaves its loop
// only when Close tells it to, so a started login has to be closed.
void CLogin::Start()
{
    auto self = shared_from_this();
    m_reader = std::thread([self] { self->ReaderLoop(); });
    m_dispatcher = std::thread([self] { self->DispatchLoop(); });
}

// Works at two places: the reader tests the flag before it queues an alarm, and the dispatcher
// passes the gate before it calls the application, which covers alarms queued before a disarm.
void CLogin::SetArmed(bool armed)
{
    m_armed.store(armed);
    if (armed)
    {
        m_alarmGate.Open();
    }
    else
    {
        m_alarmGate.Close();
    }
}

// Sends one request and blocks until the reader thread delivers its answer, the connection is lost
// or the time is up. Several threads may call at once. It must not run on the reader thread, which
// would then wait for itself. On failure reply is untouched.
bool CLogin::Call(const std::vector<uint8_t>& request, std::vector<uint8_t>* reply, uint32_t timeoutMs)
{
    if (m_lost.load() || m_closing.load())
    {
        SetLastError(NET_KX_NETWORK_RECV_ERROR);
        return false;
    }
    // Lives on this stack while the map holds its address, so each path below erases the entry
    // under m_pendingLock before returning; the reader writes to it under the same lock.
    Pending pending;
    uint32_t id;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        id = m_nextRequest++;
        // After 4294967295 the counter wraps to 0, which is skipped: 0 is the id of frames that
        // belong to no call, such as pings.
        if (m_nextRequest == 0)
        {
            m_nextRequest = 1;
        }
        // Entered before sending, since the answer may reach the reader before Send returns.
        m_pending[id] = &pending;
    }
    // A timeoutMs of 0 means the login's own requestMs. Sending and waiting share this deadline.
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs ? timeoutMs : m_timing.requestMs);
    if (!m_link->Send(kxwire::MSG_REQUEST, id, request.data(), request.size(), deadline))
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        m_pending.erase(id);
        SetLastError(NET_KX_NETWORK_SEND_ERROR);
        return false;
    }
    std::unique_lock<std::mutex> lock(m_pendingLock);
    // Every answer wakes all waiting callers, so each checks whether its own is done.
    bool answered = m_pendingDone.wait_until(lock, deadline, [&] { return pending.done || m_lost.load(); });
    m_pending.erase(id);
    // No wake-up condition by the deadline is a time-out; a wake-up without an answer means the
    // login was lost. An answer that arrived just before the loss still counts.
    if (!answered || !pending.done)
    {
        SetLastError(answered ? NET_KX_NETWORK_RECV_ERROR : NET_KX_NETWORK_RECV_TIMEOUT);
        return false;
    }
    if (pending.status != 0)
    {
        SetLastError(DeviceStatus(pending.status));
        return false;
    }
    *reply = std::move(pending.data);
    return true;
}

size_t CLogin::PendingCalls()
{
    std::lock_guard<std::mutex> lock(m_pendingLock);
    return m_pending.size();
}

// With 4096 events queued a further alarm is dropped and the older ones stay. The exception event
// passes the limit, which is harmless as Lost posts it at most once per login.
void CLogin::Post(Event&& event)
{
    {
        std::lock_guard<std::mutex> lock(m_eventLock);
        if (m_events.size() >= kMaxQueuedEvents && !event.exception)
        {
            ++m_droppedEvents;  // a caller that never returns from its callback must not eat the memory
            return;
        }
        m_events.push_back(std::move(event));
    }
    m_eventReady.notify_one();
}

void CLogin::Lost()
{
    // The exchange lets only the first call through, so the waiting callers are released and the
    // exception is posted once.
    if (m_lost.exchange(true))
    {
        return;
    }
    {
        // The empty locked block is needed. A caller in Call may have tested m_lost just before it
        // was set and not be waiting yet; it holds this lock until it waits, so the notify after
        // the block cannot slip in between. Without it that caller would sleep until its deadline.
        std::lock_guard<std::mutex> lock(m_pendingLock);
    }
    m_pendingDone.notify_all();
    // An end that this side asked for, by logging out or closing, is not reported to the
    // application.
    if (!m_closing.load() && !m_loggingOut.load())
    {
        SdkLog(1, "Login %d: the exchange with %s:%u was lost", m_id, m_address.c_str(), m_port);
        Event event;
        event.exception = true;
        Post(std::move(event));
    }
}

// The only reader of the login's link. It sends a ping every keepAliveMs and gives up when nothing
// at all was heard for deadAfterMs: with 10 s and 30 s, for example, a silent device is dropped
// after about three unanswered pings.
void CLogin::ReaderLoop()
{
    auto lastHeard = Clock::now();
    auto nextPing = lastHeard + std::chrono::milliseconds(m_timing.keepAliveMs);
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    while (!m_closing.load())
    {
        auto now = Clock::now();
        if (now - lastHeard > std::chrono::milliseconds(m_timing.deadAfterMs))
        {
            SdkLog(1, "Login %d: no answer for %u ms", m_id, m_timing.deadAfterMs);
            break;
        }
        if (now >= nextPing)
        {
            if (!m_link->Send(kxwire::MSG_PING, 0, nullptr, 0, now + std::chrono::milliseconds(m_timing.deadAfterMs)))
            {
                break;
            }
            nextPing = now + std::chrono::milliseconds(m_timing.keepAliveMs);
        }
        // Waits 200 ms at most, so that m_closing and the silence limit are looked at several
        // times a second. A time-out here is therefore normal and just starts the next round.
        kxwire::ReadResult result =
            m_link->Read(&header, &payload, std::min(nextPing, now + std::chrono::milliseconds(200)));
        if (result == kxwire::ReadResult::Timeout)
        {
            continue;
        }
        if (result != kxwire::ReadResult::Ok)
        {
            if (!m_closing.load())
            {
                SdkLog(1, "Login %d: connection ended (%s)", m_id, kxwire::ReadResultText(result));
            }
            break;
        }
        // Any complete frame shows that the device is alive, not only the answer to a ping.
        lastHeard = Clock::now();
        if (header.type == kxwire::MSG_PONG && payload.empty())
        {
            continue;
        }
        if (header.type == kxwire::MSG_RESPONSE && payload.size() >= sizeof(kxwire::ResponseHead))
        {
            // The lock is held while writing because the entry points into the stack of the
            // caller, who may give up at any moment and erase it.
            std::lock_guard<std::mutex> lock(m_pendingLock);
            auto it = m_pending.find(header.requestId);
            if (it != m_pending.end())
            {
                // The status is the first four bytes of the head; what follows the whole head is
                // the answer's data and may be empty.
                memcpy(&it->second->status, payload.data(), sizeof(uint32_t));
                it->second->data.assign(payload.begin() + sizeof(kxwire::ResponseHead), payload.end());
                it->second->done = true;
                m_pendingDone.notify_all();
            }
            continue;  // an answer that came too late is dropped
        }
        if (header.type == kxwire::MSG_ALARM && payload.size() >= sizeof(kxwire::AlarmHead))
        {
            kxwire::AlarmHead head;
            memcpy(&head, payload.data(), sizeof(head));
            // The stated length has to agree with what arrived: a payload of 100 bytes more than
            // the head must state exactly 100.
            if (head.length != payload.size() - sizeof(head))
            {
                SdkLog(1, "Login %d: alarm message of wrong length, connection closed", m_id);
                break;
            }
            // Alarms on a login that is not armed are read and dropped, and the connection goes
            // on.
            if (m_armed.load())
            {
                Event event;
                event.command = head.command;
                event.body.assign(payload.begin() + sizeof(head), payload.end());
                Post(std::move(event));
            }
            continue;
        }
        // Also reached by a known type in the wrong shape, such as a response shorter than its
        // head or a pong with content.
        SdkLog(1, "Login %d: unexpected frame %u of %zu bytes, connection closed", m_id, header.type, payload.size());
        break;
    }
    // Each way out of the loop comes through here; Lost then releases the callers still waiting in
    // Call.
    m_link->Shutdown();
    Lost();
}

// Runs the application's callbacks apart from the reader, so that a callback may make a request on
// the same login: its answer can still be read while the callback waits for it.
void CLogin::DispatchLoop()
{
    NET_KX_ALARMER sender{};
    sender.byUserIDValid = 1;
    sender.lUserID = m_id;
    sender.bySerialValid = 1;
    memcpy(sender.sSerialNumber, m_info.sSerialNumber, sizeof(sender.sSerialNumber));
    sender.byLinkPortValid = 1;
    sender.wLinkPort = m_port;
    sender.byDeviceIPValid = 1;
    sender.bySocketIPValid = 1;
    snprintf(sender.sDeviceIP, sizeof(sender.sDeviceIP), "%s", m_address.c_str());
    snprintf(sender.sSocketIP, sizeof(sender.sSocketIP), "%s", m_address.c_str());
    // Only the text of an IPv6 address contains a colon; IPv4 addresses and host names give 0.
    sender.byIpProtocol = m_address.find(':') != std::string::npos ? 1 : 0;
    while (true)
    {
        Event event;
        {
            std::unique_lock<std::mutex> lock(m_eventLock);
            m_eventReady.wait(lock, [this] { return m_stopDispatch || !m_events.empty(); });
            // Tested before the queue, so events still waiting when the login closes are
            // discarded.
            if (m_stopDispatch)
            {
                return;
            }
            event = std::move(m_events.front());
            m_events.pop_front();
        }
        if (event.exception)
        {
            if (!m_closing.load())
            {
                const int32_t id = m_id;
                m_sdk->Exceptions().Invoke(
                    [id](EXCEPTIONCALLBACK fn, void* user) { fn(EXCEPTION_EXCHANGE, id, -1, user); });
            }
            continue;
        }
        NET_KX_ALARMER copy = sender;  // the callee may scribble on it
        // The message callback belongs to the whole library, the gate to this login. Nesting them
        // lets one login be shut off without touching the callback that the others use.
        m_alarmGate.Invoke([&](void (*)(), void*) {
            m_sdk->Messages().Invoke([&](MSGCallBack fn, void* user) {
                // The body belongs to the event and is gone after this round, so a callee that
                // needs it later has to copy it.
                fn(static_cast<int32_t>(event.command), &copy, reinterpret_cast<char*>(event.body.data()),
                   static_cast<uint32_t>(event.body.size()), user);
            });
        });
    }
}

// Logs out, shuts the link and ends both threads; a call after m_closing is set returns at once.
// It may come from one of the login's own callbacks, in which case JoinOrDetach lets that thread
// run out by itself.
void CLogin::Close()
{
    if (m_closing.load())
    {
        return;
    }
    if (!m_lost.load())
    {
        // Tell the device, briefly; the connection goes either way. The device closes it after its
        // answer, which may reach the reader before the answer reaches us: that is no lost exchange.
        m_loggingOut.store(true);
        uint32_t op = kxwire::OP_LOGOUT;
        kxwire::ConfigRequest request{op, 0, 0, 0};
        std::vector<uint8_t> bytes(sizeof(request));
        memcpy(bytes.data(), &request, sizeof(request));
        std::vector<uint8_t> reply;
        // Call sets the last error when the logout fails; the caller's earlier error is kept and
        // put back, as a failed logout is of no interest to it.
        uint32_t saved = NET_KX_GetLastError();
        // Waits one second at most: a requestMs of 5000 becomes 1000, while 300 stays 300.
        Call(bytes, &reply, std::min<uint32_t>(m_timing.requestMs, 1000));
        SetLastError(saved);
    }
    m_closing.store(true);
    m_alarmGate.Close();
    // Wakes a reader blocked on the link, so that the join after it is short.
    m_link->Shutdown();
    JoinOrDetach(m_reader);
    {
        std::lock_guard<std::mutex> lock(m_eventLock);
        // Set under the lock, so that the dispatcher cannot miss it between testing its condition
        // and going to sleep.
        m_stopDispatch = true;
    }
    m_eventReady.notify_all();
    JoinOrDetach(m_dispatcher);
}

// ---- Stream ------------------------------------------------------------------------------------
CStream::CStream(int32_t handle, int32_t userId, int32_t channel, bool sub, bool zero)
    : m_handle(handle), m_userId(userId), m_channel(channel), m_sub(sub), m_zero(zero)
{
}

// May run on the stream's own thread when that holds the last reference, hence detach and no join.
CStream::~CStream()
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

// Connects and attaches the stream but reads nothing; StartReading or StartPreview goes on from
// there. It also returns true when a stop came in between, and ReadLoop then ends at its first
// test.
bool CStream::Open(const std::shared_ptr<CLogin>& login, const kxwire::LinkKeyConfig& keys, uint32_t connectMs)
{
    kxwire::AttachReq request{};
    request.channel = m_channel;
    request.streamType = m_sub ? 1 : 0;
    request.zeroChannel = m_zero ? 1 : 0;
    kxwire::StatusRsp reply{};
    auto link =
        OpenAttachedLink(*login, keys, connectMs, request, kxwire::MSG_ATTACH_REQ, kxwire::MSG_ATTACH_RSP, reply);
    if (!link)
    {
        return false;
    }
    // Stop sets m_stopping before it takes this lock. So either Stop finds the link and shuts it,
    // or the flag is already visible here; a link opened during a stop never stays open.
    std::lock_guard<std::mutex> lock(m_linkLock);
    m_link = link;
    if (m_stopping.load())
    {
        link->Shutdown();  // stopped while connecting
    }
    return true;
}

// A new value wakes a running Await, so that a shorter period takes effect at once. The same value
// again wakes nobody.
void CBatchWait::Set(uint32_t milliseconds)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_ms == milliseconds)
        {
            return;
        }
        m_ms = milliseconds;
    }
    m_changed.notify_all();
}

// Final: once closed, no later Await sleeps.
void CBatchWait::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_closed = true;
    }
    m_changed.notify_all();
}

// Sleeps one batch period so that several frames gather and are read in one go: with 200 ms and 25
// frames a second, about five. A period of 0 turns this off.
void CBatchWait::Await()
{
    std::unique_lock<std::mutex> lock(m_lock);
    const uint32_t ms = m_ms;
    if (ms == 0 || m_closed)
    {
        return;
    }
    // The condition tells a changed period or a close from a spurious wake-up, which goes back to
    // sleep.
    m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_ms != ms || m_closed; });
}

// Requires a successful Open, as ReadLoop uses the link without testing it. The thread's reference
// keeps the stream alive until the loop ends.
void CStream::StartReading()
{
    auto self = shared_from_this();
    std::lock_guard<std::mutex> lock(m_threadLock);
    m_thread = std::thread([self] { self->ReadLoop(); });
}

// Returns at once and connects on the stream's thread, so the outcome reaches the application
// through the responses callback or the log. The thread keeps the login alive and has its own copy
// of the request, but responses is a bare pointer and must outlive it.
void CStream::StartPreview(const std::shared_ptr<CLogin>& login, const kxwire::LinkKeyConfig& keys, uint32_t connectMs,
                           const NET_KX_PREVIEW_REQUEST& request, CCallbackSlot<PREVIEWRESPONSECALLBACK>* responses)
{
    auto self = shared_from_this();
    std::lock_guard<std::mutex> lock(m_threadLock);
    m_thread = std::thread([self, login, keys, connectMs, request, responses] {
        if (!self->Open(login, keys, connectMs))
        {
            SdkLog(1, "Preview %d of login %d: the device refused (%u)", self->m_handle, self->m_userId,
                   NET_KX_GetLastError());
            // Takes the stream out of the table, so its handle is unknown from here on. The thread
            // ends by itself, with no Stop.
            CSdk::Instance().DropStream(self.get());
            return;
        }
        NET_KX_PREVIEW_REQUEST copy = request;
        // Only an answer of 0 starts the reading. The initial -1 stands when the stream was
        // stopped or no callback ran, and the stream is then dropped as if refused.
        int answer = -1;
        if (!self->m_stopping.load())
        {
            responses->Invoke([&](PREVIEWRESPONSECALLBACK fn, void* user) {
                answer = fn(self->m_userId, self->m_handle, &copy, user);
            });
        }
        if (answer != 0)
        {
            self->m_link->Shutdown();
            CSdk::Instance().DropStream(self.get());
            return;
        }
        self->ReadLoop();
    });
}

void CStream::ReadLoop()
{
    kxwire::FrameHeader header{};
    const uint8_t* payload = nullptr;
    bool haveHeader = false;
    // Each wait for the next frame ends when it comes or when a stop shuts the link down, with no
    // receive time-out armed and cancelled for every frame.
    m_link->WaitWithoutTimer();
    while (!m_stopping.load())
    {
        // The pause comes only when the next read would have to wait anyway, so frames already
        // received are delivered without delay.
        if (m_link->WouldWait())
        {
            m_batch.Await();
        }
        kxwire::ReadResult result = m_link->ReadInPlace(&header, &payload, Clock::time_point::max());
        if (result == kxwire::ReadResult::Timeout)
        {
            continue;
        }
        if (result != kxwire::ReadResult::Ok)
        {
            if (!m_stopping.load())
            {
                SdkLog(2, "Stream %d: connection ended (%s)", m_handle, kxwire::ReadResultText(result));
            }
            break;  // the owner notices the silence and reconnects; no exception
        }
        uint32_t type;
        const uint32_t size = header.length;
        // The 40-byte header has to come first and only once. Data before it, a second header or
        // an empty data frame falls through to the last branch and ends the stream.
        if (header.type == kxwire::MSG_STREAM_HEADER && size == 40 && !haveHeader)
        {
            type = NET_KX_SYSHEAD;
            haveHeader = true;
        }
        else if (header.type == kxwire::MSG_STREAM_DATA && haveHeader && size > 0)
        {
            type = NET_KX_STREAMDATA;
        }
        else
        {
            SdkLog(1, "Stream %d: unexpected frame %u, connection closed", m_handle, header.type);
            break;
        }
        const int32_t handle = m_handle;
        // The callback's data is the link's receive buffer itself, valid until the next read.
        uint8_t* data = const_cast<uint8_t*>(payload);
        m_data.Invoke([&](REALDATACALLBACK fn, void* user) { fn(handle, type, data, size, user); });
    }
    m_link->Shutdown();
}

void CStream::SetBatch(uint32_t milliseconds)
{
    m_batch.Set(milliseconds);
}

// The flag comes first, so that whatever wakes the thread finds it set. The thread may be sleeping
// in the batch wait or blocked in a read without a deadline; closing the batch ends the one and
// shutting the link the other, and only then can the join return.
void CStream::Stop()
{
    m_stopping.store(true);
    m_batch.Close();
    m_data.Close();
    {
        std::lock_guard<std::mutex> lock(m_linkLock);
        if (m_link)
        {
            m_link->Shutdown();
        }
    }
    std::lock_guard<std::mutex> lock(m_threadLock);
    JoinOrDetach(m_thread);
}

// ---- Library state -----------------------------------------------------------------------------
CSdk& CSdk::Instance()
{
    static CSdk* sdk = new CSdk();  // never destroyed: callbacks may still run at exit
    return *sdk;
}

bool CSdk::IsInit()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_init;
}

// May be called repeatedly; a further call changes nothing. After Cleanup it makes the library
// usable again, with handle counters running on.
bool CSdk::Init()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_init = true;
    return true;
}

// The tables are emptied under the lock but the objects stopped outside it: stopping joins threads
// whose callbacks may call functions here that take m_lock, and both would wait forever. Streams
// and playbacks stop before the logins they were opened with.
void CSdk::Cleanup()
{
    std::map<int32_t, std::shared_ptr<CLogin>> logins;
    std::map<int32_t, std::shared_ptr<CStream>> streams;
    std::map<int32_t, std::shared_ptr<CFind>> finds;
    std::map<int32_t, std::shared_ptr<CPlayback>> playbacks;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_init = false;
        logins.swap(m_logins);
        streams.swap(m_streams);
        finds.swap(m_finds);
        playbacks.swap(m_playbacks);
        m_alarmChannels.clear();
    }
    for (auto& s : streams)
    {
        s.second->Stop();
    }
    for (auto& p : playbacks)
    {
        p.second->Stop();
    }
    finds.clear();  // the device forgets them with the login
    for (auto& l : logins)
    {
        l.second->Close();
    }
}

Timing CSdk::GetTiming()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_timing;
}

void CSdk::SetTiming(const Timing& timing)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_timing = timing;
}

// Gives a snapshot, so a later SetLocalConfig affects only links opened afterwards. The key is
// copied only when encryption is on, and only the value 1 turns it on.
kxwire::LinkKeyConfig CSdk::Keys()
{
    std::lock_guard<std::mutex> lock(m_lock);
    kxwire::LinkKeyConfig keys;
    keys.enabled = m_localConfig.byEnableEncrypt == 1;
    keys.number = m_localConfig.byKeyConfigNo;
    if (keys.enabled)
    {
        memcpy(keys.keyRecord, m_localConfig.byProtectKey, sizeof(keys.keyRecord));
    }
    return keys;
}

void CSdk::GetLocalConfig(NET_KX_SDKLOCAL_CFG* config)
{
    std::lock_guard<std::mutex> lock(m_lock);
    *config = m_localConfig;
}

void CSdk::SetLocalConfig(const NET_KX_SDKLOCAL_CFG& config)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_localConfig = config;
}

// The returned reference keeps the login valid even if another thread logs it out meanwhile; its
// calls then fail with an error.
std::shared_ptr<CLogin> CSdk::FindLogin(int32_t id)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_init)
    {
        SetLastError(NET_KX_NOINIT);
        return nullptr;
    }
    auto it = m_logins.find(id);
    if (it == m_logins.end())
    {
        SetLastError(NET_KX_USERNOTEXIST);
        return nullptr;
    }
    return it->second;
}

// Numbers are given out apart from AddLogin because a CLogin needs its id when constructed. An
// attempt that fails later just leaves a gap.
int32_t CSdk::NextLoginId()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nextLogin++;
}

int32_t CSdk::AddLogin(std::shared_ptr<CLogin> login)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_logins[login->Id()] = login;
    return login->Id();
}

// Removes the login so that one caller alone closes it: of two logouts at once, the second gets
// NET_KX_USERNOTEXIST. The caller still has to call Close.
std::shared_ptr<CLogin> CSdk::TakeLogin(int32_t id)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_init)
    {
        SetLastError(NET_KX_NOINIT);
        return nullptr;
    }
    auto it = m_logins.find(id);
    if (it == m_logins.end())
    {
        SetLastError(NET_KX_USERNOTEXIST);
        return nullptr;
    }
    auto login = it->second;
    m_logins.erase(it);
    // Alarm handles of this login go with it, so that none refers to a login that is gone.
    for (auto a = m_alarmChannels.begin(); a != m_alarmChannels.end();)
    {
        a = a->second == id ? m_alarmChannels.erase(a) : std::next(a);
    }
    return login;
}

// An unknown handle is reported as NET_KX_NOINIT when the library is not initialized, otherwise as
// NET_KX_ORDER_ERROR.
std::shared_ptr<CStream> CSdk::FindStream(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_streams.find(handle);
    if (it == m_streams.end())
    {
        SetLastError(m_init ? NET_KX_ORDER_ERROR : NET_KX_NOINIT);
        return nullptr;
    }
    return it->second;
}

int32_t CSdk::NextStreamHandle()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nextStream++;
}

void CSdk::AddStream(const std::shared_ptr<CStream>& stream)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_streams[stream->Handle()] = stream;
}

// Hands the stream over to the caller, who has to stop it after this returns, outside m_lock.
std::shared_ptr<CStream> CSdk::TakeStream(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_streams.find(handle);
    if (it == m_streams.end())
    {
        SetLastError(m_init ? NET_KX_ORDER_ERROR : NET_KX_NOINIT);
        return nullptr;
    }
    auto stream = it->second;
    m_streams.erase(it);
    return stream;
}

// Called by a stream's own thread when its preview fails. If someone has already taken the stream,
// nothing happens and no error is set. The calling thread still holds a reference, so the stream
// is not destroyed under the lock.
void CSdk::DropStream(const CStream* stream)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_streams.find(stream->Handle());
    if (it != m_streams.end() && it->second.get() == stream)
    {
        m_streams.erase(it);
    }
}

size_t CSdk::StreamsOf(int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<size_t>(std::count_if(m_streams.begin(), m_streams.end(),
                                             [&](const auto& entry) { return entry.second->UserId() == userId; }));
}

// Collects the streams under the lock and leaves stopping them to the caller, since a stop may
// wait for a callback.
std::vector<std::shared_ptr<CStream>> CSdk::TakeStreamsOf(int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::vector<std::shared_ptr<CStream>> out;
    for (auto it = m_streams.begin(); it != m_streams.end();)
    {
        if (it->second->UserId() == userId)
        {
            out.push_back(it->second);
            it = m_streams.erase(it);
        }
        else
        {
            ++it;
        }
    }
    return out;
}

// An alarm channel is no object, just a handle that leads to its login's number.
int32_t CSdk::AddAlarmChannel(int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    int32_t handle = m_nextAlarm++;
    m_alarmChannels[handle] = userId;
    return handle;
}

// Returns -1 for an unknown handle without setting the last error, unlike the other Take
// functions; the caller chooses the code.
int32_t CSdk::TakeAlarmChannel(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_alarmChannels.find(handle);
    if (it == m_alarmChannels.end())
    {
        return -1;
    }
    int32_t user = it->second;
    m_alarmChannels.erase(it);
    return user;
}
namespace {
// The same walk as TakeStreamsOf, for searches and playbacks. The caller holds m_lock; erase gives
// the next position, so the loop advances only past entries it keeps.
template <typename T>
std::vector<std::shared_ptr<T>> TakeOf(std::map<int32_t, std::shared_ptr<T>>& map, int32_t userId)
{
    std::vector<std::shared_ptr<T>> out;
    for (auto it = map.begin(); it != map.end();)
    {
        if (it->second->UserId() == userId)
        {
            out.push_back(it->second);
            it = map.erase(it);
        }
        else
        {
            ++it;
        }
    }
    return out;
}

// Finds or, with take, also removes an entry. The caller holds m_lock and passes m_init, which
// decides the error for an unknown handle as in FindStream.
template <typename T>
std::shared_ptr<T> Lookup(std::map<int32_t, std::shared_ptr<T>>& map, int32_t handle, bool init, bool take)
{
    auto it = map.find(handle);
    if (it == map.end())
    {
        SetLastError(init ? NET_KX_ORDER_ERROR : NET_KX_NOINIT);
        return nullptr;
    }
    auto found = it->second;
    if (take)
    {
        map.erase(it);
    }
    return found;
}
}  // namespace

int32_t CSdk::NextFindHandle()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nextFind++;
}

void CSdk::AddFind(const std::shared_ptr<CFind>& find)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_finds[find->Handle()] = find;
}

// Leaves the search in its table, for repeated queries on one handle; TakeFind removes it and ends
// the handle.
std::shared_ptr<CFind> CSdk::FindSearch(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return Lookup(m_finds, handle, m_init, false);
}

std::shared_ptr<CFind> CSdk::TakeFind(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return Lookup(m_finds, handle, m_init, true);
}

// Dropping the returned references is all that Cleanup does for searches too; they need no stop.
std::vector<std::shared_ptr<CFind>> CSdk::TakeFindsOf(int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return TakeOf(m_finds, userId);
}

int32_t CSdk::NextPlaybackHandle()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_nextPlayback++;
}

void CSdk::AddPlayback(const std::shared_ptr<CPlayback>& playback)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_playbacks[playback->Handle()] = playback;
}

// The reference stays valid if another thread takes the playback meanwhile, so a caller may find
// it already stopped.
std::shared_ptr<CPlayback> CSdk::FindPlayback(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return Lookup(m_playbacks, handle, m_init, false);
}

std::shared_ptr<CPlayback> CSdk::TakePlayback(int32_t handle)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return Lookup(m_playbacks, handle, m_init, true);
}

// As with streams, the caller stops what it gets, after m_lock is released.
std::vector<std::shared_ptr<CPlayback>> CSdk::TakePlaybacksOf(int32_t userId)
{
    std::lock_guard<std::mutex> lock(m_lock);
    return TakeOf(m_playbacks, userId);
}
}  // namespace kxsdk
