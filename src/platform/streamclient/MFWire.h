#pragma once
// The protocol of a stream-media server, shared by the client and the emulator (docs/stream-server.md).
// Both ports speak the secure link of the device protocol (kxwire::CSecureLink: X25519 key agreement,
// then AES-256-GCM frames); each message below is one frame whose type is the message type, whose
// request id pairs an answer with its request, and whose payload is the record of the fixed size of
// its type. Little-endian, no padding.
//
// Management (the private port): one connection per session; each request is answered by one message
// with the same request id.
//
// Relay (the RTSP port): the client opens with MSG_OPEN_REQ carrying the stream URL (StreamUrl.h)
// with its password left out. The server logs in to the device as the URL's user and hands the
// device's challenge to the client (MSG_OPEN_CHALLENGE); the client checks the device's proof and
// answers with its own (MSG_OPEN_PROOF), which the server passes on. No password or password key
// reaches the server. MSG_OPEN_RSP ends the opening, at any step. MSG_PLAY_REQ starts the stream: the
// server pushes MSG_STREAM_HEADER (the 40-byte stream header, before any packet and again whenever the
// device sends a new one) and MSG_STREAM_DATA (the device's blocks as they came), both with request id
// 0; pushed messages may come before MSG_PLAY_RSP. The video-parameter requests may be made at any
// time after the stream started. Closing the connection ends the stream and the login.

#include <cstdint>

#include "KXWire.h"

namespace mfwire {
enum MessageType : uint16_t
{
    MSG_REMOTE_CONFIG_REQ = 1,
    MSG_REMOTE_CONFIG_RSP = 2,
    MSG_STATE_QUERY_REQ = 3,
    MSG_STATE_QUERY_RSP = 4,

    MSG_OPEN_REQ = 16,        // the URL's bytes without the password, 1 to kMaxUrlBytes, no terminating zero
    MSG_OPEN_RSP = 17,        // StatusRsp
    MSG_PLAY_REQ = 18,        // no record
    MSG_PLAY_RSP = 19,        // StatusRsp
    MSG_GET_VIDEO_REQ = 20,   // no record
    MSG_GET_VIDEO_RSP = 21,   // VideoParamsRsp
    MSG_SET_VIDEO_REQ = 22,   // VideoParams
    MSG_SET_VIDEO_RSP = 23,   // StatusRsp
    MSG_OPEN_CHALLENGE = 24,  // server to client: OpenChallenge
    MSG_OPEN_PROOF = 25,      // client to server: kxwire::LoginProof
    MSG_STREAM_HEADER = 32,   // kStreamHeaderBytes
    MSG_STREAM_DATA = 33,     // 1 to kMaxBlockBytes
};

const uint32_t kMaxUrlBytes = 999;
const uint32_t kStreamHeaderBytes = 40;
const uint32_t kMaxBlockBytes = kxwire::kMaxPayload;  // a block as the device SDK delivers it

#pragma pack(push, 1)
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

// The device's challenge of the server's login (status 0), and the transcript of the server's
// connection to the device that its proofs are bound to.
struct OpenChallenge
{
    kxwire::LoginChallenge challenge;
    uint8_t transcript[32];
};

struct VideoParams
{
    int32_t brightness;  // each 0 to 10, as the device keeps them
    int32_t contrast;
    int32_t saturation;
    int32_t hue;
};
static_assert(sizeof(VideoParams) == 16, "video parameters are 16 bytes");

struct VideoParamsRsp
{
    int32_t status;
    VideoParams params;
};
static_assert(sizeof(VideoParamsRsp) == 20, "video parameter answer is 20 bytes");
#pragma pack(pop)
}  // namespace mfwire
