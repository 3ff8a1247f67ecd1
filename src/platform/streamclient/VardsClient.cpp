#include "VardsClient.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "KXLogin.h"
#include "MFLink.h"
#include "MFWire.h"
#include "StreamUrl.h"

namespace {
using mflink::Clock;

// One player. Threads: the API calls (serialised by m_callLock) and the receiving thread, which runs
// the callbacks. m_lock guards the pending answer and the end of m_link (a stop shuts the link down
// under it without m_callLock); m_link and m_thread change only under m_callLock while no receiving
// thread runs; the flags are atomics.
class CPlayer : public std::enable_shared_from_this<CPlayer>
{
public:
    CPlayer(int id, VARDS_DataCallBack data, VARDS_MsgCallBack message, void* messageUser)
        : m_id(id), m_dataCallback(data), m_msgCallback(message), m_msgUser(messageUser)
    {
    }
    ~CPlayer()
    {
        // The last reference may be the receiving thread's own, after a destroy from a callback.
        if (m_thread.joinable())
        {
            if (m_thread.get_id() == std::this_thread::get_id())
            {
                m_thread.detach();
            }
            else
            {
                m_thread.join();
            }
        }
    }

    int Open(const char* url, void* user);
    int Play();
    int GetVideo(int* brightness, int* contrast, int* saturation, int* hue);
    int SetVideo(int brightness, int contrast, int saturation, int hue);
    // Ends the stream and closes the connection (from a callback: only ends the stream).
    void Stop();
    int LastError() const { return m_lastError.load(); }

private:
    int Fail(int error)
    {
        m_lastError.store(error);
        return -1;
    }
    bool OnOwnThread() const { return m_threadId.load() == std::this_thread::get_id(); }
    // Sends a request and waits for its answer of exactly replySize bytes; an MF_ error number.
    int Request(uint16_t type, const void* record, uint32_t size, uint16_t replyType, void* reply, uint32_t replySize);
    // The opening exchange on a new link: the URL without its password, the device's challenge and
    // the proof made here; an MF_ error number.
    int OpenExchange(kxwire::CSecureLink& link, const vards::StreamUrl& url);
    void Receive(const std::shared_ptr<kxwire::CSecureLink>& link);
    void CloseLocked();  // m_callLock held, not on the receiving thread

    const int m_id;
    const VARDS_DataCallBack m_dataCallback;
    const VARDS_MsgCallBack m_msgCallback;
    void* const m_msgUser;

    std::mutex m_callLock;
    std::shared_ptr<kxwire::CSecureLink> m_link;  // written under m_callLock and m_lock
    void* m_user = nullptr;
    std::thread m_thread;
    uint32_t m_nextRequest = 1;

    std::mutex m_lock;
    std::condition_variable m_answered;
    uint32_t m_waitingFor = 0;      // request id of the pending call, 0 none; m_lock
    uint16_t m_waitingType = 0;     // m_lock
    std::vector<uint8_t> m_answer;  // m_lock
    bool m_hasAnswer = false;       // m_lock
    bool m_connectionLost = false;  // m_lock

