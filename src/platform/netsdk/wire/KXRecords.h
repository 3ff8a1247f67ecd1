#pragma once
// Fixed-layout records of the device SDK. Both the SDK client and the device emulator use them; a record
// crosses the wire as its bytes (little-endian, no padding), so every field is fixed-width and every size
// is asserted.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// ---- Login -------------------------------------------------------------------------------------
struct NET_KX_DEVICEINFO_V30
{
    uint8_t sSerialNumber[48];   // 0: text, not necessarily terminated
    uint8_t byAlarmInPortNum;    // 48
    uint8_t byAlarmOutPortNum;   // 49
    uint8_t byDiskNum;           // 50
    uint8_t byDVRType;           // 51: low 8 bits of the device type
    uint8_t byChanNum;           // 52: analog channels
    uint8_t byStartChan;         // 53: first analog channel number
    uint8_t byAudioChanNum;      // 54
    uint8_t byIPChanNum;         // 55: IP channels (low 8 bits)
    uint8_t byZeroChanNum;       // 56
    uint8_t byMainProto;         // 57
    uint8_t bySubProto;          // 58
    uint8_t bySupport;           // 59: support flags
    uint8_t bySupport1;          // 60
    uint8_t bySupport2;          // 61
    uint16_t wDevType;           // 62: device type code
    uint8_t bySupport3;          // 64
    uint8_t byMultiStreamProto;  // 65
    uint8_t byStartDChan;        // 66: first IP channel number
    uint8_t byStartDTalkChan;    // 67
    uint8_t byHighDChanNum;      // 68: IP channels (high 8 bits)
    uint8_t bySupport4;          // 69
    uint8_t byLanguageType;      // 70: bit 0 Chinese, bit 1 English; 0 any
    uint8_t byRes[9];            // 71
};
static_assert(sizeof(NET_KX_DEVICEINFO_V30) == 80, "device information is 80 bytes");
static_assert(offsetof(NET_KX_DEVICEINFO_V30, byStartChan) == 53, "start channel at 53");
static_assert(offsetof(NET_KX_DEVICEINFO_V30, wDevType) == 62, "device type at 62");

// Activation parameters: the first password of the admin user.
struct NET_KX_ACTIVATECFG
{
    uint32_t dwSize;        // 0: 128
    uint8_t sPassword[16];  // 4: not necessarily terminated
    uint8_t byRes[108];     // 20
};
static_assert(sizeof(NET_KX_ACTIVATECFG) == 128, "activation block is 128 bytes");

// SDK local configuration (512 bytes); only the link-encryption parts have a meaning here.
struct NET_KX_SDKLOCAL_CFG
{
    uint8_t byEnableEncrypt;    // 0: 1 when a key configuration is in force
    uint8_t byRes1[2];          // 1
    uint8_t byKeyConfigNo;      // 3: number of the key configuration
    uint8_t byRes2[380];        // 4
    uint8_t byProtectKey[128];  // 384: key record mixed into every session key
};
typedef NET_KX_SDKLOCAL_CFG tagNET_KX_SDKLOCAL_CFG;
static_assert(sizeof(NET_KX_SDKLOCAL_CFG) == 512, "local configuration is 512 bytes");
static_assert(offsetof(NET_KX_SDKLOCAL_CFG, byProtectKey) == 384, "key record at 384");

// ---- Parameter blocks --------------------------------------------------------------------------
// Command 100 (get) / 101 (set): device configuration.
struct NET_KX_DEVICECFG
{
    uint32_t dwSize;                  // 0: 132
    uint8_t sDVRName[32];             // 4
    uint32_t dwDVRID;                 // 36
    uint32_t dwRecycleRecord;         // 40
    uint8_t sSerialNumber[48];        // 44
    uint32_t dwSoftwareVersion;       // 92: major << 16 | minor
    uint32_t dwSoftwareBuildDate;     // 96
    uint32_t dwDSPSoftwareVersion;    // 100
    uint32_t dwDSPSoftwareBuildDate;  // 104
    uint32_t dwPanelVersion;          // 108
    uint32_t dwHardwareVersion;       // 112
    uint8_t byAlarmInPortNum;         // 116
    uint8_t byAlarmOutPortNum;        // 117
    uint8_t byRS232Num;               // 118
    uint8_t byRS485Num;               // 119
    uint8_t byNetworkPortNum;         // 120
    uint8_t byDiskCtrlNum;            // 121
    uint8_t byDiskNum;                // 122
    uint8_t byDVRType;                // 123
    uint8_t byChanNum;                // 124
    uint8_t byStartChan;              // 125
    uint8_t byDecordChans;            // 126
    uint8_t byVGANum;                 // 127
    uint8_t byUSBNum;                 // 128
    uint8_t byAuxoutNum;              // 129
    uint8_t byAudioNum;               // 130
    uint8_t byIPChanNum;              // 131
};
static_assert(sizeof(NET_KX_DEVICECFG) == 132, "device configuration is 132 bytes");
static_assert(offsetof(NET_KX_DEVICECFG, dwSoftwareVersion) == 92, "software version at 92");

// Command 119 (set) / 118 (get): device clock.
struct NET_KX_TIME
{
    uint32_t dwYear;
    uint32_t dwMonth;  // 1 to 12
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
};
static_assert(sizeof(NET_KX_TIME) == 24, "time record is 24 bytes");

// One span of an arming schedule: start and stop hour and minute (a stop hour of 24 ends the day).
struct NET_KX_SCHEDTIME_ARM
{
    uint8_t byStartHour;  // 0
    uint8_t byStartMin;   // 1
    uint8_t byStopHour;   // 2
    uint8_t byStopMin;    // 3
};
static_assert(sizeof(NET_KX_SCHEDTIME_ARM) == 4, "arming span is 4 bytes");

// Linkage flags of the motion, tampering and video-loss parts.
#define NET_KX_LINK_MONITOR 0x1
#define NET_KX_LINK_AUDIO 0x2
#define NET_KX_LINK_CENTER 0x4
#define NET_KX_LINK_ALARMOUT 0x8
#define NET_KX_LINK_EMAIL 0x10
#define NET_KX_LINK_FTP 0x200
#define NET_KX_MAX_TRIGGER_OUT 96  // trigger bytes, one per alarm-output index
#define NET_KX_MAX_RECORD_CHAN 64  // record bytes, one per channel index

// Motion part of the picture configuration (bytes 768 to 7303 of it).
struct NET_KX_MOTION_V30
{
    uint8_t byMotionScope[64][96];                    // 0: one byte per cell
    uint8_t byMotionSensitive;                        // 6144: 0 to 5, 255 off
    uint8_t byEnableHandleMotion;                     // 6145
    uint8_t byRes1[2];                                // 6146
    uint32_t dwHandleType;                            // 6148: linkage flags
    uint8_t byRelAlarmOut[NET_KX_MAX_TRIGGER_OUT];    // 6152
    NET_KX_SCHEDTIME_ARM struAlarmTime[7][8];         // 6248
    uint8_t byRelRecordChan[NET_KX_MAX_RECORD_CHAN];  // 6472
};
static_assert(sizeof(NET_KX_MOTION_V30) == 6536, "motion part is 6536 bytes");
static_assert(offsetof(NET_KX_MOTION_V30, dwHandleType) == 6148, "motion linkage at 6148");
static_assert(offsetof(NET_KX_MOTION_V30, byRelAlarmOut) == 6152, "motion triggers at 6152");
static_assert(offsetof(NET_KX_MOTION_V30, struAlarmTime) == 6248, "motion schedule at 6248");
static_assert(offsetof(NET_KX_MOTION_V30, byRelRecordChan) == 6472, "motion record channels at 6472");

// Video-loss part of the picture configuration (bytes 112 to 439 of it).
struct NET_KX_VILOST_V30
{
    uint8_t byEnableHandleVILost;                   // 0
    uint8_t byRes1[3];                              // 1
    uint32_t dwHandleType;                          // 4: linkage flags
    uint8_t byRelAlarmOut[NET_KX_MAX_TRIGGER_OUT];  // 8
    NET_KX_SCHEDTIME_ARM struAlarmTime[7][8];       // 104
};
static_assert(sizeof(NET_KX_VILOST_V30) == 328, "video-loss part is 328 bytes");
static_assert(offsetof(NET_KX_VILOST_V30, struAlarmTime) == 104, "video-loss schedule at 104");

// Tampering part of the picture configuration (bytes 7304 to 7639 of it).
struct NET_KX_HIDEALARM_V30
{
    uint32_t dwEnableHideAlarm;                     // 0: 0 off, else the sensitivity 1 to 3
    uint16_t wHideAlarmAreaTopLeftX;                // 4
    uint16_t wHideAlarmAreaTopLeftY;                // 6
    uint16_t wHideAlarmAreaWidth;                   // 8
    uint16_t wHideAlarmAreaHeight;                  // 10
    uint32_t dwHandleType;                          // 12: linkage flags
    uint8_t byRelAlarmOut[NET_KX_MAX_TRIGGER_OUT];  // 16
    NET_KX_SCHEDTIME_ARM struAlarmTime[7][8];       // 112
};
static_assert(sizeof(NET_KX_HIDEALARM_V30) == 336, "tampering part is 336 bytes");
static_assert(offsetof(NET_KX_HIDEALARM_V30, dwHandleType) == 12, "tampering linkage at 12");
static_assert(offsetof(NET_KX_HIDEALARM_V30, struAlarmTime) == 112, "tampering schedule at 112");

// Command 1002 (get) / 1003 (set): picture configuration of a channel.
struct NET_KX_PICCFG_V30
{
    uint32_t dwSize;                     // 0: 7752
    uint8_t sChanName[32];               // 4: GB2312 text
    uint32_t dwVideoFormat;              // 36: 1 NTSC, 2 PAL
    uint8_t byRes1[64];                  // 40: colour
    uint32_t dwShowChanName;             // 104
    uint16_t wShowNameTopLeftX;          // 108
    uint16_t wShowNameTopLeftY;          // 110
    NET_KX_VILOST_V30 struVILost;        // 112
    uint8_t byRes2[328];                 // 440
    NET_KX_MOTION_V30 struMotion;        // 768
    NET_KX_HIDEALARM_V30 struHideAlarm;  // 7304
    uint32_t dwEnableHide;               // 7640: privacy masks
    uint16_t struShelter[4][4];          // 7644: x, y, width, height
    uint32_t dwShowOsd;                  // 7676
    uint16_t wOSDTopLeftX;               // 7680
    uint16_t wOSDTopLeftY;               // 7682
    uint8_t byOSDType;                   // 7684: date format
    uint8_t byDispWeek;                  // 7685
    uint8_t byOSDAttrib;                 // 7686
    uint8_t byHourOSDType;               // 7687
    uint8_t byFontSize;                  // 7688
    uint8_t byRes4[63];                  // 7689
};
static_assert(sizeof(NET_KX_PICCFG_V30) == 7752, "picture configuration is 7752 bytes");
static_assert(offsetof(NET_KX_PICCFG_V30, struVILost) == 112, "video-loss part at 112");
static_assert(offsetof(NET_KX_PICCFG_V30, struMotion) == 768, "motion part at 768");
static_assert(offsetof(NET_KX_PICCFG_V30, struHideAlarm) == 7304, "tampering part at 7304");
static_assert(offsetof(NET_KX_PICCFG_V30, dwEnableHide) == 7640, "privacy masks at 7640");
static_assert(offsetof(NET_KX_PICCFG_V30, dwShowOsd) == 7676, "date display at 7676");

