// The record, CABAC and picture capture wrappers against the in-process emulator, and the ranges
// the emulator accepts for those blocks; read-backs go through a second login of the test's own.
#include <gtest/gtest.h>

#include "CfgSimFixture.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DevSim.h"
#include "KXNetSDK.h"
#include "KXSdkTesting.h"
#include "SimDevice.h"
#include "StreamCfgBusiness.h"

namespace {
using namespace Kestrel;

// One table drives the record, CABAC and capture blocks through the same steps. Cases() describes
// a block by its commands, its size, its wrappers and the edits that are accepted or refused, and
// BlocksReadWriteAndRefuse runs each entry as raw bytes. It reads the defaults, applies the
// accepted edits one on top of another, tries the refused ones against the last stored state, and
// ends with failing calls that must leave the buffer alone. This marker byte fills a buffer before
// a call, so that bytes the call did not write can be recognised. The capture resolution ability
// is a read alone and has its own test.
constexpr uint8_t kUntouched = 0xAB;

// A device whose abilities allow 90 days, list-mode capture intervals and 2 to 5 pictures.
const char* const kWideChannelInput =
    "<?xml version=\"1.0\"?><ChannelInputAbility version=\"2.0\"><channelNO>1</channelNO>"
    "<RecordPlan><recorderDuration min=\"0\" max=\"90\"/></RecordPlan></ChannelInputAbility>";
// The capture_listed entry depends on this document: the count limit of 5 comes from capTimes, and
// the equal minimum and maximum of an interval give no usable range.
const char* const kListCapture =
    "<?xml version=\"1.0\"?><JpegCaptureAbility version=\"2.0\"><channelNO>1</channelNO><SchedCapture>"
    "<TimingCap><intervalUnit>s</intervalUnit><interval min=\"2\" max=\"2\" opt=\"0,2\"/></TimingCap>"
    "<EventCap><interval min=\"1\" max=\"1\"/><capTimes min=\"2\" max=\"5\"/></EventCap></SchedCapture>"
    "</JpegCaptureAbility>";

class CfgBusinessRecordTest : public cfgsimtest::CCfgSimTest
{
protected:
    void SetUp() override
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig dvr = cfgsimtest::Device("dvr", 90, "DVR-0001", 2);
        dvr.startChannel = 1;
        dvr.mainStream = {320, 240, 25};
        dvr.subStream = {160, 120, 25};
        config.devices.push_back(dvr);
        // The second device is a copy of the first and differs in name, serial and ability
        // documents, so a different limit on it comes from the abilities.
        devsim::SimDeviceConfig wide = dvr;
        wide.name = "wide";
        wide.serial = "DVR-0002";
        wide.abilityDocuments = {{"ChannelInputAbility", kWideChannelInput}, {"JpegCaptureAbility", kListCapture}};
        config.devices.push_back(wide);

        ASSERT_NO_FATAL_FAILURE(StartSim(config));
        for (const char* name : {"dvr", "wide"})
        {
            m_login[name] = Login(name);
            m_reader[name] = Login(name);
            ASSERT_GE(m_login[name], 0);
            ASSERT_GE(m_reader[name], 0);
        }
    }

    // The bytes are fetched through the reader login by raw command, so they check a wrapper's
    // write without going through that wrapper's own read.
    std::vector<uint8_t> DeviceCopy(const std::string& device, uint32_t command, int channel, size_t size)
    {
        return ReadBlock(m_reader[device], command, channel, size);
    }

    std::map<std::string, int32_t> m_login;
    std::map<std::string, int32_t> m_reader;
};

template <typename T>
T& As(std::vector<uint8_t>& bytes)
{
    return *reinterpret_cast<T*>(bytes.data());
}

using Change = std::function<void(uint8_t* block)>;

// This turns an edit of a typed struct into one on raw bytes, so that blocks of different types
// fit in one table. The bytes are copied out, edited and copied back, which avoids treating the
// buffer as a T it was not created as, and fields the edit does not touch keep their values.
template <typename T, typename F>
Change Edit(F f)
{
    return [f](uint8_t* bytes) {
        T block;
        std::memcpy(&block, bytes, sizeof(T));
        f(block);
        std::memcpy(bytes, &block, sizeof(T));
    };
}

// An entry holds all the shared test needs to know about a block. The size serves both as buffer
// length and as the value expected in the block's leading size field, so it has to be the exact
// size of the struct.
struct BlockCase
{
    const char* name;
    const char* device;
    uint32_t getCommand;
    uint32_t setCommand;
    size_t size;
    std::function<int(int login, int channel, void* out)> read;
    std::function<int(int login, int channel, void* in)> write;
    std::function<void(const uint8_t* block)> defaults;
    std::vector<Change> accepted;  // each within the device's ranges
    std::vector<Change> refused;   // each outside them
};

