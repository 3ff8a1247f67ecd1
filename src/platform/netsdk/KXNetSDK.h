#pragma once
// The device SDK: logins to devices over the framed, encrypted device protocol, parameter blocks by
// command number, live streams, alarm messages and exceptions.
//
// Conventions: calls returning a success flag give 1 (TRUE) or 0 (FALSE); calls returning a handle give
// -1 on failure. After a failure NET_KX_GetLastError() on the same thread tells why (the last error is
// kept per thread). Login ids and stream handles are never reused within a run.
//
// Threads: every function may be called from any thread, also from inside the SDK's own callbacks.
// Callbacks run on the SDK's threads: stream data on the stream's thread, alarm messages and exceptions of
// a login on that login's thread. A call that stops or unregisters a callback (NET_KX_StopRealPlay,
// NET_KX_ZeroStopPlay, NET_KX_CloseAlarmChan_V30, NET_KX_Logout_V30, setting the message or exception
// callback to null, NET_KX_StopPlayBack, NET_KX_SetPlayDataCallBack with null) returns only when no call of
// that callback is running, and none runs afterwards;
// made from inside a callback of the same thread it does not wait for itself.

#include <cstdint>

#include "KXRecords.h"

// ---- Error numbers (NET_KX_GetLastError) -------------------------------------------------------
#define NET_KX_NOERROR 0
#define NET_KX_PASSWORD_ERROR 1  // wrong user or password, or the device could not prove it
#define NET_KX_NOENOUGHPRI 2
#define NET_KX_NOINIT 3         // NET_KX_Init not called
#define NET_KX_CHANNEL_ERROR 4  // no such channel
#define NET_KX_OVER_MAXLINK 5
#define NET_KX_VERSIONNOMATCH 6
#define NET_KX_NETWORK_FAIL_CONNECT 7  // no device at the address, or the link could not be set up
#define NET_KX_NETWORK_SEND_ERROR 8
#define NET_KX_NETWORK_RECV_ERROR 9     // the connection broke
#define NET_KX_NETWORK_RECV_TIMEOUT 10  // the device did not answer in time
#define NET_KX_NETWORK_ERRORDATA 11     // the device answered with malformed data
#define NET_KX_ORDER_ERROR 12           // unknown stream or alarm handle
#define NET_KX_PARAMETER_ERROR 17       // bad argument, wrong buffer size
#define NET_KX_NOSUPPORT 23
#define NET_KX_OPERATION_FAILED 29  // the device could not do it (already active, not registered, ...)
#define NET_KX_CREATEFILE_ERROR 34
#define NET_KX_USERNOTEXIST 47           // login id not valid
#define NET_KX_USER_LOCKED 153           // the user is locked after failed logins (no text in the client)
#define NET_KX_DEVICE_NOT_ACTIVATED 250  // login to a device that has no password yet: activate it first

// ---- Exceptions and stream data types ----------------------------------------------------------
#define EXCEPTION_EXCHANGE 0x8000       // the exchange with a logged-in device was lost
#define EXCEPTION_AUDIOEXCHANGE 0x8001  // voice talk broke

#define NET_KX_SYSHEAD 1     // the 40-byte stream header
#define NET_KX_STREAMDATA 2  // stream packets

// ---- Records used only through the functions ---------------------------------------------------
struct NET_KX_CLIENTINFO
{
    int32_t lChannel;
    int32_t lLinkMode;    // bit 31 set: the sub stream; low bits: transport (0 TCP)
    void* hPlayWnd;       // unused: the caller plays the data itself
    char* sMultiCastIP;   // unused (null or empty)
    uint8_t byProtoType;  // 0
    uint8_t byRes[3];
};

// Asynchronous preview request (160 bytes).
#pragma pack(push, 1)
struct NET_KX_PREVIEW_REQUEST
{
    uint8_t byStreamType;  // 0: 0 main, 1 sub
    uint8_t byLinkMode;    // 1
    uint8_t byRes1[144];   // 2
    uint16_t wRequestId1;  // 146
    uint16_t wRequestId2;  // 148
    uint8_t byFlag1;       // 150
    uint8_t byFlag2;       // 151
    uint8_t byRes2[8];     // 152
};
#pragma pack(pop)
static_assert(sizeof(NET_KX_PREVIEW_REQUEST) == 160, "preview request is 160 bytes");

