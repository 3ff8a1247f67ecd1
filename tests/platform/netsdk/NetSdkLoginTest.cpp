/*
 * Exercises logging in, activating a device and asking the resolver, against the fixture's
 * simulated devices and against peers made here that misbehave. An outcome is read in two steps,
 * the return value and then the calling thread's last error, so NET_KX_GetLastError has to follow
 * directly on the call it judges. FakeDevice plays the device's side with a real handshake and a
 * challenge that the case supplies, then hands over the frames it got; this shows what a client
 * gives away to a peer that has not proved the key. Other cases change the connect time, the lock
 * on a user or the client's link key and check that the login follows.
 */
#include <dirent.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "ForwardingPeer.h"
#include "KXLogin.h"
#include "KXSecureLink.h"
#include "NetSdkFixture.h"

using namespace netsdktest;

namespace {
// A peer that completes the handshake and answers the login request with a challenge of its own
// making; it keeps every frame the client sent, and hangs up after the given number of them.
class FakeDevice
{
public:
    using Challenge = std::function<kxwire::LoginChallenge(const uint8_t transcript[32])>;

    // The port is listening before the thread starts, so a client may connect as soon as the
    // constructor returns. The default for hangUpAfter is a count no case reaches, which means the
    // peer stays until the client goes or the deadline passes.
    explicit FakeDevice(Challenge challenge, size_t hangUpAfter = SIZE_MAX)
        : m_challenge(std::move(challenge)), m_hangUpAfter(hangUpAfter)
    {
        m_fd = kxwire::ListenLoopback(AF_INET, 0, &m_port);
        m_thread = std::thread([this] {
            // One connection is served. With no client at all, the shutdown in the destructor or
            // in Received makes accept fail, and the thread ends.
            int fd = accept(m_fd, nullptr, nullptr);
            if (fd < 0)
            {
                return;
            }
            kxwire::CSecureLink link(fd);
            kxwire::ReadResult result;
            // One point in time for the handshake and all frames together, so a client that falls
            // silent cannot keep the thread, and the join on it, longer than five seconds.
            auto deadline = kxwire::Clock::now() + std::chrono::seconds(5);
            if (!link.ServerHandshake(kxwire::LinkKeyConfig(), deadline, &result))
            {
                return;
            }
            kxwire::FrameHeader header{};
            std::vector<uint8_t> payload;
            bool challenged = false;
            while (link.Read(&header, &payload, deadline) == kxwire::ReadResult::Ok)
            {
                {
                    std::lock_guard<std::mutex> lock(m_lock);
                    m_received.push_back({header.type, payload});
                    // The login request counts as well: with 2, the peer answers the request with
                    // its challenge, keeps the next frame and leaves without replying to it.
                    if (m_received.size() >= m_hangUpAfter)
                    {
                        return;
                    }
                }
                if (!challenged)
                {
                    // The first frame gets the challenge, whatever its type. The link's transcript
                    // goes in so that a case can bind its proof to this very connection, or
                    // deliberately not.
                    const kxwire::LoginChallenge challenge = m_challenge(link.Transcript());
                    link.Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), deadline);
                    challenged = true;
                }
                else if (header.type == kxwire::MSG_LOGIN_ABORT)
                {
                    // An abort is answered with a refusal, as the end of the exchange. Other later
                    // frames are recorded and get no answer.
                    kxwire::LoginRsp refused{};
                    refused.status = NET_KX_PASSWORD_ERROR;
                    link.Send(kxwire::MSG_LOGIN_RSP, 0, &refused, sizeof(refused), deadline);
                }
            }
        });
    }
    ~FakeDevice()
    {
        // The shutdown wakes a thread still waiting in accept. The descriptor is closed after the
        // join, so its number cannot be reused while the thread may still work with it.
        shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
        {
            m_thread.join();
        }
        close(m_fd);
    }
    uint16_t Port() const { return m_port; }
    // Frames the client sent (type and payload), once the client has gone.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> Received()
    {
        // Joining first makes the list complete: the thread ends when the client has gone, when it
        // hangs up itself or at its deadline. Call this after the login has returned, since the
        // peer takes no connection afterwards.
        shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
        {
            m_thread.join();
        }
        std::lock_guard<std::mutex> lock(m_lock);
        return m_received;
    }

