#pragma once
// Inside of the device SDK: the library state, logins and streams.
//
// Threads: API calls come from any thread. Each login has a reader thread (frames, keep-alive; never runs
// user code) and a dispatcher thread (alarm messages and the exchange exception, in arrival order), so a
// callback may call the SDK about the same login. Each stream has one thread that reads its connection
// and runs its data callback. CSdk::m_lock guards the maps and settings and is never held while a
// callback runs or the network is waited for.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KXLogin.h"
#include "KXNetSDK.h"
#include "KXSecureLink.h"

namespace kxsdk {
using kxwire::Clock;

void SetLastError(uint32_t error);

// A registered callback and its user value. Invoke runs it outside the lock; Set with a null function and
// Close wait until no other thread runs it (a call from inside the callback does not wait for itself).
template <typename Fn>
class CCallbackSlot
{
public:
    void Set(Fn fn, void* user)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_fn = fn;
        m_user = user;
        if (!fn)
        {
            WaitIdle(lock);
        }
    }
    void Close()
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_open = false;
        WaitIdle(lock);
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_open = true;
    }
    // Calls call(fn, user) when open and set; false when nothing was called.
    template <typename Call>
    bool Invoke(Call&& call)
    {
        Fn fn;
        void* user;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            if (!m_open || !m_fn)
            {
                return false;
            }
            fn = m_fn;
            user = m_user;
            m_active.push_back(std::this_thread::get_id());
        }
        call(fn, user);
        std::lock_guard<std::mutex> lock(m_lock);
        for (auto it = m_active.begin(); it != m_active.end(); ++it)
        {
            if (*it == std::this_thread::get_id())
            {
                m_active.erase(it);
                break;
            }
        }
        m_idle.notify_all();
        return true;
    }

private:
    void WaitIdle(std::unique_lock<std::mutex>& lock)
    {
        const auto self = std::this_thread::get_id();
        m_idle.wait(lock, [&] {
            for (auto id : m_active)
            {
                if (id != self)
                {
                    return false;
                }
            }
            return true;
        });
    }

    std::mutex m_lock;
    std::condition_variable m_idle;
    Fn m_fn = nullptr;                      // guarded by m_lock
    void* m_user = nullptr;                 // guarded by m_lock
    bool m_open = true;                     // guarded by m_lock
    std::vector<std::thread::id> m_active;  // threads inside the callback; guarded by m_lock
};

// Joins a thread, or lets it end on its own when it is the calling thread.
void JoinOrDetach(std::thread& thread);

struct Timing
{
    uint32_t connectMs = 5000;
    uint32_t requestMs = 5000;
    uint32_t keepAliveMs = 5000;   // ping interval on a login connection
    uint32_t deadAfterMs = 20000;  // no frame for this long: the exchange is lost
};

class CSdk;
class CFind;
class CPlayback;

class CLogin : public std::enable_shared_from_this<CLogin>
{
public:
    CLogin(CSdk* sdk, int32_t id, std::shared_ptr<kxwire::CSecureLink> link, const kxwire::LoginRsp& reply,
           const std::string& address, uint16_t port, const Timing& timing);
    ~CLogin();

    void Start();
    // Sends a request and waits for its answer; false with the last error set.
    bool Call(const std::vector<uint8_t>& request, std::vector<uint8_t>* reply, uint32_t timeoutMs = 0);
    // Logs out: no callback of this login runs after it returns.
    void Close();
    // Requests sent and not answered yet.
    size_t PendingCalls();

    int32_t Id() const { return m_id; }
    const NET_KX_DEVICEINFO_V30& Info() const { return m_info; }
    const std::string& Address() const { return m_address; }
    uint16_t Port() const { return m_port; }
    uint32_t SessionId() const { return m_sessionId; }
    const uint8_t* Ticket() const { return m_ticket; }