typedef void (*REALDATACALLBACK)(int32_t realHandle, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user);
// Called once the device accepted an asynchronous preview; return 0 to keep the stream, anything else
// to stop it. param points at the request record.
typedef int (*PREVIEWRESPONSECALLBACK)(int32_t userId, int32_t realHandle, void* param, void* user);
typedef void (*MSGCallBack)(int32_t command, NET_KX_ALARMER* alarmer, char* alarmInfo, uint32_t length, void* user);
typedef void (*EXCEPTIONCALLBACK)(uint32_t type, int32_t userId, int32_t handle, void* user);

// ---- Library -----------------------------------------------------------------------------------
int NET_KX_Init();
int NET_KX_Cleanup();  // logs everything out and stops every stream
// Time allowed for every connect (connection, handshake and login answer), in milliseconds
// (clamped to 100..75000); tries is kept but each connect makes one attempt.
int NET_KX_SetConnectTime(uint32_t waitTimeMs, uint32_t tryTimes);
// Log files in the folder: level 0 off, 1 errors, 2 also debug lines, 3 everything. autoDelete keeps the
// newest 10 files. The log never holds a password, nonce, proof, activation block or key record.
int NET_KX_SetLogToFile(int logLevel, const char* logDir, int autoDelete);
int NET_KX_GetSDKLocalConfig(NET_KX_SDKLOCAL_CFG* config);
// Byte 0 and 3 and the key record at 384 take effect for later connections; the rest is kept as given.
int NET_KX_SetSDKLocalConfig(const NET_KX_SDKLOCAL_CFG* config);
// Add-on libraries: the path is recorded, nothing is loaded (the stand-in needs none).
int NET_KX_LoadAdditionalLib(int type, const char* path);
uint32_t NET_KX_GetLastError();
// Text of the calling thread's last error (for log lines); errorNo receives the number when not null.
const char* NET_KX_GetErrorMsg(int32_t* errorNo = nullptr);

// ---- Logins ------------------------------------------------------------------------------------
// Address: a literal IPv4 or IPv6 address or "localhost". Returns the login id, -1 on failure.
int32_t NET_KX_Login_V30(const char* address, uint16_t port, const char* userName, const char* password,
                         NET_KX_DEVICEINFO_V30* deviceInfo);
int NET_KX_Logout_V30(int32_t userId);
// Gives an inactive device its first admin password; 1 on success.
int NET_KX_ActivateDevice(const char* address, uint32_t port, NET_KX_ACTIVATECFG* params);
// Asks an IP server / DDNS resolver for a device's address by name (nameLength > 0) or serial. getIP
// receives at most 63 characters and a terminating zero (64 bytes).
int NET_KX_GetDVRIPByResolveSvr(const char* serverIP, uint16_t serverPort, const uint8_t* deviceName,
                                uint16_t nameLength, const uint8_t* serialNumber, uint16_t serialLength, char* getIP);
int NET_KX_GetDVRIPByResolveSvr_EX(const char* serverIP, uint16_t serverPort, const uint8_t* deviceName,
                                   uint16_t nameLength, const uint8_t* serialNumber, uint16_t serialLength, char* getIP,
                                   uint32_t* port);

// ---- Parameters --------------------------------------------------------------------------------
// The buffer size must be the record size of a known command (else 17); other commands are kept by the
// device as given.
int NET_KX_GetDVRConfig(int32_t userId, uint32_t command, int32_t channel, void* outBuffer, uint32_t outBufferSize,
                        uint32_t* bytesReturned);
int NET_KX_SetDVRConfig(int32_t userId, uint32_t command, int32_t channel, void* inBuffer, uint32_t inBufferSize);
// Batch queries: count entries; statusList receives count 32-bit results.
int NET_KX_GetDeviceConfig(int32_t userId, uint32_t command, uint32_t count, void* inBuffer, uint32_t inBufferSize,
                           void* statusList, void* outBuffer, uint32_t outBufferSize);
int NET_KX_GetDeviceStatus(int32_t userId, uint32_t command, uint32_t count, void* inBuffer, uint32_t inBufferSize,
                           void* statusList, void* outBuffer, uint32_t outBufferSize);