// Command 1024 (get) / 1025 (set): alarm-input configuration; channel 0-31 own inputs, 32+ IP inputs.
struct NET_KX_ALARMINCFG_V30
{
    uint32_t dwSize;                 // 0: 1020
    uint8_t sAlarmInName[32];        // 4
    uint8_t byAlarmType;             // 36: 0 normally open, 1 normally closed
    uint8_t byAlarmInHandle;         // 37
    uint8_t byRes1[2];               // 38
    uint32_t dwHandleType;           // 40
    uint8_t byRelAlarmOut[96];       // 44
    uint8_t struAlarmTime[7][8][4];  // 140: schedule, start hour/minute, stop hour/minute
    uint8_t byRelRecordChan[64];     // 364: 1 when the channel index records on this alarm
    uint8_t byEnablePreset[64];      // 428
    uint8_t byPresetNo[64];          // 492
    uint8_t byEnableCruise[64];      // 556
    uint8_t byCruiseNo[64];          // 620
    uint8_t byEnablePtzTrack[64];    // 684
    uint8_t byPTZTrack[64];          // 748
    uint8_t byRes2[208];             // 812
};
static_assert(sizeof(NET_KX_ALARMINCFG_V30) == 1020, "alarm-input configuration is 1020 bytes");

struct NET_KX_IPADDR
{
    char sIpV4[16];       // 0
    uint8_t byIPv6[128];  // 16
};
static_assert(sizeof(NET_KX_IPADDR) == 144, "address is 144 bytes");

// One network disk.
struct NET_KX_SINGLE_NET_DISK_INFO
{
    uint8_t byValid;                // 0
    uint8_t byRes1[3];              // 1
    NET_KX_IPADDR struNetDiskAddr;  // 4
    uint8_t sDirectory[128];        // 148: empty when the entry is unused
    uint16_t wPort;                 // 276
    uint8_t byRes2[66];             // 278
};
static_assert(sizeof(NET_KX_SINGLE_NET_DISK_INFO) == 344, "network disk entry is 344 bytes");

// Command 1038 (get) / 1039 (set): network disks.
struct NET_KX_NET_DISKCFG
{
    uint32_t dwSize;                                   // 0: 5508
    NET_KX_SINGLE_NET_DISK_INFO struNetDiskParam[16];  // 4
};
static_assert(sizeof(NET_KX_NET_DISKCFG) == 5508, "network disk configuration is 5508 bytes");

// One stream of a compression configuration.
struct NET_KX_COMPRESSION_INFO_V30
{
    uint8_t byStreamType;          // 0: 0 video, 1 video and audio; bit 7 of the event record: event switch
    uint8_t byResolution;          // 1: resolution code
    uint8_t byBitrateType;         // 2: 0 variable, 1 constant
    uint8_t byPicQuality;          // 3: 0 best to 5
    uint32_t dwVideoBitrate;       // 4: bitrate code
    uint32_t dwVideoFrameRate;     // 8: frame rate code
    uint16_t wIntervalFrameI;      // 12
    uint8_t byIntervalBPFrame;     // 14
    uint8_t byRes1;                // 15
    uint8_t byVideoEncType;        // 16
    uint8_t byAudioEncType;        // 17
    uint8_t byVideoEncComplexity;  // 18
    uint8_t byEnableSvc;           // 19
    uint8_t byFormatType;          // 20
    uint8_t byAudioBitRate;        // 21
    uint8_t byStreamSmooth;        // 22
    uint8_t byAudioSamplingRate;   // 23
    uint8_t bySmartCodec;          // 24
    uint8_t byRes2[3];             // 25
};
static_assert(sizeof(NET_KX_COMPRESSION_INFO_V30) == 28, "stream record is 28 bytes");

// Command 1040 (get) / 1041 (set): compression configuration of a channel.
struct NET_KX_COMPRESSIONCFG_V30
{
    uint32_t dwSize;                                     // 0: 116
    NET_KX_COMPRESSION_INFO_V30 struNormHighRecordPara;  // 4: main stream
    NET_KX_COMPRESSION_INFO_V30 struRes;                 // 32
    NET_KX_COMPRESSION_INFO_V30 struEventRecordPara;     // 60
    NET_KX_COMPRESSION_INFO_V30 struNetPara;             // 88: sub stream
};
static_assert(sizeof(NET_KX_COMPRESSIONCFG_V30) == 116, "compression configuration is 116 bytes");

// One IP alarm input.
struct NET_KX_IPALARMINFO_ENTRY
{
    uint8_t byIPID;      // 0: IP device id (1-based), 0 unused
    uint8_t byAlarmIn;   // 1: alarm input on that IP device
    uint8_t byIPIDHigh;  // 2
    uint8_t byRes[17];   // 3
};
static_assert(sizeof(NET_KX_IPALARMINFO_ENTRY) == 20, "IP alarm input is 20 bytes");

// Command 1050 (get) / 1051 (set): IP alarm inputs.
struct NET_KX_IPALARMININFO
{
    uint32_t dwSize;                                  // 0: 2564
    NET_KX_IPALARMINFO_ENTRY struIPAlarmInInfo[128];  // 4
};
static_assert(sizeof(NET_KX_IPALARMININFO) == 2564, "IP alarm-input table is 2564 bytes");

// One IP device of the IP channel configuration.
struct NET_KX_IPDEVINFO_V31
{
    uint8_t byEnable;          // 0: the entry names an IP device
    uint8_t byProType;         // 1
    uint8_t byEnableQuickAdd;  // 2
    uint8_t byRes1;            // 3
    uint8_t sUserName[32];     // 4
    uint8_t sPassword[16];     // 36
    uint8_t byDomain[64];      // 52
    NET_KX_IPADDR struIP;      // 116
    uint16_t wDVRPort;         // 260
    uint8_t szDeviceID[32];    // 262
    uint8_t byRes2[2];         // 294
};
static_assert(sizeof(NET_KX_IPDEVINFO_V31) == 296, "IP device entry is 296 bytes");

// Type 1 of a stream source: the stream is relayed by a stream-media server.
struct NET_KX_PU_STREAM_CFG
{
    uint8_t byValid;          // 0: 1 when the server is used
    uint8_t byTransmitType;   // 1: the server's transmit type
    uint16_t wServerPort;     // 2
    char sServerIpV4[16];     // 4
    NET_KX_IPADDR struDevIP;  // 20: the device's IPv4 text and IPv6 address
    uint8_t byDomain[64];     // 164: the device's domain name
    uint16_t wDVRPort;        // 228
    uint8_t byChannel;        // 230: channel on the device
    uint8_t byTransProtocol;  // 231
    uint8_t byTransMode;      // 232
    uint8_t byFactoryType;    // 233
    uint8_t sUserName[32];    // 234
    uint8_t sPassword[16];    // 266
    uint8_t byRes[202];       // 282
};
static_assert(sizeof(NET_KX_PU_STREAM_CFG) == 484, "server-relayed source is 484 bytes");
static_assert(offsetof(NET_KX_PU_STREAM_CFG, wDVRPort) == 228, "device port at 228");

// Type 2 of a stream source: the device is found through the IP server.
struct NET_KX_IPSERVER_STREAM
{
    uint8_t byEnable;               // 0
    uint8_t byRes1;                 // 1
    uint16_t wServerPort;           // 2
    char sServerIpV4[16];           // 4
    uint16_t wDVRNameLen;           // 20
    uint16_t wDVRSerialLen;         // 22
    uint8_t byDVRName[32];          // 24: the device's name on the IP server
    uint8_t byDVRSerialNumber[48];  // 56
    uint8_t sUserName[32];          // 104
    uint8_t sPassword[16];          // 136
    uint8_t byChannel;              // 152
    uint8_t byRes2[331];            // 153
};
static_assert(sizeof(NET_KX_IPSERVER_STREAM) == 484, "IP-server source is 484 bytes");
static_assert(offsetof(NET_KX_IPSERVER_STREAM, byChannel) == 152, "IP-server channel at 152");

// Type 5 of a stream source: the device is found through the maker's DDNS.
struct NET_KX_DDNS_STREAM
{
    uint8_t byEnable;            // 0
    uint8_t byRes1;              // 1
    uint16_t wServerPort;        // 2
    uint8_t byServerAddr[64];    // 4
    uint8_t byDeviceAlias[32];   // 68: the device's name on the DDNS
    uint16_t wSerialLen;         // 100
    uint8_t bySerialNumber[48];  // 102
    uint8_t sUserName[32];       // 150
    uint8_t sPassword[16];       // 182
    uint8_t byChannel;           // 198
    uint8_t byRes2[285];         // 199
};
static_assert(sizeof(NET_KX_DDNS_STREAM) == 484, "DDNS source is 484 bytes");
static_assert(offsetof(NET_KX_DDNS_STREAM, byChannel) == 198, "DDNS channel at 198");

union NET_KX_GET_STREAM_UNION
{
    NET_KX_PU_STREAM_CFG struPUStream;          // type 1
    NET_KX_IPSERVER_STREAM struIPServerStream;  // type 2
    NET_KX_DDNS_STREAM struDDNSStream;          // type 5
    uint8_t byRes[484];
};
static_assert(sizeof(NET_KX_GET_STREAM_UNION) == 484, "stream source data is 484 bytes");

// Stream source of one IP channel. byEnable tells for every type whether the channel is online;
// byIPID, byChannel, byIPIDHigh and byTransProtocol are the data of type 0, uGetStream that of the
// other types.
struct NET_KX_STREAM_MODE
{
    uint8_t byGetStreamType;             // 0: 0 directly from the device, 1 server, 2 IP server, 5 DDNS
    uint8_t byRes1[3];                   // 1
    uint8_t byEnable;                    // 4: 1 when the IP channel is online
    uint8_t byIPID;                      // 5: IP device id (1-based, low 8 bits)
    uint8_t byChannel;                   // 6: channel on the IP device
    uint8_t byIPIDHigh;                  // 7
    uint8_t byTransProtocol;             // 8
    uint8_t byRes2[3];                   // 9
    NET_KX_GET_STREAM_UNION uGetStream;  // 12
};
static_assert(sizeof(NET_KX_STREAM_MODE) == 496, "stream source is 496 bytes");
static_assert(offsetof(NET_KX_STREAM_MODE, uGetStream) == 12, "source data at 12");

