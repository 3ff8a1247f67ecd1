/*
 * Checks the list of stream-media servers in three places at once: the manager singleton, the
 * handles a test holds and the TInfo_SMS rows. The fixture empties the table and initialises the
 * manager before each test, so a test may unload and reload it to prove what was stored. The tests
 * of remote configuration also start SmsEmulator, whose simulated server answers on a private
 * port, and compare the server's own ports with the record's. Refusals are checked by their packed
 * error code as well as by the return value.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DbTestSupport.h"
#include "DevSim.h"
#include "NVRDataProcess.h"
#include "SMSMgr.h"
#include "SimStreamServer.h"
#include "Singleton.h"
#include "StreamClient.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace {
// The emulator with one stream-media server on 127.0.0.1.
struct SmsEmulator
{
    // With the default 0 a test has to ask the running server for its private port. A fixed port
    // may already be taken, so started must be checked before Server() is used.
    explicit SmsEmulator(uint16_t privatePort = 0)
    {
        devsim::SimConfig config;
        devsim::SimDeviceConfig server;
        server.name = "sms";
        server.role = devsim::SimRole::StreamServer;
        server.deviceType = 203;
        server.serial = "SMS-TEST";
        server.users = {{"admin", "Secret123", 0}};
        server.mainStream = {160, 120, 25};
        server.subStream = {160, 120, 25};
        server.privatePort = privatePort;
        config.devices.push_back(server);
        std::string error;
        // Start runs only when Configure has accepted the devices. The error text is dropped, so
        // started is the one sign of failure.
        started = sim.Configure(config, &error) && sim.Start(&error);
    }
    devsim::CSimStreamServer* Server() { return sim.StreamServer("sms"); }

    devsim::CDevSim sim;
    bool started = false;
};

uint64_t Code(uint32_t main, uint32_t source, uint32_t code)
{
    return CErrorMgr::CreateErrorCode(main, source, code);
}

class SMSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The table is emptied before InitSMSMgr because Init loads the stored rows. In the
        // reverse order the manager would begin with entries whose rows are gone.
        KestrelTest::InstallTemplate();
        KestrelTest::ResetTables();
        CSMSDataProcess::DeleteAll();
        Mgr()->InitSMSMgr();
    }
    void TearDown() override { Mgr()->UninitSMSMgr(); }
    static CSMSMgr* Mgr() { return CSingleton<CSMSMgr>::Instance(); }
};

TEST_F(SMSTest, NamesAndAddressesStayUnique)
{
    CHandle<CSMS> a = Mgr()->CreateSMS("a", "127.0.0.1", 554);
    CHandle<CSMS> b = Mgr()->CreateSMS("b", "127.0.0.1", 555);
    ASSERT_FALSE(a.IsEmpty());
    ASSERT_FALSE(b.IsEmpty());
    EXPECT_TRUE(Mgr()->CreateSMS("a", "127.0.0.2", 554).IsEmpty());
    EXPECT_TRUE(Mgr()->CreateSMS("c", "127.0.0.1", 554).IsEmpty());
    EXPECT_TRUE(Mgr()->CreateSMS("", "127.0.0.1", 1).IsEmpty());
    // Both servers share the address and differ only in port, since it is the pair that must be
    // unique. A search by address alone gives the first in the list.
    EXPECT_EQ(a, Mgr()->FindSMSByIp("127.0.0.1"));
    EXPECT_EQ(b, Mgr()->FindSMSByName("b"));
    EXPECT_EQ(b, Mgr()->FindSMS(b->GetLSH()));
    EXPECT_EQ(1, Mgr()->FindSMSIndex(b));

    EXPECT_FALSE(b->SetAddrAndPort("127.0.0.1", 554));
    EXPECT_EQ(Code(2, 0, 0x60102), b->GetLastErrorCode());
    EXPECT_FALSE(b->SetAddrAndPort("", 554));
    EXPECT_EQ(Code(2, 0, 0x60101), b->GetLastErrorCode());
    EXPECT_TRUE(b->SetAddrAndPort("127.0.0.1", 556));
    EXPECT_FALSE(b->SetName("a"));
    EXPECT_EQ(Code(2, 0, 0x60102), b->GetLastErrorCode());
    // A record's own present name does not count as taken.
    EXPECT_TRUE(b->SetName("b"));
    EXPECT_TRUE(b->SetName("renamed"));
    b->SetProtocolType(tagSMSData::PROTOCOL_DEFAULT);

    // Unloading empties even the handles a test still holds, so the record has to be looked up
    // again after Init.
    Mgr()->UninitSMSMgr();
    EXPECT_TRUE(a.IsEmpty());
    Mgr()->InitSMSMgr();
    CHandle<CSMS> again = Mgr()->FindSMSByName("renamed");
    ASSERT_FALSE(again.IsEmpty());
    EXPECT_EQ(556, again->GetPort());
    // Delete empties the caller's handle too and removes one of the two rows; DeleteAll then
    // removes the other.
    Mgr()->Delete(again);
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_SMS"));
    Mgr()->DeleteAll();
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_SMS"));
}

// A refusal of the manager names its cause, so the screens report more than code 0.
TEST_F(SMSTest, ManagerRefusalsSetItsLastError)
{
    CHandle<CSMS> a = Mgr()->CreateSMS("a", "127.0.0.1", 554);
    ASSERT_FALSE(a.IsEmpty());
    struct Case
    {
        const char* what;
        std::function<void()> action;
        uint64_t code;
    };
    const Case cases[] = {
        {"empty_name", [] { EXPECT_TRUE(Mgr()->CreateSMS("", "127.0.0.2", 554).IsEmpty()); }, Code(2, 0, 0x60101)},
        {"empty_address", [] { EXPECT_TRUE(Mgr()->CreateSMS("b", "", 554).IsEmpty()); }, Code(2, 0, 0x60101)},
        {"name_in_use", [] { EXPECT_TRUE(Mgr()->CreateSMS("a", "127.0.0.2", 554).IsEmpty()); }, Code(2, 0, 0x60102)},
        {"address_in_use", [] { EXPECT_TRUE(Mgr()->CreateSMS("b", "127.0.0.1", 554).IsEmpty()); }, Code(2, 0, 0x60102)},
        {"delete_unlisted", [] { Mgr()->Delete(CHandle<CSMS>()); }, Code(2, 0, 0x60101)},
        {"delete_past_the_end", [] { Mgr()->Delete(5u); }, Code(2, 0, 0x60101)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Several cases expect the same code, so a code left by the case before could hide a call
        // that sets none.
        Mgr()->SetLastErrorCode(0);
        c.action();
        EXPECT_EQ(c.code, Mgr()->GetLastErrorCode());
    }
    // Neither the refused creations nor the two refused deletions touched the one row.
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_SMS"));
}

TEST_F(SMSTest, RemoteConfigWritesPortsAndFollowsTheRTSPPort)
{
    SmsEmulator emulator;
    ASSERT_TRUE(emulator.started);
    devsim::CSimStreamServer* server = emulator.Server();
    const uint16_t privatePort = server->PrivatePort();
    CHandle<CSMS> sms = Mgr()->CreateSMS("s", "127.0.0.1", server->RtspPort());
    const uint16_t oldPort = sms->GetPort();

    // Unreachable private port: nothing changes.
    EXPECT_FALSE(sms->SetRemoteConfig(8554, 20000, 20400, KestrelTest::PortNobodyIsGiven()));
    EXPECT_EQ(Code(3, 3, 60), sms->GetLastErrorCode());
    EXPECT_EQ(oldPort, sms->GetPort());

    // The server refuses: its error number is the code, and nothing changes.
    EXPECT_FALSE(sms->SetRemoteConfig(privatePort, 20000, 20400, privatePort));
    // The private port itself is asked for as the RTSP port, which the server turns down.
    EXPECT_EQ(Code(3, 3, MF_ERR_PORTS), sms->GetLastErrorCode());
    EXPECT_EQ(oldPort, sms->GetPort());
    EXPECT_EQ(oldPort, server->RtspPort());

    const uint16_t newPort = KestrelTest::PortNobodyIsGiven();
    ASSERT_TRUE(sms->SetRemoteConfig(newPort, 20000, 20400, privatePort));
    EXPECT_EQ(newPort, server->RtspPort());
    EXPECT_EQ(newPort, sms->GetPort());
    // The row is read straight from the table, because the record's own port would not show
    // whether the change was stored.
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(newPort, rows[0].Port);
}

TEST_F(SMSTest, RemoteConfigIsReadOnPort11119)
{
    // GetRemoteConfig takes no port argument and asks on kStatePort, so the simulated server has
    // to listen exactly there.
    SmsEmulator emulator(CSMS::kStatePort);
    if (!emulator.started)
    {
        GTEST_SKIP() << "port 11119 is taken";
    }
    CHandle<CSMS> sms = Mgr()->CreateSMS("s", "127.0.0.1", 554);
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t rtsp = 0;
    ASSERT_TRUE(sms->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(devsim::CSimStreamServer::kDefaultPoolLower, lower);
    EXPECT_EQ(devsim::CSimStreamServer::kDefaultPoolUpper, upper);
    EXPECT_EQ(emulator.Server()->RtspPort(), rtsp);
    // Reading the configuration leaves the record alone: it keeps 554 although the server reported
    // another RTSP port.
    EXPECT_EQ(554, sms->GetPort());

    const uint16_t newPort = KestrelTest::PortNobodyIsGiven();
    ASSERT_TRUE(sms->SetRemoteConfig(newPort, 30000, 30600, CSMS::kStatePort));
    ASSERT_TRUE(sms->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(30000, lower);
    EXPECT_EQ(30600, upper);
    EXPECT_EQ(newPort, rtsp);

    emulator.sim.Stop();
    EXPECT_FALSE(sms->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(Code(3, 3, 60), sms->GetLastErrorCode());
}
}  // namespace
