#pragma once
// The decisions of the Connection page that need no widget.
//
// Threads: pure functions; any thread.

#include <cstdint>
#include <optional>
#include <vector>

namespace KestrelStreamConfig {
// How the client itself fetches the camera's stream: the page's working and loaded record.
struct ConnectionRecord
{
    uint8_t protocol = 0;    // 0 TCP, 1 UDP, 2 MCAST, 3 RTP
    uint8_t streamType = 0;  // 0 main, 1 sub
    uint8_t useServer = 0;   // 1: through a stream-media server
    int32_t serverKey = -1;  // the server's key, -1 for none

    bool operator==(const ConnectionRecord& other) const
    {
        return protocol == other.protocol && streamType == other.streamType && useServer == other.useServer &&
               serverKey == other.serverKey;
    }
    bool operator!=(const ConnectionRecord& other) const { return !(*this == other); }
};

constexpr int kNoServer = -1;

// The record of a camera entry's protocol type, stream type and server key: protocols other than
// 1, 2 and 3 read as TCP, stream types other than 1 as the main stream.
ConnectionRecord ConnectionRecordOf(int protocolType, int streamType, uint32_t serverKey);

// One item of the protocol list: its caption (source text of the view's translation context) and
// code.
struct ProtocolItem
{
    const char* text;
    int code;
};
// "TCP" and "UDP", and "MCAST" and "RTP" unless the device type is 200.
std::vector<ProtocolItem> ConnectionProtocols(int deviceType);

// What the page knows of the current camera when it shows, collects or saves.
struct ConnectionFacts
{
    bool entry = false;      // the camera entry exists
    bool channel = false;    // and its channel
    bool enabled = false;    // the channel is enabled
    bool loginFree = false;  // the channel needs no device login (kind 3)
    bool loggedIn = false;   // the device has a login
};
// The device login matters only for an enabled channel that needs one.
bool NeedsLogin(const ConnectionFacts& facts);
// The page is filled for a login-free channel, or an enabled channel with a login.
bool MayShowConnection(const ConnectionFacts& facts);
// The widgets are taken, and saved, for an existing channel that is login-free or enabled with a
// login.
bool MayCollectConnection(const ConnectionFacts& facts);

// The record the widgets give (the lists' codes, a list without a current item giving the value
// read); the server counts only while the box is ticked and the chosen row has a server.
ConnectionRecord CollectedConnection(const ConnectionRecord& read, int protocol, int streamType, bool useServerTicked,
                                     std::optional<int32_t> chosenServerKey);

// What a camera entry is given: a protocol outside 0 to 3 as TCP, a stream type outside 0 and 1
// as the main stream, and the main stream on a zero channel.
struct ConnectionValues
{
    int protocol = 0;
    int streamType = 0;
    int32_t serverKey = kNoServer;
};
ConnectionValues StoredConnection(const ConnectionRecord& record, bool zeroChannel);

// The record names a server that no longer exists.
bool ServerVanished(const ConnectionRecord& record, bool serverExists);
// The record without its server.
ConnectionRecord WithoutServer(ConnectionRecord record);
}  // namespace KestrelStreamConfig
