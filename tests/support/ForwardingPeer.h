#pragma once
// A peer on the path to a device or server, on 127.0.0.1: each connection it accepts is forwarded to
// the target port byte for byte both ways (what went each way is kept), or handed to the test's own
// handler, which answers in the target's place. The bytes from the target may be trickled: after a
// given number of bytes of a connection, one byte per period.
//
// Threads: one accept thread and one thread per connection; Captured and the setters from any thread
// (m_lock guards the captures and the trickle settings). The destructor ends every connection and
// joins every thread.

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "KXSecureLink.h"

namespace KestrelTest {
class CForwardingPeer
{
public:
    // Answers a connection in the target's place; the peer closes the socket after it returns.
    using Handler = std::function<void(int fd)>;
    // Picks the handler of the nth connection (0 first); an empty handler forwards it.
    using Chooser = std::function<Handler(int index)>;

    explicit CForwardingPeer(uint16_t targetPort, Chooser choose = {})
        : m_targetPort(targetPort), m_choose(std::move(choose))
    {
        m_listener = kxwire::ListenLoopback(AF_INET, 0, &m_port);
        m_acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~CForwardingPeer()
    {
        m_stopping.store(true);
        m_wake.notify_all();
        ::shutdown(m_listener, SHUT_RDWR);
        m_acceptor.join();
        {
            std::lock_guard<std::mutex> lock(m_lock);
            for (int fd : m_open)
            {
                ::shutdown(fd, SHUT_RDWR);
            }
        }
        for (std::thread& t : m_connections)
        {
            t.join();
        }
        ::close(m_listener);
    }
    CForwardingPeer(const CForwardingPeer&) = delete;
    CForwardingPeer& operator=(const CForwardingPeer&) = delete;

    uint16_t Port() const { return m_port; }
    // Bytes from the target after the first `after` of each connection go one per period.
    void TrickleFromTarget(size_t after, std::chrono::milliseconds period)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_trickleAfter = after;
        m_tricklePeriod = period;
    }
    // Everything forwarded so far towards the target (true) or from it.
    std::vector<uint8_t> Captured(bool toTarget)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return toTarget ? m_toTarget : m_fromTarget;
    }
    int Accepted() const { return m_accepted.load(); }

private:
    void AcceptLoop()
    {
        while (!m_stopping.load())
        {
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
            {
                if (m_stopping.load())
                {
                    return;
                }
                continue;
            }
            const int index = m_accepted.fetch_add(1);
            Handler handler = m_choose ? m_choose(index) : Handler();
            std::lock_guard<std::mutex> lock(m_lock);
            m_open.push_back(fd);
            m_connections.emplace_back([this, fd, handler] {
                if (handler)
                {
                    handler(fd);
                }
                else
                {
                    Forward(fd);
                }
                Forget(fd);
            });
        }
    }

    void Forget(int fd)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_open.erase(std::remove(m_open.begin(), m_open.end(), fd), m_open.end());
        }
        ::close(fd);
    }

    void Forward(int client)
    {
        bool timedOut = false;
        const int target =
            kxwire::ConnectTcp("127.0.0.1", m_targetPort, kxwire::Clock::now() + std::chrono::seconds(3), &timedOut);
        if (target < 0)
        {
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_open.push_back(target);
        }
        size_t fromTarget = 0;
        uint8_t buffer[16384];
        while (!m_stopping.load())
        {
            pollfd p[2] = {{client, POLLIN, 0}, {target, POLLIN, 0}};
            if (::poll(p, 2, 200) <= 0)
            {
                continue;
            }
            if (p[0].revents & (POLLIN | POLLHUP | POLLERR))
            {
                const ssize_t n = ::recv(client, buffer, sizeof(buffer), MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR) ||
                    (n > 0 && !SendAll(target, buffer, static_cast<size_t>(n), true)))
                {
                    break;
                }
            }
            if (p[1].revents & (POLLIN | POLLHUP | POLLERR))
            {
                const ssize_t n = ::recv(target, buffer, sizeof(buffer), MSG_DONTWAIT);
                if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
                {
                    break;
                }
                if (n > 0 && !PassFromTarget(client, buffer, static_cast<size_t>(n), &fromTarget))
                {
                    break;
                }
            }
        }
        Forget(target);
    }

    bool PassFromTarget(int client, const uint8_t* data, size_t size, size_t* passed)
    {
        for (size_t i = 0; i < size;)
        {
            size_t after;
            std::chrono::milliseconds period;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                after = m_trickleAfter;
                period = m_tricklePeriod;
            }
            size_t count = size - i;
            if (*passed >= after)
            {
                count = 1;
                std::unique_lock<std::mutex> lock(m_lock);
                if (m_wake.wait_for(lock, period, [this] { return m_stopping.load(); }))
                {
                    return false;
                }
            }
            else
            {
                count = std::min(count, after - *passed);
            }
            if (!SendAll(client, data + i, count, false))
            {
                return false;
            }
            i += count;
            *passed += count;
        }
        return true;
    }

    bool SendAll(int fd, const uint8_t* data, size_t size, bool toTarget)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            std::vector<uint8_t>& capture = toTarget ? m_toTarget : m_fromTarget;
            capture.insert(capture.end(), data, data + size);
        }
        while (size > 0)
        {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
            {
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    const uint16_t m_targetPort;
    const Chooser m_choose;
    int m_listener = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::thread m_acceptor;
    std::mutex m_lock;
    std::condition_variable m_wake;                // stopping
    std::vector<std::thread> m_connections;        // m_lock (added by the acceptor, joined at the end)
    std::vector<int> m_open;                       // m_lock
    std::vector<uint8_t> m_toTarget;               // m_lock
    std::vector<uint8_t> m_fromTarget;             // m_lock
    size_t m_trickleAfter = SIZE_MAX;              // m_lock
    std::chrono::milliseconds m_tricklePeriod{0};  // m_lock
};
}  // namespace KestrelTest
