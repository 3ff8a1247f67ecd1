// The IP channel table's rules: free slots, "already recorded", the limit and the writing of a
// camera by the way its device is reached.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NVRChannelRules.h"

namespace {
using namespace KestrelNvr;

using Config = std::unique_ptr<NET_KX_IPPARACFG_V40>;

// The parentheses after the type zero the whole structure, so each slot starts as type 0 without a
// device, which counts as free. The first `channels` slots are in use by the table, and slot 0
// carries the channel number `first`.
Config Table(uint32_t channels, uint32_t first)
{
    Config config(new NET_KX_IPPARACFG_V40());
    config->dwSize = sizeof(NET_KX_IPPARACFG_V40);
    config->dwDChanNum = channels;
    config->dwStartDChan = first;
    return config;
}

// Clears the field first, so no rest of a longer text remains. A text as long as the field fills
// it with no terminator, and a longer one is cut.
void Put(void* field, size_t size, const std::string& text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(size, text.size()));
}

// Reads with the field's size because a full field has no terminator to stop at.
std::string Text(const void* field, size_t size)
{
    return FieldText(field, size);
}

// The login type says how the device is reached: in these tests 0 is an IPv4 or IPv6 address, 1 a
// domain name, 2 an IP server, 3 DDNS and 5 a cloud account. The fixed serial number is the one
// that the slots of types 2 and 5 are compared with.
tagPickCamera Camera(int loginType, const std::string& address, uint16_t port, int channel)
{
    tagPickCamera c;
    c.deviceName = "Lobby";
    c.address = address;
    c.userName = "admin";
    c.password = "Demo12345";
    c.port = port;
    c.serial = "KX-DVR-0001";
    c.ipServerAddr = "127.0.0.1";
    c.loginType = loginType;
    c.channelNo = channel;
    return c;
}

// Slot `slot` direct from IP device entry `entry` (0-based) at the address, port and channel.
void Direct(NET_KX_IPPARACFG_V40& config, int slot, int entry, const std::string& address, uint16_t port, int channel)
{
    NET_KX_IPDEVINFO_V31& dev = config.struIPDevInfo[entry];
    dev.byEnable = 1;
    Put(dev.struIP.sIpV4, sizeof(dev.struIP.sIpV4), address);
    dev.wDVRPort = port;
    NET_KX_STREAM_MODE& mode = config.struStreamMode[slot];
    mode.byGetStreamType = 0;
    // Slots count the IP devices from 1 because 0 stands for "no device": entry 0 is written as 1.
    mode.byIPID = static_cast<uint8_t>(entry + 1);
    mode.byChannel = static_cast<uint8_t>(channel);
}