// The expectations inside the defaults functions run when the test calls them, not when the table
// is built.
std::vector<BlockCase> Cases()
{
    // The adapters take void pointers so that wrappers with different struct types share one
    // signature. A null pointer passes through the cast as null, which the test uses for its null
    // block calls.
    auto readRecord = [](int l, int c, void* o) {
        return CStreamCfgBusiness::GetRecordParameters(l, c, static_cast<NET_KX_RECORD_V30*>(o));
    };
    auto writeRecord = [](int l, int c, void* i) {
        return CStreamCfgBusiness::SetRecordParameters(l, c, static_cast<NET_KX_RECORD_V30*>(i));
    };
    auto readCapture = [](int l, int c, void* o) {
        return CStreamCfgBusiness::GetSnapshotCfgParameters(l, c, static_cast<tagNET_KX_JPEG_CAPTURE_CFG*>(o));
    };
    auto writeCapture = [](int l, int c, void* i) {
        return CStreamCfgBusiness::SetSnapshotCfgParameters(l, c, static_cast<tagNET_KX_JPEG_CAPTURE_CFG*>(i));
    };
    using R = NET_KX_RECORD_V30;
    using J = tagNET_KX_JPEG_CAPTURE_CFG;
    return {
        {"record",
         "dvr",
         NET_KX_GET_RECORDCFG_V30,
         NET_KX_SET_RECORDCFG_V30,
         sizeof(R),
         readRecord,
         writeRecord,
         [](const uint8_t* b) {
             R r;
             std::memcpy(&r, b, sizeof(r));
             EXPECT_EQ(508u, r.size);
             EXPECT_EQ(1, r.allDay[6].allDayRecord);
             // The defaults lie inside the accepted ranges and differ from the values written
             // below, so a write that had no effect would be noticed.
             EXPECT_EQ(2u, r.preRecordCode);
             EXPECT_EQ(1u, r.postRecordCode);
             EXPECT_EQ(30u, r.durationDays);
             EXPECT_NE(0, r.allDay[0].res) << "bytes left as received are not zero";
             EXPECT_NE(0, r.res[9]);
         },
         {Edit<R>([](R& r) {
              // These are the highest accepted codes and days on this device; the refused list
              // tries 8, 7 and 61, one step above each.
              r.preRecordCode = 7;
              r.postRecordCode = 6;
              r.durationDays = 60;
              r.redundantRecord = 1;
              r.audioRecord = 1;
              r.recordEnabled = 1;
              // The span starts at 8:30 and stops at 24:00, the latest stop allowed. The refused
              // list has a span that stops at 24:30.
              r.schedule[0][0] = {8, 30, 24, 0, 1, {0, 0, 0}};
              r.schedule[6][7] = {23, 0, 23, 59, 13, {0, 0, 0}};
          }),
          // The writer sets the size field.
          Edit<R>([](R& r) { r.size = 0; })},
         {Edit<R>([](R& r) { r.preRecordCode = 8; }), Edit<R>([](R& r) { r.postRecordCode = 7; }),
          Edit<R>([](R& r) { r.durationDays = 61; }), Edit<R>([](R& r) { r.redundantRecord = 2; }),
          Edit<R>([](R& r) { r.audioRecord = 2; }), Edit<R>([](R& r) { r.schedule[3][2].startHour = 25; }),
          Edit<R>([](R& r) { r.schedule[3][2].stopMin = 60; }), Edit<R>([](R& r) {
              r.schedule[3][2] = {0, 0, 24, 30, 0, {0, 0, 0}};
          })}},
        {"record_with_a_maximum_of_90",
         "wide",
         NET_KX_GET_RECORDCFG_V30,
         NET_KX_SET_RECORDCFG_V30,
         sizeof(R),
         readRecord,
         writeRecord,
         [](const uint8_t*) {},
         {Edit<R>([](R& r) { r.durationDays = 90; })},
         {Edit<R>([](R& r) { r.durationDays = 91; })}},
        {"cabac",
         "dvr",
         NET_KX_GET_STREAM_CABAC,
         NET_KX_SET_STREAM_CABAC,
         sizeof(tagNET_KX_STREAM_CABAC),
         [](int l, int c, void* o) {
             return CStreamCfgBusiness::GetCabacPatameters(l, c, static_cast<tagNET_KX_STREAM_CABAC*>(o));
         },
         [](int l, int c, void* i) {
             return CStreamCfgBusiness::SetCabacPatameters(l, c, static_cast<tagNET_KX_STREAM_CABAC*>(i));
         },
         [](const uint8_t* b) {
             // The size field takes the first four bytes, so b[4] is the first byte after it. The
             // edits below write that byte directly: 0 and 1 are valid, 2 is refused.
             EXPECT_EQ(36u, reinterpret_cast<const tagNET_KX_STREAM_CABAC*>(b)->size);
             EXPECT_EQ(0, b[4]);
             EXPECT_NE(0, b[35]);
         },
         {[](uint8_t* b) { b[4] = 1; }, [](uint8_t* b) { std::memset(b, 0, 4); }},
         {[](uint8_t* b) { b[4] = 2; }}},
        {"capture",
         "dvr",
         NET_KX_GET_JPEG_CAPTURE_CFG,
         NET_KX_SET_JPEG_CAPTURE_CFG,
         sizeof(J),
         readCapture,
         writeCapture,
         [](const uint8_t* b) {
             J j;
             std::memcpy(&j, b, sizeof(j));
             EXPECT_EQ(1840u, j.size);
             EXPECT_EQ(60u, j.continuousInterval);
             EXPECT_EQ(2u, j.eventInterval);
             EXPECT_EQ(3, j.captureCount);
             EXPECT_NE(0, j.res1[0]);
             // The last reserved bytes are checked as well as the first, so an answer cut short
             // would be seen.
             EXPECT_NE(0, j.res2[1727]);
             EXPECT_NE(0, j.res3[78]);
         },
         {Edit<J>([](J& j) {
              j.continuousResolution = 2;
              j.continuousQuality = 2;
              // This is the top of the range on a device without its own ability document, and the
              // refused list tries 604801. In the same way 65535 passes and 65536 does not for the
              // event interval, and 10 passes and 11 does not for the count.
              j.continuousInterval = 604800;
              j.eventQuality = 0;
              j.eventInterval = 65535;
              j.captureCount = 10;
          }),
          Edit<J>([](J& j) {
              // Zero is accepted for both intervals, while the count must be at least 1. The size
              // of 0 shows that the writer fills in that field itself.
              j.continuousInterval = 0;  // off
              j.eventInterval = 0;
              j.captureCount = 1;
              j.size = 0;
          })},
         {Edit<J>([](J& j) { j.continuousQuality = 3; }), Edit<J>([](J& j) { j.eventQuality = 3; }),
          Edit<J>([](J& j) { j.continuousInterval = 604801; }), Edit<J>([](J& j) { j.eventInterval = 65536; }),
          Edit<J>([](J& j) { j.captureCount = 0; }), Edit<J>([](J& j) { j.captureCount = 11; })}},
        // Without a typed range the intervals are the fixed list's 1 to 5 seconds (or the single value).
        {"capture_listed",
         "wide",
         NET_KX_GET_JPEG_CAPTURE_CFG,
         NET_KX_SET_JPEG_CAPTURE_CFG,
         sizeof(J),
         readCapture,
         writeCapture,
         [](const uint8_t*) {},
         {Edit<J>([](J& j) {
             // On this device 5 is the highest interval and the highest count, and 6 is refused
             // for each. The same values pass on the other device, where the ranges are wider.
             j.continuousInterval = 5;
             j.eventInterval = 1;
             j.captureCount = 5;
         })},
         {Edit<J>([](J& j) { j.continuousInterval = 6; }), Edit<J>([](J& j) { j.eventInterval = 6; }),
          Edit<J>([](J& j) { j.captureCount = 6; })}},
    };
}