int NET_KX_RemoteControl(int32_t userId, uint32_t command, void* inBuffer, uint32_t inBufferSize);
int NET_KX_GetDeviceAbility(int32_t userId, uint32_t abilityType, char* inBuffer, uint32_t inLength, char* outBuffer,
                            uint32_t outLength);
int NET_KX_GetDVRWorkState_V30(int32_t userId, NET_KX_WORKSTATE_V30* workState);
int NET_KX_CaptureJPEGPicture(int32_t userId, int32_t channel, NET_KX_JPEGPARA* params, const char* fileName);

// ---- Live --------------------------------------------------------------------------------------
// Opens a stream of the channel; returns the handle once the device accepted it (both values of
// blocked). The callback gets the 40-byte header first (NET_KX_SYSHEAD), then packets (NET_KX_STREAMDATA).
int32_t NET_KX_RealPlay_V30(int32_t userId, NET_KX_CLIENTINFO* clientInfo, REALDATACALLBACK callback, void* user,
                            int blocked);
int NET_KX_StopRealPlay(int32_t realHandle);
int32_t NET_KX_ZeroStartPlay(int32_t userId, NET_KX_CLIENTINFO* clientInfo, REALDATACALLBACK callback, void* user,
                             int blocked);
int NET_KX_ZeroStopPlay(int32_t realHandle);
int NET_KX_MakeKeyFrame(int32_t userId, int32_t channel);
int NET_KX_MakeKeyFrameSub(int32_t userId, int32_t channel);
int NET_KX_ZeroMakeKeyFrame(int32_t userId, int32_t zeroChannel);
// Video effect of the stream's channel, each value 0 to 10.
int NET_KX_ClientGetVideoEffect(int32_t realHandle, uint32_t* brightness, uint32_t* contrast, uint32_t* saturation,
                                uint32_t* hue);
int NET_KX_ClientSetVideoEffect(int32_t realHandle, uint32_t brightness, uint32_t contrast, uint32_t saturation,
                                uint32_t hue);
// The same levels by login and channel (no stream needed): each value 1 to 10; a device refuses
// them under NET_KX_WIRE_VIDEOEFFECT.
int NET_KX_GetVideoEffect(int32_t userId, int32_t channel, uint32_t* brightness, uint32_t* contrast,
                          uint32_t* saturation, uint32_t* hue);
int NET_KX_SetVideoEffect(int32_t userId, int32_t channel, uint32_t brightness, uint32_t contrast, uint32_t saturation,
                          uint32_t hue);
// Replaces the data callback of a stream (null stops the delivery).
int NET_KX_SetRealDataCallBack(int32_t realHandle, REALDATACALLBACK callback, void* user);
// Lets the frames of a stream gather in its connection for up to that many milliseconds (at most
// NET_KX_MAX_DATA_BATCH_MS) and hands them to the callback together, one after the other: fewer
// receives and wake-ups for a stream whose pictures nobody sees for now. 0, the default, hands each
// frame over as it comes; a change wakes a waiting stream, so frames held come at once.
#define NET_KX_MAX_DATA_BATCH_MS 1000
int NET_KX_SetRealDataBatch(int32_t realHandle, uint32_t milliseconds);
int NET_KX_SetPreviewResponseCallBack(PREVIEWRESPONSECALLBACK callback, void* user);
// Starts an asynchronous preview; the response callback gets the stream handle once the device accepted.
int NET_KX_PreviewRequest(int32_t userId, int32_t channel, NET_KX_PREVIEW_REQUEST* request, uint32_t reserved);

// ---- Alarms and exceptions ---------------------------------------------------------------------
int NET_KX_SetDVRMessageCallBack_V30(MSGCallBack callback, void* user);
// Arms the login: alarm messages of the device arrive at the message callback. Returns the handle.
int32_t NET_KX_SetupAlarmChan_V30(int32_t userId);
int NET_KX_CloseAlarmChan_V30(int32_t alarmHandle);
int NET_KX_SetExceptionCallBack_V30(uint32_t message, void* window, EXCEPTIONCALLBACK callback, void* user);