    // Alarm delivery of this login (armed or not).
    void SetArmed(bool armed);
    int32_t AlarmHandle() const { return m_alarmHandle.load(); }
    void SetAlarmHandle(int32_t handle) { m_alarmHandle.store(handle); }

private:
    struct Pending
    {
        bool done = false;
        uint32_t status = 0;
        std::vector<uint8_t> data;
    };
    struct Event
    {
        bool exception = false;
        uint32_t command = 0;
        std::vector<uint8_t> body;
    };

    void ReaderLoop();
    void DispatchLoop();
    void Lost();
    void Post(Event&& event);

    CSdk* m_sdk;
    const int32_t m_id;
    std::shared_ptr<kxwire::CSecureLink> m_link;
    NET_KX_DEVICEINFO_V30 m_info;
    std::string m_address;
    uint16_t m_port;
    uint32_t m_sessionId;
    uint8_t m_ticket[32];
    Timing m_timing;

    std::atomic<bool> m_closing{false};
    std::atomic<bool> m_lost{false};
    std::atomic<bool> m_loggingOut{false};  // Close has told the device; its hang-up is expected
    std::atomic<int32_t> m_alarmHandle{-1};
    std::atomic<bool> m_armed{false};
    CCallbackSlot<void (*)()> m_alarmGate;  // closed while not armed; only its gate is used

    std::mutex m_pendingLock;
    std::condition_variable m_pendingDone;
    std::map<uint32_t, Pending*> m_pending;  // guarded by m_pendingLock
    uint32_t m_nextRequest = 1;              // guarded by m_pendingLock

    std::mutex m_eventLock;
    std::condition_variable m_eventReady;
    std::deque<Event> m_events;    // guarded by m_eventLock
    bool m_stopDispatch = false;   // guarded by m_eventLock
    uint64_t m_droppedEvents = 0;  // guarded by m_eventLock

    std::thread m_reader;
    std::thread m_dispatcher;
};

// A reader's pause while a batch of frames gathers in its connection: Await waits the batch's length
// and returns early when the length changes or the wait is closed. Threads: Await on the reader, the
// rest on any thread.
class CBatchWait
{
public:
    void Set(uint32_t milliseconds);
    // Ends every wait, now and later.
    void Close();
    // Waits while a batch is asked for (not at all with none or after Close).
    void Await();

private:
    std::mutex m_lock;  // guards m_ms and m_closed; m_changed's mutex
    std::condition_variable m_changed;
    uint32_t m_ms = 0;
    bool m_closed = false;
};

class CStream : public std::enable_shared_from_this<CStream>
{
public:
    CStream(int32_t handle, int32_t userId, int32_t channel, bool sub, bool zero);
    ~CStream();

    // Connects and asks for the stream; false with the last error set.
    bool Open(const std::shared_ptr<CLogin>& login, const kxwire::LinkKeyConfig& keys, uint32_t connectMs);
    void StartReading();
    // Asynchronous start: connects on the stream's thread, then asks the preview response callback.
    void StartPreview(const std::shared_ptr<CLogin>& login, const kxwire::LinkKeyConfig& keys, uint32_t connectMs,
                      const NET_KX_PREVIEW_REQUEST& request, CCallbackSlot<PREVIEWRESPONSECALLBACK>* responses);
    void Stop();
    // How long frames may gather in the connection before the reader takes them together (0: each
    // as it comes). A change wakes a reader that waits for a batch. Any thread.
    void SetBatch(uint32_t milliseconds);

    int32_t Handle() const { return m_handle; }
    int32_t UserId() const { return m_userId; }
    int32_t Channel() const { return m_channel; }
    bool IsZero() const { return m_zero; }
    CCallbackSlot<REALDATACALLBACK>& Data() { return m_data; }

private:
    void ReadLoop();

    const int32_t m_handle;
    const int32_t m_userId;
    const int32_t m_channel;
    const bool m_sub;
    const bool m_zero;
    std::mutex m_linkLock;
    std::shared_ptr<kxwire::CSecureLink> m_link;  // set once by Open; Stop reads it under m_linkLock
    CCallbackSlot<REALDATACALLBACK> m_data;
    std::atomic<bool> m_stopping{false};
    std::mutex m_threadLock;
    std::thread m_thread;  // guarded by m_threadLock
    CBatchWait m_batch;
};

