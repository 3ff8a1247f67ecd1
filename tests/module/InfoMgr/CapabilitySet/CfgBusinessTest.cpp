// The parameter wrappers of the camera settings against the in-process emulator; read-backs go
// through a second login of the test's own.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "CapabilityApp.h"
#include "DevSim.h"
#include "DeviceCfgBusiness.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

// Checks the device, stream and ability wrappers against two emulated devices, a camera "ptz" and
// a recorder "nvr". Most parameter blocks go through one table: each CommandCase supplies the
// reader, writer, expected defaults and edits, and a single test drives them all through the same
// sequence. Calls under test use one login, while a second login per device reads back what the
// device really holds. Emulator state lasts for a whole test, so refusals and hooks are lifted
// before the next step. The last two tests check pure helpers without an emulator. The constant is
// the filler that shows whether a failed call wrote to its target.
constexpr uint8_t kUntouched = 0xAB;

// Type and name both follow from the index, so an entry can be recognised after a list is cut:
// entry 199 has type 199 and name "P199".
std::vector<devsim::SimPtzProtocol> Protocols(int count)
{
    std::vector<devsim::SimPtzProtocol> list;
    for (int i = 0; i < count; ++i)
    {
        list.push_back({static_cast<uint32_t>(i), "P" + std::to_string(i)});
    }
    return list;
}

// Each device gets two logins, because a read-back through the wrapper's own login could not
// outlive a dropped connection. Both maps are indexed by device name, and a mistyped name would
// silently insert login 0.
class CfgBusinessTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig ptz = cfgsimtest::Device("ptz", 32, "PTZ-0001", 1);
        ptz.typeName = "KX-PTZ-CAM";
        ptz.alarmOutputs = 2;
        ptz.ntsc = true;
        ptz.compressionAbility = false;
        ptz.audioInputType = 1;
        // The type numbers have a gap on purpose of the cases below: 7 is accepted as a decoder
        // protocol while 2 is refused. The 16-character name must come back whole from
        // PTZProtocolName.
        ptz.ptzProtocols = {{0, "KX-PTZ"}, {1, "PELCO-D"}, {7, "ABCDEFGHIJKLMNOP"}};
        // The last two values are the protocol and the address that decoderDefaults expects, here
        // 1 and 1, and 5 and 2 for the recorder.
        ptz.ptzDecoder = {9, 3, 0, 0, 0, 1, 1};
        ptz.mainStream = {320, 240, 25};
        ptz.subStream = {160, 120, 25};
        config.devices.push_back(ptz);

        // The recorder starts as a copy, so a setting not assigned below, such as the stream
        // sizes, is the camera's. A camera setting added after this line would not reach it.
        devsim::SimDeviceConfig nvr = ptz;
        nvr.name = "nvr";
        nvr.deviceType = 2301;
        nvr.serial = "NVR-0001";
        nvr.analogChannels = 0;
        nvr.ipChannels = 4;
        // The recorder's channels are numbered from 33, which is why its cases use 33 and 34
        // rather than 1 and 2.
        nvr.startChannel = 33;
        nvr.startDChannel = 33;
        nvr.alarmOutputs = 0;
        nvr.ipAlarmOutputs = {{1, 1}, {2, 3}};
        nvr.ntsc = false;
        nvr.compressionAbility = true;
        nvr.audioInputType = 0;
        // More entries than the 200 a protocol block can hold, which gives the wrapper something
        // to cut.
        nvr.ptzProtocols = Protocols(250);
        // Only the first channel, 33, has a list of its own; channel 34 falls back to the device's
        // list.
        nvr.channelPtzProtocols = {{{5, "CH33-ONLY"}}};
        nvr.ptzDecoder = {9, 3, 0, 0, 0, 5, 2};
        // The CameraPara text leaves its elements open, so it cannot be parsed and GetCameraParam
        // must report NET_KX_NETWORK_ERRORDATA.
        nvr.abilityDocuments = {{"BasicCapability", ""}, {"CameraPara", "<CameraPara><ChannelList>"}};
        config.devices.push_back(nvr);

        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        for (const char* name : {"ptz", "nvr"})
        {
            m_login[name] = Login(name);
            m_reader[name] = Login(name);
            ASSERT_GE(m_login[name], 0);
            ASSERT_GE(m_reader[name], 0);
        }
    }

    // The device's copy, read through the test's own login.
    std::vector<uint8_t> DeviceCopy(const std::string& device, uint32_t command, int channel, size_t size)
    {
        return ReadBlock(m_reader[device], command, channel, size);
    }

    std::map<std::string, int32_t> m_login;
    std::map<std::string, int32_t> m_reader;
};

