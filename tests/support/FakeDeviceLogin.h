#pragma once
// The device's side of a login for fake devices of the tests: after the client's MSG_LOGIN_REQ has been
// read, the device proves the password's key, reads the client's proof and answers it.

#include <cstring>
#include <string>
#include <vector>

#include "KXLogin.h"
#include "KXSecureLink.h"

namespace KestrelTest {
// Answers with reply (its status set to 0) when the client proves the password; false when the client
// gave up or could not prove it.
inline bool AnswerLogin(kxwire::CSecureLink& link, const std::string& user, const std::string& password,
                        kxwire::LoginRsp reply, kxwire::Clock::time_point deadline)
{
    const uint8_t salt[kxwire::kLoginSaltSize] = {'f', 'a', 'k', 'e'};
    uint8_t key[32];
    if (!kxwire::DerivePasswordKey(user, password, salt, kxwire::kMinLoginCost, key))
    {
        return false;
    }
    kxwire::LoginChallenge challenge{};
    kxwire::MakeLoginChallenge(key, salt, kxwire::kMinLoginCost, link.Transcript(), &challenge);
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    if (!link.Send(kxwire::MSG_LOGIN_CHALLENGE, 0, &challenge, sizeof(challenge), deadline) ||
        link.Read(&header, &payload, deadline) != kxwire::ReadResult::Ok || header.type != kxwire::MSG_LOGIN_PROOF ||
        payload.size() != sizeof(kxwire::LoginProof))
    {
        return false;
    }
    uint8_t expected[32];
    kxwire::ClientLoginProof(key, link.Transcript(), expected);
    if (!kxwire::SafeEqual(expected, payload.data(), sizeof(expected)))
    {
        return false;
    }
    reply.status = 0;
    return link.Send(kxwire::MSG_LOGIN_RSP, 0, &reply, sizeof(reply), deadline);
}
}  // namespace KestrelTest
