#include "LddpDiscovery.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "LddpParse.h"
#include "LddpWire.h"

namespace kxlddp {
namespace {
using Clock = std::chrono::steady_clock;
constexpr int kMaxReadsPerPass = 256;  // then the clock and a stop are looked at again

bool SameDevice(const tagLDDP_DEVICE_INFO& a, const tagLDDP_DEVICE_INFO& b)
{
    tagLDDP_DEVICE_INFO x = a;
    tagLDDP_DEVICE_INFO y = b;
    x.iResult = y.iResult = 0;
    return memcmp(&x, &y, sizeof(x)) == 0;
}
}  // namespace

CLddpDiscovery::~CLddpDiscovery()
{
    Stop();
}

uint32_t CLddpDiscovery::Start(LDDP_DEVICE_CALLBACK callback, void* user, const LddpSettings& settings)
{
    if (!callback)
    {
        return LDDP_PARAMETER_ERROR;
    }
    if (m_loopThread.load() == std::this_thread::get_id())
    {
        return LDDP_ALREADY_STARTED;  // from the callback: this run ends only after it returns
    }
    std::lock_guard<std::mutex> control(m_controlLock);
    if (m_thread.joinable())
    {
        if (!m_stopping.load())
        {
            return LDDP_ALREADY_STARTED;
        }
        JoinLocked();  // stopped from its own callback: it has ended or is about to
    }
    std::vector<sockaddr_in> targets;
    for (const LddpTarget& t : settings.targets)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(t.port);
        if (t.port == 0 || !IsLoopbackTarget(t.address) || inet_pton(AF_INET, t.address.c_str(), &a.sin_addr) != 1)
        {
            return LDDP_PARAMETER_ERROR;  // never anything but loopback
        }
        targets.push_back(a);
    }
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int wake[2] = {-1, -1};
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
        pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
    {
        if (fd >= 0)
        {
            close(fd);
        }
        return LDDP_SOCKET_ERROR;
    }
    m_callback = callback;
    m_user = user;
    m_settings = settings;
    if (m_settings.inquiryPeriodMs < 1)
    {
        m_settings.inquiryPeriodMs = 1;
    }
    if (m_settings.offlineAfter < 1)
    {
        m_settings.offlineAfter = 1;
    }
    m_wakeRead = wake[0];
    m_wakeWrite = wake[1];
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_targets = targets;
        m_fd = fd;
        m_round = 0;
        m_devices.clear();
    }
    m_stopping.store(false);
    m_thread = std::thread([this] { Loop(); });
    return LDDP_NOERROR;
}

void CLddpDiscovery::Stop()
{
    if (m_loopThread.load() == std::this_thread::get_id())
    {
        m_stopping.store(true);
        return;  // from the callback: the thread ends when it returns
    }
    std::lock_guard<std::mutex> control(m_controlLock);
    m_stopping.store(true);
    if (m_thread.joinable())
    {
        JoinLocked();
    }
}

void CLddpDiscovery::JoinLocked()
{
    const char byte = 1;
    (void)!write(m_wakeWrite, &byte, 1);
    m_thread.join();
    close(m_wakeRead);
    close(m_wakeWrite);
    m_wakeRead = m_wakeWrite = -1;
}

uint32_t CLddpDiscovery::Inquire()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_fd < 0 || m_stopping.load())
    {
        return LDDP_NOT_STARTED;
    }
    SendInquiries();
    return LDDP_NOERROR;
}

void CLddpDiscovery::SendInquiries()
{
    const lddpwire::Header header = lddpwire::MakeHeader(lddpwire::MSG_INQUIRY, ++m_sequence, 0);
    for (const sockaddr_in& target : m_targets)
    {
        sendto(m_fd, &header, sizeof(header), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
    }
}

bool CLddpDiscovery::FindResponder(uint32_t kind, const std::string& key, sockaddr_in* out) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_fd < 0 || key.empty())
    {
        return false;
    }
    for (const auto& entry : m_devices)
    {
        const tagLDDP_DEVICE_INFO& info = entry.second.info;
        const bool match = kind == lddpwire::TARGET_MAC ? key == info.szMAC : key == info.szSerialNO;
        if (match)
        {
            *out = entry.second.responder;
            return true;
        }
    }
    return false;
}

