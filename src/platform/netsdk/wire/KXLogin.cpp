/*
 * Turns a password into a scrypt key and uses that key, or later a login ticket, for HMAC proofs
 * tied to one connection's transcript. In a login the device's challenge carries its proof, and
 * the client recomputes it before producing its own. Further connections skip the password: the
 * ticket keys both the request proof and the proof over the answer. Nothing is kept between calls
 * except the result of libsodium's initialisation.
 */
#include "KXLogin.h"

#include <cstring>
#include <vector>

#include <sodium.h>

#include "KXSecureLink.h"

namespace kxwire {
bool DerivePasswordKey(const std::string& user, const std::string& password, const uint8_t salt[kLoginSaltSize],
                       uint32_t cost, uint8_t out[32])
{
    if (cost < kMinLoginCost || cost > kMaxLoginCost)
    {
        return false;
    }
    static const char kLabel[] = "kx-login-v2";
    // The terminating zero is dropped, so 11 label bytes go in. Label and salt have fixed lengths
    // and the user name comes last, so two different inputs cannot join into the same bytes.
    std::vector<uint8_t> fullSalt(kLabel, kLabel + sizeof(kLabel) - 1);
    fullSalt.insert(fullSalt.end(), salt, salt + kLoginSaltSize);
    fullSalt.insert(fullSalt.end(), user.begin(), user.end());
    // libsodium's scrypt gives the same key as the reference in about two thirds of the time.
    static const bool ready = sodium_init() >= 0;
    // sodium_init returns 1 when the library was already initialised, so only a negative result
    // counts as failure. The static keeps that result, so a failure is not retried.
    if (!ready)
    {
        return false;
    }
    const uint64_t n = uint64_t(1) << cost;
    return crypto_pwhash_scryptsalsa208sha256_ll(reinterpret_cast<const uint8_t*>(password.data()), password.size(),
                                                 fullSalt.data(), fullSalt.size(), n, 8, 1, out, 32) == 0;
}

void DeviceLoginProof(const uint8_t key[32], const uint8_t transcript[32], const LoginChallenge& challenge,
                      uint8_t out[32])
{
    uint8_t parameters[8 + kLoginSaltSize];
    // Kdf and cost enter as their raw four bytes each, so both ends must hold them in the same
    // byte order.
    memcpy(parameters, &challenge.kdf, 4);
    memcpy(parameters + 4, &challenge.cost, 4);
    memcpy(parameters + 8, challenge.salt, kLoginSaltSize);
    Hmac(key, 32, "kx-device-proof", transcript, 32, parameters, sizeof(parameters), out);
}

void ClientLoginProof(const uint8_t key[32], const uint8_t transcript[32], uint8_t out[32])
{
    Hmac(key, 32, "kx-client-proof", transcript, 32, nullptr, 0, out);
}

void MakeLoginChallenge(const uint8_t key[32], const uint8_t salt[kLoginSaltSize], uint32_t cost,
                        const uint8_t transcript[32], LoginChallenge* out)
{
    memset(out, 0, sizeof(*out));
    out->kdf = KDF_SCRYPT;
    out->cost = cost;
    memcpy(out->salt, salt, kLoginSaltSize);
    // Must come last, because the proof covers the kdf, cost and salt set above.
    DeviceLoginProof(key, transcript, *out, out->proof);
}

bool AcceptableChallenge(const LoginChallenge& challenge)
{
    return challenge.kdf == KDF_SCRYPT && challenge.cost >= kMinLoginCost && challenge.cost <= kMaxLoginCost;
}

ProveResult ProveLogin(const std::string& user, const std::string& password, const LoginChallenge& challenge,
                       const uint8_t transcript[32], uint8_t proof[32])
{
    uint8_t key[32];
    // The range check runs first, so an excessive cost takes no scrypt time. A failed derivation
    // is also reported as WeakWorkFactor, with proof left unwritten.
    if (!AcceptableChallenge(challenge) || !DerivePasswordKey(user, password, challenge.salt, challenge.cost, key))
    {
        return ProveResult::WeakWorkFactor;
    }
    const ProveResult result = ProveWithKey(key, challenge, transcript, proof);
    Cleanse(key, sizeof(key));
    return result;
}

ProveResult ProveWithKey(const uint8_t key[32], const LoginChallenge& challenge, const uint8_t transcript[32],
                         uint8_t proof[32])
{
    uint8_t expected[32];
    DeviceLoginProof(key, transcript, challenge, expected);
    const bool proven = SafeEqual(expected, challenge.proof, sizeof(expected));
    // Wiped before the branch, so both outcomes clear it.
    Cleanse(expected, sizeof(expected));
    if (!proven)
    {
        return ProveResult::DeviceUnproven;
    }
    ClientLoginProof(key, transcript, proof);
    return ProveResult::Proven;
}

void AttachProof(const uint8_t ticket[32], const uint8_t transcript[32], uint8_t out[32])
{
    Hmac(ticket, 32, "kx-attach-proof", transcript, 32, nullptr, 0, out);
}

void AttachAnswerProof(const uint8_t ticket[32], const uint8_t transcript[32], const void* answer, size_t size,
                       uint8_t out[kAnswerProofSize])
{
    // The answer is hashed byte for byte, so both sides must pass the identical record and size.
    Hmac(ticket, 32, "kx-attach-answer", transcript, 32, static_cast<const uint8_t*>(answer), size, out);
}

bool AttachAnswerProven(const uint8_t ticket[32], const uint8_t transcript[32], const void* answer, size_t size,
                        const uint8_t proof[kAnswerProofSize])
{
    uint8_t expected[kAnswerProofSize];
    AttachAnswerProof(ticket, transcript, answer, size, expected);
    const bool proven = SafeEqual(expected, proof, sizeof(expected));
    Cleanse(expected, sizeof(expected));
    return proven;
}
}  // namespace kxwire
