#pragma once
// The LAN discovery library (LDDP_...): finds devices by UDP inquiries to the configured responders
// (LddpSettings.h; loopback only), reports each device's arrival, change and silence to a callback,
// and changes a found device's network parameters, activates it or resets its password
// (docs/discovery-protocol.md).
//
// Threads: LDDP_Start_V30 starts the library's thread; the callback runs on it only, one call at a
// time. Every other function may be called from any thread. LDDP_Stop returns when no callback runs
// and none will (called from inside the callback it returns at once, and the thread ends after the
// callback). The requests block their caller until the device answers or the request time ends. The
// last error is kept per calling thread.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// One device as the callback receives it. Texts are terminated within their fields.
struct tagLDDP_DEVICE_INFO
{
    char szProtocol[12];  // "KXLD/1"
    char szSerialNO[48];
    char szMAC[20];
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    int32_t iDeviceType;
    int32_t iPort;
    int32_t iChannelCount;
    int32_t iHttpPort;
    char szSoftwareVersion[48];
    char szDspVersion[48];
    char szBootTime[48];           // the device's start time
    int32_t iResult;               // event kind: LDDP_EVENT_...
    char szDeviceDescription[48];  // device type name
    char szIPv4Gateway[16];
    char szIPv6Address[46];
    char szIPv6Gateway[46];
    uint8_t byIPv6PrefixLength;
    uint8_t byAbilities;  // 0x20 key-file reset, 0x40 key-file reset with a new password
    uint8_t byNetFlag;    // passed back unchanged in a network change
    uint8_t byReserved1[24];
    uint8_t byInactive;  // nonzero: not activated yet
    uint8_t byReserved2[52];
};
static_assert(sizeof(tagLDDP_DEVICE_INFO) == 512, "device record is 512 bytes");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szSerialNO) == 12, "serial at 12");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szMAC) == 60, "MAC at 60");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szIPv4Address) == 80, "IPv4 at 80");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szIPv4SubnetMask) == 96, "mask at 96");
static_assert(offsetof(tagLDDP_DEVICE_INFO, iDeviceType) == 112, "type at 112");
static_assert(offsetof(tagLDDP_DEVICE_INFO, iPort) == 116, "port at 116");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szSoftwareVersion) == 128, "version at 128");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szDspVersion) == 176, "second version at 176");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szBootTime) == 224, "start time at 224");
static_assert(offsetof(tagLDDP_DEVICE_INFO, iResult) == 272, "event kind at 272");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szDeviceDescription) == 276, "type name at 276");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szIPv4Gateway) == 324, "gateway at 324");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szIPv6Address) == 340, "IPv6 at 340");
static_assert(offsetof(tagLDDP_DEVICE_INFO, szIPv6Gateway) == 386, "IPv6 gateway at 386");
static_assert(offsetof(tagLDDP_DEVICE_INFO, byIPv6PrefixLength) == 432, "prefix at 432");
static_assert(offsetof(tagLDDP_DEVICE_INFO, byAbilities) == 433, "abilities at 433");
static_assert(offsetof(tagLDDP_DEVICE_INFO, byNetFlag) == 434, "net flag at 434");
static_assert(offsetof(tagLDDP_DEVICE_INFO, byInactive) == 459, "activation at 459");

// The new network parameters of LDDP_ModifyDeviceNetParam.
struct tagLDDP_NET_PARAM
{
    char szIPv4Address[16];
    char szIPv4SubnetMask[16];
    char szIPv4Gateway[16];
    char szIPv6Address[128];
    char szIPv6Gateway[128];
    uint16_t wPort;
    uint8_t byIPv6PrefixLength;
    uint8_t byNetFlag;
    uint16_t wHttpPort;
    uint8_t byReserved[126];
};
static_assert(sizeof(tagLDDP_NET_PARAM) == 436, "network parameters are 436 bytes");
static_assert(offsetof(tagLDDP_NET_PARAM, wPort) == 304, "port at 304");
static_assert(offsetof(tagLDDP_NET_PARAM, wHttpPort) == 308, "second port at 308");

