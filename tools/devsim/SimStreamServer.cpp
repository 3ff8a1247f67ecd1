/*
 * Serves relay and management clients over encrypted links on two loopback ports. One accept
 * thread polls the listeners, gives each client its own thread and joins those that have finished.
 * A relay client names a stream by URL, proves its key to the device through this server, and then
 * gets the stream's data from an SDK callback while its thread answers requests. A management
 * client reads the server's state or changes its ports and pool. m_lock guards listeners, ports,
 * pool and the connection list; counters and stop flags are atomic. Stop may only join threads
 * with m_lock released.
 */
#include "SimStreamServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkLogin.h"
#include "KXSecureLink.h"
#include "MFLink.h"
#include "MFWire.h"
#include "StreamClient.h"
#include "StreamUrl.h"

namespace devsim {
namespace {
const int kOpenWithinMs = 5000;          // a relay client must name its stream this soon
const int kManagementIdleMs = 5000;      // a silent management connection is closed
const int kSendWithinMs = 2000;          // a relay client that takes no data this long is dropped
const uint32_t kMaxRequestBytes = 1024;  // every request a client sends is smaller

// A wrong password, a locked user and missing rights all become one authentication error. A code
// without a case of its own counts as a device error.
int32_t FromSdkError(uint32_t error)
{
    switch (error)
    {
        case NET_KX_PASSWORD_ERROR:
        case NET_KX_USER_LOCKED:
        case NET_KX_NOENOUGHPRI:
            return MF_ERR_AUTH;
        case NET_KX_CHANNEL_ERROR:
            return MF_ERR_NO_CHANNEL;
        case NET_KX_NETWORK_FAIL_CONNECT:
            return MF_ERR_NO_DEVICE;
        case NET_KX_NETWORK_ERRORDATA:
            return MF_ERR_DATA;
        default:
            return MF_ERR_DEVICE;
    }
}

bool IsLoopback(const std::string& address)
{
    return address == "127.0.0.1" || address == "::1" || address == "localhost";
}

// Gives each answer a fresh two-second limit. The callers end the connection when it returns
// false.
bool Reply(kxwire::CSecureLink& link, uint16_t type, uint32_t requestId, const void* record, uint32_t size)
{
    return link.Send(type, requestId, record, size, mflink::After(kSendWithinMs));
}
}  // namespace

// One client, owned jointly by m_connections and its own thread. The SDK's thread sets broken and
// the connection's thread reads it; done is set by the connection's thread and tells AcceptLoop
// that a join will be short.
struct CSimStreamServer::Connection
{
    CSimStreamServer* server = nullptr;
    std::shared_ptr<kxwire::CSecureLink> link;
    bool relay = false;
    std::thread thread;
    std::atomic<bool> done{false};
    std::atomic<bool> broken{false};

    // Called on the SDK's stream thread.
    static void OnData(int32_t, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user)
    {
        // The pointer given when play started. ServeRelay stops the stream before it returns, so
        // the connection outlives its callbacks.
        auto* self = static_cast<Connection*>(user);
        uint16_t type;
        // The header must have its exact size and a data block between 1 and kMaxBlockBytes;
        // anything else is dropped and the stream goes on.
        if (dataType == NET_KX_SYSHEAD && size == mfwire::kStreamHeaderBytes)
        {
            type = mfwire::MSG_STREAM_HEADER;
        }
        else if (dataType == NET_KX_STREAMDATA && size > 0 && size <= mfwire::kMaxBlockBytes)
        {
            type = mfwire::MSG_STREAM_DATA;
        }
        else
        {
            return;
        }
        // After one failed send the later callbacks return at once, instead of each holding the
        // SDK's thread for up to the send limit.
        if (self->broken.load())
        {
            return;
        }
        // Request id 0, because stream frames answer no request.
        if (!self->link->Send(type, 0, buffer, size, mflink::After(kSendWithinMs)))
        {
            // A client that takes nothing is dropped (the link is shut down); its connection thread ends
            // the stream.
            self->broken.store(true);
        }
    }
};

CSimStreamServer::CSimStreamServer(CDevSim* owner, const SimDeviceConfig& config) : m_owner(owner), m_config(config) {}

// The threads use this object, and destroying a std::thread that is still joinable ends the
// process, so everything is joined first.
CSimStreamServer::~CSimStreamServer()
{
    Stop();
}

bool CSimStreamServer::OpenListener(uint16_t port, Listener* listener, uint16_t* bound)
{
    // With an ephemeral port, ::1 must get the same number; a few tries cover a clash.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        uint16_t chosen = 0;
        // With port 0 the system picks a free number and chosen receives it; the IPv6 listener is
        // then asked for that same number.
        listener->v4 = kxwire::ListenLoopback(AF_INET, port, &chosen);
        if (listener->v4 < 0)
        {
            return false;
        }
        listener->v6 = kxwire::ListenLoopback(AF_INET6, chosen, nullptr);
        // A fixed port is accepted without its IPv6 half. With port 0 a failed IPv6 listener means
        // another attempt with a new number.
        if (listener->v6 >= 0 || port != 0)
        {
            *bound = chosen;
            return true;  // a machine without IPv6 serves 127.0.0.1 alone
        }
        close(listener->v4);
        // Reset so that a later CloseListener cannot close this number again after the system has
        // given it to another file.
        listener->v4 = -1;
    }
    return false;
}