private:
    Challenge m_challenge;
    const size_t m_hangUpAfter;
    int m_fd = -1;
    uint16_t m_port = 0;
    // Declared before the mutex and the list it uses, but started in the constructor's body, when
    // all members exist.
    std::thread m_thread;
    std::mutex m_lock;
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> m_received;  // m_lock
};

// Builds a challenge from a peer that does not know the password: salt and proof are random, so
// the proof fits no key but by sheer chance, while the caller picks the function and the work
// factor.
kxwire::LoginChallenge RandomChallenge(uint32_t kdf, uint32_t cost)
{
    kxwire::LoginChallenge c{};
    c.kdf = kdf;
    c.cost = cost;
    kxwire::RandomBytes(c.salt, sizeof(c.salt));
    kxwire::RandomBytes(c.proof, sizeof(c.proof));
    return c;
}
}  // namespace

class LoginTest : public SdkFixture
{
};

TEST_F(LoginTest, SuccessFillsDeviceInformationAtItsOffsets)
{
    NET_KX_DEVICEINFO_V30 info{};
    int32_t id = Login("dvr", "admin", "Secret123", &info);
    ASSERT_GE(id, 0) << NET_KX_GetLastError();
    // Read through raw bytes to pin the layout that clients rely on: a field that moved would
    // still pass when read by its name.
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&info);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(raw)), "DVR-0001");
    EXPECT_EQ(raw[53], 1);  // start channel
    uint16_t type;
    // Copied instead of read through a cast pointer, which the language does not allow for a plain
    // byte address.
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
    // A wrong password and an unknown user give the same number, so the answer does not tell which
    // names exist. The inactive device reports its state whatever user and password come. The
    // admin of "dvr" fails at most twice here, one short of the three failures that lock a user.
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
    // Listening for a moment lets the system pick a free port; after the close nobody answers
    // there, so the connection is refused.
    int fd = kxwire::ListenLoopback(AF_INET, 0, &port);
    close(fd);  // the port is now free
    EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", port, "admin", "Secret123", nullptr), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT));
}

TEST_F(LoginTest, SilentDeviceTimesOutWithinTheConnectTime)
{
    // Half a second and a single try. The lower bound below allows for a timer that fires slightly
    // early, the upper one would catch a wait that is run through several times.
    NET_KX_SetConnectTime(500, 1);
    // A silent device still accepts the connection, so the error is a receive timeout and not a
    // failed connect.
    m_sim.SetSilent("dvr", true);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Login("dvr"), -1);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_RECV_TIMEOUT));
    EXPECT_GE(elapsed, std::chrono::milliseconds(450));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
    m_sim.SetSilent("dvr", false);
    NET_KX_SetConnectTime(2000, 1);  // room for both derivations of the password key on a loaded machine
    EXPECT_GE(Login("dvr"), 0);
}

TEST_F(LoginTest, UserIsLockedAfterRepeatedFailuresAndOnCommand)
{
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(Login("dvr", "admin", "wrong"), -1);
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PASSWORD_ERROR));
    }
    // The lock is checked ahead of the password's worth: after three failures the right one is
    // refused too, with a number of its own.
    EXPECT_EQ(Login("dvr"), -1);  // even the right password now
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USER_LOCKED));
    EXPECT_GE(Login("dvr", "viewer", "Viewer456"), 0) << "other users are not locked";

    // The last argument sets the lock or lifts it; lifting it lets the right password in at once.
    ASSERT_TRUE(m_sim.LockUser("dvr", "admin", false));
    EXPECT_GE(Login("dvr"), 0);
    ASSERT_TRUE(m_sim.LockUser("dvr", "viewer", true));
    EXPECT_EQ(Login("dvr", "viewer", "Viewer456"), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_USER_LOCKED));
}

TEST_F(LoginTest, LoginsOfOneUserAtOnceAreNoFailures)
{
    // The device locks after three failed attempts; more attempts than that in flight at once, all
    // with the right password, are no failures. They are given the time a loaded machine needs.
    NET_KX_SetConnectTime(30000, 1);
    kxsdk::SetTimingForTest(100, 5000, 30000);
    // Sized before the threads start and not changed while they run, so each thread can write its
    // own element through a reference without a lock.
    std::vector<int32_t> ids(8, -1);
    std::vector<std::thread> threads;
    for (int32_t& id : ids)
    {
        threads.emplace_back([&id, this] { id = Login("dvr"); });
    }
    for (std::thread& t : threads)
    {
        t.join();
    }
    for (int32_t id : ids)
    {
        EXPECT_GE(id, 0);
        NET_KX_Logout_V30(id);
    }
    // One login more, after all the others are gone, shows that the eight attempts left no count
    // of failures behind.
    EXPECT_GE(Login("dvr"), 0) << NET_KX_GetLastError();
}

