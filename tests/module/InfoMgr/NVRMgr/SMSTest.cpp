#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "DbTestSupport.h"
#include "MFWire.h"
#include "NVRDataProcess.h"
#include "SMSMgr.h"
#include "Singleton.h"
#include "StreamClient.h"
#include "TestSupport.h"

using namespace Kestrel;

namespace
{
// A stream-media server's management port on 127.0.0.1 that keeps the ports it is given.
class FakeServer
{
public:
    explicit FakeServer(uint16_t port = 0)
    {
        m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(m_fd, 4) != 0)
        {
            close(m_fd);
            m_fd = -1;
            return;
        }
        socklen_t length = sizeof(address);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~FakeServer()
    {
        if (m_fd >= 0)
        {
            shutdown(m_fd, SHUT_RDWR);
            m_thread.join();
            close(m_fd);
        }
    }
    bool Ok() const { return m_fd >= 0; }
    uint16_t Port() const { return m_port; }

    std::atomic<uint16_t> rtsp{554};
    std::atomic<uint16_t> lower{10000};
    std::atomic<uint16_t> upper{10400};
    std::atomic<int32_t> refuse{0};

private:
    static bool ReadAll(int fd, void* data, size_t size)
    {
        auto* bytes = static_cast<uint8_t*>(data);
        while (size > 0)
        {
            ssize_t got = recv(fd, bytes, size, 0);
            if (got <= 0)
            {
                return false;
            }
            bytes += got;
            size -= static_cast<size_t>(got);
        }
        return true;
    }
    void Reply(int fd, uint16_t type, uint32_t id, const void* record, uint32_t size)
    {
        mfwire::Header header{mfwire::kMagic, mfwire::kVersion, type, id, size};
        send(fd, &header, sizeof(header), MSG_NOSIGNAL);
        send(fd, record, size, MSG_NOSIGNAL);
    }
    void Serve()
    {
        for (;;)
        {
            int fd = accept(m_fd, nullptr, nullptr);
            if (fd < 0)
            {
                return;
            }
            mfwire::Header header{};
            while (ReadAll(fd, &header, sizeof(header)))
            {
                if (header.type == mfwire::MSG_REMOTE_CONFIG_REQ)
                {
                    mfwire::RemoteConfigReq request{};
                    if (header.length != sizeof(request) || !ReadAll(fd, &request, sizeof(request)))
                    {
                        break;
                    }
                    mfwire::StatusRsp reply{refuse.load()};
                    if (reply.status == 0)
                    {
                        rtsp = request.rtspPort;
                        lower = request.poolLower;
                        upper = request.poolUpper;
                    }
                    Reply(fd, mfwire::MSG_REMOTE_CONFIG_RSP, header.requestId, &reply, sizeof(reply));
                }
                else if (header.type == mfwire::MSG_STATE_QUERY_REQ && header.length == 0)
                {
                    mfwire::StateQueryRsp reply{refuse.load(), 1, 2, lower.load(), upper.load(), rtsp.load(), 0};
                    Reply(fd, mfwire::MSG_STATE_QUERY_RSP, header.requestId, &reply, sizeof(reply));
                }
                else
                {
                    break;
                }
            }
            close(fd);
        }
    }

    int m_fd = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};

uint64_t Code(uint32_t main, uint32_t source, uint32_t code) { return CErrorMgr::CreateErrorCode(main, source, code); }

class SMSTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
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
    EXPECT_TRUE(b->SetName("b"));
    EXPECT_TRUE(b->SetName("renamed"));
    b->SetProtocolType(tagSMSData::PROTOCOL_DEFAULT);

    Mgr()->UninitSMSMgr();
    EXPECT_TRUE(a.IsEmpty());
    Mgr()->InitSMSMgr();
    CHandle<CSMS> again = Mgr()->FindSMSByName("renamed");
    ASSERT_FALSE(again.IsEmpty());
    EXPECT_EQ(556, again->GetPort());
    Mgr()->Delete(again);
    EXPECT_TRUE(again.IsEmpty());
    EXPECT_EQ(1, KestrelTest::CountRows("TInfo_SMS"));
    Mgr()->DeleteAll();
    EXPECT_EQ(0, KestrelTest::CountRows("TInfo_SMS"));
}

TEST_F(SMSTest, RemoteConfigWritesPortsAndFollowsTheRTSPPort)
{
    FakeServer management;
    ASSERT_TRUE(management.Ok());
    CHandle<CSMS> sms = Mgr()->CreateSMS("s", "127.0.0.1", 554);
    // Unreachable private port: nothing changes.
    uint16_t unused = 0;
    {
        FakeServer gone;
        unused = gone.Port();
    }
    EXPECT_FALSE(sms->SetRemoteConfig(8554, 20000, 20400, unused));
    EXPECT_EQ(Code(3, 3, 60), sms->GetLastErrorCode());
    EXPECT_EQ(554, sms->GetPort());

    management.refuse = 7;
    EXPECT_FALSE(sms->SetRemoteConfig(8554, 20000, 20400, management.Port()));
    EXPECT_EQ(Code(3, 3, 7), sms->GetLastErrorCode());
    EXPECT_EQ(554, sms->GetPort());
    management.refuse = 0;

    ASSERT_TRUE(sms->SetRemoteConfig(8554, 20000, 20400, management.Port()));
    EXPECT_EQ(8554, management.rtsp.load());
    EXPECT_EQ(20000, management.lower.load());
    EXPECT_EQ(8554, sms->GetPort());
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(8554, rows[0].Port);
}

TEST_F(SMSTest, RemoteConfigIsReadOnPort11119)
{
    FakeServer state(CSMS::kStatePort);
    if (!state.Ok())
    {
        GTEST_SKIP() << "port 11119 is taken";
    }
    state.rtsp = 9554;
    CHandle<CSMS> sms = Mgr()->CreateSMS("s", "127.0.0.1", 554);
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t rtsp = 0;
    ASSERT_TRUE(sms->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(10000, lower);
    EXPECT_EQ(10400, upper);
    EXPECT_EQ(9554, rtsp);
    EXPECT_EQ(554, sms->GetPort());
}
}  // namespace
