/*
 * Implements the C-style calls of the device SDK on top of the one CSdk object, which holds the
 * logins, streams, alarm channels, callbacks and timing. A typical device call finds its login by
 * id, checks its arguments, packs a request with ConfigRequest, sends it through the login's Call
 * and checks the answer's size before copying it out. Streams and activation have connections of
 * their own. Results are 1 or 0, or a handle or -1, and the reason for a failure is kept per
 * thread for NET_KX_GetLastError. NET_KX_Init comes before logging in, and a login before the
 * calls that take its id.
 */
#include "KXNetSDK.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "KXSdkAnswers.h"
#include "KXSdkCore.h"
#include "KXSdkLog.h"
#include "KXSdkLogin.h"
#include "KXSdkRecord.h"
#include "KXSdkTalk.h"
#include "KXSdkTesting.h"

using kxsdk::CSdk;
using kxsdk::SdkLog;
using kxsdk::SetLastError;

namespace kxsdk {
namespace {
// One value per thread, so calls running at the same time do not overwrite each other's result.
// The error has to be asked for on the thread whose call failed.
thread_local uint32_t t_lastError = 0;
// Holds the text handed out by NET_KX_GetErrorMsg; per thread for the same reason as the code.
thread_local char t_errorText[96];

// Codes without a case share the default text, so only the number tells those apart.
const char* ErrorText(uint32_t code)
{
    switch (code)
    {
        case NET_KX_NOERROR:
            return "no error";
        case NET_KX_PASSWORD_ERROR:
            return "wrong user name or password";
        case NET_KX_NOENOUGHPRI:
            return "no permission";
        case NET_KX_NOINIT:
            return "SDK not initialised";
        case NET_KX_CHANNEL_ERROR:
            return "no such channel";
        case NET_KX_OVER_MAXLINK:
            return "too many connections";
        case NET_KX_NETWORK_FAIL_CONNECT:
            return "connect to the device failed";
        case NET_KX_NETWORK_SEND_ERROR:
            return "sending to the device failed";
        case NET_KX_NETWORK_RECV_ERROR:
            return "receiving from the device failed";
        case NET_KX_NETWORK_RECV_TIMEOUT:
            return "the device did not answer in time";
        case NET_KX_NETWORK_ERRORDATA:
            return "malformed data from the device";
        case NET_KX_ORDER_ERROR:
            return "unknown handle";
        case NET_KX_PARAMETER_ERROR:
            return "parameter error";
        case NET_KX_NOSUPPORT:
            return "not supported by the device";
        case NET_KX_OPERATION_FAILED:
            return "the device operation failed";
        case NET_KX_CREATEFILE_ERROR:
            return "cannot create the file";
        case NET_KX_USERNOTEXIST:
            return "login id not valid";
        case NET_KX_USER_LOCKED:
            return "user locked";
        case NET_KX_DEVICE_NOT_ACTIVATED:
            return "device not activated";
        default:
            return "device SDK error";
    }
}
}  // namespace

void SetLastError(uint32_t error)
{
    t_lastError = error;
}

// Starts from the current timing so that connectMs, which is not among the parameters, keeps its
// value.
void SetTimingForTest(uint32_t keepAliveMs, uint32_t deadAfterMs, uint32_t requestMs)
{
    Timing timing = CSdk::Instance().GetTiming();
    timing.keepAliveMs = keepAliveMs;
    timing.deadAfterMs = deadAfterMs;
    timing.requestMs = requestMs;
    CSdk::Instance().SetTiming(timing);
}

// 0 stands for an unknown login as well as for one with no call waiting.
size_t PendingCallsForTest(int32_t userId)
{
    auto login = CSdk::Instance().FindLogin(userId);
    return login ? login->PendingCalls() : 0;
}

size_t StreamsForTest(int32_t userId)
{
    return CSdk::Instance().StreamsOf(userId);
}
}  // namespace kxsdk

