#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "CloudTestSupport.h"
#include "DeviceFixture.h"
#include "OpenAPIRequestMgr.h"
#include "OpenAPISettings.h"
#include "OpenAPITokenMgr.h"
#include "OpenApiTokenProcess.h"

namespace KestrelTest {
namespace {
const char* const kSerial = "CLD-0001";

Kestrel::COpenAPITokenMgr* Tokens()
{
    return Kestrel::CSingleton<Kestrel::COpenAPITokenMgr>::Instance();
}

// A device added through the cloud account, logging in to the emulator at the address that the
// fake cloud hands out.
class CloudLoginTest : public devicetest::DeviceFixture
{
protected:
    void AddDevices(devsim::SimConfig& config) override
    {
        auto camera = devicetest::SimDevice("cloudcam", 31, kSerial);
        camera.analogChannels = 1;
        config.devices.push_back(camera);
    }

    static void DropTokenTable()
    {
        Tokens()->DeleteToken();
        // The shared table reset knows only the template's tables.
        Kestrel::CBaseProcess::Execute("DROP TABLE IF EXISTS TInfo_OpenApiToken;");
    }

    void SetUp() override
    {
        InstallTemplate();
        DropTokenTable();
        devicetest::DeviceFixture::SetUp();
        m_cloud = std::make_unique<FakeCloud>();
        Kestrel::SetOpenAPISettings(CloudSettings(m_cloud->BaseUrl()));
        m_requests = std::make_unique<Kestrel::COpenAPIRequestMgr>();
        m_requests->AddCaCertificates({m_cloud->Certificate()});
        CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = m_requests.get();
        ASSERT_TRUE(Tokens()->SetToken("cloud-token", m_cloud->BaseUrl(), "owner", 1, 0));
        m_device = Mgr()->CreateDeviceByKX("cloud", "", 0, "admin", "Secret123", kSerial);
        ASSERT_FALSE(m_device.IsEmpty());
    }

    void TearDown() override
    {
        m_device = Kestrel::CHandle<Kestrel::CDevice>();
        devicetest::DeviceFixture::TearDown();
        CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = nullptr;
        DropTokenTable();
        m_requests.reset();
        m_cloud.reset();
        Kestrel::SetOpenAPISettings(Kestrel::tagOpenAPISettings());
    }

