#include "KXSdkLogin.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "KXLogin.h"
#include "KXSdkCore.h"
#include "KXSdkLog.h"

namespace kxsdk {
namespace {
// A password key a device proved, with what it was derived from.
struct KeptKey
{
    std::string user;
    std::string password;
    uint8_t salt[kxwire::kLoginSaltSize] = {};
    uint32_t cost = 0;
    uint8_t key[32] = {};

    ~KeptKey()
    {
        kxwire::Cleanse(&password[0], password.size());
        kxwire::Cleanse(key, sizeof(key));
    }
};

std::mutex g_keptLock;
std::deque<KeptKey>& Kept()  // guarded by g_keptLock
{
    static auto* kept = new std::deque<KeptKey>;  // never destroyed: logins may run at exit
    return *kept;
}
// Reads the one frame of the expected type and size within the deadline.
uint32_t ReadAnswer(kxwire::CSecureLink& link, uint16_t type, void* record, size_t size, Clock::time_point deadline)
{
    kxwire::FrameHeader header{};
    std::vector<uint8_t> payload;
    const kxwire::ReadResult result = link.Read(&header, &payload, deadline, deadline);
    uint32_t error = NET_KX_NOERROR;
    if (result == kxwire::ReadResult::Timeout)
    {
        error = NET_KX_NETWORK_RECV_TIMEOUT;
    }
    else if (result == kxwire::ReadResult::Closed || result == kxwire::ReadResult::Tampered)
    {
        error = NET_KX_NETWORK_FAIL_CONNECT;  // also a device with another link-encryption key
    }
    else if (result != kxwire::ReadResult::Ok || header.type != type || payload.size() != size)
    {
        error = NET_KX_NETWORK_ERRORDATA;
    }
    else
    {
        memcpy(record, payload.data(), size);
    }
    kxwire::Cleanse(payload.data(), payload.size());
    return error;
}

// The exchange on a connected link; NET_KX_NOERROR with the answer in reply.
uint32_t Exchange(kxwire::CSecureLink& link, const char* userName, const LoginProver& prover, kxwire::LoginRsp* reply,
                  Clock::time_point deadline)
{
    kxwire::LoginReq request{};
    snprintf(request.userName, sizeof(request.userName), "%s", userName);
    if (!link.Send(kxwire::MSG_LOGIN_REQ, 0, &request, sizeof(request), deadline))
    {
        return NET_KX_NETWORK_FAIL_CONNECT;
    }
    kxwire::LoginChallenge challenge{};
    uint32_t error = ReadAnswer(link, kxwire::MSG_LOGIN_CHALLENGE, &challenge, sizeof(challenge), deadline);
    if (error != NET_KX_NOERROR)
    {
        return error;
    }
    if (challenge.status != 0)
    {
        return DeviceStatus(challenge.status);
    }
    kxwire::LoginProof proof{};
    error = prover(challenge, link.Transcript(), proof.proof, deadline);
    if (error == NET_KX_NOERROR && Clock::now() >= deadline)
    {
        error = NET_KX_NETWORK_RECV_TIMEOUT;
    }
    if (error != NET_KX_NOERROR)
    {
        // The device counts the failed attempt before it answers, so a next attempt finds it counted.
        if (link.Send(kxwire::MSG_LOGIN_ABORT, 0, nullptr, 0, deadline))
        {
            ReadAnswer(link, kxwire::MSG_LOGIN_RSP, reply, sizeof(*reply), deadline);
        }
        return error;
    }
    const bool sent = link.Send(kxwire::MSG_LOGIN_PROOF, 0, &proof, sizeof(proof), deadline);
    kxwire::Cleanse(&proof, sizeof(proof));
    if (!sent)
    {
        return NET_KX_NETWORK_SEND_ERROR;
    }
    error = ReadAnswer(link, kxwire::MSG_LOGIN_RSP, reply, sizeof(*reply), deadline);
    if (error == NET_KX_NOERROR && reply->status != 0)
    {
        error = DeviceStatus(reply->status);
    }
    return error;
}
}  // namespace

uint32_t ProveWithPassword(const char* userName, const char* password, const kxwire::LoginChallenge& challenge,
                           const uint8_t transcript[32], uint8_t proof[32])
{
    if (!kxwire::AcceptableChallenge(challenge))
    {
        return NET_KX_NETWORK_ERRORDATA;
    }
    uint8_t key[32];
    bool kept = false;
    {
        std::lock_guard<std::mutex> lock(g_keptLock);
        for (const KeptKey& k : Kept())
        {
            if (k.cost == challenge.cost && memcmp(k.salt, challenge.salt, sizeof(k.salt)) == 0 && k.user == userName &&
                k.password == password)
            {
                memcpy(key, k.key, sizeof(key));
                kept = true;
                break;
            }
        }
    }
    if (!kept && !kxwire::DerivePasswordKey(userName, password, challenge.salt, challenge.cost, key))
    {
        return NET_KX_NETWORK_ERRORDATA;
    }
    const kxwire::ProveResult result = kxwire::ProveWithKey(key, challenge, transcript, proof);
    if (result == kxwire::ProveResult::Proven && !kept)
    {
        std::lock_guard<std::mutex> lock(g_keptLock);
        Kept().emplace_back();
        KeptKey& k = Kept().back();
        k.user = userName;
        k.password = password;
        memcpy(k.salt, challenge.salt, sizeof(k.salt));
        k.cost = challenge.cost;
        memcpy(k.key, key, sizeof(key));
        if (Kept().size() > kKeptPasswordKeys)
        {
            Kept().pop_front();
        }
    }
    kxwire::Cleanse(key, sizeof(key));
    // Not proven: wrong user or password, or the peer does not know it (not our device).
    return result == kxwire::ProveResult::Proven ? NET_KX_NOERROR : NET_KX_PASSWORD_ERROR;
}

void ForgetPasswordKeys()
{
    std::lock_guard<std::mutex> lock(g_keptLock);
    Kept().clear();
}

int32_t LoginWithProver(const char* address, uint16_t port, const char* userName, const LoginProver& prover,
                        NET_KX_DEVICEINFO_V30* deviceInfo)
{
    CSdk& sdk = CSdk::Instance();
    if (!sdk.IsInit())
    {
        SetLastError(NET_KX_NOINIT);
        return -1;
    }
    if (!address || !*address || port == 0 || !userName || strlen(userName) >= 64 || strlen(address) > 128)
    {
        SetLastError(NET_KX_PARAMETER_ERROR);
        return -1;
    }
    // Connection, handshake, both proofs and the answer: all within the caller's connect time.
    const auto deadline = Clock::now() + std::chrono::milliseconds(sdk.GetTiming().connectMs);
    auto link = ConnectLink(address, port, sdk.Keys(), deadline);
    if (!link)
    {
        SdkLog(1, "Login to %s:%u as %s failed (%u)", address, port, userName, NET_KX_GetLastError());
        return -1;
    }
    kxwire::LoginRsp reply{};
    const uint32_t error = Exchange(*link, userName, prover, &reply, deadline);
    if (error != NET_KX_NOERROR)
    {
        kxwire::Cleanse(&reply, sizeof(reply));
        link->Shutdown();
        SdkLog(1, "Login to %s:%u as %s failed (%u)", address, port, userName, error);
        SetLastError(error);
        return -1;
    }
    const int32_t id = sdk.NextLoginId();
    auto login = std::make_shared<CLogin>(&sdk, id, link, reply, address, port, sdk.GetTiming());
    kxwire::Cleanse(&reply, sizeof(reply));
    if (deviceInfo)
    {
        *deviceInfo = login->Info();
    }
    sdk.AddLogin(login);
    login->Start();
    SdkLog(3, "Login %d to %s:%u as %s", id, address, port, userName);
    SetLastError(NET_KX_NOERROR);
    return id;
}
}  // namespace kxsdk