class CSdk
{
public:
    static CSdk& Instance();

    bool IsInit();
    bool Init();
    void Cleanup();

    Timing GetTiming();
    void SetTiming(const Timing& timing);
    kxwire::LinkKeyConfig Keys();
    void GetLocalConfig(NET_KX_SDKLOCAL_CFG* config);
    void SetLocalConfig(const NET_KX_SDKLOCAL_CFG& config);

    // Looks a login up; null with error 47 (or 3 before Init).
    std::shared_ptr<CLogin> FindLogin(int32_t id);
    int32_t AddLogin(std::shared_ptr<CLogin> login);
    std::shared_ptr<CLogin> TakeLogin(int32_t id);
    int32_t NextLoginId();

    std::shared_ptr<CStream> FindStream(int32_t handle);
    int32_t NextStreamHandle();
    void AddStream(const std::shared_ptr<CStream>& stream);
    std::shared_ptr<CStream> TakeStream(int32_t handle);
    std::vector<std::shared_ptr<CStream>> TakeStreamsOf(int32_t userId);
    // Removes the stream from the table when it is still there (a request that never got going and
    // whose handle nobody was told); no error is set.
    void DropStream(const CStream* stream);
    size_t StreamsOf(int32_t userId);

    // Searches and playbacks: handles of each are never reused within a run.
    int32_t NextFindHandle();
    void AddFind(const std::shared_ptr<CFind>& find);
    std::shared_ptr<CFind> FindSearch(int32_t handle);  // null with error 12 (3 before Init)
    std::shared_ptr<CFind> TakeFind(int32_t handle);
    std::vector<std::shared_ptr<CFind>> TakeFindsOf(int32_t userId);
    int32_t NextPlaybackHandle();
    void AddPlayback(const std::shared_ptr<CPlayback>& playback);
    std::shared_ptr<CPlayback> FindPlayback(int32_t handle);  // null with error 12 (3 before Init)
    std::shared_ptr<CPlayback> TakePlayback(int32_t handle);
    std::vector<std::shared_ptr<CPlayback>> TakePlaybacksOf(int32_t userId);

    int32_t AddAlarmChannel(int32_t userId);
    int32_t TakeAlarmChannel(int32_t handle);  // the login id, -1 when unknown

    CCallbackSlot<MSGCallBack>& Messages() { return m_messages; }
    CCallbackSlot<EXCEPTIONCALLBACK>& Exceptions() { return m_exceptions; }
    CCallbackSlot<PREVIEWRESPONSECALLBACK>& PreviewResponses() { return m_previewResponses; }

private:
    std::mutex m_lock;
    bool m_init = false;
    Timing m_timing;
    NET_KX_SDKLOCAL_CFG m_localConfig{};
    std::map<int32_t, std::shared_ptr<CLogin>> m_logins;
    std::map<int32_t, std::shared_ptr<CStream>> m_streams;
    std::map<int32_t, int32_t> m_alarmChannels;  // handle -> login id
    std::map<int32_t, std::shared_ptr<CFind>> m_finds;
    std::map<int32_t, std::shared_ptr<CPlayback>> m_playbacks;
    int32_t m_nextFind = 0;
    int32_t m_nextPlayback = 0;
    int32_t m_nextLogin = 0;
    int32_t m_nextStream = 0;
    int32_t m_nextAlarm = 0;
    CCallbackSlot<MSGCallBack> m_messages;
    CCallbackSlot<EXCEPTIONCALLBACK> m_exceptions;
    CCallbackSlot<PREVIEWRESPONSECALLBACK> m_previewResponses;
};