// ---- Recordings --------------------------------------------------------------------------------
// Searches: a Find... call returns a search handle (-1 on failure); each FindNext... call gives one of the
// results below and, for NET_KX_FIND_ITEM, fills the record. NET_KX_FIND_BUSY means the device is still
// searching: ask again a little later. After NET_KX_FIND_NOMORE or NET_KX_FIND_FAILED the search is over;
// it is closed with its own close call (the event search with NET_KX_FindClose_V30). One search returns
// at most 4000 results; a caller that got 4000 searches again from the last one. Each call waits for the
// device at most the request time (NET_KX_FIND_FAILED with error 10 after it). An unknown handle gives -1
// with error 12.
#define NET_KX_FIND_ITEM 1000    // a result was copied into the record
#define NET_KX_FIND_BUSY 1002    // still searching
#define NET_KX_FIND_NOMORE 1003  // no more results
#define NET_KX_FIND_FAILED 1004  // the search failed (NET_KX_GetLastError tells why)

// Playback control codes.
#define NET_KX_PLAYSTART 1      // start sending; the first call only
#define NET_KX_PLAYGETPOS 13    // out: position 0..100 as a 32-bit value; 200 when the link broke
#define NET_KX_PLAYSETSPEED 24  // in: transfer limit in kbit/s as a 32-bit value, 0 none
// in: the longest wait in ms as a 32-bit value; out: the position as NET_KX_PLAYGETPOS gives it, once
// it reads 100 or 200 (at once when it does already), when the playback stops, or after the wait.
#define NET_KX_PLAYWAITEND 40

// Playback data: NET_KX_SYSHEAD with the 40-byte stream header once, then NET_KX_STREAMDATA blocks of
// whole packets. The callback runs on the playback's own thread and may block to hold the device back.
typedef void (*PLAYDATACALLBACK)(int32_t playHandle, uint32_t dataType, uint8_t* buffer, uint32_t size, void* user);

int32_t NET_KX_FindFile_V30(int32_t userId, NET_KX_FILECOND* condition);
int32_t NET_KX_FindNextFile_V30(int32_t findHandle, NET_KX_FINDDATA_V30* data);
int NET_KX_FindClose_V30(int32_t findHandle);  // also closes an event search
int32_t NET_KX_FindFile_PCNVR(int32_t userId, NET_KX_FIND_FILE_PCNVR* condition);
int32_t NET_KX_FindNextFile_PCNVR(int32_t findHandle, NET_KX_FINDDATA_PCNVR* data);
int NET_KX_FindClose_PCNVR(int32_t findHandle);

int32_t NET_KX_FindRecordLabel(int32_t userId, NET_KX_FIND_LABEL* condition);
int32_t NET_KX_FindNextLabel(int32_t findHandle, NET_KX_FINDLABEL_DATA* label);
int NET_KX_StopFindLabel(int32_t findHandle);
// Adds a label to the recording that the playback plays, at a time within its span; identify receives the
// device's identifier of the new label.
int NET_KX_InsertRecordLabel(int32_t playHandle, NET_KX_RECORD_LABEL* label, NET_KX_LABEL_IDENTIFY* identify);
int NET_KX_ModifyRecordLabel(int32_t userId, NET_KX_MOD_LABEL_PARAM* param);
int NET_KX_DelRecordLabel(int32_t userId, NET_KX_DEL_LABEL_PARAM* param);

// Motion search: recorded motion of a channel within the area.
int32_t NET_KX_SmartSearch(int32_t userId, NET_KX_SMART_SEARCH_PARAM* param);
int32_t NET_KX_SearchNextInfo(int32_t findHandle, NET_KX_SMART_SEARCH_RET* hit);
int NET_KX_StopSearch(int32_t findHandle);

// Events (motion of channels, or alarm inputs) with the channels that recorded them.
int32_t NET_KX_FindFileByEvent(int32_t userId, NET_KX_SEARCH_EVENT_PARAM* param);
int32_t NET_KX_FindNextEvent(int32_t findHandle, NET_KX_SEARCH_EVENT_RET* event);

// Pictures stored by the device, and one picture by its name: returned receives the bytes written, which
// never exceed bufferSize (a picture that does not fit fails with error 17).
int32_t NET_KX_FindPicture(int32_t userId, NET_KX_FIND_PICTURE_PARAM* param);
int32_t NET_KX_FindNextPicture(int32_t findHandle, NET_KX_FIND_PICTURE* picture);
int NET_KX_CloseFindPicture(int32_t findHandle);
int NET_KX_GetPicture_V30(int32_t userId, const char* pictureName, char* buffer, uint32_t bufferSize,
                          uint32_t* returned);