// Copying the bytes avoids alignment and aliasing trouble when a field is read out of a raw block.
// Nothing checks the bounds: offset + sizeof(T) must lie within the block.
template <typename T>
T FieldAt(const uint8_t* block, size_t offset)
{
    T value;
    memcpy(&value, block + offset, sizeof(T));
    return value;
}

// Name T at the call. With a plain literal it would be deduced as int, and a write meant for the
// two bytes at offset 12 would also overwrite the field at 14.
template <typename T>
void SetField(uint8_t* block, size_t offset, T value)
{
    memcpy(block + offset, &value, sizeof(T));
}

using Reader = std::function<int(int login, int channel, void* out)>;
using Writer = std::function<int(int login, int channel, void* in)>;
using Change = std::function<void(uint8_t* block)>;

// One row of the table test. A row with a nonzero setCommand must also have write and edit, since
// the test calls both without checking and an empty std::function throws. Read-only rows leave
// them null and outOfRange empty.
struct CommandCase
{
    const char* name;
    const char* device;
    // -1 marks a block of the whole device: the wrappers are then called with 0, the read-back
    // with -1, and the negative channel checks are skipped.
    int channel;
    uint32_t getCommand;  // what the device is asked (for its refusal and the read-back)
    uint32_t setCommand;  // 0: read only
    size_t size;
    Reader read;
    Writer write;
    std::function<void(const uint8_t* block)> defaults;
    Change edit;                     // a change within the device's ranges
    std::vector<Change> outOfRange;  // changes the device refuses
};

