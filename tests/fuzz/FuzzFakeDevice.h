#pragma once
// A device of a fuzz target on 127.0.0.1. Each connection completes the handshake and the login of
// admin / Secret123 (the device proves first, as the emulator does) with the device information of
// the current script, then answers every request with the next answer of the script. WaitIdle joins
// the threads of every connection taken so far, so nothing of one input outlives it.
//
// Script: answers, each a status byte (0 for success, else the error number the device answers with),
// a 16-bit length and that many bytes; status 0xFE instead repeats the answer before it as often as the
// low length byte says (no bytes follow). When the answers run out every request is refused.
//
// Threads: the fuzz thread calls Start, SetScript, WaitIdle and Stop; the accept thread takes the
// connections; one thread per connection. m_lock guards the script and the connection threads.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "KXLogin.h"
#include "KXNetSDK.h"
#include "KXSecureLink.h"
#include "KXWire.h"

namespace KestrelFuzz {
constexpr char kUser[] = "admin";
constexpr char kPassword[] = "Secret123";

struct Answer
{
    uint32_t status = 0;
    std::vector<uint8_t> bytes;
};

struct Script
{
    NET_KX_DEVICEINFO_V30 info{};
    std::vector<Answer> answers;
};

// Reads the answers of a script; at most 64 entries and 256 answers.
inline void ParseAnswers(const uint8_t* data, size_t size, Script* script)
{
    constexpr uint8_t kRepeat = 0xFE;
    constexpr size_t kMaxEntries = 64;
    constexpr size_t kMaxAnswers = 256;
    size_t at = 0;
    size_t entries = 0;
    while (at + 3 <= size && entries < kMaxEntries && script->answers.size() < kMaxAnswers)
    {
        ++entries;
        if (data[at] == kRepeat)
        {
            for (size_t i = 0; i < data[at + 1] && !script->answers.empty() && script->answers.size() < kMaxAnswers;
                 ++i)
            {
                script->answers.push_back(script->answers.back());
            }
            at += 3;
            continue;
        }
        Answer answer;
        answer.status = data[at];
        const size_t length = std::min<size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        answer.bytes.assign(data + at + 3, data + at + 3 + length);
        script->answers.push_back(std::move(answer));
        at += 3 + length;
    }
}

class CFakeDevice
{
public:
    // Sees every request before it is answered (on the connection's thread).
    using Watch = std::function<void(const std::vector<uint8_t>& request)>;

    bool Start(Watch watch = {})
    {
        m_watch = std::move(watch);
        const uint8_t salt[kxwire::kLoginSaltSize] = {'f', 'u', 'z', 'z'};
        memcpy(m_salt, salt, sizeof(m_salt));
        if (!kxwire::DerivePasswordKey(kUser, kPassword, m_salt, kxwire::kMinLoginCost, m_key))
        {
            return false;
        }
        m_listener = kxwire::ListenLoopback(AF_INET, 0, &m_port);
        if (m_listener < 0)
        {
            return false;
        }
        m_acceptor = std::thread([this] { AcceptLoop(); });
        return true;
    }
    void Stop()
    {
        m_stopping.store(true);
        ::shutdown(m_listener, SHUT_RDWR);
        // Wakes the acceptor when shutdown does not.
        bool timedOut = false;
        const int fd =
            kxwire::ConnectTcp("127.0.0.1", m_port, kxwire::Clock::now() + std::chrono::seconds(1), &timedOut);
        if (fd >= 0)
        {
            ::close(fd);
        }
        m_acceptor.join();
        WaitIdle();
        ::close(m_listener);
    }
    uint16_t Port() const { return m_port; }

    // The script of the connections taken from now on.
    void SetScript(Script script)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_script = std::move(script);
    }
    // Joins every connection taken so far; the client has hung up on each.
    void WaitIdle()
    {
        std::vector<std::thread> connections;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            connections.swap(m_connections);
        }
        for (std::thread& connection : connections)
        {
            connection.join();
        }
    }

private:
    void AcceptLoop()
    {
        while (!m_stopping.load())
        {
            const int fd = ::accept(m_listener, nullptr, nullptr);
            if (fd < 0)
            {
                continue;
            }
            if (m_stopping.load())
            {
                ::close(fd);
                break;
            }
            std::lock_guard<std::mutex> lock(m_lock);
            m_connections.emplace_back([this, fd, script = m_script] { Serve(fd, script); });
        }
    }

    void Serve(int fd, const Script& script)
    {
        kxwire::CSecureLink link(fd);
        const auto deadline = kxwire::Clock::now() + std::chrono::seconds(5);
        kxwire::ReadResult result;
        kxwire::FrameHeader header{};
        std::vector<uint8_t> payload;
        if (!link.ServerHandshake(kxwire::LinkKeyConfig(), deadline, &result) ||
            link.Read(&header, &payload, deadline, deadline) != kxwire::ReadResult::Ok ||
            header.type != kxwire::MSG_LOGIN_REQ)
        {
            return;
        }
        kxwire::LoginChallenge challenge{};
        kxwire::MakeLoginChallenge(m_key, m_salt, kxwire::kMinLoginCost, link.Transcript(), &challenge);
        if (!link.Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), deadline) ||
            link.Read(&header, &payload, deadline, deadline) != kxwire::ReadResult::Ok ||
            header.type != kxwire::MSG_LOGIN_PROOF)
        {
            return;
        }
        kxwire::LoginRsp reply{};
        reply.sessionId = 1;
        reply.keepAliveMs = 5000;
        reply.deviceInfo = script.info;
        if (!link.Send(kxwire::MSG_LOGIN_RSP, 0, &reply, sizeof(reply), deadline))
        {
            return;
        }
        size_t next = 0;
        while (!m_stopping.load())
        {
            const auto step = kxwire::Clock::now() + std::chrono::seconds(10);
            if (link.Read(&header, &payload, step) != kxwire::ReadResult::Ok)
            {
                return;
            }
            if (header.type == kxwire::MSG_PING)
            {
                link.Send(kxwire::MSG_PONG, header.requestId, nullptr, 0, step);
                continue;
            }
            if (header.type != kxwire::MSG_REQUEST)
            {
                return;
            }
            if (m_watch)
            {
                m_watch(payload);
            }
            std::vector<uint8_t> answer(sizeof(kxwire::ResponseHead));
            uint32_t status = NET_KX_OPERATION_FAILED;
            if (next < script.answers.size())
            {
                status = script.answers[next].status;
                answer.insert(answer.end(), script.answers[next].bytes.begin(), script.answers[next].bytes.end());
                ++next;
            }
            memcpy(answer.data(), &status, sizeof(status));
            if (!link.Send(kxwire::MSG_RESPONSE, header.requestId, answer.data(), answer.size(), step))
            {
                return;
            }
        }
    }

    Watch m_watch;
    uint8_t m_salt[kxwire::kLoginSaltSize] = {};
    uint8_t m_key[32] = {};
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_acceptor;
    std::mutex m_lock;
    Script m_script;                         // m_lock
    std::vector<std::thread> m_connections;  // m_lock
};
}  // namespace KestrelFuzz
