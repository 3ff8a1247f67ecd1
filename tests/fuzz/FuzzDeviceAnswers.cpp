// The SDK's other answers of a device: parameter blocks (NET_KX_GetDVRConfig), multi-record
// configuration and status (NET_KX_GetDeviceConfig, NET_KX_GetDeviceStatus), abilities, the work
// state, captured and stored pictures and PTZ patrols. A device of this file on 127.0.0.1
// (FuzzFakeDevice.h) completes the login, then answers each request with the next answer of the input.
//
// Input: byte 0 picks the call, byte 1 its parameter (the command, a count or a buffer size); then the
// answers of FuzzFakeDevice.h. The call is repeated while answers are left (at most 8 times).
//
// Besides crashes, aborts when a call writes past the caller's buffer, reports more bytes than it
// has room for, leaves a picture file behind a failure, or fails with a last error the SDK does not
// define.
#include "FuzzFakeDevice.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {
// The guard catches an overrun that reaches the first 64 bytes behind the usable part and leaves a
// value other than 0xEE there.
constexpr size_t kGuard = 64;
constexpr uint8_t kGuardByte = 0xEE;
constexpr int kMaxCalls = 8;

// Started once per process and shared by every input; LLVMFuzzerTestOneInput gives it a new script
// before each login.
KestrelFuzz::CFakeDevice g_device;
std::string g_folder;  // scratch folder of the picture files

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_device_answers: %s\n", what);
    std::abort();
}

// A caller's buffer with guard bytes behind it.
class CBuffer
{
public:
    // The whole vector starts as 0xEE, usable part and guard alike. Size() leaves the guard out,
    // so what a call is told about its room ends exactly where the guard begins.
    explicit CBuffer(size_t size) : m_size(size), m_bytes(size + kGuard, kGuardByte) {}
    uint8_t* Data() { return m_bytes.data(); }
    uint32_t Size() const { return static_cast<uint32_t>(m_size); }
    void CheckGuard() const
    {
        for (size_t i = m_size; i < m_bytes.size(); ++i)
        {
            if (m_bytes[i] != kGuardByte)
            {
                Fail("a call wrote past the caller's buffer");
            }
        }
    }

private:
    size_t m_size;
    std::vector<uint8_t> m_bytes;
};

// Reads the last error only after a failed call, so it has to follow that call before another SDK
// call is made.
void CheckFailure(int ok)
{
    if (ok)
    {
        return;
    }
    // The device answers with status bytes taken from the input, so a call may fail with numbers
    // far outside this list; whatever the SDK then reports has to be one of these.
    switch (NET_KX_GetLastError())
    {
        case NET_KX_PASSWORD_ERROR:
        case NET_KX_NOENOUGHPRI:
        case NET_KX_CHANNEL_ERROR:
        case NET_KX_OVER_MAXLINK:
        case NET_KX_VERSIONNOMATCH:
        case NET_KX_NETWORK_SEND_ERROR:
        case NET_KX_NETWORK_RECV_ERROR:
        case NET_KX_NETWORK_RECV_TIMEOUT:
        case NET_KX_NETWORK_ERRORDATA:
        case NET_KX_PARAMETER_ERROR:
        case NET_KX_NOSUPPORT:
        case NET_KX_OPERATION_FAILED:
        case NET_KX_CREATEFILE_ERROR:
        case NET_KX_USER_LOCKED:
        case NET_KX_DEVICE_NOT_ACTIVATED:
            return;
        default:
            Fail("a failure with a last error the SDK does not define");
    }
}

// The parameter byte picks an entry modulo the table's 12 entries: 14 gives index 2,
// NET_KX_GET_PICCFG_V30. Reordering or adding entries changes what stored inputs exercise.
const uint32_t kCommands[] = {
    NET_KX_GET_DEVICECFG,   NET_KX_GET_TIMECFG,         NET_KX_GET_PICCFG_V30,      NET_KX_GET_ALARMINCFG_V30,
    NET_KX_GET_NET_DISKCFG, NET_KX_GET_COMPRESSCFG_V30, NET_KX_GET_IPALARMININFO,   NET_KX_GET_IPPARACFG_V40,
    NET_KX_GET_ZEROCHANCFG, NET_KX_GET_ZERO_ZOOM,       NET_KX_GET_FISHEYE_PTZ_POS, NET_KX_GET_FISHEYE_PRESET_COUNT,
};