// Closed entries are set to -1, so a second call does nothing.
void CSimStreamServer::CloseListener(Listener* listener)
{
    for (int* fd : {&listener->v4, &listener->v6})
    {
        if (*fd >= 0)
        {
            close(*fd);
            *fd = -1;
        }
    }
}

// Opens both listeners before the accept thread starts. The new thread waits for m_lock in its
// first round, so it sees the ports only once this call is finished.
bool CSimStreamServer::Start(std::string* error)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (!OpenListener(m_config.rtspPort, &m_rtsp, &m_rtspPort))
    {
        *error = "stream server " + m_config.name + ": cannot listen for streams on port " +
                 std::to_string(m_config.rtspPort);
        return false;
    }
    if (!OpenListener(m_config.privatePort, &m_private, &m_privatePort))
    {
        // A failed start must not leave the stream port occupied.
        CloseListener(&m_rtsp);
        *error = "stream server " + m_config.name + ": cannot listen for management on port " +
                 std::to_string(m_config.privatePort);
        return false;
    }
    // Both stop marks from an earlier Stop are reset before the thread starts; otherwise
    // AcceptLoop would end at once or never sleep in poll.
    m_stopping.store(false);
    m_stopSignal.Clear();
    m_acceptThread = std::thread([this] { AcceptLoop(); });
    return true;
}

// Can be called more than once, or without a Start: the thread is joined only if it runs, and the
// lists are empty after the first call.
void CSimStreamServer::Stop()
{
    m_stopping.store(true);
    m_stopSignal.Raise();
    if (m_acceptThread.joinable())
    {
        // The accept thread goes first, because it adds connections and joins finished ones; after
        // this the list no longer grows and the listeners are no longer polled.
        m_acceptThread.join();
    }
    std::vector<std::shared_ptr<Connection>> connections;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        CloseListener(&m_rtsp);
        CloseListener(&m_private);
        for (Listener& old : m_retired)
        {
            CloseListener(&old);
        }
        m_retired.clear();
        // The list is taken out under the lock and joined without it: a management thread takes
        // m_lock to answer, so joining it with the lock held could wait forever.
        connections.swap(m_connections);
        for (auto& c : connections)
        {
            // All links are shut down before the first join, so the connections end side by side
            // and not one after another.
            c->link->Shutdown();
        }
    }
    for (auto& c : connections)
    {
        if (c->thread.joinable())
        {
            c->thread.join();
        }
    }
}

// Only shuts the links down. Each thread then ends its own stream and AcceptLoop joins it later,
// so a relay may still be winding down when this returns. Clients that have not finished opening
// count too.
int CSimStreamServer::DropRelays()
{
    std::lock_guard<std::mutex> lock(m_lock);
    int dropped = 0;
    for (auto& c : m_connections)
    {
        if (c->relay && !c->done.load())
        {
            c->link->Shutdown();
            ++dropped;
        }
    }
    return dropped;
}

// The port actually bound, which differs from the configured one when that is 0.
uint16_t CSimStreamServer::RtspPort() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_rtspPort;
}

uint16_t CSimStreamServer::PrivatePort() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_privatePort;
}