bool CLddpDiscovery::IsTarget(const sockaddr_in& from) const
{
    for (const sockaddr_in& target : m_targets)
    {
        if (target.sin_addr.s_addr == from.sin_addr.s_addr && target.sin_port == from.sin_port)
        {
            return true;
        }
    }
    return false;
}

void CLddpDiscovery::Loop()
{
    m_loopThread.store(std::this_thread::get_id());
    const auto period = std::chrono::milliseconds(m_settings.inquiryPeriodMs);
    auto next = Clock::now() + period;
    std::vector<Event> events;
    while (!m_stopping.load())
    {
        const auto now = Clock::now();
        const int wait =
            now >= next
                ? 0
                : static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()) + 1;
        int fd;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            fd = m_fd;
        }
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        poll(p, 2, wait);
        if (m_stopping.load())
        {
            break;
        }
        if (p[0].revents & POLLIN)
        {
            Receive(&events);
        }
        if (Clock::now() >= next)
        {
            Tick(&events);
            next += period;
            if (next < Clock::now())
            {
                next = Clock::now() + period;
            }
        }
        Deliver(&events);
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        close(m_fd);
        m_fd = -1;
        m_devices.clear();
    }
    m_loopThread.store(std::thread::id());  // an id the system may give to another thread later
}

void CLddpDiscovery::Receive(std::vector<Event>* events)
{
    uint8_t buffer[lddpwire::kMaxDatagram + 1];
    for (int i = 0; i < kMaxReadsPerPass && !m_stopping.load(); ++i)
    {
        sockaddr_in from{};
        socklen_t fromLength = sizeof(from);
        int fd;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            fd = m_fd;
        }
        const ssize_t n = recvfrom(fd, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (n < 0)
        {
            return;
        }
        Event event;
        if (fromLength != sizeof(from) || from.sin_family != AF_INET || !IsTarget(from) ||
            !ParseAnnounce(buffer, static_cast<size_t>(n), &event.info))
        {
            continue;  // not an announcement of a responder we asked
        }
        std::lock_guard<std::mutex> lock(m_lock);
        auto found = m_devices.find(event.info.szSerialNO);
        if (found == m_devices.end())
        {
            Known known;
            known.info = event.info;
            known.info.iResult = LDDP_EVENT_ONLINE;
            known.responder = from;
            known.lastRound = m_round;
            m_devices.emplace(event.info.szSerialNO, known);
            event.info.iResult = LDDP_EVENT_ONLINE;
            events->push_back(event);
            continue;
        }
        found->second.lastRound = m_round;
        found->second.responder = from;
        if (!SameDevice(found->second.info, event.info))
        {
            found->second.info = event.info;
            event.info.iResult = LDDP_EVENT_UPDATE;
            events->push_back(event);
        }
    }
}

void CLddpDiscovery::Tick(std::vector<Event>* events)
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (auto it = m_devices.begin(); it != m_devices.end();)
    {
        if (m_round - it->second.lastRound >= static_cast<uint64_t>(m_settings.offlineAfter))
        {
            Event event;
            event.info = it->second.info;
            event.info.iResult = LDDP_EVENT_OFFLINE;
            events->push_back(event);
            it = m_devices.erase(it);
        }
        else
        {
            ++it;
        }
    }
    ++m_round;
    SendInquiries();
}

void CLddpDiscovery::Deliver(std::vector<Event>* events)
{
    for (const Event& event : *events)
    {
        if (m_stopping.load())
        {
            break;
        }
        m_callback(&event.info, m_user);
    }
    events->clear();
}
}  // namespace kxlddp
