/*
 * Sends the discovery library's device requests (activation, network change, password reset) and
 * checks the error code as well as the state the device is left in. The fixture cases talk to the
 * in-process emulator: discovery has to report the device before a request can reach it, and a
 * login through the device SDK then shows which password and port are in force. The resets are a
 * table of rows run by one parameterized body. The proof cases use a bare UDP socket in place of
 * the emulator and play the device's side of the key exchange step by step, so that a row can
 * choose what the device proves.
 */
#include <fcntl.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "KXLogin.h"
#include "KXSecureLink.h"
#include "LddpFixture.h"
#include "LddpSeal.h"
#include "SimResetKey.h"

using lddptest::CEventLog;
using lddptest::CFakeResponder;
using lddptest::Datagram;
using lddptest::FakeAnnounce;
using lddptest::LddpFixture;

namespace {
constexpr const char* kDemoPassword = "Demo12345";

// Cases vary only address, mask and port; the rest is fixed, so a refusal can be put down to the
// argument that changed. Fields not set here stay zero.
tagLDDP_NET_PARAM NetParam(const char* ip, const char* mask, uint16_t port)
{
    tagLDDP_NET_PARAM p{};
    lddpwire::PutText(p.szIPv4Address, sizeof(p.szIPv4Address), ip);
    lddpwire::PutText(p.szIPv4SubnetMask, sizeof(p.szIPv4SubnetMask), mask);
    lddpwire::PutText(p.szIPv4Gateway, sizeof(p.szIPv4Gateway), "127.0.0.254");
    lddpwire::PutText(p.szIPv6Address, sizeof(p.szIPv6Address), "::1");
    lddpwire::PutText(p.szIPv6Gateway, sizeof(p.szIPv6Gateway), "::");
    p.byIPv6PrefixLength = 128;
    p.wPort = port;
    p.wHttpPort = 80;
    return p;
}

// Returns the path because LDDP_ResetPasswd takes the name of a file, not its content. Rows share
// names such as answer.xml, so a row has to write its file before its own reset call.
std::string WriteAnswer(const std::string& name, const std::string& content)
{
    const std::string path = KestrelTest::ProgramDir() + "/" + name;
    KestrelTest::WriteFile(path, content);
    return path;
}

tagLDDP_RESET_PARAM ResetParam(const std::string& path, const std::string& password)
{
    tagLDDP_RESET_PARAM p{};
    lddpwire::PutText(p.szFilePath, sizeof(p.szFilePath), path.c_str());
    // The password is copied as bytes: a shorter one ends at the zeros left by the initialization,
    // one as long as the field fills it with no terminating zero, and anything longer is cut to
    // the field.
    memcpy(p.szPassword, password.data(), std::min(password.size(), sizeof(p.szPassword)));
    return p;
}

// The key file the device hands out now, as text ("" when it refuses, error set).
std::string KeyFile(const std::string& serial, uint32_t* error)
{
    tagLDDP_KEY_FILE file{};
    if (LDDP_GetDeviceConfig(serial.c_str(), LDDP_CONFIG_KEYFILE, nullptr, 0, &file, sizeof(file)) != 1)
    {
        *error = LDDP_GetLastError();
        return "";
    }
    *error = 0;
    // The content is taken by its reported length and not as a C string, so that length has to fit
    // the buffer it describes.
    EXPECT_LE(file.dwLength, sizeof(file.byContent));
    return std::string(reinterpret_cast<const char*>(file.byContent), file.dwLength);
}
}  // namespace

