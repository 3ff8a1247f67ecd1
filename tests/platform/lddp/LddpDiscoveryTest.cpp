#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "LddpFixture.h"

using lddptest::CEventLog;
using lddptest::CFakeResponder;
using lddptest::Datagram;
using lddptest::FakeAnnounce;
using lddptest::LddpFixture;

namespace {
bool Terminated(const char* field, size_t size)
{
    return strnlen(field, size) < size;
}
}  // namespace

TEST_F(LddpFixture, DemoDevicesAreListedWithTheirStates)
{
    ASSERT_NO_FATAL_FAILURE(StartAndFind(Serial("IPC-New")));
    std::map<std::string, tagLDDP_DEVICE_INFO> found;
    for (const std::string& name : m_sim.DeviceNames())
    {
        const devsim::SimDeviceConfig& c = *m_sim.DeviceConfig(name);
        if (c.role == devsim::SimRole::Resolver)
        {
            continue;
        }
        tagLDDP_DEVICE_INFO info{};
        ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_ONLINE, c.serial, &info)) << name;
        found[name] = info;
        EXPECT_EQ(info.iPort, m_sim.Port(name)) << name;
        // The announced type: the login type unless the file names another (NVR-Main: 0x9F00).
        EXPECT_EQ(info.iDeviceType, c.discoveryType != 0 ? c.discoveryType : c.deviceType) << name;
        EXPECT_STREQ(info.szDeviceDescription, c.typeName.c_str()) << name;
        EXPECT_STREQ(info.szIPv4Address, "127.0.0.1");
        EXPECT_STREQ(info.szIPv4SubnetMask, "255.0.0.0");
        EXPECT_STREQ(info.szSoftwareVersion, c.softwareVersion.c_str());
        EXPECT_EQ(strlen(info.szMAC), 17u) << info.szMAC;
        EXPECT_EQ(strlen(info.szBootTime), 19u) << info.szBootTime;  // "YYYY-MM-DD hh:mm:ss"
        EXPECT_EQ(info.byAbilities, c.abilities) << name;
        EXPECT_EQ(info.byInactive, c.active ? 0 : 1) << name;
        for (auto field :
             {std::make_pair(info.szProtocol, sizeof(info.szProtocol)),
              std::make_pair(info.szSerialNO, sizeof(info.szSerialNO)), std::make_pair(info.szMAC, sizeof(info.szMAC)),
              std::make_pair(info.szIPv4Address, sizeof(info.szIPv4Address)),
              std::make_pair(info.szIPv4SubnetMask, sizeof(info.szIPv4SubnetMask)),
              std::make_pair(info.szSoftwareVersion, sizeof(info.szSoftwareVersion)),
              std::make_pair(info.szDspVersion, sizeof(info.szDspVersion)),
              std::make_pair(info.szBootTime, sizeof(info.szBootTime))})
        {
            EXPECT_TRUE(Terminated(field.first, field.second));
        }
    }
    EXPECT_EQ(found.size(), 7u);
    EXPECT_EQ(found["IPC-New"].byInactive, 1);
    EXPECT_EQ(found["IPC-Gate"].byInactive, 0);
    std::set<std::string> macs;
    for (const auto& entry : found)
    {
        macs.insert(entry.second.szMAC);
    }
    EXPECT_EQ(macs.size(), found.size());
    // Each device is reported online once, however many inquiries it answers; the update that follows
    // them (answers come in order) closes the count.
    for (int i = 0; i < 5; ++i)
    {
        ASSERT_EQ(LDDP_SendInquiry(), 1);
    }
    m_sim.SetActive("IPC-New", true);
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_UPDATE, Serial("IPC-New")));
    size_t online = 0;
    for (const auto& e : m_events.Events())
    {
        online += e.iResult == LDDP_EVENT_ONLINE ? 1 : 0;
    }
    EXPECT_EQ(online, 7u);
}