// Playback of a recording by its name, of a channel's span by time (device local time; stop exclusive),
// or of a camera's span on a PC-NVR. The handle is returned once the device accepted; data flows after
// NET_KX_PlayBackControl(handle, NET_KX_PLAYSTART, ...). window is not used. The position reaches 100 only
// after the last block was handed to the callback, and reads 200 once the link broke before that.
int32_t NET_KX_PlayBackByName(int32_t userId, const char* fileName, void* window);
int32_t NET_KX_PlayBackByTime(int32_t userId, int32_t channel, NET_KX_TIME* start, NET_KX_TIME* stop, void* window);
int32_t NET_KX_PlayBackByTime_PCNVR(int32_t userId, NET_KX_PLAYCOND_PCNVR* condition);
// Replaces the data callback (null stops the delivery; returns when no call of the old one runs).
int NET_KX_SetPlayDataCallBack(int32_t playHandle, PLAYDATACALLBACK callback, void* user);
// outValue may be null; it receives the position for NET_KX_PLAYGETPOS. NET_KX_PLAYWAITEND blocks the
// calling thread (inside the playback's own data callback the end cannot come: it waits it out).
int NET_KX_PlayBackControl(int32_t playHandle, uint32_t controlCode, uint32_t inValue, uint32_t* outValue);
int NET_KX_PlayBackControl_V40(int32_t playHandle, uint32_t controlCode, void* inBuffer, uint32_t inLength,
                               void* outBuffer, uint32_t* outLength);
// Stops the playback: returns when no data callback runs and none will (from inside the callback it does
// not wait for itself). A callback blocked for flow control is the owner's to release.
int NET_KX_StopPlayBack(int32_t playHandle);

// ---- PTZ ---------------------------------------------------------------------------------------
// PTZ command codes.
#define LIGHT_PWRON 2
#define WIPER_PWRON 3
#define ZOOM_IN 11
#define ZOOM_OUT 12
#define FOCUS_NEAR 13
#define FOCUS_FAR 14
#define IRIS_OPEN 15
#define IRIS_CLOSE 16
#define TILT_UP 21
#define TILT_DOWN 22
#define PAN_LEFT 23
#define PAN_RIGHT 24
#define UP_LEFT 25
#define UP_RIGHT 26
#define DOWN_LEFT 27
#define DOWN_RIGHT 28
#define PAN_AUTO 29
#define SET_PRESET 8
#define CLE_PRESET 9
#define GOTO_PRESET 39
#define FILL_PRE_SEQ 30    // put a preset at a patrol point
#define SET_SEQ_DWELL 31   // a patrol point's dwell time
#define SET_SEQ_SPEED 32   // a patrol point's speed
#define CLE_PRE_SEQ 33     // remove a patrol point
#define STA_MEM_CRUISE 34  // start recording the pattern
#define STO_MEM_CRUISE 35  // stop recording the pattern
#define RUN_CRUISE 36      // run the pattern
#define RUN_SEQ 37         // run a patrol
#define STOP_SEQ 38        // stop a patrol
#define DEL_SEQ 43         // remove a whole patrol path
#define STOP_CRUISE 44     // stop running the pattern
#define EDIT_SEQ_BEGIN 41  // the patrol editor is about to add a point
#define EDIT_SEQ_END 42    // ... and has added it

// Moves (commands 2, 3, 11-16, 21-29): stop 0 starts or switches on, 1 stops or switches off; speed 1..7.
int NET_KX_PTZControlWithSpeed_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop, uint32_t speed);
// Presets 1..255: 8 save the current position, 9 delete, 39 go to.
int NET_KX_PTZPreset_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t presetIndex);
// The pattern: 34, 35, 36, 44.
int NET_KX_PTZTrack_Other(int32_t userId, int32_t channel, uint32_t command);
// Patrols: routes 1..16, points 1..32; value is the preset (30), dwell seconds (31) or speed (32).
int NET_KX_PTZCruise_Other(int32_t userId, int32_t channel, uint32_t command, uint8_t route, uint8_t point,
                           uint16_t value);