// Takes one device from inactive to active. The lengths bracket the limits: Short1 has 6
// characters and is refused, Abcdefgh12345678 has 16 and is accepted, one more is refused.
TEST_F(LddpFixture, ActivationGivesTheDeviceItsPasswordWhole)
{
    const std::string serial = Serial("IPC-New");
    ASSERT_NO_FATAL_FAILURE(StartAndFind(serial));
    uint32_t error = 0;
    EXPECT_LT(Login("IPC-New", "Abcdefgh12345678", &error), 0);
    EXPECT_EQ(error, 250u);  // not activated

    EXPECT_EQ(LDDP_ActivateDevice(serial.c_str(), "Abcdefgh123456789"), 0);  // 17 bytes
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);
    EXPECT_EQ(LDDP_ActivateDevice(serial.c_str(), "Short1"), 0);  // the device wants 8 at least
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);
    EXPECT_EQ(LDDP_ActivateDevice("KX-NO-SUCH-SERIAL", "Abcdefgh12345678"), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NO_DEVICE);

    // The event count before the request. WaitFor starts its search there, so only an update that
    // comes after the activation can satisfy it.
    const size_t mark = m_events.Size();
    ASSERT_EQ(LDDP_ActivateDevice(serial.c_str(), "Abcdefgh12345678"), 1) << LDDP_GetLastError();
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NOERROR);
    tagLDDP_DEVICE_INFO info{};
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_UPDATE, serial, &info, mark));
    EXPECT_EQ(info.byInactive, 0);
    EXPECT_GE(Login("IPC-New", "Abcdefgh12345678"), 0);
    // This is the password without its last character. Its refusal shows that the device holds all
    // 16 bytes and not a shortened copy.
    EXPECT_LT(Login("IPC-New", "Abcdefgh1234567", &error), 0);
    EXPECT_EQ(error, 1u);  // a wrong password now

    // A second activation is refused, and the login after it shows that the first password is
    // still in force.
    EXPECT_EQ(LDDP_ActivateDevice(serial.c_str(), "Other-Pass99"), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_ALREADY_ACTIVE);
    EXPECT_GE(Login("IPC-New", "Abcdefgh12345678"), 0);
}

// Discovery is never started here, so the library knows no device although the emulator is
// running. Faulty arguments are still reported as such, which means they are checked before the
// device is looked up.
TEST_F(LddpFixture, RequestsNeedADeviceThatAnswered)
{
    EXPECT_EQ(LDDP_ActivateDevice(Serial("IPC-New").c_str(), "Abcdefgh1234"), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NO_DEVICE);
    EXPECT_EQ(LDDP_ActivateDevice(nullptr, "Abcdefgh1234"), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);
    tagLDDP_NET_PARAM param = NetParam("127.0.0.5", "255.0.0.0", 8000);
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(nullptr, kDemoPassword, &param), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);
    tagLDDP_KEY_FILE file{};
    // The size of 259 is reported as too small, and not as LDDP_NO_DEVICE, although this device
    // has not been discovered either.
    EXPECT_EQ(LDDP_GetDeviceConfig(Serial("IPC-Gate").c_str(), LDDP_CONFIG_KEYFILE, nullptr, 0, &file, 259), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_BUFFER_SMALL);
}

TEST_F(LddpFixture, NetworkParametersChangeWithTheAdministratorsPassword)
{
    const std::string serial = Serial("IPC-Gate");
    ASSERT_NO_FATAL_FAILURE(StartAndFind(serial));
    tagLDDP_DEVICE_INFO before{};
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_ONLINE, serial, &before));
    // Network changes name the device by its MAC address, taken from its online event, while
    // activation and reset use the serial number.
    const std::string mac = before.szMAC;

    const uint16_t oldPort = m_sim.Port("IPC-Gate");
    // The port has to be free, since the emulated device really moves to it and the login further
    // down connects there.
    const uint16_t newPort = KestrelTest::PortNobodyIsGiven();
    tagLDDP_NET_PARAM param = NetParam("127.0.0.5", "255.255.0.0", newPort);
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(mac.c_str(), "Wrong-Pass1", &param), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PASSWORD_ERROR);
    tagLDDP_NET_PARAM badMask = NetParam("127.0.0.5", "255.0.255.0", 9123);
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(mac.c_str(), kDemoPassword, &badMask), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);
    tagLDDP_NET_PARAM unterminated = NetParam("127.0.0.5", "255.255.0.0", 9123);
    // Fills the address up to its last byte so that no terminating zero is left. Such a field must
    // give a parameter error.
    memset(unterminated.szIPv4Address, '1', sizeof(unterminated.szIPv4Address));
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(mac.c_str(), kDemoPassword, &unterminated), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_PARAMETER_ERROR);

    const size_t mark = m_events.Size();
    ASSERT_EQ(LDDP_ModifyDeviceNetParam(mac.c_str(), kDemoPassword, &param), 1) << LDDP_GetLastError();
    tagLDDP_DEVICE_INFO after{};
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_UPDATE, serial, &after, mark));
    EXPECT_STREQ(after.szIPv4Address, "127.0.0.5");
    EXPECT_STREQ(after.szIPv4SubnetMask, "255.255.0.0");
    EXPECT_STREQ(after.szIPv4Gateway, "127.0.0.254");
    EXPECT_EQ(after.iPort, newPort);
    // The MAC address and the version stay as they were, and the change arrives as an update under
    // the same serial number: the library still sees one device, not a new one.
    EXPECT_STREQ(after.szMAC, mac.c_str());
    EXPECT_STREQ(after.szSoftwareVersion, before.szSoftwareVersion);
    // The device moved to the new port.
    EXPECT_EQ(m_sim.Port("IPC-Gate"), newPort);
    EXPECT_GE(Login("IPC-Gate", kDemoPassword), 0);
    // Nothing of this device answers on the old port (which, free now, another test's emulator may
    // have been given meanwhile).
    NET_KX_DEVICEINFO_V30 info{};
    const int32_t stale = NET_KX_Login_V30("127.0.0.1", oldPort, "admin", kDemoPassword, &info);
    if (stale >= 0)
    {
        // The serial number is read with a bound because the SDK's byte field may be filled
        // without a terminating zero.
        const std::string answered(
            reinterpret_cast<const char*>(info.sSerialNumber),
            strnlen(reinterpret_cast<const char*>(info.sSerialNumber), sizeof(info.sSerialNumber)));
        EXPECT_NE(answered, serial) << "the device still answers on its old port";
        NET_KX_Logout_V30(stale);
    }
    // A port another program holds is refused, and the device stays where it is.
    tagLDDP_NET_PARAM taken = NetParam("127.0.0.5", "255.255.0.0", m_sim.Port("DVR-Lobby"));
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(mac.c_str(), kDemoPassword, &taken), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_OPERATION_FAILED);
    EXPECT_EQ(m_sim.Port("IPC-Gate"), newPort);

    // An inactive device has no password to prove.
    tagLDDP_DEVICE_INFO fresh{};
    // StartAndFind waited for IPC-Gate only, so this device may not have been reported yet. The
    // search starts at the first event and also finds one that came in earlier.
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_ONLINE, Serial("IPC-New"), &fresh));
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(fresh.szMAC, kDemoPassword, &param), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NOT_ACTIVATED);
}