// Each block that is written appears in one row per device and channel. A second row for the same
// block would find the first one's edit instead of the defaults.
std::vector<CommandCase> Cases()
{
    // The protocol is a parameter because the allowed values differ: 7 is on the camera's list, 5
    // is the only one on the list of channel 33. It is captured by value, as the returned lambda
    // outlives this call. Baud code 14 and address 255 are the upper edges; the camera's row shows
    // 15 and 256 being refused.
    auto decoderEdit = [](uint16_t protocol) {
        return [protocol](uint8_t* b) {
            SetField<uint32_t>(b, 4, 14);  // 115.2K
            b[8] = 2;
            b[9] = 1;
            b[10] = 2;
            b[11] = 1;
            SetField<uint16_t>(b, 12, protocol);
            SetField<uint16_t>(b, 14, 255);
        };
    };
    auto readPtz = [](int l, int c, void* o) {
        return CStreamCfgBusiness::GetPTZParameters(l, c, static_cast<NET_KX_DECODERCFG_V30*>(o));
    };
    auto writePtz = [](int l, int c, void* i) {
        return CStreamCfgBusiness::SetPTZParameters(l, c, static_cast<NET_KX_DECODERCFG_V30*>(i));
    };
    auto decoderDefaults = [](uint16_t protocol, uint16_t address) {
        return [protocol, address](const uint8_t* b) {
            EXPECT_EQ(784u, FieldAt<uint32_t>(b, 0));
            EXPECT_EQ(9u, FieldAt<uint32_t>(b, 4));
            EXPECT_EQ(3, b[8]);
            EXPECT_EQ(protocol, FieldAt<uint16_t>(b, 12));
            EXPECT_EQ(address, FieldAt<uint16_t>(b, 14));
            // The settings no page shows are not zero: a writer that zeroed them would show.
            for (size_t i = 16; i < 784; ++i)
            {
                // A failed ASSERT leaves only this lambda, so the loop stops at the first zero
                // byte while the test itself carries on.
                ASSERT_NE(0, b[i]) << i;
            }
        };
    };
    return {
        {"device_v40_camera",
         "ptz",
         -1,
         NET_KX_GET_DEVICECFG_V40,
         0,
         sizeof(NET_KX_DEVICECFG_V40),
         [](int l, int, void* o) {
             // This wrapper takes no channel; the lambda drops the argument so that it fits the
             // common Reader signature.
             return CDeviceCfgBusiness::GetDeviceV40Parameters(l, static_cast<NET_KX_DEVICECFG_V40*>(o));
         },
         nullptr,
         [](const uint8_t* b) {
             EXPECT_EQ(244u, FieldAt<uint32_t>(b, 0));
             EXPECT_EQ(32, FieldAt<uint16_t>(b, 138));
             EXPECT_EQ(1, b[124]);
             // The mask leaves the other bits of the byte out of the check. The camera is
             // configured without the ability and the recorder with it, so both states of the bit
             // are covered.
             EXPECT_EQ(0, b[133] & 0x04) << "no binary compression ability";
             EXPECT_EQ(2, b[117]);
         },
         nullptr,
         {}},
        {"device_v40_pc_nvr",
         "nvr",
         -1,
         NET_KX_GET_DEVICECFG_V40,
         0,
         sizeof(NET_KX_DEVICECFG_V40),
         [](int l, int, void* o) {
             return CDeviceCfgBusiness::GetDeviceV40Parameters(l, static_cast<NET_KX_DEVICECFG_V40*>(o));
         },
         nullptr,
         [](const uint8_t* b) {
             // 2301 does not fit in one byte, so this row shows that the full 16-bit type arrives,
             // which the camera's 32 cannot.
             EXPECT_EQ(2301, FieldAt<uint16_t>(b, 138));
             EXPECT_EQ(0x04, b[133] & 0x04);
             EXPECT_EQ(4, b[131]);
         },
         nullptr,
         {}},
        {"video_out_ntsc",
         "ptz",
         -1,
         NET_KX_GET_VIDEOOUTCFG_V30,
         0,
         sizeof(NET_KX_VIDEOOUT_V30),
         [](int l, int, void* o) {
             // Byte 14 follows the device's ntsc setting: nonzero for the camera, zero for the
             // recorder in the next row.
             return CDeviceCfgBusiness::GetVideoOutInfo(l, static_cast<NET_KX_VIDEOOUT_V30*>(o));
         },
         nullptr,
         [](const uint8_t* b) { EXPECT_NE(0, b[14]); },
         nullptr,
         {}},
        {"video_out_pal",
         "nvr",
         -1,
         NET_KX_GET_VIDEOOUTCFG_V30,
         0,
         sizeof(NET_KX_VIDEOOUT_V30),
         [](int l, int, void* o) {
             return CDeviceCfgBusiness::GetVideoOutInfo(l, static_cast<NET_KX_VIDEOOUT_V30*>(o));
         },
         nullptr,
         [](const uint8_t* b) { EXPECT_EQ(0, b[14]); },
         nullptr,
         {}},
        {"ip_channels",
         "nvr",
         -1,
         NET_KX_GET_IPPARACFG_V40,
         0,
         sizeof(NET_KX_IPPARACFG_V40),
         [](int l, int, void* o) {
             return CDeviceCfgBusiness::GetIPParametersV40(l, static_cast<tagNET_KX_IPPARACFG_V40*>(o));
         },
         nullptr,
         [](const uint8_t* b) {
             // Both values come from the recorder's setup: 4 IP channels, the first numbered 33.
             EXPECT_EQ(4u, FieldAt<uint32_t>(b, 12));
             EXPECT_EQ(33u, FieldAt<uint32_t>(b, 16));
         },
         nullptr,
         {}},
        {"audio_input",
         "ptz",
         1,
         NET_KX_GET_AUDIO_INPUT,
         NET_KX_SET_AUDIO_INPUT,
         sizeof(tagNET_KX_AUDIO_INPUT_PARAM),
         [](int l, int c, void* o) {
             return CStreamCfgBusiness::GetAudioInputParameters(l, c, static_cast<tagNET_KX_AUDIO_INPUT_PARAM*>(o));
         },
         [](int l, int c, void* i) {
             return CStreamCfgBusiness::SetAudioInputParameters(l, c, static_cast<tagNET_KX_AUDIO_INPUT_PARAM*>(i));
         },
         [](const uint8_t* b) {
             EXPECT_EQ(1, b[0]) << "line in";
             EXPECT_NE(0, b[7]);
         },
         [](uint8_t* b) { b[0] = 0; },
         {[](uint8_t* b) { b[0] = 2; }}},
        {"ptz_decoder",
         "ptz",
         1,
         NET_KX_GET_DECODERCFG_V30,
         NET_KX_SET_DECODERCFG_V30,
         sizeof(NET_KX_DECODERCFG_V30),
         readPtz,
         writePtz,
         decoderDefaults(1, 1),
         decoderEdit(7),
         {[](uint8_t* b) { SetField<uint16_t>(b, 12, 2); },  // not a protocol of the device
          [](uint8_t* b) { SetField<uint32_t>(b, 4, 15); }, [](uint8_t* b) { b[8] = 4; }, [](uint8_t* b) { b[9] = 2; },
          [](uint8_t* b) { b[10] = 3; }, [](uint8_t* b) { b[11] = 3; },
          [](uint8_t* b) { SetField<uint16_t>(b, 14, 256); }}},
        {"ptz_decoder_pc_nvr_channel",
         "nvr",
         33,
         NET_KX_GET_DECODERCFG_V30,
         NET_KX_SET_DECODERCFG_V30,
         sizeof(NET_KX_DECODERCFG_V30),
         readPtz,
         writePtz,
         decoderDefaults(5, 2),
         decoderEdit(5),
         {[](uint8_t* b) { SetField<uint16_t>(b, 12, 1); }}},  // the device's list, not the channel's
        {"ptz_protocols",
         "ptz",
         -1,
         NET_KX_WIRE_PTZPROTOCOL,
         0,
         sizeof(NET_KX_PTZCFG),
         [](int l, int, void* o) { return CStreamCfgBusiness::GetPTZProtocol(l, static_cast<NET_KX_PTZCFG*>(o)); },
         nullptr,
         [](const uint8_t* b) {
             const auto* list = reinterpret_cast<const NET_KX_PTZCFG*>(b);
             // Asserted before the entries are indexed, so a short list ends the check rather than
             // reading entries the device never filled.
             ASSERT_EQ(3u, list->dwPtzNum);
             EXPECT_EQ(7u, list->struPtz[2].dwType);
             EXPECT_EQ("PELCO-D", CStreamCfgBusiness::PTZProtocolName(list->struPtz[1]));
             EXPECT_EQ("ABCDEFGHIJKLMNOP", CStreamCfgBusiness::PTZProtocolName(list->struPtz[2]));
         },
         nullptr,
         {}},
        {"ptz_protocols_of_a_channel",
         "nvr",
         33,
         NET_KX_WIRE_PTZPROTOCOL,
         0,
         sizeof(NET_KX_PTZCFG),
         [](int l, int c, void* o) {
             return CStreamCfgBusiness::GetPTZProtocolEx(l, c, static_cast<NET_KX_PTZCFG*>(o));
         },
         nullptr,
         [](const uint8_t* b) {
             const auto* list = reinterpret_cast<const NET_KX_PTZCFG*>(b);
             // The device's own list is far longer, so a count of 1 proves that the channel number
             // reached the device.
             ASSERT_EQ(1u, list->dwPtzNum);
             EXPECT_EQ(5u, list->struPtz[0].dwType);
             EXPECT_EQ("CH33-ONLY", CStreamCfgBusiness::PTZProtocolName(list->struPtz[0]));
         },
         nullptr,
         {}},
    };
}