int NET_KX_GetPTZCruise(int32_t userId, int32_t channel, int32_t route, NET_KX_CRUISE_RET* cruise);
int NET_KX_PTZSelZoomIn_EX(int32_t userId, int32_t channel, NET_KX_POINT_FRAME* frame);
// The PTZ protocols the device offers, and those of one channel. The block is the device's as sent:
// dwPtzNum may exceed the 200 entries it holds.
int NET_KX_GetPTZProtocol(int32_t userId, NET_KX_PTZCFG* ptzCfg);
int NET_KX_GetPTZProtocol_Ex(int32_t userId, int32_t channel, NET_KX_PTZCFG* ptzCfg);

// ---- Voice talk and broadcast ------------------------------------------------------------------
// Audio is 8 kHz mono; the SDK captures the microphone and plays the device's audio itself (silently
// where the machine has no audio device). The data callback, when given, gets every 40 ms block on the
// talk's thread: flag 0 the local microphone, 1 the device's audio; 16-bit PCM when needPcm, else G.711
// mu-law bytes. A talk that breaks raises EXCEPTION_AUDIOEXCHANGE with the login id and the talk handle.
typedef void (*VOICEDATACALLBACKV30)(int32_t voiceHandle, char* data, uint32_t size, uint8_t audioFlag, void* user);
int32_t NET_KX_StartVoiceCom_V30(int32_t userId, uint32_t voiceChannel, int needPcm, VOICEDATACALLBACKV30 callback,
                                 void* user);
// Returns when the talk's callback no longer runs.
int NET_KX_StopVoiceCom(int32_t voiceHandle);
// Broadcast: start the capture (the callback gets the microphone's PCM with voice handle -1), add and
// remove devices, stop (removes every device).
int NET_KX_ClientAudioStart_V30(VOICEDATACALLBACKV30 callback, void* user);
int NET_KX_ClientAudioStop();
// The device's broadcast index (>= 0), -1 on failure (29 when the broadcast is not started).
int32_t NET_KX_AddDVR_V30(int32_t userId, uint32_t voiceChannel);
int NET_KX_DelDVR_V30(int32_t index);

// ---- Remote configuration ----------------------------------------------------------------------
// Callback types: NET_KX_REMOTECONFIG_STATUS (a 32-bit status word: 1000 started, 1002 the connection
// ended, or an SDK error number for a refused send) and NET_KX_REMOTECONFIG_DATA (the command's record).
// The callback runs on the configuration's own thread until NET_KX_StopRemoteConfig returns.
typedef void (*REMOTECONFIGCALLBACK)(uint32_t type, void* data, uint32_t length, void* user);
int32_t NET_KX_StartRemoteConfig(int32_t userId, uint32_t command, void* inBuffer, uint32_t inSize,
                                 REMOTECONFIGCALLBACK callback, void* user);
int NET_KX_SendRemoteConfig(int32_t handle, uint32_t type, void* inBuffer, uint32_t inSize);
int NET_KX_StopRemoteConfig(int32_t handle);
// A long configuration request on a remote configuration connection: the device reports its status
// words (NET_KX_LONGCFG_*: 3 in progress, then 1 succeeded or 2 failed) to the callback, on the
// connection's own thread, with the request's handle. Returns the handle, -1 when the device did not
// take the request. Once NET_KX_CloseLongCfgHandle returns, the callback no longer runs and never will.
typedef void (*LONGCFGCALLBACK)(int32_t handle, uint32_t status, void* user);
int32_t NET_KX_SetAccessCameraInfo(int32_t userId, int32_t channel, tagNET_KX_ACCESS_CAMERA_INFO* info,
                                   LONGCFGCALLBACK callback, void* user);
int NET_KX_CloseLongCfgHandle(int32_t handle);

// ---- Network flow test -------------------------------------------------------------------------
// Measures one interface of the device (card index of the parameters) and reports its send and receive
// rates every interval on the test's own thread. Returns the test's handle, -1 on failure. Once
// NET_KX_StopNetworkFlowTest returns, no report runs and none will.
typedef void (*FLOWTESTCALLBACK)(int32_t handle, NET_KX_FLOW_INFO* info, void* user);
int32_t NET_KX_StartNetworkFlowTest(int32_t userId, NET_KX_FLOW_TEST_PARAM* params, FLOWTESTCALLBACK callback,
                                    void* user);
int NET_KX_StopNetworkFlowTest(int32_t handle);
