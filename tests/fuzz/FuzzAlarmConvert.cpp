// Alarm message conversion of all seven kinds against a DVR and an NVR of an in-process emulator
// on 127.0.0.1, logged in once. Input: byte 0 picks the kind, byte 1 the sender (DVR, NVR, an
// unknown serial, a wrong login id), the rest is the message (cut or padded to its accepted size).
#include "AlarmClock.h"
#include "AlarmConvert.h"
#include "DbTestSupport.h"
#include "DevSim.h"
#include "Device.h"
#include "DeviceDataProcess.h"
#include "DeviceMgr.h"
#include "Handle.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "NVRDataProcess.h"
#include "NVRMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
using namespace Kestrel;

// The input byte is reduced modulo 7 to index this table, so the divisor must change with the
// number of entries. A first byte of 9 gives index 2, COMM_ALARM_RULE.
const int32_t kCommands[] = {COMM_ALARM,
                             COMM_ALARM_V30,
                             COMM_ALARM_RULE,
                             COMM_UPLOAD_FACESNAP_RESULT,
                             COMM_SCENECHANGE_DETECTION,
                             COMM_ALARM_AUDIOEXCEPTION,
                             COMM_ALARM_DEFOCUS};

devsim::CDevSim* g_sim = nullptr;
// Held globally so that both logins last across inputs; TearDown empties them.
CHandle<CDevice> g_dvr;
CHandle<CNVR> g_nvr;

devsim::SimDeviceConfig SimDevice(const std::string& name, uint16_t type, const std::string& serial)
{
    devsim::SimDeviceConfig d;
    d.name = name;
    d.deviceType = type;
    d.serial = serial;
    d.users = {{"admin", "Secret123", 0}};
    d.mainStream = {320, 240, 25};
    d.subStream = {160, 120, 25};
    d.lockAfterFailures = 0;
    return d;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz_alarm_convert set-up failed: %s\n", what);
    std::abort();
}

// Marks both serial and login id as valid, so a sender can carry a pair that disagrees. The copy
// is bounded by the field, and the zeroed struct supplies the bytes after a shorter serial:
// "DVR-0001" fills 8 and the rest stay zero.
NET_KX_ALARMER Sender(const std::string& serial, int32_t userId)
{
    NET_KX_ALARMER sender{};
    sender.bySerialValid = 1;
    sender.byUserIDValid = 1;
    sender.lUserID = userId;
    std::memcpy(sender.sSerialNumber, serial.data(), std::min(serial.size(), sizeof(sender.sSerialNumber)));
    return sender;
}
// Ends the logins, the SDK and the emulator before exit, so their threads' state is not taken for
// a leak.
void TearDown()
{
    // The reverse of the set-up order: handles first, then the managers, the SDK, and last the
    // emulator that the logins talk to.
    g_dvr = CHandle<CDevice>();
    g_nvr = CHandle<CNVR>();
    CSingleton<CDeviceMgr>::Instance()->UninitDeviceMgr();
    CSingleton<CNVRMgr>::Instance()->UninitNVRMgr();
    NET_KX_Cleanup();
    g_sim->Stop();
}
}  // namespace

// libFuzzer calls this once before the first input. A failed step aborts, since going on without
// both logins would leave the senders below without a login id.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    KestrelTest::SetUpProgramDir();
    KestrelTest::InstallTemplate();
    CDeviceDataProcess::DeleteAll();
    CNVRDataProcess::DeleteAll();
    devsim::SimConfig config;
    auto dvr = SimDevice("dvr", 90, "DVR-0001");
    dvr.analogChannels = 4;
    dvr.startChannel = 1;
    dvr.zeroChannels = 1;
    dvr.alarmInputs = 4;
    dvr.disks = 2;
    config.devices.push_back(dvr);
    auto nvr = SimDevice("pcnvr", 202, "NVR-0001");
    nvr.ipChannels = 2;
    nvr.startChannel = 1;
    nvr.startDChannel = 33;
    config.devices.push_back(nvr);
    g_sim = new devsim::CDevSim();
    std::string error;
    if (!g_sim->Configure(config, &error) || !g_sim->Start(&error))
    {
        Fail(error.c_str());
    }
    if (NET_KX_Init() != 1)
    {
        Fail("NET_KX_Init");
    }
    CSingleton<CNVRMgr>::Instance()->InitNVRMgr();
    CSingleton<CDeviceMgr>::Instance()->InitDeviceMgr();
    // The port is looked up by the name given in the configuration, and only after the emulator
    // has started.
    g_dvr = CSingleton<CDeviceMgr>::Instance()->CreateDeviceByIP("Front", "127.0.0.1", g_sim->Port("dvr"), "admin",
                                                                 "Secret123", "");
    if (g_dvr.IsEmpty() || !g_dvr->Login())
    {
        Fail("DVR login");
    }
    g_nvr = CSingleton<CNVRMgr>::Instance()->CreateNVRByIP("Store", "127.0.0.1", g_sim->Port("pcnvr"), "admin",
                                                           "Secret123");
    if (g_nvr.IsEmpty() || !g_nvr->Login())
    {
        Fail("NVR login");
    }
    // Registered after the global handles are constructed, so it runs before their destructors.
    // The failures above end in abort, which skips exit handlers, so TearDown never meets a
    // half-made set-up.
    std::atexit(&TearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
    {
        return 0;
    }
    const int32_t command = kCommands[data[0] % 7];
    NET_KX_ALARMER sender{};
    switch (data[1] % 4)
    {
        case 0:
            sender = Sender("DVR-0001", g_dvr->GetUserID());
            break;
        case 1:
            sender = Sender("NVR-0001", g_nvr->GetUserID());
            break;
        // A real login id under a serial no device has; the default case is the opposite, a known
        // serial with an id shifted by 77.
        case 2:
            sender = Sender("UNKNOWN-9", g_dvr->GetUserID());
            break;
        default:
            sender = Sender("DVR-0001", g_dvr->GetUserID() + 77);
            break;
    }
    // The buffer has exactly the accepted size, so a read past it leaves the heap block, where a
    // sanitizer can report it. With an accepted size of 100, a 10-byte input gives 8 message bytes
    // and 92 zeros.
    const uint32_t length = details::AcceptedLength(command);
    std::vector<uint8_t> message(length, 0);
    std::memcpy(message.data(), data + 2, std::min<size_t>(length, size - 2));
    details::AlarmList records;
    // This exception counts as a normal refusal; any other type escapes and ends the run as a
    // finding. The list is declared outside the block, so records added before a throw are still
    // described below.
    try
    {
        details::ConvertAlarm(command, sender, message.data(), records);
    }
    catch (const CHandleException&)
    {
    }
    for (const auto& record : records)
    {
        record->GetDescription();
    }
    return 0;
}
