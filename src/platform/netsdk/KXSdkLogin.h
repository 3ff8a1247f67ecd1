#pragma once
// The login exchange of the device SDK, with the client's proof made by a prover: the SDK's own (a
// password held here) or another one that answers for the user elsewhere, such as a stream-media
// server relaying its client's proof (tools/devsim/SimStreamServer.cpp). No password-derived value is
// sent before the device has proved itself to the prover.
//
// Threads: any thread; the prover runs on the calling thread.

#include <cstdint>
#include <functional>

#include "KXNetSDK.h"
#include "KXSecureLink.h"

namespace kxsdk
{
// Answers the device's challenge (status 0) of the connection with that transcript before the
// deadline: checks the device's proof and fills the client's. NET_KX_NOERROR, or the SDK error the
// login fails with (NET_KX_PASSWORD_ERROR when the device did not prove the key).
using LoginProver = std::function<uint32_t(const kxwire::LoginChallenge& challenge, const uint8_t transcript[32],
                                           uint8_t proof[32], kxwire::Clock::time_point deadline)>;

// Logs in as userName with the prover's proof, the whole exchange within the SDK's connect time. The
// login id, or -1 with the last error set.
int32_t LoginWithProver(const char* address, uint16_t port, const char* userName, const LoginProver& prover,
                        NET_KX_DEVICEINFO_V30* deviceInfo);
}  // namespace kxsdk