// The key-file reset of LDDP_ResetPasswd: the answer file's path and, for a device that takes one,
// the new password (empty: the device's default password).
struct tagLDDP_RESET_PARAM
{
    uint8_t byReserved1[256];
    char szFilePath[260];
    char szPassword[16];
    uint8_t byReserved2[512];
};
static_assert(sizeof(tagLDDP_RESET_PARAM) == 1044, "reset parameters are 1044 bytes");
static_assert(offsetof(tagLDDP_RESET_PARAM, szFilePath) == 256, "path at 256");
static_assert(offsetof(tagLDDP_RESET_PARAM, szPassword) == 516, "password at 516");

// The key file of LDDP_GetDeviceConfig (command LDDP_CONFIG_KEYFILE).
struct tagLDDP_KEY_FILE
{
    uint32_t dwLength;
    uint8_t byContent[256];
};
static_assert(sizeof(tagLDDP_KEY_FILE) == 260, "key file buffer is 260 bytes");
#pragma pack(pop)

enum
{
    LDDP_EVENT_ONLINE = 1,
    LDDP_EVENT_UPDATE = 2,
    LDDP_EVENT_OFFLINE = 3,
};

constexpr uint32_t LDDP_CONFIG_KEYFILE = 1;

// Error numbers. 1 to 250 are the device's own refusals.
constexpr uint32_t LDDP_NOERROR = 0;
constexpr uint32_t LDDP_PASSWORD_ERROR = 1;     // wrong password, or the device did not prove it
constexpr uint32_t LDDP_PARAMETER_ERROR = 17;   // a null or overlong argument, or a field the device refuses
constexpr uint32_t LDDP_NOT_SUPPORTED = 23;     // the device offers no such operation
constexpr uint32_t LDDP_OPERATION_FAILED = 29;  // any other refusal
constexpr uint32_t LDDP_USER_LOCKED = 153;
constexpr uint32_t LDDP_NOT_ACTIVATED = 250;
constexpr uint32_t LDDP_NOT_STARTED = 2000;  // discovery is not running
constexpr uint32_t LDDP_ALREADY_STARTED = 2001;
constexpr uint32_t LDDP_NO_DEVICE = 2002;  // no device of that serial or MAC has answered
constexpr uint32_t LDDP_TIMEOUT = 2003;
constexpr uint32_t LDDP_SOCKET_ERROR = 2004;
constexpr uint32_t LDDP_BAD_ANSWER = 2005;  // a malformed or unauthenticated answer
constexpr uint32_t LDDP_FILE_ERROR = 2006;  // the answer file is missing, unreadable or too large
constexpr uint32_t LDDP_BUFFER_SMALL = 2007;
constexpr uint32_t LDDP_ALREADY_ACTIVE = 2008;
constexpr uint32_t LDDP_WRONG_CODE = 2009;
constexpr uint32_t LDDP_WRONG_ANSWER = 2010;

typedef void (*LDDP_DEVICE_CALLBACK)(const tagLDDP_DEVICE_INFO* info, void* user);

// Starts discovery (flags: taken as given, no meaning here). Returns 1, or 0 (already started, also
// from inside the callback; a target that is not loopback; no socket; null callback).
int LDDP_Start_V30(LDDP_DEVICE_CALLBACK callback, int flags, void* user);
// Sends an inquiry to every responder now (inquiries also follow the configured period).
int LDDP_SendInquiry();
// Stops discovery and forgets the devices. Returns 1 (also when it was not running).
int LDDP_Stop();
// Changes the network parameters of the device with that MAC address; the password is the
// administrator's, which the device proves it knows before the request carries a proof of it.
int LDDP_ModifyDeviceNetParam(const char* mac, const char* password, const tagLDDP_NET_PARAM* param);
// Gives an inactive device its administrator password (at most 16 bytes).
int LDDP_ActivateDevice(const char* serial, const char* password);
// Restores the default password with a security code (at most 127 bytes).
int LDDP_ResetDefaultPasswd(const char* serial, const char* securityCode);
// Resets the password with the answer file named in the block.
int LDDP_ResetPasswd(const char* serial, const tagLDDP_RESET_PARAM* param);
// Reads a device configuration: command LDDP_CONFIG_KEYFILE fills a tagLDDP_KEY_FILE (outSize at
// least 260). Returns 1, or 0.
int LDDP_GetDeviceConfig(const char* serial, uint32_t command, const void* in, uint32_t inSize, void* out,
                         uint32_t outSize);
uint32_t LDDP_GetLastError();
