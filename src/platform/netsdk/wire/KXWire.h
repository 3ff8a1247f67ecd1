#pragma once
// The framed device protocol shared by the SDK client and the device emulator.
//
// Every frame: a 20-byte header (magic, version, flags, type, request id, payload length, reserved),
// then the payload. The first two frames of a connection (HELLO, HELLO_ACK) are plain and carry X25519
// public keys and nonces; every later frame is AES-256-GCM encrypted with a key per direction derived by
// HKDF-SHA256 from the shared secret, both nonces and the optional link-encryption key record. The header
// is authenticated as additional data and the GCM nonce is a per-direction frame counter, so a replayed,
// reordered or tampered frame fails. Payload lengths are checked against kMaxPayload before anything is
// read; each message type then checks its exact size.

#include <cstddef>
#include <cstdint>

#include "KXRecords.h"

namespace kxwire
{
constexpr uint32_t kMagic = 0x504E584B;  // "KXNP"
constexpr uint8_t kVersion = 1;
constexpr uint8_t kFlagEncrypted = 0x01;
constexpr uint32_t kMaxPayload = 4u * 1024u * 1024u;
constexpr size_t kTagSize = 16;
constexpr size_t kKeyRecordSize = 128;

#pragma pack(push, 1)
struct FrameHeader
{
    uint32_t magic;
    uint8_t version;
    uint8_t flags;
    uint16_t type;
    uint32_t requestId;
    uint32_t length;    // payload bytes (plain text length)
    uint32_t reserved;  // 0
};
static_assert(sizeof(FrameHeader) == 20, "frame header is 20 bytes");
#pragma pack(pop)

enum MsgType : uint16_t
{
    MSG_HELLO = 1,
    MSG_HELLO_ACK = 2,
    MSG_LOGIN_REQ = 0x10,
    MSG_LOGIN_RSP = 0x11,
    MSG_ATTACH_REQ = 0x12,
    MSG_ATTACH_RSP = 0x13,
    MSG_ACTIVATE_REQ = 0x14,
    MSG_ACTIVATE_RSP = 0x15,
    MSG_RESOLVE_REQ = 0x16,
    MSG_RESOLVE_RSP = 0x17,
    MSG_REQUEST = 0x20,
    MSG_RESPONSE = 0x21,
    MSG_PING = 0x30,
    MSG_PONG = 0x31,
    MSG_ALARM = 0x40,
    MSG_STREAM_HEADER = 0x51,
    MSG_STREAM_DATA = 0x52,
};

// Operations of MSG_REQUEST (first 32-bit word of the payload).
enum RequestOp : uint32_t
{
    OP_GET_CONFIG = 1,         // ConfigRequest; reply: the record
    OP_SET_CONFIG = 2,         // ConfigRequest + record
    OP_GET_DEVICE_CONFIG = 3,  // MultiRequest + input; reply: count statuses + output
    OP_GET_DEVICE_STATUS = 4,  // MultiRequest + input; reply: count statuses + output
    OP_REMOTE_CONTROL = 5,     // ConfigRequest (channel unused) + input
    OP_GET_ABILITY = 6,        // ConfigRequest (command = ability type, size = output size) + input
    OP_GET_WORKSTATE = 7,      // reply: NET_KX_WORKSTATE_V30
    OP_CAPTURE_JPEG = 8,       // ConfigRequest (command = picture size, size = quality); reply: JPEG bytes
    OP_ARM = 9,
    OP_DISARM = 10,
    OP_MAKE_KEYFRAME = 11,     // ConfigRequest (command = 0 main, 1 sub, 2 zero)
    OP_GET_VIDEO_EFFECT = 12,  // ConfigRequest; reply: VideoEffect
    OP_SET_VIDEO_EFFECT = 13,  // ConfigRequest + VideoEffect
    OP_LOGOUT = 14,
};

#pragma pack(push, 1)
struct HelloMsg
{
    uint8_t publicKey[32];
    uint8_t nonce[32];
    uint32_t reserved;
};
static_assert(sizeof(HelloMsg) == 68, "hello is 68 bytes");

struct LoginReq
{
    char userName[64];
    uint8_t proof[32];
};

struct LoginRsp
{
    uint32_t status;    // 0 or an SDK error number
    uint8_t proof[32];  // the device's proof (status 0)
    uint32_t sessionId;
    uint8_t ticket[32];    // secret of the session, proves further connections
    uint32_t keepAliveMs;  // the device's expected ping interval (informative)
    NET_KX_DEVICEINFO_V30 deviceInfo;
};

struct AttachReq
{
    uint32_t sessionId;
    uint8_t proof[32];  // HMAC(ticket, "attach" | transcript of this connection)
    int32_t channel;
    uint32_t streamType;   // 0 main, 1 sub
    uint32_t zeroChannel;  // 1 for a zero channel
};

struct StatusRsp
{
    uint32_t status;
};

struct ActivateReq
{
    uint8_t password[16];
};

struct ResolveReq
{
    char name[64];    // device (DDNS) name, empty to use the serial
    char serial[64];  // serial number, empty to use the name
};

struct ResolveRsp
{
    uint32_t status;
    char address[64];
    uint32_t port;
};

struct ConfigRequest
{
    uint32_t op;
    uint32_t command;
    int32_t channel;
    uint32_t size;
};

struct MultiRequest
{
    uint32_t op;
    uint32_t command;
    uint32_t count;
    uint32_t inSize;
    uint32_t outSize;
};

struct ResponseHead
{
    uint32_t status;  // 0 or an SDK error number; data follows on 0
};

struct VideoEffect
{
    uint32_t brightness;
    uint32_t contrast;
    uint32_t saturation;
    uint32_t hue;
};

// MSG_ALARM: head, then length bytes of the message body.
struct AlarmHead
{
    uint32_t command;
    NET_KX_ALARMER claimed;  // what the device says about itself; the client does not trust it
    uint32_t length;
};
#pragma pack(pop)

// Outcome of a frame read.
enum class ReadResult
{
    Ok,
    Timeout,
    Closed,
    Malformed,  // bad magic, version, flags, reserved field or length
    Oversized,
    Tampered,  // authentication failed
};

const char* ReadResultText(ReadResult result);

// Key material of one side for the handshake.
struct LinkKeyConfig
{
    bool enabled = false;
    uint8_t number = 0;
    uint8_t keyRecord[kKeyRecordSize] = {};
};
}  // namespace kxwire