TEST_F(LddpFixture, OnlineOffReportsTheDeviceOfflineAndOnlineOnBack)
{
    const std::string gate = Serial("IPC-Gate");
    ASSERT_NO_FATAL_FAILURE(StartAndFind(gate));
    ASSERT_EQ(m_sim.Control("online IPC-Gate off").substr(0, 2), "OK");
    tagLDDP_DEVICE_INFO info{};
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_OFFLINE, gate, &info));
    EXPECT_EQ(info.iPort, m_sim.Port("IPC-Gate"));  // the last record it had
    // The others keep answering: none of them went offline.
    for (const auto& e : m_events.Events())
    {
        EXPECT_TRUE(e.iResult != LDDP_EVENT_OFFLINE || gate == e.szSerialNO) << e.szSerialNO;
    }
    const size_t mark = m_events.Size();
    ASSERT_EQ(m_sim.Control("online IPC-Gate on").substr(0, 2), "OK");
    EXPECT_TRUE(m_events.WaitFor(LDDP_EVENT_ONLINE, gate, nullptr, mark));
}

TEST_F(LddpFixture, ActiveOnReportsAnUpdate)
{
    const std::string fresh = Serial("IPC-New");
    ASSERT_NO_FATAL_FAILURE(StartAndFind(fresh));
    ASSERT_EQ(m_sim.Control("active IPC-New on").substr(0, 2), "OK");
    tagLDDP_DEVICE_INFO info{};
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_UPDATE, fresh, &info));
    EXPECT_EQ(info.byInactive, 0);
    EXPECT_EQ(info.iPort, m_sim.Port("IPC-New"));
    const size_t mark = m_events.Size();
    ASSERT_EQ(m_sim.Control("active IPC-New off").substr(0, 2), "OK");
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_UPDATE, fresh, &info, mark));
    EXPECT_EQ(info.byInactive, 1);
}