TEST_F(CfgBusinessRecordTest, BlocksReadWriteAndRefuse)
{
    // Channel 2 is not the start channel, so a wrapper that always asked for the first one would
    // not pass unnoticed in the read-backs.
    constexpr int kChannel = 2;
    for (const BlockCase& c : Cases())
    {
        SCOPED_TRACE(c.name);
        devsim::CSimDevice* sim = Sim(c.device);
        const int login = m_login[c.device];
        // The buffer starts full of the marker and not of zeros, so a default of 0 has to be
        // written by the read to pass.
        std::vector<uint8_t> block(c.size, kUntouched);
        ASSERT_EQ(0, c.read(login, kChannel, block.data()));
        c.defaults(block.data());

        // This is the state the device is expected to hold. It moves forward after an accepted
        // edit and stays put through the refused ones.
        std::vector<uint8_t> last = block;
        for (const Change& change : c.accepted)
        {
            std::vector<uint8_t> edited = last;
            change(edited.data());
            ASSERT_EQ(0, c.write(login, kChannel, edited.data())) << NET_KX_GetLastError();
            // The size field is the block's, whatever the caller left in it.
            const uint32_t size = static_cast<uint32_t>(c.size);
            std::memcpy(edited.data(), &size, sizeof(size));
            // The write is checked by two routes: the raw bytes seen by the second login, and
            // below the wrapper's own read on the writing login.
            EXPECT_EQ(edited, DeviceCopy(c.device, c.getCommand, kChannel, c.size));
            std::vector<uint8_t> again(c.size, kUntouched);
            ASSERT_EQ(0, c.read(login, kChannel, again.data()));
            EXPECT_EQ(edited, again);
            last = edited;
        }
        for (size_t i = 0; i < c.refused.size(); ++i)
        {
            SCOPED_TRACE(i);
            // Each refused edit starts from the last stored block and not from the previous wrong
            // one, so one bad field is tested at a time.
            std::vector<uint8_t> wrong = last;
            c.refused[i](wrong.data());
            EXPECT_EQ(-1, c.write(login, kChannel, wrong.data()));
            EXPECT_EQ(NET_KX_PARAMETER_ERROR, NET_KX_GetLastError());
            // The whole block is compared, so a refusal that had stored some of the fields would
            // fail here.
            EXPECT_EQ(last, DeviceCopy(c.device, c.getCommand, kChannel, c.size));
        }

        // A refused read leaves the target as it was; bad ids and null blocks send nothing.
        sim->SetRefuseConfig(c.getCommand, 23);
        std::vector<uint8_t> target(c.size, kUntouched);
        EXPECT_EQ(-1, c.read(login, kChannel, target.data()));
        // The refusal has to be lifted first, or the calls below could fail because of it and not
        // because of their arguments.
        sim->SetRefuseConfig(c.getCommand, 0);
        // The count is taken after the refused read, which may have reached the device. The six
        // calls that follow must leave it as it is.
        const uint64_t sent = sim->ConfigRequests();
        EXPECT_EQ(-1, c.read(-1, kChannel, target.data()));
        EXPECT_EQ(-1, c.read(login, -1, target.data()));
        EXPECT_EQ(-1, c.read(login, kChannel, nullptr));
        EXPECT_EQ(-1, c.write(-1, kChannel, target.data()));
        EXPECT_EQ(-1, c.write(login, -1, target.data()));
        EXPECT_EQ(-1, c.write(login, kChannel, nullptr));
        EXPECT_EQ(sent, sim->ConfigRequests());
        // The same buffer went through the refused read and the reads with bad ids, so this one
        // compare covers them together.
        EXPECT_EQ(std::vector<uint8_t>(c.size, kUntouched), target);
    }
}