// Command 1062 (get) / 1063 (set): IP channel configuration.
struct NET_KX_IPPARACFG_V40
{
    uint32_t dwSize;                         // 0: 50792
    uint32_t dwGroupNum;                     // 4
    uint32_t dwAChanNum;                     // 8: analog channels
    uint32_t dwDChanNum;                     // 12: IP channels
    uint32_t dwStartDChan;                   // 16: first IP channel number
    uint8_t byAnalogChanEnable[64];          // 20: 1 when the analog channel is enabled
    NET_KX_IPDEVINFO_V31 struIPDevInfo[64];  // 84
    NET_KX_STREAM_MODE struStreamMode[64];   // 19028
    uint8_t byRes[20];                       // 50772
};
typedef NET_KX_IPPARACFG_V40 tagNET_KX_IPPARACFG_V40;
static_assert(sizeof(NET_KX_IPPARACFG_V40) == 50792, "IP channel configuration is 50792 bytes");
static_assert(offsetof(NET_KX_IPPARACFG_V40, dwDChanNum) == 12, "IP channel count at 12");
static_assert(offsetof(NET_KX_IPPARACFG_V40, dwStartDChan) == 16, "first IP channel at 16");

// Command 1102 (get) / 1103 (set): zero channel.
struct NET_KX_ZEROCHANCFG
{
    uint32_t dwSize;            // 0: 48
    uint8_t byEnable;           // 4: 1 enabled
    uint8_t byRes1[3];          // 5
    uint32_t dwVideoBitrate;    // 8
    uint32_t dwVideoFrameRate;  // 12
    uint8_t byRes2[32];         // 16
};
static_assert(sizeof(NET_KX_ZEROCHANCFG) == 48, "zero-channel record is 48 bytes");

// Command 1106 (set) / 1107 (get): zero-channel zoom.
struct NET_KX_ZERO_ZOOMCFG
{
    uint32_t dwSize;           // 0: 76
    float fX;                  // 4: point in the picture, 0 to 1
    float fY;                  // 8
    uint8_t byState;           // 12: 1 zoomed
    uint8_t byPreviewNumber;   // 13
    uint8_t byPreviewSeq[30];  // 14: window order
    uint8_t byRes[32];         // 44
};
static_assert(sizeof(NET_KX_ZERO_ZOOMCFG) == 76, "zero-channel zoom record is 76 bytes");

// ---- Work state --------------------------------------------------------------------------------
struct NET_KX_DISKSTATE
{
    uint32_t dwVolume;          // MB
    uint32_t dwFreeSpace;       // MB
    uint32_t dwHardDiskStatic;  // 0 normal
};
static_assert(sizeof(NET_KX_DISKSTATE) == 12, "disk state is 12 bytes");

struct NET_KX_CHANNELSTATE_V30
{
    uint8_t byRecordStatic;         // 0: non-zero recording
    uint8_t bySignalStatic;         // 1: non-zero video signal lost
    uint8_t byHardwareStatic;       // 2: non-zero hardware exception
    uint8_t byRes1;                 // 3
    uint32_t dwBitRate;             // 4
    uint32_t dwLinkNum;             // 8: connections to the channel
    NET_KX_IPADDR struClientIP[6];  // 12
    uint32_t dwIPLinkNum;           // 876: connected IP cameras
    uint8_t byExceedMaxLink;        // 880
    uint8_t byRes2[3];              // 881
    uint32_t dwChannel;             // 884
    uint32_t dwAllBitRate;          // 888
};
static_assert(sizeof(NET_KX_CHANNELSTATE_V30) == 892, "channel state is 892 bytes");
static_assert(offsetof(NET_KX_CHANNELSTATE_V30, dwIPLinkNum) == 876, "IP link count at 876");

struct NET_KX_WORKSTATE_V30
{
    uint32_t dwDeviceStatic;                     // 0
    NET_KX_DISKSTATE struHardDiskStatic[33];     // 4
    NET_KX_CHANNELSTATE_V30 struChanStatic[64];  // 400
    uint8_t byAlarmInStatic[160];                // 57488
    uint8_t byAlarmOutStatic[96];                // 57648
    uint32_t dwLocalDisplay;                     // 57744
    uint8_t byAudioChanStatus[2];                // 57748
    uint8_t byRes[10];                           // 57750
};
static_assert(sizeof(NET_KX_WORKSTATE_V30) == 57760, "work state is 57760 bytes");
static_assert(offsetof(NET_KX_WORKSTATE_V30, struChanStatic) == 400, "channel states at 400");

// ---- Abilities ---------------------------------------------------------------------------------
struct NET_KX_DESC_NODE
{
    int32_t iValue;          // 0
    uint8_t byDescribe[32];  // 4
    uint32_t dwFreeSpace;    // 36
    uint8_t byRes[12];       // 40
};
static_assert(sizeof(NET_KX_DESC_NODE) == 52, "ability node is 52 bytes");

struct NET_KX_ABILITY_LIST
{
    uint32_t dwAbilityType;              // 0: 1 main resolutions, 2 sub, 3 event, 6 event bitrate
    uint8_t byRes[32];                   // 4
    uint32_t dwNodeNum;                  // 36
    NET_KX_DESC_NODE struDescNode[256];  // 40
};
static_assert(sizeof(NET_KX_ABILITY_LIST) == 13352, "ability list is 13352 bytes");

// Abilities 0x400, 0x401 and 0x402: compression ability of a channel.
struct NET_KX_COMPRESSIONCFG_ABILITY
{
    uint32_t dwSize;                          // 0
    uint32_t dwAbilityNum;                    // 4
    NET_KX_ABILITY_LIST struAbilityNode[12];  // 8
};
typedef NET_KX_COMPRESSIONCFG_ABILITY tagNET_KX_COMPRESSIONCFG_ABILITY;
static_assert(sizeof(NET_KX_COMPRESSIONCFG_ABILITY) == 160232, "compression ability is 160232 bytes");

// Condition of ability 0x401: one stream of a channel, given the settings being edited.
struct NET_KX_COMPRESSION_ABILITY_COND
{
    uint32_t dwSize;                               // 0: 140
    uint32_t dwChannel;                            // 4
    uint8_t byStream;                              // 8: 1 main, 2 sub, 3 event
    uint8_t byRes[15];                             // 9: zero
    NET_KX_COMPRESSIONCFG_V30 struCompressionCfg;  // 24
};
typedef NET_KX_COMPRESSION_ABILITY_COND CompressionAbilityQuery;
static_assert(sizeof(NET_KX_COMPRESSION_ABILITY_COND) == 140, "stream ability condition is 140 bytes");
static_assert(offsetof(NET_KX_COMPRESSION_ABILITY_COND, struCompressionCfg) == 24, "settings at 24");

// ---- Pictures ----------------------------------------------------------------------------------
struct NET_KX_JPEGPARA
{
    uint16_t wPicSize;     // picture size code, 0 CIF
    uint16_t wPicQuality;  // 0 best, 1 better, 2 average
};
static_assert(sizeof(NET_KX_JPEGPARA) == 4, "JPEG parameters are 4 bytes");

// ---- Alarms ------------------------------------------------------------------------------------
// Sender of an alarm message; the SDK fills it from the login the message arrived on.
struct NET_KX_ALARMER
{
    uint8_t byUserIDValid;      // 0
    uint8_t bySerialValid;      // 1
    uint8_t byVersionValid;     // 2
    uint8_t byDeviceNameValid;  // 3
    uint8_t byMacAddrValid;     // 4
    uint8_t byLinkPortValid;    // 5
    uint8_t byDeviceIPValid;    // 6
    uint8_t bySocketIPValid;    // 7
    int32_t lUserID;            // 8
    uint8_t sSerialNumber[48];  // 12
    uint32_t dwDeviceVersion;   // 60
    char sDeviceName[32];       // 64
    uint8_t byMacAddr[6];       // 96
    uint16_t wLinkPort;         // 102
    char sDeviceIP[128];        // 104
    char sSocketIP[128];        // 232
    uint8_t byIpProtocol;       // 360: 0 IPv4, 1 IPv6
    uint8_t byRes[11];          // 361
};
static_assert(sizeof(NET_KX_ALARMER) == 372, "sender record is 372 bytes");
static_assert(offsetof(NET_KX_ALARMER, sSerialNumber) == 12, "sender serial at 12");

// Command 0x4000.
struct NET_KX_ALARMINFO_V30
{
    uint32_t dwAlarmType;              // 0
    uint32_t dwAlarmInputNumber;       // 4
    uint8_t byAlarmOutputNumber[96];   // 8
    uint8_t byAlarmRelateChannel[64];  // 104
    uint8_t byChannel[64];             // 168
    uint8_t byDiskNumber[33];          // 232
    uint8_t byRes[3];                  // 265
};
static_assert(sizeof(NET_KX_ALARMINFO_V30) == 268, "alarm message is 268 bytes");
static_assert(offsetof(NET_KX_ALARMINFO_V30, byDiskNumber) == 232, "disks at 232");

// Command 0x1100.
struct NET_KX_ALARMINFO
{
    uint32_t dwAlarmType;               // 0
    uint32_t dwAlarmInputNumber;        // 4
    uint32_t dwAlarmOutputNumber[4];    // 8
    uint32_t dwAlarmRelateChannel[16];  // 24
    uint32_t dwChannel[16];             // 88
    uint32_t dwDiskNumber[16];          // 152
};
static_assert(sizeof(NET_KX_ALARMINFO) == 216, "older alarm message is 216 bytes");

// Command 0x1102.
struct NET_VCA_RULE_ALARM
{
    uint32_t dwSize;          // 0
    uint32_t dwRelativeTime;  // 4
    uint32_t dwAbsTime;       // 8
    uint8_t byRuleID;         // 12
    uint8_t byRes1;           // 13
    uint16_t wEventTypeEx;    // 14
    uint8_t byRuleName[32];   // 16
    uint32_t dwEventType;     // 48: 1 plane traverse, 8 intrusion
    uint8_t byRes2[262];      // 52
    uint8_t byChannel;        // 314
    uint8_t byRes3[25];       // 315
};
typedef NET_VCA_RULE_ALARM tagNET_VCA_RULE_ALARM;
static_assert(sizeof(NET_VCA_RULE_ALARM) == 340, "rule alarm is 340 bytes");
static_assert(offsetof(NET_VCA_RULE_ALARM, byChannel) == 314, "rule alarm channel at 314");

// Command 0x1112.
struct NET_VCA_FACESNAP_RESULT
{
    uint32_t dwSize;          // 0
    uint32_t dwRelativeTime;  // 4
    uint32_t dwAbsTime;       // 8
    uint8_t byRes1[195];      // 12
    uint8_t byChannel;        // 207
    uint8_t byRes2[76];       // 208
};
typedef NET_VCA_FACESNAP_RESULT tagNET_VCA_FACESNAP_RESULT;
static_assert(sizeof(NET_VCA_FACESNAP_RESULT) == 284, "face snapshot result is 284 bytes");
static_assert(offsetof(NET_VCA_FACESNAP_RESULT, byChannel) == 207, "face snapshot channel at 207");

