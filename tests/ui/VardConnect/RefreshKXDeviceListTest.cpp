#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <string>
#include <vector>

#include "CloudTestSupport.h"
#include "OpenAPITokenMgr.h"
#include "RefreshKXDeviceListThread.h"
#include "Singleton.h"

namespace {
using Kestrel::COpenAPIRequestMgr;
using KestrelTest::FakeDevice;

std::vector<FakeDevice> Devices(unsigned count, const std::string& prefix)
{
    std::vector<FakeDevice> devices;
    for (unsigned i = 0; i < count; ++i)
    {
        FakeDevice device;
        device.serial = prefix + std::to_string(i);
        device.domain = "dom-" + device.serial;
        device.ip = "127.0.0.1";
        device.cmdPort = 8000 + i;
        devices.push_back(device);
    }
    return devices;
}

// What the caller's thread received, in order.
struct Received
{
    std::vector<std::string> order;
    std::vector<COpenAPIRequestMgr::DeviceInfo> devices;
    bool onCallerThread = true;
};

class RefreshKXDeviceListTest : public KestrelTest::CloudTest
{
protected:
    void SetUp() override
    {
        CloudTest::SetUp();
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = m_requests.get();
        CRefreshKXDeviceListThread::RegisterMetaTypes();
    }
    void TearDown() override
    {
        Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance()->DeleteToken();
        CObjectSingleton<COpenAPIRequestMgr>::m_sInstance = nullptr;
        CloudTest::TearDown();
    }
    void SignIn()
    {
        ASSERT_TRUE(Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance()->SetToken("tok", m_cloud->BaseUrl(),
                                                                                         "user", 1, 0));
    }

    // Runs one worker as the add dialog does and waits (bounded) for SignalOver on this thread.
    Received Fetch()
    {
        Received received;
        QObject receiver;
        QEventLoop loop;
        QThread* const callerThread = QThread::currentThread();
        {
            CRefreshKXDeviceListThread worker(m_cloud->BaseUrl(), "tok");
            QObject::connect(&worker, &CRefreshKXDeviceListThread::SignalRefreshEnd, &receiver,
                             [&](const std::vector<COpenAPIRequestMgr::DeviceInfo>& devices) {
                                 received.order.push_back("end");
                                 received.devices = devices;
                                 received.onCallerThread &= QThread::currentThread() == callerThread;
                             });
            QObject::connect(&worker, &CRefreshKXDeviceListThread::SignalOver, &receiver, [&] {
                received.order.push_back("over");
                received.onCallerThread &= QThread::currentThread() == callerThread;
                loop.quit();
            });
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            worker.start();
            loop.exec();
        }
        return received;
    }
};

TEST_F(RefreshKXDeviceListTest, OwnDevicesCappedThenSharedOnes)
{
    SignIn();
    m_cloud->SetOwnDevices(Devices(300, "OW"), 300);
    m_cloud->SetSharedDevices(Devices(10, "SH"), 10);
    const Received received = Fetch();
    ASSERT_EQ((std::vector<std::string>{"end", "over"}), received.order);
    EXPECT_TRUE(received.onCallerThread);
    ASSERT_EQ(266u, received.devices.size());
    for (size_t i = 0; i < 256; ++i)
    {
        EXPECT_EQ("OW" + std::to_string(i), received.devices[i].m_strSerial);
    }
    for (size_t i = 0; i < 10; ++i)
    {
        EXPECT_EQ("SH" + std::to_string(i), received.devices[256 + i].m_strSerial);
        EXPECT_EQ(8000 + i, received.devices[256 + i].m_nCmdPort);
    }
    // Six pages of own devices, one of shared ones.
    EXPECT_EQ(6u, m_cloud->RequestsTo("/api/lapp/ddns/list").size());
    EXPECT_EQ(1u, m_cloud->RequestsTo("/api/lapp/ddns/share/list").size());
}

TEST_F(RefreshKXDeviceListTest, WithoutTokenNothingIsSent)
{
    m_cloud->SetOwnDevices(Devices(5, "OW"), 5);
    const Received received = Fetch();
    EXPECT_EQ((std::vector<std::string>{"end", "over"}), received.order);
    EXPECT_TRUE(received.devices.empty());
    EXPECT_TRUE(m_cloud->Requests().empty());
}

TEST_F(RefreshKXDeviceListTest, FailedListsOnlyShortenTheResult)
{
    SignIn();
    m_cloud->SetOwnDevices(Devices(30, "OW"), 30);
    m_cloud->SetSharedDevices(Devices(10, "SH"), 10);
    m_cloud->SetCode("/api/lapp/ddns/share/list", "500");
    Received received = Fetch();
    EXPECT_EQ((std::vector<std::string>{"end", "over"}), received.order);
    ASSERT_EQ(30u, received.devices.size());
    EXPECT_EQ("OW29", received.devices.back().m_strSerial);

    // Own list refused, shared list answered: the shared devices alone.
    m_cloud->SetCode("/api/lapp/ddns/share/list", "200");
    m_cloud->SetCode("/api/lapp/ddns/list", "10002");
    received = Fetch();
    ASSERT_EQ(10u, received.devices.size());
    EXPECT_EQ("SH0", received.devices.front().m_strSerial);
}

TEST_F(RefreshKXDeviceListTest, EmptyAccountGivesEmptyList)
{
    SignIn();
    const Received received = Fetch();
    EXPECT_EQ((std::vector<std::string>{"end", "over"}), received.order);
    EXPECT_TRUE(received.devices.empty());
    EXPECT_EQ(1u, m_cloud->RequestsTo("/api/lapp/ddns/list").size());
    EXPECT_EQ(1u, m_cloud->RequestsTo("/api/lapp/ddns/share/list").size());
}
}  // namespace
