#pragma once
// The framed device protocol shared by the SDK client and the device emulator (docs/device-protocol.md).
//
// Every frame: a 20-byte header (magic, version, flags, type, request id, payload length, reserved),
// then the payload. The first two frames of a connection (HELLO, HELLO_ACK) are plain and carry X25519
// public keys and nonces; every later frame is AES-256-GCM encrypted with a key per direction derived by
// HKDF-SHA256 from the shared secret, both nonces and the optional link-encryption key record. The header
// is authenticated as additional data and the GCM nonce is a per-direction frame counter, so a replayed,
// reordered or tampered frame fails. Payload lengths are checked against kMaxPayload before anything is
// read; each message type then checks its exact size.
//
// Login: the client names the user, the device proves first that it holds the user's password key
// (scrypt with the device's salt and work factor, KXLogin.h), and only then does the client prove it.
// Every further connection proves the login's session both ways: the request carries the client's
// proof, and its answer record is followed by the device's (kAnswerProofSize bytes).

#include <cstddef>
#include <cstdint>

#include "KXRecords.h"

namespace kxwire {
constexpr uint32_t kMagic = 0x504E584B;  // "KXNP"
constexpr uint8_t kVersion = 2;
constexpr uint8_t kFlagEncrypted = 0x01;
constexpr uint32_t kMaxPayload = 4u * 1024u * 1024u;
constexpr size_t kTagSize = 16;
constexpr size_t kKeyRecordSize = 128;
constexpr size_t kLoginSaltSize = 16;
constexpr size_t kAnswerProofSize = 32;  // follows the answer record of every further connection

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
    MSG_LOGIN_REQ = 0x10,   // LoginReq: the user name
    MSG_LOGIN_RSP = 0x11,   // LoginRsp: the answer to the client's proof or abort
    MSG_ATTACH_REQ = 0x12,  // opens a live stream connection: AttachReq
    MSG_ATTACH_RSP = 0x13,  // StatusRsp + device proof
    MSG_ACTIVATE_REQ = 0x14,
    MSG_ACTIVATE_RSP = 0x15,
    MSG_RESOLVE_REQ = 0x16,
    MSG_RESOLVE_RSP = 0x17,
    MSG_PLAYBACK_REQ = 0x18,     // opens a playback connection: PlaybackReq
    MSG_PLAYBACK_RSP = 0x19,     // PlaybackRsp + device proof
    MSG_VOICE_REQ = 0x1A,        // opens a voice talk or broadcast connection: VoiceReq
    MSG_VOICE_RSP = 0x1B,        // VoiceRsp + device proof
    MSG_RCFG_REQ = 0x1C,         // opens a remote configuration connection: RemoteConfigReq + input
    MSG_RCFG_RSP = 0x1D,         // StatusRsp + device proof
    MSG_LOGIN_CHALLENGE = 0x1E,  // device to client, answers MSG_LOGIN_REQ: LoginChallenge
    MSG_LOGIN_PROOF = 0x1F,      // client to device, answers a challenge of status 0: LoginProof
    MSG_REQUEST = 0x20,
    MSG_RESPONSE = 0x21,
    MSG_LOGIN_ABORT = 0x22,  // client to device instead of MSG_LOGIN_PROOF: it gives up (no payload)
    MSG_FLOW_REQ = 0x23,     // opens a network flow test connection: FlowTestReq
    MSG_FLOW_RSP = 0x24,     // StatusRsp + device proof
    MSG_PING = 0x30,
    MSG_PONG = 0x31,
    MSG_ALARM = 0x40,
    MSG_STREAM_HEADER = 0x51,
    MSG_STREAM_DATA = 0x52,
    MSG_PLAY_CONTROL = 0x53,  // client to device on a playback connection: PlayControl
    MSG_PLAY_END = 0x54,      // device to client: the whole span was sent (no payload)
    MSG_VOICE_DATA = 0x55,    // either way on a voice connection: G.711 mu-law bytes, 8 kHz mono
    MSG_RCFG_DATA = 0x56,     // either way on a remote configuration connection: RemoteConfigHead + data
    MSG_FLOW_DATA = 0x57,     // device to client on a flow test connection: NET_KX_FLOW_INFO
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
    OP_FIND_START = 15,      // FindStartReq + condition record; reply: FindStartRsp
    OP_FIND_NEXT = 16,       // FindNextReq; reply: FindNextRsp + count records
    OP_FIND_CLOSE = 17,      // FindCloseReq
    OP_LABEL_INSERT = 18,    // LabelInsertReq; reply: NET_KX_LABEL_IDENTIFY
    OP_LABEL_MODIFY = 19,    // op + NET_KX_MOD_LABEL_PARAM
    OP_LABEL_DELETE = 20,    // op + NET_KX_DEL_LABEL_PARAM
    OP_GET_PICTURE = 21,     // PictureReq; reply: the JPEG bytes
    OP_PTZ_CONTROL = 22,     // PtzRequest (a1 stop, a2 speed)
    OP_PTZ_PRESET = 23,      // PtzRequest (a1 preset number)
    OP_PTZ_TRACK = 24,       // PtzRequest
    OP_PTZ_CRUISE = 25,      // PtzRequest (a1 route, a2 point, a3 value)
    OP_PTZ_GET_CRUISE = 26,  // PtzRequest (a1 route); reply: NET_KX_CRUISE_RET
    OP_PTZ_SEL_ZOOM = 27,    // PtzRequest + NET_KX_POINT_FRAME
};