// Command 0x1130.
struct NET_KX_SCENECHANGE_DETECTION_RESULT
{
    uint32_t dwSize;      // 0
    uint8_t byRes1[147];  // 4
    uint8_t byChannel;    // 151
    uint8_t byRes2[128];  // 152
};
typedef NET_KX_SCENECHANGE_DETECTION_RESULT tagNET_KX_SCENECHANGE_DETECTION_RESULT;
static_assert(sizeof(NET_KX_SCENECHANGE_DETECTION_RESULT) == 280, "scene change result is 280 bytes");
static_assert(offsetof(NET_KX_SCENECHANGE_DETECTION_RESULT, byChannel) == 151, "scene change channel at 151");

// Command 0x1150.
struct NET_KX_AUDIOEXCEPTION_ALARM
{
    uint32_t dwSize;      // 0
    uint8_t byAlarmType;  // 4: 1 audio exception, 2 audio mutation
    uint8_t byRes1[150];  // 5
    uint8_t byChannel;    // 155
    uint8_t byRes2[64];   // 156
};
typedef NET_KX_AUDIOEXCEPTION_ALARM tagNET_KX_AUDIOEXCEPTION_ALARM;
static_assert(sizeof(NET_KX_AUDIOEXCEPTION_ALARM) == 220, "audio exception is 220 bytes");
static_assert(offsetof(NET_KX_AUDIOEXCEPTION_ALARM, byChannel) == 155, "audio exception channel at 155");

// Command 0x1151.
struct NET_KX_DEFOCUS_ALARM
{
    uint32_t dwSize;      // 0
    uint8_t byRes1[147];  // 4
    uint8_t byChannel;    // 151
    uint8_t byRes2[64];   // 152
};
typedef NET_KX_DEFOCUS_ALARM tagNET_KX_DEFOCUS_ALARM;
static_assert(sizeof(NET_KX_DEFOCUS_ALARM) == 216, "defocus alarm is 216 bytes");
static_assert(offsetof(NET_KX_DEFOCUS_ALARM, byChannel) == 151, "defocus channel at 151");

// ---- Recordings ------------------------------------------------------------------------------
// Record types of the emulated devices: 0 continuous, 1 motion, 2 alarm, 3 motion and alarm; 0xFF in a
// condition takes every type. Lock filter: 0 unlocked, 1 locked, 0xFF all.

// Condition of NET_KX_FindFile_V30.
struct NET_KX_FILECOND
{
    int32_t lChannel;           // 0
    uint32_t dwFileType;        // 4
    uint32_t dwIsLocked;        // 8
    uint32_t dwUseCardNo;       // 12: 1 when sCardNumber is given
    uint8_t sCardNumber[32];    // 16
    NET_KX_TIME struStartTime;  // 48: device local time
    NET_KX_TIME struStopTime;   // 72
};
static_assert(sizeof(NET_KX_FILECOND) == 96, "file condition is 96 bytes");

// One file of NET_KX_FindNextFile_V30.
struct NET_KX_FINDDATA_V30
{
    char sFileName[100];        // 0: not necessarily terminated
    NET_KX_TIME struStartTime;  // 100
    NET_KX_TIME struStopTime;   // 124
    uint32_t dwFileSize;        // 148: bytes of the file's stream
    char sCardNum[32];          // 152: empty for a recording without a card number
    uint8_t byLocked;           // 184
    uint8_t byFileType;         // 185
    uint8_t byRes[2];           // 186
};
static_assert(sizeof(NET_KX_FINDDATA_V30) == 188, "find record is 188 bytes");
static_assert(offsetof(NET_KX_FINDDATA_V30, dwFileSize) == 148, "file size at 148");

// Condition of NET_KX_FindFile_PCNVR: the recordings a PC-NVR holds of one camera.
struct NET_KX_FIND_FILE_PCNVR
{
    uint32_t dwSize;            // 0: 368
    NET_KX_IPADDR struIP;       // 4: the camera's address
    uint16_t wPort;             // 148
    uint8_t byRes1[66];         // 150
    char sIdentifier[48];       // 216: the camera's serial identifier
    int32_t lChannel;           // 264
    uint32_t dwFileType;        // 268
    uint32_t dwIsLocked;        // 272
    uint32_t dwUseCardNo;       // 276
    char sCardNumber[40];       // 280
    NET_KX_TIME struStartTime;  // 320
    NET_KX_TIME struStopTime;   // 344
};
typedef NET_KX_FIND_FILE_PCNVR tagNET_KX_FIND_FILE_PCNVR;
static_assert(sizeof(NET_KX_FIND_FILE_PCNVR) == 368, "PC-NVR condition is 368 bytes");
static_assert(offsetof(NET_KX_FIND_FILE_PCNVR, sIdentifier) == 216, "identifier at 216");
static_assert(offsetof(NET_KX_FIND_FILE_PCNVR, sCardNumber) == 280, "card number at 280");
static_assert(offsetof(NET_KX_FIND_FILE_PCNVR, struStopTime) == 344, "stop time at 344");

// One file of NET_KX_FindNextFile_PCNVR.
struct NET_KX_FINDDATA_PCNVR
{
    char sFileName[100];        // 0
    NET_KX_TIME struStartTime;  // 100
    NET_KX_TIME struStopTime;   // 124
    uint32_t dwFileSize;        // 148
    char sCardNum[40];          // 152
    uint8_t byLocked;           // 192
    uint8_t byFileType;         // 193
    uint8_t byRes[2];           // 194
};
static_assert(sizeof(NET_KX_FINDDATA_PCNVR) == 196, "PC-NVR find record is 196 bytes");
static_assert(offsetof(NET_KX_FINDDATA_PCNVR, byFileType) == 193, "record type at 193");

// Playback by time from a PC-NVR (NET_KX_PlayBackByTime_PCNVR).
struct NET_KX_PLAYCOND_PCNVR
{
    uint32_t dwSize;            // 0: 320
    NET_KX_IPADDR struIP;       // 4
    uint16_t wPort;             // 148
    uint8_t byRes1[66];         // 150
    char sIdentifier[48];       // 216
    int32_t lChannel;           // 264
    NET_KX_TIME struStartTime;  // 268
    NET_KX_TIME struStopTime;   // 292
    uint8_t byRes2[4];          // 316
};
static_assert(sizeof(NET_KX_PLAYCOND_PCNVR) == 320, "PC-NVR playback record is 320 bytes");
static_assert(offsetof(NET_KX_PLAYCOND_PCNVR, struStartTime) == 268, "start time at 268");

// ---- Record labels -----------------------------------------------------------------------------
struct NET_KX_LABEL_IDENTIFY
{
    uint8_t sLabelIdentify[64];  // printable text, zero padded
};
static_assert(sizeof(NET_KX_LABEL_IDENTIFY) == 64, "label identifier is 64 bytes");

// Condition of NET_KX_FindRecordLabel.
struct NET_KX_FIND_LABEL
{
    uint32_t dwSize;            // 0: 136
    int32_t lChannel;           // 4
    NET_KX_TIME struStartTime;  // 8
    NET_KX_TIME struStopTime;   // 32
    char sLabelName[40];        // 56: part of the name to look for; empty for every label
    uint8_t byRes[40];          // 96
};
typedef NET_KX_FIND_LABEL tagNET_KX_FIND_LABEL;
static_assert(sizeof(NET_KX_FIND_LABEL) == 136, "label condition is 136 bytes");

// One label of NET_KX_FindNextLabel.
struct NET_KX_FINDLABEL_DATA
{
    char sLabelName[40];                // 0
    NET_KX_TIME struTimeLabel;          // 40
    NET_KX_LABEL_IDENTIFY struLabelId;  // 64
    uint8_t byRes[32];                  // 128
};
static_assert(sizeof(NET_KX_FINDLABEL_DATA) == 160, "label record is 160 bytes");

// A new label (NET_KX_InsertRecordLabel).
struct NET_KX_RECORD_LABEL
{
    uint32_t dwSize;            // 0: 112
    NET_KX_TIME struTimeLabel;  // 4
    uint8_t byQuickAdd;         // 28: 1 the device names it "TAG"
    uint8_t byRes1[3];          // 29
    char sLabelName[40];        // 32
    uint8_t byRes2[40];         // 72
};
static_assert(sizeof(NET_KX_RECORD_LABEL) == 112, "new label is 112 bytes");

// A new name for a label (NET_KX_ModifyRecordLabel).
struct NET_KX_MOD_LABEL_PARAM
{
    NET_KX_LABEL_IDENTIFY struLabelId;  // 0
    uint8_t byRes1[32];                 // 64
    char sLabelName[40];                // 96
    uint8_t byRes2[40];                 // 136
};
static_assert(sizeof(NET_KX_MOD_LABEL_PARAM) == 176, "label rename is 176 bytes");

// Labels to delete (NET_KX_DelRecordLabel).
struct NET_KX_DEL_LABEL_PARAM
{
    uint32_t dwSize;                        // 0: 1608
    uint8_t byMode;                         // 4: 1 by identifier
    uint8_t byRes1;                         // 5
    uint16_t wLabelNum;                     // 6: 1 to 25
    NET_KX_LABEL_IDENTIFY struLabelId[25];  // 8
};
static_assert(sizeof(NET_KX_DEL_LABEL_PARAM) == 1608, "label deletion is 1608 bytes");

// ---- Motion search -----------------------------------------------------------------------------
struct NET_KX_SMART_SEARCH_PARAM
{
    uint8_t byChan;                 // 0
    uint8_t byRes1[3];              // 1
    NET_KX_TIME struStartTime;      // 4
    NET_KX_TIME struEndTime;        // 28
    uint8_t byMotionScope[64][96];  // 52: rows, then columns; non-zero cells form the area
    uint8_t bySensitivity;          // 6196: 1 to 3
    uint8_t byRes2[11];             // 6197
};
typedef NET_KX_SMART_SEARCH_PARAM tagNET_KX_SMART_SEARCH_PARAM;
static_assert(sizeof(NET_KX_SMART_SEARCH_PARAM) == 6208, "motion search condition is 6208 bytes");
static_assert(offsetof(NET_KX_SMART_SEARCH_PARAM, bySensitivity) == 6196, "sensitivity at 6196");

struct NET_KX_SMART_SEARCH_RET
{
    NET_KX_TIME struStartTime;  // 0
    NET_KX_TIME struEndTime;    // 24
    uint8_t byRes[64];          // 48
};
static_assert(sizeof(NET_KX_SMART_SEARCH_RET) == 112, "motion hit is 112 bytes");

// ---- Event search ------------------------------------------------------------------------------
struct NET_KX_SEARCH_EVENT_PARAM
{
    uint16_t wMajorType;        // 0: 0 motion, 1 alarm input
    uint16_t wMinorType;        // 2: 0xFFFF all
    NET_KX_TIME struStartTime;  // 4
    NET_KX_TIME struEndTime;    // 28
    uint8_t byRes1[4];          // 52
    union
    {
        uint8_t byLen[256];
        struct
        {
            uint8_t byMotDetChanNo[64];  // 1 for each channel index to search
            uint8_t byRes[192];
        } struMotionParam;
        struct
        {
            uint8_t byAlarmInNo[160];  // 1 for each alarm input to search
            uint8_t byRes[96];
        } struAlarmParam;
    } uSeniorParam;     // 56
    uint8_t byRes2[8];  // 312
};
static_assert(sizeof(NET_KX_SEARCH_EVENT_PARAM) == 320, "event condition is 320 bytes");
static_assert(offsetof(NET_KX_SEARCH_EVENT_PARAM, uSeniorParam) == 56, "event part at 56");

