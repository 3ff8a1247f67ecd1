#pragma once
// The decisions of the Connection page that need no widget.
//
// Threads: pure functions; any thread.

#include <cstdint>

namespace KestrelStreamConfig {
// How the client itself fetches the camera's stream: the page's working and loaded record.
struct ConnectionRecord
{
    uint8_t protocol = 0;     // 0 TCP, 1 UDP, 2 MCAST, 3 RTP
    uint8_t streamType = 0;   // 0 main, 1 sub
    uint8_t useServer = 0;    // 1: through a stream-media server
    int32_t serverKey = -1;   // the server's key, -1 for none

    bool operator==(const ConnectionRecord& other) const
    {
        return protocol == other.protocol && streamType == other.streamType && useServer == other.useServer &&
               serverKey == other.serverKey;
    }
    bool operator!=(const ConnectionRecord& other) const { return !(*this == other); }
};
}  // namespace KestrelStreamConfig
