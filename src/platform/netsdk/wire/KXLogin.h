#pragma once
// The proofs of the device protocol (docs/device-protocol.md): the password key of a login, the
// device's proof that comes first, the client's that follows, and the two proofs of every further
// connection of a login. Every proof is bound to the transcript of its own connection's key agreement.
//
// Plain functions; any thread. Checks compare in constant time.

#include <cstddef>
#include <cstdint>
#include <string>

#include "KXWire.h"

namespace kxwire {
// The lowest work factor a client accepts: scrypt with N = 2^14, r = 8, p = 1 (16 MiB, about 60 to
// 90 ms on a current desktop core), and the highest (2^16, 64 MiB), so that no device makes a client
// spin or swap.
constexpr uint32_t kMinLoginCost = 14;
constexpr uint32_t kMaxLoginCost = 16;

// scrypt of the password with the salt "kx-login-v2" | device salt | user name, N = 2^cost, r = 8,
// p = 1. False when the work factor lies outside the accepted range or OpenSSL fails.
bool DerivePasswordKey(const std::string& user, const std::string& password, const uint8_t salt[kLoginSaltSize],
                       uint32_t cost, uint8_t out[32]);

// The device's proof: HMAC(key, "kx-device-proof" | transcript | kdf | cost | salt).
void DeviceLoginProof(const uint8_t key[32], const uint8_t transcript[32], const LoginChallenge& challenge,
                      uint8_t out[32]);
// The client's proof: HMAC(key, "kx-client-proof" | transcript).
void ClientLoginProof(const uint8_t key[32], const uint8_t transcript[32], uint8_t out[32]);

// A challenge of status 0 from a device holding the key.
void MakeLoginChallenge(const uint8_t key[32], const uint8_t salt[kLoginSaltSize], uint32_t cost,
                        const uint8_t transcript[32], LoginChallenge* out);

enum class ProveResult
{
    Proven,          // the device proved the key; proof holds the client's
    WeakWorkFactor,  // another function or a work factor out of range: nothing derived
    DeviceUnproven,  // the device does not hold the key (wrong user or password, or no device)
};
// Whether the client derives a key for the challenge: the known function, a work factor in range.
bool AcceptableChallenge(const LoginChallenge& challenge);
// The client's turn of a login (a challenge of status 0): derives the key, checks the device's proof
// and only then fills the client's proof.
ProveResult ProveLogin(const std::string& user, const std::string& password, const LoginChallenge& challenge,
                       const uint8_t transcript[32], uint8_t proof[32]);
// The same with the key derived already (for this challenge's salt and work factor): Proven or
// DeviceUnproven.
ProveResult ProveWithKey(const uint8_t key[32], const LoginChallenge& challenge, const uint8_t transcript[32],
                         uint8_t proof[32]);

// The client's proof in the request of a further connection: HMAC(ticket, "kx-attach-proof" | transcript).
void AttachProof(const uint8_t ticket[32], const uint8_t transcript[32], uint8_t out[32]);
// The device's proof after the answer record of a further connection:
// HMAC(ticket, "kx-attach-answer" | transcript | answer record).
void AttachAnswerProof(const uint8_t ticket[32], const uint8_t transcript[32], const void* answer, size_t size,
                       uint8_t out[kAnswerProofSize]);
bool AttachAnswerProven(const uint8_t ticket[32], const uint8_t transcript[32], const void* answer, size_t size,
                        const uint8_t proof[kAnswerProofSize]);
}  // namespace kxwire
