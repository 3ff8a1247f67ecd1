#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include "FakeDeviceLogin.h"
#include "KXLogin.h"
#include "KXSecureLink.h"
#include "NetSdkFixture.h"

using namespace netsdktest;
using kxwire::Clock;

namespace {
std::vector<uint8_t> Frame(uint32_t magic, uint8_t version, uint8_t flags, uint16_t type, uint32_t length,
                           size_t bodySize)
{
    kxwire::FrameHeader h{magic, version, flags, type, 0, length, 0};
    std::vector<uint8_t> bytes(sizeof(h) + bodySize, 0xAB);
    memcpy(bytes.data(), &h, sizeof(h));
    return bytes;
}

struct BadFrame
{
    const char* name;
    bool afterHandshake;  // sent in place of the first encrypted frame
    std::vector<uint8_t> bytes;
};

std::vector<BadFrame> BadFrames()
{
    using namespace kxwire;
    std::vector<BadFrame> rows = {
        {"truncated_header", false, std::vector<uint8_t>(7, 0x4B)},
        {"wrong_magic", false, Frame(0x12345678, kVersion, 0, MSG_HELLO, 68, 68)},
        {"wrong_version", false, Frame(kMagic, 9, 0, MSG_HELLO, 68, 68)},
        {"oversized", false, Frame(kMagic, kVersion, 0, MSG_HELLO, kMaxPayload + 1, 16)},
        {"hello_of_wrong_length", false, Frame(kMagic, kVersion, 0, MSG_HELLO, 20, 20)},
        {"truncated_payload", false, Frame(kMagic, kVersion, 0, MSG_HELLO, 68, 30)},
        {"plain_after_handshake", true, Frame(kMagic, kVersion, 0, MSG_LOGIN_REQ, 64, 64)},
        {"tampered", true, Frame(kMagic, kVersion, kFlagEncrypted, MSG_LOGIN_REQ, 64, 64 + kTagSize)},
        {"reserved_field_set", true, Frame(kMagic, kVersion, kFlagEncrypted, MSG_LOGIN_REQ, 64, 64 + kTagSize)},
    };
    rows.back().bytes[16] = 1;
    return rows;
}

// Sends the bytes to the device and expects it to close the connection.
bool DeviceCloses(uint16_t port, const BadFrame& row)
{
    bool timedOut = false;
    auto deadline = Clock::now() + std::chrono::seconds(3);
    int fd = kxwire::ConnectTcp("127.0.0.1", port, deadline, &timedOut);
    if (fd < 0)
    {
        return false;
    }
    kxwire::CSecureLink link(fd);
    kxwire::ReadResult result;
    if (row.afterHandshake && !link.ClientHandshake(kxwire::LinkKeyConfig(), deadline, &result))
    {
        return false;
    }
    link.SendRaw(row.bytes.data(), row.bytes.size(), deadline);
    if (row.name == std::string("truncated_payload") || row.name == std::string("truncated_header"))
    {
        shutdown(fd, SHUT_WR);  // nothing more comes
    }
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    result = link.Read(&header, &payload, deadline);
    return result == kxwire::ReadResult::Closed;
}

// A device stand-in that completes the handshake and the login, then sends the bytes.
class HostileDevice
{
public:
    explicit HostileDevice(std::function<void(kxwire::CSecureLink&)> act) : m_act(std::move(act))
    {
        m_fd = kxwire::ListenLoopback(AF_INET, 0, &m_port);
        m_thread = std::thread([this] {
            int fd = accept(m_fd, nullptr, nullptr);
            if (fd < 0)
            {
                return;
            }
            kxwire::CSecureLink link(fd);
            kxwire::ReadResult result;
            auto deadline = Clock::now() + std::chrono::seconds(3);
            kxwire::FrameHeader header{};
            std::vector<uint8_t> payload;
            if (!link.ServerHandshake(kxwire::LinkKeyConfig(), deadline, &result) ||
                link.Read(&header, &payload, deadline) != kxwire::ReadResult::Ok)
            {
                return;
            }
            m_act(link);
            while (link.Read(&header, &payload, Clock::now() + std::chrono::seconds(3)) == kxwire::ReadResult::Ok)
            {
            }
        });
    }
    ~HostileDevice()
    {
        shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        close(m_fd);
    }
    uint16_t Port() const { return m_port; }