TEST_F(CfgBusinessRecordTest, CaptureResolutionAbility)
{
    auto answer = std::make_unique<tagNET_KX_COMPRESSIONCFG_ABILITY>();
    std::memset(answer.get(), kUntouched, sizeof(*answer));
    ASSERT_EQ(0, CStreamCfgBusiness::GetCaptureResolutionAbility(m_login["dvr"], 1, answer.get()));
    // The counts are asserted and not just expected, because the node and description entries read
    // below have a meaning only if they are present.
    ASSERT_EQ(1u, answer->dwAbilityNum);
    EXPECT_EQ(1u, answer->struAbilityNode[0].dwAbilityType);
    ASSERT_EQ(3u, answer->struAbilityNode[0].dwNodeNum);
    EXPECT_EQ(5, answer->struAbilityNode[0].struDescNode[0].iValue);
    EXPECT_EQ(0, answer->struAbilityNode[1].dwNodeNum) << "the answer's own zeros, not the caller's bytes";

    // A channel the device lacks, or no login: -1 and the caller's buffer untouched.
    std::memset(answer.get(), kUntouched, sizeof(*answer));
    // The device has two channels, so 9 does not exist. The buffer was filled with the marker
    // again above, because the successful read had overwritten it.
    EXPECT_EQ(-1, CStreamCfgBusiness::GetCaptureResolutionAbility(m_login["dvr"], 9, answer.get()));
    EXPECT_EQ(-1, CStreamCfgBusiness::GetCaptureResolutionAbility(-1, 1, answer.get()));
    EXPECT_EQ(-1, CStreamCfgBusiness::GetCaptureResolutionAbility(m_login["dvr"], 1, nullptr));
    const auto* bytes = reinterpret_cast<const uint8_t*>(answer.get());
    // One byte in 4096 is sampled, starting with byte 0. ASSERT stops at the first changed byte,
    // so a buffer that was overwritten gives one failure and not a long list.
    for (size_t i = 0; i < sizeof(*answer); i += 4096)
    {
        ASSERT_EQ(kUntouched, bytes[i]) << i;
    }
}
}  // namespace
