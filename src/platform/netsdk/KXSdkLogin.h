#pragma once
// The login exchange of the device SDK, with the client's proof made by a prover: the SDK's own (a
// password held here) or another one that answers for the user elsewhere, such as a stream-media
// server relaying its client's proof (tools/devsim/SimStreamServer.cpp). No password-derived value is
// sent before the device has proved itself to the prover.
//
// Threads: any thread; the prover runs on the calling thread. The kept password keys are guarded by a
// lock of their own, never held while a key is derived.

#include <cstdint>
#include <functional>

#include "KXNetSDK.h"
#include "KXSecureLink.h"

namespace kxsdk {
// Answers the device's challenge (status 0) of the connection with that transcript before the
// deadline: checks the device's proof and fills the client's. NET_KX_NOERROR, or the SDK error the
// login fails with (NET_KX_PASSWORD_ERROR when the device did not prove the key).
using LoginProver = std::function<uint32_t(const kxwire::LoginChallenge& challenge, const uint8_t transcript[32],
                                           uint8_t proof[32], kxwire::Clock::time_point deadline)>;

// Logs in as userName with the prover's proof, the whole exchange within the SDK's connect time. The
// login id, or -1 with the last error set.
int32_t LoginWithProver(const char* address, uint16_t port, const char* userName, const LoginProver& prover,
                        NET_KX_DEVICEINFO_V30* deviceInfo);

// The SDK's own prover, for a password the caller holds. The key of a device that proved it is kept
// in memory (at most kKeptPasswordKeys, the oldest dropped first), so logging in to that device again
// derives nothing; ForgetPasswordKeys (NET_KX_Cleanup) wipes them.
constexpr size_t kKeptPasswordKeys = 256;
uint32_t ProveWithPassword(const char* userName, const char* password, const kxwire::LoginChallenge& challenge,
                           const uint8_t transcript[32], uint8_t proof[32]);
void ForgetPasswordKeys();
}  // namespace kxsdk