TEST_F(LoginTest, RefusalsOfTheDevicesChoiceMapToTheSdksErrors)
{
    struct Case
    {
        const char* name;
        uint32_t status;
        uint32_t error;
    };
    // A status the SDK knows as a device's refusal passes through unchanged. Anything else becomes
    // the general failure: 52, all bits set, and also a number that the SDK itself uses for an
    // unknown login id.
    const Case cases[] = {
        {"known_locked", NET_KX_USER_LOCKED, NET_KX_USER_LOCKED},
        {"known_not_supported", NET_KX_NOSUPPORT, NET_KX_NOSUPPORT},
        {"unknown_number", 52, NET_KX_OPERATION_FAILED},
        {"all_bits", 0xFFFFFFFFu, NET_KX_OPERATION_FAILED},
        {"client_side_number", NET_KX_USERNOTEXIST, NET_KX_OPERATION_FAILED},
    };
    for (const Case& c : cases)
    {
        m_sim.RefuseLogins("dvr", c.status);
        EXPECT_EQ(Login("dvr"), -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), c.error) << c.name;
    }
    // A status of 0 ends the refusing, and the same device accepts logins again.
    m_sim.RefuseLogins("dvr", 0);
    EXPECT_GE(Login("dvr"), 0);
}

// A peer that accepts the connection but does not hold the password key learns nothing it could test a
// password guess against: the client sends its user name, then only that it gives up.
TEST_F(LoginTest, FakeDeviceGetsNothingPasswordDerived)
{
    struct Case
    {
        const char* name;
        FakeDevice::Challenge challenge;
        uint32_t error;
    };
    // The first two cases offer a proof that does not hold, which reads as a wrong password. The
    // others are turned down for their parameters: one below the smallest work factor, one above
    // the largest, the extreme value, and a function the client does not know.
    const Case cases[] = {
        {"random_proof", [](const uint8_t*) { return RandomChallenge(kxwire::KDF_SCRYPT, kxwire::kMinLoginCost); },
         NET_KX_PASSWORD_ERROR},
        {"proof_of_another_connection",
         [](const uint8_t*) {
             // The right key, bound to a transcript of some other connection (a replay).
             const uint8_t salt[kxwire::kLoginSaltSize] = {};
             // Differs from the transcript of the link in use, so the proof fails although the key
             // behind it is right.
             const uint8_t other[32] = {1, 2, 3};
             uint8_t key[32];
             kxwire::DerivePasswordKey("admin", "Secret123", salt, kxwire::kMinLoginCost, key);
             kxwire::LoginChallenge c{};
             kxwire::MakeLoginChallenge(key, salt, kxwire::kMinLoginCost, other, &c);
             return c;
         },
         NET_KX_PASSWORD_ERROR},
        {"work_factor_below_the_floor",
         [](const uint8_t*) { return RandomChallenge(kxwire::KDF_SCRYPT, kxwire::kMinLoginCost - 1); },
         NET_KX_NETWORK_ERRORDATA},
        {"work_factor_that_would_hold_the_client",
         [](const uint8_t*) { return RandomChallenge(kxwire::KDF_SCRYPT, kxwire::kMaxLoginCost + 1); },
         NET_KX_NETWORK_ERRORDATA},
        {"work_factor_of_all_bits", [](const uint8_t*) { return RandomChallenge(kxwire::KDF_SCRYPT, 0xFFFFFFFFu); },
         NET_KX_NETWORK_ERRORDATA},
        {"unknown_function", [](const uint8_t*) { return RandomChallenge(77, kxwire::kMinLoginCost); },
         NET_KX_NETWORK_ERRORDATA},
    };
    for (const Case& c : cases)
    {
        FakeDevice fake(c.challenge);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", fake.Port(), "admin", "Secret123", nullptr), -1) << c.name;
        EXPECT_EQ(NET_KX_GetLastError(), c.error) << c.name;
        // A client that set out on the demanded work before checking the factor would run past
        // this limit.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << c.name;
        const auto received = fake.Received();
        ASSERT_EQ(received.size(), 2u) << c.name;
        EXPECT_EQ(received[0].first, kxwire::MSG_LOGIN_REQ) << c.name;
        // The expected request is the user name followed by zeros up to the full size, so any
        // further byte the client put into it would fail the comparison.
        std::vector<uint8_t> name(sizeof(kxwire::LoginReq), 0);
        memcpy(name.data(), "admin", 5);
        EXPECT_EQ(received[0].second, name) << c.name;
        EXPECT_EQ(received[1].first, kxwire::MSG_LOGIN_ABORT) << c.name;
        EXPECT_TRUE(received[1].second.empty()) << c.name << ": the abort carries nothing";
    }
}