namespace {
// Lays out a request as the fixed head followed by `extra`. `size` is sent as given and is not
// derived from `extraSize`: a read passes the size of the answer it wants and no extra bytes, a
// parameter write passes the length of its record in both places, and an ability query passes the
// answer limit as `size` and its own input as `extra`.
std::vector<uint8_t> ConfigRequest(uint32_t op, uint32_t command, int32_t channel, uint32_t size,
                                   const void* extra = nullptr, size_t extraSize = 0)
{
    kxwire::ConfigRequest request{op, command, channel, size};
    std::vector<uint8_t> bytes(sizeof(request) + extraSize);
    memcpy(bytes.data(), &request, sizeof(request));
    // memcpy must not be given a null pointer even for 0 bytes, and requests without extra data
    // pass null.
    if (extraSize)
    {
        memcpy(bytes.data() + sizeof(request), extra, extraSize);
    }
    return bytes;
}

// Record size of a known parameter command (get or set number), 0 for other commands.
uint32_t RecordSize(uint32_t command)
{
    // The get and set numbers of a parameter share a case because they carry the same structure.
    // The result is compared with the caller's buffer size, so a new command belongs here with the
    // structure its callers really pass. A command that is not listed gives 0, and its buffer size
    // is then limited only by kMaxBlock.
    switch (command)
    {
        case NET_KX_GET_DEVICECFG:
        case NET_KX_SET_DEVICECFG:
            return sizeof(NET_KX_DEVICECFG);
        case NET_KX_GET_TIMECFG:
        case NET_KX_SET_TIMECFG:
            return sizeof(NET_KX_TIME);
        case NET_KX_GET_PICCFG_V30:
        case NET_KX_SET_PICCFG_V30:
            return sizeof(NET_KX_PICCFG_V30);
        case NET_KX_GET_ALARMINCFG_V30:
        case NET_KX_SET_ALARMINCFG_V30:
            return sizeof(NET_KX_ALARMINCFG_V30);
        case NET_KX_GET_NET_DISKCFG:
        case NET_KX_SET_NET_DISKCFG:
            return sizeof(NET_KX_NET_DISKCFG);
        case NET_KX_GET_COMPRESSCFG_V30:
        case NET_KX_SET_COMPRESSCFG_V30:
            return sizeof(NET_KX_COMPRESSIONCFG_V30);
        case NET_KX_GET_IPALARMININFO:
        case NET_KX_SET_IPALARMININFO:
            return sizeof(NET_KX_IPALARMININFO);
        case NET_KX_GET_IPPARACFG_V40:
        case NET_KX_SET_IPPARACFG_V40:
            return sizeof(NET_KX_IPPARACFG_V40);
        case NET_KX_GET_ZEROCHANCFG:
        case NET_KX_SET_ZEROCHANCFG:
            return sizeof(NET_KX_ZEROCHANCFG);
        case NET_KX_GET_ZERO_ZOOM:
        case NET_KX_SET_ZERO_ZOOM:
            return sizeof(NET_KX_ZERO_ZOOMCFG);
        case NET_KX_GET_FISHEYE_PRESET_COUNT:
        case NET_KX_GET_FISHEYE_CRUISE_COUNT:
            return sizeof(NET_KX_FISHEYE_COUNT);
        case NET_KX_GET_HDCFG:
        case NET_KX_SET_HDCFG:
            return sizeof(NET_KX_HDCFG);
        case NET_KX_GET_NETCFG_MULTI:
        case NET_KX_SET_NETCFG_MULTI:
            return sizeof(NET_KX_NETCFG_MULTI);
        case NET_KX_GET_NETWORK_BONDING:
        case NET_KX_SET_NETWORK_BONDING:
            return sizeof(NET_KX_NETWORK_BONDING);
        case NET_KX_GET_FISHEYE_PTZ_POS:
        case NET_KX_SET_FISHEYE_PTZ_POS:
            return sizeof(NET_VCA_POINT);
        case NET_KX_GET_ALARMOUTCFG_V30:
        case NET_KX_SET_ALARMOUTCFG_V30:
            return sizeof(NET_KX_ALARMOUTCFG_V30);
        case NET_KX_GET_VIDEOOUTCFG_V30:
        case NET_KX_SET_VIDEOOUTCFG_V30:
            return sizeof(NET_KX_VIDEOOUT_V30);
        case NET_KX_GET_DECODERCFG_V30:
        case NET_KX_SET_DECODERCFG_V30:
            return sizeof(NET_KX_DECODERCFG_V30);
        case NET_KX_GET_IPALARMOUTCFG:
        case NET_KX_SET_IPALARMOUTCFG:
            return sizeof(NET_KX_IPALARMOUTCFG);
        case NET_KX_GET_DEVICECFG_V40:
            return sizeof(NET_KX_DEVICECFG_V40);
        case NET_KX_GET_AUDIO_INPUT:
        case NET_KX_SET_AUDIO_INPUT:
            return sizeof(tagNET_KX_AUDIO_INPUT_PARAM);
        case NET_KX_GET_VIDEO_INPUT_EFFECT:
        case NET_KX_SET_VIDEO_INPUT_EFFECT:
            return sizeof(NET_KX_VIDEO_INPUT_EFFECT);
        case NET_KX_GET_HOLIDAY_PARAM_CFG:
            return sizeof(tagNET_KX_HOLIDAY_PARAM_CFG);
        case NET_KX_GET_HOLIDAY_RECORD:
        case NET_KX_SET_HOLIDAY_RECORD:
            return sizeof(tagNET_KX_HOLIDAY_RECORD);
        case NET_KX_GET_SCHED_CAPTURECFG:
        case NET_KX_SET_SCHED_CAPTURECFG:
            return sizeof(tagNET_KX_SCHED_CAPTURECFG);
        case NET_KX_WIRE_PTZPROTOCOL:
            return sizeof(NET_KX_PTZCFG);
        default:
            return 0;
    }
}

// Largest block, 1 MiB, that a caller may pass in or ask for. It is checked before a request is
// built, so a wild size does not turn into a huge allocation.
constexpr uint32_t kMaxBlock = 1024 * 1024;

// Sets the error and gives false, which becomes 0 in the calls that return int. Calls that return
// a handle report failure as -1 and so set the error themselves.
bool Fail(uint32_t error)
{
    SetLastError(error);
    return false;
}

// Common start of normal and zero-channel live streams: the connection is opened first, then the
// stream is listed, and only then does it read. Gives the stream's handle, or -1.
int32_t StartStream(int32_t userId, NET_KX_CLIENTINFO* info, REALDATACALLBACK callback, void* user, bool zero)
{
    if (!info)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return -1;
    }
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        // No error is set here; the one left by the lookup stands.
        return -1;
    }
    // The top bit of lLinkMode selects the sub stream, so 0x80000001 means sub and 0x00000001
    // main. The cast makes this a plain bit test although the field is signed. For a zero channel
    // the bit is ignored when the stream is made.
    const bool sub = (static_cast<uint32_t>(info->lLinkMode) & 0x80000000u) != 0;
    auto stream = std::make_shared<kxsdk::CStream>(CSdk::Instance().NextStreamHandle(), userId, info->lChannel,
                                                   sub && !zero, zero);
    // The callback is in place before the connection opens, so the first data already has a
    // receiver.
    stream->Data().Set(callback, user);
    if (!stream->Open(login, CSdk::Instance().Keys(), CSdk::Instance().GetTiming().connectMs))
    {
        // The stream is not listed yet, so dropping the last reference is all the clearing up
        // needed.
        SdkLog(1, "Login %d: stream of channel %d refused (%u)", userId, info->lChannel, NET_KX_GetLastError());
        return -1;
    }
    // Listed before it reads, so a callback may already stop it by its handle.
    CSdk::Instance().AddStream(stream);
    stream->StartReading();
    SdkLog(3, "Login %d: stream %d of %schannel %d (%s)", userId, stream->Handle(), zero ? "zero " : "", info->lChannel,
           sub ? "sub" : "main");
    SetLastError(NET_KX_NOERROR);
    return stream->Handle();
}