    // The device's side of a login of admin / Secret123.
    static void AcceptLogin(kxwire::CSecureLink& link)
    {
        KestrelTest::AnswerLogin(link, "admin", "Secret123", kxwire::LoginRsp{},
                                 Clock::now() + std::chrono::seconds(2));
    }

private:
    std::function<void(kxwire::CSecureLink&)> m_act;
    int m_fd = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};
}  // namespace

class WireTest : public SdkFixture
{
};

TEST_F(WireTest, DeviceClosesMalformedFramesAndStaysUp)
{
    for (const BadFrame& row : BadFrames())
    {
        EXPECT_TRUE(DeviceCloses(Port("dvr"), row)) << row.name;
    }
    EXPECT_GE(Login("dvr"), 0) << "the device still serves";
}

TEST_F(WireTest, ClientRefusesMalformedLoginAnswers)
{
    struct Row
    {
        const char* name;
        std::function<void(kxwire::CSecureLink&)> act;
        uint32_t error;
    };
    const auto soon = [] { return Clock::now() + std::chrono::seconds(1); };
    // A device that proves the password, then answers the client's proof with bytes of its own.
    const auto afterProof = [soon](std::function<void(kxwire::CSecureLink&)> answer) {
        return [soon, answer](kxwire::CSecureLink& l) {
            const uint8_t salt[kxwire::kLoginSaltSize] = {};
            uint8_t key[32];
            kxwire::DerivePasswordKey("admin", "Secret123", salt, kxwire::kMinLoginCost, key);
            kxwire::LoginChallenge challenge{};
            kxwire::MakeLoginChallenge(key, salt, kxwire::kMinLoginCost, l.Transcript(), &challenge);
            kxwire::FrameHeader header{};
            std::vector<uint8_t> proof;
            if (l.Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), soon()) &&
                l.Read(&header, &proof, soon()) == kxwire::ReadResult::Ok)
            {
                answer(l);
            }
        };
    };
    const Row rows[] = {
        {"short_challenge",
         [soon](kxwire::CSecureLink& l) {
             uint8_t small[10] = {};
             l.Send(kxwire::MSG_LOGIN_CHALLENGE, 0, small, sizeof(small), soon());
         },
         NET_KX_NETWORK_ERRORDATA},
        {"answer_instead_of_challenge",
         [soon](kxwire::CSecureLink& l) {
             kxwire::LoginRsp reply{};
             l.Send(kxwire::MSG_LOGIN_RSP, 0, &reply, sizeof(reply), soon());
         },
         NET_KX_NETWORK_ERRORDATA},
        {"oversized_frame",
         [soon](kxwire::CSecureLink& l) {
             auto bytes = Frame(kxwire::kMagic, kxwire::kVersion, kxwire::kFlagEncrypted, kxwire::MSG_LOGIN_CHALLENGE,
                                kxwire::kMaxPayload + 5, 0);
             l.SendRaw(bytes.data(), bytes.size(), soon());
         },
         NET_KX_NETWORK_ERRORDATA},
        {"tampered_frame",
         [soon](kxwire::CSecureLink& l) {
             auto bytes = Frame(kxwire::kMagic, kxwire::kVersion, kxwire::kFlagEncrypted, kxwire::MSG_LOGIN_CHALLENGE,
                                8, 8 + kxwire::kTagSize);
             l.SendRaw(bytes.data(), bytes.size(), soon());
         },
         NET_KX_NETWORK_FAIL_CONNECT},
        {"short_answer", afterProof([soon](kxwire::CSecureLink& l) {
             uint8_t small[10] = {};
             l.Send(kxwire::MSG_LOGIN_RSP, 0, small, sizeof(small), soon());
         }),
         NET_KX_NETWORK_ERRORDATA},
        {"answer_of_unknown_status", afterProof([soon](kxwire::CSecureLink& l) {
             kxwire::LoginRsp reply{};
             reply.status = 0xFFFFFFFFu;
             l.Send(kxwire::MSG_LOGIN_RSP, 0, &reply, sizeof(reply), soon());
         }),
         NET_KX_OPERATION_FAILED},
    };
    for (const Row& row : rows)
    {
        HostileDevice device(row.act);
        EXPECT_EQ(NET_KX_Login_V30("127.0.0.1", device.Port(), "admin", "Secret123", nullptr), -1) << row.name;
        EXPECT_EQ(NET_KX_GetLastError(), row.error) << row.name;
    }
}

