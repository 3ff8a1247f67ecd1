// The emulator's request handling, from a fuzzed client: the requests of a logged-in session
// (parameter blocks, abilities, searches, labels, pictures, PTZ and fisheye) and the opening frame of
// a new connection (login, live stream, activation, resolution, playback, voice, remote
// configuration), with what follows it. The emulator runs in-process on 127.0.0.1 with a DVR (PTZ,
// zero and IP channels, recordings) and a fisheye camera; the client is the device SDK.
//
// Input: byte 0 picks the device (bit 0) and the mode (bit 1).
//   Session mode: requests, each a 16-bit length and that many bytes, sent over the device's login.
//   Opening mode: byte 1 picks the opening message, byte 2 bit 0 puts the login's session and a valid
//   proof in front of its payload; then frames, each a 16-bit type, a 16-bit length and that many
//   bytes, the first being the opening one.
// Each input logs in, closes what it opened, logs out and waits until the device's threads for it have
// ended.
//
// Besides crashes, aborts when a device keeps a connection's thread running after its client has
// gone, or no longer lets its user log in.
#include "DevSim.h"
#include "KXLogin.h"
#include "KXNetSDK.h"
#include "KXSdkCore.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {
using kxwire::Clock;

constexpr size_t kMaxRequest = 8192;
constexpr int kMaxFrames = 32;
const char* const kDevices[] = {"dvr", "fish"};

devsim::CDevSim* g_sim = nullptr;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_devsim_requests: %s\n", what);
    std::abort();
}

devsim::SimDeviceConfig Device(const char* name, bool fisheye)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = fisheye ? 31 : 90;
    d.serial = std::string("FUZZ-") + name;
    d.users = {{"admin", "Secret123", 0}, {"viewer", "Viewer456", 2}};
    d.mainStream = {160, 120, 25};
    d.subStream = {160, 120, 25};
    d.lockAfterFailures = 0;  // fuzzed logins must not lock the session's user out
    d.recordDays = 2;
    d.recordFileSeconds = 600;
    d.analogChannels = fisheye ? 1 : 2;
    d.fisheye = fisheye;
    if (!fisheye)
    {
        d.ptz = true;
        d.zeroChannels = 1;
        d.ipChannels = 2;
        d.alarmInputs = 2;
        d.pcNvr = true;
    }
    return d;
}

// The device's login of one input.
int32_t Login(int device)
{
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t id = NET_KX_Login_V30("127.0.0.1", g_sim->Port(kDevices[device]), "admin", "Secret123", &info);
    if (id < 0)
    {
        Fail("the device no longer lets its user log in");
    }
    return id;
}

// Waits until the device runs no connection thread any more (the input's login has ended too).
void WaitForDevice(int device)
{
    devsim::CSimDevice* d = g_sim->Find(kDevices[device]);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (d->OpenConnections() > 0)
    {
        if (Clock::now() > deadline)
        {
            Fail("a connection's thread outlived its client");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void SessionRequests(int32_t userId, const uint8_t* data, size_t size)
{
    auto login = kxsdk::CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return;
    }
    size_t at = 0;
    for (int i = 0; i < kMaxFrames && at + 2 <= size; ++i)
    {
        const size_t length =
            std::min<size_t>({static_cast<size_t>(data[at] | (data[at + 1] << 8)), size - at - 2, kMaxRequest});
        std::vector<uint8_t> request(data + at + 2, data + at + 2 + length);
        at += 2 + length;
        std::vector<uint8_t> reply;
        if (!login->Call(request, &reply, 3000) && NET_KX_GetLastError() == NET_KX_NETWORK_RECV_ERROR)
        {
            break;  // the device ended the session (a logout among the requests)
        }
    }
}

void Opening(int device, int32_t userId, const uint8_t* data, size_t size)
{
    static const uint16_t kOpenings[] = {kxwire::MSG_LOGIN_REQ,   kxwire::MSG_ATTACH_REQ,   kxwire::MSG_ACTIVATE_REQ,
                                         kxwire::MSG_RESOLVE_REQ, kxwire::MSG_PLAYBACK_REQ, kxwire::MSG_VOICE_REQ,
                                         kxwire::MSG_RCFG_REQ,    kxwire::MSG_REQUEST,      kxwire::MSG_FLOW_REQ};
    if (size < 2)
    {
        return;
    }
    const uint16_t opening = kOpenings[data[0] % (sizeof(kOpenings) / sizeof(kOpenings[0]))];
    const bool proven = (data[1] & 1) != 0;
    auto login = kxsdk::CSdk::Instance().FindLogin(userId);
    if (!login)
    {
        return;
    }
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    auto link = kxsdk::ConnectLink("127.0.0.1", g_sim->Port(kDevices[device]), kxwire::LinkKeyConfig(), deadline);
    if (!link)
    {
        return;
    }
    size_t at = 2;
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    for (int i = 0; i < kMaxFrames && at + 4 <= size; ++i)
    {
        uint16_t type = static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
        const size_t length =
            std::min<size_t>({static_cast<size_t>(data[at + 2] | (data[at + 3] << 8)), size - at - 4, kMaxRequest});
        std::vector<uint8_t> frame(data + at + 4, data + at + 4 + length);
        at += 4 + length;
        if (i == 0)
        {
            type = opening;
            // Every further connection starts with the session id and the client's proof.
            if (proven && opening != kxwire::MSG_LOGIN_REQ && opening != kxwire::MSG_ACTIVATE_REQ &&
                opening != kxwire::MSG_RESOLVE_REQ && opening != kxwire::MSG_REQUEST)
            {
                frame.resize(std::max<size_t>(frame.size(), 36));
                const uint32_t session = login->SessionId();
                std::memcpy(frame.data(), &session, sizeof(session));
                kxwire::AttachProof(login->Ticket(), link->Transcript(), frame.data() + 4);
            }
        }
        if (!link->Send(type, 0, frame.data(), frame.size(), deadline))
        {
            break;
        }
        // Whatever the device answers meanwhile.
        for (int r = 0; r < 4; ++r)
        {
            if (link->Read(&header, &payload, Clock::now() + std::chrono::milliseconds(5)) != kxwire::ReadResult::Ok)
            {
                break;
            }
        }
    }
    link->Shutdown();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    devsim::SimConfig config;
    config.devices.push_back(Device("dvr", false));
    config.devices.push_back(Device("fish", true));
    g_sim = new devsim::CDevSim();  // stopped at exit; never destroyed (SDK threads may still run)
    std::string error;
    if (!g_sim->Configure(config, &error) || !g_sim->Start(&error))
    {
        std::fprintf(stderr, "fuzz_devsim_requests: %s\n", error.c_str());
        std::abort();
    }
    if (NET_KX_Init() == 0)
    {
        Fail("SDK start failed");
    }
    NET_KX_SetConnectTime(3000, 1);
    kxsdk::SetTimingForTest(5000, 20000, 3000);
    std::atexit([] {
        NET_KX_Cleanup();
        g_sim->Stop();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
    {
        return 0;
    }
    const int device = data[0] & 1;
    const int32_t userId = Login(device);
    if ((data[0] & 2) == 0)
    {
        SessionRequests(userId, data + 1, size - 1);
    }
    else
    {
        Opening(device, userId, data + 1, size - 1);
    }
    NET_KX_Logout_V30(userId);
    WaitForDevice(device);  // nothing of this input runs on
    return 0;
}