// What makes a slot free depends on its type: type 0 needs a device number of 0, types 1, 2 and 5
// need their flag to be off. A type outside these is never taken for free, even if the rest of the
// slot is zero.
TEST(NVRChannelRules, FreeSlotsByType)
{
    struct Case
    {
        const char* name;
        uint8_t type;
        int ipid;      // type 0: the IP device number
        uint8_t flag;  // types 1, 2 and 5: valid or enabled
        bool free;
    };
    // The number 256 splits into a low byte of 0 and a high byte of 1, so a check of the low byte
    // alone would call that slot free.
    const Case cases[] = {
        {"direct_without_device", 0, 0, 0, true},
        {"direct_with_device", 0, 1, 0, false},
        {"direct_with_high_number", 0, 256, 0, false},
        {"server_not_valid", 1, 0, 0, true},
        {"server_valid", 1, 0, 1, false},
        {"ip_server_off", 2, 0, 0, true},
        {"ip_server_on", 2, 0, 1, false},
        {"ddns_off", 5, 0, 0, true},
        {"ddns_on", 5, 0, 1, false},
        {"unknown_type", 3, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        NET_KX_STREAM_MODE mode{};
        mode.byGetStreamType = c.type;
        mode.byIPID = static_cast<uint8_t>(c.ipid & 0xFF);
        mode.byIPIDHigh = static_cast<uint8_t>(c.ipid >> 8);
        // The types keep their flags in different parts of the slot, so the flag goes only into
        // the part that belongs to the type under test.
        mode.uGetStream.struPUStream.byValid = c.type == 1 ? c.flag : 0;
        if (c.type == 2)
        {
            mode.uGetStream.struIPServerStream.byEnable = c.flag;
        }
        if (c.type == 5)
        {
            mode.uGetStream.struDDNSStream.byEnable = c.flag;
        }
        EXPECT_EQ(IsFreeSlot(mode), c.free);
    }
}

// "Already recorded" per slot type and the device's login type; zero channels are never offered.
TEST(NVRChannelRules, AlreadyRecordedBySlotTypeAndLoginType)
{
    struct Case
    {
        const char* name;
        uint8_t slotType;
        tagPickCamera camera;
        bool recorded;
    };
    // The cameras below are this one with a single difference, or the same device reached in
    // another way, so each row shows which property decides.
    const tagPickCamera ip = Camera(0, "127.0.0.1", 8000, 1);
    tagPickCamera otherPort = ip;
    otherPort.port = 8001;
    tagPickCamera otherChannel = ip;
    otherChannel.channelNo = 2;
    const tagPickCamera domain = Camera(1, "cam.example", 8000, 1);
    const tagPickCamera ipv6 = Camera(0, "::1", 8000, 1);
    const tagPickCamera ipServer = Camera(2, "", 8000, 1);
    const tagPickCamera ddns = Camera(3, "", 8000, 1);
    // Has the address, port and channel of the plain IP camera. It matches a server slot, where
    // the login type does not count, but not a direct one, where it does.
    const tagPickCamera cloud = Camera(5, "127.0.0.1", 8000, 1);
    const Case cases[] = {
        {"direct_ip", 0, ip, true},
        {"direct_other_port", 0, otherPort, false},
        {"direct_other_channel", 0, otherChannel, false},
        {"direct_domain_device", 0, domain, true},
        {"direct_ipv6_device", 0, ipv6, true},
        {"direct_ip_server_device", 0, Camera(2, "127.0.0.1", 8000, 1), false},
        {"direct_cloud_device", 0, cloud, false},
        {"server_any_login_type", 1, cloud, true},
        {"server_other_channel", 1, otherChannel, false},
        {"ip_server_device", 2, ipServer, true},
        {"ip_server_but_ddns_device", 2, ddns, false},
        {"ddns_device", 5, ddns, true},
        {"ddns_but_ip_server_device", 5, ipServer, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Config config = Table(8, 33);
        // The slot used is not the first, which lets the smaller window at the end of the loop
        // leave it out.
        NET_KX_STREAM_MODE& mode = config->struStreamMode[2];
        mode.byGetStreamType = c.slotType;
        switch (c.slotType)
        {
            case 0:
            {
                // One entry holds an IPv4 address, an IPv6 address and a domain at once, so the
                // same slot can be matched by each kind of camera. Index 4 is the device number 5
                // set below.
                NET_KX_IPDEVINFO_V31& dev = config->struIPDevInfo[4];
                dev.byEnable = 1;
                dev.wDVRPort = 8000;
                Put(dev.struIP.sIpV4, sizeof(dev.struIP.sIpV4), "127.0.0.1");
                Put(dev.struIP.byIPv6, sizeof(dev.struIP.byIPv6), "::1");
                Put(dev.byDomain, sizeof(dev.byDomain), "cam.example");
                mode.byIPID = 5;
                mode.byChannel = 1;
                break;
            }
            case 1:
            {
                // The address, port and channel lie in the slot itself here, with no IP device
                // entry behind them.
                NET_KX_PU_STREAM_CFG& pu = mode.uGetStream.struPUStream;
                pu.byValid = 1;
                Put(pu.struDevIP.sIpV4, sizeof(pu.struDevIP.sIpV4), "127.0.0.1");
                pu.wDVRPort = 8000;
                pu.byChannel = 1;
                break;
            }
            case 2:
            {
                // The device is known by its serial number and channel. No server address is set
                // in the slot, and the camera still has to match.
                NET_KX_IPSERVER_STREAM& ips = mode.uGetStream.struIPServerStream;
                ips.byEnable = 1;
                Put(ips.byDVRSerialNumber, sizeof(ips.byDVRSerialNumber), "KX-DVR-0001");
                ips.byChannel = 1;
                break;
            }
            case 5:
            {
                NET_KX_DDNS_STREAM& ddnsSlot = mode.uGetStream.struDDNSStream;
                ddnsSlot.byEnable = 1;
                Put(ddnsSlot.bySerialNumber, sizeof(ddnsSlot.bySerialNumber), "KX-DVR-0001");
                ddnsSlot.byChannel = 1;
                break;
            }
        }
        EXPECT_EQ(IsRecorded(*config, c.camera), c.recorded);
        // For these cameras being offered is simply the opposite of being recorded; the zero
        // channel after the loop is the exception.
        EXPECT_EQ(IsOffered(*config, c.camera), !c.recorded);
        // Only the slots of the window count: slot 2 lies outside a window of two.
        config->dwDChanNum = 2;
        EXPECT_FALSE(IsRecorded(*config, c.camera));
    }
    // The table is empty, so this camera cannot be recorded; its channel kind alone keeps it from
    // being offered.
    tagPickCamera zero = Camera(0, "127.0.0.1", 9000, 1);
    zero.channelKind = 2;
    EXPECT_FALSE(IsOffered(*Table(8, 33), zero));
}

// The window of a first channel 33 is slots 0 .. 7 (channels 33 .. 40): a camera goes into slot 0,
// not into slot 32, and the limit counts the window's free slots.
TEST(NVRChannelRules, TheWindowStartsAtTheFirstSlot)
{
    Config config = Table(8, 33);
    for (int slot = 0; slot < 4; ++slot)
    {
        // The ports differ from slot to slot, so the four slots belong to four separate devices.
        Direct(*config, slot, slot, "127.0.0.1", static_cast<uint16_t>(9000 + slot), 1);
    }
    EXPECT_EQ(FreeSlotCount(*config), 4);
    EXPECT_EQ(UsedSlots(*config), (std::vector<int>{0, 1, 2, 3}));
    // 33 + 4 = 37: the channel number is the first channel plus the slot index.
    EXPECT_EQ(SlotChannelNo(*config, 4), 37);
    // Five cameras for four free slots are too many (64 - 4 used would have taken them all).
    std::vector<tagPickCamera> five;
    for (int i = 0; i < 5; ++i)
    {
        five.push_back(Camera(0, "127.0.0.1", 8000, i + 1));
    }
    // The window has 8 slots with 4 in use, so 4 cameras fit and the fifth is too many.
    EXPECT_TRUE(TooManyChecked(*config, five));
    five.pop_back();
    EXPECT_FALSE(TooManyChecked(*config, five));
    int slot = -1;
    ASSERT_EQ(WriteCamera(*config, five[0], &slot), WriteOutcome::Written);
    EXPECT_EQ(slot, 4);
    // Index 32 is where the camera would land if the first channel 33 were taken for a slot
    // position. It must still be empty.
    EXPECT_EQ(config->struStreamMode[32].byGetStreamType, 0);
    EXPECT_EQ(IpDeviceNumber(config->struStreamMode[32]), 0);
}

// First channel 1 with 64 channels, 60 in use: five give the maximum, four fill the four free slots.
TEST(NVRChannelRules, SixtyOfSixtyFourInUse)
{
    Config config = Table(64, 1);
    for (int slot = 0; slot < 60; ++slot)
    {
        // Takes a device entry per slot as well, so entries 0 to 59 are in use.
        Direct(*config, slot, slot, "127.0.0.2", static_cast<uint16_t>(9000 + slot), 1);
    }
    std::vector<tagPickCamera> cameras;
    for (int i = 0; i < 5; ++i)
    {
        cameras.push_back(Camera(0, "127.0.0.1", 8000, i + 1));
    }
    EXPECT_TRUE(TooManyChecked(*config, cameras));
    cameras.pop_back();
    ASSERT_FALSE(TooManyChecked(*config, cameras));
    std::vector<int> filled;
    for (const tagPickCamera& camera : cameras)
    {
        // The four cameras are channels 1 to 4 of one device, and each call must take the next
        // free slot.
        int slot = -1;
        ASSERT_EQ(WriteCamera(*config, camera, &slot), WriteOutcome::Written);
        filled.push_back(slot);
    }
    EXPECT_EQ(filled, (std::vector<int>{60, 61, 62, 63}));
    EXPECT_EQ(FreeSlotCount(*config), 0);
    // Channel 9 has not been written before, so the result is due to the full table and not to a
    // camera that is linked already. The slot pointer may be null.
    EXPECT_EQ(WriteCamera(*config, Camera(0, "127.0.0.1", 8000, 9), nullptr), WriteOutcome::NoFreeSlot);
    // A cloud-account camera takes no slot: four plus one still fit into four.
    Config other = Table(64, 1);
    for (int slot = 0; slot < 60; ++slot)
    {
        Direct(*other, slot, slot, "127.0.0.2", static_cast<uint16_t>(9000 + slot), 1);
    }
    // Makes five checked cameras for four free slots, and the count must leave the cloud one out.
    cameras.push_back(Camera(5, "", 0, 1));
    EXPECT_FALSE(TooManyChecked(*other, cameras));
    int slot = -1;
    EXPECT_EQ(WriteCamera(*other, cameras.back(), &slot), WriteOutcome::NotReachable);
    // A camera that cannot be written leaves both the caller's slot variable and the table as they
    // were.
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(FreeSlotCount(*other), 4);
}

// Two cameras of one device share one IP device entry; the same camera again is linked already.
TEST(NVRChannelRules, CamerasOfOneDeviceShareAnEntry)
{
    Config config = Table(8, 33);
    // Takes slot 0 and device entry 0, so the new cameras begin at slot 1 and entry 1, which the
    // slots refer to as number 2.
    Direct(*config, 0, 0, "127.0.0.2", 9000, 1);
    int first = -1;
    int second = -1;
    ASSERT_EQ(WriteCamera(*config, Camera(0, "127.0.0.1", 8000, 1), &first), WriteOutcome::Written);
    ASSERT_EQ(WriteCamera(*config, Camera(0, "127.0.0.1", 8000, 2), &second), WriteOutcome::Written);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_EQ(IpDeviceNumber(config->struStreamMode[1]), 2);
    EXPECT_EQ(IpDeviceNumber(config->struStreamMode[2]), 2);
    // The two slots have the same device number; the channel is what tells the cameras apart.
    EXPECT_EQ(config->struStreamMode[2].byChannel, 2);
    const NET_KX_IPDEVINFO_V31& entry = config->struIPDevInfo[1];
    EXPECT_EQ(entry.byEnable, 1);
    EXPECT_EQ(Text(entry.struIP.sIpV4, sizeof(entry.struIP.sIpV4)), "127.0.0.1");
    EXPECT_EQ(entry.wDVRPort, 8000);
    EXPECT_EQ(Text(entry.sUserName, sizeof(entry.sUserName)), "admin");
    EXPECT_EQ(Text(entry.sPassword, sizeof(entry.sPassword)), "Demo12345");
    EXPECT_EQ(config->struIPDevInfo[2].byEnable, 0) << "no second entry";
    EXPECT_EQ(WriteCamera(*config, Camera(0, "127.0.0.1", 8000, 2), nullptr), WriteOutcome::AlreadyLinked);
    // 8 slots less the one set up at the start and the two written; the repeated camera has taken
    // none.
    EXPECT_EQ(FreeSlotCount(*config), 5);
}

// IPv6 and domain devices fill their own fields of the new entry.
TEST(NVRChannelRules, AddressesGoIntoTheirOwnFields)
{
    struct Case
    {
        const char* name;
        tagPickCamera camera;
        std::string ipv4, ipv6, domain;
    };
    const Case cases[] = {
        {"ipv4", Camera(0, "127.0.0.1", 8000, 1), "127.0.0.1", "", ""},
        {"ipv6", Camera(0, "::1", 8000, 1), "", "::1", ""},
        {"domain", Camera(1, "cam.example", 8000, 1), "", "", "cam.example"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Config config = Table(8, 33);
        // A stale entry that is disabled: its texts go.
        NET_KX_IPDEVINFO_V31& stale = config->struIPDevInfo[0];
        // The entry has texts but is not enabled, so it counts as unused and is taken for the new
        // device. The fields that the new address does not fill must come out empty, or the old
        // address would be mixed with the new one.
        Put(stale.struIP.sIpV4, sizeof(stale.struIP.sIpV4), "10.0.0.9");
        Put(stale.byDomain, sizeof(stale.byDomain), "old.example");
        ASSERT_EQ(WriteCamera(*config, c.camera, nullptr), WriteOutcome::Written);
        const NET_KX_IPDEVINFO_V31& entry = config->struIPDevInfo[0];
        EXPECT_EQ(Text(entry.struIP.sIpV4, sizeof(entry.struIP.sIpV4)), c.ipv4);
        EXPECT_EQ(Text(entry.struIP.byIPv6, sizeof(entry.struIP.byIPv6)), c.ipv6);
        EXPECT_EQ(Text(entry.byDomain, sizeof(entry.byDomain)), c.domain);
        // Closes the circle: what WriteCamera stored must be found again by the rule that compares
        // cameras with slots.
        EXPECT_TRUE(IsRecorded(*config, c.camera));
    }
}

// A camera relayed by a server becomes type 1; IP server and DDNS devices types 2 and 5.
TEST(NVRChannelRules, ServerIPServerAndDDNSSlots)
{
    Config config = Table(8, 33);
    // The login type alone would give a direct slot for a domain device. The relay flag takes
    // precedence and makes it a server slot.
    tagPickCamera relayed = Camera(1, "cam.example", 8000, 3);
    relayed.relayed = true;
    relayed.serverFound = true;
    relayed.serverAddress = "127.0.0.1";
    relayed.serverPort = 8554;
    relayed.serverProtocol = 0;
    relayed.transProtocol = 1;
    relayed.streamType = 1;
    int slot = -1;
    ASSERT_EQ(WriteCamera(*config, relayed, &slot), WriteOutcome::Written);
    // A reference into the table, so it shows the slot as WriteCamera has left it.
    const NET_KX_STREAM_MODE& server = config->struStreamMode[slot];
    EXPECT_EQ(server.byGetStreamType, 1);
    const NET_KX_PU_STREAM_CFG& pu = server.uGetStream.struPUStream;
    EXPECT_EQ(pu.byValid, 1);
    EXPECT_EQ(Text(pu.sServerIpV4, sizeof(pu.sServerIpV4)), "127.0.0.1");
    EXPECT_EQ(pu.wServerPort, 8554);
    EXPECT_EQ(Text(pu.byDomain, sizeof(pu.byDomain)), "cam.example");
    // The device is known by its domain, so the address field of the slot stays empty.
    EXPECT_EQ(Text(pu.struDevIP.sIpV4, sizeof(pu.struDevIP.sIpV4)), "");
    EXPECT_EQ(pu.wDVRPort, 8000);
    EXPECT_EQ(pu.byChannel, 3);
    EXPECT_EQ(pu.byTransProtocol, 1);
    EXPECT_EQ(pu.byTransMode, 1);
    EXPECT_TRUE(IsRecorded(*config, relayed));
    // IsRecorded has just found this camera, yet the result reports the lost server and not an
    // existing link.
    relayed.serverFound = false;
    EXPECT_EQ(WriteCamera(*config, relayed, nullptr), WriteOutcome::ServerGone);

    tagPickCamera ipServer = Camera(2, "", 8000, 2);
    ipServer.ipServerAddr = "127.0.0.1";
    ASSERT_EQ(WriteCamera(*config, ipServer, &slot), WriteOutcome::Written);
    const NET_KX_IPSERVER_STREAM& ips = config->struStreamMode[slot].uGetStream.struIPServerStream;
    EXPECT_EQ(config->struStreamMode[slot].byGetStreamType, 2);
    EXPECT_EQ(ips.byEnable, 1);
    // This port does not come from the camera, whose own port is 8000; the same holds for port 80
    // of the DDNS slot below.
    EXPECT_EQ(ips.wServerPort, 7071);
    EXPECT_EQ(Text(ips.byDVRName, sizeof(ips.byDVRName)), "Lobby");
    // The lengths are stored beside the texts and count the characters without a terminator: 5 for
    // "Lobby", 11 for "KX-DVR-0001".
    EXPECT_EQ(ips.wDVRNameLen, 5);
    EXPECT_EQ(Text(ips.byDVRSerialNumber, sizeof(ips.byDVRSerialNumber)), "KX-DVR-0001");
    EXPECT_EQ(ips.wDVRSerialLen, 11);
    EXPECT_EQ(ips.byChannel, 2);
    EXPECT_TRUE(IsRecorded(*config, ipServer));

    tagPickCamera ddns = Camera(3, "", 8000, 4);
    ddns.ipServerAddr = "ddns.example";
    ASSERT_EQ(WriteCamera(*config, ddns, &slot), WriteOutcome::Written);
    const NET_KX_DDNS_STREAM& d = config->struStreamMode[slot].uGetStream.struDDNSStream;
    EXPECT_EQ(config->struStreamMode[slot].byGetStreamType, 5);
    // The DDNS server is taken from the same camera field that holds the IP server's address for
    // login type 2.
    EXPECT_EQ(Text(d.byServerAddr, sizeof(d.byServerAddr)), "ddns.example");
    EXPECT_EQ(d.wServerPort, 80);
    EXPECT_EQ(Text(d.byDeviceAlias, sizeof(d.byDeviceAlias)), "Lobby");
    EXPECT_EQ(d.byChannel, 4);
    EXPECT_TRUE(IsRecorded(*config, ddns));
    // One slot for each of the three successful writes; the attempt without its server has taken
    // none.
    EXPECT_EQ(UsedSlots(*config).size(), 3u);
}
}  // namespace
