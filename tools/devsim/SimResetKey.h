#pragma once
// The emulator's key files and their answers (docs/discovery-protocol.md). A key file names the device
// and a fresh challenge; its answer is HMAC-SHA256(reset secret, "kx-lddp-reset" | serial | challenge)
// in hex. Plain functions; any thread.

#include <cstddef>
#include <cstdint>
#include <string>

namespace devsim {
constexpr size_t kResetChallengeSize = 16;

// The key file's XML text (at most 256 bytes for a serial of at most 47).
std::string MakeKeyFile(const std::string& serial, const uint8_t challenge[kResetChallengeSize]);
// The serial and challenge of a key file; false when it is not one.
bool ReadKeyFile(const std::string& text, std::string* serial, uint8_t challenge[kResetChallengeSize]);
// The hex answer to a challenge.
std::string ResetAnswer(const std::string& secret, const std::string& serial,
                        const uint8_t challenge[kResetChallengeSize]);
// The answer file for a key file ("" when the key file cannot be read).
std::string MakeAnswerFile(const std::string& secret, const std::string& keyFile);
// The hex answer inside an answer file's bytes; false when it holds none.
bool ReadAnswerFile(const uint8_t* data, size_t size, std::string* answer);
}  // namespace devsim
