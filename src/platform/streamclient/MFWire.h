#pragma once
// The management protocol of a stream-media server, shared by the client and the emulator. One TCP
// connection per management session; each request is a header and a fixed record, answered by a
// header and a fixed record with the same request id. Little-endian, no padding.

#include <cstdint>

namespace mfwire
{
const uint32_t kMagic = 0x464D584B;  // "KXMF"
const uint16_t kVersion = 1;

enum MessageType : uint16_t
{
    MSG_REMOTE_CONFIG_REQ = 1,
    MSG_REMOTE_CONFIG_RSP = 2,
    MSG_STATE_QUERY_REQ = 3,
    MSG_STATE_QUERY_RSP = 4,
};

#pragma pack(push, 1)
struct Header
{
    uint32_t magic;
    uint16_t version;
    uint16_t type;
    uint32_t requestId;
    uint32_t length;  // bytes of the record that follows; must equal the record size of the type
};
static_assert(sizeof(Header) == 16, "header is 16 bytes");

struct RemoteConfigReq
{
    uint16_t rtspPort;
    uint16_t privatePort;
    uint16_t poolUpper;
    uint16_t poolLower;
};
static_assert(sizeof(RemoteConfigReq) == 8, "remote config request is 8 bytes");

struct StatusRsp
{
    int32_t status;  // 0 success, else the server's error number
};
static_assert(sizeof(StatusRsp) == 4, "status is 4 bytes");

struct StateQueryRsp
{
    int32_t status;
    int32_t value1;  // relayed streams
    int32_t value2;  // connected clients
    uint16_t poolLower;
    uint16_t poolUpper;
    uint16_t rtspPort;
    uint16_t privatePort;
};
static_assert(sizeof(StateQueryRsp) == 20, "state answer is 20 bytes");
#pragma pack(pop)
}  // namespace mfwire