// Searches of OP_FIND_START and the record each one returns.
enum FindKind : uint32_t
{
    FIND_FILES = 1,        // NET_KX_FILECOND -> NET_KX_FINDDATA_V30
    FIND_FILES_PCNVR = 2,  // NET_KX_FIND_FILE_PCNVR -> NET_KX_FINDDATA_PCNVR
    FIND_LABELS = 3,       // NET_KX_FIND_LABEL -> NET_KX_FINDLABEL_DATA
    FIND_SMART = 4,        // NET_KX_SMART_SEARCH_PARAM -> NET_KX_SMART_SEARCH_RET
    FIND_EVENTS = 5,       // NET_KX_SEARCH_EVENT_PARAM -> NET_KX_SEARCH_EVENT_RET
    FIND_PICTURES = 6,     // NET_KX_FIND_PICTURE_PARAM -> NET_KX_FIND_PICTURE
};

// State of a FindNextRsp.
enum FindState : uint32_t
{
    FIND_STATE_ITEMS = 0,  // records follow; more may come
    FIND_STATE_BUSY = 1,   // the device is still searching; ask again
    FIND_STATE_DONE = 2,   // the records that follow (possibly none) are the last
};

constexpr uint32_t kMaxFindBatch = 256;     // records per FindNextRsp
constexpr uint32_t kMaxFindResults = 4000;  // records of one search; a caller searches again from the last
constexpr uint32_t kPlaybackBlock = 65536;  // a playback data block carries whole packets up to this size

constexpr uint32_t kVoiceFrameBytes = 320;    // 40 ms of G.711 at 8 kHz
constexpr uint32_t kMaxVoiceFrame = 8000;     // at most one second in a frame
constexpr uint32_t kMaxRemoteConfig = 65536;  // input or data of a remote configuration

// Modes of VoiceReq.
enum VoiceMode : uint32_t
{
    VOICE_TALK = 1,       // both ways
    VOICE_BROADCAST = 2,  // client to device only
};

// Modes of PlaybackReq.
enum PlayMode : uint32_t
{
    PLAY_BY_NAME = 1,
    PLAY_BY_TIME = 2,
    PLAY_BY_TIME_PCNVR = 3,
};

// Commands of PlayControl.
enum PlayCommand : uint32_t
{
    PLAY_CMD_START = 1,  // start sending the span
    PLAY_CMD_SPEED = 2,  // value: transfer limit in kbit/s, 0 none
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
};

