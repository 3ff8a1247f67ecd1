#include <dirent.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "KXSecureLink.h"
#include "NetSdkFixture.h"

using namespace netsdktest;

namespace
{
// A peer that completes the handshake and answers a login with "success" but cannot prove the password.
class FakeDevice
{
public:
    FakeDevice()
    {
        m_fd = kxwire::ListenLoopback(AF_INET, 0, &m_port);
        m_thread = std::thread(
            [this]
            {
                int fd = accept(m_fd, nullptr, nullptr);
                if (fd < 0)
                {
                    return;
                }
                kxwire::CSecureLink link(fd);
                kxwire::ReadResult result;
                auto deadline = kxwire::Clock::now() + std::chrono::seconds(3);
                if (!link.ServerHandshake(kxwire::LinkKeyConfig(), deadline, &result))
                {
                    return;
                }
                kxwire::FrameHeader header{};
                std::vector<uint8_t> payload;
                if (link.Read(&header, &payload, deadline) != kxwire::ReadResult::Ok)
                {
                    return;
                }
                kxwire::LoginRsp reply{};
                kxwire::RandomBytes(reply.proof, sizeof(reply.proof));
                memcpy(reply.deviceInfo.sSerialNumber, "FAKE", 4);
                link.Send(kxwire::MSG_LOGIN_RSP, 0, &reply, sizeof(reply), deadline);
                link.Read(&header, &payload, deadline);  // until the client hangs up
            });
    }
    ~FakeDevice()
    {
        shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        close(m_fd);
    }
    uint16_t Port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};
}  // namespace

class LoginTest : public SdkFixture
{
};

TEST_F(LoginTest, SuccessFillsDeviceInformationAtItsOffsets)
{
    NET_KX_DEVICEINFO_V30 info{};
    int32_t id = Login("dvr", "admin", "Secret123", &info);
    ASSERT_GE(id, 0) << NET_KX_GetLastError();
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&info);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw)), "DVR-0001");
    EXPECT_EQ(raw[53], 1);  // start channel
    uint16_t type;
    memcpy(&type, raw + 62, 2);
    EXPECT_EQ(type, 90);
    EXPECT_EQ(info.byChanNum, 4);
    EXPECT_EQ(info.byZeroChanNum, 1);
    EXPECT_EQ(info.byIPChanNum, 0);
    EXPECT_EQ(info.bySupport, 0x5A);
    EXPECT_EQ(info.byLanguageType, 2);
    EXPECT_EQ(NET_KX_GetLastError(), 0u);
    EXPECT_EQ(NET_KX_Logout_V30(id), 1);
}

TEST_F(LoginTest, RefusalsGiveTheirErrorNumbers)
{
    struct Case
    {
        const char* name;
        std::string device;
        const char* user;
        const char* password;
        uint32_t error;
    };
    const Case cases[] = {
        {"wrong_password", "dvr", "admin", "wrong", NET_KX_PASSWORD_ERROR},
        {"unknown_user", "dvr", "nobody", "Secret123", NET_KX_PASSWORD_ERROR},
        {"empty_password", "dvr", "admin", "", NET_KX_PASSWORD_ERROR},
        {"inactive_device", "inactive", "admin", "", NET_KX_DEVICE_NOT_ACTIVATED},
        {"inactive_device_any_password", "inactive", "admin", "Secret123", NET_KX_DEVICE_NOT_ACTIVATED},
        {"inactive_device_unknown_user", "inactive", "nobody", "Secret123", NET_KX_DEVICE_NOT_ACTIVATED},
        {"resolver_is_no_device", "resolver", "admin", "Secret123", NET_KX_NOSUPPORT},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Login(c.device, c.user, c.password), -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), c.error) << c.name;
    }
    EXPECT_EQ(NET_KX_Login_V30(nullptr, 8000, "admin", "x", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}

TEST_F(LoginTest, NoDeviceAtThePortIsAConnectFailure)
{
    uint16_t port = 0;
    int fd = kxwire::ListenLoopback(AF_INET, 0, &port);
    close(fd);  // the port is now free
    EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", port, "admin", "Secret123", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT));
}

TEST_F(LoginTest, SilentDeviceTimesOutWithinTheConnectTime)
{
    NET_KX_SetConnectTime(500, 1);
    m_sim.SetSilent("dvr", true);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Login("dvr"), -1);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_RECV_TIMEOUT));
    EXPECT_GE(elapsed, std::chrono::milliseconds(450));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
    m_sim.SetSilent("dvr", false);
    EXPECT_GE(Login("dvr"), 0);
}

