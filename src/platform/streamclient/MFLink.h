#pragma once
// The secure link of a stream-media server connection (MFWire.h), shared by the client and the
// emulator: connecting with the handshake, and reading one message, each bounded by a deadline on the
// monotonic clock. Results are MF_ error numbers (StreamClient.h). Plain functions; any thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "KXSecureLink.h"

namespace mflink {
using Clock = kxwire::Clock;

inline Clock::time_point After(int milliseconds)
{
    return Clock::now() + std::chrono::milliseconds(milliseconds);
}

// Connects to a literal IPv4 or IPv6 address (no name look-up) and completes the handshake before the
// deadline; null when no server of this protocol answered there.
std::shared_ptr<kxwire::CSecureLink> Connect(const std::string& address, uint16_t port, Clock::time_point deadline);
// The MF_ error number of a failed read.
int ErrorOfRead(kxwire::ReadResult result);
// Reads the answer of a request: one message of the type and request id with exactly size bytes, all
// of it before the deadline.
int ReadAnswer(kxwire::CSecureLink& link, uint16_t type, uint32_t requestId, void* record, uint32_t size,
               Clock::time_point deadline);
}  // namespace mflink
