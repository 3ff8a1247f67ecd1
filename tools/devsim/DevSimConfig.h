#pragma once
// The emulator's device descriptions, read from a JSON file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KXLogin.h"

namespace devsim {
struct SimUser
{
    std::string name;
    std::string password;
    int level = 0;  // 0 administrator, 1 operator, 2 user
};

struct SimStreamSize
{
    SimStreamSize(int w = 0, int h = 0, int rate = 25) : width(w), height(h), frameRate(rate) {}

    int width = 0;
    int height = 0;
    int frameRate = 25;
    // Camera-like pictures at this bitrate instead of the test picture when not 0.
    int kbps = 0;
    bool h265 = false;  // "codec": "H.265" (else "H.264") of the camera-like pictures
    // A stream file looped instead (its own codec, size and frame rate), when set; a relative path
    // is taken from the device file's folder.
    std::string file;
};

enum class SimRole
{
    Device,        // a camera, DVR, NVR or encoder
    StreamServer,  // a stream-media server relaying its channels
    Resolver,      // an IP server / DDNS resolver; answers address look-ups only
};

struct SimScriptAlarm
{
    int atMs = 0;      // after start
    int repeatMs = 0;  // 0: once
    uint32_t command = 0x4000;
    uint32_t alarmType = 3;
    int channel = -1;
    uint32_t alarmInput = 0;
};

// Where an NVR's IP channel takes its stream from (the IP channel table, command 1062).
struct SimIpSource
{
    int type = 0;                       // 0 the device itself, 1 a stream-media server, 2 IP server, 5 DDNS
    std::string device;                 // an emulated device: its loopback address and port (types 0 and 1)
    std::string address = "127.0.0.1";  // otherwise the address and port given here
    int port = 0;
    int channel = 1;         // channel on that device
    std::string identifier;  // the device's name on the IP server or the DDNS (types 2 and 5)
};

// One disk of a device: its size and free space in MB.
struct SimDisk
{
    uint32_t capacityMB = 1907729;
    uint32_t freeMB = 953864;
};

// One PTZ protocol a device offers: its code and name (at most 16 bytes).
struct SimPtzProtocol
{
    uint32_t code = 0;
    std::string name;
};

// The PTZ decoder block a channel starts with (codes as the block holds them; any value, so that a
// device can report one outside the ranges it accepts on a write).
struct SimPtzDecoder
{
    uint32_t baud = 9;  // 9600
    int dataBits = 3;   // 8
    int stopBits = 0;   // 1
    int parity = 0;
    int flowControl = 0;
    uint16_t protocol = 0;
    uint16_t address = 0;
};

// An IP alarm output of an NVR: the IP device (1-based) and its output number.
struct SimIpAlarmOut
{
    int ipDevice = 1;
    int output = 1;
};

// One point of a patrol route as a device sends it.
struct SimPatrolPoint
{
    uint8_t preset = 0;
    uint8_t dwell = 0;
    uint8_t speed = 0;
};

// Answers a faulty or hostile device gives in place of its own (docs/devsim-settings.md), to test
// how the client reads what it is sent; unset: the device's own answers.
struct SimHostileAnswers
{
    // The IP channel table's (1062) IP channel count and first IP channel number, as stated.
    bool ipChannelCount = false;
    uint32_t statedIpChannels = 0;
    bool ipChannelStart = false;
    uint32_t statedStartDChannel = 0;
    // Every patrol route read answers these points, bytes as given; set: "patrolPoints" given.
    bool patrol = false;
    std::vector<SimPatrolPoint> patrolPoints;
    // A stream-media server's state answer (relayed streams, clients, port pool, RTSP port), as
    // stated; set: "serverState" given.
    bool serverState = false;
    int32_t statedRelays = 0;
    int32_t statedClients = 0;
    uint16_t statedPoolLower = 0;
    uint16_t statedPoolUpper = 0;
    uint16_t statedRtspPort = 0;
};

struct SimDeviceConfig
{
    std::string name;
    SimRole role = SimRole::Device;
    uint16_t deviceType = 0;  // type code reported at login
    // Type code announced by discovery when it differs from the login type ("discoveryType");
    // 0: the login type.
    uint16_t discoveryType = 0;
    std::string serial;
    std::string ddnsName;  // name on the resolver
    uint16_t port = 0;     // 0: ephemeral
    // Stream-media server role: its stream (RTSP) and management (private) ports; 0: ephemeral. A file
    // that names neither gives 554 and 11119.
    uint16_t rtspPort = 0;
    uint16_t privatePort = 0;
    std::vector<SimUser> users;
    int analogChannels = 0;
    int startChannel = 1;
    int ipChannels = 0;
    int startDChannel = 33;
    // Sources of the first IP channels, one each in order; the others point at 127.0.0.1, port
    // 8000 + slot, channel 1.
    std::vector<SimIpSource> ipSources;
    int zeroChannels = 0;
    int alarmInputs = 0;
    int alarmOutputs = 0;
    int disks = 1;
    std::vector<SimDisk> diskSizes;  // "diskSizes": one per disk (sets disks); empty: disks of the default size
    int networkCards = 1;            // 1 or 2
    bool bonding = false;            // the cards are bonded into one interface
    uint8_t language = 2;            // bit 0 Chinese, bit 1 English
    uint8_t support = 0;
    bool active = true;
    bool ptz = false;         // every channel is a PTZ camera whose picture shows where it points
    bool fisheye = false;     // every channel streams a circular fisheye picture and keeps
                              // virtual-PTZ presets and patrol paths
    int fisheyeGroups = 3;    // pages the fisheye lists are delivered in
    int fisheyeMounting = 0;  // mounting code of the fisheye record (0 ceiling, 1 floor, 2 wall)
    // Camera settings (docs/devsim-settings.md).
    bool ntsc = false;                               // "videoStandard": "PAL" or "NTSC"
    bool compressionAbility = true;                  // the binary compression ability flag of 1100
    int audioInputType = 0;                          // 0 microphone, 1 line in
    int audioEncodeType = 1;                         // 1058's byte 0: 0 OggVorbis, 1 G711_U, 2 G711_A, 6 G726
    std::string accessCameraInfo = "Analog camera";  // 6201's text, the channel number after it
    int accessCameraInterface = 2;                   // 6201's interface type (1 VGA ... 5 OPT)
    bool holidays = false;                           // the holiday table has an enabled holiday
    std::vector<SimPtzProtocol> ptzProtocols;        // the device's list (up to 255: a device may claim more than 200)
    // Per channel in channel order; a channel without its own list offers the device's.
    std::vector<std::vector<SimPtzProtocol>> channelPtzProtocols;
    SimPtzDecoder ptzDecoder;
    std::vector<SimIpAlarmOut> ipAlarmOutputs;  // at most 64
    // Ability documents by root element name, in place of the generated ones; an empty text makes
    // the device refuse that ability.
    std::map<std::string, std::string> abilityDocuments;
    SimHostileAnswers hostile;       // "hostileAnswers"
    int64_t clockOffsetSeconds = 0;  // device clock minus host clock
    std::vector<std::string> channelNames;
    SimStreamSize mainStream{704, 576, 25};
    SimStreamSize subStream{352, 288, 25};
    bool linkKeyEnabled = false;
    uint8_t linkKeyNumber = 0;
    std::vector<uint8_t> linkKey;  // 128 bytes when enabled
    int lockAfterFailures = 5;     // 0: never lock
    int lockSeconds = 1800;
    // Work factor of the users' password keys (log2 of scrypt's N); the client's floor by default.
    uint32_t loginCost = kxwire::kMinLoginCost;
    int keepAliveTimeoutMs = 60000;  // a login connection silent this long is closed
    int randomAlarmMs = 0;           // mean interval of random alarms, 0 none
    // Recordings (docs/devsim-recordings.md).
    int recordDays = 7;                           // local days of recordings, today included
    int recordFileSeconds = 600;                  // length of a continuous file
    int pictureIntervalSeconds = 3600;            // timed pictures; 0 none (event pictures are always taken)
    int searchDelayMs = 0;                        // a new search answers "still searching" this long
    int playbackKbps = 0;                         // playback rate until the client sets one; 0 unlimited
    int motionEventsPerDay = 0;                   // 0: 4 to 9 at random; else that many, evenly spread
    int cardRecordsPerDay = 0;                    // an ATM recorder: about that many files a day carry a card number
    bool pcNvr = false;                           // serves recordings of cameras asked for by their identity
    std::vector<std::vector<int>> alarmChannels;  // per alarm input: channels recording it (empty: chosen)
    std::vector<SimScriptAlarm> script;
    // LAN discovery (docs/discovery-protocol.md): what the device announces and its reset rules.
    std::string mac;  // empty: made from the name
    std::string softwareVersion = "V5.2.0 build 261201";
    std::string typeName;                          // empty: "KX-" and the type number
    std::string startTime;                         // empty: when the emulator made the device, on the device's clock
    uint8_t abilities = 0;                         // 0x20 key-file reset, 0x40 key-file reset with a new password
    std::string securityCode;                      // empty: no security-code reset
    std::string defaultPassword = "Kestrel12345";  // what the resets restore
    std::string resetSecret = "kx-devsim-reset";   // answers the key files (SimResetKey.h)
};

struct SimConfig
{
    uint16_t controlPort = 0;  // 0: no control interface unless controlEnabled
    bool controlEnabled = false;
    uint16_t discoveryPort = 0;  // 0: ephemeral (with discoveryEnabled)
    bool discoveryEnabled = false;
    std::vector<SimDeviceConfig> devices;
};

// Parses the JSON text; false with the reason (and the offending device) in error.
bool ParseConfig(const std::string& text, SimConfig* config, std::string* error);
bool LoadConfigFile(const std::string& path, SimConfig* config, std::string* error);
// Makes a loaded configuration quiet and free of fixed ports, for runs beside others: every device
// port and the discovery port ephemeral, no control interface, no random alarms, no scripts.
void MakeQuietAndEphemeral(SimConfig& config);
// Every stream back on the test picture (no "kbps", no "file"): for tests that read the channel's
// name or the colour bars from the pictures.
void UseTestPictures(SimConfig& config);
}  // namespace devsim
