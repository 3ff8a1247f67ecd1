#pragma once
// Socket helpers of the stream-media server protocol (MFWire.h), shared by the client and the
// emulator: connects, whole sends and receives, and message framing, each bounded by a deadline on
// the monotonic clock. Results are MF_ error numbers (StreamClient.h). Plain functions; any thread.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "MFWire.h"

namespace mfnet {
using Clock = std::chrono::steady_clock;

inline Clock::time_point After(int milliseconds)
{
    return Clock::now() + std::chrono::milliseconds(milliseconds);
}

// Waits until the socket is ready for the events or the deadline passes; true when ready.
bool WaitFd(int fd, short events, Clock::time_point deadline);
// Connects to a literal IPv4 or IPv6 address (no name look-up); -1 on failure. The socket is
// non-blocking, close-on-exec, without Nagle's delay.
int Connect(const char* address, uint16_t port, Clock::time_point deadline);
int SendAll(int fd, const void* data, size_t size, Clock::time_point deadline);
int ReceiveAll(int fd, void* data, size_t size, Clock::time_point deadline);
// Sends a header and its record in one go.
int SendMessage(int fd, uint16_t type, uint32_t requestId, const void* record, uint32_t size,
                Clock::time_point deadline);
// Magic and version right, and the length within the limit.
bool HeaderValid(const mfwire::Header& header, uint32_t maxLength);

// Reads whole messages through a buffer of its own (few system calls for a stream of small
// messages). One reader per socket, used by one thread at a time.
class CMessageReader
{
public:
    explicit CMessageReader(uint32_t maxLength) : m_maxLength(maxLength) {}
    // Reads the next message: MF_NOERROR, MF_ERR_TIMEOUT when nothing whole came before the
    // deadline (what came is kept), MF_ERR_CLOSED, or MF_ERR_DATA for a malformed header. The record
    // stays valid until the next call.
    int Next(int fd, Clock::time_point deadline, mfwire::Header* header, const uint8_t** record);

private:
    uint32_t m_maxLength;
    std::vector<uint8_t> m_buffer;
    size_t m_begin = 0;  // first unread byte
    size_t m_end = 0;    // one past the last received byte
};
}  // namespace mfnet