// Each round closes retired listeners, collects finished connections, then waits for new clients.
// The list of descriptors is built anew every time, so a port moved by ApplyRemoteConfig is picked
// up in the next round.
void CSimStreamServer::AcceptLoop()
{
    while (!m_stopping.load())
    {
        std::vector<pollfd> polled;
        std::vector<std::shared_ptr<Connection>> finished;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (Listener& old : m_retired)
            {
                // Closed here, on the thread that polls them, so that no descriptor is closed and
                // its number reused while poll is still waiting on it.
                CloseListener(&old);
            }
            m_retired.clear();
            for (int fd : {m_rtsp.v4, m_rtsp.v6, m_private.v4, m_private.v6})
            {
                if (fd >= 0)
                {
                    polled.push_back({fd, POLLIN, 0});
                }
            }
            for (auto it = m_connections.begin(); it != m_connections.end();)
            {
                if ((*it)->done.load())
                {
                    // Moved out under the lock and joined after its release, so the other users of
                    // m_lock do not wait for a thread to end.
                    finished.push_back(*it);
                    it = m_connections.erase(it);
                }
                else
                {
                    ++it;
                }
            }
        }
        for (auto& c : finished)
        {
            c->thread.join();
        }
        // The stop signal last: a stop wakes the poll at once.
        polled.push_back({m_stopSignal.Fd(), POLLIN, 0});
        // The 50 ms limit is the longest a finished connection or a moved listener waits for the
        // next round. An interrupted poll also just starts over.
        if (poll(polled.data(), polled.size(), 50) <= 0)
        {
            continue;
        }
        // Removes the stop signal again, as it is nothing to accept from; the loop's condition
        // looks at the flag.
        polled.pop_back();
        for (const pollfd& p : polled)
        {
            if ((p.revents & POLLIN) == 0)
            {
                continue;
            }
            // The flags take effect together with the accept, so there is no moment in which a
            // child process could inherit the socket. A failure, such as a client that has already
            // left, costs only this client.
            int fd = accept4(p.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (fd < 0)
            {
                continue;
            }
            bool relay;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                // Decided under the lock, since a management client may have replaced m_rtsp after
                // the poll.
                relay = p.fd == m_rtsp.v4 || p.fd == m_rtsp.v6;
                // A listener retired meanwhile was an RTSP one.
                relay = relay || (p.fd != m_private.v4 && p.fd != m_private.v6);
            }
            Spawn(fd, relay);
        }
    }
}

// Takes over fd: the link owns it from here on, on the early return as well. The lock is held from
// the stop check until the connection is in the list, so AcceptLoop finds it with its thread
// already set.
void CSimStreamServer::Spawn(int fd, bool relay)
{
    auto connection = std::make_shared<Connection>();
    connection->server = this;
    connection->link = std::make_shared<kxwire::CSecureLink>(fd);
    connection->relay = relay;
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_stopping.load())
    {
        return;  // the link closes its socket
    }
    Connection* raw = connection.get();
    // The thread holds a reference of its own, so the connection stays alive while it serves.
    connection->thread = std::thread([this, raw, connection]() mutable {
        kxwire::ReadResult result;
        // No request is read before the handshake succeeds; a client that fails it or takes longer
        // than five seconds goes straight to the shutdown below.
        if (raw->link->ServerHandshake(kxwire::LinkKeyConfig(), mflink::After(kOpenWithinMs), &result))
        {
            // Requests are small: a client cannot make the server hold a large frame.
            raw->link->SetMaxPayload(kMaxRequestBytes);
            if (raw->relay)
            {
                ServeRelay(connection);
            }
            else
            {
                ServeManagement(*raw->link);
            }
        }
        raw->link->Shutdown();
        // Set after the link is down, because from here on AcceptLoop may take the connection from
        // the list and join this thread.
        raw->done.store(true);
        // The thread gives up its reference while the list or the joining side still holds one. If
        // the last one went here, the connection would destroy its own running thread object.
        connection.reset();
    });
    m_connections.push_back(connection);
}