TEST_F(WireTest, UnknownStatusOfAnAnswerBecomesTheSdksOwnFailure)
{
    struct Row
    {
        const char* name;
        uint32_t status;
        uint32_t error;
    };
    const Row rows[] = {
        {"known_channel_error", NET_KX_CHANNEL_ERROR, NET_KX_CHANNEL_ERROR},
        {"all_bits", 0xFFFFFFFFu, NET_KX_OPERATION_FAILED},
        {"timeout_claimed_by_the_device", NET_KX_NETWORK_RECV_TIMEOUT, NET_KX_OPERATION_FAILED},
    };
    for (const Row& row : rows)
    {
        const uint32_t status = row.status;
        HostileDevice device([status](kxwire::CSecureLink& l) {
            HostileDevice::AcceptLogin(l);
            kxwire::FrameHeader header{};
            std::vector<uint8_t> request;
            while (l.Read(&header, &request, Clock::now() + std::chrono::seconds(3)) == kxwire::ReadResult::Ok)
            {
                if (header.type == kxwire::MSG_REQUEST)
                {
                    l.Send(kxwire::MSG_RESPONSE, header.requestId, &status, sizeof(status),
                           Clock::now() + std::chrono::seconds(1));
                }
            }
        });
        int32_t id = NET_KX_Login_V30("127.0.0.1", device.Port(), "admin", "Secret123", nullptr);
        ASSERT_GE(id, 0) << row.name << " " << NET_KX_GetLastError();
        NET_KX_PICCFG_V30 picture{};
        uint32_t returned = 0;
        EXPECT_EQ(NET_KX_GetDVRConfig(id, NET_KX_GET_PICCFG_V30, 1, &picture, sizeof(picture), &returned), 0)
            << row.name;
        EXPECT_EQ(NET_KX_GetLastError(), row.error) << row.name;
        NET_KX_Logout_V30(id);
    }
}

TEST_F(WireTest, MalformedFrameOnALoginClosesItWithTheException)
{
    ExceptionLog exceptions;
    NET_KX_SetExceptionCallBack_V30(0, nullptr, &ExceptionLog::Callback, &exceptions);
    struct Row
    {
        const char* name;
        std::function<void(kxwire::CSecureLink&)> act;
    };
    const Row rows[] = {
        {"alarm_length_lies",
         [](kxwire::CSecureLink& l) {
             HostileDevice::AcceptLogin(l);
             kxwire::AlarmHead head{};
             head.command = 0x4000;
             head.length = 268;  // but nothing follows
             l.Send(kxwire::MSG_ALARM, 0, &head, sizeof(head), Clock::now() + std::chrono::seconds(1));
         }},
        {"unknown_frame_type",
         [](kxwire::CSecureLink& l) {
             HostileDevice::AcceptLogin(l);
             l.Send(0x7777, 0, nullptr, 0, Clock::now() + std::chrono::seconds(1));
         }},
        {"garbage_bytes",
         [](kxwire::CSecureLink& l) {
             HostileDevice::AcceptLogin(l);
             std::vector<uint8_t> junk(64, 0x5A);
             l.SendRaw(junk.data(), junk.size(), Clock::now() + std::chrono::seconds(1));
         }},
    };
    size_t expected = 0;
    for (const Row& row : rows)
    {
        HostileDevice device(row.act);
        int32_t id = NET_KX_Login_V30("127.0.0.1", device.Port(), "admin", "Secret123", nullptr);
        ASSERT_GE(id, 0) << row.name << " " << NET_KX_GetLastError();
        ++expected;
        EXPECT_TRUE(KestrelTest::WaitFor([&] { return exceptions.Count() == expected; })) << row.name;
        NET_KX_Logout_V30(id);
    }
}