// The order matters: defaults are checked before anything is edited, and each refusal is lifted
// before the next step, since later rows use the same devices.
TEST_F(CfgBusinessTest, CommandsReadWriteAndRefuse)
{
    for (const CommandCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        devsim::CSimDevice* sim = Sim(c.device);
        const int login = m_login[c.device];
        // Device-wide rows pass 0, so that the wrapper does not see a negative id and fail for the
        // wrong reason.
        const int channel = c.channel < 0 ? 0 : c.channel;

        // Defaults.
        std::vector<uint8_t> block(c.size, kUntouched);
        ASSERT_EQ(0, c.read(login, channel, block.data()));
        c.defaults(block.data());
        if (c.setCommand == 0)
        {
            // What the wrapper gave is the device's block.
            EXPECT_EQ(DeviceCopy(c.device, c.getCommand, c.channel < 0 ? -1 : c.channel, c.size), block);
        }
        else
        {
            // Write, then the device holds the very bytes, the ones no field names included.
            std::vector<uint8_t> edited = block;
            c.edit(edited.data());
            // An edit equal to the defaults would let the read-back pass even if the write had
            // stored nothing.
            ASSERT_NE(edited, block);
            ASSERT_EQ(0, c.write(login, channel, edited.data()));
            EXPECT_EQ(edited, DeviceCopy(c.device, c.getCommand, channel, c.size));
            std::vector<uint8_t> again(c.size, kUntouched);
            ASSERT_EQ(0, c.read(login, channel, again.data()));
            EXPECT_EQ(edited, again);

            // A value outside the device's ranges is refused; the device keeps its copy.
            for (const Change& change : c.outOfRange)
            {
                // Each change starts from the block already stored, so exactly one value is out of
                // range per attempt, and the stored copy stays the reference for all of them.
                std::vector<uint8_t> wrong = edited;
                change(wrong.data());
                EXPECT_EQ(-1, c.write(login, channel, wrong.data()));
                // Read straight after the refused write, before the read-back below makes another
                // request. It shows that the device judged the value, not the wrapper's argument
                // check.
                EXPECT_EQ(NET_KX_PARAMETER_ERROR, NET_KX_GetLastError());
                EXPECT_EQ(edited, DeviceCopy(c.device, c.getCommand, channel, c.size));
            }
            // A refused write changes nothing either.
            sim->SetRefuseConfig(c.setCommand, 29);
            // The defaults are valid but differ from what is stored, so a write that got through
            // despite the refusal would show in the read-back.
            std::vector<uint8_t> other = block;
            EXPECT_EQ(-1, c.write(login, channel, other.data()));
            sim->SetRefuseConfig(c.setCommand, 0);
            EXPECT_EQ(edited, DeviceCopy(c.device, c.getCommand, channel, c.size));
        }

        // A refused read leaves the target as it was.
        sim->SetRefuseConfig(c.getCommand, 23);
        std::vector<uint8_t> target(c.size, kUntouched);
        EXPECT_EQ(-1, c.read(login, channel, target.data()));
        EXPECT_EQ(std::vector<uint8_t>(c.size, kUntouched), target);
        sim->SetRefuseConfig(c.getCommand, 0);

        // Negative ids: -1 at once, nothing sent, nothing touched; and no null target is taken.
        const uint64_t sent = sim->ConfigRequests();
        EXPECT_EQ(-1, c.read(-1, channel, target.data()));
        EXPECT_EQ(-1, c.read(login, channel, nullptr));
        if (c.channel >= 0)
        {
            EXPECT_EQ(-1, c.read(login, -1, target.data()));
        }
        if (c.write)
        {
            EXPECT_EQ(-1, c.write(-1, channel, target.data()));
            EXPECT_EQ(-1, c.write(login, -1, target.data()));
            EXPECT_EQ(-1, c.write(login, channel, nullptr));
        }
        EXPECT_EQ(sent, sim->ConfigRequests());
        // The same buffer served as target for the reads and as source for the writes, so this
        // also shows that a rejected write leaves the caller's block alone.
        EXPECT_EQ(std::vector<uint8_t>(c.size, kUntouched), target);
    }
}

