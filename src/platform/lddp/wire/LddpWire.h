#pragma once
// The LAN discovery protocol shared by the discovery stand-in and the device emulator
// (docs/discovery-protocol.md). UDP datagrams, little-endian, no padding.
//
// Every datagram: a 16-byte header (magic, version, type, reserved, sequence, payload length) and
// the payload; the length must equal the datagram's size less the header and each type has one exact
// payload size. Texts are fixed fields; a receiver copies them bounded and terminated.
//
// Inquiry and announcements are plain. A request that changes a device runs an exchange of its own:
// OPEN (client key and nonce), OPEN_ACK (device key and nonce; for the network parameters of an
// activated device also the device's proof of the administrator's password key), REQUEST (the sealed
// body; for the network parameters the client's proof instead of the password), RESULT (sealed).

#include <cstddef>
#include <cstdint>

#include "KXWire.h"

namespace lddpwire {
constexpr uint32_t kMagic = 0x444C584B;  // "KXLD"
constexpr uint8_t kVersion = 1;
constexpr size_t kMaxDatagram = 1400;
constexpr uint16_t kDefaultPort = 7061;  // the demo emulator's discovery port
constexpr size_t kTextSize = 64;
constexpr size_t kTagSize = 16;
constexpr size_t kKeyFileSize = 256;      // largest key file a device hands out
constexpr size_t kAnswerFileSize = 1024;  // largest answer file a client sends
constexpr const char* kAdminUser = "admin";

#pragma pack(push, 1)
struct Header
{
    uint32_t magic;
    uint8_t version;
    uint8_t type;
    uint16_t reserved;  // 0
    uint32_t sequence;  // inquiry number, or the exchange's request number
    uint32_t length;    // payload bytes
};
static_assert(sizeof(Header) == 16, "discovery header is 16 bytes");

enum MsgType : uint8_t
{
    MSG_INQUIRY = 1,      // client to responder, no payload
    MSG_ANNOUNCE = 2,     // responder to client, one per device: Announce
    MSG_OPEN = 0x10,      // client to responder: OpenReq
    MSG_OPEN_ACK = 0x11,  // OpenAck
    MSG_REQUEST = 0x12,   // uint32 exchange id, sealed body, tag
    MSG_RESULT = 0x13,    // uint32 exchange id, sealed ResultBody, tag
    MSG_ABORT = 0x14,     // uint32 exchange id: the client gives up (the device did not prove itself)
};

struct Announce
{
    char serial[kTextSize];
    char mac[kTextSize];
    char ipv4[kTextSize];
    char mask[kTextSize];
    char gateway[kTextSize];
    char ipv6[kTextSize];
    char ipv6Gateway[kTextSize];
    char softwareVersion[kTextSize];
    char dspVersion[kTextSize];
    char startTime[kTextSize];
    char typeName[kTextSize];
    int32_t deviceType;
    uint32_t port;
    uint32_t channels;
    uint32_t httpPort;
    uint8_t ipv6Prefix;
    uint8_t abilities;  // 0x20 key-file reset, 0x40 key-file reset with a new password
    uint8_t netFlag;
    uint8_t inactive;  // nonzero: no administrator password yet
};
static_assert(sizeof(Announce) == 11 * kTextSize + 20, "announcement is 724 bytes");

enum Operation : uint32_t
{
    OP_MODIFY_NET = 1,     // NetParamBody; the device proves itself first
    OP_ACTIVATE = 2,       // ActivateBody
    OP_RESET_CODE = 3,     // ResetCodeBody: back to the default password
    OP_RESET_KEYFILE = 4,  // ResetKeyFileBody
    OP_GET_CONFIG = 5,     // GetConfigBody; the result carries the key file
};

enum TargetKind : uint32_t
{
    TARGET_SERIAL = 1,
    TARGET_MAC = 2,
};

struct OpenReq
{
    uint32_t operation;
    uint32_t targetKind;
    char target[kTextSize];  // serial number or MAC address, terminated
    uint8_t clientPublic[32];
    uint8_t clientNonce[32];
};
static_assert(sizeof(OpenReq) == 136, "open request is 136 bytes");

struct OpenAck
{
    uint32_t status;  // 0: the exchange is open; else a device status and the exchange ends
    uint32_t exchangeId;
    uint8_t devicePublic[32];
    uint8_t deviceNonce[32];
    kxwire::LoginChallenge challenge;  // OP_MODIFY_NET: the device's proof; zero otherwise
};
static_assert(sizeof(OpenAck) == 72 + sizeof(kxwire::LoginChallenge), "open answer");

struct NetParams
{
    char ipv4[16];
    char mask[16];
    char gateway[16];
    char ipv6[128];
    char ipv6Gateway[128];
    uint16_t port;
    uint8_t ipv6Prefix;
    uint8_t netFlag;
    uint16_t httpPort;
    uint8_t reserved[126];
};
static_assert(sizeof(NetParams) == 436, "network parameters are 436 bytes");

struct NetParamBody
{
    uint8_t proof[32];  // the client's proof of the administrator's password key
    NetParams params;
};

struct ActivateBody
{
    char password[16];  // zero bytes after a shorter one
};

struct ResetCodeBody
{
    char code[128];  // terminated
};

struct ResetKeyFileBody
{
    uint32_t answerLength;
    uint8_t answer[kAnswerFileSize];
    char password[16];  // empty: the default password
};

struct GetConfigBody
{
    uint32_t command;  // 1: the key file
};

struct ResultBody
{
    uint32_t status;
    uint32_t length;  // bytes of data used
    uint8_t data[kKeyFileSize];
};
#pragma pack(pop)

// Device statuses; the stand-in reports them as its last error.
enum Status : uint32_t
{
    STATUS_OK = 0,
    STATUS_PASSWORD = 1,        // wrong proof
    STATUS_PARAMETER = 17,      // a field the device refuses
    STATUS_NOT_SUPPORTED = 23,  // the device offers no such operation
    STATUS_FAILED = 29,
    STATUS_USER_LOCKED = 153,
    STATUS_NOT_ACTIVATED = 250,
    STATUS_NO_DEVICE = 2002,  // the responder hosts no such device
    STATUS_ALREADY_ACTIVE = 2008,
    STATUS_WRONG_CODE = 2009,    // security code does not match
    STATUS_WRONG_ANSWER = 2010,  // answer file does not match the last key file
};

// The plain body size of an operation's request (0 for an unknown one).
size_t BodySize(uint32_t operation);

// Writes a header for a payload of that size.
Header MakeHeader(uint8_t type, uint32_t sequence, uint32_t length);
// The header of a received datagram: false unless magic, version and reserved hold and the length
// equals the bytes after the header. payload points behind the header.
bool CheckDatagram(const uint8_t* data, size_t size, Header* header, const uint8_t** payload);

// Copies a fixed text field into a C string of outSize bytes: at most outSize - 1 bytes, up to the
// field's first NUL, always terminated. Returns whether the field held a NUL.
bool CopyText(char* out, size_t outSize, const char* field, size_t fieldSize);
// Writes text into a fixed field, cut to fieldSize - 1 bytes, zero-filled.
void PutText(char* field, size_t fieldSize, const char* text);
}  // namespace lddpwire