// Takes the stream out of the SDK's list before stopping it, so a second stop of the same handle
// finds nothing and returns 0. The local reference keeps the object alive until Stop is done.
int StopStream(int32_t handle)
{
    auto stream = CSdk::Instance().TakeStream(handle);
    if (!stream)
    {
        return 0;
    }
    stream->Stop();
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// One request and its answer for a login, for calls that need no further checks. On 0 the error
// left by the lookup or by Call stands. The answer's size is not checked here, so a caller that
// passes `reply` has to do that before reading it.
int SimpleCall(int32_t userId, std::vector<uint8_t> request, std::vector<uint8_t>* reply = nullptr)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    std::vector<uint8_t> answer;
    if (!login->Call(request, &answer))
    {
        return 0;
    }
    if (reply)
    {
        *reply = std::move(answer);
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// Asks a resolve server for the address and port of a device, known by its name, its serial number
// or both. This needs no login, so the initialised state is checked here directly. `getIP` has to
// have room for 64 bytes; `port` may be null.
bool Resolve(const char* serverIP, uint16_t serverPort, const uint8_t* name, uint16_t nameLength, const uint8_t* serial,
             uint16_t serialLength, char* getIP, uint32_t* port)
{
    if (!CSdk::Instance().IsInit())
    {
        return Fail(NET_KX_NOINIT);
    }
    // Zero-filled, and the checks below refuse a length that would fill a field completely, so at
    // least one zero byte always follows the name and the serial number.
    kxwire::ResolveReq request{};
    // One of the two lengths may be 0 but not both, and a length above 0 needs its pointer.
    if (!serverIP || !*serverIP || serverPort == 0 || !getIP || nameLength >= sizeof(request.name) ||
        serialLength >= sizeof(request.serial) || (nameLength && !name) || (serialLength && !serial) ||
        (nameLength == 0 && serialLength == 0))
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    if (nameLength)
    {
        memcpy(request.name, name, nameLength);
    }
    if (serialLength)
    {
        memcpy(request.serial, serial, serialLength);
    }
    // One deadline covers connecting and asking. With connectMs at 3000, a connection that took
    // 2000 ms leaves 1000 ms for the answer.
    auto deadline = kxwire::Clock::now() + std::chrono::milliseconds(CSdk::Instance().GetTiming().connectMs);
    // This link uses a default key configuration, not the SDK's Keys() that device links are
    // given.
    auto link = kxsdk::ConnectLink(serverIP, serverPort, kxwire::LinkKeyConfig(), deadline);
    if (!link)
    {
        // The error left by ConnectLink stands.
        return false;
    }
    kxwire::ResolveRsp reply{};
    const uint32_t error = kxsdk::RequestOnLink(*link, kxwire::MSG_RESOLVE_REQ, &request, sizeof(request),
                                                kxwire::MSG_RESOLVE_RSP, reply, deadline);
    if (error != NET_KX_NOERROR)
    {
        return Fail(error);
    }
    // The answer comes from the network: the port has to fit 16 bits and not be 0, and the address
    // must end inside its field, or printing it with %s would read past the structure.
    if (reply.port == 0 || reply.port > 65535 || memchr(reply.address, 0, sizeof(reply.address)) == nullptr)
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    // The public call has no size for this buffer, so 64 is a fixed part of its contract; a longer
    // address is cut and still terminated.
    snprintf(getIP, 64, "%s", reply.address);
    if (port)
    {
        *port = reply.port;
    }
    SdkLog(3, "Resolved a device through %s:%u to %s:%u", serverIP, serverPort, reply.address, reply.port);
    SetLastError(NET_KX_NOERROR);
    return true;
}
}  // namespace

// ---- Library -----------------------------------------------------------------------------------
int NET_KX_Init()
{
    CSdk::Instance().Init();
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_Cleanup()
{
    if (!CSdk::Instance().IsInit())
    {
        return Fail(NET_KX_NOINIT);
    }
    // Talks are ended by a call of their own, before Cleanup takes down the SDK's state.
    kxsdk::StopAllTalks();
    CSdk::Instance().Cleanup();
    kxsdk::ForgetPasswordKeys();
    SdkLog(3, "SDK cleaned up");
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_SetConnectTime(uint32_t waitTimeMs, uint32_t tryTimes)
{
    (void)tryTimes;
    kxsdk::Timing timing = CSdk::Instance().GetTiming();
    // Values outside the range are moved to its nearest end instead of being refused: 0 becomes
    // 100 and 100000 becomes 75000. Connections started later read the new value; the other timing
    // values stay as they were.
    timing.connectMs = std::max<uint32_t>(100, std::min<uint32_t>(waitTimeMs, 75000));
    CSdk::Instance().SetTiming(timing);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_SetLogToFile(int logLevel, const char* logDir, int autoDelete)
{
    // The messages logged in these calls use 1 for failures and 3 for normal events, so level 3 is
    // the most detailed.
    if (logLevel < 0 || logLevel > 3)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    if (!kxsdk::SetSdkLog(logLevel, logDir, autoDelete != 0))
    {
        return Fail(NET_KX_CREATEFILE_ERROR);
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_GetSDKLocalConfig(NET_KX_SDKLOCAL_CFG* config)
{
    if (!config)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    CSdk::Instance().GetLocalConfig(config);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_SetSDKLocalConfig(const NET_KX_SDKLOCAL_CFG* config)
{
    if (!config)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    CSdk::Instance().SetLocalConfig(*config);
    // The log says "on" for the exact value 1 only.
    SdkLog(3, "Link encryption %s (configuration %u)", config->byEnableEncrypt == 1 ? "on" : "off",
           config->byKeyConfigNo);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// Checks the arguments and logs the path without opening the library, so a result of 1 says
// nothing about whether the file exists.
int NET_KX_LoadAdditionalLib(int type, const char* path)
{
    if (!path || !*path || type < 0)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    SdkLog(3, "Add-on library %d noted: %s", type, path);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// Reading the error does not clear it. Calls that succeed set it to NET_KX_NOERROR, so it should
// be read before the next call on this thread.
uint32_t NET_KX_GetLastError()
{
    return kxsdk::t_lastError;
}

// The returned text lies in the thread's own buffer and is overwritten by the next call of this
// function on the same thread. `errorNo` may be null. Asking leaves the stored error unchanged.
const char* NET_KX_GetErrorMsg(int32_t* errorNo)
{
    uint32_t code = kxsdk::t_lastError;
    if (errorNo)
    {
        *errorNo = static_cast<int32_t>(code);
    }
    snprintf(kxsdk::t_errorText, sizeof(kxsdk::t_errorText), "%s", kxsdk::ErrorText(code));
    return kxsdk::t_errorText;
}

// ---- Logins ------------------------------------------------------------------------------------
int32_t NET_KX_Login_V30(const char* address, uint16_t port, const char* userName, const char* password,
                         NET_KX_DEVICEINFO_V30* deviceInfo)
{
    // A missing password is refused before anything is sent. Being uninitialised is the more basic
    // mistake, so it is reported in preference to the bad argument.
    if (!password)
    {
        SetLastError(CSdk::Instance().IsInit() ? NET_KX_PARAMETER_ERROR : NET_KX_NOINIT);
        return -1;
    }
    // The password stays here: the device proves that it holds the key before the client's proof leaves.
    auto prover = [userName, password](const kxwire::LoginChallenge& challenge, const uint8_t transcript[32],
                                       uint8_t proof[32], kxwire::Clock::time_point) {
        // The lambda holds the caller's pointers and not copies of the texts, so both strings must
        // stay valid for as long as LoginWithProver may call it. The time limit passed as the last
        // argument is not used, as the proof is worked out locally.
        return kxsdk::ProveWithPassword(userName, password, challenge, transcript, proof);
    };
    return kxsdk::LoginWithProver(address, port, userName, prover, deviceInfo);
}

// Ends a login together with all that was started on it. The login is taken out of the list first,
// so a second logout with the same id returns 0, and its connection is closed last.
int NET_KX_Logout_V30(int32_t userId)
{
    auto login = CSdk::Instance().TakeLogin(userId);
    if (!login)
    {
        return 0;
    }
    // Streams have connections of their own, so closing the login would not be enough to end them;
    // each one is stopped here.
    for (auto& stream : CSdk::Instance().TakeStreamsOf(userId))
    {
        stream->Stop();
    }
    for (auto& playback : CSdk::Instance().TakePlaybacksOf(userId))
    {
        playback->Stop();
    }
    CSdk::Instance().TakeFindsOf(userId);  // the device forgets them with the login
    kxsdk::StopTalksOf(userId);
    // Comes after the streams, playbacks and talks have stopped, so none of them is still running
    // on a closed login.
    login->Close();
    SdkLog(3, "Logout %d", userId);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_ActivateDevice(const char* address, uint32_t port, NET_KX_ACTIVATECFG* params)
{
    CSdk& sdk = CSdk::Instance();
    // There is no login to look up in this call, so the initialised state has to be checked
    // directly.
    if (!sdk.IsInit())
    {
        return Fail(NET_KX_NOINIT);
    }
    // The port is 32 bits wide here and is narrowed below; without the upper limit 65616 would
    // silently become port 80.
    if (!address || !*address || port == 0 || port > 65535 || !params)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    // The same deadline serves the connection, the request and the answer.
    auto deadline = kxwire::Clock::now() + std::chrono::milliseconds(sdk.GetTiming().connectMs);
    auto link = kxsdk::ConnectLink(address, static_cast<uint16_t>(port), sdk.Keys(), deadline);
    if (!link)
    {
        SdkLog(1, "Activation of %s:%u failed (%u)", address, port, NET_KX_GetLastError());
        return 0;
    }
    // A device without a password has nothing to prove itself with: the new password goes over the
    // encrypted link to whichever peer answers at the address (activation trusts its network).
    kxwire::ActivateReq request{};
    memcpy(request.password, params->sPassword, sizeof(request.password));
    bool sent = link->Send(kxwire::MSG_ACTIVATE_REQ, 0, &request, sizeof(request), deadline);
    // Wipes this copy of the password right after sending, whether or not that worked, so it is
    // not left in memory during the wait for the answer. The caller's own structure is not
    // touched.
    kxwire::Cleanse(&request, sizeof(request));
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    // After a failed send there is no answer to wait for, so it is treated like a closed link.
    kxwire::ReadResult result = sent ? link->Read(&header, &payload, deadline, deadline) : kxwire::ReadResult::Closed;
    kxwire::StatusRsp reply{};
    uint32_t error = NET_KX_NOERROR;
    if (result != kxwire::ReadResult::Ok)
    {
        // Only a timeout keeps its own code; a closed link, a failed send and other read failures
        // are all reported as a failed connection.
        error = result == kxwire::ReadResult::Timeout ? NET_KX_NETWORK_RECV_TIMEOUT : NET_KX_NETWORK_FAIL_CONNECT;
    }
    else if (header.type != kxwire::MSG_ACTIVATE_RSP || payload.size() != sizeof(reply))
    {
        error = NET_KX_NETWORK_ERRORDATA;
    }
    else
    {
        // The size was compared just above, so the copy stays within the payload.
        memcpy(&reply, payload.data(), sizeof(reply));
        error = kxsdk::DeviceStatus(reply.status);
    }
    // Placed before the error is looked at, so the link is shut down on success and on failure
    // alike.
    link->Shutdown();
    if (error != NET_KX_NOERROR)
    {
        SdkLog(1, "Activation of %s:%u failed (%u)", address, port, error);
        return Fail(error);
    }
    SdkLog(3, "Activated %s:%u", address, port);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_GetDVRIPByResolveSvr(const char* serverIP, uint16_t serverPort, const uint8_t* deviceName,
                                uint16_t nameLength, const uint8_t* serialNumber, uint16_t serialLength, char* getIP)
{
    return Resolve(serverIP, serverPort, deviceName, nameLength, serialNumber, serialLength, getIP, nullptr) ? 1 : 0;
}

int NET_KX_GetDVRIPByResolveSvr_EX(const char* serverIP, uint16_t serverPort, const uint8_t* deviceName,
                                   uint16_t nameLength, const uint8_t* serialNumber, uint16_t serialLength, char* getIP,
                                   uint32_t* port)
{
    return Resolve(serverIP, serverPort, deviceName, nameLength, serialNumber, serialLength, getIP, port) ? 1 : 0;
}

// ---- Parameters --------------------------------------------------------------------------------
int NET_KX_GetDVRConfig(int32_t userId, uint32_t command, int32_t channel, void* outBuffer, uint32_t outBufferSize,
                        uint32_t* bytesReturned)
{
    // The login comes before the arguments, so with both wrong the caller is told about the login.
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    const uint32_t size = RecordSize(command);
    // For a known command the buffer must be exactly one record, neither smaller nor larger. For
    // other commands any size from 1 byte to kMaxBlock is accepted.
    if (!outBuffer || outBufferSize == 0 || outBufferSize > kMaxBlock || (size && outBufferSize != size))
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    std::vector<uint8_t> reply;
    if (!login->Call(ConfigRequest(kxwire::OP_GET_CONFIG, command, channel, outBufferSize), &reply))
    {
        return 0;
    }
    // The answer has to match in size and also pass the content check for this command before a
    // byte is copied, so on failure the caller's buffer is unchanged.
    if (reply.size() != outBufferSize ||
        !kxsdk::CheckConfigAnswer(command, login->Info(), reply.data(), static_cast<uint32_t>(reply.size())))
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    memcpy(outBuffer, reply.data(), reply.size());
    if (bytesReturned)
    {
        *bytesReturned = static_cast<uint32_t>(reply.size());
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_SetDVRConfig(int32_t userId, uint32_t command, int32_t channel, void* inBuffer, uint32_t inBufferSize)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    const uint32_t size = RecordSize(command);
    if (!inBuffer || inBufferSize == 0 || inBufferSize > kMaxBlock || (size && inBufferSize != size))
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    std::vector<uint8_t> reply;
    // The record's length goes out twice, as the size in the head and as the number of bytes that
    // follow. The answer's content is not looked at; success of the call is what counts.
    if (!login->Call(ConfigRequest(kxwire::OP_SET_CONFIG, command, channel, inBufferSize, inBuffer, inBufferSize),
                     &reply))
    {
        return 0;
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

static int MultiQuery(uint32_t op, int32_t userId, uint32_t command, uint32_t count, void* inBuffer,
                      uint32_t inBufferSize, void* statusList, void* outBuffer, uint32_t outBufferSize)
{
    // Shared by the device configuration and status queries. The request is a head followed by the
    // input block. The answer is one 32-bit status per item followed by the output block, with no
    // lengths in between, so its total size is the only check of its shape.
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    // At most 1024 items keeps the status part of the answer within 4096 bytes. The input block
    // may be empty, the output block may not.
    if (count == 0 || count > 1024 || (inBufferSize && !inBuffer) || inBufferSize > kMaxBlock || !outBuffer ||
        outBufferSize == 0 || outBufferSize > kMaxBlock)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    kxwire::MultiRequest request{op, command, count, inBufferSize, outBufferSize};
    std::vector<uint8_t> bytes(sizeof(request) + inBufferSize);
    memcpy(bytes.data(), &request, sizeof(request));
    if (inBufferSize)
    {
        memcpy(bytes.data() + sizeof(request), inBuffer, inBufferSize);
    }
    std::vector<uint8_t> reply;
    if (!login->Call(bytes, &reply))
    {
        return 0;
    }
    const size_t statusBytes = count * sizeof(uint32_t);
    // With 3 items and an output block of 300 bytes the answer must be 312 bytes: the statuses in
    // bytes 0 to 11 and the data from byte 12 on.
    if (reply.size() != statusBytes + outBufferSize)
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    // The list is optional, but without it the caller cannot see the status of single items, since
    // the call returns 1 whatever they say. It needs room for 4 bytes per item.
    if (statusList)
    {
        memcpy(statusList, reply.data(), statusBytes);
    }
    memcpy(outBuffer, reply.data() + statusBytes, outBufferSize);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// Differs from the status query below only in the operation number sent.
int NET_KX_GetDeviceConfig(int32_t userId, uint32_t command, uint32_t count, void* inBuffer, uint32_t inBufferSize,
                           void* statusList, void* outBuffer, uint32_t outBufferSize)
{
    return MultiQuery(kxwire::OP_GET_DEVICE_CONFIG, userId, command, count, inBuffer, inBufferSize, statusList,
                      outBuffer, outBufferSize);
}

int NET_KX_GetDeviceStatus(int32_t userId, uint32_t command, uint32_t count, void* inBuffer, uint32_t inBufferSize,
                           void* statusList, void* outBuffer, uint32_t outBufferSize)
{
    return MultiQuery(kxwire::OP_GET_DEVICE_STATUS, userId, command, count, inBuffer, inBufferSize, statusList,
                      outBuffer, outBufferSize);
}

int NET_KX_RemoteControl(int32_t userId, uint32_t command, void* inBuffer, uint32_t inBufferSize)
{
    // Checked before the login here, so a bad buffer is reported even for an unknown id. An empty
    // input is allowed, as some commands need none.
    if ((inBufferSize && !inBuffer) || inBufferSize > kMaxBlock)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    return SimpleCall(userId,
                      ConfigRequest(kxwire::OP_REMOTE_CONTROL, command, 0, inBufferSize, inBuffer, inBufferSize));
}

int NET_KX_GetDeviceAbility(int32_t userId, uint32_t abilityType, char* inBuffer, uint32_t inLength, char* outBuffer,
                            uint32_t outLength)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    if ((inLength && !inBuffer) || inLength > kMaxBlock || !outBuffer || outLength == 0 || outLength > kMaxBlock)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    std::vector<uint8_t> reply;
    // `outLength` travels as the size in the head, while the input text follows as the extra bytes
    // with its own length.
    if (!login->Call(ConfigRequest(kxwire::OP_GET_ABILITY, abilityType, 0, outLength, inBuffer, inLength), &reply))
    {
        return 0;
    }
    // Unlike a parameter record, an ability answer may be shorter than the buffer; only one that
    // would not fit is refused.
    if (reply.size() > outLength)
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    if (!reply.empty())  // an empty answer leaves the buffer as it was
    {
        memcpy(outBuffer, reply.data(), reply.size());
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_GetDVRWorkState_V30(int32_t userId, NET_KX_WORKSTATE_V30* workState)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    if (!workState)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    std::vector<uint8_t> reply;
    if (!login->Call(ConfigRequest(kxwire::OP_GET_WORKSTATE, 0, 0, sizeof(NET_KX_WORKSTATE_V30)), &reply))
    {
        return 0;
    }
    if (reply.size() != sizeof(NET_KX_WORKSTATE_V30))
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);  // the call has no size: only an exact record is taken
    }
    memcpy(workState, reply.data(), reply.size());
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_CaptureJPEGPicture(int32_t userId, int32_t channel, NET_KX_JPEGPARA* params, const char* fileName)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    if (!params || !fileName || !*fileName)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    std::vector<uint8_t> reply;
    // The general head is reused with other meanings: the picture size stands in the command field
    // and the quality in the size field.
    if (!login->Call(ConfigRequest(kxwire::OP_CAPTURE_JPEG, params->wPicSize, channel, params->wPicQuality), &reply))
    {
        return 0;
    }
    // A JPEG starts with the bytes FF D8. Anything else is refused before a file is created, so an
    // earlier picture under that name stays.
    if (reply.size() < 4 || reply[0] != 0xFF || reply[1] != 0xD8)
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    // Written beside the target and renamed over it, so that a reader of an earlier capture of the
    // same file never sees it cut short.
    static std::atomic<unsigned> s_captures{0};
    // The process id keeps processes apart and the counter keeps the captures of one process
    // apart: "a.jpg" is first written as, say, "a.jpg.part1234-0". Staying in the target's folder
    // keeps both names on one file system, which rename needs.
    const std::string part =
        std::string(fileName) + ".part" + std::to_string(getpid()) + "-" + std::to_string(s_captures.fetch_add(1));
    FILE* file = fopen(part.c_str(), "wb");
    if (!file)
    {
        return Fail(NET_KX_CREATEFILE_ERROR);
    }
    bool written = fwrite(reply.data(), 1, reply.size(), file) == reply.size();
    // fclose stands first in the condition so that the file is closed even after a short write. It
    // also flushes what is still buffered, so a full disk may show only here.
    written = fclose(file) == 0 && written;
    if (!written || rename(part.c_str(), fileName) != 0)
    {
        // Leaves no partial file behind; an earlier picture at the target is still whole.
        remove(part.c_str());
        return Fail(NET_KX_CREATEFILE_ERROR);
    }
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// ---- Live --------------------------------------------------------------------------------------
int32_t NET_KX_RealPlay_V30(int32_t userId, NET_KX_CLIENTINFO* clientInfo, REALDATACALLBACK callback, void* user,
                            int blocked)
{
    (void)blocked;
    // `blocked` makes no difference: the connection is opened within the call either way.
    return StartStream(userId, clientInfo, callback, user, false);
}

// Both stop calls end in StopStream, which does not look at the kind of stream, so either takes
// any live handle.
int NET_KX_StopRealPlay(int32_t realHandle)
{
    return StopStream(realHandle);
}

int32_t NET_KX_ZeroStartPlay(int32_t userId, NET_KX_CLIENTINFO* clientInfo, REALDATACALLBACK callback, void* user,
                             int blocked)
{
    (void)blocked;
    return StartStream(userId, clientInfo, callback, user, true);
}

int NET_KX_ZeroStopPlay(int32_t realHandle)
{
    return StopStream(realHandle);
}

// The three key-frame calls share one operation, and the command field tells them apart: 0 for the
// main stream, 1 for the sub stream, 2 for a zero channel.
int NET_KX_MakeKeyFrame(int32_t userId, int32_t channel)
{
    return SimpleCall(userId, ConfigRequest(kxwire::OP_MAKE_KEYFRAME, 0, channel, 0));
}

int NET_KX_MakeKeyFrameSub(int32_t userId, int32_t channel)
{
    return SimpleCall(userId, ConfigRequest(kxwire::OP_MAKE_KEYFRAME, 1, channel, 0));
}

int NET_KX_ZeroMakeKeyFrame(int32_t userId, int32_t zeroChannel)
{
    return SimpleCall(userId, ConfigRequest(kxwire::OP_MAKE_KEYFRAME, 2, zeroChannel, 0));
}

// Asks for a video effect and hands out its four levels: 1, or 0 with the error set.
static int ReadVideoEffect(int32_t userId, const std::vector<uint8_t>& request, uint32_t* brightness,
                           uint32_t* contrast, uint32_t* saturation, uint32_t* hue)
{
    std::vector<uint8_t> reply;
    if (!SimpleCall(userId, request, &reply))
    {
        return 0;
    }
    kxwire::VideoEffect effect;
    // Only an answer of the exact size is read, and the four results are written after this check,
    // so on failure none of them is changed.
    if (reply.size() != sizeof(effect))
    {
        return Fail(NET_KX_NETWORK_ERRORDATA);
    }
    memcpy(&effect, reply.data(), sizeof(effect));
    *brightness = effect.brightness;
    *contrast = effect.contrast;
    *saturation = effect.saturation;
    *hue = effect.hue;
    return 1;
}

// Takes login and channel from the running stream, then asks over the login's connection and not
// over the stream's. If the login has ended meanwhile, the lookup in SimpleCall fails and the call
// returns 0. Zero-channel streams are refused.
int NET_KX_ClientGetVideoEffect(int32_t realHandle, uint32_t* brightness, uint32_t* contrast, uint32_t* saturation,
                                uint32_t* hue)
{
    auto stream = CSdk::Instance().FindStream(realHandle);
    if (!stream)
    {
        return 0;
    }
    if (!brightness || !contrast || !saturation || !hue || stream->IsZero())
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    return ReadVideoEffect(stream->UserId(), ConfigRequest(kxwire::OP_GET_VIDEO_EFFECT, 0, stream->Channel(), 0),
                           brightness, contrast, saturation, hue);
}

int NET_KX_ClientSetVideoEffect(int32_t realHandle, uint32_t brightness, uint32_t contrast, uint32_t saturation,
                                uint32_t hue)
{
    auto stream = CSdk::Instance().FindStream(realHandle);
    if (!stream)
    {
        return 0;
    }
    // Levels run from 0 to 10; they are unsigned, so only the upper end needs a check.
    if (brightness > 10 || contrast > 10 || saturation > 10 || hue > 10 || stream->IsZero())
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    kxwire::VideoEffect effect{brightness, contrast, saturation, hue};
    return SimpleCall(stream->UserId(),
                      ConfigRequest(kxwire::OP_SET_VIDEO_EFFECT, 0, stream->Channel(), 0, &effect, sizeof(effect)));
}

int NET_KX_GetVideoEffect(int32_t userId, int32_t channel, uint32_t* brightness, uint32_t* contrast,
                          uint32_t* saturation, uint32_t* hue)
{
    // SimpleCall looks the login up again. This first look makes a bad login id win over a bad
    // argument.
    if (!CSdk::Instance().FindLogin(userId))
    {
        return 0;
    }
    if (!brightness || !contrast || !saturation || !hue || channel < 0)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    // The command field holds NET_KX_WIRE_VIDEOEFFECT here and 0 in the calls by stream handle,
    // which is how the device can tell the two requests apart.
    return ReadVideoEffect(userId, ConfigRequest(kxwire::OP_GET_VIDEO_EFFECT, NET_KX_WIRE_VIDEOEFFECT, channel, 0),
                           brightness, contrast, saturation, hue);
}

int NET_KX_SetVideoEffect(int32_t userId, int32_t channel, uint32_t brightness, uint32_t contrast, uint32_t saturation,
                          uint32_t hue)
{
    if (!CSdk::Instance().FindLogin(userId))
    {
        return 0;
    }
    // The same limits as in the call by stream handle; the channel comes from the caller here, so
    // a negative one is refused too.
    if (brightness > 10 || contrast > 10 || saturation > 10 || hue > 10 || channel < 0)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    kxwire::VideoEffect effect{brightness, contrast, saturation, hue};
    return SimpleCall(userId, ConfigRequest(kxwire::OP_SET_VIDEO_EFFECT, NET_KX_WIRE_VIDEOEFFECT, channel, 0, &effect,
                                            sizeof(effect)));
}

int NET_KX_SetRealDataCallBack(int32_t realHandle, REALDATACALLBACK callback, void* user)
{
    auto stream = CSdk::Instance().FindStream(realHandle);
    if (!stream)
    {
        return 0;
    }
    // Replaces what was given when the stream started; the stream goes on without a new
    // connection.
    stream->Data().Set(callback, user);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_SetRealDataBatch(int32_t realHandle, uint32_t milliseconds)
{
    // Checked before the handle, so a value that is too large is reported even for an unknown
    // stream. The limit itself is allowed, and so is 0.
    if (milliseconds > NET_KX_MAX_DATA_BATCH_MS)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return 0;
    }
    auto stream = CSdk::Instance().FindStream(realHandle);
    if (!stream)
    {
        return 0;
    }
    stream->SetBatch(milliseconds);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_SetPreviewResponseCallBack(PREVIEWRESPONSECALLBACK callback, void* user)
{
    // One callback serves the whole SDK, not one per login; each preview request is handed a
    // pointer to this same slot.
    CSdk::Instance().PreviewResponses().Set(callback, user);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int NET_KX_PreviewRequest(int32_t userId, int32_t channel, NET_KX_PREVIEW_REQUEST* request, uint32_t reserved)
{
    (void)reserved;
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return 0;
    }
    // 0 asks for the main stream and 1 for the sub stream; other values are refused.
    if (!request || request->byStreamType > 1)
    {
        return Fail(NET_KX_PARAMETER_ERROR);
    }
    CSdk& sdk = CSdk::Instance();
    auto stream =
        std::make_shared<kxsdk::CStream>(sdk.NextStreamHandle(), userId, channel, request->byStreamType == 1, false);
    // Listed before it starts, so its handle can already be found when the response callback runs.
    // This call does not return the handle.
    sdk.AddStream(stream);
    // A result of 1 only means that the request was started. How it ended is not known here, which
    // is why the response slot is passed along.
    stream->StartPreview(login, sdk.Keys(), sdk.GetTiming().connectMs, *request, &sdk.PreviewResponses());
    SetLastError(NET_KX_NOERROR);
    return 1;
}

// ---- Alarms and exceptions ---------------------------------------------------------------------
int NET_KX_SetDVRMessageCallBack_V30(MSGCallBack callback, void* user)
{
    // One slot for the alarm messages of all logins.
    CSdk::Instance().Messages().Set(callback, user);
    SetLastError(NET_KX_NOERROR);
    return 1;
}

int32_t NET_KX_SetupAlarmChan_V30(int32_t userId)
{
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return -1;
    }
    // An alarm handle of 0 or more marks a login as armed. Arming it again sends nothing and gives
    // the same handle, so there is one channel per login and a single close ends it.
    if (login->AlarmHandle() >= 0)
    {
        SetLastError(NET_KX_NOERROR);
        return login->AlarmHandle();  // armed already
    }
    // Set before the request goes out, or a message arriving right behind the device's answer
    // could be dropped as belonging to an unarmed login.
    login->SetArmed(true);
    std::vector<uint8_t> reply;
    if (!login->Call(ConfigRequest(kxwire::OP_ARM, 0, 0, 0), &reply))
    {
        // Kept aside so that undoing the armed state cannot replace the reason why the request
        // failed.
        uint32_t error = NET_KX_GetLastError();
        login->SetArmed(false);
        SetLastError(error);
        return -1;
    }
    int32_t handle = CSdk::Instance().AddAlarmChannel(userId);
    login->SetAlarmHandle(handle);
    SdkLog(3, "Login %d armed (alarm channel %d)", userId, handle);
    SetLastError(NET_KX_NOERROR);
    return handle;
}

int NET_KX_CloseAlarmChan_V30(int32_t alarmHandle)
{
    // Taking the channel first makes a second close of the same handle fail with "unknown handle".
    int32_t userId = CSdk::Instance().TakeAlarmChannel(alarmHandle);
    if (userId < 0)
    {
        return Fail(CSdk::Instance().IsInit() ? NET_KX_ORDER_ERROR : NET_KX_NOINIT);
    }
    auto login = CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        // The login is already gone and there is nothing left to disarm. This counts as success,
        // so the error from the lookup is replaced.
        SetLastError(NET_KX_NOERROR);
        return 1;
    }
    login->SetArmed(false);  // no message of this login is delivered after this
    login->SetAlarmHandle(-1);
    std::vector<uint8_t> reply;
    uint32_t saved = NET_KX_NOERROR;
    // The result is ignored on purpose: delivery has already stopped on this side, so closing
    // succeeds even when the device cannot be reached. `saved` then replaces any error the call
    // left.
    login->Call(ConfigRequest(kxwire::OP_DISARM, 0, 0, 0), &reply);
    SdkLog(3, "Login %d disarmed", userId);
    SetLastError(saved);
    return 1;
}

int NET_KX_SetExceptionCallBack_V30(uint32_t message, void* window, EXCEPTIONCALLBACK callback, void* user)
{
    (void)message;
    (void)window;
    // Only the callback is used; `message` and `window` have no effect. As with alarm messages,
    // one slot serves all logins.
    CSdk::Instance().Exceptions().Set(callback, user);
    SetLastError(NET_KX_NOERROR);
    return 1;
}