TEST(LddpHostileTest, MalformedAnnouncementsAreDroppedOrBounded)
{
    CFakeResponder responder;
    kxlddp::SetLddpSettings(lddptest::SettingsFor(responder.Port(), 60000));
    CEventLog events;
    ASSERT_EQ(LDDP_Start_V30(&CEventLog::Callback, 1, &events), 1);
    ASSERT_EQ(LDDP_SendInquiry(), 1);
    sockaddr_in client{};
    ASSERT_FALSE(responder.ReceiveType(lddpwire::MSG_INQUIRY, &client).empty());

    auto announce = [](const lddpwire::Announce& a) { return Datagram(lddpwire::MSG_ANNOUNCE, 1, &a, sizeof(a)); };
    auto filled = [](char* field, size_t size, char c) { memset(field, c, size); };
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        bool kept;
    };
    std::vector<Case> cases;
    {
        cases.push_back({"header_only", Datagram(lddpwire::MSG_ANNOUNCE, 1, nullptr, 0), false});
        auto cut = announce(FakeAnnounce("CUT"));
        cut.pop_back();
        cases.push_back({"one_byte_short", cut, false});
        std::vector<uint8_t> longer(sizeof(lddpwire::Announce) + 1, 0);
        lddpwire::Announce a = FakeAnnounce("LONGER");
        memcpy(longer.data(), &a, sizeof(a));
        cases.push_back({"one_byte_over", Datagram(lddpwire::MSG_ANNOUNCE, 1, longer.data(), longer.size()), false});
        auto lying = announce(FakeAnnounce("LYING"));
        lying.push_back(0);  // the header still names the record's size
        cases.push_back({"length_lies", lying, false});
        auto magic = announce(FakeAnnounce("MAGIC"));
        magic[0] ^= 0xFF;
        cases.push_back({"bad_magic", magic, false});
        auto version = announce(FakeAnnounce("VERSION"));
        version[4] = 9;
        cases.push_back({"bad_version", version, false});
        std::vector<uint8_t> huge(lddpwire::kMaxDatagram + 1 - sizeof(lddpwire::Header), 0);
        memcpy(huge.data(), &a, sizeof(a));
        cases.push_back({"above_the_largest", Datagram(lddpwire::MSG_ANNOUNCE, 1, huge.data(), huge.size()), false});
        auto wrongType = FakeAnnounce("WRONG-TYPE");
        cases.push_back({"wrong_type", Datagram(lddpwire::MSG_OPEN_ACK, 1, &wrongType, sizeof(wrongType)), false});
        cases.push_back({"empty_serial", announce(FakeAnnounce("")), false});
        lddpwire::Announce all = FakeAnnounce("X");
        for (char* field : {all.serial, all.mac, all.ipv4, all.mask, all.gateway, all.ipv6, all.ipv6Gateway,
                            all.softwareVersion, all.dspVersion, all.startTime, all.typeName})
        {
            filled(field, lddpwire::kTextSize, 'A');
        }
        cases.push_back({"every_text_64_unterminated", announce(all), false});
        lddpwire::Announce serial48 = FakeAnnounce("");
        filled(serial48.serial, 48, 'S');
        cases.push_back({"serial_of_48", announce(serial48), false});
        lddpwire::Announce serial47 = FakeAnnounce("");
        filled(serial47.serial, 47, 'T');
        cases.push_back({"serial_of_47", announce(serial47), true});
        lddpwire::Announce rest = all;
        lddpwire::PutText(rest.serial, sizeof(rest.serial), "BOUNDED");
        cases.push_back({"other_texts_64_unterminated", announce(rest), true});
    }
    std::set<std::string> expected;
    for (const Case& c : cases)
    {
        responder.Send(c.bytes, client);
        if (c.kept)
        {
            lddpwire::Header h{};
            memcpy(&h, c.bytes.data(), sizeof(h));
            lddpwire::Announce a;
            memcpy(&a, c.bytes.data() + sizeof(h), sizeof(a));
            expected.insert(std::string(a.serial, strnlen(a.serial, 47)));
        }
    }
    // A stranger's announcement: the library asked only the responder.
    CFakeResponder stranger;
    stranger.Send(announce(FakeAnnounce("STRANGER")), client);
    stranger.Send(announce(FakeAnnounce("STRANGER")), client);
    // Datagrams of one sender arrive in order on loopback: the last one closes the table.
    responder.Send(announce(FakeAnnounce("SENTINEL", "02:00:00:00:00:02")), client);
    ASSERT_TRUE(events.WaitFor(LDDP_EVENT_ONLINE, "SENTINEL"));
    expected.insert("SENTINEL");
    LDDP_Stop();
    kxlddp::SetLddpSettings(kxlddp::LddpSettings());

    std::set<std::string> seen;
    for (const tagLDDP_DEVICE_INFO& e : events.Events())
    {
        seen.insert(e.szSerialNO);
        if (std::string(e.szSerialNO) == "BOUNDED")
        {
            EXPECT_EQ(strlen(e.szMAC), sizeof(e.szMAC) - 1);
            EXPECT_EQ(strlen(e.szIPv4Address), sizeof(e.szIPv4Address) - 1);
            EXPECT_EQ(strlen(e.szIPv4SubnetMask), sizeof(e.szIPv4SubnetMask) - 1);
            EXPECT_EQ(strlen(e.szIPv4Gateway), sizeof(e.szIPv4Gateway) - 1);
            EXPECT_EQ(strlen(e.szIPv6Address), sizeof(e.szIPv6Address) - 1);
            EXPECT_EQ(strlen(e.szIPv6Gateway), sizeof(e.szIPv6Gateway) - 1);
            EXPECT_EQ(strlen(e.szSoftwareVersion), sizeof(e.szSoftwareVersion) - 1);
            EXPECT_EQ(strlen(e.szDspVersion), sizeof(e.szDspVersion) - 1);
            EXPECT_EQ(strlen(e.szBootTime), sizeof(e.szBootTime) - 1);
            EXPECT_EQ(strlen(e.szDeviceDescription), sizeof(e.szDeviceDescription) - 1);
        }
    }
    EXPECT_EQ(seen, expected);
}

TEST(LddpHostileTest, ANonLoopbackTargetIsNeverUsed)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"loopback", "127.0.0.1:7061", true},
        {"other_loopback_and_two_targets", "127.0.0.1:7061,127.1.2.3:9000", true},
        {"lan_address", "192.168.1.64:7061", false},
        {"broadcast", "255.255.255.255:7061", false},
        {"multicast", "239.255.255.250:7061", false},
        {"any", "0.0.0.0:7061", false},
        {"name", "localhost:7061", false},
        {"ipv6", "::1:7061", false},
        {"port_zero", "127.0.0.1:0", false},
        {"port_too_large", "127.0.0.1:65536", false},
        {"no_port", "127.0.0.1", false},
        {"empty", "", false},
        {"empty_item", "127.0.0.1:7061,", false},
    };
    for (const Case& c : cases)
    {
        std::vector<kxlddp::LddpTarget> targets;
        std::string error;
        EXPECT_EQ(kxlddp::ParseLddpTargets(c.text, &targets, &error), c.ok) << c.name << ": " << error;
    }
    kxlddp::LddpSettings settings;
    settings.targets = {kxlddp::LddpTarget{"192.168.1.64", 7061}};
    kxlddp::SetLddpSettings(settings);
    CEventLog events;
    EXPECT_EQ(LDDP_Start_V30(&CEventLog::Callback, 1, &events), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);
    EXPECT_EQ(LDDP_SendInquiry(), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NOT_STARTED);
    kxlddp::SetLddpSettings(kxlddp::LddpSettings());
}