TEST_F(LoginTest, DeviceWithTheKeyIsAnsweredWithTheProof)
{
    // The control of the case above: a peer that does prove the key gets the client's proof (and hangs
    // up then).
    FakeDevice fake(
        [](const uint8_t* transcript) {
            const uint8_t salt[kxwire::kLoginSaltSize] = {9};
            uint8_t key[32];
            kxwire::DerivePasswordKey("admin", "Secret123", salt, kxwire::kMinLoginCost, key);
            kxwire::LoginChallenge c{};
            // Made with this link's own transcript, which is what separates it from the replayed
            // proof above.
            kxwire::MakeLoginChallenge(key, salt, kxwire::kMinLoginCost, transcript, &c);
            return c;
        },
        2);
    // The login fails here as well, because the peer leaves on its second frame; what counts is
    // which frame that was.
    EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", fake.Port(), "admin", "Secret123", nullptr), -1) << "no answer";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT));
    const auto received = fake.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].first, kxwire::MSG_LOGIN_PROOF);
    EXPECT_EQ(received[1].second.size(), sizeof(kxwire::LoginProof));
}

// A peer that passes the device's bytes on one at a time cannot hold a login past its connect time,
// at whatever step of the exchange it starts trickling.
TEST_F(LoginTest, TricklingPeerEndsTheLoginAtItsDeadline)
{
    struct Case
    {
        const char* name;
        size_t passedWhole;  // bytes of the device that pass at full speed
    };
    // The hello travels before there is a key and has no tag; the challenge is sealed and carries
    // one. Leaving the tag out would start the trickle inside the challenge instead of in the
    // answer after it.
    const size_t hello = sizeof(kxwire::FrameHeader) + sizeof(kxwire::HelloMsg);
    const size_t challenge = sizeof(kxwire::FrameHeader) + sizeof(kxwire::LoginChallenge) + kxwire::kTagSize;
    const Case cases[] = {
        {"handshake", 0},
        {"challenge", hello},
        {"login_answer", hello + challenge},
    };
    NET_KX_SetConnectTime(1500, 1);
    for (const Case& c : cases)
    {
        KestrelTest::CForwardingPeer peer(Port("dvr"));
        // The extra byte lets the next message begin at full speed, so the client is already in
        // the middle of reading it. With a byte every 400 ms, each single read makes progress
        // within 1500 ms, so a timeout that started anew with each byte would not fire; the
        // deadline for the whole login has to.
        peer.TrickleFromTarget(c.passedWhole + 1, std::chrono::milliseconds(400));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", peer.Port(), "admin", "Secret123", nullptr), -1) << c.name;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_RECV_TIMEOUT)) << c.name;
        EXPECT_GE(elapsed, std::chrono::milliseconds(1400)) << c.name;
        EXPECT_LT(elapsed, std::chrono::milliseconds(2500)) << c.name;
    }
    // The control: without the trickle the same forwarding lets a login through, so the failures
    // above come from the pace alone.
    KestrelTest::CForwardingPeer peer(Port("dvr"));
    EXPECT_GE(NET_KX_Login_V30("127.0.0.1", peer.Port(), "admin", "Secret123", nullptr), 0)
        << "the same peer at full speed: " << NET_KX_GetLastError();
}

TEST_F(LoginTest, ActivationSetsTheFirstPassword)
{
    NET_KX_ACTIVATECFG block{};
    block.dwSize = sizeof(block);
    // Eleven characters without a terminator; the block was zeroed, so the rest of the field stays
    // zero.
    memcpy(block.sPassword, "FirstPass99", 11);
    EXPECT_EQ(NET_KX_ActivateDevice("127.0.0.1", Port("inactive"), &block), 1) << NET_KX_GetLastError();
    NET_KX_DEVICEINFO_V30 info{};
    EXPECT_GE(Login("inactive", "admin", "FirstPass99", &info), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(info.sSerialNumber)), "IPC-NEW");
    // Before the activation this device answered that it was not activated; now it has a password
    // to compare with and reports a wrong one.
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
    // A machine without IPv6 may fail here, but with a failed connect; any other error means that
    // the address was not handled.
    if (v6 < 0)
    {
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT)) << "no IPv6 here";
    }
}

