#pragma once
// Settings of the discovery library: the responders it asks, how often, when a device counts as gone,
// and how long a request waits. Responders are IPv4 loopback addresses only (127.0.0.0/8): the library
// never sends to a multicast, broadcast or other address.
//
// Any thread; SetLddpSettings takes effect at the next LDDP_Start_V30 (requests use it at once).

#include <cstdint>
#include <string>
#include <vector>

namespace kxlddp {
struct LddpTarget
{
    std::string address = "127.0.0.1";
    uint16_t port = 0;
};

struct LddpSettings
{
    std::vector<LddpTarget> targets;  // default: 127.0.0.1 and the emulator's discovery port
    int inquiryPeriodMs = 15000;      // a new inquiry this often
    int offlineAfter = 3;             // silent inquiries after which a device is reported offline
    int requestTimeoutMs = 10000;     // each request's exchange ends by then
    LddpSettings();
};

void SetLddpSettings(const LddpSettings& settings);
LddpSettings GetLddpSettings();

// Reads "address:port" targets separated by commas; false with the reason for anything but IPv4
// loopback addresses and ports 1 to 65535.
bool ParseLddpTargets(const std::string& text, std::vector<LddpTarget>* out, std::string* error);
bool IsLoopbackTarget(const std::string& address);
}  // namespace kxlddp