struct NET_KX_SEARCH_EVENT_RET
{
    uint16_t wMajorType;        // 0
    uint16_t wMinorType;        // 2
    NET_KX_TIME struStartTime;  // 4
    NET_KX_TIME struEndTime;    // 28
    uint8_t byChan[64];         // 52: 1 for each channel index that recorded the event
    uint32_t dwAlarmInNo;       // 116: the alarm input of an alarm-input event
    uint8_t byRes[40];          // 120
};
static_assert(sizeof(NET_KX_SEARCH_EVENT_RET) == 160, "event record is 160 bytes");

// ---- Picture search ----------------------------------------------------------------------------
// Picture types: 0 timed, 1 motion, 2 alarm; 0xFF all.
struct NET_KX_FIND_PICTURE_PARAM
{
    uint32_t dwSize;            // 0: 140
    int32_t lChannel;           // 4
    uint8_t byFileType;         // 8
    uint8_t byNeedCard;         // 9
    uint8_t byRes1[2];          // 10
    char sCardNum[40];          // 12
    NET_KX_TIME struStartTime;  // 52
    NET_KX_TIME struStopTime;   // 76: all zero for "up to now"
    uint8_t byRes2[40];         // 100
};
static_assert(sizeof(NET_KX_FIND_PICTURE_PARAM) == 140, "picture condition is 140 bytes");

struct NET_KX_FIND_PICTURE
{
    char sFileName[64];    // 0: not necessarily terminated
    NET_KX_TIME struTime;  // 64
    uint32_t dwFileSize;   // 88
    char sCardNum[40];     // 92
    uint8_t byFileType;    // 132
    uint8_t byRes[27];     // 133
};
static_assert(sizeof(NET_KX_FIND_PICTURE) == 160, "picture record is 160 bytes");

// ---- PTZ ---------------------------------------------------------------------------------------
// 3D positioning: a rectangle in picture coordinates 0..255; drawn from right to left it zooms out.
struct NET_KX_POINT_FRAME
{
    int32_t xTop;      // 0
    int32_t yTop;      // 4
    int32_t xBottom;   // 8
    int32_t yBottom;   // 12
    int32_t bCounter;  // 16
};
static_assert(sizeof(NET_KX_POINT_FRAME) == 20, "point frame is 20 bytes");

struct NET_KX_CRUISE_POINT
{
    uint8_t PresetNum;  // 0: 0 ends the route
    uint8_t Dwell;      // 1: seconds
    uint8_t Speed;      // 2
    uint8_t Reserve;    // 3
};

// The points of one patrol route, in point order.
struct NET_KX_CRUISE_RET
{
    NET_KX_CRUISE_POINT struCruisePoint[32];
};
static_assert(sizeof(NET_KX_CRUISE_RET) == 128, "route record is 128 bytes");

// ---- Device fisheye PTZ ------------------------------------------------------------------------
// A position in the fisheye picture, 0 to 1 each.
struct NET_VCA_POINT
{
    float fX;
    float fY;
};
typedef NET_VCA_POINT tagNET_VCA_POINT;
static_assert(sizeof(NET_VCA_POINT) == 8, "point is 8 bytes");

// Remote control 3214: add (8) or remove (9) a fisheye preset.
struct NET_KX_FISHEYE_PRESET_CTRL
{
    uint32_t dwSize;        // 0: 56
    uint32_t dwChannel;     // 4
    uint32_t dwCommand;     // 8
    NET_VCA_POINT struPos;  // 12
    uint32_t dwPresetNo;    // 20
    uint16_t wZoom;         // 24: zoom x 1000
    uint8_t byRes[30];      // 26
};
static_assert(sizeof(NET_KX_FISHEYE_PRESET_CTRL) == 56, "fisheye preset control is 56 bytes");

// Remote control 3215: edit a fisheye patrol path.
struct NET_KX_PTZ_CRUISE_PARAM
{
    uint32_t dwSize;        // 0: 60
    uint32_t dwChannel;     // 4
    uint32_t dwCommand;     // 8: 30 preset at point, 31 dwell, 32 speed, 33 remove point, 43 remove path
    NET_VCA_POINT struPos;  // 12
    uint16_t wPathNo;       // 20
    uint16_t wPointNo;      // 22
    uint16_t wInput;        // 24: preset number, dwell or speed
    uint16_t wZoom;         // 26
    uint8_t byRes[32];      // 28
};
typedef NET_KX_PTZ_CRUISE_PARAM tagNET_KX_PTZ_CRUISE_PARAM;
static_assert(sizeof(NET_KX_PTZ_CRUISE_PARAM) == 60, "fisheye patrol control is 60 bytes");

// Commands 3226 / 3227 (channel 1): how many presets or patrol paths, in how many pages.
struct NET_KX_FISHEYE_COUNT
{
    uint32_t dwSize;    // 0: 20
    uint32_t dwTotal;   // 4
    uint32_t dwGroups;  // 8
    uint8_t byRes[8];   // 12
};
static_assert(sizeof(NET_KX_FISHEYE_COUNT) == 20, "fisheye count is 20 bytes");

// Input of a page of 3224 / 3225.
struct NET_KX_FISHEYE_PAGE_COND
{
    uint32_t dwSize;     // 0: 20
    uint32_t dwChannel;  // 4
    uint32_t dwGroupNo;  // 8: from 1
    uint8_t byRes[8];    // 12
};
static_assert(sizeof(NET_KX_FISHEYE_PAGE_COND) == 20, "fisheye page request is 20 bytes");

struct NET_KX_FISHEYE_PRESET_INFO
{
    uint32_t dwSize;        // 0: 48
    uint32_t dwPresetNo;    // 4
    NET_VCA_POINT struPos;  // 8
    uint16_t wZoom;         // 16
    uint8_t byRes[30];      // 18
};
static_assert(sizeof(NET_KX_FISHEYE_PRESET_INFO) == 48, "fisheye preset entry is 48 bytes");

struct NET_KX_FISHEYE_CRUISE_POINT
{
    uint32_t dwPresetNo;    // 0
    NET_VCA_POINT struPos;  // 4
    uint8_t byDwell;        // 12
    uint8_t bySpeed;        // 13: 0 an empty slot
    uint16_t wZoom;         // 14
    uint8_t byRes[32];      // 16
};
static_assert(sizeof(NET_KX_FISHEYE_CRUISE_POINT) == 48, "fisheye patrol point is 48 bytes");

struct NET_KX_FISHEYE_CRUISE_INFO
{
    uint32_t dwSize;                                  // 0: 1576
    uint32_t dwPathNo;                                // 4
    uint8_t byRes1[4];                                // 8
    NET_KX_FISHEYE_CRUISE_POINT struCruisePoint[32];  // 12
    uint8_t byRes2[28];                               // 1548
};
static_assert(sizeof(NET_KX_FISHEYE_CRUISE_INFO) == 1576, "fisheye patrol entry is 1576 bytes");

// Status 3248: the channel's fisheye stream output mode.
enum tagFISHEYE_STREAM_OUTPUT_MODE_
{
    FISHEYE_STREAM_MODE_FISHEYE = 1,
    FISHEYE_STREAM_MODE_PTZ = 2,
    FISHEYE_STREAM_MODE_PANORAMA = 3,
};
struct NET_KX_FISHEYE_STREAM_STATUS
{
    uint32_t dwSize;       // 0: 68
    uint8_t byStreamMode;  // 4: tagFISHEYE_STREAM_OUTPUT_MODE_
    uint8_t byRes[63];     // 5
};
static_assert(sizeof(NET_KX_FISHEYE_STREAM_STATUS) == 68, "fisheye stream status is 68 bytes");

// Remote configuration 3244, sent as type 51: drag the fisheye PTZ view.
struct NET_KX_FISHEYE_DRAG
{
    uint32_t dwChannel;      // 0
    uint32_t dwId;           // 4
    NET_VCA_POINT struFrom;  // 8
    NET_VCA_POINT struTo;    // 16
    uint8_t byRes[56];       // 24
};
static_assert(sizeof(NET_KX_FISHEYE_DRAG) == 80, "fisheye drag is 80 bytes");

// What 3244 reports (callback type NET_KX_REMOTECONFIG_DATA): the view's position after a change.
struct NET_KX_FISHEYE_PTZ_STATUS
{
    uint32_t dwSize;        // 0: 32
    uint32_t dwChannel;     // 4
    uint32_t dwId;          // 8
    NET_VCA_POINT struPos;  // 12
    uint8_t byRes[12];      // 20
};
static_assert(sizeof(NET_KX_FISHEYE_PTZ_STATUS) == 32, "fisheye PTZ status is 32 bytes");

// ---- Disks and network cards --------------------------------------------------------------------
// One disk of command 1054.
struct NET_KX_SINGLE_HD
{
    uint32_t dwHDNo;       // 0
    uint32_t dwCapacity;   // 4: MB
    uint32_t dwFreeSpace;  // 8: MB
    uint32_t dwHdStatus;   // 12: 0 normal
    uint8_t byHDAttr;      // 16
    uint8_t byHDType;      // 17
    uint8_t byRes1[2];     // 18
    uint32_t dwHdGroup;    // 20
    uint8_t byRes2[120];   // 24
};
static_assert(sizeof(NET_KX_SINGLE_HD) == 144, "disk entry is 144 bytes");

#define NET_KX_MAX_DISKNUM_V30 33

// Command 1054 (get) / 1055 (set): the device's disks; dwHDCount entries are used, at most NET_KX_MAX_DISKNUM_V30.
struct NET_KX_HDCFG
{
    uint32_t dwSize;                                      // 0
    uint32_t dwHDCount;                                   // 4
    NET_KX_SINGLE_HD struHDInfo[NET_KX_MAX_DISKNUM_V30];  // 8
};
static_assert(sizeof(NET_KX_HDCFG) == 4760, "disk configuration is 4760 bytes");

// Command 1254 (get) / 1255 (set): bonding of the network cards.
struct NET_KX_NETWORK_BONDING
{
    uint32_t dwSize;     // 0
    uint8_t byEnable;    // 4: non-zero the cards are bonded into one interface
    uint8_t byNum;       // 5: bonded cards
    uint8_t byRes[994];  // 6
};
static_assert(sizeof(NET_KX_NETWORK_BONDING) == 1000, "bonding configuration is 1000 bytes");

// Command 1161 (get) / 1162 (set): the network cards.
struct NET_KX_NETCFG_MULTI
{
    uint32_t dwSize;           // 0
    uint8_t byDefaultRoute;    // 4
    uint8_t byNetworkCardNum;  // 5: cards the device has
    uint8_t byRes[3842];       // 6
};
static_assert(sizeof(NET_KX_NETCFG_MULTI) == 3848, "network card configuration is 3848 bytes");