    std::atomic<bool> m_stopping{false};
    std::atomic<bool> m_delivering{false};
    std::atomic<int> m_lastError{MF_NOERROR};
    std::atomic<std::thread::id> m_threadId{};
};

struct Registry
{
    std::mutex lock;
    std::map<int, std::shared_ptr<CPlayer>> players;
    int next = 1;
};

Registry& Players()
{
    static Registry* registry = new Registry;  // never destroyed: players may outlive static teardown
    return *registry;
}

std::shared_ptr<CPlayer> Find(int player)
{
    Registry& r = Players();
    std::lock_guard<std::mutex> lock(r.lock);
    auto found = r.players.find(player);
    return found == r.players.end() ? nullptr : found->second;
}

int CPlayer::Open(const char* url, void* user)
{
    if (OnOwnThread())
    {
        return Fail(MF_ERR_STATE);
    }
    std::lock_guard<std::mutex> call(m_callLock);
    if (m_link && m_stopping.load())
    {
        CloseLocked();  // stopped from a callback: finish that now
    }
    if (m_link)
    {
        return Fail(MF_ERR_STATE);
    }
    vards::StreamUrl parsed;
    const std::string text = url != nullptr ? std::string(url, strnlen(url, mfwire::kMaxUrlBytes + 1)) : "";
    if (!vards::ParseStreamUrl(text, &parsed))
    {
        return Fail(MF_ERR_URL);
    }
    auto link = mflink::Connect(parsed.serverAddress, parsed.serverPort, mflink::After(kVardsConnectMs));
    if (!link)
    {
        return Fail(MF_ERR_CONNECT);
    }
    // The opening exchange runs here; the receiving thread starts once the server accepted.
    const int error = OpenExchange(*link, parsed);
    if (!parsed.password.empty())
    {
        std::fill(parsed.password.begin(), parsed.password.end(), '\0');
    }
    if (error != MF_NOERROR)
    {
        link->Shutdown();
        return Fail(error);
    }
    m_user = user;
    m_delivering.store(false);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_link = link;
        m_connectionLost = false;
    }
    m_stopping.store(false);
    auto self = shared_from_this();
    m_thread = std::thread([self, link] { self->Receive(link); });
    m_threadId.store(m_thread.get_id());
    return 0;
}

int CPlayer::OpenExchange(kxwire::CSecureLink& link, const vards::StreamUrl& url)
{
    const Clock::time_point deadline = mflink::After(kVardsAnswerMs);
    vards::StreamUrl named = url;
    named.password.clear();  // the password never leaves the client
    std::string text;
    if (!vards::BuildStreamUrl(named, &text))
    {
        return MF_ERR_URL;
    }
    const uint32_t id = m_nextRequest++;
    if (!link.Send(mfwire::MSG_OPEN_REQ, id, text.data(), text.size(), deadline))
    {
        return MF_ERR_SEND;
    }
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    int error = mflink::ErrorOfRead(link.Read(&header, &payload, deadline, deadline));
    if (error != MF_NOERROR)
    {
        return error;
    }
    mfwire::StatusRsp status{};
    if (header.type == mfwire::MSG_OPEN_RSP && header.requestId == id && payload.size() == sizeof(status))
    {
        memcpy(&status, payload.data(), sizeof(status));
        return status.status != MF_NOERROR ? status.status : MF_ERR_DATA;  // an open needs the proof
    }
    mfwire::OpenChallenge challenge{};
    if (header.type != mfwire::MSG_OPEN_CHALLENGE || header.requestId != id || payload.size() != sizeof(challenge))
    {
        return MF_ERR_DATA;
    }
    memcpy(&challenge, payload.data(), sizeof(challenge));
    if (challenge.challenge.status != 0)
    {
        return MF_ERR_DATA;
    }
    // The device proves the password key first; only then does the client's proof go to the server.
    kxwire::LoginProof proof{};
    switch (kxwire::ProveLogin(url.user, url.password, challenge.challenge, challenge.transcript, proof.proof))
    {
        case kxwire::ProveResult::Proven:
            break;
        case kxwire::ProveResult::WeakWorkFactor:
            return MF_ERR_DATA;
        case kxwire::ProveResult::DeviceUnproven:
            return MF_ERR_AUTH;
    }
    const bool sent = link.Send(mfwire::MSG_OPEN_PROOF, id, &proof, sizeof(proof), deadline);
    kxwire::Cleanse(&proof, sizeof(proof));
    if (!sent)
    {
        return MF_ERR_SEND;
    }
    error = mflink::ReadAnswer(link, mfwire::MSG_OPEN_RSP, id, &status, sizeof(status), deadline);
    return error != MF_NOERROR ? error : status.status;
}