TEST_F(CfgBusinessTest, ProtocolListsHoldAtMostTwoHundred)
{
    // The device claims 250: the SDK hands over its block as sent, the wrapper cuts the count to
    // the entries the block holds.
    NET_KX_PTZCFG raw;
    memset(&raw, 0, sizeof(raw));
    // The SDK call itself returns 1 for success, unlike the wrappers, which return 0.
    ASSERT_EQ(1, NET_KX_GetPTZProtocol(m_reader["nvr"], &raw));
    EXPECT_EQ(250u, raw.dwPtzNum);

    NET_KX_PTZCFG list;
    memset(&list, kUntouched, sizeof(list));
    ASSERT_EQ(0, CStreamCfgBusiness::GetPTZProtocol(m_login["nvr"], &list));
    EXPECT_EQ(200u, list.dwPtzNum);
    // The last entry that fits is still the device's own, so the cut lowers the count without
    // damaging the entries.
    EXPECT_EQ(199u, list.struPtz[199].dwType);
    EXPECT_EQ("P199", CStreamCfgBusiness::PTZProtocolName(list.struPtz[199]));
    // A channel without a list of its own offers the device's.
    ASSERT_EQ(0, CStreamCfgBusiness::GetPTZProtocolEx(m_login["nvr"], 34, &list));
    // The fallback list goes through the same cut, 250 down to 200.
    EXPECT_EQ(200u, list.dwPtzNum);
}

