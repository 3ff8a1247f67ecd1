#pragma once
// The client's side of one request exchange with a responder (docs/discovery-protocol.md): OPEN,
// OPEN_ACK, the sealed REQUEST, the sealed RESULT, on a socket of its own connected to the responder.
// For the network parameters the device proves the administrator's password key first; a device that
// does not gets an ABORT and nothing derived from the password.
//
// A plain function; any thread; blocks until the result or the time-out.

#include <netinet/in.h>

#include <cstdint>
#include <string>
#include <vector>

#include "LddpWire.h"

namespace kxlddp {
struct ExchangeRequest
{
    uint32_t operation = 0;
    uint32_t targetKind = lddpwire::TARGET_SERIAL;
    std::string target;  // serial number or MAC address
    sockaddr_in responder{};
    int timeoutMs = 10000;
    std::string password;       // OP_MODIFY_NET: the administrator's password (never sent)
    std::vector<uint8_t> body;  // the plain body, BodySize(operation) bytes; the proof is filled here
};

// Runs the exchange; returns LDDP_NOERROR with the result's data, or the error number.
uint32_t RunExchange(ExchangeRequest& request, lddpwire::ResultBody* result);
// A device status as the library's error number.
uint32_t StatusError(uint32_t status);
}  // namespace kxlddp