TEST_F(WireTest, SearchWhoseRecordsAreNotOfItsKindIsRefused)
{
    // The device states a record size of its own and sends records of that size.
    struct Row
    {
        const char* name;
        uint32_t kind;
        int delta;  // stated size minus the record of the kind
    };
    const Row rows[] = {
        {"files_larger", kxwire::FIND_FILES, 256},
        {"files_smaller", kxwire::FIND_FILES, -4},
        {"pictures_larger", kxwire::FIND_PICTURES, 1},
    };
    for (const Row& row : rows)
    {
        const uint32_t own = row.kind == kxwire::FIND_FILES ? sizeof(NET_KX_FINDDATA_V30) : sizeof(NET_KX_FIND_PICTURE);
        const uint32_t stated = static_cast<uint32_t>(static_cast<int>(own) + row.delta);
        HostileDevice device([stated](kxwire::CSecureLink& l) {
            HostileDevice::AcceptLogin(l);
            kxwire::FrameHeader header{};
            std::vector<uint8_t> request;
            while (l.Read(&header, &request, Clock::now() + std::chrono::seconds(3)) == kxwire::ReadResult::Ok)
            {
                if (header.type != kxwire::MSG_REQUEST || request.size() < sizeof(uint32_t))
                {
                    continue;
                }
                uint32_t op;
                memcpy(&op, request.data(), sizeof(op));
                std::vector<uint8_t> answer(sizeof(kxwire::ResponseHead), 0);  // status 0
                auto append = [&](const void* p, size_t n) {
                    const auto* bytes = static_cast<const uint8_t*>(p);
                    answer.insert(answer.end(), bytes, bytes + n);
                };
                if (op == kxwire::OP_FIND_START)
                {
                    kxwire::FindStartRsp rsp{1, stated};
                    append(&rsp, sizeof(rsp));
                }
                else if (op == kxwire::OP_FIND_NEXT)
                {
                    kxwire::FindNextRsp rsp{kxwire::FIND_STATE_DONE, 1, stated};
                    append(&rsp, sizeof(rsp));
                    answer.insert(answer.end(), stated, 0x41);
                }
                l.Send(kxwire::MSG_RESPONSE, header.requestId, answer.data(), answer.size(),
                       Clock::now() + std::chrono::seconds(1));
            }
        });
        int32_t id = NET_KX_Login_V30("127.0.0.1", device.Port(), "admin", "Secret123", nullptr);
        ASSERT_GE(id, 0) << row.name << " " << NET_KX_GetLastError();

        // A record with room behind it: nothing may be written past the record of the kind.
        std::vector<uint8_t> buffer(own + 512, 0xEE);
        int32_t find;
        if (row.kind == kxwire::FIND_FILES)
        {
            NET_KX_FILECOND condition{};
            find = NET_KX_FindFile_V30(id, &condition);
        }
        else
        {
            NET_KX_FIND_PICTURE_PARAM condition{};
            find = NET_KX_FindPicture(id, &condition);
        }
        EXPECT_EQ(find, -1) << row.name;
        EXPECT_EQ(NET_KX_GetLastError(), static_cast<uint32_t>(NET_KX_NETWORK_ERRORDATA)) << row.name;
        if (find >= 0 && row.kind == kxwire::FIND_FILES)
        {
            NET_KX_FindNextFile_V30(find, reinterpret_cast<NET_KX_FINDDATA_V30*>(buffer.data()));
            NET_KX_FindClose_V30(find);
        }
        else if (find >= 0)
        {
            NET_KX_FindNextPicture(find, reinterpret_cast<NET_KX_FIND_PICTURE*>(buffer.data()));
            NET_KX_CloseFindPicture(find);
        }
        EXPECT_EQ(std::count(buffer.begin() + own, buffer.end(), 0xEE), 512) << row.name;
        NET_KX_Logout_V30(id);
    }
}

// The password key is scrypt (N = 2^cost, r = 8, p = 1) of the password with the labelled salt, so
// keys made by clients and devices of any build agree; work factors outside the bounds are refused.
TEST(LoginKeyTest, PasswordKeyIsScryptOfTheLabelledSalt)
{
    uint8_t salt[kxwire::kLoginSaltSize];
    for (size_t i = 0; i < sizeof(salt); ++i)
    {
        salt[i] = uint8_t(7 * i + 1);
    }
    std::vector<uint8_t> fullSalt = {'k', 'x', '-', 'l', 'o', 'g', 'i', 'n', '-', 'v', '2'};
    fullSalt.insert(fullSalt.end(), salt, salt + sizeof(salt));
    const std::string user = "admin";
    fullSalt.insert(fullSalt.end(), user.begin(), user.end());
    const std::string password = "Secret123";
    uint8_t expected[32];
    ASSERT_EQ(EVP_PBE_scrypt(password.data(), password.size(), fullSalt.data(), fullSalt.size(), 1u << 14, 8, 1,
                             64u << 20, expected, sizeof(expected)),
              1);
    uint8_t key[32];
    ASSERT_TRUE(kxwire::DerivePasswordKey(user, password, salt, 14, key));
    EXPECT_EQ(memcmp(key, expected, sizeof(key)), 0);
    EXPECT_FALSE(kxwire::DerivePasswordKey(user, password, salt, kxwire::kMinLoginCost - 1, key));
    EXPECT_FALSE(kxwire::DerivePasswordKey(user, password, salt, kxwire::kMaxLoginCost + 1, key));
}