// Card index of a flow test on the bonded interface.
#define NET_KX_FLOW_TEST_BONDING 0x80000000u

// Parameters of a network flow test.
struct NET_KX_FLOW_TEST_PARAM
{
    uint32_t dwSize;      // 0
    uint32_t lCardIndex;  // 4: 0 the first card, 1 the second, NET_KX_FLOW_TEST_BONDING the bonded interface
    uint32_t dwInterval;  // 8: between two reports, in 100 ms
    uint8_t byRes[8];     // 12
};
static_assert(sizeof(NET_KX_FLOW_TEST_PARAM) == 20, "flow test parameters are 20 bytes");

// One report of a flow test: the interface's rates over the last interval.
struct NET_KX_FLOW_INFO
{
    uint32_t dwSize;          // 0
    uint32_t dwSendFlowSize;  // 4: kbit/s sent
    uint32_t dwRecvFlowSize;  // 8: kbit/s received
    uint8_t byRes[20];        // 12
};
static_assert(sizeof(NET_KX_FLOW_INFO) == 32, "flow report is 32 bytes");

// ---- Camera settings ---------------------------------------------------------------------------
// Command 1100: the device's extended parameters. The first 132 bytes are command 100's record.
struct NET_KX_DEVICECFG_V40
{
    uint32_t dwSize;                  // 0: 244
    uint8_t sDVRName[32];             // 4
    uint32_t dwDVRID;                 // 36
    uint32_t dwRecycleRecord;         // 40
    uint8_t sSerialNumber[48];        // 44
    uint32_t dwSoftwareVersion;       // 92
    uint32_t dwSoftwareBuildDate;     // 96
    uint32_t dwDSPSoftwareVersion;    // 100
    uint32_t dwDSPSoftwareBuildDate;  // 104
    uint32_t dwPanelVersion;          // 108
    uint32_t dwHardwareVersion;       // 112
    uint8_t byAlarmInPortNum;         // 116
    uint8_t byAlarmOutPortNum;        // 117
    uint8_t byRS232Num;               // 118
    uint8_t byRS485Num;               // 119
    uint8_t byNetworkPortNum;         // 120
    uint8_t byDiskCtrlNum;            // 121
    uint8_t byDiskNum;                // 122
    uint8_t byDVRType;                // 123
    uint8_t byChanNum;                // 124: analog channels
    uint8_t byStartChan;              // 125
    uint8_t byDecordChans;            // 126
    uint8_t byVGANum;                 // 127
    uint8_t byUSBNum;                 // 128
    uint8_t byAuxoutNum;              // 129
    uint8_t byAudioNum;               // 130
    uint8_t byIPChanNum;              // 131
    uint8_t byZeroChanNum;            // 132
    uint8_t bySupport;                // 133: NET_KX_DEVICECFG_SUPPORT_* bits
    uint8_t byEsataUseage;            // 134
    uint8_t byIPCPlug;                // 135
    uint8_t byStorageMode;            // 136
    uint8_t bySupport1;               // 137
    uint16_t wDevType;                // 138: the device type code
    uint8_t byDevTypeName[24];        // 140
    uint8_t byRes[80];                // 164
};
static_assert(sizeof(NET_KX_DEVICECFG_V40) == 244, "extended device parameters are 244 bytes");
static_assert(offsetof(NET_KX_DEVICECFG_V40, byChanNum) == 124, "analog channels at 124");
static_assert(offsetof(NET_KX_DEVICECFG_V40, bySupport) == 133, "support flags at 133");
static_assert(offsetof(NET_KX_DEVICECFG_V40, wDevType) == 138, "device type at 138");
// bySupport: the device answers the binary compression ability (1024).
#define NET_KX_DEVICECFG_SUPPORT_COMPRESS_ABILITY 0x04

// Command 1028 (get) / 1029 (set): the video output.
struct NET_KX_VIDEOOUT_V30
{
    uint32_t dwSize;           // 0: 64
    uint8_t byRes1[10];        // 4
    uint8_t byVideoFormat;     // 14: video standard, 0 PAL, otherwise NTSC
    uint8_t byMenuAlphaValue;  // 15
    uint16_t wScreenSaveTime;  // 16
    uint8_t byRes2[46];        // 18
};
static_assert(sizeof(NET_KX_VIDEOOUT_V30) == 64, "video output is 64 bytes");
static_assert(offsetof(NET_KX_VIDEOOUT_V30, byVideoFormat) == 14, "video standard at 14");

// One IP alarm output: byIPID is the IP device (1-based, 0 unassigned), byAlarmOut its output number.
struct NET_KX_IPALARMOUTINFO
{
    uint8_t byIPID;      // 0
    uint8_t byAlarmOut;  // 1
    uint8_t byRes[18];   // 2
};
static_assert(sizeof(NET_KX_IPALARMOUTINFO) == 20, "IP alarm output is 20 bytes");

// Command 1052 (get) / 1053 (set): the IP alarm output table.
struct NET_KX_IPALARMOUTCFG
{
    uint32_t dwSize;                               // 0: 1284
    NET_KX_IPALARMOUTINFO struIPAlarmOutInfo[64];  // 4
};
static_assert(sizeof(NET_KX_IPALARMOUTCFG) == 1284, "IP alarm output table is 1284 bytes");

// One time span of a day's schedule.
struct NET_KX_SCHEDTIME
{
    uint8_t byStartHour;  // 0
    uint8_t byStartMin;   // 1
    uint8_t byStopHour;   // 2
    uint8_t byStopMin;    // 3
    uint8_t byRes[4];     // 4
};
static_assert(sizeof(NET_KX_SCHEDTIME) == 8, "time span is 8 bytes");

// Command 1026 (get) / 1027 (set): one alarm output; the channel number is the output index (0 to 31
// the device's own, 32 + j its IP output j). An output exists when dwSize is not 0.
struct NET_KX_ALARMOUTCFG_V30
{
    uint32_t dwSize;                          // 0: 280
    uint8_t sAlarmOutName[32];                // 4
    uint32_t dwAlarmOutDelay;                 // 36
    NET_KX_SCHEDTIME struAlarmOutTime[7][4];  // 40
    uint8_t byRes[16];                        // 264
};
static_assert(sizeof(NET_KX_ALARMOUTCFG_V30) == 280, "alarm output is 280 bytes");
#define NET_KX_MAX_ALARMOUT_V30 96  // analog and IP outputs one device has at most

// A holiday handling block (276 bytes, its length first): the holiday row of an arming schedule.
struct tagNET_KX_HOLIDAY_HANDLE
{
    uint32_t dwSize;                        // 0: 276
    NET_KX_SCHEDTIME_ARM struAlarmTime[8];  // 4
    uint8_t byRes[240];                     // 36
};
static_assert(sizeof(tagNET_KX_HOLIDAY_HANDLE) == 276, "holiday block is 276 bytes");

// Command 3201 (get) / 3202 (set): a channel's audio input. No length field.
struct tagNET_KX_AUDIO_INPUT_PARAM
{
    uint8_t byAudioInputType;  // 0: 0 microphone, 1 line in
    uint8_t byRes[7];          // 1
};
static_assert(sizeof(tagNET_KX_AUDIO_INPUT_PARAM) == 8, "audio input is 8 bytes");

// Command 1042 (get) / 1043 (set): a channel's PTZ decoder (serial line to the PTZ unit).
struct NET_KX_DECODERCFG_V30
{
    uint32_t dwSize;           // 0: 784
    uint32_t dwBaudRate;       // 4: code 0 to 14 (50 to 115200 baud)
    uint8_t byDataBit;         // 8: 0 to 3 (5 to 8 bits)
    uint8_t byStopBit;         // 9: 0 one, 1 two
    uint8_t byParity;          // 10: 0 none, 1 odd, 2 even
    uint8_t byFlowcontrol;     // 11: 0 none, 1 software, 2 hardware
    uint16_t wDecoderType;     // 12: protocol code, one of the device's list
    uint16_t wDecoderAddress;  // 14: 0 to 255
    uint8_t bySetPreset[256];  // 16
    uint8_t bySetCruise[256];  // 272
    uint8_t bySetTrack[256];   // 528
};
static_assert(sizeof(NET_KX_DECODERCFG_V30) == 784, "PTZ decoder is 784 bytes");
static_assert(offsetof(NET_KX_DECODERCFG_V30, wDecoderType) == 12, "protocol at 12");
static_assert(offsetof(NET_KX_DECODERCFG_V30, wDecoderAddress) == 14, "address at 14");

// One PTZ protocol: its code and its name (device code page, not always terminated).
struct NET_KX_PTZ_PROTOCOL
{
    uint32_t dwType;         // 0
    uint8_t byDescribe[16];  // 4
};
static_assert(sizeof(NET_KX_PTZ_PROTOCOL) == 20, "PTZ protocol is 20 bytes");
#define NET_KX_MAX_PTZ_PROTOCOLS 200

// The PTZ protocols of a device or channel (NET_KX_GetPTZProtocol, NET_KX_GetPTZProtocol_Ex).
struct NET_KX_PTZCFG
{
    uint32_t dwSize;                                        // 0: 4016
    NET_KX_PTZ_PROTOCOL struPtz[NET_KX_MAX_PTZ_PROTOCOLS];  // 4
    uint32_t dwPtzNum;                                      // 4004: entries used (a device may claim more)
    uint8_t byRes[8];                                       // 4008
};
static_assert(sizeof(NET_KX_PTZCFG) == 4016, "PTZ protocol list is 4016 bytes");
static_assert(offsetof(NET_KX_PTZCFG, dwPtzNum) == 4004, "protocol count at 4004");

// ---- Picture page records ----

// Six picture values of a camera: brightness, contrast, saturation and hue 0 to 255, then
// sharpness and noise reduction in the camera's own range (36 bytes).
struct NET_KX_VIDEO_EFFECT
{
    uint32_t dwBrightValue;      // 0
    uint32_t dwContrastValue;    // 4
    uint32_t dwSaturationValue;  // 8
    uint32_t dwHueValue;         // 12
    uint32_t dwSharpness;        // 16
    uint32_t dwDenoising;        // 20
    uint8_t byRes[12];           // 24
};
static_assert(sizeof(NET_KX_VIDEO_EFFECT) == 36, "video effect is 36 bytes");
typedef NET_KX_VIDEO_EFFECT tagNET_KX_VIDEO_EFFECT;

// A channel's video input effect (commands 1286 / 1287, 248 bytes): the effect mode and the values.
struct NET_KX_VIDEO_INPUT_EFFECT
{
    uint32_t dwSize;                      // 0: 248
    uint16_t wEffectMode;                 // 4: 0 standard, 1 to 3 mode 1 to 3, 255 custom
    uint8_t byRes1[146];                  // 6
    NET_KX_VIDEO_EFFECT struVideoEffect;  // 152
    uint8_t byRes2[60];                   // 188
};
static_assert(sizeof(NET_KX_VIDEO_INPUT_EFFECT) == 248, "video input effect is 248 bytes");
static_assert(offsetof(NET_KX_VIDEO_INPUT_EFFECT, wEffectMode) == 4, "effect mode at 4");
static_assert(offsetof(NET_KX_VIDEO_INPUT_EFFECT, struVideoEffect) == 152, "effect values at 152");
typedef NET_KX_VIDEO_INPUT_EFFECT tagNET_KX_VIDEO_INPUT_EFFECT;