// Connects to a device (literal address or a host name) and completes the handshake within the
// deadline; null with the last error set (7 connect failure, 10 no answer).
std::shared_ptr<kxwire::CSecureLink> ConnectLink(const std::string& address, uint16_t port,
                                                 const kxwire::LinkKeyConfig& keys, Clock::time_point deadline);
// Maps a read failure during a connect or request to an SDK error number.
uint32_t ErrorOfRead(kxwire::ReadResult result);
// A status a device answered with, as the SDK's error: the error numbers that describe a device's
// refusal stay, any other value becomes NET_KX_OPERATION_FAILED.
uint32_t DeviceStatus(uint32_t status);
// Sends one request and reads its one answer, both within the deadline: a frame of replyType holding
// exactly replySize bytes, copied into reply. NET_KX_NOERROR, or the SDK error of the send, the read
// or a malformed answer.
uint32_t ExchangeOnLink(kxwire::CSecureLink& link, uint16_t requestType, const void* request, size_t requestSize,
                        uint16_t replyType, void* reply, size_t replySize, Clock::time_point deadline);
// The same for an answer record with a status word: a status other than 0 is the error.
template <typename Reply>
uint32_t RequestOnLink(kxwire::CSecureLink& link, uint16_t requestType, const void* request, size_t requestSize,
                       uint16_t replyType, Reply& reply, Clock::time_point deadline)
{
    const uint32_t error =
        ExchangeOnLink(link, requestType, request, requestSize, replyType, &reply, sizeof(reply), deadline);
    return error != NET_KX_NOERROR ? error : DeviceStatus(reply.status);
}
// The opening exchange of a further connection of the login: the answer record is followed by the
// device's proof for the login's session and this connection. A missing or wrong proof shuts the link
// down with NET_KX_NETWORK_FAIL_CONNECT (the connection did not reach the logged-in device); otherwise
// the record's status is the error.
uint32_t AttachExchange(kxwire::CSecureLink& link, const CLogin& login, uint16_t requestType, const void* request,
                        size_t requestSize, uint16_t replyType, void* reply, size_t replySize,
                        Clock::time_point deadline);
template <typename Reply>
uint32_t AttachOnLink(kxwire::CSecureLink& link, const CLogin& login, uint16_t requestType, const void* request,
                      size_t requestSize, uint16_t replyType, Reply& reply, Clock::time_point deadline)
{
    const uint32_t error =
        AttachExchange(link, login, requestType, request, requestSize, replyType, &reply, sizeof(reply), deadline);
    return error != NET_KX_NOERROR ? error : DeviceStatus(reply.status);
}
// A further connection of the login, attached with the request record (its session and proof,
// which is bound to this connection's handshake, filled in here), `extra` bytes following it; the
// link once the device accepted it, else null with the last error set (a refused link shut down).
template <typename Request, typename Reply>
std::shared_ptr<kxwire::CSecureLink> OpenAttachedLink(const CLogin& login, const kxwire::LinkKeyConfig& keys,
                                                      uint32_t connectMs, Request& request, uint16_t requestType,
                                                      uint16_t replyType, Reply& reply,
                                                      const std::vector<uint8_t>& extra = {})
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(connectMs);
    auto link = ConnectLink(login.Address(), login.Port(), keys, deadline);
    if (!link)
    {
        return nullptr;
    }
    request.sessionId = login.SessionId();
    kxwire::AttachProof(login.Ticket(), link->Transcript(), request.proof);
    std::vector<uint8_t> bytes(sizeof(request) + extra.size());
    std::memcpy(bytes.data(), &request, sizeof(request));
    if (!extra.empty())
    {
        std::memcpy(bytes.data() + sizeof(request), extra.data(), extra.size());
    }
    const uint32_t error =
        AttachOnLink(*link, login, requestType, bytes.data(), bytes.size(), replyType, reply, deadline);
    if (error != NET_KX_NOERROR)
    {
        link->Shutdown();
        SetLastError(error);
        return nullptr;
    }
    return link;
}
}  // namespace kxsdk
