// LAN discovery of one simulated device: its announcement, network parameters, activation and resets.
#include <arpa/inet.h>
#include <unistd.h>

#include <cstring>
#include <ctime>

#include "SimDevice.h"
#include "SimResetKey.h"

namespace devsim {
namespace {
// A terminated text of a fixed field; false when the field holds no NUL.
bool FieldText(const char* field, size_t size, std::string* out)
{
    // strnlen stops at size when the field has no NUL, so a completely filled field is refused
    // instead of being read past its end.
    const size_t length = strnlen(field, size);
    if (length == size)
    {
        return false;
    }
    out->assign(field, length);
    return true;
}

// inet_pton takes dotted-quad text only and fails on an empty string, so a caller that allows a
// blank address must test for that itself.
bool IsIpv4(const std::string& text)
{
    in_addr a{};
    return inet_pton(AF_INET, text.c_str(), &a) == 1;
}

bool IsMask(const std::string& text)
{
    in_addr a{};
    if (inet_pton(AF_INET, text.c_str(), &a) != 1)
    {
        return false;
    }
    // Host order puts the first octet in the highest bits, which the bit test below depends on.
    const uint32_t bits = ntohl(a.s_addr);
    return bits != 0 && (~bits & (~bits + 1)) == 0;  // ones, then zeros
}

bool IsIpv6OrEmpty(const std::string& text)
{
    in6_addr a{};
    return text.empty() || inet_pton(AF_INET6, text.c_str(), &a) == 1;
}

void Put(char* field, size_t size, const std::string& text)
{
    lddpwire::PutText(field, size, text.c_str());
}
}  // namespace

// Derives only the values the configuration leaves empty. It writes m_lddp without taking m_lock,
// so it has to run before other threads can ask for an announcement.
void CSimDevice::InitDiscovery()
{
    m_lddp.mac = m_config.mac;
    if (m_lddp.mac.empty())
    {
        // A stable address of the name (FNV-1a), under a prefix of our own.
        uint32_t hash = 2166136261u;
        // The cast keeps bytes above 0x7F from being sign-extended, so a name hashes alike whether
        // char is signed or not. The multiplication is meant to wrap at 32 bits.
        for (char c : m_config.name)
        {
            hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
        }
        char text[20];
        // Only the low 24 bits of the hash are used, so two names can still share an address. An
        // empty name keeps the start value 0x811C9DC5 and gives 02:4b:58:1c:9d:c5. The leading 02
        // marks a locally administered unicast address; the text needs 17 characters and a NUL.
        snprintf(text, sizeof(text), "02:4b:58:%02x:%02x:%02x", (hash >> 16) & 0xFF, (hash >> 8) & 0xFF, hash & 0xFF);
        m_lddp.mac = text;
    }
    m_lddp.startTime = m_config.startTime;
    if (m_lddp.startTime.empty())
    {
        // The start time follows the simulated clock: m_clockOffset, in seconds, shifts the host
        // time before it is turned into local time.
        const time_t now = time(nullptr) + static_cast<time_t>(m_clockOffset);
        tm local{};
        localtime_r(&now, &local);
        char text[32];
        strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
        m_lddp.startTime = text;
    }
}

// Fills the announcement from the fixed configuration and the current network state. On false,
// *out is left untouched and must not be sent.
bool CSimDevice::DiscoveryAnswer(lddpwire::Announce* out) const
{
    if (m_config.role == SimRole::Resolver || !m_online.load() || m_stopping.load())
    {
        return false;
    }
    // Clearing the whole structure first keeps stale memory out of padding and out of fields not
    // set below.
    memset(out, 0, sizeof(*out));
    std::lock_guard<std::mutex> lock(m_lock);
    Put(out->serial, sizeof(out->serial), m_config.serial);
    Put(out->mac, sizeof(out->mac), m_lddp.mac);
    Put(out->ipv4, sizeof(out->ipv4), m_lddp.ipv4);
    Put(out->mask, sizeof(out->mask), m_lddp.mask);
    Put(out->gateway, sizeof(out->gateway), m_lddp.gateway);
    Put(out->ipv6, sizeof(out->ipv6), m_lddp.ipv6);
    Put(out->ipv6Gateway, sizeof(out->ipv6Gateway), m_lddp.ipv6Gateway);
    Put(out->softwareVersion, sizeof(out->softwareVersion), m_config.softwareVersion);
    Put(out->startTime, sizeof(out->startTime), m_lddp.startTime);
    Put(out->typeName, sizeof(out->typeName),
        m_config.typeName.empty() ? "KX-" + std::to_string(m_config.deviceType) : m_config.typeName);
    // A discoveryType of 0 means the announcement uses the real device type. The fallback name
    // above is always built from deviceType, so type 76 reads "KX-76" even when another number is
    // announced here.
    out->deviceType = m_config.discoveryType != 0 ? m_config.discoveryType : m_config.deviceType;
    // MovePort updates this value, so the first announcement after a port change already carries
    // the new port.
    out->port = m_port.load();
    out->channels = static_cast<uint32_t>(m_config.analogChannels + m_config.ipChannels);
    out->httpPort = m_lddp.httpPort;
    out->ipv6Prefix = m_lddp.ipv6Prefix;
    out->abilities = m_config.abilities;
    out->netFlag = m_lddp.netFlag;
    out->inactive = m_active ? 0 : 1;
    return true;
}

// Tells whether a request addressed by serial or MAC is meant for this device. An empty key is
// refused early, so it cannot match a device whose serial is empty too.
bool CSimDevice::IsDiscoveryTarget(uint32_t kind, const std::string& key) const
{
    if (m_config.role == SimRole::Resolver || !m_online.load() || key.empty())
    {
        return false;
    }
    if (kind == lddpwire::TARGET_SERIAL)
    {
        return key == m_config.serial;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    // Hex digits of a MAC may come in either case, hence the comparison without case; the serial
    // above must match exactly. An unknown kind matches nothing.
    return kind == lddpwire::TARGET_MAC && strcasecmp(key.c_str(), m_lddp.mac.c_str()) == 0;
}

// Decides whether an operation may start. Only OP_MODIFY_NET gets past the switch to a key and a
// challenge; every other operation returns from inside it, with the challenge zeroed and key not
// written.
uint32_t CSimDevice::LddpOpen(uint32_t operation, const uint8_t transcript[32], kxwire::LoginChallenge* challenge,
                              uint8_t key[32])
{
    memset(challenge, 0, sizeof(*challenge));
    std::string password;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        switch (operation)
        {
            case lddpwire::OP_MODIFY_NET:
            {
                auto found = m_passwords.find(lddpwire::kAdminUser);
                const uint32_t status = LoginStatus(lddpwire::kAdminUser, found != m_passwords.end());
                if (status != 0)
                {
                    return status;  // refused, not activated or locked
                }
                // LoginStatus may pass a user without a stored password, and found must not be
                // dereferenced then.
                if (found == m_passwords.end())
                {
                    return lddpwire::STATUS_NOT_SUPPORTED;
                }
                // The password is copied out so that the key derivation below runs without holding
                // m_lock.
                password = found->second;
                break;
            }
            case lddpwire::OP_ACTIVATE:
                return m_active ? lddpwire::STATUS_ALREADY_ACTIVE : lddpwire::STATUS_OK;
            case lddpwire::OP_RESET_CODE:
                return !m_active                       ? lddpwire::STATUS_NOT_ACTIVATED
                       : m_config.securityCode.empty() ? lddpwire::STATUS_NOT_SUPPORTED
                                                       : lddpwire::STATUS_OK;
            case lddpwire::OP_RESET_KEYFILE:
            case lddpwire::OP_GET_CONFIG:
                // Either bit of 0x60 is enough to get and answer a key file. Choosing a new
                // password with it also needs bit 0x40, which LddpApply checks: a device with only
                // 0x20 can go back to its default password and no further.
                return !m_active                          ? lddpwire::STATUS_NOT_ACTIVATED
                       : (m_config.abilities & 0x60) == 0 ? lddpwire::STATUS_NOT_SUPPORTED
                                                          : lddpwire::STATUS_OK;
            default:
                return lddpwire::STATUS_NOT_SUPPORTED;
        }
    }
    // The device proves the administrator's password key before the client proves anything.
    PasswordKey(lddpwire::kAdminUser, password, key);
    // The copy is wiped as soon as the key exists; from here on only the key is needed.
    kxwire::Cleanse(&password[0], password.size());
    kxwire::MakeLoginChallenge(key, m_loginSalt, m_config.loginCost, transcript, challenge);
    return lddpwire::STATUS_OK;
}

// Counts an OP_MODIFY_NET exchange that ended early as a failed try, just like a wrong proof in
// LddpApply. The client has already seen the device's proof by then, so leaving must not be
// cheaper than answering wrongly. With lockAfterFailures at 0 nothing is counted.
void CSimDevice::LddpAbort(uint32_t operation)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (operation == lddpwire::OP_MODIFY_NET && m_config.lockAfterFailures > 0)
    {
        ++m_failures[lddpwire::kAdminUser];
    }
}