// Record size of a command of kCommands.
uint32_t RecordSize(uint32_t command)
{
    switch (command)
    {
        case NET_KX_GET_DEVICECFG:
            return sizeof(NET_KX_DEVICECFG);
        case NET_KX_GET_TIMECFG:
            return sizeof(NET_KX_TIME);
        case NET_KX_GET_PICCFG_V30:
            return sizeof(NET_KX_PICCFG_V30);
        case NET_KX_GET_ALARMINCFG_V30:
            return sizeof(NET_KX_ALARMINCFG_V30);
        case NET_KX_GET_NET_DISKCFG:
            return sizeof(NET_KX_NET_DISKCFG);
        case NET_KX_GET_COMPRESSCFG_V30:
            return sizeof(NET_KX_COMPRESSIONCFG_V30);
        case NET_KX_GET_IPALARMININFO:
            return sizeof(NET_KX_IPALARMININFO);
        case NET_KX_GET_IPPARACFG_V40:
            return sizeof(NET_KX_IPPARACFG_V40);
        case NET_KX_GET_ZEROCHANCFG:
            return sizeof(NET_KX_ZEROCHANCFG);
        case NET_KX_GET_ZERO_ZOOM:
            return sizeof(NET_KX_ZERO_ZOOMCFG);
        case NET_KX_GET_FISHEYE_PTZ_POS:
            return sizeof(NET_VCA_POINT);
        default:
            return sizeof(NET_KX_FISHEYE_COUNT);
    }
}

// Runs one SDK call, chosen by kind modulo 8, so 10 selects case 2, the status query. Where a
// buffer is involved its guard is checked before the result is judged, because an overrun counts
// on failure as well.
void Call(uint8_t kind, uint8_t parameter, int32_t userId)
{
    switch (kind % 8)
    {
        case 0:
        {
            const uint32_t command = kCommands[parameter % (sizeof(kCommands) / sizeof(kCommands[0]))];
            CBuffer buffer(RecordSize(command));
            uint32_t returned = 0;
            const int ok = NET_KX_GetDVRConfig(userId, command, 1, buffer.Data(), buffer.Size(), &returned);
            buffer.CheckGuard();
            // Success has to report the full record; a shorter count aborts just as a longer one
            // does.
            if (ok && returned != buffer.Size())
            {
                Fail("a parameter block of another size than its record");
            }
            CheckFailure(ok);
            break;
        }
        case 1:
        case 2:
        {
            // Gives 1 to 4 records, the most that input holds: parameter 7 yields 1 + 3 = 4.
            const uint32_t count = 1 + parameter % 4;
            uint32_t input[4] = {1, 2, 3, 4};
            // Statuses and records have separate buffers, so each has its own guard and an overrun
            // of one is not hidden in the other.
            CBuffer statuses(count * sizeof(uint32_t));
            CBuffer output(count * sizeof(NET_KX_FISHEYE_COUNT));
            const int ok =
                kind % 8 == 1
                    ? NET_KX_GetDeviceConfig(userId, NET_KX_GET_FISHEYE_PRESET_LIST, count, input,
                                             count * sizeof(uint32_t), statuses.Data(), output.Data(), output.Size())
                    : NET_KX_GetDeviceStatus(userId, NET_KX_GET_FISHEYE_STREAM_STATUS, count, input,
                                             count * sizeof(uint32_t), statuses.Data(), output.Data(), output.Size());
            statuses.CheckGuard();
            output.CheckGuard();
            CheckFailure(ok);
            break;
        }
        case 3:
        {
            // Sizes run from 1 to 2041 bytes in steps of 8 and are never zero; parameter 3 gives
            // 25.
            CBuffer output(1 + parameter * 8u);
            char input[16] = "<Ability/>";
            const int ok = NET_KX_GetDeviceAbility(userId, NET_KX_PIC_CAPTURE_ABILITY, input, sizeof(input),
                                                   reinterpret_cast<char*>(output.Data()), output.Size());
            output.CheckGuard();
            CheckFailure(ok);
            break;
        }
        case 4:
        {
            // The call is not told a size, so the guard is what shows a write beyond the
            // structure.
            CBuffer state(sizeof(NET_KX_WORKSTATE_V30));
            const int ok = NET_KX_GetDVRWorkState_V30(userId, reinterpret_cast<NET_KX_WORKSTATE_V30*>(state.Data()));
            state.CheckGuard();
            CheckFailure(ok);
            break;
        }
        case 5:
        {
            // The path is the same for every capture. Without the unlink, a picture from an
            // earlier successful call would look like one left by a failed call.
            const std::string file = g_folder + "/capture.jpg";
            ::unlink(file.c_str());
            NET_KX_JPEGPARA params{static_cast<uint16_t>(parameter % 10), 0};
            const int ok = NET_KX_CaptureJPEGPicture(userId, 1, &params, file.c_str());
            if (!ok && ::access(file.c_str(), F_OK) == 0)
            {
                Fail("a failed capture left a picture file");
            }
            CheckFailure(ok);
            break;
        }
        case 6:
        {
            CBuffer picture(1 + parameter * 16u);
            uint32_t returned = 0;
            const int ok = NET_KX_GetPicture_V30(userId, "ch01_pic_0001.jpg", reinterpret_cast<char*>(picture.Data()),
                                                 picture.Size(), &returned);
            picture.CheckGuard();
            // An empty picture reported as success aborts too.
            if (ok && (returned == 0 || returned > picture.Size()))
            {
                Fail("a picture of more bytes than the caller has room for");
            }
            CheckFailure(ok);
            break;
        }
        default:
        {
            CBuffer cruise(sizeof(NET_KX_CRUISE_RET));
            // Patrol numbers stay within 1 to 32; parameter 32 wraps back to 1.
            const int ok =
                NET_KX_GetPTZCruise(userId, 1, 1 + parameter % 32, reinterpret_cast<NET_KX_CRUISE_RET*>(cruise.Data()));
            cruise.CheckGuard();
            CheckFailure(ok);
            break;
        }
    }
}

