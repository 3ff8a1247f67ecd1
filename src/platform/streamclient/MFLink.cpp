#include "MFLink.h"

#include <cstring>

#include "StreamClient.h"

namespace mflink {
std::shared_ptr<kxwire::CSecureLink> Connect(const std::string& address, uint16_t port, Clock::time_point deadline)
{
    bool timedOut = false;
    const int fd = kxwire::ConnectTcp(address, port, deadline, &timedOut);
    if (fd < 0)
    {
        return nullptr;
    }
    auto link = std::make_shared<kxwire::CSecureLink>(fd);
    kxwire::ReadResult result;
    if (!link->ClientHandshake(kxwire::LinkKeyConfig(), deadline, &result))
    {
        return nullptr;
    }
    return link;
}

int ErrorOfRead(kxwire::ReadResult result)
{
    switch (result)
    {
        case kxwire::ReadResult::Ok:
            return MF_NOERROR;
        case kxwire::ReadResult::Timeout:
            return MF_ERR_TIMEOUT;
        case kxwire::ReadResult::Closed:
            return MF_ERR_CLOSED;
        default:
            return MF_ERR_DATA;
    }
}

int ReadAnswer(kxwire::CSecureLink& link, uint16_t type, uint32_t requestId, void* record, uint32_t size,
               Clock::time_point deadline)
{
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    const int error = ErrorOfRead(link.Read(&header, &payload, deadline, deadline));
    if (error != MF_NOERROR)
    {
        return error;
    }
    if (header.type != type || header.requestId != requestId || payload.size() != size)
    {
        return MF_ERR_DATA;
    }
    memcpy(record, payload.data(), size);
    return MF_NOERROR;
}
}  // namespace mflink
