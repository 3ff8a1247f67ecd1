#include "StreamClient.h"

#include <memory>

#include "MFLink.h"
#include "MFWire.h"

namespace {
using mflink::Clock;

struct Session
{
    std::shared_ptr<kxwire::CSecureLink> link;
    uint32_t nextRequest = 1;
};

// One request and its answer; the answer's record must have exactly replySize bytes.
int Exchange(Session* session, uint16_t type, const void* request, uint32_t requestSize, uint16_t replyType,
             void* reply, uint32_t replySize)
{
    const Clock::time_point deadline = mflink::After(kMFTimeoutMs);
    const uint32_t requestId = session->nextRequest++;
    if (!session->link->Send(type, requestId, request, requestSize, deadline))
    {
        return MF_ERR_SEND;
    }
    return mflink::ReadAnswer(*session->link, replyType, requestId, reply, replySize, deadline);
}
}  // namespace

MF_HANDLE MF_ClientInit(const char* address, uint16_t port)
{
    if (address == nullptr || *address == '\0' || port == 0)
    {
        return nullptr;
    }
    auto link = mflink::Connect(address, port, mflink::After(kMFTimeoutMs));
    if (!link)
    {
        return nullptr;
    }
    auto* session = new Session;
    session->link = std::move(link);
    return session;
}

int MF_ClientRemoteConfig(MF_HANDLE handle, uint16_t rtspPort, uint16_t privatePort, uint16_t poolUpper,
                          uint16_t poolLower, int* error)
{
    int local = 0;
    int* out = error != nullptr ? error : &local;
    if (handle == nullptr)
    {
        *out = MF_ERR_PARAMETER;
        return -1;
    }
    mfwire::RemoteConfigReq request{rtspPort, privatePort, poolUpper, poolLower};
    mfwire::StatusRsp reply{};
    int result = Exchange(static_cast<Session*>(handle), mfwire::MSG_REMOTE_CONFIG_REQ, &request, sizeof(request),
                          mfwire::MSG_REMOTE_CONFIG_RSP, &reply, sizeof(reply));
    if (result == MF_NOERROR)
    {
        result = reply.status;
    }
    *out = result;
    return result == MF_NOERROR ? 0 : -1;
}

int MF_StateQuery(MF_HANDLE handle, int* value1, int* value2, uint16_t* poolLower, uint16_t* poolUpper,
                  uint16_t* rtspPort, int* error)
{
    int local = 0;
    int* out = error != nullptr ? error : &local;
    if (handle == nullptr || poolLower == nullptr || poolUpper == nullptr || rtspPort == nullptr)
    {
        *out = MF_ERR_PARAMETER;
        return -1;
    }
    mfwire::StateQueryRsp reply{};
    int result = Exchange(static_cast<Session*>(handle), mfwire::MSG_STATE_QUERY_REQ, nullptr, 0,
                          mfwire::MSG_STATE_QUERY_RSP, &reply, sizeof(reply));
    if (result == MF_NOERROR)
    {
        result = reply.status;
    }
    // The server's own rules for its ports: a stream port, a pool whose lower end is not above its
    // upper one; and no count below zero.
    if (result == MF_NOERROR &&
        (reply.rtspPort == 0 || reply.poolLower > reply.poolUpper || reply.value1 < 0 || reply.value2 < 0))
    {
        result = MF_ERR_DATA;
    }
    *out = result;
    if (result != MF_NOERROR)
    {
        return -1;
    }
    if (value1 != nullptr)
    {
        *value1 = reply.value1;
    }
    if (value2 != nullptr)
    {
        *value2 = reply.value2;
    }
    *poolLower = reply.poolLower;
    *poolUpper = reply.poolUpper;
    *rtspPort = reply.rtspPort;
    return 0;
}

void MF_ClientDestroy(MF_HANDLE handle)
{
    auto* session = static_cast<Session*>(handle);
    if (session == nullptr)
    {
        return;
    }
    session->link->Shutdown();
    delete session;
}