void TearDown()
{
    // The SDK goes first so that its connections are closed before Stop joins the device's
    // threads.
    NET_KX_Cleanup();
    g_device.Stop();
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing during exit.
    std::filesystem::remove_all(g_folder, error);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // mkdtemp replaces the X characters in place, so this must be a writable array.
    char pattern[] = "/tmp/kestrel-fuzz-answers-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
    {
        Fail("no scratch folder");
    }
    g_folder = pattern;
    if (NET_KX_Init() == 0)
    {
        Fail("SDK start failed");
    }
    kxsdk::SetTimingForTest(5000, 20000, 1000);
    if (!g_device.Start())
    {
        Fail("no device on 127.0.0.1");
    }
    // Registered only after the device has started, since Stop joins the accept thread that Start
    // creates.
    std::atexit(TearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
    {
        return 0;
    }
    KestrelFuzz::Script script;
    std::memcpy(script.info.sSerialNumber, "KX-FUZZ", 7);
    script.info.byChanNum = 4;
    script.info.byStartChan = 1;
    KestrelFuzz::ParseAnswers(data + 2, size - 2, &script);
    // Counted before the script is moved away. No answers still give one call, which the device
    // refuses; 3 answers give 3 calls, 200 give 8.
    const size_t calls = std::min<size_t>(kMaxCalls, std::max<size_t>(1, script.answers.size()));
    // Must precede the login, because the device copies the script when it accepts a connection.
    g_device.SetScript(std::move(script));
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t userId =
        NET_KX_Login_V30("127.0.0.1", g_device.Port(), KestrelFuzz::kUser, KestrelFuzz::kPassword, &info);
    if (userId < 0)
    {
        // The input has no influence on the login exchange beyond later answers, so a failure here
        // is not an expected outcome.
        Fail("login to the device of this file failed");
    }
    for (size_t i = 0; i < calls; ++i)
    {
        Call(data[0], data[1], userId);
    }
    // Logout comes before WaitIdle, which joins connection threads that end once the client has
    // hung up.
    NET_KX_Logout_V30(userId);
    g_device.WaitIdle();
    return 0;
}