// The lock counts failures across both ways in: wrong passwords sent through discovery also shut
// out the SDK login, even with the right password.
TEST_F(LddpFixture, WrongPasswordsLockTheAdministratorAsLoginsDo)
{
    const std::string serial = Serial("IPC-Yard-PTZ");
    ASSERT_NO_FATAL_FAILURE(StartAndFind(serial));
    tagLDDP_DEVICE_INFO info{};
    ASSERT_TRUE(m_events.WaitFor(LDDP_EVENT_ONLINE, serial, &info));
    tagLDDP_NET_PARAM param = NetParam("127.0.0.6", "255.0.0.0", 9200);
    const int limit = m_sim.DeviceConfig("IPC-Yard-PTZ")->lockAfterFailures;
    // Every attempt up to the limit still reports a wrong password, the last one included. With a
    // limit of 3, calls 0, 1 and 2 give LDDP_PASSWORD_ERROR and only the next call meets the lock.
    for (int i = 0; i < limit; ++i)
    {
        EXPECT_EQ(LDDP_ModifyDeviceNetParam(info.szMAC, "Wrong-Pass1", &param), 0);
        EXPECT_EQ(LDDP_GetLastError(), LDDP_PASSWORD_ERROR) << i;
    }
    EXPECT_EQ(LDDP_ModifyDeviceNetParam(info.szMAC, kDemoPassword, &param), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_USER_LOCKED);
    uint32_t error = 0;
    EXPECT_LT(Login("IPC-Yard-PTZ", kDemoPassword, &error), 0);
    EXPECT_EQ(error, 153u);
}