namespace {
// Counts callbacks and notes any that runs while the test says the library is stopped.
struct CStopWatch
{
    std::atomic<int> inside{0};
    std::atomic<int> calls{0};
    std::atomic<bool> stopped{false};
    std::atomic<int> late{0};

    static void Callback(const tagLDDP_DEVICE_INFO*, void* user)
    {
        auto* self = static_cast<CStopWatch*>(user);
        self->inside.fetch_add(1);
        if (self->stopped.load())
        {
            self->late.fetch_add(1);
        }
        self->calls.fetch_add(1);
        std::this_thread::yield();
        self->inside.fetch_sub(1);
    }
};
}  // namespace

TEST_F(LddpFixture, NoCallbackRunsOnceStopHasReturned)
{
    kxlddp::SetLddpSettings(lddptest::SettingsFor(m_sim.DiscoveryPort(), 1));
    std::atomic<bool> done{false};
    // The device changes all the time, so that every answer is an update.
    std::thread flipper([&] {
        for (bool on = true; !done.load(); on = !on)
        {
            m_sim.SetActive("IPC-New", on);
            m_sim.SetActive("IPC-Gate", !on);
        }
    });
    std::thread asker([&] {
        while (!done.load())
        {
            LDDP_SendInquiry();
        }
    });
    std::vector<std::unique_ptr<CStopWatch>> watches;  // alive to the end: a late call would still land
    for (int round = 0; round < 20; ++round)
    {
        watches.push_back(std::make_unique<CStopWatch>());
        CStopWatch& watch = *watches.back();
        ASSERT_EQ(LDDP_Start_V30(&CStopWatch::Callback, 1, &watch), 1);
        ASSERT_TRUE(KestrelTest::WaitFor([&] { return watch.calls.load() >= 20; })) << round;
        ASSERT_EQ(LDDP_Stop(), 1);
        watch.stopped.store(true);
        EXPECT_EQ(watch.inside.load(), 0) << round;
    }
    // The emulator kept answering all along; then once more with a run going, so that its answers
    // reach a live socket of the library while the stopped runs' callbacks stay silent.
    CStopWatch last;
    ASSERT_EQ(LDDP_Start_V30(&CStopWatch::Callback, 1, &last), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return last.calls.load() >= 100; }));
    ASSERT_EQ(LDDP_Stop(), 1);
    for (const auto& watch : watches)
    {
        EXPECT_EQ(watch->late.load(), 0);
    }
    done.store(true);
    flipper.join();
    asker.join();
}

namespace {
struct CStopInside
{
    std::atomic<int> calls{0};
    static void Callback(const tagLDDP_DEVICE_INFO*, void* user)
    {
        auto* self = static_cast<CStopInside*>(user);
        self->calls.fetch_add(1);
        EXPECT_EQ(LDDP_Stop(), 1);                                      // returns at once on the library's own thread
        EXPECT_EQ(LDDP_Start_V30(&CStopInside::Callback, 1, self), 0);  // not before this run has ended
        EXPECT_EQ(LDDP_GetLastError(), LDDP_ALREADY_STARTED);
    }
};
}  // namespace

TEST_F(LddpFixture, StopFromTheCallbackEndsTheRun)
{
    CStopInside inside;
    ASSERT_EQ(LDDP_Start_V30(&CStopInside::Callback, 1, &inside), 1);
    ASSERT_EQ(LDDP_SendInquiry(), 1);
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return inside.calls.load() >= 1; }));
    ASSERT_TRUE(KestrelTest::WaitFor([&] { return LDDP_SendInquiry() == 0; }));
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NOT_STARTED);
    EXPECT_EQ(inside.calls.load(), 1);  // the rest of that pass was not delivered
    // A new run starts afresh.
    ASSERT_NO_FATAL_FAILURE(StartAndFind(Serial("IPC-Gate")));
}