    FakeDevice Listed(const std::string& serial, const std::string& domain)
    {
        FakeDevice device;
        device.serial = serial;
        device.domain = domain;
        device.ip = "127.0.0.1";
        device.cmdPort = Port("cloudcam");
        return device;
    }

    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<Kestrel::COpenAPIRequestMgr> m_requests;
    Kestrel::CHandle<Kestrel::CDevice> m_device;
};

// Login threads use network access objects of their own; the address found is stored.
TEST_F(CloudLoginTest, LogsInAtTheAddressTheCloudReturns)
{
    m_cloud->SetLookupDevices({Listed(kSerial, "cloud-domain")});
    bool loggedIn = false;
    std::thread login([&] { loggedIn = m_device->Login(); });
    login.join();
    ASSERT_TRUE(loggedIn);
    const Kestrel::tagDeviceData row = m_device->GetDeviceData();
    EXPECT_STREQ("127.0.0.1", row.Address);
    EXPECT_EQ(Port("cloudcam"), row.Port);
    const std::vector<FakeRequest> sent = m_cloud->RequestsTo("/api/lapp/ddns/get");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(kSerial, sent[0].form.at("deviceSerial"));
    EXPECT_EQ("cloud-token", sent[0].form.at("accessToken"));

    std::vector<Kestrel::tagDeviceData> rows;
    Kestrel::CDeviceDataProcess::SelectAll(rows);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(Port("cloudcam"), rows[0].Port);
}

TEST_F(CloudLoginTest, LooksUpByDomainWhenTheSerialIsUnknown)
{
    m_cloud->SetLookupDevices({Listed("OTHER", kSerial)});
    ASSERT_TRUE(m_device->Login());
    const std::vector<FakeRequest> sent = m_cloud->RequestsTo("/api/lapp/ddns/get");
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(kSerial, sent[0].form.at("deviceSerial"));
    EXPECT_EQ(kSerial, sent[1].form.at("domain"));
}

TEST_F(CloudLoginTest, UnknownToTheCloudFailsWithoutLoggingIn)
{
    devicetest::StateRecorder<Kestrel::CDevice> states(m_device.operator->());
    EXPECT_FALSE(m_device->Login());
    EXPECT_FALSE(m_device->IsLogin());
    EXPECT_EQ(std::vector<int32_t>{Kestrel::CDevice::STATE_LOGIN_FAILED}, states.States());
    EXPECT_EQ(2u, m_cloud->RequestsTo("/api/lapp/ddns/get").size());
    states.Forget();
}

// Every look-up that gives no address fails the login with the device look-up error, which the
// shell shows; none leaves the code of an earlier failure or no code at all.
TEST_F(CloudLoginTest, FailedLookUpsSetTheLookUpError)
{
    const uint64_t lookUp = Kestrel::CErrorMgr::CreateErrorCode(
        Kestrel::ERROR_MODULE_INFO_MGR, Kestrel::ERROR_SOURCE_CLIENT, Kestrel::CDevice::ERR_DNS);
    struct
    {
        const char* name;
        std::function<void()> arrange;
    } rows[] = {
        {"unknown_to_the_cloud", [] {}},
        {"cloud_silent",
         [this] {
             m_cloud->SetSilent("/api/lapp/ddns/get", true);
             m_requests->SetTimeoutMs(300);
         }},
        {"no_request_manager", [] { CObjectSingleton<Kestrel::COpenAPIRequestMgr>::m_sInstance = nullptr; }},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        row.arrange();
        m_device->SetLastErrorCode(0);
        EXPECT_FALSE(m_device->Login());
        EXPECT_FALSE(m_device->IsLogin());
        EXPECT_EQ(m_device->GetLastErrorCode(), lookUp);
    }
}

// The channel lock is released around the cloud look-ups: readers do not wait for them.
TEST_F(CloudLoginTest, ReadersDoNotWaitForTheLookUps)
{
    m_cloud->SetSilent("/api/lapp/ddns/get", true);
    m_requests->SetTimeoutMs(1000);
    std::atomic<bool> done{false};
    std::thread login([&] {
        EXPECT_FALSE(m_device->Login());
        done = true;
    });
    ASSERT_TRUE(WaitFor([&] { return !m_cloud->RequestsTo("/api/lapp/ddns/get").empty(); }));
    const auto start = std::chrono::steady_clock::now();
    const Kestrel::tagDeviceData row = m_device->GetDeviceData();
    std::vector<Kestrel::CHandle<Kestrel::CChannel>> channels;
    m_device->GetAllChannels(channels);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_FALSE(done.load());
    EXPECT_STREQ(kSerial, row.IDForLoginIPServer);
    login.join();
}

// Signed out of the cloud: the address of the last cloud login is used as it is stored.
TEST_F(CloudLoginTest, WithoutTokenLogsInAtTheStoredAddress)
{
    m_cloud->SetLookupDevices({Listed(kSerial, "")});
    ASSERT_TRUE(m_device->Login());
    m_device->Logout();
    Tokens()->DeleteToken();
    m_cloud->ClearRequests();
    ASSERT_TRUE(m_device->Login());
    EXPECT_TRUE(m_cloud->Requests().empty());
    const Kestrel::tagDeviceData row = m_device->GetDeviceData();
    EXPECT_STREQ("127.0.0.1", row.Address);
    EXPECT_EQ(Port("cloudcam"), row.Port);
}
}  // namespace
}  // namespace KestrelTest