// One entry of the default effect request (6105): channel and mode (44 bytes).
struct NET_KX_DEFAULT_VIDEO_COND
{
    uint32_t dwSize;       // 0: 44
    uint32_t dwChannel;    // 4
    uint32_t dwVideoMode;  // 8
    uint8_t byRes[32];     // 12
};
static_assert(sizeof(NET_KX_DEFAULT_VIDEO_COND) == 44, "default effect condition is 44 bytes");
typedef NET_KX_DEFAULT_VIDEO_COND tagNET_KX_DEFAULT_VIDEO_COND;

// One picture value (remote control 6106, 24 bytes).
struct NET_KX_VIDEOPARA_V40
{
    uint32_t dwChannel;          // 0
    uint32_t dwVideoParamType;   // 4: 0 brightness, 1 contrast, 2 saturation, 3 hue, 4 sharpness, 5 noise
    uint32_t dwVideoParamValue;  // 8: 0 to 255 for types 0 to 3
    uint8_t byRes[12];           // 12
};
static_assert(sizeof(NET_KX_VIDEOPARA_V40) == 24, "single effect is 24 bytes");
static_assert(offsetof(NET_KX_VIDEOPARA_V40, dwVideoParamValue) == 8, "value at 8");
typedef NET_KX_VIDEOPARA_V40 tagNET_KX_VIDEOPARA_V40;

// ---- Display page records ----
// One text line of the channel's picture (52 bytes).
struct NET_KX_SHOWSTRINGINFO
{
    uint16_t wShowString;          // 0: 1 shown
    uint16_t wStringSize;          // 2: bytes of the text
    uint16_t wShowStringTopLeftX;  // 4
    uint16_t wShowStringTopLeftY;  // 6
    uint8_t sString[44];           // 8: device code page, not always terminated
};
static_assert(sizeof(NET_KX_SHOWSTRINGINFO) == 52, "text line is 52 bytes");
#define NET_KX_MAX_STRINGNUM_V30 8

// Command 1030 (get) / 1031 (set): the channel's eight text lines (420 bytes).
struct NET_KX_SHOWSTRING_V30
{
    uint32_t dwSize;                                                 // 0: 420
    NET_KX_SHOWSTRINGINFO struStringInfo[NET_KX_MAX_STRINGNUM_V30];  // 4
};
static_assert(sizeof(NET_KX_SHOWSTRING_V30) == 420, "text lines are 420 bytes");

// ---- Quality page records ----
// Command 1058 (get) / 1059 (set): a channel's audio encoding. No length field.
struct tagNET_KX_COMPRESSION_AUDIO
{
    uint8_t byAudioEncType;  // 0: 0 OggVorbis, 1 G711_U, 2 G711_A, 6 G726
    uint8_t byRes[7];        // 1
};
static_assert(sizeof(tagNET_KX_COMPRESSION_AUDIO) == 8, "audio encoding is 8 bytes");

// Command 6201 (get) and NET_KX_SetAccessCameraInfo: the camera attached to a channel.
struct tagNET_KX_ACCESS_CAMERA_INFO
{
    uint32_t dwSize;          // 0: 68
    uint8_t sCameraInfo[32];  // 4: device code page, not always terminated
    uint8_t byInterfaceType;  // 36: video interface type code
    uint8_t byRes[31];        // 37
};
static_assert(sizeof(tagNET_KX_ACCESS_CAMERA_INFO) == 68, "access camera block is 68 bytes");
static_assert(offsetof(tagNET_KX_ACCESS_CAMERA_INFO, byInterfaceType) == 36, "interface type at 36");

// Command 1067 (get only): the camera's image parameters. The client reads it whole and edits nothing.
struct tagNET_KX_CAMERAPARAMCFG
{
    uint32_t dwSize;     // 0: 152
    uint8_t byRes[148];  // 4
};
static_assert(sizeof(tagNET_KX_CAMERAPARAMCFG) == 152, "image parameters are 152 bytes");

// ---- Schedule page records ----

// A time span of a schedule with its record or capture type; a span to the end of the day stops at
// hour 24, minute 0; an empty span is all zero.
struct NET_KX_TYPEDSCHED
{
    uint8_t byStartHour;  // 0
    uint8_t byStartMin;   // 1
    uint8_t byStopHour;   // 2
    uint8_t byStopMin;    // 3
    uint8_t byType;       // 4: record or capture type code
    uint8_t byRes[3];     // 5
};
static_assert(sizeof(NET_KX_TYPEDSCHED) == 8, "typed time span is 8 bytes");
#define NET_KX_SCHED_SLOTS 8

// Command 1252 (get) / 1253 (set): a channel's holiday record schedule.
struct tagNET_KX_HOLIDAY_RECORD
{
    uint32_t dwSize;                                        // 0: 92
    uint16_t wAllDayRecord;                                 // 4: record the whole holiday
    uint8_t byRecordType;                                   // 6: its record type
    uint8_t byRes1;                                         // 7
    NET_KX_TYPEDSCHED struRecordSched[NET_KX_SCHED_SLOTS];  // 8
    uint8_t byRes2[20];                                     // 72
};
static_assert(sizeof(tagNET_KX_HOLIDAY_RECORD) == 92, "holiday record schedule is 92 bytes");
static_assert(offsetof(tagNET_KX_HOLIDAY_RECORD, wAllDayRecord) == 4, "holiday all-day flag at 4");
static_assert(offsetof(tagNET_KX_HOLIDAY_RECORD, byRecordType) == 6, "holiday all-day type at 6");
static_assert(offsetof(tagNET_KX_HOLIDAY_RECORD, struRecordSched) == 8, "holiday spans at 8");

// One holiday of the device's table; the rest of the entry is carried as read.
struct NET_KX_HOLIDAY_PARAM
{
    uint8_t byEnable;   // 0
    uint8_t byRes[67];  // 1
};
static_assert(sizeof(NET_KX_HOLIDAY_PARAM) == 68, "holiday entry is 68 bytes");
#define NET_KX_MAX_HOLIDAY_NUM 32

// Command 1240, channel -1: the device's holiday table.
struct tagNET_KX_HOLIDAY_PARAM_CFG
{
    uint32_t dwSize;                                                // 0: 2340
    NET_KX_HOLIDAY_PARAM struHolidayParam[NET_KX_MAX_HOLIDAY_NUM];  // 4
    uint8_t byRes[160];                                             // 2180
};
static_assert(sizeof(tagNET_KX_HOLIDAY_PARAM_CFG) == 2340, "holiday table is 2340 bytes");
static_assert(offsetof(tagNET_KX_HOLIDAY_PARAM_CFG, struHolidayParam) == 4, "holidays at 4");
static_assert(offsetof(tagNET_KX_HOLIDAY_PARAM_CFG, byRes) == 2180, "reserved tail at 2180");

// The all-day entry of a capture day.
struct NET_KX_CAPTURE_ALLDAY
{
    uint8_t byAllDayCapture;  // 0: capture the whole day
    uint8_t byCaptureType;    // 1
    uint8_t byRes[2];         // 2
};
static_assert(sizeof(NET_KX_CAPTURE_ALLDAY) == 4, "capture all-day entry is 4 bytes");

// Command 1282 (get) / 1283 (set): a channel's picture capture schedule.
struct tagNET_KX_SCHED_CAPTURECFG
{
    uint32_t dwSize;                                            // 0: 596
    uint8_t byEnable;                                           // 4: scheduled capture on
    uint8_t byRes1[3];                                          // 5
    NET_KX_CAPTURE_ALLDAY struAllDay[7];                        // 8
    NET_KX_TYPEDSCHED struCaptureSched[7][NET_KX_SCHED_SLOTS];  // 36
    NET_KX_CAPTURE_ALLDAY struHolidayAllDay;                    // 484
    NET_KX_TYPEDSCHED struHolidaySched[NET_KX_SCHED_SLOTS];     // 488
    uint8_t byRes2[44];                                         // 552
};
static_assert(sizeof(tagNET_KX_SCHED_CAPTURECFG) == 596, "capture schedule is 596 bytes");
static_assert(offsetof(tagNET_KX_SCHED_CAPTURECFG, struAllDay) == 8, "capture all-day entries at 8");
static_assert(offsetof(tagNET_KX_SCHED_CAPTURECFG, struCaptureSched) == 36, "capture spans at 36");
static_assert(offsetof(tagNET_KX_SCHED_CAPTURECFG, struHolidayAllDay) == 484, "capture holiday entry at 484");
static_assert(offsetof(tagNET_KX_SCHED_CAPTURECFG, struHolidaySched) == 488, "capture holiday spans at 488");

// ---- Recording and capture dialogs records ----

// One weekday's all-day entry of the record block.
struct NET_KX_RECORDDAY
{
    uint16_t allDayRecord;  // 0: 1 record the whole day
    uint8_t recordType;     // 2: record type code of the whole day
    uint8_t res;            // 3
};
static_assert(sizeof(NET_KX_RECORDDAY) == 4, "all-day entry is 4 bytes");

// One time slot of a weekday's record schedule; a slot to the end of the day stops at 24:00.
struct NET_KX_RECORDSCHED
{
    uint8_t startHour;   // 0
    uint8_t startMin;    // 1
    uint8_t stopHour;    // 2
    uint8_t stopMin;     // 3
    uint8_t recordType;  // 4: record type code
    uint8_t res[3];      // 5: written as 0
};
static_assert(sizeof(NET_KX_RECORDSCHED) == 8, "record slot is 8 bytes");
#define NET_KX_RECORD_DAYS 7
#define NET_KX_RECORD_SLOTS 8

// Command 1004 (get) / 1005 (set): a channel's record parameters.
struct NET_KX_RECORD_V30
{
    uint32_t size;                                                         // 0: 508
    uint32_t recordEnabled;                                                // 4: 1 recording on
    NET_KX_RECORDDAY allDay[NET_KX_RECORD_DAYS];                           // 8
    NET_KX_RECORDSCHED schedule[NET_KX_RECORD_DAYS][NET_KX_RECORD_SLOTS];  // 36
    uint32_t postRecordCode;                                               // 484: 0 "5s" to 6 "10m"
    uint32_t preRecordCode;                                                // 488: 0 none to 6 "30s", 7 no limit
    uint32_t durationDays;                                                 // 492: days the device keeps recordings
    uint8_t redundantRecord;                                               // 496
    uint8_t audioRecord;                                                   // 497
    uint8_t res[10];                                                       // 498
};
static_assert(sizeof(NET_KX_RECORD_V30) == 508, "record parameters are 508 bytes");
static_assert(offsetof(NET_KX_RECORD_V30, allDay) == 8, "all-day entries at 8");
static_assert(offsetof(NET_KX_RECORD_V30, schedule) == 36, "schedule at 36");
static_assert(offsetof(NET_KX_RECORD_V30, postRecordCode) == 484, "post-record code at 484");
static_assert(offsetof(NET_KX_RECORD_V30, preRecordCode) == 488, "pre-record code at 488");
static_assert(offsetof(NET_KX_RECORD_V30, durationDays) == 492, "duration at 492");
static_assert(offsetof(NET_KX_RECORD_V30, redundantRecord) == 496, "redundant flag at 496");
static_assert(offsetof(NET_KX_RECORD_V30, audioRecord) == 497, "audio flag at 497");