TEST_F(CfgBusinessTest, AlarmOutputsOfTheDeviceAndItsIpDevices)
{
    struct Row
    {
        const char* device;
        std::vector<int> read;  // entries filled
    };
    // Local outputs fill the table from index 0 and those of IP devices from index 32. The camera
    // has two local ones, giving 0 and 1; the recorder has none of its own and two on IP devices,
    // giving 32 and 33.
    const Row rows[] = {{"ptz", {0, 1}}, {"nvr", {32, 33}}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.device);
        std::vector<NET_KX_ALARMOUTCFG_V30> outputs(NET_KX_MAX_ALARMOUT_V30);
        NET_KX_IPALARMOUTCFG ip;
        // The filler makes the zero sizes below meaningful: the wrapper has to clear the entries
        // it does not read.
        memset(outputs.data(), kUntouched, outputs.size() * sizeof(outputs[0]));
        memset(&ip, kUntouched, sizeof(ip));
        ASSERT_EQ(0, CDeviceCfgBusiness::GetAlarmOutputSettings(m_login[row.device], outputs.data(), &ip, nullptr));
        for (int i = 0; i < NET_KX_MAX_ALARMOUT_V30; ++i)
        {
            const bool filled = std::find(row.read.begin(), row.read.end(), i) != row.read.end();
            EXPECT_EQ(filled ? 280u : 0u, outputs[i].dwSize) << i;
        }
        if (std::string(row.device) == "nvr")
        {
            EXPECT_EQ(1, ip.struIPAlarmOutInfo[0].byIPID);
            EXPECT_EQ(3, ip.struIPAlarmOutInfo[1].byAlarmOut);
            EXPECT_EQ(0, ip.struIPAlarmOutInfo[2].byIPID);
            // Index 33 is the second IP output, 32 + 1, so its name ends in 02.
            EXPECT_STREQ("IP AlarmOut 02", reinterpret_cast<const char*>(outputs[33].sAlarmOutName));
        }
        else
        {
            EXPECT_EQ(0u, ip.dwSize) << "no IP channels: the table is not read";
            EXPECT_STREQ("AlarmOut 02", reinterpret_cast<const char*>(outputs[1].sAlarmOutName));
        }
    }

    // An output that cannot be read stays zero; without the device block nothing is read.
    std::vector<NET_KX_ALARMOUTCFG_V30> outputs(NET_KX_MAX_ALARMOUT_V30);
    NET_KX_IPALARMOUTCFG ip;
    Sim("ptz")->SetRefuseConfig(NET_KX_GET_ALARMOUTCFG_V30, 23);
    // A refused output does not fail the whole call; the caller recognises the missing entry by
    // its dwSize of 0.
    ASSERT_EQ(0, CDeviceCfgBusiness::GetAlarmOutputSettings(m_login["ptz"], outputs.data(), &ip, nullptr));
    EXPECT_EQ(0u, outputs[0].dwSize);
    // Lifted before the device block is refused, so that the -1 below can have only that one
    // cause.
    Sim("ptz")->SetRefuseConfig(NET_KX_GET_ALARMOUTCFG_V30, 0);
    Sim("ptz")->SetRefuseConfig(NET_KX_GET_DEVICECFG, 23);
    EXPECT_EQ(-1, CDeviceCfgBusiness::GetAlarmOutputSettings(m_login["ptz"], outputs.data(), &ip, nullptr));
    EXPECT_EQ(0u, outputs[0].dwSize);
    Sim("ptz")->SetRefuseConfig(NET_KX_GET_DEVICECFG, 0);
    const uint64_t sent = Sim("ptz")->ConfigRequests();
    EXPECT_EQ(-1, CDeviceCfgBusiness::GetAlarmOutputSettings(-1, outputs.data(), &ip, nullptr));
    EXPECT_EQ(sent, Sim("ptz")->ConfigRequests());
}