int CPlayer::Request(uint16_t type, const void* record, uint32_t size, uint16_t replyType, void* reply,
                     uint32_t replySize)
{
    const Clock::time_point deadline = mflink::After(kVardsAnswerMs);
    const uint32_t id = m_nextRequest++;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_connectionLost)
        {
            return MF_ERR_CLOSED;
        }
        m_waitingFor = id;
        m_waitingType = replyType;
        m_hasAnswer = false;
    }
    int error = m_link->Send(type, id, record, size, deadline) ? MF_NOERROR : MF_ERR_SEND;
    std::unique_lock<std::mutex> lock(m_lock);
    if (error == MF_NOERROR &&
        !m_answered.wait_until(lock, deadline, [this] { return m_hasAnswer || m_connectionLost; }))
    {
        error = MF_ERR_TIMEOUT;
    }
    if (error == MF_NOERROR && !m_hasAnswer)
    {
        error = MF_ERR_CLOSED;
    }
    if (error == MF_NOERROR && m_answer.size() != replySize)
    {
        error = MF_ERR_DATA;
    }
    if (error == MF_NOERROR)
    {
        std::memcpy(reply, m_answer.data(), replySize);
    }
    m_waitingFor = 0;
    m_hasAnswer = false;
    return error;
}

int CPlayer::Play()
{
    std::lock_guard<std::mutex> call(m_callLock);
    if (!m_link || m_stopping.load())
    {
        return Fail(MF_ERR_STATE);
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_connectionLost)
        {
            return Fail(MF_ERR_CLOSED);
        }
    }
    if (m_delivering.load())
    {
        return 0;
    }
    // Data may arrive before the answer: deliver from now on.
    m_delivering.store(true);
    mfwire::StatusRsp status{};
    int error = Request(mfwire::MSG_PLAY_REQ, nullptr, 0, mfwire::MSG_PLAY_RSP, &status, sizeof(status));
    if (error == MF_NOERROR)
    {
        error = status.status;
    }
    if (error != MF_NOERROR)
    {
        m_delivering.store(false);
        return Fail(error);
    }
    return 0;
}

int CPlayer::GetVideo(int* brightness, int* contrast, int* saturation, int* hue)
{
    std::lock_guard<std::mutex> call(m_callLock);
    if (brightness == nullptr || contrast == nullptr || saturation == nullptr || hue == nullptr)
    {
        return Fail(MF_ERR_PARAMETER);
    }
    if (!m_link || m_stopping.load())
    {
        return Fail(MF_ERR_STATE);
    }
    mfwire::VideoParamsRsp answer{};
    int error = Request(mfwire::MSG_GET_VIDEO_REQ, nullptr, 0, mfwire::MSG_GET_VIDEO_RSP, &answer, sizeof(answer));
    if (error == MF_NOERROR)
    {
        error = answer.status;
    }
    if (error != MF_NOERROR)
    {
        return Fail(error);
    }
    *brightness = answer.params.brightness;
    *contrast = answer.params.contrast;
    *saturation = answer.params.saturation;
    *hue = answer.params.hue;
    return 0;
}

int CPlayer::SetVideo(int brightness, int contrast, int saturation, int hue)
{
    std::lock_guard<std::mutex> call(m_callLock);
    if (!m_link || m_stopping.load())
    {
        return Fail(MF_ERR_STATE);
    }
    mfwire::VideoParams params{brightness, contrast, saturation, hue};
    mfwire::StatusRsp status{};
    int error =
        Request(mfwire::MSG_SET_VIDEO_REQ, &params, sizeof(params), mfwire::MSG_SET_VIDEO_RSP, &status, sizeof(status));
    if (error == MF_NOERROR)
    {
        error = status.status;
    }
    return error == MF_NOERROR ? 0 : Fail(error);
}