// Command 6118 (get) / 6119 (set): a channel's CABAC switch.
struct NET_KX_STREAM_CABAC
{
    uint32_t size;         // 0: 36
    uint8_t cabacEnabled;  // 4: 0 off, 1 on
    uint8_t res[31];       // 5
};
typedef NET_KX_STREAM_CABAC tagNET_KX_STREAM_CABAC;
static_assert(sizeof(NET_KX_STREAM_CABAC) == 36, "CABAC block is 36 bytes");
static_assert(offsetof(NET_KX_STREAM_CABAC, cabacEnabled) == 4, "CABAC switch at 4");

// Command 1280 (get) / 1281 (set): a channel's picture capture. Qualities 0 high, 1 middle, 2 low;
// an interval of 0 switches that kind of capture off.
struct NET_KX_JPEG_CAPTURE_CFG
{
    uint32_t size;                  // 0: 1840
    uint16_t continuousResolution;  // 4
    uint16_t continuousQuality;     // 6
    uint32_t continuousInterval;    // 8
    uint8_t res1[12];               // 12
    uint16_t eventResolution;       // 24
    uint16_t eventQuality;          // 26
    uint32_t eventInterval;         // 28
    uint8_t res2[1728];             // 32
    uint8_t captureCount;           // 1760: pictures per event
    uint8_t res3[79];               // 1761
};
typedef NET_KX_JPEG_CAPTURE_CFG tagNET_KX_JPEG_CAPTURE_CFG;
static_assert(sizeof(NET_KX_JPEG_CAPTURE_CFG) == 1840, "picture capture block is 1840 bytes");
static_assert(offsetof(NET_KX_JPEG_CAPTURE_CFG, continuousInterval) == 8, "continuous interval at 8");
static_assert(offsetof(NET_KX_JPEG_CAPTURE_CFG, eventResolution) == 24, "event resolution at 24");
static_assert(offsetof(NET_KX_JPEG_CAPTURE_CFG, eventInterval) == 28, "event interval at 28");
static_assert(offsetof(NET_KX_JPEG_CAPTURE_CFG, captureCount) == 1760, "capture count at 1760");

#pragma pack(pop)

// Message commands of the alarm callback.
#define COMM_ALARM 0x1100
#define COMM_ALARM_RULE 0x1102
#define COMM_UPLOAD_FACESNAP_RESULT 0x1112
#define COMM_SCENECHANGE_DETECTION 0x1130
#define COMM_ALARM_AUDIOEXCEPTION 0x1150
#define COMM_ALARM_DEFOCUS 0x1151
#define COMM_ALARM_V30 0x4000

// Parameter-block commands.
#define NET_KX_GET_DEVICECFG 100
#define NET_KX_SET_DEVICECFG 101
#define NET_KX_GET_TIMECFG 118
#define NET_KX_SET_TIMECFG 119
#define NET_KX_GET_PICCFG_V30 1002
#define NET_KX_SET_PICCFG_V30 1003
#define NET_KX_GET_ALARMINCFG_V30 1024
#define NET_KX_SET_ALARMINCFG_V30 1025
#define NET_KX_GET_NET_DISKCFG 1038
#define NET_KX_SET_NET_DISKCFG 1039
#define NET_KX_GET_COMPRESSCFG_V30 1040
#define NET_KX_SET_COMPRESSCFG_V30 1041
#define NET_KX_GET_IPALARMININFO 1050
#define NET_KX_SET_IPALARMININFO 1051
#define NET_KX_GET_HDCFG 1054
#define NET_KX_SET_HDCFG 1055
#define NET_KX_GET_IPPARACFG_V40 1062
#define NET_KX_SET_IPPARACFG_V40 1063
#define NET_KX_GET_ZEROCHANCFG 1102
#define NET_KX_SET_ZEROCHANCFG 1103
#define NET_KX_SET_ZERO_ZOOM 1106
#define NET_KX_GET_ZERO_ZOOM 1107
#define NET_KX_GET_NETCFG_MULTI 1161
#define NET_KX_SET_NETCFG_MULTI 1162
// A fisheye camera's parameter record per channel: 68 bytes, its length first, the mounting code at
// byte 5 (0 ceiling, 1 floor, 2 wall); the rest is the camera's own.
#define NET_KX_GET_FISHEYECFG 3211
#define NET_KX_SET_FISHEYECFG 3212
#define NET_KX_FISHEYECFG_SIZE 68
#define NET_KX_GET_NETWORK_BONDING 1254
#define NET_KX_SET_NETWORK_BONDING 1255

#define NET_KX_FISHEYE_PRESET_CTRL_CMD 3214
#define NET_KX_FISHEYE_CRUISE_CTRL_CMD 3215
#define NET_KX_GET_FISHEYE_PRESET_LIST 3224
#define NET_KX_GET_FISHEYE_CRUISE_LIST 3225
#define NET_KX_GET_FISHEYE_PRESET_COUNT 3226
#define NET_KX_GET_FISHEYE_CRUISE_COUNT 3227
#define NET_KX_FISHEYE_PTZ_STATUS_CFG 3244
#define NET_KX_GET_FISHEYE_PTZ_POS 3245
#define NET_KX_SET_FISHEYE_PTZ_POS 3246
#define NET_KX_GET_FISHEYE_STREAM_STATUS 3248
#define NET_KX_FISHEYE_DRAG_TYPE 51

// Callback types of a remote configuration.
#define NET_KX_REMOTECONFIG_STATUS 0  // data: a 32-bit status word
#define NET_KX_REMOTECONFIG_DATA 2    // data: the command's record

// Ability types.
#define NET_KX_COMPRESSIONCFG_ABILITY_CHANNEL 0x400
#define NET_KX_COMPRESSIONCFG_ABILITY_STREAM 0x401
#define NET_KX_PIC_CAPTURE_ABILITY 0x402

// Parameter-block commands of the camera settings.
#define NET_KX_GET_ALARMOUTCFG_V30 1026
#define NET_KX_SET_ALARMOUTCFG_V30 1027
#define NET_KX_GET_VIDEOOUTCFG_V30 1028
#define NET_KX_SET_VIDEOOUTCFG_V30 1029
#define NET_KX_GET_DECODERCFG_V30 1042
#define NET_KX_SET_DECODERCFG_V30 1043
#define NET_KX_GET_IPALARMOUTCFG 1052
#define NET_KX_SET_IPALARMOUTCFG 1053
#define NET_KX_GET_DEVICECFG_V40 1100
#define NET_KX_GET_AUDIO_INPUT 3201
#define NET_KX_SET_AUDIO_INPUT 3202
// The PTZ protocol lists on the wire: a read of NET_KX_PTZCFG, channel -1 for the device's list.
#define NET_KX_WIRE_PTZPROTOCOL 0x7E10

// ---- Picture page commands ----
#define NET_KX_GET_VIDEO_INPUT_EFFECT 1286
#define NET_KX_SET_VIDEO_INPUT_EFFECT 1287
// NET_KX_GetDeviceConfig: NET_KX_DEFAULT_VIDEO_COND in, NET_KX_VIDEO_EFFECT out, per entry.
#define NET_KX_GET_DEFAULT_VIDEO_EFFECT 6105
// NET_KX_RemoteControl with NET_KX_VIDEOPARA_V40.
#define NET_KX_SET_SINGLE_VIDEO_EFFECT 6106
// The command number under which a device refuses the picture levels of a channel
// (NET_KX_GetVideoEffect / NET_KX_SetVideoEffect and the stream's NET_KX_Client... calls).
#define NET_KX_WIRE_VIDEOEFFECT 0x7E11
// Picture effect modes.
#define NET_KX_VIDEO_EFFECT_STANDARD 0
#define NET_KX_VIDEO_EFFECT_CUSTOM 255

// ---- Quality page commands ----
#define NET_KX_GET_AUDIO_COMPRESSCFG 1058
#define NET_KX_SET_AUDIO_COMPRESSCFG 1059
#define NET_KX_GET_CCDPARAMCFG 1067
#define NET_KX_GET_ACCESS_CAMERA_INFO 6201
// The access-camera request of NET_KX_SetAccessCameraInfo on a remote configuration connection; its
// input is the 32-bit channel number, then the 68-byte block.
#define NET_KX_SET_ACCESS_CAMERA_INFO 6202
// Status words of a long configuration request.
#define NET_KX_LONGCFG_SUCCEEDED 1
#define NET_KX_LONGCFG_FAILED 2
#define NET_KX_LONGCFG_PROCESSING 3

// ---- Schedule page commands ----
#define NET_KX_GET_HOLIDAY_PARAM_CFG 1240
#define NET_KX_GET_SHOWSTRING_V30 1030
#define NET_KX_SET_SHOWSTRING_V30 1031
#define NET_KX_GET_MOTION_HOLIDAY_HANDLE 1242
#define NET_KX_SET_MOTION_HOLIDAY_HANDLE 1243
#define NET_KX_GET_VILOST_HOLIDAY_HANDLE 1244
#define NET_KX_SET_VILOST_HOLIDAY_HANDLE 1245
#define NET_KX_GET_HIDE_HOLIDAY_HANDLE 1246
#define NET_KX_SET_HIDE_HOLIDAY_HANDLE 1247
#define NET_KX_GET_HOLIDAY_RECORD 1252
#define NET_KX_SET_HOLIDAY_RECORD 1253
#define NET_KX_GET_SCHED_CAPTURECFG 1282
#define NET_KX_SET_SCHED_CAPTURECFG 1283

// ---- Recording and capture dialogs commands ----
#define NET_KX_GET_RECORDCFG_V30 1004
#define NET_KX_SET_RECORDCFG_V30 1005
#define NET_KX_GET_JPEG_CAPTURE_CFG 1280
#define NET_KX_SET_JPEG_CAPTURE_CFG 1281
#define NET_KX_GET_STREAM_CABAC 6118
#define NET_KX_SET_STREAM_CABAC 6119

// XML ability documents (NET_KX_GetDeviceAbility): the input is a request document, the answer a
// document terminated by a zero byte.
#define NET_KX_JPEG_CAPTURE_ABILITY 15
#define NET_KX_CHANNEL_INPUT_ABILITY 17
#define NET_KX_BASIC_CAPABILITY 0x7E01
#define NET_KX_AUDIO_VIDEO_COMPRESS_INFO 0x7E02
#define NET_KX_ALARM_ABILITY 0x7E03
#define NET_KX_CAMERA_PARA_ABILITY 0x7E04
#define NET_KX_VIDEO_PIC_ABILITY 0x7E05