// One row of the reset table: what to run against which device, and what must hold afterwards.
struct ResetCase
{
    // Also becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    // The name in the emulator's configuration. The test body turns it into the serial number that
    // run receives.
    const char* device;
    // Runs the reset with the device's serial; returns LDDP_'s result.
    std::function<int(const std::string& serial, devsim::CDevSim& sim)> run;
    // LDDP_NOERROR makes the body expect a result of 1, any other value a result of 0.
    uint32_t error;
    const char* password;  // the administrator's password afterwards
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside ResetCase. Without
// it a failure would print the raw bytes of the row.
void PrintTo(const ResetCase& c, std::ostream* out)
{
    *out << c.name;
}

// Built on the fixture, so each row starts an emulator of its own and a password reset in one row
// cannot reach the next.
class LddpResetTest : public LddpFixture, public ::testing::WithParamInterface<ResetCase>
{
};

TEST_P(LddpResetTest, ResetsThenTheLoginTakesTheResultingPassword)
{
    const ResetCase& c = GetParam();
    const std::string serial = Serial(c.device);
    ASSERT_NO_FATAL_FAILURE(StartAndFind(serial));
    // The error is read straight after run returns, so a row's function has to end with the LDDP_
    // call it is about.
    const int result = c.run(serial, m_sim);
    EXPECT_EQ(result, c.error == LDDP_NOERROR ? 1 : 0);
    EXPECT_EQ(LDDP_GetLastError(), c.error);
    // After a refused reset the row names the old password, so this login also proves that the
    // refusal changed nothing.
    EXPECT_GE(Login(c.device, c.password), 0) << c.password;
}

namespace {
// The answer belongs to the key file fetched here. It has to be used before another key file is
// requested, because the device then replaces this one.
std::string AnswerFor(const std::string& serial, const std::string& secret, uint32_t* error)
{
    const std::string keyFile = KeyFile(serial, error);
    EXPECT_EQ(*error, 0u);
    return devsim::MakeAnswerFile(secret, keyFile);
}

// When the row gives no secret, the answer is made with the one the emulator was configured with;
// a row that passes another gets an answer the device refuses.
int KeyFileReset(const std::string& serial, devsim::CDevSim& sim, const std::string& device,
                 const std::string& password, const std::string& secret = "")
{
    uint32_t error = 0;
    const std::string answer =
        AnswerFor(serial, secret.empty() ? sim.DeviceConfig(device)->resetSecret : secret, &error);
    EXPECT_FALSE(answer.empty());
    const tagLDDP_RESET_PARAM param = ResetParam(WriteAnswer("answer.xml", answer), password);
    return LDDP_ResetPasswd(serial.c_str(), &param);
}
}  // namespace

// The rows depend on what each demo device offers. DVR-Lobby takes a security code but hands out
// no key file. IPC-Gate hands out a key file but takes neither a security code nor a new password.
// IPC-Yard-PTZ takes a new password along with the answer. A successful reset that sets no new
// password leaves Kestrel12345.
const ResetCase kResetCases[] = {
    {"security_code", "DVR-Lobby",
     [](const std::string& s, devsim::CDevSim&) { return LDDP_ResetDefaultPasswd(s.c_str(), "KX-RESET-0001"); },
     LDDP_NOERROR, "Kestrel12345"},
    {"wrong_security_code", "DVR-Lobby",
     [](const std::string& s, devsim::CDevSim&) { return LDDP_ResetDefaultPasswd(s.c_str(), "KX-RESET-0002"); },
     LDDP_WRONG_CODE, kDemoPassword},
    {"no_security_code_offered", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim&) { return LDDP_ResetDefaultPasswd(s.c_str(), "KX-RESET-0001"); },
     LDDP_NOT_SUPPORTED, kDemoPassword},
    {"key_file_to_default", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim& sim) { return KeyFileReset(s, sim, "IPC-Gate", ""); }, LDDP_NOERROR,
     "Kestrel12345"},
    {"key_file_with_new_password", "IPC-Yard-PTZ",
     [](const std::string& s, devsim::CDevSim& sim) { return KeyFileReset(s, sim, "IPC-Yard-PTZ", "Fresh-Pass9"); },
     LDDP_NOERROR, "Fresh-Pass9"},
    {"key_file_with_16_byte_password", "IPC-Yard-PTZ",
     [](const std::string& s, devsim::CDevSim& sim) {
         // Exactly 16 characters, the longest password that activation accepts. If the last byte
         // were lost on the way, the login would fail.
         return KeyFileReset(s, sim, "IPC-Yard-PTZ", "Sixteen-Bytes-16");
     },
     LDDP_NOERROR, "Sixteen-Bytes-16"},
    {"new_password_not_offered", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim& sim) { return KeyFileReset(s, sim, "IPC-Gate", "Fresh-Pass9"); },
     LDDP_NOT_SUPPORTED, kDemoPassword},
    {"answer_of_another_secret", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim& sim) { return KeyFileReset(s, sim, "IPC-Gate", "", "not-the-secret"); },
     LDDP_WRONG_ANSWER, kDemoPassword},
    {"one_try_per_key_file", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim& sim) {
         uint32_t error = 0;
         // The correct answer is made first and held back. The KeyFile call below fetches a second
         // key file, so right.xml, sent last, belongs to the first one and is refused although its
         // secret is right.
         const std::string right = AnswerFor(s, sim.DeviceConfig("IPC-Gate")->resetSecret, &error);
         const tagLDDP_RESET_PARAM wrong =
             ResetParam(WriteAnswer("wrong.xml", devsim::MakeAnswerFile("x", KeyFile(s, &error))), "");
         EXPECT_EQ(LDDP_ResetPasswd(s.c_str(), &wrong), 0);
         const tagLDDP_RESET_PARAM late = ResetParam(WriteAnswer("right.xml", right), "");
         return LDDP_ResetPasswd(s.c_str(), &late);  // answers a key file the device has replaced
     },
     LDDP_WRONG_ANSWER, kDemoPassword},
    {"answer_without_key_file", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim&) {
         // The file can be read and holds an answer, so the refusal comes as a wrong answer and
         // not as a file error: no key file was requested before it.
         const tagLDDP_RESET_PARAM p = ResetParam(
             WriteAnswer("a.xml", "<ResetAnswer><Answer>" + std::string(64, '0') + "</Answer></ResetAnswer>"), "");
         return LDDP_ResetPasswd(s.c_str(), &p);
     },
     LDDP_WRONG_ANSWER, kDemoPassword},
    {"missing_answer_file", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim&) {
         // No row may write a file of this name, since the row depends on its absence.
         const tagLDDP_RESET_PARAM p = ResetParam(KestrelTest::ProgramDir() + "/none.xml", "");
         return LDDP_ResetPasswd(s.c_str(), &p);
     },
     LDDP_FILE_ERROR, kDemoPassword},
    {"answer_file_too_large", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim&) {
         // 1025 bytes are refused as a file error, which differs from the wrong answer reported
         // for a file that was read.
         const tagLDDP_RESET_PARAM p = ResetParam(WriteAnswer("big.xml", std::string(1025, 'x')), "");
         return LDDP_ResetPasswd(s.c_str(), &p);
     },
     LDDP_FILE_ERROR, kDemoPassword},
    {"unterminated_path", "IPC-Gate",
     [](const std::string& s, devsim::CDevSim&) {
         tagLDDP_RESET_PARAM p{};
         // The path has no terminating zero within its field, and the row expects the same error
         // as for a file that cannot be read.
         memset(p.szFilePath, 'a', sizeof(p.szFilePath));
         return LDDP_ResetPasswd(s.c_str(), &p);
     },
     LDDP_FILE_ERROR, kDemoPassword},
    {"key_file_not_offered", "DVR-Lobby",
     [](const std::string& s, devsim::CDevSim&) {
         // This device refuses one step earlier, when the key file is requested, so there is
         // nothing to answer and the row ends with that call.
         tagLDDP_KEY_FILE file{};
         return LDDP_GetDeviceConfig(s.c_str(), LDDP_CONFIG_KEYFILE, nullptr, 0, &file, sizeof(file));
     },
     LDDP_NOT_SUPPORTED, kDemoPassword},
};