TEST_F(CfgBusinessTest, LoginDroppedAsTheWriteArrives)
{
    NET_KX_DECODERCFG_V30 block;
    ASSERT_EQ(0, CStreamCfgBusiness::GetPTZParameters(m_login["ptz"], 1, &block));
    // Taken through the reader's login before the drop, as the reference for what the device must
    // still hold afterwards.
    const std::vector<uint8_t> before = DeviceCopy("ptz", NET_KX_GET_DECODERCFG_V30, 1, sizeof(block));
    // Returning true drops the login. The hook does so for the decoder write alone and leaves
    // other writes as they are.
    Sim("ptz")->SetConfigWriteHook([](uint32_t command, int) { return command == NET_KX_SET_DECODERCFG_V30; });
    // The address differs from the configured 1, so a write that was stored despite the drop would
    // change the read-back.
    block.wDecoderAddress = 9;
    EXPECT_EQ(-1, CStreamCfgBusiness::SetPTZParameters(m_login["ptz"], 1, &block));
    Sim("ptz")->SetConfigWriteHook(nullptr);
    // Neither stored nor answered; the reader's own login is another connection and still works.
    EXPECT_EQ(before, DeviceCopy("ptz", NET_KX_GET_DECODERCFG_V30, 1, sizeof(block)));
}

TEST_F(CfgBusinessTest, AbilityDocumentsOfTheDevice)
{
    const int ptz = m_login["ptz"];
    // A value no successful call leaves behind, so the check for 0 shows that success sets the
    // error too.
    unsigned error = 99;
    // The emulator's own documents.
    VideoPicAbility picture;
    ASSERT_TRUE(CCapabilityApp::GetVideoPicAbility(picture, error, ptz, 1, std::string()));
    EXPECT_EQ(0u, error);
    EXPECT_TRUE(picture.bVideoLoss);
    EXPECT_EQ(6u, picture.osd.dateFormats.size());
    JpegCaptureAbility jpeg;
    ASSERT_TRUE(CCapabilityApp::GetJpegCaptureAbility(jpeg, error, ptz, 1, std::string()));
    EXPECT_TRUE(jpeg.timingCap.bPresent && jpeg.eventCap.capTimes.bPresent);
    ChannelInputAbility input;
    ASSERT_TRUE(CCapabilityApp::GetChannelInputAbility(input, error, ptz, 1, std::string()));
    EXPECT_EQ(1, input.channelNO);
    EXPECT_EQ(60, input.recordPlan.recorderDuration.nMax);
    AudioVideoCompressInfo compress;
    ASSERT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {1}, {1}, {1}, error, ptz));
    // Asserted because the next line indexes element 0, which would be undefined on an empty list.
    ASSERT_EQ(1u, compress.videoCompressInfo.ChannelList.size());
    EXPECT_TRUE(compress.videoCompressInfo.ChannelList[0].mainChannel.bVideoCabac);
    EXPECT_TRUE(compress.audioCompressInfo.Audio.entries.at(0).bAudioInType);
    AlarmAbility alarm;
    ASSERT_TRUE(CCapabilityApp::GetAlarmAbility(alarm, error, ptz, {1}));
    EXPECT_TRUE(alarm.bPresent);
    BasicCapability basic;
    ASSERT_TRUE(CCapabilityApp::GetBasicCapability(basic, error, ptz));
    EXPECT_EQ(1, basic.softwareCapability.UploadFTP);
    CameraPara para;
    ASSERT_TRUE(CCapabilityApp::GetCameraParam(para, error, ptz, {1}));
    EXPECT_TRUE(para.bPresent);

    // Failures reset the record and name the reason: a refused ability, a document that does not
    // parse, a channel the device does not have, no login (nothing sent then).
    EXPECT_FALSE(CCapabilityApp::GetBasicCapability(basic, error, m_login["nvr"]));
    EXPECT_EQ(static_cast<unsigned>(NET_KX_NOSUPPORT), error);
    EXPECT_FALSE(basic.bPresent);
    EXPECT_FALSE(CCapabilityApp::GetCameraParam(para, error, m_login["nvr"], {33}));
    EXPECT_EQ(static_cast<unsigned>(NET_KX_NETWORK_ERRORDATA), error);
    EXPECT_FALSE(para.bPresent);
    // The camera has a single channel, so 9 is a number the device does not know.
    EXPECT_FALSE(CCapabilityApp::GetVideoPicAbility(picture, error, ptz, 9, std::string()));
    EXPECT_EQ(static_cast<unsigned>(NET_KX_CHANNEL_ERROR), error);
    EXPECT_FALSE(picture.bPresent);
    const uint64_t sent = Sim("ptz")->ConfigRequests();
    EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(jpeg, error, -1, 1, std::string()));
    EXPECT_EQ(static_cast<unsigned>(NET_KX_USERNOTEXIST), error);
    EXPECT_FALSE(jpeg.bPresent);
    EXPECT_EQ(sent, Sim("ptz")->ConfigRequests());
}

