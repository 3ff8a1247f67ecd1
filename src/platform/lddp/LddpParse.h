#pragma once
// Readers of the datagrams a client receives. Each checks the datagram's whole length before it reads a
// field and copies every text bounded and terminated. Plain functions; any thread.

#include <cstddef>
#include <cstdint>

#include "KXLddp.h"
#include "LddpSeal.h"
#include "LddpWire.h"

namespace kxlddp {
// An announcement into the callback's record (event kind left 0). False for anything but an
// announcement of the exact size whose serial number is terminated within its 48 bytes and not empty;
// the other texts are cut to their fields.
bool ParseAnnounce(const uint8_t* data, size_t size, tagLDDP_DEVICE_INFO* out);
// The answer to an OPEN of that sequence number.
bool ParseOpenAck(const uint8_t* data, size_t size, uint32_t sequence, lddpwire::OpenAck* out);
// The sealed result of an exchange, opened with the exchange's keys.
bool ParseResult(const uint8_t* data, size_t size, uint32_t sequence, uint32_t exchangeId,
                 const lddpwire::ExchangeKeys& keys, lddpwire::ResultBody* out);
}  // namespace kxlddp