TEST_F(LoginTest, UserIsLockedAfterRepeatedFailuresAndOnCommand)
{
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Login("dvr", "admin", "wrong"), -1);
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PASSWORD_ERROR));
    }
    EXPECT_EQ(Login("dvr"), -1);  // even the right password now
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USER_LOCKED));
    EXPECT_GE(Login("dvr", "viewer", "Viewer456"), 0) << "other users are not locked";

    ASSERT_TRUE(m_sim.LockUser("dvr", "admin", false));
    EXPECT_GE(Login("dvr"), 0);
    ASSERT_TRUE(m_sim.LockUser("dvr", "viewer", true));
    EXPECT_EQ(Login("dvr", "viewer", "Viewer456"), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USER_LOCKED));
}

TEST_F(LoginTest, RefusalWithAChosenError)
{
    m_sim.RefuseLogins("dvr", 52);
    EXPECT_EQ(Login("dvr"), -1);
    EXPECT_EQ(NET_KX_GetLastError(), 52u);
    m_sim.RefuseLogins("dvr", 0);
    EXPECT_GE(Login("dvr"), 0);
}

TEST_F(LoginTest, PeerThatCannotProveThePasswordIsRefused)
{
    FakeDevice fake;
    EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", fake.Port(), "admin", "Secret123", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PASSWORD_ERROR));
}

TEST_F(LoginTest, ActivationSetsTheFirstPassword)
{
    NET_KX_ACTIVATECFG block{};
    block.dwSize = sizeof(block);
    memcpy(block.sPassword, "FirstPass99", 11);
    EXPECT_EQ(NET_KX_ActivateDevice("127.0.0.1", Port("inactive"), &block), 1) << NET_KX_GetLastError();
    NET_KX_DEVICEINFO_V30 info{};
    EXPECT_GE(Login("inactive", "admin", "FirstPass99", &info), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(info.sSerialNumber)), "IPC-NEW");
    EXPECT_EQ(Login("inactive", "admin", "Wrong12345"), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PASSWORD_ERROR)) << "now a wrong password";

    EXPECT_EQ(NET_KX_ActivateDevice("127.0.0.1", Port("inactive"), &block), 0) << "already active";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
}

TEST_F(LoginTest, ActivationRefusesAShortPassword)
{
    NET_KX_ACTIVATECFG block{};
    memcpy(block.sPassword, "short", 5);
    EXPECT_EQ(NET_KX_ActivateDevice("127.0.0.1", Port("inactive"), &block), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
}

TEST_F(LoginTest, LoginOverLocalhost)
{
    int32_t id = NET_KX_Login_V30("localhost", Port("dvr"), "admin", "Secret123", nullptr);
    EXPECT_GE(id, 0) << NET_KX_GetLastError();
    int32_t v6 = NET_KX_Login_V30("::1", Port("dvr"), "admin", "Secret123", nullptr);
    if (v6 < 0)
    {
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT))
            << "no IPv6 here";
    }
}

TEST_F(LoginTest, LinkEncryptionKeysMustMatch)
{
    EXPECT_EQ(Login("keyed"), -1) << "no key on the client";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT));

    NET_KX_SDKLOCAL_CFG local{};
    local.byEnableEncrypt = 1;
    local.byKeyConfigNo = 3;
    std::vector<uint8_t> other = TestKey(2);
    memcpy(local.byProtectKey, other.data(), 128);
    local.byRes2[10] = 0x77;  // the rest is kept as given
    NET_KX_SetSDKLocalConfig(&local);
    EXPECT_EQ(Login("keyed"), -1) << "another key";
    EXPECT_EQ(Login("dvr"), -1) << "a device without a key";

    std::vector<uint8_t> same = TestKey(1);
    memcpy(local.byProtectKey, same.data(), 128);
    NET_KX_SetSDKLocalConfig(&local);
    EXPECT_GE(Login("keyed"), 0) << NET_KX_GetLastError();
    NET_KX_SDKLOCAL_CFG back{};
    NET_KX_GetSDKLocalConfig(&back);
    EXPECT_EQ(memcmp(&back, &local, sizeof(back)), 0);
}