// The caller holds m_lock. The active state is tested again although LddpOpen did so, because the
// lock is free between the two calls and another client may have activated the device meanwhile.
uint32_t CSimDevice::ActivateLocked(const std::string& password)
{
    if (m_active)
    {
        return lddpwire::STATUS_ALREADY_ACTIVE;
    }
    // The limit counts bytes, not characters: 7 bytes are refused, 8 pass.
    if (password.size() < 8)
    {
        return lddpwire::STATUS_PARAMETER;
    }
    SetAdminPasswordLocked(password);
    m_active = true;
    return lddpwire::STATUS_OK;
}

// The caller holds m_lock. Failures and lockout go together with the old password; otherwise a
// reset on a locked device would still leave the administrator shut out.
void CSimDevice::SetAdminPasswordLocked(const std::string& password)
{
    m_passwords[lddpwire::kAdminUser] = password;
    m_failures.erase(lddpwire::kAdminUser);
    m_lockedUntil.erase(lddpwire::kAdminUser);
}

// Returns a copy, so the caller needs no lock afterwards. No stored password and an empty one look
// the same.
std::string CSimDevice::AdminPassword() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_passwords.find(lddpwire::kAdminUser);
    return found == m_passwords.end() ? std::string() : found->second;
}

// Checks every field before changing anything, then moves the port, the one later step that can
// fail, and stores the addresses last. A refused request therefore leaves the old parameters
// whole. The caller must not hold m_lock, which is taken here.
uint32_t CSimDevice::ApplyNetParams(const lddpwire::NetParams& params)
{
    std::string ipv4, mask, gateway, ipv6, ipv6Gateway;
    // IPv4 address and mask are required; the gateway and both IPv6 texts may be empty. Port 0 is
    // refused, and a prefix of 128 is the largest accepted.
    if (!FieldText(params.ipv4, sizeof(params.ipv4), &ipv4) || !FieldText(params.mask, sizeof(params.mask), &mask) ||
        !FieldText(params.gateway, sizeof(params.gateway), &gateway) ||
        !FieldText(params.ipv6, sizeof(params.ipv6), &ipv6) ||
        !FieldText(params.ipv6Gateway, sizeof(params.ipv6Gateway), &ipv6Gateway) || !IsIpv4(ipv4) || !IsMask(mask) ||
        !(gateway.empty() || IsIpv4(gateway)) || !IsIpv6OrEmpty(ipv6) || !IsIpv6OrEmpty(ipv6Gateway) ||
        params.port == 0 || params.ipv6Prefix > 128)
    {
        return lddpwire::STATUS_PARAMETER;
    }
    const uint32_t moved = MovePort(params.port);
    if (moved != lddpwire::STATUS_OK)
    {
        return moved;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_lddp.ipv4 = ipv4;
    m_lddp.mask = mask;
    m_lddp.gateway = gateway.empty() ? "0.0.0.0" : gateway;
    // Without an IPv6 address the old address, gateway and prefix all stay, and a gateway or
    // prefix sent alone is ignored.
    if (!ipv6.empty())
    {
        m_lddp.ipv6 = ipv6;
        m_lddp.ipv6Gateway = ipv6Gateway.empty() ? "::" : ipv6Gateway;
        m_lddp.ipv6Prefix = params.ipv6Prefix;
    }
    m_lddp.netFlag = params.netFlag;
    // Zero means no change here, unlike params.port, where zero is an error.
    if (params.httpPort != 0)
    {
        m_lddp.httpPort = params.httpPort;
    }
    return lddpwire::STATUS_OK;
}

// Opens listeners on the new port and leaves them in m_nextV4 and m_nextV6. The IPv4 socket is
// opened before any state changes, so a failure keeps the current port.
uint32_t CSimDevice::MovePort(uint16_t port)
{
    if (port == m_port.load())
    {
        return lddpwire::STATUS_OK;
    }
    const int v4 = kxwire::ListenLoopback(AF_INET, port, nullptr);
    if (v4 < 0)
    {
        return lddpwire::STATUS_FAILED;  // the port is taken
    }
    const int v6 = kxwire::ListenLoopback(AF_INET6, port, nullptr);  // none on a machine without IPv6
    std::lock_guard<std::mutex> lock(m_listenLock);
    // A pair still held from an earlier move is closed before it is overwritten, or its
    // descriptors would leak. Code that takes a socket out of these members must therefore leave a
    // negative value behind.
    for (int fd : {m_nextV4, m_nextV6})
    {
        if (fd >= 0)
        {
            close(fd);
        }
    }
    m_nextV4 = v4;
    m_nextV6 = v6;
    // Stored only once the sockets exist, so an announcement never names the new port before its
    // IPv4 listener is open.
    m_port.store(port);
    return lddpwire::STATUS_OK;
}

// Carries out an operation that LddpOpen has allowed. The body must be at least as long as the
// structure of that operation, since it is copied without a length. Branches that succeed without
// setting a status rely on the zeroed result.
void CSimDevice::LddpApply(uint32_t operation, const uint8_t* body, const uint8_t key[32], const uint8_t transcript[32],
                           lddpwire::ResultBody* result)
{
    std::function<void(uint32_t)> hook;
    {
        std::lock_guard<std::mutex> lock(m_hookLock);
        // The hook is copied under its lock and called outside it, so it can replace itself or
        // call back into the device without a deadlock.
        hook = m_lddpApplyHook;
    }
    if (hook)
    {
        hook(operation);
    }
    memset(result, 0, sizeof(*result));
    switch (operation)
    {
        case lddpwire::OP_MODIFY_NET:
        {
            lddpwire::NetParamBody request;
            memcpy(&request, body, sizeof(request));
            uint8_t expected[32];
            // The proof is recomputed from the key and transcript that the challenge was made
            // with, so it fits this exchange only.
            kxwire::ClientLoginProof(key, transcript, expected);
            const bool proven = kxwire::SafeEqual(expected, request.proof, sizeof(expected));
            kxwire::Cleanse(expected, sizeof(expected));
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (!proven)
                {
                    if (m_config.lockAfterFailures > 0)
                    {
                        ++m_failures[lddpwire::kAdminUser];
                    }
                    result->status = lddpwire::STATUS_PASSWORD;
                    return;
                }
                // A right proof clears the count even if the parameters are refused afterwards.
                // The block ends here because ApplyNetParams locks m_lock itself and would
                // deadlock.
                m_failures.erase(lddpwire::kAdminUser);
            }
            result->status = ApplyNetParams(request.params);
            return;
        }
        case lddpwire::OP_ACTIVATE:
        {
            lddpwire::ActivateBody request;
            memcpy(&request, body, sizeof(request));
            // strnlen bounds the read, so a password that fills the field without a NUL is taken
            // at full length.
            std::string password(request.password, strnlen(request.password, sizeof(request.password)));
            kxwire::Cleanse(&request, sizeof(request));
            std::lock_guard<std::mutex> lock(m_lock);
            result->status = ActivateLocked(password);
            kxwire::Cleanse(&password[0], password.size());
            return;
        }
        case lddpwire::OP_RESET_CODE:
        {
            lddpwire::ResetCodeBody request;
            memcpy(&request, body, sizeof(request));
            const size_t length = strnlen(request.code, sizeof(request.code));
            const std::string& code = m_config.securityCode;
            // Equal lengths are required first, so the comparison stays inside both buffers; a
            // field without a NUL is refused. This relies on LddpOpen having turned away a device
            // with no security code.
            const bool match = length == code.size() && length < sizeof(request.code) &&
                               kxwire::SafeEqual(reinterpret_cast<const uint8_t*>(request.code),
                                                 reinterpret_cast<const uint8_t*>(code.data()), length);
            kxwire::Cleanse(&request, sizeof(request));
            std::lock_guard<std::mutex> lock(m_lock);
            if (!match)
            {
                result->status = lddpwire::STATUS_WRONG_CODE;
                return;
            }
            SetAdminPasswordLocked(m_config.defaultPassword);
            return;
        }
        case lddpwire::OP_RESET_KEYFILE:
        {
            lddpwire::ResetKeyFileBody request;
            memcpy(&request, body, sizeof(request));
            std::string password(request.password, strnlen(request.password, sizeof(request.password)));
            std::string answer;
            // The length sent by the client is checked against the field before ReadAnswerFile
            // uses it.
            const bool readable = request.answerLength <= sizeof(request.answer) &&
                                  ReadAnswerFile(request.answer, request.answerLength, &answer);
            kxwire::Cleanse(&request, sizeof(request));
            std::lock_guard<std::mutex> lock(m_lock);
            // A chosen password is judged before the answer, so a refusal here keeps the challenge
            // and the same key file can be tried again. An empty password asks for the default
            // one.
            if (!password.empty() && ((m_config.abilities & 0x40) == 0 || password.size() < 8))
            {
                result->status =
                    (m_config.abilities & 0x40) == 0 ? lddpwire::STATUS_NOT_SUPPORTED : lddpwire::STATUS_PARAMETER;
            }
            else if (!m_lddp.hasChallenge || !readable ||
                     !kxwire::SafeEqual(
                         reinterpret_cast<const uint8_t*>(answer.data()),
                         reinterpret_cast<const uint8_t*>(
                             ResetAnswer(m_config.resetSecret, m_config.serial, m_lddp.challenge).data()),
                         64))
            {
                m_lddp.hasChallenge = false;  // one try per key file
                result->status = lddpwire::STATUS_WRONG_ANSWER;
            }
            else
            {
                m_lddp.hasChallenge = false;
                SetAdminPasswordLocked(password.empty() ? m_config.defaultPassword : password);
            }
            kxwire::Cleanse(&password[0], password.size());
            return;
        }
        case lddpwire::OP_GET_CONFIG:
        {
            lddpwire::GetConfigBody request;
            memcpy(&request, body, sizeof(request));
            if (request.command != 1)
            {
                result->status = lddpwire::STATUS_NOT_SUPPORTED;
                return;
            }
            std::lock_guard<std::mutex> lock(m_lock);
            // The device holds a single challenge, so a new key file makes the answer to any
            // earlier one worthless.
            kxwire::RandomBytes(m_lddp.challenge, sizeof(m_lddp.challenge));
            m_lddp.hasChallenge = true;
            const std::string keyFile = MakeKeyFile(m_config.serial, m_lddp.challenge);
            // A key file larger than the field is cut to fit, and length tells how many bytes
            // count.
            result->length = static_cast<uint32_t>(std::min(keyFile.size(), sizeof(result->data)));
            memcpy(result->data, keyFile.data(), result->length);
            return;
        }
        default:
            result->status = lddpwire::STATUS_NOT_SUPPORTED;
    }
}
}  // namespace devsim