INSTANTIATE_TEST_SUITE_P(Resets, LddpResetTest, ::testing::ValuesIn(kResetCases),
                         [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(LddpFixture, AnInactiveDeviceHasNothingToReset)
{
    const std::string serial = Serial("IPC-New");
    ASSERT_NO_FATAL_FAILURE(StartAndFind(serial));
    // Both ways to a reset give the same error. The second already fails when the key file is
    // requested.
    EXPECT_EQ(LDDP_ResetDefaultPasswd(serial.c_str(), "KX-RESET-0001"), 0);
    EXPECT_EQ(LDDP_GetLastError(), LDDP_NOT_ACTIVATED);
    uint32_t error = 0;
    EXPECT_EQ(KeyFile(serial, &error), "");
    EXPECT_EQ(error, LDDP_NOT_ACTIVATED);
}

// A responder that announces a device and then plays the device's side of a network change.
struct UnprovenCase
{
    const char* name;
    // These two go into the challenge the responder sends. The client goes on with function 1 and
    // cost 14, and refuses function 7 or cost 10.
    uint32_t kdf;
    uint32_t cost;
    bool knowsPassword;  // proves the key as the device would
    uint32_t error;
};

void PrintTo(const UnprovenCase& c, std::ostream* out)
{
    *out << c.name;
}

// There is no emulator and no LddpFixture behind these cases, so the test body itself sets the
// library's settings, stops it and restores the defaults.
class LddpProofTest : public ::testing::TestWithParam<UnprovenCase>
{
};

// Plays one exchange by hand: inquiry, announcement, open request, acknowledgement with the
// device's proof, then either the client's abort or its sealed request.
TEST_P(LddpProofTest, OnlyADeviceThatProvesItselfGetsTheClientsProof)
{
    const UnprovenCase& c = GetParam();
    const std::string password = "Secret123";
    CFakeResponder responder;
    // With a period of a minute no further periodic inquiry should arrive during the exchange. The
    // plain Receive below takes whatever datagram comes next and would mistake an inquiry for the
    // client's answer.
    kxlddp::SetLddpSettings(lddptest::SettingsFor(responder.Port(), 60000));
    CEventLog events;
    ASSERT_EQ(LDDP_Start_V30(&CEventLog::Callback, 1, &events), 1);
    ASSERT_EQ(LDDP_SendInquiry(), 1);
    sockaddr_in client{};
    ASSERT_FALSE(responder.ReceiveType(lddpwire::MSG_INQUIRY, &client).empty());
    const lddpwire::Announce a = FakeAnnounce("FAKE-1", "02:00:00:00:00:01");
    responder.Send(Datagram(lddpwire::MSG_ANNOUNCE, 1, &a, sizeof(a)), client);
    ASSERT_TRUE(events.WaitFor(LDDP_EVENT_ONLINE, "FAKE-1"));

    int result = -1;
    uint32_t error = 0;
    // The call waits for the device's answers, which this thread has to send, so it runs on a
    // thread of its own. Its result and error may be read only after the join.
    std::thread caller([&] {
        tagLDDP_NET_PARAM param = NetParam("127.0.0.9", "255.0.0.0", 9000);
        result = LDDP_ModifyDeviceNetParam("02:00:00:00:00:01", password.c_str(), &param);
        error = LDDP_GetLastError();
    });
    sockaddr_in from{};
    std::vector<uint8_t> openBytes = responder.ReceiveType(lddpwire::MSG_OPEN, &from);
    ASSERT_EQ(openBytes.size(), sizeof(lddpwire::Header) + sizeof(lddpwire::OpenReq));
    lddpwire::Header openHeader{};
    memcpy(&openHeader, openBytes.data(), sizeof(openHeader));
    lddpwire::OpenReq open;
    memcpy(&open, openBytes.data() + sizeof(openHeader), sizeof(open));
    EXPECT_EQ(open.operation, lddpwire::OP_MODIFY_NET);
    EXPECT_STREQ(open.target, "02:00:00:00:00:01");

    lddpwire::OpenAck ack{};
    // A number picked by the device. The client has to name it in its abort or its request, and it
    // is part of the data the sealed bodies are bound to.
    ack.exchangeId = 77;
    lddpwire::CKeyPair keyPair;
    // The public key and the nonce have to be in the acknowledgement before Agree, which derives
    // the keys from them. Changed afterwards, they would give the client other keys than the
    // responder's.
    ASSERT_TRUE(keyPair.Generate(ack.devicePublic));
    kxwire::RandomBytes(ack.deviceNonce, sizeof(ack.deviceNonce));
    lddpwire::ExchangeKeys keys;
    ASSERT_TRUE(keyPair.Agree(open.clientPublic, open, ack.devicePublic, ack.deviceNonce, &keys));
    uint8_t salt[kxwire::kLoginSaltSize];
    kxwire::RandomBytes(salt, sizeof(salt));
    uint8_t key[32];
    if (c.knowsPassword)
    {
        ASSERT_TRUE(kxwire::DerivePasswordKey("admin", password, salt, c.cost, key));
    }
    else
    {
        // A random key stands for a device that does not know the password: its proof is computed
        // correctly but from the wrong key.
        kxwire::RandomBytes(key, sizeof(key));
    }
    kxwire::MakeLoginChallenge(key, salt, c.cost, keys.transcript, &ack.challenge);
    // The function number is replaced after the challenge is made, so the proof, which takes the
    // challenge as input, is computed anew over what is really sent.
    ack.challenge.kdf = c.kdf;
    kxwire::DeviceLoginProof(key, keys.transcript, ack.challenge, ack.challenge.proof);
    responder.Send(Datagram(lddpwire::MSG_OPEN_ACK, openHeader.sequence, &ack, sizeof(ack)), from);

    std::vector<uint8_t> next = responder.Receive(&from);
    ASSERT_GE(next.size(), sizeof(lddpwire::Header));
    const std::string sent(next.begin(), next.end());
    EXPECT_EQ(sent.find(password), std::string::npos);
    if (!c.knowsPassword)
    {
        // Nothing derived from the password: an abort naming the exchange, and nothing after it.
        EXPECT_EQ(next[5], lddpwire::MSG_ABORT);
        ASSERT_EQ(next.size(), sizeof(lddpwire::Header) + 4);
        uint32_t id = 0;
        memcpy(&id, next.data() + sizeof(lddpwire::Header), 4);
        EXPECT_EQ(id, 77u);
        // The call has to be over before the socket is checked, or a datagram the client sends
        // late would be missed.
        caller.join();
        EXPECT_FALSE(responder.Pending());
    }
    else
    {
        // The request carries the client's proof of the key, never the password.
        ASSERT_EQ(next[5], lddpwire::MSG_REQUEST);
        // The payload is the exchange number in clear, four bytes, then the sealed parameters and
        // their tag.
        ASSERT_EQ(next.size(), sizeof(lddpwire::Header) + 4 + sizeof(lddpwire::NetParamBody) + lddpwire::kTagSize);
        lddpwire::Header header{};
        memcpy(&header, next.data(), sizeof(header));
        uint8_t aad[sizeof(lddpwire::Header) + 4];
        // The header and the exchange number are not encrypted, but unsealing fails if either
        // differs from what the client sealed with.
        lddpwire::SealedAad(header, 77, aad);
        lddpwire::NetParamBody body;
        ASSERT_TRUE(lddpwire::Unseal(keys.toDevice, true, aad, sizeof(aad), next.data() + sizeof(header) + 4,
                                     sizeof(body), &body));
        uint8_t expected[32];
        kxwire::ClientLoginProof(key, keys.transcript, expected);
        EXPECT_EQ(memcmp(body.proof, expected, 32), 0);
        const std::string plain(reinterpret_cast<const char*>(&body), sizeof(body));
        // Even the decrypted body must not hold the password, only a proof computed from its key.
        EXPECT_EQ(plain.find(password), std::string::npos);
        EXPECT_STREQ(body.params.ipv4, "127.0.0.9");
        lddpwire::ResultBody ok{};
        std::vector<uint8_t> reply(4 + sizeof(ok) + lddpwire::kTagSize);
        const uint32_t id = 77;
        memcpy(reply.data(), &id, 4);
        // The header is needed before sealing because the seal covers it. Datagram builds the
        // header again below, so type, sequence number and size have to be the same there, or the
        // client could not open the reply.
        const lddpwire::Header replyHeader =
            lddpwire::MakeHeader(lddpwire::MSG_RESULT, header.sequence, static_cast<uint32_t>(reply.size()));
        lddpwire::SealedAad(replyHeader, id, aad);
        ASSERT_TRUE(lddpwire::Seal(keys.toClient, false, aad, sizeof(aad), &ok, sizeof(ok), reply.data() + 4));
        responder.Send(Datagram(lddpwire::MSG_RESULT, header.sequence, reply.data(), reply.size()), from);
        caller.join();
    }
    EXPECT_EQ(result, c.error == LDDP_NOERROR ? 1 : 0);
    EXPECT_EQ(error, c.error);
    LDDP_Stop();
    kxlddp::SetLddpSettings(kxlddp::LddpSettings());
}

// The two rows for LDDP_BAD_ANSWER also send a wrong proof, yet do not expect a password error:
// the client has to reject the function and the cost before it judges the proof.
INSTANTIATE_TEST_SUITE_P(Proofs, LddpProofTest,
                         ::testing::Values(UnprovenCase{"wrong_proof", 1, 14, false, LDDP_PASSWORD_ERROR},
                                           UnprovenCase{"weak_work_factor", 1, 10, false, LDDP_BAD_ANSWER},
                                           UnprovenCase{"unknown_function", 7, 14, false, LDDP_BAD_ANSWER},
                                           UnprovenCase{"proven_device", 1, 14, true, LDDP_NOERROR}),
                         [](const ::testing::TestParamInfo<UnprovenCase>& info) {
                             return std::string(info.param.name);
                         });
