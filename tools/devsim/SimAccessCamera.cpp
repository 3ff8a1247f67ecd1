// The emulated device's access-camera request: a remote configuration connection whose input is the
// channel number and the 68-byte block; the device reports "in progress", then its verdict, and keeps
// the connection until the client closes it.

#include <algorithm>
#include <cstring>

#include "SimDevice.h"
#include "SimSettings.h"

namespace devsim {
namespace {
using kxwire::Clock;
constexpr uint32_t kErrPassword = 1;
constexpr uint32_t kErrChannel = 4;
constexpr uint32_t kErrParameter = 17;
constexpr uint32_t kErrNotSupported = 23;
constexpr uint16_t kAccessCameraType = 205;
constexpr auto kSendTime = std::chrono::seconds(5);
}  // namespace

void CSimDevice::HoldAccessCamera(bool hold)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_holdAccessCamera.store(hold);
    }
    m_wake.notify_all();
}

void CSimDevice::ServeAccessCamera(const std::shared_ptr<kxwire::CSecureLink>& link,
                                   const std::vector<uint8_t>& request)
{
    kxwire::StatusRsp reply{kErrParameter};
    const auto deadline = Clock::now() + kSendTime;
    kxwire::RemoteConfigReq req{};
    uint8_t ticket[32] = {};
    bool proven = false;
    int32_t channel = -1;
    tagNET_KX_ACCESS_CAMERA_INFO block{};
    memcpy(&req, request.data(), sizeof(req));
    {
        std::lock_guard<std::mutex> lock(m_lock);
        proven = ProvesSession(req.sessionId, req.proof, *link, ticket);
    }
    const bool sized = request.size() == sizeof(req) + req.inSize && req.inSize == sizeof(channel) + sizeof(block);
    if (sized)
    {
        memcpy(&channel, request.data() + sizeof(req), sizeof(channel));
        memcpy(&block, request.data() + sizeof(req) + sizeof(channel), sizeof(block));
    }
    bool drop = false;
    if (!sized)
    {
        reply.status = kErrParameter;
    }
    else if (!proven)
    {
        reply.status = kErrPassword;
    }
    else
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        const auto refused = m_refusedConfig.find(NET_KX_SET_ACCESS_CAMERA_INFO);
        drop = m_configWriteHook && m_configWriteHook(NET_KX_SET_ACCESS_CAMERA_INFO, channel);
        reply.status = refused != m_refusedConfig.end()           ? refused->second
                       : m_config.deviceType != kAccessCameraType ? kErrNotSupported
                       : !HasChannel(channel)                     ? kErrChannel
                                                                  : 0;
    }
    if (drop)
    {
        // As a broken connection would: nothing stored or answered.
        link->Shutdown();
        return;
    }
    const bool accepted = reply.status == 0;
    if (!SendAttachAnswer(*link, kxwire::MSG_RCFG_RSP, &reply, sizeof(reply), proven ? ticket : nullptr, deadline) ||
        !accepted)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_configLinks.push_back(link);
    }
    auto report = [&](uint32_t status) {
        kxwire::RemoteConfigHead head{NET_KX_REMOTECONFIG_STATUS, sizeof(status)};
        uint8_t bytes[sizeof(head) + sizeof(status)];
        memcpy(bytes, &head, sizeof(head));
        memcpy(bytes + sizeof(head), &status, sizeof(status));
        return link->Send(kxwire::MSG_RCFG_DATA, 0, bytes, sizeof(bytes), Clock::now() + kSendTime);
    };
    if (report(NET_KX_LONGCFG_PROCESSING))
    {
        {
            std::unique_lock<std::mutex> lock(m_lock);
            while (m_holdAccessCamera.load() && !m_stopping.load() && !link->IsShutdown())
            {
                m_wake.wait_for(lock, std::chrono::milliseconds(100));
            }
        }
        bool stored = false;
        if (AccessCameraInRange(block) && !m_failAccessCamera.load())
        {
            std::vector<uint8_t> current;
            if (GetConfig(NET_KX_GET_ACCESS_CAMERA_INFO, channel, sizeof(block), &current) == 0)
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_store[{NET_KX_GET_ACCESS_CAMERA_INFO, channel}].assign(
                    reinterpret_cast<const uint8_t*>(&block), reinterpret_cast<const uint8_t*>(&block) + sizeof(block));
                stored = true;
            }
        }
        if (report(stored ? NET_KX_LONGCFG_SUCCEEDED : NET_KX_LONGCFG_FAILED))
        {
            kxwire::FrameHeader header{};
            std::vector<uint8_t> payload;
            while (!m_stopping.load() && !link->IsShutdown())
            {
                const kxwire::ReadResult result =
                    link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(200));
                if (result != kxwire::ReadResult::Timeout && result != kxwire::ReadResult::Ok)
                {
                    break;
                }
            }
        }
    }
    link->Shutdown();
    std::lock_guard<std::mutex> lock(m_lock);
    m_configLinks.erase(std::remove(m_configLinks.begin(), m_configLinks.end(), link), m_configLinks.end());
}
}  // namespace devsim