void CPlayer::Receive(const std::shared_ptr<kxwire::CSecureLink>& link)
{
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    int error = MF_NOERROR;
    while (!m_stopping.load())
    {
        error = mflink::ErrorOfRead(link->Read(&header, &payload, mflink::After(200)));
        if (error == MF_ERR_TIMEOUT)
        {
            continue;
        }
        if (error != MF_NOERROR)
        {
            break;
        }
        uint8_t* record = payload.data();
        if (header.type == mfwire::MSG_STREAM_HEADER || header.type == mfwire::MSG_STREAM_DATA)
        {
            const bool isHeader = header.type == mfwire::MSG_STREAM_HEADER;
            if ((isHeader && header.length != mfwire::kStreamHeaderBytes) || (!isHeader && header.length == 0))
            {
                error = MF_ERR_DATA;
                break;
            }
            if (m_delivering.load() && !m_stopping.load())
            {
                try
                {
                    m_dataCallback(m_id, isHeader ? VARDS_DATA_HEADER : VARDS_DATA_STREAM, record, header.length,
                                   m_user);
                }
                catch (...)
                {
                    // the caller's exception stays on its side
                }
            }
            continue;
        }
        if (header.type != mfwire::MSG_PLAY_RSP && header.type != mfwire::MSG_GET_VIDEO_RSP &&
            header.type != mfwire::MSG_SET_VIDEO_RSP)
        {
            error = MF_ERR_DATA;
            break;
        }
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_waitingFor == 0 || header.requestId != m_waitingFor || header.type != m_waitingType)
        {
            continue;  // the late answer of a call that gave up
        }
        m_answer.assign(record, record + header.length);
        m_hasAnswer = true;
        m_answered.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_connectionLost = true;
        m_answered.notify_all();
    }
    if (!m_stopping.load())
    {
        m_lastError.store(error);
        if (m_msgCallback != nullptr)
        {
            try
            {
                m_msgCallback(m_id, VARDS_MSG_DISCONNECTED, m_msgUser);
            }
            catch (...)
            {
            }
        }
    }
}

void CPlayer::CloseLocked()
{
    if (m_thread.joinable())
    {
        m_thread.join();
    }
    m_threadId.store(std::thread::id());
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_link)
    {
        m_link->Shutdown();
        m_link.reset();
    }
    m_delivering.store(false);
}

void CPlayer::Stop()
{
    m_delivering.store(false);
    m_stopping.store(true);
    {
        // Wakes the receiving thread and any call waiting for an answer.
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_link)
        {
            m_link->Shutdown();
        }
    }
    if (OnOwnThread())
    {
        // Inside a callback: no further callback starts and the thread ends once this one returns;
        // the next call from another thread, or the destructor, collects it. m_callLock is not taken
        // here, since another thread may hold it while it joins this one.
        return;
    }
    std::lock_guard<std::mutex> call(m_callLock);
    m_delivering.store(false);
    m_stopping.store(true);
    CloseLocked();
    m_stopping.store(false);
}
}  // namespace

int VARDS_CreatePlayer(void* window, uint32_t flags, VARDS_DataCallBack dataCallback, VARDS_MsgCallBack msgCallback,
                       void* msgUser)
{
    (void)window;
    (void)flags;
    if (dataCallback == nullptr)
    {
        return -1;
    }
    Registry& r = Players();
    std::lock_guard<std::mutex> lock(r.lock);
    const int id = r.next++;
    r.players[id] = std::make_shared<CPlayer>(id, dataCallback, msgCallback, msgUser);
    return id;
}

int VARDS_OpenURL(int player, const char* url, void* user)
{
    std::shared_ptr<CPlayer> p = Find(player);
    return p ? p->Open(url, user) : -1;
}

int VARDS_Play(int player)
{
    std::shared_ptr<CPlayer> p = Find(player);
    return p ? p->Play() : -1;
}

int VARDS_Stop(int player)
{
    std::shared_ptr<CPlayer> p = Find(player);
    if (!p)
    {
        return -1;
    }
    p->Stop();
    return 0;
}

int VARDS_Destroy(int player)
{
    std::shared_ptr<CPlayer> p;
    {
        Registry& r = Players();
        std::lock_guard<std::mutex> lock(r.lock);
        auto found = r.players.find(player);
        if (found == r.players.end())
        {
            return -1;
        }
        p = found->second;
        r.players.erase(found);
    }
    p->Stop();
    return 0;
}

int VARDS_GetVideoParams(int player, int* brightness, int* contrast, int* saturation, int* hue)
{
    std::shared_ptr<CPlayer> p = Find(player);
    return p ? p->GetVideo(brightness, contrast, saturation, hue) : -1;
}

int VARDS_SetVideoParams(int player, int brightness, int contrast, int saturation, int hue)
{
    std::shared_ptr<CPlayer> p = Find(player);
    return p ? p->SetVideo(brightness, contrast, saturation, hue) : -1;
}

int VARDS_GetLastError(int player)
{
    std::shared_ptr<CPlayer> p = Find(player);
    return p ? p->LastError() : MF_ERR_STATE;
}