// A device made again in the process keeps its login salt, as after a reboot; given a new password
// it takes that one only, whatever the device before it and the client derived and kept.
TEST_F(LoginTest, ADeviceMadeAgainWithANewPasswordTakesThatOneOnly)
{
    ASSERT_GE(Login("dvr"), 0);
    devsim::SimConfig config;
    // Same name and serial number as the fixture's device, so anything kept under either of them
    // from the login above would be found again.
    devsim::SimDeviceConfig dvr = Device("dvr", 90, "DVR-0001");
    dvr.analogChannels = 4;
    dvr.users = {{"admin", "Other789", 0}};
    config.devices.push_back(dvr);
    devsim::CDevSim again;
    std::string error;
    ASSERT_TRUE(again.Configure(config, &error)) << error;
    ASSERT_TRUE(again.Start(&error)) << error;
    NET_KX_DEVICEINFO_V30 info{};
    EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", again.Port("dvr"), "admin", "Secret123", &info), -1);
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_PASSWORD_ERROR));
    EXPECT_GE(NET_KX_Login_V30("127.0.0.1", again.Port("dvr"), "admin", "Other789", &info), 0);
    EXPECT_GE(Login("dvr"), 0) << "the first device keeps its own password";
    again.Stop();
}

TEST_F(LoginTest, LinkEncryptionKeysMustMatch)
{
    // The keys have to agree on both sides. The case goes through a key on the device alone, two
    // different keys, a key on the client alone, and then the same key on both.
    EXPECT_EQ(Login("keyed"), -1) << "no key on the client";
    EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_FAIL_CONNECT));

    NET_KX_SDKLOCAL_CFG local{};
    local.byEnableEncrypt = 1;
    local.byKeyConfigNo = 3;
    std::vector<uint8_t> other = TestKey(2);
    memcpy(local.byProtectKey, other.data(), 128);
    // A mark in the reserved bytes, which the comparison of the whole structure at the end would
    // miss if they were dropped.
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
    // Greater and not merely different: ids go up, so an old one kept by a client cannot come to
    // mean someone else's login.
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
    // The name has length 0, so the serial number decides. This variant also returns the port,
    // which the plain one below leaves out.
    EXPECT_EQ(NET_KX_GetDVRIPByResolveSvr_EX("127.0.0.1", Port("resolver"), reinterpret_cast<const uint8_t*>(""), 0,
                                             serial, 8, address, &port),
              1)
        << NET_KX_GetLastError();
    EXPECT_STREQ(address, "127.0.0.1");
    EXPECT_EQ(port, Port("dvr"));

    // Cleared so that the address found by serial number cannot pass for the result of the search
    // by name.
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
    std::thread a([&] {
        Login("dvr", "admin", "wrong");
        ++ready;
        // Each thread waits until both have failed and then reads its error. If the number were
        // shared, both would now read the later one.
        KestrelTest::WaitFor([&] { return ready.load() == 2; });
        first = NET_KX_GetLastError();
    });
    std::thread b([&] {
        NET_KX_DEVICECFG cfg{};
        // A size of 7 is too small for the structure, which gives this thread an error different
        // from the other one's.
        NET_KX_GetDVRConfig(id, 100, 0, &cfg, 7, nullptr);
        ++ready;
        KestrelTest::WaitFor([&] { return ready.load() == 2; });
        second = NET_KX_GetLastError();
    });
    a.join();
    b.join();
    EXPECT_EQ(first, static_cast<uint32_t>(NET_KX_PASSWORD_ERROR));
    EXPECT_EQ(second, static_cast<uint32_t>(NET_KX_PARAMETER_ERROR));
    // This thread's last call was the successful login, so the failures of the other two must not
    // show here.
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
    // Logging is switched off before the files are read, so the search covers what all the calls
    // above have written.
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
    // The log must contain something about the logins; with an empty one the searches below would
    // pass without proving anything.
    EXPECT_NE(all.find("Login"), std::string::npos);
    // The accepted password, a refused one and the one sent for activation, since each takes a
    // different way through the SDK.
    for (const char* secret : {"Secret123", "WrongSecret77", "FirstPass99"})
    {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
}