// The numbers are checked before anything changes: both ports must be nonzero and different, and
// the pool's lower end not above its upper. Equal pool ends are accepted.
int32_t CSimStreamServer::ApplyRemoteConfig(uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper,
                                            uint16_t poolLower)
{
    if (rtspPort == 0 || privatePort == 0 || rtspPort == privatePort || poolLower > poolUpper)
    {
        return MF_ERR_PORTS;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    // An unchanged port is not opened again, as this server's own listener occupies it.
    if (rtspPort != m_rtspPort)
    {
        // New relay connections go to the new port; those already open go on.
        Listener moved;
        uint16_t bound = 0;
        // The new listener is opened before the old one is given up, so a port in use leaves ports
        // and pool as they were.
        if (!OpenListener(rtspPort, &moved, &bound))
        {
            return MF_ERR_PORTS;
        }
        // Retired and not closed here, because the accept thread may be polling it at this moment.
        m_retired.push_back(m_rtsp);
        m_rtsp = moved;
        m_rtspPort = bound;
    }
    m_privatePort = privatePort;
    m_poolLower = poolLower;
    m_poolUpper = poolUpper;
    return MF_NOERROR;
}

// Answers any number of requests in turn. A request of unknown type or wrong size ends the
// connection without an answer.
void CSimStreamServer::ServeManagement(kxwire::CSecureLink& link)
{
    kxwire::FrameHeader header{};
    std::vector<uint8_t> record;
    while (!m_stopping.load())
    {
        // Made anew for each request, so the idle time counts from the last answer and not from
        // the start of the connection.
        const auto deadline = mflink::After(kManagementIdleMs);
        if (link.Read(&header, &record, deadline, deadline) != kxwire::ReadResult::Ok)
        {
            return;
        }
        if (header.type == mfwire::MSG_REMOTE_CONFIG_REQ && record.size() == sizeof(mfwire::RemoteConfigReq))
        {
            mfwire::RemoteConfigReq request;
            // Copied out because a byte buffer is no RemoteConfigReq object; the size was compared
            // just before.
            std::memcpy(&request, record.data(), sizeof(request));
            mfwire::StatusRsp answer{
                ApplyRemoteConfig(request.rtspPort, request.privatePort, request.poolUpper, request.poolLower)};
            if (!Reply(link, mfwire::MSG_REMOTE_CONFIG_RSP, header.requestId, &answer, sizeof(answer)))
            {
                return;
            }
        }
        else if (header.type == mfwire::MSG_STATE_QUERY_REQ && record.empty())
        {
            mfwire::StateQueryRsp answer{};
            {
                // Ports and pool come from one moment, so a change by another client is seen whole
                // or not at all. The two counters change without this lock.
                std::lock_guard<std::mutex> lock(m_lock);
                answer = {MF_NOERROR,  m_relays.load(), m_clients.load(), m_poolLower,
                          m_poolUpper, m_rtspPort,      m_privatePort};
            }
            // The configuration can replace the counts, the pool and the stream port with stated
            // values; the status and the private port remain the server's own.
            const SimHostileAnswers& stated = m_config.hostile;
            if (stated.serverState)
            {
                answer.value1 = stated.statedRelays;
                answer.value2 = stated.statedClients;
                answer.poolLower = stated.statedPoolLower;
                answer.poolUpper = stated.statedPoolUpper;
                answer.rtspPort = stated.statedRtspPort;
            }
            if (!Reply(link, mfwire::MSG_STATE_QUERY_RSP, header.requestId, &answer, sizeof(answer)))
            {
                return;
            }
        }
        else
        {
            return;  // not this protocol: close
        }
    }
}

// Limits the relay to devices this process emulates: the address must be loopback, and the port
// that of a configured entry whose role is Device. Everything else gets the same error.
int32_t CSimStreamServer::CheckDevice(const std::string& address, uint16_t port) const
{
    if (!IsLoopback(address))
    {
        return MF_ERR_NO_DEVICE;
    }
    for (const std::string& name : m_owner->DeviceNames())
    {
        const SimDeviceConfig* device = m_owner->DeviceConfig(name);
        if (device != nullptr && device->role == SimRole::Device && m_owner->Port(name) == port)
        {
            return MF_NOERROR;
        }
    }
    return MF_ERR_NO_DEVICE;
}

// Runs in three stages: the client's URL is read and checked, the login is made with the client's
// proof, then requests are served until the client leaves, breaks the protocol or the server
// stops. A login made here is closed on each way out.
void CSimStreamServer::ServeRelay(const std::shared_ptr<Connection>& connection)
{
    kxwire::CSecureLink& link = *connection->link;
    kxwire::FrameHeader header{};
    std::vector<uint8_t> record;
    const auto opening = mflink::After(kOpenWithinMs);
    if (link.Read(&header, &record, opening, opening) != kxwire::ReadResult::Ok ||
        header.type != mfwire::MSG_OPEN_REQ || record.empty() || record.size() > mfwire::kMaxUrlBytes)
    {
        return;
    }
    // Kept apart because later reads overwrite header, while the challenge and the answer to the
    // opening must carry this id.
    const uint32_t openId = header.requestId;
    vards::StreamUrl url;
    const std::string text(reinterpret_cast<const char*>(record.data()), record.size());
    mfwire::StatusRsp status{MF_NOERROR};
    if (!vards::ParseStreamUrl(text, &url) || !url.password.empty())
    {
        status.status = MF_ERR_URL;  // a password has no business here
    }
    else if (url.streamType > 1)
    {
        status.status = MF_ERR_NO_CHANNEL;
    }
    else
    {
        // Reached only for a well-formed URL without password and with stream type 0 or 1, so a
        // bad URL is reported before a missing device.
        status.status = CheckDevice(url.deviceAddress, url.devicePort);
    }
    int32_t login = -1;
    if (status.status == MF_NOERROR)
    {
        NET_KX_Init();  // idempotent; the server shares the process's SDK
        // The client answers the device's challenge itself: this server sees proofs only.
        auto prover = [&](const kxwire::LoginChallenge& challenge, const uint8_t transcript[32], uint8_t proof[32],
                          kxwire::Clock::time_point deadline) -> uint32_t {
            // Called during the login: passes the device's challenge and the transcript to the
            // client, then waits for the proof. Both steps share the login's deadline. The lambda
            // refers to local variables, so it must not be kept beyond this call.
            mfwire::OpenChallenge forwarded{};
            forwarded.challenge = challenge;
            memcpy(forwarded.transcript, transcript, sizeof(forwarded.transcript));
            if (!link.Send(mfwire::MSG_OPEN_CHALLENGE, openId, &forwarded, sizeof(forwarded), deadline))
            {
                return NET_KX_NETWORK_SEND_ERROR;
            }
            kxwire::FrameHeader answerHeader{};
            std::vector<uint8_t> answer;
            if (link.Read(&answerHeader, &answer, deadline, deadline) != kxwire::ReadResult::Ok ||
                answerHeader.type != mfwire::MSG_OPEN_PROOF || answer.size() != sizeof(kxwire::LoginProof))
            {
                return NET_KX_PASSWORD_ERROR;  // the client did not prove the key
            }
            // The answer's size equals LoginProof's by the check above, and that type must not
            // exceed the 32 bytes of the proof array.
            memcpy(proof, answer.data(), sizeof(kxwire::LoginProof));
            return NET_KX_NOERROR;
        };
        NET_KX_DEVICEINFO_V30 info{};
        login = kxsdk::LoginWithProver(url.deviceAddress.c_str(), url.devicePort, url.user.c_str(), prover, &info);
        if (login < 0)
        {
            status.status = FromSdkError(NET_KX_GetLastError());
        }
    }
    // The answer is sent for a refusal as well, since Reply stands first in the condition. When
    // the client has gone after a successful login, the login still has to be closed here.
    if (!Reply(link, mfwire::MSG_OPEN_RSP, openId, &status, sizeof(status)) || status.status != MF_NOERROR)
    {
        if (login >= 0)
        {
            NET_KX_Logout_V30(login);
        }
        return;
    }
    // From here on every way out leads through the end of the function, where the count is taken
    // back; a return inside the loop would leave count, stream and login behind.
    m_clients.fetch_add(1);

    const bool zero = url.channelIndex == vards::kZeroChannelIndex;
    int32_t stream = -1;
    while (!m_stopping.load() && !connection->broken.load())
    {
        // The short wait lets the loop see m_stopping and broken while the client is silent. A
        // timeout is therefore no error here.
        const kxwire::ReadResult result = link.Read(&header, &record, mflink::After(200));
        if (result == kxwire::ReadResult::Timeout)
        {
            continue;
        }
        if (result != kxwire::ReadResult::Ok)
        {
            break;
        }
        if (header.type == mfwire::MSG_PLAY_REQ && record.empty())
        {
            mfwire::StatusRsp answer{MF_NOERROR};
            // A second play request on a running stream is answered with success and starts
            // nothing. After a failed start stream stays negative, so the client may ask again.
            if (stream < 0)
            {
                NET_KX_CLIENTINFO client{};
                // The URL counts channels from 0 and the SDK from 1: index 0 becomes channel 1.
                // The zero channel is asked for as 1 with its own call.
                client.lChannel = zero ? 1 : url.channelIndex + 1;
                client.lLinkMode = url.streamType == 1 ? static_cast<int32_t>(0x80000000u) : 0;
                // The callback gets a plain pointer that holds no reference; the shared pointer
                // passed to this function keeps the connection alive until the stream is stopped.
                stream = zero ? NET_KX_ZeroStartPlay(login, &client, &Connection::OnData, connection.get(), 1)
                              : NET_KX_RealPlay_V30(login, &client, &Connection::OnData, connection.get(), 1);
                if (stream < 0)
                {
                    answer.status = FromSdkError(NET_KX_GetLastError());
                }
                else
                {
                    m_relays.fetch_add(1);
                }
            }
            if (!Reply(link, mfwire::MSG_PLAY_RSP, header.requestId, &answer, sizeof(answer)))
            {
                break;
            }
        }
        else if (header.type == mfwire::MSG_GET_VIDEO_REQ && record.empty())
        {
            mfwire::VideoParamsRsp answer{};
            uint32_t values[4] = {};
            // The picture values belong to a running stream, so there are none before play, and
            // the zero channel has none here. The answer then carries zeros beside the status.
            if (stream < 0 || zero)
            {
                answer.status = MF_ERR_STATE;
            }
            else if (!NET_KX_ClientGetVideoEffect(stream, &values[0], &values[1], &values[2], &values[3]))
            {
                answer.status = FromSdkError(NET_KX_GetLastError());
            }
            answer.params = {static_cast<int32_t>(values[0]), static_cast<int32_t>(values[1]),
                             static_cast<int32_t>(values[2]), static_cast<int32_t>(values[3])};
            if (!Reply(link, mfwire::MSG_GET_VIDEO_RSP, header.requestId, &answer, sizeof(answer)))
            {
                break;
            }
        }
        else if (header.type == mfwire::MSG_SET_VIDEO_REQ && record.size() == sizeof(mfwire::VideoParams))
        {
            mfwire::VideoParams params;
            std::memcpy(&params, record.data(), sizeof(params));
            mfwire::StatusRsp answer{MF_NOERROR};
            const int32_t values[4] = {params.brightness, params.contrast, params.saturation, params.hue};
            bool inRange = true;
            for (int32_t v : values)
            {
                // Checked while still signed: -1 cast to unsigned would reach the SDK as
                // 4294967295. All four must lie in 0 to 10, or none is applied.
                inRange = inRange && v >= 0 && v <= 10;
            }
            // The state is looked at first, so a bad value sent before play is reported as a state
            // error.
            if (stream < 0 || zero)
            {
                answer.status = MF_ERR_STATE;
            }
            else if (!inRange)
            {
                answer.status = MF_ERR_PARAMETER;
            }
            else if (!NET_KX_ClientSetVideoEffect(stream, static_cast<uint32_t>(values[0]),
                                                  static_cast<uint32_t>(values[1]), static_cast<uint32_t>(values[2]),
                                                  static_cast<uint32_t>(values[3])))
            {
                answer.status = FromSdkError(NET_KX_GetLastError());
            }
            if (!Reply(link, mfwire::MSG_SET_VIDEO_RSP, header.requestId, &answer, sizeof(answer)))
            {
                break;
            }
        }
        else
        {
            break;  // not this protocol: close
        }
    }
    // A send blocked on this link fails at once; then the stream stops without a late callback.
    link.Shutdown();
    // The stream is stopped before the logout because it runs on that login. Only a stream that
    // started was counted in m_relays, so only then is one taken off.
    if (stream >= 0)
    {
        if (zero)
        {
            NET_KX_ZeroStopPlay(stream);
        }
        else
        {
            NET_KX_StopRealPlay(stream);
        }
        m_relays.fetch_sub(1);
    }
    NET_KX_Logout_V30(login);
    m_clients.fetch_sub(1);
}
}  // namespace devsim