// Key derivation functions of LoginChallenge.
enum LoginKdf : uint32_t
{
    KDF_SCRYPT = 1,  // scrypt with N = 2^cost, r = 8, p = 1
};

struct LoginChallenge
{
    uint32_t status;               // 0: a challenge follows; else an SDK error number and the login ends
    uint32_t kdf;                  // LoginKdf
    uint32_t cost;                 // the work factor of the password key (log2 of scrypt's N)
    uint8_t salt[kLoginSaltSize];  // the device's salt
    uint8_t proof[32];             // the device's proof of the password key (KXLogin.h)
};

struct LoginProof
{
    uint8_t proof[32];  // the client's proof of the password key
};

struct LoginRsp
{
    uint32_t status;  // 0 or an SDK error number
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

struct FindStartReq
{
    uint32_t op;
    uint32_t kind;  // FindKind
    uint32_t size;  // condition bytes that follow
};

struct FindStartRsp
{
    uint32_t searchId;
    uint32_t recordSize;
};

struct FindNextReq
{
    uint32_t op;
    uint32_t searchId;
    uint32_t maxCount;  // 1 to kMaxFindBatch
};

struct FindNextRsp
{
    uint32_t state;  // FindState
    uint32_t count;  // records that follow
    uint32_t recordSize;
};

struct FindCloseReq
{
    uint32_t op;
    uint32_t searchId;
};

struct LabelInsertReq
{
    uint32_t op;
    uint32_t playbackId;  // PlaybackRsp::playbackId of the caller's playback
    NET_KX_RECORD_LABEL label;
};

struct PictureReq
{
    uint32_t op;
    char name[64];
    uint32_t bufferSize;  // the picture must fit
};

struct PlaybackReq
{
    uint32_t sessionId;
    uint8_t proof[32];  // HMAC(ticket, "attach" | transcript of this connection)
    uint32_t mode;      // PlayMode
    int32_t channel;
    char fileName[100];  // PLAY_BY_NAME
    NET_KX_TIME start;
    NET_KX_TIME stop;
    char address[16];  // PLAY_BY_TIME_PCNVR: the camera
    uint16_t port;
    uint16_t reserved;
    char identifier[48];
};

struct PlaybackRsp
{
    uint32_t status;
    uint32_t playbackId;
    int32_t channel;
    uint32_t reserved;
    uint64_t totalBytes;  // bytes of the whole stream (header and packets)
    NET_KX_TIME start;    // the span that will be sent
    NET_KX_TIME stop;
};

struct PlayControl
{
    uint32_t command;  // PlayCommand
    uint32_t value;
};

struct PtzRequest
{
    uint32_t op;
    int32_t channel;
    uint32_t command;
    uint32_t a1;
    uint32_t a2;
    uint32_t a3;
};

struct VoiceReq
{
    uint32_t sessionId;
    uint8_t proof[32];  // HMAC(ticket, "attach" | transcript of this connection)
    uint32_t mode;      // VoiceMode
    uint32_t voiceChannel;
    uint32_t reserved;
};

struct VoiceRsp
{
    uint32_t status;
    uint32_t sampleRate;  // 8000
    uint32_t frameBytes;  // bytes the device sends per frame
    uint32_t reserved;
};

struct RemoteConfigReq
{
    uint32_t sessionId;
    uint8_t proof[32];  // HMAC(ticket, "attach" | transcript of this connection)
    uint32_t command;
    uint32_t inSize;  // input bytes that follow
};

struct FlowTestReq
{
    uint32_t sessionId;
    uint8_t proof[32];   // HMAC(ticket, "attach" | transcript of this connection)
    uint32_t cardIndex;  // NET_KX_FLOW_TEST_PARAM's lCardIndex
    uint32_t interval;   // in 100 ms, 1 to 600
};

struct RemoteConfigHead
{
    uint32_t type;    // client to device: the send type; device to client: the callback type
    uint32_t length;  // bytes that follow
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