TEST_F(LoginTest, LoginIdsAreNeverReused)
{
    int32_t first = Login("dvr");
    ASSERT_GE(first, 0);
    ASSERT_EQ(NET_KX_Logout_V30(first), 1);
    int32_t second = Login("dvr");
    EXPECT_GT(second, first);
    EXPECT_EQ(NET_KX_Logout_V30(first), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USERNOTEXIST));
    NET_KX_DEVICECFG cfg{};
    EXPECT_EQ(NET_KX_GetDVRConfig(first, 100, 0, &cfg, sizeof(cfg), nullptr), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USERNOTEXIST));
}

TEST_F(LoginTest, ResolverFindsDevicesBySerialAndByName)
{
    char address[64] = {};
    uint32_t port = 0;
    const uint8_t serial[] = "DVR-0001";
    EXPECT_EQ(
        NET_KX_GetDVRIPByResolveSvr_EX("127.0.0.1", Port("resolver"), reinterpret_cast<const uint8_t*>(""), 0,
                                       serial, 8, address, &port),
        1)
        << NET_KX_GetLastError();
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_EQ(port, Port("dvr"));

    memset(address, 0, sizeof(address));
    const uint8_t name[] = "dvr-demo";
    EXPECT_EQ(NET_KX_GetDVRIPByResolveSvr("127.0.0.1", Port("resolver"), name, 8, nullptr, 0, address), 1);
    EXPECT_STREQ(address, "127.0.0.1");

    const uint8_t unknown[] = "NOPE";
    EXPECT_EQ(NET_KX_GetDVRIPByResolveSvr("127.0.0.1", Port("resolver"), nullptr, 0, unknown, 4, address), 0);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_OPERATION_FAILED));
}

TEST_F(LoginTest, LastErrorIsKeptPerThread)
{
    int32_t id = Login("dvr");
    ASSERT_GE(id, 0);
    std::atomic<int> ready{0};
    uint32_t first = 0;
    uint32_t second = 0;
    std::thread a(
        [&]
        {
            Login("dvr", "admin", "wrong");
            ++ready;
            KestrelTest::WaitFor([&] { return ready.load() == 2; });
            first = NET_KX_GetLastError();
        });
    std::thread b(
        [&]
        {
            NET_KX_DEVICECFG cfg{};
            NET_KX_GetDVRConfig(id, 100, 0, &cfg, 7, nullptr);
            ++ready;
            KestrelTest::WaitFor([&] { return ready.load() == 2; });
            second = NET_KX_GetLastError();
        });
    a.join();
    b.join();
    EXPECT_EQ(first, static_cast<uint32_t>(NET_KX_PASSWORD_ERROR));
    EXPECT_EQ(second, static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    EXPECT_EQ(NET_KX_GetLastError(), 0u);
}

TEST_F(LoginTest, SdkLogHoldsNoSecret)
{
    std::string folder = KestrelTest::ProgramDir() + "/log/kxnetsdk";
    ASSERT_EQ(NET_KX_SetLogToFile(3, folder.c_str(), 1), 1);
    int32_t id = Login("dvr");
    ASSERT_GE(id, 0);
    Login("dvr", "admin", "WrongSecret77");
    NET_KX_ACTIVATECFG block{};
    memcpy(block.sPassword, "FirstPass99", 11);
    NET_KX_ActivateDevice("127.0.0.1", Port("inactive"), &block);
    NET_KX_Logout_V30(id);
    NET_KX_SetLogToFile(0, folder.c_str(), 1);
    std::string all;
    DIR* dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    while (dirent* e = readdir(dir))
    {
        if (e->d_name[0] != '.')
        {
            all += KestrelTest::ReadFile(folder + "/" + e->d_name);
        }
    }
    closedir(dir);
    EXPECT_NE(all.find("Login"), std::string::npos);
    for (const char* secret : {"Secret123", "WrongSecret77", "FirstPass99"})
    {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
}