// The counts come from the device and serve as loop limits, so they are cut to the array sizes, 12
// lists of 256 nodes. Values at the limit stay, one above is cut, and the largest 32-bit count
// must not lead the function past the arrays.
TEST(CfgBusinessBounds, AbilityListsAreCutToTheirRoom)
{
    struct Row
    {
        uint32_t lists, nodes;
        uint32_t keptLists, keptNodes;
    };
    const Row rows[] = {{0, 0, 0, 0}, {12, 256, 12, 256}, {13, 257, 12, 256}, {0xFFFFFFFFu, 0xFFFFFFFFu, 12, 256}};
    auto ability = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    for (const Row& row : rows)
    {
        ability->dwAbilityNum = row.lists;
        for (NET_KX_ABILITY_LIST& list : ability->struAbilityNode)
        {
            list.dwNodeNum = row.nodes;
        }
        CStreamCfgBusiness::BoundAbilityLists(ability.get());
        EXPECT_EQ(row.keptLists, ability->dwAbilityNum) << row.lists;
        // Index 11 is the last list, so this shows that the cut reaches the end of the array when
        // the list count itself was too large.
        EXPECT_EQ(row.keptNodes, ability->struAbilityNode[11].dwNodeNum) << row.nodes;
    }
    // Null is accepted; the check is that the call returns at all.
    CStreamCfgBusiness::BoundAbilityLists(nullptr);
}

TEST(CfgBusinessText, BitrateCodesAndResolutionLabels)
{
    // Small codes are looked up: 1 gives 16, 30 gives 8192, and 31 is past the end and gives 0.
    // With the top bit set the rest is a rate in bits, divided by 1024: 3000 << 10 gives 3000, and
    // all bits set gives 0x7FFFFFFF >> 10 = 0x1FFFFF.
    const std::pair<unsigned, int> rates[] = {
        {0, 0}, {1, 16}, {19, 1024}, {30, 8192}, {31, 0}, {0xFFFFFFFFu, 0x1FFFFF}, {0x80000000u | (3000u << 10), 3000}};
    for (const auto& rate : rates)
    {
        EXPECT_EQ(rate.second, CStreamCfgBusiness::TransCompresstoNum(rate.first)) << rate.first;
    }
    struct Label
    {
        const char* name;
        bool pal;
        const char* label;
    };
    // Names match in any case and some have short forms, such as "1080i". The flag changes the
    // height of the CIF family, DCIF being 384 lines with PAL and 320 without. An unknown name is
    // returned as it is.
    const Label labels[] = {
        {"dcif", true, "DCIF(528*384)"},
        {"DCIF", false, "DCIF(528*320)"},
        {"QCIF", false, "QCIF(176*120)"},
        {"4CIF", true, "4CIF(704*576)"},
        {"CIF", false, "CIF(352*240)"},
        {"QQVGA", false, "QQVGA(160*120)"},
        {"HD720P", false, "HD720p(1280*720)"},
        {"SXGAp", true, "SXGAp(1280*1024)"},
        {"1080i", true, "HD1080i(1920*1080)"},
        {"HD1080P", true, "HD1080p(1920*1080)"},
        {"XGA", true, "XGA(1024*768)"},
        {"VGA", true, "VGA(640*480)"},
        {"other", true, "other"},
    };
    for (const Label& l : labels)
    {
        EXPECT_EQ(l.label, CStreamCfgBusiness::TransResolution(l.name, l.pal)) << l.name << l.pal;
    }
    // An unknown name is cut to 63 characters, here from 80.
    EXPECT_EQ(63u, CStreamCfgBusiness::TransResolution(std::string(80, 'z'), true).size());
}
}  // namespace
